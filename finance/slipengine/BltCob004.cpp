#include "finance/slipengine/BltCob004.h"

#include "finance/slipengine/BltRegrasComuns.h"

std::string TBltBanco004::GetNomeBanco() const {
  return "BANCO DO NORDESTE";
}

std::string TBltBanco004::CalcularDigitoNossoNumero(const TBltTitulo& t) const {
  return CalcularModulo11(CampoZeros(t.NossoNumero, 7), 9);
}

std::string TBltBanco004::GetCampoLivreCodigoBarra(const TBltTitulo& t) const {
  const TBltContaBancaria& c = t.Cedente.ContaBancaria;
  return CampoZeros(c.CodigoAgencia, 4) + CampoZeros(c.NumeroConta, 7) +
         CampoZeros(c.DigitoConta, 1) + CampoZeros(t.NossoNumero, 7) +
         CalcularDigitoNossoNumero(t) + CampoZeros(t.Carteira, 2) + "000";
}

void TBltBanco004::FormatarBoleto(const TBltTitulo& t, std::string& AAgenciaCodigoCedente,
                                  std::string& ANossoNumero, std::string& ACarteira,
                                  std::string& AEspecieDocumento, std::string& AUsoBanco) const {
  const TBltContaBancaria& c = t.Cedente.ContaBancaria;
  AAgenciaCodigoCedente = CampoZeros(c.CodigoAgencia, 4) + "-" + c.DigitoAgencia + "/" +
                          CampoZeros(t.Cedente.CodigoCedente, 7) + "-" +
                          t.Cedente.DigitoCodigoCedente;
  ANossoNumero = CampoZeros(t.NossoNumero, 7) + "-" + CalcularDigitoNossoNumero(t);
  ACarteira = CampoZeros(t.Carteira, 2);
  AEspecieDocumento = "DM";
  AUsoBanco = Aparado(c.UsoBanco);
}
