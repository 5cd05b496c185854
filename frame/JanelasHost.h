#pragma once
// Windows of the host program that module code reads. The host creates and
// owns them and hands one over to an export; the module never creates them.
// One small interface per window.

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
