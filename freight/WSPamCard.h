#pragma once
// Types of the freight-payment card service's transactional interface: a request of key and
// value fields with its context, and the reply's fields. An optional member goes on the wire
// only once assigned. No window calls the service; the client carries the types whole so that
// their wire form is checked.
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

// The body of the operation "execute" with its argument arg0 (members unqualified, the
// operation in the namespace).
std::string CorpoExecute(const requestTO& arg0, const std::string& ns);
// The "return" of an execute reply envelope; raises for a reply without one.
responseTO LeRespostaExecute(const std::string& envelope);

class WSTransacional {
 public:
  virtual ~WSTransacional() = default;
  virtual responseTO execute(const requestTO& arg0) = 0;
};

// The service at the address (the setting's when empty). A fault or an HTTP error raises.
std::unique_ptr<WSTransacional> NovoWSTransacional(const std::string& endereco = "");

}  // namespace pamcard
