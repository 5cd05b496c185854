#include "documents/U_GeradorRelatorios.h"

#include "frame/reports/U_Preview.h"
#include "platform/rtl/Exceptions.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;

TF_GeradorRelatorios* F_GeradorRelatorios = nullptr;

namespace {

TSpeedButton* Botao(TForm* dono, TWinControl* pai, const char* nome, const char* texto, int x,
                    TStockGlyph glifo) {
  auto* b = new TSpeedButton(dono);
  b->SetName(nome);
  b->SetParent(pai);
  b->SetCaption(texto);
  b->SetGlyph(glifo);
  b->SetFlat(true);
  b->SetBounds(x, 2, 90, 26);
  return b;
}

}  // namespace

TF_GeradorRelatorios::TF_GeradorRelatorios(TComponent* AOwner) : TForm(AOwner) {
  SetName("F_GeradorRelatorios");
  SetCaption("Gerador de Relatórios");
  SetPosition(poScreenCenter);
  SetWindowState(wsMaximized);
  SetClientWidth(760);
  SetClientHeight(520);
  Panel_ToolBar = new TPanel(this);
  Panel_ToolBar->SetName("Panel_ToolBar");
  Panel_ToolBar->SetParent(this);
  Panel_ToolBar->SetAlign(alTop);
  Panel_ToolBar->SetHeight(30);
  Panel_ToolBar->SetCaption("");
  B_Visualiza = Botao(this, Panel_ToolBar, "B_Visualiza", "&Visualiza", 2, TStockGlyph::Preview);
  B_Sair = Botao(this, Panel_ToolBar, "B_Sair", "&Sair", 94, TStockGlyph::Close);
  mmLayout = new TMemo(this);
  mmLayout->SetName("mmLayout");
  mmLayout->SetParent(this);
  mmLayout->SetAlign(alClient);
  mmLayout->SetScrollBars(ssBoth);
  TFont fonte = mmLayout->Font();
  fonte.Name = "Monospace";
  mmLayout->SetFont(fonte);
  B_Visualiza->OnClick = [this](TObject* s) { B_VisualizaClick(s); };
  B_Sair->OnClick = [this](TObject*) { SetModalResult(mrOk); };
  OnCloseQuery = [this](TObject* s, bool& pode) { DesignerClose(s, pode); };
}

void TF_GeradorRelatorios::Carrega(const std::string& layout) {
  Original = layout;
  mmLayout->SetText(layout);
}

bool TF_GeradorRelatorios::Modificado() const {
  return mmLayout->Text() != Original;
}

void TF_GeradorRelatorios::B_VisualizaClick(TObject*) {
  print::TLayoutRelatorio layout;
  try {
    layout = print::LeLayoutRelatorio(mmLayout->Text(), Pipelines);
  } catch (const rtl::Exception& e) {
    MessageDlg(std::string("O layout tem um erro e não pode ser visualizado:\r\n") + e.what(),
               mtError, {mbOK});
    return;
  }
  VisualizaRelatorio(*layout.Relatorio);
}

void TF_GeradorRelatorios::DesignerClose(TObject*, bool& CanClose) {
  if (!Modificado()) return;
  switch (MessageDlg("Deseja salvar as alterações?", mtConfirmation, mbYesNoCancel)) {
    case mrYes:
      try {
        if (OnSalva) OnSalva(mmLayout->Text());
        Original = mmLayout->Text();
      } catch (const rtl::Exception& e) {
        MessageDlg(std::string("O layout não foi salvo:\r\n") + e.what(), mtError, {mbOK});
        CanClose = false;
      }
      break;
    case mrNo:
      break;
    default:
      CanClose = false;
  }
}
