#pragma once
// "Acompanhamento de Cobrança": the collection follow-up comment of a receivable title and the
// date of the next follow-up, written on the title detail's comment rows (Ds_Comentario).
#include "frame/forms/C_DetailGrid5.h"
#include "platform/data/DBTables.h"
#include "platform/vcl/Vcl.h"

class TF_Acompanhamento_Titulo_Receber : public TF_DetailGrid5 {
  VCL_CLASS(TF_Acompanhamento_Titulo_Receber, TF_DetailGrid5)
 public:
  TF_Acompanhamento_Titulo_Receber(vcl::TComponent* AOwner, data::TDataSource* Ds_Comentario);
  ~TF_Acompanhamento_Titulo_Receber() override;

  vcl::TLabel* Label1;
  vcl::TDBMemo* DBRichEdit1;  // the comment
  vcl::TCheckBox* cbProxAcompanhamento;
  vcl::TDBDateEdit* DBEDATA_PROX_OCORRENCIA;

  void FormShow(vcl::TObject* Sender) override;
  void cbProxAcompanhamentoClick(vcl::TObject* Sender);

 private:
  void HabilitaData(bool habilita);
};

extern TF_Acompanhamento_Titulo_Receber* F_Acompanhamento_Titulo_Receber;
