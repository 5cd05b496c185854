#include "hostdb/demo/orders/DemoCancelamentoPedido.h"

#include "hostdb/demo/orders/DemoPedidos.h"
#include "hostdb/standins/Sql.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/DateTime.h"

namespace hostdb {

namespace {

constexpr int kBase = 9660;

}  // namespace

void CriaCancelamentoPedidoDemo(data::TDatabase& db) {
  // Reason 1 is the database's own, for an order moved to another company.
  const char* motivos[] = {"PEDIDO MOVIDO PARA OUTRA EMPRESA", "DESISTÊNCIA DO CLIENTE",
                           "FALTA DE PRODUTO", "ERRO DE DIGITAÇÃO", "PREÇO NÃO ACEITO"};
  for (int i = 0; i < 5; ++i)
    Exec(db,
         "INSERT INTO ZELTA_VEN.MOTIVO_CANCELAMENTO (SEQUENCIAL_MOTIVO_CANCELAMENTO, DESCRICAO)"
         " VALUES (:K, :D)",
         {{"K", i + 1}, {"D", motivos[i]}});
  const rtl::Variant regiao = Scalar(
      db, "SELECT MIN(SEQUENCIAL_REGIAO_VENDA) FROM ZELTA_VEN.PEDIDO WHERE CODIGO_EMPRESA = :E",
      {{"E", kEmpresaPedidosRegiao}});
  const rtl::Variant equipe =
      Scalar(db, "SELECT MIN(ID_EQUIPE_VENDA) FROM ZELTA_VEN.PEDIDO WHERE CODIGO_EMPRESA = :E",
             {{"E", kEmpresaPedidosEquipe}});
  if (regiao.IsNull() || equipe.IsNull()) return;
  const rtl::TDateTime hoje = rtl::DateOf(db.Now());
  // Today's availability of every product the two companies sell.
  int disponibilidade = kBase;
  for (int empresa : {kEmpresaPedidosRegiao, kEmpresaPedidosEquipe}) {
    const int venda = ++disponibilidade;
    Exec(db,
         "INSERT INTO ZELTA_VEN.DISPONIBILIDADE_VENDA (ID_DISPONIBILIDADE_VENDA, CODIGO_EMPRESA,"
         " DATA) VALUES (:K, :E, :D)",
         {{"K", venda}, {"E", empresa}, {"D", hoje}});
    data::TQuery produtos(&db);
    produtos.SetSQLText(
        "SELECT DISTINCT I.SEQUENCIAL_PRODUTO FROM ZELTA_VEN.ITEM_PEDIDO I"
        " JOIN ZELTA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO"
        " WHERE P.CODIGO_EMPRESA = :E ORDER BY 1");
    produtos.ParamByName("E")->SetAsInteger(empresa);
    produtos.Open();
    int n = 0;
    for (; !produtos.Eof(); produtos.Next(), ++n) {
      const int linha = ++disponibilidade;
      Exec(db,
           "INSERT INTO ZELTA_VEN.DISPONIBILIDADE_PRODUTO (ID_DISPONIBILIDADE_PRODUTO,"
           " ID_DISPONIBILIDADE_VENDA, SEQUENCIAL_PRODUTO) VALUES (:K, :V, :P)",
           {{"K", linha}, {"V", venda}, {"P", produtos.Fields()[0]->Value()}});
      const bool porRegiao = empresa == kEmpresaPedidosRegiao;
      Exec(db,
           std::string("INSERT INTO ZELTA_VEN.") +
               (porRegiao ? "DISPONIBILIDADE_REGIAO (ID_DISPONIBILIDADE_PRODUTO,"
                            " SEQUENCIAL_REGIAO_VENDA,"
                          : "DISPONIBILIDADE_EQUIPE_VENDA (ID_DISPONIBILIDADE_PRODUTO,"
                            " ID_EQUIPE_VENDA,") +
               " QUANTIDADE_INICIAL, QUANTIDADE_REALOCADA, VENDIDO) VALUES (:K, :R, :Q, :RE,"
               " :V)",
           {{"K", linha},
            {"R", porRegiao ? regiao : equipe},
            {"Q", 1200.0 - 150 * n},
            {"RE", n % 2 ? 80.0 : 0.0},
            {"V", 340.0 + 25 * n}});
    }
  }
}

}  // namespace hostdb
