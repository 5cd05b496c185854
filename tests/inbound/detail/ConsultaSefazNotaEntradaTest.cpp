// The typed access key checked on the fake servers, by the clerk of the demo's branch that has
// the check on: the stored-XML service lists it as
// cancelled, or does not list it and the document-manager server synchronises once (137, then
// one more look-up) or refuses for overuse (656, no look-up); a key that is not 44 digits never
// reaches the service, and the server's password is in no log line. Then the same check
// against the demo's document manager as the run command starts it, over the files the host
// writes beside the demo database (the NF-e the demo's supplier issued to the branch).
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "host/servidores/FakeManagerEdoc.h"
#include "host/servidores/FakeZlt.h"
#include "host/servidores/ManagerEdocDemo.h"
#include "hostdb/demo/DemoCertificado.h"
#include "hostdb/demo/inbound/DemoNotasEntrada.h"
#include "inbound/intake/WS_MDE.h"
#include "platform/net/NetLog.h"
#include "platform/rtl/Scrambler.h"
#include "tests/inbound/NotasEntradaFixture.h"
#include "tests/support/ChavesSegredosTeste.h"

namespace {

constexpr const char* kSenha = "senha-do-xml-9731";
constexpr int kEmpresa = hostdb::kEmpresaConsultaChaveDemo;

class ConsultaSefazTest : public NotasEntradaTest {
 protected:
  ConsultaSefazTest() : NotasEntradaTest(kEmpresa) {
    RegistraServicoZlt();
    logAntigo = net::SetLogSink([this](net::TLogLevel, const std::string& t) { log += t + "\n"; });
    Exec("UPDATE ZELTA.CONFIG_ZELTA SET XML_WS_HOST = :H", {{"H", zlt.Host()}});
    Exec(
        "UPDATE ZELTA_NFE.PARAMETROS SET XML_HOST = '127.0.0.1', XML_PORTA = :P, XML_GRUPO ="
        " 'VALETAQUARI', XML_USUARIO = 'fiscal', XML_SENHA = :S, XML_HTTPS = 0"
        " WHERE CODIGO_EMPRESA = :E",
        {{"P", std::to_string(manager.Porta())}, {"S", rtl::StoredSecret(kSenha)}, {"E", kEmpresa}});
    cnpj = Texto("SELECT CNPJ FROM ZELTA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :E", {{"E", kEmpresa}});
    manager.EsperaCookie("ManagerAPIWeb=cnpj=" + cnpj +
                         "&grupo=VALETAQUARI&usuario=fiscal&senha=" + kSenha + ";");
  }
  ~ConsultaSefazTest() override {
    net::SetLogSink(logAntigo);
    EXPECT_EQ(log.find(kSenha), std::string::npos) << "the password in a log line";
    EXPECT_EQ(log.find("ManagerAPIWeb="), std::string::npos) << "the cookie in a log line";
  }

  // A new purchase note of model 55 whose key the clerk types.
  void Digitada(TF_Nota_Entrada_Detalhe_Novo& d, const std::string& chave) {
    CabecalhoCompra(d);
    Digita(d.DBEdtModeloDocumento, "55");
    ASSERT_TRUE(d.PnConsultaChaveAcesso->Visible()) << "the check is on for a new note";
    Digita(d.DBEdit_ChaveAcessoNFe, chave);
    vcl::UserTypeDate(d.dbDataEmissao, Hoje() - 2);  // saving closes the note, which needs it
  }

  testsupport::FakeZlt zlt;
  testsupport::FakeManagerEdoc manager{"|"};
  std::string log, cnpj;
  net::TLogSink logAntigo;
};

}  // namespace

TEST_F(ConsultaSefazTest, ACancelledKeyIsShownAndBlocksTheNextSave) {
  const std::string chave = ChaveNota(Hoje() - 2, 45301);
  zlt.Lista({chave, "CANCELADA"});
  Abre();
  NoNovo([&](TF_Nota_Entrada_Detalhe_Novo& d) {
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                    "Não é permitido gravar essa Nota pois ela se encontra CANCELADA na SEFAZ! "
                    "Por favor, verifique!");
    Digitada(d, chave);
    EXPECT_EQ(d.LblResultadoSefaz->Caption(), "Nota Cancelada na SEFAZ!");
    EXPECT_TRUE(d.SBResultadoSefazErro->Visible());
    EXPECT_FALSE(d.SBResultadoSefazOk->Visible());
    EXPECT_EQ(d.ErroChaveAcessoSefaz, "CANCELADA");
    EXPECT_TRUE(d.TimerSefaz->Enabled()) << "the label goes by itself";
    testsupport::Screenshot(d, "nota_entrada_chave_cancelada");
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                    "Não é permitido gravar essa Nota com a Chave de acesso " + chave +
                        " pois ela se encontra com a situação CANCELADA, na SEFAZ!");
    vcl::UserClick(d.B_Grava);
    EXPECT_EQ(d.ModalResult(), vcl::mrNone);
    // The timer hides the label.
    d.TimerSefaz->OnTimer(d.TimerSefaz);
    EXPECT_FALSE(d.LblResultadoSefaz->Visible());
  });
  EXPECT_EQ(dialogos.Pending(), 0);
  const auto pedidos = zlt.Pedidos();
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(pedidos[0].Argumentos.at("grupo"), "VALETAQUARI");
  EXPECT_EQ(pedidos[0].Argumentos.at("cnpj"), cnpj);
  EXPECT_EQ(pedidos[0].Argumentos.at("limit"), "50");
  EXPECT_EQ(pedidos[0].Argumentos.at("customwhere"), " chave like '" + chave + "'");
  EXPECT_TRUE(manager.Pedidos("nfe/envia").empty()) << "a listed key needs no synchronisation";
}

TEST_F(ConsultaSefazTest, AKeyNotListedSynchronisesOnceAndThenIsReportedNotFound) {
  struct Caso {
    const char* codigo;
    const char* rotulo;  // after the synchronisation
    std::size_t consultas;
    const char* erro;
  } casos[] = {
      {"137", "Nota não localizada na SEFAZ! Tente a opção Sincronizar!", 2, "NÃO LOCALIZADA"},
      {"656", "Consumo indevido, tente mais tarde.", 1, "NÃO LOCALIZADA"},
  };
  Abre();
  std::int64_t numero = 45310;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.codigo);
    manager.SimulaSincronismoDFe({c.codigo});
    const std::size_t antes = zlt.Pedidos().size();
    const std::size_t enviosAntes = manager.Pedidos("nfe/envia").size();
    NoNovo([&](TF_Nota_Entrada_Detalhe_Novo& d) {
      if (std::string(c.codigo) == "137")
        dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                        "Nota não localizada na SEFAZ! Pode ser que existam Documentos que não "
                        "foram sincronizados!");
      Digitada(d, ChaveNota(Hoje() - 2, ++numero));
      EXPECT_EQ(d.LblResultadoSefaz->Caption(), c.rotulo);
      EXPECT_EQ(d.ErroChaveAcessoSefaz, c.erro);
    });
    EXPECT_EQ(dialogos.Pending(), 0);
    EXPECT_EQ(zlt.Pedidos().size() - antes, c.consultas);
    const auto envios = manager.Pedidos("nfe/envia");
    ASSERT_EQ(envios.size() - enviosAntes, 1u) << "one synchronisation";
    EXPECT_EQ(envios.back().Campo("arquivo"), "RG9jdW1lbnRvPWRmZQ==");
  }
}

TEST_F(ConsultaSefazTest, TheSynchronisationsAnswerIsShownAndAShortKeyIsNeverSent) {
  manager.SimulaSincronismoDFe({"137"});
  Abre();
  NoNovo([&](TF_Nota_Entrada_Detalhe_Novo& d) {
    CabecalhoCompra(d);
    Digita(d.DBEdtModeloDocumento, "55");
    // 43 digits: the service is not asked.
    Digita(d.DBEdit_ChaveAcessoNFe, ChaveNota(Hoje() - 2, 45320).substr(0, 43));
    EXPECT_EQ(d.LblResultadoSefaz->Caption(), "Informe os 44 dígitos da chave de acesso.");
    EXPECT_TRUE(zlt.Pedidos().empty());
    // A listed key: authorised at once; the synchronisation button asks the server and looks
    // the key up again.
    const std::string chave = ChaveNota(Hoje() - 2, 45321);
    zlt.Lista({chave, "AUTORIZADA"});
    Digita(d.DBEdit_ChaveAcessoNFe, chave);
    EXPECT_EQ(d.ErroChaveAcessoSefaz, "N");
    EXPECT_TRUE(d.SBResultadoSefazOk->Visible());
    ASSERT_TRUE(d.SBSinconizaSEFAZ->Enabled());
    vcl::UserClick(d.SBSinconizaSEFAZ);
    EXPECT_EQ(d.ErroChaveAcessoSefaz, "N");
    EXPECT_TRUE(d.SBResultadoSefazOk->Visible());
    EXPECT_FALSE(d.LblResultadoSefaz->Visible());
  });
  EXPECT_EQ(zlt.Pedidos().size(), 2u);
  EXPECT_EQ(manager.Pedidos("nfe/envia").size(), 1u);
  // Credentials the server refuses: its answer is shown with the error icon, and the key
  // stays not found.
  Exec("UPDATE ZELTA_NFE.PARAMETROS SET XML_SENHA = :S WHERE CODIGO_EMPRESA = :E",
       {{"S", rtl::StoredSecret("outra-senha-qualquer")}, {"E", kEmpresa}});
  NoNovo([&](TF_Nota_Entrada_Detalhe_Novo& d) {
    Digitada(d, ChaveNota(Hoje() - 2, 45322));
    EXPECT_NE(d.LblResultadoSefaz->Caption().find("Usuário ou senha inválidos"), std::string::npos)
        << d.LblResultadoSefaz->Caption();
    EXPECT_TRUE(d.SBResultadoSefazErro->Visible());
    EXPECT_EQ(d.ErroChaveAcessoSefaz, "NÃO LOCALIZADA");
  });
}

// The database copied without its key file: the manager's password stored by the other
// installation is not read, the clerk is told in Portuguese to type it again, and nothing is
// sent with a wrong password.
TEST_F(ConsultaSefazTest, APasswordStoredByAnotherInstallationIsAskedForAgain) {
  const std::string nossa = std::getenv(rtl::kSecretsKeyVariable);
  testsupport::ChavesSegredosTeste chaves;
  rtl::UseSecretsKeyFile(chaves.Nova("outra-instalacao.chave"));
  const std::string deOutra = rtl::StoredSecret(kSenha);
  rtl::UseSecretsKeyFile(nossa);
  Exec("UPDATE ZELTA_NFE.PARAMETROS SET XML_SENHA = :S WHERE CODIGO_EMPRESA = :E",
       {{"S", deOutra}, {"E", kEmpresa}});
  const size_t consultas = zlt.Pedidos().size();
  Abre();
  NoNovo([&](TF_Nota_Entrada_Detalhe_Novo& d) { Digitada(d, ChaveNota(Hoje() - 2, 45323)); });
  // What the module's error window shows the clerk, at each look-up the window tries.
  ASSERT_FALSE(erros.empty());
  for (const std::string& e : erros)
    EXPECT_EQ(e,
              "A senha guardada foi cifrada com a chave de outra instalação (o banco de dados "
              "veio sem o seu arquivo de chave?) e não pode ser lida aqui. Digite a senha (ou o "
              "token) de novo no cadastro.");
  erros.clear();
  EXPECT_EQ(zlt.Pedidos().size(), consultas);
  EXPECT_TRUE(manager.Pedidos("nfe/envia").empty());
}

namespace {

// The demo's folder as the host writes it when it makes the demo (the addressed documents the
// authority holds, the manager's password) and the demo's servers over it as
// zelta_gerenciador_demo runs them, checking the demo's manager password; only the port
// differs, so that tests run side by side.
class ConsultaSefazDemoTest : public NotasEntradaTest {
 protected:
  ConsultaSefazDemoTest()
      : NotasEntradaTest(kEmpresa),
        pasta(CriaPasta()),
        servidores(pasta, testsupport::kDemoEdocPassword, 0, 0) {
    // As the module does when it loads.
    RegistraServicoZlt();
    hostdb::CriaCertificadoDemo(db(), pasta, servidores.autoridade->Sefaz().Porta());
    // The one write: the branch's stored-XML service and manager at this test's port.
    const std::string porta = std::to_string(servidores.manager.Porta());
    Exec("UPDATE ZELTA.CONFIG_ZELTA SET XML_WS_HOST = :H", {{"H", "http://127.0.0.1:" + porta}});
    Exec("UPDATE ZELTA_NFE.PARAMETROS SET XML_PORTA = :P WHERE CODIGO_EMPRESA = :E",
         {{"P", porta}, {"E", kEmpresa}});
  }
  ~ConsultaSefazDemoTest() override {
    std::error_code ec;
    std::filesystem::remove_all(pasta, ec);
  }
  static std::string CriaPasta() {
    std::string modelo = (std::filesystem::temp_directory_path() / "zelta-chave.XXXXXX").string();
    return ::mkdtemp(modelo.data());
  }
  // A new purchase of model 55: the issue day, then the key, typed.
  void Digitada(TF_Nota_Entrada_Detalhe_Novo& d, const std::string& chave, rtl::TDateTime emissao) {
    CabecalhoCompra(d);
    Digita(d.DBEdtModeloDocumento, "55");
    ASSERT_TRUE(d.PnConsultaChaveAcesso->Visible()) << "the demo checks a new note's key";
    vcl::UserTypeDate(d.dbDataEmissao, emissao);
    Digita(d.DBEdit_ChaveAcessoNFe, chave);
  }

  const std::string pasta;
  testsupport::TServidoresDemo servidores;
};

}  // namespace

// The supplier's NF-e to the branch is authorised; the one the supplier cancelled is refused; a
// key the authority does not hold is looked up, synchronised once and reported not found.
TEST_F(ConsultaSefazDemoTest, TheDemosManagerAnswersForTheDocumentsItsAuthorityHolds) {
  const std::vector<hostdb::TNFeEmitidaDemo> emitidas = hostdb::NFeEmitidasConsultaChaveDemo(db());
  ASSERT_EQ(emitidas.size(), 2u);
  const hostdb::TNFeEmitidaDemo& compra = emitidas[0];
  const hostdb::TNFeEmitidaDemo& cancelada = emitidas[1];
  ASSERT_EQ(cancelada.situacao, "CANCELADA");
  struct Caso {
    const char* nome;
    std::string chave;
    rtl::TDateTime emissao;
    const char* dialogo;  // "" none
    const char* erro;
    bool ok;
  } casos[] = {
      {"authorised", compra.chave, compra.emissao, "", "N", true},
      {"cancelled", cancelada.chave, cancelada.emissao, "se encontra CANCELADA na SEFAZ!",
       "CANCELADA", false},
      {"unknown", ChaveNota(Hoje() - 2, 45399), Hoje() - 2,
       "Nota não localizada na SEFAZ! Pode ser que existam Documentos que não foram sincronizados!",
       "NÃO LOCALIZADA", false},
  };
  Abre();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    NoNovo([&](TF_Nota_Entrada_Detalhe_Novo& d) {
      if (*c.dialogo) dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk, c.dialogo);
      Digitada(d, c.chave, c.emissao);
      EXPECT_EQ(d.ErroChaveAcessoSefaz, c.erro);
      EXPECT_EQ(d.SBResultadoSefazOk->Visible(), c.ok);
      EXPECT_EQ(d.SBResultadoSefazErro->Visible(), !c.ok);
      if (!c.ok) testsupport::Screenshot(d, std::string("nota_entrada_chave_demo_") + c.nome);
    });
    EXPECT_EQ(dialogos.Pending(), 0);
  }
  // Only the unknown key made the manager synchronise.
  EXPECT_EQ(servidores.manager.Pedidos("nfe/envia").size(), 1u);
  EXPECT_EQ(servidores.autoridade->XmlArmazenado().Pedidos().size(), 4u);
}

// A manager password the demo's server does not know: the stored-XML service does not list the
// key, and the synchronisation's refusal is shown in Portuguese beside the key.
TEST_F(ConsultaSefazDemoTest, TheDemosManagerRefusesAnotherPassword) {
  Exec("UPDATE ZELTA_NFE.PARAMETROS SET XML_SENHA = :S WHERE CODIGO_EMPRESA = :E",
       {{"S", rtl::StoredSecret("outra-senha-qualquer")}, {"E", kEmpresa}});
  Abre();
  NoNovo([&](TF_Nota_Entrada_Detalhe_Novo& d) {
    Digitada(d, ChaveNota(Hoje() - 2, 45398), Hoje() - 2);
    EXPECT_EQ(d.LblResultadoSefaz->Caption().find("EXCEPTION"), std::string::npos);
    EXPECT_NE(d.LblResultadoSefaz->Caption().find("Usuário ou senha inválidos"), std::string::npos)
        << d.LblResultadoSefaz->Caption();
    EXPECT_EQ(d.ErroChaveAcessoSefaz, "NÃO LOCALIZADA");
  });
  EXPECT_EQ(dialogos.Pending(), 0);
}
