#include "printouts/ConsultasDuplicata.h"

namespace consultas {

namespace {

// A link R of the invoice NF: to the invoice itself (and to its order, if it has one), or to its
// order without an invoice. A link naming neither (a counter sale's) belongs to no invoice: read
// as both sides' order being none, it would join every invoice without an order.
constexpr const char* kVinculoDaNota =
    "   AND (R.SEQUENCIAL_NOTA_SAIDA = NF.SEQUENCIAL_NOTA_SAIDA\n"
    "        AND NVL(R.SEQUENCIAL_PEDIDO, 0) = NVL(NF.SEQUENCIAL_PEDIDO, 0)\n"
    "     OR R.SEQUENCIAL_NOTA_SAIDA IS NULL AND R.SEQUENCIAL_PEDIDO = NF.SEQUENCIAL_PEDIDO)\n";

// The titles of an invoice: related to it, or to its order without an invoice.
std::string TituloDaNota() {
  return std::string("   AND R.SEQUENCIAL_TITULO_RECEBER = TIT.SEQUENCIAL_TITULO_RECEBER\n") +
         kVinculoDaNota;
}

// The titles with their invoice, client and city; the caller adds its joins.
constexpr const char* kTitulosComCliente =
    "SELECT TIT.SEQUENCIAL_TITULO_RECEBER, TIT.DATA_EMISSAO, TIT.NUMERO_TITULO,\n"
    "       DECODE(E.IMPRESSAO_VENCIMENTO_FAT, 'O', TIT.DATA_VENCIMENTO_ORIGINAL,\n"
    "              TIT.DATA_VENCIMENTO) DATA_VENCIMENTO,\n"
    "       TIT.DESCONTO, TIT.VALOR, TIT.DATA_DESCONTO, NF.SEQUENCIAL_NOTA_SAIDA, "
    "NF.NOTA_SAIDA,\n"
    "       CLI.RAZAO_SOCIAL, CLI.ENDERECO || ' ' || CLI.NUMERO ENDERECO, CLI.CEP, CLI.CGC,\n"
    "       CLI.INSCRICAO_ESTADUAL, CID.DESCRICAO, CID.UF\n"
    "  FROM ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER R, ZELTA_FIN.TITULO_RECEBER TIT,\n"
    "       ZELTA_MAT.NOTA_SAIDA NF, ZELTA_FIN.CLIENTE CLI, ZELTA_FIN.CIDADE CID,\n"
    "       ZELTA_FIN.ESPECIE_COBRANCA E";

}  // namespace

const std::string& ImpressaoDuplicata() {
  static const std::string s = std::string(kTitulosComCliente) + ", ZELTA.CONFIG_ZELTA C\n" +
                               " WHERE E.ID_ESPECIE_COBRANCA = TIT.ID_ESPECIE_COBRANCA\n" +
                               TituloDaNota() +
                               "   AND CLI.CODIGO_CLIENTE = NF.CODIGO_CLIENTE\n"
                               "   AND CID.ID_CIDADE = CLI.CODIGO_CIDADE\n"
                               "   and e.tipo = 'CA'\n";
  return s;
}

const std::string& ImpressaoDuplicataMetodoC() {
  static const std::string s = std::string(kTitulosComCliente) +
                               "\n WHERE E.ID_ESPECIE_COBRANCA(+) = TIT.ID_ESPECIE_COBRANCA\n" +
                               TituloDaNota() +
                               "   AND CLI.CODIGO_CLIENTE = TIT.CODIGO_CLIENTE\n"
                               "   AND CID.ID_CIDADE(+) = CLI.CODIGO_CIDADE\n";
  return s;
}

const std::string& DuplicataZavarudi() {
  static const std::string s =
      std::string(
          "SELECT TIT.SEQUENCIAL_TITULO_RECEBER, TIT.DATA_EMISSAO,\n"
          "       NF.NOTA_SAIDA || '-1' NUMERO_TITULO,\n"
          "       DECODE(E.IMPRESSAO_VENCIMENTO_FAT, 'O', TIT.DATA_VENCIMENTO_ORIGINAL,\n"
          "              TIT.DATA_VENCIMENTO) DATA_VENCIMENTO,\n"
          "       TIT.DESCONTO, NF.VALOR_TOTAL VALOR, TIT.DATA_DESCONTO, "
          "NF.SEQUENCIAL_NOTA_SAIDA,\n"
          "       NF.NOTA_SAIDA, CLI.RAZAO_SOCIAL, CLI.ENDERECO || ' ' || CLI.NUMERO ENDERECO,\n"
          "       CLI.CEP, CLI.CGC, CLI.INSCRICAO_ESTADUAL, CID.DESCRICAO, CID.UF\n"
          "  FROM ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER R, ZELTA_FIN.TITULO_RECEBER TIT,\n"
          "       ZELTA_MAT.NOTA_SAIDA NF, ZELTA_FIN.CLIENTE CLI, ZELTA_FIN.CIDADE CID,\n"
          "       ZELTA_FIN.ESPECIE_COBRANCA E\n"
          " WHERE E.ID_ESPECIE_COBRANCA(+) = TIT.ID_ESPECIE_COBRANCA\n") +
      TituloDaNota() +
      "   AND CLI.CODIGO_CLIENTE = NF.CODIGO_CLIENTE\n"
      "   AND CID.ID_CIDADE(+) = CLI.CODIGO_CIDADE\n";
  return s;
}

const std::string& DuplicataSemTitulo() {
  static const std::string s =
      "SELECT NF.DATA_EMISSAO, NF.NOTA_SAIDA NUMERO_TITULO,\n"
      "       NF.DATA_EMISSAO + PC.QUANTIDADE_DIAS DATA_VENCIMENTO, NF.DESCONTO,\n"
      "       NF.VALOR_TOTAL VALOR, '' DATA_DESCONTO, NF.SEQUENCIAL_NOTA_SAIDA, NF.NOTA_SAIDA,\n"
      "       CLI.RAZAO_SOCIAL, CLI.ENDERECO || ' ' || CLI.NUMERO ENDERECO, CLI.CEP, CLI.CGC,\n"
      "       CLI.INSCRICAO_ESTADUAL, CLI.CIDADE DESCRICAO, CLI.UF\n"
      "  FROM ZELTA_MAT.NOTA_SAIDA NF, ZELTA_FIN.CLIENTE CLI, ZELTA_FIN.CIDADE CID,\n"
      "       ZELTA_VEN.PEDIDO P, ZELTA_VEN.CONDICAO_PAGAMENTO CP, ZELTA_VEN.PARCELA_CONDICAO PC\n"
      " WHERE CLI.CODIGO_CLIENTE = NF.CODIGO_CLIENTE\n"
      "   AND CID.ID_CIDADE(+) = CLI.CODIGO_CIDADE\n"
      "   AND P.SEQUENCIAL_PEDIDO = NF.SEQUENCIAL_PEDIDO\n"
      "   AND CP.SEQUENCIAL_CONDICAO_PAGAMENTO = P.SEQUENCIAL_CONDICAO_PAGAMENTO\n"
      "   AND PC.SEQUENCIAL_CONDICAO_PAGAMENTO = CP.SEQUENCIAL_CONDICAO_PAGAMENTO\n";
  return s;
}

const std::string& ImpressaoDuplicataQuistal() {
  static const std::string s =
      std::string(
          "SELECT TIT.SEQUENCIAL_TITULO_RECEBER, TIT.DATA_EMISSAO, TIT.NUMERO_TITULO,\n"
          "       TIT.DATA_VENCIMENTO, TIT.DESCONTO, TIT.VALOR VALOR_DUPLICATA, "
          "TIT.DATA_DESCONTO,\n"
          "       TIT.MORA_DIARIA, NF.SEQUENCIAL_NOTA_SAIDA, NF.NOTA_SAIDA,\n"
          "       NF.VALOR_TOTAL VALOR_NOTA_SAIDA, CLI.RAZAO_SOCIAL,\n"
          "       CLI.ENDERECO || ' ' || CLI.NUMERO ENDERECO, CLI.CEP, CLI.CGC,\n"
          "       CLI.INSCRICAO_ESTADUAL, CLI.TIPO_PESSOA, CLI.CIDADE DESCRICAO, CLI.UF,\n"
          "       DECODE(CLI.ENDERECO_COBRANCA, NULL, CLI.ENDERECO || ' ' || CLI.NUMERO,\n"
          "              CLI.ENDERECO_COBRANCA || ' ' || CLI.NUMERO_COBRANCA) ENDERECO_COBRANCA,\n"
          "       NVL(CLI.CIDADE_COBRANCA, CLI.CIDADE) PRACA_PAGAMENTO,\n"
          "       NVL(CLI.UF_COBRANCA, CLI.UF) UF_COBRANCA, NVL(CLI.CEP_COBRANCA, CLI.CEP) "
          "CEP_COBRANCA\n"
          "  FROM ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER R, ZELTA_FIN.TITULO_RECEBER TIT,\n"
          "       ZELTA_MAT.NOTA_SAIDA NF, ZELTA_FIN.CLIENTE CLI\n"
          " WHERE CLI.CODIGO_CLIENTE = NF.CODIGO_CLIENTE\n") +
      TituloDaNota() +
      "   AND NF.sequencial_nota_saida in ( SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 1)\n"
      " ORDER BY NF.NOTA_SAIDA, TIT.NUMERO_TITULO";
  return s;
}

const std::string& DuplicataSalvenor() {
  static const std::string s =
      std::string(
          "select * \n"
          "  from(  \n"
          "SELECT TIT.SEQUENCIAL_TITULO_RECEBER, TIT.DATA_EMISSAO, TIT.NUMERO_TITULO,\n"
          "       decode(c.impressao_vencimento_fat, 'O', tit.data_vencimento_original, "
          "tit.data_vencimento) data_vencimento,\n"
          "       TIT.DESCONTO, TIT.VALOR, to_char(tit.data_desconto) data_desconto,\n"
          "       NF.SEQUENCIAL_NOTA_SAIDA, NF.NOTA_SAIDA, CLI.RAZAO_SOCIAL,\n"
          "       cli.endereco ||' '|| CLI.NUMERO ENDERECO, CLI.CEP, CLI.CGC, "
          "CLI.INSCRICAO_ESTADUAL,\n"
          "       CID.DESCRICAO, CLI.BAIRRO, CID.UF, 'titulo' tipo\n"
          "  FROM ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER R, ZELTA_FIN.TITULO_RECEBER TIT,\n"
          "       ZELTA_MAT.NOTA_SAIDA NF, ZELTA_FIN.CLIENTE CLI, ZELTA_FIN.CIDADE CID,\n"
          "       ZELTA_FIN.ESPECIE_COBRANCA E, ZELTA.CONFIG_ZELTA C\n"
          " WHERE E.ID_ESPECIE_COBRANCA = TIT.ID_ESPECIE_COBRANCA\n") +
      TituloDaNota() +
      "   AND CLI.CODIGO_CLIENTE = NF.CODIGO_CLIENTE\n"
      "   AND CID.ID_CIDADE = CLI.CODIGO_CIDADE\n"
      "   AND E.TIPO = 'CA'\n"
      ")"
      "where sequencial_nota_saida in ( SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 0) "
      "order by nota_saida, numero_titulo";
  return s;
}

const std::string& NotasSemTitulo() {
  static const std::string s =
      "SELECT NF.NOTA_SAIDA, NF.SEQUENCIAL_NOTA_SAIDA\n"
      "  FROM ZELTA_MAT.NOTA_SAIDA NF\n"
      " WHERE NF.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 0)\n"
      "   AND NOT EXISTS (SELECT 1 FROM ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER R\n"
      "        WHERE 1 = 1\n" +
      std::string(kVinculoDaNota) +
      "        )\n"
      " ORDER BY NF.NOTA_SAIDA";
  return s;
}

const std::string& DuplicataLurvane() {
  static const std::string s =
      "SELECT TITULO.SEQUENCIAL_TITULO_RECEBER, TITULO.NUMERO_TITULO, TITULO.DATA_EMISSAO,\n"
      "       decode(c.impressao_vencimento_fat, 'O', titulo.data_vencimento_original, "
      "titulo.data_vencimento) data_vencimento,\n"
      "       TITULO.VALOR, TITULO.DESCONTO, TITULO.DATA_DESCONTO,\n"
      "       ec.descricao descricao_especie_cobranca, CLI.RAZAO_SOCIAL,\n"
      "       cli.endereco ||' '|| CLI.NUMERO ENDERECO, CLI.CEP, CLI.CGC, CLI.TIPO_PESSOA,\n"
      "       CLI.INSCRICAO_ESTADUAL,\n"
      "       cli.endereco_cobranca ||' '|| CLI.NUMERO_COBRANCA ||DECODE(cli.cep_cobranca, null, "
      "'', ' - CEP.'||cli.cep_cobranca)\n"
      "       ||DECODE(cli.cidade_cobranca, null, '', ' - '|| cli.cidade_cobranca)"
      "||DECODE(cli.uf_cobranca, null, '', '-'||cli.uf_cobranca) praca_pagamento,\n"
      "       decode(cli.bairro_cobranca, NULL, DECODE(cli.bairro, NULL, ' - ', cli.bairro), "
      "cli.bairro_cobranca) bairro_cobranca,\n"
      "       cli.cidade descricao, cli.uf,\n"
      "       decode(rep.codigo_representante, null, '', rep.codigo_representante||' - '"
      "||rep.razao_social) representante,\n"
      "       decode(banco.codigo_banco, null, '', banco.codigo_banco||' - '||banco.nome) banco,\n"
      "       TITULO.ABATIMENTO, to_char(ns.data_saida, 'DD') nota_dia_saida\n"
      "  FROM ZELTA_FIN.TITULO_RECEBER TITULO, ZELTA_FIN.CLIENTE CLI, ZELTA_FIN.REPRESENTANTE "
      "REP,\n"
      "       ZELTA_FIN.BANCO, ZELTA_FIN.ESPECIE_COBRANCA EC, ZELTA.CONFIG_ZELTA C,\n"
      "       ZELTA_MAT.NOTA_SAIDA NS, ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER RT\n"
      " WHERE CLI.CODIGO_CLIENTE(+) = TITULO.CODIGO_CLIENTE\n"
      "   AND REP.CODIGO_REPRESENTANTE(+) = TITULO.CODIGO_REPRESENTANTE\n"
      "   AND BANCO.CODIGO_BANCO(+) = TITULO.CODIGO_BANCO\n"
      "   AND RT.SEQUENCIAL_TITULO_RECEBER(+) = TITULO.SEQUENCIAL_TITULO_RECEBER\n"
      "   AND NS.SEQUENCIAL_NOTA_SAIDA(+) = RT.SEQUENCIAL_NOTA_SAIDA\n"
      "   AND EC.ID_ESPECIE_COBRANCA = TITULO.ID_ESPECIE_COBRANCA\n"
      "   and titulo.data_baixa is null\n"
      // The titles of the invoices the trade-bill action filed under key 1.
      "   AND EXISTS (SELECT 1 FROM ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER R,\n"
      "                             ZELTA_MAT.NOTA_SAIDA NF\n"
      "                WHERE R.SEQUENCIAL_TITULO_RECEBER = TITULO.SEQUENCIAL_TITULO_RECEBER\n" +
      std::string(kVinculoDaNota) +
      "                  AND NF.SEQUENCIAL_NOTA_SAIDA IN\n"
      "                      (SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 1))\n"
      " order by titulo.sequencial_titulo_receber";
  return s;
}

const std::string& TituloObservacao() {
  static const std::string s =
      "select t.id_titulo_receber_observacao, t.sequencial_titulo_receber, t.observacao1,"
      "t.observacao2, t.observacao3, t.observacao4"
      " From Zelta_fin.titulo_receber_observacao t"
      " Where t.sequencial_titulo_receber =:sequencial_titulo_receber"
      " Order by t.id_titulo_receber_observacao";
  return s;
}

const std::string& PropriedadeRuralTitulo() {
  static const std::string s =
      "SELECT p.inscricao_produtor,\n"
      "p.endereco,p.cidade, p.cep, p.uf,\n"
      "tr.sequencial_titulo_receber\n"
      "  FROM ZELTA_FIN.TITULO_RECEBER TR, ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER R,\n"
      "       ZELTA_FIN.VENDA_PDV V, ZELTA_COOP.PROPRIEDADE_RURAL P\n"
      " WHERE R.SEQUENCIAL_TITULO_RECEBER = TR.SEQUENCIAL_TITULO_RECEBER\n"
      "   AND r.Id_Venda_Pdv               = v.Id_Venda_Pdv\n"
      "   AND v.Id_Propriedade_Rural       = p.Id_Propriedade_Rural\n"
      "   AND tr.sequencial_titulo_receber = :p_sequencial_titulo_receber";
  return s;
}

const std::string& AcordoComercialTitulo() {
  static const std::string s =
      " SELECT 1 \n"
      "   FROM zelta_fin.instrucao_titulo i \n"
      "       ,zelta_fin.instrucao_cobranca ic \n"
      "  WHERE ic.codigo_instrucao_cobranca = i.codigo_instrucao_cobranca \n"
      "    AND ic.campo_modificacao = 'A' \n"
      "    AND i.sequencial_titulo_receber = :sequencial_titulo_receber \n"
      "    AND EXISTS (SELECT 1 \n"
      "                  FROM zelta_fin.relacionamento_titulo_receber r, zelta_ven.pedido p,\n"
      "                       zelta_ven.item_pedido ip\n"
      "                 WHERE r.sequencial_titulo_receber = i.sequencial_titulo_receber\n"
      "                   AND p.sequencial_pedido = r.sequencial_pedido\n"
      "                   AND ip.sequencial_pedido = p.sequencial_pedido\n"
      "                   AND ip.desconto_contratual > 0)";
  return s;
}

const std::string& IndiceTitulo() {
  static const std::string s =
      "SELECT zelta_fin.valor_indice( t.codigo_indice, n.data_emissao) valor_indice,\n"
      "       t.sequencial_titulo_receber\n"
      "  FROM ZELTA_FIN.TITULO_RECEBER T, ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER R,\n"
      "       ZELTA_VEN.PEDIDO P, ZELTA_MAT.NOTA_SAIDA N, zelta_fin.indice i\n"
      " WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER\n"
      "   AND P.SEQUENCIAL_PEDIDO = R.SEQUENCIAL_PEDIDO\n"
      "   AND N.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
      "   AND NVL(R.SEQUENCIAL_NOTA_SAIDA, N.SEQUENCIAL_NOTA_SAIDA) = N.SEQUENCIAL_NOTA_SAIDA\n"
      "   AND t.codigo_indice             = i.codigo_indice\n"
      "   AND t.sequencial_titulo_receber = :p_sequencial_titulo_receber";
  return s;
}

const std::string& MarcaDuplicata() {
  static const std::string s =
      "UPDATE zelta_fin.titulo_receber tr\n"
      "SET tr.situacao_duplicata = 'I'\n"
      "WHERE tr.sequencial_titulo_receber = :p_sequencial_titulo_receber\n"
      "AND tr.situacao_duplicata = 'G'";
  return s;
}

}  // namespace consultas
