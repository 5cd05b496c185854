// Reading a layout 2.00 CT-e as the inbound import windows do.
#include <gtest/gtest.h>

#include <functional>

#include "tests/xmlbind/Fixtures.h"
#include "tests/xmlbind/ImportDocument.h"
#include "xmlbind/procCTe_v200.h"

namespace {

using namespace procCTe_v200;
using xmlbind::TXMLDocument;
using xmlbind_test::ElementNames;
using xmlbind_test::ErrorOf;
using xmlbind_test::Fixture;

constexpr const char* kDsig = "http://www.w3.org/2000/09/xmldsig#";

IXMLInfCte* Inf(IXMLCteProc* r) {
  return r->CTe()->infCte();
}
IXMLInfCTeNorm* Norm(IXMLCteProc* r) {
  return Inf(r)->infCTeNorm();
}
IXMLInfNFe* CarriedNFe(IXMLCteProc* r, int i) {
  return Norm(r)->infDoc()->infNFe()->Items(i);
}
std::string N(int n) {
  return std::to_string(n);
}

struct PathCase {
  const char* path;
  std::function<std::string(IXMLCteProc*)> read;
  const char* expected;
};

const PathCase kPaths[] = {
    {"cteProc/@versao", [](auto r) { return r->versao(); }, "2.00"},
    {"infCte/@Id", [](auto r) { return Inf(r)->Id(); },
     "CTe41120322333444000190570010000007771000007775"},
    {"ide/CFOP", [](auto r) { return Inf(r)->ide()->CFOP(); }, "6353"},
    {"ide/serie", [](auto r) { return Inf(r)->ide()->serie(); }, "1"},
    {"ide/nCT", [](auto r) { return Inf(r)->ide()->nCT(); }, "777"},
    {"ide/dhEmi", [](auto r) { return Inf(r)->ide()->dhEmi(); }, "2012-03-05T14:20:00"},
    {"ide/cMunIni", [](auto r) { return Inf(r)->ide()->cMunIni(); }, "3550308"},
    {"ide/UFIni", [](auto r) { return Inf(r)->ide()->UFIni(); }, "SP"},
    {"ide/cMunFim", [](auto r) { return Inf(r)->ide()->cMunFim(); }, "4106902"},
    {"ide/UFFim", [](auto r) { return Inf(r)->ide()->UFFim(); }, "PR"},
    {"ide/toma03/toma", [](auto r) { return Inf(r)->ide()->toma03()->toma(); }, "0"},
    {"compl/xCaracAd", [](auto r) { return Inf(r)->compl_()->xCaracAd(); }, "CARGA REFRIGERADA"},
    {"compl/fluxo/pass[1]/xPass",
     [](auto r) { return Inf(r)->compl_()->fluxo()->pass()->Items(1)->xPass(); },
     "CAMPINA GRANDE DO SUL"},
    {"compl/Entrega/comData/dProg",
     [](auto r) { return Inf(r)->compl_()->Entrega()->comData()->dProg(); }, "2012-03-07"},
    {"compl/Entrega/comHora/hProg",
     [](auto r) { return Inf(r)->compl_()->Entrega()->comHora()->hProg(); }, "08:00:00"},
    {"compl/ObsCont (first)/@xCampo", [](auto r) { return Inf(r)->compl_()->ObsCont()->xCampo(); },
     "Pedido"},
    {"compl/ObsCont (first)/xTexto", [](auto r) { return Inf(r)->compl_()->ObsCont()->xTexto(); },
     "PC-4410"},
    {"emit/CNPJ", [](auto r) { return Inf(r)->emit()->CNPJ(); }, "22333444000190"},
    {"emit/enderEmit/fone", [](auto r) { return Inf(r)->emit()->enderEmit()->fone(); },
     "4133221100"},
    {"rem/enderReme/cPais", [](auto r) { return Inf(r)->rem()->enderReme()->cPais(); }, "1058"},
    {"rem/locColeta/xMun", [](auto r) { return Inf(r)->rem()->locColeta()->xMun(); }, "CAMPINAS"},
    {"receb/enderReceb/CEP", [](auto r) { return Inf(r)->receb()->enderReceb()->CEP(); },
     "81650000"},
    {"dest/CPF", [](auto r) { return Inf(r)->dest()->CPF(); }, "01234567890"},
    {"dest/locEnt/CNPJ", [](auto r) { return Inf(r)->dest()->locEnt()->CNPJ(); }, "04555666000172"},
    {"vPrest/vTPrest", [](auto r) { return Inf(r)->vPrest()->vTPrest(); }, "1850.00"},
    {"vPrest/Comp.Count", [](auto r) { return N(Inf(r)->vPrest()->Comp()->Count()); }, "3"},
    {"vPrest/Comp[1]/xNome", [](auto r) { return Inf(r)->vPrest()->Comp()->Items(1)->xNome(); },
     "PEDAGIO"},
    {"vPrest/Comp[2]/vComp", [](auto r) { return Inf(r)->vPrest()->Comp()->Items(2)->vComp(); },
     "263.60"},
    {"imp/ICMS/ICMS20/pRedBC", [](auto r) { return Inf(r)->imp()->ICMS()->ICMS20()->pRedBC(); },
     "20.00"},
    {"imp/ICMS/ICMS20/vICMS", [](auto r) { return Inf(r)->imp()->ICMS()->ICMS20()->vICMS(); },
     "177.60"},
    {"imp/infAdFisco", [](auto r) { return Inf(r)->imp()->infAdFisco(); },
     "BASE REDUZIDA CONFORME REGULAMENTO"},
    {"infCarga/infQ[1]/qCarga",
     [](auto r) { return Norm(r)->infCarga()->infQ()->Items(1)->qCarga(); }, "165.0000"},
    {"infDoc/infNFe.Count", [](auto r) { return N(Norm(r)->infDoc()->infNFe()->Count()); }, "2"},
    {"infDoc/infNF.Count", [](auto r) { return N(Norm(r)->infDoc()->infNF()->Count()); }, "0"},
    {"infDoc/infOutros.Count", [](auto r) { return N(Norm(r)->infDoc()->infOutros()->Count()); },
     "0"},
    {"infDoc/infNFe[0]/chave", [](auto r) { return CarriedNFe(r, 0)->chave(); },
     "35120111222333000181550010000012341000012347"},
    {"infDoc/infNFe[1]/chave", [](auto r) { return CarriedNFe(r, 1)->chave(); },
     "35120111222333000181550010000012351000012352"},
    {"infNFe[0]/infUnidTransp[0]/lacUnidTransp.Count",
     [](auto r) {
       return N(CarriedNFe(r, 0)->infUnidTransp()->Items(0)->lacUnidTransp()->Count());
     },
     "3"},
    {"infNFe[0]/infUnidTransp[0]/lacUnidTransp[2]/nLacre",
     [](auto r) {
       return CarriedNFe(r, 0)->infUnidTransp()->Items(0)->lacUnidTransp()->Items(2)->nLacre();
     },
     "S-03"},
    {"infNFe[0]/infUnidTransp[0]/infUnidCarga[0]/idUnidCarga",
     [](auto r) {
       return CarriedNFe(r, 0)->infUnidTransp()->Items(0)->infUnidCarga()->Items(0)->idUnidCarga();
     },
     "CONT-0001"},
    {"infNFe[0]/infUnidCarga.Count (nested one not counted)",
     [](auto r) { return N(CarriedNFe(r, 0)->infUnidCarga()->Count()); }, "0"},
    {"infNFe[1]/infUnidTransp.Count",
     [](auto r) { return N(CarriedNFe(r, 1)->infUnidTransp()->Count()); }, "0"},
    {"infNFe[1]/infUnidCarga[0]/lacUnidCarga[0]/nLacre",
     [](auto r) {
       return CarriedNFe(r, 1)->infUnidCarga()->Items(0)->lacUnidCarga()->Items(0)->nLacre();
     },
     "C-9"},
    {"docAnt.Count", [](auto r) { return N(Norm(r)->docAnt()->Count()); }, "2"},
    {"docAnt[0]/idDocAnt.Count",
     [](auto r) { return N(Norm(r)->docAnt()->Items(0)->idDocAnt()->Count()); }, "2"},
    {"docAnt[0]/idDocAnt[1]/idDocAntEle[1]/chave",
     [](auto r) {
       return Norm(r)->docAnt()->Items(0)->idDocAnt()->Items(1)->idDocAntEle()->Items(1)->chave();
     },
     "35120309888777000166570010000001121000001127"},
    {"docAnt[0]/idDocAnt[1]/idDocAntPap.Count",
     [](auto r) {
       return N(Norm(r)->docAnt()->Items(0)->idDocAnt()->Items(1)->idDocAntPap()->Count());
     },
     "0"},
    {"docAnt[1]/CPF", [](auto r) { return Norm(r)->docAnt()->Items(1)->CPF(); }, "98765432100"},
    {"docAnt[1]/idDocAnt[0]/idDocAntPap[0]/subser",
     [](auto r) {
       return Norm(r)->docAnt()->Items(1)->idDocAnt()->Items(0)->idDocAntPap()->Items(0)->subser();
     },
     "A"},
    {"seg[0]/nApol", [](auto r) { return Norm(r)->seg()->Items(0)->nApol(); }, "AP-2012-0099"},
    {"infModal/@versaoModal", [](auto r) { return Norm(r)->infModal()->versaoModal(); }, "2.00"},
    {"infModal rodo/RNTRC (generic nodes)",
     [](auto r) {
       return Norm(r)
           ->infModal()
           ->ChildNodes()
           ->FindNode("rodo")
           ->ChildNodes()
           ->FindNode("RNTRC")
           ->Text();
     },
     "12345678"},
    {"cobr/fat/vOrig", [](auto r) { return Norm(r)->cobr()->fat()->vOrig(); }, "1850.00"},
    {"cobr/dup.Count", [](auto r) { return N(Norm(r)->cobr()->dup()->Count()); }, "4"},
    {"cobr/dup[3]/dVenc", [](auto r) { return Norm(r)->cobr()->dup()->Items(3)->dVenc(); },
     "2012-07-05"},
    {"autXML (first)/CNPJ", [](auto r) { return Inf(r)->autXML()->CNPJ(); }, "04555666000172"},
    {"protCTe/@versao", [](auto r) { return r->protCTe()->versao(); }, "2.00"},
    {"infProt/@Id", [](auto r) { return r->protCTe()->infProt()->Id(); }, "CTe141120000054321"},
    {"infProt/chCTe", [](auto r) { return r->protCTe()->infProt()->chCTe(); },
     "41120322333444000190570010000007771000007775"},
    {"infProt/nProt", [](auto r) { return r->protCTe()->infProt()->nProt(); }, "141120000054321"},
    {"infProt/digVal", [](auto r) { return r->protCTe()->infProt()->digVal(); },
     "Y3RlIGRpZ2VzdCBwbGFjZWhvbGRlcg=="},
};

class Cte200 : public ::testing::Test {
 protected:
  IXMLCteProc* Bind(const std::string& fixture) {
    xmlbind_test::UseImportOptions(doc);
    doc.LoadFromXML(Fixture(fixture));
    return BindCteProc200(doc);
  }
  TXMLDocument doc;
};

TEST_F(Cte200, MembersReadAsWritten) {
  IXMLCteProc* root = Bind("cte200_normal.xml");
  for (const PathCase& c : kPaths) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(c.read(root), c.expected);
  }
}

TEST_F(Cte200, CountingEmptyListsAddsNothing) {
  IXMLInfDoc* infDoc = Norm(Bind("cte200_normal.xml"))->infDoc();
  EXPECT_EQ(infDoc->infNF()->Count(), 0);
  EXPECT_EQ(infDoc->infOutros()->Count(), 0);
  EXPECT_EQ(ElementNames(infDoc), (std::vector<std::string>{"infNFe", "infNFe"}));
}

// The taker as the import finds it: by role in toma03, or in full in toma4,
// whose CNPJ falls back to CPF.
TEST_F(Cte200, ServiceTakerByRoleOrInFull) {
  struct Case {
    const char* fixture;
    const char* toma03;
    const char* toma4;
    const char* takerId;
    std::vector<std::string> ideTail;  // last elements of ide after the probe
  };
  const Case cases[] = {
      {"cte200_normal.xml", "0", "", "", {"toma03", "toma4"}},
      {"cte200_toma4.xml", "", "4", "00987654321", {"toma4", "toma03"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fixture);
    TXMLDocument d;
    xmlbind_test::UseImportOptions(d);
    d.LoadFromXML(Fixture(c.fixture));
    IXMLIde* ide = Inf(BindCteProc200(d))->ide();
    EXPECT_EQ(ide->toma03()->toma(), c.toma03);
    EXPECT_EQ(ide->toma4()->toma(), c.toma4);
    std::string id = ide->toma4()->CNPJ();
    if (id.empty()) id = ide->toma4()->CPF();
    EXPECT_EQ(id, c.takerId);
    std::vector<std::string> names = ElementNames(ide);
    EXPECT_EQ(std::vector<std::string>(names.end() - 2, names.end()), c.ideTail);
  }
}

TEST_F(Cte200, CompanyOrPersonOfEachParty) {
  IXMLCteProc* root = Bind("cte200_toma4.xml");
  IXMLToma4* taker = Inf(root)->ide()->toma4();
  EXPECT_EQ(taker->enderToma()->xMun(), "LONDRINA");
  EXPECT_EQ(taker->enderToma()->cPais(), "1058");
  struct Case {
    const char* party;
    std::function<std::string()> cnpj, cpf;
    const char* id;
  };
  IXMLInfCte* inf = Inf(root);
  const Case cases[] = {
      {"toma4", [&] { return taker->CNPJ(); }, [&] { return taker->CPF(); }, "00987654321"},
      {"dest", [&] { return inf->dest()->CNPJ(); }, [&] { return inf->dest()->CPF(); },
       "04555666000172"},
      {"rem (absent)", [&] { return inf->rem()->CNPJ(); }, [&] { return inf->rem()->CPF(); }, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.party);
    std::string id = c.cnpj();
    if (id.empty()) id = c.cpf();
    EXPECT_EQ(id, c.id);
  }
  // The absent CNPJ of the taker is now its last child, empty.
  EXPECT_EQ(ElementNames(taker).back(), "CNPJ");
  EXPECT_EQ(taker->CNPJ(), "");
}

TEST_F(Cte200, SubstituteAndOtherDocuments) {
  IXMLCteProc* root = Bind("cte200_toma4.xml");
  IXMLInfCteSub* sub = Norm(root)->infCteSub();
  EXPECT_EQ(sub->chCte(), "41120322333444000190570010000007771000007775");
  EXPECT_EQ(sub->tomaNaoICMS()->refCteAnu(), "41120322333444000190570010000007761000007760");
  EXPECT_EQ(sub->tomaICMS()->refCte(), "");
  EXPECT_EQ(ElementNames(sub), (std::vector<std::string>{"chCte", "tomaNaoICMS", "tomaICMS"}));
  IXMLInfOutros* other = Norm(root)->infDoc()->infOutros()->Items(0);
  EXPECT_EQ(other->descOutros(), "GTA");
  EXPECT_EQ(other->vDocFisc(), "9800.00");
  EXPECT_EQ(Inf(root)->imp()->ICMS()->ICMS60()->pICMSSTRet(), "12.00");
  EXPECT_EQ(Norm(root)->infModal()->versaoModal(), "2.00");
}

// The cargo flow as a list of passage points: Add appends after the last
// child of fluxo, Insert counts every child node (whitespace too).
TEST_F(Cte200, PassagePointsAddedAndInserted) {
  IXMLFluxo* fluxo = Inf(Bind("cte200_normal.xml"))->compl_()->fluxo();
  IXMLPassList* pass = fluxo->pass();
  EXPECT_EQ(pass, fluxo->pass());
  ASSERT_EQ(pass->Count(), 2);
  EXPECT_EQ(ErrorOf([&] { pass->Items(2); }), "List index out of bounds (2)");
  EXPECT_EQ(ErrorOf([&] { pass->Items(-1); }), "List index out of bounds (-1)");

  pass->Add()->Set_xPass("JOINVILLE");
  EXPECT_EQ(ElementNames(fluxo),
            (std::vector<std::string>{"xOrig", "pass", "pass", "xDest", "pass"}));
  pass->Insert(0)->Set_xPass("ATIBAIA");
  EXPECT_EQ(ElementNames(fluxo),
            (std::vector<std::string>{"pass", "xOrig", "pass", "pass", "xDest", "pass"}));
  ASSERT_EQ(pass->Count(), 4);
  const char* order[] = {"ATIBAIA", "REGISTRO", "CAMPINA GRANDE DO SUL", "JOINVILLE"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(pass->Items(i)->xPass(), order[i]);
  // Index 2 among the child nodes of fluxo: after the new pass and one whitespace node.
  pass->Insert(2)->Set_xPass("SAO JOSE");
  EXPECT_EQ(ElementNames(fluxo)[1], "pass");
  EXPECT_EQ(pass->Items(1)->xPass(), "SAO JOSE");
  EXPECT_EQ(fluxo->xOrig(), "SAO PAULO");
  const int nodes = fluxo->ChildNodes()->Count();
  EXPECT_EQ(ErrorOf([&] { pass->Insert(nodes + 1); }), "Argument out of range");
}

TEST_F(Cte200, SignatureMatchedInTheSignatureNamespace) {
  IXMLCteProc* root = Bind("cte200_normal.xml");
  IXMLSignatureType* sig = root->CTe()->Signature();
  EXPECT_EQ(sig->NamespaceURI(), kDsig);
  IXMLReferenceType* ref = sig->SignedInfo()->Reference();
  EXPECT_EQ(ref->URI(), "#CTe41120322333444000190570010000007771000007775");
  EXPECT_EQ(ref->DigestValue(), "Y3RlIGRpZ2VzdCBwbGFjZWhvbGRlcg==");
  EXPECT_EQ(ref->DigestMethod()->Algorithm(), "http://www.w3.org/2000/09/xmldsig#sha1");
  IXMLTransformsType* transforms = ref->Transforms();
  ASSERT_EQ(transforms->Count(), 2);
  EXPECT_EQ(transforms->Items(1)->Algorithm(), "http://www.w3.org/TR/2001/REC-xml-c14n-20010315");
  IXMLTransformType* t = transforms->Items(0);
  EXPECT_EQ(t->Count(), 0);
  t->Add("not(ancestor-or-self::ds:Signature)");
  EXPECT_EQ(t->Items(0), "not(ancestor-or-self::ds:Signature)");
  EXPECT_EQ(sig->SignatureValue()->Text(), "Y3RlIHNpZ25hdHVyZSBwbGFjZWhvbGRlcg==");
  EXPECT_EQ(sig->KeyInfo()->X509Data()->X509Certificate(), "Y3RlIGNlcnRpZmljYXRlIHBsYWNlaG9sZGVy");
  EXPECT_EQ(ElementNames(root->CTe()), (std::vector<std::string>{"infCte", "Signature"}));
  // The protocol has none: one is added in the signature namespace, apart from the CT-e's.
  IXMLSignatureType* protSig = root->protCTe()->Signature();
  EXPECT_NE(protSig, sig);
  EXPECT_EQ(protSig->NamespaceURI(), kDsig);
  EXPECT_EQ(protSig->KeyInfo()->X509Data()->X509Certificate(), "");
  EXPECT_EQ(ElementNames(root->protCTe()), (std::vector<std::string>{"infProt", "Signature"}));
}

TEST_F(Cte200, PrefixedDocumentFoundByLocalNames) {
  xmlbind_test::UseImportOptions(doc);
  doc.LoadFromXML(R"(<c:cteProc xmlns:c="http://www.portalfiscal.inf.br/CTE" versao="3.00">)"
                  R"(<c:CTe><c:infCte Id="CTe1"><c:ide><c:nCT>9</c:nCT></c:ide>)"
                  R"(<c:compl><c:fluxo><c:pass><c:xPass>A</c:xPass></c:pass></c:fluxo></c:compl>)"
                  R"(</c:infCte></c:CTe></c:cteProc>)");
  IXMLCteProc* root = BindCteProc200(doc);
  EXPECT_EQ(root->versao(), "3.00");  // the version is never tested
  EXPECT_EQ(Inf(root)->Id(), "CTe1");
  EXPECT_EQ(Inf(root)->ide()->nCT(), "9");
  IXMLPassList* pass = Inf(root)->compl_()->fluxo()->pass();
  ASSERT_EQ(pass->Count(), 1);
  pass->Add()->Set_xPass("B");
  EXPECT_EQ(pass->Count(), 2);
  // Created members take the parent's prefix.
  EXPECT_EQ(Inf(root)->ide()->toma03()->NodeName(), "c:toma03");
  EXPECT_EQ(ElementNames(Inf(root)->compl_()->fluxo()).back(), "c:pass");
}

// Members find only elements spelt exactly as their own names.
TEST_F(Cte200, NamesMatchWithTheirCase) {
  xmlbind_test::UseImportOptions(doc);
  doc.LoadFromXML(
      R"(<cteProc xmlns="http://www.portalfiscal.inf.br/cte"><CTe><infCte>)"
      R"(<ide><refCte>K1</refCte></ide><infCteAnu><chCTe>K2</chCTe></infCteAnu>)"
      R"(<infCTeNorm><infCteSub><tomaICMS><refCTE>K3</refCTE></tomaICMS></infCteSub></infCTeNorm>)"
      R"(</infCte></CTe></cteProc>)");
  IXMLInfCte* inf = Inf(BindCteProc200(doc));
  struct Case {
    const char* member;
    std::function<std::string()> read;
    xmlbind::IXMLNode* parent;
    std::vector<std::string> after;
  };
  IXMLTomaICMS* toma = inf->infCTeNorm()->infCteSub()->tomaICMS();
  const Case cases[] = {
      {"ide/refCTE", [&] { return inf->ide()->refCTE(); }, inf->ide(), {"refCte", "refCTE"}},
      {"infCteAnu/chCte",
       [&] { return inf->infCteAnu()->chCte(); },
       inf->infCteAnu(),
       {"chCTe", "chCte"}},
      {"tomaICMS/refCte", [&] { return toma->refCte(); }, toma, {"refCTE", "refCte"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.member);
    EXPECT_EQ(c.read(), "");
    EXPECT_EQ(ElementNames(c.parent), c.after);
  }
}

TEST(Cte200Errors, MessagesAsTheCallerGetsThem) {
  struct Case {
    const char* what;
    std::string text;
    std::function<void(IXMLCteProc*)> access;
    std::string message;
  };
  const std::string ns = R"( xmlns="http://www.portalfiscal.inf.br/cte")";
  const Case cases[] = {
      {"bare CTe", "<CTe" + ns + "><infCte/></CTe>", nullptr, "Interface not supported"},
      {"cteProc without namespace", R"(<cteProc versao="2.00"><CTe/></cteProc>)", nullptr,
       "Interface not supported"},
      {"an NF-e", Fixture("nfe200_invoice.xml"), nullptr, "Interface not supported"},
      {"text that does not parse", "<cteProc" + ns + "><CTe></cteProc>", nullptr,
       "marca de fechamento diferente da marca aberta\nLinha: 1\n<cteProc xmlns=\"http://www.portalfiscal."},
      {"text member holding a comment",
       "<cteProc" + ns +
           "><CTe><infCte><compl><xObs>a<!--b-->c</xObs></compl></infCte></CTe></cteProc>",
       [](IXMLCteProc* r) { Inf(r)->compl_()->xObs(); },
       "Element \"xObs\" does not contain a single text node"},
      {"text member written over a child element",
       "<cteProc" + ns + "><CTe><infCte><ide><natOp><x/></natOp></ide></infCte></CTe></cteProc>",
       [](IXMLCteProc* r) { Inf(r)->ide()->Set_natOp("FRETE"); },
       "Element \"natOp\" does not contain a single text node"},
      {"prefixed element named by its qualified name",
       R"(<c:cteProc xmlns:c="http://www.portalfiscal.inf.br/cte"><c:CTe><c:infCte><c:compl>)"
       R"(<c:xObs><![CDATA[a]]>b</c:xObs></c:compl></c:infCte></c:CTe></c:cteProc>)",
       [](IXMLCteProc* r) { Inf(r)->compl_()->xObs(); },
       "Element \"c:xObs\" does not contain a single text node"},
      {"item beyond the list", Fixture("cte200_normal.xml"),
       [](IXMLCteProc* r) { Norm(r)->cobr()->dup()->Items(4); }, "List index out of bounds (4)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TXMLDocument doc;
    xmlbind_test::UseImportOptions(doc);
    doc.SetXML(c.text);
    EXPECT_EQ(ErrorOf([&] {
                IXMLCteProc* root = BindCteProc200(doc);
                if (c.access) c.access(root);
              }),
              c.message);
  }
}

TEST(Cte200Errors, AbsentMemberWithoutAutomaticCreation) {
  TXMLDocument doc;
  doc.Options = xmlbind::doAutoPrefix | xmlbind::doNamespaceDecl;
  doc.LoadFromXML(Fixture("cte200_normal.xml"));
  IXMLEmit* emit = Inf(BindCteProc200(doc))->emit();
  EXPECT_EQ(emit->CNPJ(), "22333444000190");
  EXPECT_EQ(ErrorOf([&] { emit->xFant(); }), "Node \"xFant\" not found");
  EXPECT_EQ(ErrorOf([&] { Inf(BindCteProc200(doc))->exped(); }), "Node \"exped\" not found");
}

TEST(Cte200Errors, EmptyDocumentGetsADeclaredRoot) {
  TXMLDocument doc;
  xmlbind_test::UseImportOptions(doc);
  doc.Options &= ~xmlbind::doNamespaceDecl;
  IXMLCteProc* root = BindCteProc200(doc);
  EXPECT_EQ(root->NamespaceURI(), "http://www.portalfiscal.inf.br/cte");
  EXPECT_EQ(Inf(root)->ide()->nCT(), "");
  EXPECT_EQ(Inf(root)->infCTeNorm()->infDoc()->infNFe()->Count(), 0);
  EXPECT_NE(doc.SaveToXML().find(R"(<cteProc xmlns="http://www.portalfiscal.inf.br/cte">)"),
            std::string::npos);
}

}  // namespace
