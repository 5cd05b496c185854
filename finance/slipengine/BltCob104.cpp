#include "finance/slipengine/BltCob104.h"

#include <cmath>

#include "finance/slipengine/BltRegrasComuns.h"
#include "platform/rtl/Exceptions.h"

std::string TBltBanco104::GetNomeBanco() const {
  return "Caixa Econ. Federal";
}

namespace {

// The lines as the platform's text of a list joins them, each ended by CR LF:
// the field turns both into blanks, so lines are two blanks apart in the file.
std::string TextoComCrLf(const rtl::TStringList& linhas) {
  std::string texto;
  for (const std::string& linha : linhas) texto += linha + "\r\n";
  return texto;
}

}  // namespace

std::string TBltBanco104::CalcularDigitoNossoNumero(const TBltTitulo& t) const {
  return CalcularModulo11(CampoZeros(t.NossoNumero, 17), 9);
}

namespace {

std::string CodigoCedenteCaixa(const TBltTitulo& t) {
  return t.Cedente.Cedente7posicoes ? CampoZeros(t.Cedente.CodigoCedente, 7)
                                    : CampoZeros(t.Cedente.CodigoCedente, 6);
}

}  // namespace

// The nosso número is spread over the field in the bank's own order.
std::string TBltBanco104::GetCampoLivreCodigoBarra(const TBltTitulo& t) const {
  std::string n = CampoZeros(t.NossoNumero, 17);
  std::string c = t.Cedente.Cedente7posicoes ? CampoZeros(t.Cedente.CodigoCedente, 7)
                                             : CampoZeros(t.Cedente.CodigoCedente, 6) +
                                                   CampoZeros(t.Cedente.DigitoCodigoCedente, 1);
  std::string campo =
      c + n.substr(2, 3) + n.substr(0, 1) + n.substr(5, 3) + n.substr(1, 1) + n.substr(8, 9);
  return campo + CalcularModulo11(campo, 9);
}

void TBltBanco104::FormatarBoleto(const TBltTitulo& t, std::string& AAgenciaCodigoCedente,
                                  std::string& ANossoNumero, std::string& ACarteira,
                                  std::string& AEspecieDocumento, std::string& AUsoBanco) const {
  const TBltContaBancaria& c = t.Cedente.ContaBancaria;
  AAgenciaCodigoCedente = CampoZeros(c.CodigoAgencia, 4) + "/" + CodigoCedenteCaixa(t) + "-" +
                          t.Cedente.DigitoCodigoCedente;
  ANossoNumero = CampoZeros(t.NossoNumero, 17) + "-" + CalcularDigitoNossoNumero(t);
  ACarteira = CampoDireita(t.Carteira, 2);
  switch (t.EspecieDocumento) {
    case edApoliceSeguro:
      AEspecieDocumento = "AP";
      break;
    case edCheque:
      AEspecieDocumento = "CH";
      break;
    case edDuplicataMercantil:
      AEspecieDocumento = "DM";
      break;
    case edDuplicataMercantialIndicacao:
      AEspecieDocumento = "DMI";
      break;
    case edDuplicataRural:
      AEspecieDocumento = "DR";
      break;
    case edDuplicataServico:
      AEspecieDocumento = "DS";
      break;
    case edDuplicataServicoIndicacao:
      AEspecieDocumento = "DSI";
      break;
    case edFatura:
      AEspecieDocumento = "FAT";
      break;
    case edLetraCambio:
      AEspecieDocumento = "LC";
      break;
    case edMensalidadeEscolar:
      AEspecieDocumento = "ME";
      break;
    case edNotaCreditoComercial:
      AEspecieDocumento = "NCC";
      break;
    case edNotaCreditoExportacao:
      AEspecieDocumento = "NCE";
      break;
    case edNotaCreditoIndustrial:
      AEspecieDocumento = "NCI";
      break;
    case edNotaCreditoRural:
      AEspecieDocumento = "NCR";
      break;
    case edNotaDebito:
      AEspecieDocumento = "ND";
      break;
    case edNotaPromissoria:
      AEspecieDocumento = "NP";
      break;
    case edNotaPromissoriaRural:
      AEspecieDocumento = "NPR";
      break;
    case edNotaSeguro:
      AEspecieDocumento = "NS";
      break;
    case edParcelaConsorcio:
      AEspecieDocumento = "PC";
      break;
    case edRecibo:
      AEspecieDocumento = "RC";
      break;
    case edTriplicataMercantil:
      AEspecieDocumento = "TM";
      break;
    case edTriplicataServico:
      AEspecieDocumento = "TS";
      break;
    default:
      AEspecieDocumento = "";
  }
  AUsoBanco = Aparado(c.UsoBanco);
}

bool TBltBanco104::GerarRemessa(TBltCobranca& ACobranca, rtl::TStringList& Remessa) const {
  switch (ACobranca.LayoutArquivo) {
    case laCNAB240:
      return GerarRemessa240(ACobranca, Remessa);
    case laCNAB400:
      return GerarRemessa400(ACobranca, Remessa);
    default:
      return false;
  }
}

bool TBltBanco104::LerRetorno(TBltCobranca& ACobranca, const rtl::TStringList& Retorno) const {
  size_t tamanho = Retorno.Count() > 0 ? Retorno[0].size() : 0;
  if (tamanho == 240) return LerRetorno240(ACobranca, Retorno);
  if (tamanho == 400) return LerRetorno400(ACobranca, Retorno);
  ACobranca.LayoutArquivo = laOutro;
  throw rtl::Exception(
      FormatarMensagem("Tamanho de registro inválido: %d", {std::to_string(tamanho)}));
}

// --- CNAB 400 ---

namespace {

const char* const kNaoPertence = "Titulo não pertence ao banco %s - %s";
const char* const kOcorrenciaInvalida =
    "Ocorrência inválida em remessa - Nosso número: %s / Seu número: %s";
const char* const kRetornoVazio = "O retorno está vazio. Não há dados para processar";
const char* const kOutroBanco = "Este não é um retorno de cobrança do banco %s - %s";

std::string EnderecoSacado(const TBltTitulo& t) {
  const TBltEndereco& e = t.Sacado.Endereco;
  return e.Rua + " " + e.Numero + " " + e.Complemento;
}

TTipoOcorrencia OcorrenciaLida400(int codigo) {
  switch (codigo) {
    case 1:
      return toRetornoRegistroConfirmado;
    case 2:
    case 23:
    case 24:
      return toRetornoBaixado;
    case 3:
      return toRetornoAbatimentoConcedido;
    case 4:
      return toRetornoAbatimentoCancelado;
    case 5:
      return toRetornoVencimentoAlterado;
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:
    case 11:
    case 12:
    case 30:
      return toRetornoDadosAlterados;
    case 20:
      return toRetornoTituloEmSer;
    case 21:
    case 22:
      return toRetornoLiquidado;
    case 25:
      return toRetornoProtestado;
    case 26:
      return toRetornoEncaminhadoACartorio;
    case 27:
      return toRetornoProtestoSustado;
    case 28:
    case 29:
      return toRetornoProtestoOuSustacaoEstornado;
    case 31:
    case 32:
      return toRetornoDebitoTarifas;
    case 33:
      return toRetornoBaixaOuLiquidacaoEstornada;
    case 99:
      return toRetornoRegistroRecusado;
    default:
      return toRetornoOutrasOcorrencias;
  }
}

}  // namespace

bool TBltBanco104::GerarRemessa400(TBltCobranca& ACobranca, rtl::TStringList& Remessa) const {
  Remessa.Clear();
  const TBltTitulo& primeiro = ACobranca.Titulos[0];
  const TBltContaBancaria& cp = primeiro.Cedente.ContaBancaria;
  Remessa.Add("01REMESSA01" + CampoDireita("COBRANCA", 15) + CampoZeros(cp.CodigoAgencia, 4) +
              CampoZeros(cp.NumeroConta, 11) + CampoDireita(cp.DigitoConta, 1) +
              std::string(4, ' ') + CampoDireita(primeiro.Cedente.Nome, 30) +
              CampoZeros(cp.Banco.Codigo(), 3) + CampoDireita("C ECON FEDERAL", 15) +
              DataDDMMAA(ACobranca.DataArquivo) + std::string(289, ' ') +
              CampoZeros(std::to_string(ACobranca.NumeroArquivo), 5) + "000001");

  for (int i = 0; i < ACobranca.Titulos.Count(); ++i) {
    const TBltTitulo& t = ACobranca.Titulos[i];
    const TBltContaBancaria& c = t.Cedente.ContaBancaria;
    if (c.Banco.Codigo() != "104")
      throw rtl::Exception(FormatarMensagem(kNaoPertence, {"104", GetNomeBanco()}));
    std::string d;
    d.reserve(400);
    d += "1" + InscricaoCnab400(t.Cedente.TipoInscricao) + CampoZeros(t.Cedente.NumeroCPFCGC, 14);
    d += CampoZeros(c.CodigoAgencia, 4) + CampoZeros(c.NumeroConta, 11);
    d += CampoDireita(c.DigitoConta, 1) + "  " + "00";
    d += CampoDireita(t.SeuNumero, 25);
    d += CampoZeros(t.NossoNumero, 10) + CalcularDigitoNossoNumero(t) + "   ";
    d += CampoDireita(TextoComCrLf(t.Instrucoes), 30);
    d += CampoZeros(t.Carteira, 2) + "01";
    d += CampoDireita(t.SeuNumero, 10);
    d += DataDDMMAA(t.DataVencimento) + ValorEmCentavos(t.ValorDocumento, 13);
    d += CampoZeros(c.Banco.Codigo(), 3) + std::string(5, '0') + "09" + "N";
    d += DataDDMMAA(t.DataDocumento) + std::string(4, ' ');
    d += std::string(13 + 6 + 39, '0');
    d += InscricaoCnab400(t.Sacado.TipoInscricao) + CampoZeros(t.Sacado.NumeroCPFCGC, 14);
    d += CampoDireita(t.Sacado.Nome, 40);
    d += EnderecoSacadoRemessa400(t);
    d += std::string(6 + 10, '0') + std::string(22, ' ') + "00" + "00" + "1";
    d += CampoZeros(std::to_string(i + 2), 6);
    Remessa.Add(d);
  }
  Remessa.Add("9" + std::string(393, ' ') +
              CampoZeros(std::to_string(ACobranca.Titulos.Count() + 2), 6));
  return true;
}

bool TBltBanco104::LerRetorno400(TBltCobranca& ACobranca, const rtl::TStringList& Retorno) const {
  ACobranca.Titulos.Clear();
  if (Retorno.Count() == 0) throw rtl::Exception(kRetornoVazio);
  const std::string& header = Retorno[0];
  if (header.size() != 400) {
    ACobranca.LayoutArquivo = laOutro;
    throw rtl::Exception(
        FormatarMensagem("Tamanho de registro diferente de 400 bytes. Tamanho = %d bytes",
                         {std::to_string(header.size())}));
  }
  ACobranca.LayoutArquivo = laCNAB400;
  if (header.compare(0, 19, "02RETORNO01COBRANCA") != 0)
    throw rtl::Exception(ACobranca.NomeArquivo +
                         " não é um arquivo de retorno de cobrança com layout CNAB400");
  std::string codigoBanco = Posicoes(header, 77, 79);
  if (codigoBanco != "104")
    throw rtl::Exception(FormatarMensagem(kOutroBanco, {"104", GetNomeBanco()}));
  ::LerRetorno400(ACobranca, Retorno, 390, [](TBltTitulo& t, const std::string& l) {
    TBltContaBancaria& c = t.Cedente.ContaBancaria;
    c.NumeroConta = Posicoes(l, 22, 32);
    c.DigitoConta = Posicoes(l, 33, 33);
    t.NossoNumero = Posicoes(l, 63, 72);
    t.OcorrenciaOriginal = Posicoes(l, 80, 82);
    t.MotivoRejeicaoComando = t.OcorrenciaOriginal;
    t.TipoOcorrencia = OcorrenciaLida400(static_cast<int>(LerInteiro(t.OcorrenciaOriginal)));
    t.Carteira = Posicoes(l, 107, 108);
    t.DataCredito = LerDataDDMMAA(Posicoes(l, 294, 299));
  });
  return true;
}

// --- CNAB 240 ---

namespace {

std::string InscricaoCedente240(TTipoInscricao tipo) {
  return tipo == tiPessoaFisica ? "1" : tipo == tiPessoaJuridica ? "2" : "3";
}

std::string InscricaoSacado240(TTipoInscricao tipo) {
  return tipo == tiPessoaFisica ? "1" : tipo == tiPessoaJuridica ? "2" : "9";
}

TTipoInscricao LerInscricao240(const std::string& codigo) {
  return codigo == "1" ? tiPessoaFisica : codigo == "2" ? tiPessoaJuridica : tiOutro;
}

std::string CodigoMovimento(const TBltTitulo& t) {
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
    case toRemessaConcederDesconto:
      return "07";
    case toRemessaCancelarDesconto:
      return "08";
    case toRemessaProtestar:
      return "09";
    case toRemessaCancelarInstrucaoProtesto:
      return "10";
    case toRemessaDispensarJuros:
    case toRemessaAlterarNomeEnderecoSacado:
      return "31";
    default:
      throw rtl::Exception(FormatarMensagem(kOcorrenciaInvalida, {t.NossoNumero, t.SeuNumero}));
  }
}

std::string CodigoEmissao(const TBltTitulo& t) {
  switch (t.EmissaoBoleto) {
    case ebBancoEmite:
      return "11";
    case ebClienteEmite:
      return "22";
    case ebBancoReemite:
      return "41";
    case ebBancoNaoReemite:
      return "52";
    default:
      throw rtl::Exception(FormatarMensagem(
          "Identificação inválida de emissão de boleto em remessa - Nosso número: %s / Seu "
          "número: %s",
          {t.NossoNumero, t.SeuNumero}));
  }
}

std::string CodigoEspecie240(TEspecieDocumento e) {
  switch (e) {
    case edCheque:
      return "01";
    case edDuplicataMercantil:
      return "02";
    case edDuplicataMercantialIndicacao:
      return "03";
    case edDuplicataServico:
      return "04";
    case edDuplicataServicoIndicacao:
      return "05";
    case edDuplicataRural:
      return "06";
    case edLetraCambio:
      return "07";
    case edNotaCreditoComercial:
      return "08";
    case edNotaCreditoExportacao:
      return "09";
    case edNotaCreditoIndustrial:
      return "10";
    case edNotaCreditoRural:
      return "11";
    case edNotaPromissoria:
      return "12";
    case edNotaPromissoriaRural:
      return "13";
    case edTriplicataMercantil:
      return "14";
    case edTriplicataServico:
      return "15";
    case edNotaSeguro:
      return "16";
    case edRecibo:
      return "17";
    case edFatura:
      return "18";
    case edNotaDebito:
      return "19";
    case edApoliceSeguro:
      return "20";
    case edMensalidadeEscolar:
      return "21";
    case edParcelaConsorcio:
      return "22";
    default:
      return "99";
  }
}

TTipoOcorrencia OcorrenciaLida240(int codigo) {
  switch (codigo) {
    case 2:
      return toRetornoRegistroConfirmado;
    case 3:
    case 30:
      return toRetornoRegistroRecusado;
    case 6:
    case 17:
      return toRetornoLiquidado;
    case 9:
      return toRetornoBaixado;
    case 12:
      return toRetornoRecebimentoInstrucaoConcederAbatimento;
    case 13:
      return toRetornoRecebimentoInstrucaoCancelarAbatimento;
    case 14:
      return toRetornoRecebimentoInstrucaoAlterarVencimento;
    case 19:
      return toRetornoRecebimentoInstrucaoProtestar;
    case 20:
      return toRetornoRecebimentoInstrucaoSustarProtesto;
    case 23:
      return toRetornoEncaminhadoACartorio;
    case 24:
      return toRetornoRetiradoDeCartorio;
    case 25:
      return toRetornoProtestado;
    case 26:
      return toRetornoComandoRecusado;
    case 27:
      return toRetornoRecebimentoInstrucaoAlterarDados;
    case 28:
      return toRetornoDebitoTarifas;
    case 36:
      return toRetornoRecebimentoInstrucaoConcederDesconto;
    case 37:
      return toRetornoRecebimentoInstrucaoCancelarDesconto;
    case 43:
      return toRetornoProtestoOuSustacaoEstornado;
    case 44:
      return toRetornoBaixaOuLiquidacaoEstornada;
    case 45:
      return toRetornoDadosAlterados;
    default:
      return toRetornoOutrasOcorrencias;
  }
}

// Whole days from the due date to a later protest or write-off date.
std::string DiasApos(rtl::TDateTime vencimento, rtl::TDateTime data, int largura) {
  return CampoZeros(std::to_string(static_cast<long long>(std::trunc(data - vencimento))), largura);
}

}  // namespace

bool TBltBanco104::GerarRemessa240(TBltCobranca& ACobranca, rtl::TStringList& Remessa) const {
  Remessa.Clear();
  if (ACobranca.Titulos.Count() == 0) throw rtl::Exception("Não há títulos para gerar remessa");
  const TBltTitulo& primeiro = ACobranca.Titulos[0];
  const TBltCedente& ced = primeiro.Cedente;
  const TBltContaBancaria& cp = ced.ContaBancaria;
  std::string digitoAgenciaConta =
      CalcularModulo11(CampoZeros(cp.CodigoAgencia, 5) + CampoZeros(cp.NumeroConta, 12), 9);
  std::string contaCompleta = CampoZeros(cp.CodigoAgencia, 5) + CampoZeros(cp.DigitoAgencia, 1) +
                              CampoZeros(cp.NumeroConta, 12) + CampoZeros(cp.DigitoConta, 1) +
                              digitoAgenciaConta;

  Remessa.Add("104" + std::string("0000") + "0" + std::string(9, ' ') +
              InscricaoCedente240(ced.TipoInscricao) + CampoZeros(ced.NumeroCPFCGC, 14) +
              CampoZeros(ced.CodigoCedente, 16) + std::string(4, ' ') + contaCompleta +
              CampoDireita(ced.Nome, 30) + CampoDireita("CAIXA ECONOMICA FEDERAL", 30) +
              std::string(10, ' ') + "1" + DataDDMMAAAA(ACobranca.DataArquivo) +
              HoraHHMMSS(ACobranca.DataArquivo) +
              CampoZeros(std::to_string(ACobranca.NumeroArquivo), 6) + "030" + std::string(5, '0') +
              std::string(20, ' ') +
              (ACobranca.TipoMovimento == tmRemessaTeste ? CampoDireita("REMESSA-TESTE", 20)
                                                         : std::string(20, ' ')) +
              std::string(29, ' '));

  Remessa.Add("104" + std::string("0001") + "1" + "R" + "01" + "00" + "020" + " " +
              InscricaoCedente240(ced.TipoInscricao) + CampoZeros(ced.NumeroCPFCGC, 15) +
              CampoZeros(ced.CodigoCedente, 16) + std::string(4, ' ') + contaCompleta +
              CampoDireita(ced.Nome, 30) + std::string(80, ' ') +
              CampoZeros(std::to_string(ACobranca.NumeroArquivo), 8) +
              DataDDMMAAAA(ACobranca.DataArquivo) + std::string(41, ' '));

  for (int i = 0; i < ACobranca.Titulos.Count(); ++i) {
    const TBltTitulo& t = ACobranca.Titulos[i];
    const TBltContaBancaria& c = t.Cedente.ContaBancaria;
    if (c.Banco.Codigo() != "104")
      throw rtl::Exception(
          FormatarMensagem("O título (Nosso Número: %s) não pertence ao banco %s (%s)",
                           {t.NossoNumero, "104", GetNomeBanco()}));
    std::string movimento = CodigoMovimento(t);

    std::string p = "10400013" + CampoZeros(std::to_string(2 * i + 1), 5) + "P" + " " + movimento;
    p += contaCompleta + std::string(9, ' ');
    p += CampoZeros(t.NossoNumero, 11) + "111" + CodigoEmissao(t);
    p += CampoZeros(t.SeuNumero, 11) + std::string(4, ' ');
    p += DataDDMMAAAA(t.DataVencimento) + ValorEmCentavos(t.ValorDocumento, 15);
    p += std::string(5, '0') + " " + CodigoEspecie240(t.EspecieDocumento);
    p += t.AceiteDocumento == adSim ? "A" : "N";
    p += DataDDMMAAAA(t.DataDocumento);
    if (t.ValorMoraJuros > 0)
      p += "1" +
           (t.DataMoraJuros.Value != 0 ? DataDDMMAAAA(t.DataMoraJuros) : std::string(8, '0')) +
           ValorEmCentavos(t.ValorMoraJuros, 15);
    else
      p += "4" + std::string(8 + 15, '0');
    if (t.ValorDesconto > 0)
      p += "1" + (t.DataDesconto.Value != 0 ? DataDDMMAAAA(t.DataDesconto) : std::string(8, '0')) +
           ValorEmCentavos(t.ValorDesconto, 15);
    else
      p += "0" + std::string(8 + 15, '0');
    p += ValorEmCentavos(t.ValorIOF, 15) + ValorEmCentavos(t.ValorAbatimento, 15);
    p += CampoDireita(t.SeuNumero, 25);
    if (t.DataProtesto.Value == 0 || t.DataVencimento >= t.DataProtesto)
      p += "300";
    else
      p += "1" + DiasApos(t.DataVencimento, t.DataProtesto, 2);
    if (t.DataBaixa.Value == 0 || t.DataVencimento >= t.DataBaixa)
      p += "2000";
    else
      p += "1" + DiasApos(t.DataVencimento, t.DataBaixa, 3);
    p += "09" + std::string(11, ' ');
    Remessa.Add(p);

    const TBltEndereco& e = t.Sacado.Endereco;
    std::string q = "10400013" + CampoZeros(std::to_string(2 * i + 2), 5) + "Q" + " " + movimento;
    q += InscricaoSacado240(t.Sacado.TipoInscricao) + CampoZeros(t.Sacado.NumeroCPFCGC, 15);
    q += CampoDireita(t.Sacado.Nome, 40) + CampoDireita(EnderecoSacado(t), 40);
    q += CampoDireita(e.Bairro, 15) + CampoDireita(e.CEP, 8, '0') + CampoDireita(e.Cidade, 15);
    q += CampoEspacos(e.Estado, 2) + "0" + std::string(15, '0') + std::string(71, ' ');
    Remessa.Add(q);
  }

  Remessa.Add("10400015" + std::string(9, ' ') + CampoZeros(std::to_string(Remessa.Count()), 6) +
              std::string(6 + 17, '0') + std::string(23, ' ') + std::string(6 + 17, '0') +
              std::string(31 + 117, ' '));
  Remessa.Add("10499999" + std::string(9, ' ') + "000001" +
              CampoZeros(std::to_string(Remessa.Count() + 1), 6) + std::string(6 + 205, ' '));
  return true;
}

bool TBltBanco104::LerRetorno240(TBltCobranca& ACobranca, const rtl::TStringList& Retorno) const {
  ACobranca.Titulos.Clear();
  if (Retorno.Count() == 0) throw rtl::Exception(kRetornoVazio);
  const std::string& header = Retorno[0];
  if (header.size() != 240) {
    ACobranca.LayoutArquivo = laOutro;
    throw rtl::Exception(
        FormatarMensagem("Tamanho de registro diferente de 240 bytes. Tamanho = %d bytes",
                         {std::to_string(header.size())}));
  }
  ACobranca.LayoutArquivo = laCNAB240;
  if (header[142] != '2')
    throw rtl::Exception(ACobranca.NomeArquivo +
                         " não é um arquivo de retorno de cobrança com layout CNAB240");
  if (header.compare(0, 3, "104") != 0)
    throw rtl::Exception(FormatarMensagem(kOutroBanco, {"104", GetNomeBanco()}));
  if (header[7] != '0')
    throw rtl::Exception(
        "Este não é um registro HEADER válido para arquivo de retorno de cobrança com layout "
        "CNAB240");
  if (Retorno.Count() < 2 || Posicoes(Retorno[1], 9, 11) != "T01")
    throw rtl::Exception("Este não é um lote de retorno de cobrança");

  TBltTitulo t;
  t.Cedente.TipoInscricao = LerInscricao240(Posicoes(header, 18, 18));
  t.Cedente.NumeroCPFCGC = Posicoes(header, 19, 32);
  t.Cedente.CodigoCedente = Posicoes(header, 33, 48);
  TBltContaBancaria& c = t.Cedente.ContaBancaria;
  c.Banco.SetCodigo(Posicoes(header, 1, 3));
  c.CodigoAgencia = Posicoes(header, 53, 57);
  c.DigitoAgencia = Posicoes(header, 58, 58);
  c.NumeroConta = Posicoes(header, 59, 70);
  c.DigitoConta = Posicoes(header, 71, 71);
  t.Cedente.Nome = Aparado(TextoDoArquivo(Posicoes(header, 73, 102)));
  ACobranca.NumeroArquivo = static_cast<int>(LerInteiro(Posicoes(Retorno[1], 184, 191)));
  ACobranca.DataArquivo = LerDataDDMMAAAA(Posicoes(Retorno[1], 192, 199));

  auto lerU = [&t](const std::string& l) {
    t.ValorMoraJuros = LerValorCentavos(Posicoes(l, 18, 32));
    t.ValorDesconto = LerValorCentavos(Posicoes(l, 33, 47));
    t.ValorAbatimento = LerValorCentavos(Posicoes(l, 48, 62));
    t.ValorIOF = LerValorCentavos(Posicoes(l, 63, 77));
    t.ValorOutrasDespesas = LerValorCentavos(Aparado(Posicoes(l, 108, 122)));
    t.ValorOutrosCreditos = LerValorCentavos(Aparado(Posicoes(l, 123, 137)));
    t.DataCredito = LerDataDDMMAAAA(Posicoes(l, 146, 153));
  };

  int fim = Retorno.Count() - 2;
  for (int i = 2; i < fim; ++i) {
    const std::string& l = Retorno[i];
    char segmento = l.size() >= 14 ? l[13] : ' ';
    if (segmento == 'T') {
      t.OcorrenciaOriginal = Posicoes(l, 16, 17);
      t.TipoOcorrencia = OcorrenciaLida240(static_cast<int>(LerInteiro(t.OcorrenciaOriginal)));
      t.NossoNumero = Posicoes(l, 47, 56);
      t.SeuNumero = TextoDoArquivo(Posicoes(l, 59, 69));
      t.DataVencimento = LerDataDDMMAAAA(Posicoes(l, 74, 81));
      t.ValorDocumento = LerValorCentavos(Posicoes(l, 82, 96));
      t.Sacado.TipoInscricao = LerInscricao240(Posicoes(l, 133, 133));
      t.Sacado.NumeroCPFCGC = Posicoes(l, 134, 148);
      t.Sacado.Nome = Aparado(TextoDoArquivo(Posicoes(l, 149, 188)));
      t.ValorDespesaCobranca = LerValorCentavos(Posicoes(l, 199, 213));
      t.MotivoRejeicaoComando = Posicoes(l, 214, 223);
      if (i + 1 < fim && Retorno[i + 1].size() >= 14 && Retorno[i + 1][13] == 'U')
        lerU(Retorno[++i]);
      ACobranca.Titulos.Add(t);
    } else if (segmento == 'U') {
      lerU(l);
      ACobranca.Titulos.Add(t);
    }
  }
  return true;
}
