// TF_eDoc: the card payments of a load's invoices whose order is paid through the card
// checkout: the payment checked at the card service before the send, and the invoiced amount
// captured once the invoices are authorised. A failure holds that invoice in processing with a
// red line and the next one follows; the send itself never stops for it.
#include <string>
#include <vector>

#include "edoc/manager/CamposConsulta.h"
#include "edoc/manager/U_eDoc.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/U_ZELTA.h"
#include "orders/items/Cielo.API.Checkout.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;

namespace {

constexpr auto Campo = edoc::CampoAparado;

// The authorised invoices of key 1 whose order's charge kind is the card checkout.
const char* const kSqlVendasCartao =
    "SELECT NF.ID_NOTA_FISCAL, NF.ESPECIE, NF.NUMERO_DOCUMENTO, NF.SEQUENCIAL_PEDIDO,\n"
    "       EC.TIPO_INTEGRACAO_API, NF.VALOR_TOTAL\n"
    "  FROM ZELTA_NFE.NOTA_FISCAL NF\n"
    "  JOIN ZELTA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = NF.SEQUENCIAL_PEDIDO\n"
    "  JOIN ZELTA_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA\n"
    " WHERE NF.ID_NOTA_FISCAL IN (SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 1)\n"
    "   AND NF.SITUACAO = 'A' AND EC.TIPO = 'CT' AND NVL(EC.TIPO_INTEGRACAO_API, 0) = 1\n"
    " ORDER BY NF.ID_NOTA_FISCAL";

// The order's latest payment found through its checkout order number.
const char* const kSqlHistoricoTransacaoCartao =
    "SELECT H.VIGENCIA_AUTORIZACAO, H.VALOR, H.STATUS,\n"
    "       DECODE(H.STATUS, 1, 'Pendente', 2, 'Pago', 3, 'Negado', 4, 'Expirado',\n"
    "              5, 'Cancelado', 6, 'Não Finalizado', 7, 'Autorizado', 'Chargeback')\n"
    "       DESCRICAO_STATUS\n"
    "  FROM ZELTA_VEN.HISTORICO_TRANSACAO_CARTAO H\n"
    " WHERE H.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND H.OPERACAO = 'F'\n"
    " ORDER BY H.ID_HISTORICO_TRANSACAO_CARTAO DESC";

struct TVendaCartao {
  double idNota = 0;
  std::string documento;  // species and number, as the log names it
  std::string pedido;     // SEQUENCIAL_PEDIDO as text
  double valorTotal = 0;
};

std::vector<TVendaCartao> VendasCartao() {
  data::TQuery q(&Database1());
  q.SetSQLText(kSqlVendasCartao);
  q.Open();
  std::vector<TVendaCartao> vendas;
  for (; !q.Eof(); q.Next())
    vendas.push_back({q.FieldByName("ID_NOTA_FISCAL")->AsFloat(),
                      Campo(q, "ESPECIE") + " " + Campo(q, "NUMERO_DOCUMENTO"),
                      rtl::FloatToStr(q.FieldByName("SEQUENCIAL_PEDIDO")->AsFloat()),
                      q.FieldByName("VALOR_TOTAL")->AsFloat()});
  return vendas;
}

// Walks the sales with one card client, owned by the window for the walk and freed at its end.
template <class Passo>
void ParaCadaVenda(vcl::TComponent* janela, Passo passo) {
  const std::vector<TVendaCartao> vendas = VendasCartao();
  if (vendas.empty()) return;
  auto* cielo = vcl::Create<TCieloCheckout>(janela);
  struct Libera {
    TCieloCheckout* c;
    ~Libera() { c->Free(); }
  } libera{cielo};
  for (const TVendaCartao& v : vendas) passo(*cielo, v);
}

}  // namespace

void TF_eDoc::seguraNotaCartao(double idNota, const std::string& motivo) {
  try {
    setarSituacaoNFeProcessamento(idNota);
  } catch (const rtl::Exception& s) {
    exibirLog(s.what(), clRed);
  }
  exibirLog(MensagemErroPacote(motivo), clRed);
}

void TF_eDoc::consultarPagamentosCartao() {
  ParaCadaVenda(this, [this](TCieloCheckout& cielo, const TVendaCartao& v) {
    exibirLog("Integração Vendas Cartão - Consultando Pagamento ..." + v.documento, clBlack);
    try {
      std::string retorno;
      const std::string r = cielo.ConsultarPagamentoCheckoutOrderNumber(v.pedido, retorno);
      if (r != "OK") throw rtl::Exception(r);
      data::TQuery h(&Database1());
      h.SetSQLText(kSqlHistoricoTransacaoCartao);
      h.ParamByName("SEQUENCIAL_PEDIDO")->SetAsFloat(rtl::StrToFloat(v.pedido));
      h.Open();
      const std::string inicio = "A Pré Autorização do Cartão de Crédito do Pedido " + v.pedido;
      // No payment found through the order number is no valid authorisation either.
      const double vigencia =
          h.IsEmpty() ? 0 : h.FieldByName("VIGENCIA_AUTORIZACAO")->AsDateTime().Value;
      if (DataServidor().Value > vigencia) throw rtl::Exception(inicio + " expirou!");
      const std::int64_t status = h.FieldByName("STATUS")->AsInteger();
      if (status != 2 && status != 7)
        throw rtl::Exception(inicio + " está com status (" +
                             h.FieldByName("DESCRICAO_STATUS")->AsString() + ")");
      const double autorizado = h.FieldByName("VALOR")->AsFloat();
      if (v.valorTotal > autorizado)
        throw rtl::Exception("O Valor da Nota Fiscal (" +
                             rtl::FormatFloat("#,##0.00", v.valorTotal) +
                             ") ultrapassa o valor Pré Autorizado no Cartão de Crédito (" +
                             rtl::FormatFloat("#,##0.00", autorizado) + ")");
    } catch (const rtl::Exception& e) {
      seguraNotaCartao(v.idNota, e.what());
    }
  });
}

void TF_eDoc::capturarTransacoesCartao() {
  ParaCadaVenda(this, [this](TCieloCheckout& cielo, const TVendaCartao& v) {
    exibirLog("Integração Vendas Cartão - Atualizando valor da transação ..." + v.documento,
              clBlack);
    try {
      std::string retorno;
      const std::string r = cielo.CapturarTransacao(v.pedido, retorno);
      if (r != "OK") throw rtl::Exception(r);
      exibirLog("Integração Vendas Cartão - Transação OK", clGreen);
    } catch (const rtl::Exception& e) {
      seguraNotaCartao(v.idNota, e.what());
    }
  });
}
