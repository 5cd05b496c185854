#include "frame/forms/C_DetailGrid2.h"

#include "frame/routines/U_ZELTA_Controles.h"
#include "platform/data/Session.h"

using namespace vcl;

namespace {

bool Editando(const data::TDataSet* ds) {
  return ds && ds->Editing();
}

// Runs `fim` when the scope is left, also by an exception.
template <class F>
struct AoSair {
  F fim;
  ~AoSair() { fim(); }
};
template <class F>
AoSair(F) -> AoSair<F>;

}  // namespace

TDetailGridComum::TDetailGridComum(TComponent* AOwner, TGeracao geracao)
    : TForm(AOwner), geracao_(geracao) {
  const bool g5 = geracao == TGeracao::G5;
  SetKeyPreview(true);
  TFaixaFerramentas f = MontaFaixaFerramentas(this);
  Panel_ToolBar = f.Panel_ToolBar;
  Panel_TopToolBar = f.Panel_TopToolBar;
  ToolBar1 = f.ToolBar1;
  Bevel_Panel = f.Bevel_Panel;
  B_Novo =
      NovoBotaoFerramenta(this, ToolBar1, "B_Novo", "&Novo",
                          g5 ? "Gravar e inserir um registro" : "Grava e insere um novo registro");
  B_Grava = NovoBotaoFerramenta(this, ToolBar1, "B_Grava", "&Grava",
                                g5 ? "Gravar e fechar a tela" : "Grava e fecha a tela");
  Separador1 = NovoSeparadorFerramenta(this, ToolBar1, "Separador1");
  B_Sair = NovoBotaoFerramenta(this, ToolBar1, "B_Sair", "&Sair",
                               g5 ? "Fechar a janela" : "Fechar a tela");
  B_Novo->OnClick = [this](TObject* Sender) { B_NovoClick(Sender); };
  B_Grava->OnClick = [this](TObject* Sender) { B_GravaClick(Sender); };
  B_Sair->OnClick = [this](TObject* Sender) { B_SairClick(Sender); };

  PopupMenu1 = new TPopupMenu(this);
  PopupMenu1->SetName("PopupMenu1");
  TMenuItem* raiz = PopupMenu1->Items();
  Novo1 = NewItem(this, raiz, "Novo1", "&Novo", TextToShortCut("Ins"),
                  [this](TObject* Sender) { Novo1Click(Sender); });
  Grava1 = NewItem(this, raiz, "Grava1", "&Grava", TextToShortCut("Ctrl+S"),
                   [this](TObject* Sender) { Grava1Click(Sender); });
  N1 = NewItem(this, raiz, "N1", "-");
  Sair1 = NewItem(this, raiz, "Sair1", "&Sair", TextToShortCut("Esc"),
                  [this](TObject* Sender) { Sair1Click(Sender); });
  SetPopupMenu(PopupMenu1);

  PopupMenu2 = new TPopupMenu(this);
  PopupMenu2->SetName("PopupMenu2");
  raiz = PopupMenu2->Items();
  Adiciona1 = NewItem(this, raiz, "Adiciona1", "&Adiciona", TextToShortCut("Ins"));
  Modifica1 =
      NewItem(this, raiz, "Modifica1", "&Modifica", TextToShortCut(g5 ? "Enter" : "Alt+Enter"));
  Exclui1 = NewItem(this, raiz, "Exclui1", "&Exclui", TextToShortCut("Ctrl+Del"));

  siLang = new TsiLang(this);
  siLang->SetName(g5 ? "siLang_F_DetailGrid5" : "siLang_F_DetailGrid2");
  siLang->AddString(
      "IDS_0", {"Deseja excluir registro?", "Desea borrar el registro?", "Do you delete record?"});
  siLang->AddString("IDS_1", {"Dados alterados. Deseja gravar o registro?",
                              "Desea gravar el registro?", "Do you save record?"});

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
  OnActivate = [this](TObject* Sender) { FormActivate(Sender); };
  OnClose = [this](TObject* Sender, TCloseAction& Action) { FormClose(Sender, Action); };
  OnKeyPress = [this](TObject* Sender, char16_t& Key) { FormKeyPress(Sender, Key); };
}

std::string TDetailGridComum::Texto(const std::string& id) const {
  if (geracao_ == TGeracao::G5) return siLang->GetText(id);
  return id == "IDS_0" ? "Deseja excluir registro?" : "Dados alterados. Deseja gravar o registro?";
}

void TDetailGridComum::LeDireitosDoUsuario() {
  TDireitos d = LeDireitos();
  NO_Insert = d.NO_Insert;
  NO_Update = d.NO_Update;
  NO_Delete = d.NO_Delete;
}

void TDetailGridComum::ShowModalCancelandoPendente() {
  AoSair fim{[this] {
    if (Editando(MainTable)) MainTable->Cancel();
  }};
  ShowModal();
}

void TDetailGridComum::NovoRegistro(data::TQuery& MTable) {
  LeDireitosDoUsuario();
  RestauraObjetos();
  MainTable = &MTable;
  Novo();
  ShowModalCancelandoPendente();
}

void TDetailGridComum::AlteraRegistro(data::TQuery& MTable) {
  MainTable = &MTable;
  LeDireitosDoUsuario();
  if (!OnShow && SavedObjectsCount > 0) OnShow = SavedObjects[0].OnShow;
  if (NO_Update) SaveObjectsNow = true;
  Altera();
  ShowModalCancelandoPendente();
}

void TDetailGridComum::ConsultaRegistro(data::TQuery& MTable) {
  MainTable = &MTable;
  if (Editando(MainTable)) MainTable->Cancel();
  struct Estado {
    TControl* c;
    TMenuItem* m;
    bool enabled;
  };
  std::vector<Estado> antes{{B_Grava, nullptr, B_Grava->Enabled()},
                            {B_Novo, nullptr, B_Novo->Enabled()},
                            {nullptr, Grava1, Grava1->Enabled()},
                            {nullptr, Novo1, Novo1->Enabled()}};
  for (Estado& e : antes) e.c ? e.c->SetEnabled(false) : e.m->SetEnabled(false);
  AoSair fim{[&] {
    for (Estado& e : antes) {
      // Generation 2 gives the buttons back enabled; generation 5 as they were.
      bool v = geracao_ == TGeracao::G2 ? true : e.enabled;
      e.c ? e.c->SetEnabled(v) : e.m->SetEnabled(v);
    }
  }};
  ShowModalCancelandoPendente();
}

void TDetailGridComum::Novo() {
  MainTable->Insert();
}

void TDetailGridComum::Altera() {
  MainTable->Edit();
}

void TDetailGridComum::Cancela() {
  if (Editando(MainTable)) MainTable->Cancel();
  MainTable->CancelUpdates();
}

namespace {

// A step of a unit of work that holds the transaction: kept by its commit, undone alone here.
template <class F>
void PassoAninhado(data::TDatabase& db, F f) {
  data::Session& s = db.GetSession();
  s.Savepoint("ZELTA_REGISTRO");
  try {
    f();
  } catch (...) {
    s.RollbackToSavepoint("ZELTA_REGISTRO");
    throw;
  }
  s.ReleaseSavepoint("ZELTA_REGISTRO");
}

}  // namespace

void TDetailGridComum::Grava() {
  if (geracao_ == TGeracao::G2) ExecutaOnExit();
  data::TDatabase* db = MainTable->Database();
  if (db->TransactionHeld()) {
    try {
      PassoAninhado(*db, [&] {
        if (Editando(MainTable)) MainTable->Post();
        MainTable->ApplyUpdates();
        if (OnCommit) OnCommit(false);
      });
    } catch (...) {
      Altera();
      throw;
    }
    MainTable->CommitUpdates();
    return;
  }
  if (!db->InTransaction()) db->StartTransaction();
  try {
    if (Editando(MainTable)) MainTable->Post();
    MainTable->ApplyUpdates();
    if (OnCommit) OnCommit(false);
    // The session is shared: this also commits work others left pending in it.
    if (db->InTransaction()) db->Commit();
  } catch (...) {
    if (db->InTransaction()) db->Rollback();
    Altera();
    throw;
  }
  MainTable->CommitUpdates();
}

void TDetailGridComum::ExcluiSemPerguntar(data::TQuery& MTable) {
  MainTable = &MTable;
  data::TDatabase* db = MainTable->Database();
  if (db->TransactionHeld()) {
    try {
      PassoAninhado(*db, [&] {
        MainTable->Delete();
        MainTable->ApplyUpdates();
        if (OnCommit) OnCommit(true);
      });
    } catch (...) {
      MainTable->CancelUpdates();
      throw;
    }
    MainTable->CommitUpdates();
    return;
  }
  if (!db->InTransaction()) db->StartTransaction();
  try {
    MainTable->Delete();
    MainTable->ApplyUpdates();
    if (OnCommit) OnCommit(true);
    if (db->InTransaction()) db->Commit();
  } catch (...) {
    if (db->InTransaction()) db->Rollback();
    MainTable->CancelUpdates();
    throw;
  }
  MainTable->CommitUpdates();
}

void TDetailGridComum::ExecutaOnExit() {
  TWinControl* focado = ActiveControl();
  auto* edit = dynamic_cast<TDBEdit*>(focado);
  TNotifyEvent saida;
  if (edit) {
    saida = edit->OnExit;
    edit->OnExit = nullptr;
  }
  const bool g5 = geracao_ == TGeracao::G5;
  AoSair fim{[&] {
    if (edit) edit->OnExit = saida;
    TWinControl* volta = g5 ? focado : edit;
    if (volta && volta->CanFocus()) {
      try {
        volta->SetFocus();
      } catch (const rtl::Exception&) {
        // The control refused the focus; the save goes on without it.
      }
    }
  }};
  if (g5 || edit) DefocusControl();
  if (saida) saida(edit);
}

void TDetailGridComum::B_NovoClick(TObject* Sender) {
  if (geracao_ == TGeracao::G5) {
    ExecutaOnExit();
    Grava();
    Novo();
    FormShow(Sender);
    return;
  }
  Grava();
  Novo();
  if (OnShow) OnShow(B_Novo);
}

void TDetailGridComum::B_GravaClick(TObject*) {
  if (geracao_ == TGeracao::G5) ExecutaOnExit();
  Grava();
  Close();
}

void TDetailGridComum::B_SairClick(TObject*) {
  Close();
}

void TDetailGridComum::Novo1Click(TObject*) {
  B_Novo->Click();
}
void TDetailGridComum::Grava1Click(TObject*) {
  B_Grava->Click();
}
void TDetailGridComum::Sair1Click(TObject*) {
  B_Sair->Click();
}

void TDetailGridComum::FormCreate(TObject*) {
  OnCommit = [](bool) {};
  if (geracao_ == TGeracao::G2) {
    SavedObjects.clear();
    SavedObjectsCount = 0;
  } else {
    FirstTabField = ActiveControl();
  }
}

void TDetailGridComum::FormShow(TObject*) {
  if (!FirstTabField) return;
  if (geracao_ == TGeracao::G5) {
    if (FirstTabField->CanFocus()) FirstTabField->SetFocus();
    return;
  }
  try {
    if (FirstTabField->Enabled() && FirstTabField->CanFocus()) FirstTabField->SetFocus();
  } catch (const rtl::Exception&) {
    // Not being able to focus the first field is no reason to keep the window closed.
  }
}

void TDetailGridComum::FormActivate(TObject*) {
  if (!SaveObjectsNow) return;
  GravaEDesabilitaObjetos();
  SaveObjectsNow = false;
}

void TDetailGridComum::GravaEDesabilitaObjetos() {
  // A second read-only show before a new record keeps the states recorded the first time,
  // which are the ones a new record must give back.
  const bool jaGravado = SavedObjectsCount > 0;
  if (!jaGravado) {
    SavedObjects.assign(1, TSavedObject{});
    SavedObjects[0].SavedObject = this;
    SavedObjects[0].SavedClass = ClassName();
  }
  if (OnShow) SavedObjects[0].OnShow = OnShow;
  OnShow = nullptr;
  // Every control is recorded, however many the window owns: one left out would stay
  // disabled for good.
  for (TComponent* c : ComponentList()) {
    const std::string classe = c->ClassName();
    if (classe == "TSpeedButton" && c != B_Sair) {
      auto* b = static_cast<TSpeedButton*>(c);
      if (!jaGravado) SavedObjects.push_back({c, classe, b->Enabled(), false, {}, {}, {}, {}});
      b->SetEnabled(false);
    } else if (classe == "TMenuItem" && c != Sair1) {
      auto* m = static_cast<TMenuItem*>(c);
      if (!jaGravado) SavedObjects.push_back({c, classe, m->Enabled(), false, {}, {}, {}, {}});
      m->SetEnabled(false);
    } else if (classe == "TDBGrid") {
      auto* g = static_cast<TDBGrid*>(c);
      if (!jaGravado) SavedObjects.push_back({c, classe, false, g->ReadOnly(), {}, {}, {}, {}});
      g->SetReadOnly(true);
    }
  }
  SavedObjectsCount = static_cast<int>(SavedObjects.size());
}

void TDetailGridComum::RestauraObjetos() {
  if (SavedObjectsCount == 0) return;
  if (SavedObjects[0].OnShow) OnShow = SavedObjects[0].OnShow;
  for (int i = 1; i < SavedObjectsCount; ++i) {
    const TSavedObject& s = SavedObjects[static_cast<size_t>(i)];
    if (s.SavedClass == "TSpeedButton")
      static_cast<TSpeedButton*>(s.SavedObject)->SetEnabled(s.Enabled);
    else if (s.SavedClass == "TMenuItem")
      static_cast<TMenuItem*>(s.SavedObject)->SetEnabled(s.Enabled);
    else if (s.SavedClass == "TDBGrid")
      static_cast<TDBGrid*>(s.SavedObject)->SetReadOnly(s.ReadOnly);
  }
  SavedObjects.clear();
  SavedObjectsCount = 0;
}

void TDetailGridComum::FormClose(TObject*, TCloseAction& Action) {
  if (!MainTable || NO_Update || !MainTable->CachedUpdates()) return;
  try {
    if (geracao_ == TGeracao::G5 && Editando(MainTable)) ExecutaOnExit();
    // Text still in the focused box counts as a change: it would be lost unasked otherwise.
    if (Editando(MainTable)) MainTable->UpdateRecord();
    if (!MainTable->UpdatesPending() && !RegistroAlterado(MainTable)) return;
    switch (MessageDlg(Texto("IDS_1"), mtConfirmation, mbYesNoCancel)) {
      case mrYes:
        Grava();
        break;
      case mrNo:
        Cancela();
        break;
      default:
        Action = caNone;
        break;
    }
  } catch (const EScriptFailure&) {
    throw;
  } catch (...) {
    // A failed save keeps the window open on the row and shows why.
    Action = caNone;
    Application->HandleException(this);
  }
}

void TDetailGridComum::FormKeyPress(TObject*, char16_t& Key) {
  TeclaEnterAvanca(this, Key, enGradeAvancaColuna | enMemoMantem);
}

TF_DetailGrid2::TF_DetailGrid2(TComponent* AOwner) : TDetailGridComum(AOwner, TGeracao::G2) {
  SetName("F_DetailGrid2");
}

void TF_DetailGrid2::ExcluiRegistro(data::TQuery& MTable) {
  if (MessageDlg(Texto("IDS_0"), mtConfirmation, mbYesNo) != mrYes) return;
  ExcluiSemPerguntar(MTable);
}
