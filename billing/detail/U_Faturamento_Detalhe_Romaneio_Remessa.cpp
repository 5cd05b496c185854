#include "billing/detail/U_Faturamento_Detalhe_Romaneio_Remessa.h"

#include "frame/DataModuleLibrary.h"
#include "platform/vcl/Vcl.h"

using namespace vcl;

TF_Faturamento_Detalhe_Romaneio_Remessa::TF_Faturamento_Detalhe_Romaneio_Remessa(
    TComponent* AOwner, std::int64_t romaneio)
    : TF_Single_Form5(AOwner), romaneio_(romaneio) {
  SetName("F_Faturamento_Detalhe_Romaneio_Remessa");
  SetCaption("Detalhes Pedidos Remessa Armazenagem");
  SetClientWidth(900);
  SetClientHeight(560);
  Q_Remessa = Own<data::TQuery>(this, "Q_Remessa", "TQuery");
  Q_Remessa->SetName("Q_Remessa");
  Q_Remessa->SetDatabase(&Database1());
  Q_Remessa->SetSQLText(
      "SELECT X.*, SUM(X.PESO) OVER () PESO_TOTAL,\n"
      "       SUM(X.QUANTIDADE_LOTE) OVER () QUANTIDADE_UNIDADE,\n"
      "       CASE WHEN SUM(X.QUANTIDADE_LOTE) OVER () = 0 THEN 0\n"
      "            ELSE SUM(X.PESO) OVER () / SUM(X.QUANTIDADE_LOTE) OVER () END\n"
      "         MEDIA_PESO_UNIDADE\n"
      "  FROM (SELECT P.NUMERO_PEDIDO PEDIDO, L.ID_ITEM_PEDIDO_LOTE, L.ID_LOTE,\n"
      "               NVL(L.CODIGO_BARRAS, TO_CHAR(L.ID_LOTE)) CODIGO_BARRA, L.PESO,\n"
      "               L.NUMERO_CAIXA, L.DATA_PRODUCAO, L.ID_ITEM_RECEPCAO_PRODUTO,\n"
      "               1 QUANTIDADE, NVL(L.QUANTIDADE, 0) QUANTIDADE_LOTE, PR.CODIGO_PRODUTO,\n"
      "               PR.CODIGO_PRODUTO || ' - ' || PR.DESCRICAO PRODUTO\n"
      "          FROM ZELTA_VEN.ITEM_PEDIDO_LOTE L\n"
      "          JOIN ZELTA_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_ITEM_PEDIDO = "
      "L.SEQUENCIAL_ITEM_PEDIDO\n"
      "          JOIN ZELTA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO\n"
      "          JOIN ZELTA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO\n"
      "         WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO) X\n"
      " ORDER BY X.PEDIDO, X.CODIGO_PRODUTO, X.ID_ITEM_PEDIDO_LOTE DESC");
  Q_Remessa->AfterOpen = [](data::TDataSet& ds) {
    ds.FieldByName("PESO")->SetDisplayFormat("0.000");
    for (const char* c : {"PESO_TOTAL", "MEDIA_PESO_UNIDADE"})
      ds.FieldByName(c)->SetDisplayFormat(",0.000");
    for (const char* c : {"QUANTIDADE", "QUANTIDADE_UNIDADE"}) ds.FieldByName(c)->SetDisplayFormat("0");
    ds.FieldByName("DATA_PRODUCAO")->SetDisplayFormat("dd/mm/yyyy");
  };
  auto* fonte = Own<data::TDataSource>(this, "DS_Remessa", "TDataSource");
  fonte->SetDataSet(Q_Remessa);
  grdRemessa = new TcxGrid(this);
  grdRemessa->SetName("grdRemessa");
  grdRemessa->SetParent(this);
  grdRemessa->SetAlign(alClient);
  grdRemessaView = new TcxGridDBTableView(this);
  grdRemessaView->SetName("grdRemessaView");
  grdRemessa->SetActiveView(grdRemessaView);
  TcxGridDBTableView* v = grdRemessaView;
  v->SetDataSource(fonte);
  v->Editing = false;
  auto coluna = [v](const char* campo, const char* titulo, int largura) {
    TcxGridDBColumn* c = v->CreateColumn();
    c->SetName(std::string("col") + campo);
    c->FieldName = campo;
    c->Caption = titulo;
    c->Width = largura;
    c->Editing = false;
    return c;
  };
  TcxGridDBColumn* pedido = coluna("PEDIDO", "Pedido", 80);
  TcxGridDBColumn* produto = coluna("PRODUTO", "Produto", 240);
  TcxGridDBColumn* quantidade = coluna("QUANTIDADE", "Quantidade", 90);
  TcxGridDBColumn* peso = coluna("PESO", "Peso", 100);
  coluna("NUMERO_CAIXA", "Número Caixa", 120);
  coluna("DATA_PRODUCAO", "Data Produção", 110);
  coluna("CODIGO_BARRA", "Código Barra", 220);
  for (TcxGridDBColumn* c : {quantidade, peso}) c->Alignment = taRightJustify;
  pedido->SetGroupIndex(0);
  produto->SetGroupIndex(1);
  pedido->SetVisible(false);
  produto->SetVisible(false);
  v->AddGroupSummary(quantidade, skSum, "0");
  v->AddGroupSummary(peso, skSum, ",0.000");
  v->AddFooterSummary(quantidade, skSum, "0");
  v->AddFooterSummary(peso, skSum, ",0.000");
}

void TF_Faturamento_Detalhe_Romaneio_Remessa::FormShow(TObject* Sender) {
  TF_Single_Form5::FormShow(Sender);
  Q_Remessa->Close();
  Q_Remessa->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsInteger(romaneio_);
  Q_Remessa->Open();
  grdRemessaView->FullExpand();
}
