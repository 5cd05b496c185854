#pragma once
// The freight payment of a load, as the electronic cargo manifest carries it: who pays, cash
// or term, the contract and its components, the instalments and where the money goes (bank
// and agency, or a payment institution's CNPJ with a PIX key).
#include <optional>
#include <string>

#include "platform/rtl/Variant.h"

namespace data {
class TDataSet;
class TQuery;
class TUpdateSQL;
}  // namespace data

// The first refusal of a payment row about to be posted (the row's fields by name).
std::optional<std::string> ConferePagamentoFrete(const data::TDataSet& pagamento);

// The first refusal of a component about to be posted.
std::optional<std::string> ConfereComponentePagamento(const rtl::Variant& tipo,
                                                      const rtl::Variant& valor,
                                                      const rtl::Variant& descricao);

// The first refusal of an instalment about to be posted; `posteriorExiste` tells another
// instalment of the payment falls due later (counted only when the date changed).
std::optional<std::string> ConfereParcelaPagamento(const rtl::Variant& vencimento,
                                                   const rtl::Variant& valor, bool dataMudou,
                                                   bool posteriorExiste);

// What keeps the payment dialog from closing: components and, for a term payment,
// instalments plus advance must add up to the contract, to the cent.
struct TTotaisPagamento {
  double Contrato = 0;
  double Componentes = 0;
  int TipoPagamento = 0;  // 0 cash, 1 term
  int Parcelas = 0;
  double ValorParcelas = 0;
  double Adiantamento = 0;
};
std::optional<std::string> ConfereFechamentoPagamento(const TTotaisPagamento& t);

void PreparaPagamentoFrete(data::TQuery& q, data::TUpdateSQL& upd);
void PreparaComponentesPagFrete(data::TQuery& q, data::TUpdateSQL& upd);
void PreparaInformacoesPagPrazo(data::TQuery& q, data::TUpdateSQL& upd);
