#include "billing/detail/U_ControlePallet.h"

#include "frame/forms/C_Global_Form.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/Mensagens.h"
#include "platform/vcl/Vcl.h"

using namespace vcl;

namespace {

// Each order's stored pallets, or else the distinct expedition pallets of its boneless batches.
constexpr const char* kSqlPedidos =
    "SELECT P.SEQUENCIAL_ROMANEIO, P.SEQUENCIAL_PEDIDO, P.CODIGO_CLIENTE,\n"
    "       SUBSTR(C.RAZAO_SOCIAL, 1, 60) RAZAO_SOCIAL, SUBSTR(C.CIDADE, 1, 30) CIDADE,\n"
    "       CASE WHEN NVL(P.QUANTIDADE_PALLET, 0) <> 0 THEN P.QUANTIDADE_PALLET\n"
    "            ELSE (SELECT COUNT(DISTINCT LE.ID_PALLET_EXPEDICAO)\n"
    "                    FROM ZELTA_VEN.ITEM_PEDIDO I\n"
    "                    JOIN ZELTA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = "
    "I.SEQUENCIAL_PRODUTO\n"
    "                    JOIN ZELTA_VEN.ITEM_PEDIDO_LOTE L\n"
    "                      ON L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO\n"
    "                    JOIN ZELTA_PCP.LOTE_ENTRADA LE ON LE.ID_LOTE = L.ID_LOTE\n"
    "                   WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
    "                     AND PR.TIPO_CLASSIFICACAO = 'CSO') END QUANTIDADE_PALLET\n"
    "  FROM ZELTA_VEN.PEDIDO P\n"
    "  LEFT JOIN ZELTA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE\n"
    " WHERE P.SEQUENCIAL_ROMANEIO = :p_romaneio\n"
    " ORDER BY P.SEQUENCIAL_PEDIDO";

}  // namespace

TF_ControlePallet::TF_ControlePallet(TComponent* AOwner) : TF_Single_Form5(AOwner) {
  SetName("F_ControlePallet");
  SetCaption("Controle Pallet's");
  SetClientWidth(820);
  SetClientHeight(420);
  q_pedidos = Own<data::TQuery>(this, "q_pedidos", "TQuery");
  q_pedidos->SetName("q_pedidos");
  q_pedidos->SetDatabase(&Database1());
  q_pedidos->SetSQLText(kSqlPedidos);
  q_pedidos->SetCachedUpdates(true);
  q_pedidos->AfterOpen = [](data::TDataSet& ds) {
    ds.FieldByName("QUANTIDADE_PALLET")->SetDisplayFormat("##,##00");
  };
  ds_pedidos = Own<data::TDataSource>(this, "ds_pedidos", "TDataSource");
  ds_pedidos->SetDataSet(q_pedidos);

  SpeedButton1 = NovoBotaoFerramenta(this, ToolBar1, "SpeedButton1", "&Grava", "Gravar");
  SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
  grdPedidos = new TcxGrid(this);
  grdPedidos->SetName("grdPedidos");
  grdPedidos->SetParent(this);
  grdPedidos->SetAlign(alClient);
  grdPedidosDBTableView1 = new TcxGridDBTableView(this);
  grdPedidosDBTableView1->SetName("grdPedidosDBTableView1");
  grdPedidos->SetActiveView(grdPedidosDBTableView1);
  TcxGridDBTableView* v = grdPedidosDBTableView1;
  v->SetDataSource(ds_pedidos);
  auto coluna = [v](const char* campo, const char* titulo, int largura) {
    TcxGridDBColumn* c = v->CreateColumn();
    c->SetName(std::string("col") + campo);
    c->FieldName = campo;
    c->Caption = titulo;
    c->Width = largura;
    c->Editing = false;
    return c;
  };
  coluna("SEQUENCIAL_PEDIDO", "Pedido", 80);
  coluna("CODIGO_CLIENTE", "Cliente", 80);
  coluna("RAZAO_SOCIAL", "Razão Social", 330);
  coluna("CIDADE", "Cidade", 190);
  colQtdePallet = coluna("QUANTIDADE_PALLET", "Qtde. Pallet", 100);
  colQtdePallet->Editing = true;
  colQtdePallet->Alignment = taRightJustify;
  v->AddFooterSummary(colQtdePallet, skSum, "##,##00");
  colQtdePallet->OnValidate = [this](TcxGridDBColumn*, rtl::Variant& valor, std::string&, bool&) {
    ValidaQuantidade(valor);
  };
  v->OnCustomDrawCell = [](TcxGridDBTableView*, TcxGridDBColumn*, bool selecionada,
                           TCellStyle& estilo) {
    if (!selecionada) return;
    estilo.Color = RGB(0x0A, 0x24, 0x6A);
    estilo.FontColor = clWhite;
  };
}

void TF_ControlePallet::Abre(std::int64_t romaneio) {
  romaneio_ = romaneio;
  q_pedidos->Close();
  q_pedidos->ParamByName("p_romaneio")->SetAsInteger(romaneio);
  q_pedidos->Open();
}

void TF_ControlePallet::ValidaQuantidade(rtl::Variant& valor) {
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT NVL(SUM(CASE WHEN PR.TIPO_CLASSIFICACAO = 'CSO' THEN 1 ELSE 0 END), 0) CSO,\n"
      "       NVL(SUM(CASE WHEN PR.TIPO_CLASSIFICACAO = 'CCO' THEN 1 ELSE 0 END), 0) CCO\n"
      "  FROM ZELTA_VEN.ITEM_PEDIDO I\n"
      "  JOIN ZELTA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
      "  LEFT JOIN ZELTA_VEN.ITEM_PEDIDO_LOTE L\n"
      "    ON L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO\n"
      " WHERE I.SEQUENCIAL_PEDIDO = :PEDIDO");
  q.ParamByName("PEDIDO")->SetValue(q_pedidos->FieldByName("SEQUENCIAL_PEDIDO")->Value());
  q.Open();
  if (q.FieldByName("CSO")->AsFloat() == 0 && q.FieldByName("CCO")->AsFloat() > 0) {
    valor = rtl::Variant(0LL);
    MostraMensagemEmDialogo({tmInformacao, "",
                             "Atenção! Não é permitido informar quantidade de pallets em pedidos "
                             "que possuam apenas Produtos Carne com Osso!"});
    return;
  }
  if (valor.IsNull() || valor.AsFloat() <= 0)
    MostraMensagemEmDialogo({tmErro, "", "Informe um valor maior que zero!"});
}

void TF_ControlePallet::SpeedButton1Click(TObject*) {
  if (q_pedidos->State() != data::dsBrowse) q_pedidos->Post();
  data::TDatabase& db = Database1();
  const bool propria = !db.InTransaction();
  // Orders and load together: a failure leaves both as they were.
  if (propria) db.StartTransaction();
  int total = 0;
  try {
    data::TQuery pedido(&db);
    pedido.SetSQLText(
        "UPDATE ZELTA_VEN.PEDIDO SET QUANTIDADE_PALLET = :QTDE WHERE SEQUENCIAL_PEDIDO = :PEDIDO");
    data::TBookmark marca = q_pedidos->GetBookmark();
    for (q_pedidos->First(); !q_pedidos->Eof(); q_pedidos->Next()) {
      data::TField* f = q_pedidos->FieldByName("QUANTIDADE_PALLET");
      if (f->IsNull() || f->AsFloat() <= 0) continue;
      const int qtde = static_cast<int>(f->AsFloat());
      total += qtde;
      pedido.ParamByName("QTDE")->SetAsInteger(qtde);
      pedido.ParamByName("PEDIDO")->SetValue(q_pedidos->FieldByName("SEQUENCIAL_PEDIDO")->Value());
      pedido.ExecSQL();
    }
    if (q_pedidos->BookmarkValid(marca)) q_pedidos->GotoBookmark(marca);
    if (total > 0) {
      data::TQuery romaneio(&db);
      romaneio.SetSQLText(
          "UPDATE ZELTA_VEN.ROMANEIO SET QUANTIDADE_PALLET = :QTDE\n"
          " WHERE SEQUENCIAL_ROMANEIO = :ROMANEIO");
      romaneio.ParamByName("QTDE")->SetAsInteger(total);
      romaneio.ParamByName("ROMANEIO")->SetAsInteger(romaneio_);
      romaneio.ExecSQL();
    }
    if (propria) db.Commit();
  } catch (...) {
    if (propria && db.InTransaction()) db.Rollback();
    throw;
  }
  if (total > 0 && vAtualizaQtde) vAtualizaQtde(this, total);
  Close();
}
