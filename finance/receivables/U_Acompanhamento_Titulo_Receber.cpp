#include "finance/receivables/U_Acompanhamento_Titulo_Receber.h"

#include "frame/forms/ControlesJanela.h"

using namespace vcl;

TF_Acompanhamento_Titulo_Receber* F_Acompanhamento_Titulo_Receber = nullptr;

TF_Acompanhamento_Titulo_Receber::TF_Acompanhamento_Titulo_Receber(TComponent* AOwner,
                                                                   data::TDataSource* ds)
    : TF_DetailGrid5(AOwner) {
  SetName("F_Acompanhamento_Titulo_Receber");
  SetCaption("Acompanhamento de Cobrança");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetClientWidth(560);
  SetClientHeight(330);
  // A comment is written one at a time: "Novo" would save and start another.
  B_Novo->SetVisible(false);
  Novo1->SetVisible(false);
  Label1 = controles::Rotulo(this, this, "Label1", "Comentário", 12, 48, 200);
  DBRichEdit1 = controles::Ligado<TDBMemo>(this, this, "DBRichEdit1", ds, "COMENTARIO", 12, 66,
                                           536, 210);
  cbProxAcompanhamento = new TCheckBox(this);
  cbProxAcompanhamento->SetName("cbProxAcompanhamento");
  cbProxAcompanhamento->SetParent(this);
  cbProxAcompanhamento->SetCaption("Próximo Acompanhamento em");
  cbProxAcompanhamento->SetBounds(12, 290, 210, 22);
  cbProxAcompanhamento->OnClick = [this](TObject* s) { cbProxAcompanhamentoClick(s); };
  DBEDATA_PROX_OCORRENCIA = controles::Ligado<TDBDateEdit>(
      this, this, "DBEDATA_PROX_OCORRENCIA", ds, "DATA_PROX_OCORRENCIA", 228, 288, 120);
  FirstTabField = DBRichEdit1;
  F_Acompanhamento_Titulo_Receber = this;
}

TF_Acompanhamento_Titulo_Receber::~TF_Acompanhamento_Titulo_Receber() {
  if (F_Acompanhamento_Titulo_Receber == this) F_Acompanhamento_Titulo_Receber = nullptr;
}

void TF_Acompanhamento_Titulo_Receber::HabilitaData(bool habilita) {
  DBEDATA_PROX_OCORRENCIA->SetEnabled(habilita);
  DBEDATA_PROX_OCORRENCIA->SetColor(habilita ? clWindow : clBtnFace);
}

void TF_Acompanhamento_Titulo_Receber::FormShow(TObject* Sender) {
  TF_DetailGrid5::FormShow(Sender);
  data::TField* f = DBEDATA_PROX_OCORRENCIA->Field();
  const bool comData = f && !f->IsNull();
  cbProxAcompanhamento->SetChecked(comData);
  HabilitaData(comData);
}

void TF_Acompanhamento_Titulo_Receber::cbProxAcompanhamentoClick(TObject*) {
  // Unticking keeps a date already entered: only the editor is switched.
  HabilitaData(cbProxAcompanhamento->Checked());
}
