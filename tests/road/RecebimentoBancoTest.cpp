// A ready load of the demo company billed from the billing window, and its titles received the
// same day into the bank from the receipt window: one movement for the load's titles, one
// receipt row per title, every title settled, and the money still adds up.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "finance/receivables/U_Recebimento_Titulo.h"
#include "finance/receivables/U_Recebimento_Titulo_Banco.h"
#include "tests/road/EstradaFixture.h"
#include "tests/support/MenuHost.h"

namespace {

constexpr std::int64_t kLiberado = 14;  // company 1's ready load of today

class RecebimentoBancoEstrada : public Estrada {
 protected:
  // (The demo gives company 1 its financial parameters.)
  RecebimentoBancoEstrada() = default;
  std::vector<std::int64_t> TitulosDaCarga() {
    data::TQuery q(&db());
    q.SetSQLText(
        "SELECT T.SEQUENCIAL_TITULO_RECEBER FROM ZELTA_FIN.TITULO_RECEBER T"
        "  JOIN ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER RT"
        "    ON RT.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER"
        "  JOIN ZELTA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = RT.SEQUENCIAL_NOTA_SAIDA"
        " WHERE N.SEQUENCIAL_ROMANEIO = :R ORDER BY T.SEQUENCIAL_TITULO_RECEBER");
    q.ParamByName("R")->SetAsInteger(kLiberado);
    q.Open();
    std::vector<std::int64_t> v;
    for (; !q.Eof(); q.Next()) v.push_back(q.FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsInteger());
    return v;
  }
};

TEST_F(RecebimentoBancoEstrada, TheBilledTitlesAreReceivedIntoTheBankInOneMovement) {
  Abre();
  Fatura(kLiberado);
  ASSERT_TRUE(erros.empty()) << erros.front();
  const std::vector<std::int64_t> titulos = TitulosDaCarga();
  ASSERT_FALSE(titulos.empty());
  const double total = Scalar(
                           "SELECT SUM(VALOR) FROM ZELTA_FIN.TITULO_RECEBER"
                           " WHERE SEQUENCIAL_TITULO_RECEBER IN (SELECT RT.SEQUENCIAL_TITULO_RECEBER"
                           "  FROM ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER RT"
                           "  JOIN ZELTA_MAT.NOTA_SAIDA N"
                           "    ON N.SEQUENCIAL_NOTA_SAIDA = RT.SEQUENCIAL_NOTA_SAIDA"
                           " WHERE N.SEQUENCIAL_ROMANEIO = :R)",
                           {{"R", kLiberado}})
                           .AsFloat();

  testsupport::MenuHost menu;
  menu.Escolhe("Recebimento de Títulos");
  TF_Recebimento_Titulo* r = menu.Aberta<TF_Recebimento_Titulo>();
  ASSERT_NE(r, nullptr);
  vcl::UserKey(r->DataBase, 'A', vcl::ssCtrl);
  vcl::UserTypeDate(r->DataBase, hoje);
  for (std::int64_t t : titulos) {
    vcl::UserReplaceText(r->Edit1, std::to_string(t));
    vcl::UserKey(r->Edit1, vcl::VK_TAB);
  }
  ASSERT_EQ(r->Q_Titulo->RecordCount(), static_cast<int>(titulos.size()));
  r->Edit3->UserType("1");  // the demo's bank kind
  vcl::UserKey(r->Edit3, vcl::VK_TAB);
  // A kind for several titles: every one Ctrl-clicked in the grid.
  for (int linha = 0; linha < r->DBGrid3->RowCount(); ++linha)
    r->DBGrid3->UserClickCell(linha, 0, vcl::ssCtrl);
  dialogos.Modal("F_Recebimento_Titulo_Banco", [&](vcl::TForm& f) {
    auto& b = static_cast<TF_Recebimento_Titulo_Banco&>(f);
    EXPECT_EQ(b.lbTotal->Caption(), rtl::FormatFloat("#,###,###,##0.00", total));
    vcl::UserClick(b.B_OK);
  });
  vcl::UserClick(r->b_baixar);
  ASSERT_TRUE(erros.empty()) << erros.front();
  EXPECT_TRUE(r->Q_Titulo->IsEmpty());
  EXPECT_DOUBLE_EQ(Scalar("SELECT SUM(VALOR) FROM ZELTA_FIN.MOVIMENTO_BANCARIO WHERE ORIGEM = 'R'")
                       .AsFloat(),
                   total);
  for (std::int64_t t : titulos) {
    SCOPED_TRACE(t);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA_FIN.RECEBIMENTO_TITULO"
                     " WHERE SEQUENCIAL_TITULO_RECEBER = :T",
                     {{"T", t}})
                  .AsInteger(),
              1);
    EXPECT_FALSE(Scalar("SELECT DATA_BAIXA FROM ZELTA_FIN.TITULO_RECEBER"
                        " WHERE SEQUENCIAL_TITULO_RECEBER = :T",
                        {{"T", t}})
                     .IsNull());
  }
  r->Free();
  Invariantes({kLiberado});
}

}  // namespace
