#pragma once
// The labels, data texts and frames the billing reports are laid out with (millimetres).
#include <string>

#include "platform/print/Report.h"

namespace relatorio {

inline print::TReportElement Rotulo(const std::string& texto, double x, double y, double w,
                                    bool negrito = false, double tamanho = 8,
                                    double altura = 4.5) {
  print::TReportElement e;
  e.Kind = print::TReportElement::TKind::Label;
  e.Text = texto;
  e.Left = x;
  e.Top = y;
  e.Width = w;
  e.Height = altura;
  e.Font.Bold = negrito;
  e.Font.Size = tamanho;
  return e;
}

// Named after its field, so a laid-out page finds it.
inline print::TReportElement Campo(const std::string& campo, double x, double y, double w,
                                   print::TAlinhamento alinhamento = print::TAlinhamento::Esquerda,
                                   double tamanho = 8) {
  print::TReportElement e;
  e.Kind = print::TReportElement::TKind::DBText;
  e.Field = campo;
  e.Name = campo;
  e.Left = x;
  e.Top = y;
  e.Width = w;
  e.Height = 4.5;
  e.Font.Size = tamanho;
  e.Alinhamento = alinhamento;
  return e;
}

inline print::TReportElement Moldura(double x, double y, double w, double h) {
  print::TReportElement e;
  e.Kind = print::TReportElement::TKind::Frame;
  e.Left = x;
  e.Top = y;
  e.Width = w;
  e.Height = h;
  return e;
}

}  // namespace relatorio
