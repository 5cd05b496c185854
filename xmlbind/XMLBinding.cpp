#include "xmlbind/XMLBinding.h"

#include <bit>
#include <cstring>
#include <fstream>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

namespace xmlbind {

namespace {

// A handle is its node's pointer: passed both ways without a library call.
static_assert(sizeof(pugi::xml_node) == sizeof(pugi::xml_node_struct*));
inline pugi::xml_node NodeOf(pugi::xml_node_struct* node) {
  return std::bit_cast<pugi::xml_node>(node);
}
inline pugi::xml_node_struct* RawOf(xml::Node node) {
  return std::bit_cast<pugi::xml_node_struct*>(node.Raw());
}

const ClassInfo kPlainNode = {"TXMLNode", "IXMLNode", nullptr, ClassKind::Node, nullptr,
                              0,          nullptr,    nullptr, false,           &Create<TXMLNode>};
// Marks an entry whose registered type is not looked up yet.
const ClassInfo kUnresolved = {};

// A name matches a tag by its qualified name or by its local name.
// Length of the prefix of a qualified name, 0 when it has none.
inline size_t PrefixLength(const char* name) {
  const char* colon = std::strchr(name, ':');
  return colon ? static_cast<size_t>(colon - name) : 0;
}

inline bool EntryMatches(const IXMLNodeList::Entry& e, const char* tag) {
  return (e.name[0] == tag[0] && std::strcmp(e.name, tag) == 0) ||
         (e.local != e.name && e.local[0] == tag[0] && std::strcmp(e.local, tag) == 0);
}

bool NameMatches(const char* qualifiedName, const char* tag) {
  if (std::strcmp(qualifiedName, tag) == 0) return true;
  const char* colon = std::strchr(qualifiedName, ':');
  return colon && std::strcmp(colon + 1, tag) == 0;
}

// A namespace condition: an empty wanted namespace accepts any.
bool NamespaceAccepts(const std::string& wanted, const std::string& actual) {
  return wanted.empty() || &wanted == &actual || xml::SameTextAscii(wanted, actual);
}

[[noreturn]] void NotFound(const std::string& name) {
  throw EXMLDocError("Node \"" + name + "\" not found");
}

[[noreturn]] void ListIndexError(int index) {
  throw EListError("List index out of bounds (" + std::to_string(index) + ")");
}

bool IsCollectionKind(ClassKind k) {
  return k == ClassKind::Collection || k == ClassKind::TextCollection;
}

}  // namespace

// --- IXMLNodeList ---

namespace {
// An element's names and their marks.
inline void SetNames(IXMLNodeList::Entry& e, const char* name) {
  e.name = name;
  const size_t prefix = PrefixLength(name);
  e.local = prefix ? name + prefix + 1 : name;
  e.marks = IXMLNodeList::NameMark(e.local) | (prefix ? IXMLNodeList::NameMark(name) : 0);
}
}  // namespace

IXMLNodeList::Entry IXMLNodeList::MakeEntry(pugi::xml_node node) {
  Entry e{std::bit_cast<pugi::xml_node_struct*>(node),
          nullptr,
          &kUnresolved,
          nullptr,
          nullptr,
          nullptr,
          0};
  // Text nodes have no name; of the named nodes only elements are members.
  const char* name = node.name();
  if (name[0] && node.type() == pugi::node_element) SetNames(e, name);
  return e;
}

const std::string* IXMLNodeList::NamespaceOf(Entry& e) {
  if (!e.ns) e.ns = owner_->ChildNamespace(e);
  return e.ns;
}

void IXMLNodeList::Build() {
  std::vector<Entry> old;
  old.swap(entries_);
  // Grown as it fills: sized from the type up front, the lists left the heap in a shape that
  // malloc trimmed after every document, and the next parse faulted its pages in again.
  entries_.reserve(old.empty() ? 16 : old.size());
  uint64_t marks = 0;
  // A handle is its node's pointer; reading it directly spares a library call per child.
  static_assert(sizeof(pugi::xml_node) == sizeof(pugi::xml_node_struct*));
  for (pugi::xml_node c = owner_->node_.Raw().first_child();; c = c.next_sibling()) {
    pugi::xml_node_struct* raw = std::bit_cast<pugi::xml_node_struct*>(c);
    if (!raw) break;
    Entry& e =
        entries_.emplace_back(Entry{raw, nullptr, &kUnresolved, nullptr, nullptr, nullptr, 0});
    // Text nodes have no name; of the named nodes only elements are members.
    const char* name = c.name();
    if (name[0] && c.type() == pugi::node_element) {
      SetNames(e, name);
      marks |= e.marks;
    }
  }
  // The views a walk made become the list's.
  for (IXMLNode* view = owner_->walked_; view; view = view->nextWalked_) {
    pugi::xml_node_struct* node = RawOf(view->node_);
    if (!node) continue;
    for (Entry& e : entries_)
      if (e.node == node) {
        e.view = view;
        e.type = view->class_;
        e.ns = view->ns_;
      }
  }
  owner_->walked_ = nullptr;
  if (!old.empty()) {
    // Keep the views of the nodes that are still there.
    std::unordered_map<pugi::xml_node_struct*, const Entry*> byNode;
    for (const Entry& e : old)
      if (e.view) byNode.emplace(e.node, &e);
    for (Entry& e : entries_) {
      auto it = byNode.find(e.node);
      if (it != byNode.end() && it->second->view->node_.Raw().internal_object() == e.node) {
        e.view = it->second->view;
        e.type = it->second->type;
        e.ns = it->second->ns;
      }
    }
  }
  built_ = true;
  syncedAt_ = owner_->doc_->Structure();
  ++version_;
  cursor_ = 0;
  skipped_ = 0;
  marks_ = marks;
}

void IXMLNodeList::Sync() {
  if (!built_) return Build();
  TXMLDocument* doc = owner_->doc_;
  // Another view of this element may have changed its children.
  size_t i = 0;
  bool same = true;
  for (xml::Node c = owner_->node_.FirstChild(); c; c = c.NextSibling(), ++i) {
    if (i >= entries_.size() || entries_[i].node != c.Raw().internal_object()) {
      same = false;
      break;
    }
  }
  if (same && i == entries_.size())
    syncedAt_ = doc->Structure();
  else
    Build();
}

const ClassInfo* IXMLNodeList::TypeOf(Entry& e) {
  if (e.type == &kUnresolved) {
    e.type = e.name ? owner_->RegisteredType(e) : &kPlainNode;
  }
  return e.type;
}

IXMLNode* IXMLNodeList::ViewOf(Entry& e) {
  if (!e.view) {
    const ClassInfo* type = TypeOf(e);
    xml::Node n(NodeOf(e.node));
    e.view = type->create(*owner_->doc_, n, type);
    IXMLNode::InitView(e.view, owner_, e.name ? NamespaceOf(e) : nullptr);
  }
  return e.view;
}

namespace {
inline bool EntryIs(IXMLNodeList::Entry& e, const char* name) {
  return (e.local[0] == name[0] && std::strcmp(e.local, name) == 0) ||
         (e.local != e.name && e.name[0] == name[0] && std::strcmp(e.name, name) == 0);
}
}  // namespace

int IXMLNodeList::Scan(size_t from, size_t to, const char* name, const std::string* ns) {
  const uint64_t mark = NameMark(name);
  for (size_t i = from; i < to; ++i) {
    Entry& e = entries_[i];
    if ((e.marks & mark) && EntryIs(e, name) &&
        (ns->empty() || NamespaceAccepts(*ns, *NamespaceOf(e))))
      return static_cast<int>(i);
  }
  return -1;
}

int IXMLNodeList::Find(const char* name, const std::string* ns) {
  const uint64_t mark = NameMark(name);
  if (!(marks_ & mark)) return -1;
  const size_t from = cursor_;
  const size_t count = entries_.size();
  uint64_t passed = 0;
  for (size_t i = from; i < count; ++i) {
    Entry& e = entries_[i];
    passed |= e.marks;
    if (!(e.marks & mark) || !EntryIs(e, name) ||
        !(ns->empty() || NamespaceAccepts(*ns, *NamespaceOf(e))))
      continue;
    // The first match wins: one before the cursor comes first.
    if (skipped_ & mark) {
      int earlier = Scan(0, from, name, ns);
      if (earlier >= 0) return earlier;
    }
    skipped_ |= passed;
    cursor_ = i + 1;
    return static_cast<int>(i);
  }
  return (skipped_ & mark) ? Scan(0, from, name, ns) : -1;
}

void IXMLNodeList::InsertEntry(size_t at, xml::Node node) {
  entries_.insert(entries_.begin() + static_cast<long>(at), MakeEntry(node.Raw()));
  marks_ |= entries_[at].marks;
  if (at < cursor_) {
    ++cursor_;
    skipped_ |= entries_[at].marks;
  }
  ++version_;
}

void IXMLNodeList::RemoveEntry(size_t at) {
  entries_.erase(entries_.begin() + static_cast<long>(at));
  if (at < cursor_) --cursor_;
  ++version_;
}

int IXMLNodeList::Count() {
  Ensure();
  return static_cast<int>(entries_.size());
}

IXMLNode* IXMLNodeList::Get(int index) {
  Ensure();
  if (index < 0 || index >= static_cast<int>(entries_.size())) ListIndexError(index);
  return ViewOf(entries_[static_cast<size_t>(index)]);
}

IXMLNode* IXMLNodeList::FindNode(const std::string& name) {
  Ensure();
  int i = Find(name.c_str(), owner_->ns_);
  return i < 0 ? nullptr : ViewOf(entries_[static_cast<size_t>(i)]);
}

IXMLNode* IXMLNodeList::Nodes(const std::string& name) {
  int i = owner_->LookupChild(name.c_str(), nullptr);
  return ViewOf(entries_[static_cast<size_t>(i)]);
}

IXMLNode* IXMLNodeList::First() {
  return Count() == 0 ? nullptr : Get(0);
}

IXMLNode* IXMLNodeList::Last() {
  return Count() == 0 ? nullptr : Get(Count() - 1);
}

int IXMLNodeList::IndexOf(const IXMLNode* node) {
  Ensure();
  for (size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].view == node ||
        (node && entries_[i].node == node->node_.Raw().internal_object()))
      return static_cast<int>(i);
  return -1;
}

// --- IXMLNode ---

IXMLNode::IXMLNode(TXMLDocument& doc, xml::Node node, const ClassInfo* type)
    : doc_(&doc), node_(node), class_(type ? type : &kPlainNode) {}

IXMLNode::~IXMLNode() = default;

void IXMLNode::InitView(IXMLNode* view, IXMLNode* parent, const std::string* ns) {
  view->parent_ = parent;
  view->ns_ = ns ? ns : view->doc_->Intern("");
  const ClassInfo* type = view->class_;
  if (IsCollectionKind(type->kind)) {
    auto* c = static_cast<IXMLNodeCollection*>(view);
    std::string tag = type->itemTag ? type->itemTag : "";
    c->Setup(view, tag, type->itemType, type->kind == ClassKind::TextCollection, view->ns_);
  }
}

namespace {
inline bool IsNull(pugi::xml_node n) {
  return !std::bit_cast<pugi::xml_node_struct*>(n);
}

inline bool IsNull(pugi::xml_attribute a) {
  static_assert(sizeof(pugi::xml_attribute) == sizeof(pugi::xml_attribute_struct*));
  return !std::bit_cast<pugi::xml_attribute_struct*>(a);
}

// xmlns and xmlns:p name namespace declarations.
inline bool IsDeclarationName(const char* name) {
  return name[0] == 'x' && std::strncmp(name, "xmlns", 5) == 0 && (name[5] == 0 || name[5] == ':');
}

// Whether the element or an ancestor declares a prefix for uri: without one no prefix is found
// for it, and the declarations need not be resolved.
bool DeclaresPrefixFor(pugi::xml_node n, const std::string& uri) {
  for (; !IsNull(n) && n.type() == pugi::node_element; n = n.parent())
    for (pugi::xml_attribute a = n.first_attribute(); !IsNull(a); a = a.next_attribute()) {
      const char* name = a.name();
      if (IsDeclarationName(name) && name[5] == ':' && uri == a.value()) return true;
    }
  return false;
}

// Whether an element carries a namespace declaration.
bool DeclaresNamespace(pugi::xml_node n) {
  for (pugi::xml_attribute a = n.first_attribute(); !IsNull(a); a = a.next_attribute())
    if (IsDeclarationName(a.name())) return true;
  return false;
}
}  // namespace

size_t IXMLNode::OwnPrefixLength() {
  if (ownPrefix_ < 0) ownPrefix_ = static_cast<int>(PrefixLength(node_.Raw().name()));
  return static_cast<size_t>(ownPrefix_);
}

bool IXMLNode::HasOwnPrefix(const std::string& qualifiedName) {
  const size_t len = PrefixLength(qualifiedName.c_str());
  return len == OwnPrefixLength() &&
         (len == 0 || std::strncmp(qualifiedName.c_str(), node_.Raw().name(), len) == 0);
}

const std::string* IXMLNode::ChildNamespace(const IXMLNodeList::Entry& e) {
  return ChildNamespace(NodeOf(e.node), e.name, e.local);
}

const std::string* IXMLNode::ChildNamespace(pugi::xml_node child, const char* name,
                                            const char* local) {
  // Same prefix as this element and no declarations of its own: same namespace.
  if (ns_) {
    size_t len = local == name ? 0 : static_cast<size_t>(local - name - 1);
    if (len == OwnPrefixLength() &&
        (len == 0 || std::strncmp(name, node_.Raw().name(), len) == 0) && !DeclaresNamespace(child))
      return ns_;
  }
  return doc_->Intern(xml::Node(child).NamespaceURI());
}

namespace {
// Whether an element's qualified name or its local part is tag (a name without a prefix), in one
// pass over the name; also gives the name's marks.
inline bool ChildNameIs(const char* name, const char* tag, const char*& local, uint64_t& marks) {
  const char* n = name;
  const char* t = tag;
  while (*n && *n == *t) ++n, ++t;
  if (!*n && !*t) {
    local = name;
    marks = IXMLNodeList::NameMark(name);
    return true;
  }
  // The common start holds no colon, as tag has none.
  n = *n ? std::strchr(n, ':') : nullptr;
  if (!n) {
    local = name;
    marks = IXMLNodeList::NameMark(name);
    return false;
  }
  local = n + 1;
  marks = IXMLNodeList::NameMark(local) | IXMLNodeList::NameMark(name);
  return std::strcmp(local, tag) == 0;
}
}  // namespace

pugi::xml_node_struct* IXMLNode::WalkScan(pugi::xml_node_struct* from, pugi::xml_node_struct* to,
                                          const char* tag) {
  for (pugi::xml_node c = NodeOf(from); std::bit_cast<pugi::xml_node_struct*>(c) != to;
       c = c.next_sibling()) {
    const char* name = c.name();
    if (!name[0] || c.type() != pugi::node_element) continue;
    const char* local;
    uint64_t marks;
    if (ChildNameIs(name, tag, local, marks) &&
        (ns_->empty() || NamespaceAccepts(*ns_, *ChildNamespace(c, name, local))))
      return std::bit_cast<pugi::xml_node_struct*>(c);
  }
  return nullptr;
}

pugi::xml_node_struct* IXMLNode::WalkToChild(const char* tag, const std::string** childNs) {
  const uint64_t mark = IXMLNodeList::NameMark(tag);
  if (walkAt_ != doc_->Structure()) {
    walkLast_ = nullptr;
    walkSkipped_ = 0;
    walkAhead_ = ~uint64_t{0};
    walkAt_ = doc_->Structure();
  }
  pugi::xml_node_struct* from =
      walkLast_ ? std::bit_cast<pugi::xml_node_struct*>(NodeOf(walkLast_).next_sibling())
                : std::bit_cast<pugi::xml_node_struct*>(node_.Raw().first_child());
  auto earlier = [&] {
    return walkLast_ ? WalkScan(std::bit_cast<pugi::xml_node_struct*>(node_.Raw().first_child()),
                                from, tag)
                     : nullptr;
  };
  if (!(walkAhead_ & mark)) return (walkSkipped_ & mark) ? earlier() : nullptr;
  uint64_t passed = 0;
  for (pugi::xml_node c = NodeOf(from); !IsNull(c); c = c.next_sibling()) {
    // Text has no name; a processing instruction's name only adds a mark.
    const char* name = c.name();
    if (!name[0]) continue;
    const char* local;
    uint64_t marks;
    const bool named = ChildNameIs(name, tag, local, marks);
    passed |= marks;
    if (!named || c.type() != pugi::node_element) continue;
    // A child without prefix or attributes under an element without prefix is in its namespace.
    const std::string* ns = nullptr;
    if (!ns_->empty()) {
      if (local == name && OwnPrefixLength() == 0 && IsNull(c.first_attribute())) {
        ns = ns_;
      } else {
        ns = ChildNamespace(c, name, local);
        if (!NamespaceAccepts(*ns_, *ns)) continue;
      }
    }
    // The first match wins: one before the last match comes first.
    if (walkSkipped_ & mark)
      if (pugi::xml_node_struct* before = earlier()) return before;
    if (childNs) *childNs = ns;
    walkSkipped_ |= passed;
    walkLast_ = std::bit_cast<pugi::xml_node_struct*>(c);
    return walkLast_;
  }
  walkAhead_ = passed;
  return (walkSkipped_ & mark) ? earlier() : nullptr;
}

uint64_t IXMLNode::AppendTextMember(const char* tag) {
  // Straight on the library: this runs for every absent member a read finds.
  pugi::xml_node self = node_.Raw();
  if (doc_->Options & doNodeAutoIndent) {
    const std::string& indent = doc_->Indentation(Depth() + 1);
    self.append_child(pugi::node_pcdata).set_value(indent.data(), indent.size());
  }
  // Under this element's prefix, in its namespace: nothing to declare.
  uint64_t marks = IXMLNodeList::NameMark(tag);
  pugi::xml_node el;
  if (OwnPrefixLength() == 0) {
    el = self.append_child(tag);
  } else {
    const std::string name = std::string(node_.Prefix()) + ":" + tag;
    el = self.append_child(name.c_str());
    marks |= IXMLNodeList::NameMark(name.c_str());
  }
  el.append_child(pugi::node_pcdata);
  doc_->StructureChanged();
  return marks;
}

const ClassInfo* IXMLNode::RegisteredType(IXMLNodeList::Entry& e) {
  auto nsOk = [&](const std::string* wanted) {
    if (wanted->empty()) return true;
    if (!e.ns) e.ns = ChildNamespace(e);
    return NamespaceAccepts(*wanted, *e.ns);
  };
  for (const Registration& r : extraRegistrations_)
    if (EntryMatches(e, r.tag.c_str()) && nsOk(r.ns)) return r.type ? r.type : &kPlainNode;
  // Tags have no prefix, so every child a tag matches is matched by no member before the first
  // member of that tag: a list's items start where the item before them found its member.
  int from = 0;
  if (tagMemo_ > 0 && EntryMatches(e, class_->members[tagMemo_].tag)) from = tagMemo_;
  bool first = true;
  for (int i = from; i < class_->memberCount; ++i) {
    const MemberInfo& m = class_->members[i];
    if ((m.kind != MemberKind::Child && m.kind != MemberKind::List) || !m.type) continue;
    if (!EntryMatches(e, m.tag)) continue;
    if (first) {
      tagMemo_ = i;
      first = false;
    }
    if (nsOk(m.ns ? doc_->Intern(m.ns) : ns_) || (m.ns && nsOk(ns_))) return m.type;
  }
  if (IsCollectionKind(class_->kind) && class_->itemType && class_->itemTag &&
      EntryMatches(e, class_->itemTag) && nsOk(ns_))
    return class_->itemType;
  return &kPlainNode;
}

int IXMLNode::Depth() {
  if (depth_ < 0) {
    xml::Node p = node_.Parent();
    if (parent_ && RawOf(p) && RawOf(parent_->node_) == RawOf(p))
      return depth_ = parent_->Depth() + 1;
    depth_ = 0;
    for (; p && p.IsElement(); p = p.Parent()) ++depth_;
  }
  return depth_;
}

int IXMLNode::CreateChildElement(const std::string& qualifiedName, const std::string* ns,
                                 xml::Node before) {
  IXMLNodeList* list = ChildNodes();
  size_t at = list->entries_.size();
  if (before) {
    for (size_t i = 0; i < list->entries_.size(); ++i)
      if (list->entries_[i].node == before.Raw().internal_object()) at = i;
  }
  if (doc_->Options & doNodeAutoIndent)
    list->InsertEntry(at++, node_.InsertText(doc_->Indentation(Depth() + 1), before));
  // Same prefix and namespace as this element: nothing to declare.
  bool declare = (doc_->Options & doNamespaceDecl) && !(ns == ns_ && HasOwnPrefix(qualifiedName));
  xml::Node el = node_.InsertElement(qualifiedName, *ns, before, declare);
  list->InsertEntry(at, el);
  doc_->StructureChanged();
  list->syncedAt_ = doc_->Structure();
  return static_cast<int>(at);
}

int IXMLNode::LookupChild(const char* tag, const char* nsOverride) {
  const std::string* ns = nsOverride ? doc_->Intern(nsOverride) : ns_;
  IXMLNodeList* list = ChildNodes();
  int i = list->Find(tag, ns);
  // A member matched in its own namespace also accepts the parent's.
  if (i < 0 && nsOverride) i = list->Find(tag, ns_);
  if (i >= 0) return i;
  if (!(doc_->Options & doNodeAutoCreate)) NotFound(tag);
  std::string prefix;
  if (!nsOverride) {
    if (OwnPrefixLength() == 0) return CreateChildElement(tag, ns, xml::Node());
    prefix = std::string(node_.Prefix());
  } else if (!ns->empty() && (doc_->Options & doAutoPrefix)) {
    if (!node_.LookupPrefix(*ns, prefix)) prefix.clear();
  }
  return CreateChildElement(prefix.empty() ? std::string(tag) : prefix + ":" + tag, ns,
                            xml::Node());
}

void IXMLNode::MakeTextChild(xml::Node element, IXMLNode* view) {
  element.AppendText("");
  doc_->StructureChanged();
  if (view && view->children_ && view->children_->built_) view->children_->Build();
}

std::string IXMLNode::ElementText(xml::Node element, IXMLNode* view) {
  pugi::xml_node first = element.Raw().first_child();
  if (IsNull(first)) {
    MakeTextChild(element, view);
    return {};
  }
  if (IsNull(first.next_sibling())) {
    const pugi::xml_node_type t = first.type();
    if (t == pugi::node_pcdata || t == pugi::node_cdata) return std::string(first.value());
  }
  throw EXMLDocError("Element \"" + std::string(element.Name()) +
                     "\" does not contain a single text node");
}

void IXMLNode::SetElementText(xml::Node element, IXMLNode* view, const std::string& value) {
  xml::Node first = element.FirstChild();
  if (!first) {
    MakeTextChild(element, view);
    first = element.FirstChild();
  }
  if (first.NextSibling() || !first.IsTextLike())
    throw EXMLDocError("Element \"" + std::string(element.Name()) +
                       "\" does not contain a single text node");
  first.SetValue(value);
}

std::string IXMLNode::GetMemberText(const char* tag) {
  // No child list is held and no other view of this element can hold one: read the document.
  if (!children_ && childOwner_ == this && !doc_->MayHaveTwins()) {
    // What is made here is appended, or goes inside the child: the walk's place still holds.
    pugi::xml_node_struct* found = WalkToChild(tag);
    if (!found) {
      if (!(doc_->Options & doNodeAutoCreate)) NotFound(tag);
      walkAhead_ |= AppendTextMember(tag);
      walkAt_ = doc_->Structure();
      return {};
    }
    std::string text = ElementText(xml::Node(NodeOf(found)), nullptr);
    walkAt_ = doc_->Structure();
    return text;
  }
  int i = LookupChild(tag, nullptr);
  auto& e = childOwner_->children_->entries_[static_cast<size_t>(i)];
  return ElementText(xml::Node(NodeOf(e.node)), e.view);
}

void IXMLNode::SetMemberText(const char* tag, const std::string& value) {
  int i = LookupChild(tag, nullptr);
  auto& e = childOwner_->children_->entries_[static_cast<size_t>(i)];
  SetElementText(xml::Node(NodeOf(e.node)), e.view, value);
}

namespace {
pugi::xml_attribute FindDataAttribute(xml::Node node, const char* name) {
  for (pugi::xml_attribute a = node.Raw().first_attribute(); !IsNull(a); a = a.next_attribute()) {
    const char* own = a.name();
    if (!IsDeclarationName(own) && NameMatches(own, name)) return a;
  }
  return {};
}
}  // namespace

std::string IXMLNode::GetMemberAttr(const char* tag) {
  pugi::xml_attribute a = FindDataAttribute(node_, tag);
  if (!IsNull(a)) return a.value();
  if (!(doc_->Options & doNodeAutoCreate)) NotFound(tag);
  node_.SetAttribute(tag, "");
  return {};
}

void IXMLNode::SetMemberAttr(const char* tag, const std::string& value) {
  if (pugi::xml_attribute a = FindDataAttribute(node_, tag))
    a.set_value(value.c_str());
  else
    node_.SetAttribute(tag, value);
}

IXMLNode* IXMLNode::MemberChild(const char* tag, const char* ns) {
  // As for a text member: no child list held, none elsewhere; an absent child is made by the list.
  if (!ns && !children_ && childOwner_ == this && !doc_->MayHaveTwins()) {
    const std::string* childNs = nullptr;
    if (pugi::xml_node_struct* found = WalkToChild(tag, &childNs))
      return WalkedChildView(found, childNs);
  }
  int i = LookupChild(tag, ns);
  IXMLNodeList* list = &*childOwner_->children_;
  return list->ViewOf(list->entries_[static_cast<size_t>(i)]);
}

IXMLNode* IXMLNode::WalkedChildView(pugi::xml_node_struct* child, const std::string* ns) {
  // A view whose element was removed lets go of it; the node may have been reused since.
  for (IXMLNode* view = walked_; view; view = view->nextWalked_)
    if (RawOf(view->node_) == child) return view;
  IXMLNodeList::Entry e = IXMLNodeList::MakeEntry(NodeOf(child));
  e.ns = ns;
  const ClassInfo* type = RegisteredType(e);
  IXMLNode* view = type->create(*doc_, xml::Node(NodeOf(child)), type);
  InitView(view, this, e.ns ? e.ns : ChildNamespace(e));
  view->nextWalked_ = walked_;
  walked_ = view;
  return view;
}

IXMLNodeCollection* IXMLNode::MemberList(const char* tag) {
  for (int i = 0; i < class_->memberCount; ++i) {
    const MemberInfo& m = class_->members[i];
    if ((m.kind != MemberKind::List && m.kind != MemberKind::TextList) ||
        std::strcmp(m.tag, tag) != 0)
      continue;
    if (lists_.empty()) lists_.resize(static_cast<size_t>(class_->memberCount), nullptr);
    IXMLNodeCollection*& slot = lists_[static_cast<size_t>(i)];
    if (!slot) {
      IXMLNode* view = m.listType->create(*doc_, node_, m.listType);
      view->parent_ = parent_;
      view->ns_ = ns_;
      slot = static_cast<IXMLNodeCollection*>(view);
      slot->Setup(this, tag, m.type, m.kind == MemberKind::TextList, ns_);
    }
    return slot;
  }
  throw EIntfCastError();
}

bool IXMLNode::IsTextElement() const {
  xml::Node first = node_.FirstChild();
  return node_.IsElement() && first && !first.NextSibling() && first.IsTextLike();
}

std::string IXMLNode::Text() {
  if (node_.IsElement()) return ElementText(node_, this);
  return std::string(node_.Value());
}

void IXMLNode::SetText(const std::string& value) {
  if (node_.IsElement())
    SetElementText(node_, this, value);
  else
    node_.SetValue(value);
}

IXMLNodeList* IXMLNode::MakeChildNodes() {
  IXMLNode* owner = childOwner_;
  owner->children_.emplace(IXMLNodeList::Key(), owner);
  owner->children_->Build();
  return &*owner->children_;
}

bool IXMLNode::HasChildNodes() {
  return static_cast<bool>(node_.FirstChild());
}

IXMLNode* IXMLNode::NextSibling() {
  if (!parent_) return nullptr;
  IXMLNodeList* list = parent_->ChildNodes();
  int i = list->IndexOf(this);
  return (i < 0 || i + 1 >= list->Count()) ? nullptr : list->Get(i + 1);
}

IXMLNode* IXMLNode::PreviousSibling() {
  if (!parent_) return nullptr;
  IXMLNodeList* list = parent_->ChildNodes();
  int i = list->IndexOf(this);
  return i <= 0 ? nullptr : list->Get(i - 1);
}

bool IXMLNode::HasAttribute(const std::string& name) const {
  return static_cast<bool>(FindDataAttribute(node_, name.c_str()));
}

std::string IXMLNode::GetAttribute(const std::string& name) const {
  pugi::xml_attribute a = FindDataAttribute(node_, name.c_str());
  return a ? a.value() : std::string();
}

void IXMLNode::SetAttribute(const std::string& name, const std::string& value) {
  node_.SetAttribute(name, value);
}

std::vector<std::pair<std::string, std::string>> IXMLNode::AttributeNodes() const {
  std::vector<std::pair<std::string, std::string>> out;
  for (const xml::Attr& a : node_.Attributes())
    out.emplace_back(std::string(a.Name()), std::string(a.Value()));
  return out;
}

void IXMLNode::RegisterChildNode(const std::string& tag, const ClassInfo* type) {
  const std::string* ns = ns_ ? ns_ : doc_->Intern("");
  bool replaced = false;
  for (Registration& r : extraRegistrations_)
    if (r.tag == tag && r.ns == ns) {
      r.type = type;
      replaced = true;
    }
  if (!replaced) extraRegistrations_.push_back({tag, ns, type});
  if (children_ || walked_) {
    children_.reset();
    walked_ = nullptr;
    doc_->NoteDroppedViews();
  }
}

// --- IXMLNodeCollection ---

IXMLNodeCollection::IXMLNodeCollection(TXMLDocument& doc, xml::Node node, const ClassInfo* type)
    : IXMLNode(doc, node, type) {}

void IXMLNodeCollection::Setup(IXMLNode* holder, const std::string& itemTag,
                               const ClassInfo* itemType, bool textItems,
                               const std::string* itemNs) {
  holder_ = holder;
  childOwner_ = holder;
  itemType_ = itemType;
  textItems_ = textItems;
  itemNs_ = itemNs;
  itemTag_ = itemTag;
  if (!itemTag.empty() && !itemNs->empty() && (doc_->Options & doAutoPrefix)) {
    std::string prefix(holder->node_.Prefix());
    if (prefix.empty() && DeclaresPrefixFor(holder->node_.Raw(), *itemNs) &&
        !holder->node_.LookupPrefix(*itemNs, prefix))
      prefix.clear();
    if (!prefix.empty()) itemTag_ = prefix + ":" + itemTag;
  }
  itemPrefixed_ = itemTag_.find(':') != std::string::npos;
}

bool IXMLNodeCollection::IsItem(IXMLNodeList::Entry& e) {
  if (!e.name) return false;
  IXMLNodeList* list = &*holder_->childOwner_->children_;
  if (e.local != e.name || itemPrefixed_) {
    if (std::string_view(e.local) != xml::LocalNameOf(itemTag_)) return false;
    if (!xml::SameTextAscii(*list->NamespaceOf(e), *itemNs_)) return false;
  } else if (itemTag_[0] != e.name[0] || std::strcmp(itemTag_.c_str(), e.name) != 0) {
    return false;
  }
  return textItems_ || list->TypeOf(e) == itemType_;
}

const std::vector<IXMLNode*>& IXMLNodeCollection::Items() {
  IXMLNodeList* list = holder_->ChildNodes();
  if (itemsAt_ == list->version_) return items_;
  items_.clear();
  if (!itemTag_.empty())
    for (auto& e : list->entries_)
      if (IsItem(e)) items_.push_back(list->ViewOf(e));
  itemsAt_ = list->version_;
  return items_;
}

int IXMLNodeCollection::Count() {
  return static_cast<int>(Items().size());
}

IXMLNode* IXMLNodeCollection::ItemNode(int index) {
  const auto& items = Items();
  if (index < 0 || index >= static_cast<int>(items.size())) ListIndexError(index);
  return items[static_cast<size_t>(index)];
}

IXMLNode* IXMLNodeCollection::Nodes(int index) {
  return ItemNode(index);
}

std::string IXMLNodeCollection::ItemText(int index) {
  IXMLNode* item = ItemNode(index);
  if (class_->variantItemRead) {
    if (item->IsTextElement()) {
      std::string_view v = item->node_.FirstChild().Value();
      if (!v.empty()) return std::string(v);
    }
    throw EVariantTypeCastError("Could not convert variant of type (Null) into type (OleStr)");
  }
  return item->Text();
}

IXMLNode* IXMLNodeCollection::AddItem(int index) {
  if (itemTag_.empty()) throw EXMLDocError("ItemTag property is not initialized");
  IXMLNodeList* list = holder_->ChildNodes();
  int count = static_cast<int>(list->entries_.size());
  if (index < -1 || index > count) throw EArgumentOutOfRangeException();
  xml::Node before;
  if (index >= 0 && index < count)
    before = xml::Node(NodeOf(list->entries_[static_cast<size_t>(index)].node));
  int at = holder_->CreateChildElement(itemTag_, itemNs_, before);
  return list->ViewOf(list->entries_[static_cast<size_t>(at)]);
}

IXMLNode* IXMLNodeCollection::AddTextItem(int index, const std::string& value) {
  IXMLNode* item = AddItem(index);
  item->SetText(value);
  return item;
}

void IXMLNodeCollection::Delete(int index) {
  IXMLNode* item = ItemNode(index);
  IXMLNodeList* list = holder_->ChildNodes();
  int at = list->IndexOf(item);
  xml::Node dom = item->node_;
  // Views of the removed elements, wherever they are held, let go of them.
  std::unordered_set<const void*> gone;
  std::vector<pugi::xml_node> pending{dom.Raw()};
  while (!pending.empty()) {
    pugi::xml_node n = pending.back();
    pending.pop_back();
    gone.insert(n.internal_object());
    for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling()) pending.push_back(c);
  }
  list->RemoveEntry(static_cast<size_t>(at));
  holder_->node_.RemoveChild(dom);
  doc_->DetachViews(&gone);
  doc_->StructureChanged();
  list->syncedAt_ = doc_->Structure();
}

void IXMLNodeCollection::Clear() {
  for (int i = Count() - 1; i >= 0; --i) Delete(i);
}

int IXMLNodeCollection::Remove(IXMLNode* item) {
  const auto& items = Items();
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i] == item) {
      Delete(static_cast<int>(i));
      return static_cast<int>(i);
    }
  return -1;
}

// --- TXMLDocument ---

const std::string& TXMLDocument::Indentation(int levels) {
  if (indentOf_ != NodeIndentStr) {
    indents_.clear();
    indentOf_ = NodeIndentStr;
  }
  while (static_cast<int>(indents_.size()) <= levels)
    indents_.push_back(indents_.empty() ? std::string("\n") : indents_.back() + NodeIndentStr);
  return indents_[static_cast<size_t>(levels)];
}

TXMLDocument::TXMLDocument() {
  Intern("");
}

TXMLDocument::~TXMLDocument() = default;

const std::string* TXMLDocument::Intern(std::string_view ns) {
  for (const auto& s : namespaces_)
    if (*s == ns) return s.get();
  namespaces_.push_back(std::make_unique<std::string>(ns));
  return namespaces_.back().get();
}

void TXMLDocument::DetachViews(const std::unordered_set<const void*>* gone) {
  for (auto& view : views_) {
    if (gone && !gone->count(view->node_.Id())) continue;
    view->node_ = xml::Node();
    view->children_.reset();
    view->walked_ = nullptr;
  }
}

void TXMLDocument::DropTopLevel() {
  if (docElement_) {
    docElement_ = nullptr;
    twins_ = true;
  }
}

void TXMLDocument::SetXML(std::string text) {
  SetActive(false);
  text_ = std::move(text);
}

void TXMLDocument::LoadFromXML(std::string text) {
  SetXML(std::move(text));
  SetActive(true);
}

void TXMLDocument::LoadFromFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw EXMLDocError("Cannot open file \"" + path + "\"");
  std::ostringstream text;
  text << in.rdbuf();
  LoadFromXML(text.str());
}

void TXMLDocument::SetActive(bool active) {
  if (active == active_) return;
  DropTopLevel();
  DetachViews(nullptr);
  if (active) {
    dom_.LoadFromString(text_);
    active_ = true;
  } else {
    dom_.Clear();
    active_ = false;
  }
  StructureChanged();
}

IXMLNode* TXMLDocument::DocumentElement() {
  SetActive(true);
  return WrapDocumentElement();
}

IXMLNode* TXMLDocument::WrapDocumentElement(const std::string* createdNs) {
  if (docElement_) return docElement_;
  xml::Node el = dom_.DocumentElement();
  if (!el) return nullptr;
  const std::string* ns = createdNs ? createdNs : Intern(el.NamespaceURI());
  const ClassInfo* type = &kPlainNode;
  for (const RootBinding& r : roots_)
    if (NameMatches(el.Raw().name(), r.tag.c_str()) && NamespaceAccepts(r.ns, *ns)) {
      type = r.type;
      break;
    }
  docElement_ = type->create(*this, el, type);
  IXMLNode::InitView(docElement_, nullptr, ns);
  return docElement_;
}

IXMLNode* TXMLDocument::GetDocBinding(const std::string& rootTag, const ClassInfo* rootType,
                                      const std::string& namespaceURI,
                                      RootDeclaration declaration) {
  bool replaced = false;
  for (RootBinding& r : roots_)
    if (r.tag == rootTag && r.ns == namespaceURI) {
      r.type = rootType;
      replaced = true;
    }
  if (!replaced) roots_.push_back({rootTag, namespaceURI, rootType});
  DropTopLevel();
  SetActive(true);
  const std::string* createdNs = nullptr;
  if (!dom_.DocumentElement()) {
    bool declare = declaration == RootDeclaration::Always || (Options & doNamespaceDecl) != 0;
    dom_.CreateDocumentElement(rootTag, namespaceURI, declare);
    StructureChanged();
    createdNs = Intern(namespaceURI);
  }
  return WrapDocumentElement(createdNs);
}

}  // namespace xmlbind
