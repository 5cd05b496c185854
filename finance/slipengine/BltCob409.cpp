#include "finance/slipengine/BltCob409.h"

#include "finance/slipengine/BltRegrasComuns.h"

namespace {

std::string SuperDigito(const TBltTitulo& t, const std::string& dv) {
  return CalcularModulo11("1" + CampoZeros(t.NossoNumero, 10) + dv, 9);
}

}  // namespace

std::string TBltBanco409::GetNomeBanco() const {
  return "UNIBANCO";
}

std::string TBltBanco409::CalcularDigitoNossoNumero(const TBltTitulo& t) const {
  return CalcularModulo11(CampoZeros(t.NossoNumero, 10), 9);
}

std::string TBltBanco409::GetCampoLivreCodigoBarra(const TBltTitulo& t) const {
  const TBltContaBancaria& c = t.Cedente.ContaBancaria;
  std::string ddmmaa = DataDDMMAA(t.DataVencimento);
  std::string aammdd = ddmmaa.substr(4, 2) + ddmmaa.substr(2, 2) + ddmmaa.substr(0, 2);
  std::string dv = CalcularDigitoNossoNumero(t);
  return "04" + aammdd + CampoZeros(c.CodigoAgencia, 4) + CampoZeros(c.DigitoAgencia, 1) +
         CampoZeros(t.NossoNumero, 10) + dv + SuperDigito(t, dv);
}

void TBltBanco409::FormatarBoleto(const TBltTitulo& t, std::string& AAgenciaCodigoCedente,
                                  std::string& ANossoNumero, std::string& ACarteira,
                                  std::string& AEspecieDocumento, std::string& AUsoBanco) const {
  const TBltContaBancaria& c = t.Cedente.ContaBancaria;
  AAgenciaCodigoCedente = CampoEspacos(c.CodigoAgencia, 4) + "-" + CampoZeros(c.DigitoAgencia, 1) +
                          "/" + CampoZeros(t.Cedente.CodigoCedente, 6) + "-" +
                          CampoZeros(t.Cedente.DigitoCodigoCedente, 1);
  std::string dv = CalcularDigitoNossoNumero(t);
  ANossoNumero = "1/" + CampoZeros(t.NossoNumero, 10) + dv + "/" + SuperDigito(t, dv);
  ACarteira = CampoDireita(t.Carteira, 3);
  AEspecieDocumento = "DM";
  AUsoBanco = Aparado(c.UsoBanco);
}
