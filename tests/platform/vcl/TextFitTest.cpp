// What a look at a window checks: each text shown whole in its control, each control inside the
// one that holds it; a control too narrow for its text is named, one that fits is not.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/TextFit.h"

using namespace vcl;

namespace {

struct Caso {
  const char* nome;
  // Puts one control named "Alvo" on the form, `largura` pixels wide.
  std::function<void(TForm&, int largura)> poe;
  int estreita;  // too narrow for its text
  int larga;     // wide enough
};

template <class T>
T* Poe(TForm& f, int largura, int altura = 22) {
  auto* c = new T(&f);
  c->SetName("Alvo");
  c->SetParent(&f);
  c->SetBounds(10, 10, largura, altura);
  return c;
}

const Caso kCasos[] = {
    {"Rotulo", [](TForm& f, int l) { Poe<TLabel>(f, l, 18)->SetCaption("Vencimento Original"); },
     60, 200},
    {"RotuloQuebrado",
     [](TForm& f, int l) {
       auto* r = Poe<TLabel>(f, 120, l);
       r->SetWordWrap(true);
       r->SetCaption("Não havendo atualizações o pedido será cancelado");
     },
     18, 80},
    {"Botao", [](TForm& f, int l) { Poe<TButton>(f, l, 25)->SetCaption("&Confirmar Faturamento"); },
     60, 220},
    {"Caixa", [](TForm& f, int l) { Poe<TCheckBox>(f, l)->SetCaption("Selecionar Todos"); }, 50,
     200},
    {"Opcao", [](TForm& f, int l) { Poe<TRadioButton>(f, l)->SetCaption("Valor Atualizado"); }, 50,
     200},
    {"Edicao", [](TForm& f, int l) { Poe<TEdit>(f, l)->SetText("FRIGORÍFICO VALE DO TAQUARI"); },
     60, 300},
    {"Grupo", [](TForm& f, int l) { Poe<TGroupBox>(f, l, 60)->SetCaption("Vencimentos da Carga"); },
     50, 250},
    {"Painel", [](TForm& f, int l) { Poe<TPanel>(f, l, 25)->SetCaption("Apto a Faturar"); }, 40,
     200},
    // A control placed past the right edge of the form's 400 pixels.
    {"ForaDoPai", [](TForm& f, int l) { Poe<TEdit>(f, 30)->SetLeft(l); }, 390, 300},
};

class TextFit : public ::testing::TestWithParam<Caso> {
 protected:
  std::vector<std::string> Cortes(int largura) {
    TForm* f = Create<TForm>(nullptr);
    f->SetBounds(0, 0, 400, 200);
    GetParam().poe(*f, largura);
    f->Show();
    std::vector<std::string> c = TextsCutOff(*f);
    f->Free();
    return c;
  }
};

TEST_P(TextFit, ANarrowControlIsNamedAndAWideOneIsNot) {
  const std::vector<std::string> estreita = Cortes(GetParam().estreita);
  ASSERT_EQ(estreita.size(), 1u) << ::testing::PrintToString(estreita);
  EXPECT_EQ(estreita[0].rfind("Alvo", 0), 0u) << estreita[0];
  const std::vector<std::string> larga = Cortes(GetParam().larga);
  EXPECT_TRUE(larga.empty()) << ::testing::PrintToString(larga);
}

INSTANTIATE_TEST_SUITE_P(Controles, TextFit, ::testing::ValuesIn(kCasos),
                         [](const auto& i) { return std::string(i.param.nome); });

// What is hidden is not looked at: a narrow label on a hidden panel, or hidden itself.
TEST(TextFitHidden, WhatIsNotShowingIsLeftAlone) {
  TForm* f = Create<TForm>(nullptr);
  f->SetBounds(0, 0, 400, 200);
  auto* painel = new TPanel(f);
  painel->SetParent(f);
  painel->SetBounds(0, 0, 300, 100);
  auto* dentro = new TLabel(f);
  dentro->SetParent(painel);
  dentro->SetBounds(4, 4, 20, 16);
  dentro->SetCaption("Quantidade de Parcelas");
  auto* oculto = new TLabel(f);
  oculto->SetParent(f);
  oculto->SetBounds(4, 120, 20, 16);
  oculto->SetCaption("Valor Contrato");
  oculto->SetVisible(false);
  painel->SetVisible(false);
  f->Show();
  EXPECT_TRUE(TextsCutOff(*f).empty()) << ::testing::PrintToString(TextsCutOff(*f));
  painel->SetVisible(true);
  EXPECT_EQ(TextsCutOff(*f).size(), 1u);
  f->Free();
}

}  // namespace
