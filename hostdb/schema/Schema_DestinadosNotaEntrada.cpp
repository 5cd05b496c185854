// The documents addressed to a company as the intake's tabs read and write them: the national
// distribution's sequence numbers of each document, and the complementary CT-e the freight
// platform returns beside the CT-e of the load's orders, with the entry category they book in.
#include "hostdb/schema/Schema.h"

namespace hostdb {

namespace {

#define COLUNA(tabela, coluna, tipo) \
  { tabela "." coluna, "ALTER TABLE " tabela " ADD " coluna " " tipo }

constexpr SchemaObject kObjects[] = {
    COLUNA("ZELTA_FIS.MDE_CONSULTARETORNO", "ID_MDECONSULTAREALIZADA", "NUMBER(10)"),
    // The distribution's sequence number of the document (up to 15 digits).
    COLUNA("ZELTA_FIS.MDE_CONSULTARETORNO", "NSU", "NUMBER(15)"),
    COLUNA("ZELTA_FIS.MDE_CONSULTARETORNO", "HANDLE", "NUMBER(10)"),
    COLUNA("ZELTA_VEN.PARAMETROS", "MULTICTE_COMP_CATEGORIA", "NUMBER(10)"),
    {"ZELTA_VEN.MULTICTE_COMPLEMENTAR",
     "CREATE TABLE ZELTA_VEN.MULTICTE_COMPLEMENTAR (\n"
     "  ID_MULTICTE_COMPLEMENTAR NUMBER(10) PRIMARY KEY,\n"
     "  CODIGO_EMPRESA NUMBER(5),\n"
     "  PROTOCOLO_INTEGRACAO NUMBER(10),\n"
     "  INTEGRADO NUMBER(1) DEFAULT 0,\n"
     "  CTE_NUMERO NUMBER(10),\n"
     "  CTE_SERIE NUMBER(5),\n"
     "  CTE_CHAVE_ACESSO VARCHAR2(44),\n"
     "  CTE_DATA_EMISSAO DATE,\n"
     "  CTE_SITUACAO VARCHAR2(1),\n"
     "  CTE_XML CLOB,\n"
     "  CTE_LOG_ERROS VARCHAR2(4000),\n"
     "  CTE_FINALIZADO NUMBER(1) DEFAULT 0)"},
    {"ZELTA_VEN.SQ_MULTICTE_COMPLEMENTAR", "CREATE SEQUENCE ZELTA_VEN.SQ_MULTICTE_COMPLEMENTAR"},
    {"ZELTA_VEN.IX_MULTICTE_COMPLEMENTAR_PROT",
     "CREATE INDEX ZELTA_VEN.IX_MULTICTE_COMPLEMENTAR_PROT ON ZELTA_VEN.MULTICTE_COMPLEMENTAR"
     " (PROTOCOLO_INTEGRACAO)"},
    {"ZELTA_VEN.IX_MULTICTE_COMPLEMENTAR_CHAVE",
     "CREATE INDEX ZELTA_VEN.IX_MULTICTE_COMPLEMENTAR_CHAVE ON ZELTA_VEN.MULTICTE_COMPLEMENTAR"
     " (CTE_CHAVE_ACESSO)"},
};

#undef COLUNA

}  // namespace

std::span<const SchemaObject> SchemaDestinadosNotaEntrada() {
  return kObjects;
}

}  // namespace hostdb
