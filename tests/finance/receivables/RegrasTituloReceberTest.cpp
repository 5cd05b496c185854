// The save rules of a receivable title, driven as the detail window drives them: a new row
// through B_Novo, its fields typed, the post and the apply of the cached change.
#include <functional>
#include <memory>

#include "frame/routines/U_ZELTA.h"
#include "platform/rtl/Rounding.h"
#include "platform/vcl/Simulate.h"
#include "tests/finance/Maos.h"
#include "tests/finance/receivables/TituloReceberFixture.h"

namespace {

class RegrasTituloReceber : public TituloReceberTest {
 protected:
  data::TQuery& Q() { return *lista->Q_Titulo_Receber; }
  // A new title as the detail opens it: the list on no title, then B_Novo.
  void Novo(double valor = 100) {
    data::TQuery& q = *Lista()->Q_Titulo_Receber;
    q.Close();
    q.ParamByName("CHAVE")->SetAsFloat(-1);
    q.Open();
    vcl::UserClick(lista->B_Novo);
    q.FieldByName("NUMERO_TITULO")->SetAsString("M-1");
    q.FieldByName("CODIGO_EMPENHO")->SetAsInteger(10);
    q.FieldByName("CODIGO_CLIENTE")->SetAsInteger(500);
    q.FieldByName("RAZAO_SOCIAL_CLIENTE")->SetAsString("MERCADO BOA VISTA LTDA");
    q.FieldByName("ID_ESPECIE_COBRANCA")->SetAsInteger(1);
    q.FieldByName("VALOR")->SetAsFloat(valor);
    const rtl::TDateTime segunda = rtl::EncodeDate(2026, 4, 6);
    q.FieldByName("DATA_VENCIMENTO")->SetAsDateTime(segunda);
    q.FieldByName("DATA_VENCIMENTO_ORIGINAL")->SetAsDateTime(segunda);
  }
  // Posts and writes as the detail's save does; false when a rule refused.
  bool Grava() {
    try {
      Q().Post();
    } catch (const rtl::EAbort&) {
      return false;
    }
    Q().ApplyUpdates();
    Q().CommitUpdates();
    return true;
  }
  long long Titulos() { return Conta("SELECT COUNT(*) FROM ZELTA_FIN.TITULO_RECEBER"); }
  // The unified chart: account 900 of company 1 for commitment 10, with cost objects.
  void PlanoUnificado(bool obrigatorio) {
    detalhe->plano_contas_unificado = 1;
    Exec(
        "INSERT INTO ZELTA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA,"
        " POSSUI_CENTRO_CUSTO, POSSUI_OBJETO_CUSTO) VALUES (900, 1, 10, 1, 1)");
    Exec("INSERT INTO ZELTA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO) VALUES (5, 'Abate')");
    Exec(
        "INSERT INTO ZELTA_FIS.CONTA_CONTABIL_OBJETO_CUSTO (CODIGO_CONTA_CONTABIL,"
        " CODIGO_OBJETO_CUSTO) VALUES (900, 5)");
    Exec(
        "INSERT INTO ZELTA_FIN.PARAMETROS (CODIGO_EMPRESA, OBRIGATORIO_OBJETO_CUSTO) VALUES (1, "
        ":O)",
        {{"O", obrigatorio ? 1 : 0}});
  }
};

TEST_F(RegrasTituloReceber, EachCheckRefusesWithItsMessageAndWritesNothing) {
  using Preparo = std::function<void()>;
  struct Caso {
    const char* regra;
    Preparo preparo;
    vcl::DialogKind tipo;
    const char* mensagem;  // nullptr: accepted
  };
  const rtl::TDateTime hoje = rtl::Date();
  auto emissao = [this, hoje](int dias) {
    Exec("DELETE FROM ZELTA_FIS.PARAMETRO_CONTABIL");
    Exec(
        "INSERT INTO ZELTA_FIS.PARAMETRO_CONTABIL (NOME, VALOR_N)"
        " VALUES ('p$dias_emissao_titulo_avulso', 5)");
    Q().FieldByName("DATA_EMISSAO")->SetAsDateTime(hoje - dias);
  };
  const std::vector<Caso> casos = {
      {"origem faturamento sem a janela de títulos da nota",
       [this] { Q().FieldByName("ORIGEM")->SetAsString("F"); }, vcl::DialogKind::MessageDlg,
       "Não é possível incluir títulos com a Origem Faturamento!"},
      {"origem faturamento com a janela",
       [this] {
         DefineFaturamentoNotaSaidaExiste(true);
         Q().FieldByName("ORIGEM")->SetAsString("F");
       },
       vcl::DialogKind::MessageDlg, nullptr},
      {"grupo do empenho", [this] { Q().FieldByName("CODIGO_EMPENHO")->SetAsInteger(20); },
       vcl::DialogKind::MessageDlg,
       "O empenho deve pertencer a um grupo de empenho do tipo 'Receitas' ou 'Não Operacionais' !"},
      {"grupo da conta contábil",
       [this] {
         detalhe->plano_contas_unificado = 1;
         Q().FieldByName("CODIGO_EMPENHO")->SetAsInteger(20);
       },
       vcl::DialogKind::MessageDlg,
       "A Conta Contábil deve pertencer a um grupo do tipo 'Receitas' ou 'Não Operacionais' !"},
      {"objeto de custo obrigatório", [this] { PlanoUnificado(true); },
       vcl::DialogKind::ShowMessage, "Objeto de Custo Obrigatório"},
      {"objeto de custo não permitido",
       [this] {
         PlanoUnificado(false);
         Q().FieldByName("CODIGO_OBJETO_CUSTO")->SetAsInteger(6);
       },
       vcl::DialogKind::MessageDlg,
       "Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! "},
      {"objeto de custo da conta",
       [this] {
         PlanoUnificado(true);
         detalhe->objetoCusto = "5";
         Q().FieldByName("CODIGO_OBJETO_CUSTO")->SetAsInteger(5);
       },
       vcl::DialogKind::MessageDlg, nullptr},
      {"conta contábil de outra empresa",
       [this] {
         detalhe->plano_contas_unificado = 1;
         Exec(
             "INSERT INTO ZELTA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA,"
             " CONTA) VALUES (901, 2, 10)");
       },
       vcl::DialogKind::MessageDlg,
       "Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! "
       "É necessário configurá-la no cadastro de Plano de Contas! "},
      {"conta contábil da matriz",
       [this] {
         detalhe->plano_contas_unificado = 1;
         Exec(
             "INSERT INTO ZELTA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA,"
             " CONTA) VALUES (901, 2, 10)");
         Exec("INSERT INTO ZELTA_FIS.FILIAL (CODIGO_EMPRESA, CODIGO_EMPRESA_FILIAL) VALUES (2, 1)");
       },
       vcl::DialogKind::MessageDlg, nullptr},
      {"objeto de custo obrigatório sem plano unificado",
       [this] {
         Exec(
             "INSERT INTO ZELTA_FIN.PARAMETROS (CODIGO_EMPRESA, OBRIGATORIO_OBJETO_CUSTO)"
             " VALUES (1, 1)");
       },
       vcl::DialogKind::ShowMessage, "Objeto de Custo Obrigatório"},
      {"emissão seis dias atrás", [&] { emissao(6); }, vcl::DialogKind::MessageBox,
       "Data de Emissão não permitida!"},
      {"emissão cinco dias atrás", [&] { emissao(5); }, vcl::DialogKind::MessageBox, nullptr},
      {"emissão futura", [&] { emissao(-1); }, vcl::DialogKind::MessageBox,
       "Data de Emissão não permitida!"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.regra);
    db().StartTransaction();
    Novo();
    c.preparo();
    const long long antes = Titulos();
    if (c.mensagem) dialogos.Expect(c.tipo, vcl::mrOk, c.mensagem);
    EXPECT_EQ(Grava(), c.mensagem == nullptr);
    EXPECT_EQ(Titulos(), antes + (c.mensagem ? 0 : 1));
    if (c.mensagem) {
      EXPECT_EQ(Q().State(), data::dsInsert);
    }
    Q().Cancel();
    db().Rollback();
    Exec("DELETE FROM ZELTA_FIN.PARAMETROS");
    DefineFaturamentoNotaSaidaExiste(false);
    detalhe->plano_contas_unificado = 0;
    detalhe->objetoCusto.clear();
  }
  // The accepted issue date locked its editor; the range in the refusal is today's.
  EXPECT_NE(std::find(detalhe->chamadas.begin(), detalhe->chamadas.end(), "BloqueiaDataEmissao"),
            detalhe->chamadas.end());
  bool achou = false;
  for (const std::string& t : dialogos.Texts())
    if (t.find(" Informe uma data entre " + rtl::DateToStr(hoje - 5) + " e " +
               rtl::DateToStr(hoje)) != std::string::npos)
      achou = true;
  EXPECT_TRUE(achou);
}

TEST_F(RegrasTituloReceber, DefaultsOfANewTitleAndTheOriginsAnEditMayNotTake) {
  TF_Titulo_Receber_Novo* j = Lista();
  maos::EscolheEmpresa(j->DBLookupComboBox1, 2);
  Novo();
  data::TQuery& q = Q();
  EXPECT_EQ(q.FieldByName("CODIGO_EMPRESA")->AsInteger(), 2);
  EXPECT_EQ(q.FieldByName("CODIGO_EMPRESA_LOCAL")->AsInteger(), 2);
  EXPECT_EQ(q.FieldByName("ORIGEM")->AsString(), "D");
  EXPECT_EQ(q.FieldByName("MANUAL")->AsInteger(), 1);
  EXPECT_EQ(q.FieldByName("SITUACAO_APROVACAO")->AsString(), "P");
  EXPECT_EQ(q.FieldByName("DESCRICAO_SITUACAO_APROVACAO")->AsString(), "Pendente");
  EXPECT_EQ(q.FieldByName("CODIGO_INDICE")->AsInteger(), 1);
  EXPECT_EQ(q.FieldByName("CODIGO_ESPECIE")->AsString(), "TIT");
  EXPECT_EQ(q.FieldByName("CIFRA_MOEDA_NACIONAL")->AsString(), "R$");
  EXPECT_EQ(q.FieldByName("NUMERO_TITULO_BANCO")->AsString(), ".");
  EXPECT_EQ(q.FieldByName("DATA_EMISSAO")->AsDateTime(), rtl::Date());
  EXPECT_EQ(detalhe->chamadas, (std::vector<std::string>{"AbreConsultasTitulo", "b_parcela on",
                                                         "NovoRegistro", "DBEdit11Exit"}));
  ASSERT_TRUE(Grava());
  const std::int64_t chave = q.FieldByName("CHAVE")->AsInteger();
  EXPECT_EQ(Scalar("SELECT SEQUENCIAL_ESPECIE_TITULO FROM ZELTA_FIN.TITULO_RECEBER"
                   " WHERE SEQUENCIAL_TITULO_RECEBER = :T",
                   {{"T", chave}})
                .AsInteger(),
            2);
  EXPECT_EQ(q.FieldByName("DESCRICAO_TITULO")->AsString(), "MERCADO BOA VISTA LTDA");
  EXPECT_EQ(q.FieldByName("TIPO_COBRANCA")->AsString(), "CO");
  EXPECT_EQ(detalhe->old_banco.IsNull(), true);
  // "<Todas>" gives the session's company.
  maos::EscolheEmpresa(j->DBLookupComboBox1, 0);
  Novo();
  EXPECT_EQ(q.FieldByName("CODIGO_EMPRESA")->AsInteger(), 1);
  q.Cancel();

  // An edit disables the origins a title may not take; a billing title shown keeps its own.
  Exec("UPDATE ZELTA_FIN.TITULO_RECEBER SET ORIGEM = 'F' WHERE SEQUENCIAL_TITULO_RECEBER = :T",
       {{"T", chave}});
  q.Close();
  q.ParamByName("CHAVE")->SetAsFloat(static_cast<double>(chave));
  q.Open();
  detalhe->exibindo = true;
  vcl::UserClick(j->B_Altera);
  EXPECT_EQ(detalhe->origensDesabilitadas,
            (std::vector<std::string>{"F", "T", "A", "M", "O", "D", "P"}));
  EXPECT_EQ(detalhe->chamadas.back(), "AlteraRegistro");
  q.Cancel();
}

TEST_F(RegrasTituloReceber, AnAdvanceRefundStaysWithinTheAdvance) {
  // An advance of 100.00 with 60.00 paid and another refund of 30.00.
  Exec(
      "INSERT INTO ZELTA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, VALOR)"
      " VALUES (40, 1, 100)");
  Exec(
      "INSERT INTO ZELTA_FIN.ADIANTAMENTO_FORNECEDOR (ID_ADIANTAMENTO_FORNECEDOR,"
      " SEQUENCIAL_TITULO_PAGAR, VALOR_ADIANTAMENTO, DATA_CRIACAO) VALUES (8, 40, 100, :D)",
      {{"D", rtl::EncodeDateTime(2026, 3, 2, 14, 5, 0)}});
  Exec(
      "INSERT INTO ZELTA_MAT.VENCIMENTOS_NOTA (ID_VENCIMENTO_NOTA, SEQUENCIAL_NOTA_ENTRADA,"
      " SEQUENCIAL_TITULO_PAGAR, VALOR_PAGO) VALUES (1, 1, 40, 60)");
  const std::int64_t outro = Titulo(1, "R-1", 10, 30);
  Exec(
      "INSERT INTO ZELTA_FIN.ADIANTAMENTO_RESARCIMENTO (ID_ADIANTAMENTO_FORNECEDOR,"
      " SEQUENCIAL_TITULO_RECEBER) VALUES (8, :T)",
      {{"T", outro}});
  for (double valor : {10.01, 10.00}) {
    SCOPED_TRACE(valor);
    Novo(valor);
    // The detail records the refund before the title is saved.
    Exec(
        "INSERT INTO ZELTA_FIN.ADIANTAMENTO_RESARCIMENTO (ID_ADIANTAMENTO_FORNECEDOR,"
        " SEQUENCIAL_TITULO_RECEBER) VALUES (8, :T)",
        {{"T", Q().FieldByName("CHAVE")->Value()}});
    const bool aceito = rtl::RoundDecimal(valor, 2) <= 10.0;
    if (!aceito)
      dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                      "Este título pertence a um Adiantamento de Fornecedores do dia 02/03/2026 "
                      "14:05:00.A somatória dos ressarcimentos: 40,01 com valor compensado :60,00, "
                      "ultrapassa o valor do adiantamento:100,00. Por Favor, verifique!");
    const long long antes = Titulos();
    EXPECT_EQ(Grava(), aceito);
    EXPECT_EQ(Titulos(), antes + (aceito ? 1 : 0));
    EXPECT_EQ(lista->id_adiantamento_fornecedor, aceito ? 0 : 8);
    if (!aceito) {
      Q().Cancel();
      Exec("DELETE FROM ZELTA_FIN.ADIANTAMENTO_RESARCIMENTO WHERE SEQUENCIAL_TITULO_RECEBER <> :T",
           {{"T", outro}});
    }
  }
}

TEST_F(RegrasTituloReceber, InactiveEntitiesAreNamedInOrder) {
  for (int e : {100, 101, 102})
    Exec("UPDATE ZELTA_VEN.ENTIDADE SET ATIVA = 0 WHERE ID_ENTIDADE = :E", {{"E", e}});
  Novo();
  Q().FieldByName("CODIGO_CLIENTE_EMITENTE")->SetAsInteger(501);
  Q().FieldByName("EMITENTE")->SetAsString("ATACADO PAMPA LTDA");
  Q().FieldByName("CODIGO_REPRESENTANTE")->SetAsInteger(70);
  Q().FieldByName("RAZAO_SOCIAL_REPRESENTANTE")->SetAsString("AGENTE SUL REPRESENTACOES");
  const char* const mensagens[] = {
      "Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ",
      "Atenção! Esse Emitente encontra-se inativado no Sistema. Verificar o Cadastro de "
      "Entidades! ",
      "Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "};
  int entidade = 100;
  for (const char* m : mensagens) {
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk, m);
    EXPECT_FALSE(Grava());
    EXPECT_EQ(Titulos(), 0);
    Exec("UPDATE ZELTA_VEN.ENTIDADE SET ATIVA = 1 WHERE ID_ENTIDADE = :E", {{"E", entidade++}});
  }
  EXPECT_TRUE(Grava());
  EXPECT_EQ(Titulos(), 1);
}

TEST_F(RegrasTituloReceber, AfterPostLinksTheInvoiceAndKeepsTheExtendedDueDate) {
  Exec("UPDATE ZELTA.CONFIG_ZELTA SET UTILIZA_REPLICACAO_DADOS = 1");
  TNotaFaturadaAtual nota{rtl::Variant(31LL), rtl::Variant(900LL)};
  DefineNotaFaturada([&nota] { return nota; });
  // A link of another order for this invoice is updated; without one a link is inserted.
  for (bool existe : {true, false}) {
    SCOPED_TRACE(existe);
    Novo();
    const rtl::Variant chave = Q().FieldByName("CHAVE")->Value();
    if (existe)
      Exec(
          "INSERT INTO ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER (ID_RELACIONAMENTO_TITULO_RECEB,"
          " SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_PEDIDO, SEQUENCIAL_NOTA_SAIDA)"
          " VALUES (9000, :T, 12, 900)",
          {{"T", chave}});
    Q().FieldByName("CODIGO_BANCO")->SetAsInteger(341);
    ASSERT_TRUE(Grava());
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER"
                    " WHERE SEQUENCIAL_TITULO_RECEBER = :T AND SEQUENCIAL_PEDIDO = 31"
                    " AND SEQUENCIAL_NOTA_SAIDA = 900",
                    {{"T", chave}}),
              1);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER"
                    " WHERE SEQUENCIAL_TITULO_RECEBER = :T",
                    {{"T", chave}}),
              1);
    EXPECT_EQ(detalhe->old_banco.AsInteger(), 341);
  }
  EXPECT_NE(std::find(detalhe->chamadas.begin(), detalhe->chamadas.end(), "BloqueiaEmpresa"),
            detalhe->chamadas.end());
  // A due date on a Saturday is stored on the Monday the extension gives; the rules ran twice.
  lista->avulsa = true;
  Novo();
  Q().FieldByName("DATA_VENCIMENTO")->SetAsDateTime(rtl::EncodeDate(2026, 4, 4));
  detalhe->validacoesConta = 0;
  ASSERT_TRUE(Grava());
  EXPECT_EQ(detalhe->validacoesConta, 2);
  EXPECT_EQ(Scalar("SELECT DATA_VENCIMENTO FROM ZELTA_FIN.TITULO_RECEBER"
                   " WHERE SEQUENCIAL_TITULO_RECEBER = :T",
                   {{"T", Q().FieldByName("CHAVE")->Value()}})
                .AsDateTime(),
            rtl::EncodeDate(2026, 4, 6));
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER"
                  " WHERE SEQUENCIAL_TITULO_RECEBER = :T",
                  {{"T", Q().FieldByName("CHAVE")->Value()}}),
            0);
}

TEST_F(RegrasTituloReceber, AnEmptyBilledListLinksTheTitleToNoInvoice) {
  DefineNotaFaturada([] { return TNotaFaturadaAtual{}; });
  Novo();
  const rtl::Variant chave = Q().FieldByName("CHAVE")->Value();
  ASSERT_TRUE(Grava());
  EXPECT_EQ(Titulos(), 1);
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER"
                  " WHERE SEQUENCIAL_TITULO_RECEBER = :T",
                  {{"T", chave}}),
            0);
}

// A clerk alters a title loaded open while another, on a connection of his own, enters its
// receipt: the alteration would undo the receipt, so it is refused and nothing of it is written.
TEST_F(RegrasTituloReceber, AnAlterationOfATitleReceivedMeanwhileIsRefused) {
  for (const bool recebido : {false, true}) {
    SCOPED_TRACE(recebido ? "recebido por outro" : "ninguém recebeu");
    const std::int64_t t = Titulo(1, recebido ? "R-2" : "R-1", 10, 100);
    data::TQuery& q = *Lista()->Q_Titulo_Receber;
    q.Close();
    for (const char* p : {"ABERTO", "LIQUIDADO", "VENCIDO"}) q.ParamByName(p)->SetAsString("S");
    q.ParamByName("CHAVE")->SetAsFloat(static_cast<double>(t));
    q.ParamByName("EMPRESA")->SetAsInteger(1);
    q.Open();
    ASSERT_EQ(q.RecordCount(), 1);
    q.Edit();
    q.FieldByName("VALOR")->SetAsFloat(150);
    if (recebido) {
      std::unique_ptr<data::TDatabase> outra = db().OpenSecondConnection();
      outra->StartTransaction();
      hostdb::Exec(*outra,
                   "UPDATE ZELTA_FIN.TITULO_RECEBER SET VALOR_RECEBIDO = 100, DATA_BAIXA = :D"
                   " WHERE SEQUENCIAL_TITULO_RECEBER = :T",
                   {{"D", rtl::DateOf(host_.Clock())}, {"T", t}});
      outra->Commit();
    }
    q.Post();
    if (!recebido) {
      q.ApplyUpdates();
      q.CommitUpdates();
    } else {
      try {
        q.ApplyUpdates();
        ADD_FAILURE() << "a alteração foi gravada";
      } catch (const rtl::Exception& e) {
        EXPECT_EQ(e.Message(),
                  "O título foi baixado por outro usuário enquanto era alterado: a alteração não"
                  " foi gravada.");
      }
      EXPECT_TRUE(q.UpdatesPending());
      q.CancelUpdates();
    }
    const std::string onde = " FROM ZELTA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :T";
    EXPECT_DOUBLE_EQ(Scalar("SELECT VALOR" + onde, {{"T", t}}).AsFloat(), recebido ? 100 : 150);
    EXPECT_DOUBLE_EQ(Scalar("SELECT VALOR_RECEBIDO" + onde, {{"T", t}}).AsFloat(),
                     recebido ? 100 : 0);
  }
}

}  // namespace
