#include "orders/entry/MontagemRomaneioPedido.h"

#include <set>
#include <utility>

#include "frame/routines/Consulta.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/LinhasAlteradas.h"
#include "frame/routines/U_ZELTA.h"
#include "platform/data/DBTables.h"

namespace montagem {

namespace {

rtl::Variant Chave(std::int64_t v) {
  return rtl::Variant(static_cast<long long>(v));
}

// What an item is worth: units of a product weighed in kilos at its gross weight, other units as
// expedited (`semExpedidoZero`: nothing while not expedited, else as ordered), the rest as
// ordered; each rounded to cents.
std::string ValorItens(bool semExpedidoZero) {
  return std::string(
             "(SELECT SUM(ROUND(CASE\n"
             "          WHEN I.TIPO_UNIDADE_MEDIDA = 'U'\n"
             "               AND NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) = 'KG'\n"
             "          THEN I.QUANTIDADE * PR.PESO_BRUTO * I.VALOR_UNITARIO\n"
             "          WHEN I.TIPO_UNIDADE_MEDIDA = 'U'\n") +
         (semExpedidoZero
              ? "          THEN NVL(I.QUANTIDADE_EXPEDIDO, 0) * I.VALOR_UNITARIO\n"
              : "          THEN CASE WHEN NVL(I.QUANTIDADE_EXPEDIDO, 0) = 0 THEN I.QUANTIDADE\n"
                "                    ELSE I.QUANTIDADE_EXPEDIDO END * I.VALOR_UNITARIO\n") +
         "          ELSE I.QUANTIDADE * I.VALOR_UNITARIO END, 2))\n"
         "   FROM ZELTA_VEN.ITEM_PEDIDO I, ZELTA_VEN.PRODUTO PR\n"
         "  WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
         "    AND PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO)";
}

// The columns both lists hold of an order, its client, representative, delivery place and the
// descriptions of its keys.
std::string ColunasPedido(bool semExpedidoZero) {
  return "SELECT P.SEQUENCIAL_PEDIDO, P.NUMERO_PEDIDO, P.CODIGO_EMPRESA, P.DATA_EMISSAO,\n"
         "       P.DATA_ENTREGA, P.CODIGO_CLIENTE, P.SITUACAO, P.FECHADO,\n"
         "       P.SEQUENCIAL_CATEGORIA_PEDIDO, P.SEQUENCIAL_REGIAO_VENDA, P.ID_EQUIPE_VENDA,\n"
         "       P.CODIGO_MODALIDADE_FRETE, P.ORDEM_CARREGAMENTO, P.SEQUENCIAL_ROMANEIO,\n"
         "       P.USUARIO_DIGITACAO, C.CGC CGC_CLIENTE, C.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE,\n"
         "       NVL(C.NOME_FANTAZIA, C.RAZAO_SOCIAL) FANTASIA, C.CEP, C.CIDADE, C.UF, C.BAIRRO,\n"
         "       R.NOME_FANTASIA NOME_REPRESENTANTE, R.NOME RAZAO_SOCIAL_REPRESENTANTE,"
         " R.COMPOSICAO,\n"
         "       SC.DESCRICAO DESCRICAO_SITUACAO_CLIENTE, TP.DESCRICAO DESCRICAO_TABELA_PRECO,\n"
         "       CPG.DESCRICAO DESCRICAO_CONDICAO_PAGAMENTO, EC.DESCRICAO DESCRICAO_ESPECIE_COBRANCA,\n"
         "       CAT.DESCRICAO DESCRICAO_CATEGORIA,\n"
         "       DECODE(R.COMPOSICAO, 'S', 'Padrão', 'O', 'Sobre Preço', 'R', 'Repasse',"
         " 'M', 'Margem') DESCRICAO_COMPOSICAO,\n"
         "       DECODE(P.TIPO_FRETE, 'C', 'CIF', 'F', 'FOB') FRETE,\n"
         "       CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NOT NULL\n"
         "            THEN LE.ENDERECO || ' - ' || LE.NUMERO || ' ,' || LE.CIDADE\n"
         "            ELSE C.ENDERECO || ' - ' || C.NUMERO || ' ,' || C.CIDADE END LOCAL_ENTREGA,\n"
         "       CASE WHEN R.COMPOSICAO = 'R' AND R.ID_ENTIDADE = C.ID_ENTIDADE THEN 1 ELSE 0"
         " END E_ZAVARUDI,\n"
         "       NVL(" +
         ValorItens(semExpedidoZero) +
         ", 0) VALOR_TOTAL\n";
}

std::string OrigemPedido() {
  return "  FROM ZELTA_VEN.PEDIDO P\n"
         "  JOIN ZELTA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE\n"
         "  LEFT JOIN ZELTA_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE\n"
         "  LEFT JOIN ZELTA_FIN.LOCAL_ENTREGA LE"
         " ON LE.SEQUENCIAL_LOCAL_ENTREGA = P.SEQUENCIAL_LOCAL_ENTREGA\n"
         "  LEFT JOIN ZELTA_FIN.SITUACAO_CLIENTE SC"
         " ON SC.SEQUENCIAL_SITUACAO_CLIENTE = C.SEQUENCIAL_SITUACAO_CLIENTE\n"
         "  LEFT JOIN ZELTA_VEN.TABELA_PRECO TP ON TP.SEQUENCIAL_TABELA_PRECO = P.SEQUENCIAL_TABELA_PRECO\n"
         "  LEFT JOIN ZELTA_VEN.CONDICAO_PAGAMENTO CPG"
         " ON CPG.SEQUENCIAL_CONDICAO_PAGAMENTO = P.SEQUENCIAL_CONDICAO_PAGAMENTO\n"
         "  LEFT JOIN ZELTA_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA\n"
         "  LEFT JOIN ZELTA_VEN.CATEGORIA_PEDIDO CAT"
         " ON CAT.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO\n";
}

// Zavarudi orders like this one (same company, region or team, emission date and, when asked,
// delivery date) not cancelled and in no load.
std::string QtdeZavarudi(TCriterio criterio, bool mesmaEntrega) {
  return std::string(
             "(SELECT COUNT(*) FROM ZELTA_VEN.PEDIDO P2, ZELTA_FIN.CLIENTE C2,"
             " ZELTA_FIN.REPRESENTANTE R2\n"
             "  WHERE C2.CODIGO_CLIENTE = P2.CODIGO_CLIENTE\n"
             "    AND R2.CODIGO_REPRESENTANTE = P2.CODIGO_REPRESENTANTE\n"
             "    AND R2.COMPOSICAO = 'R' AND R2.ID_ENTIDADE = C2.ID_ENTIDADE\n"
             "    AND P2.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n"
             "    AND P2.SITUACAO <> 'C' AND P2.SEQUENCIAL_ROMANEIO IS NULL\n"
             "    AND TRUNC(P2.DATA_EMISSAO) = TRUNC(P.DATA_EMISSAO)\n") +
         (criterio == TCriterio::Regiao
              ? "    AND NVL(P2.SEQUENCIAL_REGIAO_VENDA, 0) = NVL(P.SEQUENCIAL_REGIAO_VENDA, 0)\n"
              : "    AND NVL(P2.ID_EQUIPE_VENDA, 0) = NVL(P.ID_EQUIPE_VENDA, 0)\n") +
         (mesmaEntrega ? "    AND (TRUNC(P2.DATA_ENTREGA) = TRUNC(P.DATA_ENTREGA)\n"
                         "         OR P2.DATA_ENTREGA IS NULL AND P.DATA_ENTREGA IS NULL)\n"
                       : "") +
         ")";
}

}  // namespace

std::string SqlPedidosDisponiveis(TCriterio criterio, bool filtroEntrega, bool carregamento) {
  const bool mesmaEntrega =
      !carregamento && (criterio == TCriterio::Regiao || filtroEntrega);
  std::string sql =
      "SELECT X.*, NVL(ZELTA_VEN.CALCULA_PESO_ITENS_PEDIDO(X.SEQUENCIAL_PEDIDO), 0)"
      " PESO_TOTAL_PEDIDO\n"
      "  FROM (\n" +
      ColunasPedido(carregamento) + "     , " + QtdeZavarudi(criterio, mesmaEntrega) +
      " QTDE_ZAVARUDI,\n"
      "       NVL((SELECT MAX(ECR.PEDIDO_MINIMO) FROM ZELTA_FIN.ESPECIE_COBRANCA_REPRES ECR\n"
      "             WHERE ECR.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE\n"
      "               AND ECR.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA), 0) PEDIDO_MINIMO\n" +
      OrigemPedido() +
      " WHERE P.SEQUENCIAL_ROMANEIO IS NULL\n"
      "   AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
      "   AND EXISTS (SELECT 1 FROM ZELTA_VEN.ITEM_PEDIDO I0"
      " WHERE I0.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO)\n"
      "   AND NVL(P.SITUACAO_SINTEGRA, 'H') NOT IN ('N', 'B')\n";
  sql += carregamento ? "   AND P.SITUACAO <> 'C'\n"
                      : "   AND P.SITUACAO NOT IN ('C', 'R', 'E') AND P.FECHADO = 1\n";
  if (criterio == TCriterio::Regiao)
    sql += "   AND (:REGIAO = 0 OR P.SEQUENCIAL_REGIAO_VENDA = :REGIAO)\n";
  else
    sql +=
        "   AND (:EQUIPE = '0' OR EXISTS (SELECT 1 FROM ZELTA_VEN.EQUIPE_VENDA EV\n"
        "         WHERE EV.ID_EQUIPE_VENDA = P.ID_EQUIPE_VENDA"
        " AND TO_CHAR(EV.CODIGO_EQUIPE_VENDA) = :EQUIPE))\n";
  if (criterio == TCriterio::Equipe || carregamento)
    sql +=
        "   AND EXISTS (SELECT 1 FROM ZELTA_FIN.SITUACAO_CLIENTE SC"
        " WHERE SC.SEQUENCIAL_SITUACAO_CLIENTE = C.SEQUENCIAL_SITUACAO_CLIENTE)\n";
  if (carregamento || filtroEntrega)
    sql += "   AND TRUNC(P.DATA_EMISSAO) BETWEEN :DATA_INICIAL AND :DATA_FINAL\n";
  else
    sql +=
        "   AND (:FILTRAR_DATA = 0 OR TRUNC(P.DATA_EMISSAO) BETWEEN :DATA_INICIAL AND"
        " :DATA_FINAL)\n";
  if (filtroEntrega)
    sql += "   AND TRUNC(P.DATA_ENTREGA) BETWEEN :DATA_INICIAL_FILTRO AND :DATA_FINAL_FILTRO\n";
  if (!carregamento) {
    sql += "   AND (:VISUALIZA_PEDIDOS_USUARIO = 0 OR P.USUARIO_DIGITACAO = USER)\n";
    if (!filtroEntrega) sql += std::string(kMarcaFiltroPedidos) + "\n";
  }
  sql +=
      ") X\n"
      " WHERE NVL(X.VALOR_TOTAL, X.PEDIDO_MINIMO) >= X.PEDIDO_MINIMO\n"
      "    OR (SELECT COUNT(*) FROM ZELTA_FIN.ESPECIE_COBRANCA_CLIENTE ECC"
      " WHERE ECC.CODIGO_CLIENTE = X.CODIGO_CLIENTE) = 1\n"
      "/* Clausula ORDER BY */\n";
  sql += carregamento ? " ORDER BY X.NUMERO_PEDIDO, X.DATA_EMISSAO, X.VALOR_TOTAL, X.CODIGO_CLIENTE,"
                        " X.FANTASIA, X.LOCAL_ENTREGA"
                      : " ORDER BY X.SEQUENCIAL_PEDIDO, X.DATA_EMISSAO, X.VALOR_TOTAL,"
                        " X.CODIGO_CLIENTE, X.FANTASIA, X.LOCAL_ENTREGA";
  return sql;
}

std::string SqlPedidosRomaneio(bool carregamento) {
  // The expedited count is the whole load's (the remove buttons follow it) or, in the
  // loading-order variant, the order's own.
  const std::string ordem = carregamento ? "NVL(P.ORDEM_CARREGAMENTO, 0)"
                                         : "DECODE(NVL(P.ORDEM_CARREGAMENTO, 0), 0, 9999,"
                                           " P.ORDEM_CARREGAMENTO)";
  return "SELECT Y.*, NVL(ZELTA_VEN.CALCULA_PESO_ITENS_PEDIDO(Y.SEQUENCIAL_PEDIDO), 0)"
         " PESO_TOTAL_PEDIDO,\n"
         "       ROW_NUMBER() OVER (ORDER BY Y.ORDEM_ORDENACAO, Y.NUMERO_PEDIDO, Y.DATA_EMISSAO,"
         " Y.VALOR_TOTAL, Y.CODIGO_CLIENTE, Y.LOCAL_ENTREGA) POSICAO,\n" +
         std::string(carregamento ? "       Y.ITEM_EXPEDIDO QDTE_EXPEDIDO,\n"
                                  : "       SUM(Y.ITEM_EXPEDIDO) OVER () QDTE_EXPEDIDO,\n") +
         // The load's order count and zavarudi orders, over the list rather than per row.
         "       COUNT(*) OVER () QUANTIDADE_REGISTROS, SUM(Y.E_ZAVARUDI) OVER () ZAVARUDI\n" +
         "  FROM (\n" + ColunasPedido(true) + "     , " + ordem +
         " ORDEM_ORDENACAO,\n"
         "       (SELECT COUNT(*) FROM ZELTA_VEN.ITEM_PEDIDO IE, ZELTA_VEN.ITEM_PEDIDO_LOTE L\n"
         "         WHERE IE.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
         "           AND L.SEQUENCIAL_ITEM_PEDIDO = IE.SEQUENCIAL_ITEM_PEDIDO) ITEM_EXPEDIDO\n" +
         OrigemPedido() +
         " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
         "   AND P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
         ") Y\n"
         " ORDER BY Y.ORDEM_ORDENACAO, Y.NUMERO_PEDIDO, Y.DATA_EMISSAO, Y.VALOR_TOTAL,"
         " Y.CODIGO_CLIENTE, Y.LOCAL_ENTREGA";
}

std::int64_t CriaRomaneio(std::int64_t pedidoReferencia) {
  const std::int64_t romaneio = ProximoSequencial("ZELTA_VEN.SQ_ROMANEIO");
  ExecutaComando(
      "INSERT INTO ZELTA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA, DATA_SAIDA,\n"
      "       SEQUENCIAL_REGIAO_VENDA, USUARIO_VISTO, CODIGO_OBJETO_CUSTO,"
      " CODIGO_MODALIDADE_FRETE)\n"
      "SELECT :ROMANEIO, P.CODIGO_EMPRESA, SYSDATE, P.DATA_EMISSAO, P.SEQUENCIAL_REGIAO_VENDA,"
      " USER,\n"
      "       (SELECT CP.CODIGO_OBJETO_CUSTO FROM ZELTA_VEN.CATEGORIA_PEDIDO CP\n"
      "         WHERE CP.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO),\n"
      "       NVL(P.CODIGO_MODALIDADE_FRETE, NVL((SELECT TO_NUMBER(PA.FRETE_PADRAO)"
      " FROM ZELTA_VEN.PARAMETROS PA\n"
      "         WHERE PA.CODIGO_EMPRESA = P.CODIGO_EMPRESA), 0))\n"
      "  FROM ZELTA_VEN.PEDIDO P WHERE P.SEQUENCIAL_PEDIDO = :PEDIDO",
      {{"ROMANEIO", Chave(romaneio)}, {"PEDIDO", Chave(pedidoReferencia)}});
  return romaneio;
}

int ZavarudiRomaneio(std::int64_t romaneio) {
  return static_cast<int>(
      ValorConsulta("SELECT COUNT(*) FROM ZELTA_VEN.PEDIDO P, ZELTA_FIN.CLIENTE C,"
                    " ZELTA_FIN.REPRESENTANTE R\n"
                    " WHERE P.SEQUENCIAL_ROMANEIO = :R AND C.CODIGO_CLIENTE = P.CODIGO_CLIENTE\n"
                    "   AND R.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE\n"
                    "   AND R.COMPOSICAO = 'R' AND R.ID_ENTIDADE = C.ID_ENTIDADE",
                    {{"R", Chave(romaneio)}})
          .AsInteger());
}

int MaiorOrdemCarregamento(std::int64_t romaneio) {
  rtl::Variant v = ValorConsulta(
      "SELECT MAX(NVL(ORDEM_CARREGAMENTO, 0)) FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO = :R",
      {{"R", Chave(romaneio)}});
  return v.IsNull() ? 0 : static_cast<int>(v.AsInteger());
}

int QuantidadePedidosRomaneio(std::int64_t romaneio) {
  return static_cast<int>(
      ValorConsulta("SELECT COUNT(*) FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO = :R",
                    {{"R", Chave(romaneio)}})
          .AsInteger());
}

namespace {

// Locks the load's row while it may still take orders: there, not cancelled, not sealed.
bool TravaRomaneioMontagem(std::int64_t romaneio) {
  return !ValorConsulta(
              "SELECT SEQUENCIAL_ROMANEIO FROM ZELTA_VEN.ROMANEIO\n"
              " WHERE SEQUENCIAL_ROMANEIO = :R AND NVL(SITUACAO, 'A') <> 'C'\n"
              "   AND NUMERO_LACRE IS NULL FOR UPDATE",
              {{"R", Chave(romaneio)}})
              .IsNull();
}

}  // namespace

namespace {

// Orders attached by one statement: fewer round trips, and an IN list every engine takes.
constexpr std::size_t kBlocoAnexo = 100;

// Attaches pedidos[inicio, fim), all of one clerk and instant, to the locked load: the orders
// still in no load and not cancelled are locked first, so the update takes exactly those; the
// others are the ones another clerk took meanwhile.
void AnexaBloco(std::int64_t romaneio, const std::vector<TPedidoIncluir>& pedidos,
                std::size_t inicio, std::size_t fim, std::vector<std::string>& tomados) {
  std::vector<std::pair<std::string, rtl::Variant>> chaves, ordens;
  std::string lista, casos;
  for (std::size_t k = inicio; k < fim; ++k) {
    const std::string n = std::to_string(k - inicio);
    lista += (lista.empty() ? ":P" : ", :P") + n;
    chaves.emplace_back("P" + n, Chave(pedidos[k].pedido));
    if (pedidos[k].ordem >= 0) {
      casos += " WHEN :P" + n + " THEN :O" + n;
      ordens.emplace_back("O" + n, rtl::Variant(static_cast<long long>(pedidos[k].ordem)));
    }
  }
  const std::string livres = " WHERE SEQUENCIAL_PEDIDO IN (" + lista +
                             ")\n   AND SEQUENCIAL_ROMANEIO IS NULL AND NVL(SITUACAO, 'A') <> 'C'";
  data::TQuery q(&Database1());
  q.SetSQLText("SELECT SEQUENCIAL_PEDIDO FROM ZELTA_VEN.PEDIDO" + livres + "\n FOR UPDATE");
  for (const auto& [nome, valor] : chaves) q.ParamByName(nome)->SetValue(valor);
  q.Open();
  std::set<std::int64_t> travados;
  for (q.First(); !q.Eof(); q.Next()) travados.insert(q.Fields()[0]->AsInteger());
  q.Close();
  for (std::size_t k = inicio; k < fim; ++k)
    if (!travados.count(pedidos[k].pedido)) tomados.push_back(pedidos[k].numero);
  if (travados.empty()) return;
  data::TQuery u(&Database1());
  u.SetSQLText("UPDATE ZELTA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = :ROMANEIO,\n"
               "       USUARIO_INCLUSAO_ROMANEIO = :USUARIO, DATA_INCLUSAO_ROMANEIO = :DATA" +
               (casos.empty() ? std::string()
                              : ",\n       ORDEM_CARREGAMENTO = CASE SEQUENCIAL_PEDIDO" + casos +
                                    " ELSE ORDEM_CARREGAMENTO END") +
               "\n" + livres);
  for (const auto& [nome, valor] : chaves) u.ParamByName(nome)->SetValue(valor);
  for (const auto& [nome, valor] : ordens) u.ParamByName(nome)->SetValue(valor);
  u.ParamByName("ROMANEIO")->SetValue(Chave(romaneio));
  u.ParamByName("USUARIO")->SetValue(rtl::Variant(pedidos[inicio].usuario));
  u.ParamByName("DATA")->SetValue(rtl::Variant(pedidos[inicio].data));
  u.ExecSQL();
}

}  // namespace

std::vector<std::string> IncluiPedidos(std::int64_t romaneio,
                                       const std::vector<TPedidoIncluir>& pedidos) {
  std::vector<std::string> tomados;
  bool romaneioAlterado = false;
  EmTransacao([&] {
    if (!TravaRomaneioMontagem(romaneio)) {
      romaneioAlterado = true;
      return;
    }
    // An order is attached only while still in no load: a clerk who took it meanwhile keeps it.
    for (std::size_t inicio = 0; inicio < pedidos.size();) {
      std::size_t fim = inicio + 1;
      while (fim < pedidos.size() && fim - inicio < kBlocoAnexo &&
             pedidos[fim].usuario == pedidos[inicio].usuario &&
             pedidos[fim].data == pedidos[inicio].data)
        ++fim;
      AnexaBloco(romaneio, pedidos, inicio, fim, tomados);
      inicio = fim;
    }
  });
  if (romaneioAlterado)
    RecusaLinhaAlterada("O romaneio " + std::to_string(romaneio) +
                        " foi excluído, cancelado ou lacrado");
  return tomados;
}

std::map<std::int64_t, rtl::TDateTime> VencimentosMaisAntigos(std::int64_t empresa) {
  std::map<std::int64_t, rtl::TDateTime> r;
  rtl::Variant valida = ValorConsulta(
      "SELECT NVL(VALIDA_CLIENTE_DEV_ROMANEIO, 0) FROM ZELTA_VEN.PARAMETROS"
      " WHERE CODIGO_EMPRESA = :EMPRESA",
      {{"EMPRESA", Chave(empresa)}});
  if (valida.IsNull() || valida.AsInteger() != 1) return r;
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT D.CODIGO_CLIENTE, MIN(D.VENCIMENTO) FROM (\n"
      "SELECT T.CODIGO_CLIENTE, T.DATA_VENCIMENTO VENCIMENTO\n"
      "  FROM ZELTA_FIN.TITULO_RECEBER T, ZELTA_FIN.ESPECIE_COBRANCA EC\n"
      " WHERE EC.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA AND EC.TIPO IN ('CO', 'CA')\n"
      "   AND T.DATA_BAIXA IS NULL AND T.DATA_VENCIMENTO < TRUNC(SYSDATE)\n"
      "   AND T.CODIGO_EMPRESA_LOCAL = :EMPRESA\n"
      "UNION ALL\n"
      "SELECT C.CODIGO_CLIENTE, C.VENCIMENTO\n"
      "  FROM ZELTA_FIN.CHEQUE_PRE C\n"
      " WHERE C.CODIGO_EMPRESA = :EMPRESA AND C.DATA_BAIXA IS NULL\n"
      "   AND EXISTS (SELECT 1 FROM ZELTA_FIN.MOVIMENTO_CHEQUE_PRE M, ZELTA_FIN.MOTIVO_DEVOLUCAO MD\n"
      "                WHERE M.SEQUENCIAL_CHEQUE_PRE = C.SEQUENCIAL_CHEQUE_PRE\n"
      "                  AND M.TIPO_MOVIMENTO = 2\n"
      "                  AND MD.ID_MOTIVO_DEVOLUCAO = M.ID_MOTIVO_DEVOLUCAO)) D\n"
      " WHERE D.CODIGO_CLIENTE IS NOT NULL\n"
      " GROUP BY D.CODIGO_CLIENTE");
  q.ParamByName("EMPRESA")->SetValue(Chave(empresa));
  q.Open();
  for (q.First(); !q.Eof(); q.Next())
    if (!q.Fields()[1]->IsNull())
      r.emplace(q.Fields()[0]->AsInteger(), q.Fields()[1]->AsDateTime());
  return r;
}

std::vector<std::string> RemovePedidos(std::int64_t romaneio,
                                       const std::vector<std::int64_t>& pedidos) {
  std::vector<std::string> alterados;
  EmTransacao([&] {
    for (std::int64_t p : pedidos) {
      const std::int64_t n = ExecutaComando(
          "UPDATE ZELTA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = NULL, ORDEM_CARREGAMENTO = 0\n"
          " WHERE SEQUENCIAL_PEDIDO = :PEDIDO AND SEQUENCIAL_ROMANEIO = :ROMANEIO\n"
          "   AND NVL(SITUACAO, 'A') <> 'F'",
          {{"PEDIDO", Chave(p)}, {"ROMANEIO", Chave(romaneio)}});
      if (n == 0) {
        rtl::Variant numero =
            ValorConsulta("SELECT NUMERO_PEDIDO FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P",
                          {{"P", Chave(p)}});
        alterados.push_back(numero.IsNull() ? std::to_string(p) : numero.AsString());
      }
    }
  });
  return alterados;
}

bool ExcluiRomaneioVazio(std::int64_t romaneio, bool itensRomaneio) {
  std::int64_t n = 0;
  EmTransacao([&] {
    n = ExecutaComando(
        std::string("DELETE FROM ZELTA_VEN.ROMANEIO\n"
                    " WHERE SEQUENCIAL_ROMANEIO = :R AND USUARIO_VISTO = USER\n"
                    "   AND NOT EXISTS (SELECT 1 FROM ZELTA_VEN.PEDIDO P"
                    " WHERE P.SEQUENCIAL_ROMANEIO = :R)") +
            (itensRomaneio ? "\n   AND NOT EXISTS (SELECT 1 FROM ZELTA_VEN.ITEM_ROMANEIO IR"
                             " WHERE IR.SEQUENCIAL_ROMANEIO = :R)"
                           : ""),
        {{"R", Chave(romaneio)}});
  });
  return n > 0;
}

void NumeraOrdemCarregamento(std::int64_t romaneio, const std::vector<std::int64_t>& pedidos) {
  EmTransacao([&] {
    int ordem = 0;
    for (std::int64_t p : pedidos)
      ExecutaComando(
          "UPDATE ZELTA_VEN.PEDIDO SET ORDEM_CARREGAMENTO = :O"
          " WHERE SEQUENCIAL_PEDIDO = :P AND SEQUENCIAL_ROMANEIO = :R",
          {{"O", rtl::Variant(static_cast<long long>(++ordem))},
           {"P", Chave(p)},
           {"R", Chave(romaneio)}});
  });
}

void RenumeraRomaneio(std::int64_t romaneio, bool carregamento) {
  data::TQuery q(&Database1());
  q.SetSQLText(std::string("SELECT SEQUENCIAL_PEDIDO, NVL(ORDEM_CARREGAMENTO, 0) ORDEM"
                           " FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO = :R\n") +
               (carregamento ? " ORDER BY NVL(ORDEM_CARREGAMENTO, 0), NUMERO_PEDIDO"
                             : " ORDER BY DECODE(NVL(ORDEM_CARREGAMENTO, 0), 0, 9999,"
                               " ORDEM_CARREGAMENTO), NUMERO_PEDIDO"));
  q.ParamByName("R")->SetValue(Chave(romaneio));
  q.Open();
  // Only the orders whose place changes are written.
  std::vector<std::pair<std::int64_t, int>> mudam;
  int posicao = 0;
  for (q.First(); !q.Eof(); q.Next())
    if (q.Fields()[1]->AsInteger() != ++posicao)
      mudam.emplace_back(q.Fields()[0]->AsInteger(), posicao);
  q.Close();
  EmTransacao([&] {
    for (const auto& [pedido, ordem] : mudam)
      ExecutaComando(
          "UPDATE ZELTA_VEN.PEDIDO SET ORDEM_CARREGAMENTO = :O"
          " WHERE SEQUENCIAL_PEDIDO = :P AND SEQUENCIAL_ROMANEIO = :R",
          {{"O", rtl::Variant(static_cast<long long>(ordem))},
           {"P", Chave(pedido)},
           {"R", Chave(romaneio)}});
  });
}

void AtribuiOrdemCarregamento(const std::vector<std::int64_t>& pedidos, int ordem) {
  EmTransacao([&] {
    for (std::int64_t p : pedidos)
      ExecutaComando(
          "UPDATE ZELTA_VEN.PEDIDO SET ORDEM_CARREGAMENTO = :O WHERE SEQUENCIAL_PEDIDO = :P",
          {{"O", rtl::Variant(static_cast<long long>(ordem))}, {"P", Chave(p)}});
  });
}

double PesoRomaneio(std::int64_t romaneio) {
  rtl::Variant v = ValorConsulta(
      "SELECT SUM(NVL(ZELTA_VEN.CALCULA_PESO_ITENS_PEDIDO(P.SEQUENCIAL_PEDIDO), 0))"
      "  FROM ZELTA_VEN.PEDIDO P WHERE P.SEQUENCIAL_ROMANEIO = :R",
      {{"R", Chave(romaneio)}});
  return v.IsNull() ? 0.0 : v.AsFloat();
}

double PesoItensRomaneio(std::int64_t romaneio) {
  rtl::Variant v = ValorConsulta(
      "SELECT SUM(NVL(CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'P' THEN I.QUANTIDADE\n"
      "                    ELSE PR.PESO_BRUTO * I.QUANTIDADE END, 0))\n"
      "  FROM ZELTA_VEN.PEDIDO P, ZELTA_VEN.ITEM_PEDIDO I, ZELTA_VEN.PRODUTO PR\n"
      " WHERE P.SEQUENCIAL_ROMANEIO = :R AND I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
      "   AND PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO",
      {{"R", Chave(romaneio)}});
  return v.IsNull() ? 0.0 : v.AsFloat();
}

std::int64_t PedidoObjetoCustoDiferente(std::int64_t romaneio,
                                        const std::vector<std::int64_t>& pedidos,
                                        std::int64_t pedidoReferencia) {
  auto objetoPedido = [](std::int64_t p) {
    return ValorConsulta(
        "SELECT NVL(CP.CODIGO_OBJETO_CUSTO, 0) FROM ZELTA_VEN.PEDIDO P\n"
        "  LEFT JOIN ZELTA_VEN.CATEGORIA_PEDIDO CP"
        " ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO\n"
        " WHERE P.SEQUENCIAL_PEDIDO = :P",
        {{"P", Chave(p)}});
  };
  const rtl::Variant objeto =
      romaneio == 0 ? objetoPedido(pedidoReferencia)
                    : ValorConsulta("SELECT NVL(CODIGO_OBJETO_CUSTO, 0) FROM ZELTA_VEN.ROMANEIO"
                                    " WHERE SEQUENCIAL_ROMANEIO = :R",
                                    {{"R", Chave(romaneio)}});
  for (std::int64_t p : pedidos) {
    const rtl::Variant doPedido = objetoPedido(p);
    const long long a = objeto.IsNull() ? 0 : objeto.AsInteger();
    const long long b = doPedido.IsNull() ? 0 : doPedido.AsInteger();
    if (a != b) return p;
  }
  return 0;
}

void EnviaExpedicao(std::int64_t romaneio, const std::string& observacoes, bool inverte) {
  bool alterado = false;
  EmTransacao([&] {
    if (ValorConsulta("SELECT SEQUENCIAL_ROMANEIO FROM ZELTA_VEN.ROMANEIO\n"
                      " WHERE SEQUENCIAL_ROMANEIO = :R AND NVL(EXPEDIDO, 0) = 0 FOR UPDATE",
                      {{"R", Chave(romaneio)}})
            .IsNull()) {
      alterado = true;
      return;
    }
    if (inverte) {
      data::TQuery q(&Database1());
      q.SetSQLText(
          "SELECT SEQUENCIAL_PEDIDO FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO = :R"
          " ORDER BY ORDEM_CARREGAMENTO DESC, NUMERO_PEDIDO DESC");
      q.ParamByName("R")->SetValue(Chave(romaneio));
      q.Open();
      std::vector<std::int64_t> pedidos;
      for (q.First(); !q.Eof(); q.Next()) pedidos.push_back(q.Fields()[0]->AsInteger());
      NumeraOrdemCarregamento(romaneio, pedidos);
    }
    ExecutaComando(
        "UPDATE ZELTA_VEN.ROMANEIO SET EXPEDIDO = 1, OBSERVACOES = :O"
        " WHERE SEQUENCIAL_ROMANEIO = :R",
        {{"O", rtl::Variant(observacoes)}, {"R", Chave(romaneio)}});
  });
  if (alterado)
    RecusaLinhaAlterada("O romaneio " + std::to_string(romaneio) +
                        " foi enviado para expedição ou excluído");
}

std::string RecusaRomaneioRoteirizado(std::int64_t romaneio) {
  const bool integrado =
      ValorConsulta("SELECT COUNT(*) FROM ZELTA_VEN.PEDIDO P, ZELTA_VEN.PEDIDO_INTEGRACAO PI\n"
                    " WHERE P.SEQUENCIAL_ROMANEIO = :R AND PI.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
                    "   AND NVL(PI.SITUACAO_INTEGRACAO, 'P') IN ('E', 'R')",
                    {{"R", Chave(romaneio)}})
          .AsInteger() > 0;
  if (!integrado) return "";
  const rtl::Variant permite = ValorConsulta(
      "SELECT NVL(PERMITE_ALTERAR_ROM_INTEGRADO, 0) FROM ZELTA_RH.FUNCIONARIO"
      " WHERE USERNAME = USER");
  if (!permite.IsNull() && permite.AsInteger() == 1) return "";
  const rtl::Variant layout = ValorConsulta(
      "SELECT NVL(PA.LAYOUT_EXPORTACAO_DADOS, 0) FROM ZELTA_VEN.PARAMETROS PA,"
      " ZELTA_VEN.ROMANEIO R WHERE PA.CODIGO_EMPRESA = R.CODIGO_EMPRESA"
      " AND R.SEQUENCIAL_ROMANEIO = :R",
      {{"R", Chave(romaneio)}});
  const long long l = layout.IsNull() ? 0 : layout.AsInteger();
  const std::string nome = l == 1   ? "Roteirizador"
                           : l == 2 ? "Roteirizador Visilog"
                           : l == 3 ? "Pathfind"
                                    : "";
  return "Atenção! Usuário sem permissão para alterar a carga de um romaneio que já foi integrado"
         " no " +
         nome + "! Verifique!";
}

std::string SqlRomaneiosAbertos() {
  return "SELECT SEQUENCIAL_ROMANEIO \"Romaneio\", DATA \"Data\" FROM ZELTA_VEN.ROMANEIO"
         " WHERE USUARIO_VISTO = USER AND NVL(EXPEDIDO, 0) = 0";
}

bool PossuiRomaneioAberto() {
  return ValorConsulta("SELECT COUNT(*) FROM ZELTA_VEN.ROMANEIO"
                       " WHERE USUARIO_VISTO = USER AND NVL(EXPEDIDO, 0) = 0")
             .AsInteger() > 0;
}

std::string SqlRomaneiosSelecionaveis(bool regiao) {
  if (regiao)
    return "SELECT DISTINCT R.SEQUENCIAL_ROMANEIO \"Romaneio\", R.DATA \"Data\","
           " RV.DESCRICAO \"Região de Venda\"\n"
           "  FROM ZELTA_VEN.ROMANEIO R, ZELTA_FIN.REGIAO_VENDA RV, ZELTA_FIN.REGIAO_USUARIO RU\n"
           " WHERE RV.SEQUENCIAL_REGIAO_VENDA = R.SEQUENCIAL_REGIAO_VENDA\n"
           "   AND RU.SEQUENCIAL_REGIAO_VENDA = RV.SEQUENCIAL_REGIAO_VENDA\n"
           "   AND RU.USUARIO = R.USUARIO_VISTO\n"
           "   AND R.NUMERO_LACRE IS NULL AND TRUNC(R.DATA) >= TRUNC(SYSDATE) - 90\n"
           "   AND R.CODIGO_EMPRESA = :EMPRESA";
  return "SELECT DISTINCT R.SEQUENCIAL_ROMANEIO \"Romaneio\", R.DATA \"Data\","
         " EV.DESCRICAO \"Equipe de Venda\"\n"
         "  FROM ZELTA_VEN.ROMANEIO R, ZELTA_VEN.PEDIDO P, ZELTA_VEN.EQUIPE_VENDA EV,"
         " ZELTA_VEN.EQUIPE_VENDA_USUARIO EU\n"
         " WHERE P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO\n"
         "   AND EV.ID_EQUIPE_VENDA = P.ID_EQUIPE_VENDA\n"
         "   AND EU.ID_EQUIPE_VENDA = EV.ID_EQUIPE_VENDA AND EU.USERNAME = R.USUARIO_VISTO\n"
         "   AND R.NUMERO_LACRE IS NULL AND TRUNC(R.DATA) >= TRUNC(SYSDATE) - 90\n"
         "   AND R.CODIGO_EMPRESA = :EMPRESA";
}

}  // namespace montagem
