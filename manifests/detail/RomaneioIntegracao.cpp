#include "manifests/detail/RomaneioIntegracao.h"

#include "frame/DataModuleLibrary.h"
#include "platform/data/DBTables.h"

namespace {

std::string Junta(const char* sql, std::int64_t romaneio) {
  data::TQuery q(&Database1());
  q.SetSQLText(sql);
  q.ParamByName("ROMANEIO")->SetAsInteger(romaneio);
  q.Open();
  std::string lista;
  for (; !q.Eof(); q.Next()) {
    if (!lista.empty()) lista += " / ";
    lista += q.Fields()[0]->AsString();
  }
  return lista.substr(0, 100);
}

}  // namespace

TPendenciasMonitoramento PendenciasMonitoramento(std::int64_t romaneio) {
  TPendenciasMonitoramento p;
  p.Notas = Junta(
      "SELECT NOTA_SAIDA FROM ZELTA_MAT.NOTA_SAIDA\n"
      " WHERE SEQUENCIAL_ROMANEIO = :ROMANEIO AND NVL(SITUACAO, 'G') = 'G'\n"
      " ORDER BY NOTA_SAIDA",
      romaneio);
  p.Pedidos = Junta(
      "SELECT P.SEQUENCIAL_PEDIDO FROM ZELTA_VEN.PEDIDO P\n"
      " WHERE P.SEQUENCIAL_ROMANEIO = :ROMANEIO AND NVL(P.SITUACAO, 'A') IN ('E', 'A', 'F')\n"
      "   AND NOT EXISTS (SELECT 1 FROM ZELTA_MAT.NOTA_SAIDA N\n"
      "                    WHERE N.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO)\n"
      " ORDER BY P.SEQUENCIAL_PEDIDO",
      romaneio);
  return p;
}

const char* const kSqlSituacaoSafeTrace =
    "SELECT ID_SAFETRACE, SITUACAO,\n"
    "       CASE WHEN SITUACAO = 'E' THEN 'Enviado' ELSE 'Pendente' END DESCRICAO_SITUACAO,\n"
    "       DATA_GERACAO, USUARIO_GERACAO, DATA_ENVIO, USUARIO_ENVIO, ENVIADO_MANUAL\n"
    "  FROM ZELTA_VEN.SAFETRACE WHERE SEQUENCIAL_ROMANEIO = :ROMANEIO\n"
    "UNION ALL\n"
    "SELECT NULL, 'P', 'Pendente', NULL, NULL, NULL, NULL, NULL FROM DUAL\n"
    " WHERE NOT EXISTS (SELECT 1 FROM ZELTA_VEN.SAFETRACE WHERE SEQUENCIAL_ROMANEIO = :ROMANEIO)";
