// A purchase order of 500 items linked to an inbound note in the detail window over the demo:
// the clerk types the order in "Detalhes Ordem Compra" and saves; the link is stored, the
// database makes the note's 500 items, the orders' totals go into the note and the note is
// saved with them.
// Goal: under 2 s.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/BenchDatabase.h"
#include "bench/inbound/BancoDemoEntrada.h"
#include "frame/DataModuleLibrary.h"
#include "frame/Modulo.h"
#include "hostdb/Demo.h"
#include "hostdb/Schema.h"
#include "hostdb/StandIns.h"
#include "hostdb/demo/inbound/DemoOrdensCompraEntrada.h"
#include "inbound/JanelasNotaEntrada.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Ordem_Novo.h"
#include "inbound/intake/U_Nota_Entrada_Novo.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/DateTime.h"
#include "platform/vcl/ScriptedResponder.h"
#include "platform/vcl/Simulate.h"
#include "platform/vcl/Vcl.h"

namespace {

constexpr int kItens = 500;
const rtl::TDateTime kHoje = rtl::EncodeDate(2026, 3, 16);

struct Banco : benchentrada::TBancoDemo {
  explicit Banco(int itens) : TBancoDemo(kHoje) {
    db.StartTransaction();
    benchdb::Numeros(db, itens);
    nota = hostdb::CriaNotaAguardandoOrdensDemo(db);
    // The dollar order of the demo grown to `itens` items of two materials.
    hostdb::Exec(db, "DELETE FROM ZELTA_MAT.ITEM_COMPRA WHERE SEQUENCIAL_ORDEM_COMPRA = :O",
                 {{"O", hostdb::kOrdemDolarDemo}});
    hostdb::Exec(db,
                 "INSERT INTO ZELTA_MAT.ITEM_COMPRA (SEQUENCIAL_ITEM_COMPRA,"
                 " SEQUENCIAL_ORDEM_COMPRA, CODIGO_MATERIAL, DESCRICAO, CODIGO_UNIDADE_MEDIDA,"
                 " QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL, CODIGO_NATUREZA_OPERACAO,"
                 " ALIQUOTA_ICMS, QUANTIDADE_RECEBIDA, APROVADO)"
                 " SELECT 7000000 + I, :O, DECODE(MOD(I, 2), 0, 5001, 5003), 'ITEM', 'UN', 2,"
                 " 10 + MOD(I, 7), 2 * (10 + MOD(I, 7)), 1101, 12, 0, 1 FROM BENCH_NUMERO",
                 {{"O", hostdb::kOrdemDolarDemo}});
    hostdb::Exec(db, "UPDATE ZELTA.CONFIG_ZELTA SET GERAR_ITEM_ENTRADA = 1");
    db.Commit();
    EntregaAoModulo();
  }
  // The note back without its order and items.
  void Desfaz() {
    db.StartTransaction();
    hostdb::Exec(db,
                 "DELETE FROM ZELTA_MAT.ORDEM_COMPRA_ENTREGUE WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                 {{"N", nota}});
    hostdb::Exec(db, "DELETE FROM ZELTA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                 {{"N", nota}});
    db.Commit();
  }
  std::int64_t nota = 0;
};

benchdb::PorTamanho<Banco> bancos;

void BM_VinculaOrdemCompra(benchmark::State& state) {
  Banco& b = bancos.De(static_cast<int>(state.range(0)));
  int itens = 0;
  benchentrada::NaNotaEntrada(b.nota, [&](TF_Nota_Entrada_Detalhe_Novo& d,
                                          vcl::ScriptedResponder& respostas) {
    for (auto _ : state) {
      state.PauseTiming();
      b.Desfaz();
      respostas.Modal("F_Nota_Entrada_Detalhe_Ordem_Novo", [&](vcl::TForm& o) {
        auto& dlg = dynamic_cast<TF_Nota_Entrada_Detalhe_Ordem_Novo&>(o);
        dlg.DBEdit1->SetFocus();
        dlg.DBEdit1->UserType("OC-62002");
        vcl::UserClick(dlg.B_Grava);
      });
      state.ResumeTiming();
      vcl::UserClick(d.b_add_ordem);
    }
    itens = d.Q_Item_Entrada->RecordCount();
  });
  state.counters["itens"] = itens;
}
BENCHMARK(BM_VinculaOrdemCompra)
    ->Arg(kItens)
    ->Arg(2 * kItens)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
  return benchdb::Executa(argc, argv, [] { bancos.Fecha(); });
}
