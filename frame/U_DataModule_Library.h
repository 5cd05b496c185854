#pragma once
// The module's data module: the one database object every query, stored
// procedure and transaction of the module runs on, and the translation state
// of the session. Created at start-up and freed by LibExit; DBSync makes its
// database take over the host's open session.
#include <string>

#include "platform/data/DBTables.h"
#include "platform/vcl/Classes.h"
#include "platform/vcl/ImgList.h"
#include "platform/vcl/cxLocalizer.h"
#include "platform/vcl/cxStyles.h"

class TDataModule_Library : public vcl::TComponent {
  VCL_CLASS(TDataModule_Library, vcl::TComponent)
 public:
  explicit TDataModule_Library(vcl::TComponent* AOwner);
  ~TDataModule_Library() override;

  // Database name Data_Base; connects by itself only when something opens it
  // before DBSync, and then runs Database1AfterConnect.
  data::TDatabase Database1;
  // The grid pack's own texts; owned by the data module.
  vcl::TcxLocalizer* cxLocalizer;
  // The grids' shared styles cxStyle1 to cxStyle23 and their sheets, which windows give their
  // grids by name (frame/EstilosGrade.h).
  vcl::TcxStyleRepository* Main_StyleRepository;
  vcl::TcxGridTableViewStyleSheet* Default;
  vcl::TcxGridBandedTableViewStyleSheet* Default2;
  // Shared pictures (frame/ImagensVeiculos.h): vehicles and a vehicle's check-list sides,
  // 256 x 150; tyres, 48 x 70.
  vcl::TImageList* imageListVeiculos;
  vcl::TImageList* ImageListCheckListVeiculos;
  vcl::TImageList* ImageListPneus;

  // Closes what is open on Database1 and takes over the host's session: no
  // after-connect step runs. Params are replaced by the host's "*BDE*"
  // session rows (read and deleted) and the interface language is taken from
  // their LANGUAGE.
  void AssumeSessaoHost(void* handle);

  // Role, national-language settings and company of a connection of its own.
  void Database1AfterConnect(data::TDatabase& db);

  // 1 Portuguese, 2 Spanish, 3 English.
  int IdiomaAtivo() const;

  // Loads the grid texts from the translation file beside the host program.
  void DataModuleCreate();
  // Loads `arquivo` into cxLocalizer, chooses its second language and activates it; a
  // missing file leaves the grid pack's built-in texts. Raises vcl::EFOpenError when the
  // file exists but cannot be read.
  void CarregaTraducaoGrade(const std::string& arquivo);

  // The role password comes from the installation's settings: the
  // environment variable of this name.
  static constexpr const char* kVariavelSenhaPapel = "ZELTA_USER_ROLE_PASSWORD";
};

extern TDataModule_Library* DataModule_Library;

// The role ZELTA_USER, with the installation's role password, and the national-language
// settings of a connection of the module's own. Raises when the password is not set or unsafe.
void DefinePapelSessao(data::TDatabase& db);

// The default parameter list of Database1.
rtl::TStringList ParametrosPadraoDatabase1();
// Folder of the running program (not of this library), with a trailing '/'.
std::string PastaPrograma();
