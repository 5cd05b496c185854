// The slip dialog of a receivable title driven as the clerk drives it: its checks, the value
// options, a slip made through the slip window, the bank-slip service's path, and the batch.
#include <memory>

#include "finance/slips/U_Titulo_Receber_Novo_Detalhe_Boleto.h"
#include "tests/finance/Maos.h"
#include "tests/finance/slips/BoletoFixture.h"
#include "tests/finance/slips/ServicoPlugBoleto.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TextoInteiro.h"

namespace {

using vcl::DialogKind;

class DialogoBoleto : public BoletoTest {
 protected:
  ~DialogoBoleto() override {
    if (dialogo) dialogo->Free();
  }
  // The dialog for one title as the title detail opens it, with the list's fields behind it.
  TF_Titulo_Receber_Novo_Detalhe_Boleto* Abre(std::int64_t titulo, bool lote = false) {
    TTelaBoletoReceber tela;
    tela.ImprimeVisualiza = &imprimeVisualiza;
    tela.DataBase = &dataBase;
    tela.Justificativa = &justificativa;
    tela.ValorDocumento = &valorDocumento;
    tela.InsereInconsistencia = [this](const std::string& m, double t) {
      inconsistencias.emplace_back(static_cast<std::int64_t>(t), m);
    };
    tela.DefineErroHomologacao = [this](bool e) { erroHomologacao = e; };
    tela.ReabreBoletos = [this] { ++reaberturas; };
    if (dialogo) dialogo->Free();
    dialogo = vcl::Create<TF_Titulo_Receber_Novo_Detalhe_Boleto>(nullptr, tela);
    dialogo->ImpressaoBoletoPelaTelaTituloReceber = lote;
    dialogo->setSequencialTitulo(static_cast<double>(titulo));
    dialogo->habilitaOpcaoValorDocumento(false);
    dialogo->FormShow(dialogo);
    return dialogo;
  }
  long long Armazenados(std::int64_t titulo) {
    return Conta(
        "SELECT COUNT(*) FROM ZELTA_FIN.TITULO_RECEBER_BOLETO"
        " WHERE SEQUENCIAL_TITULO_RECEBER = :T",
        {{"T", static_cast<long long>(titulo)}});
  }
  void Vencimento(std::int64_t titulo, rtl::TDateTime original) {
    Exec(
        "UPDATE ZELTA_FIN.TITULO_RECEBER SET DATA_VENCIMENTO_ORIGINAL = :D"
        " WHERE SEQUENCIAL_TITULO_RECEBER = :T",
        {{"D", rtl::Variant(original)}, {"T", static_cast<long long>(titulo)}});
  }

  TF_Titulo_Receber_Novo_Detalhe_Boleto* dialogo = nullptr;
  std::string imprimeVisualiza, justificativa;
  rtl::TDateTime dataBase;
  int valorDocumento = -1;
  std::vector<std::pair<std::int64_t, std::string>> inconsistencias;
  bool erroHomologacao = false;
  int reaberturas = 0;
  const rtl::TDateTime hoje = rtl::DateOf(DataServidor());
};

TEST_F(DialogoBoleto, BaseDateAndJustificationAreAskedFor) {
  const auto titulo = Nota(341).Titulos[0];
  auto* d = Abre(titulo);
  EXPECT_EQ(d->Caption(), "Impressão Boleto");
  EXPECT_EQ(d->edtDataBase->Date(), hoje);
  EXPECT_TRUE(d->B_Envia->Visible()) << "company 8 mails its slips";
  struct Caso {
    bool limpaData;
    const char* justificativa;
    const char* mensagem;
  };
  for (const Caso& c : {Caso{true, "Reemissão pedida", "É necessário informar a Data Base"},
                        Caso{false, "curta", "ao menos dez (10) caracteres"},
                        Caso{false, "  nove car  ", "ao menos dez (10) caracteres"}}) {
    SCOPED_TRACE(c.mensagem);
    if (c.limpaData)
      vcl::UserReplaceText(d->edtDataBase, "");
    else
      maos::Data(d->edtDataBase, hoje);
    maos::Sobre(d->mmJustificativa, c.justificativa);
    testsupport::ScriptedDialogs dialogos;
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, c.mensagem);
    vcl::UserClick(d->B_Imprime);
  }
  EXPECT_EQ(Armazenados(titulo), 0);
  EXPECT_TRUE(imprimeVisualiza.empty()) << "no choice is remembered for a refused slip";

  // With the base date locked neither is asked: the slip is made.
  d->habilitaOpcaoValorDocumento(true);
  EXPECT_TRUE(d->edtDataBase->ReadOnly());
  EXPECT_FALSE(d->rdgValorDocumento->Enabled());
  maos::Sobre(d->mmJustificativa, "");
  vcl::UserClick(d->B_Visualiza);
  EXPECT_EQ(Armazenados(titulo), 1);
  EXPECT_TRUE(d->getNovoBoletoGerado());
  EXPECT_EQ(imprimeVisualiza, "V");
}

TEST_F(DialogoBoleto, UpdatedValueTakesItsDateRules) {
  const auto titulo = Nota(341).Titulos[0];
  auto* d = Abre(titulo);
  maos::Sobre(d->mmJustificativa, "Cliente pediu nova via");
  // An original due date still ahead: the base date starts there and may not come before it.
  Vencimento(titulo, hoje + 10);
  d->rdgValorDocumento->UserSelect(2);
  EXPECT_EQ(d->edtDataBase->Date(), hoje + 10);
  maos::Data(d->edtDataBase, hoje + 5);
  {
    testsupport::ScriptedDialogs dialogos;
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                    "A Data Base não pode ser menor que a data de vencimento!");
    vcl::UserClick(d->B_Imprime);
  }
  // An overdue title: the base date starts today and may not be in the past.
  Vencimento(titulo, hoje - 20);
  d->rdgValorDocumento->UserSelect(0);
  d->rdgValorDocumento->UserSelect(2);
  EXPECT_EQ(d->edtDataBase->Date(), hoje);
  maos::Data(d->edtDataBase, hoje - 1);
  {
    testsupport::ScriptedDialogs dialogos;
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                    "A Data Base não pode ser menor que a data corrente!");
    vcl::UserClick(d->B_Imprime);
  }
  EXPECT_EQ(Armazenados(titulo), 0);
  maos::Data(d->edtDataBase, hoje + 3);
  vcl::UserClick(d->B_Imprime);
  EXPECT_EQ(Armazenados(titulo), 1);
  EXPECT_EQ(Scalar("SELECT JUSTIFICATIVA FROM ZELTA_FIN.TITULO_RECEBER_BOLETO"
                   " WHERE SEQUENCIAL_TITULO_RECEBER = :T",
                   {{"T", static_cast<long long>(titulo)}})
                .AsString(),
            "Cliente pediu nova via");
  EXPECT_EQ(valorDocumento, 2);
  EXPECT_EQ(dataBase, hoje + 3);
  EXPECT_EQ(imprimeVisualiza, "I");
  EXPECT_FALSE(d->rdgValorDocumento->Enabled());
  // A second press shows the stored slip again: nothing new is stored.
  vcl::UserClick(d->B_Visualiza);
  EXPECT_EQ(Armazenados(titulo), 1);
}

TEST_F(DialogoBoleto, ServicePathWithoutSettingsRegistersNothing) {
  const std::int64_t titulo = Conta(
      "SELECT MIN(T.SEQUENCIAL_TITULO_RECEBER) FROM ZELTA_FIN.TITULO_RECEBER T,"
      " ZELTA_FIN.CONTA_CORRENTE C WHERE C.SEQUENCIAL_CONTA_CORRENTE ="
      " T.SEQUENCIAL_CONTA_CORRENTE AND C.TIPO_REMESSA = 'PM'");
  ::unsetenv("ZELTA_PLUGBOLETO_URL");
  auto* d = Abre(titulo);
  maos::Sobre(d->mmJustificativa, "Registro no banco");
  testsupport::ScriptedDialogs dialogos;
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "não está configurado");
  vcl::UserClick(d->B_Imprime);
  EXPECT_EQ(Armazenados(titulo), 0);
  EXPECT_TRUE(Scalar("SELECT NUMERO_TITULO_BANCO FROM ZELTA_FIN.TITULO_RECEBER"
                     " WHERE SEQUENCIAL_TITULO_RECEBER = :T",
                     {{"T", static_cast<long long>(titulo)}})
                  .IsNull())
      << "no number is drawn for a slip that cannot be registered";
}

TEST_F(DialogoBoleto, ServicePathNumbersRegistersStoresAndOpensTheSlip) {
  testsupport::ServicoPlugBoleto servico;
  testsupport::ConfiguracaoPlugBoletoTeste config(servico);
  const std::int64_t titulo = Conta(
      "SELECT MIN(T.SEQUENCIAL_TITULO_RECEBER) FROM ZELTA_FIN.TITULO_RECEBER T,"
      " ZELTA_FIN.CONTA_CORRENTE C WHERE C.SEQUENCIAL_CONTA_CORRENTE ="
      " T.SEQUENCIAL_CONTA_CORRENTE AND C.TIPO_REMESSA = 'PM'");
  auto* d = Abre(titulo);
  maos::Sobre(d->mmJustificativa, "Registro no banco");
  vcl::UserClick(d->B_Visualiza);
  const rtl::Variant nosso = Scalar(
      "SELECT NUMERO_TITULO_BANCO FROM ZELTA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER"
      " = :T",
      {{"T", static_cast<long long>(titulo)}});
  EXPECT_FALSE(nosso.IsNull()) << "a number is drawn before the slip is registered";
  EXPECT_EQ(Scalar("SELECT ID_INTEGRACAO_PLUGBOLETO FROM ZELTA_FIN.TITULO_RECEBER"
                   " WHERE SEQUENCIAL_TITULO_RECEBER = :T",
                   {{"T", static_cast<long long>(titulo)}})
                .AsString(),
            "PB1");
  EXPECT_EQ(Armazenados(titulo), 1);
  EXPECT_TRUE(d->getNovoBoletoGerado());
  EXPECT_EQ(reaberturas, 1) << "the detail's slip list is read again";
  ASSERT_EQ(lancados.size(), 1u);
  EXPECT_EQ(lancados[0].back(), pasta + "/QUORVEXPlugBoleto.pdf");
  EXPECT_FALSE(db().InTransaction());
}

TEST_F(DialogoBoleto, BatchRecordsWhatStopsATitle) {
  const auto titulo = Nota(341).Titulos[0];
  auto* d = Abre(titulo, true);
  maos::Sobre(d->mmJustificativa, "curta");
  vcl::UserClick(d->B_Imprime);
  ASSERT_EQ(inconsistencias.size(), 1u);
  EXPECT_EQ(inconsistencias[0].first, titulo);
  EXPECT_NE(inconsistencias[0].second.find("ao menos dez (10) caracteres"), std::string::npos);
  EXPECT_EQ(Armazenados(titulo), 0);
  // A failure of the slip window is recorded, not shown.
  Exec(
      "UPDATE ZELTA_FIN.TITULO_RECEBER SET CODIGO_BANCO = NULL WHERE SEQUENCIAL_TITULO_RECEBER"
      " = :T",
      {{"T", static_cast<long long>(titulo)}});
  maos::Sobre(d->mmJustificativa, "Justificativa completa");
  vcl::UserClick(d->B_Imprime);
  EXPECT_EQ(inconsistencias.size(), 2u);
  EXPECT_EQ(Armazenados(titulo), 0);
}

// The dialog as the clerk opens it: its caption, today as the base date, the justification
// typed and the three values to choose from, the original one chosen; each shown whole.
TEST_F(DialogoBoleto, Look) {
  auto* d = Abre(Nota(341).Titulos[0]);
  maos::Sobre(d->mmJustificativa, "Reemissão a pedido do cliente");
  EXPECT_EQ(d->Caption(), "Impressão Boleto");
  EXPECT_EQ(d->edtDataBase->Date(), hoje);
  EXPECT_EQ(d->mmJustificativa->Text(), "Reemissão a pedido do cliente");
  ASSERT_EQ(d->rdgValorDocumento->Items()->Count(), 3);
  EXPECT_EQ(d->rdgValorDocumento->Items()->Get(0), "Valor Original");
  EXPECT_EQ(d->rdgValorDocumento->Items()->Get(1), "Valor Em Aberto");
  EXPECT_EQ(d->rdgValorDocumento->Items()->Get(2), "Valor Atualizado");
  EXPECT_EQ(d->rdgValorDocumento->ItemIndex(), 0);
  testsupport::ExpectTextsWhole(*d);
  testsupport::Screenshot(*d, "dialogo_boleto");
}

}  // namespace
