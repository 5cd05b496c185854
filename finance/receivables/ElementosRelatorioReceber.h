#pragma once
// The labels and data texts the receivables reports are laid out with (millimetres).
#include <string>

#include "platform/print/Report.h"

namespace relatorio_receber {

inline print::TReportElement Rotulo(const std::string& texto, double x, double y, double largura,
                                    bool negrito = false, double tamanho = 8) {
  print::TReportElement e;
  e.Name = "lbl" + texto;
  e.Text = texto;
  e.Left = x;
  e.Top = y;
  e.Width = largura;
  e.Height = 4.5;
  e.Font.Size = tamanho;
  e.Font.Bold = negrito;
  return e;
}

inline print::TReportElement Dado(const std::string& campo, double x, double y, double largura) {
  print::TReportElement e = Rotulo("", x, y, largura);
  e.Name = "db" + campo;
  e.Kind = print::TReportElement::TKind::DBText;
  e.Field = campo;
  return e;
}

}  // namespace relatorio_receber
