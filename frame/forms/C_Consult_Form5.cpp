#include "frame/forms/C_Consult_Form5.h"

#include "frame/forms/C_EntryGrid5.h"

using namespace vcl;

TF_Consult_Form5::TF_Consult_Form5(TComponent* AOwner) : TF_Single_Form5(AOwner) {
  SetName("F_Consult_Form5");
  SetCaption("F_Consult_Form5");
  B_Sair->SetHint("Fechar a janela");
  Separador1 = NovoSeparadorFerramenta(this, ToolBar1, "Separador1");
  B_Localiza =
      NovoBotaoFerramenta(this, ToolBar1, "B_Localiza", "&Localizar", "Localiza um registro");
  b_detalhe = NovoBotaoFerramenta(this, ToolBar1, "b_detalhe", "&Detalhes",
                                  "Exibir detalhes do item selecionado");
  b_imprime =
      NovoBotaoFerramenta(this, ToolBar1, "b_imprime", "&Imprime", "Imprimir os dados da consulta");
  b_grafico =
      NovoBotaoFerramenta(this, ToolBar1, "b_grafico", "&Gráfico", "Exibir o gráfico da consulta");
  b_grafico->SetVisible(false);
  B_Localiza->OnClick = [this](TObject* Sender) { B_LocalizaClick(Sender); };
  PrintDialog1 = new TPrintDialog(this);
  PrintDialog1->SetName("PrintDialog1");
}

void TF_Consult_Form5::B_LocalizaClick(TObject*) {
  SetActiveControl(nullptr);
}

void TF_Consult_Form5::CliqueTitulo(TColumn* Column) {
  OrdenaPorTitulo5(Column, TRegraWhere::SemOrderBy);
}
