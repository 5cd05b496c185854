#pragma once
// Slip rules of bank 457 (UY3).
#include "finance/slipengine/BltRegrasComuns.h"

class TBltBanco457 : public TBltRegrasCarteiraOnzeDigitos {
 public:
  std::string Codigo() const override { return "457"; }
  std::string GetNomeBanco() const override;
  void FormatarBoleto(const TBltTitulo& ATitulo, std::string& AAgenciaCodigoCedente,
                      std::string& ANossoNumero, std::string& ACarteira,
                      std::string& AEspecieDocumento, std::string& AUsoBanco) const override;
  bool GerarRemessa(TBltCobranca& ACobranca, rtl::TStringList& Remessa) const override;
  bool LerRetorno(TBltCobranca& ACobranca, const rtl::TStringList& Retorno) const override;
};
