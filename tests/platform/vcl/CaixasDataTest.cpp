// Every kind of date box at a clerk's keyboard: typed digits, the slashed form, the arrows, the
// calendar, an empty box, Tab away and Esc; what the box shows, its date and, for the
// data-aware ones, what reaches the field.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/data/DB.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/DBCtrls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Simulate.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/cxEditors.h"
#include "tests/support/ScriptedResponder.h"

using namespace vcl;

namespace {

enum class Caixa { Simples, Dados, Cx, CxDados };

const char* Nome(Caixa c) {
  switch (c) {
    case Caixa::Simples:
      return "TDateTimePicker";
    case Caixa::Dados:
      return "TDBDateEdit";
    case Caixa::Cx:
      return "TcxDateEdit";
    case Caixa::CxDados:
      return "TcxDBDateEdit";
  }
  return "";
}

bool Dados(Caixa c) {
  return c == Caixa::Dados || c == Caixa::CxDados;
}

std::string Hoje() {
  return rtl::FormatDateTime("dd/mm/yyyy", rtl::Date());
}

std::string EsteAno(const std::string& diaMes) {
  return diaMes + "/" + rtl::FormatDateTime("yyyy", rtl::Date());
}

struct Caso {
  const char* nome;
  bool vazia;  // the box starts empty (the kinds that may be), else on 15/03/2025
  // The clerk's hands on the box; `saida` is the control Tab leads to.
  std::function<void(TDateTimePicker* caixa)> maos;
  std::string mostrado;     // what the box shows afterwards ("" for empty)
  const char* mensagem;     // the message the clerk is shown, if any
  bool focoFica;            // the box keeps the focus
  bool mudou;               // OnChange ran (a date typed and undone with Esc ran it twice)
};

void Digita(TDateTimePicker* c, const char* texto) {
  UserTypeChars(c, texto);
}
void Tecla(TDateTimePicker* c, Word k, TShiftState s = 0) {
  UserKey(c, k, s);
}

const std::vector<Caso>& Casos() {
  static const std::vector<Caso> casos = {
      {"oito digitos e Tab", false,
       [](auto* c) {
         Digita(c, "03012027");
         Tecla(c, VK_TAB);
       },
       "03/01/2027", nullptr, false, true},
      {"com barras e Tab", false,
       [](auto* c) {
         Digita(c, "03/01/2027");
         Tecla(c, VK_TAB);
       },
       "03/01/2027", nullptr, false, true},
      {"dia e mes de um digito, ano de dois", false,
       [](auto* c) {
         Digita(c, "7/2/26");
         Tecla(c, VK_TAB);
       },
       "07/02/2026", nullptr, false, true},
      {"sem o ano: o que a caixa tinha", false,
       [](auto* c) {
         Digita(c, "0301");
         Tecla(c, VK_TAB);
       },
       "03/01/2025", nullptr, false, true},
      {"so o dia", false,
       [](auto* c) {
         Digita(c, "20");
         Tecla(c, VK_TAB);
       },
       "20/03/2025", nullptr, false, true},
      {"caixa vazia, sem o ano: o deste ano", true,
       [](auto* c) {
         Digita(c, "0301");
         Tecla(c, VK_TAB);
       },
       EsteAno("03/01"), nullptr, false, true},
      {"seta para cima no dia", false,
       [](auto* c) {
         Tecla(c, VK_UP);
         Tecla(c, VK_TAB);
       },
       "16/03/2025", nullptr, false, true},
      {"seta para baixo no mes", false,
       [](auto* c) {
         Tecla(c, VK_HOME);
         Tecla(c, VK_RIGHT);
         Tecla(c, VK_RIGHT);
         Tecla(c, VK_RIGHT);
         Tecla(c, VK_DOWN);
         Tecla(c, VK_TAB);
       },
       "15/02/2025", nullptr, false, true},
      {"calendario: um dia adiante e Enter", false,
       [](auto* c) {
         Tecla(c, VK_DOWN, ssAlt);
         Tecla(c, VK_RIGHT);
         Tecla(c, VK_RETURN);
         Tecla(c, VK_TAB);
       },
       "16/03/2025", nullptr, false, true},
      {"calendario fechado com Esc", false,
       [](auto* c) {
         Tecla(c, VK_F4);
         Tecla(c, VK_RIGHT);
         Tecla(c, VK_ESCAPE);
         Tecla(c, VK_TAB);
       },
       "15/03/2025", nullptr, false, false},
      {"Esc desfaz o que foi digitado", false,
       [](auto* c) {
         Digita(c, "03012027");
         Tecla(c, VK_ESCAPE);
         Tecla(c, VK_TAB);
       },
       "15/03/2025", nullptr, false, true},
      {"data que nao existe", false,
       [](auto* c) {
         Digita(c, "31022027");
         Tecla(c, VK_TAB);
       },
       "31/02/2027", "'31/02/2027' não é uma data válida", true, false},
      {"caixa vazia: digitos", true,
       [](auto* c) {
         Digita(c, "03012027");
         Tecla(c, VK_TAB);
       },
       "03/01/2027", nullptr, false, true},
      {"caixa vazia: clicada e digitos", true,
       [](auto* c) {
         UserClick(c);
         Digita(c, "03012027");
         Tecla(c, VK_TAB);
       },
       "03/01/2027", nullptr, false, true},
      {"caixa vazia: seta para cima da hoje", true,
       [](auto* c) {
         Tecla(c, VK_UP);
         Tecla(c, VK_TAB);
       },
       Hoje(), nullptr, false, true},
      {"caixa vazia: o calendario abre em hoje", true,
       [](auto* c) {
         Tecla(c, VK_DOWN, ssAlt);
         Tecla(c, VK_RETURN);
         Tecla(c, VK_TAB);
       },
       Hoje(), nullptr, false, true},
      {"apagada e Tab", false,
       [](auto* c) {
         Tecla(c, VK_DELETE);
         Tecla(c, VK_TAB);
       },
       "", nullptr, false, true},
  };
  return casos;
}

class CaixasData : public ::testing::TestWithParam<Caixa> {
 protected:
  void SetUp() override {
    tabela.FieldDefs().Add("DATA", data::ftDateTime);
    tabela.CreateDataSet();
    tabela.Append();
    tabela.Post();
    fonte.SetDataSet(&tabela);
  }

  TDateTimePicker* NovaCaixa(TForm* form, bool vazia) {
    TDateTimePicker* c = nullptr;
    switch (GetParam()) {
      case Caixa::Simples:
        c = new TDateTimePicker(form);
        break;
      case Caixa::Dados:
        c = new TDBDateEdit(form);
        break;
      case Caixa::Cx:
        c = new TcxDateEdit(form);
        break;
      case Caixa::CxDados:
        c = new TcxDBDateEdit(form);
        break;
    }
    c->SetParent(form);
    c->SetBounds(8, 8, 120, 24);
    tabela.Edit();
    if (vazia)
      tabela.FieldByName("DATA")->Clear();
    else
      tabela.FieldByName("DATA")->SetAsDateTime(rtl::EncodeDate(2025, 3, 15));
    tabela.Post();
    if (auto* d = dynamic_cast<TDBFieldBinding*>(c)) {
      d->SetDataSource(&fonte);
      d->SetDataField("DATA");
    } else {
      c->SetDateTime(vazia ? rtl::TDateTime(0.0) : rtl::EncodeDate(2025, 3, 15));
    }
    return c;
  }

  data::TMemoryTable tabela;
  data::TDataSource fonte;
};

TEST_P(CaixasData, TypedAndPickedAsAClerkDoes) {
  const bool podeVazia = GetParam() != Caixa::Simples;
  for (const Caso& caso : Casos()) {
    if (caso.vazia && !podeVazia) continue;
    SCOPED_TRACE(caso.nome);
    testsupport::ScriptedDialogs dialogos;
    auto* form = new TForm(nullptr);
    form->SetBounds(0, 0, 300, 120);
    TDateTimePicker* caixa = NovaCaixa(form, caso.vazia);
    auto* depois = new TEdit(form);
    depois->SetParent(form);
    depois->SetBounds(8, 40, 120, 24);
    int mudancas = 0;
    caixa->OnChange = [&](TObject*) { ++mudancas; };
    form->Show();
    caixa->SetFocus();
    if (caso.mensagem) dialogos.Expect(DialogKind::Exception, mrOk, caso.mensagem);
    caso.maos(caixa);
    // A plain picker is never empty: cleared and left, it takes its date back.
    const std::string esperado =
        caso.mostrado.empty() && !podeVazia ? std::string("15/03/2025") : caso.mostrado;
    EXPECT_EQ(caixa->Text(), esperado);
    EXPECT_EQ(form->ActiveControl() == caixa, caso.focoFica);
    if (caso.focoFica) {
      EXPECT_EQ(rtl::FormatDateTime("dd/mm/yyyy", caixa->Date()), "15/03/2025");
    } else if (esperado.empty()) {
      EXPECT_EQ(caixa->DateTime().Value, 0.0);
    } else {
      EXPECT_EQ(rtl::FormatDateTime("dd/mm/yyyy", caixa->Date()), esperado);
    }
    // A plain picker cleared takes its date back without a change.
    EXPECT_EQ(mudancas > 0, caso.mudou && !(esperado == "15/03/2025" && caso.mostrado.empty()));
    if (Dados(GetParam()) && !caso.focoFica) {
      data::TField* f = tabela.FieldByName("DATA");
      EXPECT_EQ(f->IsNull() ? std::string() : rtl::FormatDateTime("dd/mm/yyyy", f->AsDateTime()),
                esperado);
    }
    form->Free();
    if (tabela.State() != data::dsBrowse) tabela.Cancel();
  }
}

// The record is posted with the focus still in the box: what was typed is written.
// The data-aware kinds alone.
class CaixasDadosData : public CaixasData {};

TEST_P(CaixasDadosData, PostingWithTheFocusInTheBoxWritesWhatWasTyped) {
  auto* form = new TForm(nullptr);
  TDateTimePicker* caixa = NovaCaixa(form, true);
  form->Show();
  caixa->SetFocus();
  UserTypeChars(caixa, "03012027");
  tabela.Post();
  EXPECT_EQ(rtl::FormatDateTime("dd/mm/yyyy", tabela.FieldByName("DATA")->AsDateTime()),
            "03/01/2027");
  form->Free();
}

std::string NomeDoParametro(const ::testing::TestParamInfo<Caixa>& i) {
  return Nome(i.param);
}

INSTANTIATE_TEST_SUITE_P(Caixas, CaixasData,
                         ::testing::Values(Caixa::Simples, Caixa::Dados, Caixa::Cx,
                                           Caixa::CxDados),
                         NomeDoParametro);
INSTANTIATE_TEST_SUITE_P(Caixas, CaixasDadosData, ::testing::Values(Caixa::Dados, Caixa::CxDados),
                         NomeDoParametro);

}  // namespace
