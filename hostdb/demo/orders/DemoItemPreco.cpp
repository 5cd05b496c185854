#include "hostdb/demo/orders/DemoItemPreco.h"

#include "hostdb/demo/orders/DemoPedidos.h"
#include "hostdb/standins/Sql.h"
#include "platform/data/DBTables.h"

namespace hostdb {

namespace {

// The representative and the beef rib of the order demo.
constexpr int kRepresentante = 9610000;
constexpr int kProduto = 9610000;
// The picanha, a key of its own beside the tables'.
constexpr int kPicanha = 9619011;

}  // namespace

void CriaTabelasPrecoItemDemo(data::TDatabase& db) {
  struct Tabela {
    int chave;
    const char* descricao;
    int numero;
    double preco, liberado, promocao, acordo, comissao;
  };
  const Tabela tabelas[] = {{kTabelaPrecoDemoA, "TABELA A", 961, 32.90, 0, 0, 0, 0},
                            {kTabelaPrecoDemoB, "TABELA B", 962, 34.50, 33.00, 31.90, 32.40, 2.5}};
  for (const Tabela& t : tabelas) {
    Exec(db,
         "INSERT INTO ZELTA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, DESCRICAO, NUMERO_TABELA,"
         " TIPO_PRECO, CODIGO_EMPRESA) VALUES (:K, :D, :N, 'UN', :E)",
         {{"K", t.chave}, {"D", t.descricao}, {"N", t.numero}, {"E", kEmpresaPedidosRegiao}});
    Exec(db,
         "INSERT INTO ZELTA_VEN.TABELA_PRECO_REPRESENTANTE (SEQUENCIAL_TABELA_PRECO,"
         " CODIGO_REPRESENTANTE) VALUES (:K, :R)",
         {{"K", t.chave}, {"R", kRepresentante}});
    auto valor = [](double v) { return v > 0 ? rtl::Variant(v) : rtl::Variant(); };
    Exec(db,
         "INSERT INTO ZELTA_VEN.ITEM_PRECO (ID_ITEM_PRECO, SEQUENCIAL_TABELA_PRECO,"
         " SEQUENCIAL_PRODUTO, PRECO, PRECO_LIBERADO, PRECO_PROMOCAO, PRECO_ACORDO, COMISSAO)"
         " VALUES (:K, :K, :P, :V, :L, :PR, :A, :C)",
         {{"K", t.chave},
          {"P", kProduto},
          {"V", t.preco},
          {"L", valor(t.liberado)},
          {"PR", valor(t.promocao)},
          {"A", valor(t.acordo)},
          {"C", valor(t.comissao)}});
  }
  // Table A also prices the picanha, of the rib's line: an order on it may carry both cuts.
  Exec(db,
       "INSERT INTO ZELTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, UNIDADE,"
       " PESO_LIQUIDO, SEQUENCIAL_LINHA) SELECT :K, '96102', 'PICANHA BOVINA RESFRIADA', 'KG', 1,"
       " SEQUENCIAL_LINHA FROM ZELTA_VEN.PRODUTO WHERE SEQUENCIAL_PRODUTO = :P",
       {{"K", kPicanha}, {"P", kProduto}});
  Exec(db,
       "INSERT INTO ZELTA_VEN.ITEM_PRECO (ID_ITEM_PRECO, SEQUENCIAL_TABELA_PRECO,"
       " SEQUENCIAL_PRODUTO, PRECO) VALUES (:K, :T, :K, 59.90)",
       {{"K", kPicanha}, {"T", kTabelaPrecoDemoA}});
}

}  // namespace hostdb
