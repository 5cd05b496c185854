// Stand-ins of the database functions the NF-e text-layout export calls:
//   ZELTA_MAT.CHAVE_ACESSO_NFE(nota, tipo)   the 44-digit access key of an outbound note ("S")
//                                            or an inbound one ("E", "EG"): the key of its NF-e
//                                            record when it has one, else the key of the note's
//                                            own data (the key mod 10^8 as numeric code)
//   ZELTA.CODIGO_UF_IBGE(uf)                 the state's two-digit code
//   ZELTA_VEN.CONCATENA_CFOP_SAIDA(nota)     the distinct natures of the note's items, or the
//                                            note's own, as integers joined by "/"
//   ZELTA.COMPLETAR_IE(inscricao, uf, tipo)  the registration's digits; "ISENTO" without any
//   ZELTA_MAT.CONCATENA_CFOP_ENTRADA(nota)   the same of an inbound note's items (of its
//                                            taxation rows when it has none)
//   ZELTA_MAT.F_BASE_ICMS / F_VALOR_ICMS(nota) the ICMS base and credit of an inbound note
//                                            (its taxation rows of tax type 1)
//   ZELTA_FIS.BASE_ICMS_SUBSTITUICAO_ENTR / VALOR_ICMS_SUBSTITUICAO_ENTR(nota)
//                                            the ICMS-ST base and value of its items
//   ZELTA_MAT.F_NATUREZA_OPERACAO / NATUREZA_DEVOLUCAO(nota)
//                                            the highest nature of an inbound note's taxation
//                                            rows
#include <cstdio>
#include <set>
#include <string>

#include "hostdb/standins/Sql.h"
#include "hostdb/standins/StandIns.h"
#include "hostdb/standins/StandInsNFe.h"
#include "platform/data/DBTables.h"

namespace hostdb {

namespace {

std::string Texto(const rtl::Variant& v) {
  return v.IsNull() ? std::string() : v.AsString();
}

std::string Digitos(const std::string& s) {
  std::string r;
  for (char c : s)
    if (c >= '0' && c <= '9') r += c;
  return r;
}

std::string Natureza(double cfop) {
  char b[32];
  std::snprintf(b, sizeof b, "%.0f", cfop);
  return b;
}

rtl::Variant ChaveNota(data::StoredCall& c) {
  data::TDatabase& db = c.Database();
  const bool saida = Texto(c.Arg(1)) == "S";
  data::TQuery q(&db);
  q.SetSQLText(saida
                   ? "SELECT N.NOTA_SAIDA NUMERO, N.SERIE, N.DATA_EMISSAO, E.UF, E.CNPJ,"
                     "       NF.CHAVE_ACESSO"
                     "  FROM ZELTA_MAT.NOTA_SAIDA N"
                     "  JOIN ZELTA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = N.CODIGO_EMPRESA"
                     "  LEFT JOIN ZELTA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL"
                     " WHERE N.SEQUENCIAL_NOTA_SAIDA = :NOTA"
                   : "SELECT N.NOTA_ENTRADA NUMERO, N.SERIE, N.DATA_EMISSAO, E.UF, E.CNPJ,"
                     "       NF.CHAVE_ACESSO"
                     "  FROM ZELTA_MAT.NOTA_ENTRADA N"
                     "  JOIN ZELTA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = N.CODIGO_EMPRESA"
                     "  LEFT JOIN ZELTA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL"
                     " WHERE N.SEQUENCIAL_NOTA_ENTRADA = :NOTA");
  q.ParamByName("NOTA")->SetValue(c.Arg(0));
  q.Open();
  if (q.IsEmpty()) return rtl::Variant();
  const std::string gravada = Texto(q.FieldByName("CHAVE_ACESSO")->Value());
  if (gravada.size() == 44) return rtl::Variant(gravada);
  const std::int64_t chave = c.Arg(0).AsInteger();
  char cnf[16];
  std::snprintf(cnf, sizeof cnf, "%08lld", static_cast<long long>(chave % 100000000));
  const rtl::Variant emissao = q.FieldByName("DATA_EMISSAO")->Value();
  return rtl::Variant(ChaveAcessoNFe(
      Texto(q.FieldByName("UF")->Value()), emissao.IsNull() ? db.Now() : emissao.AsDateTime(),
      Texto(q.FieldByName("CNPJ")->Value()), Texto(q.FieldByName("SERIE")->Value()),
      q.FieldByName("NUMERO")->IsNull() ? 0 : q.FieldByName("NUMERO")->AsInteger(), cnf));
}

}  // namespace

void RegisterNFeTextoStandIns(data::TDatabase& db) {
  data::StoredCodeRegistry& reg = db.StoredCode();
  reg.Register("ZELTA_MAT.CHAVE_ACESSO_NFE", ChaveNota);
  reg.Register("ZELTA.CODIGO_UF_IBGE", [](data::StoredCall& c) {
    const int codigo = CodigoUFIbge(Texto(c.Arg(0)));
    return codigo == 0 ? rtl::Variant() : rtl::Variant(std::int64_t{codigo});
  });
  reg.Register("ZELTA_VEN.CONCATENA_CFOP_SAIDA", [](data::StoredCall& c) {
    data::TQuery q(&c.Database());
    q.SetSQLText(
        "SELECT DISTINCT NVL(I.CODIGO_NATUREZA_OPERACAO, N.CODIGO_NATUREZA_OPERACAO) CFOP"
        "  FROM ZELTA_MAT.NOTA_SAIDA N"
        "  LEFT JOIN ZELTA_VEN.ITEM_SAIDA_PRODUTO I"
        "    ON I.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA"
        " WHERE N.SEQUENCIAL_NOTA_SAIDA = :NOTA ORDER BY 1");
    q.ParamByName("NOTA")->SetValue(c.Arg(0));
    std::string r;
    for (q.Open(); !q.Eof(); q.Next()) {
      if (q.FieldByName("CFOP")->IsNull()) continue;
      r += (r.empty() ? "" : "/") + Natureza(q.FieldByName("CFOP")->AsFloat());
    }
    return r.empty() ? rtl::Variant() : rtl::Variant(r);
  });
  reg.Register("ZELTA_MAT.CONCATENA_CFOP_ENTRADA", [](data::StoredCall& c) {
    data::TQuery q(&c.Database());
    q.SetSQLText(
        "SELECT DISTINCT CODIGO_NATUREZA_OPERACAO CFOP FROM ZELTA_MAT.ITEM_ENTRADA"
        " WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA AND CODIGO_NATUREZA_OPERACAO IS NOT NULL"
        " UNION"
        // A note without material items (a return, a cattle purchase): its taxation rows.
        " SELECT DISTINCT CODIGO_NATUREZA_OPERACAO FROM ZELTA_MAT.TRIBUTACAO_ENTRADA TE"
        " WHERE TE.SEQUENCIAL_NOTA_ENTRADA = :NOTA AND TE.CODIGO_NATUREZA_OPERACAO IS NOT NULL"
        " AND NOT EXISTS (SELECT 1 FROM ZELTA_MAT.ITEM_ENTRADA I"
        " WHERE I.SEQUENCIAL_NOTA_ENTRADA = :NOTA)"
        " ORDER BY 1");
    q.ParamByName("NOTA")->SetValue(c.Arg(0));
    std::string r;
    for (q.Open(); !q.Eof(); q.Next())
      r += (r.empty() ? "" : "/") + Natureza(q.FieldByName("CFOP")->AsFloat());
    return r.empty() ? rtl::Variant() : rtl::Variant(r);
  });
  for (const auto& [nome, coluna] : {std::pair{"ZELTA_MAT.F_BASE_ICMS", "BASE_CALCULO"},
                                     std::pair{"ZELTA_MAT.F_VALOR_ICMS", "IMPOSTO_CREDITADO"}})
    reg.Register(nome, [coluna = std::string(coluna)](data::StoredCall& c) {
      return Scalar(c.Database(),
                    "SELECT NVL(SUM(" + coluna +
                        "), 0) FROM ZELTA_MAT.TRIBUTACAO_ENTRADA"
                        " WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA AND CODIGO_TIPO_IMPOSTO = 1",
                    {{"NOTA", c.Arg(0)}});
    });
  for (const auto& [nome, coluna] :
       {std::pair{"ZELTA_FIS.BASE_ICMS_SUBSTITUICAO_ENTR", "BASE_CALCULO_ICMS_ST"},
        std::pair{"ZELTA_FIS.VALOR_ICMS_SUBSTITUICAO_ENTR", "VALOR_ICMS_ST"}})
    reg.Register(nome, [coluna = std::string(coluna)](data::StoredCall& c) {
      return Scalar(c.Database(),
                    "SELECT NVL(SUM(" + coluna +
                        "), 0) FROM ZELTA_MAT.ITEM_ENTRADA"
                        " WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA",
                    {{"NOTA", c.Arg(0)}});
    });
  for (const char* nome : {"ZELTA_MAT.F_NATUREZA_OPERACAO", "ZELTA_MAT.NATUREZA_DEVOLUCAO"})
    reg.Register(nome, [](data::StoredCall& c) {
      return Scalar(c.Database(),
                    "SELECT MAX(CODIGO_NATUREZA_OPERACAO) FROM ZELTA_MAT.TRIBUTACAO_ENTRADA"
                    " WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA",
                    {{"NOTA", c.Arg(0)}});
    });
  reg.Register("ZELTA.COMPLETAR_IE", [](data::StoredCall& c) {
    const std::string d = Digitos(Texto(c.Arg(0)));
    return rtl::Variant(d.empty() ? std::string("ISENTO") : d);
  });
}

}  // namespace hostdb
