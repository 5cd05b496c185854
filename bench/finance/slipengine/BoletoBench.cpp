// Barcodes and typeable lines, and slip PDFs, per second over a mix of banks.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "finance/slipengine/BltCobranca.h"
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

// One slip PDF per title, as the billing run and the slip window write them: the mix covers
// the four layouts (399 unregistered, 104, 021 and TBoleto for the others).
void BM_BoletoPdf(benchmark::State& state) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // A folder of the run's own, removed when the program ends.
  struct TPasta {
    std::filesystem::path p =
        std::filesystem::temp_directory_path() / ("bench-boletos-" + std::to_string(::getpid()));
    TPasta() {
      std::filesystem::create_directories(p);
      ::setenv("TMPDIR", p.c_str(), 1);
    }
    ~TPasta() {
      std::error_code ec;
      std::filesystem::remove_all(p, ec);
    }
  };
  static const TPasta pasta;
  auto titulos = Titulos();
  for (auto& t : titulos) {
    t->Cedente.Nome = "Frigorífico Boa Carne Ltda";
    t->Sacado.Nome = "Açougue São João";
    t->Sacado.Endereco.Rua = "Rua das Flores";
    t->NumeroDocumento = "000123/1";
    t->Instrucoes.Add("Não receber após 30 dias do vencimento.");
    if (t->Cedente.ContaBancaria.Banco.Codigo() == "399") t->CobrancaRegistrada = 0;
  }
  rtl::TStringList mensagem;
  titulos[0]->GerarPDF("X", "A", mensagem);  // fonts and layouts loaded once
  size_t i = 0;
  for (auto _ : state) {
    TBltTitulo& t = *titulos[i++ % titulos.size()];
    std::string pdf = t.GerarPDF("X", "A", mensagem);
    benchmark::DoNotOptimize(pdf.data());
  }
  state.SetItemsProcessed(state.iterations());
  for (const auto& e : std::filesystem::directory_iterator(pasta.p))
    if (e.path().extension() == ".pdf") std::filesystem::remove(e.path());
}
BENCHMARK(BM_BoletoPdf)->Unit(benchmark::kMillisecond);

}  // namespace
