#include "billing/run/ExpedicaoPedido.h"

#include "frame/routines/Consulta.h"
#include "frame/DataModuleLibrary.h"

namespace {

constexpr const char* kSqlPedido =
    "SELECT 0 SELECIONA, P.SEQUENCIAL_PEDIDO, P.NUMERO_PEDIDO, P.DATA_EMISSAO, P.DATA_ENTREGA,\n"
    "       P.SEQUENCIAL_CATEGORIA_PEDIDO, CP.DESCRICAO DESCRICAO_CATEGORIA, P.CODIGO_CLIENTE,\n"
    "       SUBSTR(ZELTA_FIN.pkg_cliente.retorna_nome_cliente(P.CODIGO_CLIENTE,\n"
    "              P.CODIGO_EMPRESA), 1, 60) NOME_CLIENTE,\n"
    "       P.CODIGO_REPRESENTANTE, REP.NOME RAZAO_SOCIAL_REPRESENTANTE, P.SITUACAO,\n"
    "       P.SEQUENCIAL_ROMANEIO, NVL(P.EXPEDIDO, 0) EXPEDIDO, P.CODIGO_EMPRESA,\n"
    "       (SELECT COUNT(*) FROM ZELTA_VEN.ITEM_PEDIDO I\n"
    "         WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) QUANTIA_ITENS,\n"
    "       (SELECT COUNT(*) FROM ZELTA_VEN.ITEM_PEDIDO I\n"
    "         WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO AND I.EXPEDIDO = 1) COUNT_EXPEDIDO\n"
    "  FROM ZELTA_VEN.PEDIDO P\n"
    "  LEFT JOIN ZELTA_VEN.CATEGORIA_PEDIDO CP\n"
    "    ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO\n"
    "  LEFT JOIN ZELTA_FIN.REPRESENTANTE REP ON REP.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE\n"
    " WHERE P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
    "   AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA";

// Quantities in units and weight: what was stored, or else what was ordered (by unit for
// items sold by the unit, by weight otherwise).
constexpr const char* kSqlItens =
    "SELECT I.SEQUENCIAL_ITEM_PEDIDO, I.SEQUENCIAL_PEDIDO, I.SEQUENCIAL_PRODUTO,\n"
    "       PR.CODIGO_PRODUTO, PR.DESCRICAO DESCRICAO_PRODUTO, CP.VENDA_EXPORTACAO_INDIRETA,\n"
    "       CP.TOLERANCIA, CP.BLOQUEIO_POR_LIMITE, I.EXPEDIDO, I.QUANTIDADE_PESO_BRUTO,\n"
    "       I.QUANTIDADE_FATURAR, I.TIPO_UNIDADE_MEDIDA, I.VALOR_UNITARIO, CL.CGC_MATRIZ,\n"
    "       NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) UNIDADE,\n"
    "       CP.INF_PESO_BRUTO_FECHA_ROMANEIO, I.NUMERO_LOTE_PRODUTO, P.CODIGO_EMPRESA,\n"
    "       I.VALOR_TOTAL VALOR_ITEM, P.VALOR_TOTAL VALOR_PEDIDO,\n"
    "       (SELECT SUM(T.QUANTIDADE_PESO) FROM ZELTA_VEN.ITEM_PEDIDO T\n"
    "         WHERE T.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO) QUANTIDADE_QUILOS,\n"
    "       (SELECT SUM(T.QUANTIDADE_PESO_BRUTO) FROM ZELTA_VEN.ITEM_PEDIDO T\n"
    "         WHERE T.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO) QUANTIDADE_QUILOS_BRUTO,\n"
    "       CASE WHEN NVL(I.QUANTIDADE_EXPEDIDO, 0) <> 0 THEN I.QUANTIDADE_EXPEDIDO\n"
    "            WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN I.QUANTIDADE\n"
    "            ELSE I.QUANTIDADE / NULLIF(PR.PESO_LIQUIDO, 0) END QUANTIDADE_EXPEDIDO,\n"
    "       CASE WHEN NVL(I.QUANTIDADE_PESO, 0) <> 0 THEN I.QUANTIDADE_PESO\n"
    "            WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN I.QUANTIDADE * PR.PESO_LIQUIDO\n"
    "            ELSE I.QUANTIDADE END QUANTIDADE_PESO,\n"
    "       CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN I.QUANTIDADE\n"
    "            ELSE I.QUANTIDADE / NULLIF(PR.PESO_LIQUIDO, 0) END QUANTIDADE_UND_PEDIDO,\n"
    "       CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN I.QUANTIDADE * PR.PESO_LIQUIDO\n"
    "            ELSE I.QUANTIDADE END QUANTIDADE_PESO_PEDIDO\n"
    "  FROM ZELTA_VEN.ITEM_PEDIDO I\n"
    "  JOIN ZELTA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO\n"
    "  JOIN ZELTA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
    "  LEFT JOIN ZELTA_VEN.CATEGORIA_PEDIDO CP\n"
    "    ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO\n"
    "  LEFT JOIN ZELTA_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = P.CODIGO_CLIENTE\n"
    " WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
    "   AND I.MODO_EMBARQUE = 'B'\n"
    "   AND P.SITUACAO = 'A'\n"
    " ORDER BY I.SEQUENCIAL_ITEM_PEDIDO";

constexpr const char* kSqlGravaItem =
    "UPDATE ZELTA_VEN.ITEM_PEDIDO\n"
    "   SET QUANTIDADE_EXPEDIDO = :QUANTIDADE_EXPEDIDO, QUANTIDADE_PESO = :QUANTIDADE_PESO,\n"
    "       QUANTIDADE_FATURAR = :QUANTIDADE_EXPEDIDO,\n"
    "       QUANTIDADE_PESO_BRUTO = :QUANTIDADE_PESO_BRUTO, EXPEDIDO = 0,\n"
    "       NUMERO_LOTE_PRODUTO = :NUMERO_LOTE_PRODUTO\n"
    " WHERE SEQUENCIAL_ITEM_PEDIDO = :OLD_SEQUENCIAL_ITEM_PEDIDO";

}  // namespace

void PreparaPedidoExpedicao(data::TQuery& q) {
  q.SetSQLText(kSqlPedido);
  q.SetCachedUpdates(true);
}

void PreparaItensExpedicao(data::TQuery& q, data::TUpdateSQL& upd) {
  q.SetSQLText(kSqlItens);
  // Typed once: the expedited quantity and weight are edited in the grid as numbers.
  for (const char* c : {"QUANTIDADE_EXPEDIDO", "QUANTIDADE_PESO", "QUANTIDADE_PESO_BRUTO",
                        "QUANTIDADE_UND_PEDIDO", "QUANTIDADE_PESO_PEDIDO"})
    if (!q.FindField(c)) q.AddField(c, data::ftFloat);
  upd.ModifySQL().SetText(kSqlGravaItem);
  upd.InsertSQL().SetText("/* nada */");
  upd.DeleteSQL().SetText("/* nada */");
  q.SetCachedUpdates(true);
  q.SetUpdateObject(&upd);
}

void FormataItensExpedicao(data::TDataSet& q) {
  for (const char* c : {"QUANTIDADE_EXPEDIDO", "QUANTIDADE_UND_PEDIDO"})
    if (data::TField* f = q.FindField(c)) f->SetDisplayFormat(",0.00");
  for (const char* c : {"QUANTIDADE_PESO", "QUANTIDADE_PESO_BRUTO", "QUANTIDADE_QUILOS",
                        "QUANTIDADE_QUILOS_BRUTO", "QUANTIDADE_PESO_PEDIDO"})
    if (data::TField* f = q.FindField(c)) f->SetDisplayFormat(",0.000");
}

TSituacaoExpedicao SituacaoExpedicao(const data::TDataSet& pedido) {
  TSituacaoExpedicao s;
  std::string situacao = pedido.FieldByName("SITUACAO")->AsString();
  const char* deveAprovado = "Pedido deve estar com situação \"Aprovado\".";
  if (pedido.FieldByName("EXPEDIDO")->AsInteger() == 1) {
    if (situacao == "F") {
      s.Recusa = "Pedido já faturado. Nenhuma alteração será permitida.";
    } else if (situacao != "A") {
      s.Recusa = deveAprovado;
    } else if (pedido.FieldByName("QUANTIA_ITENS")->AsInteger() ==
               pedido.FieldByName("COUNT_EXPEDIDO")->AsInteger()) {
      s.Pergunta = "Pedido já foi expedido. Deseja alterar os dados de expedição?";
    }
  } else if (situacao != "A") {
    s.Recusa = deveAprovado;
  }
  return s;
}

std::optional<TRecusaItem> ValidaItemExpedicao(const data::TDataSet& item) {
  const data::TField* quantidade = item.FieldByName("QUANTIDADE_EXPEDIDO");
  if (quantidade->IsNull() || quantidade->AsFloat() < 0)
    return TRecusaItem{"A \"quantidade\" não pode ser menor que zero!", "QUANTIDADE_EXPEDIDO"};
  const data::TField* peso = item.FieldByName("QUANTIDADE_PESO");
  if (!peso->IsNull() && peso->AsFloat() < 0)
    return TRecusaItem{"O \"peso\" não pode ser menor zero!", "QUANTIDADE_PESO"};
  return std::nullopt;
}

void ConcluiExpedicao(const rtl::Variant& sequencialPedido, data::TDataSet& itens) {
  // Every item shown is written as the grid shows it: an item the clerk did not touch shows
  // what was ordered and must reach billing so, not as the empty quantity and weight it has.
  if (itens.Active()) {
    data::TQuery grava(&Database1());
    grava.SetSQLText(kSqlGravaItem);
    const data::TBookmark marca = itens.GetBookmark();
    itens.DisableControls();
    try {
      for (itens.First(); !itens.Eof(); itens.Next()) {
        for (const char* c : {"QUANTIDADE_EXPEDIDO", "QUANTIDADE_PESO", "QUANTIDADE_PESO_BRUTO",
                              "NUMERO_LOTE_PRODUTO"})
          grava.ParamByName(c)->SetValue(itens.FieldByName(c)->Value());
        grava.ParamByName("OLD_SEQUENCIAL_ITEM_PEDIDO")
            ->SetValue(itens.FieldByName("SEQUENCIAL_ITEM_PEDIDO")->Value());
        grava.ExecSQL();
      }
    } catch (...) {
      itens.GotoBookmark(marca);
      itens.EnableControls();
      throw;
    }
    itens.GotoBookmark(marca);
    itens.EnableControls();
  }
  ExecutaComando(
      "UPDATE ZELTA_VEN.ITEM_PEDIDO SET EXPEDIDO = 1"
      " WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO",
      {{"SEQUENCIAL_PEDIDO", sequencialPedido}});
  // The order as a whole is expedited too: that is what puts it on the load editor's list.
  ExecutaComando(
      "UPDATE ZELTA_VEN.PEDIDO SET EXPEDIDO = 1"
      " WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO",
      {{"SEQUENCIAL_PEDIDO", sequencialPedido}});
}
