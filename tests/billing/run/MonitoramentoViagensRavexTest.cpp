// Ravex over REST against a fake platform on loopback: a vehicle registered with its type and
// carrier, the planner's routes imported as loads with their orders, a load's route cancelled,
// and the instants the messages carry.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>

#include "freight/TextoMonitoramento.h"
#include "tests/billing/run/MonitoramentoFixture.h"
#include "tests/support/FakeMonitoramentoRest.h"
#include "tests/support/Screenshot.h"

namespace {

using testsupport::FakeMonitoramentoRest;

TEST(MonitoramentoRavex, ALocalTimeGoesAsItsInstantInUtc) {
  const char* antes = std::getenv("TZ");
  const std::string guardado = antes ? antes : "";
  setenv("TZ", "America/Sao_Paulo", 1);
  tzset();
  EXPECT_EQ(monitoramento::DataHoraUtc(rtl::EncodeDateTime(2026, 3, 16, 9, 30, 0, 250)),
            "2026-03-16T12:30:00.250Z");
  // Late evening is already the next day in UTC.
  EXPECT_EQ(monitoramento::DataHoraUtc(rtl::EncodeDateTime(2026, 12, 31, 22, 15, 0)),
            "2027-01-01T01:15:00.000Z");
  if (antes)
    setenv("TZ", guardado.c_str(), 1);
  else
    unsetenv("TZ");
  tzset();
}

class Ravex : public Monitoramento {
 protected:
  Ravex() {
    Parametros("X", 7);
    Api(fake.Url(),
        {{"Authenticate", "/login"},
         {"obterRotas", "/rotas?"},
         {"obterItensRota", "/rotas/:id_rota/itens"},
         {"cancelarRota", "/rotas/:roteiro_integracao_ravex/cancelar"},
         {"cancelarPedido", "/rotas/:roteiro_integracao_ravex/pedidos/cancelar"},
         {"enviarTipoVeiculo", "/tiposveiculo"},
         {"localizarTransportadora", "/transportadoras/"},
         {"enviarVeiculo", "/veiculos"}},
        "tk-valido", rtl::Now());
    Exec(
        "UPDATE ZELTA_MAT.INTEGRACAO_RECURSO SET PONTEIRO_INTEGRACAO = :P"
        " WHERE NOME_RECURSO = 'obterRotas'",
        {{"P", ponteiro}});
    Exec("DELETE FROM ZELTA_MAT.INTEGRACAO_LOG");
    Exec(
        "INSERT INTO ZELTA_FRO.PROPRIETARIO (CODIGO_PROPRIETARIO, DESCRICAO, CNPJ_CPF)"
        " VALUES (31, 'Transportes Serra Ltda', '12345678000195')");
    Exec(
        "UPDATE ZELTA_FRO.TIPO_FROTA SET CAPACIDADE_M3 = 12.5, CAPACIDADE_KG = 14000"
        " WHERE ID_TIPO_FROTA = 1");
    Exec(
        "INSERT INTO ZELTA_FRO.EQUIPAMENTO (CODIGO_EQUIPAMENTO, DESCRICAO, NUMERO_PLACA,"
        " ATIVO_INATIVO, ID_TIPO_FROTA, CODIGO_PROPRIETARIO, NUMERO_PATRIMONIO, TARA_KG,"
        " TIPO_RODADO) VALUES (9001, 'Truck baú', 'RVX1A23', 'A', 1, 31, 'F-12', 6200.5, '02')");
  }
  TF_IntegracaoMonitoramentoViagens* Tela() {
    TF_IntegracaoMonitoramentoViagens* m = Janela();
    m->vCodigoEquipamento = 9001;
    return m;
  }
  std::vector<std::int64_t> Livres(int n) {
    std::vector<std::int64_t> r;
    for (int i = 0; i < n; ++i) r.push_back(Pedido(0));
    return r;
  }
  static std::string Rotas(const std::vector<std::pair<int, const char*>>& rotas,
                           const char* metros = "12345") {
    std::string s = R"({"success":true,"data":[)";
    for (size_t i = 0; i < rotas.size(); ++i)
      s += std::string(i ? "," : "") + R"({"id":)" + std::to_string(rotas[i].first) +
           R"(,"veiculo":{"id":5,"placa":")" + rotas[i].second +
           R"("},"distanciaAjustadaemMetros":)" + metros + "}";
    return s + "]}";
  }
  static std::string Itens(const std::vector<std::int64_t>& pedidos) {
    std::string s = R"({"success":true,"id":"lote-1","data":[)";
    for (size_t i = 0; i < pedidos.size(); ++i)
      s += std::string(i ? "," : "") + R"({"pedido":{"numero":)" + std::to_string(pedidos[i]) +
           R"(,"ordemCarregamento":)" + (i == 1 ? std::string("null") : std::to_string(i + 3)) +
           "}}";
    return s + "]}";
  }
  std::string Ponteiro() {
    return Texto(
        "SELECT PONTEIRO_INTEGRACAO FROM ZELTA_MAT.INTEGRACAO_RECURSO"
        " WHERE NOME_RECURSO = 'obterRotas'");
  }
  std::string Conta(const char* tabela) {
    return Texto(std::string("SELECT COUNT(*) FROM ") + tabela);
  }
  static bool Tem(const std::vector<std::string>& log, const std::string& linha) {
    return std::find(log.begin(), log.end(), linha) != log.end();
  }

  FakeMonitoramentoRest fake;
  const rtl::TDateTime ponteiro = rtl::EncodeDateTime(2026, 3, 15, 8, 0, 0);
};

// ------------------------------------------------------------------ route import

TEST_F(Ravex, AnEmptyFetchSaysSoAndMovesThePointer) {
  fake.Responde("GET", "/rotas", 200, R"({"success":true,"data":[]})");
  TF_IntegracaoMonitoramentoViagens* m = Tela();
  const std::string antes = Ponteiro();
  vcl::UserClick(m->btnProcessaRetorno);
  EXPECT_EQ(Log(*m), (std::vector<std::string>{"Executando Autenticação", "Localizando Rotas",
                                               "Nenhuma Roteirização Disponível..."}));
  EXPECT_NE(Ponteiro(), antes);
  EXPECT_EQ(Conta("ZELTA_MAT.INTEGRACAO_LOG"), "1");
  const auto pedidos = fake.Pedidos("GET", "/rotas");
  ASSERT_EQ(pedidos.size(), 1u);
  // The window from the pointer, a day long, as instants.
  const std::string de = monitoramento::DataHoraUtc(ponteiro);
  const std::string ate = monitoramento::DataHoraUtc(ponteiro + 1);
  EXPECT_EQ(pedidos[0].Query, "pDataInicial=" + de + "&pDataFinal=" + ate);
  EXPECT_EQ(pedidos[0].Header("Authorization"), "Bearer tk-valido");
  m->Free();
}

TEST_F(Ravex, TwoRoutesOfThreeOrdersBecomeTwoLoadsAndARepeatedFetchMakesNothing) {
  const auto a = Livres(3), b = Livres(3);
  fake.Responde("GET", "/rotas", 200, Rotas({{501, "RVX-1A23"}, {502, "RVX 1A23"}}));
  fake.Responde("GET", "/rotas/501/itens", 200, Itens(a));
  fake.Responde("GET", "/rotas/502/itens", 200, Itens(b));
  TF_IntegracaoMonitoramentoViagens* m = Tela();
  m->vFretePadrao = "";
  const std::string antes = Ponteiro();
  vcl::UserClick(m->btnProcessaRetorno);
  const auto log = Log(*m);
  EXPECT_TRUE(Tem(log, "Roteirização id: 501 concluída..."));
  EXPECT_TRUE(Tem(log, "Roteirização id: 502 concluída..."));
  EXPECT_EQ(Texto("SELECT COUNT(*) || '|' || MIN(NOME_ARQUIVO) || '|' || MIN(SITUACAO)"
                  " FROM ZELTA_VEN.RETORNO_ROTEIRIZADOR"),
            "2|Retorno Integração RAVEX|F");
  for (const auto& [rota, pedidos] : {std::pair{501, a}, std::pair{502, b}}) {
    SCOPED_TRACE(rota);
    const std::string carga =
        Texto("SELECT SEQUENCIAL_ROMANEIO FROM ZELTA_VEN.ROMANEIO WHERE ID_INTEGRACAO_RAVEX = :I",
              {{"I", rota}});
    EXPECT_EQ(Texto("SELECT CODIGO_VEICULO || '|' || TIPO_TRANSPORTE || '|' || LIBERADO || '|' ||"
                    " CODIGO_MODALIDADE_FRETE || '|' || FRETE || '|' || USUARIO_VISTO"
                    " FROM ZELTA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = :R",
                    {{"R", carga}}),
              "9001|PR|1|0|E|MSILVA");
    // 12345 metres.
    EXPECT_DOUBLE_EQ(
        Scalar("SELECT KM_FINAL FROM ZELTA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = :R",
               {{"R", carga}})
            .AsFloat(),
        12.345);
    EXPECT_NEAR(Scalar("SELECT KM_TOTAL_VIAGEM_ROTEIRIZACAO FROM ZELTA_VEN.ROMANEIO"
                       " WHERE SEQUENCIAL_ROMANEIO = :R",
                       {{"R", carga}})
                    .AsFloat(),
                12.345, 0.006);
    EXPECT_EQ(Texto("SELECT COUNT(*) FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO = :R"
                    " AND USUARIO_INCLUSAO_ROMANEIO = 'MSILVA'",
                    {{"R", carga}}),
              "3");
    // The second order came without a loading position.
    EXPECT_EQ(Texto("SELECT MIN(L.PLACA) || '|' || SUM(L.ORDEM_CARREGAMENTO) || '|' ||"
                    " COUNT(*) FROM ZELTA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO L"
                    " JOIN ZELTA_VEN.ROMANEIO R ON R.ID_RETORNO_ROTEIRIZADOR ="
                    " L.ID_RETORNO_ROTEIRIZADOR WHERE R.SEQUENCIAL_ROMANEIO = :R",
                    {{"R", carga}}),
              std::string(rota == 501 ? "RVX-1A23" : "RVX 1A23") + "|8|3");
    EXPECT_EQ(Texto("SELECT ORDEM_CARREGAMENTO FROM ZELTA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO"
                    " WHERE SEQUENCIAL_PEDIDO = :P",
                    {{"P", pedidos[1]}}),
              "0");
  }
  EXPECT_NE(Ponteiro(), antes);
  EXPECT_EQ(Texto("SELECT COUNT(*) FROM ZELTA_MAT.INTEGRACAO_LOG"
                  " WHERE IDENTIFICADOR = 'Atualização de Ítens Rotas Concluído INCLUSÃO'"),
            "2");
  // The window's load is the last one made.
  EXPECT_EQ(Texto("SELECT ID_INTEGRACAO_RAVEX FROM ZELTA_VEN.ROMANEIO"
                  " WHERE SEQUENCIAL_ROMANEIO = :R",
                  {{"R", m->vSequencialRomaneio}}),
            "502");
  m->Free();

  // Fetched again: both routes are known, nothing is made and no items are asked.
  const std::string cargas = Conta("ZELTA_VEN.ROMANEIO");
  m = Tela();
  vcl::UserClick(m->btnProcessaRetorno);
  EXPECT_EQ(Conta("ZELTA_VEN.ROMANEIO"), cargas);
  EXPECT_EQ(Conta("ZELTA_VEN.RETORNO_ROTEIRIZADOR"), "2");
  EXPECT_EQ(Conta("ZELTA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO"), "6");
  EXPECT_EQ(fake.Pedidos("GET", "/rotas/501/itens").size(), 1u);
  const auto log2 = Log(*m);
  EXPECT_TRUE(Tem(log2, "Rota 501 já importada no romaneio " +
                            Texto("SELECT SEQUENCIAL_ROMANEIO FROM ZELTA_VEN.ROMANEIO"
                                  " WHERE ID_INTEGRACAO_RAVEX = 501") +
                            ", nada foi criado"));
  m->Free();
}

TEST_F(Ravex, AnUnknownPlateKeepsTheRoutesBeforeItAndThePointer) {
  const auto a = Livres(2);
  fake.Responde("GET", "/rotas", 200, Rotas({{601, "RVX1A23"}, {602, "ZZZ9Z99"}}));
  fake.Responde("GET", "/rotas/601/itens", 200, Itens(a));
  TF_IntegracaoMonitoramentoViagens* m = Tela();
  const std::string antes = Ponteiro();
  vcl::UserClick(m->btnProcessaRetorno);
  const auto log = Log(*m);
  ASSERT_GE(log.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(log.end() - 3, log.end()),
            (std::vector<std::string>{
                "Atenção! Veículo não cadastrado, verifique no console de integração",
                "Atenção! Falha na Atualização de Rotas", "Operação interrompida."}));
  EXPECT_EQ(Texto("SELECT COUNT(*) FROM ZELTA_VEN.ROMANEIO WHERE ID_INTEGRACAO_RAVEX = 601"), "1");
  EXPECT_EQ(Texto("SELECT COUNT(*) FROM ZELTA_VEN.ROMANEIO WHERE ID_INTEGRACAO_RAVEX = 602"), "0");
  EXPECT_EQ(Texto("SELECT PLACA || '|' || DESCRICAO_INCONSISTENCIA"
                  " FROM ZELTA_VEN.RETORNO_ROTEIRIZADOR_INCONSIS"),
            "ZZZ9Z99|Veículo não cadastrado.");
  EXPECT_EQ(Ponteiro(), antes);
  EXPECT_EQ(Conta("ZELTA_VEN.RETORNO_ROTEIRIZADOR"), "1");
  m->Free();
}

TEST_F(Ravex, RefusedAndCancelledOrdersAreSkippedAndTheRouteKeepsTheRest) {
  const auto livres = Livres(2);
  const std::int64_t emCarga = Pedido(romaneio);
  const std::int64_t cancelado = Pedido(0, "C");
  const std::int64_t outraEmpresa = Pedido(0, "A", 10, 2);
  fake.Responde("GET", "/rotas", 200, Rotas({{701, "RVX1A23"}, {702, "RVX1A23"}}));
  fake.Responde("GET", "/rotas/701/itens", 200,
                Itens({livres[0], emCarga, cancelado, outraEmpresa, livres[1]}));
  TF_IntegracaoMonitoramentoViagens* m = Tela();
  const std::string antes = Ponteiro();
  vcl::UserClick(m->btnProcessaRetorno);
  const auto log = Log(*m);
  const std::string carga =
      Texto("SELECT SEQUENCIAL_ROMANEIO FROM ZELTA_VEN.ROMANEIO WHERE ID_INTEGRACAO_RAVEX = 701");
  EXPECT_TRUE(Tem(log, "Pedido já está vinculado a um romaneio"));
  EXPECT_TRUE(Tem(log, "Pedido não é da empresa corrente"));
  EXPECT_TRUE(Tem(log, "O Pedido " + std::to_string(cancelado) +
                           " está cancelado e não será vinculado ao Romaneio " + carga));
  EXPECT_TRUE(Tem(log, "Roteirização id: 701 concluída..."));
  EXPECT_EQ(
      Texto("SELECT COUNT(*) FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO = :R", {{"R", carga}}),
      "2");
  EXPECT_EQ(Texto("SELECT SEQUENCIAL_ROMANEIO FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P",
                  {{"P", emCarga}}),
            std::to_string(romaneio));
  // A refused order ends the fetch after its route: the next route waits for the next fetch.
  EXPECT_TRUE(fake.Pedidos("GET", "/rotas/702/itens").empty());
  EXPECT_EQ(Ponteiro(), antes);
  EXPECT_EQ(Texto("SELECT COUNT(*) FROM ZELTA_MAT.INTEGRACAO_LOG"
                  " WHERE IDENTIFICADOR = 'Atualização de Ítens Rotas Pendente INCLUSÃO'"),
            "2");
  m->Free();
}

TEST_F(Ravex, ARouteWithoutOrdersOrWithItsItemsRefusedLeavesNoLoad) {
  const std::int64_t emCarga = Pedido(romaneio);
  fake.Responde("GET", "/rotas", 200, Rotas({{801, "RVX1A23"}}));
  fake.Responde("GET", "/rotas/801/itens", 200, Itens({emCarga}));
  TF_IntegracaoMonitoramentoViagens* m = Tela();
  const std::string cargas = Conta("ZELTA_VEN.ROMANEIO");
  vcl::UserClick(m->btnProcessaRetorno);
  EXPECT_EQ(Conta("ZELTA_VEN.ROMANEIO"), cargas);
  EXPECT_EQ(Conta("ZELTA_VEN.RETORNO_ROTEIRIZADOR"), "0");
  EXPECT_EQ(Log(*m).back(), "Rota 801 sem pedido vinculado, nenhum romaneio foi criado");
  m->Free();

  FakeMonitoramentoRest recusa;
  Exec("UPDATE ZELTA_MAT.INTEGRACAO_API SET URL = :U", {{"U", recusa.Url()}});
  recusa.Responde("GET", "/rotas", 200, Rotas({{802, "RVX1A23"}}));
  recusa.Responde("GET", "/rotas/802/itens", 200, R"({"success":false,"message":"rota"})");
  m = Tela();
  vcl::UserClick(m->btnProcessaRetorno);
  const auto log = Log(*m);
  ASSERT_GE(log.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(log.end() - 3, log.end()),
            (std::vector<std::string>{"Atenção! Falha na Atualização de Ítens Rotas - "
                                      R"({"success":false,"message":"rota"})"
                                      ", verifique no console de integração",
                                      "Atenção! Falha na Atualização de Rotas",
                                      "Operação interrompida."}));
  EXPECT_EQ(Conta("ZELTA_VEN.ROMANEIO"), cargas);
  EXPECT_EQ(Conta("ZELTA_VEN.RETORNO_ROTEIRIZADOR"), "0");
  EXPECT_EQ(Texto("SELECT IDENTIFICADOR FROM ZELTA_MAT.INTEGRACAO_LOG"
                  " WHERE JSON_RETORNO = 'Operação interrompida.'"),
            "Atualização de Ítens Rotas Pendente INCLUSÃO");
  m->Free();
}

// ------------------------------------------------------------------ route cancellation

TEST_F(Ravex, ACancellationNamesTheRouteOfTheLoadAndNeedsOne) {
  TF_IntegracaoMonitoramentoViagens* m = Tela();
  vcl::UserClick(m->btnCancelaRota);
  EXPECT_EQ(Log(*m), (std::vector<std::string>{
                         "O romaneio " + std::to_string(romaneio) +
                         " não foi criado por uma rota do roteirizador: não há rota a cancelar."}));
  EXPECT_TRUE(fake.Pedidos().empty());
  m->Free();

  Exec("UPDATE ZELTA_VEN.ROMANEIO SET ID_INTEGRACAO_RAVEX = 901 WHERE SEQUENCIAL_ROMANEIO = :R",
       {{"R", romaneio}});
  fake.Responde("PUT", "/rotas/901/cancelar", 200, R"({"success":true,"data":"rota 901"})");
  fake.Responde("PUT", "/rotas/901/pedidos/cancelar", 200,
                R"({"success":true,"data":"pedidos 901"})");
  m = Tela();
  vcl::UserClick(m->btnCancelaRota);
  EXPECT_EQ(Log(*m).back(), "Roteirização Cancelada com sucesso...");
  ASSERT_EQ(fake.Pedidos("PUT", "/rotas/901/cancelar").size(), 1u);
  EXPECT_EQ(fake.Pedidos("PUT", "/rotas/901/cancelar")[0].Body, "{}");
  EXPECT_EQ(fake.Pedidos("PUT", "/rotas/901/pedidos/cancelar").size(), 1u);
  // No cargo send read a vehicle: the records are keyed by the load.
  EXPECT_EQ(Texto("SELECT COUNT(*) || '|' || MIN(CHAVE) FROM ZELTA_MAT.INTEGRACAO_LOG"
                  " WHERE IDENTIFICADOR IN ('rota 901 INCLUSÃO', 'pedidos 901 INCLUSÃO')"),
            "2|" + std::to_string(romaneio));
  m->Free();

  FakeMonitoramentoRest falha;
  Exec("UPDATE ZELTA_MAT.INTEGRACAO_API SET URL = :U", {{"U", falha.Url()}});
  falha.Responde("PUT", "/rotas/901/cancelar", 200, R"({"success":true,"data":"rota 901"})");
  falha.Responde("PUT", "/rotas/901/pedidos/cancelar", 500, R"({"erro":"x"})");
  m = Tela();
  vcl::UserClick(m->btnCancelaRota);
  const std::string linha =
      R"(Atenção! Falha no Cancelamento da Roteirização - {"erro":"x"}, verifique no console de integração)";
  const auto log = Log(*m);
  ASSERT_GE(log.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(log.end() - 3, log.end()),
            (std::vector<std::string>{linha, linha, "Operação interrompida."}));
  m->Free();
}

// ------------------------------------------------------------------ fleet registration

TEST_F(Ravex, TheCargoSendRegistersWhatRavexLacks) {
  struct Caso {
    const char* nome;
    const char* tipo;       // the type's Ravex id, null: none yet
    const char* documento;  // the owner's CNPJ/CPF
    bool transportadoraAchada;
    const char* veiculo;               // the vehicle's Ravex id
    std::vector<std::string> pedidos;  // "METHOD path" in order
    const char* tipoGuardado;
    const char* transportadoraGuardada;
    const char* veiculoGuardado;
  } casos[] = {
      {"NadaRegistrado",
       nullptr,
       "12345678000195",
       false,
       nullptr,
       {"POST /tiposveiculo", "GET /transportadoras/12345678000195", "POST /veiculos"},
       "T-1",
       "<null>",
       "V-1"},
      {"TipoSemDocumento",
       "T-9",
       nullptr,
       false,
       nullptr,
       {"POST /veiculos"},
       "T-9",
       "<null>",
       "V-1"},
      {"TransportadoraAchada",
       "T-9",
       "12345678000195",
       true,
       nullptr,
       {"GET /transportadoras/12345678000195", "POST /veiculos"},
       "T-9",
       "C-7",
       "V-1"},
      {"VeiculoJaRegistrado",
       "T-9",
       "12345678000195",
       true,
       "V-5",
       {"GET /transportadoras/12345678000195"},
       "T-9",
       "C-7",
       "V-5"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    FakeMonitoramentoRest ravex;
    Exec("UPDATE ZELTA_MAT.INTEGRACAO_API SET URL = :U", {{"U", ravex.Url()}});
    auto texto = [](const char* s) { return s ? rtl::Variant(s) : rtl::Variant(); };
    Exec("UPDATE ZELTA_FRO.TIPO_FROTA SET ID_INTEGRACAO_RAVEX = :T WHERE ID_TIPO_FROTA = 1",
         {{"T", texto(c.tipo)}});
    Exec("UPDATE ZELTA_FRO.PROPRIETARIO SET CNPJ_CPF = :D, ID_INTEGRACAO_RAVEX = NULL",
         {{"D", texto(c.documento)}});
    Exec(
        "UPDATE ZELTA_FRO.EQUIPAMENTO SET ID_INTEGRACAO_RAVEX = :V WHERE CODIGO_EQUIPAMENTO = 9001",
        {{"V", texto(c.veiculo)}});
    ravex.Responde("POST", "/tiposveiculo", 200, R"({"success":true,"data":"T-1"})");
    ravex.Responde(
        "GET", "/transportadoras/12345678000195", c.transportadoraAchada ? 200 : 404,
        c.transportadoraAchada ? R"({"success":true,"id":"C-7"})" : R"({"success":false})");
    ravex.Responde("POST", "/veiculos", 200, R"({"success":true,"data":"V-1"})");
    TF_IntegracaoMonitoramentoViagens* m = Tela();
    vcl::UserClick(m->btnEnviaCarga);
    std::vector<std::string> feitos;
    for (const auto& p : ravex.Pedidos()) feitos.push_back(p.Method + " " + p.Path);
    EXPECT_EQ(feitos, c.pedidos);
    EXPECT_EQ(Texto("SELECT ID_INTEGRACAO_RAVEX FROM ZELTA_FRO.TIPO_FROTA WHERE ID_TIPO_FROTA = 1"),
              c.tipoGuardado);
    EXPECT_EQ(Texto("SELECT ID_INTEGRACAO_RAVEX FROM ZELTA_FRO.PROPRIETARIO"),
              c.transportadoraGuardada);
    EXPECT_EQ(Texto("SELECT ID_INTEGRACAO_RAVEX FROM ZELTA_FRO.EQUIPAMENTO"
                    " WHERE CODIGO_EQUIPAMENTO = 9001"),
              c.veiculoGuardado);
    const auto log = Log(*m);
    EXPECT_EQ(Tem(log, "Transportadora não localizada"),
              c.documento != nullptr && !c.transportadoraAchada);
    // Twelve and a half cubic metres: the type keeps the comma, the vehicle the point; the
    // carrier found gives the vehicle its identifier.
    if (!c.tipo) {
      const auto tipo = ravex.Pedidos("POST", "/tiposveiculo");
      ASSERT_EQ(tipo.size(), 1u);
      EXPECT_EQ(tipo[0].Body, R"({"nome":"Transportes Serra Ltda","peso":"12,5","cubagem":"14000",)"
                              R"("tara":"6200,5","descricao":"","ehCavalo":false})");
    }
    const auto veiculo = ravex.Pedidos("POST", "/veiculos");
    if (!c.veiculo) {
      ASSERT_EQ(veiculo.size(), 1u);
      EXPECT_EQ(veiculo[0].Body,
                std::string(R"({"transportadoraId":")") + (c.transportadoraAchada ? "C-7" : "") +
                    R"(","tipoVeiculoId":")" + c.tipoGuardado +
                    R"(","frota":"F-12","placa":"RVX1A23","peso":"12.5","cubagem":"14000",)"
                    R"("tara":"6200.5","eixos":"2","spot":false,"estrangeiro":false})");
    }
    m->Free();
  }
}

TEST_F(Ravex, ATypeRefusedWithSuccessFalseStopsTheSendAndStoresNothing) {
  fake.Responde("POST", "/tiposveiculo", 200, R"({"success":false,"data":"T-1"})");
  TF_IntegracaoMonitoramentoViagens* m = Tela();
  vcl::UserClick(m->btnEnviaCarga);
  const auto log = Log(*m);
  EXPECT_TRUE(Tem(
      log,
      R"(Atenção! Falha no Envio do Tipo Veículo - {"success":false,"data":"T-1"}, verifique no console de integração)"));
  EXPECT_EQ(fake.Pedidos().size(), 1u);
  EXPECT_EQ(Texto("SELECT ID_INTEGRACAO_RAVEX FROM ZELTA_FRO.TIPO_FROTA WHERE ID_TIPO_FROTA = 1"),
            "<null>");
  EXPECT_EQ(Texto("SELECT IDENTIFICADOR || '|' || CHAVE FROM ZELTA_MAT.INTEGRACAO_LOG"),
            "Envio de Tipo Veículo Pendente INCLUSÃO|" + std::to_string(romaneio));
  m->Free();
}

}  // namespace

namespace {

// ------------------------------------------------------------------ billed trip

// The fixture's load with a second order; each order with one authorised invoice of three
// items; the first order's invoice carried by an authorised CT-e.
class ViagemRavex : public Ravex {
 protected:
  ViagemRavex() {
    Api(fake.Url(),
        {{"Authenticate", "/login"},
         {"localizarViagemFaturadaIdentificador", "/viagens/identificador/"},
         {"enviarViagemFaturada", "/viagens"},
         {"localizarEntrega",
          "/viagens/:id_viagem_monitoramento/entregas/:id_integracao_ravex_pedido"},
         {"enviarEntregas", "/viagens/:id_viagem_monitoramento/entregas"},
         {"enviarNotasFiscais",
          "/viagens/:id_viagem_monitoramento/entregas/:id_entrega_monitoramento/notas"},
         {"enviarItensNotasFiscais",
          "/viagens/:id_viagem_monitoramento/entregas/"
          ":id_entrega_monitoramento/notas/"
          ":id_integracao_monitoramento_nota/itens"},
         {"cancelarViagemFaturada", "/viagens/:id_viagem_monitoramento/cancelar"}},
        "tk-valido", rtl::Now());
    Exec("DELETE FROM ZELTA_MAT.INTEGRACAO_LOG");
    segundo = Pedido(romaneio, "F");
    Exec("UPDATE ZELTA_VEN.PEDIDO SET ORDEM_CARREGAMENTO = 1 WHERE SEQUENCIAL_PEDIDO = :P",
         {{"P", pedido}});
    Exec("UPDATE ZELTA_VEN.PEDIDO SET ORDEM_CARREGAMENTO = 2 WHERE SEQUENCIAL_PEDIDO = :P",
         {{"P", segundo}});
    Exec(
        "UPDATE ZELTA_FIN.CLIENTE SET ID_INTEGRACAO_RAVEX = 'PR-5', LATITUDE = -29.4671,"
        " LONGITUDE = -51.9612 WHERE CODIGO_CLIENTE = :C",
        {{"C", Cliente()}});
    Exec(
        "UPDATE ZELTA_VEN.ROMANEIO SET CODIGO_VEICULO = 9001, KM_FINAL = 184.5"
        " WHERE SEQUENCIAL_ROMANEIO = :R",
        {{"R", romaneio}});
    Exec(
        "UPDATE ZELTA_VEN.PARAMETROS SET ID_EMBARCADOR_RAVEX = 'EMB-1', ID_EMPRESA_RAVEX = 'UN-2'"
        " WHERE CODIGO_EMPRESA = 1");
    notaPrimeiro = NotaRavex(pedido, 4101);
    notaSegundo = NotaRavex(segundo, 4102);
    Exec(
        "INSERT INTO ZELTA_FIS.CTE (ID_CTE, SITUACAO, NUMERO_DOCUMENTO, DATA_EMISSAO, VALOR_CARGA)"
        " VALUES (88, 'A', 321, :D, 9876.5)",
        {{"D", rtl::EncodeDateTime(2026, 3, 16, 9, 30, 0)}});
    Exec(
        "INSERT INTO ZELTA_FIS.CTE_VIAGEM_PEDIDO (ID_CTE_VIAGEM_PEDIDO, ID_CTE_VIAGEM, ID_CTE,"
        " SEQUENCIAL_NOTA_SAIDA) SELECT 1, 1, 88, SEQUENCIAL_NOTA_SAIDA FROM ZELTA_MAT.NOTA_SAIDA"
        " WHERE ID_NOTA_FISCAL = :N",
        {{"N", notaPrimeiro}});
  }
  // An authorised invoice of the order on the load, 1234,5 kg gross, with three items.
  std::int64_t NotaRavex(std::int64_t p, std::int64_t numero) {
    const std::int64_t nf = numero * 10;
    Exec(
        "INSERT INTO ZELTA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, SITUACAO, NUMERO_DOCUMENTO, SERIE,"
        " CODIGO_EMPRESA) VALUES (:N, 'A', :NUM, '1', 1)",
        {{"N", nf}, {"NUM", numero}});
    Exec(
        "INSERT INTO ZELTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA,"
        " SITUACAO, SEQUENCIAL_PEDIDO, SEQUENCIAL_ROMANEIO, ID_NOTA_FISCAL, PESO_BRUTO,"
        " PESO_LIQUIDO, VALOR_TOTAL, QUANTIDADE_VOLUMES, DATA_SAIDA, ORIGEM)"
        " VALUES (:S, 1, :NUM, 'I', :P, :R, :N, 1234.5, 1200, 5000.25, 40, :D, 'A')",
        {{"S", hostdb::NextVal(db(), "ZELTA_MAT.SQ_NOTA_SAIDA")},
         {"NUM", numero},
         {"P", p},
         {"R", romaneio},
         {"N", nf},
         {"D", hoje}});
    for (int i = 1; i <= 3; ++i)
      Exec(
          "INSERT INTO ZELTA_NFE.ITEM_NOTA (ID_ITEM_NOTA, ID_NOTA_FISCAL, CODIGO_PRODUTO,"
          " DESCRICAO, UNIDADE_MEDIDA, QUANTIDADE, VALOR_UNITARIO)"
          " VALUES (:I, :N, 'P1', 'Costela bovina', 'KG', 411.5, 22.9)",
          {{"I", nf + i}, {"N", nf}});
    return nf;
  }
  // Ravex answers every post with the next identifier of its own; look-ups find nothing.
  void Responde(FakeMonitoramentoRest& f) {
    f.Responde("POST", "/viagens", 200, R"({"success":true,"data":"700"})");
    f.Responde("POST", "/viagens/700/entregas", 200, R"({"success":true,"data":"801"})");
    f.Responde("POST", "/viagens/700/entregas", 200, R"({"success":true,"data":"802"})");
    f.Responde("POST", "/viagens/700/entregas/802/notas", 200, R"({"success":true,"data":"901"})");
    f.Responde("POST", "/viagens/700/entregas/801/notas", 200, R"({"success":true,"data":"902"})");
    for (const char* nota : {"901", "902"})
      for (int i = 1; i <= 3; ++i)
        f.Responde("POST",
                   std::string("/viagens/700/entregas/") +
                       (std::string(nota) == "901" ? "802" : "801") + "/notas/" + nota + "/itens",
                   200,
                   R"({"success":true,"data":")" + std::string(nota) + std::to_string(i) + R"("})");
  }
  std::vector<std::string> Feitos(FakeMonitoramentoRest& f) {
    std::vector<std::string> r;
    for (const auto& p : f.Pedidos()) r.push_back(p.Method + " " + p.Path);
    return r;
  }
  std::string Ids() {
    return Texto(
               "SELECT R.ID_VIAGEM_MONITORAMENTO FROM ZELTA_VEN.ROMANEIO R"
               " WHERE R.SEQUENCIAL_ROMANEIO = :R",
               {{"R", romaneio}}) +
           "|" +
           Texto(
               "SELECT ID_ENTREGA_MONITORAMENTO FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P",
               {{"P", pedido}}) +
           "|" +
           Texto(
               "SELECT ID_ENTREGA_MONITORAMENTO FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P",
               {{"P", segundo}}) +
           "|" +
           Texto(
               "SELECT ID_INTEGRACAO_MONITORAMENTO FROM ZELTA_NFE.NOTA_FISCAL"
               " WHERE ID_NOTA_FISCAL = :N",
               {{"N", notaPrimeiro}}) +
           "|" +
           Texto(
               "SELECT ID_INTEGRACAO_MONITORAMENTO FROM ZELTA_NFE.NOTA_FISCAL"
               " WHERE ID_NOTA_FISCAL = :N",
               {{"N", notaSegundo}}) +
           "|" + Texto("SELECT COUNT(ID_INTEGRACAO_MONITORAMENTO) FROM ZELTA_NFE.ITEM_NOTA");
  }
  std::int64_t segundo = 0, notaPrimeiro = 0, notaSegundo = 0;
};

TEST_F(ViagemRavex, ABilledTripGoesWithItsDeliveriesInvoicesAndItemsOnce) {
  Responde(fake);
  TF_IntegracaoMonitoramentoViagens* m = Tela();
  vcl::UserClick(m->btn_Envia);
  EXPECT_EQ(Log(*m).back(), "Notas Fiscal Concluída");
  testsupport::Screenshot(*m, "IntegracaoMonitoramentoViagens_Ravex");
  EXPECT_EQ(Ids(), "700|802|801|901|902|6");
  const std::string rom = std::to_string(romaneio);
  const std::vector<std::string> esperados = {"GET /viagens/identificador/" + rom,
                                              "POST /viagens",
                                              "GET /viagens/700/entregas/PR-5",
                                              "POST /viagens/700/entregas",
                                              "GET /viagens/700/entregas/PR-5",
                                              "POST /viagens/700/entregas",
                                              "POST /viagens/700/entregas/802/notas",
                                              "POST /viagens/700/entregas/802/notas/901/itens",
                                              "POST /viagens/700/entregas/802/notas/901/itens",
                                              "POST /viagens/700/entregas/802/notas/901/itens",
                                              "POST /viagens/700/entregas/801/notas",
                                              "POST /viagens/700/entregas/801/notas/902/itens",
                                              "POST /viagens/700/entregas/801/notas/902/itens",
                                              "POST /viagens/700/entregas/801/notas/902/itens"};
  EXPECT_EQ(Feitos(fake), esperados);
  // The trip: sums with the point, the distance as its text, the instants in UTC.
  const auto viagem = net::ParseJsonObject(fake.Pedidos("POST", "/viagens")[0].Body);
  ASSERT_TRUE(viagem);
  EXPECT_EQ((*viagem)["identificador"], rom);
  EXPECT_EQ((*viagem)["pesoBrutoTotal"], "2469");
  EXPECT_EQ((*viagem)["valor"], "10000.5");
  EXPECT_EQ((*viagem)["kmEstimado"], "184,5");
  EXPECT_EQ((*viagem)["quantidadeCaixas"], "80");
  EXPECT_EQ((*viagem)["embarcadorId"], "EMB-1");
  EXPECT_EQ((*viagem)["unidadeId"], "UN-2");
  EXPECT_EQ((*viagem)["computarIndicador"], true);
  EXPECT_EQ((*viagem)["estimativaInicio"], monitoramento::DataHoraUtc(host_.Clock()));
  const auto entrega = net::ParseJsonObject(fake.Pedidos("POST", "/viagens/700/entregas")[0].Body);
  ASSERT_TRUE(entrega);
  EXPECT_EQ((*entrega)["sequencia"], "1");
  EXPECT_EQ((*entrega)["pesoBruto"], "1234.5");
  EXPECT_EQ((*entrega)["pontoReferenciaId"], "PR-5");
  EXPECT_TRUE((*entrega)["agendamentoDataHora"].is_null());
  // Only the invoice carried by an authorised CT-e names it.
  const auto comCte =
      net::ParseJsonObject(fake.Pedidos("POST", "/viagens/700/entregas/802/notas")[0].Body);
  const auto semCte =
      net::ParseJsonObject(fake.Pedidos("POST", "/viagens/700/entregas/801/notas")[0].Body);
  ASSERT_TRUE(comCte && semCte);
  EXPECT_EQ((*comCte)["numero"], "4101");
  EXPECT_EQ((*comCte)["numeroCte"], "321");
  EXPECT_EQ((*comCte)["valorCte"], "9876.5");
  EXPECT_EQ((*comCte)["dataEmissaoCte"],
            monitoramento::DataHoraUtc(rtl::EncodeDateTime(2026, 3, 16, 9, 30, 0)));
  EXPECT_EQ((*comCte)["pesoBruto"], "1234.5");
  EXPECT_EQ((*comCte)["numeroPedido"], "802");
  for (const char* m : {"numeroCte", "dataEmissaoCte", "valorCte"})
    EXPECT_FALSE(semCte->contains(m)) << m;
  const auto item = net::ParseJsonObject(
      fake.Pedidos("POST", "/viagens/700/entregas/802/notas/901/itens")[1].Body);
  ASSERT_TRUE(item);
  EXPECT_EQ(net::JsonText(*item),
            R"({"sequencia":"2","referenciaItem":"P1","descricaoItem":"Costela bovina",)"
            R"("unidade":"KG","valorUnitario":"22.9","quantidade":"40","pesoBruto":"411.5",)"
            R"("pesoLiquido":"411.5","prioridade":"2","validoAte":null,"dataFabricacao":null,)"
            R"("produtoId":""})");
  m->Free();

  // Fully integrated: the look-ups only.
  FakeMonitoramentoRest segunda;
  Exec("UPDATE ZELTA_MAT.INTEGRACAO_API SET URL = :U", {{"U", segunda.Url()}});
  m = Tela();
  vcl::UserClick(m->btn_Envia);
  EXPECT_EQ(Feitos(segunda), (std::vector<std::string>{"GET /viagens/identificador/" + rom,
                                                       "GET /viagens/700/entregas/PR-5",
                                                       "GET /viagens/700/entregas/PR-5"}));
  EXPECT_EQ(Log(*m).back(), "Notas Fiscal Concluída");
  m->Free();
}

TEST_F(ViagemRavex, ASendStoppedAtTheSecondInvoiceGoesOnWhereItStoppedAndAnItemRefusedIsLeft) {
  Responde(fake);
  // The second invoice fails once; the first invoice's second item is refused.
  FakeMonitoramentoRest ravex;
  Exec("UPDATE ZELTA_MAT.INTEGRACAO_API SET URL = :U", {{"U", ravex.Url()}});
  ravex.Responde("POST", "/viagens", 200, R"({"success":true,"data":"700"})");
  ravex.Responde("POST", "/viagens/700/entregas", 200, R"({"success":true,"data":"801"})");
  ravex.Responde("POST", "/viagens/700/entregas", 200, R"({"success":true,"data":"802"})");
  ravex.Responde("POST", "/viagens/700/entregas/802/notas", 200,
                 R"({"success":true,"data":"901"})");
  ravex.Responde("POST", "/viagens/700/entregas/801/notas", 500, R"({"erro":"indisponivel"})");
  ravex.Responde("POST", "/viagens/700/entregas/801/notas", 200,
                 R"({"success":true,"data":"902"})");
  const std::string itens1 = "/viagens/700/entregas/802/notas/901/itens";
  ravex.Responde("POST", itens1, 200, R"({"success":true,"data":"9011"})");
  ravex.Responde("POST", itens1, 200, R"({"success":false,"message":"produto"})");
  ravex.Responde("POST", itens1, 200, R"({"success":true,"data":"9013"})");
  ravex.Responde("POST", itens1, 200, R"({"success":true,"data":"9012"})");
  ravex.Responde("POST", "/viagens/700/entregas/801/notas/902/itens", 200,
                 R"({"success":true,"data":"9020"})");
  TF_IntegracaoMonitoramentoViagens* m = Tela();
  vcl::UserClick(m->btn_Envia);
  const auto log = Log(*m);
  EXPECT_TRUE(Tem(log, R"({"success":false,"message":"produto"})"));
  EXPECT_TRUE(Tem(
      log,
      R"(Atenção! Falha no Envio de Notas Fiscais - {"erro":"indisponivel"}, verique no console de integração)"));
  EXPECT_EQ(Ids(), "700|802|801|901|<null>|2");
  EXPECT_EQ(
      Texto("SELECT ID_INTEGRACAO_MONITORAMENTO FROM ZELTA_NFE.ITEM_NOTA WHERE ID_ITEM_NOTA = :I",
            {{"I", notaPrimeiro + 2}}),
      "<null>");
  m->Free();

  // Again: the trip, the deliveries and the first invoice are skipped; its refused item goes,
  // then the second invoice with its items.
  m = Tela();
  vcl::UserClick(m->btn_Envia);
  EXPECT_EQ(Log(*m).back(), "Notas Fiscal Concluída");
  EXPECT_EQ(Ids(), "700|802|801|901|902|6");
  EXPECT_EQ(ravex.Pedidos("POST", "/viagens").size(), 1u);
  EXPECT_EQ(ravex.Pedidos("POST", "/viagens/700/entregas").size(), 2u);
  EXPECT_EQ(ravex.Pedidos("POST", "/viagens/700/entregas/802/notas").size(), 1u);
  EXPECT_EQ(ravex.Pedidos("POST", "/viagens/700/entregas/801/notas").size(), 2u);
  EXPECT_EQ(ravex.Pedidos("POST", itens1).size(), 4u);
  EXPECT_EQ(ravex.Pedidos("POST", "/viagens/700/entregas/801/notas/902/itens").size(), 3u);
  EXPECT_TRUE(Tem(Log(*m), "Nota Fiscal Documento: 4101 Série: 1 já está integrado com Ravex"));
  m->Free();
}

TEST_F(ViagemRavex, TheCancelClearsEveryIdentifierOnlyWhenRavexAccepts) {
  Responde(fake);
  TF_IntegracaoMonitoramentoViagens* m = Tela();
  vcl::UserClick(m->btn_Envia);
  m->Free();
  ASSERT_EQ(Ids(), "700|802|801|901|902|6");
  struct Caso {
    int status;
    const char* corpo;
    const char* linha;  // the last line shown
    const char* ids;
  } casos[] = {
      {200, R"({"success":false,"message":"em rota"})", R"({"success":false,"message":"em rota"})",
       "700|802|801|901|902|6"},
      {500, R"({"erro":"x"})",
       R"(Atenção! Falha no Cancelamento da Viagem Faturada - {"erro":"x"}, verique no console de integração)",
       "700|802|801|901|902|6"},
      {200, R"({"success":true,"data":"ok"})", "Viagem Faturada cancelada com sucesso",
       "<null>|<null>|<null>|<null>|<null>|0"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.status);
    FakeMonitoramentoRest ravex;
    Exec("UPDATE ZELTA_MAT.INTEGRACAO_API SET URL = :U", {{"U", ravex.Url()}});
    ravex.Responde("PUT", "/viagens/700/cancelar", c.status, c.corpo);
    m = Tela();
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrYes, "Atenção! Confirma o cancelamento?!");
    vcl::UserClick(m->btnCancela);
    EXPECT_EQ(Log(*m).back(), c.linha);
    EXPECT_EQ(Ids(), c.ids);
    const auto puts = ravex.Pedidos("PUT", "/viagens/700/cancelar");
    ASSERT_EQ(puts.size(), 1u);
    EXPECT_EQ(puts[0].Body, R"({"motivoId":20020})");
    m->Free();
  }
}

}  // namespace
