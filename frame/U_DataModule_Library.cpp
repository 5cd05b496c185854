#include "frame/U_DataModule_Library.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "frame/DataModuleLibrary.h"
#include "frame/EstilosGrade.h"
#include "frame/ImagensVeiculos.h"
#include "frame/routines/U_ZELTA.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/siLang.h"

TDataModule_Library* DataModule_Library = nullptr;

namespace {

constexpr const char* kArquivoTraducao = "traducaodevexpress.ini";

}  // namespace

rtl::TStringList ParametrosPadraoDatabase1() {
  rtl::TStringList p;
  // Server, user and password are the installation's; only a connection of
  // the module's own uses them.
  auto config = [](const char* variavel) {
    const char* v = std::getenv(variavel);
    return std::string(v ? v : "");
  };
  p.Add("SERVER NAME=" + config("ZELTA_SERVER_NAME"));
  p.Add("NET PROTOCOL=TNS");
  p.Add("OPEN MODE=READ/WRITE");
  p.Add("SCHEMA CACHE SIZE=8");
  p.Add("LANGDRIVER=BLLT1PT0");
  p.Add("SQLQRYMODE=SERVER");
  p.Add("SQLPASSTHRU MODE=SHARED AUTOCOMMIT");
  p.Add("SCHEMA CACHE TIME=-1");
  p.Add("MAX ROWS=-1");
  p.Add("BATCH COUNT=200");
  p.Add("ENABLE SCHEMA CACHE=FALSE");
  p.Add("SCHEMA CACHE DIR=");
  p.Add("ENABLE BCD=FALSE");
  p.Add("ENABLE INTEGERS=FALSE");
  p.Add("LIST SYNONYMS=NONE");
  p.Add("ROWSET SIZE=20");
  p.Add("BLOBS TO CACHE=6144");
  p.Add("BLOB SIZE=8192");
  p.Add("USER NAME=" + config("ZELTA_USER_NAME"));
  p.Add("PASSWORD=" + config("ZELTA_USER_PASSWORD"));
  p.Add("DEFAULT COMPANY=1");
  return p;
}

std::string PastaPrograma() {
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
  return exe.parent_path().string() + "/";
}

TDataModule_Library::TDataModule_Library(vcl::TComponent* AOwner) : vcl::TComponent(AOwner) {
  SetName("DataModule_Library");
  Database1.SetDatabaseName("Data_Base");
  Database1.LoginPrompt = false;
  Database1.SetParams(ParametrosPadraoDatabase1());
  Database1.AfterConnect = [this](data::TDatabase& db) { Database1AfterConnect(db); };
  cxLocalizer = new vcl::TcxLocalizer(this);
  cxLocalizer->SetName("cxLocalizer");
  Main_StyleRepository = new vcl::TcxStyleRepository(this);
  Main_StyleRepository->SetName("Main_StyleRepository");
  MontaEstilosGrade(*Main_StyleRepository);
  Default = Main_StyleRepository->StyleSheet("Default");
  Default2 = dynamic_cast<vcl::TcxGridBandedTableViewStyleSheet*>(
      Main_StyleRepository->StyleSheet("Default2"));
  SetEstilosGrade(Main_StyleRepository);
  auto lista = [this](const char* nome, void (*desenha)(vcl::TImageList&)) {
    auto* l = new vcl::TImageList(this);
    l->SetName(nome);
    desenha(*l);
    return l;
  };
  imageListVeiculos = lista("imageListVeiculos", DesenhaVeiculos);
  ImageListCheckListVeiculos = lista("ImageListCheckListVeiculos", DesenhaCheckListVeiculos);
  ImageListPneus = lista("ImageListPneus", DesenhaPneus);
  vcl::SetActiveLanguage(vcl::langPortuguese);
  DataModuleCreate();
  // Every routine of the library reaches the session through Database1().
  SetDatabase1(&Database1);
}

TDataModule_Library::~TDataModule_Library() {
  if (&EstilosGrade() == Main_StyleRepository) SetEstilosGrade(nullptr);
  if (SessaoDatabase1() == &Database1) SetDatabase1(nullptr);
  // Lets go of the host's session; the host keeps it open.
  Database1.Close();
}

void TDataModule_Library::DataModuleCreate() {
  CarregaTraducaoGrade(PastaPrograma() + kArquivoTraducao);
}

void TDataModule_Library::CarregaTraducaoGrade(const std::string& arquivo) {
  std::error_code ec;
  if (!std::filesystem::exists(arquivo, ec)) return;
  cxLocalizer->LoadFromFile(arquivo);
  cxLocalizer->SetLanguageIndex(1);
  cxLocalizer->SetActive(true);
}

void DefinePapelSessao(data::TDatabase& db) {
  const char* const kVariavelSenhaPapel = TDataModule_Library::kVariavelSenhaPapel;
  const char* senha = std::getenv(kVariavelSenhaPapel);
  if (!senha || !*senha)
    throw rtl::Exception(
        std::string("A senha do papel ZELTA_USER do banco de dados não está configurada "
                    "(variável de ambiente ") +
        kVariavelSenhaPapel + ").");
  // The password is quoted into the role command, so it may not end the quote.
  for (const char* c = senha; *c; ++c)
    if (*c == '"' || static_cast<unsigned char>(*c) < ' ')
      throw rtl::Exception(std::string("A senha do papel ZELTA_USER em ") + kVariavelSenhaPapel +
                           " não pode conter aspas nem caracteres de controle.");
  data::TQuery q(&db);
  q.SetSQLText("BEGIN DBMS_SESSION.SET_ROLE(:papel); END;");
  q.ParamByName("papel")->SetAsString(std::string("ZELTA_USER IDENTIFIED BY \"") + senha + "\"");
  q.ExecSQL();
  q.SetSQLText("BEGIN ZELTA.SET_NLS_PARAMETERS; END;");
  q.ExecSQL();
}

void TDataModule_Library::Database1AfterConnect(data::TDatabase& db) {
  DefinePapelSessao(db);
  data::TQuery q(&db);
  q.SetSQLText("BEGIN ZELTA.PKG_ZELTA.SET_EMPRESA(:empresa); END;");
  q.ParamByName("empresa")->SetAsInteger(
      rtl::StrToIntDef(db.Params().Values("DEFAULT COMPANY"), 1));
  q.ExecSQL();
}

void TDataModule_Library::AssumeSessaoHost(void* handle) {
  Database1.Close();
  Database1.SetHandle(handle);
  SetDatabase1(&Database1);
  rtl::TStringList parametros;
  parametros.SetText(ParametrosSessaoBanco());
  // Taking the handle over again brings the session's own list with it, so
  // the host's rows are put in afterwards.
  Database1.SetHandle(nullptr);
  Database1.SetHandle(handle);
  Database1.SetParams(parametros);
  SetDatabase1(&Database1);
  vcl::SetActiveLanguage(static_cast<int>(rtl::StrToIntDef(parametros.Values("LANGUAGE"), 1)));
}

int TDataModule_Library::IdiomaAtivo() const {
  return vcl::ActiveLanguage();
}
