// A lot of 50 NF-e of 30 items each built from their records, sent to the fake
// document-manager server, its answers read and every invoice authorised with its XML: what
// the clerk's send button does on a full load tab; and a lot of 50 CT-e on the CT-e tab.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "edoc/manager/U_eDoc.h"
#include "frame/DataModuleLibrary.h"
#include "host/servidores/FakeManagerEdoc.h"
#include "hostdb/Demo.h"
#include "hostdb/Schema.h"
#include "hostdb/StandIns.h"
#include "platform/data/DBTables.h"
#include "platform/vcl/Vcl.h"

namespace {

constexpr int kNotas = 50;
constexpr int kItens = 30;

// The company in a fresh database, its documents sent to the fake server of the kind.
void AbreEmpresa(data::TDatabase& db, testsupport::FakeManagerEdoc& manager,
                 const std::string& tipo) {
  db.Params().SetValue("DATABASE NAME", ":memory:");
  db.Params().SetValue("USER NAME", "MSILVA");
  db.Open();
  hostdb::CreateSchema(db);
  hostdb::RegisterStandIns(db);
  SetDatabase1(&db);
  manager.Responde(tipo + "/modo", testsupport::FakeManagerEdoc::Configuracao(
                                       {{"ModoOperacao", "Normal"}, {"NumeroAutomatico", "0"}}));
  hostdb::CriaNFeDemo(db, hostdb::TTipoNFeDemo::Simples);  // the company's settings
  hostdb::Exec(db,
               "UPDATE ZELTA_NFE.PARAMETROS SET EDOC_HOST = '127.0.0.1', EDOC_PORTA = :P,"
               " EDOC_GRUPO = 'G', EDOC_USUARIO = 'U', EDOC_SENHA = 'S', EDOC_DELIMITADOR = '|'"
               " WHERE CODIGO_EMPRESA = 1",
               {{"P", std::to_string(manager.Porta())}});
}

void BM_EnviaLoteNFe(benchmark::State& state) {
  data::TDatabase db;
  testsupport::FakeManagerEdoc manager;
  manager.SimulaNFe();
  AbreEmpresa(db, manager, "nfe");
  hostdb::Exec(db, "DELETE FROM ZELTA.CLAUSULA_IN WHERE CHAVE IN (1, 14)");
  for (int i = 0; i < kNotas; ++i) {
    hostdb::TNotaDemo n;
    n.Itens = hostdb::ItensDemo(kItens);
    n.Titulos = 3;
    const hostdb::TNotaCriada criada = hostdb::CriaNotaDemo(db, n);
    const std::int64_t nota = hostdb::GeraRegistrosNFe(db, criada.Sequencial);
    hostdb::Exec(db, "INSERT INTO ZELTA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (1, :N)", {{"N", nota}});
    hostdb::Exec(db,
                 "INSERT INTO ZELTA.CLAUSULA_IN (CHAVE, NUMERO)"
                 " SELECT 14, SEQUENCIAL_ROMANEIO FROM ZELTA_MAT.NOTA_SAIDA"
                 "  WHERE SEQUENCIAL_NOTA_SAIDA = :S",
                 {{"S", criada.Sequencial}});
  }

  auto* janela = vcl::Create<TF_eDoc>(nullptr);
  janela->Q_Romaneio->Open();
  janela->setarParametrosEDoc();
  janela->lblAmbiente->SetCaption("Homologação");
  janela->carregarModosNFe();
  janela->Manager.Get(janela->urlManager("/ManagerAPIWeb/nfe/modo?getconfig"));
  int autorizadas = 0;
  for (auto _ : state) {
    state.PauseTiming();
    hostdb::Exec(db,
                 "UPDATE ZELTA_NFE.NOTA_FISCAL SET SITUACAO = 'D', ARQUIVO_NFE = NULL"
                 " WHERE ID_NOTA_FISCAL IN (SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 1)");
    janela->Q_NFeSelecionada->Close();
    janela->Q_NFeSelecionada->Open();
    janela->RichProgresso->Clear();
    state.ResumeTiming();
    janela->enviarLoteNFe(janela->Q_NFeSelecionada);
    state.PauseTiming();
    autorizadas = static_cast<int>(
        hostdb::Scalar(db,
                       "SELECT COUNT(*) FROM ZELTA_NFE.NOTA_FISCAL WHERE SITUACAO = 'A'"
                       "   AND ID_NOTA_FISCAL IN (SELECT NUMERO FROM ZELTA.CLAUSULA_IN"
                       "                           WHERE CHAVE = 1)")
            .AsInteger());
    state.ResumeTiming();
  }
  state.counters["authorised"] = autorizadas;
  janela->Free();
  SetDatabase1(nullptr);
}
BENCHMARK(BM_EnviaLoteNFe)->Unit(benchmark::kMillisecond)->Iterations(3);

// A lot of 50 CT-e built from their records, sent to the fake server, its answers read and every
// CT-e authorised with its XML: the send button on a full CT-e tab in lot mode. Goal: under 1 s.
constexpr int kCTe = 50;

void BM_EnviaLoteCTe(benchmark::State& state) {
  data::TDatabase db;
  testsupport::FakeManagerEdoc manager;
  manager.SimulaCTe();
  AbreEmpresa(db, manager, "cte");
  hostdb::Exec(db, "UPDATE ZELTA_NFE.PARAMETROS SET VERSAO_CTE_MODAL = '3.00'");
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
    // Only the bench's own CT-e (those of the tab's key): the demo holds others.
    hostdb::Exec(db,
                 "UPDATE ZELTA_FIS.CTE SET SITUACAO = 'D', ARQUIVO_CTE = NULL"
                 " WHERE ID_CTE IN (SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 15)");
    janela->Q_Cte->Close();
    janela->Q_Cte->Open();
    data::TQuery* selecao = janela->selecionarCTe();
    janela->RichProgresso->Clear();
    state.ResumeTiming();
    janela->enviarLoteCTe(selecao);
    state.PauseTiming();
    autorizados =
        static_cast<int>(hostdb::Scalar(db,
                                        "SELECT COUNT(*) FROM ZELTA_FIS.CTE WHERE SITUACAO = 'A'"
                                        " AND ARQUIVO_CTE IS NOT NULL AND ID_CTE IN"
                                        " (SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 15)")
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
  // Windows without a screen of their own.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
