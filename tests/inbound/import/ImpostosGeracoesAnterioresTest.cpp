// The tax-group readers across the layout families: one item fragment read through each
// family's binding, so that a table row shows where the families part ways (the exempted ICMS
// of 2.00, the base reductions only the newest layout reads) and where they must not.
#include <gtest/gtest.h>

#include <string>

#include "inbound/import/MapeamentoImportacaoXml.h"
#include "xmlbind/procCTe_v104.h"
#include "xmlbind/procCTe_v200.h"
#include "xmlbind/procNFe_v200.h"
#include "xmlbind/procNFe_v310.h"
#include "xmlbind/procNFe_v400.h"

namespace {

using namespace importacaoxml;

enum class Leitor { Icms, Ipi, Pis, Cofins };

std::string Junta(const TextosIcms& s) {
  return s.Codigo + "|" + s.Aliquota + "|" + s.Base + "|" + s.Valor + "|" + s.AliquotaST + "|" +
         s.BaseST + "|" + s.ValorST + "|" + s.Reducao + "|" + s.ReducaoST;
}
std::string Junta(const TextosImposto& s) {
  return s.Codigo + "|" + s.Aliquota + "|" + s.Base + "|" + s.Valor;
}

// The reader of one tax node, starting from outputs left by another item.
template <class Imposto>
std::string LeImposto(Imposto* imposto, Leitor leitor) {
  TextosImposto t{"x", "x", "x", "x"};
  switch (leitor) {
    case Leitor::Icms: {
      TextosIcms s;
      s.Reducao = s.ReducaoST = s.Valor = "resto de outro item";
      retornaIcmsNFe(imposto->ICMS(), s);
      return Junta(s);
    }
    case Leitor::Ipi:
      retornaIpi(imposto->IPI(), t);
      break;
    case Leitor::Pis:
      retornaPis(imposto->PIS(), t);
      break;
    case Leitor::Cofins:
      retornaCofins(imposto->COFINS(), t);
      break;
  }
  return Junta(t);
}

std::string Envolve(Leitor leitor, const std::string& grupos) {
  switch (leitor) {
    case Leitor::Icms:
      return "<ICMS>" + grupos + "</ICMS>";
    case Leitor::Ipi:
      return "<IPI><cEnq>999</cEnq>" + grupos + "</IPI>";
    case Leitor::Pis:
      return "<PIS>" + grupos + "</PIS>";
    case Leitor::Cofins:
      return "<COFINS>" + grupos + "</COFINS>";
  }
  return "";
}

// The fragment as the only item of an NF-e of that layout, read by that layout's binding.
std::string LeNFe(const std::string& versao, Leitor leitor, const std::string& grupos) {
  xmlbind::TXMLDocument doc;
  doc.LoadFromXML("<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"" + versao +
                  "\"><NFe><infNFe versao=\"" + versao +
                  "\"><det nItem=\"1\"><prod><CFOP>5102</CFOP></prod><imposto>" +
                  Envolve(leitor, grupos) + "</imposto></det></infNFe></NFe></nfeProc>");
  if (versao == "4.00")
    return LeImposto(procNFe_v400::BindNfeProc400(doc)->NFe()->infNFe()->det()->Items(0)->imposto(),
                     leitor);
  if (versao == "3.10")
    return LeImposto(procNFe_v310::BindNfeProc310(doc)->NFe()->infNFe()->det()->Items(0)->imposto(),
                     leitor);
  return LeImposto(procNFe_v200::BindNfeProc200(doc)->NFe()->infNFe()->det()->Items(0)->imposto(),
                   leitor);
}

// Every element a group may have, so that each row shows which ones its group takes; vICMS and
// vICMSDeson differ so that the exempted value tells which one was read.
std::string GrupoIcms(const std::string& grupo, const std::string& codigo = "CST") {
  const std::string c = codigo == "CST" ? "40" : "102";
  return "<" + grupo + "><orig>0</orig><" + codigo + ">" + c + "</" + codigo +
         "><vBC>100.00</vBC><pICMS>12.00</pICMS><vICMS>12.00</vICMS><pRedBC>20.00</pRedBC>"
         "<pRedBCST>30.00</pRedBCST><vBCST>150.00</vBCST><pICMSST>17.00</pICMSST>"
         "<vICMSST>13.50</vICMSST><vICMSDeson>4.00</vICMSDeson><pCredSN>2.50</pCredSN>"
         "<vCredICMSSN>2.50</vCredICMSSN><vBCSTRet>80.00</vBCSTRet><vICMSSTRet>9.60</vICMSSTRet>"
         "</" +
         grupo + ">";
}

TEST(ImpostosGeracoesAnterioresTest, EachFamilysIcmsReaderTakesWhatItsLayoutCarries) {
  struct Caso {
    std::string icms, v400, v310, v200;
  };
  const std::string todos = "040|12.00|100.00|12.00|17.00|150.00|13.50||";
  const Caso casos[] = {
      {GrupoIcms("ICMS00"), "040|12.00|100.00|12.00|||||", "040|12.00|100.00|12.00|||||",
       "040|12.00|100.00|12.00|||||"},
      // The base reductions are the newest layout's only.
      {GrupoIcms("ICMS10"), todos + "30.00", todos, todos},
      {GrupoIcms("ICMS20"), "040|12.00|100.00|12.00||||20.00|", "040|12.00|100.00|12.00|||||",
       "040|12.00|100.00|12.00|||||"},
      {GrupoIcms("ICMS30"), "040||||17.00|150.00|13.50||30.00", "040||||17.00|150.00|13.50||",
       "040||||17.00|150.00|13.50||"},
      {GrupoIcms("ICMS70"), "040|12.00|100.00|12.00|17.00|150.00|13.50|20.00|30.00", todos, todos},
      {GrupoIcms("ICMS90"), todos + "30.00", todos, todos},
      // The exempted ICMS: vICMSDeson from 3.10 on, vICMS in 2.00.
      {GrupoIcms("ICMS40"), "040|||4.00|||||", "040|||4.00|||||", "040|||12.00|||||"},
      {GrupoIcms("ICMS51"), "040|12.00|100.00|12.00|||||", "040|12.00|100.00|12.00|||||",
       "040|12.00|100.00|12.00|||||"},
      {GrupoIcms("ICMS60"), "040||||||||", "040||||||||", "040||||||||"},
      {GrupoIcms("ICMSSN101", "CSOSN"), "102|2.50||2.50|||||", "102|2.50||2.50|||||",
       "102|2.50||2.50|||||"},
      // The Simples Nacional code alone.
      {GrupoIcms("ICMSSN102", "CSOSN"), "102||||||||", "102||||||||", "102||||||||"},
      {GrupoIcms("ICMSSN500", "CSOSN"), "102||80.00|||9.60|||", "102||80.00|||9.60|||",
       "102||80.00|||9.60|||"},
      {GrupoIcms("ICMSSN900", "CSOSN"), "102|12.00|100.00|12.00|17.00|150.00|13.50||30.00",
       "102|12.00|100.00|12.00|17.00|150.00|13.50||",
       "102|12.00|100.00|12.00|17.00|150.00|13.50||"},
      // The ST-retained group is never examined: the codeless last group gives empty texts.
      {GrupoIcms("ICMSST"), "||||||||", "||||||||", "||||||||"},
      {"", "||||||||", "||||||||", "||||||||"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.icms);
    EXPECT_EQ(LeNFe("4.00", Leitor::Icms, c.icms), c.v400);
    EXPECT_EQ(LeNFe("3.10", Leitor::Icms, c.icms), c.v310);
    EXPECT_EQ(LeNFe("2.00", Leitor::Icms, c.icms), c.v200);
  }
}

TEST(ImpostosGeracoesAnterioresTest, IpiPisAndCofinsReadAlikeInEveryNFeFamily) {
  struct Caso {
    Leitor leitor;
    std::string grupos, esperado;
  };
  const Caso casos[] = {
      {Leitor::Ipi,
       "<IPITrib><CST>50</CST><vBC>100.00</vBC><pIPI>10.00</pIPI><vIPI>10.00</vIPI></IPITrib>",
       "50|10.00|100.00|10.00"},
      // The untaxed group is looked at first, wherever the document puts it.
      {Leitor::Ipi,
       "<IPITrib><CST>50</CST><pIPI>10.00</pIPI></IPITrib><IPINT><CST>53</CST></IPINT>", "53|||"},
      {Leitor::Ipi, "", "|||"},
      {Leitor::Pis,
       "<PISAliq><CST>01</CST><vBC>100.00</vBC><pPIS>1.65</pPIS><vPIS>1.65</vPIS></PISAliq>",
       "01|1.65|100.00|1.65"},
      {Leitor::Pis, "<PISNT><CST>06</CST></PISNT>", "06|||"},
      {Leitor::Pis,
       "<PISOutr><CST>99</CST><vBC>50.00</vBC><pPIS>0.65</pPIS><vPIS>0.33</vPIS></PISOutr>",
       "99|0.65|50.00|0.33"},
      {Leitor::Pis, "<PISQtde><CST>03</CST><vPIS>5.00</vPIS></PISQtde>", "03|||5.00"},
      {Leitor::Cofins,
       "<COFINSAliq><CST>01</CST><vBC>100.00</vBC><pCOFINS>7.60</pCOFINS>"
       "<vCOFINS>7.60</vCOFINS></COFINSAliq>",
       "01|7.60|100.00|7.60"},
      {Leitor::Cofins, "<COFINSNT><CST>07</CST></COFINSNT>", "07|||"},
      {Leitor::Cofins, "<COFINSQtde><CST>03</CST></COFINSQtde><COFINSNT><CST>04</CST></COFINSNT>",
       "04|||"},
      {Leitor::Cofins, "", "|||"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.grupos);
    for (const char* versao : {"4.00", "3.10", "2.00"}) {
      SCOPED_TRACE(versao);
      EXPECT_EQ(LeNFe(versao, c.leitor, c.grupos), c.esperado);
    }
  }
}

TEST(ImpostosGeracoesAnterioresTest, TheCTeIcmsReaderIsOneForBothBindings) {
  struct Caso {
    std::string icms, esperado;
  };
  auto grupo = [](const std::string& g, const std::string& cst) {
    return "<" + g + "><CST>" + cst +
           "</CST><pRedBC>10.00</pRedBC><vBC>500.00</vBC><pICMS>12.00</pICMS>"
           "<vICMS>60.00</vICMS><vCred>5.00</vCred></" +
           g + ">";
  };
  const Caso casos[] = {
      {grupo("ICMS00", "00"), "00|12.00|500.00|60.00|||||"},
      {grupo("ICMS20", "20"), "20|12.00|500.00|60.00|||||"},
      {grupo("ICMS45", "40"), "40|0|0|0|||||"},
      {grupo("ICMS60", "60"), "60||||||||"},
      {grupo("ICMS90", "90"), "90|12.00|500.00|60.00|10.00|500.00|5.00||"},
      {grupo("ICMSOutraUF", "90"), "||||||||"},
      {"", "||||||||"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.icms);
    for (const char* versao : {"2.00", "1.04"}) {
      SCOPED_TRACE(versao);
      xmlbind::TXMLDocument doc;
      doc.LoadFromXML(
          std::string("<cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"") + versao +
          "\"><CTe><infCte><imp><ICMS>" + c.icms + "</ICMS></imp></infCte></CTe></cteProc>");
      TextosIcms s;
      s.Valor = "resto de outro item";
      if (std::string(versao) == "2.00")
        retornaIcmsCTe(procCTe_v200::BindCteProc200(doc)->CTe()->infCte()->imp()->ICMS(), s);
      else
        retornaIcmsCTe(procCTe_v104::BindCteProc104(doc)->CTe()->infCte()->imp()->ICMS(), s);
      EXPECT_EQ(Junta(s), c.esperado);
    }
  }
}

}  // namespace
