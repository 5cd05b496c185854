// Reading a layout 4.00 invoice through the members the inbound import uses.
#include <gtest/gtest.h>

#include <functional>

#include "tests/xmlbind/Fixtures.h"
#include "xmlbind/procNFe_v400.h"

namespace {

using namespace procNFe_v400;
using xmlbind::TXMLDocument;
using xmlbind_test::Fixture;

struct PathCase {
  const char* path;
  std::function<std::string(IXMLTNfeProc*)> read;
  const char* expected;
};

IXMLInfNFe* Inf(IXMLTNfeProc* r) {
  return r->NFe()->infNFe();
}
IXMLProd* Prod(IXMLTNfeProc* r, int i) {
  return Inf(r)->det()->Items(i)->prod();
}
IXMLVol* Vol(IXMLTNfeProc* r, int i) {
  return Inf(r)->transp()->vol()->Items(i);
}

const PathCase kImportPaths[] = {
    {"nfeProc/@versao", [](auto r) { return r->versao(); }, "4.00"},
    {"infNFe/@Id", [](auto r) { return Inf(r)->Id(); },
     "NFe35240111222333000181550010000045211304817268"},
    {"ide/mod", [](auto r) { return Inf(r)->ide()->mod(); }, "55"},
    {"ide/serie", [](auto r) { return Inf(r)->ide()->serie(); }, "1"},
    {"ide/nNF", [](auto r) { return Inf(r)->ide()->nNF(); }, "4521"},
    {"ide/dhEmi", [](auto r) { return Inf(r)->ide()->dhEmi(); }, "2024-01-15T08:42:10-03:00"},
    {"emit/CNPJ", [](auto r) { return Inf(r)->emit()->CNPJ(); }, "11222333000181"},
    {"dest/CNPJ", [](auto r) { return Inf(r)->dest()->CNPJ(); }, "44555666000181"},
    {"ICMSTot/vProd", [](auto r) { return Inf(r)->total()->ICMSTot()->vProd(); }, "65844.45"},
    {"ICMSTot/vFrete", [](auto r) { return Inf(r)->total()->ICMSTot()->vFrete(); }, "120.00"},
    {"ICMSTot/vDesc", [](auto r) { return Inf(r)->total()->ICMSTot()->vDesc(); }, "44.45"},
    {"ICMSTot/vOutro", [](auto r) { return Inf(r)->total()->ICMSTot()->vOutro(); }, "15.30"},
    {"ICMSTot/vIPI", [](auto r) { return Inf(r)->total()->ICMSTot()->vIPI(); }, "0.00"},
    {"ICMSTot/vST", [](auto r) { return Inf(r)->total()->ICMSTot()->vST(); }, "0.00"},
    {"ICMSTot/vNF", [](auto r) { return Inf(r)->total()->ICMSTot()->vNF(); }, "65935.30"},
    {"transp/modFrete", [](auto r) { return Inf(r)->transp()->modFrete(); }, "0"},
    {"transporta/UF", [](auto r) { return Inf(r)->transp()->transporta()->UF(); }, "SP"},
    {"veicTransp/placa", [](auto r) { return Inf(r)->transp()->veicTransp()->placa(); }, "ABC1D23"},
    {"vol.Count", [](auto r) { return std::to_string(Inf(r)->transp()->vol()->Count()); }, "2"},
    {"vol[0]/esp", [](auto r) { return Vol(r, 0)->esp(); }, "CAIXA"},
    {"vol[0]/pesoL", [](auto r) { return Vol(r, 0)->pesoL(); }, "1250.500"},
    {"vol[0]/pesoB", [](auto r) { return Vol(r, 0)->pesoB(); }, "1310.000"},
    {"vol[1]/esp", [](auto r) { return Vol(r, 1)->esp(); }, "PALETE"},
    {"vol[1]/pesoL", [](auto r) { return Vol(r, 1)->pesoL(); }, "800.000"},
    {"vol[1]/pesoB", [](auto r) { return Vol(r, 1)->pesoB(); }, "845.250"},
    {"det.Count", [](auto r) { return std::to_string(Inf(r)->det()->Count()); }, "2"},
    {"det[0]/@nItem", [](auto r) { return Inf(r)->det()->Items(0)->nItem(); }, "1"},
    {"det[0]/prod/cProd", [](auto r) { return Prod(r, 0)->cProd(); }, "000123"},
    {"det[0]/prod/xProd", [](auto r) { return Prod(r, 0)->xProd(); },
     "CONTRAFILE BOVINO RESFRIADO KG"},
    {"det[0]/prod/CFOP", [](auto r) { return Prod(r, 0)->CFOP(); }, "5101"},
    {"det[0]/prod/uCom", [](auto r) { return Prod(r, 0)->uCom(); }, "KG"},
    {"det[0]/prod/qCom", [](auto r) { return Prod(r, 0)->qCom(); }, "1250.5000"},
    {"det[0]/prod/vUnCom", [](auto r) { return Prod(r, 0)->vUnCom(); }, "38.9000000000"},
    {"det[0]/prod/vProd", [](auto r) { return Prod(r, 0)->vProd(); }, "48644.45"},
    {"det[0]/prod/vFrete", [](auto r) { return Prod(r, 0)->vFrete(); }, "120.00"},
    {"det[0]/prod/vDesc", [](auto r) { return Prod(r, 0)->vDesc(); }, "44.45"},
    {"det[1]/@nItem", [](auto r) { return Inf(r)->det()->Items(1)->nItem(); }, "2"},
    {"det[1]/prod/cProd", [](auto r) { return Prod(r, 1)->cProd(); }, "000456"},
    {"det[1]/prod/vOutro", [](auto r) { return Prod(r, 1)->vOutro(); }, "15.30"},
    {"det[1]/prod/vFrete (absent)", [](auto r) { return Prod(r, 1)->vFrete(); }, ""},
    // Further groups, each from its own element.
    {"ide/NFref[0]/refNFe", [](auto r) { return Inf(r)->ide()->NFref()->Items(0)->refNFe(); },
     "35231211222333000181550010000044981762534011"},
    {"ide/NFref[1]/refNF/mod",
     [](auto r) { return Inf(r)->ide()->NFref()->Items(1)->refNF()->mod(); }, "01"},
    {"ide/cNF", [](auto r) { return Inf(r)->ide()->cNF(); }, "30481726"},
    {"enderEmit/UF", [](auto r) { return Inf(r)->emit()->enderEmit()->UF(); }, "SP"},
    {"enderDest/xMun", [](auto r) { return Inf(r)->dest()->enderDest()->xMun(); }, "CAMPINAS"},
    {"det[0]/prod/rastro[0]/nLote", [](auto r) { return Prod(r, 0)->rastro()->Items(0)->nLote(); },
     "L2401-07"},
    {"det[0]/imposto/ICMS/ICMS00/pICMS",
     [](auto r) { return Inf(r)->det()->Items(0)->imposto()->ICMS()->ICMS00()->pICMS(); },
     "12.0000"},
    {"det[1]/imposto/ICMS/ICMS20/pRedBC",
     [](auto r) { return Inf(r)->det()->Items(1)->imposto()->ICMS()->ICMS20()->pRedBC(); },
     "33.3300"},
    {"det[0]/imposto/PIS/PISAliq/pPIS",
     [](auto r) { return Inf(r)->det()->Items(0)->imposto()->PIS()->PISAliq()->pPIS(); }, "1.6500"},
    {"det[1]/imposto/COFINS/COFINSNT/CST",
     [](auto r) { return Inf(r)->det()->Items(1)->imposto()->COFINS()->COFINSNT()->CST(); }, "06"},
    {"det[0]/imposto/IPI/IPINT/CST",
     [](auto r) { return Inf(r)->det()->Items(0)->imposto()->IPI()->IPINT()->CST(); }, "53"},
    {"det[1]/infAdProd", [](auto r) { return Inf(r)->det()->Items(1)->infAdProd(); },
     "LOTE 2401-09"},
    {"vol[0]/lacres[1]/nLacre", [](auto r) { return Vol(r, 0)->lacres()->Items(1)->nLacre(); },
     "SP-0002"},
    {"reboque[0]/UF", [](auto r) { return Inf(r)->transp()->reboque()->Items(0)->UF(); }, "PR"},
    {"cobr/fat/vLiq", [](auto r) { return Inf(r)->cobr()->fat()->vLiq(); }, "65935.30"},
    {"cobr/dup (first)/dVenc", [](auto r) { return Inf(r)->cobr()->dup()->dVenc(); }, "2024-02-14"},
    {"pag/detPag/tPag", [](auto r) { return Inf(r)->pag()->detPag()->tPag(); }, "15"},
    {"infAdic/obsCont/@xCampo", [](auto r) { return Inf(r)->infAdic()->obsCont()->xCampo(); },
     "Romaneio"},
    {"infAdic/obsCont/xTexto", [](auto r) { return Inf(r)->infAdic()->obsCont()->xTexto(); },
     "3307"},
    {"protNFe/infProt/nProt", [](auto r) { return r->protNFe()->infProt()->nProt(); },
     "135240000123456"},
    {"protNFe/infProt/cStat", [](auto r) { return r->protNFe()->infProt()->cStat(); }, "100"},
    {"protNFe/infProt/@Id", [](auto r) { return r->protNFe()->infProt()->Id(); },
     "ID135240000123456"},
};

class Nfe400Read : public ::testing::Test {
 protected:
  void SetUp() override {
    doc.Options |= xmlbind::doNodeAutoIndent;
    doc.LoadFromXML(Fixture("nfe400_invoice.xml"));
    root = BindNfeProc400(doc);
  }
  TXMLDocument doc;
  IXMLTNfeProc* root = nullptr;
};

TEST_F(Nfe400Read, ImportMembersReadAsWritten) {
  for (const PathCase& c : kImportPaths) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(c.read(root), c.expected);
  }
}

TEST_F(Nfe400Read, DestCpfReadWhenCnpjEmpty) {
  // The import takes CPF when CNPJ reads empty; CNPJ is present here.
  EXPECT_EQ(Inf(root)->dest()->CNPJ(), "44555666000181");
  EXPECT_EQ(Inf(root)->dest()->CPF(), "");
  // The read left an empty CPF as the last element of dest.
  xmlbind::IXMLNodeList* kids = Inf(root)->dest()->ChildNodes();
  xmlbind::IXMLNode* last = nullptr;
  for (int i = 0; i < kids->Count(); ++i)
    if (kids->Get(i)->NodeType() == xml::NodeType::Element) last = kids->Get(i);
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->NodeName(), "CPF");
}

TEST_F(Nfe400Read, InstalmentsThroughTheChildNodesOfCobr) {
  std::vector<std::string> due;
  xmlbind::IXMLNodeList* kids = Inf(root)->cobr()->ChildNodes();
  for (xmlbind::IXMLNode* n = kids->FindNode("dup"); n; n = n->NextSibling()) {
    if (n->NodeName() != "dup") continue;
    IXMLDup* dup = AsIXMLDup(n);
    due.push_back(dup->nDup() + " " + dup->dVenc() + " " + dup->vDup());
  }
  EXPECT_EQ(due, (std::vector<std::string>{"001 2024-02-14 32967.65", "002 2024-03-15 32967.65"}));
}

TEST_F(Nfe400Read, SignatureMatchedInTheSignatureNamespace) {
  IXMLSignatureType* sig = root->NFe()->Signature();
  EXPECT_EQ(sig->NamespaceURI(), "http://www.w3.org/2000/09/xmldsig#");
  IXMLReferenceType* ref = sig->SignedInfo()->Reference();
  EXPECT_EQ(ref->URI(), "#NFe35240111222333000181550010000045211304817268");
  EXPECT_EQ(ref->DigestValue(), "q1Zl0x0m6kRb3vQyJ8pT2wZc4nE=");
  EXPECT_EQ(ref->DigestMethod()->Algorithm(), "http://www.w3.org/2000/09/xmldsig#sha1");
  EXPECT_EQ(sig->SignedInfo()->CanonicalizationMethod()->Algorithm(),
            "http://www.w3.org/TR/2001/REC-xml-c14n-20010315");
  EXPECT_EQ(sig->SignatureValue()->Text(),
            "UmVhZHMgYmFjayBhcyB3cml0dGVuLCBub3QgYSByZWFsIHNpZ25hdHVyZQ==");
  EXPECT_EQ(sig->KeyInfo()->X509Data()->X509Certificate(), "TUlJQ2VydGlmaWNhdGVQbGFjZWhvbGRlcg==");
  IXMLTransformsType* transforms = ref->Transforms();
  ASSERT_EQ(transforms->Count(), 2);
  EXPECT_EQ(transforms->Items(0)->Algorithm(),
            "http://www.w3.org/2000/09/xmldsig#enveloped-signature");
  EXPECT_EQ(transforms->Items(1)->Algorithm(), "http://www.w3.org/TR/2001/REC-xml-c14n-20010315");
  try {
    transforms->Items(2);
    FAIL();
  } catch (const xmlbind::EListError& e) {
    EXPECT_STREQ(e.what(), "List index out of bounds (2)");
  }
  // Found, not created: NFe still holds one Signature.
  int signatures = 0;
  xmlbind::IXMLNodeList* kids = root->NFe()->ChildNodes();
  for (int i = 0; i < kids->Count(); ++i) signatures += kids->Get(i)->LocalName() == "Signature";
  EXPECT_EQ(signatures, 1);
}

TEST_F(Nfe400Read, TransformXPathIsATextList) {
  IXMLTransformType* t =
      root->NFe()->Signature()->SignedInfo()->Reference()->Transforms()->Items(0);
  EXPECT_EQ(t->Count(), 0);
  t->Add("not(ancestor-or-self::ds:Signature)");
  t->Add("");
  ASSERT_EQ(t->Count(), 2);
  EXPECT_EQ(t->Items(0), "not(ancestor-or-self::ds:Signature)");
  EXPECT_EQ(t->Items(1), "");  // an empty XPath reads as empty text
  EXPECT_EQ(t->Algorithm(), "http://www.w3.org/2000/09/xmldsig#enveloped-signature");
}

TEST_F(Nfe400Read, SameObjectsOnEveryAccess) {
  EXPECT_EQ(Inf(root)->det(), Inf(root)->det());
  EXPECT_EQ(Inf(root)->det()->Items(1), Inf(root)->det()->Items(1));
  EXPECT_EQ(Inf(root)->ide(), Inf(root)->ide());
  EXPECT_EQ(Inf(root)->retirada() == Inf(root)->entrega(), false);
}

TEST_F(Nfe400Read, BindingTwiceGivesNewViewsOfTheSameElements) {
  IXMLIde* first = Inf(root)->ide();
  IXMLTNfeProc* again = BindNfeProc400(doc);
  IXMLIde* second = Inf(again)->ide();
  EXPECT_NE(first, second);
  EXPECT_EQ(second->nNF(), "4521");
  first->Set_nNF("4522");
  EXPECT_EQ(second->nNF(), "4522");
  // A child created through the old view is seen through the new one.
  first->Set_xJust("ENTRADA EM CONTINGENCIA");
  EXPECT_EQ(second->xJust(), "ENTRADA EM CONTINGENCIA");
  EXPECT_EQ(second->ChildNodes()->IndexOf(second->ChildNodes()->FindNode("xJust")),
            second->ChildNodes()->Count() - 1);
}

}  // namespace
