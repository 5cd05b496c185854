// The demo's document-manager stand-in as scripts/run.sh starts it: a program of its own on the
// demo company's port, asked what the manager window asks.
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "host/servidores/ChaveAcesso.h"
#include "host/servidores/EnderecosSefaz.h"
#include "host/servidores/FakeServerSocket.h"
#include "host/servidores/ManagerEdocDemo.h"
#include "hostdb/demo/CertificadoDescartavel.h"
#include "hostdb/demo/DemoCertificado.h"
#include "hostdb/demo/SenhaManagerDemo.h"
#include "platform/edockit/SpdNFe.h"
#include "platform/net/Http.h"
#include "platform/net/UrlEncode.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Scrambler.h"
#include "platform/rtl/SysUtils.h"
#include "tests/support/HostDatabase.h"

namespace {

std::string Gabarito(const std::string& nome) {
  const char* fonte = std::getenv("ZELTA_SOURCE_DIR");
  std::ifstream in(std::string(fonte ? fonte : ".") + "/tests/edoc/golden/" + nome,
                   std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  std::string texto = ss.str();
  // The window sends its lines ended by CR LF.
  std::string comCr;
  for (char c : texto) {
    if (c == '\n' && (comCr.empty() || comCr.back() != '\r')) comCr += '\r';
    comCr += c;
  }
  return comCr;
}

// The fields of one answer line, split at the demo company's delimiter.
std::vector<std::string> Campos(const std::string& linha) {
  std::vector<std::string> campos;
  size_t inicio = 0;
  for (;;) {
    const size_t fim = linha.find('|', inicio);
    campos.push_back(linha.substr(inicio, fim == std::string::npos ? fim : fim - inicio));
    if (fim == std::string::npos) return campos;
    inicio = fim + 1;
  }
}

// The key of the first ID line of a golden lot ("ID_A03=NFe<key>", "ID_3=MDFe<key>").
std::string ChaveDo(const std::string& texto, const std::string& marca) {
  const size_t i = texto.find(marca);
  return i == std::string::npos ? "" : texto.substr(i + marca.size(), 44);
}

constexpr const char* kSenhaPasta = "senha-da-pasta-789";

// The program as scripts/run.sh starts it, over a demo folder of its own and on free ports
// (tests run side by side): no password in its environment, the installation's key beside the
// folder's database.
class GerenciadorDemoPrograma {
 public:
  GerenciadorDemoPrograma() {
    std::string modelo = ::testing::TempDir() + "gerenciador-demo.XXXXXX";
    pasta_ = ::mkdtemp(modelo.data());
    // The host made the key beside the demo database: this process's own, so that the secrets
    // it stores are read there.
    const char* chave = std::getenv(rtl::kSecretsKeyVariable);
    if (!chave) throw std::runtime_error("o teste não tem chave dos segredos");
    const std::string copia = pasta_ + "/zelta.db.chave";
    std::filesystem::copy_file(chave, copia);
    std::filesystem::permissions(
        copia, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  }
  ~GerenciadorDemoPrograma() {
    Para();
    std::error_code ec;
    if (!pasta_.empty()) std::filesystem::remove_all(pasta_, ec);
  }

  // Starts it and waits for it to answer, whatever it answers.
  void Inicia() {
    ::close(testsupport::OpenLoopbackSocket(porta_, false));
    ::close(testsupport::OpenLoopbackSocket(portaSefaz_, false));
    const std::string texto = std::to_string(porta_);
    const std::string sefaz = std::to_string(portaSefaz_);
    filho_ = ::fork();
    ASSERT_GE(filho_, 0);
    if (filho_ == 0) {
      ::unsetenv("ZELTA_EDOC_SENHA");
      ::unsetenv(rtl::kSecretsKeyVariable);
      ::execl(ZELTA_GERENCIADOR_EXE, ZELTA_GERENCIADOR_EXE, "--porta", texto.c_str(),
              "--porta-sefaz", sefaz.c_str(), "--pasta", pasta_.c_str(),
              static_cast<char*>(nullptr));
      ::_exit(127);
    }
    net::THttpResponse status;
    for (int tentativa = 0; tentativa < 100 && status.StatusCode != 200; ++tentativa) {
      try {
        status = Pergunta("nfe/status");
      } catch (const net::ENetError&) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
      }
    }
    ASSERT_EQ(status.StatusCode, 200);
  }
  int Para() {
    if (filho_ <= 0) return -1;
    ::kill(filho_, SIGTERM);
    int estado = 0;
    ::waitpid(filho_, &estado, 0);
    filho_ = 0;
    return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
  }

  // The answer to a question signed in with the password (none: no cookie).
  net::THttpResponse Pergunta(const std::string& caminho, const std::string& senha = "") {
    net::THttpRequest r;
    r.Url = Url(caminho);
    if (!senha.empty()) r.Cookie = testsupport::CookieManagerDemo(senha);
    r.ConnectTimeoutMs = 500;
    r.TimeoutMs = 5000;
    return net::Execute(r);
  }
  std::string Url(const std::string& caminho) const {
    return caminho.rfind("http", 0) == 0
               ? caminho
               : "http://127.0.0.1:" + std::to_string(porta_) + "/ManagerAPIWeb/" + caminho;
  }

  const std::string& Pasta() const { return pasta_; }
  int PortaSefaz() const { return portaSefaz_; }
  int Porta() const { return porta_; }

 private:
  int porta_ = 0;
  int portaSefaz_ = 0;
  std::string pasta_;
  pid_t filho_ = 0;
};

class GerenciadorDemoTest : public ::testing::Test {
 protected:
  // The program over a folder where the host has made the demo, with its password.
  void Inicia() {
    hostdb::GuardaSenhaManagerDemo(programa_.Pasta(), rtl::StoredSecret(kSenhaPasta));
    programa_.Inicia();
    pasta_ = programa_.Pasta();
    porta_ = programa_.Porta();
    portaSefaz_ = programa_.PortaSefaz();
  }
  int Para() { return programa_.Para(); }

  net::THttpResponse Pergunta(const std::string& caminho) {
    return programa_.Pergunta(caminho, kSenhaPasta);
  }
  // A form as the window posts it: each value URL-encoded.
  net::THttpResponse Envia(const std::string& caminho,
                           const std::vector<std::pair<std::string, std::string>>& campos) {
    net::THttpRequest r;
    r.Method = "POST";
    r.Url = Url(caminho);
    r.ContentType = "application/x-www-form-urlencoded";
    r.Cookie = testsupport::CookieManagerDemo(kSenhaPasta);
    for (const auto& [nome, valor] : campos)
      r.Body += (r.Body.empty() ? "" : "&") + nome + "=" + net::UrlEncode(valor);
    r.TimeoutMs = 5000;
    return net::Execute(r);
  }
  std::string Url(const std::string& caminho) const { return programa_.Url(caminho); }
  // The consultation line of a key.
  std::vector<std::string> Consulta(const std::string& servico, const std::string& chave) {
    const net::THttpResponse r = Pergunta(servico + "/consulta?Filtro=chave=" + chave);
    EXPECT_EQ(r.StatusCode, 200);
    return Campos(rtl::Trim(r.Body));
  }

  GerenciadorDemoPrograma programa_;
  int porta_ = 0;
  int portaSefaz_ = 0;
  std::string pasta_;
};

TEST_F(GerenciadorDemoTest, AnswersTheManagerWindowsQuestionsUntilItIsStopped) {
  Inicia();
  EXPECT_NE(Pergunta("nfe/status").Body.find("Homologação"), std::string::npos);
  // The certificate notice the window shows, and a lot sent is taken.
  EXPECT_NE(Pergunta("nfe/modo?Modo=GETVENCIMENTOCERTIFICADO").Body.find('/'), std::string::npos);
  EXPECT_EQ(Pergunta("nfe/resolve").StatusCode, 200);
  // The transmission mode the clerk switches to is the one the server reports next.
  EXPECT_NE(Pergunta("nfe/modo?Modo=SVC").Body.find("OK"), std::string::npos);
  EXPECT_NE(Pergunta("nfe/status").Body.find("MODOATUAL=SVC"), std::string::npos);
  EXPECT_EQ(Para(), 0);
  EXPECT_THROW(Pergunta("nfe/status"), net::ENetError);
}

// Preview, print, voiding and an MDF-e send, each document under a protocol of its own with
// today's date and kept whole; a key with a wrong check digit is refused as the authority does.
TEST_F(GerenciadorDemoTest, AnswersEveryRouteOfTheWindowWithItsOwnProtocolsAndWholeDocuments) {
  Inicia();
  const std::string hoje = rtl::FormatDateTime("dd/mm/yyyy", rtl::Now());

  // NF-e: a lot of the kit's text layout, authorised whole.
  const std::string lote = Gabarito("nfe_simples.tx2");
  const std::string chave = ChaveDo(lote, "ID_A03=NFe");
  ASSERT_TRUE(testsupport::ChaveAcessoValida(chave)) << chave;
  ASSERT_NE(Envia("nfe/envia", {{"arquivo", "NumLote=901\r\n" + lote}}).Body.find("OK"),
            std::string::npos);
  const std::vector<std::string> nfe = Consulta("nfe", chave);
  ASSERT_GE(nfe.size(), 13u);
  EXPECT_EQ(nfe[1], chave);
  EXPECT_EQ(nfe[4], "AUTORIZADA");
  EXPECT_EQ(nfe[0].size(), 15u);
  EXPECT_EQ(nfe[8].substr(0, 10), hoje);
  const std::string xml = Pergunta("nfe/xml?ChaveNota=" + chave).Body;
  EXPECT_EQ(xml.rfind("<nfeProc", 0), 0u) << xml.substr(0, 200);
  for (const std::string& parte : {"Id=\"NFe" + chave + "\"", std::string("<det nItem=\"1\">"),
                                   std::string("<total>"), "<nProt>" + nfe[0] + "</nProt>"})
    EXPECT_NE(xml.find(parte), std::string::npos) << parte;
  EXPECT_NE(nfe[12].find(xml), std::string::npos);  // the consultation carries it too

  // Preview: the address of a PDF on this server; print: at the server's printer.
  const std::string endereco =
      rtl::Trim(Pergunta("nfe/imprime?ChaveNota=" + chave + "&url=1&ModoImpressao=PDF").Body);
  ASSERT_EQ(endereco.rfind("http://127.0.0.1:" + std::to_string(porta_) + "/", 0), 0u) << endereco;
  EXPECT_EQ(Pergunta(endereco).Body.rfind("%PDF-", 0), 0u);
  EXPECT_NE(Pergunta("nfe/imprime?ChaveNota=" + chave +
                     "&Impressora=&ModoImpressao=Impressora&quantidade=1&Url=0")
                .Body.find("OK"),
            std::string::npos);

  // Voiding a range, homologated under a protocol.
  const std::vector<std::string> inutilizada =
      Campos(Envia("nfe/inutiliza", {{"Ano", "26"},
                                     {"Serie", "1"},
                                     {"NFIni", "5"},
                                     {"NFFin", "5"},
                                     {"Justificativa", "Numeracao pulada"}})
                 .Body);
  ASSERT_GE(inutilizada.size(), 2u);
  EXPECT_EQ(inutilizada[1], "102");
  EXPECT_EQ(inutilizada[0].size(), 15u);

  // MDF-e: sent, authorised under another protocol, its whole document, then closed.
  const std::string manifesto = Gabarito("mdfe_simples.txt");
  const std::string chaveMDFe = ChaveDo(manifesto, "ID_3=MDFe");
  ASSERT_TRUE(testsupport::ChaveAcessoValida(chaveMDFe)) << chaveMDFe;
  const std::string recebido = Envia("mdfe/envia", {{"arquivo", manifesto}}).Body;
  EXPECT_NE(recebido.find("OK|" + chaveMDFe), std::string::npos) << recebido;
  const std::vector<std::string> mdfe = Consulta("mdfe", chaveMDFe);
  ASSERT_GE(mdfe.size(), 9u);
  EXPECT_EQ(mdfe[4], "AUTORIZADA");
  EXPECT_EQ(mdfe[0].size(), 15u);
  EXPECT_NE(mdfe[0], nfe[0]);
  EXPECT_EQ(mdfe[8].substr(0, 10), hoje);
  const std::string xmlMDFe = Pergunta("mdfe/xml?ChaveNota=" + chaveMDFe).Body;
  EXPECT_EQ(xmlMDFe.rfind("<mdfeProc", 0), 0u) << xmlMDFe.substr(0, 200);
  EXPECT_NE(xmlMDFe.find("<infMDFe"), std::string::npos);
  EXPECT_NE(xmlMDFe.find("<protMDFe"), std::string::npos);
  EXPECT_NE(
      rtl::Trim(Pergunta("mdfe/imprime?ChaveNota=" + chaveMDFe + "&Url=1").Body).find("/pdf?"),
      std::string::npos);
  EXPECT_EQ(Campos(Envia("mdfe/encerra", {{"ChaveNota", chaveMDFe}}).Body).at(1), "135");
  EXPECT_EQ(Consulta("mdfe", chaveMDFe).at(4), "ENCERRADA");

  // The other services the window calls are there, each answering in its own form.
  for (const char* caminho : {"cte/status", "mdfe/status", "nfce/status", "cte/modo?getconfig",
                              "nfe/conscad?CNPJConsCad=12345678000195&UF=RS"})
    EXPECT_EQ(Pergunta(caminho).StatusCode, 200) << caminho;
  EXPECT_NE(Pergunta("nfe/conscad?CNPJConsCad=12345678000195&UF=RS").Body.find("<cSit>1</cSit>"),
            std::string::npos);
  for (const char* caminho : {"nfe/email", "cte/email", "mdfe/email", "nfse/email", "nfce/email"})
    EXPECT_NE(Envia(caminho, {{"ChaveNota", chave}}).Body.find("OK"), std::string::npos) << caminho;

  // A key whose check digit is wrong: the authority's rejection.
  std::string errada = chave;
  errada[43] = errada[43] == '9' ? '0' : static_cast<char>(errada[43] + 1);
  const std::vector<std::string> recusada = Consulta("nfe", errada);
  ASSERT_GE(recusada.size(), 5u);
  EXPECT_EQ(recusada[2], testsupport::kCodigoChaveInvalida);
  EXPECT_EQ(recusada[4], "REJEITADA");
}

// Beside the manager, the program plays the demo's tax authority: the kit, configured with its
// addresses and trusting the certificate it wrote in the demo folder, signs in with a
// throw-away certificate and is answered in homologation; a message of production is refused.
TEST_F(GerenciadorDemoTest, TheKitReachesTheDemosTaxAuthorityInHomologationOnly) {
  Inicia();
  const std::string pem = pasta_ + "/" + hostdb::kArquivoCertificadoAutoridadeDemo;
  ASSERT_TRUE(std::filesystem::exists(pem));
  std::ofstream(pasta_ + "/nfeConfig.ini")
      << "[Kit]\nCaFile=" << pem << "\n[Servidores]\n"
      << testsupport::LinhasServidoresSefaz("https://127.0.0.1:" + std::to_string(portaSefaz_),
                                            {1, 2});
  const hostdb::TCertificadoDescartavel c =
      hostdb::CriaCertificadoDescartavel("CLIENTE DA DEMONSTRACAO", 7, 30, false);
  const std::string pfx = pasta_ + "/cliente.pfx";
  std::ofstream(pfx, std::ios::binary) << hostdb::EmpacotaPkcs12(c, "senha-de-teste", "cliente");
  edockit::TspdNFe nfe;
  nfe.LoadConfig(pasta_ + "/nfeConfig.ini");
  nfe.UF = "RS";
  nfe.CNPJ = "87412356000110";
  nfe.CaminhoCertificado = pfx;
  nfe.SenhaCertificado = "senha-de-teste";
  struct TCaso {
    edockit::TAmbiente ambiente;
    const char* cStat;
  };
  for (const TCaso& caso : {TCaso{edockit::TAmbiente::akHomologacao, "107"},
                            TCaso{edockit::TAmbiente::akProducao, "252"}}) {
    SCOPED_TRACE(caso.cStat);
    nfe.Ambiente = caso.ambiente;
    const std::string resposta = nfe.StatusDoServico();
    EXPECT_NE(resposta.find(std::string("<cStat>") + caso.cStat + "</cStat>"), std::string::npos)
        << resposta;
  }
  EXPECT_EQ(Para(), 0);
}

TEST_F(GerenciadorDemoTest, RefusesAPortOutOfRange) {
  std::string cmd = std::string(ZELTA_GERENCIADOR_EXE) + " --porta 70000 2>/dev/null";
  int estado = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(estado));
  EXPECT_EQ(WEXITSTATUS(estado), 2);
}

// A port another program holds: the person who ran the command reads why in Portuguese.
TEST_F(GerenciadorDemoTest, APortAlreadyTakenIsNamedInPortuguese) {
  int porta = 0;
  const int ocupada = testsupport::OpenLoopbackSocket(porta, true);
  const std::string saida = ::testing::TempDir() + "gerenciador_porta.txt";
  const std::string cmd =
      std::string(ZELTA_GERENCIADOR_EXE) + " --porta " + std::to_string(porta) + " 2>" + saida;
  const int estado = std::system(cmd.c_str());
  ::close(ocupada);
  ASSERT_TRUE(WIFEXITED(estado));
  EXPECT_EQ(WEXITSTATUS(estado), 1);
  std::ifstream in(saida);
  std::stringstream ss;
  ss << in.rdbuf();
  EXPECT_EQ(ss.str(), "zelta_gerenciador_demo: a porta " + std::to_string(porta) +
                          " de 127.0.0.1 já está em uso por outro programa (feche-o ou escolha "
                          "outra porta com --porta N)\n");
}

// Before the host has made the demo in the program's folder every request is refused, the
// demo's password too; once it has, a wrong password or none is refused and the demo's taken.
class GerenciadorDemoSenhaTest : public testsupport::DemoDatabaseTest {};

TEST_F(GerenciadorDemoSenhaTest, RefusesAWrongPasswordAndTakesTheDemos) {
  GerenciadorDemoPrograma programa;
  programa.Inicia();
  const std::string recusa = "Usuário ou senha inválidos";
  EXPECT_NE(programa.Pergunta("nfe/status", testsupport::kDemoEdocPassword).Body.find(recusa),
            std::string::npos);
  // What the host does once it has made the demo database.
  hostdb::CriaCertificadoDemo(db(), programa.Pasta(), programa.PortaSefaz());
  net::THttpResponse aceita;
  for (int tentativa = 0; tentativa < 100; ++tentativa) {
    aceita = programa.Pergunta("nfe/status", testsupport::kDemoEdocPassword);
    if (aceita.Body.find(recusa) == std::string::npos) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  EXPECT_NE(aceita.Body.find("Homologação"), std::string::npos) << aceita.Body;
  for (const char* senha : {"", "manager-demo-errada"})
    EXPECT_NE(programa.Pergunta("nfe/status", senha).Body.find(recusa), std::string::npos)
        << senha;
  EXPECT_EQ(programa.Para(), 0);
}

}  // namespace
