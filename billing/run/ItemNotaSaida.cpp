#include "billing/run/ItemNotaSaida.h"

#include "frame/routines/U_ZELTA.h"
#include "platform/rtl/Rounding.h"
#include "platform/rtl/SysUtils.h"

double ValorTotalItem(bool frig, bool porPeso, double quantidade, double peso, double unitario,
                      double desconto) {
  const double base = frig && porPeso ? peso : quantidade;
  return rtl::RoundDecimal(base * unitario * (1 - desconto / 100), 2, rtl::TieBreak::HalfEven);
}

std::optional<std::string> VerificaPesagens(data::TDatabase& db, std::int64_t idItem,
                                            bool porUnidade, double quantidade) {
  data::TQuery q(&db);
  q.SetSQLText(
      "SELECT COUNT(*) QUANTIDADE, NVL(SUM(PESO), 0) PESO FROM ZELTA_VEN.ITEM_SAIDA_PRODUTO_LOTE"
      " WHERE ID_ITEM_SAIDA_PRODUTO = :ITEM");
  q.ParamByName("ITEM")->SetValue(rtl::Variant(idItem));
  q.Open();
  const double linhas = q.FieldByName("QUANTIDADE")->AsFloat();
  if (linhas == 0) return std::nullopt;
  // Compared as the clerk reads them: whole units, or kilos to the gram.
  const char* formato = porUnidade ? ",0" : ",0.000";
  const std::string pesagens =
      rtl::FormatFloat(formato, porUnidade ? linhas : q.FieldByName("PESO")->AsFloat());
  const std::string item =
      rtl::FormatFloat(formato, porUnidade ? static_cast<double>(static_cast<std::int64_t>(quantidade))
                                           : quantidade);
  if (pesagens == item) return std::nullopt;
  return "O total de pesagens ( " + pesagens + " ), não confere com a quantidade do item ( " +
         item + " ) !";
}

double PesoLiquidoAposPesagem(double pesoLiquido, double anterior, double novo) {
  return rtl::RoundDecimal(pesoLiquido - anterior + novo, 3);
}

bool CompletaItemTributado(data::TDatabase& db, TItemTributado& item) {
  if (item.pauta.IsNull()) {
    const rtl::Variant tabela = LeConfiguracao("TABELA_PAUTA");
    data::TQuery q(&db);
    q.SetSQLText(
        "SELECT MAX(T.PRECO) FROM ZELTA_VEN.TABELA_PRECO_ITEM T, ZELTA_VEN.PRODUTO P\n"
        " WHERE T.SEQUENCIAL_TABELA_PRECO = :TABELA AND T.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO\n"
        "   AND P.CODIGO_PRODUTO = :PRODUTO AND T.PRECO > 0");
    q.ParamByName("TABELA")->SetValue(tabela.IsNull() ? rtl::Variant(0) : tabela);
    q.ParamByName("PRODUTO")->SetValue(item.codigo_produto);
    q.Open();
    item.pauta = q.Fields()[0]->IsNull() ? rtl::Variant(0.0) : q.Fields()[0]->Value();
  }
  if (!item.natureza.IsNull() && !item.aliquota_icms.IsNull() && !item.aliquota_reducao.IsNull())
    return true;
  data::TQuery g(&db);
  g.SetSQLText(
      "SELECT G.CODIGO_NATUREZA_OPERACAO, NVL(G.ALIQUOTA, 0) ALIQUOTA, NVL(G.REDUCAO, 0) REDUCAO\n"
      "  FROM ZELTA_VEN.ITEM_GRUPO_ICMS G, ZELTA_VEN.PRODUTO P, ZELTA_FIN.CLIENTE C,\n"
      "       ZELTA_MAT.ESTADO E\n"
      " WHERE P.CODIGO_PRODUTO = :PRODUTO AND G.SEQUENCIAL_GRUPO_ICMS = P.SEQUENCIAL_GRUPO_ICMS\n"
      "   AND G.SEQUENCIAL_CATEGORIA_PEDIDO = :CATEGORIA AND C.CODIGO_CLIENTE = :CLIENTE\n"
      "   AND E.UF = C.UF AND G.DESTINO = E.CODIGO_REGIAO_UF\n"
      " ORDER BY G.SEQUENCIAL_ITEM_GRUPO_ICMS");
  g.ParamByName("PRODUTO")->SetValue(item.codigo_produto);
  g.ParamByName("CATEGORIA")->SetValue(item.categoria);
  g.ParamByName("CLIENTE")->SetValue(item.cliente);
  g.Open();
  if (g.IsEmpty()) return false;
  item.natureza = g.FieldByName("CODIGO_NATUREZA_OPERACAO")->Value();
  item.aliquota_icms = g.FieldByName("ALIQUOTA")->Value();
  item.aliquota_reducao = g.FieldByName("REDUCAO")->Value();
  return true;
}
