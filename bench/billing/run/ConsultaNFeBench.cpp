// The billing window's consultation of issued NF-e over a month of 50,000 invoices with their
// access keys (authorised, cancelled and denied): the query opened with all three situations
// and the grid's rows built, as the clerk's refresh of the tab does.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "bench/BenchDatabase.h"
#include "billing/run/ConsultaNFe.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/U_ZELTA.h"
#include "hostdb/Schema.h"
#include "hostdb/StandIns.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/DateTime.h"
#include "platform/vcl/Vcl.h"

namespace {

constexpr int kNotas = 50000;
const rtl::TDateTime kHoje = rtl::EncodeDateTime(2026, 3, 31, 18, 0, 0);
const rtl::TDateTime kInicio = rtl::EncodeDateTime(2026, 3, 1, 0, 0, 0);

// The month's invoices and, with `meses` above one, as many again in each of the `meses` - 1
// months before it (of 28 days): the consultation reads the month asked for, so its cost should
// not follow the history, of a month or of a year.
struct Banco {
  explicit Banco(int meses) {
    benchdb::AbreHost(db, kHoje);
    db.StartTransaction();
    hostdb::Exec(db,
                 "INSERT INTO ZELTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, RAMO_ATIVIDADE)"
                 " VALUES (1, 'Frigorífico de Teste Ltda', 'FRIG')");
    hostdb::Exec(db,
                 "INSERT INTO ZELTA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO,"
                 " SERIE, ESPECIE) VALUES (2, 'VENDA MERCADO INTERNO', '1', 'NF')");
    const int total = kNotas * meses;
    benchdb::Numeros(db, total);
    hostdb::Exec(db,
                 "INSERT INTO ZELTA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL)"
                 " SELECT I, 'Açougue São João ' || I || ' Ltda' FROM BENCH_NUMERO WHERE I <= 50");
    // Invoice n: cancelled when n ends in 7, denied when in 8, authorised otherwise; the month's
    // are the first kNotas, each month before's the next kNotas.
    hostdb::Exec(db,
                 "INSERT INTO ZELTA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, SITUACAO, FORMA_EMISSAO,"
                 " CHAVE_ACESSO) SELECT I, CASE MOD(I, 10) WHEN 7 THEN 'C' WHEN 8 THEN 'G'"
                 " ELSE 'A' END, 1, '4326038741235600011055001' || (100000000 + I) || '1777777777'"
                 " FROM BENCH_NUMERO WHERE I <= :T ORDER BY I",
                 {{"T", total}});
    hostdb::Exec(db,
                 "INSERT INTO ZELTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA,"
                 " NOTA_SAIDA, SITUACAO, ID_NOTA_FISCAL, CODIGO_CLIENTE,"
                 " SEQUENCIAL_CATEGORIA_PEDIDO, SEQUENCIAL_ROMANEIO, ESPECIE, SERIE, DATA_EMISSAO,"
                 " VALOR_TOTAL, ORIGEM)"
                 " SELECT I, 1, I, CASE MOD(I, 10) WHEN 7 THEN 'C' WHEN 8 THEN 'R' ELSE 'I' END,"
                 " I, 1 + MOD(I, 50), 2, 1 + FLOOR(I / 20), 'NF', '1',"
                 " CASE WHEN I <= :N THEN CAST(:INICIO AS DATE) + MOD(I, 30)"
                 " ELSE CAST(:INICIO AS DATE) - 28 * (TRUNC((I - :N - 1) / :N) + 1)"
                 " + MOD(I, 28) END + 0.4, 100 + MOD(I, 997), 'A'"
                 " FROM BENCH_NUMERO WHERE I <= :T ORDER BY I",
                 {{"N", kNotas}, {"INICIO", kInicio}, {"T", total}});
    db.Commit();
    benchdb::Manutencao(db);
  }
  data::TDatabase db;
};

// Dropped by main.
benchdb::PorTamanho<Banco> bases;

void BM_ConsultaNFe(benchmark::State& state) {
  Banco& banco = bases.De(static_cast<int>(state.range(0)));
  SetDatabase1(&banco.db);
  auto* dono = new vcl::TForm(nullptr);
  data::TQuery q(&banco.db);
  PreparaConsultaNFe(q);
  data::TDataSource fonte(&q);
  auto* grade = new vcl::TcxGrid(dono);
  grade->SetParent(dono);
  auto* visao = new vcl::TcxGridDBTableView(dono);
  visao->SetDataSource(&fonte);
  for (const char* c :
       {"SELECAO_EDOC", "ORIGEM_DOC", "SEQUENCIAL_ROMANEIO", "MODELO", "ESPECIE", "SERIE",
        "NOTA_SAIDA", "DESC_SITUACAO", "DESC_FORMA_EMISSAO", "CATEGORIA", "CODIGO_CLIENTE",
        "RAZAO_SOCIAL", "DATA_EMISSAO", "VALOR_TOTAL", "CHAVE_ACESSO"})
    visao->CreateColumn()->FieldName = c;
  grade->SetActiveView(visao);
  int linhas = 0;
  for (auto _ : state) {
    RecriaFiltroSituacaoConsulta(true, true, true);
    AbreConsultaNFe(q, kInicio, kHoje, 1);
    linhas = grade->ShownRowCount();
    benchmark::DoNotOptimize(linhas);
  }
  state.counters["invoices"] = linhas;
  dono->Free();
}
BENCHMARK(BM_ConsultaNFe)->Arg(1)->Arg(2)->Arg(12)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return benchdb::Executa(argc, argv, [] {
    SetDatabase1(nullptr);
    bases.Fecha();
  });
}
