// The taxpayer-registry check of clients: the day cache of registry answers, the client's
// occurrence history, the registry situation of an order's client per step, the city and
// postal-code columns the postal-code look-up fills, the block history's reason and user, and
// the settings of the postal-code service. After every schema's own objects.
#include "hostdb/schema/Schema.h"

namespace hostdb {

namespace {

#define COLUNA(tabela, coluna, tipo) \
  { tabela "." coluna, "ALTER TABLE " tabela " ADD " coluna " " tipo }

constexpr SchemaObject kObjects[] = {
    {"ZELTA.CACHE_CADASTRO",
     "CREATE TABLE ZELTA.CACHE_CADASTRO (\n"
     "  CNPJ VARCHAR2(18),\n"
     "  UF VARCHAR2(2),\n"
     "  XML VARCHAR2(4000),\n"
     "  DATA DATE DEFAULT SYSDATE)"},
    {"ZELTA_FIN.OCORRENCIA_CLIENTE",
     "CREATE TABLE ZELTA_FIN.OCORRENCIA_CLIENTE (\n"
     "  SEQUENCIAL_OCORRENCIA_CLIENTE NUMBER(10) PRIMARY KEY,\n"
     "  CODIGO_CLIENTE NUMBER(10),\n"
     "  DATA DATE,\n"
     "  DATA_CRIACAO DATE,\n"
     "  TIPO_CONSULTA VARCHAR2(1),\n"
     "  TIPO_OCORRENCIA NUMBER(5),\n"
     "  HISTORICO VARCHAR2(400),\n"
     "  USUARIO VARCHAR2(30),\n"
     "  NOME_ARQUIVO VARCHAR2(100),\n"
     "  ARQUIVO CLOB)"},
    {"ZELTA_FIN.SQ_OCORRENCIA_CLIENTE", "CREATE SEQUENCE ZELTA_FIN.SQ_OCORRENCIA_CLIENTE"},
    COLUNA("ZELTA_VEN.PEDIDO", "SITUACAO_SEFAZ_FATURAMENTO", "VARCHAR2(1)"),
    COLUNA("ZELTA_VEN.PEDIDO", "SITUACAO_SEFAZ_EXPEDICAO", "VARCHAR2(1)"),
    COLUNA("ZELTA_FIN.CEP", "BAIRRO", "VARCHAR2(100)"),
    // Cities the postal-code look-up adds; above the IBGE-coded keys of the cities loaded.
    {"ZELTA_FIN.SQ_CIDADE", "CREATE SEQUENCE ZELTA_FIN.SQ_CIDADE START WITH 9000000"},
    {"ZELTA_FIN.SQ_HISTORICO_BLOQUEIO_CLIENTE",
     "CREATE SEQUENCE ZELTA_FIN.SQ_HISTORICO_BLOQUEIO_CLIENTE START WITH 100000"},
    COLUNA("ZELTA_FIN.HISTORICO_BLOQUEIO_CLIENTE", "MOTIVO", "VARCHAR2(200)"),
    COLUNA("ZELTA_FIN.HISTORICO_BLOQUEIO_CLIENTE", "USUARIO", "VARCHAR2(30)"),
    // The postal-code service's address and the fixed pieces of its request token.
    COLUNA("ZELTA.CONFIG_ZELTA", "CEP_WS_HOST", "VARCHAR2(200)"),
    COLUNA("ZELTA.CONFIG_ZELTA", "CEP_TOKEN_PREFIXO", "VARCHAR2(2)"),
    COLUNA("ZELTA.CONFIG_ZELTA", "CEP_TOKEN_SUFIXO", "VARCHAR2(400)"),
    COLUNA("ZELTA.CONFIG_ZELTA", "CEP_TOKEN_CODIGO", "VARCHAR2(1)"),
    // Loads built from the order list: whether the company orders them by loading order.
    COLUNA("ZELTA_VEN.PARAMETROS", "UTILIZA_ORDEM_CARREGAMENTO", "NUMBER(1) DEFAULT 0"),
};

#undef COLUNA

}  // namespace

std::span<const SchemaObject> SchemaConsultaCadastro() {
  return kObjects;
}

}  // namespace hostdb
