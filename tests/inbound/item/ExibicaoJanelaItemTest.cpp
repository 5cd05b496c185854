// What the clerk reads in the inbound item window, opened with "Modificar" on the demo's open
// purchase note 45101 from its detail window: leaving an item as it was shown asks nothing, a
// quantity below zero is refused at once with its own message, and the tax values show their
// cents.
#include <functional>
#include <regex>
#include <string>

#include "inbound/detail/U_Nota_Entrada_Detalhe_Item_RegrasImposto.h"
#include "inbound/item/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "inbound/item/ValoresItemEntrada.h"
#include "tests/inbound/NotasEntradaFixture.h"
#include "tests/support/Screenshot.h"

namespace {

using Janela = TF_Nota_Entrada_Detalhe_Item_Novo;
using vcl::DialogKind;

constexpr const char* kDadosAlterados = "Dados alterados. Deseja gravar o registro?";

class ExibicaoJanelaItem : public NotasEntradaTest {
 public:
  ExibicaoJanelaItem() { RegistraJanelaItemEntradaNovo(); }
  ~ExibicaoJanelaItem() override {
    RegistraJanelaItemEntrada(nullptr);
    if (F_Nota_Entrada_Detalhe_Item_RegrasImposto) {
      F_Nota_Entrada_Detalhe_Item_RegrasImposto->Free();
      F_Nota_Entrada_Detalhe_Item_RegrasImposto = nullptr;
    }
  }
  // The note's item opened with "Modificar"; `f` plays the window and leaves it.
  void NoItem(std::int64_t numero, const std::function<void(Janela&)>& f) {
    if (!lista) Abre();
    vcl::UserClick(lista->btnLocaliza);
    NoDetalhe(numero, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
      dialogos.Modal("F_Nota_Entrada_Detalhe_Item_Novo", [&](vcl::TForm& form) {
        auto& j = dynamic_cast<Janela&>(form);
        f(j);
        EXPECT_NE(j.ModalResult(), vcl::mrNone) << "the clerk left the window";
      });
      ASSERT_TRUE(d.b_modifica_item->Enabled());
      vcl::UserClick(d.b_modifica_item);
    });
    EXPECT_EQ(dialogos.Pending(), 0);
  }
  bool Mostrado(const std::string& texto) {
    for (const vcl::ShownDialog& d : dialogos.Shown())
      if (d.text == texto) return true;
    return false;
  }
  std::string DoItem(std::int64_t numero, const std::string& coluna) {
    return Texto("SELECT MIN(NVL(" + coluna + ", 0)) FROM ZELTA_MAT.ITEM_ENTRADA"
                 " WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                 {{"N", Chave(numero)}});
  }
};

TEST_F(ExibicaoJanelaItem, LeavingTheItemAsShownAsksNothingAndAChangeStillAsks) {
  struct Caso {
    const char* nome;
    const char* frete;  // typed into "Valor Frete"; null: nothing typed
    bool pergunta;
  } const casos[] = {
      {"nothing typed", nullptr, false},
      {"freight typed", "7", true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    dialogos.Clear();
    const std::string antes = DoItem(45101, "VALOR_FRETE");
    NoItem(45101, [&](Janela& j) {
      if (c.frete) Digita(j.DBEdit46, c.frete);
      if (c.pergunta) dialogos.Expect(DialogKind::MessageDlg, vcl::mrNo, kDadosAlterados);
      vcl::UserClick(j.B_Sair);
    });
    EXPECT_EQ(Mostrado(kDadosAlterados), c.pergunta);
    EXPECT_EQ(DoItem(45101, "VALOR_FRETE"), antes) << "nothing stored";
  }
}

TEST_F(ExibicaoJanelaItem, ANegativeQuantityIsRefusedBeforeAnyValueFollowsIt) {
  NoItem(45101, [&](Janela& j) {
    data::TQuery& item = *j.MainTable;
    const double quantidade = item.FieldByName("QUANTIDADE_CONVERSAO")->AsFloat();
    const double mercadoria = item.FieldByName("VALOR_MERCADORIA")->AsFloat();
    ASSERT_GT(quantidade, 0);
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, itementrada::kMsgQuantidadeNegativa);
    Digita(j.DBEdit13, "-5");
    EXPECT_EQ(dialogos.Pending(), 0);
    EXPECT_FALSE(Mostrado(itementrada::kMsgDescontoMaiorQueTotal));
    EXPECT_DOUBLE_EQ(item.FieldByName("QUANTIDADE_CONVERSAO")->AsFloat(), quantidade);
    EXPECT_DOUBLE_EQ(item.FieldByName("VALOR_MERCADORIA")->AsFloat(), mercadoria);
    EXPECT_EQ(j.ActiveControl(), j.DBEdit13) << "the clerk corrects it where it was typed";
    // A quantity of zero or more is taken as before.
    Digita(j.DBEdit13, "3");
    EXPECT_DOUBLE_EQ(item.FieldByName("QUANTIDADE_CONVERSAO")->AsFloat(), 3);
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrNo, kDadosAlterados);
    vcl::UserClick(j.B_Sair);
  });
}

TEST_F(ExibicaoJanelaItem, TheTaxValuesShowTheirCents) {
  const std::regex centavos("^-?[0-9]{1,3}(\\.[0-9]{3})*,[0-9]{2}$");
  NoItem(45101, [&](Janela& j) {
    ASSERT_TRUE(j.PageControl4->UserSelectTab(j.TabSheet14));
    Digita(j.DBEdit58, "970");
    Digita(j.DBEdit59, "5");
    const double iss = j.MainTable->FieldByName("VALOR_ISS")->AsFloat();
    EXPECT_NE(iss, 0);
    // The clerk goes on past "Valor ISS": each value as it is read, out of its field.
    vcl::UserKey(j.ActiveControl(), vcl::VK_TAB);
    for (vcl::TDBEdit* e : {j.DBEdit60, j.Edt_ValorIcmsDestacadoNfe, j.DBEdit58, j.DBEdit44})
      EXPECT_TRUE(std::regex_match(e->Text(), centavos)) << e->Name() << ": " << e->Text();
    EXPECT_EQ(j.DBEdit60->Text(), rtl::FormatFloat("#,##0.00", iss));
    testsupport::Screenshot(j, "item_entrada_iss");
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrNo, kDadosAlterados);
    vcl::UserClick(j.B_Sair);
  });
}

}  // namespace
