#include "frame/search/U_PesquisaGlobal5Report.h"

#include "frame/DataModuleLibrary.h"
#include "platform/data/OracleDialect.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;

TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report = nullptr;

namespace {

constexpr int kColunasDados = 9;
constexpr TColor kFundoSelecao = 6956042;  // red 10, green 36, blue 106

TSpeedButton* BotaoMarca(TForm* dono, TWinControl* pai, const char* nome, const std::string& texto,
                         const std::string& dica, int x) {
  auto* b = new TSpeedButton(dono);
  b->SetName(nome);
  b->SetParent(pai);
  b->SetCaption(texto);
  b->SetHint(dica);
  b->SetShowHint(true);
  b->SetFlat(true);
  b->SetBounds(x, 3, 130, 24);
  return b;
}

}  // namespace

TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(TComponent* AOwner) : TForm(AOwner) {
  SetName("F_PesquisaGlobal5Report");
  TFaixaFerramentas f = MontaFaixaFerramentas(this);
  SetCaption("Pesquisa ");
  SetBounds(0, 0, 720, 480);
  Panel_ToolBar = f.Panel_ToolBar;
  Panel_TopToolBar = f.Panel_TopToolBar;
  ToolBar1 = f.ToolBar1;
  Bevel_Panel = f.Bevel_Panel;
  B_OK = NovoBotaoFerramenta(this, ToolBar1, "B_OK", "&OK", "");
  B_Cancela = NovoBotaoFerramenta(this, ToolBar1, "B_Cancela", "&Cancela", "");
  B_Localiza =
      NovoBotaoFerramenta(this, ToolBar1, "B_Localiza", "&Localizar", "Localiza um registro");
  B_Localiza->SetEnabled(false);
  B_OK->OnClick = [this](TObject*) { Aceita(); };
  B_Cancela->OnClick = [this](TObject*) { SetModalResult(mrCancel); };
  B_Localiza->OnClick = [this](TObject* Sender) { B_LocalizaClick(Sender); };

  Panel1 = new TPanel(this);
  Panel1->SetName("Panel1");
  Panel1->SetParent(this);
  Panel1->SetAlign(alTop);
  Panel1->SetHeight(76);
  Panel1->SetBevelOuter(bvNone);
  auto rotulo = [&](const char* nome, const std::string& texto, int x) {
    auto* l = new TLabel(this);
    l->SetName(nome);
    l->SetParent(Panel1);
    l->SetCaption(texto);
    l->SetBounds(x, 6, 150, 16);
  };
  rotulo("L_Campo", "Campo", 8);
  rotulo("L_Operador", "Operador", 206);
  rotulo("L_Palavra", "Pesquisar por", 324);
  ComboBox1 = new TComboBox(this);
  ComboBox1->SetName("ComboBox1");
  ComboBox1->SetParent(Panel1);
  ComboBox1->SetStyle(csDropDownList);
  ComboBox1->SetBounds(8, 22, 190, 22);
  ComboBox2 = new TComboBox(this);
  ComboBox2->SetName("ComboBox2");
  ComboBox2->SetParent(Panel1);
  ComboBox2->SetStyle(csDropDownList);
  ComboBox2->SetBounds(206, 22, 110, 22);
  for (const char* op : {"Iniciado", "Finalizado", "Contendo", "=", "<", "<=", ">", ">=", "<>"})
    ComboBox2->Items()->Add(op);
  Word_Search = new TEdit(this);
  Word_Search->SetName("Word_Search");
  Word_Search->SetParent(Panel1);
  Word_Search->SetBounds(324, 22, 220, 22);
  Word_Search->OnChange = [this](TObject*) {
    B_Localiza->SetEnabled(!Word_Search->Text().empty());
  };
  auto radio = [&](const char* nome, const std::string& texto, int x) {
    auto* r = new TRadioButton(this);
    r->SetName(nome);
    r->SetParent(Panel1);
    r->SetCaption(texto);
    r->SetBounds(x, 50, 100, 20);
    return r;
  };
  RadioMaiuscula = radio("RadioMaiuscula", "&Maiúsculas", 8);
  RadioMinuscula = radio("RadioMinuscula", "Mi&núsculas", 110);
  RadioIdentico = radio("RadioIdentico", "&Idêntico", 212);
  RadioMaiuscula->SetChecked(true);
  ComboBox1->SetTabOrder(0);
  ComboBox2->SetTabOrder(1);
  Word_Search->SetTabOrder(2);
  pnlAtivo = new TPanel(this);
  pnlAtivo->SetName("pnlAtivo");
  pnlAtivo->SetParent(Panel1);
  pnlAtivo->SetBevelOuter(bvNone);
  pnlAtivo->SetBounds(552, 18, 150, 50);
  chkAtivos = new TCheckBox(this);
  chkAtivos->SetName("chkAtivos");
  chkAtivos->SetParent(pnlAtivo);
  chkAtivos->SetCaption("Ativos");
  chkAtivos->SetBounds(4, 4, 130, 20);
  chkAtivos->SetChecked(true);
  chkInativos = new TCheckBox(this);
  chkInativos->SetName("chkInativos");
  chkInativos->SetParent(pnlAtivo);
  chkInativos->SetCaption("Inativos");
  chkInativos->SetBounds(4, 26, 130, 20);
  chkAtivos->OnClick = [this](TObject* Sender) { B_LocalizaClick(Sender); };
  chkInativos->OnClick = [this](TObject* Sender) { B_LocalizaClick(Sender); };

  pnlMultiplasSelecao = new TPanel(this);
  pnlMultiplasSelecao->SetName("pnlMultiplasSelecao");
  pnlMultiplasSelecao->SetParent(this);
  pnlMultiplasSelecao->SetAlign(alBottom);
  pnlMultiplasSelecao->SetHeight(30);
  pnlMultiplasSelecao->SetBevelOuter(bvNone);
  b_SelecionarTodos = BotaoMarca(this, pnlMultiplasSelecao, "b_SelecionarTodos", "Selecionar Todos",
                                 "Selecionar Todos", 4);
  b_DesmarcarTodos = BotaoMarca(this, pnlMultiplasSelecao, "b_DesmarcarTodos", "Desmarcar Todos",
                                "Desmarcar Todos", 138);
  b_InverterSelecao = BotaoMarca(this, pnlMultiplasSelecao, "b_InverterSelecao", "Inverter Seleção",
                                 "Inverter Seleção", 272);
  b_SelecionarTodos->OnClick = [this](TObject* Sender) { b_SelecionarTodosClick(Sender); };
  b_DesmarcarTodos->OnClick = [this](TObject* Sender) { b_DesmarcarTodosClick(Sender); };
  b_InverterSelecao->OnClick = [this](TObject* Sender) { b_InverterSelecaoClick(Sender); };

  Query = Own<data::TQuery>(this, "Query", "TQuery");
  Query->SetName("Query");
  Query->SetCachedUpdates(true);
  UPD_Query = Own<data::TUpdateSQL>(this, "UPD_Query", "TUpdateSQL");
  UPD_Query->SetInsertSQL({"/* marcas só em memória */"});
  UPD_Query->SetModifySQL({"/* marcas só em memória */"});
  UPD_Query->SetDeleteSQL({"/* marcas só em memória */"});
  Query->SetUpdateObject(UPD_Query);
  DataSource1 = Own<data::TDataSource>(this, "DataSource1", "TDataSource");
  DataSource1->SetDataSet(Query);

  cxGrid1 = new TcxGrid(this);
  cxGrid1->SetName("cxGrid1");
  cxGrid1->SetParent(this);
  cxGrid1->SetAlign(alClient);
  cxGrid1DBTableView1 = new TcxGridDBTableView(this);
  cxGrid1DBTableView1->SetName("cxGrid1DBTableView1");
  cxGrid1DBTableView1->SetDataSource(DataSource1);
  grdColunSelecionado = cxGrid1DBTableView1->CreateColumn();
  grdColunSelecionado->SetName("grdColunSelecionado");
  grdColunSelecionado->CheckBox = true;
  grdColunSelecionado->ValueChecked = "1";
  grdColunSelecionado->ValueUnchecked = "0";
  grdColunSelecionado->Width = 30;
  for (int i = 0; i < kColunasDados; ++i) {
    TcxGridDBColumn* c = cxGrid1DBTableView1->CreateColumn();
    c->SetName("cxGrid1DBTableView1Column" + std::to_string(i + 2));
    c->Editing = false;
    c->Alignment = taCenter;
    c->Width = i == 0 ? 70 : 110;
    ColunasDados.push_back(c);
  }
  grdAtivo = cxGrid1DBTableView1->CreateColumn();
  grdAtivo->SetName("grdAtivo");
  grdAtivo->Editing = false;
  grdAtivo->SetVisible(false);
  cxGrid1->SetActiveView(cxGrid1DBTableView1);
  cxGrid1DBTableView1->OnCustomDrawCell = [this](TcxGridDBTableView*, TcxGridDBColumn*,
                                                 bool Selected, TCellStyle& Style) {
    if (Selected) {
      Style.Color = kFundoSelecao;
      Style.FontColor = clWhite;
      return;
    }
    bool ativo = !pnlAtivo->Visible();
    if (!ativo) {
      data::TField* f = Query->FindField(parametrosPesquisa.nomeCampoAtivo);
      ativo = f && f->DisplayText() == "1";
    }
    Style.FontColor = ativo ? clBlack : clRed;
  };
  cxGrid1->OnDblClick = [this](TObject*) {
    if (parametrosPesquisa.utilizaMultiplasSelecao && Query->Active() && !Query->IsEmpty()) {
      Query->Edit();
      Query->FieldByName("SEL")->SetAsInteger(1);
      Query->Post();
    }
    Aceita();
  };

  PopupMenu1 = new TPopupMenu(this);
  PopupMenu1->SetName("PopupMenu1");
  NewItem(this, PopupMenu1->Items(), "Localizar1", "&Localizar", TextToShortCut("F3"),
          [this](TObject* Sender) { B_LocalizaClick(Sender); });
  NewItem(this, PopupMenu1->Items(), "OK1", "OK", TextToShortCut("Enter"),
          [this](TObject*) { Aceita(); });
  NewItem(this, PopupMenu1->Items(), "Cancela1", "Cancela", TextToShortCut("Esc"),
          [this](TObject*) { SetModalResult(mrCancel); });
  SetPopupMenu(PopupMenu1);
  PopupMenu2 = new TPopupMenu(this);
  PopupMenu2->SetName("PopupMenu2");
  NewItem(this, PopupMenu2->Items(), "Localizar2", "Localizar", TextToShortCut("Enter"),
          [this](TObject* Sender) {
            B_LocalizaClick(Sender);
            if (Visible() && cxGrid1->CanFocus()) cxGrid1->SetFocus();
          });
  Word_Search->SetPopupMenu(PopupMenu2);
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
  ResetaParametros();
}

TF_PesquisaGlobal5Report::~TF_PesquisaGlobal5Report() {
  if (F_PesquisaGlobal5Report == this) F_PesquisaGlobal5Report = nullptr;
}

void TF_PesquisaGlobal5Report::ResetaParametros() {
  parametrosPesquisa = TParametrosPesquisa{};
}

TcxGridDBColumn* TF_PesquisaGlobal5Report::ColunaVisao(int i) {
  if (i == 0) return grdColunSelecionado;
  while (static_cast<int>(ColunasDados.size()) < i) {
    // More data columns than the view was drawn with: it grows rather than drop any.
    TcxGridDBColumn* c = cxGrid1DBTableView1->CreateColumn();
    c->SetName("cxGrid1DBTableView1Column" + std::to_string(ColunasDados.size() + 2));
    c->Editing = false;
    c->Alignment = taCenter;
    c->Width = 110;
    ColunasDados.push_back(c);
  }
  return ColunasDados[static_cast<size_t>(i - 1)];
}

void TF_PesquisaGlobal5Report::MontaQuery() {
  Query->Close();
  Query->SetDatabase(&Database1());
  rtl::TStringList linhas;
  linhas.Add("SELECT T.*  FROM (");
  linhas.Add(parametrosPesquisa.Sql);
  linhas.Add(") T ");
  linhas.Add(kMarcadorWhere);
  linhas.Add(kMarcadorOrderBy);
  Query->SetSQL(linhas);
  Query->Open();
}

std::unique_ptr<rtl::TStringList> TF_PesquisaGlobal5Report::Open() {
  std::unique_ptr<rtl::TStringList> resultado;
  try {
    TParametrosPesquisa& p = parametrosPesquisa;
    const bool multi = p.utilizaMultiplasSelecao;
    pnlMultiplasSelecao->SetVisible(multi);
    grdColunSelecionado->SetVisible(multi);
    if (p.nomeCampoAtivo.empty() && rtl::AnsiUpperCase(p.Sql).find("ATIVO") != std::string::npos)
      p.nomeCampoAtivo = "ATIVO";
    // The flag's name is written into the statement: it must be a plain column name.
    if (!p.nomeCampoAtivo.empty() && !data::IsValidIdentifier(p.nomeCampoAtivo))
      throw rtl::Exception("Coluna de situação inválida: " + p.nomeCampoAtivo);
    pnlAtivo->SetVisible(!p.nomeCampoAtivo.empty());
    grdAtivo->FieldName = p.nomeCampoAtivo;
    MontaQuery();

    ComboBox1->Items()->Clear();
    int indiceAtivo = -1;
    for (int i = 0; i < Query->FieldCount(); ++i) {
      const std::string nome = Query->Fields()[i]->FieldName();
      ComboBox1->Items()->Add(nome);
      if (rtl::AnsiUpperCase(nome) == p.nomeCampoAtivo) indiceAtivo = i;
      ColunaVisao(multi ? i : i + 1)->FieldName = nome;
    }
    if (indiceAtivo >= 0) ComboBox1->Items()->Delete(indiceAtivo);
    const int n = ComboBox1->Items()->Count() + (multi ? 0 : 1);
    for (int i = 1; i <= static_cast<int>(ColunasDados.size()); ++i)
      ColunaVisao(i)->SetVisible(i < n);
    if (multi) {
      grdColunSelecionado->Caption = " ";
      int sel = ComboBox1->Items()->IndexOf("SEL");
      if (sel >= 0) ComboBox1->Items()->Delete(sel);
    }
    cxGrid1DBTableView1->Invalidate();
    ComboBox1->SetItemIndex(static_cast<int>(p.DefaultField.AsInteger()) - 1);
    ComboBox2->SetItemIndex(static_cast<int>(p.DefaultOperator.AsInteger()) - 1);
    SetTag(1);
    SetModalResult(mrNone);
    if (ShowModal() == mrOk) resultado = Resultado();
  } catch (...) {
    ResetaParametros();
    Query->Close();
    throw;
  }
  ResetaParametros();
  Query->Close();
  return resultado;
}

std::unique_ptr<rtl::TStringList> TF_PesquisaGlobal5Report::Resultado() {
  auto lista = std::make_unique<rtl::TStringList>();
  if (!Query->Active() || Query->IsEmpty()) return lista;
  auto linhaInteira = [&] {
    for (data::TField* f : Query->Fields()) lista->Add(f->AsString());
  };
  if (!parametrosPesquisa.utilizaMultiplasSelecao) {
    linhaInteira();
  } else if (Query->RecordCount() == 1) {
    Query->First();
    linhaInteira();
  } else {
    const int coluna = static_cast<int>(parametrosPesquisa.ResultField.AsInteger());
    Query->DisableControls();
    for (Query->First(); !Query->Eof(); Query->Next())
      if (Query->FieldByName("SEL")->AsString() == "1" && coluna >= 0 &&
          coluna < Query->FieldCount())
        lista->Add(Query->Fields()[coluna]->AsString());
    Query->EnableControls();
  }
  return lista;
}

void TF_PesquisaGlobal5Report::Aceita() {
  SetModalResult(mrOk);
}

void TF_PesquisaGlobal5Report::FormShow(TObject*) {
  if (Tag() == 1 && Word_Search->CanFocus()) {
    Word_Search->SetFocus();
    Word_Search->SelectAll();
  } else if (cxGrid1->CanFocus()) {
    cxGrid1->SetFocus();
  }
  B_Localiza->SetEnabled(!Word_Search->Text().empty());
  chkInativos->SetChecked(false);
  chkAtivos->SetChecked(true);
  B_LocalizaClick(this);
}

void TF_PesquisaGlobal5Report::B_LocalizaClick(TObject*) {
  // A search accepted at once ends the dialog; the check boxes must not search again then.
  if (pesquisando_ || ModalResult() != mrNone) return;
  if (pnlAtivo->Visible() && !chkAtivos->Checked() && !chkInativos->Checked()) {
    MessageDlg("Informe uma das situações, \"Ativo\" ou \"Inativo\" !", mtInformation, {mbOK});
    return;
  }
  pesquisando_ = true;
  struct Fim {
    bool& f;
    ~Fim() { f = false; }
  } fim{pesquisando_};
  MontaQuery();
  TWaitCursor cursor(crHourGlass);
  TCaixaPesquisa caixa = RadioMinuscula->Checked()  ? TCaixaPesquisa::Minusculas
                         : RadioIdentico->Checked() ? TCaixaPesquisa::Identico
                                                    : TCaixaPesquisa::Maiusculas;
  AplicaPesquisa(*Query, ComboBox1->Text(), caixa, ComboBox2->Text(), Word_Search->Text());
  if (pnlAtivo->Visible()) {
    const std::string& campo = parametrosPesquisa.nomeCampoAtivo;
    std::string condicao;
    if (chkAtivos->Checked() && !chkInativos->Checked()) condicao = " AND " + campo + " = 1 ";
    if (chkInativos->Checked() && !chkAtivos->Checked()) condicao = " AND " + campo + " = 0 ";
    if (!condicao.empty()) {
      rtl::TStringList linhas = Query->SQL();
      linhas.Add(condicao);
      data::TParams antes = Query->Params();
      Query->SetSQL(linhas);
      Query->Params().AssignValues(antes);
    }
  }
  Query->Close();
  Query->Open();
  if (Query->IsEmpty()) return;
  Query->First();
  if (Query->RecordCount() == 1) Aceita();
}

void TF_PesquisaGlobal5Report::Marca(TMarca marca) {
  if (!Query->Active()) Query->Open();
  if (Query->IsEmpty()) return;
  const data::TBookmark lugar = Query->GetBookmark();
  for (int registro : cxGrid1DBTableView1->VisibleRecords()) {
    Query->SetRecNo(registro + 1);
    data::TField* sel = Query->FieldByName("SEL");
    Query->Edit();
    switch (marca) {
      case TMarca::Todos:
        sel->SetAsInteger(1);
        break;
      case TMarca::Nenhum:
        sel->SetAsInteger(0);
        break;
      case TMarca::Inverte:
        sel->SetAsInteger(sel->AsString() == "1" ? 0 : 1);
        break;
    }
    Query->Post();
  }
  if (Query->BookmarkValid(lugar)) Query->GotoBookmark(lugar);
}

void TF_PesquisaGlobal5Report::b_SelecionarTodosClick(TObject*) {
  Marca(TMarca::Todos);
}
void TF_PesquisaGlobal5Report::b_DesmarcarTodosClick(TObject*) {
  Marca(TMarca::Nenhum);
}
void TF_PesquisaGlobal5Report::b_InverterSelecaoClick(TObject*) {
  Marca(TMarca::Inverte);
}
