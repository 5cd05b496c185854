// The computations of the item window over every item of a note of 1,000 items, without the
// window, over the demo: for each item its goods value and total, its average unit cost along
// the note's complement chain, and its tax state with every base and value recomputed (the
// situations, the CFOP, the ICMS with the apportionment of the note's expenses), each item
// written back into the items query, as the window and the detail's recalculation do: one
// pass over the note, whose category, chain, situations and CFOPs are read once for it.
// Goal: under 1 s for 1,000 items; 2,000 items show whether the cost grows faster than the
// items. Beside them, the same run's yardstick: 1,000 one-row reads on the same engine, what a
// round trip per item would cost on this machine under its present load.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/BenchDatabase.h"
#include "bench/inbound/BancoDemoEntrada.h"
#include "frame/routines/LeiturasNota.h"
#include "frame/Modulo.h"
#include "hostdb/Demo.h"
#include "hostdb/Schema.h"
#include "hostdb/StandIns.h"
#include "inbound/item/SituacaoImpostoItemEntrada.h"
#include "inbound/item/ValoresItemEntrada.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/DateTime.h"

namespace {

using namespace itementrada;

constexpr int kItens = 1000;
const rtl::TDateTime kHoje = rtl::EncodeDate(2026, 3, 16);

struct Banco : benchentrada::TBancoDemo {
  explicit Banco(int itens) : TBancoDemo(kHoje) {
    db.StartTransaction();
    benchdb::Numeros(db, itens);
    auto chave = [this](int numero) {
      return hostdb::Scalar(db,
                            "SELECT SEQUENCIAL_NOTA_ENTRADA FROM ZELTA_MAT.NOTA_ENTRADA"
                            " WHERE NOTA_ENTRADA = :N AND CODIGO_EMPRESA = 1",
                            {{"N", numero}})
          .AsInteger();
    };
    nota = chave(45101);
    complemento = chave(45102);
    hostdb::Exec(db, "DELETE FROM ZELTA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA IN (:N, :C)",
                 {{"N", nota}, {"C", complemento}});
    // 1,000 taxed items of two materials; the second note complements the first's price.
    hostdb::Exec(
        db,
        "INSERT INTO ZELTA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA,"
        " CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, DESCRICAO, CODIGO_UNIDADE_MEDIDA, QUANTIDADE,"
        " QUANTIDADE_UND, QUANTIDADE_CONVERSAO, VALOR_UNITARIO, VALOR_UNITARIO_ITEM, VALOR_TOTAL,"
        " VALOR_MERCADORIA, CODIGO_NATUREZA_OPERACAO, CODIGO_SITUACAO_TRIBUTARIA,"
        " SITUACAO_TRIBUTARIA_IPI, SITUACAO_TRIBUTARIA_PIS, ICMS, IPI, ALIQUOTA_PERCENTUAL_PIS,"
        " ALIQUOTA_PERCENTUAL_COFINS, BASE_CALCULO_ICMS, VALOR_ICMS_NFE, DESCONTO_NOTA,"
        " DESPESAS_ACESSORIAS, VALOR_DESCONTO_ITEM, CREDITA_ICMS, CREDITA_PIS, CREDITA_COFINS)"
        " SELECT 5000000 + I, :N, DECODE(MOD(I, 2), 0, 5001, 5003), :A, 'ITEM', 'UN', 2, 2, 2,"
        " 5 + MOD(I, 7), 5 + MOD(I, 7), 10 + 2 * MOD(I, 7), 10 + 2 * MOD(I, 7), 1101, '000',"
        " '00', '50', 12, 5, 1.65, 7.6, 0, 0, 0, 0, 0, 1, 1, 1 FROM BENCH_NUMERO",
        {{"N", nota}, {"A", hostdb::kAlmoxarifadoEntradaDemo}});
    hostdb::Exec(db,
                 "INSERT INTO ZELTA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA,"
                 " SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, DESCRICAO,"
                 " CODIGO_UNIDADE_MEDIDA, QUANTIDADE, QUANTIDADE_UND, QUANTIDADE_CONVERSAO,"
                 " VALOR_MERCADORIA, VALOR_TOTAL)"
                 " SELECT 5900000 + I, :C, DECODE(MOD(I, 2), 0, 5001, 5003), :A, 'COMPLEMENTO',"
                 " 'UN', 0, 0, 0, 50, 50 FROM BENCH_NUMERO WHERE I <= 2",
                 {{"C", complemento}, {"A", hostdb::kAlmoxarifadoEntradaDemo}});
    hostdb::Exec(db,
                 "UPDATE ZELTA_MAT.NOTA_ENTRADA SET TOTAL_PRODUTOS = (SELECT SUM(VALOR_TOTAL)"
                 " FROM ZELTA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N),"
                 " DESPESAS_ACESSORIAS = 150, DESCONTOS = 0 WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                 {{"N", nota}});
    hostdb::Exec(db,
                 "UPDATE ZELTA_MAT.NOTA_ENTRADA SET TOTAL_PRODUTOS = 100,"
                 " (NOTA_COMPLEMENTO, SERIE_COMPLEMENTO, CODIGO_FORNECEDOR) = (SELECT NOTA_ENTRADA,"
                 " SERIE, CODIGO_FORNECEDOR FROM ZELTA_MAT.NOTA_ENTRADA"
                 " WHERE SEQUENCIAL_NOTA_ENTRADA = :N) WHERE SEQUENCIAL_NOTA_ENTRADA = :C",
                 {{"N", nota}, {"C", complemento}});
    db.Commit();
    EntregaAoModulo();
  }
  std::int64_t nota = 0;
  std::int64_t complemento = 0;
};

benchdb::PorTamanho<Banco> bancos;

void BM_CalculoItensNota(benchmark::State& state) {
  Banco& b = bancos.De(static_cast<int>(state.range(0)));
  data::TQuery notaQ(&b.db);
  notaQ.SetSQLText("SELECT * FROM ZELTA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N");
  notaQ.ParamByName("N")->SetAsInteger(b.nota);
  notaQ.Open();
  const TNotaCusto notaCusto = LeNotaCusto(notaQ);
  TNotaImposto notaImposto = LeNotaImposto(notaQ);
  const TCategoriaImposto categoria =
      LeCategoriaImposto(b.db, notaImposto.SequencialCategoriaEntrada);
  data::TQuery itens(&b.db);
  // With the situation's tax type, as the detail window's items query carries it.
  itens.SetSQLText(
      "SELECT I.*, S.CODIGO_TIPO_TRIBUTACAO FROM ZELTA_MAT.ITEM_ENTRADA I"
      " LEFT JOIN ZELTA_FIS.SITUACAO_TRIBUTARIA S"
      " ON S.CODIGO_SITUACAO_TRIBUTARIA = I.CODIGO_SITUACAO_TRIBUTARIA"
      " WHERE I.SEQUENCIAL_NOTA_ENTRADA = :N ORDER BY I.SEQUENCIAL_ITEM_ENTRADA");
  itens.ParamByName("N")->SetAsInteger(b.nota);
  itens.SetCachedUpdates(true);
  TFlagsVerificaSituacao flags;
  flags.atualiza_base = flags.atualiza_valor_imposto = flags.atualiza_base_ipi =
      flags.atualiza_valor_ipi = flags.atualiza_base_pis_cofins = flags.atualiza_base_iss =
          flags.atualiza_valor_pis = flags.atualiza_valor_cofins = flags.atualiza_valor_iss = true;
  TContextoImposto contexto;
  contexto.ItemEmEdicao = true;
  int calculados = 0;
  double custo = 0;
  double icms = 0;
  for (auto _ : state) {
    itens.Close();
    itens.Open();
    calculados = 0;
    icms = 0;
    TLeiturasNota leituras;
    TEstadoImposto estado;
    PreparaImpostoExibicao(b.db, notaImposto, LeImpostoItem(itens), estado);
    estado.ImpostoEntradaAutomatico =
        VerificaImpostoEntradaAutomatico(b.db, notaImposto.SequencialCategoriaEntrada,
                                         notaImposto.DataEntrada)
            .Automatico;
    for (itens.First(); !itens.Eof(); itens.Next()) {
      itens.Edit();
      TValoresItem v = LeValoresItem(itens);
      Valor_Total_Item(v);
      Valor_Total(v);
      custo = Valor_Unitario(b.db, notaCusto, v, {}, TModoCusto::Janela, &leituras).Novo;
      GravaValoresItem(v, itens);
      TImpostoItem t = LeImpostoItem(itens);
      verifica_situacao(b.db, t.CodigoSituacaoTributaria, t.SituacaoTributariaIpi,
                        t.SituacaoTributariaPis, flags, t, notaImposto, categoria, contexto,
                        estado, &leituras);
      GravaImpostoItem(t, itens);
      icms += t.ValorIcmsNfe;
      itens.Post();
      ++calculados;
    }
    itens.CancelUpdates();
  }
  state.counters["itens"] = calculados;
  state.counters["custo_ultimo"] = custo;
  state.counters["icms"] = icms;
}
BENCHMARK(BM_CalculoItensNota)->Arg(kItens)->Arg(2 * kItens)->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// The yardstick: one bound one-row read per item of the note.
void BM_ReguaLeituras(benchmark::State& state) {
  Banco& b = bancos.De(kItens);
  data::TQuery q(&b.db);
  q.SetSQLText("SELECT VALOR_TOTAL FROM ZELTA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_ITEM_ENTRADA = :I");
  double soma = 0;
  for (auto _ : state) {
    soma = 0;
    for (int i = 1; i <= kItens; ++i) {
      q.Close();
      q.ParamByName("I")->SetAsInteger(5000000 + i);
      q.Open();
      soma += q.Fields()[0]->AsFloat();
    }
  }
  state.counters["soma"] = soma;
}
BENCHMARK(BM_ReguaLeituras)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
  return benchdb::Executa(argc, argv, [] { bancos.Fecha(); });
}
