#include "finance/slipengine/BltCob341.h"

#include "finance/slipengine/BltRegrasComuns.h"
#include "platform/rtl/Exceptions.h"

std::string TBltBanco341::GetNomeBanco() const {
  return "Banco Itaú S.A.";
}

std::string TBltBanco341::CalcularDigitoNossoNumero(const TBltTitulo& t) const {
  const TBltContaBancaria& c = t.Cedente.ContaBancaria;
  return CalcularModulo10(CampoZeros(c.CodigoAgencia, 4) + CampoZeros(c.NumeroConta, 5) +
                          CampoZeros(t.Carteira, 3) + CampoZeros(t.NossoNumero, 8));
}

std::string TBltBanco341::GetCampoLivreCodigoBarra(const TBltTitulo& t) const {
  const TBltContaBancaria& c = t.Cedente.ContaBancaria;
  std::string agenciaConta = CampoZeros(c.CodigoAgencia, 4) + CampoZeros(c.NumeroConta, 5);
  return CampoZeros(t.Carteira, 3) + CampoZeros(t.NossoNumero, 8) + CalcularDigitoNossoNumero(t) +
         agenciaConta + CalcularModulo10(agenciaConta) + "000";
}

void TBltBanco341::FormatarBoleto(const TBltTitulo& t, std::string& AAgenciaCodigoCedente,
                                  std::string& ANossoNumero, std::string& ACarteira,
                                  std::string& AEspecieDocumento, std::string& AUsoBanco) const {
  const TBltContaBancaria& c = t.Cedente.ContaBancaria;
  AAgenciaCodigoCedente = CampoZeros(c.CodigoAgencia, 4) + "/" +
                          CampoZeros(t.Cedente.CodigoCedente, 5) + "-" +
                          t.Cedente.DigitoCodigoCedente;
  ANossoNumero = CampoZeros(t.Carteira, 3) + "/" + CampoZeros(t.NossoNumero, 8) + "-" +
                 CalcularDigitoNossoNumero(t);
  ACarteira = CampoZeros(t.Carteira, 3);
  AEspecieDocumento = "DM";
  AUsoBanco = Aparado(c.UsoBanco);
}

bool TBltBanco341::GerarRemessa(TBltCobranca& ACobranca, rtl::TStringList& Remessa) const {
  return GerarRemessaItau400(*this, ACobranca, Remessa);
}

bool TBltBanco341::LerRetorno(TBltCobranca& ACobranca, const rtl::TStringList& Retorno) const {
  return LerRetornoItau400(*this, ACobranca, Retorno);
}

// --- CNAB 400 files ---

namespace {

std::string CodigoOcorrenciaRemessa(const TBltTitulo& t) {
  switch (t.TipoOcorrencia) {
    case toRemessaRegistrar:
      return "01";
    case toRemessaBaixar:
      return "02";
    case toRemessaConcederAbatimento:
      return "04";
    case toRemessaCancelarAbatimento:
      return "05";
    case toRemessaAlterarVencimento:
      return "06";
    case toRemessaAlterarNumeroControle:
      return "08";
    case toRemessaProtestar:
      return "09";
    case toRemessaCancelarInstrucaoProtesto:
      return "18";
    case toRemessaDispensarJuros:
      return "47";
    default:
      throw rtl::Exception(
          FormatarMensagem("Ocorrência inválida em remessa - Nosso número: %s / Seu número: %s",
                           {t.NossoNumero, t.SeuNumero}));
  }
}

std::string CodigoEspecie(TEspecieDocumento e) {
  switch (e) {
    case edDuplicataMercantil:
    case edDuplicataMercantialIndicacao:
      return "01";
    case edNotaPromissoria:
    case edNotaPromissoriaRural:
      return "02";
    case edNotaSeguro:
      return "03";
    case edMensalidadeEscolar:
      return "04";
    case edRecibo:
      return "05";
    case edContrato:
      return "06";
    case edCosseguros:
      return "07";
    case edDuplicataServico:
    case edDuplicataServicoIndicacao:
      return "08";
    case edLetraCambio:
      return "09";
    case edNotaDebito:
      return "13";
    default:
      return "99";
  }
}

TEspecieDocumento EspecieLida(const std::string& campo) {
  if (EmBranco(campo)) return edOutros;
  switch (LerInteiro(campo)) {
    case 1:
      return edDuplicataMercantil;
    case 2:
      return edNotaPromissoria;
    case 3:
      return edNotaSeguro;
    case 4:
      return edMensalidadeEscolar;
    case 5:
      return edRecibo;
    case 6:
      return edContrato;
    case 7:
      return edCosseguros;
    case 8:
      return edDuplicataServico;
    case 9:
      return edLetraCambio;
    case 13:
      return edNotaDebito;
    default:
      return edOutros;
  }
}

TTipoOcorrencia OcorrenciaLida(int codigo) {
  switch (codigo) {
    case 2:
      return toRetornoRegistroConfirmado;
    case 3:
      return toRetornoRegistroRecusado;
    case 6:
    case 8:
      return toRetornoLiquidado;
    case 9:
      return toRetornoBaixado;
    case 11:
      return toRetornoTituloEmSer;
    case 12:
      return toRetornoAbatimentoConcedido;
    case 13:
      return toRetornoAbatimentoCancelado;
    case 14:
      return toRetornoVencimentoAlterado;
    case 16:
    case 17:
      return toRetornoComandoRecusado;
    case 19:
      return toRetornoRecebimentoInstrucaoProtestar;
    case 20:
      return toRetornoRecebimentoInstrucaoSustarProtesto;
    case 23:
      return toRetornoEncaminhadoACartorio;
    case 32:
      return toRetornoProtestado;
    case 34:
    case 45:
      return toRetornoDespesasProtesto;
    case 35:
    case 46:
      return toRetornoDespesasSustacaoProtesto;
    case 26:
    case 27:
    case 28:
    case 29:
    case 30:
    case 33:
    case 36:
    case 37:
    case 38:
    case 39:
    case 40:
    case 41:
    case 42:
    case 43:
    case 44:
    case 48:
    case 51:
    case 52:
    case 53:
    case 54:
    case 55:
    case 56:
      return toRetornoDebitoTarifas;
    default:
      return toRetornoOutrasOcorrencias;
  }
}

std::string DataOuZeros(rtl::TDateTime d) {
  return d.Value != 0 ? DataDDMMAA(d) : "000000";
}

}  // namespace

bool GerarRemessaItau400(const TBltRegrasBanco& banco, TBltCobranca& ACobranca,
                         rtl::TStringList& Remessa) {
  Remessa.Clear();
  const TBltTitulo& primeiro = ACobranca.Titulos[0];
  const TBltContaBancaria& contaPrimeiro = primeiro.Cedente.ContaBancaria;
  std::string header =
      "01REMESSA01" + CampoDireita("COBRANCA", 15) + CampoZeros(contaPrimeiro.CodigoAgencia, 4) +
      "00" + CampoZeros(contaPrimeiro.NumeroConta, 5) + CampoDireita(contaPrimeiro.DigitoConta, 1) +
      std::string(8, ' ') + CampoDireita(primeiro.Cedente.Nome, 30) +
      CampoZeros(contaPrimeiro.Banco.Codigo(), 3) + CampoDireita(banco.GetNomeBanco(), 15) +
      DataDDMMAA(ACobranca.DataArquivo) + std::string(294, ' ') + "000001";
  Remessa.Add(header);

  for (int i = 0; i < ACobranca.Titulos.Count(); ++i) {
    const TBltTitulo& t = ACobranca.Titulos[i];
    const TBltContaBancaria& c = t.Cedente.ContaBancaria;
    if (c.Banco.Codigo() != banco.Codigo())
      throw rtl::Exception(FormatarMensagem("Titulo não pertence ao banco %s - %s",
                                            {banco.Codigo(), banco.GetNomeBanco()}));
    std::string d;
    d.reserve(400);
    d += "1";
    d += InscricaoCnab400(t.Cedente.TipoInscricao);
    d += CampoZeros(t.Cedente.NumeroCPFCGC, 14);
    d += CampoZeros(c.CodigoAgencia, 4) + "00" + CampoZeros(c.NumeroConta, 5);
    d += CampoDireita(c.DigitoConta, 1) + std::string(8, ' ');
    d += CampoDireita(t.SeuNumero, 25);
    d += CampoZeros(t.NossoNumero, 8) + std::string(13, '0');
    d += CampoZeros(t.Carteira, 3) + std::string(21, ' ') + "I";
    d += CodigoOcorrenciaRemessa(t);
    d += CampoDireita(t.NumeroDocumento, 10);
    d += DataDDMMAA(t.DataVencimento);
    d += ValorEmCentavos(t.ValorDocumento, 13);
    d += CampoZeros(c.Banco.Codigo(), 3) + std::string(5, '0');
    d += CodigoEspecie(t.EspecieDocumento);
    d += t.AceiteDocumento == adSim ? "A" : "N";
    d += DataDDMMAA(t.DataDocumento) + std::string(4, ' ');
    d += ValorEmCentavos(t.ValorMoraJuros, 13);
    d += DataOuZeros(t.DataDesconto);
    d += ValorEmCentavos(t.ValorDesconto, 13);
    d += ValorEmCentavos(t.ValorIOF, 13);
    d += ValorEmCentavos(t.ValorAbatimento, 13);
    d += InscricaoCnab400(t.Sacado.TipoInscricao);
    d += CampoZeros(t.Sacado.NumeroCPFCGC, 14);
    d += CampoDireita(t.Sacado.Nome, 30) + std::string(10, ' ');
    d += EnderecoSacadoRemessa400(t);
    d += std::string(43, ' ');
    d += CampoZeros(std::to_string(i + 2), 6);
    Remessa.Add(d);
  }
  Remessa.Add("9" + std::string(393, ' ') +
              CampoZeros(std::to_string(ACobranca.Titulos.Count() + 2), 6));
  return true;
}

bool LerRetornoItau400(const TBltRegrasBanco& banco, TBltCobranca& ACobranca,
                       const rtl::TStringList& Retorno) {
  ACobranca.Titulos.Clear();
  if (Retorno.Count() == 0)
    throw rtl::Exception("O retorno está vazio. Não há dados para processar");
  const std::string& header = Retorno[0];
  if (header.compare(0, 19, "02RETORNO01COBRANCA") != 0)
    throw rtl::Exception(ACobranca.NomeArquivo + " não é um arquivo de retorno de cobrança");
  std::string codigoBanco = Posicoes(header, 77, 79);
  if (codigoBanco != banco.Codigo())
    throw rtl::Exception(FormatarMensagem("Este não é um retorno de cobrança do banco %s - %s",
                                          {banco.Codigo(), banco.GetNomeBanco()}));
  LerRetorno400(ACobranca, Retorno, 109, [](TBltTitulo& t, const std::string& l) {
    TBltContaBancaria& c = t.Cedente.ContaBancaria;
    c.NumeroConta = Posicoes(l, 24, 28);
    t.Cedente.CodigoCedente = c.NumeroConta;
    c.DigitoConta = Posicoes(l, 29, 29);
    t.Cedente.DigitoCodigoCedente = c.DigitoConta;
    t.NossoNumero = Posicoes(l, 63, 70);
    t.Carteira = Posicoes(l, 83, 85);
    t.OcorrenciaOriginal = Posicoes(l, 109, 110);
    t.TipoOcorrencia = OcorrenciaLida(static_cast<int>(LerInteiro(t.OcorrenciaOriginal)));
    t.EspecieDocumento = EspecieLida(Posicoes(l, 174, 175));
    t.DataCredito = LerDataDDMMAA(Posicoes(l, 296, 301));
    t.Sacado.TipoInscricao = tiOutro;
  });
  return true;
}
