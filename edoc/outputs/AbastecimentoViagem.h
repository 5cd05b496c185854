#pragma once
// The fuelling orders ("Ordem de Abastecimento") of the trips of the CT-e under key 5: one
// order per half page, for the fuel station to fill the trip's vehicle.
#include <memory>

#include "platform/print/Report.h"

class TAbastecimentoViagem;

// The orders laid out (no page when there is none).
print::TReportDocument DocumentoAbastecimentoViagem();

// The report over the orders, kept open while it is shown or printed.
class TRelatorioAbastecimentoViagem {
 public:
  TRelatorioAbastecimentoViagem();
  ~TRelatorioAbastecimentoViagem();
  bool Vazio() const;
  print::TReport& Relatorio();

 private:
  std::unique_ptr<TAbastecimentoViagem> dados_;
};
