// The cost distribution of a payable as the clerk keeps it: rights, the proposed value, the row
// checks of both charts of accounts, the inbound invoice's lock and regeneration, the
// distribution by table and the total check.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/search/U_PesquisaGlobal5.h"
#include "platform/data/StoredCode.h"
#include "platform/rtl/Exceptions.h"
#include "tests/finance/Maos.h"
#include "tests/finance/payables/TituloPagarDetalheFixture.h"

namespace {

using vcl::DialogKind;

class DistribuicaoTituloPagar : public DetalheTituloPagarTest {
 protected:
  DistribuicaoTituloPagar() {
    Exec("UPDATE ZELTA_FIN.PARAMETROS SET ALTERA_TITULO_PAGAR = 1");
    Exec("INSERT INTO ZELTA_GER.GRUPO_EMPENHO (CODIGO_GRUPO_EMPENHO, DESCRICAO, TIPO) VALUES (1, 'Despesas', 'D')");
    Exec("INSERT INTO ZELTA_GER.GRUPO_EMPENHO (CODIGO_GRUPO_EMPENHO, DESCRICAO, TIPO) VALUES (2, 'Receitas', 'R')");
    for (auto [codigo, grupo, nome] :
         {std::tuple{100, 1, "Fretes"}, {200, 2, "Vendas"}, {300, 1, "Energia"}, {500, 1, "Taxas"}})
      Exec("INSERT INTO ZELTA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, ATIVO, TIPO_EMPENHO_FINANCEIRO,"
           " CODIGO_GRUPO_EMPENHO) VALUES (:C, :N, 1, 1, :G)",
           {{"C", codigo}, {"N", std::string(nome)}, {"G", grupo}});
    for (auto [codigo, nome] : {std::pair{10, "Abate"}, {11, "Desossa"}, {12, "Diretoria"}})
      Exec("INSERT INTO ZELTA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO) VALUES (:C, :N, 1)",
           {{"C", codigo}, {"N", std::string(nome)}});
    for (int o : {10, 11})
      Exec("INSERT INTO ZELTA_GER.OBJETO_CUSTO_FUNCIONARIO (CODIGO_OBJETO_CUSTO, CODIGO_FUNCIONARIO)"
           " VALUES (:O, 1)",
           {{"O", o}});
    for (auto [e, o] : {std::pair{100, 10}, {100, 12}, {200, 10}})
      Exec("INSERT INTO ZELTA_GER.EMPENHO_CONTA (CODIGO_EMPENHO, CODIGO_EMPRESA, CODIGO_OBJETO_CUSTO)"
           " VALUES (:E, 1, :O)",
           {{"E", e}, {"O", o}});
    // The unified chart: account 100 with two objects, 500 without cost centre.
    Exec("INSERT INTO ZELTA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA,"
         " POSSUI_CENTRO_CUSTO, DESCRICAO) VALUES (1000, 1, 100, 1, 'Fretes sobre compras')");
    Exec("INSERT INTO ZELTA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA,"
         " POSSUI_CENTRO_CUSTO, DESCRICAO) VALUES (5000, 1, 500, 0, 'Taxas bancárias')");
    for (int o : {10, 11})
      Exec("INSERT INTO ZELTA_FIS.CONTA_CONTABIL_OBJETO_CUSTO (CODIGO_CONTA_CONTABIL,"
           " CODIGO_OBJETO_CUSTO) VALUES (1000, :O)",
           {{"O", o}});
    titulo = Titulo({.numero = "D1", .valor = 100});
  }
  int Linhas() {
    return static_cast<int>(Scalar("SELECT COUNT(*) FROM ZELTA_FIN.CUSTO_TITULO_PAGAR"
                                   " WHERE SEQUENCIAL_TITULO_PAGAR = :K",
                                   {{"K", titulo}})
                                .AsInteger());
  }
  double Distribuido() {
    return Scalar("SELECT NVL(SUM(VALOR), 0) FROM ZELTA_FIN.CUSTO_TITULO_PAGAR"
                  " WHERE SEQUENCIAL_TITULO_PAGAR = :K",
                  {{"K", titulo}})
        .AsFloat();
  }
  void Linha(double valor, int empenho, rtl::Variant objeto) {
    Exec("INSERT INTO ZELTA_FIN.CUSTO_TITULO_PAGAR (ID_CUSTO_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR,"
         " CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, VALOR)"
         " VALUES (ZELTA_FIN.SQ_CUSTO_TITULO_PAGAR.NEXTVAL, :K, :E, :O, :V)",
         {{"K", titulo}, {"E", empenho}, {"O", objeto}, {"V", valor}});
  }
  // The row dialog on a new row: `passo` fills it; a refused save is given up.
  void NovaLinha(TF_Titulo_Pagar_Detalhe& j, std::function<void(TF_Titulo_Pagar_Detalhe_Custo&)> passo) {
    dialogos.Modal("F_Titulo_Pagar_Detalhe_Custo", [passo](vcl::TForm& f) {
      auto& c = dynamic_cast<TF_Titulo_Pagar_Detalhe_Custo&>(f);
      passo(c);
      if (f.ModalResult() != vcl::mrNone) return;
      if (c.Linha().Editing()) c.Linha().Cancel();
      c.Linha().CancelUpdates();
      f.SetModalResult(vcl::mrCancel);
    });
    j.PageControl1->UserSelectTab(j.TabDistribuicao);
    vcl::UserClick(j.b_adiciona);
  }
  // The row's values written as the save finds them: the fields' own exits refuse most of the
  // combinations the save checks, so the save's checks are reached with the row set.
  static void Valores(TF_Titulo_Pagar_Detalhe_Custo& c, double valor, int empenho, rtl::Variant objeto) {
    c.Linha().FieldByName("VALOR")->SetAsFloat(valor);
    c.Linha().FieldByName("CODIGO_EMPENHO")->SetAsInteger(empenho);
    c.Linha().FieldByName("CODIGO_OBJETO_CUSTO")->SetValue(objeto);
  }
  // The row's value, commitment and cost object typed, each left with Tab.
  static void Preenche(TF_Titulo_Pagar_Detalhe_Custo& c, double valor, int empenho, rtl::Variant objeto) {
    maos::Digita(c.DBEdit1, rtl::FormatFloat("0.##", valor));
    maos::Digita(c.DBEdit3, std::to_string(empenho));
    maos::Digita(c.DBEdit2, objeto.IsNull() ? std::string() : objeto.AsString());
  }
  std::int64_t titulo = 0;
};

TEST_F(DistribuicaoTituloPagar, TheRightsDecideWhoMayTouchTheDistribution) {
  Exec("UPDATE ZELTA_RH.FUNCIONARIO SET PERMITE_EXCLUIR_DISTRIB_FIN = 0");
  Altera(titulo, [&](TF_Titulo_Pagar_Detalhe& j) {
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                    "Usuário não possui permissão para adicionar a Distribuição Financeira !");
    ASSERT_TRUE(j.PageControl1->UserSelectTab(j.TabDistribuicao));
    vcl::UserClick(j.b_adiciona);
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                    "Usuário não possui permissão para excluir a Distribuição Financeira !");
    vcl::UserClick(j.b_exclui);
  });
  // An approved title needs the right to change approved distributions; a forecast does not.
  Exec("UPDATE ZELTA_RH.FUNCIONARIO SET PERMITE_EXCLUIR_DISTRIB_FIN = 1, ALTERAR_DISTRIBUICAO = 0");
  Exec("UPDATE ZELTA.CONFIG_ZELTA SET APROVACAO_PAGAMENTO = 1");
  Muda(titulo, "SITUACAO_APROVACAO = 'A'");
  Altera(titulo, [&](TF_Titulo_Pagar_Detalhe& j) {
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                    "Usuário não possui permissão para alterar a Distribuição Financeira de Títulos"
                    " Aprovados ou Vistados !");
    EXPECT_THROW(j.VerificaPermissaoDistribuicao(1), rtl::EAbort);
    Q().FieldByName("ORIGEM")->SetAsString("P");
    EXPECT_TRUE(j.VerificaPermissaoDistribuicao(1));
  });
  EXPECT_EQ(Linhas(), 0);
}

TEST_F(DistribuicaoTituloPagar, TheFirstRowProposesTheTitlesValueAndTheNextWhatIsLeft) {
  Altera(titulo, [&](TF_Titulo_Pagar_Detalhe& j) {
    EXPECT_EQ(j.lblADistribuir->Caption(), "100,00");
    NovaLinha(j, [](TF_Titulo_Pagar_Detalhe_Custo& c) {
      EXPECT_DOUBLE_EQ(c.Linha().FieldByName("VALOR")->AsFloat(), 100);
      Preenche(c, 60, 100, 10);
      vcl::UserClick(c.B_Grava);
      EXPECT_NE(c.ModalResult(), vcl::mrNone);
    });
    NovaLinha(j, [](TF_Titulo_Pagar_Detalhe_Custo& c) {
      EXPECT_DOUBLE_EQ(c.Linha().FieldByName("VALOR")->AsFloat(), 40);
      EXPECT_EQ(c.lblADistribuir->Caption(), "40,00");
    });
    EXPECT_EQ(j.lblADistribuir->Caption(), "40,00");
    EXPECT_EQ(j.Q_Custo_Titulo_Pagar()->FieldByName("DESCRICAO_EMPENHO")->AsString(), "(100) Fretes");
  });
  EXPECT_EQ(Linhas(), 1);
}

TEST_F(DistribuicaoTituloPagar, EachRowCheckOfBothChartsRefusesWithItsMessage) {
  struct Caso {
    const char* nome;
    bool unificado, metodoC;
    int empenho;
    rtl::Variant objeto;
    const char* mensagem;  // empty: saved
  };
  const Caso casos[] = {
      {"plano: empenho e objeto do usuário", false, false, 100, 10, ""},
      {"plano: sem objeto", false, false, 100, {},
       "Empenho não cadastrado ou não permitido para o objeto de custo!"},
      {"plano: empenho de outro usuário", false, false, 300, 10,
       "Empenho Inexistente ou não permitido para o usuário!"},
      {"plano: objeto de outro usuário", false, false, 100, 12,
       "Objeto Custo Inexistente ou não permitido para o usuário!"},
      {"plano: grupo de receitas", false, false, 200, 10,
       "O empenho deve pertencer a um grupo de empenho do tipo 'Despesas' ou 'Não Operacionais' !"},
      {"plano: METODO_C não olha o usuário", false, true, 300, 10,
       "Empenho não cadastrado ou não permitido para o objeto de custo!"},
      {"unificado: objeto da conta", true, false, 100, 11, ""},
      {"unificado: objeto fora da conta", true, false, 100, 12,
       "Objeto Custo não permitido para o usuário ou Objeto de Custo não configurado para a conta,"
       " verifique no Plano de Contas Unificado, aba Objeto Custo!"},
      {"unificado: sem objeto numa conta com objetos", true, false, 100, {},
       "Conta Contábil não cadastrada ou não permitida para o objeto de custo!"},
      {"unificado: conta sem centro de custo", true, false, 500, 10, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Exec("UPDATE ZELTA.CONFIG_ZELTA SET PLANO_CONTAS_UNIFICADO = :U, CALCULO_FATURAMENTO = :M",
         {{"U", c.unificado ? 1 : 0}, {"M", std::string(c.metodoC ? "METODO_C" : "METODO_A")}});
    Exec("DELETE FROM ZELTA_FIN.CUSTO_TITULO_PAGAR");
    bool gravou = false;
    Altera(titulo, [&](TF_Titulo_Pagar_Detalhe& j) {
      NovaLinha(j, [&](TF_Titulo_Pagar_Detalhe_Custo& d) {
        Valores(d, 100, c.empenho, c.objeto);
        if (*c.mensagem) dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, c.mensagem);
        vcl::UserClick(d.B_Grava);
        gravou = d.ModalResult() != vcl::mrNone;
      });
    });
    EXPECT_EQ(gravou, !*c.mensagem);
    EXPECT_EQ(Linhas(), *c.mensagem ? 0 : 1);
    if (std::string(c.nome) == "unificado: conta sem centro de custo") {
      EXPECT_TRUE(Scalar("SELECT MAX(CODIGO_OBJETO_CUSTO) FROM ZELTA_FIN.CUSTO_TITULO_PAGAR").IsNull());
    }
  }
}

TEST_F(DistribuicaoTituloPagar, TheItemSearchOffersOnlyTheItemsTheClerkMayUse) {
  Altera(titulo, [&](TF_Titulo_Pagar_Detalhe& j) {
    NovaLinha(j, [&](TF_Titulo_Pagar_Detalhe_Custo& d) {
      std::vector<std::string> oferecidos;
      dialogos.Modal("F_PesquisaGlobal5", [&](vcl::TForm& f) {
        auto& p = dynamic_cast<TF_PesquisaGlobal5&>(f);
        for (p.Query->First(); !p.Query->Eof(); p.Query->Next())
          oferecidos.push_back(p.Query->Fields()[0]->AsString());
        p.Query->First();
        f.SetModalResult(vcl::mrOk);
      });
      vcl::UserClick(d.b_empenho);
      EXPECT_EQ(oferecidos, (std::vector<std::string>{"Fretes"}));
      EXPECT_EQ(d.Linha().FieldByName("CODIGO_EMPENHO")->AsInteger(), 100);
      EXPECT_EQ(d.Linha().FieldByName("DESCRICAO_EMPENHO")->AsString(), "(100) Fretes");
    });
  });
}

TEST_F(DistribuicaoTituloPagar, AnInboundInvoiceAfterTheCutOverKeepsItsItemsButTakesANewValue) {
  Exec("UPDATE ZELTA.CONFIG_ZELTA SET DATA_SISTEMA_CUSTO_NE = :D", {{"D", hoje - 10}});
  Nota(80, hoje - 5);
  // Issued before the cut-over: no regeneration; entered after it: locked.
  Muda(titulo, "ORIGEM = 'M', SEQUENCIAL_NOTA_ENTRADA = 80");
  Linha(100, 100, 10);
  Altera(titulo, [&](TF_Titulo_Pagar_Detalhe& j) {
    NovaLinha(j, [&](TF_Titulo_Pagar_Detalhe_Custo& d) {
      Preenche(d, 10, 100, 10);
      dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                      "Operação não permitida ! Para ajustar a Distribuição Financeira de Títulos"
                      " originados de Notas de Entrada");
      vcl::UserClick(d.B_Grava);
      EXPECT_EQ(d.ModalResult(), vcl::mrNone);
    });
    dialogos.Modal("F_Titulo_Pagar_Detalhe_Custo", [](vcl::TForm& f) {
      auto& d = dynamic_cast<TF_Titulo_Pagar_Detalhe_Custo&>(f);
      maos::Digita(d.DBEdit1, "95");
      vcl::UserClick(d.B_Grava);
      EXPECT_NE(d.ModalResult(), vcl::mrNone);
    });
    vcl::UserClick(j.b_modifica);
  });
  EXPECT_EQ(Linhas(), 1);
  EXPECT_DOUBLE_EQ(Distribuido(), 95);
}

TEST_F(DistribuicaoTituloPagar, TheTotalCheckComparesCentsOnlyWhereTheSpeciesRequiresIt) {
  Altera(titulo, [](TF_Titulo_Pagar_Detalhe& j) { j.Verifica_Rateio(); });
  Exec("UPDATE ZELTA_FIN.ESPECIE_TITULO SET OBRIGATORIO_RATEIO_CUSTO_PAGAR = 1");
  for (int i = 0; i < 3; ++i) Linha(33.3333, 100, 10);  // 99.9999: half a cent short
  Altera(titulo, [](TF_Titulo_Pagar_Detalhe& j) { j.Verifica_Rateio(); });
  Exec("UPDATE ZELTA_FIN.CUSTO_TITULO_PAGAR SET VALOR = 33.33");  // 99.99: a cent short
  Altera(titulo, [&](TF_Titulo_Pagar_Detalhe& j) {
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                    "O total do rateio custo ( 99,99 ) não confere com o \nvalor do título ( 100,00 ) !");
    EXPECT_THROW(j.Verifica_Rateio(), rtl::EAbort);
    EXPECT_TRUE(j.Titulo().Editing());
    // Put right, the window may close.
    Exec("UPDATE ZELTA_FIN.CUSTO_TITULO_PAGAR SET VALOR = 33.3334");
  });
  // Viewing only: no check.
  Muda(titulo, "SITUACAO_APROVACAO = 'A'");
  Exec("UPDATE ZELTA_FIN.PARAMETROS SET ALTERA_TITULO_PAGAR = 0");
  Exec("INSERT INTO ZELTA_FIN.TITULO_PAGAR_APROVACAO (ID_TITULO_PAGAR_APROVACAO,"
       " SEQUENCIAL_TITULO_PAGAR, USUARIO, DATA, TIPO) VALUES (1, :K, 'GERENTE', :D, 'A')",
       {{"K", titulo}, {"D", hoje - 1}});
  Altera(titulo, [](TF_Titulo_Pagar_Detalhe& j) { j.Verifica_Rateio(); });
}

TEST_F(DistribuicaoTituloPagar, TheInvoicesDistributionReplacesTheRowsWhenTheValueChanges) {
  Exec("UPDATE ZELTA.CONFIG_ZELTA SET DATA_SISTEMA_CUSTO_NE = :D", {{"D", hoje - 30}});
  Nota(81, hoje - 20);
  Muda(titulo, "ORIGEM = 'M', SEQUENCIAL_NOTA_ENTRADA = 81");
  Exec("INSERT INTO ZELTA_MAT.NOTA_ENTRADA_CUSTO (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPENHO,"
       " CODIGO_OBJETO_CUSTO, PERCENTUAL) VALUES (81, 100, 10, 60)");
  Exec("INSERT INTO ZELTA_MAT.NOTA_ENTRADA_CUSTO (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPENHO,"
       " CODIGO_OBJETO_CUSTO, PERCENTUAL) VALUES (81, 100, 12, 40)");
  Altera(titulo, [&](TF_Titulo_Pagar_Detalhe& j) {
    j.PageControl1->UserSelectTab(j.TabDistribuicao);
    EXPECT_EQ(j.Q_Custo_Titulo_Pagar()->RecordCount(), 2);
    EXPECT_DOUBLE_EQ(Distribuido(), 100);
    ASSERT_TRUE(j.PageControl1->UserSelectTab(j.TabDocumento));
    Digita(j.DBEdit7, "250", j.DBEdit11);
    EXPECT_EQ(j.Q_Custo_Titulo_Pagar()->RecordCount(), 2);
  });
  EXPECT_DOUBLE_EQ(Distribuido(), 250);
  EXPECT_DOUBLE_EQ(Scalar("SELECT VALOR FROM ZELTA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :K",
                          {{"K", titulo}})
                       .AsFloat(),
                   250);
  EXPECT_DOUBLE_EQ(Scalar("SELECT VALOR FROM ZELTA_FIN.CUSTO_TITULO_PAGAR WHERE CODIGO_OBJETO_CUSTO = 12")
                       .AsFloat(),
                   100);
}

TEST_F(DistribuicaoTituloPagar, AFailingBlockLeavesTheRowsAndCommitsNoneOfTheCallersWork) {
  Exec("UPDATE ZELTA.CONFIG_ZELTA SET DATA_SISTEMA_CUSTO_NE = :D, PLANO_CONTAS_UNIFICADO = 1",
       {{"D", hoje - 30}});
  Nota(82, hoje - 20);
  Muda(titulo, "ORIGEM = 'M', SEQUENCIAL_NOTA_ENTRADA = 82");
  Linha(100, 100, 10);
  db().StoredCode().Register("ZELTA_MAT.PKG_NOTA_ENTRADA_CUSTO.GERA_CUSTO_TITULO_PAGAR",
                             [](data::StoredCall& c) -> rtl::Variant {
                               hostdb::Exec(c.Database(), "DELETE FROM ZELTA_FIN.CUSTO_TITULO_PAGAR");
                               throw rtl::Exception("ORA-20001: rateio da nota indisponível");
                             });
  // The returns wizard's transaction holds work of its own.
  db().StartTransaction();
  Exec("INSERT INTO ZELTA_MAT.VENCIMENTOS_NOTA (ID_VENCIMENTO_NOTA, SEQUENCIAL_NOTA_ENTRADA,"
       " SEQUENCIAL_TITULO_PAGAR, VALOR_PAGO) VALUES (1, 82, :K, 0)",
       {{"K", titulo}});
  Altera(titulo, [&](TF_Titulo_Pagar_Detalhe& j) {
    Q().FieldByName("VALOR")->SetAsFloat(300);
    EXPECT_THROW(j.GeraCustoTituloPagar(), rtl::Exception);
    EXPECT_TRUE(db().InTransaction());
    EXPECT_EQ(Linhas(), 1);
    // The new value is still the clerk's to save.
    EXPECT_TRUE(Q().Editing());
    EXPECT_TRUE(Q().UpdatesPending());
    EXPECT_DOUBLE_EQ(Q().FieldByName("VALOR")->AsFloat(), 300);
    Q().Cancel();
    Q().CancelUpdates();
    Q().Edit();
    // An unknown distribution table fails the same way.
    ASSERT_TRUE(j.PageControl1->UserSelectTab(j.TabDistribuicao));
    maos::Sobre(j.Edit2, "999");
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes, "Deseja incluir a Distribuição Financeira");
    dialogos.Expect(DialogKind::Exception, vcl::mrOk);
    lista->utiliza_devolucao = 1;
    vcl::UserClick(j.SpeedButton5);
    lista->utiliza_devolucao = 0;
    EXPECT_TRUE(db().InTransaction());
    EXPECT_EQ(Linhas(), 1);
  });
  db().Rollback();
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA_MAT.VENCIMENTOS_NOTA").AsInteger(), 0);
  EXPECT_EQ(Linhas(), 1);
  EXPECT_DOUBLE_EQ(Distribuido(), 100);
}

TEST_F(DistribuicaoTituloPagar, ADistributionTableAddsItsShares) {
  Exec("UPDATE ZELTA.CONFIG_ZELTA SET PLANO_CONTAS_UNIFICADO = 1");
  Exec("INSERT INTO ZELTA_GER.TABELA_RATEIO (ID_TABELA_RATEIO, DESCRICAO) VALUES (7, 'Frete meio a meio')");
  for (int o : {10, 11})
    Exec("INSERT INTO ZELTA_GER.TABELA_RATEIO_ITEM (ID_TABELA_RATEIO, CODIGO_EMPENHO,"
         " CODIGO_OBJETO_CUSTO, PERCENTUAL) VALUES (7, 100, :O, 50)",
         {{"O", o}});
  Altera(titulo, [&](TF_Titulo_Pagar_Detalhe& j) {
    EXPECT_TRUE(j.Panel12->Visible());
    ASSERT_TRUE(j.PageControl1->UserSelectTab(j.TabDistribuicao));
    maos::Sobre(j.Edit2, "7");
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes, "Deseja incluir a Distribuição Financeira");
    vcl::UserClick(j.SpeedButton5);
    EXPECT_EQ(j.Q_Custo_Titulo_Pagar()->RecordCount(), 2);
  });
  EXPECT_DOUBLE_EQ(Distribuido(), 100);
  EXPECT_FALSE(db().InTransaction());
}

}  // namespace
