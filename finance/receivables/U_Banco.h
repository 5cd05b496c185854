#pragma once
// "Banco": the bank register, one row per bank with its cheque layout, electronic-payment
// settings, barcode types, statement histories and financial products. The payables'
// modality window opens it from its bank buttons.
#include "frame/forms/C_EntryGrid2.h"
#include "platform/vcl/Vcl.h"

class TF_Banco_Detalhe;

// The columns the record window writes, in the order the insert lists them.
extern const char* const kColunasGravadasBanco[];

class TF_Banco : public TF_EntryGrid2 {
  VCL_CLASS(TF_Banco, TF_EntryGrid2)
 public:
  explicit TF_Banco(vcl::TComponent* AOwner);
  ~TF_Banco() override;

  data::TQuery* Q_Banco;
  data::TUpdateSQL* Upd_Banco;
  data::TDataSource* DS_Banco;
  vcl::TDBGrid* DBGrid1;
  TF_Banco_Detalhe* F_Banco_Detalhe;

  void FormShow(vcl::TObject* Sender) override;
  void B_NovoClick(vcl::TObject* Sender);
  void B_AlteraClick(vcl::TObject* Sender) override;
  void B_ExcluiClick(vcl::TObject* Sender) override;

 private:
  void NovoBanco(data::TDataSet& ds);
};

extern TF_Banco* F_Banco;
