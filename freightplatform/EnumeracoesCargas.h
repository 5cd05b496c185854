#pragma once
// The cargo service's enumerations as data: per enumeration its name, wire name, namespace and
// whether the platform lists more values than the system knows (then an installation's
// published description may complete it), and its values in declaration order, a value's
// position being its number. Typed C++ enumerations are expanded from the same lists.
#include <cstdint>
#include <string>
#include <string_view>

#include "freightplatform/RegistroRemoto.h"
#include "freightplatform/RegistroTipos.h"

// clang-format off
#define MC_CARGAS_ENUMERACOES(EN) \
  EN(FormaAverbacaoCTE, FormaAverbacaoCTE, Enumeradores, Fechada) \
  EN(OpcaoSimNao, OpcaoSimNao, Enumeradores, Fechada) \
  EN(StatusAverbacaoCTe, StatusAverbacaoCTe, Enumeradores, Fechada) \
  EN(StatusMDFe, StatusMDFe, Enumeradores, Fechada) \
  EN(TipoAmbiente, TipoAmbiente, Enumeradores, Fechada) \
  EN(TipoAverbacaoCTe, TipoAverbacaoCTe, Enumeradores, Fechada) \
  EN(TipoCTE, TipoCTE, Enumeradores, Fechada) \
  EN(TipoDocumentoAnulacao, TipoDocumentoAnulacao, Enumeradores, Fechada) \
  EN(TipoDocumentoAverbacao, TipoDocumentoAverbacao, Enumeradores, Fechada) \
  EN(TipoDocumentoCTe, TipoDocumentoCTe, Enumeradores, Fechada) \
  EN(TipoImpressao, TipoImpressao, Enumeradores, Fechada) \
  EN(TipoPagamento, TipoPagamento, Enumeradores, Fechada) \
  EN(TipoPessoa, TipoPessoa, Enumeradores, Fechada) \
  EN(TipoPropostaFeeder, TipoPropostaFeeder, Enumeradores, Fechada) \
  EN(TipoProprietarioVeiculo, TipoProprietarioVeiculo, Enumeradores, Fechada) \
  EN(TipoRateioProdutos, TipoRateioProdutos, Enumeradores, Fechada) \
  EN(TipoSeguro, TipoSeguro, Enumeradores, Fechada) \
  EN(TipoServico, TipoServico, Enumeradores, Fechada) \
  EN(TipoTomador, TipoTomador, Enumeradores, Fechada) \
  EN(UnidadeMedida2, UnidadeMedida, Enumeradores, Fechada) \
  EN(AcondicionamentoCarga, AcondicionamentoCarga, Embarcador_Enumeradores, Fechada) \
  EN(ClassificacaoNFe, ClassificacaoNFe, Embarcador_Enumeradores, Fechada) \
  EN(DiaSemana, DiaSemana, Embarcador_Enumeradores, Fechada) \
  EN(DirecaoViagemMultimodal, DirecaoViagemMultimodal, Embarcador_Enumeradores, Fechada) \
  EN(Escolaridade, Escolaridade, Embarcador_Enumeradores, Fechada) \
  EN(EstadoCivil, EstadoCivil, Embarcador_Enumeradores, Fechada) \
  EN(FerroviaResponsavel, FerroviaResponsavel, Embarcador_Enumeradores, Fechada) \
  EN(FretePrepaid, FretePrepaid, Embarcador_Enumeradores, Fechada) \
  EN(IndicadorIE, IndicadorIE, Embarcador_Enumeradores, Fechada) \
  EN(IndicativoColetaEntrega, IndicativoColetaEntrega, Embarcador_Enumeradores, Fechada) \
  EN(InformacaoManuseio, InformacaoManuseio, Embarcador_Enumeradores, Fechada) \
  EN(ModalidadePagamentoFrete, ModalidadePagamentoFrete, Embarcador_Enumeradores, Fechada) \
  EN(ModalPropostaMultimodal, ModalPropostaMultimodal, Embarcador_Enumeradores, Fechada) \
  EN(ModeloNotaFiscal, ModeloNotaFiscal, Embarcador_Enumeradores, Fechada) \
  EN(ModoCompraValePedagioTarget, ModoCompraValePedagioTarget, Embarcador_Enumeradores, Fechada) \
  EN(PagamentoMaritimo, PagamentoMaritimo, Embarcador_Enumeradores, Fechada) \
  EN(ParametroRateioFormula, ParametroRateioFormula, Embarcador_Enumeradores, Fechada) \
  EN(RegimeTributario, RegimeTributario, Embarcador_Enumeradores, Fechada) \
  EN(RetornoSolicitacaoCancelamento, RetornoSolicitacaoCancelamento, Embarcador_Enumeradores, Fechada) \
  EN(SituacaoAlteracaoPedido, SituacaoAlteracaoPedido, Embarcador_Enumeradores, Fechada) \
  EN(SituacaoCancelamentoCarga, SituacaoCancelamentoCarga, Embarcador_Enumeradores, Fechada) \
  EN(SituacaoCanhoto, SituacaoCanhoto, Embarcador_Enumeradores, Fechada) \
  EN(SituacaoCarga, SituacaoCarga, Embarcador_Enumeradores, Fechada) \
  EN(SituacaoCTeSefaz, SituacaoCTeSefaz, Embarcador_Enumeradores, Fechada) \
  EN(SituacaoDigitalizacaoCanhoto, SituacaoDigitalizacaoCanhoto, Embarcador_Enumeradores, Fechada) \
  EN(SituacaoFilial, SituacaoFilial, Embarcador_Enumeradores, Fechada) \
  EN(SituacaoNFeSefaz, SituacaoNFeSefaz, Embarcador_Enumeradores, Fechada) \
  EN(SituacaoRetornoFreteRota, SituacaoRetornoFreteRota, Embarcador_Enumeradores, Fechada) \
  EN(SituacaoTrackingDocumentacao, SituacaoTrackingDocumentacao, Embarcador_Enumeradores, Fechada) \
  EN(StatusEXP, StatusEXP, Embarcador_Enumeradores, Fechada) \
  EN(StatusPedidoEmbarcador, StatusPedidoEmbarcador, Embarcador_Enumeradores, Fechada) \
  EN(TipoArea, TipoArea, Embarcador_Enumeradores, Fechada) \
  EN(TipoCalculoCargaFracionada, TipoCalculoCargaFracionada, Embarcador_Enumeradores, Fechada) \
  EN(TipoCancelamentoCarga, TipoCancelamentoCarga, Embarcador_Enumeradores, Fechada) \
  EN(TipoCanhoto, TipoCanhoto, Embarcador_Enumeradores, Fechada) \
  EN(TipoCarroceria, TipoCarroceria, Embarcador_Enumeradores, Fechada) \
  EN(TipoCobrancaMultimodal, TipoCobrancaMultimodal, Embarcador_Enumeradores, Fechada) \
  EN(TipoComercial, TipoComercial, Embarcador_Enumeradores, Aberta) \
  EN(TipoComponenteFrete, TipoComponenteFrete, Embarcador_Enumeradores, Fechada) \
  EN(TipoContaBanco, TipoContaBanco, Embarcador_Enumeradores, Fechada) \
  EN(TipoEmbarcacao, TipoEmbarcacao, Embarcador_Enumeradores, Fechada) \
  EN(TipoEmissaoCTeDocumentos, TipoEmissaoCTeDocumentos, Embarcador_Enumeradores, Fechada) \
  EN(TipoFavorecidoCIOT, TipoFavorecidoCIOT, Embarcador_Enumeradores, Fechada) \
  EN(TipoFilial, TipoFilial, Embarcador_Enumeradores, Fechada) \
  EN(TipoIMO, TipoIMO, Embarcador_Enumeradores, Fechada) \
  EN(TipoInclusaoPedagioBaseCalculoICMS, TipoInclusaoPedagioBaseCalculoICMS, Embarcador_Enumeradores, Fechada) \
  EN(TipoIntegracao, TipoIntegracao, Embarcador_Enumeradores, Aberta) \
  EN(TipoModal, TipoModal, Embarcador_Enumeradores, Fechada) \
  EN(TipoModeloVeicularCarga, TipoModeloVeicularCarga, Embarcador_Enumeradores, Fechada) \
  EN(TipoMotorista, TipoMotorista, Embarcador_Enumeradores, Fechada) \
  EN(TipoOperacaoNotaFiscal, TipoOperacaoNotaFiscal, Embarcador_Enumeradores, Fechada) \
  EN(TipoOutroDocumento, TipoOutroDocumento, Embarcador_Enumeradores, Fechada) \
  EN(TipoPagamentoCIOT, TipoPagamentoCIOT, Embarcador_Enumeradores, Fechada) \
  EN(TipoParentesco, TipoParentesco, Embarcador_Enumeradores, Fechada) \
  EN(TipoPedido, TipoPedido, Embarcador_Enumeradores, Fechada) \
  EN(TipoProbe, TipoProbe, Embarcador_Enumeradores, Fechada) \
  EN(TipoPropostaMultimodal, TipoPropostaMultimodal, Embarcador_Enumeradores, Fechada) \
  EN(TipoPropriedadeContainer, TipoPropriedadeContainer, Embarcador_Enumeradores, Fechada) \
  EN(TipoPropriedadeVeiculo, TipoPropriedadeVeiculo, Embarcador_Enumeradores, Fechada) \
  EN(TipoRodado, TipoRodado, Embarcador_Enumeradores, Fechada) \
  EN(TipoServicoCarga, TipoServicoCarga, Embarcador_Enumeradores, Fechada) \
  EN(TipoServicoMultimodal, TipoServicoMultimodal, Embarcador_Enumeradores, Fechada) \
  EN(TipoTipoSubareaCliente, TipoTipoSubareaCliente, Embarcador_Enumeradores, Fechada) \
  EN(TipoTrackingDocumentacao, TipoTrackingDocumentacao, Embarcador_Enumeradores, Fechada) \
  EN(TipoTrafego, TipoTrafego, Embarcador_Enumeradores, Fechada) \
  EN(TipoUltimoPontoRoteirizacao, TipoUltimoPontoRoteirizacao, Embarcador_Enumeradores, Fechada) \
  EN(TipoVeiculo, TipoVeiculo, Embarcador_Enumeradores, Fechada) \
  EN(UnidadeDeMedidaCTeAereo, UnidadeDeMedidaCTeAereo, Embarcador_Enumeradores, Fechada) \
  EN(UsoMaterial, UsoMaterial, Embarcador_Enumeradores, Fechada) \
  EN(Vazio, Vazio, Embarcador_Enumeradores, Fechada) \
  EN(OrgaoEmissorRG, OrgaoEmissorRG, Enumerador, Fechada)

#define MC_CARGAS_VALORES_FormaAverbacaoCTE(V) V(Definitiva) V(Provisoria)
#define MC_CARGAS_VALORES_OpcaoSimNao(V) V(Nao) V(Sim) V(Todos)
#define MC_CARGAS_VALORES_StatusAverbacaoCTe(V) V(Pendente) V(Sucesso) V(Cancelado) V(Enviado) V(AgEmissao) V(AgCancelamento) V(Rejeicao) V(Todos)
#define MC_CARGAS_VALORES_StatusMDFe(V) V(Todos) V(EmDigitacao) V(Pendente) V(Enviado) V(Autorizado) V(EmEncerramento) V(Encerrado) V(EmCancelamento) V(Cancelado) V(Rejeicao) V(EmitidoContingencia) V(AguardandoCompraValePedagio) V(EventoInclusaoMotoristaEnviado)
#define MC_CARGAS_VALORES_TipoAmbiente(V) V(Nenhum) V(Producao) V(Homologacao)
#define MC_CARGAS_VALORES_TipoAverbacaoCTe(V) V(Autorizacao) V(Cancelamento)
#define MC_CARGAS_VALORES_TipoCTE(V) V(Todos) V(Normal) V(Complemento) V(Anulacao) V(Substituto)
#define MC_CARGAS_VALORES_TipoDocumentoAnulacao(V) V(NFe) V(CTe) V(CTouNF)
#define MC_CARGAS_VALORES_TipoDocumentoAverbacao(V) V(Conhecimento) V(OrdemServico)
#define MC_CARGAS_VALORES_TipoDocumentoCTe(V) V(NFe) V(NF) V(Outros)
#define MC_CARGAS_VALORES_TipoImpressao(V) V(Retrato) V(Paisagem)
#define MC_CARGAS_VALORES_TipoPagamento(V) V(Pago) V(A_Pagar) V(Outros)
#define MC_CARGAS_VALORES_TipoPessoa(V) V(Fisica) V(Juridica)
#define MC_CARGAS_VALORES_TipoPropostaFeeder(V) V(Mercosul) V(Alianca) V(HSBR) V(Outros)
#define MC_CARGAS_VALORES_TipoProprietarioVeiculo(V) V(TACAgregado) V(TACIndependente) V(Outros)
#define MC_CARGAS_VALORES_TipoRateioProdutos(V) V(Nenhum) V(Peso) V(Valor)
#define MC_CARGAS_VALORES_TipoSeguro(V) V(Remetente) V(Expedidor) V(Recebedor) V(Destinatario) V(Emitente_CTE) V(Tomador_Servico)
#define MC_CARGAS_VALORES_TipoServico(V) V(Normal) V(SubContratacao) V(Redespacho) V(RedIntermediario) V(ServVinculadoMultimodal) V(TransporteDePessoas) V(TransporteDeValores) V(ExcessoDeBagagem)
#define MC_CARGAS_VALORES_TipoTomador(V) V(NaoInformado) V(Remetente) V(Expedidor) V(Recebedor) V(Destinatario) V(Intermediario) V(Outros)
#define MC_CARGAS_VALORES_UnidadeMedida2(V) V(M3) V(KG) V(TON) V(UN) V(LT) V(MMBTU) V(M3_ST)
#define MC_CARGAS_VALORES_AcondicionamentoCarga(V) V(NaoDefinido) V(Paletizado) V(Estivado) V(Pendurado) V(Granel) V(Outros)
#define MC_CARGAS_VALORES_ClassificacaoNFe(V) V(Todos) V(SemClassificacao) V(Revenda) V(NaoRevenda) V(NFEletronicos) V(GrandesVolumes) V(MateriaPrima) V(Retira) V(VM)
#define MC_CARGAS_VALORES_DiaSemana(V) V(Domingo) V(Segunda) V(Terca) V(Quarta) V(Quinta) V(Sexta) V(Sabado)
#define MC_CARGAS_VALORES_DirecaoViagemMultimodal(V) V(Todos) V(Norte) V(Sul) V(Leste) V(Oeste)
#define MC_CARGAS_VALORES_Escolaridade(V) V(SemInstrucaoFormal) V(EnsinoFundamental) V(EnsinoMedio) V(EnsinoSuperior) V(PosGraduacao) V(Mestrado) V(Doutorado)
#define MC_CARGAS_VALORES_EstadoCivil(V) V(Outros) V(Solteiro) V(Casado) V(Divorciado) V(Desquitado) V(Viuvo)
#define MC_CARGAS_VALORES_FerroviaResponsavel(V) V(FerroviaOrigem) V(FerroviaDestino)
#define MC_CARGAS_VALORES_FretePrepaid(V) V(Collect) V(Prepaid) V(PrepaidAbroad)
#define MC_CARGAS_VALORES_IndicadorIE(V) V(ContribuinteICMS) V(ContribuinteIsento) V(NaoContribuinte)
#define MC_CARGAS_VALORES_IndicativoColetaEntrega(V) V(NaoInformado) V(Coleta) V(Entrega)
#define MC_CARGAS_VALORES_InformacaoManuseio(V) V(Im01) V(Im02) V(Im03) V(Im04) V(Im05) V(Im06) V(Im07) V(Im08) V(Im09) V(Im10) V(Im11) V(Im12) V(Im13) V(Im14) V(Im15) V(Im99)
#define MC_CARGAS_VALORES_ModalidadePagamentoFrete(V) V(Pago) V(A_Pagar) V(Outros) V(NaoDefinido)
#define MC_CARGAS_VALORES_ModalPropostaMultimodal(V) V(Nenhum) V(PortoPorta) V(PortaPorto) V(PortaPorta) V(PortoPorto)
#define MC_CARGAS_VALORES_ModeloNotaFiscal(V) V(NFModelo01Avulsa) V(Produtor)
#define MC_CARGAS_VALORES_ModoCompraValePedagioTarget(V) V(CartaoTarget) V(PedagioTagViaFacil) V(PedagioTagVeloe) V(PedagioTagMoveMais)
#define MC_CARGAS_VALORES_PagamentoMaritimo(V) V(NaoDefinido) V(Collect) V(Prepaid) V(PrepaidAbroad)
#define MC_CARGAS_VALORES_ParametroRateioFormula(V) V(todos) V(peso) V(distancia) V(porNotaFiscal) V(ValorMercadoria) V(porCTe) V(porValorCTe) V(MetroCubico) V(porFracionadaTonelada) V(porFracionadaMetroCubico) V(PesoLiquido) V(Volume)
#define MC_CARGAS_VALORES_RegimeTributario(V) V(NaoInformado) V(SimplesNacional) V(LucroReal) V(LucroPresumido)
#define MC_CARGAS_VALORES_RetornoSolicitacaoCancelamento(V) V(Cancelada) V(EmCancelamento) V(CancelamentoRejeitado) V(AguardandoAprovacao)
#define MC_CARGAS_VALORES_SituacaoAlteracaoPedido(V) V(AguardandoAprovacao) V(AguardandoAprovacaoTransportador) V(Aprovada) V(Reprovada)
#define MC_CARGAS_VALORES_SituacaoCancelamentoCarga(V) V(AgConfirmacao) V(EmCancelamento) V(Cancelada) V(RejeicaoCancelamento) V(Anulada) V(Reprovada) V(AgCancelamentoMDFe) V(AgCancelamentoAverbacaoMDFe) V(AgCancelamentoCTe) V(AgCancelamentoAverbacaoCTe) V(AgIntegracao) V(FinalizandoCancelamento) V(AgAprovacaoSolicitacao) V(SolicitacaoReprovada)
#define MC_CARGAS_VALORES_SituacaoCanhoto(V) V(Todas) V(Pendente) V(Justificado) V(RecebidoFisicamente) V(Extraviado) V(EntregueMotorista) V(EnviadoCliente) V(RecebidoCliente) V(Cancelado)
#define MC_CARGAS_VALORES_SituacaoCarga(V) V(NaLogistica) V(Nova) V(CalculoFrete) V(AgTransportador) V(AgNFe) V(PendeciaDocumentos) V(AgImpressaoDocumentos) V(ProntoTransporte) V(EmTransporte) V(LiberadoPagamento) V(Encerrada) V(Cancelada) V(AgIntegracao) V(EmTransbordo) V(Anulada) V(Todas) V(PermiteCTeManual)
#define MC_CARGAS_VALORES_SituacaoCTeSefaz(V) V(Autorizada) V(Cancelada) V(Denegada) V(Rejeitada) V(Pendente) V(Enviada) V(Inutilizada) V(EmDigitacao) V(EmCancelamento) V(EmInutilizacao) V(Anulado) V(AguardandoAssinatura) V(AguardandoAssinaturaCancelamento) V(AguardandoAssinaturaInutilizacao) V(AguardandoEmissaoEmail) V(AguardandoNFSe) V(ContingenciaFSDA) V(AnuladoGerencialmente)
#define MC_CARGAS_VALORES_SituacaoDigitalizacaoCanhoto(V) V(Todas) V(PendenteDigitalizacao) V(AgAprovocao) V(Digitalizado) V(DigitalizacaoRejeitada) V(Cancelada)
#define MC_CARGAS_VALORES_SituacaoFilial(V) V(SemSitaucao) V(RecibidoDeMRDR) V(RequisitoDeCompra) V(PrecoPadraoEstimado) V(ProntoTodosUsuarios) V(IntencaoDescontinuar) V(EmDescontinuacao) V(Descontinuado) V(DesativadoCriadoComErro)
#define MC_CARGAS_VALORES_SituacaoNFeSefaz(V) V(Autorizada) V(Cancelada) V(Denegada)
#define MC_CARGAS_VALORES_SituacaoRetornoFreteRota(V) V(Todos) V(FreteValido) V(TabelaNaoEncontrada) V(NaoEncontrouTipoCarga) V(NaoEncontrouModeloVeicularCarga) V(MaisQueUmaTabelaParaRota)
#define MC_CARGAS_VALORES_SituacaoTrackingDocumentacao(V) V(Todos) V(SemRegistros) V(TodosRegistros)
#define MC_CARGAS_VALORES_StatusEXP(V) V(NaoDefinido) V(AguardandoDistrib) V(PEGerado) V(EXPCancelada) V(PEParcialGerado) V(EXPEXPParcialDistrib) V(Distrib) V(PVGerado)
#define MC_CARGAS_VALORES_StatusPedidoEmbarcador(V) V(Todos) V(NaoDefinido) V(Aberto) V(BloqueadoPorRegra) V(BloqueadoPorVerba) V(AguardandoSalesForce) V(Liberado) V(Encerrado)
#define MC_CARGAS_VALORES_TipoArea(V) V(Raio) V(Poligono) V(Ponto)
#define MC_CARGAS_VALORES_TipoCalculoCargaFracionada(V) V(Nenhum) V(Tonelada) V(MetroCubito)
#define MC_CARGAS_VALORES_TipoCancelamentoCarga(V) V(Cancelamento) V(Anulacao)
#define MC_CARGAS_VALORES_TipoCanhoto(V) V(Todos) V(NFe) V(Avulso) V(CTeSubcontratacao) V(CTe)
#define MC_CARGAS_VALORES_TipoCarroceria(V) V(NaoAplicavel) V(Aberta) V(FechadaBau) V(Graneleira) V(PortaContainer) V(Utilitario) V(Sider) V(Todos)
#define MC_CARGAS_VALORES_TipoCobrancaMultimodal(V) V(Nenhum) V(BLLongoCurso) V(NotaFiscalServico) V(CTeRodoviario) V(CTeMultimodal) V(CTEAquaviario)
#define MC_CARGAS_VALORES_TipoComercial(V) V(NaoComercial) V(Vendedor) V(Gerente) V(Supervisor) V(GerenteNacional) V(GerenteRede) V(GerenteArea) V(Promotor)
#define MC_CARGAS_VALORES_TipoComponenteFrete(V) V(TODOS) V(ICMS) V(PEDAGIO) V(DESCARGA) V(FRETE) V(ADVALOREM) V(ISS) V(OUTROS) V(ValorKM) V(ValorKMExcedente) V(CLIENTE) V(PISCONFIS) V(INCONSISTENTE)
#define MC_CARGAS_VALORES_TipoContaBanco(V) V(Nenhum) V(Corrente) V(Poupança) V(Salario)
#define MC_CARGAS_VALORES_TipoEmbarcacao(V) V(Nenhum) V(Alvarenga) V(Barcaca) V(BarcacaPropulsada) V(Cargueiro) V(CatamaraMisto) V(CatamaraPassageiros) V(ChataCargueira) V(ChataGraneleira) V(ChataMista) V(ChataTanque) V(Empurrador) V(Estimulacao) V(FerryBoat) V(Flotel) V(Flutuante) V(CabreaGuindaste) V(LanchaMista) V(LanchaPassageiros) V(LanchaPratico) V(ManuseioDeEspias) V(Pesquisa) V(Rebocador) V(Suprimento) V(Transbordador) V(CargaPesada) V(Frigorifico) V(Glp) V(Graneleiro) V(MineroPetroleiro) V(MultiProposito) V(NavioCisterna) V(Passageiros) V(Petroleiro) V(PortaConteiner) V(TanqueQuimico) V(RoRo) V(Draga) V(Outros) V(Balsa) V(Dsv) V(Swath) V(Rov) V(Ahts) V(Ut4000) V(Ut750) V(Rsv) V(TanqueGlp) V(PatrolVessel) V(TanqueGnl) V(LançamentoDeLinhas) V(BarcoAMotor) V(BalsaMotorizada) V(Mpsv) V(Pesqueiro) V(Psv)
#define MC_CARGAS_VALORES_TipoEmissaoCTeDocumentos(V) V(NaoInformado) V(EmitePorPedidoAgrupado) V(EmitePorNotaFiscalAgrupada) V(EmitePorNotaFiscalIndividual) V(EmitePorPedidoIndividual) V(EmitePorNotaFiscalAgrupadaEntrePedidos)
#define MC_CARGAS_VALORES_TipoFavorecidoCIOT(V) V(Transportador) V(Motorista)
#define MC_CARGAS_VALORES_TipoFilial(V) V(Filial) V(Matriz) V(Agencia)
#define MC_CARGAS_VALORES_TipoIMO(V) V(Todos) V(ApenasIMO) V(TodosDocumentos)
#define MC_CARGAS_VALORES_TipoInclusaoPedagioBaseCalculoICMS(V) V(UsarPadrao) V(SempreIncluir) V(NuncaIncluir)
#define MC_CARGAS_VALORES_TipoIntegracao(V) V(NaoInformada) V(NaoPossuiIntegracao)
#define MC_CARGAS_VALORES_TipoModal(V) V(Todos) V(Rodoviario) V(Aereo) V(Aquaviario) V(Ferroviario) V(Dutoviario) V(Multimodal)
#define MC_CARGAS_VALORES_TipoModeloVeicularCarga(V) V(SemModeloVeicular) V(Todos) V(Geral) V(Reboque) V(Tracao)
#define MC_CARGAS_VALORES_TipoMotorista(V) V(Todos) V(Proprio) V(Terceiro)
#define MC_CARGAS_VALORES_TipoOperacaoNotaFiscal(V) V(Entrada) V(Saida)
#define MC_CARGAS_VALORES_TipoOutroDocumento(V) V(Declaracao) V(Dutoviario) V(Outros)
#define MC_CARGAS_VALORES_TipoPagamentoCIOT(V) V(SemPgto) V(Cartao) V(Deposito) V(Transferencia)
#define MC_CARGAS_VALORES_TipoParentesco(V) V(Nenhum) V(Outro) V(Pai) V(Mae) V(Filhos) V(Irmao) V(Avo) V(Neto) V(Tio) V(Sobrinho) V(Bisavo) V(Bisneto) V(Primo) V(Trisavo) V(Trineto) V(TioAvo) V(SobrinhoNeto) V(Esposo)
#define MC_CARGAS_VALORES_TipoPedido(V) V(Entrega) V(Coleta) V(Reentrega)
#define MC_CARGAS_VALORES_TipoProbe(V) V(NaoDefinido) V(Probe) V(Termografo)
#define MC_CARGAS_VALORES_TipoPropostaMultimodal(V) V(Nenhum) V(CargaFechada) V(CargaFracionada) V(Feeder) V(VAS) V(TakePayFeeder) V(TAkePayCabotagem) V(NoShowCabotagem) V(FaturamentoContabilidade)
#define MC_CARGAS_VALORES_TipoPropriedadeContainer(V) V(Nenhum) V(Proprio) V(Soc)
#define MC_CARGAS_VALORES_TipoPropriedadeVeiculo(V) V(Proprio) V(Terceiros)
#define MC_CARGAS_VALORES_TipoRodado(V) V(NaoAplicavel) V(Truck) V(Toco) V(CavaloMecanico) V(VAN) V(Utilitario) V(Outros)
#define MC_CARGAS_VALORES_TipoServicoCarga(V) V(Normal) V(SubContratada) V(NormalESubContratada) V(Redespacho) V(RedespachoIntermediario) V(SVMProprio) V(SVMTerceiro) V(Feeder) V(NaoInformado)
#define MC_CARGAS_VALORES_TipoServicoMultimodal(V) V(Nenhum) V(Normal) V(Subcontratacao) V(RedespachoIntermediario) V(VinculadoMultimodalTerceiro) V(VinculadoMultimodalProprio) V(Redespacho)
#define MC_CARGAS_VALORES_TipoTipoSubareaCliente(V) V(Portaria) V(Patio) V(Estacionamento) V(Balanca) V(Carregamento) V(Descarregamento)
#define MC_CARGAS_VALORES_TipoTrackingDocumentacao(V) V(Todos) V(Cabotagem) V(Feeder)
#define MC_CARGAS_VALORES_TipoTrafego(V) V(Proprio) V(Mutuo) V(Rodoferroviario) V(Rodoviario)
#define MC_CARGAS_VALORES_TipoUltimoPontoRoteirizacao(V) V(Todos) V(Retornando) V(AteOrigem) V(PontoMaisDistante)
#define MC_CARGAS_VALORES_TipoVeiculo(V) V(Tracao) V(Reboque)
#define MC_CARGAS_VALORES_UnidadeDeMedidaCTeAereo(V) V(Quilograma) V(QuilogramaBruto) V(Litros) V(TI) V(Unidades)
#define MC_CARGAS_VALORES_UsoMaterial(V) V(Revenda) V(ContinuacaoProcessamento) V(Consumo) V(Imobilizado)
#define MC_CARGAS_VALORES_Vazio(V) V(Todos) V(Ida) V(Volta)
#define MC_CARGAS_VALORES_OrgaoEmissorRG(V) V(Nenhum) V(SSP) V(CNH) V(MMA) V(DIC) V(POF) V(IFP) V(POM) V(IPF) V(SES) V(MAE) V(MEX) V(SJS) V(SJ) V(SPTC) V(SECC) V(SEJUSP)
// clang-format on

namespace multicte::cargas {

#define MC_ENUM_VALOR(valor) valor,
#define MC_ENUM_DECLARA(classe, nome, ns, abertura)                          \
  enum class classe : int32_t { MC_CARGAS_VALORES_##classe(MC_ENUM_VALOR) }; \
  extern const ::multicte::TEnumeracaoInfo kEnum_##classe;                   \
  inline const ::multicte::TEnumeracaoInfo& InfoEnumeracao(classe) {         \
    return kEnum_##classe;                                                   \
  }
MC_CARGAS_ENUMERACOES(MC_ENUM_DECLARA)
#undef MC_ENUM_DECLARA
#undef MC_ENUM_VALOR

extern const ::multicte::TEnumeracaoInfo* const kEnumeracoesCargas[];
#define MC_ENUM_CONTA(classe, nome, ns, abertura) +1
inline constexpr int kQuantidadeEnumeracoesCargas = 0 MC_CARGAS_ENUMERACOES(MC_ENUM_CONTA);
#undef MC_ENUM_CONTA

}  // namespace multicte::cargas

namespace multicte {

// The name of a typed value; raises EContrato for a position the list has not.
template <class E>
std::string NomeValor(E valor) {
  const TEnumeracaoInfo& e = InfoEnumeracao(valor);
  const std::string* nome = TRegistroTipos::Global().NomeValor(e, static_cast<int>(valor));
  if (!nome)
    throw EContrato(std::string("A enumeração ") + e.nome + " não tem valor na posição " +
                    std::to_string(static_cast<int>(valor)) + ".");
  return *nome;
}

// The typed value of a name (exact case); false when the list has none of that name.
template <class E>
bool ValorDoNome(std::string_view nome, E& valor) {
  const int p = TRegistroTipos::Global().PosicaoValor(InfoEnumeracao(E{}), nome);
  if (p < 0) return false;
  valor = static_cast<E>(p);
  return true;
}

}  // namespace multicte
