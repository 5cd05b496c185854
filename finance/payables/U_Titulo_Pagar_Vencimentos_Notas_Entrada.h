#pragma once
// "Vencimentos da Nota de Entrada": every payable of the inbound invoice the current payable
// belongs to, read-only.
#include "frame/forms/C_Form5.h"
#include "platform/data/DBTables.h"
#include "platform/vcl/Vcl.h"

class TF_Titulo_Pagar_Vencimentos_Notas_Entrada : public TF_Single_Form5 {
  VCL_CLASS(TF_Titulo_Pagar_Vencimentos_Notas_Entrada, TF_Single_Form5)
 public:
  explicit TF_Titulo_Pagar_Vencimentos_Notas_Entrada(vcl::TComponent* AOwner);
  ~TF_Titulo_Pagar_Vencimentos_Notas_Entrada() override;

  double pb_Sequencial_Nota_Entrada = 0;
  data::TQuery* Q_VencimentosNotaEntrada;
  data::TDataSource* DS_VencimentosNotaEntrada;
  vcl::TDBGrid* DBGrid1;

  void FormShow(vcl::TObject* Sender) override;
};

extern TF_Titulo_Pagar_Vencimentos_Notas_Entrada* F_Titulo_Pagar_Vencimentos_Notas_Entrada;

// "Observação": the full note of one occurrence of a payable.
class TF_Titulo_Pagar_Ocorrencia : public TF_Single_Form5 {
  VCL_CLASS(TF_Titulo_Pagar_Ocorrencia, TF_Single_Form5)
 public:
  explicit TF_Titulo_Pagar_Ocorrencia(vcl::TComponent* AOwner);

  vcl::TMemo* mObservacao;

  void FormCreate(vcl::TObject* Sender) override;
};

// Shows the note in the viewer; an empty note opens nothing.
void MostraObservacaoOcorrencia(const std::string& observacao);
