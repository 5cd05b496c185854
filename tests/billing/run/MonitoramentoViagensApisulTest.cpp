// An Apisul company's billed load against a fake SMP service on loopback: the SMP envelope
// as the platform's data contracts order it, the SMP kept on the load, query and cancel, the
// failures shown and logged without the token; and the plate look-up of the route import.
#include <gtest/gtest.h>

#include "freight/ApisulLog.h"
#include "tests/billing/run/MonitoramentoFixture.h"
#include "tests/support/FakeApisulServer.h"
#include "tests/support/Screenshot.h"

namespace {

using testsupport::TMensagemApisul;

// Only members set are written, zero and false included; a reply reads what it carries.
TEST(ApisulRegistros, OnlyPresentMembersTravelAndRepliesReadWhatTheyCarry) {
  apisul::TRegistro v(apisul::VeiculoModeloIntegracao);
  v.SetBool("Autonomo", false);
  v.SetInt("IdVeiculo", 0);
  v.Set("Placa", "");
  const std::string env = apisul::EnvelopeSMP("InsereSMP", "smp", 1, v);
  EXPECT_NE(env.find("<smp><a:Autonomo>false</a:Autonomo><a:IdVeiculo>0</a:IdVeiculo><a:Placa/>"
                     "</smp>"),
            std::string::npos)
      << env;
  EXPECT_EQ(env.find("Emblemado"), std::string::npos);
  EXPECT_THROW(v.Set("NaoExiste", "1"), rtl::Exception);

  apisul::TRegistro r(apisul::RetornoInsereSMP);
  EXPECT_TRUE(r.Lista("MensagensSucesso").empty());
  EXPECT_FALSE(r.Presente("NumeroSMP"));
  apisul::TRegistro b(apisul::RetornoBuscaSMP);
  EXPECT_EQ(b.Registro("SMP"), nullptr);
}

class Apisul : public Monitoramento {
 protected:
  Apisul() {
    apisul::TAjustesApisul::Atual().Endereco = fake.Url();
    Parametros("A", 7);
    Exec(
        "UPDATE ZELTA_VEN.PARAMETROS SET CNPJ_EMBARCADOR_APISULLOG = '55666777000188'"
        " WHERE CODIGO_EMPRESA = 1");
    Api("https://apisul.invalid", {{"SMP", "/smp"}}, "4711");
    Exec(
        "UPDATE ZELTA_FIS.EMPRESA SET UF = 'RS', RAZAO_SOCIAL = 'FRIGORIFICO MODELO SA',"
        " ENDERECO = 'RUA DA FABRICA', NUMERO = '10', CIDADE = 'CAXIAS DO SUL', CEP = '95000000'"
        " WHERE CODIGO_EMPRESA = 1");
    Exec("UPDATE ZELTA_MAT.ESTADO SET FUSO_HORARIO = '-03:00' WHERE UF = 'RS'");
    Exec(
        "INSERT INTO ZELTA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, CGC)"
        " VALUES (9001, 'TRANSPORTES SUL LTDA', '11222333000181')");
    Exec("INSERT INTO ZELTA_FRO.TIPO_FROTA (ID_TIPO_FROTA, DESCRICAO) VALUES (9601, 'TRUCK')");
    Exec(
        "INSERT INTO ZELTA_VEN.TIPO_OPERACAO_TRANSP (ID_TIPO_OPERACAO_TRANSP, DESCRICAO,"
        " CODIGO_INTEGRACAO_APISULLOG) VALUES (9701, 'DISTRIBUICAO', 3)");
    Exec(
        "UPDATE ZELTA_VEN.ROMANEIO SET SEQUENCIAL_TRANSPORTADORA = 9001, OBSERVACOES = 'FRAGIL',"
        " DATA_SAIDA = :D, HORARIO_SAIDA = :H, ID_TIPO_OPERACAO_TRANSP = 9701,"
        " PLACA_VEICULO = 'IXT-4B21' WHERE SEQUENCIAL_ROMANEIO = :R",
        {{"D", rtl::EncodeDate(2024, 3, 5)},
         {"H", rtl::EncodeDate(1899, 12, 30) + 8.5 / 24},
         {"R", romaneio}});
    Exec(
        "UPDATE ZELTA_FRO.EQUIPAMENTO SET ID_TIPO_FROTA = 9601, RASTREADOR = 'RST-1',"
        " ID_FABRICANTE = 4, ID_TIPO_COMUNICACAO = 2 WHERE CODIGO_EQUIPAMENTO ="
        " (SELECT CODIGO_VEICULO FROM ZELTA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = :R)",
        {{"R", romaneio}});
    Exec(
        "UPDATE ZELTA_VEN.ENTIDADE SET CPF_CNPJ = '12345678909', TIPO_ENTIDADE = 'F'"
        " WHERE ID_ENTIDADE = (SELECT F.ID_ENTIDADE FROM ZELTA_RH.FUNCIONARIO F"
        " JOIN ZELTA_VEN.ROMANEIO R ON R.CODIGO_MOTORISTA = F.CODIGO_FUNCIONARIO"
        " WHERE R.SEQUENCIAL_ROMANEIO = :R)",
        {{"R", romaneio}});
    Exec(
        "UPDATE ZELTA_MAT.NOTA_SAIDA SET SEQUENCIAL_ROMANEIO = :R, VALOR_TOTAL = 1000.5"
        " WHERE SEQUENCIAL_PEDIDO = :P",
        {{"R", romaneio}, {"P", pedido}});
    Exec("DELETE FROM ZELTA_MAT.INTEGRACAO_LOG");
  }
  ~Apisul() override { apisul::TAjustesApisul::Atual().Endereco.clear(); }
  void SMP(const char* id) {
    Exec("UPDATE ZELTA_VEN.ROMANEIO SET ID_INTEGRACAO_APISUL = :S WHERE SEQUENCIAL_ROMANEIO = :R",
         {{"S", id ? rtl::Variant(id) : rtl::Variant()}, {"R", romaneio}});
  }
  std::string Linha() {
    return Texto(
        "SELECT NVL(STATUS_MONITORAMENTO, '-') || '|' || NVL(ID_INTEGRACAO_APISUL, '-')"
        " FROM ZELTA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = :R",
        {{"R", romaneio}});
  }
  std::string Logs() {
    std::string t;
    data::TQuery q(&db());
    q.SetSQLText(
        "SELECT IDENTIFICADOR, SITUACAO, JSON_ENVIO, JSON_RETORNO FROM"
        " ZELTA_MAT.INTEGRACAO_LOG ORDER BY ID_INTEGRACAO_LOG");
    q.Open();
    for (; !q.Eof(); q.Next())
      t += q.Fields()[0]->AsString() + "|" + q.Fields()[1]->AsString() + "\n";
    return t;
  }
  std::string TodosOsLogs() {
    std::string t;
    data::TQuery q(&db());
    q.SetSQLText("SELECT JSON_ENVIO, JSON_RETORNO, MENSAGEM_RETORNO FROM ZELTA_MAT.INTEGRACAO_LOG");
    q.Open();
    for (; !q.Eof(); q.Next())
      for (int i = 0; i < 3; ++i) t += q.Fields()[i]->AsString() + "\n";
    return t;
  }
  testsupport::FakeApisulServer fake;
};

TEST_F(Apisul, TheSendWritesTheSmpAsTheContractsOrderItAndKeepsItsNumber) {
  Pedido(romaneio, "F");  // two orders: three points
  fake.RespondeInsere(true, 456, 2025, {{1, "SMP gerada"}}, {}, {{9, "Rastreador sem sinal"}});
  TF_IntegracaoMonitoramentoViagens* m = Janela();
  vcl::UserClick(m->btn_Envia);
  EXPECT_EQ(Log(*m),
            (std::vector<std::string>{
                "Executando Autenticação", "Enviando Romaneio:" + std::to_string(romaneio),
                "Código: 1 - SMP gerada", "Código: 9 - Rastreador sem sinal", "SMP Inserido"}));
  EXPECT_EQ(Linha(), "7|456/2025");
  const auto chamadas = fake.Chamadas();
  ASSERT_EQ(chamadas.size(), 1u);
  EXPECT_EQ(chamadas[0].SoapAction, "\"http://tempuri.org/ISMP/InsereSMP\"");
  const std::string& env = chamadas[0].Envelope;
  // The eight members in the order of the contract.
  size_t anterior = 0;
  for (const char* membro : {"CNPJEmbarcador", "CNPJTransportadora", "DataInicioViagem",
                             "IdTipoOperacao", "Motoristas", "Observacao", "Pontos", "Veiculos"}) {
    const size_t p = env.find(std::string("<a:") + membro + ">");
    ASSERT_NE(p, std::string::npos) << membro;
    EXPECT_GT(p, anterior) << membro;
    anterior = p;
  }
  for (const char* ausente : {"AnoSMP", "IdSMP", "NumeroSMP", "Status", "a:Rastreadores><a:Rast"})
    EXPECT_EQ(env.find(std::string("<a:") + ausente), std::string::npos) << ausente;
  EXPECT_EQ(chamadas[0].Valor("DataInicioViagem"), "2024-03-05T08:30:00.000-03:00");
  EXPECT_EQ(chamadas[0].Valor("IdTipoOperacao"), "3");
  EXPECT_EQ(chamadas[0].Valor("token"), "4711");
  EXPECT_NE(env.find("<token>4711</token><smp>"), std::string::npos);
  EXPECT_NE(
      env.find("xmlns:a=\"http://schemas.datacontract.org/2004/07/ApisulLog.Integracao.Modelo\""),
      std::string::npos);
  // Company first with no cargo, then each order with the whole load's value.
  std::vector<std::string> pontos;
  for (size_t p = env.find("<a:SMPPontoModeloIntegracao>"); p != std::string::npos;
       p = env.find("<a:SMPPontoModeloIntegracao>", p + 1))
    pontos.push_back(env.substr(p, env.find("</a:SMPPontoModeloIntegracao>", p) - p));
  ASSERT_EQ(pontos.size(), 3u);
  EXPECT_NE(pontos[0].find("<a:Endereco>RUA DA FABRICA,10</a:Endereco>"), std::string::npos);
  EXPECT_NE(pontos[0].find("<a:IdTipoPontoSMP>1</a:IdTipoPontoSMP>"), std::string::npos);
  EXPECT_EQ(pontos[0].find("Cargas"), std::string::npos);
  for (size_t i = 1; i < 3; ++i) {
    EXPECT_NE(pontos[i].find("<a:IdTipoPontoSMP>2</a:IdTipoPontoSMP>"), std::string::npos);
    EXPECT_NE(pontos[i].find("<a:Projeto>DEMAIS PERCURSOS</a:Projeto><a:TipoCarga>DIVERSOS"
                             "</a:TipoCarga><a:ValorCarga>1000.5</a:ValorCarga>"),
              std::string::npos)
        << pontos[i];
  }
  EXPECT_NE(env.find("<a:Veiculos><a:VeiculoModeloIntegracao><a:Autonomo>true</a:Autonomo>"
                     "<a:EmitenteCNPJ>11222333000181</a:EmitenteCNPJ>"),
            std::string::npos);
  EXPECT_NE(env.find("<a:Placa>IXT4B21</a:Placa><a:Rastreadores><a:RastreadorModeloIntegracao>"
                     "<a:EmitenteCNPJ>11222333000181</a:EmitenteCNPJ><a:IdFabricante>4"),
            std::string::npos);
  // The log row keeps the request, not the token.
  EXPECT_EQ(Logs(), "InsereSMP INCLUSÃO|Integração Concluida\n");
  const std::string logs = TodosOsLogs();
  EXPECT_NE(logs.find("<token>***</token>"), std::string::npos);
  EXPECT_EQ(logs.find("4711"), std::string::npos);
  testsupport::Screenshot(*m, "IntegracaoMonitoramentoViagens_Apisul");
  // A load with an SMP is not sent again.
  m->memoRetorno->Clear();
  vcl::UserClick(m->btn_Envia);
  EXPECT_EQ(Log(*m).back(), "Romaneio já possui SMP");
  EXPECT_EQ(fake.Chamadas().size(), 1u);
  m->Free();
}

// An order shipped to a remittance client has its point at that client's address.
TEST_F(Apisul, AnOrderForARemittanceClientHasItsPointAtThatClient) {
  Exec(
      "INSERT INTO ZELTA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, NOME_FANTAZIA, ENDERECO,"
      " NUMERO, CIDADE, UF, CEP) VALUES (9122, 'ARMAZEM LTDA', 'ARMAZEM', 'RUA DO ARMAZEM', '2',"
      " 'LAJEADO', 'RS', '95900000')");
  Exec("UPDATE ZELTA_VEN.PEDIDO SET CODIGO_CLIENTE_REMESSA = 9122 WHERE SEQUENCIAL_PEDIDO = :P",
       {{"P", pedido}});
  fake.RespondeInsere(true, 457, 2025, {{1, "SMP gerada"}});
  TF_IntegracaoMonitoramentoViagens* m = Janela();
  vcl::UserClick(m->btn_Envia);
  m->Free();
  const auto chamadas = fake.Chamadas();
  ASSERT_EQ(chamadas.size(), 1u);
  const std::string& env = chamadas[0].Envelope;
  const size_t segundo =
      env.find("<a:SMPPontoModeloIntegracao>", env.find("<a:SMPPontoModeloIntegracao>") + 1);
  ASSERT_NE(segundo, std::string::npos) << env;
  const std::string ponto =
      env.substr(segundo, env.find("</a:SMPPontoModeloIntegracao>", segundo) - segundo);
  EXPECT_NE(ponto.find("<a:Endereco>RUA DO ARMAZEM,2</a:Endereco>"), std::string::npos) << ponto;
}

TEST_F(Apisul, TheSmpIsKeptWheneverItWasNumbered) {
  struct Caso {
    const char* nome;
    bool sucesso, comNumero;
    const char* linha;
    const char* depois;
  } casos[] = {
      {"WithoutSuccessMessage", false, true, "SMP Inserido", "7|456/2025"},
      {"WithoutNumber", true, false, "SMP Inserido", "-|-"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    SMP(nullptr);
    Status(nullptr);
    testsupport::FakeApisulServer f;
    apisul::TAjustesApisul::Atual().Endereco = f.Url();
    std::vector<TMensagemApisul> sucessos;
    if (c.sucesso) sucessos.push_back({1, "ok"});
    f.RespondeInsere(true, 456, 2025, sucessos, {}, {}, c.comNumero);
    TF_IntegracaoMonitoramentoViagens* m = Janela();
    vcl::UserClick(m->btn_Envia);
    EXPECT_EQ(Log(*m).back(), c.linha);
    if (!c.comNumero) {
      EXPECT_NE(m->memoRetorno->Text().find("não informou o número da SMP"), std::string::npos);
    }
    EXPECT_EQ(Linha(), c.depois);
    m->Free();
  }
}

TEST_F(Apisul, RefusalsAndFaultsAreShownAndLoggedAndLeaveTheLoadAsItWas) {
  struct Caso {
    const char* nome;
    bool falha;
    std::vector<std::string> linhas;  // after the start line
    const char* registro;
  } casos[] = {
      {"Fault",
       true,
       {"Erro: Token inválido"},
       "InsereSMP INCLUSÃO|Integração Pendente (Servidor)\n"},
      {"Refused",
       false,
       {"Código: 10 - Mensagem: Placa não cadastrada", "Código: 11 - Mensagem: CNPJ inválido"},
       "InsereSMP INCLUSÃO|Integração Pendente (Cliente)\n"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Exec("DELETE FROM ZELTA_MAT.INTEGRACAO_LOG");
    testsupport::FakeApisulServer f;
    apisul::TAjustesApisul::Atual().Endereco = f.Url();
    if (c.falha)
      f.RespondeFalha("InsereSMP", "Token inválido");
    else
      f.RespondeInsere(false, 0, 0, {}, {{10, "Placa não cadastrada"}, {11, "CNPJ inválido"}});
    TF_IntegracaoMonitoramentoViagens* m = Janela();
    vcl::UserClick(m->btn_Envia);
    auto linhas = Log(*m);
    linhas.erase(linhas.begin(), linhas.begin() + 2);
    EXPECT_EQ(linhas, c.linhas);
    EXPECT_EQ(Logs(), c.registro);
    EXPECT_EQ(TodosOsLogs().find("4711"), std::string::npos);
    EXPECT_EQ(Linha(), "-|-");
    m->Free();
  }
}

TEST_F(Apisul, WithoutAServiceAddressNothingIsCalled) {
  apisul::TAjustesApisul::Atual().Endereco.clear();
  TF_IntegracaoMonitoramentoViagens* m = Janela();
  vcl::UserClick(m->btn_Envia);
  EXPECT_EQ(Log(*m).back(),
            "Erro: Endereço do serviço SMP da Apisul não configurado. Informe-o nas configurações "
            "da integração antes de enviar.");
  EXPECT_TRUE(fake.Chamadas().empty());
  m->Free();
}

TEST_F(Apisul, QueryAndCancelSendTheLoadsSmp) {
  SMP("123/2024");
  Status("7");
  fake.RespondeBusca(true, "Em andamento");
  fake.RespondeCancela(true, false);
  fake.RespondeCancela(true, true);
  TF_IntegracaoMonitoramentoViagens* m = Janela();
  vcl::UserClick(m->btnCorrige);
  EXPECT_EQ(Log(*m).back(), "Em andamento");
  // Accepted but not cancelled: nothing shown, nothing logged.
  Exec("DELETE FROM ZELTA_MAT.INTEGRACAO_LOG");
  m->memoRetorno->Clear();
  dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrYes, "Atenção! Confirma o cancelamento?!");
  vcl::UserClick(m->btnCancela);
  EXPECT_EQ(Log(*m).back(), "Cancelando Romaneio:" + std::to_string(romaneio));
  EXPECT_EQ(Logs(), "");
  EXPECT_EQ(Linha(), "7|123/2024");
  dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrYes, "Atenção! Confirma o cancelamento?!");
  vcl::UserClick(m->btnCancela);
  EXPECT_EQ(Log(*m).back(), "Cancelamento SMP Concluído");
  EXPECT_EQ(Linha(), "0|-");
  const auto chamadas = fake.Chamadas();
  ASSERT_EQ(chamadas.size(), 3u);
  for (const auto& c : chamadas) {
    SCOPED_TRACE(c.Operacao);
    EXPECT_EQ(c.Valor("NumeroSMP"), "123");
    EXPECT_EQ(c.Valor("AnoSMP"), "2024");
  }
  EXPECT_EQ(chamadas[0].Operacao, "BuscaSMP");
  EXPECT_EQ(chamadas[2].Operacao, "CancelaSMP");
  EXPECT_EQ(Logs(), "CancelamentoSMP INCLUSÃO|Integração Concluida\n");
  // Without an SMP neither is called.
  m->memoRetorno->Clear();
  vcl::UserClick(m->btnCorrige);
  EXPECT_EQ(Log(*m).back(), "Romaneio não possui SMP, necessita ser enviado");
  EXPECT_EQ(fake.Chamadas().size(), 3u);
  m->Free();
}

// The route import meets a plate no active vehicle has: the inconsistency stays recorded even
// when the clerk's session rolls its work back.
class ImportacaoRotas : public Monitoramento {};

TEST_F(ImportacaoRotas, AnUnknownPlateIsRecordedApartFromTheSession) {
  TF_IntegracaoMonitoramentoViagens* m = Janela();
  const double codigo =
      Scalar("SELECT MIN(CODIGO_EQUIPAMENTO) FROM ZELTA_FRO.EQUIPAMENTO").AsFloat();
  Exec(
      "UPDATE ZELTA_FRO.EQUIPAMENTO SET NUMERO_PLACA = 'ABC1D23', ATIVO_INATIVO = 'A'"
      " WHERE CODIGO_EQUIPAMENTO = :C",
      {{"C", codigo}});
  // A plate is a plate in either case, typed or registered.
  for (const char* digitada : {"ABC-1D 23", "abc-1d23", "Abc1D23"})
    EXPECT_EQ(m->ObterVeiculoPlaca(digitada, 1, static_cast<double>(romaneio)), codigo)
        << digitada;
  Exec("UPDATE ZELTA_FRO.EQUIPAMENTO SET NUMERO_PLACA = 'abc-1d23' WHERE CODIGO_EQUIPAMENTO = :C",
       {{"C", codigo}});
  EXPECT_EQ(m->ObterVeiculoPlaca("ABC1D23", 1, static_cast<double>(romaneio)), codigo);
  db().StartTransaction();
  EXPECT_THROW(m->ObterVeiculoPlaca("ZZZ9Z99", 1, static_cast<double>(romaneio)), rtl::EAbort);
  db().Rollback();
  EXPECT_EQ(Log(*m).back(), "Atenção! Veículo não cadastrado, verifique no console de integração");
  EXPECT_EQ(Texto("SELECT DESCRICAO_INCONSISTENCIA || '|' || PLACA || '|' || SEQUENCIAL_ROMANEIO"
                  " FROM ZELTA_VEN.RETORNO_ROTEIRIZADOR_INCONSIS"),
            "Veículo não cadastrado.|ZZZ9Z99|" + std::to_string(romaneio));
  m->Free();
}

}  // namespace
