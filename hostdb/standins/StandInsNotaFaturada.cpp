// Stand-ins of the database routines the billed-invoice list and its dialogs call:
//   ZELTA_VEN.PKG_PEDIDO.CANCELAR_NOTA_SAIDA(pedido, nota, reimprimir)
//                                             the invoice becomes cancelled ('C'); with
//                                             reimprimir = 1 a copy in 'G' under a new key and
//                                             the next number of its company, series and
//                                             species (ProximoNumeroNotaSaida) takes over its
//                                             items (so the batches stay linked to an invoice)
//   ZELTA_VEN.PKG_NOTA_SAIDA.DESFAZER_FATURAMENTO(romaneio, pedido)
//                                             removes the load's generated ('G') and billed
//                                             ('F') invoices (of
//                                             the order only, when one above 0 is given) with
//                                             their items, titles, title links and NF-e still
//                                             in typing ('D'; one sent raises ORA-20001); their
//                                             orders go back to approved ('A', without billing
//                                             date); a printed invoice among them raises
//                                             ORA-20001
//   ZELTA_VEN.PKG_NOTA_SAIDA.GERA_TITULO(nota, agente, especie, condicao)
//                                             one receivable title of the invoice's total,
//                                             numbered "<invoice number>-1", due 30 days after
//                                             its issue, tied to the invoice and its order
// None commits: the caller's transaction holds their work.
#include <string>
#include <vector>

#include "hostdb/standins/NumeracaoNotaSaida.h"
#include "hostdb/standins/Sql.h"
#include "hostdb/standins/StandIns.h"
#include "platform/data/DBTables.h"
#include "platform/data/StoredCode.h"

namespace hostdb {

namespace {

rtl::Variant CancelarNotaSaida(data::StoredCall& c) {
  data::TDatabase& db = c.Database();
  rtl::Variant nota = c.Arg(1);
  bool reimprimir = !c.Arg(2).IsNull() && c.Arg(2).AsInteger() == 1;
  if (Scalar(db, "SELECT COUNT(*) FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :N",
             {{"N", nota}})
          .AsInteger() == 0)
    data::RaiseApplicationError(20001, "Nota de saída não encontrada.");
  Exec(db, "UPDATE ZELTA_MAT.NOTA_SAIDA SET SITUACAO = 'C' WHERE SEQUENCIAL_NOTA_SAIDA = :N",
       {{"N", nota}});
  if (!reimprimir) return rtl::Variant();
  std::int64_t nova = NextVal(db, "ZELTA_MAT.SQ_NOTA_SAIDA");
  std::int64_t numero = 0;
  {
    data::TQuery q(&db);
    q.SetSQLText(
        "SELECT CODIGO_EMPRESA, ESPECIE, SERIE FROM ZELTA_MAT.NOTA_SAIDA"
        " WHERE SEQUENCIAL_NOTA_SAIDA = :N");
    q.ParamByName("N")->SetValue(nota);
    q.Open();
    numero =
        ProximoNumeroNotaSaida(db, q.FieldByName("CODIGO_EMPRESA")->Value(),
                               q.FieldByName("ESPECIE")->Value(), q.FieldByName("SERIE")->Value());
  }
  Exec(db,
       "INSERT INTO ZELTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA,"
       " SITUACAO, SEQUENCIAL_PEDIDO, CODIGO_CLIENTE, SEQUENCIAL_TRANSPORTADORA,"
       " SEQUENCIAL_CATEGORIA_PEDIDO, SEQUENCIAL_ROMANEIO, CODIGO_NATUREZA_OPERACAO, ESPECIE,"
       " SERIE, DATA_SAIDA, DATA_EMISSAO, TOTAL_PRODUTOS, VALOR_TOTAL, FRETE,"
       " QUANTIDADE_VOLUMES, ESPECIE_VOLUMES, MARCA, PESO_BRUTO, PESO_LIQUIDO, TIPO_FRETE,"
       " OBSERVACOES, OBSERVACOES_CORPO, ORIGEM)"
       " SELECT :NOVA, N.CODIGO_EMPRESA, :NUMERO,"
       "        'G', N.SEQUENCIAL_PEDIDO, N.CODIGO_CLIENTE, N.SEQUENCIAL_TRANSPORTADORA,"
       "        N.SEQUENCIAL_CATEGORIA_PEDIDO, N.SEQUENCIAL_ROMANEIO, N.CODIGO_NATUREZA_OPERACAO,"
       "        N.ESPECIE, N.SERIE, N.DATA_SAIDA, N.DATA_EMISSAO, N.TOTAL_PRODUTOS, N.VALOR_TOTAL,"
       "        N.FRETE, N.QUANTIDADE_VOLUMES, N.ESPECIE_VOLUMES, N.MARCA, N.PESO_BRUTO,"
       "        N.PESO_LIQUIDO, N.TIPO_FRETE, N.OBSERVACOES, N.OBSERVACOES_CORPO, N.ORIGEM"
       "   FROM ZELTA_MAT.NOTA_SAIDA N WHERE N.SEQUENCIAL_NOTA_SAIDA = :N",
       {{"NOVA", nova}, {"NUMERO", numero}, {"N", nota}});
  Exec(db,
       "UPDATE ZELTA_VEN.ITEM_SAIDA_PRODUTO SET SEQUENCIAL_NOTA_SAIDA = :NOVA"
       " WHERE SEQUENCIAL_NOTA_SAIDA = :N",
       {{"NOVA", nova}, {"N", nota}});
  return rtl::Variant();
}

rtl::Variant DesfazerFaturamento(data::StoredCall& c) {
  data::TDatabase& db = c.Database();
  rtl::Variant romaneio = c.Arg(0);
  rtl::Variant pedido = c.Count() > 1 ? c.Arg(1) : rtl::Variant();
  if (pedido.IsNull() || pedido.AsFloat() <= 0) pedido = rtl::Variant(0);
  const std::string filtro =
      " FROM ZELTA_MAT.NOTA_SAIDA N WHERE N.SEQUENCIAL_ROMANEIO = :R"
      "   AND (:P = 0 OR N.SEQUENCIAL_PEDIDO = :P)";
  rtl::Variant impressa = Scalar(
      db, "SELECT MIN(N.NOTA_SAIDA)" + filtro + " AND N.SITUACAO = 'I'",
      {{"R", romaneio}, {"P", pedido}});
  if (!impressa.IsNull())
    data::RaiseApplicationError(
        20001, "A nota " + impressa.AsString() + " já foi impressa; o faturamento não pode ser desfeito.");
  const std::string notas =
      "SELECT N.SEQUENCIAL_NOTA_SAIDA" + filtro + " AND NVL(N.SITUACAO, 'G') IN ('G', 'F')";
  Exec(db,
       "UPDATE ZELTA_VEN.PEDIDO SET SITUACAO = 'A', DATA_FATURAMENTO = NULL"
       " WHERE SEQUENCIAL_PEDIDO IN"
       " (SELECT N.SEQUENCIAL_PEDIDO" + filtro + " AND NVL(N.SITUACAO, 'G') IN ('G', 'F'))",
       {{"R", romaneio}, {"P", pedido}});
  Exec(db,
       "DELETE FROM ZELTA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER IN"
       " (SELECT T.SEQUENCIAL_TITULO_RECEBER FROM ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER T"
       "   WHERE T.SEQUENCIAL_NOTA_SAIDA IN (" + notas + "))",
       {{"R", romaneio}, {"P", pedido}});
  // The weighed batches the removed items held are free again.
  Exec(db,
       "UPDATE ZELTA_VEN.ITEM_PEDIDO_LOTE SET DISTRIBUIDO = 0, ID_ITEM_SAIDA_PRODUTO = NULL"
       " WHERE ID_ITEM_SAIDA_PRODUTO IN (SELECT I.ID_ITEM_SAIDA_PRODUTO FROM"
       " ZELTA_VEN.ITEM_SAIDA_PRODUTO I WHERE I.SEQUENCIAL_NOTA_SAIDA IN (" + notas + "))",
       {{"R", romaneio}, {"P", pedido}});
  for (const char* tabela :
       {"ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER", "ZELTA_VEN.ITEM_SAIDA_PRODUTO"})
    Exec(db,
         std::string("DELETE FROM ") + tabela + " WHERE SEQUENCIAL_NOTA_SAIDA IN (" + notas + ")",
         {{"R", romaneio}, {"P", pedido}});
  // Their NF-e go with them while still in typing; one the manager already sent stays.
  rtl::Variant enviada = Scalar(
      db, "SELECT MIN(NF.NUMERO_DOCUMENTO) FROM ZELTA_NFE.NOTA_FISCAL NF WHERE NF.TIPO_DOCUMENTO = 1"
      " AND NF.SITUACAO <> 'D' AND NF.SEQUENCIAL_NOTA IN (" + notas + ")",
      {{"R", romaneio}, {"P", pedido}});
  if (!enviada.IsNull())
    data::RaiseApplicationError(
        20001, "A NF-e " + enviada.AsString() + " já foi enviada; o faturamento não pode ser desfeito.");
  Exec(db,
       "DELETE FROM ZELTA_NFE.ITEM_NOTA WHERE ID_NOTA_FISCAL IN (SELECT NF.ID_NOTA_FISCAL FROM"
       " ZELTA_NFE.NOTA_FISCAL NF WHERE NF.TIPO_DOCUMENTO = 1 AND NF.SEQUENCIAL_NOTA IN (" + notas + "))",
       {{"R", romaneio}, {"P", pedido}});
  Exec(db,
       "DELETE FROM ZELTA_NFE.NOTA_FISCAL WHERE TIPO_DOCUMENTO = 1 AND SEQUENCIAL_NOTA IN (" + notas + ")",
       {{"R", romaneio}, {"P", pedido}});
  Exec(db, "DELETE FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA IN (" + notas + ")",
       {{"R", romaneio}, {"P", pedido}});
  // The whole load undone: its billed orders left without any invoice are open again (the
  // invoices built by hand may all have been removed before).
  if (pedido.AsFloat() == 0)
    Exec(db,
         "UPDATE ZELTA_VEN.PEDIDO SET SITUACAO = 'A', DATA_FATURAMENTO = NULL"
         " WHERE SEQUENCIAL_ROMANEIO = :R"
         " AND SITUACAO = 'F' AND NOT EXISTS (SELECT 1 FROM ZELTA_MAT.NOTA_SAIDA N"
         " WHERE N.SEQUENCIAL_PEDIDO = ZELTA_VEN.PEDIDO.SEQUENCIAL_PEDIDO"
         " AND NVL(N.SITUACAO, 'G') <> 'C')",
         {{"R", romaneio}});
  return rtl::Variant();
}

rtl::Variant GeraTitulo(data::StoredCall& c) {
  data::TDatabase& db = c.Database();
  std::int64_t titulo = NextVal(db, "ZELTA_FIN.SQ_TITULO_RECEBER");
  if (Exec(db,
           "INSERT INTO ZELTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA,"
           " NUMERO_TITULO, ID_ESPECIE_COBRANCA, VALOR, DATA_VENCIMENTO, CODIGO_CLIENTE,"
           " CODIGO_REPRESENTANTE, DATA_EMISSAO)"
           " SELECT :T, N.CODIGO_EMPRESA, N.NOTA_SAIDA || '-1', :ESPECIE, N.VALOR_TOTAL,"
           "        N.DATA_EMISSAO + 30, N.CODIGO_CLIENTE, :AGENTE, N.DATA_EMISSAO"
           "   FROM ZELTA_MAT.NOTA_SAIDA N WHERE N.SEQUENCIAL_NOTA_SAIDA = :N",
           {{"T", titulo}, {"ESPECIE", c.Arg(2)}, {"AGENTE", c.Arg(1)}, {"N", c.Arg(0)}}) == 0)
    data::RaiseApplicationError(20001, "Nota de saída não encontrada.");
  Exec(db,
       "INSERT INTO ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER (ID_RELACIONAMENTO_TITULO_RECEB,"
       " SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_PEDIDO, SEQUENCIAL_NOTA_SAIDA)"
       " SELECT ZELTA_FIN.SQ_RELACIONAMENTO_TITULO_RECEB.NEXTVAL, :T, N.SEQUENCIAL_PEDIDO,"
       "        N.SEQUENCIAL_NOTA_SAIDA FROM ZELTA_MAT.NOTA_SAIDA N WHERE N.SEQUENCIAL_NOTA_SAIDA = :N",
       {{"T", titulo}, {"N", c.Arg(0)}});
  return rtl::Variant();
}

}  // namespace

void RegisterBilledInvoiceStandIns(data::TDatabase& db) {
  data::StoredCodeRegistry& reg = db.StoredCode();
  reg.Register("ZELTA_VEN.PKG_PEDIDO.CANCELAR_NOTA_SAIDA", CancelarNotaSaida);
  reg.Register("ZELTA_VEN.PKG_NOTA_SAIDA.DESFAZER_FATURAMENTO", DesfazerFaturamento);
  reg.Register("ZELTA_VEN.PKG_NOTA_SAIDA.GERA_TITULO", GeraTitulo);
}

}  // namespace hostdb
