// Layout 3.10 through its own family, and the members only one layout has.
#include <gtest/gtest.h>

#include <functional>

#include "tests/xmlbind/Fixtures.h"
#include "xmlbind/procNFe_v310.h"
#include "xmlbind/procNFe_v400.h"

namespace {

using xmlbind::TXMLDocument;
using xmlbind_test::Fixture;
namespace v310 = procNFe_v310;
namespace v400 = procNFe_v400;

std::string LastElementName(xmlbind::IXMLNode* n) {
  xmlbind::IXMLNodeList* kids = n->ChildNodes();
  for (int i = kids->Count() - 1; i >= 0; --i)
    if (kids->Get(i)->NodeType() == xml::NodeType::Element) return kids->Get(i)->NodeName();
  return "";
}

class Nfe310 : public ::testing::Test {
 protected:
  void SetUp() override {
    doc.LoadFromXML(Fixture("nfe310_invoice.xml"));
    root = v310::BindNfeProc310(doc);
    inf = root->NFe()->infNFe();
  }
  TXMLDocument doc;
  v310::IXMLTNfeProc* root = nullptr;
  v310::IXMLInfNFe* inf = nullptr;
};

TEST_F(Nfe310, ImportMembersReadAsWritten) {
  using Inf = v310::IXMLInfNFe;
  const struct {
    const char* path;
    std::function<std::string(Inf*)> read;
    const char* expected;
  } cases[] = {
      {"infNFe/@Id", [](Inf* i) { return i->Id(); },
       "NFe41150322333444000181550020000008771102030400"},
      {"infNFe/@versao", [](Inf* i) { return i->versao(); }, "3.10"},
      {"ide/mod", [](Inf* i) { return i->ide()->mod(); }, "55"},
      {"ide/serie", [](Inf* i) { return i->ide()->serie(); }, "2"},
      {"ide/nNF", [](Inf* i) { return i->ide()->nNF(); }, "877"},
      {"ide/dhEmi", [](Inf* i) { return i->ide()->dhEmi(); }, "2015-03-02T14:05:00-03:00"},
      {"ide/indPag", [](Inf* i) { return i->ide()->indPag(); }, "1"},
      {"emit/CNPJ", [](Inf* i) { return i->emit()->CNPJ(); }, "22333444000181"},
      {"dest/CNPJ (absent)", [](Inf* i) { return i->dest()->CNPJ(); }, ""},
      {"dest/CPF", [](Inf* i) { return i->dest()->CPF(); }, "01234567890"},
      {"det[0]/@nItem", [](Inf* i) { return i->det()->Items(0)->nItem(); }, "1"},
      {"det[0]/prod/cProd", [](Inf* i) { return i->det()->Items(0)->prod()->cProd(); }, "MED-0042"},
      {"det[0]/prod/xProd", [](Inf* i) { return i->det()->Items(0)->prod()->xProd(); },
       "ANALGESICO 500MG CX 20"},
      {"det[0]/prod/CFOP", [](Inf* i) { return i->det()->Items(0)->prod()->CFOP(); }, "5102"},
      {"det[0]/prod/uCom", [](Inf* i) { return i->det()->Items(0)->prod()->uCom(); }, "CX"},
      {"det[0]/prod/qCom", [](Inf* i) { return i->det()->Items(0)->prod()->qCom(); }, "10.0000"},
      {"det[0]/prod/vUnCom", [](Inf* i) { return i->det()->Items(0)->prod()->vUnCom(); },
       "12.5000"},
      {"det[0]/prod/vProd", [](Inf* i) { return i->det()->Items(0)->prod()->vProd(); }, "125.00"},
      {"det[0]/prod/vDesc", [](Inf* i) { return i->det()->Items(0)->prod()->vDesc(); }, "5.00"},
      {"ICMSTot/vNF", [](Inf* i) { return i->total()->ICMSTot()->vNF(); }, "120.00"},
      {"ICMSTot/vProd", [](Inf* i) { return i->total()->ICMSTot()->vProd(); }, "125.00"},
      {"transp/modFrete", [](Inf* i) { return i->transp()->modFrete(); }, "9"},
      {"ICMSSN102/CSOSN",
       [](Inf* i) { return i->det()->Items(0)->imposto()->ICMS()->ICMSSN102()->CSOSN(); }, "400"},
      {"IPI/clEnq", [](Inf* i) { return i->det()->Items(0)->imposto()->IPI()->clEnq(); }, "00000"},
      {"IPI/IPITrib/CST",
       [](Inf* i) { return i->det()->Items(0)->imposto()->IPI()->IPITrib()->CST(); }, "50"},
      {"PISOutr/CST", [](Inf* i) { return i->det()->Items(0)->imposto()->PIS()->PISOutr()->CST(); },
       "99"},
      {"pag/tPag", [](Inf* i) { return i->pag()->tPag(); }, "03"},
      {"pag/vPag", [](Inf* i) { return i->pag()->vPag(); }, "120.00"},
      {"pag/card/CNPJ", [](Inf* i) { return i->pag()->card()->CNPJ(); }, "01027058000191"},
      {"pag/card/cAut", [](Inf* i) { return i->pag()->card()->cAut(); }, "AUT778812"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(c.read(inf), c.expected);
  }
  EXPECT_EQ(root->protNFe()->infProt()->nProt(), "141150000654321");
  EXPECT_EQ(root->NFe()->Signature()->SignedInfo()->Reference()->DigestValue(),
            "bm90IGEgcmVhbCBkaWdlc3QgdmFsdWU=");
}

TEST_F(Nfe310, MedicinesAreAListWithBatches) {
  v310::IXMLMedList* med = inf->det()->Items(0)->prod()->med();
  ASSERT_EQ(med->Count(), 2);
  EXPECT_EQ(med->Items(0)->nLote(), "A123");
  EXPECT_EQ(med->Items(0)->qLote(), "6.000");
  EXPECT_EQ(med->Items(1)->nLote(), "A124");
  EXPECT_EQ(med->Items(1)->dVal(), "2016-12-01");
  EXPECT_EQ(med->Items(1)->vPMC(), "15.90");
  med->Add()->Set_nLote("A125");
  EXPECT_EQ(med->Count(), 3);
}

TEST_F(Nfe310, FuelHasItsOwnMembers) {
  v310::IXMLComb* comb = inf->det()->Items(0)->prod()->comb();
  comb->Set_pMixGN("12.3456");
  EXPECT_EQ(comb->pMixGN(), "12.3456");
  EXPECT_EQ(comb->CIDE()->vCIDE(), "");
}

// A 4.00 document read as 3.10: what 3.10 lacks is unreachable, and what it
// has in another place is created where 3.10 puts it.
TEST(NfeLayouts, Layout400DocumentBoundAs310) {
  TXMLDocument doc;
  doc.LoadFromXML(Fixture("nfe400_invoice.xml"));
  v310::IXMLInfNFe* inf = v310::BindNfeProc310(doc)->NFe()->infNFe();
  EXPECT_EQ(inf->ide()->nNF(), "4521");
  EXPECT_EQ(inf->det()->Items(0)->prod()->cProd(), "000123");
  v310::IXMLPag* pag = inf->pag();
  EXPECT_EQ(pag->tPag(), "");
  EXPECT_EQ(LastElementName(pag), "tPag");
  EXPECT_EQ(pag->ChildNodes()->FindNode("detPag")->ChildNodes()->FindNode("tPag")->Text(), "15");
  // The batches of 4.00 are rastro elements, not med items.
  EXPECT_EQ(inf->det()->Items(0)->prod()->med()->Count(), 0);
  EXPECT_EQ(inf->total()->ICMSTot()->vNF(), "65935.30");
}

TEST(NfeLayouts, Layout310DocumentBoundAs400) {
  TXMLDocument doc;
  doc.LoadFromXML(Fixture("nfe310_invoice.xml"));
  v400::IXMLInfNFe* inf = v400::BindNfeProc400(doc)->NFe()->infNFe();
  EXPECT_EQ(inf->dest()->CPF(), "01234567890");
  EXPECT_EQ(inf->total()->ICMSTot()->vFCP(), "");
  EXPECT_EQ(LastElementName(inf->total()->ICMSTot()), "vFCP");
  v400::IXMLDetPag* detPag = inf->pag()->detPag();
  EXPECT_EQ(detPag->tPag(), "");
  EXPECT_EQ(LastElementName(inf->pag()), "detPag");
  // med is a single member in 4.00: the first med element, read by 4.00 names.
  EXPECT_EQ(inf->det()->Items(0)->prod()->med()->vPMC(), "15.90");
  EXPECT_EQ(inf->det()->Items(0)->prod()->rastro()->Count(), 0);
}

TEST(NfeLayouts, MembersOnlyInLayout400) {
  TXMLDocument doc;
  doc.LoadFromXML(Fixture("nfe400_invoice.xml"));
  v400::IXMLInfNFe* inf = v400::BindNfeProc400(doc)->NFe()->infNFe();
  v400::IXMLProd* prod = inf->det()->Items(0)->prod();
  EXPECT_EQ(prod->CEST(), "1701800");
  EXPECT_EQ(prod->rastro()->Items(0)->dFab(), "2024-01-10");
  EXPECT_EQ(inf->total()->ICMSTot()->vIPIDevol(), "0.00");
  EXPECT_EQ(inf->total()->ICMSTot()->vFCPSTRet(), "0.00");
  EXPECT_EQ(inf->pag()->detPag()->indPag(), "1");
  EXPECT_EQ(inf->pag()->detPag()->card()->tpIntegra(), "");
  EXPECT_EQ(inf->det()->Items(0)->imposto()->ICMSUFDest()->vICMSUFDest(), "");
  EXPECT_EQ(v400::BindNfeProc400(doc)->NFe()->infNFeSupl()->qrCode(), "");
}

}  // namespace
