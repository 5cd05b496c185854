#include "platform/net/NetLog.h"

#include <algorithm>
#include <cctype>
#include <iostream>
#include <mutex>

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

bool LooksSecret(std::string name) {
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const char* word : {"senha", "pass", "token", "secret", "key", "auth"})
    if (name.find(word) != std::string::npos) return true;
  return false;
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
  const auto query = out.find('?');
  if (query == std::string::npos) return out;
  std::string result = out.substr(0, query + 1);
  std::string rest = out.substr(query + 1);
  size_t pos = 0;
  bool first = true;
  while (pos <= rest.size()) {
    auto amp = rest.find('&', pos);
    if (amp == std::string::npos) amp = rest.size();
    std::string pair = rest.substr(pos, amp - pos);
    const auto eq = pair.find('=');
    if (eq != std::string::npos && LooksSecret(pair.substr(0, eq)))
      pair = pair.substr(0, eq + 1) + "***";
    if (!first) result += '&';
    result += pair;
    first = false;
    pos = amp + 1;
  }
  return result;
}

}  // namespace net
