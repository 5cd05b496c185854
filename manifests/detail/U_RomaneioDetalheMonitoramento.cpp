#include "manifests/detail/U_RomaneioDetalheMonitoramento.h"

#include <charconv>
#include <limits>
#include <string>

#include "platform/rtl/Exceptions.h"

using namespace vcl;

TF_RomaneioDetalheMonitoramento::TF_RomaneioDetalheMonitoramento(TComponent* AOwner)
    : TF_Single_Form5(AOwner) {
  SetName("F_RomaneioDetalheMonitoramento");
  SetCaption("Informe o número do Protocolo Monitoramento ");
  SetBorderStyle(bsSingle);
  SetClientWidth(320);
  SetClientHeight(104);
  B_Confirmar = NovoBotaoFerramenta(this, ToolBar1, "B_Confirmar", "&Confirmar", "Confirmar");
  B_Confirmar->OnClick = [this](TObject* s) { B_ConfirmarClick(s); };
  MudaLegendaBotao(B_Sair, "C&ancelar");
  B_Sair->SetHint("Cancelar");

  Label1 = new TLabel(this);
  Label1->SetName("Label1");
  Label1->SetParent(this);
  Label1->SetCaption("Número Protocolo");
  Label1->SetBounds(12, 50, 200, 16);
  edtProtocolo = new TEdit(this);
  edtProtocolo->SetName("edtProtocolo");
  edtProtocolo->SetParent(this);
  edtProtocolo->SetBounds(12, 68, 150, 22);
  edtProtocolo->SetMaxLength(10);
  edtProtocolo->SetTabOrder(0);
}

void TF_RomaneioDetalheMonitoramento::FormShow(TObject* Sender) {
  TF_Single_Form5::FormShow(Sender);
  edtProtocolo->Clear();
  B_Confirmar->SetLeft(0);
  B_Sair->SetLeft(B_Confirmar->Left() + B_Confirmar->Width());
}

void TF_RomaneioDetalheMonitoramento::B_ConfirmarClick(TObject*) {
  std::string texto = edtProtocolo->Text();
  if (texto.empty()) {
    MessageDlg("Atenção! É necessário informar o número do protocolo.", mtError, {mbOK});
    if (edtProtocolo->CanFocus()) edtProtocolo->SetFocus();
    return;
  }
  std::int64_t numero = 0;
  auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), numero);
  if (erro != std::errc() || fim != texto.data() + texto.size()) {
    MessageDlg("O número do protocolo deverá conter apenas caracteres numéricos.", mtInformation,
               {mbOK});
    return;
  }
  if (numero > std::numeric_limits<std::int32_t>::max()) {
    MessageDlg("O número do protocolo não poderá ser maior que o valor 2147483647.", mtWarning,
               {mbOK});
    return;
  }
  numeroProtocolo = numero;
  SetModalResult(mrOk);
}

void TF_RomaneioDetalheMonitoramento::B_SairClick(TObject*) {
  SetModalResult(mrCancel);
}
