#pragma once
// The fifth generation of the shared search dialog: as the second, with an initial sort
// column, a ROWID column never listed nor shown, and a search that leaves exactly one row
// accepting it at once.
#include <string>

#include "frame/search/C_Pesquisa.h"

class TF_PesquisaGlobal5 : public TPesquisaComum {
  VCL_CLASS(TF_PesquisaGlobal5, TPesquisaComum)
 public:
  explicit TF_PesquisaGlobal5(vcl::TComponent* AOwner);
  // The shared pointer is cleared when its owner takes the dialog with it.
  ~TF_PesquisaGlobal5() override;

  vcl::TSpeedButton* B_Localiza;  // "&Localizar"; enabled while a word is typed

  // As TF_PesquisaGlobal2::Open; OrderField: a column to sort by at first, or empty.
  rtl::Variant Open(const std::string& SQL, int ResultField, int DefaultField, int DefaultOperator,
                    pgStyle Style, const std::string& OrderField);
  // The same for a statement with parameters, bound by name from Parametros.
  rtl::Variant Open(const std::string& SQL, const data::TParams& Parametros, int ResultField,
                    int DefaultField, int DefaultOperator, pgStyle Style,
                    const std::string& OrderField);

  void FormShow(vcl::TObject* Sender);
  void B_LocalizaClick(vcl::TObject* Sender);
  void Pesquisa() override;

 private:
  void EscondeRowId();
};

extern TF_PesquisaGlobal5* F_PesquisaGlobal5;
