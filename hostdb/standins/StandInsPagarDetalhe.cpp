// Stand-ins of the database code the payable detail window calls:
//   ZELTA_MAT.PKG_NOTA_ENTRADA_CUSTO.GERA_CUSTO_TITULO_PAGAR(nota, titulo, vencimento)
//       replaces the title's distribution by the invoice's: one row per row of the invoice's
//       distribution, its share of the title's value in cents, the last row taking what the
//       rounding left over; ORIGEM "N"
//   ZELTA_GER.PKG_TABELA_RATEIO_ITEM.INCLUIR_CUSTO_TITULO_PAGAR(tabela, titulo)
//       adds a row per item of the distribution table, its share of the title's value; an
//       unknown table raises an error
//   ZELTA_GER.PKG_TABELA_RATEIO_ITEM.INCLUIR_NOTA_ENTRADA_CUSTO(tabela, nota)
//       adds a line per item of the distribution table to the inbound note's distribution, its
//       share of what the note has left to distribute, the last line taking what the rounding
//       left over; the account is the one of the item's number in the note's company scope; an
//       unknown table raises an error
//   ZELTA_FIN.PROCURA_CONTA_EMPENHO(empenho, empresa, objeto)
//       the ledger account's number for the item in the company (or its head office); null
//       when none
//   ZELTA_MAT.SITUACAO_FORNECEDOR(fornecedor)
//       "B" for a blocked supplier, else the supplier's situation
//   ZELTA_FIN.PKG_OCORRENCIA_PAGAR.PERMISSAO_USUARIO(tipo)
//       1 when the occurrence type may be used (its PERMITIDA flag), else 0
//   ZELTA_FIN.PKG_OCORRENCIA_PAGAR.APLICA_OCORRENCIA(historico)
//       what a title-changing type (ATUALIZA_TITULO 1) does to the title: CAMPO_MODIFICACAO
//       "V" takes the complement (dd/mm/yyyy) as due date, "U" as number, "A" adds it to the
//       abatement; other types change nothing
//   ZELTA_FIN.PKG_TITULO_PAGAR.VALOR_PAGO(titulo)
//       what was paid of the title: the sum of its payments
//   ZELTA_MAT.PKG_ORDEM_COMPRA_ENTREGUE.CONCATENA_ORDEM_COMPRA(nota)
//       the purchase orders delivered by the invoice; the stand-in knows none and answers null
#include <cmath>
#include <string>

#include "hostdb/standins/Sql.h"
#include "hostdb/standins/StandIns.h"
#include "platform/data/DBTables.h"
#include "platform/data/StoredCode.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

namespace hostdb {

namespace {

double Numero(const rtl::Variant& v) {
  return v.IsNull() ? 0.0 : v.AsFloat();
}

double Centavos(double v) {
  return std::round(v * 100) / 100;
}

// Rows of (item, object, percentage) spread over the title's value, in cents.
void Reparte(data::TDatabase& db, const rtl::Variant& titulo, const std::string& origem,
             const std::string& sqlItens, const rtl::Variant& chave, const char* marca) {
  const double valor = Numero(Scalar(
      db, "SELECT VALOR FROM ZELTA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :T",
      {{"T", titulo}}));
  data::TQuery itens(&db);
  itens.SetSQLText(sqlItens);
  itens.ParamByName("K")->SetValue(chave);
  itens.Open();
  if (itens.IsEmpty() && origem == "tabela")
    throw rtl::Exception("Tabela de rateio " + (chave.IsNull() ? std::string() : chave.AsString()) +
                         " não cadastrada");
  RepartePercentuais(itens, valor, [&](data::TQuery& item, double parte) {
    Exec(db,
         "INSERT INTO ZELTA_FIN.CUSTO_TITULO_PAGAR (ID_CUSTO_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR,"
         " CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, VALOR, ORIGEM)"
         " VALUES (ZELTA_FIN.SQ_CUSTO_TITULO_PAGAR.NEXTVAL, :T, :E, :O, :V, :M)",
         {{"T", titulo},
          {"E", item.FieldByName("CODIGO_EMPENHO")->Value()},
          {"O", item.FieldByName("CODIGO_OBJETO_CUSTO")->Value()},
          {"V", parte},
          {"M", marca ? rtl::Variant(std::string(marca)) : rtl::Variant()}});
  });
}

// The table's items spread over what the inbound note has left to distribute.
void IncluiCustoNota(data::TDatabase& db, const rtl::Variant& tabela, const rtl::Variant& nota) {
  data::TQuery n(&db);
  n.SetSQLText(
      "SELECT N.CODIGO_EMPRESA, NVL(N.VALOR_TOTAL, 0) - NVL((SELECT SUM(C.VALOR)"
      "  FROM ZELTA_MAT.NOTA_ENTRADA_CUSTO C"
      " WHERE C.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA), 0) RESTA"
      "  FROM ZELTA_MAT.NOTA_ENTRADA N WHERE N.SEQUENCIAL_NOTA_ENTRADA = :N");
  n.ParamByName("N")->SetValue(nota);
  n.Open();
  if (n.IsEmpty()) throw rtl::Exception("Nota de entrada não encontrada");
  const rtl::Variant empresa = n.FieldByName("CODIGO_EMPRESA")->Value();
  const double valor = Centavos(Numero(n.FieldByName("RESTA")->Value()));
  data::TQuery itens(&db);
  itens.SetSQLText(
      "SELECT CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, PERCENTUAL FROM ZELTA_GER.TABELA_RATEIO_ITEM"
      " WHERE ID_TABELA_RATEIO = :K ORDER BY CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO");
  itens.ParamByName("K")->SetValue(tabela);
  itens.Open();
  if (itens.IsEmpty())
    throw rtl::Exception("Tabela de rateio " +
                         (tabela.IsNull() ? std::string() : tabela.AsString()) +
                         " não cadastrada");
  RepartePercentuais(itens, valor, [&](data::TQuery& item, double parte) {
    const rtl::Variant empenho = item.FieldByName("CODIGO_EMPENHO")->Value();
    Exec(db,
         "INSERT INTO ZELTA_MAT.NOTA_ENTRADA_CUSTO (ID_NOTA_ENTRADA_CUSTO,"
         " SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, CODIGO_CONTA_CONTABIL,"
         " VALOR, ORIGEM)"
         " VALUES (:ID, :N, :E, :O, (SELECT MIN(C.CODIGO_CONTA_CONTABIL)"
         "  FROM ZELTA_FIS.CONTA_CONTABIL C WHERE C.CONTA = :E AND (C.CODIGO_EMPRESA = :EMP"
         "   OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM ZELTA_FIS.FILIAL F"
         "  WHERE F.CODIGO_EMPRESA_FILIAL = :EMP))), :V, 'M')",
         {{"ID", static_cast<long long>(NextVal(db, "ZELTA_MAT.SQ_NOTA_ENTRADA_CUSTO"))},
          {"N", nota},
          {"E", empenho},
          {"O", item.FieldByName("CODIGO_OBJETO_CUSTO")->Value()},
          {"EMP", empresa},
          {"V", parte}});
  });
}

}  // namespace

void RegisterPayableDetailStandIns(data::TDatabase& db) {
  data::StoredCodeRegistry& reg = db.StoredCode();
  reg.Register("ZELTA_MAT.PKG_NOTA_ENTRADA_CUSTO.GERA_CUSTO_TITULO_PAGAR",
               [](data::StoredCall& c) {
                 data::TDatabase& d = c.Database();
                 Exec(d, "DELETE FROM ZELTA_FIN.CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :T",
                      {{"T", c.Arg(1)}});
                 Reparte(d, c.Arg(1), "nota",
                         "SELECT C.CODIGO_EMPENHO, C.CODIGO_OBJETO_CUSTO,"
                         " NVL(C.PERCENTUAL, C.VALOR * 100.0 / NULLIF(N.VALOR_TOTAL, 0))"
                         " PERCENTUAL FROM ZELTA_MAT.NOTA_ENTRADA_CUSTO C"
                         " JOIN ZELTA_MAT.NOTA_ENTRADA N"
                         "   ON N.SEQUENCIAL_NOTA_ENTRADA = C.SEQUENCIAL_NOTA_ENTRADA"
                         " WHERE C.SEQUENCIAL_NOTA_ENTRADA = :K"
                         " ORDER BY C.CODIGO_EMPENHO, C.CODIGO_OBJETO_CUSTO",
                         c.Arg(0), "N");
                 return rtl::Variant();
               });
  reg.Register("ZELTA_GER.PKG_TABELA_RATEIO_ITEM.INCLUIR_CUSTO_TITULO_PAGAR",
               [](data::StoredCall& c) {
                 Reparte(c.Database(), c.Arg(1), "tabela",
                         "SELECT CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, PERCENTUAL"
                         " FROM ZELTA_GER.TABELA_RATEIO_ITEM WHERE ID_TABELA_RATEIO = :K"
                         " ORDER BY CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO",
                         c.Arg(0), nullptr);
                 return rtl::Variant();
               });
  reg.Register("ZELTA_GER.PKG_TABELA_RATEIO_ITEM.INCLUIR_NOTA_ENTRADA_CUSTO",
               [](data::StoredCall& c) {
                 IncluiCustoNota(c.Database(), c.Arg(0), c.Arg(1));
                 return rtl::Variant();
               });
  reg.Register("ZELTA_FIN.PROCURA_CONTA_EMPENHO", [](data::StoredCall& c) {
    return Scalar(c.Database(),
                  "SELECT MAX(CC.CONTA) FROM ZELTA_FIS.CONTA_CONTABIL CC"
                  " WHERE CC.CONTA = :E AND (CC.CODIGO_EMPRESA = :EMP OR CC.CODIGO_EMPRESA IN"
                  " (SELECT F.CODIGO_EMPRESA FROM ZELTA_FIS.FILIAL F"
                  " WHERE F.CODIGO_EMPRESA_FILIAL = :EMP))",
                  {{"E", c.Arg(0)}, {"EMP", c.Arg(1)}});
  });
  reg.Register("ZELTA_MAT.SITUACAO_FORNECEDOR", [](data::StoredCall& c) {
    return Scalar(c.Database(),
                  "SELECT CASE WHEN NVL(BLOQUEADO, 0) = 1 THEN 'B' ELSE SITUACAO END"
                  " FROM ZELTA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :F",
                  {{"F", c.Arg(0)}});
  });
  reg.Register("ZELTA_MAT.PKG_ORDEM_COMPRA_ENTREGUE.CONCATENA_ORDEM_COMPRA",
               [](data::StoredCall&) { return rtl::Variant(); });
  reg.Register("ZELTA_FIN.PKG_TITULO_PAGAR.VALOR_PAGO", [](data::StoredCall& c) {
    return Scalar(c.Database(),
                  "SELECT NVL(SUM(VALOR), 0) FROM ZELTA_FIN.PAGAMENTO_TITULO"
                  " WHERE SEQUENCIAL_TITULO_PAGAR = :T",
                  {{"T", c.Arg(0)}});
  });
  reg.Register("ZELTA_FIN.PKG_OCORRENCIA_PAGAR.PERMISSAO_USUARIO", [](data::StoredCall& c) {
    const rtl::Variant v = Scalar(c.Database(),
                                  "SELECT NVL(PERMITIDA, 1) FROM ZELTA_FIN.OCORRENCIA_PAGAR"
                                  " WHERE ID_OCORRENCIA_PAGAR = :T",
                                  {{"T", c.Arg(0)}});
    return rtl::Variant(static_cast<std::int64_t>(Numero(v) == 1 ? 1 : 0));
  });
  reg.Register("ZELTA_FIN.PKG_OCORRENCIA_PAGAR.APLICA_OCORRENCIA", [](data::StoredCall& c) {
    data::TDatabase& d = c.Database();
    data::TQuery q(&d);
    q.SetSQLText(
        "SELECT H.SEQUENCIAL_TITULO_PAGAR, H.COMPLEMENTO, O.CAMPO_MODIFICACAO"
        "  FROM ZELTA_FIN.HISTORICO_OCORRENCIA H JOIN ZELTA_FIN.OCORRENCIA_PAGAR O"
        "    ON O.ID_OCORRENCIA_PAGAR = H.ID_OCORRENCIA_PAGAR"
        " WHERE H.ID_HISTORICO_OCORRENCIA = :H AND NVL(O.ATUALIZA_TITULO, 0) = 1");
    q.ParamByName("H")->SetValue(c.Arg(0));
    q.Open();
    if (q.IsEmpty()) return rtl::Variant();
    const rtl::Variant titulo = q.Fields()[0]->Value();
    const std::string complemento = q.Fields()[1]->IsNull() ? std::string() : q.Fields()[1]->AsString();
    const std::string campo = q.Fields()[2]->IsNull() ? std::string() : q.Fields()[2]->AsString();
    if (campo == "V")
      Exec(d, "UPDATE ZELTA_FIN.TITULO_PAGAR SET DATA_VENCIMENTO = :V WHERE SEQUENCIAL_TITULO_PAGAR = :T",
           {{"V", rtl::StrToDate(complemento)}, {"T", titulo}});
    else if (campo == "U")
      Exec(d, "UPDATE ZELTA_FIN.TITULO_PAGAR SET NUMERO_TITULO = :V WHERE SEQUENCIAL_TITULO_PAGAR = :T",
           {{"V", complemento}, {"T", titulo}});
    else if (campo == "A")
      Exec(d,
           "UPDATE ZELTA_FIN.TITULO_PAGAR SET ABATIMENTO = NVL(ABATIMENTO, 0) + :V"
           " WHERE SEQUENCIAL_TITULO_PAGAR = :T",
           {{"V", rtl::StrToFloat(complemento)}, {"T", titulo}});
    return rtl::Variant();
  });
}

}  // namespace hostdb
