#include "returns/AprovacaoDevolucaoHost.h"

#include <memory>
#include <string>

#include "frame/DataModuleLibrary.h"
#include "platform/vcl/Dialogs.h"
#include "returns/U_AprovacaoTituloPagarDetalhe.h"

TAprovacaoDevolucaoHost::TAprovacaoDevolucaoHost(data::TDatabase& db, std::int64_t empresa)
    : empresa_(static_cast<long long>(empresa)) {
  data::TQuery q(&db);
  // Pending ("N") payables a return opened, the latest first; the returned invoice's first
  // receivable.
  q.SetSQLText(
      "SELECT P.SEQUENCIAL_TITULO_PAGAR,"
      " (SELECT MIN(RT.SEQUENCIAL_TITULO_RECEBER) FROM ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER RT"
      "   WHERE RT.SEQUENCIAL_NOTA_SAIDA = D.SEQUENCIAL_NOTA_SAIDA) SEQUENCIAL_TITULO_RECEBER"
      "  FROM ZELTA_FIN.TITULO_PAGAR P"
      "  JOIN ZELTA_VEN.DEVOLUCAO_PEDIDO_PAGAR DP"
      "    ON DP.SEQUENCIAL_TITULO_PAGAR = P.SEQUENCIAL_TITULO_PAGAR"
      "  JOIN ZELTA_VEN.DEVOLUCAO_PEDIDO D ON D.ID_DEVOLUCAO_PEDIDO = DP.ID_DEVOLUCAO_PEDIDO"
      " WHERE P.CODIGO_EMPRESA = :EMPRESA AND NVL(P.SITUACAO_APROVACAO, 'N') = 'N'"
      " ORDER BY P.SEQUENCIAL_TITULO_PAGAR DESC");
  q.ParamByName("EMPRESA")->SetAsFloat(static_cast<double>(empresa));
  q.Open();
  for (; !q.Eof(); q.Next()) {
    const rtl::Variant receber = q.FieldByName("SEQUENCIAL_TITULO_RECEBER")->Value();
    if (receber.IsNull()) continue;
    titulo_ = receber;
    pagar_ = q.FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value();
    return;
  }
}

void AbreDetalhesDevolucaoAprovacao(std::int64_t empresa) {
  TAprovacaoDevolucaoHost aprovacao(Database1(), empresa);
  if (!aprovacao.Encontrado()) {
    vcl::MessageDlg("A empresa " + std::to_string(empresa) +
                        " não tem título a pagar de devolução aguardando aprovação.",
                    vcl::mtWarning, {vcl::mbOK});
    return;
  }
  std::unique_ptr<TF_AprovacaoTituloPagarDetalhe> detalhe(
      vcl::Create<TF_AprovacaoTituloPagarDetalhe>(nullptr));
  detalhe->Aprovacao = &aprovacao;
  detalhe->ShowModal();
}
