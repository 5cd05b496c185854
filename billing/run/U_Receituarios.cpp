#include "billing/run/U_Receituarios.h"

#include "billing/run/Receituario.h"
#include "billing/run/U_Nota_Faturada.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/U_ZELTA.h"
#include "platform/rtl/Exceptions.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;

TF_Receituarios* F_Receituarios = nullptr;

namespace {

struct Coluna {
  const char* campo;
  const char* titulo;
  int largura;
};

constexpr Coluna kColunas[] = {
    {"NUMERO_RECEITA", "Receita", 53},
    {"NOTA_SAIDA", "Nota", 120},
    {"PRODUTO", "Produto", 225},
    {"RAZAO_SOCIAL_CLIENTE", "Cliente", 220},
    {"NOME_PROPRIEDADE", "Propriedade", 340},
    {"DESCRICAO_CULTURA", "Cultura", 90},
    {"DIAGNOSTICO", "Diagnóstico", 130},
};

}  // namespace

TF_Receituarios::TF_Receituarios(TComponent* AOwner, TF_Nota_Faturada_Lista& lista)
    : TF_Single_Form(AOwner), lista_(lista) {
  F_Receituarios = this;
  SetName("F_Receituarios");
  SetCaption("Receituarios");
  SetPosition(poScreenCenter);
  SetClientWidth(1320);
  SetClientHeight(420);

  Q_ReceituarioB = Own<data::TQuery>(this, "Q_ReceituarioB", "TQuery", &Database1());
  Q_ReceituarioB->SetSQLText(kSqlReceituarioNotas);
  DS_ReceituarioB = Own<data::TDataSource>(this, "DS_ReceituarioB", "TDataSource");
  DS_ReceituarioB->SetDataSet(Q_ReceituarioB);

  Panel1 = new TPanel(this);
  Panel1->SetName("Panel1");
  Panel1->SetParent(this);
  Panel1->SetAlign(alRight);
  Panel1->SetWidth(134);
  Panel1->SetCaption("");
  auto botao = [this](const char* nome, const char* legenda, int topo) {
    auto* b = new TSpeedButton(this);
    b->SetName(nome);
    b->SetParent(Panel1);
    b->SetCaption(legenda);
    b->SetBounds(8, topo, 118, 26);
    return b;
  };
  btSelecionaTodos = botao("btSelecionaTodos", "&Selecionar Todos", 8);
  b_imprimir = botao("b_imprimir", "&Imprimir", 38);
  btSelecionaTodos->OnClick = [this](TObject* s) { btSelecionaTodosClick(s); };
  b_imprimir->OnClick = [this](TObject* s) { b_imprimirClick(s); };

  DBGrid1 = new TDBGrid(this);
  DBGrid1->SetName("DBGrid1");
  DBGrid1->SetParent(this);
  DBGrid1->SetAlign(alClient);
  DBGrid1->SetOptions(DBGrid1->Options() | dgMultiSelect);
  DBGrid1->SetReadOnly(true);
  DBGrid1->SetDataSource(DS_ReceituarioB);
  for (const Coluna& c : kColunas) DBGrid1->AddColumn(c.campo, c.titulo, c.largura);

  PopupMenu1 = new TPopupMenu(this);
  PopupMenu1->SetName("PopupMenu1");
  SelecionarTodos1 = NewItem(this, PopupMenu1->Items(), "SelecionarTodos1", "Selecionar Todos",
                             ShortCut('A', ssCtrl));
  Imprimir1 = NewItem(this, PopupMenu1->Items(), "Imprimir1", "Imprimir", ShortCut('P', ssCtrl),
                      [this](TObject* s) { b_imprimirClick(s); });
  N1 = NewItem(this, PopupMenu1->Items(), "N1", "-");
  DBGrid1->SetPopupMenu(PopupMenu1);
}

TF_Receituarios::~TF_Receituarios() {
  if (F_Receituarios == this) F_Receituarios = nullptr;
}

void TF_Receituarios::btSelecionaTodosClick(TObject*) {
  if (!Q_ReceituarioB->Active()) return;
  Q_ReceituarioB->First();
  while (!Q_ReceituarioB->Eof()) {
    DBGrid1->SelectedRows().SetCurrentRowSelected(true);
    Q_ReceituarioB->Next();
  }
}

void TF_Receituarios::b_imprimirClick(TObject*) {
  LimpaClausulaIn(0);
  TBookmarkList& sel = DBGrid1->SelectedRows();
  if (!Q_ReceituarioB->Active() || Q_ReceituarioB->IsEmpty() || sel.Count() == 0 ||
      !sel.CurrentRowSelected()) {
    MessageDlg("ATENÇÃO: É necessário selecionar o(s) receituario(s) !", mtInformation, {mbOK});
    if (DBGrid1->CanFocus()) DBGrid1->SetFocus();
    rtl::Abort();
  }
  data::TBookmark atual = Q_ReceituarioB->GetBookmark();
  Q_ReceituarioB->DisableControls();
  try {
    for (const data::TBookmark& b : sel.List()) {
      Q_ReceituarioB->GotoBookmark(b);
      InsereClausulaIn(0, Q_ReceituarioB->FieldByName("ID_EMISSAO_RECEITUARIO")->Value());
    }
  } catch (...) {
    Q_ReceituarioB->GotoBookmark(atual);
    Q_ReceituarioB->EnableControls();
    throw;
  }
  Q_ReceituarioB->GotoBookmark(atual);
  Q_ReceituarioB->EnableControls();
  lista_.Imprime_Receituario();
}
