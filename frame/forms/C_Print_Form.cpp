#include "frame/forms/C_Print_Form.h"

#include "frame/routines/U_ZELTA_Controles.h"

using namespace vcl;

void GuardaBotao(TForm* form, TSpeedButton* botao, TNotifyEvent& salvo, bool& clicado) {
  salvo = botao->OnClick;
  botao->OnClick = [form, &salvo, &clicado](TObject* Sender) {
    form->SetActiveControl(nullptr);
    if (clicado) return;
    clicado = true;
    struct Solta {
      bool& c;
      ~Solta() { c = false; }
    } solta{clicado};
    if (salvo) salvo(Sender);
  };
}

TF_Print_Form::TF_Print_Form(TComponent* AOwner) : TForm(AOwner) {
  SetName("F_Print_Form");
  SetKeyPreview(true);
  TFaixaFerramentas f = MontaFaixaFerramentas(this);
  SetCaption("Relatorio");
  Panel_ToolBar = f.Panel_ToolBar;
  Panel_TopToolBar = f.Panel_TopToolBar;
  ToolBar1 = f.ToolBar1;
  Bevel_Panel = f.Bevel_Panel;
  B_Visualiza = NovoBotaoFerramenta(this, ToolBar1, "B_Visualiza", "&Visualiza",
                                    "Exibe o relatório no vídeo");
  B_Imprime = NovoBotaoFerramenta(this, ToolBar1, "B_Imprime", "&Imprime", "Imprime o relatório");
  Separador1 = NovoSeparadorFerramenta(this, ToolBar1, "Separador1");
  B_Sair = NovoBotaoFerramenta(this, ToolBar1, "B_Sair", "&Sair", "Fecha a tela");
  B_Sair->OnClick = [this](TObject* Sender) { B_SairClick(Sender); };
  PrintDialog1 = new TPrintDialog(this);
  PrintDialog1->SetName("PrintDialog1");
  PopupMenu1 = new TPopupMenu(this);
  PopupMenu1->SetName("PopupMenu1");
  Visualiza1 =
      NewItem(this, PopupMenu1->Items(), "Visualiza1", "&Visualiza", TextToShortCut("Ctrl+L"));
  Imprime1 = NewItem(this, PopupMenu1->Items(), "Imprime1", "&Imprime", TextToShortCut("Ctrl+P"));
  Sair1 = NewItem(this, PopupMenu1->Items(), "Sair1", "&Sair", TextToShortCut("Esc"));
  SetPopupMenu(PopupMenu1);
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
  OnKeyPress = [this](TObject* Sender, char16_t& Key) { FormKeyPress(Sender, Key); };
}

void TF_Print_Form::FormCreate(TObject*) {
  Application->ProcessMessages();
  GuardaBotao(this, B_Visualiza, EventoVisualizaFilho, BotaoClicado);
  GuardaBotao(this, B_Imprime, EventoImprimeFilho, BotaoClicado);
  BotaoClicado = false;
}

void TF_Print_Form::FormShow(TObject*) {
  const bool permite = PermiteImpressao("print", Name());
  B_Imprime->SetEnabled(permite);
  B_Visualiza->SetEnabled(permite);
}

void TF_Print_Form::FormKeyPress(TObject*, char16_t& Key) {
  TeclaEnterAvanca(this, Key, enGradeAvancaColuna);
}

void TF_Print_Form::B_VisualizaClick(TObject*) {}
void TF_Print_Form::B_ImprimeClick(TObject*) {}

void TF_Print_Form::B_SairClick(TObject*) {
  Close();
}
