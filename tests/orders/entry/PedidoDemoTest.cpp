// The demo's mix order in the order window: two clerks on it, each on a connection of its own
// (while one has it open, the other closes or changes it; the first one's save, on the view it
// read before, is refused and the other's work stays), and its closing while one cut is sold
// below the table's minimum (refused until the price is released).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "frame/Modulo.h"
#include "hostdb/Demo.h"
#include "hostdb/StandIns.h"
#include "orders/entry/PesquisaPedido.h"
#include "orders/entry/U_DigitacaoPedido.h"
#include "orders/entry/U_DigitacaoPedidoDetalhe.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Simulate.h"
#include "platform/vcl/Vcl.h"
#include "tests/support/HostDatabase.h"
#include "tests/support/ScriptedResponder.h"
#include "tests/support/Screenshot.h"

namespace {

constexpr const char* kMensagem =
    "O pedido foi fechado, alterado ou excluído por outro usuário enquanto era alterado. Nada "
    "foi gravado: saia da janela e abra o pedido de novo.";

class PedidoDemo : public testsupport::DemoDatabaseTest {
 protected:
  PedidoDemo() {
    IniciaModulo();
    SincronizaModulo(db().Handle());
    vcl::Application->OnException = [this](vcl::TObject*, const std::exception& e) {
      erros.push_back(e.what());
    };
    pedido = hostdb::Scalar(db(),
                            "SELECT SEQUENCIAL_PEDIDO FROM ZELTA_VEN.PEDIDO"
                            " WHERE SEQUENCIAL_TABELA_PRECO = :T",
                            {{"T", hostdb::kTabelaPrecoMixDemo}})
                 .AsInteger();
  }
  ~PedidoDemo() override {
    if (lista) lista->Free();
    vcl::Application->OnException = nullptr;
    FinalizaModulo();
  }
  rtl::Variant Scalar(const std::string& sql) {
    return hostdb::Scalar(db(), sql, {{"PEDIDO", pedido}});
  }
  void Exec(const std::string& sql) { hostdb::Exec(db(), sql, {{"PEDIDO", pedido}}); }

  // The order list of the order's company, the order looked up by its number and opened; `f`
  // works in the order window.
  void Abre(int empresa, int numero, const std::function<void(TF_DigitacaoPedidoDetalhe&)>& f) {
    lista = vcl::Create<TF_DigitacaoPedido>(nullptr);
    lista->Show();
    for (int i = 0; i < lista->ComboEmpresa->Items()->Count(); ++i)
      if (static_cast<int>(lista->ComboEmpresa->ItemData(i)) == empresa)
        lista->ComboEmpresa->UserSelect(i);
    lista->ComboCampo->UserSelect(pedidos::cpNumeroPedido);
    lista->Word_Search->UserType(std::to_string(numero));
    vcl::UserClick(lista->B_Localiza);
    ASSERT_FALSE(lista->MainTable->IsEmpty());
    dialogos.Modal("F_DigitacaoPedidoDetalhe",
                   [&](vcl::TForm& form) { f(dynamic_cast<TF_DigitacaoPedidoDetalhe&>(form)); });
    vcl::UserClick(lista->B_Altera);
  }

  // The clerk types into the field and leaves it with Tab.
  static void Digita(vcl::TDBEdit* campo, const std::string& texto) {
    campo->UserType(texto);
    vcl::UserKey(campo, vcl::VK_TAB);
  }

  std::vector<std::string> Vistos() const {
    std::vector<std::string> v;
    for (const auto& d : dialogos.Shown()) v.push_back(d.text);
    return v;
  }

  testsupport::ScriptedDialogs dialogos;
  TF_DigitacaoPedido* lista = nullptr;
  std::vector<std::string> erros;
  int pedido = 0;  // the demo's mix order, numbered by its key
};

// The other workstation closes the mix order at its ninety units (its closing's save, then the
// closing itself); the clerk here, who opened it before, types a purchase order and saves.
TEST_F(PedidoDemo, AnOrderClosedByAnotherClerkIsNotOverwrittenByAnOldView) {
  const rtl::Variant antes = Scalar(
      "SELECT PEDIDO_CLIENTE FROM ZELTA_VEN.PEDIDO"
      " WHERE SEQUENCIAL_PEDIDO = :PEDIDO");
  Abre(61, pedido, [&](TF_DigitacaoPedidoDetalhe& d) {
    std::unique_ptr<data::TDatabase> outra = db().OpenSecondConnection();
    hostdb::Exec(*outra,
                 "UPDATE ZELTA_VEN.PEDIDO SET QUANTIDADE_PREVISTA = 90, RESTANTE_MIX_PRODUTO = 0,"
                 " DATA_ALTERACAO = SYSDATE WHERE SEQUENCIAL_PEDIDO = :PEDIDO",
                 {{"PEDIDO", pedido}});
    hostdb::Exec(*outra,
                 "UPDATE ZELTA_VEN.PEDIDO SET FECHADO = 1, REVALIDAR_PEDIDO = 0"
                 " WHERE SEQUENCIAL_PEDIDO = :PEDIDO AND NVL(FECHADO, 0) = 0",
                 {{"PEDIDO", pedido}});
    outra.reset();
    Digita(d.DBEdit12, "AAA");
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrNo, "Fechar o pedido?");
    vcl::UserClick(d.B_Grava);
    // The window stays open on the refused save, which told the clerk why.
    EXPECT_EQ(d.ModalResult(), vcl::mrNone);
    EXPECT_EQ(erros, (std::vector<std::string>{kMensagem}));
    erros.clear();
    d.Cancela();
    d.SetModalResult(vcl::mrCancel);
  });
  EXPECT_EQ(
      Scalar("SELECT FECHADO FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :PEDIDO").AsInteger(),
      1);
  EXPECT_DOUBLE_EQ(Scalar("SELECT QUANTIDADE_PREVISTA FROM ZELTA_VEN.PEDIDO"
                          " WHERE SEQUENCIAL_PEDIDO = :PEDIDO")
                       .AsFloat(),
                   90);
  EXPECT_EQ(Scalar("SELECT PEDIDO_CLIENTE FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :PEDIDO"),
            antes);
  EXPECT_TRUE(erros.empty()) << erros.front();
}

// Changed, not closed: the other clerk's save of the order (its delivery date) comes between
// this one's reading and saving; this one is refused too, and the other's date stays.
TEST_F(PedidoDemo, AnOrderChangedByAnotherClerkIsRefusedToAnOldView) {
  Abre(61, pedido, [&](TF_DigitacaoPedidoDetalhe& d) {
    std::unique_ptr<data::TDatabase> outra = db().OpenSecondConnection();
    hostdb::Exec(*outra,
                 "UPDATE ZELTA_VEN.PEDIDO SET DATA_ENTREGA = TRUNC(DATA_EMISSAO) + 3,"
                 " DATA_ALTERACAO = SYSDATE WHERE SEQUENCIAL_PEDIDO = :PEDIDO",
                 {{"PEDIDO", pedido}});
    outra.reset();
    Digita(d.DBEdit12, "4411");
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrNo, "Fechar o pedido?");
    vcl::UserClick(d.B_Grava);
    EXPECT_EQ(erros, (std::vector<std::string>{kMensagem}));
    erros.clear();
    d.Cancela();
    d.SetModalResult(vcl::mrCancel);
  });
  EXPECT_EQ(Scalar("SELECT TRUNC(DATA_ENTREGA) - TRUNC(DATA_EMISSAO) FROM ZELTA_VEN.PEDIDO"
                   " WHERE SEQUENCIAL_PEDIDO = :PEDIDO")
                .AsInteger(),
            3);
  EXPECT_TRUE(erros.empty()) << erros.front();
}

// The delivery date of the mix order, typed as its digits or with its slashes: the box places
// the digits, shows the date and the save stores what it shows.
TEST_F(PedidoDemo, TheDeliveryDateIsTypedAsDigitsOrWithSlashesAndSavedAsShown) {
  const rtl::TDateTime hoje = rtl::DateOf(db().Now());
  const struct {
    const char* nome;
    rtl::TDateTime data;
    const char* formato;
  } casos[] = {{"digits", hoje + 3, "ddmmyyyy"}, {"slashes", hoje + 4, "dd/mm/yyyy"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    Abre(61, pedido, [&](TF_DigitacaoPedidoDetalhe& d) {
      if (!d.CheckBox1->Checked()) vcl::UserClick(d.CheckBox1);
      vcl::UserTypeChars(d.AdrockDBDateTimeEdit1, rtl::FormatDateTime(c.formato, c.data));
      vcl::UserKey(d.AdrockDBDateTimeEdit1, vcl::VK_TAB);
      EXPECT_EQ(d.AdrockDBDateTimeEdit1->Text(), rtl::FormatDateTime("dd/mm/yyyy", c.data));
      dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrNo, "Fechar o pedido?");
      vcl::UserClick(d.B_Grava);
      EXPECT_NE(d.ModalResult(), vcl::mrNone) << ::testing::PrintToString(Vistos());
      if (d.ModalResult() == vcl::mrNone) {
        d.Cancela();
        d.SetModalResult(vcl::mrCancel);
      }
    });
    lista->Free();
    lista = nullptr;
    EXPECT_EQ(Scalar("SELECT DATA_ENTREGA FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :PEDIDO")
                  .AsDateTime(),
              c.data);
  }
  EXPECT_TRUE(erros.empty()) << erros.front();
}

// Closing the mix order at its ninety units with the shoulder at 24,95, below the 25,80 the
// table gives it: refused, the order open; once a release of that price holds for the item on
// the order's day, it closes.
TEST_F(PedidoDemo, AnItemBelowItsMinimumKeepsTheOrderOpenUntilItsPriceIsReleased) {
  auto fecha = [&](const char* recusa) {
    Abre(61, pedido, [&](TF_DigitacaoPedidoDetalhe& d) {
      d.edtQuantidadePrevista->UserType("90");
      vcl::UserKey(d.edtQuantidadePrevista, vcl::VK_TAB);
      vcl::UserClick(d.B_FecharPedido);
      if (recusa) {
        EXPECT_EQ(d.B_FecharPedido->Caption(), "&Fechar");
        // The database's refusal, as the error window receives it (it shows its friendly text).
        ASSERT_EQ(erros.size(), 1u);
        EXPECT_NE(erros.front().find(recusa), std::string::npos) << erros.front();
        erros.clear();
      }
      if (d.ModalResult() == vcl::mrNone) {
        d.Cancela();
        d.SetModalResult(vcl::mrCancel);
      }
    });
    lista->Free();
    lista = nullptr;
  };
  fecha(
      "O produto 96572 do pedido está abaixo do preço mínimo permitido (25,8000): solicite a "
      "liberação do preço.");
  EXPECT_EQ(
      Scalar("SELECT FECHADO FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :PEDIDO").AsInteger(),
      0);
  // The release the price-release register keeps for the item, on the order's day.
  Exec(
      "INSERT INTO ZELTA_VEN.LIBERACAO_PRECO (ID_LIBERACAO_PRECO, CODIGO_EMPRESA, CODIGO_CLIENTE,"
      " CODIGO_REPRESENTANTE, SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_CONDICAO_PAGAMENTO,"
      " SEQUENCIAL_PRODUTO, DATA_VENCIMENTO, PRECO_ANTERIOR, PRECO_LIBERADO, VENDA_LIBERADA,"
      " SEQUENCIAL_ITEM_PEDIDO) SELECT 9657900, P.CODIGO_EMPRESA, P.CODIGO_CLIENTE,"
      " P.CODIGO_REPRESENTANTE, P.SEQUENCIAL_TABELA_PRECO, P.SEQUENCIAL_CONDICAO_PAGAMENTO,"
      " 9657002, TRUNC(P.DATA_EMISSAO), 27.40, 24.95, 1, 9657002"
      " FROM ZELTA_VEN.PEDIDO P WHERE P.SEQUENCIAL_PEDIDO = :PEDIDO");
  fecha(nullptr);
  EXPECT_EQ(
      Scalar("SELECT FECHADO FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :PEDIDO").AsInteger(),
      1);
  EXPECT_TRUE(erros.empty()) << erros.front();
}

// The list's money and weights read as money and weights from the first "Localiza": the mix
// order of 60 × 24,90 and 30 × 24,95.
TEST_F(PedidoDemo, TheFirstSearchShowsTheOrdersMoneyAndWeightsFormatted) {
  lista = vcl::Create<TF_DigitacaoPedido>(nullptr);
  lista->Show();
  for (int i = 0; i < lista->ComboEmpresa->Items()->Count(); ++i)
    if (static_cast<int>(lista->ComboEmpresa->ItemData(i)) == 61)
      lista->ComboEmpresa->UserSelect(i);
  lista->ComboCampo->UserSelect(pedidos::cpNumeroPedido);
  lista->Word_Search->UserType(std::to_string(pedido));
  vcl::UserClick(lista->B_Localiza);
  ASSERT_EQ(lista->MainTable->RecordCount(), 1);
  auto* v = lista->view_Pedido;
  auto celula = [v](const std::string& campo) {
    for (int c = 0; c < v->VisibleColumnCount(); ++c)
      if (v->VisibleColumns(c)->FieldName == campo) return v->CellText(0, c);
    return std::string("<sem coluna>");
  };
  EXPECT_EQ(celula("VALOR_TOTAL"), "2.242,50");
  EXPECT_EQ(celula("PESO"), "90,000");
  testsupport::Screenshot(*lista, "pedidos_primeira_pesquisa");
  data::TQuery& itens = *lista->Q_ItemPedido;
  ASSERT_TRUE(itens.Locate("QUANTIDADE", rtl::Variant(60.0)));
  EXPECT_EQ(itens.FieldByName("QUANTIDADE")->DisplayText(), "60,000");
  EXPECT_EQ(itens.FieldByName("VALOR_UNITARIO")->DisplayText(), "24,90");
  EXPECT_EQ(itens.FieldByName("VALOR_TOTAL")->DisplayText(), "1.494,00");
  EXPECT_TRUE(erros.empty()) << erros.front();
}

}  // namespace
