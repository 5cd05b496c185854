#pragma once
// Slip rules of bank 409 (UNIBANCO).
#include "finance/slipengine/BltCobranca.h"

class TBltBanco409 : public TBltRegrasBanco {
 public:
  std::string Codigo() const override { return "409"; }
  std::string GetNomeBanco() const override;
  std::string CalcularDigitoNossoNumero(const TBltTitulo& ATitulo) const override;
  std::string GetCampoLivreCodigoBarra(const TBltTitulo& ATitulo) const override;
  void FormatarBoleto(const TBltTitulo& ATitulo, std::string& AAgenciaCodigoCedente,
                      std::string& ANossoNumero, std::string& ACarteira,
                      std::string& AEspecieDocumento, std::string& AUsoBanco) const override;
};
