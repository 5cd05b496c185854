#pragma once
// Where the network layer reports what it does. Secrets never reach the sink.
#include <functional>
#include <string>
#include <vector>

namespace net {

enum class TLogLevel { Debug, Info, Warning, Error };

using TLogSink = std::function<void(TLogLevel, const std::string&)>;

// Replaces the sink (the default writes warnings and errors to stderr); returns the old one.
TLogSink SetLogSink(TLogSink sink);
void Log(TLogLevel level, const std::string& message);

// The URL without user information ("user:password@") and with the values of query,
// fragment and path (";name=value") parameters whose names, decoded, suggest a secret
// replaced by "***".
std::string RedactUrl(const std::string& url);

// The text with every occurrence of each secret replaced by "***": as it stands and as a peer
// may echo it, each character raw or escaped for JSON ("\/", "\"", "\u00e7", backslashes
// doubled), for XML ("&quot;", "&#47;") or for a URL ("%2F", "+"), in any mixture.
std::string RedactSecrets(const std::string& text, const std::vector<std::string>& secrets);

// What an API's credentials put on the wire: the password, the token, and the Basic
// credentials (Base64 of "user:password"). Empty ones are left out.
std::vector<std::string> CredentialSecrets(const std::string& user, const std::string& password,
                                           const std::string& token = "");

}  // namespace net
