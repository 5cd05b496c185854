// A module for the host's end-to-end tests: it adopts the host's session the
// way the real modules do and leaves a trace of every call in ZELTA.LOG_ZELTA.
#include <memory>
#include <string>

#include "modules/Exports.h"
#include "platform/data/DBTables.h"

namespace {

std::unique_ptr<data::TDatabase> database;

void Trace(const std::string& action, const std::string& note) {
  data::TQuery q(database.get());
  q.SetSQLText(
      "INSERT INTO ZELTA.LOG_ZELTA (USUARIO, DATA, FORM, ACTION, OBSERVACAO)"
      " VALUES (USER, SYSDATE, 'TESTE_MODULO', :ACAO, :OBS)");
  q.ParamByName("ACAO")->SetAsString(action);
  q.ParamByName("OBS")->SetAsString(note);
  q.ExecSQL();
}

}  // namespace

ZELTA_EXPORT void DBSync(void*, void* databaseHandle, void*) {
  database = std::make_unique<data::TDatabase>();
  database->SetHandle(databaseHandle);
  data::TQuery q(database.get());
  q.SetSQLText("SELECT * FROM ZELTA.ZELTA_SESSION WHERE NAME LIKE '*BDE*%' ORDER BY N_VALUE");
  q.Open();
  std::string lines;
  rtl::TStringList params;
  for (q.First(); !q.Eof(); q.Next()) {
    std::string name = q.FieldByName("NAME")->AsString().substr(5);
    params.Add(name + "=" + q.FieldByName("C_VALUE")->AsString());
    // The password is recorded only as present or not.
    lines +=
        name + "=" + (name == "PASSWORD" ? "***" : q.FieldByName("C_VALUE")->AsString()) + "\n";
  }
  q.Close();
  q.SetSQLText("DELETE FROM ZELTA.ZELTA_SESSION WHERE NAME LIKE '*BDE*%'");
  q.ExecSQL();
  Trace("DBSync", lines);
  // A connection of its own with the session's parameters, as the modules'
  // logging and confirmation connections open them.
  try {
    auto second = database->OpenSecondConnection(&params);
    Trace("SecondConnection", second->UserName());
  } catch (const std::exception& e) {
    Trace("SecondConnection", e.what());
  }
}

ZELTA_EXPORT void executa_faturamento(void*, unsigned char modal) {
  data::TQuery q(database.get());
  q.SetSQLText("SELECT ZELTA.PKG_ZELTA.Get_Empresa EMPRESA FROM DUAL");
  q.Open();
  Trace("executa_faturamento",
        "modal=" + std::to_string(modal) + " empresa=" + q.FieldByName("EMPRESA")->AsString());
}

ZELTA_EXPORT void ex_teste_impressao(void* caller, void* printer) {
  Trace("ex_teste_impressao", caller || printer ? "com argumentos" : "sem argumentos");
}

ZELTA_EXPORT void ex_teste_falha(void*, void*) {
  data::TQuery q(database.get());
  q.SetSQLText("SELECT * FROM ZELTA.TABELA_QUE_NAO_EXISTE");
  q.Open();
}

// Run by several hosts at once: each round reads a counter, writes it back
// plus one, and records a number taken from a sequence, in one transaction
// (in a table the test made, shared by every session).
ZELTA_EXPORT void ex_teste_concorrencia(void*, void*) {
  data::TQuery read(database.get());
  read.SetSQLText("SELECT NUMERO FROM ZELTA.TESTE_CONCORRENCIA WHERE CHAVE = 777 FOR UPDATE");
  data::TParams valor;
  valor.CreateParam(data::ftInteger, "V");
  for (int i = 0; i < 100; ++i) {
    database->StartTransaction();
    read.Open();
    valor.ParamByName("V")->SetAsInteger(read.Fields()[0]->AsInteger() + 1);
    read.Close();
    database->Execute("UPDATE ZELTA.TESTE_CONCORRENCIA SET NUMERO = :V WHERE CHAVE = 777", &valor);
    database->Execute(
        "INSERT INTO ZELTA.TESTE_CONCORRENCIA (CHAVE, NUMERO)"
        " VALUES (778, ZELTA.SQ_NOTIFICACAO.NEXTVAL)");
    database->Commit();
  }
  Trace("ex_teste_concorrencia", "100");
}

ZELTA_EXPORT void LibExit() {
  Trace("LibExit", "");
  database.reset();
}
