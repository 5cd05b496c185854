#pragma once
// The report elements the manager window's own printouts (freight letter, delivery receipt,
// stub list, pallet voucher) are laid out with, in millimetres from the band's top left.
#include <string>

#include "platform/data/DB.h"
#include "platform/print/Report.h"

namespace saidas {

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

// A picture (the company logo); the file may be set later, when the band prints.
inline print::TReportElement Imagem(const std::string& nome, double x, double y, double w, double h,
                                    const std::string& arquivo = "") {
  print::TReportElement e;
  e.Kind = print::TReportElement::TKind::Image;
  e.Name = nome;
  e.ImageFile = arquivo;
  e.Left = x;
  e.Top = y;
  e.Width = w;
  e.Height = h;
  return e;
}

}  // namespace saidas

namespace saidas {

// The current company's logo written to a picture file of that name in the temporary folder,
// for a report's image; empty without a logo or when it cannot be written (the report then
// prints without it).
std::string ArquivoLogotipo(const std::string& nome);

// Shows the report in the module's preview (which may print it too), or prints it straight to
// the printer (the default one when empty); the report's AfterPrint runs only when the pages went
// to a printer.
void Emite(print::TReport& relatorio, bool visualiza, const std::string& impressora);

// How a field of a report's query shows: a date as dd/mm/yyyy, a number in the pattern.
void FormataData(data::TDataSet& q, const char* campo);
void FormataNumero(data::TDataSet& q, const char* campo, const char* formato);

}  // namespace saidas
