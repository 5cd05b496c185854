#include "platform/net/Smtp.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>

#include "platform/net/Base64.h"
#include "platform/net/CurlSession.h"
#include "platform/net/NetLog.h"

namespace net {

namespace {

using detail::Append;
using detail::SlistPtr;

struct MimeDeleter {
  void operator()(curl_mime* m) const { curl_mime_free(m); }
};

std::string Trim(const std::string& s) {
  const auto b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return "";
  const auto e = s.find_last_not_of(" \t\r\n");
  return s.substr(b, e - b + 1);
}

bool IsAscii(const std::string& s) {
  for (unsigned char c : s)
    if (c >= 0x80 || c == '\r' || c == '\n') return false;
  return true;
}

// Bytes of the UTF-8 character that starts with this byte (1 for a stray byte).
size_t CharacterLength(unsigned char lead) {
  if ((lead >> 5) == 6) return 2;
  if ((lead >> 4) == 14) return 3;
  if ((lead >> 3) == 30) return 4;
  return 1;
}

// Header text; non-ASCII as RFC 2047 encoded words. An encoded word may not
// pass 75 characters and a line holding one 76: 39 bytes of text make a word
// of 64, so even after "Subject: " the line keeps within; each further word
// goes on a folded line of its own. A character is never split between words.
std::string HeaderText(const std::string& s) {
  if (IsAscii(s)) return s;
  constexpr size_t kBytesPerWord = 39;
  std::string out;
  for (size_t i = 0; i < s.size();) {
    size_t end = i;
    while (end < s.size()) {
      const size_t next =
          std::min(s.size(), end + CharacterLength(static_cast<unsigned char>(s[end])));
      if (next - i > kBytesPerWord) break;
      end = next;
    }
    if (!out.empty()) out += "\r\n ";
    out += "=?UTF-8?B?" + Base64Encode(s.substr(i, end - i)) + "?=";
    i = end;
  }
  return out;
}

// A display name: an encoded word stands alone (readers do not decode one inside quotes);
// plain text goes in quotes with its quotes and backslashes escaped.
std::string DisplayNameText(const std::string& s) {
  if (!IsAscii(s)) return HeaderText(s);
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

std::string BareAddress(const std::string& address) {
  const auto open = address.find('<');
  const auto close = address.find('>', open == std::string::npos ? 0 : open);
  if (open != std::string::npos && close != std::string::npos)
    return address.substr(open + 1, close - open - 1);
  return Trim(address);
}

void CheckHeaderValue(const std::string& value, const char* what) {
  if (value.find_first_of("\r\n") != std::string::npos)
    throw rtl::Exception(std::string("Quebra de linha no campo do e-mail: ") + what);
}

std::string RfcDate() {
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  gmtime_r(&now, &tm);
  char buffer[64];
  std::strftime(buffer, sizeof buffer, "%a, %d %b %Y %H:%M:%S +0000", &tm);
  return buffer;
}

}  // namespace

std::vector<std::string> SplitRecipients(const std::string& list) {
  std::vector<std::string> out;
  size_t start = 0;
  while (start <= list.size()) {
    auto end = list.find_first_of(";,", start);
    if (end == std::string::npos) end = list.size();
    std::string item = Trim(list.substr(start, end - start));
    if (!item.empty()) out.push_back(item);
    start = end + 1;
  }
  return out;
}

void SendMail(const TSmtpSettings& settings, const TEmailMessage& message) {
  if (settings.Host.empty()) throw rtl::Exception("Nenhum servidor SMTP configurado.");
  if (message.To.empty()) throw rtl::Exception("O e-mail não tem destinatário.");
  CheckHeaderValue(message.From, "remetente");
  CheckHeaderValue(message.DisplayName, "nome do remetente");
  for (const auto& to : message.To) CheckHeaderValue(to, "destinatário");
  for (const auto& path : message.Attachments)
    if (!std::filesystem::is_regular_file(path))
      throw rtl::Exception("Anexo não encontrado: " + path);

  auto curlHandle = detail::NewCurl();
  CURL* curl = curlHandle.get();
  char errorBuffer[CURL_ERROR_SIZE] = {};
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);

  const bool implicitTls = settings.Tls == TSmtpTls::Implicit;
  const std::string url = std::string(implicitTls ? "smtps://" : "smtp://") + settings.Host + ":" +
                          std::to_string(settings.Port);
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
  curl_easy_setopt(curl, CURLOPT_NOPROXY, "127.0.0.1,localhost,::1");
  curl_easy_setopt(curl, CURLOPT_USE_SSL,
                   settings.Tls == TSmtpTls::None ? CURLUSESSL_NONE : CURLUSESSL_ALL);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, settings.VerifyTls ? 1L : 0L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, settings.VerifyTls ? 2L : 0L);
  if (!settings.CaFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, settings.CaFile.c_str());
  if (!settings.VerifyTls)
    Log(TLogLevel::Warning, "verificação do certificado desligada para " + settings.Host);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, settings.ConnectTimeoutMs);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, settings.TimeoutMs);
  if (settings.Authenticate && settings.Tls == TSmtpTls::None)
    Log(TLogLevel::Warning,
        "a senha do e-mail vai para " + settings.Host + " sem TLS, como configurado");
  if (settings.Authenticate) {
    curl_easy_setopt(curl, CURLOPT_USERNAME, settings.User.c_str());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, settings.Password.c_str());
  }

  const std::string from = "<" + BareAddress(message.From) + ">";
  curl_easy_setopt(curl, CURLOPT_MAIL_FROM, from.c_str());
  SlistPtr recipients;
  std::string toHeader;
  for (const auto& to : message.To) {
    Append(recipients, "<" + BareAddress(to) + ">");
    toHeader += (toHeader.empty() ? "" : ", ") + BareAddress(to);
  }
  curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients.get());

  SlistPtr headers;
  Append(headers, "Date: " + RfcDate());
  Append(headers, "From: " + (message.DisplayName.empty()
                                  ? from
                                  : DisplayNameText(message.DisplayName) + " " + from));
  Append(headers, "To: " + toHeader);
  Append(headers, "Subject: " + HeaderText(message.Subject));
  Append(headers, "MIME-Version: 1.0");
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());

  std::unique_ptr<curl_mime, MimeDeleter> mime(curl_mime_init(curl));
  curl_mimepart* text = curl_mime_addpart(mime.get());
  curl_mime_data(text, message.Body.data(), message.Body.size());
  const std::string type =
      (message.ContentType.empty() ? std::string("text/plain") : message.ContentType) +
      "; charset=utf-8";
  curl_mime_type(text, type.c_str());
  curl_mime_encoder(text, "quoted-printable");
  for (const auto& path : message.Attachments) {
    curl_mimepart* part = curl_mime_addpart(mime.get());
    if (curl_mime_filedata(part, path.c_str()) != CURLE_OK)
      throw rtl::Exception("Anexo não pôde ser lido: " + path);
    curl_mime_type(part, "application/octet-stream");
    curl_mime_encoder(part, "base64");
  }
  curl_easy_setopt(curl, CURLOPT_MIMEPOST, mime.get());

  const CURLcode code = curl_easy_perform(curl);
  if (code != CURLE_OK) {
    const std::string failure =
        RedactSecrets(errorBuffer, CredentialSecrets(settings.User, settings.Password));
    Log(TLogLevel::Info, "mail through " + settings.Host + " failed: " + failure);
    detail::ThrowTransferError(curl, code, failure.c_str());
  }
  Log(TLogLevel::Debug, "mail handed to " + settings.Host + " for " + toHeader);
}

void Enviar(const std::string& /*hostPop*/, int /*portPop*/, const std::string& /*userPop*/,
            const std::string& /*passPop*/, const std::string& hostSmtp, int portSmtp,
            const std::string& userSmtp, const std::string& passSmtp, const std::string& origem,
            const std::string& displayLabel, const std::string& destino, const std::string& subject,
            const std::string& anexo, const std::string& corpo, int autenticado, int possuiSSL,
            const std::string& contentType, int /*reserved1*/, int /*reserved2*/) {
  TSmtpSettings settings;
  settings.Host = Trim(hostSmtp);
  settings.Port = portSmtp > 0 ? portSmtp : 25;
  settings.Tls = possuiSSL == 0         ? TSmtpTls::None
                 : settings.Port == 465 ? TSmtpTls::Implicit
                                        : TSmtpTls::StartTls;
  settings.Authenticate = autenticado != 0;
  settings.User = userSmtp;
  settings.Password = passSmtp;
  TEmailMessage message;
  message.From = origem;
  message.DisplayName = displayLabel == origem ? "" : displayLabel;
  message.To = SplitRecipients(destino);
  message.Subject = subject;
  message.Body = corpo;
  if (!contentType.empty()) message.ContentType = contentType;
  if (!Trim(anexo).empty()) message.Attachments.push_back(Trim(anexo));
  SendMail(settings, message);
}

}  // namespace net
