#pragma once
// The net amount of a payable payable today, from the amounts typed on the title.
#include "platform/rtl/DateTime.h"

struct TValoresTituloPagar {
  bool liquidado = false;  // DATA_BAIXA set
  double valor = 0, abatimento = 0, multa = 0, mora_diaria = 0, valor_juros = 0;
  double desconto = 0, desconto_diario = 0, taxa_boleto = 0;
  bool desconto_percentual = false;  // TIPO_DESCONTO "P" ("%")
  // Day numbers; 0 when empty (the date system's day zero).
  double vencimento_original = 0;
  double data_desconto = 0;
  bool tem_data_desconto = false;
};

// Seen on `hoje` (a date without time): the value less the rebate, plus the fine and the daily
// interest once due, plus the interest value, less the discount up to its limit and the daily
// discount before the due date (only one of the two when there is a rebate), plus the slip fee.
// Seen on a Monday, a due day on the weekend moves to that Monday. A settled title gives 0.
double ValorLiquidoTituloPagar(const TValoresTituloPagar& t, double hoje);
