// Stand-ins of the database functions the outbound-invoice printouts call:
//   ZELTA.POS(texto, caractere)             1-based position of the first occurrence;
//                                           one past the end when absent, so the text
//                                           from it on is empty
//   ZELTA.FORMATA_RG_INSCRICAO(inscricao, tipo_pessoa, uf)
//                                           the registration's digits in groups of three
//                                           joined by "."; "ISENTO" when it has none
//   ZELTA_VEN.CODIGO_NATUREZA(nota)          the invoice's nature-of-operation code
//   ZELTA_VEN.DESCRICAO_NATUREZA(nota)       its description
//   ZELTA_FIS.BASE_ICMS / VALOR_ICMS(nota)   sums of the invoice's ICMS lines (tax type 1)
//   ZELTA_FIS.BASE_ICMS_SUBSTITUICAO / VALOR_ICMS_SUBSTITUICAO(nota)  tax type 2
//   ZELTA_FIS.VALOR_IPI / ALIQUOTA_ICMS(nota) tax type 3 sum; the highest ICMS rate
//   ZELTA_PCP.NUMERO_CONTRATO(nota)          "CT-" and the order's number
//   ZELTA_FIN.VALOR_INDICE(indice, data)     the index's last value on or before the date
//   ZELTA.RETIRA_ESPACOS_ENTER(texto)        the text without blanks, tabs and line breaks;
//                                           null when nothing is left
//   ZELTA.FORMATA_CNPJ(documento)            14 digits as "99.999.999/9999-99", 11 as
//                                           "999.999.999-99"; any other text as it is
#include <string>

#include "hostdb/standins/Sql.h"
#include "hostdb/standins/StandIns.h"
#include "platform/data/DBTables.h"

namespace hostdb {

namespace {

rtl::Variant Soma(data::StoredCall& c, const char* coluna, int tipo) {
  return Scalar(c.Database(),
                std::string("SELECT NVL(SUM(") + coluna +
                    "), 0) FROM ZELTA_FIS.TRIBUTACAO_SAIDA"
                    " WHERE SEQUENCIAL_NOTA_SAIDA = :NOTA AND CODIGO_TIPO_IMPOSTO = :TIPO",
                {{"NOTA", c.Arg(0)}, {"TIPO", tipo}});
}

}  // namespace

void RegisterPrintoutStandIns(data::TDatabase& db) {
  data::StoredCodeRegistry& reg = db.StoredCode();
  reg.Register("ZELTA.POS", [](data::StoredCall& c) {
    std::string texto = c.Arg(0).IsNull() ? "" : c.Arg(0).AsString();
    std::string alvo = c.Count() > 1 && !c.Arg(1).IsNull() ? c.Arg(1).AsString() : "-";
    size_t p = texto.find(alvo);
    return rtl::Variant(static_cast<long long>(p == std::string::npos ? texto.size() + 1 : p + 1));
  });
  reg.Register("ZELTA.FORMATA_RG_INSCRICAO", [](data::StoredCall& c) {
    std::string digitos;
    for (char ch : c.Arg(0).IsNull() ? std::string() : c.Arg(0).AsString())
      if (ch >= '0' && ch <= '9') digitos += ch;
    if (digitos.empty()) return rtl::Variant(std::string("ISENTO"));
    std::string t;
    for (size_t i = 0; i < digitos.size(); ++i) {
      if (i && i % 3 == 0) t += '.';
      t += digitos[i];
    }
    return rtl::Variant(t);
  });
  reg.Register("ZELTA_FIS.BASE_ICMS",
               [](data::StoredCall& c) { return Soma(c, "BASE_CALCULO", 1); });
  reg.Register("ZELTA_FIS.VALOR_ICMS",
               [](data::StoredCall& c) { return Soma(c, "IMPOSTO_DEBITADO", 1); });
  reg.Register("ZELTA_FIS.BASE_ICMS_SUBSTITUICAO",
               [](data::StoredCall& c) { return Soma(c, "BASE_CALCULO", 2); });
  reg.Register("ZELTA_FIS.VALOR_ICMS_SUBSTITUICAO",
               [](data::StoredCall& c) { return Soma(c, "IMPOSTO_DEBITADO", 2); });
  reg.Register("ZELTA_FIS.VALOR_IPI",
               [](data::StoredCall& c) { return Soma(c, "IMPOSTO_DEBITADO", 3); });
  reg.Register("ZELTA_FIS.ALIQUOTA_ICMS", [](data::StoredCall& c) {
    return Scalar(c.Database(),
                  "SELECT NVL(MAX(ALIQUOTA), 0) FROM ZELTA_FIS.TRIBUTACAO_SAIDA"
                  " WHERE SEQUENCIAL_NOTA_SAIDA = :NOTA AND CODIGO_TIPO_IMPOSTO = 1",
                  {{"NOTA", c.Arg(0)}});
  });
  reg.Register("ZELTA_PCP.NUMERO_CONTRATO", [](data::StoredCall& c) {
    return Scalar(
        c.Database(),
        "SELECT 'CT-' || P.NUMERO_PEDIDO FROM ZELTA_MAT.NOTA_SAIDA N, ZELTA_VEN.PEDIDO P"
        " WHERE N.SEQUENCIAL_NOTA_SAIDA = :NOTA AND P.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO",
        {{"NOTA", c.Arg(0)}});
  });
  reg.Register("ZELTA.RETIRA_ESPACOS_ENTER", [](data::StoredCall& c) {
    if (c.Arg(0).IsNull()) return rtl::Variant();
    std::string r;
    for (char ch : c.Arg(0).AsString())
      if (ch != ' ' && ch != '\t' && ch != '\r' && ch != '\n') r += ch;
    return r.empty() ? rtl::Variant() : rtl::Variant(r);
  });
  reg.Register("ZELTA.FORMATA_CNPJ", [](data::StoredCall& c) {
    if (c.Arg(0).IsNull()) return rtl::Variant();
    const std::string texto = c.Arg(0).AsString();
    std::string d;
    for (char ch : texto)
      if (ch >= '0' && ch <= '9') d += ch;
    if (d.size() == 14)
      return rtl::Variant(d.substr(0, 2) + "." + d.substr(2, 3) + "." + d.substr(5, 3) + "/" +
                          d.substr(8, 4) + "-" + d.substr(12, 2));
    if (d.size() == 11)
      return rtl::Variant(d.substr(0, 3) + "." + d.substr(3, 3) + "." + d.substr(6, 3) + "-" +
                          d.substr(9, 2));
    return rtl::Variant(texto);
  });
  RegisterSqlStandIns(db, PrintoutSqlStandIns());
}

std::vector<SqlStandIn> PrintoutSqlStandIns() {
  return {
      // The invoice's nature-of-operation code and its description: lists call them per
      // invoice, so they run where the data is.
      {"ZELTA_VEN.CODIGO_NATUREZA",
       {{"NOTA NUMBER"},
        -1,
        "NUMBER",
        "SELECT CODIGO_NATUREZA_OPERACAO FROM ZELTA_MAT.NOTA_SAIDA"
        " WHERE SEQUENCIAL_NOTA_SAIDA = :NOTA"}},
      {"ZELTA_VEN.DESCRICAO_NATUREZA",
       {{"NOTA NUMBER"},
        -1,
        "VARCHAR2",
        "SELECT MAX(O.DESCRICAO) FROM ZELTA_MAT.NOTA_SAIDA N, ZELTA_MAT.NATUREZA_OPERACAO O"
        " WHERE N.SEQUENCIAL_NOTA_SAIDA = :NOTA"
        "   AND O.CODIGO_NATUREZA_OPERACAO = N.CODIGO_NATUREZA_OPERACAO"}},
      // The index's value on a date: the last one recorded up to that day.
      {"ZELTA_FIN.VALOR_INDICE",
       {{"INDICE NUMBER", "DATA DATE"},
        -1,
        "NUMBER",
        "SELECT MAX(V.VALOR) FROM ZELTA_FIN.INDICE_VALOR V"
        " WHERE V.CODIGO_INDICE = :INDICE AND V.DATA = (SELECT MAX(D.DATA)"
        " FROM ZELTA_FIN.INDICE_VALOR D WHERE D.CODIGO_INDICE = :INDICE AND D.DATA <= :DATA)"}}};
}

}  // namespace hostdb
