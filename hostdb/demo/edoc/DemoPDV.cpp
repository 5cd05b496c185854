#include "hostdb/demo/edoc/DemoPDV.h"

#include <string>

#include "hostdb/demo/billing/DemoNotas.h"
#include "hostdb/standins/Sql.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/DateTime.h"

namespace hostdb {

void CriaPDVDemo(data::TDatabase& db) {
  Exec(db,
       "INSERT INTO ZELTA_PDV.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CGC, NOME_FANTASIA,"
       " ENDERECO, NUMERO, BAIRRO, CEP, CIDADE, UF, FONE, INSCRICAO_ESTADUAL, REGIME_TRIBUTARIO)"
       " VALUES (71, 'FRIGORIFICO VALE DO TAQUARI - LOJA DE FÁBRICA', '87.412.356/0001-10',"
       " 'LOJA FRIGOVALE', 'AV. BENJAMIN CONSTANT', '1500', 'CENTRO', '95900-071', 'LAJEADO',"
       " 'RS', '(51) 3714-2200', '096/0012346', 3)");
  // The shop's account at the document manager is the plant's, password included.
  Exec(db,
       "INSERT INTO ZELTA_PDV.PARAMETROS (CODIGO_EMPRESA, EDOC_USUARIO, EDOC_HOST, EDOC_PORTA,"
       " EDOC_GRUPO, EDOC_SENHA, EDOC_DELIMITADOR, EDOC_MOTIVOS_CONTINGENCIA, VERSAO_XML_NFCE,"
       " VERSAO_XML, IDENTIFICACAO_AMBIENTE_NFCE, SAT_DELIMITADOR)"
       " SELECT 71, EDOC_USUARIO, EDOC_HOST, EDOC_PORTA, EDOC_GRUPO, EDOC_SENHA,"
       " EDOC_DELIMITADOR, 'Sem internet na loja; Servidor fora do ar', '4.00', '4.00', 2, '|'"
       " FROM ZELTA_NFE.PARAMETROS WHERE CODIGO_EMPRESA = 1");
  Exec(db, "INSERT INTO ZELTA_PDV.PARAMETRO_EMPRESA VALUES (71, '16716114000172')");
  Exec(db, "INSERT INTO ZELTA_PDV.PARAMETROS_VENDA (CODIGO_EMPRESA, SERIE) VALUES (71, '9')");
  Exec(db,
       "INSERT INTO ZELTA_PDV.PDV (SEQUENCIAL_PDV, CODIGO_EMPRESA, SERIE_NOTA, FORMA_IMPRESSAO,"
       " NFCE_IMPRESSORA, MODO_INTEGRACAO) VALUES (71, 71, '5', 'L', NULL, 'ONLINE')");
  Exec(db,
       "INSERT INTO ZELTA_PDV.PDV (SEQUENCIAL_PDV, CODIGO_EMPRESA, SERIE_NOTA, FORMA_IMPRESSAO,"
       " NFCE_IMPRESSORA, MODO_INTEGRACAO, SAT_IP, SAT_PORTA, SAT_SERIE, SAT_VERSAO, SAT_SIGN_AC,"
       " SAT_ID_MODELO_DOCUMENTO) VALUES (72, 71, '6', 'E', 'CAIXA SAT', 'ONLINE', '127.0.0.1',"
       " :PORTA, '001', '0.08', 'SGR-SAT SISTEMA DE GESTAO E RETAGUARDA DO SAT', '59')",
       {{"PORTA", std::to_string(kPortaSatDemo)}});

  Exec(db, "INSERT INTO ZELTA_PDV.CIDADE VALUES (7101, 'LAJEADO', 'RS', 4311403)");
  Exec(db, "INSERT INTO ZELTA_PDV.CEP VALUES ('95900-071', 7101)");
  Exec(db, "INSERT INTO ZELTA_PDV.CEP VALUES ('95900-171', 7101)");
  Exec(db, "INSERT INTO ZELTA_PDV.MODELO_DOCUMENTO_EFD VALUES (7165, '65')");
  Exec(db, "INSERT INTO ZELTA_PDV.MODELO_DOCUMENTO_EFD VALUES (7155, '55')");
  Exec(db, "INSERT INTO ZELTA_PDV.MODELO_DOCUMENTO_EFD VALUES (7159, '59')");
  Exec(db, "INSERT INTO ZELTA_PDV.CLASSIFICACAO_FISCAL VALUES (7101, '0201.30.00', '17.084.00')");
  Exec(db,
       "INSERT INTO ZELTA_PDV.PRODUTO VALUES (7101, '1001', 'PICANHA BOVINA RESFRIADA', 'KG',"
       " 7101)");
  Exec(db, "INSERT INTO ZELTA_PDV.PRODUTO VALUES (7102, '2040', 'LINGUIÇA TOSCANA', 'KG', 7101)");
  Exec(db, "INSERT INTO ZELTA_PDV.ENTIDADE (ID_ENTIDADE, CPF_CNPJ) VALUES (7101, '529.982.247-25')");
  Exec(db,
       "INSERT INTO ZELTA_PDV.CLIENTE (ID_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL, TIPO_PESSOA,"
       " ENDERECO, NUMERO, BAIRRO, CEP, CIDADE, UF, FONE) VALUES (7101, 7101,"
       " 'MARIA DA CONCEIÇÃO', 'F', 'RUA JÚLIO DE CASTILHOS', '410', 'SÃO CRISTÓVÃO',"
       " '95900-171', 'LAJEADO', 'RS', '(51) 99712-3344')");
  for (const char* forma : {"7101, 'DINHEIRO', '01'", "7102, 'CARTÃO DE DÉBITO', '04'",
                            "7103, 'CREDIÁRIO DA LOJA', '05'", "7104, 'PIX', '17'"})
    Exec(db, std::string("INSERT INTO ZELTA_PDV.FORMA_PAGAMENTO (ID_FORMA_PAGAMENTO, DESCRICAO,"
                         " CODIGO_FORMA_PGTO_SEFAZ) VALUES (") +
                 forma + ")");

  // One coupon per path, each with one item and its receipt. The keys are the shop's of March
  // 2026: state, year and month, CNPJ, model, series (the SAT terminal's serial for a CF-e),
  // number, emission form and code, then the check digit.
  const std::string nfce =
      "43"
      "2603"
      "87412356000110"
      "65"
      "005";
  const std::string nfe = std::string(
      "43"
      "2603"
      "87412356000110"
      "55"
      "009");
  const std::string chaves[] = {
      ChaveComDigito(nfce + "000000001"
                            "1"
                            "00007101"),
      ChaveComDigito(nfce + "000000002"
                            "1"
                            "00007102"),
      ChaveComDigito(nfe + "000000003"
                           "1"
                           "00007103"),
      // The 44 digits alone: the column holds no more, so not the "CFe" of the XML's Id.
      ChaveComDigito("43"
                     "2603"
                     "87412356000110"
                     "59"
                     "000000001"
                     "000005"
                     "007105"),
      ChaveComDigito(nfce + "000000006"
                            "1"
                            "00007106"),
  };
  const struct {
    int id, pdv, numero, modelo, forma;
    const char *situacao, *tipo;
    const std::string* chave;
    const char* cpf;
  } cupons[] = {
      // An NFC-e to send.
      {7101, 71, 1, 7165, 7101, "D", "NFCE", &chaves[0], "52998224725"},
      // An NFC-e authorised, to cancel.
      {7102, 71, 2, 7165, 7104, "A", "NFCE", &chaves[1], "00000000000"},
      // A coupon sent as an NF-e.
      {7103, 71, 3, 7155, 7101, "D", "NFE", &chaves[2], "52998224725"},
      // A CF-e to send through the SAT terminal.
      {7104, 72, 4, 7159, 7101, "D", "CFE", nullptr, "52998224725"},
      // A CF-e authorised, paid on the shop's credit, to cancel.
      {7105, 72, 5, 7159, 7103, "A", "CFE", &chaves[3], "00000000000"},
      // An NFC-e left in processing, for the resend to settle.
      {7106, 71, 6, 7165, 7102, "P", "NFCE", &chaves[4], "00000000000"},
  };
  const rtl::TDateTime emissao = rtl::EncodeDateTime(2026, 3, 16, 8, 45, 0, 0);
  for (const auto& c : cupons) {
    Exec(db,
         "INSERT INTO ZELTA_PDV.CUPOM (ID_CUPOM, CODIGO_EMPRESA, NUMERO_CUPOM, SITUACAO,"
         " CHAVE_ACESSO, SEQUENCIAL_PDV, SERIE, ID_MODELO_DOCUMENTO_EFD, CODIGO_MODELO_DOCUMENTO,"
         " TIPO_NOTA, DATA_EMISSAO, CRIACAO_DATA, TIPO_EMISSAO_NFCE, CPF, ID_CLIENTE,"
         " VALOR_TROCO, SITUACAO_CUPOM_IGNORADO, CRIACAO_USER)"
         " VALUES (:ID, 71, :NUMERO, :SITUACAO, :CHAVE, :PDV, :SERIE, :MODELO, :CODIGO, :TIPO,"
         " :EMISSAO, :EMISSAO, 1, :CPF, :CLIENTE, 0, 'N', 'CAIXA71')",
         {{"ID", c.id},
          {"NUMERO", c.numero},
          {"SITUACAO", std::string(c.situacao)},
          {"CHAVE", c.chave ? rtl::Variant(*c.chave) : rtl::Variant()},
          {"PDV", c.pdv},
          {"SERIE", std::string(c.pdv == 71 ? "5" : "6")},
          {"MODELO", c.modelo},
          {"CODIGO", std::string(c.modelo == 7165   ? "65"
                                 : c.modelo == 7155 ? "55"
                                                    : "59")},
          {"TIPO", std::string(c.tipo)},
          {"EMISSAO", emissao},
          {"CPF", std::string(c.cpf)},
          {"CLIENTE", std::string(c.cpf) == "00000000000" ? rtl::Variant() : rtl::Variant(7101)}});
    Exec(db,
         "INSERT INTO ZELTA_PDV.CUPOM_ITEM (ID_CUPOM_ITEM, ID_CUPOM, SEQUENCIAL_INS,"
         " SEQUENCIAL_PRODUTO, CODIGO_NATUREZA_OPERACAO, QUANTIDADE, VALOR_UNITARIO, VALOR_BRUTO,"
         " VALOR_TOTAL, ORIGEM, ICMS_CST, ICMS_BASE_CALCULO, ICMS_ALIQUOTA, ICMS_VALOR, PIS_CST,"
         " COFINS_CST, VALOR_APROXIMADO_TRIBUTOS)"
         " VALUES (:ID, :CUPOM, 1, 7101, 5102, 1.5, 69.9, 104.85, 104.85, 0, '000', 104.85, 12,"
         " 12.58, '01', '01', 30.87)",
         {{"ID", c.id}, {"CUPOM", c.id}});
    Exec(db,
         "INSERT INTO ZELTA_PDV.CUPOM_RECEBIMENTO (ID_CUPOM_RECEBIMENTO, ID_CUPOM,"
         " ID_FORMA_PAGAMENTO, ORIGEM, VALOR, RECEBIMENTO_ENVIADO) VALUES (:ID, :CUPOM, :FORMA,"
         " 'M', 104.85, 1)",
         {{"ID", c.id}, {"CUPOM", c.id}, {"FORMA", c.forma}});
  }
  Exec(db,
       "UPDATE ZELTA_PDV.CUPOM SET NUMERO_DOCUMENTO = 5, SERIE_NFE = '001', DATA_AUTORIZACAO = :D"
       " WHERE ID_CUPOM = 7105",
       {{"D", emissao}});
}

}  // namespace hostdb
