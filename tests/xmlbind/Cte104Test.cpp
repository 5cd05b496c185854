// Reading a layout 1.04 CT-e as the first-generation import window does.
#include <gtest/gtest.h>

#include <functional>

#include "tests/xmlbind/Fixtures.h"
#include "tests/xmlbind/ImportDocument.h"
#include "xmlbind/procCTe_v104.h"
#include "xmlbind/procCTe_v200.h"

namespace {

using namespace procCTe_v104;
using xmlbind::TXMLDocument;
using xmlbind_test::ElementNames;
using xmlbind_test::ErrorOf;
using xmlbind_test::Fixture;

IXMLInfCte* Inf(IXMLCteProc* r) {
  return r->CTe()->infCte();
}
IXMLInfCTeNorm* Norm(IXMLCteProc* r) {
  return Inf(r)->infCTeNorm();
}
IXMLInfNF* PaperInvoice(IXMLCteProc* r, int i) {
  return Inf(r)->rem()->infNF()->Items(i);
}
std::string N(int n) {
  return std::to_string(n);
}

struct PathCase {
  const char* path;
  std::function<std::string(IXMLCteProc*)> read;
  const char* expected;
};

const PathCase kNormalPaths[] = {
    {"cteProc/@versao", [](auto r) { return r->versao(); }, "1.04"},
    {"infCte/@Id", [](auto r) { return Inf(r)->Id(); },
     "CTe43101122333444000190570010000003211000003213"},
    {"ide/nCT", [](auto r) { return Inf(r)->ide()->nCT(); }, "321"},
    {"ide/toma4/toma", [](auto r) { return Inf(r)->ide()->toma4()->toma(); }, "4"},
    {"ide/toma4/CNPJ", [](auto r) { return Inf(r)->ide()->toma4()->CNPJ(); }, "06777888000144"},
    {"ide/toma4/enderToma/CEP", [](auto r) { return Inf(r)->ide()->toma4()->enderToma()->CEP(); },
     "90240000"},
    {"compl/fluxo/pass.Count", [](auto r) { return N(Inf(r)->compl_()->fluxo()->pass()->Count()); },
     "1"},
    {"compl/ObsCont (first)/xTexto", [](auto r) { return Inf(r)->compl_()->ObsCont()->xTexto(); },
     "RS-88"},
    {"emit/CNPJ", [](auto r) { return Inf(r)->emit()->CNPJ(); }, "22333444000190"},
    {"rem/CNPJ", [](auto r) { return Inf(r)->rem()->CNPJ(); }, "06777888000144"},
    {"rem/infNF.Count", [](auto r) { return N(Inf(r)->rem()->infNF()->Count()); }, "2"},
    {"rem/infNFe.Count", [](auto r) { return N(Inf(r)->rem()->infNFe()->Count()); }, "1"},
    {"rem/infOutros.Count", [](auto r) { return N(Inf(r)->rem()->infOutros()->Count()); }, "0"},
    {"rem/infNF[0]/nDoc", [](auto r) { return PaperInvoice(r, 0)->nDoc(); }, "8801"},
    {"rem/infNF[0]/nCFOP", [](auto r) { return PaperInvoice(r, 0)->nCFOP(); }, "6101"},
    {"rem/infNF[0]/locRet/CNPJ", [](auto r) { return PaperInvoice(r, 0)->locRet()->CNPJ(); },
     "06777888000225"},
    {"rem/infNF[0]/locRet/xMun", [](auto r) { return PaperInvoice(r, 0)->locRet()->xMun(); },
     "CANOAS"},
    {"rem/infNF[1]/vNF", [](auto r) { return PaperInvoice(r, 1)->vNF(); }, "3000.00"},
    {"rem/infNFe[0]/chave", [](auto r) { return Inf(r)->rem()->infNFe()->Items(0)->chave(); },
     "43101106777888000144550010000088031000088038"},
    {"dest/CNPJ", [](auto r) { return Inf(r)->dest()->CNPJ(); }, "11222333000181"},
    {"vPrest/vTPrest", [](auto r) { return Inf(r)->vPrest()->vTPrest(); }, "2300.00"},
    {"vPrest/Comp.Count", [](auto r) { return N(Inf(r)->vPrest()->Comp()->Count()); }, "2"},
    {"vPrest/Comp[1]/xNome", [](auto r) { return Inf(r)->vPrest()->Comp()->Items(1)->xNome(); },
     "PEDAGIO"},
    {"vPrest/Comp[0]/vComp", [](auto r) { return Inf(r)->vPrest()->Comp()->Items(0)->vComp(); },
     "2100.00"},
    {"imp/ICMS/ICMS00/vICMS", [](auto r) { return Inf(r)->imp()->ICMS()->ICMS00()->vICMS(); },
     "276.00"},
    {"infCarga/proPred", [](auto r) { return Norm(r)->infCarga()->proPred(); },
     "CARNE SUINA CONGELADA"},
    {"contQt.Count", [](auto r) { return N(Norm(r)->contQt()->Count()); }, "2"},
    {"contQt[0]/nCont", [](auto r) { return Norm(r)->contQt()->Items(0)->nCont(); }, "TGHU1234567"},
    {"contQt[0]/lacContQt.Count",
     [](auto r) { return N(Norm(r)->contQt()->Items(0)->lacContQt()->Count()); }, "3"},
    {"contQt[0]/lacContQt[2]/nLacre",
     [](auto r) { return Norm(r)->contQt()->Items(0)->lacContQt()->Items(2)->nLacre(); }, "L-503"},
    {"contQt[0]/dPrev", [](auto r) { return Norm(r)->contQt()->Items(0)->dPrev(); }, "2010-11-10"},
    {"contQt[1]/dPrev", [](auto r) { return Norm(r)->contQt()->Items(1)->dPrev(); }, "2010-11-11"},
    {"contQt[1]/lacContQt.Count",
     [](auto r) { return N(Norm(r)->contQt()->Items(1)->lacContQt()->Count()); }, "0"},
    {"seg[0]/xSeg", [](auto r) { return Norm(r)->seg()->Items(0)->xSeg(); },
     "SEGURADORA EXEMPLO SA"},
    {"infModal/@versaoModal", [](auto r) { return Norm(r)->infModal()->versaoModal(); }, "1.04"},
    // The import finds fat and its vOrig among the generic child nodes of cobr.
    {"cobr fat/vOrig (generic nodes)",
     [](auto r) {
       return Norm(r)
           ->cobr()
           ->ChildNodes()
           ->FindNode("fat")
           ->ChildNodes()
           ->FindNode("vOrig")
           ->Text();
     },
     "2300.00"},
    {"cobr/dup.Count", [](auto r) { return N(Norm(r)->cobr()->dup()->Count()); }, "1"},
    {"infCteSub/chCte", [](auto r) { return Norm(r)->infCteSub()->chCte(); },
     "43101122333444000190570010000003201000003208"},
    {"tomaICMS/refNF/nro", [](auto r) { return Norm(r)->infCteSub()->tomaICMS()->refNF()->nro(); },
     "55"},
    {"tomaICMS/refNF/CNPJ",
     [](auto r) { return Norm(r)->infCteSub()->tomaICMS()->refNF()->CNPJ(); }, "07111222000133"},
    {"protCTe/infProt/chCTe", [](auto r) { return r->protCTe()->infProt()->chCTe(); },
     "43101122333444000190570010000003211000003213"},
    {"protCTe/infProt/cStat", [](auto r) { return r->protCTe()->infProt()->cStat(); }, "100"},
};

const PathCase kComplementPaths[] = {
    {"ide/toma03/toma", [](auto r) { return Inf(r)->ide()->toma03()->toma(); }, "3"},
    {"ide/tpCTe", [](auto r) { return Inf(r)->ide()->tpCTe(); }, "1"},
    {"infCteComp/chave", [](auto r) { return Inf(r)->infCteComp()->chave(); },
     "43101122333444000190570010000003211000003213"},
    {"vPresComp/vTPrest", [](auto r) { return Inf(r)->infCteComp()->vPresComp()->vTPrest(); },
     "150.00"},
    {"vPresComp/compComp.Count",
     [](auto r) { return N(Inf(r)->infCteComp()->vPresComp()->compComp()->Count()); }, "2"},
    {"vPresComp/compComp[1]/xNome",
     [](auto r) { return Inf(r)->infCteComp()->vPresComp()->compComp()->Items(1)->xNome(); },
     "DESCARGA"},
    {"vPresComp/compComp[0]/vComp",
     [](auto r) { return Inf(r)->infCteComp()->vPresComp()->compComp()->Items(0)->vComp(); },
     "120.00"},
    {"impComp/vTotTrib", [](auto r) { return Inf(r)->infCteComp()->impComp()->vTotTrib(); },
     "18.00"},
    {"impComp/infAdFisco", [](auto r) { return Inf(r)->infCteComp()->impComp()->infAdFisco(); },
     "COMPLEMENTO DO CT-E 321"},
    {"impComp/ICMSComp/ICMS00/pICMS",
     [](auto r) { return Inf(r)->infCteComp()->impComp()->ICMSComp()->ICMS00()->pICMS(); },
     "12.00"},
    {"vPrest/vTPrest (not vPresComp's)", [](auto r) { return Inf(r)->vPrest()->vTPrest(); },
     "150.00"},
    {"vPrest/Comp.Count", [](auto r) { return N(Inf(r)->vPrest()->Comp()->Count()); }, "0"},
};

IXMLCteProc* Load(TXMLDocument& doc, const std::string& text) {
  xmlbind_test::UseImportOptions(doc);
  doc.LoadFromXML(text);
  return BindCteProc104(doc);
}

TEST(Cte104, MembersReadAsWritten) {
  struct Table {
    const char* fixture;
    const PathCase* begin;
    const PathCase* end;
  };
  for (const Table& t :
       {Table{"cte104_normal.xml", std::begin(kNormalPaths), std::end(kNormalPaths)},
        Table{"cte104_complement.xml", std::begin(kComplementPaths), std::end(kComplementPaths)}}) {
    TXMLDocument doc;
    IXMLCteProc* root = Load(doc, Fixture(t.fixture));
    for (const PathCase* c = t.begin; c != t.end; ++c) {
      SCOPED_TRACE(std::string(t.fixture) + " " + c->path);
      EXPECT_EQ(c->read(root), c->expected);
    }
  }
}

// The import reads the service's ICMS from these groups, the first with a CST.
TEST(Cte104, IcmsGroupFoundByItsCst) {
  TXMLDocument doc;
  IXMLTImp* icms = Inf(Load(doc, Fixture("cte104_normal.xml")))->imp()->ICMS();
  EXPECT_EQ(icms->ICMS00()->CST(), "00");
  EXPECT_EQ(icms->ICMS20()->CST(), "");
  EXPECT_EQ(icms->ICMS45()->CST(), "");
  EXPECT_EQ(ElementNames(icms), (std::vector<std::string>{"ICMS00", "ICMS20", "ICMS45"}));
}

// Layout 1.04 gives the taker's paper document no CPF member.
TEST(Cte104, TakersDocumentWithCpfOnlyAmongChildNodes) {
  TXMLDocument doc;
  IXMLCteProc* root =
      Load(doc, xmlbind_test::Replace(Fixture("cte104_normal.xml"), "<CNPJ>07111222000133</CNPJ>",
                                      "<CPF>01234567890</CPF>"));
  IXMLRefNF* ref = Norm(root)->infCteSub()->tomaICMS()->refNF();
  EXPECT_EQ(ref->CNPJ(), "");
  EXPECT_EQ(ref->ChildNodes()->FindNode("CPF")->Text(), "01234567890");
  EXPECT_EQ(ElementNames(ref).back(), "CNPJ");
}

TEST(Cte104, ListsGrowAtTheEndOfTheirOwner) {
  TXMLDocument doc;
  IXMLCteProc* root = Load(doc, Fixture("cte104_normal.xml"));
  IXMLInfNFList* invoices = Inf(root)->rem()->infNF();
  IXMLInfNF* added = invoices->Add();
  added->Set_nDoc("8804");
  EXPECT_EQ(invoices->Count(), 3);
  EXPECT_EQ(invoices->Items(2)->nDoc(), "8804");
  EXPECT_EQ(ElementNames(Inf(root)->rem()).back(), "infNF");  // after infNFe

  IXMLContQtList* containers = Norm(root)->contQt();
  containers->Add()->Set_nCont("ABCU0000001");
  EXPECT_EQ(containers->Count(), 3);
  EXPECT_EQ(containers->Items(2)->nCont(), "ABCU0000001");
  EXPECT_EQ(ElementNames(Norm(root)).back(), "contQt");  // after infCteSub
  EXPECT_EQ(ElementNames(containers->Items(2)), std::vector<std::string>{"nCont"});
  EXPECT_EQ(ErrorOf([&] { containers->Items(3); }), "List index out of bounds (3)");
}

// A 2.00 document binds as 1.04 all the same; what 1.04 keeps elsewhere is not seen.
TEST(Cte104, LayoutTwoDocumentBoundAsOneZeroFour) {
  TXMLDocument doc;
  IXMLCteProc* root = Load(doc, Fixture("cte200_normal.xml"));
  EXPECT_EQ(root->versao(), "2.00");
  EXPECT_EQ(Inf(root)->ide()->nCT(), "777");
  EXPECT_EQ(Inf(root)->emit()->CNPJ(), "22333444000190");
  EXPECT_EQ(Inf(root)->vPrest()->Comp()->Count(), 3);
  struct Case {
    const char* list;
    std::function<int()> count;
  };
  IXMLRem* rem = Inf(root)->rem();
  const Case cases[] = {
      {"rem/infNF", [&] { return rem->infNF()->Count(); }},
      {"rem/infNFe", [&] { return rem->infNFe()->Count(); }},
      {"rem/infOutros", [&] { return rem->infOutros()->Count(); }},
      {"infCTeNorm/contQt", [&] { return Norm(root)->contQt()->Count(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list);
    EXPECT_EQ(c.count(), 0);
  }
  // The carried NF-e are still there, under infDoc, reached only as plain nodes.
  xmlbind::IXMLNode* infDoc = Norm(root)->ChildNodes()->FindNode("infDoc");
  ASSERT_NE(infDoc, nullptr);
  EXPECT_EQ(infDoc->ChildNodes()->FindNode("infNFe")->ChildNodes()->FindNode("chave")->Text(),
            "35120111222333000181550010000012341000012347");
  EXPECT_EQ(rem->ChildNodes()->FindNode("locColeta")->ChildNodes()->FindNode("xMun")->Text(),
            "CAMPINAS");
}

TEST(Cte104, LayoutTwoComplementReadsOnlyItsKey) {
  const std::string comp =
      "<infCteComp><chave>43101122333444000190570010000003211000003213</chave></infCteComp>";
  TXMLDocument doc;
  IXMLCteProc* root = Load(doc, xmlbind_test::Replace(Fixture("cte200_toma4.xml"), "<infCTeNorm>",
                                                      comp + "<infCTeNorm>"));
  IXMLInfCteComp* c = Inf(root)->infCteComp();
  EXPECT_EQ(c->chave(), "43101122333444000190570010000003211000003213");
  EXPECT_EQ(c->vPresComp()->vTPrest(), "");
  EXPECT_EQ(c->vPresComp()->compComp()->Count(), 0);
  EXPECT_EQ(c->impComp()->ICMSComp()->ICMS00()->CST(), "");
  EXPECT_EQ(ElementNames(c), (std::vector<std::string>{"chave", "vPresComp", "impComp"}));
}

TEST(Cte104, UnitsKeepTheirInterfacesApart) {
  TXMLDocument doc;
  IXMLCteProc* root = Load(doc, Fixture("cte104_normal.xml"));
  IXMLIde* ide = Inf(root)->ide();
  EXPECT_EQ(ErrorOf([&] { procCTe_v200::AsIXMLIde(ide); }), "Interface not supported");
  EXPECT_EQ(ErrorOf([&] { AsIXMLInfNF(ide); }), "Interface not supported");
  // Binding the same document as 2.00 afterwards puts the 2.00 root in force;
  // the 1.04 views taken before keep reading the same elements.
  procCTe_v200::IXMLCteProc* root200 = procCTe_v200::BindCteProc200(doc);
  EXPECT_EQ(ErrorOf([&] { AsIXMLCteProc(doc.DocumentElement()); }), "Interface not supported");
  root200->CTe()->infCte()->ide()->Set_nCT("322");
  EXPECT_EQ(ide->nCT(), "322");
  EXPECT_EQ(root200->versao(), "1.04");
}

TEST(Cte104Errors, RootFailures) {
  struct Case {
    const char* what;
    std::string text;
  };
  const Case cases[] = {
      {"bare CTe", R"(<CTe xmlns="http://www.portalfiscal.inf.br/cte"><infCte/></CTe>)"},
      {"cteProc without namespace", R"(<cteProc versao="1.04"/>)"},
      {"an NF-e", Fixture("nfe200_invoice.xml")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TXMLDocument doc;
    EXPECT_EQ(ErrorOf([&] { Load(doc, c.text); }), "Interface not supported");
  }
}

}  // namespace
