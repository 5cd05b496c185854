// The routines the hand-built invoices of a distributed load call: the next NF-e number, the
// tax calculation (with the NF-e records of an invoice built by hand), the weights of an
// invoice, the counts of a load's invoices and orders, the invoices of quantity distributions
// and the boxes of an item (undoing a load's billing is the billed-invoice list's).
#include <string>
#include <vector>

#include "hostdb/standins/EmissaoNotas.h"
#include "hostdb/standins/Sql.h"
#include "hostdb/standins/StandIns.h"
#include "hostdb/standins/StandInsNFe.h"
#include "platform/data/StoredCode.h"
#include "platform/rtl/DateTime.h"

namespace hostdb {

void RegisterDistributionStandIns(data::TDatabase& db) {
  data::StoredCodeRegistry& reg = db.StoredCode();
  // The invoice's ICMS rows again from its items: one row per nature of operation and rate,
  // the base (an item billed by weight ('P') valued by its weight) reduced by the item's
  // reduction; "Tributado" with a rate, "Isentas" without.
  reg.Register("ZELTA_VEN.PKG_NOTA_SAIDA.TRIBUTACAO", [](data::StoredCall& c) {
    data::TDatabase& db = c.Database();
    Exec(db, "DELETE FROM ZELTA_FIS.TRIBUTACAO_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :N",
         {{"N", c.Arg(0)}});
    Exec(db,
         "INSERT INTO ZELTA_FIS.TRIBUTACAO_SAIDA (ID_TRIBUTACAO_SAIDA, SEQUENCIAL_NOTA_SAIDA,"
         " CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, CODIGO_NATUREZA_OPERACAO, BASE_CALCULO,"
         " ALIQUOTA, IMPOSTO_DEBITADO)"
         " SELECT ZELTA_FIS.SQ_TRIBUTACAO_SAIDA.NEXTVAL, :N, 1, X.TRIBUTACAO, X.NATUREZA, X.BASE,"
         "        X.ALIQUOTA, ROUND(X.BASE * X.ALIQUOTA / 100, 2)"
         "   FROM (SELECT CASE WHEN NVL(I.ALIQUOTA_ICMS, 0) > 0 THEN 1 ELSE 2 END TRIBUTACAO,"
         "                I.CODIGO_NATUREZA_OPERACAO NATUREZA, NVL(I.ALIQUOTA_ICMS, 0) ALIQUOTA,"
         "                ROUND(SUM(CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'P'"
         "                               THEN NVL(I.PESO, NVL(I.QUANTIDADE, 0))"
         "                               ELSE NVL(I.QUANTIDADE, 0) END * NVL(I.VALOR_UNITARIO, 0)"
         "                          * (1 - NVL(I.DESCONTO, 0) / 100)"
         "                          * (1 - NVL(I.ALIQUOTA_REDUCAO, 0) / 100)), 2) BASE"
         "           FROM ZELTA_VEN.ITEM_SAIDA_PRODUTO I WHERE I.SEQUENCIAL_NOTA_SAIDA = :N"
         "          GROUP BY I.CODIGO_NATUREZA_OPERACAO, NVL(I.ALIQUOTA_ICMS, 0)) X",
         {{"N", c.Arg(0)}});
    // An invoice built by hand gets its NF-e records once it has items, ready for the
    // e-document manager (the billing run's invoices come with theirs), when its company is on
    // NF-e: one on paper forms prints it under no access key.
    if (Scalar(db,
               std::string("SELECT COUNT(*) FROM ZELTA_MAT.NOTA_SAIDA N"
                           " WHERE N.SEQUENCIAL_NOTA_SAIDA = :N"
                           "   AND N.ID_NOTA_FISCAL IS NULL AND N.SITUACAO = 'G' AND EXISTS"
                           " (SELECT 1 FROM ZELTA_VEN.ITEM_SAIDA_PRODUTO I"
                           "   WHERE I.SEQUENCIAL_NOTA_SAIDA = :N) AND") +
                   kNotaEmNFe,
               {{"N", c.Arg(0)}})
            .AsInteger() > 0)
      GeraRegistrosNFe(db, c.Arg(0).AsInteger());
    return rtl::Variant();
  });
  // The invoice's weights from its items (the billing method that weighs by item).
  reg.Register("ZELTA_VEN.PKG_NOTA_SAIDA.CALCULA_PESO_B", [](data::StoredCall& c) {
    Exec(c.Database(),
         "UPDATE ZELTA_MAT.NOTA_SAIDA SET"
         " PESO_LIQUIDO = (SELECT NVL(SUM(NVL(I.PESO, 0)), 0) FROM ZELTA_VEN.ITEM_SAIDA_PRODUTO I"
         "                  WHERE I.SEQUENCIAL_NOTA_SAIDA = :N),"
         " PESO_BRUTO = (SELECT NVL(SUM(NVL(I.PESO, 0) + NVL(I.PESO_EMBALAGEM, 0)), 0)"
         "                 FROM ZELTA_VEN.ITEM_SAIDA_PRODUTO I WHERE I.SEQUENCIAL_NOTA_SAIDA = :N)"
         " WHERE SEQUENCIAL_NOTA_SAIDA = :N",
         {{"N", c.Arg(0)}});
    return rtl::Variant();
  });
  reg.Register("ZELTA_VEN.QUANTIDADE_NOTAS_ROMANEIO", [](data::StoredCall& c) {
    return Scalar(c.Database(),
                  "SELECT COUNT(*) FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = :R"
                  " AND NVL(SITUACAO, 'G') NOT IN ('C', 'R')",
                  {{"R", c.Arg(0)}});
  });
  reg.Register("ZELTA_VEN.QUANTIDADE_PEDIDOS_ROMANEIO", [](data::StoredCall& c) {
    return Scalar(c.Database(),
                  "SELECT COUNT(*) FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO = :R"
                  " AND NVL(SITUACAO, 'A') <> 'C'",
                  {{"R", c.Arg(0)}});
  });
  // One invoice per distribution (with lines) of the load's billed orders, when the run
  // invoices them (DistribuicaoAutomatica): to its client, on the billing date, with its
  // payment condition and collection kind (the order's when it has none), the goods taken from
  // the order's items as the load's billing left them to it (RepartePedido). An order already
  // invoiced this way is not invoiced again.
  reg.Register("ZELTA_VEN.PKG_NOTA_SAIDA.GERA_NOTA_ZAVARUDI", [](data::StoredCall& c) {
    data::TDatabase& db = c.Database();
    const rtl::Variant romaneio = c.Arg(0);
    if (!DistribuicaoAutomatica(db, romaneio)) return rtl::Variant();
    const rtl::TDateTime dia =
        rtl::DateOf(c.Count() > 1 && !c.Arg(1).IsNull() ? c.Arg(1).AsDateTime() : db.Now());
    std::vector<rtl::Variant> pedidos;
    {
      data::TQuery q(&db);
      q.SetSQLText(
          "SELECT P.SEQUENCIAL_PEDIDO FROM ZELTA_VEN.PEDIDO P"
          " WHERE P.SEQUENCIAL_ROMANEIO = :R AND P.SITUACAO = 'F'"
          "   AND NOT EXISTS (SELECT 1 FROM ZELTA_MAT.NOTA_SAIDA N"
          "                    WHERE N.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO"
          "                      AND N.ORIGEM = 'Z' AND NVL(N.SITUACAO, 'G') <> 'C')"
          " ORDER BY P.ORDEM_CARREGAMENTO, P.SEQUENCIAL_PEDIDO");
      q.ParamByName("R")->SetValue(romaneio);
      q.Open();
      for (; !q.Eof(); q.Next()) pedidos.push_back(q.Fields()[0]->Value());
    }
    for (const rtl::Variant& pedido : pedidos)
      for (const NotaDistribuicao& n : RepartePedido(db, pedido).clientes) {
        DadosNota d;
        d.pedido = pedido;
        d.romaneio = romaneio;
        d.cliente = n.cliente;
        d.condicao = n.condicao;
        d.especieCobranca = n.especieCobranca;
        d.data = dia;
        d.origem = "Z";
        EmiteNota(db, d, n.itens);
      }
    return rtl::Variant();
  });
  // The boxes an invoice item carries, as printed on delivery orders ("3 CX").
  reg.Register("ZELTA_VEN.PKG_ITEM_PEDIDO_LOTE.VOLUMES", [](data::StoredCall& c) {
    rtl::Variant n = Scalar(c.Database(),
                            "SELECT COUNT(*) FROM ZELTA_VEN.ITEM_PEDIDO_LOTE"
                            " WHERE ID_ITEM_SAIDA_PRODUTO = :I",
                            {{"I", c.Arg(0)}});
    return rtl::Variant(std::to_string(n.IsNull() ? 0 : n.AsInteger()) + " CX");
  });
}

}  // namespace hostdb
