// Stand-ins of the database routines the e-document windows call:
//   ZELTA_NFE.PKG_NOTA_FISCAL.SETARFORMAEMISSAO(nota, forma, justificativa)
//                                            records the emission form; a form other than 1
//                                            (normal) also keeps the justification and the time
//   ZELTA_NFE.DESCRICAO_SITUACAO(letra [, tipo])
//                                            text of a document's situation letter; with the
//                                            kind 'NE', of an inbound note's
//   ZELTA_NFE.DESCRICAO_FORMA_EMISSAO(forma) text of an emission form code
//   ZELTA_FIS.PKG_CTE.DESCRICAO_SITUACAO(letra) text of a CT-e's situation letter
//                                            (these three are queries, so that a list of
//                                            documents reads its texts with its rows)
//   ZELTA_PDV.DESCRICAO_SITUACAO(letra)      text of a coupon's situation letter
//   ZELTA.EXTENSO(valor)                     an amount in Portuguese words
//   ZELTA_FIS.PKG_CTE.CANCELAR_CTE(cte, data, tipo)
//                                            undoes what the CT-e moved ('C' cancelled, 'G'
//                                            denied); here it only records the type it ran with
//   ZELTA_PDV.DATAVIGENCIANOTATECNICA(codigo, empresa, modelo, versao, ambiente)
//                                            the date from which a technical note is in force
//                                            (rows of NOTA_TECNICA_VIGENCIA, the company's and
//                                            model's own first); never in force when none
//   ZELTA_FIN.PKG_TITULO_RECEBER.VALOR_RECEBIDO_TODOS(titulo)
//                                            what was received of a title (0 when nothing)
//   ZELTA_PDV.FORMAT_VALOR_NFCE(valor, casas) an amount with a point and that many decimals
//   ZELTA_PDV.FORMAT_DATE_NFCE(data)         date and time with the -03:00 offset
//   ZELTA_PDV.SO_NUMERO(texto)               the digits of a text
//   ZELTA_PDV.RETORNA_FORMA_PGTO_NFCE(cupom) 1 (on credit) when a receipt of the coupon is
//                                            store credit (05) or a slip (15), else 0
#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

#include "hostdb/standins/Sql.h"
#include "hostdb/standins/StandInsNFe.h"
#include "platform/rtl/Extenso.h"
#include "hostdb/standins/StandIns.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/SysUtils.h"

namespace hostdb {

namespace {

std::string Texto(const rtl::Variant& v) {
  return v.IsNull() ? std::string() : v.AsString();
}

// A code and its text.
struct Descricao {
  const char* codigo;
  const char* texto;
};

constexpr Descricao kSituacoesDocumento[] = {{"D", "Em Digitação"},
                                             {"P", "Em Processamento"},
                                             {"A", "Autorizada"},
                                             {"C", "Cancelada"},
                                             {"G", "Denegada"},
                                             {"E", "Encerrada"},
                                             {"X", "Uso Indevido"},
                                             {"R", "Registrada"},
                                             {"I", "Inutilizada"},
                                             // Checked by the manager, not yet sent.
                                             {"V", "Validada"}};

constexpr Descricao kSituacoesNotaEntrada[] = {
    {"A", "Aberta"},    {"D", "Divergências"}, {"V", "Advertências"}, {"O", "Ag. Análise"},
    {"L", "Analisado"}, {"F", "Fechada"},      {"C", "Cancelada"},    {"R", "Denegada"}};

constexpr Descricao kFormasEmissao[] = {{"1", "Normal"}, {"3", "SCAN"},   {"4", "EPEC"},
                                        {"5", "FS-DA"},  {"6", "SVC-AN"}, {"7", "SVC-RS"},
                                        {"8", "SVC-SP"}};

// The same table as a CASE on a bind, so that a list's rows get their texts where they are
// read, from one table per kind of code; quoted codes compare as text, the others as numbers. No
// code nor text holds a quote.
template <std::size_t N>
std::string CasoSql(const char* bind, const Descricao (&tabela)[N], bool texto) {
  std::string sql = std::string("CASE ") + bind;
  for (const Descricao& d : tabela)
    sql += std::string(" WHEN ") + (texto ? "'" : "") + d.codigo + (texto ? "'" : "") + " THEN '" +
           d.texto + "'";
  return sql + " END";
}

const char* SituacaoCupom(const std::string& letra) {
  if (letra == "D") return "Em Digitação";
  if (letra == "P") return "Em Processamento";
  if (letra == "A") return "Autorizado";
  if (letra == "C") return "Cancelado";
  if (letra == "G") return "Denegado";
  if (letra == "B") return "Não Transmitido";
  if (letra == "I") return "Inutilizado";
  return "";
}

rtl::Variant TextoOuNulo(const char* t) {
  return *t ? rtl::Variant(std::string(t)) : rtl::Variant();
}

}  // namespace

std::vector<SqlStandIn> EdocSqlStandIns() {
  return {{"ZELTA_NFE.DESCRICAO_SITUACAO",
           {{"LETRA VARCHAR2", "TIPO VARCHAR2"},
            1,
            "VARCHAR2",
            "SELECT CASE WHEN :TIPO = 'NE' THEN " + CasoSql(":LETRA", kSituacoesNotaEntrada, true) +
                " ELSE " + CasoSql(":LETRA", kSituacoesDocumento, true) + " END FROM DUAL"}},
          {"ZELTA_FIS.PKG_CTE.DESCRICAO_SITUACAO",
           {{"LETRA VARCHAR2"},
            -1,
            "VARCHAR2",
            "SELECT " + CasoSql(":LETRA", kSituacoesDocumento, true) + " FROM DUAL"}},
          {"ZELTA_NFE.DESCRICAO_FORMA_EMISSAO",
           {{"FORMA NUMBER"},
            -1,
            "VARCHAR2",
            "SELECT " + CasoSql(":FORMA", kFormasEmissao, false) + " FROM DUAL"}}};
}

void RegisterEdocStandIns(data::TDatabase& db) {
  RegisterSqlStandIns(db, EdocSqlStandIns());
  data::StoredCodeRegistry& reg = db.StoredCode();
  reg.Register("ZELTA_NFE.PKG_NOTA_FISCAL.SETARFORMAEMISSAO", [](data::StoredCall& c) {
    const rtl::Variant forma = c.Arg(1);
    const bool contingencia = !forma.IsNull() && forma.AsInteger() != 1;
    std::int64_t n =
        Exec(c.Database(),
             "UPDATE ZELTA_NFE.NOTA_FISCAL SET FORMA_EMISSAO = :FORMA,"
             " DATA_CONTINGENCIA = :DATA, JUSTIFICATIVA_CONTINGENCIA = :JUST"
             " WHERE ID_NOTA_FISCAL = :NOTA",
             {{"FORMA", forma},
              {"DATA", contingencia ? rtl::Variant(c.Database().Now()) : rtl::Variant()},
              {"JUST", contingencia ? c.Arg(2) : rtl::Variant()},
              {"NOTA", c.Arg(0)}});
    if (n == 0)
      data::RaiseApplicationError(20001, "Nota fiscal " + Texto(c.Arg(0)) + " não encontrada.");
    // An NF-e in typing sent in contingency carries that emission form in its key (tpEmis).
    const std::string chave = Texto(Scalar(c.Database(),
                                           "SELECT CHAVE_ACESSO FROM ZELTA_NFE.NOTA_FISCAL"
                                           " WHERE ID_NOTA_FISCAL = :NOTA AND SITUACAO = 'D'",
                                           {{"NOTA", c.Arg(0)}}));
    const std::int64_t codigo = forma.IsNull() ? 1 : forma.AsInteger();
    if (chave.size() == 44 && contingencia && codigo >= 2 && codigo <= 9 &&
        chave[34] != static_cast<char>('0' + codigo)) {
      std::string nova = chave.substr(0, 43);
      nova[34] = static_cast<char>('0' + codigo);
      Exec(c.Database(),
           "UPDATE ZELTA_NFE.NOTA_FISCAL SET CHAVE_ACESSO = :CHAVE WHERE ID_NOTA_FISCAL = :NOTA",
           {{"CHAVE", nova + DigitoChaveAcesso(nova)}, {"NOTA", c.Arg(0)}});
    }
    return rtl::Variant();
  });
  reg.Register("ZELTA.EXTENSO", [](data::StoredCall& c) {
    rtl::TExtenso e;
    e.Value = c.Arg(0).IsNull() ? 0 : c.Arg(0).AsFloat();
    return rtl::Variant(e.Text());
  });
  reg.Register("ZELTA_FIS.PKG_CTE.CANCELAR_CTE", [](data::StoredCall& c) {
    if (Exec(c.Database(), "UPDATE ZELTA_FIS.CTE SET CANCELAMENTO_ROTINA = :TIPO WHERE ID_CTE = :ID",
             {{"TIPO", c.Arg(2)}, {"ID", c.Arg(0)}}) == 0)
      data::RaiseApplicationError(20001, "CTe " + Texto(c.Arg(0)) + " não encontrado.");
    return rtl::Variant();
  });
  reg.Register("ZELTA_PDV.DESCRICAO_SITUACAO",
               [](data::StoredCall& c) { return TextoOuNulo(SituacaoCupom(Texto(c.Arg(0)))); });
  reg.Register("ZELTA_PDV.DATAVIGENCIANOTATECNICA", [](data::StoredCall& c) {
    rtl::Variant data =
        Scalar(c.Database(),
               "SELECT DATA_VIGENCIA FROM ZELTA_PDV.NOTA_TECNICA_VIGENCIA"
               " WHERE CODIGO = :CODIGO AND VERSAO = :VERSAO AND AMBIENTE = :AMBIENTE"
               "   AND (CODIGO_EMPRESA IS NULL OR CODIGO_EMPRESA = :EMPRESA)"
               "   AND (MODELO_DOCUMENTO IS NULL OR MODELO_DOCUMENTO = :MODELO)"
               " ORDER BY CASE WHEN CODIGO_EMPRESA IS NULL THEN 1 ELSE 0 END,"
               "          CASE WHEN MODELO_DOCUMENTO IS NULL THEN 1 ELSE 0 END",
               {{"CODIGO", c.Arg(0)},
                {"EMPRESA", c.Arg(1)},
                {"MODELO", c.Arg(2)},
                {"VERSAO", c.Arg(3)},
                {"AMBIENTE", c.Arg(4)}});
    return data.IsNull() ? rtl::Variant(rtl::EncodeDate(2999, 12, 31)) : data;
  });
  reg.Register("ZELTA_FIN.PKG_TITULO_RECEBER.VALOR_RECEBIDO_TODOS", [](data::StoredCall& c) {
    return Scalar(c.Database(),
                  "SELECT NVL(MAX(VALOR_RECEBIDO), 0) FROM ZELTA_FIN.TITULO_RECEBER"
                  " WHERE SEQUENCIAL_TITULO_RECEBER = :T",
                  {{"T", c.Arg(0)}});
  });
  reg.Register("ZELTA_PDV.FORMAT_VALOR_NFCE", [](data::StoredCall& c) {
    if (c.Arg(0).IsNull()) return rtl::Variant();
    const int casas = c.Arg(1).IsNull() ? 2 : static_cast<int>(c.Arg(1).AsInteger());
    char texto[64];
    std::snprintf(texto, sizeof texto, "%.*f", casas, c.Arg(0).AsFloat());
    std::string v = texto;
    if (v.starts_with("-") && v.find_first_not_of("-0.") == std::string::npos) v.erase(0, 1);
    return rtl::Variant(v);
  });
  reg.Register("ZELTA_PDV.FORMAT_DATE_NFCE", [](data::StoredCall& c) {
    if (c.Arg(0).IsNull()) return rtl::Variant();
    return rtl::Variant(rtl::FormatDateTime("yyyy-mm-dd\"T\"hh:nn:ss", c.Arg(0).AsDateTime()) +
                        "-03:00");
  });
  reg.Register("ZELTA_PDV.SO_NUMERO", [](data::StoredCall& c) {
    if (c.Arg(0).IsNull()) return rtl::Variant();
    std::string digitos;
    for (char ch : c.Arg(0).AsString())
      if (ch >= '0' && ch <= '9') digitos += ch;
    return digitos.empty() ? rtl::Variant() : rtl::Variant(digitos);
  });
  reg.Register("ZELTA_PDV.RETORNA_FORMA_PGTO_NFCE", [](data::StoredCall& c) {
    const rtl::Variant prazo =
        Scalar(c.Database(),
               "SELECT COUNT(*) FROM ZELTA_PDV.CUPOM_RECEBIMENTO CR"
               "  JOIN ZELTA_PDV.FORMA_PAGAMENTO FP ON FP.ID_FORMA_PAGAMENTO = CR.ID_FORMA_PAGAMENTO"
               " WHERE CR.ID_CUPOM = :CUPOM AND FP.CODIGO_FORMA_PGTO_SEFAZ IN ('05', '15')",
               {{"CUPOM", c.Arg(0)}});
    return rtl::Variant(std::string(prazo.AsInteger() > 0 ? "1" : "0"));
  });
}

}  // namespace hostdb
