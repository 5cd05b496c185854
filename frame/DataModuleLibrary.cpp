#include "frame/DataModuleLibrary.h"

#include <memory>

#include "platform/data/DBTables.h"
#include "platform/rtl/Exceptions.h"

namespace {

data::TDatabase* database1 = nullptr;
std::unique_ptr<data::TDatabase> autonoma;
void* autonomaDe = nullptr;  // session handle the autonomous connection belongs to

void AbreAutonoma() {
  autonoma = database1->OpenSecondConnection();
  autonomaDe = database1->Handle();
}

}  // namespace

data::TDatabase& Database1() {
  if (!database1) throw rtl::Exception("Database1: no database session");
  return *database1;
}

void ExigeSessaoSemPendencias(const std::string& operacao) {
  if (Database1().InTransaction())
    throw rtl::Exception(
        "Atenção! Existem alterações ainda não gravadas nesta sessão do banco de dados. "
        "Conclua a operação em andamento antes de " + operacao + ".");
}

void SetDatabase1(data::TDatabase* db) {
  database1 = db;
  autonoma.reset();
  autonomaDe = nullptr;
  if (!db || !db->Connected() || db->InTransaction()) return;
  try {
    AbreAutonoma();
  } catch (const std::exception&) {
    // Tried again when first needed.
  }
}

data::TDatabase* SessaoDatabase1() {
  return database1;
}

data::TDatabase& ConexaoAutonoma() {
  data::TDatabase& db = Database1();
  if (!autonoma || autonomaDe != db.Handle()) {
    // Opening a connection waits for the write lock the session holds in a
    // transaction, and would only fail after the lock timeout.
    if (db.InTransaction())
      throw rtl::Exception(
          "No connection of its own can be opened while the session holds a transaction");
    AbreAutonoma();
  }
  return *autonoma;
}

void SetEmpresa(std::int64_t Empresa) {
  data::TQuery q(&Database1());
  q.SetSQLText("BEGIN ZELTA.PKG_ZELTA.SET_EMPRESA(:empresa); END;");
  q.ParamByName("empresa")->SetAsInteger(Empresa);
  q.ExecSQL();
}
