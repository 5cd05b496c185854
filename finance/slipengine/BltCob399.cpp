#include "finance/slipengine/BltCob399.h"

#include "finance/slipengine/BltRegrasComuns.h"

namespace {

// Correspondent 637 writes a six-digit account when its digit is one character.
bool ContaSeisDigitos(const TBltContaBancaria& c) {
  return c.BancoCorrespondente == "637" && c.DigitoConta.size() == 1;
}

}  // namespace

std::string TBltBanco399::GetNomeBanco() const {
  return "HSBC";
}

std::string TBltBanco399::CalcularDigitoNossoNumero(const TBltTitulo& t) const {
  if (t.CobrancaRegistrada != 0) return CalcularModulo11(CampoZeros(t.NossoNumero, 10), 7);
  return CalcularModulo11(t.NossoNumero, 9);
}

std::string TBltBanco399::GetCampoLivreCodigoBarra(const TBltTitulo& t) const {
  const TBltContaBancaria& c = t.Cedente.ContaBancaria;
  if (t.CobrancaRegistrada != 0) {
    std::string nn = CampoZeros(t.NossoNumero, 10);
    std::string conta;
    if (c.BancoCorrespondente == "637")
      conta = ContaSeisDigitos(c) ? CampoZeros(c.NumeroConta, 6) + c.DigitoConta
                                  : CampoZeros(c.NumeroConta, 5) + c.DigitoConta;
    else
      conta = CampoZeros(c.NumeroConta, 5) + CampoZeros(c.DigitoConta, 2);
    return nn + CalcularModulo11(nn, 7) + CampoZeros(c.CodigoAgencia, 4) + conta + "001";
  }
  std::string semSufixo =
      t.NossoNumero.size() > 3 ? t.NossoNumero.substr(0, t.NossoNumero.size() - 3) : "";
  return CampoZeros(t.Cedente.CodigoCedente, 7) + CampoZeros(semSufixo, 13) +
         CampoZeros(t.DataJuliana, 4) + "2";
}

// The wallet is never printed differently and the kind is always emptied; the
// other fields change only for registered collection (value 1).
void TBltBanco399::FormatarBoleto(const TBltTitulo& t, std::string& AAgenciaCodigoCedente,
                                  std::string& ANossoNumero, std::string&,
                                  std::string& AEspecieDocumento, std::string& AUsoBanco) const {
  const TBltContaBancaria& c = t.Cedente.ContaBancaria;
  AEspecieDocumento = "";
  if (t.CobrancaRegistrada != 1) return;
  AAgenciaCodigoCedente =
      CampoZeros(c.CodigoAgencia, 4) + "/" +
      (ContaSeisDigitos(c) ? CampoZeros(c.NumeroConta, 6) + "-" + c.DigitoConta
                           : CampoZeros(c.NumeroConta, 5) + "-" + CampoZeros(c.DigitoConta, 2));
  ANossoNumero = CampoZeros(t.NossoNumero, 10) + "-" + CalcularDigitoNossoNumero(t);
  AUsoBanco = Aparado(c.UsoBanco);
}
