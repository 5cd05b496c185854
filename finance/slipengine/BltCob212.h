#pragma once
// Slip rules of bank 212 (Banco Original S/A).
#include "finance/slipengine/BltRegrasComuns.h"

class TBltBanco212 : public TBltRegrasAgenciaCarteira {
 public:
  std::string Codigo() const override { return "212"; }
  std::string GetNomeBanco() const override;
  void FormatarBoleto(const TBltTitulo& ATitulo, std::string& AAgenciaCodigoCedente,
                      std::string& ANossoNumero, std::string& ACarteira,
                      std::string& AEspecieDocumento, std::string& AUsoBanco) const override;
};
