// The stock balance window from the order list: the day's availability of the region or the
// team the list is searched by, and its report.
#include <gtest/gtest.h>

#include "frame/reports/U_Preview.h"
#include "orders/entry/U_DigitacaoPedidoConsultaSaldo.h"
#include "tests/orders/PedidosFixture.h"
#include "tests/support/Screenshot.h"

namespace {

class ConsultaSaldo : public PedidosTest {
 public:
  ConsultaSaldo() {
    Exec(
        "INSERT INTO ZELTA_FIN.REGIAO_VENDA (SEQUENCIAL_REGIAO_VENDA, DESCRICAO) VALUES (7,"
        " 'SERRA')");
    Exec(
        "INSERT INTO ZELTA_VEN.EQUIPE_VENDA (ID_EQUIPE_VENDA, CODIGO_EQUIPE_VENDA, DESCRICAO)"
        " VALUES (40, 12, 'EQUIPE VAREJO')");
    Exec(
        "INSERT INTO ZELTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) VALUES"
        " (2, '77', 'ALCATRA EM PEÇAS')");
    Exec(
        "INSERT INTO ZELTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) VALUES"
        " (3, '78', 'COSTELA JANELA')");
    // Today's availability of company 1 and yesterday's, which is not shown.
    for (auto [id, dia] : {std::pair{1, 0}, {2, -1}})
      Exec(
          "INSERT INTO ZELTA_VEN.DISPONIBILIDADE_VENDA (ID_DISPONIBILIDADE_VENDA, CODIGO_EMPRESA,"
          " DATA) VALUES (:I, 1, :D)",
          {{"I", id}, {"D", pedidoteste::kHoje + dia}});
    for (auto [id, venda, produto] : {std::tuple{11, 1, 1}, {12, 1, 2}, {13, 1, 3}, {21, 2, 1}})
      Exec(
          "INSERT INTO ZELTA_VEN.DISPONIBILIDADE_PRODUTO (ID_DISPONIBILIDADE_PRODUTO,"
          " ID_DISPONIBILIDADE_VENDA, SEQUENCIAL_PRODUTO) VALUES (:I, :V, :P)",
          {{"I", id}, {"V", venda}, {"P", produto}});
    // Region 7: picanha 100 + 20 reallocated, 35 sold; alcatra 50, nothing sold; costela none.
    Exec("INSERT INTO ZELTA_VEN.DISPONIBILIDADE_REGIAO VALUES (11, 7, 100, 20, 35)");
    Exec("INSERT INTO ZELTA_VEN.DISPONIBILIDADE_REGIAO VALUES (12, 7, 50, NULL, NULL)");
    Exec("INSERT INTO ZELTA_VEN.DISPONIBILIDADE_REGIAO VALUES (13, 7, 0, 10, 0)");
    Exec("INSERT INTO ZELTA_VEN.DISPONIBILIDADE_REGIAO VALUES (21, 7, 999, 0, 0)");
    Exec("INSERT INTO ZELTA_VEN.DISPONIBILIDADE_REGIAO VALUES (11, 1, 500, 0, 0)");
    Exec("INSERT INTO ZELTA_VEN.DISPONIBILIDADE_EQUIPE_VENDA VALUES (11, 40, 100, 20, 35)");
    Exec("INSERT INTO ZELTA_VEN.DISPONIBILIDADE_EQUIPE_VENDA VALUES (12, 40, 50, NULL, NULL)");
  }
  // The list searched by region 7 or team 12, the stock button pressed; `f` looks at it.
  void Consulta(const char* filtro,
                const std::function<void(TF_DigitacaoPedidoConsultaSaldo&)>& f) {
    Exec("UPDATE ZELTA_VEN.PARAMETROS SET FILTRO_DIGITACAO_PEDIDO = :F", {{"F", filtro}});
    Abre();
    maos::Data(lista->Data, pedidoteste::kHoje);
    const bool regiao = std::string(filtro) != "E";
    lista->ComboCampo->UserSelect(regiao ? pedidos::cpRegiaoVenda : pedidos::cpEquipeVenda);
    SobreEscreve(lista->Word_Search, regiao ? "7" : "12");
    dialogos.Modal("F_DigitacaoPedidoConsultaSaldo", [&](vcl::TForm& form) {
      auto& j = dynamic_cast<TF_DigitacaoPedidoConsultaSaldo&>(form);
      f(j);
      vcl::UserClick(j.B_Sair);
    });
    vcl::UserClick(lista->B_Pesquisa_Principal);
  }
  static std::vector<std::string> Linhas(TF_DigitacaoPedidoConsultaSaldo& j) {
    std::vector<std::string> r;
    for (int i = 0; i < j.DBGrid1->RowCount(); ++i)
      r.push_back(j.DBGrid1->CellText(i, 0) + " | " + j.DBGrid1->CellText(i, 1) + " | " +
                  j.DBGrid1->CellText(i, 2) + " | " + j.DBGrid1->CellText(i, 3));
    return r;
  }
};

TEST_F(ConsultaSaldo, TheRegionAndTheTeamShowTheDaysSaleableBalanceAndPreviewTheirReport) {
  for (const char* filtro : {"R", "E"}) {
    SCOPED_TRACE(filtro);
    Consulta(filtro, [&](TF_DigitacaoPedidoConsultaSaldo& j) {
      testsupport::Screenshot(j, std::string("F_DigitacaoPedidoConsultaSaldo_") + filtro);
      EXPECT_EQ(Linhas(j),
                (std::vector<std::string>{"000077-ALCATRA EM PEÇAS | 50,000 | 0,000 | 50,000",
                                          "001001-PICANHA RESFRIADA | 120,000 | 35,000 | 85,000"}));
      dialogos.Modal("F_Preview", [&](vcl::TForm& form) {
        auto& p = dynamic_cast<TF_Preview&>(form);
        ASSERT_EQ(p.ppViewer1->PageCount(), 1);
        const print::TReportPage& pagina = p.ppViewer1->Document().Pages[0];
        testsupport::Screenshot(pagina, std::string("Saldo_Estoque_") + filtro);
        const std::string texto = pagina.AllText();
        EXPECT_NE(texto.find(*filtro == 'R' ? "Região de Venda:" : "Equipe de Venda:"),
                  std::string::npos);
        EXPECT_NE(texto.find(*filtro == 'R' ? "007 - SERRA" : "12 - EQUIPE VAREJO"),
                  std::string::npos);
        EXPECT_NE(texto.find("Usuário: MSILVA"), std::string::npos);
        EXPECT_NE(texto.find("Saldo para Venda"), std::string::npos);
        vcl::UserClick(p.B_Sair);
      });
      vcl::UserClick(j.SpeedButton1);
    });
    delete lista;
    lista = nullptr;
  }
}

TEST_F(ConsultaSaldo, ACompanyWithoutRegionOrTeamControlShowsNothingAndPrintsNothing) {
  Consulta("", [&](TF_DigitacaoPedidoConsultaSaldo& j) {
    EXPECT_EQ(j.DBGrid1->RowCount(), 0);
    vcl::UserClick(j.SpeedButton1);
  });
}

}  // namespace
