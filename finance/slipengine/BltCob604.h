#pragma once
// Slip rules of bank 604 (BANCO INDUSTRIAL DO BRASIL).
#include "finance/slipengine/BltRegrasComuns.h"

class TBltBanco604 : public TBltRegrasAgenciaCarteira {
 public:
  std::string Codigo() const override { return "604"; }
  std::string GetNomeBanco() const override;
  void FormatarBoleto(const TBltTitulo& ATitulo, std::string& AAgenciaCodigoCedente,
                      std::string& ANossoNumero, std::string& ACarteira,
                      std::string& AEspecieDocumento, std::string& AUsoBanco) const override;
};
