#include "orders/entry/U_DigitacaoPedidoCancelamento.h"

#include "frame/forms/C_Global_Form.h"
#include "frame/routines/Consulta.h"
#include "frame/forms/ControlesJanela.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/U_ZELTA.h"
#include "orders/items/Cielo.API.Checkout.h"
#include "platform/data/DB.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;

namespace {

// Reason 1 belongs to the database (an order moved to another company).
constexpr const char* kSqlMotivo =
    "SELECT 0 SEQUENCIAL_MOTIVO_CANCELAMENTO, ' ' DESCRICAO FROM DUAL\n"
    "UNION ALL\n"
    "SELECT SEQUENCIAL_MOTIVO_CANCELAMENTO, DESCRICAO FROM ZELTA_VEN.MOTIVO_CANCELAMENTO\n"
    " WHERE SEQUENCIAL_MOTIVO_CANCELAMENTO <> 1\n"
    "ORDER BY 1";

constexpr const char* kSqlPedido =
    "SELECT P.ID_LINK, P.ORDER_NUMBER_LINK, ESP.TIPO,\n"
    "  NVL(ESP.TIPO_INTEGRACAO_API, 0) TIPO_INTEGRACAO_API\n"
    "  FROM ZELTA_VEN.PEDIDO P\n"
    "  LEFT JOIN ZELTA_FIN.ESPECIE_COBRANCA ESP ON ESP.ID_ESPECIE_COBRANCA = "
    "P.ID_ESPECIE_COBRANCA\n"
    " WHERE P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO";

}  // namespace

TF_DigitacaoPedidoCancelamento::TF_DigitacaoPedidoCancelamento(TComponent* AOwner)
    : TF_Single_Form5(AOwner) {
  SetName("F_DigitacaoPedidoCancelamento");
  SetCaption("Motivo Cancelamento Pedido");
  SetBorderStyle(bsDialog);
  SetClientWidth(440);
  SetClientHeight(120);
  btnConfirmar =
      NovoBotaoFerramenta(this, ToolBar1, "btnConfirmar", "&Confirmar", "Confirmar o Cancelamento");
  btnConfirmar->OnClick = [this](TObject* s) { btnConfirmarClick(s); };
  B_Sair->SetHint("Fechar tela");
  controles::Rotulo(this, this, "Motivo", 12, 62, 60);
  Q_Motivo = Own<data::TQuery>(this, "Q_Motivo", "TQuery", &Database1());
  Q_Motivo->SetSQLText(kSqlMotivo);
  DS_Motivo = Own<data::TDataSource>(this, "DS_Motivo", "TDataSource");
  DS_Motivo->SetDataSet(Q_Motivo);
  cmbMotivo = new TDBLookupComboBox(this);
  cmbMotivo->SetName("cmbMotivo");
  cmbMotivo->SetParent(this);
  cmbMotivo->SetBounds(12, 80, 416, 22);
  cmbMotivo->KeyField = "SEQUENCIAL_MOTIVO_CANCELAMENTO";
  cmbMotivo->ListField = "DESCRICAO";
  cmbMotivo->SetListSource(DS_Motivo);
  Q_Pedido = Own<data::TQuery>(this, "Q_Pedido", "TQuery", &Database1());
  Q_Pedido->SetSQLText(kSqlPedido);
}

void TF_DigitacaoPedidoCancelamento::FormShow(TObject* Sender) {
  TF_Single_Form5::FormShow(Sender);
  btnConfirmar->SetLeft(0);
  B_Sair->SetLeft(btnConfirmar->Left() + btnConfirmar->Width() + 1);
  Q_Motivo->Close();
  Q_Motivo->Open();
  cmbMotivo->RefreshList();
  cmbMotivo->SetKeyValue(rtl::Variant(std::int64_t{0}));
}

void TF_DigitacaoPedidoCancelamento::btnConfirmarClick(TObject*) {
  const rtl::Variant motivo = cmbMotivo->KeyValue();
  if (motivo.IsNull() || motivo.AsFloat() == 0) {
    MessageDlg("É Necessário Informar o Motivo de Cancelamento!", mtWarning, {mbOK});
    return;
  }
  if (!CancelaLinkPagamento(rtl::FloatToStr(pedido))) {
    Close();
    return;
  }
  try {
    ExecutaComando(
        "BEGIN ZELTA_VEN.PKG_PEDIDO.CANCELAR(sequencial_pedido => :sequencial_pedido,"
        " data => :data, sequencial_motivo => :sequencial_motivo); COMMIT; END;",
        {{"sequencial_pedido", pedido}, {"data", DataServidor()}, {"sequencial_motivo", motivo}});
  } catch (const data::EDatabaseError& e) {
    // Another clerk ended the order meanwhile: nothing of ours is left pending.
    if (Database1().InTransaction()) Database1().Rollback();
    MessageDlg(MensagemErroPacote(e.what()), mtWarning, {mbOK});
  }
  Close();
}

bool TF_DigitacaoPedidoCancelamento::CancelaLinkPagamento(const std::string& chave) {
  Q_Pedido->Close();
  Q_Pedido->ParamByName("SEQUENCIAL_PEDIDO")->SetAsString(chave);
  Q_Pedido->Open();
  const std::string tipo = Q_Pedido->FieldByName("TIPO")->AsString();
  if (tipo != "CT") return true;
  // A card species outside the payment service holds no link there to withdraw.
  if (Q_Pedido->FieldByName("TIPO_INTEGRACAO_API")->AsInteger() != 1) return true;
  if (rtl::Trim(Q_Pedido->FieldByName("ID_LINK")->AsString()).empty()) return true;
  const std::string resultado =
      RetiraLinkCartao(chave, rtl::Trim(Q_Pedido->FieldByName("ORDER_NUMBER_LINK")->AsString()));
  if (resultado == "OK") return true;
  MessageDlg(resultado, mtWarning, {mbOK});
  return false;
}

std::string TF_DigitacaoPedidoCancelamento::RetiraLinkCartao(const std::string& chave,
                                                             std::string orderNumber) {
  TCieloCheckout cielo(nullptr);
  std::string json;
  std::string etapa = "Erro cancelamento Cielo (ConsultarPagamentoIDLink) ";
  try {
    // A link never answered with an order number may have been paid meanwhile: the client
    // records the number of a payment it finds (a pending one it leaves unrecorded).
    if (orderNumber.empty() && cielo.ConsultarPagamentoIDLink(chave, json) == "OK")
      orderNumber = rtl::Trim(ValorConsulta("SELECT ORDER_NUMBER_LINK FROM ZELTA_VEN.PEDIDO"
                                            " WHERE SEQUENCIAL_PEDIDO = :P",
                                            {{"P", chave}})
                                  .AsString());
    // A payment the service already reports voided or denied needs no void.
    const std::string cartao = rtl::Trim(
        ValorConsulta("SELECT CARTAO_SITUACAO FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P",
                      {{"P", chave}})
            .AsString());
    if (!orderNumber.empty() && cartao != "C" && cartao != "R") {
      etapa = "Erro cancelamento Cielo (CancelarTransacao) ";
      const std::string anulacao = cielo.CancelarTransacao(chave, json);
      if (anulacao != "OK") return etapa + "\r" + anulacao;
    }
    etapa = "Erro cancelamento Cielo(ExcluirLinkPagamento) ";
    const std::string exclusao = cielo.ExcluirLinkPagamento(chave, json);
    if (exclusao != "OK") return etapa + "\r" + exclusao;
  } catch (const std::exception& e) {
    return etapa + "\r" + e.what();
  }
  return "OK";
}

void CancelaPedidoComMotivo(double pedido) {
  auto* dialogo = vcl::Create<TF_DigitacaoPedidoCancelamento>(nullptr);
  try {
    dialogo->pedido = pedido;
    dialogo->ShowModal();
  } catch (...) {
    dialogo->Free();
    throw;
  }
  dialogo->Free();
}
