// The inbound-note list shown on a busy company: 20,000 notes of one company over two years,
// then the doubled history (four years), with as many notes of a second company. The clerk
// opens the notes tab (the list's show: the query of the last sixty days, the company list, the
// legend and settings) and the grid is filled: every row and column the view shows.
// Goal: under 300 ms; the doubled history must cost no more, the list showing the same days.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/BenchDatabase.h"
#include "frame/DataModuleLibrary.h"
#include "hostdb/Schema.h"
#include "hostdb/StandIns.h"
#include "inbound/intake/U_Nota_Entrada_Novo.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/DateTime.h"
#include "platform/vcl/Vcl.h"

namespace {

constexpr int kNotasEmpresa = 20000;
const rtl::TDateTime kHoje = rtl::EncodeDate(2026, 3, 16);

struct Banco {
  explicit Banco(int historico) {
    benchdb::AbreHost(db, kHoje + 0.4);
    auto exec = [this](const std::string& sql, hostdb::Binds b = {}) { hostdb::Exec(db, sql, b); };
    const int total = 2 * kNotasEmpresa * historico;  // two companies
    const int dias = 730 * historico;
    db.StartTransaction();
    benchdb::Numeros(db, total);
    exec(
        "INSERT INTO ZELTA.CONFIG_ZELTA (ATIVA_LOG_AUDITORIA, CODIGO_PAIS_EMPRESA) VALUES (0, "
        "1058)");
    exec("INSERT INTO ZELTA_FIS.PAIS (ID_PAIS, CODIGO_PAIS, DESCRICAO) VALUES (1, 1058, 'BRASIL')");
    for (int e : {1, 2})
      exec(
          "INSERT INTO ZELTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, UF, CNPJ, ID_PAIS)"
          " VALUES (:E, :N, 'RS', '87412356000110', 1)",
          {{"E", e}, {"N", e == 1 ? "Frigorífico Vale do Taquari Ltda" : "Filial Norte Ltda"}});
    exec("INSERT INTO ZELTA_VEN.PARAMETROS (CODIGO_EMPRESA) VALUES (1)");
    exec("INSERT INTO ZELTA_FIN.INDICE (CODIGO_INDICE, DESCRICAO) VALUES (1, 'Real')");
    exec(
        "INSERT INTO ZELTA_FIS.MODELO_DOCUMENTO_EFD (ID_MODELO_DOCUMENTO_EFD, CODIGO, DESCRICAO)"
        " VALUES (1, '55', 'Nota Fiscal Eletrônica')");
    exec(
        "INSERT INTO ZELTA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO, "
        "ATIVA)"
        " VALUES (1, 'COMPRA DE INSUMOS', 1)");
    exec(
        "INSERT INTO ZELTA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, CGC, UF, SITUACAO)"
        " SELECT I, 'FORNECEDOR ' || I, LPAD(TO_CHAR(I), 14, '0'), 'RS', 'A' FROM BENCH_NUMERO"
        " WHERE I <= 500");
    // Notes of both companies spread over the history, every fifth closed, keys on most.
    exec(
        "INSERT INTO ZELTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA,"
        " CODIGO_FORNECEDOR, NOTA_ENTRADA, SERIE, ESPECIE, DATA_EMISSAO, DATA_ENTRADA,"
        " TOTAL_PRODUTOS, VALOR_TOTAL, ORIGEM, SITUACAO, SEQUENCIAL_CATEGORIA_ENTRADA, "
        "CODIGO_INDICE,"
        " ID_MODELO_DOCUMENTO_EFD, CHAVE_ACESSO_NFE, IMPORTADA)"
        " SELECT I, MOD(I, 2) + 1, MOD(I, 500) + 1, I, '1', 'NFE', :H - MOD(I, :DIAS) - 1,"
        " :H - MOD(I, :DIAS), 100 + MOD(I, 900), 100 + MOD(I, 900), 'M',"
        " DECODE(MOD(I, 5), 0, 'F', 'A'), 1, 1, 1, DECODE(MOD(I, 10), 0, NULL, LPAD(TO_CHAR(I), "
        "44, '4')),"
        " MOD(I, 3) FROM BENCH_NUMERO",
        {{"H", kHoje}, {"DIAS", dias}});
    db.Commit();
    benchdb::Manutencao(db);
    hostdb::Exec(db, "BEGIN ZELTA.PKG_ZELTA.SET_EMPRESA(1); END;");
    SetDatabase1(&db);
  }
  ~Banco() { SetDatabase1(nullptr); }
  data::TDatabase db;
};

benchdb::PorTamanho<Banco> bancos;

void BM_AbaNotasEntrada(benchmark::State& state) {
  Banco& b = bancos.De(static_cast<int>(state.range(0)));
  // The tab shown in a new window and every cell of its grid read.
  auto mostra = [] {
    auto* lista = vcl::Create<TF_Nota_Entrada_Novo>(nullptr);
    F_Nota_Entrada_Novo = lista;
    lista->FormShow(lista);
    vcl::TcxGridDBTableView& v = *lista->view_NotasEntrada;
    v.Invalidate();
    const int linhas = v.ViewRowCount();
    std::size_t texto = 0;
    for (int r = 0; r < linhas; ++r)
      for (int c = 0; c < v.VisibleColumnCount(); ++c) texto += v.CellText(r, c).size();
    benchmark::DoNotOptimize(texto);
    lista->Free();
    return linhas;
  };
  benchdb::Aquece(mostra);
  int linhas = 0;
  for (auto _ : state) linhas = mostra();
  state.counters["notas"] = linhas;
  (void)b;
}
BENCHMARK(BM_AbaNotasEntrada)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return benchdb::Executa(argc, argv, [] { bancos.Fecha(); });
}
