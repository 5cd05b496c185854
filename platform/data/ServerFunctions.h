#pragma once
// The host's query-written functions (SqlFunction) as functions of the server: one SQL
// function per routine, in the routine's schema, made from the same query the embedded engine
// runs. Its comment carries the routine's name and the mark of the text it was made from, so a
// session calls it only while the registered text is that one.
#include <map>
#include <string>

#include "platform/data/StoredCode.h"

namespace data {

// "ZELTA_FIN.PKG_TITULO_RECEBER.VALOR_LIQUIDADO" -> zelta_fin.pkg_titulo_receber$valor_liquidado;
// throws EDatabaseError for a name outside the host's schemas or not a plain dotted name.
std::string ServerFunctionName(const std::string& routine);

// The statements that make the function (any older one of that name dropped first), given the
// query translated for the server with its binds still written :NAME.
std::string ServerFunctionDdl(const std::string& routine, const SqlFunction& f,
                              const std::string& serverSql);

// The query reading which routines the server holds as functions of its own, and what one of
// its rows says: the routine and the mark of its text; false for a row of something else.
extern const char* const kServerFunctionsSql;
bool ServerFunctionComment(const std::string& comment, std::string& routine, std::string& mark);

}  // namespace data
