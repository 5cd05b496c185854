#pragma once
// "Detalhes Pagamento Eletrônico": one field of a barcode type: where it starts and how long
// it is in the barcode or the typeable line, and which column of the payable modality row
// receives it.
#include "frame/forms/C_DetailGrid2.h"
#include "platform/vcl/Vcl.h"

class TF_Config_Boleto : public TF_DetailGrid2 {
  VCL_CLASS(TF_Config_Boleto, TF_DetailGrid2)
 public:
  TF_Config_Boleto(vcl::TComponent* AOwner, data::TDataSource* DS_Config);

  vcl::TDBEdit* edNomeCampo;
  vcl::TSpeedButton* b_campo;
  vcl::TDBEdit* edDescricao;
  vcl::TDBEdit* edOrdem;
  vcl::TDBEdit* edPosicao;
  vcl::TDBEdit* edTamanho;
  vcl::TDBRadioGroup* rgTipo;

  void FormShow(vcl::TObject* Sender) override;
  void edNomeCampoExit(vcl::TObject* Sender);
  void b_campoClick(vcl::TObject* Sender);

 private:
  data::TDataSource* ds_;
};

// "Nome de Campo Inválido!" for a name that is no column of the payable modality row.
void VerificaNomeCampoBoleto(const std::string& nome);
