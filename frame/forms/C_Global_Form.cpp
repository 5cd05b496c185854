#include "frame/forms/C_Global_Form.h"

#include <algorithm>

#include "frame/DataModuleLibrary.h"
#include "platform/data/DBTables.h"

using namespace vcl;

TFaixaFerramentas MontaFaixaFerramentas(TForm* form, int larguraBotao) {
  form->SetCaption("<Inserir um Título>");
  form->SetBorderStyle(bsSingle);
  form->SetPosition(poScreenCenter);
  TFont font = form->Font();
  font.Name = "MS Sans Serif";
  font.Size = 8;
  form->SetFont(font);

  TFaixaFerramentas f;
  f.Panel_ToolBar = new TPanel(form);
  f.Panel_ToolBar->SetName("Panel_ToolBar");
  f.Panel_ToolBar->SetParent(form);
  f.Panel_ToolBar->SetAlign(alTop);
  f.Panel_ToolBar->SetHeight(37);
  f.Panel_ToolBar->SetColor(clWhite);
  f.Panel_ToolBar->SetBevelOuter(bvNone);

  f.Panel_TopToolBar = new TPanel(form);
  f.Panel_TopToolBar->SetName("Panel_TopToolBar");
  f.Panel_TopToolBar->SetParent(f.Panel_ToolBar);
  f.Panel_TopToolBar->SetAlign(alTop);
  f.Panel_TopToolBar->SetHeight(5);
  f.Panel_TopToolBar->SetColor(clWhite);
  f.Panel_TopToolBar->SetBevelOuter(bvNone);

  f.ToolBar1 = new TToolBar(form);
  f.ToolBar1->SetName("ToolBar1");
  f.ToolBar1->SetParent(f.Panel_ToolBar);
  f.ToolBar1->SetAlign(alTop);
  f.ToolBar1->SetHeight(30);
  f.ToolBar1->SetColor(clWhite);
  f.ToolBar1->ButtonWidth = larguraBotao;
  f.ToolBar1->ButtonHeight = 26;

  f.Bevel_Panel = new TBevel(form);
  f.Bevel_Panel->SetName("Bevel_Panel");
  f.Bevel_Panel->SetParent(f.Panel_ToolBar);
  f.Bevel_Panel->SetAlign(alBottom);
  f.Bevel_Panel->SetHeight(3);
  f.Bevel_Panel->SetShape(bsBottomLine);
  return f;
}

namespace {
int ProximaPosicao(TToolBar* bar) {
  int x = 0;
  for (TControl* c : bar->ControlList()) x = std::max(x, c->Left() + c->Width());
  return x;
}
}  // namespace

// The picture of a tool-strip button, by what its caption says it does.
TStockGlyph FiguraDoBotao(const std::string& caption) {
  std::string texto;
  for (char c : caption)
    if (c != '&') texto += c;
  static const std::pair<const char*, TStockGlyph> figuras[] = {
      {"Novo", TStockGlyph::New},
      {"Altera", TStockGlyph::Edit},
      {"Exclui", TStockGlyph::Delete},
      {"Grava", TStockGlyph::Save},
      {"Sair", TStockGlyph::Close},
      {"OK", TStockGlyph::Ok},
      {"Ok", TStockGlyph::Ok},
      {"Cancela", TStockGlyph::Cancel},
      {"Localiza", TStockGlyph::Find},
      {"Localizar", TStockGlyph::Find},
      {"Pesquisa", TStockGlyph::Find},
      {"Filtro", TStockGlyph::Filter},
      {"Imprime", TStockGlyph::Print},
      {"Visualiza", TStockGlyph::Preview},
      {"Detalhes", TStockGlyph::Details},
      {"Gráfico", TStockGlyph::Chart},
      {"Exportar", TStockGlyph::Export},
      {"Envia", TStockGlyph::Mail},
      {"Cancelar", TStockGlyph::Cancel},
      {"Legenda", TStockGlyph::Information},
      {"Arquivo Expedição", TStockGlyph::Export},
  };
  for (const auto& [nome, figura] : figuras)
    if (texto == nome) return figura;
  return TStockGlyph::None;
}

TSpeedButton* NovoBotaoFerramenta(TForm* form, TToolBar* bar, const std::string& nome,
                                  const std::string& caption, const std::string& hint) {
  auto* b = new TSpeedButton(form);
  b->SetName(nome);
  b->SetParent(bar);
  b->SetCaption(caption);
  b->SetHint(hint);
  b->SetShowHint(true);
  // Raised, with its picture: it reads as a button of a desktop tool strip, not as a label.
  b->SetFlat(false);
  b->SetBounds(ProximaPosicao(bar), 0, bar->ButtonWidth, bar->ButtonHeight);
  MudaLegendaBotao(b, caption);
  return b;
}

void MudaLegendaBotao(TSpeedButton* b, const std::string& caption) {
  b->SetCaption(caption);
  b->SetGlyph(FiguraDoBotao(caption));
  // Never narrower than picture and caption: a cut caption reads as nothing. Nor narrower
  // than it was: a button whose caption swaps would push the buttons after it to and fro.
  int largura = std::max(b->PreferredWidth(), b->Width());
  if (auto* bar = dynamic_cast<TToolBar*>(b->Parent()))
    largura = std::max(largura, bar->ButtonWidth);
  b->SetWidth(largura);
}

TBevel* NovoSeparadorFerramenta(TForm* form, TToolBar* bar, const std::string& nome) {
  auto* s = new TBevel(form);
  s->SetName(nome);
  s->SetParent(bar);
  s->SetShape(bsLeftLine);
  s->SetBounds(ProximaPosicao(bar), 0, 8, bar->ButtonHeight);
  return s;
}

void AvancaColunaGrade(TDBGrid* grid) {
  int n = grid->ColumnCount();
  if (n <= 0) return;
  int next = grid->SelectedIndex() + 1;
  grid->SetSelectedIndex(next >= n ? 0 : next);
}

void TeclaEnterAvanca(TForm* form, char16_t& Key, unsigned modo) {
  if (Key != u'\r') return;
  TWinControl* ativo = form->ActiveControl();
  if (ativo == nullptr) return;
  if (auto* grid = dynamic_cast<TDBGrid*>(ativo); grid && (modo & enGradeAvancaColuna)) {
    AvancaColunaGrade(grid);
    return;
  }
  if ((modo & enMemoMantem) && dynamic_cast<TCustomMemo*>(ativo)) return;
  if ((modo & enCxGridMantem) && dynamic_cast<TcxGrid*>(ativo)) return;
  Key = 0;
  try {
    form->SelectNext(true);
  } catch (const rtl::Exception&) {
    // Nothing else can take the focus: the key is simply used up.
  }
}

TDireitos LeDireitos() {
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT NVL(zelta.pkg_zelta.get_NO_INSERT,0) NO_INSERT,\n"
      "       NVL(zelta.pkg_zelta.get_NO_UPDATE,0) NO_UPDATE,\n"
      "       NVL(zelta.pkg_zelta.get_NO_DELETE,0) NO_DELETE\n"
      "  FROM DUAL");
  q.Open();
  auto proibido = [&q](const char* campo) {
    data::TField* f = q.FieldByName(campo);
    return !f->IsNull() && f->AsFloat() == 1.0;
  };
  return {proibido("NO_INSERT"), proibido("NO_UPDATE"), proibido("NO_DELETE")};
}

TF_Global_Form::TF_Global_Form(TComponent* AOwner) : TForm(AOwner) {
  SetName("F_Global_Form");
  TFaixaFerramentas f = MontaFaixaFerramentas(this);
  Panel_ToolBar = f.Panel_ToolBar;
  Panel_TopToolBar = f.Panel_TopToolBar;
  ToolBar1 = f.ToolBar1;
  Bevel_Panel = f.Bevel_Panel;
}

void TF_Global_Form::B_SairClick(TObject*) {
  Close();
}
