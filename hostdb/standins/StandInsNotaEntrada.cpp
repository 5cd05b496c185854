// Stand-ins of the database routines the inbound-note list and detail window call:
//   ZELTA_MAT.PKG_NOTA_ENTRADA.SET_NOTA_SUPRIMENTO(flag)
//                              the session's supply-note flag (1 while the list is open);
//                              GET_NOTA_SUPRIMENTO gives it back (0 when never set)
//   ZELTA_NFE.DESCRICAO_SITUACAO_TELAS(SITUACAO in out, COR_LABEL out)
//                              the legend of a situation letter: its caption and the name of
//                              its colour; an unknown letter comes back as it went, in black
//   ZELTA_MAT.PKG_TRIBUTACAO_ENTRADA.GERA_TRIBUTACAO_ITEM(nota)
//                              the note's tax lines from its items: one ICMS line (tax 1) per
//                              nature of operation and rate, one IPI line (tax 2) where the
//                              items carry IPI; a line with tax is taxed (1), one without
//                              exempt (2); the lines written so are of origin 'A'
//                              (the item's ICMS rate and value as the items tab keeps them,
//                              else those written before it)
//   ZELTA_MAT.PKG_ITEM_ENTRADA.GERA_ITEM_ENTRADA(nota)
//                              a note without items gets one item per item of the purchase
//                              orders delivered with it (ZELTA_MAT.ITEM_COMPRA), in the
//                              material's warehouse; given (nota, ano, ordem), the items of
//                              that delivered order still to receive are added to the note
//   ZELTA_MAT.PKG_ITEM_ENTRADA.ATUALIZAR_DISTRIBUICAO_FINANC(item, old discount, old expenses,
//                              new discount, new expenses)
//                              the item's cost distribution follows its shares: the last line
//                              takes the change of expenses less the change of discount
//   ZELTA_MAT.CUSTO_MEDIO(material, date, company)
//                              the weighted unit cost of the material's items entered by the
//                              company up to the date; 0 without any
//   ZELTA_MAT.PKG_CONTA_CORRENTE_ESTOQUE.QUANTIDADE_CONVERTIDA(material, quantity, unit)
//                              the quantity in the material's stock unit: as it is in that unit
//                              (or without one), times the unit's factor, 0 without a factor
//   ZELTA_MAT.CALCULA_VALOR_UNITARIO(note, material, discount, products total)
//                              the note's items of the material: their value less their share
//                              of the note's discount
//   ZELTA_MAT.PKG_NOTA_ENTRADA_CUSTO.GERA_CUSTO_NOTA_FRETE(nota)
//                              a freight note (its category's FRETE 1) with an account and no
//                              cost distribution gets its whole value on that account and cost
//                              object, origin 'A'
//   ZELTA_MAT.PKG_NOTA_ENTRADA.VERIFICANOTAREFERENCIADA(nota)
//                              1 when another inbound note is related to the note (a related
//                              document naming an inbound note), else 0
// None of them commits: the callers run them as one step of their own.
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "hostdb/standins/Sql.h"
#include "hostdb/standins/StandIns.h"
#include "platform/data/DBTables.h"
#include "platform/data/Session.h"

namespace hostdb {

namespace {

std::string Texto(const rtl::Variant& v) {
  return v.IsNull() ? std::string() : v.AsString();
}

struct TLegenda {
  const char* letra;
  const char* texto;
  const char* cor;
};
// The letters the list passes for its situation boxes (the open box asks with "D", the
// divergent one with "I").
constexpr TLegenda kLegendas[] = {
    {"D", "Abertas", "clBlue"},       {"V", "Advertências", "clOlive"},
    {"I", "Divergentes", "clRed"},    {"C", "Canceladas", "clGray"},
    {"R", "Denegadas", "clMaroon"},   {"F", "Fechadas", "clGreen"},
    {"O", "Ag. Análise", "clPurple"}, {"L", "Analisado", "clTeal"},
};

struct TEstadoSuprimento {
  std::map<std::uint64_t, std::int64_t> sessoes;
  std::int64_t& De(data::TDatabase& db) { return sessoes[db.GetSession().Serial()]; }
};

rtl::Variant GeraTributacao(data::StoredCall& c) {
  data::TDatabase& db = c.Database();
  const rtl::Variant nota = c.Arg(0);
  data::TQuery itens(&db);
  itens.SetSQLText(
      "SELECT CODIGO_NATUREZA_OPERACAO, NVL(ICMS, NVL(ALIQUOTA_ICMS, 0)) ALIQUOTA_ICMS,\n"
      "       SUM(NVL(BASE_CALCULO_ICMS, 0)) BASE_ICMS,\n"
      "       SUM(NVL(VALOR_ICMS_NFE, NVL(VALOR_ICMS, 0))) VALOR_ICMS,\n"
      "       SUM(NVL(BASE_CALCULO_IPI, 0)) BASE_IPI, SUM(NVL(VALOR_IPI, 0)) VALOR_IPI,\n"
      "       MAX(NVL(ALIQUOTA_IPI, 0)) ALIQUOTA_IPI\n"
      "  FROM ZELTA_MAT.ITEM_ENTRADA\n"
      " WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA AND CODIGO_NATUREZA_OPERACAO IS NOT NULL\n"
      " GROUP BY CODIGO_NATUREZA_OPERACAO, NVL(ICMS, NVL(ALIQUOTA_ICMS, 0))\n"
      " ORDER BY CODIGO_NATUREZA_OPERACAO, 2");
  itens.ParamByName("NOTA")->SetValue(nota);
  itens.Open();
  auto linha = [&](const rtl::Variant& natureza, int imposto, double base, double aliquota,
                   double valor) {
    Exec(db,
         "INSERT INTO ZELTA_MAT.TRIBUTACAO_ENTRADA (ID_TRIBUTACAO_ENTRADA, SEQUENCIAL_NOTA_ENTRADA,"
         " CODIGO_NATUREZA_OPERACAO, CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, BASE_CALCULO,"
         " ALIQUOTA, IMPOSTO_CREDITADO, ORIGEM) VALUES (ZELTA_MAT.SQ_TRIBUTACAO_ENTRADA.NEXTVAL,"
         " :NOTA, :NATUREZA, :IMPOSTO, :TRIBUTACAO, :BASE, :ALIQUOTA, :VALOR, 'A')",
         {{"NOTA", nota},
          {"NATUREZA", natureza},
          {"IMPOSTO", imposto},
          {"TRIBUTACAO", valor > 0 ? 1 : 2},
          {"BASE", base},
          {"ALIQUOTA", aliquota},
          {"VALOR", valor}});
  };
  for (; !itens.Eof(); itens.Next()) {
    const rtl::Variant natureza = itens.FieldByName("CODIGO_NATUREZA_OPERACAO")->Value();
    linha(natureza, 1, itens.FieldByName("BASE_ICMS")->AsFloat(),
          itens.FieldByName("ALIQUOTA_ICMS")->AsFloat(),
          itens.FieldByName("VALOR_ICMS")->AsFloat());
    if (itens.FieldByName("VALOR_IPI")->AsFloat() > 0)
      linha(natureza, 2, itens.FieldByName("BASE_IPI")->AsFloat(),
            itens.FieldByName("ALIQUOTA_IPI")->AsFloat(),
            itens.FieldByName("VALOR_IPI")->AsFloat());
  }
  return rtl::Variant();
}

rtl::Variant GeraItens(data::StoredCall& c) {
  data::TDatabase& db = c.Database();
  const rtl::Variant nota = c.Arg(0);
  // One order named: its items still to receive join the note's, whatever it has already.
  const bool umaOrdem = c.Count() >= 3;
  if (!umaOrdem &&
      Scalar(db, "SELECT COUNT(*) FROM ZELTA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
             {{"N", nota}})
              .AsInteger() > 0)
    return rtl::Variant();
  const std::string sql = std::string(
      "INSERT INTO ZELTA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA,"
      " CODIGO_MATERIAL, DESCRICAO, CODIGO_UNIDADE_MEDIDA, QUANTIDADE, VALOR_UNITARIO,"
      " VALOR_TOTAL, CODIGO_NATUREZA_OPERACAO, ALIQUOTA_ICMS, DESCONTO_NOTA, DESPESAS_ACESSORIAS,"
      " CODIGO_ALMOXARIFADO, ICMS, QUANTIDADE_UND, QUANTIDADE_CONVERSAO, VALOR_UNITARIO_ITEM,"
      " VALOR_MERCADORIA, CODIGO_BASE_CREDITO, CODIGO_TIPO_CREDITO)"
      " SELECT ZELTA_MAT.SQ_ITEM_ENTRADA.NEXTVAL, :N, I.CODIGO_MATERIAL, I.DESCRICAO,"
      " I.CODIGO_UNIDADE_MEDIDA, I.QUANTIDADE, I.VALOR_UNITARIO,"
      " ROUND(I.QUANTIDADE * I.VALOR_UNITARIO, 2), I.CODIGO_NATUREZA_OPERACAO, I.ALIQUOTA_ICMS,"
      " 0, 0, M.CODIGO_ALMOXARIFADO, I.ALIQUOTA_ICMS, I.QUANTIDADE, I.QUANTIDADE,"
      " I.VALOR_UNITARIO, ROUND(I.QUANTIDADE * I.VALOR_UNITARIO, 2),"
      // The credit the CFOP allows first, as an imported item takes it, so the item saves.
      " (SELECT MIN(B.CODIGO_BASE_CREDITO) FROM ZELTA_FIS.BASE_CREDITO_CFOP B"
      "   WHERE B.CODIGO_NATUREZA_OPERACAO = I.CODIGO_NATUREZA_OPERACAO),"
      " (SELECT MIN(T.CODIGO_TIPO_CREDITO) FROM ZELTA_FIS.TIPO_CREDITO_CFOP T"
      "   WHERE T.CODIGO_NATUREZA_OPERACAO = I.CODIGO_NATUREZA_OPERACAO)"
      "  FROM ZELTA_MAT.ITEM_COMPRA I"
      "  LEFT JOIN ZELTA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = I.CODIGO_MATERIAL"
      "  JOIN ZELTA_MAT.ORDEM_COMPRA_ENTREGUE E"
      "    ON E.SEQUENCIAL_ORDEM_COMPRA = I.SEQUENCIAL_ORDEM_COMPRA"
      " WHERE E.SEQUENCIAL_NOTA_ENTRADA = :N");
  if (!umaOrdem) {
    Exec(db, sql, {{"N", nota}});
    return rtl::Variant();
  }
  Exec(db,
       sql +
           " AND E.ANO_ORDEM_COMPRA = :ANO AND E.NUMERO_ORDEM_COMPRA = :ORDEM"
           " AND NVL(I.QUANTIDADE_RECEBIDA, 0) < NVL(I.QUANTIDADE, 0)",
       {{"N", nota}, {"ANO", c.Arg(1)}, {"ORDEM", c.Arg(2)}});
  return rtl::Variant();
}

rtl::Variant GeraCustoFrete(data::StoredCall& c) {
  data::TDatabase& db = c.Database();
  const rtl::Variant nota = c.Arg(0);
  const rtl::Variant conta = Scalar(db,
                                    "SELECT MIN(C.CODIGO_CONTA_CONTABIL) FROM ZELTA_MAT.NOTA_ENTRADA N"
                                    "  JOIN ZELTA_FIS.CONTA_CONTABIL C ON C.CONTA = N.CODIGO_EMPENHO"
                                    " WHERE N.SEQUENCIAL_NOTA_ENTRADA = :N",
                                    {{"N", nota}});
  Exec(db,
       "INSERT INTO ZELTA_MAT.NOTA_ENTRADA_CUSTO (ID_NOTA_ENTRADA_CUSTO, SEQUENCIAL_NOTA_ENTRADA,"
       " CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, CODIGO_CONTA_CONTABIL, PERCENTUAL, VALOR, ORIGEM)"
       " SELECT :ID, N.SEQUENCIAL_NOTA_ENTRADA, N.CODIGO_EMPENHO, N.CODIGO_OBJETO_CUSTO, :CONTA,"
       " 100, NVL(N.VALOR_TOTAL, 0), 'A'"
       "  FROM ZELTA_MAT.NOTA_ENTRADA N"
       "  JOIN ZELTA_MAT.CATEGORIA_NOTA_ENTRADA C"
       "    ON C.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA"
       " WHERE N.SEQUENCIAL_NOTA_ENTRADA = :N AND NVL(C.FRETE, 0) = 1"
       "   AND N.CODIGO_EMPENHO IS NOT NULL"
       "   AND NOT EXISTS (SELECT 1 FROM ZELTA_MAT.NOTA_ENTRADA_CUSTO X"
       "                    WHERE X.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA)",
       {{"N", nota},
        {"ID", static_cast<long long>(NextVal(db, "ZELTA_MAT.SQ_NOTA_ENTRADA_CUSTO"))},
        {"CONTA", conta}});
  return rtl::Variant();
}

rtl::Variant AtualizaDistribuicao(data::StoredCall& c) {
  data::TDatabase& db = c.Database();
  auto n = [&c](int i) { return c.Arg(i).IsNull() ? 0.0 : c.Arg(i).AsFloat(); };
  const double variacao = (n(4) - n(2)) - (n(3) - n(1));
  if (variacao == 0) return rtl::Variant();
  Exec(db,
       "UPDATE ZELTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA SET VALOR = NVL(VALOR, 0) + :V"
       " WHERE ID_OBJETO_CUSTO_ITEM_ENTRADA = (SELECT MAX(O.ID_OBJETO_CUSTO_ITEM_ENTRADA)"
       "   FROM ZELTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA O JOIN ZELTA_MAT.ITEM_ENTRADA I"
       "     ON I.CODIGO_MATERIAL = O.CODIGO_MATERIAL"
       "    AND I.CODIGO_ALMOXARIFADO = O.CODIGO_ALMOXARIFADO"
       "    AND I.SEQUENCIAL_NOTA_ENTRADA = O.SEQUENCIAL_NOTA_ENTRADA"
       "  WHERE I.SEQUENCIAL_ITEM_ENTRADA = :I)",
       {{"V", std::round(variacao * 100) / 100}, {"I", c.Arg(0)}});
  return rtl::Variant();
}

}  // namespace

std::vector<SqlStandIn> InboundItemSqlStandIns() {
  return {
      {"ZELTA_MAT.CUSTO_MEDIO",
       {{"MATERIAL NUMBER", "DATA DATE", "EMPRESA NUMBER"},
        -1,
        "NUMBER",
        "SELECT CASE WHEN NVL(SUM(I.QUANTIDADE), 0) = 0 THEN 0"
        " ELSE ROUND(SUM(NVL(I.VALOR_UNITARIO, 0) * I.QUANTIDADE) / SUM(I.QUANTIDADE), 6) END"
        "  FROM ZELTA_MAT.ITEM_ENTRADA I JOIN ZELTA_MAT.NOTA_ENTRADA N"
        "    ON N.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA"
        " WHERE I.CODIGO_MATERIAL = :MATERIAL AND N.CODIGO_EMPRESA = :EMPRESA"
        "   AND N.DATA_ENTRADA <= :DATA AND NVL(I.QUANTIDADE, 0) > 0"}},
      {"ZELTA_MAT.PKG_CONTA_CORRENTE_ESTOQUE.QUANTIDADE_CONVERTIDA",
       {{"MATERIAL NUMBER", "QUANTIDADE NUMBER", "UNIDADE VARCHAR2"},
        -1,
        "NUMBER",
        "SELECT CASE WHEN :UNIDADE IS NULL OR :UNIDADE = M.CODIGO_UNIDADE_MEDIDA"
        " THEN NVL(:QUANTIDADE, 0)"
        " ELSE NVL(:QUANTIDADE, 0) * NVL((SELECT C.FATOR FROM ZELTA_MAT.MATERIAL_CONVERSAO_UNIDADE "
        "C"
        "   WHERE C.CODIGO_MATERIAL = M.CODIGO_MATERIAL AND C.CODIGO_UNIDADE_MEDIDA = :UNIDADE), 0)"
        " END FROM ZELTA_MAT.MATERIAL M WHERE M.CODIGO_MATERIAL = :MATERIAL"}},
      {"ZELTA_MAT.CALCULA_VALOR_UNITARIO",
       {{"NOTA NUMBER", "MATERIAL NUMBER", "DESCONTOS NUMBER", "PRODUTOS NUMBER"},
        -1,
        "NUMBER",
        "SELECT NVL(SUM(NVL(I.VALOR_TOTAL, 0)), 0) * CASE WHEN NVL(:PRODUTOS, 0) = 0 THEN 1"
        " ELSE 1 - NVL(:DESCONTOS, 0) / :PRODUTOS END"
        "  FROM ZELTA_MAT.ITEM_ENTRADA I"
        " WHERE I.SEQUENCIAL_NOTA_ENTRADA = :NOTA AND I.CODIGO_MATERIAL = :MATERIAL"}},
  };
}

void RegisterInboundNoteStandIns(data::TDatabase& db) {
  RegisterDifalStandIns(db);
  data::StoredCodeRegistry& reg = db.StoredCode();
  auto suprimento = std::make_shared<TEstadoSuprimento>();
  reg.Register("ZELTA_MAT.PKG_NOTA_ENTRADA.SET_NOTA_SUPRIMENTO", [suprimento](data::StoredCall& c) {
    suprimento->De(c.Database()) = c.Arg(0).IsNull() ? 0 : c.Arg(0).AsInteger();
    return rtl::Variant();
  });
  reg.Register("ZELTA_MAT.PKG_NOTA_ENTRADA.GET_NOTA_SUPRIMENTO", [suprimento](data::StoredCall& c) {
    return rtl::Variant(suprimento->De(c.Database()));
  });
  reg.Register("ZELTA_NFE.DESCRICAO_SITUACAO_TELAS", [](data::StoredCall& c) {
    const std::string letra = Texto(c.Arg("SITUACAO"));
    for (const TLegenda& l : kLegendas)
      if (letra == l.letra) {
        c.SetOut("SITUACAO", rtl::Variant(std::string(l.texto)));
        c.SetOut("COR_LABEL", rtl::Variant(std::string(l.cor)));
        return rtl::Variant();
      }
    c.SetOut("COR_LABEL", rtl::Variant(std::string("clBlack")));
    return rtl::Variant();
  });
  reg.Register("ZELTA_MAT.PKG_TRIBUTACAO_ENTRADA.GERA_TRIBUTACAO_ITEM", GeraTributacao);
  reg.Register("ZELTA_MAT.PKG_ITEM_ENTRADA.GERA_ITEM_ENTRADA", GeraItens);
  reg.Register("ZELTA_MAT.PKG_ITEM_ENTRADA.ATUALIZAR_DISTRIBUICAO_FINANC", AtualizaDistribuicao);
  RegisterSqlStandIns(db, InboundItemSqlStandIns());
  reg.Register("ZELTA_MAT.PKG_NOTA_ENTRADA_CUSTO.GERA_CUSTO_NOTA_FRETE", GeraCustoFrete);
  reg.Register("ZELTA_MAT.PKG_NOTA_ENTRADA.VERIFICANOTAREFERENCIADA", [](data::StoredCall& c) {
    const rtl::Variant n = Scalar(c.Database(),
                                  "SELECT COUNT(*) FROM ZELTA_MAT.NOTA_ENTRADA_DOCUMENTOS"
                                  " WHERE SEQUENCIAL_NOTA_ENTRADA = :N"
                                  "   AND NOTA_ENTRADA_RELACIONADA IS NOT NULL",
                                  {{"N", c.Arg(0)}});
    return rtl::Variant(static_cast<std::int64_t>(n.AsInteger() > 0 ? 1 : 0));
  });
}

}  // namespace hostdb
