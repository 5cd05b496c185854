#include "inbound/import/U_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3.h"

#include <algorithm>

#include "frame/forms/C_EntryGrid2.h"
#include "frame/forms/C_Global_Form.h"
#include "frame/routines/U_ZELTA.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Titulo_Adiantamento.h"
#include "inbound/import/CamposImportacaoXml.h"
#include "inbound/import/TitulosImportacaoXml.h"
#include "inbound/import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;
using importacaoxml::Num;
using importacaoxml::Txt;

namespace {

void Foca(TWinControl* c) {
  if (c->CanFocus()) c->SetFocus();
}

// The advance title already stands for a row of the payables.
bool NaGrade(data::TMemoryTable& titulos, double titulo) {
  for (titulos.First(); !titulos.Eof(); titulos.Next())
    if (Num(titulos.FieldByName("SequencialTitulo")->Value()) == titulo) return true;
  return false;
}

}  // namespace

TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3::TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3(
    TComponent* AOwner, TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo* importacao)
    : TF_Single_Form(AOwner), importacao_(importacao) {
  SetName("F_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3");
  SetCaption("Titulo Adiantamento");
  SetClientWidth(kLarguraAdiantamentos);
  SetClientHeight(400);
  SetPosition(poScreenCenter);

  btnAdicionaVencimento =
      NovoBotaoFerramenta(this, ToolBar1, "btnAdicionaVencimento", "Adiciona no Vencimento",
                          "Adiciona os títulos selecionados nos vencimentos da nota");
  TFont fonte = btnAdicionaVencimento->Font();
  fonte.Color = clNavy;
  fonte.Style = fsBold;
  btnAdicionaVencimento->SetFont(fonte);
  // The bold caption needs more room than the strip measured for it.
  btnAdicionaVencimento->SetWidth(
      std::max(btnAdicionaVencimento->Width(), btnAdicionaVencimento->PreferredWidth()));
  btnAdicionaVencimento->OnClick = [this](TObject* s) { btnAdicionaVencimentoClick(s); };

  DS_Titulo_Adiantamento = Own<data::TDataSource>(this, "DS_Titulo_Adiantamento", "TDataSource");
  DS_Titulo_Adiantamento->SetDataSet(importacao_->Q_Titulo_Adiantamento);

  DBGrid1 = GradeAdiantamentos(this, DS_Titulo_Adiantamento);
  DBGrid1->OnTitleClick = [this](TColumn* c) { DBGrid1TitleClick(c); };
}

void TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3::ReabreLista() {
  data::TQuery& q = *importacao_->Q_Titulo_Adiantamento;
  q.Close();
  q.Open();
  for (const char* campo : {"VALOR", "VALOR_ABERTO", "RESSARCIMENTO_ABERTO"})
    if (data::TField* f = q.FindField(campo)) f->SetDisplayFormat(",0.00");
  DBGrid1->SelectedRows().Clear();
}

void TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3::FormShow(TObject* Sender) {
  TF_Single_Form::FormShow(Sender);
  data::TQuery& q = *importacao_->Q_Titulo_Adiantamento;
  if (!q.Active()) ReabreLista();
  for (const char* campo : {"VALOR", "VALOR_ABERTO", "RESSARCIMENTO_ABERTO"})
    if (data::TField* f = q.FindField(campo)) f->SetDisplayFormat(",0.00");
  q.First();
  // The purchase-order column only when some title has an order.
  bool comOrdem = false;
  for (; !q.Eof() && !comOrdem; q.Next()) comOrdem = !rtl::Trim(Txt(q.FieldByName("OC")->Value())).empty();
  for (int i = 0; i < DBGrid1->ColumnCount(); ++i)
    if (DBGrid1->Columns(i)->FieldName == "OC") DBGrid1->Columns(i)->Visible = comOrdem;
  DBGrid1->ColumnsChanged();
  q.First();
}

void TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3::DBGrid1TitleClick(TColumn* Column) {
  OrdenaGrid(Column);
}

double TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3::somaValorAbertoSelecionados() {
  data::TQuery& q = *importacao_->Q_Titulo_Adiantamento;
  double soma = 0;
  for (q.First(); !q.Eof(); q.Next())
    if (DBGrid1->SelectedRows().Find(q.GetBookmark()))
      soma += Num(q.FieldByName("VALOR_ABERTO")->Value());
  return soma;
}

void TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3::btnAdicionaVencimentoClick(TObject*) {
  data::TQuery& q = *importacao_->Q_Titulo_Adiantamento;
  const int selecionados = q.Active() ? DBGrid1->SelectedRows().Count() : 0;
  if (selecionados == 0) {
    MessageDlg("ATENÇÃO: É necessário selecionar o(s) Titulo(s) !", mtError, {mbOK});
    Foca(DBGrid1);
    return;
  }
  const std::string recusa = importacaoxml::RecusaAdiantamentos(
      selecionados, selecionados > 1 ? somaValorAbertoSelecionados() : 0, rVALOR_TOTAL);
  if (!recusa.empty()) {
    MessageDlg(recusa, mtWarning, {mbOK});
    Foca(DBGrid1);
    return;
  }
  LimpaClausulaIn(1);
  data::TMemoryTable& t = *importacao_->RxMTitulos;
  for (q.First(); !q.Eof(); q.Next()) {
    if (!DBGrid1->SelectedRows().Find(q.GetBookmark())) continue;
    const rtl::Variant titulo = q.FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value();
    if (NaGrade(t, Num(titulo))) continue;
    if (q.FieldByName("DATA_BAIXA")->IsNull()) {
      MessageDlg(importacaoxml::TextoAdiantamentoNaoLiquidado(
                     Txt(q.FieldByName("NUMERO_TITULO")->Value())),
                 mtError, {mbOK});
      ReabreLista();
      return;
    }
    t.Append();
    t.FieldByName("Valor")->SetAsFloat(
        importacaoxml::ValorAdiantamento(Num(q.FieldByName("VALOR_ABERTO")->Value()), rVALOR_TOTAL));
    t.FieldByName("NumeroDuplicata")->SetAsString(Txt(q.FieldByName("NUMERO_TITULO")->Value()));
    t.FieldByName("DataVencimento")->SetValue(q.FieldByName("DATA_VENCIMENTO")->Value());
    t.FieldByName("Fornecedor")->SetValue(q.FieldByName("CODIGO_FORNECEDOR")->Value());
    t.FieldByName("RazaoSocial")
        ->SetAsString(Txt(q.FieldByName("RAZAO_SOCIAL_FORNECEDOR")->Value()));
    t.FieldByName("Sequencial")->SetValue(titulo);
    t.FieldByName("SequencialTitulo")->SetValue(titulo);
    t.FieldByName("Aprovado")
        ->SetAsInteger(static_cast<int>(Num(q.FieldByName("SITUACAO_APROVACAO")->Value())));
    t.FieldByName("Adiantamento")->SetAsInteger(1);
    t.Post();
    InsereClausulaIn(1, titulo);
  }
  ReabreLista();
}
