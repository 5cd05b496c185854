#pragma once
// "Detalhes Ocorrências": one occurrence of a payable, entered on the detail window's
// occurrence query. Some occurrence types make the database change the title; the detail
// window reloads the title after each change.
#include "frame/forms/C_DetailGrid2.h"
#include "platform/data/DBTables.h"
#include "platform/vcl/Vcl.h"

class TF_Titulo_Pagar_Detalhe;

class TF_Titulo_Pagar_Detalhe_Ocorrencia : public TF_DetailGrid2 {
  VCL_CLASS(TF_Titulo_Pagar_Detalhe_Ocorrencia, TF_DetailGrid2)
 public:
  TF_Titulo_Pagar_Detalhe_Ocorrencia(vcl::TComponent* AOwner, TF_Titulo_Pagar_Detalhe& detalhe);

  vcl::TDBEdit* DBEdit1;  // type code
  vcl::TSpeedButton* b_ocorrencia;
  vcl::TLabel* lblDescricao;
  vcl::TDBDateEdit* DBDateEdit1;    // date
  vcl::TMaskEdit* AdrockMaskEdit1;  // complement
  vcl::TDBMemo* DBMemo1;            // note

  data::TQuery& Linha() const;

  void FormCreate(vcl::TObject* Sender) override;
  void FormShow(vcl::TObject* Sender) override;
  void B_NovoClick(vcl::TObject* Sender) override;
  void b_ocorrenciaClick(vcl::TObject* Sender);
  void DBEdit1Exit(vcl::TObject* Sender);
  void AdrockMaskEdit1Change(vcl::TObject* Sender);

 private:
  TF_Titulo_Pagar_Detalhe& detalhe_;
};

// The refusal of a type the session user may not use.
std::string MensagemSemPermissaoOcorrencia(const std::string& usuario,
                                           const std::string& descricao);
