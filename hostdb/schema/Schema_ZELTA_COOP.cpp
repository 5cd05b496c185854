// Tables of the ZELTA_COOP schema: the rural properties goods may leave from.
#include "hostdb/schema/Schema.h"

namespace hostdb {

namespace {

constexpr SchemaObject kObjects[] = {
    {"ZELTA_COOP.PROPRIEDADE_RURAL",
     "CREATE TABLE ZELTA_COOP.PROPRIEDADE_RURAL (\n"
     "  ID_PROPRIEDADE_RURAL NUMBER(10) PRIMARY KEY,\n"
     "  NOME VARCHAR2(100),\n"
     "  ENDERECO VARCHAR2(100),\n"
     "  NUMERO VARCHAR2(10),\n"
     "  BAIRRO VARCHAR2(60),\n"
     "  CIDADE VARCHAR2(60),\n"
     "  UF VARCHAR2(2),\n"
     "  CEP VARCHAR2(8),\n"
     "  FONE VARCHAR2(20),\n"
     "  CNPJ VARCHAR2(14),\n"
     "  CPF_CNPJ VARCHAR2(14),\n"
     "  INSCRICAO_PRODUTOR VARCHAR2(20))"},
    // A property's land registrations and its owner.
    {"ZELTA_COOP.PROPRIEDADE_RURAL.NIRF",
     "ALTER TABLE ZELTA_COOP.PROPRIEDADE_RURAL ADD NIRF VARCHAR2(20)"},
    {"ZELTA_COOP.PROPRIEDADE_RURAL.CAR",
     "ALTER TABLE ZELTA_COOP.PROPRIEDADE_RURAL ADD CAR VARCHAR2(60)"},
    {"ZELTA_COOP.PROPRIEDADE_RURAL.ID_ENTIDADE",
     "ALTER TABLE ZELTA_COOP.PROPRIEDADE_RURAL ADD ID_ENTIDADE NUMBER(10)"},
};

}  // namespace

std::span<const SchemaObject> SchemaZELTA_COOP() {
  return kObjects;
}

}  // namespace hostdb
