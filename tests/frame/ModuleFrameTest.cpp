// The module frame driven in-process the way the exports drive it: start-up,
// joining a host session, the main window's clock check and shut-down; and
// printouts bound by name inside a library of their own.
#include <dlfcn.h>
#include <stdlib.h>

#include <cstdlib>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frame/U_Erro.h"
#include "frame/search/U_PesquisaGlobal.h"
#include "frame/search/U_PesquisaGlobal2.h"
#include "frame/search/U_PesquisaGlobal5.h"
#include "frame/search/U_PesquisaGlobal5Report.h"

#include "frame/reports/ChamadaExportacao.h"
#include "frame/EstilosGrade.h"
#include "frame/ImagensVeiculos.h"
#include "frame/routines/Mensagens.h"
#include "frame/DataModuleLibrary.h"
#include "frame/Modulo.h"
#include "frame/U_DataModule_Library.h"
#include "hostdb/StandIns.h"
#include "platform/data/StoredCode.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Simulate.h"
#include "platform/vcl/cxLocalizer.h"
#include "platform/vcl/siLang.h"
#include "tests/support/HostDatabase.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/ScriptedResponder.h"
#include "tests/support/Screenshot.h"

namespace {

// Records what the frame makes and frees of the shared objects.
std::vector<std::string> eventos;

class TObjetoFalso : public vcl::TComponent {
  VCL_CLASS(TObjetoFalso, vcl::TComponent)
 public:
  explicit TObjetoFalso(vcl::TComponent* owner) : vcl::TComponent(owner) {}
  ~TObjetoFalso() override {
    eventos.push_back("libera " + Name() +
                      (DataModule_Library ? " (data module vivo)" : " (data module livre)"));
  }
};

TObjetoFalso* pesquisa = nullptr;
TObjetoFalso* pesquisa2 = nullptr;
TObjetoFalso* pesquisa5 = nullptr;
TObjetoFalso* pesquisa5Report = nullptr;
TObjetoFalso* erro = nullptr;

void RegistraFalso(TObjetoModulo objeto, TObjetoFalso*& global, const std::string& nome) {
  RegistraObjetoModulo(objeto, TRegistroObjetoModulo{[&global, nome](vcl::TComponent* owner) {
                                                       global = vcl::Create<TObjetoFalso>(owner);
                                                       global->SetName(nome);
                                                       eventos.push_back("cria " + nome);
                                                     },
                                                     [&global]() -> vcl::TComponent* {
                                                       auto* antigo = global;
                                                       global = nullptr;
                                                       return antigo;
                                                     }});
}

class ModuleFrameTest : public testsupport::HostDatabaseTest {
 protected:
  ModuleFrameTest() : HostDatabaseTest({false, "MSILVA", 7}) {
    eventos.clear();
    IniciaModulo();
  }
  ~ModuleFrameTest() override {
    FinalizaModulo();
    SetRelogioLocal(nullptr);
  }

  void SessionRow(const std::string& name, const std::string& value, int order) {
    hostdb::Exec(db(),
                 "INSERT INTO ZELTA.ZELTA_SESSION (NAME, C_VALUE, N_VALUE) VALUES (:N, :V, :O)",
                 {{"N", name}, {"V", value}, {"O", order}});
  }
  std::int64_t SessionRows() {
    return hostdb::Scalar(db(), "SELECT COUNT(*) FROM ZELTA.ZELTA_SESSION WHERE NAME LIKE '*BDE*%'")
        .AsInteger();
  }
};

TEST_F(ModuleFrameTest, DBSyncSharesTheHostSessionWithItsParametersAndLanguage) {
  SessionRow("*BDE*USER NAME", "MSILVA", 1);
  SessionRow("*BDE*LANGUAGE", "3", 2);
  SessionRow("*BDE*DEFAULT*BDE* COMPANY", "1", 3);
  SessionRow("OUTRO", "fica", 4);
  std::vector<std::string> chamadas;
  db().StoredCode().OnCall = [&](const data::StoredCall& c) { chamadas.push_back(c.Routine()); };

  SincronizaModulo(db().Handle());

  data::TDatabase& dm = DataModule_Library->Database1;
  EXPECT_EQ(dm.Handle(), db().Handle());
  EXPECT_EQ(&Database1(), &dm);
  EXPECT_EQ(dm.Params().Text(), "USER NAME=MSILVA\nLANGUAGE=3\nDEFAULT COMPANY=1\n");
  EXPECT_EQ(vcl::ActiveLanguage(), vcl::langEnglish);
  EXPECT_EQ(SessionRows(), 0);
  EXPECT_EQ(hostdb::Scalar(db(), "SELECT COUNT(*) FROM ZELTA.ZELTA_SESSION").AsInteger(), 1);
  // The session's role, settings and company stay the host's.
  EXPECT_TRUE(chamadas.empty()) << chamadas.front();
  EXPECT_EQ(hostdb::Scalar(db(), "SELECT ZELTA.PKG_ZELTA.Get_Empresa FROM DUAL").AsInteger(), 7);
  // The module's own work runs in the host's session.
  db().StartTransaction();
  hostdb::Exec(dm, "INSERT INTO ZELTA.ZELTA_SESSION (NAME, C_VALUE, N_VALUE) VALUES ('X', 'Y', 9)");
  db().Rollback();
  EXPECT_EQ(hostdb::Scalar(db(), "SELECT COUNT(*) FROM ZELTA.ZELTA_SESSION").AsInteger(), 1);
}

TEST_F(ModuleFrameTest, LanguageDefaultsToPortuguese) {
  struct Caso {
    const char* valor;  // nullptr: no LANGUAGE row
    int idioma;
  };
  for (Caso c : {Caso{"2", 2}, Caso{"x", 1}, Caso{"2.5", 1}, Caso{"", 1}, Caso{nullptr, 1}}) {
    vcl::SetActiveLanguage(vcl::langEnglish);
    if (c.valor) SessionRow("*BDE*LANGUAGE", c.valor, 1);
    SincronizaModulo(db().Handle());
    EXPECT_EQ(vcl::ActiveLanguage(), c.idioma) << (c.valor ? c.valor : "(none)");
    EXPECT_EQ(SessionRows(), 0);
  }
}

// The host session's language and the module's date format end with the module: what runs in
// the process after LibExit finds them as they were before the module started.
TEST_F(ModuleFrameTest, LibExitGivesBackTheLanguageAndDateFormatItFound) {
  FinalizaModulo();
  const std::string formato = rtl::FormatSettings().ShortDateFormat;
  rtl::FormatSettings().ShortDateFormat = "yyyy-mm-dd";
  vcl::SetActiveLanguage(vcl::langEnglish);

  IniciaModulo();
  EXPECT_EQ(rtl::FormatSettings().ShortDateFormat, "dd/mm/yyyy");
  EXPECT_EQ(vcl::ActiveLanguage(), vcl::langPortuguese);
  SessionRow("*BDE*LANGUAGE", "2", 1);
  SincronizaModulo(db().Handle());
  EXPECT_EQ(vcl::ActiveLanguage(), 2);
  FinalizaModulo();

  EXPECT_EQ(vcl::ActiveLanguage(), vcl::langEnglish);
  EXPECT_EQ(rtl::FormatSettings().ShortDateFormat, "yyyy-mm-dd");
  vcl::SetActiveLanguage(vcl::langPortuguese);
  rtl::FormatSettings().ShortDateFormat = formato;
  IniciaModulo();
}

TEST_F(ModuleFrameTest, StartUpSetsTheShortDateFormat) {
  EXPECT_EQ(rtl::FormatSettings().ShortDateFormat, "dd/mm/yyyy");
  ASSERT_NE(DataModule_Library, nullptr);
  EXPECT_EQ(DataModule_Library->Database1.DatabaseName(), "Data_Base");
  EXPECT_FALSE(DataModule_Library->Database1.Connected());
}

// The translation file shipped beside the host program puts the grids in Portuguese through
// the window layer's localizer, for as long as the data module lives.
TEST_F(ModuleFrameTest, TheShippedGridTranslationFileMakesTheGridTextsPortuguese) {
  const char* fonte = std::getenv("ZELTA_SOURCE_DIR");
  ASSERT_NE(fonte, nullptr);
  // The fixture's own translation set aside: the module's is the one under test.
  if (traducao) traducao->SetActive(false);
  EXPECT_EQ(vcl::NoDataText(), "<No data to display>") << "no file beside the test program";
  DataModule_Library->CarregaTraducaoGrade(std::string(fonte) + "/host/traducaodevexpress.ini");
  EXPECT_TRUE(DataModule_Library->cxLocalizer->Active());
  EXPECT_EQ(vcl::NoDataText(), "<Nenhum dado para exibir>");
  EXPECT_EQ(vcl::cxGetResourceString("cxSEditValidateErrorText"),
            "Valor inválido. Tecle Esc para desfazer a alteração.");
  EXPECT_EQ(vcl::cxGetResourceString("scxGridGroupByBoxCaption"),
            "Arraste o título de uma coluna para cá para agrupar por ela");
  FinalizaModulo();
  EXPECT_EQ(vcl::NoDataText(), "<No data to display>");
  IniciaModulo();
}

TEST(ModuleFrameLifecycle, CreatesAndFreesTheSharedObjectsInOrderAndOnlyOnce) {
  testsupport::HostDatabase host;
  eventos.clear();
  RegistraFalso(TObjetoModulo::PesquisaGlobal, pesquisa, "PG");
  RegistraFalso(TObjetoModulo::PesquisaGlobal2, pesquisa2, "PG2");
  RegistraFalso(TObjetoModulo::PesquisaGlobal5, pesquisa5, "PG5");
  RegistraFalso(TObjetoModulo::PesquisaGlobal5Report, pesquisa5Report, "PG5R");
  RegistraFalso(TObjetoModulo::Erro, erro, "Erro");
  int tratados = 0;
  RegistraTratadorExcecoes([&](vcl::TObject*, const std::exception&) { ++tratados; });

  IniciaModulo();
  EXPECT_EQ(eventos, (std::vector<std::string>{"cria PG", "cria PG2", "cria PG5", "cria PG5R",
                                               "cria Erro"}));
  ASSERT_NE(DataModule_Library, nullptr);
  EXPECT_EQ(pesquisa->Owner(), vcl::Application);
  EXPECT_FALSE(vcl::Application->OnException);

  SincronizaModulo(host.Db().Handle());
  vcl::Application->Dispatch(nullptr, [] { throw std::runtime_error("falha"); });
  EXPECT_EQ(tratados, 1);

  eventos.clear();
  FinalizaModulo();
  EXPECT_EQ(eventos, (std::vector<std::string>{
                         "libera PG (data module vivo)", "libera PG2 (data module vivo)",
                         "libera PG5 (data module vivo)", "libera Erro (data module vivo)",
                         "libera PG5R (data module livre)"}));
  EXPECT_EQ(pesquisa, nullptr);
  EXPECT_EQ(erro, nullptr);
  EXPECT_EQ(DataModule_Library, nullptr);
  EXPECT_EQ(SessaoDatabase1(), nullptr);
  EXPECT_FALSE(vcl::Application->OnException);
  // The host's session outlives the module.
  EXPECT_TRUE(host.Db().Connected());
  EXPECT_EQ(hostdb::Scalar(host.Db(), "SELECT 1 FROM DUAL").AsInteger(), 1);

  eventos.clear();
  FinalizaModulo();
  EXPECT_TRUE(eventos.empty());

  for (auto o :
       {TObjetoModulo::PesquisaGlobal, TObjetoModulo::PesquisaGlobal2,
        TObjetoModulo::PesquisaGlobal5, TObjetoModulo::PesquisaGlobal5Report, TObjetoModulo::Erro})
    RegistraObjetoModulo(o, {});
  RegistraTratadorExcecoes(nullptr);
}

TEST_F(ModuleFrameTest, StartUpCreatesTheSearchDialogsAndLibExitFreesAllButTheReportSearch) {
  std::vector<vcl::TComponent*> criados;
  for (vcl::TComponent* c : vcl::Application->ComponentList())
    if (c == F_PesquisaGlobal || c == F_PesquisaGlobal2 || c == F_PesquisaGlobal5 ||
        c == F_PesquisaGlobal5Report || c == F_Erro || c == DataModule_Library)
      criados.push_back(c);
  EXPECT_EQ(criados,
            (std::vector<vcl::TComponent*>{F_PesquisaGlobal, F_PesquisaGlobal2, F_PesquisaGlobal5,
                                           F_PesquisaGlobal5Report, F_Erro, DataModule_Library}));
  FinalizaModulo();
  EXPECT_EQ(F_PesquisaGlobal, nullptr);
  EXPECT_EQ(F_PesquisaGlobal2, nullptr);
  EXPECT_EQ(F_PesquisaGlobal5, nullptr);
  EXPECT_EQ(F_Erro, nullptr);
  // The report search goes with the application's components; no reference is left to it.
  EXPECT_EQ(F_PesquisaGlobal5Report, nullptr);
  IniciaModulo();
  EXPECT_NE(F_PesquisaGlobal5Report, nullptr);
}

// The main window's clock check: the server's clock against the local one.
class ClockCheckTest : public ModuleFrameTest {
 protected:
  ClockCheckTest() {
    SincronizaModulo(db().Handle());
    SetRelogioLocal([this] { return local_; });
  }
  void Abre(double diferencaServidor, bool modal) {
    host_.FixClock(local_ + diferencaServidor);
    ExecutaJanelaPrincipal(
        janela_,
        [](vcl::TComponent* owner) -> vcl::TForm* {
          return vcl::Create<TF_JanelaProvisoria>(owner, "Faturamento");
        },
        modal);
  }

  rtl::TDateTime local_ = rtl::EncodeDateTime(2026, 12, 17, 12, 0, 0, 0);
  vcl::TForm* janela_ = nullptr;
};

constexpr double kSegundo = 1.0 / 86400;

TEST_F(ClockCheckTest, ModalOpensUpToThreeHoursApartAndRefusesBeyond) {
  struct Caso {
    double diferenca;
    bool abre;
  };
  for (Caso c : {Caso{0.125, true}, Caso{-0.125, true}, Caso{0.125 + kSegundo, false},
                 Caso{-0.125 - kSegundo, false}, Caso{0, true}}) {
    SCOPED_TRACE(c.diferenca);
    int antes = vcl::Application->ComponentCount();
    testsupport::ScriptedDialogs dialogs;
    if (c.abre)
      dialogs.Modal("F_JanelaProvisoria", [](vcl::TForm& f) { vcl::UserCloseWindow(&f); });
    else
      dialogs.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                     "Data/hora do servidor é muito diferente do computador local.");
    Abre(c.diferenca, true);
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    if (!c.abre) {
      EXPECT_EQ(dialogs.Shown()[0].type, vcl::mtWarning);
    }
    // Freed either way.
    EXPECT_EQ(janela_, nullptr);
    EXPECT_EQ(vcl::Application->ComponentCount(), antes);
  }
}

TEST_F(ClockCheckTest, ModelessMakesNoCheckAndLeavesTheWindowOpen) {
  testsupport::ScriptedDialogs dialogs;
  Abre(1.0, false);
  ASSERT_NE(janela_, nullptr);
  EXPECT_TRUE(janela_->Visible());
  EXPECT_EQ(janela_->Owner(), vcl::Application);
  EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(ClockCheckTest, AFailingServerClockShowsNothing) {
  testsupport::ScriptedDialogs dialogs;
  // Every DUAL the session reads: the embedded engine's connection has one of its own as well.
  for (int i = 0; i < 2; ++i) {
    try {
      db().Execute("DROP TABLE DUAL");
    } catch (const data::EDatabaseError&) {
    }
  }
  EXPECT_THROW(Abre(0, true), std::exception);
  EXPECT_TRUE(dialogs.Shown().empty());
}

// Printouts bound by name inside a library, against its own exports.
class PrintoutBindingTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    biblioteca_ = dlopen(TEST_PRINTOUTS, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(biblioteca_, nullptr) << dlerror();
  }
  static void TearDownTestSuite() {
    if (biblioteca_) dlclose(biblioteca_);
    biblioteca_ = nullptr;
  }

  struct Resultado {
    int codigo;
    std::string texto;
  };
  Resultado Executa(TOrigemImpressao origem, const std::string& nome) {
    using Executa = int (*)(int, const char*, char*, std::size_t);
    auto f = reinterpret_cast<Executa>(dlsym(biblioteca_, "teste_executa_impressao"));
    char texto[512];
    int codigo = f(static_cast<int>(origem), nome.c_str(), texto, sizeof texto);
    return {codigo, texto};
  }
  int Chamadas() { return reinterpret_cast<int (*)()>(dlsym(biblioteca_, "teste_chamadas"))(); }

  static void* biblioteca_;
};

void* PrintoutBindingTest::biblioteca_ = nullptr;

TEST_F(PrintoutBindingTest, BindsExactNamesAndShowsTheSiteMessageOtherwise) {
  using O = TOrigemImpressao;
  struct Caso {
    O origem;
    const char* nome;
    int codigo;  // 0 called, 1 binding message, 2 other error
    const char* texto;
  };
  const Caso casos[] = {
      {O::NotaSaida, "  ex_impressao_teste  ", 0, ""},
      {O::Duplicata, " ex_ImpressaoTesteCamel", 0, ""},
      {O::BoletoBanco, "ex_impressao_teste", 0, ""},
      {O::BoletoBanco, "ex_impressao_teste ", 1,
       "Erro na impressão|Não foi possível executar a impressão de boletos do banco"},
      {O::NotaSaida, "EX_IMPRESSAO_TESTE", 1,
       "|Não foi possível executar a impressão da(s) nota(s)!"},
      {O::Duplicata, "ex_impressaotestecamel", 1,
       "|Não foi possível executar a impressão da(s) duplicata(s)!"},
      {O::CertificadoInspecao, "", 1,
       "|Não foi possível executar a impressão do(s) certificado(s) sanitário!"},
      {O::GuiaTransito, "   ", 1,
       "|Não foi possível executar a impressão da(s) guia(s) de transito!"},
      {O::Ctrc, "ex_nao_existe", 1,
       "|Não foi possível executar a impressão do(s) Conhecimento(s) de Transportes "
       "Rodoviário de Cargas!"},
      {O::NotaEntrada, "teste_chamadas_x", 1, "|Não foi possível executar a impressão da nota!"},
      // Routines of the libraries it depends on are not its exports.
      {O::ArquivoFaturamento, "getpid", 1,
       "|Não foi possível gerar os arquivos de Exportação de Pedido!"},
      {O::NotaSaida, "ex_impressao_falha", 2, "ORA-00942: table or view does not exist"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    int antes = Chamadas();
    Resultado r = Executa(c.origem, c.nome);
    EXPECT_EQ(r.codigo, c.codigo);
    EXPECT_EQ(r.texto, c.texto);
    EXPECT_EQ(Chamadas() - antes, c.codigo == 0 ? 1 : 0);
  }
}

TEST(ErroCarregandoDllTest, IsAPlainPlatformErrorWithTheFixedMessage) {
  ErroCarregandoDll e;
  EXPECT_STREQ(e.what(), "erro tratado");
  const rtl::Exception& base = e;
  EXPECT_EQ(std::string(base.what()), "erro tratado");
}

}  // namespace

namespace {

// The steps a connection of the data module's own runs, on a host database
// that answers the role command.
class AfterConnectTest : public testsupport::HostDatabaseTest {
 protected:
  AfterConnectTest() {
    db().StoredCode().Register("DBMS_SESSION.SET_ROLE", [this](data::StoredCall& c) {
      papel_ = c.Arg(0).AsString();
      return rtl::Variant();
    });
    db().StoredCode().OnCall = [this](const data::StoredCall& c) {
      chamadas_.push_back(c.Routine());
    };
    ::setenv(TDataModule_Library::kVariavelSenhaPapel, "SENHA123", 1);
    dm_ = vcl::Create<TDataModule_Library>(nullptr);
  }
  ~AfterConnectTest() override {
    dm_->Free();
    ::unsetenv(TDataModule_Library::kVariavelSenhaPapel);
  }
  std::int64_t Empresa() {
    return hostdb::Scalar(db(), "SELECT ZELTA.PKG_ZELTA.Get_Empresa FROM DUAL").AsInteger();
  }

  TDataModule_Library* dm_ = nullptr;
  std::string papel_;
  std::vector<std::string> chamadas_;
};

TEST_F(AfterConnectTest, EnablesTheRoleAndSetsTheDefaultCompany) {
  struct Caso {
    const char* empresa;  // nullptr: no DEFAULT COMPANY
    std::int64_t esperada;
  };
  for (Caso c : {Caso{"4", 4}, Caso{nullptr, 1}, Caso{"abc", 1}}) {
    chamadas_.clear();
    db().Params().Clear();
    if (c.empresa) db().Params().SetValue("DEFAULT COMPANY", c.empresa);
    dm_->Database1AfterConnect(db());
    EXPECT_EQ(papel_, "ZELTA_USER IDENTIFIED BY \"SENHA123\"");
    ASSERT_EQ(chamadas_.size(), 3u);
    EXPECT_EQ(chamadas_[1], "ZELTA.SET_NLS_PARAMETERS");
    EXPECT_EQ(Empresa(), c.esperada) << (c.empresa ? c.empresa : "(none)");
  }
}

TEST_F(AfterConnectTest, RefusesAMissingOrUnsafeRolePassword) {
  for (const char* senha : {"", "abc\" ROLE DBA"}) {
    ::setenv(TDataModule_Library::kVariavelSenhaPapel, senha, 1);
    chamadas_.clear();
    try {
      dm_->Database1AfterConnect(db());
      ADD_FAILURE() << "accepted " << senha;
    } catch (const rtl::Exception& e) {
      EXPECT_NE(std::string(e.what()).find("A senha do papel ZELTA_USER"), std::string::npos)
          << e.what();
    }
    EXPECT_TRUE(chamadas_.empty());
  }
}

TEST_F(AfterConnectTest, AConnectionOfItsOwnIsDroppedWhenItsStepsFail) {
  // A fresh connection has none of the host's routines: the role step fails.
  testsupport::UseScratchDatabase(dm_->Database1.Params());
  try {
    dm_->Database1.Open();
    ADD_FAILURE() << "connected without its role";
  } catch (const std::exception& e) {
    EXPECT_NE(std::string(e.what()).find("DBMS_SESSION.SET_ROLE"), std::string::npos) << e.what();
  }
  EXPECT_FALSE(dm_->Database1.Connected());
}

TEST_F(ModuleFrameTest, TheLibraryMessagesGoToTheDialogs) {
  testsupport::ScriptedDialogs dialogs;
  dialogs.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk, "sem título");
  dialogs.Expect(vcl::DialogKind::MessageBox, vcl::mrOk, "com título");
  MostraMensagem({tmErro, "", "sem título"});
  MostraMensagem({tmAviso, "Erro na impressão", "com título"});
  ASSERT_EQ(dialogs.Shown().size(), 2u);
  EXPECT_EQ(dialogs.Shown()[0].type, vcl::mtError);
  EXPECT_EQ(dialogs.Shown()[1].caption, "Erro na impressão");
  EXPECT_EQ(dialogs.Shown()[1].type, vcl::mtWarning);
}

TEST_F(ModuleFrameTest, AfterDBSyncAnUnexpectedErrorReachesTheErrorWindow) {
  ASSERT_NE(F_Erro, nullptr);
  SincronizaModulo(db().Handle());
  testsupport::ScriptedDialogs dialogs;
  std::string exibida;
  dialogs.Modal("F_Erro", [&](vcl::TForm& f) {
    exibida = dynamic_cast<TF_Erro&>(f).Memo1->Text();
    vcl::UserClick(dynamic_cast<TF_Erro&>(f).SpeedButton1);
  });
  vcl::Application->HandleException(
      nullptr, std::make_exception_ptr(data::EDatabaseError("ORA-20001: Romaneio já faturado.")));
  EXPECT_EQ(exibida, "Romaneio já faturado.");
}

}  // namespace

namespace {

// The shared grid styles and pictures the data module holds for every window.
TEST_F(ModuleFrameTest, TheDataModuleHoldsTheSharedStylesAndPictures) {
  vcl::TcxStyleRepository& r = *DataModule_Library->Main_StyleRepository;
  EXPECT_EQ(&EstilosGrade(), &r);
  struct Cor {
    const char* estilo;
    vcl::TColor fundo, texto;
    const char* fonte;
  };
  for (Cor c : {Cor{"cxStyle1", vcl::clWhite, vcl::clBlack, "Verdana"},
                Cor{"cxStyle2", 15593713, vcl::clBlack, "Verdana"},
                Cor{"cxStyle3", vcl::clWhite, vcl::clBlack, "Verdana"},
                Cor{"cxStyle4", 13160660, vcl::clBlack, "Verdana"},
                Cor{"cxStyle5", vcl::clGray, 13160660, "Verdana"},
                Cor{"cxStyle6", 10841658, vcl::clWhite, "Verdana"},
                Cor{"cxStyle7", 12377822, vcl::clBlack, "Verdana"},
                Cor{"cxStyle8", 6956042, vcl::clWhite, "Verdana"},
                Cor{"cxStyle9", 13160660, vcl::clBlack, "Verdana"},
                Cor{"cxStyle10", vcl::clWhite, 6956042, "Verdana"},
                Cor{"cxStyle11", 6956042, vcl::clWhite, "Verdana"},
                Cor{"cxStyle13", vcl::clWhite, vcl::clBlack, "Tahoma"},
                Cor{"cxStyle23", 6956042, vcl::clWhite, "Tahoma"}}) {
    vcl::TcxStyle* s = r.Style(c.estilo);
    ASSERT_NE(s, nullptr) << c.estilo;
    EXPECT_EQ(s->Color(), c.fundo) << c.estilo;
    EXPECT_EQ(s->TextColor(), c.texto) << c.estilo;
    EXPECT_EQ(s->Font().Name, c.fonte) << c.estilo;
    EXPECT_EQ(s->Font().Size, 8) << c.estilo;
  }
  EXPECT_EQ(r.Style("cxStyle24"), nullptr);

  using S = vcl::TcxGridTableViewStyles;
  struct Elemento {
    vcl::TcxStyle* S::*campo;
    const char* estilo;  // nullptr: left to the grid
    const char* estiloBandas;
  };
  const vcl::TcxGridTableViewStyles& simples = DataModule_Library->Default->Styles;
  const vcl::TcxGridTableViewStyles& bandas = DataModule_Library->Default2->Styles;
  EXPECT_EQ(FolhaEstilos("default"), DataModule_Library->Default);
  EXPECT_EQ(FolhaEstilos("Default2"), DataModule_Library->Default2);
  for (Elemento e :
       {Elemento{&S::Content, "cxStyle1", "cxStyle1"},
        Elemento{&S::ContentEven, "cxStyle2", "cxStyle2"},
        Elemento{&S::ContentOdd, "cxStyle3", "cxStyle3"},
        Elemento{&S::Inactive, "cxStyle8", "cxStyle8"},
        Elemento{&S::Selection, "cxStyle11", "cxStyle11"},
        Elemento{&S::Footer, "cxStyle4", "cxStyle4"}, Elemento{&S::Group, "cxStyle5", "cxStyle5"},
        Elemento{&S::GroupByBox, "cxStyle6", "cxStyle6"},
        Elemento{&S::Header, "cxStyle7", "cxStyle7"},
        Elemento{&S::Indicator, "cxStyle9", "cxStyle9"},
        Elemento{&S::Preview, "cxStyle10", "cxStyle10"},
        Elemento{&S::BandHeader, nullptr, "cxStyle12"}}) {
    EXPECT_EQ(simples.*e.campo, e.estilo ? r.Style(e.estilo) : nullptr) << e.estiloBandas;
    EXPECT_EQ(bandas.*e.campo, r.Style(e.estiloBandas)) << e.estiloBandas;
  }

  struct Lista {
    vcl::TImageList* lista;
    int largura, altura, figuras;
  };
  for (Lista l :
       {Lista{DataModule_Library->imageListVeiculos, 256, 150, kImagensVeiculo},
        Lista{DataModule_Library->ImageListCheckListVeiculos, 256, 150, kImagensCheckList},
        Lista{DataModule_Library->ImageListPneus, 48, 70, kImagensPneu}}) {
    ASSERT_NE(l.lista, nullptr);
    SCOPED_TRACE(l.lista->Name());
    EXPECT_EQ(l.lista->Width, l.largura);
    EXPECT_EQ(l.lista->Height, l.altura);
    EXPECT_TRUE(l.lista->Transparent);
    ASSERT_EQ(l.lista->Count(), l.figuras);
    for (int i = 0; i < l.lista->Count(); ++i) {
      const vcl::TBitmap& f = l.lista->Image(i);
      testsupport::Screenshot(f, l.lista->Name() + "_" + std::to_string(i));
      // A drawing on a transparent ground: the corners show what lies under it.
      EXPECT_TRUE(f.Transparent(0, 0)) << i;
      EXPECT_TRUE(f.Transparent(f.Width() - 1, f.Height() - 1)) << i;
      EXPECT_GT(f.OpaquePixels(), f.Width() * f.Height() / 5) << i;
      for (int j = 0; j < i; ++j) EXPECT_FALSE(f == l.lista->Image(j)) << i << " = " << j;
    }
  }
  // The check list's right side is its left one seen from the other side.
  const vcl::TBitmap& esquerda =
      DataModule_Library->ImageListCheckListVeiculos->Image(icLateralEsquerda);
  const vcl::TBitmap& direita =
      DataModule_Library->ImageListCheckListVeiculos->Image(icLateralDireita);
  for (int y = 0; y < 150; y += 7)
    for (int x = 0; x < 256; x += 5)
      ASSERT_EQ(esquerda.Transparent(x, y), direita.Transparent(255 - x, y)) << x << "," << y;
  // A window's image control shows a picture of a list.
  vcl::TImage imagem(nullptr);
  EXPECT_TRUE(imagem.LoadFromImageList(*DataModule_Library->ImageListPneus, ipGasto));
  EXPECT_EQ(imagem.PictureWidth(), 48);
  EXPECT_EQ(imagem.PictureHeight(), 70);
  EXPECT_FALSE(imagem.LoadFromImageList(*DataModule_Library->ImageListPneus, kImagensPneu));
  // The list refuses a picture of another size.
  EXPECT_THROW(DataModule_Library->ImageListPneus->Add(vcl::TBitmap(256, 150)), rtl::Exception);
}

}  // namespace
