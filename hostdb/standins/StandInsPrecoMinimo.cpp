// Stand-in of the minimum price a price table gives a product:
//   ZELTA_VEN.PKG_TABELA_PRECO.PRECO_MINIMO(tabela_preco, sequencial_produto, codigo_empresa,
//       codigo_cliente, sequencial_condicao_pagamento, data, sequencial_linha,
//       sequencial_regiao_venda[, codigo_representante])
//       two overloads, of eight and of nine arguments (the representative last); both give the
//       product's row of the table for the condition (a row of the condition wins over the
//       general one): its own minimum, else its price; 0 when the table does not price the
//       product
#include "hostdb/standins/PrecoTabela.h"
#include "hostdb/standins/StandIns.h"
#include "platform/data/DB.h"
#include "platform/data/StoredCode.h"

namespace hostdb {

void RegisterMinimumPriceStandIns(data::TDatabase& db) {
  db.StoredCode().Register("ZELTA_VEN.PKG_TABELA_PRECO.PRECO_MINIMO", [](data::StoredCall& c) {
    // Only the two overloads exist.
    if (c.Count() != 8 && c.Count() != 9)
      throw data::EDatabaseError(
          "ORA-06550: PLS-00306: wrong number or types of arguments in call to '" + c.Routine() +
          "'");
    const TPrecoTabela p = LeLinhaPrecoTabela(c.Database(), c.Arg(0), c.Arg(1), c.Arg(4));
    return rtl::Variant(p.encontrado ? p.precoMinimo : 0.0);
  });
}

}  // namespace hostdb
