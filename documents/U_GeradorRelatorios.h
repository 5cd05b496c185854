#pragma once
// TF_GeradorRelatorios ("Gerador de Relatórios"): the report designer of this system, editing
// a layout in the report engine's text format over the pipelines it is given, with a preview
// of what the layout prints. Closing with changes asks whether to save them.
#include <functional>
#include <string>

#include "platform/print/ReportLayout.h"
#include "platform/vcl/Vcl.h"

class TF_GeradorRelatorios : public vcl::TForm {
  VCL_CLASS(TF_GeradorRelatorios, vcl::TForm)
 public:
  explicit TF_GeradorRelatorios(vcl::TComponent* AOwner);

  vcl::TPanel* Panel_ToolBar;
  vcl::TSpeedButton* B_Visualiza;
  vcl::TSpeedButton* B_Sair;
  vcl::TMemo* mmLayout;

  // The layout being edited, as it was loaded; its pipelines by name.
  std::string Original;
  print::TPipelinesNomeados Pipelines;
  // Writes the layout when the user says Yes to saving; an error keeps the designer open.
  std::function<void(const std::string& layout)> OnSalva;

  void Carrega(const std::string& layout);
  bool Modificado() const;
  void B_VisualizaClick(vcl::TObject* Sender);
  void DesignerClose(vcl::TObject* Sender, bool& CanClose);
};

extern TF_GeradorRelatorios* F_GeradorRelatorios;
