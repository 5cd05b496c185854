#pragma once
// What the billing run of one load asks the database: the datasets of the
// billing window that the run reopens, the blocks it executes and the small
// look-ups of its checks. The run's order of steps and its dialogs are the
// window's (TF_Faturamento::b_faturarClick and faturar).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/data/DBTables.h"
#include "platform/rtl/DateTime.h"

// ---- datasets of the window (parameters bound by the run)

// Q_ItemPedidoExportacao (SEQUENCIAL_ROMANEIO): exported quantity per order and product.
void PreparaItemPedidoExportacao(data::TQuery& q);
// Q_ValidaPedidoSemLeitor (sequencial_pedido, sequencial_produto): the order's items of the
// product shipped without the reader, of an approved order.
void PreparaValidaPedidoSemLeitor(data::TQuery& q);
// Q_Distribuicao (SEQUENCIAL_ROMANEIO): distributions with items of the load's orders.
void PreparaDistribuicao(data::TQuery& q);
// Q_ContaTipoParametroCR (SEQUENCIAL_ROMANEIO): QUANTIDADE_CONTAS, the load's orders whose
// collection kind uses, for the order's company, an account registered with the slip service.
void PreparaContaTipoParametroCR(data::TQuery& q);
// Q_ValidaRomaneio (SEQUENCIAL_ROMANEIO): distribuir of the stored load.
void PreparaValidaRomaneio(data::TQuery& q);
// Q_Log_Zelta: the insert of one row of ZELTA.LOG_ZELTA (FORM, ACTION, OBSERVACAO, CAMPO,
// VALOR_ANTERIOR, VALOR_ATUAL).
void PreparaLogZelta(data::TQuery& q);

// ---- blocks of the run

// The invoice generation of one load (the date, when given, is the invoices' billing date).
void GeraFaturamento(std::int64_t romaneio);
void GeraFaturamento(std::int64_t romaneio, rtl::TDateTime data);
// The load and its transshipment children, master first.
std::vector<std::int64_t> RomaneioEFilhos(std::int64_t romaneio);
// The load's MDF-e.
void GeraMDFeRomaneio(std::int64_t romaneio);
// The self-committing update of the weight difference of every load on the weighing not yet
// released.
void GravaDiferencaPeso(double diferenca, std::int64_t idPesagem);

// The receivable titles of the invoices of the load and of its transshipment children that
// have no NF-e text yet (companies in production NF-e, categories with fiscal value) take the
// invoice's number before the part of their own number from the first hyphen; a title whose
// value is all ICMS-ST paid in advance is marked so. Only titles whose number changes are
// written. Returns the number of titles renumbered.
int AtualizaNumeroTitulos(std::int64_t romaneio);
// The same for a load distributed by the database, from its first invoice alone (lowest key,
// same conditions, the load's own orders): every receivable title of that invoice's order, and
// the payable titles linked to the invoice, which keep the letters of their number before the
// invoice's number and their part from the first hyphen ("-" and their position when they
// have none). Returns the number of titles renumbered.
int AtualizaNumeroTitulosZavarudi(std::int64_t romaneio);

// ---- look-ups of the checks

struct TContagemSefaz {
  std::int64_t ConsultaSefaz = 0;     // orders whose category consults the client at the Sefaz
  std::int64_t GerarNotaRemessa = 0;  // orders whose category issues a remittance invoice
};
// Over the orders of the load and of its transshipment children.
TContagemSefaz ContaConsultaSefaz(std::int64_t romaneio);
// The advance-billing flag of the load's containers (first row; 0 without one).
std::int64_t FaturamentoAntecipadoRomaneio(std::int64_t romaneio);
// Items of the load's own orders whose ICMS group asks for the ICMS-ST retained earlier.
std::int64_t UtilizaICMSSTRet(std::int64_t romaneio);
// Inbound quantity with retained ICMS-ST of the material in the company is at least qtd.
bool ExisteQtdSuficiente(double qtd, double material, double empresa);
// Every product of the load's own orders has enough of it; `material` maps a product to its
// material. Stops at the first product that lacks it.
bool VerificaICMSRetido(std::int64_t romaneio, double empresa,
                        const std::function<std::int64_t(std::int64_t)>& material);
// A row of ZELTA_VEN.ROMANEIO with freight 'E' and no freight value whose modality is 0.
bool FreteSemValor(std::int64_t romaneio);
// The weighing's creation day ("dd/mm/yyyy") when it has no gross weight; nothing otherwise.
std::optional<std::string> PesagemSemPesoBruto(std::int64_t idPesagem);
struct TLiberacaoPeso {
  double Diferenca = 0;
  bool TemPesagem = false;
  bool Liberado = false;  // a release user or justification is stored
};
TLiberacaoPeso LeLiberacaoPeso(std::int64_t romaneio);
// All orders of the load and of its children, and those still pending ('E').
struct TContagemPedidos {
  std::int64_t Total = 0;
  std::int64_t Pendentes = 0;
};
TContagemPedidos ContaPedidosPendentes(std::int64_t romaneio);
// The company, registered as carrier under its own CNPJ, generates its MDF-e automatically.
bool GeraMDFeAutomatico(double codigoEmpresa);

// ---- per-customer order files

// The query of the orders of the load and its children, already billed, whose client has an
// order-file command (COMANDO, SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, DIRETORIO, SITUACAO_NOTA,
// GERA_LOG), opened.
void AbreArquivosFaturamento(data::TQuery& q, std::int64_t romaneio);
// Deletes the unsent file rows of the orders of the load and of its children.
void LimpaEnvioArquivoFaturamento(std::int64_t romaneio);

// ---- webhook notice

// An order of the load has an item drawn from a product current account whose material has an
// EFD item type, with at least one batch.
bool PossuiReclassificacao(double romaneio);
