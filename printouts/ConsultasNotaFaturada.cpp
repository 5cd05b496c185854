#include "printouts/ConsultasNotaFaturada.h"

namespace consultas {

namespace {

// A client column: from the client's entity under billing methods C and F,
// else from the client; empty for a client abroad when vazioExterior.
std::string ColunaCliente(const std::string& entidade, const std::string& cliente,
                          const std::string& alias, bool vazioExterior) {
  std::string e = "DECODE(CONFIG_ZELTA.CALCULO_FATURAMENTO, 'METODO_C', " + entidade +
                  ", 'METODO_F', " + entidade + ", " + cliente + ")";
  if (vazioExterior) e = "DECODE(CLIENTE.UF, 'EX', NULL, " + e + ")";
  return "       " + e + " " + alias + ",\n";
}

std::string CabecalhoNota() {
  return "SELECT NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA.NOTA_SAIDA, "
         "NOTA_SAIDA.SEQUENCIAL_PEDIDO,\n"
         "       NOTA_SAIDA.ESPECIE, NOTA_SAIDA.SERIE, NOTA_SAIDA.DATA_SAIDA,\n"
         "       TO_CHAR(SYSDATE, 'HH24:MI:SS') HORA_SAIDA, NOTA_SAIDA.DATA_EMISSAO,\n"
         "       NOTA_SAIDA.TOTAL_PRODUTOS, NOTA_SAIDA.VALOR_TOTAL, NOTA_SAIDA.OBSERVACOES,\n"
         "       NOTA_SAIDA.FRETE, NOTA_SAIDA.DESPESAS_ACESSORIAS, NOTA_SAIDA.OBSERVACOES_CORPO,\n"
         "       NOTA_SAIDA.QUANTIDADE_VOLUMES, NOTA_SAIDA.ESPECIE_VOLUMES, NOTA_SAIDA.MARCA,\n"
         "       NOTA_SAIDA.SITUACAO, NOTA_SAIDA.SEQUENCIAL_ROMANEIO, "
         "NOTA_SAIDA.VALOR_ICMS_FRETE,\n"
         "       DECODE(NOTA_SAIDA.TIPO_FRETE, 'C', '1', '2') TIPO_FRETE,\n"
         "       NOTA_SAIDA.PESO_BRUTO, NOTA_SAIDA.PESO_LIQUIDO, NOTA_SAIDA.SELO_FISCAL,\n"
         "       ENTIDADE.CODIGO_ENTIDADE || ' - ' || ENTIDADE.NOME NOME_CLIENTE,\n"
         "       ENTIDADE.NOME NOME_ENTIDADE_CLIENTE, CLIENTE.CODIGO_CLIENTE,\n"
         "       CLIENTE.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE, CLIENTE.NOME_FANTAZIA,\n" +
         ColunaCliente("ENTIDADE.ENDERECO || ' ' || ENTIDADE.NUMERO",
                       "CLIENTE.ENDERECO || ' ' || CLIENTE.NUMERO", "ENDERECO_CLIENTE", false) +
         ColunaCliente("ENTIDADE.BAIRRO", "CLIENTE.BAIRRO", "BAIRRO_CLIENTE", false) +
         ColunaCliente("ENTIDADE.CIDADE", "CLIENTE.CIDADE", "CIDADE_CLIENTE", false) +
         ColunaCliente("ENTIDADE.UF", "CLIENTE.UF", "UF_CLIENTE", true) +
         ColunaCliente("ENTIDADE.CEP", "CLIENTE.CEP", "CEP_CLIENTE", true) +
         ColunaCliente("ENTIDADE.FONE", "CLIENTE.FONE", "FONE_CLIENTE", true) +
         ColunaCliente("TRANSLATE(ENTIDADE.CPF_CNPJ, '0123456789.-/', '0123456789')", "CLIENTE.CGC",
                       "CGC_CLIENTE", true) +
         ColunaCliente("ENTIDADE.RG_INSCRICAO", "CLIENTE.INSCRICAO_ESTADUAL",
                       "INSCRICAO_ESTADUAL_CLIENTE", true) +
         "       CLIENTE.TIPO_PESSOA, CLIENTE.SUFRAMA, CLIENTE.DATA_VALIDADE_SUFRAMA,\n"
         "       TRANSPORTADORA.TIPO_PESSOA TIPO_PESSOA_TRANSP,\n"
         "       NOTA_SAIDA.SEQUENCIAL_TRANSPORTADORA,\n"
         "       NVL(TRANSPORTADORA.RAZAO_SOCIAL, 'O PROPRIO') RAZAO_SOCIAL_TRANSPORTADORA,\n"
         "       TRANSPORTADORA.ENDERECO || ' ' || TRANSPORTADORA.NUMERO ENDERECO_TRANSPORTADORA,\n"
         "       TRANSPORTADORA.BAIRRO BAIRRO_TRANSPORTADORA, TRANSPORTADORA.CIDADE "
         "CIDADE_TRANSPORTADORA,\n"
         "       TRANSPORTADORA.CEP CEP_TRANSPORTADORA, TRANSPORTADORA.UF UF_TRANSPORTADORA,\n"
         "       TRANSPORTADORA.CGC CGC_TRANSPORTADORA,\n"
         "       TRANSPORTADORA.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_TRANSP,\n"
         "       TRANSPORTADORA.TELEFONE FONE_TRANSPORTADORA,\n"
         "       ROMANEIO.PLACA_VEICULO, ROMANEIO.TIPO_TRANSPORTE,\n"
         "       NVL(PEDIDO.CODIGO_EMPRESA, NOTA_SAIDA.CODIGO_EMPRESA) CODIGO_EMPRESA,\n"
         "       PEDIDO.NUMERO_PEDIDO, PEDIDO.PEDIDO_CLIENTE, PEDIDO.OBSERVACAO_NOTA,\n"
         "       PEDIDO.CODIGO_REPRESENTANTE, PEDIDO.ORDEM_CARREGAMENTO,\n"
         "       (SELECT MIN(P2.ORDEM_CARREGAMENTO) FROM ZELTA_VEN.PEDIDO P2\n"
         "         WHERE P2.SEQUENCIAL_ROMANEIO = NOTA_SAIDA.SEQUENCIAL_ROMANEIO)"
         " MENOR_ORDEM_CARREGAMENTO,\n"
         "       REPRESENTANTE.NOME_FANTASIA NOME_FANTASIA_REPRESENTANTE,"
         " REPRESENTANTE.FONE FONE_REPRESENTANTE,\n"
         "       REPRESENTANTE.CODIGO_REPRESENTANTE || '-' || REPRESENTANTE.NOME_FANTASIA "
         "REPRESENTANTE_FANTASIA,\n"
         "       ZELTA_VEN.CODIGO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) "
         "CODIGO_NATUREZA_OPERACAO,\n"
         "       ZELTA_VEN.DESCRICAO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) "
         "DESCRICAO_NATUREZA_OPERACAO,\n"
         "       ZELTA_FIS.BASE_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) BASE_ICMS,\n"
         "       ZELTA_FIS.VALOR_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) IMPOSTO_ICMS,\n"
         "       DECODE(ZELTA_FIS.VALOR_IPI(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA), 0, "
         "NOTA_SAIDA.VALOR_IPI,\n"
         "              ZELTA_FIS.VALOR_IPI(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA)) VALOR_TOTAL_IPI,\n"
         "       ZELTA_FIS.BASE_ICMS_SUBSTITUICAO(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) "
         "BASE_ICMS_SUBSTITUICAO,\n"
         "       ZELTA_FIS.VALOR_ICMS_SUBSTITUICAO(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) "
         "IMPOSTO_ICMS_SUBSTITUICAO,\n"
         "       CATEGORIA_PEDIDO.DESCRICAO DESCRICAO_CATEGORIA,\n"
         "       NOTA_SAIDA.SEQUENCIAL_CATEGORIA_PEDIDO CATEGORIA_PEDIDO_NOTA,\n"
         "       CATEGORIA_PEDIDO.SERIE SERIE_CATEGORIA, CATEGORIA_PEDIDO.ESPECIE "
         "ESPECIE_CATEGORIA,\n"
         "       CATEGORIA_PEDIDO.VALIDA_SUFRAMA, ESPECIE_COBRANCA.TIPO,\n"
         "       PEDIDO.DESCONTO_PROMOCIONAL, PEDIDO.SEQUENCIAL_REGIAO_VENDA,\n"
         "       PEDIDO.DATA_EMISSAO DATA_PEDIDO, CATEGORIA_PEDIDO.DESTACA_ICMS,\n"
         "       CATEGORIA_PEDIDO.CATEGORIA_SEROSA, CATEGORIA_PEDIDO.CALCULA_ICMS_SOBRE_FRETE,\n"
         "       NVL(CATEGORIA_PEDIDO.VENDA_ORGAO_PUBLICO, 0) VENDA_ORGAO_PUBLICO,\n"
         // The order's delivery place: the branch's name (its street without one), town, state.
         "       (SELECT NVL(LE.NOME, LE.ENDERECO || ' ' || LE.NUMERO) || ' - ' || LE.CIDADE ||\n"
         "               '/' || LE.UF FROM ZELTA_FIN.LOCAL_ENTREGA LE\n"
         "         WHERE LE.SEQUENCIAL_LOCAL_ENTREGA = PEDIDO.SEQUENCIAL_LOCAL_ENTREGA)"
         " FILIAL_LOCAL_ENTREGA\n";
}

const char* const kDeOndeNota =
    "  FROM ZELTA_MAT.NOTA_SAIDA NOTA_SAIDA, ZELTA_VEN.PEDIDO PEDIDO, ZELTA_FIN.CLIENTE CLIENTE,\n"
    "       ZELTA_VEN.ENTIDADE ENTIDADE, ZELTA_VEN.TRANSPORTADORA TRANSPORTADORA,\n"
    "       ZELTA_VEN.ROMANEIO ROMANEIO, ZELTA_VEN.CATEGORIA_PEDIDO CATEGORIA_PEDIDO,\n"
    "       ZELTA_FIN.ESPECIE_COBRANCA ESPECIE_COBRANCA, ZELTA_FIN.REPRESENTANTE REPRESENTANTE,\n"
    "       ZELTA.CONFIG_ZELTA CONFIG_ZELTA\n"
    " WHERE PEDIDO.SEQUENCIAL_PEDIDO(+) = NOTA_SAIDA.SEQUENCIAL_PEDIDO\n"
    "   AND CLIENTE.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE\n"
    "   AND ENTIDADE.ID_ENTIDADE = CLIENTE.ID_ENTIDADE\n"
    "   AND TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA(+) = NOTA_SAIDA.SEQUENCIAL_TRANSPORTADORA\n"
    "   AND ROMANEIO.SEQUENCIAL_ROMANEIO = NOTA_SAIDA.SEQUENCIAL_ROMANEIO\n"
    "   AND CATEGORIA_PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO = NOTA_SAIDA.SEQUENCIAL_CATEGORIA_PEDIDO\n"
    "   AND ESPECIE_COBRANCA.ID_ESPECIE_COBRANCA(+) = PEDIDO.ID_ESPECIE_COBRANCA\n"
    "   AND REPRESENTANTE.CODIGO_REPRESENTANTE(+) = PEDIDO.CODIGO_REPRESENTANTE";

// Every receivable title of the invoice's order that belongs to this invoice
// or to none.
const char* const kTitulosDaNota =
    "   WHERE T.SEQUENCIAL_TITULO_RECEBER IN (\n"
    "         SELECT R.SEQUENCIAL_TITULO_RECEBER FROM ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER R\n"
    "          WHERE R.SEQUENCIAL_PEDIDO = :sequencial_pedido\n"
    "            AND (R.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida\n"
    "                 OR R.SEQUENCIAL_NOTA_SAIDA IS NULL))";

const char* const kRenumeraTitulos =
    "  UPDATE ZELTA_FIN.TITULO_RECEBER T\n"
    "     SET NUMERO_TITULO = TO_CHAR(:nota) ||\n"
    "         SUBSTR(T.NUMERO_TITULO, ZELTA.POS(T.NUMERO_TITULO, '-'), LENGTH(T.NUMERO_TITULO))\n";

// The number row only grows: a typed number below it leaves it alone. The counter of the series
// the invoice now holds follows it (an NF counts in the NFE row), under the number table's lock
// already held, so the series never hands the printed number out again.
const char* const kAvancaSequencia =
    "  UPDATE ZELTA_MAT.NOTA_SAIDA_SEQUENCIA\n"
    "     SET SEQUENCIA_NOTA = :nota\n"
    "   WHERE CODIGO_EMPRESA = :empresa AND SEQUENCIA_NOTA < :nota;\n"
    "  UPDATE ZELTA_MAT.NOTA_SAIDA_SEQUENCIA_SERIE S\n"
    "     SET SEQUENCIA_NOTA = :nota\n"
    "   WHERE S.SEQUENCIA_NOTA < :nota\n"
    "     AND EXISTS (SELECT 1 FROM ZELTA_MAT.NOTA_SAIDA N\n"
    "                  WHERE N.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida\n"
    "                    AND S.CODIGO_EMPRESA = N.CODIGO_EMPRESA AND S.SERIE = N.SERIE\n"
    "                    AND S.ESPECIE = DECODE(N.ESPECIE, 'NF', 'NFE', N.ESPECIE));\n"
    "  INSERT INTO ZELTA_MAT.NOTA_SAIDA_SEQUENCIA_SERIE\n"
    "         (CODIGO_EMPRESA, ESPECIE, SERIE, SEQUENCIA_NOTA)\n"
    "  SELECT N.CODIGO_EMPRESA, DECODE(N.ESPECIE, 'NF', 'NFE', N.ESPECIE), N.SERIE, :nota\n"
    "    FROM ZELTA_MAT.NOTA_SAIDA N\n"
    "   WHERE N.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida\n"
    "     AND N.CODIGO_EMPRESA IS NOT NULL AND N.ESPECIE IS NOT NULL AND N.SERIE IS NOT NULL\n"
    "     AND NOT EXISTS (SELECT 1 FROM ZELTA_MAT.NOTA_SAIDA_SEQUENCIA_SERIE S\n"
    "                      WHERE S.CODIGO_EMPRESA = N.CODIGO_EMPRESA AND S.SERIE = N.SERIE\n"
    "                        AND S.ESPECIE = DECODE(N.ESPECIE, 'NF', 'NFE', N.ESPECIE));\n";

}  // namespace

const std::string& ImprimeNota() {
  static const std::string s = CabecalhoNota() + kDeOndeNota;
  return s;
}

const std::string& ImprimeNotaLurvane() {
  // The rural property's CNPJ is read by the newer layout only. An invoice
  // without a representative on its order is not printed by these layouts.
  static const std::string s = [] {
    std::string t =
        CabecalhoNota() + "       , PROPRIEDADE_RURAL.CNPJ CNPJ_PR\n" + kDeOndeNota +
        "\n   AND PROPRIEDADE_RURAL.ID_PROPRIEDADE_RURAL(+) = NOTA_SAIDA.ID_PROPRIEDADE_RURAL"
        "\n   AND PEDIDO.CODIGO_REPRESENTANTE IS NOT NULL";
    const std::string de = "       ZELTA.CONFIG_ZELTA CONFIG_ZELTA\n";
    t.replace(
        t.find(de), de.size(),
        "       ZELTA.CONFIG_ZELTA CONFIG_ZELTA, ZELTA_COOP.PROPRIEDADE_RURAL PROPRIEDADE_RURAL\n");
    return t;
  }();
  return s;
}

const std::string& ItemNota() {
  static const std::string s =
      "SELECT P.CODIGO_PRODUTO, DECODE(P.TIPO_FRETE, 'F', 2, 'S', 3, 1) TIPO_FRETE,\n"
      "       SUBSTR(DECODE(C.UF, 'EX', NVL(P.DESCRICAO_EXPORTACAO, P.DESCRICAO_FATURAMENTO),\n"
      "                     P.DESCRICAO_FATURAMENTO), 1, 50) DESCRICAO,\n"
      "       I.PESO_LIQUIDO, I.CODIGO_SITUACAO_TRIBUTARIA,\n"
      "       NVL(I.CODIGO_UNIDADE_MEDIDA, P.CODIGO_UNIDADE_MEDIDA) CODIGO_UNIDADE_MEDIDA,\n"
      "       I.QUANTIDADE, I.VALOR_UNITARIO, ROUND(I.PESO_LIQUIDO * I.VALOR_UNITARIO, 2) "
      "TOTAL_ITEM,\n"
      "       I.ALIQUOTA_ICMS, I.VALOR_IPI, I.ALIQUOTA_IPI, CF.CODIGO_NCM NBM,\n"
      "       CF.CODIGO_CLASSIFICACAO, CF.CODIGO_NCM CLASSIFICACAO_FISCAL\n"
      "  FROM ZELTA_VEN.ITEM_SAIDA_PRODUTO I, ZELTA_VEN.PRODUTO P, ZELTA_FIS.CLASSIFICACAO_FISCAL "
      "CF,\n"
      "       ZELTA_MAT.NOTA_SAIDA N, ZELTA_FIN.CLIENTE C\n"
      " WHERE P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
      "   AND CF.ID_CLASSIFICACAO_FISCAL(+) = P.ID_CLASSIFICACAO_FISCAL\n"
      "   AND N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA\n"
      "   AND C.CODIGO_CLIENTE = N.CODIGO_CLIENTE\n"
      "   AND I.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA\n"
      "   AND N.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA\n"
      " ORDER BY I.ID_ITEM_SAIDA_PRODUTO";
  return s;
}

const std::string& ItemNotaMetodoC() {
  static const std::string s = [] {
    std::string t = ItemNota();
    const std::string total = "ROUND(I.PESO_LIQUIDO * I.VALOR_UNITARIO, 2) TOTAL_ITEM";
    t.replace(
        t.find(total), total.size(),
        "ROUND(DECODE(P.CODIGO_UNIDADE_MEDIDA_FATURAM, 'UN', I.QUANTIDADE, I.PESO_LIQUIDO) *\n"
        "             (I.VALOR_UNITARIO - I.VALOR_UNITARIO * NVL(I.DESCONTO, 0) / 100), 2) "
        "TOTAL_ITEM");
    return t;
  }();
  return s;
}

namespace {

// Kinds 1 to 9 of the item queries, without their closing: 1 products, 2 the
// discounts other than the kinds given, 3 the load's seal, 4 to 6 the body
// observation in pieces of 130, 7 to 9 the order's delivery place (the
// company's note, the place's name and street, its district, town, postal
// code and state).
std::string ItensENotas(const char* descontosFora) {
  return std::string(
      "SELECT * FROM (\n"
      "SELECT 1 TIPO, P.CODIGO_PRODUTO, P.SEQUENCIAL_PRODUTO,\n"
      "       SUBSTR(DECODE(C.UF, 'EX', NVL(P.DESCRICAO_EXPORTACAO, P.DESCRICAO_FATURAMENTO),\n"
      "                     P.DESCRICAO_FATURAMENTO), 1, 50) DESCRICAO,\n"
      "       I.PESO_LIQUIDO, I.QUANTIDADE, I.VALOR_UNITARIO,\n"
      "       ROUND(DECODE(P.CODIGO_UNIDADE_MEDIDA_FATURAM, NULL, I.PESO_LIQUIDO, I.QUANTIDADE) *\n"
      "             (I.VALOR_UNITARIO - I.VALOR_UNITARIO * NVL(I.DESCONTO, 0) / 100), 2) "
      "TOTAL_ITEM,\n"
      "       I.ALIQUOTA_ICMS, I.CODIGO_SITUACAO_TRIBUTARIA, CF.CODIGO_CLASSIFICACAO,\n"
      "       NVL(I.CODIGO_UNIDADE_MEDIDA, P.CODIGO_UNIDADE_MEDIDA) CODIGO_UNIDADE_MEDIDA,\n"
      "       P.CODIGO_UNIDADE_MEDIDA_FATURAM, DECODE(P.TIPO_FRETE, 'F', 2, 'S', 3, 1) "
      "TIPO_FRETE,\n"
      "       CAST(NULL AS VARCHAR2(400)) OBSERVACAO_CORPO, 0 DESCONTO_SUFRAMA,\n"
      "       I.ID_ITEM_SAIDA_PRODUTO ORDEM\n"
      "  FROM ZELTA_VEN.ITEM_SAIDA_PRODUTO I, ZELTA_VEN.PRODUTO P, ZELTA_FIS.CLASSIFICACAO_FISCAL "
      "CF,\n"
      "       ZELTA_MAT.NOTA_SAIDA N, ZELTA_FIN.CLIENTE C\n"
      " WHERE P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
      "   AND CF.ID_CLASSIFICACAO_FISCAL(+) = P.ID_CLASSIFICACAO_FISCAL\n"
      "   AND N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA\n"
      "   AND C.CODIGO_CLIENTE = N.CODIGO_CLIENTE\n"
      "   AND I.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA\n"
      "UNION ALL\n"
      "SELECT 2, NULL, NULL,\n"
      "       DECODE(D.TIPO, 'PR', 'DESCONTO PROMOCIONAL.....:  ', 'DESCONTO CONCEDIDO.......:  ') "
      "||\n"
      "       TO_CHAR(D.PERCENTUAL) || '%',\n"
      "       NULL, NULL, NULL, D.VALOR, NULL, NULL, NULL, NULL, NULL, 1, NULL, 0, "
      "D.ID_NOTA_SAIDA_DESCONTO\n"
      "  FROM ZELTA_MAT.NOTA_SAIDA_DESCONTO D\n"
      " WHERE D.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA AND D.TIPO NOT IN (" +
      std::string(descontosFora) +
      ")\n"
      "UNION ALL\n"
      "SELECT 3, NULL, NULL, 'NUMERO DO LACRE..........:  ' || R.NUMERO_LACRE,\n"
      "       NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, NULL, 1, NULL, 0, 0\n"
      "  FROM ZELTA_MAT.NOTA_SAIDA N, ZELTA_VEN.ROMANEIO R\n"
      " WHERE N.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA\n"
      "   AND R.SEQUENCIAL_ROMANEIO = N.SEQUENCIAL_ROMANEIO\n"
      "   AND R.NUMERO_LACRE IS NOT NULL AND R.NUMERO_LACRE <> '0'\n"
      "UNION ALL\n"
      "SELECT 3 + K.PARTE, NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, NULL, "
      "1,\n"
      "       SUBSTR(N.OBSERVACOES_CORPO, K.PARTE * 130 - 129, 130), 0, 0\n"
      "  FROM ZELTA_MAT.NOTA_SAIDA N,\n"
      "       (SELECT 1 PARTE FROM DUAL UNION ALL SELECT 2 FROM DUAL UNION ALL SELECT 3 FROM DUAL) "
      "K\n"
      " WHERE N.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA\n"
      "   AND SUBSTR(N.OBSERVACOES_CORPO, K.PARTE * 130 - 129, 130) IS NOT NULL\n"
      "UNION ALL\n"
      "SELECT 7, NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, NULL, 1,\n"
      "       SUBSTR(PA.OBSERVACAO_LOCAL_ENTREGA, 1, 80), 0, 0\n"
      "  FROM ZELTA_MAT.NOTA_SAIDA N, ZELTA_VEN.PEDIDO PE, ZELTA_VEN.PARAMETROS PA\n"
      " WHERE N.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA\n"
      "   AND PE.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO\n"
      "   AND PE.SEQUENCIAL_LOCAL_ENTREGA IS NOT NULL\n"
      "   AND PA.CODIGO_EMPRESA = N.CODIGO_EMPRESA\n"
      "   AND PA.OBSERVACAO_LOCAL_ENTREGA IS NOT NULL\n"
      "UNION ALL\n"
      "SELECT K.TIPO, NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, NULL, 1,\n"
      "       SUBSTR(DECODE(K.TIPO, 8,\n"
      "                     'Local de Entrega: ' || LE.NOME || ' Endereco: ' || LE.ENDERECO ||\n"
      "                     ' ' || LE.NUMERO,\n"
      "                     'Bairro: ' || LE.BAIRRO || ' Cidade: ' || LE.CIDADE || ' Cep: ' ||\n"
      "                     LE.CEP || ' UF: ' || LE.UF), 1, 130), 0, 0\n"
      "  FROM ZELTA_MAT.NOTA_SAIDA N, ZELTA_VEN.PEDIDO PE, ZELTA_FIN.LOCAL_ENTREGA LE,\n"
      "       (SELECT 8 TIPO FROM DUAL UNION ALL SELECT 9 FROM DUAL) K\n"
      " WHERE N.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA\n"
      "   AND PE.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO\n"
      "   AND LE.SEQUENCIAL_LOCAL_ENTREGA = PE.SEQUENCIAL_LOCAL_ENTREGA\n");
}

// The client's SUFRAMA registration holds for the invoice: its category
// checks it and the registration is valid on the issue date.
const char* const kSuframaValido =
    "   AND C.CODIGO_CLIENTE = N.CODIGO_CLIENTE\n"
    "   AND CP.SEQUENCIAL_CATEGORIA_PEDIDO = N.SEQUENCIAL_CATEGORIA_PEDIDO\n"
    "   AND CP.VALIDA_SUFRAMA = 1 AND C.SUFRAMA IS NOT NULL\n"
    "   AND N.DATA_EMISSAO <= C.DATA_VALIDADE_SUFRAMA\n";

// A text row of the invoice's discount of the kind given: its text in
// OBSERVACAO_CORPO, its amount in DESCONTO_SUFRAMA.
std::string NotaDeDesconto(int tipo, const std::string& texto, const char* desconto) {
  return "UNION ALL\n"
         "SELECT " +
         std::to_string(tipo) +
         ", NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, NULL, 1,\n"
         "       " +
         texto +
         ", D.VALOR, D.ID_NOTA_SAIDA_DESCONTO\n"
         "  FROM ZELTA_MAT.NOTA_SAIDA_DESCONTO D\n"
         " WHERE D.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA AND D.TIPO = '" +
         desconto + "'\n";
}

}  // namespace

const std::string& ItemNotaFrig() {
  // Besides the common kinds: 10 the SUFRAMA ICMS discount, 11 the waived
  // ICMS, 12 and 13 the PIS and COFINS SUFRAMA discounts; none of these is
  // also a discount row.
  static const std::string s =
      ItensENotas("'ES', 'SF', 'IC', 'SP', 'SC'") +
      "UNION ALL\n"
      "SELECT 10, NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, NULL, 1,\n"
      "       'Desconto Referente ICMS Suframa', D.VALOR, 0\n"
      "  FROM ZELTA_MAT.NOTA_SAIDA_DESCONTO D, ZELTA_MAT.NOTA_SAIDA N, ZELTA_FIN.CLIENTE C,\n"
      "       ZELTA_VEN.CATEGORIA_PEDIDO CP\n"
      " WHERE D.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA AND D.TIPO = 'SF'\n"
      "   AND N.SEQUENCIAL_NOTA_SAIDA = D.SEQUENCIAL_NOTA_SAIDA\n" +
      kSuframaValido + NotaDeDesconto(11, "'ICMS DISPENSADO'", "IC") +
      NotaDeDesconto(12,
                     "'Desconto Referente PIS Suframa: ' ||\n"
                     "       TRIM(TO_CHAR(D.PERCENTUAL, '990.00')) || '%'",
                     "SP") +
      NotaDeDesconto(13,
                     "'Desconto Referente Cofins Suframa: ' ||\n"
                     "       TRIM(TO_CHAR(D.PERCENTUAL, '990.00')) || '%'",
                     "SC") +
      ") X ORDER BY X.TIPO, X.CODIGO_PRODUTO, X.ORDEM";
  return s;
}

namespace {

std::string ObservacoesGrupo(int largura);

// The common kinds, 10 the SUFRAMA discount with the ICMS rate of the
// products' group (the discount's own percentage when no group row holds a
// rate) and 11 the client's SUFRAMA code, both while the registration holds
// and the invoice has its SUFRAMA discount; on the product rows the nature of
// operation of the product's ICMS group for the order's category and the
// region of the client's state (a whole number, or with its decimal); the
// products first by code, then the other rows by kind; more rows after them
// when given.
std::string ItensPorProduto(const std::string& mais) {
  std::string t = ItensENotas("'ES', 'SF'");
  const std::string inicio = "SELECT * FROM (\n";
  t.replace(0, inicio.size(),
            "SELECT X.*, CASE WHEN X.CODIGO_PRODUTO IS NULL THEN NULL ELSE\n"
            "       (SELECT MAX(DECODE(IG2.CODIGO_NATUREZA_OPERACAO,\n"
            "                          TRUNC(IG2.CODIGO_NATUREZA_OPERACAO),\n"
            "                          TO_CHAR(IG2.CODIGO_NATUREZA_OPERACAO, 'FM9999'),\n"
            "                          TO_CHAR(IG2.CODIGO_NATUREZA_OPERACAO, 'FM9999.9')))\n"
            "          FROM ZELTA_VEN.PRODUTO P2, ZELTA_MAT.NOTA_SAIDA N2, ZELTA_VEN.PEDIDO PE2,\n"
            "               ZELTA_FIN.CLIENTE C2, ZELTA_MAT.ESTADO E2, ZELTA_VEN.ITEM_GRUPO_ICMS "
            "IG2\n"
            "         WHERE P2.SEQUENCIAL_PRODUTO = X.SEQUENCIAL_PRODUTO\n"
            "           AND N2.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA\n"
            "           AND PE2.SEQUENCIAL_PEDIDO = N2.SEQUENCIAL_PEDIDO\n"
            "           AND C2.CODIGO_CLIENTE = N2.CODIGO_CLIENTE AND E2.UF = C2.UF\n"
            "           AND IG2.SEQUENCIAL_GRUPO_ICMS = P2.SEQUENCIAL_GRUPO_ICMS\n"
            "           AND IG2.SEQUENCIAL_CATEGORIA_PEDIDO = PE2.SEQUENCIAL_CATEGORIA_PEDIDO\n"
            "           AND IG2.DESTINO = E2.CODIGO_REGIAO_UF) END"
            " CODIGO_NATUREZA_OPERACAO\n"
            "  FROM (\n");
  const std::string suframa =
      "UNION ALL\n"
      "SELECT 10, NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, NULL, 1,\n"
      "       'Desconto de ' || TRIM(TO_CHAR(NVL(\n"
      "         (SELECT MAX(IG.ALIQUOTA)\n"
      "            FROM ZELTA_VEN.ITEM_SAIDA_PRODUTO I, ZELTA_VEN.PRODUTO P, ZELTA_MAT.ESTADO E,\n"
      "                 ZELTA_VEN.ITEM_GRUPO_ICMS IG\n"
      "           WHERE I.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA\n"
      "             AND P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO AND E.UF = C.UF\n"
      "             AND IG.SEQUENCIAL_GRUPO_ICMS = P.SEQUENCIAL_GRUPO_ICMS\n"
      "             AND IG.SEQUENCIAL_CATEGORIA_PEDIDO = N.SEQUENCIAL_CATEGORIA_PEDIDO\n"
      "             AND IG.DESTINO = E.CODIGO_REGIAO_UF AND IG.ALIQUOTA > 0),\n"
      "         D.PERCENTUAL), '990.00')) || '% (Art. 84 do anexo I do RICMS)', D.VALOR, 0\n"
      "  FROM ZELTA_MAT.NOTA_SAIDA_DESCONTO D, ZELTA_MAT.NOTA_SAIDA N, ZELTA_FIN.CLIENTE C,\n"
      "       ZELTA_VEN.CATEGORIA_PEDIDO CP\n"
      " WHERE D.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA AND D.TIPO = 'SF'\n"
      "   AND N.SEQUENCIAL_NOTA_SAIDA = D.SEQUENCIAL_NOTA_SAIDA\n" +
      std::string(kSuframaValido) +
      "UNION ALL\n"
      "SELECT 11, NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, NULL, 1,\n"
      "       'Cod. Suframa: ' || C.SUFRAMA, 0, 0\n"
      "  FROM ZELTA_MAT.NOTA_SAIDA N, ZELTA_FIN.CLIENTE C, ZELTA_VEN.CATEGORIA_PEDIDO CP\n"
      " WHERE N.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA\n" +
      kSuframaValido +
      "   AND EXISTS (SELECT 1 FROM ZELTA_MAT.NOTA_SAIDA_DESCONTO D\n"
      "                WHERE D.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA AND D.TIPO = "
      "'SF')\n";
  return t + suframa + mais +
         ") X ORDER BY CASE WHEN X.CODIGO_PRODUTO IS NULL THEN 1 ELSE 0 END, X.CODIGO_PRODUTO,"
         " X.TIPO, X.ORDEM";
}

}  // namespace

const std::string& ItemNotaRunegat() {
  static const std::string s = ItensPorProduto("");
  return s;
}

const std::string& ItemNotaGeral() {
  // Kind 12: each ICMS-group observation of the invoice's products.
  static const std::string s = [] {
    std::string grupo = ObservacoesGrupo(450);
    grupo = grupo.substr(grupo.find("  FROM "));
    return ItensPorProduto(
        "UNION ALL\n"
        "SELECT DISTINCT 12, NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, NULL,"
        " 1,\n"
        "       SUBSTR(REPLACE(IG.OBSERVACAO, CHR(13), ''), 1, 450), 0, 0\n" +
        grupo + "\n");
  }();
  return s;
}

std::string ObservacaoQuimica(bool clienteDoPedido) {
  return std::string(
             "SELECT /*PRG#6811*/ DISTINCT REPLACE(SUBSTR(ITEM_GRUPO_ICMS.OBSERVACAO,1,150),"
             "CHR(13),'') OBSERVACAO\n"
             "  FROM ZELTA_MAT.ESTADO ESTADO, ZELTA_VEN.PRODUTO PRODUTO, ZELTA_FIN.CLIENTE "
             "CLIENTE,\n"
             "       ZELTA_VEN.PEDIDO PEDIDO, ZELTA_MAT.NOTA_SAIDA NOTA_SAIDA,\n"
             "       ZELTA_VEN.ITEM_SAIDA_PRODUTO ITEM_SAIDA_PRODUTO,"
             " ZELTA_VEN.ITEM_GRUPO_ICMS ITEM_GRUPO_ICMS\n"
             " WHERE ITEM_SAIDA_PRODUTO.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA\n"
             "   AND PRODUTO.SEQUENCIAL_PRODUTO = ITEM_SAIDA_PRODUTO.SEQUENCIAL_PRODUTO\n"
             "   AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA = ITEM_SAIDA_PRODUTO.SEQUENCIAL_NOTA_SAIDA\n"
             "   AND PEDIDO.SEQUENCIAL_PEDIDO = NOTA_SAIDA.SEQUENCIAL_PEDIDO\n"
             "   AND ITEM_GRUPO_ICMS.SEQUENCIAL_CATEGORIA_PEDIDO = "
             "PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO\n"
             "   AND ITEM_GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS = PRODUTO.SEQUENCIAL_GRUPO_ICMS\n"
             "   AND ITEM_GRUPO_ICMS.DESTINO = ESTADO.CODIGO_REGIAO_UF\n"
             "   AND ESTADO.UF = CLIENTE.UF\n"
             "   AND RTRIM(ITEM_GRUPO_ICMS.OBSERVACAO) IS NOT NULL\n"
             "   AND (ITEM_GRUPO_ICMS.REGIME_RICMS_DECRETO_49113 = 0 OR\n"
             "        (ITEM_GRUPO_ICMS.REGIME_RICMS_DECRETO_49113 = 1 AND"
             " CLIENTE.REGIME_RICMS_DECRETO_49113 = 1))\n") +
         (clienteDoPedido ? "   AND CLIENTE.CODIGO_CLIENTE = PEDIDO.CODIGO_CLIENTE"
                          : "   AND CLIENTE.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE");
}

std::string ObservacaoCorpoPedido(int largura) {
  return "SELECT /*PRG#6811*/ SUBSTR(REPLACE(PEDIDO.OBSERVACAO_CORPO_NOTA,CHR(13),''),1," +
         std::to_string(largura) +
         ") OBSERVACAO\n"
         "  FROM ZELTA_VEN.PEDIDO PEDIDO, ZELTA_MAT.NOTA_SAIDA NOTA_SAIDA\n"
         " WHERE PEDIDO.SEQUENCIAL_PEDIDO = NOTA_SAIDA.SEQUENCIAL_PEDIDO\n"
         "   AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA = :Sequencial_Nota_Saida\n"
         "   AND PEDIDO.OBSERVACAO_CORPO_NOTA IS NOT NULL";
}

const std::string& VencimentosNota() {
  static const std::string s =
      // Each date with the highest number its titles' rows take, the rows
      // numbered in the order the titles were raised.
      "SELECT /*PRG#6811*/ X.DATA_VENCIMENTO, MAX(X.NUM) NUM\n"
      "  FROM (SELECT TR.DATA_VENCIMENTO,\n"
      "               (SELECT COUNT(*) FROM ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER R2\n"
      "                 WHERE R2.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA\n"
      "                   AND R2.SEQUENCIAL_TITULO_RECEBER <= TR.SEQUENCIAL_TITULO_RECEBER) NUM\n"
      "          FROM ZELTA_MAT.NOTA_SAIDA NS, ZELTA_FIN.TITULO_RECEBER TR,\n"
      "               ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER RTR\n"
      "         WHERE NS.CODIGO_EMPRESA = :codigo_empresa\n"
      "           AND NS.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida\n"
      "           AND RTR.SEQUENCIAL_NOTA_SAIDA(+) = NS.SEQUENCIAL_NOTA_SAIDA\n"
      "           AND TR.SEQUENCIAL_TITULO_RECEBER(+) = RTR.SEQUENCIAL_TITULO_RECEBER) X\n"
      " GROUP BY X.DATA_VENCIMENTO ORDER BY X.DATA_VENCIMENTO";
  return s;
}

const std::string& PesquisaEmpresa() {
  static const std::string s =
      "SELECT E.CODIGO_EMPRESA, E.UF UF_EMPRESA, N.UF UF_NOTA\n"
      "  FROM ZELTA_FIS.EMPRESA E, ZELTA_MAT.NOTA_SAIDA N\n"
      " WHERE E.CODIGO_EMPRESA = :codigo_empresa\n"
      "   AND N.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida";
  return s;
}

const std::string& VerificaReducao() {
  static const std::string s =
      "SELECT IG.ALIQUOTA, IG.REDUCAO\n"
      "  FROM ZELTA_VEN.PEDIDO PE, ZELTA_VEN.ITEM_PEDIDO IP, ZELTA_VEN.PRODUTO P,\n"
      "       ZELTA_FIN.CLIENTE C, ZELTA_MAT.ESTADO E, ZELTA_VEN.ITEM_GRUPO_ICMS IG\n"
      " WHERE PE.SEQUENCIAL_PEDIDO = :sequencial_pedido\n"
      "   AND IP.SEQUENCIAL_PEDIDO = PE.SEQUENCIAL_PEDIDO\n"
      "   AND IP.SEQUENCIAL_PRODUTO = :sequencial_produto\n"
      "   AND P.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO\n"
      "   AND C.CODIGO_CLIENTE = PE.CODIGO_CLIENTE AND E.UF = C.UF\n"
      "   AND IG.SEQUENCIAL_GRUPO_ICMS = P.SEQUENCIAL_GRUPO_ICMS\n"
      "   AND IG.SEQUENCIAL_CATEGORIA_PEDIDO = PE.SEQUENCIAL_CATEGORIA_PEDIDO\n"
      "   AND IG.DESTINO = E.CODIGO_REGIAO_UF";
  return s;
}

const std::string& IcmsOrgaoPublico() {
  static const std::string s =
      "SELECT SUM(ROUND((I.BASE_CALCULO - ROUND(I.BASE_CALCULO * IG.REDUCAO / 100, 2)) *\n"
      "                 IG.ALIQUOTA / 100, 2)) VALOR_ICMS\n"
      "  FROM ZELTA_VEN.ITEM_SAIDA_PRODUTO I, ZELTA_VEN.PRODUTO P, ZELTA_MAT.NOTA_SAIDA N,\n"
      "       ZELTA_VEN.PEDIDO PE, ZELTA_FIN.CLIENTE C, ZELTA_MAT.ESTADO E,\n"
      "       ZELTA_VEN.ITEM_GRUPO_ICMS IG\n"
      " WHERE I.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida\n"
      "   AND P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
      "   AND N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA\n"
      "   AND PE.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO\n"
      "   AND C.CODIGO_CLIENTE = N.CODIGO_CLIENTE\n"
      "   AND E.UF = C.UF\n"
      "   AND IG.SEQUENCIAL_CATEGORIA_PEDIDO = PE.SEQUENCIAL_CATEGORIA_PEDIDO\n"
      "   AND IG.SEQUENCIAL_GRUPO_ICMS = P.SEQUENCIAL_GRUPO_ICMS\n"
      "   AND IG.DESTINO = E.CODIGO_REGIAO_UF\n"
      "   AND IG.ALIQUOTA > 0";
  return s;
}

const std::string& BaseReduzida() {
  static const std::string s =
      "SELECT X.ALIQUOTA, 'Base C.Reduz.' || TO_CHAR(X.ALIQUOTA) || '%.R$' OBSERVACAO,\n"
      "       SUM(X.BASE_CALCULO) BASE_CALCULO\n"
      "  FROM (SELECT DISTINCT T.ALIQUOTA, T.BASE_CALCULO\n"
      "          FROM ZELTA_VEN.ITEM_SAIDA_PRODUTO I, ZELTA_VEN.PRODUTO P, ZELTA_MAT.NOTA_SAIDA "
      "N,\n"
      "               ZELTA_VEN.PEDIDO PE, ZELTA_FIN.CLIENTE C, ZELTA_MAT.ESTADO E,\n"
      "               ZELTA_VEN.ITEM_GRUPO_ICMS IG, ZELTA_FIS.TRIBUTACAO_SAIDA T\n"
      "         WHERE I.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida\n"
      "           AND P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
      "           AND N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA\n"
      "           AND PE.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO\n"
      "           AND C.CODIGO_CLIENTE = N.CODIGO_CLIENTE\n"
      "           AND E.UF = C.UF\n"
      "           AND IG.SEQUENCIAL_CATEGORIA_PEDIDO = PE.SEQUENCIAL_CATEGORIA_PEDIDO\n"
      "           AND IG.SEQUENCIAL_GRUPO_ICMS = P.SEQUENCIAL_GRUPO_ICMS\n"
      "           AND IG.DESTINO = E.CODIGO_REGIAO_UF\n"
      "           AND T.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA\n"
      "           AND TRIM(T.OBSERVACOES) IS NOT NULL\n"
      "           AND T.ALIQUOTA > 0 AND IG.REDUCAO > 0) X\n"
      " GROUP BY X.ALIQUOTA";
  return s;
}

const std::string& ItemNotaLurvane() {
  static const std::string s =
      "SELECT * FROM (\n"
      "SELECT I.SEQUENCIAL_ITEM_PEDIDO ORDEM, I.ID_ITEM_SAIDA_PRODUTO, P.CODIGO_PRODUTO,\n"
      "       P.DESCRICAO_FATURAMENTO NOME_PRODUTO, I.QUANTIDADE,\n"
      "       I.VALOR_UNITARIO - I.VALOR_UNITARIO * NVL(I.DESCONTO, 0) / 100 VALOR_UNITARIO,\n"
      "       I.PESO_LIQUIDO,\n"
      "       ROUND(I.PESO_LIQUIDO * (I.VALOR_UNITARIO - I.VALOR_UNITARIO * NVL(I.DESCONTO, 0) / "
      "100), 2)\n"
      "         VALOR_TOTAL_PRODUTO,\n"
      "       NVL(I.CODIGO_UNIDADE_MEDIDA, P.CODIGO_UNIDADE_MEDIDA) CODIGO_UNIDADE_MEDIDA,\n"
      "       I.CODIGO_SITUACAO_TRIBUTARIA, NVL(I.ALIQUOTA_ICMS, 0) ALIQUOTA_ICMS,\n"
      "       NVL(I.ALIQUOTA_IPI, 0) ALIQUOTA_IPI, NVL(I.VALOR_IPI, 0) VALOR_IPI,\n"
      "       CAST(NULL AS VARCHAR2(20)) CODIGO_GRUPO, CAST(NULL AS VARCHAR2(400)) OBSERVACAO\n"
      "  FROM ZELTA_VEN.ITEM_SAIDA_PRODUTO I, ZELTA_VEN.PRODUTO P\n"
      " WHERE P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
      "   AND I.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA\n"
      "UNION ALL\n"
      "SELECT 999999999999, 0, NULL,\n"
      "       DECODE(D.TIPO, 'PR', 'DESCONTO PROMOCIONAL', 'ES', 'DESCONTO ESPECIAL',\n"
      "              'CO', 'DESCONTO CONCEDIDO', 'TR', 'DESCONTO PROMOCIONAL **', ''),\n"
      "       NULL, NULL, NULL, D.VALOR, NULL, NULL, NULL, NULL, NULL, NULL, NULL\n"
      "  FROM ZELTA_MAT.NOTA_SAIDA_DESCONTO D\n"
      " WHERE D.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA\n"
      "UNION ALL\n"
      "SELECT DISTINCT 999999999999, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,\n"
      "       NULL, NULL, NULL, '(' || G.CODIGO_GRUPO || ') ' || IG.OBSERVACAO\n"
      "  FROM ZELTA_VEN.ITEM_SAIDA_PRODUTO I, ZELTA_VEN.PRODUTO P, ZELTA_VEN.GRUPO_ICMS G,\n"
      "       ZELTA_VEN.ITEM_GRUPO_ICMS IG\n"
      " WHERE P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
      "   AND G.SEQUENCIAL_GRUPO_ICMS = P.SEQUENCIAL_GRUPO_ICMS\n"
      "   AND IG.SEQUENCIAL_GRUPO_ICMS = G.SEQUENCIAL_GRUPO_ICMS\n"
      "   AND TRIM(IG.OBSERVACAO) IS NOT NULL\n"
      "   AND I.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA\n"
      ") X ORDER BY X.ORDEM, X.ID_ITEM_SAIDA_PRODUTO DESC";
  return s;
}

const std::string& Fatura() {
  // The original due date where the title's charge kind prints it.
  static const std::string s = [] {
    auto parte = [](const char* data, const char* condicao) {
      return std::string("SELECT T.NUMERO_TITULO, ") + data +
             " DATA_VENCIMENTO, T.VALOR, T.DATA_VENCIMENTO ORDEM_VENCIMENTO,\n"
             "       T.SEQUENCIAL_TITULO_RECEBER\n"
             "  FROM ZELTA_MAT.NOTA_SAIDA N, ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER R,\n"
             "       ZELTA_FIN.TITULO_RECEBER T, ZELTA_FIN.ESPECIE_COBRANCA E\n"
             " WHERE N.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida\n"
             "   AND R.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO\n"
             "   AND (R.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA OR R.SEQUENCIAL_NOTA_SAIDA "
             "IS NULL)\n"
             "   AND T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER\n"
             "   AND E.ID_ESPECIE_COBRANCA(+) = T.ID_ESPECIE_COBRANCA\n"
             "   AND " +
             condicao;
    };
    return "SELECT * FROM (\n" +
           parte("T.DATA_VENCIMENTO_ORIGINAL", "NVL(E.IMPRIME_VENCIMENTO_ORIGINAL, 0) = 1") +
           "\nUNION ALL\n" +
           parte("T.DATA_VENCIMENTO", "NVL(E.IMPRIME_VENCIMENTO_ORIGINAL, 0) <> 1") +
           "\n) X ORDER BY X.ORDEM_VENCIMENTO, X.SEQUENCIAL_TITULO_RECEBER";
  }();
  return s;
}

namespace {

std::string ObservacoesGrupo(int largura) {
  return "SELECT DISTINCT SUBSTR(REPLACE(IG.OBSERVACAO, CHR(13), ''), 1, " +
         std::to_string(largura) +
         ") OBSERVACAO\n"
         "  FROM ZELTA_VEN.ITEM_SAIDA_PRODUTO I, ZELTA_VEN.PRODUTO P, ZELTA_VEN.ITEM_GRUPO_ICMS "
         "IG,\n"
         "       ZELTA_MAT.NOTA_SAIDA N, ZELTA_FIN.CLIENTE C, ZELTA_MAT.ESTADO UF\n"
         " WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA\n"
         "   AND N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA\n"
         "   AND P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
         "   AND IG.SEQUENCIAL_GRUPO_ICMS = P.SEQUENCIAL_GRUPO_ICMS\n"
         "   AND IG.SEQUENCIAL_CATEGORIA_PEDIDO = N.SEQUENCIAL_CATEGORIA_PEDIDO\n"
         "   AND C.CODIGO_CLIENTE = N.CODIGO_CLIENTE\n"
         "   AND UF.UF = C.UF AND IG.DESTINO = UF.CODIGO_REGIAO_UF\n"
         "   AND TRIM(IG.OBSERVACAO) IS NOT NULL";
}

}  // namespace

const std::string& Observacao() {
  static const std::string s =
      ObservacoesGrupo(145) +
      "\nUNION ALL\n"
      "SELECT SUBSTR(REPLACE(N.OBSERVACOES, CHR(13), ''), 1, 145) FROM ZELTA_MAT.NOTA_SAIDA N\n"
      " WHERE N.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA AND N.OBSERVACOES IS NOT NULL";
  return s;
}

const std::string& ObservacaoMetodoC() {
  static const std::string s = ObservacoesGrupo(450);
  return s;
}

const std::string& ObservacaoZavarudi() {
  static const std::string s = ObservacoesGrupo(145);
  return s;
}

const std::string& Parametros() {
  static const std::string s =
      "SELECT IMPRIME_FRETE_NOTA, UTILIZA_SELO_FISCAL, PERCENTUAL_BASE, SERIE, IMPRIME_TIPO_NOTA,\n"
      "       IMPRIME_IPI_NOTA\n"
      "  FROM ZELTA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :codigo_empresa";
  return s;
}

const std::string& Frete() {
  static const std::string s =
      "SELECT N.CODIGO_CLIENTE, F.FRETE, F.ALIQUOTA_ICMS, NVL(F.TIPO_FRETE, 1) TIPO_FRETE\n"
      "  FROM ZELTA_MAT.NOTA_SAIDA N, ZELTA_FIN.CLIENTE C, ZELTA_VEN.FRETE_CIDADE F\n"
      " WHERE N.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA\n"
      "   AND C.CODIGO_CLIENTE = N.CODIGO_CLIENTE\n"
      "   AND F.CODIGO_EMPRESA = N.CODIGO_EMPRESA AND F.CIDADE = C.CIDADE AND F.UF = C.UF\n"
      "   AND NVL(F.TIPO_FRETE, 1) = :tipo_frete";
  return s;
}

const std::string& Resumo() {
  static const std::string s =
      "SELECT DISTINCT DECODE(T.CODIGO_NATUREZA_OPERACAO, TRUNC(T.CODIGO_NATUREZA_OPERACAO),\n"
      "                       TO_CHAR(T.CODIGO_NATUREZA_OPERACAO, 'FM9999'),\n"
      "                       TO_CHAR(T.CODIGO_NATUREZA_OPERACAO, 'FM9999.9')) "
      "CODIGO_NATUREZA_OPERACAO,\n"
      "       T.BASE_CALCULO, T.ALIQUOTA, T.IMPOSTO_DEBITADO, SUBSTR(T.OBSERVACOES, 1, 20) "
      "OBSERVACAO\n"
      "  FROM ZELTA_FIS.TRIBUTACAO_SAIDA T\n"
      " WHERE T.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA\n"
      "   AND T.CODIGO_TIPO_IMPOSTO = 1 AND T.CODIGO_TIPO_TRIBUTACAO = 1";
  return s;
}

const std::string& PesoNota() {
  static const std::string s =
      "SELECT SUM(I.PESO_LIQUIDO) PESO_LIQUIDO,\n"
      "       SUM(I.PESO_LIQUIDO + NVL(I.PESO_EMBALAGEM, 0) * NVL(I.QUANTIDADE, 0)) PESO_BRUTO\n"
      "  FROM ZELTA_VEN.ITEM_SAIDA_PRODUTO I WHERE I.SEQUENCIAL_NOTA_SAIDA = "
      ":SEQUENCIAL_NOTA_SAIDA";
  return s;
}

const std::string& VerificaPauta() {
  static const std::string s =
      "SELECT PRECO FROM ZELTA_VEN.TABELA_PRECO_ITEM\n"
      " WHERE SEQUENCIAL_PRODUTO = :sequencial_produto\n"
      "   AND SEQUENCIAL_TABELA_PRECO = :sequencial_tabela_preco AND PRECO > 0";
  return s;
}

const std::string& VerificaZavarudi() {
  static const std::string s =
      "SELECT 0 QUANTIDADE FROM DUAL WHERE :sequencial_romaneio IS NOT NULL OR 1 = 1";
  return s;
}

const std::string& VerificaDistribuicao() {
  static const std::string s =
      "SELECT 0 QUANTIDADE FROM DUAL WHERE :sequencial_romaneio IS NOT NULL OR 1 = 1";
  return s;
}

const std::string& NotaFiscal() {
  static const std::string s =
      "SELECT N.SEQUENCIAL_NOTA_SAIDA, N.NOTA_SAIDA, N.CODIGO_EMPRESA, N.SITUACAO,\n"
      "       E.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA, E.SIF\n"
      "  FROM ZELTA_MAT.NOTA_SAIDA N, ZELTA_FIS.EMPRESA E\n"
      " WHERE E.CODIGO_EMPRESA = N.CODIGO_EMPRESA\n"
      "   AND N.SEQUENCIAL_ROMANEIO = :sequencial_romaneio\n"
      " ORDER BY N.SEQUENCIAL_NOTA_SAIDA";
  return s;
}

const std::string& AtualizaTitulo() {
  static const std::string s =
      std::string("BEGIN\n") + kRenumeraTitulos + kTitulosDaNota + ";\nEND;";
  return s;
}

const std::string& AtualizaNota() {
  static const std::string s =
      std::string(
          "BEGIN\n"
          "  UPDATE ZELTA_MAT.NOTA_SAIDA SET SITUACAO = 'I', SERIE = '1', NOTA_SAIDA = :nota\n"
          "   WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida;\n"
          "  UPDATE ZELTA_VEN.PEDIDO SET DATA_IMPRESSAO_NOTA = SYSDATE\n"
          "   WHERE SEQUENCIAL_PEDIDO = :sequencial_pedido;\n") +
      kRenumeraTitulos + kTitulosDaNota + "\n     AND T.TITULO_ADIANTAMENTO = 0;\n" +
      kAvancaSequencia + "END;";
  return s;
}

const std::string& AtualizaNotaC() {
  static const std::string s =
      std::string(
          "BEGIN\n"
          "  UPDATE ZELTA_MAT.NOTA_SAIDA\n"
          "     SET SITUACAO = 'I', SERIE = :serie, ESPECIE = :especie, NOTA_SAIDA = :nota\n"
          "   WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida;\n"
          "  UPDATE ZELTA_VEN.PEDIDO SET DATA_IMPRESSAO_NOTA = SYSDATE\n"
          "   WHERE SEQUENCIAL_PEDIDO = :sequencial_pedido;\n") +
      kRenumeraTitulos + kTitulosDaNota + ";\n" + kAvancaSequencia +
      "  UPDATE ZELTA_VEN.CONTA_CORRENTE_ENTIDADE SET DOCUMENTO = TO_CHAR(:nota)\n"
      "   WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida\n"
      "     AND NVL(DOCUMENTO, ' ') <> TO_CHAR(:nota);\n"
      "END;";
  return s;
}

const std::string& AvancaSequencias() {
  static const std::string s = kAvancaSequencia;
  return s;
}

const std::string& NotaComChaveNFe() {
  static const std::string s =
      "SELECT COUNT(*) FROM ZELTA_MAT.NOTA_SAIDA N, ZELTA_NFE.NOTA_FISCAL F,\n"
      "       ZELTA_VEN.PARAMETROS P\n"
      " WHERE N.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida\n"
      "   AND F.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL AND F.CHAVE_ACESSO IS NOT NULL\n"
      "   AND P.CODIGO_EMPRESA = N.CODIGO_EMPRESA AND NVL(P.UTILIZA_NFE, 0) = 1";
  return s;
}

const std::string& AtualizaSituacaoSerie() {
  static const std::string s =
      " BEGIN \n"
      " UPDATE /*PRG#7592*/ ZELTA_MAT.NOTA_SAIDA \n"
      "    SET SITUACAO = 'I', \n"
      "        SERIE    = :serie  \n"
      "  WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida; \n"
      " UPDATE /*PRG#7592*/ ZELTA_VEN.PEDIDO \n"
      "    SET DATA_IMPRESSAO_NOTA = SYSDATE \n"
      "  WHERE SEQUENCIAL_PEDIDO = :sequencial_pedido; \n"
      " END; ";
  return s;
}

const std::string& MarcaNotaFiscal() {
  static const std::string s =
      "UPDATE ZELTA_NFE.NOTA_FISCAL SET SITUACAO = 'A'\n"
      " WHERE ID_NOTA_FISCAL = (SELECT ID_NOTA_FISCAL FROM ZELTA_MAT.NOTA_SAIDA\n"
      "                          WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida)";
  return s;
}

const std::string& Classificacao() {
  static const std::string s =
      " SELECT DISTINCT CF.Codigo_Classificacao Codigo_Classificacao, \n"
      "        CF.CODIGO_NCM Classificacao_Fiscal \n"
      "   FROM Zelta_Fis.Classificacao_Fiscal CF, \n"
      "        ZELTA_VEN.PRODUTO P, \n"
      "        ZELTA_VEN.ITEM_SAIDA_PRODUTO NS \n"
      "  WHERE CF.Id_Classificacao_Fiscal          = P.Id_Classificacao_Fiscal \n"
      "    AND P.Sequencial_Produto                = NS.Sequencial_Produto \n"
      "    AND NS.SEQUENCIAL_NOTA_SAIDA            = :SEQ_NOTA \n"
      "  ORDER BY 1";
  return s;
}

const std::string& Motorista() {
  static const std::string s =
      " SELECT R.SEQUENCIAL_ROMANEIO, \n"
      "        R.CODIGO_MOTORISTA, F.NOME NOME_MOTORISTA \n"
      "   FROM ZELTA_VEN.ROMANEIO R, \n"
      "        ZELTA_RH.FUNCIONARIO F\n"
      "  WHERE R.CODIGO_MOTORISTA     = F.CODIGO_FUNCIONARIO \n"
      "    AND R.SEQUENCIAL_ROMANEIO  = :SEQUENCIAL_ROMANEIO ";
  return s;
}

const std::string& TabelaPauta() {
  static const std::string s = "SELECT C.tabela_pauta  \n  FROM zelta.config_zelta C";
  return s;
}

const std::string& FormataInscricao() {
  static const std::string s =
      "Select zelta.formata_rg_inscricao(:inscricao, :tipo_pessoa, :uf ) "
      "INSCRICAO_ESTADUAL_CLIENTE From DUAL ";
  return s;
}

const std::string& PortaTipoFaturamento() {
  static const std::string s =
      "SELECT porta_impressora FROM ZELTA_VEN.TIPO_FATURAMENTO"
      " WHERE id_tipo_faturamento = :tipo_faturamento";
  return s;
}

const std::string& SerieEmpresa() {
  static const std::string s =
      "select /*PRG#7592*/ controla_numeracao_nota, serie from zelta_ven.parametros \n"
      " where codigo_empresa = :empresa ";
  return s;
}

const std::string& NumeroContrato() {
  static const std::string s =
      "SELECT /*PRG#7592*/ ZELTA_PCP.NUMERO_CONTRATO(N.SEQUENCIAL_NOTA_SAIDA) NUMERO_CONTRATO \n"
      "  FROM ZELTA_MAT.NOTA_SAIDA N\n"
      " WHERE N.SEQUENCIAL_NOTA_SAIDA =:seq_nota_saida";
  return s;
}

const std::string& ObservacaoPedido() {
  static const std::string s =
      " select /*PRG#7592*/ REPLACE(observacao_nota,CHR(13),'') observacao from zelta_ven.pedido \n"
      "  where sequencial_pedido = :sequencial ";
  return s;
}

const std::string& CobrancaCarteira() {
  static const std::string s =
      "Select 1 \n  from zelta_ven.pedido p,\n       zelta_fin.especie_cobranca e\n"
      " where p.sequencial_pedido = :sequencial_pedido \n"
      "   and p.id_especie_cobranca = e.id_especie_cobranca\n   and e.tipo = 'CO' ";
  return s;
}

const std::string& ProximaNota() {
  static const std::string s =
      "Select Max(sequencia_nota) + 1 proxima_nota \n"
      "  from zelta_mat.nota_saida_sequencia \n"
      " where codigo_empresa = :empresa ";
  return s;
}

const std::string& TravaNumeracao() {
  static const std::string s =
      "Begin \nlock table zelta_mat.nota_saida_sequencia in exclusive mode; \nEnd; ";
  return s;
}

const std::string& EmpresasSelecao() {
  static const std::string s =
      "SELECT DISTINCT N.CODIGO_EMPRESA FROM ZELTA_MAT.NOTA_SAIDA N\n"
      " WHERE N.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 0)\n"
      " ORDER BY 1";
  return s;
}

const std::string& LinhaNumeracao() {
  static const std::string s =
      "SELECT COUNT(*) FROM ZELTA_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = :empresa";
  return s;
}

}  // namespace consultas
