#include "finance/slipengine/BltCob707.h"

std::string TBltBanco707::GetNomeBanco() const {
  return "DAYCOVAL";
}

void TBltBanco707::FormatarBoleto(const TBltTitulo& t, std::string& AAgenciaCodigoCedente,
                                  std::string& ANossoNumero, std::string& ACarteira,
                                  std::string& AEspecieDocumento, std::string& AUsoBanco) const {
  const TBltContaBancaria& c = t.Cedente.ContaBancaria;
  AAgenciaCodigoCedente = CampoZeros(c.CodigoAgencia, 4) + "-" + c.DigitoAgencia + "/" +
                          CampoZeros(t.Cedente.CodigoCedente, 7) + "-" +
                          t.Cedente.DigitoCodigoCedente;
  ANossoNumero = CampoZeros(c.CodigoAgencia, 4) + c.DigitoAgencia + "/" +
                 CampoZeros(t.Carteira, 3) + "/" + CampoZeros(t.NossoNumero, 10) + "-" +
                 CalcularDigitoNossoNumero(t);
  ACarteira = CampoZeros(t.Carteira, 3);
  AEspecieDocumento = "DM";
  AUsoBanco = c.UsoBanco;
}

bool TBltBanco707::GerarRemessa(TBltCobranca&, rtl::TStringList&) const {
  return false;
}
bool TBltBanco707::LerRetorno(TBltCobranca&, const rtl::TStringList&) const {
  return false;
}
