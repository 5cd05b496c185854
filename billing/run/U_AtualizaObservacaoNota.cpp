#include "billing/run/U_AtualizaObservacaoNota.h"

#include "billing/run/U_Nota_Faturada.h"
#include "frame/DataModuleLibrary.h"

using namespace vcl;

TF_AtualizaObservacaoNota::TF_AtualizaObservacaoNota(TComponent* AOwner,
                                                     TF_Nota_Faturada_Lista& lista)
    : TFilter(AOwner), lista_(lista) {
  SetName("F_AtualizaObservacaoNota");
  SetCaption("Atualizar Observação das Notas ");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetClientWidth(460);
  SetClientHeight(260);
  Label1 = new TLabel(this);
  Label1->SetName("Label1");
  Label1->SetParent(this);
  Label1->SetCaption("Opção");
  Label1->SetBounds(12, 52, 50, 16);
  AdrockRadioButton1 = new TRadioButton(this);
  AdrockRadioButton1->SetName("AdrockRadioButton1");
  AdrockRadioButton1->SetParent(this);
  AdrockRadioButton1->SetCaption("Sobrepor");
  AdrockRadioButton1->SetBounds(70, 50, 100, 20);
  AdrockRadioButton2 = new TRadioButton(this);
  AdrockRadioButton2->SetName("AdrockRadioButton2");
  AdrockRadioButton2->SetParent(this);
  AdrockRadioButton2->SetCaption("Acrescentar");
  AdrockRadioButton2->SetBounds(180, 50, 120, 20);
  GroupBox1 = new TGroupBox(this);
  GroupBox1->SetName("GroupBox1");
  GroupBox1->SetParent(this);
  GroupBox1->SetCaption("Observação Corpo");
  GroupBox1->SetBounds(12, 78, 436, 170);
  Memo1 = new TMemo(this);
  Memo1->SetName("Memo1");
  Memo1->SetParent(GroupBox1);
  Memo1->SetBounds(10, 22, 416, 138);
  OnShow = [this](TObject* s) { FormShow(s); };
}

void TF_AtualizaObservacaoNota::FormShow(TObject*) {
  AdrockRadioButton1->SetChecked(true);
  data::TField* obs = lista_.Q_Nota_Fiscal->FieldByName("OBSERVACOES_CORPO");
  if (!lista_.Q_Nota_Fiscal->IsEmpty() && !obs->IsNull()) Memo1->SetText(obs->AsString());
}

void TF_AtualizaObservacaoNota::B_OKClick(TObject*) {
  data::TQuery& notas = *lista_.Q_Nota_Fiscal;
  const std::string texto = Memo1->Text();
  const bool acrescenta = AdrockRadioButton2->Checked();
  for (const data::TBookmark& b : lista_.DBGrid1->SelectedRows().List()) {
    notas.GotoBookmark(b);
    if (notas.FieldByName("SITUACAO")->AsString() != "G") continue;
    // Appending reads the stored remarks, not the list's possibly older copy.
    data::TQuery q(&Database1());
    q.SetSQLText(
        "SELECT /*PRG#6320*/ OBSERVACOES_CORPO FROM ZELTA_MAT.NOTA_SAIDA"
        " WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA");
    q.ParamByName("SEQUENCIAL_NOTA_SAIDA")->SetValue(notas.FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
    q.Open();
    std::string atual = q.IsEmpty() || q.Fields()[0]->IsNull() ? "" : q.Fields()[0]->AsString();
    data::TQuery u(&Database1());
    u.SetSQLText(
        "UPDATE /*PRG#6320*/ ZELTA_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = :OBSERVACOES_CORPO"
        " WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA");
    u.ParamByName("OBSERVACOES_CORPO")->SetAsString(acrescenta ? atual + " " + texto : texto);
    u.ParamByName("SEQUENCIAL_NOTA_SAIDA")->SetValue(notas.FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
    u.ExecSQL();
  }
  SetModalResult(mrOk);
}

void MostraAtualizaObservacaoNota(TF_Nota_Faturada_Lista& lista) {
  auto* janela = Create<TF_AtualizaObservacaoNota>(Application, lista);
  struct Libera {
    TForm* f;
    ~Libera() { f->Free(); }
  } libera{janela};
  janela->ShowModal();
}
