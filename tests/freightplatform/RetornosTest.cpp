// The reply envelopes and pages: the platform's code and message, the payload absent, nil or
// present, a page shorter than its total, and an envelope freed with all it holds.
#include <gtest/gtest.h>

#include "freightplatform/TiposCargas.h"
#include "freightplatform/XmlRegistros.h"

namespace {

using namespace multicte;
using namespace multicte::cargas;

const std::string kSgt = "http://schemas.datacontract.org/2004/07/SGT.WebService";
const std::string kCarga =
    "http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga";
const std::string kArrays = "http://schemas.microsoft.com/2003/10/Serialization/Arrays";
const std::string kXsiDecl = " xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\"";

template <class T>
std::unique_ptr<T> Le(const std::string& xml, TLeitura& leitura) {
  std::unique_ptr<TRegistro> r = LeRegistroXml(xml, T::kContrato, leitura);
  return std::unique_ptr<T>(static_cast<T*>(r.release()));
}

TEST(Retornos, PayloadAbsentNilOrPresent) {
  TLeitura leitura;
  // Absent: every payload kind empty, its flag clear.
  const std::string semObjeto =
      "><CodigoMensagem>300</CodigoMensagem>"
      "<DataRetorno>16/03/2026 08:00:00</DataRetorno>"
      "<Mensagem>Carga não encontrada.</Mensagem><Status>false</Status>";
  auto b = Le<RetornoOfboolean2>(
      "<RetornoOfboolean xmlns=\"" + kSgt + "\"" + semObjeto + "</RetornoOfboolean>", leitura);
  EXPECT_EQ(b->CodigoMensagem(), 300);
  EXPECT_EQ(b->Mensagem(), "Carga não encontrada.");
  EXPECT_TRUE(b->Status_Specified());
  EXPECT_FALSE(b->Objeto_Specified());
  EXPECT_FALSE(b->Objeto());
  auto s =
      Le<RetornoOfArrayOfstringuHEDJ7Dj2>("<RetornoOfArrayOfstringuHEDJ7Dj xmlns=\"" + kSgt + "\"" +
                                              semObjeto + "</RetornoOfArrayOfstringuHEDJ7Dj>",
                                          leitura);
  EXPECT_FALSE(s->Objeto_Specified());
  EXPECT_TRUE(s->Objeto().empty());
  auto e = Le<RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2>(
      "<RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX xmlns=\"" + kSgt + "\"" + semObjeto +
          "</RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX>",
      leitura);
  EXPECT_FALSE(e->Objeto_Specified());
  EXPECT_EQ(e->Objeto(), RetornoSolicitacaoCancelamento::Cancelada);

  // Nil: no page.
  auto nulo = Le<RetornoOfPaginacaoOfint51p1vPsU2>(
      "<RetornoOfPaginacaoOfint51p1vPsU xmlns=\"" + kSgt + "\"" + kXsiDecl +
          "><CodigoMensagem>200</CodigoMensagem><Mensagem i:nil=\"true\"/>"
          "<Objeto i:nil=\"true\"/><Status>true</Status></RetornoOfPaginacaoOfint51p1vPsU>",
      leitura);
  EXPECT_EQ(nulo->CodigoMensagem(), 200);
  EXPECT_FALSE(nulo->Mensagem_Specified());
  EXPECT_FALSE(nulo->Objeto_Specified());
  EXPECT_EQ(nulo->Objeto(), nullptr);

  // Present: the enumeration payload by name.
  auto cancelamento = Le<RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2>(
      "<RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX xmlns=\"" + kSgt +
          "\"><CodigoMensagem>200</CodigoMensagem><Objeto>AguardandoAprovacao</Objeto>"
          "</RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX>",
      leitura);
  EXPECT_EQ(cancelamento->Objeto(), RetornoSolicitacaoCancelamento::AguardandoAprovacao);
  EXPECT_TRUE(leitura.avisos.empty());
}

TEST(Retornos, PageShorterThanItsTotal) {
  TLeitura leitura;
  auto r = Le<RetornoOfPaginacaoOfint51p1vPsU2>(
      "<RetornoOfPaginacaoOfint51p1vPsU xmlns=\"" + kSgt + "\" xmlns:b=\"" + kArrays +
          "\"><CodigoMensagem>200</CodigoMensagem><Objeto><Itens><b:int>81</b:int>"
          "<b:int>82</b:int></Itens><NumeroTotalDeRegistro>140</NumeroTotalDeRegistro>"
          "</Objeto><Status>true</Status></RetornoOfPaginacaoOfint51p1vPsU>",
      leitura);
  ASSERT_NE(r->Objeto(), nullptr);
  EXPECT_EQ(r->Objeto()->Itens(), (std::vector<int32_t>{81, 82}));
  EXPECT_EQ(r->Objeto()->NumeroTotalDeRegistro(), 140);

  // A page of records, items in their own namespace; one item that is no item is skipped.
  auto t = Le<RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU2>(
      "<RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU xmlns=\"" + kSgt + "\" xmlns:c=\"" +
          kCarga +
          "\"><Objeto><Itens><c:TipoOperacao><c:CodigoIntegracao>VENDA</c:CodigoIntegracao>"
          "<c:TipoServicoMultimodal>Normal</c:TipoServicoMultimodal></c:TipoOperacao>"
          "<c:Outro/><c:TipoOperacao><c:Descricao>Transferência</c:Descricao></c:TipoOperacao>"
          "</Itens><NumeroTotalDeRegistro>9</NumeroTotalDeRegistro></Objeto>"
          "</RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU>",
      leitura);
  ASSERT_NE(t->Objeto(), nullptr);
  ASSERT_EQ(t->Objeto()->Itens().size(), 2u);
  EXPECT_EQ(t->Objeto()->Itens()[0]->CodigoIntegracao(), "VENDA");
  EXPECT_EQ(t->Objeto()->Itens()[0]->TipoServicoMultimodal(), TipoServicoMultimodal::Normal);
  EXPECT_EQ(t->Objeto()->Itens()[1]->Descricao(), "Transferência");
  EXPECT_EQ(t->Objeto()->NumeroTotalDeRegistro(), 9);
}

TEST(Retornos, EnvelopeWrittenUnderItsDigestName) {
  RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU2 r;
  r.Set_CodigoMensagem(200);
  auto pagina = std::make_unique<PaginacaoOfModeloVeicularYCIsJlsP2>();
  auto modelo = std::make_unique<ModeloVeicular2>();
  modelo->Set_CodigoIntegracao("TRUCK");
  std::vector<std::unique_ptr<ModeloVeicular2>> itens;
  itens.push_back(std::move(modelo));
  pagina->Set_Itens(std::move(itens));
  r.Set_Objeto(std::move(pagina));
  EXPECT_EQ(XmlRegistro(r),
            "<RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU xmlns=\"" + kSgt + "\"" +
                kXsiDecl + "><CodigoMensagem>200</CodigoMensagem><Objeto><Itens xmlns:a=\"" +
                kCarga +
                "\"><a:ModeloVeicular><a:CodigoIntegracao>TRUCK</a:CodigoIntegracao>"
                "</a:ModeloVeicular></Itens></Objeto>"
                "</RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU>");
}

TEST(Retornos, DestroyingAnEnvelopeFreesWhatItHolds) {
  // Pages of models with divisions and units, each owning decimals: freed depth first when the
  // envelope goes (the sanitized build shows any leak).
  TLeitura leitura;
  std::string itens;
  for (int i = 0; i < 20; ++i)
    itens +=
        "<c:ModeloVeicular><c:DivisaoCapacidade><c:DivisaoCapacidadeModeloVeicular>"
        "<c:Capacidade>12.5</c:Capacidade><c:UnidadeDeMedida><c:Descricao>kg</c:Descricao>"
        "</c:UnidadeDeMedida></c:DivisaoCapacidadeModeloVeicular></c:DivisaoCapacidade>"
        "<c:QuantidadeExtraExcedenteTolerado>0.5</c:QuantidadeExtraExcedenteTolerado>"
        "</c:ModeloVeicular>";
  auto r = Le<RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU2>(
      "<RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU xmlns=\"" + kSgt + "\" xmlns:c=\"" +
          kCarga + "\"><Objeto><Itens>" + itens +
          "</Itens></Objeto></RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU>",
      leitura);
  ASSERT_EQ(r->Objeto()->Itens().size(), 20u);
  EXPECT_EQ(r->Objeto()->Itens()[19]->DivisaoCapacidade()[0]->UnidadeDeMedida()->Descricao(), "kg");
  r.reset();
}

}  // namespace
