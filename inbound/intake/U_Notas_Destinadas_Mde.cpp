#include "inbound/intake/U_Notas_Destinadas_Mde.h"

#include "frame/forms/ControlesJanela.h"
#include "inbound/intake/DestinadosNotaEntrada.h"
#include "platform/rtl/DateTime.h"

using namespace vcl;

TF_Notas_Destinadas_Mde::TF_Notas_Destinadas_Mde(TComponent* AOwner) : TForm(AOwner) {
  SetName("F_Notas_Destinadas_Mde");
  SetCaption("Manifestação do Destinatário");
  SetPosition(poScreenCenter);
  SetBorderStyle(bsDialog);
  SetClientWidth(560);
  SetClientHeight(420);
  lblChaves = controles::Rotulo(this, this, "lblChaves", "Chaves", 8, 8, 120);
  mmChaves = new TMemo(this);
  mmChaves->SetName("mmChaves");
  mmChaves->SetParent(this);
  mmChaves->SetBounds(8, 26, 544, 150);
  mmChaves->SetReadOnly(true);
  mmChaves->SetScrollBars(ssVertical);
  mmChaves->SetColor(clBtnFace);

  lblDataEvento = controles::Rotulo(this, this, "lblDataEvento", "Data Evento", 8, 184, 150);
  edDataEvento = new TDateTimePicker(this);
  edDataEvento->SetName("edDataEvento");
  edDataEvento->SetParent(this);
  edDataEvento->SetBounds(8, 202, 170, 22);
  edDataEvento->SetFormat("dd/MM/yyyy HH:mm:ss");
  edDataEvento->SetDateTime(rtl::Now());
  lblFuso = controles::Rotulo(this, this, "lblFuso", "Fuso", 188, 184, 60);
  edFuso = controles::Campo(this, this, "edFuso", 188, 202, 70);
  edFuso->SetText("-03:00");
  lblEvento = controles::Rotulo(this, this, "lblEvento", "Evento", 268, 184, 100);
  cbEvento = new TComboBox(this);
  cbEvento->SetName("cbEvento");
  cbEvento->SetParent(this);
  cbEvento->SetStyle(csDropDownList);
  cbEvento->SetBounds(268, 202, 284, 22);
  for (const char* e : destinados::kEventos) cbEvento->Items()->Add(e);
  cbEvento->SetItemIndex(0);

  lblJustificativa =
      controles::Rotulo(this, this, "lblJustificativa", "Justificativa", 8, 232, 150);
  mmJustificativa = new TMemo(this);
  mmJustificativa->SetName("mmJustificativa");
  mmJustificativa->SetParent(this);
  mmJustificativa->SetBounds(8, 250, 544, 120);

  btnEnvia = controles::Botao(this, this, "btnEnvia", "Envia", 356, 384, 95);
  btnEnvia->ModalResult = mrOk;
  btnEnvia->Default = true;
  btnCancela = controles::Botao(this, this, "btnCancela", "Cancelar", 457, 384, 95);
  btnCancela->ModalResult = mrCancel;
  btnCancela->Cancel = true;
}

void TF_Notas_Destinadas_Mde::SelecionaEvento(const std::string& evento) {
  cbEvento->SetItemIndex(cbEvento->Items()->IndexOf(evento));
}
