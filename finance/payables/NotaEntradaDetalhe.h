#pragma once
// What the payables windows read of the inbound-invoice detail window
// (TF_Nota_Entrada_Detalhe_Novo), the main caller of the payables list: the global refers to
// it from the moment the inbound-invoice list creates it, and is empty before.
#include <string>

#include "platform/data/DB.h"

class TJanelaNotaEntradaDetalhe {
 public:
  virtual ~TJanelaNotaEntradaDetalhe() = default;
  // The current invoice: SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, CODIGO_FORNECEDOR,
  // CODIGO_CLIENTE, VALOR_TOTAL, NOTA_ENTRADA, SEQUENCIAL_CATEGORIA_ENTRADA, ESPECIE.
  virtual data::TDataSet* MainTable() = 0;
  // "Adiciona" while a due date of the invoice is being added, "Modifica" while one is altered.
  virtual std::string flag() const = 0;
  // "S" when the window proposes a due date for the new title, empty otherwise.
  virtual std::string InsereDataVencimentoTitulo() const = 0;
};

extern TJanelaNotaEntradaDetalhe* F_Nota_Entrada_Detalhe_Novo;
