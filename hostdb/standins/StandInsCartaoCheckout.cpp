// Stand-ins of the order package's card-checkout routines:
//   ZELTA_VEN.PKG_PEDIDO.ATUALIZA_PERC_PRE_AUTORIZACAO(p_sequencial_pedido)
//       takes the surcharge of the order's charge kind onto the order
//   ZELTA_VEN.PKG_PEDIDO.BUSCA_VALOR_PRE_AUTORIZACAO(order)
//       the order's total with that surcharge, to two places
//   ZELTA_VEN.PKG_PEDIDO.INSERIR_NOTIFICACAO_LINK_PGTO(order)
//       queues the e-mail that hands the client the order's payment link
//   DBMS_SESSION.SET_ROLE(role)
//       the role a connection of the module's own takes: ZELTA_USER, identified by a password
#include <string>

#include "hostdb/standins/Sql.h"
#include "hostdb/standins/StandIns.h"
#include "platform/data/DBTables.h"
#include "platform/data/StoredCode.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Rounding.h"

namespace hostdb {

void RegisterCardCheckoutStandIns(data::TDatabase& db) {
  data::StoredCodeRegistry& reg = db.StoredCode();
  reg.Register("DBMS_SESSION.SET_ROLE", [](data::StoredCall& c) {
    const std::string papel = c.Arg(0).AsString();
    const std::string prefixo = "ZELTA_USER IDENTIFIED BY \"";
    if (papel.rfind(prefixo, 0) != 0 || papel.size() <= prefixo.size() + 1 || papel.back() != '"')
      throw rtl::Exception("ORA-01979: missing or invalid password for role 'ZELTA_USER'");
    return rtl::Variant();
  });
  reg.Register("ZELTA_VEN.PKG_PEDIDO.ATUALIZA_PERC_PRE_AUTORIZACAO", [](data::StoredCall& c) {
    const rtl::Variant pedido =
        c.HasArg("P_SEQUENCIAL_PEDIDO") ? c.Arg("P_SEQUENCIAL_PEDIDO") : c.Arg(0);
    Exec(c.Database(),
         "UPDATE ZELTA_VEN.PEDIDO SET PERC_PRE_AUTORIZACAO = (SELECT"
         " NVL(EC.PREC_ACRESC_PRE_AUTORIZADO, 0) FROM ZELTA_FIN.ESPECIE_COBRANCA EC"
         " WHERE EC.ID_ESPECIE_COBRANCA = ZELTA_VEN.PEDIDO.ID_ESPECIE_COBRANCA)"
         " WHERE SEQUENCIAL_PEDIDO = :P",
         {{"P", pedido}});
    return rtl::Variant();
  });
  reg.Register("ZELTA_VEN.PKG_PEDIDO.BUSCA_VALOR_PRE_AUTORIZACAO", [](data::StoredCall& c) {
    const rtl::Variant total = Scalar(c.Database(),
                                      "SELECT NVL(VALOR_TOTAL, 0) * (1 +"
                                      " NVL(PERC_PRE_AUTORIZACAO, 0) / 100)"
                                      " FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P",
                                      {{"P", c.Arg(0)}});
    if (total.IsNull()) return rtl::Variant();
    return rtl::Variant(rtl::RoundDecimal(total.AsFloat(), 2));
  });
  reg.Register("ZELTA_VEN.PKG_PEDIDO.INSERIR_NOTIFICACAO_LINK_PGTO", [](data::StoredCall& c) {
    Exec(c.Database(),
         "INSERT INTO ZELTA.NOTIFICACAO (ID_NOTIFICACAO, DATA_CRIACAO, USUARIO_CRIACAO, TIPO,"
         " DESTINATARIO, ASSUNTO, MENSAGEM, ENVIADO, TABELA, CHAVE, CODIGO_EMPRESA)"
         " SELECT ZELTA.SQ_NOTIFICACAO.NEXTVAL, SYSDATE, USER, 'E',"
         " (SELECT MIN(E.EMAIL) FROM ZELTA_VEN.ENTIDADE_EMAIL E WHERE E.ID_ENTIDADE = "
         "C.ID_ENTIDADE),"
         " 'Link de pagamento do pedido ' || P.NUMERO_PEDIDO,"
         " 'Pague o seu pedido ' || P.NUMERO_PEDIDO || ' pelo link ' || P.URL_LINK, 0,"
         " 'PEDIDO', TO_CHAR(P.SEQUENCIAL_PEDIDO), P.CODIGO_EMPRESA"
         " FROM ZELTA_VEN.PEDIDO P LEFT JOIN ZELTA_FIN.CLIENTE C"
         " ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE WHERE P.SEQUENCIAL_PEDIDO = :P",
         {{"P", c.Arg(0)}});
    return rtl::Variant();
  });
}

}  // namespace hostdb
