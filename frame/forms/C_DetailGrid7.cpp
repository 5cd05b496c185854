#include "frame/forms/C_DetailGrid7.h"

using namespace vcl;

TCF_DetailGrid7::TCF_DetailGrid7(TComponent* AOwner) : TCF_Global_Form7(AOwner) {
  SetName("CF_DetailGrid7");
  B_Novo = NovoBotaoFerramenta(this, ToolBar1, "B_Novo", "&Novo", "Gravar e inserir um registro");
  B_Grava = NovoBotaoFerramenta(this, ToolBar1, "B_Grava", "&Grava", "Gravar e fechar a tela");
  Template_Separator2 = NovoSeparadorFerramenta(this, ToolBar1, "Template_Separator2");
  B_Sair = NovoBotaoFerramenta(this, ToolBar1, "B_Sair", "&Sair", "Fechar a janela");
  B_Novo->OnClick = [this](TObject* Sender) { B_NovoClick(Sender); };
  B_Sair->OnClick = [this](TObject* Sender) { B_SairClick(Sender); };

  Detail_PopupMenu = new TPopupMenu(this);
  Detail_PopupMenu->SetName("Detail_PopupMenu");
  TMenuItem* raiz = Detail_PopupMenu->Items();
  Novo1 = NewItem(this, raiz, "Novo1", "&Novo", TextToShortCut("Ins"),
                  [this](TObject* Sender) { B_Novo2Click(Sender); });
  Grava1 = NewItem(this, raiz, "Grava1", "&Grava", TextToShortCut("Ctrl+S"),
                   [this](TObject* Sender) { B_Grava2Click(Sender); });
  N1 = NewItem(this, raiz, "N1", "-");
  Sair1 = NewItem(this, raiz, "Sair1", "&Sair", TextToShortCut("Ctrl+F4"));
  SetPopupMenu(Detail_PopupMenu);

  Child_PopupMenu = new TPopupMenu(this);
  Child_PopupMenu->SetName("Child_PopupMenu");
  raiz = Child_PopupMenu->Items();
  Adiciona1 = NewItem(this, raiz, "Adiciona1", "&Adiciona", TextToShortCut("Ctrl+Ins"));
  Modifica1 = NewItem(this, raiz, "Modifica1", "&Modifica", TextToShortCut("Ctrl+Enter"));
  Exclui1 = NewItem(this, raiz, "Exclui1", "&Exclui", TextToShortCut("Ctrl+Del"));
}

void TCF_DetailGrid7::B_NovoClick(TObject*) {
  if (OnShow) OnShow(this);
}

void TCF_DetailGrid7::B_Novo2Click(TObject*) {
  B_Novo->Click();
}

void TCF_DetailGrid7::B_Grava2Click(TObject*) {
  B_Grava->Click();
}

void TCF_DetailGrid7::B_SairClick(TObject*) {
  Close();
}
