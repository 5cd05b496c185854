#pragma once
// Asks why a manifest is being cancelled and confirms the cancellation.
#include <cstdint>

#include "frame/forms/C_Form5.h"
#include "platform/data/DBTables.h"
#include "platform/vcl/Vcl.h"

class TF_InformaMotivoCancelamento : public TF_Single_Form5 {
  VCL_CLASS(TF_InformaMotivoCancelamento, TF_Single_Form5)
 public:
  explicit TF_InformaMotivoCancelamento(vcl::TComponent* AOwner);

  vcl::TSpeedButton* B_OK;
  vcl::TSpeedButton* B_Cancela;
  vcl::TLabel* Label1;
  vcl::TDBLookupComboBox* DBLKMotivo;
  data::TQuery* Q_Motivo;
  data::TDataSource* DS_Motivo;

  // The manifest named in the confirmation (the list's current manifest).
  std::int64_t SequencialRomaneio = 0;

  // Shows the dialog modally: the chosen reason when confirmed, else 0. The caller also reads
  // ModalResult().
  std::int64_t MotivoCancelamento();

  void FormShow(vcl::TObject* Sender) override;
  void B_OKClick(vcl::TObject* Sender);
  void B_CancelaClick(vcl::TObject* Sender);
};

// A reason is chosen: the combo holds a key and its shown text is not blank.
bool MotivoEscolhido(const vcl::TDBLookupComboBox* combo);
// The reason combo and its label under the tool strip of a reason dialog.
vcl::TDBLookupComboBox* MontaComboMotivo(vcl::TForm* dialogo, data::TDataSource* lista,
                                         const char* chave, vcl::TLabel*& rotulo);
