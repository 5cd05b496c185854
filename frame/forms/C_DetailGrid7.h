#pragma once
// Generation 7 record editor: new, save and exit on the tool strip, with a context menu for
// the window and one for its child grids.
#include "frame/forms/C_Global_Form7.h"

class TCF_DetailGrid7 : public TCF_Global_Form7 {
  VCL_CLASS(TCF_DetailGrid7, TCF_Global_Form7)
 public:
  explicit TCF_DetailGrid7(vcl::TComponent* AOwner);

  vcl::TSpeedButton* B_Novo;
  vcl::TSpeedButton* B_Grava;  // the derived window binds its save
  vcl::TBevel* Template_Separator2;
  vcl::TSpeedButton* B_Sair;
  vcl::TPopupMenu* Detail_PopupMenu;
  vcl::TMenuItem* Novo1;
  vcl::TMenuItem* Grava1;
  vcl::TMenuItem* N1;
  vcl::TMenuItem* Sair1;
  vcl::TPopupMenu* Child_PopupMenu;
  vcl::TMenuItem* Adiciona1;
  vcl::TMenuItem* Modifica1;
  vcl::TMenuItem* Exclui1;

  // Runs the window's show handler again, when it has one.
  virtual void B_NovoClick(vcl::TObject* Sender);
  virtual void B_Novo2Click(vcl::TObject* Sender);
  virtual void B_Grava2Click(vcl::TObject* Sender);
  virtual void B_SairClick(vcl::TObject* Sender);
};
