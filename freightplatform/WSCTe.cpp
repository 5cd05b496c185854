#include "freightplatform/WSCTe.h"

namespace multicte {

namespace {

// The 42 operations of ICTe in the interface's order: per operation its name, its reply
// envelope and its parameters in order (the kinds are DefineOperacoes.inc's).
// clang-format off
#define MC_OPERACOES_CTE(OP) \
  OP(BuscarAverbacaoCTes, RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU2, PR(protocolo, Protocolos4), PE(tipoDocumentoRetorno, TipoDocumentoRetorno), PI(inicio), PI(limite)) \
  OP(BuscarCTes, RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2, PR(protocolo, Protocolos4), PE(tipoDocumentoRetorno, TipoDocumentoRetorno), PI(inicio), PI(limite)) \
  OP(BuscarCTesTk, RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2, PR(protocolo, Protocolos4), PE(tipoDocumentoRetorno, TipoDocumentoRetorno), PS(token), PI(inicio), PI(limite)) \
  OP(BuscarCTesPorCarga, RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2, PI(protocoloIntegracaoCarga), PE(tipoDocumentoRetorno, TipoDocumentoRetorno), PI(inicio), PI(limite)) \
  OP(BuscarCTesPorOcorrencia, RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2, PI(protocoloIntegracaoOcorrencia), PE(tipoDocumentoRetorno, TipoDocumentoRetorno), PI(inicio), PI(limite)) \
  OP(BuscarCTesPorBoleto, RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2, PS(nossoNumeroBoleto), PS(numeroBanco), PE(tipoDocumentoRetorno, TipoDocumentoRetorno), PI(inicio), PI(limite)) \
  OP(BuscarCTesPorPeriodo, RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2, PS(dataInicial), PS(dataFinal), PE(tipoDocumentoRetorno, TipoDocumentoRetorno), PI(inicio), PI(limite), PS(codigoTipoOperacao), PS(situacao)) \
  OP(BuscarCTesPorPeriodoTk, RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2, PS(dataInicial), PS(dataFinal), PE(tipoDocumentoRetorno, TipoDocumentoRetorno), PI(inicio), PI(limite), PS(codigoTipoOperacao), PS(situacao), PS(token)) \
  OP(BuscarCTesComplementaresAguardandoIntegracao, RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU2, PE(tipoDocumentoRetorno, TipoDocumentoRetorno), PS(codificarUTF8), PI(inicio), PI(limite)) \
  OP(ConfirmarIntegracaoCTeComplementar, RetornoOfboolean2, PI(protocoloCTe)) \
  OP(GerarCCe, RetornoOfboolean2, PR(camposCCe, CamposCCe2), PI(protocoloCTe)) \
  OP(EnviarCCe, RetornoOfboolean2, PR(cce, CCe2)) \
  OP(ConfirmarRecebimentoCancelamentoCTeComplementar, RetornoOfboolean2, PI(protocoloCTe)) \
  OP(BuscarCTePorProtocolo, RetornoOfCTepIzbOyUQ2, PI(protocoloCTe), PE(tipoDocumentoRetorno, TipoDocumentoRetorno)) \
  OP(InformarPrevisaoPagamentoCTe, RetornoOfboolean2, PI(protocoloCTe), PS(dataPrevisaoPagamento), PS(observacao)) \
  OP(ConfirmarPagamentoCTe, RetornoOfboolean2, PI(protocoloCTe), PS(dataPagamento), PS(observacao)) \
  OP(BuscarProtocoloCTesCanceladosAguardandoConfirmacaoConsulta, RetornoOfPaginacaoOfint51p1vPsU2, PI(inicio), PI(limite)) \
  OP(BuscarTitulosPorPeriodo, RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU2, PI(inicio), PI(limite), PS(dataInicial), PS(dataFinal)) \
  OP(BuscarCTeCanceladoPorProtocolo, RetornoOfCTepIzbOyUQ2, PI(protocoloCTe), PS(statusCTe)) \
  OP(ConfirmarConsultaCTeCancelado, RetornoOfboolean2, PI(protocoloCTe)) \
  OP(BuscarOutrosDocsPorPeriodo, RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2, PS(dataInicial), PS(dataFinal), PE(tipoDocumentoRetorno, TipoDocumentoRetorno), PI(inicio), PI(limite)) \
  OP(BuscarFaturaCTes, RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU2, PR(protocolo, Protocolos4), PE(tipoDocumentoRetorno, TipoDocumentoRetorno), PI(inicio), PI(limite)) \
  OP(QuitarTituloCTe, RetornoOfboolean2, PI(codigoTitulo), PS(dataPagamento), PS(observacao), PD(valorAcrescimo), PD(valorDesconto)) \
  OP(BuscarFaturasCTePorProtocolo, RetornoOfFaturasCTepIzbOyUQ2, PI(protocoloCTe)) \
  OP(BuscarNotaFiscal, RetornoOfDocumentosCTepIzbOyUQ2, PS(chaveNFe)) \
  OP(BuscarCTesFaturadosPendenteDeIntegracao, RetornoOfPaginacaoOfint51p1vPsU2, PI(inicio), PI(limite)) \
  OP(ConfirmarIntegracaoCTeFaturado, RetornoOfboolean2, PI(protocoloCTe)) \
  OP(VerificarSituacaoCTe, RetornoOfArrayOfSituacaoCTepIzbOyUQ2, PAS(chavesCTe)) \
  OP(EnviarArquivoXMLCTe, RetornoOfstring2, PSB(arquivo)) \
  OP(AnularCTe, RetornoOfboolean2, PI(protocoloCTe), PS(dataEventoDesacordo), PD(valorCTeSustituicao), PS(cnpjTomador), PS(observacaoCTeAnulacao), PS(observacaoCTeSustituicao)) \
  OP(IntegrarDadosCTesAnteriores, RetornoOfboolean2, PR(protocolo, Protocolos4), PAR(Ctes, CTe3, CTe)) \
  OP(IntegrarCTesAnteriores, RetornoOfboolean2, PR(protocolo, Protocolos4), PAR(TokensXMLCtes, TokenCte2, TokenCte)) \
  OP(ReemitirCTesRejeitados, RetornoOfboolean2, PI(protocoloCarga)) \
  OP(RetornarIntegracaoPagamento, RetornoOfboolean2, PR(retornoIntegracaoPagamento, RetornoIntegracaoPagamento2)) \
  OP(BuscarCTePorChave, RetornoOfCTe_S2VakUsz2, PS(chaveCTe)) \
  OP(EnviarCTeAnterior, RetornoOfboolean2, PR(cte, CTe3), PS(numeroCarga), PS(numeroBooking), PS(numeroOS)) \
  OP(EnviarDadosAverbacao, RetornoOfboolean2, PR(dadosAverbacao, DadosAverbacao2), PS(numeroCarga), PS(numeroBooking), PS(numeroOS)) \
  OP(BuscarDadosAverbacao, RetornoOfArrayOfDadosAverbacao_S2VakUsz2, PS(chaveCTe)) \
  OP(SalvarDadosDoMercante, RetornoOfboolean2, PR(dadosDoMercante, DadosDoMercante2)) \
  OP(IntegrarDadosCTeAnteriores, RetornoOfboolean2, PR(dadosCtes, DadosCTes2)) \
  OP(RealizarAnulacaoGerencial, RetornoOfboolean2, PR(requestAnulacao, RequestAnulacaoGerencial2)) \
  OP(EnviarCTe, RetornoOfboolean2, PR(cte, CTe3), PI(protocoloCarga))
// clang-format on

#define MC_OPERACOES MC_OPERACOES_CTE
#define MC_ESPACO ::multicte::servicos
#define MC_NOME_OPERACOES kOperacoesCTe
#include "freightplatform/DefineOperacoes.inc"
#undef MC_OPERACOES
#undef MC_ESPACO
#undef MC_NOME_OPERACOES

}  // namespace

const TServicoInfo kServicoCTe = {"ICTe",
                                  "CTe.svc",
                                  net::TSoapVersion::Soap11,
                                  kOperacoesCTe,
                                  static_cast<int>(sizeof kOperacoesCTe / sizeof kOperacoesCTe[0]),
                                  &servicos::kTiposCTe,
                                  "ZELTA_MULTICTE_URL_CTE"};

void RegistraCTe() {
  RegistraServico(kServicoCTe);
}

std::unique_ptr<servicos::RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2> ICTe::BuscarCTesPorCarga(
    int32_t protocoloIntegracaoCarga, servicos::TipoDocumentoRetorno tipoDocumentoRetorno,
    int32_t inicio, int32_t limite) {
  return Tipada<servicos::RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2>(
      "BuscarCTesPorCarga",
      {TValorParametro::Inteiro(protocoloIntegracaoCarga),
       TValorParametro::Enumeracao(static_cast<int64_t>(tipoDocumentoRetorno)),
       TValorParametro::Inteiro(inicio), TValorParametro::Inteiro(limite)});
}

}  // namespace multicte
