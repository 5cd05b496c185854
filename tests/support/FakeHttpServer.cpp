#include "tests/support/FakeHttpServer.h"

#include "platform/net/Http.h"
#include "tests/support/FakeServerSocket.h"

#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace testsupport {

namespace {

std::string Trim(const std::string& s) {
  const auto b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return "";
  const auto e = s.find_last_not_of(" \t\r\n");
  return s.substr(b, e - b + 1);
}

const char* Reason(int status) {
  switch (status) {
    case 200:
      return "OK";
    case 201:
      return "Created";
    case 204:
      return "No Content";
    case 301:
      return "Moved Permanently";
    case 302:
      return "Found";
    case 303:
      return "See Other";
    case 400:
      return "Bad Request";
    case 401:
      return "Unauthorized";
    case 403:
      return "Forbidden";
    case 404:
      return "Not Found";
    case 500:
      return "Internal Server Error";
    default:
      return "Status";
  }
}

// One accepted connection, plain or TLS.
class Connection {
 public:
  Connection(int fd, SSL* ssl) : fd_(fd), ssl_(ssl) {}
  ~Connection() {
    if (ssl_) {
      SSL_shutdown(ssl_);
      SSL_free(ssl_);
    }
    ::close(fd_);
  }
  // Bytes read, 0 at the end, -1 on error.
  int Read(char* buffer, int size) {
    return ssl_ ? SSL_read(ssl_, buffer, size) : static_cast<int>(::recv(fd_, buffer, size, 0));
  }
  bool Write(const std::string& data) {
    size_t sent = 0;
    while (sent < data.size()) {
      const int n =
          ssl_
              ? SSL_write(ssl_, data.data() + sent, static_cast<int>(data.size() - sent))
              : static_cast<int>(::send(fd_, data.data() + sent, data.size() - sent, MSG_NOSIGNAL));
      if (n <= 0) return false;
      sent += static_cast<size_t>(n);
    }
    return true;
  }

 private:
  int fd_;
  SSL* ssl_;
};

// Reads until the buffer holds `needed` bytes past `from`, or the peer stops.
bool Fill(Connection& conn, std::string& buffer, size_t needed) {
  char chunk[4096];
  while (buffer.size() < needed) {
    const int n = conn.Read(chunk, sizeof chunk);
    if (n <= 0) return false;
    buffer.append(chunk, static_cast<size_t>(n));
  }
  return true;
}

bool ReadUntil(Connection& conn, std::string& buffer, const std::string& marker, size_t from,
               size_t& at) {
  char chunk[4096];
  while ((at = buffer.find(marker, from)) == std::string::npos) {
    const int n = conn.Read(chunk, sizeof chunk);
    if (n <= 0) return false;
    buffer.append(chunk, static_cast<size_t>(n));
  }
  return true;
}

}  // namespace

std::string TRecordedRequest::Header(const std::string& name) const {
  return net::FindHeader(Headers, name);
}

struct FakeHttpServer::Tls {
  SSL_CTX* ctx = nullptr;
  ~Tls() {
    if (ctx) SSL_CTX_free(ctx);
  }
};

FakeHttpServer::FakeHttpServer(TMode mode) : mode_(mode) {
  if (mode_ == TMode::Https) {
    // A throw-away self-signed certificate for 127.0.0.1, made fresh for each server.
    tls_ = std::make_unique<Tls>();
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* cert = X509_new();
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), static_cast<long>(std::rand() % 100000 + 1));
    X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert), 86400);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    X509_set_issuer_name(cert, name);
    X509V3_CTX v3;
    X509V3_set_ctx_nodb(&v3);
    X509V3_set_ctx(&v3, cert, cert, nullptr, nullptr, 0);
    for (auto [nid, value] : {std::pair{NID_subject_alt_name, "IP:127.0.0.1"},
                              std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
      X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &v3, nid, value);
      X509_add_ext(cert, ext, -1);
      X509_EXTENSION_free(ext);
    }
    X509_sign(cert, key, EVP_sha256());

    tls_->ctx = SSL_CTX_new(TLS_server_method());
    SSL_CTX_use_certificate(tls_->ctx, cert);
    SSL_CTX_use_PrivateKey(tls_->ctx, key);

    char path[] = "/tmp/fakehttps-XXXXXX";
    const int fd = ::mkstemp(path);
    FILE* file = fd >= 0 ? ::fdopen(fd, "w") : nullptr;
    if (!file) throw std::runtime_error("cannot write the test certificate");
    PEM_write_X509(file, cert);
    std::fclose(file);
    certFile_ = path;
    X509_free(cert);
    EVP_PKEY_free(key);
  }
  listenFd_ = OpenLoopbackSocket(port_, true);
  acceptor_ = std::thread([this] { AcceptLoop(); });
}

FakeHttpServer::~FakeHttpServer() {
  stop_ = true;
  wake_.notify_all();
  acceptor_.join();
  for (auto& t : workers_) t.join();
  ::close(listenFd_);
  if (!certFile_.empty()) std::filesystem::remove(certFile_);
}

std::string FakeHttpServer::BaseUrl() const {
  return std::string(mode_ == TMode::Https ? "https" : "http") +
         "://127.0.0.1:" + std::to_string(port_);
}

void FakeHttpServer::Route(const std::string& method, const std::string& path,
                           TScriptedReply reply) {
  std::lock_guard lock(mutex_);
  routes_[{method, path}] = std::move(reply);
}

void FakeHttpServer::SetHandler(THandler handler) {
  std::lock_guard lock(mutex_);
  handler_ = std::move(handler);
}

std::vector<TRecordedRequest> FakeHttpServer::Requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

void FakeHttpServer::AcceptLoop() {
  while (!stop_) {
    const int fd = AcceptConnection(listenFd_);
    if (fd < 0) continue;
    std::lock_guard lock(mutex_);
    workers_.emplace_back([this, fd] { Serve(fd); });
  }
}

TScriptedReply FakeHttpServer::Answer(const TRecordedRequest& request) {
  std::lock_guard lock(mutex_);
  requests_.push_back(request);
  if (auto it = routes_.find({request.Method, request.Path}); it != routes_.end())
    return it->second;
  if (handler_) return handler_(request);
  return TScriptedReply{404, {}, "no route", 0};
}

void FakeHttpServer::Serve(int fd) {
  SSL* ssl = nullptr;
  if (tls_) {
    ssl = SSL_new(tls_->ctx);
    SSL_set_fd(ssl, fd);
    if (SSL_accept(ssl) <= 0) {  // e.g. the client refused our certificate
      SSL_free(ssl);
      ::close(fd);
      return;
    }
  }
  Connection conn(fd, ssl);
  std::string buffer;
  size_t headerEnd = 0;
  if (!ReadUntil(conn, buffer, "\r\n\r\n", 0, headerEnd)) return;

  TRecordedRequest request;
  const std::string head = buffer.substr(0, headerEnd);
  size_t lineEnd = head.find("\r\n");
  const std::string requestLine = head.substr(0, lineEnd);
  const auto sp1 = requestLine.find(' ');
  const auto sp2 = requestLine.find(' ', sp1 + 1);
  request.Method = requestLine.substr(0, sp1);
  request.Target = requestLine.substr(sp1 + 1, sp2 - sp1 - 1);
  const auto q = request.Target.find('?');
  request.Path = request.Target.substr(0, q);
  if (q != std::string::npos) request.Query = request.Target.substr(q + 1);
  while (lineEnd != std::string::npos && lineEnd < head.size()) {
    const size_t start = lineEnd + 2;
    lineEnd = head.find("\r\n", start);
    const std::string line =
        head.substr(start, lineEnd == std::string::npos ? std::string::npos : lineEnd - start);
    const auto colon = line.find(':');
    if (colon != std::string::npos)
      request.Headers.emplace_back(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
  }

  size_t bodyStart = headerEnd + 4;
  if (request.Header("Expect") == "100-continue") conn.Write("HTTP/1.1 100 Continue\r\n\r\n");
  if (request.Header("Transfer-Encoding") == "chunked") {
    for (;;) {
      size_t sizeEnd = 0;
      if (!ReadUntil(conn, buffer, "\r\n", bodyStart, sizeEnd)) return;
      const size_t size = std::stoul(buffer.substr(bodyStart, sizeEnd - bodyStart), nullptr, 16);
      if (!Fill(conn, buffer, sizeEnd + 2 + size + 2)) return;
      request.Body += buffer.substr(sizeEnd + 2, size);
      bodyStart = sizeEnd + 2 + size + 2;
      if (size == 0) break;
    }
  } else if (const std::string length = request.Header("Content-Length"); !length.empty()) {
    const size_t size = std::stoul(length);
    if (!Fill(conn, buffer, bodyStart + size)) return;
    request.Body = buffer.substr(bodyStart, size);
  }

  const TScriptedReply reply = Answer(request);
  if (reply.DelayMs > 0) {
    std::unique_lock lock(mutex_);
    wake_.wait_for(lock, std::chrono::milliseconds(reply.DelayMs), [this] { return stop_.load(); });
    if (stop_) return;
  }
  std::string out = "HTTP/1.1 " + std::to_string(reply.Status) + " " + Reason(reply.Status) +
                    "\r\nContent-Length: " + std::to_string(reply.Body.size()) +
                    "\r\nConnection: close\r\n";
  for (const auto& [n, v] : reply.Headers) out += n + ": " + v + "\r\n";
  out += "\r\n";
  if (request.Method != "HEAD") out += reply.Body;
  conn.Write(out);
}

RefusingPort::RefusingPort() {
  fd_ = OpenLoopbackSocket(port_, false);
}

RefusingPort::~RefusingPort() {
  ::close(fd_);
}

}  // namespace testsupport
