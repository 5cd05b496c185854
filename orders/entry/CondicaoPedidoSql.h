#pragma once
// The statement pieces the payment condition and the collection species are read with, shared
// by the fields' exits, the proposals and the look-ups.

namespace condicao_pedido {

// The conditions of the client's situation priced by a table of that number: for "CA" tables
// linked to the condition, for "CO" tables carrying it on an item price, any for "UN".
inline constexpr const char* kPrecificada =
    " AND EXISTS (SELECT 1 FROM ZELTA_VEN.TABELA_PRECO T WHERE T.NUMERO_TABELA = :TABELA"
    "   AND ((T.TIPO_PRECO = 'CA' AND EXISTS (SELECT 1 FROM ZELTA_VEN.TABELA_PRECO_CONDICAO TC"
    "          WHERE TC.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO"
    "            AND TC.SEQUENCIAL_CONDICAO_PAGAMENTO = CP.SEQUENCIAL_CONDICAO_PAGAMENTO))"
    "     OR (T.TIPO_PRECO = 'CO' AND EXISTS (SELECT 1 FROM ZELTA_VEN.ITEM_PRECO IP"
    "          WHERE IP.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO"
    "            AND IP.SEQUENCIAL_CONDICAO_PAGAMENTO = CP.SEQUENCIAL_CONDICAO_PAGAMENTO))"
    "     OR T.TIPO_PRECO = 'UN'))";

inline constexpr const char* kDaSituacao =
    " FROM ZELTA_VEN.CONDICAO_PAGAMENTO CP"
    " JOIN ZELTA_FIN.CONDICAO_SITUACAO CS"
    "   ON CS.SEQUENCIAL_CONDICAO_PAGAMENTO = CP.SEQUENCIAL_CONDICAO_PAGAMENTO"
    " JOIN ZELTA_FIN.CLIENTE C ON C.SEQUENCIAL_SITUACAO_CLIENTE = CS.SEQUENCIAL_SITUACAO_CLIENTE"
    " WHERE C.CODIGO_CLIENTE = :CLIENTE";

// The species E is permitted for the condition key :CONDICAO.
inline constexpr const char* kPermitida =
    "TO_NUMBER(ZELTA_FIN.PKG_ESPECIE_COBRANCA.ESPECIE_COBRANCA_PERMITIDA("
    "E.ID_ESPECIE_COBRANCA, :CONDICAO)) = 1";

}  // namespace condicao_pedido
