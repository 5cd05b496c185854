#include "printouts/devolucao/Devolucao.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "frame/routines/Mensagens.h"
#include "frame/routines/Rotinas.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "printouts/devolucao/DevolucaoRunegatTormax.h"

namespace impressao {

namespace {

// One row per selected return: the inbound note, its client (or the client's entity), carrier,
// the note's tax functions and the return's nature.
const std::string& ConsultaCabecalho() {
  static const std::string s =
      "SELECT DEVOLUCAO_CLIENTE.ID_DEVOLUCAO_CLIENTE, DEVOLUCAO_CLIENTE.SITUACAO "
      "SITUACAO_DEVOLUCAO,\n"
      "       DEVOLUCAO_CLIENTE.OBSERVACAO, DEVOLUCAO_CLIENTE.TIPO_NOTA,\n"
      "       DEVOLUCAO_CLIENTE.NUMERO_NOTA_ENTRADA NUMERO_IMPRESSO,\n"
      "       NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA.NOTA_ENTRADA,\n"
      "       NOTA_ENTRADA.CODIGO_EMPRESA, NOTA_ENTRADA.CODIGO_FORNECEDOR, NOTA_ENTRADA.ESPECIE,\n"
      "       NOTA_ENTRADA.SERIE, NOTA_ENTRADA.DATA_ENTRADA, NOTA_ENTRADA.DATA_EMISSAO,\n"
      "       NOTA_ENTRADA.TOTAL_PRODUTOS, NOTA_ENTRADA.VALOR_TOTAL, NOTA_ENTRADA.DESCONTOS "
      "DESCONTO,\n"
      "       NOTA_ENTRADA.FRETE, NOTA_ENTRADA.DESPESAS_ACESSORIAS, 0 QUANTIDADE_VOLUMES,\n"
      "       NOTA_ENTRADA.ESPECIE_VOLUMES, NOTA_ENTRADA.SITUACAO,\n"
      "       DECODE(NOTA_ENTRADA.TIPO_FRETE, 'C', '1', '2') TIPO_FRETE,\n"
      "       NOTA_ENTRADA.SEQUENCIAL_LANCAMENTO, NOTA_ENTRADA.PESO_BRUTO, "
      "NOTA_ENTRADA.PESO_LIQUIDO,\n"
      "       NOTA_ENTRADA.OBSERVACOES, NOTA_ENTRADA.OBSERVACOES OBSERVACOES_CORPO,\n"
      "       NOTA_ENTRADA.ID_PROPRIEDADE_RURAL,\n"
      "       TO_CHAR(SYSDATE, 'HH24:MI:SS') HORA_ENTRADA,\n"
      "       (SELECT SUM(DCI.QUANTIDADE) FROM ZELTA_VEN.DEVOLUCAO_CLIENTE_ITEM DCI,\n"
      "               ZELTA_VEN.DEVOLUCAO_CLIENTE_NOTA DCN\n"
      "         WHERE DCI.ID_DEVOLUCAO_CLIENTE_NOTA = DCN.ID_DEVOLUCAO_CLIENTE_NOTA\n"
      "           AND DCN.ID_DEVOLUCAO_CLIENTE = DEVOLUCAO_CLIENTE.ID_DEVOLUCAO_CLIENTE)"
      " QUANTIDADE_DEVOLVIDA,\n"
      "       CLIENTE.CODIGO_CLIENTE, CLIENTE.SEQUENCIAL_MODELO_ROTULO, "
      "CLIENTE.SEQUENCIAL_REGIAO_VENDA,\n"
      "       ENTIDADE.CODIGO_ENTIDADE || ' - ' || ENTIDADE.NOME RAZAO_SOCIAL_CLIENTE,\n"
      "       CLIENTE.RAZAO_SOCIAL NOME_CLIENTE, CLIENTE.NOME_FANTAZIA,\n"
      "       CLIENTE.ENDERECO || ' ' || CLIENTE.NUMERO ENDERECO_CLIENTE,\n"
      "       CLIENTE.BAIRRO BAIRRO_CLIENTE,\n"
      "       DECODE(CLIENTE.UF, 'EX', '', CLIENTE.INSCRICAO_ESTADUAL) "
      "INSCRICAO_ESTADUAL_CLIENTE,\n"
      "       CLIENTE.CIDADE CIDADE_CLIENTE,\n"
      "       DECODE(CLIENTE.UF, 'EX', '', CLIENTE.CEP) CEP_CLIENTE,\n"
      "       DECODE(CLIENTE.UF, 'EX', '', CLIENTE.UF) UF_CLIENTE,\n"
      "       DECODE(CONFIG_ZELTA.CALCULO_FATURAMENTO, 'METODO_C',\n"
      "              DECODE(ENTIDADE.UF, 'EX', '',\n"
      "                     TRANSLATE(ENTIDADE.CPF_CNPJ, '0123456789.-/', '0123456789')),\n"
      "              DECODE(CLIENTE.UF, 'EX', '', CLIENTE.CGC)) CGC_CLIENTE,\n"
      "       CLIENTE.E_MAIL, CLIENTE.FONE FONE_CLIENTE, CLIENTE.FAX FAX_CLIENTE,\n"
      "       CLIENTE.CEP_COBRANCA, CLIENTE.CIDADE_COBRANCA, CLIENTE.CAIXA_POSTAL,\n"
      "       CLIENTE.ENDERECO_COBRANCA || ' ' || CLIENTE.NUMERO_COBRANCA ENDERECO_COBRANCA,\n"
      "       CLIENTE.BAIRRO_COBRANCA, CLIENTE.UF_COBRANCA, CLIENTE.E_MAIL_COBRANCA,\n"
      "       CLIENTE.FONE_COBRANCA, CLIENTE.FAX_COBRANCA, CLIENTE.CAIXA_POSTAL_COBRANCA,\n"
      "       CLIENTE.CGC CGC_CADASTRO, CLIENTE.TIPO_PESSOA, CLIENTE.CGC_MATRIZ, "
      "CLIENTE.CODIGO_CONTA_CONTABIL, CLIENTE.SUFRAMA,\n"
      "       CLIENTE.LIMITE_CREDITO, CLIENTE.ID_ENTIDADE, CLIENTE.PONTO_REFERENCIA,\n"
      "       TIPO_CLIENTE.DESCRICAO RAMO_ATIVIDADE,\n"
      "       TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA,\n"
      "       DECODE(NOTA_ENTRADA.SEQUENCIAL_TRANSPORTADORA, NULL, 'O PROPRIO',\n"
      "              TRANSPORTADORA.RAZAO_SOCIAL) RAZAO_SOCIAL_TRANSPORTADORA,\n"
      "       TRANSPORTADORA.ENDERECO || ' ' || TRANSPORTADORA.NUMERO ENDERECO_TRANSPORTADORA,\n"
      "       TRANSPORTADORA.BAIRRO BAIRRO_TRANSPORTADORA, TRANSPORTADORA.CIDADE "
      "CIDADE_TRANSPORTADORA,\n"
      "       TRANSPORTADORA.CEP CEP_TRANSPORTADORA, TRANSPORTADORA.UF UF_TRANSPORTADORA,\n"
      "       TRANSPORTADORA.CGC CGC_TRANSPORTADORA,\n"
      "       TRANSPORTADORA.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_TRANSP,\n"
      "       TRANSPORTADORA.TELEFONE FONE_TRANSPORTADORA, TRANSPORTADORA.FAX FAX_TRANSPORTADORA,\n"
      "       NOTA_ENTRADA.PLACA_VEICULO,\n"
      "       ZELTA_MAT.F_NATUREZA_OPERACAO(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA)"
      " CODIGO_NATUREZA_OPERACAO,\n"
      "       ZELTA_MAT.NATUREZA_DEVOLUCAO(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA)"
      " NATUREZA_DEVOLUCAO,\n"
      "       ZELTA_MAT.F_ALIQUOTA_ICMS(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) ALIQUOTA_ICMS,\n"
      "       ZELTA_MAT.F_BASE_ICMS(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) BASE_ICMS,\n"
      "       ZELTA_MAT.F_VALOR_ICMS(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) IMPOSTO_ICMS,\n"
      "       ZELTA_MAT.F_VALOR_IPI(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) VALOR_TOTAL_IPI,\n"
      "       ZELTA_FIS.BASE_ICMS_SUBSTITUICAO_ENTR(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA)"
      " BASE_ICMS_SUBSTITUICAO,\n"
      "       ZELTA_FIS.VALOR_ICMS_SUBSTITUICAO_ENTR(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA)"
      " IMPOSTO_ICMS_SUBSTITUICAO\n"
      "  FROM ZELTA_MAT.NOTA_ENTRADA, ZELTA_FIN.CLIENTE, ZELTA_VEN.TRANSPORTADORA,\n"
      "       ZELTA_FIN.TIPO_CLIENTE, ZELTA_VEN.DEVOLUCAO_CLIENTE, ZELTA.CONFIG_ZELTA,\n"
      "       ZELTA_VEN.ENTIDADE\n"
      " WHERE CLIENTE.CODIGO_CLIENTE = NOTA_ENTRADA.CODIGO_CLIENTE\n"
      "   AND TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA(+) = "
      "NOTA_ENTRADA.SEQUENCIAL_TRANSPORTADORA\n"
      "   AND CLIENTE.SEQUENCIAL_TIPO_CLIENTE = TIPO_CLIENTE.SEQUENCIAL_TIPO_CLIENTE(+)\n"
      "   AND NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA = DEVOLUCAO_CLIENTE.SEQUENCIAL_NOTA_ENTRADA\n"
      "   AND ENTIDADE.ID_ENTIDADE(+) = CLIENTE.ID_ENTIDADE\n"
      "   AND DEVOLUCAO_CLIENTE.ID_DEVOLUCAO_CLIENTE IN"
      " (SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 0)\n"
      " ORDER BY NOTA_ENTRADA.NOTA_ENTRADA, DEVOLUCAO_CLIENTE.ID_DEVOLUCAO_CLIENTE";
  return s;
}

// The returned items with their product and the ICMS group of the referenced invoice's order
// category and client's region.
const std::string& SelectItens() {
  static const std::string s =
      "SELECT DEVOLUCAO_CLIENTE_ITEM.ID_DEVOLUCAO_CLIENTE_ITEM,\n"
      "       DEVOLUCAO_CLIENTE_ITEM.ID_DEVOLUCAO_CLIENTE_NOTA,\n"
      "       DEVOLUCAO_CLIENTE_ITEM.SEQUENCIAL_PRODUTO, DEVOLUCAO_CLIENTE_ITEM.QUANTIDADE,\n"
      "       DEVOLUCAO_CLIENTE_ITEM.VALOR_UNITARIO, DEVOLUCAO_CLIENTE_ITEM.PESO,\n"
      "       DECODE(PRODUTO.CODIGO_UNIDADE_MEDIDA, 'KG',\n"
      "              DEVOLUCAO_CLIENTE_ITEM.PESO * DEVOLUCAO_CLIENTE_ITEM.VALOR_UNITARIO,\n"
      "              DEVOLUCAO_CLIENTE_ITEM.QUANTIDADE * DEVOLUCAO_CLIENTE_ITEM.VALOR_UNITARIO)"
      " VALOR_TOTAL_PRODUTO,\n"
      "       PRODUTO.CODIGO_PRODUTO, PRODUTO.DESCRICAO_FATURAMENTO DESCRICAO_PRODUTO,\n"
      "       PRODUTO.CODIGO_UNIDADE_MEDIDA, PRODUTO.CLASSIFICACAO_FISCAL,\n"
      "       ITEM_GRUPO_ICMS.CODIGO_SITUACAO_TRIBUTARIA, ITEM_GRUPO_ICMS.OBSERVACAO,\n"
      "       PRODUTO.EMBALAGEM, ITEM_SAIDA_PRODUTO.DESCONTO,\n"
      "       ITEM_GRUPO_ICMS.ALIQUOTA ALIQUOTA_ICMS, NOTA_SAIDA.NOTA_SAIDA, 0 VALOR_DESCONTO,\n"
      "       ITEM_SAIDA_PRODUTO.ALIQUOTA_IPI, ITEM_SAIDA_PRODUTO.VALOR_IPI\n"
      "  FROM ZELTA_VEN.DEVOLUCAO_CLIENTE_ITEM, ZELTA_VEN.DEVOLUCAO_CLIENTE_NOTA,\n"
      "       ZELTA_VEN.ITEM_SAIDA_PRODUTO, ZELTA_VEN.PRODUTO, ZELTA_FIN.CLIENTE,\n"
      "       ZELTA_VEN.ITEM_GRUPO_ICMS, ZELTA_VEN.GRUPO_ICMS, ZELTA_MAT.ESTADO, "
      "ZELTA_MAT.NOTA_SAIDA\n"
      " WHERE DEVOLUCAO_CLIENTE_ITEM.ID_DEVOLUCAO_CLIENTE_NOTA ="
      " DEVOLUCAO_CLIENTE_NOTA.ID_DEVOLUCAO_CLIENTE_NOTA\n"
      "   AND DEVOLUCAO_CLIENTE_NOTA.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE\n"
      "   AND DEVOLUCAO_CLIENTE_ITEM.SEQUENCIAL_PRODUTO = PRODUTO.SEQUENCIAL_PRODUTO\n"
      "   AND ITEM_SAIDA_PRODUTO.SEQUENCIAL_NOTA_SAIDA = "
      "DEVOLUCAO_CLIENTE_NOTA.SEQUENCIAL_NOTA_SAIDA\n"
      "   AND ITEM_SAIDA_PRODUTO.SEQUENCIAL_PRODUTO = DEVOLUCAO_CLIENTE_ITEM.SEQUENCIAL_PRODUTO\n"
      "   AND ITEM_SAIDA_PRODUTO.SEQUENCIAL_NOTA_SAIDA = NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA\n"
      "   AND CLIENTE.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE\n"
      "   AND ESTADO.UF = CLIENTE.UF\n"
      "   AND GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS = PRODUTO.SEQUENCIAL_GRUPO_ICMS\n"
      "   AND ITEM_GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS = GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS\n"
      "   AND ITEM_GRUPO_ICMS.DESTINO = ESTADO.CODIGO_REGIAO_UF\n"
      "   AND ITEM_GRUPO_ICMS.SEQUENCIAL_CATEGORIA_PEDIDO = "
      "NOTA_SAIDA.SEQUENCIAL_CATEGORIA_PEDIDO\n";
  return s;
}

// The sales discounts of the referenced invoices, one row each (never the "ES" kind).
const std::string& SelectDescontos() {
  static const std::string s =
      "SELECT 0 ID_DEVOLUCAO_CLIENTE_ITEM, 0 ID_DEVOLUCAO_CLIENTE_NOTA, 0 SEQUENCIAL_PRODUTO,\n"
      "       0 QUANTIDADE, 0 VALOR_UNITARIO, 0 PESO, 0 VALOR_TOTAL_PRODUTO,\n"
      "       NULL CODIGO_PRODUTO,\n"
      "       DECODE(NSD.TIPO, 'PR', 'DESCONTO PROMOCIONAL.....:  ', 'CO',"
      " 'DESCONTO CONCEDIDO.......:  ') ||\n"
      "       TRIM(TO_CHAR(NSD.PERCENTUAL, '990.00')) || '%' DESCRICAO_PRODUTO,\n"
      "       NULL CODIGO_UNIDADE_MEDIDA, NULL CLASSIFICACAO_FISCAL,\n"
      "       NULL CODIGO_SITUACAO_TRIBUTARIA, NULL OBSERVACAO, NULL EMBALAGEM, 0 DESCONTO,\n"
      "       0 ALIQUOTA_ICMS, 0 NOTA_SAIDA, NSD.VALOR VALOR_DESCONTO, 0 ALIQUOTA_IPI, 0 "
      "VALOR_IPI\n"
      "  FROM ZELTA_MAT.NOTA_SAIDA_DESCONTO NSD, ZELTA_VEN.DEVOLUCAO_CLIENTE_NOTA DCN\n"
      " WHERE NSD.SEQUENCIAL_NOTA_SAIDA = DCN.SEQUENCIAL_NOTA_SAIDA\n"
      "   AND NSD.TIPO <> 'ES'\n"
      "   AND DCN.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE\n";
  return s;
}

// Piece n (1 to 3) of 130 characters of a referenced invoice's body observation, a row of
// its own with the columns of the items.
std::string SelectPecaCorpo(int n) {
  const std::string de = std::to_string(1 + 130 * (n - 1));
  const std::string depois = std::to_string(130 * (n - 1));
  return "SELECT 0 ID_DEVOLUCAO_CLIENTE_ITEM, DCN.ID_DEVOLUCAO_CLIENTE_NOTA,\n"
         "       0 SEQUENCIAL_PRODUTO, 0 QUANTIDADE, 0 VALOR_UNITARIO, 0 PESO,\n"
         "       0 VALOR_TOTAL_PRODUTO,\n"
         "       NULL CODIGO_PRODUTO, NULL DESCRICAO_PRODUTO, NULL CODIGO_UNIDADE_MEDIDA,\n"
         "       NULL CLASSIFICACAO_FISCAL, NULL CODIGO_SITUACAO_TRIBUTARIA,\n"
         "       SUBSTR(N.OBSERVACOES_CORPO, " +
         de +
         ", 130) OBSERVACAO, NULL EMBALAGEM,\n"
         "       0 DESCONTO, 0 ALIQUOTA_ICMS, 0 NOTA_SAIDA, 0 VALOR_DESCONTO, 0 ALIQUOTA_IPI,\n"
         "       0 VALOR_IPI, " +
         std::to_string(n) +
         " PECA\n"
         "  FROM ZELTA_MAT.NOTA_SAIDA N, ZELTA_VEN.DEVOLUCAO_CLIENTE_NOTA DCN\n"
         " WHERE N.SEQUENCIAL_NOTA_SAIDA = DCN.SEQUENCIAL_NOTA_SAIDA\n"
         "   AND DCN.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE\n"
         "   AND N.OBSERVACOES_CORPO IS NOT NULL\n"
         "   AND LENGTH(N.OBSERVACOES_CORPO) > " +
         depois + "\n";
}

std::string ConsultaItens(TItensDevolucao tipo) {
  switch (tipo) {
    case TItensDevolucao::Simples:
      return SelectItens() +
             " ORDER BY DEVOLUCAO_CLIENTE_ITEM.ID_DEVOLUCAO_CLIENTE_ITEM,"
             " PRODUTO.DESCRICAO_FATURAMENTO";
    case TItensDevolucao::ComDescontos:
      // Products by code, then the discounts (no code), each kind in a fixed order.
      return "SELECT * FROM (" + SelectItens() + " UNION ALL\n" + SelectDescontos() +
             ") I ORDER BY (CASE WHEN CODIGO_PRODUTO IS NULL THEN 1 ELSE 0 END), CODIGO_PRODUTO,"
             " ID_DEVOLUCAO_CLIENTE_ITEM, DESCRICAO_PRODUTO";
    case TItensDevolucao::DescontosPorDescricao:
      return "SELECT * FROM (" + SelectItens() + " UNION ALL\n" + SelectDescontos() +
             ") I ORDER BY DESCRICAO_PRODUTO, ID_DEVOLUCAO_CLIENTE_NOTA, ID_DEVOLUCAO_CLIENTE_ITEM";
    case TItensDevolucao::ComObservacoesCorpo:
      return "SELECT * FROM (SELECT T.*, 0 PECA FROM (" + SelectItens() + " UNION ALL\n" +
             SelectDescontos() + ") T UNION ALL\n" + SelectPecaCorpo(1) + " UNION ALL\n" +
             SelectPecaCorpo(2) + " UNION ALL\n" + SelectPecaCorpo(3) +
             ") I ORDER BY (CASE WHEN CODIGO_PRODUTO IS NOT NULL THEN 0"
             " WHEN OBSERVACAO IS NULL THEN 1 ELSE 2 END), CODIGO_PRODUTO,"
             " ID_DEVOLUCAO_CLIENTE_ITEM, DESCRICAO_PRODUTO, ID_DEVOLUCAO_CLIENTE_NOTA, PECA,"
             " VALOR_DESCONTO";
  }
  return SelectItens();
}

const char* const kReferencias =
    "SELECT NS.NOTA_SAIDA, NS.DATA_EMISSAO\n"
    "  FROM ZELTA_MAT.NOTA_SAIDA NS, ZELTA_VEN.DEVOLUCAO_CLIENTE_NOTA DCN\n"
    " WHERE NS.SEQUENCIAL_NOTA_SAIDA = DCN.SEQUENCIAL_NOTA_SAIDA\n"
    "   AND DCN.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE\n"
    " ORDER BY NS.NOTA_SAIDA";

// The companies of the invoices the selected returns refer to.
const char* const kEmpresasSelecao =
    "SELECT DISTINCT NS.CODIGO_EMPRESA\n"
    "  FROM ZELTA_MAT.NOTA_SAIDA NS, ZELTA_VEN.DEVOLUCAO_CLIENTE_NOTA DCN\n"
    " WHERE NS.SEQUENCIAL_NOTA_SAIDA = DCN.SEQUENCIAL_NOTA_SAIDA\n"
    "   AND DCN.ID_DEVOLUCAO_CLIENTE IN (SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 0)\n"
    " ORDER BY 1";

const char* const kPropriedade =
    "SELECT NVL(ENDERECO, '0') ENDERECO, NVL(BAIRRO, '0') BAIRRO, NVL(CIDADE, '0') CIDADE,\n"
    "       NVL(CEP, '0') CEP, NVL(UF, '0') UF, NVL(INSCRICAO_PRODUTOR, '0') INSCRICAO_PRODUTOR\n"
    "  FROM ZELTA_COOP.PROPRIEDADE_RURAL WHERE ID_PROPRIEDADE_RURAL = :PROPRIEDADE";

const char* const kNatureza =
    "SELECT NOME FROM ZELTA_MAT.NATUREZA_OPERACAO WHERE CODIGO_NATUREZA_OPERACAO = :NATUREZA";

// The return printed; only while no other workstation printed it meanwhile. A number taken from
// the company's numbering is recorded as taken (null for one kept from the inbound note): the
// unique index over it refuses a second return on that number.
const char* const kMarcaDevolucao =
    "UPDATE ZELTA_VEN.DEVOLUCAO_CLIENTE SET SITUACAO = 'I', NUMERO_NOTA_ENTRADA = :NOTA,\n"
    "       EMPRESA_NUMERO_TOMADO = :EMPRESA_TOMADA, NUMERO_TOMADO = :NUMERO_TOMADO\n"
    " WHERE ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE AND NVL(SITUACAO, ' ') NOT IN ('I', 'C')";

const char* const kSoMarca =
    "UPDATE ZELTA_VEN.DEVOLUCAO_CLIENTE SET SITUACAO = 'I'\n"
    " WHERE ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE AND NVL(SITUACAO, ' ') NOT IN ('I', 'C')";

// The next of the company's series-6 notes, inbound and outbound, of the numbers its
// returns were printed with (which the notes never learn of) and of the series' counter, read
// under the number lock.
const char* const kProximaSerieSeis =
    "SELECT NVL(MAX(NUMERO), 0) + 1 NUMERO_NOTA FROM (\n"
    "  SELECT MAX(SEQUENCIA_NOTA) NUMERO FROM ZELTA_MAT.NOTA_SAIDA_SEQUENCIA_SERIE\n"
    "   WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA AND SERIE = '6' AND ESPECIE = 'NFE'\n"
    "  UNION ALL\n"
    "  SELECT MAX(NOTA_ENTRADA) NUMERO FROM ZELTA_MAT.NOTA_ENTRADA\n"
    "   WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA AND SERIE = '6' AND ESPECIE = 'NF'\n"
    "  UNION ALL\n"
    "  SELECT MAX(NOTA_SAIDA) NUMERO FROM ZELTA_MAT.NOTA_SAIDA\n"
    "   WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA AND SERIE = '6' AND ESPECIE = 'NF'\n"
    "  UNION ALL\n"
    "  SELECT MAX(D.NUMERO_NOTA_ENTRADA) NUMERO\n"
    "    FROM ZELTA_VEN.DEVOLUCAO_CLIENTE D, ZELTA_MAT.NOTA_ENTRADA E\n"
    "   WHERE E.SEQUENCIAL_NOTA_ENTRADA = D.SEQUENCIAL_NOTA_ENTRADA\n"
    "     AND E.CODIGO_EMPRESA = :CODIGO_EMPRESA AND D.SITUACAO = 'I') X";

double ProximaSerieSeis(data::TDatabase& db, long long empresa) {
  data::TQuery q(&db);
  q.SetSQLText(kProximaSerieSeis);
  q.ParamByName("CODIGO_EMPRESA")->SetValue(rtl::Variant(empresa));
  q.Open();
  return q.Eof() ? 1 : q.FieldByName("NUMERO_NOTA")->AsFloat();
}

// The company's number only grows: a form number below it leaves it as it is.
const char* const kSequencia =
    "UPDATE ZELTA_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = :NOTA\n"
    " WHERE CODIGO_EMPRESA = :EMPRESA AND SEQUENCIA_NOTA < :NOTA";

// The counter of the series the printed return's note is in (series 6 for the forms that number
// there, else its inbound note's; an NF counts in the NFE row) follows the form number upwards,
// after the company's row, as the series numbering takes them, so that an invoice or note of the
// series never takes the number of a printed return.
struct TSerieDevolucao {
  std::string atualiza, insere;
};
TSerieDevolucao SerieDevolucao(bool serieSeis) {
  const std::string especie =
      serieSeis ? "'NFE'" : "DECODE(UPPER(E.ESPECIE), 'NF', 'NFE', UPPER(E.ESPECIE))";
  const std::string serie = serieSeis ? "'6'" : "E.SERIE";
  const std::string nota =
      "  FROM ZELTA_VEN.DEVOLUCAO_CLIENTE D, ZELTA_MAT.NOTA_ENTRADA E\n"
      " WHERE D.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE\n"
      "   AND E.SEQUENCIAL_NOTA_ENTRADA = D.SEQUENCIAL_NOTA_ENTRADA\n";
  const std::string daSerie = "   AND S.CODIGO_EMPRESA = E.CODIGO_EMPRESA AND S.ESPECIE = " +
                              especie + " AND S.SERIE = " + serie;
  return {"UPDATE ZELTA_MAT.NOTA_SAIDA_SEQUENCIA_SERIE S SET SEQUENCIA_NOTA = :NOTA\n"
          " WHERE S.SEQUENCIA_NOTA < :NOTA AND EXISTS (SELECT 1\n" +
              nota + daSerie + ")",
          "INSERT INTO ZELTA_MAT.NOTA_SAIDA_SEQUENCIA_SERIE\n"
          "       (CODIGO_EMPRESA, ESPECIE, SERIE, SEQUENCIA_NOTA)\n"
          "SELECT E.CODIGO_EMPRESA, " +
              especie + ", " + serie + ", :NOTA\n" + nota +
              "   AND E.CODIGO_EMPRESA IS NOT NULL\n" +
              (serieSeis ? "" : "   AND E.ESPECIE IS NOT NULL AND E.SERIE IS NOT NULL\n") +
              "   AND NOT EXISTS (SELECT 1 FROM ZELTA_MAT.NOTA_SAIDA_SEQUENCIA_SERIE S\n"
              " WHERE 1 = 1\n" +
              daSerie + ")"};
}

void AvancaSerieDevolucao(data::TDatabase& db, bool serieSeis, double numero,
                          const rtl::Variant& devolucao) {
  static const TSerieDevolucao seis = SerieDevolucao(true), entrada = SerieDevolucao(false);
  const TSerieDevolucao& s = serieSeis ? seis : entrada;
  for (const std::string* sql : {&s.atualiza, &s.insere}) {
    data::TQuery q(&db);
    q.SetSQLText(*sql);
    q.ParamByName("NOTA")->SetValue(rtl::Variant(std::llround(numero)));
    q.ParamByName("ID_DEVOLUCAO_CLIENTE")->SetValue(devolucao);
    q.ExecSQL();
  }
}

std::vector<TRegistro> Linhas(data::TDatabase& db, const std::string& sql, const char* parametro,
                              const rtl::Variant& valor) {
  data::TQuery q(&db);
  q.SetSQLText(sql);
  if (parametro) q.ParamByName(parametro)->SetValue(valor);
  q.Open();
  std::vector<TRegistro> rows;
  for (q.First(); !q.Eof(); q.Next()) rows.emplace_back().Le(q);
  return rows;
}

rtl::Variant Valor(data::TDatabase& db, const std::string& sql) {
  data::TQuery q(&db);
  q.SetSQLText(sql);
  q.Open();
  return q.Eof() ? rtl::Variant() : q.Fields()[0]->Value();
}

std::string NomeForma(const TFormaDevolucao* f) {
  return f->Layout->Nome;
}

// The form of the selection: the companies of the invoices the selected returns refer to
// pick it, and they must pick one.
const TFormaDevolucao& Despacho(data::TDatabase& db, const TFormaDevolucao& forma) {
  if (!forma.Plantas) return forma;
  std::map<const TFormaDevolucao*, std::vector<long long>> destinos;
  for (const TRegistro& r : Linhas(db, kEmpresasSelecao, nullptr, rtl::Variant())) {
    long long e = static_cast<long long>(r.Numero("CODIGO_EMPRESA"));
    const TFormaDevolucao* d = forma.Plantas(e);
    destinos[d ? d : &forma].push_back(e);
  }
  if (destinos.size() <= 1) return destinos.empty() ? forma : *destinos.begin()->first;
  std::string texto =
      "As devoluções selecionadas são de empresas impressas em formulários diferentes (";
  bool primeiro = true;
  for (const auto& [d, empresas] : destinos)
    for (long long e : empresas) {
      texto += (primeiro ? "" : ", ") + std::string("empresa ") + std::to_string(e) + " em " +
               NomeForma(d);
      primeiro = false;
    }
  texto += "). Imprima as devoluções de cada formulário separadamente.";
  throw ERecusa(texto);
}

// 1 when the return's inbound note is the NF-e of a company on NF-e and that NF-e has its
// access key, else 0.
const char* const kNotaComChaveNFe =
    "SELECT COUNT(*) FROM ZELTA_NFE.NOTA_FISCAL F, ZELTA_MAT.NOTA_ENTRADA E,\n"
    "       ZELTA_VEN.PARAMETROS P\n"
    " WHERE E.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
    "   AND F.ORIGEM = 'DS' AND F.SEQUENCIAL_NOTA = E.SEQUENCIAL_NOTA_ENTRADA\n"
    "   AND F.CHAVE_ACESSO IS NOT NULL\n"
    "   AND P.CODIGO_EMPRESA = E.CODIGO_EMPRESA AND NVL(P.UTILIZA_NFE, 0) = 1";

// A return whose own NF-e has its access key keeps the number the key holds: its paper form
// neither takes a number of the company's numbering (the NF-e series would skip it) nor marks it.
bool NumeroDaNFe(data::TDatabase& db, const TRegistro& cab) {
  data::TQuery q(&db);
  q.SetSQLText(kNotaComChaveNFe);
  q.ParamByName("SEQUENCIAL_NOTA_ENTRADA")->SetValue(cab.Valor("SEQUENCIAL_NOTA_ENTRADA"));
  q.Open();
  return q.Fields()[0]->AsInteger() > 0;
}

bool Gravaria(const TFormaDevolucao& f, const TRegistro& cab) {
  std::string propria = cab.Texto("SITUACAO_DEVOLUCAO");
  if (propria == "I" || propria == "C") return false;
  std::string entrada = cab.Texto("SITUACAO");
  if (f.Guarda == TGuardaDevolucao::NaoImpressa) return entrada != "I";
  if (f.Guarda == TGuardaDevolucao::EntradaNemImpressaNemCancelada)
    return entrada != "I" && entrada != "C";
  return true;
}

void Executa(TF_Devolucao_Nota_Saida& janela, data::TDatabase& db, print::TRDprint& rd,
             const TFormaDevolucao& forma, bool viaPreview) {
  const TLayout& lay = *forma.Layout;
  if (viaPreview) {
    rd.Abrir();
  } else {
    rd.Abrir();
    if (lay.Portao == TPortao::Setup || lay.Portao == TPortao::SetupObrigatorio) {
      bool ok = rd.Setup();
      if (!ok && lay.Portao == TPortao::SetupObrigatorio) {
        rd.Fechar();
        rtl::Abort();
      }
      if (!rd.Aberto()) rd.Abrir();
    }
  }
  bool preview = rd.OpcoesPreview.Preview;
  bool imprimirDoPreview = false;
  rd.OnImprimirPreview = nullptr;
  if (preview && rd.OpcoesPreview.BotaoImprimir == print::Ativo)
    rd.OnImprimirPreview = [&] { imprimirDoPreview = true; };
  int previstos = 0;  // numbers a preview shows ahead of the ones it would take
  try {
    // The rural property chosen in the window stands for every client's address.
    std::vector<TRegistro> propriedade =
        Linhas(db, kPropriedade, "PROPRIEDADE", rtl::Variant(janela.PropriedadeRural()));
    std::vector<TRegistro> devolucoes = Linhas(db, ConsultaCabecalho(), nullptr, rtl::Variant());
    for (size_t n = 0; n < devolucoes.size(); ++n) {
      TRegistro cab = devolucoes[n];
      // The printed description is the return nature's; the printed code the note's own.
      std::vector<TRegistro> natureza =
          Linhas(db, kNatureza, "NATUREZA", cab.Valor("NATUREZA_DEVOLUCAO"));
      cab.Define("DESCRICAO_NATUREZA_OPERACAO",
                 natureza.empty() ? rtl::Variant() : natureza.front().Valor("NOME"));
      if (forma.Endereco) {
        forma.Endereco(db, cab);
      } else if (!propriedade.empty()) {
        const TRegistro& p = propriedade.front();
        cab.Define("ENDERECO_CLIENTE", p.Valor("ENDERECO"));
        cab.Define("BAIRRO_CLIENTE", p.Valor("BAIRRO"));
        cab.Define("INSCRICAO_ESTADUAL_CLIENTE", p.Valor("INSCRICAO_PRODUTOR"));
        cab.Define("CIDADE_CLIENTE", p.Valor("CIDADE"));
        cab.Define("CEP_CLIENTE", p.Valor("CEP"));
        cab.Define("UF_CLIENTE", p.Valor("UF"));
      }
      print::TRDprint::TMarca marca = rd.Marca();
      if (n > 0) rd.Novapagina();
      TUnidadeDocumento tx(db);
      try {
        long long empresa = static_cast<long long>(cab.Numero("CODIGO_EMPRESA"));
        bool gravaria = Gravaria(forma, cab) && !NumeroDaNFe(db, cab);
        bool grava = gravaria && !preview;
        bool novoNumero = false;
        if (forma.Numeracao != TNumeracaoDevolucao::Entrada && gravaria) {
          rtl::Variant controla = Valor(db, "SELECT CONTROLA_FORMULARIO FROM ZELTA.CONFIG_ZELTA");
          novoNumero = !controla.IsNull() && controla.AsFloat() == 0;
        }
        // No number is taken for what keeps the inbound note's own.
        if (forma.Numeracao == TNumeracaoDevolucao::TravaSemZeros &&
            (cab.Texto("TIPO_NOTA") == "T" || cab.Texto("SITUACAO") == "I" ||
             cab.Texto("SITUACAO") == "C"))
          novoNumero = false;
        const bool seisZeros = forma.Numeracao == TNumeracaoDevolucao::TravaSemZeros ||
                               forma.Numeracao == TNumeracaoDevolucao::TravaSeisDigitos;
        if (grava) {
          tx.Inicia();
          if (novoNumero) TravaNumeracaoNotas(db);
        }
        // The number goes back to the company's row: a company without one is refused
        // before anything of its return is printed.
        if (gravaria && !forma.SoMarca && !TemNumeracaoNotas(db, empresa))
          throw ERecusa(SemNumeracaoNotas(empresa));
        TContexto ctx;
        ctx.Db = &db;
        ctx.Rd = &rd;
        ctx.Layout = &lay;
        ctx.Cabecalho = cab;
        ctx.Impressao = !preview;
        if (novoNumero)
          ctx.Numero = (forma.Numeracao == TNumeracaoDevolucao::SerieSeis
                            ? ProximaSerieSeis(db, empresa)
                            : ProximaNotaSequencia(db, empresa)) +
                       (preview ? previstos : 0);
        else
          ctx.Numero = cab.Numero("NOTA_ENTRADA");
        // A reprint shows the number its form was printed with.
        if (!gravaria && cab.Texto("SITUACAO_DEVOLUCAO") == "I" && !cab.Nulo("NUMERO_IMPRESSO"))
          ctx.Numero = cab.Numero("NUMERO_IMPRESSO");
        if (novoNumero && seisZeros) {
          std::string t = TextoInteiro(ctx.Numero);
          if (t.size() > 6 && t.substr(t.size() - 6) == "000000") ctx.Numero += 1;
        }
        if (grava && novoNumero) AvisaNumeroDocumento(empresa, ctx.Numero);
        ctx.Itens = Linhas(db, ConsultaItens(forma.Itens), "ID_DEVOLUCAO_CLIENTE",
                           cab.Valor("ID_DEVOLUCAO_CLIENTE"));
        ctx.Observacoes = std::vector<std::string>();
        CompoeDocumento(lay, rd, ctx);
        if (grava) {
          data::TQuery q(&db);
          q.SetSQLText(forma.SoMarca ? kSoMarca : kMarcaDevolucao);
          if (!forma.SoMarca) {
            const rtl::Variant numero(std::llround(ctx.Numero));
            q.ParamByName("NOTA")->SetValue(numero);
            q.ParamByName("EMPRESA_TOMADA")
                ->SetValue(novoNumero ? rtl::Variant(empresa) : rtl::Variant());
            q.ParamByName("NUMERO_TOMADO")->SetValue(novoNumero ? numero : rtl::Variant());
          }
          q.ParamByName("ID_DEVOLUCAO_CLIENTE")->SetValue(cab.Valor("ID_DEVOLUCAO_CLIENTE"));
          try {
            q.ExecSQL();
          } catch (const data::EDatabaseError& e) {
            if (e.ErrorCode() != 1) throw;
            throw ERecusa("O número " + TextoInteiro(ctx.Numero) + " da empresa " +
                          std::to_string(empresa) +
                          " já é de outra devolução impressa. Nada "
                          "foi gravado para a devolução " +
                          cab.Texto("ID_DEVOLUCAO_CLIENTE") +
                          "; as devoluções anteriores ficaram impressas.");
          }
          if (q.RowsAffected() == 0)
            throw ERecusa("A devolução " + cab.Texto("ID_DEVOLUCAO_CLIENTE") +
                          " foi impressa ou cancelada em outra estação enquanto esta impressão "
                          "era preparada. Nada foi gravado para ela; as devoluções anteriores "
                          "ficaram impressas.");
          if (!forma.SoMarca) {
            data::TQuery s(&db);
            s.SetSQLText(kSequencia);
            s.ParamByName("NOTA")->SetValue(rtl::Variant(std::llround(ctx.Numero)));
            s.ParamByName("EMPRESA")->SetValue(rtl::Variant(empresa));
            s.ExecSQL();
            AvancaSerieDevolucao(db, forma.Numeracao == TNumeracaoDevolucao::SerieSeis,
                                 ctx.Numero, cab.Valor("ID_DEVOLUCAO_CLIENTE"));
          }
          if (forma.Impressa) forma.Impressa(db, ctx);
          tx.Confirma();
        }
        if (preview && novoNumero) ++previstos;
      } catch (const ERecusa& r) {
        tx.Desfaz();
        rd.DescartaDesde(marca);
        MostraRecusaLayout(r);
        rtl::Abort();
      } catch (...) {
        tx.Desfaz();
        rd.DescartaDesde(marca);
        throw;
      }
    }
  } catch (...) {
    // The returns printed before a stop were written: their pages go out.
    rd.OnImprimirPreview = nullptr;
    rd.Fechar();
    throw;
  }
  rd.Fechar();
  rd.OnImprimirPreview = nullptr;
  if (imprimirDoPreview) {
    bool antes = rd.OpcoesPreview.Preview;
    rd.OpcoesPreview.Preview = false;
    try {
      Executa(janela, db, rd, forma, true);
    } catch (...) {
      rd.OpcoesPreview.Preview = antes;
      throw;
    }
    rd.OpcoesPreview.Preview = antes;
  }
}

}  // namespace

void ImprimeNotaDevolucao(TF_Devolucao_Nota_Saida* janela, print::TRDprint* rd,
                          const TFormaDevolucao& pedida) {
  if (!janela || !rd) return;
  data::TDatabase& db = *janela->Q_Devolucao().Database();
  const TFormaDevolucao* forma = &pedida;
  try {
    forma = &Despacho(db, pedida);
  } catch (const ERecusa& r) {
    MostraRecusaLayout(r);
    rtl::Abort();
  }
  const TLayout& lay = *forma->Layout;
  if (lay.Portao == TPortao::DialogoImpressao && !janela->PrintDialog1Execute()) return;
  ConfiguraImpressoraLayout(lay, *rd);
  Executa(*janela, db, *rd, *forma, false);
}

void ReferenciasDevolucao(TContexto& ctx, int primeira, int ultima, int coluna) {
  std::vector<TRegistro> notas = Linhas(*ctx.Db, kReferencias, "ID_DEVOLUCAO_CLIENTE",
                                        ctx.Cabecalho.Valor("ID_DEVOLUCAO_CLIENTE"));
  if (notas.empty()) return;
  ctx.Imp(primeira, coluna, "ENTRADA DEVOLUCAO REFERENTE A:");
  int linha = primeira;
  for (const TRegistro& n : notas) {
    if (++linha > ultima) break;
    ctx.Imp(
        linha, coluna,
        "NOTA FISCAL Nro. " + n.Texto("NOTA_SAIDA") + " EMITIDA EM: " + n.Texto("DATA_EMISSAO"));
  }
}

const char* const kIcmsEntrada =
    "SELECT DISTINCT CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_CREDITADO,\n"
    "       SUBSTR(OBSERVACOES, 1, 20) OBSERVACAO\n"
    "  FROM ZELTA_MAT.TRIBUTACAO_ENTRADA\n"
    " WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
    "   AND CODIGO_TIPO_IMPOSTO = 1\n"
    "   AND CODIGO_TIPO_TRIBUTACAO = 3\n"
    " ORDER BY CODIGO_NATUREZA_OPERACAO, BASE_CALCULO";

void TabelaIcmsEntrada(TContexto& ctx, int primeira, int ultima, const TColunasIcmsEntrada& c) {
  auto linhas = Linhas(*ctx.Db, kIcmsEntrada, "SEQUENCIAL_NOTA_ENTRADA",
                       ctx.Cabecalho.Valor("SEQUENCIAL_NOTA_ENTRADA"));
  if (static_cast<int>(linhas.size()) > ultima - primeira + 1)
    throw ERecusa("A nota possui mais linhas de ICMS que o permitido!");
  int linha = primeira - 1;
  for (const TRegistro& r : linhas) {
    ++linha;
    ctx.Imp(linha, c.Natureza, PreencheEsquerda(r.Texto("CODIGO_NATUREZA_OPERACAO"), 7));
    ctx.Imp(linha, c.Base,
            PreencheEsquerda(rtl::FormatFloat("#,###,##0.00", r.Numero("BASE_CALCULO")), 12));
    ctx.Imp(linha, c.Observacao, PreencheDireita(r.Texto("OBSERVACAO"), 22));
    ctx.Imp(linha, c.Imposto,
            PreencheEsquerda(rtl::FormatFloat("#,###,##0.00", r.Numero("IMPOSTO_CREDITADO")), 12));
    ctx.Imp(linha, c.Aliquota, rtl::FormatFloat("##0.00", r.Numero("ALIQUOTA")));
  }
}

TLayout LayoutUmaFolha(const char* nome, int linhas, int colunas, std::span<const TCampo> cabecalho,
                       std::span<const TCampo> itens, std::span<const TCampo> rodape, int antes,
                       int limite) {
  TLayout l;
  l.Nome = nome;
  l.Linhas = linhas;
  l.Colunas = colunas;
  l.Lpp = print::Seis;
  l.Pitch = print::S20cpp;
  l.DefineSpooler = false;
  l.Portao = TPortao::DialogoImpressao;
  l.Job = TJob::PorExecucao;
  l.Canal = TCanal::Host;
  l.Cabecalho = cabecalho;
  l.Rodape = rodape;
  l.RegrasItens.ColunaProduto = nullptr;
  l.RegrasItens.Produto = itens;
  l.Area.Modo = TModoArea::Limite;
  l.Area.LinhaAntes = antes;
  l.Area.Limite = limite;
  return l;
}

void CorpoTransporteDevolucao(TContexto& ctx, const TTransporteDevolucao& t) {
  const TLayout& lay = *ctx.Layout;
  const bool observacao = !TextoEmUmaLinha(ctx.Cabecalho.Texto("OBSERVACAO")).empty();
  int restantes = 0;
  for (const TRegistro& i : ctx.Itens) restantes += i.Nulo("OBSERVACAO") ? 1 : 2;
  const bool transporta = restantes > t.UmaFolha || (observacao && restantes > t.AcimaDaObservacao);
  int linha = t.LinhaAntes, folha = 0, trazido = 0;
  bool pendente = false;
  double total = 0;
  for (const TRegistro& item : ctx.Itens) {
    ++linha;
    if (pendente && total != 0) {
      ctx.Imp(linha, t.ColunaDeTransporte,
              "DE TRANSPORTE .....  " + rtl::FormatFloat("###,###,##0.00", total));
      trazido = 1;
      pendente = false;
      ++linha;
    }
    ++folha;
    ColocaCampos(ctx, &item, t.Itens, linha);
    --restantes;
    if (!item.Nulo("OBSERVACAO")) {
      ++folha;
      ++linha;
      ctx.Imp(linha, t.ColunaObservacao, item.Texto("OBSERVACAO"));
      --restantes;
    }
    total += item.Numero("VALOR_TOTAL_PRODUTO");
    const int orcamento =
        (observacao ? std::min(t.Orcamento, t.AcimaDaObservacao) : t.Orcamento) - trazido;
    if (transporta && folha >= orcamento && restantes > 0) {
      pendente = true;
      ++linha;
      ctx.Imp(linha, t.ColunaATransportar,
              "A TRANSPORTAR....    " + rtl::FormatFloat("##,###,##0.00", total));
      ColocaCampos(ctx, nullptr, t.Asteriscos);
      ctx.Rd->Novapagina();
      ColocaCampos(ctx, nullptr, lay.Cabecalho);
      ColocaCampos(ctx, nullptr, t.Seguinte);
      linha = t.LinhaAntes;
      folha = 0;
    }
  }
  ctx.Linha = linha;
}

TLayout LayoutFolhasDevolucao(const char* nome, int colunas, std::span<const TCampo> cabecalho,
                              std::span<const TCampo> rodape) {
  // The item area is the caller's (AreaTransporteDevolucao).
  TLayout l = LayoutUmaFolha(nome, 66, colunas, cabecalho, {}, rodape, 0, 0);
  l.Prepara = PreparaFolhasDevolucao;
  return l;
}

TFormaDevolucao FormaFolhasDevolucao(const TLayout& layout, TNumeracaoDevolucao numeracao,
                                     TItensDevolucao itens,
                                     const TFormaDevolucao* (*plantas)(long long)) {
  TFormaDevolucao f;
  f.Layout = &layout;
  f.Numeracao = numeracao;
  f.Guarda = TGuardaDevolucao::EntradaNemImpressaNemCancelada;
  f.Itens = itens;
  f.Plantas = plantas;
  return f;
}

void PreparaFolhasDevolucao(TContexto& ctx) {
  ConfereItensDevolucao(ctx);
  ctx.Valores["VOLUMES"] = rtl::FloatToStr(ctx.Cabecalho.Numero("QUANTIDADE_DEVOLVIDA"));
}

void AreaTransporteDevolucao(TLayout& l, int antes, int antesSeguinte, int primeira, int seguinte,
                             std::span<const TCampo> produto, std::span<const TCampo> desconto,
                             std::span<const TCampo> continua) {
  l.RegrasItens.ColunaProduto = "CODIGO_PRODUTO";
  l.RegrasItens.ColunaObservacao = "OBSERVACAO";
  l.RegrasItens.Produto = produto;
  l.RegrasItens.Texto = desconto;
  l.RegrasItens.ColunaObs = 2;
  l.RegrasItens.ObsSemAcentos = true;
  l.RegrasItens.ColunaValor = "VALOR_TOTAL_PRODUTO";
  l.RegrasItens.SomaTexto = false;
  l.RegrasItens.SomaObservacao = false;
  l.Area.Modo = TModoArea::Transporte;
  l.Area.LinhaAntes = antes;
  l.Area.LinhaAntesSeguinte = antesSeguinte;
  l.Area.CapacidadePrimeira = primeira;
  l.Area.CapacidadeSeguinte = seguinte;
  l.Area.ATransportar = "A TRANSPORTAR....    ";
  l.Area.MascaraATransportar = "##,###,##0.00";
  l.Area.ColunaATransportar = 28;
  l.Area.DeTransporte = "DE TRANSPORTE .....  ";
  l.Area.MascaraDeTransporte = "###,##0.00";
  l.Area.ColunaDeTransporte = 10;
  l.Area.DeTransporteSoComValor = true;
  l.Area.Continua = continua;
}

}  // namespace impressao
