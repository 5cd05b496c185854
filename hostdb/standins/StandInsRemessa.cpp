// Stand-ins of the warehouse return-file routines of the load billing detail:
//   ZELTA_VEN.PKG_ROMANEIO.VALIDA_ARQUIVO_REMESSA(named arguments)
//       per line (P_VALIDA_TOTAIS 0): an order missing or not of the load and a product code
//       unknown are obligatory ('O'); a line without weight is a warning ('A');
//       per order and product (P_VALIDA_TOTAIS 1): a shipped quantity other than the ordered
//       one is a warning; with P_VALIDA_TOTAL_GERAL 1 every ordered product the file lacks is
//       a warning too. Each problem is a row of ZELTA_VEN.ROMANEIO_DIVERGENCIA.
//   ZELTA_VEN.PKG_ROMANEIO.IMPORTACAO_REMESSA(P_SEQUENCIAL_ROMANEIO)
//       one batch per line of the work table on the order's item of that product, then the
//       items' shipped quantity and weights from their batches
//   ZELTA_VEN.PKG_ROMANEIO.DESFAZER_IMPORTACAO_REMESSA(P_SEQUENCIAL_ROMANEIO)
//       the imported batches, the items' figures, the inconsistencies and the stored file gone
#include "hostdb/standins/Sql.h"
#include "hostdb/standins/StandIns.h"
#include "platform/data/DBTables.h"
#include "platform/data/StoredCode.h"
#include "platform/rtl/SysUtils.h"

namespace hostdb {

namespace {

double Numero(const rtl::Variant& v) {
  return v.IsNull() ? 0 : v.AsFloat();
}

void Divergencia(data::TDatabase& db, const rtl::Variant& romaneio, const char* tipo,
                 const std::string& descricao) {
  Exec(db,
       "INSERT INTO ZELTA_VEN.ROMANEIO_DIVERGENCIA (ID_ROMANEIO_DIVERGENCIA,"
       " SEQUENCIAL_ROMANEIO, TIPO, DESCRICAO)"
       " VALUES (ZELTA_VEN.SQ_ROMANEIO_DIVERGENCIA.NEXTVAL, :R, :T, :D)",
       {{"R", romaneio}, {"T", std::string(tipo)}, {"D", descricao}});
}

std::string Texto(const rtl::Variant& v) {
  return v.IsNull() ? std::string() : v.AsString();
}

std::string Inteiro(double v) {
  return std::to_string(static_cast<long long>(v));
}

rtl::Variant Valida(data::StoredCall& c) {
  data::TDatabase& db = c.Database();
  const rtl::Variant romaneio = c.Arg("P_SEQUENCIAL_ROMANEIO");
  const rtl::Variant pedido = c.Arg("P_SEQUENCIAL_PEDIDO");
  const std::string produto = Texto(c.Arg("P_CODIGO_PRODUTO"));
  if (Numero(c.Arg("P_VALIDA_TOTAIS")) == 0) {
    const std::string linha = "Linha " + Inteiro(Numero(c.Arg("P_LINHA"))) + ": ";
    if (pedido.IsNull()) {
      Divergencia(db, romaneio, "O", linha + "pedido não informado.");
    } else if (Numero(Scalar(db,
                             "SELECT COUNT(*) FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P"
                             " AND SEQUENCIAL_ROMANEIO = :R",
                             {{"P", pedido}, {"R", romaneio}})) == 0) {
      Divergencia(db, romaneio, "O",
                  linha + "o pedido " + Inteiro(Numero(pedido)) + " não pertence ao romaneio.");
    }
    if (Numero(Scalar(db, "SELECT COUNT(*) FROM ZELTA_VEN.PRODUTO WHERE CODIGO_PRODUTO = :C",
                      {{"C", produto}})) == 0)
      Divergencia(db, romaneio, "O", linha + "produto " + produto + " não cadastrado.");
    if (Numero(c.Arg("P_PESO")) <= 0) Divergencia(db, romaneio, "A", linha + "peso não informado.");
    return rtl::Variant();
  }
  const double pedida = Numero(Scalar(db,
                                      "SELECT SUM(I.QUANTIDADE) FROM ZELTA_VEN.ITEM_PEDIDO I"
                                      "  JOIN ZELTA_VEN.PRODUTO P"
                                      "    ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"
                                      " WHERE I.SEQUENCIAL_PEDIDO = :P AND P.CODIGO_PRODUTO = :C",
                                      {{"P", pedido}, {"C", produto}}));
  const double expedida = Numero(c.Arg("P_QUANTIDADE_EXPEDIDO"));
  if (expedida != pedida)
    Divergencia(db, romaneio, "A",
                "Pedido " + Inteiro(Numero(pedido)) + ", produto " + produto + ": expedido " +
                    rtl::FormatFloat("0.###", expedida) + " de " +
                    rtl::FormatFloat("0.###", pedida) + " pedido(s).");
  if (Numero(c.Arg("P_VALIDA_TOTAL_GERAL")) == 1) {
    data::TQuery q(&db);
    q.SetSQLText(
        "SELECT DISTINCT I.SEQUENCIAL_PEDIDO, P.CODIGO_PRODUTO FROM ZELTA_VEN.PEDIDO PE"
        "  JOIN ZELTA_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_PEDIDO = PE.SEQUENCIAL_PEDIDO"
        "  JOIN ZELTA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"
        " WHERE PE.SEQUENCIAL_ROMANEIO = :R"
        "   AND NOT EXISTS (SELECT 1 FROM ZELTA_VEN.TEMP_REMESSA_ARMAZENAGEM T"
        "                    WHERE T.CODIGO_PRODUTO = P.CODIGO_PRODUTO"
        "                      AND TO_NUMBER(T.SEQUENCIAL_PEDIDO) = I.SEQUENCIAL_PEDIDO)"
        " ORDER BY 1, 2");
    q.ParamByName("R")->SetValue(romaneio);
    q.Open();
    for (; !q.Eof(); q.Next())
      Divergencia(db, romaneio, "A",
                  "Pedido " + q.Fields()[0]->AsString() + ", produto " +
                      q.Fields()[1]->AsString() + ": não consta no arquivo.");
  }
  return rtl::Variant();
}

constexpr const char* kItensDaCarga =
    "SELECT I.SEQUENCIAL_ITEM_PEDIDO FROM ZELTA_VEN.ITEM_PEDIDO I"
    "  JOIN ZELTA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO"
    " WHERE P.SEQUENCIAL_ROMANEIO = :R";

void AtualizaItens(data::TDatabase& db, const rtl::Variant& romaneio) {
  Exec(db,
       std::string("UPDATE ZELTA_VEN.ITEM_PEDIDO SET"
                   "  QUANTIDADE_EXPEDIDO = (SELECT SUM(L.QUANTIDADE) FROM ZELTA_VEN.ITEM_PEDIDO_LOTE L"
                   "     WHERE L.SEQUENCIAL_ITEM_PEDIDO = ZELTA_VEN.ITEM_PEDIDO.SEQUENCIAL_ITEM_PEDIDO),"
                   "  QUANTIDADE_PESO = (SELECT SUM(L.PESO) FROM ZELTA_VEN.ITEM_PEDIDO_LOTE L"
                   "     WHERE L.SEQUENCIAL_ITEM_PEDIDO = ZELTA_VEN.ITEM_PEDIDO.SEQUENCIAL_ITEM_PEDIDO)"
                   " WHERE SEQUENCIAL_ITEM_PEDIDO IN (") +
           kItensDaCarga + ")",
       {{"R", romaneio}});
}

}  // namespace

void RegisterWarehouseReturnStandIns(data::TDatabase& db) {
  data::StoredCodeRegistry& reg = db.StoredCode();
  reg.Register("ZELTA_VEN.PKG_ROMANEIO.VALIDA_ARQUIVO_REMESSA", Valida);
  reg.Register("ZELTA_VEN.PKG_ROMANEIO.IMPORTACAO_REMESSA", [](data::StoredCall& c) {
    data::TDatabase& db = c.Database();
    const rtl::Variant romaneio = c.Arg("P_SEQUENCIAL_ROMANEIO");
    Exec(db,
         "INSERT INTO ZELTA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO,"
         " SEQUENCIAL_PRODUTO, PESO, QUANTIDADE, CODIGO_BARRAS, DATA_MOVIMENTACAO,"
         " IMPORTACAO_REMESSA)"
         " SELECT ZELTA_VEN.SQ_ITEM_PEDIDO_LOTE.NEXTVAL, X.SEQUENCIAL_ITEM_PEDIDO,"
         "        X.SEQUENCIAL_PRODUTO, X.PESO, X.QUANTIDADE, X.CODIGO_BARRAS, SYSDATE, 1"
         "   FROM (SELECT (SELECT MIN(I.SEQUENCIAL_ITEM_PEDIDO) FROM ZELTA_VEN.ITEM_PEDIDO I"
         "                  WHERE I.SEQUENCIAL_PEDIDO = TO_NUMBER(T.SEQUENCIAL_PEDIDO)"
         "                    AND I.SEQUENCIAL_PRODUTO = PR.SEQUENCIAL_PRODUTO)"
         "                SEQUENCIAL_ITEM_PEDIDO,"
         "                PR.SEQUENCIAL_PRODUTO, T.PESO, T.QUANTIDADE, T.CODIGO_BARRAS"
         "           FROM ZELTA_VEN.TEMP_REMESSA_ARMAZENAGEM T"
         "           JOIN ZELTA_VEN.PRODUTO PR ON PR.CODIGO_PRODUTO = T.CODIGO_PRODUTO) X"
         "  WHERE X.SEQUENCIAL_ITEM_PEDIDO IS NOT NULL",
         {});
    AtualizaItens(db, romaneio);
    return rtl::Variant();
  });
  reg.Register("ZELTA_VEN.PKG_ROMANEIO.DESFAZER_IMPORTACAO_REMESSA", [](data::StoredCall& c) {
    data::TDatabase& db = c.Database();
    const rtl::Variant romaneio = c.Arg("P_SEQUENCIAL_ROMANEIO");
    Exec(db,
         std::string("DELETE FROM ZELTA_VEN.ITEM_PEDIDO_LOTE WHERE IMPORTACAO_REMESSA = 1"
                     "   AND SEQUENCIAL_ITEM_PEDIDO IN (") +
             kItensDaCarga + ")",
         {{"R", romaneio}});
    AtualizaItens(db, romaneio);
    Exec(db, "DELETE FROM ZELTA_VEN.ROMANEIO_DIVERGENCIA WHERE SEQUENCIAL_ROMANEIO = :R",
         {{"R", romaneio}});
    Exec(db,
         "UPDATE ZELTA_VEN.ROMANEIO SET ARQUIVO_IMPORTADO = NULL WHERE SEQUENCIAL_ROMANEIO = :R",
         {{"R", romaneio}});
    return rtl::Variant();
  });
}

}  // namespace hostdb
