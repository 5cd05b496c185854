// The in-process e-document manager: the chooser, the kit components' set-up from their files
// and the company's parameters, the kit against a fake tax authority, and the window's frame
// (configuration write-back, printer choice, service status, modes and certificate expiry).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "edoc/manager/U_ControleTipoDocumento.h"
#include "edoc/native/U_eDoc_Nativo.h"
#include "hostdb/Demo.h"
#include "platform/print/ReportRender.h"
#include "platform/rtl/IniFiles.h"
#include "platform/rtl/Scrambler.h"
#include "platform/rtl/SysUtils.h"
#include "tests/edoc/EdocFixture.h"
#include "tests/support/CertificadoTeste.h"
#include "host/servidores/FakeSefaz.h"

using namespace vcl;
namespace fs = std::filesystem;

namespace {

void Grava(const std::string& arquivo, const std::string& texto) {
  std::ofstream(arquivo, std::ios::binary) << texto;
}

std::string Le(const std::string& arquivo) {
  std::ifstream in(arquivo, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

class EdocNativoTest : public EdocTest {
 protected:
  EdocNativoTest() : sefaz(certificado.ArquivoAutoridade()) {
    std::string modelo = (fs::temp_directory_path() / "zelta-kit.XXXXXX").string();
    pasta = mkdtemp(modelo.data());
    pastaAntiga_ = SetPastaConfiguracaoKit(pasta);
    fs::create_directories(pasta + "/tmp");
    const char* tmp = std::getenv("TMPDIR");
    tmpAntigo_ = tmp ? tmp : "";
    setenv("TMPDIR", (pasta + "/tmp/").c_str(), 1);
    impressorasAntigas_ = print::SetListaImpressoras([] {
      return std::vector<std::string>{"HP LaserJet 400", "Zebra ZT230"};
    });
    // A company of the test's own, signing with the test's certificate, which the fake authority
    // takes: its set-up is what these tests read back. Its invoice on a load of its own.
    hostdb::CriaEmpresaDemo(db(), kEmpresa, "Frigorífico Serra do Kit Ltda", "FRIG", 100);
    Exec("UPDATE ZELTA_FIS.EMPRESA SET CNPJ = :C WHERE CODIGO_EMPRESA = :E",
         {{"C", std::string(kCnpj)}, {"E", kEmpresa}});
    Exec("UPDATE ZELTA_VEN.PARAMETROS SET UTILIZA_NFE = 1, VERSAO_XML_NFE = '4.00'"
         " WHERE CODIGO_EMPRESA = :E",
         {{"E", kEmpresa}});
    Exec(
        "INSERT INTO ZELTA_NFE.PARAMETROS (CODIGO_EMPRESA, MENSAGEIRO, CAMINHO_CERTIFICADO,"
        " SENHA_CERTIFICADO, ARQUIVO_LOGO) VALUES (:E, NULL, :C, :S, '/logos/vale.png')",
        {{"E", kEmpresa}, {"C", certificado.ArquivoPfx()}, {"S", certificado.Senha()}});
    nota = hostdb::CriaNFeDemo(db(), hostdb::TTipoNFeDemo::Simples, kEmpresa);
    romaneio = RomaneiosComNotas(kEmpresa).at(0);
    SetEmpresa(kEmpresa);  // the clerk works in it
    EscreveConfiguracoes("");
  }
  ~EdocNativoTest() override {
    print::SetListaImpressoras(impressorasAntigas_);
    if (tmpAntigo_.empty())
      unsetenv("TMPDIR");
    else
      setenv("TMPDIR", tmpAntigo_.c_str(), 1);
    SetPastaConfiguracaoKit(pastaAntiga_);
    F_eDoc_Nativo = nullptr;
    std::error_code ec;
    fs::remove_all(pasta, ec);
  }

  // The three kit files, pointing at the fake authority; linhasKit go into each [Kit].
  void EscreveConfiguracoes(const std::string& linhasKit) {
    Grava(pasta + "/nfeConfig.ini",
          sefaz.Configuracao("CNPJ=11111111000191\nUF=SP\nCaminhoCertificado=/nada.pfx\n"
                             "DiretorioXmlDestinatario=" +
                             pasta + "/xml\n" + linhasKit));
    Grava(pasta + "/cteConfig.ini", "[Kit]\nUF=SP\nDiretorioTemplates=/modelos/cte\n");
    Grava(pasta + "/mdfeConfig.ini", "[Kit]\nUF=SP\nDiretorioTemplates=/modelos/mdfe\n");
  }

  IImplementsEdoc* Gerenciador(double empresa = kEmpresa) {
    IImplementsEdoc* g = nullptr;
    RetornaGerenciadorEdoc(0, g, empresa);
    janelas.push_back(dynamic_cast<TF_eDoc*>(g));
    return g;
  }
  TF_eDoc_Nativo* Nativo(double empresa = kEmpresa) {
    auto* j = dynamic_cast<TF_eDoc_Nativo*>(Gerenciador(empresa));
    EXPECT_NE(j, nullptr);
    return j;
  }

  // The test's companies, codes no demo company takes: the one the tests open and a branch.
  static constexpr int kEmpresa = 28;
  static constexpr const char* kCnpj = "92615348000101";
  static constexpr int kFilial = 29;
  void SegundaEmpresa() {
    Exec(
        "INSERT INTO ZELTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CNPJ, UF)"
        " VALUES (:E, 'FILIAL BAHIA', '22333444000181', 'BA')",
        {{"E", kFilial}});
    Exec(
        "INSERT INTO ZELTA_NFE.PARAMETROS (CODIGO_EMPRESA, MENSAGEIRO, CAMINHO_CERTIFICADO,"
        " SENHA_CERTIFICADO) VALUES (:E, 'N', '/certificados/filial.pfx', 'outra')",
        {{"E", kFilial}});
  }

  testsupport::TCertificadoTeste certificado;
  testsupport::FakeSefaz sefaz;
  std::string pasta;
  std::int64_t nota = 0, romaneio = 0;  // the company's invoice and its load

 private:
  std::string pastaAntiga_;
  std::string tmpAntigo_;
  print::TListaImpressoras impressorasAntigas_;
};

TEST_F(EdocNativoTest, TheSelectorChoosesTheWindowAndTheCompanyOverridesTheKitFiles) {
  struct Caso {
    const char* mensageiro;  // nullptr: NULL in the column
    bool servidor;
  } casos[] = {{"M", true}, {"m", false}, {" M", false}, {"N", false}, {nullptr, false}};
  for (const Caso& c : casos) {
    Exec("UPDATE ZELTA_NFE.PARAMETROS SET MENSAGEIRO = :M WHERE CODIGO_EMPRESA = :E",
         {{"M", c.mensageiro ? rtl::Variant(std::string(c.mensageiro)) : rtl::Variant()},
          {"E", kEmpresa}});
    IImplementsEdoc* g = Gerenciador();
    const std::string quem = c.mensageiro ? c.mensageiro : "NULL";
    auto* nativo = dynamic_cast<TF_eDoc_Nativo*>(g);
    EXPECT_EQ(nativo == nullptr, c.servidor) << quem;
    if (!nativo) continue;
    EXPECT_EQ(F_eDoc_Nativo, nativo);
    EXPECT_EQ(nativo->spdNFe->CNPJ, kCnpj) << quem;
    EXPECT_EQ(nativo->spdNFe->UF, "RS");
    EXPECT_EQ(nativo->spdNFe->CaminhoCertificado, certificado.ArquivoPfx());
    EXPECT_EQ(nativo->spdNFe->SenhaCertificado, certificado.Senha());
    EXPECT_FALSE(nativo->spdNFe->AtualizarArquivoServidores);
    EXPECT_EQ(nativo->spdNFe->DiretorioXmlDestinatario, pasta + "/xml");  // from the file
    EXPECT_EQ(nativo->spdNFe->DanfeSettings.LogotipoEmitente, "/logos/vale.png");
    EXPECT_EQ(nativo->spdCTe->CNPJ, kCnpj);
    EXPECT_EQ(nativo->spdCTe->DiretorioTemplates, "/modelos/cte");
    EXPECT_EQ(nativo->spdCTe->DacteSettings.LogotipoEmitente, "/logos/vale.png");
    EXPECT_EQ(nativo->spdMDFe->UF, "RS");
    EXPECT_EQ(nativo->spdMDFe->DiretorioTemplates, "/modelos/mdfe");
    EXPECT_EQ(nativo->spdMDFe->DAMDFESettings->LogotipoEmitente, "/logos/vale.png");
  }

  // Without a parameter row: in process, and the company sets nothing on the components.
  Exec("DELETE FROM ZELTA_NFE.PARAMETROS WHERE CODIGO_EMPRESA = :E", {{"E", kEmpresa}});
  EXPECT_EQ(RetornaMensageiro(kEmpresa), "");
  TF_eDoc_Nativo* semLinha = Nativo();
  ASSERT_NE(semLinha, nullptr);
  EXPECT_EQ(semLinha->spdNFe->CNPJ, "");
  EXPECT_EQ(semLinha->spdNFe->CaminhoCertificado, "");
  EXPECT_EQ(semLinha->spdCTe->UF, "");
}

TEST_F(EdocNativoTest, EachCreatedComponentKeepsItsOwnCompany) {
  SegundaEmpresa();
  TF_eDoc_Nativo* janela = Nativo();
  ASSERT_NE(janela, nullptr);
  std::unique_ptr<edockit::TspdNFe> filial = CriaComponenteNFe(kFilial);
  std::unique_ptr<edockit::TspdCTe> filialCTe = CriaComponenteCTe(kFilial);
  EXPECT_EQ(ParametrosEdoc().CNPJ, "22333444000181");
  EXPECT_EQ(RetornaMensageiro(kEmpresa), "");
  EXPECT_EQ(ParametrosEdoc().CNPJ, "22333444000181");  // the selector leaves the set alone
  EXPECT_EQ(janela->spdNFe->CNPJ, kCnpj);
  EXPECT_EQ(janela->spdNFe->SenhaCertificado, certificado.Senha());
  EXPECT_EQ(filial->CNPJ, "22333444000181");
  EXPECT_EQ(filial->UF, "BA");
  EXPECT_EQ(filial->CaminhoCertificado, "/certificados/filial.pfx");
  EXPECT_EQ(filial->SenhaCertificado, "outra");
  EXPECT_EQ(filial->DanfeSettings.LogotipoEmitente, "");
  EXPECT_EQ(filialCTe->CNPJ, "22333444000181");

  // Without its file a component keeps its own values, the company's included.
  fs::remove(pasta + "/nfeConfig.ini");
  std::unique_ptr<edockit::TspdNFe> semArquivo = CriaComponenteNFe(kEmpresa);
  EXPECT_EQ(semArquivo->CNPJ, "");
  EXPECT_TRUE(semArquivo->AtualizarArquivoServidores);
}

TEST_F(EdocNativoTest, TheStateTimeZoneAndTheEventDateTime) {
  // The demo's time zone of Rio Grande do Sul.
  EXPECT_EQ(RetornaFusoHorario("RS"), "-03:00");
  EXPECT_EQ(RetornaFusoHorario("XX"), "");
  std::string texto;
  FormataDataHoraUTC(RetornaFusoHorario("RS"), texto, rtl::EncodeDateTime(2024, 5, 10, 14, 30, 0));
  EXPECT_EQ(texto, "2024-05-10T14:30:00-03:00");
}

TEST_F(EdocNativoTest, TheKitAsksTheAuthorityWithTheCompanyCertificate) {
  std::unique_ptr<edockit::TspdNFe> nfe = CriaComponenteNFe(kEmpresa);
  TRetornoManager r;
  LerRetornoStatusServico(nfe->StatusDoServico(), r);
  EXPECT_EQ(r.situacao, "107");
  EXPECT_EQ(r.descricaoRetorno, "Servico em Operacao");
  auto pedidos = sefaz.Pedidos("NFeStatusServico");
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(pedidos[0].Autorizador, "RS");
  EXPECT_NE(pedidos[0].Mensagem.find("<cUF>43</cUF>"), std::string::npos);
  EXPECT_NE(pedidos[0].Mensagem.find("<tpAmb>2</tpAmb>"), std::string::npos);
  EXPECT_EQ(pedidos[0].Acao,
            "http://www.portalfiscal.inf.br/nfe/wsdl/NFeStatusServico4/nfeStatusServicoNF");

  // Contingency modes go to their own authority.
  nfe->ModoOperacao = edockit::TModoOperacao::moSVCAN;
  nfe->StatusDoServico();
  nfe->ModoOperacao = edockit::TModoOperacao::moSVCRS;
  nfe->StatusDoServico();
  pedidos = sefaz.Pedidos("NFeStatusServico");
  ASSERT_EQ(pedidos.size(), 3u);
  EXPECT_EQ(pedidos[1].Autorizador, "SVC-AN");
  EXPECT_EQ(pedidos[2].Autorizador, "SVC-RS");

  // The certificate's end of validity, as the certificate holds it.
  const rtl::TDateTime vence = nfe->VencimentoCertificado();
  EXPECT_EQ(rtl::FormatDateTime("yyyy-mm-dd", vence), certificado.ValidoAteUtc().substr(0, 10));

  // A certificate of another authority, or a wrong password, gets nowhere.
  testsupport::TCertificadoTeste estranho(30);
  nfe->CaminhoCertificado = estranho.ArquivoPfx();
  nfe->SenhaCertificado = estranho.Senha();
  EXPECT_THROW(nfe->StatusDoServico(), rtl::Exception);
  nfe->CaminhoCertificado = certificado.ArquivoPfx();
  nfe->SenhaCertificado = "errada";
  EXPECT_THROW(nfe->StatusDoServico(), rtl::Exception);
  EXPECT_EQ(sefaz.Pedidos("NFeStatusServico").size(), 3u);
  // The password is never written to the network log.
  EXPECT_EQ(logRede.find(certificado.Senha()), std::string::npos);
}

TEST_F(EdocNativoTest, FirstStartWritesTheIntervalsAndAVanishedPrinterIsNotSelected) {
  fs::remove(pasta + "/nfeConfig.ini");
  rtl::TIniFile(TF_eDoc_Nativo::ArquivoImpressora()).WriteString("NFe", "Printer", "Epson antiga");
  TF_eDoc_Nativo* j = Nativo();
  ASSERT_NE(j, nullptr);
  EXPECT_EQ(j->FIntervaloConsultaSefaz, 5000);
  EXPECT_EQ(j->FNumeroTentativas, 2);
  const rtl::TIniFile escrito(pasta + "/nfeConfig.ini");
  EXPECT_EQ(escrito.ReadString("NFe", "IntervaloConsulta", ""), "5000");
  EXPECT_EQ(escrito.ReadString("NFe", "NumeroTentativas", ""), "2");
  EXPECT_EQ(j->cmbImpressoras->Items()->Count(), 3);  // two printers and the empty entry
  EXPECT_EQ(j->cmbImpressoras->Items()->Get(2), "");
  EXPECT_EQ(j->cmbImpressoras->ItemIndex(), -1);

  // A printer the clerk picks in the window is remembered and selected by the next window.
  PoeNaChave(14, {romaneio});
  dialogos.Modal("F_eDoc_Nativo", [&](TForm& f) {
    j->cmbImpressoras->UserSelect(1);
    Fecha(f);
  });
  j->gerenciarRomaneio();
  EXPECT_EQ(rtl::TIniFile(TF_eDoc_Nativo::ArquivoImpressora()).ReadString("NFe", "Printer", ""),
            "Zebra ZT230");
  TF_eDoc_Nativo* outra = Nativo();
  EXPECT_EQ(outra->cmbImpressoras->Text(), "Zebra ZT230");

  // Values of the file are used and not rewritten; a value that is no number stops creation.
  EscreveConfiguracoes("");
  Grava(pasta + "/nfeConfig.ini",
        Le(pasta + "/nfeConfig.ini") + "\n[NFe]\nIntervaloConsulta=800\nNumeroTentativas=7\n");
  TF_eDoc_Nativo* lida = Nativo();
  EXPECT_EQ(lida->FIntervaloConsultaSefaz, 800);
  EXPECT_EQ(lida->FNumeroTentativas, 7);
  Grava(pasta + "/nfeConfig.ini", "[NFe]\nIntervaloConsulta=cinco\n");
  IImplementsEdoc* g = nullptr;
  EXPECT_THROW(RetornaGerenciadorEdoc(0, g, kEmpresa), rtl::EConvertError);
}

TEST_F(EdocNativoTest, TheInvoiceEntryShowsTheKitStatusBlock) {
  TF_eDoc_Nativo* j = Nativo();
  ASSERT_NE(j, nullptr);
  dialogos.Modal("F_eDoc_Nativo", [&](TForm& f) {
    EXPECT_EQ(j->lblAmbiente->Caption(), "Homologação");
    EXPECT_EQ(j->lblSefaz->Caption(), "Serviço em operação");
    EXPECT_EQ(j->lblScan->Caption(), "Status do serviço não consultado - SEFAZ em Operação");
    EXPECT_EQ(j->Label22->Caption(), "Situação SVC-AN");
    ASSERT_EQ(j->comboModo->Items()->Count(), 3);
    EXPECT_EQ(j->comboModo->Items()->Get(1), "SVC-AN");
    EXPECT_EQ(j->comboModo->Text(), "Normal");
    EXPECT_FALSE(j->GroupBoxMotivoContingencia->Visible());
    EXPECT_EQ(j->lblInfoDataCertificado->Caption(), certificado.ValidoAteUtc().substr(8, 2) + "/" +
                                                        certificado.ValidoAteUtc().substr(5, 2) +
                                                        "/" +
                                                        certificado.ValidoAteUtc().substr(0, 4));
    testsupport::Screenshot(f, "eDoc_Nativo_NFe");
    Fecha(f);
  });
  j->gerenciarNFe(static_cast<int>(nota));
  EXPECT_EQ(sefaz.Pedidos("NFeStatusServico").size(), 1u);  // the normal server answered 107
  EXPECT_EQ(j->spdNFe->ModoOperacao, edockit::TModoOperacao::moNormal);
}

TEST_F(EdocNativoTest, TheCTeCancellationOutsideItsRunSendsNothing) {
  TF_eDoc_Nativo* j = Nativo();
  ASSERT_NE(j, nullptr);
  // Without the cancel command there is no dialog and so no answer to act on.
  EXPECT_THROW(j->gerenciaCancelamentoCTe(nullptr), rtl::Exception);
  EXPECT_TRUE(sefaz.Pedidos().empty());
  EXPECT_TRUE(manager.Pedidos().empty());
}

TEST_F(EdocNativoTest, AStoppedServerSendsTheCheckToTheContingencyServer) {
  sefaz.Responde("NFeStatusServico", [](const testsupport::TPedidoSefaz& p) {
    return p.Autorizador == "RS"
               ? testsupport::FakeSefaz::Status("108", "Servico Paralisado Momentaneamente")
               : testsupport::FakeSefaz::Status("107", "Servico em Operacao");
  });
  EscreveConfiguracoes("ModoOperacao=EPEC\nAmbiente=1\n");
  TF_eDoc_Nativo* j = Nativo();
  ASSERT_NE(j, nullptr);
  dialogos.Modal("F_eDoc_Nativo", [&](TForm& f) {
    EXPECT_EQ(j->lblAmbiente->Caption(), "Produção");
    EXPECT_EQ(j->lblSefaz->Caption(), "Servico Paralisado Momentaneamente");
    EXPECT_EQ(j->lblScan->Caption(), "Serviço em operação");
    EXPECT_TRUE(j->GroupBoxMotivoContingencia->Visible());  // the kit is in contingency
    testsupport::Screenshot(f, "eDoc_Nativo_Contingencia");
    Fecha(f);
  });
  j->gerenciarNFe(static_cast<int>(nota));
  const auto pedidos = sefaz.Pedidos("NFeStatusServico");
  ASSERT_EQ(pedidos.size(), 2u);
  EXPECT_EQ(pedidos[1].Autorizador, "SVC-AN");
  EXPECT_EQ(j->spdNFe->ModoOperacao, edockit::TModoOperacao::moEPEC);  // put back

  // A state of neither list: the mode stays normal for the second check.
  j->spdNFe->UF = "EX";
  j->verificarStatusServico();
  EXPECT_EQ(j->lblScan->Caption(), "Não foi possível verificar o status do serviço");
}

TEST_F(EdocNativoTest, ModeChangesAndCertificateNotices) {
  TF_eDoc_Nativo* j = Nativo();
  ASSERT_NE(j, nullptr);
  dialogos.Expect(DialogKind::MessageDlg, mrOk,
                  "Modo de Emissão alterado com sucesso para Contingência SVC-AN\r"
                  "Informe o Motivo da Contingência.");
  j->alterarModoNFe("SVC-AN");
  EXPECT_EQ(j->spdNFe->ModoOperacao, edockit::TModoOperacao::moSVCAN);
  EXPECT_TRUE(j->GroupBoxMotivoContingencia->Visible());
  // FS-DA is no mode of the in-process NF-e: nothing changes.
  dialogos.Expect(DialogKind::MessageDlg, mrOk, "Contingência FS-DA");
  j->alterarModoNFe("FS-DA");
  EXPECT_EQ(j->spdNFe->ModoOperacao, edockit::TModoOperacao::moSVCAN);
  dialogos.Expect(DialogKind::MessageDlg, mrOk, "alterado com sucesso para Normal");
  j->alterarModoNFe("Normal");
  EXPECT_EQ(j->spdNFe->ModoOperacao, edockit::TModoOperacao::moNormal);
  EXPECT_FALSE(j->GroupBoxMotivoContingencia->Visible());

  // The state lists compare whole codes.
  EXPECT_TRUE(EstadoNaLista("RS", kEstadosSvcAnNFe));
  EXPECT_FALSE(EstadoNaLista("S", kEstadosSvcAnNFe));
  EXPECT_FALSE(EstadoNaLista("C,", kEstadosSvcAnNFe));
  EXPECT_TRUE(EstadoNaLista("pr", kEstadosSvcRsNFe));

  j->setarParametrosEDoc();
  j->VerificaVencimentoCertificado("nfse");
  EXPECT_EQ(j->lblInfoCertificado->Caption(), "Data de Validade do Certificado não encontrada!");
  j->spdNFe->CaminhoCertificado = pasta + "/nao-existe.pfx";
  dialogos.Expect(DialogKind::MessageDlg, mrOk,
                  "Não foi possível localizar o certificado digital. Favor verifique o parâmetro "
                  "\"caminho do certificado\"!");
  j->VerificaVencimentoCertificado("nfe");
}

TEST_F(EdocNativoTest, ACertificateAboutToExpireIsAnnounced) {
  testsupport::TCertificadoTeste curto(10);
  host_.FixClock(rtl::Now());  // the database counts the days from its own clock
  Exec("UPDATE ZELTA_NFE.PARAMETROS SET CAMINHO_CERTIFICADO = :C, SENHA_CERTIFICADO = :S"
       " WHERE CODIGO_EMPRESA = :E",
       {{"C", curto.ArquivoPfx()}, {"S", curto.Senha()}, {"E", kEmpresa}});
  TF_eDoc_Nativo* j = Nativo();
  ASSERT_NE(j, nullptr);
  dialogos.Modal("F_eDoc_Nativo", [&](TForm& f) {
    EXPECT_EQ(j->lblInfoCertificado->Caption(),
              "Faltam 10 Dia(s) para vencer o Certificado Digital!");
    EXPECT_EQ(j->lblInfoDataCertificado->Font().Color, clRed);
    Fecha(f);
  });
  j->gerenciarNFe(static_cast<int>(nota));
}

// The demo database makes its company's own certificate: the in-process component opens it with
// the password kept scrambled in the company's parameters and reads its expiry; only the owner
// may read it.
TEST_F(EdocNativoTest, TheDemoCompanysOwnCertificateGivesTheKitItsExpiry) {
  const std::string arquivo = hostdb::CriaCertificadoDemo(db(), pasta);
  EXPECT_EQ(fs::status(arquivo).permissions() & (fs::perms::group_all | fs::perms::others_all),
            fs::perms::none);
  const std::string guardada =
      Scalar("SELECT SENHA_CERTIFICADO FROM ZELTA_NFE.PARAMETROS WHERE CODIGO_EMPRESA = 1")
          .AsString();
  EXPECT_EQ(guardada.rfind("{C}", 0), 0u) << "stored in clear";
  const std::string senha = rtl::SecretFromStore(guardada);
  EXPECT_GE(senha.size(), 16u);
  EXPECT_NE(senha, certificado.Senha());

  std::unique_ptr<edockit::TspdNFe> nfe = CriaComponenteNFe(1);
  EXPECT_EQ(nfe->CaminhoCertificado, arquivo);
  const double dias = nfe->VencimentoCertificado() - rtl::Now();
  EXPECT_GT(dias, 363);
  EXPECT_LT(dias, 366);
}

TEST_F(EdocNativoTest, TheModeBoxIsReadByTheTextOfItsEntries) {
  // The second entry is SVC-AN here, not FS-DA; without FS-DA allowed, nothing of the
  // in-process list is disabled.
  for (int fsda : {1, 0}) {
    SCOPED_TRACE(fsda);
    PoeNaChave(14, {romaneio});
    Exec("UPDATE ZELTA_VEN.PARAMETROS SET PERMITE_CONTIGENCIA_FSDA = :F WHERE CODIGO_EMPRESA = :E",
         {{"F", fsda}, {"E", kEmpresa}});
    TF_eDoc_Nativo* j = Nativo();
    ASSERT_NE(j, nullptr);
    dialogos.Modal("F_eDoc_Nativo", [&](TForm& f) {
      EXPECT_EQ(j->vPermiteContigenciaFSDA, fsda == 1);
      EXPECT_EQ(j->comboModo->Items()->Get(1), "SVC-AN");
      EscolheModo(*j, 1, "Contingência SVC-AN");
      EXPECT_EQ(j->formaEmissaoSelecionada().descricao, "SVC-AN");
      EXPECT_EQ(j->spdNFe->ModoOperacao, edockit::TModoOperacao::moSVCAN);
      Fecha(f);
    });
    j->gerenciarRomaneio();
  }
}

TEST_F(EdocNativoTest, TheDanfeGoesToTheChosenPrinter) {
  std::vector<std::pair<std::string, int>> impressos;
  std::string texto;
  auto antigo = print::SetReportPrinter(
      [&](const print::TReportDocument& d, const std::string& impressora, int copias) {
        impressos.emplace_back(impressora, copias);
        texto = d.Pages.at(0).AllText();
      });
  std::unique_ptr<edockit::TspdNFe> nfe = CriaComponenteNFe(kEmpresa);
  const std::string proc =
      "<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><NFe><infNFe "
      "versao=\"4.00\" Id=\"NFe43240111444777000161550010000015061000396086\"><ide><nNF>1506"
      "</nNF><serie>1</serie><tpAmb>1</tpAmb><tpEmis>4</tpEmis></ide><emit><xNome>Frigorifico "
      "Vale</xNome></emit><det nItem=\"1\"><prod><cProd>8001</cProd><xProd>PICANHA</xProd>"
      "</prod></det></infNFe></NFe><protNFe versao=\"4.00\"><infProt><chNFe>"
      "43240111444777000161550010000015061000396086</chNFe><nProt>1</nProt></infProt>"
      "</protNFe></nfeProc>";
  nfe->ImprimirDanfe("1", proc, "", "Zebra ZT230");
  print::SetReportPrinter(antigo);
  ASSERT_EQ(impressos.size(), 1u);
  EXPECT_EQ(impressos[0].first, "Zebra ZT230");
  EXPECT_EQ(impressos[0].second, 1);
  EXPECT_NE(texto.find("PICANHA"), std::string::npos);
  EXPECT_NE(texto.find("Danfe em contingência - Impresso em decorrência de problemas técnicos"),
            std::string::npos);
  EXPECT_EQ(texto.find("SEM VALOR FISCAL"), std::string::npos);  // production
}

TEST_F(EdocNativoTest, TheLoadTabShowsTheDanfeButtonsAndTheKitsMode) {
  TF_eDoc_Nativo* j = Nativo();
  ASSERT_NE(j, nullptr);
  PoeNaChave(14, {romaneio});
  j->Q_Romaneio->Open();
  j->spdNFe->ModoOperacao = edockit::TModoOperacao::moSVCAN;
  j->PageControl1->SetActivePage(j->TabSheetRomaneio);
  j->PageControl1Change(j->PageControl1);
  EXPECT_EQ(j->LblDanfeDacte->Caption(), "DANFE");
  EXPECT_EQ(j->btnPreview->Left(), 273);
  EXPECT_EQ(j->btnImprime->Left(), 273 + j->btnPreview->Width() + 5);
  EXPECT_FALSE(j->btnEncerra->Visible());
  EXPECT_TRUE(j->btnInutiliza->Visible());
  EXPECT_EQ(j->comboModo->Text(), "Normal");  // the box resets, the kit keeps its mode
  EXPECT_TRUE(j->GroupBoxMotivoContingencia->Visible());
  EXPECT_EQ(j->spdNFe->ModoOperacao, edockit::TModoOperacao::moSVCAN);
  j->Q_Romaneio->Close();
}

TEST_F(EdocNativoTest, AnImportedAddressedDocumentShowsTheCertificateFromTheKit) {
  Exec("UPDATE ZELTA_NFE.NOTA_FISCAL SET CHAVE_ACESSO = 'K1' WHERE ID_NOTA_FISCAL = :N",
       {{"N", nota}});
  Exec(
      "INSERT INTO ZELTA_FIS.MDE_CONSULTARETORNO (ID_MDECONSULTARETORNO, CODIGO_EMPRESA, CHAVE,"
      " ESPECIE, IMPORTADA, NOTA_ENTRADA) VALUES (1, :E, 'K1', 'nfe', 1, 8877)",
      {{"E", kEmpresa}});
  TF_eDoc_Nativo* j = Nativo();
  ASSERT_NE(j, nullptr);
  j->fncSetIdentificador(kIdentificadorNotaEntrada);
  dialogos.Modal("F_eDoc_Nativo", [&](TForm& f) {
    EXPECT_TRUE(j->TabSheetDFe->TabVisible());
    EXPECT_TRUE(j->pnlVerificaCertificado->Visible());
    EXPECT_FALSE(j->lblInfoDataCertificado->Caption().empty());
    EXPECT_FALSE(j->GroupBoxEdoc->Visible());
    EXPECT_EQ(j->Height(), 531);
    Fecha(f);
  });
  j->gerenciarNFe(static_cast<int>(nota));
  EXPECT_EQ(sefaz.Pedidos("NFeStatusServico").size(), 1u);
}

TEST_F(EdocNativoTest, TheLoadsEntryRunsTheKitBlockAndLeavesItsQueriesOpen) {
  PoeNaChave(14, {romaneio});
  TF_eDoc_Nativo* j = Nativo();
  ASSERT_NE(j, nullptr);
  dialogos.Modal("F_eDoc_Nativo", [&](TForm& f) {
    EXPECT_EQ(j->lblSefaz->Caption(), "Serviço em operação");
    EXPECT_EQ(j->comboModo->Text(), "Normal");
    EXPECT_TRUE(j->pnlVerificaCertificado->Visible());
    testsupport::Screenshot(f, "eDoc_Nativo_Romaneios");
    Fecha(f);
  });
  j->gerenciarRomaneio();
  EXPECT_TRUE(j->Q_Romaneio->Active());
  EXPECT_EQ(NaChave(14), 0);
  j->Q_Romaneio->Close();
}

}  // namespace
