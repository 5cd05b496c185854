#pragma once
// The module's data module: the one database object every query, stored
// procedure and transaction of the module runs on, and the translation state
// of the session. Created at start-up and freed by LibExit; DBSync makes its
// database take over the host's open session.
#include <string>

#include "platform/data/DBTables.h"
#include "platform/vcl/Classes.h"

// The grid pack's own texts, loaded from a translation file when one exists.
struct TcxLocalizer {
  std::string FileName;
  std::string Texto;  // contents of the file, as read
  int Language = 0;   // index of the language chosen in the file
  bool Active = false;
  // Raises rtl::Exception when the file cannot be read.
  void LoadFromFile(const std::string& fileName);
};

class TDataModule_Library : public vcl::TComponent {
  VCL_CLASS(TDataModule_Library, vcl::TComponent)
 public:
  explicit TDataModule_Library(vcl::TComponent* AOwner);
  ~TDataModule_Library() override;

  // Database name Data_Base; connects by itself only when something opens it
  // before DBSync, and then runs Database1AfterConnect.
  data::TDatabase Database1;
  TcxLocalizer cxLocalizer;

  // Closes what is open on Database1 and takes over the host's session: no
  // after-connect step runs. Params are replaced by the host's "*BDE*"
  // session rows (read and deleted) and the interface language is taken from
  // their LANGUAGE.
  void AssumeSessaoHost(void* handle);

  // Role, national-language settings and company of a connection of its own.
  void Database1AfterConnect(data::TDatabase& db);

  // 1 Portuguese, 2 Spanish, 3 English.
  int IdiomaAtivo() const;

  void DataModuleCreate();

  // The role password comes from the installation's settings: the
  // environment variable of this name.
  static constexpr const char* kVariavelSenhaPapel = "ZELTA_USER_ROLE_PASSWORD";
};

extern TDataModule_Library* DataModule_Library;

// The default parameter list of Database1.
rtl::TStringList ParametrosPadraoDatabase1();
// Folder of the running program (not of this library), with a trailing '/'.
std::string PastaPrograma();
