#pragma once
// What billing and the manifest detail use of sales order entry: one order opened in the order
// detail window on a hidden order list restricted to it. Both windows are freed afterwards.
#include <cstdint>

#include "platform/rtl/DateTime.h"

namespace vcl {
class TComponent;
}

namespace pedidos {

// Billing's "Editar Pedido": the order opened for alteration (origin "CA"), as an edit of the
// load being billed.
void EditaPedido(vcl::TComponent* dono, std::int64_t empresa, std::int64_t pedido,
                 rtl::TDateTime emissao);
// The manifest detail's "Detalhes do Pedido": the order consulted (origin "CO"): new, save and
// the item menus disabled.
void ConsultaPedido(vcl::TComponent* dono, std::int64_t empresa, std::int64_t pedido,
                    rtl::TDateTime emissao, double regiao);

}  // namespace pedidos
