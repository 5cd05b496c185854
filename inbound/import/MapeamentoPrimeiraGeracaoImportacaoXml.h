#pragma once
// The first generation's mapping without the window: the item row written field by field (each
// assignment runs the table's rules), and the IPI situation a freight row without parameter
// shows.
#include <string>

#include "platform/data/DBTables.h"
#include "platform/rtl/Variant.h"

namespace importacaoxml {

// A freight row has no IPI group: it shows this situation and is mapped by it.
inline constexpr const char* kIpiFretePrimeiraGeracao = "053";

// The current row of the item table, put in edit on the first assignment.
class LinhaMapeamento {
 public:
  explicit LinhaMapeamento(data::TMemoryTable& t) : t_(t) {}
  void Edita();
  data::TField* F(const char* campo);
  void Texto(const char* campo, const std::string& valor);
  void Numero(const char* campo, double valor);
  // A document's decimal; an empty text clears the field.
  void Decimal(const char* campo, const std::string& valor);
  // Only when the document has the element.
  void SeHouver(const char* campo, const std::string& valor);
  // A stored value as the field takes it; null or blank clears it.
  void Elemento(const char* campo, const rtl::Variant& v);
  void Grava();

 private:
  data::TMemoryTable& t_;
};

}  // namespace importacaoxml
