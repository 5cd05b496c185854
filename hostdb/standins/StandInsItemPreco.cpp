// Stand-ins of the pricing an order item reads:
//   ZELTA_VEN.PKG_TABELA_PRECO.PPL_TABELA_PRECO(SEQ_TABELA_PRECO, SEQ_PRODUTO, CODIGO_EMPRESA,
//       CODIGO_CLIENTE, SEQ_CONDICAO_PAGAMENTO, DATA, SEQUENCIAL_LINHA, SEQUENCIAL_REGIAO_VENDA,
//       CODIGO_REPRESENTANTE, SEQ_ESPECIE_COBRANCA, ID_SECAO_COMERCIAL, PESO,
//       QUANTIDADE_PREVISTA, SEQUENCIAL_ITEM_PEDIDO, ID_CAMPANHA_FIFO)   pipelined
//       one row when the table prices the product (ITEM_PRECO), none otherwise; PRECO_FIFO is
//       the campaign's price of the product (CAMPANHA_FIFO_ITEM), 0 without a campaign; a
//       release holding on the date (its day, or its period) for the company, client,
//       representative, table and product (LIBERACAO_PRECO; the item's own before a general
//       one) gives PRECO_LIBERADO and lowers PRECO_MINIMO to it
//   ZELTA_VEN.PKG_ITEM_PEDIDO.PESO_MEDIO(sequencial_produto, codigo_empresa, data, almoxarifado)
//       the average weight of one unit in the company's reserved stock; null without stock
//   ZELTA_VEN.PKG_PEDIDO.COMISSAO(sequencial_pedido, sequencial_produto, sequencial_tabela_preco)
//       the commission the table proposes for the product (the order's table when none is
//       given); null when the table proposes none
//   ZELTA_VEN.PKG_ITEM_PRECO.CALCULA_FATOR(sequencial_tabela_preco, sequencial_produto,
//       quantidade)
//       the quantity in the table's negotiated unit: times the row's FATOR_QUANTIDADE
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "hostdb/standins/PrecoTabela.h"
#include "hostdb/standins/Sql.h"
#include "hostdb/standins/StandIns.h"
#include "platform/data/StoredCode.h"

namespace hostdb {

namespace {

double Numero(const rtl::Variant& v) {
  return v.IsNull() ? 0.0 : v.AsFloat();
}

const std::vector<std::string>& ColunasPrecoTabela() {
  static const std::vector<std::string> colunas{
      "SEQUENCIAL_TABELA_PRECO NUMBER", "SEQUENCIAL_PRODUTO NUMBER",
      "VENDA_LIBERADA NUMBER",          "PRECO_TABELA NUMBER",
      "PRECO_MINIMO NUMBER",            "PRECO_MINIMO_TABELA NUMBER",
      "PRECO_LIBERADO NUMBER",          "PRECO_PROMOCAO NUMBER",
      "PRECO_ACORDO NUMBER",            "PRECO_MAXIMO NUMBER",
      "PRECO_FIFO NUMBER",              "PRECO_BASE NUMBER",
      "TABELA_PRECO_BASE NUMBER",       "SEQUENCIAL_PRODUTO_BASE NUMBER",
      "NUMERO_TABELA_BASE NUMBER",      "PESO_MINIMO_NEGOCIADO NUMBER"};
  return colunas;
}

}  // namespace

TPrecoTabela LeLinhaPrecoTabela(data::TDatabase& db, const rtl::Variant& tabela,
                                const rtl::Variant& produto, const rtl::Variant& condicao) {
  TPrecoTabela p;
  data::TQuery q(&db);
  q.SetSQLText(
      "SELECT NVL(VENDA_LIBERADA, 1) VENDA_LIBERADA, NVL(PRECO, 0) PRECO,"
      "       NVL(PRECO_MINIMO, NVL(PRECO, 0)) PRECO_MINIMO, NVL(PRECO_LIBERADO, 0) PRECO_LIBERADO,"
      "       NVL(PRECO_PROMOCAO, 0) PRECO_PROMOCAO, NVL(PRECO_ACORDO, 0) PRECO_ACORDO,"
      "       NVL(PRECO_MAXIMO, 0) PRECO_MAXIMO, PESO_MINIMO_NEGOCIADO"
      "  FROM ZELTA_VEN.ITEM_PRECO"
      " WHERE SEQUENCIAL_TABELA_PRECO = :T AND SEQUENCIAL_PRODUTO = :P"
      "   AND (SEQUENCIAL_CONDICAO_PAGAMENTO IS NULL OR SEQUENCIAL_CONDICAO_PAGAMENTO = :C)"
      " ORDER BY CASE WHEN SEQUENCIAL_CONDICAO_PAGAMENTO = :C THEN 0 ELSE 1 END, ID_ITEM_PRECO");
  q.ParamByName("T")->SetValue(tabela);
  q.ParamByName("P")->SetValue(produto);
  q.ParamByName("C")->SetValue(condicao);
  q.Open();
  if (q.Eof()) return p;
  p.encontrado = true;
  p.vendaLiberada = static_cast<int>(Numero(q.FieldByName("VENDA_LIBERADA")->Value()));
  p.precoTabela = Numero(q.FieldByName("PRECO")->Value());
  p.precoMinimo = Numero(q.FieldByName("PRECO_MINIMO")->Value());
  p.precoLiberado = Numero(q.FieldByName("PRECO_LIBERADO")->Value());
  p.precoPromocao = Numero(q.FieldByName("PRECO_PROMOCAO")->Value());
  p.precoAcordo = Numero(q.FieldByName("PRECO_ACORDO")->Value());
  p.precoMaximo = Numero(q.FieldByName("PRECO_MAXIMO")->Value());
  p.pesoMinimoNegociado = q.FieldByName("PESO_MINIMO_NEGOCIADO")->Value();
  return p;
}

TPrecoTabela LePrecoTabela(data::TDatabase& db, const rtl::Variant& tabela,
                           const rtl::Variant& produto, const rtl::Variant& condicao) {
  TPrecoTabela p = LeLinhaPrecoTabela(db, tabela, produto, condicao);
  if (!p.encontrado) return p;
  const rtl::Variant base = Scalar(db,
                                   "SELECT SEQUENCIAL_TABELA_BASE FROM ZELTA_VEN.TABELA_PRECO"
                                   " WHERE SEQUENCIAL_TABELA_PRECO = :T",
                                   {{"T", tabela}});
  if (Numero(base) != 0) {
    p.tabelaBase = Numero(base);
    const Binds doBase{{"T", base}, {"P", produto}};
    p.produtoBase = Scalar(db,
                           "SELECT SEQUENCIAL_PRODUTO FROM ZELTA_VEN.ITEM_PRECO"
                           " WHERE SEQUENCIAL_TABELA_PRECO = :T AND SEQUENCIAL_PRODUTO = :P"
                           " ORDER BY ID_ITEM_PRECO",
                           doBase);
    p.precoBase = Numero(Scalar(db,
                                "SELECT NVL(PRECO, 0) FROM ZELTA_VEN.ITEM_PRECO"
                                " WHERE SEQUENCIAL_TABELA_PRECO = :T AND SEQUENCIAL_PRODUTO = :P"
                                " ORDER BY ID_ITEM_PRECO",
                                doBase));
    p.numeroTabelaBase = Scalar(db,
                                "SELECT NUMERO_TABELA FROM ZELTA_VEN.TABELA_PRECO"
                                " WHERE SEQUENCIAL_TABELA_PRECO = :T",
                                {{"T", base}});
  }
  return p;
}

double PrecoLiberadoVigente(data::TDatabase& db, const rtl::Variant& tabela,
                            const rtl::Variant& produto, const rtl::Variant& empresa,
                            const rtl::Variant& cliente, const rtl::Variant& representante,
                            const rtl::Variant& condicao, const rtl::Variant& item,
                            const rtl::Variant& quando) {
  data::TQuery q(&db);
  q.SetSQLText(
      "SELECT PRECO_LIBERADO, DATA_VENCIMENTO, DATA_VENCIMENTO_FINAL"
      "  FROM ZELTA_VEN.LIBERACAO_PRECO"
      " WHERE SEQUENCIAL_TABELA_PRECO = :T AND SEQUENCIAL_PRODUTO = :P"
      "   AND CODIGO_EMPRESA = :E AND CODIGO_CLIENTE = :C AND CODIGO_REPRESENTANTE = :R"
      "   AND (SEQUENCIAL_CONDICAO_PAGAMENTO IS NULL OR SEQUENCIAL_CONDICAO_PAGAMENTO = :CP)"
      "   AND (SEQUENCIAL_ITEM_PEDIDO IS NULL OR SEQUENCIAL_ITEM_PEDIDO = :I)"
      " ORDER BY CASE WHEN SEQUENCIAL_ITEM_PEDIDO IS NULL THEN 1 ELSE 0 END,"
      " ID_LIBERACAO_PRECO DESC");
  q.ParamByName("T")->SetValue(tabela);
  q.ParamByName("P")->SetValue(produto);
  q.ParamByName("E")->SetValue(empresa);
  q.ParamByName("C")->SetValue(cliente);
  q.ParamByName("R")->SetValue(representante);
  q.ParamByName("CP")->SetValue(condicao);
  q.ParamByName("I")->SetValue(item);
  q.Open();
  // The date is the caller's (a date or a day number): the validity is compared here.
  const double dia = quando.IsNull() ? 0 : std::floor(quando.AsFloat());
  // A release holds on its day, or through the end of its period when it has one.
  for (; !q.Eof(); q.Next()) {
    const rtl::Variant inicio = q.FieldByName("DATA_VENCIMENTO")->Value();
    if (inicio.IsNull()) continue;
    const rtl::Variant fim = q.FieldByName("DATA_VENCIMENTO_FINAL")->Value();
    const double ultimo = std::floor((fim.IsNull() ? inicio : fim).AsFloat());
    if (std::floor(inicio.AsFloat()) <= dia && dia <= ultimo) {
      const double liberado = Numero(q.FieldByName("PRECO_LIBERADO")->Value());
      if (liberado > 0) return liberado;
    }
  }
  return 0;
}

void RegisterItemPriceStandIns(data::TDatabase& db) {
  data::StoredCodeRegistry& reg = db.StoredCode();
  data::PipelinedRoutine tabela;
  tabela.columns = ColunasPrecoTabela();
  tabela.argCount = 15;
  tabela.rows = [](data::StoredCall& c) {
    std::vector<std::vector<rtl::Variant>> linhas;
    TPrecoTabela p = LePrecoTabela(c.Database(), c.Arg(0), c.Arg(1), c.Arg(4));
    if (!p.encontrado) return linhas;
    const double minimoTabela = p.precoMinimo;
    const double liberado = PrecoLiberadoVigente(c.Database(), c.Arg(0), c.Arg(1), c.Arg(2),
                                                 c.Arg(3), c.Arg(8), c.Arg(4), c.Arg(13), c.Arg(5));
    if (liberado > 0) {
      p.precoLiberado = liberado;
      if (p.precoMinimo > liberado) p.precoMinimo = liberado;
    }
    if (Numero(c.Arg(14)) > 0)
      p.precoFifo = Numero(Scalar(c.Database(),
                                  "SELECT MAX(PRECO) FROM ZELTA_VEN.CAMPANHA_FIFO_ITEM"
                                  " WHERE ID_CAMPANHA_FIFO = :K AND SEQUENCIAL_PRODUTO = :P",
                                  {{"K", c.Arg(14)}, {"P", c.Arg(1)}}));
    linhas.push_back({c.Arg(0), c.Arg(1), rtl::Variant(static_cast<std::int64_t>(p.vendaLiberada)),
                      p.precoTabela, p.precoMinimo, minimoTabela, p.precoLiberado,
                      p.precoPromocao, p.precoAcordo, p.precoMaximo, p.precoFifo, p.precoBase,
                      p.tabelaBase, p.produtoBase, p.numeroTabelaBase, p.pesoMinimoNegociado});
    return linhas;
  };
  reg.RegisterPipelined("ZELTA_VEN.PKG_TABELA_PRECO.PPL_TABELA_PRECO", std::move(tabela));

  reg.Register("ZELTA_VEN.PKG_ITEM_PEDIDO.PESO_MEDIO", [](data::StoredCall& c) {
    return Scalar(c.Database(),
                  "SELECT CASE WHEN SUM(ER.QUANTIDADE) > 0"
                  " THEN SUM(ER.PESO) / SUM(ER.QUANTIDADE) END"
                  "  FROM ZELTA_VEN.ESTOQUE_RESERVADO ER"
                  "  JOIN ZELTA_VEN.ITEM_PEDIDO IP"
                  "    ON IP.SEQUENCIAL_ITEM_PEDIDO = ER.SEQUENCIAL_ITEM_PEDIDO"
                  "  JOIN ZELTA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO"
                  " WHERE IP.SEQUENCIAL_PRODUTO = :P AND P.CODIGO_EMPRESA = :E",
                  {{"P", c.Arg(0)}, {"E", c.Count() > 1 ? c.Arg(1) : rtl::Variant()}});
  });

  reg.Register("ZELTA_VEN.PKG_PEDIDO.COMISSAO", [](data::StoredCall& c) {
    data::TDatabase& db = c.Database();
    rtl::Variant tabela = c.Count() > 2 ? c.Arg(2) : rtl::Variant();
    if (tabela.IsNull() || Numero(tabela) == 0)
      tabela = Scalar(db,
                      "SELECT SEQUENCIAL_TABELA_PRECO FROM ZELTA_VEN.PEDIDO"
                      " WHERE SEQUENCIAL_PEDIDO = :P",
                      {{"P", c.Arg(0)}});
    return Scalar(db,
                  "SELECT COMISSAO FROM ZELTA_VEN.ITEM_PRECO"
                  " WHERE SEQUENCIAL_TABELA_PRECO = :T AND SEQUENCIAL_PRODUTO = :P"
                  "   AND COMISSAO IS NOT NULL ORDER BY ID_ITEM_PRECO",
                  {{"T", tabela}, {"P", c.Arg(1)}});
  });

  reg.Register("ZELTA_VEN.PKG_ITEM_PRECO.CALCULA_FATOR", [](data::StoredCall& c) {
    const double quantidade = Numero(c.Arg(2));
    const rtl::Variant fator = Scalar(c.Database(),
                                      "SELECT FATOR_QUANTIDADE FROM ZELTA_VEN.ITEM_PRECO"
                                      " WHERE SEQUENCIAL_TABELA_PRECO = :T"
                                      "   AND SEQUENCIAL_PRODUTO = :P ORDER BY ID_ITEM_PRECO",
                                      {{"T", c.Arg(0)}, {"P", c.Arg(1)}});
    return rtl::Variant(quantidade * (Numero(fator) > 0 ? Numero(fator) : 1.0));
  });
}

}  // namespace hostdb
