// The receivables list's query as its callers open it: on one title (the billing titles,
// receipts and approval windows) and on every title of a company before a new one is inserted
// (the returns wizard), with the stand-in functions of every row. The company holds 10,000
// titles, or 20,000; a quarter of them settled, half linked to an invoice. Another company holds
// as many, or three times as many (the history doubled while the rows shown stay the same).
// Goals: one title under 20 ms; a company's list of 10,000 titles within 150 ms (seven raw walks
// of 100,000 rows), on the server within 1.5 times that; 20,000 titles at most twice 10,000, and
// the other company's doubled history costing the list nothing.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/BenchDatabase.h"
#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "frame/DataModuleLibrary.h"
#include "hostdb/Schema.h"
#include "hostdb/StandIns.h"
#include "platform/vcl/Vcl.h"

namespace {

const rtl::TDateTime kHoje = rtl::EncodeDate(2026, 3, 16);
// The company of row I (of BENCH_NUMERO).
const std::string kEmpresa = "CASE WHEN I <= :ALTERNADOS THEN MOD(I, 2) + 1 ELSE 2 END";

class Base {
 public:
  // chave: the company's titles times ten, plus how many times as many the other company holds.
  explicit Base(int chave) {
    const int titulos = chave / 10;
    const int outra = chave % 10;
    benchdb::AbreHost(db, kHoje + 0.4);
    db.StartTransaction();
    Cadastros();
    benchdb::Numeros(db, titulos * (1 + outra));
    // The first 2 * titulos alternate between the companies, the rest are the other's: the
    // list reads only its own.
    hostdb::Exec(db,
                 "INSERT INTO ZELTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA,"
                 " CODIGO_EMPRESA_LOCAL, NUMERO_TITULO, SEQUENCIAL_ESPECIE_TITULO, CODIGO_EMPENHO,"
                 " CODIGO_CLIENTE, CODIGO_INDICE, ID_ESPECIE_COBRANCA, DATA_EMISSAO,"
                 " DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL, VALOR, VALOR_RECEBIDO, DATA_BAIXA,"
                 " ORIGEM, USUARIO_CRIACAO, DATA_CRIACAO, MULTA, MORA_DIARIA)"
                 " SELECT I, " +
                     kEmpresa + ", " + kEmpresa +
                     ", 'T-' || I, 1, 10, 500 + MOD(I, 50),"
                     " CASE WHEN MOD(I, 10) = 0 THEN 2 ELSE 1 END, 1, :HOJE - MOD(I, 300),"
                     " :HOJE - MOD(I, 300) + 30, :HOJE - MOD(I, 300) + 30, 100 + MOD(I, 900),"
                     " CASE WHEN MOD(I, 4) = 0 THEN 100 + MOD(I, 900) ELSE 0 END,"
                     " CASE WHEN MOD(I, 4) = 0 THEN :HOJE - MOD(I, 200) END, 'F', 'MSILVA',"
                     " :HOJE - MOD(I, 300), 2, 0.033 FROM BENCH_NUMERO",
                 {{"HOJE", kHoje}, {"ALTERNADOS", 2 * titulos}});
    hostdb::Exec(db,
                 "INSERT INTO ZELTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA,"
                 " NOTA_SAIDA, ESPECIE, SERIE) SELECT I, " +
                     kEmpresa +
                     ", I, 'NFE', '1'"
                     " FROM BENCH_NUMERO WHERE MOD(I, 4) < 2",
                 {{"ALTERNADOS", 2 * titulos}});
    hostdb::Exec(db,
                 "INSERT INTO ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER"
                 " (ID_RELACIONAMENTO_TITULO_RECEB, SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_PEDIDO,"
                 " SEQUENCIAL_NOTA_SAIDA) SELECT I, I, I, I FROM BENCH_NUMERO WHERE MOD(I, 4) < 2");
    db.Commit();
    benchdb::Manutencao(db);
    SetDatabase1(&db);
  }
  data::TDatabase db;

 private:
  void Sql(const char* sql) { db.Execute(sql); }
  void Cadastros() {
    Sql("INSERT INTO ZELTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CODIGO_INDICE)"
        " VALUES (1, 'FRIGORIFICO VALE DO TAQUARI LTDA', 1)");
    Sql("INSERT INTO ZELTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CODIGO_INDICE)"
        " VALUES (2, 'LATICINIOS SERRA AZUL SA', 1)");
    Sql("INSERT INTO ZELTA.CONFIG_ZELTA (MOEDA_NACIONAL, MOEDA_ESTRANGEIRA1) VALUES (1, 2)");
    Sql("INSERT INTO ZELTA_FIN.INDICE (CODIGO_INDICE, DESCRICAO, CIFRA) VALUES (1, 'Real', 'R$')");
    Sql("INSERT INTO ZELTA_FIN.INDICE (CODIGO_INDICE, DESCRICAO, CIFRA) VALUES (2, 'Dólar', "
        "'US$')");
    hostdb::Exec(db,
                 "INSERT INTO ZELTA_FIN.INDICE_VALOR (CODIGO_INDICE, DATA, VALOR)"
                 " VALUES (1, :D, 1)",
                 {{"D", rtl::EncodeDate(2020, 1, 1)}});
    hostdb::Exec(db,
                 "INSERT INTO ZELTA_FIN.INDICE_VALOR (CODIGO_INDICE, DATA, VALOR)"
                 " VALUES (2, :D, 5.2)",
                 {{"D", rtl::EncodeDate(2020, 1, 1)}});
    Sql("INSERT INTO ZELTA_FIN.ESPECIE_TITULO (SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE,"
        " DESCRICAO) VALUES (1, 'DUP', 'Duplicata')");
    Sql("INSERT INTO ZELTA_GER.GRUPO_EMPENHO (CODIGO_GRUPO_EMPENHO, TIPO) VALUES (1, 'R')");
    Sql("INSERT INTO ZELTA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, CODIGO_GRUPO_EMPENHO)"
        " VALUES (10, 'Receita de vendas', 1)");
    Sql("INSERT INTO ZELTA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO)"
        " VALUES (1, 'Cobrança bancária', 'CO')");
    Sql("INSERT INTO ZELTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME,"
        " VISUALIZAR_TITULO_RECEBER) VALUES (1, 'Maria Silva', 'MSILVA', 1)");
    for (int c = 0; c < 50; ++c)
      hostdb::Exec(db,
                   "INSERT INTO ZELTA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, NOME_FANTAZIA)"
                   " VALUES (:C, :R, :R)",
                   {{"C", 500 + c}, {"R", "CLIENTE " + std::to_string(c)}});
  }
};

// Dropped by main.
benchdb::PorTamanho<Base> bases;

Base& BaseDe(int titulos) {
  Base& b = bases.De(titulos);
  SetDatabase1(&b.db);
  return b;
}

// Opens the list as a caller does: parameters on the closed query, then Open.
int Abre(TF_Titulo_Receber_Novo& lista, double chave, int empresa) {
  data::TQuery& q = *lista.Q_Titulo_Receber;
  q.Close();
  q.ParamByName("CHAVE")->SetAsFloat(chave);
  q.ParamByName("EMPRESA")->SetAsInteger(empresa);
  for (const char* p : {"ABERTO", "LIQUIDADO", "VENCIDO"}) q.ParamByName(p)->SetAsString("S");
  q.Open();
  return q.RecordCount();
}

void BM_TituloReceberUmaChave(benchmark::State& state) {
  BaseDe(static_cast<int>(state.range(0)) * 10 + 1);
  auto* lista = vcl::Create<TF_Titulo_Receber_Novo>(nullptr);
  int linhas = 0;
  double chave = 4000;  // even keys are the first company's
  benchdb::Aquece([lista, &chave] { return Abre(*lista, chave += 2, 1); });
  for (auto _ : state) {
    linhas = Abre(*lista, chave, 1);
    chave += 2;
    benchmark::DoNotOptimize(linhas);
  }
  state.counters["linhas"] = linhas;
  lista->Free();
}
BENCHMARK(BM_TituloReceberUmaChave)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);

// range(0) titles of the company; range(1) times as many of the other company.
void BM_TituloReceberEmpresa(benchmark::State& state) {
  BaseDe(static_cast<int>(state.range(0) * 10 + state.range(1)));
  auto* lista = vcl::Create<TF_Titulo_Receber_Novo>(nullptr);
  benchdb::Aquece([lista] { return Abre(*lista, 0, 1); });
  int linhas = 0;
  for (auto _ : state) {
    linhas = Abre(*lista, 0, 1);
    benchmark::DoNotOptimize(linhas);
  }
  state.counters["linhas"] = linhas;
  lista->Free();
}
BENCHMARK(BM_TituloReceberEmpresa)
    ->Args({10000, 1})
    ->Args({20000, 1})
    ->Args({10000, 3})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  return benchdb::Executa(argc, argv, [] {
    SetDatabase1(nullptr);
    bases.Fecha();
  });
}
