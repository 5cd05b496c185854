#include "finance/slips/ServicosBoleto.h"

namespace {

TConsultaJanelaEdoc& Servidor() {
  static TConsultaJanelaEdoc consulta;
  return consulta;
}
TConsultaJanelaEdoc& Nativo() {
  static TConsultaJanelaEdoc consulta;
  return consulta;
}
TAcabouFaixaNN& Faixa() {
  static TAcabouFaixaNN verificacao;
  return verificacao;
}

}  // namespace

bool NotificacaoLogada = false;

void DefineJanelaEdocServidor(TConsultaJanelaEdoc consulta) {
  Servidor() = std::move(consulta);
}
void DefineJanelaEdocNativo(TConsultaJanelaEdoc consulta) {
  Nativo() = std::move(consulta);
}
std::optional<TJanelaEdoc> JanelaEdocServidor() {
  return Servidor() ? Servidor()() : std::nullopt;
}
std::optional<TJanelaEdoc> JanelaEdocNativo() {
  return Nativo() ? Nativo()() : std::nullopt;
}

void DefineAcabouFaixaNN(TAcabouFaixaNN verificacao) {
  Faixa() = std::move(verificacao);
}
bool VerificaFaixaNossoNumero(const rtl::Variant& banco, const rtl::Variant& conta) {
  return Faixa() ? Faixa()(banco, conta) : false;
}
