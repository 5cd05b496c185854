#include "billing/detail/GradeConsulta.h"

using namespace vcl;

TGradeConsulta MontaGradeConsulta(TWinControl* pai, data::TDataSource* dados, const char* nomeGrade,
                                  const char* nomeVisao, std::span<const TColunaGrade> colunas) {
  auto* visao = new TcxGridDBTableView(pai);
  visao->SetName(nomeVisao);
  visao->SetDataSource(dados);
  visao->Editing = false;
  for (const TColunaGrade& c : colunas) {
    TcxGridDBColumn* col = visao->CreateColumn();
    col->FieldName = c.campo;
    col->Caption = c.titulo;
    col->Width = c.largura;
  }
  auto* grade = new TcxGrid(pai);
  grade->SetName(nomeGrade);
  grade->SetParent(pai);
  grade->SetAlign(alClient);
  grade->SetActiveView(visao);
  return {grade, visao};
}
