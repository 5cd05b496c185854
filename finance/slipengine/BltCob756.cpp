#include "finance/slipengine/BltCob756.h"

#include "finance/slipengine/BltRegrasComuns.h"

namespace {

std::string CodigoCliente(const TBltTitulo& t) {
  return CampoZeros(RemoverZerosEsquerda(t.Cedente.CodigoCedente), 6);
}

}  // namespace

std::string TBltBanco756::GetNomeBanco() const {
  return "SICOOB";
}

// Weights 3, 1, 9, 7 from the left over agency, payee and nosso número.
std::string TBltBanco756::CalcularDigitoNossoNumero(const TBltTitulo& t) const {
  static const int kPesos[4] = {3, 1, 9, 7};
  std::string digitos = CampoZeros(t.Cedente.ContaBancaria.CodigoAgencia, 4) +
                        CampoZeros(t.Cedente.CodigoCedente, 9) +
                        CampoZeros(t.Cedente.DigitoCodigoCedente, 1) + CampoZeros(t.NossoNumero, 7);
  CalcularModulo10(digitos);  // refuses anything but digits
  int soma = 0;
  for (size_t i = 0; i < digitos.size(); ++i) soma += (digitos[i] - '0') * kPesos[i % 4];
  int r = soma % 11;
  return std::to_string(r <= 1 ? 0 : 11 - r);
}

std::string TBltBanco756::GetCampoLivreCodigoBarra(const TBltTitulo& t) const {
  return CampoZeros(t.Carteira, 1) + CampoZeros(t.Cedente.ContaBancaria.CodigoAgencia, 4) +
         CampoZeros(t.Carteira, 2) + CodigoCliente(t) +
         CampoZeros(t.Cedente.DigitoCodigoCedente, 1) + CampoZeros(t.NossoNumero, 7) +
         CalcularDigitoNossoNumero(t) + CampoDireita(t.Parcela, 3, '0');
}

void TBltBanco756::FormatarBoleto(const TBltTitulo& t, std::string& AAgenciaCodigoCedente,
                                  std::string& ANossoNumero, std::string& ACarteira,
                                  std::string& AEspecieDocumento, std::string& AUsoBanco) const {
  const TBltContaBancaria& c = t.Cedente.ContaBancaria;
  AAgenciaCodigoCedente =
      CampoZeros(c.CodigoAgencia, 4) + "/" + CodigoCliente(t) + t.Cedente.DigitoCodigoCedente;
  ANossoNumero = CampoZeros(t.NossoNumero, 7);
  if (c.ImprimirDigitoBoleto == 1) ANossoNumero += "-" + CalcularDigitoNossoNumero(t);
  ACarteira = CampoZeros(t.Carteira, 1);
  AEspecieDocumento = "DM";
  AUsoBanco = Aparado(c.UsoBanco);
}

bool TBltBanco756::GerarRemessa(TBltCobranca&, rtl::TStringList&) const {
  return false;
}
bool TBltBanco756::LerRetorno(TBltCobranca&, const rtl::TStringList&) const {
  return false;
}
