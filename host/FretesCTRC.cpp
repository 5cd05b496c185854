#include "host/FretesCTRC.h"

#include "platform/rtl/Exceptions.h"

namespace host {

FretesCTRC::FretesCTRC(data::TDatabase& db) : fretes_(&db), propriedade_(&db) {
  fretes_.SetSQLText(
      "SELECT F.ID_FRETE_CTRC, F.NUMERO_CTRC, F.CODIGO_NATUREZA_OPERACAO, F.DESCRICAO_NATUREZA,\n"
      "       TO_CHAR(F.DATA_EMISSAO, 'DD/MM/YYYY') DATA_EMISSAO,\n"
      "       R.RAZAO_SOCIAL NOME_REMETENTE,\n"
      "       CASE WHEN F.ID_PROPRIEDADE_REMETENTE IS NULL THEN 0 ELSE 1 END\n"
      "         PROPRIEDADE_RURAL_REMETENTE,\n"
      "       F.ID_PROPRIEDADE_REMETENTE, R.ENDERECO END_REMETENTE, R.CIDADE CID_REMETENTE,\n"
      "       R.UF UF_REMETENTE, R.CGC CPF_CNPJ_REMETENTE, R.INSCRICAO_ESTADUAL "
      "RG_INSC_REMETENTE,\n"
      "       D.RAZAO_SOCIAL NOME_DESTINATARIO,\n"
      "       CASE WHEN F.ID_PROPRIEDADE_DESTINATARIO IS NULL THEN 0 ELSE 1 END\n"
      "         PROPRIEDADE_RURAL_DESTINATARIO,\n"
      "       F.ID_PROPRIEDADE_DESTINATARIO, F.ENDERECO_DESTINATARIO, D.ENDERECO END_DESTIN,\n"
      "       F.CIDADE_DESTINATARIO, D.CIDADE CID_DESTIN, F.UF_DESTINATARIO, D.UF UF_DESTIN,\n"
      "       D.CGC CPF_CNPJ_DESTINATARIO, D.INSCRICAO_ESTADUAL RG_INSC_DESTINATARIO,\n"
      "       C.RAZAO_SOCIAL NOME_CONSIGNATARIO, C.ENDERECO ENDERECO_CONSIGNATARIO,\n"
      "       C.CIDADE CIDADE_CONSIGNATARIO, C.UF UF_CONSIGNATARIO,\n"
      "       F.QUEMPAGA, F.SEQUENCIAL_NOTA_SAIDA_FRETE, F.PESO_FRETE, F.VALOR_SUBTOTAL,\n"
      "       F.VALOR_SEC_CAT, F.VALOR_DESPESAS, F.VALOR_PEDAGIO, F.VALOR_OUTROS, F.VALOR_TOTAL,\n"
      "       F.BASE_CALCULO, F.ALIQUOTA, F.VALOR_ICMS, F.QTDE_VOLUMES, F.ESPECIE, F.M3_LITROS,\n"
      "       N.PESO_BRUTO PESO_FATURA, N.VALOR_TOTAL TOTAL_FATURA,\n"
      "       N.NOTA_SAIDA NOTA_SAIDA_TRANSPORTADA, F.OBSERVACAO,\n"
      "       T.RAZAO_SOCIAL RAZAO_SOCIAL_TRANSPORTADORA,\n"
      "       T.ENDERECO || ' ' || T.NUMERO ENDERECO_TRANSPORTADORA,\n"
      "       T.CIDADE CIDADE_TRANSPORTADORA, T.CGC CGC_TRANSPORTADORA,\n"
      "       T.TELEFONE TELEFONE_TRANSPORTADORA, F.NOME_MOTORISTA, F.CNH_MOTORISTA,\n"
      "       F.RG_MOTORISTA, F.CPF_MOTORISTA, F.FONE_MOTORISTA, F.PLACA, F.PLACA_CARRETA,\n"
      "       F.CIDADE_PLACA\n"
      "  FROM ZELTA_PEC.FRETE_CTRC F\n"
      "  LEFT JOIN ZELTA_FIN.CLIENTE R ON R.CODIGO_CLIENTE = F.CODIGO_REMETENTE\n"
      "  LEFT JOIN ZELTA_FIN.CLIENTE D ON D.CODIGO_CLIENTE = F.CODIGO_DESTINATARIO\n"
      "  LEFT JOIN ZELTA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = F.CODIGO_CONSIGNATARIO\n"
      "  LEFT JOIN ZELTA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = F.SEQUENCIAL_NOTA_SAIDA\n"
      "  LEFT JOIN ZELTA_VEN.TRANSPORTADORA T\n"
      "    ON T.SEQUENCIAL_TRANSPORTADORA = F.SEQUENCIAL_TRANSPORTADORA\n"
      " ORDER BY F.NUMERO_CTRC, F.ID_FRETE_CTRC");
  propriedade_.SetSQLText(
      "SELECT P.NOME \"Propriedade\", P.CIDADE \"Cidade\", P.UF \"UF\",\n"
      "       P.INSCRICAO_PRODUTOR \"Inscricao\", NVL(P.CNPJ, P.CPF_CNPJ) \"CPF\"\n"
      "  FROM ZELTA_PEC.PROPRIEDADE_RURAL P WHERE P.ID_PROPRIEDADE_RURAL = :Propriedade");
}

void FretesCTRC::Seleciona(const std::vector<std::int64_t>& fretes) {
  FiltrarTipo();
  selecao_.Clear();
  for (std::int64_t id : fretes) {
    if (!fretes_.Locate("ID_FRETE_CTRC", rtl::Variant(static_cast<long long>(id))))
      throw rtl::Exception("conhecimento de transporte " + std::to_string(id) + " não encontrado");
    selecao_.Toggle(fretes_.GetBookmark(), true);
  }
}

void FretesCTRC::FiltrarTipo() {
  fretes_.Close();
  fretes_.Open();
}

std::string FretesCTRC::RemoveChar(const std::string& texto) {
  std::string r = texto;
  for (char& c : r)
    if (c == '\r' || c == '\n') c = ' ';
  return r;
}

}  // namespace host
