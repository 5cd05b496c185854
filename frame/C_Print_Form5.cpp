#include "frame/C_Print_Form5.h"

using namespace vcl;

TF_Print_Form5::TF_Print_Form5(TComponent* AOwner) : TForm(AOwner) {
  SetName("F_Print_Form5");
  SetKeyPreview(true);
  TFaixaFerramentas f = MontaFaixaFerramentas(this);
  SetCaption("Relatorio");
  Panel_ToolBar = f.Panel_ToolBar;
  Panel_TopToolBar = f.Panel_TopToolBar;
  ToolBar1 = f.ToolBar1;
  Bevel_Panel = f.Bevel_Panel;
  B_Visualiza = NovoBotaoFerramenta(this, ToolBar1, "B_Visualiza", "&Visualiza",
                                    "Exibir o relatório em vídeo");
  B_Imprime = NovoBotaoFerramenta(this, ToolBar1, "B_Imprime", "&Imprime", "Imprimir o relatório");
  B_Exportar = NovoBotaoFerramenta(this, ToolBar1, "B_Exportar", "E&xportar", "Exportar");
  B_Exportar->SetVisible(false);
  B_Envia = NovoBotaoFerramenta(this, ToolBar1, "B_Envia", "&Envia", "Enviar E-mail");
  B_Envia->SetVisible(false);
  B_Sair = NovoBotaoFerramenta(this, ToolBar1, "B_Sair", "&Sair", "Fechar a janela");
  B_Sair->OnClick = [this](TObject* Sender) { B_SairClick(Sender); };
  PrintDialog1 = new TPrintDialog(this);
  PrintDialog1->SetName("PrintDialog1");
  siLang = new TsiLang(this);
  siLang->SetName("siLang_F_Print_Form5");
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
  OnKeyPress = [this](TObject* Sender, char16_t& Key) { FormKeyPress(Sender, Key); };
}

void TF_Print_Form5::FormCreate(TObject*) {
  Application->ProcessMessages();
  GuardaBotao(this, B_Visualiza, EventoVisualizaFilho, BotaoClicado);
  GuardaBotao(this, B_Imprime, EventoImprimeFilho, BotaoClicado);
  BotaoClicado = false;
}

void TF_Print_Form5::FormShow(TObject*) {}

void TF_Print_Form5::FormKeyPress(TObject*, char16_t& Key) {
  TeclaEnterAvanca(this, Key, enGradeAvancaColuna | enMemoMantem);
}

void TF_Print_Form5::B_VisualizaClick(TObject*) {}
void TF_Print_Form5::B_ImprimeClick(TObject*) {}

void TF_Print_Form5::B_SairClick(TObject*) {
  Close();
}
