#include "inbound/item/MaterialItemEntrada.h"

#include "platform/rtl/SysUtils.h"

namespace itementrada {

std::string SqlPesquisaMaterial(const TPesquisaMaterial& p) {
  const bool porFornecedor = p.porFornecedor && p.fornecedor != 0;
  std::string sql = "SELECT M.NOME \"Nome\", M.CODIGO_MATERIAL \"Código\",\n";
  if (porFornecedor) sql += "       MF.CODIGO_MATERIAL_FORNECEDOR \"Código Fornecedor\",\n";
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
      " U.DESCRICAO DESCRICAO_UNIDADE, M.IVA_CODIGO_CFOP, M.IVA_RUBRO, M.IVA_INCISO, M.IVA_CAIXA,"
      " M.IVA_ALIQUOTA"
      "  FROM ZELTA_MAT.MATERIAL M"
      "  LEFT JOIN ZELTA_FIS.CLASSIFICACAO_FISCAL CF"
      "    ON CF.ID_CLASSIFICACAO_FISCAL = M.ID_CLASSIFICACAO_FISCAL"
      "  LEFT JOIN ZELTA_MAT.UNIDADE_MEDIDA U ON U.CODIGO_UNIDADE_MEDIDA = M.CODIGO_UNIDADE_MEDIDA"
      " WHERE M.CODIGO_MATERIAL = :MATERIAL");
  q.ParamByName("MATERIAL")->SetAsFloat(material);
  q.Open();
}

bool ExisteOrdemCompraAprovada(data::TDatabase& db, double material, double nota) {
  data::TQuery q(&db);
  q.SetSQLText(
      "SELECT COUNT(*) FROM ZELTA_MAT.ITEM_COMPRA IC"
      "  JOIN ZELTA_MAT.V_ORDEM_COMPRA_ENTREGUE V"
      "    ON V.SEQUENCIAL_ORDEM_COMPRA = IC.SEQUENCIAL_ORDEM_COMPRA"
      " WHERE IC.CODIGO_MATERIAL = :MATERIAL AND V.SEQUENCIAL_NOTA_ENTRADA = :NOTA"
      "   AND IC.APROVADO = 1");
  q.ParamByName("MATERIAL")->SetAsFloat(material);
  q.ParamByName("NOTA")->SetAsFloat(nota);
  q.Open();
  return !q.IsEmpty() && q.Fields()[0]->AsInteger() > 0;
}

std::optional<TNomesBoletim> NomesBoletimMaterial(data::TDatabase& db, double nota,
                                                  double material) {
  data::TQuery q(&db);
  q.SetSQLText(
      "SELECT CASE WHEN EXISTS (SELECT 1 FROM ZELTA_VEN.CONTAINER C"
      "   JOIN ZELTA_VEN.CONTAINER_PRODUTO CP ON CP.ID_CONTAINER = C.ID_CONTAINER"
      "  WHERE C.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO"
      "    AND CP.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO)"
      " THEN P.DESCRICAO_EXPORTACAO END DESCRICAO_EXPORTACAO, P.DESCRICAO_FATURAMENTO"
      "  FROM ZELTA_VEN.BOLETIM_OCORRENCIA_DEV B"
      "  JOIN ZELTA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM BI"
      "    ON BI.ID_BOLETIM_OCORRENCIA_DEV = B.ID_BOLETIM_OCORRENCIA_DEV"
      "  JOIN ZELTA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = BI.SEQUENCIAL_PRODUTO"
      " WHERE B.SEQUENCIAL_NOTA_ENTRADA = :NOTA AND P.CODIGO_MATERIAL = :MATERIAL"
      " ORDER BY BI.ID_BOLETIM_OCORRENCIA_DEV_ITEM");
  q.ParamByName("NOTA")->SetAsFloat(nota);
  q.ParamByName("MATERIAL")->SetAsFloat(material);
  q.Open();
  if (q.IsEmpty()) return std::nullopt;
  auto texto = [&q](int i) {
    const rtl::Variant v = q.Fields()[i]->Value();
    return v.IsNull() ? std::string() : rtl::Trim(v.AsString());
  };
  return TNomesBoletim{texto(0), texto(1)};
}

}  // namespace itementrada
