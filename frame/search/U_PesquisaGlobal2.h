#pragma once
// The second generation of the shared search dialog: the caller hands over a SELECT; the
// user narrows it by column, operator, case option and word and accepts one row, of which
// one column's value goes back.
#include <string>

#include "frame/search/C_Pesquisa.h"

class TF_PesquisaGlobal2 : public TPesquisaComum {
  VCL_CLASS(TF_PesquisaGlobal2, TPesquisaComum)
 public:
  explicit TF_PesquisaGlobal2(vcl::TComponent* AOwner);
  // The shared pointer is cleared when its owner takes the dialog with it.
  ~TF_PesquisaGlobal2() override;

  vcl::TButton* B_Pesquisa;  // "&Pesquisar", on the search panel

  // SQL: a complete SELECT (its aliases are the grid's titles and the column list);
  // ResultField: 1-based column returned; DefaultField, DefaultOperator: 1-based entries
  // chosen in the column and operator lists. Null when the user cancels. An error opening the
  // query reaches the caller and the dialog is not shown.
  rtl::Variant Open(const std::string& SQL, int ResultField, int DefaultField, int DefaultOperator,
                    pgStyle Style);
  // The same over a statement with :name parameters, bound from Parametros.
  rtl::Variant Open(const std::string& SQL, const data::TParams& Parametros, int ResultField,
                    int DefaultField, int DefaultOperator, pgStyle Style);

  void FormShow(vcl::TObject* Sender);
  void B_PesquisaClick(vcl::TObject* Sender);
};

extern TF_PesquisaGlobal2* F_PesquisaGlobal2;

// The dialog of a window's search button: created, shown with word search over the SELECT,
// freed. Column `ResultField` (1-based) of the accepted row, Null when the user cancels. The
// values of `parametros` are bound to the SELECT's parameters of the same name.
rtl::Variant PesquisaGlobal2(vcl::TComponent* AOwner, const std::string& SQL, int ResultField,
                             int DefaultField = 1, int DefaultOperator = 1,
                             const data::TParams* parametros = nullptr);
