#pragma once
// "Rateio de Frete": one inbound note whose goods the freight note of the detail window
// carried, picked by supplier and number. The link is stored only with a covered note found.
#include "frame/forms/C_DetailGrid2.h"
#include "platform/vcl/Vcl.h"

class TF_Nota_Entrada_Detalhe_Novo;

class TF_Nota_Entrada_Frete_Novo : public TF_DetailGrid2 {
  VCL_CLASS(TF_Nota_Entrada_Frete_Novo, TF_DetailGrid2)
 public:
  explicit TF_Nota_Entrada_Frete_Novo(TF_Nota_Entrada_Detalhe_Novo& janela);

  vcl::TDBEdit* DBEdit1;  // CODIGO_FORNECEDOR
  vcl::TSpeedButton* b_fornecedor;
  vcl::TDBText* DBText1;  // RAZAO_SOCIAL
  vcl::TDBEdit* DBEdit2;  // NOTA_ENTRADA
  vcl::TSpeedButton* b_Nota;

  void FormShow(vcl::TObject* Sender) override;
  void B_NovoClick(vcl::TObject* Sender) override;
  void B_GravaClick(vcl::TObject* Sender) override;
  void b_fornecedorClick(vcl::TObject* Sender);
  void DBEdit1Exit(vcl::TObject* Sender);
  void b_NotaClick(vcl::TObject* Sender);
  // The typed number made the covered note's key; stops, after saying why, when no note of
  // the supplier carries it.
  void ObtemSequencialNota();

 private:
  data::TQuery& Linha() const;
  // The covered note's columns the tab lists, from its key.
  void CopiaNota(double chave);
  TF_Nota_Entrada_Detalhe_Novo& janela_;
};

// The tab "Rateio de Frete" of the detail window: its list, buttons, pop-up and dialog.
void MontaFreteNotaEntrada(TF_Nota_Entrada_Detalhe_Novo& janela);
