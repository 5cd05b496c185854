#pragma once
// The pick-list dialog the second and fifth generation of search dialogs are made of: a
// white tool strip with OK and Cancel, the search panel (column, operator, word, case option)
// and a read-only grid of every column of the query. The caller's SELECT is wrapped between
// the WHERE and ORDER BY markers; a search rewrites only its WHERE line, a title click only its
// ORDER BY line.
#include <string>

#include "frame/forms/C_Global_Form.h"
#include "frame/search/PesquisaSQL.h"
#include "platform/data/DBTables.h"

class TPesquisaComum : public vcl::TForm {
  VCL_CLASS(TPesquisaComum, vcl::TForm)
 public:
  vcl::TPanel* Panel_ToolBar;
  vcl::TPanel* Panel_TopToolBar;
  vcl::TToolBar* ToolBar1;
  vcl::TBevel* Bevel_Panel;
  vcl::TSpeedButton* B_OK;
  vcl::TSpeedButton* B_Cancela;
  vcl::TPanel* Panel1;
  vcl::TLabel* L_Campo;
  vcl::TComboBox* ComboBox1;  // columns of the query
  vcl::TLabel* L_Operador;
  vcl::TComboBox* ComboBox2;  // operators
  vcl::TLabel* L_Palavra;
  vcl::TEdit* Word_Search;
  vcl::TRadioButton* RadioMaiuscula;
  vcl::TRadioButton* RadioMinuscula;
  vcl::TRadioButton* RadioIdentico;
  vcl::TDBGrid* DBGrid1;
  vcl::TPopupMenu* PopupMenu1;  // the grid's and the form's: search, OK, Cancela
  vcl::TMenuItem* Pesquisar1;
  vcl::TMenuItem* OK1;
  vcl::TMenuItem* Cancela1;
  vcl::TPopupMenu* PopupMenu2;  // the word's: Localizar (Enter)
  vcl::TMenuItem* Localizar1;
  data::TQuery* Query;
  data::TDataSource* DataSource1;

  // The condition of the WHERE line for an operator text and a word (the word is bound).
  TPredicado Predicado(const std::string& operador, const std::string& valor) const {
    return PredicadoPesquisa(operador, valor);
  }

  virtual void B_OKClick(vcl::TObject* Sender);
  virtual void B_CancelaClick(vcl::TObject* Sender);
  // Runs the search: rewrites the WHERE line from the panel and reopens.
  virtual void Pesquisa();
  // Ascending sort by the clicked column; the WHERE line stays.
  virtual void DBGrid1TitleClick(vcl::TColumn* Column);

 protected:
  TPesquisaComum(vcl::TComponent* AOwner, const std::string& nome,
                 const std::vector<std::string>& operadores);
  // Rebuilds the query around the caller's SQL (ordem: a column to sort by, or empty) and
  // opens it; the caller's values are bound to its parameters of the same name, and stay bound
  // through searches and sorts.
  void MontaQuery(const std::string& sql, const std::string& ordem,
                  const data::TParams* parametros = nullptr);
  // The case option chosen.
  TCaixaPesquisa Caixa() const;
  // The column list from the query, entry `padrao` (1-based) chosen; the operator likewise.
  void PreencheColunas(int padrao);
  void EscolheOperador(int padrao);
  // Shows the dialog and answers column `campo` (1-based) of the accepted row; Null on
  // cancel. The query is closed afterwards.
  rtl::Variant Executa(int campo);
  // Search, then the grid takes the focus.
  void LocalizarEFocaGrade();
};
