#pragma once
// The cheque-position dialogs of the bank record: each moves one printed item of the cheque
// (value, amount in words, payee, city and date, year, due date) by line and column of the
// bank row, directly on the record being edited.
#include <string>

#include "frame/forms/C_Form.h"
#include "platform/vcl/Vcl.h"

struct TDialogoChequeBanco {
  const char* botao;   // the button of the cheque drawing
  const char* nome;    // the dialog's name
  const char* titulo;  // its caption
  const char* linha;   // the line field
  const char* coluna;  // the column field
};
// Value, words 1 and 2, payee, city and date, year, due date: in the order of the buttons.
extern const TDialogoChequeBanco kDialogosChequeBanco[7];

class TF_Detalhe_Banco_Cheque : public TF_Single_Form {
  VCL_CLASS(TF_Detalhe_Banco_Cheque, TF_Single_Form)
 public:
  TF_Detalhe_Banco_Cheque(vcl::TComponent* AOwner, data::TDataSource* DS_Banco,
                          const TDialogoChequeBanco& dialogo);

  vcl::TcxDBSpinEdit* edLinha;
  vcl::TcxDBSpinEdit* edColuna;
  vcl::TDBRadioGroup* rgAnoCasas = nullptr;  // the year's dialog: 4 or 2 digits
  vcl::TDBEdit* edDescricao = nullptr;       // the due date's dialog: its text

  void FormShow(vcl::TObject* Sender) override;
  void B_SairClick(vcl::TObject* Sender) override;

 private:
  bool vencimento_ = false;
};
