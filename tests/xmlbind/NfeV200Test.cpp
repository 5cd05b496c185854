// Reading a layout 2.00 invoice as the first-generation import does.
#include <gtest/gtest.h>

#include <functional>

#include "tests/xmlbind/Fixtures.h"
#include "tests/xmlbind/ImportDocument.h"
#include "xmlbind/procCTe_v200.h"
#include "xmlbind/procNFe_v200.h"

namespace {

using namespace procNFe_v200;
using xmlbind::TXMLDocument;
using xmlbind_test::ElementNames;
using xmlbind_test::ErrorOf;
using xmlbind_test::Fixture;

constexpr const char* kDsig = "http://www.w3.org/2000/09/xmldsig#";

IXMLInfNFe* Inf(IXMLTNfeProc* r) {
  return r->NFe()->infNFe();
}
IXMLDet* Det(IXMLTNfeProc* r, int i) {
  return Inf(r)->det()->Items(i);
}
IXMLImposto* Tax(IXMLTNfeProc* r, int i) {
  return Det(r, i)->imposto();
}

struct PathCase {
  const char* path;
  std::function<std::string(IXMLTNfeProc*)> read;
  const char* expected;
};

const PathCase kPaths[] = {
    {"nfeProc/@versao", [](auto r) { return r->versao(); }, "2.00"},
    {"infNFe/@versao", [](auto r) { return Inf(r)->versao(); }, "2.00"},
    {"infNFe/@Id", [](auto r) { return Inf(r)->Id(); },
     "NFe35120111222333000181550010000012341000012347"},
    {"ide/mod", [](auto r) { return Inf(r)->ide()->mod(); }, "55"},
    {"ide/serie", [](auto r) { return Inf(r)->ide()->serie(); }, "1"},
    {"ide/nNF", [](auto r) { return Inf(r)->ide()->nNF(); }, "1234"},
    {"ide/indPag", [](auto r) { return Inf(r)->ide()->indPag(); }, "1"},
    {"ide/dEmi", [](auto r) { return Inf(r)->ide()->dEmi(); }, "2012-01-20"},
    {"ide/dSaiEnt", [](auto r) { return Inf(r)->ide()->dSaiEnt(); }, "2012-01-21"},
    {"ide/hSaiEnt", [](auto r) { return Inf(r)->ide()->hSaiEnt(); }, "06:30:00"},
    {"ide/NFref.Count", [](auto r) { return std::to_string(Inf(r)->ide()->NFref()->Count()); },
     "3"},
    {"ide/NFref[0]/refNFe", [](auto r) { return Inf(r)->ide()->NFref()->Items(0)->refNFe(); },
     "35111211222333000181550010000011981000011983"},
    {"ide/NFref[1]/refNF/AAMM",
     [](auto r) { return Inf(r)->ide()->NFref()->Items(1)->refNF()->AAMM(); }, "1111"},
    {"ide/NFref[2]/refECF/nCOO",
     [](auto r) { return Inf(r)->ide()->NFref()->Items(2)->refECF()->nCOO(); }, "012345"},
    {"emit/CNPJ", [](auto r) { return Inf(r)->emit()->CNPJ(); }, "11222333000181"},
    {"emit/enderEmit/fone", [](auto r) { return Inf(r)->emit()->enderEmit()->fone(); },
     "1133334444"},
    {"dest/CNPJ", [](auto r) { return Inf(r)->dest()->CNPJ(); }, "04555666000172"},
    {"dest/email", [](auto r) { return Inf(r)->dest()->email(); }, "compras@modelo.example"},
    {"dest/enderDest/CEP", [](auto r) { return Inf(r)->dest()->enderDest()->CEP(); }, "80010000"},
    {"retirada/xMun", [](auto r) { return Inf(r)->retirada()->xMun(); }, "CAMPINAS"},
    {"det.Count", [](auto r) { return std::to_string(Inf(r)->det()->Count()); }, "3"},
    {"det[1]/@nItem", [](auto r) { return Det(r, 1)->nItem(); }, "3"},
    {"det[2]/@nItem", [](auto r) { return Det(r, 2)->nItem(); }, "2"},
    {"det[0]/prod/cEAN (empty)", [](auto r) { return Det(r, 0)->prod()->cEAN(); }, ""},
    {"det[0]/prod/qCom", [](auto r) { return Det(r, 0)->prod()->qCom(); }, "1250.5000"},
    {"det[0]/prod/vUnCom", [](auto r) { return Det(r, 0)->prod()->vUnCom(); }, "18.9000000000"},
    {"det[1]/prod/CFOP", [](auto r) { return Det(r, 1)->prod()->CFOP(); }, "6403"},
    {"det[1]/infAdProd", [](auto r) { return Det(r, 1)->infAdProd(); },
     "ICMS RETIDO ANTERIORMENTE POR ST"},
    {"det[2]/prod/med.Count",
     [](auto r) { return std::to_string(Det(r, 2)->prod()->med()->Count()); }, "2"},
    {"det[2]/prod/med[1]/nLote", [](auto r) { return Det(r, 2)->prod()->med()->Items(1)->nLote(); },
     "L2011B"},
    {"det[0]/ICMS00/vICMS", [](auto r) { return Tax(r, 0)->ICMS()->ICMS00()->vICMS(); }, "2836.13"},
    {"det[0]/IPI/IPITrib/CST", [](auto r) { return Tax(r, 0)->IPI()->IPITrib()->CST(); }, "50"},
    {"det[0]/IPI/cEnq", [](auto r) { return Tax(r, 0)->IPI()->cEnq(); }, "999"},
    {"det[0]/PIS/PISAliq/vPIS", [](auto r) { return Tax(r, 0)->PIS()->PISAliq()->vPIS(); },
     "389.97"},
    {"det[1]/COFINS/COFINSNT/CST", [](auto r) { return Tax(r, 1)->COFINS()->COFINSNT()->CST(); },
     "04"},
    {"det[2]/PIS/PISOutr/vAliqProd",
     [](auto r) { return Tax(r, 2)->PIS()->PISOutr()->vAliqProd(); }, "0.1000"},
    {"det[2]/COFINS/COFINSOutr/pCOFINS",
     [](auto r) { return Tax(r, 2)->COFINS()->COFINSOutr()->pCOFINS(); }, "3.0000"},
    {"ICMSTot/vProd", [](auto r) { return Inf(r)->total()->ICMSTot()->vProd(); }, "27580.45"},
    {"ICMSTot/vNF", [](auto r) { return Inf(r)->total()->ICMSTot()->vNF(); }, "27742.85"},
    {"transp/modFrete", [](auto r) { return Inf(r)->transp()->modFrete(); }, "0"},
    {"transporta/UF", [](auto r) { return Inf(r)->transp()->transporta()->UF(); }, "PR"},
    {"veicTransp/placa", [](auto r) { return Inf(r)->transp()->veicTransp()->placa(); }, "ABC1234"},
    {"reboque.Count", [](auto r) { return std::to_string(Inf(r)->transp()->reboque()->Count()); },
     "2"},
    {"reboque[1]/UF", [](auto r) { return Inf(r)->transp()->reboque()->Items(1)->UF(); }, "SC"},
    {"vol[0]/lacres.Count",
     [](auto r) { return std::to_string(Inf(r)->transp()->vol()->Items(0)->lacres()->Count()); },
     "2"},
    {"vol[1]/lacres.Count",
     [](auto r) { return std::to_string(Inf(r)->transp()->vol()->Items(1)->lacres()->Count()); },
     "0"},
    {"vol[1]/pesoB", [](auto r) { return Inf(r)->transp()->vol()->Items(1)->pesoB(); }, "455.250"},
    {"cobr/fat/vOrig", [](auto r) { return Inf(r)->cobr()->fat()->vOrig(); }, "27742.85"},
    {"cobr/dup (first)/nDup", [](auto r) { return Inf(r)->cobr()->dup()->nDup(); }, "1234/1"},
    {"infAdic/obsCont (first)/@xCampo",
     [](auto r) { return Inf(r)->infAdic()->obsCont()->xCampo(); }, "Pedido"},
    {"infAdic/procRef[1]/nProc",
     [](auto r) { return Inf(r)->infAdic()->procRef()->Items(1)->nProc(); }, "7788"},
    {"compra/xPed", [](auto r) { return Inf(r)->compra()->xPed(); }, "778899"},
    {"protNFe/@versao", [](auto r) { return r->protNFe()->versao(); }, "2.00"},
    {"infProt/chNFe", [](auto r) { return r->protNFe()->infProt()->chNFe(); },
     "35120111222333000181550010000012341000012347"},
    {"infProt/dhRecbto", [](auto r) { return r->protNFe()->infProt()->dhRecbto(); },
     "2012-01-20T10:15:42"},
    {"infProt/cStat", [](auto r) { return r->protNFe()->infProt()->cStat(); }, "100"},
};

class NfeV200 : public ::testing::Test {
 protected:
  void SetUp() override {
    xmlbind_test::UseImportOptions(doc);
    doc.LoadFromXML(Fixture("nfe200_invoice.xml"));
    root = BindNfeProc200(doc);
  }
  TXMLDocument doc;
  IXMLTNfeProc* root = nullptr;
};

TEST_F(NfeV200, MembersReadAsWritten) {
  for (const PathCase& c : kPaths) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(c.read(root), c.expected);
  }
}

TEST_F(NfeV200, IssueAndExitDatesAreTheLayoutsOwnElements) {
  IXMLIde* ide = Inf(root)->ide();
  const std::string date = ide->dEmi();
  // The import takes the date apart at fixed places.
  EXPECT_EQ(date.substr(0, 4) + date.substr(5, 2) + date.substr(8, 2), "20120120");
  ide->Set_dEmi("2012-01-22");
  EXPECT_EQ(ide->dEmi(), "2012-01-22");
  // Nothing was added: every member found its element.
  EXPECT_EQ(ElementNames(ide).back(), "verProc");
  // The avulsa group of this layout is dated by dEmi too.
  EXPECT_EQ(Inf(root)->avulsa()->dEmi(), "");
  EXPECT_EQ(ElementNames(Inf(root)->avulsa()), std::vector<std::string>{"dEmi"});
}

// Finds the item's ICMS situation the way the import does: the first whose
// CST (CSOSN for the simplified regime) reads non-empty, in this order.
std::string IcmsSituation(IXMLICMS* icms) {
  const std::pair<const char*, std::function<std::string()>> probes[] = {
      {"ICMS00", [&] { return icms->ICMS00()->CST(); }},
      {"ICMS10", [&] { return icms->ICMS10()->CST(); }},
      {"ICMS20", [&] { return icms->ICMS20()->CST(); }},
      {"ICMS30", [&] { return icms->ICMS30()->CST(); }},
      {"ICMS40", [&] { return icms->ICMS40()->CST(); }},
      {"ICMS51", [&] { return icms->ICMS51()->CST(); }},
      {"ICMS60", [&] { return icms->ICMS60()->CST(); }},
      {"ICMS70", [&] { return icms->ICMS70()->CST(); }},
      {"ICMS90", [&] { return icms->ICMS90()->CST(); }},
      {"ICMSSN101", [&] { return icms->ICMSSN101()->CSOSN(); }},
      {"ICMSSN102", [&] { return icms->ICMSSN102()->CSOSN(); }},
      {"ICMSSN201", [&] { return icms->ICMSSN201()->CSOSN(); }},
      {"ICMSSN202", [&] { return icms->ICMSSN202()->CSOSN(); }},
      {"ICMSSN500", [&] { return icms->ICMSSN500()->CSOSN(); }},
      {"ICMSSN900", [&] { return icms->ICMSSN900()->CSOSN(); }},
  };
  for (const auto& [name, code] : probes)
    if (std::string c = code(); !c.empty()) return std::string(name) + " " + c;
  return {};
}

TEST_F(NfeV200, IcmsProbeFindsEachItemsSituation) {
  struct Case {
    int item;
    const char* found;
    std::vector<std::string> icmsAfter;  // element children of ICMS once probed
  };
  const Case cases[] = {
      {0, "ICMS00 00", {"ICMS00"}},
      {1, "ICMS60 60", {"ICMS60", "ICMS00", "ICMS10", "ICMS20", "ICMS30", "ICMS40", "ICMS51"}},
      {2,
       "ICMSSN102 102",
       {"ICMSSN102", "ICMS00", "ICMS10", "ICMS20", "ICMS30", "ICMS40", "ICMS51", "ICMS60", "ICMS70",
        "ICMS90", "ICMSSN101"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    IXMLICMS* icms = Tax(root, c.item)->ICMS();
    EXPECT_EQ(IcmsSituation(icms), c.found);
    EXPECT_EQ(ElementNames(icms), c.icmsAfter);
  }
}

TEST_F(NfeV200, IcmsSixtyAloneLeavesEmptySituationsBehindIt) {
  IXMLICMS* icms = Tax(root, 1)->ICMS();
  ASSERT_EQ(IcmsSituation(icms), "ICMS60 60");
  // Each probed situation stays as an empty element holding an empty CST.
  EXPECT_EQ(ElementNames(icms->ICMS40()), std::vector<std::string>{"CST"});
  EXPECT_EQ(icms->ICMS40()->vICMS(), "");
  EXPECT_EQ(icms->ICMS60()->orig(), "0");
  EXPECT_EQ(icms->ICMS60()->vBCSTRet(), "4210.00");
  EXPECT_EQ(icms->ICMS60()->vICMSSTRet(), "505.20");
  // The values the import joins: orig then CST.
  EXPECT_EQ(icms->ICMS60()->orig() + icms->ICMS60()->CST(), "060");
}

TEST_F(NfeV200, PersonRecipientFoundByFallingBackToCpf) {
  TXMLDocument person;
  xmlbind_test::UseImportOptions(person);
  person.LoadFromXML(xmlbind_test::Replace(
      Fixture("nfe200_invoice.xml"), "<CNPJ>04555666000172</CNPJ>", "<CPF>01234567890</CPF>"));
  struct Case {
    IXMLTNfeProc* root;
    const char* id;
  };
  for (const Case& c :
       {Case{root, "04555666000172"}, Case{BindNfeProc200(person), "01234567890"}}) {
    IXMLDest* dest = Inf(c.root)->dest();
    std::string id = dest->CNPJ();
    if (id.empty()) id = dest->CPF();
    EXPECT_EQ(id, c.id);
  }
  // The empty CNPJ read from the person's dest stays as its last child.
  EXPECT_EQ(ElementNames(Inf(BindNfeProc200(person))->dest()).back(), "CNPJ");
}

TEST_F(NfeV200, InstalmentsBeyondTheFirstOnlyAmongChildNodes) {
  IXMLCobr* cobr = Inf(root)->cobr();
  cobr->dup()->Set_vDup("13871.44");
  std::vector<std::string> read;
  for (xmlbind::IXMLNode* n = cobr->ChildNodes()->FindNode("dup"); n; n = n->NextSibling()) {
    if (n->NodeName() != "dup") continue;
    read.push_back(n->ChildNodes()->FindNode("nDup")->Text() + " " +
                   n->ChildNodes()->FindNode("vDup")->Text());
  }
  // The typed member changed the first instalment only.
  EXPECT_EQ(read, (std::vector<std::string>{"1234/1 13871.44", "1234/2 13871.42"}));
}

TEST_F(NfeV200, SignatureMatchedInTheSignatureNamespace) {
  IXMLSignatureType* sig = root->NFe()->Signature();
  EXPECT_EQ(sig->NamespaceURI(), kDsig);
  IXMLReferenceType* ref = sig->SignedInfo()->Reference();
  EXPECT_EQ(ref->URI(), "#NFe35120111222333000181550010000012341000012347");
  EXPECT_EQ(ref->DigestValue(), "bm90IGEgcmVhbCBkaWdlc3Q=");
  EXPECT_EQ(ref->Transforms()->Count(), 2);
  EXPECT_EQ(sig->SignatureValue()->Text(), "bm90IGEgcmVhbCBzaWduYXR1cmU=");
  EXPECT_EQ(sig->KeyInfo()->X509Data()->X509Certificate(), "bm90IGEgcmVhbCBjZXJ0aWZpY2F0ZQ==");
  EXPECT_EQ(ElementNames(root->NFe()), (std::vector<std::string>{"infNFe", "Signature"}));
  // The protocol carries none: reading it adds one in the signature namespace,
  // separate from the document's.
  IXMLSignatureType* protSig = root->protNFe()->Signature();
  EXPECT_NE(protSig, sig);
  EXPECT_EQ(protSig->NamespaceURI(), kDsig);
  EXPECT_EQ(protSig->SignedInfo()->Reference()->DigestValue(), "");
}

TEST_F(NfeV200, ListsGrowWhereTheFrameSays) {
  IXMLIde* ide = Inf(root)->ide();
  IXMLNFrefList* refs = ide->NFref();
  EXPECT_EQ(refs, ide->NFref());
  refs->Add()->Set_refCTe("41120322333444000190570010000007771000007775");
  ASSERT_EQ(refs->Count(), 4);
  EXPECT_EQ(refs->Items(3)->refCTe(), "41120322333444000190570010000007771000007775");
  EXPECT_EQ(ElementNames(ide).back(), "NFref");  // appended after verProc
  EXPECT_EQ(ErrorOf([&] { refs->Items(4); }), "List index out of bounds (4)");
  IXMLProcRefList* procs = Inf(root)->infAdic()->procRef();
  procs->Insert(0)->Set_nProc("1");
  ASSERT_EQ(procs->Count(), 3);
  EXPECT_EQ(procs->Items(0)->nProc(), "1");
  EXPECT_EQ(ElementNames(Inf(root)->infAdic()).front(), "procRef");
}

TEST_F(NfeV200, PickUpAndDeliveryPlacesAreSeparate) {
  EXPECT_EQ(Inf(root)->entrega()->xMun(), "");
  EXPECT_EQ(Inf(root)->retirada()->CNPJ(), "11222333000262");
  EXPECT_NE(Inf(root)->entrega(), Inf(root)->retirada());
  std::vector<std::string> names = ElementNames(Inf(root));
  EXPECT_EQ(names.back(), "entrega");  // created after everything infNFe held
  EXPECT_EQ(ElementNames(Inf(root)->entrega()), std::vector<std::string>{"xMun"});
}

TEST(NfeV200Errors, RootAndCastFailures) {
  struct Case {
    const char* what;
    std::string text;
  };
  const Case cases[] = {
      {"NFe without the envelope",
       R"(<NFe xmlns="http://www.portalfiscal.inf.br/nfe"><infNFe/></NFe>)"},
      {"nfeProc without namespace", R"(<nfeProc versao="2.00"><NFe/></nfeProc>)"},
      {"a CT-e", Fixture("cte200_normal.xml")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TXMLDocument doc;
    xmlbind_test::UseImportOptions(doc);
    doc.LoadFromXML(c.text);
    EXPECT_EQ(ErrorOf([&] { BindNfeProc200(doc); }), "Interface not supported");
  }
  // A view of another unit never answers as this unit's interface.
  TXMLDocument cte;
  cte.LoadFromXML(Fixture("cte200_normal.xml"));
  xmlbind::IXMLNode* ideOfCte = procCTe_v200::BindCteProc200(cte)->CTe()->infCte()->ide();
  EXPECT_EQ(ErrorOf([&] { AsIXMLIde(ideOfCte); }), "Interface not supported");
}

TEST(NfeV200Errors, EmptyDocumentGetsADeclaredRoot) {
  TXMLDocument doc;
  xmlbind_test::UseImportOptions(doc);
  doc.Options &= ~xmlbind::doNamespaceDecl;
  IXMLTNfeProc* root = BindNfeProc200(doc);
  EXPECT_EQ(root->NamespaceURI(), "http://www.portalfiscal.inf.br/nfe");
  EXPECT_EQ(Inf(root)->ide()->dEmi(), "");
  EXPECT_NE(doc.SaveToXML().find(R"(<nfeProc xmlns="http://www.portalfiscal.inf.br/nfe">)"),
            std::string::npos);
}

}  // namespace
