// What a module does as it loads: registering every type of the freight platform's cargo
// service (records with their element types, array types, enumerations and item names).
// Goal: under 20 ms.
#include <benchmark/benchmark.h>

#include "freightplatform/TiposCargas.h"

namespace {

void BM_RegistraTiposCargas(benchmark::State& state) {
  for (auto _ : state) {
    multicte::TRegistroTipos tipos(multicte::TAjustesNamespaces{}, multicte::TDescricaoPublicada{});
    tipos.Registra(multicte::cargas::kTiposCargas);
    benchmark::DoNotOptimize(tipos.ClassesRegistradas());
  }
}
BENCHMARK(BM_RegistraTiposCargas)->Unit(benchmark::kMillisecond);

}  // namespace
