#pragma once
// TF_eDoc_Impressao_Comprovantes ("Impressão Comprovantes"): which delivery documents to print
// or preview. The caller reads the modal result, vVisualiza and the two boxes.
#include "frame/forms/C_Print_Form5.h"
#include "platform/vcl/StdCtrls.h"

class TF_eDoc_Impressao_Comprovantes : public TF_Print_Form5 {
  VCL_CLASS(TF_eDoc_Impressao_Comprovantes, TF_Print_Form5)
 public:
  explicit TF_eDoc_Impressao_Comprovantes(vcl::TComponent* AOwner);

  vcl::TCheckBox* cbxComprovanteEntrega;
  vcl::TCheckBox* cbxRelacaoCanhotos;
  bool vVisualiza = false;

  void FormShow(vcl::TObject* Sender) override;
  void B_VisualizaClick(vcl::TObject* Sender) override;
  void B_ImprimeClick(vcl::TObject* Sender) override;
  void B_SairClick(vcl::TObject* Sender) override;

 private:
  void escolhe(bool visualiza);
};

// ------------------------------------------------------------------ the delivery documents
// Reports over the shared session, callable by any window that keeps its selection in the
// temporary key lists. Preview goes to the module's preview window; printing goes straight to
// the printer (the default one when empty).
#include <string>

#include "platform/print/Report.h"

// The delivery receipts of the invoices under key 1 that are admitted to it (authorised or
// cancelled, issued in contingency, or of a category without fiscal value): per invoice, blocks
// of `linhas` item lines, each in two copies with the detachable receipt, and the traceability
// pages when the company asks for them. The orders printed are added under key 13.
print::TReportDocument DocumentoComprovantes(int linhas);
void ImprimeComprovantes(int linhas, bool visualiza, const std::string& impressora = "");

// The stub list ("Relação de Canhotos") of the invoices under key 13, with each access key in
// Code 128 (element "codBarra"); empty when none is an NF-e of a permitted company.
print::TReportDocument DocumentoCanhotos();
// The invoices under key 1 go under key 13 and their stub list is shown or printed; false
// (and nothing shown) when the list is empty.
bool ImprimeCanhotos(bool visualiza, const std::string& impressora = "");

// The pallet voucher ("Vale Palete PBR") of an invoice whose order carries pallets, in four
// copies; empty when it has none.
print::TReportDocument DocumentoValePallet(double idNotaFiscal);
// False (and nothing shown) when the invoice's order carries no pallets.
bool ImprimeValePallet(double idNotaFiscal, bool visualiza, const std::string& impressora = "");
