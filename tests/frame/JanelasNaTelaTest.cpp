// The windows of the frame as a clerk sees them: where they open, what their tool strips show.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>

#include "frame/forms/C_Consult_Form5.h"
#include "frame/forms/C_Filter.h"
#include "frame/forms/C_Form.h"
#include "frame/forms/C_Print_Form5.h"
#include "frame/Modulo.h"
#include "frame/U_Erro.h"
#include "frame/U_ProcessarContabilizacaoInconsistencia.h"
#include "platform/print/Report.h"
#include "tests/frame/ClientesTeste.h"
#include "tests/support/Screenshot.h"

using namespace vcl;

namespace {

struct CasoJanela {
  const char* nome;
  std::function<TForm*()> cria;
};

class JanelasNaTela : public JanelaTest, public ::testing::WithParamInterface<CasoJanela> {};

// Each window opens centred on the screen, whole, and each button of its tool strip is a
// raised button with the picture its caption calls for.
TEST_P(JanelasNaTela, OpenCentredWithToolStripButtonsThatReadAsButtons) {
  TForm* f = GetParam().cria();
  // A list of the tests' own is narrower than its tool strip: widened as a real one is.
  if (auto* bar = dynamic_cast<TToolBar*>(f->FindComponent("ToolBar1"))) {
    int direita = 0;
    for (TControl* c : bar->Ordered()) direita = std::max(direita, c->Left() + c->Width());
    if (direita > f->ClientWidth()) f->SetClientWidth(direita + 8);
  }
  f->Show();
  const int largura = Screen->Width(), altura = Screen->Height();
  EXPECT_NEAR(f->Left(), (largura - f->Width()) / 2, 1);
  EXPECT_NEAR(f->Top(), (altura - f->Height()) / 2, 1);
  EXPECT_GE(f->Left(), 0);
  EXPECT_GE(f->Top(), 0);
  EXPECT_LE(f->Left() + f->Width(), largura);
  EXPECT_LE(f->Top() + f->Height(), altura);
  int botoes = 0;
  for (TControl* c : AllControls(f)) {
    auto* b = dynamic_cast<TSpeedButton*>(c);
    if (!b || !dynamic_cast<TToolBar*>(b->Parent())) continue;
    ++botoes;
    SCOPED_TRACE(b->Name());
    EXPECT_FALSE(b->Flat());
    EXPECT_NE(b->Glyph(), TStockGlyph::None) << b->Caption();
    EXPECT_TRUE(b->HasGlyph());
  }
  if (f->FindComponent("ToolBar1")) {
    EXPECT_GT(botoes, 0);
  }
  testsupport::Screenshot(*f, std::string("Janela_") + GetParam().nome);
  f->Free();
}

INSTANTIATE_TEST_SUITE_P(
    Janelas, JanelasNaTela,
    ::testing::Values(
        CasoJanela{"Single_Form", [] { return Create<TF_Single_Form>(nullptr); }},
        CasoJanela{"Consult_Form5", [] { return Create<TF_Consult_Form5>(nullptr); }},
        CasoJanela{"Print_Form5", [] { return Create<TF_Print_Form5>(nullptr); }},
        CasoJanela{"Filter", [] { return Create<TFilter>(nullptr); }},
        CasoJanela{"Lista2", [] { return Create<TF_Clientes>(nullptr); }},
        CasoJanela{"Lista5", [] { return Create<TF_Clientes5>(nullptr); }},
        CasoJanela{"Provisoria",
                   [] { return Create<TF_JanelaProvisoria>(nullptr, std::string("Faturamento")); }},
        CasoJanela{"Erro", [] { return Create<TF_Erro>(nullptr); }}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(FiguraDoBotaoTest, TheCaptionChoosesThePicture) {
  struct Caso {
    const char* caption;
    TStockGlyph figura;
  } casos[] = {
      {"&Novo", TStockGlyph::New},        {"&Altera", TStockGlyph::Edit},
      {"&Exclui", TStockGlyph::Delete},   {"&Grava", TStockGlyph::Save},
      {"&Sair", TStockGlyph::Close},      {"&OK", TStockGlyph::Ok},
      {"&Cancela", TStockGlyph::Cancel},  {"&Localiza", TStockGlyph::Find},
      {"&Filtro", TStockGlyph::Filter},   {"&Imprime", TStockGlyph::Print},
      {"&Visualiza", TStockGlyph::Preview}, {"E&xportar", TStockGlyph::Export},
      {"&Envia", TStockGlyph::Mail},      {"Outra coisa", TStockGlyph::None},
  };
  for (const Caso& c : casos) EXPECT_EQ(FiguraDoBotao(c.caption), c.figura) << c.caption;
}

// The error window has no border of its own: its background draws the frame, and the error
// icon is there, so it reads as an error and not as a white box.
TEST(ErroNaTela, TheBorderlessWindowDrawsItsFrameAndTheErrorIcon) {
  auto* f = Create<TF_Erro>(nullptr);
  EXPECT_EQ(f->BorderStyle(), bsNone);
  EXPECT_TRUE(f->Image1->HasPicture());
  EXPECT_EQ(f->Image1->PictureWidth(), 479);
  EXPECT_TRUE(f->Image2->HasPicture());
  EXPECT_EQ(f->Image2->PictureWidth(), 48);
  EXPECT_EQ(f->Memo1->BorderStyle(), bsNone);
  f->Free();
}

}  // namespace
