#pragma once
// "Atenção": the chosen invoices for which the NF-e text export wrote nothing, with a hint of
// the usual causes.
#include <array>
#include <string>
#include <vector>

#include "platform/vcl/Vcl.h"

// One row: the invoice key, "Nota: ...", "Série: ..." and "Destinatário: ...".
using TMnotaLinha = std::array<std::string, 4>;
using TMnota = std::vector<TMnotaLinha>;

class TF_NFe_Msg : public vcl::TForm {
  VCL_CLASS(TF_NFe_Msg, vcl::TForm)
 public:
  explicit TF_NFe_Msg(vcl::TComponent* AOwner);

  vcl::TLabel* Label1;
  vcl::TStringGrid* StringGrid1;
  vcl::TBitBtn* BitBtn_Dica;
  vcl::TBitBtn* BitBtn_Ok;
  vcl::TPanel* Panel_Dica;
  vcl::TGroupBox* GroupBox_Dica;
  vcl::TMemo* Memo_Dica;

  // The first mtx_linha rows of the list; the key is not shown.
  void preencher_grid(const TMnota& mtx_nota, int mtx_linha);

  void FormShow(vcl::TObject* Sender);
  void BitBtn_DicaClick(vcl::TObject* Sender);
  void BitBtn_OkClick(vcl::TObject* Sender);
};
