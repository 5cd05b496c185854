// The cargo service's table as a whole: the records, array types and enumerations it declares
// per namespace, the registrations they make, the booking contracts with their own order and
// required elements, and names as the service spells them.
#include <gtest/gtest.h>

#include <map>

#include "freightplatform/TiposCargas.h"
#include "freightplatform/XmlRegistros.h"

namespace {

using namespace multicte;
using namespace multicte::cargas;

TEST(ContratosCargas, CountsPerNamespaceAndRegistrations) {
  EXPECT_EQ(kTiposCargas.quantidadeRegistros, 234);
  EXPECT_EQ(kTiposCargas.quantidadeListas, 89);
  EXPECT_EQ(kTiposCargas.quantidadeEnumeracoes, 91);

  struct TConta {
    int registros = 0, listas = 0, enumeracoes = 0;
    bool operator==(const TConta&) const = default;
  };
  std::map<TNs, TConta> contas;
  for (int i = 0; i < kTiposCargas.quantidadeRegistros; ++i)
    ++contas[kTiposCargas.registros[i]->ns].registros;
  for (int i = 0; i < kTiposCargas.quantidadeListas; ++i)
    ++contas[kTiposCargas.listas[i].ns].listas;
  for (int i = 0; i < kTiposCargas.quantidadeEnumeracoes; ++i)
    ++contas[kTiposCargas.enumeracoes[i]->ns].enumeracoes;
  const std::map<TNs, TConta> esperadas = {
      {TNs::Enumeradores, {0, 0, 20}},
      {TNs::ObjetosDeValor, {5, 1, 0}},
      {TNs::CTe, {1, 1, 0}},
      {TNs::Embarcador_CTe, {30, 17, 0}},
      {TNs::Embarcador_Carga, {33, 16, 0}},
      {TNs::Embarcador_Carga_MontagemCarga, {1, 1, 0}},
      {TNs::Embarcador_ConfiguracaoContabil, {2, 1, 0}},
      {TNs::Embarcador_Documentos, {2, 2, 0}},
      {TNs::Embarcador_Enumeradores, {0, 1, 70}},
      {TNs::Embarcador_Filial, {1, 0, 0}},
      {TNs::Embarcador_Financeiro, {3, 0, 0}},
      {TNs::Embarcador_Frete, {4, 1, 0}},
      {TNs::Embarcador_Frota, {8, 2, 0}},
      {TNs::Embarcador_ICMS, {1, 0, 0}},
      {TNs::Embarcador_ISS, {1, 0, 0}},
      {TNs::Embarcador_Localidade, {4, 0, 0}},
      {TNs::Embarcador_Logistica, {2, 1, 0}},
      {TNs::Embarcador_NFe, {5, 3, 0}},
      {TNs::Embarcador_Pedido, {12, 5, 0}},
      {TNs::Embarcador_Pessoas, {6, 1, 0}},
      {TNs::Embarcador_Produtos, {1, 0, 0}},
      {TNs::Embarcador_Usuarios, {1, 0, 0}},
      {TNs::Enumerador, {0, 0, 1}},
      {TNs::WebService, {5, 0, 0}},
      {TNs::WebService_CTe, {4, 4, 0}},
      {TNs::WebService_Carga, {40, 12, 0}},
      {TNs::WebService_Carga_Agrupamento, {3, 2, 0}},
      {TNs::WebService_Carga_Resumo, {3, 2, 0}},
      {TNs::WebService_CargaCancelamento, {5, 3, 0}},
      {TNs::WebService_Carregamento_EncaixeRetira, {3, 2, 0}},
      {TNs::WebService_GestaoPatio, {1, 1, 0}},
      {TNs::WebService_Pedido, {4, 3, 0}},
      {TNs::WebService_Rest, {3, 2, 0}},
      {TNs::RestCliente, {2, 2, 0}},
      {TNs::SGT_WebService, {38, 0, 0}},
      {TNs::Arrays, {0, 3, 0}},
  };
  for (const auto& [ns, e] : esperadas) {
    SCOPED_TRACE(InfoNamespace(ns).nome);
    EXPECT_EQ(contas[ns].registros, e.registros);
    EXPECT_EQ(contas[ns].listas, e.listas);
    EXPECT_EQ(contas[ns].enumeracoes, e.enumeracoes);
  }
  EXPECT_EQ(contas.size(), esperadas.size());

  TRegistroTipos tipos(TAjustesNamespaces{}, TDescricaoPublicada{});
  tipos.Registra(kTiposCargas);
  EXPECT_TRUE(tipos.Problemas().empty()) << tipos.Problemas().front();
  EXPECT_EQ(tipos.ClassesRegistradas(), 468);
  EXPECT_EQ(tipos.TiposRegistrados(), 180);
  EXPECT_EQ(tipos.ItensRegistrados(), 117);
}

TEST(ContratosCargas, EnvelopeFamiliesUnderTheirDigestNames) {
  int retornos = 0, paginas = 0;
  for (int i = 0; i < kTiposCargas.quantidadeRegistros; ++i) {
    const std::string_view c = kTiposCargas.registros[i]->classe;
    retornos += c.starts_with("RetornoOf");
    paginas += c.starts_with("PaginacaoOf");
  }
  EXPECT_EQ(retornos, 29);
  EXPECT_EQ(paginas, 9);
  RegistraTiposCargas();
  const TRegistroTipos& tipos = TRegistroTipos::Global();
  EXPECT_EQ(
      tipos.RegistroPorNome(TNs::SGT_WebService, "RetornoOfArrayOfCargaCancelamentog6I2ue_Sm"),
      &RetornoOfArrayOfCargaCancelamentog6I2ue_Sm2::kContrato);
  EXPECT_EQ(
      tipos.RegistroPorNome(TNs::SGT_WebService, "RetornoOfArrayOfCargaCancelamentog6I2ue_SM"),
      nullptr);
  EXPECT_EQ(tipos.RegistroPorNome(TNs::SGT_WebService, "RetornoOfArrayOfCargaCancelamentog6I2ueSm"),
            nullptr);
  // Written under it, its items in the cancellation namespace, and read back.
  RetornoOfArrayOfCargaCancelamentog6I2ue_Sm2 r;
  auto c = std::make_unique<CargaCancelamento3>();
  c->Set_ProtocoloCarga(8812);
  c->Set_DataCancelamento(TDataHora::DeTexto("2026-03-16T10:15:00"));
  std::vector<std::unique_ptr<CargaCancelamento3>> itens;
  itens.push_back(std::move(c));
  r.Set_Objeto(std::move(itens));
  const std::string xml = XmlRegistro(r);
  EXPECT_EQ(xml.rfind("<RetornoOfArrayOfCargaCancelamentog6I2ue_Sm xmlns=", 0), 0u) << xml;
  EXPECT_NE(xml.find("<Objeto xmlns:a=\"http://schemas.datacontract.org/2004/07/"
                     "Dominio.ObjetosDeValor.WebService.CargaCancelamento\"><a:CargaCancelamento>"),
            std::string::npos)
      << xml;
  TLeitura leitura;
  auto lido = LeRegistroXml(xml, RetornoOfArrayOfCargaCancelamentog6I2ue_Sm2::kContrato, leitura);
  EXPECT_EQ(XmlRegistro(*lido), xml);
}

TEST(ContratosCargas, BookingRecordsWriteEveryRequiredElement) {
  // Required elements have no flag: a fresh booking carries all eight, empty texts as empty
  // elements, absent records as nil, numbers as 0, in the booking's own order.
  Booking2 b;
  EXPECT_EQ(XmlRegistro(b),
            "<Booking xmlns=\"http://schemas.datacontract.org/2004/07/"
            "Dominio.ObjetosDeValor.WebService.Carga\" "
            "xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\">"
            "<ProtocolReferenceIntegration/><ClientReference/><Reference/>"
            "<ModeOfTransport>0</ModeOfTransport><TypeOfTransport>0</TypeOfTransport>"
            "<Status i:nil=\"true\"/><Portage i:nil=\"true\"/><Container i:nil=\"true\"/>"
            "</Booking>");
  for (int i = 0; i < b.TipoRegistro().quantidade; ++i) EXPECT_TRUE(b.Especificado(i));
  // A required time that is absent and not nillable is left out; a 0 count is written.
  BookingPortageCargoDetails2 d;
  const std::string xml = XmlRegistro(d);
  EXPECT_NE(xml.find("<TotalNumberOfPackages>0</TotalNumberOfPackages>"), std::string::npos) << xml;
  b.Set_Reference("BKG-2026-031");
  b.Set_Status(std::make_unique<BookingStatus2>());
  EXPECT_NE(XmlRegistro(b).find("<Reference>BKG-2026-031</Reference>"), std::string::npos);
}

TEST(ContratosCargas, NamesLetterForLetter) {
  struct {
    const TTipoRegistro& r;
    const char* elemento;
  } const casos[] = {
      {CargaIntegracao2::kContrato, "ExecaoCab"},
      {Pedido7::kContrato, "ExecaoCap"},
      {Produto3::kContrato, "MetroCubito"},
      {Produto3::kContrato, "CodigocEAN"},
      {RateioFreteProdutoComponentes2::kContrato, "ValorRateadoComponete"},
      {Pessoa2::kContrato, "ExigirNumeroNumeroReferenciaCliente"},
      {GrupoPessoa2::kContrato, "TiposOperacaoes"},
      {Equipamento2::kContrato, "Renavan"},
      {Justificativa2::kContrato, "CodigoIntegradao"},
      {Empresa4::kContrato, "Inscricao_ST"},
      {Protocolos4::kContrato, "protocoloIntegracaoCarga"},
  };
  for (const auto& c : casos)
    EXPECT_GE(c.r.Indice(c.elemento), 0) << c.r.classe << "." << c.elemento;
  EXPECT_LT(CargaIntegracao2::kContrato.Indice("ExecaoCap"), 0);
  EXPECT_LT(Pedido7::kContrato.Indice("ExecaoCab"), 0);
  EXPECT_STREQ(BookingStatusMaritme2::kContrato.nome, "BookingStatusMaritme");
  EXPECT_STREQ(UnidadeMedida3::kContrato.nome, "UnidadeMedida");
  EXPECT_EQ(UnidadeMedida3::kContrato.ns, TNs::Embarcador_CTe);
}

}  // namespace
