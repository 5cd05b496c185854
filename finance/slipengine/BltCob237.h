#pragma once
// Slip rules of bank 237 (BRADESCO S.A.).
#include "finance/slipengine/BltCobranca.h"

class TBltBanco237 : public TBltRegrasBanco {
 public:
  std::string Codigo() const override { return "237"; }
  std::string GetNomeBanco() const override;
  std::string CalcularDigitoNossoNumero(const TBltTitulo& ATitulo) const override;
  std::string GetCampoLivreCodigoBarra(const TBltTitulo& ATitulo) const override;
  void FormatarBoleto(const TBltTitulo& ATitulo, std::string& AAgenciaCodigoCedente,
                      std::string& ANossoNumero, std::string& ACarteira,
                      std::string& AEspecieDocumento, std::string& AUsoBanco) const override;
  bool GerarRemessa(TBltCobranca& ACobranca, rtl::TStringList& Remessa) const override;
  bool LerRetorno(TBltCobranca& ACobranca, const rtl::TStringList& Retorno) const override;
  // Two-digit year of the slip's document date (processing date, then today, when unset).
  static std::string AnoDoTitulo(const TBltTitulo& ATitulo);
};
