// The "Boleto" tab of the receivable title detail: which slip actions the title allows, what
// each one refuses, the list's headless batch with its inconsistency rows, and the credit-
// bureau notice's slip.
#include <algorithm>

#include "finance/receivables/AbaBoletoTituloReceber.h"
#include "finance/receivables/AbasHistoricoTituloReceber.h"
#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "finance/slips/U_Titulo_Receber_Novo_Detalhe_Boleto.h"
#include "frame/routines/Mensagens.h"
#include "frame/routines/U_ZELTA_Arquivos.h"
#include "host/servidores/FakeHttpServer.h"
#include "platform/data/StoredCode.h"
#include "platform/vcl/Simulate.h"
#include "tests/finance/Maos.h"
#include "tests/finance/receivables/TituloReceberFixture.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TextoInteiro.h"

namespace {

using vcl::DialogKind;

class BoletoTituloReceber : public TituloReceberTest {
 protected:
  BoletoTituloReceber() {
    RegistraTituloReceberNovoDetalhe();
    Exec(
        "INSERT INTO ZELTA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO)"
        " VALUES (2, 'Carteira', 'CA')");
    Exec("INSERT INTO ZELTA_FIN.BANCO (CODIGO_BANCO, NOME) VALUES (341, 'Banco Itaú')");
    Exec(
        "INSERT INTO ZELTA_FIN.AGENCIA (SEQUENCIAL_AGENCIA, CODIGO_BANCO, NUMERO_AGENCIA, NOME)"
        " VALUES (1, 341, '0912', 'Centro')");
    Exec(
        "INSERT INTO ZELTA_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_BANCO,"
        " NUMERO_CONTA, SEQUENCIAL_AGENCIA, NOME, CODIGO_EMPRESA, ATIVA)"
        " VALUES (7, 341, '45871', 1, 'Cobrança Itaú', 1, 'S')");
    Exec(
        "INSERT INTO ZELTA_VEN.PARAMETROS (CODIGO_EMPRESA, CODIGO_INSTRUCAO_CANCELAMENTO)"
        " VALUES (1, 9)");
  }
  TF_Titulo_Receber_Novo_Detalhe& Janela() { return *DetalheTituloReceberAtual(); }
  // A button of the slip tab pressed, the tab selected first.
  void Clica(vcl::TSpeedButton* b) {
    auto& j = Janela();
    if (j.PageControl1->ActivePage() != j.TabBoleto) {
      ASSERT_TRUE(j.PageControl1->UserSelectTab(j.TabBoleto));
    }
    vcl::UserClick(b);
  }
  TAbaBoletoTituloReceber& Aba() {
    auto* a = Janela().Extensao<TAbaBoletoTituloReceber>();
    EXPECT_NE(a, nullptr);
    return *a;
  }
  // A collection title of bank 341 at account 7.
  std::int64_t Cobranca(const std::string& numero, int especie = 1, bool liquidado = false) {
    const std::int64_t t = Titulo(1, numero, 10, 300, liquidado);
    Exec(
        "UPDATE ZELTA_FIN.TITULO_RECEBER SET ID_ESPECIE_COBRANCA = :E, CODIGO_BANCO = 341,"
        " SEQUENCIAL_CONTA_CORRENTE = 7 WHERE SEQUENCIAL_TITULO_RECEBER = :T",
        {{"E", especie}, {"T", t}});
    return t;
  }
  // The list on the titles of company 1, the detail shown headless over it.
  data::TQuery& AbreLista() {
    data::TQuery& q = *Lista()->Q_Titulo_Receber;
    q.Close();
    q.ParamByName("ABERTO")->SetAsString("S");
    q.ParamByName("LIQUIDADO")->SetAsString("S");
    q.ParamByName("VENCIDO")->SetAsString("S");
    q.ParamByName("CHAVE")->SetAsFloat(0);
    q.ParamByName("EMPRESA")->SetAsInteger(1);
    q.Open();
    return q;
  }
  void Mostra(std::int64_t chave) {
    data::TQuery& q = AbreLista();
    ASSERT_TRUE(q.Locate("CHAVE", rtl::Variant(static_cast<long long>(chave)), {}));
    Janela().ImpressaoBoletoPelaTelaTituloReceber = true;
    Janela().FormShow(&Janela());
    Janela().ImpressaoBoletoPelaTelaTituloReceber = false;
  }
  std::vector<std::string> Inconsistencias(std::int64_t t) {
    std::vector<std::string> r;
    data::TQuery q(&db());
    q.SetSQLText(
        "SELECT MENSAGEM FROM ZELTA_FIN.TITULO_RECEB_INCONSISTENCIA"
        " WHERE SEQUENCIAL_TITULO_RECEBER = :T ORDER BY ID_TITULO_RECEB_INCONSISTENCIA");
    q.ParamByName("T")->SetAsInteger(t);
    q.Open();
    for (; !q.Eof(); q.Next()) r.push_back(q.Fields()[0]->AsString());
    return r;
  }
};

TEST_F(BoletoTituloReceber, ButtonsFollowTheCollectionKind) {
  const auto co = Cobranca("CO-1");
  const auto ca = Cobranca("CA-1", 2);
  Mostra(co);
  EXPECT_TRUE(Janela().TabBoleto->Enabled());
  EXPECT_TRUE(Aba().btnNovoBoleto->Enabled());
  EXPECT_TRUE(Aba().btnVisualizaBoleto->Enabled());
  Mostra(ca);
  EXPECT_FALSE(Aba().btnNovoBoleto->Enabled());
  EXPECT_FALSE(Aba().btnComplementar->Enabled());
}

TEST_F(BoletoTituloReceber, Look) {
  const auto t = Cobranca("CO-9");
  Exec(
      "INSERT INTO ZELTA_FIN.TITULO_RECEBER_BOLETO (ID_TITULO_RECEBER_BOLETO,"
      " SEQUENCIAL_TITULO_RECEBER, NOME_ARQUIVO, ORIGEM, DATA_CRIACAO, USUARIO_CRIACAO,"
      " VALOR_BOLETO, JUSTIFICATIVA) VALUES (1, :T, 'b.pdf', 'M', SYSDATE, 'MSILVA', 300,"
      " 'Reemissão a pedido do cliente')",
      {{"T", t}});
  Mostra(t);
  Janela().PageControl1->UserSelectTab(Janela().TabBoleto);
  // The tab shows the title's stored slip and the actions on it, whole.
  EXPECT_EQ(Janela().PageControl1->ActivePage(), Janela().TabBoleto);
  vcl::TDBGrid* g = Aba().grdBoletos;
  ASSERT_EQ(g->RowCount(), 1);
  std::vector<std::string> linha;
  for (int c = 0; c < g->VisibleColumnCount(); ++c) linha.push_back(g->CellText(0, c));
  EXPECT_EQ(linha.front(), "Manual");
  EXPECT_NE(std::find(linha.begin(), linha.end(), "MSILVA"), linha.end());
  EXPECT_NE(std::find(linha.begin(), linha.end(), "300,00"), linha.end());
  EXPECT_EQ(linha.back(), "Reemissão a pedido do cliente");
  for (vcl::TSpeedButton* b :
       {Aba().btnVisualizaBoleto, Aba().btnEnvia, Aba().btnComplementar, Aba().btnSubstituirBoleto})
    EXPECT_TRUE(b->Visible() && b->Enabled()) << b->Name();
  testsupport::ExpectTextsWhole(Janela());
  testsupport::Screenshot(Janela(), "aba_boleto");
}

TEST_F(BoletoTituloReceber, ActionsWithoutAStoredSlip) {
  const auto t = Cobranca("CO-2");
  Mostra(t);
  auto& a = Aba();
  {
    testsupport::ScriptedDialogs d;
    d.Expect(DialogKind::MessageDlg, vcl::mrNo, "ATENÇÃO: Não existe Boleto Gerado. Deseja gerar?");
    Clica(a.btnVisualizaBoleto);
  }
  {
    testsupport::ScriptedDialogs d;
    d.Expect(DialogKind::MessageDlg, vcl::mrNo, "ATENÇÃO: Não existe Boleto Gerado. Deseja gerar?");
    Clica(a.btnEnvia);
  }
  for (vcl::TSpeedButton* botao : {a.btnComplementar, a.btnSubstituirBoleto}) {
    testsupport::ScriptedDialogs d;
    d.Expect(
        DialogKind::MessageDlg, vcl::mrOk,
        "Não é permitido gerar um complemento se não foi gerado boleto! Por favor, verifique!");
    Clica(botao);
  }
  // The account's slips are not homologated: the library says so and nothing opens.
  {
    std::vector<std::string> mostradas;
    TMostraMensagem anterior =
        SetMostraMensagem([&](const TMensagem& m) { mostradas.push_back(m.Texto); });
    Clica(a.btnNovoBoleto);
    SetMostraMensagem(anterior);
    ASSERT_EQ(mostradas.size(), 1u);
    EXPECT_NE(mostradas[0].find("Não está homologada a impressão de boleto para a conta 45871"),
              std::string::npos)
        << mostradas[0];
  }
}

TEST_F(BoletoTituloReceber, StoredSlipOfAConvertedOrWithdrawnTitle) {
  const auto t = Cobranca("CO-3");
  Exec(
      "INSERT INTO ZELTA_FIN.TITULO_RECEBER_BOLETO (ID_TITULO_RECEBER_BOLETO,"
      " SEQUENCIAL_TITULO_RECEBER, NOME_ARQUIVO, ORIGEM, DATA_CRIACAO)"
      " VALUES (1, :T, 'b.pdf', 'A', SYSDATE)",
      {{"T", t}});
  Mostra(t);
  auto& a = Aba();
  ASSERT_EQ(a.qryTituloReceberBoleto->RecordCount(), 1);
  EXPECT_EQ(a.qryTituloReceberBoleto->FieldByName("DESCRICAO_ORIGEM")->AsString(), "Faturamento");
  // No withdrawal instruction on a title without receipts.
  {
    testsupport::ScriptedDialogs d;
    d.Expect(DialogKind::MessageDlg, vcl::mrOk,
             "Operação não permitida! O título não possui a instrução (9) de retirada do banco. "
             "Por favor verifique!");
    Clica(a.btnSubstituirBoleto);
  }
  {
    testsupport::ScriptedDialogs d;
    d.Expect(DialogKind::MessageDlg, vcl::mrOk,
             "Operação não permitida porque o título não possui histórico de recebimento!");
    Clica(a.btnComplementar);
  }
  // A title that came from a substitute slip can be neither complemented nor substituted.
  Exec("INSERT INTO ZELTA_FIN.CONVERSAO_TITULO_RECEBER (SEQUENCIAL_CONVERSAO) VALUES (1)");
  Exec(
      "INSERT INTO ZELTA_FIN.ITEM_CONVERSAO_RECEBER (SEQUENCIAL_ITEM_CONVERSAO,"
      " SEQUENCIAL_CONVERSAO, SEQUENCIAL_TITULO_DESTINO, ORIGEM) VALUES (1, 1, :T, 'B')",
      {{"T", t}});
  {
    testsupport::ScriptedDialogs d;
    d.Expect(DialogKind::MessageDlg, vcl::mrOk,
             "Não é permitido gerar um Boleto Substituto de um Título que foi originado");
    Clica(a.btnSubstituirBoleto);
  }
}

TEST_F(BoletoTituloReceber, HeadlessBatchRecordsEachTitlesProblems) {
  const auto carteira = Cobranca("B-CA", 2);
  const auto liquidado = Cobranca("B-LQ", 1, true);
  const auto semHomologacao = Cobranca("B-NH");
  Exec(
      "INSERT INTO ZELTA_FIN.TITULO_RECEB_INCONSISTENCIA (ID_TITULO_RECEB_INCONSISTENCIA,"
      " SEQUENCIAL_TITULO_RECEBER, MENSAGEM) VALUES (900, :T, 'antiga')",
      {{"T", carteira}});
  data::TQuery& q = AbreLista();
  Janela().ImpressaoBoletoPelaTelaTituloReceber = true;
  Janela().FormShow(&Janela());
  for (q.First(); !q.Eof(); q.Next()) {
    q.Edit();
    q.FieldByName("check")->SetAsInteger(1);
    q.Post();
  }
  Lista()->BoletosNovos = 3;
  Janela().ImpressaoBoletoPelaTelaTituloReceber = true;
  Clica(Aba().btnNovoBoleto);
  Janela().ImpressaoBoletoPelaTelaTituloReceber = false;
  EXPECT_EQ(Inconsistencias(carteira),
            std::vector<std::string>{"Somente é permitido gerar boletos para títulos de Espécie "
                                     "Cobrança do Tipo Cobrança!"});
  EXPECT_EQ(Inconsistencias(liquidado),
            std::vector<std::string>{"Não é permitido gerar boleto de títulos liquidados!"});
  EXPECT_EQ(Inconsistencias(semHomologacao),
            std::vector<std::string>{
                "ATENÇÃO: Não está homologada a impressão de boleto para a conta \" 45871 \", "
                "espécie de cobrança 00001 e não será possível a emissão do boleto, por favor, "
                "contacte o administrador do sistema!"});
  EXPECT_TRUE(Janela().vErroHomologacao);
  EXPECT_FALSE(Janela().vMostrouTelaImpressaoBoleto) << "no title reached the dialog";
}

// The list's "&Boleto": nothing checked is told, the clerk confirms by the count, and the checked
// titles without a slip go through the tab's headless batch; a title with a slip is not redone.
TEST_F(BoletoTituloReceber, TheListsButtonRunsTheBatchOverTheCheckedTitles) {
  const auto carteira = Cobranca("B-CA", 2);
  const auto liquidado = Cobranca("B-LQ", 1, true);
  const auto semHomologacao = Cobranca("B-NH");
  const auto comBoleto = Cobranca("B-OK");
  Exec(
      "INSERT INTO ZELTA_FIN.TITULO_RECEBER_BOLETO (ID_TITULO_RECEBER_BOLETO,"
      " SEQUENCIAL_TITULO_RECEBER, NOME_ARQUIVO, ORIGEM, DATA_CRIACAO, USUARIO_CRIACAO,"
      " VALOR_BOLETO) VALUES (1, :T, 'b.pdf', 'M', SYSDATE, 'MSILVA', 300)",
      {{"T", comBoleto}});
  data::TQuery& q = AbreLista();
  auto marca = [&q](std::initializer_list<std::int64_t> titulos) {
    for (q.First(); !q.Eof(); q.Next()) {
      const auto chave = static_cast<std::int64_t>(q.FieldByName("CHAVE")->AsFloat());
      q.Edit();
      q.FieldByName("check")->SetAsInteger(
          std::find(titulos.begin(), titulos.end(), chave) != titulos.end() ? 1 : 0);
      q.Post();
    }
  };
  TF_Titulo_Receber_Novo& lista = *Lista();
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "Nenhum título foi selecionado.");
  vcl::UserClick(lista.b_Boleto);
  // One title, the question answered No: nothing is generated nor recorded.
  marca({carteira});
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrNo,
                  "Confirma a geração do boleto do título selecionado?");
  vcl::UserClick(lista.b_Boleto);
  EXPECT_TRUE(Inconsistencias(carteira).empty());
  EXPECT_EQ(lista.BoletosNovos, 0);
  // Four titles: three without a slip reach the batch, each problem recorded on its title.
  marca({carteira, liquidado, semHomologacao, comBoleto});
  Janela().vMostrouTelaImpressaoBoleto = true;  // a previous batch's
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes,
                  "Confirma a geração dos boletos dos 4 títulos selecionados?");
  vcl::UserClick(lista.b_Boleto);
  EXPECT_EQ(dialogos.Pending(), 0);
  EXPECT_EQ(lista.BoletosNovos, 3);
  EXPECT_EQ(Inconsistencias(carteira),
            std::vector<std::string>{"Somente é permitido gerar boletos para títulos de Espécie "
                                     "Cobrança do Tipo Cobrança!"});
  EXPECT_EQ(Inconsistencias(liquidado),
            std::vector<std::string>{"Não é permitido gerar boleto de títulos liquidados!"});
  EXPECT_NE(Inconsistencias(semHomologacao).at(0).find("Não está homologada"), std::string::npos);
  EXPECT_TRUE(Inconsistencias(comBoleto).empty());
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM ZELTA_FIN.TITULO_RECEBER_BOLETO"), 1);
  EXPECT_TRUE(Janela().vErroHomologacao);
  EXPECT_FALSE(Janela().vMostrouTelaImpressaoBoleto) << "reset, and no title reached the dialog";
  EXPECT_FALSE(Janela().ImpressaoBoletoPelaTelaTituloReceber);
  testsupport::Screenshot(lista, "F_Titulo_Receber_Novo_boleto");
}

// Three checked titles of an account the bank-slip service registers: the dialog shows once, the
// clerk's choices are replayed for the other two, and each title is registered and stored.
TEST_F(BoletoTituloReceber, BatchShowsTheDialogOnceAndReplaysTheChoices) {
  testsupport::FakeHttpServer servico(testsupport::FakeHttpServer::TMode::Https);
  int ids = 0;
  servico.SetHandler([&ids](const testsupport::TRecordedRequest& r) {
    testsupport::TScriptedReply a;
    a.Headers = {{"Content-Type", "application/json"}};
    if (r.Method == "POST" && r.Path == "/api/v1/boletos/lote") {
      a.Body = R"({"_dados":{"_sucesso":[{"idintegracao":"L)" + std::to_string(++ids) + R"("}]}})";
    } else if (r.Method == "GET" && r.Path == "/api/v1/boletos") {
      a.Body = R"({"_dados":[{"idintegracao":")" + r.Query.substr(r.Query.find('=') + 1) +
               R"(","situacao":"EMITIDO"}]})";
    } else if (r.Method == "POST") {
      a.Body = R"({"_dados":{"protocolo":"P1"}})";
    } else {
      a.Headers = {{"Content-Type", "application/pdf"}};
      a.Body = "%PDF-1.4 lote";
    }
    return a;
  });
  for (const auto& [nome, valor] :
       {std::pair<const char*, std::string>{"ZELTA_PLUGBOLETO_URL", servico.BaseUrl()},
        {"ZELTA_PLUGBOLETO_URL_IMPRESSAO", servico.BaseUrl()},
        {"ZELTA_PLUGBOLETO_CNPJ_SH", "11222333000181"},
        {"ZELTA_PLUGBOLETO_TOKEN_SH", "0123456789abcdef0123456789abcdef"},
        {"ZELTA_PLUGBOLETO_CA", servico.CertificateFile()}})
    ::setenv(nome, valor.c_str(), 1);
  std::vector<std::vector<std::string>> lancados;
  TLancaPrograma anterior = SetLancaPrograma([&](const std::vector<std::string>& argv) {
    lancados.push_back(argv);
    return true;
  });
  Exec(
      "UPDATE ZELTA_FIN.CONTA_CORRENTE SET TIPO_REMESSA = 'PM' WHERE SEQUENCIAL_CONTA_CORRENTE = "
      "7");
  Exec(
      "INSERT INTO ZELTA_FIN.HOMOLOGACAO_BOLETO (ID_HOMOLOGACAO_BOLETO, ID_ESPECIE_COBRANCA,"
      " SEQUENCIAL_CONTA_CORRENTE) VALUES (1, 1, 7)");
  std::vector<std::int64_t> titulos;
  for (const char* n : {"L-1", "L-2", "L-3"}) {
    titulos.push_back(Cobranca(n));
    Exec(
        "UPDATE ZELTA_FIN.TITULO_RECEBER SET NUMERO_TITULO_BANCO = :N"
        " WHERE SEQUENCIAL_TITULO_RECEBER = :T",
        {{"N", std::string("900") + n}, {"T", titulos.back()}});
  }
  data::TQuery& q = AbreLista();
  Janela().ImpressaoBoletoPelaTelaTituloReceber = true;
  Janela().FormShow(&Janela());
  for (q.First(); !q.Eof(); q.Next()) {
    q.Edit();
    q.FieldByName("check")->SetAsInteger(1);
    q.Post();
  }
  Lista()->BoletosNovos = 3;
  int mostrado = 0;
  dialogos.Modal("F_Titulo_Receber_Novo_Detalhe_Boleto", [&mostrado](vcl::TForm& f) {
    ++mostrado;
    auto& d = dynamic_cast<TF_Titulo_Receber_Novo_Detalhe_Boleto&>(f);
    maos::Sobre(d.mmJustificativa, "Remessa do lote de cobrança");
    vcl::UserClick(d.B_Imprime);
    if (f.ModalResult() == vcl::mrNone) f.SetModalResult(vcl::mrCancel);
  });
  Janela().ImpressaoBoletoPelaTelaTituloReceber = true;
  Clica(Aba().btnNovoBoleto);
  Janela().ImpressaoBoletoPelaTelaTituloReceber = false;
  SetLancaPrograma(anterior);
  for (const char* nome :
       {"ZELTA_PLUGBOLETO_URL", "ZELTA_PLUGBOLETO_URL_IMPRESSAO", "ZELTA_PLUGBOLETO_CNPJ_SH",
        "ZELTA_PLUGBOLETO_TOKEN_SH", "ZELTA_PLUGBOLETO_CA"})
    ::unsetenv(nome);
  EXPECT_EQ(mostrado, 1);
  EXPECT_TRUE(Janela().vMostrouTelaImpressaoBoleto);
  EXPECT_EQ(Lista()->ImprimeVisualiza, "I");
  EXPECT_EQ(Lista()->ImpressaoBoletoJustificativa, "Remessa do lote de cobrança");
  for (auto t : titulos) {
    SCOPED_TRACE(t);
    EXPECT_TRUE(Inconsistencias(t).empty()) << Inconsistencias(t).front();
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM ZELTA_FIN.TITULO_RECEBER_BOLETO"
                    " WHERE SEQUENCIAL_TITULO_RECEBER = :T AND JUSTIFICATIVA = :J",
                    {{"T", t}, {"J", std::string("Remessa do lote de cobrança")}}),
              1);
    EXPECT_FALSE(Scalar("SELECT ID_INTEGRACAO_PLUGBOLETO FROM ZELTA_FIN.TITULO_RECEBER"
                        " WHERE SEQUENCIAL_TITULO_RECEBER = :T",
                        {{"T", t}})
                     .IsNull());
  }
  EXPECT_EQ(lancados.size(), 3u) << "each title's slip went to the printer";
}

TEST_F(BoletoTituloReceber, CreditBureauSlipLeavesNoTemporaryTitle) {
  const auto t = Cobranca("SP-1");
  Exec(
      "INSERT INTO ZELTA_FIN.SERASA_PEFIN (ID_SERASA_PEFIN, NUMERO_REMESSA, DATA_FECHAMENTO,"
      " USUARIO_FECHAMENTO) VALUES (1, 12, :D, 'JSOUZA')",
      {{"D", host_.Clock()}});
  Exec(
      "INSERT INTO ZELTA_FIN.SERASA_PEFIN_ITEM (ID_SERASA_PEFIN_ITEM, SEQUENCIAL_TITULO_RECEBER,"
      " ID_SERASA_PEFIN, INDICADOR_TIPO_COMUNICADO, VALOR_BOLETO, DATA_VENCIMENTO, DATA_BASE)"
      " VALUES (5, :T, 1, 'B', 300, :D, :D)",
      {{"T", t}, {"D", rtl::DateOf(host_.Clock()) + 10}});
  Mostra(t);
  auto& j = Janela();
  ASSERT_NE(j.Historico, nullptr);
  ASSERT_TRUE(j.PageControl1->UserSelectTab(j.TabSerasa));
  ASSERT_FALSE(j.Historico->Q_BoletoSerasa->IsEmpty());
  const long long titulos = Conta("SELECT COUNT(*) FROM ZELTA_FIN.TITULO_RECEBER");
  // Drawn: the slip is kept on the notice's item and the temporary title is gone again.
  {
    std::vector<std::vector<std::string>> abertos;
    TLancaPrograma anterior = SetLancaPrograma([&](const std::vector<std::string>& argv) {
      abertos.push_back(argv);
      return true;
    });
    vcl::UserClick(j.Historico->btnVisualizaBoletoSerasa);
    SetLancaPrograma(anterior);
    EXPECT_EQ(abertos.size(), 1u);
  }
  EXPECT_FALSE(db().InTransaction());
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM ZELTA_FIN.TITULO_RECEBER"), titulos);
  EXPECT_FALSE(Scalar("SELECT BOLETO_IMPRESSO FROM ZELTA_FIN.SERASA_PEFIN_ITEM"
                      " WHERE ID_SERASA_PEFIN_ITEM = 5")
                   .IsNull());
  EXPECT_TRUE(Scalar("SELECT SEQUENCIAL_TITULO_GERADO FROM ZELTA_FIN.SERASA_PEFIN_ITEM"
                     " WHERE ID_SERASA_PEFIN_ITEM = 5")
                  .IsNull());
  Exec("UPDATE ZELTA_FIN.SERASA_PEFIN_ITEM SET BOLETO_IMPRESSO = NULL");
  // The slip's number cannot be drawn: nothing of the run stays.
  db().StoredCode().Register("ZELTA_FIN.PKG_TITULO_RECEBER.GERANOSSONUMERO",
                             [](data::StoredCall&) -> rtl::Variant {
                               data::RaiseApplicationError(20001, "Faixa de nosso número esgotada");
                             });
  vcl::UserClick(j.Historico->btnVisualizaBoletoSerasa);
  ASSERT_EQ(erros.size(), 1u);
  EXPECT_NE(erros[0].find("Faixa de nosso número esgotada"), std::string::npos) << erros[0];
  erros.clear();
  EXPECT_FALSE(db().InTransaction());
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM ZELTA_FIN.TITULO_RECEBER"), titulos);
  EXPECT_TRUE(Scalar("SELECT SEQUENCIAL_TITULO_GERADO FROM ZELTA_FIN.SERASA_PEFIN_ITEM"
                     " WHERE ID_SERASA_PEFIN_ITEM = 5")
                  .IsNull());
  // An open batch is refused before anything is generated.
  Exec("UPDATE ZELTA_FIN.SERASA_PEFIN SET DATA_FECHAMENTO = NULL, USUARIO_FECHAMENTO = NULL");
  Mostra(t);
  ASSERT_TRUE(j.PageControl1->UserSelectTab(j.TabSerasa));
  testsupport::ScriptedDialogs d;
  d.Expect(DialogKind::MessageDlg, vcl::mrOk,
           "Atenção! Não é possivel visualizar o boleto pois a remessa 12 ainda não foi fechada.");
  vcl::UserClick(j.Historico->btnVisualizaBoletoSerasa);
}

}  // namespace
