#pragma once
// "Tipo de CodBar": one barcode type of a bank with its fields, each cut from the barcode or
// the typeable line of a slip the company pays and stored in a column of the payable
// modality row.
#include "frame/forms/C_DetailGrid2.h"
#include "platform/vcl/Vcl.h"

class TF_Config_Boleto;

class TF_TipoCodBar : public TF_DetailGrid2 {
  VCL_CLASS(TF_TipoCodBar, TF_DetailGrid2)
 public:
  // DS_TipoCodBar: the bank window's types; banco: the bank row, whose code a new type takes.
  TF_TipoCodBar(vcl::TComponent* AOwner, data::TDataSource* DS_TipoCodBar, data::TDataSet* banco);

  vcl::TDBEdit* edDescricao;
  vcl::TDBCheckBox* cbPadrao;
  data::TQuery* Q_Config;  // the type's fields, by kind and order
  data::TUpdateSQL* Upd_Config;
  data::TDataSource* DS_Config;
  vcl::TcxGrid* grdConfig;
  vcl::TcxGridDBTableView* viewConfig;
  vcl::TButton* b_adiciona;
  vcl::TButton* b_modifica;
  vcl::TButton* b_exclui;
  TF_Config_Boleto* F_Config_Boleto;

  void FormShow(vcl::TObject* Sender) override;
  // "Adiciona", "Modifica" and "Exclui" of a field.
  void b_campoClick(vcl::TObject* Sender);
  // Reads the type's fields again and expands every group.
  void AbreCampos();

 private:
  void AntesGravarTipo(data::TDataSet& ds);
  void NovoTipo(data::TDataSet& ds);
  void NovoCampo(data::TDataSet& ds);
  void AntesGravarCampo(data::TDataSet& ds);
  data::TDataSource* ds_;
  data::TDataSet* banco_;
};
