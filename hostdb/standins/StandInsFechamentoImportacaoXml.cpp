// Stand-ins of the routines the XML import's booking calls before its commit:
//   ZELTA_PCP.PKG_ORDEM_TRANSFERENCIA.ATUALIZA_QTDE_CX_NOTA_ENTRADA(p_sequencial_nota_entrada)
//       the transfer orders whose load shipped the outbound NF-e the inbound note books (same
//       access key) take the boxes the note's items received; other orders are left alone
// It does not commit: the booking's transaction does.
#include "hostdb/standins/Sql.h"
#include "hostdb/standins/StandIns.h"
#include "platform/data/DBTables.h"
#include "platform/data/StoredCode.h"

namespace hostdb {

void RegisterXmlImportClosingStandIns(data::TDatabase& db) {
  db.StoredCode().Register(
      "ZELTA_PCP.PKG_ORDEM_TRANSFERENCIA.ATUALIZA_QTDE_CX_NOTA_ENTRADA", [](data::StoredCall& c) {
        Exec(c.Database(),
             "UPDATE ZELTA_PCP.ORDEM_TRANSFERENCIA SET QTDE_CX_NOTA_ENTRADA ="
             " (SELECT NVL(SUM(I.QUANTIDADE_CAIXA), 0) FROM ZELTA_MAT.ITEM_ENTRADA I"
             "   WHERE I.SEQUENCIAL_NOTA_ENTRADA = :N)"
             " WHERE TRANSF_ROMANEIO IN (SELECT S.SEQUENCIAL_ROMANEIO"
             "   FROM ZELTA_MAT.NOTA_ENTRADA E"
             "   JOIN ZELTA_NFE.NOTA_FISCAL F ON F.CHAVE_ACESSO = E.CHAVE_ACESSO_NFE"
             "    AND F.TIPO_DOCUMENTO = 1"
             "   JOIN ZELTA_MAT.NOTA_SAIDA S ON S.ID_NOTA_FISCAL = F.ID_NOTA_FISCAL"
             "  WHERE E.SEQUENCIAL_NOTA_ENTRADA = :N)",
             {{"N", c.Arg(0)}});
        return rtl::Variant();
      });
}

}  // namespace hostdb
