#include "hostdb/demo/edoc/DemoNFSe.h"

#include "hostdb/demo/billing/DemoNotas.h"
#include "hostdb/standins/Sql.h"
#include "platform/rtl/DateTime.h"

namespace hostdb {

void CriaNFSeDemo(data::TDatabase& db) {
  // Taquari's municipal code, the plant's town.
  Exec(db,
       "UPDATE ZELTA_FIS.EMPRESA SET INSCRICAO_MUNICIPAL = '778899', CODIGO_MUNICIPIO = 4321204"
       " WHERE CODIGO_EMPRESA = 1");
  const TNotaCriada r = CriaNotaServicoDemo(
      db, 2, 3003, "Servico de abate e desossa conforme contrato.", rtl::DateOf(db.Now()));
  // A service invoice of the city's system: species NFS, its activity and ISS rate.
  Exec(db,
       "UPDATE ZELTA_NFE.NOTA_FISCAL SET SITUACAO = 'D', ESPECIE = 'NFS', SERIE = '1'"
       " WHERE ID_NOTA_FISCAL = :N",
       {{"N", r.NotaFiscal}});
  Exec(db,
       "UPDATE ZELTA_MAT.NOTA_SAIDA SET CODIGO_ATIVIDADE_SERVICO = '0401'"
       " WHERE SEQUENCIAL_NOTA_SAIDA = :S",
       {{"S", r.Sequencial}});
  Exec(db,
       "UPDATE ZELTA_MAT.ITEM_NOTA_SERVICO SET ALIQUOTA_ISS = 5 WHERE SEQUENCIAL_NOTA_SAIDA = :S",
       {{"S", r.Sequencial}});
}

}  // namespace hostdb
