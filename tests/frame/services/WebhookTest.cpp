// The reclassification notice posted to the integration hub (a fake server on loopback), and
// the log every exchange leaves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/services/Webhooks.API.Conn.h"
#include "frame/services/Webhooks.API.Reclassificacao.h"
#include "host/servidores/FakeHttpServer.h"
#include "platform/net/Base64.h"
#include "tests/frame/LibraryFixture.h"

namespace {

constexpr const char* kSenha = "segredo-123";
constexpr const char* kCaminho = "/api/v1/reclassificacao";

class WebhookTest : public LibraryTest {
 protected:
  WebhookTest() {
    ConfiguraApi(servidor.BaseUrl() + "/");
    Exec(
        "INSERT INTO ZELTA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API,"
        " NOME_RECURSO, STORED_PROCEDURE) VALUES (1, 1, 'Reclassificacao', "
        "'api/v1/reclassificacao')");
    // Load 77: two orders; their items are drawn from stock account entries of another
    // product, shipped in weighed batches.
    for (auto [seq, codigo, descricao] :
         {std::tuple{1, "1001", "Costela"}, std::tuple{2, "1002", "Costela Especial"},
          std::tuple{3, "2001", "Picanha"}})
      Exec(
          "INSERT INTO ZELTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO)"
          " VALUES (:S, :C, :D)",
          {{"S", seq}, {"C", codigo}, {"D", descricao}});
    Exec(
        "INSERT INTO ZELTA_VEN.CONTA_CORRENTE_PRODUTO (SEQUENCIAL_CONTA_CORRENTE,"
        " SEQUENCIAL_PRODUTO) VALUES (500, 2)");
    Exec(
        "INSERT INTO ZELTA_VEN.CONTA_CORRENTE_PRODUTO (SEQUENCIAL_CONTA_CORRENTE,"
        " SEQUENCIAL_PRODUTO) VALUES (501, 3)");
    for (auto [pedido, data] : {std::pair{10, 15}, std::pair{11, 16}})
      Exec(
          "INSERT INTO ZELTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, NUMERO_PEDIDO,"
          " DATA_EMISSAO, CODIGO_CLIENTE, SEQUENCIAL_ROMANEIO) VALUES (:P, 3, :P, :D, 1, 77)",
          {{"P", pedido}, {"D", rtl::EncodeDate(2026, 3, data)}});
    struct Item {
      int item, pedido, produto;
      rtl::Variant conta;
    };
    for (Item i : {Item{100, 10, 1, 500}, Item{101, 11, 1, 500}, Item{102, 11, 3, 501},
                   Item{103, 11, 3, rtl::Variant()}})
      Exec(
          "INSERT INTO ZELTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO,"
          " SEQUENCIAL_PRODUTO, SEQ_CONTA_CORRENTE_ENTRADA) VALUES (:I, :P, :R, :C)",
          {{"I", i.item}, {"P", i.pedido}, {"R", i.produto}, {"C", i.conta}});
    struct Lote {
      int id, item, produto;
      double peso;
      int almoxarifado;
    };
    for (Lote l : {Lote{1, 100, 1, 10.5, 4}, Lote{2, 100, 1, 12.25, 4}, Lote{3, 101, 1, 11, 4},
                   Lote{4, 102, 3, 8, 4},  // the same product as its entry: no reclassification
                   Lote{5, 101, 1, 9, 6}})
      Exec(
          "INSERT INTO ZELTA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO,"
          " SEQUENCIAL_PRODUTO, PESO, CODIGO_ALMOXARIFADO) VALUES (:I, :T, :P, :W, :A)",
          {{"I", l.id}, {"T", l.item}, {"P", l.produto}, {"W", l.peso}, {"A", l.almoxarifado}});
  }

  void ConfiguraApi(const std::string& url, const std::string& senha = kSenha) {
    Exec("DELETE FROM ZELTA_MAT.INTEGRACAO_API");
    Exec(
        "INSERT INTO ZELTA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL, USUARIO, SENHA, TOKEN)"
        " VALUES (1, 'QuorvexWebhooks', :U, ' zelta ', :S, 'tok-999')",
        {{"U", url}, {"S", senha}});
  }
  void Responde(int status, const std::string& corpo) {
    servidor.SetHandler([status, corpo](const testsupport::TRecordedRequest&) {
      return testsupport::TScriptedReply{status, {{"Content-Type", "application/json"}}, corpo};
    });
  }
  std::string Post(const std::string& operacao = "I", const std::string& id = "77",
                   const std::string& tipo = "FAT") {
    TReclassificacao r;
    return r.Post_Reclassificacao(id, operacao, tipo, "N");
  }
  struct Log {
    std::string identificador, chave, situacao, envio, retorno, mensagem;
    int resolve;
    rtl::Variant idResolve;
  };
  std::vector<Log> Logs() {
    data::TQuery q(&db());
    q.SetSQLText("SELECT * FROM ZELTA_MAT.INTEGRACAO_LOG ORDER BY ID_INTEGRACAO_LOG");
    q.Open();
    std::vector<Log> v;
    for (; !q.Eof(); q.Next())
      v.push_back({q.FieldByName("IDENTIFICADOR")->AsString(), q.FieldByName("CHAVE")->AsString(),
                   q.FieldByName("SITUACAO")->AsString(), q.FieldByName("JSON_ENVIO")->AsString(),
                   q.FieldByName("JSON_RETORNO")->AsString(),
                   q.FieldByName("MENSAGEM_RETORNO")->AsString(),
                   static_cast<int>(q.FieldByName("RESOLVE_INTEGRACAO")->AsInteger()),
                   q.FieldByName("ID_RESOLVE_INTEGRACAO")->Value()});
    return v;
  }
  std::string UltimaMensagem() {
    return Scalar("SELECT ULTIMA_MENSAGEM FROM ZELTA_MAT.INTEGRACAO_RECURSO").AsString();
  }

  testsupport::FakeHttpServer servidor;
};

TEST_F(WebhookTest, TheNoticeOfALoadIsPostedWithItsItemsAndAcceptedOnce) {
  Responde(200, "{\"status\":\"OK\",\"mensagem\":\"recebido\"}");
  EXPECT_EQ(Post("D"), "OK");
  const auto pedidos = servidor.Requests();
  ASSERT_EQ(pedidos.size(), 1u);
  const auto& p = pedidos[0];
  EXPECT_EQ(p.Method, "POST");  // always POST; the letter only names the change
  EXPECT_EQ(p.Path, kCaminho);
  EXPECT_EQ(p.Header("Authorization"),
            "Basic " + net::Base64Encode("zelta:" + std::string(kSenha)));
  EXPECT_EQ(p.Header("Content-Type"), "application/json");
  EXPECT_EQ(p.Header("User-Agent"), "Mozilla/3.0 (compatible; Indy Library)");
  EXPECT_EQ(p.Body,
            "{\"documento\":\"Reclassificacao\",\"operacao\":\"delete\",\"id_integracao\":77,"
            "\"dados\":{\"codigo_empresa\":3,\"data\":\"2026-03-15 00:00:00\","
            "\"documento\":\"ROM77\",\"itens\":["
            "{\"codigo_produto_origem\":\"1001\",\"codigo_almoxarifado_origem\":4,"
            "\"id_endereco_origem\":\" \",\"codigo_produto_destino\":\"1002\","
            "\"codigo_almoxarifado_destino\":4,\"id_endereco_destino\":\" \","
            "\"quantidade\":3,\"peso\":33.75},"
            "{\"codigo_produto_origem\":\"1001\",\"codigo_almoxarifado_origem\":6,"
            "\"id_endereco_origem\":\" \",\"codigo_produto_destino\":\"1002\","
            "\"codigo_almoxarifado_destino\":6,\"id_endereco_destino\":\" \","
            "\"quantidade\":1,\"peso\":9}]}}");
  const auto logs = Logs();
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(logs[0].identificador, "EXCLUSÃO");
  EXPECT_EQ(logs[0].chave, "77");
  EXPECT_EQ(logs[0].situacao, "Integração Concluida");
  EXPECT_EQ(logs[0].resolve, 0);
  EXPECT_EQ(logs[0].envio, p.Body);
  EXPECT_EQ(UltimaMensagem(), "Integração OK");
}

struct CasoStatus {
  const char* nome;
  int status;
  std::string corpo;
  std::string resultado;
  std::string situacao;
  std::string mensagem;  // of the log
};

class StatusDoIntegrador : public WebhookTest, public ::testing::WithParamInterface<CasoStatus> {};

TEST_P(StatusDoIntegrador, EachAnswerIsLoggedAndReported) {
  const CasoStatus& c = GetParam();
  Responde(c.status, c.corpo);
  EXPECT_EQ(Post(), c.resultado);
  const auto logs = Logs();
  ASSERT_EQ(logs.size(), 1u);  // one row per exchange
  EXPECT_EQ(logs[0].situacao, c.situacao);
  EXPECT_EQ(logs[0].resolve, c.situacao == "Integração Concluida" ? 0 : 1);
  EXPECT_EQ(logs[0].mensagem, c.mensagem);
  EXPECT_EQ(logs[0].identificador, "INCLUSÃO");
  EXPECT_EQ(UltimaMensagem(),
            c.situacao == "Integração Concluida" ? "Integração OK" : "Integração com pendências");
}

const std::string kForaDoPadrao =
    "Atenção Json fora do padrão esperado pelo Quorvex ERP! Campos esperados: status e message, "
    "por favor verifique!";

INSTANTIATE_TEST_SUITE_P(
    Casos, StatusDoIntegrador,
    ::testing::Values(
        CasoStatus{"Aceito", 201, "{\"status\":\"OK\",\"message\":\"ok\"}", "OK",
                   "Integração Concluida", "{\"status\":\"OK\",\"message\":\"ok\"}"},
        // A refusal inside a 2xx reply is the refusal it is.
        CasoStatus{"Recusado", 200, "{\"status\":\"ERRO\",\"message\":\"Produto inexistente\"}",
                   "Produto inexistente", "Integração Pendente (Cliente)", "Produto inexistente"},
        CasoStatus{"ForaDoPadrao", 200, "{\"ok\":true}", kForaDoPadrao,
                   "Integração Pendente (Cliente)", kForaDoPadrao},
        CasoStatus{"Requisicao", 400, "{\"erro\":\"campo\"}", "{\"erro\":\"campo\"}",
                   "Integração Pendente (Cliente)", "{\"erro\":\"campo\"}"},
        CasoStatus{"ProibidoSemCorpo", 403, "",
                   "{\"errorCode\":\"404\",\"status\":\"Erro\",\"message\":\"403 : Permissão "
                   "negada\"}",
                   "Integração Pendente (Cliente)",
                   "{\"errorCode\":\"404\",\"status\":\"Erro\",\"message\":\"403 : Permissão "
                   "negada\"}"},
        CasoStatus{"Servidor", 503, "fora do ar", "fora do ar", "Integração Pendente (Servidor)",
                   "fora do ar"},
        CasoStatus{"Desconhecido", 418, "bule", "bule", "ERRO DESCONHECIDO", "bule"}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(WebhookTest, ARefusedConnectionIsLoggedAs10061) {
  testsupport::RefusingPort porta;
  ConfiguraApi("http://127.0.0.1:" + std::to_string(porta.Port()));
  const std::string r = Post();
  EXPECT_NE(r.find("10061"), std::string::npos) << r;
  const auto logs = Logs();
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(logs[0].situacao, "Conexão Recusada (Servidor não está online)");
  EXPECT_EQ(logs[0].resolve, 1);
  EXPECT_EQ(UltimaMensagem(), "Não Houve Integração");
}

TEST_F(WebhookTest, ALaterExchangeResolvesTheEarlierOneOfTheSameKey) {
  Responde(500, "falhou");
  Post();
  Exec("UPDATE ZELTA_MAT.INTEGRACAO_RECURSO SET ULTIMA_MENSAGEM = 'marcada'");
  Post();
  auto logs = Logs();
  ASSERT_EQ(logs.size(), 2u);
  EXPECT_EQ(logs[0].resolve, 0);
  EXPECT_FALSE(logs[0].idResolve.IsNull());
  EXPECT_EQ(logs[1].resolve, 1);
  EXPECT_EQ(UltimaMensagem(), "marcada");  // not updated when an earlier row was resolved
  // Another operation word is another exchange.
  Post("U");
  logs = Logs();
  EXPECT_EQ(logs[1].resolve, 1);
  EXPECT_EQ(logs[2].identificador, "ALTERAÇÃO");
}

TEST_F(WebhookTest, TheLogKeepsNoSecretAndSurvivesTheCallersRollback) {
  Responde(200, std::string("{\"status\":\"ERRO\",\"message\":\"senha ") + kSenha +
                    " recusada para tok-999\"}");
  db().StartTransaction();
  const std::string r = Post();
  db().Rollback();
  EXPECT_EQ(r, "senha *** recusada para ***");  // the hub's own words, without the secrets
  const auto logs = Logs();
  ASSERT_EQ(logs.size(), 1u);
  for (const std::string& texto : {logs[0].envio, logs[0].retorno, logs[0].mensagem}) {
    EXPECT_EQ(texto.find(kSenha), std::string::npos) << texto;
    EXPECT_EQ(texto.find("tok-999"), std::string::npos) << texto;
  }
  EXPECT_NE(logs[0].mensagem.find("senha *** recusada"), std::string::npos);
}

// A hub that echoes what it got (the Authorization header, the password as its JSON, XML or
// URL layer writes it) gets none of it into a log row, the text returned or the error raised.
struct CasoEco {
  const char* nome;
  int status;
  bool refusal;         // a JSON refusal carrying the echo as its message
  const char* retorno;  // "S": RequestJson hands the reply back as it came
};

void PrintTo(const CasoEco& c, std::ostream* os) {
  *os << c.nome;
}

class EcoDoIntegrador : public WebhookTest, public ::testing::WithParamInterface<CasoEco> {};

TEST_P(EcoDoIntegrador, NoSpellingOfTheCredentialsLeavesTheConnector) {
  const CasoEco& c = GetParam();
  const std::string senha = R"(se/gre"do-1)";
  ConfiguraApi(servidor.BaseUrl(), senha);
  const std::string basic = net::Base64Encode("zelta:" + senha);
  const std::vector<std::string> grafias = {senha,
                                            R"(se\/gre\"do-1)",
                                            R"(se/gre\"do-1)",
                                            "se%2Fgre%22do-1",
                                            "se%2fgre%22do-1",
                                            "se%252Fgre%2522do-1",
                                            R"(se\u002Fgre\u0022do-1)",
                                            "se/gre&quot;do-1",
                                            "se&#47;gre&#x22;do-1",
                                            R"(se\\/gre\\\"do-1)",
                                            basic,
                                            "tok-999"};
  servidor.SetHandler([&](const testsupport::TRecordedRequest& pedido) {
    std::string eco = "Authorization: " + pedido.Header("Authorization");
    for (const std::string& g : grafias) eco += " | " + g;
    net::TJson j = net::TJson::object();
    if (c.refusal) {
      j["status"] = "ERRO";
      j["message"] = eco;
    } else {
      j["eco"] = eco;
    }
    return testsupport::TScriptedReply{
        c.status, {{"Content-Type", "application/json"}}, c.status == 200 ? net::JsonText(j) : eco};
  });
  std::string resultado;
  try {
    TConexao conexao;
    int status = 0;
    resultado = conexao.RequestJson("QuorvexWebhooks", "I", "api/v1/reclassificacao", "77",
                                    net::TJson::object(), status, "I", c.retorno);
  } catch (const std::exception& e) {
    resultado = e.what();
  }
  const auto limpo = [&](const std::string& texto) {
    EXPECT_EQ(texto.find("gre"), std::string::npos) << texto;
    EXPECT_EQ(texto.find("tok-"), std::string::npos) << texto;
    EXPECT_EQ(texto.find(basic.substr(0, 12)), std::string::npos) << texto;
  };
  limpo(resultado);
  const auto logs = Logs();
  ASSERT_FALSE(logs.empty());
  for (const Log& l : logs)
    for (const std::string& texto : {l.envio, l.retorno, l.mensagem}) limpo(texto);
  // What was said stays readable around the secrets.
  EXPECT_NE(logs.back().retorno.find("Authorization: Basic ***"), std::string::npos)
      << logs.back().retorno;
}

INSTANTIATE_TEST_SUITE_P(Casos, EcoDoIntegrador,
                         ::testing::Values(CasoEco{"Recusa", 200, true, "N"},
                                           CasoEco{"RecusaDevolvida", 200, true, "S"},
                                           CasoEco{"ForaDoPadrao", 200, false, "N"},
                                           CasoEco{"ErroHttp", 401, false, "N"}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(WebhookTest, NothingIsSentWithoutConfigurationOrReclassification) {
  Responde(200, "{\"status\":\"OK\",\"message\":\"ok\"}");
  EXPECT_EQ(Post("I", "78"), "OK");  // no such load
  EXPECT_EQ(Post("I", "77", "XX"), "OK");
  // Every batch now is the product of its entry: nothing changes product.
  Exec(
      "UPDATE ZELTA_VEN.ITEM_PEDIDO_LOTE SET SEQUENCIAL_PRODUTO = 2"
      " WHERE SEQUENCIAL_ITEM_PEDIDO IN (100, 101)");
  EXPECT_EQ(Post(), "Não foi encontrado o item para a Reclassificacao informada: 77");
  Exec("UPDATE ZELTA_MAT.INTEGRACAO_API SET URL = NULL");
  EXPECT_EQ(Post(), "OK");
  EXPECT_TRUE(servidor.Requests().empty());
  EXPECT_TRUE(Logs().empty());
  // The connector itself answers an API it does not know.
  TConexao c;
  int status = -1;
  EXPECT_EQ(c.RequestJson("Outra", "I", "x", "1", net::TJson::object(), status, "I", "N"),
            "{\"errorCode\":\"404\",\"status\":\"Erro\",\"message\":\"URL API não informado.\"}");
}

TEST_F(WebhookTest, AnInboundInvoiceReclassifiesItsReceivedComponents) {
  Responde(200, "{\"status\":\"OK\",\"message\":\"ok\"}");
  // Invoice 9 buys material 700 (a carcass, product 10); its reception brought two of the
  // carcass's parts (products 11 and 12, materials 701 and 702).
  for (auto [seq, material, unidade, composicao] :
       {std::tuple{10, 700, "UN", 1}, std::tuple{11, 701, "KG", 0}, std::tuple{12, 702, "UN", 0}})
    Exec(
        "INSERT INTO ZELTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO,"
        " CODIGO_MATERIAL, UNIDADE, ROMANEIO_COMPOSICAO) VALUES (:S, :S, 'P', :M, :U, :C)",
        {{"S", seq}, {"M", material}, {"U", unidade}, {"C", composicao}});
  Exec("INSERT INTO ZELTA_VEN.COMPOSICAO VALUES (10, 11, 2)");
  Exec("INSERT INTO ZELTA_VEN.COMPOSICAO VALUES (10, 12, 4)");
  Exec(
      "INSERT INTO ZELTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA,"
      " DATA_ENTRADA, ID_RECEPCAO_PRODUTO) VALUES (9, 2, :D, 40)",
      {{"D", rtl::EncodeDate(2026, 4, 2)}});
  Exec(
      "INSERT INTO ZELTA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA,"
      " CODIGO_MATERIAL) VALUES (1, 9, 700)");
  Exec("INSERT INTO ZELTA_VEN.RECEPCAO_PRODUTO (ID_RECEPCAO_PRODUTO) VALUES (40)");
  for (const char* linha : {"1, 40, 11, 3, 20.5, 2", "2, 40, 11, 0, 10, 2"})
    Exec(std::string("INSERT INTO ZELTA_VEN.ITEM_RECEPCAO_PRODUTO (ID_ITEM_RECEPCAO_PRODUTO,"
                     " ID_RECEPCAO_PRODUTO, SEQUENCIAL_PRODUTO, QUANTIDADE, PESO,"
                     " CODIGO_ALMOXARIFADO) VALUES (") +
         linha + ")");
  EXPECT_EQ(Post("I", "9", "NF"), "OK");
  const auto pedidos = servidor.Requests();
  ASSERT_EQ(pedidos.size(), 1u);
  const auto json = net::ParseJsonObject(pedidos[0].Body);
  ASSERT_TRUE(json);
  const auto& dados = (*json)["dados"];
  EXPECT_EQ(dados["documento"], "NE9");
  EXPECT_EQ(dados["data"], "2026-04-02 00:00:00");
  ASSERT_EQ(dados["itens"].size(), 1u);
  const auto& item = dados["itens"][0];
  EXPECT_EQ(item["codigo_produto_origem"], 700);
  EXPECT_EQ(item["codigo_produto_destino"], 701);
  EXPECT_EQ(item["codigo_almoxarifado_origem"], 2);
  EXPECT_EQ(item["quantidade"], 12);  // the carcass's 6 parts, for each of the two items
  EXPECT_DOUBLE_EQ(item["peso"].get<double>(), 30.5);
}

TEST_F(WebhookTest, ProductionTablesReclassifyTheirOrdersProducts) {
  Responde(200, "{\"status\":\"OK\",\"message\":\"ok\"}");
  // Table 5 (operation "C"): order 50 made product 1001; its item takes product 2001 from two
  // entry batches. Table 6: order 60 made the composed 1001, deboned into material 900.
  Exec("UPDATE ZELTA_VEN.PRODUTO SET CODIGO_MATERIAL = 800 WHERE SEQUENCIAL_PRODUTO = 1");
  Exec(
      "INSERT INTO ZELTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO,"
      " CODIGO_MATERIAL) VALUES (4, '3001', 'Acém', 900)");
  Exec("INSERT INTO ZELTA_MAT.MATERIAL (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO) VALUES (800, 9)");
  Exec("INSERT INTO ZELTA_VEN.COMPOSICAO VALUES (1, 4, 1)");
  for (auto [tabela, operacao] : {std::pair{5, "C"}, std::pair{6, "P"}})
    Exec("INSERT INTO ZELTA_PCP.TABELA_PCP VALUES (:T, 3, :D, :O)",
         {{"T", tabela}, {"D", rtl::EncodeDate(2026, 5, tabela)}, {"O", operacao}});
  Exec(
      "INSERT INTO ZELTA_PCP.ORDEM_PRODUCAO (ID_ORDEM_PRODUCAO, ID_TABELA_PCP, SEQUENCIAL_PRODUTO)"
      " VALUES (50, 5, 1)");
  Exec(
      "INSERT INTO ZELTA_PCP.ORDEM_PRODUCAO (ID_ORDEM_PRODUCAO, ID_TABELA_PCP, SEQUENCIAL_PRODUTO)"
      " VALUES (60, 6, 1)");
  Exec(
      "INSERT INTO ZELTA_PCP.ITEM_TABELA_PCP (ID_ITEM_TABELA_PCP, ID_TABELA_PCP,"
      " ID_ORDEM_PRODUCAO, SEQUENCIAL_PRODUTO) VALUES (1, 5, 50, 3)");
  Exec(
      "INSERT INTO ZELTA_PCP.LOTE_ENTRADA (ID_LOTE, ID_ITEM_TABELA_PCP, PESO,"
      " CODIGO_ALMOXARIFADO) VALUES (1, 1, 20, 7)");
  Exec(
      "INSERT INTO ZELTA_PCP.LOTE_ENTRADA (ID_LOTE, ID_ITEM_TABELA_PCP, PESO,"
      " CODIGO_ALMOXARIFADO) VALUES (2, 1, 22.5, 7)");
  Exec(
      "INSERT INTO ZELTA_MAT.MOVIMENTO_ESTOQUE (ID_MOVIMENTO_ESTOQUE, CLASSIFICACAO, OPERACAO,"
      " QUANTIDADE) VALUES (1, 'R', 'S', 1)");
  Exec(
      "INSERT INTO ZELTA_MAT.MOVIMENTO_ESTOQUE (ID_MOVIMENTO_ESTOQUE, CLASSIFICACAO, OPERACAO,"
      " QUANTIDADE) VALUES (2, 'R', 'E', 1)");  // an entry: not counted
  Exec(
      "INSERT INTO ZELTA_PCP.PESAGEM_DESOSSA (ID_PESAGEM_DESOSSA, ID_ORDEM_PRODUCAO,"
      " SEQUENCIAL_PRODUTO, PESO, ID_MOVIMENTO_ESTOQUE) VALUES (1, 60, 4, 15.5, 1)");
  Exec(
      "INSERT INTO ZELTA_PCP.PESAGEM_DESOSSA (ID_PESAGEM_DESOSSA, ID_ORDEM_PRODUCAO,"
      " SEQUENCIAL_PRODUTO, PESO, ID_MOVIMENTO_ESTOQUE) VALUES (2, 60, 4, 3, 2)");
  EXPECT_EQ(Post("I", "5", "OP"), "OK");
  EXPECT_EQ(Post("I", "6", "EP"), "OK");
  EXPECT_EQ(Post("I", "6", "OP"), "OK");  // not a reclassification table: nothing sent
  const auto pedidos = servidor.Requests();
  ASSERT_EQ(pedidos.size(), 2u);
  const auto op = net::ParseJsonObject(pedidos[0].Body);
  const auto ep = net::ParseJsonObject(pedidos[1].Body);
  ASSERT_TRUE(op && ep);
  EXPECT_EQ((*op)["dados"]["documento"], "OP5");
  EXPECT_EQ((*op)["dados"]["itens"][0]["codigo_produto_origem"], "1001");
  EXPECT_EQ((*op)["dados"]["itens"][0]["codigo_produto_destino"], "2001");
  EXPECT_EQ((*op)["dados"]["itens"][0]["quantidade"], 2);
  EXPECT_DOUBLE_EQ((*op)["dados"]["itens"][0]["peso"].get<double>(), 42.5);
  EXPECT_EQ((*ep)["dados"]["documento"], "EP6");
  ASSERT_EQ((*ep)["dados"]["itens"].size(), 1u);
  EXPECT_EQ((*ep)["dados"]["itens"][0]["codigo_produto_origem"], "900");
  EXPECT_EQ((*ep)["dados"]["itens"][0]["codigo_produto_destino"], "1001");
  EXPECT_EQ((*ep)["dados"]["itens"][0]["codigo_almoxarifado_origem"], 9);
  EXPECT_EQ((*ep)["dados"]["itens"][0]["quantidade"], 1);
}

}  // namespace
