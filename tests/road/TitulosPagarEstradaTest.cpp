// Payables typed by a clerk on the demo as the host has it: a new title from the host's window
// menu "Título a Pagar", and the titles of a purchase note added on its financial tab, where a
// title without a due date is not stored and the instalments never pass the note nor fall due
// before it.
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "finance/payables/U_GerarParcelasContasPagar.h"
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "modules/InicioFatmod.h"
#include "tests/inbound/NotasEntradaFixture.h"
#include "tests/road/InvariantesEntrada.h"
#include "tests/support/MenuHost.h"
#include "tests/support/Screenshot.h"

namespace {

using vcl::DialogKind;

constexpr const char* kInformeVencimento = "Atenção! Informe a data de vencimento! ";
constexpr const char* kGravar = "Dados alterados. Deseja gravar o registro?";

class TitulosPagarEstrada : public NotasEntradaTest {
 protected:
  TitulosPagarEstrada() {
    IniciaFatmod();
    RegistraTituloPagarDetalhe();
  }
  ~TitulosPagarEstrada() override { SetCriaTituloPagarDetalhe({}); }

  static rtl::TDateTime Dia(double d) { return rtl::TDateTime(std::floor(d)); }
  double Entrada(std::int64_t nota) {
    return Scalar("SELECT DATA_ENTRADA FROM ZELTA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                  {{"N", nota}})
        .AsFloat();
  }
  // The note's payables as "value|days after the entry (none: <null>)" by key.
  std::string Titulos(std::int64_t nota) {
    return Linhas(
        "SELECT T.VALOR, TRUNC(T.DATA_VENCIMENTO) - TRUNC(N.DATA_ENTRADA)"
        "  FROM ZELTA_FIN.TITULO_PAGAR T"
        "  JOIN ZELTA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA"
        " WHERE T.SEQUENCIAL_NOTA_ENTRADA = :N ORDER BY T.SEQUENCIAL_TITULO_PAGAR",
        {{"N", nota}});
  }
  // On the note's financial tab, "&Adicionar": the supplier's advances are offered and none is
  // taken, and `noTitulo` works the payable detail window the add opens.
  void Adiciona(std::int64_t numero, std::function<void(TF_Titulo_Pagar_Detalhe&)> noTitulo) {
    NoFinanceiro(numero, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
      AdicionaTitulo(d, [&](TF_Titulo_Pagar_Detalhe& j) {
        noTitulo(j);
        if (j.ModalResult() != vcl::mrNone) return;
        dialogos.Expect(DialogKind::MessageDlg, vcl::mrNo, kGravar);
        vcl::UserClick(j.B_Sair);
      });
    });
  }
  // The due date first: leaving it empty is refused, as a clerk meets it.
  static void Vencimentos(TF_Titulo_Pagar_Detalhe& j, rtl::TDateTime dia) {
    for (vcl::TDBDateEdit* e : {j.DBDateEdit3, j.DBDateEdit2}) {
      vcl::UserTypeDate(e, dia);
      vcl::UserKey(e, vcl::VK_TAB);
    }
  }
  // "Gerar Parcelas" on the note's title, typed at `valor` (empty: as proposed) and due 30 days
  // after the entry, for 2 instalments confirmed with "Sim"; `aviso` is what the clerk is told.
  void GeraDuasParcelas(const std::string& valor, const std::string& aviso) {
    const double entrada = Entrada(Chave(45101));
    Adiciona(45101, [&](TF_Titulo_Pagar_Detalhe& j) {
      if (!valor.empty()) Digita(j.DBEdit7, valor);
      Vencimentos(j, rtl::TDateTime(std::floor(entrada) + 30));
      dialogos.Modal("F_GerarParcelasContasPagar", [&](vcl::TForm& f) {
        auto& p = dynamic_cast<TF_GerarParcelasContasPagar&>(f);
        vcl::UserReplaceText(p.Edit1, "2");
        dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes, "Confirma a criação das parcelas?");
        dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, aviso);
        testsupport::Screenshot(f, "gerar_parcelas_da_nota");
        vcl::UserClick(p.B_OK);
        vcl::UserClick(p.B_Sair);
      });
      vcl::UserClick(j.b_parcela_);
      // The window is back on the stored title, nothing left to save.
      vcl::UserClick(j.B_Sair);
    });
    EXPECT_EQ(dialogos.Pending(), 0);
  }
};

// A new title from the host's menu: the sequential left blank, every field of a new title
// open to the clerk, the title typed and saved.
TEST_F(TitulosPagarEstrada, ANewPayableIsTypedThroughTheHostsMenu) {
  testsupport::MenuHost menu(1);
  const rtl::TDateTime hoje = Dia(rtl::Date().Value);
  dialogos.AnswerText("");
  dialogos.Modal("F_Titulo_Pagar_Detalhe", [&](vcl::TForm& f) {
    auto& j = dynamic_cast<TF_Titulo_Pagar_Detalhe&>(f);
    struct Campo {
      const char* nome;
      vcl::TWinControl* controle;
    } campos[] = {{"Número", j.DBEdit1},         {"Fornecedor", j.DBEdit2},
                  {"Espécie", j.DBEdit15_},      {"Vencimento Original", j.DBDateEdit2},
                  {"Vencimento", j.DBDateEdit3}, {"Valor", j.DBEdit7}};
    for (const Campo& c : campos) EXPECT_TRUE(c.controle->Enabled()) << c.nome;
    Digita(j.DBEdit2, std::to_string(hostdb::kFornecedorEntradaDemo));
    Digita(j.DBEdit1, "NF-7788");
    Vencimentos(j, rtl::TDateTime(hoje.Value + 30));
    Digita(j.DBEdit7, "1234,56");
    testsupport::Screenshot(f, "titulo_pagar_novo_do_menu");
    vcl::UserClick(j.B_Grava);
  });
  menu.Escolhe("Título a Pagar");
  EXPECT_EQ(dialogos.Pending(), 0);
  EXPECT_EQ(Linhas("SELECT CODIGO_EMPRESA, CODIGO_FORNECEDOR, ORIGEM, VALOR, NVL(VALOR_PAGO, 0), ABATIMENTO,"
                   " TRUNC(DATA_VENCIMENTO) - TRUNC(DATA_EMISSAO), DATA_BAIXA"
                   "  FROM ZELTA_FIN.TITULO_PAGAR WHERE NUMERO_TITULO = 'NF-7788'"),
            "1|" + std::to_string(hostdb::kFornecedorEntradaDemo) + "|D|1234,56|0|0|30|<null>;");
}

// "Sim" to the close's question stores what "Grava" would: without a due date, nothing; the
// clerk is told, types it and saves.
TEST_F(TitulosPagarEstrada, APayableIsNotStoredWithoutItsDueDate) {
  const std::int64_t nota = Chave(45101);
  const double entrada = Entrada(nota);
  bool ficou = false;
  Adiciona(45101, [&](TF_Titulo_Pagar_Detalhe& j) {
    ASSERT_TRUE(F_Titulo_Pagar->Q_TituloPagar->FieldByName("DATA_VENCIMENTO")->IsNull());
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes, kGravar);
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, kInformeVencimento);
    // The refusal keeps the window open: nothing stored yet, the clerk types the date and saves.
    dialogos.Modal("F_Titulo_Pagar_Detalhe", [&](vcl::TForm&) {
      ficou = true;
      EXPECT_EQ(Titulos(nota), "");
      EXPECT_TRUE(j.DBDateEdit3->Focused()) << "o vencimento recebe o foco";
      Vencimentos(j, rtl::TDateTime(std::floor(entrada) + 30));
      vcl::UserClick(j.B_Grava);
    });
    vcl::UserClick(j.B_Sair);
  });
  EXPECT_TRUE(ficou);
  EXPECT_EQ(dialogos.Pending(), 0);
  EXPECT_EQ(Titulos(nota), "1250|30;");
  EXPECT_EQ(estrada::QuebrasInvariantesEntrada(db(), {nota}), std::vector<std::string>{});
}


// The instalments of a note's title never take its payables beyond the note: a title worth
// the whole note makes none, ...
TEST_F(TitulosPagarEstrada, ATitleWorthTheWholeNoteMakesNoInstalment) {
  const std::int64_t nota = Chave(45101);
  GeraDuasParcelas("", "Atenção! Não é possível adicionar título, pois a somatória dos títulos é "
                       "superior ao valor total da nota!");
  EXPECT_EQ(Titulos(nota), "1250|30;");
  EXPECT_EQ(estrada::QuebrasInvariantesEntrada(db(), {nota}), std::vector<std::string>{});
}

// ... and one worth part of it is repeated while the note owes it, the last instalment taking
// the rest, each a term after the one before.
TEST_F(TitulosPagarEstrada, ThePartsOfANoteEndWithItsRest) {
  const std::int64_t nota = Chave(45101);
  GeraDuasParcelas("500", "Parcelas geradas com sucesso !");
  EXPECT_EQ(Titulos(nota), "500|30;500|60;250|90;");
  EXPECT_EQ(estrada::QuebrasInvariantesEntrada(db(), {nota}), std::vector<std::string>{});
}

// Without a due date the title is not saved for its instalments, so none counts from day zero.
TEST_F(TitulosPagarEstrada, NoInstalmentIsGeneratedFromATitleWithoutADueDate) {
  const std::int64_t nota = Chave(45101);
  Adiciona(45101, [&](TF_Titulo_Pagar_Detalhe& j) {
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, kInformeVencimento);
    vcl::UserClick(j.b_parcela_);
    EXPECT_TRUE(j.DBDateEdit3->Focused()) << "o vencimento recebe o foco";
  });
  EXPECT_EQ(dialogos.Pending(), 0);
  EXPECT_EQ(Titulos(nota), "");
}

}  // namespace
