#pragma once
// Reading a field of an order window's dataset the way the header checks read it: a closed
// dataset or a missing field counts as null, a null number as 0 and a null text as empty.
#include <string>

#include "orders/entry/CabecalhoPedido.h"
#include "platform/data/DBTables.h"

namespace campos_pedido {

using cabecalho::Num;
using cabecalho::Txt;
using cabecalho::Valor;

inline bool Editando(data::TDataSet* d) {
  return d && (d->State() == data::dsEdit || d->State() == data::dsInsert);
}
// Writes the field when the dataset has it.
inline void Escreve(data::TDataSet* d, const char* campo, const rtl::Variant& v) {
  if (!d) return;
  if (data::TField* f = d->FindField(campo)) f->SetValue(v);
}

}  // namespace campos_pedido
