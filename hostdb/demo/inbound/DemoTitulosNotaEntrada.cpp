#include "hostdb/demo/inbound/DemoTitulosNotaEntrada.h"

#include "hostdb/demo/inbound/DemoNotasEntrada.h"
#include "hostdb/standins/Sql.h"
#include "platform/data/DBTables.h"

namespace hostdb {

void CriaTitulosNotaEntradaDemo(data::TDatabase& db) {
  Exec(db,
       "INSERT INTO ZELTA_VEN.TIPO_ENTIDADE (ID_TIPO_ENTIDADE, CODIGO_TIPO_ENTIDADE, DESCRICAO)"
       " VALUES (3, 3, 'FORNECEDOR')");
  Exec(db,
       "INSERT INTO ZELTA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, UF, CGC,"
       " TIPO_PESSOA, ID_ENTIDADE, ID_TRANSP_PARAMETROS_REGRAS, CRITERIO_APROVACAO_PARCELAS)"
       " SELECT :T, F.RAZAO_SOCIAL, F.UF, F.CGC, 'J', F.ID_ENTIDADE, :P, 'T'"
       "   FROM ZELTA_MAT.FORNECEDOR F WHERE F.CODIGO_FORNECEDOR = :F",
       {{"T", kTransportadoraPlanoDemo},
        {"F", kTransportadorEntradaDemo},
        {"P", kPlanoParcelasTransportadorDemo}});
  const struct {
    int numero;
    double percentual;
    int dias;
  } parcelas[] = {{1, 33.33, 30}, {2, 33.33, 60}, {3, 33.34, 90}};
  for (const auto& p : parcelas)
    Exec(db,
         "INSERT INTO ZELTA_VEN.TRANSP_PARAMETROS_PARCELAS (ID_TRANSP_PARAMETROS_PARCELAS,"
         " ID_TRANSP_PARAMETROS_REGRAS, NUMERO, PERCENTUAL, DIAS_VENCIMENTO)"
         " VALUES (:I, :P, :N, :PC, :D)",
         {{"I", kPlanoParcelasTransportadorDemo * 10 + p.numero},
          {"P", kPlanoParcelasTransportadorDemo},
          {"N", p.numero},
          {"PC", p.percentual},
          {"D", p.dias}});
  Exec(db, "UPDATE ZELTA.CONFIG_ZELTA SET UTILIZA_FECHAMENTO_FIN_FRETE = 1");
  // The notes' titles take the trade-bill species ("DUP").
  Exec(db,
       "UPDATE ZELTA_MAT.CATEGORIA_NOTA_ENTRADA SET SEQUENCIAL_ESPECIE_TITULO ="
       " (SELECT MIN(SEQUENCIAL_ESPECIE_TITULO) FROM ZELTA_FIN.ESPECIE_TITULO"
       "   WHERE CODIGO_ESPECIE = 'DUP') WHERE SEQUENCIAL_ESPECIE_TITULO IS NULL");
}

}  // namespace hostdb
