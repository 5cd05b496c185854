#include "finance/slipengine/BltCob457.h"

std::string TBltBanco457::GetNomeBanco() const {
  return "UY3";
}

void TBltBanco457::FormatarBoleto(const TBltTitulo& t, std::string& AAgenciaCodigoCedente,
                                  std::string& ANossoNumero, std::string& ACarteira,
                                  std::string& AEspecieDocumento, std::string& AUsoBanco) const {
  const TBltContaBancaria& c = t.Cedente.ContaBancaria;
  AAgenciaCodigoCedente = CampoZeros(c.CodigoAgencia, 4) + "-" + c.DigitoAgencia + "/" +
                          CampoZeros(t.Cedente.CodigoCedente, LarguraCodigoCedente(t)) + "-" +
                          t.Cedente.DigitoCodigoCedente;
  ANossoNumero = CampoZeros(t.Carteira, 2) + "/" + CampoZeros(t.NossoNumero, 11) + "-" +
                 CalcularDigitoNossoNumero(t);
  ACarteira = CampoZeros(t.Carteira, 2);
  AEspecieDocumento = "DM";
  AUsoBanco = c.UsoBanco;
}

bool TBltBanco457::GerarRemessa(TBltCobranca&, rtl::TStringList&) const {
  return false;
}
bool TBltBanco457::LerRetorno(TBltCobranca&, const rtl::TStringList&) const {
  return false;
}
