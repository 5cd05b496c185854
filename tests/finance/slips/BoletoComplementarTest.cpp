// The complementary and substitute slip window: the proposed number, generating and undoing
// the new title in transactions of their own, and what it refuses.
#include "finance/slips/U_Titulo_Receber_Novo_Detalhe_Boleto_Complementar.h"
#include "frame/search/U_PesquisaGlobal.h"
#include "platform/vcl/Simulate.h"
#include "tests/finance/Maos.h"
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
  TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar* Abre(TTelaBoletoReceber tela = {},
                                                           int empresaLocal = 0) {
    if (janela_) janela_->Free();
    janela_ = nullptr;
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
    janela_ = vcl::Create<TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar>(
        nullptr, *linha_, empresaLocal, std::move(tela));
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
    vcl::UserClick(j->B_Gravar);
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
    vcl::UserClick(j->B_Gravar);
  }
  EXPECT_EQ(Titulos(), titulos + 1);
  Exec("DELETE FROM ZELTA_FIN.TITULO_RECEBER_BOLETO");
  {
    testsupport::ScriptedDialogs dialogos;
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes, "Deseja realmente desfazer");
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "Conversão desfeita com sucesso!");
    vcl::UserClick(j->B_Gravar);
  }
  EXPECT_EQ(Titulos(), titulos);
  EXPECT_EQ(Conversoes(), conversoes);
  EXPECT_EQ(j->B_Gravar->Caption(), "&Gravar");
  EXPECT_FALSE(j->b_imprime->Enabled());
}

TEST_F(BoletoComplementar, PackageFailureLeavesTheDatabaseAsItWas) {
  auto* j = Abre();
  // The number is taken meanwhile: the package refuses it.
  maos::Sobre(j->edtTitulo, Scalar("SELECT NUMERO_TITULO FROM ZELTA_FIN.TITULO_RECEBER"
                               " WHERE SEQUENCIAL_TITULO_RECEBER = :T",
                               {{"T", static_cast<long long>(origem)}})
                            .AsString());
  const long long titulos = Titulos(), conversoes = Conversoes();
  {
    testsupport::ScriptedDialogs dialogos;
    dialogos.Expect(DialogKind::Exception, vcl::mrOk);
    vcl::UserClick(j->B_Gravar);
  }
  EXPECT_FALSE(db().InTransaction());
  EXPECT_EQ(Titulos(), titulos);
  EXPECT_EQ(Conversoes(), conversoes);
  EXPECT_EQ(j->B_Gravar->Caption(), "&Gravar");
  // An unknown bank is refused before anything is sent.
  maos::Sobre(j->edtBanco, "999");
  testsupport::ScriptedDialogs dialogos;
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "Banco inválido! Verifique!");
  vcl::UserClick(j->B_Gravar);
  EXPECT_EQ(Titulos(), titulos);
}

// Commitments of a revenue group: one good, one deactivated, one not for finance, and one that
// is no ledger account of the title's company (8).
class ContasComplementar : public BoletoComplementar {
 protected:
  ContasComplementar() {
    Exec(
        "INSERT INTO ZELTA_GER.GRUPO_EMPENHO (CODIGO_GRUPO_EMPENHO, DESCRICAO, TIPO)"
        " VALUES (9001, 'RECEITAS DE TESTE', 'R')");
    struct Empenho {
      int codigo;
      const char* descricao;
      int ativo, financeiro, empresa;
    };
    for (const Empenho& e :
         {Empenho{9101, "VENDAS A PRAZO", 1, 1, 8}, Empenho{9102, "VENDAS ANTIGAS", 0, 1, 8},
          Empenho{9103, "VENDAS SEM FINANCEIRO", 1, 0, 8},
          Empenho{9104, "VENDAS DE OUTRA EMPRESA", 1, 1, 99}}) {
      Exec(
          "INSERT INTO ZELTA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, ATIVO,"
          " TIPO_EMPENHO_FINANCEIRO, CODIGO_GRUPO_EMPENHO) VALUES (:C, :D, :A, :F, 9001)",
          {{"C", e.codigo}, {"D", std::string(e.descricao)}, {"A", e.ativo}, {"F", e.financeiro}});
      Exec(
          "INSERT INTO ZELTA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA)"
          " VALUES (:C, :E, :C)",
          {{"C", e.codigo}, {"E", e.empresa}});
    }
  }
  // Leaves the accounting-account field for the collection kind.
  static void Sai(TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar& j) {
    vcl::UserClick(j.edtContaContabil);
    vcl::UserClick(j.edtEspecieCobranca);
  }
};

TEST_F(ContasComplementar, TheAccountingAccountIsCheckedByTheChartOfAccounts) {
  struct Caso {
    int unificado;
    int codigo;
    const char* recusa;  // nullptr: accepted
  };
  for (const Caso& c : {
           Caso{0, 9101, nullptr},
           Caso{0, 9102, "Empenho Desativado!!"},
           Caso{0, 9103, "Empenho não ativado para Financeiro!!"},
           Caso{0, 9104, nullptr},  // the commitment alone is read
           Caso{2, 9101, nullptr},
           Caso{2, 9102, "Conta Contábil Desativada!!"},
           Caso{2, 9103, "Conta Contábil não ativada para Financeiro!!"},
           Caso{2, 9104, "Conta Contábil Desativada!!"},
           Caso{1, 9101, nullptr},
       }) {
    SCOPED_TRACE(std::to_string(c.unificado) + " " + std::to_string(c.codigo));
    std::vector<std::string> verificadas;
    TTelaBoletoReceber tela;
    tela.PlanoContasUnificado = c.unificado;
    tela.VerificaContaContabil = [&](const rtl::Variant& v) {
      verificadas.push_back(v.AsString());
    };
    auto* j = Abre(std::move(tela));
    j->Show();
    testsupport::ScriptedDialogs dialogos;
    maos::Sobre(j->edtContaContabil, std::to_string(c.codigo));
    if (c.recusa) {
      dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, c.recusa);
      vcl::UserClick(j->edtEspecieCobranca);
      EXPECT_EQ(j->ActiveControl(), j->edtContaContabil);
    } else {
      vcl::UserClick(j->edtEspecieCobranca);
      EXPECT_EQ(j->ActiveControl(), j->edtEspecieCobranca);
    }
    EXPECT_EQ(dialogos.Pending(), 0);
    EXPECT_EQ(j->txtDescricaoContaContabil->Caption(),
              Scalar("SELECT DESCRICAO FROM ZELTA_GER.EMPENHO WHERE CODIGO_EMPENHO = :C",
                     {{"C", c.codigo}})
                  .AsString());
    // Only the detail's unified chart runs the detail's own check.
    EXPECT_EQ(verificadas,
              c.unificado == 1 ? std::vector<std::string>{"9101"} : std::vector<std::string>{});
  }
}

TEST_F(ContasComplementar, EachCodeFieldHasItsSearchAlsoByF3) {
  TTelaBoletoReceber tela;
  tela.PlanoContasUnificado = 2;
  Exec(
      "INSERT INTO ZELTA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO)"
      " VALUES (9201, 'CARTEIRA DE TESTE', 'CA')");
  Exec("INSERT INTO ZELTA_FIN.BANCO (CODIGO_BANCO, NOME) VALUES (998, 'BANCO DE TESTE')");
  Exec(
      "INSERT INTO ZELTA_FIN.AGENCIA (SEQUENCIAL_AGENCIA, CODIGO_BANCO, NUMERO_AGENCIA, NOME)"
      " VALUES (9301, 998, '0101', 'Centro')");
  for (auto [chave, nome] : {std::pair{9401, "Cobrança Centro"}, {9402, "Cobrança Filial"}})
    Exec(
        "INSERT INTO ZELTA_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_BANCO,"
        " NUMERO_CONTA, SEQUENCIAL_AGENCIA, NOME, CODIGO_EMPRESA, ATIVA)"
        " VALUES (:K, 998, '77001', 9301, :N, 8, 'S')",
        {{"K", chave}, {"N", std::string(nome)}});
  auto* j = Abre(std::move(tela));
  j->Show();
  testsupport::ScriptedDialogs dialogos;
  // The dialog offers what the field takes; the chosen row fills the field and its label.
  auto escolhe = [&](const char* coluna, rtl::Variant valor, int linhas) {
    dialogos.Modal("F_PesquisaGlobal", [=](vcl::TForm& f) {
      auto& p = dynamic_cast<TF_PesquisaGlobal&>(f);
      if (linhas >= 0) {
        EXPECT_EQ(p.Query->RecordCount(), linhas);
      }
      ASSERT_TRUE(p.Query->Locate(coluna, valor));
      vcl::UserClick(p.B_OK);
    });
  };
  // Only the good commitment of the company's revenue groups is offered.
  escolhe("Código", rtl::Variant(9101LL), 1);
  vcl::UserClick(j->btnContaContabil);
  EXPECT_EQ(j->edtContaContabil->Text(), "9101");
  EXPECT_EQ(j->txtDescricaoContaContabil->Caption(), "VENDAS A PRAZO");
  escolhe("Código", rtl::Variant(9201LL), -1);
  vcl::UserKey(j->edtEspecieCobranca, vcl::VK_F3);
  EXPECT_EQ(j->edtEspecieCobranca->Text(), "9201");
  EXPECT_EQ(j->txtDescricaoEspecieCobranca->Caption(), "CARTEIRA DE TESTE");
  EXPECT_EQ(j->edtContaCorrente->Text(), "");  // a new kind clears the account
  escolhe("Código", rtl::Variant(998LL), -1);
  vcl::UserClick(j->btnBanco);
  EXPECT_EQ(j->edtBanco->Text(), "998");
  EXPECT_EQ(j->txtDescricaoBanco->Caption(), "BANCO DE TESTE");
  // The account search lists the bank's accounts and takes the chosen key.
  escolhe("ID", rtl::Variant(9402LL), 2);
  vcl::UserClick(j->btnContaCorrente);
  EXPECT_EQ(j->edtContaCorrente->Text(), "77001");
  EXPECT_EQ(j->txtDescricaoContaCorrente->Caption(), "Cobrança Filial");
  EXPECT_EQ(j->v_sequencial_conta_corrente, 9402);
  // A number two accounts share: told, then chosen in the search; nothing chosen clears it.
  for (bool escolheu : {true, false}) {
    SCOPED_TRACE(escolheu);
    maos::Sobre(j->edtContaCorrente, "77001");
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                    "Existem várias contas correntes com o número informado..");
    if (escolheu) {
      escolhe("ID", rtl::Variant(9401LL), 2);
    } else {
      dialogos.Modal("F_PesquisaGlobal", [](vcl::TForm& f) {
        vcl::UserClick(dynamic_cast<TF_PesquisaGlobal&>(f).B_Cancela);
      });
    }
    vcl::UserClick(j->edtDataVencimento);
    EXPECT_EQ(dialogos.Pending(), 0);
    EXPECT_EQ(j->edtContaCorrente->Text(), escolheu ? "77001" : "0");
    EXPECT_EQ(j->txtDescricaoContaCorrente->Caption(), escolheu ? "Cobrança Centro" : "");
    EXPECT_EQ(j->v_sequencial_conta_corrente, escolheu ? 9401 : 0);
  }
  testsupport::Screenshot(*j, "boleto_complementar_pesquisas");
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
