// The financial distribution of an inbound note in the detail window over the demo:
//  - an allocation table of 200 lines applied onto the note ("Aplicar" answered Yes): the
//    database writes the 200 lines and the window reopens them and their totals.
//    Goal: under 1 s.
//  - the ledger-account picker of the line dialog for a company with 5,000 accounts: the
//    leaf accounts of the company scope read and shown, the picker then cancelled.
//    Goal: under 300 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/BenchDatabase.h"
#include "bench/inbound/BancoDemoEntrada.h"
#include "frame/search/U_PesquisaGlobal2.h"
#include "hostdb/demo/inbound/DemoContabilEntrada.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Custo_Novo.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "platform/rtl/DateTime.h"
#include "platform/vcl/ScriptedResponder.h"
#include "platform/vcl/Simulate.h"

namespace {

constexpr int kLinhasTabela = 200;
constexpr int kContas = 5000;
constexpr std::int64_t kTabela = 69390;
const rtl::TDateTime kHoje = rtl::EncodeDate(2026, 3, 16);

// The demo with `tamanho` table lines and as many accounts of company 1; the cost system
// applies from purchase 45101's entry, in the commitment chart.
struct Banco : benchentrada::TBancoDemo {
  explicit Banco(int tamanho) : TBancoDemo(kHoje) {
    db.StartTransaction();
    benchdb::Numeros(db, tamanho);
    nota = hostdb::Scalar(db,
                          "SELECT SEQUENCIAL_NOTA_ENTRADA FROM ZELTA_MAT.NOTA_ENTRADA"
                          " WHERE NOTA_ENTRADA = 45101 AND CODIGO_EMPRESA = 1")
               .AsInteger();
    hostdb::Exec(db,
                 "UPDATE ZELTA.CONFIG_ZELTA SET PLANO_CONTAS_UNIFICADO = 0,"
                 " UTILIZA_OBJETO_CUSTO_ENTRADA = 1, DATA_SISTEMA_CUSTO_NE = (SELECT DATA_ENTRADA"
                 " FROM ZELTA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N)",
                 {{"N", nota}});
    hostdb::Exec(db,
                 "INSERT INTO ZELTA_GER.TABELA_RATEIO (ID_TABELA_RATEIO, DESCRICAO)"
                 " VALUES (:T, 'Rateio por Filial')",
                 {{"T", kTabela}});
    hostdb::Exec(db,
                 "INSERT INTO ZELTA_GER.TABELA_RATEIO_ITEM (ID_TABELA_RATEIO, CODIGO_EMPENHO,"
                 " CODIGO_OBJETO_CUSTO, PERCENTUAL)"
                 " SELECT :T, :E, NULL, 100.0 / :Q FROM BENCH_NUMERO",
                 {{"T", kTabela}, {"E", hostdb::kContaSemCentroDemo}, {"Q", tamanho}});
    hostdb::Exec(db,
                 "INSERT INTO ZELTA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA,"
                 " CONTA, CONTA_PAI, POSSUI_CENTRO_CUSTO, DESCRICAO, CLASSIFICACAO, ATIVA)"
                 " SELECT 8000000 + I, 1, 8000000 + I, NULL, 0, 'Conta de despesa ' || I,"
                 " '4.9.' || I, 1 FROM BENCH_NUMERO");
    db.Commit();
    EntregaAoModulo();
  }
  void LimpaLinhas() {
    db.StartTransaction();
    hostdb::Exec(db, "DELETE FROM ZELTA_MAT.NOTA_ENTRADA_CUSTO WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                 {{"N", nota}});
    db.Commit();
  }
  std::int64_t nota = 0;
};

benchdb::PorTamanho<Banco> bancos;

void BM_AplicaTabelaRateio(benchmark::State& state) {
  Banco& b = bancos.De(static_cast<int>(state.range(0)));
  int linhas = 0;
  benchentrada::NaNotaEntrada(b.nota, [&](TF_Nota_Entrada_Detalhe_Novo& d,
                                          vcl::ScriptedResponder& respostas) {
    d.PageControl1->UserSelectTab(d.TabSheetCusto);
    // The commitment chart hides the bar; the command is the same in either chart.
    d.pnDistribuicaoFinanceiraTopo->SetVisible(true);
    d.Edit2->SetFocus();
    d.Edit2->UserType(std::to_string(kTabela));
    vcl::UserKey(d.Edit2, vcl::VK_TAB);
    for (auto _ : state) {
      state.PauseTiming();
      b.LimpaLinhas();
      respostas.Expect(vcl::DialogKind::MessageDlg, vcl::mrYes,
                       "Deseja incluir a Distribuição Financeira com base na Tabela Rateio por "
                       "Filial?");
      state.ResumeTiming();
      vcl::UserClick(d.SpeedButton3);
    }
    linhas = d.Q_DistribuicaoCusto->RecordCount();
  });
  state.counters["linhas"] = linhas;
}
BENCHMARK(BM_AplicaTabelaRateio)
    ->Arg(kLinhasTabela)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

void BM_PesquisaContaContabil(benchmark::State& state) {
  Banco& b = bancos.De(static_cast<int>(state.range(0)));
  b.LimpaLinhas();
  int ofertas = 0;
  benchentrada::NaNotaEntrada(b.nota, [&](TF_Nota_Entrada_Detalhe_Novo& d,
                                          vcl::ScriptedResponder& respostas) {
    d.PageControl1->UserSelectTab(d.TabSheetCusto);
    respostas.Modal("F_Nota_Entrada_Detalhe_Custo_Novo", [&](vcl::TForm& f) {
      auto& l = dynamic_cast<TF_Nota_Entrada_Detalhe_Custo_Novo&>(f);
      for (auto _ : state) {
        respostas.Modal("F_PesquisaGlobal2", [&](vcl::TForm& p) {
          auto& pesquisa = dynamic_cast<TF_PesquisaGlobal2&>(p);
          ofertas = pesquisa.Query->RecordCount();
          vcl::UserClick(pesquisa.B_Cancela);
        });
        vcl::UserClick(l.b_ContaContabil);
      }
      l.Cancela();
      l.SetModalResult(vcl::mrCancel);
    });
    vcl::UserClick(d.b_AdicionaCusto);
  });
  state.counters["contas"] = ofertas;
}
BENCHMARK(BM_PesquisaContaContabil)
    ->Arg(kContas)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
  return benchdb::Executa(argc, argv, [] { bancos.Fecha(); });
}
