// The note's accessory expenses changed on a note of 500 items, in the detail window over the
// demo: the spread of the expenses over every item with its ICMS, its financial distribution,
// the remainder on the largest item and the note's tax lines made again, as one step.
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
#include "inbound/JanelasNotaEntrada.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Novo.h"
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
  explicit Banco(int) : TBancoDemo(kHoje) {
    db.StartTransaction();
    benchdb::Numeros(db, kItens);
    nota = hostdb::Scalar(db,
                          "SELECT SEQUENCIAL_NOTA_ENTRADA FROM ZELTA_MAT.NOTA_ENTRADA"
                          " WHERE NOTA_ENTRADA = 45101 AND CODIGO_EMPRESA = 1")
               .AsInteger();
    hostdb::Exec(db, "DELETE FROM ZELTA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                 {{"N", nota}});
    // 500 taxed items of two materials, each with a line of cost distribution.
    hostdb::Exec(
        db,
        "INSERT INTO ZELTA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA,"
        " CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, DESCRICAO, CODIGO_UNIDADE_MEDIDA, QUANTIDADE,"
        " QUANTIDADE_UND, QUANTIDADE_CONVERSAO, VALOR_UNITARIO, VALOR_UNITARIO_ITEM, VALOR_TOTAL,"
        " VALOR_MERCADORIA, CODIGO_NATUREZA_OPERACAO, CODIGO_SITUACAO_TRIBUTARIA, ICMS,"
        " BASE_CALCULO_ICMS, VALOR_ICMS_NFE, DESCONTO_NOTA, DESPESAS_ACESSORIAS, ACRESCIMO_NOTA,"
        " VALOR_DESCONTO_ITEM, TRIBUTACAO_ALTERADA_MANUAL)"
        " SELECT 5000000 + I, :N, DECODE(MOD(I, 2), 0, 5001, 5003), :A, 'ITEM', 'UN', 1, 1, 1,"
        " 10 + MOD(I, 7), 10 + MOD(I, 7), 10 + MOD(I, 7), 10 + MOD(I, 7), 1101, '000', 12,"
        " 10 + MOD(I, 7), ROUND((10 + MOD(I, 7)) * 0.12, 2), 0, 0, 0, 0, 0 FROM BENCH_NUMERO",
        {{"N", nota}, {"A", hostdb::kAlmoxarifadoEntradaDemo}});
    hostdb::Exec(db,
                 "INSERT INTO ZELTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA (ID_OBJETO_CUSTO_ITEM_ENTRADA,"
                 " SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, VALOR)"
                 " SELECT 6000000 + I, :N, DECODE(MOD(I, 2), 0, 5001, 5003), :A, 10"
                 " FROM BENCH_NUMERO WHERE I <= 2",
                 {{"N", nota}, {"A", hostdb::kAlmoxarifadoEntradaDemo}});
    hostdb::Exec(db,
                 "UPDATE ZELTA_MAT.NOTA_ENTRADA SET TOTAL_PRODUTOS = (SELECT SUM(VALOR_TOTAL)"
                 " FROM ZELTA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N), CODIGO_PAIS = 55"
                 " WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                 {{"N", nota}});
    db.Commit();
    EntregaAoModulo();
  }
  std::int64_t nota = 0;
};

benchdb::PorTamanho<Banco> bancos;

void BM_RecalculoItensNota(benchmark::State& state) {
  Banco& b = bancos.De(kItens);
  int itens = 0;
  benchentrada::NaNotaEntrada(b.nota, [&](TF_Nota_Entrada_Detalhe_Novo& d,
                                          vcl::ScriptedResponder&) {
    double despesas = 0;
    for (auto _ : state) {
      despesas = despesas == 100 ? 150 : 100;
      d.MainTable->FieldByName("DESPESAS_ACESSORIAS")->SetAsFloat(despesas);
      d.new_despesas_acessorias = despesas;
      d.RecalculaImpostosItens();
    }
    itens = d.Q_Item_Entrada->RecordCount();
  });
  state.counters["itens"] = itens;
}
BENCHMARK(BM_RecalculoItensNota)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
  return benchdb::Executa(argc, argv, [] { bancos.Fecha(); });
}
