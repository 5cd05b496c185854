// The window for NF-e 2.00 and CT-e 1.04 reading its document when shown: the header and its
// dates, the volumes, the due dates (a value missing is refused by name), the notes a CT-e's
// sender shipped and the service taker.
#include <gtest/gtest.h>

#include "inbound/import/LeituraPrimeiraGeracaoImportacaoXml.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/xml/XmlDom.h"
#include "xmlbind/procCTe_v104.h"
#include "tests/inbound/import/PrimeiraGeracaoFixture.h"
#include "tests/support/Screenshot.h"

namespace {

using primeirageracao::TCTe104;
using primeirageracao::TNFe200;

TEST_F(PrimeiraGeracaoTest, AnNFeShowsItsHeaderWithTheEmissionDateLockedAndTheLastVolume) {
  TNFe200 nfe;
  nfe.dEmi = "2013-05-07";
  nfe.vIPI = "4.50";
  nfe.vols = {{"10.5", "CAIXA", "9.5"}, {"20.5", "FARDO", "19.5"}, {"30.5", "PALETE", "29.5"}};
  nfe.dups = {{"001", "2013-06-07", "25.00"}};
  Abre(nfe, [&](TJanela& j) {
    EXPECT_EQ(j.Caption(), "Importação de XML");
    EXPECT_EQ(j.DataEmissao, "07/05/2013");
    EXPECT_EQ(rtl::FormatDateTime("dd/mm/yyyy", j.edt_DataEmi->Date()), "07/05/2013");
    EXPECT_FALSE(j.edt_DataEmi->Enabled());
    EXPECT_EQ(j.PesoBruto, "30.5");
    EXPECT_EQ(j.PesoLiquido, "29.5");
    EXPECT_EQ(j.EspVol, "PALETE");
    EXPECT_EQ(j.GValorIPI, "4.50");
    EXPECT_EQ(j.L_Documento->Caption(), "69801");
    EXPECT_EQ(TipoDocumentoXML, "NFe");
    EXPECT_TRUE(j.B_OrdemCompra->Visible());
    EXPECT_TRUE(j.tsItensCompra->TabVisible());
    EXPECT_FALSE(j.grpDocReferenciados->Visible());
    EXPECT_EQ(j.pgcItens->ActivePage(), j.tsItensNota);
    // The entity is read; its supplier code goes to the titles.
    data::TMemoryTable& t = *j.RxMTitulos;
    ASSERT_EQ(t.RecordCount(), 1);
    t.First();
    EXPECT_EQ(t.FieldByName("Valor")->AsFloat(), 25.0);
    EXPECT_EQ(t.FieldByName("NumeroDuplicata")->AsString(), "001");
    EXPECT_EQ(t.FieldByName("Fornecedor")->AsInteger(), kMesmoEstado);
    EXPECT_EQ(j.codFornec, j.IdEntidade);
    testsupport::Screenshot(j, "importacao_xml_primeira_geracao_nfe");
  });
  EXPECT_EQ(cnpjDestinatario, xmlteste::kCnpjEmpresa);
}

TEST_F(PrimeiraGeracaoTest, ACTeKeyDropsItsPrefixOnlyWhenItIsCTeAnd44Digits) {
  const std::string chave = TCTe104{}.ChaveAcesso();
  struct Caso {
    std::string id, esperado;
  };
  for (const Caso& c : {Caso{"CTe" + chave, chave}, {"CTe" + chave.substr(0, 43), "CTe" + chave.substr(0, 43)},
                        {"ABC" + chave.substr(1) + "9", chave.substr(1) + "9"}}) {
    TCTe104 cte;
    cte.id = c.id;
    Abre(cte, [&](TJanela& j) { EXPECT_EQ(j.ChaveAcessoNFe, c.esperado) << c.id; });
  }
}

TEST_F(PrimeiraGeracaoTest, ACTeListsTheSendersPaperAndElectronicNotes) {
  TCTe104 cte;
  cte.notas = {{"01", "1", "1001"}, {"04", "2", "1002"}, {"55", "3", "1003"}};
  const std::string chaveNFe = xmlteste::Chave(xmlteste::CnpjFornecedor(), "55", 77001);
  cte.chaves = {chaveNFe};
  Abre(cte, [&](TJanela& j) {
    EXPECT_EQ(TipoDocumentoXML, "CTe");
    EXPECT_TRUE(j.grpDocReferenciados->Visible());
    EXPECT_FALSE(j.B_OrdemCompra->Visible());
    EXPECT_FALSE(j.tsItensCompra->TabVisible());
    data::TMemoryTable& t = *j.RxMemoryDocRelacionados;
    std::vector<std::string> linhas;
    for (t.First(); !t.Eof(); t.Next())
      linhas.push_back(t.FieldByName("especie")->AsString() + "|" +
                       t.FieldByName("Mod")->AsString() + "|" + t.FieldByName("Nota")->AsString() +
                       "|" + t.FieldByName("DataEmissao")->AsString() + "|" +
                       t.FieldByName("chaveacesso")->AsString());
    EXPECT_EQ(linhas, (std::vector<std::string>{"NF|01|1001|09/03/2026|", "NFP|04|1002|09/03/2026|",
                                                "|55|1003|09/03/2026|", "NFe|NFe|||" + chaveNFe}));
    testsupport::Screenshot(j, "importacao_xml_primeira_geracao_cte");
  });
}

TEST(TomadorPrimeiraGeracao, TheTakerFollowsItsCode) {
  struct Caso {
    std::string toma, toma3, cnpj, papel;
  };
  for (const Caso& c : {Caso{"0", "", "R", "Remetente"},
                        {"1", "", "E", "Expedidor"},
                        {"2", "", "B", "Recebedor"},
                        {"3", "", "D", "Destinatario"},
                        {"4", "", "T", "Tomador"},
                        {"7", "", "R", "Remetente"},
                        {"0", "3", "D", "Destinatario"}}) {
    const std::string xml = "<infCte><ide>" +
                            (c.toma3.empty() ? "" : "<toma3><toma>" + c.toma3 + "</toma></toma3>") +
                            "<toma03><toma>" + c.toma +
                            "</toma></toma03><toma4><CNPJ>T</CNPJ></toma4></ide>"
                            "<rem><CNPJ>R</CNPJ></rem><exped><CNPJ>E</CNPJ></exped>"
                            "<receb><CNPJ>B</CNPJ></receb><dest><CNPJ>D</CNPJ></dest></infCte>";
    xml::Document d;
    d.LoadFromString(xml);
    const importacaoxml::TomadorCTe t = importacaoxml::TomadorPrimeiraGeracao(d.DocumentElement());
    EXPECT_EQ(t.cnpj + "|" + t.papel, c.cnpj + "|" + c.papel) << c.toma << "/" << c.toma3;
  }
}

TEST_F(PrimeiraGeracaoTest, BindingACTeSetsItsTakerWithoutTouchingTheDocument) {
  TCTe104 cte;
  cte.toma = "0";
  cte.toma3 = "2";
  cte.receb = xmlteste::CnpjFornecedor();
  Abre(cte, [&](TJanela& j) {
    EXPECT_EQ(j.CNPJEmitenteCTe, xmlteste::CnpjFornecedor());
    EXPECT_EQ(j.CNPJTipoCTe, "Recebedor");
    EXPECT_EQ(j.DocXMLCTe104->CTe()->infCte()->ide()->toma03()->toma(), "0");
  });
}

// A title without its value is refused by the element's name, not with a bare conversion error.
TEST_F(PrimeiraGeracaoTest, ATitleWithoutItsValueIsRefusedByName) {
  TNFe200 nfe;
  nfe.dups = {{"001", "2026-04-10", "25.00"}, {"002", "2026-05-10", ""}};
  Abre(nfe, nullptr);
  EXPECT_EQ(Erro(),
            "O elemento vDup da duplicata 2 não foi informado no XML. Não é possível gerar os "
            "títulos do documento.");
  TCTe104 cte;
  cte.fats = {""};
  Abre(cte, nullptr);
  EXPECT_EQ(Erro(),
            "O elemento vOrig da fatura 1 não foi informado no XML. Não é possível gerar os "
            "títulos do documento.");
}

}  // namespace
