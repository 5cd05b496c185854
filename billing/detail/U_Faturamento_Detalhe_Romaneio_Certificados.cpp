// The load billing detail: the reader-less items and the sanitary certificates.
#include "billing/detail/U_Faturamento_Detalhe_Romaneio.h"

#include <chrono>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <thread>

#include "billing/detail/ComponentesJanela.h"
#include "billing/detail/ArquivoPesagem.h"
#include "frame/routines/Consulta.h"
#include "billing/detail/RemessaArmazenagem.h"
#include "billing/detail/PagamentoFrete.h"
#include "billing/detail/RemessaFormacaoLote.h"
#include "billing/detail/U_Faturamento_Detalhe_RomaneioPagamentoFrete.h"
#include "billing/detail/U_FaturamentoRemessaFormacaoLote.h"
#include "billing/run/EdicaoRomaneio.h"
#include "billing/detail/FreteRomaneio.h"
#include "billing/detail/ItensRomaneio.h"
#include "billing/detail/TransporteRomaneio.h"
#include "billing/detail/U_ControlePallet.h"
#include "billing/detail/U_Faturamento_Detalhe_RomaneioValePedagio.h"
#include "billing/detail/U_Faturamento_Detalhe_Romaneio_Frete.h"
#include "billing/detail/U_Faturamento_Detalhe_Romaneio_Remessa.h"
#include "frame/DataModuleLibrary.h"
#include "frame/forms/U_Login_Confirmacao.h"
#include "frame/search/U_PesquisaGlobal.h"
#include "frame/search/U_PesquisaGlobal5.h"
#include "frame/routines/U_ZELTA.h"
#include "frame/routines/U_ZELTA_Controles.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Vcl.h"
#include "billing/detail/U_Faturamento_Detalhe_Romaneio_Componentes.h"

using namespace vcl;
using namespace montagem_detalhe_romaneio;

// ------------------------------------------------------------------ reader-less items

void TF_Faturamento_Detalhe_Romaneio::MontaItensSemLeitorLurvane() {
  auto* rodape = Cria<TPanel>(this, TabPedidoSemLeitorLurvane, "pnlTotaisLurvane");
  rodape->SetBevelOuter(bvNone);
  rodape->SetAlign(alBottom);
  rodape->SetHeight(52);
  // Ordered on the first line, shipped under it.
  Rotulo(this, rodape, "lblTotalLurvane", "Total", 8, 18, 60);
  Rotulo(this, rodape, "lblUndLurvane", "Und", 100, 2, 100);
  Rotulo(this, rodape, "lblPesoLurvane", "Peso", 220, 2, 100);
  lblTotalPedidoUnd = CampoDB<TDBText>(this, rodape, "lblTotalPedidoUnd", DS_TotalItensLurvane,
                                       "QUANTIDADE_PEDIDO_UND", 100, 18, 110);
  lblTotalPedidoPeso = CampoDB<TDBText>(this, rodape, "lblTotalPedidoPeso", DS_TotalItensLurvane,
                                        "QUANTIDADE_PEDIDO_PESO", 220, 18, 110);
  lblTotalExpedidoUnd = CampoDB<TDBText>(this, rodape, "lblTotalExpedidoUnd", DS_TotalItensLurvane,
                                         "QUANTIDADE_EXPEDIDO_UND", 100, 34, 110);
  lblTotalExpedidoPeso =
      CampoDB<TDBText>(this, rodape, "lblTotalExpedidoPeso", DS_TotalItensLurvane,
                       "QUANTIDADE_EXPEDIDO_PESO", 220, 34, 110);
  dbgItensSemLeitorLurvane =
      Cria<TcxGrid>(this, TabPedidoSemLeitorLurvane, "dbgItensSemLeitorLurvane");
  dbgItensSemLeitorLurvane->SetAlign(alClient);
  dbgItensSemLeitorLurvaneView = new TcxGridDBTableView(this);
  dbgItensSemLeitorLurvaneView->SetName("dbgItensSemLeitorLurvaneView");
  dbgItensSemLeitorLurvane->SetActiveView(dbgItensSemLeitorLurvaneView);
  TcxGridDBTableView* v = dbgItensSemLeitorLurvaneView;
  // Laid out once, with all its columns.
  v->BeginUpdate();
  v->SetDataSource(DS_ItensSemLeitorLurvane);
  auto coluna = [v](const char* campo, const char* titulo, int largura, bool edita) {
    TcxGridDBColumn* c = v->CreateColumn();
    c->SetName(std::string("colLurvane") + campo);
    c->FieldName = campo;
    c->Caption = titulo;
    c->Width = largura;
    c->Editing = edita;
    if (std::string(campo).find("PESO") != std::string::npos ||
        std::string(campo).find("QUANTIDADE") != std::string::npos)
      c->Alignment = taRightJustify;
    return c;
  };
  coluna("SEQUENCIAL_PEDIDO", "Pedido", 70, false);
  coluna("CODIGO_PRODUTO", "Produto", 70, false);
  coluna("DESCRICAO_PRODUTO", "Descrição", 250, false);
  coluna("DESCRICAO_TIPO_UNIDADE_MEDIDA", "Und.", 45, false);
  coluna("QUANTIDADE_PEDIDO", "Qtd. Pedido", 90, false);
  coluna("PESO_BRUTO", "Expedido (Kg)", 100, true);
  coluna("QUANTIDADE_EXPEDIDA", "Quantidade", 90, true);
  coluna("PESO_EMBALAGEM", "Peso Embalagem", 110, false);
  v->EndUpdate();
}

void TF_Faturamento_Detalhe_Romaneio::ReabreItensSemLeitorLurvane() {
  for (data::TQuery* q : {Q_ItensSemLeitorLurvane, Q_TotalItensLurvane}) {
    q->Close();
    q->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsInteger(Romaneio_());
    q->Open();
  }
  for (TDBText* t :
       {lblTotalPedidoUnd, lblTotalPedidoPeso, lblTotalExpedidoUnd, lblTotalExpedidoPeso})
    t->DataChange();
}

void TF_Faturamento_Detalhe_Romaneio::Q_ItensSemLeitorLurvaneBeforePost(data::TDataSet& ds) {
  ds.FieldByName("PESO_EXPEDIDO")->SetValue(ds.FieldByName("PESO_BRUTO")->Value());
  const double quantidade = Numero(ds.FieldByName("QUANTIDADE_EXPEDIDA"));
  if (quantidade <= 0)
    Para({tmAviso, "",
          "Atenção! Quantidade não pode ser menor ou igual a zero. Por favor, verifique!"});
  GravaItemSemLeitor(ds.FieldByName("SEQUENCIAL_ITEM_PEDIDO")->Value(),
                     Numero(ds.FieldByName("PESO_BRUTO")), quantidade);
}

void TF_Faturamento_Detalhe_Romaneio::Q_ItensSemLeitorLurvaneAfterPost(data::TDataSet& ds) {
  // Written by the post itself: nothing stays cached.
  Q_ItensSemLeitorLurvane->CommitUpdates();
  const rtl::Variant item = ds.FieldByName("SEQUENCIAL_ITEM_PEDIDO")->Value();
  AtualizaExpedicaoPedido(rtl::Variant(Romaneio_()), ds.FieldByName("SEQUENCIAL_PEDIDO")->Value());
  if (atualizandoLurvane_) return;
  ReabreItensSemLeitorLurvane();
  Q_ItensSemLeitorLurvane->Locate("SEQUENCIAL_ITEM_PEDIDO", item);
}

void TF_Faturamento_Detalhe_Romaneio::AtualizaItensSemLeitorLurvane() {
  ReabreItensSemLeitorLurvane();
  atualizandoLurvane_ = true;
  try {
    data::TQuery& q = *Q_ItensSemLeitorLurvane;
    for (q.First(); !q.Eof(); q.Next()) {
      q.Edit();
      q.Post();
    }
  } catch (...) {
    atualizandoLurvane_ = false;
    throw;
  }
  atualizandoLurvane_ = false;
  ReabreItensSemLeitorLurvane();
}

// ------------------------------------------------------------------ certificates

void TF_Faturamento_Detalhe_Romaneio::MontaCertificados() {
  auto* botoes = Cria<TPanel>(this, TabSheet3, "pnlBotoesCertificado");
  botoes->SetBevelOuter(bvNone);
  botoes->SetAlign(alTop);
  botoes->SetHeight(38);
  btn_Adiciona = Cria<TButton>(this, botoes, "btn_Adiciona");
  btn_Adiciona->SetCaption("Adicionar");
  btn_Adiciona->SetBounds(8, 5, 90, 28);
  btn_excluir = Cria<TButton>(this, botoes, "btn_excluir");
  btn_excluir->SetCaption("Excluir");
  btn_excluir->SetBounds(104, 5, 90, 28);
  btn_Adiciona->OnClick = [this](TObject* s) { btn_AdicionaClick(s); };
  btn_excluir->OnClick = [this](TObject* s) { btn_excluirClick(s); };
  Adiciona1->OnClick = [this](TObject* s) { btn_AdicionaClick(s); };
  Exclui1->OnClick = [this](TObject* s) { btn_excluirClick(s); };
  DBGrid2 = Cria<TcxGrid>(this, TabSheet3, "DBGrid2");
  DBGrid2->SetAlign(alClient);
  DBGrid2View = new TcxGridDBTableView(this);
  DBGrid2View->SetName("DBGrid2View");
  DBGrid2->SetActiveView(DBGrid2View);
  DBGrid2View->SetDataSource(DS_Certificado);
  TcxGridDBColumn* c = DBGrid2View->CreateColumn();
  c->SetName("colCSN");
  c->FieldName = "CERTIFICADO_SANITARIO_NACIONAL";
  c->Caption = "CSN";
  c->Width = 300;
}

void TF_Faturamento_Detalhe_Romaneio::btn_AdicionaClick(TObject*) {
  Q_Certificado->Append();
  if (DBGrid2->CanFocus()) DBGrid2->SetFocus();
}

void TF_Faturamento_Detalhe_Romaneio::CertificadoSaiColuna() {
  data::TQuery& q = *Q_Certificado;
  if (q.Editing() && !rtl::Trim(TextoDe(q.FieldByName("CERTIFICADO_SANITARIO_NACIONAL"))).empty())
    q.Post();
  if (q.State() != data::dsInsert) q.Append();
  if (DBGrid2->CanFocus()) DBGrid2->SetFocus();
}

void TF_Faturamento_Detalhe_Romaneio::FormKeyPress(TObject* Sender, char16_t& Key) {
  // Enter on the certificate grid's only column starts the next certificate.
  if (Key == u'\r' && ActiveControl() == DBGrid2) {
    Key = 0;
    CertificadoSaiColuna();
    return;
  }
  TF_DetailGrid2::FormKeyPress(Sender, Key);
}

void TF_Faturamento_Detalhe_Romaneio::btn_excluirClick(TObject*) {
  data::TQuery& q = *Q_Certificado;
  if (q.State() == data::dsInsert) q.Cancel();
  if (q.IsEmpty()) Para({tmAviso, kAdvertencia, "Não existe nenhum registro para ser excluído!"});
  q.Delete();
}
