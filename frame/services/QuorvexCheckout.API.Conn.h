#pragma once
// The card-payment service's connector: the webhook connector (TConexao) reached by the API's
// id, on the module's connection of its own with the role and language settings of the data
// module. One instance per card operation.
#include <string>

#include "frame/services/Webhooks.API.Conn.h"

class TQuorvexCheckoutConn : public TConexao {
 public:
  // Raises "Não foi possível conectar ao banco de dados." without a session, or the role
  // step's failure.
  TQuorvexCheckoutConn();

  bool RecursoHabilitado(const std::string& AIdAPI, const std::string& ANomeRecurso) {
    return RecursoHabilitadoId(AIdAPI, ANomeRecurso);
  }
  std::string RetornaNomeServico(const std::string& AIdAPI, const std::string& ANomeRecurso) {
    return RetornaNomeServicoId(AIdAPI, ANomeRecurso);
  }
  std::string RequestJson(const std::string& AIdAPI, const std::string& AOperacao,
                          const std::string& AServico, const std::string& ARecurso,
                          const std::string& Aid_integracao, const net::TJson& AJson,
                          const std::string& AParametro, int& AStatusCode,
                          std::string& AJsonRetorno, const std::string& AMetodoLog,
                          TAutenticacao AAutenticacao, bool AVerificaVigencia, bool ADataVigente) {
    return RequestJsonId(AIdAPI, AOperacao, AServico, ARecurso, Aid_integracao, AJson, AParametro,
                         AStatusCode, AJsonRetorno, AMetodoLog, AAutenticacao, AVerificaVigencia,
                         ADataVigente);
  }
};
