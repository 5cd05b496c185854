#include "finance/slipengine/BltCob643.h"

std::string TBltBanco643::GetNomeBanco() const {
  return "Banco Pine S/A";
}

void TBltBanco643::FormatarBoleto(const TBltTitulo& t, std::string& AAgenciaCodigoCedente,
                                  std::string& ANossoNumero, std::string& ACarteira,
                                  std::string& AEspecieDocumento, std::string& AUsoBanco) const {
  const TBltContaBancaria& c = t.Cedente.ContaBancaria;
  AAgenciaCodigoCedente =
      CampoZeros(c.CodigoAgencia, 4) + "/" + CampoZeros(t.Cedente.CodigoCedente, 7);
  ANossoNumero = CampoZeros(c.CodigoAgencia, 4) + "/" + CampoZeros(t.Carteira, 3) + "/" +
                 CampoZeros(t.NossoNumero, 10) + CalcularDigitoNossoNumero(t);
  ACarteira = CampoZeros(t.Carteira, 3);
  AEspecieDocumento = "DM";
  AUsoBanco = c.UsoBanco;
}
