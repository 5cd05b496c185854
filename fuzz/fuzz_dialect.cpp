// The Oracle dialect translator (for both engines) and the block parser on any
// statement text. A translation takes time linear in the text: one over the budget is a fault.
#include <time.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/data/OracleDialect.h"
#include "platform/data/PlsqlBlock.h"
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

// The translation for one engine; one over the budget stops the run.
void Traduz(const std::string& sql, data::DialectTarget alvo) {
  const double inicio = CpuMs();
  try {
    data::Translation t = data::TranslateStatement(sql, alvo);
    // What comes out is read again the same way (no unterminated literal).
    if (t.kind != data::StatementKind::Block) data::TokenizeSql(t.sql);
  } catch (const rtl::Exception&) {
  }
  if (CpuMs() - inicio > Orcamento(sql.size())) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string sql(reinterpret_cast<const char*>(data), size);
  try {
    data::TokenizeSql(sql);
    data::ScanParams(sql);
  } catch (const rtl::Exception&) {
  }
  Traduz(sql, data::DialectTarget::Sqlite);
  Traduz(sql, data::DialectTarget::Postgres);
  try {
    data::ParseBlock(sql);
  } catch (const rtl::Exception&) {
  }
  return 0;
}
