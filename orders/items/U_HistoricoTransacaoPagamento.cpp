#include "orders/items/U_HistoricoTransacaoPagamento.h"

#include <tuple>

#include "frame/DataModuleLibrary.h"

using namespace vcl;

TF_HistoricoTransacaoPagamento* F_HistoricoTransacaoPagamento = nullptr;

namespace {

constexpr const char* kSqlHistorico =
    "SELECT H.ID_HISTORICO_TRANSACAO_CARTAO,"
    " DECODE(H.OPERACAO, 'A', 'Pré-Autorização Crédito', 'C', 'Cancelamento',"
    " 'P', 'Consulta Pré-Autorização', 'F', 'Consulta Faturamento', 'V', 'Captura de Valor',"
    " H.OPERACAO) OPERACAO,"
    " H.DATA, H.DATA_EVENTO, H.VIGENCIA_AUTORIZACAO, H.VALOR,"
    " DECODE(H.STATUS, 1, 'Pendente', 2, 'Pago', 3, 'Negado', 4, 'Expirado', 5, 'Cancelado',"
    " 6, 'Não Finalizado', 7, 'Autorizado', 'Chargeback') STATUS,"
    " M.SIGNIFICADO MOTIVO"
    " FROM ZELTA_VEN.HISTORICO_TRANSACAO_CARTAO H"
    " LEFT JOIN ZELTA_VEN.MOTIVO_AUTORIZACAO_PAGAMENTO M ON M.CODIGO_RESPOSTA = H.MOTIVO"
    " WHERE H.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"
    " ORDER BY H.DATA, H.DATA_EVENTO";

}  // namespace

TF_HistoricoTransacaoPagamento::TF_HistoricoTransacaoPagamento(TComponent* AOwner)
    : TF_Single_Form5(AOwner) {
  F_HistoricoTransacaoPagamento = this;
  SetName("F_HistoricoTransacaoPagamento");
  SetCaption("Histórico Transação Pagamento");
  SetClientWidth(900);
  SetClientHeight(340);
  SetPosition(poScreenCenter);
  SetBorderStyle(bsDialog);
  Q_HistoricoTransacaoPagamento = new data::TQuery(&Database1());
  Q_HistoricoTransacaoPagamento->SetSQLText(kSqlHistorico);
  Q_HistoricoTransacaoPagamento->ParamByName("SEQUENCIAL_PEDIDO")->SetDataType(data::ftFloat);
  Q_HistoricoTransacaoPagamento->BeforeOpen = [this](data::TDataSet&) {
    Q_HistoricoTransacaoPagamento->ParamByName("SEQUENCIAL_PEDIDO")->SetAsFloat(VSequencialPedido);
  };
  Q_HistoricoTransacaoPagamento->AfterOpen = [](data::TDataSet& d) {
    d.FieldByName("VALOR")->SetDisplayFormat(",0.00");
  };
  DS_HistoricoTransacaoPagamento =
      Own<data::TDataSource>(this, "DS_HistoricoTransacaoPagamento", "TDataSource");
  DS_HistoricoTransacaoPagamento->SetDataSet(Q_HistoricoTransacaoPagamento);
  cxGridHistorico = new TDBGrid(this);
  cxGridHistorico->SetName("cxGridHistorico");
  cxGridHistorico->SetParent(this);
  cxGridHistorico->SetBounds(8, 48, 884, 284);
  cxGridHistorico->SetReadOnly(true);
  cxGridHistorico->SetDataSource(DS_HistoricoTransacaoPagamento);
  for (auto [campo, titulo, largura] : {std::tuple{"OPERACAO", "Operação", 170},
                                        {"DATA", "Data", 120},
                                        {"DATA_EVENTO", "Data Evento", 120},
                                        {"VIGENCIA_AUTORIZACAO", "Vigência", 120},
                                        {"VALOR", "Valor", 90},
                                        {"STATUS", "Status", 100},
                                        {"MOTIVO", "Motivo", 140}})
    cxGridHistorico->AddColumn(campo, titulo, largura);
  cxGridHistorico->Columns(4)->Alignment = taRightJustify;
}

TF_HistoricoTransacaoPagamento::~TF_HistoricoTransacaoPagamento() {
  delete Q_HistoricoTransacaoPagamento;
  if (F_HistoricoTransacaoPagamento == this) F_HistoricoTransacaoPagamento = nullptr;
}

void TF_HistoricoTransacaoPagamento::SetSequencialPedido(double ASequencialPedido) {
  VSequencialPedido = ASequencialPedido;
}

void TF_HistoricoTransacaoPagamento::FormShow(TObject* Sender) {
  TF_Single_Form5::FormShow(Sender);
  Q_HistoricoTransacaoPagamento->Close();
  Q_HistoricoTransacaoPagamento->Open();
}
