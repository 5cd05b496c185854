#include "frame/forms/C_EntryGrid2.h"

#include <algorithm>
#include <utility>

#include "frame/DataModuleLibrary.h"
#include "frame/search/U_FiltroGlobal.h"
#include "frame/reports/U_Listagem.h"
#include "frame/routines/U_ZELTA.h"
#include "platform/data/Names.h"
#include "platform/data/OracleDialect.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;

namespace {

const char* const kMarcadorOrderBy = "/* Clausula ORDER BY */";

TFiltroGlobalHook& FiltroGlobal() {
  static TFiltroGlobalHook hook;
  return hook;
}

TListagemHook& Listagem() {
  static TListagemHook hook;
  return hook;
}

std::string SemQuebrasNoFim(std::string s) {
  while (!s.empty() && (s.back() == '\n' || s.back() == '\r' || s.back() == ' ')) s.pop_back();
  return s;
}

// Every parameter of the old query goes to the new one by name: data type, then value.
void DevolveParametros(const data::TParams& antigos, data::TQuery& q) {
  for (int i = 0; i < antigos.Count(); ++i) {
    const data::TParam& velho = antigos[i];
    if (data::TParam* novo = q.Params().FindParam(velho.Name())) {
      novo->SetDataType(velho.DataType());
      novo->SetValue(velho.Value());
    }
  }
}

void OrdenaQuery(TColumn* Column, bool alterna) {
  TWaitCursor cursor(crSQLWait);
  if (!Column || !Column->Grid()) return;
  // Reopening rebuilds the grid's columns: Column is gone after Open.
  TDBGrid* grid = Column->Grid();
  auto* q = dynamic_cast<data::TQuery*>(grid->DataSet());
  if (!q) return;
  const std::string campo = Column->FieldName;
  q->SetSQLText(OrdenaSQL2(q->SQL().Text(), campo, alterna));
  q->Open();
  if (auto* lista = dynamic_cast<TF_EntryGrid2*>(grid->ParentForm());
      lista && lista->MainTableFiltro == q)
    lista->ULTIMO_ORDER_BY_Filtro = data::QuotedName(campo);
}

}  // namespace

std::string OrdenaSQL2(const std::string& sql, const std::string& campo, bool alterna) {
  const std::string coluna = "ORDER BY " + data::QuotedName(campo);
  const std::string asc = " ASC /* ORDER ASC */";
  std::string direcao = asc;
  if (alterna && sql.find(coluna + asc) != std::string::npos) direcao = " DESC /* ORDER DESC */";
  std::string texto;
  if (size_t p = sql.find(kMarcadorOrderBy); p != std::string::npos)
    texto = SemQuebrasNoFim(sql.substr(0, p));
  else
    texto = "SELECT * FROM (\n" + SemQuebrasNoFim(sql) + "\n) X";
  return texto + "\n" + kMarcadorOrderBy + "\n" + coluna + direcao;
}

TFiltroGlobalHook SetFiltroGlobalHook(TFiltroGlobalHook hook) {
  return std::exchange(FiltroGlobal(), std::move(hook));
}

TListagemHook SetListagemHook(TListagemHook hook) {
  return std::exchange(Listagem(), std::move(hook));
}

void ImprimeListagem(const TPedidoListagem& pedido) {
  if (Listagem())
    Listagem()(pedido);
  else
    ImprimeListagemGrade(pedido);
}

void OrdenaGrid(TColumn* Column) {
  OrdenaQuery(Column, false);
}

// ------------------------------------------------------------------ TEntryGridComum

TEntryGridComum::TEntryGridComum(TComponent* AOwner, TGeracao geracao)
    : TForm(AOwner), geracao_(geracao) {
  const bool g5 = geracao == TGeracao::G5;
  SetKeyPreview(true);
  TFaixaFerramentas f = MontaFaixaFerramentas(this, g5 ? 70 : 67);
  Panel_ToolBar = f.Panel_ToolBar;
  Panel_TopToolBar = f.Panel_TopToolBar;
  ToolBar1 = f.ToolBar1;
  Bevel_Panel = f.Bevel_Panel;
  B_Novo = NovoBotaoFerramenta(this, ToolBar1, "B_Novo", "&Novo", "Cria um novo registro");
  B_Altera =
      NovoBotaoFerramenta(this, ToolBar1, "B_Altera", "&Altera", "Altera o registro corrente");
  B_Exclui =
      NovoBotaoFerramenta(this, ToolBar1, "B_Exclui", "&Exclui", "Exclui o registro corrente");
  Separador1 = NovoSeparadorFerramenta(this, ToolBar1, "Separador1");
  if (g5) {
    B_Localiza =
        NovoBotaoFerramenta(this, ToolBar1, "B_Localiza", "&Localiza", "Localiza um registro");
    B_Pesquisa_Principal = NovoBotaoFerramenta(this, ToolBar1, "B_Pesquisa_Principal", "&Pesquisa",
                                               "Localiza um registro");
    B_Pesquisa_Principal->SetVisible(false);
  }
  B_Filtro = NovoBotaoFerramenta(this, ToolBar1, "B_Filtro", "&Filtro", "Filtra os dados");
  B_Print = NovoBotaoFerramenta(this, ToolBar1, "B_Print", "&Imprime",
                                "Imprime relatório de conferência");
  B_Print->SetEnabled(g5);
  Separador2 = NovoSeparadorFerramenta(this, ToolBar1, "Separador2");
  B_Sair = NovoBotaoFerramenta(this, ToolBar1, "B_Sair", "&Sair",
                               g5 ? "Fechar a janela" : "Fechar a tela");
  B_Altera->OnClick = [this](TObject* Sender) { B_AlteraClick(Sender); };
  B_Exclui->OnClick = [this](TObject* Sender) { B_ExcluiClick(Sender); };
  B_Filtro->OnClick = [this](TObject* Sender) { B_FiltroClick(Sender); };
  B_Print->OnClick = [this](TObject* Sender) { B_PrintClick(Sender); };
  B_Sair->OnClick = [this](TObject* Sender) { B_SairClick(Sender); };

  PopupMenu1 = new TPopupMenu(this);
  PopupMenu1->SetName("PopupMenu1");
  TMenuItem* raiz = PopupMenu1->Items();
  Novo1 = NewItem(this, raiz, "Novo1", "&Novo", TextToShortCut("Ins"),
                  [this](TObject* Sender) { Novo1Click(Sender); });
  Altera1 = NewItem(this, raiz, "Altera1", "&Altera", TextToShortCut("Alt+Enter"),
                    [this](TObject* Sender) { Altera1Click(Sender); });
  Exclui1 = NewItem(this, raiz, "Exclui1", "&Exclui", TextToShortCut("Ctrl+Del"),
                    [this](TObject* Sender) { Exclui1Click(Sender); });
  N1 = NewItem(this, raiz, "N1", "-");
  Filtro1 = NewItem(this, raiz, "Filtro1", "&Filtro", TextToShortCut("Ctrl+F"),
                    [this](TObject* Sender) { Filtro1Click(Sender); });
  Imprime1 = NewItem(this, raiz, "Imprime1", "&Imprime", TextToShortCut("Ctrl+P"),
                     [this](TObject* Sender) { Imprime1Click(Sender); });
  N2 = NewItem(this, raiz, "N2", "-");
  Sair1 = NewItem(this, raiz, "Sair1", "&Sair", TextToShortCut("Alt+F4"),
                  [this](TObject* Sender) { Sair1Click(Sender); });
  SetPopupMenu(PopupMenu1);

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
  OnDestroy = [this](TObject* Sender) { FormDestroy(Sender); };
  OnKeyPress = [this](TObject* Sender, char16_t& Key) { FormKeyPress(Sender, Key); };
}

void TEntryGridComum::FormCreate(TObject*) {
  // From the first list window on, user actions may be written to the audit log.
  SetLogAuditoriaLigado(true);
}

void TEntryGridComum::FormDestroy(TObject*) {
  if (data::TQuery* q = QueryPrincipal()) q->Close();
}

void TEntryGridComum::FormKeyPress(TObject*, char16_t& Key) {
  // The second generation passes the focus on from the grid too.
  TeclaEnterAvanca(this, Key, geracao_ == TGeracao::G5 ? kEnterGeracao2 : 0u);
}

void TEntryGridComum::B_SairClick(TObject*) {
  Close();
}

void TEntryGridComum::B_PrintClick(TObject*) {
  ImprimeListagem({this, PrefixoListagem() + Caption(), Grid, cxGridTV, cxGridBandTV,
                   geracao_ == TGeracao::G5});
}

void TEntryGridComum::B_AlteraClick(TObject*) {}
void TEntryGridComum::B_ExcluiClick(TObject*) {}

void TEntryGridComum::Novo1Click(TObject*) {
  B_Novo->Click();
}
void TEntryGridComum::Altera1Click(TObject*) {
  B_Altera->Click();
}
void TEntryGridComum::Exclui1Click(TObject*) {
  B_Exclui->Click();
}
void TEntryGridComum::Filtro1Click(TObject*) {
  B_Filtro->Click();
}
void TEntryGridComum::Imprime1Click(TObject*) {
  B_Print->Click();
}
void TEntryGridComum::Sair1Click(TObject*) {
  B_Sair->Click();
}

// ------------------------------------------------------------------ TF_EntryGrid2

TF_EntryGrid2::TF_EntryGrid2(TComponent* AOwner) : TEntryGridComum(AOwner, TGeracao::G2) {
  SetName("F_EntryGrid2");
  TMenuItem* raiz = PopupMenu1->Items();
  N3 = NewItem(this, raiz, "N3", "-");
  Permisses1 = NewItem(this, raiz, "Permisses1", "Permissões");
}

void TF_EntryGrid2::FormShow(TObject*) {
  if (!MainTable) throw rtl::Exception(Name() + ": a lista não tem consulta principal");
  if (!MainTableFiltro) MainTableFiltro = MainTable;
  SQL_INICIAL_Filtro = MainTableFiltro->SQL().Text();
  Application->ProcessMessages();
  TDireitos d = LeDireitos();
  NO_Insert = d.NO_Insert;
  NO_Update = d.NO_Update;
  NO_Delete = d.NO_Delete;
  B_Novo->SetEnabled(!NO_Insert);
  // Without the update right the record editor opens read-only: the button stays.
  MudaLegendaBotao(B_Altera, NO_Update ? "&Visualiza" : "&Altera");
  B_Exclui->SetEnabled(!NO_Delete);
  Novo1->SetEnabled(B_Novo->Enabled());
  Altera1->SetEnabled(B_Altera->Enabled());
  Exclui1->SetEnabled(B_Exclui->Enabled());
  MainTable->Open();
}

void TF_EntryGrid2::B_FiltroClick(TObject*) {
  Filtra(true, ULTIMA_CONDICAO_EXTRA);
}

void TF_EntryGrid2::AplicaFiltro(const std::string& Condicao) {
  Filtra(false, Condicao);
}

void TF_EntryGrid2::Filtra(bool mostraDialogo, const std::string& condicaoExtra) {
  const std::string antes = MainTableFiltro->SQL().Text();
  TPedidoFiltroGlobal pedido;
  pedido.Query = MainTableFiltro;
  pedido.SQL_MAINTABLE = SQL_INICIAL_Filtro;
  pedido.Criterio = ULTIMO_CRITERIO_Filtro;
  pedido.CONDICAO_EXTRA = condicaoExtra;
  for (size_t ini = 0; ini < ULTIMO_ORDER_BY_Filtro.size();) {
    size_t fim = ULTIMO_ORDER_BY_Filtro.find(',', ini);
    if (fim == std::string::npos) fim = ULTIMO_ORDER_BY_Filtro.size();
    pedido.Ordem.Add(ULTIMO_ORDER_BY_Filtro.substr(ini, fim - ini));
    ini = fim + 1;
  }
  pedido.MostraDialogo = mostraDialogo;
  TRespostaFiltroGlobal resposta =
      FiltroGlobal() ? FiltroGlobal()(pedido) : ExecutaFiltroGlobal(pedido);
  // The same text with other values bound is another filter.
  bool mesmosValores = true;
  for (int i = 0; i < resposta.Parametros.Count(); ++i) {
    const data::TParam& novo = resposta.Parametros[i];
    const data::TParam* atual = MainTableFiltro->Params().FindParam(novo.Name());
    if (!atual || atual->Value() != novo.Value()) mesmosValores = false;
  }
  // The query keeps its text line by line: a final line break is no change.
  if (SameText(SemQuebrasNoFim(resposta.SQL), SemQuebrasNoFim(antes)) && mesmosValores) return;
  ULTIMO_CRITERIO_Filtro = resposta.Criterio;
  ULTIMO_ORDER_BY_Filtro.clear();
  for (int i = 0; i < resposta.Ordem.Count(); ++i)
    ULTIMO_ORDER_BY_Filtro += (i ? "," : "") + resposta.Ordem[i];
  if (!mostraDialogo) ULTIMA_CONDICAO_EXTRA = condicaoExtra;
  TWaitCursor cursor(crSQLWait);
  data::TParams antigos = MainTableFiltro->Params();
  MainTableFiltro->Close();  // the same text with new values is opened again
  MainTableFiltro->SetSQLText(resposta.SQL);
  // A criterion the clerk wrote only ever reads, however the list reopens it.
  MainTableFiltro->SetReadOnlyTransaction(!rtl::Trim(resposta.Criterio).empty());
  DevolveParametros(antigos, *MainTableFiltro);
  DevolveParametros(resposta.Parametros, *MainTableFiltro);
  MainTableFiltro->Open();
}

void TF_EntryGrid2::OnCliqueTitulo(TColumn* Column) {
  OrdenaQuery(Column, true);
}

void TF_EntryGrid2::AtualizaValueFields(const std::string& pChaveUnica) {
  // The key names a column of the list's own SQL; anything else is a program error.
  if (!data::IsValidIdentifier(pChaveUnica)) throw rtl::Exception("Chave inválida: " + pChaveUnica);
  data::TUpdateSQL* upd = MainTable->UpdateObject();
  if (!upd || !MainTable->CachedUpdates())
    throw rtl::Exception(MainTable->Name() + ": a lista não usa atualizações em cache");
  data::TQuery fresca(&Database1());
  fresca.SetSQLText("SELECT * FROM ( " + SQL_INICIAL_Filtro + " )\n WHERE " + pChaveUnica +
                    " = :pChaveUnica");
  data::TParams& ps = fresca.Params();
  for (int i = 0; i < ps.Count(); ++i) {
    data::TParam& p = ps[i];
    if (SameText(p.Name(), "pChaveUnica")) {
      data::TField* chave = MainTable->FieldByName(pChaveUnica);
      p.SetDataType(chave->DataType());
      p.SetValue(chave->Value());
    } else if (i < MainTable->Params().Count()) {
      p.SetDataType(MainTable->Params()[i].DataType());
      p.SetValue(MainTable->Params()[i].Value());
    }
  }
  fresca.Open();
  if (fresca.IsEmpty()) return;
  MainTable->Edit();
  int n = std::min(MainTable->FieldCount(), fresca.FieldCount());
  for (int i = 0; i < n; ++i) MainTable->Fields()[i]->SetValue(fresca.Fields()[i]->Value());
  MainTable->Post();
  // Only this row now holds what the database holds. Changes still cached in other rows
  // must neither be written here nor be marked as saved.
  if (data::TRecordBuffer* linha = MainTable->ActiveBuffer()) {
    linha->Status = data::usUnmodified;
    linha->Old.clear();
  }
}
