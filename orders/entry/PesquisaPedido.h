#pragma once
// The search of the order list: the list query rebuilt from its design text for every run, its
// markers filled from the filter panel (company, period, one searched field, situations, the
// orders waiting for a price release). Values are always bound.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/data/DBTables.h"
#include "platform/rtl/DateTime.h"

namespace pedidos {

// ComboCampo, by index.
enum TCampoPesquisa {
  cpNumeroPedido,
  cpCategoria,
  cpRomaneio,
  cpCliente,
  cpCnpjCliente,
  cpEquipeVenda,
  cpRegiaoVenda
};
inline constexpr const char* kCampos[] = {"Número Pedido",   "Categoria",       "Romaneio",
                                          "Cliente",         "CNPJ/CPF Cliente", "Equipe de Venda",
                                          "Região de Venda"};
// ComboOperador, by index.
inline constexpr const char* kOperadores[] = {"Contendo", "Iniciado", "Finalizado", "=", "<",
                                              "<=",       ">",        ">=",         "<>"};
inline constexpr int kOperadorIgual = 3;
// ComboPeriodo, by index.
inline constexpr const char* kPeriodos[] = {"Hoje",     "Ontem",       "Esta Semana",
                                            "Semana Passada", "Este Mês", "Mês Passado",
                                            "Periodo Personalizado"};
inline constexpr int kPeriodoPersonalizado = 6;
// The situation labels in the order the filter collects them.
inline constexpr const char* kSituacoes[] = {"Incompleto", "Pendente",  "Expedido", "Em Expedição",
                                             "Aprovado",   "Cancelado", "Faturado", "Reprovado"};

struct TFiltroPedidos {
  std::int64_t empresa = 0;
  int campo = cpNumeroPedido;
  int operador = kOperadorIgual;
  std::string texto;
  int periodo = 0;
  rtl::TDateTime data{};  // "Periodo Personalizado"
  rtl::TDateTime dataFinal{};
  int tipoData = 0;  // 0 emission, 1 billing
  std::array<bool, 8> situacoes{true, true, true, true, true, true, true, true};  // kSituacoes
  bool somenteAguardandoLiberacao = false;
  bool consulta = false;  // origin "CO": export orders too
};

struct TIntervalo {
  rtl::TDateTime inicio{};
  rtl::TDateTime fim{};
};
// The dates of a period, today being `hoje` (time removed).
TIntervalo DatasDoPeriodo(int periodo, rtl::TDateTime hoje, rtl::TDateTime data,
                          rtl::TDateTime dataFinal);

std::string somenteDigitos(const std::string& texto);
// A search by order or load number ignores period and situations.
bool IgnoraPeriodo(int campo, const std::string& texto);

// The list query: its design text, with the markers the search and the callers fill.
std::string SqlListaPedidos();
// The items of the listed orders (marker /*FILTRO*/).
std::string SqlItensPedidos();

// Rebuilds `lista` from `sqlOriginal` for the filter and binds its parameters. A text that is
// no number for a numeric field raises a clear message and leaves the query closed.
void MontaPesquisaPedidos(data::TQuery& lista, const std::string& sqlOriginal,
                          const TFiltroPedidos& filtro, rtl::TDateTime hoje);

// Binds the parameters the hidden uses of the list (billing, the manifest detail) leave at 0.
void ParametrosPedidoUnico(data::TQuery& lista, std::int64_t empresa, std::int64_t pedido,
                           rtl::TDateTime emissao, bool consulta, double regiao);

// Adds the orders' keys under `chave` of ZELTA.CLAUSULA_IN, a few hundred keys per statement.
void MarcaPedidos(data::TDatabase& db, std::int64_t chave,
                  const std::vector<rtl::Variant>& pedidos);

}  // namespace pedidos
