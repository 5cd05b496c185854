#pragma once
// "Valores não retidos por Processos Administrativos/Judiciais": the amounts of one retention
// of an inbound item (principal "P" or additional "A") that administrative or judicial
// processes keep from being withheld, each row written as soon as it is posted or deleted.
#include <string>

#include "frame/forms/C_Form5.h"
#include "platform/data/DBTables.h"
#include "platform/vcl/Vcl.h"
#include "platform/vcl/cxGrid.h"

class TF_Nota_Entrada_Detalhe_Item_Processos : public TF_Single_Form5 {
  VCL_CLASS(TF_Nota_Entrada_Detalhe_Item_Processos, TF_Single_Form5)
 public:
  TF_Nota_Entrada_Detalhe_Item_Processos(vcl::TComponent* AOwner, double pCodigoEmpresa,
                                         const std::string& pTipo, double pSequencialItemEntrada);

  data::TQuery* qryItemProcesso;
  data::TUpdateSQL* updItemProcesso;
  data::TDataSource* dsItemProcesso;
  vcl::TcxGrid* grdProcessosItemEntrada;
  vcl::TcxGridDBTableView* grdProcessosItemEntradaView;
  vcl::TButton* b_add_obj_custo_empenho;  // "Adiciona"
  vcl::TButton* b_exc_obj_custo_empenho;  // "Exclui   "

  // The rows' amounts, from the first row to the last.
  double valorTotalDosProcessos();

  void FormShow(vcl::TObject* Sender) override;
  void B_SairClick(vcl::TObject* Sender) override;
  void b_add_obj_custo_empenhoClick(vcl::TObject* Sender);
  void b_exc_obj_custo_empenhoClick(vcl::TObject* Sender);
  // The search of the current row's process (the ellipsis of "Processo").
  void PesquisaProcesso();

 private:
  void BeforePost(data::TDataSet& d);
  void Aplica();

  double FSequencialItemEntrada;
  double FCodigoEmpresa;
  std::string FTipo;
};
