#pragma once
// The small dialog that asks where and in which format (Excel or PDF) to save a query or a
// report, and saves it through the print base's exports.
#include <string>

#include "frame/forms/C_Consult_Form5.h"
#include "platform/data/DBTables.h"
#include "platform/print/Report.h"

class TF_Print_Form5;

class TF_RelatorioExportar : public TF_Consult_Form5 {
  VCL_CLASS(TF_RelatorioExportar, TF_Consult_Form5)
 public:
  explicit TF_RelatorioExportar(vcl::TComponent* AOwner);
  ~TF_RelatorioExportar() override;

  vcl::TLabel* L_Caminho;
  vcl::TEdit* caminho;
  vcl::TSpeedButton* b_arquivo;
  vcl::TLabel* L_Formato;
  vcl::TComboBox* cxComboFormaExportar;  // "Excel", "PDF"
  vcl::TSaveDialog* SaveDialog1;

  data::TQuery* Q_Registro = nullptr;
  print::TReport* ppRelatorio = nullptr;
  int NumeroTotalColunas = 0;

  void FormShow(vcl::TObject* Sender) override;
  void B_LocalizaClick(vcl::TObject* Sender) override;
  void b_arquivoClick(vcl::TObject* Sender);

 protected:
  void Notification(vcl::TComponent* component) override;

 private:
  TF_Print_Form5* exportador_ = nullptr;
};

extern TF_RelatorioExportar* F_RelatorioExportar;
