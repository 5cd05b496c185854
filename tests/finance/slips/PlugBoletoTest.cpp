// The bank-slip service client against a fake of the service on loopback HTTPS: registration
// of the slips of a query, request and storage of their PDFs, and the print batch.
#include <sys/stat.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <mutex>

#include "finance/slips/PlugBoleto.h"
#include "finance/slips/SqlPlugBoleto.h"
#include "platform/rtl/Utf.h"
#include "tests/finance/slips/BoletoFixture.h"
#include "tests/finance/slips/ServicoPlugBoleto.h"

namespace {

using testsupport::Incluido;
using testsupport::Json;
using testsupport::kToken;
using testsupport::ServicoPlugBoleto;
using testsupport::TRecordedRequest;
using testsupport::TScriptedReply;
using vcl::DialogKind;

class PlugBoletoTest : public BoletoTest {
 protected:
  PlugBoletoTest() {
    conta = Conta(
        "SELECT SEQUENCIAL_CONTA_CORRENTE FROM ZELTA_FIN.CONTA_CORRENTE"
        " WHERE TIPO_REMESSA = 'PM' AND CODIGO_EMPRESA = 8");
    data::TQuery q(&db());
    q.SetSQLText(
        "SELECT SEQUENCIAL_TITULO_RECEBER FROM ZELTA_FIN.TITULO_RECEBER"
        " WHERE SEQUENCIAL_CONTA_CORRENTE = :C ORDER BY SEQUENCIAL_TITULO_RECEBER");
    q.ParamByName("C")->SetAsInteger(conta);
    q.Open();
    for (; !q.Eof(); q.Next()) titulos.push_back(q.Fields()[0]->AsInteger());
    // Fixed dates and numbers: the request body is compared with a golden text.
    int n = 0;
    for (auto t : titulos)
      Exec(
          "UPDATE ZELTA_FIN.TITULO_RECEBER SET NUMERO_TITULO_BANCO = :N,"
          " DATA_EMISSAO = :E, DATA_VENCIMENTO = :V, DATA_VENCIMENTO_ORIGINAL = :V"
          " WHERE SEQUENCIAL_TITULO_RECEBER = :T",
          {{"N", std::string("1000000") + std::to_string(++n)},
           {"E", rtl::Variant(rtl::EncodeDate(2025, 3, 1))},
           {"V", rtl::Variant(rtl::EncodeDate(2025, 4, 1))},
           {"T", static_cast<long long>(t)}});
  }
  void Define(const std::string& nome, const std::string& valor) { config.Define(nome, valor); }

  // The slip query over the given titles (under key 10) and the observation query.
  void AbreBoletos(const std::vector<std::int64_t>& lista) {
    Titulos(lista);
    boletos = std::make_unique<data::TQuery>(&db());
    std::string sql = SqlParametrosPlugBoleto();
    sql = sql.substr(0, sql.rfind("WHERE P.SEQUENCIAL_TITULO_RECEBER")) +
          "ORDER BY P.SEQUENCIAL_TITULO_RECEBER";
    boletos->SetSQLText(sql);
    boletos->ParamByName("OPCAO_VALOR")->SetAsInteger(0);
    boletos->ParamByName("DATA_BASE")->SetAsDateTime(rtl::EncodeDate(2025, 3, 10));
    boletos->Open();
    observacao = std::make_unique<data::TQuery>(&db());
    observacao->SetSQLText(SqlObsBancoPlugBoleto());
  }
  // The request query over the given titles.
  std::unique_ptr<data::TQuery> Pedido(const std::vector<std::int64_t>& lista) {
    Titulos(lista);
    auto q = std::make_unique<data::TQuery>(&db());
    q->SetSQLText(
        "SELECT SEQUENCIAL_TITULO_RECEBER, VALOR, ID_INTEGRACAO_PLUGBOLETO FROM"
        " ZELTA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER IN"
        " (SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 10)"
        " ORDER BY SEQUENCIAL_TITULO_RECEBER");
    q->Open();
    return q;
  }
  std::string Id(std::int64_t titulo) {
    return Scalar(
               "SELECT ID_INTEGRACAO_PLUGBOLETO FROM ZELTA_FIN.TITULO_RECEBER"
               " WHERE SEQUENCIAL_TITULO_RECEBER = :T",
               {{"T", static_cast<long long>(titulo)}})
        .AsString();
  }
  long long Armazenados(std::int64_t titulo) {
    return Conta(
        "SELECT COUNT(*) FROM ZELTA_FIN.TITULO_RECEBER_BOLETO"
        " WHERE SEQUENCIAL_TITULO_RECEBER = :T",
        {{"T", static_cast<long long>(titulo)}});
  }
  void Registra(std::int64_t titulo, const std::string& id) {
    Exec(
        "UPDATE ZELTA_FIN.TITULO_RECEBER SET ID_INTEGRACAO_PLUGBOLETO = :I"
        " WHERE SEQUENCIAL_TITULO_RECEBER = :T",
        {{"I", id}, {"T", static_cast<long long>(titulo)}});
  }
  // Everything stored that could hold the token.
  std::string TextoArmazenado() {
    std::string t;
    data::TQuery q(&db());
    q.SetSQLText(
        "SELECT NOME_ARQUIVO, JUSTIFICATIVA, ORIGEM FROM ZELTA_FIN.TITULO_RECEBER_BOLETO"
        " UNION ALL SELECT ID_INTEGRACAO_PLUGBOLETO, TIPO_REMESSA, NUMERO_TITULO_BANCO"
        " FROM ZELTA_FIN.TITULO_RECEBER");
    q.Open();
    for (; !q.Eof(); q.Next())
      for (int i = 0; i < q.FieldCount(); ++i) t += q.Fields()[i]->AsString() + "|";
    return t;
  }

  ServicoPlugBoleto servico;
  testsupport::ConfiguracaoPlugBoletoTeste config{servico};
  std::int64_t conta = 0;
  std::vector<std::int64_t> titulos;
  std::unique_ptr<data::TQuery> boletos, observacao;
  std::vector<std::pair<std::string, vcl::TColor>> log;
  TLogPlugBoleto Log() {
    return [this](const std::string& t, vcl::TColor c) { log.emplace_back(t, c); };
  }
};

std::string Golden(const std::string& nome) {
  const char* raiz = std::getenv("ZELTA_SOURCE_DIR");
  return std::string(raiz ? raiz : ".") + "/tests/finance/golden/" + nome;
}

TEST_F(PlugBoletoTest, ThreeSlipsTheSecondRefusedWith403) {
  ASSERT_EQ(titulos.size(), 3u);
  servico.inclusoes = {Incluido("ID-A"), Json(403, R"({"_status":"erro"})"), Incluido("ID-C")};
  AbreBoletos(titulos);
  IncluirBoletosPlugBoleto(*boletos, *observacao, Log());

  const auto pedidos = servico.Pedidos("POST", "/api/v1/boletos/lote");
  ASSERT_EQ(pedidos.size(), 3u);
  EXPECT_EQ(Id(titulos[0]), "ID-A");
  EXPECT_EQ(Id(titulos[1]), "");
  EXPECT_EQ(Id(titulos[2]), "ID-C");
  EXPECT_EQ(Scalar("SELECT TIPO_REMESSA FROM ZELTA_FIN.TITULO_RECEBER"
                   " WHERE SEQUENCIAL_TITULO_RECEBER = :T",
                   {{"T", static_cast<long long>(titulos[0])}})
                .AsString(),
            "PM");
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].second, vcl::clRed);
  EXPECT_EQ(log[0].first,
            "Boleto com título nosso número 10000002 não foi incluído. \n"
            "Número do Banco, Conta e/ou Dígito Verificador Inválidos. ");
  EXPECT_EQ(log[1].second, vcl::clGreen);
  EXPECT_EQ(log[1].first,
            "Boleto com título nosso número 10000001 foi incluído.\n"
            "Boleto com título nosso número 10000003 foi incluído.");

  // The headers every request carries, and the first slip's body.
  const TRecordedRequest& p = pedidos[0];
  EXPECT_EQ(p.Header("cnpj-sh"), "11222333000181");
  EXPECT_EQ(p.Header("token-sh"), kToken);
  EXPECT_EQ(p.Header("cnpj-cedente"), "11222333000262");
  EXPECT_EQ(p.Header("Content-Type"), "application/json");
  const auto corpo = net::ParseJson(rtl::Cp1252ToUtf8(p.Body));
  ASSERT_TRUE(corpo && corpo->is_array() && corpo->size() == 1u) << p.Body;
  EXPECT_EQ((*corpo)[0].size(), 61u) << "58 mapped fields and three messages";
  const std::string texto = (*corpo)[0].dump(1, '\t');
  if (std::getenv("ZELTA_UPDATE_GOLDEN")) std::ofstream(Golden("plugboleto_boleto.json")) << texto;
  std::ifstream g(Golden("plugboleto_boleto.json"));
  EXPECT_EQ(texto, std::string(std::istreambuf_iterator<char>(g), {}));
  EXPECT_EQ(TextoArmazenado().find(kToken), std::string::npos);
  for (const auto& [linha, cor] : log) EXPECT_EQ(linha.find(kToken), std::string::npos);
}

TEST_F(PlugBoletoTest, InclusionAnswersThatRegisterNothing) {
  struct Caso {
    const char* nome;
    TScriptedReply resposta;
    bool comLog;
    std::vector<std::pair<DialogKind, std::string>> dialogos;  // what the clerk is shown
    std::string linhaLog;                                      // the red log's text
  };
  const std::string falha =
      R"({"_dados":{"_sucesso":[],"_falha":[{"_erro":{"erros":{"SacadoCPFCNPJ":"CPF ou CNPJ inv\u00e1lido"}}}]}})";
  const std::vector<Caso> casos = {
      {"200 sem sucesso, com log",
       Json(200, falha),
       true,
       {},
       "Ocorreu um erro:\"SacadoCPFCNPJ\":\"CPF ou CNPJ inválido\""},
      {"200 sem sucesso, sem log",
       Json(200, falha),
       false,
       {{DialogKind::MessageDlg, "Ocorreu um erro:\"SacadoCPFCNPJ\":\"CPF ou CNPJ inválido\""}},
       ""},
      {"400 com log",
       Json(400, R"({"erro":"campos"})"),
       true,
       {{DialogKind::MessageDlg, " Boleto 10000001 não Gerado, Verifique os campos Cedente"}},
       "Boleto com o título nosso número 10000001 não foi incluído. \nVerifique os campos "
       "Cedente Conta Número, Cedente Código Banco e/ou Cedente Convenio Número. Campos "
       "Obrigatórios. "},
      {"400 sem log",
       Json(400, R"({"erro":"campos"})"),
       false,
       {{DialogKind::ShowMessage, "{\"erro\":\"campos\"}"},
        {DialogKind::MessageDlg, " Boleto 10000001 não Gerado, Verifique os campos"}},
       ""},
      {"403 sem log",
       Json(403, "{}"),
       false,
       {{DialogKind::MessageDlg,
         " Boleto 10000001 não Gerado, Número do Banco, Conta e/ou Dígito Verificador "
         "Inválidos. "}},
       ""},
      {"500 com log",
       Json(500, "erro interno"),
       true,
       {},
       "Boleto com título nosso número 10000001 não foi incluído. \nO serviço de boletos "
       "respondeu com o código HTTP 500. "},
      {"500 sem log",
       Json(500, "erro interno"),
       false,
       {{DialogKind::MessageDlg,
         " Boleto 10000001 não Gerado, o serviço de boletos respondeu com o código HTTP 500."}},
       ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    log.clear();
    servico.inclusoes = {c.resposta};
    AbreBoletos({titulos[0]});
    {
      testsupport::ScriptedDialogs dialogos;
      for (const auto& [tipo, texto] : c.dialogos) dialogos.Expect(tipo, vcl::mrOk, texto);
      IncluirBoletosPlugBoleto(*boletos, *observacao, c.comLog ? Log() : TLogPlugBoleto{});
    }
    EXPECT_EQ(Id(titulos[0]), "") << "nothing registered";
    if (c.linhaLog.empty()) {
      EXPECT_TRUE(log.empty());
    } else {
      ASSERT_FALSE(log.empty());
      EXPECT_EQ(log[0].first, c.linhaLog);
      EXPECT_EQ(log[0].second, vcl::clRed);
    }
  }
}

TEST_F(PlugBoletoTest, RefusedConnectionAndMissingSettingsRegisterNothing) {
  AbreBoletos({titulos[0]});
  {
    testsupport::RefusingPort porta;
    Define("ZELTA_PLUGBOLETO_URL", "https://127.0.0.1:" + std::to_string(porta.Port()));
    try {
      IncluirBoletosPlugBoleto(*boletos, *observacao, Log());
      ADD_FAILURE() << "a refused connection must raise";
    } catch (const rtl::Exception& e) {
      EXPECT_NE(std::string(e.what()).find("Não foi possível comunicar com o serviço de boletos"),
                std::string::npos)
          << e.what();
      EXPECT_EQ(std::string(e.what()).find(kToken), std::string::npos);
    }
  }
  Define("ZELTA_PLUGBOLETO_URL", "");
  try {
    IncluirBoletosPlugBoleto(*boletos, *observacao, Log());
    ADD_FAILURE() << "missing settings must raise";
  } catch (const rtl::Exception& e) {
    EXPECT_NE(std::string(e.what()).find("não está configurado"), std::string::npos) << e.what();
  }
  EXPECT_EQ(Id(titulos[0]), "");
  EXPECT_TRUE(servico.http.Requests().empty());
}

TEST_F(PlugBoletoTest, CertificateOfAnUntrustedServerIsRefused) {
  Define("ZELTA_PLUGBOLETO_CA", "");
  AbreBoletos({titulos[0]});
  EXPECT_THROW(IncluirBoletosPlugBoleto(*boletos, *observacao, Log()), rtl::Exception);
  EXPECT_EQ(Id(titulos[0]), "");
}

TEST_F(PlugBoletoTest, RequestAndStorageByCallerKind) {
  Registra(titulos[0], "ID-A");
  Registra(titulos[2], "ID-C");
  servico.prontoNaConsulta = 3;  // the PDF is rendered only at the third poll
  {
    auto q = Pedido(titulos);
    SolicitarBoletosPlugBoleto(*q, "FINANCEIRO", "TITULOS_RECEBER",
                               "Reemissão pedida pelo cliente");
  }
  EXPECT_EQ(Armazenados(titulos[0]), 1);
  EXPECT_EQ(Armazenados(titulos[1]), 0) << "a title without id is skipped";
  EXPECT_EQ(Armazenados(titulos[2]), 1);
  EXPECT_EQ(servico.Pedidos("GET", "/api/v1/boletos/impressao/lote/PROT9").size(), 6u);
  data::TQuery q(&db());
  q.SetSQLText(
      "SELECT NOME_ARQUIVO, ORIGEM, JUSTIFICATIVA, VALOR_BOLETO, BOLETO_IMPRESSO FROM"
      " ZELTA_FIN.TITULO_RECEBER_BOLETO WHERE SEQUENCIAL_TITULO_RECEBER = :T");
  q.ParamByName("T")->SetAsInteger(titulos[0]);
  q.Open();
  EXPECT_EQ(q.FieldByName("NOME_ARQUIVO")->AsString(),
            "pb_" + rtl::FormatDateTime("dd-mm-yyyy", rtl::Now()) + "_ID-A.pdf");
  EXPECT_EQ(q.FieldByName("ORIGEM")->AsString(), "M");
  EXPECT_EQ(q.FieldByName("JUSTIFICATIVA")->AsString(), "Reemissão pedida pelo cliente");
  const rtl::Bytes pdf = q.FieldByName("BOLETO_IMPRESSO")->AsBytes();
  EXPECT_EQ(std::string(pdf.begin(), pdf.end()), servico.pdf);
  // Nothing left behind in the temporary folder.
  EXPECT_TRUE(std::filesystem::is_empty(pasta));

  // From the e-document windows a title keeps its one row; the next one is still stored.
  Registra(titulos[1], "ID-B");
  servico.prontoNaConsulta = 1;
  {
    auto q2 = Pedido(titulos);
    SolicitarBoletosPlugBoleto(*q2, "GESTAO_VENDAS", "E-DOC", "");
  }
  EXPECT_EQ(Armazenados(titulos[0]), 1);
  EXPECT_EQ(Armazenados(titulos[1]), 1);
  EXPECT_EQ(Armazenados(titulos[2]), 1);
  EXPECT_EQ(Scalar("SELECT ORIGEM FROM ZELTA_FIN.TITULO_RECEBER_BOLETO"
                   " WHERE SEQUENCIAL_TITULO_RECEBER = :T",
                   {{"T", static_cast<long long>(titulos[1])}})
                .AsString(),
            "A");
}

TEST_F(PlugBoletoTest, PdfThatNeverComesIsReported) {
  Registra(titulos[0], "ID-A");
  Define("ZELTA_PLUGBOLETO_ESPERA_PDF", "1");
  Define("ZELTA_PLUGBOLETO_INTERVALO_PDF", "200");
  servico.prontoNaConsulta = 1000;
  auto q = Pedido({titulos[0]});
  try {
    SolicitarBoletosPlugBoleto(*q, "FINANCEIRO", "TITULOS_RECEBER", "Reemissão do boleto");
    ADD_FAILURE() << "must raise";
  } catch (const rtl::Exception& e) {
    EXPECT_EQ(std::string(e.what()),
              "O serviço de boletos não entregou o PDF do boleto em 1 segundos. Tente novamente "
              "mais tarde.");
  }
  EXPECT_EQ(Armazenados(titulos[0]), 0);
}

TEST_F(PlugBoletoTest, SlipInFailureShowsTheReasonAndStops) {
  Registra(titulos[0], "ID-A");
  Registra(titulos[1], "ID-B");
  // A payer named after the failure does not make the slip fail: only its situation does.
  Exec("UPDATE ZELTA_FIN.CLIENTE SET RAZAO_SOCIAL = 'FALHA COMERCIO LTDA'");
  for (const bool naImpressao : {false, true}) {
    SCOPED_TRACE(naImpressao ? "no pedido de impressão" : "na consulta");
    servico.situacoes.clear();
    servico.situacaoImpressao = naImpressao ? "FALHA" : "";
    if (!naImpressao) servico.situacoes["ID-A"] = "FALHA";
    testsupport::ScriptedDialogs dialogos;
    dialogos.Expect(
        DialogKind::MessageDlg, vcl::mrOk,
        "Atenção! Boleto em situação de Falha, por favor, verifique os dados do título.");
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "CEP do sacado inválido");
    auto q = Pedido({titulos[0], titulos[1]});
    EXPECT_THROW(
        SolicitarBoletosPlugBoleto(*q, "FINANCEIRO", "TITULOS_RECEBER", "Justificativa ok"),
        rtl::EAbort);
    EXPECT_EQ(Armazenados(titulos[0]), 0);
    EXPECT_EQ(Armazenados(titulos[1]), 0) << "the remaining titles are not processed";
  }
}

TEST_F(PlugBoletoTest, PrintBatchIntoAGivenFolder) {
  Registra(titulos[0], "ID-A");
  Registra(titulos[2], "ID-C");
  servico.situacoes["ID-C"] = "REJEITADO";
  const std::string destino = pasta + "/lote/";
  std::filesystem::create_directory(destino);
  std::ofstream(destino + "QUORVEXPlugBoleto.pdf") << "velho";
  auto q = Pedido(titulos);
  ImprimirBoletosPlugBoleto(*q, "Print", Log(), destino);
  std::ifstream f(destino + "QUORVEXPlugBoleto.pdf");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), {}), servico.pdf);
  const auto situacao = servico.Pedidos("GET", "/api/v1/boletos");
  ASSERT_EQ(situacao.size(), 1u);
  EXPECT_EQ(situacao[0].Query, "IdIntegracao=ID-A,ID-C");
  const auto impressao = servico.Pedidos("POST", "/api/v1/boletos/impressao/lote");
  ASSERT_EQ(impressao.size(), 1u);
  EXPECT_EQ(impressao[0].Body, R"({"TipoImpressao":0,"Boletos":["ID-A"]})");
  ASSERT_EQ(lancados.size(), 1u);
  EXPECT_EQ(lancados[0].back(), destino + "QUORVEXPlugBoleto.pdf");
  EXPECT_TRUE(log.empty());

  // An answer the service refuses is told to the clerk.
  servico.prontoNaConsulta = 1;
  Define("ZELTA_PLUGBOLETO_URL", servico.http.BaseUrl() + "/inexistente");
  testsupport::ScriptedDialogs dialogos;
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                  "Ocorreu algum Erro ao Solicitar o Processo de Geração de Boletos. ");
  EXPECT_THROW(ImprimirBoletosPlugBoleto(*q, "Open", Log(), destino), rtl::EAbort);
}

}  // namespace
