#include "finance/receivables/U_Banco_Detalhe_Extrato_Bancario.h"

#include "frame/forms/ControlesJanela.h"
#include "frame/DataModuleLibrary.h"
#include "frame/search/U_PesquisaGlobal.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;

TF_Banco_Detalhe_Extrato_Bancario::TF_Banco_Detalhe_Extrato_Bancario(TComponent* AOwner,
                                                                     data::TDataSource* ds)
    : TF_DetailGrid2(AOwner), ds_(ds) {
  SetName("F_Banco_Detalhe_Extrato_Bancario");
  SetCaption("Banco Extrato Bancário");
  SetClientWidth(600);
  SetClientHeight(250);
  SetPosition(poScreenCenter);
  using controles::Ligado;
  using controles::Rotulo;
  Rotulo(this, this, "Descrição", 12, 60);
  edDescricao =
      Ligado<TDBEdit>(this, this, "edDescricao", ds_, "HISTORICO_CORRESPONDENTE", 130, 57, 450);
  edDescricao->SetCharCase(ecUpperCase);
  Rotulo(this, this, "Histórico Crédito", 12, 92);
  edCredito =
      Ligado<TDBEdit>(this, this, "edCredito", ds_, "CODIGO_HISTORICO_BANCARIO", 130, 89, 70);
  b_credito = controles::Pesquisa(this, this, "b_credito", 204, 89);
  lbCredito = Rotulo(this, this, "lbCredito", "", 234, 92, 346);
  Rotulo(this, this, "Histórico Débito", 12, 124);
  edDebito =
      Ligado<TDBEdit>(this, this, "edDebito", ds_, "CODIGO_HISTORICO_BANCARIO_DEB", 130, 121, 70);
  b_debito = controles::Pesquisa(this, this, "b_debito", 204, 121);
  lbDebito = Rotulo(this, this, "lbDebito", "", 234, 124, 346);
  cbAtualizaExtrato =
      Ligado<TDBCheckBox>(this, this, "cbAtualizaExtrato", ds_, "ATUALIZA_EXTRATO", 130, 154, 200);
  cbAtualizaExtrato->SetCaption("Atualiza Extrato");
  cbAtualizaExtrato->ValueChecked = "1";
  cbAtualizaExtrato->ValueUnchecked = "0";
  rgFormaBusca = Ligado<TDBRadioGroup>(this, this, "rgFormaBusca", ds_, "FORMA_BUSCA_HIST_BANCARIO",
                                       130, 180, 450, 50);
  rgFormaBusca->SetCaption("Forma de Busca");
  rgFormaBusca->SetColumns(2);
  rgFormaBusca->Items()->Add("Texto Exato");
  rgFormaBusca->Items()->Add("Texto Iniciado Por");
  rgFormaBusca->Values.Add("0");
  rgFormaBusca->Values.Add("1");
  FirstTabField = edDescricao;

  edCredito->OnExit = [this](TObject*) { HistoricoExit("C"); };
  edDebito->OnExit = [this](TObject*) { HistoricoExit("D"); };
  edCredito->OnKeyDown = [this](TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3 && b_credito->Enabled()) b_credito->Click();
  };
  edDebito->OnKeyDown = [this](TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3 && b_debito->Enabled()) b_debito->Click();
  };
  b_credito->OnClick = [this](TObject*) { PesquisaHistorico("C"); };
  b_debito->OnClick = [this](TObject*) { PesquisaHistorico("D"); };
}

void TF_Banco_Detalhe_Extrato_Bancario::FormShow(TObject* Sender) {
  FirstTabField = edDescricao;
  TF_DetailGrid2::FormShow(Sender);
  data::TDataSet& d = *ds_->DataSet();
  lbCredito->SetCaption(d.FieldByName("DESCRICAO_CREDITO")->AsString());
  lbDebito->SetCaption(d.FieldByName("DESCRICAO_DEBITO")->AsString());
}

void TF_Banco_Detalhe_Extrato_Bancario::HistoricoExit(const std::string& tipo) {
  const bool credito = tipo == "C";
  data::TDataSet& d = *ds_->DataSet();
  TLabel* rotulo = credito ? lbCredito : lbDebito;
  TDBEdit* edit = credito ? edCredito : edDebito;
  const rtl::Variant codigo =
      d.FieldByName(credito ? "CODIGO_HISTORICO_BANCARIO" : "CODIGO_HISTORICO_BANCARIO_DEB")
          ->Value();
  if (codigo.IsNull()) {
    rotulo->SetCaption("");
    return;
  }
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT H.DESCRICAO, E.TIPO FROM ZELTA_FIN.HISTORICO_BANCARIO H"
      " LEFT JOIN ZELTA_FIN.ESPECIE_MOVIMENTO E"
      "   ON E.CODIGO_ESPECIE_MOVIMENTO = H.CODIGO_ESPECIE_MOVIMENTO"
      " WHERE H.CODIGO_HISTORICO_BANCARIO = :CODIGO");
  q.ParamByName("CODIGO")->SetValue(codigo);
  q.Open();
  auto recusa = [&](const std::string& texto) {
    rotulo->SetCaption("");
    MessageDlg(texto, mtInformation, {mbOK});
    if (edit->CanFocus()) edit->SetFocus();
    rtl::Abort();
  };
  if (q.IsEmpty()) recusa("Histórico Bancário Inexistente.");
  if (q.FieldByName("TIPO")->AsString() != tipo)
    recusa(credito ? "Histórico Bancário não é do tipo 'Crédito'."
                   : "Histórico Bancário não é do tipo 'Débito'.");
  rotulo->SetCaption(q.FieldByName("DESCRICAO")->AsString());
  d.FieldByName(credito ? "DESCRICAO_CREDITO" : "DESCRICAO_DEBITO")
      ->SetAsString(q.FieldByName("DESCRICAO")->AsString());
}

void TF_Banco_Detalhe_Extrato_Bancario::PesquisaHistorico(const std::string& tipo) {
  auto* p = Create<TF_PesquisaGlobal>(this);
  p->Query->SetSQLText(
      "SELECT H.DESCRICAO \"Descrição\", H.CODIGO_HISTORICO_BANCARIO \"Código\""
      " FROM ZELTA_FIN.HISTORICO_BANCARIO H, ZELTA_FIN.ESPECIE_MOVIMENTO E"
      " WHERE E.CODIGO_ESPECIE_MOVIMENTO = H.CODIGO_ESPECIE_MOVIMENTO AND E.TIPO = :TIPO"
      " AND UPPER(H.DESCRICAO) LIKE :WordSearch ORDER BY H.DESCRICAO");
  p->Query->ParamByName("TIPO")->SetAsString(tipo);
  p->ResultField = 2;
  p->WordSearch = true;
  const rtl::Variant v = p->Open();
  p->Free();
  if (v.IsNull()) return;
  data::TDataSet& d = *ds_->DataSet();
  if (d.State() == data::dsBrowse) d.Edit();
  d.FieldByName(tipo == "C" ? "CODIGO_HISTORICO_BANCARIO" : "CODIGO_HISTORICO_BANCARIO_DEB")
      ->SetValue(v);
  HistoricoExit(tipo);
}
