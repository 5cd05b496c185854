#pragma once
// The insurer's endorsement service (ATMWebSvr, SOAP in remote-procedure style, ISO-8859-1) on
// loopback: records each call with its arguments and answers from a script with the insurer's
// answer text, a SOAP fault, or nothing (connection closed).
#include <mutex>
#include <string>
#include <vector>

#include "host/servidores/FakeHttpServer.h"

namespace testsupport {

struct TChamadaSeguradora {
  std::string Operacao;  // averbaCTe20
  std::string SoapAction;
  std::string ContentType;
  std::string Usuario, Senha, CodAtm, Xml;
};

class FakeSeguradoraServer {
 public:
  explicit FakeSeguradoraServer(int porta = 0);

  // The address as the setting holds it (the service's path is the client's).
  std::string Endereco() const { return http_.BaseUrl(); }

  // The next answers (the last one repeats): the insurer's answer text, a fault, or a
  // connection closed without an answer.
  void Responde(const std::string& texto);
  void RespondeFalha(const std::string& texto);
  void RespondeNada();

  std::vector<TChamadaSeguradora> Chamadas() const;

  // Answer texts as the insurer writes them.
  static std::string Averbado(const std::string& numero, const std::string& protocolo,
                              const std::string& data = "15/03/2024",
                              const std::string& hora = "10:20:30");
  static std::string Teste(const std::string& numero, const std::string& protocolo);
  static std::string Erro(const std::string& numero, const std::string& codigo,
                          const std::string& descricao, const std::string& protocolo = "");

 private:
  struct TResposta {
    int tipo = 0;  // 0 text, 1 fault, 2 nothing
    std::string texto;
  };
  TScriptedReply Atende(const TRecordedRequest& r);

  mutable std::mutex m_;
  std::vector<TResposta> respostas_;
  size_t proxima_ = 0;
  std::vector<TChamadaSeguradora> chamadas_;
  FakeHttpServer http_;
};

}  // namespace testsupport
