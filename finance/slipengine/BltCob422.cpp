#include "finance/slipengine/BltCob422.h"

#include "finance/slipengine/BltRegrasComuns.h"

std::string TBltBanco422::GetNomeBanco() const {
  return "Banco Safra";
}

std::string TBltBanco422::CalcularDigitoNossoNumero(const TBltTitulo& t) const {
  return CalcularModulo11Alternativo(CampoZeros(t.NossoNumero, 8), 9);
}

std::string TBltBanco422::GetCampoLivreCodigoBarra(const TBltTitulo& t) const {
  const TBltContaBancaria& c = t.Cedente.ContaBancaria;
  return "7" + CampoZeros(c.CodigoAgencia, 5) + CampoZeros(c.NumeroConta, 8) +
         CampoZeros(t.Cedente.DigitoCodigoCedente, 1) + CampoZeros(t.NossoNumero, 8) +
         CalcularDigitoNossoNumero(t) + "2";
}

void TBltBanco422::FormatarBoleto(const TBltTitulo& t, std::string& AAgenciaCodigoCedente,
                                  std::string& ANossoNumero, std::string& ACarteira,
                                  std::string& AEspecieDocumento, std::string& AUsoBanco) const {
  const TBltContaBancaria& c = t.Cedente.ContaBancaria;
  AAgenciaCodigoCedente = CampoZeros(c.CodigoAgencia, 5) + "/" +
                          CampoZeros(t.Cedente.CodigoCedente, 8) + "-" +
                          CampoZeros(t.Cedente.DigitoCodigoCedente, 1);
  ANossoNumero = CampoZeros(t.NossoNumero, 8) + "-" + CalcularDigitoNossoNumero(t);
  ACarteira = CampoZeros(t.Carteira, 2);
  AEspecieDocumento = "DM";
  AUsoBanco = Aparado(c.UsoBanco);
}
