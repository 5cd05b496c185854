#pragma once
// The host's standalone-invoice window ("Nota Fiscal de Saída Manual"): the
// companies, the manual invoices of the chosen one, the clerk's selection and
// rural property, its print dialog and text printer, and the print command
// that hands the selection to a layout export of the module.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "frame/JanelasHost.h"
#include "platform/data/DBTables.h"
#include "platform/print/RDprint.h"

namespace host {

using TExportacaoAvulsa = void (*)(TF_Nota_Avulsa*, print::TRDprint*);

class NotaAvulsa final : public TF_Nota_Avulsa {
 public:
  static constexpr const char* Caption = "Nota Fiscal de Saída Manual";

  explicit NotaAvulsa(data::TDatabase& db);

  // The company chosen in combo_empresas: the list shows its manual invoices
  // and the selection starts empty.
  void EscolheEmpresa(long long empresa);
  // Marks invoices of the list (SEQUENCIAL_NOTA_SAIDA); one that is not in it
  // raises an error naming it and leaves the selection as it was.
  void Seleciona(const std::vector<std::int64_t>& notas);
  void EscolhePropriedade(long long propriedade) { propriedade_ = propriedade; }
  const std::vector<std::int64_t>& Selecionadas() const { return selecao_; }

  // The print command: files the selection under key 0, asks for the first
  // form number when the form control is on, and calls the export with this
  // window and its printer. False when nothing was handed over (no selection,
  // or the number not given).
  bool Imprime(TExportacaoAvulsa exportacao);

  bool PrintDialog1Execute() override;
  data::TQuery& Q_Nota_Saida() override { return notas_; }
  data::TQuery& Q_Empresa() override { return empresas_; }
  long long combo_empresasKeyValue() const override { return empresa_; }
  long long PropriedadeRural() const override { return propriedade_; }
  double& numero_formulario() override { return numero_; }
  print::TRDprint& RDprint() { return rd_; }

 private:
  data::TDatabase& db_;
  data::TQuery empresas_, notas_;
  long long empresa_ = 0;
  long long propriedade_ = 0;
  double numero_ = 0;
  std::vector<std::int64_t> selecao_;
  print::TRDprint rd_;
};

}  // namespace host
