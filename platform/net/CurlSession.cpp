#include "platform/net/CurlSession.h"

#include <cerrno>
#include <mutex>

namespace net::detail {

void EnsureCurlGlobal() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

CurlPtr NewCurl() {
  EnsureCurlGlobal();
  CurlPtr curl(curl_easy_init());
  if (!curl) throw ENetError(TNetErrorKind::Other, "Could not start a network session");
  curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
  return curl;
}

void Append(SlistPtr& list, const std::string& line) {
  curl_slist* next = curl_slist_append(list.get(), line.c_str());
  if (!next) throw ENetError(TNetErrorKind::Other, "Out of memory building a request");
  list.release();
  list.reset(next);
}

void ThrowTransferError(CURL* curl, CURLcode code, const char* errorBuffer) {
  std::string detail = errorBuffer && *errorBuffer ? errorBuffer : curl_easy_strerror(code);
  long osErrno = 0;
  curl_easy_getinfo(curl, CURLINFO_OS_ERRNO, &osErrno);
  switch (code) {
    case CURLE_COULDNT_CONNECT:
      if (osErrno == ECONNREFUSED)
        throw ENetError(TNetErrorKind::Refused, "Socket Error # 10061\r\nConnection refused.");
      throw ENetError(TNetErrorKind::Other, "Could not connect: " + detail);
    case CURLE_OPERATION_TIMEDOUT:
      throw ENetError(TNetErrorKind::Timeout, "Socket Error # 10060\r\nConnection timed out.");
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
      throw ENetError(TNetErrorKind::Resolve, "Host not found: " + detail);
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_USE_SSL_FAILED:
      throw ENetError(TNetErrorKind::Tls, "Secure connection failed: " + detail);
    default:
      throw ENetError(TNetErrorKind::Other, detail);
  }
}

size_t AppendToString(char* data, size_t size, size_t count, void* target) {
  static_cast<std::string*>(target)->append(data, size * count);
  return size * count;
}

}  // namespace net::detail
