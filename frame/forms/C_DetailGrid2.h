#pragma once
// Record editors: a window that edits the current row of its caller's query, shown modally,
// and saves it in one transaction of the shared session. Without the update right a window
// opened for alteration turns read-only and gets its controls back on the next new record.
#include <functional>
#include <string>
#include <vector>

#include "frame/forms/C_Global_Form.h"
#include "platform/data/DBTables.h"

// A control state recorded by a read-only show.
struct TSavedObject {
  vcl::TComponent* SavedObject = nullptr;
  std::string SavedClass;
  bool Enabled = false;
  bool ReadOnly = false;
  vcl::TNotifyEvent OnShow;
  vcl::TNotifyEvent OnEnter;
  vcl::TNotifyEvent OnExit;
  vcl::TKeyEvent OnKeyDown;
};

// What the record editors of both generations share; TF_DetailGrid2 and TF_DetailGrid5 set
// the differences.
class TDetailGridComum : public vcl::TForm {
  VCL_CLASS(TDetailGridComum, vcl::TForm)
 public:
  enum class TGeracao { G2, G5 };

  vcl::TPanel* Panel_ToolBar;
  vcl::TPanel* Panel_TopToolBar;
  vcl::TToolBar* ToolBar1;
  vcl::TBevel* Bevel_Panel;
  vcl::TSpeedButton* B_Novo;
  vcl::TSpeedButton* B_Grava;
  vcl::TBevel* Separador1;
  vcl::TSpeedButton* B_Sair;
  vcl::TPopupMenu* PopupMenu1;
  vcl::TMenuItem* Novo1;
  vcl::TMenuItem* Grava1;
  vcl::TMenuItem* N1;
  vcl::TMenuItem* Sair1;
  vcl::TPopupMenu* PopupMenu2;  // for child grids of derived windows
  vcl::TMenuItem* Adiciona1;
  vcl::TMenuItem* Modifica1;
  vcl::TMenuItem* Exclui1;
  vcl::TsiLang* siLang;

  data::TQuery* MainTable = nullptr;
  vcl::TWinControl* FirstTabField = nullptr;
  bool NO_Insert = false;
  bool NO_Update = false;
  bool NO_Delete = false;
  // Runs inside the transaction after the cached updates are applied: false after a save,
  // true after a deletion. Raising rolls everything back.
  std::function<void(bool Excluindo)> OnCommit;

  void NovoRegistro(data::TQuery& MTable);
  void AlteraRegistro(data::TQuery& MTable);
  void ConsultaRegistro(data::TQuery& MTable);

  // Starts a new row (insert into MainTable).
  virtual void Novo();
  // Saves the row: post, apply the cached updates, OnCommit(false), commit. On any error the
  // transaction is rolled back, the row goes back to edit state and the error is raised again.
  virtual void Grava();
  void Altera();
  void Cancela();
  // Writes the focused data-aware edit into its field and runs its exit handler once.
  void ExecutaOnExit();

  virtual void B_NovoClick(vcl::TObject* Sender);
  virtual void B_GravaClick(vcl::TObject* Sender);
  virtual void B_SairClick(vcl::TObject* Sender);
  void Novo1Click(vcl::TObject* Sender);
  void Grava1Click(vcl::TObject* Sender);
  void Sair1Click(vcl::TObject* Sender);
  virtual void FormCreate(vcl::TObject* Sender);
  virtual void FormShow(vcl::TObject* Sender);
  virtual void FormActivate(vcl::TObject* Sender);
  virtual void FormClose(vcl::TObject* Sender, vcl::TCloseAction& Action);
  virtual void FormKeyPress(vcl::TObject* Sender, char16_t& Key);

  int SavedObjectsCountForTest() const { return SavedObjectsCount; }

 protected:
  TDetailGridComum(vcl::TComponent* AOwner, TGeracao geracao);
  // Deletes the current row of MTable in a transaction (after the caller's confirmation).
  void ExcluiSemPerguntar(data::TQuery& MTable);
  // "IDS_0" (delete question) and "IDS_1" (save question).
  std::string Texto(const std::string& id) const;
  TGeracao Geracao() const { return geracao_; }

 private:
  void LeDireitosDoUsuario();
  void RestauraObjetos();
  void GravaEDesabilitaObjetos();
  void ShowModalCancelandoPendente();

  std::vector<TSavedObject> SavedObjects;
  int SavedObjectsCount = 0;
  bool SaveObjectsNow = false;
  TGeracao geracao_;
};

class TF_DetailGrid2 : public TDetailGridComum {
  VCL_CLASS(TF_DetailGrid2, TDetailGridComum)
 public:
  explicit TF_DetailGrid2(vcl::TComponent* AOwner);
  // Asks "Deseja excluir registro?" and deletes the current row of MTable.
  void ExcluiRegistro(data::TQuery& MTable);
};
