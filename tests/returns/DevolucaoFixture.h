#pragma once
// One small host database for the whole returns program: a company with its finance
// parameters, a client with its agent, a returned order of three items billed by invoice 900,
// a second order billed inside a distribution, a bonus order, another sale with an open title
// and one without, the bank instructions the wizard pre-fills and two return reasons. Each test
// runs inside a transaction of its own, as the returns window runs a return, and undoes it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "frame/DataModuleLibrary.h"
#include "hostdb/StandIns.h"
#include "platform/data/DB.h"
#include "platform/data/StoredCode.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Simulate.h"
#include "platform/vcl/Vcl.h"
#include "returns/ContextoDevolucao.h"
#include "tests/returns/ContextoTeste.h"
#include "tests/support/HostDatabase.h"
#include "tests/support/ScriptedResponder.h"

class DevolucaoTeste : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite() {
    delete host_;
    host_ = nullptr;
  }
  DevolucaoTeste() {
    SetDatabase1(&db());
    db().StartTransaction();
    vcl::Application->OnException = [this](vcl::TObject*, const std::exception& e) {
      erros.push_back(e.what());
    };
  }
  ~DevolucaoTeste() override {
    vcl::Application->OnException = nullptr;
    if (db().InTransaction()) db().Rollback();
    db().StoredCode().OnCall = nullptr;
    SetDatabase1(nullptr);
    // An error that reached the error window fails the test unless the test took it.
    for (const std::string& e : erros) ADD_FAILURE() << "erro mostrado: " << e;
  }
  static data::TDatabase& db() { return host_->Db(); }
  static void Exec(const std::string& sql, hostdb::Binds b = {}) { hostdb::Exec(db(), sql, b); }
  // The client, agent, region, category, table, term and charge kind that make a valid
  // re-billing order header.
  static void PreparaPedido();
  static rtl::Variant Scalar(const std::string& sql, hostdb::Binds b = {}) {
    return hostdb::Scalar(db(), sql, b);
  }
  static long long Contagem(const std::string& sql, hostdb::Binds b = {}) {
    return Scalar(sql, b).AsInteger();
  }
  // Types into an edit and leaves it, as the event loop runs the exit.
  static void Digita(vcl::TForm& f, vcl::TCustomEdit* e, const std::string& texto) {
    f.SetActiveControl(e);
    e->UserType(texto);
    vcl::Application->Dispatch(e, [&] { f.SetActiveControl(nullptr); });
  }

  static testsupport::HostDatabase* host_;
  testsupport::ScriptedDialogs dialogos;
  std::vector<std::string> erros;
};
