// The payables list opened with key 0 on one company, as the returns wizard opens it before it
// inserts the return's payable: every title of the company that the clerk may see, with its
// computed columns and the payable functions of the host (stand-ins) for each row.
// Goal: under 150 ms for a company of 10,000 payables on the embedded engine and at most 1.5
// times that on the server; 20,000 show how it grows with its rows.
// A second company holds as many titles, or three times as many (the history doubled while the
// rows shown stay the same), which the list must not pay for.
// The detail window shown on one title, as the inbound invoice alters a due date: every tab's
// query opened for that title. Goal: under 0.3 s whatever the history; its cost follows the
// title's own rows, so the doubled history must cost the same.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "bench/BenchDatabase.h"
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "frame/DataModuleLibrary.h"
#include "hostdb/Schema.h"
#include "hostdb/StandIns.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/DateTime.h"
#include "platform/vcl/ScriptedResponder.h"
#include "platform/vcl/Vcl.h"

namespace {

struct Banco {
  // `outra`: how many times the company's titles the second company holds.
  explicit Banco(int titulos, int outra = 1) {
    benchdb::UsaBanco(db);
    db.Params().SetValue("USER NAME", "MSILVA");
    db.Open();
    hostdb::CreateSchema(db);
    hostdb::RegisterStandIns(db);
    const rtl::TDateTime hoje = rtl::DateOf(rtl::Now());
    auto exec = [this](const std::string& sql, hostdb::Binds b = {}) { hostdb::Exec(db, sql, b); };
    db.StartTransaction();
    const int todos = titulos * (1 + outra);
    benchdb::Numeros(db, todos);
    // The first 2 * titulos alternate between the companies, the rest are the second's.
    const std::string empresa = "CASE WHEN I <= :ALTERNADOS THEN MOD(I, 2) + 1 ELSE 2 END";
    exec("INSERT INTO ZELTA_FIN.INDICE (CODIGO_INDICE, DESCRICAO) VALUES (1, 'Real')");
    exec("INSERT INTO ZELTA_FIN.INDICE (CODIGO_INDICE, DESCRICAO) VALUES (2, 'Dólar')");
    exec("INSERT INTO ZELTA_FIN.INDICE_VALOR (CODIGO_INDICE, DATA, VALOR) VALUES (2, :D, 5.2)",
         {{"D", hoje - 3}});
    exec("INSERT INTO ZELTA.CONFIG_ZELTA (MOEDA_NACIONAL) VALUES (1)");
    exec("INSERT INTO ZELTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CODIGO_INDICE)"
         " VALUES (1, 'Frigorífico Vale do Taquari Ltda', 1)");
    exec("INSERT INTO ZELTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CODIGO_INDICE)"
         " VALUES (2, 'Filial Norte Ltda', 1)");
    exec("INSERT INTO ZELTA_FIN.ESPECIE_TITULO (SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE,"
         " DESCRICAO) VALUES (1, 'DUP', 'Duplicata')");
    exec("INSERT INTO ZELTA_FIN.ESPECIE_TITULO_USUARIO (ID_ESPECIE_TITULO, USUARIO)"
         " VALUES (1, 'MSILVA')");
    exec("INSERT INTO ZELTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME,"
         " VISUALIZAR_TITULO_PAGAR) VALUES (1, 'Marta Silva', 'MSILVA', 1)");
    exec("INSERT INTO ZELTA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, NOME_FANTASIA)"
         " SELECT I, 'Fornecedor ' || I, 'F' || I FROM BENCH_NUMERO WHERE I <= 200");
    // Half the titles of each company open, a tenth in dollars; spread over two years.
    exec("INSERT INTO ZELTA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA,"
         " CODIGO_EMPRESA_LOCAL, NUMERO_TITULO, VALOR, CODIGO_FORNECEDOR, DATA_EMISSAO,"
         " DATA_VENCIMENTO, DATA_BAIXA, SEQUENCIAL_ESPECIE_TITULO, ORIGEM, USUARIO_CRIACAO,"
         " CODIGO_INDICE, SITUACAO_APROVACAO, SEQUENCIAL_NOTA_ENTRADA, OBSERVACAO)"
         " SELECT I, " + empresa + ", " + empresa + ", 'NF' || I, 100 + MOD(I, 900),"
         " MOD(I, 200) + 1, :H - MOD(I, 730) - 10, :H - MOD(I, 730) + 20,"
         " DECODE(MOD(I, 2), 0, :H - MOD(I, 730) + 15, NULL), 1, 'M', 'MSILVA',"
         " DECODE(MOD(I, 10), 0, 2, 1), DECODE(MOD(I, 7), 0, 'A', 'N'), DECODE(MOD(I, 4), 0, I, NULL),"
         " 'Vencimento da nota ' || I FROM BENCH_NUMERO",
         {{"H", hoje}, {"ALTERNADOS", 2 * titulos}});
    exec("INSERT INTO ZELTA_FIN.PAGAMENTO_TITULO (ID_PAGAMENTO_TITULO, SEQUENCIAL_TITULO_PAGAR,"
         " DATA_PAGAMENTO, VALOR) SELECT I, I, :H - MOD(I, 730) + 15, 50 FROM BENCH_NUMERO"
         " WHERE MOD(I, 3) = 0",
         {{"H", hoje}});
    exec("INSERT INTO ZELTA_FIN.TITULO_PAGAR_APROVACAO (ID_TITULO_PAGAR_APROVACAO,"
         " SEQUENCIAL_TITULO_PAGAR, USUARIO, DATA, TIPO) SELECT I, I, 'RSOUZA', :H, 'A'"
         " FROM BENCH_NUMERO WHERE MOD(I, 7) = 0",
         {{"H", hoje}});
    exec("INSERT INTO ZELTA_FIN.ITEM_PAGAMENTO_ELETRONICO (ID_ITEM_PAGAMENTO_ELETRONICO,"
         " SEQUENCIAL_TITULO_PAGAR, RETORNO) SELECT I, I, DECODE(MOD(I, 11), 0, NULL, 'BD')"
         " FROM BENCH_NUMERO WHERE MOD(I, 5) = 0");
    // Every fourth title comes from an inbound note; every other note covers an export invoice.
    exec("INSERT INTO ZELTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA)"
         " SELECT I, " + empresa + " FROM BENCH_NUMERO WHERE MOD(I, 4) = 0",
         {{"ALTERNADOS", 2 * titulos}});
    exec("INSERT INTO ZELTA_VEN.ORDEM_VENDA (ID_ORDEM_VENDA, DESCRICAO,"
         " NUMERO_REFERENCIA_FRIGORIFICO, NUMERO_REFERENCIA_CLIENTE)"
         " SELECT I, 'OV ' || I, 'RF' || I, 'RC' || I FROM BENCH_NUMERO WHERE MOD(I, 8) = 0");
    exec("INSERT INTO ZELTA_VEN.INVOICE (ID_INVOICE, NUMERO_INVOICE, ID_ORDEM_VENDA)"
         " SELECT I, 'INV' || I, I FROM BENCH_NUMERO WHERE MOD(I, 8) = 0");
    exec("INSERT INTO ZELTA_MAT.NOTA_ENTRADA_INVOICE (ID_NOTA_ENTRADA_INVOICE,"
         " SEQUENCIAL_NOTA_ENTRADA, ID_INVOICE) SELECT I, I, I FROM BENCH_NUMERO"
         " WHERE MOD(I, 8) = 0");
    // Two distribution rows per title.
    exec("INSERT INTO ZELTA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, CODIGO_GRUPO_EMPENHO)"
         " VALUES (100, 'Fretes', 1)");
    exec("INSERT INTO ZELTA_FIN.CUSTO_TITULO_PAGAR (ID_CUSTO_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR,"
         " CODIGO_EMPENHO, VALOR) SELECT I, I, 100, 50 FROM BENCH_NUMERO");
    exec("INSERT INTO ZELTA_FIN.CUSTO_TITULO_PAGAR (ID_CUSTO_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR,"
         " CODIGO_EMPENHO, VALOR) SELECT I + :N, I, 100, 50 FROM BENCH_NUMERO",
         {{"N", todos}});
    db.Commit();
    benchdb::Manutencao(db);
    SetDatabase1(&db);
    RegistraTituloPagarDetalhe();
    lista = vcl::Create<TF_Titulo_Pagar>(nullptr);
    lista->Q_Empresa->Open();
    lista->Q_Empresa->Locate("CODIGO_EMPRESA", rtl::Variant(1));
  }
  ~Banco() {
    lista->Free();
    SetCriaTituloPagarDetalhe({});
    SetDatabase1(nullptr);
  }
  data::TDatabase db;
  TF_Titulo_Pagar* lista = nullptr;
};

// range(0) titles of the company; range(1) times as many of the second company.
void BM_TituloPagarEmpresaChaveZero(benchmark::State& state) {
  Banco banco(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  data::TQuery& q = *banco.lista->Q_TituloPagar;
  auto abre = [&] {
    q.Close();
    q.ParamByName("EMPRESA")->SetValue(banco.lista->Q_Empresa->FieldByName("CODIGO_EMPRESA")->Value());
    q.ParamByName("CHAVE")->SetAsFloat(0);
    q.Open();
    return q.RecordCount();
  };
  benchdb::Aquece(abre);
  for (auto _ : state) benchmark::DoNotOptimize(abre());
  state.counters["titulos"] = static_cast<double>(q.RecordCount());
  // The host functions one open asks for.
  long long chamadas = 0;
  banco.db.StoredCode().OnCall = [&chamadas](const data::StoredCall&) { ++chamadas; };
  q.Close();
  q.Open();
  state.counters["chamadas"] = static_cast<double>(chamadas);
  banco.db.StoredCode().OnCall = nullptr;
}
BENCHMARK(BM_TituloPagarEmpresaChaveZero)
    ->Args({10000, 1})
    ->Args({20000, 1})
    ->Args({10000, 3})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

void BM_TituloPagarDetalheExibe(benchmark::State& state) {
  Banco banco(static_cast<int>(state.range(0)));
  data::TQuery& q = *banco.lista->Q_TituloPagar;
  q.Close();
  q.ParamByName("EMPRESA")->SetAsInteger(0);
  q.ParamByName("CHAVE")->SetAsFloat(3 * (state.range(0) / 6));  // a title with a payment
  q.Open();
  vcl::ScriptedResponder respostas;
  auto* detalhe = TituloPagarDetalheAtual();
  for (auto _ : state) {
    respostas.Modal("F_Titulo_Pagar_Detalhe", [](vcl::TForm& f) { f.SetModalResult(vcl::mrCancel); });
    detalhe->SetAtivaOuDesativa(0);
    detalhe->ShowModal();
    benchmark::DoNotOptimize(detalhe->Q_Baixa->RecordCount());
  }
  state.counters["baixas"] = static_cast<double>(detalhe->Q_Baixa->RecordCount());
}
BENCHMARK(BM_TituloPagarDetalheExibe)
    ->Arg(10000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
