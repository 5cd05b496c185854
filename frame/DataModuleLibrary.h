#pragma once
// The module's shared database session. The data module (TDataModule_Library)
// sets its Database1 here when it is created; tests without it set their own.
// Every routine of the library reaches it through Database1().
#include <cstdint>
#include <string>

namespace data {
class TDatabase;
}

// Throws rtl::Exception when no session has been set.
data::TDatabase& Database1();
// Raises when the shared session holds work not yet committed: an operation that commits by
// itself would take that work along. The text names the operation ("importar a nota").
void ExigeSessaoSemPendencias(const std::string& operacao);
// nullptr forgets the session (the module is being shut down).
void SetDatabase1(data::TDatabase* db);
// The session set, or nullptr.
data::TDatabase* SessaoDatabase1();

// A connection of its own to the session's database, whose statements commit
// by themselves and never commit the shared session's pending work (audit
// rows). Opened when the session is set, while it holds no transaction, and
// kept: a new connection cannot be opened while the session holds the
// database's write lock. Throws when it cannot be opened.
data::TDatabase& ConexaoAutonoma();

// Makes Empresa the current company of the shared session (what
// ZELTA.PKG_ZELTA.GET_EMPRESA answers afterwards). Database errors propagate.
void SetEmpresa(std::int64_t Empresa);
