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
    SaiComDivergencias();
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

TEST_F(DuasEstacoesEntrada, ANoteSavedWhileABillingHoldsTheNumberingWaitsForItWithoutDeadlock) {
  // The billing workstation has numbered an invoice of the company and holds the numbering;
  // this clerk's save of an own-numbered note comes to the numbering; only then does the
  // billing write its invoice and end. Taken in opposite orders, the two would wait on each
  // other until the server broke one of them off.
  auto outra = db().OpenSecondConnection();
  Abre();
  std::mutex m;
  std::condition_variable cv;
  bool segura = false, chegou = false;
  std::int64_t numeroFatura = 0, chave = 0;
  std::string erro;
  const std::thread::id principal = std::this_thread::get_id();
  auto avisa = [&](bool& marca) {
    std::lock_guard<std::mutex> l(m);
    marca = true;
    cv.notify_all();
  };
  auto espera = [&](bool& marca) {
    std::unique_lock<std::mutex> l(m);
    return cv.wait_for(l, std::chrono::seconds(20), [&] { return marca; });
  };
  std::thread faturamento([&] {
    try {
      outra->StartTransaction();
      numeroFatura =
          hostdb::Scalar(*outra, "SELECT ZELTA_MAT.GERAR_NUMERO_NFE(1, 'NS', 'NFE', '3') FROM DUAL")
              .AsInteger();
      avisa(segura);
      espera(chegou);
      hostdb::Exec(*outra,
                   "INSERT INTO ZELTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA,"
                   " ESPECIE, SERIE, NOTA_SAIDA, SITUACAO)"
                   " VALUES (ZELTA_MAT.SQ_NOTA_SAIDA.NEXTVAL, 1, 'NFE', '3', :N, 'G')",
                   {{"N", numeroFatura}});
      outra->Commit();
    } catch (const std::exception& e) {
      erro = e.what();
      if (outra->InTransaction()) outra->Rollback();
      avisa(segura);
    }
  });
  ASSERT_TRUE(espera(segura));
  // This clerk's save reaches the numbering: on the embedded file it waits for the other's
  // write lock; on the server it asks for the company's number row.
  auto antesEspera = data::SetLockWaitHook([&] { avisa(chegou); });
  auto antesComando = data::SetStatementHook([&](const std::string& sql) {
    if (std::this_thread::get_id() != principal) return;
    const std::string s = rtl::AnsiUpperCase(sql);
    if (s.find("NOTA_SAIDA_SEQUENCIA") != std::string::npos &&
        s.find("FOR UPDATE") != std::string::npos)
      avisa(chegou);
  });
  NoNovo([&](TF_Nota_Entrada_Detalhe_Novo& d) {
    Devolucao(d);
    chave = static_cast<std::int64_t>(d.SequencialNota());
    SaiComDivergencias();
    vcl::UserClick(d.B_Grava);
  });
  data::SetStatementHook(antesComando);
  data::SetLockWaitHook(antesEspera);
  avisa(chegou);
  faturamento.join();
  EXPECT_EQ(erro, "");
  const rtl::Variant numeroNota = Scalar(
      "SELECT NOTA_ENTRADA FROM ZELTA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :K",
      {{"K", chave}});
  ASSERT_FALSE(numeroNota.IsNull());
  EXPECT_GT(numeroNota.AsInteger(), 0);
  EXPECT_EQ(Texto("SELECT COUNT(*) FROM ZELTA_MAT.NOTA_SAIDA WHERE CODIGO_EMPRESA = 1"
                  " AND SERIE = '3' AND NOTA_SAIDA = :N",
                  {{"N", numeroFatura}}),
            "1");
  // One number each: the invoice's and the note's are never the same one.
  EXPECT_NE(numeroNota.AsInteger(), numeroFatura);
}
