// What the inbound note's header, its entry category and the check of its access key read:
// the category flags that switch the detail window, the company's species and series of the
// notes it numbers itself, the energy defaults, the items' weights and totals, the stored XML
// of the addressed documents with the folder it is exported to, and the stored-XML server's
// settings.
#include "hostdb/schema/Schema.h"

namespace hostdb {

namespace {

#define COLUNA(tabela, coluna, tipo) \
  { tabela "." coluna, "ALTER TABLE " tabela " ADD " coluna " " tipo }

constexpr SchemaObject kObjects[] = {
    // The category's flags the detail window copies.
    COLUNA("ZELTA_MAT.CATEGORIA_NOTA_ENTRADA", "NOTA_TRANSFERENCIA_ICMS", "NUMBER(1) DEFAULT 0"),
    COLUNA("ZELTA_MAT.CATEGORIA_NOTA_ENTRADA", "NFE_ESTORNO", "NUMBER(1) DEFAULT 0"),
    COLUNA("ZELTA_MAT.CATEGORIA_NOTA_ENTRADA", "NFE_PRODUTOR_RURAL", "NUMBER(1) DEFAULT 0"),
    COLUNA("ZELTA_MAT.CATEGORIA_NOTA_ENTRADA", "UTILIZA_QUANTIDADE_CAIXA", "NUMBER(1) DEFAULT 0"),
    COLUNA("ZELTA_MAT.CATEGORIA_NOTA_ENTRADA", "INFORMAR_QTDE_AUX_MOV_ESTOQUE",
           "NUMBER(1) DEFAULT 0"),
    COLUNA("ZELTA_MAT.CATEGORIA_NOTA_ENTRADA", "CREDITO_ICMS_ATIVO_PERMANENTE",
           "NUMBER(1) DEFAULT 0"),
    COLUNA("ZELTA_MAT.CATEGORIA_NOTA_ENTRADA", "ESTOQUE", "NUMBER(1) DEFAULT 0"),
    COLUNA("ZELTA_MAT.CATEGORIA_NOTA_ENTRADA", "CONTA_DEBITO", "NUMBER(1) DEFAULT 0"),
    COLUNA("ZELTA_MAT.CATEGORIA_NOTA_ENTRADA", "INCLUIR_ESC_PIS_COFINS", "NUMBER(1) DEFAULT 0"),
    COLUNA("ZELTA_MAT.CATEGORIA_NOTA_ENTRADA", "INFORMAR_EQUIPAMENTO_ITEM", "NUMBER(1) DEFAULT 0"),
    COLUNA("ZELTA_MAT.CATEGORIA_NOTA_ENTRADA", "UTILIZA_INVOICE", "NUMBER(1) DEFAULT 0"),
    COLUNA("ZELTA_MAT.CATEGORIA_NOTA_ENTRADA", "PORTARIA_CAT108_2013", "NUMBER(1) DEFAULT 0"),
    COLUNA("ZELTA_MAT.CATEGORIA_NOTA_ENTRADA", "RELACIONAR_DOCUMENTOS", "NUMBER(1) DEFAULT 0"),
    COLUNA("ZELTA_MAT.CATEGORIA_NOTA_ENTRADA", "POSSUI_RECEPCAO_MATERIAL", "NUMBER(1) DEFAULT 0"),
    // The freight type ("C", "F", ...) and transport modality a CT-e note of the category takes.
    COLUNA("ZELTA_MAT.CATEGORIA_NOTA_ENTRADA", "TIPO_FRETE", "VARCHAR2(1)"),
    COLUNA("ZELTA_MAT.CATEGORIA_NOTA_ENTRADA", "ID_MODALIDADE_TRANSPORTE", "NUMBER(10)"),

    // Species and series of the notes the company numbers itself, by kind.
    COLUNA("ZELTA_VEN.PARAMETROS", "SERIE_MATERIA_PRIMA", "VARCHAR2(3)"),
    COLUNA("ZELTA_VEN.PARAMETROS", "ESPECIE_MATERIA_PRIMA", "VARCHAR2(5)"),
    COLUNA("ZELTA_VEN.PARAMETROS", "SERIE_DEVOLUCAO_SAIDA", "VARCHAR2(3)"),
    COLUNA("ZELTA_VEN.PARAMETROS", "ESPECIE_DEVOLUCAO_SAIDA", "VARCHAR2(5)"),
    COLUNA("ZELTA_VEN.PARAMETROS", "SERIE_NFE_ENT_PRODUTOR_RURAL", "VARCHAR2(3)"),
    COLUNA("ZELTA_VEN.PARAMETROS", "ESPECIE_NFE_ENT_PRODUTOR_RURAL", "VARCHAR2(5)"),
    COLUNA("ZELTA_VEN.PARAMETROS", "LIMITE_QUEBRA_PESO", "NUMBER(7,3)"),
    // The connection type and voltage group an energy bill of the company starts with.
    COLUNA("ZELTA_MAT.PARAMETRO_MATERIAIS", "CODIGO_TIPO_LIGACAO", "NUMBER(5)"),
    COLUNA("ZELTA_MAT.PARAMETRO_MATERIAIS", "CODIGO_GRUPO_TENSAO", "NUMBER(5)"),

    // What the note's totals and weights add up from its items.
    COLUNA("ZELTA_MAT.ITEM_ENTRADA", "QUANTIDADE_CAIXA", "NUMBER(15,3)"),
    COLUNA("ZELTA_MAT.ITEM_ENTRADA", "VALOR_FRETE", "NUMBER(15,2)"),
    COLUNA("ZELTA_MAT.ITEM_ENTRADA", "VALOR_IMPOSTO_IMPORTACAO", "NUMBER(15,2)"),
    // 0: the product's items weigh their box count times its net weight.
    COLUNA("ZELTA_VEN.PRODUTO", "APURACAO_QUANTIDADE_EXPEDIDA", "NUMBER(1)"),
    COLUNA("ZELTA_VEN.PRODUTO", "EMBALAGEM_COLETIVA", "NUMBER(15,3)"),

    // The XML of each document downloaded for the company: one row per download.
    {"ZELTA_FIS.MDE_XMLNFE",
     "CREATE TABLE ZELTA_FIS.MDE_XMLNFE (\n"
     "  CHAVE VARCHAR2(44) NOT NULL,\n"
     "  ID_MDECONSULTARETORNO NUMBER(10),\n"
     "  TIPO_CONSULTA VARCHAR2(3),\n"
     "  ARQUIVO_XML CLOB,\n"
     "  ARQUIVO_ZIP_NOME VARCHAR2(200))"},
    {"ZELTA_FIS.IX_MDE_XMLNFE_CHAVE",
     "CREATE INDEX ZELTA_FIS.IX_MDE_XMLNFE_CHAVE ON ZELTA_FIS.MDE_XMLNFE (CHAVE)"},
    // The fiscal books' settings: the folder the stored XML is exported under.
    {"ZELTA_FIS.PARAMETRO_LIVROS",
     "CREATE TABLE ZELTA_FIS.PARAMETRO_LIVROS (\n"
     "  CODIGO_EMPRESA NUMBER(5) PRIMARY KEY,\n"
     "  CAMINHO_BASE VARCHAR2(260))"},

    // The document-manager server that synchronises the documents addressed to the company,
    // over HTTPS when XML_HTTPS is 1; its password kept scrambled.
    COLUNA("ZELTA_NFE.PARAMETROS", "XML_HOST", "VARCHAR2(100)"),
    COLUNA("ZELTA_NFE.PARAMETROS", "XML_PORTA", "VARCHAR2(10)"),
    COLUNA("ZELTA_NFE.PARAMETROS", "XML_HTTPS", "NUMBER(1) DEFAULT 0"),
    COLUNA("ZELTA_NFE.PARAMETROS", "XML_GRUPO", "VARCHAR2(60)"),
    COLUNA("ZELTA_NFE.PARAMETROS", "XML_USUARIO", "VARCHAR2(60)"),
    COLUNA("ZELTA_NFE.PARAMETROS", "XML_SENHA", "VARCHAR2(400)"),
    COLUNA("ZELTA_NFE.PARAMETROS", "EDOC_SERIE_SCAN", "VARCHAR2(3)"),
    // The stored-XML service's address: a host, or a whole "http(s)://host:port".
    COLUNA("ZELTA.CONFIG_ZELTA", "XML_WS_HOST", "VARCHAR2(200)"),
};

#undef COLUNA

}  // namespace

std::span<const SchemaObject> SchemaNotaEntradaCabecalho() {
  return kObjects;
}

}  // namespace hostdb
