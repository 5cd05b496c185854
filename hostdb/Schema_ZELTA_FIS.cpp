// Tables of the ZELTA_FIS schema: the companies and the tax situations.
#include "hostdb/Schema.h"

namespace hostdb {

namespace {

constexpr SchemaObject kObjects[] = {
    {"ZELTA_FIS.EMPRESA",
     "CREATE TABLE ZELTA_FIS.EMPRESA (\n"
     "  CODIGO_EMPRESA NUMBER(5) PRIMARY KEY,\n"
     "  RAZAO_SOCIAL VARCHAR2(100) NOT NULL,\n"
     "  NOME_FANTASIA VARCHAR2(60),\n"
     "  CNPJ VARCHAR2(14),\n"
     "  INSCRICAO_ESTADUAL VARCHAR2(20),\n"
     "  ENDERECO VARCHAR2(100),\n"
     "  BAIRRO VARCHAR2(60),\n"
     "  CIDADE VARCHAR2(60),\n"
     "  UF VARCHAR2(2),\n"
     "  CEP VARCHAR2(8),\n"
     "  CODIGO_PAIS NUMBER(5),\n"
     "  RAMO_ATIVIDADE VARCHAR2(4),\n"
     "  LOGOTIPO BLOB)"},
    {"ZELTA_FIS.SITUACAO_TRIBUTARIA",
     "CREATE TABLE ZELTA_FIS.SITUACAO_TRIBUTARIA (\n"
     "  CODIGO_SITUACAO_TRIBUTARIA VARCHAR2(3) PRIMARY KEY,\n"
     "  DESCRICAO VARCHAR2(100),\n"
     "  DIFERIMENTO NUMBER(1))"},
};

}  // namespace

std::span<const SchemaObject> SchemaZELTA_FIS() {
  return kObjects;
}

}  // namespace hostdb
