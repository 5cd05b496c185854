#pragma once
// The billed-invoice list's rules and database work that need no window: its statements, the
// buttons' state for the current invoice, the release of printed invoices for a new print and
// the cancellation of an invoice.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/data/DBTables.h"
#include "platform/rtl/Variant.h"

extern const char* const kSqlNotaFiscal;     // parameter ROMANEIO
extern const char* const kSqlNotaInsere;     // Upd_Nota_Fiscal
extern const char* const kSqlNotaAltera;
extern const char* const kSqlNotaExclui;
extern const char* const kSqlTotalRomaneio;  // Q_Total
extern const char* const kSqlPesoRomaneio;   // Q_Peso_Romaneio
extern const char* const kSqlParametrosNota;  // Q_Parametros, parameter CODIGO_EMPRESA
extern const char* const kSqlVerificaBExcluir;  // parameter SEQUENCIAL_PEDIDO
extern const char* const kSqlDistribuido;       // parameter ROMANEIO
extern const char* const kSqlVerificaZavarudi;
extern const char* const kSqlVerificaDistribuicao;
extern const char* const kSqlItemPedidoLote;
// The load's invoices, neither cancelled nor denied, without a freight bill; parameter ROMANEIO.
extern const char* const kSqlVerificaFreteCTRC;
// A row when the load's carrier is a company of the group whose activity is 'TRAN'.
extern const char* const kSqlRomaneioTransportadora;

// What the row-change rules look at.
struct TLinhaNota {
  bool vazia = false;
  std::string situacao;  // G, I, C, R
  double nota_saida = 0, maior_nota = 0;
  int alterar_nota_saida = 0;
  std::string duplicata;        // "Sim" / "Não"
  std::string operacao_pedido;  // "R": return
  std::string ramo;             // activity of the load's company
  int utiliza_selo_fiscal = 0;
  double controla_formulario = 0;
  bool permite_cancelar = false;
  bool distribuido = false;            // the billing window's flag
  bool carga_distribuida = false;      // zavarudi above 0 or distribuir 'C'
  bool sem_lotes_distribuidos = true;  // Q_Distribuido open with quantidade <= 0
  bool ha_nota_cancelada_no_pedido = false;  // Q_VerificaBExcluir has rows
};

// The state of the list's actions after a row change; later rules override earlier ones.
struct TEstadoNota {
  bool alterar_obs = false;
  bool grid_somente_leitura = true;
  bool desfazer = false;
  bool adiciona = false;
  bool liberar = false;
  bool cancela = false;
  bool modifica = false;
  bool exclui = false;
  bool nota_fiscal = false;
  bool menu_nota_fiscal = false;
  bool duplicata = false;
  bool receituario_visivel = false;
  // Buttons whose state the rules leave as they were (nothing decided for them).
  bool duplicata_decidida = false;
};

TEstadoNota RegrasLinhaNota(const TLinhaNota& l, const TEstadoNota& antes);

// The "FRIG" and "SOAP" lines of business, which the billed-invoice list and its printouts
// treat apart.
bool RamoFrigOuSoap(const std::string& ramo);

// An order's value, as its first invoice gives it, and the sum of the order's titles: before a
// load's invoices are printed, one is checked against the other.
struct TValoresPedido {
  double pedido = 0, titulos = 0;
};
TValoresPedido ValoresPedido(data::TDatabase& db, const rtl::Variant& pedido);

// An invoice the clerk marked, as the list showed it.
struct TNotaMarcada {
  std::int64_t chave = 0;
  std::string numero, situacao;
};
// Puts the printed ('I') invoices among the marked ones back to 'G' with their number raised by
// 1000, in one transaction of db (or the one already open). When a raised number is already
// taken in the same company, series and species, or an invoice the list showed printed is no
// longer so (another clerk released or cancelled it meanwhile), nothing is released and the
// message naming the invoice is returned.
std::optional<std::string> LiberaNotasImpressas(data::TDatabase& db,
                                                const std::vector<TNotaMarcada>& notas);

// The cancellation of one invoice, as the cancellation dialog decides it.
struct TCancelamentoNota {
  rtl::Variant sequencial_nota_saida, sequencial_pedido, codigo_empresa;
  std::string motivo;
  bool reimprimir = false;
  std::string ramo;                 // activity of the invoice's company
  std::string calculo_faturamento;  // configuration value
  double zavarudi = 0;
  std::string distribuir;
  std::string situacao;  // the invoice's situation as the list showed it
};
// Runs it in a transaction of db (or the one already open): all of it or, on any error,
// nothing (the reason included); the error is raised again. False, with nothing written, when
// the invoice is no longer in the situation the list showed (another clerk cancelled, released
// or removed it meanwhile).
bool CancelaNotaSaida(data::TDatabase& db, const TCancelamentoNota& c);

// What another clerk made of the invoice since the list showed it in `situacao`, as a refusal
// names it ("A nota 95 foi cancelada", "... foi excluída", "... foi alterada"); "" when it is
// still in that situation.
std::string NotaAlteradaPorOutro(data::TDatabase& db, const rtl::Variant& nota,
                                 const std::string& numero, const std::string& situacao);

// The invoice's fiscal seal is already printed ('I') on another invoice (compared exactly).
bool SeloJaImpresso(data::TDatabase& db, const std::string& selo, const rtl::Variant& nota);
// The order belongs to the load.
bool PedidoNoRomaneio(data::TDatabase& db, const rtl::Variant& pedido, const rtl::Variant& romaneio);

// Before the delete of a "FRIG"/"SOAP" invoice: its load items and its receivable titles.
void ExcluiDependenciasNota(data::TDatabase& db, const rtl::Variant& romaneio,
                            const rtl::Variant& nota);
// After it, on a distributed load: its weighed batches are free again.
void LiberaLotesNota(data::TDatabase& db, const rtl::Variant& nota);

// The invoice's totals as the invoice edit computes them.
struct TTotaisNota {
  double total_produtos = 0, total_descontos = 0, total_nota = 0, quantidade = 0;
};
// nota: the invoice key; frete: the freight typed on the invoice; ramo and calculo_faturamento
// as in the cancellation.
TTotaisNota TotaisNotaSaida(data::TDatabase& db, const rtl::Variant& nota, double frete,
                            const std::string& ramo, const std::string& calculo_faturamento);
