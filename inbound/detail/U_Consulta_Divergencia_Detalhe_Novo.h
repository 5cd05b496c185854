#pragma once
// "Detalhes Divergências": the divergences of an inbound note that the purchasing console does
// not handle yet, shown after a closing that left divergences or warnings.
#include "frame/forms/C_Form.h"
#include "platform/data/DBTables.h"
#include "platform/vcl/Vcl.h"
#include "platform/vcl/cxGrid.h"

class TF_Consulta_Divergencia_Detalhe_Novo : public TF_Single_Form {
  VCL_CLASS(TF_Consulta_Divergencia_Detalhe_Novo, TF_Single_Form)
 public:
  explicit TF_Consulta_Divergencia_Detalhe_Novo(vcl::TComponent* AOwner);

  data::TQuery* Q_Compra;  // parameter SEQUENCIAL_NOTA_ENTRADA
  data::TDataSource* DS_Compra;
  vcl::TcxGrid* grdDivergencias;
  vcl::TcxGridDBTableView* view_Conferencia;

  // Lists the note's divergences and shows the dialog modally.
  void Mostra(double sequencialNota);
  void FormShow(vcl::TObject* Sender) override;
};

// Obligatory divergences red, others black; the focused row white on dark blue.
void PintaLinhaDivergencia(vcl::TcxGridDBTableView* view, bool selecionada,
                           vcl::TCellStyle& estilo);
