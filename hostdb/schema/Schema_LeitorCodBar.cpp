// The peripherals of a workstation: the serial barcode reader's port and line settings, one row
// per company and workstation.
#include "hostdb/schema/Schema.h"

namespace hostdb {

namespace {

constexpr SchemaObject kObjects[] = {
    {"ZELTA_PCP.PARAMETRO_BALANCA",
     "CREATE TABLE ZELTA_PCP.PARAMETRO_BALANCA (\n"
     "  CODIGO_EMPRESA NUMBER(5) NOT NULL,\n"
     "  ESTACAO VARCHAR2(30) NOT NULL,\n"
     "  TIPO_LEITOR VARCHAR2(1),\n"
     "  PORTA_LEITOR VARCHAR2(100),\n"
     "  BITS_SEGUNDOS_LEITOR NUMBER(10),\n"
     "  BITS_DADOS_LEITOR NUMBER(2),\n"
     "  BITS_PARADA_LEITOR NUMBER(3,1),\n"
     "  PARIDADE_LEITOR VARCHAR2(10),\n"
     "  CONTROLE_FLUXO_LEITOR VARCHAR2(10))"},
    {"ZELTA_PCP.UX_PARAMETRO_BALANCA",
     "CREATE UNIQUE INDEX ZELTA_PCP.UX_PARAMETRO_BALANCA"
     " ON ZELTA_PCP.PARAMETRO_BALANCA (CODIGO_EMPRESA, ESTACAO)"},
};

}  // namespace

std::span<const SchemaObject> SchemaLeitorCodBar() { return kObjects; }

}  // namespace hostdb
