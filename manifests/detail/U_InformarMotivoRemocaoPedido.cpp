#include "manifests/detail/U_InformarMotivoRemocaoPedido.h"

#include "frame/DataModuleLibrary.h"
#include "manifests/list/U_InformaMotivoCancelamento.h"

using namespace vcl;

TF_InformarMotivoRemocaoPedido::TF_InformarMotivoRemocaoPedido(TComponent* AOwner)
    : TF_Single_Form5(AOwner) {
  SetName("F_InformarMotivoRemocaoPedido");
  SetCaption("Informe o Motivo da Remoção de Pedidos Romaneio");
  SetBorderStyle(bsSingle);
  SetClientWidth(440);
  SetClientHeight(104);
  B_OK = NovoBotaoFerramenta(this, ToolBar1, "B_OK", "&OK", "");
  B_Cancela = NovoBotaoFerramenta(this, ToolBar1, "B_Cancela", "&Cancela", "Fechar a tela");
  B_OK->OnClick = [this](TObject* s) { B_OKClick(s); };
  B_Cancela->OnClick = [this](TObject* s) { B_CancelaClick(s); };
  B_Sair->SetVisible(false);
  B_Sair->SetEnabled(false);

  Q_MotivoRemocaoPedido = Own<data::TQuery>(this, "Q_MotivoRemocaoPedido", "TQuery", &Database1());
  Q_MotivoRemocaoPedido->SetSQLText("SELECT * FROM ZELTA_VEN.MOTIVO_REMOCAO_ROM_PEDIDO");
  DS_MotivoRemocaoPedido = Own<data::TDataSource>(this, "DS_MotivoRemocaoPedido", "TDataSource");
  DS_MotivoRemocaoPedido->SetDataSet(Q_MotivoRemocaoPedido);
  DBLKMotivo =
      MontaComboMotivo(this, DS_MotivoRemocaoPedido, "ID_MOTIVO_REMOCAO_ROM_PEDIDO", Label1);
}

void TF_InformarMotivoRemocaoPedido::FormShow(TObject* Sender) {
  TF_Single_Form5::FormShow(Sender);
  Q_MotivoRemocaoPedido->Close();
  Q_MotivoRemocaoPedido->Open();
  DBLKMotivo->RefreshList();
}

std::int64_t TF_InformarMotivoRemocaoPedido::MotivoRemocao() {
  if (ShowModal() != mrOk) return 0;
  return DBLKMotivo->KeyValue().AsInteger();
}

bool TF_InformarMotivoRemocaoPedido::PossuiRetornoRoteirizador(std::int64_t romaneio) {
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT COUNT(*) FROM ZELTA_VEN.PEDIDO P\n"
      " WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
      "   AND EXISTS (SELECT 1 FROM ZELTA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO R\n"
      "                WHERE R.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO)");
  q.ParamByName("SEQUENCIAL_ROMANEIO")->SetAsInteger(romaneio);
  q.Open();
  return q.Fields()[0]->AsInteger() > 0;
}

void TF_InformarMotivoRemocaoPedido::B_OKClick(TObject*) {
  if (!MotivoEscolhido(DBLKMotivo)) {
    MessageDlg("Por favor, informe o Motivo do Cancelamento!", mtError, {mbOK});
    rtl::Abort();
  }
  if (!PossuiRetornoRoteirizador(SequencialRomaneio)) {
    FRoteirizado = false;
    SetModalResult(mrOk);
    return;
  }
  if (MessageDlg("Não é permitido remover individualmente os pedidos desse Romaneio porque ele "
                 "foi roteirizado automaticamente. Será necessário remover TODOS os pedidos de "
                 "uma só vez. Confirma a operação?",
                 mtConfirmation, mbYesNo) == mrYes) {
    FRoteirizado = true;
    SetModalResult(mrOk);
  } else {
    SetModalResult(mrCancel);
  }
}

void TF_InformarMotivoRemocaoPedido::B_CancelaClick(TObject*) {
  B_SairClick(B_Sair);
  SetModalResult(mrCancel);
}
