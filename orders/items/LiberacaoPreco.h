#pragma once
// The rules of a price release that do not need its windows: the table price of a product
// (what "Preço Anterior" starts from), the session user's discount ranges and whether a
// discount lies within them, and whether a payment condition may go with a client and table.
// The register list, its detail window and the release spreadsheet all use them.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/rtl/Variant.h"

namespace data {
class TDatabase;
}

namespace liberacao {

// The price a table gives a product for a condition and a planned quantity.
struct TPrecoTabelaProduto {
  double PRECO = 0;           // band or undiscounted price, with the condition's surcharge
                              // added and its discount limit taken off
  double PRECO_ORIGINAL = 0;  // the item's price as typed in the table
  double PRECO_CUSTO = 0;
  rtl::Variant VENDA_LIBERADA;  // the item's own flag (null when the table leaves it open)
};

// One statement over the table-price view and the table's condition row. Nothing when the
// product has no price in the table.
std::optional<TPrecoTabelaProduto> PrecoTabelaProduto(data::TDatabase& db,
                                                      const rtl::Variant& tabela,
                                                      const rtl::Variant& produto,
                                                      const rtl::Variant& condicao,
                                                      double quantidade);

// A discount range of a user: "V" bounds are money per unit, anything else percentages of
// the previous price.
struct TFaixaLiberacao {
  double minimo = 0;
  double maximo = 0;
  std::string tipo;
  bool PorValor() const { return tipo == "V"; }
};

// The ranges of the session user, by their minimum.
std::vector<TFaixaLiberacao> FaixasUsuario(data::TDatabase& db);
// PERMITE_PREC_FORA_FX_LIBERACAO of the session user (false without a row).
bool PermiteForaFaixa(data::TDatabase& db);

enum class TResultadoFaixa {
  SemDesconto,  // the released price is not below the previous one: no range needed
  DentroFaixa,  // within one of the user's ranges
  ForaFaixa,    // outside them, and the user may go beyond
  Recusada,     // outside them, and the user may not: Mensagem says why
};

struct TVerificacaoFaixa {
  TResultadoFaixa Resultado = TResultadoFaixa::SemDesconto;
  double Percentual = 0;  // the discount in percent of the previous price, 2 decimals
  double Valor = 0;       // the discount in money per unit, 2 decimals
  std::string Mensagem;   // the refusal, for a warning with a single OK
};

// The discount of `liberado` against `anterior` tried against each range in turn, lowest
// minimum first: a discount passes when it lies within any of them. Without a match the
// permission decides; it is asked only then.
TVerificacaoFaixa VerificaFaixa(double anterior, double liberado,
                                const std::vector<TFaixaLiberacao>& faixas,
                                const std::function<bool()>& permiteForaFaixa);
// The same with the session user's ranges and flag read from the database.
TVerificacaoFaixa VerificaFaixaUsuario(data::TDatabase& db, double anterior, double liberado);

// A payment condition goes with a client and a table when it belongs to the client's
// situation and the table is "UN", or "CA" listing it, or "CO" with an item priced under it.
bool CondicaoValida(data::TDatabase& db, const rtl::Variant& cliente, const rtl::Variant& tabela,
                    const rtl::Variant& condicao);
// The same rule as SQL for lists of conditions: binds :CODIGO_CLIENTE and
// :SEQUENCIAL_TABELA_PRECO; the condition alias is CP.
extern const char* const kSqlCondicoesValidas;

}  // namespace liberacao
