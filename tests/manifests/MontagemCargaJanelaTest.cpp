// The order picker driven from the manifest detail's "Montagem": filtering, adding with the
// defaulting-client question, removing with renumbering, as the clerk does it.
#include <functional>

#include "frame/U_ZELTA.h"
#include "platform/rtl/Exceptions.h"
#include "manifests/U_Romaneio_Detalhe.h"
#include "manifests/U_Romaneio_Detalhe_Pedido_Romaneio.h"
#include "platform/vcl/Simulate.h"
#include "tests/manifests/Cenario.h"

using namespace vcl;
using cenario::kHoje;

namespace {

class MontagemCargaJanelaTest : public RomaneioTest {
 protected:
  MontagemCargaJanelaTest() {
    Produto(1);
    Exec(
        "INSERT INTO ZELTA_FIN.CIDADE (ID_CIDADE, CODIGO, DESCRICAO, UF) VALUES (1, 4311,"
        " 'Lajeado', 'RS')");
    Exec("UPDATE ZELTA_VEN.PARAMETROS SET FILTRO_DIGITACAO_PEDIDO = 'E'");
    for (int c : {1, 2, 3}) {
      Cliente(c, "Mercado " + std::to_string(c));
      Exec("UPDATE ZELTA_FIN.CLIENTE SET CODIGO_CIDADE = 1 WHERE CODIGO_CLIENTE = :C", {{"C", c}});
    }
    // A manifest that saves: a third-party carrier and an active vehicle.
    Exec("INSERT INTO ZELTA.CONFIG_ZELTA (ORDEM_CARREGAMENTO_ROMANEIO) VALUES (0)");
    Exec("INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, NOME, ATIVA) VALUES (500,"
         " 'Transportes Serra Ltda', 1)");
    Exec("INSERT INTO ZELTA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, CGC,"
         " ID_ENTIDADE, PLACA_VEICULO, UF_PLACA, CAPACIDADE_CARGA, CAPACIDADE_M3)"
         " VALUES (5, 'Transportes Serra Ltda', '99888777000166', 500, 'IAB1C23', 'RS', 9000, 40)");
    Exec("INSERT INTO ZELTA_FRO.EQUIPAMENTO (CODIGO_EQUIPAMENTO, DESCRICAO, NUMERO_PLACA, UF_PLACA,"
         " ATIVO_INATIVO, CAPACIDADE_CARGA, CAPACIDADE_M3)"
         " VALUES (7, 'CAMINHAO BAU', 'IXT-4B21', 'RS', 'A', 12000, 45)");
    Exec("INSERT INTO ZELTA_MAT.ESTADO (UF, NOME) VALUES ('RS', 'Rio Grande do Sul')");
    Romaneio({.chave = 10, .veiculo = 7, .transportadora = 5, .tipoTransporte = "TE"});
    Exec("UPDATE ZELTA_VEN.ROMANEIO SET PLACA_VEICULO = 'IAB1C23', UF_PLACA = 'RS'");
    for (int p = 1; p <= 3; ++p) {
      Pedido({.chave = p, .cliente = p, .romaneio = 10, .ordem = p});
      Item(p, {.quantidade = 100, .preco = 20});
    }
    for (int p = 4; p <= 6; ++p) {
      Pedido({.chave = p, .cliente = p - 3, .entrega = p - 5.0});
      Item(p, {.quantidade = 50, .preco = 10});
    }
    Exec("UPDATE ZELTA_VEN.PEDIDO SET DATA_CHEGADA = DATA_ENTREGA");
  }
  // Opens the detail of manifest 10 and the picker from its "Montagem".
  void Monta(const std::function<void(TF_Romaneio_Detalhe_Pedido_Romaneio&)>& passo) {
    TF_Romaneio* f = AbreLista();
    ASSERT_TRUE(f->Q_Romaneio->Locate("SEQUENCIAL_ROMANEIO", 10));
    dialogos.Modal("F_Romaneio_Detalhe", [&](TForm& d) {
      auto& detalhe = dynamic_cast<TF_Romaneio_Detalhe&>(d);
      EXPECT_TRUE(detalhe.B_MontagemCarga->Enabled());
      dialogos.Modal("F_Romaneio_Detalhe_Pedido_Romaneio", [&](TForm& p) {
        passo(dynamic_cast<TF_Romaneio_Detalhe_Pedido_Romaneio&>(p));
        p.SetModalResult(mrOk);
      });
      UserClick(detalhe.B_MontagemCarga);
      detalhe.MainTable->Cancel();
      d.SetModalResult(mrCancel);
    });
    UserClick(f->B_Altera);
  }
  std::string Ordens() {
    return Texto(
        "SELECT LISTAGG(SEQUENCIAL_PEDIDO || ':' || ORDEM_CARREGAMENTO, ',')"
        " WITHIN GROUP (ORDER BY SEQUENCIAL_PEDIDO) FROM ZELTA_VEN.PEDIDO"
        " WHERE SEQUENCIAL_ROMANEIO = 10");
  }
};

TEST_F(MontagemCargaJanelaTest, ClerkFiltersAddsAndRemovesOrders) {
  Monta([&](TF_Romaneio_Detalhe_Pedido_Romaneio& f) {
    EXPECT_EQ(f.Caption(), "Montagem do Romaneio 10");
    EXPECT_EQ(Coluna(*f.Q_Pedido_Disponivel, "SEQUENCIAL_PEDIDO"),
              (std::vector<std::string>{"6", "5", "4"}));
    EXPECT_EQ(Coluna(*f.Q_Carga, "SEQUENCIAL_PEDIDO"), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(f.Criterio1->Items()->Count(), 10);
    // Criterion "Cliente", client 2: only its order.
    f.Criterio1->UserSelect(3);
    ASSERT_EQ(f.LookupValor1->ItemCount(), 3);
    f.LookupValor1->UserPick(1);
    UserClick(f.b_executa);
    EXPECT_EQ(Coluna(*f.Q_Pedido_Disponivel, "SEQUENCIAL_PEDIDO"), (std::vector<std::string>{"5"}));
    // Nothing selected: the warning.
    dialogos.Expect(DialogKind::MessageBox, mrOk, "Selecione pelo menos 1 Pedido Disponível");
    UserClick(f.b_adiciona);
    f.tvPedido->UserClickCell(0, 1);
    UserClick(f.b_adiciona);
    EXPECT_EQ(Coluna(*f.Q_Carga, "SEQUENCIAL_PEDIDO"),
              (std::vector<std::string>{"1", "2", "3", "5"}));
    EXPECT_TRUE(f.Q_Pedido_Disponivel->IsEmpty());
    EXPECT_FALSE(f.b_adiciona->Enabled());
    Fotografa(f, "montagem_carga");
    // Removing positions 1 and 3: the rest numbered from 1.
    f.tvCarga->UserClickCell(0, 1);
    f.tvCarga->UserClickCell(2, 1, ssCtrl);
    UserClick(f.b_remove);
  });
  EXPECT_EQ(Ordens(), "2:1,5:2");
  EXPECT_EQ(
      Texto("SELECT USUARIO_INCLUSAO_ROMANEIO FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 5"),
      UsuarioAtual());
}

TEST_F(MontagemCargaJanelaTest, RoutedManifestRefusesChangesNamingTheRouter) {
  Exec("UPDATE ZELTA_VEN.PARAMETROS SET LAYOUT_EXPORTACAO_DADOS = 3");
  Exec(
      "INSERT INTO ZELTA_VEN.PEDIDO_INTEGRACAO (ID_PEDIDO_INTEGRACAO, SEQUENCIAL_PEDIDO,"
      " SITUACAO_INTEGRACAO) VALUES (1, 1, 'R')");
  Monta([&](TF_Romaneio_Detalhe_Pedido_Romaneio& f) {
    EXPECT_EQ(f.Caption(), "Montagem do Romaneio 10- Integrado pelo Pathfind");
    EXPECT_FALSE(f.b_adiciona->Enabled());
    EXPECT_FALSE(f.b_remove->Enabled());
    f.tvCarga->UserClickCell(0, 1);
    dialogos.Expect(DialogKind::MessageDlg, mrOk,
                    "Atenção! Usuário sem permissão para alterar a carga de um romaneio que já "
                    "foi integrado no Pathfind! Verifique!");
    EXPECT_THROW(f.b_removeClick(nullptr), rtl::EAbort);
  });
  EXPECT_EQ(Ordens(), "1:1,2:2,3:3");
}

}  // namespace
