#include "billing/run/U_Faturamento_Impressao_Parametros.h"

#include "frame/forms/ControlesJanela.h"
#include "frame/DataModuleLibrary.h"
#include "frame/search/U_PesquisaGlobal.h"
#include "frame/routines/U_ZELTA.h"
#include "platform/rtl/Exceptions.h"

using namespace vcl;

using controles::Numero;
using controles::Rotulo;

TF_Faturamento_Impressao_Parametros::TF_Faturamento_Impressao_Parametros(TComponent* AOwner)
    : TFilter(AOwner) {
  SetName("F_Faturamento_Impressao_Parametros");
  SetCaption("Impressão");
  SetClientWidth(420);
  SetClientHeight(318);
  SetPosition(poScreenCenter);
  Label1 = Rotulo(this, this, "Label1", "Romaneio Inicial", 12, 56, 170);
  Romaneio_Inicial = Numero(this, this, "Romaneio_Inicial", 200, 53, 110);
  Label2 = Rotulo(this, this, "Label2", "Romaneio Final", 12, 84, 170);
  Romaneio_Final = Numero(this, this, "Romaneio_Final", 200, 81, 110);
  Label3 = Rotulo(this, this, "Label3", "Nro. 1º Boleto", 12, 112, 170);
  boleto_1 = Numero(this, this, "boleto_1", 200, 109, 110, true);
  Label4 = Rotulo(this, this, "Label4", "Confirma Nro. 1º Boleto", 12, 140, 170);
  boleto_2 = Numero(this, this, "boleto_2", 200, 137, 110, true);
  Label6 = Rotulo(this, this, "Label6", "Banco", 12, 168, 170);
  CurrencyEdit1 = Numero(this, this, "CurrencyEdit1", 200, 165, 110);
  b_banco = new TSpeedButton(this);
  b_banco->SetName("b_banco");
  b_banco->SetParent(this);
  b_banco->SetBounds(314, 164, 24, 24);
  b_banco->SetGlyph(TStockGlyph::Find);
  b_banco->SetHint("Pesquisa Bancos");
  b_banco->SetShowHint(true);
  Label5 = Rotulo(this, this, "Label5", "<Todos>", 200, 192, 170);
  rgTipoImpressao = new TRadioGroup(this);
  rgTipoImpressao->SetName("rgTipoImpressao");
  rgTipoImpressao->SetParent(this);
  rgTipoImpressao->SetCaption("Tipo de Impressão");
  rgTipoImpressao->SetBounds(12, 212, 260, 58);
  rgTipoImpressao->SetColumns(2);
  rgTipoImpressao->Items()->Add("&Matricial");
  rgTipoImpressao->Items()->Add("&Laser");
  rgTipoImpressao->SetItemIndex(0);
  Label7 = Rotulo(this, this, "Label7", "Data Base", 12, 286, 170);
  AdrockDateTimeEdit1 = new TDateTimePicker(this);
  AdrockDateTimeEdit1->SetName("AdrockDateTimeEdit1");
  AdrockDateTimeEdit1->SetParent(this);
  AdrockDateTimeEdit1->SetBounds(200, 282, 110, 22);
  AdrockDateTimeEdit1->SetFormat("dd/MM/yyyy");
  AdrockDateTimeEdit1->SetEnabled(false);

  rgTipoImpressao->OnClick = [this](TObject* s) { rgTipoImpressaoClick(s); };
  CurrencyEdit1->OnExit = [this](TObject* s) { CurrencyEdit1Exit(s); };
  CurrencyEdit1->OnKeyDown = [this](TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3) b_banco->Click();
  };
  b_banco->OnClick = [this](TObject* s) { b_bancoClick(s); };
  Romaneio_Final->OnExit = [this](TObject* s) { Romaneio_FinalExit(s); };
  OnShow = [this](TObject* s) { FormShow(s); };
}

void TF_Faturamento_Impressao_Parametros::FormShow(TObject* Sender) {
  for (TNumEdit* e : {Romaneio_Inicial, Romaneio_Final, boleto_1, boleto_2, CurrencyEdit1})
    e->Clear();
  Label5->SetCaption("<Todos>");
  if (Romaneio_Inicial->CanFocus()) Romaneio_Inicial->SetFocus();
  rgTipoImpressaoClick(Sender);
}

void TF_Faturamento_Impressao_Parametros::rgTipoImpressaoClick(TObject*) {
  bool matricial = rgTipoImpressao->ItemIndex() != 1;
  Metodo_Impressao = std::string(1, matricial ? 'M' : 'L');
  for (TNumEdit* e : {boleto_1, boleto_2}) {
    e->SetEnabled(matricial);
    e->SetColor(matricial ? clWindow : clMenu);
  }
}

void TF_Faturamento_Impressao_Parametros::CurrencyEdit1Exit(TObject*) {
  auto codigo = static_cast<std::int64_t>(CurrencyEdit1->Value());
  if (codigo == 0) {
    Label5->SetCaption("<Todos>");
    return;
  }
  rtl::Variant nome = BuscaValor("ZELTA_FIN.BANCO", "NOME", "CODIGO_BANCO", rtl::Variant(codigo));
  Label5->SetCaption(nome.IsNull() ? "" : nome.AsString());
}

void TF_Faturamento_Impressao_Parametros::b_bancoClick(TObject*) {
  if (CurrencyEdit1->CanFocus()) CurrencyEdit1->SetFocus();
  auto* p = Create<TF_PesquisaGlobal>(this);
  p->Query->SetSQLText(
      "SELECT CODIGO_BANCO \"Código\", NOME \"Nome\" FROM ZELTA_FIN.BANCO\n"
      " WHERE NOME LIKE :wordsearch");
  p->ResultField = 1;
  p->WordSearch = true;
  rtl::Variant v = p->Open();
  p->Free();
  if (v.IsNull()) return;
  CurrencyEdit1->SetValue(v.AsFloat());
  CurrencyEdit1Exit(CurrencyEdit1);
}

void TF_Faturamento_Impressao_Parametros::Romaneio_FinalExit(TObject*) {
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT COUNT(*) FROM ZELTA_VEN.PEDIDO P\n"
      "  JOIN ZELTA_VEN.TABELA_PRECO T ON T.SEQUENCIAL_TABELA_PRECO = P.SEQUENCIAL_TABELA_PRECO\n"
      " WHERE P.SEQUENCIAL_ROMANEIO BETWEEN :INICIAL AND :FINAL\n"
      "   AND NVL(T.CODIGO_INDICE, 1) <> 1");
  q.ParamByName("INICIAL")->SetAsFloat(static_cast<double>(Romaneio_Inicial->Value()));
  q.ParamByName("FINAL")->SetAsFloat(static_cast<double>(Romaneio_Final->Value()));
  q.Open();
  bool indexado = q.Fields()[0]->AsInteger() > 0;
  AdrockDateTimeEdit1->SetEnabled(indexado);
  if (indexado) AdrockDateTimeEdit1->SetDate(rtl::DateOf(DataServidor()));
}

void TF_Faturamento_Impressao_Parametros::B_OKClick(TObject*) {
  long double inicial = Romaneio_Inicial->Value(), final_ = Romaneio_Final->Value();
  if (inicial == 0 || final_ == 0) {
    MessageDlg("Romaneio inicial e/ou final deve ser maior que ZERO !", mtError, {mbOK});
    if (Romaneio_Inicial->CanFocus()) Romaneio_Inicial->SetFocus();
    return;
  }
  if (inicial > final_) {
    MessageDlg("Romaneio inicial não pode ser maior que o final !", mtError, {mbOK});
    if (Romaneio_Inicial->CanFocus()) Romaneio_Inicial->SetFocus();
    return;
  }
  if (boleto_1->Visible() && boleto_1->Value() == 0 && Metodo_Impressao == "M") {
    MessageDlg("Digite o número do primeiro boleto!", mtError, {mbOK});
    return;
  }
  if (boleto_1->Visible() && boleto_1->Value() != boleto_2->Value()) {
    MessageDlg("Número do boleto não confere! Digite novamente!", mtWarning, {mbOK});
    boleto_1->Clear();
    boleto_2->Clear();
    if (boleto_1->CanFocus()) boleto_1->SetFocus();
    return;
  }
  if (CurrencyEdit1->Value() == 0 && Metodo_Impressao == "L") {
    MessageDlg("Na Impressão a Laser não é permitido o banco 0!", mtError, {mbOK});
    return;
  }
  Banco = static_cast<double>(CurrencyEdit1->Value());
  SetModalResult(mrOk);
}
