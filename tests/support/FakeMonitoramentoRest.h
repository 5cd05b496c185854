#pragma once
// The REST trip-monitoring platforms on loopback (Trafegus, PathFind): each method and path
// answers from its own script (the last reply repeats; an unscripted path answers 404), and
// every request is recorded with its headers and body.
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "host/servidores/FakeHttpServer.h"

namespace testsupport {

class FakeMonitoramentoRest {
 public:
  explicit FakeMonitoramentoRest(int porta = 0);

  std::string Url() const { return http_.BaseUrl(); }

  // The next replies of a method and path (no query).
  void Responde(const std::string& metodo, const std::string& caminho, int status,
                const std::string& corpo);

  std::vector<TRecordedRequest> Pedidos() const;
  // The requests of one method and path.
  std::vector<TRecordedRequest> Pedidos(const std::string& metodo,
                                        const std::string& caminho) const;
  // "user:password" of a request's basic authorization; empty without one.
  static std::string Basico(const TRecordedRequest& r);

 private:
  TScriptedReply Atende(const TRecordedRequest& r);

  mutable std::mutex m_;
  std::map<std::pair<std::string, std::string>, std::vector<TScriptedReply>> roteiro_;
  std::map<std::pair<std::string, std::string>, size_t> proxima_;
  FakeHttpServer http_;
};

}  // namespace testsupport
