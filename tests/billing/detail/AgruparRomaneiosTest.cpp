// Grouping billed loads of one truck into the lowest of them: orders appended after the
// master's in loading order with their previous load kept, invoices moved, all or nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "billing/detail/U_Faturamento_Agrupar_Romaneios.h"
#include "frame/routines/Mensagens.h"
#include "tests/billing/FaturamentoFixture.h"
#include "tests/support/Screenshot.h"

namespace {

using vcl::DialogKind;

constexpr const char* kPergunta =
    "Deseja agrupar os romaneios? Esse processo não poderá ser desfeito.";

class AgruparRomaneios : public FaturamentoTest {
 protected:
  AgruparRomaneios() {
    // Loads 12, 10 and 11 ticked in that order; their orders billed, one invoice each.
    for (int r : {12, 10, 11})
      Exec("INSERT INTO ZELTA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (14, :R)", {{"R", r}});
    Exec(
        "UPDATE ZELTA_VEN.PEDIDO SET SITUACAO = 'F', CODIGO_EMPRESA = 1"
        " WHERE SEQUENCIAL_ROMANEIO IN (10, 11, 12)");
    int id = 950;
    for (int r : {10, 11, 12}) {
      ++id;
      Exec(
          "INSERT INTO ZELTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA,"
          " SITUACAO, SEQUENCIAL_ROMANEIO) VALUES (:ID, 1, :ID, 'G', :R)",
          {{"ID", id}, {"R", r}});
    }
  }
  // Each order of the three loads: its load, previous load and loading order, by order key.
  std::string Pedidos() {
    data::TQuery q(&db());
    q.SetSQLText(
        "SELECT SEQUENCIAL_PEDIDO || ':' || SEQUENCIAL_ROMANEIO || '/' ||"
        " NVL(TO_CHAR(SEQUENCIAL_ROMANEIO_ANTERIOR), '-') || '/' || ORDEM_CARREGAMENTO L"
        "  FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO IN (10, 11, 12)"
        "    OR SEQUENCIAL_ROMANEIO_ANTERIOR IN (10, 11, 12) ORDER BY SEQUENCIAL_PEDIDO");
    q.Open();
    std::string s;
    for (; !q.Eof(); q.Next()) s += q.Fields()[0]->AsString() + " ";
    return s;
  }
  std::string Notas() {
    return Texto(
        "SELECT LISTAGG(SEQUENCIAL_NOTA_SAIDA || ':' || SEQUENCIAL_ROMANEIO, ' ')"
        " WITHIN GROUP (ORDER BY SEQUENCIAL_NOTA_SAIDA) FROM ZELTA_MAT.NOTA_SAIDA"
        " WHERE SEQUENCIAL_NOTA_SAIDA BETWEEN 951 AND 999");
  }
  // The lowest (n = 0) or highest order key of a load.
  std::int64_t Pedido(int romaneio, int n) {
    return Scalar(std::string("SELECT ") + (n == 0 ? "MIN" : "MAX") +
                      "(SEQUENCIAL_PEDIDO) FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO = :R",
                  {{"R", romaneio}})
        .AsInteger();
  }
};

TEST_F(AgruparRomaneios, TheLowestLoadBecomesTheMasterAndTakesTheOthersOrdersAndInvoices) {
  std::int64_t de10 = Pedido(10, 0), de11 = Pedido(11, 0), de12a = Pedido(12, 0),
               de12b = Pedido(12, 1);
  for (auto [p, ordem] : {std::pair{de10, 4}, {de12a, 1}, {de12b, 2}})
    Exec("UPDATE ZELTA_VEN.PEDIDO SET ORDEM_CARREGAMENTO = :O WHERE SEQUENCIAL_PEDIDO = :P",
         {{"P", p}, {"O", ordem}});
  auto* f = vcl::Create<TF_Faturamento_Agrupar_Romaneios>(nullptr);
  f->Q_AgruparRomaneios->Open();
  EXPECT_EQ(f->Q_AgruparRomaneios->RecordCount(), 3);
  dialogos.Modal("F_Faturamento_Agrupar_Romaneios", [f](vcl::TForm&) {
    // The footer under the grid sums the orders and invoices of the loads listed.
    ASSERT_TRUE(f->grdRomaneio->FooterShown());
    std::vector<std::string> rodape;
    for (int c = 0; c < f->grdRomaneio->ShownColumnCount(); ++c)
      rodape.push_back(f->grdRomaneio->ShownFooter(c));
    EXPECT_EQ(rodape, (std::vector<std::string>{"", "", "04", "05", "", "", ""}));
    testsupport::Screenshot(*f, "F_Faturamento_Agrupar_Romaneios");
    vcl::UserClick(f->B_Grava);
  });
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes, kPergunta);
  f->ShowModal();
  f->Free();
  EXPECT_TRUE(erros.empty()) << erros.front();
  auto linha = [](std::int64_t p, const char* resto) { return std::to_string(p) + ":" + resto; };
  std::string esperado;
  std::map<std::int64_t, std::string> porPedido = {{de10, linha(de10, "10/-/4 ")},
                                                   {de11, linha(de11, "10/11/5 ")},
                                                   {de12a, linha(de12a, "10/12/6 ")},
                                                   {de12b, linha(de12b, "10/12/7 ")}};
  for (auto& [p, l] : porPedido) esperado += l;
  EXPECT_EQ(Pedidos(), esperado);
  EXPECT_EQ(Notas(), "951:10 952:10 953:10");
  EXPECT_FALSE(Database1().InTransaction());
}

TEST_F(AgruparRomaneios, AFailureHalfWayLeavesEveryRowAsItWas) {
  // The master's loading order at the column's limit: the second moved order overflows it.
  Exec("UPDATE ZELTA_VEN.PEDIDO SET ORDEM_CARREGAMENTO = 99998 WHERE SEQUENCIAL_ROMANEIO = 10");
  std::string pedidos = Pedidos(), notas = Notas();
  EXPECT_ANY_THROW(AgrupaRomaneios());
  EXPECT_EQ(Pedidos(), pedidos);
  EXPECT_EQ(Notas(), notas);
  EXPECT_FALSE(Database1().InTransaction());
}

// Another clerk gives one of the listed loads an MDF-e while the dialog is open: nothing moves.
TEST_F(AgruparRomaneios, ALoadGivenAnMdfeMeanwhileIsNamedAndNothingIsGrouped) {
  std::string pedidos = Pedidos(), notas = Notas();
  auto* f = vcl::Create<TF_Faturamento_Agrupar_Romaneios>(nullptr);
  f->Q_AgruparRomaneios->Open();
  {
    std::unique_ptr<data::TDatabase> outra = db().OpenSecondConnection();
    outra->StartTransaction();
    hostdb::Exec(*outra, "BEGIN ZELTA_FIS.PKG_MDFE.FATURAR_MDFE_ROMANEIO(11, 1); END;");
    outra->Commit();
  }
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes, kPergunta);
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                  "Atenção! O romaneio 11 foi alterado por outro usuário depois que a lista foi "
                  "lida. Nada foi gravado.");
  vcl::UserClick(f->B_Grava);
  f->Free();
  EXPECT_TRUE(erros.empty()) << erros.front();
  EXPECT_EQ(Pedidos(), pedidos);
  EXPECT_EQ(Notas(), notas);
  EXPECT_FALSE(Database1().InTransaction());
}

TEST_F(AgruparRomaneios, NothingListedOrNotConfirmedGroupsNothing) {
  std::string pedidos = Pedidos();
  auto* f = vcl::Create<TF_Faturamento_Agrupar_Romaneios>(nullptr);
  f->Q_AgruparRomaneios->Open();
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrNo, kPergunta);
  vcl::UserClick(f->B_Grava);
  Exec("DELETE FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 14");
  f->Q_AgruparRomaneios->Close();
  f->Q_AgruparRomaneios->Open();
  vcl::UserClick(f->B_Grava);  // an empty list asks nothing
  f->Free();
  EXPECT_EQ(Pedidos(), pedidos);
}

// The billing window's "Agrupar" checks the ticked loads before the dialog lists them.
TEST_F(AgruparRomaneios, TheBillingWindowRefusesLoadsNotBilledAndAuthorised) {
  TMostraMensagem antes = MostraMensagensEmDialogos();
  Abre();
  PeriodoDoDia(0);
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "Selecione um romaneio para continuar.");
  vcl::UserClick(janela->b_Agrupar);
  Marca(14);  // ready, not billed yet
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes, kPergunta);
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                  "Para continuar todos os romaneios selecionados devem estar \"Faturados\" e "
                  "\"Autorizados\".");
  vcl::UserClick(janela->b_Agrupar);
  SetMostraMensagem(antes);
  EXPECT_TRUE(erros.empty()) << erros.front();
  EXPECT_EQ(Texto("SELECT COUNT(*) FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 14"), "0");
}

}  // namespace
