// A Trafegus company's billed load against a fake Trafegus on loopback: vehicle, driver and
// carrier looked up or registered, the trip with its places and freight bills, made effective,
// resolved or cancelled; the progress lines and the codes kept on the rows.
#include <gtest/gtest.h>

#include <regex>

#include "billing/run/ListaMDFe.h"
#include "edoc/manager/MonitoramentoEdoc.h"
#include "edoc/manager/U_eDoc.h"
#include "frame/Modulo.h"
#include "freight/LogMonitoramento.h"
#include "platform/net/Json.h"
#include "tests/billing/run/MonitoramentoFixture.h"
#include "tests/support/FakeMonitoramentoRest.h"
#include "tests/support/Screenshot.h"

namespace {

class Trafegus : public Monitoramento {
 protected:
  Trafegus() {
    TAjustesMonitoramento::Atual().AppTrafegus = "123";
    Parametros("T", 7, "PGR1");
    Status("0");
    Exec(
        "INSERT INTO ZELTA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, CGC)"
        " VALUES (9001, 'TRANSPORTES SUL LTDA', '11222333000181')");
    Exec(
        "UPDATE ZELTA_VEN.ROMANEIO SET SEQUENCIAL_TRANSPORTADORA = 9001 WHERE"
        " SEQUENCIAL_ROMANEIO = :R",
        {{"R", romaneio}});
    Exec(
        "UPDATE ZELTA_VEN.ENTIDADE SET CPF_CNPJ = '12345678909' WHERE ID_ENTIDADE ="
        " (SELECT F.ID_ENTIDADE FROM ZELTA_RH.FUNCIONARIO F JOIN ZELTA_VEN.ROMANEIO R"
        " ON R.CODIGO_MOTORISTA = F.CODIGO_FUNCIONARIO WHERE R.SEQUENCIAL_ROMANEIO = :R)",
        {{"R", romaneio}});
    Exec(
        "UPDATE ZELTA_MAT.NOTA_SAIDA SET SEQUENCIAL_ROMANEIO = :R, VALOR_TOTAL = 1234.5,"
        " CODIGO_CLIENTE = (SELECT CODIGO_CLIENTE FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = "
        ":P)"
        " WHERE SEQUENCIAL_PEDIDO = :P",
        {{"R", romaneio}, {"P", pedido}});
    Api(fake.Url(), {{"Authenticate", "/login"},
                     {"BuscarVeiculo", "/veiculo/"},
                     {"EnviarVeiculo", "/veiculo"},
                     {"BuscarMotorista", "/motorista/"},
                     {"EnviarMotorista", "/motorista"},
                     {"BuscarAjudante", "/ajudante/"},
                     {"EnviarAjudante", "/ajudante"},
                     {"BuscarTransportador", "/transportador/"},
                     {"EnviarTransportador", "/transportador"},
                     {"InserirViagem", "/viagem"},
                     {"AtualizarViagem", "/viagem/:id_viagem/status"},
                     {"cancelarViagem", "/viagem/:id_viagem/cancelar"}});
    Exec("DELETE FROM ZELTA_MAT.INTEGRACAO_LOG");
  }
  // Every party known to Trafegus.
  void TodosConhecidos() {
    fake.Responde("GET", "/veiculo/IXT4B21", 200, R"({"codigo":"55"})");
    fake.Responde("GET", "/motorista/12345678909", 200, R"({"dados":{"codigo":"66"}})");
    fake.Responde("GET", "/transportador/11222333000181", 200, R"({"codigo":"77"})");
  }
  std::string Linha(const char* coluna) {
    return Texto(
        std::string("SELECT ") + coluna + " FROM ZELTA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = :R",
        {{"R", romaneio}});
  }
  testsupport::FakeMonitoramentoRest fake;
};

TEST_F(Trafegus, AKnownVehicleTakesOneGetAndAFullSendLeavesTheTripEffective) {
  TodosConhecidos();
  fake.Responde("POST", "/viagem", 200, R"({"cod_viagem":"9001"})");
  fake.Responde("PUT", "/viagem/9001/status", 201, R"({"ok":true})");
  TF_IntegracaoMonitoramentoViagens* m = Janela();
  vcl::UserClick(m->btn_Envia);
  EXPECT_EQ(
      Log(*m),
      (std::vector<std::string>{
          "Executando Autenticação", "Buscando veículo",
          "Veículo encontrado, iniciando atualização do veículo", "Buscando motorista",
          "Motorista encontrado, iniciando atualização do motorista", "Buscando Transportador",
          "Transportador encontrado", "Enviando Viagem", "Viagem enviado com sucesso!",
          "Efetivando Viagem", "Viagem Efetivada com sucesso!"}));
  EXPECT_TRUE(fake.Pedidos("POST", "/veiculo").empty());
  EXPECT_EQ(fake.Pedidos("GET", "/veiculo/IXT4B21").size(), 1u);
  for (const auto& p : fake.Pedidos()) {
    SCOPED_TRACE(p.Path);
    EXPECT_EQ(p.Header("X-App-Trafegus"), "123");
    EXPECT_EQ(testsupport::FakeMonitoramentoRest::Basico(p), "frigorifico:uuid-secreto");
  }
  const auto efetiva = fake.Pedidos("PUT", "/viagem/9001/status");
  ASSERT_EQ(efetiva.size(), 1u);
  EXPECT_EQ(efetiva[0].Body, R"( {"status_viagem": {"id_novo_status": 1}})");
  EXPECT_EQ(Linha("STATUS_MONITORAMENTO || '|' || ID_VIAGEM_TRAFEGUS"), "2|9001");
  EXPECT_EQ(Texto("SELECT E.ID_INTEGRACAO_TRAFEGUS FROM ZELTA_FRO.EQUIPAMENTO E"
                  " JOIN ZELTA_VEN.ROMANEIO R ON R.CODIGO_VEICULO = E.CODIGO_EQUIPAMENTO"
                  " WHERE R.SEQUENCIAL_ROMANEIO = :R",
                  {{"R", romaneio}}),
            "55");
  EXPECT_EQ(Texto("SELECT F.ID_MOTORISTA_TRAFEGUS FROM ZELTA_RH.FUNCIONARIO F"
                  " JOIN ZELTA_VEN.ROMANEIO R ON R.CODIGO_MOTORISTA = F.CODIGO_FUNCIONARIO"
                  " WHERE R.SEQUENCIAL_ROMANEIO = :R",
                  {{"R", romaneio}}),
            "66");
  EXPECT_EQ(m->vViagemFaturada, 1);
  // Every Trafegus row carries the outcome word.
  EXPECT_EQ(
      Texto("SELECT COUNT(*) FROM ZELTA_MAT.INTEGRACAO_LOG WHERE MENSAGEM_RETORNO = 'Sucesso'"),
      Texto("SELECT COUNT(*) FROM ZELTA_MAT.INTEGRACAO_LOG"));
  EXPECT_EQ(Texto("SELECT COUNT(*) FROM ZELTA_MAT.INTEGRACAO_LOG"), "5");
  testsupport::Screenshot(*m, "IntegracaoMonitoramentoViagens_Trafegus");
  m->Free();
}

TEST_F(Trafegus, ARegisterReplyWithoutItsCodeStopsTheChain) {
  struct Caso {
    const char* resposta;
    const char* linha;
  } casos[] = {
      {R"({"error":["placa inválida"]})", R"(Falha! ["placa inválida"])"},
      {R"({"outro":1})", "Falha! "},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.resposta);
    testsupport::FakeMonitoramentoRest f;
    f.Responde("GET", "/veiculo/IXT4B21", 200, "{}");
    f.Responde("POST", "/veiculo", 200, c.resposta);
    Exec("UPDATE ZELTA_MAT.INTEGRACAO_API SET URL = :U", {{"U", f.Url()}});
    TF_IntegracaoMonitoramentoViagens* m = Janela();
    vcl::UserClick(m->btn_Envia);
    EXPECT_EQ(Log(*m),
              (std::vector<std::string>{"Executando Autenticação", "Buscando veículo",
                                        "Veículo não encontrado, iniciando inclusão do veículo",
                                        "Enviando veículo", c.linha}));
    EXPECT_TRUE(m->vErro);
    EXPECT_EQ(m->vMsgRetorno, "Falha");
    const auto registro = f.Pedidos("POST", "/veiculo");
    ASSERT_EQ(registro.size(), 1u);
    EXPECT_EQ(registro[0].Body, R"({"veiculo":[{"placa":"IXT4B21","tipo_veiculo":""}]})");
    EXPECT_TRUE(f.Pedidos("GET", "/motorista/12345678909").empty());
    m->Free();
  }
}

TEST_F(Trafegus, ATripRefusedWith422IsRecordedWithThatStatusAndNoTripId) {
  TodosConhecidos();
  fake.Responde("POST", "/viagem", 422, R"({"mensagem":["rota inválida"]})");
  TF_IntegracaoMonitoramentoViagens* m = Janela();
  vcl::UserClick(m->btn_Envia);
  const auto linhas = Log(*m);
  ASSERT_GE(linhas.size(), 2u);
  EXPECT_EQ(linhas[linhas.size() - 2], "Atenção! Falha no Envio de Viagem - ");
  EXPECT_EQ(linhas.back(), "Falha de Comunicação");
  EXPECT_EQ(Linha("NVL(ID_VIAGEM_TRAFEGUS, '-') || '|' || STATUS_MONITORAMENTO"), "-|0");
  EXPECT_EQ(
      Texto("SELECT IDENTIFICADOR || '|' || SITUACAO || '|' || MENSAGEM_RETORNO"
            " FROM ZELTA_MAT.INTEGRACAO_LOG L JOIN ZELTA_MAT.INTEGRACAO_RECURSO R"
            " ON R.ID_INTEGRACAO_RECURSO = L.ID_INTEGRACAO_RECURSO"
            " WHERE R.NOME_RECURSO = 'InserirViagem'"),
      "InserirViagem Romaneio: " + std::to_string(romaneio) + " INCLUSÃO|ERRO DESCONHECIDO|Falha");
  EXPECT_EQ(m->vStatusCode, 422);
  EXPECT_EQ(m->vViagemFaturada, 0);
  m->Free();
}

TEST_F(Trafegus, AnEffectiveStepNotAnswered201StaysScheduledAndResolveFinishesIt) {
  TodosConhecidos();
  fake.Responde("POST", "/viagem", 200, R"({"cod_viagem":"9001"})");
  fake.Responde("PUT", "/viagem/9001/status", 200, R"({"aviso":"aguarde"})");
  fake.Responde("PUT", "/viagem/9001/status", 201, R"({"ok":true})");
  TF_IntegracaoMonitoramentoViagens* m = Janela();
  vcl::UserClick(m->btn_Envia);
  EXPECT_EQ(Log(*m).back(), R"({"aviso":"aguarde"})");
  EXPECT_EQ(Linha("STATUS_MONITORAMENTO"), "1");
  EXPECT_EQ(m->vViagemFaturada, 0);
  // A second send is refused; resolve makes the trip effective.
  m->memoRetorno->Clear();
  vcl::UserClick(m->btn_Envia);
  EXPECT_EQ(Log(*m).front(), "Atenção Viagem Agendada, utilize a opção resolve!");
  m->memoRetorno->Clear();
  vcl::UserClick(m->btnCorrige);
  EXPECT_EQ(Log(*m), (std::vector<std::string>{"Executando Autenticação", "Efetivando Viagem",
                                               "Viagem Efetivada com sucesso!"}));
  EXPECT_EQ(Linha("STATUS_MONITORAMENTO"), "2");
  m->Free();
}

TEST_F(Trafegus, CancelOnlyCallsTrafegusForAScheduledOrEffectiveTrip) {
  fake.Responde("PUT", "/viagem/9001/cancelar", 201, "{}");
  Exec("UPDATE ZELTA_VEN.ROMANEIO SET ID_VIAGEM_TRAFEGUS = '9001' WHERE SEQUENCIAL_ROMANEIO = :R",
       {{"R", romaneio}});
  struct Caso {
    const char* status;
    size_t pedidos;
    const char* depois;
  } casos[] = {{"0", 0, "0"}, {"2", 1, "3"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.status);
    Status(c.status);
    TF_IntegracaoMonitoramentoViagens* m = Janela();
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrYes, "Atenção! Confirma o cancelamento?!");
    vcl::UserClick(m->btnCancela);
    EXPECT_EQ(fake.Pedidos().size(), c.pedidos);
    EXPECT_EQ(Linha("STATUS_MONITORAMENTO"), c.depois);
    m->Free();
  }
  EXPECT_EQ(fake.Pedidos("PUT", "/viagem/9001/cancelar")[0].Body,
            R"( {"status_viagem": {"id_novo_status": 2}})");
}

// The trip body from a load with two delivery places, one place abroad and one freight bill.
TEST_F(Trafegus, TheTripBodyCarriesPlacesAndFreightBillsAsTheLoadHasThem) {
  Exec(
      "UPDATE ZELTA_FIS.EMPRESA SET NOME_FANTASIA = 'FRIGORIFICO', ENDERECO = 'RUA DA FABRICA',"
      " CEP = '95000000', NUMERO = '10', BAIRRO = 'CENTRO', CIDADE = 'CAXIAS DO SUL', UF = 'RS',"
      " CNPJ = '99888777000166' WHERE CODIGO_EMPRESA = 1");
  Exec(
      "INSERT INTO ZELTA_FIN.CIDADE (ID_CIDADE, CODIGO, DESCRICAO, UF) VALUES"
      " (9201, 4314902, 'PORTO ALEGRE', 'RS')");
  Exec(
      "INSERT INTO ZELTA_FIN.CIDADE (ID_CIDADE, CODIGO, DESCRICAO, UF) VALUES"
      " (9202, 4205407, 'FLORIANOPOLIS', 'SC')");
  const std::string rua48 = "AVENIDA DOS AÇORIANOS DA GRANDE PORTO ALEGRE SUL";              // 48
  const std::string rua60 = "RODOVIA ESTADUAL DE ACESSO AO DISTRITO INDUSTRIAL NORTE KM 1";  // 60
  Exec(
      "INSERT INTO ZELTA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, NOME_FANTAZIA, ENDERECO,"
      " NUMERO, BAIRRO, CIDADE, UF, CEP, CODIGO_CIDADE, LATITUDE, LONGITUDE) VALUES"
      " (9101, 'MERCADO A LTDA', 'MERCADO SÃO JOÃO', :E, '1234', 'NAVEGANTES', 'PORTO ALEGRE',"
      " 'RS', '90240-00', 9201, -30.01234567, -51.2)",
      {{"E", rua48}});
  Exec(
      "INSERT INTO ZELTA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, NOME_FANTAZIA, UF)"
      " VALUES (9102, 'MERCADO B LTDA', 'MERCADO B', 'SC')");
  Exec(
      "INSERT INTO ZELTA_FIN.LOCAL_ENTREGA (SEQUENCIAL_LOCAL_ENTREGA, CODIGO_CLIENTE, ENDERECO,"
      " NUMERO, BAIRRO, CIDADE, UF, CEP, CODIGO_CIDADE) VALUES (9111, 9102, :E, '1234',"
      " 'DISTRITO', 'FLORIANOPOLIS', 'SC', '88000000', 9202)",
      {{"E", rua60}});
  Exec(
      "INSERT INTO ZELTA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, NOME_FANTAZIA, UF)"
      " VALUES (9103, 'IMPORTADOR', 'IMPORTADOR', 'EX')");
  const std::int64_t segundo = Pedido(romaneio, "F");
  const std::int64_t exterior = Pedido(romaneio, "F");
  Exec(
      "UPDATE ZELTA_VEN.PEDIDO SET CODIGO_CLIENTE = 9101, ORDEM_CARREGAMENTO = 1"
      " WHERE SEQUENCIAL_PEDIDO = :P",
      {{"P", pedido}});
  Exec(
      "UPDATE ZELTA_VEN.PEDIDO SET CODIGO_CLIENTE = 9102, ORDEM_CARREGAMENTO = 2,"
      " SEQUENCIAL_LOCAL_ENTREGA = 9111 WHERE SEQUENCIAL_PEDIDO = :P",
      {{"P", segundo}});
  Exec(
      "UPDATE ZELTA_VEN.PEDIDO SET CODIGO_CLIENTE = 9103, ORDEM_CARREGAMENTO = 3"
      " WHERE SEQUENCIAL_PEDIDO = :P",
      {{"P", exterior}});
  const std::int64_t nota = Scalar(
                                "SELECT SEQUENCIAL_NOTA_SAIDA FROM ZELTA_MAT.NOTA_SAIDA"
                                " WHERE SEQUENCIAL_PEDIDO = :P",
                                {{"P", pedido}})
                                .AsInteger();
  Exec(
      "UPDATE ZELTA_MAT.NOTA_SAIDA SET CODIGO_CLIENTE = 9101, ID_NOTA_FISCAL = 9301"
      " WHERE SEQUENCIAL_NOTA_SAIDA = :N",
      {{"N", nota}});
  Exec(
      "INSERT INTO ZELTA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, SITUACAO, NUMERO_DOCUMENTO)"
      " VALUES (9301, 'A', 5501)");
  Exec(
      "INSERT INTO ZELTA_FIS.CTE (ID_CTE, SITUACAO, NUMERO_DOCUMENTO,"
      " VALOR_PRESTACAO_SERVICO_TOTAL) VALUES (9501, 'A', 777, 150.5)");
  Exec("INSERT INTO ZELTA_FIS.CTE_VIAGEM (ID_CTE_VIAGEM) VALUES (9401)");
  Exec(
      "INSERT INTO ZELTA_FIS.CTE_VIAGEM_PEDIDO (ID_CTE_VIAGEM_PEDIDO, ID_CTE_VIAGEM, ID_CTE,"
      " SEQUENCIAL_NOTA_SAIDA) VALUES (9402, 9401, 9501, :N)",
      {{"N", nota}});
  Exec(
      "UPDATE ZELTA_VEN.ROMANEIO SET POLYLINE_ROTEIRIZADOR = 'abc~d' WHERE"
      " SEQUENCIAL_ROMANEIO = :R",
      {{"R", romaneio}});
  TF_IntegracaoMonitoramentoViagens* m = Janela();
  const auto corpo = net::ParseJsonObject(m->CorpoViagemTrafegus());
  m->Free();
  ASSERT_TRUE(corpo);
  net::TJson lido = *corpo;
  // The forecasts are the workstation's time with its offset.
  const std::regex rfc3339(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}[+-]\d\d:\d\d)");
  for (const char* previsao : {"viag_previsao_inicio", "viag_previsao_fim"}) {
    const std::string v = lido["viagem"][0][previsao].get<std::string>();
    EXPECT_TRUE(std::regex_match(v, rfc3339)) << v;
    lido["viagem"][0][previsao] = "";
  }
  const std::string r = std::to_string(romaneio);
  const std::string conhecimento =
      R"([{"vlco_numero":"777","vlco_valor":"150,5","notas_fiscais":[{"vnfi_numero":"5501",)"
      R"("vnfi_pedido":")" +
      std::to_string(pedido) + R"(","vnfi_valor":"1234,5"}]}])";
  const std::string localA =
      R"({"vloc_descricao":"MERCADO SAO JOAO","logradouro":"AVENIDA DOS ACORIANOS DA GRANDE PORTO ALEGRE,1234",)"
      R"("complemento":"","cep":"9024000","numero":"1234","bairro":"NAVEGANTES",)"
      R"("cida_descricao_ibge":"4314902","sigla_estado":"RS","pais":"","refe_latitude":"-30,012345",)"
      R"("refe_longitude":"-51,2")";
  const std::string localB =
      R"({"vloc_descricao":"MERCADO B","logradouro":"RODOVIA ESTADUAL DE ACESSO AO DISTRITO INDUST,1234",)"
      R"("complemento":"","cep":"88000000","numero":"1234","bairro":"DISTRITO",)"
      R"("cida_descricao_ibge":"4205407","sigla_estado":"SC","pais":"","refe_latitude":"",)"
      R"("refe_longitude":""})";
  const std::string esperado =
      R"({"viagem":[{"viag_codigo_externo":")" + r +
      R"(","viag_ttra_codigo":"1","viag_pgpg_codigo":"PGR1",)"
      R"("documento_transportador":"11222333000181","viag_valor_carga":"1234.50",)"
      R"("veiculos":[{"placa":)" +
      net::JsonText(Texto("SELECT E.NUMERO_PLACA FROM ZELTA_FRO.EQUIPAMENTO E JOIN"
                          " ZELTA_VEN.ROMANEIO R ON R.CODIGO_VEICULO = E.CODIGO_EQUIPAMENTO"
                          " WHERE R.SEQUENCIAL_ROMANEIO = :R",
                          {{"R", romaneio}})) +
      R"(}],"motoristas":[{"cpf_moto":"12345678909"}],"viag_previsao_inicio":"",)"
      R"("viag_previsao_fim":"","coordenadas":"abc~d",)"
      R"("origem":{"vloc_descricao":"FRIGORIFICO","logradouro":"RUA DA FABRICA","complemento":"",)"
      R"("cep":"95000000","numero":"10","bairro":"CENTRO","cida_descricao_ibge":"CAXIAS DO SUL",)"
      R"("sigla_estado":"RS","pais":"","refe_latitude":"","refe_longitude":""},)"
      R"("locais":[)" +
      localA + R"(,"conhecimentos":)" + conhecimento + "}," + localB + R"(],"destino":)" + localA +
      R"(,"conhecimentos":)" + conhecimento + "}}]}";
  const auto objeto = net::ParseJsonObject(esperado);
  ASSERT_TRUE(objeto) << esperado;
  EXPECT_EQ(lido.dump(2), objeto->dump(2));
  // The streets keep the number whole: 44 and 45 characters before the comma.
  EXPECT_EQ(lido["viagem"][0]["locais"][0]["logradouro"].get<std::string>().size(), 49u);
  EXPECT_EQ(lido["viagem"][0]["locais"][1]["logradouro"].get<std::string>().size(), 50u);
  // Without an authorised freight bill no place carries one.
  Exec("UPDATE ZELTA_FIS.CTE SET SITUACAO = 'C' WHERE ID_CTE = 9501");
  m = Janela();
  const std::string semConhecimento = m->CorpoViagemTrafegus();
  m->Free();
  EXPECT_EQ(semConhecimento.find("conhecimentos"), std::string::npos);
}

// An order shipped to a remittance client is delivered at that client's address, and the
// freight bill of its invoice travels with that place.
TEST_F(Trafegus, AnOrderForARemittanceClientIsDeliveredAtThatClient) {
  Exec(
      "INSERT INTO ZELTA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, NOME_FANTAZIA, ENDERECO,"
      " NUMERO, UF) VALUES (9121, 'COMPRADOR LTDA', 'COMPRADOR', 'RUA DO COMPRADOR', '1', 'RS')");
  Exec(
      "INSERT INTO ZELTA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, NOME_FANTAZIA, ENDERECO,"
      " NUMERO, UF) VALUES (9122, 'ARMAZEM LTDA', 'ARMAZEM', 'RUA DO ARMAZEM', '2', 'RS')");
  Exec(
      "UPDATE ZELTA_VEN.PEDIDO SET CODIGO_CLIENTE = 9121, ORDEM_CARREGAMENTO = 1"
      " WHERE SEQUENCIAL_PEDIDO = :P",
      {{"P", pedido}});
  Exec("UPDATE ZELTA_MAT.NOTA_SAIDA SET CODIGO_CLIENTE = 9121 WHERE SEQUENCIAL_PEDIDO = :P",
       {{"P", pedido}});
  const std::int64_t nota =
      Scalar("SELECT SEQUENCIAL_NOTA_SAIDA FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_PEDIDO = :P",
             {{"P", pedido}})
          .AsInteger();
  Exec(
      "INSERT INTO ZELTA_FIS.CTE (ID_CTE, SITUACAO, NUMERO_DOCUMENTO,"
      " VALOR_PRESTACAO_SERVICO_TOTAL) VALUES (9511, 'A', 778, 90)");
  Exec("INSERT INTO ZELTA_FIS.CTE_VIAGEM (ID_CTE_VIAGEM) VALUES (9411)");
  Exec(
      "INSERT INTO ZELTA_FIS.CTE_VIAGEM_PEDIDO (ID_CTE_VIAGEM_PEDIDO, ID_CTE_VIAGEM, ID_CTE,"
      " SEQUENCIAL_NOTA_SAIDA) VALUES (9412, 9411, 9511, :N)",
      {{"N", nota}});
  struct Caso {
    rtl::Variant remessa;
    const char* local;
    const char* logradouro;
  };
  for (const Caso& c : {Caso{rtl::Variant(), "COMPRADOR", "RUA DO COMPRADOR,1"},
                        Caso{rtl::Variant(9122), "ARMAZEM", "RUA DO ARMAZEM,2"}}) {
    Exec("UPDATE ZELTA_VEN.PEDIDO SET CODIGO_CLIENTE_REMESSA = :C WHERE SEQUENCIAL_PEDIDO = :P",
         {{"C", c.remessa}, {"P", pedido}});
    TF_IntegracaoMonitoramentoViagens* m = Janela();
    const auto corpo = net::ParseJsonObject(m->CorpoViagemTrafegus());
    m->Free();
    ASSERT_TRUE(corpo);
    const net::TJson& viagem = (*corpo)["viagem"][0];
    ASSERT_EQ(viagem["locais"].size(), 1u) << c.local;
    for (const net::TJson* lugar : {&viagem["locais"][0], &viagem["destino"]}) {
      EXPECT_EQ((*lugar)["vloc_descricao"].get<std::string>(), c.local);
      EXPECT_EQ((*lugar)["logradouro"].get<std::string>(), c.logradouro);
      ASSERT_TRUE(lugar->contains("conhecimentos")) << c.local;
      EXPECT_EQ((*lugar)["conhecimentos"][0]["vlco_numero"].get<std::string>(), "778");
    }
  }
}

}  // namespace

namespace {

// After the batch's authorisations the manager window hands each settled Trafegus load to
// the trip-monitoring window, run without showing it, as the billing module registers it.
class TrafegusAposAutorizacao : public Trafegus {
 protected:
  TrafegusAposAutorizacao() {
    TodosConhecidos();
    fake.Responde("POST", "/viagem", 200, R"({"cod_viagem":"9001"})");
    RegistraMonitoramentoViagemEdoc();
    edoc = vcl::Create<TF_eDoc>(nullptr);
  }
  ~TrafegusAposAutorizacao() override {
    edoc->Free();
    DefineMonitoramentoViagemEdoc(nullptr);
    monitoramento::DefineLogGerenciador(nullptr);
  }
  TResultadoMonitoramentoEdoc Envia() {
    return MonitoramentoViagemEdoc()(*edoc, 1, static_cast<double>(romaneio));
  }
  TF_eDoc* edoc = nullptr;
};

TEST_F(TrafegusAposAutorizacao, OnlyATripMadeEffectiveIsReportedAsSent) {
  fake.Responde("PUT", "/viagem/9001/status", 200, R"({"aviso":"aguarde"})");
  fake.Responde("PUT", "/viagem/9001/status", 201, "{}");
  // Registered but not effective: not sent, with the window's log.
  TResultadoMonitoramentoEdoc r = Envia();
  EXPECT_FALSE(r.viagemFaturada);
  EXPECT_EQ(r.retorno.rfind("Executando Autenticação", 0), 0u) << r.retorno;
  EXPECT_NE(r.retorno.find(R"({"aviso":"aguarde"})"), std::string::npos);
  EXPECT_EQ(Linha("STATUS_MONITORAMENTO"), "1");
  // Pending again: the trip made effective is reported as sent.
  Status("0");
  Exec("UPDATE ZELTA_VEN.ROMANEIO SET ID_VIAGEM_TRAFEGUS = NULL WHERE SEQUENCIAL_ROMANEIO = :R",
       {{"R", romaneio}});
  r = Envia();
  EXPECT_TRUE(r.viagemFaturada);
  EXPECT_NE(r.retorno.find("Viagem Efetivada com sucesso!"), std::string::npos) << r.retorno;
  EXPECT_EQ(Linha("STATUS_MONITORAMENTO"), "2");
}

TEST_F(TrafegusAposAutorizacao, WhileTheManagerWindowIsShownItsLogTakesTheLines) {
  fake.Responde("PUT", "/viagem/9001/status", 201, "{}");
  edoc->SetVisible(true);
  TF_IntegracaoMonitoramentoViagens* m = Janela();
  vcl::UserClick(m->btn_Envia);
  EXPECT_TRUE(Log(*m).empty()) << "memoRetorno stays empty";
  const std::string progresso = edoc->RichProgresso->Text();
  EXPECT_NE(progresso.find("Executando Autenticação"), std::string::npos) << progresso;
  EXPECT_NE(progresso.find("Viagem Efetivada com sucesso!"), std::string::npos) << progresso;
  m->Free();
  edoc->SetVisible(false);
}

}  // namespace
