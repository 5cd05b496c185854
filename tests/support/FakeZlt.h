#pragma once
// The maker's stored-XML service on loopback: SOAP rpc "urn:U_ZLT-IZLT" at
// /XmlDbWS.dll/soap/IZLT, described by its WSDL at /XmlDbWS.dll/wsdl/IZLT. Each AS_ operation
// answers the text the test gave it (Responde). ConsultaNotasDestinadas answers the documents the test listed whose
// key the condition " chave like '<key>'" names (every listed document without a condition);
// the test may make it answer with a fault or drop the connection. Every request is recorded
// with its namespace, action and arguments.
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "host/servidores/FakeHttpServer.h"

namespace testsupport {

struct TDocumentoZlt {
  std::string chave, situacao;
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
  FakeZlt();
  std::string Host() const { return http_.BaseUrl(); }
  void Lista(const TDocumentoZlt& d);
  void Modo(TModo m);
  // The return text of an application-server operation ("AS_GetProviderNames", ...).
  void Responde(const std::string& operacao, const std::string& texto);
  // The WSDL document the service publishes: its service, port and SOAP address.
  static std::string Wsdl(const std::string& endereco);
  std::vector<TPedidoZlt> Pedidos() const;
  // The rpc answer of ConsultaNotasDestinadas with these documents.
  static std::string Resposta(const std::vector<TDocumentoZlt>& lista);

 private:
  TScriptedReply Atende(const TRecordedRequest& r);
  mutable std::mutex mutex_;
  TModo modo_ = TModo::Normal;
  std::vector<TDocumentoZlt> documentos_;
  std::map<std::string, std::string> respostas_;
  std::vector<TPedidoZlt> pedidos_;
  FakeHttpServer http_;
};

}  // namespace testsupport
