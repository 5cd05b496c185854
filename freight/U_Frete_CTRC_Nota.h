#pragma once
// "Frete CTRC - Notas Fiscais Transportadas": one invoice a freight bill carries, in the
// detail's invoice rows. An NF-e of the company's own is picked from its outbound invoices, an
// NF-e of another issuer is given by its access key, and a paper invoice of model 1A is typed
// in with its values.
#include "frame/forms/C_DetailGrid2.h"
#include "platform/data/DBTables.h"
#include "platform/vcl/Vcl.h"

class TF_Fretes_CTRC_Detalhe;

class TF_Frete_CTRC_Nota : public TF_DetailGrid2 {
  VCL_CLASS(TF_Frete_CTRC_Nota, TF_DetailGrid2)
 public:
  explicit TF_Frete_CTRC_Nota(TF_Fretes_CTRC_Detalhe* detalhe);

  TF_Fretes_CTRC_Detalhe* Detalhe;
  vcl::TPanel* panelTipoNota;
  vcl::TDBRadioGroup* cxRadioEspecie;
  vcl::TPanel* panelNF;
  vcl::TPanel* panelNFe;
  vcl::TDBCheckBox* checkNotaPropria;
  vcl::TPanel* panelPropria;
  vcl::TPanel* panelTerceiro;
  vcl::TDBEdit* DBEdit1;  // own invoice's number
  vcl::TDBEdit* DBEdit2;  // another issuer's access key
  vcl::TSpeedButton* b_nota_saida;
  vcl::TLabel* Label46;  // the own NF-e's access key

  void FormShow(vcl::TObject* Sender) override;
  void FormClose(vcl::TObject* Sender, vcl::TCloseAction& Action) override;
  // Shows the panels of the model and of the own-invoice box.
  void Paineis(bool caixa);
  void LimparCampos();
  void b_nota_saidaClick(vcl::TObject* Sender);
  // The chosen outbound invoice (SEQUENCIAL_NOTA_SAIDA) becomes the row's invoice.
  void EscolheNotaSaida(const rtl::Variant& sequencial);
  void DBEdit1Exit(vcl::TObject* Sender);

 private:
  data::TQuery& Notas() const;
};
