#include "finance/slipengine/BltCob094.h"

#include "finance/slipengine/BltRegrasComuns.h"

std::string TBltBanco094::GetNomeBanco() const {
  return "Banco FINAXIS";
}

std::string TBltBanco094::CalcularDigitoNossoNumero(const TBltTitulo& t) const {
  return DigitoModulo11P(CampoZeros(t.Carteira, 2) + CampoZeros(t.NossoNumero, 10));
}

std::string TBltBanco094::GetCampoLivreCodigoBarra(const TBltTitulo& t) const {
  return CampoZeros(t.Cedente.CodigoCedente, 12) + CampoZeros(t.NossoNumero, 10) +
         CampoZeros(t.Carteira, 2) + "3";
}

void TBltBanco094::FormatarBoleto(const TBltTitulo& t, std::string& AAgenciaCodigoCedente,
                                  std::string& ANossoNumero, std::string& ACarteira,
                                  std::string& AEspecieDocumento, std::string& AUsoBanco) const {
  const TBltContaBancaria& c = t.Cedente.ContaBancaria;
  AAgenciaCodigoCedente = CampoZeros(c.CodigoAgencia, 4) + "-" + c.DigitoAgencia + "/" +
                          CampoZeros(t.Cedente.CodigoCedente, LarguraCodigoCedente(t)) + "-" +
                          t.Cedente.DigitoCodigoCedente;
  ANossoNumero = CampoZeros(Prefixo(t.NossoNumero, 10), 10) + "-" + CalcularDigitoNossoNumero(t);
  ACarteira = CampoZeros(t.Carteira, 2);
  AEspecieDocumento = "DM";
  if (!EmBranco(c.UsoBanco)) AUsoBanco = CampoZeros(c.UsoBanco, 7);
}

bool TBltBanco094::GerarRemessa(TBltCobranca&, rtl::TStringList&) const {
  return false;
}
bool TBltBanco094::LerRetorno(TBltCobranca&, const rtl::TStringList&) const {
  return false;
}
