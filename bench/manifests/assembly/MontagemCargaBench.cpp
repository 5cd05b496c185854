// The order picker's lists over a busy company: 20,000 candidate orders of 10 items each
// (three quarters without manifest, the rest spread over 500 other manifests), 2,000 clients in
// 50 cities and 10 delivery sectors, a holiday in every fifth city. Each list runs on that, on
// twice as many candidates (range 2: its rows grow), and on the first with as many orders again
// billed on earlier manifests (range 3, a doubled history: what the lists show stays the same).
#include <benchmark/benchmark.h>

#include <string>

#include "bench/BenchDatabase.h"
#include "hostdb/Schema.h"
#include "hostdb/StandIns.h"
#include "manifests/assembly/MontagemCarga.h"
#include "platform/data/DBTables.h"

namespace {

constexpr int kPedidosBase = 20000;
constexpr int kItensPorPedido = 10;
constexpr int kClientes = 2000;
constexpr int kCidades = 50;
constexpr int kSetores = 10;
constexpr int kRomaneios = 500;
constexpr int kRomaneio = kRomaneios + 1;  // the manifest being assembled
const rtl::TDateTime kHoje = rtl::EncodeDate(2026, 12, 20);

class Base {
 public:
  explicit Base(int caso)
      : pedidos(kPedidosBase * (caso == 2 ? 2 : 1)), historico(caso == 3 ? kPedidosBase : 0) {
    benchdb::AbreHost(db, kHoje + 0.4);
    db.StartTransaction();
    Cadastros();
    Pedidos();
    Historico();
    db.Commit();
    benchdb::Manutencao(db);
  }

  data::TDatabase db;
  const int pedidos;
  const int historico;  // billed orders of earlier days, on manifests of their own

 private:
  void Sql(const char* sql) { db.Execute(sql); }
  void Repete(const char* sql, int n, const char* parametro = "I") {
    data::TQuery q(&db);
    q.SetSQLText(sql);
    for (int i = 1; i <= n; ++i) {
      q.ParamByName(parametro)->SetAsInteger(i);
      q.ExecSQL();
    }
  }

  void Cadastros() {
    Sql("INSERT INTO ZELTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'FRIGORIFICO')");
    Sql("INSERT INTO ZELTA_VEN.PARAMETROS (CODIGO_EMPRESA, DIAS_MAXIMO_ENTREGA) VALUES (1, 5)");
    Sql("INSERT INTO ZELTA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, OPERACAO) VALUES (1, "
        "'V')");
    Sql("INSERT INTO ZELTA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, NOME) VALUES (1, 'REP')");
    Sql("INSERT INTO ZELTA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO) VALUES (1, "
        "'BOLETO')");
    Repete("INSERT INTO ZELTA_VEN.SETOR_ENTREGA (ID_SETOR_ENTREGA, CODIGO_SETOR_ENTREGA, DESCRICAO)"
           " VALUES (:I, :I, 'SETOR ' || :I)",
           kSetores);
    Repete("INSERT INTO ZELTA_FIN.CIDADE (ID_CIDADE, CODIGO, DESCRICAO, UF)"
           " VALUES (:I, 4300 + :I, 'CIDADE ' || :I, 'RS')",
           kCidades);
    Repete("INSERT INTO ZELTA_VEN.SETOR_ENTREGA_CIDADE (ID_SETOR_ENTREGA, ID_CIDADE, ORDEM)"
           " VALUES (MOD(:I, 10) + 1, :I, :I)",
           kCidades);
    Repete("INSERT INTO ZELTA_VEN.FERIADO_CIDADE (ID_FERIADO_CIDADE, CODIGO_CIDADE, DATA, DESCRICAO)"
           " VALUES (:I, 4300 + :I * 5, TO_DATE('25/12/2000', 'DD/MM/YYYY'), 'NATAL')",
           kCidades / 5);
    Repete("INSERT INTO ZELTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO,"
           " CODIGO_UNIDADE_MEDIDA, PESO_LIQUIDO, PESO_BRUTO, QUANTIDADE_CAIXA, CODIGO_MATERIAL,"
           " QUANTIDADE_EMBALAGEM) VALUES (:I, :I, 'PRODUTO ' || :I, 'KG', 1, 1.05, 1, :I, 1)",
           40);
    Repete("INSERT INTO ZELTA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL,"
           " NOME_FANTAZIA, ENDERECO, NUMERO, CIDADE, CODIGO_CIDADE, ID_SETOR_ENTREGA)"
           " VALUES (:I, :I, 'CLIENTE ' || :I, 'FANTASIA ' || :I, 'RUA ' || :I, '1', 'CIDADE',"
           " MOD(:I, 50) + 1, MOD(:I, 10) + 1)",
           kClientes);
    Repete("INSERT INTO ZELTA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA, SITUACAO)"
           " VALUES (:I, 1, SYSDATE, 'A')",
           kRomaneio);
  }

  // Every fourth order is on one of the other manifests; ten items each.
  void Pedidos() {
    benchdb::Numeros(db, pedidos + historico);
    data::TQuery q(&db);
    q.SetSQLText(
        "INSERT INTO ZELTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, NUMERO_PEDIDO,"
        " DATA_EMISSAO, CODIGO_CLIENTE, SITUACAO, SEQUENCIAL_ROMANEIO, DATA_ENTREGA, DATA_CHEGADA,"
        " SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_REPRESENTANTE, ID_ESPECIE_COBRANCA)"
        " SELECT N.I, 1, N.I, CAST(:HOJE AS DATE) - MOD(N.I, 7), MOD(N.I, :CLIENTES) + 1, 'A',"
        "        CASE WHEN MOD(N.I, 4) = 0 THEN MOD(FLOOR(N.I / 4), :ROMANEIOS) + 1 END,"
        "        CAST(:HOJE AS DATE) - MOD(N.I, 7), CAST(:HOJE AS DATE) - MOD(N.I, 7), 1, 1, 1"
        "   FROM BENCH_NUMERO N WHERE N.I <= :PEDIDOS ORDER BY N.I");
    q.ParamByName("HOJE")->SetAsDate(kHoje);
    q.ParamByName("CLIENTES")->SetAsInteger(kClientes);
    q.ParamByName("ROMANEIOS")->SetAsInteger(kRomaneios);
    q.ParamByName("PEDIDOS")->SetAsInteger(pedidos);
    q.ExecSQL();
    q.SetSQLText(
        "INSERT INTO ZELTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO,"
        " SEQUENCIAL_PRODUTO, TIPO_UNIDADE_MEDIDA, QUANTIDADE, QUANTIDADE_FATURAR, VALOR_UNITARIO)"
        " SELECT (P.SEQUENCIAL_PEDIDO - 1) * :ITENS + K.I, P.SEQUENCIAL_PEDIDO,"
        "        MOD(P.SEQUENCIAL_PEDIDO + K.I - 1, 40) + 1, 'P', 9 + K.I, 9 + K.I, 21.9"
        "   FROM ZELTA_VEN.PEDIDO P, BENCH_NUMERO K WHERE K.I <= :ITENS ORDER BY 1");
    q.ParamByName("ITENS")->SetAsInteger(kItensPorPedido);
    q.ExecSQL();
  }

  // The history: billed orders of the two months before, ten items each, on 2,000 manifests.
  void Historico() {
    if (historico == 0) return;
    data::TQuery q(&db);
    q.SetSQLText(
        "INSERT INTO ZELTA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA, SITUACAO)"
        " SELECT :R + N.I, 1, CAST(:HOJE AS DATE) - 60 + MOD(N.I, 55), 'A'"
        " FROM BENCH_NUMERO N WHERE N.I <= 2000 ORDER BY N.I");
    q.ParamByName("R")->SetAsInteger(kRomaneio);
    q.ParamByName("HOJE")->SetAsDate(kHoje);
    q.ExecSQL();
    q.SetSQLText(
        "INSERT INTO ZELTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, NUMERO_PEDIDO,"
        " DATA_EMISSAO, CODIGO_CLIENTE, SITUACAO, SEQUENCIAL_ROMANEIO, DATA_ENTREGA, DATA_CHEGADA,"
        " SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_REPRESENTANTE, ID_ESPECIE_COBRANCA)"
        " SELECT :P + N.I, 1, :P + N.I, CAST(:HOJE AS DATE) - 60 + MOD(N.I, 55),"
        " MOD(N.I, :CLIENTES) + 1, 'F', :R + 1 + MOD(N.I, 2000),"
        " CAST(:HOJE AS DATE) - 59 + MOD(N.I, 55), CAST(:HOJE AS DATE) - 59 + MOD(N.I, 55), 1, 1, 1"
        " FROM BENCH_NUMERO N WHERE N.I <= :H ORDER BY N.I");
    q.ParamByName("P")->SetAsInteger(pedidos);
    q.ParamByName("HOJE")->SetAsDate(kHoje);
    q.ParamByName("CLIENTES")->SetAsInteger(kClientes);
    q.ParamByName("R")->SetAsInteger(kRomaneio);
    q.ParamByName("H")->SetAsInteger(historico);
    q.ExecSQL();
    q.SetSQLText(
        "INSERT INTO ZELTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO,"
        " SEQUENCIAL_PRODUTO, TIPO_UNIDADE_MEDIDA, QUANTIDADE, QUANTIDADE_FATURAR, VALOR_UNITARIO,"
        " EXPEDIDO, QUANTIDADE_EXPEDIDO)"
        " SELECT (P.SEQUENCIAL_PEDIDO - 1) * :ITENS + K.I, P.SEQUENCIAL_PEDIDO,"
        "        MOD(P.SEQUENCIAL_PEDIDO + K.I - 1, 40) + 1, 'P', 9 + K.I, 9 + K.I, 21.9, 1,"
        " 9 + K.I"
        "   FROM ZELTA_VEN.PEDIDO P, BENCH_NUMERO K"
        "  WHERE P.SEQUENCIAL_PEDIDO > :P AND K.I <= :ITENS ORDER BY 1");
    q.ParamByName("ITENS")->SetAsInteger(kItensPorPedido);
    q.ParamByName("P")->SetAsInteger(pedidos);
    q.ExecSQL();
  }
};

// Dropped by main.
benchdb::PorTamanho<Base> bases;

Base& Dados(benchmark::State& state) {
  return bases.De(static_cast<int>(state.range(0)));
}

void Abre(benchmark::State& state, data::TQuery& q) {
  auto abre = [&q] {
    q.Close();
    q.Open();
    return q.RecordCount();
  };
  benchdb::Aquece(abre);
  int linhas = 0;
  for (auto _ : state) {
    linhas = abre();
    benchmark::DoNotOptimize(linhas);
  }
  state.counters["linhas"] = linhas;
}

void Lista(benchmark::State& state, const char* base, const char* ordem) {
  Base& b = Dados(state);
  TConsultaPedidos c = MontaConsultaPedidos(base, ordem, "E", {}, {},
                                            TPreferenciaFaturamento::Vencidas, kHoje);
  data::TQuery q(&b.db);
  q.SetSQLText(c.sql);
  for (const auto& [nome, valor] : c.parametros) q.ParamByName(nome)->SetValue(valor);
  q.ParamByName("CODIGO_EMPRESA")->SetAsInteger(1);
  if (data::TParam* s = q.Params().FindParam("DATA_SAIDA")) s->SetAsDate(kHoje);
  if (data::TParam* r = q.Params().FindParam("SEQUENCIAL_ROMANEIO")) r->SetAsInteger(kRomaneio);
  Abre(state, q);
}

// "Pedidos Disponíveis": the 15,000 (30,000) orders without manifest.
void BM_PedidosDisponiveis(benchmark::State& state) {
  Lista(state, kSqlPedidoDisponivel, kOrdemPedidoDisponivel);
}
BENCHMARK(BM_PedidosDisponiveis)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

// "Pedidos Montados": the 5,000 (10,000) orders on other manifests.
void BM_PedidosMontados(benchmark::State& state) {
  Lista(state, kSqlPedidoMontado, kOrdemPedidoMontado);
}
BENCHMARK(BM_PedidosMontados)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

// "Setor Entrega": the orders without manifest per sector and city.
void BM_PedidosSetor(benchmark::State& state) {
  Base& b = Dados(state);
  data::TQuery q(&b.db);
  q.SetSQLText(kSqlPedidoSetor);
  q.ParamByName("CODIGO_EMPRESA")->SetAsInteger(1);
  Abre(state, q);
}
BENCHMARK(BM_PedidosSetor)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  bases.Fecha();
  return 0;
}
