#include "host/servidores/FakeServerSocket.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <utility>

namespace testsupport {

int OpenLoopbackSocket(int& port, bool listening) {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) throw std::runtime_error("não foi possível criar um socket de rede neste computador");
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = htons(static_cast<uint16_t>(port));
  if (port != 0) {
    // A fixed port is taken again at once after a previous run.
    const int sim = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &sim, sizeof sim);
  }
  if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
      (listening && ::listen(fd, 16) != 0)) {
    const int erro = errno;
    ::close(fd);
    // What the person who started the server reads: which port, and why, in Portuguese.
    const std::string qual = "a porta " + std::to_string(port) + " de 127.0.0.1";
    throw std::runtime_error(erro == EADDRINUSE
                                 ? qual +
                                       " já está em uso por outro programa (feche-o ou escolha "
                                       "outra porta com --porta N)"
                             : erro == EACCES ? "não há permissão para abrir " + qual
                                              : "não foi possível abrir " + qual);
  }
  socklen_t len = sizeof addr;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  port = ntohs(addr.sin_port);
  return fd;
}

int AcceptConnection(int listenFd) {
  pollfd p{listenFd, POLLIN, 0};
  if (::poll(&p, 1, 50) <= 0) return -1;
  const int fd = ::accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC);
  if (fd < 0) return -1;
  timeval tv{5, 0};
  ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
  ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
  return fd;
}

TTestCertificate::TTestCertificate() {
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

  ctx_ = SSL_CTX_new(TLS_server_method());
  SSL_CTX_use_certificate(ctx_, cert);
  SSL_CTX_use_PrivateKey(ctx_, key);

  char path[] = "/tmp/fakecert-XXXXXX";
  const int fd = ::mkstemp(path);
  FILE* file = fd >= 0 ? ::fdopen(fd, "w") : nullptr;
  if (file) {
    PEM_write_X509(file, cert);
    std::fclose(file);
    file_ = path;
  }
  X509_free(cert);
  EVP_PKEY_free(key);
  if (file_.empty()) throw std::runtime_error("cannot write the test certificate");
}

TTestCertificate::~TTestCertificate() {
  SSL_CTX_free(ctx_);
  std::remove(file_.c_str());
}

TServerConnection::~TServerConnection() {
  if (ssl_) {
    SSL_shutdown(ssl_);
    SSL_free(ssl_);
  }
  ::close(fd_);
}

bool TServerConnection::StartTls(ssl_ctx_st* ctx) {
  ssl_ = SSL_new(ctx);
  SSL_set_fd(ssl_, fd_);
  if (SSL_accept(ssl_) > 0) return true;
  SSL_free(ssl_);
  ssl_ = nullptr;
  return false;
}

int TServerConnection::Read(char* buffer, int size) {
  return ssl_ ? SSL_read(ssl_, buffer, size) : static_cast<int>(::recv(fd_, buffer, size, 0));
}

bool TServerConnection::Write(const std::string& data) {
  size_t sent = 0;
  while (sent < data.size()) {
    const int n =
        ssl_ ? SSL_write(ssl_, data.data() + sent, static_cast<int>(data.size() - sent))
             : static_cast<int>(::send(fd_, data.data() + sent, data.size() - sent, MSG_NOSIGNAL));
    if (n <= 0) return false;
    sent += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace testsupport
