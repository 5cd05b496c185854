// The card-checkout client against the fake card service on loopback: what each operation
// sends, what it writes on the order and its history, and what the integration log keeps.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "frame/DataModuleLibrary.h"
#include "frame/services/QuorvexCheckout.API.Conn.h"
#include "hostdb/Demo.h"
#include "hostdb/StandIns.h"
#include "orders/items/Cielo.API.Checkout.h"
#include "platform/net/Base64.h"
#include "platform/net/Json.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Scrambler.h"
#include "tests/support/FakeCieloCheckout.h"
#include "tests/support/SegredosDemo.h"
#include "tests/support/HostDatabase.h"

namespace {

using testsupport::FakeCieloCheckout;
using TRota = FakeCieloCheckout::TRota;

constexpr const char* kSenha = "segredo-cielo-42";
constexpr const char* kToken = "tok-vigente-9f8e";
constexpr const char* kPedido = "50";

class CieloCheckoutTest : public testsupport::HostDatabaseTest {
 protected:
  CieloCheckoutTest() {
    ::setenv("ZELTA_USER_ROLE_PASSWORD", "papel-cartao", 1);
    db().StoredCode().Register("DBMS_SESSION.SET_ROLE", [this](data::StoredCall& c) {
      papel = c.Arg(0).AsString();
      return rtl::Variant();
    });
    SetDatabase1(&db());
    ConfiguraApi(servico.Url() + "/", rtl::Now() + 1);
    int id = 1;
    for (const auto& [nome, caminho] : FakeCieloCheckout::Recursos())
      Exec(
          "INSERT INTO ZELTA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API,"
          " NOME_RECURSO, STORED_PROCEDURE) VALUES (:I, 7, :N, :C)",
          {{"I", id++}, {"N", nome}, {"C", caminho}});
    Exec(
        "INSERT INTO ZELTA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO,"
        " TIPO_INTEGRACAO_API, ID_INTEGRACAO_API, PREC_ACRESC_PRE_AUTORIZADO) VALUES (5,"
        " 'CARTÃO CHECKOUT', 'CT', 1, 7, 0)");
    Exec(
        "INSERT INTO ZELTA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO) VALUES (6,"
        " 'BOLETO', 'BL')");
    Exec(
        "INSERT INTO ZELTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO,"
        " CODIGO_UNIDADE_MEDIDA) VALUES (1, '1001', 'PICANHA BOVINA RESFRIADA', 'KG')");
    Exec(
        "INSERT INTO ZELTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, NUMERO_PEDIDO,"
        " DATA_EMISSAO, CODIGO_CLIENTE, SITUACAO, VALOR_TOTAL, ID_ESPECIE_COBRANCA)"
        " VALUES (50, 1, 1234, :D, 100, 'A', 1234.56, 5)",
        {{"D", rtl::EncodeDate(2026, 3, 16)}});
    Exec(
        "INSERT INTO ZELTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO,"
        " SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL) VALUES (500, 50, 1,"
        " 20.5, 60.2224, 1234.56)");
  }
  ~CieloCheckoutTest() override {
    SetDatabase1(nullptr);
    ::unsetenv("ZELTA_USER_ROLE_PASSWORD");
  }

  void Exec(const std::string& sql, hostdb::Binds b = {}) { hostdb::Exec(db(), sql, b); }
  rtl::Variant Scalar(const std::string& sql, hostdb::Binds b = {}) {
    return hostdb::Scalar(db(), sql, b);
  }
  std::string Texto(const std::string& sql) { return Scalar(sql).AsString(); }
  std::int64_t Conta(const std::string& sql) { return Scalar(sql).AsInteger(); }

  void ConfiguraApi(const std::string& url, rtl::TDateTime validade) {
    Exec("DELETE FROM ZELTA_MAT.INTEGRACAO_API");
    Exec(
        "INSERT INTO ZELTA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL, USUARIO, SENHA,"
        " TOKEN, VALIDADE_TOKEN) VALUES (7, 'Cielo Checkout', :U, ' loja-77 ', :S, :T, :V)",
        {{"U", url}, {"S", kSenha}, {"T", kToken}, {"V", validade}});
  }
  // The order's recorded pre-authorisation and its invoiced titles.
  void Historico(const char* operacao, double valor, rtl::TDateTime vigencia) {
    Exec(
        "INSERT INTO ZELTA_VEN.HISTORICO_TRANSACAO_CARTAO (ID_HISTORICO_TRANSACAO_CARTAO,"
        " SEQUENCIAL_PEDIDO, OPERACAO, DATA, VIGENCIA_AUTORIZACAO, VALOR, STATUS) VALUES"
        " (ZELTA_VEN.SQ_HISTORICO_TRANSACAO_CARTAO.NEXTVAL, 50, :O, :D, :V, :VALOR, 1)",
        {{"O", operacao}, {"D", rtl::Now()}, {"V", vigencia}, {"VALOR", valor}});
  }
  void Titulo(int chave, double valor) {
    Exec(
        "INSERT INTO ZELTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, VALOR)"
        " VALUES (:T, 1, :V)",
        {{"T", chave}, {"V", valor}});
    Exec(
        "INSERT INTO ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER (ID_RELACIONAMENTO_TITULO_RECEB,"
        " SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_PEDIDO) VALUES (:T, :T, 50)",
        {{"T", chave}});
  }
  void ComLink(const char* orderNumber = nullptr, const char* cartao = "P") {
    Exec(
        "UPDATE ZELTA_VEN.PEDIDO SET ID_LINK = 'lnk-9', URL_LINK = "
        "'https://cielolink.com.br/lnk-9',"
        " ORDER_NUMBER_LINK = :O, CARTAO_SITUACAO = :C, SITUACAO = 'E' WHERE SEQUENCIAL_PEDIDO = "
        "50",
        {{"O", orderNumber ? rtl::Variant(std::string(orderNumber)) : rtl::Variant()},
         {"C", cartao}});
  }
  std::int64_t LinhasHistorico() {
    return Conta("SELECT COUNT(*) FROM ZELTA_VEN.HISTORICO_TRANSACAO_CARTAO");
  }
  std::string UltimaSituacaoLog() {
    return Texto(
        "SELECT SITUACAO FROM ZELTA_MAT.INTEGRACAO_LOG WHERE ID_INTEGRACAO_LOG ="
        " (SELECT MAX(ID_INTEGRACAO_LOG) FROM ZELTA_MAT.INTEGRACAO_LOG)");
  }

  FakeCieloCheckout servico;
  TCieloCheckout cielo{nullptr};
  std::string retorno;
  std::string papel;
};

TEST_F(CieloCheckoutTest, CreatingALinkSendsTheAmountInCentsAndRecordsThePreAuthorisation) {
  ASSERT_EQ(cielo.CriarLinkPagamento(kPedido, retorno), "OK") << retorno;
  EXPECT_EQ(papel, "ZELTA_USER IDENTIFIED BY \"papel-cartao\"");

  const auto pedidos = servico.Pedidos();
  ASSERT_EQ(pedidos.size(), 1u);
  const auto& r = pedidos[0];
  EXPECT_EQ(r.Method, "POST");
  EXPECT_EQ(r.Path, "/api/public/v1/products");  // the URL's last "/" is not doubled
  EXPECT_EQ(FakeCieloCheckout::Portador(r), kToken);
  const auto corpo = net::ParseJsonObject(r.Body);
  ASSERT_TRUE(corpo) << r.Body;
  std::vector<std::string> nomes;
  for (auto it = corpo->begin(); it != corpo->end(); ++it) nomes.push_back(it.key());
  EXPECT_EQ(nomes, (std::vector<std::string>{"Type", "name", "description", "showDescription",
                                             "price", "weight", "shipping", "SoftDescriptor"}));
  EXPECT_EQ((*corpo)["price"], "123456");
  EXPECT_EQ((*corpo)["weight"], "20500");
  EXPECT_EQ((*corpo)["name"], "Pedido (1234)");
  EXPECT_EQ((*corpo)["SoftDescriptor"], "Pedido1234");
  EXPECT_EQ((*corpo)["shipping"]["type"], "Free");
  EXPECT_NE((*corpo)["description"].get<std::string>().find("PICANHA BOVINA RESFR - "),
            std::string::npos)
      << (*corpo)["description"];

  EXPECT_EQ(Texto("SELECT ID_LINK || '|' || URL_LINK || '|' || SITUACAO || '|' ||"
                  " CARTAO_SITUACAO FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 50"),
            "lnk-1|https://cielolink.com.br/lnk-1|E|P");
  EXPECT_EQ(Texto("SELECT OPERACAO || '|' || STATUS || '|' || LINK_PREAUTORIZACAO FROM"
                  " ZELTA_VEN.HISTORICO_TRANSACAO_CARTAO"),
            "A|1|https://cielolink.com.br/lnk-1");
  EXPECT_DOUBLE_EQ(Scalar("SELECT VALOR FROM ZELTA_VEN.HISTORICO_TRANSACAO_CARTAO").AsFloat(),
                   100.0);
  // The expiration 2031-01-10 12:00 at -03:00 is kept in UTC.
  EXPECT_DOUBLE_EQ(Scalar("SELECT VIGENCIA_AUTORIZACAO FROM ZELTA_VEN.HISTORICO_TRANSACAO_CARTAO")
                       .AsDateTime()
                       .Value,
                   rtl::EncodeDateTime(2031, 1, 10, 15, 0, 0).Value);
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM ZELTA.NOTIFICACAO WHERE CHAVE = '50'"), 1);
  EXPECT_EQ(UltimaSituacaoLog(), "Integração Concluida");
  EXPECT_EQ(Texto("SELECT IDENTIFICADOR FROM ZELTA_MAT.INTEGRACAO_LOG"), "INCLUSÃO");
}

TEST_F(CieloCheckoutTest, ARecordedAmountOfThousandsIsComparedInCents) {
  servico.Responde(TRota::CriaLink, 201, FakeCieloCheckout::RespostaLink("lnk-2", "123456"));
  ASSERT_EQ(cielo.CriarLinkPagamento(kPedido, retorno), "OK") << retorno;
  EXPECT_DOUBLE_EQ(Scalar("SELECT VALOR FROM ZELTA_VEN.HISTORICO_TRANSACAO_CARTAO").AsFloat(),
                   1234.56);
  // Captured as recorded: the invoiced titles sum to the same cents.
  ComLink("o-1", "A");
  Titulo(1, 1000.00);
  Titulo(2, 234.56);
  ASSERT_EQ(cielo.CapturarTransacao(kPedido, retorno), "OK") << retorno;
  const auto capturas = servico.Pedidos(TRota::Captura);
  ASSERT_EQ(capturas.size(), 1u);
  EXPECT_EQ(capturas[0].Query, "");
}

TEST_F(CieloCheckoutTest, CaptureSendsTheInvoicedAmountOnlyWhenItDiffersAndRefusesAHigherOne) {
  struct Caso {
    double titulos;
    const char* resultado;  // nullptr: "OK"
    const char* consulta;   // the capture's query; nullptr: no request
  };
  const Caso casos[] = {
      {1234.56, nullptr, ""},
      {1000.10, nullptr, "amount=100010"},
      {1234.57,
       "O Valor Total da Nota Fiscal é maior que o Valor enviado para Pagamento Cartão de "
       "Crédito, Verifique.",
       nullptr},
  };
  int chave = 1;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.titulos);
    Exec("DELETE FROM ZELTA_VEN.HISTORICO_TRANSACAO_CARTAO");
    Exec("DELETE FROM ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER");
    Historico("A", 1234.56, rtl::Now() + 10);
    Titulo(chave++, c.titulos);
    ComLink("o-1", "A");
    const size_t antes = servico.Pedidos(TRota::Captura).size();
    EXPECT_EQ(cielo.CapturarTransacao(kPedido, retorno), c.resultado ? c.resultado : "OK");
    const auto capturas = servico.Pedidos(TRota::Captura);
    if (!c.consulta) {
      EXPECT_EQ(capturas.size(), antes);
      EXPECT_EQ(LinhasHistorico(), 1);
      continue;
    }
    ASSERT_EQ(capturas.size(), antes + 1);
    EXPECT_EQ(capturas.back().Method, "PUT");
    EXPECT_EQ(capturas.back().Path, "/api/public/v2/orders/o-1/capture");
    EXPECT_EQ(capturas.back().Query, c.consulta);
    EXPECT_EQ(Texto("SELECT OPERACAO || '|' || STATUS FROM ZELTA_VEN.HISTORICO_TRANSACAO_CARTAO"
                    " WHERE ID_HISTORICO_TRANSACAO_CARTAO = (SELECT"
                    " MAX(ID_HISTORICO_TRANSACAO_CARTAO) FROM"
                    " ZELTA_VEN.HISTORICO_TRANSACAO_CARTAO)"),
              "V|2");
    EXPECT_DOUBLE_EQ(Scalar("SELECT MAX(VALOR) FROM ZELTA_VEN.HISTORICO_TRANSACAO_CARTAO"
                            " WHERE OPERACAO = 'V'")
                         .AsFloat(),
                     c.titulos);
  }
}

TEST_F(CieloCheckoutTest, CaptureAndVoidStatusesDecideWhatIsWritten) {
  struct Caso {
    bool captura;
    const char* resposta;
    const char* resultado;
    const char* cartao;  // the order's card situation afterwards
    bool grava;
  };
  const Caso casos[] = {
      {true, R"({"status":2})", "OK", "A", true},
      {true, R"({"status":7})", "OK", "A", true},
      {true, R"({"status":3})", "Erro ao capturar a transação: Transação não autorizada", "P",
       false},
      {true, R"({"status":6})", "Erro ao capturar a transação: Transação em processamento", "P",
       false},
      {true, R"({"status":8})", "Erro ao capturar a transação: Transação cancelada pelo cliente",
       "P", false},
      {true, R"({"status":9})", "Status de transação desconhecido retornado pela Cielo: 9", "P",
       false},
      {false, R"({"status":1})", "OK", "C", true},
      {false, R"({"status":0})", "Status de transação desconhecido retornado pela Cielo: 0", "P",
       false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.resposta);
    Exec("DELETE FROM ZELTA_VEN.HISTORICO_TRANSACAO_CARTAO");
    Historico("A", 1234.56, rtl::Now() + 10);
    ComLink("o-1", "P");
    servico.Reinicia();
    servico.Responde(c.captura ? TRota::Captura : TRota::Cancelamento, 200, c.resposta);
    const std::string r = c.captura ? cielo.CapturarTransacao(kPedido, retorno)
                                    : cielo.CancelarTransacao(kPedido, retorno);
    EXPECT_EQ(r, c.resultado);
    EXPECT_EQ(Texto("SELECT CARTAO_SITUACAO FROM ZELTA_VEN.PEDIDO"), c.cartao);
    EXPECT_EQ(LinhasHistorico(), c.grava ? 2 : 1);
  }
}

TEST_F(CieloCheckoutTest, VoidOfACancelledOrderIsRefusedBeforeAnyRequest) {
  Historico("A", 1234.56, rtl::Now() + 10);
  ComLink("o-1", "C");
  EXPECT_EQ(cielo.CancelarTransacao(kPedido, retorno),
            "A Transação já está cancelado no sistema Cielo, Verifique.");
  EXPECT_TRUE(servico.Pedidos().empty());
  EXPECT_EQ(LinhasHistorico(), 1);
  // A capture has no such check.
  EXPECT_EQ(cielo.CapturarTransacao(kPedido, retorno), "OK");
  ComLink("o-1", "A");
  ASSERT_EQ(cielo.CancelarTransacao(kPedido, retorno), "OK") << retorno;
  const auto anulacoes = servico.Pedidos(TRota::Cancelamento);
  ASSERT_EQ(anulacoes.size(), 1u);
  EXPECT_EQ(anulacoes[0].Path, "/api/public/v2/orders/o-1/void");
  EXPECT_EQ(Texto("SELECT CARTAO_SITUACAO FROM ZELTA_VEN.PEDIDO"), "C");
}

TEST_F(CieloCheckoutTest, PaymentsOfALinkByStatus) {
  struct Caso {
    const char* status;
    const char* pedido;  // SITUACAO|CARTAO_SITUACAO afterwards
    const char* operacao;
    int codigo;  // 0: nothing written
  };
  const Caso casos[] = {
      {"Paid", "A|A", "P", 2},
      {"AUTHORIZED", "A|A", "P", 7},
      {"Denied", "C|R", "C", 3},
      {"Voided", "C|C", "C", 5},
      {"CHARGEBACK", "C|C", "C", 8},
      {"PENDING", "E|P", nullptr, 0},
      {"NOT FINISHED", "E|P", nullptr, 0},
      {"SOMETHING", "E|P", nullptr, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.status);
    Exec("DELETE FROM ZELTA_VEN.HISTORICO_TRANSACAO_CARTAO");
    ComLink();
    Historico("A", 1234.56, rtl::EncodeDate(2026, 4, 1));
    servico.Reinicia();
    servico.Responde(TRota::Pagamentos, 200,
                     FakeCieloCheckout::RespostaPagamentos("o-77", c.status, "123456"));
    ASSERT_EQ(cielo.ConsultarPagamentoIDLink(kPedido, retorno), "OK") << retorno;
    EXPECT_EQ(servico.Pedidos().back().Path, "/api/public/v1/products/lnk-9/payments");
    EXPECT_EQ(Texto("SELECT SITUACAO || '|' || CARTAO_SITUACAO FROM ZELTA_VEN.PEDIDO"), c.pedido);
    if (!c.codigo) {
      EXPECT_EQ(LinhasHistorico(), 1);
      EXPECT_TRUE(Scalar("SELECT ORDER_NUMBER_LINK FROM ZELTA_VEN.PEDIDO").IsNull());
      continue;
    }
    EXPECT_EQ(Texto("SELECT ORDER_NUMBER_LINK FROM ZELTA_VEN.PEDIDO"), "o-77");
    EXPECT_EQ(Texto("SELECT OPERACAO || '|' || STATUS FROM ZELTA_VEN.HISTORICO_TRANSACAO_CARTAO"
                    " WHERE OPERACAO <> 'A' OR STATUS <> 1"),
              std::string(c.operacao) + "|" + std::to_string(c.codigo));
    // 10:05 at -03:00 is 13:05 UTC.
    EXPECT_DOUBLE_EQ(Scalar("SELECT DATA_EVENTO FROM ZELTA_VEN.HISTORICO_TRANSACAO_CARTAO"
                            " WHERE DATA_EVENTO IS NOT NULL")
                         .AsDateTime()
                         .Value,
                     rtl::EncodeDateTime(2026, 3, 15, 13, 5, 0).Value);
  }
}

TEST_F(CieloCheckoutTest, AnExpiredLinkThatTheServiceNoLongerKnowsIsCancelledAsExpired) {
  ComLink();
  servico.Responde(TRota::Pagamentos, 404, "");
  // Still valid: the empty 404 is the failure it is.
  Historico("A", 1234.56, rtl::EncodeDate(2026, 4, 1));
  const std::string r = cielo.ConsultarPagamentoIDLink(kPedido, retorno);
  EXPECT_EQ(r, R"({"errorCode":"404","status":"Erro","message":"Erro ao executar "})");
  EXPECT_EQ(LinhasHistorico(), 1);
  EXPECT_EQ(Texto("SELECT SITUACAO || '|' || CARTAO_SITUACAO FROM ZELTA_VEN.PEDIDO"), "E|P");

  // Past its validity: the service's silence means the link expired.
  Exec("UPDATE ZELTA_VEN.HISTORICO_TRANSACAO_CARTAO SET VIGENCIA_AUTORIZACAO = :V",
       {{"V", rtl::EncodeDate(2026, 3, 1)}});
  ASSERT_EQ(cielo.ConsultarPagamentoIDLink(kPedido, retorno), "OK") << retorno;
  EXPECT_EQ(TCieloCheckout::getCamposJsonString(retorno, "status"), "EXPIRED");
  EXPECT_EQ(Texto("SELECT SITUACAO || '|' || CARTAO_SITUACAO FROM ZELTA_VEN.PEDIDO"), "C|C");
  EXPECT_EQ(Texto("SELECT OPERACAO || '|' || STATUS || '|' || VALOR FROM"
                  " ZELTA_VEN.HISTORICO_TRANSACAO_CARTAO WHERE STATUS = 4"),
            "C|4|0");
  EXPECT_TRUE(Scalar("SELECT ORDER_NUMBER_LINK FROM ZELTA_VEN.PEDIDO").IsNull());
}

TEST_F(CieloCheckoutTest, ThePaymentOfACheckoutOrderAndItsEmptyCart) {
  ComLink("o-1", "P");
  ASSERT_EQ(cielo.ConsultarPagamentoCheckoutOrderNumber(kPedido, retorno), "OK") << retorno;
  EXPECT_EQ(servico.Pedidos().back().Path, "/api/public/v2/orders/o-1");
  EXPECT_EQ(servico.Pedidos().back().Method, "GET");
  EXPECT_EQ(Texto("SELECT CARTAO_SITUACAO FROM ZELTA_VEN.PEDIDO"), "A");
  EXPECT_EQ(Texto("SELECT OPERACAO || '|' || STATUS || '|' || BANDEIRA || '|' ||"
                  " CODIGO_AUTORIZACAO FROM ZELTA_VEN.HISTORICO_TRANSACAO_CARTAO"),
            "F|7|Visa|123456");
  EXPECT_DOUBLE_EQ(Scalar("SELECT VIGENCIA_AUTORIZACAO FROM ZELTA_VEN.HISTORICO_TRANSACAO_CARTAO")
                       .AsDateTime()
                       .Value,
                   rtl::EncodeDateTime(2026, 3, 31, 8, 0, 0).Value);

  servico.Responde(
      TRota::Pedido, 200,
      R"({"cart":{"items":[]},"payment":{"status":"Paid",)"
      R"("createdDate":"2026-03-15T10:05:00Z","finishedDate":"2026-03-16T08:00:00Z"}})");
  const std::string r = cielo.ConsultarPagamentoCheckoutOrderNumber(kPedido, retorno);
  EXPECT_NE(r, "OK");
  EXPECT_FALSE(r.empty());
  EXPECT_EQ(LinhasHistorico(), 1);

  // Without an order number there is nothing to ask.
  ComLink(nullptr, "P");
  EXPECT_EQ(cielo.ConsultarPagamentoCheckoutOrderNumber(kPedido, retorno),
            "Order Number Link não gerado para o pedido, Verifique.");
}

// An answer the client cannot read fails the operation naming the field in Portuguese (the
// result reaches the clerk through the order and e-document windows), and writes nothing.
TEST_F(CieloCheckoutTest, AnUnreadableFieldOfTheAnswerIsNamedInPortuguese) {
  struct Caso {
    TRota rota;
    const char* resposta;
    const char* resultado;
  };
  const std::string pedido = R"({"cart":{"items":[{"unitPrice":"%P"}]},"payment":{"status":"Paid",)"
                             R"("createdDate":"%C","finishedDate":"2026-03-16T08:00:00Z"}})";
  auto comPedido = [&](const std::string& preco, const std::string& criado) {
    std::string r = pedido;
    r.replace(r.find("%P"), 2, preco);
    r.replace(r.find("%C"), 2, criado);
    return r;
  };
  const std::string casos[][3] = {
      {"pagamentos", FakeCieloCheckout::RespostaPagamentos("o-77", "Paid", "12a"),
       "O campo \"price\" da resposta da Cielo não pôde ser lido: \"12a\" não é um número "
       "inteiro."},
      {"pedido", comPedido("x", "2026-03-15T10:05:00Z"),
       "O campo \"unitPrice\" da resposta da Cielo não pôde ser lido: \"x\" não é um número "
       "inteiro."},
      {"pedido", comPedido("10000", "ontem"),
       "O campo \"createdDate\" da resposta da Cielo não pôde ser lido: \"ontem\" não é uma "
       "data e hora ISO 8601."},
      {"pedido", comPedido("10000", "2026-13-45T10:05:00Z"),
       "O campo \"createdDate\" da resposta da Cielo não pôde ser lido: "
       "\"2026-13-45T10:05:00Z\" não é uma data e hora ISO 8601."},
      {"pedido", comPedido("10000", "2026-02-30T10:05:00Z"),
       "O campo \"createdDate\" da resposta da Cielo não pôde ser lido: "
       "\"2026-02-30T10:05:00Z\" não é uma data e hora ISO 8601."},
      {"pedido",
       R"({"cart":{"items":[]},"payment":{"status":"Paid","createdDate":"2026-03-15T10:05:00Z",)"
       R"("finishedDate":"2026-03-16T08:00:00Z"}})",
       "O campo \"cart.items\" da resposta da Cielo não pôde ser lido: não traz nenhum item."},
      {"captura", R"({"status":"dois"})",
       "O campo \"status\" da resposta da Cielo não pôde ser lido: \"dois\" não é um número "
       "inteiro."},
  };
  for (const auto& [operacao, resposta, resultado] : casos) {
    SCOPED_TRACE(resposta);
    Exec("DELETE FROM ZELTA_VEN.HISTORICO_TRANSACAO_CARTAO");
    Historico("A", 1234.56, rtl::Now() + 10);
    ComLink("o-1", "P");
    servico.Reinicia();
    std::string r;
    if (operacao == "pagamentos") {
      servico.Responde(TRota::Pagamentos, 200, resposta);
      r = cielo.ConsultarPagamentoIDLink(kPedido, retorno);
    } else if (operacao == "pedido") {
      servico.Responde(TRota::Pedido, 200, resposta);
      r = cielo.ConsultarPagamentoCheckoutOrderNumber(kPedido, retorno);
    } else {
      servico.Responde(TRota::Captura, 200, resposta);
      r = cielo.CapturarTransacao(kPedido, retorno);
    }
    EXPECT_EQ(r, resultado);
    EXPECT_EQ(LinhasHistorico(), 1);
    EXPECT_EQ(Texto("SELECT CARTAO_SITUACAO FROM ZELTA_VEN.PEDIDO"), "P");
  }
}

TEST_F(CieloCheckoutTest, AResourceNotConfiguredSendsNothingAndKeepsTheLink) {
  ComLink("o-1", "P");
  Exec("DELETE FROM ZELTA_MAT.INTEGRACAO_RECURSO WHERE NOME_RECURSO <> 'Token'");
  for (auto operacao :
       {&TCieloCheckout::CriarLinkPagamento, &TCieloCheckout::ConsultarLinkPagamento,
        &TCieloCheckout::ExcluirLinkPagamento, &TCieloCheckout::ConsultarPagamentoIDLink}) {
    EXPECT_EQ((cielo.*operacao)(kPedido, retorno), "Retorno da API vazio. Por favor verifique.");
  }
  EXPECT_TRUE(servico.Pedidos().empty());
  EXPECT_EQ(Texto("SELECT ID_LINK || '|' || CARTAO_SITUACAO FROM ZELTA_VEN.PEDIDO"), "lnk-9|P");
  EXPECT_EQ(LinhasHistorico(), 0);
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM ZELTA_MAT.INTEGRACAO_LOG"), 0);
}

TEST_F(CieloCheckoutTest, DeletingTheLinkClearsItAndRecordsTheCancellation) {
  ComLink("o-1", "A");
  ASSERT_EQ(cielo.ExcluirLinkPagamento(kPedido, retorno), "OK") << retorno;
  ASSERT_EQ(servico.Pedidos().size(), 1u);
  EXPECT_EQ(servico.Pedidos()[0].Method, "DELETE");
  EXPECT_EQ(servico.Pedidos()[0].Path, "/api/public/v1/products/lnk-9");
  EXPECT_TRUE(Scalar("SELECT ID_LINK FROM ZELTA_VEN.PEDIDO").IsNull());
  EXPECT_TRUE(Scalar("SELECT URL_LINK FROM ZELTA_VEN.PEDIDO").IsNull());
  EXPECT_EQ(Texto("SELECT SITUACAO || '|' || CARTAO_SITUACAO FROM ZELTA_VEN.PEDIDO"), "E|C");
  EXPECT_EQ(Texto("SELECT OPERACAO || '|' || STATUS FROM ZELTA_VEN.HISTORICO_TRANSACAO_CARTAO"),
            "C|5");
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM ZELTA.NOTIFICACAO"), 0);
  EXPECT_EQ(Texto("SELECT IDENTIFICADOR FROM ZELTA_MAT.INTEGRACAO_LOG"), "EXCLUSÃO");
  // Without a link there is nothing to delete.
  EXPECT_EQ(cielo.ExcluirLinkPagamento(kPedido, retorno),
            "ID Link Checkout Cielo não localizado, Verifique.");
}

TEST_F(CieloCheckoutTest, CommonChecksComeBeforeAnyRequest) {
  EXPECT_EQ(cielo.CriarLinkPagamento("999", retorno), "Pedido não foi encontrado, Verifique.");
  EXPECT_EQ(cielo.CriarLinkPagamento("abc", retorno), "Pedido não foi encontrado, Verifique.");
  Exec("UPDATE ZELTA_VEN.PEDIDO SET ID_ESPECIE_COBRANCA = 6");
  EXPECT_EQ(cielo.CriarLinkPagamento(kPedido, retorno),
            "Espécie de Cobrança não configurada para Checkout Cielo, Verifique.");
  EXPECT_TRUE(servico.Pedidos().empty());
}

TEST_F(CieloCheckoutTest, AnExpiredTokenIsRenewedWithTheClientCredentials) {
  ConfiguraApi(servico.Url() + "/", rtl::Now() - 1.0 / 24);
  ASSERT_EQ(cielo.CriarLinkPagamento(kPedido, retorno), "OK") << retorno;
  const auto pedidos = servico.Pedidos();
  ASSERT_EQ(pedidos.size(), 2u);
  EXPECT_EQ(pedidos[0].Method, "POST");
  EXPECT_EQ(pedidos[0].Path, "/api/public/v2/token");
  EXPECT_EQ(FakeCieloCheckout::Basico(pedidos[0]), std::string("loja-77:") + kSenha);
  EXPECT_EQ(FakeCieloCheckout::Portador(pedidos[1]), "tok-novo-777");
  // Kept as the other secrets are, never in clear.
  const std::string guardado = Texto("SELECT TOKEN FROM ZELTA_MAT.INTEGRACAO_API");
  EXPECT_EQ(guardado.rfind("{C}", 0), 0u) << guardado;
  EXPECT_EQ(rtl::SecretFromStore(guardado), "tok-novo-777");
  const double validade =
      Scalar("SELECT VALIDADE_TOKEN FROM ZELTA_MAT.INTEGRACAO_API").AsDateTime().Value;
  EXPECT_NEAR(validade, rtl::Now().Value + 1200.0 / 86400, 60.0 / 86400);
  // The token request is not an exchange of a resource: only the link is logged.
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM ZELTA_MAT.INTEGRACAO_LOG"), 1);
}

TEST_F(CieloCheckoutTest, WithoutATokenResourceAnExpiredTokenFailsEveryOperation) {
  ConfiguraApi(servico.Url() + "/", rtl::Now() - 1);
  Exec("DELETE FROM ZELTA_MAT.INTEGRACAO_RECURSO WHERE NOME_RECURSO = 'Token'");
  ComLink("o-1", "A");
  EXPECT_EQ(cielo.CriarLinkPagamento(kPedido, retorno), "Falha ao gerar novo token.");
  EXPECT_EQ(cielo.ConsultarLinkPagamento(kPedido, retorno), "Falha ao gerar novo token.");
  EXPECT_EQ(cielo.CapturarTransacao(kPedido, retorno), "Falha ao gerar novo token.");
  EXPECT_TRUE(servico.Pedidos().empty());
  // A token reply without a token fails the same way.
  Exec(
      "INSERT INTO ZELTA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API,"
      " NOME_RECURSO, STORED_PROCEDURE) VALUES (90, 7, 'Token', 'api/public/v2/token')");
  servico.Responde(TRota::Token, 200, R"({"token_type":"bearer"})");
  EXPECT_EQ(cielo.ConsultarLinkPagamento(kPedido, retorno), "Falha ao gerar novo token.");
  EXPECT_EQ(Texto("SELECT TOKEN FROM ZELTA_MAT.INTEGRACAO_API"), kToken);
}

TEST_F(CieloCheckoutTest, FailedExchangesAreLoggedByStatus) {
  ComLink("o-1", "P");
  servico.Responde(TRota::Link, 302, "");
  EXPECT_NE(cielo.ConsultarLinkPagamento(kPedido, retorno), "OK");
  EXPECT_EQ(UltimaSituacaoLog(), "Integração Pendente (Cliente)");
  EXPECT_EQ(Texto("SELECT ULTIMA_MENSAGEM FROM ZELTA_MAT.INTEGRACAO_RECURSO WHERE NOME_RECURSO ="
                  " 'ConsultarLinkPagamento'"),
            "Integração com pendências");
  servico.Responde(TRota::Link, 503, R"({"message":"indisponível"})");
  EXPECT_EQ(
      cielo.ConsultarLinkPagamento(kPedido, retorno),
      R"({"errorCode":"404","status":"Erro","message":"Erro ao executar {\"message\":\"indisponível\"}"})");
  EXPECT_EQ(UltimaSituacaoLog(), "Integração Pendente (Servidor)");
  EXPECT_EQ(LinhasHistorico(), 0);

  testsupport::RefusingPort recusa;
  ConfiguraApi("http://127.0.0.1:" + std::to_string(recusa.Port()), rtl::Now() + 1);
  const std::string r = cielo.ConsultarLinkPagamento(kPedido, retorno);
  EXPECT_EQ(TCieloCheckout::getCamposJsonString(r, "message"), "Erro ao executar ");
  EXPECT_EQ(UltimaSituacaoLog(), "Conexão Recusada (Servidor não está online)");
  EXPECT_EQ(Texto("SELECT ULTIMA_MENSAGEM FROM ZELTA_MAT.INTEGRACAO_RECURSO WHERE NOME_RECURSO ="
                  " 'ConsultarLinkPagamento'"),
            "Não Houve Integração");

  ConfiguraApi("", rtl::Now() + 1);
  Exec("UPDATE ZELTA_MAT.INTEGRACAO_API SET URL = NULL");
  // Without an address the resource is not enabled: nothing is asked.
  EXPECT_EQ(cielo.ConsultarLinkPagamento(kPedido, retorno),
            "Retorno da API vazio. Por favor verifique.");
}

TEST_F(CieloCheckoutTest, SecretsNeverReachTheLogTheResultOrTheReply) {
  ComLink("o-1", "P");
  const std::string basico = net::Base64Encode(std::string("loja-77:") + kSenha);
  servico.Responde(TRota::Link, 400,
                   std::string(R"({"message":"token )") + kToken + " senha " + kSenha + " basic " +
                       basico + R"("})");
  const std::string r = cielo.ConsultarLinkPagamento(kPedido, retorno);
  EXPECT_NE(r, "OK");
  std::string log;
  for (const char* coluna : {"JSON_ENVIO", "JSON_RETORNO", "MENSAGEM_RETORNO"})
    log += Texto(std::string("SELECT ") + coluna + " FROM ZELTA_MAT.INTEGRACAO_LOG");
  for (const std::string& segredo : {std::string(kToken), std::string(kSenha), basico}) {
    EXPECT_EQ(r.find(segredo), std::string::npos) << r;
    EXPECT_EQ(retorno.find(segredo), std::string::npos) << retorno;
    EXPECT_EQ(log.find(segredo), std::string::npos) << log;
  }
  EXPECT_NE(log.find("***"), std::string::npos) << log;
}

TEST(CieloCheckoutJson, TheFirstPairFoundEndsTheSearch) {
  struct Caso {
    const char* json;
    const char* nome;
    const char* esperado;
  };
  const Caso casos[] = {
      {R"({"orders":[{"orderNumber":"o-1"},{"orderNumber":"o-2"}]})", "orderNumber", "o-1"},
      {R"({"a":{"id":""},"id":"raiz"})", "id", ""},  // found empty: the search stops there
      {R"({" Status ":7})", "status", "7"},
      {R"({"payment":{"status":"Paid"}})", " STATUS ", "Paid"},
      {R"({"x":[],"y":"1"})", "y", "1"},
      {R"({"x":1})", "z", ""},
      {R"([{"id":"1"}])", "id", ""},
      {"não é json", "id", ""},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(TCieloCheckout::getCamposJsonString(c.json, c.nome), c.esperado) << c.json;
}

TEST(CieloCheckoutJson, PaymentStatusWords) {
  struct Caso {
    const char* palavra;
    int codigo;
  };
  for (Caso c : {Caso{"pending", 1}, Caso{"PAGO", 2}, Caso{"Denied", 3}, Caso{"expirado", 4},
                 Caso{"Anulado", 5}, Caso{"não finalizado", 6}, Caso{"Authorized", 7},
                 Caso{"chargeback", 8}, Caso{"outro", 0}})
    EXPECT_EQ(TCieloCheckout::CodigoStatusPagamento(c.palavra), c.codigo) << c.palavra;
}

}  // namespace

namespace {

// The demo's card charge kind against the fake service, moved to this test's port.
class CieloCheckoutDemoTest : public testsupport::DemoDatabaseTest {
 protected:
  CieloCheckoutDemoTest() {
    // The host's own role routine answers here.
    ::setenv("ZELTA_USER_ROLE_PASSWORD", "papel-demo", 1);
    SetDatabase1(&db());
  }
  ~CieloCheckoutDemoTest() override {
    SetDatabase1(nullptr);
    ::unsetenv("ZELTA_USER_ROLE_PASSWORD");
  }
  testsupport::FakeCieloCheckout servico;
};

TEST_F(CieloCheckoutDemoTest, AnOrderOfTheDemosCardChargeKindGetsItsLink) {
  hostdb::Exec(db(), "UPDATE ZELTA_MAT.INTEGRACAO_API SET URL = :U WHERE ID_INTEGRACAO_API = :A",
               {{"U", servico.Url() + "/"}, {"A", hostdb::kApiCartaoCheckoutDemo}});
  const std::int64_t pedido =
      hostdb::Scalar(db(), "SELECT MIN(SEQUENCIAL_PEDIDO) FROM ZELTA_VEN.PEDIDO").AsInteger();
  hostdb::Exec(db(),
               "UPDATE ZELTA_VEN.PEDIDO SET ID_ESPECIE_COBRANCA = :E WHERE"
               " SEQUENCIAL_PEDIDO = :P",
               {{"E", hostdb::kEspecieCartaoCheckoutDemo}, {"P", pedido}});
  TCieloCheckout cielo(nullptr);
  std::string retorno;
  ASSERT_EQ(cielo.CriarLinkPagamento(std::to_string(pedido), retorno), "OK") << retorno;
  const auto pedidos = servico.Pedidos();
  ASSERT_EQ(pedidos.size(), 2u);
  EXPECT_EQ(FakeCieloCheckout::Basico(pedidos[0]), "loja-demo:cielo-demo-789");
  EXPECT_EQ(pedidos[1].Path, "/api/public/v1/products");
  EXPECT_EQ(hostdb::Scalar(db(),
                           "SELECT CARTAO_SITUACAO FROM ZELTA_VEN.PEDIDO WHERE"
                           " SEQUENCIAL_PEDIDO = :P",
                           {{"P", pedido}})
                .AsString(),
            "P");
  // The store's password and the token it got are kept scrambled: no row holds them in clear.
  for (const std::string& onde :
       testsupport::SegredosEmClaro(db(), testsupport::SegredosDaDemo(db()), {}))
    ADD_FAILURE() << "segredo da demonstração em claro: " << onde;
}

}  // namespace

namespace {

TEST_F(CieloCheckoutDemoTest, WithoutTheRolePasswordSettingNothingIsAsked) {
  ::unsetenv("ZELTA_USER_ROLE_PASSWORD");
  hostdb::Exec(db(), "UPDATE ZELTA_MAT.INTEGRACAO_API SET URL = :U WHERE ID_INTEGRACAO_API = :A",
               {{"U", servico.Url()}, {"A", hostdb::kApiCartaoCheckoutDemo}});
  TCieloCheckout cielo(nullptr);
  std::string retorno;
  const std::string r = cielo.CriarLinkPagamento("1", retorno);
  EXPECT_NE(r.find("A senha do papel ZELTA_USER do banco de dados não está configurada"),
            std::string::npos)
      << r;
  EXPECT_TRUE(servico.Pedidos().empty());
}

}  // namespace
