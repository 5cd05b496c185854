// The binding frame's rules, shown on layout 4.00 types and on a small test family.
#include <gtest/gtest.h>

#include "tests/xmlbind/Fixtures.h"
#include "xmlbind/procNFe_v310.h"
#include "xmlbind/procNFe_v400.h"

namespace {

using namespace procNFe_v400;
using xmlbind::TXMLDocument;

const std::string kNs = "http://www.portalfiscal.inf.br/nfe";

// An nfeProc whose infNFe holds `inf`.
std::string Doc400(const std::string& inf, const std::string& rootAttrs = "xmlns=\"" + kNs + "\"") {
  return "<nfeProc " + rootAttrs + " versao=\"4.00\"><NFe><infNFe versao=\"4.00\" Id=\"NFe1\">" +
         inf + "</infNFe></NFe></nfeProc>";
}

template <class Fn>
std::string ErrorOf(Fn fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "(no error)";
}

// Element names of a node's element children, in order.
std::string ElementNames(xmlbind::IXMLNode* n) {
  std::string out;
  xmlbind::IXMLNodeList* kids = n->ChildNodes();
  for (int i = 0; i < kids->Count(); ++i)
    if (kids->Get(i)->NodeType() == xml::NodeType::Element)
      out += (out.empty() ? "" : " ") + kids->Get(i)->NodeName();
  return out;
}

class Frame : public ::testing::Test {
 protected:
  IXMLInfNFe* Load(const std::string& inf) {
    doc.LoadFromXML(Doc400(inf));
    return BindNfeProc400(doc)->NFe()->infNFe();
  }
  TXMLDocument doc;
};

// --- Roots ---

TEST(FrameRoot, WrongRootsAreRefused) {
  const std::string refused[] = {
      "<NFe xmlns=\"" + kNs + "\"><infNFe/></NFe>",               // invoice without envelope
      "<nfeProc versao=\"4.00\"><NFe/></nfeProc>",                // no namespace
      "<nfeProc xmlns=\"http://www.portalfiscal.inf.br/cte\"/>",  // another namespace
      "<cteProc xmlns=\"" + kNs + "\"/>",
  };
  for (const std::string& text : refused) {
    SCOPED_TRACE(text);
    TXMLDocument doc;
    doc.LoadFromXML(text);
    EXPECT_EQ(ErrorOf([&] { BindNfeProc400(doc); }), "Interface not supported");
    EXPECT_EQ(ErrorOf([&] { procNFe_v310::BindNfeProc310(doc); }), "Interface not supported");
  }
}

TEST(FrameRoot, NamespaceComparedWithoutLetterCase) {
  TXMLDocument doc;
  doc.LoadFromXML("<nfeProc xmlns=\"HTTP://www.PortalFiscal.inf.br/NFE\" versao=\"4.00\"/>");
  EXPECT_EQ(BindNfeProc400(doc)->versao(), "4.00");
}

TEST(FrameRoot, EmptyDocumentGetsItsRoot) {
  TXMLDocument doc;
  IXMLTNfeProc* root = BindNfeProc400(doc);
  EXPECT_EQ(root->NodeName(), "nfeProc");
  EXPECT_EQ(root->NamespaceURI(), kNs);
  EXPECT_EQ(root->versao(), "");
  EXPECT_EQ(root->NFe()->infNFe()->ide()->nNF(), "");
  EXPECT_EQ(root->XML(), "<nfeProc xmlns=\"" + kNs +
                             "\" versao=\"\"><NFe><infNFe><ide><nNF></nNF></ide></infNFe></NFe>"
                             "</nfeProc>");
}

TEST(FrameRoot, RootDeclarationFollowsTheFamilyRule) {
  for (auto rule :
       {xmlbind::RootDeclaration::WhenNamespaceDeclOption, xmlbind::RootDeclaration::Always}) {
    TXMLDocument doc;
    doc.Options &= ~xmlbind::doNamespaceDecl;
    xmlbind::IXMLNode* root = doc.GetDocBinding("nfeProc", &IXMLTNfeProc::kClass, kNs, rule);
    EXPECT_EQ(root->Class(), &IXMLTNfeProc::kClass);
    EXPECT_EQ(root->NamespaceURI(), kNs);
    EXPECT_EQ(root->XML().find("xmlns=") != std::string::npos,
              rule == xmlbind::RootDeclaration::Always);
  }
}

TEST(FrameRoot, ParseErrorsAndDtdsSurfaceThroughTheGetter) {
  TXMLDocument doc;
  doc.SetXML("<nfeProc xmlns=\"" + kNs + "\">\n<NFe>\n</nfeProc>");
  std::string err = ErrorOf([&] { BindNfeProc400(doc); });
  EXPECT_NE(err.find("\nLinha: 3\n</nfeProc>"), std::string::npos) << err;
  EXPECT_FALSE(doc.Active());

  doc.SetXML("<!DOCTYPE nfeProc [<!ENTITY x SYSTEM \"file:///etc/hostname\">]><nfeProc xmlns=\"" +
             kNs + "\">&x;</nfeProc>");
  EXPECT_NE(ErrorOf([&] { BindNfeProc400(doc); }).find("DOCTYPE não permitida"), std::string::npos);
}

TEST(FrameRoot, LaterBindingReplacesTheRootTypeOfTheSameTagAndNamespace) {
  TXMLDocument doc;
  doc.LoadFromXML(xmlbind_test::Fixture("nfe310_invoice.xml"));
  IXMLTNfeProc* as400 = BindNfeProc400(doc);
  procNFe_v310::IXMLTNfeProc* as310 = procNFe_v310::BindNfeProc310(doc);
  EXPECT_NE(static_cast<xmlbind::IXMLNode*>(as400), static_cast<xmlbind::IXMLNode*>(as310));
  EXPECT_EQ(as310->NFe()->infNFe()->ide()->indPag(), "1");
  EXPECT_EQ(doc.DocumentElement()->Class(), &procNFe_v310::IXMLTNfeProc::kClass);
  // A 4.00 view is no 3.10 view, whatever the names.
  EXPECT_EQ(ErrorOf([&] { procNFe_v310::AsIXMLIde(as400->NFe()->infNFe()->ide()); }),
            "Interface not supported");
}

// --- Namespaces ---

TEST_F(Frame, PrefixedDocumentIsReadByLocalNames) {
  doc.LoadFromXML(
      "<nfe:nfeProc xmlns:nfe=\"" + kNs +
      "\" versao=\"4.00\"><nfe:NFe><nfe:infNFe Id=\"NFe9\"><nfe:ide><nfe:nNF>12</nfe:nNF>"
      "</nfe:ide><nfe:det nItem=\"1\"/><nfe:total/></nfe:infNFe></nfe:NFe></nfe:nfeProc>");
  IXMLInfNFe* inf = BindNfeProc400(doc)->NFe()->infNFe();
  EXPECT_EQ(inf->Id(), "NFe9");
  EXPECT_EQ(inf->ide()->nNF(), "12");
  EXPECT_EQ(inf->det()->Count(), 1);
  EXPECT_EQ(inf->det()->Items(0)->nItem(), "1");
  // Created children and items carry the parent's prefix.
  EXPECT_EQ(inf->ide()->serie(), "");
  inf->det()->Add()->Set_nItem("2");
  EXPECT_EQ(ElementNames(inf->ide()), "nfe:nNF nfe:serie");
  EXPECT_EQ(ElementNames(inf), "nfe:ide nfe:det nfe:total nfe:det");
  EXPECT_EQ(inf->det()->Count(), 2);
  EXPECT_EQ(inf->det()->Items(1)->NamespaceURI(), kNs);
}

TEST_F(Frame, ChildInAnotherNamespaceIsNotAMember) {
  IXMLInfNFe* inf = Load("<dest><CNPJ xmlns=\"urn:other\">111</CNPJ><xNome>X</xNome></dest>");
  EXPECT_EQ(inf->dest()->CNPJ(), "");
  EXPECT_EQ(inf->dest()->XML(),
            "<dest><CNPJ xmlns=\"urn:other\">111</CNPJ><xNome>X</xNome><CNPJ></CNPJ></dest>");
}

TEST(FrameNamespaces, ParentWithoutNamespaceMatchesAnyNamespace) {
  TXMLDocument doc;
  doc.LoadFromXML("<a><b xmlns=\"urn:x\">1</b><p:c xmlns:p=\"urn:y\">2</p:c></a>");
  xmlbind::IXMLNode* a = doc.DocumentElement();
  ASSERT_NE(a->ChildNodes()->FindNode("b"), nullptr);
  EXPECT_EQ(a->ChildNodes()->FindNode("b")->Text(), "1");
  EXPECT_EQ(a->ChildNodes()->FindNode("c")->Text(), "2");
  EXPECT_EQ(a->ChildNodes()->FindNode("p:c")->NamespaceURI(), "urn:y");
}

TEST_F(Frame, SignatureInTheInvoiceNamespaceIsAlsoMatched) {
  doc.LoadFromXML("<nfeProc xmlns=\"" + kNs +
                  "\"><NFe><infNFe/><Signature><SignedInfo><Reference URI=\"#NFe1\">"
                  "<DigestValue>abc=</DigestValue></Reference></SignedInfo></Signature></NFe>"
                  "</nfeProc>");
  IXMLTNFe* nfe = BindNfeProc400(doc)->NFe();
  EXPECT_EQ(nfe->Signature()->SignedInfo()->Reference()->URI(), "#NFe1");
  EXPECT_EQ(nfe->Signature()->SignedInfo()->Reference()->DigestValue(), "abc=");
  EXPECT_EQ(ElementNames(nfe), "infNFe Signature");
}

TEST_F(Frame, AbsentSignatureIsCreatedInTheSignatureNamespace) {
  IXMLTNFe* nfe = BindNfeProc400((doc.LoadFromXML(Doc400("")), doc))->NFe();
  IXMLSignatureType* sig = nfe->Signature();
  EXPECT_EQ(sig->Id(), "");
  EXPECT_EQ(sig->NamespaceURI(), "http://www.w3.org/2000/09/xmldsig#");
  EXPECT_EQ(sig->XML(), "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\" Id=\"\"/>");
  EXPECT_EQ(nfe->Signature(), sig);
}

// --- Absent members ---

TEST_F(Frame, ReadingAnAbsentMemberAppendsItAtTheEnd) {
  IXMLInfNFe* inf = Load(
      "<dest><CPF>01234567890</CPF><xNome>ANA</xNome><enderDest><UF>PR</UF></enderDest>"
      "<indIEDest>9</indIEDest></dest>");
  IXMLDest* dest = inf->dest();
  EXPECT_EQ(dest->CNPJ(), "");
  EXPECT_EQ(ElementNames(dest), "CPF xNome enderDest indIEDest CNPJ");
  EXPECT_EQ(dest->CPF(), "01234567890");
  // A child member is created as its own type, empty.
  EXPECT_EQ(inf->retirada()->xMun(), "");
  EXPECT_EQ(ElementNames(inf), "dest retirada");
  EXPECT_EQ(inf->retirada()->Class(), &IXMLTLocal::kClass);
  // An absent attribute is added empty.
  EXPECT_EQ(inf->det()->Add()->nItem(), "");
  EXPECT_TRUE(inf->det()->Items(0)->HasAttribute("nItem"));
}

TEST_F(Frame, WithoutAutoCreateAbsentMembersFail) {
  IXMLInfNFe* inf = Load("<dest><CPF>01234567890</CPF></dest>");
  doc.Options &= ~xmlbind::doNodeAutoCreate;
  EXPECT_EQ(ErrorOf([&] { inf->dest()->CNPJ(); }), "Node \"CNPJ\" not found");
  EXPECT_EQ(ErrorOf([&] { inf->emit(); }), "Node \"emit\" not found");
  EXPECT_EQ(ErrorOf([&] { inf->dest()->Set_CNPJ("1"); }), "Node \"CNPJ\" not found");
  EXPECT_EQ(ErrorOf([&] { BindNfeProc400(doc)->protNFe(); }), "Node \"protNFe\" not found");
  EXPECT_EQ(ErrorOf([&] { inf->det()->Add()->nItem(); }), "Node \"nItem\" not found");
  EXPECT_EQ(inf->dest()->CPF(), "01234567890");
}

TEST_F(Frame, AutoIndentPutsLineBreaksBeforeCreatedElements) {
  doc.Options |= xmlbind::doNodeAutoIndent;
  doc.NodeIndentStr = "\t";
  IXMLInfNFe* inf = Load("<ide><nNF>1</nNF></ide>");
  inf->ide()->Set_serie("3");
  EXPECT_EQ(inf->ide()->XML(), "<ide><nNF>1</nNF>\n\t\t\t\t<serie>3</serie></ide>");
  xmlbind::IXMLNodeList* kids = inf->ide()->ChildNodes();
  EXPECT_EQ(kids->Last()->NodeName(), "serie");
}

// --- Text rules ---

TEST_F(Frame, InstructionsAndCommentsNamedLikeAMemberAreNotIt) {
  IXMLInfNFe* inf = Load("<ide><!--nNF--><?nNF 9?><cUF>35</cUF><?serie 2?><nNF>5</nNF></ide>");
  IXMLIde* ide = inf->ide();
  EXPECT_EQ(ide->nNF(), "5");
  EXPECT_EQ(ide->cUF(), "35");  // before the last match
  EXPECT_EQ(ide->serie(), "");  // absent, appended at the end
  EXPECT_EQ(ElementNames(ide), "cUF nNF serie");
}

TEST_F(Frame, TextOfAnElement) {
  IXMLInfNFe* inf = Load(
      "<det nItem=\"1\"><prod><cEAN/><xProd> COXAO MOLE </xProd><cProd><![CDATA[A&B<1>]]></cProd>"
      "<NCM>02013000</NCM><qCom>1.5000</qCom><CFOP><x/></CFOP><uCom>KG<!-- c --></uCom>"
      "<cEANTrib>   </cEANTrib><xPed>A &amp; B&#x20;&lt;1&gt;</xPed>"
      "</prod></det>");
  IXMLProd* prod = inf->det()->Items(0)->prod();
  EXPECT_EQ(prod->cEAN(), "");
  EXPECT_EQ(prod->xProd(), " COXAO MOLE ");
  EXPECT_EQ(prod->cProd(), "A&B<1>");
  EXPECT_EQ(prod->NCM(), "02013000");
  EXPECT_EQ(prod->qCom(), "1.5000");
  EXPECT_EQ(prod->cEANTrib(), "   ");
  EXPECT_EQ(prod->xPed(), "A & B <1>");
  EXPECT_EQ(ErrorOf([&] { prod->CFOP(); }), "Element \"CFOP\" does not contain a single text node");
  EXPECT_EQ(ErrorOf([&] { prod->uCom(); }), "Element \"uCom\" does not contain a single text node");
  EXPECT_EQ(ErrorOf([&] { prod->Set_CFOP("5101"); }),
            "Element \"CFOP\" does not contain a single text node");
  prod->Set_cProd("X1");
  EXPECT_EQ(prod->cProd(), "X1");
}

TEST_F(Frame, SettersWriteInPlaceOrAppend) {
  IXMLInfNFe* inf = Load("<ide><cUF>35</cUF><nNF>1</nNF></ide><det nItem=\"3\"/>");
  IXMLIde* ide = inf->ide();
  ide->Set_xJust("MOTIVO");
  ide->Set_nNF("2");
  ide->Set_xJust("OUTRO");
  EXPECT_EQ(ide->XML(), "<ide><cUF>35</cUF><nNF>2</nNF><xJust>OUTRO</xJust></ide>");
  IXMLDet* det = inf->det()->Items(0);
  det->Set_nItem("4");
  EXPECT_EQ(det->XML(), "<det nItem=\"4\"/>");
  inf->Set_versao("");
  EXPECT_TRUE(inf->HasAttribute("versao"));
  EXPECT_EQ(inf->versao(), "");
  EXPECT_EQ(inf->Id(), "NFe1");
}

// --- Lists ---

TEST_F(Frame, ItemListCountItemsAndBounds) {
  IXMLInfNFe* inf =
      Load("\n<ide/>\n<det nItem=\"1\"/>\n<det nItem=\"2\"/>\n<det nItem=\"3\"/>\n<total/>\n");
  IXMLDetList* det = inf->det();
  ASSERT_EQ(det->Count(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(det->Items(i)->nItem(), std::to_string(i + 1));
  EXPECT_EQ(ErrorOf([&] { det->Items(3); }), "List index out of bounds (3)");
  EXPECT_EQ(ErrorOf([&] { det->Items(-1); }), "List index out of bounds (-1)");
  EXPECT_EQ(det, inf->det());
}

TEST_F(Frame, AddAndInsertPositions) {
  // Child nodes of infNFe: 0 "\n", 1 ide, 2 "\n", 3 det, 4 "\n", 5 total, 6 "\n"
  IXMLInfNFe* inf = Load("\n<ide/>\n<det nItem=\"1\"/>\n<total/>\n");
  IXMLDetList* det = inf->det();
  det->Add()->Set_nItem("last");
  EXPECT_EQ(ElementNames(inf), "ide det total det");
  EXPECT_EQ(inf->ChildNodes()->Last()->NodeName(), "det");
  det->Insert(0)->Set_nItem("first");
  EXPECT_EQ(inf->ChildNodes()->First()->NodeName(), "det");
  EXPECT_EQ(det->Items(0)->nItem(), "first");
  // Index 3 counts the text nodes: it is the node before "\n" ahead of the first det.
  det->Insert(3)->Set_nItem("third-node");
  EXPECT_EQ(inf->ChildNodes()->Get(3)->GetAttribute("nItem"), "third-node");
  int nodes = inf->ChildNodes()->Count();
  det->Insert(nodes)->Set_nItem("at-end");
  det->Insert(-1)->Set_nItem("appended");
  std::vector<std::string> order;
  for (int i = 0; i < det->Count(); ++i) order.push_back(det->Items(i)->nItem());
  EXPECT_EQ(order,
            (std::vector<std::string>{"first", "third-node", "1", "last", "at-end", "appended"}));
  std::string before = doc.SaveToXML();
  EXPECT_EQ(ErrorOf([&] { det->Insert(-2); }), "Argument out of range");
  EXPECT_EQ(ErrorOf([&] { det->Insert(inf->ChildNodes()->Count() + 1); }), "Argument out of range");
  EXPECT_EQ(doc.SaveToXML(), before);
}

TEST_F(Frame, ListsOfTheSameTypeUnderDifferentMembers) {
  IXMLInfNFe* inf = Load(
      "<transp><veicTransp><placa>AAA1111</placa></veicTransp><reboque><placa>BBB2222</placa>"
      "</reboque><reboque><placa>CCC3333</placa></reboque><vol><qVol>1</qVol></vol></transp>");
  IXMLTransp* t = inf->transp();
  EXPECT_EQ(t->reboque()->Count(), 2);
  EXPECT_EQ(t->reboque()->Items(0)->placa(), "BBB2222");
  EXPECT_EQ(t->veicTransp()->placa(), "AAA1111");
  t->reboque()->Add()->Set_placa("DDD4444");
  EXPECT_EQ(ElementNames(t), "veicTransp reboque reboque vol reboque");
  EXPECT_EQ(t->reboque()->Count(), 3);
  EXPECT_EQ(t->vol()->Count(), 1);
  EXPECT_EQ(t->vol()->Items(0)->lacres()->Count(), 0);
}

TEST_F(Frame, DeleteRemoveAndClearTakeItemsOutOfTheDocument) {
  IXMLInfNFe* inf = Load("<det nItem=\"1\"/><det nItem=\"2\"/><det nItem=\"3\"/><total/>");
  IXMLDetList* det = inf->det();
  det->Delete(1);
  EXPECT_EQ(det->Count(), 2);
  EXPECT_EQ(det->Items(1)->nItem(), "3");
  IXMLDet* first = det->Items(0);
  EXPECT_EQ(det->Remove(first), 0);
  EXPECT_EQ(det->Remove(first), -1);
  det->Clear();
  EXPECT_EQ(det->Count(), 0);
  EXPECT_EQ(ElementNames(inf), "total");
}

TEST_F(Frame, ViewsOfRemovedOrReloadedElementsReadEmpty) {
  IXMLInfNFe* inf = Load("<det nItem=\"1\"><prod><cProd>7</cProd></prod></det><total/>");
  IXMLProd* prod = inf->det()->Items(0)->prod();
  IXMLTNfeProc* again = BindNfeProc400(doc);  // a second view of every element
  IXMLProd* twin = again->NFe()->infNFe()->det()->Items(0)->prod();
  EXPECT_EQ(twin->cProd(), "7");
  inf->det()->Delete(0);
  EXPECT_EQ(prod->cProd(), "");
  EXPECT_EQ(twin->cProd(), "");
  EXPECT_EQ(again->NFe()->infNFe()->det()->Count(), 0);
  IXMLIde* ide = again->NFe()->infNFe()->ide();
  doc.LoadFromXML(Doc400("<ide><nNF>5</nNF></ide>"));
  EXPECT_EQ(ide->nNF(), "");
  EXPECT_EQ(BindNfeProc400(doc)->NFe()->infNFe()->ide()->nNF(), "5");
}

TEST_F(Frame, NveIsATextListReadAsAVariant) {
  IXMLInfNFe* inf = Load(
      "<det nItem=\"1\"><prod><cProd>1</cProd><NVE>AA0001</NVE><NVE>AB0002</NVE><NVE/>"
      "<CFOP>5101</CFOP></prod></det>");
  IXMLNVEList* nve = inf->det()->Items(0)->prod()->NVE();
  ASSERT_EQ(nve->Count(), 3);
  EXPECT_EQ(nve->Items(0), "AA0001");
  EXPECT_EQ(nve->Items(1), "AB0002");
  EXPECT_EQ(ErrorOf([&] { nve->Items(2); }),
            "Could not convert variant of type (Null) into type (OleStr)");
  xmlbind::IXMLNode* added = nve->Add("AC0003");
  EXPECT_EQ(added->Text(), "AC0003");
  EXPECT_EQ(nve->Items(3), "AC0003");
  nve->Insert(0, "ZZ0000");
  EXPECT_EQ(nve->Items(0), "ZZ0000");
  EXPECT_EQ(ErrorOf([&] { nve->Items(5); }), "List index out of bounds (5)");
}

TEST_F(Frame, RepeatedElementsBoundAsSingleMembersGiveTheFirst) {
  IXMLInfNFe* inf = Load(
      "<autXML><CNPJ>1</CNPJ></autXML><autXML><CPF>2</CPF></autXML>"
      "<cobr><dup><nDup>001</nDup></dup><dup><nDup>002</nDup></dup></cobr>"
      "<pag><detPag><tPag>01</tPag><card><cAut>A</cAut></card></detPag>"
      "<detPag><tPag>03</tPag><card><cAut>B</cAut></card></detPag></pag>");
  EXPECT_EQ(inf->autXML()->CNPJ(), "1");
  EXPECT_EQ(inf->cobr()->dup()->nDup(), "001");
  EXPECT_EQ(inf->pag()->detPag()->card()->cAut(), "A");
}

TEST_F(Frame, ReadsOutOfDocumentOrderStillGiveTheFirstOfRepeatedElements) {
  IXMLDest* dest =
      Load("<dest><CNPJ>1</CNPJ><xNome>A</xNome><CNPJ>2</CNPJ><xNome>B</xNome></dest>")->dest();
  EXPECT_EQ(dest->xNome(), "A");
  EXPECT_EQ(dest->CNPJ(), "1");  // before the last match
  EXPECT_EQ(dest->CPF(), "");    // absent, appended at the end
  EXPECT_EQ(dest->xNome(), "A");
  EXPECT_EQ(dest->ChildNodes()->FindNode("CNPJ")->Text(), "1");
  EXPECT_EQ(ElementNames(dest), "CNPJ xNome CNPJ xNome CPF");
}

// One element, one view: a child read as a member is the view its parent's child list holds,
// whether the list was built before or after the read.
TEST_F(Frame, AChildKeepsOneViewAcrossMemberReadsAndTheChildList) {
  using xmlbind::IXMLNode;
  IXMLInfNFe* inf = Load("<ide><nNF>1</nNF></ide>\n<emit><CNPJ>2</CNPJ></emit><total/>");
  IXMLNode* emit = inf->emit();
  IXMLNode* ide = inf->ide();  // before the last match
  EXPECT_EQ(inf->emit(), emit);
  xmlbind::IXMLNodeList* kids = inf->ChildNodes();
  EXPECT_EQ(kids->FindNode("ide"), ide);
  EXPECT_EQ(kids->FindNode("emit"), emit);
  EXPECT_EQ(ide->NextSibling()->NextSibling(), emit);
  EXPECT_EQ(inf->ide(), ide);
  EXPECT_EQ(inf->total(), kids->FindNode("total"));

  IXMLDet* det = Load("<det nItem=\"1\"><prod><cProd>7</cProd></prod></det>")->det()->Items(0);
  IXMLNode* prod = det->prod();
  EXPECT_EQ(det->prod(), prod);
  EXPECT_EQ(det->ChildNodes()->First(), prod);
  EXPECT_EQ(det->prod()->cProd(), "7");
}

// An item added under a list element without a prefix takes a prefix the document declares for
// the item's namespace on any ancestor, and none when no prefix is bound to it.
TEST(FrameNamespaces, ItemsAddedUnderAnElementWithoutPrefixTakeAPrefixBoundToTheirNamespace) {
  struct Case {
    std::string rootDecls;
    std::string names;
  } cases[] = {
      {"xmlns=\"" + kNs + "\"", "det det"},
      {"xmlns:n=\"" + kNs + "\" xmlns=\"" + kNs + "\"", "det n:det"},
      {"xmlns:n=\"urn:other\" xmlns=\"" + kNs + "\"", "det det"},
  };
  for (const Case& c : cases) {
    TXMLDocument doc;
    doc.LoadFromXML("<nfeProc " + c.rootDecls +
                    "><NFe><infNFe Id=\"NFe1\"><det nItem=\"1\"/></infNFe></NFe></nfeProc>");
    IXMLInfNFe* inf = BindNfeProc400(doc)->NFe()->infNFe();
    inf->det()->Add();
    EXPECT_EQ(inf->det()->Count(), 2) << c.rootDecls;
    EXPECT_EQ(ElementNames(inf), c.names) << c.rootDecls;
  }
}

// --- A family of the test's own, described as data ---

}  // namespace

namespace testfamily {
#define XMLBIND_TYPES XB_NODE(Thing, XB_T(name)) XB_COLL(Bag, , Thing, XB_A(label))
#include "xmlbind/DeclareFamily.inc"
const xmlbind::FamilyInfo kFamily = {"testfamily", "Bag", "urn:test",
                                     xmlbind::RootDeclaration::Always};
#include "xmlbind/DefineFamily.inc"
#undef XMLBIND_TYPES
}  // namespace testfamily

namespace {

TEST(FrameFamily, CollectionWithoutItemTagCannotAdd) {
  TXMLDocument doc;
  doc.LoadFromXML("<Bag xmlns=\"urn:test\" label=\"x\"><Thing/></Bag>");
  auto* bag = xmlbind::BindRoot<testfamily::IXMLBag>(doc, testfamily::kFamily);
  EXPECT_EQ(bag->label(), "x");
  EXPECT_EQ(bag->Count(), 0);
  EXPECT_EQ(ErrorOf([&] { bag->Add(); }), "ItemTag property is not initialized");
}

}  // namespace
