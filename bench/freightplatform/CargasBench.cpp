// What the cargo service's client does per call at the sizes of a large load: an AdicionarCarga
// request of 200 products written, and a BuscarCarga reply of 50 loads (20 products each) read.
// Goal: under 30 ms together.
#include <benchmark/benchmark.h>

#include "freightplatform/WSCargas.h"
#include "platform/net/Soap.h"
#include "tests/freightplatform/CargaIntegracaoExemplo.h"

namespace {

using namespace multicte;

void BM_EscreveAdicionarCarga200Produtos(benchmark::State& state) {
  RegistraCargas();
  auto carga = testefp::CargaExemplo(200, true, true);
  const TOperacaoInfo& op = *kServicoCargas.Operacao("AdicionarCarga");
  for (auto _ : state) {
    TRequisicao r = EscreveRequisicao(kServicoCargas, op, {TValorParametro::Registro(carga.get())});
    benchmark::DoNotOptimize(r.corpo.data());
  }
}
BENCHMARK(BM_EscreveAdicionarCarga200Produtos)->Unit(benchmark::kMillisecond);

std::string RespostaBuscarCarga(int cargas) {
  cargas::RetornoOfArrayOfCargaIntegracaoVQbIXuKl2 r;
  r.Set_CodigoMensagem(200);
  r.Set_Mensagem("Sucesso");
  std::vector<std::unique_ptr<cargas::CargaIntegracao2>> lista;
  for (int i = 0; i < cargas; ++i)
    lista.push_back(testefp::CargaExemplo(20, true, i + 1 == cargas));
  r.Set_Objeto(std::move(lista));
  TEscritorXml w;
  w.Abre("BuscarCargaResponse", TNs::Servico);
  w.Registro("BuscarCargaResult", TNs::SGT_WebService, &r, true);
  w.Fecha();
  return net::BuildSoapEnvelope(net::TSoapVersion::Soap11, w.Texto());
}

void BM_LeBuscarCarga50Cargas(benchmark::State& state) {
  RegistraCargas();
  const std::string envelope = RespostaBuscarCarga(50);
  const TOperacaoInfo& op = *kServicoCargas.Operacao("BuscarCarga");
  for (auto _ : state) {
    TLeitura leitura;
    auto r = LeResposta(op, envelope, leitura);
    benchmark::DoNotOptimize(r.get());
  }
  state.counters["bytes"] = static_cast<double>(envelope.size());
}
BENCHMARK(BM_LeBuscarCarga50Cargas)->Unit(benchmark::kMillisecond);

}  // namespace
