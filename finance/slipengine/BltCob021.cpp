#include "finance/slipengine/BltCob021.h"

#include "finance/slipengine/BltRegrasComuns.h"

std::string TBltBanco021::GetNomeBanco() const {
  return "BANESTES";
}

std::string TBltBanco021::CalcularDigitoNossoNumero(const TBltTitulo& t) const {
  std::string nn = CampoZeros(t.NossoNumero, 8);
  std::string d1 = CalcularModulo11(nn, 9);
  return d1 + CalcularModulo11(nn + d1, 10);
}

// The ASBACE key: 23 digits and two check digits of their own.
std::string TBltBanco021::GetCampoLivreCodigoBarra(const TBltTitulo& t) const {
  const TBltContaBancaria& c = t.Cedente.ContaBancaria;
  std::string chave = CampoZeros(t.NossoNumero, 8) +
                      CampoZeros(Prefixo(c.NumeroConta, 11) + c.DigitoConta, 11) + "4" + "021";
  int k1 = std::stoi(CalcularModulo10(chave));
  int k2 = 0;
  for (;;) {
    int r = std::stoi(CalcularModulo11(chave + std::to_string(k1), 7, true));
    if (r == 1) {
      k1 = (k1 + 1) % 10;
      continue;
    }
    k2 = r == 0 ? 0 : 11 - r;
    break;
  }
  return chave + std::to_string(k1) + std::to_string(k2);
}

void TBltBanco021::FormatarBoleto(const TBltTitulo& t, std::string& AAgenciaCodigoCedente,
                                  std::string& ANossoNumero, std::string& ACarteira,
                                  std::string& AEspecieDocumento, std::string& AUsoBanco) const {
  const TBltContaBancaria& c = t.Cedente.ContaBancaria;
  AAgenciaCodigoCedente = CampoZeros(c.CodigoAgencia, 4) + "/" +
                          CampoZeros(t.Cedente.CodigoCedente, 11) + "-" +
                          t.Cedente.DigitoCodigoCedente;
  ANossoNumero = CampoZeros(t.NossoNumero, 8) + "-" + CalcularDigitoNossoNumero(t);
  ACarteira = CampoZeros(t.Carteira, 2);
  AEspecieDocumento = "DM";
  AUsoBanco = Aparado(c.UsoBanco);
}
