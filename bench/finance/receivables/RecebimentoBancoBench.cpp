// "&Baixar" by bank of the marked titles and the bank window's OK, as the clerk does it on a
// period's list: 500 open titles of a company, every one marked. Each run writes the 500 work
// rows, opens the bank window on them and records one movement and 500 receipt rows, each title
// read again under its row lock and settled. The titles are reopened between runs.
// Goal: under 2 s.
#include <benchmark/benchmark.h>

#include "bench/BenchDatabase.h"
#include "finance/receivables/U_Recebimento_Titulo.h"
#include "finance/receivables/U_Recebimento_Titulo_Banco.h"
#include "frame/DataModuleLibrary.h"
#include "hostdb/Schema.h"
#include "hostdb/StandIns.h"
#include "platform/vcl/Vcl.h"

namespace {

const rtl::TDateTime kHoje = rtl::EncodeDate(2026, 3, 16);

class Base {
 public:
  explicit Base(int titulos) {
    benchdb::AbreHost(db, kHoje + 0.4);
    db.StartTransaction();
    Cadastros();
    benchdb::Numeros(db, titulos);
    // Due over the last and the next month: a third late, with fine and interest.
    hostdb::Exec(db,
                 "INSERT INTO ZELTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA,"
                 " CODIGO_EMPRESA_LOCAL, NUMERO_TITULO, SEQUENCIAL_ESPECIE_TITULO, CODIGO_EMPENHO,"
                 " CODIGO_CLIENTE, CODIGO_INDICE, ID_ESPECIE_COBRANCA, DATA_EMISSAO,"
                 " DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL, VALOR, VALOR_RECEBIDO, ORIGEM,"
                 " USUARIO_CRIACAO, DATA_CRIACAO, MULTA, MORA_DIARIA)"
                 " SELECT I, 1, 1, 'T-' || I, 1, 10, 500 + MOD(I, 50), 1, 1, :HOJE - 40,"
                 " :HOJE - 10 + MOD(I, 30), :HOJE - 10 + MOD(I, 30), 100 + MOD(I, 900), 0, 'F',"
                 " 'MSILVA', :HOJE - 40, 2, 0.033 FROM BENCH_NUMERO",
                 {{"HOJE", kHoje}});
    db.Commit();
    benchdb::Manutencao(db);
    SetDatabase1(&db);
  }
  data::TDatabase db;

 private:
  void Sql(const char* sql) { db.Execute(sql); }
  void Cadastros() {
    Sql("INSERT INTO ZELTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CODIGO_INDICE,"
        " CODIGO_HISTORICO_RECEBIMENTO) VALUES (1, 'FRIGORIFICO VALE DO TAQUARI LTDA', 1, 20)");
    Sql("INSERT INTO ZELTA.CONFIG_ZELTA (MOEDA_NACIONAL) VALUES (1)");
    Sql("INSERT INTO ZELTA_FIN.INDICE (CODIGO_INDICE, DESCRICAO, CIFRA) VALUES (1, 'Real', 'R$')");
    Sql("INSERT INTO ZELTA_FIN.ESPECIE_TITULO (SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE,"
        " DESCRICAO) VALUES (1, 'DUP', 'Duplicata')");
    Sql("INSERT INTO ZELTA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO)"
        " VALUES (1, 'Cobrança bancária', 'CO')");
    Sql("INSERT INTO ZELTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME,"
        " VISUALIZAR_TITULO_RECEBER) VALUES (1, 'Maria Silva', 'MSILVA', 1)");
    Sql("INSERT INTO ZELTA_FIN.BANCO (CODIGO_BANCO, NOME) VALUES (1, 'BANCO DO BRASIL')");
    Sql("INSERT INTO ZELTA_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_BANCO,"
        " NUMERO_CONTA, NOME, CODIGO_EMPRESA, ATIVA) VALUES (70, 1, '12345', 'MOVIMENTO', 1, 'S')");
    Sql("INSERT INTO ZELTA_FIN.ESPECIE_MOVIMENTO VALUES (1, 'DEPÓSITO', 'C')");
    Sql("INSERT INTO ZELTA_FIN.HISTORICO_BANCARIO (CODIGO_HISTORICO_BANCARIO, DESCRICAO,"
        " CODIGO_ESPECIE_MOVIMENTO) VALUES (20, 'RECEBIMENTO BANCÁRIO', 1)");
    Sql("INSERT INTO ZELTA_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO, TIPO, RECEBER,"
        " SEQUENCIAL_CONTA_CORRENTE, CODIGO_HISTORICO_BANCARIO) VALUES (4, 'BANCO', 'B', 1, 70, 20)");
    Sql("INSERT INTO ZELTA_FIN.PARAMETROS (CODIGO_EMPRESA, REC_ACRESCIMO1, REC_ACRESCIMO1_MULTA,"
        " REC_ACRESCIMO1_MORA) VALUES (1, 301, 1, 1)");
    Sql("INSERT INTO ZELTA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA,"
        " DESCRICAO) VALUES (301, 1, 31101, 'JUROS RECEBIDOS')");
    for (int c = 0; c < 50; ++c)
      hostdb::Exec(db,
                   "INSERT INTO ZELTA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, NOME_FANTAZIA)"
                   " VALUES (:C, :R, :R)",
                   {{"C", 500 + c}, {"R", "CLIENTE " + std::to_string(c)}});
  }
};

// Dropped by main.
benchdb::PorTamanho<Base> bases;

// The titles open again, as before the first run.
void Reabre(data::TDatabase& db) {
  db.StartTransaction();
  db.Execute("DELETE FROM ZELTA_FIN.RECEBIMENTO_TITULO");
  db.Execute("DELETE FROM ZELTA_FIN.MOVIMENTO_BANCARIO");
  db.Execute("DELETE FROM ZELTA_FIN.WORK_RECEBIMENTO");
  db.Execute(
      "UPDATE ZELTA_FIN.TITULO_RECEBER SET DATA_BAIXA = NULL, VALOR_RECEBIDO = 0,"
      " CODIGO_TIPO_BAIXA = NULL, USUARIO_BAIXA = NULL");
  db.Commit();
}

void BM_BaixarPorBanco(benchmark::State& state) {
  const int titulos = static_cast<int>(state.range(0));
  Base& b = bases.De(titulos);
  SetDatabase1(&b.db);
  auto* j = vcl::Create<TF_Recebimento_Titulo>(nullptr);
  // The bank window as the clerk confirms it: prepared, shown, OK.
  j->JanelaRecebimento = [](TF_Recebimento_Titulo& r, const std::string&) {
    auto* banco = new TF_Recebimento_Titulo_Banco(&r);
    banco->Prepara();
    banco->Show();
    banco->B_OKClick(banco->B_OK);
    banco->Free();
  };
  j->Show();
  j->DataBase->SetDate(kHoje);
  j->ComboBox1->SetItemIndex(3);  // "Período"
  j->ComboBox1Change(j->ComboBox1);
  j->DataInicial->SetDate(kHoje - 30);
  j->DataFinal->SetDate(kHoje + 30);
  j->Edit3->SetText("4");
  j->Edit3Exit(j->Edit3);
  int recebidos = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Reabre(b.db);
    j->b_executaClick(j->b_executa);
    data::TQuery& t = *j->Q_Titulo;
    for (t.First(); !t.Eof(); t.Next()) j->DBGrid3->SelectedRows().Toggle(t.GetBookmark(), true);
    state.ResumeTiming();
    j->b_baixarClick(j->b_baixar);
    state.PauseTiming();
    recebidos = static_cast<int>(
        hostdb::Scalar(b.db, "SELECT COUNT(*) FROM ZELTA_FIN.RECEBIMENTO_TITULO").AsInteger());
    if (recebidos != titulos) state.SkipWithError("not every title was received");
    state.ResumeTiming();
  }
  state.counters["recebidos"] = recebidos;
  j->Free();
}
BENCHMARK(BM_BaixarPorBanco)->Arg(500)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  return benchdb::Executa(argc, argv, [] {
    SetDatabase1(nullptr);
    bases.Fecha();
  });
}
