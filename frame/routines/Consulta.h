#pragma once
// One-statement queries on the shared session, values always bound by name.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

#include "platform/rtl/Variant.h"

using TValoresConsulta = std::initializer_list<std::pair<const char*, rtl::Variant>>;

// First column of the first row; null when there is no row.
rtl::Variant ValorConsulta(const std::string& sql, TValoresConsulta valores = {});
// Runs a statement or block; returns the rows it touched.
std::int64_t ExecutaComando(const std::string& sql, TValoresConsulta valores = {});

// In a statement's text: COLUNA of the row of TABELA whose CHAVE is the column CAMPO of the row
// R, looked up only where R names one. Joined instead, the table is passed every row of a list,
// which a server does even when the table is empty.
#define PELA_CHAVE(COLUNA, TABELA, CHAVE, CAMPO) \
  "CASE WHEN R." CAMPO                           \
  " IS NOT NULL\n"                               \
  "            THEN (SELECT " COLUNA " FROM " TABELA " WHERE " CHAVE " = R." CAMPO ") END"
