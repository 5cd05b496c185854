#include "finance/slipengine/BltCob001.h"

#include "finance/slipengine/BltRegrasComuns.h"

namespace {

// A seven-digit agreement numbers its slips with 17 digits.
bool ConvenioSeteDigitos(const TBltTitulo& t) {
  return t.Cedente.CodigoConvenio.size() == 7;
}

std::string NossoNumeroImpresso(const TBltTitulo& t) {
  return CampoZeros(t.NossoNumero, ConvenioSeteDigitos(t) ? 17 : 11);
}

}  // namespace

std::string TBltBanco001::GetNomeBanco() const {
  return "Banco do Brasil SA";
}

std::string TBltBanco001::CalcularDigitoNossoNumero(const TBltTitulo& t) const {
  return CalcularModulo11(NossoNumeroImpresso(t), 9);
}

std::string TBltBanco001::GetCampoLivreCodigoBarra(const TBltTitulo& t) const {
  if (ConvenioSeteDigitos(t))
    return "000000" + CampoZeros(t.NossoNumero, 17) + CampoZeros(t.Carteira, 2);
  return CampoZeros(t.NossoNumero, 11) + CampoZeros(t.Cedente.ContaBancaria.CodigoAgencia, 4) +
         CampoZeros(t.Cedente.CodigoCedente, 8) + CampoZeros(t.Carteira, 2);
}

void TBltBanco001::FormatarBoleto(const TBltTitulo& t, std::string& AAgenciaCodigoCedente,
                                  std::string& ANossoNumero, std::string& ACarteira,
                                  std::string& AEspecieDocumento, std::string& AUsoBanco) const {
  const TBltContaBancaria& c = t.Cedente.ContaBancaria;
  AAgenciaCodigoCedente = CampoZeros(c.CodigoAgencia, 4) + "-" + c.DigitoAgencia + "/" +
                          CampoZeros(t.Cedente.CodigoCedente, 8) + "-" +
                          t.Cedente.DigitoCodigoCedente;
  ANossoNumero = NossoNumeroImpresso(t);
  if (c.ImprimirDigitoBoleto == 1) ANossoNumero += "-" + CalcularDigitoNossoNumero(t);
  ACarteira = CampoZeros(t.Carteira, 2);
  AEspecieDocumento = "DM";
  AUsoBanco = Aparado(c.UsoBanco);
}
