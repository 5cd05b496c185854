#include "finance/slipengine/BltCob748.h"

#include "finance/slipengine/BltRegrasComuns.h"

namespace {

// The payee code, or the account when the code is zero.
std::string CodigoBeneficiario(const TBltTitulo& t) {
  std::string k = CampoZeros(t.Cedente.CodigoCedente, 5);
  return k == "00000" ? CampoZeros(t.Cedente.ContaBancaria.NumeroConta, 5) : k;
}

}  // namespace

std::string TBltBanco748::GetNomeBanco() const {
  return "SICREDI";
}

std::string TBltBanco748::CalcularDigitoNossoNumero(const TBltTitulo& t) const {
  const TBltContaBancaria& c = t.Cedente.ContaBancaria;
  return CalcularModulo11(CampoZeros(c.CodigoAgencia, 4) + CampoZeros(c.PostoAgencia, 2) +
                              CodigoBeneficiario(t) + CampoZeros(t.NossoNumero, 8),
                          9);
}

std::string TBltBanco748::GetCampoLivreCodigoBarra(const TBltTitulo& t) const {
  const TBltContaBancaria& c = t.Cedente.ContaBancaria;
  std::string campo = (t.CobrancaRegistrada == 1 ? "1" : "3") + CampoZeros(t.Carteira, 1) +
                      CampoZeros(t.NossoNumero + CalcularDigitoNossoNumero(t), 9) +
                      CampoZeros(c.CodigoAgencia, 4) + CampoZeros(c.PostoAgencia, 2) +
                      CodigoBeneficiario(t) + "10";
  return campo + CalcularModulo11(campo, 9);
}

void TBltBanco748::FormatarBoleto(const TBltTitulo& t, std::string& AAgenciaCodigoCedente,
                                  std::string& ANossoNumero, std::string& ACarteira,
                                  std::string& AEspecieDocumento, std::string& AUsoBanco) const {
  const TBltContaBancaria& c = t.Cedente.ContaBancaria;
  AAgenciaCodigoCedente = CampoZeros(c.CodigoAgencia, 4) + "." + c.PostoAgencia + "." +
                          CampoZeros(t.Cedente.CodigoCedente, 5);
  ANossoNumero = CampoZeros(Prefixo(t.NossoNumero, 2), 2) + "/" +
                 CampoZeros(Copia(t.NossoNumero, 3, 6), 6) + "-" + CalcularDigitoNossoNumero(t);
  ACarteira = CampoZeros(t.Carteira, 3);
  AEspecieDocumento = "DM";
  if (!EmBranco(c.UsoBanco)) AUsoBanco = CampoZeros(c.UsoBanco, 7);
}

bool TBltBanco748::GerarRemessa(TBltCobranca&, rtl::TStringList&) const {
  return false;
}
bool TBltBanco748::LerRetorno(TBltCobranca&, const rtl::TStringList&) const {
  return false;
}
