#include "freightplatform/WSCargas.h"

#include <atomic>

#include "freightplatform/XmlRegistros.h"
#include "platform/xml/XmlDom.h"

namespace multicte {

namespace {

// The 101 operations of ICargas in the interface's order: per operation its name, its reply
// envelope and its parameters in order. Parameters: PI int, PB boolean, PBN nillable boolean,
// PS string, PD decimal, PDN nillable decimal, PE enumeration, PR record, PAR array of records
// (with the items' name), PAI array of int. Strings, records and arrays are nillable.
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

#define MC_PARAMETRO(nome, tipo, anulavel, registro, enumeracao, item) \
  { #nome, TTipoParametro::tipo, anulavel, registro, enumeracao, item }
#define PI(nome) MC_PARAMETRO(nome, Inteiro, false, nullptr, nullptr, nullptr)
#define PB(nome) MC_PARAMETRO(nome, Logico, false, nullptr, nullptr, nullptr)
#define PBN(nome) MC_PARAMETRO(nome, Logico, true, nullptr, nullptr, nullptr)
#define PS(nome) MC_PARAMETRO(nome, Texto, true, nullptr, nullptr, nullptr)
#define PD(nome) MC_PARAMETRO(nome, Decimal, false, nullptr, nullptr, nullptr)
#define PDN(nome) MC_PARAMETRO(nome, Decimal, true, nullptr, nullptr, nullptr)
#define PE(nome, Tipo) \
  MC_PARAMETRO(nome, Enumeracao, false, nullptr, &cargas::kEnum_##Tipo, nullptr)
#define PR(nome, Tipo) \
  MC_PARAMETRO(nome, Registro, true, &cargas::Tipo::kContrato, nullptr, nullptr)
#define PAR(nome, Tipo, item) \
  MC_PARAMETRO(nome, ListaRegistros, true, &cargas::Tipo::kContrato, nullptr, #item)
#define PAI(nome) MC_PARAMETRO(nome, ListaInteiros, true, nullptr, nullptr, "int")

// Each operation's parameters, closed by an empty entry (an operation may have none).
#define MC_OP_PARAMETROS(nome, resposta, ...) \
  const TParametroInfo kParametros_##nome[] = {__VA_ARGS__ __VA_OPT__(, ){}};
MC_OPERACOES_CARGAS(MC_OP_PARAMETROS)
#undef MC_OP_PARAMETROS

#define MC_OP_INFO(nome, resposta, ...)                                            \
  {#nome, kParametros_##nome,                                                      \
   static_cast<int>(sizeof kParametros_##nome / sizeof kParametros_##nome[0]) - 1, \
   &cargas::resposta::kContrato},
const TOperacaoInfo kOperacoesCargas[] = {MC_OPERACOES_CARGAS(MC_OP_INFO)};
#undef MC_OP_INFO

#undef MC_PARAMETRO
#undef PI
#undef PB
#undef PBN
#undef PS
#undef PD
#undef PDN
#undef PE
#undef PR
#undef PAR
#undef PAI

TFabricaCargas fabricaCargas = nullptr;

}  // namespace

const TServicoInfo kServicoCargas = {
    "ICargas",
    "Cargas.svc",
    net::TSoapVersion::Soap11,
    kOperacoesCargas,
    static_cast<int>(sizeof kOperacoesCargas / sizeof kOperacoesCargas[0]),
    &cargas::kTiposCargas};

const TOperacaoInfo* TServicoInfo::Operacao(std::string_view nome) const {
  for (int i = 0; i < quantidade; ++i)
    if (nome == operacoes[i].nome) return &operacoes[i];
  return nullptr;
}

std::string TServicoInfo::Acao(const TOperacaoInfo& op, const TRegistroTipos& tipos) const {
  return tipos.Uri(TNs::Servico) + nome + "/" + op.nome;
}

void RegistraCargas() {
  TRegistroTipos& tipos = TRegistroTipos::Global();
  tipos.RegistraInterface(kServicoCargas.nome);
  tipos.Registra(cargas::kTiposCargas);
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

// ---- parameters

TValorParametro TValorParametro::Inteiro(int64_t v) {
  TValorParametro p;
  p.tipo = TTipoParametro::Inteiro;
  p.inteiro = v;
  return p;
}

TValorParametro TValorParametro::Logico(bool v) {
  TValorParametro p;
  p.tipo = TTipoParametro::Logico;
  p.logico = v;
  return p;
}

TValorParametro TValorParametro::Texto(std::string v) {
  TValorParametro p;
  p.tipo = TTipoParametro::Texto;
  p.texto = std::move(v);
  return p;
}

TValorParametro TValorParametro::Decimal(const TDecimal* v) {
  TValorParametro p;
  p.tipo = TTipoParametro::Decimal;
  p.decimal = v;
  return p;
}

TValorParametro TValorParametro::Enumeracao(int64_t posicao) {
  TValorParametro p;
  p.tipo = TTipoParametro::Enumeracao;
  p.inteiro = posicao;
  return p;
}

TValorParametro TValorParametro::Registro(const TRegistro* r) {
  TValorParametro p;
  p.tipo = TTipoParametro::Registro;
  p.registro = r;
  return p;
}

TValorParametro TValorParametro::Registros(std::vector<const TRegistro*> r) {
  TValorParametro p;
  p.tipo = TTipoParametro::ListaRegistros;
  p.registros = std::move(r);
  return p;
}

TValorParametro TValorParametro::Inteiros(std::vector<int32_t> v) {
  TValorParametro p;
  p.tipo = TTipoParametro::ListaInteiros;
  p.inteiros = std::move(v);
  return p;
}

// ---- request and reply

TRequisicao EscreveRequisicao(const TServicoInfo& servico, const TOperacaoInfo& op,
                              const std::vector<TValorParametro>& valores,
                              const TRegistroTipos& tipos) {
  const std::string onde = std::string(servico.nome) + "." + op.nome;
  if (static_cast<int>(valores.size()) != op.quantidade)
    throw EContrato(onde + " recebe " + std::to_string(op.quantidade) + " parâmetro(s), não " +
                    std::to_string(valores.size()) + ".");
  TEscritorXml w(TDestinoEscrita::Fio, tipos);
  w.Abre(op.nome, TNs::Servico);
  for (int i = 0; i < op.quantidade; ++i) {
    const TParametroInfo& p = op.parametros[i];
    const TValorParametro& v = valores[i];
    if (v.tipo != p.tipo)
      throw EContrato("O parâmetro " + std::string(p.nome) + " de " + onde +
                      " recebeu um valor de outro tipo.");
    auto outroRegistro = [&](const TRegistro* r) {
      if (r && &r->TipoRegistro() != p.registro)
        throw EContrato("O parâmetro " + std::string(p.nome) + " de " + onde + " recebe " +
                        p.registro->classe + ", não " + r->TipoRegistro().classe + ".");
    };
    switch (p.tipo) {
      case TTipoParametro::Inteiro:
        if (v.inteiro < INT32_MIN || v.inteiro > INT32_MAX)
          throw EContrato("O valor " + std::to_string(v.inteiro) + " não cabe no parâmetro " +
                          p.nome + " (int) de " + onde + ".");
        w.ElementoTexto(p.nome, TNs::Servico, std::to_string(v.inteiro));
        break;
      case TTipoParametro::Logico:
        w.ElementoTexto(p.nome, TNs::Servico, v.logico ? "true" : "false");
        break;
      case TTipoParametro::Texto:
        w.ElementoTexto(p.nome, TNs::Servico, v.texto);
        break;
      case TTipoParametro::Decimal:
        if (v.decimal)
          w.ElementoTexto(p.nome, TNs::Servico, v.decimal->Texto());
        else if (p.anulavel)
          w.ElementoNulo(p.nome, TNs::Servico);
        break;
      case TTipoParametro::Enumeracao:
        w.ElementoTexto(p.nome, TNs::Servico,
                        w.NomeEnumeracao(*p.enumeracao, v.inteiro, std::string(p.nome)));
        break;
      case TTipoParametro::Registro:
        outroRegistro(v.registro);
        w.Registro(p.nome, TNs::Servico, v.registro, p.anulavel);
        break;
      case TTipoParametro::ListaRegistros:
        for (const TRegistro* r : v.registros) outroRegistro(r);
        w.ListaRegistros(p.nome, TNs::Servico, p.item, p.registro->ns, v.registros);
        break;
      case TTipoParametro::ListaInteiros:
        w.ListaInteiros(p.nome, TNs::Servico, p.item, v.inteiros);
        break;
    }
  }
  w.Fecha();
  TRequisicao r;
  r.segredos = w.Segredos();
  r.corpo = w.Extrai();
  return r;
}

namespace {

xml::Node Filho(xml::Node no, std::string_view nome) {
  for (xml::Node c = no.FirstChild(); c; c = c.NextSibling())
    if (c.IsElement() && c.LocalName() == nome) return c;
  return xml::Node();
}

}  // namespace

std::unique_ptr<TRegistro> LeResposta(const TOperacaoInfo& op, const std::string& envelope,
                                      TLeitura& leitura, const TRegistroTipos& tipos) {
  xml::Document doc;
  try {
    doc.LoadFromString(envelope);
  } catch (const xml::EDOMParseError& e) {
    throw EContrato("Resposta da plataforma de frete ilegível: " + e.Reason() + ".");
  }
  xml::Node raiz = doc.DocumentElement();
  xml::Node corpo = raiz && raiz.LocalName() == "Envelope" ? Filho(raiz, "Body") : xml::Node();
  if (!corpo) throw EContrato("Resposta da plataforma de frete sem envelope SOAP.");
  const std::string nome = op.nome;
  xml::Node resultado = Filho(Filho(corpo, nome + "Response"), nome + "Result");
  if (!resultado) return nullptr;
  return LeNovoRegistro(resultado, *op.resposta, leitura, tipos);
}

// ---- transport and typed calls

THTTPRIO::~THTTPRIO() = default;

bool THTTPRIO::Oferece(const TServicoInfo& servico) const {
  return TRegistroTipos::Global().InterfaceRegistrada(servico.nome);
}

ICargas::~ICargas() = default;

template <class T>
std::unique_ptr<T> ICargas::Tipada(std::string_view operacao,
                                   const std::vector<TValorParametro>& v) {
  std::unique_ptr<TRegistro> r = Chama(operacao, v);
  if (!r)
    throw ESemResposta("A plataforma de frete não devolveu o resultado de " +
                       std::string(operacao) + ".");
  if (&r->TipoRegistro() != &T::kContrato)
    throw EContrato("A resposta de " + std::string(operacao) + " não é um " + T::kContrato.classe +
                    ".");
  return std::unique_ptr<T>(static_cast<T*>(r.release()));
}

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
