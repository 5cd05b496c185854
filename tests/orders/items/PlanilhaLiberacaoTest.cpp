// The release spreadsheet and its default products, driven as a clerk does: the parties chosen
// in the header, prices typed into the grid, each posted row saved as a step of its own.
#include <memory>
#include <string>
#include <vector>

#include "frame/DataModuleLibrary.h"
#include "frame/search/U_PesquisaGlobal5.h"
#include "hostdb/StandIns.h"
#include "orders/items/U_LiberacaoPrecoProduto.h"
#include "orders/items/U_LiberacaoPrecoProdutoPadrao.h"
#include "platform/data/Session.h"
#include "platform/data/StoredCode.h"
#include "tests/orders/PedidosFixture.h"
#include "tests/support/Screenshot.h"

namespace {

using vcl::DialogKind;

// Grid columns as shown.
enum { cCodigo, cDescricao, cPeso, cAnterior, cLiberado, cVenda, cAltera, cComissao };


class PlanilhaLiberacaoTest : public PedidosTest {
 protected:
  PlanilhaLiberacaoTest() {
    Exec("UPDATE ZELTA_VEN.TABELA_PRECO SET CODIGO_EMPRESA = 1 WHERE SEQUENCIAL_TABELA_PRECO = 1");
    Exec(
        "INSERT INTO ZELTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO,"
        " PESO_LIQUIDO) VALUES (2, '1002', 'ALCATRA RESFRIADA', 1)");
    Exec(
        "INSERT INTO ZELTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO,"
        " PESO_LIQUIDO) VALUES (3, '2001', 'FRALDINHA CONGELADA', 1)");
    Preco(1, 1, 1, 100);
    Preco(2, 1, 2, 50);
    Preco(3, 1, 3, 80);
    Padrao(1);
    Padrao(2);
    // A percentage range 0-2 and a value range 1-5 of the clerk.
    Faixa(1, 0, 2, "P");
    Faixa(2, 1, 5, "V");
  }
  ~PlanilhaLiberacaoTest() override {
    if (p_) delete p_;
  }

  void Preco(int id, int tabela, int produto, double preco) {
    Exec(
        "INSERT INTO ZELTA_VEN.ITEM_PRECO (ID_ITEM_PRECO, SEQUENCIAL_TABELA_PRECO,"
        " SEQUENCIAL_PRODUTO, PRECO) VALUES (:I, :T, :P, :V)",
        {{"I", id}, {"T", tabela}, {"P", produto}, {"V", preco}});
  }
  void Padrao(int produto) {
    Exec(
        "INSERT INTO ZELTA_VEN.LIBERACAO_PRECO_PRODUTO (ID_LIBERACAO_PRECO_PRODUTO,"
        " SEQUENCIAL_PRODUTO) VALUES (ZELTA_VEN.SQ_LIBERACAO_PRECO_PRODUTO.NEXTVAL, :P)",
        {{"P", produto}});
  }
  void Faixa(int id, double minimo, double maximo, const char* tipo) {
    Exec(
        "INSERT INTO ZELTA_VEN.FAIXA_LIBERACAO_PRECO (ID_FAIXA_LIBERACAO_PRECO,"
        " PERCENTUAL_MINIMO, PERCENTUAL_MAXIMO, TIPO_FAIXA) VALUES (:I, :MI, :MA, :T)",
        {{"I", id}, {"MI", minimo}, {"MA", maximo}, {"T", tipo}});
    Exec(
        "INSERT INTO ZELTA_VEN.FAIXA_LIBERACAO_PRECO_USER (ID_FAIXA_LIBERACAO_PRECO, USUARIO)"
        " VALUES (:I, 'MSILVA')",
        {{"I", id}});
  }
  void SemFaixas() { Exec("DELETE FROM ZELTA_VEN.FAIXA_LIBERACAO_PRECO_USER"); }
  void PermiteFora() {
    Exec(
        "UPDATE ZELTA_RH.FUNCIONARIO SET PERMITE_PREC_FORA_FX_LIBERACAO = 1"
        " WHERE USERNAME = 'MSILVA'");
  }

  // The spreadsheet shown as the register's button shows it.
  TF_LiberacaoPrecoProduto& Planilha() {
    if (!p_) {
      p_ = vcl::Create<TF_LiberacaoPrecoProduto>(nullptr);
      p_->Show();
    }
    return *p_;
  }
  // The clerk types the client's entity code, leaves the field and runs the spreadsheet.
  void Cliente(const std::string& codigo = "100", bool executa = true) {
    TF_LiberacaoPrecoProduto& p = Planilha();
    maos::Digita(p.NumEdit2, codigo);
    if (executa) vcl::UserClick(p.b_execute);
  }
  // The view row of a product code (-1 when not listed).
  int Linha(const std::string& codigo) {
    vcl::TcxGridDBTableView* v = Planilha().DTVProduto;
    for (int r = 0; r < v->ViewRowCount(); ++r)
      if (v->CellText(r, cCodigo) == codigo) return r;
    return -1;
  }
  std::vector<std::string> Codigos() {
    std::vector<std::string> r;
    vcl::TcxGridDBTableView* v = Planilha().DTVProduto;
    for (int i = 0; i < v->ViewRowCount(); ++i)
      r.push_back(v->CellText(i, cCodigo) + "=" + v->CellText(i, cAnterior));
    return r;
  }
  // Types the released price of the product and leaves the row (execute posts it).
  void Libera(const std::string& codigo, const std::string& preco) {
    TF_LiberacaoPrecoProduto& p = Planilha();
    ASSERT_GE(Linha(codigo), 0) << codigo;
    ASSERT_TRUE(p.DTVProduto->UserEditCell(Linha(codigo), cLiberado, preco));
    vcl::UserClick(p.b_execute);
  }
  // The stored releases: product=price/flag/condition/weight.
  std::vector<std::string> Liberacoes() {
    data::TQuery q(&db());
    q.SetSQLText(
        "SELECT SEQUENCIAL_PRODUTO, PRECO_LIBERADO, LIBERADO_PRECO_FORA_ALCADA,"
        " SEQUENCIAL_CONDICAO_PAGAMENTO, PESO_MINIMO_LIBERACAO, CODIGO_EMPRESA"
        " FROM ZELTA_VEN.LIBERACAO_PRECO ORDER BY ID_LIBERACAO_PRECO");
    q.Open();
    std::vector<std::string> r;
    auto t = [&q](int i) { return q.Fields()[i]->IsNull() ? "-" : q.Fields()[i]->AsString(); };
    for (; !q.Eof(); q.Next())
      r.push_back(t(0) + "=" + t(1) + "/" + t(2) + "/" + t(3) + "/" + t(4) + "/e" + t(5));
    return r;
  }
  // A second clerk's connection to the same database.
  std::unique_ptr<data::TDatabase> Segunda() {
    auto s = std::make_unique<data::TDatabase>();
    s->Params().SetValue("DATABASE NAME", db().GetSession().Location());
    s->Params().SetValue("USER NAME", "RSOUZA");
    s->Open();
    hostdb::RegisterStandIns(*s);
    return s;
  }

  TF_LiberacaoPrecoProduto* p_ = nullptr;
};

// The client brings its representative, the representative's table and the grid: the default
// products priced from the table, in the order of their codes' digits.
TEST_F(PlanilhaLiberacaoTest, ClienteTrazRepresentanteTabelaEProdutosPadrao) {
  TF_LiberacaoPrecoProduto& p = Planilha();
  EXPECT_EQ(p.Caption(), "Planilha de Liberação");
  EXPECT_EQ(p.dblEmpresa->Text(), "( 01) FRIGORÍFICO SERRA AZUL LTDA");
  EXPECT_FALSE(p.B_Adiciona->Enabled());
  Cliente();
  EXPECT_EQ(p.lblNomeCliente->Caption(), "MERCADO BOA VISTA");
  EXPECT_EQ(p.NumEdit1->Text(), "200");
  EXPECT_EQ(p.NumEdit3->Text(), "10");
  EXPECT_EQ(p.lblDescricaoTabela->Caption(), "TABELA SUL");
  // One price for every condition: no condition to choose.
  EXPECT_FALSE(p.NumEdit4->Enabled());
  vcl::UserClick(p.b_execute);
  EXPECT_EQ(Codigos(), (std::vector<std::string>{"1001=100,00", "1002=50,00"}));
  EXPECT_TRUE(p.B_Adiciona->Enabled());
  EXPECT_FALSE(p.B_Exclui->Enabled());  // default products are removed in their own window
  p.DTVProduto->UserClickCell(0, cVenda);
  EXPECT_EQ(p.lblDica->Caption(),
            "* Forçar Venda Liberada: A Venda para o produto ficará liberada independentemente de"
            " estar bloqueada na tabela de preço");
  p.DTVProduto->UserClickCell(0, cLiberado);
  EXPECT_EQ(p.lblDica->Caption(), "");
  testsupport::Screenshot(p, "planilha-liberacao");
}

// What the released price does to the row, for a clerk with a percentage range 0-2 and a value
// range 1-5 (tried lowest minimum first) and without leave to go beyond them.
TEST_F(PlanilhaLiberacaoTest, PrecoLiberadoContraAsFaixas) {
  struct Caso {
    const char* preco;
    bool permiteFora;
    const char* recusa;  // the warning, or nothing when saved
    const char* gravada;
  } casos[] = {
      {"110", false, nullptr, "1=110/0/-/0/e1"},  // above the table: no range asked
      {"99", false, nullptr, "1=99/0/-/0/e1"},    // 1 %: the percentage range
      {"97", false, nullptr, "1=97/0/-/0/e1"},    // 3 % misses it, 3,00 lies in the value range
      {"90", false, "Usuário não tem permissão de liberação de preço de R$ 90,0000", nullptr},
      {"90", true, nullptr, "1=90/1/-/0/e1"},  // beyond both, allowed: flagged
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.preco);
    Exec("DELETE FROM ZELTA_VEN.LIBERACAO_PRECO");
    Exec("UPDATE ZELTA_RH.FUNCIONARIO SET PERMITE_PREC_FORA_FX_LIBERACAO = :F",
         {{"F", c.permiteFora ? 1 : 0}});
    delete p_;
    p_ = nullptr;
    Cliente();
    if (c.recusa) dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, c.recusa);
    Libera("1001", c.preco);
    if (c.recusa) {
      EXPECT_TRUE(Liberacoes().empty());
      // The row stays as typed, still being edited.
      EXPECT_EQ(Planilha().Q_Produtos->State(), data::dsEdit);
      Planilha().Q_Produtos->Cancel();
    } else {
      EXPECT_EQ(Liberacoes(), (std::vector<std::string>{c.gravada}));
    }
  }
}

// A default product never touched has a released price of 0: posting it is a discount of
// 100 %, refused without a range reaching it, and writing nothing when it passes.
TEST_F(PlanilhaLiberacaoTest, ProdutoPadraoIntocadoNaoGrava) {
  SemFaixas();
  Cliente();
  TF_LiberacaoPrecoProduto& p = Planilha();
  vcl::UserClick(p.b_execute);
  p.Q_Produtos->First();
  p.Q_Produtos->Edit();
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                  "Usuário não tem permissão para liberação de preço.");
  EXPECT_THROW(p.Q_Produtos->Post(), rtl::EAbort);
  p.Q_Produtos->Cancel();
  Faixa(3, 0, 100, "P");
  p.Q_Produtos->Edit();
  p.Q_Produtos->Post();
  EXPECT_EQ(p.Q_Produtos->State(), data::dsBrowse);
  EXPECT_TRUE(Liberacoes().empty());
}

// "UN" keeps no condition: the release is stored without one and listed again under it; the
// same product saved twice for the same parties and period stays one release.
TEST_F(PlanilhaLiberacaoTest, TabelaUnicaSemCondicaoEUmaLiberacaoPorProduto) {
  Cliente();
  Libera("1001", "99");
  Libera("1001", "98,5");
  EXPECT_EQ(Liberacoes(), (std::vector<std::string>{"1=98,5/0/-/0/e1"}));
  // Listed as a release now, with the price it was given.
  EXPECT_EQ(Planilha().DTVProduto->CellText(Linha("1001"), cLiberado), "98,50");
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA_VEN.LIBERACAO_PRECO WHERE SEQUENCIAL_ITEM_PEDIDO"
                   " IS NULL AND DATA_VENCIMENTO_FINAL IS NOT NULL")
                .AsInteger(),
            1);
}

// With "Rede" the release covers the client's chain and keeps no planned quantity.
TEST_F(PlanilhaLiberacaoTest, RedeGravaPesoMinimoNulo) {
  Exec("UPDATE ZELTA_VEN.PARAMETROS SET LIBERAR_PRECO_ACORDO_QTDE_NEG = 1");
  Cliente();
  TF_LiberacaoPrecoProduto& p = Planilha();
  vcl::UserClick(p.b_execute);
  EXPECT_EQ(p.DTVProdutoPESO_MINIMO->Caption, "Peso Mínimo");
  EXPECT_TRUE(p.DTVProdutoPESO_MINIMO->Editing);
  vcl::UserClick(p.CheckBox1);
  EXPECT_FALSE(p.DTVProdutoPESO_MINIMO->Editing);
  p.Q_Produtos->First();
  p.Q_Produtos->Edit();
  p.Q_Produtos->FieldByName("PESO_MINIMO_LIBERACAO")->SetAsFloat(12.5);
  p.Q_Produtos->FieldByName("PRECO_LIBERADO")->SetAsFloat(99);
  p.Q_Produtos->Post();
  EXPECT_EQ(Liberacoes(), (std::vector<std::string>{"1=99/0/-/-/e1"}));
  EXPECT_EQ(Texto("SELECT REDE FROM ZELTA_VEN.LIBERACAO_PRECO"), "1");
}

// The company shown in the box is the one the rows belong to; "<Todas>" only looks.
TEST_F(PlanilhaLiberacaoTest, EmpresaDaCaixaETodasSoConsulta) {
  Exec(
      "INSERT INTO ZELTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (2,"
      " 'FRIGORÍFICO SERRA AZUL FILIAL')");
  Exec("INSERT INTO ZELTA_VEN.PARAMETROS (CODIGO_EMPRESA, FRETE_PADRAO) VALUES (2, 0)");
  Exec(
      "INSERT INTO ZELTA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, DESCRICAO, NUMERO_TABELA,"
      " TIPO_PRECO, CODIGO_EMPRESA) VALUES (5, 'TABELA FILIAL', 50, 'UN', 2)");
  Exec(
      "INSERT INTO ZELTA_VEN.TABELA_PRECO_REPRESENTANTE (SEQUENCIAL_TABELA_PRECO,"
      " CODIGO_REPRESENTANTE) VALUES (5, 1)");
  Preco(4, 5, 1, 120);
  TF_LiberacaoPrecoProduto& p = Planilha();
  ASSERT_EQ(p.dblEmpresa->ItemCount(), 3);
  EXPECT_EQ(p.dblEmpresa->ItemText(2), "<Todas>");
  p.dblEmpresa->UserPick(1);
  Cliente();
  EXPECT_EQ(p.NumEdit3->Text(), "50");
  vcl::UserClick(p.b_execute);
  EXPECT_EQ(Codigos(), (std::vector<std::string>{"1001=120,00", "1002=0,00"}));
  Libera("1001", "119");
  EXPECT_EQ(Liberacoes(), (std::vector<std::string>{"1=119/0/-/0/e2"}));

  p.dblEmpresa->UserPick(2);
  p.Q_Produtos->First();
  p.Q_Produtos->Edit();
  p.Q_Produtos->FieldByName("PRECO_LIBERADO")->SetAsFloat(99);
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "com \"<Todas>\" a planilha apenas consulta");
  EXPECT_THROW(p.Q_Produtos->Post(), rtl::EAbort);
  p.Q_Produtos->Cancel();
  EXPECT_EQ(Liberacoes().size(), 1u);
}

// A table priced by condition proposes the client's condition; one that does not exist, or
// that the table does not take, is refused and the table stays chosen.
TEST_F(PlanilhaLiberacaoTest, CondicaoDaTabelaPorCondicao) {
  Exec(
      "INSERT INTO ZELTA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, DESCRICAO, NUMERO_TABELA,"
      " TIPO_PRECO, CODIGO_EMPRESA) VALUES (2, 'TABELA PRAZO', 20, 'CA', 1)");
  Exec(
      "INSERT INTO ZELTA_VEN.TABELA_PRECO_CONDICAO (SEQUENCIAL_TABELA_PRECO,"
      " SEQUENCIAL_CONDICAO_PAGAMENTO) VALUES (2, 1)");
  Exec(
      "INSERT INTO ZELTA_VEN.CONDICAO_PAGAMENTO (SEQUENCIAL_CONDICAO_PAGAMENTO,"
      " CODIGO_CONDICAO_PAGAMENTO, DESCRICAO) VALUES (2, 56, '56 DIAS')");
  Preco(5, 2, 1, 104);
  TF_LiberacaoPrecoProduto& p = Planilha();
  Cliente();
  SobreEscreve(p.NumEdit3, "20");
  vcl::UserKey(p.NumEdit3, vcl::VK_TAB);
  EXPECT_TRUE(p.NumEdit4->Enabled());
  EXPECT_EQ(p.NumEdit4->Text(), "28");
  EXPECT_EQ(p.lblDescricaoCondicao->Caption(), "28 DIAS");
  EXPECT_EQ(Codigos(), (std::vector<std::string>{"1001=104,00", "1002=0,00"}));
  Libera("1001", "103");
  EXPECT_EQ(Liberacoes(), (std::vector<std::string>{"1=103/0/1/0/e1"}));

  dialogos.Expect(DialogKind::MessageBox, vcl::mrOk, "Condição não informada ou não cadastrada!");
  maos::Digita(p.NumEdit4, "99");
  EXPECT_EQ(p.v_sequencial_condicao_pagamento, 0);
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                  "Esta Condição de Pagamento não está cadastrada para a tabela de preço informada"
                  " !");
  maos::Digita(p.NumEdit4, "56");
  EXPECT_EQ(p.v_sequencial_condicao_pagamento, 0);
  EXPECT_EQ(p.lblDescricaoCondicao->Caption(), "");
  EXPECT_EQ(p.v_sequencial_tabela_preco, 2);
}

// The header's refusals: an inactive client, a client without a representative.
TEST_F(PlanilhaLiberacaoTest, ClienteInativoOuSemRepresentante) {
  Exec("UPDATE ZELTA_VEN.ENTIDADE SET ATIVA = 0 WHERE ID_ENTIDADE = 10");
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                  "Atenção! Esse Cliente encontra-se inativado no Sistema.");
  Cliente("100", false);
  EXPECT_EQ(Planilha().v_codigo_cliente, 0);
  Exec("UPDATE ZELTA_VEN.ENTIDADE SET ATIVA = 1 WHERE ID_ENTIDADE = 10");
  Exec(
      "UPDATE ZELTA_FIN.CLIENTE_REPRESENTANTE SET DATA_EXCLUSAO = SYSDATE,"
      " USUARIO_EXCLUSAO = 'MSILVA'");
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                  "Atenção! O cliente informado não está parametrizado em nenhum Representante.");
  // The clerk leaves the client field again.
  maos::Digita(Planilha().NumEdit2, "100");
  EXPECT_EQ(Planilha().ActiveControl(), Planilha().NumEdit2);
  EXPECT_EQ(Planilha().v_codigo_representante, 0);
}

// A product typed into a new row takes its table price; an unknown code cancels the row; a
// row of a product that is not a default product is deleted with its releases.
TEST_F(PlanilhaLiberacaoTest, ProdutoDigitadoEExcluido) {
  Cliente();
  TF_LiberacaoPrecoProduto& p = Planilha();
  vcl::UserClick(p.b_execute);
  vcl::UserClick(p.B_Adiciona);
  ASSERT_EQ(p.Q_Produtos->State(), data::dsInsert);
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "Produto não encontrado!");
  EXPECT_FALSE(p.DTVProduto->UserEditCell(p.DTVProduto->FocusedRow(), cCodigo, "9999"));
  EXPECT_EQ(p.Q_Produtos->State(), data::dsBrowse);
  EXPECT_EQ(p.Q_Produtos->RecordCount(), 2);

  vcl::UserClick(p.B_Adiciona);
  ASSERT_TRUE(p.DTVProduto->UserEditCell(p.DTVProduto->FocusedRow(), cCodigo, "2001"));
  EXPECT_EQ(p.Q_Produtos->FieldByName("DESCRICAO")->AsString(), "FRALDINHA CONGELADA");
  EXPECT_EQ(p.Q_Produtos->FieldByName("PRECO_ANTERIOR")->AsFloat(), 80);
  ASSERT_TRUE(p.DTVProduto->UserEditCell(p.DTVProduto->FocusedRow(), cLiberado, "79"));
  // Enter on the commission of the new row saves it and opens the next one.
  p.DTVProduto->UserClickCell(p.DTVProduto->FocusedRow(), cComissao);
  vcl::UserKey(p.grdProdutos, vcl::VK_RETURN);
  EXPECT_EQ(Liberacoes(), (std::vector<std::string>{"3=79/0/-/-/e1"}));
  EXPECT_EQ(p.Q_Produtos->State(), data::dsInsert);
  vcl::UserClick(p.b_execute);
  EXPECT_EQ(Liberacoes(), (std::vector<std::string>{"3=79/0/-/-/e1"}));
  ASSERT_EQ(Codigos(), (std::vector<std::string>{"1001=100,00", "1002=50,00", "2001=80,00"}));

  p.DTVProduto->UserClickCell(Linha("2001"), cCodigo);
  EXPECT_TRUE(p.B_Exclui->Enabled());
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes, "Deseja excluir registro?");
  vcl::UserClick(p.B_Exclui);
  EXPECT_TRUE(Liberacoes().empty());
  // Committed at once: another clerk sees it gone.
  auto s = Segunda();
  EXPECT_EQ(hostdb::Scalar(*s, "SELECT COUNT(*) FROM ZELTA_VEN.LIBERACAO_PRECO").AsInteger(), 0);
  EXPECT_EQ(Codigos(), (std::vector<std::string>{"1001=100,00", "1002=50,00"}));
}

// A table priced by quantity band: the planned quantity typed gives the band's price.
TEST_F(PlanilhaLiberacaoTest, QuantidadePrevistaDaTabelaPorFaixa) {
  Exec("UPDATE ZELTA_VEN.TABELA_PRECO SET VARIACAO_UNIDADE_VENDIDA = 1");
  Exec(
      "UPDATE ZELTA_VEN.ITEM_PRECO SET FAIXA1 = 10, FAIXA2 = 100, VLR_DESCONTO_FAIXA = 0,"
      " VLR_DESCONTO_FAIXA2 = -4 WHERE ID_ITEM_PRECO = 1");
  Cliente();
  TF_LiberacaoPrecoProduto& p = Planilha();
  vcl::UserClick(p.b_execute);
  EXPECT_EQ(p.DTVProdutoPESO_MINIMO->Caption, "Qtde Prevista");
  ASSERT_TRUE(p.DTVProduto->UserEditCell(Linha("1001"), cPeso, "50"));
  EXPECT_EQ(p.Q_Produtos->FieldByName("PRECO_ANTERIOR")->AsFloat(), 96);
  ASSERT_TRUE(p.DTVProduto->UserEditCell(Linha("1001"), cLiberado, "95"));
  vcl::UserClick(p.b_execute);
  EXPECT_EQ(Liberacoes(), (std::vector<std::string>{"1=95/0/-/50/e1"}));
}

// A row saved while the session holds other work: the save is a step of its own and commits
// none of that work.
TEST_F(PlanilhaLiberacaoTest, GravacaoNaoConfirmaOutroTrabalho) {
  Cliente();
  db().StartTransaction();
  Exec("UPDATE ZELTA_VEN.PRODUTO SET DESCRICAO = 'PICANHA MATURADA' WHERE SEQUENCIAL_PRODUTO = 1");
  Libera("1001", "99");
  EXPECT_TRUE(db().InTransaction());
  db().Rollback();
  EXPECT_EQ(Texto("SELECT DESCRICAO FROM ZELTA_VEN.PRODUTO WHERE SEQUENCIAL_PRODUTO = 1"),
            "PICANHA RESFRIADA");
}

// The default products: one added from the search is stored once the window is left, and the
// spreadsheet lists it priced; one removed leaves the list.
TEST_F(PlanilhaLiberacaoTest, ProdutosPadraoIncluiEExclui) {
  Cliente();
  TF_LiberacaoPrecoProduto& p = Planilha();
  std::vector<std::string> oferecidos;
  dialogos.Modal("F_LiberacaoPrecoProdutoPadrao", [&](vcl::TForm& f) {
    auto& padrao = dynamic_cast<TF_LiberacaoPrecoProdutoPadrao&>(f);
    EXPECT_EQ(padrao.Caption(), "Produtos Padrão");
    EXPECT_EQ(padrao.Q_ProdutosPadrao->RecordCount(), 2);
    dialogos.Modal("F_PesquisaGlobal5", [&](vcl::TForm& s) {
      auto& pesquisa = dynamic_cast<TF_PesquisaGlobal5&>(s);
      for (pesquisa.Query->First(); !pesquisa.Query->Eof(); pesquisa.Query->Next())
        oferecidos.push_back(pesquisa.Query->FieldByName("Código")->AsString());
      pesquisa.Query->First();
      vcl::UserClick(pesquisa.B_OK);
    });
    vcl::UserClick(padrao.B_Adiciona);
    EXPECT_EQ(padrao.Q_ProdutosPadrao->RecordCount(), 3);
    testsupport::Screenshot(padrao, "produtos-padrao");
    vcl::UserClick(padrao.B_Sair);
  });
  vcl::UserClick(p.b_produtos);
  EXPECT_EQ(oferecidos, (std::vector<std::string>{"2001"}));
  auto s = Segunda();
  EXPECT_EQ(
      hostdb::Scalar(*s, "SELECT COUNT(*) FROM ZELTA_VEN.LIBERACAO_PRECO_PRODUTO").AsInteger(), 3);
  EXPECT_EQ(Codigos(), (std::vector<std::string>{"1001=100,00", "1002=50,00", "2001=80,00"}));

  dialogos.Modal("F_LiberacaoPrecoProdutoPadrao", [&](vcl::TForm& f) {
    auto& padrao = dynamic_cast<TF_LiberacaoPrecoProdutoPadrao&>(f);
    padrao.Q_ProdutosPadrao->First();
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes, "Deseja excluir registro?");
    vcl::UserClick(padrao.B_Exclui);
    vcl::UserClick(padrao.B_Sair);
  });
  vcl::UserClick(p.b_produtos);
  EXPECT_EQ(Codigos(), (std::vector<std::string>{"1002=50,00", "2001=80,00"}));
}

// The header's searches offer what the parties allow and take the value the exit needs.
TEST_F(PlanilhaLiberacaoTest, PesquisasDoCabecalho) {
  Exec(
      "INSERT INTO ZELTA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, DESCRICAO, NUMERO_TABELA,"
      " TIPO_PRECO, CODIGO_EMPRESA) VALUES (2, 'TABELA PRAZO', 20, 'CA', 1)");
  Exec(
      "INSERT INTO ZELTA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, DESCRICAO, NUMERO_TABELA,"
      " TIPO_PRECO, CODIGO_EMPRESA, CANCELADO) VALUES (3, 'TABELA ANTIGA', 30, 'UN', 1, 1)");
  for (int t : {2, 3})
    Exec(
        "INSERT INTO ZELTA_VEN.TABELA_PRECO_REPRESENTANTE (SEQUENCIAL_TABELA_PRECO,"
        " CODIGO_REPRESENTANTE) VALUES (:T, 1)",
        {{"T", t}});
  Exec(
      "INSERT INTO ZELTA_VEN.TABELA_PRECO_CONDICAO (SEQUENCIAL_TABELA_PRECO,"
      " SEQUENCIAL_CONDICAO_PAGAMENTO) VALUES (2, 1)");
  TF_LiberacaoPrecoProduto& p = Planilha();
  // Picks the row whose first column is `valor`, after noting what was offered.
  auto escolhe = [this](std::vector<std::string>& oferecidos, const std::string& valor) {
    dialogos.Modal("F_PesquisaGlobal5", [&oferecidos, valor](vcl::TForm& f) {
      auto& s = dynamic_cast<TF_PesquisaGlobal5&>(f);
      for (s.Query->First(); !s.Query->Eof(); s.Query->Next())
        oferecidos.push_back(s.Query->Fields()[0]->AsString());
      s.Query->Locate(s.Query->Fields()[0]->FieldName(), rtl::Variant(valor));
      vcl::UserClick(s.B_OK);
    });
  };
  std::vector<std::string> clientes, representantes, tabelas, condicoes;
  escolhe(clientes, "100");
  vcl::UserClick(p.SpeedButton8);
  EXPECT_EQ(clientes, (std::vector<std::string>{"100"}));
  EXPECT_EQ(p.v_codigo_cliente, 100);
  EXPECT_EQ(p.v_codigo_representante, 1);
  escolhe(representantes, "200");
  vcl::UserClick(p.SpeedButton2);
  EXPECT_EQ(representantes, (std::vector<std::string>{"200"}));
  // The cancelled table is not offered.
  escolhe(tabelas, "20");
  vcl::UserClick(p.SpeedButton3);
  EXPECT_EQ(tabelas, (std::vector<std::string>{"10", "20"}));
  EXPECT_EQ(p.v_sequencial_tabela_preco, 2);
  escolhe(condicoes, "28 DIAS");
  vcl::UserClick(p.SpeedButton4);
  EXPECT_EQ(condicoes, (std::vector<std::string>{"28 DIAS"}));
  EXPECT_EQ(p.v_sequencial_condicao_pagamento, 1);
}

}  // namespace
