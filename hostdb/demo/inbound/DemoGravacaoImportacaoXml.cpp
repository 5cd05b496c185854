#include "hostdb/demo/inbound/DemoGravacaoImportacaoXml.h"

#include <cmath>

#include "hostdb/StandIns.h"
#include "hostdb/demo/inbound/DemoNotasEntrada.h"
#include "platform/data/DBTables.h"

namespace hostdb {

void CriaGravacaoImportacaoXmlDemo(data::TDatabase& db) {
  Exec(db,
       "INSERT INTO ZELTA_MAT.UNIDADE_MEDIDA (CODIGO_UNIDADE_MEDIDA, DESCRICAO) SELECT 'UN',"
       " 'UNIDADE' FROM DUAL WHERE NOT EXISTS (SELECT 1 FROM ZELTA_MAT.UNIDADE_MEDIDA"
       "                                       WHERE CODIGO_UNIDADE_MEDIDA = 'UN')");
  // The carrier's bill comes in one unit too, booked to the freight material.
  Exec(db,
       "INSERT INTO ZELTA_MAT.CONVERSAO_UNIDADE (ID_CONVERSAO_UNIDADE, CODIGO_MATERIAL,"
       " CODIGO_UNIDADE_MEDIDA, UNIDADE_MEDIDA_CONVERSAO, FATOR) VALUES (887104, 5002, 'UN', 'UN', 1)");

  Exec(db, "INSERT INTO ZELTA_MAT.FAMILIA (CODIGO_FAMILIA, DESCRICAO) VALUES (887, 'INSUMOS')");
  Exec(db,
       "INSERT INTO ZELTA_MAT.GRUPO (CODIGO_FAMILIA, CODIGO_GRUPO, DESCRICAO)"
       " VALUES (887, 1, 'EMBALAGENS E UTENSÍLIOS')");
  Exec(db,
       "UPDATE ZELTA_MAT.MATERIAL SET CODIGO_FAMILIA = 887, CODIGO_GRUPO = 1"
       " WHERE CODIGO_MATERIAL IN (5001, 5003) AND CODIGO_FAMILIA IS NULL");
  // Enough still to receive for every document of the folder, at the documents' prices.
  const rtl::TDateTime emissao(std::floor(db.Now().Value) - 10);
  struct Item {
    std::int64_t material;
    const char* descricao;
    double quantidade, unitario;
  };
  const Item itens[] = {{5001, "EMBALAGEM PLÁSTICA A VÁCUO 30X40", 10000, 1.25},
                        {5003, "FACA DE DESOSSA 6 POL.", 1000, 45.90}};
  double total = 0;
  for (const Item& i : itens) total += i.quantidade * i.unitario;
  const std::int64_t o = kOrdemImportacaoXmlDemo;
  Exec(db,
       "INSERT INTO ZELTA_MAT.ORDEM_COMPRA (SEQUENCIAL_ORDEM_COMPRA, CODIGO_EMPRESA,"
       " ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, NUMERO_ORDEM, CODIGO_FORNECEDOR, DATA_EMISSAO,"
       " PREVISAO_ENTREGA, VALOR_TOTAL, CODIGO_INDICE, VALOR_DESCONTOS, IPI, VALOR_ACRESCIMOS,"
       " ENVIADA, APROVADO)"
       " VALUES (:K, 1, 2026, :K, '2026/887951', :F, :EMI, :PREV, :T, 1, 0, 0, 0, 1, 'S')",
       {{"K", o},
        {"F", kFornecedorEntradaDemo},
        {"EMI", emissao},
        {"PREV", rtl::TDateTime(emissao.Value + 10)},
        {"T", total}});
  std::int64_t k = o * 10;
  for (const Item& i : itens)
    Exec(db,
         "INSERT INTO ZELTA_MAT.ITEM_COMPRA (SEQUENCIAL_ITEM_COMPRA, SEQUENCIAL_ORDEM_COMPRA,"
         " CODIGO_MATERIAL, DESCRICAO, CODIGO_UNIDADE_MEDIDA, QUANTIDADE, VALOR_UNITARIO,"
         " VALOR_TOTAL, CODIGO_NATUREZA_OPERACAO, ALIQUOTA_ICMS, QUANTIDADE_RECEBIDA, APROVADO)"
         " VALUES (:K, :O, :M, :D, 'UN', :Q, :U, :T, 1101, 12, 0, 1)",
         {{"K", ++k},
          {"O", o},
          {"M", i.material},
          {"D", std::string(i.descricao)},
          {"Q", i.quantidade},
          {"U", i.unitario},
          {"T", i.quantidade * i.unitario}});
  Exec(db,
       "INSERT INTO ZELTA_MAT.FORMA_PAGAMENTO_COMPRA (ID_FORMA_PAGAMENTO_COMPRA,"
       " SEQUENCIAL_ORDEM_COMPRA, DIAS, PERCENTUAL) VALUES (:K, :K, 28, 100)",
       {{"K", o}});
}

}  // namespace hostdb
