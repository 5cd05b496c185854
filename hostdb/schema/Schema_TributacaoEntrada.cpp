// The tax lines of an inbound note beyond the generated ones: manual exempt and other lines,
// taxes withheld at source with their withholding codes, and the tax-type register that says
// which types an inbound note may take, at what rate, with which codes and whether they make
// a payable of their own.
#include "hostdb/schema/Schema.h"

namespace hostdb {

namespace {

#define COLUNA(tabela, coluna, tipo) \
  { tabela "." coluna, "ALTER TABLE " tabela " ADD " coluna " " tipo }

constexpr SchemaObject kObjects[] = {
    COLUNA("ZELTA_MAT.TRIBUTACAO_ENTRADA", "REDUCAO_BASE_ICMS", "NUMBER(7,4)"),
    COLUNA("ZELTA_MAT.TRIBUTACAO_ENTRADA", "IMPOSTO_CALCULADO", "NUMBER(15,2)"),
    COLUNA("ZELTA_MAT.TRIBUTACAO_ENTRADA", "ID_TRIBUTACAO_BASE", "NUMBER(10)"),
    COLUNA("ZELTA_MAT.TRIBUTACAO_ENTRADA", "ALIQUOTA_ICMS_CORRESP", "NUMBER(7,4)"),
    // 1: shown on the document; 0: withheld at source.
    COLUNA("ZELTA_MAT.TRIBUTACAO_ENTRADA", "DESTACADO", "NUMBER(1) DEFAULT 1"),
    COLUNA("ZELTA_MAT.TRIBUTACAO_ENTRADA", "ID_TIPO_RETENCAO_IRRF", "NUMBER(10)"),
    // "1": the clerk typed the value instead of having it computed.
    COLUNA("ZELTA_MAT.TRIBUTACAO_ENTRADA", "LIBERADO_IMPOSTO_CREDITADO", "VARCHAR2(1) DEFAULT '0'"),

    // The tax types as inbound notes use them, with their payable settings.
    COLUNA("ZELTA_FIS.TIPO_IMPOSTO", "ENTRADA", "NUMBER(1) DEFAULT 1"),
    COLUNA("ZELTA_FIS.TIPO_IMPOSTO", "RETENCAO_FONTE", "NUMBER(1) DEFAULT 0"),
    COLUNA("ZELTA_FIS.TIPO_IMPOSTO", "INCLUIR_DIRF", "NUMBER(1) DEFAULT 0"),
    // "F": the rate is fixed at ALIQUOTA_FIXA_IMP_RETENCAO.
    COLUNA("ZELTA_FIS.TIPO_IMPOSTO", "TIPO_ALIQUOTA_IMP_RETENCAO", "VARCHAR2(1)"),
    COLUNA("ZELTA_FIS.TIPO_IMPOSTO", "ALIQUOTA_FIXA_IMP_RETENCAO", "NUMBER(7,4)"),
    // Null or 1: every entry category; 0: only those of TIPO_IMPOSTO_CATEGORIA_ENTRADA.
    COLUNA("ZELTA_FIS.TIPO_IMPOSTO", "PERMITIR_TODAS_CATEGORIAS", "NUMBER(1)"),
    // Not 0: the base may exceed the note's total.
    COLUNA("ZELTA_FIS.TIPO_IMPOSTO", "BASE_CALCULO_CUMULATIVA", "NUMBER(1) DEFAULT 0"),
    COLUNA("ZELTA_FIS.TIPO_IMPOSTO", "GERA_TITULO_PAGAR", "NUMBER(1) DEFAULT 0"),
    COLUNA("ZELTA_FIS.TIPO_IMPOSTO", "CONSIDERA_VALOR_FINANCEIRO", "NUMBER(1) DEFAULT 0"),
    {"ZELTA_FIS.TIPO_IMPOSTO_CATEGORIA_ENTRADA",
     "CREATE TABLE ZELTA_FIS.TIPO_IMPOSTO_CATEGORIA_ENTRADA (\n"
     "  CODIGO_TIPO_IMPOSTO NUMBER(2) NOT NULL,\n"
     "  SEQUENCIAL_CATEGORIA_ENTRADA NUMBER(10) NOT NULL,\n"
     "  PRIMARY KEY (CODIGO_TIPO_IMPOSTO, SEQUENCIAL_CATEGORIA_ENTRADA))"},
    // The tax types of each country.
    {"ZELTA_FIS.PAIS_TIPO_IMPOSTO",
     "CREATE TABLE ZELTA_FIS.PAIS_TIPO_IMPOSTO (\n"
     "  ID_PAIS NUMBER(10) NOT NULL,\n"
     "  CODIGO_TIPO_IMPOSTO NUMBER(2) NOT NULL,\n"
     "  PRIMARY KEY (ID_PAIS, CODIGO_TIPO_IMPOSTO))"},
    // Withholding codes and the codes each tax type allows.
    {"ZELTA_FIS.TIPO_RETENCAO_IRRF",
     "CREATE TABLE ZELTA_FIS.TIPO_RETENCAO_IRRF (\n"
     "  ID_TIPO_RETENCAO_IRRF NUMBER(10) PRIMARY KEY,\n"
     "  CODIGO_RETENCAO NUMBER(6) NOT NULL,\n"
     "  DESCRICAO VARCHAR2(200))"},
    {"ZELTA_FIS.TIPO_IMPOSTO_RET_PERMITIDO",
     "CREATE TABLE ZELTA_FIS.TIPO_IMPOSTO_RET_PERMITIDO (\n"
     "  CODIGO_TIPO_IMPOSTO NUMBER(2) NOT NULL,\n"
     "  ID_TIPO_RETENCAO_IRRF NUMBER(10) NOT NULL,\n"
     "  PRIMARY KEY (CODIGO_TIPO_IMPOSTO, ID_TIPO_RETENCAO_IRRF))"},
    // How a withheld tax of a company becomes its own payable: whom it is owed to, the title
    // species and the day of the month it falls due.
    {"ZELTA_FIS.TIPO_IMPOSTO_TITULO",
     "CREATE TABLE ZELTA_FIS.TIPO_IMPOSTO_TITULO (\n"
     "  ID_TIPO_IMPOSTO_TITULO NUMBER(10) PRIMARY KEY,\n"
     "  CODIGO_TIPO_IMPOSTO NUMBER(2) NOT NULL,\n"
     "  CODIGO_EMPRESA NUMBER(5) NOT NULL,\n"
     "  CODIGO_FORNECEDOR NUMBER(10),\n"
     "  SEQUENCIAL_ESPECIE_TITULO NUMBER(10),\n"
     "  DIA_VENCIMENTO NUMBER(2))"},
    {"ZELTA_FIS.UX_TIPO_IMPOSTO_TITULO",
     "CREATE UNIQUE INDEX ZELTA_FIS.UX_TIPO_IMPOSTO_TITULO ON ZELTA_FIS.TIPO_IMPOSTO_TITULO"
     " (CODIGO_TIPO_IMPOSTO, CODIGO_EMPRESA)"},

    // The tax lines as the detail window shows them: the line's key under the name the payables
    // use, the nature's name, the taxation's label and the withholding code.
    {"ZELTA_MAT.V_TRIBUTACAO_ENTRADA",
     "CREATE VIEW ZELTA_MAT.V_TRIBUTACAO_ENTRADA AS\n"
     "SELECT T.ID_TRIBUTACAO_ENTRADA SEQUENCIAL_TRIBUTACAO_ENTRADA, T.SEQUENCIAL_NOTA_ENTRADA,\n"
     "       T.CODIGO_TIPO_IMPOSTO, T.CODIGO_TIPO_TRIBUTACAO, T.CODIGO_NATUREZA_OPERACAO,\n"
     "       T.BASE_CALCULO, T.ALIQUOTA, T.IMPOSTO_CREDITADO, T.REDUCAO_BASE_ICMS,\n"
     "       T.IMPOSTO_CALCULADO, T.ID_TRIBUTACAO_BASE, T.ALIQUOTA_ICMS_CORRESP, T.OBSERVACOES,\n"
     "       T.ORIGEM, T.DESTACADO, T.ID_TIPO_RETENCAO_IRRF, T.LIBERADO_IMPOSTO_CREDITADO,\n"
     "       (SELECT MIN(N.NOME) FROM ZELTA_MAT.NATUREZA_OPERACAO N\n"
     "         WHERE N.CODIGO_NATUREZA_OPERACAO = T.CODIGO_NATUREZA_OPERACAO)"
     " DESCRICAO_NATUREZA_OPERACAO,\n"
     "       CASE T.CODIGO_TIPO_TRIBUTACAO WHEN 1 THEN 'Tributado' WHEN 2 THEN 'Isentas'\n"
     "            WHEN 3 THEN 'Outras' WHEN 4 THEN 'Diferença'\n"
     "            WHEN 5 THEN 'Substituição Tributária' END TRIBUTACAO,\n"
     "       R.CODIGO_RETENCAO, R.DESCRICAO DESCRICAO_CODIGO_RETENCAO\n"
     "  FROM ZELTA_MAT.TRIBUTACAO_ENTRADA T\n"
     "  LEFT JOIN ZELTA_FIS.TIPO_RETENCAO_IRRF R\n"
     "    ON R.ID_TIPO_RETENCAO_IRRF = T.ID_TIPO_RETENCAO_IRRF"},
};

}  // namespace

std::span<const SchemaObject> SchemaTributacaoEntrada() {
  return kObjects;
}

}  // namespace hostdb
