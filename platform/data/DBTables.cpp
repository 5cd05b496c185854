#include "platform/data/DBTables.h"

#include "platform/data/ColumnTypes.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/data/OracleDialect.h"
#include "platform/data/PgDriver.h"
#include "platform/data/PlsqlBlock.h"
#include "platform/data/SqliteOracleFunctions.h"
#include "platform/data/Session.h"
#include "platform/data/SqliteDriver.h"
#include "platform/data/Names.h"

namespace data {

void EmPasso(TDatabase& db, const std::function<void()>& work) {
  // Called from inside a statement that writes (a routine in its SQL): that statement's
  // transaction already holds the write lock, and no other can begin.
  if (db.Connection().WriteInProgress()) {
    work();
    return;
  }
  // A block run outside a transaction holds a save point of its own: the step nests in it.
  if (!db.InTransaction() && db.Connection().AutoCommit()) {
    db.StartTransaction();
    try {
      work();
      db.Commit();
    } catch (...) {
      if (db.InTransaction()) db.Rollback();
      throw;
    }
    return;
  }
  Session& s = db.GetSession();
  s.Savepoint("ZELTA_PASSO");
  try {
    work();
  } catch (...) {
    s.RollbackToSavepoint("ZELTA_PASSO");
    throw;
  }
  s.ReleaseSavepoint("ZELTA_PASSO");
}

namespace {

// Field names are upper case, as the server gives unquoted names; a name with letters beyond
// ASCII can only be a quoted alias ("Código"), which the server gives as written.
std::string ColumnFieldName(const std::string& name) {
  for (unsigned char c : name)
    if (c >= 0x80) return name;
  return UpperName(name);
}

// True when the text holds nothing but comments and blanks.
bool CommentOnly(const std::string& s) {
  for (size_t i = 0; i < s.size(); ++i) {
    if (std::isspace(static_cast<unsigned char>(s[i]))) continue;
    if (s.compare(i, 2, "--") == 0) {
      while (i < s.size() && s[i] != '\n') ++i;
      continue;
    }
    if (s.compare(i, 2, "/*") == 0) {
      size_t e = s.find("*/", i + 2);
      if (e == std::string::npos) return true;
      i = e + 1;
      continue;
    }
    return false;
  }
  return true;
}

void BindParams(IStatement& st, const TParams& params) {
  const auto& names = st.ParamNames();
  for (size_t i = 0; i < names.size(); ++i) {
    TParam* p = params.FindParam(names[i]);
    st.Bind(static_cast<int>(i), p ? p->Value() : rtl::Variant());
  }
}

std::int64_t RunStatement(TDatabase& db, const std::string& sql, TParams& params);

NamedBinds Snapshot(const TParams& params) {
  NamedBinds b;
  for (int i = 0; i < params.Count(); ++i)
    b.emplace_back(UpperName(params[i].Name()), params[i].Value());
  return b;
}

rtl::Variant EvalExpr(TDatabase& db, const std::string& oracleExpr, TParams& params) {
  Session& s = db.GetSession();
  const Translation t = s.TranslateBlockExpression(oracleExpr);
  StatementLease st = s.Prepare(t);
  BindParams(*st, params);
  rtl::Variant v = st->Step() ? st->ColumnValue(0) : rtl::Variant();
  return v;
}

void RunStep(TDatabase& db, const BlockStep& step, TParams& params, bool& sp) {
  Session& s = db.GetSession();
  switch (step.kind) {
    case BlockStep::Kind::Null:
    case BlockStep::Kind::Raise:
      break;
    case BlockStep::Kind::Commit:
    case BlockStep::Kind::Rollback:
      // Ends the whole session's transaction, not only the block's work.
      if (step.kind == BlockStep::Kind::Commit)
        s.Commit();
      else
        s.Rollback();
      // See RunBlockSteps: no savepoint while the writes go to another session.
      sp = s.WriteTarget() == &s;
      if (sp) s.Savepoint("ZELTA_BLOCK");
      break;
    case BlockStep::Kind::Sql:
      RunStatement(db, step.sql, params);
      break;
    case BlockStep::Kind::Call:
    case BlockStep::Kind::Assign: {
      if (step.routine.empty()) {  // :x := <expression>
        rtl::Variant v =
            step.args.empty() ? rtl::Variant() : EvalExpr(db, step.args[0].expr, params);
        TParam* p = params.FindParam(step.target);
        if (!p) p = params.CreateParam(ftUnknown, step.target, ptOutput);
        p->SetValue(v);
        break;
      }
      bool named = std::any_of(step.args.begin(), step.args.end(),
                               [](const BlockArg& a) { return !a.name.empty(); });
      if (step.kind == BlockStep::Kind::Assign && !named &&
          !s.StoredCode().Contains(step.routine)) {
        // Not the host's code: an Oracle built-in (NVL, TRUNC...), run as SQL.
        std::string expr = step.routine;
        if (!step.args.empty()) {
          expr += "(";
          for (size_t i = 0; i < step.args.size(); ++i) {
            const BlockArg& a = step.args[i];
            if (i) expr += ", ";
            expr += a.kind == BlockArg::Kind::Bind ? ":" + a.bind : a.expr;
          }
          expr += ")";
        }
        rtl::Variant v = EvalExpr(db, expr, params);
        TParam* p = params.FindParam(step.target);
        if (!p) p = params.CreateParam(ftUnknown, step.target, ptOutput);
        p->SetValue(v);
        break;
      }
      std::vector<StoredArg> args;
      for (const BlockArg& a : step.args) {
        if (a.kind == BlockArg::Kind::Bind) {
          TParam* p = params.FindParam(a.bind);
          args.push_back(StoredArg{a.name, p ? p->Value() : rtl::Variant(), true});
        } else {
          args.push_back(StoredArg{a.name, EvalExpr(db, a.expr, params), false});
        }
      }
      StoredCall call(db, step.routine, std::move(args));
      rtl::Variant result = s.StoredCode().Call(call);
      for (size_t i = 0; i < step.args.size(); ++i) {
        const BlockArg& a = step.args[i];
        if (a.kind != BlockArg::Kind::Bind) continue;
        TParam* p = params.FindParam(a.bind);
        if (!p) p = params.CreateParam(ftUnknown, a.bind, ptInputOutput);
        if (!(p->Value() == call.Args()[i].Value)) p->SetValue(call.Args()[i].Value);
      }
      if (step.kind == BlockStep::Kind::Assign) {
        TParam* p = params.FindParam(step.target);
        if (!p) p = params.CreateParam(ftUnknown, step.target, ptOutput);
        p->SetValue(result);
      }
      break;
    }
  }
}

void RunBlockSteps(TDatabase& db, const std::string& text, TParams& params);

// Variables of the block live in a copy of the binds, so that each run starts
// them empty; the caller's binds take the values back at the end.
void RunBlock(TDatabase& db, const std::string& text, TParams& params) {
  TParams local = params;
  RunBlockSteps(db, text, local);
  for (int i = 0; i < params.Count(); ++i)
    if (TParam* l = local.FindParam(params[i].Name())) params[i].Assign(*l);
}

void RunBlockSteps(TDatabase& db, const std::string& text, TParams& params) {
  Session& s = db.GetSession();
  std::vector<BlockStep> steps;
  try {
    steps = ParseBlock(text);
  } catch (const EDatabaseError&) {
    throw;
  } catch (const rtl::Exception& e) {
    throw EDatabaseError(e.Message());
  }
  bool hasHandler =
      std::any_of(steps.begin(), steps.end(), [](const auto& st) { return st.onError; });
  // A block that fails leaves nothing of its own work behind, as on the
  // server; what a COMMIT inside it made durable stays. While another session
  // of the family holds the write lock, the writes run there one by one as
  // auto-commit writes (Session::WriteTarget): a savepoint here would open a
  // transaction of our own and make them wait for that lock.
  bool sp = s.WriteTarget() == &s;
  if (sp) s.Savepoint("ZELTA_BLOCK");
  auto undo = [&] {
    if (!sp) return;
    try {
      s.RollbackToSavepoint("ZELTA_BLOCK");
    } catch (...) {
    }
    sp = false;
  };
  try {
    for (const BlockStep& step : steps)
      if (!step.onError) RunStep(db, step, params, sp);
  } catch (const rtl::EAbort&) {
    undo();
    throw;
  } catch (...) {
    if (!hasHandler) {
      undo();
      throw;
    }
    std::exception_ptr original = std::current_exception();
    try {
      for (const BlockStep& step : steps) {
        if (!step.onError) continue;
        if (step.kind == BlockStep::Kind::Raise) std::rethrow_exception(original);
        RunStep(db, step, params, sp);
      }
    } catch (...) {
      undo();
      throw;
    }
  }
  if (sp) s.ReleaseSavepoint("ZELTA_BLOCK");
}

std::int64_t RunStatement(TDatabase& db, const std::string& sql, TParams& params) {
  Session& s = db.GetSession();
  s.EnsureConnected();
  const Translation t = s.Translate(sql);
  switch (t.kind) {
    case StatementKind::Block:
      RunBlock(db, sql, params);
      return 0;
    case StatementKind::Commit:
      s.Commit();
      return 0;
    case StatementKind::Rollback:
      s.Rollback();
      return 0;
    case StatementKind::SetRole:
      return 0;  // one user per session here
    case StatementKind::LockTable:
      s.Connection().LockTable(t.sql);
      return 0;
    default:
      break;
  }
  if (t.kind == StatementKind::Dml || t.kind == StatementKind::Ddl) {
    Session* target = s.WriteTarget(sql);
    if (target != &s) return target->RunBorrowed(sql, Snapshot(params));
  }
  auto run = [&] {
    StatementLease st = s.Prepare(t);
    BindParams(*st, params);
    while (st->Step()) {
    }
  };
  if (t.kind == StatementKind::Ddl)
    s.RunDdl(sql, t, run);
  else
    run();
  return t.kind == StatementKind::Dml ? s.Connection().Changes() : 0;
}

}  // namespace

bool IsServerDatabaseName(const std::string& name) {
  return IsServerUri(name);
}

bool IsEmbeddedUri(const std::string& name) {
  return !IsServerUri(name) && IsSqliteUri(name);
}

std::optional<std::string> EmbeddedUriFile(const std::string& name) {
  return SqliteUriFile(name);
}

std::string DatabaseDisplayName(const std::string& name) {
  return IsServerUri(name) ? MaskedUri(name) : name;
}

// ---------------------------------------------------------------- database
TDatabase::TDatabase() = default;

TDatabase::~TDatabase() {
  for (TQuery* q : queries_) q->db_ = nullptr;
  queries_.clear();
  if (session_) session_->Release();
}

void TDatabase::Open() {
  if (session_) return;
  session_ = Session::Create(params_, uid_);
  if (!AfterConnect) return;
  try {
    AfterConnect(*this);
  } catch (...) {
    Close();
    throw;
  }
}

void TDatabase::CloseDataSets() {
  std::vector<TQuery*> qs = queries_;
  for (TQuery* q : qs) {
    q->Close();
    q->UnPrepare();
  }
}

void TDatabase::Close() {
  if (!session_) return;
  CloseDataSets();
  session_->Release();
  session_ = nullptr;
}

bool TDatabase::HasMasterLink() const {
  return session_ && session_->HasMasterLink();
}

void TDatabase::PrepareMasterDatabase(const std::function<void(TDatabase&)>& prepare) {
  Session& s = GetSession();
  if (!s.HasMasterLink())
    throw EDatabaseError("ORA-02019: connection description for remote database not found");
  if (InTransaction()) throw EDatabaseError("The master database is prepared outside transactions");
  if (!s.Embedded()) {
    std::string script;
    for (const std::string& schema : HostSchemas())
      script += "CREATE SCHEMA IF NOT EXISTS MASTER_" + schema + ";";
    s.Connection().ExecScript(script);
    TMasterScope scope(*this);
    prepare(*this);
    return;
  }
  TDatabase master;
  master.Params() = params_;
  master.Params().SetValue("DATABASE NAME", s.MasterLocation());
  master.Params().SetValue("MASTER DATABASE", "");
  master.Params().SetValue("SCRATCH", "");
  // It stays in rollback-journal mode, as the attached file must be.
  master.Params().SetValue("JOURNAL MODE", "DELETE");
  master.Open();
  master.SetClock(s.Clock);
  prepare(master);
  master.Close();
  // The master's session tables, made there after this connection opened.
  s.RefreshSessionTables();
}

bool TDatabase::OwnsTable(const std::string& oracleName) {
  if (!IsValidIdentifier(oracleName)) throw EDatabaseError("Invalid table name: " + oracleName);
  Session& s = GetSession();
  if (s.Embedded()) {
    StatementLease st = s.Connection().Prepare(
        "SELECT 1 FROM main.sqlite_schema WHERE type = 'table' AND name = :TABELA");
    st->Bind(0, rtl::Variant(SqliteObjectName(oracleName)));
    return st->Step();
  }
  // The server reads no name from elsewhere (in the master's scope, the master's own).
  TQuery q(this);
  q.SetSQLText("SELECT 1 FROM " + oracleName + " WHERE 1 = 0");
  try {
    q.Open();
  } catch (const EDatabaseError&) {
    return false;
  }
  return true;
}

TMasterScope::TMasterScope(TDatabase& db) : db_(db) {
  db_.GetSession().EnterMaster();
}

TMasterScope::~TMasterScope() {
  db_.GetSession().LeaveMaster();
}

std::vector<std::string> TDatabase::ParamNames(const std::string& sql) {
  auto& cache = session_ ? session_->ParamNames : paramNames_;
  auto it = cache.find(sql);
  if (it != cache.end()) return it->second;
  // Texts made up on the fly (values written into them) would fill it without end.
  constexpr size_t kMaxTexts = 1024;
  if (cache.size() >= kMaxTexts) cache.clear();
  return cache.emplace(sql, ScanParams(sql)).first->second;
}

Session& TDatabase::GetSession() const {
  if (!session_) throw EDatabaseError("Database is not connected");
  return *session_;
}

IConnection& TDatabase::Connection() const {
  return GetSession().Connection();
}

void TDatabase::StartTransaction() {
  GetSession().StartTransaction();
}
void TDatabase::Commit() {
  GetSession().Commit();
}
void TDatabase::Rollback() {
  GetSession().Rollback();
}
bool TDatabase::InTransaction() const {
  return session_ && session_->InTransaction();
}

void* TDatabase::Handle() const {
  return session_;
}

void TDatabase::SetHandle(void* handle) {
  auto* s = static_cast<Session*>(handle);
  if (s == session_) return;
  if (s) s->AddRef();
  if (session_) {
    CloseDataSets();
    session_->Release();
  }
  session_ = s;
  if (s) params_ = s->Params();
}

std::unique_ptr<TDatabase> TDatabase::OpenSecondConnection(const rtl::TStringList* params) const {
  Session& s = GetSession();
  rtl::TStringList p = params ? *params : s.Params();
  if (s.Authenticate) {
    try {
      s.Authenticate(p.Values("USER NAME"), p.Values("PASSWORD"));
    } catch (const EDatabaseError&) {
      throw;
    } catch (const std::exception&) {
      throw EDatabaseError("ORA-01017: invalid username/password; logon denied");
    }
  }
  auto db = std::make_unique<TDatabase>();
  db->session_ = s.CreateSibling(p);
  db->params_ = db->session_->Params();
  db->databaseName_ = databaseName_;
  return db;
}

std::int64_t TDatabase::Execute(const std::string& sql, TParams* params) {
  Open();
  TParams none;
  return RunStatement(*this, sql, params ? *params : none);
}

StoredCodeRegistry& TDatabase::StoredCode() const {
  return GetSession().StoredCode();
}
void TDatabase::CreateServerFunction(const std::string& name, const SqlFunction& function) {
  GetSession().CreateServerFunction(name, function);
}
std::string TDatabase::UserName() const {
  return GetSession().UserName();
}
void TDatabase::SetClock(std::function<rtl::TDateTime()> clock) {
  GetSession().Clock = std::move(clock);
}
rtl::TDateTime TDatabase::Now() const {
  Session& s = GetSession();
  return s.Clock ? s.Clock() : rtl::Now();
}
void TDatabase::SetUidSource(std::function<long long()> uid) {
  if (session_) throw EDatabaseError("UID source must be set before the database opens");
  uid_ = std::move(uid);
}

void TDatabase::SetAuthenticator(
    std::function<void(const std::string& user, const std::string& password)> f) {
  GetSession().Authenticate = std::move(f);
}

// -------------------------------------------------------------- update SQL
rtl::TStringList& TUpdateSQL::SQL(TUpdateKind kind) {
  switch (kind) {
    case ukInsert:
      return insert_;
    case ukDelete:
      return delete_;
    case ukModify:
      break;
  }
  return modify_;
}

void TUpdateSQL::Apply(TDataSet& dataSet, TDatabase& db, TUpdateKind kind) {
  TRecordBuffer* rec = dataSet.ActiveBuffer();
  if (!rec) throw EDatabaseError("Cannot perform this operation on an empty dataset");
  Apply(dataSet, db, kind, *rec);
}

void TUpdateSQL::Apply(TDataSet& dataSet, TDatabase& db, TUpdateKind kind,
                       const TRecordBuffer& rec) {
  std::string text = SQL(kind).Text();
  if (CommentOnly(text)) return;
  TParams params;
  for (const std::string& name : ScanParams(text)) {
    TParam* p = params.CreateParam(ftUnknown, name);
    bool old = name.size() > 4 && name.compare(0, 4, "OLD_") == 0;
    TField* f = old ? dataSet.FindField(name.substr(4)) : nullptr;
    if (f) {
      size_t i = static_cast<size_t>(f->Index());
      p->SetDataType(f->DataType());
      p->SetValue(!rec.Old.empty() ? rec.Old[i] : rec.Values[i]);
    } else if ((f = dataSet.FindField(name))) {
      p->SetDataType(f->DataType());
      p->SetValue(rec.Values[static_cast<size_t>(f->Index())]);
    }
  }
  Session& s = db.GetSession();
  const Translation t = s.Translate(text);
  std::int64_t rows = RunStatement(db, text, params);
  // The row must be there to change; DUAL makes a one-row statement that
  // changes nothing when a window wants only the cache.
  if (t.kind == StatementKind::Dml && rows != 1) {
    if (kind == ukModify && rows == 0 && !modifyNoRow_.empty()) throw EDatabaseError(modifyNoRow_);
    if (kind == ukDelete && rows == 0 && !deleteNoRow_.empty()) throw EDatabaseError(deleteNoRow_);
    throw EDatabaseError("Update failed");
  }
}

// -------------------------------------------------------------------- query
class TPreparedSql {
 public:
  Session* session = nullptr;
  std::uint64_t generation = 0;
  Translation translation;
  StatementLease stmt;
  // Column names and declared types, read once per statement.
  std::vector<std::string> names;
  std::vector<TFieldType> declTypes;
  std::vector<int> sizes;
  // The query's param behind each bind of the statement (params are rebuilt
  // only with the SQL, which drops this object).
  std::vector<TParam*> binds;
  bool bindsKnown = false;
};

class TQuery::MasterLink : public TDataLink {
 public:
  explicit MasterLink(TQuery& q) : q_(q) {}
  void ActiveChanged() override {
    if (Active()) Refresh();
  }
  void DataSetChanged() override {
    if (q_.Active()) Refresh();
  }
  void DataSetScrolled(int) override {
    if (q_.Active()) Refresh();
  }

 private:
  void Refresh() {
    if (!DataSet() || !DataSet()->Active() || !q_.db_ || CommentOnly(q_.sql_.Text())) return;
    q_.DisableControls();
    try {
      q_.Close();
      q_.Open();
    } catch (...) {
      q_.EnableControls();
      throw;
    }
    q_.EnableControls();
  }
  TQuery& q_;
};

TQuery::TQuery() = default;

TQuery::~TQuery() {
  // The window that set the close events may be gone already.
  BeforeClose = nullptr;
  AfterClose = nullptr;
  SetDataSource(nullptr);
  prepared_.reset();
  SetDatabase(nullptr);
}

void TQuery::SetDatabase(TDatabase* db) {
  if (db == db_) return;
  if (Active()) Close();
  prepared_.reset();
  if (db_) {
    auto& qs = db_->queries_;
    qs.erase(std::remove(qs.begin(), qs.end(), this), qs.end());
  }
  db_ = db;
  if (db_) db_->queries_.push_back(this);
}

void TQuery::SetSQL(const rtl::TStringList& v) {
  sql_ = v;
  SyncSql();
}

void TQuery::SetSQLText(const std::string& text) {
  sql_.SetText(text);
  SyncSql();
}

void TQuery::SyncSql() {
  if (sql_.Lines() == scannedLines_) return;
  SqlChanged();
}

void TQuery::SqlChanged() {
  if (Active()) Close();
  prepared_.reset();
  scannedLines_ = sql_.Lines();
  sqlText_ = sql_.Text();
  TParams fresh;
  for (const std::string& name : db_ ? db_->ParamNames(sqlText_) : ScanParams(sqlText_)) {
    TParam* p = fresh.CreateParam(ftUnknown, name);
    if (TParam* old = params_.FindParam(name)) p->Assign(*old);
  }
  params_ = fresh;
}

TParams& TQuery::Params() {
  SyncSql();
  return params_;
}

TParam* TQuery::ParamByName(const std::string& name) {
  SyncSql();
  TParam* p = params_.FindParam(name);
  if (!p) Error("Parameter '" + name + "' not found");
  return p;
}

TPreparedSql& TQuery::PrepareInternal() {
  SyncSql();
  if (!db_) Error("Database not assigned");
  if (!db_->Connected()) db_->Open();
  Session& s = db_->GetSession();
  s.EnsureConnected();
  if (prepared_ && prepared_->session == &s && prepared_->generation == s.Generation())
    return *prepared_;
  if (CommentOnly(sqlText_)) Error("No SQL statement available");
  auto p = std::make_unique<TPreparedSql>();
  p->session = &s;
  p->generation = s.Generation();
  p->translation = s.Translate(sqlText_);
  switch (p->translation.kind) {
    case StatementKind::Select:
    case StatementKind::Dml:
    case StatementKind::Other:
      p->stmt = s.Prepare(p->translation);
      break;
    default:
      break;
  }
  prepared_ = std::move(p);
  return *prepared_;
}

void TQuery::BindQueryParams(TPreparedSql& p) {
  IStatement& st = *p.stmt;
  if (!p.bindsKnown) {
    p.binds.clear();
    for (const std::string& name : st.ParamNames()) p.binds.push_back(params_.FindParam(name));
    p.bindsKnown = true;
  }
  for (size_t i = 0; i < p.binds.size(); ++i)
    st.Bind(static_cast<int>(i), p.binds[i] ? p.binds[i]->Value() : rtl::Variant());
}

void TQuery::Prepare() {
  PrepareInternal();
}
void TQuery::UnPrepare() {
  prepared_.reset();
}

void TQuery::CopyMasterParams() {
  if (!masterSource_ || !masterSource_->DataSet()) return;
  TDataSet* master = masterSource_->DataSet();
  if (!master->Active()) return;
  for (int i = 0; i < params_.Count(); ++i) {
    TParam& p = params_[i];
    if (TField* f = master->FindField(p.Name())) {
      p.SetDataType(f->DataType());
      p.SetValue(f->Value());
    }
  }
}

void TQuery::InternalOpen() {
  TPreparedSql& p = PrepareInternal();
  CopyMasterParams();
  if (!p.stmt) Error("The statement returns no rows");
  // Taking a sequence value writes: while another session of the family holds
  // the write lock, the query runs on that session's connection (see
  // Session::WriteTarget) rather than failing on the lock.
  StatementLease borrowed;
  if (!readOnlyTransaction_ && p.translation.sql.find("ORA_NEXTVAL(") != std::string::npos) {
    Session* target = p.session->WriteTarget();
    if (target != p.session) borrowed = target->Prepare(p.translation);
  }
  IStatement& st = borrowed ? *borrowed : *p.stmt;
  // Bound before the columns are asked for: a server statement may take its
  // shape from the types of the values.
  BindQueryParams(p);
  if (borrowed) {
    for (size_t i = 0; i < p.binds.size(); ++i)
      st.Bind(static_cast<int>(i), p.binds[i] ? p.binds[i]->Value() : rtl::Variant());
  }
  int n = st.ColumnCount();
  if (n == 0) Error("The statement returns no rows");
  IConnection* readOnly = nullptr;
  try {
    if (readOnlyTransaction_) {
      readOnly = &p.session->Connection();
      readOnly->BeginReadOnly();
    }
    bool row = st.Step();
    if (p.names.empty()) {
      for (int i = 0; i < n; ++i) {
        int size = 0;
        // A repeated name (A.NOME, B.NOME) becomes NOME_1, NOME_2, as the BDE names them.
        std::string name = ColumnFieldName(st.ColumnName(i));
        std::string unique = name;
        for (int k = 1; std::find(p.names.begin(), p.names.end(), unique) != p.names.end(); ++k)
          unique = name + "_" + std::to_string(k);
        p.names.push_back(unique);
        p.declTypes.push_back(FieldTypeFromDecl(st.ColumnDeclType(i), &size));
        p.sizes.push_back(size);
      }
    }
    cols_.resize(static_cast<size_t>(n));
    for (size_t i = 0; i < cols_.size(); ++i) {
      ColumnInfo& c = cols_[i];
      c.Name = p.names[i];
      c.Type = p.declTypes[i];
      c.Size = p.sizes[i];
      if (c.Type == ftUnknown && row) {
        switch (st.ColumnType(static_cast<int>(i))) {
          case ColumnKind::Integer:
          case ColumnKind::Float:
            c.Type = ftFloat;
            break;
          case ColumnKind::Text:
            c.Type = ftString;
            break;
          case ColumnKind::Blob:
            c.Type = ftBlob;
            break;
          case ColumnKind::Null:
            break;
        }
      }
    }
    const std::vector<int>& slots = BindColumns(cols_);
    const std::vector<ColumnInfo>& cols = cols_;
    sinks_.resize(static_cast<size_t>(n));
    for (size_t i = 0; i < sinks_.size(); ++i) {
      sinks_[i].slot = slots[i];
      sinks_[i].fieldType = cols[i].Type;
    }
    while (row) {
      TRecordBuffer& rec = AppendRow();
      rtl::Variant* values = rec.Values.data();
      rec.Values.Read(st.ReadRowOwning(sinks_.data(), n, values));
      row = st.Step();
    }
  } catch (...) {
    st.Reset();
    if (readOnly) {
      try {
        readOnly->EndReadOnly();
      } catch (...) {  // the failure that got here is the one to tell
      }
    }
    throw;
  }
  st.Reset();
  if (readOnly) readOnly->EndReadOnly();
}

void TQuery::InternalClose() {}

void TQuery::ExecSQL() {
  TPreparedSql& p = PrepareInternal();
  CopyMasterParams();
  Session& s = *p.session;
  rowsAffected_ = 0;
  if (!p.stmt) {
    rowsAffected_ = RunStatement(*db_, sqlText_, params_);
    return;
  }
  if (p.translation.kind == StatementKind::Dml && s.WriteTarget(sqlText_) != &s) {
    rowsAffected_ = RunStatement(*db_, sqlText_, params_);
    return;
  }
  IStatement& st = *p.stmt;
  BindQueryParams(p);
  try {
    while (st.Step()) {
    }
  } catch (...) {
    st.Reset();
    throw;
  }
  st.Reset();
  rowsAffected_ = p.translation.kind == StatementKind::Dml ? s.Connection().Changes() : 0;
}

void TQuery::SetDataSource(TDataSource* source) {
  if (source == masterSource_) return;
  masterSource_ = source;
  if (!source) {
    masterLink_.reset();
    return;
  }
  if (!masterLink_) masterLink_ = std::make_unique<MasterLink>(*this);
  masterLink_->SetDataSource(source);
}

// Cached updates
void TQuery::SetCachedUpdates(bool v) {
  if (v == cachedUpdates_) return;
  if (!v && Active() && UpdatesPending()) CancelUpdates();
  cachedUpdates_ = v;
}

bool TQuery::InternalCanModify() const {
  return cachedUpdates_ || updateObject_ != nullptr;
}

void TQuery::InternalPost(TRecordBuffer& rec, bool inserted) {
  if (cachedUpdates_) {
    if (inserted) {
      rec.Status = usInserted;
    } else if (rec.Status == usUnmodified) {
      rec.Old.assign(EditBackup().begin(), EditBackup().end());
      rec.Status = usModified;
    }
    return;
  }
  if (!updateObject_ || !db_) Error("Cannot modify a read-only dataset");
  if (!inserted) rec.Old.assign(EditBackup().begin(), EditBackup().end());
  try {
    updateObject_->Apply(*this, *db_, inserted ? ukInsert : ukModify, rec);
  } catch (...) {
    rec.Old.clear();
    throw;
  }
  rec.Old.clear();
  rec.Status = usUnmodified;
}

void TQuery::InternalDelete(TRecordBuffer& rec) {
  if (cachedUpdates_) {
    if (rec.Status != usInserted) rec.Status = usDeleted;
    return;
  }
  if (!updateObject_ || !db_) Error("Cannot modify a read-only dataset");
  updateObject_->Apply(*this, *db_, ukDelete, rec);
}

bool TQuery::UpdatesPending() const {
  if (!Active()) return false;
  auto* self = const_cast<TQuery*>(this);
  if (!self->DeletedRows().empty()) return true;
  // A row being inserted is not in the cache until it is posted.
  const TRecordBuffer* novo = State() == dsInsert ? ActiveBuffer() : nullptr;
  for (const auto& r : self->Rows())
    if (r->Status != usUnmodified && &*r != novo) return true;
  return false;
}

void TQuery::ApplyUpdates() {
  if (!Active()) return;
  CheckBrowseMode();
  if (!UpdatesPending()) return;
  if (!updateObject_) Error("Cannot modify a read-only dataset");
  if (!db_) Error("Database not assigned");
  Session& s = db_->GetSession();
  s.Savepoint("ZELTA_APPLY");
  try {
    for (const auto& r : DeletedRows()) updateObject_->Apply(*this, *db_, ukDelete, *r);
    for (const auto& r : Rows()) {
      if (r->Status == usModified)
        updateObject_->Apply(*this, *db_, ukModify, *r);
      else if (r->Status == usInserted)
        updateObject_->Apply(*this, *db_, ukInsert, *r);
    }
  } catch (...) {
    try {
      s.RollbackToSavepoint("ZELTA_APPLY");
    } catch (...) {
    }
    throw;
  }
  s.ReleaseSavepoint("ZELTA_APPLY");
}

void TQuery::CommitUpdates() {
  if (!Active()) return;
  DeletedRows().clear();
  for (auto& r : Rows()) {
    r->Status = usUnmodified;
    r->Old.clear();
  }
}

void TQuery::CancelUpdates() {
  if (!Active()) return;
  Cancel();
  auto& rows = Rows();
  rows.erase(std::remove_if(rows.begin(), rows.end(),
                            [](const auto& r) { return r->Status == usInserted; }),
             rows.end());
  for (auto& r : rows) {
    if (r->Status == usModified) {
      r->Values = r->Old;
      r->Old.clear();
      r->Status = usUnmodified;
      CalculateFields(*r);
    }
  }
  for (auto& r : DeletedRows()) {
    if (!r->Old.empty()) r->Values = r->Old;
    r->Old.clear();
    r->Status = usUnmodified;
    rows.push_back(r);
  }
  DeletedRows().clear();
  std::stable_sort(rows.begin(), rows.end(),
                   [](const auto& a, const auto& b) { return a->Id < b->Id; });
  Resync(true);
}

void TQuery::RevertRecord() {
  if (!Active()) return;
  Cancel();
  TRecordBuffer* r = ActiveBuffer();
  if (!r) return;
  if (r->Status == usModified) {
    r->Values = r->Old;
    r->Old.clear();
    r->Status = usUnmodified;
    CalculateFields(*r);
    Resync(true);
  } else if (r->Status == usInserted) {
    auto& rows = Rows();
    rows.erase(std::find(rows.begin(), rows.end(), r));
    Resync(false);
  }
}

// ------------------------------------------------------------ stored procs
void TStoredProc::ExecProc() {
  if (!db_) throw EDatabaseError("Database not assigned");
  if (!db_->Connected()) db_->Open();
  std::vector<StoredArg> args;
  std::vector<TParam*> order;
  TParam* result = nullptr;
  for (int i = 0; i < params_.Count(); ++i) {
    TParam& p = params_[i];
    if (p.ParamType() == ptResult) {
      result = &p;
      continue;
    }
    bool out = p.ParamType() == ptOutput || p.ParamType() == ptInputOutput;
    args.push_back(
        StoredArg{p.Name(), p.ParamType() == ptOutput ? rtl::Variant() : p.Value(), out});
    order.push_back(&p);
  }
  StoredCall call(*db_, name_, std::move(args));
  rtl::Variant r = db_->StoredCode().Call(call);
  for (size_t i = 0; i < order.size(); ++i)
    if (call.Args()[i].Out) order[i]->SetValue(call.Args()[i].Value);
  if (result) result->SetValue(r);
}

DatabaseFileState InspectDatabase(const std::string& databaseName,
                                  const std::vector<std::string>& tables) {
  return InspectSqliteFile(databaseName, tables);
}

DatabaseFileState InspectDatabase(const std::string& databaseName,
                                  const DatabaseSignature& signature) {
  if (IsServerUri(databaseName)) return InspectServerDatabase(databaseName, signature);
  return InspectSqliteFile(databaseName, signature);
}

}  // namespace data
