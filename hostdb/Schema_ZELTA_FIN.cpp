// Tables of the ZELTA_FIN schema: the clients.
#include "hostdb/Schema.h"

namespace hostdb {

namespace {

constexpr SchemaObject kObjects[] = {
    {"ZELTA_FIN.CLIENTE",
     "CREATE TABLE ZELTA_FIN.CLIENTE (\n"
     "  CODIGO_CLIENTE NUMBER(10) PRIMARY KEY,\n"
     "  ID_ENTIDADE NUMBER(10),\n"
     "  RAZAO_SOCIAL VARCHAR2(100) NOT NULL,\n"
     "  NOME_FANTAZIA VARCHAR2(60),\n"
     "  CGC VARCHAR2(14),\n"
     "  INSCRICAO_ESTADUAL VARCHAR2(20),\n"
     "  ENDERECO VARCHAR2(100),\n"
     "  BAIRRO VARCHAR2(60),\n"
     "  CIDADE VARCHAR2(60),\n"
     "  UF VARCHAR2(2),\n"
     "  CEP VARCHAR2(8),\n"
     "  LIMITE_CREDITO NUMBER(15,2),\n"
     "  HORARIO_RECEBIMENTO VARCHAR2(30),\n"
     "  ATIVO NUMBER(1) DEFAULT 1)"},
};

}  // namespace

std::span<const SchemaObject> SchemaZELTA_FIN() {
  return kObjects;
}

}  // namespace hostdb
