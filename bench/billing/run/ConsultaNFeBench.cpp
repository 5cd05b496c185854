// The billing window's consultation of issued NF-e over a month of 50,000 invoices with their
// access keys (authorised, cancelled and denied): the query opened with all three situations
// and the grid's rows built, as the clerk's refresh of the tab does.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "bench/BenchDatabase.h"
#include "billing/run/ConsultaNFe.h"
#include "frame/DataModuleLibrary.h"
#include "frame/U_ZELTA.h"
#include "hostdb/Schema.h"
#include "hostdb/StandIns.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/DateTime.h"
#include "platform/vcl/Vcl.h"

namespace {

constexpr int kNotas = 50000;
const rtl::TDateTime kHoje = rtl::EncodeDateTime(2026, 3, 31, 18, 0, 0);
const rtl::TDateTime kInicio = rtl::EncodeDateTime(2026, 3, 1, 0, 0, 0);

struct Banco {
  Banco() {
    benchdb::AbreHost(db, kHoje);
    db.StartTransaction();
    hostdb::Exec(db,
                 "INSERT INTO ZELTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, RAMO_ATIVIDADE)"
                 " VALUES (1, 'Frigorífico de Teste Ltda', 'FRIG')");
    hostdb::Exec(db,
                 "INSERT INTO ZELTA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO,"
                 " SERIE, ESPECIE) VALUES (2, 'VENDA MERCADO INTERNO', '1', 'NF')");
    for (int c = 1; c <= 50; ++c)
      hostdb::Exec(db,
                   "INSERT INTO ZELTA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL) VALUES (:C, :N)",
                   {{"C", c}, {"N", "Açougue São João " + std::to_string(c) + " Ltda"}});
    data::TQuery nfe(&db), nota(&db);
    nfe.SetSQLText(
        "INSERT INTO ZELTA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, SITUACAO, FORMA_EMISSAO, CHAVE_ACESSO)"
        " VALUES (:I, :S, 1, :C)");
    nota.SetSQLText(
        "INSERT INTO ZELTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA,"
        " SITUACAO, ID_NOTA_FISCAL, CODIGO_CLIENTE, SEQUENCIAL_CATEGORIA_PEDIDO,"
        " SEQUENCIAL_ROMANEIO, ESPECIE, SERIE, DATA_EMISSAO, VALOR_TOTAL, ORIGEM)"
        " VALUES (:N, 1, :N, :S, :N, :C, 2, :R, 'NF', '1', :D, :V, 'A')");
    static const char* const kNota[] = {"I", "I", "I", "I", "I", "I", "I", "C", "R", "I"};
    static const char* const kNFe[] = {"A", "A", "A", "A", "A", "A", "A", "C", "G", "A"};
    for (int n = 1; n <= kNotas; ++n) {
      std::string chave = "4326038741235600011055001" + std::to_string(100000000 + n) + "1";
      chave += std::string(44 - chave.size(), '7');
      nfe.ParamByName("I")->SetAsInteger(n);
      nfe.ParamByName("S")->SetAsString(kNFe[n % 10]);
      nfe.ParamByName("C")->SetAsString(chave);
      nfe.ExecSQL();
      nota.ParamByName("N")->SetAsInteger(n);
      nota.ParamByName("S")->SetAsString(kNota[n % 10]);
      nota.ParamByName("C")->SetAsInteger(1 + n % 50);
      nota.ParamByName("R")->SetAsInteger(1 + n / 20);
      nota.ParamByName("D")->SetAsDateTime(kInicio + (n % 30) + 0.4);
      nota.ParamByName("V")->SetAsFloat(100 + n % 997);
      nota.ExecSQL();
    }
    db.Commit();
    benchdb::Estatisticas(db);
    SetDatabase1(&db);
  }
  data::TDatabase db;
};

void BM_ConsultaNFe(benchmark::State& state) {
  static Banco banco;
  auto* dono = new vcl::TForm(nullptr);
  data::TQuery q(&banco.db);
  PreparaConsultaNFe(q);
  data::TDataSource fonte(&q);
  auto* grade = new vcl::TcxGrid(dono);
  grade->SetParent(dono);
  auto* visao = new vcl::TcxGridDBTableView(dono);
  visao->SetDataSource(&fonte);
  for (const char* c :
       {"SELECAO_EDOC", "ORIGEM_DOC", "SEQUENCIAL_ROMANEIO", "MODELO", "ESPECIE", "SERIE",
        "NOTA_SAIDA", "DESC_SITUACAO", "DESC_FORMA_EMISSAO", "CATEGORIA", "CODIGO_CLIENTE",
        "RAZAO_SOCIAL", "DATA_EMISSAO", "VALOR_TOTAL", "CHAVE_ACESSO"})
    visao->CreateColumn()->FieldName = c;
  grade->SetActiveView(visao);
  int linhas = 0;
  for (auto _ : state) {
    RecriaFiltroSituacaoConsulta(true, true, true);
    AbreConsultaNFe(q, kInicio, kHoje, 1);
    linhas = grade->ShownRowCount();
    benchmark::DoNotOptimize(linhas);
  }
  state.counters["invoices"] = linhas;
  dono->Free();
}
BENCHMARK(BM_ConsultaNFe)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Windows without a screen of their own.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  SetDatabase1(nullptr);
  return 0;
}
