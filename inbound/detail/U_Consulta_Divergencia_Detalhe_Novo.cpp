#include "inbound/detail/U_Consulta_Divergencia_Detalhe_Novo.h"

#include "frame/forms/ControlesJanela.h"
#include "frame/DataModuleLibrary.h"

using namespace vcl;

namespace {
// The focused row's background (a dark blue).
constexpr TColor kCorFoco = static_cast<TColor>(6956042);
}  // namespace

void PintaLinhaDivergencia(TcxGridDBTableView* view, bool selecionada, TCellStyle& estilo) {
  data::TDataSet* ds = view->DataSource() ? view->DataSource()->DataSet() : nullptr;
  const bool obrigatoria =
      ds && ds->Active() && !ds->IsEmpty() && ds->FieldByName("TIPO")->AsString() == "O";
  estilo.FontColor = obrigatoria ? clRed : clBlack;
  if (selecionada) {
    estilo.Color = kCorFoco;
    estilo.FontColor = clWhite;
  }
}

TF_Consulta_Divergencia_Detalhe_Novo::TF_Consulta_Divergencia_Detalhe_Novo(TComponent* AOwner)
    : TF_Single_Form(AOwner) {
  SetName("F_Consulta_Divergencia_Detalhe_Novo");
  SetCaption("Detalhes Divergências");
  SetPosition(poScreenCenter);
  SetClientWidth(760);
  SetClientHeight(360);
  Q_Compra = Own<data::TQuery>(this, "Q_Compra", "TQuery", &Database1());
  Q_Compra->SetSQLText(
      "SELECT D.DESCRICAO OCORRENCIA, D.VALOR_A, D.VALOR_B, D.TIPO\n"
      "  FROM ZELTA_MAT.NOTA_ENTRADA_DIVERGENCIA D\n"
      " WHERE D.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
      "   AND NOT EXISTS (SELECT 1 FROM ZELTA_MAT.NOTA_ENTRADA_OCORR_ITEM I\n"
      "                    WHERE I.ID_NOTA_ENTRADA_DIVERGENCIA = D.ID_NOTA_ENTRADA_DIVERGENCIA)\n"
      " ORDER BY D.ID_NOTA_ENTRADA_DIVERGENCIA");
  Q_Compra->ParamByName("SEQUENCIAL_NOTA_ENTRADA")->SetDataType(data::ftFloat);
  DS_Compra = Own<data::TDataSource>(this, "DS_Compra", "TDataSource");
  DS_Compra->SetDataSet(Q_Compra);
  grdDivergencias = new TcxGrid(this);
  grdDivergencias->SetName("grdDivergencias");
  grdDivergencias->SetParent(this);
  grdDivergencias->SetAlign(alClient);
  view_Conferencia = new TcxGridDBTableView(this);
  view_Conferencia->SetName("view_Conferencia");
  view_Conferencia->SetDataSource(DS_Compra);
  view_Conferencia->Editing = false;
  grdDivergencias->SetActiveView(view_Conferencia);
  controles::Coluna(view_Conferencia, "TIPO", "Tipo", 50);
  controles::Coluna(view_Conferencia, "OCORRENCIA", "Ocorrência", 450);
  controles::Coluna(view_Conferencia, "VALOR_A", "Valor A", 110);
  controles::Coluna(view_Conferencia, "VALOR_B", "Valor B", 110);
  view_Conferencia->OnCustomDrawCell = [](TcxGridDBTableView* v, TcxGridDBColumn*, bool sel,
                                          TCellStyle& st) { PintaLinhaDivergencia(v, sel, st); };
}

void TF_Consulta_Divergencia_Detalhe_Novo::Mostra(double sequencialNota) {
  Q_Compra->Close();
  Q_Compra->ParamByName("SEQUENCIAL_NOTA_ENTRADA")->SetAsFloat(sequencialNota);
  Q_Compra->Open();
  ShowModal();
}

void TF_Consulta_Divergencia_Detalhe_Novo::FormShow(TObject* Sender) {
  TF_Single_Form::FormShow(Sender);
  if (grdDivergencias->CanFocus()) grdDivergencias->SetFocus();
}
