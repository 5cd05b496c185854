#pragma once
// The whole observation of one instruction of a receivable title ("Observação Instrução"),
// read-only, closed with "&Sair".
#include "frame/forms/C_Filter.h"
#include "platform/data/DBTables.h"

class TF_Titulo_Receber_Novo_Observacao_Instrucao : public TFilter {
  VCL_CLASS(TF_Titulo_Receber_Novo_Observacao_Instrucao, TFilter)
 public:
  TF_Titulo_Receber_Novo_Observacao_Instrucao(vcl::TComponent* AOwner,
                                              data::TDataSource* DS_Instrucao);

  vcl::TDBMemo* DBMemo1;  // OBSERVACAO

  void FormShow(vcl::TObject* Sender);
  void B_OKClick(vcl::TObject* Sender) override;
};

extern TF_Titulo_Receber_Novo_Observacao_Instrucao* F_Titulo_Receber_Novo_Observacao_Instrucao;
