// The order window's category and price table as the clerk types them: an inactive category or
// one the company may not use refused, the returned invoice required by a category that bills
// missing goods, the client's default category proposed, and a blocked table, a table of
// neither the client nor the agent, and the agent's tables only for a client without its own.
#include <gtest/gtest.h>

#include "tests/orders/PedidosFixture.h"

namespace {

using Janela = TF_DigitacaoPedidoDetalhe;

constexpr const char* kCategoriaNaoLocalizada =
    "Categoria não localizada! Verifique se a Categoria pertence a este Cliente ou Representante, "
    "ou se está ativa!";

class Categoria : public PedidosTest {
 public:
  Categoria() {
    Pedido({.chave = 1201});
    Exec(
        "INSERT INTO ZELTA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, ATIVA,"
        " CONSULTA_SIT_CLIENTE_SEFAZ) VALUES (2, 'BONIFICAÇÃO', 1, 0)");
    Exec(
        "INSERT INTO ZELTA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, DESCRICAO, CODIGO_INDICE,"
        " NUMERO_TABELA, TIPO_PRECO) VALUES (2, 'TABELA CLIENTE', 1, 20, 'UN')");
  }
  static std::string Campo(Janela& d, const char* nome) {
    data::TField* f = d.MainTable->FindField(nome);
    return !f || f->IsNull() ? "<null>" : f->AsString();
  }
};

struct CasoCategoria {
  const char* nome;
  const char* sql;  // nullptr: the category as the fixture has it
  bool aceita;
};
class Categorias : public Categoria, public ::testing::WithParamInterface<CasoCategoria> {};

TEST_P(Categorias, AreTakenOnlyWhenActiveGrantedAndAllowedForTheCompany) {
  const CasoCategoria& c = GetParam();
  if (c.sql) Exec(c.sql);
  NoDetalhe(1201, [&](Janela& d) {
    if (!c.aceita) dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk, kCategoriaNaoLocalizada);
    Digita(d.DBEdit3, "2");
    EXPECT_EQ(d.Categoria_OK, c.aceita);
    if (c.aceita) {
      EXPECT_EQ(Campo(d, "DESCRICAO_CATEGORIA"), "BONIFICAÇÃO");
    }
  });
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, Categorias,
    ::testing::Values(CasoCategoria{"DoAgente", nullptr, true},
                      CasoCategoria{"Inativa",
                                    "UPDATE ZELTA_VEN.CATEGORIA_PEDIDO SET ATIVA = 0"
                                    " WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 2",
                                    false},
                      CasoCategoria{"EmpresaSemPermissao",
                                    "UPDATE ZELTA_VEN.CATEGORIA_PEDIDO SET PERMISSAO_EMPRESA = 1"
                                    " WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 2",
                                    false},
                      CasoCategoria{"DeOutroAgente",
                                    "DELETE FROM ZELTA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE"
                                    " WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 2",
                                    false}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(Categoria, ACompanyGrantLetsTheCategoryThrough) {
  Exec("UPDATE ZELTA_VEN.CATEGORIA_PEDIDO SET PERMISSAO_EMPRESA = 1");
  Exec(
      "INSERT INTO ZELTA_VEN.CATEGORIA_PEDIDO_EMPRESA (SEQUENCIAL_CATEGORIA_PEDIDO,"
      " CODIGO_EMPRESA) VALUES (2, 1)");
  NoDetalhe(1201, [&](Janela& d) {
    Digita(d.DBEdit3, "2");
    EXPECT_TRUE(d.Categoria_OK);
  });
}

TEST_F(Categoria, BillingMissingGoodsRequiresTheReturnedInvoice) {
  Exec(
      "UPDATE ZELTA_VEN.CATEGORIA_PEDIDO SET FATURAMENTO_PRODUTO_FALTA = 1"
      " WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 2");
  Exec("UPDATE ZELTA_VEN.PEDIDO SET NOTA_DEVOLUCAO = 4455");
  NoDetalhe(1201, [&](Janela& d) {
    Digita(d.DBEdit3, "2");
    EXPECT_TRUE(d.pnlNotaDevolucao->Visible());
    EXPECT_FALSE(d.NotaDevolucao_Ok);
    EXPECT_EQ(Campo(d, "NOTA_DEVOLUCAO"), "4455");
    // Back to a category that does not: the returned invoice goes.
    Digita(d.DBEdit3, "1");
    EXPECT_TRUE(d.NotaDevolucao_Ok);
    EXPECT_EQ(Campo(d, "NOTA_DEVOLUCAO"), "<null>");
  });
}

TEST_F(Categoria, TheClientsDefaultCategoryIsProposed) {
  Exec("UPDATE ZELTA_VEN.PARAMETROS SET FILTRO_CATEGORIA_PEDIDO = 1");
  Exec(
      "INSERT INTO ZELTA_VEN.CATEGORIA_PEDIDO_CLIENTE (SEQUENCIAL_CATEGORIA_PEDIDO,"
      " CODIGO_CLIENTE, PADRAO) VALUES (1, 100, 0)");
  Exec(
      "INSERT INTO ZELTA_VEN.CATEGORIA_PEDIDO_CLIENTE (SEQUENCIAL_CATEGORIA_PEDIDO,"
      " CODIGO_CLIENTE, PADRAO) VALUES (2, 100, 1)");
  NoDetalhe(1201, [&](Janela& d) {
    d.MainTable->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->Clear();
    d.PropoeCategoriaCliente();
    EXPECT_EQ(Campo(d, "SEQUENCIAL_CATEGORIA_PEDIDO"), "2");
    EXPECT_EQ(Campo(d, "DESCRICAO_CATEGORIA"), "BONIFICAÇÃO");
    EXPECT_TRUE(d.Categoria_OK);
  });
}

TEST_F(Categoria, TablesOfTheClientOrElseOfTheAgentAndNeverABlockedOne) {
  // Table 20 is nobody's.
  NoDetalhe(1201, [&](Janela& d) {
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                    "Essa Tabela de Preço não pertence ao Cliente ou ao Representante!");
    Digita(d.DBEdit5, "20");
    EXPECT_FALSE(d.TabelaPreco_OK);
  });
  // The client's own: taken; the agent's table 10 no more, now that the client has one.
  Exec(
      "INSERT INTO ZELTA_FIN.CLIENTE_TABELA_PRECO (CODIGO_CLIENTE, SEQUENCIAL_TABELA_PRECO)"
      " VALUES (100, 2)");
  NoDetalhe(1201, [&](Janela& d) {
    Digita(d.DBEdit5, "20");
    EXPECT_TRUE(d.TabelaPreco_OK);
    EXPECT_EQ(Campo(d, "SEQUENCIAL_TABELA_PRECO"), "2");
    EXPECT_EQ(Campo(d, "DESCRICAO_TABELA_PRECO"), "TABELA CLIENTE");
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                    "Essa Tabela de Preço não pertence ao Cliente ou ao Representante!");
    Digita(d.DBEdit5, "10");
  });
  // Blocked at its latest occurrence: refused although it is the client's.
  Exec(
      "INSERT INTO ZELTA_VEN.OCORRENCIA_TABELA_PRECO (ID_OCORRENCIA_TABELA_PRECO,"
      " SEQUENCIAL_TABELA_PRECO, DATA, SITUACAO) VALUES (1, 2, SYSDATE - 9, 'L')");
  Exec(
      "INSERT INTO ZELTA_VEN.OCORRENCIA_TABELA_PRECO (ID_OCORRENCIA_TABELA_PRECO,"
      " SEQUENCIAL_TABELA_PRECO, DATA, SITUACAO) VALUES (2, 2, SYSDATE - 1, 'B')");
  NoDetalhe(1201, [&](Janela& d) {
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                    "Não é possível realizar esta operação com uma Tabela Bloqueada!");
    Digita(d.DBEdit5, "20");
    EXPECT_FALSE(d.TabelaPreco_OK);
  });
}

}  // namespace
