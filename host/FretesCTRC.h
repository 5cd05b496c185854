#pragma once
// The host's freight-bill list window: every freight bill of the database with its parties,
// carrier and transported invoice, the bills chosen for printing marked in its grid, and the
// host's text printer, handed to the module's freight-bill printouts.
#include <cstdint>
#include <string>
#include <vector>

#include "frame/FretesCTRC.h"
#include "platform/data/DBTables.h"
#include "platform/print/RDprint.h"
#include "platform/vcl/DBGrids.h"

namespace host {

class FretesCTRC final : public TF_Fretes_CTRC {
 public:
  explicit FretesCTRC(data::TDatabase& db);

  // Opens the list and marks the bills (ID_FRETE_CTRC) in the given order; an unknown one
  // raises an error naming it.
  void Seleciona(const std::vector<std::int64_t>& fretes);

  data::TDataSet& Q_Fretes() override { return fretes_; }
  vcl::TBookmarkList& DBGrid1SelectedRows() override { return selecao_; }
  print::TRDprint& RDprint1() override { return rd_; }
  data::TQuery& Q_PropriedadeRural() override { return propriedade_; }
  void FiltrarTipo() override;
  std::string RemoveChar(const std::string& texto) override;

 private:
  data::TQuery fretes_, propriedade_;
  vcl::TBookmarkList selecao_;
  print::TRDprint rd_;
};

}  // namespace host
