#include "hostdb/demo/orders/DemoLiberacaoPreco.h"

#include "hostdb/demo/orders/DemoItemPreco.h"
#include "hostdb/demo/orders/DemoPedidos.h"
#include "hostdb/standins/Sql.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/DateTime.h"

namespace hostdb {

namespace {

// Keys of these rows, apart from every other demo's.
constexpr int kBase = 9650000;
// The representative, the first client, the product and the condition of the order demo.
constexpr int kPedidos = 9610000;

}  // namespace

void CriaLiberacoesPrecoDemo(data::TDatabase& db) {
  // The install sells by its price tables: an item typed below its table's minimum is refused
  // and its price released from the order. Orders that name no table are not checked.
  Exec(db, "UPDATE ZELTA.CONFIG_ZELTA SET UTILIZA_TABELA_PRECO = 1");
  struct Faixa {
    int chave;
    const char* descricao;
    double minimo, maximo;
    const char* tipo;
  };
  const Faixa faixas[] = {{kBase + 1, "ATÉ 2 %", 0, 2, "P"}, {kBase + 2, "R$ 1 A R$ 5", 1, 5, "V"}};
  for (const Faixa& f : faixas) {
    Exec(db,
         "INSERT INTO ZELTA_VEN.FAIXA_LIBERACAO_PRECO (ID_FAIXA_LIBERACAO_PRECO, DESCRICAO,"
         " PERCENTUAL_MINIMO, PERCENTUAL_MAXIMO, TIPO_FAIXA) VALUES (:K, :D, :MI, :MA, :T)",
         {{"K", f.chave}, {"D", f.descricao}, {"MI", f.minimo}, {"MA", f.maximo}, {"T", f.tipo}});
    Exec(db,
         "INSERT INTO ZELTA_VEN.FAIXA_LIBERACAO_PRECO_USER (ID_FAIXA_LIBERACAO_PRECO, USUARIO)"
         " VALUES (:K, 'MSILVA')",
         {{"K", f.chave}});
  }
  Exec(db,
       "UPDATE ZELTA_RH.FUNCIONARIO SET PERMITE_PREC_FORA_FX_LIBERACAO ="
       " CASE WHEN USERNAME = 'RSOUZA' THEN 1 ELSE 0 END");
  // The release detail names a party by its entity's trade name: the demo's clients and
  // representatives give theirs to the entities that have none.
  Exec(db,
       "UPDATE ZELTA_VEN.ENTIDADE SET FANTASIA = COALESCE("
       " (SELECT MIN(C.NOME_FANTAZIA) FROM ZELTA_FIN.CLIENTE C"
       "   WHERE C.ID_ENTIDADE = ZELTA_VEN.ENTIDADE.ID_ENTIDADE),"
       " (SELECT MIN(R.NOME_FANTASIA) FROM ZELTA_FIN.REPRESENTANTE R"
       "   WHERE R.ID_ENTIDADE = ZELTA_VEN.ENTIDADE.ID_ENTIDADE))"
       " WHERE FANTASIA IS NULL");
  Exec(db, "UPDATE ZELTA_VEN.ITEM_PRECO SET PRECO_CUSTO = 24.10 WHERE ID_ITEM_PRECO = :K",
       {{"K", kTabelaPrecoDemoA}});
  const rtl::TDateTime hoje = rtl::DateOf(db.Now());
  struct Liberacao {
    int cliente;
    double dias;  // before today
    double liberado;
    int fora;
    const char* usuario;
  };
  // Table A prices the rib at 32,90: 32,40 is 1,52 %, within MSILVA's first range; 27,00 is
  // R$ 5,90 (17,93 %), beyond both, which only RSOUZA could release.
  // The first holds today, so an order typed for that client today gets the released price.
  const Liberacao liberacoes[] = {{kPedidos + 1, 0, 32.40, 0, "MSILVA"},
                                  {kPedidos + 2, 1, 27.00, 1, "RSOUZA"}};
  // Their keys come from the sequence, as the register's own.
  for (const Liberacao& l : liberacoes)
    Exec(db,
         "INSERT INTO ZELTA_VEN.LIBERACAO_PRECO (ID_LIBERACAO_PRECO, CODIGO_EMPRESA,"
         " CODIGO_CLIENTE, CODIGO_REPRESENTANTE, SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO,"
         " DATA_VENCIMENTO, PRECO_ANTERIOR, PRECO_LIBERADO, PRECO_CUSTO_ANTERIOR, COMISSAO,"
         " ALTERA_COMISSAO, ALTERA_PRECO_CUSTO, VENDA_LIBERADA, LIBERADO_PRECO_FORA_ALCADA,"
         " REDE, USUARIO) VALUES (ZELTA_VEN.SQ_LIBERACAO_PRECO.NEXTVAL, :E, :C, :R, :T, :P, :D, "
         "32.90, :L, 24.10, 0, 0, 0, 0,"
         " :F, 0, :U)",
         {{"E", kEmpresaPedidosRegiao},
          {"C", l.cliente},
          {"R", kPedidos},
          {"T", kTabelaPrecoDemoA},
          {"P", kPedidos},
          {"D", hoje - l.dias},
          {"L", l.liberado},
          {"F", l.fora},
          {"U", l.usuario}});
}

}  // namespace hostdb
