#include "billing/run/U_MensagemNossoNumero.h"

using namespace vcl;

TF_MensagemNossoNumero* F_MensagemNossoNumero = nullptr;

TF_MensagemNossoNumero::TF_MensagemNossoNumero(TComponent* AOwner) : TF_Single_Form5(AOwner) {
  SetName("F_MensagemNossoNumero");
  SetCaption("Limite da Faixa de Nosso Número atingido ...");
  SetBorderStyle(bsDialog);
  SetClientWidth(520);
  SetClientHeight(300);
  MudaLegendaBotao(B_Sair, "&Ok");

  lblMensagem = new TLabel(this);
  lblMensagem->SetName("lblMensagem");
  lblMensagem->SetParent(this);
  lblMensagem->SetAlignment(taCenter);
  lblMensagem->SetWordWrap(true);
  TFont vermelho = lblMensagem->Font();
  vermelho.Color = clRed;
  vermelho.Style = fsBold;
  vermelho.Size = 10;
  lblMensagem->SetFont(vermelho);
  lblMensagem->SetBounds(16, 52, 488, 160);

  lblObservacao = new TLabel(this);
  lblObservacao->SetName("lblObservacao");
  lblObservacao->SetParent(this);
  lblObservacao->SetAlignment(taCenter);
  lblObservacao->SetWordWrap(true);
  lblObservacao->SetCaption(
      "Observação: Caso não deseje visualizar esta mensagem até que se atualize \r\n"
      "a Faixa de números válidos, acesse o cadastro de Contas Correntes \r\n"
      "e desmarque a opção de \"Exibir aviso de término da faixa\".");
  lblObservacao->SetBounds(16, 226, 488, 60);
}

void MostraMensagemNossoNumero(const std::string& texto) {
  Application->CreateForm(F_MensagemNossoNumero);
  TF_MensagemNossoNumero* janela = F_MensagemNossoNumero;
  try {
    janela->lblMensagem->SetCaption(texto);
    janela->ShowModal();
  } catch (...) {
    F_MensagemNossoNumero = nullptr;
    janela->Free();
    throw;
  }
  F_MensagemNossoNumero = nullptr;
  janela->Free();
}
