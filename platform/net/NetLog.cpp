#include "platform/net/NetLog.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <iostream>
#include <mutex>

#include "platform/net/Http.h"

namespace net {

namespace {

std::mutex g_mutex;

void DefaultSink(TLogLevel level, const std::string& message) {
  if (level == TLogLevel::Warning || level == TLogLevel::Error)
    std::cerr << (level == TLogLevel::Warning ? "net warning: " : "net error: ") << message << '\n';
}

TLogSink& Sink() {
  static TLogSink sink = DefaultSink;
  return sink;
}

// A parameter's name as the server reads it (percent escapes and "+" decoded,
// more than once so an escaped escape is seen too), letters and digits only, in
// small letters: "p%61ss_Word" and "client-secret" read "password", "clientsecret".
std::string PlainName(const std::string& raw) {
  std::string name = raw;
  for (int round = 0; round < 3; ++round) {
    std::string decoded = UrlDecode(name);
    if (decoded == name) break;
    name = decoded;
  }
  std::string plain;
  for (unsigned char c : name)
    if (std::isalnum(c)) plain += static_cast<char>(std::tolower(c));
  return plain;
}

bool LooksSecret(const std::string& raw) {
  const std::string name = PlainName(raw);
  for (const char* part : {"senha", "segredo", "pass", "pwd", "token", "secret", "key", "auth",
                           "signature", "credential", "cookie", "session", "bearer", "jwt"})
    if (name.find(part) != std::string::npos) return true;
  // Short names are secrets only whole (or as the end: "x-sig"): "sigla" is not one.
  for (const char* whole : {"sig", "pw", "pin", "otp", "sid", "code", "hash"})
    if (name.size() >= std::strlen(whole) &&
        name.compare(name.size() - std::strlen(whole), std::string::npos, whole) == 0)
      return true;
  return false;
}

// name=value pairs joined by "&", the values of secret names replaced.
std::string RedactPairs(const std::string& pairs) {
  std::string result;
  size_t pos = 0;
  while (pos <= pairs.size()) {
    auto amp = pairs.find('&', pos);
    if (amp == std::string::npos) amp = pairs.size();
    std::string pair = pairs.substr(pos, amp - pos);
    const auto eq = pair.find('=');
    if (eq != std::string::npos && LooksSecret(pair.substr(0, eq)))
      pair = pair.substr(0, eq + 1) + "***";
    if (pos > 0) result += '&';
    result += pair;
    pos = amp + 1;
  }
  return result;
}

}  // namespace

TLogSink SetLogSink(TLogSink sink) {
  std::lock_guard lock(g_mutex);
  TLogSink old = std::move(Sink());
  Sink() = sink ? std::move(sink) : TLogSink(DefaultSink);
  return old;
}

void Log(TLogLevel level, const std::string& message) {
  std::lock_guard lock(g_mutex);
  Sink()(level, message);
}

std::string RedactUrl(const std::string& url) {
  std::string out = url;
  const auto scheme = out.find("://");
  if (scheme != std::string::npos) {
    const auto hostStart = scheme + 3;
    const auto pathStart = out.find_first_of("/?#", hostStart);
    const auto at = out.rfind('@', pathStart == std::string::npos ? out.size() : pathStart);
    if (at != std::string::npos && at >= hostStart) out.erase(hostStart, at + 1 - hostStart);
  }
  // Query and fragment both: a token may come back after "#".
  const auto fragment = out.find('#');
  const auto query = out.find('?');
  std::string result;
  if (query != std::string::npos && (fragment == std::string::npos || query < fragment)) {
    result =
        out.substr(0, query + 1) +
        RedactPairs(out.substr(
            query + 1, fragment == std::string::npos ? std::string::npos : fragment - query - 1));
  } else {
    result = out.substr(0, fragment);
  }
  if (fragment != std::string::npos) result += "#" + RedactPairs(out.substr(fragment + 1));
  return result;
}

}  // namespace net
