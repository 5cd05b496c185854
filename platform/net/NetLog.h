#pragma once
// Where the network layer reports what it does. Secrets never reach the sink.
#include <functional>
#include <string>

namespace net {

enum class TLogLevel { Debug, Info, Warning, Error };

using TLogSink = std::function<void(TLogLevel, const std::string&)>;

// Replaces the sink (the default writes warnings and errors to stderr); returns the old one.
TLogSink SetLogSink(TLogSink sink);
void Log(TLogLevel level, const std::string& message);

// The URL without user information ("user:password@") and with the values of query
// and fragment parameters whose names, decoded, suggest a secret replaced by "***".
std::string RedactUrl(const std::string& url);

}  // namespace net
