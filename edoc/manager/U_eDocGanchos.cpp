// TF_eDoc: copying an invoice's access key from the screen, the e-mail run over a list of
// service invoices, and what the conference reports do before their bands print.
#include <string>
#include <vector>

#include "edoc/manager/U_eDoc.h"
#include "platform/vcl/Clipbrd.h"
#include "platform/vcl/Menus.h"

using namespace vcl;

void TF_eDoc::MontaGanchos() {
  ppChaveAcesso = new TPopupMenu(this);
  ppChaveAcesso->SetName("ppChaveAcesso");
  CopiarChaveAcesso1 = NewItem(this, ppChaveAcesso->Items(), "CopiarChaveAcesso1",
                               "Copiar Chave Acesso", 0,
                               [this](TObject* s) { CopiarChaveAcesso1Click(s); });
  // Both texts that show an access key carry the menu, on a click and on the right button.
  for (TLabel* chave : {lblNFeChave, lblDFe}) {
    chave->SetPopupMenu(ppChaveAcesso);
    chave->OnClick = [this](TObject* s) { DBText4Click(s); };
  }
}

void TF_eDoc::DBText4Click(TObject*) {
  ppChaveAcesso->PopupAtCursor();
}

void TF_eDoc::CopiarChaveAcesso1Click(TObject*) {
  // The invoice list's current row, whichever text the menu was opened on.
  const bool linha = Q_NFe->Active() && !Q_NFe->IsEmpty();
  Clipboard()->SetAsText(linha ? Q_NFe->FieldByName("CHAVE_ACESSO")->AsString() : std::string());
}

void TF_eDoc::gerenciaEnvioemailsNFSe(data::TQuery* notas) {
  habilitarBotoes(false, false);
  struct Reabilita {
    TF_eDoc& f;
    ~Reabilita() { f.habilitarBotoes(true, false); }
  } reabilita{*this};
  for (notas->First(); !notas->Eof(); notas->Next())
    enviarEmailNFSe(notas->FieldByName("id_nota_fiscal")->AsFloat(),
                    notas->FieldByName("nome_dest")->AsString(),
                    notas->FieldByName("numero_documento")->AsString(),
                    notas->FieldByName("id_entidade_dest")->AsFloat());
}

void TF_eDoc::carregarLogoRelatorio(print::TReportBand& banda, const char* imagem) {
  // Read once per window; a logo that cannot be read leaves the report without it.
  if (print::TReportElement* e = banda.Find(imagem); e && e->Visible)
    e->ImageFile = logoConferencia();
}

void TF_eDoc::ppGroupHeaderBand9BeforePrint() {
  Q_DanfeConferenciaFatura->Close();
  Q_DanfeConferenciaFatura->ParamByName("ID_NOTA_FISCAL")
      ->SetValue(Q_DanfeConferenciaNFSe->FieldByName("ID_NOTA_FISCAL")->Value());
  Q_DanfeConferenciaFatura->Open();
}

void TF_eDoc::ppDetailBand19BeforePrint() {
  Q_DanfeConferenciaItem->Close();
  Q_DanfeConferenciaItem->ParamByName("ID_NOTA_FISCAL")
      ->SetValue(Q_DanfeConferenciaNFSe->FieldByName("ID_NOTA_FISCAL")->Value());
  Q_DanfeConferenciaItem->Open();
}
