#include "finance/slipengine/BltCob745.h"

#include "finance/slipengine/BltRegrasComuns.h"

std::string TBltBanco745::GetNomeBanco() const {
  return "CITIBANK";
}

std::string TBltBanco745::CalcularDigitoNossoNumero(const TBltTitulo& t) const {
  return CalcularModulo11Peso9(CampoZeros(t.NossoNumero, 11));
}

std::string TBltBanco745::GetCampoLivreCodigoBarra(const TBltTitulo& t) const {
  return "3" + CampoZeros(t.Carteira, 3) + CampoZeros(Aparado(t.Cedente.CodigoConvenio), 9) +
         CampoZeros(t.NossoNumero, 11) + CalcularDigitoNossoNumero(t);
}

void TBltBanco745::FormatarBoleto(const TBltTitulo& t, std::string& AAgenciaCodigoCedente,
                                  std::string& ANossoNumero, std::string&,
                                  std::string& AEspecieDocumento, std::string& AUsoBanco) const {
  const TBltContaBancaria& c = t.Cedente.ContaBancaria;
  AAgenciaCodigoCedente =
      CampoZeros(c.CodigoAgencia, 4) + "/" + CampoZeros(Aparado(t.Cedente.CodigoConvenio), 9);
  ANossoNumero = CampoZeros(t.NossoNumero, 10) + "-" + CalcularDigitoNossoNumero(t);
  if (t.EspecieDocumento == edDuplicataMercantil) AEspecieDocumento = "DM";
  if (t.EspecieDocumento == edDuplicataMercantialIndicacao) AEspecieDocumento = "DMI";
  AUsoBanco = Aparado(c.UsoBanco);
}
