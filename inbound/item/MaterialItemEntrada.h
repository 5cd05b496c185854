#pragma once
// The material search of the inbound item, without the window: its statement by the note's
// supplier and category, and how its grid paints a blocked material.
#include <optional>
#include <string>

#include "platform/data/DBTables.h"
#include "platform/vcl/Vcl.h"

namespace itementrada {

struct TPesquisaMaterial {
  double fornecedor = 0;       // the note's supplier (0: none)
  bool porFornecedor = false;  // the installation lists the supplier's own codes
  bool soBoletim = false;      // only materials of a return bulletin's items
};

// Columns "Nome", "Código", ("Código Fornecedor"), "Código Produto", "Situação"; listing the
// supplier's codes it takes the supplier as :FORNECEDOR.
std::string SqlPesquisaMaterial(const TPesquisaMaterial& p);

// A blocked material's row in red; white while it is the selected row of the focused grid.
void PintaMaterialBloqueado(vcl::TDBGrid* grade, bool selecionada, vcl::TCellStyle& estilo);

// What the item takes of its material (one row; none when there is no such material): name,
// units, block, own warehouse, kind, direct application, lots, IPI switch, classification
// and NCM, whether a product of it has a composition.
void AbreMaterialItem(data::TQuery& q, double material);

// An approved purchase-order item of the material on an order the note delivers.
bool ExisteOrdemCompraAprovada(data::TDatabase& db, double material, double nota);

// The names a return bulletin of the note gives the material's product, from its first
// bulletin item: the export name when the bulletin's order shipped the product in a container,
// and the billing name (each empty when unset).
struct TNomesBoletim {
  std::string exportacao, faturamento;
};
std::optional<TNomesBoletim> NomesBoletimMaterial(data::TDatabase& db, double nota,
                                                  double material);

}  // namespace itementrada
