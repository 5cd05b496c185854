// Statements of the Quistal, Morlune and Vandrik standalone-invoice forms.
#include <stdexcept>

#include "printouts/ConsultasNotaAvulsa.h"
#include "printouts/Quistal.h"

namespace impressao::quistal {

namespace {

std::string Troca(std::string s, const std::string& de, const std::string& para) {
  size_t p = s.find(de);
  if (p == std::string::npos) throw std::logic_error("statement piece not found: " + de);
  return s.replace(p, de.size(), para);
}

// The common invoice statement with the client's name alone and the rural
// property's address as the form prints it.
std::string Nota(const std::string& enderecoPropriedade) {
  std::string s = consultas::avulsa::NotaAvulsa();
  s = Troca(s, "ENTIDADE.CODIGO_ENTIDADE || ' - ' || ENTIDADE.NOME NOME_CLIENTE",
            "ENTIDADE.NOME NOME_CLIENTE");
  s = Troca(s, "PROPRIEDADE_RURAL.ENDERECO || ' ' || PROPRIEDADE_RURAL.NUMERO) ENDERECO_CLIENTE",
            enderecoPropriedade + ") ENDERECO_CLIENTE");
  return s;
}

}  // namespace

const std::string& NotaQuistal() {
  static const std::string s =
      Nota("PROPRIEDADE_RURAL.NOME || '-' || PROPRIEDADE_RURAL.ENDERECO");
  return s;
}

const std::string& NotaMorluneVandrik() {
  static const std::string s =
      Troca(Nota("PROPRIEDADE_RURAL.ENDERECO"), "\n  FROM ZELTA_MAT.NOTA_SAIDA,",
            ",\n       (SELECT SUM(VALOR_TOTAL * (ISS / 100)) FROM ZELTA_MAT.ITEM_NOTA_SERVICO\n"
            "         WHERE SEQUENCIAL_NOTA_SAIDA = NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) VALOR_ISS\n"
            "  FROM ZELTA_MAT.NOTA_SAIDA,");
  return s;
}

namespace {

std::string ItensOrdem(const char* ordem) {
  return std::string(
             "SELECT NS.CODIGO_PRODUTO, NS.DESCRICAO,\n"
             "       DECODE(NS.CODIGO_UNIDADE_MEDIDA, '0', 0, NS.QUANTIDADE) QUANTIDADE, NS.PESO,\n"
             "       (CASE WHEN (NS.CODIGO_UNIDADE_MEDIDA <> '0') THEN NS.VALOR_UNITARIO ELSE 0 "
             "END) VALOR_UNITARIO,\n"
             "       NS.VALOR_TOTAL, NS.IPI, NS.ICMS, NS.ISS, NS.CODIGO_SITUACAO_TRIBUTARIA,\n"
             "       NS.CODIGO_UNIDADE_MEDIDA, NVL(NS.TIPO, 'P') TIPO, P.OBSERVACAO,\n"
             "       M.UTILIZA_LOTE_VALIDADE\n"
             "  FROM ZELTA_MAT.ITEM_NOTA_SERVICO NS, ZELTA_VEN.PRODUTO P, ZELTA_MAT.V_MATERIAL M\n"
             " WHERE NS.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA\n"
             "   AND P.CODIGO_PRODUTO(+) = NS.CODIGO_PRODUTO\n"
             "   AND M.CODIGO_MATERIAL(+) = P.CODIGO_MATERIAL\n"
             " ORDER BY ") +
         ordem;
}

}  // namespace

const std::string& Itens() {
  static const std::string s = ItensOrdem("NS.SEQUENCIAL_ITEM_NOTA_SERVICO");
  return s;
}

const std::string& ItensPorTipo() {
  static const std::string s = ItensOrdem("NVL(NS.TIPO, 'P'), NS.SEQUENCIAL_ITEM_NOTA_SERVICO");
  return s;
}

const std::string& Retencoes() {
  static const std::string s =
      "SELECT I.DESCRICAO, T.ALIQUOTA, SUM(T.IMPOSTO_DEBITADO) IMPOSTO_DEBITADO\n"
      "  FROM ZELTA_FIS.TRIBUTACAO_SAIDA T, ZELTA_FIS.TIPO_IMPOSTO I\n"
      " WHERE T.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA\n"
      "   AND I.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO\n"
      "   AND I.CODIGO_TIPO_IMPOSTO NOT IN (1, 2, 11)\n"
      " GROUP BY I.DESCRICAO, T.ALIQUOTA\n"
      " ORDER BY I.DESCRICAO, T.ALIQUOTA";
  return s;
}

const std::string& Imposto11() {
  static const std::string s =
      "SELECT BASE_CALCULO, IMPOSTO_DEBITADO FROM ZELTA_FIS.TRIBUTACAO_SAIDA\n"
      " WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida AND CODIGO_TIPO_IMPOSTO = 11";
  return s;
}

}  // namespace impressao::quistal
