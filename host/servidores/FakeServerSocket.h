#pragma once
// Loopback sockets, connections and the throw-away certificate of the fake servers.
#include <string>

struct ssl_ctx_st;
struct ssl_st;

namespace testsupport {

// A socket bound to 127.0.0.1 on the given port, or a free one when port is 0 (written back to
// port), listening when asked.
int OpenLoopbackSocket(int& port, bool listening);

// A connection accepted within 50 ms, or -1. Its reads and writes time out after 5 s, so a
// silent client cannot hold a server.
int AcceptConnection(int listenFd);

// A self-signed certificate for 127.0.0.1, made fresh for each server, with the server
// context that presents it and a PEM file the client may trust.
class TTestCertificate {
 public:
  TTestCertificate();
  ~TTestCertificate();
  TTestCertificate(const TTestCertificate&) = delete;
  TTestCertificate& operator=(const TTestCertificate&) = delete;
  ssl_ctx_st* Context() const { return ctx_; }
  const std::string& File() const { return file_; }

 private:
  ssl_ctx_st* ctx_ = nullptr;
  std::string file_;
};

// One accepted connection, plain until StartTls. Closes the socket when destroyed.
class TServerConnection {
 public:
  explicit TServerConnection(int fd) : fd_(fd) {}
  ~TServerConnection();
  TServerConnection(const TServerConnection&) = delete;
  TServerConnection& operator=(const TServerConnection&) = delete;

  bool StartTls(ssl_ctx_st* ctx);    // false when the handshake fails
  int Read(char* buffer, int size);  // bytes read, 0 at the end, -1 on error
  bool Write(const std::string& data);

 private:
  int fd_;
  ssl_st* ssl_ = nullptr;
};

}  // namespace testsupport
