#include "hostdb/demo/finance/DemoAprovacaoDevolucao.h"

#include <string>
#include <tuple>

#include "hostdb/demo/returns/DemoDevolucaoPedido.h"
#include "hostdb/standins/Sql.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/DateTime.h"

namespace hostdb {

namespace {

// The returns demo's keys, far above what the sequences give; these rows use their own
// offsets below its invoice, so its returnable invoice stays the company's latest.
constexpr double kBase = 65000000;

}  // namespace

TAprovacaoDevolucaoDemo AprovacaoDevolucaoDemo() {
  TAprovacaoDevolucaoDemo a;
  a.Pedido = kBase + 130;
  a.Nota = kBase + 280;
  a.TituloReceber = kBase + 410;
  a.TituloPagar = kBase + 600;
  return a;
}

TAprovacaoDevolucaoDemo CriaAprovacaoDevolucaoDemo(data::TDatabase& db) {
  const int empresa = kEmpresaDevolucaoPedido;
  const TDevolucaoPedidoDemo d = DevolucaoPedidoDemo();
  const TAprovacaoDevolucaoDemo a = AprovacaoDevolucaoDemo();
  const rtl::TDateTime hoje = rtl::DateOf(db.Now());
  const rtl::TDateTime emissao = hoje - 20, devolucao = hoje - 5;
  const double agente = kBase + 30;
  Exec(db,
       "INSERT INTO ZELTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, NUMERO_PEDIDO,"
       " DATA_EMISSAO, CODIGO_CLIENTE, CODIGO_REPRESENTANTE, SEQUENCIAL_CATEGORIA_PEDIDO,"
       " SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_CONDICAO_PAGAMENTO, ID_ESPECIE_COBRANCA,"
       " SEQUENCIAL_REGIAO_VENDA, SITUACAO, USUARIO_DIGITACAO) VALUES (:P, :E, 65130, :D, :C, :R,"
       " :K, :K, :K, :K, :K, 'F', 'MSILVA')",
       {{"P", a.Pedido},
        {"E", empresa},
        {"D", emissao},
        {"C", d.Cliente},
        {"R", agente},
        {"K", kBase}});
  Exec(db,
       "INSERT INTO ZELTA_VEN.MOTIVO_DEVOLUCAO_VENDA (CODIGO_MOTIVO_DEVOLUCAO_VENDA, DESCRICAO,"
       " QUEBRA_PESO, CONFIRMAR_MOTIVO, ATIVO) VALUES (65001, 'AVARIA NO TRANSPORTE', 0, 1, 1)");
  // 20 kg of picanha, 4 of them returned (a discount of 4 × 64,50), and 10 kg of ribs kept.
  const struct {
    double item, produto, quilos, preco, devolvidos;
  } itens[] = {{kBase + 230, d.Produtos[1], 20, 64.50, 4},
               {kBase + 231, d.Produtos[2], 10, 27.80, 0}};
  double total = 0;
  for (const auto& i : itens) {
    total += i.quilos * i.preco;
    Exec(db,
         "INSERT INTO ZELTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO,"
         " SEQUENCIAL_PRODUTO, QUANTIDADE, QUANTIDADE_PESO, QUANTIDADE_EXPEDIDO, VALOR_UNITARIO,"
         " VALOR_TOTAL, MODO_EMBARQUE, EXPEDIDO, TIPO_UNIDADE_MEDIDA, QUANTIDADE_DEVOLVIDA,"
         " DESCONTO, TIPO_DEVOLUCAO, CODIGO_MOTIVO_DEVOLUCAO)"
         " VALUES (:I, :P, :PR, :Q, :Q, :Q, :V, :T, 'B', 1, 'P', :QD, :DE, :TD, :M)",
         {{"I", i.item},
          {"P", a.Pedido},
          {"PR", i.produto},
          {"Q", i.quilos},
          {"V", i.preco},
          {"T", i.quilos * i.preco},
          {"QD", i.devolvidos},
          {"DE", i.devolvidos * i.preco},
          {"TD", i.devolvidos > 0 ? rtl::Variant(std::string("D")) : rtl::Variant()},
          {"M", i.devolvidos > 0 ? rtl::Variant(65001LL) : rtl::Variant()}});
  }
  Exec(db,
       "INSERT INTO ZELTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA,"
       " SEQUENCIAL_PEDIDO, NOTA_SAIDA, SITUACAO, CODIGO_CLIENTE, SEQUENCIAL_CATEGORIA_PEDIDO,"
       " ESPECIE, SERIE, DATA_EMISSAO, DATA_SAIDA, TOTAL_PRODUTOS, VALOR_TOTAL, ORIGEM,"
       " SEQUENCIAL_CONDICAO_PAGAMENTO, ID_ESPECIE_COBRANCA)"
       " VALUES (:N, :E, :P, 65303, 'I', :C, :K, 'NFE', '1', :D, :D, :V, :V, 'A', :K, :K)",
       {{"N", a.Nota},
        {"E", empresa},
        {"P", a.Pedido},
        {"C", d.Cliente},
        {"K", kBase},
        {"D", emissao},
        {"V", total}});
  for (size_t i = 0; i < 2; ++i)
    Exec(db,
         "INSERT INTO ZELTA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA,"
         " SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE, PESO, PESO_LIQUIDO,"
         " TIPO_UNIDADE_MEDIDA, VALOR_UNITARIO, CODIGO_UNIDADE_MEDIDA)"
         " VALUES (:I, :N, :IP, :PR, :Q, :Q, :Q, 'P', :V, 'KG')",
         {{"I", kBase + 530 + i},
          {"N", a.Nota},
          {"IP", itens[i].item},
          {"PR", itens[i].produto},
          {"Q", itens[i].quilos},
          {"V", itens[i].preco}});
  // The term "18/48": two halves of the invoice, the agent's.
  for (auto [titulo, parcela, dias] :
       {std::tuple{a.TituloReceber, 1, 18}, std::tuple{a.TituloReceber + 1, 2, 48}}) {
    Exec(db,
         "INSERT INTO ZELTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA,"
         " NUMERO_TITULO, VALOR, CODIGO_CLIENTE, DATA_VENCIMENTO, CODIGO_REPRESENTANTE)"
         " VALUES (:T, :E, :N, :V, :C, :D, :R)",
         {{"T", titulo},
          {"E", empresa},
          {"N", "65130/" + std::to_string(parcela)},
          {"V", total / 2},
          {"C", d.Cliente},
          {"D", emissao + dias},
          {"R", agente}});
    Exec(db,
         "INSERT INTO ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER (ID_RELACIONAMENTO_TITULO_RECEB,"
         " SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_PEDIDO, SEQUENCIAL_NOTA_SAIDA)"
         " VALUES (:T, :T, :P, :N)",
         {{"T", titulo}, {"P", a.Pedido}, {"N", a.Nota}});
  }
  // The agent's 3 % on the sale and its reversal on the returned value.
  for (auto [especie, descricao, operacao] : {std::tuple{65001, "COMISSÃO DE VENDA", "C"},
                                              std::tuple{65002, "ESTORNO DE DEVOLUÇÃO", "D"}})
    Exec(db,
         "INSERT INTO ZELTA_FIN.ESPECIE_COMISSAO (ID_ESPECIE_COMISSAO, DESCRICAO, OPERACAO)"
         " VALUES (:E, :D, :O)",
         {{"E", especie}, {"D", std::string(descricao)}, {"O", std::string(operacao)}});
  for (auto [id, especie, tipo, quando, valor, base] :
       {std::tuple{65001, 65001, "C", emissao, 47.04, total},
        std::tuple{65002, 65002, "D", devolucao, -7.74, 258.0}})
    Exec(db,
         "INSERT INTO ZELTA_FIN.CONTA_CORRENTE_AGENTE (ID_CONTA_CORRENTE_AGENTE, SEQUENCIAL_PEDIDO,"
         " CODIGO_REPRESENTANTE, ID_ESPECIE_COMISSAO, TIPO_LIBERACAO, DATA_CRIACAO,"
         " USUARIO_CRIACAO, DATA, DOCUMENTO, VALOR, VALOR_BASE, ALIQUOTA_COMISSAO)"
         " VALUES (:I, :P, :R, :E, :T, :D, 'MSILVA', :D, '65303', :V, :B, 3)",
         {{"I", id},
          {"P", a.Pedido},
          {"R", agente},
          {"E", especie},
          {"T", std::string(tipo)},
          {"D", quando},
          {"V", valor},
          {"B", base}});
  // The return, and the payable it opened for the client, pending approval ("N").
  Exec(db,
       "INSERT INTO ZELTA_VEN.DEVOLUCAO_PEDIDO (ID_DEVOLUCAO_PEDIDO, SEQUENCIAL_PEDIDO,"
       " SEQUENCIAL_NOTA_SAIDA, CODIGO_MOTIVO_DEVOLUCAO, TIPO_DEVOLUCAO, USUARIO_CRIACAO,"
       " DATA_CRIACAO) VALUES (:I, :P, :N, 65001, 'D', 'MSILVA', :D)",
       {{"I", kBase + 130}, {"P", a.Pedido}, {"N", a.Nota}, {"D", devolucao}});
  Exec(db,
       "INSERT INTO ZELTA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, NOME_FANTASIA, CGC,"
       " TIPO_PESSOA, SITUACAO) VALUES (:F, 'Mercado Bom Preço Ltda', 'Mercado Bom Preço',"
       " '65301010000102', 'J', 'A')",
       {{"F", d.Cliente}});
  Exec(db,
       "INSERT INTO ZELTA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA,"
       " CODIGO_EMPRESA_LOCAL, NUMERO_TITULO, NUMERO_TITULO_BANCO, VALOR, CODIGO_FORNECEDOR,"
       " DATA_EMISSAO, DATA_VENCIMENTO_ORIGINAL, DATA_VENCIMENTO, ORIGEM, USUARIO_CRIACAO,"
       " CODIGO_USUARIO, CODIGO_INDICE, SITUACAO_APROVACAO, MODALIDADE_PAGAMENTO, TIPO_DESCONTO,"
       " MULTA, MORA_DIARIA, DESCONTO, ABATIMENTO, DESPESAS, DATA_CRIACAO)"
       " VALUES (:K, :E, :E, 'DEV-65130', '.', 258, :F, :D, :V, :V, 'M', 'MSILVA', 1, 1, 'N',"
       " '00', 'P', 0, 0, 0, 0, 0, :D)",
       {{"K", a.TituloPagar},
        {"E", empresa},
        {"F", d.Cliente},
        {"D", devolucao},
        {"V", devolucao + 10}});
  Exec(db,
       "INSERT INTO ZELTA_VEN.DEVOLUCAO_PEDIDO_PAGAR (ID_DEVOLUCAO_PEDIDO_PAGAR,"
       " ID_DEVOLUCAO_PEDIDO, SEQUENCIAL_TITULO_PAGAR) VALUES (:I, :I, :T)",
       {{"I", kBase + 130}, {"T", a.TituloPagar}});
  return a;
}

}  // namespace hostdb
