#include "billing/run/U_Faturamento_Nota_Saida_Item.h"

#include "billing/run/ItemNotaSaida.h"
#include "billing/run/U_Faturamento_Nota_Saida.h"
#include "frame/DataModuleLibrary.h"
#include "frame/search/U_PesquisaGlobal2.h"
#include "frame/routines/U_ZELTA.h"
#include "platform/rtl/Exceptions.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;

namespace {

}  // namespace

TF_Faturamento_Nota_Saida_Item::TF_Faturamento_Nota_Saida_Item(TComponent* AOwner,
                                                               TF_Faturamento_Nota_Saida* nota)
    : TF_DetailGrid2(AOwner), nota_(nota) {
  SetName("F_Faturamento_Nota_Saida_Item");
  SetCaption("Detalhes Item");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetClientWidth(500);
  SetClientHeight(428);
  data::TDataSource* ds = nota->DS_Item_Saida;
  auto rotulo = [this](const char* nome, const char* texto, int x, int y, int largura) {
    auto* l = new TLabel(this);
    l->SetName(nome);
    l->SetParent(this);
    l->SetCaption(texto);
    l->SetBounds(x, y, largura, 16);
    return l;
  };
  auto edit = [this, ds](const char* nome, const char* campo, int x, int y, int largura) {
    auto* e = new TDBEdit(this);
    e->SetName(nome);
    e->SetParent(this);
    e->SetBounds(x, y, largura, 22);
    e->SetDataSource(ds);
    e->SetDataField(campo);
    return e;
  };
  auto texto = [this, ds](const char* nome, const char* campo, int x, int y, int largura) {
    auto* t = new TDBText(this);
    t->SetName(nome);
    t->SetParent(this);
    t->SetBounds(x, y, largura, 16);
    t->SetDataSource(ds);
    t->SetDataField(campo);
    return t;
  };
  Label1 = rotulo("Label1", "Produto", 12, 52, 100);
  DBEdit1 = edit("DBEdit1", "CODIGO_PRODUTO", 12, 68, 90);
  b_produto = new TSpeedButton(this);
  b_produto->SetName("b_produto");
  b_produto->SetParent(this);
  b_produto->SetBounds(106, 67, 24, 24);
  b_produto->SetGlyph(TStockGlyph::Find);
  b_produto->SetHint("Pesquisa (F3)");
  b_produto->SetShowHint(true);
  DBText_Descricao = texto("DBText_Descricao", "DESCRICAO_PRODUTO", 138, 71, 350);
  Label3 = rotulo("Label3", "Quantidade", 12, 98, 100);
  DBEdit3 = edit("DBEdit3", "QUANTIDADE", 12, 114, 90);
  AdrockDBRadioGroup1 = new TDBRadioGroup(this);
  AdrockDBRadioGroup1->SetName("AdrockDBRadioGroup1");
  AdrockDBRadioGroup1->SetParent(this);
  AdrockDBRadioGroup1->SetCaption("Tipo");
  AdrockDBRadioGroup1->SetBounds(112, 90, 170, 50);
  AdrockDBRadioGroup1->SetColumns(2);
  AdrockDBRadioGroup1->Items()->Add("Peso");
  AdrockDBRadioGroup1->Items()->Add("Unidade");
  AdrockDBRadioGroup1->Values.Add("P");
  AdrockDBRadioGroup1->Values.Add("U");
  AdrockDBRadioGroup1->SetDataSource(ds);
  AdrockDBRadioGroup1->SetDataField("TIPO_UNIDADE_MEDIDA");
  Label2 = rotulo("Label2", "Peso", 294, 98, 90);
  DBEdit2 = edit("DBEdit2", "PESO", 294, 114, 90);
  DBEdit2->SetColor(clBtnFace);
  DBEdit2->SetEnabled(false);
  Label4 = rotulo("Label4", "Valor Unitário", 12, 144, 100);
  DBEdit4 = edit("DBEdit4", "VALOR_UNITARIO", 12, 160, 90);
  Label5 = rotulo("Label5", "Desconto", 112, 144, 70);
  DBEdit5 = edit("DBEdit5", "DESCONTO", 112, 160, 60);
  Label6 = rotulo("Label6", "%", 176, 163, 14);
  Label7 = rotulo("Label7", "Valor Total", 294, 144, 90);
  DBText_ValorTotal = texto("DBText_ValorTotal", "VALOR_TOTAL", 294, 163, 90);
  Label8 = rotulo("Label8", "Valor Unit. Pauta", 388, 144, 104);
  DBText_Pauta = texto("DBText_Pauta", "VALOR_UNITARIO_PAUTA", 388, 163, 100);

  GroupBox1 = new TGroupBox(this);
  GroupBox1->SetName("GroupBox1");
  GroupBox1->SetParent(this);
  GroupBox1->SetCaption("Pesagens");
  GroupBox1->SetBounds(12, 224, 476, 194);
  Q_Item_Lote = Own<data::TQuery>(this, "Q_Item_Lote", "TQuery", &Database1());
  Q_Item_Lote->SetSQLText(
      "SELECT ID_ITEM_SAIDA_PRODUTO_LOTE, ID_ITEM_SAIDA_PRODUTO, ID_LOTE, PESO, NUMERO_CAIXA,\n"
      "       DATA_PRODUCAO\n"
      "  FROM ZELTA_VEN.ITEM_SAIDA_PRODUTO_LOTE\n"
      " WHERE ID_ITEM_SAIDA_PRODUTO = :ITEM\n"
      " ORDER BY ID_ITEM_SAIDA_PRODUTO_LOTE");
  Q_Item_Lote->ParamByName("ITEM")->SetDataType(data::ftFloat);
  Upd_Item_Lote = Own<data::TUpdateSQL>(this, "Upd_Item_Lote", "TUpdateSQL");
  Upd_Item_Lote->InsertSQL().SetText(
      "INSERT INTO ZELTA_VEN.ITEM_SAIDA_PRODUTO_LOTE (ID_ITEM_SAIDA_PRODUTO_LOTE,\n"
      "       ID_ITEM_SAIDA_PRODUTO, ID_LOTE, PESO, NUMERO_CAIXA, DATA_PRODUCAO)\n"
      "VALUES (:ID_ITEM_SAIDA_PRODUTO_LOTE, :ID_ITEM_SAIDA_PRODUTO, :ID_LOTE, :PESO,\n"
      "        :NUMERO_CAIXA, :DATA_PRODUCAO)");
  Upd_Item_Lote->ModifySQL().SetText(
      "UPDATE ZELTA_VEN.ITEM_SAIDA_PRODUTO_LOTE SET ID_LOTE = :ID_LOTE, PESO = :PESO,\n"
      "       NUMERO_CAIXA = :NUMERO_CAIXA, DATA_PRODUCAO = :DATA_PRODUCAO\n"
      " WHERE ID_ITEM_SAIDA_PRODUTO_LOTE = :OLD_ID_ITEM_SAIDA_PRODUTO_LOTE");
  Upd_Item_Lote->DeleteSQL().SetText(
      "DELETE FROM ZELTA_VEN.ITEM_SAIDA_PRODUTO_LOTE\n"
      " WHERE ID_ITEM_SAIDA_PRODUTO_LOTE = :OLD_ID_ITEM_SAIDA_PRODUTO_LOTE");
  Q_Item_Lote->SetCachedUpdates(true);
  Q_Item_Lote->SetUpdateObject(Upd_Item_Lote);
  Q_Item_Lote->AfterOpen = [](data::TDataSet& d) {
    d.FieldByName("PESO")->SetDisplayFormat(",0.000");
  };
  Q_Item_Lote->AfterInsert = [this](data::TDataSet& d) {
    d.FieldByName("ID_ITEM_SAIDA_PRODUTO_LOTE")
        ->SetAsInteger(ProximoSequencial("ZELTA_VEN.SQ_ITEM_SAIDA_PRODUTO_LOTE"));
    d.FieldByName("ID_ITEM_SAIDA_PRODUTO")
        ->SetValue(nota_->Q_Item_Saida->FieldByName("ID_ITEM_SAIDA_PRODUTO")->Value());
  };
  Q_Item_Lote->BeforeEdit = [this](data::TDataSet& d) {
    pesoAntes_ = d.FieldByName("PESO")->AsFloat();
  };
  Q_Item_Lote->BeforeInsert = [this](data::TDataSet&) { pesoAntes_ = 0; };
  // Written at once: the weighing check counts the rows in the table.
  Q_Item_Lote->AfterPost = [this](data::TDataSet& d) {
    const double novo = d.FieldByName("PESO")->AsFloat();
    data::EmPasso(Database1(), [this] { Q_Item_Lote->ApplyUpdates(); });
    Q_Item_Lote->CommitUpdates();
    AjustaPesoLiquido(pesoAntes_, novo);
    DBGrid1->SetReadOnly(true);
  };
  DS_Item_Lote = Own<data::TDataSource>(this, "DS_Item_Lote", "TDataSource");
  DS_Item_Lote->SetDataSet(Q_Item_Lote);
  DBGrid1 = new TDBGrid(this);
  DBGrid1->SetName("DBGrid1");
  DBGrid1->SetParent(GroupBox1);
  DBGrid1->SetBounds(10, 22, 360, 162);
  DBGrid1->SetDataSource(DS_Item_Lote);
  DBGrid1->AddColumn("ID_LOTE", "Lote", 120);
  DBGrid1->AddColumn("PESO", "Peso", 120);
  DBGrid1->SetReadOnly(true);
  auto botao = [this](const char* nome, const char* legenda, int y) {
    auto* b = new TSpeedButton(this);
    b->SetName(nome);
    b->SetParent(GroupBox1);
    b->SetCaption(legenda);
    b->SetBounds(380, y, 86, 24);
    return b;
  };
  B_Adiciona = botao("B_Adiciona", "Adiciona", 22);
  B_Modifica = botao("B_Modifica", "Modifica", 50);
  B_Exclui = botao("B_Exclui", "Exclui", 78);
  B_Adiciona->OnClick = [this](TObject* s) { B_AdicionaClick(s); };
  B_Modifica->OnClick = [this](TObject* s) { B_ModificaClick(s); };
  B_Exclui->OnClick = [this](TObject* s) { B_ExcluiClick(s); };
  auto* menu = new TPopupMenu(this);
  menu->SetName("PopupMenu_Pesagens");
  auto item = [this, menu](const char* nome, const char* legenda, const char* atalho,
                           TSpeedButton* botao) {
    auto* m = new TMenuItem(this);
    m->SetName(nome);
    m->SetCaption(legenda);
    m->SetShortCut(TextToShortCut(atalho));
    m->OnClick = [botao](TObject*) {
      if (botao->Enabled()) botao->Click();
    };
    menu->Items()->Add(m);
  };
  item("Adiciona2", "Adiciona", "Ins", B_Adiciona);
  item("Exclui2", "Exclui", "Ctrl+Del", B_Exclui);
  DBGrid1->SetPopupMenu(menu);

  DBEdit1->OnExit = [this](TObject* s) { DBEdit1Exit(s); };
  DBEdit1->OnKeyDown = [this](TObject* s, Word& Key, TShiftState) {
    if (Key == VK_F3) b_produtoClick(s);
  };
  b_produto->OnClick = [this](TObject* s) { b_produtoClick(s); };
  for (TDBEdit* e : {DBEdit3, DBEdit4, DBEdit5}) e->OnExit = [this](TObject*) { Valor_Total(); };
  AdrockDBRadioGroup1->OnClick = [this](TObject*) { Valor_Total(); };
}

void TF_Faturamento_Nota_Saida_Item::FormCreate(TObject* Sender) {
  TF_DetailGrid2::FormCreate(Sender);
  FirstTabField = DBEdit1;
}

bool TF_Faturamento_Nota_Saida_Item::Frig() const {
  return nota_->ramo == "FRIG";
}

void TF_Faturamento_Nota_Saida_Item::FormShow(TObject* Sender) {
  if (Frig()) {
    // The weighings are out of view; the weight is typed.
    SetHeight(218);
    DBEdit2->SetEnabled(true);
    DBEdit2->SetColor(clWindow);
  }
  const bool novo = MainTable && MainTable->State() == data::dsInsert;
  DBEdit1->SetEnabled(novo);
  DBEdit1->SetColor(novo ? clWindow : clBtnFace);
  b_produto->SetEnabled(novo);
  FirstTabField = novo ? static_cast<TWinControl*>(DBEdit1) : DBEdit3;
  TF_DetailGrid2::FormShow(Sender);
  AbrePesagens();
  for (TControl* c : {static_cast<TControl*>(Label5), static_cast<TControl*>(Label6),
                      static_cast<TControl*>(DBEdit5)})
    c->SetVisible(false);
}

void TF_Faturamento_Nota_Saida_Item::AbrePesagens() {
  Q_Item_Lote->Close();
  Q_Item_Lote->ParamByName("ITEM")
      ->SetValue(nota_->Q_Item_Saida->FieldByName("ID_ITEM_SAIDA_PRODUTO")->Value());
  Q_Item_Lote->Open();
  DBGrid1->SetReadOnly(true);
}

void TF_Faturamento_Nota_Saida_Item::b_produtoClick(TObject*) {
  std::string sql =
      "SELECT P.DESCRICAO \"Descrição\", P.CODIGO_PRODUTO \"Código\"\n"
      "  FROM ZELTA_VEN.PRODUTO P";
  const rtl::Variant pedido = nota_->DS_Nota->DataSet()->FieldByName("SEQUENCIAL_PEDIDO")->Value();
  // Without the free method only what the invoice's order holds.
  if (nota_->calculo_faturamento != "METODO_C" && !pedido.IsNull() && pedido.AsFloat() != 0)
    sql += "\n WHERE P.SEQUENCIAL_PRODUTO IN (SELECT I.SEQUENCIAL_PRODUTO FROM"
           " ZELTA_VEN.ITEM_PEDIDO I WHERE I.SEQUENCIAL_PEDIDO = " +
           std::to_string(pedido.AsInteger()) + ")";
  sql += "\n ORDER BY P.DESCRICAO";
  auto* p = Create<TF_PesquisaGlobal2>(this);
  rtl::Variant v = p->Open(sql, 2, 1, 1, pgWordSearch);
  p->Free();
  if (v.IsNull()) return;
  data::TDataSet& item = *nota_->Q_Item_Saida;
  if (!item.Editing()) item.Edit();
  item.FieldByName("CODIGO_PRODUTO")->SetAsString(v.AsString());
  DBEdit1Exit(DBEdit1);
}

void TF_Faturamento_Nota_Saida_Item::DBEdit1Exit(TObject*) {
  data::TDataSet& item = *nota_->Q_Item_Saida;
  if (!item.Editing()) return;
  data::TQuery q(&Database1());
  q.SetSQLText("SELECT DESCRICAO FROM ZELTA_VEN.PRODUTO WHERE CODIGO_PRODUTO = :CODIGO");
  q.ParamByName("CODIGO")->SetValue(item.FieldByName("CODIGO_PRODUTO")->Value());
  q.Open();
  item.FieldByName("DESCRICAO_PRODUTO")
      ->SetAsString(q.IsEmpty() || q.Fields()[0]->IsNull() ? "" : q.Fields()[0]->AsString());
}

void TF_Faturamento_Nota_Saida_Item::Valor_Total() {
  data::TDataSet& item = *nota_->Q_Item_Saida;
  if (!item.Editing()) return;
  item.FieldByName("VALOR_TOTAL")
      ->SetAsFloat(ValorTotalItem(
          Frig(), AdrockDBRadioGroup1->ItemIndex() == 0, item.FieldByName("QUANTIDADE")->AsFloat(),
          item.FieldByName("PESO")->AsFloat(), item.FieldByName("VALOR_UNITARIO")->AsFloat(),
          item.FieldByName("DESCONTO")->AsFloat()));
}

void TF_Faturamento_Nota_Saida_Item::Verifica_Pesagens() {
  if (DBEdit1->Enabled() && DBEdit1->CanFocus()) DBEdit1->SetFocus();
  data::TDataSet& item = *nota_->Q_Item_Saida;
  if (item.IsEmpty() && !item.Editing()) return;
  std::optional<std::string> erro = VerificaPesagens(
      Database1(), item.FieldByName("ID_ITEM_SAIDA_PRODUTO")->AsInteger(),
      AdrockDBRadioGroup1->ItemIndex() == 1, item.FieldByName("QUANTIDADE")->AsFloat());
  if (!erro) return;
  MessageDlg(*erro, mtError, {mbOK});
  if (!item.Editing()) item.Edit();
  rtl::Abort();
}

void TF_Faturamento_Nota_Saida_Item::PostaPesagem() {
  if (Q_Item_Lote->Editing()) Q_Item_Lote->Post();
}

void TF_Faturamento_Nota_Saida_Item::AjustaPesoLiquido(double anterior, double novo) {
  data::TDataSet& nota = *nota_->DS_Nota->DataSet();
  if (!nota.Editing()) nota.Edit();
  data::TField* peso = nota.FieldByName("PESO_LIQUIDO");
  peso->SetAsFloat(PesoLiquidoAposPesagem(peso->AsFloat(), anterior, novo));
}

void TF_Faturamento_Nota_Saida_Item::FormClose(TObject* Sender, TCloseAction& Action) {
  TF_DetailGrid2::FormClose(Sender, Action);
  if (Action == caNone) return;
  try {
    PostaPesagem();
    if (nota_->calculo_faturamento != "METODO_C") Verifica_Pesagens();
  } catch (const rtl::EAbort&) {
    Action = caNone;
    return;
  }
  nota_->AbreItens();
}

void TF_Faturamento_Nota_Saida_Item::B_NovoClick(TObject* Sender) {
  PostaPesagem();
  Verifica_Pesagens();
  TF_DetailGrid2::B_NovoClick(Sender);
}

void TF_Faturamento_Nota_Saida_Item::B_AdicionaClick(TObject*) {
  if (DBGrid1->CanFocus()) DBGrid1->SetFocus();
  data::TDataSet& item = *nota_->Q_Item_Saida;
  // The weighing points at the item: the item is written first.
  if (item.Editing()) {
    Grava();
    Altera();
  }
  PostaPesagem();
  DBGrid1->SetReadOnly(false);
  Q_Item_Lote->Append();
}

void TF_Faturamento_Nota_Saida_Item::B_ModificaClick(TObject*) {
  PostaPesagem();
  if (Q_Item_Lote->IsEmpty()) return;
  DBGrid1->SetReadOnly(false);
  Q_Item_Lote->Edit();
}

void TF_Faturamento_Nota_Saida_Item::B_ExcluiClick(TObject*) {
  if (Q_Item_Lote->IsEmpty()) return;
  if (MessageDlg("Deseja excluir registro?", mtConfirmation, mbYesNo) != mrYes) return;
  if (Q_Item_Lote->Editing()) Q_Item_Lote->Cancel();
  const double peso = Q_Item_Lote->FieldByName("PESO")->AsFloat();
  try {
    data::EmPasso(Database1(), [this] {
      Q_Item_Lote->Delete();
      Q_Item_Lote->ApplyUpdates();
    });
  } catch (...) {
    Q_Item_Lote->CancelUpdates();
    throw;
  }
  Q_Item_Lote->CommitUpdates();
  AjustaPesoLiquido(peso, 0);
}
