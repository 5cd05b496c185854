#include "finance/slipengine/BltCob033.h"

#include "finance/slipengine/BltRegrasComuns.h"

namespace {

// The stored length, before any filling, chooses the 12- or 7-digit form.
bool NossoNumeroLongo(const TBltTitulo& t) {
  return t.NossoNumero.size() > 7;
}

std::string NossoNumeroFormatado(const TBltTitulo& t) {
  return CampoZeros(t.NossoNumero, NossoNumeroLongo(t) ? 12 : 7);
}

}  // namespace

std::string TBltBanco033::GetNomeBanco() const {
  return "Santander";
}

std::string TBltBanco033::CalcularDigitoNossoNumero(const TBltTitulo& t) const {
  return CalcularModulo11(NossoNumeroFormatado(t), 9);
}

std::string TBltBanco033::GetCampoLivreCodigoBarra(const TBltTitulo& t) const {
  std::string n =
      NossoNumeroLongo(t) ? CampoZeros(t.NossoNumero, 12) : "00000" + CampoZeros(t.NossoNumero, 7);
  return "9" + CampoZeros(t.Cedente.CodigoCedente, 7) + n + CalcularDigitoNossoNumero(t) + "0" +
         CampoZeros(t.Carteira, 3);
}

void TBltBanco033::FormatarBoleto(const TBltTitulo& t, std::string& AAgenciaCodigoCedente,
                                  std::string& ANossoNumero, std::string& ACarteira,
                                  std::string& AEspecieDocumento, std::string& AUsoBanco) const {
  const TBltContaBancaria& c = t.Cedente.ContaBancaria;
  const std::string& cedente = t.Cedente.CodigoCedente;
  AAgenciaCodigoCedente =
      CampoZeros(c.CodigoAgencia, 4) + "/" + CampoZeros(cedente, cedente.size() > 7 ? 9 : 7);
  ANossoNumero = NossoNumeroFormatado(t) + "-" + CalcularDigitoNossoNumero(t);
  ACarteira = CampoZeros(t.Carteira, 3);
  AEspecieDocumento = "DM";
  AUsoBanco = Aparado(c.UsoBanco);
}
