#include "finance/slipengine/BltCob453.h"

#include "finance/slipengine/BltRegrasComuns.h"

namespace {

std::string Contrato(const TBltContaBancaria& c) {
  return CampoZeros(c.TipoContrato, 2) + CampoZeros(c.NumeroContrato, 7) +
         CampoZeros(c.DigitoContrato, 1);
}

}  // namespace

std::string TBltBanco453::GetNomeBanco() const {
  return "BANCO RURAL";
}

std::string TBltBanco453::CalcularDigitoNossoNumero(const TBltTitulo& t) const {
  const TBltContaBancaria& c = t.Cedente.ContaBancaria;
  int r = std::stoi(CalcularDigitoPesos1973(CampoZeros(c.CodigoAgencia, 4) + Contrato(c) +
                                            CampoZeros(t.NossoNumero, 7)));
  return std::to_string(r == 0 ? 0 : 10 - r);
}

std::string TBltBanco453::GetCampoLivreCodigoBarra(const TBltTitulo& t) const {
  const TBltContaBancaria& c = t.Cedente.ContaBancaria;
  return "0" + CampoZeros(c.CodigoAgencia, 3) + Contrato(c) + CampoZeros(t.NossoNumero, 7) +
         CalcularDigitoNossoNumero(t) + "000";
}

void TBltBanco453::FormatarBoleto(const TBltTitulo& t, std::string& AAgenciaCodigoCedente,
                                  std::string& ANossoNumero, std::string& ACarteira,
                                  std::string& AEspecieDocumento, std::string& AUsoBanco) const {
  const TBltContaBancaria& c = t.Cedente.ContaBancaria;
  AAgenciaCodigoCedente = CampoZeros(c.CodigoAgencia, 4) + " " + CampoZeros(c.TipoConta, 2) + "." +
                          CampoZeros(c.NumeroConta, 7) + "-" + c.DigitoConta;
  ANossoNumero = CampoZeros(t.NossoNumero, 7) + "-" + CalcularDigitoNossoNumero(t);
  ACarteira = "CV";
  AEspecieDocumento = "DM";
  AUsoBanco = CampoZeros(c.UsoBanco, 10);
}
