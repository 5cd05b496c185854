#include "frame/search/C_Pesquisa.h"

#include "frame/DataModuleLibrary.h"
#include "platform/data/Names.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;

namespace {

TLabel* Rotulo(TForm* dono, TWinControl* pai, const char* nome, const std::string& texto, int x,
               int y, int largura) {
  auto* l = new TLabel(dono);
  l->SetName(nome);
  l->SetParent(pai);
  l->SetCaption(texto);
  l->SetBounds(x, y, largura, 16);
  return l;
}

TRadioButton* Radio(TForm* dono, TWinControl* pai, const char* nome, const std::string& texto,
                    int x) {
  auto* r = new TRadioButton(dono);
  r->SetName(nome);
  r->SetParent(pai);
  r->SetCaption(texto);
  r->SetBounds(x, 50, 100, 20);
  return r;
}

}  // namespace

TPesquisaComum::TPesquisaComum(TComponent* AOwner, const std::string& nome,
                               const std::vector<std::string>& operadores)
    : TForm(AOwner) {
  SetName(nome);
  TFaixaFerramentas f = MontaFaixaFerramentas(this);
  SetCaption("Pesquisa ");
  SetBounds(0, 0, 660, 460);
  Panel_ToolBar = f.Panel_ToolBar;
  Panel_TopToolBar = f.Panel_TopToolBar;
  ToolBar1 = f.ToolBar1;
  Bevel_Panel = f.Bevel_Panel;
  B_OK = NovoBotaoFerramenta(this, ToolBar1, "B_OK", "&OK", "");
  B_Cancela = NovoBotaoFerramenta(this, ToolBar1, "B_Cancela", "&Cancela", "");
  B_OK->OnClick = [this](TObject* Sender) { B_OKClick(Sender); };
  B_Cancela->OnClick = [this](TObject* Sender) { B_CancelaClick(Sender); };

  Panel1 = new TPanel(this);
  Panel1->SetName("Panel1");
  Panel1->SetParent(this);
  Panel1->SetAlign(alTop);
  Panel1->SetHeight(76);
  Panel1->SetBevelOuter(bvNone);
  L_Campo = Rotulo(this, Panel1, "L_Campo", "Campo", 8, 6, 180);
  ComboBox1 = new TComboBox(this);
  ComboBox1->SetName("ComboBox1");
  ComboBox1->SetParent(Panel1);
  ComboBox1->SetStyle(csDropDownList);
  ComboBox1->SetBounds(8, 22, 190, 22);
  L_Operador = Rotulo(this, Panel1, "L_Operador", "Operador", 206, 6, 110);
  ComboBox2 = new TComboBox(this);
  ComboBox2->SetName("ComboBox2");
  ComboBox2->SetParent(Panel1);
  ComboBox2->SetStyle(csDropDownList);
  ComboBox2->SetBounds(206, 22, 110, 22);
  for (const std::string& op : operadores) ComboBox2->Items()->Add(op);
  L_Palavra = Rotulo(this, Panel1, "L_Palavra", "Pesquisar por", 324, 6, 200);
  Word_Search = new TEdit(this);
  Word_Search->SetName("Word_Search");
  Word_Search->SetParent(Panel1);
  Word_Search->SetBounds(324, 22, 220, 22);
  RadioMaiuscula = Radio(this, Panel1, "RadioMaiuscula", "&Maiúsculas", 8);
  RadioMinuscula = Radio(this, Panel1, "RadioMinuscula", "Mi&núsculas", 110);
  RadioIdentico = Radio(this, Panel1, "RadioIdentico", "&Idêntico", 212);
  RadioMaiuscula->SetChecked(true);
  ComboBox1->SetTabOrder(0);
  ComboBox2->SetTabOrder(1);
  Word_Search->SetTabOrder(2);

  DBGrid1 = new TDBGrid(this);
  DBGrid1->SetName("DBGrid1");
  DBGrid1->SetParent(this);
  DBGrid1->SetAlign(alClient);
  DBGrid1->SetReadOnly(true);
  DBGrid1->SetOptions((DBGrid1->Options() | dgRowSelect) & ~dgEditing);
  DBGrid1->OnTitleClick = [this](TColumn* c) { DBGrid1TitleClick(c); };
  DBGrid1->OnDblClick = [this](TObject* Sender) { B_OKClick(Sender); };

  Query = Own<data::TQuery>(this, "Query", "TQuery");
  Query->SetName("Query");
  DataSource1 = Own<data::TDataSource>(this, "DataSource1", "TDataSource");
  DataSource1->SetDataSet(Query);
  DBGrid1->SetDataSource(DataSource1);

  PopupMenu1 = new TPopupMenu(this);
  PopupMenu1->SetName("PopupMenu1");
  Pesquisar1 = NewItem(this, PopupMenu1->Items(), "Pesquisar1", "&Pesquisar", TextToShortCut("F3"),
                       [this](TObject*) { Pesquisa(); });
  OK1 = NewItem(this, PopupMenu1->Items(), "OK1", "OK", TextToShortCut("Enter"),
                [this](TObject* Sender) { B_OKClick(Sender); });
  Cancela1 = NewItem(this, PopupMenu1->Items(), "Cancela1", "Cancela", TextToShortCut("Esc"),
                     [this](TObject* Sender) { B_CancelaClick(Sender); });
  DBGrid1->SetPopupMenu(PopupMenu1);
  SetPopupMenu(PopupMenu1);
  PopupMenu2 = new TPopupMenu(this);
  PopupMenu2->SetName("PopupMenu2");
  Localizar1 = NewItem(this, PopupMenu2->Items(), "Localizar1", "Localizar",
                       TextToShortCut("Enter"), [this](TObject*) { LocalizarEFocaGrade(); });
}

void TPesquisaComum::B_OKClick(TObject*) {
  SetModalResult(mrOk);
}

void TPesquisaComum::B_CancelaClick(TObject*) {
  SetModalResult(mrCancel);
}

TCaixaPesquisa TPesquisaComum::Caixa() const {
  if (RadioMinuscula->Checked()) return TCaixaPesquisa::Minusculas;
  if (RadioIdentico->Checked()) return TCaixaPesquisa::Identico;
  return TCaixaPesquisa::Maiusculas;
}

void TPesquisaComum::MontaQuery(const std::string& sql, const std::string& ordem,
                                const data::TParams* parametros) {
  Query->Close();
  Query->SetDatabase(&Database1());
  rtl::TStringList linhas;
  linhas.Add("SELECT * FROM (");
  linhas.Add(sql);
  linhas.Add(")");
  linhas.Add(kMarcadorWhere);
  linhas.Add(kMarcadorOrderBy);
  if (!rtl::Trim(ordem).empty()) linhas.Add("ORDER BY " + data::QuotedName(rtl::Trim(ordem)));
  Query->SetSQL(linhas);
  if (parametros)
    for (int i = 0; i < parametros->Count(); ++i) {
      const data::TParam& p = (*parametros)[i];
      if (data::TParam* alvo = Query->Params().FindParam(p.Name())) alvo->Assign(p);
    }
  Query->Open();
}

void TPesquisaComum::PreencheColunas(int padrao) {
  ComboBox1->Items()->Clear();
  for (data::TField* f : Query->Fields()) ComboBox1->Items()->Add(f->FieldName());
  ComboBox1->SetItemIndex(padrao - 1);
}

void TPesquisaComum::EscolheOperador(int padrao) {
  ComboBox2->SetItemIndex(padrao - 1);
}

void TPesquisaComum::Pesquisa() {
  TWaitCursor cursor(crHourGlass);
  AplicaPesquisa(*Query, ComboBox1->Text(), Caixa(), ComboBox2->Text(), Word_Search->Text());
  Query->Open();
}

void TPesquisaComum::LocalizarEFocaGrade() {
  Pesquisa();
  if (Visible() && DBGrid1->CanFocus()) DBGrid1->SetFocus();
}

void TPesquisaComum::DBGrid1TitleClick(TColumn* Column) {
  if (!Column) return;
  TWaitCursor cursor(crHourGlass);
  const std::string campo = Column->FieldName;  // the column goes with the reopening
  AplicaOrdemPesquisa(*Query, campo);
  Query->Open();
}

rtl::Variant TPesquisaComum::Executa(int campo) {
  rtl::Variant resultado;
  try {
    SetModalResult(mrNone);
    if (ShowModal() == mrOk && Query->Active() && !Query->IsEmpty() && campo >= 1 &&
        campo <= Query->FieldCount())
      resultado = Query->Fields()[campo - 1]->Value();
  } catch (...) {
    Query->Close();
    throw;
  }
  Query->Close();
  return resultado;
}
