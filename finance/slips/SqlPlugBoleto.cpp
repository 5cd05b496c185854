#include "finance/slips/SqlPlugBoleto.h"

#include "finance/slips/SqlBoleto.h"
#include "frame/routines/Rotinas.h"

const std::string& SqlParametrosPlugBoleto() {
  // The slip window's title query for one title of the receivables screens (key 10), without
  // the invoices' criterion, and the service's own columns.
  static const std::string sql = [] {
    std::string interno =
        SubstituiTexto(SqlBoletoLaser(), "/*CRITERIO-01(I)*/", "/*CRITERIO-01(R)");
    interno = SubstituiTexto(interno, "/*CRITERIO-01(F)*/", "CRITERIO-01(R)*/");
    return "SELECT P.*, 'Brasil' SacadoEnderecoPais, X.ID_INTEGRACAO_PLUGBOLETO\n"
           "FROM (" +
           interno +
           ") P\n"
           "JOIN ZELTA_FIN.TITULO_RECEBER X"
           " ON X.SEQUENCIAL_TITULO_RECEBER = P.SEQUENCIAL_TITULO_RECEBER\n"
           "WHERE P.SEQUENCIAL_TITULO_RECEBER = :TITULO_RECEBER";
  }();
  return sql;
}

const std::string& SqlObsBancoPlugBoleto() {
  static const std::string sql =
      "SELECT C.OBSERVACAO_BOLETO FROM ZELTA_FIN.CONTA_CORRENTE C"
      " WHERE C.SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE"
      " AND C.UTILIZA_OBSERVACAO_BOLETO = 1"
      " UNION ALL"
      " SELECT B.OBSERVACAO_BOLETO FROM ZELTA_FIN.BANCO B WHERE B.CODIGO_BANCO = :BANCO"
      " AND NOT EXISTS (SELECT 1 FROM ZELTA_FIN.CONTA_CORRENTE C2"
      " WHERE C2.SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE"
      " AND C2.UTILIZA_OBSERVACAO_BOLETO = 1)";
  return sql;
}

const std::string& SqlSolicitaPlugBoleto() {
  static const std::string sql =
      "SELECT SEQUENCIAL_TITULO_RECEBER, VALOR, ID_INTEGRACAO_PLUGBOLETO"
      " FROM ZELTA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :TITULO_RECEBER";
  return sql;
}
