// Stand-ins of the freight-bill package and the CT-e numbering:
//   ZELTA_PEC.PKG_FRETE_CTRC.CANCELA_FRETE(id_frete_ctrc)
//       the bill becomes cancelled ('C') with the cancelling user and date
//   ZELTA_PEC.PKG_FRETE_CTRC.DESFAZER_NOTA(id_frete_ctrc)
//       the bill loses the inbound and outbound freight invoices its printing linked to it
//   ZELTA_PEC.PKG_FRETE_CTRC.GERAR_FRETE(romaneio, remetente, preco, natureza, quem_paga,
//       observacao, transportadora, considerar_peso, valor_frete, peso_nota, tipo_frete)
//       one pending bill per invoice of the load listed under key 1 of the session's key list
//       that has no bill yet: the given sender, the invoice's client as recipient, pick-up at
//       the company's city and delivery at the client's, the next number of the company's
//       series, the weight to charge shared by the invoices' weights and the value per ton
//       applied to each share; each bill carries its invoice as its transported NF-e
//   ZELTA_PEC.PKG_FRETE_CTRC.GERA_NOTA(id_frete_ctrc, objeto_custo_pagar, observacao,
//       vencimento_pagar, objeto_custo_receber, especie_cobranca_receber, vencimento_receber,
//       observacao_receber, empenho_receber, empenho_pagar)
//       records the ten values in FRETE_CTRC_GERACAO_NOTA; a payable account other than 0 links
//       an inbound freight invoice to the bill, a collection type other than 0 an outbound one
//   ZELTA_MAT.GERAR_NUMERO_CTE(empresa)
//       the company's highest bill number in its CT-e series plus 1
#include <vector>

#include "hostdb/standins/Sql.h"
#include "hostdb/standins/StandIns.h"
#include "platform/data/DBTables.h"
#include "platform/data/StoredCode.h"
#include "platform/rtl/Rounding.h"

namespace hostdb {

namespace {

double Numero(const rtl::Variant& v) {
  return v.IsNull() ? 0 : v.AsFloat();
}

constexpr const char* kNotasGerar =
    "SELECT N.SEQUENCIAL_NOTA_SAIDA, N.CODIGO_EMPRESA, N.NOTA_SAIDA, N.SERIE, N.DATA_EMISSAO,\n"
    "       N.VALOR_TOTAL, C.ID_ENTIDADE, NVL(N.PESO_BRUTO, 0) PESO,\n"
    "       (SELECT MIN(CI.ID_CIDADE) FROM ZELTA_FIN.CIDADE CI\n"
    "         WHERE UPPER(CI.DESCRICAO) = UPPER(E.CIDADE) AND CI.UF = E.UF) COLETA,\n"
    "       (SELECT MIN(CI.ID_CIDADE) FROM ZELTA_FIN.CIDADE CI\n"
    "         WHERE UPPER(CI.DESCRICAO) = UPPER(C.CIDADE) AND CI.UF = C.UF) ENTREGA,\n"
    "       ED.ENDERECO || ' ' || ED.NUMERO ENDERECO_DESTINATARIO, ED.CIDADE, ED.UF,\n"
    "       N.TOTAL_PRODUTOS, N.CODIGO_NATUREZA_OPERACAO\n"
    "  FROM ZELTA_MAT.NOTA_SAIDA N\n"
    "  JOIN ZELTA.CLAUSULA_IN K ON K.CHAVE = 1 AND K.NUMERO = N.SEQUENCIAL_NOTA_SAIDA\n"
    "  JOIN ZELTA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = N.CODIGO_EMPRESA\n"
    "  LEFT JOIN ZELTA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE\n"
    "  LEFT JOIN ZELTA_VEN.ENTIDADE ED ON ED.ID_ENTIDADE = C.ID_ENTIDADE\n"
    " WHERE N.SEQUENCIAL_ROMANEIO = :R\n"
    "   AND NOT EXISTS (SELECT 1 FROM ZELTA_PEC.FRETE_CTRC F\n"
    "                    WHERE F.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA)\n"
    " ORDER BY N.SEQUENCIAL_NOTA_SAIDA";

rtl::Variant GerarFrete(data::StoredCall& c) {
  data::TDatabase& db = c.Database();
  struct Nota {
    rtl::Variant seq, empresa, numero, serie, emissao, total, destinatario, coleta, entrega,
        endereco, cidade, uf, produtos, cfop;
    double peso = 0;
  };
  std::vector<Nota> notas;
  double pesoNotas = 0;
  {
    data::TQuery q(&db);
    q.SetSQLText(kNotasGerar);
    q.ParamByName("R")->SetValue(c.Arg(0));
    q.Open();
    for (; !q.Eof(); q.Next()) {
      auto v = [&](const char* n) { return q.FieldByName(n)->Value(); };
      Nota n{v("SEQUENCIAL_NOTA_SAIDA"), v("CODIGO_EMPRESA"), v("NOTA_SAIDA"), v("SERIE"),
             v("DATA_EMISSAO"), v("VALOR_TOTAL"), v("ID_ENTIDADE"), v("COLETA"), v("ENTREGA"),
             v("ENDERECO_DESTINATARIO"), v("CIDADE"), v("UF"), v("TOTAL_PRODUTOS"),
             v("CODIGO_NATUREZA_OPERACAO"), Numero(v("PESO"))};
      pesoNotas += n.peso;
      notas.push_back(n);
    }
  }
  const double considerar = Numero(c.Arg(7));
  const double valorTonelada = Numero(c.Arg(8));
  for (const Nota& n : notas) {
    const double peso = pesoNotas > 0 ? rtl::RoundDecimal(considerar * n.peso / pesoNotas, 3, rtl::TieBreak::HalfEven)
                                      : rtl::RoundDecimal(considerar / notas.size(), 3, rtl::TieBreak::HalfEven);
    const double valor = rtl::RoundDecimal(peso / 1000 * valorTonelada, 2, rtl::TieBreak::HalfEven);
    const rtl::Variant numero = Scalar(
        db,
        "SELECT NVL(MAX(NUMERO_CTRC), 0) + 1 FROM ZELTA_PEC.FRETE_CTRC WHERE CODIGO_EMPRESA = :E",
        {{"E", n.empresa}});
    const rtl::Variant id(static_cast<long long>(NextVal(db, "ZELTA_PEC.SQ_FRETE_CTRC")));
    Exec(db,
         "INSERT INTO ZELTA_PEC.FRETE_CTRC (ID_FRETE_CTRC, CODIGO_EMPRESA, NUMERO_CTRC, SERIE,\n"
         " DATA_EMISSAO, DATA_RETORNO, SITUACAO, SITUACAO_CTE, LIBERADO, TIPO_CONHECIMENTO,\n"
         " TIPO_SERVICO, TIPO_FRETE, TIPO_PRECO, TIPO_VIAGEM, QUEMPAGA, ID_ENTIDADE_REMETENTE,\n"
         " ID_ENTIDADE_DESTINATARIO, ENDERECO_DESTINATARIO, CIDADE_DESTINATARIO,\n"
         " UF_DESTINATARIO, ID_CIDADE_COLETA, ID_CIDADE_ENTREGA, ID_PRECO_FRETE,\n"
         " ID_NATUREZA_CARGA, OBSERVACAO, TRANSPORTADORA, PESO_FRETE, PESO_FATURA, TOTAL_FATURA,\n"
         " VALOR_SUBTOTAL, VALOR_SEC_CAT, VALOR_DESPESAS, VALOR_PEDAGIO, VALOR_OUTROS,\n"
         " BASE_CALCULO, ALIQUOTA, VALOR_ICMS, VALOR_TOTAL, SEQUENCIAL_NOTA_SAIDA,\n"
         " NOTA_SAIDA_TRANSPORTADA, SERIE_NF_TRANSPORTADA, EMISSAO_NF_TRANSPORTADA,\n"
         " TOTAL_NF_TRANSPORTADA, MODELO_NF_TRANSPORTADA, NOTA_PROPRIA, PROPRIEDADE_RURAL_REMETENTE,\n"
         " PROPRIEDADE_RURAL_DESTINATARIO, CODIGO_FRETE, DATA_INCLUSAO, USUARIO_INCLUSAO)\n"
         " VALUES (:ID, :EMPRESA, :NUMERO, :SERIE, TRUNC(SYSDATE), TRUNC(SYSDATE), 'P', 'D', 0,\n"
         " 'N', 0, 'P', :TIPO, 'I', :QUEM, :REMETENTE, :DESTINATARIO, :ENDERECO, :CIDADE, :UF,\n"
         " :COLETA, :ENTREGA, :PRECO, :NATUREZA, UPPER(:OBS), :TRANSP, :PESO, :PESO_NOTA,\n"
         " :TOTAL_NF, :VALOR, 0, 0, 0, 0, :VALOR, 0, 0, :VALOR, :NOTA, :NUMERO_NF, :SERIE_NF,\n"
         " :EMISSAO_NF, :TOTAL_NF, '55', 1, 0, 0, 0, SYSDATE, USER)",
         {{"ID", id},
          {"EMPRESA", n.empresa},
          {"NUMERO", numero},
          {"SERIE", rtl::Variant("U")},
          {"TIPO", c.Arg(10)},
          {"QUEM", c.Arg(4)},
          {"REMETENTE", c.Arg(1)},
          {"DESTINATARIO", n.destinatario},
          {"ENDERECO", n.endereco},
          {"CIDADE", n.cidade},
          {"UF", n.uf},
          {"COLETA", n.coleta},
          {"ENTREGA", n.entrega},
          {"PRECO", Numero(c.Arg(2)) == 0 ? rtl::Variant() : c.Arg(2)},
          {"NATUREZA", c.Arg(3)},
          {"OBS", c.Arg(5)},
          {"TRANSP", c.Arg(6)},
          {"PESO", peso},
          {"PESO_NOTA", n.peso},
          {"VALOR", valor},
          {"NOTA", n.seq},
          {"NUMERO_NF", n.numero},
          {"SERIE_NF", n.serie},
          {"EMISSAO_NF", n.emissao},
          {"TOTAL_NF", n.total}});
    Exec(db,
         "INSERT INTO ZELTA_PEC.FRETE_CTRC_NOTA (ID_FRETE_CTRC_NOTA, ID_FRETE_CTRC,\n"
         " SEQUENCIAL_NOTA_SAIDA, NOTA_FISCAL_PROPRIA, SERIE, NUMERO_DOCUMENTO, DATA_EMISSAO,\n"
         " VALOR_PRODUTOS, VALOR_TOTAL_NF, CODIGO_NATUREZA_OPERACAO, MODELO_NF)\n"
         " VALUES (:ID, :FRETE, :NOTA, 1, :SERIE, :NUMERO, :EMISSAO, :PRODUTOS, :TOTAL, :CFOP,\n"
         " '55')",
         {{"ID", NextVal(db, "ZELTA_PEC.SQ_FRETE_CTRC_NOTA")},
          {"FRETE", id},
          {"NOTA", n.seq},
          {"SERIE", n.serie},
          {"NUMERO", n.numero},
          {"EMISSAO", n.emissao},
          {"PRODUTOS", n.produtos},
          {"TOTAL", n.total},
          {"CFOP", n.cfop}});
  }
  return rtl::Variant();
}

bool Zero(const rtl::Variant& v) {
  if (v.IsNull()) return true;
  const std::string t = v.AsString();
  return t.empty() || t == "0" || t == "0.0";
}

rtl::Variant GeraNota(data::StoredCall& c) {
  data::TDatabase& db = c.Database();
  auto texto = [&c](int i) { return c.Arg(i).IsNull() ? rtl::Variant() : rtl::Variant(c.Arg(i).AsString()); };
  Exec(db,
       "INSERT INTO ZELTA_PEC.FRETE_CTRC_GERACAO_NOTA (ID_GERACAO, ID_FRETE_CTRC,"
       " OBJETO_CUSTO_PAGAR, OBSERVACAO, VENCIMENTO_PAGAR, OBJETO_CUSTO_RECEBER,"
       " ESPECIE_COBRANCA_RECEBER, VENCIMENTO_RECEBER, OBSERVACAO_RECEBER, EMPENHO_RECEBER,"
       " EMPENHO_PAGAR) VALUES (:ID, :F, :OCP, :OBS, :VP, :OCR, :ESP, :VR, :OBSR, :ER, :EP)",
       {{"ID", NextVal(db, "ZELTA_PEC.SQ_FRETE_CTRC_GERACAO_NOTA")},
        {"F", c.Arg(0)},
        {"OCP", c.Arg(1)},
        {"OBS", texto(2)},
        {"VP", c.Arg(3)},
        {"OCR", c.Arg(4)},
        {"ESP", texto(5)},
        {"VR", c.Arg(6)},
        {"OBSR", texto(7)},
        {"ER", texto(8)},
        {"EP", c.Arg(9)}});
  const rtl::Variant empresa = Scalar(
      db, "SELECT CODIGO_EMPRESA FROM ZELTA_PEC.FRETE_CTRC WHERE ID_FRETE_CTRC = :F", {{"F", c.Arg(0)}});
  if (!Zero(c.Arg(9))) {
    const rtl::Variant nota(static_cast<long long>(NextVal(db, "ZELTA_MAT.SQ_NOTA_ENTRADA")));
    Exec(db, "INSERT INTO ZELTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA) VALUES (:N, :E)",
         {{"N", nota}, {"E", empresa}});
    Exec(db, "UPDATE ZELTA_PEC.FRETE_CTRC SET SEQUENCIAL_NOTA_ENTRADA = :N WHERE ID_FRETE_CTRC = :F",
         {{"N", nota}, {"F", c.Arg(0)}});
  }
  if (!Zero(c.Arg(5))) {
    const rtl::Variant nota(static_cast<long long>(NextVal(db, "ZELTA_MAT.SQ_NOTA_SAIDA")));
    Exec(db,
         "INSERT INTO ZELTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, SITUACAO,"
         " VALOR_TOTAL, TOTAL_PRODUTOS)"
         " SELECT :N, CODIGO_EMPRESA, 'G', VALOR_TOTAL, VALOR_TOTAL FROM ZELTA_PEC.FRETE_CTRC"
         "  WHERE ID_FRETE_CTRC = :F",
         {{"N", nota}, {"F", c.Arg(0)}});
    Exec(db, "UPDATE ZELTA_PEC.FRETE_CTRC SET SEQUENCIAL_NOTA_SAIDA_FRETE = :N WHERE ID_FRETE_CTRC = :F",
         {{"N", nota}, {"F", c.Arg(0)}});
  }
  return rtl::Variant();
}

}  // namespace

void RegisterFreightBillStandIns(data::TDatabase& db) {
  data::StoredCodeRegistry& reg = db.StoredCode();
  reg.Register("ZELTA_PEC.PKG_FRETE_CTRC.CANCELA_FRETE", [](data::StoredCall& c) {
    Exec(c.Database(),
         "UPDATE ZELTA_PEC.FRETE_CTRC SET SITUACAO = 'C', USUARIO_CANCELAMENTO = USER,"
         " DATA_CANCELAMENTO = SYSDATE WHERE ID_FRETE_CTRC = :ID",
         {{"ID", c.Arg(0)}});
    return rtl::Variant();
  });
  reg.Register("ZELTA_PEC.PKG_FRETE_CTRC.DESFAZER_NOTA", [](data::StoredCall& c) {
    Exec(c.Database(),
         "UPDATE ZELTA_PEC.FRETE_CTRC SET SEQUENCIAL_NOTA_ENTRADA = NULL,"
         " SEQUENCIAL_NOTA_SAIDA_FRETE = NULL WHERE ID_FRETE_CTRC = :ID",
         {{"ID", c.Arg(0)}});
    return rtl::Variant();
  });
  reg.Register("ZELTA_PEC.PKG_FRETE_CTRC.GERAR_FRETE", GerarFrete);
  reg.Register("ZELTA_PEC.PKG_FRETE_CTRC.GERA_NOTA", GeraNota);
  reg.Register("ZELTA_MAT.GERAR_NUMERO_CTE", [](data::StoredCall& c) {
    return rtl::Variant(static_cast<long long>(Numero(Scalar(
        c.Database(),
        "SELECT NVL(MAX(F.NUMERO_CTRC), 0) + 1 FROM ZELTA_PEC.FRETE_CTRC F"
        "  JOIN ZELTA_VEN.PARAMETROS P ON P.CODIGO_EMPRESA = F.CODIGO_EMPRESA"
        " WHERE F.CODIGO_EMPRESA = :E AND NVL(F.SERIE, ' ') = NVL(P.SERIE_CTE, ' ')",
        {{"E", c.Arg(0)}}))));
  });
}

}  // namespace hostdb
