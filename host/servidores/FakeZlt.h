#pragma once
// The maker's stored-XML service on loopback: SOAP rpc "urn:U_ZLT-IZLT" at
// /XmlDbWS.dll/soap/IZLT, described by its WSDL at /XmlDbWS.dll/wsdl/IZLT. Each AS_ operation
// answers the text the test gave it (Responde). ConsultaNotasDestinadas answers the documents
// listed (Lista) that are addressed to the CNPJ asked and were issued within the dates asked,
// whose key the condition " chave like '<key>'" names (every such document without a
// condition), at most `limit`; a group other than the one expected is refused with a fault.
// The test may make it answer with a fault or drop the connection. Every request is recorded
// with its namespace, action and arguments. It runs on a port of its own or behind another
// server that hands it its requests (the demo's document manager).
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "host/servidores/FakeHttpServer.h"

namespace testsupport {

struct TDocumentoZlt {
  std::string chave, situacao;
  std::string destinatario{};  // the recipient's CNPJ; empty: addressed to any
  std::string emissao{};       // "yyyy-mm-dd"; empty: within any dates
};

struct TPedidoZlt {
  std::string Operacao;                           // "ConsultaNotasDestinadas", ...
  std::string Namespace;                          // of the operation's element
  std::string Acao;                               // SOAPAction as sent
  std::map<std::string, std::string> Argumentos;  // by name
};

class FakeZlt {
 public:
  enum class TModo { Normal, Falha, Queda };
  // With `servidorProprio` false nothing listens: another server calls Atende.
  explicit FakeZlt(bool servidorProprio = true);
  std::string Host() const { return http_ ? http_->BaseUrl() : std::string(); }
  // A key listed again takes its new situation.
  void Lista(const TDocumentoZlt& d);
  void Modo(TModo m);
  // Only this group's requests are answered; empty answers any.
  void EsperaGrupo(std::string grupo);
  // Run before each request is answered (the demo reads its folder again).
  void AntesDeAtender(std::function<void()> f);
  // The return text of an application-server operation ("AS_GetProviderNames", ...).
  void Responde(const std::string& operacao, const std::string& texto);
  // The WSDL document the service publishes: its service, port and SOAP address.
  static std::string Wsdl(const std::string& endereco);
  std::vector<TPedidoZlt> Pedidos() const;
  // The rpc answer of ConsultaNotasDestinadas with these documents.
  static std::string Resposta(const std::vector<TDocumentoZlt>& lista);
  // `base` is the address the WSDL names (the server the request came to).
  TScriptedReply Atende(const TRecordedRequest& r, const std::string& base);

 private:
  mutable std::mutex mutex_;
  TModo modo_ = TModo::Normal;
  std::string grupo_;
  std::function<void()> antes_;
  std::vector<TDocumentoZlt> documentos_;
  std::map<std::string, std::string> respostas_;
  std::vector<TPedidoZlt> pedidos_;
  std::unique_ptr<FakeHttpServer> http_;  // last: stopped before what its handler reads goes
};

}  // namespace testsupport
