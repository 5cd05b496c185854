#include "hostdb/demo/finance/DemoConsultasModalidade.h"

#include "hostdb/standins/Sql.h"
#include "platform/data/DBTables.h"

namespace hostdb {

namespace {

struct ParametroInss {
  int id;
  const char* codigo;
  const char* descricao;
};

constexpr ParametroInss kParametrosInss[] = {
    {1, "2100", "Empresas em Geral CNPJ"},
    {2, "2208", "Empresas em Geral CEI"},
    {3, "1007", "Contribuinte Individual - Recolhimento Mensal - NIT/PIS/PASEP"},
};

}  // namespace

void CriaConsultasModalidadeDemo(data::TDatabase& db) {
  // A paying bank is offered only with its payment layout; Bradesco's is already CNAB 240.
  Exec(db,
       "UPDATE ZELTA_FIN.BANCO SET LEIAUTE_PAGFOR = 'CNAB 240'"
       " WHERE REMESSA_PAGAMENTO_ELETRONICO IS NOT NULL AND LEIAUTE_PAGFOR IS NULL");
  for (const ParametroInss& p : kParametrosInss)
    Exec(db,
         "INSERT INTO ZELTA_RH.PARAMETRO_PAGAMENTO_INSS (ID_PARAMETRO_PAGAMENTO_INSS,"
         " CODIGO_PAGAMENTO, DESCRICAO) VALUES (:I, :C, :D)",
         {{"I", p.id}, {"C", std::string(p.codigo)}, {"D", std::string(p.descricao)}});
}

}  // namespace hostdb
