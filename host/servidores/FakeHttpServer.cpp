#include "host/servidores/FakeHttpServer.h"

#include <openssl/ssl.h>

#include "host/servidores/FakeServerSocket.h"
#include "platform/net/Http.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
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

// Reads until the buffer holds `needed` bytes past `from`, or the peer stops.
bool Fill(TServerConnection& conn, std::string& buffer, size_t needed) {
  char chunk[4096];
  while (buffer.size() < needed) {
    const int n = conn.Read(chunk, sizeof chunk);
    if (n <= 0) return false;
    buffer.append(chunk, static_cast<size_t>(n));
  }
  return true;
}

bool ReadUntil(TServerConnection& conn, std::string& buffer, const std::string& marker, size_t from,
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

void FakeHttpServer::RequireClientCertificate(const std::string& caFile) {
  if (!tls_) return;
  SSL_CTX_load_verify_locations(tls_->Context(), caFile.c_str(), nullptr);
  SSL_CTX_set_verify(tls_->Context(), SSL_VERIFY_PEER | SSL_VERIFY_FAIL_IF_NO_PEER_CERT, nullptr);
}

void FakeHttpServer::RequireAnyClientCertificate() {
  if (!tls_) return;
  SSL_CTX_set_verify(tls_->Context(), SSL_VERIFY_PEER | SSL_VERIFY_FAIL_IF_NO_PEER_CERT,
                     [](int, X509_STORE_CTX*) { return 1; });
}

FakeHttpServer::FakeHttpServer(TMode mode, int port) : mode_(mode), port_(port) {
  if (mode_ == TMode::Https) {
    tls_ = std::make_unique<TTestCertificate>();
    certFile_ = tls_->File();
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
  TServerConnection conn(fd);
  if (tls_ && !conn.StartTls(tls_->Context())) return;  // e.g. the client refused our certificate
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
  if (request.Method != "HEAD")
    out += reply.CutAfter >= 0 ? reply.Body.substr(0, static_cast<size_t>(reply.CutAfter))
                               : reply.Body;
  conn.Write(out);
}

RefusingPort::RefusingPort() {
  fd_ = OpenLoopbackSocket(port_, false);
}

RefusingPort::~RefusingPort() {
  ::close(fd_);
}

}  // namespace testsupport
