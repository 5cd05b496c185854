#include "frame/forms/C_DetailGrid5.h"

#include "frame/forms/C_EntryGrid5.h"

using namespace vcl;

TF_DetailGrid5::TF_DetailGrid5(TComponent* AOwner) : TDetailGridComum(AOwner, TGeracao::G5) {
  SetName("F_DetailGrid5");
}

void TF_DetailGrid5::ExcluiRegistro(data::TQuery& MTable, bool Pergunta, TModalResult Retorno) {
  TModalResult resposta = Pergunta ? MessageDlg(Texto("IDS_0"), mtConfirmation, mbYesNo) : Retorno;
  if (resposta != mrYes) return;
  ExcluiSemPerguntar(MTable);
}

void TF_DetailGrid5::CliqueTitulo(TColumn* Column) {
  OrdenaPorTitulo5(Column, TRegraWhere::SemOrderByAposPrimeiraLinha);
}
