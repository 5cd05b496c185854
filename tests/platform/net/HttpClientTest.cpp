// The client object: headers on every request, path-only requests to the previous host,
// statuses outside 2xx raised, no redirect followed, nothing secret in the log.
#include <gtest/gtest.h>

#include "host/servidores/FakeHttpServer.h"
#include "platform/net/HttpClient.h"
#include "platform/net/NetLog.h"

using namespace net;
using testsupport::FakeHttpServer;
using testsupport::TScriptedReply;

namespace {

TEST(HttpClientTest, APathAloneGoesToThePreviousHostWithTheSameHeaders) {
  FakeHttpServer primeiro, segundo;
  primeiro.SetHandler([](const auto& r) { return TScriptedReply{200, {}, "um " + r.Target, 0}; });
  segundo.SetHandler([](const auto& r) { return TScriptedReply{200, {}, "dois " + r.Target, 0}; });
  THttpClient c;
  c.Cookie = "Sessao=cnpj=1&senha=segredo;";
  c.CustomHeaders = {{"X-Grupo", "G1"}};

  EXPECT_THROW(c.Get("/sem/host"), ENetError);  // nowhere to go yet
  EXPECT_EQ(c.Get(segundo.BaseUrl() + "/a?x=1"), "dois /a?x=1");
  EXPECT_EQ(c.Get(primeiro.BaseUrl() + "/b"), "um /b");
  EXPECT_EQ(c.LastOrigin(), primeiro.BaseUrl());
  EXPECT_EQ(c.Post("/c?y=2", "campo=valor", "application/x-www-form-urlencoded"), "um /c?y=2");

  auto pedidos = primeiro.Requests();
  ASSERT_EQ(pedidos.size(), 2u);
  for (const auto& p : pedidos) {
    EXPECT_EQ(p.Header("Cookie"), "Sessao=cnpj=1&senha=segredo;");
    EXPECT_EQ(p.Header("X-Grupo"), "G1");
  }
  EXPECT_EQ(pedidos[1].Method, "POST");
  EXPECT_EQ(pedidos[1].Body, "campo=valor");
  EXPECT_EQ(pedidos[1].Header("Content-Type"), "application/x-www-form-urlencoded");
}

TEST(HttpClientTest, AStatusOutside2xxRaisesWithItsBodyAndRedirectsAreNotFollowed) {
  FakeHttpServer s;
  s.Route("GET", "/erro", TScriptedReply{500, {}, "falhou", 0});
  s.Route("GET", "/move", TScriptedReply{302, {{"Location", "/outro"}}, "", 0});
  THttpClient c;
  try {
    c.Get(s.BaseUrl() + "/erro");
    FAIL();
  } catch (const EHttpProtocolError& e) {
    EXPECT_STREQ(e.what(), "HTTP/1.1 500 Internal Server Error");
    EXPECT_EQ(e.Status(), 500);
    EXPECT_EQ(e.Body(), "falhou");
  }
  EXPECT_THROW(c.Get("/move"), EHttpProtocolError);
  EXPECT_EQ(s.Requests().size(), 2u);  // "/outro" never asked for
}

TEST(HttpClientTest, TheCookieNeverReachesTheLog) {
  FakeHttpServer s;
  s.SetHandler([](const auto&) { return TScriptedReply{200, {}, "ok", 0}; });
  std::string log;
  auto antigo = SetLogSink([&](TLogLevel, const std::string& t) { log += t + "\n"; });
  THttpClient c;
  c.Cookie = "ManagerAPIWeb=usuario=u&senha=SenhaMuitoSecreta;";
  c.Get(s.BaseUrl() + "/x");
  SetLogSink(antigo);
  EXPECT_NE(log.find("/x"), std::string::npos);
  EXPECT_EQ(log.find("SenhaMuitoSecreta"), std::string::npos);
}

}  // namespace
