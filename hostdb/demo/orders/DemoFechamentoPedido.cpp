#include "hostdb/demo/orders/DemoFechamentoPedido.h"

#include "hostdb/demo/orders/DemoPedidos.h"
#include "hostdb/standins/Sql.h"
#include "hostdb/standins/StandIns.h"
#include "platform/data/DBTables.h"
#include "platform/data/StoredCode.h"
#include "platform/rtl/DateTime.h"

namespace hostdb {

namespace {

// The representative, region, category, condition, product and first client of the order
// demo.
constexpr int kPedidos = 9610000;
// Item keys apart from every other demo's.
constexpr int kItens = 9680000;

}  // namespace

void CriaFechamentoPedidoDemo(data::TDatabase& db) {
  const rtl::TDateTime hoje = rtl::DateOf(db.Now());
  Exec(db, "UPDATE ZELTA_RH.FUNCIONARIO SET PERMITE_REABRIR_PEDIDO = 1 WHERE USERNAME = 'ZELTA'");

  // Yesterday's closed order of the region company, moved this morning to the team company as
  // a clerk moves it from the list: the origin cancelled, its copy open there.
  const std::int64_t pedido = NextVal(db, "ZELTA_VEN.SQ_PEDIDO");
  Exec(db,
       "INSERT INTO ZELTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, NUMERO_PEDIDO,"
       " DATA_EMISSAO, DATA_CRIACAO, CODIGO_CLIENTE, SITUACAO, FECHADO,"
       " SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_REPRESENTANTE, SEQUENCIAL_CONDICAO_PAGAMENTO,"
       " SEQUENCIAL_REGIAO_VENDA, USUARIO_DIGITACAO, DATA_ENTREGA, CODIGO_MODALIDADE_FRETE,"
       " TIPO_FRETE, COBRAR_FRETE_VENDA, MERCADO, DISTRIBUICAO_REDE, VALOR_TOTAL) VALUES (:K, :E,"
       " :K, :D, :D, :C, 'A', 1, :B, :B, :B, :B, 'MSILVA', :ENT, 0, 'C', 0, 'I', 0, 1314)",
       {{"K", pedido},
        {"E", kEmpresaPedidosRegiao},
        {"D", hoje - 1 + 0.4},
        {"C", kPedidos + 1},
        {"B", kPedidos},
        {"ENT", hoje + 1}});
  Exec(db,
       "INSERT INTO ZELTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO,"
       " SEQUENCIAL_PRODUTO, QUANTIDADE, QUANTIDADE_ORIGINAL, VALOR_UNITARIO, VALOR_TOTAL,"
       " EXPEDIDO, QUANTIDADE_PESO, QUANTIDADE_EXPEDIDO, TIPO_UNIDADE_MEDIDA, MODO_EMBARQUE)"
       " VALUES (:I, :P, :PR, 60, 60, 21.9, 1314, 0, 0, 0, 'P', 'B')",
       {{"I", kItens + 1}, {"P", pedido}, {"PR", kPedidos}});
  // The demo is loaded before the host's session registers its stand-ins.
  if (!db.StoredCode().Contains("ZELTA_VEN.PKG_PEDIDO.MOVER_PEDIDO_EMPRESA"))
    RegisterOrderMoveStandIns(db);
  Exec(db,
       "BEGIN ZELTA_VEN.PKG_PEDIDO.MOVER_PEDIDO_EMPRESA(SEQUENCIAL_PEDIDO_ORIGEM => :P,"
       " CODIGO_EMPRESA_DESTINO => :E); END;",
       {{"P", pedido}, {"E", kEmpresaPedidosEquipe}});
}

}  // namespace hostdb
