// The print parameters' OK: the load range always, the slip numbers only when shown, the
// laser's bank always; the base date only for index-linked price tables.
#include <gtest/gtest.h>

#include "billing/run/U_Faturamento_Impressao_Parametros.h"
#include "tests/billing/FaturamentoFixture.h"
#include "tests/finance/Maos.h"
#include "tests/support/Screenshot.h"

namespace {

using vcl::DialogKind;

TEST_F(FaturamentoTest, PrintParametersOKChecksTheRangeSlipsAndBank) {
  struct Caso {
    const char* nome;
    double inicial, final_, boleto1, boleto2, banco;
    int metodo;  // 0 dot-matrix, 1 laser
    bool boletosVisiveis;
    const char* mensagem;  // nullptr: accepted
  } casos[] = {
      {"no first load", 0, 10, 1, 1, 1, 0, true,
       "Romaneio inicial e/ou final deve ser maior que ZERO !"},
      {"first after last", 11, 10, 1, 1, 1, 0, true,
       "Romaneio inicial não pode ser maior que o final !"},
      {"no slip number", 1, 10, 0, 0, 1, 0, true, "Digite o número do primeiro boleto!"},
      {"slip numbers differ", 1, 10, 1234, 1243, 1, 0, true,
       "Número do boleto não confere! Digite novamente!"},
      {"laser, bank 0", 1, 10, 0, 0, 0, 1, true, "Na Impressão a Laser não é permitido o banco 0!"},
      {"laser with a bank", 1, 10, 0, 0, 341, 1, true, nullptr},
      {"dot-matrix, slips agree", 1, 10, 77, 77, 0, 0, true, nullptr},
      {"slips hidden: only the range", 5, 5, 0, 0, 0, 0, false, nullptr},
      {"slips hidden, laser still needs a bank", 5, 5, 0, 0, 0, 1, false,
       "Na Impressão a Laser não é permitido o banco 0!"},
  };
  auto* f = vcl::Create<TF_Faturamento_Impressao_Parametros>(nullptr);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    f->Show();
    for (vcl::TControl* k :
         std::initializer_list<vcl::TControl*>{f->Label3, f->Label4, f->boleto_1, f->boleto_2})
      k->SetVisible(c.boletosVisiveis);
    // The window opens with its fields empty: the clerk types only what the case has.
    f->rgTipoImpressao->UserSelect(c.metodo);
    auto digita = [](vcl::TNumEdit* e, double v) {
      if (v != 0) maos::Digita(e, rtl::FormatFloat("0", v));
    };
    digita(f->Romaneio_Inicial, c.inicial);
    digita(f->Romaneio_Final, c.final_);
    digita(f->boleto_1, c.boleto1);
    digita(f->boleto_2, c.boleto2);
    digita(f->CurrencyEdit1, c.banco);
    f->SetModalResult(vcl::mrNone);
    if (c.mensagem) dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, c.mensagem);
    vcl::UserClick(f->B_OK);
    EXPECT_EQ(f->ModalResult(), c.mensagem ? vcl::mrNone : vcl::mrOk);
    if (!c.mensagem) {
      EXPECT_EQ(f->Banco, c.banco);
    }
    EXPECT_EQ(f->Metodo_Impressao, c.metodo == 0 ? "M" : "L");
    f->Hide();
  }
  // Differing slip numbers are emptied for typing again.
  EXPECT_EQ(f->boleto_1->Value(), 0);
  f->Free();
}

TEST_F(FaturamentoTest, PrintParametersBaseDateOnlyForIndexLinkedPriceTables) {
  Exec(
      "INSERT INTO ZELTA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, DESCRICAO, CODIGO_INDICE) "
      "VALUES (1, 'NORMAL', 1)");
  Exec(
      "INSERT INTO ZELTA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, DESCRICAO, CODIGO_INDICE) "
      "VALUES (2, 'DOLAR', 3)");
  std::int64_t r = Romaneio({});
  std::int64_t p = Pedido(r);
  auto* f = vcl::Create<TF_Faturamento_Impressao_Parametros>(nullptr);
  f->Show();
  testsupport::Screenshot(*f, "F_Faturamento_Impressao_Parametros");
  for (auto [tabela, habilitada] : {std::pair{1, false}, {2, true}}) {
    Exec("UPDATE ZELTA_VEN.PEDIDO SET SEQUENCIAL_TABELA_PRECO = :T WHERE SEQUENCIAL_PEDIDO = :P",
         {{"T", tabela}, {"P", p}});
    maos::Digita(f->Romaneio_Inicial, std::to_string(r));
    maos::Digita(f->Romaneio_Final, std::to_string(r));
    EXPECT_EQ(f->AdrockDateTimeEdit1->Enabled(), habilitada) << tabela;
  }
  f->Free();
}

}  // namespace
