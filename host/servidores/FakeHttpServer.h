#pragma once
// An HTTP(S) server on 127.0.0.1: answers from a script, records every request.
#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "host/servidores/FakeServerSocket.h"

namespace testsupport {

using THeaderList = std::vector<std::pair<std::string, std::string>>;  // as net::THeaders

struct TRecordedRequest {
  std::string Method;
  std::string Target;  // as sent: path and query
  std::string Path;
  std::string Query;
  THeaderList Headers;
  std::string Body;
  std::string Header(const std::string& name) const;  // case-insensitive, "" when absent
};

struct TScriptedReply {
  int Status = 200;
  THeaderList Headers;
  std::string Body;
  int DelayMs = 0;  // wait before answering (time-out tests)
  // Closes the connection after this many bytes of the body, though the header announced the
  // whole body (an answer cut short); negative sends it all.
  long CutAfter = -1;
};

class FakeHttpServer {
 public:
  enum class TMode { Http, Https };
  using THandler = std::function<TScriptedReply(const TRecordedRequest&)>;

  // Port 0 takes a free port.
  explicit FakeHttpServer(TMode mode = TMode::Http, int port = 0);
  ~FakeHttpServer();
  FakeHttpServer(const FakeHttpServer&) = delete;
  FakeHttpServer& operator=(const FakeHttpServer&) = delete;

  int Port() const { return port_; }
  std::string BaseUrl() const;  // http(s)://127.0.0.1:<port>
  // PEM file of the throw-away certificate (HTTPS only), for the client's trusted list.
  const std::string& CertificateFile() const { return certFile_; }

  // Answers for a method and path (no query); routes win over the handler.
  void Route(const std::string& method, const std::string& path, TScriptedReply reply);
  // Answers everything not routed; without one the server answers 404.
  void SetHandler(THandler handler);

  std::vector<TRecordedRequest> Requests() const;

  // HTTPS only: from now on a client must present a certificate issued by the authority of
  // caFile (PEM), or the handshake fails.
  void RequireClientCertificate(const std::string& caFile);
  // HTTPS only: a client must present a certificate, whoever issued it (a demo's throw-away
  // certificate is its own issuer).
  void RequireAnyClientCertificate();

 private:
  void AcceptLoop();
  void Serve(int fd);
  TScriptedReply Answer(const TRecordedRequest& request);

  TMode mode_;
  int listenFd_ = -1;
  int port_ = 0;
  std::string certFile_;
  std::unique_ptr<TTestCertificate> tls_;
  std::atomic<bool> stop_{false};
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::map<std::pair<std::string, std::string>, TScriptedReply> routes_;
  THandler handler_;
  std::vector<TRecordedRequest> requests_;
  std::vector<std::thread> workers_;
  std::thread acceptor_;
};

// A loopback port on which nobody accepts: connecting to it is refused. The port stays
// reserved while the object lives.
class RefusingPort {
 public:
  RefusingPort();
  ~RefusingPort();
  int Port() const { return port_; }

 private:
  int fd_ = -1;
  int port_ = 0;
};

}  // namespace testsupport
