// The bank-instruction window over a company's open titles: "Pesquisar e Incluir" finding every
// open title of 10,000 (or 20,000 for a doubled history) and adding the current one, and
// "Confirmar" of 1,000 pending lines that change the titles' collection species, each title's
// fine and interest recomputed. Goals: the search under 1 s; the confirmation under 3 s.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/BenchDatabase.h"
#include "finance/receivables/RegrasInstrucaoTitulo.h"
#include "finance/receivables/U_Instrucao_Titulo.h"
#include "frame/DataModuleLibrary.h"
#include "hostdb/Schema.h"
#include "hostdb/StandIns.h"
#include "platform/vcl/Vcl.h"

namespace {

const rtl::TDateTime kHoje = rtl::EncodeDate(2026, 3, 16);

class Base {
 public:
  explicit Base(int titulos) {
    benchdb::AbreHost(db, kHoje + 0.4);
    db.StartTransaction();
    db.Execute(
        "INSERT INTO ZELTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1,"
        " 'FRIGORIFICO VALE DO TAQUARI LTDA')");
    db.Execute("INSERT INTO ZELTA_FIN.PARAMETROS (CODIGO_EMPRESA) VALUES (1)");
    db.Execute("INSERT INTO ZELTA.CONFIG_ZELTA (CALCULO_MORA, CALCULO_MULTA) VALUES ('', '')");
    db.Execute(
        "INSERT INTO ZELTA_FIN.INSTRUCAO_COBRANCA (CODIGO_INSTRUCAO_COBRANCA, DESCRICAO,"
        " CAMPO_MODIFICACAO, COMPLEMENTO, TIPO_COMPLEMENTO) VALUES (40, 'ALTERAÇÃO DE"
        " ESPÉCIE DE COBRANÇA', 'I', 1, 'C')");
    db.Execute(
        "INSERT INTO ZELTA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO,"
        " CODIGO_BANCO, PERCENTUAL_MORA_DIARIA, MULTA) VALUES (7, 'COBRANÇA BRADESCO',"
        " 'CO', 237, 0.33, 2)");
    db.Execute(
        "INSERT INTO ZELTA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO)"
        " VALUES (8, 'CARTEIRA', 'CA')");
    for (int c = 0; c < 50; ++c)
      hostdb::Exec(db,
                   "INSERT INTO ZELTA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL) VALUES (:C, :R)",
                   {{"C", 500 + c}, {"R", "CLIENTE " + std::to_string(c)}});
    benchdb::Numeros(db, titulos);
    hostdb::Exec(db,
                 "INSERT INTO ZELTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA,"
                 " CODIGO_EMPRESA_LOCAL, NUMERO_TITULO, CODIGO_CLIENTE, DATA_EMISSAO,"
                 " DATA_VENCIMENTO, VALOR, ORIGEM, CODIGO_BANCO, MULTA, MORA_DIARIA)"
                 " SELECT I, 1, 1, 'T-' || I, 500 + MOD(I, 50), :HOJE - MOD(I, 300),"
                 " :HOJE - MOD(I, 300) + 30, 100 + MOD(I, 900), 'D', 341, 2, 0.033"
                 " FROM BENCH_NUMERO",
                 {{"HOJE", kHoje}});
    db.Commit();
    benchdb::Manutencao(db);
    SetDatabase1(&db);
  }
  data::TDatabase db;
};

benchdb::PorTamanho<Base> bases;

Base& BaseDe(int titulos) {
  Base& b = bases.De(titulos);
  SetDatabase1(&b.db);
  return b;
}

void BM_PesquisarEIncluir(benchmark::State& state) {
  Base& b = BaseDe(static_cast<int>(state.range(0)));
  auto* j = vcl::Create<TF_Instrucao_Titulo>(nullptr);
  j->Show();
  j->edInstrucao->SetText("40");
  j->edInstrucaoExit(j->edInstrucao);
  j->edEspecie->SetText("8");
  j->edEspecieExit(j->edEspecie);
  j->edPalavra->SetText("CLIENTE");  // every title's client
  int linhas = 0;
  for (auto _ : state) {
    state.PauseTiming();
    b.db.Execute("DELETE FROM ZELTA.CLAUSULA_IN");
    j->Q_Instrucao->EmptyTable();
    state.ResumeTiming();
    j->B_PesquisarIncluirClick(j->B_PesquisarIncluir);
    linhas = j->Q_Titulo->RecordCount();
    benchmark::DoNotOptimize(linhas);
  }
  state.counters["linhas"] = linhas;
  j->Free();
}
BENCHMARK(BM_PesquisarEIncluir)
    ->Arg(10000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

void BM_Confirmar(benchmark::State& state) {
  Base& b = BaseDe(static_cast<int>(state.range(0)));
  std::vector<TLinhaInstrucao> linhas;
  for (int t = 1; t <= 1000; ++t) {
    TLinhaInstrucao l;
    l.Titulo = rtl::Variant(static_cast<long long>(t * 7));
    l.Instrucao = rtl::Variant(40LL);
    l.Data = kHoje;
    l.Complemento = "7";
    l.Observacao = ".";
    l.EspecieCobranca = rtl::Variant(7LL);
    linhas.push_back(l);
  }
  for (auto _ : state) {
    state.PauseTiming();
    b.db.Execute("DELETE FROM ZELTA_FIN.INSTRUCAO_TITULO");
    state.ResumeTiming();
    benchmark::DoNotOptimize(ConfirmaInstrucoes(linhas, nullptr));
  }
  state.counters["linhas"] = static_cast<double>(linhas.size());
}
BENCHMARK(BM_Confirmar)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  return benchdb::Executa(argc, argv, [] {
    SetDatabase1(nullptr);
    bases.Fecha();
  });
}
