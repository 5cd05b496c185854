#include "finance/slipengine/BltCob224.h"

std::string TBltBanco224::GetNomeBanco() const {
  return "BANCO FIBRA";
}

void TBltBanco224::FormatarBoleto(const TBltTitulo& t, std::string& AAgenciaCodigoCedente,
                                  std::string& ANossoNumero, std::string& ACarteira,
                                  std::string& AEspecieDocumento, std::string& AUsoBanco) const {
  const TBltContaBancaria& c = t.Cedente.ContaBancaria;
  AAgenciaCodigoCedente = CampoZeros(c.CodigoAgencia, 4) + "/" +
                          CampoZeros(t.Cedente.CodigoCedente, 9) + t.Cedente.DigitoCodigoCedente;
  ANossoNumero = CampoZeros(c.CodigoAgencia, 4) + "/" + CampoZeros(t.Carteira, 3) + "/" +
                 CampoZeros(t.NossoNumero, 10) + "-" + CalcularDigitoNossoNumero(t);
  ACarteira = CampoZeros(t.Carteira, 3);
  AEspecieDocumento = "DM";
  AUsoBanco = c.UsoBanco;
}

bool TBltBanco224::GerarRemessa(TBltCobranca&, rtl::TStringList&) const {
  return false;
}
bool TBltBanco224::LerRetorno(TBltCobranca&, const rtl::TStringList&) const {
  return false;
}
