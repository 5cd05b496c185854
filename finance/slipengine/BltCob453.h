#pragma once
// Slip rules of bank 453 (BANCO RURAL).
#include "finance/slipengine/BltCobranca.h"

class TBltBanco453 : public TBltRegrasBanco {
 public:
  std::string Codigo() const override { return "453"; }
  std::string GetNomeBanco() const override;
  std::string CalcularDigitoNossoNumero(const TBltTitulo& ATitulo) const override;
  std::string GetCampoLivreCodigoBarra(const TBltTitulo& ATitulo) const override;
  void FormatarBoleto(const TBltTitulo& ATitulo, std::string& AAgenciaCodigoCedente,
                      std::string& ANossoNumero, std::string& ACarteira,
                      std::string& AEspecieDocumento, std::string& AUsoBanco) const override;
};
