// The Oracle dialect translator (for both engines) and the block parser on any
// statement text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/data/OracleDialect.h"
#include "platform/data/PlsqlBlock.h"
#include "platform/rtl/Exceptions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string sql(reinterpret_cast<const char*>(data), size);
  try {
    data::TokenizeSql(sql);
    data::ScanParams(sql);
  } catch (const rtl::Exception&) {
  }
  try {
    data::Translation t = data::TranslateStatement(sql);
    // What comes out is read again the same way (no unterminated literal).
    if (t.kind != data::StatementKind::Block) data::TokenizeSql(t.sql);
  } catch (const rtl::Exception&) {
  }
  try {
    data::Translation t = data::TranslateStatement(sql, data::DialectTarget::Postgres);
    if (t.kind != data::StatementKind::Block) data::TokenizeSql(t.sql);
  } catch (const rtl::Exception&) {
  }
  try {
    data::ParseBlock(sql);
  } catch (const rtl::Exception&) {
  }
  return 0;
}
