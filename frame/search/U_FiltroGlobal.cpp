#include "frame/search/U_FiltroGlobal.h"

#include <algorithm>

#include "frame/DataModuleLibrary.h"
#include "frame/search/FiltroSQL.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;

namespace {

const char* const kPrefixoCriterio = "FILTRO_CRITERIO_";
const char* const kErroFiltro =
    "Erro no filtro!\rVerifique se o CRITÉRIO DE SELEÇÃO não possui erros.\r";

TLabel* Rotulo(TForm* dono, TWinControl* pai, const std::string& texto, int x, int y) {
  auto* l = new TLabel(dono);
  l->SetParent(pai);
  l->SetCaption(texto);
  l->SetBounds(x, y, 200, 16);
  return l;
}

TListBox* Lista(TForm* dono, TWinControl* pai, const char* nome, int x, int y, int w, int h) {
  auto* l = new TListBox(dono);
  l->SetName(nome);
  l->SetParent(pai);
  l->SetBounds(x, y, w, h);
  return l;
}

// Inserts keeping the list in alphabetical order.
void InsereOrdenado(TListBox* lista, const std::string& item) {
  TStrings* itens = lista->Items();
  int i = 0;
  while (i < itens->Count() && itens->Get(i) < item) ++i;
  itens->Insert(i, item);
}

}  // namespace

TF_FiltroGlobal::TF_FiltroGlobal(TComponent* AOwner) : TForm(AOwner) {
  SetName("F_FiltroGlobal");
  TFaixaFerramentas f = MontaFaixaFerramentas(this);
  SetCaption("Filtro");
  SetBorderStyle(bsDialog);
  SetBounds(0, 0, 580, 440);
  Panel_ToolBar = f.Panel_ToolBar;
  Panel_TopToolBar = f.Panel_TopToolBar;
  ToolBar1 = f.ToolBar1;
  Bevel_Panel = f.Bevel_Panel;
  B_OK = NovoBotaoFerramenta(this, ToolBar1, "B_OK", "&OK", "");
  B_Cancela = NovoBotaoFerramenta(this, ToolBar1, "B_Cancela", "&Cancela", "");
  B_OK->OnClick = [this](TObject* Sender) { B_OKClick(Sender); };
  B_Cancela->OnClick = [this](TObject* Sender) { B_CancelaClick(Sender); };

  PageControl1 = new TPageControl(this);
  PageControl1->SetName("PageControl1");
  PageControl1->SetParent(this);
  PageControl1->SetAlign(alClient);
  TabCriterio = new TTabSheet(this);
  TabCriterio->SetName("TabCriterio");
  TabCriterio->SetPageControl(PageControl1);
  TabCriterio->SetCaption("Critério de Seleção");
  TabClassificacao = new TTabSheet(this);
  TabClassificacao->SetName("TabClassificacao");
  TabClassificacao->SetPageControl(PageControl1);
  TabClassificacao->SetCaption("Classificação");

  Rotulo(this, TabCriterio, "Campos disponíveis", 8, 8);
  ListFieldWhere = Lista(this, TabCriterio, "ListFieldWhere", 8, 26, 170, 330);
  Rotulo(this, TabCriterio, "Critério", 188, 8);
  MemoWhere = new TMemo(this);
  MemoWhere->SetName("MemoWhere");
  MemoWhere->SetParent(TabCriterio);
  MemoWhere->SetBounds(188, 26, 370, 150);
  auto botao = [&](TWinControl* pai, const char* nome, const std::string& texto,
                   const std::string& dica, int x, int y, int w) {
    auto* b = new TSpeedButton(this);
    b->SetName(nome);
    b->SetParent(pai);
    b->SetCaption(texto);
    b->SetHint(dica);
    b->SetShowHint(!dica.empty());
    b->SetBounds(x, y, w, 26);
    return b;
  };
  SpeedButton1 = botao(TabCriterio, "SpeedButton1", "&Limpar", "", 188, 182, 80);
  SpeedButton2 = botao(TabCriterio, "SpeedButton2", "&Restaurar", "", 274, 182, 80);
  GroupOperadores = new TGroupBox(this);
  GroupOperadores->SetName("GroupOperadores");
  GroupOperadores->SetParent(TabCriterio);
  GroupOperadores->SetCaption("Operadores");
  GroupOperadores->SetBounds(188, 216, 370, 104);
  B_Igual = botao(GroupOperadores, "B_Igual", "=", "Igual", 10, 22, 40);
  B_Diferente = botao(GroupOperadores, "B_Diferente", "<>", "Diferente", 54, 22, 40);
  B_Menor = botao(GroupOperadores, "B_Menor", "<", "Menor", 98, 22, 40);
  B_Maior = botao(GroupOperadores, "B_Maior", ">", "Maior", 142, 22, 40);
  B_MenorIgual = botao(GroupOperadores, "B_MenorIgual", "<=", "Menor ou Igual", 186, 22, 40);
  B_MaiorIgual = botao(GroupOperadores, "B_MaiorIgual", ">=", "Maior ou Igual", 230, 22, 40);
  B_E = botao(GroupOperadores, "B_E", "E", "", 278, 22, 40);
  B_Ou = botao(GroupOperadores, "B_Ou", "OU", "", 322, 22, 40);
  B_Iniciado = botao(GroupOperadores, "B_Iniciado", "Iniciado por", "", 10, 60, 80);
  B_Contendo = botao(GroupOperadores, "B_Contendo", "Contendo", "", 94, 60, 64);
  B_Finalizado = botao(GroupOperadores, "B_Finalizado", "Finalizado por", "", 162, 60, 88);
  B_Periodo = botao(GroupOperadores, "B_Periodo", "Período", "", 254, 60, 54);
  B_AbreParenteses =
      botao(GroupOperadores, "B_AbreParenteses", "(", "Abre Parênteses", 312, 60, 24);
  B_FechaParenteses =
      botao(GroupOperadores, "B_FechaParenteses", ")", "Fecha Parênteses", 338, 60, 24);

  auto operador = [this](TSpeedButton* b, const std::string& titulo, const std::string& op) {
    b->OnClick = [this, titulo, op](TObject*) { Acrescenta(Expressao(titulo, op)); };
  };
  operador(B_Igual, "Valor igual a", "=");
  operador(B_Diferente, "Diferente de", "<>");
  operador(B_Menor, "Menor que", "<");
  operador(B_Maior, "Maior que", ">");
  operador(B_MenorIgual, "Menor ou igual a", "<=");
  operador(B_MaiorIgual, "Maior ou igual a", ">=");
  B_Iniciado->OnClick = [this](TObject*) { Acrescenta(ExpressaoLike(1)); };
  B_Contendo->OnClick = [this](TObject*) { Acrescenta(ExpressaoLike(2)); };
  B_Finalizado->OnClick = [this](TObject*) { Acrescenta(ExpressaoLike(3)); };
  B_Periodo->OnClick = [this](TObject*) { Acrescenta(Periodo()); };
  B_E->OnClick = [this](TObject*) { Acrescenta(" AND "); };
  B_Ou->OnClick = [this](TObject*) { Acrescenta(" OR "); };
  B_AbreParenteses->OnClick = [this](TObject*) { Acrescenta(" ( "); };
  B_FechaParenteses->OnClick = [this](TObject*) { Acrescenta(" ) "); };
  SpeedButton1->OnClick = [this](TObject*) { MemoWhere->SetText(""); };
  SpeedButton2->OnClick = [this](TObject*) { MemoWhere->SetText(StrWhere); };

  Rotulo(this, TabClassificacao, "Campos disponíveis", 8, 8);
  ListFieldOrder = Lista(this, TabClassificacao, "ListFieldOrder", 8, 26, 210, 330);
  Rotulo(this, TabClassificacao, "Classificar por", 348, 8);
  ListFieldOrderSelect = Lista(this, TabClassificacao, "ListFieldOrderSelect", 348, 26, 210, 330);
  B_adiciona = new TButton(this);
  B_adiciona->SetName("B_adiciona");
  B_adiciona->SetParent(TabClassificacao);
  B_adiciona->SetCaption("&Adiciona >>");
  B_adiciona->SetBounds(228, 110, 110, 26);
  B_Remove = new TButton(this);
  B_Remove->SetName("B_Remove");
  B_Remove->SetParent(TabClassificacao);
  B_Remove->SetCaption("<< &Remove");
  B_Remove->SetBounds(228, 142, 110, 26);
  ckDesc = new TCheckBox(this);
  ckDesc->SetName("ckDesc");
  ckDesc->SetParent(TabClassificacao);
  ckDesc->SetCaption("Decrescente");
  ckDesc->SetBounds(228, 180, 110, 20);
  B_adiciona->OnClick = [this](TObject* Sender) { B_adicionaClick(Sender); };
  B_Remove->OnClick = [this](TObject* Sender) { B_RemoveClick(Sender); };
  ListFieldOrder->OnDblClick = [this](TObject* Sender) { B_adicionaClick(Sender); };
  ListFieldOrderSelect->OnDblClick = [this](TObject* Sender) { B_RemoveClick(Sender); };

  Query1 = Own<data::TQuery>(this, "Query1", "TQuery");
  Query1->SetName("Query1");
  PageControl1->SetActivePage(TabCriterio);
}

std::string TF_FiltroGlobal::CampoSelecionado() const {
  int i = ListFieldWhere->ItemIndex();
  return i < 0 ? "" : ListFieldWhere->Items()->Get(i);
}

std::string TF_FiltroGlobal::Literal(const std::string& campo, const std::string& valor) const {
  data::TField* f = MTable ? MTable->FindField(campo) : nullptr;
  const data::TFieldType tipo = f ? f->DataType() : data::ftUnknown;
  if (tipo == data::ftString || tipo == data::ftFixedChar) {
    // A quote inside is doubled: the value stays one literal, bound when the filter runs.
    std::string s = "'";
    for (char c : valor) s += c == '\'' ? std::string("''") : std::string(1, c);
    return s + "'";
  }
  if (tipo == data::ftDateTime) {
    rtl::TDateTime data;
    try {
      data = rtl::StrToDate(valor);
    } catch (const std::exception&) {
      MessageDlg("Data Inválida!\n\rEstilo válido : DD/MM/AAAA", mtError, {mbOK});
      rtl::Abort();
    }
    return "TO_DATE('" + rtl::FormatDateTime("dd/mm/yyyy", data) + "', 'DD-MM-YYYY')";
  }
  return valor;
}

void TF_FiltroGlobal::Acrescenta(const std::string& texto) {
  if (!texto.empty()) MemoWhere->SetText(MemoWhere->Text() + texto);
}

std::string TF_FiltroGlobal::Expressao(const std::string& titulo, const std::string& operador) {
  const std::string valor = InputBox(titulo, "", "");
  const std::string campo = CampoSelecionado();
  if (campo.empty()) {
    MessageDlg("Selecione um campo disponível!", mtError, {mbOK});
    return "";
  }
  if (valor.empty()) return "";
  return " \"" + campo + "\" " + rtl::Trim(operador) + " " + Literal(campo, valor);
}

std::string TF_FiltroGlobal::ExpressaoLike(int opcao) {
  const std::string campo = CampoSelecionado();
  if (campo.empty()) throw rtl::Exception("Nenhum campo foi selecionado !");
  static const char* const titulos[] = {"Iniciado por", "Contendo", "Finalizado por"};
  const std::string valor = rtl::Trim(InputBox(titulos[std::clamp(opcao, 1, 3) - 1], "", ""));
  if (valor.empty()) return "";
  std::string texto;
  for (char c : valor) texto += c == '\'' ? std::string("''") : std::string(1, c);
  const std::string padrao = opcao == 1   ? "'" + texto + "%'"
                             : opcao == 2 ? "'%" + texto + "%'"
                                          : "'%" + texto + "'";
  return " \"" + campo + "\" like " + padrao;
}

std::string TF_FiltroGlobal::Periodo() {
  const std::string campo = CampoSelecionado();
  if (campo.empty()) {
    MessageDlg("Selecione um campo disponível!", mtError, {mbOK});
    return "";
  }
  const std::string inicio = Literal(campo, InputBox("Valor Inicial", "", ""));
  const std::string fim = Literal(campo, InputBox("Valor Final", "", ""));
  return " \"" + campo + "\" BETWEEN " + inicio + " AND " + fim;
}

void TF_FiltroGlobal::B_adicionaClick(TObject*) {
  int i = ListFieldOrder->ItemIndex();
  if (i < 0) return;
  const std::string campo = ListFieldOrder->Items()->Get(i);
  ListFieldOrder->Items()->Delete(i);
  ListFieldOrderSelect->Items()->Add(campo + (ckDesc->Checked() ? " desc" : ""));
}

void TF_FiltroGlobal::B_RemoveClick(TObject*) {
  int i = ListFieldOrderSelect->ItemIndex();
  if (i < 0) return;
  std::string campo = ListFieldOrderSelect->Items()->Get(i);
  ListFieldOrderSelect->Items()->Delete(i);
  if (campo.size() >= 5 && campo.compare(campo.size() - 5, 5, " desc") == 0)
    campo.erase(campo.size() - 5);
  InsereOrdenado(ListFieldOrder, campo);
}

bool TF_FiltroGlobal::Monta() {
  const std::string escrito = rtl::Trim(MemoWhere->Text());
  if (!escrito.empty()) {
    const rtl::TStringList campos = ListFieldWhere->Items()->ToList();
    std::vector<std::string> nomes;
    for (int i = 0; i < campos.Count(); ++i) nomes.push_back(campos[i]);
    if (std::string problema = ProblemaCriterio(escrito, nomes); !problema.empty()) {
      MessageDlg(kErroFiltro + problema, mtError, {mbOK});
      return false;
    }
  }
  ParametrosCriterio.Clear();
  const std::string criterioUsuario =
      escrito.empty() ? "" : LiteraisComoParametros(escrito, kPrefixoCriterio, ParametrosCriterio);
  const std::string extra = rtl::Trim(CONDICAO_EXTRA);
  std::string criterio;
  if (!criterioUsuario.empty() && !extra.empty())
    criterio = "(" + criterioUsuario + ") AND (" + extra + ")";
  else if (!criterioUsuario.empty())
    criterio = "(" + criterioUsuario + ")";
  else if (!extra.empty())
    criterio = "(" + extra + ")";
  const std::string base = "SELECT * FROM ( " + SQL_MAINTABLE + ") X";
  const std::string ordem = ListaOrdenacao(ListFieldOrderSelect->Items()->ToList());
  const std::string parteOrdem =
      ordem.empty() ? "" : std::string("/* Clausula ORDER BY */") + " order by " + ordem;
  const std::string teste =
      base + (criterio.empty() ? " where 1 = 0" : " where " + rtl::Trim(criterio) + " and 1 = 0") +
      parteOrdem;
  ResultCommand = base + (criterio.empty() ? "" : " where " + rtl::Trim(criterio)) + parteOrdem;
  try {
    Query1->Close();
    Query1->SetDatabase(&Database1());
    Query1->SetSQLText(teste);
    Query1->SetReadOnlyTransaction(true);
    for (const TValorParametro& p : ParametersValues)
      if (data::TParam* alvo = Query1->Params().FindParam(p.Nome)) {
        alvo->SetValue(p.Valor);
        alvo->SetDataType(p.Tipo);
      }
    Query1->Params().AssignValues(ParametrosCriterio);
    Query1->Open();
    Query1->Close();
  } catch (const std::exception& e) {
    Query1->Close();
    MessageDlg(kErroFiltro + std::string(e.what()), mtError, {mbOK});
    return false;
  }
  return true;
}

void TF_FiltroGlobal::B_OKClick(TObject*) {
  if (!Monta()) rtl::Abort();  // the dialog stays open
  SetModalResult(mrOk);
}

void TF_FiltroGlobal::B_CancelaClick(TObject*) {
  SetModalResult(mrCancel);
}

std::string TF_FiltroGlobal::Filtro(data::TQuery& MainTable, bool Oculto) {
  MTable = &MainTable;
  ParametersValues.clear();
  for (int i = 0; i < MainTable.Params().Count(); ++i) {
    const data::TParam& p = MainTable.Params()[i];
    ParametersValues.push_back({p.Value(), p.Name(), p.DataType()});
  }
  ParametersCount = static_cast<int>(ParametersValues.size());
  if (!MainTable.Active()) MainTable.Open();
  std::vector<std::string> campos;
  for (data::TField* f : MainTable.Fields()) campos.push_back(f->FieldName());
  std::sort(campos.begin(), campos.end());
  ListFieldWhere->Items()->Clear();
  ListFieldOrder->Items()->Clear();
  const rtl::TStringList escolhidos = ListFieldOrderSelect->Items()->ToList();
  for (const std::string& campo : campos) {
    ListFieldWhere->Items()->Add(campo);
    bool escolhido = false;
    for (int i = 0; i < escolhidos.Count(); ++i)
      if (escolhidos[i] == campo || escolhidos[i] == campo + " desc") escolhido = true;
    if (!escolhido) ListFieldOrder->Items()->Add(campo);
  }
  StrWhere = MemoWhere->Text();
  if (Oculto) {
    if (!Monta()) rtl::Abort();
    return ResultCommand;
  }
  SetModalResult(mrNone);
  if (ShowModal() == mrOk) return ResultCommand;
  ParametrosCriterio.Clear();
  return MainTable.SQL().Text();
}

TRespostaFiltroGlobal ExecutaFiltroGlobal(const TPedidoFiltroGlobal& pedido) {
  TF_FiltroGlobal* f = Create<TF_FiltroGlobal>(Application);
  TRespostaFiltroGlobal resposta;
  try {
    f->SQL_MAINTABLE = pedido.SQL_MAINTABLE;
    f->CONDICAO_EXTRA = pedido.CONDICAO_EXTRA;
    f->MemoWhere->SetText(pedido.Criterio);
    f->ListFieldOrderSelect->Items()->Assign(pedido.Ordem);
    resposta.SQL = f->Filtro(*pedido.Query, !pedido.MostraDialogo);
    resposta.Criterio = f->MemoWhere->Text();
    resposta.Ordem = f->ListFieldOrderSelect->Items()->ToList();
    resposta.Parametros = f->ParametrosCriterio;
  } catch (...) {
    f->Free();
    throw;
  }
  f->Free();
  return resposta;
}
