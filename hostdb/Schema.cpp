#include "hostdb/Schema.h"

#include <set>

#include "hostdb/Sql.h"
#include "platform/data/DBTables.h"

namespace hostdb {

namespace {

// Remembers which objects exist, so that a database made by an older build
// receives only what was added since.
constexpr const char* kCatalog =
    "CREATE TABLE ZELTA.HOSTDB_OBJETO (\n"
    "  NOME VARCHAR2(100) PRIMARY KEY,\n"
    "  DATA_CRIACAO DATE)";

std::set<std::string> CreatedObjects(data::TDatabase& db) {
  std::set<std::string> names;
  data::TQuery q(&db);
  q.SetSQLText("SELECT NOME FROM ZELTA.HOSTDB_OBJETO");
  try {
    q.Open();
  } catch (const data::EDatabaseError&) {
    db.Execute(kCatalog);
    return names;
  }
  for (q.First(); !q.Eof(); q.Next()) names.insert(q.FieldByName("NOME")->AsString());
  return names;
}

}  // namespace

std::vector<SchemaObject> AllSchemaObjects() {
  std::vector<SchemaObject> all;
  for (auto part : {SchemaZELTA(), SchemaZELTA_FIS(), SchemaZELTA_RH(), SchemaZELTA_VEN(),
                    SchemaZELTA_FIN(), SchemaZELTA_MAT(), SchemaZELTA_NFE(), SchemaZELTA_PEC(),
                    SchemaZELTA_COOP(), SchemaZELTA_PCP(), SchemaZELTA_FRO(), SchemaZELTA_PDV(),
                    SchemaDetalheRomaneio(), SchemaZELTA_NFE_Registros(), SchemaBoletos(),
                    SchemaDistribuicao()})
    all.insert(all.end(), part.begin(), part.end());
  return all;
}

int CreateSchema(data::TDatabase& db) {
  bool own = !db.InTransaction();
  if (own) db.StartTransaction();
  int created = 0;
  try {
    auto existing = CreatedObjects(db);
    for (const auto& o : AllSchemaObjects()) {
      std::string name(o.name);
      if (existing.count(name)) continue;
      db.Execute(std::string(o.ddl));
      Exec(db, "INSERT INTO ZELTA.HOSTDB_OBJETO (NOME, DATA_CRIACAO) VALUES (:NOME, SYSDATE)",
           {{"NOME", name}});
      ++created;
    }
    if (own) db.Commit();
  } catch (...) {
    if (own) db.Rollback();
    throw;
  }
  return created;
}

}  // namespace hostdb
