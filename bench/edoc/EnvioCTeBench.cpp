// A lot of 50 CT-e built from their records, sent to the fake document-manager server, its
// answers read and every CT-e authorised with its XML: what the clerk's send button does on a
// full CT-e tab in lot mode. Goal: under 1 s.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "edoc/U_eDoc.h"
#include "frame/DataModuleLibrary.h"
#include "host/servidores/FakeManagerEdoc.h"
#include "hostdb/DemoCTe.h"
#include "hostdb/DemoNFe.h"
#include "hostdb/Schema.h"
#include "hostdb/Sql.h"
#include "hostdb/StandIns.h"
#include "platform/data/DBTables.h"
#include "platform/vcl/Vcl.h"

namespace {

constexpr int kCTe = 50;

void BM_EnviaLoteCTe(benchmark::State& state) {
  data::TDatabase db;
  db.Params().SetValue("DATABASE NAME", ":memory:");
  db.Params().SetValue("USER NAME", "MSILVA");
  db.Open();
  hostdb::CreateSchema(db);
  hostdb::RegisterStandIns(db);
  SetDatabase1(&db);
  testsupport::FakeManagerEdoc manager;
  manager.SimulaCTe();
  manager.Responde("cte/modo", testsupport::FakeManagerEdoc::Configuracao(
                                   {{"ModoOperacao", "Normal"}, {"NumeroAutomatico", "0"}}));

  hostdb::CriaNFeDemo(db, hostdb::TTipoNFeDemo::Simples);  // the company's settings
  hostdb::Exec(db,
               "UPDATE ZELTA_NFE.PARAMETROS SET EDOC_HOST = '127.0.0.1', EDOC_PORTA = :P,"
               " EDOC_GRUPO = 'G', EDOC_USUARIO = 'U', EDOC_SENHA = 'S', EDOC_DELIMITADOR = '|',"
               " VERSAO_CTE_MODAL = '3.00' WHERE CODIGO_EMPRESA = 1",
               {{"P", std::to_string(manager.Porta())}});
  hostdb::Exec(db, "DELETE FROM ZELTA.CLAUSULA_IN WHERE CHAVE IN (1, 15)");
  for (int i = 1; i <= kCTe; ++i) {
    hostdb::TCTeDemo c;
    c.Numero = i;
    c.Papel = 3;
    c.Seguro = false;
    hostdb::Exec(db, "INSERT INTO ZELTA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (15, :N)",
                 {{"N", hostdb::CriaCTeDemo(db, c)}});
  }

  auto* janela = vcl::Create<TF_eDoc>(nullptr);
  janela->PageControl1->SetActivePage(janela->TabSheetCTe);
  janela->Q_Cte->Open();
  janela->setarParametrosEDoc("87412356000110");
  janela->carregarModosCTe();
  janela->Manager.Get(janela->urlManager("/ManagerAPIWeb/cte/modo?getconfig"));
  int autorizados = 0;
  for (auto _ : state) {
    state.PauseTiming();
    hostdb::Exec(db, "UPDATE ZELTA_FIS.CTE SET SITUACAO = 'D', ARQUIVO_CTE = NULL");
    janela->Q_Cte->Close();
    janela->Q_Cte->Open();
    data::TQuery* selecao = janela->selecionarCTe();
    janela->RichProgresso->Clear();
    state.ResumeTiming();
    janela->enviarLoteCTe(selecao);
    state.PauseTiming();
    autorizados = static_cast<int>(
        hostdb::Scalar(db, "SELECT COUNT(*) FROM ZELTA_FIS.CTE WHERE SITUACAO = 'A'"
                           " AND ARQUIVO_CTE IS NOT NULL")
            .AsInteger());
    state.ResumeTiming();
  }
  state.counters["authorised"] = autorizados;
  janela->Free();
  SetDatabase1(nullptr);
}
BENCHMARK(BM_EnviaLoteCTe)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
