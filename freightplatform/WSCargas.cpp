#include "freightplatform/WSCargas.h"

namespace multicte {

namespace {

// The 101 operations of ICargas in the interface's order: per operation its name, its reply
// envelope and its parameters in order (the kinds are DefineOperacoes.inc's).
// clang-format off
#define MC_OPERACOES_CARGAS(OP) \
  OP(GerarEncaixeRetira, RetornoOfArrayOfProtocolosVQbIXuKl2, PR(carregamentoIntegracao, Carregamento4)) \
  OP(AtualizarPLPeObejtoPostalCorreios, RetornoOfboolean2, PAR(postagensCorreios, PostagemCorreios2, PostagemCorreios)) \
  OP(RecebimentoBooking, RetornoOfboolean2, PR(booking, Booking2)) \
  OP(SolicitarPreCalculoCarga, RetornoOfboolean2, PR(cargaIntegracaoPreCalculo, CargaPreCalculoFrete2)) \
  OP(InformarRotaCarga, RetornoOfboolean2, PR(rotaFrete, CargaRotaFrete2)) \
  OP(IntegrarValePedagioCarga, RetornoOfboolean2, PR(integracaoValePedagio, ValePedagio2)) \
  OP(InformarDadosTransporteCarga, RetornoOfboolean2, PR(dadosTransporte, DadosTransporte2)) \
  OP(InformarEmbarqueContainer, RetornoOfboolean2, PR(embarqueContainer, EmbarqueContainer2)) \
  OP(GerarCarregamento, RetornoOfint2, PR(carregamento, Carregamento3)) \
  OP(AjustarDatasPedido, RetornoOfboolean2, PR(ajusteDatasPedido, AjusteDatasPedido2)) \
  OP(CallbackIntegracaoBooking, RetornoOfboolean2, PR(retornoBooking, RetornoBooking2)) \
  OP(SalvarDocumentoTransporte, RetornoOfint2, PR(documentoTransporte, DocumentoTransporte2)) \
  OP(AdicionarCargaCompleta, RetornoOfint2, PR(cargaIntegracaoCompleta, CargaIntegracaoCompleta2)) \
  OP(EnviarCancelamentoCarga, RetornoOfboolean2, PR(envioCancelamentoCarga, EnvioCancelamentoCarga2)) \
  OP(EnviarCargaDocumentos, RetornoOfboolean2, PR(cargaDocumentos, CargaDocumentos2)) \
  OP(ConfirmarFrete, RetornoOfboolean2, PR(protocolo, Protocolos4)) \
  OP(InformarSeparacaoMercadoria, RetornoOfboolean2, PI(protocolo), PI(percentualSeparacao), PB(separacaoMercadoriaConfirmada)) \
  OP(SalvarNavioViagemDirecao, RetornoOfboolean2, PR(viagem, Viagem2)) \
  OP(AlterarQuantidadeContainerBooking, RetornoOfboolean2, PI(novaQuantidade), PS(numeroBooking)) \
  OP(BuscarCargasPorTransportador, RetornoOfArrayOfCargaVQbIXuKl2) \
  OP(BuscarCargasPorTransportadorV2, RetornoOfArrayOfCargaVQbIXuKl2, PBN(naoRetornarCargasComplementares)) \
  OP(ConfirmarIntegracaoCargaTransportador, RetornoOfstring2, PI(protocolo)) \
  OP(EncerrarCarga, RetornoOfboolean2, PI(protocoloIntegracaoCarga), PS(ObservacaoEncerramento)) \
  OP(BuscaTiposDeOperacao, RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU2, PI(inicio), PI(limite)) \
  OP(BuscarModelosVeiculares, RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU2, PI(inicio), PI(limite)) \
  OP(BuscarTiposDeCargaEmbarcador, RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU2, PI(inicio), PI(limite)) \
  OP(ConsultarCargaAtivaPorNumero, RetornoOfProtocolosVQbIXuKl2, PS(numeroCarga)) \
  OP(AtualizarPedido, RetornoOfboolean2, PR(dadosIntegracao, CargaIntegracao2), PI(protocoloCarga), PI(protocoloPedido)) \
  OP(AdicionarCarga, RetornoOfProtocolosVQbIXuKl2, PR(cargaIntegracao, CargaIntegracao2)) \
  OP(AdicionarAgrupamentoDeCargas, RetornoOfint2, PR(Agrupador, Agrupador2)) \
  OP(AgruparCargas, RetornoOfint2, PAI(ProtocoloCargas)) \
  OP(AtualizarCarga, RetornoOfboolean2, PR(cargaIntegracao, CargaIntegracao2), PR(protocolo, Protocolos4)) \
  OP(AtualizarValorFrete, RetornoOfboolean2, PR(protocolo, Protocolos4), PR(valorFrete, FreteValor2)) \
  OP(AtualizarStatusPreCarga, RetornoOfboolean2, PR(protocolo, Protocolos4), PAR(etapas, AtualizacaoStatusEtapa2, AtualizacaoStatusEtapa)) \
  OP(AtualizarRolagemCarga, RetornoOfboolean2, PR(cargaAtualizacaoRolagem, CargaAtualizacaoRolagem2), PR(protocolo, Protocolos4)) \
  OP(BuscarCarga, RetornoOfArrayOfCargaIntegracaoVQbIXuKl2, PR(protocolo, Protocolos4)) \
  OP(BuscarCargasAgrupadasAguardandoIntegracao, RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl2) \
  OP(ConfirmarIntegracaoCargasAgrupadas, RetornoOfboolean2, PAI(ListaProtocoloCarga)) \
  OP(BuscarSituacaoCarga, RetornoOfArrayOfCargaSituacaoVQbIXuKl2, PR(protocolo, Protocolos4)) \
  OP(BuscarDocumentacao, RetornoOfArrayOfDocumentacaooGuvdyq52, PR(protocolo, Protocolos3)) \
  OP(BuscarDocumentacoesPendentesIntegracao, RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU2, PI(inicio), PI(limite)) \
  OP(BuscarCargasPendentesIntegracao, RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2, PI(inicio), PI(limite), PS(codigoIntegracaoTipoOperacao), PS(codigoIntegracaoFilial)) \
  OP(BuscarCargasRedespachoPendenteIntegracao, RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2, PI(inicio), PI(limite)) \
  OP(AdicionarPedido, RetornoOfProtocolosVQbIXuKl2, PR(protocolo, Protocolos4), PR(cargaIntegracao, CargaIntegracao2)) \
  OP(TransferirPedidoEntreCargas, RetornoOfboolean2, PR(protocoloOriginal, Protocolos4), PR(protocoloFinal, Protocolos4)) \
  OP(RemoverPedido, RetornoOfboolean2, PR(protocolo, Protocolos4)) \
  OP(ConfirmarIntegracaoCarga, RetornoOfboolean2, PR(protocolo, Protocolos4)) \
  OP(FecharCarga, RetornoOfboolean2, PI(protocoloIntegracaoCarga)) \
  OP(AverbarCarga, RetornoOfboolean2, PI(protocoloIntegracaoCarga), PI(codigoBooking), PS(numeroBooking), PI(codigoOrdemServico), PS(numeroOrgemServico), PE(forma, FormaAverbacaoCTE), PD(novoValorMercadoria)) \
  OP(BloquearCancelamentoCarga, RetornoOfboolean2, PI(protocoloIntegracaoCarga), PI(codigoBooking), PS(numeroBooking), PI(codigoOrdemServico), PS(numeroOrgemServico)) \
  OP(InformarSinitroAvariaCarga, RetornoOfboolean2, PI(protocoloIntegracaoCarga), PI(codigoBooking), PS(numeroBooking), PI(codigoOrdemServico), PS(numeroOrgemServico), PS(chaveCTe)) \
  OP(BuscarCargasAguardandoConfirmacaoCancelamento, RetornoOfPaginacaoOfint51p1vPsU2, PI(inicio), PI(limite)) \
  OP(ConfirmarRecebimentoCancelamentoCarga, RetornoOfboolean2, PI(protocoloIntegracaoCarga)) \
  OP(SolicitarCancelamentoDaCarga, RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2, PI(protocoloIntegracaoCarga), PS(motivoDoCancelamento), PS(usuarioERPSolicitouCancelamento)) \
  OP(SolicitarCancelamentoDosDocumentosDaCarga, RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2, PI(protocoloIntegracaoCarga), PS(motivoDoCancelamento), PS(usuarioERPSolicitouCancelamento)) \
  OP(SolicitarCancelamentoDoPedido, RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2, PI(protocoloIntegracaoPedido), PS(motivoDoCancelamento)) \
  OP(ConsultarDetalhesCancelamentoDaCarga, RetornoOfCargaCancelamentoVQbIXuKl2, PI(protocoloIntegracaoCarga)) \
  OP(ConsultarDetalhesCancelamentoDocumentosDaCarga, RetornoOfCargaCancelamentoVQbIXuKl2, PI(protocoloIntegracaoCarga)) \
  OP(ConsultarRateioFreteProdutos, RetornoOfArrayOfRateioFreteProdutoknUzgH842, PR(protocolo, Protocolos4)) \
  OP(BuscarCargaPorCodigosIntegracao, RetornoOfArrayOfCargaIntegracaoVQbIXuKl2, PR(codigosIntegracao, CodigosIntegracao2)) \
  OP(BuscarResumoCargaPorCodigosIntegracao, RetornoOfCargapqvO6z3K2, PR(codigosIntegracao, CodigosIntegracao2)) \
  OP(BuscarCarregamentoEmMontagemPendenteIntegracao, RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2, PI(inicio), PI(limite)) \
  OP(BuscarCarregamentosPendentesIntegracao, RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2, PI(inicio), PI(limite)) \
  OP(BuscarPreCarga, RetornoOfCarregamentoPreCargaYCIsJlsP2, PI(protocoloPreCarga)) \
  OP(ConfirmarIntegracaoCarregamento, RetornoOfboolean2, PI(protocolo)) \
  OP(ConfirmarIntegracaoCarregamentoEmMontagem, RetornoOfboolean2, PI(protocolo)) \
  OP(VincularCargas, RetornoOfboolean2, PAR(protocolos, Protocolos4, Protocolos)) \
  OP(BloquearCargaFilaCarregamento, RetornoOfboolean2, PI(protocolo)) \
  OP(LiberarCargaFilaCarregamento, RetornoOfboolean2, PI(protocolo)) \
  OP(LiberarEmissaoSemNFe, RetornoOfboolean2, PI(protocoloIntegracaoCarga)) \
  OP(SolicitarEnvioEmailDocumentosDaCarga, RetornoOfboolean2, PI(protocoloIntegracaoCarga), PS(emails)) \
  OP(ConfirmarImpressaoCarga, RetornoOfboolean2, PI(protocolo)) \
  OP(ConfirmarIntegracaoCargaComCanhotosDigitalizados, RetornoOfboolean2, PI(protocolo)) \
  OP(AlterarNumeroCarga, RetornoOfboolean2, PI(protocoloCarga), PS(numeroCarga)) \
  OP(RemoverOutrosNumerosCarga, RetornoOfboolean2, PI(protocoloCarga), PS(numeroCarga)) \
  OP(ConsultarCargaPedido, RetornoOfboolean2, PI(protocoloPedido)) \
  OP(InformarInicioViagemCarga, RetornoOfboolean2, PI(protocoloCarga), PS(dataHora)) \
  OP(BuscarCargasCanceladasPorTransportador, RetornoOfArrayOfCargaCancelamentog6I2ue_Sm2) \
  OP(ConfirmarIntegracaoCancelamentoTransportador, RetornoOfstring2, PI(protocolo)) \
  OP(BuscarDiarioBordo, RetornoOfstring2, PI(protocoloCarga)) \
  OP(AlterarPedido, RetornoOfboolean2, PR(alteracaoPedido, AlteracaoPedido2)) \
  OP(AtualizarModeloVeicularCarga, RetornoOfboolean2, PR(modeloVeicular, ModeloVeicular2), PR(protocolo, Protocolos4)) \
  OP(BuscarReciboValePedagio, RetornoOfstring2, PI(protocoloCarga)) \
  OP(BuscarListaReciboValePedagio, RetornoOfArrayOfstringuHEDJ7Dj2, PI(protocoloCarga)) \
  OP(BuscarDocumentoCIOT, RetornoOfstring2, PI(protocoloCarga)) \
  OP(ConsultarAlteracoesPedidosFinalizadas, RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU2, PI(inicio), PI(limite)) \
  OP(BuscarCargasComCanhotosDigitalizados, RetornoOfPaginacaoOfint51p1vPsU2, PI(inicio), PI(limite)) \
  OP(CriarFaixaTemperatura, RetornoOfboolean2, PS(codigoIntegracao), PS(descricao), PD(faixaInicial), PD(faixaFinal)) \
  OP(AtualizarFaixaTemperatura, RetornoOfboolean2, PS(codigoIntegracao), PS(descricao), PDN(faixaInicial), PDN(faixaFinal)) \
  OP(BuscarEDINotfisCargas, RetornoOfArrayOfEDINotfisYCIsJlsP2, PS(dataHoraInicio)) \
  OP(BuscarAgrupamentoCarga, RetornoOfAgrupamentoCargaYCIsJlsP2, PI(protocoloCarga)) \
  OP(ConfirmarConsultaAlteracoesPedidosFinalizadas, RetornoOfboolean2, PAI(protocolosIntegracaoPedido)) \
  OP(BuscarCargaPedidoDestinado, RetornoOfArrayOfCargaVQbIXuKl2) \
  OP(BuscarDetalhesValePedagio, RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU2, PI(protocoloCarga)) \
  OP(ConfirmarIntegracaoCargaPedidoDestinado, RetornoOfboolean2, PI(protocolo)) \
  OP(DisponibilizarCargaPedidosDestinadoParaSeparacao, RetornoOfboolean2, PAR(pedidos, Pedido7, Pedido)) \
  OP(BuscarCargaPorTransportador, RetornoOfCargaVQbIXuKl2, PI(protocoloCarga)) \
  OP(SalvarProduto, RetornoOfboolean2, PR(produto, Produto3)) \
  OP(IniciarViagem, RetornoOfboolean2, PS(chaveCTe), PS(dataInicioViagem), PS(nomeEmpurrador)) \
  OP(FinalizarViagem, RetornoOfboolean2, PS(chaveCTe), PS(dataFinalViagem)) \
  OP(AtualizarPrevisaoEntrega, RetornoOfboolean2, PS(chaveCTe), PS(dataPrevisaoEntrega))
// clang-format on

#define MC_OPERACOES MC_OPERACOES_CARGAS
#define MC_ESPACO ::multicte::cargas
#define MC_NOME_OPERACOES kOperacoesCargas
#include "freightplatform/DefineOperacoes.inc"
#undef MC_OPERACOES
#undef MC_ESPACO
#undef MC_NOME_OPERACOES

TFabricaCargas fabricaCargas = nullptr;

}  // namespace

const TServicoInfo kServicoCargas = {
    "ICargas",
    "Cargas.svc",
    net::TSoapVersion::Soap11,
    kOperacoesCargas,
    static_cast<int>(sizeof kOperacoesCargas / sizeof kOperacoesCargas[0]),
    &cargas::kTiposCargas,
    "ZELTA_MULTICTE_URL"};

void RegistraCargas() {
  RegistraServico(kServicoCargas);
}

bool CargasRegistrado() {
  return TRegistroTipos::Global().InterfaceRegistrada(kServicoCargas.nome);
}

void RegistraFabricaCargas(TFabricaCargas fabrica) {
  fabricaCargas = fabrica;
}

TFabricaCargas FabricaCargas() {
  return fabricaCargas;
}

// ---- typed calls

std::unique_ptr<cargas::RetornoOfProtocolosVQbIXuKl2> ICargas::AdicionarCarga(
    const cargas::CargaIntegracao2* cargaIntegracao) {
  return Tipada<cargas::RetornoOfProtocolosVQbIXuKl2>("AdicionarCarga",
                                                      {TValorParametro::Registro(cargaIntegracao)});
}

std::unique_ptr<cargas::RetornoOfArrayOfCargaSituacaoVQbIXuKl2> ICargas::BuscarSituacaoCarga(
    const cargas::Protocolos4* protocolo) {
  return Tipada<cargas::RetornoOfArrayOfCargaSituacaoVQbIXuKl2>(
      "BuscarSituacaoCarga", {TValorParametro::Registro(protocolo)});
}

std::unique_ptr<cargas::RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2>
ICargas::SolicitarCancelamentoDaCarga(int32_t protocoloIntegracaoCarga,
                                      const std::string& motivoDoCancelamento,
                                      const std::string& usuarioERPSolicitouCancelamento) {
  return Tipada<cargas::RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2>(
      "SolicitarCancelamentoDaCarga", {TValorParametro::Inteiro(protocoloIntegracaoCarga),
                                       TValorParametro::Texto(motivoDoCancelamento),
                                       TValorParametro::Texto(usuarioERPSolicitouCancelamento)});
}

std::unique_ptr<cargas::RetornoOfCargaCancelamentoVQbIXuKl2>
ICargas::ConsultarDetalhesCancelamentoDaCarga(int32_t protocoloIntegracaoCarga) {
  return Tipada<cargas::RetornoOfCargaCancelamentoVQbIXuKl2>(
      "ConsultarDetalhesCancelamentoDaCarga", {TValorParametro::Inteiro(protocoloIntegracaoCarga)});
}

}  // namespace multicte
