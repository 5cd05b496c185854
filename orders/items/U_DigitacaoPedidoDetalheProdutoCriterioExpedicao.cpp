#include "orders/items/U_DigitacaoPedidoDetalheProdutoCriterioExpedicao.h"

#include "frame/forms/ControlesJanela.h"
#include "frame/Modulo.h"
#include "orders/items/U_DigitacaoPedidoDetalheProduto.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;
using controles::Ligado;
using controles::Rotulo;

namespace {

constexpr const char* kMascaraData = "!99/99/0000;1;_";

rtl::Variant Valor(data::TDataSet* d, const char* campo) {
  if (!d || !d->Active()) return {};
  data::TField* f = d->FindField(campo);
  return f ? f->Value() : rtl::Variant();
}

void Recusa(TWinControl* campo, const std::string& texto) {
  MessageDlg(texto, mtInformation, {mbOK});
  if (campo->CanFocus()) campo->SetFocus();
  rtl::Abort();
}

bool Selecionado(TRadioButton* b) {
  return b && b->Checked();
}

}  // namespace

TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao::TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao(
    TF_DigitacaoPedidoDetalheProduto* item, data::TDataSource* criterios)
    : TF_DetailGrid5(item), item_(item) {
  SetName("F_DigitacaoPedidoDetalheProdutoCriterioExpedicao");
  SetCaption("Detalhes Critério Expedição");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetClientWidth(360);
  SetClientHeight(190);
  B_Novo->SetVisible(false);
  Novo1->SetVisible(false);
  pnlData = new TPanel(this);
  pnlData->SetName("pnlData");
  pnlData->SetParent(this);
  pnlData->SetCaption("");
  pnlData->SetBevelOuter(bvNone);
  pnlData->SetBounds(0, 44, 360, 64);
  Rotulo(this, pnlData, "lblDataInicial", "Data Inicial", 12, 6, 120);
  DBEditDataInicial =
      Ligado<TDBEdit>(this, pnlData, "DBEditDataInicial", criterios, "DATA_INICIAL", 12, 24, 110);
  DBEditDataInicial->SetEditMask(kMascaraData);
  Rotulo(this, pnlData, "lblDataFinal", "Data Final", 140, 6, 120);
  DBEditDataFinal =
      Ligado<TDBEdit>(this, pnlData, "DBEditDataFinal", criterios, "DATA_FINAL", 140, 24, 110);
  DBEditDataFinal->SetEditMask(kMascaraData);
  pnlNumeroLote = new TPanel(this);
  pnlNumeroLote->SetName("pnlNumeroLote");
  pnlNumeroLote->SetParent(this);
  pnlNumeroLote->SetCaption("");
  pnlNumeroLote->SetBevelOuter(bvNone);
  pnlNumeroLote->SetBounds(0, 110, 240, 70);
  Rotulo(this, pnlNumeroLote, "lblNumeroLote", "Número Lote", 12, 6, 120);
  DBEditNumeroLote = Ligado<TDBEdit>(this, pnlNumeroLote, "DBEditNumeroLote", criterios,
                                     "NUMERO_LOTE", 12, 24, 200);
  Rotulo(this, this, "lblQuantidade", "Quantidade", 240, 116, 100);
  DBEditQuantidade =
      Ligado<TDBEdit>(this, this, "DBEditQuantidade", criterios, "QUANTIDADE", 240, 134, 100);
  FirstTabField = DBEditDataInicial;
}

void TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao::FormShow(TObject* Sender) {
  TF_DetailGrid5::FormShow(Sender);
  if (MainTable && MainTable->State() == data::dsInsert) {
    const rtl::Variant hoje(rtl::DateOf(RelogioLocal()));
    MainTable->FieldByName("DATA_INICIAL")->SetValue(hoje);
    MainTable->FieldByName("DATA_FINAL")->SetValue(hoje);
  }
  pnlData->SetVisible(Selecionado(item_->RBDataProducao) || Selecionado(item_->RbDataValidade));
  pnlNumeroLote->SetVisible(true);
  if (!pnlData->Visible() && DBEditNumeroLote->CanFocus()) DBEditNumeroLote->SetFocus();
}

void TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao::B_GravaClick(TObject* Sender) {
  ExecutaOnExit();
  if (pnlData->Visible()) {
    const rtl::Variant inicial = Valor(MainTable, "DATA_INICIAL");
    const rtl::Variant final = Valor(MainTable, "DATA_FINAL");
    if (inicial.IsNull()) Recusa(DBEditDataInicial, "Data Inicial Deve Ser Preenchida.");
    if (final.IsNull()) Recusa(DBEditDataFinal, "Data Final Deve Ser Preenchida.");
    if (rtl::DateOf(final.AsDateTime()) < rtl::DateOf(inicial.AsDateTime()))
      Recusa(DBEditDataInicial, "Data Inicial Deve Ser Menor Que a Data Final");
  } else if (pnlNumeroLote->Visible()) {
    const rtl::Variant lote = Valor(MainTable, "NUMERO_LOTE");
    if (lote.IsNull() || rtl::Trim(lote.AsString()).empty())
      Recusa(DBEditNumeroLote, "Número do Lote dev ser Preenchido.");
  }
  TF_DetailGrid5::B_GravaClick(Sender);
}
