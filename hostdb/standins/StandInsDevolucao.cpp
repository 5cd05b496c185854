// Stand-ins of the inbound-note functions the return-invoice printouts call, each given the
// note's SEQUENCIAL_NOTA_ENTRADA and reading its tax rows (ZELTA_MAT.TRIBUTACAO_ENTRADA):
//   ZELTA_MAT.F_NATUREZA_OPERACAO(nota)   the nature code of its first ICMS row (tax type 1)
//   ZELTA_MAT.NATUREZA_DEVOLUCAO(nota)    the return nature: the same code
//   ZELTA_MAT.F_ALIQUOTA_ICMS(nota)       the highest ICMS rate
//   ZELTA_MAT.F_BASE_ICMS / F_VALOR_ICMS(nota)   sums of the ICMS rows' base and credit
//   ZELTA_MAT.F_VALOR_IPI(nota)           sum of the IPI rows (tax type 3)
//   ZELTA_FIS.BASE_ICMS_SUBSTITUICAO_ENTR / VALOR_ICMS_SUBSTITUICAO_ENTR(nota)  tax type 2
//   ZELTA_VEN.PKG_DEVOLUCAO_CLIENTE_ITEM.NUMERO_LOTE(item)  the returned item's batch numbers
//                                         joined by ", "; null without batches
#include <string>

#include "hostdb/standins/Sql.h"
#include "hostdb/standins/StandIns.h"
#include "platform/data/DBTables.h"

namespace hostdb {

namespace {

rtl::Variant DaNota(data::StoredCall& c, const std::string& expressao, int tipo) {
  return Scalar(c.Database(),
                "SELECT " + expressao +
                    " FROM ZELTA_MAT.TRIBUTACAO_ENTRADA"
                    " WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA AND CODIGO_TIPO_IMPOSTO = :TIPO",
                {{"NOTA", c.Arg(0)}, {"TIPO", tipo}});
}

}  // namespace

void RegisterReturnInvoiceStandIns(data::TDatabase& db) {
  data::StoredCodeRegistry& reg = db.StoredCode();
  auto natureza = [](data::StoredCall& c) {
    return Scalar(c.Database(),
                  "SELECT MIN(CODIGO_NATUREZA_OPERACAO) FROM ZELTA_MAT.TRIBUTACAO_ENTRADA"
                  " WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA AND CODIGO_TIPO_IMPOSTO = 1"
                  "   AND ID_TRIBUTACAO_ENTRADA = (SELECT MIN(ID_TRIBUTACAO_ENTRADA)"
                  "     FROM ZELTA_MAT.TRIBUTACAO_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA"
                  "      AND CODIGO_TIPO_IMPOSTO = 1)",
                  {{"NOTA", c.Arg(0)}});
  };
  reg.Register("ZELTA_MAT.F_NATUREZA_OPERACAO", natureza);
  reg.Register("ZELTA_MAT.NATUREZA_DEVOLUCAO", natureza);
  reg.Register("ZELTA_MAT.F_ALIQUOTA_ICMS",
               [](data::StoredCall& c) { return DaNota(c, "NVL(MAX(ALIQUOTA), 0)", 1); });
  reg.Register("ZELTA_MAT.F_BASE_ICMS",
               [](data::StoredCall& c) { return DaNota(c, "NVL(SUM(BASE_CALCULO), 0)", 1); });
  reg.Register("ZELTA_MAT.F_VALOR_ICMS",
               [](data::StoredCall& c) { return DaNota(c, "NVL(SUM(IMPOSTO_CREDITADO), 0)", 1); });
  reg.Register("ZELTA_MAT.F_VALOR_IPI",
               [](data::StoredCall& c) { return DaNota(c, "NVL(SUM(IMPOSTO_CREDITADO), 0)", 3); });
  reg.Register("ZELTA_FIS.BASE_ICMS_SUBSTITUICAO_ENTR",
               [](data::StoredCall& c) { return DaNota(c, "NVL(SUM(BASE_CALCULO), 0)", 2); });
  reg.Register("ZELTA_FIS.VALOR_ICMS_SUBSTITUICAO_ENTR",
               [](data::StoredCall& c) { return DaNota(c, "NVL(SUM(IMPOSTO_CREDITADO), 0)", 2); });
  reg.Register("ZELTA_VEN.PKG_DEVOLUCAO_CLIENTE_ITEM.NUMERO_LOTE", [](data::StoredCall& c) {
    data::TQuery q(&c.Database());
    q.SetSQLText(
        "SELECT NUMERO_LOTE FROM ZELTA_VEN.DEVOLUCAO_CLIENTE_ITEM_LOTE"
        " WHERE ID_DEVOLUCAO_CLIENTE_ITEM = :ITEM AND NUMERO_LOTE IS NOT NULL"
        " ORDER BY ID_DEVOLUCAO_CLIENTE_ITEM_LOTE");
    q.ParamByName("ITEM")->SetValue(c.Arg(0));
    q.Open();
    std::string lotes;
    for (; !q.Eof(); q.Next()) lotes += (lotes.empty() ? "" : ", ") + q.Fields()[0]->AsString();
    return lotes.empty() ? rtl::Variant() : rtl::Variant(lotes);
  });
}

}  // namespace hostdb
