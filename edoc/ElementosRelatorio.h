#pragma once
// The report elements the manager window's own printouts (freight letter, delivery receipt,
// stub list, pallet voucher) are laid out with, in millimetres from the band's top left.
#include <string>

#include "platform/print/Report.h"

namespace relatorio {

inline print::TReportElement Rotulo(const std::string& nome, const std::string& texto, double x,
                                    double y, double w, double h, double tamanho = 8,
                                    bool negrito = false,
                                    print::TAlinhamento a = print::TAlinhamento::Esquerda) {
  print::TReportElement e;
  e.Kind = print::TReportElement::TKind::Memo;
  e.Name = nome;
  e.Text = texto;
  e.Left = x;
  e.Top = y;
  e.Width = w;
  e.Height = h;
  e.Font.Size = tamanho;
  e.Font.Bold = negrito;
  e.Alinhamento = a;
  e.Clip = true;
  return e;
}

// A text read from the pipeline's field of the current row.
inline print::TReportElement Dado(const std::string& campo, double x, double y, double w, double h,
                                  double tamanho = 8, bool negrito = false,
                                  print::TAlinhamento a = print::TAlinhamento::Esquerda) {
  print::TReportElement e = Rotulo(campo, "", x, y, w, h, tamanho, negrito, a);
  e.Field = campo;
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

inline print::TReportElement Linha(double x, double y, double w) {
  return Moldura(x, y, w, 0);
}

}  // namespace relatorio

namespace relatorio {

// The current company's logo written to a picture file of that name in the temporary folder,
// for a report's image; empty without a logo or when it cannot be written (the report then
// prints without it).
std::string ArquivoLogotipo(const std::string& nome);

}  // namespace relatorio
