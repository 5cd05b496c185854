// Stand-ins of the database functions and order-package procedures the manifest windows call:
//   ZELTA.PERMISSAO_EMPRESA(empresa)          1 when the session user may work for the company:
//                                             a user with rows in ZELTA.USUARIO_EMPRESA for
//                                             those companies only, a user without rows for all
//   ZELTA_FRO.DESCRICAO_EQUIPAMENTO(veiculo)  the vehicle's description and plate, as the view
//                                             ZELTA_FRO.V_DESCRICAO_EQUIPAMENTO gives it to
//                                             the lists that join it
//   ZELTA_FIN.PKG_CLIENTE.RETORNA_LOCAL_ENTREGA(cliente, local)
//                                             the delivery address: of the delivery place when
//                                             one is given, else the client's own
//   ZELTA_VEN.CALCULA_PESO_ITENS_PEDIDO(pedido)
//                                             gross kilos of the order's items that are not
//                                             cancelled: shipped gross (or net) kilos of a
//                                             shipped item, the quantity of an item sold by
//                                             weight, units times the product's gross weight
//   ZELTA_VEN.PKG_PEDIDO.ADIANTA_ORDEM_CARREGAMENTO(romaneio, pedido)
//   ZELTA_VEN.PKG_PEDIDO.RETARDA_ORDEM_CARREGAMENTO(romaneio, pedido)
//                                             the order changes places with the one before
//                                             (after) it in the manifest's loading order;
//                                             where two positions cannot simply be swapped
//                                             (one is unset, or they are equal) the manifest's
//                                             orders are numbered 1, 2 ... in the new order
//   ZELTA_VEN.PKG_PEDIDO.DESFAZ_ROMANEIO_REENTREGA(pedido, romaneio, boletim)
//                                             the redelivery is off the manifest: the delivery
//                                             control of that order, manifest and bulletin
//                                             forgets its redelivery manifest, and an order
//                                             still on that manifest goes back to the one it
//                                             left; ORA-20002 when there is no such control
//   ZELTA_VEN.PKG_PEDIDO.ATRIBUI_ROMANEIO(pedido, romaneio)
//                                             the order is on the manifest (also when it was
//                                             on another), last in its loading order
//   ZELTA_VEN.PKG_PEDIDO.DESFAZ_ATRIBUI_ROMANEIO(pedido)
//                                             the order is off its manifest, without position
//                                             and without who added it and when
//   ZELTA_VEN.PKG_PEDIDO.ATRIBUI_ROMANEIO_REENTREGA(pedido, romaneio, boletim, usuario, data)
//                                             the billed order leaves its manifest (kept as
//                                             the previous one) for this one, last in its
//                                             loading order, marked as a redelivery with who
//                                             and when; a pending delivery control ties the
//                                             bulletin, the order and both manifests
//   ZELTA_VEN.PKG_PEDIDO.ATRIBUI_ROMANEIO_SETOR(empresa, setor, cidade, romaneio)
//                                             the company's orders without manifest, open or
//                                             billed, due for billing by today, of clients of
//                                             that delivery sector (0: none) and city are on
//                                             the manifest, one after the other at its end,
//                                             not yet stamped with who added them
//   ZELTA_VEN.VALOR_PEDIDO_FATURAR(pedido)    what is left to bill of the order's items that are
//                                             not cancelled: the quantity to bill at the unit
//                                             price less the item's discount, each rounded to
//                                             cents
//   ZELTA_VEN.VALOR_PEDIDO(pedido)            the value of the order's items that are not
//                                             cancelled, each rounded to cents: units of a
//                                             product weighed in kilos at its gross weight,
//                                             other units as shipped (or ordered), kilos as
//                                             ordered
#include <string>
#include <utility>
#include <vector>

#include "hostdb/standins/Sql.h"
#include "hostdb/standins/StandIns.h"
#include "platform/data/DBTables.h"

namespace hostdb {

namespace {

// Moves the order one place (-1 earlier, +1 later) in the manifest's loading order.
void MoveOrdem(data::StoredCall& c, int passo) {
  data::TDatabase& db = c.Database();
  data::TQuery q(&db);
  q.SetSQLText(
      "SELECT SEQUENCIAL_PEDIDO, NVL(ORDEM_CARREGAMENTO, 0) ORDEM FROM ZELTA_VEN.PEDIDO"
      " WHERE SEQUENCIAL_ROMANEIO = :ROMANEIO AND NVL(SITUACAO, 'A') <> 'C'"
      " ORDER BY DECODE(NVL(ORDEM_CARREGAMENTO, 0), 0, 9999, ORDEM_CARREGAMENTO),"
      " NUMERO_PEDIDO, SEQUENCIAL_PEDIDO");
  q.ParamByName("ROMANEIO")->SetValue(c.Arg(0));
  q.Open();
  std::vector<std::pair<std::int64_t, std::int64_t>> pedidos;  // key, position
  for (q.First(); !q.Eof(); q.Next())
    pedidos.emplace_back(q.FieldByName("SEQUENCIAL_PEDIDO")->AsInteger(),
                         q.FieldByName("ORDEM")->AsInteger());
  const std::int64_t pedido = c.Arg(1).AsInteger();
  size_t i = 0;
  while (i < pedidos.size() && pedidos[i].first != pedido) ++i;
  if (i == pedidos.size())
    data::RaiseApplicationError(20001, "O pedido " + std::to_string(pedido) +
                                           " não pertence ao romaneio " + c.Arg(0).AsString() +
                                           ".");
  if ((passo < 0 && i == 0) || (passo > 0 && i + 1 == pedidos.size())) return;
  size_t j = passo < 0 ? i - 1 : i + 1;
  auto grava = [&](std::int64_t chave, std::int64_t ordem) {
    Exec(db, "UPDATE ZELTA_VEN.PEDIDO SET ORDEM_CARREGAMENTO = :ORDEM WHERE SEQUENCIAL_PEDIDO = :P",
         {{"ORDEM", static_cast<long long>(ordem)}, {"P", static_cast<long long>(chave)}});
  };
  if (pedidos[i].second > 0 && pedidos[j].second > 0 && pedidos[i].second != pedidos[j].second) {
    grava(pedidos[i].first, pedidos[j].second);
    grava(pedidos[j].first, pedidos[i].second);
    return;
  }
  std::swap(pedidos[i], pedidos[j]);
  for (size_t k = 0; k < pedidos.size(); ++k)
    if (pedidos[k].second != static_cast<std::int64_t>(k + 1))
      grava(pedidos[k].first, static_cast<std::int64_t>(k + 1));
}

void DesfazRomaneioReentrega(data::StoredCall& c) {
  data::TDatabase& db = c.Database();
  data::TQuery q(&db);
  q.SetSQLText(
      "SELECT ID_CONTROLE_PEDIDO_ENTREGAS, SEQUENCIAL_ROMANEIO"
      "  FROM ZELTA_VEN.CONTROLE_PEDIDO_ENTREGAS"
      " WHERE SEQUENCIAL_PEDIDO = :PEDIDO AND SEQUENCIAL_ROMANEIO_REENTREGA = :ROMANEIO"
      "   AND NVL(ID_BOLETIM_OCORRENCIA_DEV, 0) = NVL(:BOLETIM, 0)"
      " ORDER BY ID_CONTROLE_PEDIDO_ENTREGAS DESC");
  q.ParamByName("PEDIDO")->SetValue(c.Arg(0));
  q.ParamByName("ROMANEIO")->SetValue(c.Arg(1));
  data::TParam* boletim = q.ParamByName("BOLETIM");
  boletim->SetDataType(data::ftInteger);
  boletim->SetValue(c.Count() > 2 ? c.Arg(2) : rtl::Variant());
  q.Open();
  if (q.IsEmpty())
    data::RaiseApplicationError(20002, "O pedido " + c.Arg(0).AsString() +
                                           " não está em reentrega no romaneio " +
                                           c.Arg(1).AsString() + ".");
  rtl::Variant controle = q.FieldByName("ID_CONTROLE_PEDIDO_ENTREGAS")->Value();
  rtl::Variant anterior = q.FieldByName("SEQUENCIAL_ROMANEIO")->Value();
  Exec(db,
       "UPDATE ZELTA_VEN.CONTROLE_PEDIDO_ENTREGAS SET SEQUENCIAL_ROMANEIO_REENTREGA = NULL"
       " WHERE ID_CONTROLE_PEDIDO_ENTREGAS = :C",
       {{"C", controle}});
  Exec(db,
       "UPDATE ZELTA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = :ANTERIOR, ORDEM_CARREGAMENTO = 0,"
       "       REENTREGA = 0, SEQUENCIAL_ROMANEIO_ANTERIOR = NULL"
       " WHERE SEQUENCIAL_PEDIDO = :P AND SEQUENCIAL_ROMANEIO = :R",
       {{"ANTERIOR", anterior}, {"P", c.Arg(0)}, {"R", c.Arg(1)}});
}

void AtribuiRomaneioReentrega(data::StoredCall& c) {
  data::TDatabase& db = c.Database();
  rtl::Variant anterior =
      Scalar(db, "SELECT SEQUENCIAL_ROMANEIO FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P",
             {{"P", c.Arg(0)}});
  Exec(db,
       "UPDATE ZELTA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO_ANTERIOR = SEQUENCIAL_ROMANEIO,"
       "       SEQUENCIAL_ROMANEIO = :R, REENTREGA = 1,"
       "       USUARIO_INCLUSAO_ROMANEIO = :U, DATA_INCLUSAO_ROMANEIO = :D,"
       "       ORDEM_CARREGAMENTO = (SELECT NVL(MAX(O.ORDEM_CARREGAMENTO), 0) + 1"
       "                               FROM ZELTA_VEN.PEDIDO O WHERE O.SEQUENCIAL_ROMANEIO = :R"
       "                                AND O.SEQUENCIAL_PEDIDO <> :P)"
       " WHERE SEQUENCIAL_PEDIDO = :P",
       {{"P", c.Arg(0)}, {"R", c.Arg(1)}, {"U", c.Arg(3)}, {"D", c.Arg(4)}});
  Exec(db,
       "INSERT INTO ZELTA_VEN.CONTROLE_PEDIDO_ENTREGAS (ID_CONTROLE_PEDIDO_ENTREGAS,"
       " SEQUENCIAL_PEDIDO, SEQUENCIAL_ROMANEIO, SEQUENCIAL_ROMANEIO_REENTREGA,"
       " ID_BOLETIM_OCORRENCIA_DEV, SITUACAO, DATA)"
       " VALUES (ZELTA_VEN.SQ_CONTROLE_PEDIDO_ENTREGAS.NEXTVAL, :P, :A, :R, :B, 'P', :D)",
       {{"P", c.Arg(0)}, {"A", anterior}, {"R", c.Arg(1)}, {"B", c.Arg(2)}, {"D", c.Arg(4)}});
}

void AtribuiRomaneioSetor(data::StoredCall& c) {
  data::TDatabase& db = c.Database();
  data::TQuery q(&db);
  q.SetSQLText(
      "SELECT P.SEQUENCIAL_PEDIDO FROM ZELTA_VEN.PEDIDO P, ZELTA_FIN.CLIENTE C"
      " WHERE C.CODIGO_CLIENTE = P.CODIGO_CLIENTE AND P.CODIGO_EMPRESA = :E"
      "   AND P.SEQUENCIAL_ROMANEIO IS NULL AND P.SITUACAO IN ('A', 'F')"
      "   AND (P.PREFERENCIA_FATURAMENTO IS NULL OR P.PREFERENCIA_FATURAMENTO < TRUNC(SYSDATE) + 1)"
      "   AND NVL(P.PEDIDO_PLATAFORMA, 0) = 0"
      "   AND (EXISTS (SELECT 1 FROM ZELTA_VEN.PARAMETROS PA WHERE PA.CODIGO_EMPRESA ="
      "                P.CODIGO_EMPRESA AND PA.PEDIDO_TROCA_ROMANEIO = 1)"
      "        OR NOT EXISTS (SELECT 1 FROM ZELTA_VEN.CATEGORIA_PEDIDO CP"
      "                        WHERE CP.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO"
      "                          AND CP.OPERACAO = 'T'))"
      "   AND NVL(C.ID_SETOR_ENTREGA, 0) = NVL(:S, 0) AND C.CODIGO_CIDADE = :CI"
      " ORDER BY P.NUMERO_PEDIDO");
  q.ParamByName("E")->SetValue(c.Arg(0));
  for (const char* n : {"S", "CI"}) q.ParamByName(n)->SetDataType(data::ftInteger);
  q.ParamByName("S")->SetValue(c.Arg(1));
  q.ParamByName("CI")->SetValue(c.Arg(2));
  q.Open();
  std::vector<rtl::Variant> pedidos;
  for (q.First(); !q.Eof(); q.Next()) pedidos.push_back(q.Fields()[0]->Value());
  for (const rtl::Variant& p : pedidos)
    Exec(db,
         "UPDATE ZELTA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = :R,"
         "       USUARIO_INCLUSAO_ROMANEIO = NULL, DATA_INCLUSAO_ROMANEIO = NULL,"
         "       ORDEM_CARREGAMENTO = (SELECT NVL(MAX(O.ORDEM_CARREGAMENTO), 0) + 1"
         "                               FROM ZELTA_VEN.PEDIDO O WHERE O.SEQUENCIAL_ROMANEIO = :R)"
         " WHERE SEQUENCIAL_PEDIDO = :P",
         {{"P", p}, {"R", c.Arg(3)}});
}

// One address part: the street with its number, the city with its state.
std::string ParteEndereco(const std::string& a, const char* separador, const std::string& b) {
  return a + " || CASE WHEN " + a + " IS NOT NULL AND " + b + " IS NOT NULL THEN '" + separador +
         "' END || " + b;
}

// The address columns of a delivery place or a client (alias t).
std::string EnderecoDe(const std::string& t) {
  return "SELECT " + ParteEndereco(t + ".ENDERECO", ", ", t + ".NUMERO") + " RUA, " + t +
         ".BAIRRO, " + ParteEndereco(t + ".CIDADE", "/", t + ".UF") + " CIDADE, " + t + ".CEP";
}

}  // namespace

std::vector<SqlStandIn> ManifestSqlStandIns() {
  return {
      {"ZELTA_VEN.VALOR_PEDIDO_FATURAR",
       {{"PEDIDO NUMBER"},
        -1,
        "NUMBER",
        "SELECT SUM(ROUND(NVL(I.QUANTIDADE_FATURAR, 0) * I.VALOR_UNITARIO"
        " * (1 - NVL(I.DESCONTO, 0) / 100), 2))"
        " FROM ZELTA_VEN.ITEM_PEDIDO I WHERE I.SEQUENCIAL_PEDIDO = :PEDIDO"
        " AND NVL(I.ROTULO, ' ') <> 'CANCELADO'"}},
      {"ZELTA_VEN.CALCULA_PESO_ITENS_PEDIDO",
       {{"PEDIDO NUMBER"},
        -1,
        "NUMBER",
        "SELECT SUM(CASE WHEN NVL(I.EXPEDIDO, 0) = 1 AND NVL(I.QUANTIDADE_PESO_BRUTO, 0) > 0"
        "                THEN I.QUANTIDADE_PESO_BRUTO"
        "                WHEN NVL(I.EXPEDIDO, 0) = 1 AND NVL(I.QUANTIDADE_PESO, 0) > 0"
        "                THEN I.QUANTIDADE_PESO"
        "                WHEN I.TIPO_UNIDADE_MEDIDA = 'P' THEN I.QUANTIDADE"
        "                ELSE I.QUANTIDADE * NVL(P.PESO_BRUTO, NVL(P.PESO_LIQUIDO, 0)) END)"
        "  FROM ZELTA_VEN.ITEM_PEDIDO I, ZELTA_VEN.PRODUTO P"
        " WHERE I.SEQUENCIAL_PEDIDO = :PEDIDO"
        "   AND P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"
        "   AND NVL(I.ROTULO, ' ') <> 'CANCELADO'"}},
      // "Rua X, 12 - Bairro - Cidade/UF - CEP 95900000", leaving out what is empty: of the
      // delivery place when one is given (none when it is not found), else the client's.
      {"ZELTA_FIN.PKG_CLIENTE.RETORNA_LOCAL_ENTREGA",
       {{"CLIENTE NUMBER", "LOCAL NUMBER"},
        1,
        "VARCHAR2",
        "SELECT SUBSTR(CASE WHEN E.RUA IS NOT NULL THEN ' - ' || E.RUA END"
        "           || CASE WHEN E.BAIRRO IS NOT NULL THEN ' - ' || E.BAIRRO END"
        "           || CASE WHEN E.CIDADE IS NOT NULL THEN ' - ' || E.CIDADE END"
        "           || CASE WHEN E.CEP IS NOT NULL THEN ' - CEP ' || E.CEP END, 4)"
        "  FROM (" +
            EnderecoDe("L") +
            " FROM ZELTA_FIN.LOCAL_ENTREGA L WHERE L.SEQUENCIAL_LOCAL_ENTREGA = :LOCAL"
            " UNION ALL " +
            EnderecoDe("C") +
            " FROM ZELTA_FIN.CLIENTE C WHERE C.CODIGO_CLIENTE = :CLIENTE AND :LOCAL IS NULL) E"}}};
}

void RegisterManifestStandIns(data::TDatabase& db) {
  data::StoredCodeRegistry& reg = db.StoredCode();
  reg.Register("ZELTA.PERMISSAO_EMPRESA", [](data::StoredCall& c) {
    data::TDatabase& db = c.Database();
    if (c.Count() < 1 || c.Arg(0).IsNull()) return rtl::Variant(0LL);
    rtl::Variant n = Scalar(db, "SELECT COUNT(*) FROM ZELTA.USUARIO_EMPRESA WHERE USERNAME = :U",
                            {{"U", db.UserName()}});
    if (n.AsInteger() == 0) return rtl::Variant(1LL);
    rtl::Variant permitida = Scalar(db,
                                    "SELECT COUNT(*) FROM ZELTA.USUARIO_EMPRESA"
                                    " WHERE USERNAME = :U AND CODIGO_EMPRESA = :E",
                                    {{"U", db.UserName()}, {"E", c.Arg(0)}});
    return rtl::Variant(permitida.AsInteger() > 0 ? 1LL : 0LL);
  });
  reg.Register("ZELTA_FRO.DESCRICAO_EQUIPAMENTO", [](data::StoredCall& c) {
    if (c.Count() < 1 || c.Arg(0).IsNull()) return rtl::Variant();
    return Scalar(c.Database(),
                  "SELECT DESCRICAO_EQUIPAMENTO FROM ZELTA_FRO.V_DESCRICAO_EQUIPAMENTO"
                  " WHERE CODIGO_EQUIPAMENTO = :V",
                  {{"V", c.Arg(0)}});
  });
  reg.Register("ZELTA_VEN.PKG_PEDIDO.ADIANTA_ORDEM_CARREGAMENTO", [](data::StoredCall& c) {
    MoveOrdem(c, -1);
    return rtl::Variant();
  });
  reg.Register("ZELTA_VEN.PKG_PEDIDO.RETARDA_ORDEM_CARREGAMENTO", [](data::StoredCall& c) {
    MoveOrdem(c, +1);
    return rtl::Variant();
  });
  reg.Register("ZELTA_VEN.PKG_PEDIDO.DESFAZ_ROMANEIO_REENTREGA", [](data::StoredCall& c) {
    DesfazRomaneioReentrega(c);
    return rtl::Variant();
  });
  RegisterSqlStandIns(db, ManifestSqlStandIns());
  reg.Register("ZELTA_VEN.VALOR_PEDIDO", [](data::StoredCall& c) {
    if (c.Count() < 1 || c.Arg(0).IsNull()) return rtl::Variant();
    return Scalar(
        c.Database(),
        "SELECT SUM(ROUND(CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U'"
        "                       AND NVL(P.CODIGO_UNIDADE_PESO, P.CODIGO_UNIDADE_MEDIDA) = 'KG'"
        "                      THEN I.QUANTIDADE * P.PESO_BRUTO * I.VALOR_UNITARIO"
        "                      WHEN I.TIPO_UNIDADE_MEDIDA = 'U'"
        "                      THEN DECODE(NVL(I.QUANTIDADE_EXPEDIDO, 0), 0, I.QUANTIDADE,"
        "                                  I.QUANTIDADE_EXPEDIDO) * I.VALOR_UNITARIO"
        "                      ELSE I.QUANTIDADE * I.VALOR_UNITARIO END, 2))"
        "  FROM ZELTA_VEN.ITEM_PEDIDO I, ZELTA_VEN.PRODUTO P"
        " WHERE I.SEQUENCIAL_PEDIDO = :PEDIDO AND P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"
        "   AND NVL(I.ROTULO, ' ') <> 'CANCELADO'",
        {{"PEDIDO", c.Arg(0)}});
  });
  reg.Register("ZELTA_VEN.PKG_PEDIDO.ATRIBUI_ROMANEIO", [](data::StoredCall& c) {
    Exec(c.Database(),
         "UPDATE ZELTA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = :R,"
         "       ORDEM_CARREGAMENTO = (SELECT NVL(MAX(O.ORDEM_CARREGAMENTO), 0) + 1"
         "                               FROM ZELTA_VEN.PEDIDO O WHERE O.SEQUENCIAL_ROMANEIO = :R"
         "                                AND O.SEQUENCIAL_PEDIDO <> :P)"
         " WHERE SEQUENCIAL_PEDIDO = :P",
         {{"P", c.Arg(0)}, {"R", c.Arg(1)}});
    return rtl::Variant();
  });
  reg.Register("ZELTA_VEN.PKG_PEDIDO.ATRIBUI_ROMANEIO_REENTREGA", [](data::StoredCall& c) {
    AtribuiRomaneioReentrega(c);
    return rtl::Variant();
  });
  reg.Register("ZELTA_VEN.PKG_PEDIDO.ATRIBUI_ROMANEIO_SETOR", [](data::StoredCall& c) {
    AtribuiRomaneioSetor(c);
    return rtl::Variant();
  });
  reg.Register("ZELTA_VEN.PKG_PEDIDO.DESFAZ_ATRIBUI_ROMANEIO", [](data::StoredCall& c) {
    Exec(c.Database(),
         "UPDATE ZELTA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = NULL, ORDEM_CARREGAMENTO = 0,"
         "       USUARIO_INCLUSAO_ROMANEIO = NULL, DATA_INCLUSAO_ROMANEIO = NULL"
         " WHERE SEQUENCIAL_PEDIDO = :P",
         {{"P", c.Arg(0)}});
    return rtl::Variant();
  });
}

}  // namespace hostdb
