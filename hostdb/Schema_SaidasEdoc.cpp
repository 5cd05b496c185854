// Tables and columns of what the e-document manager does with documents already sent: the
// company's print switches, the retained ICMS-ST control of outbound invoices, the vouchers of
// return bulletins, the default current account of the slips and the addressed documents'
// stored XML. After every schema's own objects, since they add columns to several schemas.
#include "hostdb/Schema.h"

namespace hostdb {

namespace {

constexpr SchemaObject kObjects[] = {
    // 1: accepted documents come from the server as PDF and print on the workstation.
    {"ZELTA_NFE.PARAMETROS.IMPRIME_DOCUMENTO_PDF",
     "ALTER TABLE ZELTA_NFE.PARAMETROS ADD IMPRIME_DOCUMENTO_PDF NUMBER(1) DEFAULT 0"},
    // 1: a cancelled NF-e prints on the conference report under the "Cancelado" stripe.
    {"ZELTA_NFE.PARAMETROS.NFE_TARJA_CANCELADA",
     "ALTER TABLE ZELTA_NFE.PARAMETROS ADD NFE_TARJA_CANCELADA NUMBER(1) DEFAULT 0"},
    // The units of an inbound item with retained ICMS-ST that each outbound invoice used.
    {"ZELTA_VEN.CONTROLE_ICMSST_RETIDO",
     "CREATE TABLE ZELTA_VEN.CONTROLE_ICMSST_RETIDO (\n"
     "  ID_CONTROLE_ICMSST_RETIDO NUMBER(10) PRIMARY KEY,\n"
     "  SEQUENCIAL_NOTA_SAIDA NUMBER(10) NOT NULL,\n"
     "  SEQUENCIAL_NOTA_ENTRADA NUMBER(10) NOT NULL,\n"
     "  CODIGO_MATERIAL NUMBER(10) NOT NULL,\n"
     "  UNIDADES_UTILIZADAS NUMBER(15,3),\n"
     "  UNIDADES_DISPONIVEIS NUMBER(15,3))"},
    {"ZELTA_VEN.IX_CONTROLE_ICMSST_NOTA",
     "CREATE INDEX ZELTA_VEN.IX_CONTROLE_ICMSST_NOTA ON ZELTA_VEN.CONTROLE_ICMSST_RETIDO"
     " (SEQUENCIAL_NOTA_SAIDA)"},
    {"ZELTA_VEN.BOLETIM_OCORRENCIA_DEV.VALOR_VOUCHER",
     "ALTER TABLE ZELTA_VEN.BOLETIM_OCORRENCIA_DEV ADD VALOR_VOUCHER NUMBER(15,2)"},
    {"ZELTA_VEN.BOLETIM_OCORRENCIA_DEV.VOUCHER_UTILIZADO",
     "ALTER TABLE ZELTA_VEN.BOLETIM_OCORRENCIA_DEV ADD VOUCHER_UTILIZADO NUMBER(1) DEFAULT 0"},
    {"ZELTA_MAT.PARAMETRO_MATERIAIS.DEVOLUCAO_ENTRADA_BOLETO",
     "ALTER TABLE ZELTA_MAT.PARAMETRO_MATERIAIS ADD DEVOLUCAO_ENTRADA_BOLETO NUMBER(1) DEFAULT 0"},
    {"ZELTA_FIN.PARAMETROS.SEQ_CONTA_CORRENTE_DEFAULT",
     "ALTER TABLE ZELTA_FIN.PARAMETROS ADD SEQ_CONTA_CORRENTE_DEFAULT NUMBER(10)"},
    // The XML of an addressed document downloaded from the tax authority, by its key.
    {"ZELTA_FIS.MDE_XML_EXPORTADO",
     "CREATE TABLE ZELTA_FIS.MDE_XML_EXPORTADO (\n"
     "  CHAVE VARCHAR2(44) PRIMARY KEY,\n"
     "  ARQUIVO_ZIP_NOME VARCHAR2(200),\n"
     "  ARQUIVO_XML BLOB)"},
    // The company's mail server for the authorised NF-e of the in-process window; the
    // password is kept as a stored secret.
    {"ZELTA_NFE.PARAMETROS.SERVIDOR_SMTP",
     "ALTER TABLE ZELTA_NFE.PARAMETROS ADD SERVIDOR_SMTP VARCHAR2(100)"},
    {"ZELTA_NFE.PARAMETROS.PORTA_SMTP", "ALTER TABLE ZELTA_NFE.PARAMETROS ADD PORTA_SMTP NUMBER(5)"},
    {"ZELTA_NFE.PARAMETROS.EMAIL_REMETENTE",
     "ALTER TABLE ZELTA_NFE.PARAMETROS ADD EMAIL_REMETENTE VARCHAR2(100)"},
    {"ZELTA_NFE.PARAMETROS.USUARIO_AUT_SMTP",
     "ALTER TABLE ZELTA_NFE.PARAMETROS ADD USUARIO_AUT_SMTP VARCHAR2(100)"},
    {"ZELTA_NFE.PARAMETROS.SENHA_EMAIL",
     "ALTER TABLE ZELTA_NFE.PARAMETROS ADD SENHA_EMAIL VARCHAR2(200)"},
    // The receipt of the lot an NF-e went in, sent through the kit.
    {"ZELTA_NFE.NOTA_FISCAL.NUMERO_RECIBO",
     "ALTER TABLE ZELTA_NFE.NOTA_FISCAL ADD NUMERO_RECIBO VARCHAR2(20)"},
    // Export rows of an outbound note's service line: the registration, the quantity and the
    // note the goods came in on (indirect export) or left in for the batch (batch export).
    {"ZELTA_MAT.ITEM_NOTA_EXPORTACAO",
     "CREATE TABLE ZELTA_MAT.ITEM_NOTA_EXPORTACAO (\n"
     "  SEQUENCIAL_ITEM_NOTA_EXPORTACAO NUMBER(10) PRIMARY KEY,\n"
     "  SEQUENCIAL_ITEM_NOTA_SERVICO NUMBER(10) NOT NULL,\n"
     "  NUMERO_RE VARCHAR2(30),\n"
     "  QUANTIDADE_EXPORTADA NUMBER(15,4),\n"
     "  SEQUENCIAL_NOTA_ENTRADA NUMBER(10),\n"
     "  SEQUENCIAL_NOTA_SAIDA NUMBER(10))"},
    {"ZELTA_MAT.IX_ITEM_NOTA_EXPORTACAO_ITEM",
     "CREATE INDEX ZELTA_MAT.IX_ITEM_NOTA_EXPORTACAO_ITEM ON ZELTA_MAT.ITEM_NOTA_EXPORTACAO"
     " (SEQUENCIAL_ITEM_NOTA_SERVICO)"},
    // The service line an NF-e item was generated from.
    {"ZELTA_NFE.ITEM_NOTA.SEQUENCIAL_ITEM_NOTA_SERVICO",
     "ALTER TABLE ZELTA_NFE.ITEM_NOTA ADD SEQUENCIAL_ITEM_NOTA_SERVICO NUMBER(10)"},
    // The inbound note an order item's exported goods came in on.
    {"ZELTA_VEN.ITEM_PEDIDO_EXPORTACAO.SEQUENCIAL_NOTA_ENTRADA",
     "ALTER TABLE ZELTA_VEN.ITEM_PEDIDO_EXPORTACAO ADD SEQUENCIAL_NOTA_ENTRADA NUMBER(10)"},
    // Drawback concession numbers of a service line, an order item and a container's product.
    {"ZELTA_MAT.ITEM_NOTA_SERVICO.NUMERO_DRAWBACK",
     "ALTER TABLE ZELTA_MAT.ITEM_NOTA_SERVICO ADD NUMERO_DRAWBACK VARCHAR2(20)"},
    {"ZELTA_VEN.ITEM_PEDIDO.NUMERO_DRAWBACK",
     "ALTER TABLE ZELTA_VEN.ITEM_PEDIDO ADD NUMERO_DRAWBACK VARCHAR2(20)"},
    {"ZELTA_VEN.CONTAINER_PRODUTO.NUMERO_DRAWBACK",
     "ALTER TABLE ZELTA_VEN.CONTAINER_PRODUTO ADD NUMERO_DRAWBACK VARCHAR2(20)"},
    // The bank branch's tax number and state, which a payment by bank slip names.
    {"ZELTA_FIN.AGENCIA.CNPJ", "ALTER TABLE ZELTA_FIN.AGENCIA ADD CNPJ VARCHAR2(18)"},
    {"ZELTA_FIN.AGENCIA.UF", "ALTER TABLE ZELTA_FIN.AGENCIA ADD UF VARCHAR2(2)"},
};

}  // namespace

std::span<const SchemaObject> SchemaSaidasEdoc() {
  return kObjects;
}

}  // namespace hostdb
