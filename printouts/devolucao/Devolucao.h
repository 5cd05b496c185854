#pragma once
// The return-invoice printouts: the customer returns the host's return-invoice window files
// under key 0 of ZELTA.CLAUSULA_IN, printed one return a form on the engine's layouts. Every
// return is one transaction: its number taken under the lock of the number table, its pages
// and its write-back committed together, or all dropped when it stops. A preview writes
// nothing; printing from its button is a printing run.
#include <span>
#include <string>

#include "frame/JanelasHost.h"
#include "printouts/Impressao.h"

namespace impressao {

enum class TNumeracaoDevolucao {
  Trava,    // controla_formulario 0: the company's next number under the lock; else NOTA_ENTRADA
  Entrada,  // always the inbound note's NOTA_ENTRADA
  // As Trava, for a return not of kind 'T' whose inbound note is neither 'I' nor 'C', never
  // ending in six zeros.
  TravaSemZeros,
  // As TravaSemZeros for every kind of return.
  TravaSeisDigitos,
  // controla_formulario 0, for a return not yet printed itself: under the lock, the next of
  // the company's series-6 notes and of the numbers its returns were printed with; else
  // NOTA_ENTRADA.
  SerieSeis,
};

enum class TGuardaDevolucao {
  NaoImpressa,              // neither the return nor its inbound note is 'I'
  NemImpressaNemCancelada,  // the return's own situation is neither 'I' nor 'C'
  // Neither the return nor its inbound note is 'I', and the note is not 'C'.
  EntradaNemImpressaNemCancelada,
};

enum class TItensDevolucao {
  Simples,                // the returned items, by item and description
  ComDescontos,           // the items and the invoices' discounts, by product code
  DescontosPorDescricao,  // the same, by description
  // The items, the invoices' discounts and their body observations in pieces of 130: the
  // products by code, then the discounts by text, then the pieces by invoice and place.
  ComObservacoesCorpo,
};

struct TFormaDevolucao {
  const TLayout* Layout = nullptr;
  TNumeracaoDevolucao Numeracao = TNumeracaoDevolucao::Entrada;
  TGuardaDevolucao Guarda = TGuardaDevolucao::NemImpressaNemCancelada;
  TItensDevolucao Itens = TItensDevolucao::ComDescontos;
  // The forms of the companies whose returns go elsewhere (nullptr: this one).
  const TFormaDevolucao* (*Plantas)(long long empresa) = nullptr;
  // The return's own address in place of the property chosen in the window (nullptr: the
  // window's property for every return).
  void (*Endereco)(data::TDatabase& db, TRegistro& cabecalho) = nullptr;
  // What the form writes besides the printed mark, in the return's transaction.
  void (*Impressa)(data::TDatabase& db, const TContexto& ctx) = nullptr;
  // The write-back only marks the return printed: no number stored, no number row written.
  bool SoMarca = false;
};

// Runs a return form; without the host's window (or printer) nothing is read or written.
void ImprimeNotaDevolucao(TF_Devolucao_Nota_Saida* janela, print::TRDprint* rd,
                          const TFormaDevolucao& forma);

// The referenced invoices of the return in hand, "NOTA FISCAL Nro. <n> EMITIDA EM: <date>"
// from line primeira + 1 to ultima under the heading at line primeira, at the column.
void ReferenciasDevolucao(TContexto& ctx, int primeira, int ultima, int coluna);

// The inbound note's ICMS rows (tax type 1, taxation 3), one a line from line primeira to
// ultima at the columns of nature, base, observation, credited tax and rate; more rows than
// fit are refused.
struct TColunasIcmsEntrada {
  int Natureza, Base, Observacao, Imposto, Aliquota;
};
void TabelaIcmsEntrada(TContexto& ctx, int primeira, int ultima, const TColunasIcmsEntrada& c);

// A one-sheet form of the frame after the host window's print dialog: 20 characters per inch
// at six lines per inch, limite item lines after the line antes, every row a product.
TLayout LayoutUmaFolha(const char* nome, int linhas, int colunas, std::span<const TCampo> cabecalho,
                       std::span<const TCampo> itens, std::span<const TCampo> rodape, int antes,
                       int limite);

// The item area of the forms that carry their items from sheet to sheet a line budget at a
// time: a sheet holds Orcamento lines (one less once brought forward; AcimaDaObservacao when
// the return has an observation, which stands below the area); a return carries only when it
// needs more than UmaFolha lines (AcimaDaObservacao with an observation), and a sheet is
// closed only while items remain, with "A TRANSPORTAR", the asterisks and the sheet's
// header again; the next opens with "DE TRANSPORTE" once the running total is not zero. An
// item's observation (its first 80 characters, one line) stands on the line below it.
struct TTransporteDevolucao {
  int LinhaAntes = 18, Orcamento = 19, UmaFolha = 20, AcimaDaObservacao = 17;
  int ColunaDeTransporte = 32, ColunaObservacao = 33, ColunaATransportar = 32;
  std::span<const TCampo> Itens, Asteriscos, Seguinte;
};
void CorpoTransporteDevolucao(TContexto& ctx, const TTransporteDevolucao& t);

// The item area of the forms that carry a return over sheets of counted rows: a sheet closes
// before the row that no longer fits with "A TRANSPORTAR" at column 28 and the marks of a
// continued sheet, the next opens with "DE TRANSPORTE" at column 10 once the running total is
// not zero (that line counts as one of its rows); the products carry the total, the discounts
// (Desconto) and the invoices' body observation pieces (from column 2, a line for each piece
// between carriage returns) are rows of their own.
void AreaTransporteDevolucao(TLayout& l, int antes, int antesSeguinte, int primeira, int seguinte,
                             std::span<const TCampo> produto, std::span<const TCampo> desconto,
                             std::span<const TCampo> continua);

// A form of 66 lines at 20 characters per inch and six lines per inch after the host window's
// print dialog, one job a run; and its form, written back while the inbound note is neither
// printed nor cancelled.
TLayout LayoutFolhasDevolucao(const char* nome, int colunas, std::span<const TCampo> cabecalho,
                              std::span<const TCampo> rodape);
TFormaDevolucao FormaFolhasDevolucao(const TLayout& layout, TNumeracaoDevolucao numeracao,
                                     TItensDevolucao itens,
                                     const TFormaDevolucao* (*plantas)(long long) = nullptr);

// Blocks the sheet-carrying forms place alike: the ten amount boxes on lines l1 and l2 (the
// totals, or their asterisks on a continued sheet), and the sheet counter at a line and column
// ("Folha 01 / 03 - Continua..." on a continued sheet, "Folha 03 / 03" on the last of several).
#define DEVOLUCAO_VALORES(l1, l2)                                                                \
  Cab(l1, 12, "BASE_ICMS").M("###,###,##0.00"), Cab(l1, 44, "IMPOSTO_ICMS").M("###,###,##0.00"), \
      Lit(l1, 80, "0,00"), Lit(l1, 110, "0,00"),                                                 \
      Cab(l1, 138, "TOTAL_PRODUTOS").M("###,###,##0.00"),                                        \
      Cab(l2, 12, "FRETE").M("###,###,##0.00"), Lit(l2, 44, "0,00"),                             \
      Cab(l2, 80, "DESPESAS_ACESSORIAS").M("###,###,##0.00"),                                    \
      Cab(l2, 110, "VALOR_TOTAL_IPI").M("###,###,##0.00"),                                       \
      Cab(l2, 138, "VALOR_TOTAL").M("###,###,##0.00")
#define DEVOLUCAO_ESTRELAS(l1, l2)                                                                 \
  Lit(l1, 12, "******"), Lit(l1, 44, "******"), Lit(l1, 80, "******"), Lit(l1, 110, "******"),     \
      Lit(l1, 138, "******"), Lit(l2, 12, "******"), Lit(l2, 44, "******"), Lit(l2, 80, "******"), \
      Lit(l2, 110, "******"), Lit(l2, 138, "******")
#define DEVOLUCAO_FOLHA_CONTINUA(l, c)                                                         \
  Lit(l, c, "Folha "), Val(l, c + 6, "FOLHA"), Lit(l, c + 8, " / "), Val(l, c + 11, "FOLHAS"), \
      Lit(l, c + 13, " - Continua...")
#define DEVOLUCAO_FOLHA_FINAL(l, c)                           \
  Lit(l, c, "Folha ").SeValor(true, "VARIAS_FOLHAS"),         \
      Val(l, c + 6, "FOLHAS").SeValor(true, "VARIAS_FOLHAS"), \
      Lit(l, c + 8, " / ").SeValor(true, "VARIAS_FOLHAS"),    \
      Val(l, c + 11, "FOLHAS").SeValor(true, "VARIAS_FOLHAS")

// Refuses a return whose items the form would leave off, then sets "VOLUMES": the return's
// quantities added up, in their shortest decimal form.
void PreparaFolhasDevolucao(TContexto& ctx);

// The return forms, for the checks of their grids.
const TFormaDevolucao& FormaDevolucaoVarnel();
const TFormaDevolucao& FormaDevolucaoCorvane();
const TFormaDevolucao& FormaDevolucaoCorvaneCaldrum();
const TFormaDevolucao& FormaDevolucaoCorvaneOmbrel();
const TFormaDevolucao& FormaDevolucaoCorvaneContinuo();
const TFormaDevolucao& FormaDevolucaoSablor();
const TFormaDevolucao& FormaDevolucaoCorvaneFeston();
const TFormaDevolucao& FormaDevolucaoCorvaneTessul();
const TFormaDevolucao& FormaDevolucaoQuistal();
const TFormaDevolucao& FormaDevolucaoKestrunNorte();
const TFormaDevolucao& FormaDevolucaoLurvane();
const TFormaDevolucao& FormaDevolucaoLurvaneNovo();
const TFormaDevolucao& FormaDevolucaoBrendile();
const TFormaDevolucao& FormaDevolucaoMarvex();
const TFormaDevolucao& FormaDevolucaoMarvexQuimica();
const TFormaDevolucao& FormaDevolucaoMarvexCP();
const TFormaDevolucao& FormaDevolucaoViridel();

}  // namespace impressao

void ImprimeNotaDevolucaoVarnel(TF_Devolucao_Nota_Saida* janela, print::TRDprint* rd);
void ImprimeNotaDevolucaoCorvane(TF_Devolucao_Nota_Saida* janela, print::TRDprint* rd);
void ImprimeNotaDevolucaoCorvaneCaldrum(TF_Devolucao_Nota_Saida* janela, print::TRDprint* rd);
void ImprimeNotaDevolucaoCorvaneOmbrije(TF_Devolucao_Nota_Saida* janela, print::TRDprint* rd);
void ImprimeNotaDevolucaoCorvaneContinuo(TF_Devolucao_Nota_Saida* janela, print::TRDprint* rd);
void ImprimeNotaDevolucaoSablor(TF_Devolucao_Nota_Saida* janela, print::TRDprint* rd);
void ImprimeNotaDevolucaoCorvaneFeston(TF_Devolucao_Nota_Saida* janela, print::TRDprint* rd);
void ImprimeNotaDevolucaoCorvaneTessul(TF_Devolucao_Nota_Saida* janela, print::TRDprint* rd);
void ImprimeNotaDevolucaoQuistal(TF_Devolucao_Nota_Saida* janela, print::TRDprint* rd);
void ImprimeNotaDevolucaoKestrunNorte(TF_Devolucao_Nota_Saida* janela, print::TRDprint* rd);
void ImprimeNotaDevolucaoLurvane(TF_Devolucao_Nota_Saida* janela, print::TRDprint* rd);
void ImprimeNotaDevolucaoLurvaneNovo(TF_Devolucao_Nota_Saida* janela, print::TRDprint* rd);
void ImprimeNotaDevolucaoBrendile(TF_Devolucao_Nota_Saida* janela, print::TRDprint* rd);
void ImprimeNotaDevolucaoMarvex(TF_Devolucao_Nota_Saida* janela, print::TRDprint* rd);
void ImprimeNotaDevolucaoMarvexQuimica(TF_Devolucao_Nota_Saida* janela, print::TRDprint* rd);
void ImprimeNotaDevolucaoMarvexCP(TF_Devolucao_Nota_Saida* janela, print::TRDprint* rd);
void ImprimeNotaDevolucaoViridel(TF_Devolucao_Nota_Saida* janela, print::TRDprint* rd);
