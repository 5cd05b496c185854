#include "host/NotaServico.h"

namespace host {

NotaServico::NotaServico(data::TDatabase& db)
    : db_(db), notas_(&db), itens_(&db), tributacao_(&db) {
  notas_.SetSQLText(
      "SELECT N.SEQUENCIAL_NOTA_SAIDA, C.TIPO_PESSOA, C.CGC CNPJ_CLIENTE,\n"
      "       ZELTA_VEN.DESCRICAO_NATUREZA(N.SEQUENCIAL_NOTA_SAIDA) DESCRICAO_NATUREZA_OPERACAO,\n"
      "       ZELTA_VEN.CODIGO_NATUREZA(N.SEQUENCIAL_NOTA_SAIDA) CODIGO_NATUREZA_OPERACAO,\n"
      "       N.DATA_EMISSAO, N.NOTA_SAIDA, C.RAZAO_SOCIAL NOME_CLIENTE,\n"
      "       C.ENDERECO || ' ' || C.NUMERO ENDERECO_CLIENTE, C.CIDADE CIDADE_CLIENTE, C.UF "
      "UF_CLIENTE,\n"
      "       C.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_CLIENTE, N.OBSERVACOES_CORPO, N.VALOR_TOTAL\n"
      "  FROM ZELTA_MAT.NOTA_SAIDA N, ZELTA_FIN.CLIENTE C\n"
      " WHERE C.CODIGO_CLIENTE = N.CODIGO_CLIENTE\n"
      "   AND N.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 0)\n"
      " ORDER BY N.NOTA_SAIDA");
  itens_.SetSQLText(
      "SELECT CODIGO_PRODUTO, QUANTIDADE, DESCRICAO, VALOR_UNITARIO, VALOR_TOTAL\n"
      "  FROM ZELTA_MAT.ITEM_NOTA_SERVICO WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida\n"
      " ORDER BY SEQUENCIAL_ITEM_NOTA_SERVICO");
  tributacao_.SetSQLText(
      "SELECT BASE_CALCULO, ALIQUOTA, IMPOSTO_DEBITADO FROM ZELTA_FIS.TRIBUTACAO_SAIDA\n"
      " WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida AND CODIGO_TIPO_IMPOSTO = 1\n"
      " ORDER BY ID_TRIBUTACAO_SAIDA");
  rd_.TamanhoQteLinhas = 64;
  rd_.TamanhoQteColunas = 165;
}

void NotaServico::Seleciona(const std::vector<std::int64_t>& notas) {
  data::TQuery q(&db_);
  q.SetSQLText("DELETE FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 0");
  q.ExecSQL();
  q.SetSQLText("INSERT INTO ZELTA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, :NUMERO)");
  for (std::int64_t n : notas) {
    q.ParamByName("NUMERO")->SetValue(rtl::Variant(static_cast<long long>(n)));
    q.ExecSQL();
  }
}

}  // namespace host
