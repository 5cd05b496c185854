#include "platform/net/NetLog.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <iostream>
#include <mutex>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/net/Base64.h"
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

// name=value pairs joined by "&" (or ";", as older servers write them), the values of secret
// names replaced.
std::string RedactPairs(const std::string& pairs) {
  std::string result;
  size_t pos = 0;
  while (pos <= pairs.size()) {
    auto end = pairs.find_first_of("&;", pos);
    if (end == std::string::npos) end = pairs.size();
    std::string pair = pairs.substr(pos, end - pos);
    const auto eq = pair.find('=');
    if (eq != std::string::npos && LooksSecret(pair.substr(0, eq)))
      pair = pair.substr(0, eq + 1) + "***";
    result += pair;
    if (end < pairs.size()) result += pairs[end];
    pos = end + 1;
  }
  return result;
}

// The path with the values of secret ";name=value" parameters of its segments replaced
// ("/app;jsessionid=...").
std::string RedactPathParameters(const std::string& path) {
  std::string result;
  size_t pos = 0;
  while (pos < path.size()) {
    const auto semicolon = path.find(';', pos);
    if (semicolon == std::string::npos) break;
    const auto end = std::min(path.find_first_of(";/", semicolon + 1), path.size());
    result += path.substr(pos, semicolon + 1 - pos);
    std::string parameter = path.substr(semicolon + 1, end - semicolon - 1);
    const auto eq = parameter.find('=');
    if (eq != std::string::npos && LooksSecret(parameter.substr(0, eq)))
      parameter = parameter.substr(0, eq + 1) + "***";
    result += parameter;
    pos = end;
  }
  return result + path.substr(std::min(pos, path.size()));
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The number written in n hex digits at pos; -1 when they are not all there.
long HexNumber(std::string_view text, size_t pos, size_t n) {
  if (pos + n > text.size()) return -1;
  long v = 0;
  for (size_t i = pos; i < pos + n; ++i) {
    const int d = HexValue(text[i]);
    if (d < 0) return -1;
    v = v * 16 + d;
  }
  return v;
}

// One way a character of a secret may stand: its bytes and its code point (-1 for a byte that
// is no UTF-8).
struct TSecretForm {
  std::string bytes;
  long code;
};

// One character of a secret: as written, and in the other case (a peer may echo a value
// upper-cased).
struct TSecretChar {
  std::vector<TSecretForm> forms;
};

std::string Utf8(long code) {
  std::string out;
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
  return out;
}

// The letter in the other case, for ASCII and the accented Latin letters; -1 for none.
long OtherCase(long code) {
  if (code >= 'a' && code <= 'z') return code - 32;
  if (code >= 'A' && code <= 'Z') return code + 32;
  if (code >= 0xE0 && code <= 0xFE && code != 0xF7) return code - 32;
  if (code >= 0xC0 && code <= 0xDE && code != 0xD7) return code + 32;
  return -1;
}

std::vector<TSecretChar> SecretChars(const std::string& secret) {
  std::vector<TSecretChar> chars;
  for (size_t i = 0; i < secret.size();) {
    const auto lead = static_cast<unsigned char>(secret[i]);
    size_t n = 0;  // the bytes the lead byte announces
    if (lead < 0x80)
      n = 1;
    else if ((lead >> 5) == 6)
      n = 2;
    else if ((lead >> 4) == 14)
      n = 3;
    else if ((lead >> 3) == 30)
      n = 4;
    long code = n == 1 ? lead : lead & (0x7F >> n);
    bool valid = n > 0 && i + n <= secret.size();
    for (size_t k = 1; valid && k < n; ++k) {
      const auto b = static_cast<unsigned char>(secret[i + k]);
      valid = (b >> 6) == 2;
      code = code << 6 | (b & 0x3F);
    }
    const size_t taken = valid ? n : 1;
    TSecretChar c;
    c.forms.push_back({secret.substr(i, taken), valid ? code : -1});
    const long other = valid ? OtherCase(code) : -1;
    if (other >= 0) c.forms.push_back({Utf8(other), other});
    chars.push_back(std::move(c));
    i += taken;
  }
  return chars;
}

// Where a line break that starts at pos ends (CR or LF, raw or escaped for JSON, XML or a URL),
// with the blanks after it; pos when none starts there. A peer may wrap a long value, as
// Base64 is wrapped at 76 characters.
size_t LineBreakEnd(std::string_view text, size_t pos) {
  size_t end = pos;
  if (pos < text.size() && (text[pos] == '\r' || text[pos] == '\n')) {
    end = pos + 1;
  } else if (pos < text.size() && text[pos] == '\\') {
    size_t q = pos;
    while (q < text.size() && text[q] == '\\') ++q;
    if (q < text.size() && (text[q] == 'r' || text[q] == 'n')) end = q + 1;
  } else if (pos < text.size() && text[pos] == '%') {
    const long v = HexNumber(text, pos + 1, 2);
    if (v == '\r' || v == '\n') end = pos + 3;
  } else if (pos < text.size() && text[pos] == '&') {
    for (std::string_view ref : {"&#13;", "&#10;", "&#xD;", "&#xA;", "&#xd;", "&#xa;"})
      if (text.substr(pos, ref.size()) == ref) end = pos + ref.size();
  }
  if (end == pos) return pos;
  while (end < text.size() && (text[end] == ' ' || text[end] == '\t')) ++end;
  return end;
}

void AddEnd(std::vector<size_t>& ends, size_t end) {
  if (std::find(ends.begin(), ends.end(), end) == ends.end()) ends.push_back(end);
}

// A JSON escape of code at pos (which holds a backslash).
void JsonEscapeEnds(std::string_view text, size_t pos, long code, std::vector<size_t>& ends) {
  static const std::pair<long, char> kShort[] = {{'"', '"'}, {'\\', '\\'}, {'/', '/'}, {8, 'b'},
                                                 {12, 'f'},  {10, 'n'},    {13, 'r'},  {9, 't'}};
  for (auto [c, letter] : kShort)
    if (c == code && pos + 1 < text.size() && text[pos + 1] == letter) AddEnd(ends, pos + 2);
  auto unit = [&](size_t at, long value) {
    return at + 6 <= text.size() && text[at] == '\\' && text[at + 1] == 'u' &&
           HexNumber(text, at + 2, 4) == value;
  };
  if (code < 0x10000) {
    if (unit(pos, code)) AddEnd(ends, pos + 6);
  } else {
    const long high = 0xD800 + ((code - 0x10000) >> 10);
    const long low = 0xDC00 + ((code - 0x10000) & 0x3FF);
    if (unit(pos, high) && unit(pos + 6, low)) AddEnd(ends, pos + 12);
  }
}

// An XML character or entity reference to code at pos (which holds "&").
void XmlReferenceEnds(std::string_view text, size_t pos, long code, std::vector<size_t>& ends) {
  static const std::pair<long, std::string_view> kNamed[] = {
      {'"', "&quot;"}, {'&', "&amp;"}, {'<', "&lt;"}, {'>', "&gt;"}, {'\'', "&apos;"}};
  for (auto [c, name] : kNamed)
    if (c == code && text.substr(pos, name.size()) == name) AddEnd(ends, pos + name.size());
  if (text.substr(pos, 2) != "&#") return;
  const bool hex = pos + 2 < text.size() && (text[pos + 2] == 'x' || text[pos + 2] == 'X');
  size_t i = pos + (hex ? 3 : 2);
  long value = 0;
  const size_t first = i;
  for (; i < text.size() && i - first < 8; ++i) {
    const int d = HexValue(text[i]);
    if (d < 0 || (!hex && d > 9)) break;
    value = value * (hex ? 16 : 10) + d;
  }
  if (i > first && i < text.size() && text[i] == ';' && value == code) AddEnd(ends, i + 1);
}

// Where each way of writing c that starts at pos ends.
void FormEnds(std::string_view text, size_t pos, const TSecretForm& c, std::vector<size_t>& ends) {
  // Each level of escaping (JSON inside JSON) may put one more backslash in front.
  for (size_t q = pos; q <= text.size(); ++q) {
    // The bytes, each as it is or percent-encoded (once, or twice: "%252F").
    std::vector<size_t> at{q}, next;
    for (char byte : c.bytes) {
      const auto b = static_cast<unsigned char>(byte);
      next.clear();
      for (size_t p : at) {
        if (p < text.size() && text[p] == byte) AddEnd(next, p + 1);
        if (p < text.size() && text[p] == '%') {
          if (HexNumber(text, p + 1, 2) == b) AddEnd(next, p + 3);
          if (text.substr(p, 3) == "%25" && HexNumber(text, p + 3, 2) == b) AddEnd(next, p + 5);
        }
      }
      at.swap(next);
      if (at.empty()) break;
    }
    for (size_t e : at) AddEnd(ends, e);
    if (q == text.size()) break;
    if (c.code == ' ' && text[q] == '+') AddEnd(ends, q + 1);
    if (c.code >= 0 && text[q] == '\\') JsonEscapeEnds(text, q, c.code, ends);
    if (c.code >= 0 && text[q] == '&') XmlReferenceEnds(text, q, c.code, ends);
    if (text[q] != '\\') break;
  }
}

void SpellingEnds(std::string_view text, size_t pos, const TSecretChar& c,
                  std::vector<size_t>& ends) {
  for (const TSecretForm& f : c.forms) FormEnds(text, pos, f, ends);
}

// The length of the longest writing of the secret that starts at pos; 0 when none does.
// Between two of its characters the text may break its line.
size_t SecretAt(std::string_view text, size_t pos, const std::vector<TSecretChar>& secret) {
  std::vector<size_t> at{pos}, next;
  for (size_t k = 0; k < secret.size(); ++k) {
    if (k > 0)
      for (size_t i = 0; i < at.size(); ++i)
        for (size_t p = at[i], e = LineBreakEnd(text, p); e != p; p = e, e = LineBreakEnd(text, p))
          AddEnd(at, e);
    next.clear();
    for (size_t p : at) SpellingEnds(text, p, secret[k], next);
    if (next.empty()) return 0;
    at.swap(next);
  }
  return *std::max_element(at.begin(), at.end()) - pos;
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
  size_t pathStart = 0;
  const auto scheme = out.find("://");
  if (scheme != std::string::npos) {
    const auto hostStart = scheme + 3;
    pathStart = out.find_first_of("/?#", hostStart);
    const auto at = out.rfind('@', pathStart == std::string::npos ? out.size() : pathStart);
    if (at != std::string::npos && at >= hostStart) {
      out.erase(hostStart, at + 1 - hostStart);
      if (pathStart != std::string::npos) pathStart -= at + 1 - hostStart;
    }
    if (pathStart == std::string::npos) pathStart = out.size();
  }
  // Query and fragment both: a token may come back after "#".
  const auto fragment = out.find('#');
  const auto query = out.find('?');
  const auto pathEnd = std::min({query, fragment, out.size()});
  std::string result =
      out.substr(0, pathStart) + RedactPathParameters(out.substr(pathStart, pathEnd - pathStart));
  if (query != std::string::npos && (fragment == std::string::npos || query < fragment))
    result += "?" + RedactPairs(out.substr(query + 1, fragment == std::string::npos
                                                          ? std::string::npos
                                                          : fragment - query - 1));
  if (fragment != std::string::npos) result += "#" + RedactPairs(out.substr(fragment + 1));
  return result;
}

std::string RedactSecrets(const std::string& text, const std::vector<std::string>& secrets) {
  std::vector<std::vector<TSecretChar>> parsed;
  for (const std::string& s : secrets)
    if (!s.empty()) parsed.push_back(SecretChars(s));
  if (parsed.empty()) return text;
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    size_t longest = 0;
    for (const auto& secret : parsed) longest = std::max(longest, SecretAt(text, i, secret));
    if (longest > 0) {
      out += "***";
      i += longest;
    } else {
      out += text[i++];
    }
  }
  return out;
}

std::vector<std::string> CredentialSecrets(const std::string& user, const std::string& password,
                                           const std::string& token) {
  std::vector<std::string> secrets;
  // The padding may be cut off or escaped on its own; what comes before it is the secret.
  auto base64 = [&](const std::string& value) {
    std::string encoded = Base64Encode(value);
    while (!encoded.empty() && encoded.back() == '=') encoded.pop_back();
    secrets.push_back(encoded);
  };
  if (!password.empty()) {
    secrets.push_back(password);
    base64(user + ":" + password);
    base64(password);  // a peer may echo it encoded alone
  }
  if (!token.empty()) {
    secrets.push_back(token);
    base64(token);
  }
  return secrets;
}

}  // namespace net
