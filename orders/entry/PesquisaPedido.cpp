#include "orders/entry/PesquisaPedido.h"

#include <algorithm>
#include <cctype>

#include "frame/routines/U_ZELTA_Controles.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

namespace pedidos {

namespace {

// The weight of one item: weighed when shipped with a weight, else by unit through the
// average stock weight (or the product's net weight), else the quantity itself.
constexpr const char* kPesoItem =
    "CASE WHEN NVL(IT.EXPEDIDO, 0) > 0 AND NVL(IT.QUANTIDADE_PESO, 0) <> 0 THEN IT.QUANTIDADE_PESO"
    " WHEN IT.TIPO_UNIDADE_MEDIDA = 'U' THEN IT.QUANTIDADE * NVL(NULLIF(IT.PESO_MEDIO_ESTOQUE, 0),"
    " NVL(PR.PESO_LIQUIDO, 0)) ELSE IT.QUANTIDADE END";
// The same weight where the product is only joined to know that it exists: its net weight is
// read from its row only for an item sold by unit without an average weight, so that the other
// items find their product in its key's index alone.
constexpr const char* kPesoItemSoma =
    "CASE WHEN NVL(IT.EXPEDIDO, 0) > 0 AND NVL(IT.QUANTIDADE_PESO, 0) <> 0 THEN IT.QUANTIDADE_PESO"
    " WHEN IT.TIPO_UNIDADE_MEDIDA = 'U' THEN IT.QUANTIDADE * NVL(NULLIF(IT.PESO_MEDIO_ESTOQUE, 0),"
    " NVL((SELECT PP.PESO_LIQUIDO FROM ZELTA_VEN.PRODUTO PP"
    " WHERE PP.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO), 0)) ELSE IT.QUANTIDADE END";

std::string ValorItem(const std::string& indice) {
  return "TO_NUMBER(ZELTA_VEN.PKG_ITEM_PEDIDO.CALCULAR_VALOR_TOTAL(IT.EXPEDIDO, "
         "IT.TIPO_UNIDADE_MEDIDA,"
         " IT.QUANTIDADE_PESO, IT.VALOR_UNITARIO, IT.QUANTIDADE_EXPEDIDO, IT.QUANTIDADE,"
         " IT.PESO_MEDIO_ESTOQUE, PR.CODIGO_UNIDADE_PESO, PR.UNIDADE, PR.PESO_LIQUIDO,"
         " CFG.CODIGO_PAIS_EMPRESA, " +
         indice + ", CFG.MOEDA_ESTRANGEIRA1, 2))";
}

// What keeps an order of the company in the period searched (and of the order number).
constexpr const char* kCondicoesDoPeriodo =
    "PEDIDO.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
    " /*FILTRO_DATA*/\n"
    " /*FILTRO_PEDIDO*/";

// The company's orders of the period searched (and of the order number), by the period's index.
std::string PedidosDoPeriodo() {
  return std::string("SELECT PEDIDO.SEQUENCIAL_PEDIDO FROM ZELTA_VEN.PEDIDO PEDIDO\n"
                     "   WHERE ") +
         kCondicoesDoPeriodo;
}

// The clients of the company's orders searched, each once, with its name for the company and
// its number of billing species: many orders share a client, and a row per order would ask
// for the same name and count again and again.
std::string ClientesDoPeriodo() {
  return "SELECT PEDIDO.CODIGO_CLIENTE,\n"
         " SUBSTR(ZELTA_FIN.PKG_CLIENTE.RETORNA_NOME_CLIENTE(PEDIDO.CODIGO_CLIENTE,\n"
         "   :CODIGO_EMPRESA), 1, 60) NOME,\n"
         " (SELECT COUNT(*) FROM ZELTA_FIN.ESPECIE_COBRANCA_CLIENTE EC\n"
         "   WHERE EC.CODIGO_CLIENTE = PEDIDO.CODIGO_CLIENTE) ESPECIES\n"
         " FROM ZELTA_VEN.PEDIDO PEDIDO\n"
         " WHERE PEDIDO.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
         " /*FILTRO_DATA*/\n"
         " /*FILTRO_PEDIDO*/\n"
         " GROUP BY PEDIDO.CODIGO_CLIENTE\n";
}

// The company's orders searched with their item sums, in one grouped pass: the orders of the
// period (and order number) are found first, by the period's index, and read in the order of
// their keys, so that their items come grouped as they are read and no grouping sort is needed.
// Export orders are left out here, before their items are read. An order without items keeps
// its row with sums of none. The period's conditions are asked again of each order read: they
// keep the same orders, but tell the server how few the period holds, which it cannot tell from
// the keys alone and would otherwise find each order again by its key.
std::string PedidosComSomas() {
  const std::string comProduto = "CASE WHEN PR.SEQUENCIAL_PRODUTO IS NULL THEN NULL ELSE ";
  return std::string(
             "SELECT PEDIDO.SEQUENCIAL_PEDIDO,\n"
             " SUM(") +
         comProduto + ValorItem("NVL(TAB.CODIGO_INDICE, 0)") + " END) VALOR_TOTAL,\n SUM(" +
         comProduto + kPesoItemSoma +
         " END) PESO,\n"
         " COUNT(IT.SEQUENCIAL_ITEM_PEDIDO) QUANTIA_ITENS,\n"
         " SUM(CASE WHEN NVL(IT.EXPEDIDO, 0) > 0 THEN 1 ELSE 0 END) COUNT_EXPEDIDO,\n"
         " SUM(NVL(IT.QUANTIDADE_PESO, 0)) QUANTIDADE_PESO,\n"
         " SUM(NVL(IT.QUANTIDADE_EXPEDIDO, 0)) QUANTIDADE_EXPEDIDO,\n"
         " SUM(CASE WHEN IT.MODO_EMBARQUE = 'B' THEN 1 ELSE 0 END) MODO_EMBARQUE,\n"
         // Once per order here: the list reads it twice, to show it and to keep the orders.
         " CASE WHEN :SOMENTE_AGUARDANDO_LIBERACAO = 1 AND NVL((SELECT"
         " F.PERMITE_LIBERAR_PRECO_VENDA\n"
         "   FROM ZELTA_RH.FUNCIONARIO F WHERE F.USERNAME = USER), 0) = 1\n"
         "   THEN TO_NUMBER(ZELTA_VEN.PKG_ITEM_PEDIDO.AGUARDANDO_LIBERACAO_PRECO("
         "PEDIDO.SEQUENCIAL_PEDIDO))\n"
         "   ELSE 0 END QTDE_AGUARDANDO_LIBERACAO\n"
         " FROM ZELTA_VEN.PEDIDO PEDIDO\n"
         " LEFT JOIN ZELTA_VEN.ITEM_PEDIDO IT ON IT.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO\n"
         " LEFT JOIN ZELTA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO\n"
         " LEFT JOIN ZELTA_VEN.TABELA_PRECO TAB\n"
         "   ON TAB.SEQUENCIAL_TABELA_PRECO = PEDIDO.SEQUENCIAL_TABELA_PRECO\n"
         " LEFT JOIN ZELTA.CONFIG_ZELTA CFG ON 1 = 1\n"
         " WHERE PEDIDO.SEQUENCIAL_PEDIDO IN (" +
         PedidosDoPeriodo() + ")\n   AND " + kCondicoesDoPeriodo +
         "\n"
         "   AND (:CONSULTA = 1 OR NOT EXISTS (SELECT 1 FROM ZELTA_VEN.CONTAINER CT\n"
         "        WHERE CT.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO))\n"
         "   AND (:REGIAO_VENDA = 0 OR PEDIDO.SEQUENCIAL_REGIAO_VENDA = :REGIAO_VENDA)\n"
         " GROUP BY PEDIDO.SEQUENCIAL_PEDIDO\n";
}

// The orders of the list with their own columns, descriptions and item sums, read in one pass
// driven by the searched orders with their sums, each order's own row found by its key. The pass is
// read as it stands (NO_MERGE): merged into the selects around it, the columns those read several
// times would each be worked out anew. Which of its orders the user sees is decided on its rows,
// outside it: a server cannot tell how many orders the user's rights keep, and guessing few inside
// the pass it would join every description by a full read per order.
std::string Ramo() {
  return "SELECT /*+ NO_MERGE */ PEDIDO.SEQUENCIAL_PEDIDO, PEDIDO.NUMERO_PEDIDO,"
         " PEDIDO.CODIGO_EMPRESA,\n"
         " PEDIDO.SITUACAO, NVL(PEDIDO.FECHADO, 0) FECHADO, PEDIDO.SEQUENCIAL_ROMANEIO,\n"
         " NVL(ROMANEIO.EXPEDIDO, 0) ROM_EXPEDIDO, ROMANEIO.NUMERO_LACRE,\n"
         " PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO, CAT.DESCRICAO DESCRICAO_CATEGORIA,\n"
         " NVL(CAT.NECESSITA_APROVACAO, 'N') CATG_NECESSITA_APROVACAO,\n"
         " NVL(CAT.NUMERACAO_RESERVADA, 0) CATG_NUMERACAO_RESERVADA,\n"
         " NVL(CAT.EXIGE_NOTA_DEVOLUCAO, 0) CATG_EXIGE_NOTA_DEVOLUCAO,\n"
         " PEDIDO.DATA_EMISSAO, PEDIDO.DATA_ENTREGA, PEDIDO.DATA_CHEGADA, PEDIDO.DATA_CRIACAO,\n"
         " PEDIDO.DATA_FATURAMENTO, PEDIDO.DATA_EMBARQUE, PEDIDO.PREFERENCIA_FATURAMENTO,\n"
         " PEDIDO.CODIGO_CLIENTE, ECLI.CODIGO_ENTIDADE CODIGO_ENTIDADE_CLIENTE,\n"
         " NCL.NOME NOME_FANTASIA_CLIENTE,\n"
         " CLI.CGC CGC_CLIENTE, CLI.TIPO_PESSOA, CLI.CEP, CLI.CIDADE, CLI.UF,\n"
         " UFE.CODIGO_REGIAO_UF,\n"
         " PEDIDO.CODIGO_REPRESENTANTE, EREP.CODIGO_ENTIDADE CODIGO_ENTIDADE_REPRESENTANTE,\n"
         " REPR.NOME_FANTASIA NOME_FANTASIA_REPRESENTANTE,\n"
         " PEDIDO.SEQUENCIAL_TABELA_PRECO, TAB.DESCRICAO DESCRICAO_TABELA_PRECO,\n"
         " TAB.NUMERO_TABELA,\n"
         " NVL(TAB.CODIGO_INDICE, 0) CODIGO_INDICE,\n"
         " PEDIDO.SEQUENCIAL_CONDICAO_PAGAMENTO, CP.CODIGO_CONDICAO_PAGAMENTO,\n"
         " CP.DESCRICAO DESCRICAO_CONDICAO_PAGAMENTO, PEDIDO.ID_ESPECIE_COBRANCA,\n"
         " ESP.DESCRICAO DESCRICAO_ESPECIE_COBRANCA, ESP.TIPO TIPO_ESPECIE_COBRANCA,\n"
         " PEDIDO.SEQUENCIAL_REGIAO_VENDA, REG.DESCRICAO REGIAO_VENDA, "
         "PEDIDO.SEQUENCIAL_SETOR_VENDA,\n"
         " PEDIDO.ID_EQUIPE_VENDA, EV.CODIGO_EQUIPE_VENDA, EV.DESCRICAO DESCRICAO_EQUIPE_VENDA,\n"
         " PEDIDO.CODIGO_MODALIDADE_FRETE, PEDIDO.TIPO_FRETE, NVL(PEDIDO.COBRAR_FRETE_VENDA, 0)\n"
         "   COBRAR_FRETE_VENDA, PEDIDO.VALOR_FRETE, PEDIDO.DESCONTO_PROMOCIONAL,\n"
         " PEDIDO.DESCONTO_ESPECIAL, PEDIDO.DESCONTO_DUPLICATA, PEDIDO.DESCONTO_CONCEDIDO,\n"
         " NVL(PEDIDO.DESCONTO_PROMOCIONAL, 0) + NVL(PEDIDO.DESCONTO_ESPECIAL, 0) +\n"
         "   NVL(PEDIDO.DESCONTO_DUPLICATA, 0) + NVL(PEDIDO.DESCONTO_CONCEDIDO, 0) "
         "TOTAL_DESCONTO,\n"
         " PEDIDO.PEDIDO_CLIENTE, PEDIDO.USUARIO_DIGITACAO, PEDIDO.MERCADO,\n"
         " PEDIDO.ORDEM_CARREGAMENTO, PEDIDO.PERCENTUAL_FATURAMENTO, "
         "PEDIDO.PERCENTUAL_RECEBIMENTO,\n"
         " NVL(PEDIDO.PEDIDO_PLATAFORMA, 0) PEDIDO_PLATAFORMA,\n"
         " NVL(PEDIDO.DISTRIBUICAO_REDE, 0) DISTRIBUICAO_REDE, NVL(PEDIDO.REENTREGA, 0) "
         "REENTREGA,\n"
         " PEDIDO.SITUACAO_SINTEGRA, PEDIDO.SITUACAO_SEFAZ_REMESSA, "
         "PEDIDO.CODIGO_CLIENTE_REMESSA,\n"
         " PEDIDO.ORIGEM, PEDIDO.NOTA_DEVOLUCAO, PEDIDO.SEQUENCIAL_PORTO, "
         "PEDIDO.ID_SECAO_COMERCIAL,\n"
         " PEDIDO.SEQUENCIAL_LOCAL_ENTREGA, PEDIDO.NUMERO_RESERVADO_NOTA,\n"
         " PEDIDO.SERIE_RESERVADO_NOTA, PEDIDO.CONDICAO_DESCONTO_VALOR,\n"
         " PEDIDO.CONDICAO_DESCONTO_ACRESCER, PEDIDO.SEQUENCIAL_PEDIDO_ORIGEM,\n"
         " NVL(PEDIDO.PEDIDO_REFATURADO, 0) PEDIDO_REFATURADO, PEDIDO.ID_CONTRATO,\n"
         " PEDIDO.CODIGO_EMPRESA_MOVIDO, PEDIDO.DATA_CANCELAMENTO, PEDIDO.USUARIO_CANCELAMENTO,\n"
         " PEDIDO.USUARIO_ALTERACAO, PEDIDO.DATA_ALTERACAO, PEDIDO.COMISSAO, PEDIDO.FORMA_PEDIDO,\n"
         " PEDIDO.OBS_CONT, PEDIDO.QUANTIDADE_PREVISTA, PEDIDO.CARTAO_SITUACAO,\n"
         " PEDIDO.RESTANTE_MIX_PRODUTO, NVL(TAB.TIPO_QTDE_NEGOCIADA, 'I') TIPO_QTDE_NEGOCIADA,\n"
         " NVL(TAB.VARIACAO_UNIDADE_VENDIDA, 0) VARIACAO_UNIDADE_VENDIDA,\n"
         " PEDIDO.OBSERVACAO_PEDIDO,\n"
         " SCO.DESCRICAO DESCRICAO_SECAO_COMERCIAL, POR.DESCRICAO DESCRICAO_PORTO,\n"
         " CASE WHEN CRM.CODIGO_CLIENTE IS NOT NULL THEN ERM.NOME END RAZAO_CLIENTE_REMESSA,\n"
         " CASE WHEN NED.SEQUENCIAL_NOTA_ENTRADA IS NOT NULL\n"
         "   THEN 'Nota: ' || NED.NOTA_ENTRADA || ' Série: ' || NED.SERIE END DESC_ENTRADA_DEV,\n"
         " NED.NOTA_ENTRADA NRO_NOTA_DEV,\n"
         " CASE WHEN ESP.VALIDA_MINIMO_PARCELAS = '1'\n"
         "   THEN TO_CHAR(ESP.VALOR_MINIMO_PARCELA, 'FM999G999G990D00') ELSE 'Não há' END\n"
         "   DESCR_VALOR_MIN_PARCELA,\n"
         " NF.NOTA_SAIDA NOTA_FISCAL, NF.SERIE SERIE_NOTA, NF.ESPECIE ESPECIE_NOTA,\n"
         " NF.DATA_EMISSAO DATA_NOTA,\n"
         " DECODE(NF.SITUACAO, NULL, NULL, 'G', 'Gerada', 'A', 'Autorizada', 'C', 'Cancelada',\n"
         "   'D', 'Denegada', 'Divergente') SITUACAO_NOTA,\n"
         " NVL(NSP.NOTAS, 0) NOTA_SAIDA,\n"
         " NVL(ER.PEDIDO_MINIMO, 0) PEDIDO_MINIMO,\n"
         " NVL(NCL.ESPECIES, 0) ESPCOB_CLIENTE,\n"
         // The company's parameters, the same for every order searched: read once.
         " NVL((SELECT PAR.CORTE_AUTOMATICO_PEDIDO FROM ZELTA_VEN.PARAMETROS PAR\n"
         "   WHERE PAR.CODIGO_EMPRESA = :CODIGO_EMPRESA), 0) CORTE_AUTOMATICO_PEDIDO,\n"
         " 0 PEDIDO_MIX,\n"
         " K.QTDE_AGUARDANDO_LIBERACAO,\n"
         " 1 QTD_PEDIDOS, 0 SELECIONA,\n"
         " NVL(K.VALOR_TOTAL, 0) VALOR_TOTAL, NVL(K.PESO, 0) PESO,\n"
         " NVL(K.QUANTIA_ITENS, 0) QUANTIA_ITENS, NVL(K.COUNT_EXPEDIDO, 0) COUNT_EXPEDIDO,\n"
         " NVL(K.QUANTIDADE_PESO, 0) QUANTIDADE_PESO,\n"
         " NVL(K.QUANTIDADE_EXPEDIDO, 0) QUANTIDADE_EXPEDIDO,\n"
         " NVL(K.MODO_EMBARQUE, 0) MODO_EMBARQUE\n"
         " FROM (" +
         PedidosComSomas() +
         ") K\n"
         " JOIN ZELTA_VEN.PEDIDO PEDIDO ON PEDIDO.SEQUENCIAL_PEDIDO = K.SEQUENCIAL_PEDIDO\n"
         " LEFT JOIN ZELTA_VEN.ROMANEIO ROMANEIO\n"
         "   ON ROMANEIO.SEQUENCIAL_ROMANEIO = PEDIDO.SEQUENCIAL_ROMANEIO\n"
         " LEFT JOIN ZELTA_VEN.CATEGORIA_PEDIDO CAT\n"
         "   ON CAT.SEQUENCIAL_CATEGORIA_PEDIDO = PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO\n"
         " LEFT JOIN ZELTA_FIN.CLIENTE CLI ON CLI.CODIGO_CLIENTE = PEDIDO.CODIGO_CLIENTE\n"
         " LEFT JOIN ZELTA_VEN.ENTIDADE ECLI ON ECLI.ID_ENTIDADE = CLI.ID_ENTIDADE\n"
         " LEFT JOIN ZELTA_FIN.REPRESENTANTE REPR\n"
         "   ON REPR.CODIGO_REPRESENTANTE = PEDIDO.CODIGO_REPRESENTANTE\n"
         " LEFT JOIN ZELTA_VEN.ENTIDADE EREP ON EREP.ID_ENTIDADE = REPR.ID_ENTIDADE\n"
         " LEFT JOIN ZELTA_VEN.TABELA_PRECO TAB\n"
         "   ON TAB.SEQUENCIAL_TABELA_PRECO = PEDIDO.SEQUENCIAL_TABELA_PRECO\n"
         " LEFT JOIN ZELTA_VEN.CONDICAO_PAGAMENTO CP\n"
         "   ON CP.SEQUENCIAL_CONDICAO_PAGAMENTO = PEDIDO.SEQUENCIAL_CONDICAO_PAGAMENTO\n"
         " LEFT JOIN ZELTA_FIN.ESPECIE_COBRANCA ESP\n"
         "   ON ESP.ID_ESPECIE_COBRANCA = PEDIDO.ID_ESPECIE_COBRANCA\n"
         " LEFT JOIN ZELTA_FIN.REGIAO_VENDA REG\n"
         "   ON REG.SEQUENCIAL_REGIAO_VENDA = PEDIDO.SEQUENCIAL_REGIAO_VENDA\n"
         " LEFT JOIN ZELTA_VEN.EQUIPE_VENDA EV ON EV.ID_EQUIPE_VENDA = PEDIDO.ID_EQUIPE_VENDA\n"
         " LEFT JOIN ZELTA_MAT.ESTADO UFE ON UFE.UF = CLI.UF\n"
         " LEFT JOIN ZELTA_VEN.SECAO_COMERCIAL SCO\n"
         "   ON SCO.ID_SECAO_COMERCIAL = PEDIDO.ID_SECAO_COMERCIAL\n"
         " LEFT JOIN ZELTA_VEN.PORTO POR ON POR.SEQUENCIAL_PORTO = PEDIDO.SEQUENCIAL_PORTO\n"
         " LEFT JOIN ZELTA_FIN.CLIENTE CRM ON CRM.CODIGO_CLIENTE = PEDIDO.CODIGO_CLIENTE_REMESSA\n"
         " LEFT JOIN ZELTA_VEN.ENTIDADE ERM ON ERM.ID_ENTIDADE = CRM.ID_ENTIDADE\n"
         " LEFT JOIN ZELTA_MAT.NOTA_ENTRADA NED ON NED.SEQUENCIAL_NOTA_ENTRADA = "
         "PEDIDO.NOTA_DEVOLUCAO\n"
         " LEFT JOIN ZELTA_FIN.ESPECIE_COBRANCA_REPRES ER\n"
         "   ON ER.CODIGO_REPRESENTANTE = PEDIDO.CODIGO_REPRESENTANTE\n"
         "  AND ER.ID_ESPECIE_COBRANCA = PEDIDO.ID_ESPECIE_COBRANCA\n"
         " LEFT JOIN (" +
         ClientesDoPeriodo() +
         ") NCL ON NCL.CODIGO_CLIENTE = PEDIDO.CODIGO_CLIENTE\n"
         // The invoices of the period's orders, counted with the last of each in one pass.
         " LEFT JOIN (SELECT N2.SEQUENCIAL_PEDIDO, COUNT(*) NOTAS,\n"
         "   MAX(N2.SEQUENCIAL_NOTA_SAIDA) ULTIMA FROM ZELTA_MAT.NOTA_SAIDA N2\n"
         "   WHERE N2.SEQUENCIAL_PEDIDO IN (" +
         PedidosDoPeriodo() +
         ")\n"
         "   GROUP BY N2.SEQUENCIAL_PEDIDO) NSP ON NSP.SEQUENCIAL_PEDIDO = "
         "PEDIDO.SEQUENCIAL_PEDIDO\n"
         " LEFT JOIN ZELTA_MAT.NOTA_SAIDA NF ON NF.SEQUENCIAL_NOTA_SAIDA = NSP.ULTIMA\n"
         " WHERE PEDIDO.SEQUENCIAL_PEDIDO > 0 AND PEDIDO.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
         "   AND (:CODIGO_EQUIPE_VENDA = 0 OR EV.CODIGO_EQUIPE_VENDA = :CODIGO_EQUIPE_VENDA)\n"
         " /*FILTRO_ROMANEIO*/\n";
}

double Numero(const std::string& texto, const std::string& campo) {
  std::string t = rtl::Trim(texto);
  std::size_t fim = 0;
  double v = 0;
  bool ok = !t.empty();
  if (ok) {
    try {
      v = std::stod(t, &fim);
    } catch (const std::exception&) {
      ok = false;
    }
  }
  if (!ok || fim != t.size())
    throw rtl::Exception("O campo " + campo + " é pesquisado por número: \"" + t +
                         "\" não é um número válido.");
  return v;
}

}  // namespace

std::string SqlListaPedidos() {
  // Orders of no sales team, and orders of a team the user belongs to. The representative's
  // entity is looked up by the order's representative, as the pass joins it.
  const std::string ramoRegiao =
      "   L.ID_EQUIPE_VENDA IS NULL\n"
      "   AND (NVL((SELECT F.VISUALIZAR_PEDIDOS FROM ZELTA_RH.FUNCIONARIO F\n"
      "        WHERE F.USERNAME = USER), 0) = 1\n"
      "     OR EXISTS (SELECT 1 FROM ZELTA_FIN.REGIAO_USUARIO RU\n"
      "        WHERE RU.SEQUENCIAL_REGIAO_VENDA = L.SEQUENCIAL_REGIAO_VENDA\n"
      "          AND RU.USUARIO = USER))\n"
      "   AND (NVL((SELECT F.VISUALIZA_PEDIDOS_USUARIO FROM ZELTA_RH.FUNCIONARIO F\n"
      "        WHERE F.USERNAME = USER), 0) = 0\n"
      "     OR L.USUARIO_DIGITACAO = USER\n"
      "     OR EXISTS (SELECT 1 FROM ZELTA_FIN.REPRESENTANTE RV\n"
      "        WHERE RV.CODIGO_REPRESENTANTE = L.CODIGO_REPRESENTANTE\n"
      "          AND RV.ID_ENTIDADE = (SELECT F.ID_ENTIDADE FROM ZELTA_RH.FUNCIONARIO F\n"
      "            WHERE F.USERNAME = USER)))\n";
  const std::string ramoEquipe =
      "   L.ID_EQUIPE_VENDA IS NOT NULL\n"
      "   AND EXISTS (SELECT 1 FROM ZELTA_VEN.EQUIPE_VENDA_USUARIO EU\n"
      "        WHERE EU.ID_EQUIPE_VENDA = L.ID_EQUIPE_VENDA AND EU.USERNAME = USER\n"
      "          AND (NVL(EU.VISUALIZA_PEDIDO_EQUIPE, 0) = 1 OR L.USUARIO_DIGITACAO = USER))\n";
  return "SELECT /* PRG# 0263 */ L.* FROM (SELECT B.*,\n"
         " CASE\n"
         "  WHEN B.FECHADO = 1 AND B.SITUACAO = 'E' AND B.QUANTIA_ITENS > 0\n"
         "   AND (B.VALOR_TOTAL >= B.PEDIDO_MINIMO OR B.CORTE_AUTOMATICO_PEDIDO = 1)\n"
         "   THEN 'Pendente'\n"
         "  WHEN B.SITUACAO NOT IN ('C', 'F', 'R') AND (B.FECHADO = 0 OR B.QUANTIA_ITENS = 0\n"
         "   OR (B.ESPCOB_CLIENTE <> 1 AND B.VALOR_TOTAL < B.PEDIDO_MINIMO\n"
         "       AND B.CORTE_AUTOMATICO_PEDIDO = 0)\n"
         "   OR NVL(B.SITUACAO_SINTEGRA, ' ') = 'N') THEN 'Incompleto'\n"
         "  WHEN B.SITUACAO = 'A' AND B.QUANTIA_ITENS = B.COUNT_EXPEDIDO THEN 'Expedido'\n"
         "  WHEN B.SITUACAO = 'A' AND (B.QUANTIDADE_EXPEDIDO <> 0 OR B.QUANTIDADE_PESO <> 0)\n"
         "   THEN 'Em Expedição'\n"
         "  WHEN B.SITUACAO = 'A' THEN 'Aprovado'\n"
         "  WHEN B.SITUACAO = 'C' THEN 'Cancelado'\n"
         "  WHEN B.SITUACAO = 'F' THEN 'Faturado'\n"
         "  WHEN B.SITUACAO = 'R' THEN 'Reprovado'\n"
         "  ELSE '' END SITUACAO_PED,\n"
         " CASE WHEN B.SITUACAO = 'C' THEN 'CA'\n"
         "  WHEN B.QUANTIA_ITENS > 0 AND B.VALOR_TOTAL >= B.PEDIDO_MINIMO THEN 'C' ELSE 'E' END\n"
         "  SITUACAO_PEDIDO,\n"
         " CASE WHEN B.SITUACAO = 'C' THEN 'CANCELADO'\n"
         "  WHEN B.NOTA_SAIDA > 0 OR (B.SITUACAO = 'F' AND NVL(B.DESCONTO_ESPECIAL, 0) = 100)\n"
         "   THEN 'FATURADO'\n"
         "  WHEN B.SEQUENCIAL_ROMANEIO IS NULL THEN 'ABERTO' ELSE 'EXPEDIDO' END CONDICAO_PEDIDO,\n"
         " DECODE(B.SITUACAO_SINTEGRA, 'N', 'Não foi possível consultar...', 'H', 'HABILITADO',\n"
         "  'B', 'NÃO HABILITADO - VENDA BLOQUEADA!', 'F', 'HABILITADO PELO USUÁRIO', '')\n"
         "  DESCRICAO_SITUACAO_SINTEGRA,\n"
         " DECODE(B.CARTAO_SITUACAO, 'P', 'Aguardando Aprovação Financeira', 'A',\n"
         "  'Financeiro Aprovado', 'R', 'Financeiro Reprovado', 'C', 'Aprovação Cancelado', '')\n"
         "  DESCRICAO_CARTAO_SITUACAO,\n"
         // A model of digits only and in capitals, the plainest the database is asked to write:
         // it writes it at once, not element by element.
         " TO_CHAR(NVL(B.DATA_CRIACAO, B.DATA_EMISSAO), 'DD/MM/YYYY HH24:MI:SS')\n"
         "  DATA_CRIACAO_TRATADA\n"
         " FROM (" +
         Ramo() +
         " ) B) L\n"
         " WHERE (:SOMENTE_AGUARDANDO_LIBERACAO = 0 OR L.QTDE_AGUARDANDO_LIBERACAO > 0)\n"
         "   AND ((" +
         ramoRegiao + "   ) OR (" + ramoEquipe +
         "   ))\n"
         " /*FILTRO*/\n"
         " /*FILTRO_SITUACAO*/\n"
         " ORDER BY L.NUMERO_PEDIDO DESC";
}

std::string SqlItensPedidos() {
  return std::string(
             "SELECT IT.SEQUENCIAL_ITEM_PEDIDO, IT.SEQUENCIAL_PEDIDO, PR.CODIGO_PRODUTO,\n"
             " PR.DESCRICAO DESCRICAO_PRODUTO, IT.QUANTIDADE, IT.QUANTIDADE_ORIGINAL,\n"
             " IT.QUANTIDADE_CORTE, IT.QUANTIDADE_EXPEDIDO,\n"
             " CASE WHEN IT.TIPO_UNIDADE_MEDIDA = 'U' THEN 'Und' ELSE 'Peso' END UNIDADE,\n"
             " ") +
         kPesoItem + " PESO_LIQUIDO, IT.VALOR_UNITARIO,\n " + ValorItem(":CODIGO_INDICE") +
         " VALOR_TOTAL\n"
         " FROM ZELTA_VEN.ITEM_PEDIDO IT\n"
         " JOIN ZELTA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO\n"
         " LEFT JOIN ZELTA.CONFIG_ZELTA CFG ON 1 = 1\n"
         " WHERE 1 = 1 /*FILTRO*/\n"
         " ORDER BY IT.SEQUENCIAL_PEDIDO, IT.SEQUENCIAL_ITEM_PEDIDO";
}

TIntervalo DatasDoPeriodo(int periodo, rtl::TDateTime hoje, rtl::TDateTime data,
                          rtl::TDateTime dataFinal) {
  hoje = rtl::DateOf(hoje);
  // Weeks run from Monday to Sunday.
  const int desdeSegunda = (rtl::DayOfWeek(hoje) + 5) % 7;
  int ano = 0, mes = 0, dia = 0;
  rtl::DecodeDate(hoje, ano, mes, dia);
  switch (periodo) {
    case 1:
      return {hoje - 1, hoje - 1};
    case 2:
      return {hoje - desdeSegunda, hoje};
    case 3:
      return {hoje - desdeSegunda - 7, hoje - desdeSegunda - 1};
    case 4:
      return {rtl::EncodeDate(ano, mes, 1), hoje};
    case 5: {
      rtl::TDateTime primeiro = rtl::EncodeDate(ano, mes, 1);
      int a = mes == 1 ? ano - 1 : ano, m = mes == 1 ? 12 : mes - 1;
      return {rtl::EncodeDate(a, m, 1), primeiro - 1};
    }
    case kPeriodoPersonalizado:
      return {rtl::DateOf(data), rtl::DateOf(dataFinal)};
    default:
      return {hoje, hoje};
  }
}

std::string somenteDigitos(const std::string& texto) {
  std::string r;
  for (char c : texto)
    if (c >= '0' && c <= '9') r += c;
  return r;
}

bool IgnoraPeriodo(int campo, const std::string& texto) {
  return (campo == cpNumeroPedido || campo == cpRomaneio) && !rtl::Trim(texto).empty();
}

void MontaPesquisaPedidos(data::TQuery& lista, const std::string& sqlOriginal,
                          const TFiltroPedidos& f, rtl::TDateTime hoje) {
  lista.Close();
  lista.SetSQLText(sqlOriginal);
  std::string texto = rtl::Trim(f.texto);
  const bool ignoraPeriodo = IgnoraPeriodo(f.campo, texto);
  bool comPesquisa = false;
  rtl::Variant valor;
  if (!texto.empty() && f.campo >= 0 && f.campo <= cpRegiaoVenda) {
    if (f.campo == cpEquipeVenda) texto = somenteDigitos(texto);
    const bool comoTexto = f.campo == cpNumeroPedido || f.campo == cpCnpjCliente;
    static constexpr const char* kColunas[] = {"PEDIDO.NUMERO_PEDIDO",
                                               "L.SEQUENCIAL_CATEGORIA_PEDIDO",
                                               "ROMANEIO.SEQUENCIAL_ROMANEIO",
                                               "L.CODIGO_CLIENTE",
                                               "L.CGC_CLIENTE",
                                               "L.CODIGO_EQUIPE_VENDA",
                                               "L.SEQUENCIAL_REGIAO_VENDA"};
    static constexpr const char* kMarcadores[] = {
        "/*FILTRO_PEDIDO*/", "/*FILTRO*/", "/*FILTRO_ROMANEIO*/", "/*FILTRO*/",
        "/*FILTRO*/",        "/*FILTRO*/", "/*FILTRO*/"};
    std::string coluna = kColunas[f.campo];
    std::string condicao;
    const int op = f.operador >= 0 && f.operador <= 8 ? f.operador : kOperadorIgual;
    if (op <= 2) {
      // The pattern is compared with the column's text, whatever its type.
      if (!comoTexto || f.campo == cpNumeroPedido) coluna = "TO_CHAR(" + coluna + ")";
      valor = rtl::Variant(op == 0 ? "%" + texto + "%" : op == 1 ? texto + "%" : "%" + texto);
      condicao = " AND " + coluna + " LIKE :PESQUISA ";
    } else {
      if (comoTexto) {
        if (f.campo == cpNumeroPedido) coluna = "TO_CHAR(" + coluna + ")";
        valor = rtl::Variant(texto);
      } else {
        valor = rtl::Variant(Numero(texto, kCampos[f.campo]));
      }
      condicao = std::string(" AND ") + coluna + " " + kOperadores[op] + " :PESQUISA ";
    }
    SubstituiTextoSQL(lista, kMarcadores[f.campo], condicao);
    comPesquisa = true;
  }
  TIntervalo periodo{};
  if (!ignoraPeriodo) {
    periodo = DatasDoPeriodo(f.periodo, hoje, f.data, f.dataFinal);
    const std::string col = f.tipoData == 1 ? "PEDIDO.DATA_FATURAMENTO" : "PEDIDO.DATA_EMISSAO";
    SubstituiTextoSQL(lista, "/*FILTRO_DATA*/",
                      " AND :TIPO_DATA = " + std::to_string(f.tipoData == 1 ? 1 : 0) + " AND " +
                          col + " >= :DATA AND " + col + " < :DATA_FINAL + 1 ");
    int marcadas = 0;
    std::string labels;
    for (std::size_t i = 0; i < f.situacoes.size(); ++i)
      if (f.situacoes[i]) {
        labels += std::string(marcadas ? "," : "") + " '" + kSituacoes[i] + "' ";
        ++marcadas;
      }
    if (marcadas > 0 && marcadas < 8)
      SubstituiTextoSQL(lista, "/*FILTRO_SITUACAO*/",
                        " AND (SITUACAO_PED IN ( " + labels + " ) ) ");
  }
  if (comPesquisa) lista.ParamByName("PESQUISA")->SetValue(valor);
  if (!ignoraPeriodo) {
    lista.ParamByName("TIPO_DATA")->SetAsInteger(f.tipoData == 1 ? 1 : 0);
    lista.ParamByName("DATA")->SetAsDateTime(periodo.inicio);
    lista.ParamByName("DATA_FINAL")->SetAsDateTime(periodo.fim);
  }
  lista.ParamByName("SOMENTE_AGUARDANDO_LIBERACAO")->SetAsInteger(f.somenteAguardandoLiberacao);
  lista.ParamByName("CONSULTA")->SetAsInteger(f.consulta ? 1 : 0);
  lista.ParamByName("REGIAO_VENDA")->SetAsFloat(0);
  lista.ParamByName("CODIGO_EQUIPE_VENDA")->SetAsFloat(0);
  lista.ParamByName("CODIGO_EMPRESA")->SetAsFloat(static_cast<double>(f.empresa));
}

void MarcaPedidos(data::TDatabase& db, std::int64_t chave,
                  const std::vector<rtl::Variant>& pedidos) {
  data::TQuery q(&db);
  // Runs of 512 keys, the last one in the smallest power of two that holds the rest, padded with
  // its last key: a handful of statement texts, and one statement for up to 512 orders rather
  // than one per bit of their count.
  constexpr std::size_t kMaximo = 512;
  std::size_t feitos = 0;
  while (feitos < pedidos.size()) {
    const std::size_t resto = pedidos.size() - feitos;
    std::size_t n = kMaximo;
    while (n / 2 >= resto) n /= 2;
    const std::size_t usados = std::min(n, resto);
    std::string lista;
    for (std::size_t i = 0; i < n; ++i) lista += (i ? ", :P" : ":P") + std::to_string(i);
    // Each key read back as the order's own, so that it keeps the key's type on every engine.
    q.SetSQLText(
        "INSERT INTO ZELTA.CLAUSULA_IN (CHAVE, NUMERO) SELECT :CHAVE, P.SEQUENCIAL_PEDIDO"
        " FROM ZELTA_VEN.PEDIDO P WHERE P.SEQUENCIAL_PEDIDO IN (" +
        lista + ")");
    q.ParamByName("CHAVE")->SetAsInteger(chave);
    for (std::size_t i = 0; i < n; ++i)
      q.ParamByName("P" + std::to_string(i))
          ->SetValue(pedidos[feitos + std::min(i, usados - 1)]);
    q.ExecSQL();
    feitos += usados;
  }
}

void ParametrosPedidoUnico(data::TQuery& lista, std::int64_t empresa, std::int64_t pedido,
                           rtl::TDateTime emissao, bool consulta, double regiao) {
  lista.Close();
  // The day, as the list searches it: an order issued with a time of day is found too.
  SubstituiTextoSQL(lista, "/*FILTRO_DATA*/",
                    " AND PEDIDO.DATA_EMISSAO >= :DATA AND PEDIDO.DATA_EMISSAO < :DATA_FINAL + 1 ");
  SubstituiTextoSQL(lista, "/*FILTRO_PEDIDO*/",
                    " AND PEDIDO.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO ");
  lista.ParamByName("SOMENTE_AGUARDANDO_LIBERACAO")->SetAsInteger(0);
  lista.ParamByName("REGIAO_VENDA")->SetAsFloat(regiao);
  lista.ParamByName("CODIGO_EQUIPE_VENDA")->SetAsFloat(0);
  lista.ParamByName("CONSULTA")->SetAsInteger(consulta ? 1 : 0);
  lista.ParamByName("CODIGO_EMPRESA")->SetAsFloat(static_cast<double>(empresa));
  lista.ParamByName("SEQUENCIAL_PEDIDO")->SetAsFloat(static_cast<double>(pedido));
  lista.ParamByName("DATA")->SetAsDateTime(rtl::DateOf(emissao));
  lista.ParamByName("DATA_FINAL")->SetAsDateTime(rtl::DateOf(emissao));
}

}  // namespace pedidos
