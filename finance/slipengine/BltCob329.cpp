#include "finance/slipengine/BltCob329.h"

std::string TBltBanco329::GetNomeBanco() const {
  return "QI SCD";
}

void TBltBanco329::FormatarBoleto(const TBltTitulo& t, std::string& AAgenciaCodigoCedente,
                                  std::string& ANossoNumero, std::string& ACarteira,
                                  std::string& AEspecieDocumento, std::string& AUsoBanco) const {
  const TBltContaBancaria& c = t.Cedente.ContaBancaria;
  AAgenciaCodigoCedente = CampoZeros(c.CodigoAgencia, 4) + "/" +
                          CampoZeros(t.Cedente.CodigoCedente, LarguraCodigoCedente(t)) + "-" +
                          t.Cedente.DigitoCodigoCedente;
  ANossoNumero = CampoZeros(Prefixo(t.NossoNumero, 11), 11) + "-" + CalcularDigitoNossoNumero(t);
  ACarteira = CampoZeros(t.Carteira, 3);
  AEspecieDocumento = "DM";
  if (!EmBranco(c.UsoBanco)) AUsoBanco = CampoZeros(c.UsoBanco, 7);
}

bool TBltBanco329::GerarRemessa(TBltCobranca&, rtl::TStringList&) const {
  return false;
}
bool TBltBanco329::LerRetorno(TBltCobranca&, const rtl::TStringList&) const {
  return false;
}
