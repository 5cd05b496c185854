#include "platform/print/Listagem.h"

#include <algorithm>
#include <utility>

namespace print {

namespace {

constexpr double kLandscapeShiftPx = 328;

TReportElement Texto(const std::string& name, const std::string& text, double leftPx,
                     double widthPx, double heightPx, TAlinhamento align = TAlinhamento::Esquerda) {
  TReportElement e;
  e.Name = name;
  e.Text = text;
  e.Left = PixelsParaMm(leftPx);
  e.Width = PixelsParaMm(widthPx);
  e.Height = PixelsParaMm(heightPx);
  e.Alinhamento = align;
  return e;
}

}  // namespace

double PixelsParaMm(double pixels) {
  return pixels * 25.4 / 96.0;
}

TListagem::TListagem(TGeracaoListagem geracao) {
  const bool cinco = geracao == TGeracaoListagem::Listagem5;
  Relatorio.Title = cinco ? "Visualização" : "";
  Relatorio.PrintIfEmpty = cinco;
  const double widthPx = Relatorio.PrintableWidth() * 96.0 / 25.4;

  TReportBand& header = Relatorio.PageHeader;
  header.Height = PixelsParaMm(cinco ? 66 : 49);
  TReportElement logo = Texto("QRImage1", "", 0, 146, 47);
  logo.Kind = TReportElement::TKind::Image;
  header.Add(logo);
  TReportElement title =
      Texto("QRLabel1", "Título do Relatório", 150, widthPx - 150, 24, TAlinhamento::Direita);
  title.Font.Size = 14;
  header.Add(title);

  TReportBand& columns = Relatorio.ColumnHeader;
  columns.Height = PixelsParaMm(cinco ? 20 : 18);
  columns.Background = 0xC0C0C0;  // silver
  Relatorio.Detail.Height = PixelsParaMm(cinco ? 17 : 14);

  TReportBand& footer = Relatorio.PageFooter;
  footer.Height = PixelsParaMm(cinco ? 33 : 34);
  TReportElement line = Texto("FrameLine", "", 0, widthPx, 1);
  line.Kind = TReportElement::TKind::Line;
  footer.Add(line);
  const double textTop = 8;
  auto add = [&](TReportElement e) {
    e.Top = PixelsParaMm(textTop);
    footer.Add(e);
  };
  add(Texto("QRLabel4", cinco ? " ZELTA - Sistemas Corporativos" : "ZELTA - Sistemas Corporativos",
            0, 250, 16));
  add(Texto("QRLabel5", "Emissão:", 300, 55, 16));
  TReportElement issued = Texto("QRSysData1", "", 355, 150, 16);
  issued.Kind = TReportElement::TKind::SysVar;
  issued.Var = TSysVar::DataHora;
  add(issued);
  add(Texto("QRLabel6", "Página:", 560, 50, 16));
  TReportElement page = Texto("QRSysData2", "", 610, widthPx - 610, 16, TAlinhamento::Direita);
  page.Kind = TReportElement::TKind::SysVar;
  page.Var = TSysVar::Pagina;
  add(page);
  for (auto& e : footer.Elements) e.Font.Size = 10;
  // A caption wider than its place at this size would run under the value after it.
  for (auto [rotulo, valor] : {std::pair{"QRLabel5", "QRSysData1"}, {"QRLabel6", "QRSysData2"}}) {
    TReportElement* r = footer.Find(rotulo);
    TReportElement* v = footer.Find(valor);
    const double fim = r->Left + TextWidthMm(r->Text, r->Font) + PixelsParaMm(4);
    if (fim > v->Left) {
      r->Width = fim - r->Left;
      v->Width -= fim - v->Left;  // its right edge stays
      v->Left = fim;
    }
  }
}

void TListagem::SetTitulo(const std::string& titulo) {
  Relatorio.PageHeader.Find("QRLabel1")->Text = titulo;
}

double TListagem::Direita(const TReportBand& band) const {
  double right = 0;
  for (const auto& e : band.Elements) right = std::max(right, e.Left + e.Width);
  return right;
}

void TListagem::CriaRelatorio(const std::vector<TListagemColuna>& colunas, TReportPipeline* dados) {
  if (!dados) return;
  Relatorio.Pipeline = dados;
  Relatorio.PageHeader.Find("QRImage1")->ImageFile = Logotipo;
  TReportBand& header = Relatorio.ColumnHeader;
  TReportBand& detail = Relatorio.Detail;
  for (const TListagemColuna& c : colunas) {
    // Each new element goes 10 pixels right of the rightmost one (the first at 1 pixel).
    const double left =
        header.Elements.empty() ? PixelsParaMm(1) : Direita(header) + PixelsParaMm(10);
    TReportElement label = Texto(c.Campo, c.Titulo, 0, c.Largura, 16, c.AlinhamentoTitulo);
    label.Left = left;
    label.Font.Bold = true;
    // The grid may draw its titles in a narrower face than the page: the title is not cut.
    label.Width = std::max(label.Width, TextWidthMm(c.Titulo, label.Font));
    TReportElement data = label;
    data.Kind = TReportElement::TKind::DBText;
    data.Text.clear();
    data.Field = c.Campo;
    data.Font.Bold = false;
    data.Alinhamento = c.AlinhamentoDados;
    if (data.Left + data.Width > Relatorio.PrintableWidth() && !Relatorio.Paisagem) {
      Relatorio.Paisagem = true;
      for (const char* name : {"QRLabel5", "QRSysData1", "QRLabel6", "QRSysData2"})
        Relatorio.PageFooter.Find(name)->Left += PixelsParaMm(kLandscapeShiftPx);
    }
    if (data.Left + data.Width > Relatorio.PrintableWidth()) continue;
    header.Add(label);
    detail.Add(data);
    impressas_.push_back(c.Campo);
  }
  // Header title and footer line reach across the wider page.
  const double width = Relatorio.PrintableWidth();
  Relatorio.PageFooter.Find("FrameLine")->Width = width;
  TReportElement* title = Relatorio.PageHeader.Find("QRLabel1");
  title->Width = width - title->Left;
}

TReportDocument TListagem::Prepara() {
  return Relatorio.Prepare();
}

}  // namespace print
