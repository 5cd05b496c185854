#pragma once
// Slip rules of bank 341 (Banco Itaú S.A.).
#include "finance/slipengine/BltCobranca.h"

class TBltBanco341 : public TBltRegrasBanco {
 public:
  std::string Codigo() const override { return "341"; }
  std::string GetNomeBanco() const override;
  std::string CalcularDigitoNossoNumero(const TBltTitulo& ATitulo) const override;
  std::string GetCampoLivreCodigoBarra(const TBltTitulo& ATitulo) const override;
  void FormatarBoleto(const TBltTitulo& ATitulo, std::string& AAgenciaCodigoCedente,
                      std::string& ANossoNumero, std::string& ACarteira,
                      std::string& AEspecieDocumento, std::string& AUsoBanco) const override;
  bool GerarRemessa(TBltCobranca& ACobranca, rtl::TStringList& Remessa) const override;
  bool LerRetorno(TBltCobranca& ACobranca, const rtl::TStringList& Retorno) const override;
};

// The Itau CNAB 400 files, written and read under the code and name of `banco`.
bool GerarRemessaItau400(const TBltRegrasBanco& banco, TBltCobranca& ACobranca,
                         rtl::TStringList& Remessa);
bool LerRetornoItau400(const TBltRegrasBanco& banco, TBltCobranca& ACobranca,
                       const rtl::TStringList& Retorno);
