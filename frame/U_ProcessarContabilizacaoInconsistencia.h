#pragma once
// The accounting inconsistencies the database recorded for a failed posting,
// listed and printable.
#include <memory>
#include <string>

#include "frame/forms/C_Form5.h"
#include "platform/data/DBTables.h"
#include "platform/print/DataSetPipeline.h"
#include "platform/print/Report.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/cxGrid.h"

class TF_ProcessarContabilizacaoInconsistencia : public TF_Single_Form5 {
  VCL_CLASS(TF_ProcessarContabilizacaoInconsistencia, TF_Single_Form5)
 public:
  explicit TF_ProcessarContabilizacaoInconsistencia(vcl::TComponent* AOwner);

  vcl::TSpeedButton* B_Imprime;
  data::TQuery* Q_Inconsistencia;
  data::TDataSource* DS_Inconsistencia;
  vcl::TcxGrid* cxGrid1;
  vcl::TcxGridDBTableView* cxGrid1DBTableView1;

  std::string sEmpresaContabil;
  std::string sPeriodoContabil;

  void FormCreate(vcl::TObject* Sender) override;
  void FormShow(vcl::TObject* Sender) override;
  void B_ImprimeClick(vcl::TObject* Sender);
  // Header captions of the report (company and period).
  void RelatorioBeforePrint(print::TReportBand& cabecalho);
  // The report over the listed rows, laid out as it prints.
  print::TReportDocument PreparaRelatorio();

 private:
  void MontaRelatorio();
  print::TReport Relatorio;
  std::unique_ptr<print::TDataSetPipeline> Q_Relatorio;
};
