#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "host/servidores/FakeHttpServer.h"
#include "platform/net/Base64.h"
#include "platform/net/Http.h"
#include "platform/net/Json.h"
#include "platform/net/NetLog.h"

using namespace net;
using testsupport::FakeHttpServer;
using testsupport::TScriptedReply;

namespace {

// Captures what the network layer logs during a test.
class LogCapture {
 public:
  LogCapture() {
    old_ = SetLogSink([this](TLogLevel level, const std::string& text) {
      lines_.push_back({level, text});
    });
  }
  ~LogCapture() { SetLogSink(old_); }
  std::string All() const {
    std::string out;
    for (const auto& [level, text] : lines_) out += text + "\n";
    return out;
  }
  int Warnings() const {
    int n = 0;
    for (const auto& [level, text] : lines_) n += level == TLogLevel::Warning;
    return n;
  }

 private:
  TLogSink old_;
  std::vector<std::pair<TLogLevel, std::string>> lines_;
};

class HttpTest : public ::testing::Test {
 protected:
  THttpRequest Request(const std::string& method, const std::string& path) {
    THttpRequest r;
    r.Method = method;
    r.Url = server_.BaseUrl() + path;
    r.ConnectTimeoutMs = 2000;
    r.TimeoutMs = 5000;
    return r;
  }
  FakeHttpServer server_;
};

TEST_F(HttpTest, MethodsSendTheirBodyAndGetStatusHeadersAndBody) {
  server_.SetHandler([](const testsupport::TRecordedRequest& r) {
    return TScriptedReply{201, {{"X-Echo-Method", r.Method}}, "got " + r.Body, 0};
  });
  struct Case {
    const char* method;
    const char* body;
  };
  for (const Case& c : {Case{"GET", ""}, Case{"POST", "{\"a\":1}"}, Case{"PUT", "{\"b\":2}"},
                        Case{"DELETE", "{\"c\":3}"}}) {
    SCOPED_TRACE(c.method);
    THttpRequest r = Request(c.method, "/api/x");
    r.Body = c.body;
    r.ContentType = std::string(c.body).empty() ? "" : "application/json";
    const THttpResponse reply = Execute(r);
    EXPECT_EQ(201, reply.StatusCode);
    EXPECT_EQ(c.method, reply.Header("x-echo-method"));
    EXPECT_EQ(std::string("got ") + c.body, reply.Body);
    const auto seen = server_.Requests().back();
    EXPECT_EQ(c.method, seen.Method);
    EXPECT_EQ(c.body, seen.Body);
    EXPECT_EQ(r.ContentType, seen.Header("Content-Type"));
    EXPECT_EQ("", seen.Header("Expect"));
  }
}

TEST_F(HttpTest, HeadersAuthAndCookieReachTheServer) {
  server_.Route("GET", "/h", {200, {}, "ok", 0});
  struct Case {
    TAuthKind auth;
    std::string expected;
  };
  for (const Case& c :
       {Case{TAuthKind::None, ""}, Case{TAuthKind::Basic, "Basic " + Base64Encode("maria:s3cr:et")},
        Case{TAuthKind::Bearer, "Bearer tok-123"}}) {
    THttpRequest r = Request("GET", "/h?ChaveNota=1&Url=1");
    r.Headers = {{"cnpj", "12345678000199"}, {"grupo", "G1"}};
    r.Auth = c.auth;
    r.UserName = "maria";
    r.Password = "s3cr:et";
    r.Token = "tok-123";
    r.Cookie = "ManagerAPIWeb=cnpj=1&grupo=g&usuario=u&senha=p;";
    LogCapture log;
    EXPECT_EQ(200, Execute(r).StatusCode);
    const auto seen = server_.Requests().back();
    EXPECT_EQ("/h", seen.Path);
    EXPECT_EQ("ChaveNota=1&Url=1", seen.Query);
    EXPECT_EQ("12345678000199", seen.Header("cnpj"));
    EXPECT_EQ("G1", seen.Header("grupo"));
    EXPECT_EQ(c.expected, seen.Header("Authorization"));
    EXPECT_EQ(r.Cookie, seen.Header("Cookie"));
    // Secrets never reach the log.
    EXPECT_EQ(std::string::npos, log.All().find("s3cr"));
    EXPECT_EQ(std::string::npos, log.All().find("tok-123"));
    EXPECT_EQ(std::string::npos, log.All().find("senha=p"));
  }
}

TEST_F(HttpTest, JsonRoundTripKeepsMemberOrder) {
  server_.SetHandler([](const testsupport::TRecordedRequest& r) {
    return TScriptedReply{200, {{"Content-Type", "application/json"}}, r.Body, 0};
  });
  TJson body;
  body["operationCode"] = "OP";
  body["userCode"] = "user";
  body["uuid"] = "x";
  body["valor"] = 10.5;
  body["itens"] = TJson::array({{{"z", 1}, {"a", nullptr}}});
  THttpRequest r = Request("POST", "/login");
  r.ContentType = "application/json";
  r.Body = JsonText(body);
  EXPECT_EQ(
      R"({"operationCode":"OP","userCode":"user","uuid":"x","valor":10.5,"itens":[{"z":1,"a":null}]})",
      r.Body);
  const auto back = ParseJsonObject(Execute(r).Body);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(body, *back);
  EXPECT_EQ("operationCode", back->begin().key());
}

TEST(JsonTest, ParsingAndScalarTexts) {
  EXPECT_FALSE(ParseJson("{not json").has_value());
  EXPECT_FALSE(ParseJsonObject("[1,2]").has_value());
  EXPECT_TRUE(ParseJsonObject("{}").has_value());
  const TJson v = *ParseJson(R"({"s":"texto","i":7,"f":1.5,"t":true,"n":null})");
  EXPECT_EQ("texto", JsonScalarText(v["s"]));
  EXPECT_EQ("7", JsonScalarText(v["i"]));
  EXPECT_EQ("1.5", JsonScalarText(v["f"]));
  EXPECT_EQ("true", JsonScalarText(v["t"]));
  EXPECT_EQ("null", JsonScalarText(v["n"]));
  EXPECT_EQ(R"({"d":"Jo\u00e3o"})", JsonText(TJson{{"d", "João"}}, true));
  EXPECT_EQ("{\"d\":\"João\"}", JsonText(TJson{{"d", "João"}}));
}

TEST_F(HttpTest, ErrorStatusesComeBackWithTheirBody) {
  server_.Route("POST", "/forbidden", {403, {}, "", 0});
  server_.Route("POST", "/bad", {400, {}, R"({"status":"Erro","message":"campo"})", 0});
  server_.Route("POST", "/down", {500, {}, "boom", 0});
  struct Case {
    const char* path;
    int status;
    const char* body;
  };
  for (const Case& c :
       {Case{"/forbidden", 403, ""}, Case{"/bad", 400, R"({"status":"Erro","message":"campo"})"},
        Case{"/down", 500, "boom"}, Case{"/nowhere", 404, "no route"}}) {
    SCOPED_TRACE(c.path);
    const THttpResponse reply = Execute(Request("POST", c.path));
    EXPECT_EQ(c.status, reply.StatusCode);
    EXPECT_EQ(c.body, reply.Body);
  }
}

TEST_F(HttpTest, RedirectsAreFollowedUnlessTurnedOff) {
  server_.Route("GET", "/old", {302, {{"Location", "/new"}}, "", 0});
  server_.Route("GET", "/new", {200, {{"X-Final", "yes"}}, "final", 0});
  THttpRequest r = Request("GET", "/old");
  const THttpResponse followed = Execute(r);
  EXPECT_EQ(200, followed.StatusCode);
  EXPECT_EQ("final", followed.Body);
  EXPECT_EQ("yes", followed.Header("X-Final"));
  EXPECT_EQ(server_.BaseUrl() + "/new", followed.EffectiveUrl);

  r.FollowRedirects = false;
  const THttpResponse stopped = Execute(r);
  EXPECT_EQ(302, stopped.StatusCode);
  EXPECT_EQ("/new", stopped.Header("Location"));
}

TEST_F(HttpTest, CredentialsStayWithTheHostTheyWereGivenFor) {
  FakeHttpServer other;
  other.Route("GET", "/landing", {200, {}, "elsewhere", 0});
  server_.Route("GET", "/go", {302, {{"Location", other.BaseUrl() + "/landing"}}, "", 0});
  for (TAuthKind auth : {TAuthKind::Basic, TAuthKind::Bearer}) {
    THttpRequest r = Request("GET", "/go");
    r.Auth = auth;
    r.UserName = "u";
    r.Password = "p";
    r.Token = "t";
    r.Cookie = "ManagerAPIWeb=senha=p;";
    EXPECT_EQ("elsewhere", Execute(r).Body);
    const auto first = server_.Requests().back();
    EXPECT_NE("", first.Header("Authorization"));
    EXPECT_EQ(r.Cookie, first.Header("Cookie"));
    const auto redirected = other.Requests().back();
    EXPECT_EQ("", redirected.Header("Authorization"));
    EXPECT_EQ("", redirected.Header("Cookie"));
  }
}

TEST(HttpFailureTest, RefusedConnectionIsItsOwnKindAndCarries10061) {
  testsupport::RefusingPort port;
  THttpRequest r;
  r.Url = "http://127.0.0.1:" + std::to_string(port.Port()) + "/x";
  r.ConnectTimeoutMs = 2000;
  try {
    Execute(r);
    FAIL() << "no error";
  } catch (const ENetError& e) {
    EXPECT_EQ(TNetErrorKind::Refused, e.Kind());
    // The number sits at positions 16 to 20 (1-based) of the trimmed message.
    EXPECT_EQ("10061", std::string(e.what()).substr(15, 5));
  }
}

TEST_F(HttpTest, SlowServerTimesOut) {
  server_.Route("GET", "/slow", {200, {}, "late", 3000});
  THttpRequest r = Request("GET", "/slow");
  r.TimeoutMs = 300;
  const auto start = std::chrono::steady_clock::now();
  try {
    Execute(r);
    FAIL() << "no error";
  } catch (const ENetError& e) {
    EXPECT_EQ(TNetErrorKind::Timeout, e.Kind());
  }
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

TEST_F(HttpTest, DownloadWritesTheFileOnlyOnSuccess) {
  // "\x02" "binary": written together, "\x02b" would read as one escape.
  const std::string pdf(
      "%PDF-1.4\0\x01\x02"
      "binary",
      17);
  server_.Route("GET", "/file.pdf", {200, {}, pdf, 0});
  const auto dir = std::filesystem::temp_directory_path() /
                   ("dl-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                    std::to_string(server_.Port()));
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "out.pdf").string();

  EXPECT_EQ(200, Download(Request("GET", "/file.pdf"), path).StatusCode);
  std::ifstream in(path, std::ios::binary);
  std::stringstream content;
  content << in.rdbuf();
  EXPECT_EQ(pdf, content.str());

  const std::string missing = (dir / "missing.pdf").string();
  EXPECT_EQ(404, Download(Request("GET", "/none.pdf"), missing).StatusCode);
  EXPECT_FALSE(std::filesystem::exists(missing));
  EXPECT_FALSE(std::filesystem::exists(missing + ".part"));
  std::filesystem::remove_all(dir);
}

TEST(HttpsTest, CertificateIsCheckedByDefault) {
  FakeHttpServer server(FakeHttpServer::TMode::Https);
  server.Route("GET", "/s", {200, {}, "secure", 0});
  THttpRequest r;
  r.Url = server.BaseUrl() + "/s";
  r.ConnectTimeoutMs = 2000;
  r.TimeoutMs = 5000;

  // A certificate nobody vouches for is refused.
  try {
    Execute(r);
    FAIL() << "no error";
  } catch (const ENetError& e) {
    EXPECT_EQ(TNetErrorKind::Tls, e.Kind());
  }
  // Trusted through the configured authority file.
  THttpRequest trusted = r;
  trusted.CaFile = server.CertificateFile();
  EXPECT_EQ("secure", Execute(trusted).Body);

  // Turned off by setting, with a warning.
  LogCapture log;
  THttpRequest unchecked = r;
  unchecked.VerifyTls = false;
  EXPECT_EQ("secure", Execute(unchecked).Body);
  EXPECT_EQ(1, log.Warnings());
  EXPECT_NE(std::string::npos, log.All().find("127.0.0.1"));
}

TEST(UrlEncodingTest, KeepsTheSafeSignsAndEncodesTheRest) {
  struct Case {
    const char* in;
    const char* out;
  };
  for (const Case& c :
       {Case{"abcXYZ019", "abcXYZ019"}, Case{"*@._-$!'()", "*@._-$!'()"}, Case{"a b", "a+b"},
        Case{"a&b=c/d", "a%26b%3Dc%2Fd"}, Case{"ação", "a%C3%A7%C3%A3o"},
        Case{"l1\r\nl2", "l1%0D%0Al2"}, Case{"~+", "%7E%2B"}}) {
    EXPECT_EQ(c.out, UrlEncode(c.in)) << c.in;
    EXPECT_EQ(c.in, UrlDecode(c.out)) << c.out;
  }
  EXPECT_EQ("arquivo=x+y&grant_type=password",
            FormEncode({{"arquivo", "x y"}, {"grant_type", "password"}}));
}

TEST(RedactUrlTest, DropsUserInformationAndSecretQueryValues) {
  EXPECT_EQ("https://host/p?a=1&senha=***&token=***",
            RedactUrl("https://u:pw@host/p?a=1&senha=xx&token=yy"));
  EXPECT_EQ("http://host:8080/ManagerAPIWeb/nfe/consulta?Grupo=G",
            RedactUrl("http://host:8080/ManagerAPIWeb/nfe/consulta?Grupo=G"));
}

// Secrets are recognised by the name the server decodes, in the usual spellings.
TEST(RedactUrlTest, SecretNamesAreReadDecoded) {
  struct Case {
    const char* url;
    const char* logged;
  } cases[] = {
      {"https://h/p?pwd=1&sig=2", "https://h/p?pwd=***&sig=***"},
      {"https://h/p?p%61ssword=1", "https://h/p?p%61ssword=***"},
      {"https://h/p?P%2561SSWORD=1", "https://h/p?P%2561SSWORD=***"},
      {"https://h/p?api_key=1&apiKey=2&X-Amz-Signature=3&client_secret=4",
       "https://h/p?api_key=***&apiKey=***&X-Amz-Signature=***&client_secret=***"},
      {"https://h/p?access+token=1&code=2&sid=3&Authorization=4",
       "https://h/p?access+token=***&code=***&sid=***&Authorization=***"},
      {"https://h/cb#access_token=1&state=x", "https://h/cb#access_token=***&state=x"},
      {"https://h/p?a=1#b=2&pwd=3", "https://h/p?a=1#b=2&pwd=***"},
      // path parameters, and ";" between query pairs as older servers write them
      {"https://h/app;jsessionid=ABC123/lista?x=1", "https://h/app;jsessionid=***/lista?x=1"},
      {"https://u:pw@h/p;password=s3nh4;v=2", "https://h/p;password=***;v=2"},
      {"https://h/p;JSESSIONID=1#a", "https://h/p;JSESSIONID=***#a"},
      {"https://h/p?a=1;password=2&b=3", "https://h/p?a=1;password=***&b=3"},
      // ordinary names stay readable
      {"https://h/p?sigla=RS&codigo=7&uf=RS&chave=1",
       "https://h/p?sigla=RS&codigo=7&uf=RS&chave=1"},
      {"https://h/p?pagina=2&x", "https://h/p?pagina=2&x"},
      {"https://h/v;versao=2/p;x", "https://h/v;versao=2/p;x"},
  };
  for (const Case& c : cases) EXPECT_EQ(RedactUrl(c.url), c.logged) << c.url;
}

// A secret is found by its value however a peer wrote it back.
TEST(RedactSecretsTest, EverySpellingOfAValueGoes) {
  const std::vector<std::string> segredos = CredentialSecrets("u", R"(se/gre"do ç1)", "tk");
  struct Case {
    const char* text;
    const char* logged;
  } cases[] = {
      {R"(senha se/gre"do ç1 errada)", "senha *** errada"},
      {R"({"p":"se\/gre\"do \u00e7\u0031"})", R"({"p":"***"})"},
      {R"({"p":"se/gre\"do ç1"})", R"({"p":"***"})"},
      {R"({"eco":"{\"p\":\"se\\/gre\\\"do ç1\"}"})", R"({"eco":"{\"p\":\"***\"}"})"},
      {"senha=se%2Fgre%22do+%C3%A71&x=1", "senha=***&x=1"},
      {"senha=se%252fgre%2522do%2520%25c3%25a71", "senha=***"},
      {"<p>se/gre&quot;do &#231;&#x31;</p>", "<p>***</p>"},
      {"Authorization: Basic dTpzZS9ncmUiZG8gw6cx", "Authorization: Basic ***"},
      {R"(Basic dTpzZS9ncmUiZG8gw6cx==, Bearer tk.)", "Basic ***==, Bearer ***."},
      // upper-cased by the peer, raw or escaped
      {"ERRO: SENHA SE/GRE\"DO Ç1 INVÁLIDA", "ERRO: SENHA *** INVÁLIDA"},
      {R"({"p":"SE\/GRE\"DO \u00C7\u0031"})", R"({"p":"***"})"},
      {"Se/GrE\"dO ç1", "***"},
      // the password alone in Base64, and the token so
      {"senha recebida: c2UvZ3JlImRvIMOnMQ==", "senha recebida: ***=="},
      {"token dGs=", "token ***="},
      // near misses stay as they are
      {"se/gre'do ç1; se/gre", "se/gre'do ç1; se/gre"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(RedactSecrets(c.text, segredos), c.logged) << c.text;
  // Basic credentials a peer wrapped across lines, as Base64 is wrapped, raw or inside JSON;
  // what is left never decodes to the user and password ("zelta:ab cd+ef/").
  const std::vector<std::string> basica = CredentialSecrets("zelta", "ab cd+ef/");
  const Case quebradas[] = {
      {"Authorization: Basic emVsdGE6\r\n YWIgY2QrZWYv", "Authorization: Basic ***"},
      {"Authorization: Basic emVsdGE6YWIgY2Qr\nZWYv\n", "Authorization: Basic ***\n"},
      {R"({"h":"Basic emVsdGE6YWIg\r\nY2QrZWYv"})", R"({"h":"Basic ***"})"},
      {"<h>Basic emVsdGE6YW&#13;&#10;IgY2QrZWYv</h>", "<h>Basic ***</h>"},
      {"Basic emVsdGE6YWIgY2QrZWYv==", "Basic ***=="},
      // a line of its own is still a line: the text around a secret stays
      {"usuario zelta\nsenha errada", "usuario zelta\nsenha errada"},
  };
  for (const Case& c : quebradas) EXPECT_EQ(RedactSecrets(c.text, basica), c.logged) << c.text;
  EXPECT_EQ(RedactSecrets("sem segredo", {}), "sem segredo");
  EXPECT_EQ(RedactSecrets("aaa", {"", "a"}), "*********");
}

TEST(Base64Test, RoundTrips) {
  for (const std::string s : {"", "f", "fo", "foo", "foob", "fooba", "foobar"})
    EXPECT_EQ(s, Base64Decode(Base64Encode(s)));
  EXPECT_EQ("Zm9vYmE=", Base64Encode("fooba"));
  EXPECT_EQ("foobar", Base64Decode("Zm9v\r\nYmFy"));
}

}  // namespace
