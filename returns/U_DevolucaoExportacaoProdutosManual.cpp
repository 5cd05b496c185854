#include "returns/U_DevolucaoExportacaoProdutosManual.h"

#include "frame/forms/ControlesJanela.h"
#include "frame/DataModuleLibrary.h"
#include "frame/search/U_PesquisaGlobal2.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;

TF_DevolucaoExportacaoProdutosManual* F_DevolucaoExportacaoProdutosManual = nullptr;

namespace {

constexpr const char* kPedidosDaDevolucao =
    " FROM ZELTA_VEN.PEDIDO P, ZELTA_FIN.CLIENTE C"
    " WHERE C.CODIGO_CLIENTE(+) = P.CODIGO_CLIENTE"
    " AND P.SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 0)";

}  // namespace

TF_DevolucaoExportacaoProdutosManual::TF_DevolucaoExportacaoProdutosManual(TComponent* AOwner)
    : TF_Single_Form(AOwner) {
  F_DevolucaoExportacaoProdutosManual = this;
  SetName("F_DevolucaoExportacaoProdutosManual");
  SetCaption("Exportação dos Produtos Expedidos - Manual");
  SetClientWidth(640);
  SetClientHeight(400);
  SetPosition(poScreenCenter);
  controles::Rotulo(this, this, "Pedido", 12, 52);
  EditPedido = controles::Numero(this, this, "EditPedido", 70, 49, 100);
  b_pedido = controles::Pesquisa(this, this, "b_pedido", 174, 49);
  Label4 = controles::Rotulo(this, this, "Label4", "", 206, 52, 420);
  EditPedido->OnExit = [this](TObject* s) { EditPedidoExit(s); };
  EditPedido->OnKeyDown = [this](TObject* s, Word& Key, TShiftState) {
    if (Key == VK_F3) b_pedidoClick(s);
  };
  b_pedido->OnClick = [this](TObject* s) { b_pedidoClick(s); };

  Q_Item_Pedido = Own<data::TQuery>(this, "Q_Item_Pedido", "TQuery");
  Q_Item_Pedido->SetDatabase(&Database1());
  Q_Item_Pedido->SetSQLText(
      "SELECT PR.CODIGO_PRODUTO, PR.DESCRICAO, I.SEQUENCIAL_ITEM_PEDIDO, I.QUANTIDADE_EXPEDIDO,"
      " I.QUANTIDADE_PESO, I.QUANTIDADE_FATURAR"
      " FROM ZELTA_VEN.ITEM_PEDIDO I, ZELTA_VEN.PRODUTO PR"
      " WHERE PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"
      " AND I.SEQUENCIAL_PEDIDO = :sequencial_pedido"
      " ORDER BY PR.CODIGO_PRODUTO");
  Q_Item_Pedido->ParamByName("sequencial_pedido")->SetDataType(data::ftFloat);
  Upd_Item = Own<data::TUpdateSQL>(this, "Upd_Item", "TUpdateSQL");
  Upd_Item->SetModifySQL(
      {"UPDATE ZELTA_VEN.ITEM_PEDIDO SET QUANTIDADE_EXPEDIDO = :QUANTIDADE_EXPEDIDO,",
       " QUANTIDADE_PESO = :QUANTIDADE_PESO, QUANTIDADE_FATURAR = :QUANTIDADE_EXPEDIDO",
       " WHERE SEQUENCIAL_ITEM_PEDIDO = :OLD_SEQUENCIAL_ITEM_PEDIDO"});
  Upd_Item->SetInsertSQL({"/* no insert */"});
  Upd_Item->SetDeleteSQL({"/* no delete */"});
  Q_Item_Pedido->SetCachedUpdates(true);
  Q_Item_Pedido->SetUpdateObject(Upd_Item);
  // Items are never added here.
  Q_Item_Pedido->BeforeInsert = [](data::TDataSet&) { rtl::Abort(); };
  Q_Item_Pedido->AfterPost = [](data::TDataSet& d) {
    auto& q = static_cast<data::TQuery&>(d);
    q.ApplyUpdates();
    q.CommitUpdates();
  };
  Q_Item_Pedido->AfterOpen = [](data::TDataSet& d) {
    for (const char* c : {"QUANTIDADE_EXPEDIDO", "QUANTIDADE_PESO"})
      d.FieldByName(c)->SetDisplayFormat(",0.00");
  };
  DS_Item_Pedido = Own<data::TDataSource>(this, "DS_Item_Pedido", "TDataSource");
  DS_Item_Pedido->SetDataSet(Q_Item_Pedido);
  DBGrid1 = new TDBGrid(this);
  DBGrid1->SetName("DBGrid1");
  DBGrid1->SetParent(this);
  DBGrid1->SetBounds(8, 82, 624, 310);
  DBGrid1->SetDataSource(DS_Item_Pedido);
  DBGrid1->AddColumn("CODIGO_PRODUTO", "Código", 80)->ReadOnly = true;
  DBGrid1->AddColumn("DESCRICAO", "Produto", 300)->ReadOnly = true;
  DBGrid1->AddColumn("QUANTIDADE_EXPEDIDO", "Quantidade", 100);
  DBGrid1->AddColumn("QUANTIDADE_PESO", "Peso", 100);
  OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
}

TF_DevolucaoExportacaoProdutosManual::~TF_DevolucaoExportacaoProdutosManual() {
  if (F_DevolucaoExportacaoProdutosManual == this) F_DevolucaoExportacaoProdutosManual = nullptr;
}

void TF_DevolucaoExportacaoProdutosManual::FormShow(TObject* Sender) {
  TF_Single_Form::FormShow(Sender);
  data::TQuery q(&Database1());
  q.SetSQLText("SELECT MIN(P.SEQUENCIAL_PEDIDO) SEQUENCIAL_PEDIDO" +
               std::string(kPedidosDaDevolucao));
  q.Open();
  const double primeiro =
      q.IsEmpty() || q.Fields().Fields(0)->IsNull() ? 0 : q.Fields().Fields(0)->AsFloat();
  EditPedido->SetValue(primeiro);
  EditPedidoExit(EditPedido);
}

void TF_DevolucaoExportacaoProdutosManual::b_pedidoClick(TObject*) {
  if (EditPedido->CanFocus()) EditPedido->SetFocus();
  const rtl::Variant escolhido =
      PesquisaGlobal2(this,
                      "SELECT P.SEQUENCIAL_PEDIDO \"Pedido\", P.DATA_EMISSAO \"Data Emissão\","
                      " C.RAZAO_SOCIAL \"Cliente\"" +
                          std::string(kPedidosDaDevolucao),
                      1);
  if (escolhido.IsNull()) return;
  EditPedido->SetValue(escolhido.AsFloat());
  EditPedidoExit(EditPedido);
}

void TF_DevolucaoExportacaoProdutosManual::EditPedidoExit(TObject*) {
  if (Q_Item_Pedido->Editing()) Q_Item_Pedido->Post();
  const double pedido = static_cast<double>(EditPedido->Value());
  if (pedido == 0) return;
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT C.RAZAO_SOCIAL FROM ZELTA_VEN.PEDIDO P, ZELTA_FIN.CLIENTE C"
      " WHERE C.CODIGO_CLIENTE(+) = P.CODIGO_CLIENTE AND P.SEQUENCIAL_PEDIDO = :P");
  q.ParamByName("P")->SetAsFloat(pedido);
  q.Open();
  if (q.IsEmpty()) return;  // an unknown order leaves what is shown
  Label4->SetCaption(q.FieldByName("RAZAO_SOCIAL")->AsString());
  Q_Item_Pedido->Close();
  Q_Item_Pedido->ParamByName("sequencial_pedido")->SetAsFloat(pedido);
  Q_Item_Pedido->Open();
}

void TF_DevolucaoExportacaoProdutosManual::FormClose(TObject*, TCloseAction&) {
  if (Q_Item_Pedido->Active() && Q_Item_Pedido->Editing()) Q_Item_Pedido->Post();
}
