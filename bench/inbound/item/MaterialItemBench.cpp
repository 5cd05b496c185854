// The material of an inbound item over a catalogue of 50,000 materials (one in ten blocked),
// at 50,000 and at twice as many: the search the clerk opens from the code field, with the
// last screen of rows painted (the blocked ones in red), then the exit of the chosen
// material: its data and the three automatic entry-tax rules of the demo's purchase note.
// Goal: under 300 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "bench/BenchDatabase.h"
#include "frame/Modulo.h"
#include "hostdb/Demo.h"
#include "hostdb/demo/inbound/DemoNotasEntrada.h"
#include "inbound/detail/U_RegraImpostoEntrada.h"
#include "inbound/item/MaterialItemEntrada.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/DateTime.h"
#include "platform/vcl/Vcl.h"

namespace {

constexpr int kMateriais = 50000;
constexpr int kLinhasTela = 25;  // the rows the search dialog's grid shows at once
const rtl::TDateTime kHoje = rtl::EncodeDate(2026, 3, 16);

struct Banco {
  explicit Banco(int materiais) {
    benchdb::AbreHost(db, kHoje + 0.4);
    hostdb::LoadDemoData(db, "bench-senha-demo");
    db.StartTransaction();
    benchdb::Numeros(db, materiais);
    hostdb::Exec(db,
                 "INSERT INTO ZELTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA,"
                 " CODIGO_ALMOXARIFADO, SITUACAO, TIPO_MATERIAL)"
                 " SELECT 7000000 + I, 'MATERIAL ' || TO_CHAR(I), 'UN', :A,"
                 " DECODE(MOD(I, 10), 0, 'B', 'D'), 'M' FROM BENCH_NUMERO",
                 {{"A", hostdb::kAlmoxarifadoEntradaDemo}});
    db.Commit();
    benchdb::Manutencao(db);
    hostdb::Exec(db, "BEGIN ZELTA.PKG_ZELTA.SET_EMPRESA(1); END;");
    IniciaModulo();
    SincronizaModulo(db.Handle());
    nota.SetDatabase(&db);
    nota.SetSQLText(
        "SELECT N.*, 'RS' UF_EMPRESA, 'RS' UF_CLIENTE_FORNECEDOR FROM ZELTA_MAT.NOTA_ENTRADA N"
        " WHERE N.NOTA_ENTRADA = 45101 AND N.CODIGO_EMPRESA = 1");
    nota.Open();
  }
  ~Banco() {
    nota.Close();
    FinalizaModulo();
  }
  data::TDatabase db;
  data::TQuery nota;
};

benchdb::PorTamanho<Banco> bancos;

void BM_MaterialPesquisaESaida(benchmark::State& state) {
  Banco& b = bancos.De(static_cast<int>(state.range(0)));
  auto* janela = vcl::Create<vcl::TForm>(nullptr);
  auto* grade = new vcl::TDBGrid(janela);
  grade->SetParent(janela);
  grade->SetBounds(0, 0, 700, 400);
  grade->OnDrawColumnCell = [](vcl::TDBGrid* g, vcl::TColumn*, bool sel, vcl::TCellStyle& st) {
    itementrada::PintaMaterialBloqueado(g, sel, st);
  };
  data::TQuery pesquisa(&b.db);
  data::TDataSource fonte;
  fonte.SetDataSet(&pesquisa);
  itementrada::TPesquisaMaterial p;
  p.fornecedor = static_cast<double>(hostdb::kFornecedorEntradaDemo);
  p.porFornecedor = true;
  pesquisa.SetSQLText(itementrada::SqlPesquisaMaterial(p));
  pesquisa.ParamByName("FORNECEDOR")->SetAsFloat(p.fornecedor);
  const std::int64_t categoria =
      b.nota.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")->Value().AsInteger();
  const rtl::TDateTime entrada = b.nota.FieldByName("DATA_ENTRADA")->AsDateTime();
  int vermelhas = 0;
  std::size_t regras = 0;
  for (auto _ : state) {
    pesquisa.Close();
    pesquisa.Open();
    grade->SetDataSource(&fonte);
    // The clerk scrolls to the end of the list: its last screen is painted.
    vermelhas = 0;
    const int linhas = grade->RowCount();
    for (int r = std::max(0, linhas - kLinhasTela); r < linhas; ++r)
      for (int c = 0; c < grade->VisibleColumnCount(); ++c)
        if (grade->CellStyle(r, c).FontColor == vcl::clRed) ++vermelhas;
    // ... and picks a material there; the exit reads it and its rules.
    pesquisa.Last();
    pesquisa.MoveBy(-9);
    const double material = pesquisa.FieldByName("Código")->Value().AsFloat();
    grade->SetDataSource(nullptr);
    data::TQuery m(&b.db);
    itementrada::AbreMaterialItem(m, material);
    const std::int64_t classificacao =
        m.FieldByName("ID_CLASSIFICACAO_FISCAL")->Value().IsNull()
            ? 0
            : m.FieldByName("ID_CLASSIFICACAO_FISCAL")->Value().AsInteger();
    regras = RetornaRegraIcms(b.db, categoria, "RS", "RS", 0, 0, classificacao, entrada).size() +
             RetornaRegraIpi(b.db, categoria, classificacao, 0, entrada).size() +
             RetornaRegraPisCofins(b.db, categoria, classificacao, 0, 0, entrada).size();
  }
  janela->Free();
  state.counters["pintadas"] = vermelhas;
  state.counters["colunas_regras"] = static_cast<double>(regras);
}
BENCHMARK(BM_MaterialPesquisaESaida)
    ->Arg(kMateriais)
    ->Arg(2 * kMateriais)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
  return benchdb::Executa(argc, argv, [] { bancos.Fecha(); });
}
