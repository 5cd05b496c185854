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
