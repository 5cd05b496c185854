#include "platform/xml/XmlDom.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace xml {

namespace {

constexpr unsigned kParseFlags = pugi::parse_default | pugi::parse_ws_pcdata |
                                 pugi::parse_comments | pugi::parse_pi | pugi::parse_declaration |
                                 pugi::parse_doctype;

// Reference expansion and line-end normalisation cost a slower scan of every
// text; without a '&' or a CR byte anywhere they cannot change a thing. Raw
// bytes are looked at, so UTF-16/32 input keeps both (their code units carry
// the same low byte).
unsigned ParseFlagsFor(std::string_view text) {
  unsigned flags = kParseFlags;
  if (!std::memchr(text.data(), '&', text.size())) flags &= ~pugi::parse_escapes;
  if (!std::memchr(text.data(), '\r', text.size())) flags &= ~pugi::parse_eol;
  return flags;
}

bool IsBlank(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
}

// Line number (from 1) of a byte offset, and the first 40 characters of that line.
void LineOf(std::string_view text, size_t offset, int& line, std::string& src) {
  offset = std::min(offset, text.size());
  line = 1 +
         static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(offset), '\n'));
  size_t begin = text.substr(0, offset).rfind('\n');
  begin = begin == std::string_view::npos ? 0 : begin + 1;
  size_t end = text.find('\n', begin);
  std::string_view l =
      text.substr(begin, end == std::string_view::npos ? text.size() - begin : end - begin);
  if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
  src = std::string(l.substr(0, 40));
}

std::string DeclName(std::string_view prefix) {
  return prefix.empty() ? std::string("xmlns") : "xmlns:" + std::string(prefix);
}

}  // namespace

EDOMParseError::EDOMParseError(const std::string& reason, int line, const std::string& srcText)
    : rtl::Exception(reason + "\n" + "Linha" + ": " + std::to_string(line) + "\n" + srcText),
      reason_(reason),
      line_(line),
      srcText_(srcText) {}

bool SameTextAscii(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x == y) continue;
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

std::string_view PrefixOf(std::string_view qualifiedName) {
  size_t colon = qualifiedName.find(':');
  return colon == std::string_view::npos ? std::string_view() : qualifiedName.substr(0, colon);
}

std::string_view LocalNameOf(std::string_view qualifiedName) {
  size_t colon = qualifiedName.find(':');
  return colon == std::string_view::npos ? qualifiedName : qualifiedName.substr(colon + 1);
}

// --- Attr ---

void Attr::SetValue(std::string_view value) {
  a_.set_value(value.data(), value.size());
}

bool Attr::IsNamespaceDecl() const {
  std::string_view n = a_.name();
  return n == "xmlns" || n.substr(0, 6) == "xmlns:";
}

// --- Node ---

NodeType Node::Type() const {
  switch (n_.type()) {
    case pugi::node_null:
      return NodeType::Null;
    case pugi::node_document:
      return NodeType::Document;
    case pugi::node_element:
      return NodeType::Element;
    case pugi::node_pcdata:
      return NodeType::Text;
    case pugi::node_cdata:
      return NodeType::CData;
    case pugi::node_comment:
      return NodeType::Comment;
    case pugi::node_pi:
      return NodeType::ProcessingInstruction;
    default:
      return NodeType::Other;
  }
}

bool Node::LookupNamespaceURI(std::string_view prefix, std::string& uri) const {
  if (prefix == "xml") {
    uri = kXmlNamespace;
    return true;
  }
  if (prefix == "xmlns") {
    uri = kXmlnsNamespace;
    return true;
  }
  const std::string decl = DeclName(prefix);
  for (pugi::xml_node e = n_; e && e.type() == pugi::node_element; e = e.parent()) {
    if (pugi::xml_attribute a = e.attribute(decl.c_str())) {
      uri = a.value();
      return true;
    }
  }
  uri.clear();
  return false;
}

std::string Node::NamespaceURI() const {
  if (!IsElement()) return {};
  std::string uri;
  LookupNamespaceURI(Prefix(), uri);
  return uri;
}

bool Node::LookupPrefix(std::string_view uri, std::string& prefix) const {
  for (pugi::xml_node e = n_; e && e.type() == pugi::node_element; e = e.parent()) {
    for (pugi::xml_attribute a : e.attributes()) {
      Attr at(a);
      if (!at.IsNamespaceDecl() || at.Value() != uri) continue;
      std::string_view p = at.Name() == "xmlns" ? std::string_view() : at.LocalName();
      std::string inScope;
      // A declaration nearer to this element may rebind the same prefix.
      if (LookupNamespaceURI(p, inScope) && inScope == uri) {
        prefix = std::string(p);
        return true;
      }
    }
  }
  return false;
}

bool Node::DeclaresNamespace() const {
  for (pugi::xml_attribute a : n_.attributes())
    if (Attr(a).IsNamespaceDecl()) return true;
  return false;
}

void Node::SetValue(std::string_view value) {
  n_.set_value(value.data(), value.size());
}

std::vector<Node> Node::ChildNodes() const {
  std::vector<Node> out;
  for (pugi::xml_node c = n_.first_child(); c; c = c.next_sibling()) out.emplace_back(c);
  return out;
}

size_t Node::ChildCount() const {
  size_t n = 0;
  for (pugi::xml_node c = n_.first_child(); c; c = c.next_sibling()) ++n;
  return n;
}

Node Node::ChildAt(size_t index) const {
  pugi::xml_node c = n_.first_child();
  for (; c && index > 0; --index) c = c.next_sibling();
  return Node(c);
}

std::vector<Attr> Node::Attributes() const {
  std::vector<Attr> out;
  for (pugi::xml_attribute a : n_.attributes()) out.emplace_back(a);
  return out;
}

Attr Node::FindAttribute(std::string_view name) const {
  for (pugi::xml_attribute a : n_.attributes()) {
    std::string_view q = a.name();
    if (q == name || LocalNameOf(q) == name) return Attr(a);
  }
  return Attr();
}

Attr Node::SetAttribute(std::string_view name, std::string_view value) {
  const std::string n(name);
  pugi::xml_attribute a = n_.attribute(n.c_str());
  if (!a) a = n_.append_attribute(n.c_str());
  a.set_value(value.data(), value.size());
  return Attr(a);
}

bool Node::RemoveAttribute(std::string_view name) {
  return n_.remove_attribute(std::string(name).c_str());
}

Node Node::InsertElement(std::string_view qualifiedName, std::string_view namespaceURI, Node before,
                         bool declare) {
  pugi::xml_node e = before ? n_.insert_child_before(pugi::node_element, before.n_)
                            : n_.append_child(pugi::node_element);
  e.set_name(std::string(qualifiedName).c_str());
  Node created(e);
  if (declare) {
    std::string_view prefix = PrefixOf(qualifiedName);
    std::string inScope;
    bool bound = created.LookupNamespaceURI(prefix, inScope);
    if (bound ? inScope != namespaceURI : !namespaceURI.empty())
      created.SetAttribute(DeclName(prefix), namespaceURI);
  }
  return created;
}

Node Node::InsertElementAt(size_t index, std::string_view qualifiedName,
                           std::string_view namespaceURI, bool declare) {
  return InsertElement(qualifiedName, namespaceURI, ChildAt(index), declare);
}

Node Node::AppendElementInOwnNamespace(std::string_view localName) {
  std::string_view prefix = Prefix();
  std::string name =
      prefix.empty() ? std::string(localName) : std::string(prefix) + ":" + std::string(localName);
  return AppendElement(name, NamespaceURI(), false);
}

Node Node::InsertText(std::string_view text, Node before, bool cdata) {
  const pugi::xml_node_type t = cdata ? pugi::node_cdata : pugi::node_pcdata;
  pugi::xml_node c = before ? n_.insert_child_before(t, before.n_) : n_.append_child(t);
  if (!text.empty()) c.set_value(text.data(), text.size());
  return Node(c);
}

bool Node::RemoveChild(Node child) {
  return n_.remove_child(child.n_);
}

std::string Node::Xml() const {
  std::ostringstream out;
  n_.print(out, "", pugi::format_raw, pugi::encoding_utf8);
  return out.str();
}

// --- Document ---

namespace {

std::atomic<std::size_t> tamanhoMaximo{32u * 1024 * 1024};

[[noreturn]] void RecusaTamanho(std::size_t tamanho) {
  throw EDOMParseError("Documento XML de " + std::to_string(tamanho) +
                           " bytes, acima do limite de " +
                           std::to_string(tamanhoMaximo.load()) + " bytes",
                       0, "");
}

}  // namespace

std::size_t SetTamanhoMaximoDocumento(std::size_t bytes) {
  return tamanhoMaximo.exchange(bytes);
}

std::size_t TamanhoMaximoDocumento() {
  return tamanhoMaximo.load();
}

namespace {

// The parser's reason in the words a clerk reads.
std::string MotivoDaLeitura(pugi::xml_parse_status status) {
  switch (status) {
    case pugi::status_file_not_found:
      return "arquivo não encontrado";
    case pugi::status_io_error:
      return "erro de leitura do arquivo";
    case pugi::status_out_of_memory:
      return "memória insuficiente para ler o documento";
    case pugi::status_unrecognized_tag:
      return "marcação não reconhecida";
    case pugi::status_bad_pi:
      return "instrução de processamento malformada";
    case pugi::status_bad_comment:
      return "comentário malformado";
    case pugi::status_bad_cdata:
      return "seção CDATA malformada";
    case pugi::status_bad_doctype:
      return "declaração DOCTYPE malformada";
    case pugi::status_bad_pcdata:
      return "texto malformado";
    case pugi::status_bad_start_element:
      return "marca de abertura malformada";
    case pugi::status_bad_attribute:
      return "atributo malformado";
    case pugi::status_bad_end_element:
      return "marca de fechamento malformada";
    case pugi::status_end_element_mismatch:
      return "marca de fechamento diferente da marca aberta";
    case pugi::status_append_invalid_root:
      return "raiz do documento inválida";
    case pugi::status_no_document_element:
      return "documento sem elemento raiz";
    default:
      return "documento XML malformado";
  }
}

}  // namespace

void Document::LoadFromString(std::string_view text) {
  doc_.reset();
  if (text.size() > tamanhoMaximo.load()) RecusaTamanho(text.size());
  if (IsBlank(text)) return;
  pugi::xml_parse_result r =
      doc_.load_buffer(text.data(), text.size(), ParseFlagsFor(text), pugi::encoding_auto);
  if (!r) {
    doc_.reset();
    int line;
    std::string src;
    LineOf(text, static_cast<size_t>(std::max<ptrdiff_t>(r.offset, 0)), line, src);
    throw EDOMParseError(MotivoDaLeitura(r.status), line, src);
  }
  for (pugi::xml_node c = doc_.first_child(); c; c = c.next_sibling()) {
    if (c.type() != pugi::node_doctype) continue;
    doc_.reset();
    size_t at = text.find("<!DOCTYPE");
    int line;
    std::string src;
    LineOf(text, at == std::string_view::npos ? 0 : at, line, src);
    throw EDOMParseError("declaração DOCTYPE não permitida no documento", line, src);
  }
}

void Document::LoadFromFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw rtl::Exception("Não foi possível abrir o arquivo \"" + path + "\"");
  // A file over the limit is refused before it is read into memory.
  std::error_code ec;
  const std::uintmax_t tamanho = std::filesystem::file_size(path, ec);
  if (!ec && tamanho > tamanhoMaximo.load()) RecusaTamanho(static_cast<std::size_t>(tamanho));
  std::ostringstream buf;
  buf << in.rdbuf();
  LoadFromString(buf.str());
}

void Document::Clear() {
  doc_.reset();
}

Node Document::DocumentElement() const {
  for (pugi::xml_node c = doc_.last_child(); c; c = c.previous_sibling())
    if (c.type() == pugi::node_element) return Node(c);
  return Node();
}

Node Document::CreateDocumentElement(std::string_view qualifiedName, std::string_view namespaceURI,
                                     bool declare) {
  Node root(doc_.root());
  return root.InsertElement(qualifiedName, namespaceURI, Node(), declare);
}

std::string Document::SaveToString(bool indent) const {
  std::ostringstream out;
  if (doc_.first_child().type() != pugi::node_declaration)
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  doc_.save(out, "\t",
            (indent ? pugi::format_default : pugi::format_raw) | pugi::format_no_declaration,
            pugi::encoding_utf8);
  return out.str();
}

void Document::SaveToFile(const std::string& path, bool indent) const {
  std::ofstream out(path, std::ios::binary);
  if (!out) throw rtl::Exception("Não foi possível criar o arquivo \"" + path + "\"");
  out << SaveToString(indent);
}

}  // namespace xml
