#include "platform/xml/XmlDom.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using xml::Document;
using xml::Node;

TEST(XmlDom, KeepsWhitespaceTextCDataAndComments) {
  Document doc;
  doc.LoadFromString("<a>\n  <b> x </b>\n  <c><![CDATA[<raw>&]]></c><!-- note --></a>");
  Node a = doc.DocumentElement();
  ASSERT_EQ(a.ChildCount(), 5u);  // ws, b, ws, c, comment
  EXPECT_EQ(a.ChildAt(0).Type(), xml::NodeType::Text);
  EXPECT_EQ(a.ChildAt(0).Value(), "\n  ");
  EXPECT_EQ(a.ChildAt(1).FirstChild().Value(), " x ");
  EXPECT_EQ(a.ChildAt(3).FirstChild().Type(), xml::NodeType::CData);
  EXPECT_EQ(a.ChildAt(3).FirstChild().Value(), "<raw>&");
  EXPECT_EQ(a.ChildAt(4).Type(), xml::NodeType::Comment);
}

TEST(XmlDom, ResolvesNamespacesThroughScope) {
  Document doc;
  doc.LoadFromString(
      "<r xmlns='urn:d' xmlns:p='urn:p'>"
      "<a/><p:b><c/><p:d xmlns:p='urn:q'/></p:b><e xmlns=''><f/></e><g xmlns='urn:G'/></r>");
  Node r = doc.DocumentElement();
  struct Case {
    Node node;
    const char* name;
    const char* prefix;
    const char* local;
    const char* uri;
  } cases[] = {
      {r, "r", "", "r", "urn:d"},
      {r.ChildAt(0), "a", "", "a", "urn:d"},
      {r.ChildAt(1), "p:b", "p", "b", "urn:p"},
      {r.ChildAt(1).ChildAt(0), "c", "", "c", "urn:d"},
      {r.ChildAt(1).ChildAt(1), "p:d", "p", "d", "urn:q"},
      {r.ChildAt(2), "e", "", "e", ""},
      {r.ChildAt(2).ChildAt(0), "f", "", "f", ""},
      {r.ChildAt(3), "g", "", "g", "urn:G"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.node.Name(), c.name);
    EXPECT_EQ(c.node.Prefix(), c.prefix);
    EXPECT_EQ(c.node.LocalName(), c.local);
    EXPECT_EQ(c.node.NamespaceURI(), c.uri);
  }
  std::string prefix;
  ASSERT_TRUE(r.ChildAt(1).ChildAt(0).LookupPrefix("urn:p", prefix));
  EXPECT_EQ(prefix, "p");
  // p is rebound below, so urn:p has no prefix in that scope.
  EXPECT_FALSE(r.ChildAt(1).ChildAt(1).LookupPrefix("urn:p", prefix));
  EXPECT_TRUE(xml::SameTextAscii("urn:ABC", "URN:abc"));
  EXPECT_FALSE(xml::SameTextAscii("urn:a", "urn:ab"));
}

TEST(XmlDom, AttributesInOrderFoundByQualifiedOrLocalName) {
  Document doc;
  doc.LoadFromString("<a xmlns:x='urn:x' z='1' x:y='2' w='3'/>");
  Node a = doc.DocumentElement();
  auto attrs = a.Attributes();
  ASSERT_EQ(attrs.size(), 4u);
  EXPECT_TRUE(attrs[0].IsNamespaceDecl());
  EXPECT_EQ(attrs[1].Name(), "z");
  EXPECT_EQ(attrs[2].Name(), "x:y");
  EXPECT_EQ(a.FindAttribute("y").Value(), "2");
  EXPECT_EQ(a.FindAttribute("x:y").Value(), "2");
  a.SetAttribute("w", "4");
  a.SetAttribute("v", "");
  EXPECT_EQ(a.Xml(), "<a xmlns:x=\"urn:x\" z=\"1\" x:y=\"2\" w=\"4\" v=\"\"/>");
}

TEST(XmlDom, CreatesElementsWithPrefixAndDeclaresWhenNeeded) {
  Document doc;
  doc.LoadFromString("<p:r xmlns:p='urn:p'><p:a/><p:b/></p:r>");
  Node r = doc.DocumentElement();
  Node added = r.AppendElement("p:c", "urn:p", true);
  Node inserted = r.InsertElement("p:z", "urn:p", r.ChildAt(1), true);
  Node foreign = r.AppendElement("s", "urn:s", true);
  Node undeclared = r.AppendElement("t", "urn:t", false);
  EXPECT_EQ(added.NamespaceURI(), "urn:p");
  EXPECT_EQ(inserted.NamespaceURI(), "urn:p");
  EXPECT_EQ(foreign.NamespaceURI(), "urn:s");
  EXPECT_EQ(undeclared.NamespaceURI(), "");
  EXPECT_EQ(r.Xml(),
            "<p:r xmlns:p=\"urn:p\"><p:a/><p:z/><p:b/><p:c/><s xmlns=\"urn:s\"/><t/></p:r>");
  r.ChildAt(0).AppendText("x");
  r.ChildAt(0).FirstChild().SetValue("y & z");
  EXPECT_EQ(r.ChildAt(0).Xml(), "<p:a>y &amp; z</p:a>");
}

TEST(XmlDom, InsertsByIndexAmongAllChildNodes) {
  Document doc;
  doc.LoadFromString("<n:r xmlns:n='urn:n'>\n <n:a/>\n</n:r>");
  Node r = doc.DocumentElement();
  r.InsertElementAt(0, "n:first", "urn:n", true);
  r.InsertElementAt(2, "n:second", "urn:n", true);  // the text node counts
  r.InsertElementAt(r.ChildCount(), "n:last", "urn:n", true);
  Node own = r.AppendElementInOwnNamespace("own");
  EXPECT_EQ(own.Name(), "n:own");
  EXPECT_EQ(own.NamespaceURI(), "urn:n");
  EXPECT_EQ(r.Xml(),
            "<n:r xmlns:n=\"urn:n\"><n:first/>\n <n:second/><n:a/>\n<n:last/><n:own/></n:r>");
}

TEST(XmlDom, EmptyTextIsAnEmptyDocument) {
  Document doc;
  doc.LoadFromString("  \n");
  EXPECT_FALSE(doc.DocumentElement());
  Node root = doc.CreateDocumentElement("nfeProc", "urn:n", true);
  EXPECT_EQ(root.NamespaceURI(), "urn:n");
  EXPECT_EQ(doc.SaveToString(),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<nfeProc xmlns=\"urn:n\"/>");
}

TEST(XmlDom, ParseErrorGivesReasonLineAndSourceText) {
  Document doc;
  try {
    doc.LoadFromString("<a>\n<b>\n  <c>text</d>\n</b></a>");
    FAIL() << "no error";
  } catch (const xml::EDOMParseError& e) {
    EXPECT_EQ(e.Line(), 3);
    EXPECT_EQ(e.SrcText(), "  <c>text</d>");
    EXPECT_EQ(e.Reason(), "marca de fechamento diferente da marca aberta");
    EXPECT_EQ(std::string(e.what()), e.Reason() + "\nLinha: 3\n  <c>text</d>");
  }
  EXPECT_FALSE(doc.DocumentElement());
}

// The reason reaches a clerk inside the messages of the windows that read a peer's text.
TEST(XmlDom, EachParseErrorIsGivenInPortuguese) {
  const struct {
    const char* text;
    const char* reason;
  } cases[] = {
      {"<a><b></a>", "marca de fechamento diferente da marca aberta"},
      {"<a x=1/>", "atributo malformado"},
      {"<a><!-- x </a>", "comentário malformado"},
      {"<a></a x>", "marca de fechamento malformada"},
      {"<!DOCTYPE a><a/>", "declaração DOCTYPE não permitida no documento"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Document doc;
    try {
      doc.LoadFromString(c.text);
      ADD_FAILURE() << "accepted";
    } catch (const xml::EDOMParseError& e) {
      EXPECT_EQ(e.Reason(), c.reason);
      EXPECT_NE(std::string(e.what()).find("\nLinha: 1\n"), std::string::npos) << e.what();
    }
  }
}

TEST(XmlDom, SourceTextIsCutAtFortyCharacters) {
  Document doc;
  try {
    doc.LoadFromString("<a>" + std::string(60, 'x') + "</b>");
    FAIL() << "no error";
  } catch (const xml::EDOMParseError& e) {
    EXPECT_EQ(e.SrcText().size(), 40u);
  }
}

// Supplier files are untrusted: any DTD is refused, so neither external
// entities nor entity expansion can happen.
TEST(XmlDom, RefusesDocumentsWithADtd) {
  const char* docs[] = {
      "<?xml version='1.0'?>\n<!DOCTYPE r [<!ENTITY x SYSTEM 'file:///etc/passwd'>]>\n<r>&x;</r>",
      "<!DOCTYPE r [<!ENTITY a 'aaaaaaaa'><!ENTITY b '&a;&a;&a;&a;'>]><r>&b;</r>",
      "<!DOCTYPE nfeProc SYSTEM 'http://example.invalid/nfe.dtd'><nfeProc/>",
  };
  for (const char* text : docs) {
    SCOPED_TRACE(text);
    Document doc;
    try {
      doc.LoadFromString(text);
      FAIL() << "accepted";
    } catch (const xml::EDOMParseError& e) {
      EXPECT_NE(std::string(e.what()).find("DOCTYPE não permitida"), std::string::npos);
    }
    EXPECT_FALSE(doc.DocumentElement());
  }
}

// Nor can a huge text exhaust the memory: over the limit it is refused before parsing, from a
// string or a file alike.
TEST(XmlDom, RefusesATextOverTheSizeLimit) {
  const std::string dentro = "<r>" + std::string(57, 'x') + "</r>";  // 64 bytes
  ASSERT_EQ(dentro.size(), 64u);
  const std::size_t anterior = xml::SetTamanhoMaximoDocumento(64);
  Document doc;
  EXPECT_NO_THROW(doc.LoadFromString(dentro));
  const std::string fora = "<r>" + std::string(58, 'x') + "</r>";
  const std::string arquivo = ::testing::TempDir() + "/grande.xml";
  {
    std::ofstream out(arquivo, std::ios::binary);
    out << fora;
  }
  for (bool deArquivo : {false, true}) {
    SCOPED_TRACE(deArquivo);
    try {
      deArquivo ? doc.LoadFromFile(arquivo) : doc.LoadFromString(fora);
      ADD_FAILURE() << "accepted";
    } catch (const xml::EDOMParseError& e) {
      EXPECT_EQ(e.Reason(), "Documento XML de 65 bytes, acima do limite de 64 bytes");
    }
    EXPECT_FALSE(doc.DocumentElement());
  }
  xml::SetTamanhoMaximoDocumento(anterior);
  EXPECT_EQ(xml::TamanhoMaximoDocumento(), 32u * 1024 * 1024);
  doc.LoadFromString(fora);
  EXPECT_TRUE(doc.DocumentElement());
}

TEST(XmlDom, UndeclaredEntityStaysLiteral) {
  Document doc;
  doc.LoadFromString("<r>&lt;&#65;&unknown;</r>");
  EXPECT_EQ(doc.DocumentElement().FirstChild().Value(), "<A&unknown;");
}

// Texts with and without references or CR bytes take different parse paths.
TEST(XmlDom, ReferencesAndLineEndsReadTheSameWhateverElseTheTextHolds) {
  struct Case {
    const char* text;
    const char* value;
    const char* attr;
  };
  const Case cases[] = {
      {"<r a=\"x\ty\">p\nq</r>", "p\nq", "x y"},
      {"<r a=\"x&amp;y\">p\r\nq</r>", "p\nq", "x&y"},
      {"<r a=\"x\r\ny\">p&lt;q</r>", "p<q", "x y"},
      {"<r a=\"x\ry\">p\rq&#65;</r>", "p\nqA", "x y"},
  };
  for (const Case& c : cases) {
    Document doc;
    doc.LoadFromString(c.text);
    Node r = doc.DocumentElement();
    EXPECT_EQ(r.FirstChild().Value(), c.value) << c.text;
    EXPECT_EQ(r.FindAttribute("a").Value(), c.attr) << c.text;
  }
}

TEST(XmlDom, RemovesChildren) {
  Document doc;
  doc.LoadFromString("<r><a/><b/></r>");
  Node r = doc.DocumentElement();
  EXPECT_TRUE(r.RemoveChild(r.ChildAt(0)));
  EXPECT_EQ(r.Xml(), "<r><b/></r>");
}

}  // namespace
