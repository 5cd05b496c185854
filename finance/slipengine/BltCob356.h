#pragma once
// Slip rules of bank 356 (Banco Real ABN AMRO).
#include "finance/slipengine/BltCobranca.h"

class TBltBanco356 : public TBltRegrasBanco {
 public:
  std::string Codigo() const override { return "356"; }
  std::string GetNomeBanco() const override;
  std::string CalcularDigitoNossoNumero(const TBltTitulo& ATitulo) const override;
  std::string GetCampoLivreCodigoBarra(const TBltTitulo& ATitulo) const override;
  void FormatarBoleto(const TBltTitulo& ATitulo, std::string& AAgenciaCodigoCedente,
                      std::string& ANossoNumero, std::string& ACarteira,
                      std::string& AEspecieDocumento, std::string& AUsoBanco) const override;
};
