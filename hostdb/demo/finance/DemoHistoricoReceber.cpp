#include "hostdb/demo/finance/DemoHistoricoReceber.h"

#include <tuple>

#include "hostdb/standins/Sql.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/DateTime.h"

namespace hostdb {

namespace {

// A copy of the settled demo title under another number, value and state.
std::int64_t CopiaTitulo(data::TDatabase& db, const rtl::Variant& modelo, const char* numero,
                         double valor, bool liquidado, const rtl::TDateTime vence) {
  const std::int64_t chave = NextVal(db, "ZELTA_FIN.SQ_TITULO_RECEBER");
  Exec(db,
       "INSERT INTO ZELTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA,"
       " CODIGO_EMPRESA_LOCAL, NUMERO_TITULO, CODIGO_CLIENTE, SEQUENCIAL_ESPECIE_TITULO,"
       " CODIGO_EMPENHO, ORIGEM, MANUAL, CODIGO_INDICE, VALOR, VALOR_RECEBIDO, DATA_EMISSAO,"
       " DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL, DATA_BAIXA, USUARIO_CRIACAO, DATA_CRIACAO)"
       " SELECT :T, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, :N, CODIGO_CLIENTE,"
       " SEQUENCIAL_ESPECIE_TITULO, CODIGO_EMPENHO, 'D', 0, CODIGO_INDICE, :V, :R, DATA_EMISSAO,"
       " :VENCE, :VENCE, :BAIXA, USUARIO_CRIACAO, DATA_CRIACAO"
       " FROM ZELTA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :M",
       {{"T", chave},
        {"N", std::string(numero)},
        {"V", valor},
        {"R", liquidado ? valor : 0.0},
        {"VENCE", vence},
        {"BAIXA", liquidado ? rtl::Variant(vence) : rtl::Variant()},
        {"M", modelo}});
  return chave;
}

}  // namespace

void CriaHistoricoReceberDemo(data::TDatabase& db) {
  const rtl::TDateTime hoje = rtl::DateOf(db.Now());
  for (auto [codigo, descricao, tipo] :
       {std::tuple{1, "Recebimento Bancário", "B"}, std::tuple{2, "Cheque Pré-Datado", "C"},
        std::tuple{3, "Baixa Direta", "D"}, std::tuple{4, "Conversão de Títulos", "V"}})
    Exec(db,
         "INSERT INTO ZELTA_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO, TIPO, RECEBER,"
         " GERAR_ESTORNO_COMISSAO) VALUES (:C, :D, :T, 1, :G)",
         {{"C", codigo}, {"D", descricao}, {"T", tipo}, {"G", codigo == 4 ? 2 : 0}});
  Exec(db,
       "INSERT INTO ZELTA_FIN.TRANSACAO_TIPO_BAIXA (ID_TRANSACAO_TIPO_BAIXA, TIPO,"
       " CODIGO_TRANSACAO) VALUES (2, 'C', 5102)");

  const rtl::Variant liquidado = Scalar(
      db, "SELECT MIN(SEQUENCIAL_TITULO_RECEBER) FROM ZELTA_FIN.TITULO_RECEBER"
          " WHERE NUMERO_TITULO = 'LQ-0001'");
  if (liquidado.IsNull()) return;
  const rtl::Variant conta =
      Scalar(db, "SELECT MIN(SEQUENCIAL_CONTA_CORRENTE) FROM ZELTA_FIN.CONTA_CORRENTE");

  // LQ-0001 (1200.00): 700.00 by a bank deposit and 500.00 by a post-dated cheque.
  Exec(db, "UPDATE ZELTA_FIN.TITULO_RECEBER SET CODIGO_TIPO_BAIXA = 1, USUARIO_BAIXA = 'MSILVA'"
           " WHERE SEQUENCIAL_TITULO_RECEBER = :T",
       {{"T", liquidado}});
  const std::int64_t movimento = NextVal(db, "ZELTA_FIN.SQ_MOVIMENTO_BANCARIO");
  Exec(db,
       "INSERT INTO ZELTA_FIN.MOVIMENTO_BANCARIO (SEQUENCIAL_MOVIMENTO_BANCARIO,"
       " SEQUENCIAL_CONTA_CORRENTE, ESPECIE, DOCUMENTO, DATA, VALOR, SITUACAO)"
       " VALUES (:M, :C, 'DEP', 'DEP-4410', :D, 700, 'N')",
       {{"M", movimento}, {"C", conta}, {"D", hoje - 2}});
  Exec(db,
       "INSERT INTO ZELTA_FIN.RECEBIMENTO_TITULO (SEQUENCIAL_MOVIMENTO_BANCARIO,"
       " SEQUENCIAL_TITULO_RECEBER, CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_LIQUIDO, DATA,"
       " CODIGO_INDICE, USUARIO, DATA_CRIACAO) VALUES (:M, :T, 1, 700, 700, :D, 1, 'MSILVA', :D)",
       {{"M", movimento}, {"T", liquidado}, {"D", hoje - 3}});
  Exec(db,
       "INSERT INTO ZELTA_FIN.TRANSACAO_BAIXA_TITULO (SEQUENCIAL_TITULO_RECEBER, TIPO_BAIXA,"
       " CODIGO_TRANSACAO) VALUES (:T, 'B', 5101)",
       {{"T", liquidado}});
  const std::int64_t cheque = NextVal(db, "ZELTA_FIN.SQ_CHEQUE_PRE");
  Exec(db,
       "INSERT INTO ZELTA_FIN.CHEQUE_PRE (SEQUENCIAL_CHEQUE_PRE, CODIGO_EMPRESA, CODIGO_CLIENTE,"
       " NUMERO_CHEQUE, VALOR, VENCIMENTO, CODIGO_BANCO, CODIGO_AGENCIA, NUMERO_CONTA)"
       " SELECT :P, CODIGO_EMPRESA, CODIGO_CLIENTE, '850231', 500, :D, 237, '1520', '0048812'"
       " FROM ZELTA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :T",
       {{"P", cheque}, {"D", hoje + 10}, {"T", liquidado}});
  Exec(db,
       "INSERT INTO ZELTA_FIN.TRANSACAO_BAIXAS_EFETUADAS (ID_TRANSACAO_BAIXAS_EFETUADAS,"
       " SEQUENCIAL_CHEQUE_PRE, ID_TRANSACAO_TIPO_BAIXA, DATA) VALUES (1, :P, 2, :D)",
       {{"P", cheque}, {"D", hoje - 2}});
  const std::int64_t rtc = NextVal(db, "ZELTA_FIN.SQ_RECEBIMENTO_TITULO_CHEQUE");
  Exec(db,
       "INSERT INTO ZELTA_FIN.RECEBIMENTO_TITULO_CHEQUE (ID_RECEBIMENTO_TITULO_CHEQUE,"
       " SEQUENCIAL_TITULO_RECEBER, CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_LIQUIDO, DATA,"
       " CODIGO_INDICE, USUARIO, DATA_CRIACAO) VALUES (:R, :T, 2, 500, 500, :D, 1, 'MSILVA', :D)",
       {{"R", rtc}, {"T", liquidado}, {"D", hoje - 2}});
  Exec(db,
       "INSERT INTO ZELTA_FIN.LINK_RECEBIMENTO_CHEQUE (ID_LINK_RECEBIMENTO_CHEQUE,"
       " ID_RECEBIMENTO_TITULO_CHEQUE, SEQUENCIAL_CHEQUE_PRE)"
       " VALUES (ZELTA_FIN.SQ_LINK_RECEBIMENTO_CHEQUE.NEXTVAL, :R, :P)",
       {{"R", rtc}, {"P", cheque}});
  Exec(db,
       "INSERT INTO ZELTA_FIN.COMENTARIO_TITULO_RECEBER (ID_COMENTARIO_TITULO_RECEBER,"
       " SEQUENCIAL_TITULO_RECEBER, DATA_OCORRENCIA, COMENTARIO, USUARIO)"
       " VALUES (ZELTA_FIN.SQ_COMENTARIO_TITULO_RECEBER.NEXTVAL, :T, :D,"
       " 'Cliente pagou o saldo com cheque para dez dias.', 'MSILVA')",
       {{"T", liquidado}, {"D", hoje - 2}});

  // FT-0001: sold to a factoring company in border 1.
  Exec(db,
       "INSERT INTO ZELTA_FIN.FACTORING (CODIGO_FACTORING, RAZAO_SOCIAL)"
       " VALUES (1, 'Fomento Mercantil Serra Azul Ltda')");
  Exec(db,
       "INSERT INTO ZELTA_FIN.BORDERO (SEQUENCIAL_BORDERO, DATA, TAXA, CUSTO_REGISTRO,"
       " CODIGO_FACTORING, VALOR_BRUTO, VALOR_JUROS, VALOR_TARIFA, VALOR_LIQUIDO)"
       " VALUES (1, :D, 2.9, 15, 1, 2000, 58, 15, 1927)",
       {{"D", hoje - 5}});
  const std::int64_t factoring = CopiaTitulo(db, liquidado, "FT-0001", 2000.00, false, hoje + 25);
  Exec(db, "UPDATE ZELTA_FIN.TITULO_RECEBER SET SEQUENCIAL_BORDERO = 1"
           " WHERE SEQUENCIAL_TITULO_RECEBER = :T",
       {{"T", factoring}});

  // CV-0001 (900.00) converted into two promissory notes of 450.00.
  const std::int64_t origem = CopiaTitulo(db, liquidado, "CV-0001", 900.00, true, hoje - 4);
  Exec(db, "UPDATE ZELTA_FIN.TITULO_RECEBER SET CODIGO_TIPO_BAIXA = 4, USUARIO_BAIXA = 'MSILVA'"
           " WHERE SEQUENCIAL_TITULO_RECEBER = :T",
       {{"T", origem}});
  const std::int64_t conversao = NextVal(db, "ZELTA_FIN.SQ_CONVERSAO_TITULO_RECEBER");
  Exec(db,
       "INSERT INTO ZELTA_FIN.CONVERSAO_TITULO_RECEBER (SEQUENCIAL_CONVERSAO, DATA, CODIGO_CLIENTE)"
       " SELECT :C, :D, CODIGO_CLIENTE FROM ZELTA_FIN.TITULO_RECEBER"
       " WHERE SEQUENCIAL_TITULO_RECEBER = :T",
       {{"C", conversao}, {"D", hoje - 4}, {"T", origem}});
  auto item = [&](const rtl::Variant& o, const rtl::Variant& d) {
    Exec(db,
         "INSERT INTO ZELTA_FIN.ITEM_CONVERSAO_RECEBER (SEQUENCIAL_ITEM_CONVERSAO,"
         " SEQUENCIAL_CONVERSAO, SEQUENCIAL_TITULO_ORIGEM, SEQUENCIAL_TITULO_DESTINO)"
         " VALUES (ZELTA_FIN.SQ_ITEM_CONVERSAO_RECEBER.NEXTVAL, :C, :O, :D)",
         {{"C", conversao}, {"O", o}, {"D", d}});
  };
  item(origem, rtl::Variant());
  item(rtl::Variant(), CopiaTitulo(db, liquidado, "NP-0001/1", 450.00, false, hoje + 30));
  item(rtl::Variant(), CopiaTitulo(db, liquidado, "NP-0001/2", 450.00, false, hoje + 60));
}

}  // namespace hostdb
