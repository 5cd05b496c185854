// What the XML import's divergence report reads: the return codes the tax authority gave for
// imported NF-e keys, recorded per company and day by the services outside the system, and
// the texts of those codes.
#include "hostdb/schema/Schema.h"

namespace hostdb {

namespace {

constexpr SchemaObject kObjects[] = {
    {"ZELTA_MAT.DIVERGENCIAS_SEFAZ",
     "CREATE TABLE ZELTA_MAT.DIVERGENCIAS_SEFAZ (\n"
     "  CODIGO_RETORNO_SEFAZ VARCHAR2(5) PRIMARY KEY,\n"
     "  DESCRICAO_SEFAZ VARCHAR2(200))"},
    {"ZELTA_MAT.DIVERGENCIA_XML",
     "CREATE TABLE ZELTA_MAT.DIVERGENCIA_XML (\n"
     "  ID_DIVERGENCIA_XML NUMBER(10) PRIMARY KEY,\n"
     "  DATA_IMPORTACAO DATE,\n"
     "  USUARIO_IMPORTACAO VARCHAR2(30),\n"
     "  CHAVE_NFE VARCHAR2(44),\n"
     "  CODIGO_RETORNO_SEFAZ VARCHAR2(5),\n"
     "  CODIGO_EMPRESA NUMBER(5))"},
    // The report reads one company's day.
    {"ZELTA_MAT.IX_DIVERGENCIA_XML_EMPRESA",
     "CREATE INDEX ZELTA_MAT.IX_DIVERGENCIA_XML_EMPRESA"
     " ON ZELTA_MAT.DIVERGENCIA_XML (CODIGO_EMPRESA, DATA_IMPORTACAO)"},
};

}  // namespace

std::span<const SchemaObject> SchemaServicosImportacaoXml() {
  return kObjects;
}

}  // namespace hostdb
