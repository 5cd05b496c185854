#pragma once
// The freight-bill list window (TF_Fretes_CTRC) as the freight-bill printouts of the
// load-manifest module see it: the members the host hands over with the window. The billing
// module's window and the host program's stand-in implement it; a printout keeps no reference
// after the call.
#include <string>

namespace data {
class TDataSet;
class TQuery;
}  // namespace data
namespace print {
class TRDprint;
}  // namespace print
namespace vcl {
class TBookmarkList;
}  // namespace vcl

class TF_Fretes_CTRC {
 public:
  // The freight-bill list; the printouts move it by bookmark and read its current row.
  virtual data::TDataSet& Q_Fretes() = 0;
  // The rows selected in the list's grid (DBGrid1), in the order they were selected.
  virtual vcl::TBookmarkList& DBGrid1SelectedRows() = 0;
  virtual print::TRDprint& RDprint1() = 0;
  // Rural property of a party: parameter Propriedade; columns Propriedade, Cidade, UF,
  // Inscricao and CPF.
  virtual data::TQuery& Q_PropriedadeRural() = 0;
  // Reloads the list with the window's filters.
  virtual void FiltrarTipo() = 0;
  // The text with every carriage return and line feed turned into a blank.
  virtual std::string RemoveChar(const std::string& texto) = 0;

 protected:
  ~TF_Fretes_CTRC() = default;
};
