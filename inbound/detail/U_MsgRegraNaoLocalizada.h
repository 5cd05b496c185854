#pragma once
// The warning that not every entry-tax rule of the product being entered was found
// ("ATENÇÃO"): one box per missing rule, stacked from the top, with the values the look-up
// used — the note's entry date and category, the item's product and NCM, the states, the
// establishment's nature and enquadramento, the supplier. The item window creates it for each
// warning, with itself as owner; it frees itself when it closes.
#include "platform/data/DB.h"
#include "platform/vcl/Vcl.h"

class TF_MsgRegraNaoLocalizada : public vcl::TForm {
  VCL_CLASS(TF_MsgRegraNaoLocalizada, vcl::TForm)
 public:
  explicit TF_MsgRegraNaoLocalizada(vcl::TComponent* AOwner);
  ~TF_MsgRegraNaoLocalizada() override;

  // The note being edited and its current item; by default the intake list's note and the
  // detail window's item.
  data::TDataSet* Nota = nullptr;
  data::TDataSet* Item = nullptr;

  // Shows one box per missing rule and the dialog modally; the dialog is released afterwards.
  void ChamaTela(bool icms, bool ipi, bool pisCofins);

  vcl::TPanel* pnTopo;
  vcl::TImage* imgAtencao;
  vcl::TLabel* lblMensagem;
  vcl::TGroupBox* gbItem;
  vcl::TEdit* edtDataEntrada;
  vcl::TEdit* edtCategoria;
  vcl::TEdit* edtNomeCategoria;
  vcl::TEdit* edtMaterial;
  vcl::TEdit* edtNomeMaterial;
  vcl::TGroupBox* gbIcms;
  vcl::TEdit* edtUfOrigem;
  vcl::TEdit* edtUfDestino;
  vcl::TEdit* edtNcmIcms;
  vcl::TEdit* edtNatureza;
  vcl::TEdit* edtEnquadramentoIcms;
  vcl::TGroupBox* gbIpi;
  vcl::TEdit* edtNcmIpi;
  vcl::TEdit* edtFornecedorIpi;
  vcl::TEdit* edtRazaoSocialIpi;
  vcl::TGroupBox* gbPisCofins;
  vcl::TEdit* edtNcmPisCofins;
  vcl::TEdit* edtFornecedorPisCofins;
  vcl::TEdit* edtRazaoSocialPisCofins;
  vcl::TEdit* edtEnquadramentoPisCofins;
  vcl::TButton* btnOk;
};

extern TF_MsgRegraNaoLocalizada* F_MsgRegraNaoLocalizada;

// The texts of the note's codes as the warning shows them (empty for any other code).
std::string DescricaoNaturezaEstabelecimento(std::int64_t natureza);
std::string DescricaoEnquadramento(std::int64_t enquadramento);
