// The route planner's order send to Ravex against a fake platform on loopback: what the order
// refers to registered once, the order and its items, the mark of an order at Ravex, and a send
// that stopped half-way resumed without sending twice.
#include <gtest/gtest.h>

#include <algorithm>

#include "freight/TextoMonitoramento.h"
#include "hostdb/Demo.h"
#include "tests/billing/run/MonitoramentoFixture.h"
#include "tests/support/FakeMonitoramentoRest.h"
#include "tests/support/Screenshot.h"

namespace {

using testsupport::FakeMonitoramentoRest;

constexpr const char* kOk = R"({"success":true,"data":")";

std::string Aceito(const std::string& id) {
  return kOk + id + "\"}";
}

class PedidosRavex : public Monitoramento {
 protected:
  PedidosRavex() {
    Parametros("X", 7);
    Api(fake.Url(),
        {{"Authenticate", "/login"},
         {"enviarGrupoReferencia", "/grupos"},
         {"obterEstado", "/estados?sigla=:sigla&pais=:pais"},
         {"obterCidade", "/estados/:estadoId/cidades?nome=:nome"},
         {"enviarPontoReferencia", "/pontos"},
         {"enviarProdutos", "/produtos"},
         {"enviarPedido", "/pedidos"},
         {"enviarItensPedido", "/pedidos/:id_pedido/itens"}},
        "tk-valido", rtl::Now());
    Exec("DELETE FROM ZELTA_MAT.INTEGRACAO_LOG");
    Exec("UPDATE ZELTA_VEN.PARAMETROS SET ID_EMPRESA_RAVEX = 'UN-2' WHERE CODIGO_EMPRESA = 1");
    Exec("INSERT INTO ZELTA_FIN.TIPO_CLIENTE (SEQUENCIAL_TIPO_CLIENTE, DESCRICAO)"
         " VALUES (9101, 'Açougue')");
    Exec(
        "INSERT INTO ZELTA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL, CGC,"
        " INSCRICAO_ESTADUAL, ENDERECO, NUMERO, BAIRRO, CIDADE, UF, CEP, FONE, E_MAIL,"
        " SEQUENCIAL_TIPO_CLIENTE, LATITUDE, LONGITUDE) VALUES (9101, 99101,"
        " 'Casa de Carnes Sinimbu Ltda', '12345678000195', '0960012346', 'Rua Sinimbu', '1500',"
        " NULL, 'Caxias do Sul', 'RS', '95020002', '(54) 3222-1100', 'compras@sinimbu.com.br',"
        " 9101, -29.1678, -51.1794)");
    Exec(
        "INSERT INTO ZELTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, UNIDADE,"
        " UNIDADE_MEDIDA_INDEA, PRECO_VENDA, PESO_LIQUIDO, PESO_BRUTO)"
        " VALUES (9101, 'CB-100', 'Costela bovina', 'KG', 'CX', 41.5, 1, 1.05)");
    Exec(
        "INSERT INTO ZELTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, UNIDADE,"
        " UNIDADE_MEDIDA_INDEA, PRECO_VENDA, PESO_LIQUIDO, PESO_BRUTO)"
        " VALUES (9102, 'CB-200', 'Picanha bovina', 'KG', 'PC', 72, 1, 1.02)");
    pedidoRota = hostdb::NextVal(db(), "ZELTA_VEN.SQ_PEDIDO");
    Exec(
        "INSERT INTO ZELTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, NUMERO_PEDIDO,"
        " DATA_EMISSAO, DATA_ENTREGA, CODIGO_CLIENTE, SITUACAO, VALOR_TOTAL, OBSERVACAO)"
        " VALUES (:P, 1, :P, :E, :D, 9101, 'A', 1234.5, 'Entregar pela manhã')",
        {{"P", pedidoRota},
         {"E", rtl::EncodeDateTime(2026, 3, 14, 10, 0, 0)},
         {"D", rtl::EncodeDateTime(2026, 3, 17, 7, 30, 0)}});
    // Two items of the same product and one of another; the first weighed when shipped.
    int i = 0;
    for (auto [produto, quantidade] : {std::pair{9101, 12.5}, {9101, 3.0}, {9102, 4.0}}) {
      const std::int64_t item = hostdb::NextVal(db(), "ZELTA_VEN.SQ_ITEM_PEDIDO");
      itens.push_back(item);
      Exec(
          "INSERT INTO ZELTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO,"
          " SEQUENCIAL_PRODUTO, QUANTIDADE, QUANTIDADE_PESO, VALOR_UNITARIO, EXPEDIDO,"
          " MODO_EMBARQUE) VALUES (:I, :P, :PR, :Q, :PESO, 38.9, :EXP, 'B')",
          {{"I", item},
           {"P", pedidoRota},
           {"PR", produto},
           {"Q", quantidade},
           {"PESO", i == 0 ? rtl::Variant(12.75) : rtl::Variant()},
           {"EXP", i == 0 ? 1 : 0}});
      ++i;
    }
    Exec("DELETE FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 1");
    Exec("INSERT INTO ZELTA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (1, :P)", {{"P", pedidoRota}});
  }
  // Everything the order refers to already at Ravex, the city on the client.
  void Registrado() {
    Exec("UPDATE ZELTA_FIN.TIPO_CLIENTE SET ID_INTEGRACAO_RAVEX = 'GR-1'"
         " WHERE SEQUENCIAL_TIPO_CLIENTE = 9101");
    Exec("UPDATE ZELTA_FIN.CLIENTE SET ID_INTEGRACAO_RAVEX = 'PR-1', ID_UF_RAVEX = 'UF-43',"
         " ID_CIDADE_RAVEX = 'CI-1' WHERE CODIGO_CLIENTE = 9101");
    Exec("UPDATE ZELTA_VEN.PRODUTO SET ID_INTEGRACAO_RAVEX = 'PD-' || CODIGO_PRODUTO"
         " WHERE SEQUENCIAL_PRODUTO IN (9101, 9102)");
  }
  TF_IntegracaoMonitoramentoViagens* Envia() {
    TF_IntegracaoMonitoramentoViagens* m = Janela();
    vcl::UserClick(m->btnEnviaPedidos);
    return m;
  }
  std::vector<std::string> Feitos() {
    std::vector<std::string> r;
    for (const auto& p : fake.Pedidos()) r.push_back(p.Method + " " + p.Path);
    return r;
  }
  std::string Marca() {
    return Texto(
        "SELECT COUNT(*) || ':' || MIN(SITUACAO_PEDIDO) || MIN(SITUACAO_INTEGRACAO) || ':' ||"
        " MIN(NOME_ARQUIVO) FROM ZELTA_VEN.PEDIDO_INTEGRACAO WHERE SEQUENCIAL_PEDIDO = :P",
        {{"P", pedidoRota}});
  }
  std::string IdsItens() {
    std::string r;
    for (auto item : itens)
      r += Texto("SELECT ID_INTEGRACAO_RAVEX FROM ZELTA_VEN.ITEM_PEDIDO"
                 " WHERE SEQUENCIAL_ITEM_PEDIDO = :I",
                 {{"I", item}}) +
           "|";
    return r;
  }
  static bool Tem(const std::vector<std::string>& log, const std::string& linha) {
    return std::find(log.begin(), log.end(), linha) != log.end();
  }

  FakeMonitoramentoRest fake;
  std::int64_t pedidoRota = 0;
  std::vector<std::int64_t> itens;
};

TEST_F(PedidosRavex, AnOrderAlreadyAtRavexOnlyGetsItsMark) {
  Registrado();
  Exec("UPDATE ZELTA_VEN.PEDIDO SET ID_INTEGRACAO_RAVEX = 501 WHERE SEQUENCIAL_PEDIDO = :P",
       {{"P", pedidoRota}});
  Exec("UPDATE ZELTA_VEN.ITEM_PEDIDO SET ID_INTEGRACAO_RAVEX = 'IT' WHERE SEQUENCIAL_PEDIDO = :P",
       {{"P", pedidoRota}});
  // A mark left pending by an earlier send is set, not doubled.
  Exec("INSERT INTO ZELTA_VEN.PEDIDO_INTEGRACAO (ID_PEDIDO_INTEGRACAO, SEQUENCIAL_PEDIDO,"
       " SITUACAO_PEDIDO, SITUACAO_INTEGRACAO, NOME_ARQUIVO) VALUES (1, :P, 'F', 'P', 'API')",
       {{"P", pedidoRota}});
  TF_IntegracaoMonitoramentoViagens* m = Envia();
  for (const auto& p : fake.Pedidos()) EXPECT_EQ(p.Path, "/login");
  EXPECT_EQ(Marca(), "1:FE:API");
  const auto log = Log(*m);
  EXPECT_TRUE(Tem(log, "Cidade e Estado já parametrizados..."));
  EXPECT_TRUE(Tem(log, "Pedido " + std::to_string(pedidoRota) + " integrado com sucesso..."));
  m->Free();
  // Without a mark one is made.
  Exec("DELETE FROM ZELTA_VEN.PEDIDO_INTEGRACAO");
  Envia()->Free();
  EXPECT_EQ(Marca(), "1:FE:API");
}

TEST_F(PedidosRavex, ANewOrderRegistersWhatItRefersToOnceAndThenItselfAndItsItems) {
  // Delivered at a place of its own, in another state than the client's.
  Exec(
      "INSERT INTO ZELTA_FIN.LOCAL_ENTREGA (SEQUENCIAL_LOCAL_ENTREGA, CODIGO_CLIENTE, ENDERECO,"
      " NUMERO, BAIRRO, CIDADE, UF, CEP) VALUES (9101, 9101, 'Av. Getúlio Vargas', '77',"
      " 'Centro', 'São Miguel do Oeste', 'SC', '89900000')");
  Exec("UPDATE ZELTA_VEN.PEDIDO SET SEQUENCIAL_LOCAL_ENTREGA = 9101 WHERE SEQUENCIAL_PEDIDO = :P",
       {{"P", pedidoRota}});
  fake.Responde("POST", "/grupos", 200, Aceito("GR-7"));
  fake.Responde("GET", "/estados", 200, R"({"success":true,"id":"UF-42"})");
  fake.Responde("GET", "/estados/UF-42/cidades", 200, R"({"success":true,"id":"CI-9"})");
  fake.Responde("POST", "/pontos", 200, Aceito("PR-3"));
  fake.Responde("POST", "/produtos", 200, Aceito("PD-1"));
  fake.Responde("POST", "/produtos", 200, Aceito("PD-2"));
  fake.Responde("POST", "/pedidos", 200, Aceito("505"));
  for (const char* id : {"IT-1", "IT-2", "IT-3"})
    fake.Responde("POST", "/pedidos/505/itens", 200, Aceito(id));
  TF_IntegracaoMonitoramentoViagens* m = Envia();
  EXPECT_EQ(Feitos(), (std::vector<std::string>{
                          "POST /grupos", "GET /estados", "GET /estados/UF-42/cidades",
                          "POST /pontos", "POST /produtos", "POST /produtos", "POST /pedidos",
                          "POST /pedidos/505/itens", "POST /pedidos/505/itens",
                          "POST /pedidos/505/itens"}));
  EXPECT_EQ(fake.Pedidos("GET", "/estados")[0].Query, "sigla=SC&pais=Brasil");
  EXPECT_EQ(fake.Pedidos("GET", "/estados/UF-42/cidades")[0].Query,
            "nome=S%C3%A3o%20Miguel%20do%20Oeste");
  // State and city are the delivery place's; the client keeps none.
  EXPECT_EQ(Texto("SELECT ID_UF_RAVEX || '/' || ID_CIDADE_RAVEX FROM ZELTA_FIN.LOCAL_ENTREGA"
                  " WHERE SEQUENCIAL_LOCAL_ENTREGA = 9101"),
            "UF-42/CI-9");
  EXPECT_EQ(Texto("SELECT NVL(ID_UF_RAVEX, '-') || NVL(ID_CIDADE_RAVEX, '-') || ID_INTEGRACAO_RAVEX"
                  " FROM ZELTA_FIN.CLIENTE WHERE CODIGO_CLIENTE = 9101"),
            "--PR-3");
  EXPECT_EQ(Texto("SELECT ID_INTEGRACAO_RAVEX FROM ZELTA_FIN.TIPO_CLIENTE"
                  " WHERE SEQUENCIAL_TIPO_CLIENTE = 9101"),
            "GR-7");
  EXPECT_EQ(Texto("SELECT MIN(ID_INTEGRACAO_RAVEX) || MAX(ID_INTEGRACAO_RAVEX) FROM"
                  " ZELTA_VEN.PRODUTO WHERE SEQUENCIAL_PRODUTO IN (9101, 9102)"),
            "PD-1PD-2");
  EXPECT_EQ(IdsItens(), "IT-1|IT-2|IT-3|");
  EXPECT_EQ(Marca(), "1:FE:API");

  const auto grupo = net::ParseJsonObject(fake.Pedidos("POST", "/grupos")[0].Body);
  ASSERT_TRUE(grupo);
  EXPECT_EQ((*grupo)["nome"], "Açougue");
  const auto ponto = net::ParseJsonObject(fake.Pedidos("POST", "/pontos")[0].Body);
  ASSERT_TRUE(ponto);
  EXPECT_EQ((*ponto)["tipoPessoa"], "J");
  EXPECT_EQ((*ponto)["telefone"], "5432221100");
  EXPECT_EQ((*ponto)["endereco"], "Av. Getúlio Vargas, 77");
  EXPECT_EQ((*ponto)["cep"], "89900000");
  EXPECT_EQ((*ponto)["grupoReferenciaId"], "GR-7");
  EXPECT_EQ((*ponto)["cidadeId"], "CI-9");
  EXPECT_EQ((*ponto)["contato"], "compras@sinimbu.com.br");
  const auto ped = net::ParseJsonObject(fake.Pedidos("POST", "/pedidos")[0].Body);
  ASSERT_TRUE(ped);
  EXPECT_EQ((*ped)["numero"], std::to_string(pedidoRota));
  // 12,75 weighed + 3 + 4 kg; 1234,5 with the point; the instants in UTC.
  EXPECT_EQ((*ped)["pesoBruto"], "19.75");
  EXPECT_EQ((*ped)["valorPedido"], "1234.5");
  EXPECT_EQ((*ped)["unidadeId"], "UN-2");
  EXPECT_EQ((*ped)["pontoReferenciaId"], "PR-3");
  EXPECT_EQ((*ped)["estimativaEntrega"],
            monitoramento::DataHoraUtc(rtl::EncodeDateTime(2026, 3, 17, 7, 30, 0)));
  // The products go with the agency's unit, not the stock unit.
  const auto produtos = fake.Pedidos("POST", "/produtos");
  ASSERT_EQ(produtos.size(), 2u);
  for (auto [i, unidade] : {std::pair{0, "CX"}, {1, "PC"}}) {
    const auto produto = net::ParseJsonObject(produtos[static_cast<size_t>(i)].Body);
    ASSERT_TRUE(produto);
    EXPECT_EQ((*produto)["unidade"], unidade);
  }
  // The item list read with each product's list sale price.
  m->Q_ItemPedido->First();
  EXPECT_DOUBLE_EQ(m->Q_ItemPedido->FieldByName("PRECO_VENDA")->AsFloat(), 41.5);
  const auto item = net::ParseJsonObject(fake.Pedidos("POST", "/pedidos/505/itens")[2].Body);
  ASSERT_TRUE(item);
  EXPECT_EQ((*item)["produtoId"], "PD-2");
  EXPECT_EQ((*item)["valorUnitario"], "38.9");
  testsupport::Screenshot(*m, "IntegracaoMonitoramentoViagens_RavexPedidos");
  const auto log = Log(*m);
  EXPECT_TRUE(Tem(log, "Itens do Pedido: " + std::to_string(itens[2]) + " enviado com sucesso..."));
  EXPECT_EQ(Texto("SELECT COUNT(*) FROM ZELTA_MAT.INTEGRACAO_LOG"), "10");
  m->Free();
}

TEST_F(PedidosRavex, ACityRavexDoesNotKnowRefusesTheReferencePoint) {
  // The client type refused says nothing and the send goes on.
  fake.Responde("POST", "/grupos", 200, R"({"success":false})");
  fake.Responde("GET", "/estados", 200, R"({"success":true,"id":"UF-43"})");
  fake.Responde("GET", "/estados/UF-43/cidades", 200, R"({"success":false,"data":[]})");
  TF_IntegracaoMonitoramentoViagens* m = Envia();
  EXPECT_EQ(Feitos(), (std::vector<std::string>{"POST /grupos", "GET /estados",
                                               "GET /estados/UF-43/cidades"}));
  const auto log = Log(*m);
  EXPECT_FALSE(Tem(log, "Tipo de Cliente enviado com sucesso..."));
  EXPECT_TRUE(Tem(log, "Cidade não encontrada"));
  EXPECT_TRUE(Tem(log,
                  "cidadeId não encontrada, verifique se a cidade informada do cliente possui "
                  "cadastro na plataforma Ravex e envie novamente."));
  EXPECT_EQ(Texto("SELECT ID_UF_RAVEX || '/' || NVL(ID_CIDADE_RAVEX, '-') FROM ZELTA_FIN.CLIENTE"
                  " WHERE CODIGO_CLIENTE = 9101"),
            "UF-43/-");
  EXPECT_EQ(Marca(), "0::");
  m->Free();
}

TEST_F(PedidosRavex, AnItemRefusedStopsTheSendAndTheNextSendSendsOnlyWhatIsMissing) {
  Registrado();
  // A person: the reference point goes as "F".
  Exec("UPDATE ZELTA_FIN.CLIENTE SET ID_INTEGRACAO_RAVEX = NULL, CGC = '12345678909'"
       " WHERE CODIGO_CLIENTE = 9101");
  fake.Responde("POST", "/pontos", 200, Aceito("PR-8"));
  fake.Responde("POST", "/pedidos", 200, Aceito("506"));
  fake.Responde("POST", "/pedidos/506/itens", 200, Aceito("IT-1"));
  fake.Responde("POST", "/pedidos/506/itens", 200, R"({"success":false,"data":null})");
  fake.Responde("POST", "/pedidos/506/itens", 200, Aceito("IT-2"));
  fake.Responde("POST", "/pedidos/506/itens", 200, Aceito("IT-3"));
  Envia()->Free();
  const auto ponto = net::ParseJsonObject(fake.Pedidos("POST", "/pontos")[0].Body);
  ASSERT_TRUE(ponto);
  EXPECT_EQ((*ponto)["tipoPessoa"], "F");
  EXPECT_EQ(fake.Pedidos("POST", "/pedidos/506/itens").size(), 2u);
  EXPECT_EQ(IdsItens(), "IT-1|<null>|<null>|");
  EXPECT_EQ(Marca(), "0::");

  Envia()->Free();
  const auto itensEnviados = fake.Pedidos("POST", "/pedidos/506/itens");
  ASSERT_EQ(itensEnviados.size(), 4u);
  EXPECT_EQ(fake.Pedidos("POST", "/pedidos").size(), 1u);
  EXPECT_EQ(fake.Pedidos("POST", "/pontos").size(), 1u);
  EXPECT_EQ(IdsItens(), "IT-1|IT-2|IT-3|");
  EXPECT_EQ(Marca(), "1:FE:API");
}

// The demo's Estrela branch as its billing clerk works it: the billed load of four days ago
// sent from the billing window, then the planner's open orders.
class DemoRavex : public FaturamentoTest {
 protected:
  DemoRavex() : FaturamentoTest({true, "MSILVA", hostdb::kEmpresaRavex}) {
    Exec("UPDATE ZELTA_MAT.INTEGRACAO_API SET URL = :U, TOKEN = 'tk-demo'"
         " WHERE ID_INTEGRACAO_API = 84",
         {{"U", fake.Url()}});
    Exec("UPDATE ZELTA_MAT.INTEGRACAO_RECURSO SET PONTEIRO_INTEGRACAO = :P"
         " WHERE ID_INTEGRACAO_API = 84 AND NOME_RECURSO = 'Authenticate'",
         {{"P", rtl::Now()}});
  }
  static std::vector<std::string> Linhas(TF_IntegracaoMonitoramentoViagens& m) {
    std::vector<std::string> r;
    for (int i = 0; i < m.memoRetorno->Lines()->Count(); ++i)
      if (!(*m.memoRetorno->Lines())[i].empty()) r.push_back((*m.memoRetorno->Lines())[i]);
    return r;
  }
  FakeMonitoramentoRest fake;
};

TEST_F(DemoRavex, TheBilledLoadGoesAsATripAndTheOpenOrdersToThePlanner) {
  const std::int64_t carga =
      Scalar("SELECT SEQUENCIAL_ROMANEIO FROM ZELTA_VEN.ROMANEIO WHERE CODIGO_EMPRESA = 94")
          .AsInteger();
  ASSERT_NE(carga, 0);
  fake.Responde("POST", "/viagens", 200, Aceito("700"));
  fake.Responde("POST", "/viagens/700/entregas", 200, Aceito("801"));
  fake.Responde("POST", "/viagens/700/entregas", 200, Aceito("802"));
  fake.Responde("POST", "/viagens/700/entregas/802/notas", 200, Aceito("901"));
  fake.Responde("POST", "/viagens/700/entregas/801/notas", 200, Aceito("902"));
  fake.Responde("POST", "/viagens/700/entregas/802/notas/901/itens", 200, Aceito("9011"));
  fake.Responde("POST", "/viagens/700/entregas/801/notas/902/itens", 200, Aceito("9021"));
  Abre();
  PeriodoDoDia(hostdb::kDiasMonitoramento);
  Marca(carga);
  std::vector<std::string> log;
  dialogos.Modal("F_IntegracaoMonitoramentoViagens", [&](vcl::TForm& f) {
    auto& m = static_cast<TF_IntegracaoMonitoramentoViagens&>(f);
    EXPECT_EQ(m.Caption(), "Integração Monitoramento de Viagem - Ravex");
    vcl::UserClick(m.btn_Envia);
    log = Linhas(m);
    f.Close();
  });
  vcl::UserClick(janela->b_Monitoramento);
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back(), "Notas Fiscal Concluída");
  EXPECT_TRUE(erros.empty()) << erros.front();
  EXPECT_EQ(Texto("SELECT ID_VIAGEM_MONITORAMENTO FROM ZELTA_VEN.ROMANEIO"
                  " WHERE SEQUENCIAL_ROMANEIO = :R",
                  {{"R", carga}}),
            "700");
  EXPECT_EQ(Texto("SELECT COUNT(I.ID_INTEGRACAO_MONITORAMENTO) FROM ZELTA_NFE.ITEM_NOTA I"
                  " JOIN ZELTA_NFE.NOTA_FISCAL N ON N.ID_NOTA_FISCAL = I.ID_NOTA_FISCAL"
                  " WHERE N.CODIGO_EMPRESA = 94"),
            "4");
  janela->Free();
  janela = nullptr;

  // The planner's three open orders: their clients' type, state and city, the clients, the
  // product, the orders and their items.
  Exec("DELETE FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 1");
  Exec("INSERT INTO ZELTA.CLAUSULA_IN (CHAVE, NUMERO) SELECT 1, SEQUENCIAL_PEDIDO"
       " FROM ZELTA_VEN.PEDIDO WHERE CODIGO_EMPRESA = 94 AND SEQUENCIAL_ROMANEIO IS NULL");
  fake.Responde("POST", "/gruposreferencia", 200, Aceito("GR-1"));
  fake.Responde("GET", "/estados", 200, R"({"success":true,"id":"UF-43"})");
  fake.Responde("GET", "/estados/UF-43/cidades", 200, R"({"success":true,"id":"CI-1"})");
  fake.Responde("POST", "/pontosreferencia", 200, Aceito("PR-1"));
  fake.Responde("POST", "/produtos", 200, Aceito("PD-1"));
  for (const char* id : {"601", "602", "603"}) {
    fake.Responde("POST", "/pedidos", 200, Aceito(id));
    fake.Responde("POST", std::string("/pedidos/") + id + "/itens", 200, Aceito("IT"));
  }
  auto* m = vcl::Create<TF_IntegracaoMonitoramentoViagens>(nullptr);
  m->vCodigoEmpresa = hostdb::kEmpresaRavex;
  m->vSequencialRomaneio = static_cast<double>(carga);
  m->FormShow(m);
  vcl::UserClick(m->btnEnviaPedidos);
  const auto linhas = Linhas(*m);
  EXPECT_EQ(std::count_if(linhas.begin(), linhas.end(),
                          [](const std::string& l) {
                            return l.find("integrado com sucesso...") != std::string::npos;
                          }),
            3)
      << linhas.back();
  EXPECT_EQ(fake.Pedidos("POST", "/produtos").size(), 1u);
  EXPECT_EQ(Texto("SELECT COUNT(*) FROM ZELTA_VEN.PEDIDO_INTEGRACAO I JOIN ZELTA_VEN.PEDIDO P"
                  " ON P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO WHERE P.CODIGO_EMPRESA = 94"
                  " AND I.SITUACAO_INTEGRACAO = 'E'"),
            "3");
  m->Free();
}

}  // namespace
