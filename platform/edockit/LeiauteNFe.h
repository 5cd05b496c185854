#pragma once
// The published NF-e layout 4.00 as data: every element and group the kit's text layout
// may carry, by its identifier in the layout (B02 cUF, H01 det, ...), with its parent group,
// its kind and how often it may occur, in the order the schema fixes. The tax groups whose
// element depends on the situation code (ICMS, IPI, PIS, COFINS) are resolved when written.
#include <string_view>

namespace edockit {

enum class TTipoCampo { Grupo, Elemento, Atributo, Escolha };

struct TCampoLeiaute {
  std::string_view id;        // identifier in the layout ("B02")
  std::string_view elemento;  // element name ("cUF")
  std::string_view grupo;     // identifier of the parent group; empty for the root
  TTipoCampo tipo;
  int maxOcorrencias;  // groups: how many instances under one parent
};

// Layout 4.00, in schema order.
const TCampoLeiaute* LeiauteNFe400(size_t& quantidade);

}  // namespace edockit
