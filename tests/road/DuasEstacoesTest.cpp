// Two workstations billing at once, each on a connection of its own: while the other
// workstation's run holds its billing of a load uncommitted, the clerk at the window bills
// another load of the same company, or the same load. The window waits for what the other holds
// and the invariants decide: distinct numbers, each load's goods invoiced once.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/data/Driver.h"
#include "platform/vcl/Dialogs.h"
#include "tests/road/EstradaFixture.h"
#include "tests/support/TestDatabase.h"

namespace {

using vcl::DialogKind;

constexpr std::int64_t kClienteRetira = 13;  // company 1's ready loads of today
constexpr std::int64_t kLiberado = 14;

class DuasEstacoes : public Estrada {
 protected:
  DuasEstacoes() : outra_(db().OpenSecondConnection()) {
    antesEspera_ = data::SetLockWaitHook([this] {
      std::lock_guard<std::mutex> l(m_);
      esperando_ = true;
      cv_.notify_all();
    });
  }
  ~DuasEstacoes() override {
    if (estacao_.joinable()) estacao_.join();
    data::SetLockWaitHook(antesEspera_);
  }

  // The other workstation's run of the load starts: the database's billing in its transaction,
  // held until the window waits on it (the embedded engine tells when; a server is given a
  // moment), then committed.
  void OutraEstacaoFatura(std::int64_t romaneio) {
    estacao_ = std::thread([this, romaneio] {
      try {
        outra_->StartTransaction();
        hostdb::Exec(*outra_, "BEGIN ZELTA_VEN.PKG_NOTA_SAIDA.FATURAMENTO(:R); END;",
                     {{"R", romaneio}});
        {
          std::unique_lock<std::mutex> l(m_);
          segura_ = true;
          cv_.notify_all();
          cv_.wait(l, [this] { return clicou_; });
          cv_.wait_for(l, std::chrono::milliseconds(1500), [this] { return esperando_; });
        }
        outra_->Commit();
      } catch (const std::exception& e) {
        if (outra_->InTransaction()) outra_->Rollback();
        std::lock_guard<std::mutex> l(m_);
        falhaOutra_ = e.what();
        cv_.notify_all();
      }
    });
    std::unique_lock<std::mutex> l(m_);
    cv_.wait(l, [this] { return segura_ || !falhaOutra_.empty(); });
  }
  // The window clerk's click while the other workstation holds its run.
  void ClicaFaturar() {
    {
      std::lock_guard<std::mutex> l(m_);
      clicou_ = true;
      cv_.notify_all();
    }
    vcl::UserClick(janela->b_faturar);
    estacao_.join();
    EXPECT_EQ(falhaOutra_, "");
    // On one embedded file the window waited for the other's write lock: the runs overlapped.
    if (!testsupport::OnServer()) {
      EXPECT_TRUE(esperando_);
    }
  }
  std::int64_t Notas(std::int64_t romaneio) {
    return Scalar("SELECT COUNT(*) FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = :R",
                  {{"R", romaneio}})
        .AsInteger();
  }

 private:
  std::unique_ptr<data::TDatabase> outra_;
  std::thread estacao_;
  std::mutex m_;
  std::condition_variable cv_;
  bool segura_ = false, clicou_ = false, esperando_ = false;
  std::string falhaOutra_;
  std::function<void()> antesEspera_;
};

// The window's run waits for the company's numbering the other holds, then takes the next.
TEST_F(DuasEstacoes, TwoLoadsOfOneCompanyBilledAtOnceTakeDistinctNumbers) {
  Abre();
  PeriodoDoDia(0);
  Marca(kLiberado);
  OutraEstacaoFatura(kClienteRetira);
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes, "Confirma a geração do Faturamento ?");
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "Processamento Concluído!");
  ClicaFaturar();
  ASSERT_TRUE(erros.empty()) << erros.front();
  EXPECT_EQ(Notas(kClienteRetira), 1);
  EXPECT_EQ(Notas(kLiberado), 1);
  Invariantes({kClienteRetira, kLiberado});
}

// The window's run waits for the other's billing of the same load to end, finds the load billed
// and refuses it: one invoice per order, and no word of success.
TEST_F(DuasEstacoes, TheSameLoadBilledAtOnceIsInvoicedOnce) {
  Abre();
  PeriodoDoDia(0);
  Marca(kLiberado);
  const std::int64_t pedidos =
      Scalar("SELECT COUNT(*) FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO = :R"
             " AND SITUACAO = 'A'",
             {{"R", kLiberado}})
          .AsInteger();
  ASSERT_GT(pedidos, 0);
  OutraEstacaoFatura(kLiberado);
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes, "Confirma a geração do Faturamento ?");
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                  "Para faturar o Romaneio deve estar com a situação \"Apto a Faturar\".");
  ClicaFaturar();
  EXPECT_TRUE(erros.empty()) << erros.front();
  EXPECT_EQ(Notas(kLiberado), pedidos);
  Invariantes({kLiberado});
}

}  // namespace
