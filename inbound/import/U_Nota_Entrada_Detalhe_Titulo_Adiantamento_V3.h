#pragma once
// "Titulo Adiantamento" of the XML import: the supplier's open advance and contract titles
// that the import window found, for the clerk to pick those the note settles. "Adiciona no
// Vencimento" puts each liquidated one picked into the window's payables as an advance row,
// worth its open value up to the note total; the list then leaves out what the grid holds.
#include "frame/forms/C_Form.h"
#include "platform/data/DBTables.h"
#include "platform/vcl/DBGrids.h"
#include "platform/vcl/Vcl.h"

class TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo;

class TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3 : public TF_Single_Form {
  VCL_CLASS(TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3, TF_Single_Form)
 public:
  // `importacao`: the window whose advance list is shown and whose payables receive the rows.
  TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3(vcl::TComponent* AOwner,
                                                 TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo* importacao);

  vcl::TSpeedButton* btnAdicionaVencimento;  // "Adiciona no Vencimento"
  vcl::TDBGrid* DBGrid1;                     // several rows selectable
  data::TDataSource* DS_Titulo_Adiantamento;
  // The note total, set by the caller.
  double rVALOR_TOTAL = 0;

  void FormShow(vcl::TObject* Sender) override;
  void DBGrid1TitleClick(vcl::TColumn* Column);
  void btnAdicionaVencimentoClick(vcl::TObject* Sender);
  // The open values of the selected titles added up.
  double somaValorAbertoSelecionados();

 private:
  // Reopens the window's advance list and shows its values as money.
  void ReabreLista();
  TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo* importacao_;
};
