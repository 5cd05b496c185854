// What the import of a supplier's NF-e or CT-e reads besides the inbound notes' tables: the
// category flags its panels and freight follow, and the producer notes a referenced document
// may be.
#include "hostdb/schema/Schema.h"

namespace hostdb {

namespace {

#define COLUNA(tabela, coluna, tipo) \
  { tabela "." coluna, "ALTER TABLE " tabela " ADD " coluna " " tipo }

constexpr SchemaObject kObjects[] = {
    COLUNA("ZELTA_MAT.CATEGORIA_NOTA_ENTRADA", "SERVICOS", "NUMBER(1) DEFAULT 0"),
    COLUNA("ZELTA_MAT.CATEGORIA_NOTA_ENTRADA", "EMPENHO_FRETE", "NUMBER(10)"),
    COLUNA("ZELTA_MAT.CATEGORIA_NOTA_ENTRADA", "OBJETO_CUSTO_FRETE", "VARCHAR2(7)"),
    COLUNA("ZELTA_MAT.CATEGORIA_NOTA_ENTRADA", "PERMITIR_TRANSP_INTERESTADUAL",
           "NUMBER(1) DEFAULT 0"),
    COLUNA("ZELTA_MAT.CATEGORIA_NOTA_ENTRADA", "OBTER_CONTA_DOC_REFERENCIADO",
           "NUMBER(1) DEFAULT 0"),
    // A rural producer's paper note, found by date, kind, number, series and value.
    {"ZELTA_PEC.NOTA_FISCAL_PRODUTOR",
     "CREATE TABLE ZELTA_PEC.NOTA_FISCAL_PRODUTOR (\n"
     "  ID_NOTA_FISCAL_PRODUTOR NUMBER(10) PRIMARY KEY,\n"
     "  DATA_EMISSAO DATE,\n"
     "  ESPECIE VARCHAR2(5),\n"
     "  NUMERO_NOTA_FISCAL_PRODUTOR NUMBER(9),\n"
     "  SERIE VARCHAR2(3),\n"
     "  CHAVE_ACESSO VARCHAR2(44),\n"
     "  VALOR_TOTAL NUMBER(15,2))"},
    // A CT-e's referenced keys are looked up one by one among the company's electronic notes.
    {"ZELTA_NFE.IX_NOTA_FISCAL_CHAVE",
     "CREATE INDEX ZELTA_NFE.IX_NOTA_FISCAL_CHAVE ON ZELTA_NFE.NOTA_FISCAL (CHAVE_ACESSO)"},
};

#undef COLUNA

}  // namespace

std::span<const SchemaObject> SchemaImportacaoXml() {
  return kObjects;
}

}  // namespace hostdb
