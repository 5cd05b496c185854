#include "hostdb/demo/billing/DemoNotaFaturada.h"

#include <string>

#include "hostdb/demo/billing/DemoNotas.h"
#include "hostdb/standins/NumeracaoNotaSaida.h"
#include "hostdb/standins/Sql.h"
#include "platform/data/DBTables.h"

namespace hostdb {

namespace {

constexpr int kCategoriaSemValidade = 71;

std::int64_t Carga(data::TDatabase& db, const char* distribuir, const char* lacre) {
  std::int64_t r = NextVal(db, "ZELTA_VEN.SQ_ROMANEIO");
  Exec(db,
       "INSERT INTO ZELTA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA, SITUACAO,"
       " PLACA_VEICULO, UF_PLACA, NUMERO_LACRE, CODIGO_MODALIDADE_FRETE, LOCAL_EXPEDICAO,"
       " DISTRIBUIR, DATA_FATURAMENTO)"
       " VALUES (:R, 1, TRUNC(SYSDATE) - 2 + 0.4, 'A', 'IXR3C77', 'RS', :L, 0, 'L', :D,"
       " TRUNC(SYSDATE) - 1)",
       {{"R", r},
        {"L", std::string(lacre)},
        {"D", distribuir ? rtl::Variant(distribuir) : rtl::Variant()}});
  return r;
}

// An order of the load billed ('F') with one invoice in the given situation, numbered in the
// company's series as billing numbers it, with its items and titles.
void PedidoFaturado(data::TDatabase& db, std::int64_t romaneio, const char* situacao,
                    double valor, int categoria = 2) {
  const std::int64_t numero = ProximoNumeroNotaSaida(db, 1, std::string("NF"), std::string("1"));
  std::int64_t p = NextVal(db, "ZELTA_VEN.SQ_PEDIDO");
  const rtl::Variant cliente = Scalar(db, "SELECT MIN(CODIGO_CLIENTE) FROM ZELTA_FIN.CLIENTE");
  Exec(db,
       "INSERT INTO ZELTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, NUMERO_PEDIDO,"
       " DATA_EMISSAO, CODIGO_CLIENTE, SITUACAO, SEQUENCIAL_ROMANEIO, SEQUENCIAL_CATEGORIA_PEDIDO,"
       " ID_ESPECIE_COBRANCA, EXPEDIDO, CODIGO_MODALIDADE_FRETE)"
       " VALUES (:P, 1, :P, TRUNC(SYSDATE) - 3, :C, :S, :R, :CAT, 1, 1, 0)",
       {{"P", p},
        {"C", cliente},
        {"S", std::string(*situacao == 'C' ? "C" : "F")},
        {"R", romaneio},
        {"CAT", categoria}});
  // Frozen ribs at 25,00 the kilo, weighed to what the invoice bills.
  Exec(db,
       "INSERT INTO ZELTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO,"
       " SEQUENCIAL_PRODUTO, QUANTIDADE, QUANTIDADE_FATURAR, QUANTIDADE_PESO,"
       " QUANTIDADE_EXPEDIDO, VALOR_UNITARIO, VALOR_TOTAL, MODO_EMBARQUE, EXPEDIDO,"
       " TIPO_UNIDADE_MEDIDA)"
       " SELECT ZELTA_VEN.SQ_ITEM_PEDIDO.NEXTVAL, :P, MIN(SEQUENCIAL_PRODUTO), :K, :K, :K, :K, 25,"
       " :V, 'B', 1, 'P' FROM ZELTA_VEN.PRODUTO WHERE CODIGO_PRODUTO = '1003'",
       {{"P", p}, {"K", valor / 25}, {"V", valor}});
  Exec(db, "UPDATE ZELTA_VEN.PEDIDO SET VALOR_TOTAL = :V WHERE SEQUENCIAL_PEDIDO = :P",
       {{"V", valor}, {"P", p}});
  Exec(db,
       "INSERT INTO ZELTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA,"
       " SITUACAO, SEQUENCIAL_PEDIDO, SEQUENCIAL_ROMANEIO, CODIGO_CLIENTE,"
       " SEQUENCIAL_CATEGORIA_PEDIDO, SERIE, ESPECIE, TOTAL_PRODUTOS, VALOR_TOTAL, DATA_EMISSAO,"
       " DATA_SAIDA, TIPO_FRETE, FRETE, ORIGEM, ESPECIE_VOLUMES, QUANTIDADE_VOLUMES)"
       " VALUES (ZELTA_MAT.SQ_NOTA_SAIDA.NEXTVAL, 1, :N, :S, :P, :R, :C, :CAT, '1', 'NF', :V,"
       " :V, TRUNC(SYSDATE) - 1, TRUNC(SYSDATE) - 1, 'C', 0, 'A', 'CARNE BOVINA', 12)",
       {{"N", numero},
        {"S", std::string(situacao)},
        {"P", p},
        {"R", romaneio},
        {"C", cliente},
        {"CAT", categoria},
        {"V", valor}});
  CompletaNotaDoPedidoDemo(
      db,
      Scalar(db,
             "SELECT SEQUENCIAL_NOTA_SAIDA FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_PEDIDO = :P",
             {{"P", p}})
          .AsInteger());
}

}  // namespace

void CriaNotasFaturadasDemo(data::TDatabase& db) {
  std::int64_t faturado = Carga(db, nullptr, "LC-NF-1");
  PedidoFaturado(db, faturado, "G", 18450.30);
  PedidoFaturado(db, faturado, "I", 22310.00);
  PedidoFaturado(db, faturado, "C", 9120.75);
  PedidoFaturado(db, faturado, "R", 4870.10);
  std::int64_t distribuido = Carga(db, "C", "LC-NF-2");
  PedidoFaturado(db, distribuido, "G", 15200.00);
  // The install also bills by hand: the billed-invoice list offers "&Adiciona", "&Modifica" and
  // "&Exclui", through which an invoice's titles are reached.
  Exec(db, "UPDATE ZELTA.CONFIG_ZELTA SET FATURAMENTO_MANUAL = 1");
  // A shipment between the company's own units: no fiscal document, the document without
  // fiscal validity instead.
  Exec(db,
       "INSERT INTO ZELTA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, SERIE,"
       " ESPECIE, GERA_DOC_SEM_VALIDADE_FISCAL, OBRIGA_CONFERENCIA_PESAGEM)"
       " VALUES (:C, 'TRANSFERENCIA SEM VALOR FISCAL', '1', 'NF', 1, 0)",
       {{"C", kCategoriaSemValidade}});
  PedidoFaturado(db, faturado, "G", 3400.00, kCategoriaSemValidade);
}

}  // namespace hostdb
