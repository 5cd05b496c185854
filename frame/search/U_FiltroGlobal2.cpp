#include "frame/search/U_FiltroGlobal2.h"

#include "frame/forms/C_EntryGrid5.h"
#include "frame/DataModuleLibrary.h"
#include "frame/search/FiltroSQL.h"
#include "frame/search/PesquisaSQL.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;

namespace {

const char* const kPrefixoValor = "FILTRO_VALOR_";

TDBComboBox* Combo(TForm* dono, TWinControl* pai, const char* nome, data::TDataSource* fonte,
                   const char* campo, int x, int w) {
  auto* c = new TDBComboBox(dono);
  c->SetName(nome);
  c->SetParent(pai);
  c->SetStyle(csDropDownList);
  c->SetBounds(x, 3, w, 22);
  c->SetDataSource(fonte);
  c->SetDataField(campo);
  return c;
}

TDBEdit* Edit(TForm* dono, TWinControl* pai, const char* nome, data::TDataSource* fonte,
              const char* campo, int x) {
  auto* e = new TDBEdit(dono);
  e->SetName(nome);
  e->SetParent(pai);
  e->SetBounds(x, 3, 116, 22);
  e->SetDataSource(fonte);
  e->SetDataField(campo);
  return e;
}

// Gives the list's parameters their values in order; the filter's own ones go by name.
void DaParametros(data::TQuery& q, const std::vector<rtl::Variant>& valores,
                  const data::TParams& doFiltro) {
  for (size_t i = 0; i < valores.size() && static_cast<int>(i) < q.Params().Count(); ++i)
    q.Params()[static_cast<int>(i)].SetValue(valores[i]);
  for (int i = 0; i < doFiltro.Count(); ++i)
    if (data::TParam* p = q.Params().FindParam(doFiltro[i].Name())) p->Assign(doFiltro[i]);
}

}  // namespace

void DefineTabelaCriterios(data::TMemoryTable& t) {
  t.FieldDefs().Clear();
  t.FieldDefs().Add("conector", data::ftString, 2);
  t.FieldDefs().Add("campo", data::ftString, 30);
  t.FieldDefs().Add("operador", data::ftString, 15);
  t.FieldDefs().Add("valor1", data::ftString, 40);
  t.FieldDefs().Add("valor2", data::ftString, 40);
}

TF_FiltroGlobal2::TF_FiltroGlobal2(TComponent* AOwner) : TForm(AOwner) {
  SetName("F_FiltroGlobal2");
  TFaixaFerramentas f = MontaFaixaFerramentas(this);
  SetCaption("Filtro");
  SetBounds(0, 0, 624, 380);
  Panel_ToolBar = f.Panel_ToolBar;
  Panel_TopToolBar = f.Panel_TopToolBar;
  ToolBar1 = f.ToolBar1;
  Bevel_Panel = f.Bevel_Panel;
  B_OK = NovoBotaoFerramenta(this, ToolBar1, "B_OK", "&OK", "");
  B_Cancela = NovoBotaoFerramenta(this, ToolBar1, "B_Cancela", "&Cancela", "");
  B_OK->OnClick = [this](TObject* Sender) { B_OK1Click(Sender); };
  B_Cancela->OnClick = [this](TObject* Sender) { B_Cancela1Click(Sender); };

  Q_Criterio = Own<data::TMemoryTable>(this, "Q_Criterio", "TQuery");
  Q_Criterio->SetName("Q_Criterio");
  DefineTabelaCriterios(*Q_Criterio);
  Q_Criterio->CreateDataSet();
  Q_Criterio->AfterInsert = [this](data::TDataSet& ds) { Q_CriterioAfterInsert(ds); };
  DS_Criterio = Own<data::TDataSource>(this, "DS_Criterio", "TDataSource");
  DS_Criterio->SetDataSet(Q_Criterio);
  QryTeste = Own<data::TQuery>(this, "QryTeste", "TQuery");
  QryTeste->SetName("QryTeste");

  PanelTitulo = new TPanel(this);
  PanelTitulo->SetName("PanelTitulo");
  PanelTitulo->SetParent(this);
  PanelTitulo->SetAlign(alTop);
  PanelTitulo->SetHeight(40);
  PanelTitulo->SetBevelOuter(bvNone);
  auto titulo = [&](const std::string& texto, int x, int y, int w) {
    auto* l = new TLabel(this);
    l->SetParent(PanelTitulo);
    l->SetCaption(texto);
    l->SetBounds(x, y, w, 16);
    return l;
  };
  TLabel* principal = titulo("Critério de Seleção", 8, 2, 300);
  TFont negrito = principal->Font();
  negrito.Style = fsBold;
  principal->SetFont(negrito);
  titulo("Campo", 10, 22, 170);
  titulo("Operador", 188, 22, 110);
  titulo("Valor", 306, 22, 230);

  DBNavigator1 = new TDBNavigator(this);
  DBNavigator1->SetName("DBNavigator1");
  DBNavigator1->SetParent(this);
  DBNavigator1->SetAlign(alBottom);
  DBNavigator1->SetHeight(28);
  DBNavigator1->SetVisibleButtons((1u << nbInsert) | (1u << nbDelete));
  DBNavigator1->ConfirmDelete = false;
  DBNavigator1->SetDataSource(DS_Criterio);

  DBCtrlGrid1 = new TDBCtrlGrid(this);
  DBCtrlGrid1->SetName("DBCtrlGrid1");
  DBCtrlGrid1->SetParent(this);
  DBCtrlGrid1->SetAlign(alClient);
  DBCtrlGrid1->SetRowCount(8);
  DBCtrlGrid1->SetPanelHeight(30);
  TWinControl* linha = DBCtrlGrid1->Panel();
  DBComboBox1 = Combo(this, linha, "DBComboBox1", DS_Criterio, "campo", 4, 174);
  DBComboBox2 = Combo(this, linha, "DBComboBox2", DS_Criterio, "operador", 182, 114);
  for (const char* op : {"CONTENDO", "DENTRO", "DIFERENTE", "ENTRE", "FINALIZADO", "IGUAL",
                         "INICIADO", "MAIOR", "MAIOR IGUAL", "MENOR", "MENOR IGUAL", "NULO"})
    DBComboBox2->Items()->Add(op);
  DBEdit1 = Edit(this, linha, "DBEdit1", DS_Criterio, "valor1", 300);
  DBEdit2 = Edit(this, linha, "DBEdit2", DS_Criterio, "valor2", 420);
  DBComboBox3 = Combo(this, linha, "DBComboBox3", DS_Criterio, "conector", 540, 56);
  DBComboBox3->Items()->Add("E");
  DBComboBox3->Items()->Add("OU");
  DBCtrlGrid1->SetDataSource(DS_Criterio);

  DBEdit1->OnClick = [this](TObject* Sender) { DBEdit1Click(Sender); };
  DBEdit2->OnClick = [this](TObject* Sender) { DBEdit2Click(Sender); };
  DBEdit2->OnDblClick = [this](TObject* Sender) { DBEdit2Click(Sender); };
  DBEdit2->OnEnter = [this](TObject* Sender) { DBEdit2Click(Sender); };
  DBComboBox2->OnChange = [this](TObject* Sender) { DBComboBox2Change(Sender); };
}

void TF_FiltroGlobal2::Q_CriterioAfterInsert(data::TDataSet& ds) {
  ds.FieldByName("conector")->SetAsString("E");
  ds.FieldByName("operador")->SetAsString("IGUAL");
  if (DBComboBox1->ItemIndex() < 0 || ds.FieldByName("campo")->AsString().empty())
    ds.FieldByName("campo")->SetAsString(CampoDefault);
}

void TF_FiltroGlobal2::DBEdit1Click(TObject*) {
  DBEdit1->SetReadOnly(Q_Criterio->FieldByName("operador")->AsString() == "NULO");
}

void TF_FiltroGlobal2::DBEdit2Click(TObject*) {
  DBEdit2->SetReadOnly(Q_Criterio->FieldByName("operador")->AsString() != "ENTRE");
}

void TF_FiltroGlobal2::DBComboBox2Change(TObject*) {
  const std::string operador = DBComboBox2->Text();
  if (Q_Criterio->State() != data::dsEdit && Q_Criterio->State() != data::dsInsert)
    Q_Criterio->Edit();
  if (operador == "NULO") Q_Criterio->FieldByName("valor1")->Clear();
  if (operador != "ENTRE") Q_Criterio->FieldByName("valor2")->Clear();
}

void TF_FiltroGlobal2::B_OK1Click(TObject*) {
  DefocusControl();
  Q_Criterio->CheckBrowseMode();
  SetModalResult(mrOk);
}

void TF_FiltroGlobal2::B_Cancela1Click(TObject*) {
  Q_Criterio->Cancel();
  SetModalResult(mrCancel);
}

void TF_FiltroGlobal2::Filtro(data::TQuery& MTable) {
  if (!MTable.Active()) MTable.Open();
  DBComboBox1->Items()->Clear();
  for (data::TField* f : MTable.Fields()) DBComboBox1->Items()->Add(f->FieldName());
  CampoDefault = MTable.FieldCount() > 0 ? MTable.Fields()[0]->FieldName() : "";
  ParametersValues.clear();
  for (int i = 0; i < MTable.Params().Count(); ++i)
    ParametersValues.push_back(MTable.Params()[i].Value());
  Q_Criterio->First();
  OK = false;
  SetModalResult(mrNone);
  if (ShowModal() != mrOk) return;
  try {
    Aplica(MTable);
  } catch (...) {
    ParametersValues.clear();
    throw;
  }
  ParametersValues.clear();
}

void TF_FiltroGlobal2::Aplica(data::TQuery& MTable) {
  rtl::TStringList trabalho = MTable.SQL();
  rtl::TStringList ordem;
  // A marker on the very first line is no marker.
  const int w = UltimaLinhaCom(trabalho, kMarcadorWhere);
  const int o = UltimaLinhaCom(trabalho, kMarcadorOrderBy);
  if (o > 0) {
    for (int i = o; i < trabalho.Count(); ++i) ordem.Add(trabalho[i]);
    while (trabalho.Count() > o) trabalho.Delete(trabalho.Count() - 1);
  }
  if (w > 0)
    while (trabalho.Count() > w) trabalho.Delete(trabalho.Count() - 1);

  data::TParams valores;
  int contador = 0;
  bool valido = true;
  bool primeira = true;
  for (Q_Criterio->First(); !Q_Criterio->Eof(); Q_Criterio->Next()) {
    TCriterio c{Q_Criterio->FieldByName("conector")->AsString(),
                Q_Criterio->FieldByName("campo")->AsString(),
                Q_Criterio->FieldByName("operador")->AsString(),
                Q_Criterio->FieldByName("valor1")->AsString(),
                Q_Criterio->FieldByName("valor2")->AsString()};
    data::TField* campo = MTable.FindField(c.campo);
    if (primeira) {
      trabalho.Add(kMarcadorWhere);
      trabalho.Add("WHERE ");
    }
    try {
      // Only a field of the list's own query may be filtered on.
      if (!campo) throw ECriterioInvalido("Campo desconhecido: " + c.campo);
      trabalho.Add(LinhaCriterio(c, primeira, campo->DataType(), kPrefixoValor, contador, valores));
    } catch (const EDataCriterio& e) {
      MessageDlg(e.what(), mtError, {mbOK});
      rtl::Abort();
    } catch (const ECriterioInvalido&) {
      valido = false;
      break;
    }
    primeira = false;
  }
  const bool comCriterios = !primeira;

  if (valido) {
    try {
      QryTeste->Close();
      QryTeste->SetDatabase(MTable.Database() ? MTable.Database() : &Database1());
      rtl::TStringList teste = trabalho;
      teste.Add(comCriterios ? "AND 1 = 0" : "WHERE 1 = 0");
      QryTeste->SetSQL(teste);
      DaParametros(*QryTeste, ParametersValues, valores);
      QryTeste->Open();
      QryTeste->Close();
    } catch (const std::exception&) {
      valido = false;
    }
  }
  if (!valido) {
    MessageDlg("Erro no Critério de Seleção!", mtError, {mbOK});
    return;
  }
  for (int i = 0; i < ordem.Count(); ++i) trabalho.Add(ordem[i]);
  MTable.Close();
  MTable.SetSQL(trabalho);
  DaParametros(MTable, ParametersValues, valores);
  MTable.Open();
  OK = true;
}

bool ExecutaFiltroGlobal2(TForm& dono, data::TQuery& query, data::TMemoryTable& criterios) {
  TF_FiltroGlobal2* f = Create<TF_FiltroGlobal2>(&dono);
  bool ok = false;
  try {
    CopiaCriterios(criterios, *f->Q_Criterio);
    f->Filtro(query);
    ok = f->OK;
    if (ok) CopiaCriterios(*f->Q_Criterio, criterios);
  } catch (...) {
    f->Free();
    throw;
  }
  f->Free();
  return ok;
}
