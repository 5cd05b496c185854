#pragma once
// The billing main window on a host database with the demo data: the window as
// the module opens it, the dialogs answered by the test's script and the errors
// that reached the error window caught.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "billing/U_Faturamento.h"
#include "frame/DataModuleLibrary.h"
#include "hostdb/Sql.h"
#include "platform/vcl/Simulate.h"
#include "platform/vcl/Vcl.h"
#include "tests/support/HostDatabase.h"
#include "tests/support/ScriptedResponder.h"

class FaturamentoTest : public testsupport::HostDatabaseTest {
 protected:
  explicit FaturamentoTest(testsupport::HostDatabase::Options options = {true, "MSILVA", 1})
      : HostDatabaseTest(options) {
    SetDatabase1(&db());
    vcl::Application->OnException = [this](vcl::TObject*, const std::exception& e) {
      erros.push_back(e.what());
    };
  }
  ~FaturamentoTest() override {
    if (janela) janela->Free();
    vcl::Application->OnException = nullptr;
    SetDatabase1(nullptr);
  }

  // The window shown modeless, as the host's loop would run it.
  TF_Faturamento* Abre() {
    CriaFaturamento(nullptr);
    janela = F_Faturamento;
    janela->Show();
    return janela;
  }

  std::int64_t Exec(const std::string& sql, hostdb::Binds binds = {}) {
    return hostdb::Exec(db(), sql, binds);
  }
  rtl::Variant Scalar(const std::string& sql, hostdb::Binds binds = {}) {
    return hostdb::Scalar(db(), sql, binds);
  }

  // The loads the grid shows, in its order, with their situation.
  std::vector<std::pair<std::int64_t, std::string>> Lista() {
    std::vector<std::pair<std::int64_t, std::string>> linhas;
    data::TQuery& q = *janela->Q_Romaneio;
    if (!q.Active()) return linhas;
    for (int i : janela->cxGrid1DBTableView1->VisibleRecords()) {
      data::TRowPeek peek(q, i);
      linhas.emplace_back(q.FieldByName("SEQUENCIAL_ROMANEIO")->AsInteger(),
                          q.FieldByName("TIPO_ROMANEIO")->AsString());
    }
    return linhas;
  }

  TF_Faturamento* janela = nullptr;
  testsupport::ScriptedDialogs dialogos;
  std::vector<std::string> erros;
};
