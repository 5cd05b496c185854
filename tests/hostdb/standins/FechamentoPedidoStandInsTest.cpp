// The order package's routines behind closing and reopening an order: what the validation
// refuses, the derived orders a chain order's split gives and when, the undo, and two
// workstations generating at once.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "hostdb/standins/Sql.h"
#include "platform/data/DBTables.h"
#include "tests/support/HostDatabase.h"

namespace {

using hostdb::Exec;
using hostdb::Scalar;

constexpr int kMatriz = 880100;  // the chain's head office: the chain order's client
constexpr int kLojaA = 880101;
constexpr int kLojaB = 880102;
constexpr int kProdutoPeso = 880201;
constexpr int kProdutoUnidade = 880202;
constexpr int kSemAprovacao = 880301;
constexpr int kComAprovacao = 880302;

class FechamentoPedido : public testsupport::HostDatabaseTest {
 protected:
  FechamentoPedido() { Cadastros(db()); }

  static void Cadastros(data::TDatabase& d) {
    for (int c : {kMatriz, kLojaA, kLojaB}) {
      Exec(d, "INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA)"
              " VALUES (:C, :C, 'MERCADO ' || :C, 1)",
           {{"C", c}});
      Exec(d, "INSERT INTO ZELTA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL,"
              " NOME_FANTAZIA) VALUES (:C, :C, 'MERCADO ' || :C, 'LOJA ' || :C)",
           {{"C", c}});
    }
    Exec(d, "INSERT INTO ZELTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO)"
            " VALUES (:P, 'COXA', 'COXA DE FRANGO KG')",
         {{"P", kProdutoPeso}});
    Exec(d, "INSERT INTO ZELTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO)"
            " VALUES (:P, 'PERU', 'PERU INTEIRO CX')",
         {{"P", kProdutoUnidade}});
    Exec(d, "INSERT INTO ZELTA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO,"
            " NECESSITA_APROVACAO) VALUES (:C, 'VENDA', 'N')",
         {{"C", kSemAprovacao}});
    Exec(d, "INSERT INTO ZELTA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO,"
            " NECESSITA_APROVACAO) VALUES (:C, 'VENDA APROVADA', 'S')",
         {{"C", kComAprovacao}});
  }

  struct TPedido {
    int chave = 880500;
    int categoria = kSemAprovacao;
    const char* situacao = "A";
    int rede = 1;
    int origem = 0;  // none
  };

  // A chain order of two items: 100 kg of drumsticks at 10.50 (30 to store A, 20 to store B)
  // and 10 boxes of turkeys at 4.25 a kilo of 7.5 kg each, 5% off (4 to store A).
  static void Pedido(data::TDatabase& d, const TPedido& p) {
    Exec(d,
         "INSERT INTO ZELTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, NUMERO_PEDIDO,"
         " DATA_EMISSAO, CODIGO_CLIENTE, SITUACAO, FECHADO, SEQUENCIAL_CATEGORIA_PEDIDO,"
         " DISTRIBUICAO_REDE, SEQUENCIAL_PEDIDO_ORIGEM, OBSERVACAO_PEDIDO, VALOR_TOTAL)"
         " VALUES (:K, 1, :K, DATE '2026-03-16', :C, :S, 1, :CAT, :R, :O, 'ENTREGAR CEDO', 1352.81)",
         {{"K", p.chave},
          {"C", kMatriz},
          {"S", p.situacao},
          {"CAT", p.categoria},
          {"R", p.rede},
          {"O", p.origem ? rtl::Variant(p.origem) : rtl::Variant()}});
    Exec(d,
         "INSERT INTO ZELTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO,"
         " SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL, TIPO_UNIDADE_MEDIDA,"
         " CODIGO_UNIDADE_MEDIDA, DESCONTO, EXPEDIDO, QUANTIDADE_FATURAMENTO) VALUES"
         " (:I, :K, :P, 100, 10.5, 1050, 'P', 'KG', 0, 0, 100)",
         {{"I", p.chave * 10 + 1}, {"K", p.chave}, {"P", kProdutoPeso}});
    Exec(d,
         "INSERT INTO ZELTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO,"
         " SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL, TIPO_UNIDADE_MEDIDA,"
         " CODIGO_UNIDADE_MEDIDA, DESCONTO, PESO_MEDIO_ESTOQUE, EXPEDIDO) VALUES"
         " (:I, :K, :P, 10, 4.25, 302.81, 'U', 'KG', 5, 7.5, 0)",
         {{"I", p.chave * 10 + 2}, {"K", p.chave}, {"P", kProdutoUnidade}});
    Divide(d, p.chave * 10 + 1, 30, 20);
    Divide(d, p.chave * 10 + 2, 4, 0);
  }

  static void Divide(data::TDatabase& d, int item, double a, double b) {
    Exec(d,
         "INSERT INTO ZELTA_VEN.PEDIDO_DISTRIBUICAO_REDE (ID_PEDIDO_DISTRIBUICAO_REDE,"
         " SEQUENCIAL_ITEM_PEDIDO, CODIGO_CLIENTE_1, QUANTIDADE_1, CODIGO_CLIENTE_2,"
         " QUANTIDADE_2) VALUES (ZELTA_VEN.SQ_PEDIDO_DISTRIBUICAO_REDE.NEXTVAL, :I, :A, :QA,"
         " :B, :QB)",
         {{"I", item}, {"A", kLojaA}, {"QA", a}, {"B", kLojaB}, {"QB", b}});
  }

  std::string Texto(const std::string& sql, hostdb::Binds b = {}) {
    const rtl::Variant v = Scalar(db(), sql, b);
    return v.IsNull() ? "<null>" : v.AsString();
  }
  std::string Valida(int pedido) {
    return Texto("SELECT ZELTA_VEN.PKG_PEDIDO.VALIDAR_PEDIDO(:P) FROM DUAL", {{"P", pedido}});
  }
  static void Gera(data::TDatabase& d, int pedido) {
    Exec(d, "BEGIN ZELTA_VEN.PKG_PEDIDO.GERA_PEDIDO_DISTRIBUICAO_REDE(:P); END;",
         {{"P", pedido}});
  }
  void Desfaz(int pedido) {
    Exec(db(), "BEGIN ZELTA_VEN.PKG_PEDIDO.DESFAZ_PEDIDO_DISTRIB_REDE(:P); END;",
         {{"P", pedido}});
  }
  std::int64_t Filhos(int pedido) {
    return Scalar(db(), "SELECT COUNT(*) FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO_ORIGEM = :P",
                  {{"P", pedido}})
        .AsInteger();
  }
};

TEST_F(FechamentoPedido, TheValidationNamesTheFirstReasonAnOrderCannotBeClosed) {
  const struct {
    const char* caso;
    std::vector<std::string> preparo;
    const char* texto;
  } casos[] = {
      {"valid", {}, "<null>"},
      {"cancelled", {"UPDATE ZELTA_VEN.PEDIDO SET SITUACAO = 'C'"},
       "Pedido cancelado não pode ser fechado."},
      {"billed", {"UPDATE ZELTA_VEN.PEDIDO SET SITUACAO = 'F'"},
       "Pedido já faturado não pode ser fechado."},
      {"with an invoice",
       {"INSERT INTO ZELTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA,"
        " SITUACAO, SEQUENCIAL_PEDIDO) VALUES (880900, 1, 77, 'A', 880500)"},
       "Pedido já faturado não pode ser fechado."},
      {"with a cancelled invoice only",
       {"INSERT INTO ZELTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA,"
        " SITUACAO, SEQUENCIAL_PEDIDO) VALUES (880900, 1, 77, 'C', 880500)"},
       "<null>"},
      {"no items", {"DELETE FROM ZELTA_VEN.ITEM_PEDIDO"}, "Pedido sem itens não pode ser fechado."},
      {"only cancelled items", {"UPDATE ZELTA_VEN.ITEM_PEDIDO SET CANCELADO = 1"},
       "Pedido sem itens não pode ser fechado."},
      {"an item without price",
       {"UPDATE ZELTA_VEN.ITEM_PEDIDO SET VALOR_UNITARIO = 0 WHERE SEQUENCIAL_ITEM_PEDIDO = 8805002"},
       "O produto PERU do pedido está sem quantidade ou sem preço."},
      {"an item without quantity",
       {"UPDATE ZELTA_VEN.ITEM_PEDIDO SET QUANTIDADE = NULL WHERE SEQUENCIAL_ITEM_PEDIDO = 8805001"},
       "O produto COXA do pedido está sem quantidade ou sem preço."},
      {"a cancelled item without price",
       {"UPDATE ZELTA_VEN.ITEM_PEDIDO SET VALOR_UNITARIO = 0, CANCELADO = 1"
        " WHERE SEQUENCIAL_ITEM_PEDIDO = 8805002"},
       "<null>"},
      {"client blocked",
       {"INSERT INTO ZELTA_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, CODIGO_CLIENTE,"
        " DATA, TIPO) VALUES (880901, 880100, DATE '2026-03-10', 'B')"},
       "O cliente 880100 está bloqueado."},
      {"client blocked then released",
       {"INSERT INTO ZELTA_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, CODIGO_CLIENTE,"
        " DATA, TIPO) VALUES (880901, 880100, DATE '2026-03-10', 'B')",
        "INSERT INTO ZELTA_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, CODIGO_CLIENTE,"
        " DATA, TIPO) VALUES (880902, 880100, DATE '2026-03-12', 'D')"},
       "<null>"},
      {"client inactive", {"UPDATE ZELTA_VEN.ENTIDADE SET ATIVA = 0 WHERE ID_ENTIDADE = 880100"},
       "O cliente 880100 está inativo."},
      {"chain order with nothing split",
       {"UPDATE ZELTA_VEN.PEDIDO_DISTRIBUICAO_REDE SET QUANTIDADE_1 = 0, QUANTIDADE_2 = NULL"},
       "Nenhuma quantidade foi distribuída às lojas da rede."},
      {"ordinary order with nothing split",
       {"UPDATE ZELTA_VEN.PEDIDO_DISTRIBUICAO_REDE SET QUANTIDADE_1 = 0, QUANTIDADE_2 = NULL",
        "UPDATE ZELTA_VEN.PEDIDO SET DISTRIBUICAO_REDE = 0"},
       "<null>"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    db().StartTransaction();
    Pedido(db(), {});
    for (const std::string& sql : c.preparo) Exec(db(), sql);
    EXPECT_EQ(Valida(880500), c.texto);
    db().Rollback();
  }
  EXPECT_EQ(Valida(880599), "Pedido 880599 não encontrado.");
}

TEST_F(FechamentoPedido, AChainOrderGivesOneClosedApprovedOrderPerStoreAndIsCancelled) {
  Pedido(db(), {});
  db().StartTransaction();
  Gera(db(), 880500);
  db().Commit();
  EXPECT_EQ(Texto("SELECT SITUACAO || ' ' || TO_CHAR(DATA_CANCELAMENTO, 'YYYY-MM-DD')"
                  " FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 880500"),
            "C 2026-03-16");
  data::TQuery f(&db());
  f.SetSQLText(
      "SELECT P.SEQUENCIAL_PEDIDO, P.NUMERO_PEDIDO, P.CODIGO_CLIENTE, P.FECHADO, P.SITUACAO,"
      " P.DISTRIBUICAO_REDE, P.OBSERVACAO_PEDIDO, P.SEQUENCIAL_CATEGORIA_PEDIDO, P.VALOR_TOTAL,"
      " P.DATA_CANCELAMENTO, (SELECT SUM(I.VALOR_TOTAL) FROM ZELTA_VEN.ITEM_PEDIDO I"
      "  WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) ITENS"
      " FROM ZELTA_VEN.PEDIDO P WHERE P.SEQUENCIAL_PEDIDO_ORIGEM = 880500 ORDER BY P.CODIGO_CLIENTE");
  f.Open();
  struct TFilho {
    int cliente;
    double valor;
  };
  // Store A: 30 kg at 10.50 = 315.00 and 4 boxes of 7.5 kg at 4.25 less 5% = 121.13.
  const TFilho esperados[] = {{kLojaA, 436.13}, {kLojaB, 210.00}};
  std::set<std::int64_t> numeros;
  for (const TFilho& e : esperados) {
    SCOPED_TRACE(e.cliente);
    ASSERT_FALSE(f.Eof());
    EXPECT_EQ(f.FieldByName("CODIGO_CLIENTE")->AsInteger(), e.cliente);
    EXPECT_EQ(f.FieldByName("FECHADO")->AsInteger(), 1);
    EXPECT_EQ(f.FieldByName("SITUACAO")->AsString(), "A");
    EXPECT_EQ(f.FieldByName("DISTRIBUICAO_REDE")->AsInteger(), 0);
    EXPECT_EQ(f.FieldByName("OBSERVACAO_PEDIDO")->AsString(), "ENTREGAR CEDO");
    EXPECT_EQ(f.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->AsInteger(), kSemAprovacao);
    EXPECT_TRUE(f.FieldByName("DATA_CANCELAMENTO")->IsNull());
    EXPECT_DOUBLE_EQ(f.FieldByName("VALOR_TOTAL")->AsFloat(), e.valor);
    EXPECT_DOUBLE_EQ(f.FieldByName("ITENS")->AsFloat(), e.valor);
    EXPECT_EQ(f.FieldByName("NUMERO_PEDIDO")->AsInteger(),
              f.FieldByName("SEQUENCIAL_PEDIDO")->AsInteger());
    numeros.insert(f.FieldByName("NUMERO_PEDIDO")->AsInteger());
    f.Next();
  }
  EXPECT_TRUE(f.Eof());
  EXPECT_EQ(numeros.size(), 2u);
  EXPECT_EQ(Texto("SELECT LISTAGG(P.CODIGO_CLIENTE || ':' || PR.CODIGO_PRODUTO || ':' ||"
                  " I.QUANTIDADE || ':' || I.VALOR_UNITARIO * 100 || ':' || NVL(I.QUANTIDADE_FATURAMENTO, -1),"
                  " ' ') WITHIN GROUP (ORDER BY P.CODIGO_CLIENTE, PR.CODIGO_PRODUTO)"
                  " FROM ZELTA_VEN.ITEM_PEDIDO I JOIN ZELTA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO ="
                  " I.SEQUENCIAL_PEDIDO JOIN ZELTA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO ="
                  " I.SEQUENCIAL_PRODUTO WHERE P.SEQUENCIAL_PEDIDO_ORIGEM = 880500"),
            "880101:COXA:30:1050:30 880101:PERU:4:425:-1 880102:COXA:20:1050:20");
  // The chain order's own items and split stay as they were.
  EXPECT_EQ(Texto("SELECT COUNT(*) || ' ' || SUM(QUANTIDADE) FROM ZELTA_VEN.ITEM_PEDIDO"
                  " WHERE SEQUENCIAL_PEDIDO = 880500"),
            "2 110");

  // Generating again, as a second close would, gives nothing more.
  Gera(db(), 880500);
  EXPECT_EQ(Filhos(880500), 2);
}

TEST_F(FechamentoPedido, WhetherTheSplitIsGeneratedDependsOnTheOrderAndItsApproval) {
  const struct {
    const char* caso;
    TPedido pedido;
    std::int64_t filhos;
    const char* situacao;
  } casos[] = {
      {"no approval needed, open", {.situacao = "E"}, 2, "C"},
      {"approval needed and approved", {.categoria = kComAprovacao, .situacao = "A"}, 2, "C"},
      {"approval needed, waiting", {.categoria = kComAprovacao, .situacao = "E"}, 0, "E"},
      {"not a chain order", {.rede = 0}, 0, "A"},
      {"a derived order", {.origem = 880499}, 0, "A"},
      {"rejected", {.situacao = "R"}, 0, "R"},
      {"billed", {.situacao = "F"}, 0, "F"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    db().StartTransaction();
    Pedido(db(), c.pedido);
    Gera(db(), 880500);
    EXPECT_EQ(Filhos(880500), c.filhos);
    EXPECT_EQ(Texto("SELECT SITUACAO FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 880500"),
              c.situacao);
    db().Rollback();
  }
}

TEST_F(FechamentoPedido, ACompanyOrderSequenceNumbersTheDerivedOrdersAndAnOddNameIsNotRun) {
  Exec(db(), "INSERT INTO ZELTA_VEN.PARAMETROS (CODIGO_EMPRESA, SQ_PEDIDO) VALUES (1, :S)",
       {{"S", "ZELTA_FIN.SQ_CIDADE"}});
  Pedido(db(), {});
  const std::int64_t antes = hostdb::NextVal(db(), "ZELTA_FIN.SQ_CIDADE");
  Gera(db(), 880500);
  EXPECT_EQ(Texto("SELECT MIN(NUMERO_PEDIDO) - :A FROM ZELTA_VEN.PEDIDO"
                  " WHERE SEQUENCIAL_PEDIDO_ORIGEM = 880500",
                  {{"A", antes}}),
            "1");

  Exec(db(), "UPDATE ZELTA_VEN.PARAMETROS SET SQ_PEDIDO = :S WHERE CODIGO_EMPRESA = 1",
       {{"S", "ZELTA_VEN.SQ_PEDIDO.NEXTVAL FROM DUAL --"}});
  Pedido(db(), {.chave = 880600});
  const std::int64_t padrao = hostdb::NextVal(db(), "ZELTA_VEN.SQ_PEDIDO");
  Gera(db(), 880600);
  EXPECT_EQ(Texto("SELECT MIN(NUMERO_PEDIDO) - :A FROM ZELTA_VEN.PEDIDO"
                  " WHERE SEQUENCIAL_PEDIDO_ORIGEM = 880600",
                  {{"A", padrao}}),
            "1");
}

TEST_F(FechamentoPedido, UndoingRemovesTheStoreOrdersUnlessOneIsLoadedBilledOrMoved) {
  const struct {
    const char* caso;
    std::string preparo;
    const char* erro;
  } casos[] = {
      {"nothing downstream", "", ""},
      {"loaded", "UPDATE ZELTA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = 4321 WHERE CODIGO_CLIENTE = 880102",
       "está no romaneio 4321. A distribuição não foi desfeita."},
      {"billed", "UPDATE ZELTA_VEN.PEDIDO SET SITUACAO = 'F' WHERE CODIGO_CLIENTE = 880101",
       "já foi faturado. A distribuição não foi desfeita."},
      {"with an invoice",
       "INSERT INTO ZELTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA,"
       " SITUACAO, SEQUENCIAL_PEDIDO) SELECT 880900, 1, 77, 'A', MAX(SEQUENCIAL_PEDIDO)"
       " FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO_ORIGEM = 880500",
       "já foi faturado. A distribuição não foi desfeita."},
      {"moved", "UPDATE ZELTA_VEN.PEDIDO SET CODIGO_EMPRESA_MOVIDO = 2 WHERE CODIGO_CLIENTE = 880101",
       "foi movido para outra empresa. A distribuição não foi desfeita."},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    db().StartTransaction();
    Pedido(db(), {});
    Gera(db(), 880500);
    if (!c.preparo.empty()) Exec(db(), c.preparo);
    std::string erro;
    try {
      Desfaz(880500);
    } catch (const std::exception& e) {
      erro = e.what();
    }
    if (*c.erro) {
      EXPECT_NE(erro.find("ORA-20001"), std::string::npos) << erro;
      EXPECT_NE(erro.find(c.erro), std::string::npos) << erro;
      EXPECT_EQ(Filhos(880500), 2);
      EXPECT_EQ(Texto("SELECT COUNT(*) FROM ZELTA_VEN.ITEM_PEDIDO I JOIN ZELTA_VEN.PEDIDO P"
                      " ON P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO"
                      " WHERE P.SEQUENCIAL_PEDIDO_ORIGEM = 880500"),
                "3");
    } else {
      EXPECT_EQ(erro, "");
      EXPECT_EQ(Filhos(880500), 0);
      EXPECT_EQ(Texto("SELECT COUNT(*) FROM ZELTA_VEN.ITEM_PEDIDO"), "2");
      EXPECT_EQ(Texto("SELECT COUNT(*) FROM ZELTA_VEN.PEDIDO_DISTRIBUICAO_REDE"), "2");
    }
    db().Rollback();
  }
}

TEST_F(FechamentoPedido, AMovedStoreOrderIsNotUndone) {
  Pedido(db(), {});
  Gera(db(), 880500);
  const rtl::Variant filho = Scalar(db(),
                                    "SELECT SEQUENCIAL_PEDIDO FROM ZELTA_VEN.PEDIDO"
                                    " WHERE SEQUENCIAL_PEDIDO_ORIGEM = 880500 AND CODIGO_CLIENTE = 880101");
  Exec(db(), "BEGIN ZELTA_VEN.PKG_PEDIDO.MOVER_PEDIDO_EMPRESA(:P, 2); END;", {{"P", filho}});
  EXPECT_THROW(Desfaz(880500), std::exception);
  EXPECT_EQ(Filhos(880500), 2);
}

// Two workstations closing chain orders at once, each on a connection of its own.
TEST_F(FechamentoPedido, TwoWorkstationsGeneratingAtOnceNeverShareANumber) {
  constexpr int kPedidos = 8;
  std::unique_ptr<data::TDatabase> outra = db().OpenSecondConnection();
  for (int i = 0; i < 2 * kPedidos; ++i) Pedido(db(), {.chave = 880500 + i});
  auto fecha = [](data::TDatabase& d, int primeiro, std::string& erro) {
    try {
      for (int i = 0; i < kPedidos; ++i) {
        d.StartTransaction();
        Gera(d, primeiro + i);
        d.Commit();
      }
    } catch (const std::exception& e) {
      erro = e.what();
      if (d.InTransaction()) d.Rollback();
    }
  };
  std::string erroDaqui, erroDali;
  std::thread estacao([&] { fecha(*outra, 880500 + kPedidos, erroDali); });
  fecha(db(), 880500, erroDaqui);
  estacao.join();
  EXPECT_EQ(erroDaqui, "");
  EXPECT_EQ(erroDali, "");
  EXPECT_EQ(Texto("SELECT COUNT(*) || ' ' || COUNT(DISTINCT NUMERO_PEDIDO) FROM ZELTA_VEN.PEDIDO"
                  " WHERE SEQUENCIAL_PEDIDO_ORIGEM IS NOT NULL"),
            std::to_string(4 * kPedidos) + " " + std::to_string(4 * kPedidos));
}

TEST_F(FechamentoPedido, TwoWorkstationsClosingTheSameChainOrderGenerateItOnce) {
  std::unique_ptr<data::TDatabase> outra = db().OpenSecondConnection();
  Pedido(db(), {});
  auto fecha = [](data::TDatabase& d, std::string& erro) {
    try {
      d.StartTransaction();
      Gera(d, 880500);
      d.Commit();
    } catch (const std::exception& e) {
      erro = e.what();
      if (d.InTransaction()) d.Rollback();
    }
  };
  std::string erroDaqui, erroDali;
  std::thread estacao([&] { fecha(*outra, erroDali); });
  fecha(db(), erroDaqui);
  estacao.join();
  EXPECT_EQ(erroDaqui, "");
  EXPECT_EQ(erroDali, "");
  EXPECT_EQ(Filhos(880500), 2);
}

}  // namespace

namespace {

class FechamentoPedidoDemo : public testsupport::DemoDatabaseTest {
 protected:
  std::string Texto(const std::string& sql, hostdb::Binds b = {}) {
    const rtl::Variant v = Scalar(db(), sql, b);
    return v.IsNull() ? "<null>" : v.AsString();
  }
};

TEST_F(FechamentoPedidoDemo, HoldsAMovedOrderAReopeningUserAndAChainOrderReadyToClose) {
  // The move left the origin cancelled for its reason and a copy in the team company.
  EXPECT_EQ(Texto("SELECT COUNT(*) || ' ' || MIN(M.CODIGO_EMPRESA_MOVIDO) || ' ' ||"
                  " MIN(M.SITUACAO) || ' ' || MIN(O.SITUACAO) || MIN(O.SEQUENCIAL_MOTIVO_CANCELAMENTO)"
                  " FROM ZELTA_VEN.PEDIDO M JOIN ZELTA_VEN.PEDIDO O ON O.SEQUENCIAL_PEDIDO ="
                  " M.SEQUENCIAL_PEDIDO_ORIGEM AND O.NUMERO_PEDIDO = M.NUMERO_PEDIDO"
                  " WHERE M.CODIGO_EMPRESA = 62 AND M.CODIGO_EMPRESA_MOVIDO IS NOT NULL"),
            "1 61 A C1");
  EXPECT_EQ(Texto("SELECT LISTAGG(USERNAME, ',') WITHIN GROUP (ORDER BY USERNAME)"
                  " FROM ZELTA_RH.FUNCIONARIO WHERE PERMITE_REABRIR_PEDIDO = 1"),
            "ZELTA");
  const rtl::Variant rede = Scalar(db(),
                                   "SELECT SEQUENCIAL_PEDIDO FROM ZELTA_VEN.PEDIDO"
                                   " WHERE DISTRIBUICAO_REDE = 1 AND NVL(FECHADO, 0) = 0");
  ASSERT_FALSE(rede.IsNull());
  EXPECT_EQ(Texto("SELECT ZELTA_VEN.PKG_PEDIDO.VALIDAR_PEDIDO(:P) FROM DUAL", {{"P", rede}}),
            "<null>");
  hostdb::Exec(db(), "BEGIN ZELTA_VEN.PKG_PEDIDO.GERA_PEDIDO_DISTRIBUICAO_REDE(:P); END;",
               {{"P", rede}});
  // Head office 30 + 20, branch 40, the new store 30 of the two items at 21.90.
  EXPECT_EQ(Texto("SELECT LISTAGG(VALOR_TOTAL * 100, ' ') WITHIN GROUP (ORDER BY CODIGO_CLIENTE)"
                  " FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO_ORIGEM = :P",
                  {{"P", rede}}),
            "109500 87600 65700");
  EXPECT_EQ(Texto("SELECT SITUACAO FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P",
                  {{"P", rede}}),
            "C");
}

}  // namespace
