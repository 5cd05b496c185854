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

void TListagem::CriaRelatorio(const std::vector<TListagemColuna>& colunas, TReportPipeline* dados) {
  if (!dados) return;
  Relatorio.Pipeline = dados;
  Relatorio.PageHeader.Find("QRImage1")->ImageFile = Logotipo;
  TReportBand& header = Relatorio.ColumnHeader;
  TReportBand& detail = Relatorio.Detail;
  std::vector<TReportElement> titulos, valores;
  for (const TListagemColuna& c : colunas) {
    TReportElement label = Texto(c.Campo, c.Titulo, 0, c.Largura, 16, c.AlinhamentoTitulo);
    label.Font.Bold = true;
    // The grid may draw its titles in a narrower face than the page: the title is not cut.
    label.Width = std::max(label.Width, TextWidthMm(c.Titulo, label.Font));
    TReportElement data = label;
    data.Kind = TReportElement::TKind::DBText;
    data.Text.clear();
    data.Field = c.Campo;
    data.Font.Bold = false;
    data.Alinhamento = c.AlinhamentoDados;
    titulos.push_back(label);
    valores.push_back(data);
  }
  // A column as wide as the grid has it, or as its title and its widest value need in the
  // listing's fonts: a text wider than its column would lose its start or its end. The
  // widest few values of each column are kept to be measured again at a smaller size.
  constexpr size_t kMedidos = 3;
  const double folga = PixelsParaMm(4);
  std::vector<double> grade;  // as the grid has it, mm
  std::vector<std::vector<std::pair<double, std::string>>> largos(valores.size());
  for (const TReportElement& t : titulos) grade.push_back(t.Width);
  for (dados->First(); !dados->Eof(); dados->Next())
    for (size_t i = 0; i < valores.size(); ++i) {
      std::string texto = dados->Text(valores[i].Field);
      const double w = TextWidthMm(texto, valores[i].Font);
      auto& l = largos[i];
      if (l.size() == kMedidos && w <= l.back().first) continue;
      if (l.size() == kMedidos) l.pop_back();
      l.insert(std::upper_bound(l.begin(), l.end(), w,
                                [](double v, const auto& e) { return v > e.first; }),
               {w, std::move(texto)});
    }
  // The widths at a scale of the fonts, and their sum with the 10 pixels between columns (the
  // first at 1 pixel).
  const double passo = PixelsParaMm(10);
  auto larguras = [&](double escala) {
    std::vector<double> w;
    for (size_t i = 0; i < titulos.size(); ++i) {
      TReportFont titulo = titulos[i].Font, valor = valores[i].Font;
      titulo.Size *= escala;
      valor.Size *= escala;
      double precisa = TextWidthMm(titulos[i].Text, titulo);
      for (const auto& [medida, texto] : largos[i])
        precisa = std::max(precisa, TextWidthMm(texto, valor));
      w.push_back(std::max(grade[i] * escala, precisa + folga * escala));
    }
    return w;
  };
  auto ocupa = [&](const std::vector<double>& w, double escala) {
    double direita = PixelsParaMm(1) * escala;
    for (double x : w) direita += x;
    return direita + passo * escala * static_cast<double>(w.empty() ? 0 : w.size() - 1);
  };
  std::vector<double> w = larguras(1);
  if (ocupa(w, 1) > Relatorio.PrintableWidth() && !Relatorio.Paisagem) {
    Relatorio.Paisagem = true;
    for (const char* name : {"QRLabel5", "QRSysData1", "QRLabel6", "QRSysData2"})
      Relatorio.PageFooter.Find(name)->Left += PixelsParaMm(kLandscapeShiftPx);
  }
  // Columns that do not fit even across a landscape page are all drawn smaller, their texts
  // with them, so that none is left out (small sizes do not shrink texts quite in step: the
  // scale is tried again until they fit).
  double escala = 1;
  for (int tentativa = 0; tentativa < 8 && ocupa(w, escala) > Relatorio.PrintableWidth();
       ++tentativa) {
    escala *= Relatorio.PrintableWidth() / ocupa(w, escala) * 0.995;
    w = larguras(escala);
  }
  double left = PixelsParaMm(1) * escala;
  for (size_t i = 0; i < titulos.size(); ++i) {
    for (TReportElement* e : {&titulos[i], &valores[i]}) {
      e->Left = left;
      e->Width = w[i];
      e->Font.Size *= escala;
    }
    left += w[i] + passo * escala;
    header.Add(titulos[i]);
    detail.Add(valores[i]);
    impressas_.push_back(valores[i].Field);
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
