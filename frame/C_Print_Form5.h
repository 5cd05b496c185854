#pragma once
// Generation 5 report dialog: Visualiza, Imprime, the hidden Exportar and Envia, and Sair.
#include <string>

#include "frame/C_Print_Form.h"
#include "platform/data/DBTables.h"

class TF_Print_Form5 : public vcl::TForm {
  VCL_CLASS(TF_Print_Form5, vcl::TForm)
 public:
  explicit TF_Print_Form5(vcl::TComponent* AOwner);

  vcl::TPanel* Panel_ToolBar;
  vcl::TPanel* Panel_TopToolBar;
  vcl::TToolBar* ToolBar1;
  vcl::TBevel* Bevel_Panel;
  vcl::TSpeedButton* B_Visualiza;
  vcl::TSpeedButton* B_Imprime;
  vcl::TSpeedButton* B_Exportar;  // hidden
  vcl::TSpeedButton* B_Envia;     // hidden
  vcl::TSpeedButton* B_Sair;
  vcl::TPrintDialog* PrintDialog1;
  vcl::TsiLang* siLang;

  bool BotaoClicado = false;
  vcl::TNotifyEvent EventoVisualizaFilho;
  vcl::TNotifyEvent EventoImprimeFilho;
  // Kept for derived windows; the base does not use them.
  data::TQuery* MainTable = nullptr;
  int QuantidadeColunas = 0;
  int forma_exportar = 0;
  std::string caminho;

  virtual void FormCreate(vcl::TObject* Sender);
  virtual void FormShow(vcl::TObject* Sender);
  virtual void FormKeyPress(vcl::TObject* Sender, char16_t& Key);
  virtual void B_VisualizaClick(vcl::TObject* Sender);
  virtual void B_ImprimeClick(vcl::TObject* Sender);
  virtual void B_SairClick(vcl::TObject* Sender);
};
