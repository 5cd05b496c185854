// "&Fechar Nota" clicked on a purchase note of 500 items in the detail window over the demo:
// the database's comparison with the purchase order (one obligatory divergence per material
// ordered short), the payables' observations, the counts and the save of the situation, as one
// step. The tax authority is not consulted, so its own time is left out.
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
#include "hostdb/demo/inbound/DemoFechamentoNotaEntrada.h"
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
                          " WHERE NOTA_ENTRADA = :N AND CODIGO_EMPRESA = 1",
                          {{"N", hostdb::kNotaFechaDivergenciaDemo}})
               .AsInteger();
    hostdb::Exec(db, "DELETE FROM ZELTA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                 {{"N", nota}});
    // 500 items of the two demo materials, twice what was ordered of each.
    hostdb::Exec(
        db,
        "INSERT INTO ZELTA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA,"
        " CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, DESCRICAO, CODIGO_UNIDADE_MEDIDA, QUANTIDADE,"
        " QUANTIDADE_UND, QUANTIDADE_CONVERSAO, VALOR_UNITARIO, VALOR_UNITARIO_ITEM, VALOR_TOTAL,"
        " VALOR_MERCADORIA, CODIGO_NATUREZA_OPERACAO, CODIGO_SITUACAO_TRIBUTARIA, ICMS,"
        " BASE_CALCULO_ICMS, VALOR_ICMS_NFE, DESCONTO_NOTA, DESPESAS_ACESSORIAS, ACRESCIMO_NOTA,"
        " VALOR_DESCONTO_ITEM, TRIBUTACAO_ALTERADA_MANUAL)"
        " SELECT 5100000 + I, :N, DECODE(MOD(I, 2), 0, :M1, :M2), :A, 'ITEM', 'UN', 1, 1, 1,"
        " 38.5, 38.5, 38.5, 38.5, 1101, '000', 12, 38.5, 4.62, 0, 0, 0, 0, 0 FROM BENCH_NUMERO",
        {{"N", nota},
         {"M1", hostdb::kMaterialKitFechamentoDemo},
         {"M2", hostdb::kMaterialComponenteFechamentoDemo},
         {"A", hostdb::kAlmoxarifadoEntradaDemo}});
    hostdb::Exec(db,
                 "INSERT INTO ZELTA_MAT.ITEM_COMPRA (SEQUENCIAL_ITEM_COMPRA,"
                 " SEQUENCIAL_ORDEM_COMPRA, CODIGO_MATERIAL, DESCRICAO, CODIGO_UNIDADE_MEDIDA,"
                 " QUANTIDADE, VALOR_UNITARIO) VALUES (5100001, :O, :M, 'BANDEJA', 'UN', 125, 38.5)",
                 {{"O", hostdb::kNotaFechaDivergenciaDemo},
                  {"M", hostdb::kMaterialComponenteFechamentoDemo}});
    hostdb::Exec(db,
                 "UPDATE ZELTA_MAT.ITEM_COMPRA SET QUANTIDADE = 125 WHERE SEQUENCIAL_ORDEM_COMPRA = :O",
                 {{"O", hostdb::kNotaFechaDivergenciaDemo}});
    hostdb::Exec(db,
                 "UPDATE ZELTA_MAT.NOTA_ENTRADA SET TOTAL_PRODUTOS = (SELECT SUM(VALOR_TOTAL)"
                 " FROM ZELTA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N),"
                 " VALOR_TOTAL = (SELECT SUM(VALOR_TOTAL) FROM ZELTA_MAT.ITEM_ENTRADA"
                 " WHERE SEQUENCIAL_NOTA_ENTRADA = :N) WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                 {{"N", nota}});
    db.Commit();
    EntregaAoModulo();
  }
  std::int64_t nota = 0;
};

benchdb::PorTamanho<Banco> bancos;

void BM_FechaNotaEntrada(benchmark::State& state) {
  Banco& b = bancos.De(kItens);
  std::string situacao;
  benchentrada::NaNotaEntrada(b.nota, [&](TF_Nota_Entrada_Detalhe_Novo& d,
                                          vcl::ScriptedResponder&) {
    // Blocked by its divergences the note stays editable, so each click closes it again.
    for (auto _ : state) vcl::UserClick(d.b_conferir_nota);
    situacao = d.Situacao();
  });
  state.counters["divergencias_O"] = situacao == "D" ? 1 : 0;
}
BENCHMARK(BM_FechaNotaEntrada)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
  return benchdb::Executa(argc, argv, [] { bancos.Fecha(); });
}
