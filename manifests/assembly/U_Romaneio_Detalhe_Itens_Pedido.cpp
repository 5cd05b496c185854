#include "manifests/assembly/U_Romaneio_Detalhe_Itens_Pedido.h"

#include "frame/forms/C_EntryGrid2.h"
#include "frame/DataModuleLibrary.h"
#include "manifests/assembly/MontagemCarga.h"

using namespace vcl;

const char* const kSqlItensPedido =
    "SELECT X.*, X.QUANTIDADE - X.QUANTIDADE_FATURAR QUANTIDADE_CORTE,\n"
    "       X.VALOR_TOTAL - X.VALOR_TOTAL_FATURAR VALOR_TOTAL_CORTE\n"
    "  FROM (\n"
    "SELECT PR.CODIGO_PRODUTO, NVL(PR.DESCRICAO_FATURAMENTO, PR.DESCRICAO) DESCRICAO,\n"
    "       NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) CODIGO_UNIDADE_MEDIDA,\n"
    "       NVL(I.QUANTIDADE, 0) QUANTIDADE,\n"
    "       " VALOR_ITEM_MONTAGEM " VALOR_TOTAL,\n"
    "       NVL(I.QUANTIDADE_FATURAR, 0) QUANTIDADE_FATURAR,\n"
    "       NVL(ROUND(I.QUANTIDADE_FATURAR * (I.VALOR_UNITARIO - I.VALOR_UNITARIO *"
    " NVL(I.DESCONTO, 0) / 100), 2), 0) VALOR_TOTAL_FATURAR\n"
    "  FROM ZELTA_VEN.ITEM_PEDIDO I, ZELTA_VEN.PRODUTO PR\n"
    " WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
    "   AND PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
    "UNION ALL\n"
    "SELECT NULL, SUBSTR(P.OBSERVACAO, 1, 50), NULL, 1, 0, 1, 0\n"
    "  FROM ZELTA_VEN.PEDIDO P\n"
    " WHERE P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
    "   AND EXISTS (SELECT 1 FROM ZELTA.CONFIG_ZELTA Z WHERE Z.CALCULO_FATURAMENTO = 'METODO_D')\n"
    "   AND NOT EXISTS (SELECT 1 FROM ZELTA_VEN.ITEM_PEDIDO I\n"
    "                    WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO)\n"
    ") X\n"
    " ORDER BY X.CODIGO_PRODUTO";

TF_Romaneio_Detalhe_Itens_Pedido::TF_Romaneio_Detalhe_Itens_Pedido(TComponent* AOwner)
    : TF_Single_Form(AOwner) {
  SetName("F_Romaneio_Detalhe_Itens_Pedido");
  SetCaption("Itens Pedido");
  SetClientWidth(900);
  SetClientHeight(380);
  Q_Itens_Pedido = Own<data::TQuery>(this, "Q_Itens_Pedido", "TQuery", &Database1());
  Q_Itens_Pedido->SetSQLText(kSqlItensPedido);
  Q_Itens_Pedido->AfterOpen = [this](data::TDataSet& d) { Q_Itens_PedidoAfterOpen(d); };
  DS_Itens_Pedido = Own<data::TDataSource>(this, "DS_Itens_Pedido", "TDataSource");
  DS_Itens_Pedido->SetDataSet(Q_Itens_Pedido);
  DBGrid1 = new TDBGrid(this);
  DBGrid1->SetName("DBGrid1");
  DBGrid1->SetParent(this);
  DBGrid1->SetBounds(8, 44, 884, 328);
  DBGrid1->SetDataSource(DS_Itens_Pedido);
  DBGrid1->AddColumn("CODIGO_PRODUTO", "Código", 70);
  DBGrid1->AddColumn("DESCRICAO", "Produto", 250);
  DBGrid1->AddColumn("CODIGO_UNIDADE_MEDIDA", "UN", 40);
  DBGrid1->AddColumn("QUANTIDADE", "Quantidade", 80);
  DBGrid1->AddColumn("QUANTIDADE_FATURAR", "Qtde. Faturar", 95);
  DBGrid1->AddColumn("QUANTIDADE_CORTE", "Qtde. Corte", 80);
  DBGrid1->AddColumn("VALOR_TOTAL", "Valor", 85);
  DBGrid1->AddColumn("VALOR_TOTAL_FATURAR", "Valor Faturar", 90);
  DBGrid1->AddColumn("VALOR_TOTAL_CORTE", "Valor Corte", 85);
  for (int i = 0; i < DBGrid1->ColumnCount(); ++i) DBGrid1->Columns(i)->ReadOnly = true;
  DBGrid1->OnTitleClick = [](TColumn* c) { OrdenaGrid(c); };
  // A cut (to bill differs from ordered) in red; the columns to bill on their own colours.
  DBGrid1->OnDrawColumnCell = [this](TDBGrid*, TColumn* c, bool selecionada, TCellStyle& st) {
    if (c->FieldName == "QUANTIDADE_FATURAR") st.Color = RGB(255, 255, 204);
    if (c->FieldName == "VALOR_TOTAL_FATURAR") st.Color = clMoneyGreen;
    if (selecionada && DBGrid1->Focused()) {
      st.FontColor = clWhite;
      return;
    }
    data::TField* q = Q_Itens_Pedido->FindField("QUANTIDADE");
    data::TField* f = Q_Itens_Pedido->FindField("QUANTIDADE_FATURAR");
    st.FontColor = q && f && q->AsFloat() != f->AsFloat() ? clRed : clBlack;
  };
}

void TF_Romaneio_Detalhe_Itens_Pedido::Q_Itens_PedidoAfterOpen(data::TDataSet& d) {
  for (const char* c : {"QUANTIDADE", "QUANTIDADE_FATURAR", "QUANTIDADE_CORTE"})
    if (data::TField* f = d.FindField(c)) f->SetDisplayFormat(",0.000");
  for (const char* c : {"VALOR_TOTAL", "VALOR_TOTAL_FATURAR", "VALOR_TOTAL_CORTE"})
    if (data::TField* f = d.FindField(c)) f->SetDisplayFormat(",0.00");
}
