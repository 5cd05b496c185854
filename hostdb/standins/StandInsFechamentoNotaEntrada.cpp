// Stand-ins of the database code an inbound note's closing calls:
//   ZELTA_MAT.PKG_NOTA_ENTRADA.VALIDAR_NOTA(nota)
//       rewrites the note's pending divergences from a plain comparison of its items with the
//       purchase orders delivered with it (a material not ordered or more than ordered blocks
//       the closing, another unit price only warns) and with the physical reception of its
//       number and series (another received quantity warns); items whose goods do not add up
//       to the products total typed from the paper block it; settled rows stay
//   ZELTA_MAT.PKG_NOTA_ENTRADA.PPL_DIVERGENCIA_NOTA(nota)  (rows)
//       one row per material of the note: what the note and the reception hold and the
//       difference a clerk has to adjust by hand
//   ZELTA_FIN.PKG_TITULO_PAGAR.CONCATENA_ITENS_OBS_TITULO(nota)
//   ZELTA_FIN.PKG_TITULO_PAGAR.APAGAR_ITENS_OBS_TITULO(nota)
//       add the note's items to the observation of its payables, and take them out again
#include <cmath>
#include <string>
#include <vector>

#include "hostdb/standins/Sql.h"
#include "hostdb/standins/StandIns.h"
#include "platform/data/DBTables.h"
#include "platform/data/StoredCode.h"
#include "platform/rtl/SysUtils.h"

namespace hostdb {

namespace {

constexpr const char* kMarcaItens = " Itens: ";

double Numero(const rtl::Variant& v) {
  return v.IsNull() ? 0.0 : v.AsFloat();
}

// Note quantities by material beside what the orders delivered with the note hold.
constexpr const char* kSqlItensOrdem =
    "SELECT I.CODIGO_MATERIAL, SUM(NVL(I.QUANTIDADE, 0)) QTDE_NOTA,\n"
    "       MAX(NVL(I.VALOR_UNITARIO, 0)) UNITARIO_NOTA,\n"
    "       (SELECT SUM(NVL(C.QUANTIDADE, 0)) FROM ZELTA_MAT.ITEM_COMPRA C\n"
    "          JOIN ZELTA_MAT.ORDEM_COMPRA_ENTREGUE E\n"
    "            ON E.SEQUENCIAL_ORDEM_COMPRA = C.SEQUENCIAL_ORDEM_COMPRA\n"
    "         WHERE E.SEQUENCIAL_NOTA_ENTRADA = :NOTA\n"
    "           AND C.CODIGO_MATERIAL = I.CODIGO_MATERIAL) QTDE_ORDEM,\n"
    "       (SELECT MAX(NVL(C.VALOR_UNITARIO, 0)) FROM ZELTA_MAT.ITEM_COMPRA C\n"
    "          JOIN ZELTA_MAT.ORDEM_COMPRA_ENTREGUE E\n"
    "            ON E.SEQUENCIAL_ORDEM_COMPRA = C.SEQUENCIAL_ORDEM_COMPRA\n"
    "         WHERE E.SEQUENCIAL_NOTA_ENTRADA = :NOTA\n"
    "           AND C.CODIGO_MATERIAL = I.CODIGO_MATERIAL) UNITARIO_ORDEM\n"
    "  FROM ZELTA_MAT.ITEM_ENTRADA I\n"
    " WHERE I.SEQUENCIAL_NOTA_ENTRADA = :NOTA\n"
    " GROUP BY I.CODIGO_MATERIAL\n"
    " ORDER BY I.CODIGO_MATERIAL";

// Note and reception by material, for the reception of the note's number and series.
constexpr const char* kSqlItensRecepcao =
    "SELECT I.CODIGO_MATERIAL, MAX(M.NOME) DESCRICAO_MATERIAL,\n"
    "       MAX(I.CODIGO_UNIDADE_MEDIDA) UNIDADE_ENTRADA,\n"
    "       SUM(NVL(I.QUANTIDADE, 0)) QTDE_NOTA,\n"
    "       (SELECT SUM(NVL(R.QUANTIDADE, 0)) FROM ZELTA_VEN.ITEM_RECEPCAO_MATERIAL R\n"
    "          JOIN ZELTA_VEN.RECEPCAO_PRODUTO P ON P.ID_RECEPCAO_PRODUTO = R.ID_RECEPCAO_PRODUTO\n"
    "         WHERE P.NUMERO_NOTA_ENTRADA = N.NOTA_ENTRADA AND P.SERIE = N.SERIE\n"
    "           AND R.CODIGO_MATERIAL = I.CODIGO_MATERIAL) QTDE_RECEPCAO,\n"
    "       (SELECT SUM(NVL(R.PESO, 0)) FROM ZELTA_VEN.ITEM_RECEPCAO_MATERIAL R\n"
    "          JOIN ZELTA_VEN.RECEPCAO_PRODUTO P ON P.ID_RECEPCAO_PRODUTO = R.ID_RECEPCAO_PRODUTO\n"
    "         WHERE P.NUMERO_NOTA_ENTRADA = N.NOTA_ENTRADA AND P.SERIE = N.SERIE\n"
    "           AND R.CODIGO_MATERIAL = I.CODIGO_MATERIAL) PESO_RECEPCAO,\n"
    "       (SELECT COUNT(*) FROM ZELTA_VEN.ITEM_RECEPCAO_MATERIAL R\n"
    "          JOIN ZELTA_VEN.RECEPCAO_PRODUTO P ON P.ID_RECEPCAO_PRODUTO = R.ID_RECEPCAO_PRODUTO\n"
    "         WHERE P.NUMERO_NOTA_ENTRADA = N.NOTA_ENTRADA AND P.SERIE = N.SERIE) RECEPCOES\n"
    "  FROM ZELTA_MAT.ITEM_ENTRADA I\n"
    "  JOIN ZELTA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA\n"
    "  LEFT JOIN ZELTA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = I.CODIGO_MATERIAL\n"
    " WHERE I.SEQUENCIAL_NOTA_ENTRADA = :NOTA\n"
    " GROUP BY I.CODIGO_MATERIAL, N.NOTA_ENTRADA, N.SERIE\n"
    " ORDER BY I.CODIGO_MATERIAL";

// The goods of the note's items before their own discounts (an item's total also carries its
// IPI) beside the products the note was typed with from the paper; a freight bill's item is the
// carriage, worth the bill.
constexpr const char* kSqlSomaItens =
    "SELECT NVL(SUM(NVL(I.VALOR_MERCADORIA, I.VALOR_TOTAL)\n"
    "                + NVL(I.VALOR_DESCONTO_ITEM, 0)), 0) SOMA_ITENS,\n"
    "       MAX(CASE WHEN UPPER(N.ESPECIE) = 'CTE' THEN NVL(N.VALOR_TOTAL, 0)\n"
    "                ELSE NVL(N.TOTAL_PRODUTOS, 0) END) TOTAL_NOTA\n"
    "  FROM ZELTA_MAT.NOTA_ENTRADA N\n"
    "  LEFT JOIN ZELTA_MAT.ITEM_ENTRADA I ON I.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA\n"
    " WHERE N.SEQUENCIAL_NOTA_ENTRADA = :NOTA";

struct Divergencia {
  std::string tipo, descricao, tipoDivergencia;
  rtl::Variant material;
  double a = 0, b = 0;
};

void Registra(data::TDatabase& db, const rtl::Variant& nota, const Divergencia& d) {
  // A divergence a clerk settled stays settled while the same difference remains.
  if (Numero(Scalar(db,
                    "SELECT COUNT(*) FROM ZELTA_MAT.NOTA_ENTRADA_DIVERGENCIA"
                    " WHERE SEQUENCIAL_NOTA_ENTRADA = :N AND SITUACAO = 'R'"
                    "   AND DESCRICAO = :D AND NVL(CODIGO_MATERIAL, -1) = NVL(:M, -1)",
                    {{"N", nota}, {"D", d.descricao}, {"M", d.material}})) > 0)
    return;
  Exec(db,
       "INSERT INTO ZELTA_MAT.NOTA_ENTRADA_DIVERGENCIA (ID_NOTA_ENTRADA_DIVERGENCIA,"
       " SEQUENCIAL_NOTA_ENTRADA, TIPO, SITUACAO, DESCRICAO, VALOR_A, VALOR_B, TIPO_DIVERGENCIA,"
       " CODIGO_MATERIAL, DATA_CRIACAO) VALUES (ZELTA_MAT.SQ_NOTA_ENTRADA_DIVERGENCIA.NEXTVAL,"
       " :N, :T, 'P', :D, :A, :B, :TD, :M, SYSDATE)",
       {{"N", nota},
        {"T", d.tipo},
        {"D", d.descricao},
        {"A", d.a},
        {"B", d.b},
        {"TD", d.tipoDivergencia},
        {"M", d.material}});
}

std::string Material(const rtl::Variant& m) {
  return m.IsNull() ? std::string("?") : rtl::FormatFloat("0", m.AsFloat());
}

void ValidarNota(data::StoredCall& c) {
  data::TDatabase& db = c.Database();
  const rtl::Variant nota = c.Arg(0);
  Exec(db,
       "DELETE FROM ZELTA_MAT.NOTA_ENTRADA_DIVERGENCIA"
       " WHERE SEQUENCIAL_NOTA_ENTRADA = :N AND NVL(SITUACAO, 'P') <> 'R'",
       {{"N", nota}});
  std::vector<Divergencia> achadas;
  const bool temOrdem =
      Numero(Scalar(db,
                    "SELECT COUNT(*) FROM ZELTA_MAT.ORDEM_COMPRA_ENTREGUE"
                    " WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                    {{"N", nota}})) > 0;
  if (temOrdem) {
    data::TQuery q(&db);
    q.SetSQLText(kSqlItensOrdem);
    q.ParamByName("NOTA")->SetValue(nota);
    q.Open();
    for (; !q.Eof(); q.Next()) {
      const rtl::Variant material = q.FieldByName("CODIGO_MATERIAL")->Value();
      const double qtdeNota = Numero(q.FieldByName("QTDE_NOTA")->Value());
      const rtl::Variant qtdeOrdem = q.FieldByName("QTDE_ORDEM")->Value();
      if (qtdeOrdem.IsNull()) {
        achadas.push_back({"O", "Material " + Material(material) + " não consta na ordem de compra",
                           "NO", material, qtdeNota, 0});
        continue;
      }
      if (qtdeNota > Numero(qtdeOrdem) + 0.0005)
        achadas.push_back({"O",
                           "Quantidade do material " + Material(material) +
                               " maior que a da ordem de compra",
                           "NO", material, qtdeNota, Numero(qtdeOrdem)});
      const double unitNota = Numero(q.FieldByName("UNITARIO_NOTA")->Value());
      const double unitOrdem = Numero(q.FieldByName("UNITARIO_ORDEM")->Value());
      if (std::fabs(unitNota - unitOrdem) > 0.00005)
        achadas.push_back({"A",
                           "Valor unitário do material " + Material(material) +
                               " diferente da ordem de compra",
                           "NO", material, unitNota, unitOrdem});
    }
  }
  {
    data::TQuery s(&db);
    s.SetSQLText(kSqlSomaItens);
    s.ParamByName("NOTA")->SetValue(nota);
    s.Open();
    const double soma = Numero(s.FieldByName("SOMA_ITENS")->Value());
    const double total = Numero(s.FieldByName("TOTAL_NOTA")->Value());
    // A note without items adds up to nothing: typed with products, it has goods unaccounted.
    if (!s.Eof() && std::fabs(soma - total) > 0.005)
      achadas.push_back({"O", "Soma dos itens diferente do total de produtos da nota", "VN",
                         rtl::Variant(), soma, total});
  }
  data::TQuery r(&db);
  r.SetSQLText(kSqlItensRecepcao);
  r.ParamByName("NOTA")->SetValue(nota);
  r.Open();
  for (; !r.Eof(); r.Next()) {
    if (Numero(r.FieldByName("RECEPCOES")->Value()) == 0) continue;
    const rtl::Variant material = r.FieldByName("CODIGO_MATERIAL")->Value();
    const double qtdeNota = Numero(r.FieldByName("QTDE_NOTA")->Value());
    const double recebida = Numero(r.FieldByName("QTDE_RECEPCAO")->Value());
    if (std::fabs(qtdeNota - recebida) > 0.0005)
      achadas.push_back({"A",
                         "Quantidade recebida do material " + Material(material) +
                             " diferente da nota",
                         "RF", material, qtdeNota, recebida});
  }
  for (const Divergencia& d : achadas) Registra(db, nota, d);
}

std::vector<std::vector<rtl::Variant>> DivergenciaNota(data::StoredCall& c) {
  data::TDatabase& db = c.Database();
  std::vector<std::vector<rtl::Variant>> linhas;
  data::TQuery r(&db);
  r.SetSQLText(kSqlItensRecepcao);
  r.ParamByName("NOTA")->SetValue(c.Arg(0));
  r.Open();
  for (; !r.Eof(); r.Next()) {
    const double qtdeNota = Numero(r.FieldByName("QTDE_NOTA")->Value());
    const bool recebida = Numero(r.FieldByName("RECEPCOES")->Value()) > 0;
    const double qtdeRecepcao = Numero(r.FieldByName("QTDE_RECEPCAO")->Value());
    const double pesoRecepcao = Numero(r.FieldByName("PESO_RECEPCAO")->Value());
    // Without a reception nothing was weighed, so nothing is left to adjust.
    const double difQtde = recebida ? qtdeRecepcao - qtdeNota : 0.0;
    const double difPeso = recebida ? pesoRecepcao - qtdeNota : 0.0;
    // Columns as the row type lists them; the re-billing, adjustment, outbound, complement
    // and return columns have nothing to compare here and stay 0.
    std::vector<rtl::Variant> l(24, rtl::Variant(0.0));
    l[0] = r.FieldByName("CODIGO_MATERIAL")->Value();
    l[1] = r.FieldByName("DESCRICAO_MATERIAL")->Value();
    l[2] = r.FieldByName("UNIDADE_ENTRADA")->Value();
    l[4] = rtl::Variant(qtdeNota);
    l[5] = rtl::Variant(qtdeNota);  // PESO_NOTA: the note's quantity is in kilograms
    l[6] = rtl::Variant(qtdeRecepcao);
    l[7] = rtl::Variant(pesoRecepcao);
    l[20] = rtl::Variant(difQtde);
    l[21] = rtl::Variant(difPeso);
    l[22] = rtl::Variant(std::fabs(difPeso));
    if (std::fabs(difPeso) >= 1) l[23] = rtl::Variant(std::string("Ajustar a recepção física ou a nota"));
    else l[23] = rtl::Variant();
    linhas.push_back(std::move(l));
  }
  return linhas;
}

// The observation without the item list an earlier closing added.
std::string SemItens(const std::string& obs) {
  const auto p = obs.find(kMarcaItens);
  return p == std::string::npos ? obs : obs.substr(0, p);
}

void ObservacaoTitulos(data::TDatabase& db, const rtl::Variant& nota, bool comItens) {
  std::string itens;
  if (comItens) {
    data::TQuery q(&db);
    q.SetSQLText(
        "SELECT CODIGO_MATERIAL FROM ZELTA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N"
        " ORDER BY SEQUENCIAL_ITEM_ENTRADA");
    q.ParamByName("N")->SetValue(nota);
    q.Open();
    for (; !q.Eof(); q.Next())
      itens += (itens.empty() ? "" : ",") + Material(q.Fields()[0]->Value());
  }
  data::TQuery t(&db);
  t.SetSQLText(
      "SELECT SEQUENCIAL_TITULO_PAGAR, OBSERVACAO FROM ZELTA_FIN.TITULO_PAGAR"
      " WHERE SEQUENCIAL_NOTA_ENTRADA = :N ORDER BY SEQUENCIAL_TITULO_PAGAR");
  t.ParamByName("N")->SetValue(nota);
  t.Open();
  for (; !t.Eof(); t.Next()) {
    const rtl::Variant o = t.FieldByName("OBSERVACAO")->Value();
    std::string obs = SemItens(o.IsNull() ? std::string() : o.AsString());
    if (!itens.empty()) obs += kMarcaItens + itens;
    Exec(db,
         "UPDATE ZELTA_FIN.TITULO_PAGAR SET OBSERVACAO = :O WHERE SEQUENCIAL_TITULO_PAGAR = :T",
         {{"O", obs.empty() ? rtl::Variant() : rtl::Variant(obs)},
          {"T", t.FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value()}});
  }
}

}  // namespace

void RegisterInboundClosingStandIns(data::TDatabase& db) {
  data::StoredCodeRegistry& reg = db.StoredCode();
  reg.Register("ZELTA_MAT.PKG_NOTA_ENTRADA.VALIDAR_NOTA", [](data::StoredCall& c) {
    ValidarNota(c);
    return rtl::Variant();
  });
  reg.RegisterPipelined(
      "ZELTA_MAT.PKG_NOTA_ENTRADA.PPL_DIVERGENCIA_NOTA",
      data::PipelinedRoutine{
          {"CODIGO_MATERIAL NUMBER", "DESCRICAO_MATERIAL VARCHAR2", "UNIDADE_ENTRADA VARCHAR2",
           "TOLERANCIA NUMBER", "QTDE_NOTA NUMBER", "PESO_NOTA NUMBER", "QTDE_RECEPCAO NUMBER",
           "PESO_RECEPCAO NUMBER", "QTDE_REFATURAMENTO NUMBER", "PESO_REFATURAMENTO NUMBER",
           "AJUSTE_ENTRADA NUMBER", "AJUSTE_ENTRADA_PC NUMBER", "AJUSTE_SAIDA NUMBER",
           "AJUSTE_SAIDA_PC NUMBER", "QUANTIDADE_SAIDA NUMBER", "PESO_SAIDA NUMBER",
           "QTDE_NF_COMPLEMENTO NUMBER", "PESO_NF_COMPLEMENTO NUMBER", "QTDE_NF_DEVOLUCAO NUMBER",
           "PESO_NF_DEVOLUCAO NUMBER", "DIFERENCA_QTDE NUMBER", "DIFERENCA_PESO NUMBER", "DIFERENCA_AJUSTE_MANUAL NUMBER",
           "COMO_RESOLVER VARCHAR2"},
          1, DivergenciaNota});
  reg.Register("ZELTA_FIN.PKG_TITULO_PAGAR.CONCATENA_ITENS_OBS_TITULO", [](data::StoredCall& c) {
    ObservacaoTitulos(c.Database(), c.Arg(0), true);
    return rtl::Variant();
  });
  reg.Register("ZELTA_FIN.PKG_TITULO_PAGAR.APAGAR_ITENS_OBS_TITULO", [](data::StoredCall& c) {
    ObservacaoTitulos(c.Database(), c.Arg(0), false);
    return rtl::Variant();
  });
}

}  // namespace hostdb
