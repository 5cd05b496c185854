#pragma once
// Generation 5 report dialog: Visualiza, Imprime, the hidden Exportar and Envia, and Sair.
#include <string>

#include "frame/forms/C_Print_Form.h"
#include "platform/data/DBTables.h"
#include "platform/print/Report.h"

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
  print::TReport* ppRelatorio = nullptr;
  int QuantidadeColunas = 0;
  int forma_exportar = 0;
  std::string caminho;

  // The report in the module's preview (created for this call and released, also on error).
  void Preview(vcl::TObject* Sender, print::TReport& Report);

  // The export dialog on a query and a report; it stays until the user closes it.
  void exportar_relatorio(data::TQuery* Q_Registro, print::TReport* ppRelatorio,
                          int NumeroTotalColunas);
  // The query as a workbook (sheet "Relatório", titles, then the rows typed); an existing file
  // is replaced. Offers to open it; any failure is shown, not raised.
  void exportar_excel2(data::TQuery& Q_Registro, const std::string& caminho);
  // The report as a PDF file, asking before it replaces one; failures reach the caller.
  void exportar_pdf(print::TReport& ppRelatorio, const std::string& caminho);
  // The query as a workbook of its first NumeroTotalColunas fields (0: all), asking before it
  // replaces a file; each value as a number, a date or a text, columns widened to their texts.
  void exportar_excel(data::TQuery& Q_Registro, const std::string& caminho, int NumeroTotalColunas);

  virtual void FormCreate(vcl::TObject* Sender);
  virtual void FormShow(vcl::TObject* Sender);
  virtual void FormKeyPress(vcl::TObject* Sender, char16_t& Key);
  virtual void B_VisualizaClick(vcl::TObject* Sender);
  virtual void B_ImprimeClick(vcl::TObject* Sender);
  virtual void B_SairClick(vcl::TObject* Sender);
};

extern TF_Print_Form5* F_Print_Form5;

// Opens a workbook in the desktop's spreadsheet program; when none can be started, says so.
void AbrePlanilhaEscritorio(const std::string& caminho);
