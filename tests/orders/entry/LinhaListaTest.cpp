// What a row of the order list carries between the list, the detail window and the database.
// A save writes back every row the list holds changed, a row only ticked for printing too, with
// all the order's own columns as the list read them: each must go back as it is stored. And the
// detail opened on a row the clerk moved to shows that order's own texts, not another row's.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/orders/PedidosFixture.h"

using pedidoteste::kHoje;

namespace {

class LinhaLista : public PedidosTest {
 public:
  LinhaLista() {
    Pedido({.chave = 1201});
    Pedido({.chave = 1202});
    Exec("INSERT INTO ZELTA_VEN.PORTO (SEQUENCIAL_PORTO, DESCRICAO) VALUES (7, 'ITAJAÍ')");
    Exec(
        "INSERT INTO ZELTA_VEN.SECAO_COMERCIAL (ID_SECAO_COMERCIAL, DESCRICAO) VALUES (3,"
        " 'VAREJO')");
    Cliente(101, 11, "DEPÓSITO LITORAL");
    // Columns the grid does not show, which only the detail reads and the save writes.
    Exec(
        "UPDATE ZELTA_VEN.PEDIDO SET OBS_CONT = 'CÂMARA 2', COMISSAO = 2.5,"
        " QUANTIDADE_PREVISTA = 40, DATA_CHEGADA = :D, PEDIDO_CLIENTE = 'PC-77',"
        " ORDEM_CARREGAMENTO = 3, VALOR_FRETE = 12.3, DESCONTO_PROMOCIONAL = 1.5, MERCADO = 'I',"
        " SEQUENCIAL_PORTO = 7, ID_SECAO_COMERCIAL = 3, CODIGO_CLIENTE_REMESSA = 101,"
        " NUMERO_RESERVADO_NOTA = 5501, SERIE_RESERVADO_NOTA = '2'"
        " WHERE SEQUENCIAL_PEDIDO = 1202",
        {{"D", kHoje + 2}});
  }
  // The order's stored columns that a write-back of its row would change.
  std::string Gravado(int pedido) {
    return Texto(
        "SELECT NVL(OBS_CONT, '-') || '|' || NVL(TO_CHAR(COMISSAO), '-') || '|' ||"
        " NVL(TO_CHAR(QUANTIDADE_PREVISTA), '-') || '|' ||"
        " NVL(TO_CHAR(DATA_CHEGADA, 'DD/MM/YYYY'), '-') || '|' || NVL(PEDIDO_CLIENTE, '-') ||"
        " '|' || NVL(TO_CHAR(ORDEM_CARREGAMENTO), '-') || '|' || NVL(TO_CHAR(VALOR_FRETE), '-')"
        " || '|' || NVL(TO_CHAR(DESCONTO_PROMOCIONAL), '-') || '|' || NVL(MERCADO, '-') || '|'"
        " || NVL(TO_CHAR(SEQUENCIAL_PORTO), '-') || '|' || NVL(TO_CHAR(ID_SECAO_COMERCIAL), '-')"
        " || '|' || NVL(TO_CHAR(CODIGO_CLIENTE_REMESSA), '-') || '|' ||"
        " NVL(TO_CHAR(NUMERO_RESERVADO_NOTA), '-') || '|' || NVL(SERIE_RESERVADO_NOTA, '-')"
        " FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P",
        {{"P", pedido}});
  }
  // The day's orders listed, the clerk on `pedido`'s row.
  void NaLinha(int pedido) {
    if (!lista) {
      Abre();
      vcl::UserClick(lista->B_Localiza);
    }
    ASSERT_TRUE(lista->MainTable->Locate("SEQUENCIAL_PEDIDO", rtl::Variant(pedido)));
  }
};

// How the clerk touched order 1202's row before saving order 1201.
struct CasoMarca {
  const char* nome;
  std::function<void(LinhaLista&)> marca;
};
class MarcaAntesDeGravar : public LinhaLista, public ::testing::WithParamInterface<CasoMarca> {};

TEST_P(MarcaAntesDeGravar, LeavesTheTickedOrdersStoredColumnsAsTheyWere) {
  const std::string antes = Gravado(1202);
  NaLinha(1202);
  GetParam().marca(*this);
  NaLinha(1201);
  bool fechou = false;
  dialogos.Modal("F_DigitacaoPedidoDetalhe", [&](vcl::TForm& f) {
    auto& d = dynamic_cast<TF_DigitacaoPedidoDetalhe&>(f);
    ASSERT_EQ(d.MainTable->FieldByName("SEQUENCIAL_PEDIDO")->AsInteger(), 1201);
    d.MainTable->FieldByName("CODIGO_MODALIDADE_FRETE")->SetValue(rtl::Variant(4));
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrNo, "Fechar o pedido?");
    vcl::UserClick(d.B_Grava);
    fechou = d.ModalResult() != vcl::mrNone;
    if (!fechou) {
      d.Cancela();
      d.SetModalResult(vcl::mrCancel);
    }
  });
  vcl::UserClick(lista->B_Altera);
  ASSERT_TRUE(fechou);
  EXPECT_EQ(Texto("SELECT CODIGO_MODALIDADE_FRETE FROM ZELTA_VEN.PEDIDO"
                  " WHERE SEQUENCIAL_PEDIDO = 1201"),
            "4");
  EXPECT_EQ(Gravado(1202), antes);
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, MarcaAntesDeGravar,
    ::testing::Values(CasoMarca{"NaGrade",
                                [](LinhaLista& l) {
                                  l.lista->view_Pedido->UserToggleCheck(
                                      l.lista->view_Pedido->FocusedRow(),
                                      l.lista->view_Pedido->VisibleColumnCount() - 1);
                                }},
                      CasoMarca{"SelecionarTodos",
                                [](LinhaLista& l) { vcl::UserClick(l.lista->b_SelecionarTodos); }},
                      CasoMarca{"InverterSelecao",
                                [](LinhaLista& l) { vcl::UserClick(l.lista->b_InverterSelecao); }},
                      CasoMarca{"MarcadosEDesmarcados",
                                [](LinhaLista& l) {
                                  vcl::UserClick(l.lista->b_SelecionarTodos);
                                  vcl::UserClick(l.lista->b_DesmarcarTodos);
                                }}),
    [](const auto& i) { return std::string(i.param.nome); });

// The detail opened on a row reached from another shows that order's texts, whichever row the
// clerk was on before.
struct CasoMovimento {
  const char* nome;
  std::vector<int> caminho;  // the rows the clerk is on, the detail opened on the last

  const char* porto;
  const char* secao;
  const char* remessa;
  const char* observacao;
};
class DetalheAposMover : public LinhaLista, public ::testing::WithParamInterface<CasoMovimento> {};

TEST_P(DetalheAposMover, ShowsTheOrderOfTheRowItWasOpenedOn) {
  const CasoMovimento& c = GetParam();
  for (int pedido : c.caminho) NaLinha(pedido);
  std::string visto;
  dialogos.Modal("F_DigitacaoPedidoDetalhe", [&](vcl::TForm& f) {
    auto& d = dynamic_cast<TF_DigitacaoPedidoDetalhe&>(f);
    data::TField* obs = d.MainTable->FieldByName("OBS_CONT");
    visto = d.lblDescricaoPorto->Caption() + "|" + d.lblDescricaoSecao->Caption() + "|" +
            d.lblRazaoClienteRemessa->Caption() + "|" + (obs->IsNull() ? "" : obs->AsString());
    d.Cancela();
    d.SetModalResult(vcl::mrCancel);
  });
  vcl::UserClick(lista->B_Altera);
  EXPECT_EQ(visto, std::string(c.porto) + "|" + c.secao + "|" + c.remessa + "|" + c.observacao);
}

INSTANTIATE_TEST_SUITE_P(Tabela, DetalheAposMover,
                         ::testing::Values(CasoMovimento{"DeUmaLinhaSemTextos",
                                                         {1201, 1202},
                                                         "ITAJAÍ",
                                                         "VAREJO",
                                                         "DEPÓSITO LITORAL",
                                                         "CÂMARA 2"},
                                           CasoMovimento{
                                               "DeUmaLinhaComTextos", {1202, 1201}, "", "", "", ""},
                                           CasoMovimento{"VoltandoALinha",
                                                         {1202, 1201, 1202},
                                                         "ITAJAÍ",
                                                         "VAREJO",
                                                         "DEPÓSITO LITORAL",
                                                         "CÂMARA 2"}),
                         [](const auto& i) { return std::string(i.param.nome); });

}  // namespace
