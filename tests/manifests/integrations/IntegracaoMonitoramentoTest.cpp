// A manifest reported as a trip to the fake SOAP trip-monitoring service: the stored request
// copy of a transshipment load against a golden file, the stored outcome by the reply's Id,
// faults, cancellations and the missing settings.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "manifests/integrations/U_IntegracaoMonitoramento.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/vcl/ComCtrls.h"
#include "tests/manifests/Cenario.h"
#include "tests/support/FakeMonitoramentoServer.h"

namespace {

namespace fs = std::filesystem;

std::string Gabarito(const std::string& nome, const std::string& atual) {
  const char* raiz = std::getenv("ZELTA_SOURCE_DIR");
  if (!raiz) return "ZELTA_SOURCE_DIR not set";
  fs::path caminho = fs::path(raiz) / "tests/manifests/golden" / nome;
  if (std::getenv("ZELTA_UPDATE_GOLDEN")) std::ofstream(caminho, std::ios::binary) << atual;
  std::ifstream in(caminho, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Manifest 10 hands its load to its transshipment child 11 (its own order 4 is not reported).
// On 11: client 100 without a delivery place (order 1), and orders 2 (client 100) and 3 (client
// 101) at delivery place 900: two stops. Order 5 of client 102 has no representative.
class IntegracaoMonitoramentoTest : public RomaneioTest {
 protected:
  IntegracaoMonitoramentoTest() {
    Exec("UPDATE ZELTA_FIS.EMPRESA SET CNPJ = '12345678000190', CEP = '95900000'");
    Exec(
        "INSERT INTO ZELTA.CIDADE (ID_CIDADE, NOME, UF, CODIGO_IBGE) VALUES (1, 'Lajeado', 'RS',"
        " '4311403')");
    Exec("INSERT INTO ZELTA.CEP (CEP, ID_CIDADE) VALUES ('95900000', 1)");
    Configura(1, "R", servidor.Url(), "zelta", "segredo-123");
    Exec(
        "UPDATE ZELTA_VEN.PARAMETROS SET TIPO_MONITORAMENTO = 'REFRIGERADO',"
        " TEMPERATURA_MINIMA = -18, TEMPERATURA_MAXIMA = 4, CODIGO_CANCELAMENTO = '77'");
    Exec(
        "INSERT INTO ZELTA_VEN.REGIAO_VENDA (SEQUENCIAL_REGIAO_VENDA, DESCRICAO) VALUES (3,"
        " 'SERRA GAUCHA')");
    Exec(
        "INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, NOME, FONE) VALUES (500, 'João da Silva',"
        " '(51) 99999-0000')");
    Exec(
        "INSERT INTO ZELTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, ID_ENTIDADE, NOME) VALUES (50,"
        " 500, 'João da Silva')");
    Exec("INSERT INTO ZELTA_PEC.PESAGEM (ID_PESAGEM, PESO_BRUTO) VALUES (60, 15230.5)");
    Romaneio({.chave = 10, .transportadora = 8});
    Romaneio({.chave = 11, .mestre = 10, .transbordo = 1});
    Exec(
        "UPDATE ZELTA_VEN.ROMANEIO SET POSSUI_ROMANEIO_TRANSBORDO = 1,"
        " SEQUENCIAL_REGIAO_VENDA = 3, CODIGO_MOTORISTA = 50, ID_PESAGEM = 60,"
        " PLACA_VEICULO = 'IAB1C23' WHERE SEQUENCIAL_ROMANEIO = 10");
    Exec(
        "INSERT INTO ZELTA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, NOME, FONE, EMAIL) VALUES"
        " (7, 'Ana Vendas', '(51) 3333-0000', 'ana@exemplo.com.br')");
    Cliente(100, "Mercado Central");
    Cliente(101, "Açougue Bom Corte");
    Cliente(102, "Padaria Sol");
    Exec(
        "UPDATE ZELTA_FIN.CLIENTE SET CGC = '98765432000110', LATITUDE = -29.4669,"
        " LONGITUDE = -51.9614 WHERE CODIGO_CLIENTE = 100");
    Exec(
        "INSERT INTO ZELTA_FIN.LOCAL_ENTREGA (SEQUENCIAL_LOCAL_ENTREGA, CODIGO_CLIENTE,"
        " CODIGO_LOCAL, ENDERECO, NUMERO, BAIRRO, CIDADE, LATITUDE, LONGITUDE) VALUES (900, 101,"
        " 'CD-NORTE', 'Av. Industrial', '2000', 'Distrito', 'Estrela', -29.5, -51.95)");
    Exec(
        "INSERT INTO ZELTA_VEN.UNIDADE_MEDIDA (CODIGO_UNIDADE_MEDIDA, DESCRICAO) VALUES ('KG',"
        " 'QUILOGRAMA')");
    Produto(1);
    Produto(2);
    Exec(
        "UPDATE ZELTA_VEN.PRODUTO SET PESO_EMBALAGEM_INDIVIDUAL = 0.2,"
        " PESO_EMBALAGEM_COLETIVA = 1.5, TARA_PRODUCAO = 0.1, QUANTIDADE_EMBALAGEM = 2");
    Pedido(
        {.chave = 1, .cliente = 100, .romaneio = 11, .ordem = 1, .entrega = 1, .representante = 7});
    Pedido(
        {.chave = 2, .cliente = 100, .romaneio = 11, .ordem = 2, .entrega = 2, .representante = 7});
    Pedido(
        {.chave = 3, .cliente = 101, .romaneio = 11, .ordem = 3, .entrega = 1, .representante = 7});
    Pedido({.chave = 4, .cliente = 102, .romaneio = 10, .ordem = 1, .representante = 7});
    Pedido({.chave = 5, .cliente = 102, .romaneio = 11, .ordem = 4, .representante = 99});
    Exec(
        "UPDATE ZELTA_VEN.PEDIDO SET SEQUENCIAL_LOCAL_ENTREGA = 900 WHERE SEQUENCIAL_PEDIDO IN"
        " (2, 3)");
    // Order 1: product 1 in two batches, product 2 without any.
    ItemPedido(11, 1, 1, "P", 40, 0);
    ItemPedido(12, 1, 2, "B", 10, 12.5);
    Exec(
        "INSERT INTO ZELTA_PCP.LOTE_ENTRADA (ID_LOTE, PESO, TARA_TOTAL, DATA_PRODUCAO,"
        " DATA_VALIDADE) VALUES (81, 20, NULL, :P1, :V1)",
        {{"P1", cenario::kHoje - 3}, {"V1", cenario::kHoje + 87}});
    Exec(
        "INSERT INTO ZELTA_PCP.LOTE_ENTRADA (ID_LOTE, PESO, TARA_TOTAL, DATA_PRODUCAO,"
        " DATA_VALIDADE) VALUES (82, 20, NULL, :P1, :V1)",
        {{"P1", cenario::kHoje - 2}, {"V1", cenario::kHoje + 88}});
    Exec(
        "INSERT INTO ZELTA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO,"
        " SEQUENCIAL_PRODUTO, ID_LOTE, PESO, PESO_EMBALAGEM, QUANTIDADE) VALUES"
        " (1, 11, 1, 81, 20.25, 0.5, 4)");
    Exec(
        "INSERT INTO ZELTA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO,"
        " SEQUENCIAL_PRODUTO, ID_LOTE, PESO, PESO_EMBALAGEM, QUANTIDADE) VALUES"
        " (2, 11, 1, 82, 19.75, 0.5, 4)");
    NotaSaida(1, 1, 11, 1501, 1000.25, 5230.37);
    ItemNota(1, 1, 40, 10.5);
    ItemNota(1, 2, 10, 22);
    NotaSaida(2, 2, 11, 1502, 300, 1200.04);
    NotaSaida(3, 3, 11, 1503, 200.4, 800);
    NotaSaida(4, 4, 10, 1504, 50, 100);
    NotaSaida(5, 5, 11, 1505, 70, 300);
    // A cancelled invoice of order 3 is no part of the trip.
    NotaSaida(6, 3, 11, 1499, 999, 999, "C");
  }

  void Configura(int utiliza, const char* layout, const std::string& url,
                 const std::string& usuario, const std::string& senha) {
    Exec(
        "UPDATE ZELTA_VEN.PARAMETROS SET UTILIZA_MONITORAMENTO_VIAGEM = :U,"
        " LAYOUT_INTEGRACAO = :L, WEB_SERVICE_URL = :URL, WEB_SERVICE_USUARIO = :USU,"
        " WEB_SERVICE_SENHA = :S WHERE CODIGO_EMPRESA = 1",
        {{"U", utiliza}, {"L", layout}, {"URL", url}, {"USU", usuario}, {"S", senha}});
  }
  void ItemPedido(int chave, int pedido, int produto, const char* modo, double peso, double bruto) {
    Exec(
        "INSERT INTO ZELTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO,"
        " SEQUENCIAL_PRODUTO, QUANTIDADE, QUANTIDADE_FATURAR, QUANTIDADE_PESO,"
        " QUANTIDADE_PESO_BRUTO, MODO_EMBARQUE, VALOR_UNITARIO) VALUES (:C, :P, :PR, 4, 4, :PE,"
        " :B, :M, 10)",
        {{"C", chave}, {"P", pedido}, {"PR", produto}, {"PE", peso}, {"B", bruto}, {"M", modo}});
  }
  void NotaSaida(int chave, int pedido, int romaneio, int numero, double peso, double valor,
                 const char* situacao = "I") {
    Exec(
        "INSERT INTO ZELTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA,"
        " SERIE, SITUACAO, SEQUENCIAL_PEDIDO, SEQUENCIAL_ROMANEIO, PESO_BRUTO, PESO_LIQUIDO,"
        " VALOR_TOTAL, DATA_SAIDA, OBSERVACOES_CORPO, OBSERVACOES_ADICIONAIS) VALUES (:C, 1, :N,"
        " 1, :S, :P, :R, :PB, :PL, :V, :D, 'Entregar cedo', 'Pedido do cliente')",
        {{"C", chave},
         {"N", numero},
         {"S", situacao},
         {"P", pedido},
         {"R", romaneio},
         {"PB", peso},
         {"PL", peso - 10},
         {"V", valor},
         {"D", cenario::kHoje}});
  }
  void ItemNota(int nota, int produto, double peso, double valor) {
    Exec(
        "INSERT INTO ZELTA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA,"
        " SEQUENCIAL_PRODUTO, QUANTIDADE, PESO_LIQUIDO, VALOR_UNITARIO, CODIGO_UNIDADE_MEDIDA)"
        " VALUES (:I, :N, :P, 4, :PE, :V, 'KG')",
        {{"I", nota * 10 + produto}, {"N", nota}, {"P", produto}, {"PE", peso}, {"V", valor}});
  }
  std::string Coluna(const char* coluna) {
    return Texto(std::string("SELECT ") + coluna +
                 " FROM ZELTA_VEN.ROMANEIO WHERE"
                 " SEQUENCIAL_ROMANEIO = 10");
  }

  // The copy names the service's address, whose port changes from run to run.
  std::string SemPorta(std::string xml) {
    std::string url = servidor.Url();
    for (size_t p; (p = xml.find(url)) != std::string::npos;)
      xml.replace(p, url.size(), "http://monitoramento.exemplo/SiviraFullWebService.asmx");
    return xml;
  }

  testsupport::FakeMonitoramentoServer servidor;
};

TEST_F(IntegracaoMonitoramentoTest, TheStoredRequestCopyOfATransshipmentLoadMatchesTheGoldenFile) {
  servidor.Responde(4321, "Viagem importada");
  std::string envio, retorno, mensagem;
  int codigo = 0;
  EnviaViagemRavex(envio, retorno, codigo, mensagem, false, 10, 1);
  EXPECT_EQ(mensagem, "4321 - Viagem importada");
  EXPECT_EQ(codigo, 4321);
  // The copy names the service address and the login and leaves the password out; decimals
  // are written with "." whatever the module's own separator.
  EXPECT_EQ(SemPorta(envio), Gabarito("viagem_envio.xml", SemPorta(envio)));
  EXPECT_EQ(envio.find("segredo-123"), std::string::npos);
  EXPECT_EQ(SemPorta(retorno), Gabarito("viagem_retorno.xml", SemPorta(retorno)));
  EXPECT_EQ(rtl::FormatSettings().DecimalSeparator, ',');
  // Without the store flag the row keeps nothing.
  EXPECT_EQ(Coluna("STATUS_MONITORAMENTO"), "<null>");

  auto chamadas = servidor.Chamadas();
  ASSERT_EQ(chamadas.size(), 1u);
  EXPECT_EQ(chamadas[0].Operacao, "ImportarViagem");
  EXPECT_EQ(chamadas[0].Login, "zelta");
  EXPECT_EQ(chamadas[0].Senha, "segredo-123");
  EXPECT_NE(chamadas[0].Corpo.find("<Valor>7230.4</Valor>"), std::string::npos);
}

TEST_F(IntegracaoMonitoramentoTest, TheStoreFlagKeepsTheOutcomeByTheRepliesId) {
  struct Caso {
    int id;
    const char* status;
    const char* protocolo;
    const char* usuario;
  };
  for (Caso c : {Caso{0, "P", "<null>", "<null>"}, Caso{-3, "P", "<null>", "<null>"},
                 Caso{55, "A", "55", "MSILVA"}}) {
    SCOPED_TRACE(c.id);
    // A previous accepted send is cleared by a rejected one.
    Exec(
        "UPDATE ZELTA_VEN.ROMANEIO SET STATUS_MONITORAMENTO = 'A', PROTOCOLO_ENVIO_MONI = 9,"
        " USUARIO_ENVIO_MONITORAMENTO = 'OUTRO', DATA_ENVIO_MONITORAMENTO = SYSDATE - 1"
        " WHERE SEQUENCIAL_ROMANEIO = 10");
    servidor.Responde(c.id, "resposta");
    std::string envio, retorno, mensagem;
    int codigo = 0;
    EnviaViagemRavex(envio, retorno, codigo, mensagem, true, 10, 1);
    EXPECT_EQ(codigo, c.id);
    EXPECT_EQ(Coluna("STATUS_MONITORAMENTO"), c.status);
    EXPECT_EQ(Coluna("PROTOCOLO_ENVIO_MONI"), c.protocolo);
    EXPECT_EQ(Coluna("USUARIO_ENVIO_MONITORAMENTO"), c.usuario);
    EXPECT_EQ(Coluna("XML_ENVIO_MONITORAMENTO"), envio);
    EXPECT_EQ(Coluna("XML_RETORNO_MONITORAMENTO"), retorno);
    if (c.id > 0)
      EXPECT_EQ(Scalar("SELECT DATA_ENVIO_MONITORAMENTO FROM ZELTA_VEN.ROMANEIO WHERE"
                       " SEQUENCIAL_ROMANEIO = 10")
                    .AsDateTime(),
                host_.Clock());
    else
      EXPECT_EQ(Coluna("DATA_ENVIO_MONITORAMENTO"), "<null>");
  }
}

TEST_F(IntegracaoMonitoramentoTest, AFaultOrAnUnreachableServiceIsTheMessageWithCodeMinusOne) {
  servidor.RespondeFalha("Placa inválida");
  std::string envio, retorno, mensagem;
  int codigo = 0;
  EnviaViagemRavex(envio, retorno, codigo, mensagem, true, 10, 1);
  EXPECT_EQ(codigo, -1);
  EXPECT_EQ(mensagem, "Falha no envio do XML. Erro: Placa inválida");
  EXPECT_EQ(Coluna("STATUS_MONITORAMENTO"), "<null>");
  EXPECT_EQ(rtl::FormatSettings().DecimalSeparator, ',');

  Configura(1, "R", "http://127.0.0.1:1/SiviraFullWebService.asmx", "zelta", "segredo-123");
  EnviaViagemRavex(envio, retorno, codigo, mensagem, true, 10, 1);
  EXPECT_EQ(codigo, -1);
  EXPECT_EQ(mensagem, "Falha no envio do XML. Erro: conexão recusada.");
}

TEST_F(IntegracaoMonitoramentoTest, MissingSettingsAreNamedAndAnotherLayoutIsSilent) {
  struct Caso {
    int utiliza;
    const char* layout;
    std::string url, usuario, senha;
    const char* mensagem;
  };
  std::string url = servidor.Url();
  for (const Caso& c :
       {Caso{1, "R", "", "zelta", "s", "URL do webservice não está parametrizado!"},
        Caso{1, "R", url, "", "s", "O Usuário do webservice não está parametrizado!"},
        Caso{1, "R", url, "zelta", "", "A Senha do webservice não está parametrizado!"},
        Caso{0, "R", url, "zelta", "s", ""}, Caso{1, "T", url, "zelta", "s", ""}}) {
    SCOPED_TRACE(c.mensagem);
    Configura(c.utiliza, c.layout, c.url, c.usuario, c.senha);
    std::string envio = "x", retorno = "x", mensagem = "x";
    int codigo = 0;
    EnviaViagemRavex(envio, retorno, codigo, mensagem, true, 10, 1);
    EXPECT_EQ(mensagem, c.mensagem);
    EXPECT_EQ(codigo, -1);
    EXPECT_EQ(envio, "");
    int codigoCancela = 0;
    CancelaViagemRavex(55, "10", "", mensagem, true, codigoCancela, retorno, 1);
    EXPECT_EQ(mensagem, c.mensagem);
    EXPECT_EQ(codigoCancela, -1);
  }
  EXPECT_TRUE(servidor.Chamadas().empty());
}

// Without what the service identifies a trip by, or without any issued invoice, the trip would
// go out empty and its answer be stored as a success: nothing is sent or stored, and the
// message names what is missing. The export refuses likewise.
TEST_F(IntegracaoMonitoramentoTest, ATripMissingWhatIdentifiesItIsRefusedBeforeTheCall) {
  struct Caso {
    const char* nome;
    const char* estraga;
    const char* conserta;
    const char* falta;
  } casos[] = {
      {"sem região", "UPDATE ZELTA_VEN.ROMANEIO SET SEQUENCIAL_REGIAO_VENDA = NULL",
       "UPDATE ZELTA_VEN.ROMANEIO SET SEQUENCIAL_REGIAO_VENDA = 3 WHERE SEQUENCIAL_ROMANEIO = 10",
       "a região de venda do romaneio"},
      {"região desconhecida",
       "UPDATE ZELTA_VEN.ROMANEIO SET SEQUENCIAL_REGIAO_VENDA = 8 WHERE SEQUENCIAL_ROMANEIO = 10",
       "UPDATE ZELTA_VEN.ROMANEIO SET SEQUENCIAL_REGIAO_VENDA = 3 WHERE SEQUENCIAL_ROMANEIO = 10",
       "a região de venda 8 do romaneio no cadastro"},
      {"sem CEP", "UPDATE ZELTA_FIS.EMPRESA SET CEP = NULL",
       "UPDATE ZELTA_FIS.EMPRESA SET CEP = '95900000'", "o CEP da empresa 1"},
      {"CEP desconhecido", "UPDATE ZELTA_FIS.EMPRESA SET CEP = '01001000'",
       "UPDATE ZELTA_FIS.EMPRESA SET CEP = '95900000'",
       "o CEP 01001000 da empresa 1 no cadastro de CEPs"},
      {"sem notas", "UPDATE ZELTA_MAT.NOTA_SAIDA SET SITUACAO = 'P' WHERE SITUACAO = 'I'",
       "UPDATE ZELTA_MAT.NOTA_SAIDA SET SITUACAO = 'I' WHERE SITUACAO = 'P'",
       "notas fiscais emitidas das cargas do romaneio"},
  };
  servidor.Responde(55, "Viagem importada");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Exec(c.estraga);
    std::string envio = "x", retorno = "x", mensagem;
    int codigo = 0;
    EnviaViagemRavex(envio, retorno, codigo, mensagem, true, 10, 1);
    EXPECT_EQ(mensagem,
              std::string("Falha no envio do XML. Erro: Não é possível montar a viagem do "
                          "romaneio 10. Falta: ") +
                  c.falta + ".");
    EXPECT_EQ(codigo, -1);
    EXPECT_EQ(envio, "");
    EXPECT_EQ(Coluna("NVL(STATUS_MONITORAMENTO, '-') || '|' || NVL(XML_ENVIO_MONITORAMENTO, '-')"),
              "-|-");
    std::string xml;
    EXPECT_THROW(GeraXMLViagemRavex(xml, "", 10, 1), rtl::Exception);
    Exec(c.conserta);
  }
  EXPECT_TRUE(servidor.Chamadas().empty());
  // Mended, the trip goes.
  std::string envio, retorno, mensagem;
  int codigo = 0;
  EnviaViagemRavex(envio, retorno, codigo, mensagem, true, 10, 1);
  EXPECT_EQ(codigo, 55);
  EXPECT_EQ(Coluna("STATUS_MONITORAMENTO"), "A");
}

TEST_F(IntegracaoMonitoramentoTest, ACancellationIsStoredOnlyWhenTheServiceConfirmsIt) {
  Exec(
      "UPDATE ZELTA_VEN.ROMANEIO SET STATUS_MONITORAMENTO = 'A', PROTOCOLO_ENVIO_MONI = 55,"
      " XML_ENVIO_MONITORAMENTO = 'envio', XML_RETORNO_MONITORAMENTO = 'retorno'"
      " WHERE SEQUENCIAL_ROMANEIO = 10");
  servidor.Responde(0, "Viagem já iniciada");
  servidor.Responde(55, "Viagem cancelada");
  std::string mensagem, retorno;
  int codigo = 0;
  CancelaViagemRavex(55, "10", "", mensagem, true, codigo, retorno, 1);
  EXPECT_EQ(mensagem, "0 - Viagem já iniciada");
  EXPECT_EQ(Coluna("STATUS_MONITORAMENTO"), "A");
  EXPECT_EQ(Coluna("DATA_CANCELAMENTO_MONI"), "<null>");

  CancelaViagemRavex(55, "10", "", mensagem, true, codigo, retorno, 1);
  EXPECT_EQ(codigo, 55);
  EXPECT_EQ(Coluna("STATUS_MONITORAMENTO"), "C");
  EXPECT_EQ(Coluna("USUARIO_CANCELAMENTO_MONI"), "MSILVA");
  // The copies of the send stay.
  EXPECT_EQ(Coluna("XML_RETORNO_MONITORAMENTO"), "retorno");
  EXPECT_NE(retorno.find("<CancelarViagemResponse xmlns=\"" + servidor.Url() +
                         "\">"
                         "<CancelarViagemResponse><Id>55</Id>"),
            std::string::npos)
      << retorno;

  auto chamadas = servidor.Chamadas();
  ASSERT_EQ(chamadas.size(), 2u);
  EXPECT_EQ(chamadas[1].Operacao, "CancelarViagem");
  EXPECT_EQ(chamadas[1].Argumento("IdViagem"), "55");
  EXPECT_EQ(chamadas[1].Argumento("Identificador"), "10");
  EXPECT_EQ(chamadas[1].Argumento("Anomalia"), "77");
}

TEST_F(IntegracaoMonitoramentoTest, TheCopyIsWrittenToAFileOrIntoAFolderThatExists) {
  fs::path pasta = fs::temp_directory_path() / ("zelta_viagem_" + std::to_string(::getpid()));
  fs::remove_all(pasta);
  fs::create_directories(pasta);
  std::string xml;
  GeraXMLViagemRavex(xml, pasta.string(), 10, 1);
  EXPECT_EQ(Gabarito("viagem_envio.xml", SemPorta(xml)), SemPorta(xml));
  std::ifstream in(pasta / "XMLEnvioViagem.xml", std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  EXPECT_EQ(s.str(), xml + "\r\n");

  GeraXMLViagemRavex(xml, (pasta / "viagem10.xml").string(), 10, 1);
  EXPECT_TRUE(fs::exists(pasta / "viagem10.xml"));
  GeraXMLViagemRavex(xml, (pasta / "nao-existe" / "viagem10.xml").string(), 10, 1);
  EXPECT_FALSE(fs::exists(pasta / "nao-existe"));
  fs::remove_all(pasta);

  GravaXMLMonitoramento("<a/>", true, 10);
  LeXMLMonitoramento(true, xml, 10);
  EXPECT_EQ(xml, "<a/>");
  LeXMLMonitoramento(true, xml, 999);
  EXPECT_EQ(xml, "");
}

TEST_F(IntegracaoMonitoramentoTest, TheLogWritesStepsInBlackAndOutcomesInBoldColour) {
  auto* log = vcl::Create<vcl::TRichEdit>(vcl::Application);
  AdicionaLogMonitoramento(log, "Enviando viagem", vcl::clBlack);
  AdicionaLogMonitoramento(log, "Falha", vcl::clRed);
  EXPECT_EQ(log->LineAttributes(0).Style, 0u);
  EXPECT_EQ(log->LineAttributes(1).Color, vcl::clRed);
  EXPECT_EQ(log->LineAttributes(1).Style, static_cast<unsigned>(vcl::fsBold));
  log->Free();
}

}  // namespace
