// The billing main window: the expedition tab.
#include "billing/run/U_Faturamento.h"

#include <algorithm>
#include <optional>

#include "frame/routines/Consulta.h"
#include "billing/run/BoletosRomaneio.h"
#include "billing/run/ConsultaNFe.h"
#include "billing/run/ConsultasFaturamento.h"
#include "billing/detail/DetalheRomaneio.h"
#include "billing/run/EdicaoRomaneio.h"
#include "billing/run/ExpedicaoPedido.h"
#include "billing/run/FaturamentoRomaneio.h"
#include "billing/run/FechamentoRomaneio.h"
#include "billing/run/GerenciadorEdocFaturamento.h"
#include "billing/run/ListaMDFe.h"
#include "edoc/manager/U_ControleTipoDocumento.h"
#include "billing/detail/U_FaturamentoAntecipadoContainer.h"
#include "billing/run/U_DistribuicaoZavarudi.h"
#include "billing/run/U_DistribuicaoZavarudiPeso.h"
#include "billing/run/OrdemEntrega.h"
#include "billing/run/U_Faturamento_Impressao_Parametros.h"
#include "billing/run/U_Gera_Nota_Saida.h"
#include "frame/reports/U_Preview.h"
#include "billing/detail/U_Faturamento_Agrupar_Romaneios.h"
#include "billing/detail/U_Faturamento_Detalhe.h"
#include "billing/run/U_Nota_Faturada.h"
#include "billing/detail/VerificaPeso.h"
#include "freight/U_IntegracaoMonitoramentoViagens.h"
#include "orders/entry/PedidoVenda.h"
#include "frame/reports/ChamadaExportacao.h"
#include "frame/routines/ClienteInadimplente.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/LinhasAlteradas.h"
#include "frame/forms/U_Login_Confirmacao.h"
#include "frame/search/U_PesquisaGlobal.h"
#include "frame/search/U_PesquisaGlobal5.h"
#include "frame/routines/U_ZELTA.h"
#include "frame/routines/Rotinas.h"
#include "frame/routines/U_ZELTA_Controles.h"
#include "frame/services/Webhooks.API.Reclassificacao.h"
#include "platform/rtl/Rounding.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Vcl.h"
#include "billing/run/U_Faturamento_Componentes.h"

using namespace vcl;
using namespace montagem_faturamento;

void TF_Faturamento::MontaExpedicao() {
  auto* topo = Painel(this, tbsExpedicao, "pnlPedidoExpedicao", alTop, 88);
  Rotulo(this, topo, "lblPedidoExpedicao", "&Pedido", 10, 14, 50);
  edtPedidoExpedicao = Novo<TEdit>(this, topo, "edtPedidoExpedicao");
  edtPedidoExpedicao->SetBounds(62, 10, 120, 26);
  // Enter finds the order (before the form's Enter moves the focus on).
  edtPedidoExpedicao->OnKeyDown = [this](TObject*, Word& k, TShiftState) {
    if (k != VK_RETURN) return;
    k = 0;
    LocalizaPedidoExpedicao();
  };
  btnLocalizaPedidos =
      BotaoPequeno(this, topo, "btnLocalizaPedidos", "", "Localizar o pedido", 186, 10, 30);
  btnLocalizaPedidos->SetGlyph(TStockGlyph::Find);
  btnLocalizaPedidos->OnClick = [this](TObject*) { LocalizaPedidoExpedicao(); };
  auto texto = [this, topo](const char* nome, const char* campo, int x, int y, int largura) {
    auto* t = Novo<TDBText>(this, topo, nome);
    t->SetDataSource(DS_Pedido);
    t->SetDataField(campo);
    t->SetBounds(x, y, largura, 20);
    TFont f = t->Font();
    f.Style = fsBold;
    t->SetFont(f);
    return t;
  };
  // Room for an order's time of day and for the chains' long client codes.
  Rotulo(this, topo, "lblEmissaoExpedicao", "Data", 240, 14, 40);
  texto("txtEmissao", "DATA_EMISSAO", 282, 14, 160);
  Rotulo(this, topo, "lblCategoriaExpedicao", "Categoria", 452, 14, 72);
  // Category and representative codes of seven digits fit beside their names.
  texto("txtCategoria", "SEQUENCIAL_CATEGORIA_PEDIDO", 526, 14, 64);
  texto("txtDescricaoCategoria", "DESCRICAO_CATEGORIA", 594, 14, 300);
  Rotulo(this, topo, "lblClienteExpedicao", "Cliente", 10, 52, 50);
  texto("txtCliente", "CODIGO_CLIENTE", 62, 52, 96);
  texto("txtNomeCliente", "NOME_CLIENTE", 162, 52, 350);
  Rotulo(this, topo, "lblVendedorExpedicao", "Vendedor", 520, 52, 70);
  texto("txtVendedor", "CODIGO_REPRESENTANTE", 592, 52, 64);
  texto("txtNomeVendedor", "RAZAO_SOCIAL_REPRESENTANTE", 658, 52, 320);

  auto* botoes = Painel(this, tbsExpedicao, "pnlBotoesExpedicao", alBottom, 44);
  btnConcluirExpedicao = Botao(this, botoes, "btnConcluirExpedicao", "&Concluir Expedição",
                               "Concluir Expedição do Pedido", 10, 8, 160);
  btnConcluirExpedicao->OnClick = [this](TObject* s) { btnConcluirExpedicaoClick(s); };
  btnEditarPedido = Botao(this, botoes, "btnEditarPedido", "&Editar Pedido",
                          "Realizar alterações no pedido selecionado", 178, 8, 130);
  // The order opened for alteration on a hidden order list, then found again.
  btnEditarPedido->OnClick = [this](TObject*) {
    if (!Q_Pedido->Active() || Q_Pedido->IsEmpty()) {
      MessageDlg("Localize o pedido antes de editá-lo!", mtWarning, {mbOK});
      return;
    }
    data::TField* empresa = Q_Pedido->FindField("CODIGO_EMPRESA");
    pedidos::EditaPedido(this,
                         empresa && !empresa->IsNull() ? empresa->AsInteger() : EmpresaEscolhida(),
                         Q_Pedido->FieldByName("SEQUENCIAL_PEDIDO")->AsInteger(),
                         Q_Pedido->FieldByName("DATA_EMISSAO")->AsDateTime());
    LocalizaPedidoExpedicao();
  };
  auto* rodape = Painel(this, tbsExpedicao, "pnlTotaisExpedicao", alBottom, 24);
  lblTotaisExpedicao = Rotulo(this, rodape, "lblTotaisExpedicao", "", 10, 3, 900);

  cxGridExpedicao = Novo<TcxGrid>(this, tbsExpedicao, "cxGridExpedicao");
  cxGridExpedicao->SetAlign(alClient);
  viewPedidoExpedicao = new TcxGridDBBandedTableView(this);
  viewPedidoExpedicao->SetName("viewPedidoExpedicao");
  viewPedidoExpedicao->SetDataSource(DS_Item_Pedido);
  viewPedidoExpedicao->AddBand("");
  viewPedidoExpedicao->AddBand("Vendido");
  viewPedidoExpedicao->AddBand("Expedido");
  TcxGridDBTableView* v = viewPedidoExpedicao;
  Coluna(v, "CODIGO_PRODUTO", "Produto", 80)->SetBandIndex(0);
  Coluna(v, "DESCRICAO_PRODUTO", "Descrição", 360)->SetBandIndex(0);
  Coluna(v, "QUANTIDADE_PESO_PEDIDO", "Peso", 110, taRightJustify)->SetBandIndex(1);
  Coluna(v, "QUANTIDADE_UND_PEDIDO", "Quantidade", 110, taRightJustify)->SetBandIndex(1);
  TcxGridDBColumn* qtd = Coluna(v, "QUANTIDADE_EXPEDIDO", "Quantidade", 110, taRightJustify);
  qtd->SetBandIndex(2);
  qtd->Editing = true;
  TcxGridDBColumn* peso = Coluna(v, "QUANTIDADE_PESO", "Peso", 110, taRightJustify);
  peso->SetBandIndex(2);
  peso->Editing = true;
  v->AddFooterSummary(peso, skSum, "###,###,##0.000");
  v->AddFooterSummary(qtd, skSum, "###,###,##0");
  v->OnCustomDrawCell = [qtd, peso](TcxGridDBTableView*, TcxGridDBColumn* c, bool selecionada,
                                    TCellStyle& estilo) {
    if (!selecionada && (c == qtd || c == peso)) estilo.Color = kCorEditavelExpedicao;
  };
  // Each typed value is posted at once (and written by AfterPost).
  v->OnEditValueChanged = [this](TcxGridDBTableView*, TcxGridDBColumn*) {
    if (EmEdicao(*Q_Item_Pedido)) Q_Item_Pedido->Post();
  };
  cxGridExpedicao->SetActiveView(viewPedidoExpedicao);
}

// ------------------------------------------------------------------ expedition tab

void TF_Faturamento::LimpaExpedicao() {
  Q_Pedido->Close();
  Q_Item_Pedido->Close();
}

void TF_Faturamento::LocalizaPedidoExpedicao() {
  auto para = [this](const std::string& texto) {
    MessageDlg(texto, mtWarning, {mbOK});
    LimpaExpedicao();
    if (edtPedidoExpedicao->CanFocus()) edtPedidoExpedicao->SetFocus();
    rtl::Abort();
  };
  std::string numero = rtl::Trim(edtPedidoExpedicao->Text());
  if (numero.empty()) para("Informe o número do pedido!");
  Q_Pedido->Close();
  Q_Pedido->ParamByName("CODIGO_EMPRESA")->SetAsInteger(EmpresaEscolhida());
  Q_Pedido->ParamByName("SEQUENCIAL_PEDIDO")->SetAsInteger(rtl::StrToInt(numero));
  Q_Pedido->Open();
  if (Q_Pedido->IsEmpty()) para("Pedido não encontrado!");
  TSituacaoExpedicao s = SituacaoExpedicao(*Q_Pedido);
  if (s.Recusa) para(*s.Recusa);
  if (s.Pergunta && MessageDlg(*s.Pergunta, mtConfirmation, mbYesNo) != mrYes) {
    LimpaExpedicao();
    if (edtPedidoExpedicao->CanFocus()) edtPedidoExpedicao->SetFocus();
    rtl::Abort();
  }
  FocaColunaExpedicao("QUANTIDADE_EXPEDIDO");
}

void TF_Faturamento::FocaColunaExpedicao(const char* campo) {
  if (cxGridExpedicao->CanFocus()) cxGridExpedicao->SetFocus();
  (void)campo;  // the grid keeps no focused column of its own
}

bool TF_Faturamento::ItemExpedicaoBeforePost(data::TDataSet& item) {
  std::optional<TRecusaItem> recusa = ValidaItemExpedicao(item);
  if (!recusa) return true;
  MessageDlg(recusa->Mensagem, mtWarning, {mbOK});
  FocaColunaExpedicao(recusa->Campo.c_str());
  return false;
}

void TF_Faturamento::AtualizaTotaisExpedicao() {
  if (!Q_Item_Pedido->Active()) {
    lblTotaisExpedicao->SetCaption("");
    return;
  }
  viewPedidoExpedicao->Invalidate();
  double peso = viewPedidoExpedicao->FooterSummaryValue(0).AsFloat();
  double quantidade = viewPedidoExpedicao->FooterSummaryValue(1).AsFloat();
  lblTotaisExpedicao->SetCaption("Expedido:  Peso " + rtl::FormatFloat("###,###,##0.000", peso) +
                                 "    Quantidade " + rtl::FormatFloat("###,###,##0", quantidade));
}

void TF_Faturamento::btnConcluirExpedicaoClick(TObject*) {
  if (MessageDlg("Deseja concluir a expedição do pedido?", mtConfirmation, mbYesNo) != mrYes)
    return;
  data::TDatabase& db = Database1();
  try {
    ConcluiExpedicao(Q_Pedido->FieldByName("SEQUENCIAL_PEDIDO")->Value(), *Q_Item_Pedido);
    if (db.InTransaction()) db.Commit();
  } catch (...) {
    if (db.InTransaction()) db.Rollback();
    throw;
  }
  AtualizaControleData();
  AtualizaPainel();
  LimpaExpedicao();
  edtPedidoExpedicao->SetText("");
  if (edtPedidoExpedicao->CanFocus()) edtPedidoExpedicao->SetFocus();
}
