// The freight-bill list a clerk opens on a company's bills of the last year, with a history of
// one and of two years of 20,000 bills a year (80 a working day), a tenth of them cancelled and a
// fifth printed; the grid's rows are filled as the window shows them.
//
// Goal, on both engines: the year's list under 200 ms, and two years of history no slower than
// one (the list follows the period, not the table).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "bench/BenchDatabase.h"
#include "frame/DataModuleLibrary.h"
#include "freight/U_Fretes_CTRC.h"
#include "hostdb/Schema.h"
#include "hostdb/StandIns.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/DateTime.h"
#include "platform/vcl/Vcl.h"

namespace {

constexpr int kFretesAno = 20000;
const rtl::TDateTime kHoje = rtl::EncodeDateTime(2026, 3, 16, 9, 30, 0);

class Historico {
 public:
  explicit Historico(int anos) {
    benchdb::AbreHost(db, kHoje);
    db.StartTransaction();
    auto sql = [this](const std::string& s) { hostdb::Exec(db, s); };
    sql("INSERT INTO ZELTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CNPJ, UF, CIDADE)"
        " VALUES (1, 'Frigorífico de Teste Ltda', '87412356000110', 'RS', 'Lajeado')");
    sql("INSERT INTO ZELTA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL) VALUES (1, 'Frota')");
    sql("INSERT INTO ZELTA_VEN.PARAMETROS (CODIGO_EMPRESA, FORNECEDOR_FRETE, CONTROLA_CTRC_EMPRESA)"
        " VALUES (1, 1, 1)");
    sql("INSERT INTO ZELTA_FIN.CIDADE (ID_CIDADE, CODIGO, DESCRICAO, UF)"
        " VALUES (1, 4311403, 'Lajeado', 'RS')");
    sql("INSERT INTO ZELTA_FIN.CIDADE (ID_CIDADE, CODIGO, DESCRICAO, UF)"
        " VALUES (2, 4314902, 'Porto Alegre', 'RS')");
    sql("INSERT INTO ZELTA_PEC.NATUREZA_CARGA (ID_NATUREZA_CARGA, DESCRICAO) VALUES (1, 'CARNE')");
    sql("INSERT INTO ZELTA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL)"
        " VALUES (1, 'Frota Própria')");
    sql("INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, UF)"
        " VALUES (1, 1, 'Frigorífico de Teste Ltda', 'RS')");
    benchdb::Numeros(db, 200);
    sql("INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ENDERECO, NUMERO,"
        " CIDADE, UF) SELECT I + 1, I + 1, 'Açougue ' || I || ' Ltda', 'Rua Central', '100',"
        " 'Porto Alegre', 'RS' FROM BENCH_NUMERO");
    db.Execute("DROP TABLE BENCH_NUMERO");
    const int n = kFretesAno * anos;
    benchdb::Numeros(db, n);
    // Oldest first; 80 a working day (250 days a year) spread over the calendar year.
    hostdb::Exec(
        db,
        "INSERT INTO ZELTA_PEC.FRETE_CTRC (ID_FRETE_CTRC, CODIGO_EMPRESA, NUMERO_CTRC, SERIE,"
        " DATA_EMISSAO, SITUACAO, LIBERADO, SITUACAO_CTE, QUEMPAGA, ID_ENTIDADE_REMETENTE,"
        " ID_ENTIDADE_DESTINATARIO, ID_NATUREZA_CARGA, ID_CIDADE_COLETA, ID_CIDADE_ENTREGA,"
        " TRANSPORTADORA, CODIGO_NATUREZA_OPERACAO, PESO_FRETE, VALOR_SUBTOTAL, BASE_CALCULO,"
        " VALOR_TOTAL, OBSERVACAO)"
        " SELECT I, 1, I, 'U', TRUNC(:HOJE) - TRUNC((:N - I) * 365.0 / 20000),"
        " DECODE(MOD(I, 10), 0, 'C', 1, 'I', 2, 'I', 'P'), 0, 'D', MOD(I, 2), 1, 2 + MOD(I, 200),"
        " 1, 1, 2, 1, '5352', 12500 + MOD(I, 700), 1800 + MOD(I, 90), 1800 + MOD(I, 90),"
        " 1800 + MOD(I, 90), 'ENTREGAR PELA MANHA' FROM BENCH_NUMERO",
        {{"HOJE", kHoje}, {"N", n}});
    db.Execute("DROP TABLE BENCH_NUMERO");
    db.Commit();
    benchdb::Manutencao(db);
  }
  data::TDatabase db;
};

benchdb::PorTamanho<Historico> bases;

void BM_ListaFretesAno(benchmark::State& state) {
  Historico& h = bases.De(static_cast<int>(state.range(0)));
  SetDatabase1(&h.db);
  hostdb::Exec(h.db, "BEGIN ZELTA.PKG_ZELTA.SET_EMPRESA(1); END;");
  auto* lista = vcl::Create<TF_Fretes_CTRC_Lista>(nullptr);
  lista->Show();
  lista->AdrockDateTimeEdit1->SetDate(rtl::DateOf(kHoje) - 364);
  int linhas = 0;
  for (auto _ : state) {
    lista->FiltrarTipo();
    linhas = lista->DBGrid1->RowCount();
    benchmark::DoNotOptimize(linhas);
  }
  state.counters["bills"] = linhas;
  lista->Free();
  SetDatabase1(nullptr);
}
BENCHMARK(BM_ListaFretesAno)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  bases.Fecha();
  return 0;
}
