#include "inbound/detail/U_Nota_Entrada_Detalhe_Tributacao_Novo.h"

#include "frame/forms/ControlesJanela.h"
#include "frame/routines/U_ZELTA_Controles.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "inbound/intake/U_Nota_Entrada_Novo.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;

namespace {

std::string Txt(const rtl::Variant& v) {
  return v.IsNull() ? std::string() : v.AsString();
}
double Num(const rtl::Variant& v) {
  return v.IsNull() ? 0.0 : v.AsFloat();
}

void Habilita(TWinControl* c, bool habilita) {
  c->SetEnabled(habilita);
  c->SetColor(habilita ? clWindow : clBtnFace);
  TFont f = c->Font();
  f.Color = habilita ? clWindowText : clGrayText;
  c->SetFont(f);
}

}  // namespace

TF_Nota_Entrada_Detalhe_Tributacao_Novo::TF_Nota_Entrada_Detalhe_Tributacao_Novo(
    TF_Nota_Entrada_Detalhe_Novo& janela)
    : TF_DetailGrid2(&janela), janela_(janela) {
  SetName("F_Nota_Entrada_Detalhe_Tributacao_Novo");
  SetCaption("Nota Entrada Tributação Detalhe ");
  SetPosition(poScreenCenter);
  SetClientWidth(560);
  SetClientHeight(300);
  using controles::Ligado;
  using controles::Rotulo;
  data::TDataSource* ds = janela.DS_Grid_Tributacao;
  PnlTributacao = new TPanel(this);
  PnlTributacao->SetName("PnlTributacao");
  PnlTributacao->SetParent(this);
  PnlTributacao->SetAlign(alClient);
  PnlTributacao->SetCaption("");
  TWinControl* p = PnlTributacao;
  rtipoimposto =
      Ligado<TDBRadioGroup>(this, p, "rtipoimposto", ds, "CODIGO_TIPO_IMPOSTO", 12, 8, 200, 58);
  rtipoimposto->SetCaption("Tipo Imposto");
  rtipoimposto->SetColumns(2);
  for (const char* i : {"ICMS", "IPI"}) rtipoimposto->Items()->Add(i);
  for (const char* v : {"1", "2"}) rtipoimposto->Values.Add(v);
  rtipoimposto->ItemsChanged();
  Rotulo(this, p, "lblBase", "Base Cálculo", 12, 80, 150);
  DBEdit1 = Ligado<TDBEdit>(this, p, "DBEdit1", ds, "BASE_CALCULO", 170, 76, 130);
  DBEdit1->SetEnabled(false);
  cx = Ligado<TDBRadioGroup>(this, p, "cx", ds, "CODIGO_TIPO_TRIBUTACAO", 320, 8, 228, 140);
  cx->SetCaption("Tipo");
  for (const char* i : {"Tributado", "Isentas", "Outras", "Diferença", "Substituição Tributária"})
    cx->Items()->Add(i);
  for (const char* v : {"1", "2", "3", "4", "5"}) cx->Values.Add(v);
  cx->ItemsChanged();
  Rotulo(this, p, "lblAliquota", "Alíquota", 12, 110, 150);
  DBEdit2 = Ligado<TDBEdit>(this, p, "DBEdit2", ds, "ALIQUOTA", 170, 106, 80);
  Rotulo(this, p, "lblPercentual", "%", 254, 110, 14);
  Rotulo(this, p, "lblValor", "Valor Imposto", 12, 140, 150);
  DBEdit3 = Ligado<TDBEdit>(this, p, "DBEdit3", ds, "IMPOSTO_CREDITADO", 170, 136, 130);
  Rotulo(this, p, "lblCorrespondente", "Alíquota Correspondente", 12, 172, 156);
  DBEdit4 = Ligado<TDBEdit>(this, p, "DBEdit4", ds, "ALIQUOTA_ICMS_CORRESP", 170, 168, 80);
  Rotulo(this, p, "lblPercentualCorresp", "%", 254, 172, 14);
  Rotulo(this, p, "lblObservacoes", "Observações", 12, 204, 150);
  DBEdit5 = Ligado<TDBEdit>(this, p, "DBEdit5", ds, "OBSERVACOES", 12, 224, 536);
  FirstTabField = DBEdit1;
  rtipoimposto->OnClick = [this](TObject* s) { rtipoimpostoClick(s); };
  cx->OnExit = [this](TObject* s) { cxExit(s); };
}

data::TDataSet& TF_Nota_Entrada_Detalhe_Tributacao_Novo::Linha() const {
  return *janela_.Q_Grid_Tributacao;
}

void TF_Nota_Entrada_Detalhe_Tributacao_Novo::FormShow(TObject* Sender) {
  FirstTabField = DBEdit1;
  TF_DetailGrid2::FormShow(Sender);
  data::TDataSet& l = Linha();
  const double imposto = Num(l.FieldByName("CODIGO_TIPO_IMPOSTO")->Value());
  if (imposto != 1 && imposto != 2 && l.Editing()) {
    l.FieldByName("CODIGO_TIPO_IMPOSTO")->SetAsInteger(1);
    l.FieldByName("CODIGO_TIPO_TRIBUTACAO")->SetAsInteger(1);
  }
  HabilitaDesabilita();
}

void TF_Nota_Entrada_Detalhe_Tributacao_Novo::HabilitaDesabilita() {
  data::TDataSet& l = Linha();
  const bool frete = Num(janela_.Lista().Q_Nota_Entrada->FieldByName("EH_FRETE")->Value()) != 0;
  const bool inserindo = l.State() == data::dsInsert;
  const bool editavel =
      !frete &&
      (inserindo || (l.State() == data::dsEdit && Txt(l.FieldByName("ORIGEM")->Value()) == "M"));
  if (editavel) {
    Habilita(DBEdit1, true);
    rtipoimposto->SetEnabled(true);
    cx->SetEnabled(true);
    if (inserindo) l.FieldByName("CODIGO_TIPO_TRIBUTACAO")->SetAsInteger(2);
    for (int i = 0; i < cx->Items()->Count(); ++i) cx->SetItemEnabled(i, i == 1 || i == 2);
    Habilita(DBEdit2, false);
    Habilita(DBEdit3, false);
    Habilita(DBEdit4, true);
    Habilita(DBEdit5, true);
  } else {
    for (TWinControl* c : {static_cast<TWinControl*>(DBEdit1), static_cast<TWinControl*>(DBEdit2),
                           static_cast<TWinControl*>(DBEdit3), static_cast<TWinControl*>(DBEdit4)})
      Habilita(c, false);
    rtipoimposto->SetEnabled(false);
    cx->SetEnabled(false);
  }
}

void TF_Nota_Entrada_Detalhe_Tributacao_Novo::rtipoimpostoClick(TObject*) {
  HabilitaDesabilita();
}

void TF_Nota_Entrada_Detalhe_Tributacao_Novo::cxExit(TObject*) {
  data::TDataSet& l = Linha();
  if (l.State() != data::dsInsert) return;
  l.FieldByName("OBSERVACOES")
      ->SetAsString(janela_.Observacao_Imposto(
          janela_.NaturezaCombo(),
          static_cast<int>(Num(l.FieldByName("CODIGO_TIPO_IMPOSTO")->Value())),
          static_cast<int>(Num(l.FieldByName("CODIGO_TIPO_TRIBUTACAO")->Value())),
          Num(janela_.Lista().Q_Nota_Entrada->FieldByName("CODIGO_EMPRESA")->Value())));
}

void TF_Nota_Entrada_Detalhe_Tributacao_Novo::B_NovoClick(TObject* Sender) {
  TF_DetailGrid2::B_NovoClick(Sender);
  rtipoimposto->SetEnabled(true);
}
