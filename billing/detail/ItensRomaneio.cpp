#include "billing/detail/ItensRomaneio.h"

#include <chrono>
#include <cmath>
#include <thread>

#include "frame/DataModuleLibrary.h"
#include "platform/rtl/Rounding.h"
#include "platform/rtl/SysUtils.h"

namespace {

// The unit an item is measured in: the product's weight unit, else its unit.
#define ZELTA_UNIDADE_PRODUTO "NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA)"
// A reader-less item's share of the load's total under the list: by the kilo or by the piece.
#define ZELTA_VALOR_SEM_LEITOR(unidade, peso, expedido, unitario)                             \
  "ROUND(CASE WHEN " unidade " = 'KG' THEN NVL(" peso ", 0) ELSE NVL(" expedido ", 0) END\n" \
  "      * NVL(" unitario ", 0), 2)"

// The load's orders and the items the list shows.
constexpr const char* kItensDaCarga =
    "  FROM ZELTA_VEN.PEDIDO P\n"
    "  JOIN ZELTA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO\n"
    "  JOIN ZELTA_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
    "  JOIN ZELTA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n";
constexpr const char* kCondicaoItens =
    " WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
    // The orders of one load share their situation, which a server cannot know: tested on the
    // column, it takes the open ones of the load to be one in a hundred of them and expects one
    // or two; a computed test it takes to keep nearly every order, as it does.
    "   AND CASE WHEN P.SITUACAO = 'A' THEN 1 ELSE 0 END <> 0\n"
    // Items boarded without the reader; from a warehouse, every item.
    "   AND (I.MODO_EMBARQUE = 'B' OR P.LOCAL_EXPEDICAO = 'A'\n"
    "        OR R.LOCAL_EXPEDICAO IN ('M', 'A'))\n";

// The item rows are read once (ITENS) and the order's and the load's totals summed from them in
// a narrow grouped pass: as windows over the wide rows they cost more than reading the rows
// themselves, and read again from the tables they cost a server a second join of every item.
std::string SqlItens() {
  const std::string valor = "ROUND(" + SqlValorFechamentoItem() + ", 2)";
  return std::string(
             "WITH ITENS AS (\n"
             "SELECT P.SEQUENCIAL_PEDIDO, P.SEQUENCIAL_CATEGORIA_PEDIDO, P.DATA_EMISSAO,\n"
             "       P.CODIGO_CLIENTE, P.NUMERO_PEDIDO, P.CODIGO_EMPRESA,\n"
             "       NVL(CP.VENDA_EXPORTACAO_INDIRETA, 0) VENDA_EXPORTACAO_INDIRETA,\n"
             "       CP.TOLERANCIA, NVL(CP.BLOQUEIO_POR_LIMITE, 0) BLOQUEIO_POR_LIMITE,\n"
             "       I.SEQUENCIAL_ITEM_PEDIDO, I.SEQUENCIAL_PRODUTO, I.EXPEDIDO,\n"
             "       NVL(I.QUANTIDADE_EXPEDIDO, 0) QUANTIDADE_EXPEDIDO, I.QUANTIDADE_PESO,\n"
             "       I.QUANTIDADE_PESO_BRUTO, I.QUANTIDADE_FATURAR, I.TIPO_UNIDADE_MEDIDA,\n"
             "       I.VALOR_UNITARIO, I.NUMERO_LOTE_PRODUTO, NVL(I.CANCELADO, 0) CANCELADO,\n"
             "       I.ROTULO, I.QUANTIDADE_ORIGINAL, I.MODO_EMBARQUE, I.QUANTIDADE,\n"
             "       PR.CODIGO_PRODUTO, PR.DESCRICAO,\n"
             "       NVL(PR.INF_PESO_BRUTO_FECHA_ROMANEIO, 0) INF_PESO_BRUTO_FECHA_ROMANEIO,\n"
             "       NVL(PR.PESO_LIQUIDO, 0) PESO_LIQUIDO,\n"
             "       " ZELTA_UNIDADE_PRODUTO
             " CODIGO_UNIDADE_MEDIDA,\n"
             "       C.CGC_MATRIZ, NVL(C.IGNORAR_LIMITE_CREDITO_MATRIZ, 0)\n"
             "         IGNORAR_LIMITE_CREDITO_MATRIZ,\n"
             "       P.NUMERO_PEDIDO || ' - ' || C.RAZAO_SOCIAL DESCRICAO_PEDIDO,\n"
             "       ") +
         valor + " VALOR_ITEM_PEDIDO_FECHAMENTO\n" + kItensDaCarga +
         "  LEFT JOIN ZELTA_VEN.CATEGORIA_PEDIDO CP\n"
         "    ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO\n"
         "  LEFT JOIN ZELTA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE\n" +
         kCondicaoItens +
         ")\n"
         "SELECT X.*, T.VALOR_TOTAL_PEDIDO_FECHAMENTO, T.VALOR_TOTAL, T.QUANTIDADE_QUILOS,\n"
         "       T.QUANTIDADE_QUILOS_BRUTO, T.VALOR_TOTAL_SEM_LEITOR\n"
         // Each item row finds its order's sums: the embedded engine reads the rows in turn and
         // looks the sums up, where it would copy the wide rows into an index to look them up.
         "  FROM ITENS X\n"
         " CROSS JOIN (SELECT SEQUENCIAL_PEDIDO,\n"
         "               SUM(VALOR_ITEM_PEDIDO_FECHAMENTO) VALOR_TOTAL_PEDIDO_FECHAMENTO,\n"
         "               SUM(SUM(VALOR_ITEM_PEDIDO_FECHAMENTO)) OVER () VALOR_TOTAL,\n"
         "               SUM(SUM(QUANTIDADE_PESO)) OVER () QUANTIDADE_QUILOS,\n"
         "               SUM(SUM(QUANTIDADE_PESO_BRUTO)) OVER () QUANTIDADE_QUILOS_BRUTO,\n"
         // Q_TotalItem's figure over the same rows, among which are all the items of the open
         // orders boarded without the reader.
         "               NVL(SUM(SUM(CASE WHEN MODO_EMBARQUE = 'B' THEN "
         ZELTA_VALOR_SEM_LEITOR("CODIGO_UNIDADE_MEDIDA", "QUANTIDADE_PESO", "QUANTIDADE_EXPEDIDO",
                                "VALOR_UNITARIO") " END)) OVER (), 0)\n"
         "                 VALOR_TOTAL_SEM_LEITOR\n"
         "          FROM ITENS GROUP BY SEQUENCIAL_PEDIDO) T\n"
         " WHERE T.SEQUENCIAL_PEDIDO = X.SEQUENCIAL_PEDIDO\n"
         // Two items of one product keep the order they were entered in, on either engine.
         " ORDER BY X.SEQUENCIAL_PEDIDO, X.CODIGO_PRODUTO, X.SEQUENCIAL_ITEM_PEDIDO";
}

constexpr const char* kAtualizaItem =
    "UPDATE ZELTA_VEN.ITEM_PEDIDO SET\n"
    "  QUANTIDADE_EXPEDIDO = :QUANTIDADE_EXPEDIDO, QUANTIDADE_PESO = :QUANTIDADE_PESO,\n"
    "  QUANTIDADE_FATURAR = :QUANTIDADE_EXPEDIDO,\n"
    "  QUANTIDADE_PESO_BRUTO = :QUANTIDADE_PESO_BRUTO,\n"
    "  EXPEDIDO = COALESCE(:EXPEDIDO, 1), NUMERO_LOTE_PRODUTO = :NUMERO_LOTE_PRODUTO,\n"
    "  CANCELADO = :CANCELADO, ROTULO = :ROTULO, QUANTIDADE = :QUANTIDADE\n"
    " WHERE SEQUENCIAL_ITEM_PEDIDO = :OLD_SEQUENCIAL_ITEM_PEDIDO";

}  // namespace

void PreparaItemPedido(data::TQuery& q, data::TUpdateSQL& upd) {
  q.SetSQLText(SqlItens());
  q.SetCachedUpdates(true);
  q.SetUpdateObject(&upd);
  upd.ModifySQL().SetText(kAtualizaItem);
}

void PreparaTotalItem(data::TQuery& q) {
  q.SetSQLText("SELECT NVL(SUM(" ZELTA_VALOR_SEM_LEITOR(ZELTA_UNIDADE_PRODUTO, "I.QUANTIDADE_PESO",
                                                       "I.QUANTIDADE_EXPEDIDO", "I.VALOR_UNITARIO")
               "), 0) VALOR_TOTAL,\n"
               "       NVL(SUM(I.QUANTIDADE_PESO), 0) QUANTIDADE_QUILOS,\n"
               "       NVL(SUM(I.QUANTIDADE_PESO_BRUTO), 0) QUANTIDADE_QUILOS_BRUTO\n"
               "  FROM ZELTA_VEN.PEDIDO P\n"
               "  JOIN ZELTA_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
               "  JOIN ZELTA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
               " WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO AND P.SITUACAO = 'A'\n"
               "   AND I.MODO_EMBARQUE = 'B'");
}

void FormataItemPedido(data::TDataSet& q) {
  // The bound grids are laid out again once for all the formats, not once per format.
  q.DisableControls();
  auto formato = [&q](const char* campo, const char* f) {
    if (data::TField* c = q.FindField(campo)) c->SetDisplayFormat(f);
  };
  formato("QUANTIDADE_EXPEDIDO", ",0.00");
  formato("VALOR_TOTAL", ",0.00");
  for (const char* c :
       {"QUANTIDADE_PESO", "QUANTIDADE_PESO_BRUTO", "QUANTIDADE_QUILOS", "QUANTIDADE_QUILOS_BRUTO"})
    formato(c, ",0.000");
  q.EnableControls();
}

double ValorFechamentoItem(const TValorItem& i) {
  if (i.TipoUnidade == "U" && i.UnidadeProduto == "KG")
    return (i.Peso == 0 ? i.Quantidade * i.PesoLiquido : i.Peso) * i.ValorUnitario;
  if (i.TipoUnidade == "U") return (i.Expedido == 0 ? i.Quantidade : i.Expedido) * i.ValorUnitario;
  return (i.Peso == 0 ? i.Quantidade : i.Peso) * i.ValorUnitario;
}

double ValorNovoItem(const TValorItem& i) {
  if (i.TipoUnidade == "U" && i.UnidadeProduto != "KG") return i.ValorUnitario * i.Expedido;
  return i.ValorUnitario * i.Peso;
}

double Centavos(double valor) {
  return rtl::RoundDecimal(valor, 2, rtl::TieBreak::HalfEven);
}

std::optional<TMensagem> ConfereItemFechamento(const TItemFechamento& i, bool pesoLiquido) {
  const std::string produto = i.CodigoProduto + " - " + i.Descricao;
  if (i.Peso == 0 && i.Cancelado == 0)
    return TMensagem{tmErro, "", "Atenção! Informe o Peso para o Produto " + produto};
  if (i.Expedido == 0 && i.Cancelado == 0)
    return TMensagem{tmErro, "", "Atenção! Informe a Quantidade para o Produto " + produto};
  if (!pesoLiquido) return std::nullopt;
  if (i.PesoLiquido == 0)
    return TMensagem{tmErro, "", "Atenção! Informe o Peso Líquido para o Produto " + produto};
  const double prevista = i.Peso / i.PesoLiquido;
  // The check allows a unit either way.
  if (std::fabs(i.Expedido - prevista) <= 1) return std::nullopt;
  return TMensagem{
      tmErro, "",
      "Atenção! Quantidade x Peso divergente. Pedido: " + i.NumeroPedido + ", Produto " + produto +
          ". Quantidade Prevista " +
          rtl::FloatToStr(rtl::RoundDecimal(prevista + 0.4999, 0, rtl::TieBreak::HalfEven)) +
          " quantidade informada " + rtl::FloatToStr(rtl::RoundDecimal(i.Expedido, 2))};
}

namespace {

constexpr const char* kSqlSemLeitorLurvane =
    "SELECT P.SEQUENCIAL_PEDIDO, I.SEQUENCIAL_ITEM_PEDIDO, PR.CODIGO_PRODUTO,\n"
    "       PR.DESCRICAO DESCRICAO_PRODUTO, I.TIPO_UNIDADE_MEDIDA,\n"
    "       DECODE(I.TIPO_UNIDADE_MEDIDA, 'P', 'KG', 'U', 'PC', 'L', 'LT', '-')\n"
    "         DESCRICAO_TIPO_UNIDADE_MEDIDA,\n"
    "       I.QUANTIDADE QUANTIDADE_PEDIDO, I.EXPEDIDO,\n"
    "       NVL(I.QUANTIDADE_EXPEDIDO, 0) QUANTIDADE_EXPEDIDA,\n"
    "       NVL(I.QUANTIDADE_PESO, 0) PESO_EXPEDIDO,\n"
    "       NVL(NVL(I.QUANTIDADE_EXPEDIDO, 0) * E.PESO, 0) PESO_EMBALAGEM,\n"
    "       NVL(I.QUANTIDADE_PESO, 0) + NVL(NVL(I.QUANTIDADE_EXPEDIDO, 0) * E.PESO, 0) PESO_BRUTO\n"
    "  FROM ZELTA_VEN.PEDIDO P\n"
    "  JOIN ZELTA_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
    "  JOIN ZELTA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
    "  LEFT JOIN ZELTA_VEN.EMBALAGEM E ON E.ID_EMBALAGEM = PR.ID_EMBALAGEM\n"
    " WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO AND I.MODO_EMBARQUE = 'B'\n"
    " ORDER BY I.SEQUENCIAL_ITEM_PEDIDO";

}  // namespace

void PreparaItensSemLeitorLurvane(data::TQuery& q) {
  q.SetSQLText(kSqlSemLeitorLurvane);
  q.SetCachedUpdates(true);
}

void PreparaTotalItensLurvane(data::TQuery& q) {
  q.SetSQLText(
      "SELECT NVL(SUM(CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'P' THEN I.QUANTIDADE END), 0)\n"
      "         QUANTIDADE_PEDIDO_PESO,\n"
      "       NVL(SUM(CASE WHEN NVL(I.TIPO_UNIDADE_MEDIDA, '-') <> 'P' THEN I.QUANTIDADE END), 0)\n"
      "         QUANTIDADE_PEDIDO_UND,\n"
      "       NVL((SELECT SUM(L.PESO) FROM ZELTA_VEN.ITEM_PEDIDO_LOTE L\n"
      "              JOIN ZELTA_VEN.ITEM_PEDIDO I2\n"
      "                ON I2.SEQUENCIAL_ITEM_PEDIDO = L.SEQUENCIAL_ITEM_PEDIDO\n"
      "              JOIN ZELTA_VEN.PEDIDO P2 ON P2.SEQUENCIAL_PEDIDO = I2.SEQUENCIAL_PEDIDO\n"
      "             WHERE P2.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO), 0)\n"
      "         QUANTIDADE_EXPEDIDO_PESO,\n"
      "       NVL((SELECT SUM(L.QUANTIDADE) FROM ZELTA_VEN.ITEM_PEDIDO_LOTE L\n"
      "              JOIN ZELTA_VEN.ITEM_PEDIDO I2\n"
      "                ON I2.SEQUENCIAL_ITEM_PEDIDO = L.SEQUENCIAL_ITEM_PEDIDO\n"
      "              JOIN ZELTA_VEN.PEDIDO P2 ON P2.SEQUENCIAL_PEDIDO = I2.SEQUENCIAL_PEDIDO\n"
      "             WHERE P2.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO), 0)\n"
      "         QUANTIDADE_EXPEDIDO_UND\n"
      "  FROM ZELTA_VEN.PEDIDO P\n"
      "  JOIN ZELTA_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
      " WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO");
}

void FormataItensSemLeitorLurvane(data::TDataSet& q) {
  for (const char* c : {"PESO_BRUTO", "PESO_EXPEDIDO", "PESO_EMBALAGEM"})
    if (data::TField* f = q.FindField(c)) f->SetDisplayFormat(",0.000");
  if (data::TField* f = q.FindField("QUANTIDADE_EXPEDIDA")) f->SetDisplayFormat(",0");
  // Kilos with their decimals, units without.
  if (data::TField* f = q.FindField("QUANTIDADE_PEDIDO")) f->SetDisplayFormat(",0.###");
  for (const char* c : {"QUANTIDADE_PEDIDO_PESO", "QUANTIDADE_EXPEDIDO_PESO"})
    if (data::TField* f = q.FindField(c)) f->SetDisplayFormat(",0.000");
  if (data::TField* f = q.FindField("QUANTIDADE_PEDIDO_UND")) f->SetDisplayFormat(",0");
  if (data::TField* f = q.FindField("QUANTIDADE_EXPEDIDO_UND")) f->SetDisplayFormat(",0.00");
}

TPesosSemLeitor PesosSemLeitor(double pesoBruto, double quantidade, double pesoEmbalagem) {
  if (pesoBruto == 0) return {quantidade, quantidade};
  return {pesoBruto - pesoEmbalagem, pesoBruto};
}

void GravaItemSemLeitor(const rtl::Variant& item, double pesoBruto, double quantidade) {
  data::TQuery embalagem(&Database1());
  embalagem.SetSQLText(
      "SELECT NVL(:QUANTIDADE * E.PESO, 0) FROM ZELTA_VEN.ITEM_PEDIDO I\n"
      "  JOIN ZELTA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
      "  LEFT JOIN ZELTA_VEN.EMBALAGEM E ON E.ID_EMBALAGEM = P.ID_EMBALAGEM\n"
      " WHERE I.SEQUENCIAL_ITEM_PEDIDO = :ITEM");
  embalagem.ParamByName("QUANTIDADE")->SetAsFloat(quantidade);
  embalagem.ParamByName("ITEM")->SetValue(item);
  embalagem.Open();
  const double peso = embalagem.IsEmpty() ? 0 : embalagem.Fields()[0]->AsFloat();
  const TPesosSemLeitor p = PesosSemLeitor(pesoBruto, quantidade, peso);
  data::TQuery upd(&Database1());
  upd.SetSQLText(
      "UPDATE ZELTA_VEN.ITEM_PEDIDO SET QUANTIDADE_PESO = :LIQUIDO,\n"
      "       QUANTIDADE_EXPEDIDO = :QUANTIDADE, QUANTIDADE_FATURAR = :QUANTIDADE,\n"
      "       QUANTIDADE_PESO_BRUTO = :BRUTO\n"
      " WHERE SEQUENCIAL_ITEM_PEDIDO = :ITEM");
  upd.ParamByName("LIQUIDO")->SetAsFloat(p.Liquido);
  upd.ParamByName("QUANTIDADE")->SetAsFloat(quantidade);
  upd.ParamByName("BRUTO")->SetAsFloat(p.Bruto);
  upd.ParamByName("ITEM")->SetValue(item);
  upd.ExecSQL();
}

void AtualizaExpedicaoPedido(const rtl::Variant& romaneio, const rtl::Variant& pedido) {
  data::TQuery q(&Database1());
  q.SetSQLText(std::string("SELECT count(1) total,\n"
                           "sum(decode(v.expedido, 1, 1, 0)) total_expedido\n"
                           "FROM (") +
               kSqlSemLeitorLurvane + ") v\nWHERE v.sequencial_pedido = :sequencial_pedido");
  q.ParamByName("SEQUENCIAL_ROMANEIO")->SetValue(romaneio);
  q.ParamByName("sequencial_pedido")->SetAsFloat(pedido.AsFloat());
  q.Open();
  const bool pendente =
      q.FieldByName("TOTAL")->AsFloat() >
      (q.FieldByName("TOTAL_EXPEDIDO")->IsNull() ? 0 : q.FieldByName("TOTAL_EXPEDIDO")->AsFloat());
  data::TQuery upd(&Database1());
  upd.SetSQLText("UPDATE ZELTA_VEN.PEDIDO SET EXPEDIDO = :E WHERE SEQUENCIAL_PEDIDO = :P");
  upd.ParamByName("E")->SetAsInteger(pendente ? 0 : 1);
  upd.ParamByName("P")->SetValue(pedido);
  upd.ExecSQL();
}
