#include "finance/slipengine/BltCob212.h"

std::string TBltBanco212::GetNomeBanco() const {
  return " Banco Original S/A";
}

void TBltBanco212::FormatarBoleto(const TBltTitulo& t, std::string& AAgenciaCodigoCedente,
                                  std::string& ANossoNumero, std::string& ACarteira,
                                  std::string& AEspecieDocumento, std::string& AUsoBanco) const {
  const TBltContaBancaria& c = t.Cedente.ContaBancaria;
  AAgenciaCodigoCedente = CampoZeros(c.CodigoAgencia, 5) + "/" +
                          CampoZeros(t.Cedente.CodigoCedente, 8) + t.Cedente.DigitoCodigoCedente;
  ANossoNumero = CampoZeros(c.CodigoAgencia, 4) + CampoZeros(c.DigitoAgencia, 1) + "/" +
                 CampoZeros(t.Carteira, 3) + "/" + CampoZeros(t.NossoNumero, 10) + "-" +
                 CalcularDigitoNossoNumero(t);
  ACarteira = CampoZeros(t.Carteira, 3);
  AEspecieDocumento = "DM";
  AUsoBanco = Aparado(c.UsoBanco);
}
