#pragma once
// TF_LayoutNotaFiscal ("Layout Nota Fiscal"): the register of the report layouts invoices are
// printed with, and the paper of this application's print jobs. The paper is set for the jobs
// only: neither the printer's forms nor any user's defaults are changed.
#include <string>

#include "frame/forms/C_EntryGrid5.h"
#include "platform/vcl/Vcl.h"

class TF_LayoutNotaFiscalDetalhe;

// The paper this application's print jobs take; an empty name leaves the printer's own.
struct TPapelTrabalhos {
  std::string Nome;
  double LarguraMm = 0;
  double AlturaMm = 0;
};
TPapelTrabalhos PapelTrabalhos();
void LimpaPapelTrabalhos();

class TF_LayoutNotaFiscal : public TF_EntryGrid5 {
  VCL_CLASS(TF_LayoutNotaFiscal, TF_EntryGrid5)
 public:
  explicit TF_LayoutNotaFiscal(vcl::TComponent* AOwner);
  ~TF_LayoutNotaFiscal() override;

  vcl::TDBGrid* DBGrid1;
  TF_LayoutNotaFiscalDetalhe* Detalhe = nullptr;

  void FormShow(vcl::TObject* Sender) override;
  void MainTableAfterInsert(data::TDataSet& DataSet);
  void B_NovoClick(vcl::TObject* Sender);
  void B_AlteraClick(vcl::TObject* Sender) override;
  void B_ExcluiClick(vcl::TObject* Sender) override;

  // The paper "nome" of width × height centimetres for the next jobs; nothing without a
  // printer. Calling it again replaces the paper, so there is always one.
  void SetCustomForm(const std::string& nome, int largura, int altura);
  // A paper the jobs know by name (one set before, or a standard one such as "A4");
  // raises for a name none has.
  void SetFormToPrinter(const std::string& nome);
};

extern TF_LayoutNotaFiscal* F_LayoutNotaFiscal;
