#pragma once
// Report dialogs: Visualiza, Imprime and Sair above the derived window's report parameters.
// The handlers a derived window binds to Visualiza and Imprime are guarded: a second click
// while the first still runs does nothing.
#include "frame/forms/C_Global_Form.h"

// Moves the click handler of `botao` into `salvo` and puts a guard in its place that first
// writes the pending edit, then runs the saved handler unless one is running (`clicado`).
void GuardaBotao(vcl::TForm* form, vcl::TSpeedButton* botao, vcl::TNotifyEvent& salvo,
                 bool& clicado);

class TF_Print_Form : public vcl::TForm {
  VCL_CLASS(TF_Print_Form, vcl::TForm)
 public:
  explicit TF_Print_Form(vcl::TComponent* AOwner);

  vcl::TPanel* Panel_ToolBar;
  vcl::TPanel* Panel_TopToolBar;
  vcl::TToolBar* ToolBar1;
  vcl::TBevel* Bevel_Panel;
  vcl::TSpeedButton* B_Visualiza;
  vcl::TSpeedButton* B_Imprime;
  vcl::TBevel* Separador1;
  vcl::TSpeedButton* B_Sair;
  vcl::TPrintDialog* PrintDialog1;
  vcl::TPopupMenu* PopupMenu1;
  vcl::TMenuItem* Visualiza1;
  vcl::TMenuItem* Imprime1;
  vcl::TMenuItem* Sair1;

  bool BotaoClicado = false;
  vcl::TNotifyEvent EventoVisualizaFilho;
  vcl::TNotifyEvent EventoImprimeFilho;

  virtual void FormCreate(vcl::TObject* Sender);
  virtual void FormShow(vcl::TObject* Sender);
  virtual void FormKeyPress(vcl::TObject* Sender, char16_t& Key);
  virtual void B_VisualizaClick(vcl::TObject* Sender);
  virtual void B_ImprimeClick(vcl::TObject* Sender);
  virtual void B_SairClick(vcl::TObject* Sender);
};
