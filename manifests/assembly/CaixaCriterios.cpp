#include "manifests/assembly/CaixaCriterios.h"

#include "frame/DataModuleLibrary.h"
#include "frame/routines/U_ZELTA.h"
#include "manifests/ControlesJanela.h"

using namespace vcl;

namespace {

const TColor kCorHabilitado = RGB(238, 243, 253);
const TColor kCorDesabilitado = RGB(216, 216, 216);

}  // namespace

void TCaixaCriterios::Monta(TForm* dono, TWinControl* pai) {
  CheckBox1 = new TCheckBox(dono);
  CheckBox1->SetName("CheckBox1");
  CheckBox1->SetParent(pai);
  CheckBox1->SetCaption("F&iltro");
  CheckBox1->SetBounds(8, 8, 60, 20);
  auto combo = [&](TComboBox*& c, TDBLookupComboBox*& l, data::TQuery*& q, data::TDataSource*& ds,
                   int n, int y) {
    c = new TComboBox(dono);
    c->SetName("Criterio" + std::to_string(n));
    c->SetParent(pai);
    c->SetStyle(csDropDownList);
    c->SetBounds(76, y, 200, 22);
    q = Own<data::TQuery>(dono, "Q_Valor" + std::to_string(n), "TQuery", &Database1());
    ds = Own<data::TDataSource>(dono, "DS_Valor" + std::to_string(n), "TDataSource");
    ds->SetDataSet(q);
    l = new TDBLookupComboBox(dono);
    l->SetName("LookupValor" + std::to_string(n));
    l->SetParent(pai);
    l->SetBounds(284, y, 360, 22);
    l->KeyField = "CHAVE";
    l->ListField = "DESCRICAO";
    l->SetListSource(ds);
    c->OnChange = [this, n](TObject*) { CriterioChange(n); };
  };
  combo(Criterio1, LookupValor1, Q_Valor1, DS_Valor1, 1, 6);
  combo(Criterio2, LookupValor2, Q_Valor2, DS_Valor2, 2, 32);
  b_executa = controles::Botao(dono, pai, "b_executa", "&Filtrar", 652, 18, 90);
  b_executa->SetHint("Executa o filtro");
  b_executa->SetShowHint(true);
  CheckBox1->OnClick = [this](TObject*) { CheckBox1Click(); };
  b_executa->OnClick = [this](TObject*) {
    if (Filtra) Filtra();
  };
  // The preference controls exist but are never shown: the configuration sets them.
  CheckBox2 = new TCheckBox(dono);
  CheckBox2->SetName("CheckBox2");
  CheckBox2->SetParent(pai);
  CheckBox2->SetCaption("Preferência Faturamento");
  CheckBox2->SetBounds(750, 6, 170, 20);
  RadioButton1 = new TRadioButton(dono);
  RadioButton1->SetName("RadioButton1");
  RadioButton1->SetParent(pai);
  RadioButton1->SetCaption("Vencidas");
  RadioButton1->SetBounds(750, 30, 80, 20);
  RadioButton1->SetChecked(true);
  RadioButton2 = new TRadioButton(dono);
  RadioButton2->SetName("RadioButton2");
  RadioButton2->SetParent(pai);
  RadioButton2->SetCaption("A Vencer");
  RadioButton2->SetBounds(834, 30, 80, 20);
  for (TControl* c : std::initializer_list<TControl*>{CheckBox2, RadioButton1, RadioButton2}) {
    c->SetVisible(false);
    c->SetEnabled(false);
  }
}

void TCaixaCriterios::Prepara(const rtl::Variant& empresa) {
  CodigoEmpresa = empresa;
  rtl::Variant modo =
      BuscaValor("ZELTA_VEN.PARAMETROS", "FILTRO_DIGITACAO_PEDIDO", "CODIGO_EMPRESA", empresa);
  filtroDigitacao = modo.IsNull() ? std::string() : modo.AsString();
  CheckBox1->SetChecked(true);
  CheckBox1Click();
  rtl::Variant pref = LeConfiguracao("filtro_preferencia_fat_carga");
  const bool vencidas = !pref.IsNull() && pref.AsInteger() == 1;
  CheckBox2->SetChecked(vencidas);
  RadioButton1->SetChecked(vencidas);
  if (!vencidas) RadioButton2->SetChecked(false);
}

TPreferenciaFaturamento TCaixaCriterios::Preferencia() const {
  if (!CheckBox2->Checked() || RadioButton1->Checked() == RadioButton2->Checked())
    return TPreferenciaFaturamento::Nenhuma;
  return RadioButton1->Checked() ? TPreferenciaFaturamento::Vencidas
                                 : TPreferenciaFaturamento::AVencer;
}

TCriterioPedido TCaixaCriterios::Escolhido(TComboBox* c) const {
  std::vector<TCriterioPedido> e = EntradasCriterio(filtroDigitacao);
  int i = c->ItemIndex();
  return i >= 0 && i < static_cast<int>(e.size()) ? e[static_cast<size_t>(i)]
                                                  : TCriterioPedido::Nenhum;
}

TFiltroCriterio TCaixaCriterios::Filtro(TComboBox* c, TDBLookupComboBox* l) const {
  TFiltroCriterio f;
  f.criterio = Escolhido(c);
  if (f.criterio != TCriterioPedido::Nenhum) f.chave = l->KeyValue();
  return f;
}

void TCaixaCriterios::CriterioChange(int n) {
  TComboBox* c = n == 1 ? Criterio1 : Criterio2;
  TDBLookupComboBox* l = n == 1 ? LookupValor1 : LookupValor2;
  data::TQuery* q = n == 1 ? Q_Valor1 : Q_Valor2;
  q->Close();
  l->SetKeyValue(rtl::Variant());
  TCriterioPedido e = Escolhido(c);
  bool ativo = e != TCriterioPedido::Nenhum && CheckBox1->Checked();
  l->SetEnabled(ativo);
  l->SetColor(ativo ? kCorHabilitado : kCorDesabilitado);
  if (e == TCriterioPedido::Nenhum) {
    l->RefreshList();
    return;
  }
  q->SetSQLText(SqlValoresCriterio(e));
  q->ParamByName("CODIGO_EMPRESA")->SetValue(CodigoEmpresa);
  q->Open();
  l->RefreshList();
}

void TCaixaCriterios::CheckBox1Click() {
  bool ligado = CheckBox1->Checked();
  for (TComboBox* c : {Criterio1, Criterio2}) {
    c->Items()->Clear();
    for (TCriterioPedido e : EntradasCriterio(filtroDigitacao))
      c->Items()->Add(DescricaoCriterio(e));
    c->SetItemIndex(c->Items()->Count() - 1);
    c->SetEnabled(ligado);
    c->SetColor(ligado ? kCorHabilitado : kCorDesabilitado);
  }
  CriterioChange(1);
  CriterioChange(2);
  b_executa->SetEnabled(ligado);
  if (!ligado && Filtra) Filtra();
}

TConsultaPedidos TCaixaCriterios::Consulta(const std::string& base, const std::string& ordem,
                                           rtl::TDateTime dataPreferencia) const {
  return MontaConsultaPedidos(base, ordem, filtroDigitacao, Filtro(Criterio1, LookupValor1),
                              Filtro(Criterio2, LookupValor2), Preferencia(), dataPreferencia);
}
