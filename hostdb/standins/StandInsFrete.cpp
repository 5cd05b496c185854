// Stand-ins of the freight packages the load billing detail calls:
//   ZELTA_VEN.PKG_ROMANEIO.CALCULAR_FRETE_AUTOMATICO(romaneio)
//       the load's total (table value by the price item's kind: closed or combined as it
//       stands, per kg over the gross weight, per km over the trip; plus unloading, toll,
//       insurance and extra expense) shared by gross weight over the orders that share
//       freight (RATEIO_FRETE, null as 1) into VALOR_FRETE_PAGAR, the last order taking the
//       cents left; the load's VALOR_FRETE becomes the sum
//   ZELTA_VEN.PKG_ROMANEIO.CALCULAR_FRETE_MANUAL(romaneio)
//       the typed value per kg becomes the sharing orders' VALOR_FRETE; each order pays its
//       share of that value over the capacity (over the gross weight when the load exceeds
//       it) by gross weight, plus its extra expense, to the cent
//   ZELTA_VEN.PKG_FRETE_DESTINO_FAIXA_KM.TIPO_CALCULO_TABELA_FRETE(romaneio)
//       the calculation kind of the load's price table (1 by km band), 0 without a table
//   ZELTA_VEN.PKG_FRETE_DESTINO_FAIXA_KM.VALOR_FRETE_ROMANEIO(romaneio)
//       the tariff of the km band holding the trip's distance for the vehicle's fleet type
#include <vector>

#include "hostdb/standins/Sql.h"
#include "hostdb/standins/StandIns.h"
#include "platform/data/DBTables.h"
#include "platform/data/StoredCode.h"
#include "platform/rtl/Rounding.h"

namespace hostdb {

namespace {

double Numero(const rtl::Variant& v) {
  return v.IsNull() ? 0 : v.AsFloat();
}

// Gross weight of each order of a load by the items' rule.
constexpr const char* kPesoPedidos =
    "SELECT P.SEQUENCIAL_PEDIDO, NVL(P.RATEIO_FRETE, 1) RATEIO_FRETE,\n"
    "       NVL(P.DESPESA_ADICIONAL, 0) DESPESA_ADICIONAL,\n"
    "       NVL((SELECT SUM(COALESCE(I.QUANTIDADE_PESO_BRUTO, NVL(I.QUANTIDADE_FATURAR, 0) +\n"
    "                 CASE WHEN PR.TIPO_CLASSIFICACAO = 'CCO' THEN 0\n"
    "                      ELSE (NVL(PR.EMBALAGEM_INDIVIDUAL, 0) * NVL(PR.QUANTIDADE_EMBALAGEM, 0)\n"
    "                            + NVL(E.PESO, 0) + NVL(PR.TARA_PRODUCAO, 0))\n"
    "                           * NVL(I.QUANTIDADE_FATURAR, 0) END))\n"
    "              FROM ZELTA_VEN.ITEM_PEDIDO I\n"
    "              JOIN ZELTA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
    "              LEFT JOIN ZELTA_VEN.EMBALAGEM E ON E.ID_EMBALAGEM = PR.ID_EMBALAGEM\n"
    "             WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO), 0) PESO_BRUTO\n"
    "  FROM ZELTA_VEN.PEDIDO P\n"
    " WHERE P.SEQUENCIAL_ROMANEIO = :R\n"
    " ORDER BY P.SEQUENCIAL_PEDIDO";

struct PedidoPeso {
  rtl::Variant pedido;
  bool rateio;
  double despesa, peso;
};

std::vector<PedidoPeso> Pedidos(data::TDatabase& db, const rtl::Variant& romaneio) {
  data::TQuery q(&db);
  q.SetSQLText(kPesoPedidos);
  q.ParamByName("R")->SetValue(romaneio);
  q.Open();
  std::vector<PedidoPeso> r;
  for (; !q.Eof(); q.Next())
    r.push_back({q.FieldByName("SEQUENCIAL_PEDIDO")->Value(),
                 Numero(q.FieldByName("RATEIO_FRETE")->Value()) != 0,
                 Numero(q.FieldByName("DESPESA_ADICIONAL")->Value()),
                 Numero(q.FieldByName("PESO_BRUTO")->Value())});
  return r;
}

// The load's price item: the carrier's calculation for the load's delivery sector.
constexpr const char* kItemPreco =
    "SELECT MAX(PI.ID_PRECO_FRETE_DESTINO_ITEM) FROM ZELTA_VEN.ROMANEIO R\n"
    "  JOIN ZELTA_VEN.TRANSPORTADORA_FRETE_VENDA TF\n"
    "    ON TF.SEQUENCIAL_TRANSPORTADORA = R.SEQUENCIAL_TRANSPORTADORA\n"
    "   AND TF.CODIGO_EMPRESA = R.CODIGO_EMPRESA\n"
    "  JOIN ZELTA_VEN.PRECO_FRETE_DESTINO_ITEM PI\n"
    "    ON PI.ID_CALCULO_FRETE = TF.ID_CALCULO_FRETE AND PI.ID_SETOR_ENTREGA = R.ID_SETOR_ENTREGA\n"
    " WHERE R.SEQUENCIAL_ROMANEIO = :R";

double DistanciaKm(data::TDatabase& db, const rtl::Variant& romaneio) {
  return Numero(Scalar(db,
                       "SELECT CASE WHEN NVL(R.KM_TOTAL_VIAGEM_ROTEIRIZACAO, 0) <> 0\n"
                       "            THEN R.KM_TOTAL_VIAGEM_ROTEIRIZACAO ELSE SE.DISTANCIA_KM END\n"
                       "  FROM ZELTA_VEN.ROMANEIO R\n"
                       "  LEFT JOIN ZELTA_VEN.SETOR_ENTREGA SE\n"
                       "    ON SE.ID_SETOR_ENTREGA = R.ID_SETOR_ENTREGA\n"
                       " WHERE R.SEQUENCIAL_ROMANEIO = :R",
                       {{"R", romaneio}}));
}

void GravaPagar(data::TDatabase& db, const rtl::Variant& pedido, double valor) {
  Exec(db, "UPDATE ZELTA_VEN.PEDIDO SET VALOR_FRETE_PAGAR = :V WHERE SEQUENCIAL_PEDIDO = :P",
       {{"V", valor}, {"P", pedido}});
}

rtl::Variant CalculaAutomatico(data::StoredCall& c) {
  data::TDatabase& db = c.Database();
  const rtl::Variant romaneio = c.Arg(0);
  data::TQuery r(&db);
  r.SetSQLText(
      "SELECT NVL(R.VALOR_FRETE_TABELA, 0) TABELA, NVL(R.VALOR_DESCARGA, 0)\n"
      "       + NVL(R.VALOR_PEDAGIO, 0) + NVL(R.VALOR_SEGURO, 0)\n"
      "       + NVL(R.DESPESA_ADICIONAL_FRETE, 0) DESPESAS\n"
      "  FROM ZELTA_VEN.ROMANEIO R WHERE R.SEQUENCIAL_ROMANEIO = :R");
  r.ParamByName("R")->SetValue(romaneio);
  r.Open();
  if (r.IsEmpty()) return rtl::Variant();
  const double tabela = Numero(r.FieldByName("TABELA")->Value());
  const double despesas = Numero(r.FieldByName("DESPESAS")->Value());
  const rtl::Variant item = Scalar(db, kItemPreco, {{"R", romaneio}});
  std::string tipo = "P";
  if (!item.IsNull()) {
    rtl::Variant t = Scalar(db,
                            "SELECT TIPO_VALOR FROM ZELTA_VEN.PRECO_FRETE_DESTINO_ITEM"
                            " WHERE ID_PRECO_FRETE_DESTINO_ITEM = :I",
                            {{"I", item}});
    if (!t.IsNull()) tipo = t.AsString();
  }
  std::vector<PedidoPeso> pedidos = Pedidos(db, romaneio);
  double pesoRateio = 0, pesoTotal = 0;
  for (const PedidoPeso& p : pedidos) {
    pesoTotal += p.peso;
    if (p.rateio) pesoRateio += p.peso;
  }
  double base = tabela;
  if (tipo == "P") base = tabela * pesoTotal;
  if (tipo == "M") base = tabela * DistanciaKm(db, romaneio);
  const double total = rtl::RoundDecimal(base + despesas, 2);
  double restante = total, soma = 0;
  int ultimo = -1;
  for (int i = 0; i < static_cast<int>(pedidos.size()); ++i)
    if (pedidos[i].rateio && pedidos[i].peso > 0) ultimo = i;
  for (int i = 0; i < static_cast<int>(pedidos.size()); ++i) {
    const PedidoPeso& p = pedidos[i];
    double valor = 0;
    if (i == ultimo)
      valor = rtl::RoundDecimal(restante, 2);
    else if (p.rateio && p.peso > 0 && pesoRateio > 0)
      valor = rtl::RoundDecimal(total * p.peso / pesoRateio, 2);
    restante -= valor;
    soma += valor;
    GravaPagar(db, p.pedido, valor);
  }
  Exec(db, "UPDATE ZELTA_VEN.ROMANEIO SET VALOR_FRETE = :V WHERE SEQUENCIAL_ROMANEIO = :R",
       {{"V", rtl::RoundDecimal(soma, 2)}, {"R", romaneio}});
  return rtl::Variant();
}

rtl::Variant CalculaManual(data::StoredCall& c) {
  data::TDatabase& db = c.Database();
  const rtl::Variant romaneio = c.Arg(0);
  data::TQuery r(&db);
  r.SetSQLText(
      "SELECT NVL(R.VALOR_FRETE_TABELA, 0) TABELA, NVL(EQ.CAPACIDADE_CARGA, 0) CAPACIDADE\n"
      "  FROM ZELTA_VEN.ROMANEIO R\n"
      "  LEFT JOIN ZELTA_FRO.EQUIPAMENTO EQ ON EQ.CODIGO_EQUIPAMENTO = R.CODIGO_VEICULO\n"
      " WHERE R.SEQUENCIAL_ROMANEIO = :R");
  r.ParamByName("R")->SetValue(romaneio);
  r.Open();
  if (r.IsEmpty()) return rtl::Variant();
  const double tabela = Numero(r.FieldByName("TABELA")->Value());
  const double capacidade = Numero(r.FieldByName("CAPACIDADE")->Value());
  std::vector<PedidoPeso> pedidos = Pedidos(db, romaneio);
  double pesoTotal = 0;
  for (const PedidoPeso& p : pedidos) pesoTotal += p.peso;
  for (const PedidoPeso& p : pedidos) {
    if (p.rateio)
      Exec(db, "UPDATE ZELTA_VEN.PEDIDO SET VALOR_FRETE = :V WHERE SEQUENCIAL_PEDIDO = :P",
           {{"V", tabela}, {"P", p.pedido}});
    double valor = 0;
    if (p.rateio && p.peso > 0) {
      valor = pesoTotal > capacidade ? tabela * p.peso
                                     : tabela * capacidade / pesoTotal * p.peso;
    }
    GravaPagar(db, p.pedido, rtl::RoundDecimal(valor + p.despesa, 2));
  }
  Exec(db,
       "UPDATE ZELTA_VEN.ROMANEIO SET VALOR_FRETE = (SELECT SUM(NVL(VALOR_FRETE_PAGAR, 0))"
       "  FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO = :R) WHERE SEQUENCIAL_ROMANEIO = :R",
       {{"R", romaneio}});
  return rtl::Variant();
}

}  // namespace

void RegisterLoadFreightStandIns(data::TDatabase& db) {
  data::StoredCodeRegistry& reg = db.StoredCode();
  reg.Register("ZELTA_VEN.PKG_ROMANEIO.CALCULAR_FRETE_AUTOMATICO", CalculaAutomatico);
  reg.Register("ZELTA_VEN.PKG_ROMANEIO.CALCULAR_FRETE_MANUAL", CalculaManual);
  reg.Register("ZELTA_VEN.PKG_FRETE_DESTINO_FAIXA_KM.TIPO_CALCULO_TABELA_FRETE",
               [](data::StoredCall& c) {
                 rtl::Variant item = Scalar(c.Database(), kItemPreco, {{"R", c.Arg(0)}});
                 if (item.IsNull()) return rtl::Variant(0);
                 return rtl::Variant(Numero(Scalar(
                     c.Database(),
                     "SELECT NVL(T.TIPO_CALCULO_FRETE, 0) FROM ZELTA_VEN.PRECO_FRETE_DESTINO_ITEM PI"
                     "  JOIN ZELTA_VEN.PRECO_FRETE_DESTINO T"
                     "    ON T.ID_PRECO_FRETE_DESTINO = PI.ID_PRECO_FRETE_DESTINO"
                     " WHERE PI.ID_PRECO_FRETE_DESTINO_ITEM = :I",
                     {{"I", item}})));
               });
  reg.Register("ZELTA_VEN.PKG_FRETE_DESTINO_FAIXA_KM.VALOR_FRETE_ROMANEIO",
               [](data::StoredCall& c) {
                 data::TDatabase& db = c.Database();
                 rtl::Variant item = Scalar(db, kItemPreco, {{"R", c.Arg(0)}});
                 if (item.IsNull()) return rtl::Variant(0);
                 const double km = DistanciaKm(db, c.Arg(0));
                 return rtl::Variant(Numero(Scalar(
                     db,
                     "SELECT MAX(F.VALOR_TARIFA) FROM ZELTA_VEN.PRECO_FRETE_FAIXA_KM F"
                     " WHERE F.ID_PRECO_FRETE_DESTINO_ITEM = :I"
                     "   AND :KM BETWEEN F.DISTANCIA_INICIAL AND F.DISTANCIA_KM_VIAGEM"
                     "   AND (F.ID_TIPO_FROTA IS NULL OR F.ID_TIPO_FROTA ="
                     "        (SELECT EQ.ID_TIPO_FROTA FROM ZELTA_VEN.ROMANEIO R"
                     "           JOIN ZELTA_FRO.EQUIPAMENTO EQ"
                     "             ON EQ.CODIGO_EQUIPAMENTO = R.CODIGO_VEICULO"
                     "          WHERE R.SEQUENCIAL_ROMANEIO = :R))",
                     {{"I", item}, {"KM", km}, {"R", c.Arg(0)}})));
               });
}

}  // namespace hostdb
