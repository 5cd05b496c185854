#include "frame/DataModuleLibrary.h"

#include "platform/data/DBTables.h"
#include "platform/rtl/Exceptions.h"

namespace {
data::TDatabase* database1 = nullptr;
}

data::TDatabase& Database1() {
  if (!database1) throw rtl::Exception("Database1: no database session");
  return *database1;
}

void SetDatabase1(data::TDatabase* db) {
  database1 = db;
}

void SetEmpresa(std::int64_t Empresa) {
  data::TQuery q(&Database1());
  q.SetSQLText("BEGIN ZELTA.PKG_ZELTA.SET_EMPRESA(:empresa); END;");
  q.ParamByName("empresa")->SetAsInteger(Empresa);
  q.ExecSQL();
}
