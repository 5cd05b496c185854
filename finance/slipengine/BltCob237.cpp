#include "finance/slipengine/BltCob237.h"

#include <algorithm>

#include "finance/slipengine/BltRegrasComuns.h"

namespace {

// Correspondent 422 numbers its slips by year: the check digit of the
// eight-digit number follows it.
std::string DigitoSafra(const std::string& nossoNumero) {
  return CalcularModulo11Alternativo(nossoNumero, 9);
}

}  // namespace

// The year is the slip's own, so a reprint years later keeps its nosso número.
std::string TBltBanco237::AnoDoTitulo(const TBltTitulo& t) {
  rtl::TDateTime data = t.DataDocumento.Value != 0       ? t.DataDocumento
                        : t.DataProcessamento.Value != 0 ? t.DataProcessamento
                                                         : rtl::Date();
  int a, m, d;
  rtl::DecodeDate(data, a, m, d);
  return CampoZeros(std::to_string(a % 100), 2);
}

std::string TBltBanco237::GetNomeBanco() const {
  return "BRADESCO S.A.";
}

std::string TBltBanco237::CalcularDigitoNossoNumero(const TBltTitulo& t) const {
  const TBltContaBancaria& c = t.Cedente.ContaBancaria;
  std::string carteira = CampoZeros(t.Carteira, 2);
  if (c.BancoCorrespondente == "320")
    return DigitoModulo11P(carteira + CampoZeros(c.CodigoAgenciaCorrespondente, 2) +
                           CampoZeros(t.NossoNumero, 9));
  if (c.BancoCorrespondente == "422") {
    std::string nn = CampoZeros(t.NossoNumero, 8);
    return DigitoModulo11P(carteira + AnoDoTitulo(t) + nn + DigitoSafra(nn));
  }
  return DigitoModulo11P(carteira + CampoZeros(t.NossoNumero, 11));
}

std::string TBltBanco237::GetCampoLivreCodigoBarra(const TBltTitulo& t) const {
  const TBltContaBancaria& c = t.Cedente.ContaBancaria;
  std::string n;
  if (c.BancoCorrespondente == "422") {
    std::string nn = CampoZeros(t.NossoNumero, 8);
    n = AnoDoTitulo(t) + nn + DigitoSafra(nn);
  } else {
    n = CampoZeros(t.NossoNumero, 11);
  }
  bool porCedente = c.BancoCorrespondente == "229" || c.BancoCorrespondente == "707";
  std::string x = CampoZeros(porCedente ? t.Cedente.CodigoCedente : c.NumeroConta, 7);
  return CampoZeros(c.CodigoAgencia, 4) + CampoZeros(t.Carteira, 2) + n + x + "0";
}

void TBltBanco237::FormatarBoleto(const TBltTitulo& t, std::string& AAgenciaCodigoCedente,
                                  std::string& ANossoNumero, std::string& ACarteira,
                                  std::string& AEspecieDocumento, std::string& AUsoBanco) const {
  const TBltContaBancaria& c = t.Cedente.ContaBancaria;
  int w = std::max(7, static_cast<int>(t.Cedente.CodigoCedente.size()));
  AAgenciaCodigoCedente = CampoZeros(c.CodigoAgencia, 4) + "-" + c.DigitoAgencia + "/" +
                          CampoZeros(t.Cedente.CodigoCedente, w) + "-" +
                          t.Cedente.DigitoCodigoCedente;
  std::string dv = CalcularDigitoNossoNumero(t);
  AEspecieDocumento = "DM";
  if (c.BancoCorrespondente.empty() && c.NossoNumeroRegraPadrao == 1) {
    ANossoNumero = CampoZeros(t.Carteira, 3) + "/" + CampoZeros(Prefixo(t.NossoNumero, 4), 4) +
                   "/" + CampoZeros(t.NossoNumero, 7) + "-" + dv;
    ACarteira = CampoZeros(t.Carteira, 3);
    if (!EmBranco(c.UsoBanco)) AUsoBanco = CampoZeros(c.UsoBanco, 7);
  } else if (c.BancoCorrespondente == "422") {
    ANossoNumero = CampoZeros(t.Carteira, 2) + "/" + CampoZeros(AnoDoTitulo(t), 2) +
                   CampoZeros(t.NossoNumero, 8) + DigitoSafra(t.NossoNumero) + "-" + dv;
    ACarteira = CampoZeros(t.Carteira, 2);
    AUsoBanco = EmBranco(c.UsoBanco) ? "CIP130" : Aparado(c.UsoBanco);
  } else {
    ANossoNumero = CampoZeros(t.Carteira, 2) + "/" + CampoZeros(t.NossoNumero, 11) + "-" + dv;
    ACarteira = CampoZeros(t.Carteira, 2);
    AUsoBanco = c.UsoBanco;
  }
}

bool TBltBanco237::GerarRemessa(TBltCobranca&, rtl::TStringList&) const {
  return false;
}
bool TBltBanco237::LerRetorno(TBltCobranca&, const rtl::TStringList&) const {
  return false;
}
