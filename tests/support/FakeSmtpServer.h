#pragma once
// An SMTP server on 127.0.0.1 for tests: accepts every message and records it.
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "host/servidores/FakeServerSocket.h"

namespace testsupport {

struct TRecordedMail {
  std::string AuthUser;  // empty when the client did not authenticate
  std::string AuthPassword;
  std::string MailFrom;  // as in MAIL FROM, without the angle brackets
  std::vector<std::string> Recipients;
  std::string Data;        // headers and body, dots unstuffed, CR LF kept
  bool Encrypted = false;  // the message came over TLS
  // Value of the first header of that name in Data (case-insensitive), "" when absent.
  std::string Header(const std::string& name) const;
};

class FakeSmtpServer {
 public:
  // Plain; STARTTLS offered (and required before login); TLS from the first byte.
  enum class TMode { Plain, StartTls, ImplicitTls };

  explicit FakeSmtpServer(TMode mode = TMode::Plain);
  ~FakeSmtpServer();
  FakeSmtpServer(const FakeSmtpServer&) = delete;
  FakeSmtpServer& operator=(const FakeSmtpServer&) = delete;

  int Port() const { return port_; }
  // PEM file of the throw-away certificate (TLS modes), for the client's trusted list.
  std::string CertificateFile() const { return tls_ ? tls_->File() : ""; }
  // Accepted credentials; any other login is answered 535. Empty user: any login passes.
  void RequireLogin(const std::string& user, const std::string& password);
  std::vector<TRecordedMail> Messages() const;

 private:
  void Run();
  void Serve(int fd);

  TMode mode_;
  std::unique_ptr<TTestCertificate> tls_;
  int listenFd_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  mutable std::mutex mutex_;
  std::string user_, password_;
  std::vector<TRecordedMail> messages_;
  std::thread thread_;
};

}  // namespace testsupport
