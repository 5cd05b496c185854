#pragma once
// Records on the wire. Writing: elements in declaration order; an optional element only once
// set; an absent record, decimal or date written as nil when the element is nillable and left
// out otherwise; a nested record's children in its own namespace; an array as one element in
// the holder's namespace with its items in the item's; enumeration values by name. Reading:
// each element found goes through its setter (so its flag is set), nil gives no value, elements
// the contract does not declare are skipped, and an enumeration name the list does not know
// leaves the element unset with a warning.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "freightplatform/RegistroRemoto.h"
#include "freightplatform/RegistroTipos.h"
#include "platform/xml/XmlDom.h"

namespace multicte {

inline constexpr const char* kXsi = "http://www.w3.org/2001/XMLSchema-instance";
inline constexpr const char* kXsd = "http://www.w3.org/2001/XMLSchema";

enum class TDestinoEscrita {
  Fio,  // the real values
  Log,  // for a log or a trace: every secret element written as "***"
};

// Writes XML text with the namespace declarations it needs where it needs them: the first
// element's namespace is the default one; any other gets a prefix (a, b, ...) declared on the
// element whose children use it.
class TEscritorXml {
 public:
  explicit TEscritorXml(TDestinoEscrita destino = TDestinoEscrita::Fio,
                        const TRegistroTipos& tipos = TRegistroTipos::Global());

  // Opens an element in ns; `filhos`: the namespace of its children, declared here when not
  // in scope. The first element written also declares the XML Schema instance namespace.
  void Abre(std::string_view nome, TNs ns, TNs filhos);
  void Abre(std::string_view nome, TNs ns) { Abre(nome, ns, ns); }
  void Fecha();
  // A whole element with that text (escaped), in ns.
  void ElementoTexto(std::string_view nome, TNs ns, std::string_view texto);
  void ElementoNulo(std::string_view nome, TNs ns);

  // The record's elements inside an element named `nome` of namespace ns. A null record is
  // written as nil when `anulavel`, else left out.
  void Registro(std::string_view nome, TNs ns, const TRegistro* r, bool anulavel);

  // An array element in ns holding one item per record (nil for none), the items in nsItens.
  void ListaRegistros(std::string_view nome, TNs ns, std::string_view item, TNs nsItens,
                      const std::vector<const TRegistro*>& itens);
  // An array element in ns holding string items of the serialization-arrays namespace.
  void ListaTextos(std::string_view nome, TNs ns, std::string_view item,
                   const std::vector<std::string>& itens);
  // Escaped text as the content of the element open last.
  void TextoConteudo(std::string_view texto);
  // An array element in ns holding int items of the serialization-arrays namespace.
  void ListaInteiros(std::string_view nome, TNs ns, std::string_view item,
                     const std::vector<int32_t>& itens);

  // A value of an enumeration by its position; raises EContrato when the list has none there.
  std::string NomeEnumeracao(const TEnumeracaoInfo& e, int64_t posicao,
                             std::string_view onde) const;

  const std::string& Texto() const { return saida_; }
  std::string Extrai() { return std::move(saida_); }
  // The secret values written (or masked) so far, for net::RedactSecrets over copies.
  const std::vector<std::string>& Segredos() const { return segredos_; }
  const TRegistroTipos& Tipos() const { return *tipos_; }

 private:
  struct TDeclaracao {
    TNs ns;
    std::string prefixo;
  };
  struct TAberto {
    std::string nomeQualificado;
    size_t declaracoes;  // the scope's size before this element
  };
  // The prefix in scope for ns, or false.
  bool PrefixoEmEscopo(TNs ns, std::string& prefixo) const;
  std::string Qualificado(std::string_view nome, TNs ns) const;
  void Declara(TNs ns, bool padrao);
  void Elementos(const TRegistro& r);
  void Valor(const TElementoInfo& e, const TRegistro& r, int i, TNs ns);
  void Escapa(std::string_view texto, std::string_view onde);
  // Ends a start tag still open before content is written.
  void Conteudo();

  TDestinoEscrita destino_;
  const TRegistroTipos* tipos_;
  std::string saida_;
  std::vector<TDeclaracao> escopo_;
  std::vector<TAberto> abertos_;
  std::vector<std::pair<TNs, std::string>> prefixos_;  // one prefix per namespace, as met
  std::vector<std::string> segredos_;
  std::string declaracoesPendentes_;
  bool primeiro_ = true;
  bool tagPendente_ = false;
};

// The record alone as XML: an element named after its contract's wire name, in the
// contract's namespace.
std::string XmlRegistro(const TRegistro& r, TDestinoEscrita destino = TDestinoEscrita::Fio);

// What reading gives besides the record: the warnings (unknown enumeration names).
struct TLeitura {
  std::vector<std::string> avisos;
};

// Fills the record from the element's children (matched by local name).
void LeRegistro(xml::Node elemento, TRegistro& r, TLeitura& leitura,
                const TRegistroTipos& tipos = TRegistroTipos::Global());
// A new record of that contract from the element; the element itself nil gives none.
std::unique_ptr<TRegistro> LeNovoRegistro(xml::Node elemento, const TTipoRegistro& tipo,
                                          TLeitura& leitura,
                                          const TRegistroTipos& tipos = TRegistroTipos::Global());
// The same from text whose document element is the record's element. Text that is not XML,
// or carries a DTD, raises EContrato.
std::unique_ptr<TRegistro> LeRegistroXml(std::string_view texto, const TTipoRegistro& tipo,
                                         TLeitura& leitura,
                                         const TRegistroTipos& tipos = TRegistroTipos::Global());

// True when the element carries xsi:nil="true".
bool Nulo(xml::Node elemento);

}  // namespace multicte
