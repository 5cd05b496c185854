#include "manifests/assembly/MontagemCarga.h"

#include <functional>
#include <memory>

#include "frame/DataModuleLibrary.h"
#include "frame/routines/ClienteInadimplente.h"
#include "frame/routines/U_ZELTA.h"
#include "manifests/LinhasAlteradas.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/Forms.h"

using vcl::Application;

namespace {

using Binds = std::vector<std::pair<std::string, rtl::Variant>>;

void Liga(data::TQuery& q, const Binds& binds) {
  for (const auto& [nome, valor] : binds) {
    data::TParam* p = q.ParamByName(nome);
    if (valor.IsNull()) p->SetDataType(data::ftInteger);
    p->SetValue(valor);
  }
}

rtl::Variant Valor(const std::string& sql, const Binds& binds) {
  data::TQuery q(&Database1());
  q.SetSQLText(sql);
  Liga(q, binds);
  q.Open();
  return q.IsEmpty() ? rtl::Variant() : q.Fields()[0]->Value();
}

void Executa(const std::string& sql, const Binds& binds) {
  data::TQuery q(&Database1());
  q.SetSQLText(sql);
  Liga(q, binds);
  q.ExecSQL();
}

// Gross weight and volumes of an item, over I and PR as above. An item sold by weight whose
// product has no gross weight counts no volumes.
#define PESO_ITEM_MONTAGEM                                                                       \
  "CASE\n"                                                                                       \
  "         WHEN I.TIPO_UNIDADE_MEDIDA = 'P' THEN COALESCE(I.QUANTIDADE_FATURAR, 0)\n"           \
  "         WHEN COALESCE(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) = 'KG'\n"            \
  "         THEN COALESCE(PR.PESO_BRUTO, 0) * COALESCE(I.QUANTIDADE_FATURAR, 0)\n"               \
  "         ELSE COALESCE(PR.PESO_BRUTO, 0) / COALESCE(NULLIF(PR.QUANTIDADE_EMBALAGEM, 0), 1)\n" \
  "              * COALESCE(I.QUANTIDADE_FATURAR, 0) END"
#define VOLUME_ITEM_MONTAGEM                                                                    \
  "CASE\n"                                                                                      \
  "         WHEN I.TIPO_UNIDADE_MEDIDA = 'P'\n"                                                 \
  "         THEN CASE WHEN COALESCE(PR.PESO_BRUTO, 0) = 0 THEN 0\n"                             \
  "                   ELSE ROUND(COALESCE(I.QUANTIDADE_FATURAR, 0) / PR.PESO_BRUTO) END\n"      \
  "         WHEN COALESCE(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) = 'KG'\n"           \
  "         THEN COALESCE(I.QUANTIDADE_FATURAR, 0)\n"                                           \
  "         ELSE COALESCE(I.QUANTIDADE_FATURAR, 0) / COALESCE(NULLIF(PR.QUANTIDADE_EMBALAGEM, " \
  "0), 1) END"

// COLUNA of the order's sales region (RV), read through the joins JUNCAO (its sector SV and
// the sector's agent RP), only for an order that names a region. Joined, the regions were read
// again for every order, which a server does even when it has none.
#define DA_REGIAO(COLUNA, JUNCAO)                                                   \
  "CASE WHEN P.SEQUENCIAL_REGIAO_VENDA IS NOT NULL\n"                               \
  "            THEN (SELECT " COLUNA " FROM ZELTA_FIN.REGIAO_VENDA RV" JUNCAO         \
  "\n                   WHERE RV.SEQUENCIAL_REGIAO_VENDA = P.SEQUENCIAL_REGIAO_VENDA) END"
#define SETOR_DA_REGIAO                                       \
  "\n                   JOIN ZELTA_FIN.SETOR_VENDA SV"        \
  " ON SV.SEQUENCIAL_SETOR_VENDA = RV.SEQUENCIAL_SETOR_VENDA"

// The columns every order list shows, over P (order), C (client), CI (client city), LE
// (delivery place), SE (delivery sector); the sales region's sector and agent by key.
const char* const kColunasPedido =
    "SELECT P.SEQUENCIAL_PEDIDO, P.NUMERO_PEDIDO, P.CODIGO_EMPRESA, P.CODIGO_CLIENTE,\n"
    "       C.RAZAO_SOCIAL, C.NOME_FANTAZIA, C.CGC, C.HORARIO_RECEBIMENTO,\n"
    "       P.CODIGO_REPRESENTANTE,\n"
    "       " DA_REGIAO("RP.NOME", SETOR_DA_REGIAO
                   "\n                   JOIN ZELTA_FIN.REPRESENTANTE RP"
                   " ON RP.CODIGO_REPRESENTANTE = SV.CODIGO_REPRESENTANTE") " REPRESENTANTE,\n"
    "       P.SEQUENCIAL_REGIAO_VENDA,\n"
    "       " DA_REGIAO("RV.SEQUENCIAL_SETOR_VENDA", "") " SEQUENCIAL_SETOR_VENDA,\n"
    "       " DA_REGIAO("SV.DESCRICAO", SETOR_DA_REGIAO) " SETOR_VENDA,\n"
    "       P.SEQUENCIAL_CATEGORIA_PEDIDO, C.ID_SETOR_ENTREGA, SE.CODIGO_SETOR_ENTREGA,\n"
    "       SE.DESCRICAO DESCRICAO_SETOR_ENTREGA, SE.DESCRICAO SETOR_ENTREGA,\n"
    "       SC.ORDEM,\n"
    "       P.DATA_CHEGADA, NVL(P.PREFERENCIA_FATURAMENTO, P.DATA_ENTREGA) "
    "PREFERENCIA_FATURAMENTO,\n"
    "       CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN 0 ELSE 1 END LOCAL_ENTREGA,\n"
    "       CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NULL\n"
    "            THEN NVL(C.ENDERECO, '') || ' ' || NVL(C.NUMERO, '')\n"
    "            ELSE NVL(LE.ENDERECO, '') || ' ' || NVL(LE.NUMERO, '') END ENDERECO,\n"
    "       CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN CI.CODIGO ELSE LE.CODIGO_CIDADE END"
    " CODIGO_CIDADE,\n"
    "       CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN NVL(CI.DESCRICAO, C.CIDADE)\n"
    "            ELSE LE.CIDADE END CIDADE,\n"
    "       CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN C.BAIRRO ELSE LE.BAIRRO END "
    "BAIRRO,\n"
    "       P.OBSERVACAO_NOTA, P.OBSERVACAO, P.SITUACAO, P.SEQUENCIAL_ROMANEIO ROMANEIO, "
    "P.ORDEM_CARREGAMENTO,\n"
    "       NVL(P.REENTREGA, 0) REENTREGA,\n"
    "       CASE WHEN NVL(P.REENTREGA, 0) = 1 THEN 'Sim' ELSE 'Não' END DESCRICAO_REENTREGA,\n"
    "       CASE WHEN P.SEQUENCIAL_ROMANEIO_ANTECIPADO IS NULL THEN 0 ELSE 1 END"
    " FATURAMENTO_ANTECIPADO,\n"
    "       P.SITUACAO_SINTEGRA,\n"
    "       PM.PEDIDO_MINIMO,\n"
    "       (SELECT COUNT(*) FROM ZELTA_VEN.ITEM_PEDIDO I\n"
    "         WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) QUANTIDADE_ITENS,\n"
    "       NVL((SELECT SUM(" VALOR_ITEM_MONTAGEM
    ")\n"
    "         FROM ZELTA_VEN.ITEM_PEDIDO I, ZELTA_VEN.PRODUTO PR\n"
    "        WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
    "          AND PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO), 0) VALOR_TOTAL,\n"
    "       NVL((SELECT SUM(" PESO_ITEM_MONTAGEM
    ")\n"
    "         FROM ZELTA_VEN.ITEM_PEDIDO I, ZELTA_VEN.PRODUTO PR\n"
    "        WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
    "          AND PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO), 0) PESO_BRUTO,\n"
    "       NVL((SELECT SUM(" VOLUME_ITEM_MONTAGEM
    ")\n"
    "         FROM ZELTA_VEN.ITEM_PEDIDO I, ZELTA_VEN.PRODUTO PR\n"
    "        WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
    "          AND PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO), 0) TOTAL_VOLUME\n"
    "  FROM ZELTA_VEN.PEDIDO P\n"
    "  JOIN ZELTA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE\n"
    "  LEFT JOIN ZELTA_FIN.CIDADE CI ON CI.ID_CIDADE = C.CODIGO_CIDADE\n"
    "  LEFT JOIN ZELTA_FIN.LOCAL_ENTREGA LE ON LE.SEQUENCIAL_LOCAL_ENTREGA ="
    " P.SEQUENCIAL_LOCAL_ENTREGA\n"
    "        AND LE.CODIGO_CLIENTE = P.CODIGO_CLIENTE\n"
    "  LEFT JOIN ZELTA_VEN.SETOR_ENTREGA SE ON SE.ID_SETOR_ENTREGA = C.ID_SETOR_ENTREGA\n"
    // The city's place in its sector, joined by key instead of read again for each order.
    "  LEFT JOIN (SELECT SC.ID_SETOR_ENTREGA, SC.ID_CIDADE, MIN(SC.ORDEM) ORDEM\n"
    "               FROM ZELTA_VEN.SETOR_ENTREGA_CIDADE SC GROUP BY SC.ID_SETOR_ENTREGA, "
    "SC.ID_CIDADE) SC\n"
    "    ON SC.ID_SETOR_ENTREGA = C.ID_SETOR_ENTREGA AND SC.ID_CIDADE = C.CODIGO_CIDADE\n"
    // The agent's smallest order per species, grouped once instead of looked up for each order.
    "  LEFT JOIN (SELECT M.CODIGO_REPRESENTANTE, M.ID_ESPECIE_COBRANCA,\n"
    "                    MIN(M.PEDIDO_MINIMO) PEDIDO_MINIMO\n"
    "               FROM ZELTA_FIN.ESPECIE_COBRANCA_REPRES M\n"
    "              GROUP BY M.CODIGO_REPRESENTANTE, M.ID_ESPECIE_COBRANCA) PM\n"
    "    ON PM.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE\n"
    "   AND PM.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA\n";

// Exchange orders only where the company takes them on manifests; never a platform order. The
// flag is tested as a plain column, whose statistics a server reads, and not through NVL.
const char* const kRegrasCategoriaPlataforma =
    "   AND (P.PEDIDO_PLATAFORMA IS NULL OR P.PEDIDO_PLATAFORMA = 0)\n"
    "   AND (EXISTS (SELECT 1 FROM ZELTA_VEN.PARAMETROS PA\n"
    "                 WHERE PA.CODIGO_EMPRESA = P.CODIGO_EMPRESA AND PA.PEDIDO_TROCA_ROMANEIO = "
    "1)\n"
    "        OR NOT EXISTS (SELECT 1 FROM ZELTA_VEN.CATEGORIA_PEDIDO CP\n"
    "                        WHERE CP.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO\n"
    "                          AND CP.OPERACAO = 'T'))\n";

const char* const kTemItens =
    "EXISTS (SELECT 1 FROM ZELTA_VEN.ITEM_PEDIDO I WHERE I.SEQUENCIAL_PEDIDO = "
    "P.SEQUENCIAL_PEDIDO)";

const char* const kMetodoD =
    "EXISTS (SELECT 1 FROM ZELTA.CONFIG_ZELTA Z WHERE Z.CALCULO_FATURAMENTO = 'METODO_D')";

// A holiday recurs on its day and month: it counts when that day, in the departure's year or
// the next (a late-December departure reaches into January), falls between the departure
// (:DATA_SAIDA) and the company's last delivery day.
std::string FeriadoNaJanela(const std::string& data, const std::string& dias) {
  const std::string inicio = "TO_CHAR(:DATA_SAIDA, 'YYYYMMDD')";
  const std::string fim = "TO_CHAR(:DATA_SAIDA + NVL(" + dias + ", 0), 'YYYYMMDD')";
  const std::string dia = "TO_CHAR(" + data + ", 'MMDD')";
  return "(TO_CHAR(:DATA_SAIDA, 'YYYY') || " + dia + " BETWEEN " + inicio + " AND " + fim +
         "\n         OR TO_CHAR(ADD_MONTHS(:DATA_SAIDA, 12), 'YYYY') || " + dia + " BETWEEN " +
         inicio + " AND " + fim + ")";
}

const char* const kCidadeEntrega =
    "CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN CI.CODIGO ELSE LE.CODIGO_CIDADE END";

// The order columns, with `extra` columns and `juncao` joins of a list of its own. The holidays
// are counted once per company and city, not once per order. With `itensDe` (a condition over
// P2, a ZELTA_VEN.PEDIDO row), the items of those orders are summed in one pass instead of one
// reading per total and order.
std::string Colunas(const std::string& extra = "", const std::string& juncao = "",
                    const std::string& itensDe = "") {
  std::string base = kColunasPedido;
  std::string itens;
  if (!itensDe.empty()) {
    const std::size_t ini = base.find("       (SELECT COUNT(*) FROM ZELTA_VEN.ITEM_PEDIDO I\n");
    const std::size_t fim = base.find("  FROM ZELTA_VEN.PEDIDO P\n");
    base.replace(
        ini, fim - ini,
        "       COALESCE(IT.QUANTIDADE_ITENS, 0) QUANTIDADE_ITENS, COALESCE(IT.VALOR_TOTAL, 0)"
        " VALOR_TOTAL,\n"
        "       COALESCE(IT.PESO_BRUTO, 0) PESO_BRUTO, COALESCE(IT.TOTAL_VOLUME, 0) "
        "TOTAL_VOLUME\n");
    // An item whose product is missing counts as an item but adds to no total.
    itens = std::string(
                "  LEFT JOIN (SELECT I.SEQUENCIAL_PEDIDO, COUNT(*) QUANTIDADE_ITENS,\n"
                "                    SUM(CASE WHEN PR.SEQUENCIAL_PRODUTO IS NOT NULL "
                "THEN " VALOR_ITEM_MONTAGEM
                " END) VALOR_TOTAL,\n"
                "                    SUM(CASE WHEN PR.SEQUENCIAL_PRODUTO IS NOT NULL "
                "THEN " PESO_ITEM_MONTAGEM
                " END) PESO_BRUTO,\n"
                "                    SUM(CASE WHEN PR.SEQUENCIAL_PRODUTO IS NOT NULL "
                "THEN " VOLUME_ITEM_MONTAGEM
                " END) TOTAL_VOLUME\n"
                "               FROM ZELTA_VEN.ITEM_PEDIDO I\n"
                "               LEFT JOIN ZELTA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO ="
                " I.SEQUENCIAL_PRODUTO\n"
                "              WHERE I.SEQUENCIAL_PEDIDO IN (SELECT P2.SEQUENCIAL_PEDIDO"
                " FROM ZELTA_VEN.PEDIDO P2\n"
                "                                             WHERE ") +
            itensDe +
            ")\n"
            "              GROUP BY I.SEQUENCIAL_PEDIDO) IT ON IT.SEQUENCIAL_PEDIDO ="
            " P.SEQUENCIAL_PEDIDO\n";
  }
  const std::size_t de = base.find("  FROM ZELTA_VEN.PEDIDO P\n");
  return base.substr(0, de) + ",\n       NVL(FC.QUANTIDADE_FERIADOS, 0) FERIADO_CIDADE" + extra +
         "\n" + base.substr(de) +
         "  LEFT JOIN (SELECT PF.CODIGO_EMPRESA, F.CODIGO_CIDADE, COUNT(*) QUANTIDADE_FERIADOS\n"
         "               FROM ZELTA_VEN.FERIADO_CIDADE F, ZELTA_VEN.PARAMETROS PF\n"
         "              WHERE " +
         FeriadoNaJanela("F.DATA", "PF.DIAS_MAXIMO_ENTREGA") +
         "\n              GROUP BY PF.CODIGO_EMPRESA, F.CODIGO_CIDADE) FC\n"
         "         ON FC.CODIGO_EMPRESA = P.CODIGO_EMPRESA AND FC.CODIGO_CIDADE = " +
         kCidadeEntrega + "\n" + itens + juncao;
}

std::string Monta(const std::string& onde, const std::string& extra = "",
                  const std::string& juncao = "", const std::string& itensDe = "") {
  return Colunas(extra, juncao, itensDe) + " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA\n" + onde +
         kRegrasCategoriaPlataforma;
}

// Pending orders (no items, below the agent's minimum, refused by the state register) drop
// out of the lists that apply that rule.
std::string SemPendentes(const std::string& texto) {
  return "SELECT L.* FROM (\n" + texto +
         ") L\n WHERE L.QUANTIDADE_ITENS > 0\n"
         "   AND NVL(L.SITUACAO_SINTEGRA, ' ') <> 'N'\n"
         "   AND (L.PEDIDO_MINIMO IS NULL OR L.VALOR_TOTAL >= L.PEDIDO_MINIMO)\n";
}

const std::string kDisponivel =
    Monta(std::string("   AND P.SITUACAO = 'A'\n"
                      "   AND (P.SEQUENCIAL_ROMANEIO IS NULL"
                      " OR P.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO_ANTECIPADO)\n"
                      // The items' pass below reads exactly these orders: one it found has items.
                      "   AND (IT.SEQUENCIAL_PEDIDO IS NOT NULL\n"
                      "        OR (P.SEQUENCIAL_ROMANEIO IS NULL AND ") +
              kMetodoD + "))\n",
          "", "",
          "P2.CODIGO_EMPRESA = :CODIGO_EMPRESA AND P2.SITUACAO = 'A'\n"
          "   AND (P2.SEQUENCIAL_ROMANEIO IS NULL"
          " OR P2.SEQUENCIAL_ROMANEIO = P2.SEQUENCIAL_ROMANEIO_ANTECIPADO)");

const std::string kMontado = SemPendentes(Monta(
    "   AND P.SITUACAO = 'A'\n"
    "   AND P.SEQUENCIAL_ROMANEIO IS NOT NULL AND P.SEQUENCIAL_ROMANEIO <> :SEQUENCIAL_ROMANEIO\n"
    "   AND NOT EXISTS (SELECT 1 FROM ZELTA_VEN.ITEM_PEDIDO I\n"
    "                    WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
    "                      AND NVL(I.QUANTIDADE_EXPEDIDO, 0) > 0)\n",
    "", "",
    "P2.CODIGO_EMPRESA = :CODIGO_EMPRESA AND P2.SITUACAO = 'A'\n"
    "   AND P2.SEQUENCIAL_ROMANEIO IS NOT NULL AND P2.SEQUENCIAL_ROMANEIO <> "
    ":SEQUENCIAL_ROMANEIO"));

// The pending delivery control that brought a billed order to this manifest again.
const char* const kControleReentrega =
    "  FROM ZELTA_VEN.CONTROLE_PEDIDO_ENTREGAS CE, ZELTA_VEN.BOLETIM_OCORRENCIA_DEV B\n"
    "         WHERE CE.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO AND CE.SITUACAO = 'P'\n"
    "           AND CE.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO_ANTERIOR\n"
    "           AND CE.SEQUENCIAL_ROMANEIO_REENTREGA = P.SEQUENCIAL_ROMANEIO\n"
    "           AND B.ID_BOLETIM_OCORRENCIA_DEV = CE.ID_BOLETIM_OCORRENCIA_DEV\n"
    "           AND B.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
    "           AND B.CODIGO_EMPRESA = P.CODIGO_EMPRESA AND B.OPERACAO = 'R'";

const std::string kCarga =
    Colunas(std::string(",\n       CASE WHEN P.SITUACAO = 'F' THEN (SELECT "
                        "MAX(CE.ID_BOLETIM_OCORRENCIA_DEV)\n") +
            kControleReentrega +
            ") END ID_BOLETIM_OCORRENCIA_DEV,\n"
            "       NVL(ZELTA_VEN.VALOR_PEDIDO_FATURAR(P.SEQUENCIAL_PEDIDO), 0)\n"
            "         * (1 - NVL(P.DESCONTO_PROMOCIONAL, 0) / 100 - NVL(P.DESCONTO_CONCEDIDO, 0) /"
            " 100\n"
            "            - NVL(P.DESCONTO_ESPECIAL, 0) / 100) VALOR_TOTAL_FATURAR") +
    " WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
    "   AND (P.SITUACAO = 'A' OR (P.SITUACAO = 'F' AND " +
    kMetodoD + " AND NOT " + kTemItens +
    ")\n"
    "        OR (P.SITUACAO = 'F' AND EXISTS (SELECT 1\n" +
    kControleReentrega + ")))\n";

// A transshipment manifest takes no redeliveries.
const std::string kCargaTransbordo =
    Colunas(
        ",\n       NVL(ZELTA_VEN.VALOR_PEDIDO_FATURAR(P.SEQUENCIAL_PEDIDO), 0)\n"
        "         * (1 - NVL(P.DESCONTO_PROMOCIONAL, 0) / 100 - NVL(P.DESCONTO_CONCEDIDO, 0) /"
        " 100\n"
        "            - NVL(P.DESCONTO_ESPECIAL, 0) / 100) VALOR_TOTAL_FATURAR") +
    " WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
    "   AND (P.SITUACAO = 'A' OR (P.SITUACAO = 'F' AND " +
    kMetodoD + " AND NOT " + kTemItens + "))\n";

// Billed orders that came back with a redelivery bulletin not yet planned: one row per order
// and bulletin.
const std::string kReentregas = SemPendentes(Monta(
    std::string("   AND P.SITUACAO = 'F' AND P.SEQUENCIAL_ROMANEIO IS NOT NULL\n"
                "   AND NVL(P.SEQUENCIAL_ROMANEIO_ANTERIOR, P.SEQUENCIAL_ROMANEIO) <>"
                " :SEQUENCIAL_ROMANEIO\n"
                "   AND ") +
        kTemItens +
        "\n"
        "   AND NOT EXISTS (SELECT 1 FROM ZELTA_VEN.CONTROLE_PEDIDO_ENTREGAS CE\n"
        "                    WHERE CE.ID_BOLETIM_OCORRENCIA_DEV = B.ID_BOLETIM_OCORRENCIA_DEV\n"
        "                      AND CE.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO)\n",
    ",\n       B.ID_BOLETIM_OCORRENCIA_DEV",
    "  JOIN ZELTA_VEN.BOLETIM_OCORRENCIA_DEV B ON B.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
    "        AND B.CODIGO_EMPRESA = P.CODIGO_EMPRESA AND B.OPERACAO = 'R'\n"));

// Per delivery sector and client city, the orders without manifest due for billing by today.
// A boxed product weighs what its unit product weighs per unit of the box. An order gives one
// row (every join is by key); the city's place in the sector is read once per group. The items
// of the orders listed are summed in one grouped pass over those orders (the same conditions),
// not read twice again for each order; grouped by the order's key, which the embedded engine
// then sums as it reads the orders instead of sorting every item first.
const std::string kCandidatoSetor =
    "P.CODIGO_EMPRESA = :CODIGO_EMPRESA AND P.SEQUENCIAL_ROMANEIO IS NULL\n"
    "   AND P.SITUACAO IN ('A', 'F')\n"
    "   AND (P.PREFERENCIA_FATURAMENTO IS NULL OR P.PREFERENCIA_FATURAMENTO < TRUNC(SYSDATE) + "
    "1)\n";

const std::string kPedidoSetor =
    std::string(
        "SELECT G.* FROM (\n"
        "SELECT NVL(X.ID_SETOR_ENTREGA, 0) || '' || X.ID_CIDADE CHAVE, MAX(X.NOME_SETOR)"
        " NOME_SETOR,\n"
        "       (SELECT MIN(SC.ORDEM) FROM ZELTA_VEN.SETOR_ENTREGA_CIDADE SC\n"
        "         WHERE SC.ID_SETOR_ENTREGA = X.ID_SETOR_ENTREGA AND SC.ID_CIDADE = X.ID_CIDADE)"
        " ORDEM,\n"
        "       X.ID_SETOR_ENTREGA, X.ID_CIDADE, MAX(X.CODIGO_CIDADE) CODIGO_CIDADE,\n"
        "       MAX(X.NOME_CIDADE) NOME_CIDADE, COUNT(*) QUANTIDADE,\n"
        "       COUNT(DISTINCT X.CODIGO_CLIENTE) TOTAL_ENTREGAS, SUM(X.VALOR) VALOR_TOTAL,"
        " SUM(X.PESO) PESO\n"
        "  FROM (\n"
        "SELECT P.SEQUENCIAL_PEDIDO, P.CODIGO_CLIENTE, C.ID_SETOR_ENTREGA, SE.DESCRICAO"
        " NOME_SETOR,\n"
        "       C.CODIGO_CIDADE ID_CIDADE, CI.CODIGO CODIGO_CIDADE,\n"
        "       CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN CI.DESCRICAO ELSE LE.CIDADE END"
        " NOME_CIDADE,\n"
        "       COALESCE(IT.VALOR, 0) VALOR, COALESCE(IT.PESO, 0) PESO\n"
        "  FROM ZELTA_VEN.PEDIDO P\n"
        "  JOIN ZELTA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE\n"
        "  JOIN ZELTA_FIN.CIDADE CI ON CI.ID_CIDADE = C.CODIGO_CIDADE\n"
        "  LEFT JOIN ZELTA_FIN.LOCAL_ENTREGA LE ON LE.SEQUENCIAL_LOCAL_ENTREGA ="
        " P.SEQUENCIAL_LOCAL_ENTREGA\n"
        "        AND LE.CODIGO_CLIENTE = P.CODIGO_CLIENTE\n"
        "  LEFT JOIN ZELTA_VEN.SETOR_ENTREGA SE ON SE.ID_SETOR_ENTREGA = C.ID_SETOR_ENTREGA\n"
        "  LEFT JOIN (SELECT P.SEQUENCIAL_PEDIDO,\n"
        // Without discounts every factor is one: the item's value is taken as it is, so that a
        // server does not carry the quotients' long decimals through each item.
        "                    SUM(CASE WHEN COALESCE(I.DESCONTO, 0) = 0\n"
        "                              AND COALESCE(P.DESCONTO_PROMOCIONAL, 0) = 0\n"
        "                              AND COALESCE(P.DESCONTO_CONCEDIDO, 0) = 0\n"
        "                              AND COALESCE(P.DESCONTO_ESPECIAL, 0) = 0\n"
        "                             THEN ROUND(I.QUANTIDADE * I.VALOR_UNITARIO * 1.0, 2)\n"
        "                             ELSE ROUND(I.QUANTIDADE * I.VALOR_UNITARIO"
        " * (1 - COALESCE(I.DESCONTO, 0) / 100)\n"
        "                                        * (1 - COALESCE(P.DESCONTO_PROMOCIONAL, 0) / "
        "100)\n"
        "                                        * (1 - COALESCE(P.DESCONTO_CONCEDIDO, 0) / 100)\n"
        "                                        * (1 - COALESCE(P.DESCONTO_ESPECIAL, 0) / 100), 2)"
        " END) VALOR,\n"
        "                    SUM(CASE WHEN PR.SEQUENCIAL_PRODUTO IS NULL OR NOT I.QUANTIDADE > 0"
        " THEN NULL\n"
        "                             WHEN COALESCE(PR.QUANTIDADE_CAIXA, 1) = 1\n"
        "                             THEN I.QUANTIDADE * COALESCE(PR.PESO_BRUTO, 0)\n"
        "                             ELSE I.QUANTIDADE * COALESCE((SELECT MIN(U.PESO_BRUTO)\n"
        "                                    FROM ZELTA_VEN.PRODUTO U\n"
        "                                   WHERE U.CODIGO_MATERIAL = PR.CODIGO_MATERIAL\n"
        "                                     AND U.QUANTIDADE_CAIXA = 1), 0) /"
        " PR.QUANTIDADE_CAIXA END) PESO\n"
        "               FROM ZELTA_VEN.PEDIDO P\n"
        "               JOIN ZELTA_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
        "               LEFT JOIN ZELTA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO ="
        " I.SEQUENCIAL_PRODUTO\n"
        "              WHERE ") +
    kCandidatoSetor +
    "              GROUP BY P.SEQUENCIAL_PEDIDO) IT ON IT.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
    " WHERE " +
    kCandidatoSetor + kRegrasCategoriaPlataforma +
    ") X\n"
    " GROUP BY X.ID_SETOR_ENTREGA, X.ID_CIDADE) G\n"
    " ORDER BY NVL(G.NOME_SETOR, ' '), NVL(G.ORDEM, 0), G.NOME_CIDADE";

}  // namespace

const char* const kSqlPedidoDisponivel = kDisponivel.c_str();
const char* const kSqlPedidoMontado = kMontado.c_str();
const char* const kSqlCarga = kCarga.c_str();
const char* const kSqlReentregas = kReentregas.c_str();
const char* const kSqlCargaTransbordo = kCargaTransbordo.c_str();
const char* const kSqlPedidoSetor = kPedidoSetor.c_str();
const char* const kOrdemPedidoDisponivel = "DATA_CHEGADA DESC, NUMERO_PEDIDO";
const char* const kOrdemPedidoMontado = "ROMANEIO, NUMERO_PEDIDO, DATA_CHEGADA DESC";
const char* const kOrdemReentregas = "DATA_CHEGADA DESC, NUMERO_PEDIDO";
const char* const kOrdemPedidoMontadoTransbordo = "DATA_CHEGADA DESC, NUMERO_PEDIDO";
const char* const kOrdemCargaTransbordo = "NUMERO_PEDIDO";

std::string OrdemCarga(double ordemCarregamentoRomaneio) {
  return ordemCarregamentoRomaneio == 0 ? "ORDEM_CARREGAMENTO, NUMERO_PEDIDO"
                                        : "ORDEM_CARREGAMENTO DESC, NUMERO_PEDIDO";
}

std::string SqlFeriados(const std::string& lista) {
  const std::string dia = "TO_CHAR(F.DATA, 'MMDD')";
  const std::string noAno =
      "TO_CHAR(:DATA_SAIDA, 'YYYY') || " + dia +
      " BETWEEN TO_CHAR(:DATA_SAIDA, 'YYYYMMDD')"
      " AND TO_CHAR(:DATA_SAIDA + NVL(PF.DIAS_MAXIMO_ENTREGA, 0), 'YYYYMMDD')";
  const std::string ano =
      "CASE WHEN " + noAno +
      " THEN TO_CHAR(:DATA_SAIDA, 'YYYY') ELSE TO_CHAR(ADD_MONTHS(:DATA_SAIDA, 12), 'YYYY') END";
  return "SELECT DISTINCT TO_CHAR(F.DATA, 'DD/MM/') || " + ano +
         " DATA, CI.DESCRICAO CIDADE,\n"
         "       F.DESCRICAO FERIADO, " +
         ano + " || " + dia +
         " DIA\n"
         "  FROM ZELTA_VEN.FERIADO_CIDADE F\n"
         "  JOIN ZELTA_FIN.CIDADE CI ON CI.CODIGO = F.CODIGO_CIDADE\n"
         "  JOIN ZELTA_VEN.PARAMETROS PF ON PF.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
         " WHERE F.CODIGO_CIDADE IN (SELECT L.CODIGO_CIDADE FROM (\n" +
         lista +
         "\n) L WHERE L.FERIADO_CIDADE > 0)\n"
         "   AND " +
         FeriadoNaJanela("F.DATA", "PF.DIAS_MAXIMO_ENTREGA") + "\n ORDER BY DIA, CIDADE, FERIADO";
}

// ------------------------------------------------------------------ criteria

std::vector<TCriterioPedido> EntradasCriterio(const std::string& filtroDigitacao) {
  using enum TCriterioPedido;
  std::vector<TCriterioPedido> v{RegiaoVenda,     AgenteVendas,    Pedido,
                                 Cliente,         NomeFantasia,    Cidade,
                                 CategoriaPedido, DataPreferencia, SetorEntrega};
  if (filtroDigitacao == "R") v.push_back(SetorVenda);
  v.push_back(Nenhum);
  return v;
}

std::string DescricaoCriterio(TCriterioPedido c) {
  switch (c) {
    case TCriterioPedido::RegiaoVenda:
      return "Região Venda";
    case TCriterioPedido::AgenteVendas:
      return "Agente de Vendas";
    case TCriterioPedido::Pedido:
      return "Pedido";
    case TCriterioPedido::Cliente:
      return "Cliente";
    case TCriterioPedido::NomeFantasia:
      return "Nome Fantasia";
    case TCriterioPedido::Cidade:
      return "Cidade";
    case TCriterioPedido::CategoriaPedido:
      return "Categoria Pedido";
    case TCriterioPedido::DataPreferencia:
      return "Data Preferência Faturamento";
    case TCriterioPedido::SetorEntrega:
      return "Setor de Entrega";
    case TCriterioPedido::SetorVenda:
      return "Setor de Venda";
    case TCriterioPedido::Nenhum:
      break;
  }
  return "< Nenhum >";
}

bool CriteriosAtivos(const std::string& filtroDigitacao) {
  return filtroDigitacao == "E" || filtroDigitacao == "R";
}

std::string SqlValoresCriterio(TCriterioPedido c) {
  std::string chave, descricao, extra;
  switch (c) {
    case TCriterioPedido::RegiaoVenda:
      chave = "RV.SEQUENCIAL_REGIAO_VENDA";
      descricao = "RV.DESCRICAO";
      break;
    case TCriterioPedido::AgenteVendas:
      chave = "P.CODIGO_REPRESENTANTE";
      descricao = "NVL(RP.NOME, '') || ' (' || P.CODIGO_REPRESENTANTE || ')'";
      break;
    case TCriterioPedido::Pedido:
      chave = "P.SEQUENCIAL_PEDIDO";
      descricao = "'' || P.NUMERO_PEDIDO";
      break;
    case TCriterioPedido::Cliente:
      chave = "C.CODIGO_CLIENTE";
      descricao = "C.RAZAO_SOCIAL || ' (' || NVL(C.CGC, '') || ')'";
      break;
    case TCriterioPedido::NomeFantasia:
      chave = "C.CODIGO_CLIENTE";
      descricao = "NVL(C.NOME_FANTAZIA, C.RAZAO_SOCIAL)";
      break;
    case TCriterioPedido::Cidade:
      chave = "CI.CODIGO";
      descricao = "CI.DESCRICAO || ' (' || NVL(CI.UF, '') || ')'";
      break;
    case TCriterioPedido::CategoriaPedido:
      chave = "CP.SEQUENCIAL_CATEGORIA_PEDIDO";
      descricao = "CP.DESCRICAO";
      extra = "   AND NVL(CP.OPERACAO, ' ') <> 'T'\n";
      break;
    case TCriterioPedido::DataPreferencia:
      chave = "NVL(P.PREFERENCIA_FATURAMENTO, P.DATA_ENTREGA)";
      descricao = "TO_CHAR(NVL(P.PREFERENCIA_FATURAMENTO, P.DATA_ENTREGA), 'DD/MM/YYYY')";
      break;
    case TCriterioPedido::SetorEntrega:
      chave = "SE.ID_SETOR_ENTREGA";
      descricao = "SE.DESCRICAO";
      break;
    case TCriterioPedido::SetorVenda:
      chave = "SV.SEQUENCIAL_SETOR_VENDA";
      descricao = "SV.DESCRICAO";
      break;
    case TCriterioPedido::Nenhum:
      return {};
  }
  return "SELECT DISTINCT X.CHAVE, X.DESCRICAO FROM (\n"
         "SELECT " +
         chave + " CHAVE, " + descricao +
         " DESCRICAO\n"
         "  FROM ZELTA_VEN.PEDIDO P\n"
         "  JOIN ZELTA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE\n"
         "  LEFT JOIN ZELTA_FIN.CIDADE CI ON CI.ID_CIDADE = C.CODIGO_CIDADE\n"
         "  LEFT JOIN ZELTA_VEN.SETOR_ENTREGA SE ON SE.ID_SETOR_ENTREGA = C.ID_SETOR_ENTREGA\n"
         "  LEFT JOIN ZELTA_VEN.CATEGORIA_PEDIDO CP\n"
         "         ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO\n"
         "  LEFT JOIN ZELTA_FIN.REPRESENTANTE RP ON RP.CODIGO_REPRESENTANTE = "
         "P.CODIGO_REPRESENTANTE\n"
         "  LEFT JOIN ZELTA_FIN.REGIAO_VENDA RV ON RV.SEQUENCIAL_REGIAO_VENDA ="
         " P.SEQUENCIAL_REGIAO_VENDA\n"
         "  LEFT JOIN ZELTA_FIN.SETOR_VENDA SV ON SV.SEQUENCIAL_SETOR_VENDA ="
         " RV.SEQUENCIAL_SETOR_VENDA\n"
         " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA AND P.SITUACAO = 'A'\n"
         "   AND P.SEQUENCIAL_ROMANEIO IS NULL\n"
         "   AND (" +
         std::string(kTemItens) + " OR " + kMetodoD + ")\n" + kRegrasCategoriaPlataforma + extra +
         ") X\n WHERE X.CHAVE IS NOT NULL\n ORDER BY 2";
}

namespace {

// The condition of one criterion on the wrapped list V, its value bound as `parametro`.
std::string Condicao(TCriterioPedido c, const std::string& parametro) {
  const std::string p = ":" + parametro;
  switch (c) {
    case TCriterioPedido::RegiaoVenda:
      return " AND V.SEQUENCIAL_REGIAO_VENDA = " + p;
    case TCriterioPedido::AgenteVendas:
      return " AND V.CODIGO_REPRESENTANTE = " + p;
    case TCriterioPedido::Pedido:
      return " AND V.SEQUENCIAL_PEDIDO = " + p;
    case TCriterioPedido::Cliente:
    case TCriterioPedido::NomeFantasia:
      return " AND V.CODIGO_CLIENTE = " + p;
    case TCriterioPedido::Cidade:
      return " AND ((V.LOCAL_ENTREGA > 0 AND EXISTS (SELECT 1 FROM ZELTA_FIN.LOCAL_ENTREGA LE2\n"
             "                                      WHERE LE2.CODIGO_CIDADE = " +
             p +
             "\n                                        AND LE2.CODIGO_CLIENTE = V.CODIGO_CLIENTE))"
             "\n       OR (V.LOCAL_ENTREGA = 0 AND V.CODIGO_CIDADE = " +
             p + "))";
    case TCriterioPedido::CategoriaPedido:
      return " AND V.SEQUENCIAL_CATEGORIA_PEDIDO = " + p;
    case TCriterioPedido::DataPreferencia:
      return " AND V.PREFERENCIA_FATURAMENTO = " + p;
    case TCriterioPedido::SetorEntrega:
      return " AND V.ID_SETOR_ENTREGA = " + p;
    case TCriterioPedido::SetorVenda:
      return " AND V.SEQUENCIAL_SETOR_VENDA = " + p;
    case TCriterioPedido::Nenhum:
      break;
  }
  return {};
}

rtl::Variant ValorCriterio(TCriterioPedido c, const rtl::Variant& chave) {
  if (c == TCriterioPedido::DataPreferencia) return rtl::Variant(chave.AsDateTime());
  return rtl::Variant(static_cast<long long>(chave.AsInteger()));
}

}  // namespace

TConsultaPedidos MontaConsultaPedidos(const std::string& base, const std::string& ordem,
                                      const std::string& filtroDigitacao,
                                      const TFiltroCriterio& criterio1,
                                      const TFiltroCriterio& criterio2,
                                      TPreferenciaFaturamento preferencia,
                                      rtl::TDateTime dataPreferencia) {
  TConsultaPedidos r;
  std::string condicoes;
  if (CriteriosAtivos(filtroDigitacao)) {
    int n = 0;
    for (const TFiltroCriterio* c : {&criterio1, &criterio2}) {
      ++n;
      if (c->criterio == TCriterioPedido::Nenhum) continue;
      if (c->criterio == TCriterioPedido::SetorVenda && filtroDigitacao != "R") continue;
      if (c->chave.IsNull()) continue;  // a criterion without a value lists everything
      std::string parametro = "CRITERIO" + std::to_string(n);
      condicoes += Condicao(c->criterio, parametro) + "\n";
      r.parametros.emplace_back(parametro, ValorCriterio(c->criterio, c->chave));
    }
  }
  if (preferencia == TPreferenciaFaturamento::Vencidas)
    condicoes +=
        " AND (V.PREFERENCIA_FATURAMENTO <= :DATA_PREFERENCIA"
        " OR V.PREFERENCIA_FATURAMENTO IS NULL)\n";
  else if (preferencia == TPreferenciaFaturamento::AVencer)
    condicoes += " AND V.PREFERENCIA_FATURAMENTO > :DATA_PREFERENCIA\n";
  if (preferencia != TPreferenciaFaturamento::Nenhuma)
    r.parametros.emplace_back("DATA_PREFERENCIA", rtl::Variant(dataPreferencia));
  r.sql = "SELECT V.* FROM (\n" + base + ") V\n WHERE 1 = 1\n" + condicoes + " ORDER BY " + ordem;
  return r;
}

// ------------------------------------------------------------------ routing guard

TRoteirizacao LeRoteirizacao(std::int64_t romaneio) {
  TRoteirizacao r;
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT MAX(CASE WHEN NVL(PI.SITUACAO_INTEGRACAO, 'P') IN ('E', 'R') THEN 1 ELSE 0 END)"
      " POSSUI_ROTEIRIZACAO,\n"
      "       MAX(NVL(PA.LAYOUT_EXPORTACAO_DADOS, 0)) LAYOUT\n"
      "  FROM ZELTA_VEN.PEDIDO P\n"
      "  LEFT JOIN ZELTA_VEN.PEDIDO_INTEGRACAO PI ON PI.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
      "  LEFT JOIN ZELTA_VEN.PARAMETROS PA ON PA.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n"
      " WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO");
  q.ParamByName("SEQUENCIAL_ROMANEIO")->SetValue(rtl::Variant(static_cast<long long>(romaneio)));
  q.Open();
  if (q.IsEmpty() || q.FieldByName("POSSUI_ROTEIRIZACAO")->IsNull()) return r;
  r.Possui = q.FieldByName("POSSUI_ROTEIRIZACAO")->AsInteger() == 1;
  switch (q.FieldByName("LAYOUT")->AsInteger()) {
    case 1:
      r.Descricao = "Integrado peLo Roteirizador";
      r.Roteirizador = "Roteirizador";
      break;
    case 2:
      r.Descricao = "Integrado pelo Roteirizador Visilog";
      r.Roteirizador = "Roteirizador Visilog";
      break;
    case 3:
      r.Descricao = "Integrado pelo Pathfind";
      r.Roteirizador = "Pathfind";
      break;
    default:
      break;
  }
  if (!r.Possui) r.Descricao.clear();
  return r;
}

std::string CaptionMontagem(std::int64_t romaneio, const TRoteirizacao& r) {
  std::string c = "Montagem do Romaneio " + std::to_string(romaneio);
  if (!rtl::Trim(r.Descricao).empty()) c += "- " + r.Descricao;
  return c;
}

bool PermiteAlterarCarga(const TRoteirizacao& r) {
  if (!r.Possui) return true;
  rtl::Variant v =
      Valor("SELECT PERMITE_ALTERAR_ROM_INTEGRADO FROM ZELTA_RH.FUNCIONARIO WHERE USERNAME = :U",
            {{"U", rtl::Variant(UsuarioAtual())}});
  return !v.IsNull() && v.AsInteger() == 1;
}

std::string MensagemCargaIntegrada(const TRoteirizacao& r) {
  return "Atenção! Usuário sem permissão para alterar a carga de um romaneio que já foi "
         "integrado no " +
         r.Roteirizador + "! Verifique!";
}

// ------------------------------------------------------------------ defaulting clients

std::string PerguntaClienteInadimplente(const rtl::Variant& cliente, rtl::TDateTime vencimento) {
  rtl::Variant nome = Valor("SELECT RAZAO_SOCIAL FROM ZELTA_FIN.CLIENTE WHERE CODIGO_CLIENTE = :C",
                            {{"C", cliente}});
  return "O cliente \"" + cliente.AsString() + " - " + (nome.IsNull() ? "" : nome.AsString()) +
         "\" possui título vencido desde " + rtl::DateToStr(vencimento) +
         ". Confirma a inclusão deste pedido no Romaneio?";
}

bool ValidaClienteInadimplenteRomaneio(const rtl::Variant& empresa, const rtl::Variant& cliente,
                                       std::string& usuario, rtl::TDateTime& data) {
  std::optional<std::string> pergunta;
  if (std::optional<rtl::TDateTime> vencimento = VencimentoMaisAntigoCliente(empresa, cliente))
    pergunta = PerguntaClienteInadimplente(cliente, *vencimento);
  if (!pergunta) return LiberaClienteInadimplente(pergunta, usuario, data);
  // An error inside the login ends the whole add silently.
  try {
    return LiberaClienteInadimplente(pergunta, usuario, data);
  } catch (const rtl::EAbort&) {
    throw;
  } catch (...) {
    throw rtl::EAbort();
  }
}

// ------------------------------------------------------------------ attach and detach

namespace {

// Attaches each order still where the list showed it; names the others.
std::vector<std::int64_t> Atribui(const std::vector<TPedidoMontagem>& pedidos,
                                  std::int64_t romaneio,
                                  const std::function<void(const TPedidoMontagem&)>& atribui) {
  std::vector<std::int64_t> feitos;
  TPedidosAlterados alterados;
  bool romaneioAlterado = false;
  EmTransacao([&] {
    if (!TravaRomaneioAtivo(romaneio)) {
      romaneioAlterado = true;
      return;
    }
    for (const TPedidoMontagem& p : pedidos) {
      if (!TravaPedidoNoRomaneio(p.pedido, p.romaneio)) {
        alterados.Acrescenta(p.pedido, p.numero);
        continue;
      }
      atribui(p);
      feitos.push_back(p.pedido);
    }
  });
  if (romaneioAlterado) RecusaRomaneioAlterado(romaneio);
  alterados.Mostra();
  return feitos;
}

}  // namespace

std::vector<std::int64_t> AtribuiPedidosRomaneio(const std::vector<TPedidoMontagem>& pedidos,
                                                 std::int64_t romaneio) {
  return Atribui(pedidos, romaneio, [romaneio](const TPedidoMontagem& p) {
    Executa(
        "BEGIN\n"
        "  ZELTA_VEN.PKG_PEDIDO.ATRIBUI_ROMANEIO(:SEQUENCIAL_PEDIDO, :SEQUENCIAL_ROMANEIO);\n"
        "  UPDATE ZELTA_VEN.PEDIDO SET USUARIO_INCLUSAO_ROMANEIO = :USUARIO_INCLUSAO_ROMANEIO,\n"
        "         DATA_INCLUSAO_ROMANEIO = :DATA_INCLUSAO_ROMANEIO\n"
        "   WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO;\n"
        "END;",
        {{"SEQUENCIAL_PEDIDO", rtl::Variant(static_cast<long long>(p.pedido))},
         {"SEQUENCIAL_ROMANEIO", rtl::Variant(static_cast<long long>(romaneio))},
         {"USUARIO_INCLUSAO_ROMANEIO", rtl::Variant(p.usuario)},
         {"DATA_INCLUSAO_ROMANEIO", rtl::Variant(p.data)}});
  });
}

std::vector<std::int64_t> AtribuiReentregasRomaneio(const std::vector<TPedidoMontagem>& pedidos,
                                                    std::int64_t romaneio) {
  return Atribui(pedidos, romaneio, [romaneio](const TPedidoMontagem& p) {
    Executa(
        "BEGIN\n"
        "  ZELTA_VEN.PKG_PEDIDO.ATRIBUI_ROMANEIO_REENTREGA(:P_SEQUENCIAL_PEDIDO,"
        " :P_SEQUENCIAL_ROMANEIO, :P_ID_BOLETIM_OCORRENCIA_DEV, :P_USUARIO, :P_DATA);\n"
        "END;",
        {{"P_SEQUENCIAL_PEDIDO", rtl::Variant(static_cast<long long>(p.pedido))},
         {"P_SEQUENCIAL_ROMANEIO", rtl::Variant(static_cast<long long>(romaneio))},
         {"P_ID_BOLETIM_OCORRENCIA_DEV", p.boletim},
         {"P_USUARIO", rtl::Variant(p.usuario)},
         {"P_DATA", rtl::Variant(p.data)}});
  });
}

std::vector<rtl::Variant> ClientesSetor(const rtl::Variant& empresa, const rtl::Variant& setor,
                                        const rtl::Variant& cidade) {
  data::TQuery q(&Database1());
  q.SetSQLText(
      std::string("SELECT DISTINCT P.CODIGO_CLIENTE FROM ZELTA_VEN.PEDIDO P, ZELTA_FIN.CLIENTE C\n"
                  " WHERE C.CODIGO_CLIENTE = P.CODIGO_CLIENTE AND P.CODIGO_EMPRESA ="
                  " :CODIGO_EMPRESA\n"
                  "   AND NVL(C.ID_SETOR_ENTREGA, 0) = :SETOR AND C.CODIGO_CIDADE = :CIDADE\n"
                  "   AND P.SEQUENCIAL_ROMANEIO IS NULL AND P.SITUACAO IN ('A', 'F')\n"
                  "   AND (P.PREFERENCIA_FATURAMENTO IS NULL\n"
                  "        OR P.PREFERENCIA_FATURAMENTO < TRUNC(SYSDATE) + 1)\n") +
      kRegrasCategoriaPlataforma + " ORDER BY P.CODIGO_CLIENTE");
  Liga(q, {{"CODIGO_EMPRESA", empresa},
           {"SETOR", setor.IsNull() ? rtl::Variant(0LL) : setor},
           {"CIDADE", cidade.IsNull() ? rtl::Variant(0LL) : cidade}});
  q.Open();
  std::vector<rtl::Variant> clientes;
  for (q.First(); !q.Eof(); q.Next()) clientes.push_back(q.Fields()[0]->Value());
  return clientes;
}

bool ValidaClientesSetor(const rtl::Variant& empresa, const rtl::Variant& setor,
                         const rtl::Variant& cidade, std::string& usuario, rtl::TDateTime& data) {
  usuario = UsuarioAtual();
  data = DataServidor();
  for (const rtl::Variant& cliente : ClientesSetor(empresa, setor, cidade)) {
    std::string quem;
    rtl::TDateTime quando;
    if (!ValidaClienteInadimplenteRomaneio(empresa, cliente, quem, quando)) return false;
    // Whoever released a defaulting client answers for the sector's orders.
    if (quem != UsuarioAtual()) {
      usuario = quem;
      data = quando;
    }
  }
  return true;
}

void AtribuiSetorRomaneio(const rtl::Variant& empresa, const rtl::Variant& setor,
                          const rtl::Variant& cidade, std::int64_t romaneio,
                          const std::string& usuario, rtl::TDateTime data) {
  bool romaneioAlterado = false;
  EmTransacao([&] {
    if (!TravaRomaneioAtivo(romaneio)) {
      romaneioAlterado = true;
      return;
    }
    // Only the orders just attached are stamped; those added earlier keep who added them.
    Executa(
        "BEGIN\n"
        "  ZELTA_VEN.PKG_PEDIDO.ATRIBUI_ROMANEIO_SETOR(:CODIGO_EMPRESA, :ID_SETOR_ENTREGA,"
        " :ID_CIDADE, :SEQUENCIAL_ROMANEIO);\n"
        "  UPDATE ZELTA_VEN.PEDIDO SET USUARIO_INCLUSAO_ROMANEIO = :USUARIO_INCLUSAO_ROMANEIO,\n"
        "         DATA_INCLUSAO_ROMANEIO = :DATA_INCLUSAO_ROMANEIO\n"
        "   WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO AND USUARIO_INCLUSAO_ROMANEIO IS"
        " NULL;\n"
        "END;",
        {{"CODIGO_EMPRESA", empresa},
         {"ID_SETOR_ENTREGA", setor.IsNull() ? rtl::Variant(0LL) : setor},
         {"ID_CIDADE", cidade.IsNull() ? rtl::Variant(0LL) : cidade},
         {"SEQUENCIAL_ROMANEIO", rtl::Variant(static_cast<long long>(romaneio))},
         {"USUARIO_INCLUSAO_ROMANEIO", rtl::Variant(usuario)},
         {"DATA_INCLUSAO_ROMANEIO", rtl::Variant(data)}});
  });
  if (romaneioAlterado) RecusaRomaneioAlterado(romaneio);
}

std::vector<std::int64_t> DesfazPedidosRomaneio(const std::vector<TPedidoMontagem>& pedidos,
                                                std::int64_t romaneio, bool renumera) {
  std::vector<std::int64_t> feitos;
  TPedidosAlterados alterados;
  EmTransacao([&] {
    for (const TPedidoMontagem& p : pedidos) {
      if (!TravaPedidoNoRomaneio(p.pedido, romaneio)) {
        alterados.Acrescenta(p.pedido, p.numero);
        continue;
      }
      if (p.reentrega)
        Executa(
            "BEGIN ZELTA_VEN.PKG_PEDIDO.DESFAZ_ROMANEIO_REENTREGA(:P_SEQUENCIAL_PEDIDO,"
            " :P_SEQUENCIAL_ROMANEIO, :P_ID_BOLETIM_OCORRENCIA_DEV); END;",
            {{"P_SEQUENCIAL_PEDIDO", rtl::Variant(static_cast<long long>(p.pedido))},
             {"P_SEQUENCIAL_ROMANEIO", rtl::Variant(static_cast<long long>(romaneio))},
             {"P_ID_BOLETIM_OCORRENCIA_DEV", p.boletim}});
      else
        Executa("BEGIN ZELTA_VEN.PKG_PEDIDO.DESFAZ_ATRIBUI_ROMANEIO(:SEQUENCIAL_PEDIDO); END;",
                {{"SEQUENCIAL_PEDIDO", rtl::Variant(static_cast<long long>(p.pedido))}});
      feitos.push_back(p.pedido);
    }
    if (renumera && !feitos.empty()) RenumeraOrdemCarregamento(romaneio);
  });
  alterados.Mostra();
  return feitos;
}

std::vector<std::string> PedidosExpedidos(const std::vector<std::int64_t>& pedidos) {
  std::vector<std::string> numeros;
  for (std::int64_t p : pedidos) {
    rtl::Variant n = Valor(
        "SELECT P.NUMERO_PEDIDO FROM ZELTA_VEN.PEDIDO P\n"
        " WHERE P.SEQUENCIAL_PEDIDO = :P AND NVL(P.REENTREGA, 0) = 0\n"
        "   AND EXISTS (SELECT 1 FROM ZELTA_VEN.ITEM_PEDIDO I, ZELTA_VEN.ITEM_PEDIDO_LOTE L\n"
        "                WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
        "                  AND L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO)",
        {{"P", rtl::Variant(static_cast<long long>(p))}});
    if (!n.IsNull()) numeros.push_back(n.AsString());
  }
  return numeros;
}

std::string PerguntaPedidosExpedidos(const std::vector<std::string>& numeros) {
  std::string lista;
  for (const std::string& n : numeros) lista += (lista.empty() ? "" : ", ") + n;
  return "Existem " + std::to_string(numeros.size()) +
         " pedidos selecionados com situação \"expedido/em expedição\".\rPedidos => " + lista +
         "\rDeseja remover esses pedidoS desse romaneio?\r\rOBSERVAÇÃO: Retirar esses pedidos não "
         "anulará a expedição dos mesmos que já se encontra baixado no estoque.";
}

void RenumeraOrdemCarregamento(std::int64_t romaneio) {
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT MIN(NVL(NUMERO, 0)) MENOR_ORDEM_CARREGAMENTO, MAX(NVL(NUMERO, 0))"
      " MAIOR_ORDEM_CARREGAMENTO, COUNT(*) QUANTIDADE\n"
      "  FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 99");
  q.Open();
  if (q.IsEmpty() || q.FieldByName("QUANTIDADE")->AsInteger() == 0) return;
  std::int64_t primeira = q.FieldByName("MENOR_ORDEM_CARREGAMENTO")->IsNull()
                              ? 1
                              : q.FieldByName("MENOR_ORDEM_CARREGAMENTO")->AsInteger();
  if (primeira < 1) primeira = 1;
  // Numbered from the first removed position itself, position 1 included.
  data::TQuery abertos(&Database1());
  abertos.SetSQLText(
      "SELECT SEQUENCIAL_PEDIDO FROM ZELTA_VEN.PEDIDO\n"
      " WHERE SEQUENCIAL_ROMANEIO = :R AND SITUACAO = 'A' AND ORDEM_CARREGAMENTO >= :P\n"
      " ORDER BY ORDEM_CARREGAMENTO, NUMERO_PEDIDO");
  abertos.ParamByName("R")->SetValue(rtl::Variant(static_cast<long long>(romaneio)));
  abertos.ParamByName("P")->SetValue(rtl::Variant(static_cast<long long>(primeira)));
  abertos.Open();
  std::vector<std::int64_t> pedidos;
  for (abertos.First(); !abertos.Eof(); abertos.Next())
    pedidos.push_back(abertos.FieldByName("SEQUENCIAL_PEDIDO")->AsInteger());
  std::int64_t v = primeira;
  for (std::int64_t p : pedidos)
    Executa(
        "BEGIN UPDATE ZELTA_VEN.PEDIDO SET ORDEM_CARREGAMENTO = :ORDEM"
        " WHERE SEQUENCIAL_PEDIDO = :PEDIDO; END;",
        {{"ORDEM", rtl::Variant(static_cast<long long>(v++))},
         {"PEDIDO", rtl::Variant(static_cast<long long>(p))}});
}
