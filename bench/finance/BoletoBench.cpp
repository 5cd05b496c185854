// Barcodes and typeable lines per second over a mix of banks.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "finance/BltCobranca.h"
#include "platform/rtl/DateTime.h"

namespace {

std::vector<std::unique_ptr<TBltTitulo>> Titulos() {
  const char* bancos[] = {"001", "033", "104", "237", "341", "399", "422", "748", "756", "021"};
  std::vector<std::unique_ptr<TBltTitulo>> titulos;
  int n = 0;
  for (const char* banco : bancos) {
    auto t = std::make_unique<TBltTitulo>();
    TBltContaBancaria& c = t->Cedente.ContaBancaria;
    c.Banco.SetCodigo(banco);
    c.CodigoAgencia = "0057";
    c.DigitoAgencia = "1";
    c.PostoAgencia = "68";
    c.NumeroConta = "12345";
    c.DigitoConta = "7";
    t->Cedente.CodigoCedente = "1234567";
    t->Cedente.DigitoCodigoCedente = "8";
    t->Cedente.CodigoConvenio = "7654321";
    t->Carteira = "09";
    t->NossoNumero = std::to_string(12345678 + n++);
    t->DataDocumento = rtl::EncodeDate(2025, 3, 1);
    t->DataVencimento = rtl::EncodeDate(2025, 3, 15) + n;
    t->ValorDocumento = 1234.56 + n;
    t->Parcela = "1";
    titulos.push_back(std::move(t));
  }
  return titulos;
}

void BM_CodigoBarraELinhaDigitavel(benchmark::State& state) {
  auto titulos = Titulos();
  size_t i = 0;
  for (auto _ : state) {
    TBltTitulo& t = *titulos[i++ % titulos.size()];
    TBltCobCodBar cb = t.CodigoBarra();
    std::string linha = cb.LinhaDigitavel();
    benchmark::DoNotOptimize(linha.data());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CodigoBarraELinhaDigitavel);

}  // namespace
