// The payables list as its callers drive it: the search and its filters, opening on one key,
// the alteration entry of an approved title and the record's refresh when it is edited.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "hostdb/StandIns.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "tests/finance/Maos.h"
#include "tests/finance/payables/TituloPagarFixture.h"

namespace {

class ListaTituloPagar : public TituloPagarTest {
 protected:
  ListaTituloPagar() {
    Titulo({.numero = "A1", .vence = 5});
    Titulo({.numero = "A2", .vence = -5});
    Titulo({.numero = "L1", .vence = -10, .baixa = -1});
    Titulo({.numero = "O1", .vence = 5, .criador = "RSOUZA"});
    Titulo({.numero = "X1", .vence = 5, .especie = 4});
    pagfor = Titulo({.numero = "P1", .vence = 3});
    const std::int64_t p2 = Titulo({.numero = "P2", .vence = 3});
    Titulo({.numero = "E2", .vence = 5, .empresa = 2});
    Titulo({.numero = "E3", .vence = 5, .empresa = 3});
    Titulo({.numero = "V1", .vence = rtl::EncodeDate(2024, 1, 15) - hoje});
    Titulo({.numero = "V2", .vence = rtl::EncodeDate(2024, 2, 10) - hoje});
    Exec("INSERT INTO ZELTA_FIN.ITEM_PAGAMENTO_ELETRONICO (ID_ITEM_PAGAMENTO_ELETRONICO,"
         " SEQUENCIAL_TITULO_PAGAR, RETORNO) VALUES (1, :T, NULL)",
         {{"T", pagfor}});
    Exec("INSERT INTO ZELTA_FIN.ITEM_PAGAMENTO_ELETRONICO (ID_ITEM_PAGAMENTO_ELETRONICO,"
         " SEQUENCIAL_TITULO_PAGAR, RETORNO) VALUES (2, :T, 'BD')",
         {{"T", p2}});
  }
  std::int64_t pagfor = 0;
};

using Nums = std::vector<std::string>;

TEST_F(ListaTituloPagar, TheSearchListsWhatItsFiltersChoose) {
  struct Caso {
    const char* nome;
    bool abertos, liquidados, vencidos, pagfor;
    int empresa;       // the company picked in the company list
    int verTodos;      // visualizar_titulo_pagar of the clerk; -1 without a row
    int campo;         // ComboBox1
    int operador;      // ComboBox2
    const char* texto;  // Word_Search
    Nums esperado;
    const char* parametro = nullptr;  // the search parameter and the value it got
    const char* valor = nullptr;
  };
  const Nums todos = {"A1", "A2", "E2", "L1", "O1", "P1", "P2", "V1", "V2"};
  const Caso casos[] = {
      {"abertos a vencer", true, false, false, false, 0, 1, 0, 0, "",
       {"A1", "E2", "O1", "P1", "P2"}},
      {"a vencer e liquidados", true, true, false, false, 0, 1, 0, 0, "",
       {"A1", "E2", "L1", "O1", "P1", "P2"}},
      {"todos os abertos", true, false, true, false, 0, 1, 0, 0, "",
       {"A1", "A2", "E2", "O1", "P1", "P2", "V1", "V2"}},
      {"liquidados", false, true, false, false, 0, 1, 0, 0, "", {"L1"}},
      {"vencidos antes de hoje", false, true, true, false, 0, 1, 0, 0, "",
       {"A2", "L1", "V1", "V2"}},
      {"abertos vencidos", false, false, true, false, 0, 1, 0, 0, "", {"A2", "V1", "V2"}},
      {"S/S/S", true, true, true, false, 0, 1, 0, 0, "", todos},
      {"N/N/N", false, false, false, false, 0, 1, 0, 0, "", todos},
      {"uma empresa", true, true, true, false, 2, 1, 0, 0, "", {"E2"}},
      {"PagFor sem retorno", true, true, true, true, 0, 1, 0, 0, "", {"P1"}},
      {"só os do usuário", true, true, true, false, 0, 0, 0, 0, "",
       {"A1", "A2", "E2", "L1", "P1", "P2", "V1", "V2"}},
      {"usuário sem cadastro", true, true, true, false, 0, -1, 0, 0, "",
       {"A1", "A2", "E2", "L1", "P1", "P2", "V1", "V2"}},
      {"contendo, maiúsculas", true, true, true, false, 0, 1, 0, 0, "a",
       {"A1", "A2"}, "NUMERO_TITULO", "%A%"},
      {"iniciado", true, true, true, false, 0, 1, 0, 1, " v ", {"V1", "V2"}, "NUMERO_TITULO",
       "V%"},
      {"finalizado", true, true, true, false, 0, 1, 0, 2, "2", {"A2", "E2", "P2", "V2"},
       "NUMERO_TITULO", "%2"},
      {"vencimento antes de", true, true, true, false, 0, 1, 7, 4, "01/02/2024", {"V1"}},
      {"fantasia igual, minúsculas", true, true, true, false, 0, 1, 5, 3, "CURTUME", {},
       "NOME_FANTASIA", "curtume"},
      {"espécie diferente", true, true, true, false, 0, 1, 2, 8, "DUP", {}, "CODIGO_ESPECIE",
       "DUP"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Exec("DELETE FROM ZELTA_RH.FUNCIONARIO");
    if (c.verTodos >= 0)
      Exec("INSERT INTO ZELTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME,"
           " VISUALIZAR_TITULO_PAGAR) VALUES (1, 'Marta Silva', 'MSILVA', :V)",
           {{"V", c.verTodos}});
    TF_Titulo_Pagar* l = Lista();
    Empresa(c.empresa);
    maos::Marca(l->CheckBox1, c.abertos);
    maos::Marca(l->CheckBox2, c.liquidados);
    maos::Marca(l->CheckBox3, c.vencidos);
    maos::Marca(l->CheckBox4, c.pagfor);
    l->ComboBox1->UserSelect(c.campo);
    l->ComboBox2->UserSelect(c.operador);
    maos::Sobre(l->Word_Search, c.texto);
    vcl::UserClick(c.parametro && std::string(c.valor) == "curtume" ? l->RadioMinuscula
                                                                    : l->RadioMaiuscula);
    vcl::UserClick(l->B_Pesquisa);
    EXPECT_EQ(Numeros(), c.esperado);
    if (c.parametro) {
      EXPECT_EQ(l->Q_TituloPagar->ParamByName(c.parametro)->Value().AsString(), c.valor);
    }
  }
}

TEST_F(ListaTituloPagar, OneKeyOpensThatTitleWhateverTheFlagsUnlessTheClerkMayNotSeeIt) {
  const std::int64_t liquidado =
      Scalar("SELECT SEQUENCIAL_TITULO_PAGAR FROM ZELTA_FIN.TITULO_PAGAR WHERE NUMERO_TITULO = 'L1'")
          .AsInteger();
  Abre(static_cast<double>(liquidado), 0, "N");
  EXPECT_EQ(Numeros(), Nums{"L1"});
  const std::int64_t outraEspecie =
      Scalar("SELECT SEQUENCIAL_TITULO_PAGAR FROM ZELTA_FIN.TITULO_PAGAR WHERE NUMERO_TITULO = 'X1'")
          .AsInteger();
  Abre(static_cast<double>(outraEspecie));
  EXPECT_TRUE(lista->Q_TituloPagar->IsEmpty());
  // Flags never set list everything, as the returns wizard opens it.
  Abre(0, 1, nullptr);
  EXPECT_EQ(Numeros(), (Nums{"A1", "A2", "L1", "O1", "P1", "P2", "V1", "V2"}));
}

TEST_F(ListaTituloPagar, AReopenAfterASearchKeepsItsOperatorAndABadDateLeavesTheListClosed) {
  TF_Titulo_Pagar* l = Lista();
  for (vcl::TCheckBox* c : {l->CheckBox1, l->CheckBox2, l->CheckBox3}) maos::Marca(c, true);
  l->ComboBox1->UserSelect(7);
  l->ComboBox2->UserSelect(5);  // "<="
  maos::Sobre(l->Word_Search, "15/01/2024");
  vcl::UserClick(l->B_Pesquisa);
  EXPECT_EQ(Numeros(), Nums{"V1"});
  l->Q_TituloPagar->Close();
  l->Q_TituloPagar->Open();
  EXPECT_EQ(Numeros(), Nums{"V1"});

  {
    testsupport::ScriptedDialogs dialogos;
    dialogos.Expect(vcl::DialogKind::Exception, vcl::mrOk, "'31/02/2024' não é uma data válida");
    maos::Sobre(l->Word_Search, "31/02/2024");
    vcl::UserClick(l->B_Pesquisa);
  }
  EXPECT_FALSE(l->Q_TituloPagar->Active());
}

TEST_F(ListaTituloPagar, TheRowCarriesItsComputedColumns) {
  const std::int64_t dolar = Titulo({.numero = "D1", .vence = 10, .indice = 2, .valor = 200});
  Exec("INSERT INTO ZELTA_FIN.PAGAMENTO_TITULO (ID_PAGAMENTO_TITULO, SEQUENCIAL_TITULO_PAGAR,"
       " DATA_PAGAMENTO, VALOR) VALUES (1, :T, :D, 50)",
       {{"T", dolar}, {"D", hoje - 1}});
  Exec("INSERT INTO ZELTA_FIN.TITULO_PAGAR_APROVACAO (ID_TITULO_PAGAR_APROVACAO,"
       " SEQUENCIAL_TITULO_PAGAR, USUARIO, DATA, TIPO) VALUES (1, :T, 'JPEREIRA', :D, 'V')",
       {{"T", dolar}, {"D", hoje - 2 + 0.5}});
  Exec("INSERT INTO ZELTA_FIN.TITULO_PAGAR_APROVACAO (ID_TITULO_PAGAR_APROVACAO,"
       " SEQUENCIAL_TITULO_PAGAR, USUARIO, DATA, TIPO) VALUES (2, :T, 'RSOUZA', :D, 'V')",
       {{"T", dolar}, {"D", hoje - 1 + 0.25}});
  data::TQuery& q = Abre(static_cast<double>(dolar));
  ASSERT_EQ(q.RecordCount(), 1);
  EXPECT_DOUBLE_EQ(q.FieldByName("COTACAO_HOJE")->AsFloat(), 5);
  EXPECT_DOUBLE_EQ(q.FieldByName("VALOR_TITULO")->AsFloat(), 1000);
  EXPECT_DOUBLE_EQ(q.FieldByName("VALOR_LIQUIDO_DOLAR")->AsFloat(), 50);
  EXPECT_DOUBLE_EQ(q.FieldByName("VALOR_ATUALIZADO_DOLAR")->AsFloat(), 150);
  EXPECT_DOUBLE_EQ(q.FieldByName("VALOR_ATUALIZADO")->AsFloat(), 750);
  EXPECT_DOUBLE_EQ(q.FieldByName("VALOR_ABERTO")->AsFloat(), 150);
  EXPECT_EQ(q.FieldByName("USUARIO_VISTO")->AsString(), "RSOUZA");
  EXPECT_EQ(q.FieldByName("DATA_VISTO")->AsString(),
            rtl::FormatDateTime("dd/mm/yyyy", hoje - 1) + " 06:00:00");
  EXPECT_EQ(q.FieldByName("EXISTE_VISTO")->AsInteger(), 2);
  EXPECT_EQ(q.FieldByName("SITUACAO")->AsString(), "Pendente");
  EXPECT_EQ(q.FieldByName("FAVORECIDO")->AsString(), "Curtume Sul Ltda");
  EXPECT_EQ(q.FieldByName("RETORNO")->AsInteger(), 0);
  EXPECT_EQ(q.FieldByName("Codigo_Banco_Pagamento")->AsString(), "0");
  EXPECT_EQ(q.FieldByName("VALOR")->DisplayText(), "200,00");
  EXPECT_EQ(q.FieldByName("VALOR_ABERTO")->DisplayText(), "150,00");  // the grid's "Aberto"
  // Five days late: the fine and five days of interest.
  const std::int64_t atrasado = Titulo({.numero = "AT", .vence = -5});
  Exec("UPDATE ZELTA_FIN.TITULO_PAGAR SET MULTA = 2, MORA_DIARIA = 0.5, DESPESAS = 1"
       " WHERE SEQUENCIAL_TITULO_PAGAR = :T",
       {{"T", atrasado}});
  Abre(static_cast<double>(atrasado));
  EXPECT_DOUBLE_EQ(lista->Q_TituloPagar->FieldByName("VALOR_ATUALIZADO")->AsFloat(), 105.5);
  EXPECT_DOUBLE_EQ(lista->Q_TituloPagar->FieldByName("VALOR_ABERTO")->AsFloat(), 100);
  Abre(static_cast<double>(pagfor));
  EXPECT_EQ(lista->Q_TituloPagar->FieldByName("RETORNO")->AsInteger(), 1);
  EXPECT_DOUBLE_EQ(lista->Q_TituloPagar->FieldByName("VALOR_ATUALIZADO")->AsFloat(), 100);
}

// What is left to pay today, by the title's payments, fine, interest and discount: the open
// value, the updated one (the fine and interest only after the due day, the discount up to its
// day, in money or as a percentage) and what was paid up to today.
TEST_F(ListaTituloPagar, TheOpenAndUpdatedValuesFollowPaymentsFinesAndDiscounts) {
  struct Pagamento {
    double dia;  // days from today
    double valor;
  };
  struct Caso {
    const char* nome;
    double vence;
    double baixa;
    const char* tipoDesconto;
    double desconto;
    double diaDesconto;
    double multa;
    double mora;
    double despesas;
    double abatimento;
    std::vector<Pagamento> pagamentos;
    double aberto;
    double atualizado;
    double pago;
  };
  const Caso casos[] = {
      {"em dia, sem desconto", 5, 0, "V", 0, 0, 2, 0.5, 0, 0, {}, 100, 100, 0},
      {"desconto em dinheiro até o dia", 5, 0, "V", 10, 2, 0, 0, 0, 0, {}, 100, 90, 0},
      {"desconto no próprio dia", 5, 0, "V", 10, 0, 0, 0, 0, 0, {}, 100, 90, 0},
      {"desconto percentual", 5, 0, "P", 15, 2, 0, 0, 0, 0, {}, 100, 85, 0},
      {"desconto de dia passado", 5, 0, "V", 10, -1, 0, 0, 0, 0, {}, 100, 100, 0},
      {"atrasado: multa, mora e despesas", -3, 0, "V", 0, 0, 2, 0.5, 1, 0, {}, 100, 104.5, 0},
      {"vence hoje: sem multa", 0, 0, "V", 0, 0, 2, 0.5, 0, 0, {}, 100, 100, 0},
      {"pago em parte, com abatimento", 5, 0, "V", 0, 0, 0, 0, 0, 10, {{-1, 30}}, 60, 60, 30},
      {"pagamento de amanhã ainda não conta", 5, 0, "V", 0, 0, 0, 0, 0, 0, {{1, 30}}, 100, 100, 0},
      {"pago a mais, com despesas", 5, 0, "V", 0, 0, 0, 0, 5, 0, {{-2, 80}, {-1, 70}}, 0, 0, 150},
      {"baixado", -10, -1, "V", 0, 0, 2, 0.5, 0, 0, {{-1, 100}}, 0, 0, 100},
  };
  int numero = 0;
  int pagamento = 100;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    const std::int64_t t = Titulo(
        {.numero = ("C" + std::to_string(++numero)).c_str(), .vence = c.vence, .baixa = c.baixa});
    Exec(
        "UPDATE ZELTA_FIN.TITULO_PAGAR SET TIPO_DESCONTO = :TD, DESCONTO = :D,"
        " DATA_DESCONTO = :DD, MULTA = :M, MORA_DIARIA = :MO, DESPESAS = :DE, ABATIMENTO = :A"
        " WHERE SEQUENCIAL_TITULO_PAGAR = :T",
        {{"TD", std::string(c.tipoDesconto)},
         {"D", c.desconto},
         {"DD", hoje + c.diaDesconto},
         {"M", c.multa},
         {"MO", c.mora},
         {"DE", c.despesas},
         {"A", c.abatimento},
         {"T", t}});
    for (const Pagamento& p : c.pagamentos)
      Exec(
          "INSERT INTO ZELTA_FIN.PAGAMENTO_TITULO (ID_PAGAMENTO_TITULO, SEQUENCIAL_TITULO_PAGAR,"
          " DATA_PAGAMENTO, VALOR) VALUES (:I, :T, :D, :V)",
          {{"I", ++pagamento}, {"T", t}, {"D", hoje + p.dia}, {"V", p.valor}});
    data::TQuery& q = Abre(static_cast<double>(t));
    ASSERT_EQ(q.RecordCount(), 1);
    EXPECT_DOUBLE_EQ(q.FieldByName("VALOR_ABERTO")->AsFloat(), c.aberto);
    EXPECT_DOUBLE_EQ(q.FieldByName("VALOR_ATUALIZADO")->AsFloat(), c.atualizado);
    EXPECT_DOUBLE_EQ(q.FieldByName("VALOR_LIQUIDO")->AsFloat(), c.atualizado);
    EXPECT_DOUBLE_EQ(q.FieldByName("VALOR_LIQUIDO_DOLAR")->AsFloat(), c.pago);
  }
}

// ------------------------------------------------------------------ alteration entry

TEST_F(ListaTituloPagar, AnApprovedTitleOpensForAlterationOnlyWhereTheCompanyAllowsIt) {
  struct Caso {
    const char* nome;
    const char* aprovacao;  // type of its approval row, none when null
    int empresa;
    rtl::Variant altera;    // ALTERA_TITULO_PAGAR; null: no parameter row
    bool alteracao;
  };
  const Caso casos[] = {
      {"sem visto nem aprovação", nullptr, 1, rtl::Variant(0), true},
      {"aprovado, empresa bloqueia", "A", 1, rtl::Variant(0), false},
      {"vistado, empresa bloqueia", "V", 1, rtl::Variant(0), false},
      {"aprovado, empresa permite", "A", 1, rtl::Variant(1), true},
      {"aprovado, empresa sem parâmetros", "A", 2, rtl::Variant(), false},
  };
  int id = 0;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    const std::int64_t t = Titulo({.numero = "AP", .empresa = c.empresa, .situacao = "A"});
    if (c.aprovacao)
      Exec("INSERT INTO ZELTA_FIN.TITULO_PAGAR_APROVACAO (ID_TITULO_PAGAR_APROVACAO,"
           " SEQUENCIAL_TITULO_PAGAR, USUARIO, DATA, TIPO) VALUES (:I, :T, 'RSOUZA', :D, :TIPO)",
           {{"I", ++id}, {"T", t}, {"D", hoje}, {"TIPO", std::string(c.aprovacao)}});
    Exec("UPDATE ZELTA_FIN.PARAMETROS SET ALTERA_TITULO_PAGAR = :A", {{"A", c.altera}});
    Abre(static_cast<double>(t));
    detalhe->chamadas.clear();
    detalhe->parcela->SetEnabled(true);
    vcl::UserClick(lista->B_Altera);
    const std::vector<std::string> esperado =
        c.alteracao ? std::vector<std::string>{"AtivaOuDesativa 1", "AlteraRegistro"}
                    : std::vector<std::string>{"AtivaOuDesativa 0", "ShowModal"};
    EXPECT_EQ(detalhe->chamadas, esperado);
    EXPECT_EQ(detalhe->parcela->Enabled(), !c.alteracao);
    if (c.alteracao) {
      EXPECT_EQ(detalhe->alterada, lista->Q_TituloPagar);
    }
    EXPECT_EQ(detalhe->total->FieldByName("CHAVE")->AsInteger(), t);
  }
}

// Another clerk approves the title on a connection of his own.
class AprovacaoConcorrente : public ListaTituloPagar {
 protected:
  void AprovaEmOutraConexao(std::int64_t t) {
    std::unique_ptr<data::TDatabase> outra = db().OpenSecondConnection();
    outra->StartTransaction();
    hostdb::Exec(*outra,
                 "INSERT INTO ZELTA_FIN.TITULO_PAGAR_APROVACAO (ID_TITULO_PAGAR_APROVACAO,"
                 " SEQUENCIAL_TITULO_PAGAR, USUARIO, DATA, TIPO) VALUES (77, :T, 'RSOUZA', :D, 'A')",
                 {{"T", t}, {"D", hoje}});
    hostdb::Exec(*outra,
                 "UPDATE ZELTA_FIN.TITULO_PAGAR SET SITUACAO_APROVACAO = 'A'"
                 " WHERE SEQUENCIAL_TITULO_PAGAR = :T",
                 {{"T", t}});
    outra->Commit();
  }
};

TEST_F(AprovacaoConcorrente, ATitleApprovedAfterTheListWasLoadedOpensReadOnly) {
  const std::int64_t t = Titulo({.numero = "C1"});
  data::TQuery& q = Abre(static_cast<double>(t));
  ASSERT_EQ(q.FieldByName("EXISTE_APROVACAO")->AsInteger(), 0);
  AprovaEmOutraConexao(t);
  detalhe->chamadas.clear();
  vcl::UserClick(lista->B_Altera);
  EXPECT_EQ(detalhe->chamadas, (std::vector<std::string>{"AtivaOuDesativa 0", "ShowModal"}));
}

TEST_F(AprovacaoConcorrente, AnAlterationOfATitleApprovedMeanwhileIsRefusedAndNothingIsWritten) {
  struct Caso {
    const char* nome;
    int altera;  // ALTERA_TITULO_PAGAR of the company
    bool aprovado;
    bool gravada;
  };
  const Caso casos[] = {
      {"ninguém aprovou", 0, false, true},
      {"aprovado, empresa bloqueia", 0, true, false},
      {"aprovado, empresa permite", 1, true, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Exec("DELETE FROM ZELTA_FIN.TITULO_PAGAR_APROVACAO");
    Exec("UPDATE ZELTA_FIN.PARAMETROS SET ALTERA_TITULO_PAGAR = :A", {{"A", c.altera}});
    const std::int64_t t = Titulo({.numero = "C2", .valor = 100});
    data::TQuery& q = Abre(static_cast<double>(t));
    vcl::UserClick(lista->B_Altera);
    ASSERT_EQ(detalhe->alterada, &q);
    q.Edit();
    q.FieldByName("VALOR")->SetAsFloat(250);
    if (c.aprovado) AprovaEmOutraConexao(t);
    q.Post();
    if (c.gravada) {
      q.ApplyUpdates();
      q.CommitUpdates();
    } else {
      try {
        q.ApplyUpdates();
        ADD_FAILURE() << "a alteração foi gravada";
      } catch (const rtl::Exception& e) {
        EXPECT_EQ(e.Message(),
                  "O título foi aprovado ou vistado por outro usuário enquanto era alterado:"
                  " a alteração não foi gravada.");
      }
      // The clerk's change stays pending in the window, to be cancelled.
      EXPECT_TRUE(q.UpdatesPending());
      q.CancelUpdates();
      EXPECT_DOUBLE_EQ(q.FieldByName("VALOR")->AsFloat(), 100);
    }
    EXPECT_DOUBLE_EQ(Scalar("SELECT VALOR FROM ZELTA_FIN.TITULO_PAGAR"
                            " WHERE SEQUENCIAL_TITULO_PAGAR = :T",
                            {{"T", t}})
                         .AsFloat(),
                     c.gravada ? 250 : 100);
  }
}

TEST_F(ListaTituloPagar, EditingTakesOverTheStoredDueDateAndApprovalState) {
  const std::int64_t t = Titulo({.numero = "M1", .vence = 5});
  data::TQuery& q = Abre(static_cast<double>(t));
  // Meanwhile the title was rescheduled and approved.
  Exec("UPDATE ZELTA_FIN.TITULO_PAGAR SET DATA_VENCIMENTO = :D, SITUACAO_APROVACAO = 'A'"
       " WHERE SEQUENCIAL_TITULO_PAGAR = :T",
       {{"D", hoje + 12}, {"T", t}});
  q.Edit();
  EXPECT_DOUBLE_EQ(q.FieldByName("DATA_VENCIMENTO")->AsFloat(), (hoje + 12).Value);
  EXPECT_EQ(q.FieldByName("SITUACAO_APROVACAO")->AsString(), "A");
  EXPECT_EQ(q.FieldByName("SITUACAO")->AsString(), "Aprovado");
  EXPECT_EQ(q.FieldByName("VALOR_LIQUIDO")->DisplayFormat(), "##,###,##0.00");
  // The origin choices a payable may not take.
  for (const char* item : {"Adiantamento", "Acadêmico"})
    EXPECT_FALSE(detalhe->origem->ItemEnabled(detalhe->origem->Items()->IndexOf(item))) << item;
  EXPECT_FALSE(detalhe->origem->ItemEnabled(detalhe->origem->Items()->IndexOf("Conversão")));
  EXPECT_TRUE(detalhe->origem->ItemEnabled(detalhe->origem->Items()->IndexOf("Folha Pagamento")));
  EXPECT_TRUE(detalhe->origem->Enabled());
  q.Cancel();
  Exec("UPDATE ZELTA_FIN.TITULO_PAGAR SET ORIGEM = 'O' WHERE SEQUENCIAL_TITULO_PAGAR = :T",
       {{"T", t}});
  Abre(static_cast<double>(t)).Edit();
  EXPECT_FALSE(detalhe->origem->Enabled());
}

}  // namespace
