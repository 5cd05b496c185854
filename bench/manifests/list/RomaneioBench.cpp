// The manifest list and the four planning queries on a company's history: per year 10,000
// manifests holding 200,000 orders (invoices for most of them, a delivery control for some), and
// 5,000 closed orders waiting in ten delivery sectors, one of them large, for the day's 40
// manifests. Each list runs on one and on two years of history: what it shows stays the same, so
// its time should too.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "bench/BenchDatabase.h"
#include "hostdb/Schema.h"
#include "hostdb/StandIns.h"
#include "frame/DataModuleLibrary.h"
#include "frame/Modulo.h"
#include "manifests/list/ConsultasRomaneio.h"
#include "manifests/list/Romaneio.h"
#include "manifests/list/U_Romaneio.h"
#include "platform/data/DBTables.h"
#include "platform/vcl/Simulate.h"

namespace {

constexpr int kRomaneiosAno = 10000;
constexpr int kPedidosPorRomaneio = 20;  // 200,000 orders on manifests
constexpr int kPedidosAbertos = 5000;
constexpr int kRomaneiosDoDia = 40;
constexpr int kSetores = 10;
const rtl::TDateTime kHoje = rtl::EncodeDate(2026, 3, 16);

class Base {
 public:
  explicit Base(int anos) : romaneios(kRomaneiosAno * anos) {
    benchdb::AbreHost(db, kHoje + 0.4);
    db.StartTransaction();
    Cadastros();
    Historico();
    Abertos();
    db.Commit();
    benchdb::Manutencao(db);
  }

  data::TDatabase db;
  const int romaneios;

 private:
  void Sql(const char* sql) { db.Execute(sql); }

  void Cadastros() {
    Sql("INSERT INTO ZELTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'FRIGORIFICO')");
    Sql("INSERT INTO ZELTA_VEN.PARAMETROS (CODIGO_EMPRESA) VALUES (1)");
    Sql("INSERT INTO ZELTA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, OPERACAO) VALUES (1, "
        "'V')");
    Sql("INSERT INTO ZELTA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, NOME, COMPOSICAO) VALUES (1, "
        "'REP', 'S')");
    Sql("INSERT INTO ZELTA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO) VALUES (1, "
        "'BOLETO')");
    Sql("INSERT INTO ZELTA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, "
        "CAPACIDADE_CARGA) VALUES (1, 'ROTA SUL', 14000)");
    data::TQuery q(&db);
    q.SetSQLText(
        "INSERT INTO ZELTA_VEN.SETOR_ENTREGA (ID_SETOR_ENTREGA, CODIGO_SETOR_ENTREGA, DESCRICAO)"
        " VALUES (:I, :I, 'SETOR ' || :I)");
    for (int s = 1; s <= kSetores; ++s) {
      q.ParamByName("I")->SetAsInteger(s);
      q.ExecSQL();
    }
    q.SetSQLText(
        "INSERT INTO ZELTA_FRO.EQUIPAMENTO (CODIGO_EQUIPAMENTO, DESCRICAO, NUMERO_PLACA, "
        "CAPACIDADE_CARGA)"
        " VALUES (:I, 'CAMINHAO ' || :I, 'ABC' || :I, 12000)");
    for (int v = 1; v <= 20; ++v) {
      q.ParamByName("I")->SetAsInteger(v);
      q.ExecSQL();
    }
    // 2,000 clients: sector by number (a tenth without a sector), two delivery windows.
    q.SetSQLText(
        "INSERT INTO ZELTA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL, NOME_FANTAZIA,"
        " ENDERECO, NUMERO, CIDADE, UF, ID_SETOR_ENTREGA, ID_JANELA_ENTREGA)"
        " VALUES (:C, :C, 'CLIENTE ' || :C, 'FANTASIA ' || :C, 'RUA ' || :C, '1', 'LAJEADO',"
        " 'RS', :S, :J)");
    data::TQuery e(&db);
    e.SetSQLText(
        "INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, NOME, CEP, CIDADE, BAIRRO)"
        " VALUES (:C, 'CLIENTE ' || :C, '95900000', 'LAJEADO', 'CENTRO')");
    for (int c = 1; c <= 2000; ++c) {
      q.ParamByName("C")->SetAsInteger(c);
      // Sector 1 is the large one: half of the clients.
      int setor = c % 10 == 0 ? 0 : (c % 2 == 0 ? 1 : 2 + c % (kSetores - 1));
      data::TParam* s = q.ParamByName("S");
      s->SetDataType(data::ftInteger);
      if (setor)
        s->SetAsInteger(setor);
      else
        s->Clear();
      q.ParamByName("J")->SetAsInteger(1 + c % 2);
      q.ExecSQL();
      e.ParamByName("C")->SetAsInteger(c);
      e.ExecSQL();
    }
    q.SetSQLText(
        "INSERT INTO ZELTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO,"
        " CODIGO_UNIDADE_MEDIDA, PESO_LIQUIDO, PESO_BRUTO, QUANTIDADE_CAIXA, CODIGO_MATERIAL,"
        " VOLUME, QUANTIDADE_EMBALAGEM) VALUES (:P, :P, 'PRODUTO', :U, 1, 1.02, :Q, :M, 0.003, 1)");
    for (int p = 1; p <= 30; ++p) {
      q.ParamByName("P")->SetAsInteger(p);
      q.ParamByName("U")->SetAsString(p % 3 == 0 ? "UN" : "KG");
      q.ParamByName("Q")->SetAsInteger(p % 3 == 0 ? 12 : 1);
      q.ParamByName("M")->SetAsInteger(p % 3 == 0 ? p - 1 : p);
      q.ExecSQL();
    }
  }

  // The years of manifests, 20 orders each with two items; most billed. The manifests are
  // spread over the years before today; the last 40 are the day's, with 25 orders each.
  void Historico() {
    benchdb::Numeros(db, std::max(romaneios, kPedidosAbertos));
    data::TQuery q(&db);
    q.SetSQLText(
        "INSERT INTO ZELTA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA, SITUACAO,"
        " LIBERADO, CODIGO_VEICULO, SEQUENCIAL_TRANSPORTADORA, ID_SETOR_ENTREGA, OBSERVACOES)"
        " SELECT N.I, 1,"
        "        CASE WHEN N.I > :DIA THEN :AGORA"
        "             ELSE CAST(:ONTEM AS DATE) - FLOOR((:R - N.I) * 365 / :ANO) END,"
        "        CASE WHEN MOD(N.I, 97) = 0 THEN 'C' ELSE 'A' END,"
        "        CASE WHEN MOD(N.I, 3) = 0 THEN 1 ELSE 0 END, 1 + MOD(N.I, 20), 1,"
        "        1 + MOD(N.I, :SETORES), 'ROMANEIO ' || N.I"
        "   FROM BENCH_NUMERO N WHERE N.I <= :R ORDER BY N.I");
    q.ParamByName("R")->SetAsInteger(romaneios);
    q.ParamByName("DIA")->SetAsInteger(romaneios - kRomaneiosDoDia);
    q.ParamByName("ANO")->SetAsInteger(kRomaneiosAno);
    q.ParamByName("SETORES")->SetAsInteger(kSetores);
    q.ParamByName("AGORA")->SetAsDateTime(kHoje + 0.3);
    q.ParamByName("ONTEM")->SetAsDateTime(kHoje - 1);
    q.ExecSQL();
    // Order o of manifest k: numbered on from the orders of the manifests before it.
    q.SetSQLText(
        "INSERT INTO ZELTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, NUMERO_PEDIDO,"
        " DATA_EMISSAO, CODIGO_CLIENTE, SITUACAO, SEQUENCIAL_ROMANEIO, ORDEM_CARREGAMENTO, FECHADO,"
        " DATA_ENTREGA, SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_REPRESENTANTE, ID_ESPECIE_COBRANCA)"
        " SELECT X.P, 1, X.P, X.D, 1 + MOD(X.P, 2000), X.S, X.K, X.O, 1, X.D, 1, 1, 1"
        "   FROM (SELECT CASE WHEN R.SEQUENCIAL_ROMANEIO > :DIA"
        "                     THEN :DIA * :PR + (R.SEQUENCIAL_ROMANEIO - :DIA - 1) * :PD + O.I"
        "                     ELSE (R.SEQUENCIAL_ROMANEIO - 1) * :PR + O.I END P,"
        "                TRUNC(R.DATA) D, R.SEQUENCIAL_ROMANEIO K, O.I O,"
        "                CASE WHEN R.SEQUENCIAL_ROMANEIO <= :DIA"
        "                      AND MOD(R.SEQUENCIAL_ROMANEIO, 10) < 7 THEN 'F' ELSE 'A' END S"
        "           FROM ZELTA_VEN.ROMANEIO R, BENCH_NUMERO O"
        "          WHERE O.I <= CASE WHEN R.SEQUENCIAL_ROMANEIO > :DIA THEN :PD ELSE :PR END) X"
        "  ORDER BY X.P");
    q.ParamByName("DIA")->SetAsInteger(romaneios - kRomaneiosDoDia);
    q.ParamByName("PR")->SetAsInteger(kPedidosPorRomaneio);
    q.ParamByName("PD")->SetAsInteger(25);
    q.ExecSQL();
    // Two items per order, numbered on in the order's turn; a billed order's are shipped.
    q.SetSQLText(
        "INSERT INTO ZELTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO,"
        " SEQUENCIAL_PRODUTO, TIPO_UNIDADE_MEDIDA, QUANTIDADE, QUANTIDADE_FATURAR, VALOR_UNITARIO,"
        " EXPEDIDO, QUANTIDADE_PESO)"
        " SELECT (P.SEQUENCIAL_PEDIDO - 1) * 2 + T.I, P.SEQUENCIAL_PEDIDO,"
        "        1 + MOD(P.SEQUENCIAL_PEDIDO + T.I - 1, 30),"
        "        CASE WHEN T.I = 1 THEN 'P' ELSE 'U' END, 10, 10, 12.5,"
        "        CASE WHEN P.SITUACAO = 'F' THEN 1 ELSE 0 END,"
        "        CASE WHEN P.SITUACAO = 'F' THEN 9.8 ELSE 0 END"
        "   FROM ZELTA_VEN.PEDIDO P, BENCH_NUMERO T WHERE T.I <= 2"
        "  ORDER BY 1");
    q.ExecSQL();
    Sql("INSERT INTO ZELTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, SITUACAO,"
        " SEQUENCIAL_PEDIDO, SEQUENCIAL_ROMANEIO)"
        " SELECT SEQUENCIAL_PEDIDO, 1, 'I', SEQUENCIAL_PEDIDO, SEQUENCIAL_ROMANEIO"
        "   FROM ZELTA_VEN.PEDIDO WHERE SITUACAO = 'F' ORDER BY SEQUENCIAL_PEDIDO");
    Sql("INSERT INTO ZELTA_VEN.CONTROLE_PEDIDO_ENTREGAS (ID_CONTROLE_PEDIDO_ENTREGAS,"
        " SEQUENCIAL_PEDIDO, SEQUENCIAL_ROMANEIO, SEQUENCIAL_ROMANEIO_REENTREGA, SITUACAO)"
        " SELECT SEQUENCIAL_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_ROMANEIO,"
        " SEQUENCIAL_ROMANEIO + 1, 'F' FROM ZELTA_VEN.PEDIDO WHERE MOD(SEQUENCIAL_PEDIDO, 50) = 0");
    proximoPedido_ = (romaneios - kRomaneiosDoDia) * kPedidosPorRomaneio + kRomaneiosDoDia * 25;
    proximoItem_ = proximoPedido_ * 2;
  }

  // The closed orders no manifest holds yet, three items each.
  void Abertos() {
    data::TQuery q(&db);
    q.SetSQLText(
        "INSERT INTO ZELTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, NUMERO_PEDIDO,"
        " DATA_EMISSAO, CODIGO_CLIENTE, SITUACAO, ORDEM_CARREGAMENTO, FECHADO, DATA_ENTREGA,"
        " SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_REPRESENTANTE, ID_ESPECIE_COBRANCA,"
        " USUARIO_DIGITACAO)"
        " SELECT :P + N.I, 1, :P + N.I, CAST(:HOJE AS DATE) + MOD(N.I - 1, 3),"
        "        1 + MOD(N.I - 1, 2000), 'A', 0, 1, CAST(:HOJE AS DATE) + MOD(N.I - 1, 3),"
        "        1, 1, 1, 'MSILVA'"
        "   FROM BENCH_NUMERO N WHERE N.I <= :ABERTOS ORDER BY N.I");
    q.ParamByName("P")->SetAsInteger(proximoPedido_);
    q.ParamByName("HOJE")->SetAsDateTime(kHoje);
    q.ParamByName("ABERTOS")->SetAsInteger(kPedidosAbertos);
    q.ExecSQL();
    q.SetSQLText(
        "INSERT INTO ZELTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO,"
        " SEQUENCIAL_PRODUTO, TIPO_UNIDADE_MEDIDA, QUANTIDADE, QUANTIDADE_FATURAR, VALOR_UNITARIO,"
        " EXPEDIDO, QUANTIDADE_PESO)"
        " SELECT :I + (P.SEQUENCIAL_PEDIDO - :P - 1) * 3 + T.I, P.SEQUENCIAL_PEDIDO,"
        "        1 + MOD(P.SEQUENCIAL_PEDIDO + T.I - 1, 30),"
        "        CASE WHEN T.I = 3 THEN 'U' ELSE 'P' END, 12, 12, 20.75, 0, 0"
        "   FROM ZELTA_VEN.PEDIDO P, BENCH_NUMERO T"
        "  WHERE P.SEQUENCIAL_PEDIDO > :P AND T.I <= 3 ORDER BY 1");
    q.ParamByName("I")->SetAsInteger(proximoItem_);
    q.ParamByName("P")->SetAsInteger(proximoPedido_);
    q.ExecSQL();
  }

  int proximoPedido_ = 0;
  int proximoItem_ = 0;
};

// Dropped by main.
benchdb::PorTamanho<Base> bases;

Base& Dados(int anos) {
  return bases.De(anos);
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

// The list of manifests from range(0) days back to today: the whole year, a month, the day;
// range(1) years of history. Goal for the year: 150 ms on the embedded engine, 1.5 times that on
// a server, and the same on two years of history as on one.
void BM_ListaRomaneios(benchmark::State& state) {
  Base& b = Dados(static_cast<int>(state.range(1)));
  data::TQuery q(&b.db);
  MontaConsultaRomaneios(q);
  q.ParamByName("CODIGO_EMPRESA")->SetAsInteger(1);
  q.ParamByName("DATA_INICIAL")->SetAsDate(kHoje - static_cast<double>(state.range(0)));
  q.ParamByName("DATA_FINAL")->SetAsDate(kHoje);
  q.ParamByName("SEQUENCIAL_ROMANEIO")->SetAsInteger(0);
  q.ParamByName("SITUACAO")->SetAsString("A");
  Abre(state, q);
}
BENCHMARK(BM_ListaRomaneios)->ArgsProduct({{366, 30, 0}, {1, 2}})->Unit(benchmark::kMillisecond);

void Filtros(data::TQuery& q) {
  q.ParamByName("CODIGO_EMPRESA")->SetAsInteger(1);
  q.ParamByName("DATA_ENTREGA")->SetAsInteger(0);
  q.ParamByName("DATA_INICIAL")->SetAsDate(kHoje);
  q.ParamByName("DATA_FINAL")->SetAsDate(kHoje);
  q.ParamByName("ID_JANELA_ENTREGA")->SetAsInteger(0);
}

void BM_SetoresEntrega(benchmark::State& state) {
  data::TQuery q(&Dados(static_cast<int>(state.range(0))).db);
  q.SetSQLText(kSqlSetoresEntrega);
  Filtros(q);
  q.ParamByName("EXIBIR_TODOS")->SetAsInteger(1);
  Abre(state, q);
}
BENCHMARK(BM_SetoresEntrega)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The orders on offer in the large sector (half of the open orders) and in a small one.
void BM_PedidosDisponiveis(benchmark::State& state) {
  data::TQuery q(&Dados(static_cast<int>(state.range(1))).db);
  q.SetSQLText(kSqlPedidosDisponiveis);
  Filtros(q);
  q.ParamByName("ID_SETOR_ENTREGA")->SetAsInteger(state.range(0));
  Abre(state, q);
}
BENCHMARK(BM_PedidosDisponiveis)->ArgsProduct({{1, 5}, {1, 2}})->Unit(benchmark::kMillisecond);

void BM_RomaneiosPlanejados(benchmark::State& state) {
  data::TQuery q(&Dados(static_cast<int>(state.range(0))).db);
  q.SetSQLText(kSqlRomaneiosPlanejados);
  q.ParamByName("CODIGO_EMPRESA")->SetAsInteger(1);
  q.ParamByName("DATA_BASE")->SetAsDate(kHoje);
  q.ParamByName("ID_JANELA_ENTREGA")->SetAsInteger(0);
  Abre(state, q);
}
BENCHMARK(BM_RomaneiosPlanejados)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_PedidosRomaneioPlanejado(benchmark::State& state) {
  Base& b = Dados(static_cast<int>(state.range(0)));
  data::TQuery q(&b.db);
  q.SetSQLText(kSqlPedidosRomaneioPlanejado);
  q.ParamByName("CODIGO_EMPRESA")->SetAsInteger(1);
  q.ParamByName("ROMANEIO")->SetAsInteger(b.romaneios);
  Abre(state, q);
}
BENCHMARK(BM_PedidosRomaneioPlanejado)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The manifest window's refresh (Localiza) over range(0) days back to today, with the rows its
// grid shows; range(1) years of history.
void BM_JanelaRomaneios(benchmark::State& state) {
  Base& b = Dados(static_cast<int>(state.range(1)));
  hostdb::Exec(b.db, "BEGIN ZELTA.PKG_ZELTA.SET_EMPRESA(:EMPRESA); END;", {{"EMPRESA", 1}});
  IniciaModulo();
  SincronizaModulo(b.db.Handle());
  auto* janela = vcl::Create<TF_Romaneio>(vcl::Application);
  janela->Show();
  vcl::UserTypeDate(janela->AdrockDateTimeEdit1, kHoje - static_cast<double>(state.range(0)));
  vcl::UserTypeDate(janela->AdrockDateTimeEdit2, kHoje);
  auto localiza = [janela] {
    vcl::UserClick(janela->B_Localiza);
    return janela->grdRomaneio->ShownRowCount();
  };
  benchdb::Aquece(localiza);
  int linhas = 0;
  for (auto _ : state) {
    linhas = localiza();
    benchmark::DoNotOptimize(linhas);
  }
  state.counters["linhas"] = linhas;
  janela->Free();
  FinalizaModulo();
}
BENCHMARK(BM_JanelaRomaneios)->ArgsProduct({{366, 0}, {1, 2}})->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return benchdb::Executa(argc, argv, [] {
    SetDatabase1(nullptr);
    bases.Fecha();
  });
}
