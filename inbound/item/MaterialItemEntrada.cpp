#include "inbound/item/MaterialItemEntrada.h"


namespace itementrada {

std::string SqlPesquisaMaterial(const TPesquisaMaterial& p) {
  const bool porFornecedor = p.porFornecedor && p.fornecedor != 0;
  std::string sql = "SELECT M.NOME \"Nome\", M.CODIGO_MATERIAL \"Código\",\n";
  if (porFornecedor) sql += "       MF.CODIGO_PRODUTO_FORNECEDOR \"Código Fornecedor\",\n";
  sql +=
      "       P.CODIGO_PRODUTO \"Código Produto\",\n"
      "       CASE M.SITUACAO WHEN 'D' THEN 'Desbloqueado' WHEN 'B' THEN 'Bloqueado' END"
      " \"Situação\"\n"
      "  FROM ZELTA_MAT.MATERIAL M\n";
  if (porFornecedor)
    sql +=
        "  LEFT JOIN ZELTA_MAT.MATERIAL_FORNECEDOR MF ON MF.CODIGO_MATERIAL = M.CODIGO_MATERIAL\n";
  sql += "  LEFT JOIN ZELTA_VEN.PRODUTO P ON P.CODIGO_MATERIAL = M.CODIGO_MATERIAL\n WHERE 1 = 1\n";
  if (porFornecedor) sql += "   AND NVL(MF.CODIGO_FORNECEDOR, :FORNECEDOR) = :FORNECEDOR\n";
  if (p.soBoletim)
    sql +=
        "   AND EXISTS (SELECT 1 FROM ZELTA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM BI\n"
        "                 JOIN ZELTA_VEN.PRODUTO BP ON BP.SEQUENCIAL_PRODUTO = BI.SEQUENCIAL_PRODUTO\n"
        "                WHERE BP.CODIGO_MATERIAL = M.CODIGO_MATERIAL)\n";
  return sql;
}

void PintaMaterialBloqueado(vcl::TDBGrid* grade, bool selecionada, vcl::TCellStyle& estilo) {
  data::TDataSet* ds = grade->DataSet();
  data::TField* f = ds ? ds->FindField("Situação") : nullptr;
  if (!f || f->Value().IsNull() || f->Value().AsString() != "Bloqueado") return;
  estilo.FontColor = selecionada && grade->Focused() ? vcl::clWhite : vcl::clRed;
}

void AbreMaterialItem(data::TQuery& q, double material) {
  q.SetSQLText(
      "SELECT M.NOME, M.CODIGO_UNIDADE_MEDIDA, M.SITUACAO, M.CODIGO_ALMOXARIFADO,"
      " M.TIPO_MATERIAL, NVL(M.APLICACAO_DIRETA, 0) APLICACAO_DIRETA,"
      " M.UTILIZA_LOTE_VALIDADE, M.DESTACA_IPI_BASE_CALCULO_ICMS, M.ID_CLASSIFICACAO_FISCAL,"
      " CF.CODIGO_NCM,"
      " CASE WHEN EXISTS (SELECT 1 FROM ZELTA_VEN.PRODUTO P JOIN ZELTA_VEN.COMPOSICAO C"
      "   ON C.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO WHERE P.CODIGO_MATERIAL ="
      "   M.CODIGO_MATERIAL) THEN 1 ELSE 0 END POSSUI_COMPOSICAO,"
      " U.DESCRICAO DESCRICAO_UNIDADE"
      "  FROM ZELTA_MAT.MATERIAL M"
      "  LEFT JOIN ZELTA_FIS.CLASSIFICACAO_FISCAL CF"
      "    ON CF.ID_CLASSIFICACAO_FISCAL = M.ID_CLASSIFICACAO_FISCAL"
      "  LEFT JOIN ZELTA_MAT.UNIDADE_MEDIDA U ON U.CODIGO_UNIDADE_MEDIDA = M.CODIGO_UNIDADE_MEDIDA"
      " WHERE M.CODIGO_MATERIAL = :MATERIAL");
  q.ParamByName("MATERIAL")->SetAsFloat(material);
  q.Open();
}

}  // namespace itementrada
