#include "inbound/item/TotalLoteItemEntrada.h"

namespace {

double Numero(data::TQuery& q) {
  const rtl::Variant v = q.IsEmpty() ? rtl::Variant() : q.Fields()[0]->Value();
  return v.IsNull() ? 0 : v.AsFloat();
}

}  // namespace

double TotalLoteItemEntrada(data::TDatabase& db, const rtl::Variant& item,
                            const rtl::Variant& semLote) {
  data::TQuery q(&db);
  q.SetSQLText(kSqlTotalLoteItemEntrada);
  q.ParamByName("SEQUENCIAL_ITEM_ENTRADA")->SetDataType(data::ftFloat);
  q.ParamByName("SEQUENCIAL_ITEM_ENTRADA")->SetValue(item);
  q.ParamByName("ID_LOTE_VALIDADE")->SetDataType(data::ftFloat);
  q.ParamByName("ID_LOTE_VALIDADE")->SetValue(semLote);
  q.Open();
  return Numero(q);
}

double QuantidadeConvertidaProduto(data::TDatabase& db, const rtl::Variant& produto,
                                   const rtl::Variant& quantidade) {
  data::TQuery q(&db);
  q.SetSQLText(
      "SELECT ZELTA_VEN.PKG_CONTA_CORRENTE_PRODUTO.QUANTIDADE_CONVERTIDA(:PRODUTO, :QUANTIDADE)"
      " FROM DUAL");
  q.ParamByName("PRODUTO")->SetDataType(data::ftFloat);
  q.ParamByName("PRODUTO")->SetValue(produto);
  q.ParamByName("QUANTIDADE")->SetDataType(data::ftFloat);
  q.ParamByName("QUANTIDADE")->SetValue(quantidade);
  q.Open();
  return Numero(q);
}
