#pragma once
// Windows of the host program that module code reads. The host creates and
// owns them and hands one to an export as its first argument (where an owner
// or the window itself is passed), the text printer, when there is one, as
// the second; the module never creates them and keeps no reference after the
// call. One small interface per window, holding only what the printouts read.

namespace data {
class TQuery;
}  // namespace data

// The host's service-invoice window: the invoices to print, the service
// items of one invoice (parameter sequencial_nota_saida) and its tax line.
class TF_Nota_Servico {
 public:
  virtual data::TQuery& Q_NotaServico() = 0;
  virtual data::TQuery& Q_ItemNotaServico() = 0;
  virtual data::TQuery& Q_TributacaoNotaServico() = 0;

 protected:
  ~TF_Nota_Servico() = default;
};

// The host's standalone-invoice window: its print dialog (true: go on), the
// invoice list and the company chosen, the rural property chosen for the
// invoices, and the first form number the clerk typed (with the form control
// on, the running number of the layouts that count one).
class TF_Nota_Avulsa {
 public:
  virtual bool PrintDialog1Execute() = 0;
  virtual data::TQuery& Q_Nota_Saida() = 0;
  virtual data::TQuery& Q_Empresa() = 0;
  virtual long long combo_empresasKeyValue() const = 0;
  virtual long long PropriedadeRural() const = 0;  // 0: none chosen
  virtual double& numero_formulario() = 0;

 protected:
  ~TF_Nota_Avulsa() = default;
};

// The host's return-invoice window: its print dialog (true: go on), the return list with
// the return the clerk stands on, and the rural property chosen for the returns (0: none).
class TF_Devolucao_Nota_Saida {
 public:
  virtual bool PrintDialog1Execute() = 0;
  virtual data::TQuery& Q_Devolucao() = 0;
  virtual double PropriedadeRural() const = 0;

 protected:
  ~TF_Devolucao_Nota_Saida() = default;
};
