#include "inbound/item/SituacaoImpostoItemEntrada.h"

namespace itementrada {

TSituacaoIcms LeSituacaoIcms(data::TDatabase&, const std::string&) {
  return {};
}
TSituacaoIpi LeSituacaoIpi(data::TDatabase&, const std::string&) {
  return {};
}
TSituacaoPisCofins LeSituacaoPisCofins(data::TDatabase&, const std::string&) {
  return {};
}
TImpostoItem LeImpostoItem(const data::TDataSet&) {
  return {};
}
void GravaImpostoItem(const TImpostoItem&, data::TDataSet&) {}
TNotaImposto LeNotaImposto(const data::TDataSet&) {
  return {};
}
TCategoriaImposto LeCategoriaImposto(data::TDatabase&, std::int64_t) {
  return {};
}

TResultadoVerificaSituacao verifica_situacao(data::TDatabase&, const std::string&,
                                             const std::string&, const std::string&,
                                             const TFlagsVerificaSituacao&, TImpostoItem&,
                                             const TNotaImposto&, const TCategoriaImposto&,
                                             const TContextoImposto&, TEstadoImposto&) {
  return {};
}
TCreditosImpostos AtualizaCreditosImpostos(const TEstadoImposto&, int, int, int, int, int) {
  return {};
}
bool BuscaBaseICMS(data::TDatabase&, std::int64_t) {
  return true;
}
int FornecedorPossuiLiminar(data::TDatabase&, std::int64_t) {
  return 0;
}
void CalculaBasePisCofinsLiminar(data::TDatabase&, TImpostoItem&, const TNotaImposto&, double,
                                 double, double, double) {}
bool NotaCteCalculaDifal(data::TDatabase&, const std::string&, std::int64_t) {
  return false;
}
void BuscaCreditosCategoria(data::TDatabase&, std::int64_t, int& creditaIpi, int& creditaIcms) {
  creditaIpi = 0;
  creditaIcms = 0;
}
bool HabilitaIcmsDestacado(const std::string&, int) {
  return false;
}
std::optional<TFlagsVerificaSituacao> AtualizaIcmsDestacado(data::TDatabase&, TImpostoItem&,
                                                            const TNotaImposto&,
                                                            const TEstadoImposto&, bool, bool,
                                                            bool) {
  return std::nullopt;
}
TImpostoAutomatico VerificaImpostoEntradaAutomatico(data::TDatabase&, std::int64_t,
                                                    rtl::TDateTime) {
  return {};
}
bool PreparaImpostoExibicao(data::TDatabase&, const TNotaImposto&, const TImpostoItem&,
                            TEstadoImposto&) {
  return false;
}
const char* CampoCredito(TCaixaCredito) {
  return "";
}
bool MarcaCredito(TImpostoItem&, TCaixaCredito, bool, bool) {
  return false;
}

}  // namespace itementrada
