// The reading's conversions that need no database: which window takes a document, the texts of
// dates and decimals, the advances taken off the due dates, the carrier's instalment plan and
// what a referenced key says of its document.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "inbound/import/LeituraImportacaoXml.h"
#include "platform/rtl/Exceptions.h"
#include "platform/xml/XmlDom.h"
#include "tests/inbound/import/XmlImportacaoFixture.h"

namespace {

using namespace importacaoxml;

TEST(LeituraImportacaoXml, TheRootsOwnVersionPicksTheWindowForEachCaller) {
  struct Caso {
    std::string xml;
    TChamador chamador;
    TGeracao geracao;
  };
  auto raiz = [](const char* nome, const char* versao, const char* dentro = "") {
    return std::string("<") + nome + " versao=\"" + versao + "\">" + dentro + "</" + nome + ">";
  };
  // A document that names another version inside does not change what its root says.
  const std::string nfeComOutraVersao =
      raiz("nfeProc", "4.00", "<NFe><infNFe versao=\"3.10\"/></NFe><x versao=\"2.00\"/>");
  const Caso casos[] = {
      {raiz("nfeProc", "4.00"), TChamador::DialogoXml, TGeracao::Terceira},
      {nfeComOutraVersao, TChamador::DialogoXml, TGeracao::Terceira},
      {raiz("nfeProc", "3.10"), TChamador::DialogoXml, TGeracao::Segunda},
      {raiz("nfeProc", "2.00"), TChamador::DialogoXml, TGeracao::Primeira},
      {raiz("nfeProc", "3.10"), TChamador::ListaEntrada, TGeracao::Nenhuma},
      {raiz("nfeProc", "1.10"), TChamador::DialogoXml, TGeracao::Nenhuma},
      {raiz("cteProc", "3.00"), TChamador::DialogoXml, TGeracao::Terceira},
      {raiz("cteProc", "4.00"), TChamador::ListaEntrada, TGeracao::Terceira},
      {raiz("cteProc", "4.00"), TChamador::PlataformaFrete, TGeracao::Terceira},
      {raiz("cteProc", "1.04"), TChamador::DialogoXml, TGeracao::Primeira},
      {raiz("cteProc", "2.00"), TChamador::DialogoXml, TGeracao::Segunda},
      {raiz("cteProc", "2.00"), TChamador::PlataformaFrete, TGeracao::Segunda},
      {raiz("cteProc", "2.00"), TChamador::ListaEntradaAutomatica, TGeracao::Nenhuma},
      {raiz("outro", "4.00"), TChamador::DialogoXml, TGeracao::Nenhuma},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.xml);
    EXPECT_EQ(GeracaoDaVersao(VersaoDocumento(c.xml), c.chamador), c.geracao);
  }
}

TEST(LeituraImportacaoXml, ADoctypeAnOversizeOrAMalformedDocumentIsRefusedInPortuguese) {
  xmlteste::TNFe nfe;
  nfe.antesDoRaiz = "<!DOCTYPE nfeProc [<!ENTITY x \"y\">]>";
  try {
    VersaoDocumento(nfe.Xml());
    FAIL();
  } catch (const rtl::Exception& e) {
    EXPECT_NE(std::string(e.what()).find("DOCTYPE, que não é aceita"), std::string::npos)
        << e.what();
  }
  EXPECT_THROW(
      {
        try {
          VersaoDocumento("<nfeProc versao=\"4.00\"><NFe>");
        } catch (const rtl::Exception& e) {
          EXPECT_NE(std::string(e.what()).find("está malformado"), std::string::npos);
          throw;
        }
      },
      rtl::Exception);
  const std::size_t antes = xml::SetTamanhoMaximoDocumento(200);
  try {
    VersaoDocumento(xmlteste::TNFe().Xml());
    ADD_FAILURE();
  } catch (const rtl::Exception& e) {
    EXPECT_EQ(std::string(e.what()).rfind("Documento XML de ", 0), 0u) << e.what();
  }
  xml::SetTamanhoMaximoDocumento(antes);
}

TEST(LeituraImportacaoXml, TextsOfTheDocument) {
  EXPECT_EQ(DataXmlParaTexto("2026-03-10T08:00:00-03:00"), "10/03/2026");
  EXPECT_EQ(DataXmlParaTexto("2026-04-30"), "30/04/2026");
  EXPECT_EQ(DataXmlParaTexto(""), "//");
  // The note's total: separators dropped, the last two digits the decimals.
  EXPECT_DOUBLE_EQ(ValorSemSeparadores("1250.00"), 1250);
  EXPECT_DOUBLE_EQ(ValorSemSeparadores("1.250,37"), 1250.37);
  EXPECT_DOUBLE_EQ(ValorSemSeparadores(""), 0);
  // Decimals with "." whatever the workstation writes.
  EXPECT_DOUBLE_EQ(*ValorXml("33.34"), 33.34);
  EXPECT_FALSE(ValorXml("33,34"));
  EXPECT_FALSE(ValorXml(""));
  EXPECT_EQ(ChaveAcessoCTe("CTe" + std::string(44, '7')), std::string(44, '7'));
  EXPECT_EQ(ChaveAcessoCTe("CTe123"), "CTe123");
  const std::string chave = xmlteste::Chave(xmlteste::CnpjFornecedor(), "55", 69123);
  const TDocumentoDaChave d = DocumentoDaChave(chave);
  EXPECT_EQ(d.modelo, "55");
  EXPECT_EQ(d.serie, "001");
  EXPECT_EQ(d.numero, "000069123");
  EXPECT_EQ(DescricaoNaturezaEstabelecimento(3), "Operador Logístico");
  EXPECT_EQ(DescricaoEnquadramentoCliente(1), "Consumidor");
  EXPECT_EQ(DescricaoEnquadramentoCliente(3), "Nulo");
  // A supplier in the Simples Nacional is shown so in the rules' messages, not as a maker.
  EXPECT_EQ(DescricaoEnquadramentoFornecedor(2), "Simples Nacional");
  EXPECT_EQ(DescricaoEnquadramentoFornecedor(0), "Nulo");
}

TEST(LeituraImportacaoXml, AdvancesAreTakenOffOnceEarliestDueDatesFirst) {
  struct Caso {
    const char* nome;
    std::vector<TVencimentoLido> lidos;
    double adiantamentos;
    std::vector<std::pair<std::string, double>> ficam;  // number, value
  };
  const Caso casos[] = {
      {"sem adiantamento", {{"1", "10/04/2026", 600}, {"2", "10/05/2026", 650}}, 0,
       {{"1", 600}, {"2", 650}}},
      {"o primeiro pago por inteiro",
       {{"1", "10/04/2026", 600}, {"2", "10/05/2026", 650}},
       700,
       {{"2", 550}}},
      {"o mais cedo primeiro, qualquer que seja a ordem do documento",
       {{"2", "10/05/2026", 650}, {"1", "10/04/2026", 600}},
       100,
       {{"2", 650}, {"1", 500}}},
      {"um só vencimento", {{"1", "10/04/2026", 1250}}, 250.5, {{"1", 999.5}}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    std::vector<TVencimentoLido> v = c.lidos;
    DescontaAdiantamentos(v, c.adiantamentos);
    std::vector<std::pair<std::string, double>> r;
    for (const auto& x : v) r.emplace_back(x.numero, *x.valor);
    EXPECT_EQ(r, c.ficam);
  }
}

TEST(LeituraImportacaoXml, TheCarriersPlanSplitsTheBase) {
  struct Caso {
    const char* nome;
    double base;
    std::vector<TParcelaPlano> plano;
    std::vector<double> valores;
    std::vector<int> aprovados;
  };
  auto tres = [](const char* criterio) {
    return std::vector<TParcelaPlano>{{1, 33.33, 30, criterio, 3},
                                      {2, 33.33, 60, criterio, 3},
                                      {3, 33.33, 90, criterio, 3}};
  };
  const Caso casos[] = {
      {"criterio S: a ultima leva o resto", 100, tres("S"), {33.33, 33.33, 33.34}, {1, 0, 0}},
      {"outro criterio: todas pela porcentagem", 100, tres("T"), {33.33, 33.33, 33.33},
       {0, 0, 0}},
      {"metade vai para longe do zero", 100.01,
       {{1, 50, 30, "T", 2}, {2, 50, 60, "T", 2}},
       {50.01, 50.01},
       {0, 0}},
      {"parcela de zero fica de fora", 100,
       {{1, 100, 30, "T", 2}, {2, 0, 60, "T", 2}},
       {100},
       {0}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    std::vector<double> valores;
    std::vector<int> aprovados;
    for (const TParcelaGerada& p : ParcelasDoPlano(c.base, c.plano)) {
      valores.push_back(p.valor);
      aprovados.push_back(p.aprovado);
    }
    EXPECT_EQ(valores, c.valores);
    EXPECT_EQ(aprovados, c.aprovados);
  }
}

}  // namespace
