#pragma once
// Slip rules of bank 246 (ABC do Brasil): printed like bank 212.
#include "finance/slipengine/BltCob212.h"

class TBltBanco246 : public TBltBanco212 {
 public:
  std::string Codigo() const override { return "246"; }
  std::string GetNomeBanco() const override;
};
