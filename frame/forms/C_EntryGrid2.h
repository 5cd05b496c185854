#pragma once
// List windows: the rows of one query in a grid, with new, alter, delete, filter, print and
// exit; the rights of the user set the buttons, and a title click sorts by rewriting the SQL.
// TF_EntryGrid2 and TF_EntryGrid5 share TEntryGridComum.
#include <functional>
#include <string>

#include "frame/forms/C_Global_Form.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/StringList.h"

// Sort clause of a list's SQL text, second generation: the clause after the
// "/* Clausula ORDER BY */" marker is replaced (or the whole text is wrapped as
// "SELECT * FROM (" text ") X" when there is no marker yet). With `alterna` a second sort on
// the same column reverses it.
std::string OrdenaSQL2(const std::string& sql, const std::string& campo, bool alterna);

// What the filter dialog is handed and what it gives back.
struct TPedidoFiltroGlobal {
  data::TQuery* Query = nullptr;  // the query being filtered
  std::string SQL_MAINTABLE;      // the list's SQL as it was when the list was shown
  std::string Criterio;           // the last criterion typed
  std::string CONDICAO_EXTRA;     // a condition imposed by program
  rtl::TStringList Ordem;         // the chosen sort list
  bool MostraDialogo = true;      // false: computed as if OK were pressed
};
struct TRespostaFiltroGlobal {
  std::string SQL;  // the new SQL text (the old one when cancelled)
  std::string Criterio;
  rtl::TStringList Ordem;
  data::TParams Parametros;  // values the new SQL binds besides the list's own parameters
};
// The filter dialog of the second generation (TF_FiltroGlobal) unless a test puts another
// answer in its place.
using TFiltroGlobalHook = std::function<TRespostaFiltroGlobal(const TPedidoFiltroGlobal&)>;
TFiltroGlobalHook SetFiltroGlobalHook(TFiltroGlobalHook hook);

// The grid listing of the module and its preview, unless a test puts another in its place.
struct TPedidoListagem {
  vcl::TForm* Janela = nullptr;
  std::string Titulo;
  vcl::TDBGrid* Grid = nullptr;
  vcl::TcxGridDBTableView* cxGridTV = nullptr;
  vcl::TcxGridDBTableView* cxGridBandTV = nullptr;
  bool Geracao5 = false;  // the list is of the fifth generation
};
using TListagemHook = std::function<void(const TPedidoListagem&)>;
TListagemHook SetListagemHook(TListagemHook hook);
void ImprimeListagem(const TPedidoListagem& pedido);

class TEntryGridComum : public vcl::TForm {
  VCL_CLASS(TEntryGridComum, vcl::TForm)
 public:
  enum class TGeracao { G2, G5 };

  vcl::TPanel* Panel_ToolBar;
  vcl::TPanel* Panel_TopToolBar;
  vcl::TToolBar* ToolBar1;
  vcl::TBevel* Bevel_Panel;
  vcl::TSpeedButton* B_Novo;  // derived windows bind it
  vcl::TSpeedButton* B_Altera;
  vcl::TSpeedButton* B_Exclui;
  vcl::TBevel* Separador1;
  vcl::TSpeedButton* B_Localiza = nullptr;            // generation 5
  vcl::TSpeedButton* B_Pesquisa_Principal = nullptr;  // generation 5, hidden
  vcl::TSpeedButton* B_Filtro;
  vcl::TSpeedButton* B_Print;
  vcl::TBevel* Separador2;
  vcl::TSpeedButton* B_Sair;
  vcl::TPopupMenu* PopupMenu1;
  vcl::TMenuItem* Novo1;
  vcl::TMenuItem* Altera1;
  vcl::TMenuItem* Exclui1;
  vcl::TMenuItem* N1;
  vcl::TMenuItem* Filtro1;
  vcl::TMenuItem* Imprime1;
  vcl::TMenuItem* N2;
  vcl::TMenuItem* Sair1;

  // The grid whose visible columns the listing prints; the derived window sets one.
  vcl::TDBGrid* Grid = nullptr;
  vcl::TcxGridDBTableView* cxGridTV = nullptr;
  vcl::TcxGridDBTableView* cxGridBandTV = nullptr;
  // The note of an audit-log entry, composed by derived windows.
  std::string Log_Zelta;

  virtual void FormCreate(vcl::TObject* Sender);
  virtual void FormShow(vcl::TObject* Sender) = 0;
  virtual void FormDestroy(vcl::TObject* Sender);
  virtual void FormKeyPress(vcl::TObject* Sender, char16_t& Key);
  virtual void B_SairClick(vcl::TObject* Sender);
  virtual void B_FiltroClick(vcl::TObject* Sender) = 0;
  virtual void B_PrintClick(vcl::TObject* Sender);
  virtual void B_AlteraClick(vcl::TObject* Sender);
  virtual void B_ExcluiClick(vcl::TObject* Sender);
  void Novo1Click(vcl::TObject* Sender);
  void Altera1Click(vcl::TObject* Sender);
  void Exclui1Click(vcl::TObject* Sender);
  void Filtro1Click(vcl::TObject* Sender);
  void Imprime1Click(vcl::TObject* Sender);
  void Sair1Click(vcl::TObject* Sender);

 protected:
  TEntryGridComum(vcl::TComponent* AOwner, TGeracao geracao);
  virtual data::TQuery* QueryPrincipal() const = 0;
  virtual std::string PrefixoListagem() const { return "Listagem "; }

 private:
  TGeracao geracao_;
};

class TF_EntryGrid2 : public TEntryGridComum {
  VCL_CLASS(TF_EntryGrid2, TEntryGridComum)
 public:
  explicit TF_EntryGrid2(vcl::TComponent* AOwner);

  vcl::TMenuItem* N3;
  vcl::TMenuItem* Permisses1;

  data::TQuery* MainTable = nullptr;        // assigned by the derived window before showing
  data::TQuery* MainTableFiltro = nullptr;  // what filter and sort rewrite; MainTable if unset
  std::string SQL_INICIAL_Filtro;
  std::string ULTIMO_CRITERIO_Filtro;
  std::string ULTIMO_ORDER_BY_Filtro;  // comma text of field names (" desc" for descending)
  std::string ULTIMA_CONDICAO_EXTRA;
  bool NO_Insert = false;
  bool NO_Update = false;
  bool NO_Delete = false;

  void SetMaintableFiltro(data::TQuery* Query) { MainTableFiltro = Query; }
  std::string GetSQLPrincipal() const { return SQL_INICIAL_Filtro; }
  std::string GetCriterioFiltro() const { return ULTIMO_CRITERIO_Filtro; }
  // Filters the list by program with an extra condition, without showing the dialog.
  void AplicaFiltro(const std::string& Condicao);
  // Reads the current row of MainTable again from the database; pChaveUnica names the key.
  void AtualizaValueFields(const std::string& pChaveUnica);
  // Title click of a data grid: sorts by the column, ascending then descending.
  void OnCliqueTitulo(vcl::TColumn* Column);

  void FormShow(vcl::TObject* Sender) override;
  void B_FiltroClick(vcl::TObject* Sender) override;

 protected:
  data::TQuery* QueryPrincipal() const override { return MainTable; }

 private:
  void Filtra(bool mostraDialogo, const std::string& condicaoExtra);
};

// Sorts ascending by the clicked column of a data grid (for derived windows' own title-click
// handlers); a list that owns the query remembers the column as its sort order.
void OrdenaGrid(vcl::TColumn* Column);
