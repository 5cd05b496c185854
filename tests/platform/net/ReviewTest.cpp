#include <gtest/gtest.h>

#include "platform/net/Base64.h"
#include "platform/net/Smtp.h"
#include "tests/support/FakeSmtpServer.h"

using namespace net;

// A sender name with accents must be an encoded word on its own: mail readers do not decode one
// inside quotes and would show "=?UTF-8?B?...?=" to the customer.
TEST(SmtpReviewTest, SenderNameReadsAsWrittenInTheFromHeader) {
  struct Case {
    std::string name;
    std::string from;
  };
  const std::string accented = "Frigorífico São João";
  for (const Case& c :
       {Case{accented, "=?UTF-8?B?" + Base64Encode(accented) + "?= <nf@empresa.com.br>"},
        Case{"Setor \"Fiscal\"", "\"Setor \\\"Fiscal\\\"\" <nf@empresa.com.br>"}}) {
    testsupport::FakeSmtpServer server;
    TSmtpSettings settings;
    settings.Host = "127.0.0.1";
    settings.Port = server.Port();
    TEmailMessage message;
    message.From = "nf@empresa.com.br";
    message.DisplayName = c.name;
    message.To = {"cliente@cliente.com.br"};
    message.Subject = "NF-e";
    message.Body = "x";
    SendMail(settings, message);
    EXPECT_EQ(c.from, server.Messages().at(0).Header("From")) << c.name;
  }
}
