// rommod's exports called in the order and with the arguments the host program uses: DBSync
// with the host's session, executa_romaneio with and without the modal flag (the server's clock
// against the workstation's), and LibExit.
#include <gtest/gtest.h>

#include <string>

#include "frame/DataModuleLibrary.h"
#include "frame/U_DataModule_Library.h"
#include "frame/Modulo.h"
#include "frame/search/U_PesquisaGlobal5.h"
#include "hostdb/StandIns.h"
#include "manifests/list/U_Romaneio.h"
#include "modules/Exports.h"
#include "platform/vcl/Simulate.h"
#include "tests/support/HostDatabase.h"
#include "tests/support/ScriptedResponder.h"

using namespace vcl;

namespace {

constexpr double kSegundo = 1.0 / 86400;

class ExportacoesRommodTest : public testsupport::HostDatabaseTest {
 protected:
  ExportacoesRommodTest() {
    hostdb::Exec(db(),
                 "INSERT INTO ZELTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1,"
                 " 'Frigorífico Vale do Taquari Ltda')");
    hostdb::Exec(db(), "INSERT INTO ZELTA_VEN.PARAMETROS (CODIGO_EMPRESA) VALUES (1)");
    hostdb::Exec(db(),
                 "INSERT INTO ZELTA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA)"
                 " VALUES (7, 1, SYSDATE)");
    for (auto [nome, valor, ordem] :
         {std::tuple{"*BDE*USER NAME", "MSILVA", 1}, {"*BDE*LANGUAGE", "1", 2}})
      hostdb::Exec(db(),
                   "INSERT INTO ZELTA.ZELTA_SESSION (NAME, C_VALUE, N_VALUE) VALUES (:N, :V, :O)",
                   {{"N", nome}, {"V", valor}, {"O", ordem}});
    SetRelogioLocal([this] { return local_; });
    DBSync(nullptr, db().Handle(), nullptr);
  }
  ~ExportacoesRommodTest() override {
    LibExit();
    SetRelogioLocal(nullptr);
  }

  rtl::TDateTime local_ = rtl::EncodeDateTime(2026, 3, 16, 12, 0, 0);
};

TEST_F(ExportacoesRommodTest, DBSyncTakesTheHostsSession) {
  EXPECT_EQ(Database1().Handle(), db().Handle());
  EXPECT_EQ(hostdb::Scalar(db(), "SELECT COUNT(*) FROM ZELTA.ZELTA_SESSION").AsInteger(), 0);
  EXPECT_EQ(Database1().Params().Values("USER NAME"), "MSILVA");
}

TEST_F(ExportacoesRommodTest, TheListOpensUpToThreeHoursFromTheLocalClockAndIsFreedAfter) {
  struct Caso {
    double diferenca;
    bool abre;
  };
  for (Caso c : {Caso{0.125, true}, Caso{-0.125, true}, Caso{0.125 + kSegundo, false},
                 Caso{-0.125 - kSegundo, false}}) {
    SCOPED_TRACE(c.diferenca);
    host_.FixClock(local_ + c.diferenca);
    int antes = Application->ComponentCount();
    testsupport::ScriptedDialogs dialogos;
    std::string lista;
    if (c.abre)
      dialogos.Modal("F_Romaneio", [&](TForm& f) {
        auto& r = dynamic_cast<TF_Romaneio&>(f);
        EXPECT_EQ(F_Romaneio, &r);
        lista = r.Q_Romaneio->FieldByName("SEQUENCIAL_ROMANEIO")->AsString();
        UserClick(r.B_Sair);
      });
    else
      dialogos.Expect(DialogKind::MessageDlg, mrOk,
                      "Data/hora do servidor é muito diferente do computador local.");
    executa_romaneio(nullptr, 1);
    ASSERT_EQ(dialogos.Shown().size(), 1u);
    if (c.abre) {
      EXPECT_EQ(lista, "7");
    } else {
      EXPECT_EQ(dialogos.Shown()[0].type, mtWarning);  // and no window was shown
    }
    EXPECT_EQ(F_Romaneio, nullptr);
    EXPECT_EQ(Application->ComponentCount(), antes);
  }
}

TEST_F(ExportacoesRommodTest, WithoutTheFlagTheListStaysOpenUntilLibExit) {
  host_.FixClock(local_ + 1);  // no clock check on this path
  testsupport::ScriptedDialogs dialogos;
  executa_romaneio(nullptr, 0);
  ASSERT_NE(F_Romaneio, nullptr);
  EXPECT_TRUE(F_Romaneio->Visible());
  EXPECT_EQ(F_Romaneio->Owner(), Application);
  EXPECT_EQ(F_Romaneio->Q_Romaneio->RecordCount(), 0);  // the list is of the server's day
  EXPECT_TRUE(dialogos.Shown().empty());

  LibExit();
  EXPECT_EQ(F_Romaneio, nullptr);
  EXPECT_EQ(F_PesquisaGlobal5, nullptr);
  EXPECT_EQ(DataModule_Library, nullptr);
  // A second LibExit finds nothing left to free.
  LibExit();
  EXPECT_EQ(DataModule_Library, nullptr);
  // The host's session outlives the module.
  EXPECT_EQ(hostdb::Scalar(db(), "SELECT COUNT(*) FROM ZELTA_VEN.ROMANEIO").AsInteger(), 1);
}

}  // namespace
