#include "finance/receivables/RegrasBanco.h"

#include "frame/routines/Consulta.h"
#include "frame/DataModuleLibrary.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/SysUtils.h"

bool BancoComBoletoHomologado(const rtl::Variant& codigoBanco) {
  if (codigoBanco.IsNull()) return false;
  return !ValorConsulta(
              "SELECT 1 FROM ZELTA_FIN.HOMOLOGACAO_BOLETO H, ZELTA_FIN.CONTA_CORRENTE C"
              " WHERE C.SEQUENCIAL_CONTA_CORRENTE = H.SEQUENCIAL_CONTA_CORRENTE"
              "   AND EXISTS (SELECT 1 FROM ZELTA_FIN.CONTA_CORRENTE B, ZELTA_FIN.AGENCIA A"
              "     WHERE A.SEQUENCIAL_AGENCIA = B.SEQUENCIAL_AGENCIA AND A.CODIGO_BANCO = :BANCO"
              "       AND (B.SEQUENCIAL_CONTA_CORRENTE = C.SEQUENCIAL_CONTA_CORRENTE"
              "         OR B.SEQUENCIAL_CONTA_CORRENTE = C.SEQ_CONTA_CORRESPONDENTE))",
              {{"BANCO", codigoBanco}})
              .IsNull();
}

const char* const kSqlCamposModalidade =
    "SELECT COLUMN_NAME \"Nome do Campo\" FROM ALL_TAB_COLUMNS"
    " WHERE OWNER = 'ZELTA_FIN' AND TABLE_NAME = 'TITULO_PAGAR_MODALIDADE'"
    " AND UPPER(COLUMN_NAME) LIKE :WordSearch ORDER BY COLUMN_NAME";

bool NomeCampoModalidadeValido(const std::string& nome) {
  const std::string campo = rtl::UpperCase(rtl::Trim(nome));
  if (campo.empty()) return false;
  return !ValorConsulta(
              "SELECT 1 FROM ALL_TAB_COLUMNS WHERE OWNER = 'ZELTA_FIN'"
              " AND TABLE_NAME = 'TITULO_PAGAR_MODALIDADE' AND COLUMN_NAME = :CAMPO",
              {{"CAMPO", campo}})
              .IsNull();
}

bool OutroTipoCodBarPadrao(const rtl::Variant& codigoBanco, const rtl::Variant& idTipo) {
  return !ValorConsulta(
              "SELECT 1 FROM ZELTA_FIN.TIPO_CODBAR WHERE CODIGO_BANCO = :BANCO"
              " AND CODIGO_BARRA_PADRAO = 1 AND ID_TIPO_CODBAR <> :TIPO",
              {{"BANCO", codigoBanco}, {"TIPO", idTipo.IsNull() ? rtl::Variant(0LL) : idTipo}})
              .IsNull();
}

std::int64_t ProximaOrdemCampoBoleto(const rtl::Variant& idTipo) {
  return ValorConsulta(
             "SELECT NVL(MAX(ORDEM), 0) + 1 FROM ZELTA_FIN.CONFIG_BOLETO"
             " WHERE ID_TIPO_CODBAR = :TIPO AND TIPO = 0",
             {{"TIPO", idTipo}})
      .AsInteger();
}

std::int64_t QuantidadeCamposBoleto(const rtl::Variant& idTipo) {
  return ValorConsulta("SELECT COUNT(*) FROM ZELTA_FIN.CONFIG_BOLETO WHERE ID_TIPO_CODBAR = :TIPO",
                       {{"TIPO", idTipo}})
      .AsInteger();
}

std::int64_t CopiaTipoCodBar(const rtl::Variant& idTipoOrigem, const rtl::Variant& bancoDestino) {
  std::int64_t novo = 0;
  data::EmPasso(Database1(), [&] {
    data::TQuery q(&Database1());
    q.SetSQLText(
        "DECLARE\n"
        "  v_novo NUMBER;\n"
        "BEGIN /*PRG #3564*/\n"
        "  SELECT ZELTA_FIN.SQ_TIPO_CODBAR.NEXTVAL INTO v_novo FROM DUAL;\n"
        "  INSERT INTO ZELTA_FIN.TIPO_CODBAR (ID_TIPO_CODBAR, CODIGO_BANCO, DESCRICAO,"
        " CODIGO_BARRA_PADRAO)\n"
        "  SELECT v_novo, :BANCO_DESTINO, T.DESCRICAO, 0 FROM ZELTA_FIN.TIPO_CODBAR T"
        " WHERE T.ID_TIPO_CODBAR = :TIPO_ORIGEM;\n"
        "  INSERT INTO ZELTA_FIN.CONFIG_BOLETO (SEQUENCIAL_CONFIG_BOLETO, ID_TIPO_CODBAR,"
        " CODIGO_BANCO, ORDEM, DESCRICAO, NOME_CAMPO, POSICAO, TAMANHO, TIPO)\n"
        "  SELECT ZELTA_FIN.SQ_CONFIG_BOLETO.NEXTVAL, v_novo, :BANCO_DESTINO, C.ORDEM,"
        " C.DESCRICAO, C.NOME_CAMPO, C.POSICAO, C.TAMANHO, C.TIPO FROM ZELTA_FIN.CONFIG_BOLETO C"
        " WHERE C.ID_TIPO_CODBAR = :TIPO_ORIGEM\n"
        "     AND EXISTS (SELECT 1 FROM ZELTA_FIN.TIPO_CODBAR T"
        " WHERE T.ID_TIPO_CODBAR = :TIPO_ORIGEM);\n"
        "  :NOVO := v_novo;\n"
        "END;");
    q.ParamByName("BANCO_DESTINO")->SetValue(bancoDestino);
    q.ParamByName("TIPO_ORIGEM")->SetValue(idTipoOrigem);
    q.ParamByName("NOVO")->SetDataType(data::ftFloat);
    q.ParamByName("NOVO")->SetParamType(data::ptOutput);
    q.ExecSQL();
    novo = q.ParamByName("NOVO")->AsInteger();
  });
  if (ValorConsulta("SELECT 1 FROM ZELTA_FIN.TIPO_CODBAR WHERE ID_TIPO_CODBAR = :T", {{"T", novo}})
          .IsNull())
    return 0;
  return novo;
}
