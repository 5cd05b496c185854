#pragma once
// The host's service-invoice window: the invoices chosen for printing, their
// service items and tax line, and the host's text printer, handed to the
// module's service-invoice printout.
#include <cstdint>
#include <vector>

#include "frame/JanelasHost.h"
#include "platform/data/DBTables.h"
#include "platform/print/RDprint.h"

namespace host {

class NotaServico final : public TF_Nota_Servico {
 public:
  explicit NotaServico(data::TDatabase& db);

  // Files the chosen invoices (ZELTA.CLAUSULA_IN key 0) for the next print.
  void Seleciona(const std::vector<std::int64_t>& notas);

  data::TQuery& Q_NotaServico() override { return notas_; }
  data::TQuery& Q_ItemNotaServico() override { return itens_; }
  data::TQuery& Q_TributacaoNotaServico() override { return tributacao_; }
  print::TRDprint& RDprint() { return rd_; }

 private:
  data::TDatabase& db_;
  data::TQuery notas_, itens_, tributacao_;
  print::TRDprint rd_;
};

}  // namespace host
