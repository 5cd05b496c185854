#pragma once
// The card-checkout client of one order at a time: payment links, their payments, capture and
// void at the card service (an API row of ZELTA_MAT.INTEGRACAO_API, reached through the
// card-checkout connector). Each operation records its outcome on the order and in the order's
// card-transaction history, and answers "OK" or the failure text; it never raises.
#include <string>

#include "platform/vcl/Classes.h"

namespace data {
class TDatabase;
}
class TQuorvexCheckoutConn;

class TCieloCheckout : public vcl::TComponent {
  VCL_CLASS(TCieloCheckout, vcl::TComponent)
 public:
  explicit TCieloCheckout(vcl::TComponent* AOwner);
  ~TCieloCheckout() override;

  // AIdPedido is the order's SEQUENCIAL_PEDIDO as text; AJsonRetorno gets the service's reply.
  std::string CriarLinkPagamento(const std::string& AIdPedido, std::string& AJsonRetorno);
  std::string AtualizarLinkPagamento(const std::string& AIdPedido, std::string& AJsonRetorno);
  std::string ConsultarLinkPagamento(const std::string& AIdPedido, std::string& AJsonRetorno);
  std::string ExcluirLinkPagamento(const std::string& AIdPedido, std::string& AJsonRetorno);
  std::string ConsultarPagamentoIDLink(const std::string& AIdPedido, std::string& AJsonRetorno);
  std::string ConsultarPagamentoCheckoutOrderNumber(const std::string& AIdPedido,
                                                    std::string& AJsonRetorno);
  std::string CapturarTransacao(const std::string& AIdPedido, std::string& AJsonRetorno);
  std::string CancelarTransacao(const std::string& AIdPedido, std::string& AJsonRetorno);

  // The text of the first pair named `value` (trimmed, letter case ignored), searched
  // depth-first in pair order, an array through its first element; "" when none or when
  // `json` is not an object.
  static std::string getCamposJsonString(const std::string& json, const std::string& value);

  // The service's payment status word as its code (1 to 8; 0 for an unknown word).
  static int CodigoStatusPagamento(const std::string& AStatus);

  // Whether the order's latest pre-authorisation is still valid now.
  bool PreAutorizacaoVigente(const std::string& AIdPedido);

 private:
  struct TOperacao;
  struct TDadosPedido;
  std::string Executa(const TOperacao& operacao, const std::string& AIdPedido,
                      std::string& AJsonRetorno);
  void AtualizaToken(TQuorvexCheckoutConn& conn, const std::string& AIdPedido,
                     const std::string& AIdAPI);
  void AtualizaPercentualPreAutorizacao(data::TDatabase& db, const std::string& AIdPedido);
  void RegistraLink(data::TDatabase& db, const std::string& AIdPedido, const std::string& AJson,
                    char AOperacao);
  void RegistraConsultaPagamentos(data::TDatabase& db, const std::string& AIdPedido,
                                  const std::string& AJson);
  void RegistraConsultaOrderNumber(data::TDatabase& db, const std::string& AIdPedido,
                                   const std::string& AJson);
  void RegistraCapturaCancelamento(data::TDatabase& db, const std::string& AIdPedido,
                                   const std::string& AJson, char AOperacao,
                                   const std::string& AValorTotalNota);
};
