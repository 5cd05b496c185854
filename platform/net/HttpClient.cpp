#include "platform/net/HttpClient.h"

namespace net {

namespace {

const char* Reason(int status) {
  switch (status) {
    case 400:
      return "Bad Request";
    case 401:
      return "Unauthorized";
    case 403:
      return "Forbidden";
    case 404:
      return "Not Found";
    case 405:
      return "Method Not Allowed";
    case 408:
      return "Request Timeout";
    case 500:
      return "Internal Server Error";
    case 502:
      return "Bad Gateway";
    case 503:
      return "Service Unavailable";
    case 504:
      return "Gateway Timeout";
    default:
      return "";
  }
}

// "scheme://authority" of an absolute address; empty when it has none.
std::string OriginOf(const std::string& url) {
  const auto scheme = url.find("://");
  if (scheme == std::string::npos) return "";
  const auto end = url.find_first_of("/?#", scheme + 3);
  return url.substr(0, end);
}

}  // namespace

EHttpProtocolError::EHttpProtocolError(int status, std::string body)
    : rtl::Exception("HTTP/1.1 " + std::to_string(status) +
                     (*Reason(status) ? std::string(" ") + Reason(status) : std::string())),
      status_(status),
      body_(std::move(body)) {}

std::string THttpClient::Resolve(const std::string& url) const {
  if (!url.empty() && url.front() == '/') {
    if (lastOrigin_.empty()) throw ENetError(TNetErrorKind::Other, "No host for " + url);
    return lastOrigin_ + url;
  }
  return url;
}

std::string THttpClient::Get(const std::string& url) {
  THttpRequest r;
  r.Method = "GET";
  r.Url = Resolve(url);
  return Send(std::move(r));
}

std::string THttpClient::Post(const std::string& url, const std::string& body,
                              const std::string& contentType) {
  THttpRequest r;
  r.Method = "POST";
  r.Url = Resolve(url);
  r.Body = body;
  r.ContentType = contentType;
  return Send(std::move(r));
}

std::string THttpClient::Send(THttpRequest request) {
  request.Headers = CustomHeaders;
  request.Cookie = Cookie;
  request.ConnectTimeoutMs = ConnectTimeoutMs;
  request.TimeoutMs = TimeoutMs;
  request.VerifyTls = VerifyTls;
  request.CaFile = CaFile;
  request.FollowRedirects = false;
  // Remembered before sending, as the component does: a failed request still names the host.
  if (std::string origin = OriginOf(request.Url); !origin.empty()) lastOrigin_ = origin;
  THttpResponse response = Execute(request);
  if (response.StatusCode < 200 || response.StatusCode > 299)
    throw EHttpProtocolError(response.StatusCode, std::move(response.Body));
  return std::move(response.Body);
}

}  // namespace net
