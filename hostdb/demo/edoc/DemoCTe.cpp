#include "hostdb/demo/edoc/DemoCTe.h"

#include "hostdb/standins/Sql.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Scrambler.h"
#include "platform/rtl/SysUtils.h"

namespace hostdb {

namespace {

std::int64_t Entidade(data::TDatabase& db, const std::string& cnpj, const std::string& nome,
                      const std::string& uf, const std::string& email, const std::string& ie) {
  const rtl::Variant id =
      Scalar(db, "SELECT MIN(ID_ENTIDADE) FROM ZELTA_VEN.ENTIDADE WHERE NOME = :N", {{"N", nome}});
  if (!id.IsNull()) return id.AsInteger();
  const std::int64_t novo = NextVal(db, "ZELTA_VEN.SQ_ENTIDADE") + 500000;
  Exec(db,
       "INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, TIPO_PESSOA, CPF_CNPJ,"
       " UF, CIDADE, ENDERECO, RG_INSCRICAO) VALUES (:ID, :ID, :NOME, 'J', :CNPJ, :UF,"
       " 'PORTO ALEGRE', 'AV. DOS TRANSPORTES, 100', :IE)",
       {{"ID", novo},
        {"NOME", nome},
        {"CNPJ", cnpj.empty() ? rtl::Variant() : rtl::Variant(cnpj)},
        {"UF", uf},
        {"IE", ie}});
  if (!email.empty())
    Exec(db,
         "INSERT INTO ZELTA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, TIPO_MAIL, EMAIL)"
         " VALUES (ZELTA_VEN.SQ_ENTIDADE_EMAIL.NEXTVAL, :ID, 'FA', :EMAIL)",
         {{"ID", novo}, {"EMAIL", email}});
  return novo;
}

std::int64_t Seguradora(data::TDatabase& db) {
  const rtl::Variant id = Scalar(db, "SELECT MIN(ID_SEGURADORA) FROM ZELTA_FIS.SEGURADORA");
  if (!id.IsNull()) return id.AsInteger();
  Exec(db,
       "INSERT INTO ZELTA_FIS.SEGURADORA (ID_SEGURADORA, NOME, UTILIZA_WEB_SERVICE, CODIGO_ATM,"
       " USUARIO_WEB_SERVICE, SENHA_WEB_SERVICE, BO_ENVIAR_AVERBACAO_PENDENTE, NUMERO_DIA_ENVIO)"
       " VALUES (1, 'SEGURADORA DEMO', 1, '1234567', 'averba', :S, 1, 30)",
       {{"S", rtl::StoredSecret(kSenhaAverbacaoDemo)}});
  return 1;
}

std::int64_t Categoria(data::TDatabase& db, bool manual) {
  const std::int64_t id = manual ? 2 : 1;
  if (Scalar(db, "SELECT COUNT(*) FROM ZELTA_FIS.CATEGORIA_CTE WHERE ID_CATEGORIA_CTE = :ID",
             {{"ID", id}})
          .AsInteger() == 0)
    Exec(db,
         "INSERT INTO ZELTA_FIS.CATEGORIA_CTE (ID_CATEGORIA_CTE, DESCRICAO, DOCUMENTO_MANUAL)"
         " VALUES (:ID, :D, :M)",
         {{"ID", id}, {"D", manual ? "FRETE MANUAL" : "FRETE RODOVIARIO"}, {"M", manual ? 1 : 0}});
  return id;
}

}  // namespace

std::string ChaveCTeDemo(int numero, const std::string& cnpj, const std::string& anoMes) {
  std::string n = std::to_string(numero);
  n = std::string(9 - n.size(), '0') + n;
  std::string chave = "43" + anoMes + cnpj + "57" + "001" + n + "1" + "1" + n.substr(2);
  int soma = 0, peso = 2;
  for (auto it = chave.rbegin(); it != chave.rend(); ++it) {
    soma += (*it - '0') * peso;
    peso = peso == 9 ? 2 : peso + 1;
  }
  const int resto = soma % 11;
  return chave + std::to_string(resto < 2 ? 0 : 11 - resto);
}

std::int64_t CriaCTeDemo(data::TDatabase& db, const TCTeDemo& c) {
  const std::int64_t emitente =
      Entidade(db, c.CnpjEmitente, "TRANSPORTES " + c.CnpjEmitente, "RS", "", "0960012346");
  const std::int64_t remetente =
      Entidade(db, "11222333000181", "FRIGORIFICO REMETENTE LTDA", "RS", "", "0960054324");
  const std::int64_t destinatario =
      Entidade(db, "44555666000181", "DISTRIBUIDORA DESTINO LTDA", "SC", c.EmailPagador, "ISENTO");
  const std::int64_t tomador =
      Entidade(db, "77888999000181", "OUTRO TOMADOR LTDA", "PR", "", "9012345678");
  const std::int64_t id = NextVal(db, "ZELTA_FIS.SQ_CTE");
  const rtl::TDateTime emissao = c.DiasAtras < 0 ? rtl::EncodeDateTime(2024, 3, 15, 9, 30, 0)
                                                 : rtl::DateOf(db.Now()) - c.DiasAtras + 9.5 / 24;
  Exec(db,
       "INSERT INTO ZELTA_FIS.CTE (ID_CTE, CODIGO_EMPRESA, ID_ENTIDADE_EMITENTE, ID_CATEGORIA_CTE,"
       " SITUACAO, FECHADO, FORMA_EMISSAO, TIPO_CTE, TIPO_SERVICO, SERIE, NUMERO_DOCUMENTO,"
       " CHAVE_ACESSO, DATA_EMISSAO, USUARIO_CRIACAO, TOMADOR_PAPEL, ID_REMETENTE,"
       " ID_DESTINATARIO, ID_TOMADOR, CFOP, NATUREZA_OPERACAO, UF_INICIO, UF_FIM,"
       " VALOR_PREST_SERVICO_TOTAL, VALOR_RECEBER, VALOR_CARGA, PRODUTO_PREDOMINANTE, RNTRC,"
       " CST_ICMS, BASE_ICMS, ALIQUOTA_ICMS, VALOR_ICMS, PERCENTUAL_REDUCAO_BC,"
       " BASE_ICMS_ST_RETIDO, VALOR_ICMS_ST_RETIDO, ALIQUOTA_ICMS_ST_RETIDO,"
       " ALIQUOTA_ICMS_UF_FIM, ALIQUOTA_ICMS_INTER, VALOR_ICMS_UF_FIM, VALOR_ICMS_UF_INICIO,"
       " ID_CTE_SUBSTITUIDO, SEQUENCIAL_ROMANEIO)"
       " VALUES (:ID, :EMPRESA, :EMITENTE, :CATEGORIA, :SITUACAO, :FECHADO, 1, :TIPO, :SERVICO,"
       " '1', :NUMERO, :CHAVE, :EMISSAO, 'MSILVA',"
       " :PAPEL, :REMETENTE, :DESTINATARIO, :TOMADOR, 6353, 'PRESTACAO DE SERVICO DE TRANSPORTE',"
       " :UF_INICIO, 'SC', 1500, 1500, 42000, 'CARNE BOVINA', '12345678', :CST, 1500, 12, 180,"
       " 20, 1500, 180, 12, :UF_FIM, 12, 75, 0, :SUBSTITUIDO, :ROMANEIO)",
       {{"ID", id},
        {"EMPRESA", c.Empresa},
        {"EMITENTE", emitente},
        {"CATEGORIA", Categoria(db, c.Manual)},
        {"SITUACAO", c.Situacao},
        {"FECHADO", c.Fechado},
        {"TIPO", c.TipoCTe},
        {"SERVICO", c.TipoServico},
        {"NUMERO", c.Numero},
        {"CHAVE", ChaveCTeDemo(c.Numero, c.CnpjEmitente, rtl::FormatDateTime("yymm", emissao))},
        {"EMISSAO", rtl::Variant(emissao)},
        {"PAPEL", c.Papel},
        {"REMETENTE", remetente},
        {"DESTINATARIO", destinatario},
        {"TOMADOR", c.Papel == 4 ? rtl::Variant(tomador) : rtl::Variant()},
        {"UF_INICIO", c.UfInicio},
        {"CST", c.Cst},
        {"UF_FIM", c.AliquotaUfFim > 0 ? rtl::Variant(c.AliquotaUfFim) : rtl::Variant()},
        {"SUBSTITUIDO", c.Substituido ? rtl::Variant(c.Substituido) : rtl::Variant()},
        {"ROMANEIO", c.Romaneio ? rtl::Variant(c.Romaneio) : rtl::Variant()}});
  Exec(db,
       "INSERT INTO ZELTA_FIS.CTE_DOCUMENTO (ID_CTE_DOCUMENTO, ID_CTE, MODELO, CHAVE_NFE)"
       " VALUES (:ID * 10, :ID, '55', '43240387412356000110550010000012341000012345')",
       {{"ID", id}});
  Exec(db,
       "INSERT INTO ZELTA_FIS.CTE_COMPONENTE (ID_CTE_COMPONENTE, ID_CTE, NOME, VALOR)"
       " VALUES (:ID * 10, :ID, 'FRETE PESO', 1500)",
       {{"ID", id}});
  Exec(db,
       "INSERT INTO ZELTA_FIS.CTE_CARGA (ID_CTE_CARGA, ID_CTE, UNIDADE, TIPO_MEDIDA, QUANTIDADE)"
       " VALUES (:ID * 10, :ID, '01', 'PESO BRUTO', 12500.5)",
       {{"ID", id}});
  if (c.Seguro)
    Exec(db,
         "INSERT INTO ZELTA_FIS.CTE_SEGURO (ID_CTE_SEGURO, ID_CTE, ID_SEGURADORA,"
         " RESPONSAVEL_SEGURO, NUMERO_APOLICE, VALOR_CARGA, SITUACAO_AVERBACAO)"
         " VALUES (:ID * 10, :ID, :SEGURADORA, 4, 'AP-998877', 42000, 'P')",
         {{"ID", id}, {"SEGURADORA", Seguradora(db)}});
  for (int v = 0; v < c.Veiculos; ++v)
    Exec(db,
         "INSERT INTO ZELTA_FIS.CTE_VEICULO (ID_CTE_VEICULO, ID_CTE, CODIGO_INTERNO, RENAVAM,"
         " PLACA, TARA, CAPACIDADE_KG, CAPACIDADE_M3, TIPO_PROPRIEDADE, TIPO_RODADO,"
         " TIPO_CARROCERIA, UF) VALUES (:VID, :ID, :COD, '1234567', :PLACA, 8000, 27000, 90, 'P',"
         " :RODADO, '02', 'RS')",
         {{"VID", id * 10 + v},
          {"ID", id},
          {"COD", std::to_string(10 + v)},
          {"PLACA", v == 0 ? "IXA1B23" : "IXZ9Y87"},
          {"RODADO", v == 0 ? "03" : "00"}});
  for (int m = 0; m < c.Motoristas; ++m)
    Exec(db,
         "INSERT INTO ZELTA_FIS.CTE_MOTORISTA (ID_CTE_MOTORISTA, ID_CTE, NOME, CPF)"
         " VALUES (:MID, :ID, :NOME, '12345678909')",
         {{"MID", id * 10 + m}, {"ID", id}, {"NOME", m == 0 ? "JOAO DA ESTRADA" : "PEDRO RODAS"}});
  return id;
}

std::int64_t CriaViagemDemo(data::TDatabase& db, const std::string& cnpjEmitente,
                            std::initializer_list<std::int64_t> ctes) {
  const std::int64_t emitente =
      Entidade(db, cnpjEmitente, "TRANSPORTES " + cnpjEmitente, "RS", "", "0960012346");
  const std::int64_t viagem =
      Scalar(db, "SELECT NVL(MAX(ID_CTE_VIAGEM), 0) + 1 FROM ZELTA_FIS.CTE_VIAGEM").AsInteger();
  Exec(db, "INSERT INTO ZELTA_FIS.CTE_VIAGEM (ID_CTE_VIAGEM, ID_EMITENTE) VALUES (:V, :E)",
       {{"V", viagem}, {"E", emitente}});
  for (std::int64_t cte : ctes) {
    const std::int64_t pedido =
        Scalar(db, "SELECT NVL(MAX(ID_CTE_VIAGEM_PEDIDO), 0) + 1 FROM ZELTA_FIS.CTE_VIAGEM_PEDIDO")
            .AsInteger();
    Exec(db,
         "INSERT INTO ZELTA_FIS.CTE_VIAGEM_PEDIDO (ID_CTE_VIAGEM_PEDIDO, ID_CTE_VIAGEM)"
         " VALUES (:P, :V)",
         {{"P", pedido}, {"V", viagem}});
    Exec(db, "UPDATE ZELTA_FIS.CTE SET ID_CTE_VIAGEM_PEDIDO = :P WHERE ID_CTE = :C",
         {{"P", pedido}, {"C", cte}});
  }
  return viagem;
}

void CriaCTesDemo(data::TDatabase& db) {
  // Two freight bills of the day, closed and in typing, paid by their consignee (whose billing
  // address the DACTE is mailed to), without the issuer's insurance (its endorsement service is
  // another outside party the demo does not play).
  for (int numero : {901, 902}) {
    TCTeDemo c;
    c.Numero = numero;
    c.Papel = 3;
    c.DiasAtras = 0;
    c.Seguro = false;
    CriaCTeDemo(db, c);
  }
  // Their emitter is the company itself, under its legal name.
  Exec(db,
       "UPDATE ZELTA_VEN.ENTIDADE SET NOME = (SELECT RAZAO_SOCIAL FROM ZELTA_FIS.EMPRESA"
       " WHERE CODIGO_EMPRESA = 1) WHERE ID_ENTIDADE IN (SELECT ID_ENTIDADE_EMITENTE"
       " FROM ZELTA_FIS.CTE WHERE CODIGO_EMPRESA = 1)");
}

}  // namespace hostdb
