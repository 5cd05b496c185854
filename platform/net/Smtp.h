#pragma once
// Sending e-mail by SMTP through libcurl.
#include <string>
#include <vector>

namespace net {

enum class TSmtpTls {
  None,      // as configured: nothing is encrypted
  StartTls,  // the server must offer STARTTLS
  Implicit,  // TLS from the first byte (port 465)
};

struct TSmtpSettings {
  std::string Host;
  int Port = 25;
  TSmtpTls Tls = TSmtpTls::None;
  bool Authenticate = false;
  std::string User;
  std::string Password;
  long ConnectTimeoutMs = 15000;
  long TimeoutMs = 60000;
  bool VerifyTls = true;
  std::string CaFile;
};

struct TEmailMessage {
  std::string From;         // address
  std::string DisplayName;  // shown with the sender when not empty
  std::vector<std::string> To;
  std::string Subject;
  std::string Body;  // UTF-8
  std::string ContentType = "text/plain";
  std::vector<std::string> Attachments;  // file paths
};

// Addresses separated by ";" or ",", blanks trimmed, empty ones dropped.
std::vector<std::string> SplitRecipients(const std::string& list);

// Raises ENetError (or rtl::Exception for a message that cannot be built) when the message
// is not handed over.
void SendMail(const TSmtpSettings& settings, const TEmailMessage& message);

// The outside e-mail library's entry point, with its arguments in its order. The POP fields
// are not used (no POP-before-SMTP). `possuiSSL` asks for TLS: from the first byte on port
// 465, by STARTTLS on any other. `destino` lists the recipients separated by ";"; `anexo` is
// one attachment path or empty. A failed send raises an error with its message.
void Enviar(const std::string& hostPop, int portPop, const std::string& userPop,
            const std::string& passPop, const std::string& hostSmtp, int portSmtp,
            const std::string& userSmtp, const std::string& passSmtp, const std::string& origem,
            const std::string& displayLabel, const std::string& destino, const std::string& subject,
            const std::string& anexo, const std::string& corpo, int autenticado, int possuiSSL,
            const std::string& contentType = "text/plain", int reserved1 = 0, int reserved2 = 1);

}  // namespace net
