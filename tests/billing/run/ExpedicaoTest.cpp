// The Expedição tab of a company that expedites order by order (company 7 of the demo): the
// order found by its number, what is shipped typed item by item, and the expedition closed.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "orders/entry/U_DigitacaoPedidoDetalhe.h"
#include "tests/billing/FaturamentoFixture.h"
#include "tests/support/Screenshot.h"

namespace {

class Expedicao : public FaturamentoTest {
 public:
  Expedicao() : FaturamentoTest({true, "MSILVA", 7}) {}

  std::int64_t Chave(int numero) {
    return Scalar("SELECT SEQUENCIAL_PEDIDO FROM ZELTA_VEN.PEDIDO WHERE NUMERO_PEDIDO = :N",
                  {{"N", numero}})
        .AsInteger();
  }
  void Procura(const std::string& texto) {
    janela->edtPedidoExpedicao->UserType(texto);
    vcl::UserKey(janela->edtPedidoExpedicao, vcl::VK_RETURN);
  }
  // Types into a cell of the grid as the clerk does (Enter posts it).
  void Digita(int linha, int coluna, const std::string& texto) {
    vcl::Application->Dispatch(janela->viewPedidoExpedicao, [&] {
      janela->viewPedidoExpedicao->UserEditCell(linha, coluna, texto);
    });
  }
  static constexpr int kQuantidadeExpedida = 4, kPesoExpedido = 5;
};

TEST_F(Expedicao, TheWindowOpensOnTheExpeditionOfACompanyThatExpeditesByHand) {
  Abre();
  EXPECT_TRUE(janela->tbsExpedicao->TabVisible());
  EXPECT_TRUE(janela->tbsRomaneio->TabVisible());
  EXPECT_EQ(janela->pgcPrincipal->ActivePage(), janela->tbsExpedicao);
  EXPECT_EQ(janela->ActiveControl(), janela->edtPedidoExpedicao);
  EXPECT_FALSE(janela->Timer1->Enabled());
  // An agricultural company has the delivery orders' button on its tool strip.
  EXPECT_TRUE(janela->b_ordem_entrega->Visible());
}

struct CasoBusca {
  const char* nome;
  std::function<std::string(Expedicao&)> numero;
  const char* mensagem;  // warning shown, or "" when the order opens
};

class BuscaDoPedido : public Expedicao, public ::testing::WithParamInterface<CasoBusca> {};

TEST_P(BuscaDoPedido, RefusesWhatCannotBeExpeditedWithItsMessage) {
  Exec("UPDATE ZELTA_VEN.PEDIDO SET SITUACAO = 'F', EXPEDIDO = 1 WHERE NUMERO_PEDIDO = 7003");
  Exec("UPDATE ZELTA_VEN.PEDIDO SET SITUACAO = 'P' WHERE NUMERO_PEDIDO = 7002");
  Abre();
  std::string numero = GetParam().numero(*this);
  if (*GetParam().mensagem)
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk, GetParam().mensagem);
  Procura(numero);
  if (*GetParam().mensagem) {
    EXPECT_EQ(dialogos.Shown().back().text, GetParam().mensagem);
    EXPECT_EQ(dialogos.Shown().back().type, vcl::mtWarning);
    EXPECT_FALSE(janela->Q_Pedido->Active());
    EXPECT_EQ(janela->ActiveControl(), janela->edtPedidoExpedicao);
  } else {
    EXPECT_TRUE(janela->Q_Item_Pedido->Active());
  }
  EXPECT_TRUE(erros.empty()) << erros.front();
}

INSTANTIATE_TEST_SUITE_P(
    Casos, BuscaDoPedido,
    ::testing::Values(
        CasoBusca{"vazio", [](Expedicao&) { return std::string("  "); },
                  "Informe o número do pedido!"},
        CasoBusca{"de_outra_empresa", [](Expedicao& t) { return std::to_string(t.Chave(5001)); },
                  "Pedido não encontrado!"},
        CasoBusca{"faturado", [](Expedicao& t) { return std::to_string(t.Chave(7003)); },
                  "Pedido já faturado. Nenhuma alteração será permitida."},
        CasoBusca{"pendente", [](Expedicao& t) { return std::to_string(t.Chave(7002)); },
                  "Pedido deve estar com situação \"Aprovado\"."},
        CasoBusca{"aprovado", [](Expedicao& t) { return std::to_string(t.Chave(7001)); }, ""}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(Expedicao, AnExpeditedOrderOpensOnlyWhenTheClerkWantsToChangeIt) {
  Abre();
  dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrNo,
                  "Pedido já foi expedido. Deseja alterar os dados de expedição?");
  Procura(std::to_string(Chave(7004)));
  EXPECT_FALSE(janela->Q_Pedido->Active());
  dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrYes, "Pedido já foi expedido.");
  vcl::UserKey(janela->edtPedidoExpedicao, vcl::VK_RETURN);
  ASSERT_TRUE(janela->Q_Item_Pedido->Active());
  EXPECT_EQ(janela->Q_Item_Pedido->RecordCount(), 1);
}

TEST_F(Expedicao, EachTypedCellIsWrittenAndBadValuesAreRefused) {
  Abre();
  std::int64_t pedido = Chave(7001);
  Procura(std::to_string(pedido));
  ASSERT_EQ(janela->Q_Item_Pedido->RecordCount(), 2);
  // What was ordered is offered as shipped until something is typed.
  EXPECT_EQ(janela->viewPedidoExpedicao->CellText(0, kQuantidadeExpedida), "50,00");
  EXPECT_EQ(janela->viewPedidoExpedicao->CellText(0, kPesoExpedido), "50,000");
  Digita(0, kQuantidadeExpedida, "48");
  std::int64_t item = janela->Q_Item_Pedido->FieldByName("SEQUENCIAL_ITEM_PEDIDO")->AsInteger();
  EXPECT_EQ(Texto("SELECT QUANTIDADE_EXPEDIDO || '/' || QUANTIDADE_FATURAR || '/' || EXPEDIDO"
                  " FROM ZELTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO = :I",
                  {{"I", item}}),
            "48/48/0");
  dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                  "A \"quantidade\" não pode ser menor que zero!");
  Digita(1, kQuantidadeExpedida, "-1");
  dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk, "O \"peso\" não pode ser menor zero!");
  Digita(1, kQuantidadeExpedida, "79");
  Digita(1, kPesoExpedido, "-2");
  // A weight of 0 is accepted.
  Digita(1, kPesoExpedido, "0");
  EXPECT_EQ(Texto("SELECT QUANTIDADE_EXPEDIDO || '/' || QUANTIDADE_PESO FROM ZELTA_VEN.ITEM_PEDIDO"
                  " WHERE SEQUENCIAL_PEDIDO = :P AND SEQUENCIAL_ITEM_PEDIDO <> :I",
                  {{"P", pedido}, {"I", item}}),
            "79/0");
  EXPECT_EQ(janela->lblTotaisExpedicao->Caption(), "Expedido:  Peso 50,000    Quantidade 127");
  testsupport::Screenshot(*janela, "Faturamento_Expedicao");
  EXPECT_TRUE(erros.empty()) << erros.front();
}

// The header shows the order's texts whole: a client of the chain's seven-digit codes and an
// order taken at a time of day.
TEST_F(Expedicao, TheHeaderShowsALongClientCodeAndTheOrdersTimeWhole) {
  const std::int64_t pedido = Chave(7001);
  const std::string cliente = Texto("SELECT MAX(CODIGO_CLIENTE) FROM ZELTA_FIN.CLIENTE");
  ASSERT_GE(cliente.size(), 7u);
  Exec("UPDATE ZELTA_VEN.PEDIDO SET CODIGO_CLIENTE = :C, DATA_EMISSAO = DATA_EMISSAO + 9.5 / 24"
       " WHERE SEQUENCIAL_PEDIDO = :P",
       {{"C", cliente}, {"P", pedido}});
  Abre();
  janela->SetBounds(0, 0, 1366, 768);  // the window takes the whole screen
  Procura(std::to_string(pedido));
  ASSERT_TRUE(janela->Q_Pedido->Active());
  auto* codigo = dynamic_cast<vcl::TDBText*>(janela->FindComponent("txtCliente"));
  auto* emissao = dynamic_cast<vcl::TDBText*>(janela->FindComponent("txtEmissao"));
  ASSERT_TRUE(codigo && emissao);
  EXPECT_EQ(codigo->Caption(), cliente);
  EXPECT_NE(emissao->Caption().find("09:30"), std::string::npos) << emissao->Caption();
  for (const char* nome : {"txtEmissao", "txtCategoria", "txtDescricaoCategoria", "txtCliente",
                           "txtNomeCliente", "txtVendedor", "txtNomeVendedor"}) {
    auto* t = dynamic_cast<vcl::TControl*>(janela->FindComponent(nome));
    ASSERT_NE(t, nullptr) << nome;
    EXPECT_TRUE(vcl::TextoInteiro(t)) << nome << ": " << t->Caption();
  }
  testsupport::Screenshot(*janela, "Faturamento_Expedicao_Cabecalho");
  EXPECT_TRUE(erros.empty()) << erros.front();
}

TEST_F(Expedicao, ConcludingMarksEveryItemAndTheOrderExpeditedAndItReachesTheLoadEditor) {
  std::int64_t pedido = Chave(7001);
  // An item loaded by the reader is not shown here but is concluded with the others.
  Exec(
      "INSERT INTO ZELTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO,"
      " SEQUENCIAL_PRODUTO, QUANTIDADE, QUANTIDADE_FATURAR, MODO_EMBARQUE, EXPEDIDO)"
      " VALUES (ZELTA_VEN.SQ_ITEM_PEDIDO.NEXTVAL, :P, :PR, 5, 5, 'L', 0)",
      {{"P", pedido}, {"PR", Produto()}});
  Abre();
  Procura(std::to_string(pedido));
  dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrYes,
                  "Deseja concluir a expedição do pedido?");
  vcl::UserKey(janela, vcl::VK_F5);
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :P"
                   " AND EXPEDIDO = 1",
                   {{"P", pedido}})
                .AsInteger(),
            3);
  EXPECT_EQ(
      Scalar("SELECT EXPEDIDO FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P", {{"P", pedido}})
          .AsInteger(),
      1);
  EXPECT_FALSE(janela->Q_Pedido->Active());
  EXPECT_EQ(janela->edtPedidoExpedicao->Text(), "");
  // F5 with no order found asks nothing.
  vcl::UserKey(janela, vcl::VK_F5);
  EXPECT_EQ(dialogos.Shown().size(), 1u);
  janela->pgcPrincipal->UserSelectTab(janela->tbsRomaneio);
  EXPECT_TRUE(janela->Q_PedidosExpedidos->Locate("SEQUENCIAL_PEDIDO", rtl::Variant(pedido)));
  EXPECT_TRUE(erros.empty()) << erros.front();
}

}  // namespace

namespace {

class EditarPedido : public Expedicao {};

// "&Editar Pedido" on an order issued at a time of day, of a species its representative does
// not take: the order opens; the refusal is said once, however often the window becomes active
// again (as closing each message does) or the clerk leaves the species unchanged, and again
// only when the species changes.
TEST_F(EditarPedido, AnOrderIssuedDuringTheDayOpensAndItsSpeciesIsRefusedOncePerChange) {
  const std::int64_t pedido = Chave(7001);
  Exec(
      "UPDATE ZELTA_VEN.PEDIDO SET DATA_EMISSAO = TRUNC(DATA_EMISSAO) + 0.4,"
      " ID_ESPECIE_COBRANCA = 65000000 WHERE SEQUENCIAL_PEDIDO = :P",
      {{"P", pedido}});
  Abre();
  Procura(std::to_string(pedido));
  ASSERT_TRUE(janela->Q_Pedido->Active());
  const char* recusa = "Essa Espécie Cobrança não é autorizada para este Cliente!";
  bool aberto = false;
  dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk, recusa);
  dialogos.Modal("F_DigitacaoPedidoDetalhe", [&](vcl::TForm& form) {
    auto& d = dynamic_cast<TF_DigitacaoPedidoDetalhe&>(form);
    aberto = true;
    vcl::Application->ProcessMessages();
    EXPECT_EQ(dialogos.Pending(), 0);
    EXPECT_EQ(d.ActiveControl(), d.DBEdit11);
    for (int vez = 0; vez < 3; ++vez) {
      d.WindowActivated(false);
      d.WindowActivated(true);
      vcl::Application->ProcessMessages();
      // Leaving the species unchanged says nothing more either.
      vcl::UserClick(d.DBEdit11);
      vcl::UserClick(d.DBEdit3);
    }
    // Another species the representative does not take is refused once more.
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk, "Essa Espécie Cobrança não é");
    d.DBEdit11->UserType("9");
    vcl::UserClick(d.DBEdit3);
    vcl::Application->ProcessMessages();
    d.WindowActivated(false);
    d.WindowActivated(true);
    vcl::Application->ProcessMessages();
    d.Cancela();
    d.SetModalResult(vcl::mrCancel);
  });
  vcl::UserClick(janela->btnEditarPedido);
  EXPECT_TRUE(aberto);
  std::vector<std::string> textos = dialogos.Texts();
  EXPECT_EQ(std::count_if(textos.begin(), textos.end(),
                          [](const std::string& t) {
                            return t.find("Essa Espécie Cobrança não é") != std::string::npos;
                          }),
            2)
      << ::testing::PrintToString(textos);
  EXPECT_TRUE(erros.empty()) << erros.front();
}

}  // namespace

namespace {

// "&Concluir Expedição" after typing one item of two: the untouched item goes to billing with
// what the grid showed for it (what was ordered), not with no quantity and no weight; another
// workstation reads both items so at once.
TEST_F(Expedicao, ConcludingWritesTheUntouchedItemsAsTheGridShowsThem) {
  const std::int64_t pedido = Chave(7001);
  Abre();
  Procura(std::to_string(pedido));
  ASSERT_EQ(janela->Q_Item_Pedido->RecordCount(), 2);
  Digita(0, kQuantidadeExpedida, "48");
  dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrYes,
                  "Deseja concluir a expedição do pedido?");
  vcl::UserKey(janela, vcl::VK_F5);
  ASSERT_TRUE(erros.empty()) << erros.front();
  std::unique_ptr<data::TDatabase> outra = db().OpenSecondConnection();
  data::TQuery q(outra.get());
  q.SetSQLText(
      "SELECT QUANTIDADE_EXPEDIDO, QUANTIDADE_PESO, QUANTIDADE_FATURAR, EXPEDIDO"
      "  FROM ZELTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :P AND MODO_EMBARQUE = 'B'"
      " ORDER BY SEQUENCIAL_ITEM_PEDIDO");
  q.ParamByName("P")->SetAsInteger(pedido);
  q.Open();
  std::vector<std::string> itens;
  for (; !q.Eof(); q.Next())
    itens.push_back(rtl::FloatToStr(q.Fields()[0]->AsFloat()) + "/" +
                    rtl::FloatToStr(q.Fields()[1]->AsFloat()) + "/" +
                    rtl::FloatToStr(q.Fields()[2]->AsFloat()) + "/" + q.Fields()[3]->AsString());
  EXPECT_EQ(itens, (std::vector<std::string>{"48/50/48/1", "80/80/80/1"}));
}

}  // namespace
