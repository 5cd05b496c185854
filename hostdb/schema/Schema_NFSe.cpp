// What the service-invoice (NFS-e) layout reads beyond the invoice's records: the company's
// municipal registration, the service activity of
// the outbound note, and the retained taxes and ISS rate of each service item.
#include "hostdb/schema/Schema.h"

namespace hostdb {

namespace {

#define COLUNA(tabela, coluna, tipo) \
  { tabela "." coluna, "ALTER TABLE " tabela " ADD " coluna " " tipo }

constexpr SchemaObject kObjects[] = {
    COLUNA("ZELTA_FIS.EMPRESA", "INSCRICAO_MUNICIPAL", "VARCHAR2(20)"),
    COLUNA("ZELTA_MAT.NOTA_SAIDA", "CODIGO_ATIVIDADE_SERVICO", "VARCHAR2(20)"),
    COLUNA("ZELTA_MAT.ITEM_NOTA_SERVICO", "VALOR_PIS", "NUMBER(15,4)"),
    COLUNA("ZELTA_MAT.ITEM_NOTA_SERVICO", "VALOR_COFINS", "NUMBER(15,4)"),
    COLUNA("ZELTA_MAT.ITEM_NOTA_SERVICO", "VALOR_CSLL", "NUMBER(15,4)"),
    COLUNA("ZELTA_MAT.ITEM_NOTA_SERVICO", "VALOR_IR", "NUMBER(15,4)"),
    COLUNA("ZELTA_MAT.ITEM_NOTA_SERVICO", "VALOR_INSS", "NUMBER(15,4)"),
    COLUNA("ZELTA_MAT.ITEM_NOTA_SERVICO", "ALIQUOTA_ISS", "NUMBER(5,2)"),
};

#undef COLUNA

}  // namespace

std::span<const SchemaObject> SchemaNFSe() {
  return kObjects;
}

}  // namespace hostdb
