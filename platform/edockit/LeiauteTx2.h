#pragma once
// The engine of the kit's text layouts of one document (CT-e, MDF-e): blocks opened by
// "incluir<block>" and closed by "salvar<block>" (any letter case), each holding field lines
// "<element>_<number>=<value>", turned into the published layout's XML by a table of the
// layout's groups in schema order and a table of where each field of each block goes; and
// the structure of a signed document checked against the same table.
#include <string>
#include <utility>
#include <vector>

namespace edockit {

// A block: where its instance goes (relative to the main element; a block inside another
// block is relative to that block's instance) and where each of its fields goes (relative to
// the instance; "@x" an attribute; "." the instance itself, a repeated element; an empty path
// a field the document does not carry).
struct TBlocoTx2 {
  const char* bloco;     // the word after "incluir"/"salvar"
  const char* dentroDe;  // the enclosing block, or "" for the main element
  const char* caminho;   // path of the repeated group the block opens; "" the main element
  std::vector<std::pair<const char*, const char*>> campos;  // field (lower case) -> path
};

struct TLeiauteTx2 {
  const char* documento;  // "CT-e", for the messages
  const char* raiz;       // "CTe"
  const char* principal;  // "infCte"
  const char* namespaceUri;
  // The main element's content in schema order: "name{...}" a group, a trailing "*" a group
  // that repeats under its parent, every other name an element of its group.
  const char* esquema;
  std::vector<TBlocoTx2> blocos;
  std::vector<std::string> versoes;  // accepted in the main element's "versao"
  // Elements a present group always carries (path -> value), filled when the text has none.
  std::vector<std::pair<const char*, const char*>> fixos;
};

// The document's root element (no declaration). Raises rtl::Exception for a field the block
// does not know, a block left open or closed without being opened, or a text without the
// main block, naming the line.
std::string ConverteTx2(const TLeiauteTx2& leiaute, const std::string& texto);

// Root and main element in the layout's namespace, the main element's Id (the root's name and
// 44 digits) and version, every group's children known, in order and within their
// occurrences, and the XML-DSig Signature as the root's last child. Raises rtl::Exception
// "Falha na validação do XML: ..." naming the first fault.
void VerificaEstruturaTx2(const TLeiauteTx2& leiaute, const std::string& xml);

}  // namespace edockit
