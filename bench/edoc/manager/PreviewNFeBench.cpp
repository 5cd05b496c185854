// The preview button on a load tab of 50 authorised NF-e: each DANFE asked of the fake
// document-manager server as a PDF address, downloaded, the 50 files joined into one and
// handed to the desktop's opener. Goal: under 2 s.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "edoc/manager/U_eDoc.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/U_ZELTA_Arquivos.h"
#include "host/servidores/FakeManagerEdoc.h"
#include "hostdb/Demo.h"
#include "hostdb/Schema.h"
#include "hostdb/StandIns.h"
#include "platform/data/DBTables.h"
#include "platform/vcl/Vcl.h"

namespace {

constexpr int kNotas = 50;

void BM_PreviewNFeAutorizadas(benchmark::State& state) {
  data::TDatabase db;
  db.Params().SetValue("DATABASE NAME", ":memory:");
  db.Params().SetValue("USER NAME", "MSILVA");
  db.Open();
  hostdb::CreateSchema(db);
  hostdb::RegisterStandIns(db);
  SetDatabase1(&db);
  testsupport::FakeManagerEdoc manager;
  manager.SimulaNFe();
  manager.SimulaImpressao();
  manager.Responde("nfe/modo", testsupport::FakeManagerEdoc::Configuracao(
                                   {{"ModoOperacao", "Normal"}, {"NumeroAutomatico", "0"}}));
  hostdb::CriaNFeDemo(db, hostdb::TTipoNFeDemo::Simples);  // the company's settings
  hostdb::Exec(db,
               "UPDATE ZELTA_NFE.PARAMETROS SET EDOC_HOST = '127.0.0.1', EDOC_PORTA = :P,"
               " EDOC_GRUPO = 'G', EDOC_USUARIO = 'U', EDOC_SENHA = 'S', EDOC_DELIMITADOR = '|'"
               " WHERE CODIGO_EMPRESA = 1",
               {{"P", std::to_string(manager.Porta())}});
  hostdb::Exec(db, "DELETE FROM ZELTA.CLAUSULA_IN WHERE CHAVE IN (1, 14)");
  hostdb::Exec(db, "UPDATE ZELTA_NFE.NOTA_FISCAL SET SITUACAO = 'C'");  // only the 50 are shown
  for (int i = 0; i < kNotas; ++i) {
    hostdb::TNotaDemo n;
    n.Itens = hostdb::ItensDemo(10);
    const hostdb::TNotaCriada criada = hostdb::CriaNotaDemo(db, n);
    const std::int64_t nota = hostdb::GeraRegistrosNFe(db, criada.Sequencial);
    const std::string numero = std::to_string(100000 + i);
    hostdb::Exec(db,
                 "UPDATE ZELTA_NFE.NOTA_FISCAL SET SITUACAO = 'A', NUMERO_DOCUMENTO = :NUM,"
                 " CHAVE_ACESSO = :K WHERE ID_NOTA_FISCAL = :N",
                 {{"NUM", numero},
                  {"K", "4324038741235600011055001000" + numero + "112345678"},
                  {"N", nota}});
    hostdb::Exec(db,
                 "INSERT INTO ZELTA.CLAUSULA_IN (CHAVE, NUMERO)"
                 " SELECT 14, SEQUENCIAL_ROMANEIO FROM ZELTA_MAT.NOTA_SAIDA"
                 "  WHERE SEQUENCIAL_NOTA_SAIDA = :S",
                 {{"S", criada.Sequencial}});
  }
  int abertos = 0;
  TLancaPrograma anterior = SetLancaPrograma([&](const std::vector<std::string>&) {
    ++abertos;
    return true;
  });

  auto* janela = vcl::Create<TF_eDoc>(nullptr);
  janela->PageControl1->SetActivePage(janela->TabSheetRomaneio);
  janela->Q_Romaneio->Open();
  janela->setarParametrosEDoc();
  // Every invoice ticked, as "Selecionar Todos" leaves a list of 50.
  data::TQuery* lista = janela->Q_Romaneio;
  for (lista->First(); !lista->Eof(); lista->Next()) {
    lista->Edit();
    lista->FieldByName("SEL")->SetAsInteger(1);
    lista->Post();
  }
  for (auto _ : state) {
    janela->RichProgresso->Clear();
    janela->previewFacade();
  }
  state.counters["rows"] = static_cast<double>(lista->RecordCount());
  if (std::getenv("PREVIEW_LOG"))
    std::fprintf(stderr, "%s\n", janela->RichProgresso->Text().c_str());
  state.counters["files"] = static_cast<double>(janela->sDanfes.size());
  state.counters["opened"] = abertos;
  if (!janela->pastaTemporaria_.empty()) std::filesystem::remove_all(janela->pastaTemporaria_);
  SetLancaPrograma(anterior);
  janela->Free();
  SetDatabase1(nullptr);
}
BENCHMARK(BM_PreviewNFeAutorizadas)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
  // Windows without a screen of their own.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
