// The automatic entry-tax rules of a note of 300 items: for each item its ICMS, IPI and
// PIS/COFINS rule, as the item window and the XML import look them up, over 5,000 rules of
// each tax (20 categories, five origin states, the establishment's natures and enquadramentos,
// 250 NCMs and 40 suppliers, some rules out of date) and over twice as many.
// Goal: under 300 ms for the 300 items at 5,000 rules.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/BenchDatabase.h"
#include "hostdb/standins/Sql.h"
#include "inbound/detail/U_RegraImpostoEntrada.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/DateTime.h"

namespace {

constexpr int kItens = 300;
const rtl::TDateTime kHoje = rtl::EncodeDate(2026, 3, 16);
constexpr const char* kEstados = "DECODE(MOD(I, 5), 0, 'RS', 1, 'SC', 2, 'SP', 3, 'PR', 'MG')";

// One rule in seven leaves the selector out: the category's general rules.
std::string Geral(const std::string& valor) {
  return "CASE WHEN MOD(I, 7) = 0 THEN NULL ELSE " + valor + " END";
}

struct Banco {
  explicit Banco(int regras) {
    benchdb::AbreHost(db, kHoje + 0.4);
    db.StartTransaction();
    benchdb::Numeros(db, regras);
    // One rule in 17 ended before the entry day, one in 23 starts after it.
    const std::string vigencia =
        "CASE WHEN MOD(I, 17) = 0 THEN :D - 400 ELSE :D - 90 END,"
        " CASE WHEN MOD(I, 17) = 0 THEN :D - 30 WHEN MOD(I, 23) = 0 THEN NULL ELSE :D + 300 END";
    hostdb::Exec(db,
                 "INSERT INTO ZELTA_FIS.PARAMETRO_IMP_ENT_ICMS (ID_PARAMETRO_IMP_ENT_ICMS,"
                 " SEQUENCIAL_CATEGORIA_ENTRADA, UF_ORIGEM, UF_DESTINO, NATUREZA_ESTABELECIMENTO,"
                 " ENQUADRAMENTO_ESTABELECIMENTO, ID_CLASSIFICACAO_FISCAL, DATA_INICIAL,"
                 " DATA_FINAL, CODIGO_NATUREZA_OPERACAO, CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA,"
                 " USUARIO_CRIACAO, DATA_CRIACAO) SELECT I, MOD(I, 20) + 1, " +
                     std::string(kEstados) + ", 'RS', " + Geral("MOD(I, 4)") + ", " +
                     Geral("MOD(I, 3)") + ", " + Geral("MOD(I, 250)") + ", " + vigencia +
                     ", 1101, '000', 12, 'FISCAL', :D - 90 FROM BENCH_NUMERO",
                 {{"D", kHoje}});
    hostdb::Exec(db,
                 "INSERT INTO ZELTA_FIS.PARAMETRO_IMP_ENT_IPI (ID_PARAMETRO_IMP_ENT_IPI,"
                 " SEQUENCIAL_CATEGORIA_ENTRADA, ID_ENTIDADE, ID_CLASSIFICACAO_FISCAL,"
                 " DATA_INICIAL, DATA_FINAL, CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA) SELECT I,"
                 " MOD(I, 20) + 1, MOD(I, 40), " +
                     Geral("MOD(I, 250)") + ", " + vigencia + ", '000', 5 FROM BENCH_NUMERO",
                 {{"D", kHoje}});
    hostdb::Exec(db,
                 "INSERT INTO ZELTA_FIS.PARAMETRO_IMP_ENT_PISCOFINS"
                 " (ID_PARAMETRO_IMP_ENT_PISCOFINS, SEQUENCIAL_CATEGORIA_ENTRADA,"
                 " ENQUADRAMENTO_ESTABELECIMENTO, ID_ENTIDADE, ID_CLASSIFICACAO_FISCAL,"
                 " DATA_INICIAL, DATA_FINAL, CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA_PIS,"
                 " ALIQUOTA_COFINS) SELECT I, MOD(I, 20) + 1, MOD(I, 3), MOD(I, 40), " +
                     Geral("MOD(I, 250)") + ", " + vigencia + ", '50', 1.65, 7.6 FROM BENCH_NUMERO",
                 {{"D", kHoje}});
    db.Commit();
    benchdb::Manutencao(db);
  }
  data::TDatabase db;
};

benchdb::PorTamanho<Banco> bancos;

void BM_RegrasImpostoEntradaNota(benchmark::State& state) {
  Banco& b = bancos.De(static_cast<int>(state.range(0)));
  const char* const estados[] = {"RS", "SC", "SP", "PR", "MG"};
  int encontradas = 0;
  for (auto _ : state) {
    encontradas = 0;
    for (int k = 0; k < kItens; ++k) {
      const std::int64_t categoria = k % 20 + 1, ncm = (k * 7) % 250, entidade = k % 40;
      const rtl::TDateTime entrada = kHoje + 0.6;
      encontradas += RegraEncontrada(
          RetornaRegraIcms(b.db, categoria, estados[k % 5], "RS", k % 5, k % 3, ncm, entrada));
      encontradas += RegraEncontrada(RetornaRegraIpi(b.db, categoria, ncm, entidade, entrada));
      encontradas +=
          RegraEncontrada(RetornaRegraPisCofins(b.db, categoria, ncm, k % 4, entidade, entrada));
    }
    benchmark::DoNotOptimize(encontradas);
  }
  state.counters["regras_encontradas"] = encontradas;
}
BENCHMARK(BM_RegrasImpostoEntradaNota)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond);

// Each tax alone, to see which lookup the note's time goes to.
template <int Imposto>
void BM_RegraImpostoEntrada(benchmark::State& state) {
  Banco& b = bancos.De(static_cast<int>(state.range(0)));
  const char* const estados[] = {"RS", "SC", "SP", "PR", "MG"};
  for (auto _ : state) {
    int encontradas = 0;
    for (int k = 0; k < kItens; ++k) {
      const std::int64_t categoria = k % 20 + 1, ncm = (k * 7) % 250, entidade = k % 40;
      const rtl::TDateTime entrada = kHoje + 0.6;
      if (Imposto == 0)
        encontradas += RegraEncontrada(
            RetornaRegraIcms(b.db, categoria, estados[k % 5], "RS", k % 5, k % 3, ncm, entrada));
      else if (Imposto == 1)
        encontradas += RegraEncontrada(RetornaRegraIpi(b.db, categoria, ncm, entidade, entrada));
      else
        encontradas +=
            RegraEncontrada(RetornaRegraPisCofins(b.db, categoria, ncm, k % 4, entidade, entrada));
    }
    benchmark::DoNotOptimize(encontradas);
  }
}
BENCHMARK(BM_RegraImpostoEntrada<0>)
    ->Name("BM_RegraIcms")
    ->Arg(5000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RegraImpostoEntrada<1>)->Name("BM_RegraIpi")->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RegraImpostoEntrada<2>)
    ->Name("BM_RegraPisCofins")
    ->Arg(5000)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return benchdb::Executa(argc, argv, [] { bancos.Fecha(); });
}
