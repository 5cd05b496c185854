#pragma once
// TF_DocumentosInconsistentes ("Documentos Inconsistentes"): the invoices behind one count of
// the billing window's NF-e dashboard; "Exibir Notas" hands their loads back to the billing
// window's list.
#include <string>
#include <vector>

#include "billing/run/DocumentosPainel.h"
#include "frame/forms/C_Consult_Form5.h"
#include "platform/data/DBTables.h"
#include "platform/vcl/cxGrid.h"

// Every optional fragment of the list's query.
extern const std::vector<std::string> kTrechosDocumentosInconsistentes;
// The fragments a dashboard count switches on ("F", "A", "DI", "P", "CO", "COA", "D", "C");
// none for an unknown letter.
std::vector<std::string> TrechosDoPainel(const std::string& letra);

class TF_DocumentosInconsistentes : public TF_Consult_Form5 {
  VCL_CLASS(TF_DocumentosInconsistentes, TF_Consult_Form5)
 public:
  explicit TF_DocumentosInconsistentes(vcl::TComponent* AOwner);

  data::TQuery* Q_DocumentosInconsistentes;
  data::TDataSource* DS_DocumentosInconsistentes;
  vcl::TcxGrid* cxGrid1;
  vcl::TcxGridDBTableView* cxGrid1DBTableView1;
  // The list "Exibir Notas" hands the loads back to.
  IRomaneiosDoPainel* Romaneios = nullptr;

  // "Exibir Notas".
  void B_LocalizaClick(vcl::TObject* Sender) override;
};
