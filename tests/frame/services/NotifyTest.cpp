// The notification composer: recipients from the caller's entities, sender, template,
// attachments, the check of every address and the rows stored for the notification service.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "frame/services/U_Notify.h"
#include "frame/search/U_PesquisaGlobal2.h"
#include "platform/vcl/Simulate.h"
#include "tests/frame/LibraryFixture.h"
#include "tests/support/Screenshot.h"
#include "tests/support/ScriptedResponder.h"

using namespace vcl;
namespace fs = std::filesystem;

namespace {

class NotifyTest : public LibraryTest {
 protected:
  NotifyTest() {
    pasta = fs::temp_directory_path() / ("notify-" + std::to_string(::getpid()));
    fs::create_directories(pasta);
    Exec(
        "INSERT INTO ZELTA.PROCESSO_NOTIFICACAO (ID_PROCESSO_NOTIFICACAO, DESCRICAO,"
        " REMETENTE_DEFAULT) VALUES (1, 'Cobrança', 'financeiro@empresa.com.br')");
    Exec(
        "INSERT INTO ZELTA.AUTO_TEXTO VALUES (7, 1, 'Títulos de <cliente_razao_social>',"
        " 'Prezado <Cliente_Razao_Social>, seguem: <LISTA_ANEXO>.')");
    Exec("INSERT INTO ZELTA.AUTO_TEXTO VALUES (8, 2, 'Outro processo', 'x')");
    for (auto [id, nome] : {std::pair{10, "Frigorífico Alfa"}, std::pair{20, "Mercado Beta"},
                            std::pair{30, "Maria Souza"}})
      Exec(
          "INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME) VALUES (:I, :C, :N)",
          {{"I", id}, {"C", id + 1000}, {"N", nome}});
    Exec(
        "INSERT INTO ZELTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, ID_ENTIDADE, NOME, USERNAME)"
        " VALUES (1, 30, 'Maria Souza', 'MSILVA')");
    int id = 0;
    for (auto [entidade, tipo, email] :
         {std::tuple{10, "FI", "fin1@alfa.com.br"}, std::tuple{10, "CO", "vendas@alfa.com.br"},
          std::tuple{10, "FI", "fin2@alfa.com.br"}, std::tuple{20, "CO", "compras@beta.com.br"},
          std::tuple{30, "PE", "maria@empresa.com.br"}})
      Exec("INSERT INTO ZELTA_VEN.ENTIDADE_EMAIL VALUES (:I, :E, :T, :M)",
           {{"I", ++id}, {"E", entidade}, {"T", tipo}, {"M", email}});
    Exec(
        "INSERT INTO ZELTA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, EMAIL)"
        " VALUES (9, 20, 'sem.tipo@beta.com.br')");
    Exec("DROP SEQUENCE ZELTA_VEN.SQ_ENTIDADE_EMAIL");
    Exec("CREATE SEQUENCE ZELTA_VEN.SQ_ENTIDADE_EMAIL START WITH 100");
    for (auto [id, nome] : {std::pair{10, "Frigorífico Alfa"}, std::pair{20, "Mercado Beta"}}) {
      auto e = std::make_shared<TEntidade>();
      e->idEntidade = id;
      e->adicionarTag("<CLIENTE_RAZAO_SOCIAL>", nome);
      e->adicionarTag("<LISTA_ANEXO>", "");
      entidades.push_back(e);
    }
    boleto = Arquivo("boleto.pdf", "%PDF boleto");
    extrato = Arquivo("extrato.txt", "saldo");
    F_PesquisaGlobal2 = Create<TF_PesquisaGlobal2>(nullptr);
    Application->OnException = [this](TObject*, const std::exception& e) {
      erros.push_back(e.what());
    };
  }
  ~NotifyTest() override {
    Application->OnException = nullptr;
    F_PesquisaGlobal2->Free();
    F_PesquisaGlobal2 = nullptr;
    fs::remove_all(pasta);
    EXPECT_TRUE(erros.empty()) << erros.front();
  }
  std::string Arquivo(const std::string& nome, const std::string& conteudo) {
    const std::string caminho = (pasta / nome).string();
    std::ofstream(caminho, std::ios::binary) << conteudo;
    return caminho;
  }
  TF_Notify* Composer(bool anexos = true) {
    auto* f = Create<TF_Notify>(nullptr);
    f->gerenciarNotificacoes(1, "ZELTA_FIN.TITULO_RECEBER", entidades, 3, anexos);
    return f;
  }
  static TAnexo Anexo(const std::string& caminho) {
    TAnexo a;
    a.nomeArquivo = fs::path(caminho).filename().string();
    a.caminhoArquivo = caminho;
    a.tamanhoArquivo = TF_Notify::getTamanhoArquivoFormatado(caminho);
    return a;
  }
  std::int64_t Notificacoes() {
    return Scalar("SELECT COUNT(*) FROM ZELTA.NOTIFICACAO").AsInteger() +
           Scalar("SELECT COUNT(*) FROM ZELTA.NOTIFICACAO_ANEXO").AsInteger();
  }

  fs::path pasta;
  TListaEntidades entidades;
  std::string boleto, extrato;
  testsupport::ScriptedDialogs dialogos;
  std::vector<std::string> erros;
};

TEST_F(NotifyTest, TheClerkComposesAndEachTickedRecipientGetsItsNotification) {
  auto* f = Composer();
  ASSERT_TRUE(f->adicionarAnexo(Anexo(boleto), 0));    // for everybody
  ASSERT_TRUE(f->adicionarAnexo(Anexo(extrato), 20));  // for Mercado Beta only
  dialogos.Modal("F_Notify", [&](TForm&) {
    EXPECT_EQ(f->cmbRemetente->Items()->ToList().Text(),
              "financeiro@empresa.com.br\nmaria@empresa.com.br\n");
    EXPECT_EQ(f->cmbRemetente->Text(), "financeiro@empresa.com.br");
    EXPECT_EQ(f->lvAnexos->Count(), 2);
    EXPECT_EQ(f->lvAnexos->Items(0)->SubItem(0), "11 bytes");
    EXPECT_EQ(f->meMensagens->Height(), 248);
    auto* q = f->qryDestinatario;
    ASSERT_EQ(q->RecordCount(), 2);
    q->First();
    EXPECT_EQ(q->FieldByName("EMAIL")->AsString(), "fin1@alfa.com.br;fin2@alfa.com.br");
    EXPECT_EQ(q->FieldByName("CODIGO_CLIENTE")->AsInteger(), 1010);
    q->Next();
    EXPECT_EQ(q->FieldByName("EMAIL")->AsString(), "");  // no financial address
    UserClick(f->btnEmailDestinatario);                  // the search of Beta's other addresses
    UserClick(f->btnLocalizarAssunto);                   // the process's templates
    EXPECT_EQ(q->FieldByName("EMAIL")->AsString(), "sem.tipo@beta.com.br");
    EXPECT_EQ(f->edtAssunto->Text(), "Títulos de <cliente_razao_social>");
    testsupport::Screenshot(*f, "F_Notify");
    UserClick(f->btnEnviar);
  });
  dialogos.Modal("F_PesquisaGlobal2", [](TForm& form) {
    auto& p = dynamic_cast<TF_PesquisaGlobal2&>(form);
    EXPECT_EQ(p.Query->RecordCount(), 2);  // CO and no type: PE
    p.Query->Last();
    UserClick(p.B_OK);
  });
  dialogos.Modal("F_PesquisaGlobal2", [](TForm& form) {
    auto& p = dynamic_cast<TF_PesquisaGlobal2&>(form);
    EXPECT_EQ(p.Query->RecordCount(), 1);  // the process's templates only
    UserClick(p.B_OK);
  });
  dialogos.Expect(DialogKind::MessageDlg, mrYes, "Deseja Enviar as Notificações?");
  dialogos.Expect(DialogKind::MessageDlg, mrOk, "Notificações Geradas com Sucesso!");
  f->ShowModal();
  f->Free();

  data::TQuery n(&db());
  n.SetSQLText("SELECT * FROM ZELTA.NOTIFICACAO ORDER BY ID_NOTIFICACAO");
  n.Open();
  ASSERT_EQ(n.RecordCount(), 2);
  EXPECT_EQ(n.FieldByName("CHAVE")->AsString(), "10");
  EXPECT_EQ(n.FieldByName("ASSUNTO")->AsString(), "Títulos de Frigorífico Alfa");
  EXPECT_EQ(n.FieldByName("MENSAGEM")->AsString(), "Prezado Frigorífico Alfa, seguem: boleto.pdf.");
  EXPECT_EQ(n.FieldByName("DESTINATARIO")->AsString(), "fin1@alfa.com.br;fin2@alfa.com.br");
  EXPECT_EQ(n.FieldByName("REMETENTE")->AsString(), "financeiro@empresa.com.br");
  EXPECT_EQ(n.FieldByName("TIPO")->AsString(), "E");
  EXPECT_EQ(n.FieldByName("ENVIADO")->AsInteger(), 0);
  EXPECT_EQ(n.FieldByName("TABELA")->AsString(), "ZELTA_FIN.TITULO_RECEBER");
  EXPECT_EQ(n.FieldByName("USUARIO_CRIACAO")->AsString(), "MSILVA");
  EXPECT_EQ(n.FieldByName("CODIGO_EMPRESA")->AsInteger(), 3);
  n.Next();
  EXPECT_EQ(n.FieldByName("MENSAGEM")->AsString(),
            "Prezado Mercado Beta, seguem: boleto.pdf; extrato.txt.");
  data::TQuery a(&db());
  a.SetSQLText(
      "SELECT N.CHAVE, A.NOME_ARQUIVO, A.ANEXO FROM ZELTA.NOTIFICACAO_ANEXO A, ZELTA.NOTIFICACAO N"
      " WHERE N.ID_NOTIFICACAO = A.ID_NOTIFICACAO ORDER BY N.CHAVE, A.NOME_ARQUIVO");
  a.Open();
  std::vector<std::string> anexos;
  for (; !a.Eof(); a.Next())
    anexos.push_back(a.Fields()[0]->AsString() + " " + a.Fields()[1]->AsString() + " " +
                     std::to_string(a.Fields()[2]->AsBytes().size()));
  EXPECT_EQ(anexos,
            (std::vector<std::string>{"10 boleto.pdf 11", "20 boleto.pdf 11", "20 extrato.txt 5"}));
  // Beta's chosen address is now one of its financial addresses, in small letters.
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA_VEN.ENTIDADE_EMAIL WHERE ID_ENTIDADE = 20"
                   " AND TIPO_MAIL = 'FI' AND EMAIL = 'sem.tipo@beta.com.br'")
                .AsInteger(),
            1);
  EXPECT_EQ(
      Scalar("SELECT COUNT(*) FROM ZELTA_VEN.ENTIDADE_EMAIL WHERE ID_ENTIDADE = 10").AsInteger(),
      3);  // nothing new for Alfa
}

TEST_F(NotifyTest, AFailedWriteLeavesNothingAndTheComposerOpen) {
  auto* f = Composer();
  ASSERT_TRUE(f->adicionarAnexo(Anexo(boleto), 0));
  ASSERT_TRUE(f->adicionarAnexo(Anexo(extrato), 20));
  fs::remove(extrato);  // vanished after it was attached
  bool abertaDepois = false;
  dialogos.Modal("F_Notify", [&](TForm&) {
    UserReplaceText(f->edtAssunto, "Aviso");
    UserReplaceText(f->meMensagens, "Texto");
    f->grdDestinatario->UserEditCell(1, 3, "compras@beta.com.br");  // the last one's e-mail
    UserClick(f->btnEnviar);
    abertaDepois = f->ModalResult() == mrNone;
    UserClick(f->B_Sair);
  });
  dialogos.Expect(DialogKind::MessageDlg, mrYes, "Deseja Enviar as Notificações?");
  dialogos.Expect(DialogKind::MessageDlg, mrOk, "Erro ao gerar Anexo Notificação. Erro: ");
  f->ShowModal();
  EXPECT_TRUE(abertaDepois);
  EXPECT_EQ(Notificacoes(), 0);
  EXPECT_NE(dialogos.Shown().back().text.find("Nenhuma notificação foi gravada."),
            std::string::npos);
  EXPECT_EQ(dialogos.Shown().back().type, mtError);
  f->Free();
}

TEST_F(NotifyTest, TheCheckNamesTheFirstRecipientThatCannotBeSentAndTheComposerCloses) {
  struct Caso {
    std::string mensagem, assunto, email;
    std::string aviso;
  };
  const Caso casos[] = {
      {" ", "A", "fin1@alfa.com.br",
       "É Necessário Informar uma Mensagem para a Entidade: 10 - "
       "Frigorífico Alfa!"},
      {"M", "", "fin1@alfa.com.br",
       "É Necessário Informar o Assunto para a Entidade: 10 - "
       "Frigorífico Alfa!"},
      {"M", "A", "", "É Necessário informar o Email para a Entidade: 10 - Frigorífico Alfa!"},
      {"M", "A", "fin1@alfa.com.br;", "Email Inválido para a Entidade: 10 - Frigorífico Alfa!"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.aviso);
    auto* f = Composer(false);
    EXPECT_EQ(f->meMensagens->Height(), 378);
    EXPECT_FALSE(f->pnlAnexo->Visible());
    dialogos.Modal("F_Notify", [&](TForm&) {
      UserReplaceText(f->meMensagens, c.mensagem);
      UserReplaceText(f->edtAssunto, c.assunto);
      f->grdDestinatario->UserEditCell(0, 3, c.email);  // the first one's e-mail
      UserClick(f->btnEnviar);
    });
    dialogos.Expect(DialogKind::MessageDlg, mrYes, "Deseja Enviar as Notificações?");
    dialogos.Expect(DialogKind::MessageDlg, mrOk, c.aviso);
    EXPECT_EQ(f->ShowModal(), mrCancel);  // closed
    EXPECT_EQ(dialogos.Shown().back().text, c.aviso);
    f->Free();
  }
  EXPECT_EQ(Notificacoes(), 0);
}

TEST_F(NotifyTest, NobodyTickedKeepsTheComposerOpen) {
  auto* f = Composer();
  dialogos.Modal("F_Notify", [&](TForm&) {
    UserClick(f->b_SelecionarTodos);
    UserClick(f->b_InverterSelecao);
    UserClick(f->btnEnviar);
    EXPECT_EQ(f->ModalResult(), mrNone);
    f->grdDestinatario->UserToggleCheck(0, 0);
    EXPECT_EQ(f->qryDestinatario->FieldByName("SELECIONADO")->AsInteger(), 1);
    UserClick(f->b_DesmarcarTodos);
    f->qryDestinatario->First();
    EXPECT_EQ(f->qryDestinatario->FieldByName("SELECIONADO")->AsInteger(), 0);
    UserClick(f->B_Sair);
  });
  dialogos.Expect(DialogKind::MessageDlg, mrYes, "Deseja Enviar as Notificações?");
  dialogos.Expect(DialogKind::MessageDlg, mrOk,
                  "ATENÇÃO! Não existe(m) destinatário(s) selecionado(s). Por favor verifique.");
  f->ShowModal();
  f->Free();
}

TEST_F(NotifyTest, AddressesThatAreRefused) {
  struct Caso {
    const char* endereco;
    bool valido;
  };
  for (Caso c : {Caso{"ab@cd.com", true}, Caso{"a@b.com", false}, Caso{"ab@@cd.com", false},
                 Caso{"ab@c@d.com", false}, Caso{"joão@cd.com", false}, Caso{".ab@cd.com", false},
                 Caso{"ab@cd.com.", false}, Caso{"ab.@cd.com", false}, Caso{"ab@.cd.com", false},
                 Caso{"abcd@efgh", false}, Caso{"ab(c)@cd.com", false}, Caso{"", false}})
    EXPECT_EQ(TF_Notify::EmailValido(c.endereco), c.valido) << c.endereco;
  auto* f = Composer();
  auto n = std::make_shared<TNotificacoes>();
  n->chave = 10;
  n->nome = "Alfa";
  n->remetente = "x@empresa.com.br";
  n->assunto = "A";
  n->mensagem = "M";
  n->destinatario = " ab@cd.com ; ef@gh.com.br ";
  EXPECT_TRUE(f->validarListaDeEmail({n}));
  f->Free();
}

TEST_F(NotifyTest, SizesVariablesAttachmentsAndTheDirectEntry) {
  struct Caso {
    std::int64_t bytes;
    const char* texto;
  };
  for (Caso c : {Caso{0, " bytes"}, Caso{1024, "1024 bytes"}, Caso{1536, "1,5 Kb"},
                 Caso{1048576, "1024 Kb"}, Caso{3221225472LL, "3 Gb"}}) {
    const std::string caminho = (pasta / "tamanho").string();
    std::ofstream(caminho).close();
    fs::resize_file(caminho, static_cast<std::uintmax_t>(c.bytes));
    EXPECT_EQ(TF_Notify::getTamanhoArquivoFormatado(caminho), c.texto) << c.bytes;
  }
  EXPECT_EQ(TF_Notify::getTamanhoArquivoFormatado((pasta / "nao-existe").string()), "-1 bytes");
  EXPECT_EQ(TF_Notify::SubstituiVariavelMensagem({{"<CLIENTE_CNPJ>", "12.345"}},
                                                 "CNPJ <cliente_cnpj> e <Cliente_Cnpj>"),
            "CNPJ 12.345 e 12.345");
  EXPECT_EQ(TF_Notify::SubstituiVariavelMensagem({{"<X>", "1"}}, "sem variáveis"), "sem variáveis");

  auto* f = Composer();
  dialogos.Expect(DialogKind::MessageDlg, mrOk,
                  "ATENÇÃO: O Arquivo \" boleto.pdf\" já foi anexado. Por favor verifique.");
  EXPECT_TRUE(f->adicionarAnexo(Anexo(boleto), 0));
  EXPECT_FALSE(f->adicionarAnexo(Anexo(boleto), 20));
  f->removerAnexo("boleto.pdf");
  EXPECT_TRUE(f->listaAnexos.empty());

  // A window that builds its notification itself stores it without showing the composer.
  auto n = std::make_shared<TNotificacoes>();
  n->chave = 20;
  n->idProcesso = 1;
  n->remetente = "financeiro@empresa.com.br";
  n->destinatario = "compras@beta.com.br";
  n->assunto = "Boleto";
  n->mensagem = "Segue o boleto <NUMERO>.";
  n->Entidade->adicionarTag("<numero>", "123");
  auto anexo = std::make_shared<TAnexo>(Anexo(boleto));
  n->ListaAnexos.push_back(anexo);
  db().StartTransaction();  // the caller's own work goes on around it
  EXPECT_TRUE(f->notificar({n}));
  db().Commit();
  EXPECT_EQ(Scalar("SELECT MENSAGEM FROM ZELTA.NOTIFICACAO").AsString(), "Segue o boleto 123.");
  EXPECT_EQ(Notificacoes(), 2);
  f->Free();
}

}  // namespace
