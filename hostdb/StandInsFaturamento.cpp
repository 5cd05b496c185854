// Stand-ins of the database routines the billing main window calls (besides those it
// shares with the manifest windows, StandInsRomaneio.cpp):
//   ZELTA.SO_NUMERO(texto)                    the digits of the text
//   ZELTA_VEN.PKG_NOTA_SAIDA.DATA_FATURAMENTO(empresa)
//                                             the billing date: today (SYSDATE's day)
//   ZELTA_MAT.PKG_NOTA_SAIDA.ABRIR_DATA_FATURAMENTO(empresa, data)
//   ZELTA_MAT.PKG_NOTA_SAIDA.FECHAR_DATA_FATURAMENTO(empresa, data)
//                                             open ('A') or close ('F') the company's billing
//                                             day in ZELTA_FIS.CONTROLE_DATA_FATURAMENTO with
//                                             the user and the time; opening a day already open
//                                             or closing one that is not open raises ORA-20001
//   ZELTA_FIN.PKG_CLIENTE.RETORNA_NOME_CLIENTE(cliente, empresa)
//                                             the client's trade name when the company's
//                                             TIPO_NOME_CLIENTE is 'F' and it has one, else
//                                             the legal name
//   ZELTA_FIS.PKG_CTE_PEDIDO.SALDO_PEDIDO_CTE(id) the CT-e order's balance
//   ZELTA_PCP.PKG_PALLET.TARA_PALLET_PESAGEM(item) pallet tare weighed with an order item:
//                                             this stand-in keeps no pallet tares (0)
//   ZELTA_VEN.CONCATENA_ROMANEIO(pesagem)     the numbers of the loads on the weighing,
//                                             joined by ", "
#include <string>

#include "hostdb/Sql.h"
#include "hostdb/StandIns.h"
#include "platform/data/DBTables.h"
#include "platform/data/StoredCode.h"
#include "platform/rtl/SysUtils.h"

namespace hostdb {

namespace {

std::string Texto(const rtl::Variant& v) {
  return v.IsNull() ? std::string() : v.AsString();
}

// The control row of the company's day, or null.
rtl::Variant SituacaoDia(data::TDatabase& db, const rtl::Variant& empresa, rtl::TDateTime dia) {
  return Scalar(db,
                "SELECT SITUACAO FROM ZELTA_FIS.CONTROLE_DATA_FATURAMENTO"
                " WHERE CODIGO_EMPRESA = :EMPRESA AND DATA_FATURAMENTO = :DIA",
                {{"EMPRESA", empresa}, {"DIA", dia}});
}

void AbreDia(data::StoredCall& c) {
  data::TDatabase& db = c.Database();
  rtl::TDateTime dia = rtl::DateOf(c.Arg(1).AsDateTime());
  rtl::Variant situacao = SituacaoDia(db, c.Arg(0), dia);
  if (situacao.AsString() == "A")
    data::RaiseApplicationError(20001,
                                "O faturamento do dia " + rtl::DateToStr(dia) + " já está aberto.");
  if (situacao.IsNull())
    Exec(db,
         "INSERT INTO ZELTA_FIS.CONTROLE_DATA_FATURAMENTO (ID_CONTROLE_DATA_FATURAMENTO,"
         " CODIGO_EMPRESA, DATA_FATURAMENTO, USUARIO_ABERTURA, DATA_ABERTURA, SITUACAO)"
         " VALUES (ZELTA_FIS.SQ_CONTROLE_DATA_FATURAMENTO.NEXTVAL, :EMPRESA, :DIA, USER,"
         " SYSDATE, 'A')",
         {{"EMPRESA", c.Arg(0)}, {"DIA", dia}});
  else
    Exec(db,
         "UPDATE ZELTA_FIS.CONTROLE_DATA_FATURAMENTO SET SITUACAO = 'A', USUARIO_ABERTURA = USER,"
         " DATA_ABERTURA = SYSDATE, USUARIO_FECHAMENTO = NULL, DATA_FECHAMENTO = NULL"
         " WHERE CODIGO_EMPRESA = :EMPRESA AND DATA_FATURAMENTO = :DIA",
         {{"EMPRESA", c.Arg(0)}, {"DIA", dia}});
}

void FechaDia(data::StoredCall& c) {
  data::TDatabase& db = c.Database();
  rtl::TDateTime dia = rtl::DateOf(c.Arg(1).AsDateTime());
  if (SituacaoDia(db, c.Arg(0), dia).AsString() != "A")
    data::RaiseApplicationError(
        20001, "O faturamento do dia " + rtl::DateToStr(dia) + " não está aberto.");
  Exec(db,
       "UPDATE ZELTA_FIS.CONTROLE_DATA_FATURAMENTO SET SITUACAO = 'F', USUARIO_FECHAMENTO = USER,"
       " DATA_FECHAMENTO = SYSDATE WHERE CODIGO_EMPRESA = :EMPRESA AND DATA_FATURAMENTO = :DIA",
       {{"EMPRESA", c.Arg(0)}, {"DIA", dia}});
}

}  // namespace

void RegisterBillingStandIns(data::TDatabase& db) {
  data::StoredCodeRegistry& reg = db.StoredCode();
  reg.Register("ZELTA.SO_NUMERO", [](data::StoredCall& c) {
    std::string digitos;
    for (char ch : Texto(c.Arg(0)))
      if (ch >= '0' && ch <= '9') digitos += ch;
    return digitos.empty() ? rtl::Variant() : rtl::Variant(digitos);
  });
  reg.Register("ZELTA_VEN.PKG_NOTA_SAIDA.DATA_FATURAMENTO",
               [](data::StoredCall& c) { return rtl::Variant(rtl::DateOf(c.Database().Now())); });
  reg.Register("ZELTA_MAT.PKG_NOTA_SAIDA.ABRIR_DATA_FATURAMENTO", [](data::StoredCall& c) {
    AbreDia(c);
    return rtl::Variant();
  });
  reg.Register("ZELTA_MAT.PKG_NOTA_SAIDA.FECHAR_DATA_FATURAMENTO", [](data::StoredCall& c) {
    FechaDia(c);
    return rtl::Variant();
  });
  reg.Register("ZELTA_FIN.PKG_CLIENTE.RETORNA_NOME_CLIENTE", [](data::StoredCall& c) {
    return Scalar(c.Database(),
                  "SELECT CASE WHEN P.TIPO_NOME_CLIENTE = 'F' AND C.NOME_FANTAZIA IS NOT NULL"
                  "            THEN C.NOME_FANTAZIA ELSE C.RAZAO_SOCIAL END"
                  "  FROM ZELTA_FIN.CLIENTE C"
                  "  LEFT JOIN ZELTA_VEN.PARAMETROS P ON P.CODIGO_EMPRESA = :EMPRESA"
                  " WHERE C.CODIGO_CLIENTE = :CLIENTE",
                  {{"CLIENTE", c.Arg(0)}, {"EMPRESA", c.Count() > 1 ? c.Arg(1) : rtl::Variant()}});
  });
  reg.Register("ZELTA_FIS.PKG_CTE_PEDIDO.SALDO_PEDIDO_CTE", [](data::StoredCall& c) {
    rtl::Variant saldo = Scalar(c.Database(),
                                "SELECT NVL(SALDO, 0) FROM ZELTA_FIS.CTE_PEDIDO"
                                " WHERE ID_CTE_PEDIDO = :ID",
                                {{"ID", c.Arg(0)}});
    return saldo.IsNull() ? rtl::Variant(0) : saldo;
  });
  reg.Register("ZELTA_PCP.PKG_PALLET.TARA_PALLET_PESAGEM",
               [](data::StoredCall&) { return rtl::Variant(0); });
  reg.Register("ZELTA_VEN.CONCATENA_ROMANEIO", [](data::StoredCall& c) {
    data::TQuery q(&c.Database());
    q.SetSQLText(
        "SELECT SEQUENCIAL_ROMANEIO FROM ZELTA_VEN.ROMANEIO WHERE ID_PESAGEM = :PESAGEM"
        " ORDER BY SEQUENCIAL_ROMANEIO");
    q.ParamByName("PESAGEM")->SetValue(c.Arg(0));
    q.Open();
    std::string texto;
    for (; !q.Eof(); q.Next()) {
      if (!texto.empty()) texto += ", ";
      texto += q.Fields()[0]->AsString();
    }
    return texto.empty() ? rtl::Variant() : rtl::Variant(texto);
  });
}

}  // namespace hostdb
