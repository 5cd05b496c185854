#include "frame/search/U_PesquisaGlobal.h"

#include "frame/DataModuleLibrary.h"
#include "platform/data/Names.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;

TF_PesquisaGlobal* F_PesquisaGlobal = nullptr;

namespace {

TRadioButton* Radio(TForm* dono, TWinControl* pai, const char* nome, const std::string& texto,
                    const std::string& dica, int x) {
  auto* r = new TRadioButton(dono);
  r->SetName(nome);
  r->SetParent(pai);
  r->SetCaption(texto);
  r->SetHint(dica);
  r->SetShowHint(true);
  r->SetBounds(x, 50, 110, 20);
  return r;
}

std::string SemQuebraFinal(std::string s) {
  if (!s.empty() && s.back() == '\n') s.pop_back();
  if (!s.empty() && s.back() == '\r') s.pop_back();
  return s;
}

}  // namespace

TF_PesquisaGlobal::TF_PesquisaGlobal(TComponent* AOwner) : TForm(AOwner) {
  SetName("F_PesquisaGlobal");
  TFaixaFerramentas f = MontaFaixaFerramentas(this);
  SetCaption("Pesquisa ");
  SetBounds(0, 0, 620, 440);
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
  L_Palavra = new TLabel(this);
  L_Palavra->SetName("L_Palavra");
  L_Palavra->SetParent(Panel1);
  L_Palavra->SetCaption("Pesquisar por");
  L_Palavra->SetBounds(8, 6, 200, 16);
  Word_Search = new TEdit(this);
  Word_Search->SetName("Word_Search");
  Word_Search->SetParent(Panel1);
  Word_Search->SetBounds(8, 22, 330, 22);
  Word_Search->SetTabOrder(0);
  B_Pesquisa = new TButton(this);
  B_Pesquisa->SetName("B_Pesquisa");
  B_Pesquisa->SetParent(Panel1);
  B_Pesquisa->SetCaption("&Pesquisar");
  B_Pesquisa->SetBounds(346, 21, 90, 24);
  B_Pesquisa->SetTabOrder(1);
  B_Pesquisa->OnClick = [this](TObject* Sender) { B_PesquisaClick(Sender); };
  RadioConteudo = Radio(this, Panel1, "RadioConteudo", "Conteúdo",
                        "Considera o conteúdo do campo para executar a pesquisa", 8);
  RadioIniciado = Radio(this, Panel1, "RadioIniciado", "Iniciado por",
                        "Considera o início do campo para executar a pesquisa", 122);
  RadioFinalizado = Radio(this, Panel1, "RadioFinalizado", "Finalizado por",
                          "Considera o final do campo para executar a pesquisa", 236);
  RadioConteudo->SetChecked(true);

  DBGrid1 = new TDBGrid(this);
  DBGrid1->SetName("DBGrid1");
  DBGrid1->SetParent(this);
  DBGrid1->SetAlign(alClient);
  DBGrid1->SetReadOnly(true);
  DBGrid1->SetOptions((DBGrid1->Options() | dgRowSelect) & ~dgEditing);
  DBGrid1->OnTitleClick = [this](TColumn* c) { OrdenaGridColuna(DBGrid1, c); };
  DBGrid1->OnDblClick = [this](TObject* Sender) { B_OKClick(Sender); };
  Query = Own<data::TQuery>(this, "Query", "TQuery");
  Query->SetName("Query");
  DataSource1 = Own<data::TDataSource>(this, "DataSource1", "TDataSource");
  DataSource1->SetDataSet(Query);
  DBGrid1->SetDataSource(DataSource1);

  PopupMenu1 = new TPopupMenu(this);
  PopupMenu1->SetName("PopupMenu1");
  Pesquisar1 = NewItem(this, PopupMenu1->Items(), "Pesquisar1", "&Pesquisar", TextToShortCut("F3"),
                       [this](TObject* Sender) { B_PesquisaClick(Sender); });
  OK1 = NewItem(this, PopupMenu1->Items(), "OK1", "OK", TextToShortCut("Enter"),
                [this](TObject* Sender) { B_OKClick(Sender); });
  Cancela1 = NewItem(this, PopupMenu1->Items(), "Cancela1", "Cancela", TextToShortCut("Esc"),
                     [this](TObject* Sender) { B_CancelaClick(Sender); });
  DBGrid1->SetPopupMenu(PopupMenu1);
  PopupMenu2 = new TPopupMenu(this);
  PopupMenu2->SetName("PopupMenu2");
  Localizar1 = NewItem(this, PopupMenu2->Items(), "Localizar1", "Localizar",
                       TextToShortCut("Enter"), [this](TObject* Sender) {
                         B_PesquisaClick(Sender);
                         if (DBGrid1->CanFocus()) DBGrid1->SetFocus();
                       });
  Panel1->SetPopupMenu(PopupMenu2);
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

TF_PesquisaGlobal::~TF_PesquisaGlobal() {
  if (F_PesquisaGlobal == this) F_PesquisaGlobal = nullptr;
}

void TF_PesquisaGlobal::PreencheParametro(const std::string& palavra) {
  data::TParam* p = Query->Params().FindParam("WordSearch");
  if (!p) return;
  if (RadioIniciado->Checked())
    p->SetAsString(palavra + "%");
  else if (RadioFinalizado->Checked())
    p->SetAsString("%" + palavra);
  else
    p->SetAsString("%" + palavra + "%");
}

void TF_PesquisaGlobal::FormShow(TObject*) {
  Pesquisar1->SetEnabled(WordSearch);
  Word_Search->SetText("");
  if (WordSearch) {
    Panel1->SetVisible(true);
    if (Word_Search->CanFocus()) Word_Search->SetFocus();
    PreencheParametro("");
  } else {
    Panel1->SetVisible(false);
  }
  Query->Close();
  Query->Open();
}

void TF_PesquisaGlobal::B_PesquisaClick(TObject*) {
  TWaitCursor cursor(crHourGlass);
  PreencheParametro(rtl::Trim(rtl::AnsiUpperCase(Word_Search->Text())));
  Query->Close();
  Query->Open();
}

void TF_PesquisaGlobal::B_OKClick(TObject*) {
  SetModalResult(mrOk);
}

void TF_PesquisaGlobal::B_CancelaClick(TObject*) {
  SetModalResult(mrCancel);
}

rtl::Variant TF_PesquisaGlobal::Open() {
  rtl::Variant resultado;
  Query->SetDatabase(&Database1());
  try {
    SetModalResult(mrNone);
    if (ShowModal() == mrOk && Query->Active() && !Query->IsEmpty()) {
      Results.clear();
      for (data::TField* f : Query->Fields()) Results.push_back(f->Value());
      if (ResultField >= 1 && ResultField <= Query->FieldCount())
        resultado = Query->Fields()[ResultField - 1]->Value();
    }
  } catch (...) {
    Query->Close();
    throw;
  }
  Query->Close();
  return resultado;
}

rtl::Variant TF_PesquisaGlobal::GetResults(int index) const {
  if (index < 1 || index > static_cast<int>(Results.size())) return {};
  return Results[static_cast<size_t>(index - 1)];
}

void OrdenaGridColuna(TDBGrid* Grid, TColumn* Column) {
  TWaitCursor cursor(crHourGlass);
  if (!Grid || !Column) return;
  auto* q = dynamic_cast<data::TQuery*>(Grid->DataSet());
  if (!q) return;
  const std::string campo = data::QuotedName(Column->FieldName);
  const std::string antigo = q->SQL().Text();
  const data::TParams parametros = q->Params();
  const std::string minusculo = rtl::LowerCase(antigo);
  const size_t w = minusculo.find("where");
  const size_t o = minusculo.find("order by");
  std::string base = antigo;
  if (w != std::string::npos)
    base = antigo.substr(0, w);
  else if (o != std::string::npos)
    base = antigo.substr(0, o);
  std::string parteWhere;
  if (w != std::string::npos) {
    const size_t ini = std::min(w + 6, antigo.size());
    parteWhere = o != std::string::npos && o > ini ? antigo.substr(ini, o - ini)
                                                   : SemQuebraFinal(antigo.substr(ini));
  }
  std::string parteOrdem;
  if (o != std::string::npos)
    parteOrdem = SemQuebraFinal(antigo.substr(std::min(o + 9, antigo.size())));
  std::string novo = base;
  if (!rtl::Trim(parteWhere).empty()) novo += " where " + rtl::Trim(parteWhere);
  const bool ascendente =
      antigo.find(" order by " + campo + " ASC /* ORDER ASC */") != std::string::npos;
  const std::string direcao = ascendente ? " DESC /* ORDER DESC */" : " ASC /* ORDER ASC */";
  if (parteOrdem != campo) novo += " order by " + campo + direcao;
  q->Close();
  q->SetSQLText(novo);
  q->Params().AssignValues(parametros);
  try {
    q->Open();
  } catch (const std::exception&) {
    MessageDlg("Erro no filtro!", mtError, {mbOK});
    q->Close();
    q->SetSQLText(antigo);
    q->Params().AssignValues(parametros);
    q->Open();
    rtl::Abort();
  }
}
