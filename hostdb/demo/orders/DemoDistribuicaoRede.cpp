#include "hostdb/demo/orders/DemoDistribuicaoRede.h"

#include <string>

#include "hostdb/demo/orders/DemoPedidos.h"
#include "hostdb/standins/Sql.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/DateTime.h"

namespace hostdb {

namespace {

// Keys of these rows, apart from every other demo company's.
constexpr int kBase = 9670000;
// The representative, region, category, condition and product of the order company, and the
// chain's head office and branch.
constexpr int kPedidos = 9610000;
constexpr int kMatriz = kPedidos + 20;
constexpr int kFilial = kPedidos + 21;

}  // namespace

void CriaDistribuicaoRedeDemo(data::TDatabase& db) {
  const rtl::TDateTime hoje = rtl::DateOf(db.Now());
  const rtl::Variant matriz = Scalar(
      db, "SELECT CGC_MATRIZ FROM ZELTA_FIN.CLIENTE WHERE CODIGO_CLIENTE = :C", {{"C", kFilial}});
  struct TLoja {
    int chave;
    const char* nome;
    const char* cgc;
  } lojas[] = {{kBase + 1, "SUPERMERCADO TIBAGI OFICINAS", "76123456000534"},
               {kBase + 2, "SUPERMERCADO TIBAGI CONTORNO", "76123456000615"}};
  for (const TLoja& l : lojas) {
    Exec(db,
         "INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA, CEP) VALUES"
         " (:K, :K, :N, 1, '84010000')",
         {{"K", l.chave}, {"N", l.nome}});
    Exec(db,
         "INSERT INTO ZELTA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL, NOME_FANTAZIA,"
         " CGC, CGC_MATRIZ, UF, CIDADE, CEP, SEQUENCIAL_REGIAO_VENDA) VALUES (:K, :K, :N, :N, :CGC,"
         " :M, 'PR', 'PONTA GROSSA', '84010000', :R)",
         {{"K", l.chave}, {"N", l.nome}, {"CGC", l.cgc}, {"M", matriz}, {"R", kPedidos}});
    Exec(db,
         "INSERT INTO ZELTA_FIN.CLIENTE_REPRESENTANTE (CODIGO_CLIENTE, CODIGO_REPRESENTANTE)"
         " VALUES (:K, :R)",
         {{"K", l.chave}, {"R", kPedidos}});
  }
  // The last store was blocked yesterday: the picker lists it in red and refuses it.
  Exec(db,
       "INSERT INTO ZELTA_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, CODIGO_CLIENTE,"
       " DATA, TIPO) VALUES (:K, :C, :D, 'B')",
       {{"K", kBase}, {"C", kBase + 2}, {"D", hoje - 1}});
  // What the window asks of an order it saves before closing it: the chain's own table with
  // the rib at the chain's price, a collection species and a category of the representative's.
  Exec(db,
       "INSERT INTO ZELTA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, DESCRICAO, NUMERO_TABELA,"
       " TIPO_PRECO, CODIGO_EMPRESA) VALUES (:K, 'TABELA REDE TIBAGI', 967, 'UN', :E)",
       {{"K", kBase}, {"E", kEmpresaPedidosRegiao}});
  Exec(db,
       "INSERT INTO ZELTA_VEN.TABELA_PRECO_REPRESENTANTE (SEQUENCIAL_TABELA_PRECO,"
       " CODIGO_REPRESENTANTE) VALUES (:K, :R)",
       {{"K", kBase}, {"R", kPedidos}});
  Exec(db,
       "INSERT INTO ZELTA_VEN.ITEM_PRECO (ID_ITEM_PRECO, SEQUENCIAL_TABELA_PRECO,"
       " SEQUENCIAL_PRODUTO, PRECO) VALUES (:K, :K, :P, 21.9)",
       {{"K", kBase}, {"P", kPedidos}});
  Exec(db,
       "INSERT INTO ZELTA_FIN.ESPECIE_COBRANCA_REPRES (CODIGO_REPRESENTANTE, ID_ESPECIE_COBRANCA)"
       " VALUES (:R, 1)",
       {{"R", kPedidos}});
  Exec(db,
       "INSERT INTO ZELTA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE (SEQUENCIAL_CATEGORIA_PEDIDO,"
       " CODIGO_REPRESENTANTE) VALUES (:R, :R)",
       {{"R", kPedidos}});
  // The branch's open distribution order: two items split over the head office, the branch
  // and the first new store.
  const std::int64_t pedido = NextVal(db, "ZELTA_VEN.SQ_PEDIDO");
  Exec(db,
       "INSERT INTO ZELTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, NUMERO_PEDIDO,"
       " DATA_EMISSAO, DATA_CRIACAO, CODIGO_CLIENTE, SITUACAO, FECHADO,"
       " SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_REPRESENTANTE, SEQUENCIAL_CONDICAO_PAGAMENTO,"
       " SEQUENCIAL_REGIAO_VENDA, USUARIO_DIGITACAO, DATA_ENTREGA, CODIGO_MODALIDADE_FRETE,"
       " TIPO_FRETE, COBRAR_FRETE_VENDA, MERCADO, DISTRIBUICAO_REDE, VALOR_TOTAL,"
       " SEQUENCIAL_TABELA_PRECO, ID_ESPECIE_COBRANCA) VALUES (:K, :E, :K, :D, :D, :C, 'A', 0,"
       " :B, :B, :B, :B, 'MSILVA', :ENT, 0, 'C', 0, 'I', 1, 3285, :T, 1)",
       {{"K", pedido},
        {"T", kBase},
        {"E", kEmpresaPedidosRegiao},
        {"D", hoje + 0.4},
        {"C", kFilial},
        {"B", kPedidos},
        {"ENT", hoje + 2}});
  const int destinos[] = {kMatriz, kFilial, kBase + 1};
  const double quantidades[][3] = {{30, 40, 30}, {20, 0, 0}};
  for (int i = 0; i < 2; ++i) {
    const int item = kBase + 1 + i;
    Exec(db,
         "INSERT INTO ZELTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO,"
         " SEQUENCIAL_PRODUTO, QUANTIDADE, QUANTIDADE_ORIGINAL, VALOR_UNITARIO, EXPEDIDO,"
         " QUANTIDADE_PESO, QUANTIDADE_EXPEDIDO, TIPO_UNIDADE_MEDIDA, MODO_EMBARQUE) VALUES"
         " (:I, :P, :PR, :Q, :Q, 21.9, 0, 0, 0, 'P', 'B')",
         {{"I", item}, {"P", pedido}, {"PR", kPedidos}, {"Q", i == 0 ? 100.0 : 50.0}});
    Exec(db,
         "INSERT INTO ZELTA_VEN.PEDIDO_DISTRIBUICAO_REDE (ID_PEDIDO_DISTRIBUICAO_REDE,"
         " SEQUENCIAL_ITEM_PEDIDO, CODIGO_CLIENTE_1, CODIGO_CLIENTE_2, CODIGO_CLIENTE_3,"
         " QUANTIDADE_1, QUANTIDADE_2, QUANTIDADE_3) VALUES"
         " (ZELTA_VEN.SQ_PEDIDO_DISTRIBUICAO_REDE.NEXTVAL, :I, :C1, :C2, :C3, :Q1, :Q2, :Q3)",
         {{"I", item},
          {"C1", destinos[0]},
          {"C2", destinos[1]},
          {"C3", destinos[2]},
          {"Q1", quantidades[i][0]},
          {"Q2", quantidades[i][1]},
          {"Q3", quantidades[i][2]}});
  }
}

}  // namespace hostdb
