// The filter's check of a criterion the clerk wrote, on any text: a criterion it lets through
// names nothing past the list (no bind, no dotted name, no comment, no statement end), its
// literals become binds of the filter's own, and it reads as one condition of the list's query.
// Its translation for either engine takes time linear in its text: one over the budget is a
// fault (a criterion of a few hundred characters once froze the host for minutes).
#include <time.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "frame/search/FiltroSQL.h"
#include "platform/data/OracleDialect.h"
#include "platform/rtl/Exceptions.h"

namespace {

// The processor time of this thread, in milliseconds: the machine's load does not count.
double CpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Most a translation may take per 16 KiB of input (at least that), instrumented.
constexpr double kOrcamentoMs = 250;

double Orcamento(std::size_t size) {
  return kOrcamentoMs * std::max(1.0, static_cast<double>(size) / 16384);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string criterio(reinterpret_cast<const char*>(data), size);
  static const std::vector<std::string> campos{"CODIGO", "NOME", "CIDADE", "CADASTRO"};
  if (!ProblemaCriterio(criterio, campos).empty()) return 0;
  for (const data::SqlToken& t : data::TokenizeSql(criterio)) {
    if (t.kind == data::TokenKind::Bind || t.kind == data::TokenKind::Comment) std::abort();
    if (t.kind == data::TokenKind::Op && (t.text == "." || t.text == ";")) std::abort();
  }
  data::TParams valores;
  const std::string ligado = LiteraisComoParametros(criterio, "F_", valores);
  const std::string sql =
      "SELECT * FROM ( SELECT CODIGO, NOME, CIDADE, CADASTRO FROM ZELTA.TESTE_CLIENTE) X where (" +
      ligado + ")";
  for (data::DialectTarget alvo : {data::DialectTarget::Sqlite, data::DialectTarget::Postgres}) {
    const double inicio = CpuMs();
    try {
      const data::Translation t = data::TranslateStatement(sql, alvo);
      if (CpuMs() - inicio > Orcamento(size)) std::abort();
      if (t.kind != data::StatementKind::Select) std::abort();
      if (!t.calls.empty()) std::abort();  // no routine of the database is reached
      for (const std::string& p : t.params)
        if (p.rfind("F_", 0) != 0) std::abort();
    } catch (const rtl::Exception&) {
      // a criterion the dialect cannot translate is refused by the test query
      if (CpuMs() - inicio > Orcamento(size)) std::abort();
    }
  }
  return 0;
}
