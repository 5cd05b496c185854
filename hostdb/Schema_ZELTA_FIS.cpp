// Tables of the ZELTA_FIS schema: the companies, the tax situations and the
// accounting inconsistencies.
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
    // Filled and emptied by PKG_INCONSISTENCIA_CONTABIL.
    {"ZELTA_FIS.INCONSISTENCIA_CONTABILIZACAO",
     "CREATE TABLE ZELTA_FIS.INCONSISTENCIA_CONTABILIZACAO (\n"
     "  CODIGO_EMPRESA NUMBER(5),\n"
     "  DATA DATE,\n"
     "  CHAVE VARCHAR2(60),\n"
     "  ESPECIE VARCHAR2(10),\n"
     "  DOCUMENTO VARCHAR2(30),\n"
     "  DESCRICAO_ERRO VARCHAR2(4000))"},
    // What a failed accounting posting left for GRAVA_INCONSISTENCIA to record
    // (the server keeps it in the package; the stand-in keeps it here).
    {"ZELTA_FIS.INCONSISTENCIA_PENDENTE",
     "CREATE TABLE ZELTA_FIS.INCONSISTENCIA_PENDENTE (\n"
     "  CODIGO_EMPRESA NUMBER(5),\n"
     "  DATA DATE,\n"
     "  CHAVE VARCHAR2(60),\n"
     "  ESPECIE VARCHAR2(10),\n"
     "  DOCUMENTO VARCHAR2(30),\n"
     "  DESCRICAO_ERRO VARCHAR2(4000))"},
};

}  // namespace

std::span<const SchemaObject> SchemaZELTA_FIS() {
  return kObjects;
}

}  // namespace hostdb
