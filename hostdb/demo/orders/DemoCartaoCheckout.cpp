#include "hostdb/demo/orders/DemoCartaoCheckout.h"

#include <string>
#include <utility>

#include "hostdb/standins/Sql.h"
#include "platform/rtl/Scrambler.h"

namespace hostdb {

void CriaCartaoCheckoutDemo(data::TDatabase& db) {
  // No token yet: the first operation asks the service for one.
  Exec(db,
       "INSERT INTO ZELTA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL, USUARIO, SENHA)"
       " VALUES (:K, 'Cielo Checkout', :U, 'loja-demo', :S)",
       {{"K", kApiCartaoCheckoutDemo},
        {"U", "http://127.0.0.1:" + std::to_string(kPortaCartaoCheckoutDemo) + "/"},
        {"S", rtl::StoredSecret(kSenhaCartaoCheckoutDemo)}});
  const std::pair<const char*, const char*> recursos[] = {
      {"Token", kCaminhoTokenCartao},
      {"CriarLinkPagamento", kCaminhoLinksCartao},
      {"AtualizarLinkPagamento", kCaminhoLinksCartao},
      {"ConsultarLinkPagamento", kCaminhoLinksCartao},
      {"ExcluirLinkPagamento", kCaminhoLinksCartao},
      {"ConsultarPagamentoIDLink", kCaminhoLinksCartao},
      {"ConsultarPagamentoCheckoutOrderNumber", kCaminhoPedidosCartao},
      {"CapturarTransacao", kCaminhoPedidosCartao},
      {"CancelarTransacao", kCaminhoPedidosCartao}};
  int id = kApiCartaoCheckoutDemo + 10;
  for (const auto& [nome, caminho] : recursos)
    Exec(db,
         "INSERT INTO ZELTA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API,"
         " NOME_RECURSO, STORED_PROCEDURE) VALUES (:I, :A, :N, :C)",
         {{"I", id++}, {"A", kApiCartaoCheckoutDemo}, {"N", nome}, {"C", caminho}});
  Exec(db,
       "INSERT INTO ZELTA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO,"
       " TIPO_INTEGRACAO_API, ID_INTEGRACAO_API, PREC_ACRESC_PRE_AUTORIZADO) VALUES (:K,"
       " 'CARTÃO CHECKOUT', 'CT', 1, :A, 5)",
       {{"K", kEspecieCartaoCheckoutDemo}, {"A", kApiCartaoCheckoutDemo}});
  for (auto [codigo, significado] :
       {std::pair{"00", "Transação autorizada com sucesso."},
        std::pair{"05", "Não autorizada. Entre em contato com o emissor do cartão."},
        std::pair{"51", "Não autorizada: saldo ou limite insuficiente."},
        std::pair{"57", "Não autorizada: cartão vencido ou transação não permitida."}})
    Exec(db,
         "INSERT INTO ZELTA_VEN.MOTIVO_AUTORIZACAO_PAGAMENTO (CODIGO_RESPOSTA, SIGNIFICADO)"
         " VALUES (:C, :S)",
         {{"C", codigo}, {"S", significado}});
}

}  // namespace hostdb
