#pragma once
// The rules of the order picker that need no window: its order lists, the two criteria and the
// billing-preference condition turned into one query with bound values, the routing guard,
// the check of clients with overdue debts, attaching and detaching orders and renumbering the
// loading order after a removal. Everything runs on the shared session (Database1()).
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "frame/routines/ClienteInadimplente.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Variant.h"

// ------------------------------------------------------------------ lists

// What an item is worth, over I (ZELTA_VEN.ITEM_PEDIDO) and PR (its ZELTA_VEN.PRODUTO): what was
// expedited (weighed kilos, expedited units) or else what was ordered; a null term counts 0.
// The item terms use COALESCE: the embedded engine has it built in, and they run once per item;
// the flag of an expedited item is tested once, not once per kind of unit.
#define VALOR_ITEM_MONTAGEM                                                                        \
  "COALESCE(CASE\n"                                                                                \
  "         WHEN I.EXPEDIDO = 1\n"                                                                 \
  "         THEN CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U' AND\n"                                      \
  "                        COALESCE(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) = 'KG'\n"    \
  "                   THEN CASE WHEN COALESCE(I.QUANTIDADE_PESO, 0) <> 0 THEN I.QUANTIDADE_PESO\n" \
  "                             ELSE I.QUANTIDADE * PR.PESO_LIQUIDO END\n"                         \
  "                   WHEN I.TIPO_UNIDADE_MEDIDA = 'U'\n"                                          \
  "                   THEN CASE WHEN COALESCE(I.QUANTIDADE_EXPEDIDO, 0) <> 0\n"                    \
  "                             THEN I.QUANTIDADE_EXPEDIDO ELSE I.QUANTIDADE END\n"                \
  "                   ELSE CASE WHEN COALESCE(I.QUANTIDADE_PESO, 0) <> 0 THEN I.QUANTIDADE_PESO\n" \
  "                             ELSE I.QUANTIDADE END END * I.VALOR_UNITARIO\n"                    \
  "         WHEN I.TIPO_UNIDADE_MEDIDA = 'U'\n"                                                    \
  "              AND COALESCE(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) = 'KG'\n"          \
  "         THEN I.QUANTIDADE * PR.PESO_LIQUIDO * I.VALOR_UNITARIO\n"                              \
  "         ELSE I.QUANTIDADE * I.VALOR_UNITARIO END, 0)"

// Orders that may go on a manifest (standard text): the company's open orders with items,
// without manifest or on their own advance-billing manifest; and, when billing runs by method
// D, open orders without manifest and without items. Parameter CODIGO_EMPRESA.
extern const char* const kSqlPedidoDisponivel;
// Open orders on other manifests of the company, none of whose items is expedited, not
// pending. Parameters CODIGO_EMPRESA and SEQUENCIAL_ROMANEIO.
extern const char* const kSqlPedidoMontado;
// The manifest's orders, redeliveries included (with their ID_BOLETIM_OCORRENCIA_DEV).
// Parameter SEQUENCIAL_ROMANEIO.
extern const char* const kSqlCarga;
// A transshipment manifest's orders, as the manifest list but without redeliveries.
// Parameter SEQUENCIAL_ROMANEIO.
extern const char* const kSqlCargaTransbordo;
// Billed orders with a redelivery bulletin not yet planned, one row per order and bulletin.
// Parameters CODIGO_EMPRESA and SEQUENCIAL_ROMANEIO.
extern const char* const kSqlReentregas;
// The orders without manifest due for billing by today, per delivery sector and city.
// Parameter CODIGO_EMPRESA; ordered by sector, its order of cities and city name.
extern const char* const kSqlPedidoSetor;
// Every order list also takes DATA_SAIDA, the manifest's departure: FERIADO_CIDADE counts the
// holidays at the delivery city from then to the company's last delivery day.
// Ordering of each list, applied outside the criteria.
extern const char* const kOrdemPedidoDisponivel;
extern const char* const kOrdemPedidoMontado;
extern const char* const kOrdemReentregas;
// The transshipment picker: assembled orders by arrival, its manifest by order number.
extern const char* const kOrdemPedidoMontadoTransbordo;
extern const char* const kOrdemCargaTransbordo;
// The manifest list: ascending loading order unless the setting asks for the highest first.
std::string OrdemCarga(double ordemCarregamentoRomaneio);

// The holidays (DATA as day/month/year, CIDADE, FERIADO) at the delivery cities of the rows of
// `lista` (a list's text, its own parameters kept) that have one in the delivery window.
// Parameters DATA_SAIDA and CODIGO_EMPRESA besides the list's.
std::string SqlFeriados(const std::string& lista);

// ------------------------------------------------------------------ criteria

enum class TCriterioPedido {
  RegiaoVenda,
  AgenteVendas,
  Pedido,
  Cliente,
  NomeFantasia,
  Cidade,
  CategoriaPedido,
  DataPreferencia,
  SetorEntrega,
  SetorVenda,
  Nenhum
};
// The entries a criterion offers for the company's typing mode ("Setor de Venda" with "R").
std::vector<TCriterioPedido> EntradasCriterio(const std::string& filtroDigitacao);
std::string DescricaoCriterio(TCriterioPedido c);
// Criteria act only with the typing modes "E" and "R".
bool CriteriosAtivos(const std::string& filtroDigitacao);

// The values a criterion offers (CHAVE, DESCRICAO), among the company's candidate orders.
// Parameter CODIGO_EMPRESA; empty for "< Nenhum >".
std::string SqlValoresCriterio(TCriterioPedido c);

struct TFiltroCriterio {
  TCriterioPedido criterio = TCriterioPedido::Nenhum;
  rtl::Variant chave;  // null: no value chosen, the criterion lists everything
};
enum class TPreferenciaFaturamento { Nenhuma, Vencidas, AVencer };

struct TConsultaPedidos {
  std::string sql;
  std::vector<std::pair<std::string, rtl::Variant>> parametros;
};
// The list's text wrapped by the criteria that apply and the preference condition, every value
// bound: keys as numbers, the preference date as a date.
TConsultaPedidos MontaConsultaPedidos(const std::string& base, const std::string& ordem,
                                      const std::string& filtroDigitacao,
                                      const TFiltroCriterio& criterio1,
                                      const TFiltroCriterio& criterio2,
                                      TPreferenciaFaturamento preferencia,
                                      rtl::TDateTime dataPreferencia);

// ------------------------------------------------------------------ routing guard

struct TRoteirizacao {
  bool Possui = false;    // an order of the manifest went to the routing system
  std::string Descricao;  // shown in the caption while Possui
  std::string Roteirizador;
};
TRoteirizacao LeRoteirizacao(std::int64_t romaneio);
// "Montagem do Romaneio N" with "- " and the routing description when there is one.
std::string CaptionMontagem(std::int64_t romaneio, const TRoteirizacao& r);
// The session user may change the load: not routed, or the employee row allows it.
bool PermiteAlterarCarga(const TRoteirizacao& r);
std::string MensagemCargaIntegrada(const TRoteirizacao& r);

// ------------------------------------------------------------------ defaulting clients

std::string PerguntaClienteInadimplente(const rtl::Variant& cliente, rtl::TDateTime vencimento);
// Asks about a defaulting client and, on Yes, a login of someone allowed to release it. On
// true, `usuario` and `data` are who added the order and when.
bool ValidaClienteInadimplenteRomaneio(const rtl::Variant& empresa, const rtl::Variant& cliente,
                                       std::string& usuario, rtl::TDateTime& data);

// ------------------------------------------------------------------ attach and detach

// An order as a picker's list showed it: key, number, the manifest it was on (0: none); for a
// redelivery its bulletin; who answers for adding it and when.
struct TPedidoMontagem {
  std::int64_t pedido = 0;
  std::string numero;
  std::int64_t romaneio = 0;
  bool reentrega = false;
  rtl::Variant boletim;
  std::string usuario;
  rtl::TDateTime data{};
};

// The orders go on the manifest in one transaction (the order package's attach, then who added
// them and when), each only while it is still on the manifest the list showed; the others stay
// as another clerk left them and are named afterwards. A manifest cancelled meanwhile takes none
// (message, abort). Returns the orders attached.
std::vector<std::int64_t> AtribuiPedidosRomaneio(const std::vector<TPedidoMontagem>& pedidos,
                                                 std::int64_t romaneio);
// The same for billed orders back on the manifest as the redeliveries of their bulletins.
std::vector<std::int64_t> AtribuiReentregasRomaneio(const std::vector<TPedidoMontagem>& pedidos,
                                                    std::int64_t romaneio);
// A row of the sector list (sector, city; empty as 0): its available orders go on the
// manifest, stamped with `usuario` and `data`, in one transaction; a manifest cancelled
// meanwhile takes none (message, abort).
void AtribuiSetorRomaneio(const rtl::Variant& empresa, const rtl::Variant& setor,
                          const rtl::Variant& cidade, std::int64_t romaneio,
                          const std::string& usuario, rtl::TDateTime data);
// The distinct clients of the available orders of a sector row.
std::vector<rtl::Variant> ClientesSetor(const rtl::Variant& empresa, const rtl::Variant& setor,
                                        const rtl::Variant& cidade);
// The defaulting-client check for every client of a sector row, each asked once; false as soon
// as one is refused. On true: who answers for the row (the releasing login, if any) and when.
bool ValidaClientesSetor(const rtl::Variant& empresa, const rtl::Variant& setor,
                         const rtl::Variant& cidade, std::string& usuario, rtl::TDateTime& data);
// The orders leave the manifest in one transaction (the order package's detach, or the undoing
// of a redelivery with its bulletin), each only while it is still on it; the others are named
// afterwards. With `renumera`, the positions are closed up as RenumeraOrdemCarregamento does,
// in the same transaction. Returns the orders detached.
std::vector<std::int64_t> DesfazPedidosRomaneio(const std::vector<TPedidoMontagem>& pedidos,
                                                std::int64_t romaneio, bool renumera);

// Orders (not redeliveries) among these that have item batches: their numbers.
std::vector<std::string> PedidosExpedidos(const std::vector<std::int64_t>& pedidos);
std::string PerguntaPedidosExpedidos(const std::vector<std::string>& numeros);

// After a removal: the open orders of the manifest at or after the first removed position
// (key list 99) are numbered consecutively from that position. Nothing when key list 99 is
// empty.
void RenumeraOrdemCarregamento(std::int64_t romaneio);
