// What the manager window's freight letters, delivery receipts and pallet vouchers read and
// write: the freight letter of a subcontracted CT-e with its emission register and the users
// allowed a second copy, the carrier's header setting, the inbound invoice that books a letter,
// the CT-e billing undo record and the receipt settings of the company.
#include "hostdb/schema/Schema.h"

namespace hostdb {

namespace {

#define COLUNA(tabela, coluna, tipo) \
  { tabela "." coluna, "ALTER TABLE " tabela " ADD " coluna " " tipo }

constexpr SchemaObject kObjects[] = {
    // One letter per CT-e of a subcontracted carrier; REGISTRO_CIOT is the transport
    // operation's registration when the operation has one.
    {"ZELTA_FIS.CTE_CARTA_FRETE",
     "CREATE TABLE ZELTA_FIS.CTE_CARTA_FRETE (\n"
     "  SEQUENCIAL_CARTA_FRETE NUMBER(10) PRIMARY KEY,\n"
     "  ID_CTE NUMBER(10) NOT NULL,\n"
     "  ID_SUBCONTRATADO NUMBER(10),\n"
     "  SUBCONTRATADO_FROTA_PROPRIA NUMBER(1) DEFAULT 0,\n"
     "  DATA_EMISSAO DATE,\n"
     "  REGISTRO_CIOT VARCHAR2(20),\n"
     "  VALOR_SUBCONTRATACAO NUMBER(15,2),\n"
     "  VALOR_SEGURO NUMBER(15,2),\n"
     "  VALOR_PEDAGIO NUMBER(15,2),\n"
     "  VALOR_INSS NUMBER(15,2),\n"
     "  VALOR_SEST_SENAT NUMBER(15,2),\n"
     "  VALOR_IRRF NUMBER(15,2))"},
    {"ZELTA_FIS.SQ_CTE_CARTA_FRETE", "CREATE SEQUENCE ZELTA_FIS.SQ_CTE_CARTA_FRETE"},
    {"ZELTA_FIS.CTE_CARTA_FRETE_EMISSAO",
     "CREATE TABLE ZELTA_FIS.CTE_CARTA_FRETE_EMISSAO (\n"
     "  ID_CTE_CARTA_FRETE_EMISSAO NUMBER(10) PRIMARY KEY,\n"
     "  ID_CTE_CARTA_FRETE NUMBER(10) NOT NULL,\n"
     "  USUARIO VARCHAR2(30),\n"
     "  DATA DATE)"},
    {"ZELTA_FIS.SQ_CTE_CARTA_FRETE_EMISSAO",
     "CREATE SEQUENCE ZELTA_FIS.SQ_CTE_CARTA_FRETE_EMISSAO"},
    {"ZELTA_FIS.IX_CTE_CARTA_FRETE_EMISSAO",
     "CREATE INDEX ZELTA_FIS.IX_CTE_CARTA_FRETE_EMISSAO ON ZELTA_FIS.CTE_CARTA_FRETE_EMISSAO"
     " (ID_CTE_CARTA_FRETE)"},
    // The users who may print a letter's second copy as a valid document.
    {"ZELTA_FIS.PARAMETROS_USUARIO_2VIA",
     "CREATE TABLE ZELTA_FIS.PARAMETROS_USUARIO_2VIA (\n"
     "  USUARIO VARCHAR2(30) PRIMARY KEY)"},
    COLUNA("ZELTA_VEN.PARAMETROS", "RETIRAR_CABECALHO_CARTA_FRETE", "NUMBER(1) DEFAULT 0"),
    COLUNA("ZELTA_MAT.NOTA_ENTRADA", "SEQUENCIAL_CARTA_FRETE", "NUMBER(10)"),
    // What the host's billing undo last did to the CT-e ('V' of a trip, 'R' of a load).
    COLUNA("ZELTA_FIS.CTE", "DESFATURAMENTO_ROTINA", "VARCHAR2(1)"),
    // Delivery receipts: the traceability appendix, the payment stub, composed products.
    COLUNA("ZELTA_VEN.PARAMETROS", "IMP_RASTREAB_COMPROV_ENTREGA", "NUMBER(1) DEFAULT 0"),
    COLUNA("ZELTA_VEN.PARAMETROS", "IMPRIME_RECIBO_PGTO_ENTREGA", "NUMBER(1) DEFAULT 1"),
    COLUNA("ZELTA_VEN.PARAMETROS", "EXIBE_PROD_PAI_COMPOSICAO", "NUMBER(1) DEFAULT 0"),
    // The shipped line an NF-e item was made from, so that two lines of one product each keep
    // their own volumes and weight.
    COLUNA("ZELTA_NFE.ITEM_NOTA", "ID_ITEM_SAIDA_PRODUTO", "NUMBER(10)"),
    // An entity's telephones by type ('PR' main, 'CO' commercial, others), and its mobile.
    {"ZELTA_VEN.ENTIDADE_TELEFONE",
     "CREATE TABLE ZELTA_VEN.ENTIDADE_TELEFONE (\n"
     "  ID_ENTIDADE_TELEFONE NUMBER(10) PRIMARY KEY,\n"
     "  ID_ENTIDADE NUMBER(10) NOT NULL,\n"
     "  TIPO_TELEFONE VARCHAR2(2) NOT NULL,\n"
     "  TELEFONE VARCHAR2(20) NOT NULL)"},
    {"ZELTA_VEN.IX_ENTIDADE_TELEFONE",
     "CREATE INDEX ZELTA_VEN.IX_ENTIDADE_TELEFONE ON ZELTA_VEN.ENTIDADE_TELEFONE (ID_ENTIDADE)"},
    COLUNA("ZELTA_VEN.ENTIDADE", "CELULAR", "VARCHAR2(20)"),
    // A shipped lot traced to the quarter and the slaughter it came from.
    {"ZELTA_PCP.QUARTEIO",
     "CREATE TABLE ZELTA_PCP.QUARTEIO (\n"
     "  ID_QUARTEIO NUMBER(10) PRIMARY KEY,\n"
     "  ID_REGISTRO_ABATE NUMBER(10))"},
    COLUNA("ZELTA_PCP.LOTE_ENTRADA", "ID_QUARTEIO", "NUMBER(10)"),
    COLUNA("ZELTA_PEC.REGISTRO_ABATE", "ID_ESPECIE", "NUMBER(10)"),
};

#undef COLUNA

}  // namespace

std::span<const SchemaObject> SchemaCartaFrete() {
  return kObjects;
}

}  // namespace hostdb
