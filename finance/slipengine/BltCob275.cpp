#include "finance/slipengine/BltCob275.h"

#include "finance/slipengine/BltRegrasComuns.h"

std::string TBltBanco275::GetNomeBanco() const {
  return "Banco Real S.A.";
}

std::string TBltBanco275::CalcularDigitoNossoNumero(const TBltTitulo& t) const {
  const TBltContaBancaria& c = t.Cedente.ContaBancaria;
  return CalcularModulo10(CampoZeros(t.NossoNumero, 15) + CampoZeros(c.CodigoAgencia, 4) +
                          CampoZeros(c.NumeroConta, 7));
}

std::string TBltBanco275::GetCampoLivreCodigoBarra(const TBltTitulo& t) const {
  const TBltContaBancaria& c = t.Cedente.ContaBancaria;
  return CampoZeros(c.CodigoAgencia, 4) + CampoZeros(c.NumeroConta, 7) +
         CampoZeros(c.DigitoConta, 1) + CampoZeros(t.NossoNumero, 13);
}

void TBltBanco275::FormatarBoleto(const TBltTitulo& t, std::string& AAgenciaCodigoCedente,
                                  std::string& ANossoNumero, std::string& ACarteira,
                                  std::string& AEspecieDocumento, std::string& AUsoBanco) const {
  const TBltContaBancaria& c = t.Cedente.ContaBancaria;
  AAgenciaCodigoCedente =
      CampoZeros(c.CodigoAgencia, 4) + "/" + CampoZeros(c.NumeroConta, 7) + "-" + c.DigitoConta;
  ANossoNumero = CampoZeros(t.NossoNumero, 15) + "-" + CalcularDigitoNossoNumero(t);
  ACarteira = CampoZeros(t.Carteira, 1);
  AEspecieDocumento = "";
  AUsoBanco = Aparado(c.UsoBanco);
}
