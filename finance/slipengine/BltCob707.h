#pragma once
// Slip rules of bank 707 (DAYCOVAL).
#include "finance/slipengine/BltRegrasComuns.h"

class TBltBanco707 : public TBltRegrasAgenciaCarteira {
 public:
  std::string Codigo() const override { return "707"; }
  std::string GetNomeBanco() const override;
  void FormatarBoleto(const TBltTitulo& ATitulo, std::string& AAgenciaCodigoCedente,
                      std::string& ANossoNumero, std::string& ACarteira,
                      std::string& AEspecieDocumento, std::string& AUsoBanco) const override;
  bool GerarRemessa(TBltCobranca& ACobranca, rtl::TStringList& Remessa) const override;
  bool LerRetorno(TBltCobranca& ACobranca, const rtl::TStringList& Retorno) const override;
};
