#pragma once
// "Detalhes Imposto": one line of the inbound note's other and withheld taxes. The tax type
// sets a fixed rate or leaves it to the clerk, asks for a withholding code when it goes to the
// income-tax return, and the value follows base and rate unless "Alterar o valor do imposto" is
// ticked.
#include <string>

#include "frame/forms/C_DetailGrid2.h"
#include "platform/vcl/Vcl.h"

class TF_Nota_Entrada_Detalhe_Novo;

// FROM and WHERE of the tax types an inbound note may take: of the country (:PAIS), allowed on
// entries and for the note's category (:CATEGORIA), the codes `excluidos` (a list of constants)
// left out. The type's columns are T.*.
std::string OrigemTiposImpostoEntrada(const std::string& excluidos);

class TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo : public TF_DetailGrid2 {
  VCL_CLASS(TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo, TF_DetailGrid2)
 public:
  // Edits the current line of the window's other-tax grid.
  explicit TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo(TF_Nota_Entrada_Detalhe_Novo& janela);

  vcl::TDBEdit* DBEdit4;  // CODIGO_TIPO_IMPOSTO
  vcl::TSpeedButton* b_imposto;
  vcl::TDBText* DBText3;  // NOME_IMPOSTO
  vcl::TPanel* PanelCodigoRetencao;
  vcl::TDBEdit* DBEdit5;  // CODIGO_RETENCAO
  vcl::TSpeedButton* b_CodigoRetencao;
  vcl::TDBText* DBText1;                 // DESCRICAO_CODIGO_RETENCAO
  vcl::TDBEdit* DBEdit1;                 // BASE_CALCULO
  vcl::TDBEdit* DBEdit2;                 // ALIQUOTA
  vcl::TDBEdit* DBEdit3;                 // IMPOSTO_CREDITADO
  vcl::TDBCheckBox* chkLiberadoImposto;  // LIBERADO_IMPOSTO_CREDITADO
  double baseCalculo_Old = 0, baseCalculo_New = 0;
  double aliquota_Old = 0, aliquota_New = 0;

  void FormShow(vcl::TObject* Sender) override;
  void FormClose(vcl::TObject* Sender, vcl::TCloseAction& Action) override;
  void DBEdit4Exit(vcl::TObject* Sender);
  // The type's name, rate and withholding panel from the line's tax type, which must be one the
  // note's category may take. Leaving the field stops on a refused type and keeps the clerk
  // there; showing a stored line only tells, so that the line opens set up in full.
  void MostraTipoImposto(bool paraSeRecusado);
  void b_impostoClick(vcl::TObject* Sender);
  void DBEdit5Exit(vcl::TObject* Sender);
  void b_CodigoRetencaoClick(vcl::TObject* Sender);
  void DBEdit1Exit(vcl::TObject* Sender);
  void DBEdit2Exit(vcl::TObject* Sender);
  void chkLiberadoImpostoClick(vcl::TObject* Sender);

  // The line being edited (the current row of the window's Q_Outra_Tributacao).
  data::TDataSet& Linha() const;

 private:
  TF_Nota_Entrada_Detalhe_Novo& janela_;
  bool NotaFechada() const;  // situation "F" or "C"
  // The base or the rate left: a change unticks the manual value; the value follows.
  void BaseOuAliquotaAlterada(bool base);
  void CalculaValor();
};
