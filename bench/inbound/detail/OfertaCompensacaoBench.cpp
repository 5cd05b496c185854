// The offer of a supplier's open receivables to offset against an inbound note: the dialog
// created, its list read (the open value of every open receivable of the client, those already
// offset against the note left out) and shown with its footer sum, for a client-supplier with
// 10,000 open receivables beside as many settled ones, and at twice that history.
// Goal: under 300 ms.
#include <benchmark/benchmark.h>

#include "bench/BenchDatabase.h"
#include "bench/inbound/BancoDemoEntrada.h"
#include "frame/DataModuleLibrary.h"
#include "frame/Modulo.h"
#include "hostdb/Demo.h"
#include "hostdb/Schema.h"
#include "hostdb/StandIns.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Titulos_Compensacao.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/DateTime.h"
#include "platform/vcl/Vcl.h"

namespace {

const rtl::TDateTime kHoje = rtl::EncodeDate(2026, 3, 16);

struct Banco : benchentrada::TBancoDemo {
  explicit Banco(int abertos) : TBancoDemo(kHoje) {
    db.StartTransaction();
    benchdb::Numeros(db, 2 * abertos);
    nota = hostdb::Scalar(db,
                          "SELECT SEQUENCIAL_NOTA_ENTRADA FROM ZELTA_MAT.NOTA_ENTRADA"
                          " WHERE NOTA_ENTRADA = 45101 AND CODIGO_EMPRESA = 1")
               .AsInteger();
    // The client's open receivables, some partly received, and as many settled ones.
    hostdb::Exec(db,
                 "INSERT INTO ZELTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA,"
                 " CODIGO_EMPRESA_LOCAL, NUMERO_TITULO, VALOR, VALOR_RECEBIDO, DATA_EMISSAO,"
                 " DATA_VENCIMENTO, DATA_BAIXA, CODIGO_CLIENTE, CODIGO_INDICE)"
                 " SELECT 7000000 + I, 1, 1, 'B' || I, 100 + MOD(I, 50), MOD(I, 3) * 10,"
                 " :EMI, :EMI + MOD(I, 90), CASE WHEN I > :ABERTOS THEN :EMI END, :C, 1"
                 " FROM BENCH_NUMERO",
                 {{"EMI", kHoje - 60}, {"ABERTOS", abertos}, {"C", hostdb::kClienteEntradaDemo}});
    // A few already offset against the note.
    hostdb::Exec(db,
                 "INSERT INTO ZELTA_MAT.NOTA_ENTRADA_COMPENSACAO (ID_NOTA_ENTRADA_COMPENSACAO,"
                 " SEQUENCIAL_NOTA_ENTRADA, SEQUENCIAL_TITULO_RECEBER)"
                 " SELECT I, :N, 7000000 + I FROM BENCH_NUMERO WHERE I <= 20",
                 {{"N", nota}});
    db.Commit();
    EntregaAoModulo();
  }
  std::int64_t nota = 0;
};

benchdb::PorTamanho<Banco> bancos;

void BM_OfertaTitulosReceber(benchmark::State& state) {
  Banco& b = bancos.De(static_cast<int>(state.range(0)));
  int linhas = 0;
  double soma = 0;
  for (auto _ : state) {
    auto* f = new TF_Nota_Entrada_Detalhe_Titulos_Compensacao(nullptr);
    f->vSequencialNotaEntrada = static_cast<double>(b.nota);
    f->AbreTitulos(rtl::Variant(hostdb::kClienteEntradaDemo), rtl::Variant(1), rtl::Variant(1));
    linhas = f->view_Titulo->ViewRowCount();
    soma = f->view_Titulo->FooterSummaryValue(0).AsFloat();
    f->Free();
  }
  state.counters["linhas"] = linhas;
  state.counters["soma"] = soma;
}
BENCHMARK(BM_OfertaTitulosReceber)
    ->Arg(10000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
  return benchdb::Executa(argc, argv, [] { bancos.Fecha(); });
}
