#include "orders/items/SelecaoReservaItem.h"

#include <vector>

#include "frame/forms/C_Global_Form.h"
#include "frame/DataModuleLibrary.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Vcl.h"

using namespace vcl;

TSelecaoReservaItem::TSelecaoReservaItem(TComponent* AOwner, const std::string& nome,
                                         const std::string& sql, const std::string& chave,
                                         const std::string& colunaPesquisa,
                                         const std::string& legendaPesquisa)
    : TF_DetailGrid5(AOwner), chave_(chave), colunaPesquisa_(colunaPesquisa) {
  SetName(nome);
  SetClientWidth(820);
  SetClientHeight(440);
  B_Novo->SetVisible(false);
  Novo1->SetVisible(false);
  MudaLegendaBotao(B_Grava, "&Reservar");

  Q_Selecao = Own<data::TQuery>(this, "Q_Selecao", "TQuery", &Database1());
  SQL_Original = sql;
  Q_Selecao->SetSQLText(SQL_Original);
  // The ticks are the clerk's own: never written anywhere.
  Q_Selecao->SetCachedUpdates(true);
  DS_Selecao = Own<data::TDataSource>(this, "DS_Selecao", "TDataSource");
  DS_Selecao->SetDataSet(Q_Selecao);

  pnlPesquisa = new TPanel(this);
  pnlPesquisa->SetName("pnlPesquisa");
  pnlPesquisa->SetParent(this);
  pnlPesquisa->SetAlign(alTop);
  pnlPesquisa->SetHeight(40);
  pnlPesquisa->SetCaption("");
  lblPesquisa = new TLabel(this);
  lblPesquisa->SetName("lblPesquisa");
  lblPesquisa->SetParent(pnlPesquisa);
  lblPesquisa->SetCaption("Pesquisa:");
  lblPesquisa->SetBounds(10, 12, 70, 18);
  Word_Search = new TEdit(this);
  Word_Search->SetName("Word_Search");
  Word_Search->SetParent(pnlPesquisa);
  Word_Search->SetBounds(84, 8, 220, 24);
  Word_Search->OnKeyDown = [this](TObject* s, std::uint16_t& k, TShiftState sh) {
    Word_SearchKeyDown(s, k, sh);
  };
  B_Pesquisa = new TButton(this);
  B_Pesquisa->SetName("B_Pesquisa");
  B_Pesquisa->SetParent(pnlPesquisa);
  B_Pesquisa->SetCaption(legendaPesquisa);
  B_Pesquisa->SetBounds(312, 7, 140, 26);
  B_Pesquisa->OnClick = [this](TObject* s) { B_PesquisaClick(s); };

  pnlMarcacao = new TPanel(this);
  pnlMarcacao->SetName("pnlMarcacao");
  pnlMarcacao->SetParent(this);
  pnlMarcacao->SetAlign(alBottom);
  pnlMarcacao->SetHeight(40);
  pnlMarcacao->SetCaption("");
  b_SelecionarTodos = new TButton(this);
  b_SelecionarTodos->SetName("b_SelecionarTodos");
  b_SelecionarTodos->SetParent(pnlMarcacao);
  b_SelecionarTodos->SetCaption("Selecionar Todos");
  b_SelecionarTodos->SetBounds(10, 7, 140, 26);
  b_SelecionarTodos->OnClick = [this](TObject* s) { b_SelecionarTodosClick(s); };
  b_DesmarcarTodos = new TButton(this);
  b_DesmarcarTodos->SetName("b_DesmarcarTodos");
  b_DesmarcarTodos->SetParent(pnlMarcacao);
  b_DesmarcarTodos->SetCaption("Desmarcar Todos");
  b_DesmarcarTodos->SetBounds(158, 7, 140, 26);
  b_DesmarcarTodos->OnClick = [this](TObject* s) { b_DesmarcarTodosClick(s); };

  grdSelecaoDBTableView1 = new TcxGridDBTableView(this);
  grdSelecaoDBTableView1->SetName("grdSelecaoDBTableView1");
  grdSelecaoDBTableView1->SetDataSource(DS_Selecao);
  grdSelecaoDBTableView1->KeyFieldNames = chave_;
  TcxGridDBColumn* marca = grdSelecaoDBTableView1->CreateColumn();
  marca->FieldName = "SELECIONADO";
  marca->Caption = " ";
  marca->Width = 26;
  marca->CheckBox = true;
  grdSelecao = new TcxGrid(this);
  grdSelecao->SetName("grdSelecao");
  grdSelecao->SetParent(this);
  grdSelecao->SetAlign(alClient);
  grdSelecao->SetActiveView(grdSelecaoDBTableView1);
  FirstTabField = Word_Search;
}

void TSelecaoReservaItem::B_PesquisaClick(TObject*) {
  Q_Selecao->Close();
  const std::string texto = rtl::Trim(Word_Search->Text());
  Q_Selecao->SetSQLText(SqlComPesquisa(SQL_Original, colunaPesquisa_, texto));
  // The clerk's text is a bound pattern: nothing typed can change the statement.
  if (!texto.empty()) Q_Selecao->ParamByName("PESQUISA")->SetAsString("%" + texto + "%");
  Q_Selecao->ParamByName("SEQUENCIAL_PRODUTO")->SetValue(Item.SequencialProduto);
  Q_Selecao->Open();
  // A computed date may come back as a day number: shown as a date all the same.
  for (const char* c : {"DATA_PRODUCAO", "DATA_VALIDADE"})
    if (data::TField* f = Q_Selecao->FindField(c))
      f->OnGetText = [](data::TField& campo, std::string& texto, bool) {
        texto = campo.IsNull() ? std::string() : rtl::DateToStr(campo.AsDateTime());
      };
  grdSelecaoDBTableView1->Invalidate();
}

void TSelecaoReservaItem::Word_SearchKeyDown(TObject*, std::uint16_t& Key, TShiftState) {
  if (Key == VK_RETURN && B_Pesquisa->Enabled()) B_Pesquisa->Click();
}

void TSelecaoReservaItem::FormKeyPress(TObject*, char16_t&) {
  // Enter means nothing special here: it searches from the edit, nothing else.
}

void TSelecaoReservaItem::b_SelecionarTodosClick(TObject*) {
  MarcaSelecao(1);
}

void TSelecaoReservaItem::b_DesmarcarTodosClick(TObject*) {
  MarcaSelecao(0);
}

void TSelecaoReservaItem::MarcaSelecao(int Flag) {
  if (!Q_Selecao->Active()) return;
  std::vector<rtl::Variant> chaves;
  for (int linha = 0; linha < grdSelecaoDBTableView1->ViewRowCount(); ++linha) {
    if (grdSelecaoDBTableView1->IsGroupRow(linha)) continue;
    grdSelecaoDBTableView1->SetFocusedRow(linha);
    chaves.push_back(Q_Selecao->FieldByName(chave_)->Value());
  }
  for (const rtl::Variant& chave : chaves) {
    if (!Q_Selecao->Locate(chave_, chave)) continue;
    Q_Selecao->Edit();
    Q_Selecao->FieldByName("SELECIONADO")->SetAsInteger(Flag);
    Q_Selecao->Post();
  }
  if (!Q_Selecao->IsEmpty()) Q_Selecao->First();
  grdSelecaoDBTableView1->Invalidate();
}

bool TSelecaoReservaItem::Marcado() const {
  data::TField* f = Q_Selecao->FieldByName("SELECIONADO");
  return !f->IsNull() && f->AsInteger() == 1;
}

void TSelecaoReservaItem::Conclui() {
  if (Item.AtualizaDados) Item.AtualizaDados();
  Close();
}

void TSelecaoReservaItem::Colunas(std::initializer_list<TColuna> colunas) {
  for (const TColuna& c : colunas) {
    TcxGridDBColumn* col = grdSelecaoDBTableView1->CreateColumn();
    col->FieldName = c.campo;
    col->Caption = c.titulo;
    col->Width = c.largura;
    col->Editing = false;
  }
}
