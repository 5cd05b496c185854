#pragma once
// List actions when many clerks share one server. A list shows its rows as they were when it was
// read; another clerk may since have billed, cancelled or removed one. An action therefore
// re-checks in its own statements the state of the rows it changes, runs whole in one
// transaction, and refuses a row found changed, naming it to the clerk once the transaction is
// over.
#include <string>

#include "frame/DataModuleLibrary.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/Exceptions.h"
#include "platform/vcl/Dialogs.h"

// Runs the work in one transaction of its own, or inside the caller's when one is open: done
// whole or not at all.
template <class F>
void EmTransacao(F&& trabalho) {
  data::TDatabase& db = Database1();
  if (db.InTransaction()) {
    trabalho();
    return;
  }
  db.StartTransaction();
  try {
    trabalho();
    db.Commit();
  } catch (...) {
    if (db.InTransaction()) db.Rollback();
    throw;
  }
}

// The refusal of an action on a row changed since the list was read: "Atenção! " + what (`O
// romaneio 51 foi cancelado`) + " por outro usuário depois que a lista foi lida. Nada foi
// gravado.", then a silent abort. Call it once the action's transaction is over.
[[noreturn]] inline void RecusaLinhaAlterada(const std::string& oQue) {
  vcl::MessageDlg("Atenção! " + oQue + " por outro usuário depois que a lista foi lida. Nada foi "
                  "gravado.",
                  vcl::mtWarning, {vcl::mbOK});
  rtl::Abort();
}
