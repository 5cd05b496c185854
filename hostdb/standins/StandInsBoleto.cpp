// Stand-ins of the routines the slip service calls:
//   ZELTA_FIN.PKG_TITULO_RECEBER.GERANOSSONUMERO(titulo)
//       gives the title its bank number ("nosso número") when it has none: the next number of
//       its bank (TIPO_NUMERACAO_BOLETO 'B') or of its account (the title's own, else the
//       bank's default), written back to the counter and to NUMERO_TITULO_BANCO; a title
//       without bank or account raises ORA-20001
//   ZELTA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(titulo, data)
//       the title's value less what was received
//   ZELTA_FIN.PKG_TITULO_RECEBER.VALOR_ATUALIZADO(titulo, data)
//       the open value; after the due date plus the fine (MULTA %) and the daily interest
//       (MORA_DIARIA % a day) for each day late, rounded to cents
//   ZELTA_FIN.PARCELA(titulo)
//       the title's instalment as three digits: its PARCELA, else its place among the titles
//       of its invoice
//   ZELTA_FIN.PKG_REMESSA.FORMATA_CODIGO_CEDENTE(banco, codigo)
//       the payee code with its last character (the check digit) after a "-"
//   ZELTA_FIN.PKG_TITULO_RECEBER.POSSUI_RETIRADA_BANCO(titulo)
//       1 when the title has the instruction that withdraws it from the bank (the company's
//       CODIGO_INSTRUCAO_CANCELAMENTO of ZELTA_VEN.PARAMETROS), else 0
//   ZELTA_FIN.PKG_SERASA_PEFIN_ITEM.GERA_BOLETO_PEFIN(item)
//       a temporary receivable title for a credit-bureau notice's slip: the notice's title with
//       the notice's due date, value, collection kind and numbers; its key is written to the
//       item's SEQUENCIAL_TITULO_GERADO and returned. An item whose title is gone raises
//       ORA-20002
//   ZELTA_FIN.PKG_TITULO_RECEBER.GERA_TITULO_COMPLEMENTAR(p_sequencial_titulo_receber,
//       p_numero_titulo, p_conta_contabil, p_especie_cobranca, p_banco, p_conta_corrente,
//       p_data_vencimento, p_origem_processo, p_tipo_valor)
//       a new title for the source's balance ("VA" its open value, "VT" its updated value) with
//       the given number, commitment, kind, bank, account and due date, tied to the source by a
//       conversion whose items are of origin "B"; a number the source's company, client and
//       kind already use raises ORA-20003
//   ZELTA_FIN.PKG_TITULO_RECEBER.EXCLUI_TITULO_COMPLEMENTAR(titulo)
//       removes the titles generated from the source that way, with their conversions
#include <cstdio>
#include <string>

#include "hostdb/standins/Sql.h"
#include "hostdb/standins/StandIns.h"
#include "platform/data/DBTables.h"
#include "platform/data/StoredCode.h"

namespace hostdb {

namespace {

double Numero(const rtl::Variant& v) {
  return v.IsNull() ? 0.0 : v.AsFloat();
}

void GeraNossoNumero(data::StoredCall& c) {
  data::TDatabase& db = c.Database();
  const rtl::Variant titulo = c.Arg(0);
  // The title and its counter under their row locks until the caller commits: two clerks
  // printing at once never share a number, nor number one title twice.
  Scalar(db,
         "SELECT SEQUENCIAL_TITULO_RECEBER FROM ZELTA_FIN.TITULO_RECEBER"
         " WHERE SEQUENCIAL_TITULO_RECEBER = :T FOR UPDATE",
         {{"T", titulo}});
  data::TQuery q(&db);
  q.SetSQLText(
      "SELECT TR.NUMERO_TITULO_BANCO, TR.CODIGO_BANCO, B.TIPO_NUMERACAO_BOLETO,"
      " NVL(TR.SEQUENCIAL_CONTA_CORRENTE, B.SEQUENCIAL_CONTA_CORRENTE) CONTA"
      " FROM ZELTA_FIN.TITULO_RECEBER TR, ZELTA_FIN.BANCO B"
      " WHERE B.CODIGO_BANCO(+) = TR.CODIGO_BANCO AND TR.SEQUENCIAL_TITULO_RECEBER = :T");
  q.ParamByName("T")->SetValue(titulo);
  q.Open();
  if (q.Eof()) data::RaiseApplicationError(20001, "Título " + titulo.AsString() + " não existe.");
  if (!q.FieldByName("NUMERO_TITULO_BANCO")->IsNull() &&
      !q.FieldByName("NUMERO_TITULO_BANCO")->AsString().empty())
    return;
  if (q.FieldByName("CODIGO_BANCO")->IsNull())
    data::RaiseApplicationError(20001, "Título sem banco: não há nosso número a gerar.");
  rtl::Variant proximo;
  if (q.FieldByName("TIPO_NUMERACAO_BOLETO")->AsString() == "B") {
    const rtl::Variant banco = q.FieldByName("CODIGO_BANCO")->Value();
    proximo = rtl::Variant(
        Numero(Scalar(
            db, "SELECT NUMERO_BOLETO FROM ZELTA_FIN.BANCO WHERE CODIGO_BANCO = :B FOR UPDATE",
            {{"B", banco}})) +
        1);
    Exec(db, "UPDATE ZELTA_FIN.BANCO SET NUMERO_BOLETO = :N WHERE CODIGO_BANCO = :B",
         {{"N", proximo}, {"B", banco}});
  } else {
    const rtl::Variant conta = q.FieldByName("CONTA")->Value();
    if (conta.IsNull())
      data::RaiseApplicationError(20001, "Título sem conta corrente: não há nosso número a gerar.");
    proximo = rtl::Variant(Numero(Scalar(db,
                                         "SELECT NUMERO_BOLETO FROM ZELTA_FIN.CONTA_CORRENTE"
                                         " WHERE SEQUENCIAL_CONTA_CORRENTE = :C FOR UPDATE",
                                         {{"C", conta}})) +
                           1);
    Exec(db,
         "UPDATE ZELTA_FIN.CONTA_CORRENTE SET NUMERO_BOLETO = :N"
         " WHERE SEQUENCIAL_CONTA_CORRENTE = :C",
         {{"N", proximo}, {"C", conta}});
  }
  char texto[32];
  std::snprintf(texto, sizeof texto, "%.0f", proximo.AsFloat());
  Exec(db,
       "UPDATE ZELTA_FIN.TITULO_RECEBER SET NUMERO_TITULO_BANCO = :N"
       " WHERE SEQUENCIAL_TITULO_RECEBER = :T",
       {{"N", std::string(texto)}, {"T", titulo}});
}

double ValorAberto(data::TDatabase& db, const rtl::Variant& titulo) {
  return Numero(Scalar(db, "SELECT ZELTA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(:T) FROM DUAL",
                       {{"T", titulo}}));
}

rtl::Variant Parcela(data::StoredCall& c) {
  data::TDatabase& db = c.Database();
  rtl::Variant parcela = Scalar(
      db, "SELECT PARCELA FROM ZELTA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :T",
      {{"T", c.Arg(0)}});
  if (parcela.IsNull())
    parcela = Scalar(db,
                     "SELECT COUNT(*) FROM ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER R,"
                     " ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER O"
                     " WHERE R.SEQUENCIAL_TITULO_RECEBER = :T"
                     " AND O.SEQUENCIAL_NOTA_SAIDA = R.SEQUENCIAL_NOTA_SAIDA"
                     " AND O.SEQUENCIAL_TITULO_RECEBER <= R.SEQUENCIAL_TITULO_RECEBER",
                     {{"T", c.Arg(0)}});
  long long n = parcela.IsNull() ? 1 : parcela.AsInteger();
  if (n < 1) n = 1;
  char texto[32];
  std::snprintf(texto, sizeof texto, "%03lld", n);
  return rtl::Variant(std::string(texto));
}

rtl::Variant PossuiRetiradaBanco(data::StoredCall& c) {
  return rtl::Variant(static_cast<long long>(
      Scalar(c.Database(),
             "SELECT COUNT(*) FROM ZELTA_FIN.INSTRUCAO_TITULO IT, ZELTA_FIN.TITULO_RECEBER TR,"
             " ZELTA_VEN.PARAMETROS P WHERE IT.SEQUENCIAL_TITULO_RECEBER = :T"
             " AND TR.SEQUENCIAL_TITULO_RECEBER = IT.SEQUENCIAL_TITULO_RECEBER"
             " AND P.CODIGO_EMPRESA = TR.CODIGO_EMPRESA"
             " AND IT.CODIGO_INSTRUCAO_COBRANCA = P.CODIGO_INSTRUCAO_CANCELAMENTO",
             {{"T", c.Arg(0)}})
                  .AsInteger() > 0
          ? 1
          : 0));
}

rtl::Variant GeraBoletoPefin(data::StoredCall& c) {
  data::TDatabase& db = c.Database();
  const rtl::Variant item = c.Arg(0);
  const rtl::Variant origem = Scalar(db,
                                     "SELECT SEQUENCIAL_TITULO_RECEBER FROM"
                                     " ZELTA_FIN.SERASA_PEFIN_ITEM WHERE ID_SERASA_PEFIN_ITEM = :I",
                                     {{"I", item}});
  if (origem.IsNull() ||
      Scalar(db,
             "SELECT COUNT(*) FROM ZELTA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :T",
             {{"T", origem}})
              .AsInteger() == 0)
    data::RaiseApplicationError(20002, "Título do comunicado " + item.AsString() + " não existe.");
  const std::int64_t chave = NextVal(db, "ZELTA_FIN.SQ_TITULO_RECEBER");
  Exec(db,
       "INSERT INTO ZELTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA,"
       " CODIGO_EMPRESA_LOCAL, CODIGO_CLIENTE, CODIGO_REPRESENTANTE, NUMERO_TITULO,"
       " NUMERO_TITULO_BANCO, ID_ESPECIE_COBRANCA, CODIGO_BANCO, SEQUENCIAL_CONTA_CORRENTE,"
       " SEQ_CONTA_CORRESPONDENTE, VALOR, DATA_EMISSAO, DATA_VENCIMENTO,"
       " DATA_VENCIMENTO_ORIGINAL, MULTA, MORA_DIARIA, SITUACAO_APROVACAO)"
       " SELECT :K, TR.CODIGO_EMPRESA, TR.CODIGO_EMPRESA_LOCAL, TR.CODIGO_CLIENTE,"
       " TR.CODIGO_REPRESENTANTE, NVL(I.NUMERO_TITULO, TR.NUMERO_TITULO), I.NUMERO_TITULO_BANCO,"
       " NVL(I.ID_ESPECIE_COBRANCA, TR.ID_ESPECIE_COBRANCA), TR.CODIGO_BANCO,"
       " TR.SEQUENCIAL_CONTA_CORRENTE, TR.SEQ_CONTA_CORRESPONDENTE, I.VALOR_BOLETO,"
       " NVL(I.DATA_EMISSAO, TR.DATA_EMISSAO), I.DATA_VENCIMENTO, I.DATA_VENCIMENTO, TR.MULTA,"
       " TR.MORA_DIARIA, 'A'"
       " FROM ZELTA_FIN.SERASA_PEFIN_ITEM I, ZELTA_FIN.TITULO_RECEBER TR"
       " WHERE I.ID_SERASA_PEFIN_ITEM = :I AND TR.SEQUENCIAL_TITULO_RECEBER ="
       " I.SEQUENCIAL_TITULO_RECEBER",
       {{"K", chave}, {"I", item}});
  Exec(db,
       "UPDATE ZELTA_FIN.SERASA_PEFIN_ITEM SET SEQUENCIAL_TITULO_GERADO = :K"
       " WHERE ID_SERASA_PEFIN_ITEM = :I",
       {{"K", chave}, {"I", item}});
  return rtl::Variant(static_cast<long long>(chave));
}

rtl::Variant GeraTituloComplementar(data::StoredCall& c) {
  data::TDatabase& db = c.Database();
  const rtl::Variant origem = c.Arg(0);
  const rtl::Variant numero = c.Arg(1);
  if (Scalar(db,
             "SELECT COUNT(*) FROM ZELTA_FIN.TITULO_RECEBER T, ZELTA_FIN.TITULO_RECEBER O"
             " WHERE O.SEQUENCIAL_TITULO_RECEBER = :O AND T.NUMERO_TITULO = :N"
             " AND T.CODIGO_EMPRESA = O.CODIGO_EMPRESA AND T.CODIGO_CLIENTE = O.CODIGO_CLIENTE"
             " AND NVL(T.SEQUENCIAL_ESPECIE_TITULO, 0) = NVL(O.SEQUENCIAL_ESPECIE_TITULO, 0)",
             {{"O", origem}, {"N", numero}})
          .AsInteger() > 0)
    data::RaiseApplicationError(20003, "Número de título " + numero.AsString() + " já existe.");
  const bool atualizado = !c.Arg(8).IsNull() && c.Arg(8).AsString() == "VT";
  const double valor = atualizado ? Numero(Scalar(db,
                                                  "SELECT ZELTA_FIN.PKG_TITULO_RECEBER."
                                                  "VALOR_ATUALIZADO(:O, TRUNC(SYSDATE)) FROM DUAL",
                                                  {{"O", origem}}))
                                  : ValorAberto(db, origem);
  const std::int64_t chave = NextVal(db, "ZELTA_FIN.SQ_TITULO_RECEBER");
  Exec(db,
       "INSERT INTO ZELTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA,"
       " CODIGO_EMPRESA_LOCAL, CODIGO_CLIENTE, CODIGO_REPRESENTANTE, SEQUENCIAL_ESPECIE_TITULO,"
       " NUMERO_TITULO, CODIGO_EMPENHO, ID_ESPECIE_COBRANCA, CODIGO_BANCO,"
       " SEQUENCIAL_CONTA_CORRENTE, VALOR, DATA_EMISSAO, DATA_VENCIMENTO,"
       " DATA_VENCIMENTO_ORIGINAL, MULTA, MORA_DIARIA, SITUACAO_APROVACAO, ORIGEM)"
       " SELECT :K, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, CODIGO_CLIENTE, CODIGO_REPRESENTANTE,"
       " SEQUENCIAL_ESPECIE_TITULO, :N, :CC, :E, :B, :C, :V, TRUNC(SYSDATE), :D, :D, MULTA,"
       " MORA_DIARIA, 'A', 'O' FROM ZELTA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :O",
       {{"K", chave},
        {"N", numero},
        {"CC", c.Arg(2)},
        {"E", c.Arg(3)},
        {"B", c.Arg(4)},
        {"C", c.Arg(5)},
        {"V", valor},
        {"D", c.Arg(6)},
        {"O", origem}});
  const std::int64_t conversao = NextVal(db, "ZELTA_FIN.SQ_CONVERSAO_TITULO_RECEBER");
  Exec(db,
       "INSERT INTO ZELTA_FIN.CONVERSAO_TITULO_RECEBER (SEQUENCIAL_CONVERSAO, DATA, CODIGO_CLIENTE)"
       " SELECT :C, TRUNC(SYSDATE), CODIGO_CLIENTE FROM ZELTA_FIN.TITULO_RECEBER"
       " WHERE SEQUENCIAL_TITULO_RECEBER = :O",
       {{"C", conversao}, {"O", origem}});
  for (const auto& [o, d] : {std::pair<rtl::Variant, rtl::Variant>{origem, rtl::Variant()},
                             {rtl::Variant(), rtl::Variant(static_cast<long long>(chave))}})
    Exec(db,
         "INSERT INTO ZELTA_FIN.ITEM_CONVERSAO_RECEBER (SEQUENCIAL_ITEM_CONVERSAO,"
         " SEQUENCIAL_CONVERSAO, SEQUENCIAL_TITULO_ORIGEM, SEQUENCIAL_TITULO_DESTINO, ORIGEM)"
         " VALUES (ZELTA_FIN.SQ_ITEM_CONVERSAO_RECEBER.NEXTVAL, :C, :O, :D, 'B')",
         {{"C", conversao}, {"O", o}, {"D", d}});
  return rtl::Variant();
}

rtl::Variant ExcluiTituloComplementar(data::StoredCall& c) {
  data::TDatabase& db = c.Database();
  const rtl::Variant origem = c.Arg(0);
  const char* conversoes =
      "(SELECT I.SEQUENCIAL_CONVERSAO FROM ZELTA_FIN.ITEM_CONVERSAO_RECEBER I"
      " WHERE I.SEQUENCIAL_TITULO_ORIGEM = :O AND I.ORIGEM = 'B')";
  Exec(db,
       std::string("DELETE FROM ZELTA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER IN"
                   " (SELECT D.SEQUENCIAL_TITULO_DESTINO FROM ZELTA_FIN.ITEM_CONVERSAO_RECEBER D"
                   " WHERE D.ORIGEM = 'B' AND D.SEQUENCIAL_CONVERSAO IN ") +
           conversoes + ")",
       {{"O", origem}});
  Exec(
      db,
      std::string("DELETE FROM ZELTA_FIN.CONVERSAO_TITULO_RECEBER WHERE SEQUENCIAL_CONVERSAO IN ") +
          conversoes,
      {{"O", origem}});
  Exec(db,
       std::string("DELETE FROM ZELTA_FIN.ITEM_CONVERSAO_RECEBER WHERE SEQUENCIAL_CONVERSAO IN"
                   " (SELECT X.SEQUENCIAL_CONVERSAO FROM ZELTA_FIN.ITEM_CONVERSAO_RECEBER X"
                   " WHERE X.SEQUENCIAL_TITULO_ORIGEM = :O AND X.ORIGEM = 'B')"),
       {{"O", origem}});
  return rtl::Variant();
}

}  // namespace

std::vector<SqlStandIn> SlipSqlStandIns() {
  return {
      {"ZELTA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO",
       {{"TITULO NUMBER", "DATA DATE"},
        1,
        "NUMBER",
        "SELECT NVL(MAX(NVL(T.VALOR, 0) - NVL(T.VALOR_RECEBIDO, 0)), 0)" +
            std::string(kTituloReceberDaChamada)}},
      // Without a date, the due date: nothing is late.
      {"ZELTA_FIN.PKG_TITULO_RECEBER.VALOR_ATUALIZADO",
       {{"TITULO NUMBER", "DATA DATE"},
        1,
        "NUMBER",
        "SELECT ROUND(NVL(T.VALOR, 0) - NVL(T.VALOR_RECEBIDO, 0)"
        " + CASE WHEN TRUNC(:DATA) > TRUNC(T.DATA_VENCIMENTO)"
        " THEN (NVL(T.VALOR, 0) - NVL(T.VALOR_RECEBIDO, 0)) * NVL(T.MULTA, 0) / 100"
        " + (NVL(T.VALOR, 0) - NVL(T.VALOR_RECEBIDO, 0)) * NVL(T.MORA_DIARIA, 0) / 100"
        " * (TRUNC(:DATA) - TRUNC(T.DATA_VENCIMENTO)) ELSE 0 END, 2)" +
            std::string(kTituloReceberDaChamada)}},
  };
}

void RegisterSlipStandIns(data::TDatabase& db) {
  data::StoredCodeRegistry& reg = db.StoredCode();
  reg.Register("ZELTA_FIN.PKG_TITULO_RECEBER.GERANOSSONUMERO", [](data::StoredCall& c) {
    GeraNossoNumero(c);
    return rtl::Variant();
  });
  RegisterSqlStandIns(db, SlipSqlStandIns());
  reg.Register("ZELTA_FIN.PARCELA", Parcela);
  reg.Register("ZELTA_FIN.PKG_REMESSA.FORMATA_CODIGO_CEDENTE", [](data::StoredCall& c) {
    const std::string codigo = c.Arg(1).IsNull() ? std::string() : c.Arg(1).AsString();
    if (codigo.size() < 2) return rtl::Variant(codigo);
    return rtl::Variant(codigo.substr(0, codigo.size() - 1) + "-" +
                        codigo.substr(codigo.size() - 1));
  });
  reg.Register("ZELTA_FIN.PKG_TITULO_RECEBER.POSSUI_RETIRADA_BANCO", PossuiRetiradaBanco);
  reg.Register("ZELTA_FIN.PKG_SERASA_PEFIN_ITEM.GERA_BOLETO_PEFIN", GeraBoletoPefin);
  reg.Register("ZELTA_FIN.PKG_TITULO_RECEBER.GERA_TITULO_COMPLEMENTAR", GeraTituloComplementar);
  reg.Register("ZELTA_FIN.PKG_TITULO_RECEBER.EXCLUI_TITULO_COMPLEMENTAR", ExcluiTituloComplementar);
}

}  // namespace hostdb
