// The history tabs of a receivable title, hosted on a small form with a page control over the
// receivables list's current row, on titles with real receipts, borders, conversions and
// comments.
#include <tuple>

#include "finance/receivables/AbasHistoricoTituloReceber.h"
#include "finance/receivables/U_Acompanhamento_Titulo_Receber.h"
#include "tests/finance/receivables/TituloReceberFixture.h"
#include "platform/vcl/Simulate.h"
#include "tests/support/Screenshot.h"

namespace {

class HistoricoTituloReceber : public TituloReceberTest {
 protected:
  HistoricoTituloReceber() {
    Exec("INSERT INTO ZELTA_FIN.BANCO (CODIGO_BANCO, NOME) VALUES (341, 'Banco Itaú')");
    Exec(
        "INSERT INTO ZELTA_FIN.AGENCIA (SEQUENCIAL_AGENCIA, CODIGO_BANCO, NUMERO_AGENCIA, NOME)"
        " VALUES (1, 341, '0912', 'Centro')");
    Exec(
        "INSERT INTO ZELTA_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_BANCO,"
        " NUMERO_CONTA, SEQUENCIAL_AGENCIA, NOME) VALUES (7, 341, '45871-2', 1, 'Cobrança Itaú')");
    for (auto [codigo, descricao, tipo] : {std::tuple{1, "Recebimento Bancário", "B"},
                                           {2, "Cheque Pré-Datado", "C"},
                                           {3, "Baixa Direta", "D"},
                                           {4, "Conversão", "V"}})
      Exec(
          "INSERT INTO ZELTA_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO, TIPO, RECEBER)"
          " VALUES (:C, :D, :T, 1)",
          {{"C", codigo}, {"D", descricao}, {"T", tipo}});
    Exec(
        "INSERT INTO ZELTA_FIN.TRANSACAO_TIPO_BAIXA (ID_TRANSACAO_TIPO_BAIXA, TIPO,"
        " CODIGO_TRANSACAO) VALUES (2, 'C', 5102)");
    Exec("INSERT INTO ZELTA_VEN.PARAMETROS (CODIGO_EMPRESA) VALUES (1)");

    form = vcl::Create<vcl::TForm>(nullptr);
    form->SetName("F_TesteHistorico");
    form->SetCaption("Histórico do Título");
    form->SetClientWidth(896);
    form->SetClientHeight(316);
    paginas = new vcl::TPageControl(form);
    paginas->SetName("PageControl1");
    paginas->SetParent(form);
    paginas->SetBounds(4, 4, 888, 300);
    auto* documento = new vcl::TTabSheet(form);
    documento->SetName("TabSheet1");
    documento->SetPageControl(paginas);
    documento->SetCaption("Documento");
    abas = new TAbasHistoricoTituloReceber(form, paginas, Lista()->DS_Titulo_Receber);
    // As the detail window's page change does.
    paginas->OnChange = [this](vcl::TObject*) { abas->MudaAba(); };
  }
  ~HistoricoTituloReceber() override {
    form->Free();
    lista->Free();
    lista = nullptr;
  }

  // Opens the list on the title and shows its history, as the detail window's show does.
  data::TQuery& Mostra(std::int64_t chave) {
    data::TQuery& q = *lista->Q_Titulo_Receber;
    q.Close();
    q.ParamByName("EMPRESA")->SetAsInteger(0);
    q.ParamByName("CHAVE")->SetAsFloat(static_cast<double>(chave));
    q.Open();
    EXPECT_EQ(q.RecordCount(), 1);
    paginas->SetActivePage(paginas->Pages(0));  // the detail opens on its first page
    abas->Exibe();
    return q;
  }
  void Aba(vcl::TTabSheet* aba) { ASSERT_TRUE(paginas->UserSelectTab(aba)); }
  void Foto(vcl::TTabSheet* aba, const std::string& nome) {
    if (paginas->ActivePage() != aba) Aba(aba);
    testsupport::Screenshot(*form, "historico_" + nome);
  }
  std::int64_t Baixado(const std::string& numero, double valor, int tipo) {
    const std::int64_t t = Titulo(1, numero, -10, valor, true);
    Exec(
        "UPDATE ZELTA_FIN.TITULO_RECEBER SET CODIGO_TIPO_BAIXA = :K, USUARIO_BAIXA = 'JSOUZA'"
        " WHERE SEQUENCIAL_TITULO_RECEBER = :T",
        {{"K", tipo}, {"T", t}});
    return t;
  }
  void RecebeBanco(std::int64_t titulo, double bruto, double liquido) {
    const std::int64_t m = hostdb::NextVal(db(), "ZELTA_FIN.SQ_MOVIMENTO_BANCARIO");
    const rtl::TDateTime dia = rtl::DateOf(host_.Clock()) - 3;
    Exec(
        "INSERT INTO ZELTA_FIN.MOVIMENTO_BANCARIO (SEQUENCIAL_MOVIMENTO_BANCARIO,"
        " SEQUENCIAL_CONTA_CORRENTE, ESPECIE, DOCUMENTO, DATA, VALOR)"
        " VALUES (:M, 7, 'DEP', 'DP-88', :D, :V)",
        {{"M", m}, {"D", dia + 1}, {"V", liquido}});
    Exec(
        "INSERT INTO ZELTA_FIN.RECEBIMENTO_TITULO (SEQUENCIAL_MOVIMENTO_BANCARIO,"
        " SEQUENCIAL_TITULO_RECEBER, CODIGO_TIPO_BAIXA, VALOR_BRUTO, ACRESCIMO1, DESCONTO1,"
        " VALOR_LIQUIDO, DATA, CODIGO_INDICE, USUARIO) VALUES (:M, :T, 1, :B, 5, 2, :L, :D, 1,"
        " 'JSOUZA')",
        {{"M", m}, {"T", titulo}, {"B", bruto}, {"L", liquido}, {"D", dia}});
    Exec(
        "INSERT INTO ZELTA_FIN.TRANSACAO_BAIXA_TITULO (SEQUENCIAL_TITULO_RECEBER, TIPO_BAIXA,"
        " CODIGO_TRANSACAO) VALUES (:T, 'B', 5101)",
        {{"T", titulo}});
  }
  void RecebeCheque(std::int64_t titulo, double valor) {
    const std::int64_t r = hostdb::NextVal(db(), "ZELTA_FIN.SQ_RECEBIMENTO_TITULO_CHEQUE");
    const rtl::TDateTime dia = rtl::DateOf(host_.Clock()) - 1;
    Exec(
        "INSERT INTO ZELTA_FIN.CHEQUE_PRE (SEQUENCIAL_CHEQUE_PRE, CODIGO_EMPRESA, NUMERO_CHEQUE,"
        " VALOR, CODIGO_BANCO, CODIGO_AGENCIA, NUMERO_CONTA) VALUES (90, 1, '000123', :V, 1,"
        " '3344', '778899')",
        {{"V", valor}});
    Exec(
        "INSERT INTO ZELTA_FIN.TRANSACAO_BAIXAS_EFETUADAS (ID_TRANSACAO_BAIXAS_EFETUADAS,"
        " SEQUENCIAL_CHEQUE_PRE, ID_TRANSACAO_TIPO_BAIXA) VALUES (1, 90, 2)");
    Exec(
        "INSERT INTO ZELTA_FIN.RECEBIMENTO_TITULO_CHEQUE (ID_RECEBIMENTO_TITULO_CHEQUE,"
        " SEQUENCIAL_TITULO_RECEBER, CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_LIQUIDO, DATA,"
        " CODIGO_INDICE) VALUES (:R, :T, 2, :V, :V, :D, 1)",
        {{"R", r}, {"T", titulo}, {"V", valor}, {"D", dia}});
    Exec(
        "INSERT INTO ZELTA_FIN.LINK_RECEBIMENTO_CHEQUE (ID_LINK_RECEBIMENTO_CHEQUE,"
        " ID_RECEBIMENTO_TITULO_CHEQUE, SEQUENCIAL_CHEQUE_PRE) VALUES (1, :R, 90)",
        {{"R", r}});
  }
  // Every receipt row as "ESPECIE DOCUMENTO liquido SITUACAO transacao".
  std::vector<std::string> Recebimentos() {
    std::vector<std::string> r;
    data::TQuery& b = *abas->Q_Baixa;
    for (b.First(); !b.Eof(); b.Next())
      r.push_back(b.FieldByName("ESPECIE")->AsString() + " " +
                  b.FieldByName("DOCUMENTO")->AsString() + " " +
                  b.FieldByName("VALOR_LIQUIDO")->DisplayText() + " " +
                  b.FieldByName("SITUACAO")->AsString() + " " +
                  b.FieldByName("ID_TRANSACAO_LIQUIDACAO")->AsString());
    return r;
  }
  std::int64_t Comentario(std::int64_t titulo, const std::string& autor, const std::string& texto) {
    const std::int64_t id = hostdb::NextVal(db(), "ZELTA_FIN.SQ_COMENTARIO_TITULO_RECEBER");
    Exec(
        "INSERT INTO ZELTA_FIN.COMENTARIO_TITULO_RECEBER (ID_COMENTARIO_TITULO_RECEBER,"
        " SEQUENCIAL_TITULO_RECEBER, DATA_OCORRENCIA, COMENTARIO, USUARIO)"
        " VALUES (:I, :T, :D, :C, :U)",
        {{"I", id}, {"T", titulo}, {"D", host_.Clock() - 2}, {"C", texto}, {"U", autor}});
    return id;
  }

  vcl::TForm* form = nullptr;
  vcl::TPageControl* paginas = nullptr;
  TAbasHistoricoTituloReceber* abas = nullptr;
};

TEST_F(HistoricoTituloReceber, ReceiptsComeFromTheirSourcesAndABareWriteOffFromTheTitle) {
  // Received partly by bank (gross 600, net 603) and partly by cheque (400).
  const std::int64_t recebido = Baixado("TR-100", 1000.00, 1);
  RecebeBanco(recebido, 600.00, 603.00);
  RecebeCheque(recebido, 400.00);
  // Written off by hand, with nothing behind it.
  const std::int64_t direto = Baixado("TR-200", 250.00, 3);
  // An invoice receipt still waiting for its approval.
  const std::int64_t aguardando = Titulo(1, "TR-300", 5, 80.00);
  Exec(
      "INSERT INTO ZELTA_GER.RECEBIMENTO_FATURA_WF (ID_RECEBIMENTO_FATURA_WF,"
      " SEQUENCIAL_TITULO_RECEBER, SITUACAO, VALOR_BRUTO, VALOR_LIQUIDO, DATA, CODIGO_TIPO_BAIXA)"
      " VALUES (1, :T, 'P', 80, 80, :D, 3)",
      {{"T", aguardando}, {"D", host_.Clock()}});
  Exec(
      "INSERT INTO ZELTA_GER.RECEBIMENTO_FATURA_WF (ID_RECEBIMENTO_FATURA_WF,"
      " SEQUENCIAL_TITULO_RECEBER, SITUACAO, VALOR_BRUTO, VALOR_LIQUIDO, DATA) VALUES (2, :T, 'A',"
      " 80, 80, :D)",
      {{"T", aguardando}, {"D", host_.Clock()}});

  struct Caso {
    std::int64_t titulo;
    std::vector<std::string> linhas;
    double liquidoNacional;
  };
  for (const Caso& c :
       {Caso{recebido, {"DEP DP-88 603,00 Aprovação 5101", "PRE 000123 400,00 Aprovação 5102"}, 1003},
        Caso{direto, {"BAI TR-200 250,00 Aprovação "}, 0},
        Caso{aguardando, {"FAT TR-300 80,00 Aguardando Aprovação "}, 0}}) {
    Mostra(c.titulo);
    EXPECT_EQ(Recebimentos(), c.linhas) << c.titulo;
    EXPECT_DOUBLE_EQ(abas->Q_Resumo->FieldByName("VALOR_LIQUIDO_N")->AsFloat(), c.liquidoNacional)
        << c.titulo;
    EXPECT_EQ(abas->TemHistoricoRecebimento(), true);
  }
  Mostra(recebido);
  data::TQuery& b = *abas->Q_Baixa;
  b.First();
  EXPECT_EQ(b.FieldByName("BANCO")->AsInteger(), 341);
  EXPECT_EQ(b.FieldByName("AGENCIA")->AsString(), "0912");
  EXPECT_EQ(b.FieldByName("ACRESCIMOS")->AsFloat(), 5);
  EXPECT_EQ(b.FieldByName("DESCRICAO_BAIXA")->AsString(), "Recebimento Bancário");
  // The bank credited the movement a day after the receipt.
  EXPECT_EQ(b.FieldByName("DATA_LIQUIDACAO")->AsDateTime(), b.FieldByName("DATA")->AsDateTime() + 1);
  EXPECT_EQ(b.FieldByName("CIFRA")->AsString(), "R$");
  EXPECT_EQ(abas->Label_MoedaNacional->Caption(), "Moeda Nacional (R$) ");
  EXPECT_FALSE(abas->Panel_MoedaEstrangeira->Visible());
  Foto(abas->TabSheet2, "recebimentos");
  // A title without history.
  Mostra(Titulo(1, "TR-400", 10, 10.00));
  EXPECT_FALSE(abas->TemHistoricoRecebimento());
}

TEST_F(HistoricoTituloReceber, AForeignTitleShowsItsSummaryAndNoQuotationOnceSettled) {
  const std::int64_t t = Baixado("EX-10", 100.00, 1);
  Exec("UPDATE ZELTA_FIN.TITULO_RECEBER SET CODIGO_INDICE = 2 WHERE SEQUENCIAL_TITULO_RECEBER = :T",
       {{"T", t}});
  RecebeBanco(t, 500.00, 500.00);
  Exec("UPDATE ZELTA_FIN.RECEBIMENTO_TITULO SET CODIGO_INDICE = 2 WHERE SEQUENCIAL_TITULO_RECEBER = :T",
       {{"T", t}});
  data::TQuery& q = Mostra(t);
  EXPECT_TRUE(abas->Panel_MoedaEstrangeira->Visible());
  EXPECT_TRUE(abas->Panel_Cotacao->Visible());
  EXPECT_EQ(abas->Label_MoedaEstrangeira->Caption(), "US$");
  // Received in the first foreign currency configured.
  EXPECT_DOUBLE_EQ(abas->Q_Resumo->FieldByName("VALOR_LIQUIDO_E1")->AsFloat(), 500);
  EXPECT_TRUE(abas->Label_Liquidado1->Visible());
  EXPECT_EQ(abas->Label_Liquidado1->Caption(), "Liquidado (US$) ");
  EXPECT_FALSE(abas->Label_Liquidado2->Visible());
  q.Edit();
  Aba(abas->TabSheet2);
  EXPECT_EQ(q.FieldByName("COTACAO_HOJE")->AsFloat(), 0);
  Foto(abas->TabSheet2, "recebimentos_dolar");
  q.Cancel();
  abas->Fecha();
  EXPECT_EQ(abas->Label_Liquidado1->Caption(), "Liquidado");
  EXPECT_EQ(abas->Label_MoedaNacional->Caption(), "Moeda Nacional");
  EXPECT_FALSE(abas->Q_Baixa->Active());
  EXPECT_FALSE(abas->TemHistoricoRecebimento());
}

TEST_F(HistoricoTituloReceber, TheNegotiationTabTellsWhoTookTheBorder) {
  Exec("INSERT INTO ZELTA_FIN.FACTORING (CODIGO_FACTORING, RAZAO_SOCIAL) VALUES (3, 'Fomento Sul')");
  Exec("INSERT INTO ZELTA_FIN.CARTEIRA (CODIGO_CARTEIRA, DESCRICAO) VALUES (17, 'Descontada')");
  Exec("UPDATE ZELTA_FIN.ESPECIE_COBRANCA SET CODIGO_CARTEIRA = 17");
  struct Caso {
    const char* nome;
    rtl::Variant banco, factoring, coligada;
    bool banco_, factoring_;
  };
  int n = 0;
  for (const Caso& c : {Caso{"factoring", {}, 3LL, {}, false, true},
                        Caso{"banco", 341LL, {}, {}, true, false},
                        Caso{"coligada", 341LL, {}, 2LL, false, false}}) {
    const std::int64_t t = Titulo(1, std::string("BD-") + c.nome, 20, 500.00);
    Exec(
        "INSERT INTO ZELTA_FIN.BORDERO (SEQUENCIAL_BORDERO, DATA, TAXA, CODIGO_BANCO,"
        " SEQUENCIAL_CONTA_CORRENTE, CODIGO_FACTORING, CODIGO_EMPRESA_COLIGADA, VALOR_BRUTO,"
        " VALOR_JUROS, VALOR_LIQUIDO) VALUES (:B, :D, 2.5, :BANCO, 7, :F, :C, 500, 12.5, 487.5)",
        {{"B", ++n},
         {"D", rtl::DateOf(host_.Clock())},
         {"BANCO", c.banco},
         {"F", c.factoring},
         {"C", c.coligada}});
    Exec(
        "UPDATE ZELTA_FIN.TITULO_RECEBER SET SEQUENCIAL_BORDERO = :B, ID_ESPECIE_COBRANCA = 1,"
        " RETORNADO_CARTEIRA_COBRANCA = 1 WHERE SEQUENCIAL_TITULO_RECEBER = :T",
        {{"B", n}, {"T", t}});
    Mostra(t);
    EXPECT_TRUE(abas->TabSheet4->TabVisible()) << c.nome;
    EXPECT_EQ(abas->RB_Banco->Checked(), c.banco_) << c.nome;
    EXPECT_EQ(abas->RB_Factoring->Checked(), c.factoring_) << c.nome;
    EXPECT_EQ(abas->Q_Bordero->FieldByName("CARTEIRA")->AsString(), "17 Descontada");
    EXPECT_EQ(abas->Q_Bordero->FieldByName("QTD_TITULOS")->AsInteger(), 1);
    EXPECT_EQ(abas->Q_Bordero->FieldByName("NOME_CONTA")->AsString(), "Agência: 0912 Cobrança Itaú");
    Aba(abas->TabSheet4);
    EXPECT_TRUE(abas->DBCheckBox_RetornadoCarteira->Checked());
    if (c.factoring_) {
      EXPECT_EQ(abas->Q_Bordero->FieldByName("NOME_FACTORING")->AsString(), "3 Fomento Sul");
      Foto(abas->TabSheet4, "negociacao");
    }
  }
  // Without a border the tab is not shown.
  Mostra(Titulo(1, "SEM-BORDERO", 20, 10.00));
  EXPECT_FALSE(abas->TabSheet4->TabVisible());
  EXPECT_FALSE(abas->RB_Banco->Checked());
}

TEST_F(HistoricoTituloReceber, ConversionsListTheirTitlesAndTheCommissionMovesWithThem) {
  const std::int64_t origem = Baixado("OR-1", 300.00, 4);
  Exec("UPDATE ZELTA_FIN.TIPO_BAIXA SET GERAR_ESTORNO_COMISSAO = 2 WHERE CODIGO_TIPO_BAIXA = 4");
  const std::int64_t d1 = Titulo(1, "NP-1/2", 30, 150.00);
  const std::int64_t d2 = Titulo(1, "NP-2/2", 60, 150.00);
  Exec("INSERT INTO ZELTA_FIN.CONVERSAO_TITULO_RECEBER (SEQUENCIAL_CONVERSAO, DATA) VALUES (8, :D)",
       {{"D", host_.Clock()}});
  for (auto [item, o, d] : {std::tuple{1, rtl::Variant(origem), rtl::Variant()},
                            {2, rtl::Variant(), rtl::Variant(d1)},
                            {3, rtl::Variant(), rtl::Variant(d2)}})
    Exec(
        "INSERT INTO ZELTA_FIN.ITEM_CONVERSAO_RECEBER (SEQUENCIAL_ITEM_CONVERSAO,"
        " SEQUENCIAL_CONVERSAO, SEQUENCIAL_TITULO_ORIGEM, SEQUENCIAL_TITULO_DESTINO)"
        " VALUES (:I, 8, :O, :D)",
        {{"I", item}, {"O", o}, {"D", d}});
  // A destination title shows the same conversion from the other side.
  for (std::int64_t t : {origem, d1}) {
    Mostra(t);
    Aba(abas->TabConversao);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 50 AND NUMERO = 8"), 1);
    EXPECT_EQ(abas->Q_Origem->RecordCount(), 1);
    EXPECT_EQ(abas->Q_Origem->FieldByName("NUMERO_TITULO")->AsString(), "OR-1");
    EXPECT_EQ(abas->Q_Destino->RecordCount(), 2);
    EXPECT_EQ(abas->Label_TotalOrigem->Caption(), "300,00");
    EXPECT_EQ(abas->Label_TotalDestino->Caption(), "300,00");
  }
  Mostra(origem);
  Foto(abas->TabConversao, "conversao");
  Aba(abas->TabSheet8);
  EXPECT_TRUE(abas->Panel_ComissaoTransferida->Visible());
  // One line per title, each ended.
  EXPECT_EQ(abas->Memo_ComissaoTransferida->Text(),
            "NP-1/2, chave " + std::to_string(d1) + "\nNP-2/2, chave " + std::to_string(d2) +
                "\n");
  Foto(abas->TabSheet8, "comissao_transferida");
  // Any other tab collapses it again.
  Aba(abas->TabSheet2);
  EXPECT_FALSE(abas->Panel_ComissaoTransferida->Visible());
}

TEST_F(HistoricoTituloReceber, CommissionsAndCancelledWriteOffsFollowTheListRow) {
  const std::int64_t a = Titulo(1, "CM-1", 10, 100.00);
  const std::int64_t b = Titulo(1, "CM-2", 10, 100.00);
  Exec(
      "INSERT INTO ZELTA_FIN.V_TITULO_CONTA_CORRENTE_AGENTE (ID_CONTA_CORRENTE_AGENTE,"
      " SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_REPRESENTANTE, VALOR_BASE, ALIQUOTA,"
      " VALOR_COMISSAO, STATUS) VALUES (1, :T, 1, 70, 100, 3, 3, 'Liberada')",
      {{"T", b}});
  Exec(
      "INSERT INTO ZELTA_FIN.V_CANCELAMENTO_TIT_RECEBER (ID_CANCELAMENTO, SEQUENCIAL_TITULO_RECEBER,"
      " DATA_CANCELAMENTO, USUARIO, DATA_BAIXA, VALOR) VALUES (1, :T, :D, 'JSOUZA', :D, 100)",
      {{"T", a}, {"D", host_.Clock()}});
  data::TQuery& q = *Lista()->Q_Titulo_Receber;
  q.ParamByName("EMPRESA")->SetAsInteger(0);
  q.Open();
  abas->AbreConsultasTitulo();
  ASSERT_TRUE(q.Locate("CHAVE", rtl::Variant(b)));
  EXPECT_EQ(abas->Q_Comissao->RecordCount(), 1);
  EXPECT_EQ(abas->Q_Comissao->FieldByName("RAZAO_SOCIAL")->AsString(), "AGENTE SUL REPRESENTACOES");
  EXPECT_EQ(abas->Q_HistCancelamentoBaixa->RecordCount(), 0);
  ASSERT_TRUE(q.Locate("CHAVE", rtl::Variant(a)));
  EXPECT_EQ(abas->Q_Comissao->RecordCount(), 0);
  EXPECT_EQ(abas->Q_HistCancelamentoBaixa->FieldByName("USUARIO")->AsString(), "JSOUZA");
  abas->Exibe();
  Foto(abas->TabSheet9, "cancelamentos");
  ASSERT_TRUE(q.Locate("CHAVE", rtl::Variant(b)));
  Foto(abas->TabSheet8, "comissao");
}

// Who may change and delete a comment: its writer, the company's collection users, as the
// company's sales parameters say. The session user is MSILVA.
TEST_F(HistoricoTituloReceber, CommentRights) {
  const std::int64_t t = Titulo(1, "CO-1", 10, 100.00);
  struct Caso {
    const char* autor;
    int permiteUsuario, permiteOutros;
    bool listado;
    bool exclui;
  };
  for (const Caso& c : {Caso{"MSILVA", 1, 0, false, true},
                        Caso{"MSILVA", 0, 0, true, false},
                        Caso{"MSILVA", 0, 1, true, true},
                        Caso{"JSOUZA", 1, 0, true, false},
                        Caso{"JSOUZA", 0, 1, false, false},
                        Caso{"JSOUZA", 0, 1, true, true},
                        Caso{"JSOUZA", 1, 1, true, true}}) {
    SCOPED_TRACE(std::string(c.autor) + " " + std::to_string(c.permiteUsuario) +
                 std::to_string(c.permiteOutros) + (c.listado ? " listado" : ""));
    Exec("DELETE FROM ZELTA_FIN.COMENTARIO_TITULO_RECEBER");
    Exec("DELETE FROM ZELTA_VEN.PARAMETROS_USUARIO_COBRANCA");
    Exec(
        "UPDATE ZELTA_VEN.PARAMETROS SET BO_PERMITE_USUARIO_EXCLUIR = :U,"
        " BO_PERMITE_OUTROS_EXCLUIR = :O WHERE CODIGO_EMPRESA = 1",
        {{"U", c.permiteUsuario}, {"O", c.permiteOutros}});
    if (c.listado)
      Exec(
          "INSERT INTO ZELTA_VEN.PARAMETROS_USUARIO_COBRANCA (CODIGO_EMPRESA, USUARIO)"
          " VALUES (1, 'MSILVA')");
    Comentario(t, c.autor, "Cliente prometeu pagar na sexta");
    Mostra(t);
    Aba(abas->TabSheet6);
    testsupport::ScriptedDialogs d;
    if (c.exclui) {
      d.Expect(vcl::DialogKind::MessageDlg, vcl::mrYes, "Deseja excluir registro?");
    } else {
      d.Expect(vcl::DialogKind::MessageBox, vcl::mrOk,
               "Não foi possível excluir o comentário. Por favor, verifique os parametros de "
               "\"Crédito e Cobrança\" nos Parâmetros de Vendas!");
    }
    vcl::UserClick(abas->b_Del_comentario);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM ZELTA_FIN.COMENTARIO_TITULO_RECEBER"), c.exclui ? 0 : 1);
    if (!c.exclui) {
      EXPECT_EQ(d.Shown().back().caption, "Mensagem do Sistema");
    }
  }
}

TEST_F(HistoricoTituloReceber, ACommentIsWrittenAndChangedOnlyByItsWriter) {
  const std::int64_t t = Titulo(1, "CO-2", 10, 100.00);
  Comentario(t, "JSOUZA", "Ligar para o financeiro");
  Mostra(t);
  Aba(abas->TabSheet6);
  {
    testsupport::ScriptedDialogs d;
    d.Expect(vcl::DialogKind::MessageBox, vcl::mrOk,
             "Não foi possível alterar o comentário. Apenas o usuário de criação poderá altera-lo!");
    vcl::UserDblClick(abas->DBGrid_Comentario);
  }
  {
    testsupport::ScriptedDialogs d;
    d.Modal("F_Acompanhamento_Titulo_Receber", [](vcl::TForm& f) {
      auto& a = static_cast<TF_Acompanhamento_Titulo_Receber&>(f);
      EXPECT_FALSE(a.cbProxAcompanhamento->Checked());
      EXPECT_FALSE(a.DBEDATA_PROX_OCORRENCIA->Enabled());
      a.DBRichEdit1->UserType("Boleto reenviado por e-mail");
      vcl::UserClick(a.cbProxAcompanhamento);
      EXPECT_TRUE(a.DBEDATA_PROX_OCORRENCIA->Enabled());
      vcl::UserTypeDate(a.DBEDATA_PROX_OCORRENCIA, rtl::EncodeDate(2026, 3, 20));
      testsupport::Screenshot(f, "historico_acompanhamento");
      vcl::UserClick(a.B_Grava);
    });
    vcl::UserClick(abas->b_add_adiciona);
  }
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM ZELTA_FIN.COMENTARIO_TITULO_RECEBER WHERE USUARIO = 'MSILVA'"
                  " AND COMENTARIO = 'Boleto reenviado por e-mail' AND SEQUENCIAL_TITULO_RECEBER = :T"
                  " AND DATA_PROX_OCORRENCIA = :D AND DATA_OCORRENCIA IS NOT NULL",
                  {{"T", t}, {"D", rtl::EncodeDate(2026, 3, 20)}}),
            1);
  // The newest comes first; its writer changes it.
  ASSERT_EQ(abas->Q_Comentario->RecordCount(), 2);
  abas->Q_Comentario->First();
  EXPECT_EQ(abas->Q_Comentario->FieldByName("USUARIO")->AsString(), "MSILVA");
  Foto(abas->TabSheet6, "comentarios");
  {
    testsupport::ScriptedDialogs d;
    d.Modal("F_Acompanhamento_Titulo_Receber", [](vcl::TForm& f) {
      auto& a = static_cast<TF_Acompanhamento_Titulo_Receber&>(f);
      EXPECT_TRUE(a.cbProxAcompanhamento->Checked());
      // Unticking keeps the date.
      vcl::UserClick(a.cbProxAcompanhamento);
      EXPECT_FALSE(a.DBEDATA_PROX_OCORRENCIA->Enabled());
      vcl::UserReplaceText(a.DBRichEdit1, "Pagamento confirmado");
      vcl::UserClick(a.B_Grava);
    });
    vcl::UserClick(abas->b_Mod_Comentario);
  }
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM ZELTA_FIN.COMENTARIO_TITULO_RECEBER WHERE USUARIO = 'MSILVA'"
                  " AND COMENTARIO = 'Pagamento confirmado' AND DATA_PROX_OCORRENCIA IS NOT NULL"),
            1);
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM ZELTA_FIN.COMENTARIO_TITULO_RECEBER WHERE USUARIO = 'JSOUZA'"
                  " AND COMENTARIO = 'Ligar para o financeiro'"),
            1);
}

// Another clerk deletes the comment while it is being changed: the change is refused with
// why, nothing comes back to life.
TEST_F(HistoricoTituloReceber, ACommentDeletedMeanwhileIsNotWrittenBack) {
  const std::int64_t t = Titulo(1, "CO-3", 10, 100.00);
  const std::int64_t id = Comentario(t, "MSILVA", "Aguardando retorno");
  Mostra(t);
  Aba(abas->TabSheet6);
  {
    testsupport::ScriptedDialogs d;
    d.Modal("F_Acompanhamento_Titulo_Receber", [&](vcl::TForm& f) {
      auto& a = static_cast<TF_Acompanhamento_Titulo_Receber&>(f);
      vcl::UserReplaceText(a.DBRichEdit1, "Retornou: paga amanhã");
      std::unique_ptr<data::TDatabase> outra = db().OpenSecondConnection();
      hostdb::Exec(*outra,
                   "DELETE FROM ZELTA_FIN.COMENTARIO_TITULO_RECEBER"
                   " WHERE ID_COMENTARIO_TITULO_RECEBER = :I",
                   {{"I", id}});
      outra.reset();
      vcl::UserClick(a.B_Grava);
      EXPECT_EQ(erros, (std::vector<std::string>{
                           "O comentário foi excluído por outro usuário enquanto era alterado: a"
                           " alteração não foi gravada."}));
      erros.clear();
      a.Cancela();
      a.SetModalResult(vcl::mrCancel);
    });
    vcl::UserClick(abas->b_Mod_Comentario);
  }
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM ZELTA_FIN.COMENTARIO_TITULO_RECEBER"), 0);
}

TEST_F(HistoricoTituloReceber, AnObservationWithoutDayOrValueDisappears) {
  Exec("UPDATE ZELTA.CONFIG_ZELTA SET CODIGO_COOPERATIVA = 4");
  const std::int64_t t = Titulo(1, "OB-1", 10, 100.00);
  data::TQuery& q = Mostra(t);
  EXPECT_TRUE(abas->TabSheet3->TabVisible());
  q.Edit();
  data::TQuery& o = *abas->Q_Observacao;
  struct Caso {
    rtl::Variant dia, valor;
    int linhas;
  };
  for (const Caso& c : {Caso{"", 10.0, 0}, Caso{"12", {}, 0}, Caso{"12", 35.5, 1}}) {
    vcl::UserClick(abas->b_add_pagar);
    o.FieldByName("DIA")->SetValue(c.dia);
    o.FieldByName("N_NOTA")->SetAsString("4471");
    o.FieldByName("VALOR")->SetValue(c.valor);
    o.Post();
    EXPECT_EQ(o.RecordCount(), c.linhas);
  }
  Foto(abas->TabSheet3, "observacoes");
  abas->AntesGravar();
  abas->DepoisGravar();
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM ZELTA_FIN.TITULO_RECEBER_OBSERVACAO WHERE"
                  " SEQUENCIAL_TITULO_RECEBER = :T AND OBSERVACAO1 = '12' AND OBSERVACAO4 = 35.5",
                  {{"T", t}}),
            1);
  // A change that empties the day takes the stored row away too.
  vcl::UserClick(abas->b_modifica_pagar);
  o.FieldByName("DIA")->SetAsString("");
  o.Post();
  abas->AntesGravar();
  abas->DepoisGravar();
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM ZELTA_FIN.TITULO_RECEBER_OBSERVACAO"), 0);
  q.Cancel();
  // Without a cooperative the tab is not shown.
  Exec("UPDATE ZELTA.CONFIG_ZELTA SET CODIGO_COOPERATIVA = 0");
  Mostra(t);
  EXPECT_FALSE(abas->TabSheet3->TabVisible());
}

TEST_F(HistoricoTituloReceber, ProfitAndLossTakesTheOpenValueInTheChosenCurrency) {
  Exec("UPDATE ZELTA.CONFIG_ZELTA SET CONTROLA_LUCRO_PERDA = 1");
  const std::int64_t t = Titulo(1, "LP-1", 10, 100.00);
  data::TQuery& q = Mostra(t);
  ASSERT_TRUE(abas->TabSheet7->TabVisible());
  form->Show();  // the clerk is in the detail window
  Aba(abas->TabSheet7);
  q.Edit();
  abas->DBLookup_IndiceLucroPerda->UserPick(abas->DBLookup_IndiceLucroPerda->ItemCount() > 0 ? 0 : -1);
  const std::string escolhida = abas->DBLookup_IndiceLucroPerda->Text();
  vcl::UserKey(abas->DBLookup_IndiceLucroPerda, vcl::VK_TAB);
  // The first currency by name is the dollar, worth 5 on the title's due date.
  EXPECT_EQ(escolhida, "Dólar");
  EXPECT_DOUBLE_EQ(q.FieldByName("VALOR_LUCRO_PERDA")->AsFloat(), 500.0);
  testsupport::Screenshot(*form, "historico_lucros_perdas");
  q.Cancel();
  Exec("UPDATE ZELTA.CONFIG_ZELTA SET CONTROLA_LUCRO_PERDA = 0");
  Mostra(t);
  EXPECT_FALSE(abas->TabSheet7->TabVisible());
}

TEST_F(HistoricoTituloReceber, TheCreditBureauTabListsTheNoticeWithItsSlipLeftForLater) {
  const std::int64_t a = Titulo(1, "SP-1", -40, 100.00);
  const std::int64_t b = Titulo(1, "SP-2", -40, 200.00);
  Exec(
      "INSERT INTO ZELTA_FIN.SERASA_PEFIN (ID_SERASA_PEFIN, NUMERO_REMESSA, DATA_FECHAMENTO,"
      " USUARIO_FECHAMENTO) VALUES (1, 12, :D, 'JSOUZA')",
      {{"D", host_.Clock()}});
  Exec(
      "INSERT INTO ZELTA_FIN.SERASA_PEFIN_ITEM (ID_SERASA_PEFIN_ITEM, SEQUENCIAL_TITULO_RECEBER,"
      " ID_SERASA_PEFIN, INDICADOR_TIPO_COMUNICADO, VALOR_BOLETO, DATA_VENCIMENTO)"
      " VALUES (5, :T, 1, 'B', 300, :D)",
      {{"T", a}, {"D", rtl::DateOf(host_.Clock()) + 10}});
  for (auto [id, t] : {std::pair{1, a}, std::pair{2, b}})
    Exec(
        "INSERT INTO ZELTA_FIN.SERASA_PEFIN_ITEM_DOCUMENTO (ID_SERASA_PEFIN_ITEM_DOCUMENTO,"
        " ID_SERASA_PEFIN_ITEM, SEQUENCIAL_TITULO_RECEBER) VALUES (:I, 5, :T)",
        {{"I", id}, {"T", t}});
  Mostra(b);
  Aba(abas->TabSerasa);
  EXPECT_EQ(abas->Q_OrigemSerasa->RecordCount(), 2);
  EXPECT_TRUE(abas->Q_BoletoSerasa->IsEmpty());
  Mostra(a);
  Aba(abas->TabSerasa);
  EXPECT_EQ(abas->Q_BoletoSerasa->FieldByName("NUMERO_REMESSA")->AsInteger(), 12);
  // Off until the slip tab of the detail window takes it over.
  EXPECT_FALSE(abas->btnVisualizaBoletoSerasa->Enabled());
  EXPECT_EQ(abas->btnVisualizaBoletoSerasa->Hint(), "");
  Foto(abas->TabSerasa, "serasa");
}

TEST(DireitoComentario, DeletionByWriterOrCollectionUser) {
  struct Caso {
    TDireitoExclusaoComentario d;
    const char* autor;
    bool pode;
  };
  for (const Caso& c : {Caso{{true, false, false}, "ANA", true},
                        Caso{{true, false, false}, "BIA", false},
                        Caso{{false, true, true}, "BIA", true},
                        Caso{{false, true, false}, "BIA", false},
                        Caso{{false, false, true}, "ANA", false}})
    EXPECT_EQ(PodeExcluirComentario(c.d, c.autor, "ANA"), c.pode) << c.autor;
}

}  // namespace

namespace {

// The demo's titles, shown through the receivables list.
class HistoricoDemo : public testsupport::DemoDatabaseTest {
 protected:
  HistoricoDemo() {
    SetDatabase1(&db());
    lista = vcl::Create<TF_Titulo_Receber_Novo>(nullptr);
    form = vcl::Create<vcl::TForm>(nullptr);
    form->SetClientWidth(896);
    form->SetClientHeight(316);
    paginas = new vcl::TPageControl(form);
    paginas->SetParent(form);
    paginas->SetBounds(4, 4, 888, 300);
    abas = new TAbasHistoricoTituloReceber(form, paginas, lista->DS_Titulo_Receber);
    paginas->OnChange = [this](vcl::TObject*) { abas->MudaAba(); };
  }
  void Aba(vcl::TTabSheet* aba) { ASSERT_TRUE(paginas->UserSelectTab(aba)); }
  ~HistoricoDemo() override {
    form->Free();
    lista->Free();
    SetDatabase1(nullptr);
  }
  void Mostra(const std::string& numero) {
    data::TQuery& q = *lista->Q_Titulo_Receber;
    q.Close();
    q.ParamByName("EMPRESA")->SetAsInteger(0);
    q.ParamByName("CHAVE")->SetValue(
        hostdb::Scalar(db(), "SELECT SEQUENCIAL_TITULO_RECEBER FROM ZELTA_FIN.TITULO_RECEBER"
                             " WHERE NUMERO_TITULO = :N",
                       {{"N", numero}}));
    q.Open();
    ASSERT_EQ(q.RecordCount(), 1) << numero;
    paginas->SetActivePage(paginas->Pages(0));  // the detail opens on its first page
    abas->Exibe();
  }
  std::vector<std::string> Especies() {
    std::vector<std::string> r;
    data::TQuery& b = *abas->Q_Baixa;
    for (b.First(); !b.Eof(); b.Next()) r.push_back(b.FieldByName("ESPECIE")->AsString());
    return r;
  }

  TF_Titulo_Receber_Novo* lista = nullptr;
  vcl::TForm* form = nullptr;
  vcl::TPageControl* paginas = nullptr;
  TAbasHistoricoTituloReceber* abas = nullptr;
};

TEST_F(HistoricoDemo, BankAndChequeReceiptsFactoringAndAConversion) {
  Mostra("LQ-0001");
  EXPECT_EQ(Especies(), (std::vector<std::string>{"DEP", "PRE"}));
  EXPECT_DOUBLE_EQ(abas->Q_Resumo->FieldByName("VALOR_LIQUIDO_N")->AsFloat(), 1200);
  Mostra("FT-0001");
  EXPECT_TRUE(abas->TabSheet4->TabVisible());
  EXPECT_TRUE(abas->RB_Factoring->Checked());
  EXPECT_FALSE(abas->RB_Banco->Checked());
  Mostra("CV-0001");
  EXPECT_EQ(Especies(), (std::vector<std::string>{"BAI"}));
  Aba(abas->TabConversao);
  EXPECT_EQ(abas->Q_Destino->RecordCount(), 2);
  EXPECT_EQ(abas->Label_TotalDestino->Caption(), "900,00");
  Aba(abas->TabSheet8);
  EXPECT_TRUE(abas->Panel_ComissaoTransferida->Visible());
}

}  // namespace
