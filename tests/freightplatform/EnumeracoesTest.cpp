// The cargo service's enumerations: every value of every list round-trips position, name and
// typed value, spelled as the service spells them; the lists the system knows only in part are
// completed from an installation's published description.
#include <gtest/gtest.h>

#include <map>

#include "freightplatform/EnumeracoesCargas.h"
#include "freightplatform/TiposCargas.h"

namespace {

using namespace multicte;
using namespace multicte::cargas;

TEST(Enumeracoes, EveryValueRoundTripsByPositionAndName) {
  RegistraTiposCargas();
  const TRegistroTipos& tipos = TRegistroTipos::Global();
  ASSERT_EQ(kQuantidadeEnumeracoesCargas, 91);
  std::map<TNs, int> porNamespace;
  for (int k = 0; k < kQuantidadeEnumeracoesCargas; ++k) {
    const TEnumeracaoInfo& e = *kEnumeracoesCargas[k];
    SCOPED_TRACE(e.classe);
    ++porNamespace[e.ns];
    EXPECT_EQ(tipos.EnumeracaoPorNome(e.ns, e.nome), &e);
    ASSERT_EQ(tipos.QuantidadeValores(e), e.quantidade);
    for (int p = 0; p < e.quantidade; ++p) {
      const std::string* nome = tipos.NomeValor(e, p);
      ASSERT_NE(nome, nullptr);
      EXPECT_EQ(*nome, e.valores[p]);
      EXPECT_EQ(tipos.PosicaoValor(e, *nome), p);
    }
    EXPECT_EQ(tipos.NomeValor(e, e.quantidade), nullptr);
    EXPECT_EQ(tipos.NomeValor(e, -1), nullptr);
  }
  EXPECT_EQ(porNamespace[TNs::Enumeradores], 20);
  EXPECT_EQ(porNamespace[TNs::Embarcador_Enumeradores], 70);
  EXPECT_EQ(porNamespace[TNs::Enumerador], 1);
}

TEST(Enumeracoes, NamesAsTheServiceSpellsThem) {
  struct {
    const TEnumeracaoInfo& e;
    int posicao;
    const char* nome;
  } const casos[] = {
      {kEnum_SituacaoCarga, 5, "PendeciaDocumentos"},
      {kEnum_SituacaoDigitalizacaoCanhoto, 2, "AgAprovocao"},
      {kEnum_TipoCalculoCargaFracionada, 2, "MetroCubito"},
      {kEnum_StatusEXP, 5, "EXPEXPParcialDistrib"},
      {kEnum_SituacaoFilial, 0, "SemSitaucao"},
      {kEnum_SituacaoFilial, 1, "RecibidoDeMRDR"},
      {kEnum_TipoContaBanco, 2,
       "Poupan\xc3\xa7"
       "a"},
      {kEnum_TipoEmbarcacao, 50,
       "Lan\xc3\xa7"
       "amentoDeLinhas"},
      {kEnum_TipoCTE, 0, "Todos"},
      {kEnum_TipoCarroceria, 7, "Todos"},
      {kEnum_TipoPagamento, 0, "Pago"},
      {kEnum_TipoTomador, 1, "Remetente"},
      {kEnum_TipoPessoa, 0, "Fisica"},
      {kEnum_TipoPessoa, 1, "Juridica"},
      {kEnum_ParametroRateioFormula, 0, "todos"},
      {kEnum_ParametroRateioFormula, 7, "MetroCubico"},
      {kEnum_TipoComponenteFrete, 9, "ValorKMExcedente"},
      {kEnum_TipoPropostaMultimodal, 7, "NoShowCabotagem"},
      {kEnum_TipoPropostaMultimodal, 6, "TAkePayCabotagem"},
      {kEnum_UnidadeMedida2, 6, "M3_ST"},
      {kEnum_ModalidadePagamentoFrete, 1, "A_Pagar"},
  };
  const TRegistroTipos& tipos = TRegistroTipos::Global();
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    ASSERT_NE(tipos.NomeValor(c.e, c.posicao), nullptr);
    EXPECT_EQ(*tipos.NomeValor(c.e, c.posicao), c.nome);
  }
  // Names are matched with their case, within their own list.
  EXPECT_EQ(tipos.PosicaoValor(kEnum_ParametroRateioFormula, "Todos"), -1);
  EXPECT_EQ(tipos.PosicaoValor(kEnum_TipoPropostaMultimodal, "TakePayCabotagem"), -1);
  EXPECT_EQ(tipos.PosicaoValor(kEnum_TipoCarroceria, "Todos"), 7);
  EXPECT_EQ(tipos.PosicaoValor(kEnum_TipoCTE, "Todos"), 0);
  // The wire name of the enumeration that shares a record's wire name.
  EXPECT_STREQ(kEnum_UnidadeMedida2.nome, "UnidadeMedida");
}

TEST(Enumeracoes, TypedValues) {
  EXPECT_EQ(static_cast<int>(TipoPagamento::Pago), 0);
  EXPECT_EQ(static_cast<int>(TipoTomador::Remetente), 1);
  EXPECT_EQ(NomeValor(TipoContaBanco::Poupança),
            "Poupan\xc3\xa7"
            "a");
  EXPECT_EQ(NomeValor(TipoCarroceria::Todos), "Todos");
  TipoCTE t = TipoCTE::Normal;
  EXPECT_TRUE(ValorDoNome("Todos", t));
  EXPECT_EQ(t, TipoCTE::Todos);
  EXPECT_FALSE(ValorDoNome("todos", t));
  EXPECT_THROW(NomeValor(static_cast<TipoVeiculo>(2)), EContrato);
}

// The platform's description as an installation saves it: its schema of the shippers'
// enumerations.
std::string Esquema(const std::string& ns, const std::string& tipo,
                    const std::vector<std::string>& valores) {
  std::string x = "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" targetNamespace=\"" +
                  ns + "\"><xs:simpleType name=\"" + tipo +
                  "\"><xs:restriction base=\"xs:string\">";
  for (const std::string& v : valores) x += "<xs:enumeration value=\"" + v + "\"/>";
  return x + "</xs:restriction></xs:simpleType></xs:schema>";
}

const std::string kEnumeradores =
    "http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores";

TEST(Enumeracoes, OpenListsAreCompletedFromThePublishedDescription) {
  TDescricaoPublicada d;
  d.AcrescentaTexto(Esquema(kEnumeradores, "TipoIntegracao",
                            {"NaoInformada", "NaoPossuiIntegracao", "SemParar", "Repom"}),
                    "xsd0");
  d.AcrescentaTexto(Esquema(kEnumeradores, "TipoComercial",
                            {"NaoComercial", "Vendedor", "Gerente", "Supervisor", "GerenteNacional",
                             "GerenteRede", "GerenteArea", "Promotor", "SupervisorExemplo"}),
                    "xsd1");
  TRegistroTipos tipos(TAjustesNamespaces{}, d);
  tipos.Registra(kTiposCargas);
  EXPECT_TRUE(tipos.Problemas().empty());
  EXPECT_EQ(tipos.QuantidadeValores(kEnum_TipoIntegracao), 4);
  EXPECT_EQ(*tipos.NomeValor(kEnum_TipoIntegracao, 3), "Repom");
  EXPECT_EQ(tipos.PosicaoValor(kEnum_TipoIntegracao, "SemParar"), 2);
  EXPECT_EQ(*tipos.NomeValor(kEnum_TipoComercial, 8), "SupervisorExemplo");
  // Without a description the lists hold what the system knows, nothing invented.
  TRegistroTipos semDescricao(TAjustesNamespaces{}, TDescricaoPublicada{});
  semDescricao.Registra(kTiposCargas);
  EXPECT_EQ(semDescricao.QuantidadeValores(kEnum_TipoIntegracao), 2);
  EXPECT_EQ(semDescricao.QuantidadeValores(kEnum_TipoComercial), 8);
}

TEST(Enumeracoes, ADescriptionThatDisagreesKeepsTheKnownList) {
  TDescricaoPublicada d;
  d.AcrescentaTexto(Esquema(kEnumeradores, "TipoVeiculo", {"Reboque", "Tracao"}), "xsd0");
  TRegistroTipos tipos(TAjustesNamespaces{}, d);
  tipos.Registra(kTiposCargas);
  ASSERT_EQ(tipos.Problemas().size(), 1u);
  EXPECT_NE(tipos.Problemas()[0].find("TipoVeiculo"), std::string::npos);
  EXPECT_EQ(*tipos.NomeValor(kEnum_TipoVeiculo, 0), "Tracao");
}

}  // namespace
