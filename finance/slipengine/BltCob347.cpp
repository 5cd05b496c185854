#include "finance/slipengine/BltCob347.h"

#include "finance/slipengine/BltRegrasComuns.h"

namespace {

std::string DigitoCodigoBarra(const TBltTitulo& t) {
  return CalcularModulo10(CampoZeros(t.NossoNumero, 13) +
                          CampoZeros(t.Cedente.ContaBancaria.CodigoAgencia, 4) +
                          CampoZeros(t.Cedente.CodigoCedente, 7));
}

}  // namespace

std::string TBltBanco347::GetNomeBanco() const {
  return "SUDAMERIS";
}

std::string TBltBanco347::CalcularDigitoNossoNumero(const TBltTitulo& t) const {
  return CalcularModulo11(CampoZeros(t.Carteira, 2) + CampoZeros(t.NossoNumero, 6), 9);
}

std::string TBltBanco347::GetCampoLivreCodigoBarra(const TBltTitulo& t) const {
  return CampoZeros(t.Cedente.ContaBancaria.CodigoAgencia, 4) +
         CampoZeros(t.Cedente.CodigoCedente, 7) + DigitoCodigoBarra(t) +
         CampoZeros(t.NossoNumero, 13);
}

void TBltBanco347::FormatarBoleto(const TBltTitulo& t, std::string& AAgenciaCodigoCedente,
                                  std::string& ANossoNumero, std::string& ACarteira,
                                  std::string& AEspecieDocumento, std::string& AUsoBanco) const {
  const TBltContaBancaria& c = t.Cedente.ContaBancaria;
  AAgenciaCodigoCedente = CampoZeros(c.CodigoAgencia, 4) + "." +
                          CampoZeros(t.Cedente.CodigoCedente, 7) + "." + DigitoCodigoBarra(t);
  ANossoNumero = CampoZeros(t.NossoNumero, 13);
  ACarteira = CampoDireita(t.Carteira, 2);
  switch (t.EspecieDocumento) {
    case edDuplicataMercantil:
    case edDuplicataMercantialIndicacao:
      AEspecieDocumento = "01";
      break;
    case edDuplicataServico:
    case edDuplicataServicoIndicacao:
      AEspecieDocumento = "08";
      break;
    case edNotaSeguro:
      AEspecieDocumento = "03";
      break;
    case edRecibo:
      AEspecieDocumento = "05";
      break;
    default:
      AEspecieDocumento = "";
  }
  AUsoBanco = Aparado(c.UsoBanco);
}
