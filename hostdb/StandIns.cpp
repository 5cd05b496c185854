#include "hostdb/StandIns.h"

#include <map>
#include <memory>
#include <regex>

#include "hostdb/Sql.h"
#include "hostdb/Users.h"
#include "platform/data/DBTables.h"
#include "platform/data/Session.h"

namespace hostdb {

namespace {

// Package variables live per session, as on the server.
struct SessionState {
  rtl::Variant empresa;
  std::string programa = "*";
};

struct PackageState {
  std::map<std::uint64_t, SessionState> sessions;
  SessionState& Of(data::TDatabase& db) { return sessions[db.GetSession().Serial()]; }
};

// Not a routine of the host: how the host program (and tests) choose the
// program whose rights GET_NO_* report.
constexpr const char* kSetPrograma = "HOSTDB.SET_PROGRAMA";

rtl::Variant NumberArg(const rtl::Variant& v) {
  if (v.IsNull()) return v;
  try {
    if (v.Type() == rtl::VarType::Float) return v;
    return rtl::Variant(static_cast<long long>(v.AsInteger()));
  } catch (const rtl::EConvertError&) {
    throw data::EDatabaseError("ORA-06502: PL/SQL: numeric or value error");
  }
}

rtl::Variant RightFlag(data::StoredCall& call, PackageState& state, const char* column) {
  data::TDatabase& db = call.Database();
  // The program's own row wins over the user's general row.
  return Scalar(db,
                std::string("SELECT ") + column +
                    " FROM ZELTA.PERMISSAO_PROGRAMA"
                    " WHERE USERNAME = :USUARIO AND PROGRAMA IN (:PROGRAMA, '*')"
                    " ORDER BY CASE WHEN PROGRAMA = '*' THEN 1 ELSE 0 END",
                {{"USUARIO", db.UserName()}, {"PROGRAMA", state.Of(db).programa}});
}

}  // namespace

std::string FriendlyErrorText(const std::string& message) {
  static const std::regex appError(R"(ORA-20\d{3}:\s*([^\r\n]*))");
  std::smatch m;
  if (std::regex_search(message, m, appError)) return m[1].str();
  return message;
}

void SetCurrentProgram(data::TDatabase& db, const std::string& program) {
  data::StoredCall call(db, kSetPrograma, {{"", rtl::Variant(program), false}});
  db.StoredCode().Call(call);
}

void RegisterStandIns(data::TDatabase& db) {
  auto state = std::make_shared<PackageState>();
  data::StoredCodeRegistry& reg = db.StoredCode();

  reg.Register(kSetPrograma, [state](data::StoredCall& c) {
    std::string p = c.Arg(0).AsString();
    state->Of(c.Database()).programa = p.empty() ? "*" : p;
    return rtl::Variant();
  });

  reg.Register("ZELTA.PKG_ZELTA.SET_EMPRESA", [state](data::StoredCall& c) {
    state->Of(c.Database()).empresa = NumberArg(c.Count() > 0 ? c.Arg(0) : rtl::Variant());
    return rtl::Variant();
  });
  reg.Register("ZELTA.PKG_ZELTA.GET_EMPRESA",
               [state](data::StoredCall& c) { return state->Of(c.Database()).empresa; });
  reg.Register("ZELTA.PKG_ZELTA.GET_NO_INSERT",
               [state](data::StoredCall& c) { return RightFlag(c, *state, "NO_INSERT"); });
  reg.Register("ZELTA.PKG_ZELTA.GET_NO_UPDATE",
               [state](data::StoredCall& c) { return RightFlag(c, *state, "NO_UPDATE"); });
  reg.Register("ZELTA.PKG_ZELTA.GET_NO_DELETE",
               [state](data::StoredCall& c) { return RightFlag(c, *state, "NO_DELETE"); });
  // Dates and numbers already travel in one fixed form through the dialect.
  reg.Register("ZELTA.SET_NLS_PARAMETERS", [](data::StoredCall&) { return rtl::Variant(); });

  auto friendly = [](data::StoredCall& c) {
    return rtl::Variant(FriendlyErrorText(c.Count() > 0 ? c.Arg(0).AsString() : ""));
  };
  reg.Register("ZELTA.PKG_ERRO.MENSAGEM_ERRO", friendly);
  reg.Register("ZELTA.PKG_ERRO.MENSAGEM_PKG", friendly);

  // The accounting posting's inconsistencies: recorded for the error window, then cleared.
  reg.Register("ZELTA_FIS.PKG_INCONSISTENCIA_CONTABIL.GRAVA_INCONSISTENCIA",
               [](data::StoredCall& c) {
                 Exec(c.Database(),
                      "INSERT INTO ZELTA_FIS.INCONSISTENCIA_CONTABILIZACAO"
                      " (CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO)"
                      " SELECT CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO"
                      " FROM ZELTA_FIS.INCONSISTENCIA_PENDENTE");
                 Exec(c.Database(), "DELETE FROM ZELTA_FIS.INCONSISTENCIA_PENDENTE");
                 return rtl::Variant();
               });
  reg.Register("ZELTA_FIS.PKG_INCONSISTENCIA_CONTABIL.ZERA_INCONSISTENCIA",
               [](data::StoredCall& c) {
                 Exec(c.Database(), "DELETE FROM ZELTA_FIS.INCONSISTENCIA_CONTABILIZACAO");
                 return rtl::Variant();
               });

  RegisterFinanceStandIns(db);
  RegisterPrintoutStandIns(db);

  InstallAuthenticator(db, db.Params().Values("PASSWORD"));
}

}  // namespace hostdb
