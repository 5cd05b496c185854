#pragma once
// The host's return-invoice window ("Devolução de Clientes"): the customer returns, the clerk's
// selection and rural property, its print dialog and text printer, and the print command that
// files the selection and hands the window to a return-invoice export of the module.
#include <cstdint>
#include <vector>

#include "frame/JanelasHost.h"
#include "platform/data/DBTables.h"
#include "platform/print/RDprint.h"

namespace host {

using TExportacaoDevolucao = void (*)(TF_Devolucao_Nota_Saida*, print::TRDprint*);

class DevolucaoNotaSaida final : public TF_Devolucao_Nota_Saida {
 public:
  static constexpr const char* Caption = "Devolução de Clientes";

  explicit DevolucaoNotaSaida(data::TDatabase& db);

  // Marks returns of the list (ID_DEVOLUCAO_CLIENTE) and stands on the first; one that is not
  // in it raises an error naming it and leaves the selection as it was.
  void Seleciona(const std::vector<std::int64_t>& devolucoes);
  void EscolhePropriedade(long long propriedade) { propriedade_ = propriedade; }
  const std::vector<std::int64_t>& Selecionadas() const { return selecao_; }

  // The print command: files the selection under key 0 and calls the export with this window
  // and its printer. False when nothing was handed over (no selection).
  bool Imprime(TExportacaoDevolucao exportacao);

  bool PrintDialog1Execute() override;
  data::TQuery& Q_Devolucao() override { return devolucoes_; }
  double PropriedadeRural() const override { return static_cast<double>(propriedade_); }
  print::TRDprint& RDprint1() { return rd_; }

 private:
  data::TDatabase& db_;
  data::TQuery devolucoes_;
  long long propriedade_ = 0;
  std::vector<std::int64_t> selecao_;
  print::TRDprint rd_;
};

}  // namespace host
