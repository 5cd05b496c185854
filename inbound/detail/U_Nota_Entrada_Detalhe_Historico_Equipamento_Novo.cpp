#include "inbound/detail/U_Nota_Entrada_Detalhe_Historico_Equipamento_Novo.h"

#include "frame/forms/ControlesJanela.h"
#include "frame/DataModuleLibrary.h"
#include "frame/search/U_PesquisaGlobal.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "platform/rtl/Exceptions.h"

using namespace vcl;

TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo*
    F_Nota_Entrada_Detalhe_Historico_Equipamento_Novo = nullptr;

namespace {

// The equipment charged on the note: on a distribution line whose item is still on the note.
constexpr const char* kBensDaNota =
    " FROM ZELTA_FIS.BEM B"
    " WHERE EXISTS (SELECT 1 FROM ZELTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA O"
    "                 JOIN ZELTA_MAT.ITEM_ENTRADA I"
    "                   ON I.SEQUENCIAL_NOTA_ENTRADA = O.SEQUENCIAL_NOTA_ENTRADA"
    "                  AND I.CODIGO_MATERIAL = O.CODIGO_MATERIAL"
    "                  AND I.CODIGO_ALMOXARIFADO = O.CODIGO_ALMOXARIFADO"
    "                WHERE O.ID_BEM = B.ID_BEM AND O.SEQUENCIAL_NOTA_ENTRADA = :NOTA)";

void Foca(TWinControl* c) {
  if (c->CanFocus()) c->SetFocus();
}

}  // namespace

TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo::
    TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo(TF_Nota_Entrada_Detalhe_Novo& janela)
    : TF_DetailGrid2(&janela), janela_(janela) {
  SetName("F_Nota_Entrada_Detalhe_Historico_Equipamento_Novo");
  SetCaption("Detalhes Histórico do Equipamento");
  SetPosition(poScreenCenter);
  SetClientWidth(560);
  SetClientHeight(250);
  using controles::Ligado;
  using controles::Rotulo;
  data::TDataSource* ds = janela.DS_HistoricoEquip;
  Rotulo(this, this, "lblBem", "Bem", 12, 64, 90);
  DBEdit4 = Ligado<TDBEdit>(this, this, "DBEdit4", ds, "CODIGO_BEM", 106, 60, 80);
  b_equipamento = controles::Pesquisa(this, this, "b_equipamento", 190, 60);
  DBText1 = Ligado<TDBText>(this, this, "DBText1", ds, "DESCRICAO", 220, 63, 330, 16);
  Rotulo(this, this, "lblObservacoes", "Observações", 12, 96, 90);
  DBMemo1 = Ligado<TDBMemo>(this, this, "DBMemo1", ds, "OBSERVACOES", 106, 92, 444, 148);
  DBMemo1->SetMaxLength(512);
  DBEdit4->OnExit = [this](TObject* s) { DBEdit4Exit(s); };
  DBEdit4->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { DBEdit4KeyDown(s, k, sh); };
  b_equipamento->OnClick = [this](TObject* s) { b_equipamentoClick(s); };
  FormCreate(this);
  F_Nota_Entrada_Detalhe_Historico_Equipamento_Novo = this;
}

void TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo::FormCreate(TObject* Sender) {
  FirstTabField = DBEdit4;
  TF_DetailGrid2::FormCreate(Sender);
}

data::TDataSet& TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo::Linha() const {
  return *janela_.Q_HistoricoEquip;
}

bool TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo::BemLancadoNaNota(const rtl::Variant& idBem,
                                                                         double nota) {
  if (idBem.IsNull()) return false;
  data::TQuery q(&Database1());
  q.SetSQLText(std::string("SELECT COUNT(*)") + kBensDaNota + " AND B.ID_BEM = :ID_BEM");
  q.ParamByName("NOTA")->SetAsFloat(nota);
  q.ParamByName("ID_BEM")->SetValue(idBem);
  q.Open();
  return q.Fields()[0]->AsInteger() > 0;
}

void TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo::DBEdit4KeyDown(TObject*, Word& Key,
                                                                        TShiftState) {
  if (Key == VK_F3) b_equipamento->Click();
}

void TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo::b_equipamentoClick(TObject*) {
  Foca(DBEdit4);
  if (!F_PesquisaGlobal) Application->CreateForm(F_PesquisaGlobal);
  data::TQuery& q = *F_PesquisaGlobal->Query;
  q.Close();
  q.SetSQLText(std::string("SELECT B.CODIGO_BEM \"Código\", B.DESCRICAO \"Descrição\","
                           " B.ID_BEM \"Código Identificador\"") +
               kBensDaNota + " AND UPPER(B.DESCRICAO) LIKE :WordSearch ORDER BY B.DESCRICAO");
  q.ParamByName("NOTA")->SetAsFloat(janela_.SequencialNota());
  F_PesquisaGlobal->ResultField = 1;
  F_PesquisaGlobal->WordSearch = true;
  const rtl::Variant escolhido = F_PesquisaGlobal->Open();
  data::TDataSet& l = Linha();
  if (escolhido.IsNull() || !l.Editing()) return;
  l.FieldByName("CODIGO_BEM")->SetValue(escolhido);
  DBEdit4Exit(DBEdit4);
}

void TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo::DBEdit4Exit(TObject*) {
  data::TDataSet& l = Linha();
  data::TQuery q(&Database1());
  q.SetSQLText(std::string("SELECT B.CODIGO_BEM, B.ID_BEM, B.DESCRICAO") + kBensDaNota +
               " AND B.CODIGO_BEM = :CODIGO_BEM");
  q.ParamByName("NOTA")->SetAsFloat(janela_.SequencialNota());
  q.ParamByName("CODIGO_BEM")->SetDataType(data::ftFloat);
  q.ParamByName("CODIGO_BEM")->SetValue(l.FieldByName("CODIGO_BEM")->Value());
  q.Open();
  // An empty field finds nothing, as an unknown code does.
  if (q.IsEmpty()) {
    MessageDlg("Bem Inválido! Não existe lançamento para o mesmo nesta nota !", mtInformation,
               {mbOK});
    Foca(DBEdit4);
    rtl::Abort();
  }
  if (!l.Editing()) l.Edit();
  for (const char* c : {"CODIGO_BEM", "ID_BEM", "DESCRICAO"})
    l.FieldByName(c)->SetValue(q.FieldByName(c)->Value());
}
