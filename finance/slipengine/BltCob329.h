#pragma once
// Slip rules of bank 329 (QI SCD).
#include "finance/slipengine/BltRegrasComuns.h"

class TBltBanco329 : public TBltRegrasCarteiraOnzeDigitos {
 public:
  std::string Codigo() const override { return "329"; }
  std::string GetNomeBanco() const override;
  void FormatarBoleto(const TBltTitulo& ATitulo, std::string& AAgenciaCodigoCedente,
                      std::string& ANossoNumero, std::string& ACarteira,
                      std::string& AEspecieDocumento, std::string& AUsoBanco) const override;
  bool GerarRemessa(TBltCobranca& ACobranca, rtl::TStringList& Remessa) const override;
  bool LerRetorno(TBltCobranca& ACobranca, const rtl::TStringList& Retorno) const override;
};
