#pragma once
// Types of the freight-payment card service's transactional interface: a request of key and
// value fields with its context, and the reply's fields. An optional member goes on the wire
// only once assigned. No window calls the service; the billing module registers the types with
// the SOAP client as it loads, and the client writes and reads them by that registration.
#include <memory>
#include <string>
#include <vector>

#include "freight/SiviraFullWebService.h"

namespace pamcard {

struct fieldTO {
  sivira::TOpcional<std::string> key;
  sivira::TOpcional<std::string> value;
};

struct requestTO {
  sivira::TOpcional<std::string> context;
  // Each item is its own "fields" element; the list is written once an item was added.
  sivira::TLista<fieldTO> fields;
};

// The reply's fields, in the order received.
using responseTO = std::vector<fieldTO>;

struct TAjustesPamCard {
  std::string Endereco;
  std::string Namespace;  // the service's own URL
  static TAjustesPamCard& Atual();
};

// What the SOAP client is told of the service: its namespace (the setting's), document style
// without a SOAP action, the interface and its one operation with its argument and result
// elements, each type by its wire name and the item name of each list.
struct TRegistroPamCard {
  std::string Namespace;
  std::string Estilo;    // "document"
  std::string AcaoSoap;  // empty: the service takes none
  std::string Interface;
  std::string Operacao;
  std::string Argumento;  // the operation's parameter, a requestTO
  std::string Retorno;    // the result's element, a responseTO
  std::vector<std::string> Tipos;
  std::string ItemCampos;  // the item name of requestTO's fields and of responseTO's list
};
// Registers the service once (the billing module does it as it loads); later calls do nothing.
void RegistraPamCard();
// The registration; null while the module has not registered the service.
const TRegistroPamCard* RegistroPamCard();

// The body of the registered operation with its argument (members unqualified, the operation
// in the registered namespace).
std::string CorpoExecute(const requestTO& arg0, const TRegistroPamCard& registro);
// The registered result of a reply envelope; raises for a reply without one.
responseTO LeRespostaExecute(const std::string& envelope, const TRegistroPamCard& registro);

class WSTransacional {
 public:
  virtual ~WSTransacional() = default;
  virtual responseTO execute(const requestTO& arg0) = 0;
};

// The service at the address (the setting's when empty). A fault, an HTTP error or a call
// before the service was registered raises.
std::unique_ptr<WSTransacional> NovoWSTransacional(const std::string& endereco = "");

}  // namespace pamcard
