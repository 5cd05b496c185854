#pragma once
// The demo's webhook hub played on this workstation: the integration hub the inbound notes,
// billing and the e-document windows tell of product reclassifications. It takes a notice
// (POST, PUT or DELETE of a JSON object whose "documento" is "Reclassificacao") on its one
// resource path with the demo's user and, when told, password by basic authentication, and
// answers as the hub does, with "status" and "message": "OK" for an accepted notice, an
// error status with its reason for a refused one (credentials, path, body).
#include <string>
#include <vector>

#include "host/servidores/FakeHttpServer.h"

namespace testsupport {

class HubWebhooksDemo {
 public:
  // Port 0 takes a free port; an empty password is not checked (the user always is).
  HubWebhooksDemo(int porta, std::string usuario, std::string senha);

  int Porta() const { return servidor_.Port(); }
  std::string BaseUrl() const { return servidor_.BaseUrl(); }
  // The notices accepted, in their order.
  std::vector<TRecordedRequest> Avisos() const;
  std::vector<TRecordedRequest> Pedidos() const { return servidor_.Requests(); }

 private:
  TScriptedReply Atende(const TRecordedRequest& r) const;
  std::string usuario_, senha_;
  FakeHttpServer servidor_;
};

}  // namespace testsupport
