#pragma once
// "Nota Entrada Tributação Detalhe ": one tax line of the inbound note's upper tax group. The
// clerk adds an ICMS or IPI line of exempt ("Isentas") or other ("Outras") amounts with its
// base; the lines the database generated are shown and not changed here.
#include "frame/forms/C_DetailGrid2.h"
#include "platform/vcl/Vcl.h"

class TF_Nota_Entrada_Detalhe_Novo;

class TF_Nota_Entrada_Detalhe_Tributacao_Novo : public TF_DetailGrid2 {
  VCL_CLASS(TF_Nota_Entrada_Detalhe_Tributacao_Novo, TF_DetailGrid2)
 public:
  // Edits the current line of the window's tax-line grid.
  explicit TF_Nota_Entrada_Detalhe_Tributacao_Novo(TF_Nota_Entrada_Detalhe_Novo& janela);

  vcl::TPanel* PnlTributacao;
  vcl::TDBEdit* DBEdit1;             // BASE_CALCULO
  vcl::TDBRadioGroup* cx;            // CODIGO_TIPO_TRIBUTACAO
  vcl::TDBEdit* DBEdit2;             // ALIQUOTA
  vcl::TDBEdit* DBEdit3;             // IMPOSTO_CREDITADO
  vcl::TDBEdit* DBEdit4;             // ALIQUOTA_ICMS_CORRESP
  vcl::TDBEdit* DBEdit5;             // OBSERVACOES
  vcl::TDBRadioGroup* rtipoimposto;  // CODIGO_TIPO_IMPOSTO

  void FormShow(vcl::TObject* Sender) override;
  void B_NovoClick(vcl::TObject* Sender) override;
  // A line is editable while being added to a note that is not a freight note, or a manual
  // line of such a note; of the taxations only "Isentas" and "Outras" are offered.
  void HabilitaDesabilita();
  void rtipoimpostoClick(vcl::TObject* Sender);
  void cxExit(vcl::TObject* Sender);

 private:
  TF_Nota_Entrada_Detalhe_Novo& janela_;
  data::TDataSet& Linha() const;
};
