#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "host/servidores/FakeHttpServer.h"
#include "platform/net/Base64.h"
#include "platform/net/Http.h"
#include "platform/net/NetLog.h"
#include "platform/net/Smtp.h"
#include "platform/rtl/Utf.h"
#include "tests/support/FakeSmtpServer.h"

using namespace net;

namespace {

// The base64 content of the MIME part whose headers mention the file name.
std::string AttachmentOf(const std::string& data, const std::string& fileName) {
  const auto named = data.find("filename=\"" + fileName + "\"");
  if (named == std::string::npos) return "";
  const auto start = data.find("\r\n\r\n", named) + 4;
  const auto end = data.find("\r\n--", start);
  return Base64Decode(data.substr(start, end - start));
}

TEST(SmtpTest, EnviarDeliversToEveryRecipientWithTheAttachment) {
  testsupport::FakeSmtpServer server;
  server.RequireLogin("faturamento@empresa.com.br", "pw-123");
  const auto file =
      std::filesystem::temp_directory_path() / ("ROM" + std::to_string(server.Port()) + ".txt");
  const std::string content = "linha 1\r\nlinha 2 \xC3\xA7\r\n\x01\x02";
  std::ofstream(file, std::ios::binary) << content;

  std::vector<std::string> logged;
  auto old = SetLogSink([&](TLogLevel, const std::string& t) { logged.push_back(t); });
  Enviar("127.0.0.1", 110, "faturamento@empresa.com.br", "pw-123", "127.0.0.1", server.Port(),
         "faturamento@empresa.com.br", "pw-123", "faturamento@empresa.com.br", "Faturamento",
         "armazem@cliente.com.br; copia@cliente.com.br;", "Referente ao Romaneio 4711",
         file.string(), "Segue e-mail com o arquivo em anexo referente ao Romaneio 4711", 1, 0,
         "text/plain", 0, 1);
  SetLogSink(old);
  std::filesystem::remove(file);

  const auto mails = server.Messages();
  ASSERT_EQ(1u, mails.size());
  const auto& mail = mails[0];
  EXPECT_EQ("faturamento@empresa.com.br", mail.AuthUser);
  EXPECT_EQ("faturamento@empresa.com.br", mail.MailFrom);
  EXPECT_EQ((std::vector<std::string>{"armazem@cliente.com.br", "copia@cliente.com.br"}),
            mail.Recipients);
  EXPECT_EQ("Referente ao Romaneio 4711", mail.Header("Subject"));
  EXPECT_EQ("\"Faturamento\" <faturamento@empresa.com.br>", mail.Header("From"));
  EXPECT_NE(std::string::npos,
            mail.Data.find("Segue e-mail com o arquivo em anexo referente ao Romaneio 4711"));
  EXPECT_EQ(content, AttachmentOf(mail.Data, file.filename().string()));
  for (const auto& line : logged) EXPECT_EQ(std::string::npos, line.find("pw-123"));
}

TEST(SmtpTest, NonAsciiSubjectIsEncoded) {
  testsupport::FakeSmtpServer server;
  TSmtpSettings settings;
  settings.Host = "127.0.0.1";
  settings.Port = server.Port();
  TEmailMessage message;
  message.From = "a@b.c";
  message.To = {"d@e.f"};
  message.Subject = "Justificativa Diferença de Peso";
  message.Body = "Peso: 1.234,5 kg — ok";
  SendMail(settings, message);
  const auto mail = server.Messages().at(0);
  EXPECT_EQ("", mail.AuthUser);
  EXPECT_EQ("=?UTF-8?B?" + Base64Encode(message.Subject) + "?=", mail.Header("Subject"));
}

// A long accented subject goes out as several encoded words, none over 75
// characters and no header line over 76, that read back as the subject.
TEST(SmtpTest, LongNonAsciiSubjectIsSplitIntoEncodedWords) {
  testsupport::FakeSmtpServer server;
  TSmtpSettings settings;
  settings.Host = "127.0.0.1";
  settings.Port = server.Port();
  TEmailMessage message;
  message.From = "a@b.c";
  message.To = {"d@e.f"};
  message.Subject =
      "Notificação de divergência de peso na expedição do romaneio 4711 — "
      "frigorífico São João, câmara fria nº 3 (três)";
  message.Body = "x";
  SendMail(settings, message);
  const auto mail = server.Messages().at(0);
  const auto headersEnd = mail.Data.find("\r\n\r\n");
  for (size_t pos = 0; pos < headersEnd;) {
    const auto eol = mail.Data.find("\r\n", pos);
    const std::string line = mail.Data.substr(pos, eol - pos);
    if (line.find("=?") != std::string::npos) {
      EXPECT_LE(line.size(), 76u) << line;
    }
    pos = eol + 2;
  }
  std::string subject = mail.Header("Subject");
  std::string decoded;
  int words = 0;
  for (size_t pos = 0; pos < subject.size();) {
    const auto start = subject.find("=?UTF-8?B?", pos);
    ASSERT_NE(start, std::string::npos) << subject;
    const auto end = subject.find("?=", start + 10);
    ASSERT_NE(end, std::string::npos) << subject;
    EXPECT_LE(end + 2 - start, 75u);
    EXPECT_EQ(subject.find_first_not_of(' ', pos), start);  // only blanks between words
    const std::string piece = Base64Decode(subject.substr(start + 10, end - start - 10));
    EXPECT_EQ(rtl::Utf16ToUtf8(rtl::Utf8ToUtf16(piece)), piece);  // no character cut in two
    decoded += piece;
    ++words;
    pos = end + 2;
  }
  EXPECT_GT(words, 2);
  EXPECT_EQ(decoded, message.Subject);
}

TEST(SmtpTest, FailuresRaiseWithAMessage) {
  testsupport::FakeSmtpServer server;
  server.RequireLogin("user", "right");
  TSmtpSettings settings;
  settings.Host = "127.0.0.1";
  settings.Port = server.Port();
  settings.Authenticate = true;
  settings.User = "user";
  settings.Password = "wrong";
  settings.TimeoutMs = 5000;
  TEmailMessage message;
  message.From = "a@b.c";
  message.To = {"d@e.f"};
  EXPECT_THROW(SendMail(settings, message), ENetError);  // login refused
  EXPECT_TRUE(server.Messages().empty());

  settings.Password = "right";
  message.Attachments = {"/nonexistent/file.txt"};
  EXPECT_THROW(SendMail(settings, message), rtl::Exception);
  message.Attachments.clear();
  message.To.clear();
  EXPECT_THROW(SendMail(settings, message), rtl::Exception);
  message.To = {"d@e.f\r\nBcc: x@y.z"};
  EXPECT_THROW(SendMail(settings, message), rtl::Exception);

  testsupport::RefusingPort closed;
  settings.Port = closed.Port();
  message.To = {"d@e.f"};
  try {
    SendMail(settings, message);
    FAIL() << "no error";
  } catch (const ENetError& e) {
    EXPECT_EQ(TNetErrorKind::Refused, e.Kind());
  }
}

TEST(SmtpTest, RecipientListsSplitOnSemicolonsAndCommas) {
  EXPECT_EQ((std::vector<std::string>{"a@b", "c@d", "e@f"}), SplitRecipients(" a@b; c@d ,e@f;;"));
  EXPECT_TRUE(SplitRecipients(" ; ").empty());
}

}  // namespace

namespace {

TEST(SmtpTlsTest, EncryptionAsConfiguredAndCertificatesChecked) {
  using Mode = testsupport::FakeSmtpServer::TMode;
  struct Case {
    const char* name;
    Mode server;
    TSmtpTls client;
    bool trustCertificate;
    bool delivered;
    TNetErrorKind error;
  };
  for (const Case& c : {
           Case{"starttls", Mode::StartTls, TSmtpTls::StartTls, true, true, TNetErrorKind::Other},
           Case{"implicit", Mode::ImplicitTls, TSmtpTls::Implicit, true, true,
                TNetErrorKind::Other},
           Case{"untrusted", Mode::StartTls, TSmtpTls::StartTls, false, false, TNetErrorKind::Tls},
           Case{"not offered", Mode::Plain, TSmtpTls::StartTls, true, false, TNetErrorKind::Tls},
       }) {
    SCOPED_TRACE(c.name);
    testsupport::FakeSmtpServer server(c.server);
    TSmtpSettings settings;
    settings.Host = "127.0.0.1";
    settings.Port = server.Port();
    settings.Tls = c.client;
    settings.Authenticate = true;
    settings.User = "u";
    settings.Password = "p";
    settings.TimeoutMs = 5000;
    if (c.trustCertificate) settings.CaFile = server.CertificateFile();
    TEmailMessage message;
    message.From = "a@b.c";
    message.To = {"d@e.f"};
    message.Subject = "s";
    if (c.delivered) {
      SendMail(settings, message);
      ASSERT_EQ(1u, server.Messages().size());
      EXPECT_TRUE(server.Messages()[0].Encrypted);
      EXPECT_EQ("u", server.Messages()[0].AuthUser);
    } else {
      try {
        SendMail(settings, message);
        ADD_FAILURE() << "sent";
      } catch (const ENetError& e) {
        EXPECT_EQ(c.error, e.Kind()) << e.what();
      }
      EXPECT_TRUE(server.Messages().empty());
    }
  }
}

}  // namespace

namespace {

TEST(SmtpTlsTest, EnviarAsksForTlsWhenTheCompanyHasIt) {
  testsupport::FakeSmtpServer plain;
  auto send = [&](int possuiSSL) {
    Enviar("", 0, "", "", "127.0.0.1", plain.Port(), "u", "p", "a@b.c", "", "d@e.f", "s", "",
           "corpo", 0, possuiSSL);
  };
  try {
    send(1);  // a server without STARTTLS is not used in clear
    ADD_FAILURE() << "sent";
  } catch (const ENetError& e) {
    EXPECT_EQ(TNetErrorKind::Tls, e.Kind());
  }
  send(0);
  EXPECT_EQ(1u, plain.Messages().size());
}

}  // namespace
