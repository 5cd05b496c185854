#pragma once
// A thin namespace-aware DOM over pugixml.
//
// Documents keep every whitespace text node, CDATA sections and comments as the
// text holds them. Names are resolved against the xmlns declarations in scope.
// Input is treated as untrusted: a document that carries a DTD (DOCTYPE) is
// refused, no entity other than the five predefined ones and character
// references is ever expanded, and a text longer than the size limit is refused
// before it is parsed.
#include <pugixml.hpp>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rtl/Exceptions.h"

namespace xml {

// The text does not parse, or carries a DTD. The message reads
// "<reason>\nLine: <n>\n<first 40 characters of that line>".
class EDOMParseError : public rtl::Exception {
 public:
  EDOMParseError(const std::string& reason, int line, const std::string& srcText);
  const std::string& Reason() const { return reason_; }
  int Line() const { return line_; }
  const std::string& SrcText() const { return srcText_; }

 private:
  std::string reason_;
  int line_;
  std::string srcText_;
};

// The longest text a document is parsed from, in bytes (by default 32 MiB, many times the
// largest fiscal document or service answer). Returns the limit it replaced.
std::size_t SetTamanhoMaximoDocumento(std::size_t bytes);
std::size_t TamanhoMaximoDocumento();

enum class NodeType { Null, Document, Element, Text, CData, Comment, ProcessingInstruction, Other };

inline constexpr std::string_view kXmlNamespace = "http://www.w3.org/XML/1998/namespace";
inline constexpr std::string_view kXmlnsNamespace = "http://www.w3.org/2000/xmlns/";

// Case-insensitive equality of ASCII letters (namespace URIs are compared this way).
bool SameTextAscii(std::string_view a, std::string_view b);

// Splits "p:local" into prefix and local name; no colon means no prefix.
std::string_view PrefixOf(std::string_view qualifiedName);
std::string_view LocalNameOf(std::string_view qualifiedName);

class Attr {
 public:
  Attr() = default;
  explicit Attr(pugi::xml_attribute a) : a_(a) {}
  explicit operator bool() const { return static_cast<bool>(a_); }
  std::string_view Name() const { return a_.name(); }
  std::string_view Prefix() const { return PrefixOf(a_.name()); }
  std::string_view LocalName() const { return LocalNameOf(a_.name()); }
  std::string_view Value() const { return a_.value(); }
  void SetValue(std::string_view value);
  // xmlns and xmlns:p are namespace declarations, not data.
  bool IsNamespaceDecl() const;
  pugi::xml_attribute Raw() const { return a_; }

 private:
  pugi::xml_attribute a_;
};

// A handle on one node of a document; copying it copies the handle only.
class Node {
 public:
  Node() = default;
  explicit Node(pugi::xml_node n) : n_(n) {}
  explicit operator bool() const { return static_cast<bool>(n_); }
  bool operator==(const Node& o) const { return n_ == o.n_; }

  NodeType Type() const;
  bool IsElement() const { return n_.type() == pugi::node_element; }
  bool IsTextLike() const {
    const pugi::xml_node_type t = n_.type();
    return t == pugi::node_pcdata || t == pugi::node_cdata;
  }

  // Element names: qualified ("p:local"), prefix and local part.
  std::string_view Name() const { return n_.name(); }
  std::string_view Prefix() const { return PrefixOf(n_.name()); }
  std::string_view LocalName() const { return LocalNameOf(n_.name()); }

  // The namespace URI of an element through the declarations in scope; empty when none.
  std::string NamespaceURI() const;
  // The URI bound to a prefix (empty prefix: the default namespace) in this element's scope.
  bool LookupNamespaceURI(std::string_view prefix, std::string& uri) const;
  // A prefix under which uri is declared in scope; isDefault when it is the default namespace.
  bool LookupPrefix(std::string_view uri, std::string& prefix) const;
  // True when the element itself declares a namespace.
  bool DeclaresNamespace() const;

  // Value of a text, CDATA, comment or processing-instruction node.
  std::string_view Value() const { return n_.value(); }
  void SetValue(std::string_view value);

  Node Parent() const { return Node(n_.parent()); }
  Node FirstChild() const { return Node(n_.first_child()); }
  Node LastChild() const { return Node(n_.last_child()); }
  Node NextSibling() const { return Node(n_.next_sibling()); }
  Node PreviousSibling() const { return Node(n_.previous_sibling()); }
  std::vector<Node> ChildNodes() const;
  size_t ChildCount() const;
  Node ChildAt(size_t index) const;  // null when out of range

  std::vector<Attr> Attributes() const;  // declarations included, in document order
  // First attribute whose qualified or local name is name, whatever its namespace.
  Attr FindAttribute(std::string_view name) const;
  // Creates or replaces the attribute of that qualified name.
  Attr SetAttribute(std::string_view name, std::string_view value);
  bool RemoveAttribute(std::string_view name);

  // Creates an element named qualifiedName in namespaceURI and places it before
  // `before` (appends when before is null). When the prefix of the name is not
  // bound to namespaceURI at that place and declare is set, the new element
  // declares it.
  Node InsertElement(std::string_view qualifiedName, std::string_view namespaceURI, Node before,
                     bool declare);
  Node AppendElement(std::string_view qualifiedName, std::string_view namespaceURI, bool declare) {
    return InsertElement(qualifiedName, namespaceURI, Node(), declare);
  }
  // The same, placed before the child node at index (counting every child
  // node); an index equal to the number of child nodes appends.
  Node InsertElementAt(size_t index, std::string_view qualifiedName, std::string_view namespaceURI,
                       bool declare);
  // An element named localName under this element's prefix, in its namespace.
  Node AppendElementInOwnNamespace(std::string_view localName);
  // A text (or CDATA) node placed before `before`, or appended.
  Node InsertText(std::string_view text, Node before, bool cdata = false);
  Node AppendText(std::string_view text, bool cdata = false) {
    return InsertText(text, Node(), cdata);
  }
  bool RemoveChild(Node child);

  // The node and its subtree as text (no declaration).
  std::string Xml() const;

  pugi::xml_node Raw() const { return n_; }
  const void* Id() const { return n_.internal_object(); }

 private:
  pugi::xml_node n_;
};

class Document {
 public:
  Document() = default;
  Document(const Document&) = delete;
  Document& operator=(const Document&) = delete;

  // Replaces the content with the parsed text. Empty text (or white space only)
  // gives an empty document. Throws EDOMParseError.
  void LoadFromString(std::string_view text);
  void LoadFromFile(const std::string& path);
  void Clear();

  Node Root() const { return Node(doc_.root()); }
  // The last element at the top level; null when there is none.
  Node DocumentElement() const;
  // Creates the document element; declares namespaceURI on it when declare is set.
  Node CreateDocumentElement(std::string_view qualifiedName, std::string_view namespaceURI,
                             bool declare);

  // With an XML declaration; indent adds line breaks and tabs.
  std::string SaveToString(bool indent = false) const;
  void SaveToFile(const std::string& path, bool indent = false) const;

 private:
  pugi::xml_document doc_;
};

}  // namespace xml
