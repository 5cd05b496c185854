#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "frame/U_Erro.h"
#include "frame/U_ProcessarContabilizacaoInconsistencia.h"
#include "platform/print/Report.h"
#include "platform/vcl/Clipbrd.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/Simulate.h"
#include "tests/frame/LibraryFixture.h"
#include "tests/support/Screenshot.h"
#include "tests/support/ScriptedResponder.h"

using namespace vcl;

namespace {

// A window whose button runs a block of the database, as a module window does:
// whatever the block raises travels the application's event dispatch.
class ErroTest : public DemoLibraryTest {
 protected:
  ErroTest() {
    InstalaTratamentoErros();
    // A package that fails with the message the test chooses.
    db().StoredCode().Register("ZELTA_TESTE.PKG_FALHA.EXECUTA", [this](data::StoredCall&) {
      throw data::EDatabaseError(falha);
      return rtl::Variant();
    });
    janela = Create<TForm>(nullptr);
    janela->SetName("F_Teste");
    botao = new TButton(janela);
    botao->SetParent(janela);
    botao->OnClick = [this](TObject*) {
      db().Execute("BEGIN ZELTA_TESTE.PKG_FALHA.EXECUTA; END;");
    };
    janela->Show();
  }
  ~ErroTest() override {
    janela->Free();
    RemoveTratamentoErros();
  }
  void Falha(const std::string& mensagem) {
    falha = mensagem;
    UserClick(botao);
  }
  void PendenteContabil(const std::string& chave, const std::string& descricao) {
    Exec(
        "INSERT INTO ZELTA_FIS.INCONSISTENCIA_PENDENTE"
        " (CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO)"
        " VALUES (1, SYSDATE, :CHAVE, 'NFS', '1234', :DESCRICAO)",
        {{"CHAVE", chave}, {"DESCRICAO", descricao}});
  }
  std::int64_t Registradas() {
    return Scalar("SELECT COUNT(*) FROM ZELTA_FIS.INCONSISTENCIA_CONTABILIZACAO").AsInteger();
  }

  testsupport::ScriptedDialogs dialogs;
  std::string falha;
  TForm* janela = nullptr;
  TButton* botao = nullptr;
};

TEST_F(ErroTest, ShowsTheFriendlyTextOfTheMessage) {
  struct Caso {
    const char* mensagem;
    const char* exibida;
  } casos[] = {
      {"ORA-20001: Título já baixado.\nORA-06512: at line 1", "Título já baixado."},
      {"ORA-00001: unique constraint violated",
       "Já existe um registro com esta chave: o registro não foi gravado."},
      // Only the marker in capitals means the accounting posting.
      {"ORA-20010: falha ctb_online", "falha ctb_online"},
  };
  for (const Caso& c : casos) {
    std::string exibida;
    dialogs.Modal("F_Erro", [&](TForm& f) {
      auto& erro = dynamic_cast<TF_Erro&>(f);
      exibida = erro.Memo1->Text();
      testsupport::Screenshot(f, "F_Erro");
      UserClick(erro.SpeedButton1);
      EXPECT_EQ(f.ModalResult(), mrOk);
    });
    Falha(c.mensagem);
    EXPECT_EQ(exibida, c.exibida) << c.mensagem;
    EXPECT_EQ(F_Erro->sMensagemTecnica, c.mensagem);
  }
}

// What the engine itself reports reaches the clerk in Portuguese; the technical copy keeps the
// Oracle code and the table's Oracle name, never the engine's own.
TEST_F(ErroTest, EngineErrorsAreShownInPortugueseWithTheCodeInTheTechnicalCopy) {
  struct Caso {
    const char* sql;
    const char* exibida;
    const char* tecnica;
  } casos[] = {
      {"SELECT * FROM ZELTA.TABELA_QUE_NAO_EXISTE", "Tabela ou visão inexistente no banco de dados.",
       "ORA-00942"},
      {"INSERT INTO ZELTA.ZELTA_SESSION (NAME, C_VALUE, N_VALUE) VALUES (NULL, NULL, NULL)",
       "Um campo obrigatório não foi preenchido: o registro não foi gravado.", "ORA-01400"},
  };
  for (const Caso& c : casos) {
    botao->OnClick = [this, &c](TObject*) { db().Execute(c.sql); };
    std::string exibida;
    dialogs.Modal("F_Erro", [&](TForm& f) {
      exibida = dynamic_cast<TF_Erro&>(f).Memo1->Text();
      UserClick(dynamic_cast<TF_Erro&>(f).SpeedButton1);  // "OK"
    });
    UserClick(botao);
    EXPECT_EQ(exibida, c.exibida) << c.sql;
    EXPECT_EQ(F_Erro->sMensagemTecnica.substr(0, 9), c.tecnica) << F_Erro->sMensagemTecnica;
    EXPECT_EQ(F_Erro->sMensagemTecnica.find("ZELTA__"), std::string::npos)
        << F_Erro->sMensagemTecnica;
  }
}

TEST_F(ErroTest, FailureOfTheFriendlyTextStillShowsTheRawMessage) {
  db().StoredCode().Register("ZELTA.PKG_ERRO.MENSAGEM_ERRO", [](data::StoredCall&) -> rtl::Variant {
    throw data::EDatabaseError("ORA-03113: end-of-file on communication channel");
  });
  std::string exibida;
  dialogs.Modal("F_Erro", [&](TForm& f) {
    exibida = dynamic_cast<TF_Erro&>(f).Memo1->Text();
    UserClick(dynamic_cast<TF_Erro&>(f).SpeedButton1);
  });
  Falha("ORA-20001: Título já baixado.");
  EXPECT_EQ(exibida, "ORA-20001: Título já baixado.");
}

TEST_F(ErroTest, EnterClosesAndTheCopyCarriesTheLastRawMessage) {
  dialogs.Modal("F_Erro", [](TForm& f) {
    UserKey(dynamic_cast<TF_Erro&>(f).Memo1, VK_RETURN);
    EXPECT_EQ(f.ModalResult(), mrOk);
  });
  Falha("ORA-20001: Primeiro erro");
  dialogs.Modal("F_Erro", [](TForm& f) {
    auto& erro = dynamic_cast<TF_Erro&>(f);
    UserChoose(erro.Copiarinformaestcnicas1);
    UserClick(erro.SpeedButton1);
  });
  Falha("ORA-20002: Segundo erro\nORA-06512: at \"ZELTA.PKG\", line 9");
  EXPECT_EQ(Clipboard()->AsText(),
            "****** Mensagem Exibida ******\r\nSegundo erro\r\n\r\n"
            "****** Mensagem Técnica ******\r\nORA-20002: Segundo erro\n"
            "ORA-06512: at \"ZELTA.PKG\", line 9");
}

TEST_F(ErroTest, AccountingFailureListsTheInconsistenciesAndClearsThem) {
  PendenteContabil("NFS-1234", "Conta contábil não informada para o produto 55");
  PendenteContabil("NFS-1235", std::string(300, 'x'));
  int linhas = -1;
  rtl::Variant total;
  std::string relatorio;
  dialogs.Modal("F_ProcessarContabilizacaoInconsistencia", [&](TForm& f) {
    auto& janela = dynamic_cast<TF_ProcessarContabilizacaoInconsistencia&>(f);
    EXPECT_EQ(f.Caption(), "Inconsistências Contábeis");
    linhas = janela.cxGrid1->ShownRowCount();
    total = janela.cxGrid1DBTableView1->FooterSummaryValue(0);
    EXPECT_EQ(janela.Q_Inconsistencia->FieldByName("DESCRICAO")->AsString(),
              "Conta contábil não informada para o produto 55");
    print::TReportPage pagina = janela.PreparaRelatorio().Pages.at(0);
    relatorio = pagina.AllText();
    testsupport::Screenshot(pagina, "RelatorioInconsistencias");
    // Each caption of the header stands clear of its value.
    for (auto [rotulo, valor] : {std::pair{"Empresa:", janela.sEmpresaContabil},
                                 std::pair{"Período:", janela.sPeriodoContabil}}) {
      const print::TReportItem* r = nullptr;
      const print::TReportItem* v = nullptr;
      for (const print::TReportItem& item : pagina.Items) {
        if (item.Text == rotulo) r = &item;
        if (item.Text == valor) v = &item;
      }
      ASSERT_TRUE(r && v) << rotulo;
      EXPECT_GE(v->X, r->X + print::TextWidthMm(r->Text, r->Font) + 1.0) << rotulo;
      EXPECT_NEAR(v->Y, r->Y, 0.01) << rotulo;
    }
    // Titles and values of one line fit their boxes: nothing runs into its neighbour.
    for (const print::TReportItem& item : pagina.Items) {
      if (item.Kind != print::TReportItem::TKind::Text || item.Wrap || item.W <= 0) continue;
      EXPECT_LE(print::TextWidthMm(item.Text, item.Font), item.W + 0.01) << item.Text;
    }
    testsupport::Screenshot(f, "F_ProcessarContabilizacaoInconsistencia");
    UserClick(janela.B_Sair);
  });
  Falha("ORA-20500: CTB_ONLINE lançamento sem conta");
  EXPECT_EQ(linhas, 2);
  EXPECT_EQ(total.AsInteger(), 2);
  EXPECT_NE(relatorio.find("Período:\n16/03/2026 a 16/03/2026"), std::string::npos) << relatorio;
  EXPECT_NE(relatorio.find("Empresa:"), std::string::npos);
  EXPECT_NE(relatorio.find("TAQUARI"), std::string::npos) << relatorio;
  EXPECT_NE(relatorio.find("Conta contábil não informada"), std::string::npos);
  EXPECT_EQ(Registradas(), 0);
  ASSERT_EQ(dialogs.Shown().size(), 1u);  // the error window itself is not shown
}

TEST_F(ErroTest, InconsistencyListIsAPlainWindowThatEscCloses) {
  PendenteContabil("NFS-7", "sem conta");
  bool fechou = false;
  dialogs.Modal("F_ProcessarContabilizacaoInconsistencia", [&](TForm& f) {
    auto& janela = dynamic_cast<TF_ProcessarContabilizacaoInconsistencia&>(f);
    EXPECT_LT(janela.B_Imprime->Left(), janela.B_Sair->Left());
    UserKey(&f, VK_ESCAPE);
    fechou = f.ModalResult() == mrCancel;
  });
  Falha("ORA-20500: CTB_ONLINE lançamento sem conta");
  EXPECT_TRUE(fechou);
  EXPECT_EQ(Registradas(), 0);
}

TEST_F(ErroTest, AccountingFailureWithoutRowsShowsNothing) {
  Falha("ORA-20500: CTB_ONLINE lançamento sem conta");
  EXPECT_TRUE(dialogs.Shown().empty());
  EXPECT_EQ(Registradas(), 0);
}

TEST_F(ErroTest, FailureWhileListingStillFreesTheWindowAndClears) {
  PendenteContabil("NFS-1", "sem conta");
  int antes = Application->ComponentCount();
  dialogs.Modal("F_ProcessarContabilizacaoInconsistencia", [](TForm& f) {
    UserCloseWindow(&f);
    throw std::runtime_error("falha na janela");
  });
  Falha("CTB_ONLINE");
  EXPECT_EQ(Application->ComponentCount(), antes);
  EXPECT_EQ(Registradas(), 0);
}

TEST_F(ErroTest, LibraryMessagesBecomeDialogs) {
  dialogs.Expect(DialogKind::MessageDlg, mrOk, "Informe a data");
  MostraMensagem({tmAviso, "", "Informe a data"});
  dialogs.Expect(DialogKind::MessageBox, mrOk, "Sem conexão");
  MostraMensagem({tmErro, "Integração", "Sem conexão"});
  ASSERT_EQ(dialogs.Shown().size(), 2u);
  EXPECT_EQ(dialogs.Shown()[0].type, mtWarning);
  EXPECT_EQ(dialogs.Shown()[1].caption, "Integração");
  EXPECT_TRUE(shown.empty());
}

}  // namespace
