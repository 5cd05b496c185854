#pragma once
// Binding frame: typed views over the elements of an XML document.
//
// A family (one schema and layout, e.g. procNFe_v400) is data: a list of its
// types, each with its members in interface order. One mechanism here serves
// every family. To add a family:
//   1. In xmlbind/<unit>.h, name a namespace for the unit and write the type
//      list as one macro, XMLBIND_TYPES, using
//        XB_NODE(Type, members)                   node type IXML<Type>/TXML<Type>
//        XB_COLL(Type, ItemTag, ItemType, members) element that is a list of ItemType
//        XB_TCOLL(Type, ItemTag, members)          element that is a list of text items
//        XB_LISTOF(ItemType)                       list IXML<ItemType>List
//        XB_TEXTLIST(Name, variantRead)            text list IXML<Name>
//      and, for members,
//        XB_A(tag)  attribute         XB_T(tag)  text element
//        XB_C(tag, Type)              child node of a registered type
//        XB_CN(tag, Type, uri)        child node in namespace uri (or the parent's),
//                                     created in uri when absent
//        XB_CR(name, "tag", Type)     child node whose tag is a C++ keyword (compl)
//        XB_L(tag, ItemType, Field)   item list held in field Field
//        XB_X(tag, Name, Field)       text list IXML<Name> held in field Field
//      then #include "xmlbind/DeclareFamily.inc" and declare the root operation.
//   2. In xmlbind/<unit>.cpp, define the FamilyInfo `kFamily` of the namespace
//      (root tag, target namespace, per-family rules), then #define XMLBIND_TYPES
//      as in the header, #include "xmlbind/DefineFamily.inc", and write the root
//      operation as `return BindRoot<IXML<Root>>(doc, kFamily);`.
// Layouts of one document kind can share one type list and mark what only one
// layout has (see NFeTypes.h). Everything a member does (lookup, creation of
// absent nodes, text rules, lists, errors) is done by IXMLNode and
// IXMLNodeCollection below from that data; per-family rules sit in FamilyInfo.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/rtl/Exceptions.h"
#include "platform/xml/XmlDom.h"

// The XML-signature namespace, where the fiscal documents' Signature lives.
#define XMLBIND_DSIG_NS "http://www.w3.org/2000/09/xmldsig#"

namespace xmlbind {

// The error kinds of the document services.
class EXMLDocError : public rtl::Exception {
 public:
  using Exception::Exception;
};
class EIntfCastError : public rtl::Exception {
 public:
  EIntfCastError() : Exception("Interface not supported") {}
};
class EListError : public rtl::Exception {
 public:
  using Exception::Exception;
};
class EArgumentOutOfRangeException : public rtl::Exception {
 public:
  EArgumentOutOfRangeException() : Exception("Argument out of range") {}
};
class EVariantTypeCastError : public rtl::Exception {
 public:
  using Exception::Exception;
};

// Document options.
enum TXMLDocOption : unsigned {
  doNodeAutoCreate = 1u << 0,
  doNodeAutoIndent = 1u << 1,
  doAttrNull = 1u << 2,
  doAutoPrefix = 1u << 3,
  doNamespaceDecl = 1u << 4,
};
inline constexpr unsigned kDefaultDocOptions =
    doNodeAutoCreate | doAttrNull | doAutoPrefix | doNamespaceDecl;

class TXMLDocument;
class IXMLNode;
class IXMLNodeCollection;
struct ClassInfo;

enum class MemberKind { Attribute, Text, Child, List, TextList };
enum class ClassKind { Node, ItemList, TextList, Collection, TextCollection };

struct MemberInfo {
  MemberKind kind;
  const char* tag;
  const ClassInfo* type;      // child type, or the item type of a list
  const ClassInfo* listType;  // list class of a list member
  const char* field;          // field that holds a list ("FDet")
  const char* ns;             // namespace the child is matched in; null: the parent's
};

// How a document getter gives a new, empty document its root element.
enum class RootDeclaration { WhenNamespaceDeclOption, Always };

struct FamilyInfo {
  const char* unit;
  const char* rootTag;
  const char* targetNamespace;
  RootDeclaration rootDeclaration;
};

struct ClassInfo {
  const char* className;      // "TXMLIde"
  const char* interfaceName;  // "IXMLIde"
  const FamilyInfo* family;
  ClassKind kind;
  const MemberInfo* members;  // interface order
  int memberCount;
  const char* itemTag;        // collections: item tag
  const ClassInfo* itemType;  // collections: item type (null: text items)
  bool variantItemRead;       // text items read as a variant (empty item fails)
  IXMLNode* (*create)(TXMLDocument&, xml::Node, const ClassInfo*);
};

// The child nodes of a node, in document order, each with its view.
class IXMLNodeList {
  struct Key {
    explicit Key() = default;
  };

 public:
  // Made by its node only, inside the node.
  IXMLNodeList(Key, IXMLNode* owner) : owner_(owner) {}
  IXMLNodeList(const IXMLNodeList&) = delete;
  IXMLNodeList& operator=(const IXMLNodeList&) = delete;

  int Count();
  IXMLNode* Get(int index);  // "List index out of bounds (%d)"
  IXMLNode* operator[](int index) { return Get(index); }
  // By the lookup rule; FindNode gives null when absent, Nodes creates the node
  // when the document auto-creates and fails otherwise.
  IXMLNode* FindNode(const std::string& name);
  IXMLNode* Nodes(const std::string& name);
  IXMLNode* First();
  IXMLNode* Last();
  int IndexOf(const IXMLNode* node);

 private:
  friend class IXMLNode;
  friend class IXMLNodeCollection;
  friend class TXMLDocument;

 public:
  struct Entry {
    pugi::xml_node_struct* node;
    IXMLNode* view;         // created on first use
    const ClassInfo* type;  // registered type; kUnresolved until needed
    const char* name;       // qualified name of an element, null for other nodes
    const char* local;      // its local part
    const std::string* ns;  // its namespace, once known
    uint64_t marks;         // NameMark of its local and qualified names; 0 for other nodes
  };
  // One bit chosen by a name's first two letters: entries whose marks miss a
  // name's bit cannot match it.
  static uint64_t NameMark(const char* name) {
    if (!name[0]) return 1;
    const unsigned h =
        static_cast<unsigned char>(name[0]) * 7u + static_cast<unsigned char>(name[1]);
    return uint64_t{1} << (h & 63u);
  }

 private:
  static Entry MakeEntry(pugi::xml_node node);
  const std::string* NamespaceOf(Entry& e);
  // Builds the list, or checks it again when another view may have changed the children.
  void Ensure();
  void Sync();
  void Build();
  const ClassInfo* TypeOf(Entry& e);
  IXMLNode* ViewOf(Entry& e);
  int Find(const char* name, const std::string* ns);  // index or -1
  int Scan(size_t from, size_t to, const char* name, const std::string* ns);
  void InsertEntry(size_t at, xml::Node node);
  void RemoveEntry(size_t at);

  IXMLNode* owner_;
  std::vector<Entry> entries_;
  bool built_ = false;
  uint64_t syncedAt_ = 0;  // document's structure version when last checked
  uint64_t version_ = 0;   // bumped on every change of this list
  // Members are read in document order, so a look-up starts after the last
  // match; the marks of the entries it skips say when an earlier one might match.
  size_t cursor_ = 0;
  uint64_t skipped_ = 0;  // marks of the entries before cursor_
  uint64_t marks_ = 0;    // marks of all entries: an absent member is told without a scan
};

// A view of one node of the document. Typed views derive from it; plain nodes
// (text, comments, unregistered elements) are TXMLNode.
class IXMLNode {
 public:
  IXMLNode(const IXMLNode&) = delete;
  IXMLNode& operator=(const IXMLNode&) = delete;
  virtual ~IXMLNode();

  const ClassInfo* Class() const { return class_; }
  TXMLDocument* OwnerDocument() const { return doc_; }
  xml::Node DOMNode() const { return node_; }

  xml::NodeType NodeType() const { return node_.Type(); }
  std::string NodeName() const { return std::string(node_.Name()); }
  std::string LocalName() const { return std::string(node_.LocalName()); }
  std::string Prefix() const { return std::string(node_.Prefix()); }
  std::string NamespaceURI() const { return ns_ ? *ns_ : std::string(); }

  // Element text by the single-text-node rule; value of other nodes.
  bool IsTextElement() const;
  std::string Text();
  void SetText(const std::string& value);
  void SetNodeValue(const std::string& value) { SetText(value); }

  IXMLNodeList* ChildNodes();  // inline below: the first step of every member read
  bool HasChildNodes();
  IXMLNode* ParentNode() const { return parent_; }
  IXMLNode* NextSibling();
  IXMLNode* PreviousSibling();

  bool HasAttribute(const std::string& name) const;
  std::string GetAttribute(const std::string& name) const;  // empty when absent
  void SetAttribute(const std::string& name, const std::string& value);
  std::vector<std::pair<std::string, std::string>> AttributeNodes() const;

  // Adds or replaces the registration of tag in this element's namespace.
  void RegisterChildNode(const std::string& tag, const ClassInfo* type);

  std::string XML() const { return node_.Xml(); }

 protected:
  IXMLNode(TXMLDocument& doc, xml::Node node, const ClassInfo* type);

  // The member kinds, used by the generated accessors.
  std::string GetMemberText(const char* tag);
  void SetMemberText(const char* tag, const std::string& value);
  std::string GetMemberAttr(const char* tag);
  void SetMemberAttr(const char* tag, const std::string& value);
  IXMLNode* MemberChild(const char* tag, const char* ns = nullptr);
  IXMLNodeCollection* MemberList(const char* tag);

 private:
  friend class IXMLNodeList;
  friend class IXMLNodeCollection;
  friend class TXMLDocument;
  struct Registration {
    std::string tag;
    const std::string* ns;
    const ClassInfo* type;
  };

  IXMLNodeList* MakeChildNodes();
  // Index of the child element matched by name, creating it when absent.
  int LookupChild(const char* tag, const char* ns);
  const ClassInfo* RegisteredType(IXMLNodeList::Entry& e);
  const std::string* ChildNamespace(const IXMLNodeList::Entry& e);
  const std::string* ChildNamespace(pugi::xml_node child, const char* name, const char* local);
  // A member read while no child list is held: the element child found by walking the document's
  // siblings from the last match, null when absent; childNs, when given, gets the child's
  // namespace where the walk learnt it (null otherwise).
  pugi::xml_node_struct* WalkToChild(const char* tag, const std::string** childNs = nullptr);
  // The view of an element child a walk found (ns: its namespace, null when not known), made on
  // first use and kept until a list is built.
  IXMLNode* WalkedChildView(pugi::xml_node_struct* child, const std::string* ns);
  pugi::xml_node_struct* WalkScan(pugi::xml_node_struct* from, pugi::xml_node_struct* to,
                                  const char* tag);
  // Appends an element child under this element's prefix, holding an empty text, to the document
  // alone, indented as the document says; gives the marks of its names.
  uint64_t AppendTextMember(const char* tag);
  // Creates an element child at `before` (append when null), indenting as the document says.
  int CreateChildElement(const std::string& qualifiedName, const std::string* ns, xml::Node before);
  std::string ElementText(xml::Node element, IXMLNode* view);
  void SetElementText(xml::Node element, IXMLNode* view, const std::string& value);
  void MakeTextChild(xml::Node element, IXMLNode* view);
  int Depth();
  // Length of this element's prefix; whether a qualified name has the same prefix.
  size_t OwnPrefixLength();
  bool HasOwnPrefix(const std::string& qualifiedName);
  // Sets what a view knows of its place once it is created.
  static void InitView(IXMLNode* view, IXMLNode* parent, const std::string* ns);

  TXMLDocument* doc_;
  xml::Node node_;
  const ClassInfo* class_;
  const std::string* ns_ = nullptr;  // interned in the document
  int depth_ = -1;                   // element ancestors, once known
  int ownPrefix_ = -1;               // length of the element's prefix, once known
  int tagMemo_ = 0;                  // first member of the tag RegisteredType matched last
  IXMLNode* parent_ = nullptr;
  // Where WalkToChild goes on: after walkLast_ (from the first child when null), valid while the
  // document's structure is walkAt_; walkSkipped_ marks the elements passed before it, and
  // walkAhead_ holds at least the marks of those after it (all bits until a walk reached the end),
  // so that absent members read one after another do not walk the same tail again.
  pugi::xml_node_struct* walkLast_ = nullptr;
  uint64_t walkAt_ = 0;
  uint64_t walkSkipped_ = 0;
  uint64_t walkAhead_ = ~uint64_t{0};
  IXMLNode* childOwner_ = this;           // list objects share their holder's child nodes
  std::optional<IXMLNodeList> children_;  // held in place: one allocation less per list
  // Views a walk made of element children while no list is held, chained through nextWalked_.
  IXMLNode* walked_ = nullptr;
  IXMLNode* nextWalked_ = nullptr;
  std::vector<IXMLNodeCollection*> lists_;        // one per list member, made on first use
  std::vector<Registration> extraRegistrations_;  // RegisterChildNode beyond the type's own
};

class TXMLNode final : public IXMLNode {
 public:
  TXMLNode(TXMLDocument& doc, xml::Node node, const ClassInfo* type) : IXMLNode(doc, node, type) {}
};

// A list of the item children of a holding element; also the base of the
// elements that are lists themselves.
class IXMLNodeCollection : public IXMLNode {
 public:
  int Count();
  IXMLNode* Nodes(int index);  // an item as a general node
  void Clear();
  void Delete(int index);
  int Remove(IXMLNode* item);  // index it had, or -1
  const std::string& ItemTag() const { return itemTag_; }
  const ClassInfo* ItemInterface() const { return itemType_; }

 protected:
  IXMLNodeCollection(TXMLDocument& doc, xml::Node node, const ClassInfo* type);

  IXMLNode* ItemNode(int index);
  std::string ItemText(int index);
  IXMLNode* AddItem(int index);  // -1 appends
  IXMLNode* AddTextItem(int index, const std::string& value);

 private:
  friend class IXMLNode;
  void Setup(IXMLNode* holder, const std::string& itemTag, const ClassInfo* itemType,
             bool textItems, const std::string* itemNs);
  const std::vector<IXMLNode*>& Items();
  bool IsItem(IXMLNodeList::Entry& e);

  IXMLNode* holder_ = this;
  std::string itemTag_;
  const ClassInfo* itemType_ = nullptr;
  bool textItems_ = false;
  bool itemPrefixed_ = false;
  const std::string* itemNs_ = nullptr;
  std::vector<IXMLNode*> items_;
  uint64_t itemsAt_ = ~uint64_t{0};
};

class TXMLNodeCollection final : public IXMLNodeCollection {
 public:
  TXMLNodeCollection(TXMLDocument& doc, xml::Node node, const ClassInfo* type)
      : IXMLNodeCollection(doc, node, type) {}
};

// The document: its text, DOM, options and root bindings. It owns every view:
// views stay valid while the document lives, and a view whose element was
// removed, or whose document was loaded again, reads as empty.
class TXMLDocument {
 public:
  TXMLDocument();
  ~TXMLDocument();
  TXMLDocument(const TXMLDocument&) = delete;
  TXMLDocument& operator=(const TXMLDocument&) = delete;

  unsigned Options = kDefaultDocOptions;
  std::string NodeIndentStr = "  ";

  // Sets the text to parse on activation (the document becomes inactive).
  void SetXML(std::string text);
  // Sets the text and activates the document.
  void LoadFromXML(std::string text);
  void LoadFromFile(const std::string& path);
  bool Active() const { return active_; }
  void SetActive(bool active);

  IXMLNode* DocumentElement();
  std::string SaveToXML(bool indent = false) const { return dom_.SaveToString(indent); }
  xml::Document& DOM() { return dom_; }

  // Registers the root binding and returns the view of the document element.
  IXMLNode* GetDocBinding(const std::string& rootTag, const ClassInfo* rootType,
                          const std::string& namespaceURI,
                          RootDeclaration declaration = RootDeclaration::WhenNamespaceDeclOption);

  // Internal: used by the views.
  const std::string* Intern(std::string_view ns);
  template <class T>
  T* Own(std::unique_ptr<T> view) {
    T* raw = view.get();
    views_.push_back(std::move(view));
    return raw;
  }
  // A line break and that many levels of NodeIndentStr: what a child made at that depth is
  // indented with (kept, as a read of absent members makes one for each).
  const std::string& Indentation(int levels);
  void StructureChanged() { ++structure_; }
  uint64_t Structure() const { return structure_; }
  bool MayHaveTwins() const { return twins_; }
  void NoteDroppedViews() { twins_ = true; }
  // Views of removed nodes (all views when null) are left without a node.
  void DetachViews(const std::unordered_set<const void*>* gone);

 private:
  void DropTopLevel();
  IXMLNode* WrapDocumentElement(const std::string* createdNs = nullptr);

  struct RootBinding {
    std::string tag;
    std::string ns;
    const ClassInfo* type;
  };
  xml::Document dom_;
  std::string text_;
  bool active_ = false;
  std::vector<RootBinding> roots_;
  IXMLNode* docElement_ = nullptr;
  std::vector<std::unique_ptr<IXMLNode>> views_;
  std::vector<std::unique_ptr<std::string>> namespaces_;
  std::vector<std::string> indents_;
  std::string indentOf_;
  uint64_t structure_ = 1;
  bool twins_ = false;  // two views of one element may exist (after a cache was dropped)
};

inline void IXMLNodeList::Ensure() {
  if (!built_ || (owner_->doc_->MayHaveTwins() && syncedAt_ != owner_->doc_->Structure())) Sync();
}

inline IXMLNodeList* IXMLNode::ChildNodes() {
  IXMLNode* owner = childOwner_;
  if (!owner->children_) return MakeChildNodes();
  owner->children_->Ensure();
  return &*owner->children_;
}

// The cast to a member's interface; fails with "Interface not supported".
template <class I>
I* Supports(IXMLNode* node) {
  if (!node || node->Class() != &I::kClass) throw EIntfCastError();
  return static_cast<I*>(node);
}

template <class T>
IXMLNode* Create(TXMLDocument& doc, xml::Node node, const ClassInfo* type) {
  return doc.Own(std::make_unique<T>(doc, node, type));
}

// The root operation of a family.
template <class I>
I* BindRoot(TXMLDocument& doc, const FamilyInfo& family) {
  return Supports<I>(doc.GetDocBinding(family.rootTag, &I::kClass, family.targetNamespace,
                                       family.rootDeclaration));
}

}  // namespace xmlbind
