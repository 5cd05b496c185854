// Opening the billing window's load list on 10,000 loads of the day: the list query run and the
// grid's rows built, as the clerk's refresh does, once over a database holding only those and
// once with as many older loads, all billed, before the period shown. Billing one load of 200
// orders with 20 items each: what the run does inside its transaction, the host's invoice
// generation included.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "bench/BenchDatabase.h"
#include "billing/run/ConsultasFaturamento.h"
#include "billing/run/FaturamentoRomaneio.h"
#include "billing/run/U_Faturamento.h"
#include "frame/DataModuleLibrary.h"
#include "hostdb/Schema.h"
#include "hostdb/StandIns.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/DateTime.h"
#include "platform/vcl/Vcl.h"

namespace {

constexpr int kRomaneios = 10000;
const rtl::TDateTime kHoje = rtl::EncodeDateTime(2026, 3, 16, 9, 30, 0);

// Loads of the day for one company, two orders of two items each; a third billed with
// one invoice per order, half of those printed. Beyond those, `total` - 10,000 loads of the
// past months, billed and printed.
struct Banco {
  explicit Banco(int total) {
    benchdb::AbreHost(db, kHoje);
    db.StartTransaction();
    hostdb::Exec(db,
                 "INSERT INTO ZELTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, RAMO_ATIVIDADE)"
                 " VALUES (1, 'Frigorífico de Teste Ltda', 'FRIG')");
    hostdb::Exec(db, "INSERT INTO ZELTA_VEN.PARAMETROS (CODIGO_EMPRESA) VALUES (1)");
    hostdb::Exec(db, "INSERT INTO ZELTA.CONFIG_ZELTA (FORMA_FATURAMENTO) VALUES ('N')");
    hostdb::Exec(db,
                 "INSERT INTO ZELTA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL) VALUES (1,"
                 " 'Cliente de Teste Ltda')");
    hostdb::Exec(db,
                 "INSERT INTO ZELTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO)"
                 " VALUES (1, '1001', 'PICANHA')");
    hostdb::Exec(db,
                 "INSERT INTO ZELTA_VEN.REGIAO_VENDA (SEQUENCIAL_REGIAO_VENDA, DESCRICAO)"
                 " VALUES (1, 'Vale do Taquari')");
    data::TQuery romaneio(&db), pedido(&db), item(&db), nota(&db);
    romaneio.SetSQLText(
        "INSERT INTO ZELTA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA, SITUACAO,"
        " PLACA_VEICULO, UF_PLACA, NUMERO_LACRE, CODIGO_MODALIDADE_FRETE, SEQUENCIAL_REGIAO_VENDA,"
        " OBSERVACOES) VALUES (:R, 1, :D, 'A', :P, 'RS', :L, 0, 1, 'Carga do dia')");
    pedido.SetSQLText(
        "INSERT INTO ZELTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, NUMERO_PEDIDO,"
        " DATA_EMISSAO, CODIGO_CLIENTE, SITUACAO, SEQUENCIAL_ROMANEIO)"
        " VALUES (:P, 1, :P, :D, 1, :S, :R)");
    item.SetSQLText(
        "INSERT INTO ZELTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO,"
        " SEQUENCIAL_PRODUTO, QUANTIDADE, QUANTIDADE_FATURAR) VALUES (:I, :P, 1, 10, 10)");
    nota.SetSQLText(
        "INSERT INTO ZELTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA,"
        " SITUACAO, SEQUENCIAL_PEDIDO, SEQUENCIAL_ROMANEIO, DATA_SAIDA, ORIGEM)"
        " VALUES (:N, 1, :N, :S, :P, :R, :D, 'A')");
    int p = 0, i = 0, n = 0;
    for (int r = 1; r <= total; ++r) {
      const bool antigo = r > kRomaneios;
      const bool faturado = antigo || r % 3 == 0;
      // The past loads spread over the year before last month.
      const rtl::TDateTime dia = antigo ? kHoje - 30 - r % 365 : kHoje - 0.1;
      romaneio.ParamByName("R")->SetAsInteger(r);
      romaneio.ParamByName("D")->SetAsDateTime(dia);
      romaneio.ParamByName("P")->SetAsString(r % 5 ? "IXT4B21" : "");
      romaneio.ParamByName("L")->SetAsString(r % 7 ? "LC-" + std::to_string(r) : "");
      romaneio.ExecSQL();
      for (int k = 0; k < 2; ++k) {
        ++p;
        pedido.ParamByName("P")->SetAsInteger(p);
        pedido.ParamByName("D")->SetAsDateTime(dia - 2);
        pedido.ParamByName("S")->SetAsString(faturado ? "F" : "A");
        pedido.ParamByName("R")->SetAsInteger(r);
        pedido.ExecSQL();
        for (int j = 0; j < 2; ++j) {
          item.ParamByName("I")->SetAsInteger(++i);
          item.ParamByName("P")->SetAsInteger(p);
          item.ExecSQL();
        }
        if (!faturado) continue;
        nota.ParamByName("N")->SetAsInteger(++n);
        nota.ParamByName("S")->SetAsString(antigo || r % 2 ? "I" : "G");
        nota.ParamByName("P")->SetAsInteger(p);
        nota.ParamByName("R")->SetAsInteger(r);
        nota.ParamByName("D")->SetAsDateTime(antigo ? dia : kHoje);
        nota.ExecSQL();
      }
    }
    db.Commit();
    benchdb::Manutencao(db);
    hostdb::Exec(db, "BEGIN ZELTA.PKG_ZELTA.SET_EMPRESA(1); END;");
  }
  data::TDatabase db;
};

// One database per size, dropped by main.
benchdb::PorTamanho<Banco> bancos;

Banco& Compartilhado(int total = kRomaneios) {
  Banco& b = bancos.De(total);
  SetDatabase1(&b.db);
  return b;
}

TFiltroRomaneios Todos() {
  TFiltroRomaneios f;
  f.Inicio = rtl::DateOf(kHoje);
  f.Fim = rtl::DateOf(kHoje);
  f.Empresa = 1;
  f.Pendentes = f.Aptos = f.Faturados = f.Autorizados = true;
  return f;
}

// The list query opened and the grid's rows built, without the rest of the window; the argument
// is the number of loads in the database.
void BM_ListaRomaneios(benchmark::State& state) {
  Banco& banco = Compartilhado(static_cast<int>(state.range(0)));
  auto* dono = new vcl::TForm(nullptr);
  data::TQuery q(&banco.db);
  data::TUpdateSQL upd;
  PreparaListaRomaneios(q, upd);
  data::TDataSource fonte(&q);
  auto* grade = new vcl::TcxGrid(dono);
  grade->SetParent(dono);
  auto* visao = new vcl::TcxGridDBTableView(dono);
  visao->SetDataSource(&fonte);
  for (const char* c : {"SELECAO_EDOC", "SEQUENCIAL_ROMANEIO", "PLACA_VEICULO", "DATA_ROMANEIO",
                        "PEDIDOS", "NOTAS_FISCAIS", "NOTAS_IMPRESSAS", "TIPO_ROMANEIO"})
    visao->CreateColumn()->FieldName = c;
  grade->SetActiveView(visao);
  auto abre = [&] {
    AbreListaRomaneios(q, Todos());
    FormataListaRomaneios(q);
    return grade->ShownRowCount();
  };
  benchdb::Aquece(abre);
  int linhas = 0;
  for (auto _ : state) {
    linhas = abre();
    benchmark::DoNotOptimize(linhas);
  }
  state.counters["loads"] = linhas;
  dono->Free();
}
BENCHMARK(BM_ListaRomaneios)->Arg(kRomaneios)->Arg(2 * kRomaneios)->Unit(benchmark::kMillisecond);

// The clerk's refresh of the billing tab in the window itself: the list, its remarks, the
// company parameters and the grid.
void BM_AtualizaFaturamento(benchmark::State& state) {
  Compartilhado();
  CriaFaturamento(nullptr);
  TF_Faturamento* janela = F_Faturamento;
  janela->Show();
  for (vcl::TCheckBox* c : {janela->cbAptosFaturar, janela->cbFaturados, janela->cbAutorizados})
    c->SetChecked(true);
  janela->ComboPeriodo->SetItemIndex(pHoje);
  int linhas = 0;
  for (auto _ : state) {
    janela->AtualizaFaturamento();
    linhas = janela->cxGrid1->ShownRowCount();
    benchmark::DoNotOptimize(linhas);
  }
  state.counters["loads"] = linhas;
  janela->Free();
}
BENCHMARK(BM_AtualizaFaturamento)->Unit(benchmark::kMillisecond);

// One ready load of 200 orders with 20 items each (20 products), for a company in production
// NF-e so the titles are renumbered.
constexpr int kPedidos = 200, kItens = 20;
struct CargaGrande {
  CargaGrande() {
    db.Params().SetValue("DATABASE NAME", ":memory:");
    db.Params().SetValue("USER NAME", "MSILVA");
    db.Open();
    db.SetClock([] { return kHoje; });
    hostdb::CreateSchema(db);
    hostdb::RegisterStandIns(db);
    db.StartTransaction();
    hostdb::Exec(db,
                 "INSERT INTO ZELTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CNPJ, UF,"
                 " RAMO_ATIVIDADE) VALUES (1, 'Frigorífico de Teste Ltda', '87412356000110',"
                 " 'RS', 'FRIG')");
    hostdb::Exec(db,
                 "INSERT INTO ZELTA_VEN.PARAMETROS (CODIGO_EMPRESA, IDENTIFICACAO_AMBIENTE_NFE)"
                 " VALUES (1, 1)");
    hostdb::Exec(db,
                 "INSERT INTO ZELTA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO,"
                 " SERIE, ESPECIE) VALUES (2, 'VENDA', '1', 'NF')");
    hostdb::Exec(db,
                 "INSERT INTO ZELTA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO)"
                 " VALUES (2, 'DUPLICATA EM CARTEIRA', 'CA')");
    hostdb::Exec(db,
                 "INSERT INTO ZELTA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, UF) VALUES (1,"
                 " 'Cliente de Teste Ltda', 'RS')");
    hostdb::Exec(db,
                 "INSERT INTO ZELTA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA,"
                 " SITUACAO, PLACA_VEICULO, UF_PLACA, NUMERO_LACRE, CODIGO_MODALIDADE_FRETE)"
                 " VALUES (1, 1, :D, 'A', 'IXT4B21', 'RS', 'LC-1', 0)",
                 {{"D", kHoje - 0.1}});
    data::TQuery produto(&db), pedido(&db), item(&db);
    produto.SetSQLText(
        "INSERT INTO ZELTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO,"
        " CODIGO_UNIDADE_MEDIDA) VALUES (:P, :C, :D, 'KG')");
    for (int k = 1; k <= kItens; ++k) {
      produto.ParamByName("P")->SetAsInteger(k);
      produto.ParamByName("C")->SetAsString(std::to_string(1000 + k));
      produto.ParamByName("D")->SetAsString("PRODUTO " + std::to_string(k));
      produto.ExecSQL();
    }
    pedido.SetSQLText(
        "INSERT INTO ZELTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, NUMERO_PEDIDO,"
        " DATA_EMISSAO, CODIGO_CLIENTE, SITUACAO, SEQUENCIAL_ROMANEIO,"
        " SEQUENCIAL_CATEGORIA_PEDIDO, ID_ESPECIE_COBRANCA, ORDEM_CARREGAMENTO)"
        " VALUES (:P, 1, :N, :D, 1, 'A', 1, 2, 2, :P)");
    item.SetSQLText(
        "INSERT INTO ZELTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO,"
        " SEQUENCIAL_PRODUTO, QUANTIDADE, QUANTIDADE_FATURAR, QUANTIDADE_PESO,"
        " QUANTIDADE_PESO_BRUTO, VALOR_UNITARIO, MODO_EMBARQUE, EXPEDIDO)"
        " VALUES (:I, :P, :PR, 12.5, 12.5, 12.5, 12.75, 31.9, 'B', 1)");
    int i = 0;
    for (int p = 1; p <= kPedidos; ++p) {
      pedido.ParamByName("P")->SetAsInteger(p);
      pedido.ParamByName("N")->SetAsInteger(5000 + p);
      pedido.ParamByName("D")->SetAsDateTime(kHoje - 2);
      pedido.ExecSQL();
      for (int k = 1; k <= kItens; ++k) {
        item.ParamByName("I")->SetAsInteger(++i);
        item.ParamByName("P")->SetAsInteger(p);
        item.ParamByName("PR")->SetAsInteger(k);
        item.ExecSQL();
      }
    }
    db.Commit();
  }
  data::TDatabase db;
};

// The run's transaction on the load: invoice generation (the load and its children, with the
// billing date), title renumbering and the MDF-e question; each pass is rolled back outside the
// timing instead of committed, so the next bills the same load.
void BM_FaturaRomaneio(benchmark::State& state) {
  CargaGrande carga;
  data::TDatabase* anterior = SessaoDatabase1();
  SetDatabase1(&carga.db);
  std::int64_t notas = 0;
  for (auto _ : state) {
    carga.db.StartTransaction();
    for (std::int64_t r : RomaneioEFilhos(1)) GeraFaturamento(r, rtl::DateOf(kHoje));
    AtualizaNumeroTitulos(1);
    if (GeraMDFeAutomatico(1)) GeraMDFeRomaneio(1);
    state.PauseTiming();
    notas = hostdb::Scalar(carga.db, "SELECT COUNT(*) FROM ZELTA_MAT.NOTA_SAIDA").AsInteger();
    carga.db.Rollback();
    state.ResumeTiming();
  }
  state.counters["invoices"] = static_cast<double>(notas);
  state.counters["items"] = static_cast<double>(kPedidos * kItens);
  SetDatabase1(anterior);
}
BENCHMARK(BM_FaturaRomaneio)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Windows without a screen of their own.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  SetDatabase1(nullptr);
  bancos.Fecha();
  return 0;
}
