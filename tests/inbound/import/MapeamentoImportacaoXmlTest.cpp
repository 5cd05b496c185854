// The mapping of an imported document's items by entry category: the tax-group readers over
// small item fragments, the DE-PARA keys, and the window's mapping as the clerk starts it by
// typing the category and leaving the field.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "inbound/import/MapeamentoImportacaoXml.h"
#include "platform/rtl/Exceptions.h"
#include "xmlbind/procCTe_v200.h"
#include "xmlbind/procNFe_v400.h"

namespace {

using namespace importacaoxml;

// One NF-e item whose imposto holds the fragment.
procNFe_v400::IXMLImposto* Imposto(xmlbind::TXMLDocument& doc, const std::string& fragmento) {
  doc.LoadFromXML(
      "<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><NFe><infNFe>"
      "<det nItem=\"1\"><prod><CFOP>5102</CFOP></prod><imposto>" +
      fragmento + "</imposto></det></infNFe></NFe></nfeProc>");
  return procNFe_v400::BindNfeProc400(doc)->NFe()->infNFe()->det()->Items(0)->imposto();
}

std::string Junta(const TextosIcms& s) {
  return s.Codigo + "|" + s.Aliquota + "|" + s.Base + "|" + s.Valor + "|" + s.AliquotaST + "|" +
         s.BaseST + "|" + s.ValorST + "|" + s.Reducao + "|" + s.ReducaoST;
}
std::string Junta(const TextosImposto& s) {
  return s.Codigo + "|" + s.Aliquota + "|" + s.Base + "|" + s.Valor;
}

// Every element a group may have, so that each case shows which ones its group takes.
std::string GrupoIcms(const std::string& grupo, const std::string& codigo = "CST",
                      const std::string& valorCodigo = "") {
  const std::string c = valorCodigo.empty() ? (codigo == "CST" ? "10" : "101") : valorCodigo;
  return "<" + grupo + "><orig>0</orig><" + codigo + ">" + c + "</" + codigo +
         "><vBC>100.00</vBC><pICMS>12.00</pICMS><vICMS>12.00</vICMS><pRedBC>20.00</pRedBC>"
         "<pRedBCST>30.00</pRedBCST><vBCST>150.00</vBCST><pICMSST>17.00</pICMSST>"
         "<vICMSST>13.50</vICMSST><vICMSDeson>4.00</vICMSDeson><pCredSN>2.50</pCredSN>"
         "<vCredICMSSN>2.50</vCredICMSSN><vBCSTRet>80.00</vBCSTRet><vICMSSTRet>9.60</vICMSSTRet>"
         "</" + grupo + ">";
}

TEST(LeitoresImpostoTest, EachNFeIcmsGroupGivesItsCodeAndOnlyTheValuesItCarries) {
  struct Caso {
    std::string icms, esperado;
  };
  const Caso casos[] = {
      {GrupoIcms("ICMS00"), "010|12.00|100.00|12.00|||||"},
      {GrupoIcms("ICMS10"), "010|12.00|100.00|12.00|17.00|150.00|13.50||30.00"},
      {GrupoIcms("ICMS20"), "010|12.00|100.00|12.00||||20.00|"},
      {GrupoIcms("ICMS30"), "010||||17.00|150.00|13.50||30.00"},
      {GrupoIcms("ICMS40"), "010|||4.00|||||"},
      {GrupoIcms("ICMS51"), "010|12.00|100.00|12.00|||||"},
      {GrupoIcms("ICMS60"), "010||||||||"},
      {GrupoIcms("ICMS70"), "010|12.00|100.00|12.00|17.00|150.00|13.50|20.00|30.00"},
      {GrupoIcms("ICMS90"), "010|12.00|100.00|12.00|17.00|150.00|13.50||30.00"},
      {GrupoIcms("ICMSSN101", "CSOSN"), "101|2.50||2.50|||||"},
      {GrupoIcms("ICMSSN102", "CSOSN"), "101||||||||"},
      {GrupoIcms("ICMSSN201", "CSOSN"), "101|2.50||2.50|||||"},
      {GrupoIcms("ICMSSN202", "CSOSN"), "101||||||||"},
      {GrupoIcms("ICMSSN500", "CSOSN"), "101||80.00|||9.60|||"},
      {GrupoIcms("ICMSSN900", "CSOSN"), "101|12.00|100.00|12.00|17.00|150.00|13.50||30.00"},
      // The fixed order decides, not the document's: ICMS10 comes before ICMS90.
      {GrupoIcms("ICMS90", "CST", "90") + GrupoIcms("ICMS10"),
       "010|12.00|100.00|12.00|17.00|150.00|13.50||30.00"},
      // A group without a code is passed over.
      {"<ICMS00><orig>0</orig><vBC>1.00</vBC></ICMS00>" + GrupoIcms("ICMS20", "CST", "20"),
       "020|12.00|100.00|12.00||||20.00|"},
      // The partition and ST-retained groups are not read; the last group is taken codeless.
      {GrupoIcms("ICMSPart") + GrupoIcms("ICMSST"), "||||||||"},
      {"<ICMSSN900><orig>0</orig><pICMS>7.00</pICMS></ICMSSN900>", "|7.00|||||||"},
      {"", "||||||||"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.icms);
    xmlbind::TXMLDocument doc;
    TextosIcms s;
    s.Reducao = "resto de outro item";
    retornaIcmsNFe(Imposto(doc, "<ICMS>" + c.icms + "</ICMS>")->ICMS(), s);
    EXPECT_EQ(Junta(s), c.esperado);
  }
}

TEST(LeitoresImpostoTest, EachCTeIcmsGroupGivesItsCstAndValues) {
  struct Caso {
    std::string icms, esperado;
  };
  const std::string todos =
      "<CST>{}</CST><pRedBC>10.00</pRedBC><vBC>500.00</vBC><pICMS>12.00</pICMS>"
      "<vICMS>60.00</vICMS><vCred>5.00</vCred>";
  auto grupo = [&todos](const std::string& g, const std::string& cst) {
    std::string corpo = todos;
    corpo.replace(corpo.find("{}"), 2, cst);
    return "<" + g + ">" + corpo + "</" + g + ">";
  };
  const Caso casos[] = {
      {grupo("ICMS00", "00"), "00|12.00|500.00|60.00|||||"},
      {grupo("ICMS20", "20"), "20|12.00|500.00|60.00|||||"},
      {grupo("ICMS45", "40"), "40|0|0|0|||||"},
      {grupo("ICMS60", "60"), "60||||||||"},
      {grupo("ICMS90", "90"), "90|12.00|500.00|60.00|10.00|500.00|5.00||"},
      {grupo("ICMS90", "90") + grupo("ICMS20", "20"), "20|12.00|500.00|60.00|||||"},
      {grupo("ICMSOutraUF", "90"), "||||||||"},
      {"<ICMSSN><CST>90</CST><indSN>1</indSN></ICMSSN>", "||||||||"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.icms);
    xmlbind::TXMLDocument doc;
    doc.LoadFromXML(
        "<cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"3.00\"><CTe><infCte>"
        "<imp><ICMS>" +
        c.icms + "</ICMS></imp></infCte></CTe></cteProc>");
    TextosIcms s;
    retornaIcmsCTe(procCTe_v200::BindCteProc200(doc)->CTe()->infCte()->imp()->ICMS(), s);
    EXPECT_EQ(Junta(s), c.esperado);
  }
}

TEST(LeitoresImpostoTest, IpiPisAndCofinsTakeTheFirstGroupWithACode) {
  enum Leitor { Ipi, Pis, Cofins };
  struct Caso {
    Leitor leitor;
    std::string grupos, esperado;
  };
  const Caso casos[] = {
      {Ipi, "<IPITrib><CST>50</CST><vBC>100.00</vBC><pIPI>10.00</pIPI><vIPI>10.00</vIPI></IPITrib>",
       "50|10.00|100.00|10.00"},
      {Ipi, "<IPINT><CST>53</CST></IPINT>", "53|||"},
      // The untaxed group is looked at first.
      {Ipi,
       "<IPITrib><CST>50</CST><pIPI>10.00</pIPI></IPITrib><IPINT><CST>53</CST></IPINT>",
       "53|||"},
      {Ipi, "<IPINT><CST></CST></IPINT><IPITrib><CST>99</CST><vIPI>1.00</vIPI></IPITrib>",
       "99|||1.00"},
      {Ipi, "", "|||"},
      {Pis, "<PISAliq><CST>01</CST><vBC>100.00</vBC><pPIS>1.65</pPIS><vPIS>1.65</vPIS></PISAliq>",
       "01|1.65|100.00|1.65"},
      {Pis, "<PISNT><CST>06</CST></PISNT>", "06|||"},
      {Pis, "<PISOutr><CST>99</CST><vBC>50.00</vBC><pPIS>0.65</pPIS><vPIS>0.33</vPIS></PISOutr>",
       "99|0.65|50.00|0.33"},
      {Pis, "<PISQtde><CST>03</CST><qBCProd>10</qBCProd><vAliqProd>0.5</vAliqProd>"
            "<vPIS>5.00</vPIS></PISQtde>",
       "03|||5.00"},
      {Pis, "<PISOutr><CST>49</CST></PISOutr><PISAliq><CST>01</CST></PISAliq>", "01|||"},
      {Cofins,
       "<COFINSAliq><CST>01</CST><vBC>100.00</vBC><pCOFINS>7.60</pCOFINS>"
       "<vCOFINS>7.60</vCOFINS></COFINSAliq>",
       "01|7.60|100.00|7.60"},
      {Cofins, "<COFINSNT><CST>07</CST></COFINSNT>", "07|||"},
      {Cofins,
       "<COFINSOutr><CST>98</CST><vBC>20.00</vBC><pCOFINS>3.00</pCOFINS>"
       "<vCOFINS>0.60</vCOFINS></COFINSOutr>",
       "98|3.00|20.00|0.60"},
      {Cofins, "<COFINSQtde><CST>03</CST><vCOFINS>2.00</vCOFINS></COFINSQtde>", "03|||2.00"},
      {Cofins, "<COFINSQtde><CST>03</CST></COFINSQtde><COFINSNT><CST>04</CST></COFINSNT>",
       "04|||"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.grupos);
    xmlbind::TXMLDocument doc;
    TextosImposto s{"x", "x", "x", "x"};
    switch (c.leitor) {
      case Ipi:
        retornaIpi(Imposto(doc, "<IPI><cEnq>999</cEnq>" + c.grupos + "</IPI>")->IPI(), s);
        break;
      case Pis:
        retornaPis(Imposto(doc, "<PIS>" + c.grupos + "</PIS>")->PIS(), s);
        break;
      case Cofins:
        retornaCofins(Imposto(doc, "<COFINS>" + c.grupos + "</COFINS>")->COFINS(), s);
        break;
    }
    EXPECT_EQ(Junta(s), c.esperado);
  }
}

TEST(ChavesDeParaTest, OneFormForEachCodeWhoeverLooksItUpOrLearnsIt) {
  struct Caso {
    TabelaDePara tabela;
    std::string codigo, chave;
  };
  const Caso casos[] = {
      {TabelaDePara::Cfop, "5102", "5102"},
      {TabelaDePara::Icms, "000", "000"},
      {TabelaDePara::Icms, "0-100", "000"},
      {TabelaDePara::Icms, "", "000"},
      {TabelaDePara::Icms, "101", "101"},
      {TabelaDePara::Ipi, "50", "050"},
      {TabelaDePara::Ipi, "5.1", "051"},
      {TabelaDePara::Ipi, "", "000"},
      {TabelaDePara::Ipi, "999", "999"},
      {TabelaDePara::PisCofins, "01", "01"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.codigo);
    EXPECT_EQ(NormalizaChaveDePara(c.tabela, c.codigo), c.chave);
  }
  // The PIS/COFINS row is kept under the COFINS situation, the PIS one only without COFINS.
  EXPECT_EQ(ChavesDeParaItem("5102", "0-100", "", "01", "02").pisCofins, "02");
  EXPECT_EQ(ChavesDeParaItem("5102", "000", "", "01", "").pisCofins, "01");

  xmlbind::TXMLDocument doc;
  Imposto(doc,
          "<ICMS><ICMS00><orig>0</orig><CST>00</CST></ICMS00></ICMS><PIS><PISAliq><CST>01</CST>"
          "</PISAliq></PIS><COFINS><COFINSNT><CST>06</CST></COFINSNT></COFINS>");
  const ChavesDePara k =
      ChavesDeParaNFe(procNFe_v400::BindNfeProc400(doc)->NFe()->infNFe()->det()->Items(0));
  EXPECT_EQ(k.cfop + "|" + k.icms + "|" + k.ipi + "|" + k.pisCofins, "5102|000|000|06");
}

TEST(ChavesDeParaTest, ADocumentNumberThatIsNoNumberStopsInPortuguese) {
  EXPECT_DOUBLE_EQ(NumeroDocumento("1000.50"), 1000.5);
  EXPECT_THROW(
      {
        try {
          NumeroDocumento("");
        } catch (const rtl::Exception& e) {
          EXPECT_EQ(e.Message(), "'' não é um valor numérico válido");
          throw;
        }
      },
      rtl::EConvertError);
  EXPECT_THROW(NumeroDocumento("12,50"), rtl::EConvertError);
}

}  // namespace
