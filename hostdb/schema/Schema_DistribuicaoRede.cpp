// A chain order's split over the stores of the chain: the store of each of the 50 slots and
// the quantity of the item for it, one row per item, and the one row per item guarded.
#include "hostdb/schema/Schema.h"

namespace hostdb {

namespace {

#define TABELA "ZELTA_VEN.PEDIDO_DISTRIBUICAO_REDE"
#define COLUNA(coluna, tipo) \
  { TABELA "." coluna, "ALTER TABLE " TABELA " ADD " coluna " " tipo }
#define LOJA(n) COLUNA("CODIGO_CLIENTE_" #n, "NUMBER(10)"), COLUNA("QUANTIDADE_" #n, "NUMBER(15,3)")

constexpr SchemaObject kObjects[] = {
    LOJA(1),  LOJA(2),  LOJA(3),  LOJA(4),  LOJA(5),  LOJA(6),  LOJA(7),  LOJA(8),  LOJA(9),
    LOJA(10), LOJA(11), LOJA(12), LOJA(13), LOJA(14), LOJA(15), LOJA(16), LOJA(17), LOJA(18),
    LOJA(19), LOJA(20), LOJA(21), LOJA(22), LOJA(23), LOJA(24), LOJA(25), LOJA(26), LOJA(27),
    LOJA(28), LOJA(29), LOJA(30), LOJA(31), LOJA(32), LOJA(33), LOJA(34), LOJA(35), LOJA(36),
    LOJA(37), LOJA(38), LOJA(39), LOJA(40), LOJA(41), LOJA(42), LOJA(43), LOJA(44), LOJA(45),
    LOJA(46), LOJA(47), LOJA(48), LOJA(49), LOJA(50),
    // Two workstations preparing the same order's rows at once: the second insert fails
    // instead of giving an item a second row.
    {"ZELTA_VEN.UX_PEDIDO_DISTRIBUICAO_REDE_ITEM",
     "CREATE UNIQUE INDEX ZELTA_VEN.UX_PEDIDO_DISTRIBUICAO_REDE_ITEM ON " TABELA
     " (SEQUENCIAL_ITEM_PEDIDO)"},
};

#undef LOJA
#undef COLUNA
#undef TABELA

}  // namespace

std::span<const SchemaObject> SchemaDistribuicaoRede() {
  return kObjects;
}

}  // namespace hostdb
