#include "frame/U_Erro.h"

#include <memory>

#include "frame/DataModuleLibrary.h"
#include "frame/routines/Mensagens.h"
#include "frame/U_ProcessarContabilizacaoInconsistencia.h"
#include "platform/data/DBTables.h"
#include "platform/vcl/Clipbrd.h"

using namespace vcl;

TF_Erro* F_Erro = nullptr;

namespace {

constexpr const char* kMarcaContabil = "CTB_ONLINE";

// Lists what the accounting posting could not post; the list window lives only
// for this call and the table is left empty in every case.
void MostraInconsistenciasContabeis() {
  data::TDatabase& db = Database1();
  db.Execute("BEGIN  ZELTA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;END;");
  TF_ProcessarContabilizacaoInconsistencia* janela = nullptr;
  auto limpa = [&] {
    if (janela) janela->Free();
    janela = nullptr;
    db.Execute(
        "BEGIN  ZELTA_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;  DELETE "
        "ZELTA_FIS.INCONSISTENCIA_CONTABILIZACAO;END;");
  };
  try {
    janela = Create<TF_ProcessarContabilizacaoInconsistencia>(Application);
    janela->Q_Inconsistencia->Close();
    janela->Q_Inconsistencia->Open();
    if (!janela->Q_Inconsistencia->IsEmpty()) janela->ShowModal();
  } catch (...) {
    limpa();
    throw;
  }
  limpa();
}

}  // namespace

TF_Erro::TF_Erro(TComponent* AOwner) : TForm(AOwner) {
  SetName("F_Erro");
  SetCaption("Mensagem");
  SetBorderStyle(bsNone);
  SetPosition(poScreenCenter);
  SetBounds(0, 0, 479, 208);
  SetColor(clWhite);

  // Borderless, so its background draws the frame; the icon says at a glance that
  // something went wrong.
  Image1 = new TImage(this);
  Image1->SetName("Image1");
  Image1->SetParent(this);
  Image1->SetAlign(alClient);
  Image1->SetStretch(true);
  Image1->LoadShade(clWhite, static_cast<TColor>(0xF3E9E4), clNavy);
  Image2 = new TImage(this);
  Image2->SetName("Image2");
  Image2->SetParent(this);
  Image2->SetBounds(16, 20, 48, 48);
  Image2->LoadStockGlyph(TStockGlyph::Error, 48);

  PopupMenu1 = new TPopupMenu(this);
  PopupMenu1->SetName("PopupMenu1");
  Copiarinformaestcnicas1 =
      NewItem(this, PopupMenu1->Items(), "Copiarinformaestcnicas1", "Copiar informações técnicas",
              0, [this](TObject* s) { Copiarinformaestcnicas1Click(s); });
  Fechar1 = NewItem(this, PopupMenu1->Items(), "Fechar1", "Fechar", ShortCut(VK_RETURN, 0),
                    [this](TObject* s) { SpeedButton1Click(s); });

  Memo1 = new TMemo(this);
  Memo1->SetName("Memo1");
  Memo1->SetParent(this);
  Memo1->SetBounds(80, 20, 380, 130);
  Memo1->SetReadOnly(true);
  Memo1->SetBorderStyle(bsNone);
  Memo1->WantReturns = false;
  TFont fonte = Memo1->Font();
  fonte.Color = clNavy;
  Memo1->SetFont(fonte);
  Memo1->SetPopupMenu(PopupMenu1);
  Memo1->SetTabOrder(0);

  SpeedButton1 = new TSpeedButton(this);
  SpeedButton1->SetName("SpeedButton1");
  SpeedButton1->SetParent(this);
  SpeedButton1->SetCaption("&OK");
  SpeedButton1->SetFlat(true);
  fonte = SpeedButton1->Font();
  fonte.Color = clNavy;
  fonte.Style = fsBold;
  SpeedButton1->SetFont(fonte);
  SpeedButton1->SetBounds(380, 165, 80, 28);
  SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
}

void TF_Erro::Translate(TObject* /*Sender*/, const std::exception& E) {
  const std::string mensagem = E.what();
  if (mensagem.find(kMarcaContabil) != std::string::npos) {
    MostraInconsistenciasContabeis();
    return;
  }
  sMensagemTecnica = mensagem;
  std::string exibida = mensagem;
  try {
    auto q = std::make_unique<data::TQuery>(&Database1());
    q->SetSQLText("select ZELTA.pkg_erro.mensagem_erro(:1) mensagem from dual");
    q->ParamByName("1")->SetAsString(mensagem);
    q->Open();
    exibida = q->FieldByName("mensagem")->AsString();
  } catch (const std::exception& falha) {
    // Without the friendly text (the connection may be gone) the user still
    // has to learn that the action failed: the raw message is shown instead.
    RegistraFalha(std::string("Texto amigável do erro indisponível: ") + falha.what());
  }
  Memo1->Lines()->SetText(exibida);
  ShowModal();
}

void TF_Erro::SpeedButton1Click(TObject* /*Sender*/) {
  SetModalResult(mrOk);
}

void TF_Erro::Copiarinformaestcnicas1Click(TObject* /*Sender*/) {
  Clipboard()->SetAsText("****** Mensagem Exibida ******\r\n" + Memo1->Text() +
                         "\r\n\r\n****** Mensagem Técnica ******\r\n" + sMensagemTecnica);
}

namespace {
TExceptionEvent g_tratamentoAnterior;
TMostraMensagem g_mensagemAnterior;
}  // namespace

void InstalaTratamentoErros() {
  if (F_Erro) return;
  F_Erro = Create<TF_Erro>(Application);
  g_tratamentoAnterior = Application->OnException;
  Application->OnException = [](TObject* Sender, const std::exception& E) {
    F_Erro->Translate(Sender, E);
  };
  g_mensagemAnterior = MostraMensagensEmDialogos();
}

void RemoveTratamentoErros() {
  if (!F_Erro) return;
  Application->OnException = g_tratamentoAnterior;
  SetMostraMensagem(g_mensagemAnterior);
  g_tratamentoAnterior = nullptr;
  g_mensagemAnterior = nullptr;
  F_Erro->Free();
  F_Erro = nullptr;
}
