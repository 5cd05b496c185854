#pragma once
// The first generation of the shared search dialog: the caller writes its whole SELECT, with
// the bind :WordSearch filtering one column, into the dialog's query; the dialog only fills
// that bind from the word typed (always upper-cased) and the mode chosen.
#include <string>
#include <vector>

#include "frame/forms/C_Global_Form.h"
#include "platform/data/DBTables.h"

class TF_PesquisaGlobal : public vcl::TForm {
  VCL_CLASS(TF_PesquisaGlobal, vcl::TForm)
 public:
  explicit TF_PesquisaGlobal(vcl::TComponent* AOwner);
  // The shared pointer is cleared when its owner takes the dialog with it.
  ~TF_PesquisaGlobal() override;

  vcl::TPanel* Panel_ToolBar;
  vcl::TPanel* Panel_TopToolBar;
  vcl::TToolBar* ToolBar1;
  vcl::TBevel* Bevel_Panel;
  vcl::TSpeedButton* B_OK;
  vcl::TSpeedButton* B_Cancela;
  vcl::TPanel* Panel1;
  vcl::TLabel* L_Palavra;
  vcl::TEdit* Word_Search;
  vcl::TRadioButton* RadioConteudo;
  vcl::TRadioButton* RadioIniciado;
  vcl::TRadioButton* RadioFinalizado;
  vcl::TButton* B_Pesquisa;
  vcl::TDBGrid* DBGrid1;
  vcl::TPopupMenu* PopupMenu1;  // the grid's: Pesquisar (F3), OK (Enter), Cancela (Esc)
  vcl::TMenuItem* Pesquisar1;
  vcl::TMenuItem* OK1;
  vcl::TMenuItem* Cancela1;
  vcl::TPopupMenu* PopupMenu2;  // the search panel's: Localizar (Enter)
  vcl::TMenuItem* Localizar1;
  data::TQuery* Query;
  data::TDataSource* DataSource1;

  int ResultField = 1;      // 1-based column Open returns
  bool WordSearch = false;  // the search panel is offered
  std::vector<rtl::Variant> Results;

  // Shows the dialog: on OK the value of column ResultField of the current row (every column
  // kept in Results); Null on cancel. The query is closed afterwards.
  rtl::Variant Open();
  // Element index - 1 of Results.
  rtl::Variant GetResults(int index) const;

  void FormShow(vcl::TObject* Sender);
  void B_PesquisaClick(vcl::TObject* Sender);
  void B_OKClick(vcl::TObject* Sender);
  void B_CancelaClick(vcl::TObject* Sender);

 private:
  void PreencheParametro(const std::string& palavra);
};

extern TF_PesquisaGlobal* F_PesquisaGlobal;

// Re-sorts a grid whose dataset is a query by the clicked column, ascending and descending by
// turns; a reopening that fails shows "Erro no filtro!", puts the old SQL back and stops
// silently.
void OrdenaGridColuna(vcl::TDBGrid* Grid, vcl::TColumn* Column);
