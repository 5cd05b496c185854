#pragma once
// TF_LayoutNotaFiscalDetalhe ("Detalhes Layout Nota Fiscal"): one invoice layout's description
// and the designer on its template, over the pipelines the e-document windows print with.
#include <memory>
#include <string>

#include "frame/forms/C_DetailGrid5.h"
#include "platform/print/DataSetPipeline.h"
#include "platform/print/Report.h"
#include "platform/vcl/Vcl.h"

class TF_LayoutNotaFiscalDetalhe : public TF_DetailGrid5 {
  VCL_CLASS(TF_LayoutNotaFiscalDetalhe, TF_DetailGrid5)
 public:
  // Its controls edit the list's query through the list's data source.
  TF_LayoutNotaFiscalDetalhe(vcl::TComponent* AOwner, data::TDataSource* DS_Lista);

  vcl::TLabel* lblCodigo;
  vcl::TDBText* DBText1;
  vcl::TLabel* lblDescricao;
  vcl::TDBEdit* DBEditDescricao;
  vcl::TGroupBox* GroupBoxLayout;
  vcl::TButton* B_AbrirArquivo;
  data::TQuery* Q_NotaFiscal;
  data::TDataSource* DS_NotaFiscal;
  data::TQuery* Q_ItemNota;
  data::TDataSource* DS_ItemNota;
  data::TQuery* Q_Imprime_Comprovante_Retencao;
  data::TDataSource* DS_Imprime_Comprovante_Retencao;
  data::TQuery* ppQ_Reports;  // the layout row of the description NOME
  std::shared_ptr<print::TReport> CurrentReport;
  std::string Layout;  // the template being edited, as loaded

  void FormCreate(vcl::TObject* Sender) override;
  void B_AbrirArquivoClick(vcl::TObject* Sender);
  void DesignReport();
  void LoadReport();
  void NewReport();
  void AtualizaQuerysReport();
  void DestroiFonteDados();
  // The template of the current description written in a short transaction of its own.
  void SalvaLayout(const std::string& layout);
};

extern TF_LayoutNotaFiscalDetalhe* F_LayoutNotaFiscalDetalhe;
