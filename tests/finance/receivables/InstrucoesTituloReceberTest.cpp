// The instructions tab of a receivable title and the approval of manual titles, on a small
// window that hosts the tab as the title detail does: the receivables list's title row, the
// window's save and a refresh that reads the stored title back.
#include <stdlib.h>

#include <algorithm>
#include <filesystem>

#include "finance/receivables/AbaInstrucoesTituloReceber.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe_Instrucao.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Observacao_Instrucao.h"
#include "frame/forms/C_DetailGrid2.h"
#include "frame/search/U_PesquisaGlobal.h"
#include "frame/routines/U_ZELTA.h"
#include "platform/vcl/Simulate.h"
#include "tests/finance/receivables/TituloReceberFixture.h"
#include "tests/support/Screenshot.h"

namespace {

using vcl::DialogKind;

// The title detail's part that hosts the tab: a record editor on the list's title row.
class TJanelaTeste : public TF_DetailGrid2 {
  VCL_CLASS(TJanelaTeste, TF_DetailGrid2)
 public:
  explicit TJanelaTeste(vcl::TComponent* AOwner) : TF_DetailGrid2(AOwner) {
    SetName("F_Titulo_Receber_Novo_Detalhe");
    SetCaption("Detalhes do Título a Receber");
    SetClientWidth(900);
    SetClientHeight(420);
    Cabecalho = new vcl::TPanel(this);
    Cabecalho->SetParent(this);
    Cabecalho->SetAlign(vcl::alTop);
    Cabecalho->SetHeight(56);
    Cabecalho->SetCaption("");
    auto* paginas = new vcl::TPageControl(this);
    paginas->SetParent(this);
    paginas->SetAlign(vcl::alClient);
    TabSheet5 = new vcl::TTabSheet(this);
    TabSheet5->SetName("TabSheet5");
    TabSheet5->SetPageControl(paginas);
    TabSheet5->SetCaption("Instruções");
  }
  vcl::TPanel* Cabecalho;
  vcl::TTabSheet* TabSheet5;
};

class InstrucoesTituloReceber : public TituloReceberTest {
 protected:
  InstrucoesTituloReceber() {
    struct TCatalogo {
      int codigo;
      const char* descricao;
      const char* campo;
      int complemento;
      const char* tipo;
      int atualiza;
      int visivel;
    };
    for (const TCatalogo& c : {TCatalogo{2, "CONCESSÃO DE ABATIMENTO", "A", 1, "N", 1, 1},
                               {6, "ALTERAÇÃO DE VENCIMENTO", nullptr, 1, "D", 1, 1},
                               {9, "PROTESTAR", nullptr, 0, nullptr, 0, 1},
                               {40, "ALTERAÇÃO DE ESPÉCIE", "I", 1, "C", 1, 1},
                               {50, "PEDIDO DE BAIXA", nullptr, 0, nullptr, 0, 1},
                               {60, "DEVOLUÇÃO", nullptr, 0, nullptr, 0, 0}})
      Exec(
          "INSERT INTO ZELTA_FIN.INSTRUCAO_COBRANCA (CODIGO_INSTRUCAO_COBRANCA, DESCRICAO,"
          " CAMPO_MODIFICACAO, COMPLEMENTO, TIPO_COMPLEMENTO, ATUALIZA_TITULO,"
          " VISIVEL_TITULO_RECEBER) VALUES (:C, :D, :M, :COMP, :T, :A, :V)",
          {{"C", c.codigo},
           {"D", c.descricao},
           {"M", c.campo ? rtl::Variant(std::string(c.campo)) : rtl::Variant()},
           {"COMP", c.complemento},
           {"T", c.tipo ? rtl::Variant(std::string(c.tipo)) : rtl::Variant()},
           {"A", c.atualiza},
           {"V", c.visivel}});
    // The write-off request is for the collection manager only.
    Exec(
        "INSERT INTO ZELTA_FIN.INSTRUCAO_COBRANCA_USUARIO (CODIGO_INSTRUCAO_COBRANCA, USERNAME)"
        " VALUES (50, 'GERENTE')");
    Exec("UPDATE ZELTA_RH.FUNCIONARIO SET PERMITE_EXCLUIR_INSTRUCOES = 1, ALTERAR_TITULO = 0");
    Exec(
        "INSERT INTO ZELTA_FIN.PARAMETROS (CODIGO_EMPRESA, OBRIG_APROV_RECEBER_MANUAIS) VALUES (1, "
        "1)");
    titulo = Titulo(1, "M-10", 20, 500);
  }
  ~InstrucoesTituloReceber() override {
    if (janela) janela->Free();
  }

  data::TQuery& Q() { return *lista->Q_Titulo_Receber; }

  // The window on the title, as the detail opens one for alteration.
  void Abre(std::int64_t chave) {
    data::TQuery& q = *Lista()->Q_Titulo_Receber;
    q.Close();
    q.ParamByName("CHAVE")->SetAsFloat(static_cast<double>(chave));
    q.Open();
    janela = vcl::Create<TJanelaTeste>(nullptr);
    janela->MainTable = &q;
    THospedeiroInstrucoes h;
    h.Titulo = &q;
    h.Exibindo = [] { return true; };
    h.Consulta = [this] { return lista->consulta; };
    h.DentroDevolucao = [] { return false; };
    h.Grava = [this] { janela->Grava(); };
    h.AtualizaTitulo = [this] {
      ++atualizacoes;
      emTransacao = db().InTransaction();
      // The stored title back in the row; nothing of it is written.
      data::TQuery& t = Q();
      if (t.Editing()) t.Cancel();
      t.CancelUpdates();
      t.Refresh();
    };
    h.ReavaliaTiposInstrucao = [this] { ++reavaliacoes; };
    h.TravaCabecalho = [this](bool trava) { travas.push_back(trava); };
    h.GeraRelatorio = [this](rtl::TDateTime d, double k) { lista->GeraRelatorio(true, d, k); };
    aba = std::make_unique<TAbaInstrucoesTituloReceber>(janela, janela->TabSheet5, janela->ToolBar1,
                                                        janela->Cabecalho, h);
    aba->pnlSituacaoAprovacao->SetBounds(680, 6, 210, 44);
    q.Edit();
    aba->AbreInstrucoes();
    aba->AtualizaAprovacao();
  }

  // A recorded instruction; `minutos` before the fixed clock.
  std::int64_t Instrucao(int codigo, int minutos, const rtl::Variant& remessa = rtl::Variant(),
                         const std::string& observacao = ".") {
    const std::int64_t id = hostdb::NextVal(db(), "ZELTA_FIN.SQ_INSTRUCAO_TITULO");
    Exec(
        "INSERT INTO ZELTA_FIN.INSTRUCAO_TITULO (SEQUENCIAL_INSTRUCAO_RECEBER,"
        " CODIGO_INSTRUCAO_COBRANCA, SEQUENCIAL_TITULO_RECEBER, DATA, COMPLEMENTO, OBSERVACAO,"
        " DATA_CRIACAO, USUARIO_CRIACAO, SEQUENCIAL_REMESSA) VALUES (:I, :C, :T, :D, '10', :O,"
        " :D, 'MSILVA', :R)",
        {{"I", id},
         {"C", codigo},
         {"T", titulo},
         {"D", host_.Clock() - minutos / 1440.0},
         {"O", observacao},
         {"R", remessa}});
    return id;
  }
  long long Instrucoes() {
    return Conta(
        "SELECT COUNT(*) FROM ZELTA_FIN.INSTRUCAO_TITULO WHERE SEQUENCIAL_TITULO_RECEBER = :T",
        {{"T", titulo}});
  }
  bool Existe(std::int64_t id) {
    return Conta(
               "SELECT COUNT(*) FROM ZELTA_FIN.INSTRUCAO_TITULO"
               " WHERE SEQUENCIAL_INSTRUCAO_RECEBER = :I",
               {{"I", id}}) == 1;
  }
  void Posiciona(std::int64_t id) {
    ASSERT_TRUE(aba->Q_Instrucao->Locate("SEQUENCIAL_INSTRUCAO_RECEBER", rtl::Variant(id)));
  }
  // Types the code in the line dialog and goes on to the observation, as the clerk does.
  // The clerk types the code over what the field holds (in it already, she selects it with
  // Ctrl+A first; no code is a Delete) and leaves it with Tab.
  static void DigitaCodigo(TF_Titulo_Receber_Novo_Detalhe_Instrucao& d, const std::string& codigo) {
    if (d.DBEdit1->Focused()) vcl::UserKey(d.DBEdit1, 'A', vcl::ssCtrl);
    if (codigo.empty())
      vcl::UserKey(d.DBEdit1, vcl::VK_DELETE);
    else
      vcl::UserTypeChars(d.DBEdit1, codigo);
    vcl::UserKey(d.DBEdit1, vcl::VK_TAB);
  }
  std::string Situacao() {
    return Scalar(
               "SELECT NVL(SITUACAO_APROVACAO, '-') FROM ZELTA_FIN.TITULO_RECEBER"
               " WHERE SEQUENCIAL_TITULO_RECEBER = :T",
               {{"T", titulo}})
        .AsString();
  }
  long long Anexos() {
    return Conta(
        "SELECT COUNT(*) FROM ZELTA_FIN.TITULO_RECEBER_ANEXO WHERE"
        " SEQUENCIAL_TITULO_RECEBER = :T",
        {{"T", titulo}});
  }
  void Manual(const char* situacao) {
    Exec(
        "UPDATE ZELTA_FIN.TITULO_RECEBER SET MANUAL = 1, ORIGEM = 'D', SITUACAO_APROVACAO = :S,"
        " USUARIO_APROVACAO = :U, DATA_APROVACAO = :D WHERE SEQUENCIAL_TITULO_RECEBER = :T",
        {{"S", situacao},
         {"U",
          std::string(situacao) == "A" ? rtl::Variant(std::string("GERENTE")) : rtl::Variant()},
         {"D", std::string(situacao) == "A" ? rtl::Variant(host_.Clock() - 1) : rtl::Variant()},
         {"T", titulo}});
  }

  std::int64_t titulo = 0;
  TJanelaTeste* janela = nullptr;
  std::unique_ptr<TAbaInstrucoesTituloReceber> aba;
  int atualizacoes = 0, reavaliacoes = 0;
  bool emTransacao = false;
  std::vector<bool> travas;
  TPastaTemporariaTeste tmp_{"zelta-instrucoes"};
};

TEST_F(InstrucoesTituloReceber, AnInstructionIsRecordedThroughTheLineDialog) {
  Abre(titulo);
  EXPECT_FALSE(aba->b_del_instrucao->Enabled());
  EXPECT_FALSE(aba->b_mod_Instrucao->Enabled());
  dialogos.Modal("F_Titulo_Receber_Novo_Detalhe_Instrucao", [&](vcl::TForm& f) {
    auto& d = static_cast<TF_Titulo_Receber_Novo_Detalhe_Instrucao&>(f);
    // The title is being edited: the line keeps the server's date and time.
    EXPECT_FALSE(d.DBDateEdit1->Enabled());
    EXPECT_TRUE(d.DBEdit1->Enabled());
    DigitaCodigo(d, "9");
    EXPECT_EQ(aba->Q_Instrucao->FieldByName("DESCRICAO")->AsString(), "PROTESTAR");
    EXPECT_EQ(aba->Q_Instrucao->FieldByName("COMPLEMENTO")->AsString(), ".");
    EXPECT_FALSE(d.DBEdit3->Enabled());
    vcl::UserTypeChars(d.DBMemo1, "Protestar após cinco dias úteis");
    testsupport::Screenshot(f, "instrucao_detalhe");
    vcl::UserClick(d.B_Grava);
  });
  vcl::UserClick(aba->b_add_instrucao);
  EXPECT_TRUE(erros.empty()) << erros.front();
  data::TQuery q(&db());
  q.SetSQLText(
      "SELECT CODIGO_INSTRUCAO_COBRANCA, COMPLEMENTO, OBSERVACAO, USUARIO, USUARIO_CRIACAO,"
      " DATA, DATA_CRIACAO FROM ZELTA_FIN.INSTRUCAO_TITULO WHERE SEQUENCIAL_TITULO_RECEBER = :T");
  q.ParamByName("T")->SetAsInteger(titulo);
  q.Open();
  ASSERT_EQ(q.RecordCount(), 1);
  EXPECT_EQ(q.FieldByName("CODIGO_INSTRUCAO_COBRANCA")->AsInteger(), 9);
  EXPECT_EQ(q.FieldByName("COMPLEMENTO")->AsString(), ".");
  EXPECT_EQ(q.FieldByName("OBSERVACAO")->AsString(), "Protestar após cinco dias úteis");
  EXPECT_EQ(q.FieldByName("USUARIO")->AsInteger(), CodigoUsuarioAtual());
  EXPECT_EQ(q.FieldByName("USUARIO_CRIACAO")->AsString(), "MSILVA");
  EXPECT_NEAR(q.FieldByName("DATA_CRIACAO")->AsFloat(), host_.Clock().Value, 1e-6);
  // The title row was read back inside the dialog's transaction, and is edited again.
  EXPECT_EQ(atualizacoes, 1);
  EXPECT_TRUE(emTransacao);
  EXPECT_EQ(reavaliacoes, 1);
  EXPECT_EQ(Q().State(), data::dsEdit);
  EXPECT_EQ(aba->Q_Instrucao->RecordCount(), 1);
  EXPECT_TRUE(aba->b_del_instrucao->Enabled());
  EXPECT_TRUE(aba->b_mod_Instrucao->Enabled());
  EXPECT_EQ(aba->DBGrid_Instrucao->CellText(0, 2), "MSILVA");
  EXPECT_EQ(aba->DBGrid_Instrucao->CellText(0, 1), "16/03/2026 09:30");
  testsupport::Screenshot(*janela, "instrucao_aba");
}

TEST_F(InstrucoesTituloReceber, TheLineIsCheckedBeforeItIsStored) {
  Abre(titulo);
  struct TCaso {
    const char* codigo;
    DialogKind tipo;
    std::string mensagem;
  };
  const TCaso casos[] = {
      // A complement the instruction takes left empty.
      {"2", DialogKind::MessageDlg,
       "É necessário preencher o complemento para esta instrução! Por Favor verifique! ."},
      // A change of collection species belongs to its own program.
      {"40", DialogKind::MessageBox,
       "ATENÇÃO: Instrução que altera a espécie de cobrança do titulo deverá ser cadastrada a"
       " partir do programa específico para inclusão de instruções -> \"Cadastro de"
       " Instruções\""},
  };
  for (const TCaso& c : casos) {
    dialogos.Modal("F_Titulo_Receber_Novo_Detalhe_Instrucao", [&](vcl::TForm& f) {
      auto& d = static_cast<TF_Titulo_Receber_Novo_Detalhe_Instrucao&>(f);
      DigitaCodigo(d, c.codigo);
      dialogos.Expect(c.tipo, vcl::mrOk, c.mensagem);
      vcl::UserClick(d.B_Grava);
      EXPECT_EQ(f.ModalResult(), vcl::mrNone);
      dialogos.Expect(DialogKind::MessageDlg, vcl::mrNo,
                      "Dados alterados. Deseja gravar o registro?");
      f.SetModalResult(vcl::mrCancel);
    });
    vcl::UserClick(aba->b_add_instrucao);
    EXPECT_EQ(Instrucoes(), 0) << c.codigo;
  }
  for (const vcl::ShownDialog& d : dialogos.Shown()) {
    if (d.kind == DialogKind::MessageBox) {
      EXPECT_EQ(d.caption, ".:: Atenção ::.");
    }
  }

  // Not visible on titles, or unknown: refused on leaving the code, the focus back on it.
  dialogos.Modal("F_Titulo_Receber_Novo_Detalhe_Instrucao", [&](vcl::TForm& f) {
    auto& d = static_cast<TF_Titulo_Receber_Novo_Detalhe_Instrucao&>(f);
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                    "A instrução de cobrança informada não é válida.");
    DigitaCodigo(d, "60");
    EXPECT_EQ(f.ActiveControl(), d.DBEdit1);
    // No code at all.
    DigitaCodigo(d, "");
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                    "É necessário informar uma instrução de cobrança! Por Favor verifique! .");
    vcl::UserClick(d.B_Grava);
    // The complement typed, the abatement is stored.
    DigitaCodigo(d, "2");
    EXPECT_TRUE(d.DBEdit3->Enabled());
    vcl::UserTypeChars(d.DBEdit3, "12,50");
    vcl::UserClick(d.B_Grava);
  });
  vcl::UserClick(aba->b_add_instrucao);
  EXPECT_EQ(Scalar("SELECT COMPLEMENTO FROM ZELTA_FIN.INSTRUCAO_TITULO").AsString(), "12,50");
}

TEST_F(InstrucoesTituloReceber, F3ListsOnlyTheVisibleInstructionsTheUserMayUse) {
  Abre(titulo);
  dialogos.Modal("F_Titulo_Receber_Novo_Detalhe_Instrucao", [&](vcl::TForm& f) {
    auto& d = static_cast<TF_Titulo_Receber_Novo_Detalhe_Instrucao&>(f);
    dialogos.Modal("F_PesquisaGlobal", [&](vcl::TForm& pf) {
      auto& p = dynamic_cast<TF_PesquisaGlobal&>(pf);
      std::vector<long long> codigos;
      for (p.Query->First(); !p.Query->Eof(); p.Query->Next())
        codigos.push_back(p.Query->FieldByName("Código")->AsInteger());
      std::sort(codigos.begin(), codigos.end());
      EXPECT_EQ(codigos, (std::vector<long long>{2, 6, 9, 40}));
      ASSERT_TRUE(p.Query->Locate("Código", rtl::Variant(6LL)));
      vcl::UserClick(p.B_OK);
    });
    vcl::UserKey(d.DBEdit1, vcl::VK_F3);
    EXPECT_EQ(aba->Q_Instrucao->FieldByName("DESCRICAO")->AsString(), "ALTERAÇÃO DE VENCIMENTO");
    EXPECT_EQ(d.DBEdit3->EditMask(), "99/99/0000");
    f.SetModalResult(vcl::mrCancel);
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrNo,
                    "Dados alterados. Deseja gravar o registro?");
  });
  vcl::UserClick(aba->b_add_instrucao);
  EXPECT_EQ(Instrucoes(), 0);
}

TEST_F(InstrucoesTituloReceber, AnInstructionTheUserMayNotUseIsRefusedNamingTheUser) {
  Abre(titulo);
  dialogos.Modal("F_Titulo_Receber_Novo_Detalhe_Instrucao", [&](vcl::TForm& f) {
    auto& d = static_cast<TF_Titulo_Receber_Novo_Detalhe_Instrucao&>(f);
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                    "Operação não permitida! Usuário: \"MSILVA\", não tem permissão na instrução"
                    " de cobrança: \"PEDIDO DE BAIXA\".  Por favor, verifique");
    DigitaCodigo(d, "50");
    DigitaCodigo(d, "");
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrNo,
                    "Dados alterados. Deseja gravar o registro?");
    f.SetModalResult(vcl::mrCancel);
  });
  vcl::UserClick(aba->b_add_instrucao);
  EXPECT_EQ(Instrucoes(), 0);
  EXPECT_EQ(dialogos.Shown()[1].type, vcl::mtInformation);

  // Removing one: the instruction's right, then the right to remove instructions at all.
  const std::int64_t baixa = Instrucao(50, 5);
  aba->AbreInstrucoes();
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                  "Operação não permitida! Usuário: \"MSILVA\", não tem permissão na instrução de"
                  " cobrança.  Por favor, verifique!");
  vcl::UserClick(aba->b_del_instrucao);
  Exec("UPDATE ZELTA_RH.FUNCIONARIO SET PERMITE_EXCLUIR_INSTRUCOES = 0");
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                  "Usuário não possui permissão para excluir a Instrução !");
  vcl::UserClick(aba->b_del_instrucao);
  EXPECT_TRUE(Existe(baixa));
  EXPECT_TRUE(erros.empty()) << erros.front();
}

TEST_F(InstrucoesTituloReceber, TitleUpdatingInstructionsGoLastInFirstOut) {
  const std::int64_t a = Instrucao(2, 30);  // older
  const std::int64_t protesto = Instrucao(9, 20);
  const std::int64_t b = Instrucao(6, 10);  // newer
  Abre(titulo);
  Posiciona(a);
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes, "Deseja excluir registro?");
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                  "Exclusão Não Permitida! As instruções que estão configuradas para atualizar"
                  " dados do titulo devem ser excluídas de acordo com a ordem de criação das"
                  " mesmas, a última criada deverá ser a primeira a ser excluída.");
  vcl::UserClick(aba->b_del_instrucao);
  EXPECT_TRUE(Existe(a));
  EXPECT_EQ(aba->Q_Instrucao->RecordCount(), 3);
  // One that does not update the title goes in any order.
  Posiciona(protesto);
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes, "Deseja excluir registro?");
  vcl::UserClick(aba->b_del_instrucao);
  EXPECT_FALSE(Existe(protesto));
  for (std::int64_t id : {b, a}) {
    Posiciona(id);
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes, "Deseja excluir registro?");
    vcl::UserClick(aba->b_del_instrucao);
    EXPECT_FALSE(Existe(id));
  }
  EXPECT_EQ(atualizacoes, 3);
  EXPECT_TRUE(erros.empty()) << erros.front();
}

TEST_F(InstrucoesTituloReceber, AnInstructionSentOrAnsweredCannotBeDeleted) {
  const std::int64_t remessa = hostdb::NextVal(db(), "ZELTA_FIN.SQ_REMESSA");
  Exec(
      "INSERT INTO ZELTA_FIN.REMESSA (SEQUENCIAL_REMESSA, NUMERO_REMESSA, DATA_REMESSA)"
      " VALUES (:R, 118, :D)",
      {{"R", remessa}, {"D", rtl::DateOf(host_.Clock())}});
  Exec("INSERT INTO ZELTA_FIN.RETORNO (SEQUENCIAL_RETORNO, DATA_RETORNO) VALUES (7, :D)",
       {{"D", rtl::DateOf(host_.Clock())}});
  const std::int64_t enviada = Instrucao(9, 30, rtl::Variant(remessa));
  const std::int64_t respondida = Instrucao(50, 25);
  Exec(
      "UPDATE ZELTA_FIN.INSTRUCAO_TITULO SET SEQUENCIAL_RETORNO = 7"
      " WHERE SEQUENCIAL_INSTRUCAO_RECEBER = :I",
      {{"I", respondida}});
  const std::int64_t livre = Instrucao(9, 20);
  Abre(titulo);
  struct TCaso {
    std::int64_t id;
    bool exclui;
  };
  for (const TCaso& c : {TCaso{enviada, false}, {respondida, false}, {livre, true}}) {
    Posiciona(c.id);
    EXPECT_EQ(aba->b_del_instrucao->Enabled(), c.exclui) << c.id;
    EXPECT_EQ(aba->Exclui_Instrucao->Enabled(), c.exclui) << c.id;
  }
  Posiciona(enviada);
  EXPECT_EQ(aba->DBGrid_Instrucao->CellText(aba->DBGrid_Instrucao->CurrentRow(), 7), "118");
  // Consult mode removes nothing.
  lista->consulta = true;
  Posiciona(livre);
  aba->Q_Instrucao->First();
  Posiciona(livre);
  EXPECT_FALSE(aba->b_del_instrucao->Enabled());
  lista->consulta = false;

  // Another clerk sends the free one while this list shows it unsent.
  Posiciona(livre);
  ASSERT_TRUE(aba->b_del_instrucao->Enabled());
  {
    auto outra = db().OpenSecondConnection();
    hostdb::Exec(*outra,
                 "UPDATE ZELTA_FIN.INSTRUCAO_TITULO SET SEQUENCIAL_REMESSA = :R"
                 " WHERE SEQUENCIAL_INSTRUCAO_RECEBER = :I",
                 {{"R", remessa}, {"I", livre}});
  }
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes, "Deseja excluir registro?");
  vcl::UserClick(aba->b_del_instrucao);
  EXPECT_TRUE(Existe(livre));
  ASSERT_EQ(erros.size(), 1u);
  EXPECT_NE(erros[0].find("a exclusão não foi feita"), std::string::npos) << erros[0];
  erros.clear();
}

TEST_F(InstrucoesTituloReceber,
       AnApprovedInstructionThatNeedsApprovalIsModifiedOnlyWithoutPaymentApproval) {
  Exec(
      "UPDATE ZELTA_FIN.INSTRUCAO_COBRANCA SET NECESSITA_APROVACAO = 1 WHERE "
      "CODIGO_INSTRUCAO_COBRANCA = 9");
  const std::int64_t id = Instrucao(9, 5);
  Exec("UPDATE ZELTA_FIN.INSTRUCAO_TITULO SET SITUACAO_APROVACAO = 'A'");
  Exec(
      "INSERT INTO ZELTA_FIN.TITULO_PAGAR_APROVACAO (ID_TITULO_PAGAR_APROVACAO,"
      " SEQUENCIAL_INSTRUCAO_RECEBER, USUARIO, DATA, TIPO) VALUES (1, :I, 'GERENTE', :D, 'A')",
      {{"I", id}, {"D", rtl::EncodeDateTime(2026, 3, 15, 17, 4, 5)}});
  for (int aprovacao : {1, 0}) {
    Exec("UPDATE ZELTA.CONFIG_ZELTA SET APROVACAO_PAGAMENTO = :A", {{"A", aprovacao}});
    if (janela) {
      aba->AbreInstrucoes();
    } else {
      Abre(titulo);
    }
    EXPECT_EQ(aba->b_mod_Instrucao->Enabled(), aprovacao == 0);
  }
  EXPECT_EQ(aba->Q_Instrucao->FieldByName("USUARIO_APROVACAO")->AsString(), "GERENTE");
  EXPECT_EQ(aba->Q_Instrucao->FieldByName("DATA_APROVACAO")->AsString(), "15/03/2026 17:04:05");
  // Modifying changes the observation only; the rest of the line stays disabled.
  dialogos.Modal("F_Titulo_Receber_Novo_Detalhe_Instrucao", [&](vcl::TForm& f) {
    auto& d = static_cast<TF_Titulo_Receber_Novo_Detalhe_Instrucao&>(f);
    EXPECT_FALSE(d.DBEdit1->Enabled());
    EXPECT_FALSE(d.DBEdit3->Enabled());
    EXPECT_FALSE(d.DBDateEdit1->Enabled());
    // Over the observation the line holds.
    vcl::UserReplaceText(d.DBMemo1, "Cartório avisado");
    vcl::UserClick(d.B_Grava);
  });
  vcl::UserClick(aba->b_mod_Instrucao);
  EXPECT_EQ(Scalar("SELECT OBSERVACAO FROM ZELTA_FIN.INSTRUCAO_TITULO").AsString(),
            "Cartório avisado");
  EXPECT_TRUE(erros.empty()) << erros.front();
}

TEST_F(InstrucoesTituloReceber, ADoubleClickShowsTheWholeObservation) {
  Instrucao(9, 5, rtl::Variant(), std::string(600, 'x'));
  Abre(titulo);
  EXPECT_EQ(aba->Q_Instrucao->FieldByName("OBSERVACAO_MOSTRAR")->AsString().size(), 250u);
  dialogos.Modal("F_Titulo_Receber_Novo_Observacao_Instrucao", [&](vcl::TForm& f) {
    auto& o = static_cast<TF_Titulo_Receber_Novo_Observacao_Instrucao&>(f);
    EXPECT_EQ(o.DBMemo1->Text().size(), 600u);
    EXPECT_TRUE(o.DBMemo1->ReadOnly());
    EXPECT_EQ(o.DBMemo1->ScrollBars(), vcl::ssVertical);
    EXPECT_EQ(o.B_OK->Caption(), "&Sair");
    EXPECT_FALSE(o.B_Cancela->Visible());
    testsupport::Screenshot(f, "instrucao_observacao");
    vcl::UserClick(o.B_OK);
  });
  vcl::UserDblClick(aba->DBGrid_Instrucao);
  EXPECT_EQ(F_Titulo_Receber_Novo_Observacao_Instrucao, nullptr);
}

// ------------------------------------------------------------------ approval

TEST_F(InstrucoesTituloReceber, AManualTitleIsSentForApprovalAndReturnedToEditing) {
  Manual("P");
  Abre(titulo);
  ASSERT_TRUE(aba->B_EnviarAprovacao->Visible());
  EXPECT_TRUE(aba->pnlSituacaoAprovacao->Visible());
  EXPECT_EQ(aba->B_EnviarAprovacao->Caption(), "Enviar Aprovação");
  EXPECT_EQ(aba->pnlSituacaoAprovacao->Color(), vcl::RGB(43, 120, 228));
  EXPECT_EQ(aba->lblSituacaoAprovacao->Caption(), "Pendente");
  testsupport::Screenshot(*janela, "instrucao_aprovacao_pendente");
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes,
                  "Deseja Enviar para Aprovação o Título à Receber?");
  vcl::UserClick(aba->B_EnviarAprovacao);
  EXPECT_TRUE(erros.empty()) << erros.front();
  EXPECT_EQ(Situacao(), "N");
  EXPECT_EQ(Anexos(), 1);
  EXPECT_FALSE(db().InTransaction());
  EXPECT_EQ(aba->B_EnviarAprovacao->Caption(), "Retornar Edição");
  EXPECT_EQ(aba->B_EnviarAprovacao->Hint(), "Retornar Enviar Título Edição");
  EXPECT_EQ(Q().FieldByName("DESCRICAO_SITUACAO_APROVACAO")->AsString(), "Aguardando Aprovação");
  EXPECT_EQ(Q().FieldByName("SITUACAO_APROVA")->AsString(), "N");
  EXPECT_EQ(aba->pnlSituacaoAprovacao->Color(), vcl::clYellow);
  testsupport::Screenshot(*janela, "instrucao_aprovacao_enviada");
  EXPECT_EQ(travas, std::vector<bool>{true});
  // Waiting for the approvers, it cannot be taken back.
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                  "Existem Solicitações Pendentes de Aprovação para este Título!");
  vcl::UserClick(aba->B_EnviarAprovacao);

  // Refused, it returns to editing.
  Exec("UPDATE ZELTA_FIN.TITULO_RECEBER SET SITUACAO_APROVACAO = 'R'");
  Q().Cancel();
  Q().Refresh();
  Q().Edit();
  aba->AtualizaAprovacao();
  EXPECT_EQ(aba->lblAprovacao->Caption(), "Reprovação");
  EXPECT_EQ(aba->pnlSituacaoAprovacao->Color(), vcl::clRed);
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrNo,
                  "Deseja Retornar para Edição o Título à Receber?");
  vcl::UserClick(aba->B_EnviarAprovacao);
  EXPECT_EQ(Situacao(), "R");
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes,
                  "Deseja Retornar para Edição o Título à Receber?");
  vcl::UserClick(aba->B_EnviarAprovacao);
  EXPECT_EQ(Situacao(), "P");
  EXPECT_EQ(aba->B_EnviarAprovacao->Caption(), "Enviar Aprovação");
  EXPECT_EQ(travas, (std::vector<bool>{true, false}));
  EXPECT_EQ(Anexos(), 1);
}

TEST_F(InstrucoesTituloReceber, RemovingAnApprovalNeedsTheRightToAlterTitles) {
  Manual("A");
  Abre(titulo);
  EXPECT_EQ(aba->B_EnviarAprovacao->Caption(), "Retornar Edição");
  EXPECT_EQ(aba->pnlSituacaoAprovacao->Color(), vcl::RGB(0, 158, 15));
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                  "Usuário não possui permissão para remover a aprovação do Título a Receber!");
  vcl::UserClick(aba->B_EnviarAprovacao);
  EXPECT_EQ(Situacao(), "A");
  EXPECT_TRUE(travas.empty());

  Exec("UPDATE ZELTA_RH.FUNCIONARIO SET ALTERAR_TITULO = 1");
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes,
                  "Título a Receber já Aprovado! Deseja Deseja remover a aprovação?");
  vcl::UserClick(aba->B_EnviarAprovacao);
  EXPECT_EQ(Situacao(), "P");
  EXPECT_TRUE(Scalar("SELECT USUARIO_APROVACAO FROM ZELTA_FIN.TITULO_RECEBER").IsNull());
  EXPECT_TRUE(Scalar("SELECT DATA_APROVACAO FROM ZELTA_FIN.TITULO_RECEBER").IsNull());
  EXPECT_TRUE(Q().FieldByName("USUARIO_APROVA")->IsNull());
  EXPECT_EQ(travas, std::vector<bool>{false});
  EXPECT_EQ(Anexos(), 0);
  EXPECT_TRUE(erros.empty()) << erros.front();
}

TEST_F(InstrucoesTituloReceber, ASettledTitleIsNeitherSentNorReturned) {
  Manual("P");
  Exec("UPDATE ZELTA_FIN.TITULO_RECEBER SET DATA_BAIXA = :D, VALOR_RECEBIDO = VALOR",
       {{"D", rtl::DateOf(host_.Clock())}});
  Abre(titulo);
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                  "Operação não permitida! O Título já foi baixado.");
  vcl::UserClick(aba->B_EnviarAprovacao);
  EXPECT_EQ(Situacao(), "P");
  EXPECT_EQ(Anexos(), 0);
}

TEST_F(InstrucoesTituloReceber, ATitleSettledByAnotherClerkMeanwhileIsNotSent) {
  Manual("P");
  Abre(titulo);
  {
    auto outra = db().OpenSecondConnection();
    hostdb::Exec(*outra,
                 "UPDATE ZELTA_FIN.TITULO_RECEBER SET DATA_BAIXA = :D, VALOR_RECEBIDO = VALOR"
                 " WHERE SEQUENCIAL_TITULO_RECEBER = :T",
                 {{"D", rtl::DateOf(host_.Clock())}, {"T", titulo}});
  }
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes,
                  "Deseja Enviar para Aprovação o Título à Receber?");
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                  "Falha ao enviar o Título à Receber para Aprovação. Erro: O título foi alterado"
                  " ou baixado por outro usuário");
  vcl::UserClick(aba->B_EnviarAprovacao);
  EXPECT_EQ(Situacao(), "P");
  EXPECT_EQ(Anexos(), 0);
  EXPECT_EQ(aba->B_EnviarAprovacao->Caption(), "Enviar Aprovação");
}

TEST_F(InstrucoesTituloReceber, AReportFailureLeavesTheSituationAsItWas) {
  Manual("P");
  // The next attachment id is taken by another title's row: storing the report fails.
  const std::int64_t id = hostdb::NextVal(db(), "ZELTA_FIN.SQ_TITULO_RECEBER_ANEXO");
  Exec(
      "INSERT INTO ZELTA_FIN.TITULO_RECEBER_ANEXO (ID_TITULO_RECEBER_ANEXO,"
      " SEQUENCIAL_TITULO_RECEBER, NOME_RELATORIO) VALUES (:I, 999999, 'outro.PDF')",
      {{"I", id + 1}});
  Abre(titulo);
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes,
                  "Deseja Enviar para Aprovação o Título à Receber?");
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                  "Falha ao enviar o Título à Receber para Aprovação. Erro: ");
  vcl::UserClick(aba->B_EnviarAprovacao);
  EXPECT_EQ(dialogos.Shown().back().type, vcl::mtError);
  EXPECT_FALSE(db().InTransaction());
  EXPECT_EQ(Situacao(), "P");
  EXPECT_EQ(Anexos(), 0);
  EXPECT_EQ(Q().FieldByName("SITUACAO_APROVACAO")->AsString(), "P");
  EXPECT_EQ(aba->B_EnviarAprovacao->Caption(), "Enviar Aprovação");
  EXPECT_TRUE(travas.empty());
  EXPECT_TRUE(tmp_.Vazia());
  EXPECT_TRUE(erros.empty()) << erros.front();
}

TEST_F(InstrucoesTituloReceber, OnlyManualTitlesOfCompaniesThatRequireItShowTheApproval) {
  struct TCaso {
    int manual;
    const char* origem;
    int obriga;
    bool mostra;
  };
  for (const TCaso& c :
       {TCaso{1, "D", 1, true}, {0, "D", 1, false}, {1, "P", 1, false}, {1, "D", 0, false}}) {
    Exec("UPDATE ZELTA_FIN.TITULO_RECEBER SET MANUAL = :M, ORIGEM = :O, SITUACAO_APROVACAO = 'P'",
         {{"M", c.manual}, {"O", c.origem}});
    Exec("UPDATE ZELTA_FIN.PARAMETROS SET OBRIG_APROV_RECEBER_MANUAIS = :B", {{"B", c.obriga}});
    if (janela) {
      Q().Cancel();
      Q().Refresh();
      Q().Edit();
      aba->AtualizaAprovacao();
    } else {
      Abre(titulo);
    }
    EXPECT_EQ(aba->B_EnviarAprovacao->Visible(), c.mostra) << c.manual << c.origem << c.obriga;
    EXPECT_EQ(aba->pnlSituacaoAprovacao->Visible(), c.mostra);
  }
}

}  // namespace
