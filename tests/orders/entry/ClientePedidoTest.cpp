// The order window's client field as the clerk types it in a new order: the agent's client
// taken with its data, region and proposals; another agent's client, a client outside the
// agent's regions, addresses without a city, a client without region and an inactive entity
// refused; the same client again only reloading the credit; Esc back to the agent.
#include <gtest/gtest.h>

#include "frame/search/U_PesquisaGlobal5.h"
#include "tests/orders/PedidosFixture.h"

namespace {

using Janela = TF_DigitacaoPedidoDetalhe;
const std::string CR = "\r";

class Cliente : public PedidosTest {
 public:
  Cliente() { Abre(); }
  // A new order of agent 1 (and `modo` of client filter); `passo` types the client.
  void Novo(const std::string& modo, const std::function<void(Janela&)>& passo) {
    NoNovo([&](Janela& d) {
      d.vFiltro_digitacao_pedido = modo;
      // The agent comes without its field's exit, whose own checks are tested apart.
      d.DBEdit4->SetFocus();
      d.MainTable->FieldByName("CODIGO_REPRESENTANTE")->SetAsInteger(1);
      d.MainTable->FieldByName("CODIGO_ENTIDADE_REPRESENTANTE")->SetAsInteger(200);
      d.MainTable->FieldByName("SEQUENCIAL_REGIAO_VENDA")->Clear();
      // The agent's table, which prices the conditions proposed.
      d.MainTable->FieldByName("NUMERO_TABELA")->SetAsInteger(10);
      passo(d);
    });
  }
  static std::string Campo(Janela& d, const char* nome) {
    data::TField* f = d.MainTable->FindField(nome);
    return !f || f->IsNull() ? "<null>" : f->AsString();
  }
};

TEST_F(Cliente, TheAgentsClientIsTakenWithItsDataRegionAndProposals) {
  Novo("", [&](Janela& d) {
    Digita(d.DBEdit4, "100");
    EXPECT_TRUE(d.Cliente_OK);
    EXPECT_EQ(Campo(d, "NOME_FANTASIA_CLIENTE"), "MERCADO BOA VISTA");
    EXPECT_EQ(Campo(d, "SEQUENCIAL_REGIAO_VENDA"), "1");
    EXPECT_EQ(Campo(d, "REGIAO_VENDA"), "LITORAL");
    // One category, one condition (locked) and the agent's one species: proposed.
    EXPECT_EQ(Campo(d, "SEQUENCIAL_CATEGORIA_PEDIDO"), "1");
    EXPECT_EQ(Campo(d, "CODIGO_CONDICAO_PAGAMENTO"), "28");
    EXPECT_FALSE(d.DBEditCondicao->Enabled());
    EXPECT_EQ(Campo(d, "ID_ESPECIE_COBRANCA"), "1");
    EXPECT_TRUE(d.Q_Credito_Cliente->Active());
  });
}

struct CasoRecusa {
  const char* nome;
  const char* modo;
  const char* sql;
  const char* mensagem;
  bool limpaCliente;  // the refusal empties the client field
};
class Recusas : public Cliente, public ::testing::WithParamInterface<CasoRecusa> {};

TEST_P(Recusas, ShowTheirMessageAndStop) {
  const CasoRecusa& c = GetParam();
  if (c.sql) Exec(c.sql);
  Novo(c.modo, [&](Janela& d) {
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk, c.mensagem);
    Digita(d.DBEdit4, "100");
    EXPECT_EQ(Campo(d, "CODIGO_CLIENTE"), c.limpaCliente ? "<null>" : "100");
  });
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, Recusas,
    ::testing::Values(
        CasoRecusa{"DeOutroAgente", "", "DELETE FROM ZELTA_FIN.CLIENTE_REPRESENTANTE",
                   "Este Cliente não é deste Representante!", false},
        // By region, an agent without regions serves no client of an order without region.
        CasoRecusa{"AgenteSemRegiao", "R", nullptr,
                   "Este Cliente não é deste Representante ou o Cliente não pertence a Região "
                   "de Venda informada!",
                   true},
        CasoRecusa{"ClienteSemRegiao", "",
                   "UPDATE ZELTA_FIN.CLIENTE SET SEQUENCIAL_REGIAO_VENDA = NULL",
                   " Este cliente não tem uma região de venda cadastrada.", false},
        CasoRecusa{"CepDaEntidadeForaDoCadastro", "",
                   "UPDATE ZELTA_VEN.ENTIDADE SET CEP = '99999999' WHERE ID_ENTIDADE = 10",
                   "Cidade não informada para o CEP da entidade do cliente!\rCEP: 99999999", false},
        CasoRecusa{"ClienteSemCep", "",
                   "UPDATE ZELTA_FIN.CLIENTE SET CEP = NULL WHERE CODIGO_CLIENTE = 100",
                   "Verifique o detalhe do cliente no cadastro de entidade!\rCEP do cliente não "
                   "informado!",
                   false},
        // A removed link keeps its row with who removed it and when.
        CasoRecusa{"VinculoExcluido", "",
                   "UPDATE ZELTA_FIN.CLIENTE_REPRESENTANTE SET DATA_EXCLUSAO = SYSDATE,"
                   " USUARIO_EXCLUSAO = 'MSILVA'",
                   "Este Cliente não é deste Representante!", false}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(Cliente, ByRegionTheAgentsRegionLetsTheClientThrough) {
  Exec(
      "INSERT INTO ZELTA_FIN.REGIAO_REPRESENTANTE (SEQUENCIAL_REGIAO_VENDA,"
      " CODIGO_REPRESENTANTE) VALUES (1, 1)");
  Novo("R", [&](Janela& d) {
    Digita(d.DBEdit4, "100");
    EXPECT_TRUE(d.Cliente_OK);
  });
}

TEST_F(Cliente, ByRegionARemovedLinkRefusesTheClientOfTheAgentsRegion) {
  Exec(
      "INSERT INTO ZELTA_FIN.REGIAO_REPRESENTANTE (SEQUENCIAL_REGIAO_VENDA,"
      " CODIGO_REPRESENTANTE) VALUES (1, 1)");
  Exec(
      "UPDATE ZELTA_FIN.CLIENTE_REPRESENTANTE SET DATA_EXCLUSAO = SYSDATE,"
      " USUARIO_EXCLUSAO = 'MSILVA' WHERE CODIGO_CLIENTE = 100");
  Novo("R", [&](Janela& d) {
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                    "Este Cliente não é deste Representante ou o Cliente não pertence a Região "
                    "de Venda informada!");
    Digita(d.DBEdit4, "100");
    EXPECT_EQ(Campo(d, "CODIGO_CLIENTE"), "<null>");
    EXPECT_FALSE(d.Cliente_OK);
  });
}

TEST_F(Cliente, ByRegionTheLookUpOffersTheClientsOfTheAgentsRegions) {
  Exec(
      "INSERT INTO ZELTA_FIN.REGIAO_VENDA (SEQUENCIAL_REGIAO_VENDA, DESCRICAO,"
      " SEQUENCIAL_SETOR_VENDA) VALUES (2, 'SERRA', 3)");
  Exec(
      "INSERT INTO ZELTA_FIN.REGIAO_REPRESENTANTE (SEQUENCIAL_REGIAO_VENDA,"
      " CODIGO_REPRESENTANTE) VALUES (1, 1)");
  PedidosTest::Cliente(101, 11, "EMPÓRIO DA SERRA");
  Exec("UPDATE ZELTA_FIN.CLIENTE SET SEQUENCIAL_REGIAO_VENDA = 2 WHERE CODIGO_CLIENTE = 101");
  Exec(
      "INSERT INTO ZELTA_FIN.CLIENTE_REPRESENTANTE (CODIGO_CLIENTE, CODIGO_REPRESENTANTE)"
      " VALUES (101, 1)");
  Novo("R", [&](Janela& d) {
    std::vector<std::string> oferecidos;
    dialogos.Modal("", [&](vcl::TForm& form) {
      auto& f = dynamic_cast<TF_PesquisaGlobal5&>(form);
      for (f.Query->First(); !f.Query->Eof(); f.Query->Next())
        oferecidos.push_back(f.Query->FieldByName("Fantasia")->AsString());
      f.Query->First();
      vcl::UserClick(f.B_OK);
    });
    vcl::UserClick(d.B_Cliente);
    EXPECT_EQ(oferecidos, (std::vector<std::string>{"MERCADO BOA VISTA"}));
    EXPECT_EQ(Campo(d, "CODIGO_CLIENTE"), "100");
    EXPECT_TRUE(d.Cliente_OK);
  });
}

TEST_F(Cliente, TheLookUpLeavesOutAClientWhoseLinkToTheAgentWasRemoved) {
  PedidosTest::Cliente(101, 11, "EMPÓRIO DA SERRA");
  Exec(
      "INSERT INTO ZELTA_FIN.CLIENTE_REPRESENTANTE (CODIGO_CLIENTE, CODIGO_REPRESENTANTE,"
      " DATA_EXCLUSAO, USUARIO_EXCLUSAO) VALUES (101, 1, SYSDATE, 'MSILVA')");
  Novo("", [&](Janela& d) {
    std::vector<std::string> oferecidos;
    dialogos.Modal("", [&](vcl::TForm& form) {
      auto& f = dynamic_cast<TF_PesquisaGlobal5&>(form);
      for (f.Query->First(); !f.Query->Eof(); f.Query->Next())
        oferecidos.push_back(f.Query->FieldByName("Fantasia")->AsString());
      f.SetModalResult(vcl::mrCancel);
    });
    vcl::UserClick(d.B_Cliente);
    EXPECT_EQ(oferecidos, (std::vector<std::string>{"MERCADO BOA VISTA"}));
  });
}

TEST_F(Cliente, AnInactiveEntityIsRefusedAfterEveryOtherStep) {
  Exec("UPDATE ZELTA_VEN.ENTIDADE SET ATIVA = 0 WHERE ID_ENTIDADE = 10");
  Novo("", [&](Janela& d) {
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                    "Atenção! Esse Cliente encontra-se inativado no Sistema.");
    Digita(d.DBEdit4, "100");
    // Its data are already in the order.
    EXPECT_EQ(Campo(d, "NOME_FANTASIA_CLIENTE"), "MERCADO BOA VISTA");
    EXPECT_EQ(Campo(d, "SEQUENCIAL_REGIAO_VENDA"), "1");
  });
}

TEST_F(Cliente, EscMovesToTheAgent) {
  Novo("", [&](Janela& d) {
    d.DBEdit4->SetFocus();
    vcl::Word esc = vcl::VK_ESCAPE;
    d.DBEdit4->OnKeyDown(d.DBEdit4, esc, 0);
    ASSERT_TRUE(d.ActiveControl());
    EXPECT_EQ(d.ActiveControl()->Name(), "DBEdit1");
  });
}

TEST_F(Cliente, TheSameClientAgainOnlyReloadsTheCredit) {
  Pedido({.chave = 1201});
  // A check would now refuse it; unchanged, none runs.
  Exec("DELETE FROM ZELTA_FIN.CLIENTE_REPRESENTANTE");
  NoDetalhe(1201, [&](Janela& d) {
    EXPECT_EQ(d.dbLimiteCreditoC->Caption(), "0,00");
    Exec("UPDATE ZELTA_FIN.CLIENTE SET LIMITE_CREDITO = 750 WHERE CODIGO_CLIENTE = 100");
    d.DBEdit4Exit();
    EXPECT_EQ(d.dbLimiteCreditoC->Caption(), "750,00");
    EXPECT_FALSE(d.Cliente_OK);
  });
}

}  // namespace
