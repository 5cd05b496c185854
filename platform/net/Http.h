#pragma once
// HTTP(S) requests over libcurl. Transport failures raise ENetError with a kind;
// any HTTP status, errors included, comes back in THttpResponse.
#include <string>
#include <utility>
#include <vector>

#include "platform/net/UrlEncode.h"
#include "platform/rtl/Exceptions.h"

namespace net {

// Value of the first header of that name (compared without regard to case), or "".
std::string FindHeader(const THeaders& headers, const std::string& name);

enum class TNetErrorKind {
  Refused,  // nobody listens at the address
  Timeout,  // connect or total time-out
  Resolve,  // host name not found
  Tls,      // handshake or certificate check failed
  Other,
};

// A refused connection carries the socket layer's number 10061 at positions 16 to 20 of its
// message ("Socket Error # 10061"), where callers look for it.
class ENetError : public rtl::Exception {
 public:
  ENetError(TNetErrorKind kind, const std::string& message)
      : rtl::Exception(message), kind_(kind) {}
  TNetErrorKind Kind() const { return kind_; }

 private:
  TNetErrorKind kind_;
};

// What went wrong, in Portuguese for the log lines a clerk may read ("conexão recusada");
// the message keeps the socket layer's own text.
std::string DescricaoFalha(const ENetError& e);

enum class TAuthKind { None, Basic, Bearer };

struct THttpRequest {
  std::string Method = "GET";  // GET, POST, PUT, DELETE (others are sent as given)
  std::string Url;
  THeaders Headers;
  std::string Body;         // sent when not empty, or always for POST and PUT
  std::string ContentType;  // Content-Type header when not empty

  TAuthKind Auth = TAuthKind::None;
  std::string UserName;  // basic
  std::string Password;  // basic
  std::string Token;     // bearer
  std::string Cookie;    // sent as the Cookie header as it stands

  long ConnectTimeoutMs = 15000;
  long TimeoutMs = 30000;  // the whole exchange
  bool FollowRedirects = true;
  long MaxRedirects = 10;

  // Certificate checks stay on unless an API's setting turns them off (logged as a warning).
  bool VerifyTls = true;
  std::string CaFile;  // extra trusted certificates (PEM), e.g. a private authority
  // A client certificate as PKCS#12 bytes and its password (memory only, never logged).
  std::string ClientCertP12;
  std::string ClientCertPassword;

  std::string UserAgent = "zelta";
};

struct THttpResponse {
  int StatusCode = 0;
  THeaders Headers;  // of the last reply when redirects were followed
  std::string Body;
  std::string EffectiveUrl;
  std::string Header(const std::string& name) const { return FindHeader(Headers, name); }
};

THttpResponse Execute(const THttpRequest& request);

// GET (or the request's method) with the reply body written to path. The file is written only
// for a 2xx status; otherwise it is left untouched and the reply body comes back as usual.
THttpResponse Download(const THttpRequest& request, const std::string& path);

}  // namespace net
