#include "manifests/assembly/Transbordo.h"

#include <set>

#include "frame/DataModuleLibrary.h"
#include "manifests/LinhasAlteradas.h"
#include "platform/data/DBTables.h"

const char* const kSqlPedidosTransbordo =
    "SELECT P.SEQUENCIAL_PEDIDO, P.NUMERO_PEDIDO, P.CODIGO_CLIENTE, P.CODIGO_REPRESENTANTE,\n"
    "       P.SITUACAO, C.RAZAO_SOCIAL, C.NOME_FANTAZIA, C.ENDERECO, C.BAIRRO, C.CGC,\n"
    "       ZELTA_VEN.VALOR_PEDIDO(P.SEQUENCIAL_PEDIDO) VALOR_PEDIDO\n"
    "  FROM ZELTA_VEN.PEDIDO P\n"
    "  JOIN ZELTA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE\n"
    " WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
    " ORDER BY P.NUMERO_PEDIDO";

const char* const kSqlNotasTransbordo =
    "SELECT 0 SELECIONA, P.SEQUENCIAL_PEDIDO, N.SEQUENCIAL_NOTA_SAIDA, N.NOTA_SAIDA DOCUMENTO,\n"
    "       N.ESPECIE, TRUNC(N.DATA_EMISSAO) DATA_EMISSAO, N.VALOR_TOTAL, P.CODIGO_CLIENTE,\n"
    "       C.RAZAO_SOCIAL, C.NOME_FANTAZIA, SE.CODIGO_SETOR_ENTREGA, SE.DESCRICAO SETOR_ENTREGA,\n"
    "       CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN E.CEP ELSE LE.CEP END"
    " CEP_LOCAL_ENTREGA,\n"
    "       CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NULL\n"
    "            THEN NVL(C.ENDERECO, '') || ', ' || NVL(C.NUMERO, '')\n"
    "            ELSE NVL(LE.ENDERECO, '') || ', ' || NVL(LE.NUMERO, '') END"
    " ENDERECO_LOCAL_ENTREGA,\n"
    "       CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN C.BAIRRO ELSE LE.BAIRRO END"
    " BAIRRO_LOCAL_ENTREGA,\n"
    "       CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN CI.CODIGO ELSE LE.CODIGO_CIDADE END"
    " CIDADE_LOCAL_ENTREGA,\n"
    "       CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN NVL(CI.DESCRICAO, C.CIDADE)\n"
    "            ELSE LE.CIDADE END CIDADE,\n"
    "       CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN NVL(CI.UF, C.UF) ELSE LE.UF END"
    " UF_LOCAL_ENTREGA,\n"
    "       C.CODIGO_CIDADE, P.ID_ESPECIE_COBRANCA, EC.DESCRICAO ESPECIE_COBRANCA\n"
    "  FROM ZELTA_MAT.NOTA_SAIDA N\n"
    "  JOIN ZELTA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO\n"
    "  JOIN ZELTA_VEN.ROMANEIO RN ON RN.SEQUENCIAL_ROMANEIO = N.SEQUENCIAL_ROMANEIO\n"
    "  JOIN ZELTA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE\n"
    "  LEFT JOIN ZELTA_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE\n"
    "  LEFT JOIN ZELTA_FIN.CIDADE CI ON CI.ID_CIDADE = C.CODIGO_CIDADE\n"
    "  LEFT JOIN ZELTA_FIN.LOCAL_ENTREGA LE ON LE.SEQUENCIAL_LOCAL_ENTREGA ="
    " P.SEQUENCIAL_LOCAL_ENTREGA\n"
    "        AND LE.CODIGO_CLIENTE = P.CODIGO_CLIENTE\n"
    "  LEFT JOIN ZELTA_VEN.SETOR_ENTREGA SE ON SE.ID_SETOR_ENTREGA = C.ID_SETOR_ENTREGA\n"
    "  LEFT JOIN ZELTA_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA\n"
    " WHERE N.SITUACAO = 'I' AND P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
    "   AND RN.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
    "   AND NOT (NVL(P.REENTREGA, 0) = 1 AND EXISTS (\n"
    "        SELECT 1 FROM ZELTA_VEN.CONTROLE_PEDIDO_ENTREGAS CE\n"
    "         WHERE CE.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
    "           AND CE.SEQUENCIAL_ROMANEIO_REENTREGA = :SEQUENCIAL_ROMANEIO))\n"
    " ORDER BY P.SEQUENCIAL_PEDIDO, N.NOTA_SAIDA";

void TransfereNotas(const std::vector<TNotaTransbordo>& notas, std::int64_t origem,
                    std::int64_t destino) {
  TPedidosAlterados alterados;
  bool romaneioAlterado = false;
  EmTransacao([&] {
    if (!TravaRomaneioAtivo(destino)) {
      romaneioAlterado = true;
      return;
    }
    data::TQuery nota(&Database1());
    nota.SetSQLText(
        "SELECT N.SEQUENCIAL_NOTA_SAIDA FROM ZELTA_MAT.NOTA_SAIDA N\n"
        " WHERE N.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA AND N.SITUACAO = 'I'\n"
        "   FOR UPDATE");
    data::TQuery move(&Database1());
    move.SetSQLText(
        "BEGIN\n"
        "  UPDATE ZELTA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
        "   WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO;\n"
        "  UPDATE ZELTA_MAT.NOTA_SAIDA SET SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
        "   WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA;\n"
        "END;");
    // An order of two invoices moves with the first of them.
    std::set<std::int64_t> movidos;
    for (const TNotaTransbordo& n : notas) {
      nota.Close();
      nota.ParamByName("SEQUENCIAL_NOTA_SAIDA")->SetAsInteger(n.nota);
      nota.Open();
      const bool pedidoNoLugar =
          movidos.count(n.pedido) > 0 || TravaPedidoNoRomaneio(n.pedido, origem);
      if (nota.IsEmpty() || !pedidoNoLugar) {
        alterados.AcrescentaLinha("Nota " + n.documento + " (pedido " + NumeroPedido(n.pedido) +
                                  "): " +
                                  (pedidoNoLugar ? std::string("a nota não está mais emitida")
                                                 : SituacaoAtualPedido(n.pedido)) +
                                  ".");
        continue;
      }
      move.ParamByName("SEQUENCIAL_ROMANEIO")->SetAsInteger(destino);
      move.ParamByName("SEQUENCIAL_PEDIDO")->SetAsInteger(n.pedido);
      move.ParamByName("SEQUENCIAL_NOTA_SAIDA")->SetAsInteger(n.nota);
      move.ExecSQL();
      movidos.insert(n.pedido);
    }
  });
  if (romaneioAlterado) RecusaRomaneioAlterado(destino);
  alterados.Mostra();
}

bool PossuiMetodoFreteTransbordo(const rtl::Variant& transportadora, const rtl::Variant& empresa) {
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT ID_CALCULO_TRANSBORDO FROM ZELTA_VEN.TRANSPORTADORA_FRETE_VENDA\n"
      " WHERE SEQUENCIAL_TRANSPORTADORA = :T AND CODIGO_EMPRESA = :E");
  q.ParamByName("T")->SetValue(transportadora);
  q.ParamByName("E")->SetValue(empresa);
  q.Open();
  return !q.IsEmpty() && !q.Fields()[0]->IsNull();
}
