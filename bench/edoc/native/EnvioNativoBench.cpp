// A lot of 50 NF-e of 30 items each sent from the in-process window through the kit to the
// fake tax authority: written in the text layout, converted, validated, signed, sent, its
// receipt read and every invoice authorised with protocol and XML. What the clerk waits for
// after "Envia" on a full load tab, less the authority's own time. Goal: under 2 s.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "edoc/manager/U_ControleTipoDocumento.h"
#include "edoc/native/U_eDoc_Nativo.h"
#include "frame/DataModuleLibrary.h"
#include "hostdb/Demo.h"
#include "hostdb/Schema.h"
#include "hostdb/StandIns.h"
#include "platform/data/DBTables.h"
#include "platform/vcl/Vcl.h"
#include "tests/support/CertificadoTeste.h"
#include "host/servidores/FakeSefaz.h"

namespace {

constexpr int kNotas = 50;
constexpr int kItens = 30;

void BM_EnviaLoteNFeKit(benchmark::State& state) {
  namespace fs = std::filesystem;
  testsupport::TCertificadoTeste certificado;
  testsupport::FakeSefaz sefaz(certificado.ArquivoAutoridade());
  sefaz.SimulaAutorizacao();
  std::string modelo = (fs::temp_directory_path() / "zelta-bench-kit.XXXXXX").string();
  const std::string pasta = mkdtemp(modelo.data());
  const std::string anterior = SetPastaConfiguracaoKit(pasta);
  std::ofstream(pasta + "/nfeConfig.ini")
      << sefaz.Configuracao("DiretorioXmlDestinatario=" + pasta + "/xml\n")
      << "\n[NFe]\nIntervaloConsulta=0\nNumeroTentativas=0\n";

  data::TDatabase db;
  db.Params().SetValue("DATABASE NAME", ":memory:");
  db.Params().SetValue("USER NAME", "MSILVA");
  db.Open();
  hostdb::CreateSchema(db);
  hostdb::RegisterStandIns(db);
  SetDatabase1(&db);
  hostdb::CriaNFeDemo(db, hostdb::TTipoNFeDemo::Simples);  // the company's settings
  hostdb::Exec(db,
               "UPDATE ZELTA_NFE.PARAMETROS SET MENSAGEIRO = NULL, CAMINHO_CERTIFICADO = :C,"
               " SENHA_CERTIFICADO = :S WHERE CODIGO_EMPRESA = 1",
               {{"C", certificado.ArquivoPfx()}, {"S", certificado.Senha()}});
  hostdb::Exec(db, "DELETE FROM ZELTA.CLAUSULA_IN WHERE CHAVE IN (1, 14)");
  for (int i = 0; i < kNotas; ++i) {
    hostdb::TNotaDemo n;
    n.Itens = hostdb::ItensDemo(kItens);
    const hostdb::TNotaCriada criada = hostdb::CriaNotaDemo(db, n);
    const std::int64_t nota = hostdb::GeraRegistrosNFe(db, criada.Sequencial);
    hostdb::Exec(db, "INSERT INTO ZELTA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (1, :N)", {{"N", nota}});
  }

  IImplementsEdoc* g = nullptr;
  RetornaGerenciadorEdoc(0, g, 1);
  auto* janela = dynamic_cast<TF_eDoc_Nativo*>(g);
  janela->Aguarda = [](int) {};  // the authority answers at once here
  janela->lblAmbiente->SetCaption("Homologação");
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
    TRetornoManager retorno;
    janela->enviarLoteNFe(janela->Q_NFeSelecionada, retorno);
    state.PauseTiming();
    autorizadas = static_cast<int>(
        hostdb::Scalar(db,
                       "SELECT COUNT(*) FROM ZELTA_NFE.NOTA_FISCAL WHERE SITUACAO = 'A'"
                       "   AND ARQUIVO_NFE IS NOT NULL AND ID_NOTA_FISCAL IN"
                       "       (SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 1)")
            .AsInteger());
    state.ResumeTiming();
  }
  state.counters["authorised"] = autorizadas;
  janela->Free();
  F_eDoc_Nativo = nullptr;
  SetDatabase1(nullptr);
  SetPastaConfiguracaoKit(anterior);
  std::error_code ec;
  fs::remove_all(pasta, ec);
}
BENCHMARK(BM_EnviaLoteNFeKit)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
