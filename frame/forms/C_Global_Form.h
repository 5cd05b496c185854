#pragma once
// The bare frame of the second generation of plain windows, and what every base window
// of the module is made of: the white tool strip, tool-bar buttons and dividers, the Enter key
// that moves the focus, and the user's insert/update/delete rights.
#include <string>

#include "platform/vcl/Vcl.h"

// The white strip across the top of a window: Panel_ToolBar holding Panel_TopToolBar,
// ToolBar1 and Bevel_Panel.
struct TFaixaFerramentas {
  vcl::TPanel* Panel_ToolBar = nullptr;
  vcl::TPanel* Panel_TopToolBar = nullptr;
  vcl::TToolBar* ToolBar1 = nullptr;
  vcl::TBevel* Bevel_Panel = nullptr;
};

// Gives `form` the common frame (caption, border, position, font) and builds its tool strip.
TFaixaFerramentas MontaFaixaFerramentas(vcl::TForm* form, int larguraBotao = 70);
// A tool-strip button with the picture its caption calls for, appended to the right end of
// the tool bar.
vcl::TSpeedButton* NovoBotaoFerramenta(vcl::TForm* form, vcl::TToolBar* bar,
                                       const std::string& nome, const std::string& caption,
                                       const std::string& hint);
// Another caption for a tool-strip button, with the picture and width that go with it.
void MudaLegendaBotao(vcl::TSpeedButton* b, const std::string& caption);
// The picture a tool-strip button with this caption shows ("&Sair": close).
vcl::TStockGlyph FiguraDoBotao(const std::string& caption);
// A divider appended to the right end of the tool bar.
vcl::TBevel* NovoSeparadorFerramenta(vcl::TForm* form, vcl::TToolBar* bar, const std::string& nome);

// How the Enter key of a form's key preview behaves, as flags. By default it is swallowed and
// the focus moves to the next control in tab order.
enum TEnter : unsigned {
  enGradeAvancaColuna = 1,  // in a data grid: next column (wrapping), the grid keeps the key
  enMemoMantem = 2,         // a memo keeps the key (a line break)
  enCxGridMantem = 4,       // the grid pack's grid keeps the key
};
void TeclaEnterAvanca(vcl::TForm* form, char16_t& Key, unsigned modo);
constexpr unsigned kEnterGeracao2 = enGradeAvancaColuna;
constexpr unsigned kEnterGeracao5 = enGradeAvancaColuna | enMemoMantem | enCxGridMantem;
// Moves the selected column of a data grid one to the right, wrapping to the first.
void AvancaColunaGrade(vcl::TDBGrid* grid);

// The current user's rights on the current program; true forbids.
struct TDireitos {
  bool NO_Insert = false;
  bool NO_Update = false;
  bool NO_Delete = false;
};
// Reads the three rights with one query on the shared session (a null counts as allowed).
TDireitos LeDireitos();

// Generation 2 bare frame: the tool strip and nothing else.
class TF_Global_Form : public vcl::TForm {
  VCL_CLASS(TF_Global_Form, vcl::TForm)
 public:
  explicit TF_Global_Form(vcl::TComponent* AOwner);

  vcl::TPanel* Panel_ToolBar;
  vcl::TPanel* Panel_TopToolBar;
  vcl::TToolBar* ToolBar1;
  vcl::TBevel* Bevel_Panel;

  virtual void B_SairClick(vcl::TObject* Sender);
};
