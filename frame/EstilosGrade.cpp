#include "frame/EstilosGrade.h"

#include "platform/vcl/cxGrid.h"
#include "platform/vcl/cxStyles.h"

using namespace vcl;

namespace {

// The colours of the main styles, as BGR integers.
constexpr TColor kLinhaPar = 15593713;
constexpr TColor kRodape = 13160660;
constexpr TColor kAgrupamento = 10841658;
constexpr TColor kCabecalho = 12377822;
constexpr TColor kSelecao = 6956042;

struct TEstiloGrade {
  TColor fundo;
  TColor texto;
};

// cxStyle1 to cxStyle12, in Verdana 8; cxStyle13 to cxStyle23 are the first eleven again in
// Tahoma 8, for the windows that draw in that face.
constexpr TEstiloGrade kPrincipais[] = {
    {clWhite, clBlack},       // 1 content
    {kLinhaPar, clBlack},     // 2 even rows
    {clWhite, clBlack},       // 3 odd rows
    {kRodape, clBlack},       // 4 footer
    {clGray, kRodape},        // 5 group rows
    {kAgrupamento, clWhite},  // 6 group-by box
    {kCabecalho, clBlack},    // 7 header
    {kSelecao, clWhite},      // 8 inactive selection
    {kRodape, clBlack},       // 9 indicator
    {clWhite, kSelecao},      // 10 preview
    {kSelecao, clWhite},      // 11 selection
    {kCabecalho, clBlack},    // 12 band header, as the column headers under it
};

TcxStyle* Estilo(TcxStyleRepository& r, int n) {
  return r.Style("cxStyle" + std::to_string(n));
}

template <class Folha>
Folha* Monta(TcxStyleRepository& r, const char* nome, bool bandas) {
  auto* f = r.CreateStyleSheet<Folha>(nome);
  TcxGridTableViewStyles& s = f->Styles;
  s.Content = Estilo(r, 1);
  s.ContentEven = Estilo(r, 2);
  s.ContentOdd = Estilo(r, 3);
  s.Inactive = Estilo(r, 8);
  s.Selection = Estilo(r, 11);
  s.Footer = Estilo(r, 4);
  s.Group = Estilo(r, 5);
  s.GroupByBox = Estilo(r, 6);
  s.Header = Estilo(r, 7);
  s.Indicator = Estilo(r, 9);
  s.Preview = Estilo(r, 10);
  if (bandas) s.BandHeader = Estilo(r, 12);
  return f;
}

TcxStyleRepository*& Registrado() {
  static TcxStyleRepository* r = nullptr;
  return r;
}

}  // namespace

void MontaEstilosGrade(TcxStyleRepository& repositorio) {
  auto cria = [&](int n, const TEstiloGrade& e, const char* face) {
    TcxStyle* s = repositorio.CreateStyle("cxStyle" + std::to_string(n));
    s->SetColor(e.fundo);
    s->SetTextColor(e.texto);
    s->SetFont(TFont{face, 8, e.texto, 0});
  };
  for (int i = 0; i < 12; ++i) cria(i + 1, kPrincipais[i], "Verdana");
  for (int i = 0; i < 11; ++i) cria(i + 13, kPrincipais[i], "Tahoma");
  Monta<TcxGridTableViewStyleSheet>(repositorio, "Default", false);
  Monta<TcxGridBandedTableViewStyleSheet>(repositorio, "Default2", true);
}

void SetEstilosGrade(TcxStyleRepository* repositorio) {
  Registrado() = repositorio;
}

TcxStyleRepository& EstilosGrade() {
  if (TcxStyleRepository* r = Registrado()) return *r;
  static TcxStyleRepository* proprio = [] {
    auto* r = new TcxStyleRepository(nullptr);
    r->SetName("Main_StyleRepository");
    MontaEstilosGrade(*r);
    return r;
  }();
  return *proprio;
}

TcxGridTableViewStyleSheet* FolhaEstilos(const std::string& nome) {
  return EstilosGrade().StyleSheet(nome);
}

void AplicaFolhaEstilos(TcxGridDBTableView& view) {
  const bool bandas = dynamic_cast<TcxGridDBBandedTableView*>(&view) != nullptr;
  view.SetStyleSheet(FolhaEstilos(bandas ? "Default2" : "Default"));
}

void AplicaFolhasEstilos(TComponent& janela) {
  for (int i = 0; i < janela.ComponentCount(); ++i)
    if (auto* v = dynamic_cast<TcxGridDBTableView*>(janela.Components(i)); v && !v->StyleSheet())
      AplicaFolhaEstilos(*v);
}
