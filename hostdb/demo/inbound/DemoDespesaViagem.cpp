#include "hostdb/demo/inbound/DemoDespesaViagem.h"

#include <string>

#include "hostdb/demo/inbound/DemoContabilEntrada.h"
#include "hostdb/demo/inbound/DemoHistoricoBem.h"
#include "hostdb/demo/inbound/DemoNotasEntrada.h"
#include "hostdb/standins/Sql.h"
#include "platform/data/DBTables.h"

namespace hostdb {

void CriaDespesaViagemDemo(data::TDatabase& db) {
  struct {
    std::int64_t id;
    double quantidade;
    double valor;
  } despesas[] = {{kDespesaDieselDemo, 20, 120.50},
                  {kDespesaArlaDemo, 10, 79.50},
                  {kDespesaLavagemDemo, 1, 45}};
  for (const auto& d : despesas)
    Exec(db,
         "INSERT INTO ZELTA_FIS.CTE_VIAGEM_DESPESA (ID_CTE_VIAGEM_DESPESA, ID_CTE_VIAGEM,"
         " CODIGO_FORNECEDOR, QUANTIDADE, VALOR, ID_BEM, CODIGO_CONTA_CONTABIL,"
         " CODIGO_OBJETO_CUSTO) VALUES (:D, :V, :F, :Q, :VL, 69401, :C, :O)",
         {{"D", d.id},
          {"V", kViagemDespesaDemo},
          {"F", kFornecedorEntradaDemo},
          {"Q", d.quantidade},
          {"VL", d.valor},
          {"C", kContaFixaDemo},
          {"O", kObjetoCustoFrotaDemo}});
}

}  // namespace hostdb
