#pragma once
// The shared session behind TDatabase handles: connection, transaction,
// dialect cache, stored-code registry and hooks. Everything a session needs
// lives in this object, so a second copy of the library (a module loaded with
// dlopen) can use a session created by the host through the pointer alone.
#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "platform/data/Driver.h"
#include "platform/data/StoredCode.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/StringList.h"

namespace data {

struct Translation;
class DialectCache;

class Session {
 public:
  // Opens a connection with the params (see TDatabase). Reference count 1.
  static Session* Create(const rtl::TStringList& params);
  // A new session on the same database with other params, sharing this
  // session's registry and hooks.
  Session* CreateSibling(const rtl::TStringList& params);

  void AddRef() { refs_.fetch_add(1); }
  void Release();

  IConnection& Connection() { return *conn_; }
  const rtl::TStringList& Params() const { return params_; }
  // ":memory:" resolves to a scratch file that lives as long as this session.
  const std::string& Location() const { return location_; }
  StoredCodeRegistry& StoredCode() { return *registry_; }
  std::string UserName() const;

  std::function<rtl::TDateTime()> Clock;
  std::function<void(const std::string&, const std::string&)> Authenticate;

  bool InTransaction() const { return inTransaction_; }
  void StartTransaction();
  void Commit();
  void Rollback();
  // Nested savepoints (ApplyUpdates); work inside and outside a transaction.
  void Savepoint(const std::string& name);
  void ReleaseSavepoint(const std::string& name);
  void RollbackToSavepoint(const std::string& name);

  // Oracle text to engine text, cached by exact text.
  const Translation& Translate(const std::string& oracleSql);
  // Bumped each time the connection is replaced; prepared statements
  // from an older generation are dropped.
  std::uint64_t Generation() const { return generation_; }

  ~Session();

 private:
  Session() = default;
  void Connect();

  std::atomic<int> refs_{1};
  rtl::TStringList params_;
  std::string location_;
  std::unique_ptr<IConnection> conn_;
  std::shared_ptr<StoredCodeRegistry> registry_;
  std::unique_ptr<DialectCache> dialect_;
  bool inTransaction_ = false;
  bool scratch_ = false;  // private scratch database, removed with the session
  std::uint64_t generation_ = 0;
};

}  // namespace data
