#pragma once
// The report "Divergências Homologação Boleto": the parameters of approved slip accounts that
// changed, with their old and new values, per account, kind and title.
#include <memory>
#include <string>

#include "frame/forms/C_Filter.h"
#include "platform/data/DBTables.h"
#include "platform/print/Report.h"

class TF_Rel_DivergenciaHomologacao : public TFilter {
  VCL_CLASS(TF_Rel_DivergenciaHomologacao, TFilter)
 public:
  explicit TF_Rel_DivergenciaHomologacao(vcl::TComponent* AOwner);
  ~TF_Rel_DivergenciaHomologacao() override;

  data::TQuery* Q_DivergenciaHomologacaoBoleto;
  print::TReport Relatorio;
  print::TReportDocument Documento;  // the pages last previewed

  // Lays the report out and previews it; the query is closed afterwards, also on error.
  void Pr_ImprimeDivergenciaHomologacao();

 private:
  std::unique_ptr<data::TQuery> consulta_;
  print::TMemoryPipeline linhas_;
  std::string arquivoLogo_;
};
