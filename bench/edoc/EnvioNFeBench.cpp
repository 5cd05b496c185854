// A lot of 50 NF-e of 30 items each built from their records, sent to the fake
// document-manager server, its answers read and every invoice authorised with its XML: what
// the clerk's send button does on a full load tab.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "edoc/U_eDoc.h"
#include "frame/DataModuleLibrary.h"
#include "host/servidores/FakeManagerEdoc.h"
#include "hostdb/DemoNFe.h"
#include "hostdb/DemoNotas.h"
#include "hostdb/Schema.h"
#include "hostdb/Sql.h"
#include "hostdb/StandIns.h"
#include "hostdb/StandInsNFe.h"
#include "platform/data/DBTables.h"
#include "platform/vcl/Vcl.h"

namespace {

constexpr int kNotas = 50;
constexpr int kItens = 30;

void BM_EnviaLoteNFe(benchmark::State& state) {
  data::TDatabase db;
  db.Params().SetValue("DATABASE NAME", ":memory:");
  db.Params().SetValue("USER NAME", "MSILVA");
  db.Open();
  hostdb::CreateSchema(db);
  hostdb::RegisterStandIns(db);
  SetDatabase1(&db);
  testsupport::FakeManagerEdoc manager;
  manager.SimulaNFe();
  manager.Responde("nfe/modo", testsupport::FakeManagerEdoc::Configuracao(
                                   {{"ModoOperacao", "Normal"}, {"NumeroAutomatico", "0"}}));

  hostdb::CriaNFeDemo(db, hostdb::TTipoNFeDemo::Simples);  // the company's settings
  hostdb::Exec(db,
               "UPDATE ZELTA_NFE.PARAMETROS SET EDOC_HOST = '127.0.0.1', EDOC_PORTA = :P,"
               " EDOC_GRUPO = 'G', EDOC_USUARIO = 'U', EDOC_SENHA = 'S', EDOC_DELIMITADOR = '|'"
               " WHERE CODIGO_EMPRESA = 1",
               {{"P", std::to_string(manager.Porta())}});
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

}  // namespace

int main(int argc, char** argv) {
  // Windows without a screen of their own.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
