// Distributing an agent's order among the agent's clients by quantity: what is left to give
// out (kits as their components), who may receive it, lines within what is left, undoing and
// leaving the window.
#include <gtest/gtest.h>

#include "billing/run/DistribuicaoZavarudi.h"
#include "billing/run/U_DistribuicaoZavarudi.h"
#include "billing/run/U_DistribuicaoZavarudiDetalhe.h"
#include "billing/run/U_DistribuicaoZavarudiPeso.h"
#include "tests/billing/FaturamentoFixture.h"
#include "platform/rtl/Rounding.h"
#include "tests/support/Screenshot.h"

namespace {

using vcl::DialogKind;

constexpr const char* kNaoPertence = "Cliente bloqueado ou não pertence a este Agente!";

class DistribuicaoZavarudi : public FaturamentoTest {
 protected:
  DistribuicaoZavarudi() {
    Exec(
        "INSERT INTO ZELTA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, NOME, NOME_FANTASIA)"
        " VALUES (900, 'AGENTE SUL LTDA', 'AGENTE SUL')");
    Exec(
        "INSERT INTO ZELTA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, NOME, NOME_FANTASIA)"
        " VALUES (901, 'AGENTE NORTE LTDA', 'AGENTE NORTE')");
    Exec("INSERT INTO ZELTA_VEN.CONDICAO_PAGAMENTO VALUES (1, '30', '30 DIAS')");
    Exec("INSERT INTO ZELTA_VEN.CONDICAO_PAGAMENTO VALUES (2, '60', '60 DIAS')");
    Exec(
        "INSERT INTO ZELTA_FIN.CONDICAO_SITUACAO (SEQUENCIAL_SITUACAO_CLIENTE, "
        "SEQUENCIAL_CONDICAO_PAGAMENTO) VALUES (1, 1)");
    // 801 free, 802 blocked on its latest date, 803 another agent's, 804 released again.
    for (auto [c, rep] : {std::pair{801, 900}, {802, 900}, {803, 901}, {804, 900}}) {
      Exec(
          "INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, CPF_CNPJ)"
          " VALUES (:C, :C, 'CLIENTE ' || :C, '1234567800019' || MOD(:C, 10))",
          {{"C", c}});
      Exec(
          "INSERT INTO ZELTA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL,"
          " NOME_FANTAZIA, SEQUENCIAL_SITUACAO_CLIENTE)"
          " VALUES (:C, :C, 'MERCADO ' || :C || ' LTDA', 'MERCADO ' || :C, 1)",
          {{"C", c}});
      Exec("INSERT INTO ZELTA_FIN.CLIENTE_REPRESENTANTE (CODIGO_CLIENTE, CODIGO_REPRESENTANTE)"
           " VALUES (:C, :R)",
           {{"C", c}, {"R", rep}});
    }
    Bloqueio(1, 802, 5, "L");
    Bloqueio(3, 802, 2, "B");  // an older block under a later release of the same day
    Bloqueio(2, 802, 2, "L");
    Bloqueio(4, 802, 2, "B");  // the same day, greater key: blocked
    Bloqueio(5, 804, 8, "B");
    Bloqueio(6, 804, 1, "L");

    produtos = {{"D1", 9001}, {"K1", 9002}, {"C1", 9003}, {"C2", 9004}};
    for (auto& [codigo, seq] : produtos)
      Exec(
          "INSERT INTO ZELTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO,"
          " CODIGO_UNIDADE_MEDIDA, PESO_BRUTO) VALUES (:S, :C, 'PRODUTO ' || :C, 'CX', 20)",
          {{"S", seq}, {"C", codigo}});
    Exec("INSERT INTO ZELTA_VEN.COMPOSICAO VALUES (9002, 9003, 2)");
    Exec("INSERT INTO ZELTA_VEN.COMPOSICAO VALUES (9002, 9004, 3)");

    romaneio = Romaneio({});
    pedido = Pedido(romaneio);
    Exec(
        "UPDATE ZELTA_VEN.PEDIDO SET CODIGO_REPRESENTANTE = 900,"
        " SEQUENCIAL_CONDICAO_PAGAMENTO = 2 WHERE SEQUENCIAL_PEDIDO = :P",
        {{"P", pedido}});
    Exec("DELETE FROM ZELTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :P", {{"P", pedido}});
    Linha(9001, 11, 11, 5.5);
    Linha(9002, 4, 4, 30);
  }
  ~DistribuicaoZavarudi() override {
    if (janelaDistribuicao) janelaDistribuicao->Free();
  }

  void Bloqueio(int id, int cliente, int dias, const char* tipo) {
    Exec(
        "INSERT INTO ZELTA_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, CODIGO_CLIENTE, "
        "DATA, TIPO) VALUES (:ID, :C, :D, :T)",
        {{"ID", id}, {"C", cliente}, {"D", hoje - dias}, {"T", std::string(tipo)}});
  }
  void Linha(int produto, double quantidade, double faturar, double preco) {
    Exec(
        "INSERT INTO ZELTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO,"
        " SEQUENCIAL_PRODUTO, QUANTIDADE, QUANTIDADE_FATURAR, VALOR_UNITARIO)"
        " VALUES (ZELTA_VEN.SQ_ITEM_PEDIDO.NEXTVAL, :P, :PROD, :Q, :F, :V)",
        {{"P", pedido}, {"PROD", produto}, {"Q", quantidade}, {"F", faturar}, {"V", preco}});
  }
  std::int64_t Distribuicao(int cliente, std::vector<std::pair<int, double>> linhas) {
    std::int64_t id = hostdb::NextVal(db(), "ZELTA_VEN.SQ_DISTRIBUICAO_ZAVARUDI");
    Exec(
        "INSERT INTO ZELTA_VEN.DISTRIBUICAO_ZAVARUDI (ID_DISTRIBUICAO_ZAVARUDI,"
        " SEQUENCIAL_PEDIDO, CODIGO_CLIENTE) VALUES (:ID, :P, :C)",
        {{"ID", id}, {"P", pedido}, {"C", cliente}});
    for (auto [produto, q] : linhas)
      Exec(
          "INSERT INTO ZELTA_VEN.DISTRIBUICAO_ZAVARUDI_ITEM (ID_DISTRIBUICAO_ZAVARUDI_ITEM,"
          " ID_DISTRIBUICAO_ZAVARUDI, SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO)"
          " VALUES (ZELTA_VEN.SQ_DISTRIBUICAO_ZAVARUDI_ITEM.NEXTVAL, :ID, :PROD, :Q, 1)",
          {{"ID", id}, {"PROD", produto}, {"Q", q}});
    return id;
  }

  TF_DistribuicaoZavarudi* AbreDistribuicao() {
    janelaDistribuicao = vcl::Create<TF_DistribuicaoZavarudi>(nullptr);
    janelaDistribuicao->Romaneio = romaneio;
    janelaDistribuicao->Show();
    return janelaDistribuicao;
  }
  // What the "A Distribuir" list shows: code and quantity.
  std::string ADistribuir() {
    std::string s;
    data::TQuery& q = *janelaDistribuicao->Q_Produto;
    for (q.First(); !q.Eof(); q.Next())
      s += q.FieldByName("CODIGO_PRODUTO")->AsString() + ":" +
           rtl::FloatToStr(q.FieldByName("QUANTIDADE")->AsFloat()) + " ";
    return s;
  }
  // The distributions of the order: client, then product:quantity@price per line.
  std::string Distribuicoes() {
    data::TQuery q(&db());
    q.SetSQLText(
        "SELECT D.CODIGO_CLIENTE, NVL(TO_CHAR(D.SEQUENCIAL_CONDICAO_PAGAMENTO), '-') CONDICAO,"
        "       P.CODIGO_PRODUTO, DI.QUANTIDADE, DI.VALOR_UNITARIO"
        "  FROM ZELTA_VEN.DISTRIBUICAO_ZAVARUDI D"
        "  LEFT JOIN ZELTA_VEN.DISTRIBUICAO_ZAVARUDI_ITEM DI"
        "         ON DI.ID_DISTRIBUICAO_ZAVARUDI = D.ID_DISTRIBUICAO_ZAVARUDI"
        "  LEFT JOIN ZELTA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = DI.SEQUENCIAL_PRODUTO"
        " WHERE D.SEQUENCIAL_PEDIDO = :P"
        " ORDER BY D.ID_DISTRIBUICAO_ZAVARUDI, DI.ID_DISTRIBUICAO_ZAVARUDI_ITEM");
    q.ParamByName("P")->SetAsInteger(pedido);
    q.Open();
    std::string s;
    for (; !q.Eof(); q.Next()) {
      s +=
          q.FieldByName("CODIGO_CLIENTE")->AsString() + "/" + q.FieldByName("CONDICAO")->AsString();
      if (!q.FieldByName("CODIGO_PRODUTO")->IsNull())
        s += " " + q.FieldByName("CODIGO_PRODUTO")->AsString() + ":" +
             rtl::FloatToStr(q.FieldByName("QUANTIDADE")->AsFloat()) + "@" +
             rtl::FloatToStr(q.FieldByName("VALOR_UNITARIO")->AsFloat());
      s += "; ";
    }
    return s;
  }
  // Typed over what the field holds (Ctrl+A: after a refusal the caret stays in it), then left
  // with Tab.
  void Digita(vcl::TEdit* e, const std::string& texto) {
    vcl::UserReplaceText(e, texto);
    vcl::UserKey(e, vcl::VK_TAB);
  }
  // The line dialog as the clerk fills it: code (when given), quantity, then "&Grava".
  void Linha(const std::string& codigo, const std::string& quantidade) {
    dialogos.Modal("F_DistribuicaoZavarudiDetalhe", [=, this](vcl::TForm& f) {
      auto& d = dynamic_cast<TF_DistribuicaoZavarudiDetalhe&>(f);
      if (!codigo.empty()) d.DBEdit1->UserType(codigo);
      d.DBEdit2->UserType(quantidade);
      vcl::UserKey(d.DBEdit2, vcl::VK_TAB);
      testsupport::Screenshot(d, "F_DistribuicaoZavarudiDetalhe");
      vcl::UserClick(d.B_Grava);
      (void)this;
    });
  }

  std::map<std::string, int> produtos;
  std::int64_t romaneio = 0, pedido = 0;
  TF_DistribuicaoZavarudi* janelaDistribuicao = nullptr;
};

TEST_F(DistribuicaoZavarudi, KitsAreListedAsTheirComponentsLessWhatIsDistributed) {
  struct Caso {
    std::vector<std::pair<int, double>> distribuido;
    const char* lista;
  } casos[] = {
      {{}, "C1:8 C2:12 D1:11 "},                // kit of 4: 2 and 3 of each component
      {{{9001, 4}, {9003, 8}}, "C2:12 D1:7 "},  // C1 all given out: left out
      {{{9004, 2.5}}, "C1:8 C2:9,5 D1:11 "},
  };
  for (const Caso& c : casos) {
    Exec("DELETE FROM ZELTA_VEN.DISTRIBUICAO_ZAVARUDI_ITEM");
    Exec("DELETE FROM ZELTA_VEN.DISTRIBUICAO_ZAVARUDI");
    if (!c.distribuido.empty()) Distribuicao(801, c.distribuido);
    AbreDistribuicao();
    EXPECT_EQ(ADistribuir(), c.lista);
    janelaDistribuicao->Free();
    janelaDistribuicao = nullptr;
  }
}

TEST_F(DistribuicaoZavarudi, OnlyTheAgentsClientsNotBlockedOnTheirLatestDayMayReceive) {
  struct Caso {
    const char* codigo;
    const char* mensagem;  // nullptr: accepted
    const char* nome;
  } casos[] = {
      {"801", nullptr, "MERCADO 801"},
      {"802", kNaoPertence, ""},
      {"803", kNaoPertence, ""},  // another agent's client
      {"804", nullptr, "MERCADO 804"},
      {"9999", kNaoPertence, ""},
      {"8O1", "É necessário digitar os parâmetros corretamente! ", ""},
  };
  auto* f = AbreDistribuicao();
  for (const Caso& c : casos) {
    f->Label_Cliente->SetCaption("");
    if (c.mensagem) dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, c.mensagem);
    Digita(f->Edit_Cliente, c.codigo);
    EXPECT_EQ(f->Label_Cliente->Caption(), c.nome) << c.codigo;
  }
  EXPECT_TRUE(erros.empty()) << erros.front();
}

TEST_F(DistribuicaoZavarudi, TheClerkDistributesChangesALineBeyondWhatIsLeftAndUndoes) {
  auto* f = AbreDistribuicao();
  testsupport::Screenshot(*f, "F_DistribuicaoZavarudi_vazia");
  Digita(f->Edit_Cliente, "801");
  Digita(f->Edit_Condicao, "30");
  EXPECT_EQ(f->Label_Condicao->Caption(), "30 DIAS");
  Linha("D1", "10");
  vcl::UserClick(f->b_adiciona);
  EXPECT_TRUE(erros.empty()) << erros.front();
  EXPECT_EQ(Distribuicoes(), "801/1 D1:10@5,5; ");
  EXPECT_EQ(ADistribuir(), "C1:8 C2:12 D1:1 ");
  EXPECT_NE(f->Edit_Distribuicao->Text(), "0");

  // A second line continues the same distribution; a kit component takes its share of the
  // kit's price (30 for five boxes without a net weight: 6 a box), not the whole of it.
  Linha("C2", "5");
  vcl::UserClick(f->b_adiciona);
  EXPECT_EQ(Distribuicoes(), "801/1 D1:10@5,5; 801/1 C2:5@6; ");
  testsupport::Screenshot(*f, "F_DistribuicaoZavarudi");

  // 10 to 12 with 1 free: 11 is what may be given, and the line takes it.
  f->Q_ItemDistribuicao->First();
  Linha("", "12");
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                  "Quantidade Informada maior que disponível ! Qtde a ser inserida: 11");
  vcl::UserClick(f->b_modifica);
  EXPECT_TRUE(erros.empty()) << erros.front();
  EXPECT_EQ(Distribuicoes(), "801/1 D1:11@5,5; 801/1 C2:5@6; ");
  EXPECT_EQ(ADistribuir(), "C1:8 C2:7 ");

  // Undoing removes the distribution and its lines.
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes, "Deseja desfazer a Distribuição ");
  vcl::UserClick(f->b_desfaz);
  EXPECT_EQ(Distribuicoes(), "");
  EXPECT_EQ(ADistribuir(), "C1:8 C2:12 D1:11 ");
}

TEST_F(DistribuicaoZavarudi, ALineRefusedForWhatIsNotInTheOrderOrIsZero) {
  auto* f = AbreDistribuicao();
  Digita(f->Edit_Cliente, "801");
  dialogos.Modal("F_DistribuicaoZavarudiDetalhe", [](vcl::TForm& form) {
    auto& d = dynamic_cast<TF_DistribuicaoZavarudiDetalhe&>(form);
    d.DBEdit1->UserType("K1");  // the kit itself is given out as its components
    vcl::UserKey(d.DBEdit1, vcl::VK_TAB);
    vcl::UserKey(d.DBEdit1, 'A', vcl::ssCtrl);  // refused: the caret stayed in the code
    d.DBEdit1->UserType("D1");
    vcl::UserKey(d.DBEdit1, vcl::VK_TAB);
    d.DBEdit2->UserType("0");
    vcl::UserClick(d.B_Grava);
    d.SetModalResult(vcl::mrCancel);
  });
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                  "Este produto não consta na lista de produtos ou já foi distribuído ! ");
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                  "Quantidade Informada deve ser maior que zero!");
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrNo, "Deseja gravar o registro?");
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "não possue itens. Verifique.");
  vcl::UserClick(f->b_adiciona);
  EXPECT_EQ(Distribuicoes(), "801/-; ");
}

// Another clerk gives out the same units while the line is being typed: the save reads what is
// left again and refuses, and nothing of the line is kept.
TEST_F(DistribuicaoZavarudi, WhatIsLeftIsCheckedAgainWhenTheLineIsSaved) {
  auto* f = AbreDistribuicao();
  Digita(f->Edit_Cliente, "801");
  dialogos.Modal("F_DistribuicaoZavarudiDetalhe", [this](vcl::TForm& form) {
    auto& d = dynamic_cast<TF_DistribuicaoZavarudiDetalhe&>(form);
    d.DBEdit1->UserType("D1");
    d.DBEdit2->UserType("8");
    vcl::UserKey(d.DBEdit2, vcl::VK_TAB);
    Distribuicao(804, {{9001, 5}});
    vcl::UserClick(d.B_Grava);
    d.SetModalResult(vcl::mrCancel);
  });
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrNo, "Deseja gravar o registro?");
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "não possue itens. Verifique.");
  vcl::UserClick(f->b_adiciona);
  EXPECT_EQ(Distribuicoes(), "801/-; 804/- D1:5@1; ");
  ASSERT_EQ(erros.size(), 1u);
  EXPECT_EQ(erros[0], "Quantidade Informada maior que disponível ! Qtde a ser inserida: 6");
  erros.clear();
  EXPECT_EQ(Distribuicoes(), "801/-; 804/- D1:5@1; ");
  EXPECT_FALSE(Database1().InTransaction());
}

TEST_F(DistribuicaoZavarudi, LeavingAsksWhileSomethingIsLeftAndDeletesEmptyDistributions) {
  Distribuicao(801, {{9001, 11}, {9003, 8}});
  std::int64_t vazia = Distribuicao(804, {});
  auto* f = AbreDistribuicao();
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrNo,
                  "Não foram distribuídos todos os itens deste Pedido. Deseja sair? ");
  vcl::UserClick(f->B_Sair);
  EXPECT_TRUE(f->Visible());
  Distribuicao(804, {{9004, 12}});
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                  "Não é permitido distribuição sem itens. As distribuições sem itens serão "
                  "excluídas.");
  vcl::UserClick(f->B_Sair);
  EXPECT_FALSE(f->Visible());
  EXPECT_EQ(Texto("SELECT COUNT(*) FROM ZELTA_VEN.DISTRIBUICAO_ZAVARUDI WHERE"
                  " ID_DISTRIBUICAO_ZAVARUDI = :ID",
                  {{"ID", vazia}}),
            "0");
  EXPECT_EQ(Texto("SELECT COUNT(*) FROM ZELTA_VEN.DISTRIBUICAO_ZAVARUDI"), "2");
}

// "Dis&tribuir" of the billing window opens the distribution by quantity on its current load
// when the company distributes by quantity.
TEST_F(DistribuicaoZavarudi, TheBillingWindowOpensItOnItsCurrentLoad) {
  Exec("UPDATE ZELTA_VEN.PARAMETROS SET DISTRIBUICAO_ZAVARUDI = 'A' WHERE CODIGO_EMPRESA = 1");
  // The command shows on a pending load (no seal yet) that is distributed.
  Exec("UPDATE ZELTA_VEN.ROMANEIO SET NUMERO_LACRE = NULL, DISTRIBUIR = 'C'"
       " WHERE SEQUENCIAL_ROMANEIO = :R",
       {{"R", romaneio}});
  Abre();
  PeriodoDoDia(10);
  ClicaCarga(romaneio);
  ASSERT_TRUE(janela->b_distribuir->Visible());
  std::string lista;
  dialogos.Modal("F_DistribuicaoZavarudi", [&](vcl::TForm& f) {
    auto& d = dynamic_cast<TF_DistribuicaoZavarudi&>(f);
    lista = std::to_string(d.Pedido()) + " " + d.DBText3->Caption();
    d.SetModalResult(vcl::mrCancel);
  });
  vcl::UserClick(janela->b_distribuir);
  EXPECT_EQ(lista, std::to_string(pedido) + " 900 - AGENTE SUL");
  EXPECT_EQ(F_DistribuicaoZavarudi, nullptr);
}

// ---- by weight

class DistribuicaoZavarudiPeso : public DistribuicaoZavarudi {
 protected:
  DistribuicaoZavarudiPeso() {
    // The order's client buys through agent 901 only: its clients may receive, 900's may not.
    Exec("INSERT INTO ZELTA_FIN.CLIENTE_REPRESENTANTE (CODIGO_CLIENTE, CODIGO_REPRESENTANTE)"
         " VALUES (:C, 901)",
         {{"C", Cliente()}});
    Exec("INSERT INTO ZELTA_FIN.CLIENTE_REPRESENTANTE (CODIGO_CLIENTE, CODIGO_REPRESENTANTE)"
         " VALUES (801, 901)");
    Exec("UPDATE ZELTA_VEN.PRODUTO SET PESO_BRUTO = 18 WHERE SEQUENCIAL_PRODUTO = 9001");
    // D1's 11 boxes weighed 220 kg in four batches.
    for (double peso : {50.0, 60.0, 55.0, 55.0})
      Exec(
          "INSERT INTO ZELTA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO,"
          " SEQUENCIAL_PRODUTO, PESO) SELECT ZELTA_VEN.SQ_ITEM_PEDIDO_LOTE.NEXTVAL,"
          " SEQUENCIAL_ITEM_PEDIDO, 9001, :PESO FROM ZELTA_VEN.ITEM_PEDIDO"
          " WHERE SEQUENCIAL_PEDIDO = :P AND SEQUENCIAL_PRODUTO = 9001",
          {{"PESO", peso}, {"P", pedido}});
    Exec(
        "INSERT INTO ZELTA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO)"
        " VALUES (771, 'CARTEIRA SEM CONTA', 'CO')");
    Exec(
        "INSERT INTO ZELTA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO)"
        " VALUES (772, 'CARTEIRA COM CONTA', 'CO')");
    Exec("INSERT INTO ZELTA_FIN.CONTA_CORRENTE_ESPECIE VALUES (772, 1)");
    Exec(
        "INSERT INTO ZELTA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO)"
        " VALUES (773, 'BOLETO', 'BO')");
  }
  TF_DistribuicaoZavarudiPeso* AbrePeso() {
    auto* f = vcl::Create<TF_DistribuicaoZavarudiPeso>(nullptr);
    janelaDistribuicao = f;
    f->Romaneio = romaneio;
    f->Show();
    return f;
  }
  void LinhaPeso(const std::string& codigo, const std::string& quantidade) {
    dialogos.Modal("F_DistribuicaoZavarudiDetalhePeso", [=](vcl::TForm& f) {
      auto& d = dynamic_cast<TF_DistribuicaoZavarudiDetalhePeso&>(f);
      d.DBEdit1->UserType(codigo);
      d.DBEdit2->UserType(quantidade);
      vcl::UserKey(d.DBEdit2, vcl::VK_TAB);
      testsupport::Screenshot(d, "F_DistribuicaoZavarudiDetalhePeso");
      vcl::UserClick(d.B_Grava);
    });
  }
  // Each line: client:quantity=weight, in the order they were made.
  std::string Pesos() {
    data::TQuery q(&db());
    q.SetSQLText(
        "SELECT D.CODIGO_CLIENTE, DI.QUANTIDADE, DI.PESO_ZAVARUDI"
        "  FROM ZELTA_VEN.DISTRIBUICAO_ZAVARUDI D"
        "  JOIN ZELTA_VEN.DISTRIBUICAO_ZAVARUDI_ITEM DI"
        "    ON DI.ID_DISTRIBUICAO_ZAVARUDI = D.ID_DISTRIBUICAO_ZAVARUDI"
        " ORDER BY DI.ID_DISTRIBUICAO_ZAVARUDI_ITEM");
    q.Open();
    std::string s;
    for (; !q.Eof(); q.Next())
      s += (s.empty() ? "" : " ") + q.Fields()[0]->AsString() + ":" +
           rtl::FloatToStr(q.Fields()[1]->AsFloat()) + "=" +
           rtl::FloatToStr(rtl::RoundDecimal(q.Fields()[2]->AsFloat(), 3));
    return s;
  }
};

TEST_F(DistribuicaoZavarudiPeso, TheFirstLineOfAProductGetsNoWeightLaterOnesTheChosenAverage) {
  struct Caso {
    bool primeira;  // 803 already has 3 boxes of D1 weighing 80 kg
    int media;
    const char* quantidade;
    const char* pesos;
  } casos[] = {
      {false, 0, "2", "801:2=0"},
      {true, 0, "2", "803:3=80 801:2=36"},        // product's weight 18
      {true, 1, "2", "803:3=80 801:2=40"},        // 220 kg over 11 boxes
      {true, 2, "2", "803:3=80 801:2=35"},        // 140 kg left over 8 boxes
      {true, 2, "0,5", "803:3=80 801:0,5=17,5"},  // below one box: the average itself
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.media) + " " + c.quantidade);
    Exec("DELETE FROM ZELTA_VEN.DISTRIBUICAO_ZAVARUDI_ITEM");
    Exec("DELETE FROM ZELTA_VEN.DISTRIBUICAO_ZAVARUDI");
    if (c.primeira) {
      Distribuicao(803, {{9001, 3}});
      Exec("UPDATE ZELTA_VEN.DISTRIBUICAO_ZAVARUDI_ITEM SET PESO_ZAVARUDI = 80");
    }
    auto* f = AbrePeso();
    Digita(f->Edit_Cliente, "801");
    f->cxRadioGroup1->UserSelect(c.media);
    LinhaPeso("D1", c.quantidade);
    vcl::UserClick(f->b_adiciona);
    EXPECT_TRUE(erros.empty()) << erros.front();
    EXPECT_EQ(Pesos(), c.pesos);
    janelaDistribuicao->Free();
    janelaDistribuicao = nullptr;
  }
}

TEST_F(DistribuicaoZavarudiPeso, ListsWeightsAndAveragesAndContinuesTheDistributionItCreated) {
  auto* f = AbrePeso();
  EXPECT_FALSE(f->Edit_Distribuicao->Visible());
  // Another agent's client, linked to the order client's representative, is accepted here.
  Digita(f->Edit_Cliente, "803");
  EXPECT_EQ(f->Label_Cliente->Caption(), "MERCADO 803 LTDA");
  dialogos.Expect(DialogKind::ShowMessage, vcl::mrOk, "Cliente bloqueado!");
  Digita(f->Edit_Cliente, "804");  // only the order's own agent's
  Digita(f->Edit_Cliente, "801");
  EXPECT_EQ(f->Label_Cliente->Caption(), "MERCADO 801 LTDA");
  LinhaPeso("D1", "3");
  vcl::UserClick(f->b_adiciona);
  Digita(f->Edit_Cliente, "801");
  LinhaPeso("K1", "1");  // kits are not split by weight
  vcl::UserClick(f->b_adiciona);
  EXPECT_TRUE(erros.empty()) << erros.front();
  EXPECT_EQ(Texto("SELECT COUNT(*) FROM ZELTA_VEN.DISTRIBUICAO_ZAVARUDI"), "1");
  EXPECT_EQ(Pesos(), "801:3=0 801:1=0");
  data::TQuery& q = *f->Q_Produto;
  ASSERT_TRUE(q.Locate("CODIGO_PRODUTO", rtl::Variant("D1")));
  EXPECT_DOUBLE_EQ(q.FieldByName("QUANTIDADE")->AsFloat(), 8);
  EXPECT_DOUBLE_EQ(q.FieldByName("PESO_A_DISTRIBUIR")->AsFloat(), 220);
  EXPECT_DOUBLE_EQ(q.FieldByName("PESO_MEDIO_EMBARCADO")->AsFloat(), 20);
  EXPECT_DOUBLE_EQ(q.FieldByName("PESO_MEDIO_DISTRIBUIR")->AsFloat(), 27.5);
  EXPECT_DOUBLE_EQ(q.FieldByName("PESO_MEDIO_PRODUTO")->AsFloat(), 18);
  ASSERT_TRUE(q.Locate("CODIGO_PRODUTO", rtl::Variant("K1")));
  EXPECT_DOUBLE_EQ(q.FieldByName("QUANTIDADE")->AsFloat(), 3);
  testsupport::Screenshot(*f, "F_DistribuicaoZavarudiPeso");
}

TEST_F(DistribuicaoZavarudiPeso, ACollectionKindOfTypeCOMustHaveAnAccount) {
  struct Caso {
    const char* especie;
    bool aceita;
  } casos[] = {{"771", false}, {"772", true}, {"773", true}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.especie);
    Exec("DELETE FROM ZELTA_VEN.DISTRIBUICAO_ZAVARUDI_ITEM");
    Exec("DELETE FROM ZELTA_VEN.DISTRIBUICAO_ZAVARUDI");
    auto* f = AbrePeso();
    Digita(f->Edit_Cliente, "801");
    Digita(f->Edit_Especie, c.especie);
    if (c.aceita) {
      LinhaPeso("D1", "1");
    } else {
      dialogos.Expect(DialogKind::ShowMessage, vcl::mrOk,
                      "Espécie de Cobrança não configurada no Cadastro de Conta Corrente por "
                      "Espécie de Cobrança! Verifique! ");
    }
    vcl::UserClick(f->b_adiciona);
    EXPECT_EQ(Texto("SELECT NVL(MAX(ID_ESPECIE_COBRANCA), 0) FROM"
                    " ZELTA_VEN.DISTRIBUICAO_ZAVARUDI"),
              c.aceita ? c.especie : "0");
    EXPECT_FALSE(Database1().InTransaction());
    janelaDistribuicao->Free();
    janelaDistribuicao = nullptr;
  }
}

}  // namespace
