#pragma once
// The Apisul SMP service on loopback: records each call (operation, SOAPAction, envelope) and
// answers InsereSMP, BuscaSMP and CancelaSMP from a script per operation (the last reply
// repeats), or with a SOAP fault.
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "host/servidores/FakeHttpServer.h"

namespace testsupport {

struct TChamadaApisul {
  std::string Operacao, SoapAction, Envelope;
  // Text of an element anywhere under the operation, by local name ("" when absent).
  std::string Valor(const std::string& nome) const;
};

struct TMensagemApisul {
  int codigo;
  std::string mensagem;
};

class FakeApisulServer {
 public:
  // Port 0 takes a free port.
  explicit FakeApisulServer(int porta = 0);
  std::string Url() const { return http_.BaseUrl() + "/ApisulLog.Integracao.SMP.svc"; }

  void RespondeInsere(bool ok, int numero, int ano, std::vector<TMensagemApisul> sucessos = {},
                      std::vector<TMensagemApisul> erros = {},
                      std::vector<TMensagemApisul> avisos = {}, bool comNumero = true);
  void RespondeBusca(bool ok, const std::string& status, std::vector<TMensagemApisul> erros = {});
  void RespondeCancela(bool ok, bool cancelada, std::vector<TMensagemApisul> erros = {});
  void RespondeFalha(const std::string& operacao, const std::string& texto);

  std::vector<TChamadaApisul> Chamadas() const;

 private:
  struct TResposta {
    bool falha = false;
    std::string conteudo;  // the members of the result element, or the fault's text
  };
  void Script(const std::string& operacao, TResposta r);
  TScriptedReply Atende(const TRecordedRequest& r);

  mutable std::mutex m_;
  std::map<std::string, std::vector<TResposta>> roteiro_;
  std::map<std::string, size_t> proxima_;
  std::vector<TChamadaApisul> chamadas_;
  FakeHttpServer http_;
};

}  // namespace testsupport
