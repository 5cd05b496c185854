#pragma once
// An HTTP client object as the desktop component behaves: its own headers and cookie go with
// every request, redirects are not followed, an answer whose status is not 2xx raises, and a
// request that names only a path ("/a/b?c=1") goes to the scheme, host and port of the
// client's previous request. The cookie and the headers are never written to the log.
#include <string>

#include "platform/net/Http.h"

namespace net {

// An answer with a status outside 200..299; the message is "HTTP/1.1 <status> <reason>".
class EHttpProtocolError : public rtl::Exception {
 public:
  EHttpProtocolError(int status, std::string body);
  int Status() const { return status_; }
  const std::string& Body() const { return body_; }

 private:
  int status_;
  std::string body_;
};

class THttpClient {
 public:
  THeaders CustomHeaders;  // sent with every request, after the cookie
  std::string Cookie;      // the Cookie header's value; empty sends none
  long ConnectTimeoutMs = 15000;
  long TimeoutMs = 60000;
  bool VerifyTls = true;
  std::string CaFile;

  // The answer's body.
  std::string Get(const std::string& url);
  std::string Post(const std::string& url, const std::string& body, const std::string& contentType);

  // "http://host:port" of the previous request; empty before the first.
  const std::string& LastOrigin() const { return lastOrigin_; }
  // The full address a request for url goes to.
  std::string Resolve(const std::string& url) const;

 private:
  std::string Send(THttpRequest request);
  std::string lastOrigin_;
};

}  // namespace net
