// The README's orders road on the demo the host creates: from the host's window menu the clerk
// opens the order list of each company the README offers for orders, types a new order field by
// field (agent, client, category, price table, condition, collection species), types its item in
// the item window and closes the order on saving it. The company expedites order by order: its
// billing window opens on the expedition, where the clerk concludes the order just closed, which
// then waits for its load.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "billing/run/U_Faturamento.h"
#include "frame/DataModuleLibrary.h"
#include "frame/MenuJanelasHost.h"
#include "frame/Modulo.h"
#include "frame/routines/U_ZELTA.h"
#include "hostdb/StandIns.h"
#include "modules/InicioFatmod.h"
#include "orders/entry/U_DigitacaoPedido.h"
#include "orders/entry/U_DigitacaoPedidoDetalhe.h"
#include "orders/items/U_DigitacaoPedidoDetalheProduto.h"
#include "platform/vcl/Simulate.h"
#include "platform/vcl/Vcl.h"
#include "tests/support/HostDatabase.h"
#include "tests/support/Roteiros.h"
#include "tests/support/Screenshot.h"
#include "tests/support/ScriptedResponder.h"
#include "tests/finance/Maos.h"

namespace {

using vcl::DialogKind;

class PedidoDigitado : public testsupport::DemoDatabaseTest {
 protected:
  PedidoDigitado() {
    SetDatabase1(&db());
    IniciaFatmod();
    vcl::Application->OnException = [this](vcl::TObject*, const std::exception& e) {
      erros.push_back(e.what());
    };
  }
  ~PedidoDigitado() override {
    vcl::Application->OnException = nullptr;
    if (db().InTransaction()) db().Rollback();
    SetDatabase1(nullptr);
  }
  // The clerk types into the field and leaves it with Tab.
  static void Digita(vcl::TWinControl* campo, const std::string& texto) {
    if (auto* e = dynamic_cast<vcl::TCustomEdit*>(campo))
      maos::Digita(e, texto);
    else
      vcl::UserKey(campo, vcl::VK_TAB);
  }
  // The billing window of the session's company, opened as the host opens it at start (its
  // module's main window, modal): it opens on the expedition, the order found by its key and
  // concluded; the load editor then lists it.
  void Expede(std::int64_t pedido, std::int64_t empresa) {
    // The clerk's computer keeps the server's time, as the host's does.
    SetRelogioLocal([] { return DataServidor(); });
    vcl::TForm* principal = nullptr;
    dialogos.Modal("F_Faturamento", [&](vcl::TForm& g) {
      auto* f = dynamic_cast<TF_Faturamento*>(&g);
      ASSERT_NE(f, nullptr);
      Expedicao(*f, pedido, empresa);
      f->SetModalResult(vcl::mrCancel);
    });
    ExecutaJanelaPrincipal(principal, CriaFaturamento, true);
    SetRelogioLocal(nullptr);
    EXPECT_EQ(dialogos.Pending(), 0);
  }
  void Expedicao(TF_Faturamento& janela, std::int64_t pedido, std::int64_t empresa) {
    TF_Faturamento* f = &janela;
    EXPECT_TRUE(f->tbsExpedicao->TabVisible());
    EXPECT_EQ(f->pgcPrincipal->ActivePage(), f->tbsExpedicao);
    f->edtPedidoExpedicao->UserType(std::to_string(pedido));
    vcl::UserKey(f->edtPedidoExpedicao, vcl::VK_RETURN);
    EXPECT_EQ(f->Q_Item_Pedido->RecordCount(), 1) << ::testing::PrintToString(Vistos());
    for (const char* nome : {"txtCategoria", "txtDescricaoCategoria", "txtCliente",
                             "txtNomeCliente", "txtVendedor", "txtNomeVendedor"}) {
      auto* t = dynamic_cast<vcl::TControl*>(f->FindComponent(nome));
      ASSERT_NE(t, nullptr) << nome;
      EXPECT_TRUE(vcl::TextoInteiro(t)) << nome << ": " << t->Caption();
    }
    testsupport::Screenshot(*f, "roteiro_pedido_expedicao_" + std::to_string(empresa));
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes, "Deseja concluir a expedição do pedido?");
    vcl::UserClick(f->btnConcluirExpedicao);
    EXPECT_EQ(
        hostdb::Scalar(db(), "SELECT EXPEDIDO FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P",
                       {{"P", pedido}})
            .AsInteger(),
        1)
        << ::testing::PrintToString(Vistos());
    f->pgcPrincipal->UserSelectTab(f->tbsRomaneio);
    EXPECT_TRUE(f->Q_PedidosExpedidos->Locate("SEQUENCIAL_PEDIDO", rtl::Variant(pedido)));
  }
  std::vector<std::string> Vistos() const {
    std::vector<std::string> v;
    for (const auto& d : dialogos.Shown()) v.push_back(d.text);
    return v;
  }

  testsupport::ScriptedDialogs dialogos;
  std::vector<std::string> erros;
};

TEST_F(PedidoDigitado, TheClerkTypesAndClosesAnOrderOnEachOrdersCompany) {
  const testsupport::TRoteiro& r = testsupport::Roteiro("Orders");
  const std::vector<std::int64_t> empresas = r.Numeros("companies");
  ASSERT_FALSE(empresas.empty());
  const std::string agente = std::to_string(r.Numero("agent"));
  const std::string cliente = std::to_string(r.Numero("client"));
  const std::string produto = std::to_string(r.Numero("product"));
  for (std::int64_t empresa : empresas) {
    SCOPED_TRACE(empresa);
    hostdb::Exec(db(), "BEGIN ZELTA.PKG_ZELTA.SET_EMPRESA(:E); END;", {{"E", empresa}});
    std::int64_t pedido = 0;
    dialogos.Modal("F_DigitacaoPedido", [&](vcl::TForm& f) {
      auto& lista = dynamic_cast<TF_DigitacaoPedido&>(f);
      dialogos.Modal("F_DigitacaoPedidoDetalhe", [&](vcl::TForm& g) {
        auto& d = dynamic_cast<TF_DigitacaoPedidoDetalhe&>(g);
        pedido = d.MainTable->FieldByName("SEQUENCIAL_PEDIDO")->AsInteger();
        // The header complete, the item window opens by itself for the first item.
        bool abriuItem = false;
        dialogos.Modal("F_DigitacaoPedidoDetalheProduto", [&](vcl::TForm& h) {
          abriuItem = true;
          auto& item = dynamic_cast<TF_DigitacaoPedidoDetalheProduto&>(h);
          // Typed field by field, each left for the next as the clerk's Tab does: the price
          // before the quantity (leaving the price of a complete item saves it and starts the
          // next), then "&Grava".
          auto campo = [](vcl::TDBEdit* e, const std::string& texto, vcl::TWinControl* proximo) {
            maos::Sobre(e, texto);
            if (proximo) vcl::UserClick(proximo);
          };
          campo(item.Codigo_Produto, produto, item.DBEdit3);
          campo(item.DBEdit3, std::to_string(r.Numero("price")), item.DBEdit2);
          campo(item.DBEdit2, std::to_string(r.Numero("quantity")), item.Codigo_Produto);
          testsupport::Screenshot(item, "roteiro_pedido_item");
          vcl::UserClick(item.B_Grava);
          EXPECT_NE(item.ModalResult(), vcl::mrNone) << ::testing::PrintToString(Vistos());
          if (item.ModalResult() == vcl::mrNone) item.SetModalResult(vcl::mrCancel);
        });
        Digita(d.DBEdit1, agente);
        Digita(d.DBEdit4, cliente);
        EXPECT_TRUE(d.Agente_OK && d.Cliente_OK) << ::testing::PrintToString(Vistos());
        for (auto [campo, rotulo] : {std::pair{d.DBEdit3, "category"},
                                     {d.DBEdit5, "table"},
                                     {d.DBEditCondicao, "condition"},
                                     {d.DBEdit11, "species"}})
          if (campo->Enabled()) Digita(campo, std::to_string(r.Numero(rotulo)));
        vcl::UserClick(d.DBEdit12);
        EXPECT_TRUE(abriuItem);
        EXPECT_TRUE(d.Categoria_OK && d.TabelaPreco_OK && d.CondicaoPagamento_OK &&
                    d.EspeciePagamento_OK)
            << d.Categoria_OK << d.TabelaPreco_OK << d.CondicaoPagamento_OK << d.EspeciePagamento_OK
            << ::testing::PrintToString(Vistos());
        EXPECT_EQ(hostdb::Scalar(db(),
                                 "SELECT COUNT(*) FROM ZELTA_VEN.ITEM_PEDIDO"
                                 " WHERE SEQUENCIAL_PEDIDO = :P",
                                 {{"P", pedido}})
                      .AsInteger(),
                  1)
            << ::testing::PrintToString(Vistos());
        testsupport::Screenshot(d, "roteiro_pedido");
        dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes, "Fechar o pedido?");
        vcl::UserClick(d.B_Grava);
        if (d.ModalResult() == vcl::mrNone) {
          ADD_FAILURE() << ::testing::PrintToString(Vistos());
          d.Cancela();
          d.SetModalResult(vcl::mrCancel);
        }
      });
      vcl::UserClick(lista.B_Novo);
      f.SetModalResult(vcl::mrCancel);
    });
    EXPECT_TRUE(AbreJanelaHost("pedidos", true));
    EXPECT_EQ(hostdb::Scalar(db(),
                             "SELECT CODIGO_EMPRESA || '/' || FECHADO || '/' || SITUACAO || '/' ||"
                             " CODIGO_CLIENTE FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P",
                             {{"P", pedido}})
                  .AsString(),
              std::to_string(empresa) + "/1/A/" + cliente);  // closed, "Aprovado"
    // Its item at what the clerk typed.
    EXPECT_DOUBLE_EQ(
        hostdb::Scalar(db(),
                       "SELECT SUM(QUANTIDADE * VALOR_UNITARIO) FROM ZELTA_VEN.ITEM_PEDIDO"
                       " WHERE SEQUENCIAL_PEDIDO = :P",
                       {{"P", pedido}})
            .AsFloat(),
        static_cast<double>(r.Numero("quantity") * r.Numero("price")));
    Expede(pedido, empresa);
    EXPECT_TRUE(erros.empty()) << erros.front();
    erros.clear();
    dialogos.Clear();
  }
}

}  // namespace
