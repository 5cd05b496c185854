// The list's checks before it opens the cancellation reason dialog, the move dialog and the
// order report: what the clerk is told, and whether the dialog opens, for which order and mode.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "frame/EstilosGrade.h"
#include "tests/orders/PedidosFixture.h"
#include "tests/support/EstilosCompartilhados.h"
#include "tests/support/Screenshot.h"

namespace {

class AcoesLista : public PedidosTest {
 public:
  AcoesLista() {
    TF_DigitacaoPedido::DialogoCancelamento = [this](double p) { cancelados.push_back(p); };
    TF_DigitacaoPedido::DialogoMover = [this](TF_DigitacaoPedido&, bool desfazer) {
      movidos.push_back(desfazer);
    };
    TF_DigitacaoPedido::RelatorioPedidos = [this](TF_DigitacaoPedido&) {
      impressos = Texto(
          "SELECT LISTAGG(NUMERO, ',') WITHIN GROUP (ORDER BY NUMERO) FROM ZELTA.CLAUSULA_IN"
          " WHERE CHAVE = 2");
    };
  }
  ~AcoesLista() override {
    TF_DigitacaoPedido::DialogoCancelamento = nullptr;
    TF_DigitacaoPedido::DialogoMover = nullptr;
    TF_DigitacaoPedido::RelatorioPedidos = nullptr;
  }
  void NaLista(int pedido) {
    if (!lista) {
      Abre();
      vcl::UserClick(lista->B_Localiza);
    }
    ASSERT_TRUE(lista->MainTable->Locate("SEQUENCIAL_PEDIDO", rtl::Variant(pedido)));
  }
  std::vector<double> cancelados;
  std::vector<bool> movidos;
  std::string impressos;
};

struct CasoCancela {
  const char* nome;
  std::function<void(AcoesLista&)> fixture;
  std::vector<vcl::TModalResult> respostas;
  const char* ultimaMensagem;
  bool abre;
};
class Cancelamento : public AcoesLista, public ::testing::WithParamInterface<CasoCancela> {};

TEST_P(Cancelamento, OpensTheReasonDialogOnlyPastItsChecks) {
  const CasoCancela& c = GetParam();
  Pedido({.chave = 1201, .fechado = 1});
  if (c.fixture) c.fixture(*this);
  NaLista(1201);
  ASSERT_TRUE(lista->B_Cancela->Enabled());
  for (vcl::TModalResult r : c.respostas) dialogos.Answer(r);
  vcl::UserClick(lista->B_Cancela);
  ASSERT_FALSE(dialogos.Shown().empty());
  EXPECT_NE(dialogos.Shown().back().text.find(c.ultimaMensagem), std::string::npos)
      << dialogos.Shown().back().text;
  EXPECT_EQ(cancelados, c.abre ? std::vector<double>{1201} : std::vector<double>{});
}

void Sql(AcoesLista& a, const std::string& sql) {
  a.Exec(sql);
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, Cancelamento,
    ::testing::Values(
        CasoCancela{"Confirmado", nullptr, {vcl::mrYes}, "Deseja cancelar o pedido selecionado ?",
                    true},
        CasoCancela{"Desistiu", nullptr, {vcl::mrNo}, "Deseja cancelar o pedido selecionado ?",
                    false},
        CasoCancela{"VinculadoAoBoletim",
                    [](AcoesLista& a) {
                      Sql(a, "INSERT INTO ZELTA_VEN.BOLETIM_PEDIDO_REFATURADO"
                             " (ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_PEDIDO) VALUES (55, 1201)");
                    },
                    {vcl::mrYes, vcl::mrOk},
                    "Não é possivel Cancelar o Pedido 1201, ele esta vinculado ao Boletim de "
                    "Ocorrencia 55",
                    false},
        CasoCancela{"FaturadoComNotaViva",
                    [](AcoesLista& a) {
                      Sql(a, "INSERT INTO ZELTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA,"
                             " SEQUENCIAL_PEDIDO, SITUACAO) VALUES (1, 1201, 'A')");
                    },
                    {vcl::mrYes, vcl::mrOk},
                    "É necessário cancelar a(s) nota(s) referente(s) a este pedido!", false},
        CasoCancela{"FaturadoComNotasCanceladas",
                    [](AcoesLista& a) {
                      Sql(a, "INSERT INTO ZELTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA,"
                             " SEQUENCIAL_PEDIDO, SITUACAO) VALUES (1, 1201, 'C')");
                    },
                    {vcl::mrYes, vcl::mrYes}, "Confirma o cancelamento do pedido?", true},
        CasoCancela{"NoRoteirizadorSemConfirmar",
                    [](AcoesLista& a) {
                      Sql(a, "INSERT INTO ZELTA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO"
                             " (ID_RETORNO_ROTEIRIZADOR_PEDIDO, ID_RETORNO_ROTEIRIZADOR,"
                             " SEQUENCIAL_PEDIDO, CODIGO_EMPRESA) VALUES (1, 12, 1201, 1)");
                    },
                    {vcl::mrYes, vcl::mrNo},
                    "está vinculado ao roteirizador 12, deseja realmente cancelar o pedido?",
                    false}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(AcoesLista, ACancelledOrderOrAClerkWithoutTheRightCannotCancel) {
  Pedido({.chave = 1201, .situacao = "C", .fechado = 1});
  Pedido({.chave = 1202, .fechado = 1});
  NaLista(1201);
  EXPECT_FALSE(lista->B_Cancela->Enabled());
  NaLista(1202);
  EXPECT_TRUE(lista->B_Cancela->Enabled());
  Exec("UPDATE ZELTA_RH.FUNCIONARIO SET CANCELAR_PEDIDO = 0");
  NaLista(1201);
  NaLista(1202);
  EXPECT_FALSE(lista->B_Cancela->Enabled());
}

struct CasoMove {
  const char* nome;
  pedidoteste::TPedido pedido;
  std::function<void(AcoesLista&)> fixture;
  const char* aviso;  // "" when the dialog opens
  bool desfazer;
};
class Movimento : public AcoesLista, public ::testing::WithParamInterface<CasoMove> {};

TEST_P(Movimento, OpensTheMoveDialogOnlyPastItsChecks) {
  const CasoMove& c = GetParam();
  Pedido(c.pedido);
  if (c.fixture) c.fixture(*this);
  NaLista(c.pedido.chave);
  ASSERT_TRUE(lista->B_MoverPedido->Enabled());
  if (*c.aviso) dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk, c.aviso);
  vcl::UserClick(lista->B_MoverPedido);
  EXPECT_EQ(movidos, *c.aviso ? std::vector<bool>{} : std::vector<bool>{c.desfazer});
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, Movimento,
    ::testing::Values(
        CasoMove{"Fechado", {.chave = 1201, .fechado = 1}, nullptr, "", false},
        CasoMove{"VeioDeMovimentoDesfaz",
                 {.chave = 1201, .fechado = 1},
                 [](AcoesLista& a) {
                   Sql(a, "UPDATE ZELTA_VEN.PEDIDO SET CODIGO_EMPRESA_MOVIDO = 3");
                 },
                 "", true},
        CasoMove{"NoRomaneio", {.chave = 1201, .fechado = 1, .romaneio = 77}, nullptr,
                 "já foi adicionado no Romaneio 77! Por favor verifique.", false},
        CasoMove{"Cancelado", {.chave = 1201, .situacao = "C", .fechado = 1}, nullptr,
                 "encontra-se cancelado! Por favor verifique.", false},
        CasoMove{"Aberto", {.chave = 1201}, nullptr,
                 "encontra-se aberto! Por favor verifique.", false},
        CasoMove{"MovidoParaOutraEmpresa",
                 {.chave = 1201, .fechado = 1},
                 [](AcoesLista& a) {
                   a.Pedido({.chave = 1301, .fechado = 1, .empresa = 2});
                   Sql(a, "UPDATE ZELTA_VEN.PEDIDO SET NUMERO_PEDIDO = 1201,"
                          " CODIGO_EMPRESA_MOVIDO = 1 WHERE SEQUENCIAL_PEDIDO = 1301");
                 },
                 "este pedido foi movido da Empresa 1 para a empresa 2. Desfaça a movimentação "
                 "inicial",
                 false}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(AcoesLista, PrintingTakesTheMarkedOrdersOrElseTheCurrentOne) {
  for (int k : {1201, 1202, 1203}) Pedido({.chave = k, .fechado = 1});
  NaLista(1202);
  vcl::UserClick(lista->B_Print);
  EXPECT_EQ(impressos, "1202");
  vcl::UserClick(lista->b_SelecionarTodos);
  NaLista(1203);
  lista->MainTable->Edit();
  lista->MainTable->FieldByName("SELECIONA")->SetAsInteger(0);
  lista->MainTable->Post();
  vcl::UserClick(lista->B_Print);
  EXPECT_EQ(impressos, "1201,1202");
  EXPECT_TRUE(dialogos.Shown().empty());
}

// The order list (banded) and its items draw with the module's shared sheets; the text colour
// tells the order's state, the footer counts the orders in the footer's colours.
TEST_F(AcoesLista, TheListDrawsWithTheSharedStyles) {
  for (int k : {1201, 1202, 1203, 1204}) Pedido({.chave = k, .fechado = 1});
  NaLista(1201);
  EXPECT_EQ(lista->view_Pedido->StyleSheet(), FolhaEstilos("Default2"));
  EXPECT_EQ(lista->view_ItemPedido->StyleSheet(), FolhaEstilos("Default"));
  testsupport::Screenshot(*lista, "F_DigitacaoPedido_estilos");
  testsupport::ConfereEstilosCompartilhados(*lista->grd_Pedido,
                                            testsupport::TCoresLinhas::SoFundoDaFolha);
  const vcl::TcxGrid::TShownStyle rodape = lista->grd_Pedido->ShownFooterStyle();
  EXPECT_EQ(rodape.Color, 13160660);
  EXPECT_EQ(rodape.FontName, "Verdana");
}

TEST_F(AcoesLista, WithoutTheirWindowsTheButtonsStayDisabled) {
  TF_DigitacaoPedido::DialogoCancelamento = nullptr;
  TF_DigitacaoPedido::DialogoMover = nullptr;
  Pedido({.chave = 1201, .fechado = 1});
  NaLista(1201);
  EXPECT_FALSE(lista->B_Cancela->Enabled());
  EXPECT_FALSE(lista->B_MoverPedido->Enabled());
  EXPECT_EQ(lista->B_Cancela->Hint(), "Cancelar Pedido");
}

}  // namespace
