// The conference tab as a clerk works it: the divergences listed with and without the
// purchasing console, settling them by a justified (and, when the company asks, logged-in)
// user or through an approval request that locks the note until it is rejected, the hand-over
// to analysis and its undoing, the unlinking of a return bulletin and the payment protocol.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <tuple>
#include <vector>

#include <unistd.h>

#include "frame/forms/U_Login_Confirmacao.h"
#include "frame/reports/U_Preview.h"
#include "hostdb/demo/inbound/DemoFechamentoNotaEntrada.h"
#include "inbound/detail/U_Consulta_Divergencia_Baixar.h"
#include "platform/print/ReportRender.h"
#include "tests/inbound/NotasEntradaFixture.h"
#include "tests/platform/print/CommandOutput.h"
#include "tests/support/TextoInteiro.h"

namespace {

using vcl::DialogKind;

class ConferenciaTest : public NotasEntradaTest {
 public:
  ConferenciaTest() {
    // The divergences are the fixture's own: the database's validation only counts its calls.
    db().StoredCode().Register("ZELTA_MAT.PKG_NOTA_ENTRADA.VALIDAR_NOTA",
                               [this](data::StoredCall&) {
                                 ++validacoes;
                                 return rtl::Variant();
                               });
    Exec("UPDATE ZELTA_MAT.NOTA_ENTRADA_PARAMETROS SET UTILIZA_CONSOLE_DIVERGENCIA = 0"
         " WHERE CODIGO_EMPRESA = 1");
  }
  void Divergencia(std::int64_t numero, std::int64_t id, const char* tipo, const char* descricao,
                   const char* situacao = "P") {
    Exec(
        "INSERT INTO ZELTA_MAT.NOTA_ENTRADA_DIVERGENCIA (ID_NOTA_ENTRADA_DIVERGENCIA,"
        " SEQUENCIAL_NOTA_ENTRADA, TIPO, SITUACAO, DESCRICAO, VALOR_A, VALOR_B)"
        " VALUES (:I, :N, :T, :S, :D, 10, 12)",
        {{"I", id},
         {"N", Chave(numero)},
         {"T", std::string(tipo)},
         {"S", std::string(situacao)},
         {"D", std::string(descricao)}});
  }
  // The purchasing console took the divergence into an occurrence.
  void NaOcorrencia(std::int64_t numero, std::int64_t divergencia, const char* situacao = "P") {
    Exec(
        "INSERT INTO ZELTA_MAT.NOTA_ENTRADA_OCORRENCIA (ID_NOTA_ENTRADA_OCORRENCIA,"
        " SEQUENCIAL_NOTA_ENTRADA, SITUACAO) VALUES (:I, :N, :S)",
        {{"I", divergencia}, {"N", Chave(numero)}, {"S", std::string(situacao)}});
    Exec(
        "INSERT INTO ZELTA_MAT.NOTA_ENTRADA_OCORR_ITEM (ID_NOTA_ENTRADA_OCORR_ITEM,"
        " ID_NOTA_ENTRADA_OCORRENCIA, ID_NOTA_ENTRADA_DIVERGENCIA, TIPO, SITUACAO)"
        " VALUES (:I, :I, :I, 'NO', 'P')",
        {{"I", divergencia}});
  }
  void Parametros(int forma, int login, int console) {
    Exec(
        "UPDATE ZELTA_MAT.NOTA_ENTRADA_PARAMETROS SET FORMA_BAIXAR_DIVERGENCIA = :F,"
        " UTILIZA_CONSOLE_DIVERGENCIA = :C WHERE CODIGO_EMPRESA = 1",
        {{"F", forma}, {"C", console}});
    if (Scalar("SELECT COUNT(*) FROM ZELTA_MAT.PARAMETRO_MATERIAIS WHERE CODIGO_EMPRESA = 1")
            .AsInteger() == 0)
      Exec("INSERT INTO ZELTA_MAT.PARAMETRO_MATERIAIS (CODIGO_EMPRESA) VALUES (1)");
    Exec(
        "UPDATE ZELTA_MAT.PARAMETRO_MATERIAIS SET PERMITE_BAIXAR_DIVERGENCIA_NE = :L"
        " WHERE CODIGO_EMPRESA = 1",
        {{"L", login}});
  }
  std::string Coluna(std::int64_t numero, const char* coluna) {
    return Texto(std::string("SELECT ") + coluna +
                     " FROM ZELTA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                 {{"N", Chave(numero)}});
  }
  static void Conferencia(TF_Nota_Entrada_Detalhe_Novo& d) {
    ASSERT_TRUE(d.PageControl1->UserSelectTab(d.TabSheetConferencia));
  }
  // The login dialog answered with the demo's password for `usuario` (empty: a wrong password,
  // refused and then cancelled).
  void Login(const std::string& usuario, const std::string& senha) {
    dialogos.Modal("F_Login_Confirmacao", [usuario, senha](vcl::TForm& form) {
      auto& f = dynamic_cast<TF_Login_Confirmacao&>(form);
      vcl::UserKey(f.Usuario, 'A', vcl::ssCtrl);
      vcl::UserTypeChars(f.Usuario, usuario);
      vcl::UserTypeChars(f.Senha, senha);
      vcl::UserClick(f.B_OK);
      if (!f.conectou) vcl::UserClick(f.B_Cancela);
    });
  }
  // The justification typed and confirmed (empty: refused, then cancelled).
  void Justifica(const std::string& texto) {
    dialogos.Modal("F_Consulta_Divergencia_Baixar", [texto](vcl::TForm& form) {
      auto& f = dynamic_cast<TF_Consulta_Divergencia_Baixar&>(form);
      vcl::UserTypeChars(f.Memo1, texto);
      vcl::UserClick(f.B_OK);
      if (f.ModalResult() == vcl::mrNone) vcl::UserClick(f.B_Cancela);
    });
  }
  int validacoes = 0;
};

TEST_F(ConferenciaTest, TheConsoleShowsItsPagesAndKeepsWhatItTookOutOfTheNotesList) {
  Divergencia(45103, 65001, "O", "Quantidade da nota maior que a da ordem de compra");
  Divergencia(45103, 65002, "A", "Preço unitário diferente da ordem de compra");
  NaOcorrencia(45103, 65002);
  for (int console : {0, 1}) {
    Parametros(0, 0, console);
    Abre();
    NoDetalhe(45103, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
      Conferencia(d);
      EXPECT_EQ(d.tbsDivergenciaCompra->TabVisible(), console == 1);
      EXPECT_EQ(d.tbsDivergenciaResolvida->TabVisible(), console == 1);
      EXPECT_EQ(d.Q_Compra->RecordCount(), console == 1 ? 1 : 2) << console;
      EXPECT_EQ(d.view_Conferencia->CellText(0, 1),
                "Quantidade da nota maior que a da ordem de compra");
      // The obligatory one is drawn in red.
      EXPECT_EQ(d.view_Conferencia->CellPaint(0, 0).Own.FontColor, vcl::clRed);
      if (console == 1) {
        testsupport::Screenshot(d, "ConferenciaNotaEntrada");
        ASSERT_TRUE(d.pgcConferencia->UserSelectTab(d.tbsDivergenciaCompra));
        EXPECT_EQ(d.Q_DivergenciaCompra->RecordCount(), 1);
        EXPECT_TRUE(d.b_EnviarAnalise->Enabled());
        EXPECT_EQ(d.b_EnviarAnalise->Caption(), "Enviar para Análise");
        EXPECT_EQ(d.lblSituacaoOcorrencia->Caption(), "     Situação Pendente");
      }
      dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes, "Ainda possue(m) divergência(s)");
    });
    lista->Free();
    lista = nullptr;
  }
}

struct CasoBaixa {
  const char* nome;
  int login;             // the company asks for a typed login
  const char* usuario;   // typed in the login
  const char* senha;     // typed in the login
  bool permitido;        // the user is in the company's settling list
  bool obrigatoria;      // the note has an obligatory divergence
  const char* justificativa;
  const char* mensagem;  // what the clerk is told; empty: nothing
  bool fecha;
};

const CasoBaixa kCasosBaixa[] = {
    {"without login", 0, "", "", false, false, "Conferido com o fornecedor", "", true},
    {"allowed login", 1, "MSILVA", testsupport::kDemoPassword, true, false, "Preço negociado", "",
     true},
    {"wrong password", 1, "MSILVA", "senha-errada-1", true, false, "x", "", false},
    {"user not allowed", 1, "MSILVA", testsupport::kDemoPassword, false, false, "x",
     "ATENÇÃO! Usuário sem permissão para Baixar Divergência!\rVerifique em Parâmetros de "
     "Materiais, aba Compras, sub-aba Usuários!",
     false},
    {"obligatory divergence", 0, "", "", false, true, "x",
     "É necessário resolver todas as divergências do tipo \"Obrigatório!\"", false},
    {"empty justification", 0, "", "", false, false, "", "Justificativa inválida !", false},
};

TEST_F(ConferenciaTest, SettlingByJustificationClosesTheNoteOnlyForAnAllowedUser) {
  for (const CasoBaixa& c : kCasosBaixa) {
    SCOPED_TRACE(c.nome);
    Exec("DELETE FROM ZELTA_MAT.NOTA_ENTRADA_DIVERGENCIA WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
         {{"N", Chave(45104)}});
    Exec("DELETE FROM ZELTA_MAT.PARAMETRO_MATERIAIS_USUARIO_CP");
    Divergencia(45104, 65011, "A", "Peso da nota diferente do recebido");
    if (c.obrigatoria) Divergencia(45104, 65012, "O", "Item sem ordem de compra");
    if (c.permitido)
      Exec("INSERT INTO ZELTA_MAT.PARAMETRO_MATERIAIS_USUARIO_CP (CODIGO_EMPRESA, USUARIO)"
           " VALUES (1, 'MSILVA')");
    Parametros(0, c.login, 0);
    Abre();
    NoDetalhe(45104, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
      Conferencia(d);
      EXPECT_TRUE(d.pnlJustificativa->Visible());
      EXPECT_FALSE(d.pnlWorkflow->Visible());
      ASSERT_TRUE(d.b_baixar->Enabled());
      if (c.login == 1) Login(c.usuario, c.senha);
      if (std::string(c.senha) == "senha-errada-1")
        dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "Senha e usuário não combinam !");
      if (!c.obrigatoria && (c.login == 0 || c.permitido) && std::string(c.senha) != "senha-errada-1")
        Justifica(c.justificativa);
      if (*c.mensagem) dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, c.mensagem);
      vcl::UserClick(d.b_baixar);
      EXPECT_EQ(d.Situacao(), c.fecha ? "F" : "V");
      if (c.fecha) {
        EXPECT_EQ(d.DBTextSituacao->Caption(), "FECHADA");
      }
    });
    EXPECT_EQ(Coluna(45104, "SITUACAO"), c.fecha ? "F" : "V");
    if (c.fecha) {
      EXPECT_EQ(Coluna(45104, "USUARIO_BAIXA_DIVERGENCIA"), "MSILVA");
      EXPECT_EQ(Coluna(45104, "JUSTIFICATIVA_BAIXA_DIVERGEN"), c.justificativa);
      EXPECT_NE(Coluna(45104, "DATA_BAIXA_DIVERGENCIA"), "<null>");
      Exec("UPDATE ZELTA_MAT.NOTA_ENTRADA SET SITUACAO = 'V', DATA_BAIXA_DIVERGENCIA = NULL"
           " WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
           {{"N", Chave(45104)}});
    }
    EXPECT_EQ(dialogos.Pending(), 0);
    dialogos.Clear();
    lista->Free();
    lista = nullptr;
  }
}

TEST_F(ConferenciaTest, AnApprovalRequestLocksTheNoteUntilItIsRejected) {
  Parametros(1, 0, 0);
  Divergencia(45104, 65021, "A", "Peso da nota diferente do recebido");
  Abre();
  NoDetalhe(45104, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    Conferencia(d);
    EXPECT_TRUE(d.pnlWorkflow->Visible());
    EXPECT_FALSE(d.pnlJustificativa->Visible());
    Justifica("Diferença de peso aceita pelo comprador");
    vcl::UserClick(d.b_baixar);
    EXPECT_EQ(Texto("SELECT SITUACAO FROM ZELTA_MAT.APROVACAO_DIVERGENCIA_WORKFLOW"
                    " WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                    {{"N", Chave(45104)}}),
              "P");
    EXPECT_EQ(Coluna(45104, "JUSTIFICATIVA_BAIXA_DIVERGEN"),
              "Diferença de peso aceita pelo comprador");
    EXPECT_EQ(Coluna(45104, "SITUACAO"), "V");
    // Waiting for the approvers: only new, save, exit and reopening are left.
    EXPECT_FALSE(d.DBEdit7->Enabled());
    EXPECT_FALSE(d.b_baixar->Enabled());
    EXPECT_FALSE(d.BaixarDivergencias1->Enabled());
    EXPECT_FALSE(d.FecharNota1->Enabled());
    EXPECT_TRUE(d.b_reabrir->Enabled());
    EXPECT_TRUE(d.B_Grava->Enabled());
    EXPECT_EQ(d.DBEdit7->Color(), vcl::clMenu);
    EXPECT_EQ(d.qryWorkflow->FieldByName("SITUACAO")->AsString(), "Pendente");
    // The approvers reject it: reopening gives the note back for corrections.
    Exec("UPDATE ZELTA_MAT.APROVACAO_DIVERGENCIA_WORKFLOW SET SITUACAO = 'R'");
    vcl::UserClick(d.b_reabrir);
    EXPECT_TRUE(d.DBEdit7->Enabled());
    EXPECT_EQ(d.DBEdit7->Color(), vcl::clWhite);
    EXPECT_TRUE(d.b_baixar->Enabled());
    EXPECT_FALSE(d.b_reabrir->Enabled());
    EXPECT_TRUE(d.FecharNota1->Enabled());
    EXPECT_FALSE(d.DBEdit4->Enabled());  // the note's number stays closed
  });
  EXPECT_EQ(validacoes, 2);
}

TEST_F(ConferenciaTest, AnObligatoryDivergenceRecordsNoApprovalRequest) {
  Parametros(1, 0, 0);
  Divergencia(45104, 65031, "A", "Peso da nota diferente do recebido");
  Divergencia(45104, 65032, "O", "Item sem ordem de compra", "R");
  Abre();
  NoDetalhe(45104, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    Conferencia(d);
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                    "Para baixar divergências pelo workflow é necessário resolver todas as "
                    "divergências do tipo \"Obrigatório!\"");
    vcl::UserClick(d.b_baixar);
    EXPECT_TRUE(d.DBEdit7->Enabled());
  });
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA_MAT.APROVACAO_DIVERGENCIA_WORKFLOW").AsInteger(), 0);
}

TEST_F(ConferenciaTest, UndoingTheAnalysisIsRefusedOnceTheConsoleResolvedADivergence) {
  Parametros(0, 0, 1);
  Divergencia(45103, 65041, "A", "Preço unitário diferente da ordem de compra");
  NaOcorrencia(45103, 65041);
  Abre();
  NoDetalhe(45103, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    Conferencia(d);
    ASSERT_TRUE(d.pgcConferencia->UserSelectTab(d.tbsDivergenciaCompra));
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes,
                    "Confirma o envio das divergências da Nota Fiscal de Entrada para Análise?");
    vcl::UserClick(d.b_EnviarAnalise);
    EXPECT_EQ(Coluna(45103, "SITUACAO"), "O");
    EXPECT_EQ(Coluna(45103, "SITUACAO_ANTERIOR"), "D");
    EXPECT_EQ(d.b_EnviarAnalise->Caption(), "Desfazer Envio");
    EXPECT_FALSE(d.B_Grava->Enabled());
    EXPECT_FALSE(d.TabSheetImpostos->Enabled());
    EXPECT_TRUE(d.b_EnviarAnalise->Enabled());

    Exec("UPDATE ZELTA_MAT.NOTA_ENTRADA_DIVERGENCIA SET SITUACAO = 'R'"
         " WHERE ID_NOTA_ENTRADA_DIVERGENCIA = 65041");
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes,
                    "Deseja \"desfazer\" o envio das divergências da Nota Fiscal de Entrada para "
                    "Análise?");
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                    "É necessário desfazer a Resolução no Console de Divergências Compras "
                    "Suprimentos antes de Desfazer o Envio!");
    vcl::UserClick(d.b_EnviarAnalise);
    EXPECT_EQ(Coluna(45103, "SITUACAO"), "O");

    Exec("UPDATE ZELTA_MAT.NOTA_ENTRADA_DIVERGENCIA SET SITUACAO = 'P'"
         " WHERE ID_NOTA_ENTRADA_DIVERGENCIA = 65041");
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes,
                    "Deseja \"desfazer\" o envio das divergências da Nota Fiscal de Entrada para "
                    "Análise?");
    vcl::UserClick(d.b_EnviarAnalise);
    EXPECT_EQ(Coluna(45103, "SITUACAO"), "D");
    EXPECT_EQ(d.b_EnviarAnalise->Caption(), "Enviar para Análise");
    EXPECT_TRUE(d.B_Grava->Enabled());
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes, "Ainda possue(m) divergência(s)");
  });
  EXPECT_EQ(dialogos.Pending(), 0);
}

TEST_F(ConferenciaTest, AReceptionAnotherNoteTookCannotBeTypedIn) {
  Exec("UPDATE ZELTA_MAT.CATEGORIA_NOTA_ENTRADA SET SOLICITA_NUMERO_RECEPCAO = 1"
       " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :C",
       {{"C", hostdb::kCategoriaCompraDemo}});
  const rtl::Variant entidade =
      Scalar("SELECT ID_ENTIDADE FROM ZELTA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :F",
             {{"F", hostdb::kFornecedorEntradaDemo}});
  for (std::int64_t id : {65051, 65052})
    Exec(
        "INSERT INTO ZELTA_VEN.RECEPCAO_PRODUTO (ID_RECEPCAO_PRODUTO, CODIGO_EMPRESA,"
        " DATA_RECEPCAO, NUMERO_NOTA_ENTRADA, SERIE, ID_ENTIDADE, NUMERO_ROMANEIO)"
        " VALUES (:I, 1, :D, :I, '1', :E, :I)",
        {{"I", id}, {"D", Hoje() - 2}, {"E", entidade}});
  Exec("UPDATE ZELTA_MAT.NOTA_ENTRADA SET ID_RECEPCAO_PRODUTO = 65052"
       " WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
       {{"N", Chave(45102)}});
  Abre();
  NoDetalhe(45101, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    ASSERT_TRUE(d.PnRecepcao->Visible());
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                    "Recepção do Produto não informada no Sistema!");
    Digita(d.DBEdit16, "65052");
    EXPECT_TRUE(d.MainTable->FieldByName("ID_RECEPCAO_PRODUTO")->IsNull());
    Digita(d.DBEdit16, "65051");
    EXPECT_EQ(d.MainTable->FieldByName("ID_RECEPCAO_PRODUTO")->AsInteger(), 65051);
  });
  // The note that holds its reception passes its own check.
  NoDetalhe(45102, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    vcl::UserKey(d.DBEdit16, vcl::VK_TAB);
    EXPECT_EQ(d.MainTable->FieldByName("ID_RECEPCAO_PRODUTO")->AsInteger(), 65052);
  });
  EXPECT_EQ(dialogos.Pending(), 0);
}

class ProtocoloTest : public ConferenciaTest {
 public:
  // The list as the clerk asks it for the closed notes.
  void AbreFechadas() {
    Abre();
    if (!lista->CkbFechadas->Checked()) vcl::UserClick(lista->CkbFechadas);
    vcl::UserClick(lista->btnLocaliza);
  }
  std::int64_t Titulo(std::int64_t numero, const char* titulo, double valor, int dias,
                      const char* origem) {
    const std::int64_t k = hostdb::NextVal(db(), "ZELTA_FIN.SQ_TITULO_PAGAR");
    Exec(
        "INSERT INTO ZELTA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA,"
        " NUMERO_TITULO, VALOR, CODIGO_FORNECEDOR, DATA_EMISSAO, DATA_VENCIMENTO, ORIGEM,"
        " SEQUENCIAL_NOTA_ENTRADA, OBSERVACAO) VALUES (:K, 1, :T, :V, :F, :E, :VC, :O, :N, :OBS)",
        {{"K", k},
         {"T", std::string(titulo)},
         {"V", valor},
         {"F", hostdb::kFornecedorEntradaDemo},
         {"E", Hoje() - 7},
         {"VC", Hoje() + dias},
         {"O", std::string(origem)},
         {"N", Chave(numero)},
         {"OBS", std::string("Parcela ") + titulo}});
    return k;
  }
  // The note's own payables are taken away so that only the test's remain.
  void SemTitulos(std::int64_t numero) {
    Exec("DELETE FROM ZELTA_MAT.VENCIMENTOS_NOTA WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
         {{"N", Chave(numero)}});
    Exec("UPDATE ZELTA_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = NULL"
         " WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
         {{"N", Chave(numero)}});
  }
};

TEST_F(ProtocoloTest, TheProtocolHoldsEachPayableButTheAdvances) {
  SemTitulos(45107);
  Titulo(45107, "65001", 1100, 30, "T");
  Titulo(45107, "65002", 1100, 60, "T");
  Titulo(45107, "65009", 500, 10, "A");
  const std::string pasta = testing::TempDir() + "protocolo-" + std::to_string(::getpid());
  std::filesystem::create_directories(pasta);
  std::string texto;
  int paginas = 0;
  AbreFechadas();
  NoDetalhe(45107, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    ASSERT_TRUE(d.btnProtocolo->Enabled());
    dialogos.Modal("F_Preview", [&](vcl::TForm& form) {
      auto& f = dynamic_cast<TF_Preview&>(form);
      testsupport::Screenshot(f, "ProtocoloPagamento");
      const print::TReportDocument& doc = f.ppViewer1->Document();
      paginas = static_cast<int>(doc.Pages.size());
      print::SalvaPdf(doc, pasta + "/protocolo.pdf");
      texto = CommandOutput("pdftotext -layout '" + pasta + "/protocolo.pdf' -");
      vcl::UserClick(f.B_Sair);
    });
    vcl::UserClick(d.btnProtocolo);
  });
  EXPECT_GE(paginas, 1);
  EXPECT_NE(texto.find("Protocolo de Pagamento"), std::string::npos);
  EXPECT_NE(texto.find("Parcela 65001"), std::string::npos) << texto;
  EXPECT_NE(texto.find("Parcela 65002"), std::string::npos);
  EXPECT_EQ(texto.find("Parcela 65009"), std::string::npos);
  EXPECT_NE(texto.find("45107"), std::string::npos);
  EXPECT_NE(texto.find("887001 - FRIGOMAQ EQUIPAMENTOS INDUSTRIAIS LTDA"), std::string::npos);
  EXPECT_NE(texto.find("1.100,00"), std::string::npos);
  std::filesystem::remove_all(pasta);
}

TEST_F(ProtocoloTest, ANoteWithOnlyAnAdvanceHasNoProtocol) {
  SemTitulos(45107);
  Titulo(45107, "65019", 500, 10, "A");
  AbreFechadas();
  NoDetalhe(45107, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "Não existe Protocolo a ser impresso!");
    vcl::UserClick(d.btnProtocolo);
  });
  EXPECT_EQ(dialogos.Pending(), 0);
}

// ------------------------------------------------------------ advances on settling

struct CasoRessarcimento {
  const char* configuracao;  // the company's RESSARCIMENTO_AUTOMATICO
  int resposta;              // the clerk's answer when asked; 0: not asked
  double ressarcimento;      // VALOR_RESSARCIMENTO of the settled note
};

TEST_F(ConferenciaTest, SettlingByJustificationReimbursesTheAdvanceLeftAsTheCompanyAsks) {
  // An advance of 800,00 selected for the note, nothing of it offset yet.
  const std::int64_t titulo = hostdb::NextVal(db(), "ZELTA_FIN.SQ_TITULO_PAGAR");
  Exec(
      "INSERT INTO ZELTA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA,"
      " NUMERO_TITULO, VALOR, CODIGO_FORNECEDOR, DATA_EMISSAO, DATA_VENCIMENTO, ORIGEM,"
      " SEQUENCIAL_NOTA_ENTRADA) VALUES (:K, 1, '65061', 800, :F, :E, :E, 'A', :N)",
      {{"K", titulo},
       {"F", hostdb::kFornecedorEntradaDemo},
       {"E", Hoje() - 10},
       {"N", Chave(45104)}});
  Exec(
      "INSERT INTO ZELTA_FIN.ADIANTAMENTO_FORNECEDOR (ID_ADIANTAMENTO_FORNECEDOR,"
      " SEQUENCIAL_TITULO_PAGAR, VALOR_ADIANTAMENTO) VALUES (65061, :K, 800)",
      {{"K", titulo}});
  for (const CasoRessarcimento& c : {CasoRessarcimento{"S", 0, 800},
                                     CasoRessarcimento{"P", vcl::mrYes, 800},
                                     CasoRessarcimento{"P", vcl::mrNo, 0},
                                     CasoRessarcimento{"N", 0, 0}}) {
    SCOPED_TRACE(std::string(c.configuracao) + " " + std::to_string(c.resposta));
    Exec("UPDATE ZELTA_MAT.NOTA_ENTRADA SET SITUACAO = 'V', DATA_BAIXA_DIVERGENCIA = NULL,"
         " VALOR_RESSARCIMENTO = 0 WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
         {{"N", Chave(45104)}});
    Exec("DELETE FROM ZELTA_MAT.NOTA_ENTRADA_DIVERGENCIA WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
         {{"N", Chave(45104)}});
    Divergencia(45104, 65061, "A", "Peso da nota diferente do recebido");
    Parametros(0, 0, 0);
    Exec("UPDATE ZELTA_MAT.PARAMETRO_MATERIAIS SET RESSARCIMENTO_AUTOMATICO = :R"
         " WHERE CODIGO_EMPRESA = 1",
         {{"R", std::string(c.configuracao)}});
    Abre();
    NoDetalhe(45104, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
      Conferencia(d);
      Justifica("Adiantamento conferido com o fornecedor");
      if (c.resposta != 0)
        dialogos.Expect(DialogKind::MessageDlg, static_cast<vcl::TModalResult>(c.resposta),
                        "O(s) adiantamentos(s) selecionados(s) de (R$ 800,00) ultrapassam o "
                        "Valor do Acerto (R$ ");
      vcl::UserClick(d.b_baixar);
      EXPECT_EQ(d.Situacao(), "F");
    });
    EXPECT_EQ(dialogos.Pending(), 0);
    dialogos.Clear();
    EXPECT_EQ(Coluna(45104, "SITUACAO"), "F");
    EXPECT_DOUBLE_EQ(Scalar("SELECT NVL(VALOR_RESSARCIMENTO, 0) FROM ZELTA_MAT.NOTA_ENTRADA"
                            " WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                            {{"N", Chave(45104)}})
                         .AsFloat(),
                     c.ressarcimento);
    lista->Free();
    lista = nullptr;
  }
}

// ------------------------------------------------------------ physical reception

// The visible column of a view that shows a field.
int ColunaDe(const vcl::TcxGridDBTableView& v, const char* campo) {
  for (int i = 0; i < v.VisibleColumnCount(); ++i)
    if (v.VisibleColumns(i)->FieldName == campo) return i;
  ADD_FAILURE() << campo;
  return 0;
}

std::vector<std::string> Bandas(const vcl::TcxGrid& g) {
  std::vector<std::string> r;
  for (const auto& b : g.BandHeaders()) r.push_back(b.Caption);
  return r;
}

// The note's category decides whether the conference shows the physical reception, and a
// category that receives materials counts them by quantity alone: the pieces' columns of the
// note, the reception, the complement, the return and the difference go, and their weight
// columns read "Quantidade".
TEST_F(ConferenciaTest, TheCategoryShowsTheReceptionAndAMaterialReceptionCountsByQuantity) {
  struct Caso {
    const char* nome;
    int fisica, boletim, material;
    bool mostrada;
    int pecas, quilos, quantidade;  // headers the clerk sees
  } const casos[] = {
      {"sem recepção", 0, 0, 0, false, 0, 0, 0},
      {"recepção física", 1, 0, 0, true, 9, 9, 0},
      {"boletim de ocorrência", 0, 1, 0, true, 9, 9, 0},
      {"recepção de materiais", 0, 0, 1, true, 4, 4, 5},
  };
  Abre();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Exec("UPDATE ZELTA_MAT.CATEGORIA_NOTA_ENTRADA SET POSSUI_RECEPCAO_FISICA = :F,"
         " SOLICITAR_BOLETIM_OCORRENCIA = :B, POSSUI_RECEPCAO_MATERIAL = :M"
         " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :C",
         {{"F", c.fisica}, {"B", c.boletim}, {"M", c.material}, {"C", hostdb::kCategoriaCompraDemo}});
    NoDetalhe(hostdb::kNotaFechaAdvertenciaDemo, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
      Conferencia(d);
      EXPECT_EQ(d.grpRecepcaoFisica->Visible(), c.mostrada);
      if (!c.mostrada) return;
      int pecas = 0, quilos = 0, quantidade = 0;
      for (int i = 0; i < d.grdRecepcao->ShownColumnCount(); ++i) {
        const std::string h = d.grdRecepcao->ShownHeader(i);
        pecas += h == "Pç";
        quilos += h == "Kg";
        quantidade += h == "Quantidade";
      }
      EXPECT_EQ(pecas, c.pecas);
      EXPECT_EQ(quilos, c.quilos);
      EXPECT_EQ(quantidade, c.quantidade);
      if (c.material == 1) {
        testsupport::Screenshot(d, "RecepcaoMateriaisNotaEntrada");
        testsupport::ExpectTextsWhole(*d.grdRecepcao);
      }
    });
  }
  EXPECT_EQ(dialogos.Pending(), 0);
}

TEST_F(ConferenciaTest, TheReceptionDetailsShowEachProductWithItsComponentsAndMissingWeightInRed) {
  // The kit note of 8 kits: the reception weighed 3 kg of kits and 160 trays.
  const std::int64_t nota = hostdb::kNotaFechaAdvertenciaDemo;
  Exec("INSERT INTO ZELTA_VEN.RECEPCAO_PRODUTO (ID_RECEPCAO_PRODUTO, CODIGO_EMPRESA,"
       " DATA_RECEPCAO, NUMERO_NOTA_ENTRADA, SERIE) VALUES (65071, 1, :D, :N, '1')",
       {{"D", Hoje() - 1}, {"N", nota}});
  for (auto [id, material, quantidade, peso] :
       {std::tuple{65071, hostdb::kMaterialKitFechamentoDemo, 8.0, 3.0},
        std::tuple{65072, hostdb::kMaterialComponenteFechamentoDemo, 160.0, 4.0}})
    Exec("INSERT INTO ZELTA_VEN.ITEM_RECEPCAO_MATERIAL (ID_ITEM_RECEPCAO_MATERIAL,"
         " ID_RECEPCAO_PRODUTO, CODIGO_MATERIAL, QUANTIDADE, PESO) VALUES (:I, 65071, :M, :Q, :P)",
         {{"I", id}, {"M", material}, {"Q", quantidade}, {"P", peso}});
  // A divergence the purchasing console resolved.
  Divergencia(nota, 65073, "A", "Valor unitário do material 64001 diferente da ordem de compra");
  NaOcorrencia(nota, 65073, "R");
  Parametros(0, 0, 1);
  Abre();
  NoDetalhe(nota, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    Conferencia(d);
    vcl::TcxGridDBBandedTableView& v = *d.view_RecepcaoFisica;
    EXPECT_EQ(Bandas(*d.grdRecepcao),
              (std::vector<std::string>{"Produto", "Nota Fiscal", "Recepção", "Refaturamento",
                                        "Ajus.Entrada(-)", "Ajus.Saída(+)", "NF Saída",
                                        "NF Compl.", "NF Dev.", "Diferença"}));
    ASSERT_EQ(v.ViewRowCount(), 1);
    EXPECT_EQ(v.CellText(0, ColunaDe(v, "PRODUTO")), "64001 - KIT EMBALAGEM BANDEJA 20 UN");
    EXPECT_EQ(v.CellText(0, ColunaDe(v, "TOLERANCIA_DESC")), "    0,00%");
    EXPECT_EQ(v.CellText(0, ColunaDe(v, "QTDE_NOTA")), "8,00");
    EXPECT_EQ(v.CellText(0, ColunaDe(v, "PESO_RECEPCAO")), "3,0000");
    const int diferenca = ColunaDe(v, "DIFERENCA_PESO");
    EXPECT_EQ(v.CellText(0, diferenca), "-5,0000");
    const vcl::TCellStyle falta = v.CellPaint(0, diferenca).Own;
    EXPECT_EQ(falta.FontColor, vcl::clRed);
    EXPECT_TRUE(falta.FontStyle & vcl::fsBold);
    EXPECT_EQ(v.CellPaint(0, ColunaDe(v, "PESO_NOTA")).Own.FontColor, vcl::clBlack);
    EXPECT_EQ(d.memoComoResolver->Text(), "Ajustar a recepção física ou a nota");
    // The kit opens to what the reception brought of it: the kit itself and its trays.
    ASSERT_EQ(v.DetailView(), d.view_RecepcaoFisicaDet);
    EXPECT_TRUE(v.MasterExpanded(0));
    const std::vector<int> componentes = v.DetailRecords(0);
    ASSERT_EQ(componentes.size(), 2u);
    vcl::TcxGridDBTableView& det = *d.view_RecepcaoFisicaDet;
    EXPECT_EQ(det.RecordText(componentes[1], ColunaDe(det, "PRODUTO")),
              "    64002 - BANDEJA ISOPOR 22X15");
    EXPECT_EQ(det.RecordText(componentes[1], ColunaDe(det, "QTDE_RECEPCAO")), "160,00");
    EXPECT_EQ(det.RecordText(componentes[1], ColunaDe(det, "QTDE_NOTA")), "0,00");
    testsupport::Screenshot(d, "RecepcaoFisicaNotaEntrada");
    testsupport::ExpectTextsWhole(*d.grdRecepcao);

    ASSERT_TRUE(d.pgcConferencia->UserSelectTab(d.tbsDivergenciaResolvida));
    EXPECT_EQ(Bandas(*d.grdItensOcorrencias),
              (std::vector<std::string>{"Divergência", "Ocorrência de Resolução", "Criação",
                                        "Aprovação"}));
    ASSERT_EQ(d.view_ItensOcorrencias->ViewRowCount(), 1);
    EXPECT_EQ(d.view_ItensOcorrencias->CellText(0, 0), "Nota Entrada x Ordem Compra");
    testsupport::Screenshot(d, "DivergenciasResolvidasNotaEntrada");
    testsupport::ExpectTextsWhole(*d.grdItensOcorrencias);
  });
  EXPECT_EQ(dialogos.Pending(), 0);
}

// What each source brings of the kit's trays (weighed in kg here) into the components level,
// beside rows of the same source that must not count.
struct CasoComponente {
  const char* nome;
  std::vector<const char*> linhas;  // :K the kit note's key, :M the tray's material
  std::vector<std::pair<const char*, const char*>> colunas;
  const char* produto = "    64002 - BANDEJA ISOPOR 22X15";
};

class ComponentesRecepcaoTest : public ConferenciaTest,
                                public ::testing::WithParamInterface<CasoComponente> {};

const CasoComponente kCasosComponente[] = {
    {"RecepcaoProduto",
     {"UPDATE ZELTA_MAT.MATERIAL SET CODIGO_UNIDADE_MEDIDA = 'KG' WHERE CODIGO_MATERIAL = 64001",
      "UPDATE ZELTA_VEN.PRODUTO SET ROMANEIO_COMPOSICAO = 1 WHERE SEQUENCIAL_PRODUTO = 64001",
      "UPDATE ZELTA_VEN.PRODUTO SET APURACAO_QUANTIDADE_EXPEDIDA = 1 WHERE SEQUENCIAL_PRODUTO = :M",
      "INSERT INTO ZELTA_VEN.RECEPCAO_PRODUTO (ID_RECEPCAO_PRODUTO, CODIGO_EMPRESA,"
      " NUMERO_NOTA_ENTRADA, SERIE, ID_ENTIDADE) VALUES (65121, 1, 64002, '1',"
      " (SELECT ID_ENTIDADE FROM ZELTA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = 887001))",
      // The kit counts its composition; trays that came as part of it count as the kit.
      "INSERT INTO ZELTA_VEN.ITEM_RECEPCAO_PRODUTO (ID_ITEM_RECEPCAO_PRODUTO,"
      " ID_RECEPCAO_PRODUTO, SEQUENCIAL_PRODUTO, QUANTIDADE, PESO) VALUES (65121, 65121, 64001,"
      " 1, 2)",
      "INSERT INTO ZELTA_VEN.ITEM_RECEPCAO_PRODUTO (ID_ITEM_RECEPCAO_PRODUTO,"
      " ID_RECEPCAO_PRODUTO, SEQUENCIAL_PRODUTO, QUANTIDADE, PESO, SEQUENCIAL_PRODUTO_ORIGEM)"
      " VALUES (65122, 65121, :M, 5, 1.5, 64001)",
      // Trays on their own are their own parent, outside the kit.
      "INSERT INTO ZELTA_VEN.ITEM_RECEPCAO_PRODUTO (ID_ITEM_RECEPCAO_PRODUTO,"
      " ID_RECEPCAO_PRODUTO, SEQUENCIAL_PRODUTO, QUANTIDADE, PESO) VALUES (65123, 65121, :M, 7, 7)",
      // Another entity's reception of the same number.
      "INSERT INTO ZELTA_VEN.RECEPCAO_PRODUTO (ID_RECEPCAO_PRODUTO, CODIGO_EMPRESA,"
      " NUMERO_NOTA_ENTRADA, SERIE, ID_ENTIDADE) VALUES (65124, 1, 64002, '1', 65124)",
      "INSERT INTO ZELTA_VEN.ITEM_RECEPCAO_PRODUTO (ID_ITEM_RECEPCAO_PRODUTO,"
      " ID_RECEPCAO_PRODUTO, SEQUENCIAL_PRODUTO, QUANTIDADE, PESO) VALUES (65124, 65124, 64001,"
      " 9, 9)"},
     {{"QTDE_RECEPCAO", "25,00"}, {"PESO_RECEPCAO", "3,500"}},
     "    64001 - KIT EMBALAGEM BANDEJA 20 UN"},
    {"Refaturamento",
     {"UPDATE ZELTA_VEN.PRODUTO SET PESO_LIQUIDO = 0.5, QUANTIDADE_EMBALAGEM = 2"
      " WHERE SEQUENCIAL_PRODUTO = :M",
      "INSERT INTO ZELTA_VEN.BOLETIM_OCORRENCIA_DEV (ID_BOLETIM_OCORRENCIA_DEV,"
      " SEQUENCIAL_PEDIDO, SEQUENCIAL_NOTA_ENTRADA, REFATURAMENTO, RECEPCAO_FISICA)"
      " VALUES (65111, 65111, :K, 1, 0)",
      "INSERT INTO ZELTA_VEN.BOLETIM_PEDIDO_REFATURADO (ID_BOLETIM_OCORRENCIA_DEV,"
      " SEQUENCIAL_PEDIDO) VALUES (65111, 65112)",
      // Nothing shipped counts one; a weighed item its quantity; else net weight by package.
      "INSERT INTO ZELTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO,"
      " SEQUENCIAL_PRODUTO, QUANTIDADE, QUANTIDADE_EXPEDIDO) VALUES (65111, 65112, :M, 3, 0)",
      "INSERT INTO ZELTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO,"
      " SEQUENCIAL_PRODUTO, QUANTIDADE, QUANTIDADE_EXPEDIDO, TIPO_UNIDADE_MEDIDA)"
      " VALUES (65112, 65112, :M, 4, 2, 'P')",
      // A bulletin whose goods came back through the reception.
      "INSERT INTO ZELTA_VEN.BOLETIM_OCORRENCIA_DEV (ID_BOLETIM_OCORRENCIA_DEV,"
      " SEQUENCIAL_PEDIDO, SEQUENCIAL_NOTA_ENTRADA, REFATURAMENTO, RECEPCAO_FISICA)"
      " VALUES (65113, 65113, :K, 1, 1)",
      "INSERT INTO ZELTA_VEN.BOLETIM_PEDIDO_REFATURADO (ID_BOLETIM_OCORRENCIA_DEV,"
      " SEQUENCIAL_PEDIDO) VALUES (65113, 65114)",
      "INSERT INTO ZELTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO,"
      " SEQUENCIAL_PRODUTO, QUANTIDADE, QUANTIDADE_EXPEDIDO) VALUES (65113, 65114, :M, 9, 9)"},
     {{"QTDE_REFATURAMENTO", "3"}, {"PESO_REFATURAMENTO", "4,750"}, {"QTDE_RECEPCAO", "0,00"}}},
    {"RecepcaoBoletim",
     {"INSERT INTO ZELTA_VEN.BOLETIM_OCORRENCIA_DEV (ID_BOLETIM_OCORRENCIA_DEV,"
      " SEQUENCIAL_PEDIDO, SEQUENCIAL_NOTA_ENTRADA) VALUES (65131, 65131, :K)",
      "INSERT INTO ZELTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO,"
      " SEQUENCIAL_PRODUTO, QUANTIDADE) VALUES (65131, 65131, 64001, 1)",
      "INSERT INTO ZELTA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM (ID_BOLETIM_OCORRENCIA_DEV_ITEM,"
      " ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_ITEM_PEDIDO) VALUES (65131, 65131, 65131)",
      // One per row, whatever was typed.
      "INSERT INTO ZELTA_VEN.ITEM_LOTE_DEVOLUCAO (ID_ITEM_LOTE_DEVOLUCAO,"
      " ID_BOLETIM_OCORRENCIA_DEV_ITEM, SEQUENCIAL_PRODUTO, QUANTIDADE, PESO)"
      " VALUES (65131, 65131, :M, 6, 1.25)",
      "INSERT INTO ZELTA_VEN.ITEM_LOTE_DEVOLUCAO (ID_ITEM_LOTE_DEVOLUCAO,"
      " ID_BOLETIM_OCORRENCIA_DEV_ITEM, SEQUENCIAL_PRODUTO, QUANTIDADE, PESO)"
      " VALUES (65132, 65131, :M, 0, 0.5)",
      // A bulletin item of a product the note does not hold has no parent.
      "INSERT INTO ZELTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO,"
      " SEQUENCIAL_PRODUTO, QUANTIDADE) VALUES (65132, 65131, :M, 1)",
      "INSERT INTO ZELTA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM (ID_BOLETIM_OCORRENCIA_DEV_ITEM,"
      " ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_ITEM_PEDIDO) VALUES (65132, 65131, 65132)",
      "INSERT INTO ZELTA_VEN.ITEM_LOTE_DEVOLUCAO (ID_ITEM_LOTE_DEVOLUCAO,"
      " ID_BOLETIM_OCORRENCIA_DEV_ITEM, SEQUENCIAL_PRODUTO, QUANTIDADE, PESO)"
      " VALUES (65133, 65132, :M, 9, 9)"},
     {{"QTDE_RECEPCAO", "2,00"}, {"PESO_RECEPCAO", "1,750"}, {"QTDE_DEVOLUCAO", "0,00"}}},
    {"NotaComplemento",
     {"INSERT INTO ZELTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA,"
      " CODIGO_FORNECEDOR, NOTA_ENTRADA, SERIE, SITUACAO, NOTA_COMPLEMENTO, SERIE_COMPLEMENTO)"
      " VALUES (65081, 1, 887001, 65081, '1', 'F', 64002, '1')",
      "INSERT INTO ZELTA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA,"
      " CODIGO_MATERIAL, QUANTIDADE, QUANTIDADE_CAIXA) VALUES (65081, 65081, :M, 2.5, 3)",
      // Still open, and of another supplier: neither counts.
      "INSERT INTO ZELTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA,"
      " CODIGO_FORNECEDOR, NOTA_ENTRADA, SERIE, SITUACAO, NOTA_COMPLEMENTO, SERIE_COMPLEMENTO)"
      " VALUES (65082, 1, 887001, 65082, '1', 'A', 64002, '1')",
      "INSERT INTO ZELTA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA,"
      " CODIGO_MATERIAL, QUANTIDADE, QUANTIDADE_CAIXA) VALUES (65082, 65082, :M, 7, 7)",
      "INSERT INTO ZELTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA,"
      " CODIGO_FORNECEDOR, NOTA_ENTRADA, SERIE, SITUACAO, NOTA_COMPLEMENTO, SERIE_COMPLEMENTO)"
      " VALUES (65083, 1, 887002, 65083, '1', 'F', 64002, '1')",
      "INSERT INTO ZELTA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA,"
      " CODIGO_MATERIAL, QUANTIDADE, QUANTIDADE_CAIXA) VALUES (65083, 65083, :M, 9, 9)"},
     {{"QTDE_COMPLEMENTO", "3,00"}, {"PESO_COMPLEMENTO", "2,500"}, {"QTDE_DEVOLUCAO", "0,00"}}},
    {"NotaDevolucao",
     {"INSERT INTO ZELTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA,"
      " SITUACAO) VALUES (65091, 1, 65091, 'I')",
      "INSERT INTO ZELTA_MAT.NOTA_DEVOLUCAO (SEQUENCIAL_NOTA_DEVOLUCAO, SEQUENCIAL_NOTA_SAIDA)"
      " VALUES (65091, 65091)",
      "INSERT INTO ZELTA_MAT.ENTRADA_NOTA_DEVOLUCAO (SEQUENCIAL_NOTA_DEVOLUCAO,"
      " SEQUENCIAL_NOTA_ENTRADA) VALUES (65091, :K)",
      "INSERT INTO ZELTA_MAT.ITEM_NOTA_DEVOLUCAO (ID_ITEM_NOTA_DEVOLUCAO,"
      " SEQUENCIAL_NOTA_DEVOLUCAO, CODIGO_MATERIAL, QUANTIDADE_CAIXA_DIGITADA,"
      " QUANTIDADE_DIGITADA) VALUES (65091, 65091, :M, 4, 1.75)",
      // A return whose outbound note was cancelled.
      "INSERT INTO ZELTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA,"
      " SITUACAO) VALUES (65092, 1, 65092, 'C')",
      "INSERT INTO ZELTA_MAT.NOTA_DEVOLUCAO (SEQUENCIAL_NOTA_DEVOLUCAO, SEQUENCIAL_NOTA_SAIDA)"
      " VALUES (65092, 65092)",
      "INSERT INTO ZELTA_MAT.ENTRADA_NOTA_DEVOLUCAO (SEQUENCIAL_NOTA_DEVOLUCAO,"
      " SEQUENCIAL_NOTA_ENTRADA) VALUES (65092, :K)",
      "INSERT INTO ZELTA_MAT.ITEM_NOTA_DEVOLUCAO (ID_ITEM_NOTA_DEVOLUCAO,"
      " SEQUENCIAL_NOTA_DEVOLUCAO, CODIGO_MATERIAL, QUANTIDADE_CAIXA_DIGITADA,"
      " QUANTIDADE_DIGITADA) VALUES (65092, 65092, :M, 8, 8)"},
     {{"QTDE_DEVOLUCAO", "4,00"}, {"PESO_DEVOLUCAO", "1,750"}, {"QTDE_COMPLEMENTO", "0,00"}}},
    {"AjusteEstoque",
     {"INSERT INTO ZELTA_MAT.CONTA_CORRENTE_ESTOQUE_AJUSTE (ID_AJUSTE, SEQUENCIAL_NOTA_ENTRADA,"
      " CODIGO_MATERIAL, QUANTIDADE, OPERACAO, SEQUENCIAL_ITEM_ENTRADA)"
      " VALUES (65101, :K, :M, 6, 'E', 64002)",
      "INSERT INTO ZELTA_MAT.CONTA_CORRENTE_ESTOQUE_AJUSTE (ID_AJUSTE, SEQUENCIAL_NOTA_ENTRADA,"
      " CODIGO_MATERIAL, QUANTIDADE, OPERACAO, SEQUENCIAL_ITEM_ENTRADA)"
      " VALUES (65102, :K, :M, 2, 'S', 64002)",
      // The kit itself is no component of a composite: its adjustment stays out.
      "INSERT INTO ZELTA_MAT.CONTA_CORRENTE_ESTOQUE_AJUSTE (ID_AJUSTE, SEQUENCIAL_NOTA_ENTRADA,"
      " CODIGO_MATERIAL, QUANTIDADE, OPERACAO, SEQUENCIAL_ITEM_ENTRADA)"
      " VALUES (65103, :K, 64001, 5, 'E', 64002)"},
     {{"QTDE_AJUSTE_ENTRADA", "6,000"}, {"QTDE_AJUSTE_SAIDA", "2,000"}, {"QTDE_RECEPCAO", "0,00"}}},
};

TEST_P(ComponentesRecepcaoTest, EachSourceBringsTheComponentUnderTheNotesKit) {
  const CasoComponente& c = GetParam();
  const std::int64_t nota = hostdb::kNotaFechaAdvertenciaDemo;
  Exec("UPDATE ZELTA_MAT.MATERIAL SET CODIGO_UNIDADE_MEDIDA = 'KG' WHERE CODIGO_MATERIAL = :M",
       {{"M", hostdb::kMaterialComponenteFechamentoDemo}});
  for (const char* linha : c.linhas)
    Exec(linha, {{"K", Chave(nota)}, {"M", hostdb::kMaterialComponenteFechamentoDemo}});
  Abre();
  NoDetalhe(nota, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    Conferencia(d);
    vcl::TcxGridDBBandedTableView& v = *d.view_RecepcaoFisica;
    ASSERT_EQ(v.ViewRowCount(), 1);
    ASSERT_EQ(v.DetailView(), d.view_RecepcaoFisicaDet);
    const std::vector<int> componentes = v.DetailRecords(0);
    ASSERT_EQ(componentes.size(), 1u);
    vcl::TcxGridDBTableView& det = *d.view_RecepcaoFisicaDet;
    EXPECT_EQ(det.RecordText(componentes[0], ColunaDe(det, "PRODUTO")), c.produto);
    EXPECT_EQ(det.RecordText(componentes[0], ColunaDe(det, "QTDE_NOTA")), "0,00");
    for (auto [coluna, texto] : c.colunas)
      EXPECT_EQ(det.RecordText(componentes[0], ColunaDe(det, coluna)), texto) << coluna;
  });
  EXPECT_EQ(dialogos.Pending(), 0);
}

INSTANTIATE_TEST_SUITE_P(Casos, ComponentesRecepcaoTest, ::testing::ValuesIn(kCasosComponente),
                         [](const auto& info) { return std::string(info.param.nome); });

// The note bought master boxes of four kits; the supplier's reception unpacked them and
// brought trays, each received as part of a kit. No kit is an item of the note: the trays
// count as their kit under the box, whose composition holds them two levels down.
TEST_F(ConferenciaTest, APartOfAKitTheNotesBoxHoldsCountsAsTheKitUnderTheBox) {
  const std::int64_t nota = hostdb::kNotaFechaAdvertenciaDemo;
  constexpr std::int64_t kCaixa = 65130;  // the test's own product
  Exec("INSERT INTO ZELTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA,"
       " CODIGO_ALMOXARIFADO) VALUES (:C, 'CAIXA MASTER 4 KITS BANDEJA', 'UN', :A)",
       {{"C", kCaixa}, {"A", hostdb::kAlmoxarifadoEntradaDemo}});
  Exec("INSERT INTO ZELTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, UNIDADE,"
       " CODIGO_MATERIAL) VALUES (:C, '65130', 'CAIXA MASTER 4 KITS BANDEJA', 'UN', :C)",
       {{"C", kCaixa}});
  Exec("INSERT INTO ZELTA_VEN.COMPOSICAO (SEQUENCIAL_PRODUTO, SEQUENCIAL_PRODUTO_FILHO,"
       " QUANTIDADE) VALUES (:C, :K, 4)",
       {{"C", kCaixa}, {"K", hostdb::kMaterialKitFechamentoDemo}});
  Exec("UPDATE ZELTA_MAT.ITEM_ENTRADA SET CODIGO_MATERIAL = :C WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
       {{"C", kCaixa}, {"N", Chave(nota)}});
  Exec("INSERT INTO ZELTA_VEN.RECEPCAO_PRODUTO (ID_RECEPCAO_PRODUTO, CODIGO_EMPRESA,"
       " NUMERO_NOTA_ENTRADA, SERIE, ID_ENTIDADE) VALUES (65131, 1, :N, '1',"
       " (SELECT ID_ENTIDADE FROM ZELTA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :F))",
       {{"N", nota}, {"F", hostdb::kFornecedorEntradaDemo}});
  for (auto [id, peso] : {std::pair{65131, 1.5}, std::pair{65132, 2.5}})
    Exec("INSERT INTO ZELTA_VEN.ITEM_RECEPCAO_PRODUTO (ID_ITEM_RECEPCAO_PRODUTO,"
         " ID_RECEPCAO_PRODUTO, SEQUENCIAL_PRODUTO, QUANTIDADE, PESO, SEQUENCIAL_PRODUTO_ORIGEM)"
         " VALUES (:I, 65131, :B, 20, :P, :K)",
         {{"I", id},
          {"B", hostdb::kMaterialComponenteFechamentoDemo},
          {"P", peso},
          {"K", hostdb::kMaterialKitFechamentoDemo}});
  Abre();
  NoDetalhe(nota, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    Conferencia(d);
    vcl::TcxGridDBBandedTableView& v = *d.view_RecepcaoFisica;
    ASSERT_EQ(v.ViewRowCount(), 1);
    EXPECT_EQ(v.CellText(0, ColunaDe(v, "PRODUTO")), "65130 - CAIXA MASTER 4 KITS BANDEJA");
    ASSERT_EQ(v.DetailView(), d.view_RecepcaoFisicaDet);
    const std::vector<int> componentes = v.DetailRecords(0);
    ASSERT_EQ(componentes.size(), 1u);
    vcl::TcxGridDBTableView& det = *d.view_RecepcaoFisicaDet;
    EXPECT_EQ(det.RecordText(componentes[0], ColunaDe(det, "PRODUTO")),
              "    64001 - KIT EMBALAGEM BANDEJA 20 UN");
    EXPECT_EQ(det.RecordText(componentes[0], ColunaDe(det, "QTDE_RECEPCAO")), "2,00");
    EXPECT_EQ(det.RecordText(componentes[0], ColunaDe(det, "QTDE_NOTA")), "0,00");
    testsupport::Screenshot(d, "RecepcaoCaixaMasterNotaEntrada");
  });
  EXPECT_EQ(dialogos.Pending(), 0);
}

// ------------------------------------------------------------ two workstations

TEST_F(ConferenciaTest, SendingToAnalysisANoteAnotherClerkChangedWritesNothing) {
  Parametros(0, 0, 1);
  Divergencia(45103, 65091, "A", "Preço unitário diferente da ordem de compra");
  NaOcorrencia(45103, 65091);
  std::unique_ptr<data::TDatabase> outra = db().OpenSecondConnection();
  Abre();
  NoDetalhe(45103, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    Conferencia(d);
    ASSERT_TRUE(d.pgcConferencia->UserSelectTab(d.tbsDivergenciaCompra));
    ASSERT_EQ(d.b_EnviarAnalise->Caption(), "Enviar para Análise");
    // The other clerk settles the note's obligatory divergences meanwhile.
    outra->StartTransaction();
    hostdb::Exec(*outra,
                 "UPDATE ZELTA_MAT.NOTA_ENTRADA SET SITUACAO = 'V'"
                 " WHERE SEQUENCIAL_NOTA_ENTRADA = :N AND SITUACAO = 'D'",
                 {{"N", Chave(45103)}});
    outra->Commit();
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes,
                    "Confirma o envio das divergências da Nota Fiscal de Entrada para Análise?");
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "A nota foi alterada por outro usuário");
    vcl::UserClick(d.b_EnviarAnalise);
    EXPECT_EQ(d.b_EnviarAnalise->Caption(), "Enviar para Análise");
    EXPECT_TRUE(d.B_Grava->Enabled());
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes, "Ainda possue(m) divergência(s)");
  });
  EXPECT_EQ(Coluna(45103, "SITUACAO"), "V");
  EXPECT_EQ(Coluna(45103, "SITUACAO_ANTERIOR"), "<null>");
}

// ------------------------------------------------------------ protocol layout

struct CasoProtocolo {
  const char* nome;
  int pais;            // the company's country in the configuration; 0: none
  bool vendedor;       // the payee names its seller
  bool banco;          // the payee has a bank
  std::int64_t numero; // the note's number
  const char* titulo;  // the payable's number
  std::vector<std::string> mostra, omite;
};

class ProtocoloLayoutTest : public ProtocoloTest,
                            public ::testing::WithParamInterface<CasoProtocolo> {};

TEST_P(ProtocoloLayoutTest, TheProtocolShowsThePayeeAndTheNumbersAsTheCompanyPrintsThem) {
  const CasoProtocolo& c = GetParam();
  const std::int64_t chave = Chave(45107);
  SemTitulos(45107);
  Exec("UPDATE ZELTA_MAT.NOTA_ENTRADA SET NOTA_ENTRADA = :N WHERE SEQUENCIAL_NOTA_ENTRADA = :K",
       {{"N", c.numero}, {"K", chave}});
  Exec("UPDATE ZELTA.CONFIG_ZELTA SET CODIGO_PAIS_EMPRESA = :P",
       {{"P", c.pais ? rtl::Variant(c.pais) : rtl::Variant()}});
  const std::int64_t especie = hostdb::NextVal(db(), "ZELTA_FIN.SQ_ESPECIE_TITULO");
  Exec("INSERT INTO ZELTA_FIN.ESPECIE_TITULO (SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE,"
       " DESCRICAO) VALUES (:K, 'DPL', 'DUPLICATA DE FORNECEDOR')",
       {{"K", especie}});
  const std::int64_t titulo = hostdb::NextVal(db(), "ZELTA_FIN.SQ_TITULO_PAGAR");
  Exec("INSERT INTO ZELTA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA,"
       " NUMERO_TITULO, VALOR, CODIGO_FORNECEDOR, DATA_EMISSAO, DATA_VENCIMENTO, ORIGEM,"
       " SEQUENCIAL_NOTA_ENTRADA, SEQUENCIAL_ESPECIE_TITULO)"
       " VALUES (:K, 1, :T, 1100, :F, :E, :V, 'T', :N, :ES)",
       {{"K", titulo},
        {"T", std::string(c.titulo)},
        {"F", hostdb::kFornecedorEntradaDemo},
        {"E", Hoje() - 7},
        {"V", Hoje() + 30},
        {"N", chave},
        {"ES", especie}});
  Exec("UPDATE ZELTA_MAT.FORNECEDOR SET NOME_FANTASIA = 'FRIGOMAQ', NOME_VENDEDOR = :V,"
       " CODIGO_BANCO = :B, CODIGO_AGENCIA = '4471', DIGITO_AGENCIA = '3',"
       " CONTA_CORRENTE = '0019283', DIGITO_CONTA_CORRENTE = '7' WHERE CODIGO_FORNECEDOR = :F",
       {{"V", c.vendedor ? rtl::Variant(std::string("JOÃO PEDRO MACHADO")) : rtl::Variant()},
        {"B", c.banco ? rtl::Variant(356) : rtl::Variant(0)},
        {"F", hostdb::kFornecedorEntradaDemo}});
  Exec("UPDATE ZELTA_VEN.ENTIDADE SET ENDERECO = 'RUA DOS ANDRADAS', NUMERO = '1234',"
       " CEP = '90020008', BAIRRO = 'CENTRO HISTÓRICO', CIDADE = 'PORTO ALEGRE', UF = 'RS'"
       " WHERE ID_ENTIDADE = (SELECT ID_ENTIDADE FROM ZELTA_MAT.FORNECEDOR"
       "                       WHERE CODIGO_FORNECEDOR = :F)",
       {{"F", hostdb::kFornecedorEntradaDemo}});
  const std::string pasta = testing::TempDir() + "protocolo-" + c.nome + "-" +
                            std::to_string(::getpid());
  std::filesystem::create_directories(pasta);
  std::string texto;
  AbreFechadas();
  NoDetalhe(c.numero, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    dialogos.Modal("F_Preview", [&](vcl::TForm& form) {
      auto& f = dynamic_cast<TF_Preview&>(form);
      if (c.vendedor && c.banco) testsupport::Screenshot(f, "ProtocoloPagamentoFavorecido");
      print::SalvaPdf(f.ppViewer1->Document(), pasta + "/protocolo.pdf");
      texto = CommandOutput("pdftotext -layout '" + pasta + "/protocolo.pdf' -");
      vcl::UserClick(f.B_Sair);
    });
    vcl::UserClick(d.btnProtocolo);
  });
  std::filesystem::remove_all(pasta);
  for (const std::string& t : c.mostra) EXPECT_NE(texto.find(t), std::string::npos) << t << texto;
  for (const std::string& t : c.omite) EXPECT_EQ(texto.find(t), std::string::npos) << t << texto;
}

const CasoProtocolo kCasosProtocolo[] = {
    {"Favorecido", 1058, true, true, 45107, "0065003",
     {"FRIGOMAQ", "RUA DOS ANDRADAS, 1234",
      "CEP 90020008 - CENTRO HISTÓRICO - PORTO ALEGRE - RS", "Vendedor:",
      "JOÃO PEDRO MACHADO", "356 - BANCO REAL S.A.", "Agência:", "4471", "0019283", "DPL",
      "NFe", "65003"},
     {"0065003"}},
    {"SemVendedorNemBanco", 1058, false, false, 45107, "65004",
     {"65004", "Recepção", "Conferência", "Autorização"},
     {"Vendedor:", "Agência:", "BANCO REAL"}},
    {"Paraguai", 5860, false, true, 1001234567, "00100100012345",
     {"000-100-1234567", "001-001-0001234-5", "356 - BANCO REAL S.A."},
     {"1001234567", "00100100012345", "Vendedor:"}},
    {"SemConfiguracao", 0, false, false, 45107, "0065005", {"0065005"}, {}},
};

INSTANTIATE_TEST_SUITE_P(Casos, ProtocoloLayoutTest, ::testing::ValuesIn(kCasosProtocolo),
                         [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
