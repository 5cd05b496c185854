// What the booking of an imported document writes into the note's header besides the columns
// other windows added before: the book date, the user, the state and the tax totals it starts
// at zero.
#include "hostdb/schema/Schema.h"

namespace hostdb {

namespace {

#define COLUNA(tabela, coluna, tipo) \
  { tabela "." coluna, "ALTER TABLE " tabela " ADD " coluna " " tipo }

constexpr SchemaObject kObjects[] = {
    COLUNA("ZELTA_MAT.NOTA_ENTRADA", "DATA_LIVRO", "DATE"),
    COLUNA("ZELTA_MAT.NOTA_ENTRADA", "USUARIO", "VARCHAR2(30)"),
    COLUNA("ZELTA_MAT.NOTA_ENTRADA", "UF", "VARCHAR2(2)"),
    COLUNA("ZELTA_MAT.NOTA_ENTRADA", "BASE_ICMS", "NUMBER(15,2) DEFAULT 0"),
    COLUNA("ZELTA_MAT.NOTA_ENTRADA", "ALIQUOTA_ICMS", "NUMBER(5,2) DEFAULT 0"),
    COLUNA("ZELTA_MAT.NOTA_ENTRADA", "VALOR_ICMS", "NUMBER(15,2) DEFAULT 0"),
    COLUNA("ZELTA_MAT.NOTA_ENTRADA", "ISENTOS_ICMS", "NUMBER(15,2) DEFAULT 0"),
    COLUNA("ZELTA_MAT.NOTA_ENTRADA", "OUTRAS_ICMS", "NUMBER(15,2) DEFAULT 0"),
    COLUNA("ZELTA_MAT.NOTA_ENTRADA", "BASE_IPI", "NUMBER(15,2) DEFAULT 0"),
    COLUNA("ZELTA_MAT.NOTA_ENTRADA", "ALIQUOTA_IPI", "NUMBER(5,2) DEFAULT 0"),
    COLUNA("ZELTA_MAT.NOTA_ENTRADA", "ISENTOS_IPI", "NUMBER(15,2) DEFAULT 0"),
    COLUNA("ZELTA_MAT.NOTA_ENTRADA", "OUTRAS_IPI", "NUMBER(15,2) DEFAULT 0"),
    COLUNA("ZELTA_MAT.NOTA_ENTRADA", "VALOR_TRANSFERIDO", "NUMBER(15,2) DEFAULT 0"),
    COLUNA("ZELTA_MAT.NOTA_ENTRADA", "COMPLEMENTO", "NUMBER(1) DEFAULT 0"),
    COLUNA("ZELTA_MAT.NOTA_ENTRADA", "IMPRESSAO_BASE_ICMS", "NUMBER(1) DEFAULT 0"),
    COLUNA("ZELTA_MAT.NOTA_ENTRADA", "NECESSITA_AJUSTE_MANUAL", "NUMBER(1) DEFAULT 0"),
    COLUNA("ZELTA_MAT.NOTA_ENTRADA", "ACERTO_PESSOA_JURIDICA", "NUMBER(1) DEFAULT 0"),
};

#undef COLUNA

}  // namespace

std::span<const SchemaObject> SchemaGravacaoImportacaoXml() {
  return kObjects;
}

}  // namespace hostdb
