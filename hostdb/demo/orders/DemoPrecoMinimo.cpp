#include "hostdb/demo/orders/DemoPrecoMinimo.h"

#include <cstdint>

#include "hostdb/demo/orders/DemoPedidos.h"
#include "hostdb/standins/Sql.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/DateTime.h"

namespace hostdb {

namespace {

// The representative, client, condition, region and category of the order demo.
constexpr int kPedidosBase = 9610000;

struct TProdutoMix {
  int chave;
  const char* codigo;
  const char* descricao;
  double preco, minimo;
  double quantidade, unitario;  // the demo order's item
};
constexpr TProdutoMix kProdutos[] = {
    {kTabelaPrecoMixDemo + 1, "96571", "ACÉM BOVINO RESFRIADO", 24.90, 23.50, 60, 24.90},
    {kTabelaPrecoMixDemo + 2, "96572", "PALETA BOVINA RESFRIADA", 27.40, 25.80, 30, 24.95},
};

}  // namespace

// The order is charged in portfolio, a species of its representative, and its cuts are of the
// line released to him, as the order window's rules ask of every order it saves.
void CriaPrecoMinimoDemo(data::TDatabase& db) {
  const rtl::TDateTime hoje = rtl::DateOf(db.Now());
  const std::int64_t pedido = NextVal(db, "ZELTA_VEN.SQ_PEDIDO");
  Exec(db,
       "INSERT INTO ZELTA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, DESCRICAO, NUMERO_TABELA,"
       " TIPO_PRECO, CODIGO_EMPRESA, TIPO_QTDE_NEGOCIADA, VARIACAO_UNIDADE_VENDIDA)"
       " VALUES (:K, 'TABELA MIX ATACADO', 965, 'UN', :E, 'P', 1)",
       {{"K", kTabelaPrecoMixDemo}, {"E", kEmpresaPedidosRegiao}});
  Exec(db,
       "INSERT INTO ZELTA_VEN.TABELA_PRECO_REPRESENTANTE (SEQUENCIAL_TABELA_PRECO,"
       " CODIGO_REPRESENTANTE) VALUES (:K, :R)",
       {{"K", kTabelaPrecoMixDemo}, {"R", kPedidosBase}});
  Exec(db,
       "INSERT INTO ZELTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, NUMERO_PEDIDO,"
       " DATA_EMISSAO, DATA_CRIACAO, CODIGO_CLIENTE, SITUACAO, FECHADO,"
       " SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_REPRESENTANTE, SEQUENCIAL_CONDICAO_PAGAMENTO,"
       " SEQUENCIAL_REGIAO_VENDA, SEQUENCIAL_TABELA_PRECO, USUARIO_DIGITACAO, DATA_ENTREGA,"
       " CODIGO_MODALIDADE_FRETE, TIPO_FRETE, COBRAR_FRETE_VENDA, MERCADO, QUANTIDADE_PREVISTA,"
       " RESTANTE_MIX_PRODUTO, VALOR_TOTAL, ID_ESPECIE_COBRANCA) VALUES (:K, :E, :K, :D, :D, :C,"
       " 'A', 0, :B, :B, :B, :B, :T, 'MSILVA', :ENT, 0, 'C', 0, 'I', 100, 10, :V, 1)",
       {{"K", pedido},
        {"E", kEmpresaPedidosRegiao},
        {"D", hoje + 0.4},
        {"C", kPedidosBase + 1},
        {"B", kPedidosBase},
        {"T", kTabelaPrecoMixDemo},
        {"ENT", hoje + 2},
        {"V", 60 * 24.90 + 30 * 24.95}});
  for (const TProdutoMix& p : kProdutos) {
    Exec(db,
         "INSERT INTO ZELTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, UNIDADE,"
         " PESO_LIQUIDO, SEQUENCIAL_LINHA) VALUES (:K, :C, :D, 'KG', 1, :L)",
         {{"K", p.chave}, {"C", p.codigo}, {"D", p.descricao}, {"L", kPedidosBase}});
    Exec(db,
         "INSERT INTO ZELTA_VEN.ITEM_PRECO (ID_ITEM_PRECO, SEQUENCIAL_TABELA_PRECO,"
         " SEQUENCIAL_PRODUTO, PRECO, PRECO_MINIMO) VALUES (:K, :T, :K, :V, :M)",
         {{"K", p.chave}, {"T", kTabelaPrecoMixDemo}, {"V", p.preco}, {"M", p.minimo}});
    Exec(db,
         "INSERT INTO ZELTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO,"
         " SEQUENCIAL_PRODUTO, QUANTIDADE, QUANTIDADE_ORIGINAL, VALOR_UNITARIO, EXPEDIDO,"
         " QUANTIDADE_PESO, QUANTIDADE_EXPEDIDO, TIPO_UNIDADE_MEDIDA, MODO_EMBARQUE) VALUES"
         " (:K, :P, :K, :Q, :Q, :V, 0, 0, 0, 'U', 'B')",
         {{"K", p.chave}, {"P", pedido}, {"Q", p.quantidade}, {"V", p.unitario}});
  }
  // The clerk may ask for a price release from the order.
  Exec(db,
       "UPDATE ZELTA_RH.FUNCIONARIO SET PERMITE_LIBERAR_PRECO_VENDA = 1 WHERE USERNAME = 'MSILVA'");
}

}  // namespace hostdb
