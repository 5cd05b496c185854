#include "freightplatform/WSNFe.h"

namespace multicte {

namespace {

// The 34 operations of INFe in the interface's order: per operation its name, its reply
// envelope and its parameters in order (the kinds are DefineOperacoes.inc's).
// clang-format off
#define MC_OPERACOES_NFE(OP) \
  OP(BuscarNotasFiscaisVinculadas, RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2, PI(protocoloCarga), PI(protocoloPedido), PS(chaveCTe), PI(inicio), PI(limite)) \
  OP(EnviarStreamImagemCanhoto, RetornoOfstring2, PSB(imagem)) \
  OP(EnviarImagemCanhotoLeituraOCR, RetornoOfboolean2, PI(usuario), PS(tokenImagem)) \
  OP(EnviarImagemCanhoto, RetornoOfboolean2, PS(latitude), PS(longitude), PI(usuario), PI(canhoto), PS(tokenImagem), PTN(dataEntregaNotaCliente), PS(chaveNFe), PI(numeroNota), PI(serieNota), PS(cnpjCpfEmissor)) \
  OP(BuscarCargasAguardandoNotasFiscais, RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2, PI(inicio), PI(limite), PS(codigoTipoOperacao)) \
  OP(ConfirmarRecebimentoCargaAguardandoNotasFiscais, RetornoOfboolean2, PR(protocolo, Protocolos4)) \
  OP(EnviarArquivoXMLNFe, RetornoOfstring2, PSB(arquivo)) \
  OP(IntegrarNotasFiscais, RetornoOfboolean2, PR(protocolo, Protocolos4), PAR(TokensXMLNotasFiscais, TokenNF2, TokenNF)) \
  OP(IntegrarNotasFiscaisComAverbacaoeValePedagio, RetornoOfboolean2, PR(protocolo, Protocolos4), PAR(TokensXMLNotasFiscais, TokenNF2, TokenNF), PR(Averbacao, Averbacao2), PR(ValePedagio, ValePedagio3)) \
  OP(IntegrarNotaFiscal, RetornoOfint2, PR(tokenXML, TokenNF2)) \
  OP(InformarCancelamentoNotaFiscal, RetornoOfboolean2, PI(protocoloNFe)) \
  OP(IntegrarNotaFiscalPorPedido, RetornoOfboolean2, PR(Pedido, Pedido7), PR(TokenXMLNotaFiscal, TokenNF2)) \
  OP(SolicitarNotasFiscais, RetornoOfboolean2, PI(protocoloCarga)) \
  OP(BuscarCanhotosAvulsos, RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU2, PI(protocoloIntegracaoCarga), PI(inicio), PI(limite)) \
  OP(BuscarNotasFiscaisComRecebimentoConfirmadoNoDestinatario, RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2, PI(inicio), PI(limite)) \
  OP(ConfirmarRecebimentoNotaFiscalComRecebimentoConfirmadoNoDestinatario, RetornoOfboolean2, PI(protocoloNFe)) \
  OP(ExcluirNotaFiscalPorChave, RetornoOfboolean2, PR(protocolo, Protocolos4), PS(chaveNFe)) \
  OP(ExcluirNotaFiscal, RetornoOfboolean2, PR(protocolo, Protocolos4), PI(protocoloNotaFiscal)) \
  OP(RemoverNotaFiscal, RetornoOfboolean2, PR(notaFiscal, NotaFiscal4)) \
  OP(InformarNotasFiscaisPorNumeroControle, RetornoOfboolean2, PAR(notasFiscais, NotaFiscal5, NotaFiscal), PS(NumeroControle)) \
  OP(InformarDadosContabeisNotaFiscal, RetornoOfboolean2, PAR(notasFiscais, NotaFiscal5, NotaFiscal)) \
  OP(IntegrarDadosNotasFiscais, RetornoOfboolean2, PR(protocolo, Protocolos4), PAR(notasFiscais, NotaFiscal5, NotaFiscal)) \
  OP(EnviarStreamImagemOcorrencia, RetornoOfstring2, PSB(imagem)) \
  OP(EnviarDigitalizacaoCanhoto, RetornoOfboolean2, PR(canhotoIntegracao, Canhoto2)) \
  OP(EnviarImagemOcorrencia, RetornoOfboolean2, PI(usuario), PI(ocorrencia), PS(tokenImagem)) \
  OP(BuscarCanhotosNotasFiscaisDigitalizados, RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU2, PI(inicio), PI(limite)) \
  OP(ConfirmarIntegracaoDigitalizacaoCanhotoNotasFiscais, RetornoOfboolean2, PI(protocolo)) \
  OP(BuscarCanhoto, RetornoOfCanhotoNotaFiscal6G1AQy_Sx2, PI(protocolo)) \
  OP(BuscarCanhotoPorChaveNFe, RetornoOfCanhotoNotaFiscal6G1AQy_Sx2, PS(chaveNFe)) \
  OP(SolicitarCancelamentoDoPedido, RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2, PI(protocoloIntegracaoPedido), PS(motivoDoCancelamento)) \
  OP(EnvioNFeColeta, RetornoOfboolean2, PS(numeroOS), PS(numeroContainer), PD(taraContainer), PAS(listaLacres), PAS(listaChaves)) \
  OP(BuscarNotasPorNumeroCarga, RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU2, PAS(numerosCarga), PS(dataCriacaoCargaInicial), PS(dataCriacaoCargaFinal), PS(codigoIntegracaoFilial), PS(destinatario), PS(codigoTipoOperacao)) \
  OP(EnviarXMLNotaFiscal, RetornoOfstring2, PSB(arquivo)) \
  OP(VincularNotaFiscal, RetornoOfboolean2, PR(protocolo, Protocolos4), PAR(listaNotasFiscaisChaves, NotaFiscalChave2, NotaFiscalChave))
// clang-format on

#define MC_OPERACOES MC_OPERACOES_NFE
#define MC_ESPACO ::multicte::servicos
#define MC_NOME_OPERACOES kOperacoesNFe
#include "freightplatform/DefineOperacoes.inc"
#undef MC_OPERACOES
#undef MC_ESPACO
#undef MC_NOME_OPERACOES

}  // namespace

const TServicoInfo kServicoNFe = {"INFe",
                                  "NFe.svc",
                                  net::TSoapVersion::Soap11,
                                  kOperacoesNFe,
                                  static_cast<int>(sizeof kOperacoesNFe / sizeof kOperacoesNFe[0]),
                                  &servicos::kTiposNFe,
                                  "ZELTA_MULTICTE_URL_NFE"};

void RegistraNFe() {
  RegistraServico(kServicoNFe);
}

std::unique_ptr<servicos::RetornoOfstring2> INFe::EnviarArquivoXMLNFe(const std::string& arquivo) {
  return Tipada<servicos::RetornoOfstring2>("EnviarArquivoXMLNFe",
                                            {TValorParametro::Bytes(arquivo)});
}

std::unique_ptr<servicos::RetornoOfboolean2> INFe::IntegrarNotasFiscais(
    const servicos::Protocolos4* protocolo, const std::vector<const servicos::TokenNF2*>& tokens) {
  std::vector<const TRegistro*> itens(tokens.begin(), tokens.end());
  return Tipada<servicos::RetornoOfboolean2>(
      "IntegrarNotasFiscais",
      {TValorParametro::Registro(protocolo), TValorParametro::Registros(std::move(itens))});
}

}  // namespace multicte
