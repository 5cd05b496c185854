// Objects of the return-invoice printouts: a customer return's own situation, observation and
// printed form number, the inbound note's situation, and the client and product columns the
// return forms print. After every schema's own objects, since they add columns to several.
#include "hostdb/schema/Schema.h"

namespace hostdb {

namespace {

#define COLUNA(tabela, coluna, tipo) \
  { tabela "." coluna, "ALTER TABLE " tabela " ADD " coluna " " tipo }

constexpr SchemaObject kObjects[] = {
    // 'I' once its form is printed; 'C' cancelled. TIPO_NOTA 'T' keeps the inbound number.
    COLUNA("ZELTA_VEN.DEVOLUCAO_CLIENTE", "SITUACAO", "VARCHAR2(1)"),
    COLUNA("ZELTA_VEN.DEVOLUCAO_CLIENTE", "OBSERVACAO", "VARCHAR2(2000)"),
    COLUNA("ZELTA_VEN.DEVOLUCAO_CLIENTE", "NUMERO_NOTA_ENTRADA", "NUMBER(10)"),
    COLUNA("ZELTA_VEN.DEVOLUCAO_CLIENTE", "TIPO_NOTA", "VARCHAR2(1)"),
    // A return printed on a number taken from its company's numbering (the company's row or its
    // series 6) keeps that company and number here; one that keeps its inbound note's number,
    // which another issuer may share, leaves both empty. No two returns take one number.
    COLUNA("ZELTA_VEN.DEVOLUCAO_CLIENTE", "EMPRESA_NUMERO_TOMADO", "NUMBER(5)"),
    COLUNA("ZELTA_VEN.DEVOLUCAO_CLIENTE", "NUMERO_TOMADO", "NUMBER(10)"),
    COLUNA("ZELTA_MAT.NOTA_ENTRADA", "SITUACAO", "VARCHAR2(1)"),
    COLUNA("ZELTA_MAT.NOTA_ENTRADA", "SEQUENCIAL_LANCAMENTO", "NUMBER(10)"),
    COLUNA("ZELTA_FIN.CLIENTE", "SEQUENCIAL_MODELO_ROTULO", "NUMBER(10)"),
    COLUNA("ZELTA_FIN.CLIENTE", "CAIXA_POSTAL", "VARCHAR2(10)"),
    COLUNA("ZELTA_FIN.CLIENTE", "E_MAIL_COBRANCA", "VARCHAR2(100)"),
    COLUNA("ZELTA_FIN.CLIENTE", "FONE_COBRANCA", "VARCHAR2(20)"),
    COLUNA("ZELTA_FIN.CLIENTE", "FAX_COBRANCA", "VARCHAR2(20)"),
    COLUNA("ZELTA_FIN.CLIENTE", "CAIXA_POSTAL_COBRANCA", "VARCHAR2(10)"),
    COLUNA("ZELTA_FIN.CLIENTE", "CODIGO_CONTA_CONTABIL", "VARCHAR2(20)"),
    COLUNA("ZELTA_FIN.CLIENTE", "PONTO_REFERENCIA", "VARCHAR2(100)"),
    COLUNA("ZELTA_VEN.PRODUTO", "CLASSIFICACAO_FISCAL", "VARCHAR2(10)"),
    COLUNA("ZELTA_VEN.PRODUTO", "EMBALAGEM", "VARCHAR2(30)"),
    COLUNA("ZELTA_MAT.TRIBUTACAO_ENTRADA", "OBSERVACOES", "VARCHAR2(200)"),
    // Quistal's items: the product line's name, and the tax data of the single-unit product of
    // the same material, through its family and group.
    COLUNA("ZELTA_VEN.PRODUTO", "SEQUENCIAL_LINHA", "NUMBER(10)"),
    COLUNA("ZELTA_VEN.PRODUTO", "ALIQUOTA_IPI", "NUMBER(7,2)"),
    COLUNA("ZELTA_MAT.MATERIAL", "CODIGO_FAMILIA", "NUMBER(5)"),
    COLUNA("ZELTA_MAT.MATERIAL", "CODIGO_GRUPO", "NUMBER(5)"),
    {"ZELTA_VEN.LINHA",
     "CREATE TABLE ZELTA_VEN.LINHA (\n"
     "  SEQUENCIAL_LINHA NUMBER(10) PRIMARY KEY,\n"
     "  DESCRICAO VARCHAR2(60))"},
    {"ZELTA_MAT.FAMILIA",
     "CREATE TABLE ZELTA_MAT.FAMILIA (\n"
     "  CODIGO_FAMILIA NUMBER(5) PRIMARY KEY,\n"
     "  DESCRICAO VARCHAR2(60))"},
    {"ZELTA_MAT.GRUPO",
     "CREATE TABLE ZELTA_MAT.GRUPO (\n"
     "  CODIGO_FAMILIA NUMBER(5) NOT NULL,\n"
     "  CODIGO_GRUPO NUMBER(5) NOT NULL,\n"
     "  DESCRICAO VARCHAR2(60),\n"
     "  PRIMARY KEY (CODIGO_FAMILIA, CODIGO_GRUPO))"},
    // The stock-account entries of the batches a returned item came back with.
    {"ZELTA_VEN.DEVOLUCAO_CLIENTE_ITEM_LOTE",
     "CREATE TABLE ZELTA_VEN.DEVOLUCAO_CLIENTE_ITEM_LOTE (\n"
     "  ID_DEVOLUCAO_CLIENTE_ITEM_LOTE NUMBER(10) PRIMARY KEY,\n"
     "  ID_DEVOLUCAO_CLIENTE_ITEM NUMBER(10) NOT NULL,\n"
     "  SEQUENCIAL_CONTA_CORRENTE NUMBER(10) NOT NULL,\n"
     "  NUMERO_LOTE VARCHAR2(30))"},
    {"ZELTA_VEN.UX_DEVOLUCAO_CLIENTE_NUMERO",
     "CREATE UNIQUE INDEX ZELTA_VEN.UX_DEVOLUCAO_CLIENTE_NUMERO ON ZELTA_VEN.DEVOLUCAO_CLIENTE"
     " (EMPRESA_NUMERO_TOMADO, NUMERO_TOMADO)"},
    // The forms read a return's referenced invoices and items by the return.
    {"ZELTA_VEN.IX_DEVOLUCAO_CLIENTE_NOTA_DEV",
     "CREATE INDEX ZELTA_VEN.IX_DEVOLUCAO_CLIENTE_NOTA_DEV ON ZELTA_VEN.DEVOLUCAO_CLIENTE_NOTA"
     " (ID_DEVOLUCAO_CLIENTE)"},
    {"ZELTA_VEN.IX_DEVOLUCAO_CLIENTE_ITEM_NOTA",
     "CREATE INDEX ZELTA_VEN.IX_DEVOLUCAO_CLIENTE_ITEM_NOTA ON ZELTA_VEN.DEVOLUCAO_CLIENTE_ITEM"
     " (ID_DEVOLUCAO_CLIENTE_NOTA)"},
};

#undef COLUNA

}  // namespace

std::span<const SchemaObject> SchemaDevolucao() {
  return kObjects;
}

}  // namespace hostdb
