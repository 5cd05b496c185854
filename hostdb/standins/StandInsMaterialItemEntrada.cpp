// Stand-in of the purchase unit an inbound item of a material starts with:
//   ZELTA_MAT.F_UNIDADE_COMPRA(p_sequencial_nota_entrada, p_codigo_material)
//          the unit the note's supplier last sold the material in (an earlier item of the
//          supplier's notes), else the material's lowest conversion unit, else its own unit;
//          a note or a material that does not exist is an error
//   ZELTA_MAT.F_FATOR_CONVERSAO_COMPRA(p_codigo_material, p_codigo_unidade)
//          how many stock units one purchase unit of the material holds: the factor of its
//          conversion to that unit, 1 for its own unit or a unit without conversion
#include "hostdb/standins/StandIns.h"
#include "platform/data/DBTables.h"

namespace hostdb {

void RegisterInboundMaterialStandIns(data::TDatabase& db) {
  db.StoredCode().Register("ZELTA_MAT.F_UNIDADE_COMPRA", [](data::StoredCall& c) {
    data::TQuery q(&c.Database());
    q.SetSQLText(
        "SELECT M.CODIGO_UNIDADE_MEDIDA,"
        " (SELECT MIN(C.CODIGO_UNIDADE_MEDIDA) FROM ZELTA_MAT.MATERIAL_CONVERSAO_UNIDADE C"
        "   WHERE C.CODIGO_MATERIAL = M.CODIGO_MATERIAL) CONVERSAO,"
        " (SELECT MAX(I.CODIGO_UNIDADE_MEDIDA) FROM ZELTA_MAT.ITEM_ENTRADA I"
        "    JOIN ZELTA_MAT.NOTA_ENTRADA X ON X.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA"
        "   WHERE I.CODIGO_MATERIAL = M.CODIGO_MATERIAL AND X.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR"
        "     AND I.SEQUENCIAL_ITEM_ENTRADA = (SELECT MAX(J.SEQUENCIAL_ITEM_ENTRADA)"
        "       FROM ZELTA_MAT.ITEM_ENTRADA J JOIN ZELTA_MAT.NOTA_ENTRADA Y"
        "         ON Y.SEQUENCIAL_NOTA_ENTRADA = J.SEQUENCIAL_NOTA_ENTRADA"
        "      WHERE J.CODIGO_MATERIAL = M.CODIGO_MATERIAL"
        "        AND Y.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR"
        "        AND J.CODIGO_UNIDADE_MEDIDA IS NOT NULL)) ULTIMA"
        "  FROM ZELTA_MAT.MATERIAL M, ZELTA_MAT.NOTA_ENTRADA N"
        " WHERE M.CODIGO_MATERIAL = :MATERIAL AND N.SEQUENCIAL_NOTA_ENTRADA = :NOTA");
    q.ParamByName("NOTA")->SetValue(c.Arg(0));
    q.ParamByName("MATERIAL")->SetValue(c.Arg(1));
    q.Open();
    if (q.IsEmpty())
      data::RaiseApplicationError(20001, "Nota de entrada ou material não cadastrado.");
    for (const char* coluna : {"ULTIMA", "CONVERSAO", "CODIGO_UNIDADE_MEDIDA"})
      if (!q.FieldByName(coluna)->Value().IsNull()) return q.FieldByName(coluna)->Value();
    return rtl::Variant();
  });
  db.StoredCode().Register("ZELTA_MAT.F_FATOR_CONVERSAO_COMPRA", [](data::StoredCall& c) {
    data::TQuery q(&c.Database());
    q.SetSQLText(
        "SELECT MAX(FATOR) FROM ZELTA_MAT.MATERIAL_CONVERSAO_UNIDADE"
        " WHERE CODIGO_MATERIAL = :MATERIAL AND CODIGO_UNIDADE_MEDIDA = :UNIDADE");
    q.ParamByName("MATERIAL")->SetValue(c.Arg(0));
    q.ParamByName("UNIDADE")->SetValue(c.Arg(1));
    q.Open();
    const rtl::Variant fator = q.Fields()[0]->Value();
    return fator.IsNull() ? rtl::Variant(1.0) : fator;
  });
}

}  // namespace hostdb
