// The price-release detail opened for real from the register list, as the clerk and as the
// order window use it: the parties' exits and their refusals, the table's lock of the
// condition, the range warning and the save's refusal, the searches, the agreement group,
// the check boxes and the order's hand-over of an item.
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "frame/search/U_PesquisaGlobal5.h"
#include "frame/routines/U_ZELTA.h"
#include "orders/items/U_LiberacaoPreco.h"
#include "orders/items/U_LiberacaoPrecoDetalhe.h"
#include "tests/orders/PedidosFixture.h"
#include "tests/support/Screenshot.h"

using namespace vcl;

namespace {

class LiberacaoDetalheTest : public PedidosTest {
 public:
  LiberacaoDetalheTest() {
    Exec("UPDATE ZELTA_VEN.ENTIDADE SET FANTASIA = 'JOÃO' WHERE ID_ENTIDADE = 20");
    Exec("UPDATE ZELTA_VEN.ENTIDADE SET FANTASIA = 'BOA VISTA' WHERE ID_ENTIDADE = 10");
    // A second representative and client, both with inactive entities.
    Exec(
        "INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, FANTASIA, ATIVA)"
        " VALUES (21, 210, 'PEDRO VENDAS', 'PEDRO', 0)");
    Exec(
        "INSERT INTO ZELTA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, NOME, NOME_FANTASIA,"
        " ID_ENTIDADE) VALUES (2, 'PEDRO VENDAS', 'PEDRO', 21)");
    Cliente(110, 11, "ARMAZÉM FECHADO");
    Exec("UPDATE ZELTA_VEN.ENTIDADE SET ATIVA = 0 WHERE ID_ENTIDADE = 11");
    // Table 20 lists its conditions, table 30 prices by quantity band; the client's default
    // table is 20.
    Exec(
        "INSERT INTO ZELTA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, DESCRICAO, CODIGO_INDICE,"
        " NUMERO_TABELA, TIPO_PRECO) VALUES (2, 'TABELA ATACADO', 1, 20, 'CA')");
    Exec(
        "INSERT INTO ZELTA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, DESCRICAO, CODIGO_INDICE,"
        " NUMERO_TABELA, TIPO_PRECO, VARIACAO_UNIDADE_VENDIDA) VALUES (3, 'TABELA VOLUME', 1,"
        " 30, 'UN', 1)");
    for (int tabela : {2, 3})
      Exec(
          "INSERT INTO ZELTA_VEN.TABELA_PRECO_REPRESENTANTE (SEQUENCIAL_TABELA_PRECO,"
          " CODIGO_REPRESENTANTE) VALUES (:T, 1)",
          {{"T", tabela}});
    Exec(
        "INSERT INTO ZELTA_FIN.CLIENTE_TABELA_PRECO (CODIGO_CLIENTE, SEQUENCIAL_TABELA_PRECO,"
        " PADRAO) VALUES (100, 2, 1)");
    Exec(
        "INSERT INTO ZELTA_VEN.TABELA_PRECO_CONDICAO (SEQUENCIAL_TABELA_PRECO,"
        " SEQUENCIAL_CONDICAO_PAGAMENTO) VALUES (2, 1)");
    Exec(
        "INSERT INTO ZELTA_VEN.CONDICAO_PAGAMENTO (SEQUENCIAL_CONDICAO_PAGAMENTO,"
        " CODIGO_CONDICAO_PAGAMENTO, DESCRICAO) VALUES (2, 35, '35 DIAS')");
    Exec(
        "INSERT INTO ZELTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO,"
        " PESO_LIQUIDO) VALUES (2, '1002', 'ALCATRA RESFRIADA', 1)");
    // Picanha: 100 in table 10, 110 in table 20; in table 30 by band: up to 50 kg at 120,
    // beyond at 115. Alcatra only in table 10.
    Preco(1, 1, 1, 100);
    Preco(2, 2, 1, 110);
    Preco(3, 1, 2, 80);
    Exec(
        "INSERT INTO ZELTA_VEN.ITEM_PRECO (ID_ITEM_PRECO, SEQUENCIAL_TABELA_PRECO,"
        " SEQUENCIAL_PRODUTO, PRECO, PRECO_CUSTO, FAIXA1, FAIXA2, VLR_DESCONTO_FAIXA,"
        " VLR_DESCONTO_FAIXA2) VALUES (4, 3, 1, 120, 60, 50, 999, 0, -5)");
    // The session user releases up to 2 % and may not go beyond.
    Exec(
        "INSERT INTO ZELTA_VEN.FAIXA_LIBERACAO_PRECO (ID_FAIXA_LIBERACAO_PRECO,"
        " PERCENTUAL_MINIMO, PERCENTUAL_MAXIMO, TIPO_FAIXA) VALUES (1, 0, 2, 'P')");
    Exec(
        "INSERT INTO ZELTA_VEN.FAIXA_LIBERACAO_PRECO_USER (ID_FAIXA_LIBERACAO_PRECO, USUARIO)"
        " VALUES (1, :U)",
        {{"U", UsuarioAtual()}});
  }
  ~LiberacaoDetalheTest() override { delete lista_; }

  void Preco(int id, int tabela, int produto, double preco) {
    Exec(
        "INSERT INTO ZELTA_VEN.ITEM_PRECO (ID_ITEM_PRECO, SEQUENCIAL_TABELA_PRECO,"
        " SEQUENCIAL_PRODUTO, PRECO, PRECO_CUSTO) VALUES (:I, :T, :P, :V, :C)",
        {{"I", id}, {"T", tabela}, {"P", produto}, {"V", preco}, {"C", preco / 2}});
  }

  // The register's list of company 1, hidden, as the order window keeps it.
  TF_LiberacaoPreco& Lista() {
    if (!lista_) {
      lista_ = Create<TF_LiberacaoPreco>(nullptr);
      lista_->DBLookupComboBox1->SetKeyValue(1);
      lista_->B_LocalizaClick(lista_->B_Localiza);
    }
    return *lista_;
  }

  // The detail for a new release (or the current one, altered); `passo` works in it. A window
  // the step left open is left without saving.
  void NaJanela(bool novo, const std::function<void(TF_LiberacaoPrecoDetalhe&)>& passo) {
    TF_LiberacaoPreco& l = Lista();
    dialogos.Modal("F_LiberacaoPrecoDetalhe", [&](TForm& form) {
      auto& d = dynamic_cast<TF_LiberacaoPrecoDetalhe&>(form);
      passo(d);
      if (d.ModalResult() == mrNone) {
        d.Cancela();
        d.SetModalResult(mrCancel);
      }
    });
    // The shown register is clicked; the hidden one is driven as the order window drives it.
    if (l.Showing())
      UserClick(novo ? static_cast<TControl*>(l.B_Novo) : static_cast<TControl*>(l.B_Altera));
    else
      l.B_NovoClick(novo ? static_cast<TObject*>(l.B_Novo) : static_cast<TObject*>(l.B_Altera));
  }

  static std::string Campo(TF_LiberacaoPrecoDetalhe& d, const char* campo) {
    data::TField* f = d.MainTable->FieldByName(campo);
    return f->IsNull() ? "<null>" : f->AsString();
  }
  // The clerk types the parties of a release of product 1001.
  void DigitaPartes(TF_LiberacaoPrecoDetalhe& d) {
    Digita(d.edtCodigoRepresentante, "200");
    Digita(d.edtCodigoCliente, "100");
  }
  // The columns of the single row the statement gives, as numbers (null as -1).
  std::vector<double> Numeros(const std::string& sql) {
    data::TQuery q(&db());
    q.SetSQLText(sql);
    q.Open();
    std::vector<double> r;
    if (q.Eof()) return r;
    for (data::TField* f : q.Fields()) r.push_back(f->IsNull() ? -1 : f->AsFloat());
    return r;
  }
  int Liberacoes() {
    return static_cast<int>(Scalar("SELECT COUNT(*) FROM ZELTA_VEN.LIBERACAO_PRECO").AsInteger());
  }
  // A release the register already holds: 100 released at 99 for the item 77.
  void LiberacaoExistente() {
    Exec(
        "INSERT INTO ZELTA_VEN.LIBERACAO_PRECO (ID_LIBERACAO_PRECO, CODIGO_EMPRESA,"
        " CODIGO_CLIENTE, CODIGO_REPRESENTANTE, SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO,"
        " DATA_VENCIMENTO, PRECO_ANTERIOR, PRECO_LIBERADO, COMISSAO, ALTERA_COMISSAO,"
        " PRECO_CUSTO_ANTERIOR, PRECO_CUSTO_LIBERADO, ALTERA_PRECO_CUSTO, VENDA_LIBERADA,"
        " LIBERADO_PRECO_FORA_ALCADA, REDE, SEQUENCIAL_ITEM_PEDIDO) VALUES (500, 1, 100, 1, 1, 1,"
        " :D, 100, 99, 2, 1, 50, 50, 0, 0, 0, 0, 77)",
        {{"D", pedidoteste::kHoje}});
  }
  // What the order window hands over for an item of order 9 at `preco`.
  static TLiberacaoTelaPedido ItemDoPedido(double preco) {
    TLiberacaoTelaPedido r;
    r.CODIGO_CLIENTE = 100;
    r.CODIGO_EMPRESA = 1;
    r.CODIGO_REPRESENTANTE = 200;
    r.SEQUENCIAL_TABELA_PRECO = 2;
    r.NUMERO_TABELA = "20";
    r.CODIGO_PRODUTO = 1001;
    r.PRECO_LIBERADO = preco;
    r.DATA = pedidoteste::kHoje;
    r.SEQUENCIAL_CONDICAO_PAGAMENTO = 1;
    r.CODIGO_CONDICAO_PAGAMENTO = "28";
    r.SEQUENCIAL_ITEM_PEDIDO = 88;
    return r;
  }

 private:
  TF_LiberacaoPreco* lista_ = nullptr;
};

TEST_F(LiberacaoDetalheTest, PartiesFillTheirNamesAndSuggestTheClientsTableAndCondition) {
  NaJanela(true, [&](TF_LiberacaoPrecoDetalhe& d) {
    EXPECT_EQ(d.Caption(), "Detalhes da Liberação de Preço");
    DigitaPartes(d);
    EXPECT_EQ(Campo(d, "CODIGO_REPRESENTANTE"), "1");
    EXPECT_EQ(Campo(d, "Representante"), "JOÃO");
    EXPECT_EQ(Campo(d, "CODIGO_CLIENTE"), "100");
    EXPECT_EQ(Campo(d, "Cliente"), "BOA VISTA");
    // The client's default table, and the one condition it lists for the client's situation.
    EXPECT_EQ(Campo(d, "Número Tabela"), "20");
    EXPECT_EQ(Campo(d, "Tabela Preço"), "TABELA ATACADO");
    EXPECT_EQ(Campo(d, "CODIGO_CONDICAO_PAGAMENTO"), "28");
    EXPECT_EQ(Campo(d, "Condição Pagamento"), "28 DIAS");
    Digita(d.edtCodigoProduto, "1001");
    EXPECT_EQ(Campo(d, "Produto"), "PICANHA RESFRIADA");
    EXPECT_DOUBLE_EQ(d.MainTable->FieldByName("Preço Anterior")->AsFloat(), 110);
    EXPECT_DOUBLE_EQ(d.MainTable->FieldByName("PRECO_CUSTO_ANTERIOR")->AsFloat(), 55);
    // Left again, a party keeps the table and condition the clerk chose.
    Digita(d.edtNumeroTabela, "10");
    Digita(d.edtCodigoCliente, "100");
    EXPECT_EQ(Campo(d, "Número Tabela"), "10");
    // Emptied, a party loses its code and name.
    Digita(d.edtCodigoCliente, "");
    EXPECT_EQ(Campo(d, "CODIGO_CLIENTE"), "<null>");
    EXPECT_EQ(Campo(d, "Cliente"), "<null>");
  });
}

TEST_F(LiberacaoDetalheTest, ATableOfOnePriceClearsAndLocksTheCondition) {
  NaJanela(true, [&](TF_LiberacaoPrecoDetalhe& d) {
    DigitaPartes(d);
    ASSERT_EQ(Campo(d, "CODIGO_CONDICAO_PAGAMENTO"), "28");
    Digita(d.edtNumeroTabela, "10");
    EXPECT_EQ(Campo(d, "Tabela Preço"), "TABELA SUL");
    EXPECT_EQ(Campo(d, "CODIGO_CONDICAO_PAGAMENTO"), "<null>");
    EXPECT_EQ(Campo(d, "SEQUENCIAL_CONDICAO_PAGAMENTO"), "<null>");
    EXPECT_EQ(Campo(d, "Condição Pagamento"), "<null>");
    EXPECT_TRUE(d.edtCodigoCondicao->ReadOnly());
    EXPECT_EQ(d.edtCodigoCondicao->Color(), clMenu);
    EXPECT_FALSE(d.btnPesquisaCondicao->Enabled());
    EXPECT_FALSE(d.CondicaoAtiva);
    // F3 in the locked condition searches nothing.
    UserKey(d.edtCodigoCondicao, VK_F3);
    // A table of conditions gives the condition back.
    Digita(d.edtNumeroTabela, "0");
    Digita(d.edtNumeroTabela, "20");
    EXPECT_FALSE(d.edtCodigoCondicao->ReadOnly());
    EXPECT_EQ(d.edtCodigoCondicao->Color(), clWindow);
    EXPECT_TRUE(d.btnPesquisaCondicao->Enabled());
    // The quantity-band table shows its planned quantity and prices by it.
    Digita(d.edtCodigoProduto, "1001");
    Digita(d.edtNumeroTabela, "30");
    EXPECT_TRUE(d.pnlQuantidadePrevista->Visible());
    EXPECT_EQ(Campo(d, "VARIACAO_UNIDADE_VENDIDA"), "1");
    Digita(d.edtQuantidadePrevista, "80");
    EXPECT_DOUBLE_EQ(d.MainTable->FieldByName("Preço Anterior")->AsFloat(), 115);
    Digita(d.edtQuantidadePrevista, "30");
    EXPECT_DOUBLE_EQ(d.MainTable->FieldByName("Preço Anterior")->AsFloat(), 120);
    testsupport::Screenshot(d, "F_LiberacaoPrecoDetalhe_Faixa");
    // Back to a table without bands: the panel goes and takes the quantity with it.
    Digita(d.edtNumeroTabela, "10");
    EXPECT_FALSE(d.pnlQuantidadePrevista->Visible());
    EXPECT_EQ(Campo(d, "PESO_MINIMO_LIBERACAO"), "<null>");
    EXPECT_EQ(Campo(d, "VARIACAO_UNIDADE_VENDIDA"), "0");
  });
}

TEST_F(LiberacaoDetalheTest, UnknownAndInactiveEntriesAreRefusedAtTheirExit) {
  struct Caso {
    const char* nome;
    std::function<TDBEdit*(TF_LiberacaoPrecoDetalhe&)> edit;
    const char* texto;
    DialogKind tipo;
    const char* mensagem;
    const char* campo;  // left empty by the refusal
  };
  const std::vector<Caso> casos = {
      {"representante", [](auto& d) { return d.edtCodigoRepresentante; }, "999",
       DialogKind::MessageDlg, "Representante não cadastrado!", "CODIGO_REPRESENTANTE"},
      {"cliente", [](auto& d) { return d.edtCodigoCliente; }, "999", DialogKind::MessageDlg,
       "Cliente não cadastrado!", "CODIGO_CLIENTE"},
      {"agente inativo", [](auto& d) { return d.edtCodigoRepresentante; }, "210",
       DialogKind::MessageDlg,
       "Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de "
       "Entidades! ",
       nullptr},
      {"cliente inativo", [](auto& d) { return d.edtCodigoCliente; }, "110", DialogKind::MessageDlg,
       "Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de "
       "Entidades! ",
       nullptr},
      {"tabela", [](auto& d) { return d.edtNumeroTabela; }, "99", DialogKind::MessageDlg,
       "Tabela de preço não cadastrada!", "SEQUENCIAL_TABELA_PRECO"},
      {"produto", [](auto& d) { return d.edtCodigoProduto; }, "9999", DialogKind::MessageDlg,
       "Produto não cadastrado!", "SEQUENCIAL_PRODUTO"},
      {"condição de outra tabela", [](auto& d) { return d.edtCodigoCondicao; }, "35",
       DialogKind::MessageDlg,
       "Esta Condição de Pagamento não está cadastrada para a tabela de preço informada !",
       "SEQUENCIAL_CONDICAO_PAGAMENTO"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    NaJanela(true, [&](TF_LiberacaoPrecoDetalhe& d) {
      if (std::string(c.nome) == "condição de outra tabela") {
        DigitaPartes(d);
      }
      dialogos.Expect(c.tipo, mrOk, c.mensagem);
      TDBEdit* e = c.edit(d);
      Digita(e, c.texto);
      const ShownDialog& visto = dialogos.Shown().back();
      EXPECT_EQ(visto.text, c.mensagem);
      const bool inativo = std::string(c.mensagem).find("inativado") != std::string::npos;
      EXPECT_EQ(visto.type, inativo ? mtError : mtWarning);
      if (c.campo) {
        EXPECT_EQ(Campo(d, c.campo), "<null>");
      }
    });
  }
  EXPECT_EQ(Liberacoes(), 0);
}

TEST_F(LiberacaoDetalheTest, AnOutOfRangePriceOnlyWarnsOnExitAndIsRefusedAtSave) {
  NaJanela(true, [&](TF_LiberacaoPrecoDetalhe& d) {
    DigitaPartes(d);
    Digita(d.edtCodigoProduto, "1001");
    ASSERT_DOUBLE_EQ(d.MainTable->FieldByName("Preço Anterior")->AsFloat(), 110);
    // 110 at 99 is 10 %, beyond the user's 2 %.
    dialogos.Expect(DialogKind::MessageDlg, mrOk,
                    "Usuário não tem permissão de liberação de preço de 10%");
    Digita(d.edtPrecoLiberado, "99");
    EXPECT_EQ(dialogos.Shown().back().type, mtWarning);
    EXPECT_DOUBLE_EQ(d.MainTable->FieldByName("Preço Liberado")->AsFloat(), 99);
    EXPECT_EQ(d.MainTable->State(), data::dsInsert);
    dialogos.Expect(DialogKind::MessageDlg, mrOk,
                    "Usuário não tem permissão de liberação de preço de 10%");
    UserClick(d.B_Grava);
    EXPECT_EQ(d.ModalResult(), mrNone);
    EXPECT_EQ(Liberacoes(), 0);
    // Within the range it saves.
    Digita(d.edtPrecoLiberado, "108");
    UserClick(d.B_Grava);
  });
  EXPECT_EQ(Liberacoes(), 1);
  EXPECT_DOUBLE_EQ(Scalar("SELECT PRECO_LIBERADO FROM ZELTA_VEN.LIBERACAO_PRECO").AsFloat(), 108);
  EXPECT_EQ(Scalar("SELECT SEQUENCIAL_ITEM_PEDIDO FROM ZELTA_VEN.LIBERACAO_PRECO").IsNull(), true);
}

TEST_F(LiberacaoDetalheTest, SearchesOfferTheirRowsAndAPickRunsTheExit) {
  struct Caso {
    const char* nome;
    std::function<TDBEdit*(TF_LiberacaoPrecoDetalhe&)> edit;
    const char* coluna;
    std::vector<std::string> oferecidos;
    const char* campo;
    const char* esperado;
  };
  const std::vector<Caso> casos = {
      {"representantes",
       [](auto& d) { return d.edtCodigoRepresentante; },
       "Código",
       {"200", "210"},
       "Representante",
       "JOÃO"},
      {"clientes",
       [](auto& d) { return d.edtCodigoCliente; },
       "Código",
       {"100"},
       "Cliente",
       "BOA VISTA"},
      {"tabelas",
       [](auto& d) { return d.edtNumeroTabela; },
       "Número Tabela",
       {"10", "20", "30"},
       "Tabela Preço",
       "TABELA SUL"},
      {"condições",
       [](auto& d) { return d.edtCodigoCondicao; },
       "Código",
       {"28"},
       "Condição Pagamento",
       "28 DIAS"},
      {"produtos",
       [](auto& d) { return d.edtCodigoProduto; },
       "Código",
       {"1001"},
       "Produto",
       "PICANHA RESFRIADA"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    NaJanela(true, [&](TF_LiberacaoPrecoDetalhe& d) {
      const std::string nome = c.nome;
      if (nome == "clientes") Digita(d.edtCodigoRepresentante, "200");
      if (nome == "tabelas") {
        Digita(d.edtCodigoRepresentante, "200");
      }
      if (nome == "condições" || nome == "produtos") DigitaPartes(d);
      if (nome == "condições") d.MainTable->FieldByName("CODIGO_CONDICAO_PAGAMENTO")->Clear();
      dialogos.Modal("F_PesquisaGlobal5", [&](TForm& f) {
        auto& p = dynamic_cast<TF_PesquisaGlobal5&>(f);
        std::vector<std::string> vistos;
        for (p.Query->First(); !p.Query->Eof(); p.Query->Next())
          vistos.push_back(p.Query->FieldByName(c.coluna)->AsString());
        std::sort(vistos.begin(), vistos.end());
        EXPECT_EQ(vistos, c.oferecidos);
        p.Query->First();
        UserClick(p.B_OK);
      });
      UserKey(c.edit(d), VK_F3);
      EXPECT_EQ(Campo(d, c.campo), c.esperado);
    });
  }
}

TEST_F(LiberacaoDetalheTest, TheAgreementGroupShowsTheFixedDiscountAndTheTableValue) {
  Exec(
      "INSERT INTO ZELTA_VEN.CONDICAO_DESCONTO (ID_CONDICAO_DESCONTO, CODIGO_EMPRESA,"
      " CODIGO_CLIENTE, DESCONTO_INSTRUCAO, DESCONTO_INSTRUCAO_ACRESCIDO) VALUES (1, NULL, 100,"
      " 3, 0)");
  Exec(
      "INSERT INTO ZELTA_VEN.CONDICAO_DESCONTO (ID_CONDICAO_DESCONTO, CODIGO_EMPRESA,"
      " CODIGO_CLIENTE, DESCONTO_INSTRUCAO, DESCONTO_INSTRUCAO_ACRESCIDO) VALUES (2, 1, 100,"
      " 4.5, 1)");
  // Another client's agreement never applies.
  Exec(
      "INSERT INTO ZELTA_VEN.CONDICAO_DESCONTO (ID_CONDICAO_DESCONTO, CODIGO_EMPRESA,"
      " CODIGO_CLIENTE, DESCONTO_INSTRUCAO, DESCONTO_INSTRUCAO_ACRESCIDO) VALUES (3, 1, 110,"
      " 9, 1)");
  NaJanela(true, [&](TF_LiberacaoPrecoDetalhe& d) {
    EXPECT_FALSE(d.gbAcordoComercial->Visible());
    Digita(d.edtCodigoRepresentante, "200");
    // Without a client only agreements of any client apply: none here.
    EXPECT_FALSE(d.gbAcordoComercial->Visible());
    Digita(d.edtCodigoCliente, "100");
    Digita(d.edtCodigoProduto, "1001");
    // The company's own agreement comes before the one of any company.
    ASSERT_TRUE(d.gbAcordoComercial->Visible());
    EXPECT_EQ(d.lblDescontoFixo->Caption(), "4,50");
    EXPECT_TRUE(d.ckbDescontoAcrescido->Checked());
    // 110 less 4.5 %.
    EXPECT_EQ(d.lblValorTabela->Caption(), "105,0500");
    testsupport::Screenshot(d, "F_LiberacaoPrecoDetalhe_Acordo");
  });
}

TEST_F(LiberacaoDetalheTest, CommissionAndCostEditsFollowTheirCheckBoxes) {
  NaJanela(true, [&](TF_LiberacaoPrecoDetalhe& d) {
    EXPECT_TRUE(d.Ativo);
    EXPECT_FALSE(d.edtComissao->Enabled());
    EXPECT_FALSE(d.edtPrecoCustoLiberado->Enabled());
    UserClick(d.ckbAlteraComissao);
    EXPECT_TRUE(d.edtComissao->Enabled());
    EXPECT_EQ(d.edtComissao->Color(), clWindow);
    EXPECT_EQ(d.ActiveControl(), d.edtComissao);
    Digita(d.edtComissao, "3");
    UserClick(d.ckbAlteraComissao);
    EXPECT_FALSE(d.edtComissao->Enabled());
    EXPECT_EQ(d.edtComissao->Color(), clBtnFace);
    EXPECT_EQ(Campo(d, "COMISSAO"), "0");
    UserClick(d.ckbAlteraPrecoCusto);
    EXPECT_TRUE(d.edtPrecoCustoLiberado->Enabled());
    Digita(d.edtPrecoCustoLiberado, "40");
    UserClick(d.ckbAlteraPrecoCusto);
    EXPECT_EQ(Campo(d, "PRECO_CUSTO_LIBERADO"), "0");
  });
}

TEST_F(LiberacaoDetalheTest, FromTheOrderAnExistingReleaseOnlyTakesTheItemsPrice) {
  LiberacaoExistente();
  TF_LiberacaoPreco& l = Lista();
  ASSERT_TRUE(
      l.MainTable->Locate("ID_LIBERACAO_PRECO", {rtl::Variant(static_cast<std::int64_t>(500))}, 0));
  TF_LiberacaoPrecoDetalhe& det = *F_LiberacaoPrecoDetalhe;
  TLiberacaoTelaPedido r = ItemDoPedido(98.5);
  r.COMISSAO = 9;
  r.CODIGO_CLIENTE = 110;
  det.vLiberacaoTelaPedido = {r};
  NaJanela(false, [&](TF_LiberacaoPrecoDetalhe& d) {
    EXPECT_DOUBLE_EQ(d.MainTable->FieldByName("Preço Liberado")->AsFloat(), 98.5);
    EXPECT_EQ(Campo(d, "CODIGO_CLIENTE"), "100");
    EXPECT_EQ(Campo(d, "Número Tabela"), "10");
    EXPECT_EQ(Campo(d, "COMISSAO"), "2");
    EXPECT_DOUBLE_EQ(d.MainTable->FieldByName("Preço Anterior")->AsFloat(), 100);
    for (TWinControl* c : std::initializer_list<TWinControl*>{
             d.edtCodigoRepresentante, d.edtCodigoCliente, d.edtNumeroTabela, d.edtCodigoCondicao,
             d.edtCodigoProduto, d.edtData})
      EXPECT_FALSE(c->Enabled()) << c->Name();
    EXPECT_FALSE(d.btnPesquisaProduto->Enabled());
    EXPECT_TRUE(d.edtPrecoLiberado->Enabled());
    EXPECT_TRUE(d.ckbVendaLiberada->Enabled());
    EXPECT_TRUE(d.edtComissao->Enabled());
    UserClick(d.B_Grava);
  });
  det.vLiberacaoTelaPedido.clear();
  EXPECT_EQ(Liberacoes(), 1);
  EXPECT_DOUBLE_EQ(
      Scalar("SELECT PRECO_LIBERADO FROM ZELTA_VEN.LIBERACAO_PRECO WHERE ID_LIBERACAO_PRECO = 500")
          .AsFloat(),
      98.5);
  EXPECT_EQ(Numeros("SELECT CODIGO_CLIENTE, COMISSAO, PRECO_ANTERIOR, SEQUENCIAL_ITEM_PEDIDO"
                    " FROM ZELTA_VEN.LIBERACAO_PRECO"),
            (std::vector<double>{100, 2, 100, 77}));
}

TEST_F(LiberacaoDetalheTest, FromTheOrderANewReleaseIsFilledFromTheItemAndLocked) {
  TF_LiberacaoPreco& l = Lista();
  TF_LiberacaoPrecoDetalhe& det = *F_LiberacaoPrecoDetalhe;
  det.vLiberacaoTelaPedido = {ItemDoPedido(108.5)};
  NaJanela(true, [&](TF_LiberacaoPrecoDetalhe& d) {
    EXPECT_EQ(Campo(d, "Representante"), "JOÃO");
    EXPECT_EQ(Campo(d, "Cliente"), "BOA VISTA");
    EXPECT_EQ(Campo(d, "Tabela Preço"), "TABELA ATACADO");
    EXPECT_EQ(Campo(d, "Produto"), "PICANHA RESFRIADA");
    EXPECT_EQ(Campo(d, "CODIGO_CONDICAO_PAGAMENTO"), "28");
    // The previous price is the table's, not the 0 handed over.
    EXPECT_DOUBLE_EQ(d.MainTable->FieldByName("Preço Anterior")->AsFloat(), 110);
    EXPECT_DOUBLE_EQ(d.MainTable->FieldByName("Preço Liberado")->AsFloat(), 108.5);
    EXPECT_FALSE(d.B_Novo->Enabled());
    EXPECT_FALSE(d.edtCodigoRepresentante->Enabled());
    for (TSpeedButton* b : {d.btnPesquisaRepresentante, d.btnPesquisaCliente, d.btnPesquisaTabela,
                            d.btnPesquisaCondicao, d.btnPesquisaProduto})
      EXPECT_FALSE(b->Enabled()) << b->Name();
    EXPECT_TRUE(d.edtPrecoLiberado->Enabled());
    testsupport::Screenshot(d, "F_LiberacaoPrecoDetalhe_Pedido");
    UserClick(d.B_Grava);
  });
  det.vLiberacaoTelaPedido.clear();
  EXPECT_EQ(Numeros("SELECT CODIGO_CLIENTE, CODIGO_REPRESENTANTE, SEQUENCIAL_TABELA_PRECO,"
                    " SEQUENCIAL_CONDICAO_PAGAMENTO, SEQUENCIAL_PRODUTO, SEQUENCIAL_ITEM_PEDIDO,"
                    " PRECO_ANTERIOR, PRECO_LIBERADO FROM ZELTA_VEN.LIBERACAO_PRECO"),
            (std::vector<double>{100, 1, 2, 1, 1, 88, 110, 108.5}));
  // Used afterwards as a plain register, the window gives its controls back.
  NaJanela(true, [&](TF_LiberacaoPrecoDetalhe& d) {
    EXPECT_TRUE(d.B_Novo->Enabled());
    EXPECT_TRUE(d.edtCodigoRepresentante->Enabled());
    EXPECT_TRUE(d.btnPesquisaRepresentante->Enabled());
  });
  (void)l;
}

}  // namespace

namespace {

TEST_F(LiberacaoDetalheTest, FromTheOrderAnInactiveClientStopsBeforeTheWindowOpens) {
  TF_LiberacaoPreco& l = Lista();
  TLiberacaoTelaPedido r = ItemDoPedido(108.5);
  r.CODIGO_CLIENTE = 110;
  F_LiberacaoPrecoDetalhe->vLiberacaoTelaPedido = {r};
  dialogos.Expect(DialogKind::MessageDlg, mrOk,
                  "Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro "
                  "de Entidades! ");
  UserClick(l.B_Novo);
  F_LiberacaoPrecoDetalhe->vLiberacaoTelaPedido.clear();
  EXPECT_FALSE(F_LiberacaoPrecoDetalhe->Visible());
  EXPECT_EQ(l.MainTable->State(), data::dsBrowse);
  EXPECT_EQ(Liberacoes(), 0);
}

}  // namespace

namespace {

TEST_F(LiberacaoDetalheTest, TheShownRegisterLeavesAReleaseOfAnOrderAlone) {
  LiberacaoExistente();
  Exec(
      "INSERT INTO ZELTA_VEN.LIBERACAO_PRECO (ID_LIBERACAO_PRECO, CODIGO_EMPRESA,"
      " CODIGO_CLIENTE, CODIGO_REPRESENTANTE, SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO,"
      " DATA_VENCIMENTO, PRECO_ANTERIOR, PRECO_LIBERADO) VALUES (501, 1, 100, 1, 1, 2, :D, 80,"
      " 80)",
      {{"D", pedidoteste::kHoje}});
  TF_LiberacaoPreco& l = Lista();
  l.Show();
  // The clerk picks the company and searches.
  int empresa = 0;
  while (empresa < l.DBLookupComboBox1->ItemCount() &&
         l.DBLookupComboBox1->ItemText(empresa) != "(01) FRIGORÍFICO SERRA AZUL LTDA")
    ++empresa;
  ASSERT_LT(empresa, l.DBLookupComboBox1->ItemCount());
  l.DBLookupComboBox1->UserPick(empresa);
  EXPECT_EQ(l.DBLookupComboBox1->KeyValue().AsInteger(), 1);
  UserClick(l.B_Localiza);
  for (int id : {500, 501}) {
    SCOPED_TRACE(id);
    ASSERT_TRUE(l.MainTable->Locate("ID_LIBERACAO_PRECO",
                                    {rtl::Variant(static_cast<std::int64_t>(id))}, 0));
    NaJanela(false, [&](TF_LiberacaoPrecoDetalhe& d) {
      const bool doPedido = id == 500;
      for (TPanel* p : {d.pnlPartes, d.pnlQuantidadePrevista, d.pnlPrecos})
        EXPECT_EQ(p->Enabled(), !doPedido) << p->Name();
      // An alteration keeps the parties: read-only, without their searches.
      EXPECT_TRUE(d.edtCodigoCliente->ReadOnly());
      EXPECT_TRUE(d.edtData->ReadOnly());
      EXPECT_FALSE(d.btnPesquisaCliente->Enabled());
    });
  }
  l.Hide();
}

}  // namespace
