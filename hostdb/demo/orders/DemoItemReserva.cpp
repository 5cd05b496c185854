#include "hostdb/demo/orders/DemoItemReserva.h"

#include "hostdb/demo/orders/DemoPedidos.h"
#include "hostdb/standins/Sql.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/DateTime.h"

namespace hostdb {

namespace {

// Keys of these rows, apart from every other demo company's.
constexpr int kBase = 9660000;
// The demo product, client and representative of the region-controlled order company.
constexpr int kPedidos = 9610000;

}  // namespace

void CriaReservasItemDemo(data::TDatabase& db) {
  const rtl::TDateTime hoje = rtl::DateOf(db.Now());
  Exec(db,
       "INSERT INTO ZELTA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, ATIVA,"
       " CONSULTA_SIT_CLIENTE_SEFAZ, SUB_OPERACAO, VENDA_EXPORTACAO_INDIRETA) VALUES (:K,"
       " 'VENDA EXPORTAÇÃO INDIRETA', 1, 0, 'EXP', 1)",
       {{"K", kBase}});
  Exec(db,
       "INSERT INTO ZELTA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE (SEQUENCIAL_CATEGORIA_PEDIDO,"
       " CODIGO_REPRESENTANTE) VALUES (:K, :R)",
       {{"K", kBase}, {"R", kPedidos}});
  Exec(db,
       "INSERT INTO ZELTA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, DESCRICAO, CODIGO_EMPRESA)"
       " VALUES (9660, 'CÂMARAS FRIAS CAMPOS GERAIS', :E)",
       {{"E", kEmpresaPedidosRegiao}});
  Exec(db,
       "INSERT INTO ZELTA_MAT.CAMARA (ID_CAMARA, CODIGO_CAMARA, DESCRICAO, NAO_DISPONIVEL_VENDA)"
       " VALUES (:K, 'CR01', 'CÂMARA RESFRIADOS 01', 0)",
       {{"K", kBase}});
  Exec(db,
       "INSERT INTO ZELTA_MAT.CAMARA (ID_CAMARA, CODIGO_CAMARA, DESCRICAO, NAO_DISPONIVEL_VENDA)"
       " VALUES (:K, 'SP01', 'CÂMARA SEPARAÇÃO', 0)",
       {{"K", kBase + 1}});
  Exec(db, "UPDATE ZELTA_VEN.PARAMETROS SET ID_CAMARA_SEPARACAO = :K WHERE CODIGO_EMPRESA = :E",
       {{"K", kBase + 1}, {"E", kEmpresaPedidosRegiao}});
  const char* enderecos[] = {"RUA A - NÍVEL 1", "RUA A - NÍVEL 2", "RUA B - NÍVEL 1"};
  for (int e = 0; e < 3; ++e)
    Exec(db,
         "INSERT INTO ZELTA_MAT.ENDERECO_ALMOXARIFADO (ID_ENDERECO_ALMOXARIFADO, DESCRICAO,"
         " CODIGO_ALMOXARIFADO, ID_CAMARA) VALUES (:K, :D, 9660, :C)",
         {{"K", kBase + e}, {"D", enderecos[e]}, {"C", kBase}});
  // Three pallets of eight boxes, produced on the three days before today.
  for (int p = 0; p < 3; ++p) {
    const int pallet = kBase + p;
    Exec(db,
         "INSERT INTO ZELTA_PCP.PALLET (ID_PALLET, SITUACAO, ID_ENDERECO_ALMOXARIFADO) VALUES"
         " (:P, 'C', :E)",
         {{"P", pallet}, {"E", kBase + p}});
    for (int c = 0; c < 8; ++c) {
      const int caixa = kBase + 100 + p * 10 + c;
      const rtl::TDateTime producao = hoje - static_cast<double>(3 - p);
      Exec(db,
           "INSERT INTO ZELTA_PCP.LOTE_ENTRADA (ID_LOTE, SEQUENCIAL_PRODUTO, ID_PALLET, PRINCIPAL,"
           " EXPEDIDO, CANCELADO, DATA_PRODUCAO, DATA_VALIDADE, PESO, QUANTIDADE, NUMERO_CAIXA,"
           " CODIGO_ALMOXARIFADO) VALUES (:K, :PR, :P, 1, 0, 0, :D, :V, 18.5, 1, :N, 9660)",
           {{"K", caixa},
            {"PR", kPedidos},
            {"P", pallet},
            {"D", producao},
            {"V", producao + 45.0},
            {"N", std::to_string(caixa)}});
    }
  }
}

}  // namespace hostdb
