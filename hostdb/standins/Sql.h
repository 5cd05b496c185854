#pragma once
// Small helpers for running the stand-in's own statements with bound values.
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "platform/data/DBTables.h"

namespace hostdb {

using Binds = std::initializer_list<std::pair<const char*, rtl::Variant>>;

// Runs one statement (Oracle dialect) with the values bound by name.
std::int64_t Exec(data::TDatabase& db, const std::string& sql, Binds binds = {});
// First column of the first row, or null when there is no row.
rtl::Variant Scalar(data::TDatabase& db, const std::string& sql, Binds binds = {});
// The next value of a sequence named by the calling code.
std::int64_t NextVal(data::TDatabase& db, const std::string& sequence);

// Copies the rows the query selects into the table: the columns named in trocas take that
// Oracle expression, those in valores that value, the others the row's own value.
void CopiaLinhas(data::TDatabase& db, const std::string& tabela, data::TQuery& origem,
                 const std::vector<std::pair<std::string, std::string>>& trocas,
                 const std::vector<std::pair<std::string, rtl::Variant>>& valores);

// Spreads `valor` over the open query's rows by their PERCENTUAL, in cents, the last row taking
// what the rounding left; `linha` gets each row with its share.
void RepartePercentuais(data::TQuery& linhas, double valor,
                        const std::function<void(data::TQuery& linha, double parte)>& linha);

}  // namespace hostdb
