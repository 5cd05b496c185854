#include "finance/slipengine/BltCob479.h"

#include "finance/slipengine/BltRegrasComuns.h"

std::string TBltBanco479::GetNomeBanco() const {
  return "Bank Boston";
}

std::string TBltBanco479::CalcularDigitoNossoNumero(const TBltTitulo& t) const {
  return CalcularModulo11(CampoZeros(t.NossoNumero, 8), 9);
}

std::string TBltBanco479::GetCampoLivreCodigoBarra(const TBltTitulo& t) const {
  return CampoZeros(t.Cedente.CodigoCedente, 9) + CampoZeros(t.NossoNumero, 14) +
         CalcularDigitoNossoNumero(t) + "8";
}

void TBltBanco479::FormatarBoleto(const TBltTitulo& t, std::string& AAgenciaCodigoCedente,
                                  std::string& ANossoNumero, std::string& ACarteira,
                                  std::string& AEspecieDocumento, std::string& AUsoBanco) const {
  const TBltContaBancaria& c = t.Cedente.ContaBancaria;
  AAgenciaCodigoCedente = c.CodigoAgencia + "/" + t.Cedente.CodigoCedente;
  ANossoNumero = CampoEspacos(t.NossoNumero, 14) + "-" + CalcularDigitoNossoNumero(t);
  ACarteira = CampoDireita(t.Carteira, 3);
  AEspecieDocumento = "DM";
  AUsoBanco = Aparado(c.UsoBanco);
}
