// The Ravex route import of a busy morning: 100 planned routes of 30 orders each fetched from
// the platform (a fake on loopback) and imported as 100 loads with their 3,000 orders, each
// route in one transaction with its log records.
//
// Goal, on both engines: the whole import under 3 s.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include <stdlib.h>

#include "bench/BenchDatabase.h"
#include "frame/DataModuleLibrary.h"
#include "frame/Modulo.h"
#include "freight/U_IntegracaoMonitoramentoViagens.h"
#include "hostdb/ChaveSegredos.h"
#include "hostdb/Schema.h"
#include "hostdb/StandIns.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/Scrambler.h"
#include "platform/vcl/Vcl.h"
#include "tests/support/FakeMonitoramentoRest.h"

namespace {

constexpr int kRotas = 100;
constexpr int kPedidosPorRota = 30;
const rtl::TDateTime kHoje = rtl::EncodeDateTime(2026, 3, 16, 6, 30, 0);

class Roteirizacao {
 public:
  explicit Roteirizacao(int) {
    // The route platform's password is stored under an installation key: the bench's own.
    if (!std::getenv(rtl::kSecretsKeyVariable) && ::mkdtemp(pastaChave.data())) {
      chaveDoBench = true;
      hostdb::PreparaChaveSegredos(pastaChave + "/chave");
    }
    benchdb::AbreHost(db, kHoje);
    db.StartTransaction();
    auto sql = [this](const std::string& s, hostdb::Binds b = {}) { hostdb::Exec(db, s, b); };
    sql("INSERT INTO ZELTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'FRIGORIFICO')");
    sql("INSERT INTO ZELTA_VEN.PARAMETROS (CODIGO_EMPRESA, LAYOUT_INTEGRACAO, ID_API_RAVEX)"
        " VALUES (1, 'X', 7)");
    sql("INSERT INTO ZELTA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL) VALUES (1, 'Açougue "
        "Central')");
    sql("INSERT INTO ZELTA_FRO.EQUIPAMENTO (CODIGO_EQUIPAMENTO, DESCRICAO, NUMERO_PLACA,"
        " ATIVO_INATIVO) VALUES (1, 'Truck baú', 'RVX1A23', 'A')");
    sql("INSERT INTO ZELTA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL, USUARIO, SENHA)"
        " VALUES (7, 'RAVEX', :U, 'frigorifico', :S)",
        {{"U", ravex.Url()}, {"S", rtl::StoredSecret("senha-ravex")}});
    int id = 70;
    for (const auto& [nome, caminho] :
         {std::pair{"Authenticate", "/login"}, std::pair{"obterRotas", "/rotas?"},
          std::pair{"obterItensRota", "/rotas/:id_rota/itens"}})
      sql("INSERT INTO ZELTA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API,"
          " NOME_RECURSO, STORED_PROCEDURE) VALUES (:ID, 7, :N, :C)",
          {{"ID", id++}, {"N", std::string(nome)}, {"C", std::string(caminho)}});
    const int pedidos = kRotas * kPedidosPorRota;
    benchdb::Numeros(db, pedidos);
    sql("INSERT INTO ZELTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, NUMERO_PEDIDO,"
        " DATA_EMISSAO, CODIGO_CLIENTE, SITUACAO)"
        " SELECT I, 1, I, :HOJE, 1, 'F' FROM BENCH_NUMERO",
        {{"HOJE", kHoje - 1}});
    db.Execute("DROP TABLE BENCH_NUMERO");
    db.Commit();
    benchdb::Manutencao(db);

    ravex.Responde("POST", "/login", 200, R"({"access_token":"rv-1"})");
    std::string rotas = R"({"success":true,"data":[)";
    for (int r = 1; r <= kRotas; ++r) {
      rotas += std::string(r > 1 ? "," : "") + R"({"id":)" + std::to_string(9000 + r) +
               R"(,"veiculo":{"placa":"RVX-1A23"},"distanciaAjustadaemMetros":184250})";
      std::string itens = R"({"success":true,"id":"lote","data":[)";
      for (int i = 0; i < kPedidosPorRota; ++i)
        itens += std::string(i ? "," : "") + R"({"pedido":{"numero":)" +
                 std::to_string((r - 1) * kPedidosPorRota + i + 1) + R"(,"ordemCarregamento":)" +
                 std::to_string(i + 1) + "}}";
      ravex.Responde("GET", "/rotas/" + std::to_string(9000 + r) + "/itens", 200, itens + "]}");
    }
    ravex.Responde("GET", "/rotas", 200, rotas + "]}");
  }

  // The orders free again and nothing imported, for the next run.
  void Desfaz() {
    for (const char* s :
         {"UPDATE ZELTA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = NULL",
          "DELETE FROM ZELTA_VEN.ROMANEIO", "DELETE FROM ZELTA_VEN.RETORNO_ROTEIRIZADOR",
          "DELETE FROM ZELTA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO",
          "DELETE FROM ZELTA_MAT.INTEGRACAO_LOG",
          "UPDATE ZELTA_MAT.INTEGRACAO_RECURSO SET PONTEIRO_INTEGRACAO = NULL"})
      db.Execute(s);
  }

  ~Roteirizacao() {
    std::error_code ec;
    if (chaveDoBench) std::filesystem::remove_all(pastaChave, ec);
  }

  bool chaveDoBench = false;
  std::string pastaChave = std::filesystem::temp_directory_path().string() + "/zelta-bench-XXXXXX";
  testsupport::FakeMonitoramentoRest ravex;
  data::TDatabase db;
};

benchdb::PorTamanho<Roteirizacao> bases;

void BM_ImportaRotas(benchmark::State& state) {
  Roteirizacao& b = bases.De(0);
  hostdb::Exec(b.db, "BEGIN ZELTA.PKG_ZELTA.SET_EMPRESA(:EMPRESA); END;", {{"EMPRESA", 1}});
  IniciaModulo();
  SincronizaModulo(b.db.Handle());
  SetDatabase1(&b.db);
  std::string vinculados;
  for (auto _ : state) {
    state.PauseTiming();
    b.Desfaz();
    auto* janela = vcl::Create<TF_IntegracaoMonitoramentoViagens>(nullptr);
    janela->vCodigoEmpresa = 1;
    janela->FormShow(janela);
    state.ResumeTiming();
    janela->btnProcessaRetornoClick(janela->btnProcessaRetorno);
    state.PauseTiming();
    vinculados = hostdb::Scalar(b.db, "SELECT COUNT(*) FROM ZELTA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO")
                     .AsString();
    janela->Free();
    state.ResumeTiming();
  }
  if (vinculados != std::to_string(kRotas * kPedidosPorRota))
    state.SkipWithError(("orders linked: " + vinculados).c_str());
  state.counters["pedidos"] = std::stod(vinculados);
  FinalizaModulo();
}
BENCHMARK(BM_ImportaRotas)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return benchdb::Executa(argc, argv, [] {
    SetDatabase1(nullptr);
    bases.Fecha();
  });
}
