#pragma once
// Slip rules of bank 104 (Caixa Econ. Federal).
#include "finance/slipengine/BltCobranca.h"

class TBltBanco104 : public TBltRegrasBanco {
 public:
  std::string Codigo() const override { return "104"; }
  std::string GetNomeBanco() const override;
  std::string CalcularDigitoNossoNumero(const TBltTitulo& ATitulo) const override;
  std::string GetCampoLivreCodigoBarra(const TBltTitulo& ATitulo) const override;
  void FormatarBoleto(const TBltTitulo& ATitulo, std::string& AAgenciaCodigoCedente,
                      std::string& ANossoNumero, std::string& ACarteira,
                      std::string& AEspecieDocumento, std::string& AUsoBanco) const override;
  bool GerarRemessa(TBltCobranca& ACobranca, rtl::TStringList& Remessa) const override;
  bool LerRetorno(TBltCobranca& ACobranca, const rtl::TStringList& Retorno) const override;

 private:
  bool GerarRemessa240(TBltCobranca& ACobranca, rtl::TStringList& Remessa) const;
  bool GerarRemessa400(TBltCobranca& ACobranca, rtl::TStringList& Remessa) const;
  bool LerRetorno240(TBltCobranca& ACobranca, const rtl::TStringList& Retorno) const;
  bool LerRetorno400(TBltCobranca& ACobranca, const rtl::TStringList& Retorno) const;
};
