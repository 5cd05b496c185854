#pragma once
// One bank instruction of a receivable title ("Detalhes Instrução"): its date, code with the
// catalogue's description, complement and observation, edited on the title detail's
// instruction list and saved through the record editor's transaction.
#include <string>

#include "frame/forms/C_DetailGrid2.h"

class TF_Titulo_Receber_Novo_Detalhe_Instrucao : public TF_DetailGrid2 {
  VCL_CLASS(TF_Titulo_Receber_Novo_Detalhe_Instrucao, TF_DetailGrid2)
 public:
  // DS_Instrucao: the title detail's instruction list; titulo: the title row, whose state
  // (inserted or edited) decides the date.
  TF_Titulo_Receber_Novo_Detalhe_Instrucao(vcl::TComponent* AOwner, data::TDataSource* DS_Instrucao,
                                           data::TDataSet* titulo);
  ~TF_Titulo_Receber_Novo_Detalhe_Instrucao() override;

  vcl::TDBDateEdit* DBDateEdit1;  // DATA
  vcl::TDBEdit* DBEdit1;          // CODIGO_INSTRUCAO_COBRANCA
  vcl::TSpeedButton* b_instrucao;
  vcl::TDBEdit* DBEdit2;  // DESCRICAO
  vcl::TDBEdit* DBEdit3;  // COMPLEMENTO
  vcl::TDBMemo* DBMemo1;  // OBSERVACAO

  void FormShow(vcl::TObject* Sender) override;
  void B_NovoClick(vcl::TObject* Sender) override;
  void Novo() override;
  void DBEdit1Exit(vcl::TObject* Sender);
  void b_instrucaoClick(vcl::TObject* Sender);

 private:
  data::TDataSource* ds_;
  data::TDataSet* titulo_;
};

extern TF_Titulo_Receber_Novo_Detalhe_Instrucao* F_Titulo_Receber_Novo_Detalhe_Instrucao;

// "Operação não permitida! Usuário: "<user>", não tem permissão na instrução de cobrança:
// "<description>".  Por favor, verifique"
std::string MensagemSemPermissaoInstrucao(const std::string& descricao);
