#pragma once
// "Manifestação do Destinatário": the keys checked in the addressed documents, the event to
// send about them and its justification. The date and time-zone boxes only inform: the event
// carries the database's time and the time zone of the company's state. The intake list creates
// it for one send and frees it.
#include "platform/vcl/Vcl.h"

class TF_Notas_Destinadas_Mde : public vcl::TForm {
  VCL_CLASS(TF_Notas_Destinadas_Mde, vcl::TForm)
 public:
  explicit TF_Notas_Destinadas_Mde(vcl::TComponent* AOwner);

  vcl::TLabel* lblChaves;
  vcl::TMemo* mmChaves;  // read-only, one key a line
  vcl::TLabel* lblDataEvento;
  vcl::TDateTimePicker* edDataEvento;
  vcl::TLabel* lblFuso;
  vcl::TEdit* edFuso;
  vcl::TLabel* lblEvento;
  vcl::TComboBox* cbEvento;
  vcl::TLabel* lblJustificativa;
  vcl::TMemo* mmJustificativa;
  vcl::TButton* btnEnvia;    // "Envia": closes with mrOk
  vcl::TButton* btnCancela;  // closes with mrCancel

  // The box on that event (by its text).
  void SelecionaEvento(const std::string& evento);
};
