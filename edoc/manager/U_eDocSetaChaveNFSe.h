#pragma once
// TF_eDocSetaChaveNFSe ("Informe Chave NFSe"): the verification key of a service invoice that
// the city hall accepted without returning it, typed by the clerk and written into the
// document manager's own NFS-e table (TspdNFSe) of its database.
#include <memory>
#include <string>

#include "frame/forms/C_Form5.h"
#include "platform/data/DBTables.h"
#include "platform/vcl/StdCtrls.h"

class TF_eDocSetaChaveNFSe : public TF_Single_Form5 {
  VCL_CLASS(TF_eDocSetaChaveNFSe, TF_Single_Form5)
 public:
  explicit TF_eDocSetaChaveNFSe(vcl::TComponent* AOwner);

  vcl::TSpeedButton* B_OK;
  vcl::TEdit* edChave;
  vcl::TEdit* edNFSe;
  // The document manager's database: by default its own connection to the address kept in
  // the configuration value EDOC_BANCO_NFSE; another connection when given (never owned).
  data::TDatabase* Database1;
  void UsaConexao(data::TDatabase* db) { Database1 = db; }

  void B_OKClick(vcl::TObject* Sender);

 private:
  std::unique_ptr<data::TDatabase> propria_;
};
