// "Despesa" of an inbound item's distribution tab for a supplier with 10,000 free trip expenses,
// and with twice as many: the item stored, the dialog opened on the supplier's expenses, the
// quick filter on "Descrição Veiculo" applied (all expenses are the truck's) and "Selecionar
// Todos" clicked, then the dialog left with "&Sair" and the item's lines read again.
// Goal: under 300 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/BenchDatabase.h"
#include "bench/inbound/BancoDemoEntrada.h"
#include "hostdb/demo/inbound/DemoContabilEntrada.h"
#include "hostdb/demo/inbound/DemoHistoricoBem.h"
#include "hostdb/demo/inbound/DemoNotasEntrada.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "inbound/item/U_Nota_Entrada_Detalhe_Item_Despesa_Novo.h"
#include "inbound/item/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "platform/rtl/DateTime.h"
#include "platform/vcl/ScriptedResponder.h"
#include "platform/vcl/Simulate.h"

namespace {

constexpr int kDespesas = 10000;
const rtl::TDateTime kHoje = rtl::EncodeDate(2026, 3, 16);

// Purchase 45101 distributed item by item, its item with one line already, and `tamanho`
// expenses of its supplier on company 1's fuel account.
struct Banco : benchentrada::TBancoDemo {
  explicit Banco(int tamanho) : TBancoDemo(kHoje) {
    db.StartTransaction();
    benchdb::Numeros(db, tamanho);
    nota = hostdb::Scalar(db,
                          "SELECT SEQUENCIAL_NOTA_ENTRADA FROM ZELTA_MAT.NOTA_ENTRADA"
                          " WHERE NOTA_ENTRADA = 45101 AND CODIGO_EMPRESA = 1")
               .AsInteger();
    hostdb::Exec(db, "UPDATE ZELTA.CONFIG_ZELTA SET PLANO_CONTAS_UNIFICADO = 0");
    hostdb::Exec(db,
                 "UPDATE ZELTA_MAT.ITEM_ENTRADA SET CODIGO_SITUACAO_TRIBUTARIA = '000'"
                 " WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                 {{"N", nota}});
    hostdb::Exec(db,
                 "UPDATE ZELTA_MAT.CATEGORIA_NOTA_ENTRADA SET ESTOQUE = 1,"
                 " OBJETO_CUSTO_ITEM_NOTA_ENTRADA = 1, INFORMAR_EQUIPAMENTO_ITEM = 1"
                 " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :C",
                 {{"C", hostdb::kCategoriaCompraDemo}});
    hostdb::Exec(
        db,
        "INSERT INTO ZELTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA (ID_OBJETO_CUSTO_ITEM_ENTRADA,"
        " SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, CODIGO_EMPENHO,"
        " CODIGO_OBJETO_CUSTO, VALOR, ID_BEM)"
        " SELECT 9000001, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO,"
        " :E, :O, 50, 69401 FROM ZELTA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
        {{"N", nota}, {"E", hostdb::kEmpenhoManutencaoDemo}, {"O", hostdb::kObjetoCustoFrotaDemo}});
    hostdb::Exec(db,
                 "INSERT INTO ZELTA_FIS.CTE_VIAGEM_DESPESA (ID_CTE_VIAGEM_DESPESA, ID_CTE_VIAGEM,"
                 " CODIGO_FORNECEDOR, QUANTIDADE, VALOR, ID_BEM, CODIGO_CONTA_CONTABIL,"
                 " CODIGO_OBJETO_CUSTO) SELECT 9000000 + I, 9000000 + I / 10, :F, 1,"
                 " 10 + MOD(I, 90), 69401, :C, :O FROM BENCH_NUMERO",
                 {{"F", hostdb::kFornecedorEntradaDemo},
                  {"C", hostdb::kContaFixaDemo},
                  {"O", hostdb::kObjetoCustoFrotaDemo}});
    db.Commit();
    EntregaAoModulo();
  }
  std::int64_t nota = 0;
};

benchdb::PorTamanho<Banco> bancos;

void BM_DespesaFiltraESeleciona(benchmark::State& state) {
  Banco& b = bancos.De(static_cast<int>(state.range(0)));
  RegistraJanelaItemEntradaNovo();
  int listadas = 0;
  std::string total;
  benchentrada::NaNotaEntrada(
      b.nota, [&](TF_Nota_Entrada_Detalhe_Novo& d, vcl::ScriptedResponder& respostas) {
        respostas.Modal("F_Nota_Entrada_Detalhe_Item_Novo", [&](vcl::TForm& f) {
          auto& j = dynamic_cast<TF_Nota_Entrada_Detalhe_Item_Novo&>(f);
          for (auto _ : state) {
            respostas.Modal("F_Nota_Entrada_Detalhe_Item_Despesa_Novo", [&](vcl::TForm& form) {
              auto& despesa = dynamic_cast<TF_Nota_Entrada_Detalhe_Item_Despesa_Novo&>(form);
              despesa.ComboCampo->UserSelect(3);
              despesa.ComboBox2->UserSelect(0);
              despesa.edPesquisa->SetText("volvo");
              vcl::UserClick(despesa.btnLocalizar);
              vcl::UserClick(despesa.btnMarcarTodosImportar);
              listadas = despesa.grdClientesView->ViewRowCount();
              total = despesa.lblTotal->Caption();
              vcl::UserClick(despesa.B_Sair);
            });
            vcl::UserClick(j.btnDespesa);
          }
          j.MainTable->CancelUpdates();
          if (j.MainTable->State() != data::dsBrowse) j.MainTable->Cancel();
          j.SetModalResult(vcl::mrCancel);
        });
        vcl::UserClick(d.b_modifica_item);
      });
  RegistraJanelaItemEntrada(nullptr);
  state.counters["despesas"] = listadas;
  state.SetLabel("total " + total);
}
BENCHMARK(BM_DespesaFiltraESeleciona)
    ->Arg(kDespesas)
    ->Arg(2 * kDespesas)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
  return benchdb::Executa(argc, argv, [] { bancos.Fecha(); });
}
