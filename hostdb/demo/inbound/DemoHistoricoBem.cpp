#include "hostdb/demo/inbound/DemoHistoricoBem.h"

#include "hostdb/standins/Sql.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/DateTime.h"

namespace hostdb {

void CriaHistoricoBemDemo(data::TDatabase& db) {
  const rtl::TDateTime hoje = rtl::DateOf(db.Now());
  Exec(db,
       "INSERT INTO ZELTA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO)"
       " VALUES (:O, 'Manutenção da frota própria', 1)",
       {{"O", kObjetoCustoFrotaDemo}});
  Exec(db,
       "INSERT INTO ZELTA_GER.GRUPO_EMPENHO (CODIGO_GRUPO_EMPENHO, DESCRICAO, TIPO)"
       " VALUES (69441, 'Despesas de manutenção', 'D')");
  Exec(db,
       "INSERT INTO ZELTA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, ATIVO, TIPO_EMPENHO_FINANCEIRO,"
       " CODIGO_GRUPO_EMPENHO) VALUES (:E, 'Manutenção de veículos e máquinas', 1, 1, 69441)",
       {{"E", kEmpenhoManutencaoDemo}});
  Exec(db,
       "INSERT INTO ZELTA_GER.EMPENHO_CONTA (CODIGO_EMPENHO, CODIGO_EMPRESA, CODIGO_OBJETO_CUSTO)"
       " VALUES (:E, 1, :O)",
       {{"E", kEmpenhoManutencaoDemo}, {"O", kObjetoCustoFrotaDemo}});
  // The billing clerk charges fleet maintenance.
  Exec(db,
       "INSERT INTO ZELTA_GER.OBJETO_CUSTO_FUNCIONARIO (CODIGO_OBJETO_CUSTO, CODIGO_FUNCIONARIO)"
       " SELECT :O, CODIGO_FUNCIONARIO FROM ZELTA_RH.FUNCIONARIO WHERE USERNAME = 'MSILVA'",
       {{"O", kObjetoCustoFrotaDemo}});

  // The truck: an asset of the fleet with the fleet's cost object.
  Exec(db,
       "INSERT INTO ZELTA_FIS.BEM (ID_BEM, CODIGO_BEM, DESCRICAO, CODIGO_EMPRESA,"
       " CODIGO_OBJETO_CUSTO) VALUES (69401, :B, 'CAMINHÃO VOLVO FH 540 6X4', 1, :O)",
       {{"B", kBemCaminhaoDemo}, {"O", kObjetoCustoFrotaDemo}});
  Exec(db,
       "INSERT INTO ZELTA_FRO.EQUIPAMENTO (CODIGO_EQUIPAMENTO, DESCRICAO, NUMERO_PLACA, UF_PLACA,"
       " ATIVO_INATIVO, CONDICAO, ID_BEM) VALUES (:E, 'CAMINHÃO VOLVO FH 540 6X4', 'IXB4C21',"
       " 'RS', 'A', 'P', 69401)",
       {{"E", kEquipamentoCaminhaoDemo}});
  Exec(db,
       "INSERT INTO ZELTA_FRO.ORDEM_SERVICO (NUMERO_ORDEM_SERVICO, CODIGO_EQUIPAMENTO,"
       " DATA_ABERTURA) VALUES (:N, :E, :D)",
       {{"N", kOrdemFrotaAbertaDemo}, {"E", kEquipamentoCaminhaoDemo}, {"D", hoje - 3}});
  Exec(db,
       "INSERT INTO ZELTA_FRO.ORDEM_SERVICO (NUMERO_ORDEM_SERVICO, CODIGO_EQUIPAMENTO,"
       " DATA_ABERTURA, DATA_FECHAMENTO) VALUES (:N, :E, :A, :F)",
       {{"N", kOrdemFrotaFechadaDemo},
        {"E", kEquipamentoCaminhaoDemo},
        {"A", hoje - 40},
        {"F", hoje - 35}});
  // The compressor: an industrial object without a cost object of its own.
  Exec(db,
       "INSERT INTO ZELTA_FIS.BEM (ID_BEM, CODIGO_BEM, DESCRICAO, CODIGO_EMPRESA)"
       " VALUES (69402, :B, 'COMPRESSOR DA CÂMARA FRIA 2', 1)",
       {{"B", kBemCompressorDemo}});
  Exec(db,
       "INSERT INTO ZELTA_MAN.OBJETO_INDUSTRIA (ID_OBJETO_INDUSTRIA, ID_BEM, DESCRICAO)"
       " VALUES (69402, 69402, 'COMPRESSOR DA CÂMARA FRIA 2')");
  Exec(db,
       "INSERT INTO ZELTA_MAN.ORDEM_SERVICO (SEQUENCIAL_ORDEM_SERVICO, DESCRICAO, DATA_ABERTURA)"
       " VALUES (:N, 'Troca do compressor da câmara fria 2', :D)",
       {{"N", kOrdemIndustrialDemo}, {"D", hoje - 5}});
}

}  // namespace hostdb
