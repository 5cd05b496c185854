#pragma once
// The promissory notes of receivable titles: one note per title of key list 0 (due date,
// number, value, the company as payee, the client as issuer, the due date and the amount in
// words), each followed by the titles its note settled.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/data/DBTables.h"
#include "platform/print/DataSetPipeline.h"
#include "platform/print/Report.h"
#include "platform/rtl/Extenso.h"
#include "platform/vcl/Classes.h"

// A text wrapped into two lines of `largura` mm, each filled to the end with " *" and cut
// where the line ends.
std::pair<std::string, std::string> DuasLinhasPreenchidas(const std::string& texto,
                                                          const print::TReportFont& fonte,
                                                          double largura);
// "quinze dia(s) do mês de Abril do ano de dois mil e vinte e seis".
std::string DataPorExtensoPromissoria(rtl::TDateTime data);

class TF_RRelatorioNotaPromissoria : public vcl::TComponent {
  VCL_CLASS(TF_RRelatorioNotaPromissoria, vcl::TComponent)
 public:
  explicit TF_RRelatorioNotaPromissoria(vcl::TComponent* AOwner);
  ~TF_RRelatorioNotaPromissoria() override;

  data::TQuery* Q_Relatorio;  // the notes: titles of key list 0
  data::TQuery* Q_Titulos;    // what one note settled
  print::TReport QuickRep;
  rtl::TExtenso Extenso1;

  print::TReportDocument Prepara();
  void Preview();

 private:
  class TPipelineTitulos;
  void DetalheAntesImprimir(print::TReportBand& banda);
  std::unique_ptr<print::TDataSetPipeline> notas_;
  std::unique_ptr<TPipelineTitulos> titulos_;
  bool primeiraLinha_ = false;
};

// Prints the notes of these titles through the report's preview.
void ImprimeNotasPromissorias(const std::vector<double>& titulos);
