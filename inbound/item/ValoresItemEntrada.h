#pragma once
// The money fields of one inbound item kept consistent while the clerk types: goods value,
// total, unit price, the item discounts against the note's discount, and the item's average
// unit cost for stock along the chain of price-complement notes. No window here: the item
// window (and the XML imports) read the item row into these structs, call, and write back.
#include <cstdint>
#include <functional>
#include <string>

namespace data {
class TDatabase;
class TDataSet;
}  // namespace data

class TLeiturasNota;

namespace itementrada {

// ------------------------------------------------------------------------------ rounding

// Two decimals, halves away from zero (the "0.00" pattern read back).
double R2(double x);
// Rounded as the database's round() does (halves away from zero on the decimal form), in the
// program: it runs for every item of a note.
double Redonda(int casasDecimais, double valor);
// Rounded in the program, halves to the even neighbour.
double RedondaValores(int casas, double valor);

// ------------------------------------------------------------------------------ the item

// The item's value fields, by their columns in ZELTA_MAT.ITEM_ENTRADA (null read as 0).
struct TValoresItem {
  std::int64_t SequencialItemEntrada = 0;  // SEQUENCIAL_ITEM_ENTRADA
  std::int64_t CodigoMaterial = 0;         // CODIGO_MATERIAL
  double QuantidadeConversao = 0;          // QUANTIDADE_CONVERSAO, purchase quantity
  double QuantidadeUnd = 0;                // QUANTIDADE_UND, stock quantity
  double ValorUnitarioItem = 0;            // VALOR_UNITARIO_ITEM, unit price on the note
  double PercentualDescontoItem = 0;       // PERCENTUAL_DESCONTO_ITEM
  double ValorDescontoItem = 0;            // VALOR_DESCONTO_ITEM
  double ValorMercadoria = 0;              // VALOR_MERCADORIA, goods after the item discount
  double ValorIpi = 0;                     // VALOR_IPI
  double ValorIcmsSt = 0;                  // VALOR_ICMS_ST
  double ValorIcmsStRetido = 0;            // VALOR_ICMS_ST_RETIDO
  double ValorFrete = 0;                   // VALOR_FRETE
  double ValorDiferencialAliquota = 0;     // VALOR_DIFERENCIAL_ALIQUOTA
  double ValorTotal = 0;                   // VALOR_TOTAL
  double ValorUnitario = 0;                // VALOR_UNITARIO, average unit cost
  double Ipi = 0;                          // IPI (rate)
  double Icms = 0;                         // ICMS (rate)
  double ReducaoIcms = 0;                  // REDUCAO_ICMS
  double ValorPisNfe = 0;                  // VALOR_PIS_NFE
  double ValorCofinsNfe = 0;               // VALOR_COFINS_NFE
  int CreditaIpi = 0;                      // CREDITA_IPI, 1 = on
  int CreditaIcms = 0;                     // CREDITA_ICMS
  int CreditaPis = 0;                      // CREDITA_PIS
  int CreditaCofins = 0;                   // CREDITA_COFINS
  int CreditaIcmsSt = 0;                   // CREDITA_ICMS_ST
  // The note's figures kept on the item for the cost.
  std::int64_t CodigoEmpresa = 0;     // CODIGO_EMPRESA
  double TotalProdutosNota = 0;       // TOTAL_PRODUTOS_NOTA
  double DescontosNota = 0;           // DESCONTOS_NOTA
  double DespesasAcessoriasNota = 0;  // DESPESAS_ACESSORIAS_NOTA
  double FreteNota = 0;               // FRETE_NOTA
};

// Reads the columns the row has (the others stay 0).
TValoresItem LeValoresItem(const data::TDataSet& item);
// Writes back the columns the row has whose value differs; a null column is left null while
// the value is 0. The row must be in edit or insert.
void GravaValoresItem(const TValoresItem& v, data::TDataSet& item);

// ------------------------------------------------------------------------------ values

inline constexpr const char* kMsgQuantidadeNegativa =
    "A Quantidade Compra não pode ser negativa. Por favor, verifique!";
inline constexpr const char* kMsgDescontoMaiorQueTotal =
    "O Valor do Desconto não pode ser maior que o Total de Produtos/Serviços.";

// Goods value from quantity, unit price (product rounded as the database rounds) and discount. False
// when the discount value was above the product: it is then set to 0 and the window warns
// with kMsgDescontoMaiorQueTotal and focuses the discount value.
bool Valor_Total_Item(TValoresItem& v);
// VALOR_TOTAL := goods + IPI + substitution ICMS.
void Valor_Total(TValoresItem& v);
// The unit price from the goods value, only when the price is missing; a purchase quantity
// of 0 leaves it as it is.
void Valor_Unitario_Item(TValoresItem& v);

// The note's discount field against the item discounts: the sum of the other items' discounts
// of the note in the database (item 0: all of them) plus `descontoItem`.
struct TDescontoNota {
  double Soma = 0;              // the note's DESCONTOS when the window writes it
  bool CampoHabilitado = true;  // the note's discount edit: enabled exactly when Soma is 0
};
TDescontoNota configurarCampoDesconto(data::TDatabase& db, std::int64_t notaEntrada,
                                      std::int64_t itemEntrada, double descontoItem);

// The occurrence-bulletin lock of quantity, unit value and goods value: nothing unless the
// category asks for the bulletin; a note with a bulletin warns and locks them.
inline constexpr const char* kMsgBoletimOcorrencia =
    "Não é possível alterar o \"Valor Produtos\", pois existe Boletim de Ocorrencia vinculado na "
    "Nota de Entrada ";
struct TBoletimNota {
  bool Verificado = false;  // false: the edits are left as they are
  bool Avisa = false;
  bool HabilitaEdits = true;
};
TBoletimNota verificaBoletimNotaEntrada(int solicitarBoletim, bool notaTemBoletim);

// ------------------------------------------------------------------------------ unit cost

// The note the cost starts at (the note row of the window or import).
struct TNotaCusto {
  std::int64_t SequencialNotaEntrada = 0;  // 0 for a note not stored yet
  std::int64_t CodigoEmpresa = 0;
  std::int64_t SequencialCategoriaEntrada = 0;
  std::int64_t CodigoCliente = 0;
  std::int64_t CodigoFornecedor = 0;
  double TotalProdutos = 0;
  double Descontos = 0;
  double DespesasAcessorias = 0;
  double Frete = 0;
};
TNotaCusto LeNotaCusto(const data::TDataSet& nota);

// The window's cost, or the first-generation XML import's (gross goods value, share cut to
// two decimals).
enum class TModoCusto { Janela, Importacao };

// The cost of one item row: goods, IPI, expenses and freight shares and substitution, less
// the credited taxes and the discount share.
double CustoItem(const TValoresItem& linha, TModoCusto modo = TModoCusto::Janela);

struct TCustoMedio {
  double Anterior = 0;               // Custo_medio_unit_old
  double Novo = 0;                   // Custo_medio_unit_new, the item's VALOR_UNITARIO
  double Soma = 0;                   // the costs of the chain
  double Quantidade = 1;             // stock quantity of the earliest costed row (1 when none or 0)
  int NotasVisitadas = 0;            // notes of the chain walked
  bool CadeiaCircular = false;       // a walk came back to a note already visited and stopped
  bool AtualizaDepreciacao = false;  // the asset depreciation base is to be refreshed
};

// Brings the item's DIFAL value up to date before its cost is taken (the window's DIFAL
// routine; none: the value as it is).
using TAtualizaDifal = std::function<void(TValoresItem&)>;

// The average unit cost of `item` (the item row of `nota`): copies the note's figures into
// the item, walks forward to the last note complementing it, then back summing the cost of
// the material's item on each note; VALOR_UNITARIO := sum / quantity, unrounded.
// With `leituras`, the chain and the other notes' items are read once for the pass.
TCustoMedio Valor_Unitario(data::TDatabase& db, const TNotaCusto& nota, TValoresItem& item,
                           const TAtualizaDifal& atualizaDifal = {},
                           TModoCusto modo = TModoCusto::Janela,
                           TLeiturasNota* leituras = nullptr);

// The asset depreciation base the import refreshes after the cost.
struct TDepreciacaoBem {
  int ControlePatrimonial = 0;         // the category's asset control
  double ValorBaseDepreciacaoBem = 0;  // VALOR_BASE_DEPRECIACAO_BEM, in and out
  double ValorBaseCiapBem = 0;         // VALOR_BASE_CIAP_BEM
  bool ParesAlterados = false;         // unit value, quantity or CIAP base changed
};

// The first-generation XML import's unit cost: the import's cost mode, then the
// depreciation base.
TCustoMedio ValorUnitarioDePara(data::TDatabase& db, const TNotaCusto& nota, TValoresItem& item,
                                TDepreciacaoBem& bem, const TAtualizaDifal& atualizaDifal = {},
                                TLeiturasNota* leituras = nullptr);

}  // namespace itementrada
