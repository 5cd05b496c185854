#pragma once
// The datasets of the billing main window's top panel and billing tab: the
// companies the user may see, the company's sales parameters, the load list
// with its situation per load, the orders' remarks for billing, the billing-day
// control row and the update object that writes a load row back. The SQL is
// kept here, away from the window, so that it can be run and measured alone.
#include <cstdint>
#include <string>

#include "platform/data/DBTables.h"
#include "platform/rtl/DateTime.h"

// Situation of a load in the billing list (TIPO_ROMANEIO).
inline constexpr const char* kRomaneioPendente = "P";
inline constexpr const char* kRomaneioApto = "A";  // "Apto a Faturar"
inline constexpr const char* kRomaneioFaturado = "F";
inline constexpr const char* kRomaneioAutorizado = "I";

// The periods of ComboPeriodo, in its order.
enum TPeriodo {
  pHoje,
  pOntem,
  pEstaSemana,
  pSemanaPassada,
  pEsteMes,
  pMesPassado,
  pPersonalizado,
};
inline constexpr const char* kPeriodos[] = {
    "Hoje",     "Ontem",       "Esta Semana",          "Semana Passada",
    "Este Mês", "Mês Passado", "Periodo Personalizado"};

struct TIntervalo {
  rtl::TDateTime Inicio;
  rtl::TDateTime Fim;
};
// The days a period covers around today (weeks start on Monday); the custom
// period has no days of its own and answers today..today.
TIntervalo IntervaloPeriodo(TPeriodo periodo, rtl::TDateTime hoje);

// The per-master-load summary of the load list, as a derived table keyed by SEQUENCIAL_RESUMO:
// the orders with something to bill whose load date lies between :DATA_INICIAL and
// :DATA_FINAL, and their invoices (PEDIDOS, PEDIDOS_FATURADOS, NOTAS_FISCAIS,
// NOTAS_IMPRESSAS, ...). condicao, when given, is one more "AND ..." line on the loads (RO)
// and orders (P) summed.
std::string SqlResumoRomaneios(const std::string& condicao);

// What the load list is opened with.
struct TFiltroRomaneios {
  rtl::TDateTime Inicio;  // days; the list takes Inicio 00:00:00 .. Fim 23:59:59
  rtl::TDateTime Fim;
  std::int64_t Empresa = 0;  // 0: every company
  bool Pendentes = true;
  bool Aptos = false;
  bool Faturados = false;
  bool Autorizados = false;
};

// Q_Empresa: code, "( 01) Legal name" and country, plus "<Todas>" (code 0).
void PreparaEmpresas(data::TQuery& q);
// Q_Parametros: the company's row of ZELTA_VEN.PARAMETROS (parameter CODIGO_EMPRESA).
void PreparaParametros(data::TQuery& q);
// Q_Romaneio: SQL, the date columns typed, cached updates through `upd`.
void PreparaListaRomaneios(data::TQuery& q, data::TUpdateSQL& upd);
// Binds the filter and opens the list.
void AbreListaRomaneios(data::TQuery& q, const TFiltroRomaneios& filtro);
// The display formats of the list's quantities and values (set after each open).
void FormataListaRomaneios(data::TDataSet& q);
// Q_ObservacaoFaturamento: the orders of the load (parameter SEQUENCIAL_ROMANEIO) with a remark.
void PreparaObservacoes(data::TQuery& q);
// Q_ControleDataFaturamento: the billing-day row (parameters DATA_FATURAMENTO, CODIGO_EMPRESA).
void PreparaControleData(data::TQuery& q);

// Look-ups on the shared session (Database1).
// The load's situation as the list would show it now for the period the list was opened with
// (its DATA_INICIAL and DATA_FINAL as bound): kRomaneioApto..., "" when the list would not show
// it at all (cancelled, returned, without orders to bill).
std::string SituacaoRomaneio(std::int64_t romaneio, rtl::TDateTime inicio, rtl::TDateTime fim);
// Locks the load's row until the transaction ends (another workstation billing it waits, or is
// waited for); false when the load is gone.
bool TravaRomaneio(std::int64_t romaneio);
// The company's billing date (PKG_NOTA_SAIDA.data_faturamento).
rtl::TDateTime DataFaturamentoEmpresa(std::int64_t empresa);
// The material code of a product (SEQUENCIAL_PRODUTO); 0 when none.
std::int64_t RetornaMaterial(std::int64_t produto);
// Outbound invoices of the company for the day in contingency and not yet transmitted.
std::int64_t NotasContingenciaPendentes(std::int64_t empresa, rtl::TDateTime dia);
