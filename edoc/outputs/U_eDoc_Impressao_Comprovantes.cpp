#include "edoc/outputs/U_eDoc_Impressao_Comprovantes.h"

#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;

namespace {

TCheckBox* Caixa(TForm* dono, const char* nome, const std::string& texto, int y) {
  auto* c = new TCheckBox(dono);
  c->SetName(nome);
  c->SetParent(dono);
  c->SetCaption(texto);
  c->SetBounds(16, y, 220, 20);
  c->SetChecked(true);
  return c;
}

}  // namespace

TF_eDoc_Impressao_Comprovantes::TF_eDoc_Impressao_Comprovantes(TComponent* AOwner)
    : TF_Print_Form5(AOwner) {
  SetName("F_eDoc_Impressao_Comprovantes");
  SetCaption("Impressão Comprovantes");
  SetBorderStyle(bsSingle);
  SetClientWidth(300);
  SetClientHeight(110);
  MudaLegendaBotao(B_Imprime, "Im&prime");
  B_Imprime->OnClick = [this](TObject* s) { B_ImprimeClick(s); };
  B_Visualiza->OnClick = [this](TObject* s) { B_VisualizaClick(s); };
  cbxComprovanteEntrega = Caixa(this, "cbxComprovanteEntrega", "Comprovante de Entrega", 48);
  cbxRelacaoCanhotos = Caixa(this, "cbxRelacaoCanhotos", "Relação de Canhotos", 74);
}

void TF_eDoc_Impressao_Comprovantes::FormShow(TObject* Sender) {
  TF_Print_Form5::FormShow(Sender);
  // Closed any other way than by its two buttons, the dialog answers Cancel.
  vVisualiza = false;
}

void TF_eDoc_Impressao_Comprovantes::escolhe(bool visualiza) {
  if (!cbxComprovanteEntrega->Checked() && !cbxRelacaoCanhotos->Checked()) {
    MessageDlg("Não foi selecionado uma opção para impressão!", mtWarning, {mbOK});
    rtl::Abort();
  }
  vVisualiza = visualiza;
  SetModalResult(mrOk);
}

void TF_eDoc_Impressao_Comprovantes::B_VisualizaClick(TObject* Sender) {
  TF_Print_Form5::B_VisualizaClick(Sender);
  escolhe(true);
}

void TF_eDoc_Impressao_Comprovantes::B_ImprimeClick(TObject* Sender) {
  TF_Print_Form5::B_ImprimeClick(Sender);
  escolhe(false);
}

void TF_eDoc_Impressao_Comprovantes::B_SairClick(TObject*) {
  SetModalResult(mrCancel);
}
