#pragma once
// What a list drawn with the module's shared sheet shows the clerk: its rows in Verdana 8, even
// rows tinted and odd ones white (unless the window colours its rows itself), and the column
// headers in the header colour.
#include <gtest/gtest.h>

#include "platform/vcl/cxGrid.h"

namespace testsupport {

inline constexpr vcl::TColor kLinhaParCompartilhada = 15593713;
inline constexpr vcl::TColor kCabecalhoCompartilhado = 12377822;

// What of its rows' colours a window leaves to the sheet. Where it leaves the fill, an unselected
// even and odd row must both be shown.
enum class TCoresLinhas { DaFolha, SoFundoDaFolha, DaJanela };

inline void ConfereEstilosCompartilhados(const vcl::TcxGrid& grade,
                                         TCoresLinhas cores = TCoresLinhas::DaFolha) {
  const bool coresDasLinhas = cores != TCoresLinhas::DaJanela;
  SCOPED_TRACE(grade.Name());
  vcl::TcxGridDBTableView* v = grade.ActiveView();
  ASSERT_NE(v, nullptr);
  ASSERT_NE(v->StyleSheet(), nullptr) << "a lista não usa a folha compartilhada";
  // A master view draws its expander column first.
  const int coluna = v->DetailView() ? 1 : 0;
  const vcl::TcxGrid::TShownStyle cabecalho = grade.ShownHeaderStyle(coluna);
  EXPECT_EQ(cabecalho.Color, kCabecalhoCompartilhado);
  EXPECT_EQ(cabecalho.TextColor, vcl::clBlack);
  EXPECT_EQ(cabecalho.FontName, "Verdana");
  EXPECT_EQ(cabecalho.FontSize, 8);
  bool par = false, impar = false;
  for (int r = 0; r < v->ViewRowCount() && r < 6; ++r) {
    if (v->IsGroupRow(r) || v->CellPaint(r, 0).Selected) continue;
    SCOPED_TRACE(r);
    const vcl::TcxGrid::TShownStyle c = grade.ShownCellStyle(r, coluna);
    EXPECT_EQ(c.FontName, "Verdana");
    EXPECT_EQ(c.FontSize, 8);
    if (!coresDasLinhas) continue;
    EXPECT_EQ(c.Color, r % 2 == 0 ? kLinhaParCompartilhada : vcl::clWhite);
    if (cores == TCoresLinhas::DaFolha) {
      EXPECT_EQ(c.TextColor, vcl::clBlack);
    }
    (r % 2 == 0 ? par : impar) = true;
  }
  if (coresDasLinhas) {
    EXPECT_TRUE(par && impar) << "sem uma linha par e uma ímpar à mostra";
  }
}

}  // namespace testsupport
