#include "finance/slipengine/BltCob653.h"

#include "finance/slipengine/BltCob341.h"
#include "finance/slipengine/BltRegrasComuns.h"

std::string TBltBanco653::GetNomeBanco() const {
  return "Banco Indusval S. A. - Voiter";
}

std::string TBltBanco653::CalcularDigitoNossoNumero(const TBltTitulo& t) const {
  return CalcularModulo10(CampoZeros(t.NossoNumero, 8));
}

std::string TBltBanco653::GetCampoLivreCodigoBarra(const TBltTitulo& t) const {
  return "30000" + CampoZeros(t.NossoNumero, 8) + CampoZeros(t.Cedente.CodigoEmpresaBanco, 8) +
         "0000";
}

void TBltBanco653::FormatarBoleto(const TBltTitulo& t, std::string& AAgenciaCodigoCedente,
                                  std::string& ANossoNumero, std::string& ACarteira,
                                  std::string& AEspecieDocumento, std::string& AUsoBanco) const {
  const TBltContaBancaria& c = t.Cedente.ContaBancaria;
  AAgenciaCodigoCedente = CampoZeros(c.CodigoAgencia, 4) + "/" +
                          CampoZeros(t.Cedente.CodigoCedente, 9) + "-" +
                          t.Cedente.DigitoCodigoCedente;
  ANossoNumero = CampoZeros(t.NossoNumero, 8);
  ACarteira = CampoZeros(t.Carteira, 3);
  AEspecieDocumento = "DM";
  AUsoBanco = Aparado(c.UsoBanco);
}

bool TBltBanco653::GerarRemessa(TBltCobranca& ACobranca, rtl::TStringList& Remessa) const {
  return GerarRemessaItau400(*this, ACobranca, Remessa);
}

bool TBltBanco653::LerRetorno(TBltCobranca& ACobranca, const rtl::TStringList& Retorno) const {
  return LerRetornoItau400(*this, ACobranca, Retorno);
}
