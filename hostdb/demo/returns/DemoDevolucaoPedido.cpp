#include "hostdb/demo/returns/DemoDevolucaoPedido.h"

#include <string>
#include <tuple>

#include "hostdb/standins/Sql.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/Rounding.h"
#include "platform/rtl/SysUtils.h"

namespace hostdb {

namespace {

// Keys far above what the sequences give.
constexpr double kBase = 65000000;

}  // namespace

TDevolucaoPedidoDemo DevolucaoPedidoDemo() {
  TDevolucaoPedidoDemo d;
  d.Cliente = kBase + 10;
  for (int i = 0; i < 3; ++i) d.Produtos[i] = kBase + 1 + i;
  d.Pedido = kBase + 100;
  d.PedidoAgrupado = kBase + 101;
  d.PedidoDistribuicao = kBase + 110;
  d.Nota = kBase + 300;
  return d;
}

TDevolucaoPedidoDemo CriaDevolucaoPedidoDemo(data::TDatabase& db) {
  const int empresa = kEmpresaDevolucaoPedido;
  const rtl::TDateTime hoje = rtl::DateOf(db.Now());
  const rtl::TDateTime emissao = hoje - 10;
  const TDevolucaoPedidoDemo d = DevolucaoPedidoDemo();
  Exec(db,
       "INSERT INTO ZELTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, NOME_FANTASIA, UF, CNPJ)"
       " VALUES (:C, 'FRIGORÍFICO SERRA GAÚCHA LTDA', 'SERRA GAÚCHA', 'RS', '65123456000194')",
       {{"C", empresa}});
  Exec(db,
       "INSERT INTO ZELTA_VEN.PARAMETROS (CODIGO_EMPRESA, FILTRO_DIGITACAO_PEDIDO,"
       " FILTRO_CATEGORIA_PEDIDO) VALUES (:C, 'R', 0)",
       {{"C", empresa}});
  // Added to the clerk's companies only when she has a list of them: a first row would make it
  // the only company she sees, and the windows would open on none (the session's is another).
  if (Scalar(db, "SELECT COUNT(*) FROM ZELTA.USUARIO_EMPRESA WHERE USERNAME = 'MSILVA'")
          .AsInteger() > 0)
    Exec(db, "INSERT INTO ZELTA.USUARIO_EMPRESA (USERNAME, CODIGO_EMPRESA) VALUES ('MSILVA', :C)",
         {{"C", empresa}});
  const Binds k{{"K", kBase}};
  Exec(db,
       "INSERT INTO ZELTA_FIN.REGIAO_VENDA (SEQUENCIAL_REGIAO_VENDA, DESCRICAO)"
       " VALUES (:K, 'SERRA GAÚCHA')",
       k);
  Exec(db, "INSERT INTO ZELTA_FIN.REGIAO_USUARIO (SEQUENCIAL_REGIAO_VENDA, USUARIO) VALUES (:K, 'MSILVA')",
       k);
  Exec(db,
       "INSERT INTO ZELTA_FIN.SITUACAO_CLIENTE (SEQUENCIAL_SITUACAO_CLIENTE, DESCRICAO)"
       " VALUES (:K, 'NORMAL')",
       k);
  for (auto [id, codigo, nome] : {std::tuple{kBase + 10, 65010.0, "Mercado Bom Preço"},
                                  std::tuple{kBase + 30, 65030.0, "Rui Bortolini"}})
    Exec(db,
         "INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, FANTASIA, ATIVA)"
         " VALUES (:I, :C, :N, :N, 1)",
         {{"I", id}, {"C", codigo}, {"N", std::string(nome)}});
  Exec(db,
       "INSERT INTO ZELTA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, NOME, NOME_FANTASIA,"
       " RAZAO_SOCIAL, ID_ENTIDADE, VENDA_PADRAO) VALUES (:R, 'Rui Bortolini', 'Rui Bortolini',"
       " 'Bortolini Representações Ltda', :R, 'V')",
       {{"R", kBase + 30}});
  Exec(db,
       "INSERT INTO ZELTA_FIN.REGIAO_REPRESENTANTE (SEQUENCIAL_REGIAO_VENDA, CODIGO_REPRESENTANTE)"
       " VALUES (:K, :R)",
       {{"K", kBase}, {"R", kBase + 30}});
  Exec(db,
       "INSERT INTO ZELTA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL, NOME_FANTAZIA,"
       " SEQUENCIAL_REGIAO_VENDA, SEQUENCIAL_SITUACAO_CLIENTE, LIMITE_CREDITO, LIMITE_PEDIDO, CGC)"
       " VALUES (:C, :C, 'Mercado Bom Preço Ltda', 'Mercado Bom Preço', :K, :K, 20000, 8000,"
       " '65301010000102')",
       {{"C", d.Cliente}, {"K", kBase}});
  Exec(db,
       "INSERT INTO ZELTA_FIN.CLIENTE_REPRESENTANTE (CODIGO_CLIENTE, CODIGO_REPRESENTANTE)"
       " VALUES (:C, :R)",
       {{"C", d.Cliente}, {"R", kBase + 30}});
  Exec(db,
       "INSERT INTO ZELTA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, OPERACAO,"
       " ATIVA) VALUES (:K, 'VENDA SERRA', 'V', 1)",
       k);
  Exec(db,
       "INSERT INTO ZELTA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE (SEQUENCIAL_CATEGORIA_PEDIDO,"
       " CODIGO_REPRESENTANTE) VALUES (:K, :R)",
       {{"K", kBase}, {"R", kBase + 30}});
  Exec(db,
       "INSERT INTO ZELTA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, DESCRICAO, NUMERO_TABELA,"
       " CODIGO_EMPRESA) VALUES (:K, 'TABELA SERRA GAÚCHA', 6501, :E)",
       {{"K", kBase}, {"E", empresa}});
  Exec(db,
       "INSERT INTO ZELTA_VEN.TABELA_PRECO_REPRESENTANTE (SEQUENCIAL_TABELA_PRECO,"
       " CODIGO_REPRESENTANTE) VALUES (:K, :R)",
       {{"K", kBase}, {"R", kBase + 30}});
  Exec(db,
       "INSERT INTO ZELTA_VEN.CONDICAO_PAGAMENTO (SEQUENCIAL_CONDICAO_PAGAMENTO,"
       " CODIGO_CONDICAO_PAGAMENTO, DESCRICAO) VALUES (:K, '18/48', '18 E 48 DIAS')",
       k);
  Exec(db,
       "INSERT INTO ZELTA_FIN.CONDICAO_SITUACAO (SEQUENCIAL_SITUACAO_CLIENTE,"
       " SEQUENCIAL_CONDICAO_PAGAMENTO) VALUES (:K, :K)",
       k);
  Exec(db,
       "INSERT INTO ZELTA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO) VALUES (:K,"
       " 'BOLETO SERRA')",
       k);
  Exec(db,
       "INSERT INTO ZELTA_FIN.ESPECIE_COBRANCA_REPRES (CODIGO_REPRESENTANTE, ID_ESPECIE_COBRANCA)"
       " VALUES (:R, :K)",
       {{"K", kBase}, {"R", kBase + 30}});
  const char* nomes[] = {"LINGUIÇA TOSCANA KG", "PICANHA SERRANA KG", "COSTELA SERRANA KG"};
  const double precos[] = {18.90, 64.50, 27.80};
  for (int i = 0; i < 3; ++i) {
    Exec(db,
         "INSERT INTO ZELTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, UNIDADE,"
         " PESO_LIQUIDO, PESO_BRUTO) VALUES (:P, :C, :N, 'KG', 1, 1)",
         {{"P", d.Produtos[i]}, {"C", std::to_string(6501 + i)}, {"N", std::string(nomes[i])}});
    Exec(db,
         "INSERT INTO ZELTA_VEN.ITEM_PRECO (ID_ITEM_PRECO, SEQUENCIAL_TABELA_PRECO,"
         " SEQUENCIAL_PRODUTO, PRECO) VALUES (:I, :K, :P, :V)",
         {{"I", kBase + 1 + i}, {"K", kBase}, {"P", d.Produtos[i]}, {"V", precos[i] - 2}});
  }
  // The orders: the billed one, the one billed in a distribution and the distribution's own.
  for (double pedido : {d.Pedido, d.PedidoAgrupado, d.PedidoDistribuicao})
    Exec(db,
         "INSERT INTO ZELTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, NUMERO_PEDIDO,"
         " DATA_EMISSAO, CODIGO_CLIENTE, CODIGO_REPRESENTANTE, SEQUENCIAL_CATEGORIA_PEDIDO,"
         " SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_CONDICAO_PAGAMENTO, ID_ESPECIE_COBRANCA,"
         " SEQUENCIAL_REGIAO_VENDA, SITUACAO) VALUES (:P, :E, :N, :D, :C, :R, :K, :K, :K, :K,"
         " :K, 'F')",
         {{"P", pedido},
          {"E", empresa},
          {"N", pedido - kBase + 65000},
          {"D", emissao},
          {"C", d.Cliente},
          {"R", kBase + 30},
          {"K", kBase}});
  // Sold and billed by the kilo.
  const double quilos[] = {40, 12, 25};
  double total = 0;
  for (int i = 0; i < 3; ++i) {
    total += quilos[i] * precos[i];
    Exec(db,
         "INSERT INTO ZELTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO,"
         " SEQUENCIAL_PRODUTO, QUANTIDADE, QUANTIDADE_PESO, QUANTIDADE_EXPEDIDO, VALOR_UNITARIO,"
         " VALOR_TOTAL, VALOR_UNITARIO_TABELA, MODO_EMBARQUE, EXPEDIDO, TIPO_UNIDADE_MEDIDA,"
         " UNIDADE_MEDIDA_FATURAMENTO, QUANTIDADE_FATURAMENTO, VALOR_UNITARIO_FATURAMENTO)"
         " VALUES (:I, :P, :PR, :Q, :Q, :Q, :V, :T, :VT, 'B', 1, 'P', 'KG', :Q, :V)",
         {{"I", kBase + 200 + i},
          {"P", d.Pedido},
          {"PR", d.Produtos[i]},
          {"Q", quilos[i]},
          {"V", precos[i]},
          {"T", quilos[i] * precos[i]},
          {"VT", precos[i] - 1}});
  }
  Exec(db,
       "INSERT INTO ZELTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO,"
       " SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL, MODO_EMBARQUE, EXPEDIDO,"
       " TIPO_UNIDADE_MEDIDA) VALUES (:I, :P, :PR, 30, 18.90, 567, 'B', 1, 'P')",
       {{"I", kBase + 210}, {"P", d.PedidoAgrupado}, {"PR", d.Produtos[0]}});
  // Invoices: the billed order's and the distribution's, which bills the grouped order; each
  // issued in the company's NF-e series with the items it billed.
  for (auto [nota, pedido, numero, valor] :
       {std::tuple{d.Nota, d.Pedido, 65301.0, total},
        std::tuple{kBase + 310, d.PedidoDistribuicao, 65302.0, 567.0}})
    Exec(db,
         "INSERT INTO ZELTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA,"
         " SEQUENCIAL_PEDIDO, NOTA_SAIDA, SITUACAO, CODIGO_CLIENTE, SEQUENCIAL_CATEGORIA_PEDIDO,"
         " ESPECIE, SERIE, DATA_EMISSAO, DATA_SAIDA, TOTAL_PRODUTOS, VALOR_TOTAL, ORIGEM,"
         " SEQUENCIAL_CONDICAO_PAGAMENTO, ID_ESPECIE_COBRANCA)"
         " VALUES (:N, :E, :P, :NU, 'I', :C, :K, 'NFE', '1', :D, :D, :V, :V, 'A', :K, :K)",
         {{"N", nota},
          {"E", empresa},
          {"P", pedido},
          {"NU", numero},
          {"C", d.Cliente},
          {"K", kBase},
          {"D", emissao},
          {"V", valor}});
  for (int i = 0; i < 3; ++i)
    Exec(db,
         "INSERT INTO ZELTA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA,"
         " SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE, PESO, PESO_LIQUIDO,"
         " TIPO_UNIDADE_MEDIDA, VALOR_UNITARIO, CODIGO_UNIDADE_MEDIDA)"
         " VALUES (:I, :N, :IP, :PR, :Q, :Q, :Q, 'P', :V, 'KG')",
         {{"I", kBase + 500 + i},
          {"N", d.Nota},
          {"IP", kBase + 200 + i},
          {"PR", d.Produtos[i]},
          {"Q", quilos[i]},
          {"V", precos[i]}});
  Exec(db,
       "INSERT INTO ZELTA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA,"
       " SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE, PESO, PESO_LIQUIDO,"
       " TIPO_UNIDADE_MEDIDA, VALOR_UNITARIO, CODIGO_UNIDADE_MEDIDA)"
       " VALUES (:I, :N, :IP, :PR, 30, 30, 30, 'P', 18.90, 'KG')",
       {{"I", kBase + 510}, {"N", kBase + 310}, {"IP", kBase + 210}, {"PR", d.Produtos[0]}});
  Exec(db,
       "INSERT INTO ZELTA_VEN.DISTRIBUICAO_PEDIDO (ID_DISTRIBUICAO_PEDIDO, SEQUENCIAL_PEDIDO, DATA)"
       " VALUES (:D, :P, :H)",
       {{"D", kBase}, {"P", d.PedidoDistribuicao}, {"H", emissao}});
  Exec(db,
       "INSERT INTO ZELTA_VEN.ITEM_DISTRIBUICAO_PEDIDO (ID_ITEM_DISTRIBUICAO_PEDIDO,"
       " ID_DISTRIBUICAO_PEDIDO, SEQUENCIAL_PEDIDO) VALUES (:D, :D, :P)",
       {{"D", kBase}, {"P", d.PedidoAgrupado}});
  // Open receivables: the two instalments of each invoice.
  const double metade = rtl::RoundDecimal(total / 2, 2);
  for (auto [titulo, pedido, nota, parcela, valor, dias] :
       {std::tuple{kBase + 400, d.Pedido, d.Nota, 1, metade, 18},
        std::tuple{kBase + 401, d.Pedido, d.Nota, 2, rtl::RoundDecimal(total - metade, 2), 48},
        std::tuple{kBase + 402, d.PedidoDistribuicao, kBase + 310, 1, 283.50, 18},
        std::tuple{kBase + 403, d.PedidoDistribuicao, kBase + 310, 2, 283.50, 48}}) {
    Exec(db,
         "INSERT INTO ZELTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA,"
         " NUMERO_TITULO, VALOR, CODIGO_CLIENTE, DATA_VENCIMENTO) VALUES (:T, :E, :N, :V, :C, :D)",
         {{"T", titulo},
          {"E", empresa},
          {"N", rtl::FormatFloat("0", pedido - kBase + 65000) + "/" + std::to_string(parcela)},
          {"V", valor},
          {"C", d.Cliente},
          {"D", emissao + dias}});
    Exec(db,
         "INSERT INTO ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER (ID_RELACIONAMENTO_TITULO_RECEB,"
         " SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_PEDIDO, SEQUENCIAL_NOTA_SAIDA)"
         " VALUES (:T, :T, :P, :N)",
         {{"T", titulo}, {"P", pedido}, {"N", nota}});
  }
  return d;
}

}  // namespace hostdb
