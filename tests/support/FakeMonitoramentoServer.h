#pragma once
// The SOAP trip-monitoring service on loopback: records each call (operation, login, password,
// the request's body) and answers from a script with an Id and a message, or with a fault.
#include <mutex>
#include <string>
#include <vector>

#include "tests/support/FakeHttpServer.h"

namespace testsupport {

struct TChamadaMonitoramento {
  std::string Operacao;  // ImportarViagem, CancelarViagem
  std::string SoapAction;
  std::string Login, Senha;
  std::string Corpo;  // the whole envelope as received
  // Text of a child element of the operation element (IdViagem, Anomalia ...).
  std::string Argumento(const std::string& nome) const;
};

class FakeMonitoramentoServer {
 public:
  FakeMonitoramentoServer();

  // The service's address, as configured in WEB_SERVICE_URL.
  std::string Url() const { return http_.BaseUrl() + "/SiviraFullWebService.asmx"; }

  // The next replies (the last one repeats).
  void Responde(int id, const std::string& mensagem);
  void RespondeFalha(const std::string& texto);

  std::vector<TChamadaMonitoramento> Chamadas() const;

 private:
  struct TResposta {
    bool falha = false;
    int id = 0;
    std::string mensagem;
  };
  TScriptedReply Atende(const TRecordedRequest& r);

  mutable std::mutex m_;
  std::vector<TResposta> respostas_;
  size_t proxima_ = 0;
  std::vector<TChamadaMonitoramento> chamadas_;
  FakeHttpServer http_;
};

}  // namespace testsupport
