#pragma once
// A fake tax authority on loopback: HTTPS that requires the company's client certificate,
// the NF-e web services under "/<authority>/<service>" (e.g. "/RS/NFeStatusServico",
// "/SVC-AN/NFeAutorizacao"), SOAP 1.2 with the message in nfeDadosMsg. Each test scripts the
// answers per service; every request is recorded with the message it carried.
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "host/servidores/FakeHttpServer.h"

namespace testsupport {

struct TPedidoSefaz {
  std::string Autorizador;  // "RS", "SVC-AN", ...
  std::string Servico;      // "NFeStatusServico", ...
  std::string Acao;         // the action of the content type
  std::string Mensagem;     // what nfeDadosMsg held
  // A signed message: whether every signature verifies with the certificate it carries.
  bool Assinada = false;
  bool AssinaturaValida = false;
  std::string MotivoAssinatura;
};

class FakeSefaz {
 public:
  using TResposta = std::function<std::string(const TPedidoSefaz&)>;

  // Clients must show a certificate of the authority in caFile (PEM).
  explicit FakeSefaz(const std::string& caFile);

  // The answer (the element inside nfeResultMsg) for a service, whatever the authority.
  void Responde(const std::string& servico, TResposta resposta);
  std::vector<TPedidoSefaz> Pedidos() const;
  std::vector<TPedidoSefaz> Pedidos(const std::string& servico) const;

  std::string Url(const std::string& autorizador, const std::string& servico) const;
  // PEM of the server's certificate, for the kit's CaFile.
  const std::string& CertificadoServidor() const { return http_.CertificateFile(); }
  // The [Kit] and [Servidores] sections of a kit configuration pointing at this service, for
  // the authorities RS, SVC-AN, SVC-RS and AN in homologation (2) and production (1).
  // linhasKit go into the [Kit] section as they stand ("UF=SP\n").
  std::string Configuracao(const std::string& linhasKit = "") const;

  // A status answer with the given code and reason.
  static std::string Status(const std::string& cStat, const std::string& xMotivo);

 private:
  TScriptedReply Atende(const TRecordedRequest& r);

  FakeHttpServer http_;
  mutable std::mutex mutex_;
  std::map<std::string, TResposta> respostas_;
  std::vector<TPedidoSefaz> pedidos_;
};

}  // namespace testsupport
