#include "freightplatform/WSMDFe.h"

namespace multicte {

namespace {

// The 11 operations of IMDFe in the interface's order: per operation its name, its reply
// envelope and its parameters in order (the kinds are DefineOperacoes.inc's).
// clang-format off
#define MC_OPERACOES_MDFE(OP) \
  OP(BuscarMDFes, RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2, PI(protocoloIntegracaoCarga), PE(tipoDocumentoRetorno, TipoDocumentoRetorno), PI(inicio), PI(limite)) \
  OP(BuscarMDFesPorCarga, RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2, PI(protocoloIntegracaoCarga), PE(tipoDocumentoRetorno, TipoDocumentoRetorno), PI(inicio), PI(limite)) \
  OP(BuscarMDFesPorPeriodo, RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2, PS(dataInicial), PS(dataFinal), PE(tipoDocumentoRetorno, TipoDocumentoRetorno), PI(inicio), PI(limite)) \
  OP(BuscarMDFePorProtocolo, RetornoOfMDFeUBGeyIFJ2, PI(protocoloMDFe), PE(tipoDocumentoRetorno, TipoDocumentoRetorno)) \
  OP(SolicitarEncerramentoMDFePorChaveCTe, RetornoOfboolean2, PS(chaveCTe)) \
  OP(EnviarArquivoXMLMDFe, RetornoOfstring2, PSB(arquivo)) \
  OP(ConsultaStatusMDFePorChaveCTe, RetornoOfStatusMDFeCgwIm_SdB2, PS(chaveCTe)) \
  OP(SolicitarEmissaoMDFe, RetornoOfProtocoloMDFeManualUBGeyIFJ2, PR(mdfeManual, MDFeManual2)) \
  OP(BuscarMDFesPorMDFeManual, RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2, PI(protocoloIntegracaoMDFeManual), PE(tipoDocumentoRetorno, TipoDocumentoRetorno), PI(inicio), PI(limite)) \
  OP(EnviarMDFeAquaviario, RetornoOfboolean2, PR(mdfeAquaviario, MDFeAquaviario2)) \
  OP(AtualizarSituacaoMDFeAquaviario, RetornoOfboolean2, PS(chaveMDFe), PE(statusMDFe, StatusMDFe), PS(protocolo), PT(dataEvento), PS(mensagemRetornoSefaz), PS(motivo))
// clang-format on

#define MC_OPERACOES MC_OPERACOES_MDFE
#define MC_ESPACO ::multicte::servicos
#define MC_NOME_OPERACOES kOperacoesMDFe
#include "freightplatform/DefineOperacoes.inc"
#undef MC_OPERACOES
#undef MC_ESPACO
#undef MC_NOME_OPERACOES

}  // namespace

const TServicoInfo kServicoMDFe = {
    "IMDFe",
    "MDFe.svc",
    net::TSoapVersion::Soap11,
    kOperacoesMDFe,
    static_cast<int>(sizeof kOperacoesMDFe / sizeof kOperacoesMDFe[0]),
    &servicos::kTiposMDFe,
    "ZELTA_MULTICTE_URL_MDFE"};

void RegistraMDFe() {
  RegistraServico(kServicoMDFe);
}

std::unique_ptr<servicos::RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2> IMDFe::BuscarMDFesPorCarga(
    int32_t protocoloIntegracaoCarga, servicos::TipoDocumentoRetorno tipoDocumentoRetorno,
    int32_t inicio, int32_t limite) {
  return Tipada<servicos::RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2>(
      "BuscarMDFesPorCarga",
      {TValorParametro::Inteiro(protocoloIntegracaoCarga),
       TValorParametro::Enumeracao(static_cast<int64_t>(tipoDocumentoRetorno)),
       TValorParametro::Inteiro(inicio), TValorParametro::Inteiro(limite)});
}

}  // namespace multicte
