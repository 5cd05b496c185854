#pragma once
// The lot total of an inbound item in the stock unit: each lot of the item and each lot
// transferred to it, its quantity converted by its product. The item window shows it and
// checks a lot against it; the detail window checks the item's save against it.
#include "platform/data/DBTables.h"

// QUANTIDADE for :SEQUENCIAL_ITEM_ENTRADA, leaving out the lot :ID_LOTE_VALIDADE (none: null).
inline constexpr const char* kSqlTotalLoteItemEntrada =
    "SELECT NVL((SELECT SUM(ZELTA_VEN.PKG_CONTA_CORRENTE_PRODUTO.QUANTIDADE_CONVERTIDA("
    "LV.SEQUENCIAL_PRODUTO, LV.QUANTIDADE))"
    "  FROM ZELTA_MAT.LOTE_VALIDADE LV"
    " WHERE LV.SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA"
    "   AND LV.ID_LOTE_VALIDADE <> NVL(:ID_LOTE_VALIDADE, -1)), 0)"
    " + NVL((SELECT SUM(ZELTA_VEN.PKG_CONTA_CORRENTE_PRODUTO.QUANTIDADE_CONVERTIDA("
    "LV.SEQUENCIAL_PRODUTO, T.QUANTIDADE))"
    "  FROM ZELTA_MAT.LOTE_VALIDADE_TRANSFERENCIA T"
    "  JOIN ZELTA_MAT.LOTE_VALIDADE LV ON LV.ID_LOTE_VALIDADE = T.ID_LOTE_VALIDADE"
    " WHERE T.SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA"
    "   AND T.ID_LOTE_VALIDADE <> NVL(:ID_LOTE_VALIDADE, -1)), 0) QUANTIDADE FROM DUAL";

// The item's total; with a lot given, the total of the others.
double TotalLoteItemEntrada(data::TDatabase& db, const rtl::Variant& item,
                            const rtl::Variant& semLote = rtl::Variant());
// A product's quantity in its material's stock unit.
double QuantidadeConvertidaProduto(data::TDatabase& db, const rtl::Variant& produto,
                                   const rtl::Variant& quantidade);
