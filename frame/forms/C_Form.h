#pragma once
// Generation 2 plain window with an exit button: Esc presses B_Sair, Enter moves the focus.
#include "frame/forms/C_Global_Form.h"

class TF_Single_Form : public TF_Global_Form {
  VCL_CLASS(TF_Single_Form, TF_Global_Form)
 public:
  explicit TF_Single_Form(vcl::TComponent* AOwner);

  vcl::TSpeedButton* B_Sair;
  vcl::TPopupMenu* PopupMenu3;
  vcl::TMenuItem* Sair1;

  void B_SairClick(vcl::TObject* Sender) override;
  virtual void Sair1Click(vcl::TObject* Sender);
  // Derived windows call these first from their own.
  virtual void FormCreate(vcl::TObject* Sender);
  virtual void FormShow(vcl::TObject* Sender);
  virtual void FormDestroy(vcl::TObject* Sender);
  virtual void FormKeyPress(vcl::TObject* Sender, char16_t& Key);

 private:
  bool fechando_ = false;
};

// The exit button and the context menu whose Esc presses it, shared by the plain windows.
struct TBotaoSair {
  vcl::TSpeedButton* B_Sair;
  vcl::TPopupMenu* PopupMenu3;
  vcl::TMenuItem* Sair1;
};
TBotaoSair MontaBotaoSair(vcl::TForm* form, vcl::TToolBar* bar, const std::string& hint,
                          const std::string& captionMenu);
// Closes the form unless a close it started is still running (a second Esc while a derived
// handler asks something).
void FechaUmaVez(vcl::TForm* form, bool& fechando);

// Builds what both generations of plain window share: the exit strip and the
// wiring of their handlers.
template <class Janela>
void MontaJanelaSimples(Janela* j, const std::string& nome, const std::string& hint,
                        const std::string& captionMenu) {
  j->SetName(nome);
  j->SetKeyPreview(true);
  j->SetBorderStyle(vcl::bsSizeable);
  TBotaoSair s = MontaBotaoSair(j, j->ToolBar1, hint, captionMenu);
  j->B_Sair = s.B_Sair;
  j->PopupMenu3 = s.PopupMenu3;
  j->Sair1 = s.Sair1;
  j->B_Sair->OnClick = [j](vcl::TObject* Sender) { j->B_SairClick(Sender); };
  j->Sair1->OnClick = [j](vcl::TObject* Sender) { j->Sair1Click(Sender); };
  j->OnCreate = [j](vcl::TObject* Sender) { j->FormCreate(Sender); };
  j->OnShow = [j](vcl::TObject* Sender) { j->FormShow(Sender); };
  j->OnDestroy = [j](vcl::TObject* Sender) { j->FormDestroy(Sender); };
  j->OnKeyPress = [j](vcl::TObject* Sender, char16_t& Key) { j->FormKeyPress(Sender, Key); };
}
