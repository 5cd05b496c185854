#include "finance/slipengine/BltCob356.h"

#include "finance/slipengine/BltRegrasComuns.h"

namespace {

// Check digit of nosso número, agency and account together.
std::string DigitaoCobranca(const TBltTitulo& t, int larguraNossoNumero) {
  const TBltContaBancaria& c = t.Cedente.ContaBancaria;
  return CalcularModulo10(CampoZeros(t.NossoNumero, larguraNossoNumero) +
                          CampoZeros(c.CodigoAgencia, 4) + CampoZeros(c.NumeroConta, 7));
}

}  // namespace

std::string TBltBanco356::GetNomeBanco() const {
  return "Banco Real ABN AMRO";
}

std::string TBltBanco356::CalcularDigitoNossoNumero(const TBltTitulo& t) const {
  return DigitaoCobranca(t, 15);
}

std::string TBltBanco356::GetCampoLivreCodigoBarra(const TBltTitulo& t) const {
  const TBltContaBancaria& c = t.Cedente.ContaBancaria;
  return CampoZeros(c.CodigoAgencia, 4) + CampoZeros(c.NumeroConta, 7) + DigitaoCobranca(t, 13) +
         CampoZeros(t.NossoNumero, 13);
}

void TBltBanco356::FormatarBoleto(const TBltTitulo& t, std::string& AAgenciaCodigoCedente,
                                  std::string& ANossoNumero, std::string& ACarteira,
                                  std::string& AEspecieDocumento, std::string& AUsoBanco) const {
  const TBltContaBancaria& c = t.Cedente.ContaBancaria;
  AAgenciaCodigoCedente = CampoZeros(c.CodigoAgencia, 4) + "/" + CampoZeros(c.NumeroConta, 7) +
                          "-" + DigitaoCobranca(t, 7);
  ANossoNumero = CampoZeros(t.NossoNumero, 7);
  ACarteira = CampoZeros(t.Carteira, 2);
  AEspecieDocumento = "DM";
  AUsoBanco = Aparado(c.UsoBanco);
}
