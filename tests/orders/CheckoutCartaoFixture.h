#pragma once
// The card-checkout service played on loopback for the order windows: API 7 with a token good
// until 2099, the service's resources, and species 7 of the card checkout; the session's role
// password set, as the card client's own connection asks for it.
#include <stdlib.h>

#include <string>
#include <vector>

#include "hostdb/StandIns.h"
#include "platform/data/DBTables.h"
#include "platform/data/StoredCode.h"
#include "platform/rtl/DateTime.h"
#include "tests/support/FakeCieloCheckout.h"

class CheckoutCartao {
 public:
  explicit CheckoutCartao(data::TDatabase& db) {
    ::setenv("ZELTA_USER_ROLE_PASSWORD", "papel-cartao", 1);
    db.StoredCode().Register("DBMS_SESSION.SET_ROLE",
                             [](data::StoredCall&) { return rtl::Variant(); });
    hostdb::Exec(db,
                 "INSERT INTO ZELTA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL, USUARIO,"
                 " SENHA, TOKEN, VALIDADE_TOKEN) VALUES (7, 'Cielo Checkout', :U, 'loja-77',"
                 " 'segredo-77', 'tok-1', :V)",
                 {{"U", servico.Url() + "/"}, {"V", rtl::EncodeDate(2099, 12, 31)}});
    int id = 1;
    for (const auto& [nome, caminho] : testsupport::FakeCieloCheckout::Recursos())
      hostdb::Exec(db,
                   "INSERT INTO ZELTA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO,"
                   " ID_INTEGRACAO_API, NOME_RECURSO, STORED_PROCEDURE) VALUES (:I, 7, :N, :C)",
                   {{"I", id++}, {"N", nome}, {"C", caminho}});
    hostdb::Exec(db,
                 "INSERT INTO ZELTA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO,"
                 " TIPO_INTEGRACAO_API, ID_INTEGRACAO_API, PREC_ACRESC_PRE_AUTORIZADO) VALUES"
                 " (7, 'CARTÃO CHECKOUT', 'CT', 1, 7, 0)");
  }
  ~CheckoutCartao() { ::unsetenv("ZELTA_USER_ROLE_PASSWORD"); }

  // Method and path of every request the service received.
  std::vector<std::string> Chamadas() const {
    std::vector<std::string> r;
    for (const auto& p : servico.Pedidos()) r.push_back(p.Method + " " + p.Path);
    return r;
  }

  testsupport::FakeCieloCheckout servico;
};
