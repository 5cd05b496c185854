// Opening the release spreadsheet for a client whose table prices 2,000 default products, none
// released yet: the window made and shown, the client typed (representative and table follow)
// and the grid run, every default product priced from the table by the package's minimum
// price. The second benchmark is the run alone, as the execute button repeats it.
// Goal: under 500 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/BenchDatabase.h"
#include "frame/DataModuleLibrary.h"
#include "frame/Modulo.h"
#include "hostdb/StandIns.h"
#include "orders/items/U_LiberacaoPrecoProduto.h"
#include "platform/data/StoredCode.h"
#include "platform/vcl/ScriptedResponder.h"
#include "platform/vcl/Vcl.h"

namespace {

const rtl::TDateTime kHoje = rtl::EncodeDate(2026, 3, 16);

class Base {
 public:
  explicit Base(int produtos) {
    benchdb::AbreHost(db, kHoje + 0.4);
    db.StartTransaction();
    Cadastros();
    benchdb::Numeros(db, produtos);
    hostdb::Exec(db,
                 "INSERT INTO ZELTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO,"
                 " PESO_LIQUIDO) SELECT I, TO_CHAR(1000 + I), 'CORTE ' || TO_CHAR(I), 1"
                 " FROM BENCH_NUMERO");
    hostdb::Exec(db,
                 "INSERT INTO ZELTA_VEN.ITEM_PRECO (ID_ITEM_PRECO, SEQUENCIAL_TABELA_PRECO,"
                 " SEQUENCIAL_PRODUTO, PRECO) SELECT I, 1, I, 10 + I / 100 FROM BENCH_NUMERO");
    hostdb::Exec(db,
                 "INSERT INTO ZELTA_VEN.LIBERACAO_PRECO_PRODUTO (ID_LIBERACAO_PRECO_PRODUTO,"
                 " SEQUENCIAL_PRODUTO) SELECT I, I FROM BENCH_NUMERO");
    db.Commit();
    benchdb::Manutencao(db);
    hostdb::Exec(db, "BEGIN ZELTA.PKG_ZELTA.SET_EMPRESA(:EMPRESA); END;", {{"EMPRESA", 1}});
  }
  data::TDatabase db;

 private:
  void Sql(const char* sql) { db.Execute(sql); }
  void Cadastros() {
    Sql("INSERT INTO ZELTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1,"
        " 'FRIGORÍFICO SERRA AZUL LTDA')");
    Sql("INSERT INTO ZELTA_VEN.PARAMETROS (CODIGO_EMPRESA, FRETE_PADRAO) VALUES (1, 0)");
    Sql("INSERT INTO ZELTA.CONFIG_ZELTA (ATIVA_LOG_AUDITORIA) VALUES (0)");
    Sql("INSERT INTO ZELTA_FIN.REGIAO_VENDA (SEQUENCIAL_REGIAO_VENDA, DESCRICAO,"
        " SEQUENCIAL_SETOR_VENDA) VALUES (1, 'LITORAL', 3)");
    Sql("INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA) VALUES (10,"
        " 100, 'MERCADO BOA VISTA', 1)");
    Sql("INSERT INTO ZELTA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL, NOME_FANTAZIA,"
        " CGC, UF, SEQUENCIAL_SITUACAO_CLIENTE, SEQUENCIAL_REGIAO_VENDA) VALUES (100, 10,"
        " 'MERCADO BOA VISTA', 'MERCADO BOA VISTA', '12345678000100', 'SC', 1, 1)");
    Sql("INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA) VALUES (20,"
        " 200, 'JOÃO REPRESENTAÇÕES', 1)");
    Sql("INSERT INTO ZELTA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, NOME, NOME_FANTASIA,"
        " ID_ENTIDADE) VALUES (1, 'JOÃO REPRESENTAÇÕES', 'JOÃO', 20)");
    Sql("INSERT INTO ZELTA_FIN.CLIENTE_REPRESENTANTE (CODIGO_CLIENTE, CODIGO_REPRESENTANTE)"
        " VALUES (100, 1)");
    Sql("INSERT INTO ZELTA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, DESCRICAO, CODIGO_INDICE,"
        " NUMERO_TABELA, TIPO_PRECO, CODIGO_EMPRESA) VALUES (1, 'TABELA SUL', 1, 10, 'UN', 1)");
    Sql("INSERT INTO ZELTA_VEN.TABELA_PRECO_REPRESENTANTE (SEQUENCIAL_TABELA_PRECO,"
        " CODIGO_REPRESENTANTE) VALUES (1, 1)");
  }
};

benchdb::PorTamanho<Base> bases;

TF_LiberacaoPrecoProduto* Abre() {
  auto* p = vcl::Create<TF_LiberacaoPrecoProduto>(nullptr);
  p->Show();
  p->NumEdit2->SetValue(100);
  p->NumEdit2Exit(p->NumEdit2);
  p->b_execute->Click();
  return p;
}

// Rows the grid shows, with the price of the last one read through the grid.
bool Conferida(benchmark::State& state, TF_LiberacaoPrecoProduto* p, int produtos) {
  vcl::TcxGridDBTableView* v = p->DTVProduto;
  if (v->ViewRowCount() != produtos || v->CellText(produtos - 1, 3).empty()) {
    state.SkipWithError(("the grid shows " + std::to_string(v->ViewRowCount()) + " rows").c_str());
    return false;
  }
  return true;
}

void Inicia(Base& b) {
  IniciaModulo();
  SincronizaModulo(b.db.Handle());
}

void BM_AbrePlanilha(benchmark::State& state) {
  const int produtos = static_cast<int>(state.range(0));
  Inicia(bases.De(produtos));
  vcl::ScriptedResponder respostas;
  for (auto _ : state) {
    TF_LiberacaoPrecoProduto* p = Abre();
    const bool ok = Conferida(state, p, produtos);
    p->Free();
    if (!ok) break;
  }
  FinalizaModulo();
}
BENCHMARK(BM_AbrePlanilha)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_ExecutaPlanilha(benchmark::State& state) {
  const int produtos = static_cast<int>(state.range(0));
  Inicia(bases.De(produtos));
  vcl::ScriptedResponder respostas;
  TF_LiberacaoPrecoProduto* p = Abre();
  for (auto _ : state) {
    p->b_execute->Click();
    if (!Conferida(state, p, produtos)) break;
  }
  p->Free();
  FinalizaModulo();
}
BENCHMARK(BM_ExecutaPlanilha)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return benchdb::Executa(argc, argv, [] {
    SetDatabase1(nullptr);
    bases.Fecha();
  });
}
