// The complementary and substitute slip window: the proposed number, generating and undoing
// the new title in transactions of their own, and what it refuses.
#include "finance/slips/U_Titulo_Receber_Novo_Detalhe_Boleto_Complementar.h"
#include "tests/finance/slips/BoletoFixture.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TextoInteiro.h"

namespace {

using vcl::DialogKind;

class BoletoComplementar : public BoletoTest {
 protected:
  BoletoComplementar() {
    origem = Nota(341).Titulos[0];
    Numero(origem, "ABC/2");
    Exec(
        "UPDATE ZELTA_FIN.TITULO_RECEBER SET SEQUENCIAL_ESPECIE_TITULO = 1"
        " WHERE CODIGO_EMPRESA = 8");
  }
  ~BoletoComplementar() override {
    if (janela_) janela_->Free();
  }
  void Numero(std::int64_t titulo, const std::string& numero) {
    Exec(
        "UPDATE ZELTA_FIN.TITULO_RECEBER SET NUMERO_TITULO = :N WHERE SEQUENCIAL_TITULO_RECEBER"
        " = :T",
        {{"N", numero}, {"T", static_cast<long long>(titulo)}});
  }
  // The window on the source title as the detail window holds it.
  TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar* Abre() {
    linha_ = std::make_unique<data::TQuery>(&db());
    linha_->SetSQLText(
        "SELECT T.SEQUENCIAL_TITULO_RECEBER CHAVE, T.*, B.NOME NOME_BANCO, C.NUMERO_CONTA,"
        " C.NOME NOME_CONTA_CORRENTE, NULL BANCO_CORRESPONDENTE, T.VALOR VALOR_ATUALIZADO,"
        " T.VALOR VALOR_ABERTO, 'Açougue' RAZAO_SOCIAL_CLIENTE"
        " FROM ZELTA_FIN.TITULO_RECEBER T"
        " LEFT JOIN ZELTA_FIN.BANCO B ON B.CODIGO_BANCO = T.CODIGO_BANCO"
        " LEFT JOIN ZELTA_FIN.CONTA_CORRENTE C"
        " ON C.SEQUENCIAL_CONTA_CORRENTE = T.SEQUENCIAL_CONTA_CORRENTE"
        " WHERE T.SEQUENCIAL_TITULO_RECEBER = :T");
    linha_->ParamByName("T")->SetAsInteger(origem);
    linha_->Open();
    janela_ = vcl::Create<TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar>(nullptr, *linha_, 0);
    janela_->FormShow(janela_);
    return janela_;
  }
  long long Titulos() { return Conta("SELECT COUNT(*) FROM ZELTA_FIN.TITULO_RECEBER"); }
  long long Conversoes() { return Conta("SELECT COUNT(*) FROM ZELTA_FIN.ITEM_CONVERSAO_RECEBER"); }

  std::int64_t origem = 0;
  std::unique_ptr<data::TQuery> linha_;
  TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar* janela_ = nullptr;
};

TEST(DivideNumeroTitulo, PrefixParcelAndSuffix) {
  struct Caso {
    const char* numero;
    const char* prefixo;
    long long parcela;
    const char* sufixo;
  };
  for (const Caso& c : {Caso{"ABC/2", "ABC", 2, ""}, Caso{"ABC-12", "ABC", 12, ""},
                        Caso{"777", "", 777, ""}, Caso{"NF/3//X", "NF/", 3, "X"}}) {
    const TNumeroTitulo n = DivideNumeroTitulo(c.numero, "/");
    EXPECT_EQ(n.prefixo, c.prefixo) << c.numero;
    EXPECT_EQ(n.parcela, c.parcela) << c.numero;
    EXPECT_EQ(n.sufixo, c.sufixo) << c.numero;
  }
}

TEST_F(BoletoComplementar, ProposalSkipsATakenNumberAndMatchesExactly) {
  Exec("UPDATE ZELTA_FIN.PARAMETROS SET SEPARADOR_SUFIXO_PARCELA = '/' WHERE CODIGO_EMPRESA = 8");
  EXPECT_EQ(Abre()->edtTitulo->Text(), "ABC/3");
  EXPECT_EQ(janela_->B_Gravar->Caption(), "&Gravar");
  EXPECT_FALSE(janela_->b_imprime->Enabled());
  // Parcel 3 taken by the same client and kind: parcel 4.
  Numero(Nota(341).Titulos[1], "ABC/3");
  janela_->ProximoNumeroTitulo(static_cast<double>(origem));
  EXPECT_EQ(janela_->v_numero_titulo, "ABC/4");
  // "_" is a letter of the number, not a wildcard.
  Numero(origem, "A_C/2");
  janela_->ProximoNumeroTitulo(static_cast<double>(origem));
  EXPECT_EQ(janela_->v_numero_titulo, "A_C/3");
}

TEST_F(BoletoComplementar, RecordAndUndoEachInATransactionOfTheirOwn) {
  Exec("UPDATE ZELTA_FIN.PARAMETROS SET SEPARADOR_SUFIXO_PARCELA = '/' WHERE CODIGO_EMPRESA = 8");
  auto* j = Abre();
  const long long titulos = Titulos(), conversoes = Conversoes();
  {
    testsupport::ScriptedDialogs dialogos;
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                    "Conversão realizada com sucesso! Gerado a Chave ");
    j->B_GravarClick(nullptr);
  }
  EXPECT_FALSE(db().InTransaction());
  const double gerado = j->TituloGerado();
  ASSERT_GT(gerado, 0);
  EXPECT_EQ(Titulos(), titulos + 1);
  EXPECT_EQ(Scalar("SELECT NUMERO_TITULO FROM ZELTA_FIN.TITULO_RECEBER"
                   " WHERE SEQUENCIAL_TITULO_RECEBER = :T",
                   {{"T", gerado}})
                .AsString(),
            "ABC/3");
  EXPECT_EQ(j->B_Gravar->Caption(), "&Desfazer");
  EXPECT_TRUE(j->b_imprime->Enabled());
  EXPECT_TRUE(j->b_detalhe->Enabled());

  // A stored slip of the new title forbids undoing it.
  Exec(
      "INSERT INTO ZELTA_FIN.TITULO_RECEBER_BOLETO (ID_TITULO_RECEBER_BOLETO,"
      " SEQUENCIAL_TITULO_RECEBER, NOME_ARQUIVO) VALUES "
      "(ZELTA_FIN.SQ_TITULO_RECEBER_BOLETO.NEXTVAL,"
      " :T, 'b.pdf')",
      {{"T", gerado}});
  {
    testsupport::ScriptedDialogs dialogos;
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes,
                    "Deseja realmente desfazer a Conversão do Título?");
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                    "Operação não permitida o boleto já foi impresso!");
    j->B_GravarClick(nullptr);
  }
  EXPECT_EQ(Titulos(), titulos + 1);
  Exec("DELETE FROM ZELTA_FIN.TITULO_RECEBER_BOLETO");
  {
    testsupport::ScriptedDialogs dialogos;
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes, "Deseja realmente desfazer");
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "Conversão desfeita com sucesso!");
    j->B_GravarClick(nullptr);
  }
  EXPECT_EQ(Titulos(), titulos);
  EXPECT_EQ(Conversoes(), conversoes);
  EXPECT_EQ(j->B_Gravar->Caption(), "&Gravar");
  EXPECT_FALSE(j->b_imprime->Enabled());
}

TEST_F(BoletoComplementar, PackageFailureLeavesTheDatabaseAsItWas) {
  auto* j = Abre();
  // The number is taken meanwhile: the package refuses it.
  j->edtTitulo->SetText(Scalar("SELECT NUMERO_TITULO FROM ZELTA_FIN.TITULO_RECEBER"
                               " WHERE SEQUENCIAL_TITULO_RECEBER = :T",
                               {{"T", static_cast<long long>(origem)}})
                            .AsString());
  const long long titulos = Titulos(), conversoes = Conversoes();
  EXPECT_THROW(j->B_GravarClick(nullptr), std::exception);
  EXPECT_FALSE(db().InTransaction());
  EXPECT_EQ(Titulos(), titulos);
  EXPECT_EQ(Conversoes(), conversoes);
  EXPECT_EQ(j->B_Gravar->Caption(), "&Gravar");
  // An unknown bank is refused before anything is sent.
  j->edtBanco->SetText("999");
  testsupport::ScriptedDialogs dialogos;
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "Banco inválido! Verifique!");
  EXPECT_THROW(j->B_GravarClick(nullptr), rtl::EAbort);
}

// The window as the clerk opens it on the source title: its caption, the client, the proposed
// number, the bank and account with their names and the value, each shown whole.
TEST_F(BoletoComplementar, Look) {
  auto* j = Abre();
  EXPECT_EQ(j->Caption(), "Título a Receber Detalhe - Boleto Complementar");
  EXPECT_NE(j->txtCliente->Caption().find(" - Açougue"), std::string::npos)
      << j->txtCliente->Caption();
  EXPECT_EQ(j->edtTitulo->Text(), "ABC-3");
  EXPECT_EQ(j->edtBanco->Text(), "341");
  EXPECT_EQ(j->txtDescricaoBanco->Caption(), "BANCO ITAU S.A.");
  EXPECT_FALSE(j->edtContaCorrente->Text().empty());
  EXPECT_FALSE(j->txtDescricaoContaCorrente->Caption().empty());
  EXPECT_EQ(j->txtValor->Caption(), "200,00");
  EXPECT_EQ(j->B_Gravar->Caption(), "&Gravar");
  testsupport::ExpectTextsWhole(*j);
  testsupport::Screenshot(*j, "boleto_complementar");
}

}  // namespace
