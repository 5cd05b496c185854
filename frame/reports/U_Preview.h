#pragma once
// The module's own report preview: pages through a laid-out report, zooms, jumps to a page
// and prints it. Created per use and released afterwards.
#include "platform/print/Report.h"
#include "platform/vcl/NumEdit.h"
#include "platform/vcl/PrintPreview.h"
#include "platform/vcl/Vcl.h"

class TF_Preview : public vcl::TForm {
  VCL_CLASS(TF_Preview, vcl::TForm)
 public:
  explicit TF_Preview(vcl::TComponent* AOwner);

  vcl::TPanel* Panel_ToolBar;
  vcl::TSpeedButton* B_Sair;
  vcl::TSpeedButton* B_Imprime;
  vcl::TGroupBox* GroupPaginacao;
  vcl::TSpeedButton* B_Primeira;
  vcl::TSpeedButton* B_Anterior;
  vcl::TSpeedButton* B_Proxima;
  vcl::TSpeedButton* B_Ultima;
  vcl::TNumEdit* NumEdit1;  // the page to go to
  vcl::TGroupBox* GroupZoom;
  vcl::TComboBox* AdrockComboBox1;
  vcl::TReportViewer* ppViewer1;
  vcl::TPanel* PanelStatus;
  vcl::TLabel* L_Status;
  vcl::TPopupMenu* PopupMenu1;
  vcl::TMenuItem* Imprime1;
  vcl::TMenuItem* IrPagina1;
  vcl::TMenuItem* Zoom1;
  vcl::TMenuItem* Sair1;

  bool Executed = false;  // the report has been produced into the viewer

  // Shows the window modally on the report (which stays the caller's).
  void Execute(print::TReport& Report);

  void FormShow(vcl::TObject* Sender);
  void NumEdit1Enter(vcl::TObject* Sender);
  void NumEdit1Exit(vcl::TObject* Sender);
  void NumEdit1KeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
  void AdrockComboBox1Change(vcl::TObject* Sender);
  void B_ImprimeClick(vcl::TObject* Sender);
  void B_SairClick(vcl::TObject* Sender);

 private:
  void VaiParaPagina();
  print::TReport* report_ = nullptr;
};

extern TF_Preview* F_Preview;

// Creates F_Preview through the application object, shows the report and releases the
// window, also when an error occurs.
void VisualizaRelatorio(print::TReport& Report);
