// The tab "Histórico do Bem" of the inbound-note detail window: the note's history entries for
// the equipment its items are charged to, added, changed and deleted through "Detalhes
// Histórico do Equipamento". Each change is committed when the dialog saves it; the note is
// saved first so that a new entry refers to a stored note.
#include "frame/routines/U_ZELTA.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Historico_Equipamento_Novo.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;

namespace {

TSpeedButton* BotaoLateral(TForm* dono, TWinControl* pai, const char* nome, const char* legenda,
                           int y, const char* dica) {
  auto* b = new TSpeedButton(dono);
  b->SetName(nome);
  b->SetParent(pai);
  b->SetCaption(legenda);
  b->SetBounds(6, y, 96, 24);
  b->SetHint(dica);
  b->SetShowHint(true);
  return b;
}

std::string Txt(const rtl::Variant& v) {
  return v.IsNull() ? std::string() : v.AsString();
}

}  // namespace

void TF_Nota_Entrada_Detalhe_Novo::MontaHistoricoEquipamento() {
  pnlHistoricoEquip = new TPanel(this);
  pnlHistoricoEquip->SetName("pnlHistoricoEquip");
  pnlHistoricoEquip->SetParent(TabSheetEquipamento);
  pnlHistoricoEquip->SetAlign(alRight);
  pnlHistoricoEquip->SetWidth(108);
  pnlHistoricoEquip->SetCaption("");
  b_AdicionaHistorico = BotaoLateral(this, pnlHistoricoEquip, "b_AdicionaHistorico",
                                     "&Adicionar", 8, "Adiciona registro ");
  b_ModificaHist =
      BotaoLateral(this, pnlHistoricoEquip, "b_ModificaHist", "&Modificar", 36, "Modifica registro ");
  b_ExcluiHistorico = BotaoLateral(this, pnlHistoricoEquip, "b_ExcluiHistorico", "&Excluir", 64,
                                   "Exclui registro ");
  b_AdicionaHistorico->OnClick = [this](TObject* s) { b_AdicionaHistoricoClick(s); };
  b_ModificaHist->OnClick = [this](TObject* s) { b_ModificaHistClick(s); };
  b_ExcluiHistorico->OnClick = [this](TObject* s) { b_ExcluiHistoricoClick(s); };
  PopupHistoricoEquip = new TPopupMenu(this);
  PopupHistoricoEquip->SetName("PopupHistoricoEquip");
  NewItem(this, PopupHistoricoEquip->Items(), "AdicionaHistorico1", "Adiciona",
          ShortCut(VK_INSERT, 0), [this](TObject*) { b_AdicionaHistorico->Click(); });
  NewItem(this, PopupHistoricoEquip->Items(), "ModificaHistorico1", "Modifica",
          ShortCut(VK_RETURN, 0), [this](TObject*) { b_ModificaHist->Click(); });
  NewItem(this, PopupHistoricoEquip->Items(), "ExcluiHistorico1", "Exclui",
          ShortCut(VK_DELETE, ssCtrl), [this](TObject*) { b_ExcluiHistorico->Click(); });
  grdHistoricoEquip->SetPopupMenu(PopupHistoricoEquip);
  viewHistoricoEquip->OnCellDblClick = [this](TcxGridDBTableView*, TcxGridDBColumn*) {
    if (b_ModificaHist->Enabled()) b_ModificaHist->Click();
  };

  data::TQuery& q = *Q_HistoricoEquip;
  q.ParamByName("SEQUENCIAL_NOTA_ENTRADA")->SetDataType(data::ftFloat);
  Upd_HistoricoEquip = std::make_unique<data::TUpdateSQL>();
  Upd_HistoricoEquip->SetInsertSQL(rtl::TStringList{
      "INSERT INTO ZELTA_MAT.HISTORICO_NOTA_EQUIPAMENTO (ID_HISTORICO_NOTA_EQUIPAMENTO, ID_BEM,"
      " SEQUENCIAL_NOTA_ENTRADA, OBSERVACOES) VALUES (:ID_HISTORICO_NOTA_EQUIPAMENTO, :ID_BEM,"
      " :SEQUENCIAL_NOTA_ENTRADA, :OBSERVACOES)"});
  Upd_HistoricoEquip->SetModifySQL(rtl::TStringList{
      "UPDATE ZELTA_MAT.HISTORICO_NOTA_EQUIPAMENTO SET ID_BEM = :ID_BEM, OBSERVACOES = :OBSERVACOES"
      " WHERE ID_HISTORICO_NOTA_EQUIPAMENTO = :OLD_ID_HISTORICO_NOTA_EQUIPAMENTO"});
  Upd_HistoricoEquip->SetDeleteSQL(rtl::TStringList{
      "DELETE FROM ZELTA_MAT.HISTORICO_NOTA_EQUIPAMENTO"
      " WHERE ID_HISTORICO_NOTA_EQUIPAMENTO = :OLD_ID_HISTORICO_NOTA_EQUIPAMENTO"});
  Upd_HistoricoEquip->SetModifyNoRowMessage(
      "O histórico foi excluído por outro usuário. Feche e abra a nota novamente.");
  Upd_HistoricoEquip->SetDeleteNoRowMessage(
      "O histórico já foi excluído por outro usuário. Feche e abra a nota novamente.");
  q.SetCachedUpdates(true);
  q.SetUpdateObject(Upd_HistoricoEquip.get());
  q.AfterInsert = [this](data::TDataSet& d) { Q_HistoricoEquipAfterInsert(d); };
  q.BeforePost = [this](data::TDataSet& d) { Q_HistoricoEquipBeforePost(d); };
  auto botoes = [this](data::TDataSet& d) {
    const bool linha = d.Active() && !d.IsEmpty();
    b_ModificaHist->SetEnabled(linha && b_AdicionaHistorico->Enabled());
    b_ExcluiHistorico->SetEnabled(linha && b_AdicionaHistorico->Enabled());
  };
  q.AfterOpen = botoes;
  q.AfterScroll = botoes;

  F_Historico_Equipamento = new TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo(*this);
}

void TF_Nota_Entrada_Detalhe_Novo::b_AdicionaHistoricoClick(TObject*) {
  if (!b_AdicionaHistorico->Enabled()) return;
  // A new entry refers to the note: it is stored first.
  if (!MainTable->Editing()) MainTable->Edit();
  Grava();
  if (!MainTable->Editing()) MainTable->Edit();
  data::TQuery& q = *Q_HistoricoEquip;
  if (!q.Active()) {
    q.ParamByName("SEQUENCIAL_NOTA_ENTRADA")->SetAsFloat(SequencialNota());
    q.Open();
  }
  F_Historico_Equipamento->NovoRegistro(q);
  q.Close();
  q.ParamByName("SEQUENCIAL_NOTA_ENTRADA")->SetAsFloat(SequencialNota());
  q.Open();
}

void TF_Nota_Entrada_Detalhe_Novo::b_ModificaHistClick(TObject*) {
  data::TQuery& q = *Q_HistoricoEquip;
  if (!b_ModificaHist->Enabled() || !q.Active() || q.IsEmpty()) return;
  F_Historico_Equipamento->AlteraRegistro(q);
  q.Close();
  q.ParamByName("SEQUENCIAL_NOTA_ENTRADA")->SetAsFloat(SequencialNota());
  q.Open();
}

void TF_Nota_Entrada_Detalhe_Novo::b_ExcluiHistoricoClick(TObject*) {
  data::TQuery& q = *Q_HistoricoEquip;
  if (!b_ExcluiHistorico->Enabled() || !q.Active() || q.IsEmpty()) return;
  F_Historico_Equipamento->ExcluiRegistro(q);
  q.Close();
  q.ParamByName("SEQUENCIAL_NOTA_ENTRADA")->SetAsFloat(SequencialNota());
  q.Open();
}

void TF_Nota_Entrada_Detalhe_Novo::Q_HistoricoEquipAfterInsert(data::TDataSet& d) {
  d.FieldByName("ID_HISTORICO_NOTA_EQUIPAMENTO")
      ->SetAsFloat(static_cast<double>(ProximoSequencial("ZELTA_MAT.SQ_HISTORICO_NOTA_EQUIPAMENTO")));
  d.FieldByName("SEQUENCIAL_NOTA_ENTRADA")->SetAsFloat(SequencialNota());
}

void TF_Nota_Entrada_Detalhe_Novo::Q_HistoricoEquipBeforePost(data::TDataSet& d) {
  // The charge may have gone since the equipment was chosen.
  if (!TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo::BemLancadoNaNota(
          d.FieldByName("ID_BEM")->Value(), SequencialNota())) {
    MessageDlg("Bem Inválido! Não existe lançamentos para o mesmo nesta nota !", mtInformation,
               {mbOK});
    if (F_Historico_Equipamento->DBEdit4->CanFocus()) F_Historico_Equipamento->DBEdit4->SetFocus();
    rtl::Abort();
  }
  d.FieldByName("OBSERVACAO")->SetAsString(rtl::Copy(Txt(d.FieldByName("OBSERVACOES")->Value()), 1, 40));
}
