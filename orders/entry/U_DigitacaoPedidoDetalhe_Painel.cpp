// The credit panel's request button and the registry group placed under it, the chain
// distribution box the head office decides, and the order's remittance observation, read with
// the order and written inside its save.
#include <memory>

#include "finance/receivables/credito/SituacaoCreditoCliente.h"
#include "finance/receivables/credito/U_Solicita_Alteracao_Limite_Credito.h"
#include "finance/receivables/credito/U_Solicita_Alteracao_Limite_Credito_Detalhe.h"
#include "frame/forms/ControlesJanela.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/U_ZELTA.h"
#include "orders/entry/CabecalhoPedido.h"
#include "orders/entry/U_DigitacaoPedido.h"
#include "orders/entry/U_DigitacaoPedidoDetalhe.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;
using cabecalho::Define;
using cabecalho::EmEdicao;
using cabecalho::Num;
using cabecalho::Txt;
using cabecalho::Valor;
using controles::Ligado;
using controles::Rotulo;

namespace {

constexpr int kAlturaSolicitaCredito = 18;

}  // namespace

void TF_DigitacaoPedidoDetalhe::CriaPainelSituacaoCliente() {
  // The maturities on one line, the credit request below them.
  if (TComponent* c = FindComponent("lblVencimentos"))
    if (auto* l = dynamic_cast<TControl*>(c)) l->SetBounds(8, 1, 76, 16);
  dbVencimentos->SetBounds(86, 1, 196, 16);
  dbVencimentos->SetShowHint(true);
  B_SolicitaCredito = controles::Botao(this, pnlVencimentos, "B_SolicitaCredito",
                                       "Solicitar &Crédito", 8, 17, 130);
  B_SolicitaCredito->SetHeight(kAlturaSolicitaCredito);
  B_SolicitaCredito->SetShowHint(true);
  B_SolicitaCredito->SetVisible(false);
  B_SolicitaCredito->OnClick = [this](TObject* s) { B_SolicitaCreditoClick(s); };

  // The group keeps its place at the right of the header, the registry group right below it.
  TWinControl* corpo = gbSituacaoCliente->Parent();
  gbSituacaoCliente->SetAlign(alNone);
  gbSituacaoCliente->SetBounds(ClientWidth() - 294, 2, 290, 203);
  gbSefaz->SetBounds(gbSituacaoCliente->Left(), 205, 290, 70);
  txtSituacaoConsultaSefaz->SetBounds(8, 20, 274, 16);
  btnHabilitaPedido->SetBounds(8, 38, 150, 25);

  ckbDistribuicaoRede = new TCheckBox(this);
  ckbDistribuicaoRede->SetName("ckbDistribuicaoRede");
  ckbDistribuicaoRede->SetParent(corpo);
  ckbDistribuicaoRede->SetCaption("Distribuição Rede");
  ckbDistribuicaoRede->SetBounds(240, 108, 150, 20);
  ckbDistribuicaoRede->OnClick = [this](TObject* s) { ckbDistribuicaoRedeClick(s); };

  // The observation of the remittance invoice lives on the order row; the window edits it
  // apart and writes it with the order.
  Q_Observacoes = Own<data::TQuery>(this, "Q_Observacoes", "TQuery", &Database1());
  Q_Observacoes->SetSQLText(
      "SELECT P.SEQUENCIAL_PEDIDO, P.OBSERVACAO_NOTA_REMESSA FROM ZELTA_VEN.PEDIDO P"
      " WHERE P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO");
  Q_Observacoes->SetCachedUpdates(true);
  auto* atualiza = new data::TUpdateSQL();
  const char* grava =
      "UPDATE ZELTA_VEN.PEDIDO SET OBSERVACAO_NOTA_REMESSA = :OBSERVACAO_NOTA_REMESSA"
      " WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO";
  atualiza->ModifySQL().SetText(grava);
  atualiza->InsertSQL().SetText(grava);
  atualiza->DeleteSQL().SetText("-- the order's own row stays");
  Q_Observacoes->SetUpdateObject(atualiza);
  updateObservacoes_.reset(atualiza);
  DS_Observacoes = Own<data::TDataSource>(this, "DS_Observacoes", "TDataSource");
  DS_Observacoes->SetDataSet(Q_Observacoes);
  Rotulo(this, tabRemessaContaOrdem, "lblObservacaoRemessa", "Observação Dados Adic. Nota Remessa",
         12, 72, 260);
  DBMemoObservacaoRemessa = Ligado<TDBMemo>(this, tabRemessaContaOrdem, "DBMemoObservacaoRemessa",
                                            DS_Observacoes, "OBSERVACAO_NOTA_REMESSA", 12, 90, 640, 60);

  // The item list writes back only the credit an item was accepted against; the item window
  // saves the rest.
  Q_Item_Pedido->SetCachedUpdates(true);
  auto* itens = new data::TUpdateSQL();
  itens->ModifySQL().SetText(
      "UPDATE ZELTA_VEN.ITEM_PEDIDO SET LIMITE_CREDITO_CLIENTE = :LIMITE_CREDITO_CLIENTE"
      " WHERE SEQUENCIAL_ITEM_PEDIDO = :OLD_SEQUENCIAL_ITEM_PEDIDO");
  itens->InsertSQL().SetText("-- the item window inserts its items");
  itens->DeleteSQL().SetText("-- the item window deletes its items");
  Q_Item_Pedido->SetUpdateObject(itens);
  updateItens_.reset(itens);

  // The date decides the maturities the panel shows; the show-time set-up loads the panel itself.
  CheckBox1->OnClick = [this](TObject*) {
    HabilitaDataEntrega();
    if (Q_Cliente->Active()) atualizaSituacaoCliente();
  };
  AdrockDBDateTimeEdit1->OnEnter = [this](TObject* s) { AdrockDBDateTimeEdit1Enter(s); };
  AdrockDBDateTimeEdit1->OnExit = [this](TObject* s) { AdrockDBDateTimeEdit1Exit(s); };
}

void TF_DigitacaoPedidoDetalhe::atualizaSituacaoCliente() {
  CarregaCreditoCliente();
  ExibeLimitesRede();
}

void TF_DigitacaoPedidoDetalhe::ValidaBotaoSolicitaCredito() {
  const TPermissaoCredito p = PermissaoSolicitarCredito();
  const bool ativo = p != TPermissaoCredito::ControleDesligado;
  const bool permitido = p == TPermissaoCredito::Permitido;
  B_SolicitaCredito->SetVisible(ativo && Num(Q_Credito_Cliente, "FORMA_ANALISE_CREDITO") != 2);
  B_SolicitaCredito->SetEnabled(permitido);
  B_SolicitaCredito->SetHint(permitido ? "Criar Solicitação de Crédito"
                                       : "Você não possui permissão para Solicitar Crédito!");
}

void TF_DigitacaoPedidoDetalhe::B_SolicitaCreditoClick(TObject*) {
  data::TDataSet* d = MainTable;
  if (Valor(d, "CODIGO_ENTIDADE_CLIENTE").IsNull()) {
    MessageDlg("É Necessário Selecionar um Cliente Para Solicitar Crédito", mtInformation, {mbOK});
    if (DBEdit4->CanFocus()) DBEdit4->SetFocus();
    rtl::Abort();
  }
  std::unique_ptr<TF_Solicita_Alteracao_Limite_Credito> lista(
      vcl::Create<TF_Solicita_Alteracao_Limite_Credito>(nullptr));
  lista->F_Detalhe->DadosCliente("PD", Num(d, "CODIGO_CLIENTE"));
}

void TF_DigitacaoPedidoDetalhe::ckbDistribuicaoRedeClick(TObject*) {
  if (!ckbDistribuicaoRede->Enabled()) return;
  data::TDataSet* d = MainTable;
  if (d && d->Editing()) {
    const double marcado = ckbDistribuicaoRede->Checked() ? 1 : 0;
    if (Num(d, "DISTRIBUICAO_REDE") != marcado) Define(d, "DISTRIBUICAO_REDE", rtl::Variant(marcado));
  }
  MostraDistribuicaoRede();
}

void TF_DigitacaoPedidoDetalhe::AbreObservacoes() {
  Q_Observacoes->Close();
  Q_Observacoes->ParamByName("SEQUENCIAL_PEDIDO")->SetValue(Valor(MainTable, "SEQUENCIAL_PEDIDO"));
  Q_Observacoes->Open();
  // A new order has no row yet: the clerk types into one of blanks.
  if (Q_Observacoes->IsEmpty()) {
    Q_Observacoes->Append();
  } else {
    Q_Observacoes->Edit();
  }
}

void TF_DigitacaoPedidoDetalhe::ConfirmaObservacoesPedido() {
  if (!Q_Observacoes->Active()) return;
  if (Q_Observacoes->Editing()) {
    Define(Q_Observacoes, "SEQUENCIAL_PEDIDO", Valor(MainTable, "SEQUENCIAL_PEDIDO"));
    Q_Observacoes->Post();
  }
  if (!Q_Observacoes->UpdatesPending()) return;
  Q_Observacoes->ApplyUpdates();
  Q_Observacoes->CommitUpdates();
}

void TF_DigitacaoPedidoDetalhe::LimpaObservacaoNotaRemessa() {
  if (!Q_Observacoes->Active() || Q_Observacoes->IsEmpty()) return;
  if (rtl::Trim(Txt(Q_Observacoes, "OBSERVACAO_NOTA_REMESSA")).empty()) return;
  EmEdicao(Q_Observacoes);
  Define(Q_Observacoes, "OBSERVACAO_NOTA_REMESSA", {});
}

void TF_DigitacaoPedidoDetalhe::MostraTextosCampos() {
  data::TDataSet* d = MainTable;
  lblDescricaoSecao->SetCaption(Txt(d, "DESCRICAO_SECAO_COMERCIAL"));
  lblDescricaoPorto->SetCaption(Txt(d, "DESCRICAO_PORTO"));
  lblRazaoClienteRemessa->SetCaption(Txt(d, "RAZAO_CLIENTE_REMESSA"));
  lblDescEntradaDev->SetCaption(Txt(d, "DESC_ENTRADA_DEV"));
}

void TF_DigitacaoPedidoDetalhe::GravaItensPendentes() {
  if (!Q_Item_Pedido->Active()) return;
  if (Q_Item_Pedido->Editing()) Q_Item_Pedido->Post();
  if (!Q_Item_Pedido->UpdatesPending()) return;
  Q_Item_Pedido->ApplyUpdates();
  Q_Item_Pedido->CommitUpdates();
}
