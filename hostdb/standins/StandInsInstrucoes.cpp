// Stand-ins of the routines the instructions of a receivable title and its history read:
//   ZELTA_FIN.PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO(instrucao)
//       1 when the session user may use the instruction: it has no rows in
//       ZELTA_FIN.INSTRUCAO_COBRANCA_USUARIO, or one for the user; else 0
//   ZELTA_FIN.CARTEIRA_ATUAL(titulo)
//       the wallet (CODIGO_CARTEIRA) of the title's collection species; null without one
//   ZELTA_FIN.PKG_TITULO_RECEBER.CODIGO_TRANSACAO(titulo, tipo_baixa)
//       the latest accounting transaction of the title's write-off of that kind
//       (ZELTA_FIN.TRANSACAO_BAIXA_TITULO); null when there is none
//   ZELTA_VEN.PKG_DEVOLUCAO_PEDIDO.RELACIONA_INSTRUCAO(devolucao, instrucao)
//       links an instruction recorded during a goods return to that return
//       (ZELTA_VEN.DEVOLUCAO_PEDIDO_INSTRUCAO)
//   ZELTA_FIN.DESCRICAO_TITULO_RECEBER(titulo)
//       the title's display text: its client's legal name; null for an unknown title
#include "hostdb/standins/Sql.h"
#include "hostdb/standins/StandIns.h"
#include "platform/data/DBTables.h"
#include "platform/data/StoredCode.h"

namespace hostdb {

void RegisterInstructionStandIns(data::TDatabase& db) {
  data::StoredCodeRegistry& reg = db.StoredCode();
  reg.Register("ZELTA_FIN.PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO", [](data::StoredCall& c) {
    data::TDatabase& db = c.Database();
    if (c.Count() < 1 || c.Arg(0).IsNull()) return rtl::Variant(0LL);
    const rtl::Variant restrita = Scalar(db,
                                         "SELECT COUNT(*) FROM ZELTA_FIN.INSTRUCAO_COBRANCA_USUARIO"
                                         " WHERE CODIGO_INSTRUCAO_COBRANCA = :I",
                                         {{"I", c.Arg(0)}});
    if (restrita.AsInteger() == 0) return rtl::Variant(1LL);
    const rtl::Variant permitida =
        Scalar(db,
               "SELECT COUNT(*) FROM ZELTA_FIN.INSTRUCAO_COBRANCA_USUARIO"
               " WHERE CODIGO_INSTRUCAO_COBRANCA = :I AND USERNAME = :U",
               {{"I", c.Arg(0)}, {"U", db.UserName()}});
    return rtl::Variant(permitida.AsInteger() > 0 ? 1LL : 0LL);
  });
  reg.Register("ZELTA_VEN.PKG_DEVOLUCAO_PEDIDO.RELACIONA_INSTRUCAO", [](data::StoredCall& c) {
    Exec(c.Database(),
         "INSERT INTO ZELTA_VEN.DEVOLUCAO_PEDIDO_INSTRUCAO (ID_DEVOLUCAO_PEDIDO,"
         " SEQUENCIAL_INSTRUCAO_RECEBER) VALUES (:D, :I)",
         {{"D", c.Arg(0)}, {"I", c.Arg(1)}});
    return rtl::Variant();
  });
  reg.Register("ZELTA_FIN.CARTEIRA_ATUAL", [](data::StoredCall& c) {
    if (c.Count() < 1 || c.Arg(0).IsNull()) return rtl::Variant();
    return Scalar(c.Database(),
                  "SELECT EC.CODIGO_CARTEIRA FROM ZELTA_FIN.TITULO_RECEBER T,"
                  " ZELTA_FIN.ESPECIE_COBRANCA EC"
                  " WHERE EC.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA"
                  " AND T.SEQUENCIAL_TITULO_RECEBER = :T",
                  {{"T", c.Arg(0)}});
  });
  reg.Register("ZELTA_FIN.PKG_TITULO_RECEBER.CODIGO_TRANSACAO", [](data::StoredCall& c) {
    if (c.Count() < 2 || c.Arg(0).IsNull()) return rtl::Variant();
    return Scalar(c.Database(),
                  "SELECT MAX(CODIGO_TRANSACAO) FROM ZELTA_FIN.TRANSACAO_BAIXA_TITULO"
                  " WHERE SEQUENCIAL_TITULO_RECEBER = :T AND TIPO_BAIXA = :K",
                  {{"T", c.Arg(0)}, {"K", c.Arg(1)}});
  });
  reg.Register("ZELTA_FIN.DESCRICAO_TITULO_RECEBER", [](data::StoredCall& c) {
    if (c.Count() < 1 || c.Arg(0).IsNull()) return rtl::Variant();
    return Scalar(c.Database(),
                  "SELECT C.RAZAO_SOCIAL FROM ZELTA_FIN.TITULO_RECEBER T, ZELTA_FIN.CLIENTE C"
                  " WHERE C.CODIGO_CLIENTE = T.CODIGO_CLIENTE"
                  " AND T.SEQUENCIAL_TITULO_RECEBER = :T",
                  {{"T", c.Arg(0)}});
  });
}

}  // namespace hostdb
