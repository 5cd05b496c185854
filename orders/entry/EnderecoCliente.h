#pragma once
// The addresses an order's client must have before it is sold to: the postal codes of its
// entity and of the client row, each with a city that has its IBGE municipality code.
#include "platform/rtl/Variant.h"

// Shows the first address that fails (a warning) and stops silently; the entity is the
// client's own (by the client's ID_ENTIDADE).
void ConfereEnderecosCliente(const rtl::Variant& cliente);
