#include "hostdb/demo/billing/DemoPlataformaFrete.h"

#include <string>

#include "hostdb/standins/Passwords.h"
#include "hostdb/standins/Sql.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/Scrambler.h"

namespace hostdb {

void CriaPlataformaFreteDemo(data::TDatabase& db) {
  Exec(db,
       "INSERT INTO ZELTA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL, TOKEN)"
       " VALUES (:I, 'MULTI CTE', :U, :T)",
       {{"I", kApiPlataformaFreteDemo},
        {"U", "http://127.0.0.1:" + std::to_string(kPortaPlataformaFreteDemo) + "/SGT.WebService"},
        {"T", rtl::StoredSecret(RandomPassword(32))}});
  int id = kApiPlataformaFreteDemo * 10;
  for (const char* recurso :
       {"AdicionarCarga", "EnviarArquivoXMLNFe", "IntegrarNotasFiscais", "BuscarCTesPorCarga",
        "BuscarMDFesPorCarga", "SolicitarCancelamentoDaCarga",
        "ConsultarDetalhesCancelamentoDaCarga"})
    Exec(db,
         "INSERT INTO ZELTA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API,"
         " NOME_RECURSO) VALUES (:R, :I, :N)",
         {{"R", id++}, {"I", kApiPlataformaFreteDemo}, {"N", std::string(recurso)}});
  Exec(db,
       "UPDATE ZELTA_VEN.PARAMETROS SET ID_INTEGRACAO_API_MULTI_CTE = :I,"
       " CODIGO_FILIAL_INTEG_MULTI_CTE = :F WHERE CODIGO_EMPRESA = 1",
       {{"I", kApiPlataformaFreteDemo}, {"F", std::string(kFilialPlataformaFreteDemo)}});
}

}  // namespace hostdb
