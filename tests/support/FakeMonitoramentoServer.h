#pragma once
// The SOAP trip-monitoring service on loopback: records each call (operation, login, password,
// the request's body) and answers from a script with an Id and a message, or with a fault.
#include <functional>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "host/servidores/FakeHttpServer.h"

namespace testsupport {

struct TChamadaMonitoramento {
  std::string Operacao;  // ImportarViagem, CancelarViagem
  std::string SoapAction;
  std::string Login, Senha;
  std::string Corpo;  // the whole envelope as received
  std::string Namespace;  // of the operation element
  // Every element inside the operation element unprefixed and in the operation's namespace
  // (document/literal with qualified elements).
  bool Qualificado = false;
  // Text of a child element of the operation element (IdViagem, Anomalia ...).
  std::string Argumento(const std::string& nome) const;
};

class FakeMonitoramentoServer {
 public:
  // Port 0 takes a free port.
  explicit FakeMonitoramentoServer(int porta = 0);

  // The service's address, as configured in WEB_SERVICE_URL.
  std::string Url() const { return http_.BaseUrl() + "/SiviraFullWebService.asmx"; }

  // The next replies (the last one repeats).
  void Responde(int id, const std::string& mensagem);
  void RespondeFalha(const std::string& texto);
  // The next reply's result element holding this XML as it is (a list, a record, an Id
  // without a Mensagem ...).
  void RespondeResultado(const std::string& xml);
  // Every call answered by the function (Id and message) instead of the script.
  void RespondeCom(std::function<std::pair<int, std::string>(const TChamadaMonitoramento&)> f);

  std::vector<TChamadaMonitoramento> Chamadas() const;

 private:
  struct TResposta {
    bool falha = false;
    int id = 0;
    std::string mensagem;
    bool bruto = false;  // mensagem is the result's XML
  };
  TScriptedReply Atende(const TRecordedRequest& r);

  mutable std::mutex m_;
  std::function<std::pair<int, std::string>(const TChamadaMonitoramento&)> responde_;
  std::vector<TResposta> respostas_;
  size_t proxima_ = 0;
  std::vector<TChamadaMonitoramento> chamadas_;
  FakeHttpServer http_;
};

}  // namespace testsupport
