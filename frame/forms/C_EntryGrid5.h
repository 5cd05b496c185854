#pragma once
// Generation 5 list window: it carries its own main query and a table of filter criteria, and
// its buttons follow the rights and whether the list has rows.
#include <functional>
#include <string>

#include "frame/forms/C_EntryGrid2.h"

// Where the "/* Clausula WHERE */" marker is added when a title click rewrites the SQL.
enum class TRegraWhere {
  SemMarcadorWhere,             // lists: when the text has no WHERE marker
  SemOrderByAposPrimeiraLinha,  // record editors: when no ORDER BY marker follows line 1
  SemOrderBy,                   // consult windows: when no ORDER BY marker was found
};
// Replaces the sort clause after the last "/* Clausula ORDER BY */" line with
// ORDER BY "campo" (and the direction, when given).
void OrdenaSQL5(rtl::TStringList& sql, const std::string& campo, const std::string& direcao,
                TRegraWhere regra);
// Sorts the query behind a data grid's column and reopens it.
void OrdenaPorTitulo5(vcl::TColumn* Column, TRegraWhere regra);

// The filter of the fifth generation: it filters `query` from the criteria rows (a copy of the
// list's) and answers whether the user confirmed. The dialog TF_FiltroGlobal2 unless a test
// puts another in its place.
using TFiltroGlobal2Hook =
    std::function<bool(vcl::TForm& dono, data::TQuery& query, data::TMemoryTable& criterios)>;
TFiltroGlobal2Hook SetFiltroGlobal2Hook(TFiltroGlobal2Hook hook);

// Empties `destino` and appends every row of `origem` field by field.
void CopiaCriterios(data::TDataSet& origem, data::TMemoryTable& destino);

class TF_EntryGrid5 : public TEntryGridComum {
  VCL_CLASS(TF_EntryGrid5, TEntryGridComum)
 public:
  explicit TF_EntryGrid5(vcl::TComponent* AOwner);

  data::TQuery* MainTable;  // on the shared session, cached updates through UPD_MainTable
  data::TDataSource* DS_MainTable;
  data::TUpdateSQL* UPD_MainTable;
  data::TMemoryTable* Q_Criterio_Filtro2;  // conector, campo, operador, valor1, valor2
  data::TUpdateSQL* Upd_Criterio;          // comments only: nothing reaches the database
  vcl::TsiLang* siLang_F_EntryGrid5;

  bool NO_Insert() const { return noInsert_; }
  bool NO_Update() const { return noUpdate_; }
  bool NO_Delete() const { return noDelete_; }

  // Sets the buttons from the rights and whether the list has a current row.
  void Ativa_Desativa_Botoes();
  void CliqueTitulo(vcl::TColumn* Column);
  void CliqueTituloCxGrid(vcl::TcxGridDBTableView* pGrid, vcl::TcxGridDBColumn* Column);

  void FormShow(vcl::TObject* Sender) override;
  virtual void FormClose(vcl::TObject* Sender, vcl::TCloseAction& Action);
  void B_FiltroClick(vcl::TObject* Sender) override;
  // Takes the focus off the current control so a pending edit is written; derived windows
  // then search.
  virtual void B_LocalizaClick(vcl::TObject* Sender);

 protected:
  data::TQuery* QueryPrincipal() const override { return MainTable; }
  std::string PrefixoListagem() const override;

 private:
  bool noInsert_ = false;
  bool noUpdate_ = false;
  bool noDelete_ = false;
};
