// Two clerks saving notes the company numbers itself at once, each on a connection of its own:
// the second waits for the first's save and takes the next number of the series, and an
// outbound note numbered afterwards takes the one after them.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/data/Driver.h"
#include "tests/inbound/NotasEntradaFixture.h"
#include "tests/support/TestDatabase.h"

namespace {

class DuasEstacoesEntrada : public NotasEntradaTest {
 protected:
  DuasEstacoesEntrada() {
    antes_ = data::SetLockWaitHook([this] {
      std::lock_guard<std::mutex> l(m_);
      esperando_ = true;
      cv_.notify_all();
    });
    // The company issues NF-e in production, and its returns with notes of its own.
    Exec(
        "UPDATE ZELTA_VEN.PARAMETROS SET UTILIZA_NFE = 1, IDENTIFICACAO_AMBIENTE_NFE = 1"
        " WHERE CODIGO_EMPRESA = 1");
    Exec(
        "UPDATE ZELTA_MAT.CATEGORIA_NOTA_ENTRADA SET IMPRIME_NOTA_DEVOLUCAO = 1"
        " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :C",
        {{"C", hostdb::kCategoriaDevolucaoDemo}});
  }
  ~DuasEstacoesEntrada() override { data::SetLockWaitHook(antes_); }

  // The embedded engine tells when the other connection waits; a server is given a moment.
  void AteAOutraEsperar() {
    std::unique_lock<std::mutex> l(m_);
    cv_.wait_for(l, std::chrono::milliseconds(testsupport::OnServer() ? 400 : 3000),
                 [this] { return esperando_; });
  }

  // A return note of the demo's client typed in the window: its category makes the company
  // number it, with the species and series of its own returns, in fields it locks.
  static void Devolucao(TF_Nota_Entrada_Detalhe_Novo& d) {
    Digita(d.DBEdit28, std::to_string(hostdb::kCategoriaDevolucaoDemo));
    EXPECT_EQ(d.Label1->Caption(), "Cliente");
    EXPECT_FALSE(d.DBEdit4->Enabled());
    EXPECT_FALSE(d.DBEdit3->Enabled());
    EXPECT_EQ(d.MainTable->FieldByName("SERIE")->AsString(), "3");
    Digita(d.DBEdit1, std::to_string(hostdb::kClienteEntradaDemo));
    EXPECT_EQ(d.MainTable->FieldByName("RAZAO_SOCIAL_CLIENTE")->AsString(),
              "MERCADO BOM PREÇO LTDA");
    Digita(d.DBEdit7, "360");
    Digita(d.DBEdit10, "360");
    vcl::UserTypeDate(d.dbDataEmissao, Hoje() - 1);  // saving closes the note, which needs it
  }

 private:
  std::mutex m_;
  std::condition_variable cv_;
  bool esperando_ = false;
  std::function<void()> antes_;
};

}  // namespace

TEST_F(DuasEstacoesEntrada, TwoClerksSavingOwnNotesAtOnceGetConsecutiveNumbers) {
  auto outra = db().OpenSecondConnection();
  Abre();
  std::int64_t chave = 0, daOutra = 0;
  std::atomic<bool> comitou{false}, depois{false};
  std::string erro;
  std::thread estacao;
  NoNovo([&](TF_Nota_Entrada_Detalhe_Novo& d) {
    Devolucao(d);
    chave = static_cast<std::int64_t>(d.SequencialNota());
    // The other clerk saves a note of the series while this one's save holds its number.
    d.OnCommit = [&](bool) {
      // Saving closes the note, which commits again: the number is drawn by the first.
      if (estacao.joinable()) return;
      estacao = std::thread([&] {
        try {
          outra->StartTransaction();
          daOutra = hostdb::Scalar(
                        *outra, "SELECT ZELTA_MAT.GERAR_NUMERO_NFE(1, 'NE', 'NFE', '3') FROM DUAL")
                        .AsInteger();
          depois = comitou.load();
          hostdb::Exec(
              *outra,
              "INSERT INTO ZELTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA,"
              " CODIGO_FORNECEDOR, NOTA_ENTRADA, SERIE, ESPECIE, ORIGEM, SITUACAO,"
              " SEQUENCIAL_CATEGORIA_ENTRADA, CODIGO_INDICE) VALUES (99100, 1, 887001, :N, '3',"
              " 'NFE', 'D', 'A', 887901, 1)",
              {{"N", daOutra}});
          outra->Commit();
        } catch (const std::exception& e) {
          erro = e.what();
          if (outra->InTransaction()) outra->Rollback();
        }
      });
      AteAOutraEsperar();
      comitou = true;
    };
    vcl::UserClick(d.B_Grava);
  });
  if (estacao.joinable()) estacao.join();
  EXPECT_EQ(erro, "");
  const std::int64_t deste =
      Scalar("SELECT NOTA_ENTRADA FROM ZELTA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :K",
             {{"K", chave}})
          .AsInteger();
  EXPECT_EQ(Texto("SELECT ORIGEM FROM ZELTA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :K",
                  {{"K", chave}}),
            "D");
  EXPECT_GT(deste, 0);
  EXPECT_EQ(daOutra, deste + 1);
  EXPECT_TRUE(depois) << "the other's number came only once this save was in";
  // An outbound note of the series numbered now takes none of theirs.
  EXPECT_EQ(Scalar("SELECT ZELTA_MAT.GERAR_NUMERO_NFE(1, 'NS', 'NFE', '3') FROM DUAL").AsInteger(),
            deste + 2);
}

TEST_F(DuasEstacoesEntrada, ANoteAbandonedBeforeItsSaveTakesNoNumber) {
  Abre();
  NoNovo([&](TF_Nota_Entrada_Detalhe_Novo& d) { Devolucao(d); });
  const std::int64_t primeiro =
      Scalar("SELECT ZELTA_MAT.GERAR_NUMERO_NFE(1, 'NS', 'NFE', '3') FROM DUAL").AsInteger();
  // A refused save gives back the number it drew.
  NoNovo([&](TF_Nota_Entrada_Detalhe_Novo& d) {
    Devolucao(d);
    Digita(d.DBEdit10, "-5");
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk, "O valor total não pode ser negativo!");
    vcl::UserClick(d.B_Grava);
  });
  EXPECT_EQ(Scalar("SELECT ZELTA_MAT.GERAR_NUMERO_NFE(1, 'NS', 'NFE', '3') FROM DUAL").AsInteger(),
            primeiro + 1);
}
