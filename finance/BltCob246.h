#pragma once
// Slip rules of bank 246 (ABC do Brasil).
#include "finance/BltRegrasComuns.h"

class TBltBanco246 : public TBltRegrasAgenciaCarteira {
 public:
  std::string Codigo() const override { return "246"; }
  std::string GetNomeBanco() const override;
  void FormatarBoleto(const TBltTitulo& ATitulo, std::string& AAgenciaCodigoCedente,
                      std::string& ANossoNumero, std::string& ACarteira,
                      std::string& AEspecieDocumento, std::string& AUsoBanco) const override;
};
