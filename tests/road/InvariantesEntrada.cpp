#include "tests/road/InvariantesEntrada.h"

#include <gtest/gtest.h>

#include <cmath>

#include "hostdb/StandIns.h"
#include "platform/rtl/SysUtils.h"

namespace estrada {

namespace {

double Valor(data::TDatabase& db, const std::string& sql, std::int64_t nota) {
  const rtl::Variant v = hostdb::Scalar(db, sql, {{"N", nota}});
  return v.IsNull() ? 0.0 : v.AsFloat();
}

std::string Dinheiro(double v) {
  return rtl::FormatFloat("0.00", v);
}


// A note's goods wherever the kind of note keeps them: its items (their goods before their own
// discounts; an item's total also carries its IPI); a customer's return, the returned items (by
// weight for a product sold by the kilo); a cattle purchase, its animals; a member's milk, the
// milks of its receptions printed on the note (litres and composition at the milk's price); and a
// note not given its items yet, those of the purchase orders delivered with it, which the items
// tab takes.
constexpr const char* kBensDaNotaEntrada =
    "SELECT NVL((SELECT SUM(NVL(VALOR_MERCADORIA, VALOR_TOTAL) + NVL(VALOR_DESCONTO_ITEM, 0))"
    "              FROM ZELTA_MAT.ITEM_ENTRADA"
    "             WHERE SEQUENCIAL_NOTA_ENTRADA = :N), 0)"
    "     + NVL((SELECT SUM(ROUND(CASE WHEN P.CODIGO_UNIDADE_MEDIDA = 'KG' THEN I.PESO"
    "                                  ELSE I.QUANTIDADE END * I.VALOR_UNITARIO, 2))"
    "              FROM ZELTA_VEN.DEVOLUCAO_CLIENTE D"
    "              JOIN ZELTA_VEN.DEVOLUCAO_CLIENTE_NOTA DN"
    "                ON DN.ID_DEVOLUCAO_CLIENTE = D.ID_DEVOLUCAO_CLIENTE"
    "              JOIN ZELTA_VEN.DEVOLUCAO_CLIENTE_ITEM I"
    "                ON I.ID_DEVOLUCAO_CLIENTE_NOTA = DN.ID_DEVOLUCAO_CLIENTE_NOTA"
    "              LEFT JOIN ZELTA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"
    "             WHERE D.SEQUENCIAL_NOTA_ENTRADA = :N), 0)"
    "     + NVL((SELECT SUM(VALOR_TOTAL) FROM ZELTA_PEC.ITEM_ESPECIE_NOTA"
    "             WHERE SEQUENCIAL_NOTA_ENTRADA = :N), 0)"
    "     + NVL((SELECT SUM(ROUND(X.QUANTIDADE * L.PRECO, 2))"
    "              FROM (SELECT IR.ID_LEITE, IR.QUANTIDADE_CONVERTIDA QUANTIDADE"
    "                      FROM ZELTA_COOP.RECEBIMENTO_LEITE RL"
    "                      JOIN ZELTA_COOP.ITEM_RECEBIMENTO IR"
    "                        ON IR.ID_RECEBIMENTO_LEITE = RL.ID_RECEBIMENTO_LEITE"
    "                     WHERE RL.SEQUENCIAL_NOTA_ENTRADA = :N"
    "                    UNION ALL"
    "                    SELECT IC.ID_LEITE, IC.QUANTIDADE"
    "                      FROM ZELTA_COOP.RECEBIMENTO_LEITE RL"
    "                      JOIN ZELTA_COOP.ITEM_RECEBIMENTO_COMPOSICAO IC"
    "                        ON IC.ID_RECEBIMENTO_LEITE = RL.ID_RECEBIMENTO_LEITE"
    "                     WHERE RL.SEQUENCIAL_NOTA_ENTRADA = :N) X"
    "              JOIN ZELTA_COOP.LEITE L ON L.ID_LEITE = X.ID_LEITE"
    "             WHERE NVL(L.IMPRIME_NOTA, 0) = 1), 0)"
    "     + NVL((SELECT SUM(ROUND(IC.QUANTIDADE * IC.VALOR_UNITARIO, 2))"
    "              FROM ZELTA_MAT.ORDEM_COMPRA_ENTREGUE OE"
    "              JOIN ZELTA_MAT.ITEM_COMPRA IC"
    "                ON IC.SEQUENCIAL_ORDEM_COMPRA = OE.SEQUENCIAL_ORDEM_COMPRA"
    "             WHERE OE.SEQUENCIAL_NOTA_ENTRADA = :N AND NOT EXISTS"
    "                   (SELECT 1 FROM ZELTA_MAT.ITEM_ENTRADA E"
    "                     WHERE E.SEQUENCIAL_NOTA_ENTRADA = :N)), 0) FROM DUAL";

std::string NomeNota(data::TDatabase& db, std::int64_t n) {
  data::TQuery q(&db);
  q.SetSQLText(
      "SELECT NOTA_ENTRADA, CODIGO_EMPRESA FROM ZELTA_MAT.NOTA_ENTRADA"
      " WHERE SEQUENCIAL_NOTA_ENTRADA = :N");
  q.ParamByName("N")->SetAsInteger(n);
  q.Open();
  if (q.Eof()) return "inbound note " + std::to_string(n);
  return "inbound note " + q.FieldByName("NOTA_ENTRADA")->AsString() + " of company " +
         q.FieldByName("CODIGO_EMPRESA")->AsString() + " (key " + std::to_string(n) + ")";
}

// The tax lines the note's items give (origin 'A', written from the items when they are saved):
// their ICMS and IPI are the items' own.
void ImpostosDosItens(data::TDatabase& db, std::int64_t n, const std::string& nome,
                      std::vector<std::string>& quebras) {
  if (Valor(db,
            "SELECT COUNT(*) FROM ZELTA_MAT.TRIBUTACAO_ENTRADA"
            " WHERE SEQUENCIAL_NOTA_ENTRADA = :N AND ORIGEM = 'A'",
            n) == 0)
    return;
  struct Imposto {
    int tipo;
    const char* nome;
    const char* item;
  };
  for (const Imposto& i : {Imposto{1, "ICMS", "NVL(VALOR_ICMS_NFE, NVL(VALOR_ICMS, 0))"},
                           Imposto{2, "IPI", "NVL(VALOR_IPI, 0)"}}) {
    const double linhas = Valor(db,
                                "SELECT NVL(SUM(IMPOSTO_CREDITADO), 0)"
                                "  FROM ZELTA_MAT.TRIBUTACAO_ENTRADA"
                                " WHERE SEQUENCIAL_NOTA_ENTRADA = :N AND ORIGEM = 'A'"
                                "   AND CODIGO_TIPO_IMPOSTO = " +
                                    std::to_string(i.tipo),
                                n);
    const double itens = Valor(db,
                               std::string("SELECT NVL(SUM(") + i.item +
                                   "), 0) FROM ZELTA_MAT.ITEM_ENTRADA"
                                   " WHERE SEQUENCIAL_NOTA_ENTRADA = :N"
                                   "   AND CODIGO_NATUREZA_OPERACAO IS NOT NULL",
                               n);
    if (std::fabs(linhas - itens) > 0.005)
      quebras.push_back(nome + ": " + i.nome + " lines " + Dinheiro(linhas) + ", items' " +
                        i.nome + " " + Dinheiro(itens));
  }
}

// What the note's category asks of its items, as the item window applies it: without a delivered
// purchase order or an occurrence bulletin, a category that moves no stock locks the quantities
// at 0, and a category that demands a quantity (stock, a purchase order or an expense contract;
// a price complement and an ICMS transfer aside) then refuses the item; a category that demands
// a purchase order has one delivered with each note of items.
void RegrasDaCategoria(data::TDatabase& db, std::int64_t n, const std::string& nome,
                       std::vector<std::string>& quebras) {
  data::TQuery q(&db);
  q.SetSQLText(
      "SELECT NVL(C.ESTOQUE, 0) ESTOQUE, NVL(C.OBRIGATORIO_ORDEM_COMPRA, 0) ORDEM,"
      "       NVL(C.CONTRATO_DESPESA, 0) CONTRATO, NVL(C.NOTA_COMPLEMENTO, 0) COMPLEMENTO,"
      "       NVL(C.NOTA_TRANSFERENCIA_ICMS, 0) TRANSFERENCIA,"
      "       (SELECT COUNT(*) FROM ZELTA_MAT.ITEM_ENTRADA I"
      "         WHERE I.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA) ITENS,"
      "       (SELECT COUNT(*) FROM ZELTA_MAT.ORDEM_COMPRA_ENTREGUE O"
      "         WHERE O.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA) ORDENS,"
      "       (SELECT COUNT(*) FROM ZELTA_VEN.BOLETIM_OCORRENCIA_DEV B"
      "         WHERE (B.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA"
      "                OR B.ID_BOLETIM_OCORRENCIA_DEV = N.ID_BOLETIM_OCORRENCIA_DEV)"
      "           AND NVL(B.OPERACAO, '-') <> 'R') BOLETINS"
      "  FROM ZELTA_MAT.NOTA_ENTRADA N"
      "  JOIN ZELTA_MAT.CATEGORIA_NOTA_ENTRADA C"
      "    ON C.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA"
      " WHERE N.SEQUENCIAL_NOTA_ENTRADA = :N");
  q.ParamByName("N")->SetAsInteger(n);
  q.Open();
  if (q.Eof() || q.FieldByName("ITENS")->AsInteger() == 0) return;
  auto f = [&q](const char* c) { return q.FieldByName(c)->AsInteger(); };
  const bool travada = f("ESTOQUE") == 0 && f("ORDENS") == 0 && f("BOLETINS") == 0;
  const bool exigeQuantidade = (f("ESTOQUE") != 0 || f("ORDEM") != 0 || f("CONTRATO") != 0) &&
                               f("COMPLEMENTO") == 0 && f("TRANSFERENCIA") == 0;
  if (travada && exigeQuantidade)
    quebras.push_back(nome +
                      ": its category locks its items' quantities at 0 and refuses them so");
  if (f("ORDEM") != 0 && f("ORDENS") == 0)
    quebras.push_back(nome + ": its category demands a purchase order and none is delivered");
}

// A domestic note's item with a material is saved only with a PIS/COFINS credit base and a
// credit type its CFOP allows.
void CreditosDosItens(data::TDatabase& db, std::int64_t n, const std::string& nome,
                      std::vector<std::string>& quebras) {
  data::TQuery q(&db);
  q.SetSQLText(
      "SELECT I.SEQUENCIAL_ITEM_ENTRADA, I.CODIGO_NATUREZA_OPERACAO, I.CODIGO_BASE_CREDITO,"
      "       I.CODIGO_TIPO_CREDITO,"
      "       (SELECT COUNT(*) FROM ZELTA_FIS.BASE_CREDITO_CFOP B"
      "         WHERE B.CODIGO_NATUREZA_OPERACAO = I.CODIGO_NATUREZA_OPERACAO"
      "           AND B.CODIGO_BASE_CREDITO = I.CODIGO_BASE_CREDITO) BASE,"
      "       (SELECT COUNT(*) FROM ZELTA_FIS.TIPO_CREDITO_CFOP T"
      "         WHERE T.CODIGO_NATUREZA_OPERACAO = I.CODIGO_NATUREZA_OPERACAO"
      "           AND T.CODIGO_TIPO_CREDITO = I.CODIGO_TIPO_CREDITO) TIPO"
      "  FROM ZELTA_MAT.ITEM_ENTRADA I"
      "  JOIN ZELTA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA"
      " WHERE I.SEQUENCIAL_NOTA_ENTRADA = :N AND I.CODIGO_MATERIAL IS NOT NULL"
      "   AND N.CODIGO_PAIS = 55"
      " ORDER BY I.SEQUENCIAL_ITEM_ENTRADA");
  q.ParamByName("N")->SetAsInteger(n);
  q.Open();
  auto texto = [&q](const char* c) {
    data::TField* f = q.FieldByName(c);
    return f->IsNull() ? std::string("none") : f->AsString();
  };
  for (; !q.Eof(); q.Next()) {
    const std::string item = nome + ": item " + q.FieldByName("SEQUENCIAL_ITEM_ENTRADA")->AsString() +
                             " of CFOP " + texto("CODIGO_NATUREZA_OPERACAO");
    if (q.FieldByName("BASE")->AsInteger() == 0)
      quebras.push_back(item + " has credit base " + texto("CODIGO_BASE_CREDITO") +
                        ", which the CFOP does not allow");
    if (q.FieldByName("TIPO")->AsInteger() == 0)
      quebras.push_back(item + " has credit type " + texto("CODIGO_TIPO_CREDITO") +
                        ", which the CFOP does not allow");
  }
}

void VerificaNota(data::TDatabase& db, std::int64_t n, bool banco,
                  std::vector<std::string>& quebras) {
  const std::string nome = banco ? NomeNota(db, n) : "inbound note " + std::to_string(n);
  // A freight bill has no products: its item is the carriage, worth the bill.
  const double produtos = Valor(
      db,
      "SELECT CASE WHEN UPPER(ESPECIE) = 'CTE' THEN VALOR_TOTAL ELSE TOTAL_PRODUTOS END"
      "  FROM ZELTA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
      n);
  const double itens = banco ? Valor(db, kBensDaNotaEntrada, n)
                             : Valor(db,
                                     "SELECT NVL(SUM(NVL(VALOR_MERCADORIA, VALOR_TOTAL)"
                                     "              + NVL(VALOR_DESCONTO_ITEM, 0)), 0)"
                                     "  FROM ZELTA_MAT.ITEM_ENTRADA"
                                     " WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                                     n);
  if (std::fabs(produtos - itens) > 0.005)
    quebras.push_back(nome + ": items " + Dinheiro(itens) + ", products " + Dinheiro(produtos));
  const double total = Valor(
      db, "SELECT VALOR_TOTAL FROM ZELTA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N", n);
  const double retido = Valor(
      db,
      "SELECT NVL(SUM(T.IMPOSTO_CREDITADO), 0) FROM ZELTA_MAT.TRIBUTACAO_ENTRADA T"
      "  JOIN ZELTA_FIS.TIPO_IMPOSTO I ON I.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO"
      " WHERE T.SEQUENCIAL_NOTA_ENTRADA = :N AND NVL(I.RETENCAO_FONTE, 0) = 1"
      "   AND ((NVL(I.GERA_TITULO_PAGAR, 0) = 1 AND NVL(I.CONSIDERA_VALOR_FINANCEIRO, 0) = 1)"
      "        OR NVL(I.GERA_TITULO_PAGAR, 0) = 0)",
      n);
  const double titulos =
      Valor(db,
            "SELECT NVL((SELECT SUM(T.VALOR) FROM ZELTA_FIN.TITULO_PAGAR T"
            "             WHERE T.SEQUENCIAL_NOTA_ENTRADA = :N"
            "               AND T.SEQUENCIAL_TRIBUTACAO_ENTRADA IS NULL AND NOT EXISTS"
            "               (SELECT 1 FROM ZELTA_MAT.VENCIMENTOS_NOTA V"
            "                 WHERE V.SEQUENCIAL_NOTA_ENTRADA = :N"
            "                   AND V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)), 0)"
            "     + NVL((SELECT SUM(V.VALOR_PAGO) FROM ZELTA_MAT.VENCIMENTOS_NOTA V"
            "             WHERE V.SEQUENCIAL_NOTA_ENTRADA = :N), 0) FROM DUAL",
            n);
  // Over the whole database a note typed without its payables yet is none of their business.
  const bool temTitulos =
      !banco || Valor(db,
                      "SELECT (SELECT COUNT(*) FROM ZELTA_FIN.TITULO_PAGAR"
                      "         WHERE SEQUENCIAL_NOTA_ENTRADA = :N)"
                      "     + (SELECT COUNT(*) FROM ZELTA_MAT.VENCIMENTOS_NOTA"
                      "         WHERE SEQUENCIAL_NOTA_ENTRADA = :N) FROM DUAL",
                      n) > 0;
  if (temTitulos && std::fabs(titulos - (total - retido)) > 0.005)
    quebras.push_back(nome + ": payables " + Dinheiro(titulos) + ", total " + Dinheiro(total) +
                      " less withheld " + Dinheiro(retido));
  // Worked out here again rather than through the window's totals, so a fault there shows.
  const bool custo =
      Valor(db,
            "SELECT COUNT(*) FROM ZELTA_MAT.NOTA_ENTRADA N, ZELTA.CONFIG_ZELTA Z"
            " WHERE N.SEQUENCIAL_NOTA_ENTRADA = :N AND Z.DATA_SISTEMA_CUSTO_NE IS NOT NULL"
            "   AND TRUNC(N.DATA_ENTRADA) >= TRUNC(Z.DATA_SISTEMA_CUSTO_NE)",
            n) > 0;
  const double linhas = Valor(db,
                              "SELECT COUNT(*) FROM ZELTA_MAT.NOTA_ENTRADA_CUSTO"
                              " WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                              n);
  if (custo || linhas > 0) {
    const double distribuido = Valor(db,
                                     "SELECT NVL(SUM(VALOR), 0) FROM ZELTA_MAT.NOTA_ENTRADA_CUSTO"
                                     " WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                                     n);
    double base = total;
    const bool transferencia =
        Valor(db,
              "SELECT NVL(C.NOTA_TRANSFERENCIA_ICMS, 0) FROM ZELTA_MAT.NOTA_ENTRADA N"
              "  JOIN ZELTA_MAT.CATEGORIA_NOTA_ENTRADA C"
              "    ON C.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA"
              " WHERE N.SEQUENCIAL_NOTA_ENTRADA = :N",
              n) == 1;
    if (std::fabs(total) < 0.005 && transferencia)
      base = Valor(db,
                   "SELECT NVL(SUM(IMPOSTO_CREDITADO), 0) FROM ZELTA_MAT.TRIBUTACAO_ENTRADA"
                   " WHERE SEQUENCIAL_NOTA_ENTRADA = :N AND CODIGO_TIPO_IMPOSTO = 1"
                   "   AND NVL(CODIGO_TIPO_TRIBUTACAO, 0) <> 2 AND IMPOSTO_CREDITADO > 0",
                   n);
    if (std::fabs(distribuido - base) > 0.005)
      quebras.push_back(nome + ": distribution " + Dinheiro(distribuido) + ", value " +
                        Dinheiro(base));
  }
  if (!banco) return;
  if (Valor(db,
            "SELECT COUNT(*) FROM ZELTA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N"
            "   AND (ESPECIE IS NULL OR LENGTH(TRIM(ESPECIE)) = 0)",
            n) > 0)
    quebras.push_back(nome + " has no species");
  // Worth nothing while its goods are worth something: only an ICMS transfer is so.
  if (std::fabs(total) < 0.005 && itens > 0.005 &&
      Valor(db,
            "SELECT NVL(C.NOTA_TRANSFERENCIA_ICMS, 0) FROM ZELTA_MAT.NOTA_ENTRADA N"
            "  JOIN ZELTA_MAT.CATEGORIA_NOTA_ENTRADA C"
            "    ON C.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA"
            " WHERE N.SEQUENCIAL_NOTA_ENTRADA = :N",
            n) != 1)
    quebras.push_back(nome + ": worth 0,00 over items of " + Dinheiro(itens));
  ImpostosDosItens(db, n, nome, quebras);
  RegrasDaCategoria(db, n, nome, quebras);
  CreditosDosItens(db, n, nome, quebras);
}

void NotasDaEmpresa(data::TDatabase& db, std::vector<std::string>& quebras) {
  data::TQuery q(&db);
  q.SetSQLText(
      "SELECT N.CODIGO_EMPRESA, N.ESPECIE, N.SERIE, N.NOTA_ENTRADA, COUNT(*) VEZES"
      "  FROM ZELTA_MAT.NOTA_ENTRADA N"
      "  JOIN ZELTA_MAT.CATEGORIA_NOTA_ENTRADA C"
      "    ON C.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA"
      " WHERE (NVL(C.IMPRIME_NOTA, 0) = 1 OR NVL(C.IMPRIME_NOTA_DEVOLUCAO, 0) = 1)"
      "   AND N.NOTA_ENTRADA > 0"
      " GROUP BY N.CODIGO_EMPRESA, N.ESPECIE, N.SERIE, N.NOTA_ENTRADA HAVING COUNT(*) > 1");
  q.Open();
  for (; !q.Eof(); q.Next())
    quebras.push_back("company " + q.FieldByName("CODIGO_EMPRESA")->AsString() + ", species " +
                      q.FieldByName("ESPECIE")->AsString() + ", series " +
                      q.FieldByName("SERIE")->AsString() + ": number " +
                      q.FieldByName("NOTA_ENTRADA")->AsString() + " on " +
                      q.FieldByName("VEZES")->AsString() + " own inbound notes");
  // A key stands for one document of the issuer: booked twice, its goods and payables count twice.
  data::TQuery chaves(&db);
  chaves.SetSQLText(
      "SELECT CODIGO_EMPRESA, CHAVE_ACESSO_NFE, COUNT(*) VEZES FROM ZELTA_MAT.NOTA_ENTRADA"
      " WHERE LENGTH(TRIM(CHAVE_ACESSO_NFE)) > 0"
      " GROUP BY CODIGO_EMPRESA, CHAVE_ACESSO_NFE HAVING COUNT(*) > 1");
  chaves.Open();
  for (; !chaves.Eof(); chaves.Next())
    quebras.push_back("company " + chaves.FieldByName("CODIGO_EMPRESA")->AsString() +
                      ": access key " + chaves.FieldByName("CHAVE_ACESSO_NFE")->AsString() +
                      " on " + chaves.FieldByName("VEZES")->AsString() + " inbound notes");
}

}  // namespace

std::vector<std::string> QuebrasInvariantesEntrada(data::TDatabase& db,
                                                   const std::vector<std::int64_t>& notas) {
  std::vector<std::string> quebras;
  for (std::int64_t n : notas) VerificaNota(db, n, false, quebras);
  NotasDaEmpresa(db, quebras);
  return quebras;
}

std::vector<std::string> QuebrasInvariantesEntradaBanco(data::TDatabase& db) {
  std::vector<std::int64_t> notas;
  data::TQuery q(&db);
  q.SetSQLText(
      "SELECT SEQUENCIAL_NOTA_ENTRADA FROM ZELTA_MAT.NOTA_ENTRADA ORDER BY SEQUENCIAL_NOTA_ENTRADA");
  q.Open();
  for (; !q.Eof(); q.Next()) notas.push_back(q.FieldByName("SEQUENCIAL_NOTA_ENTRADA")->AsInteger());
  std::vector<std::string> quebras;
  for (std::int64_t n : notas) VerificaNota(db, n, true, quebras);
  NotasDaEmpresa(db, quebras);
  return quebras;
}

void VerificaInvariantesEntrada(data::TDatabase& db, const std::vector<std::int64_t>& notas) {
  for (const std::string& q : QuebrasInvariantesEntrada(db, notas)) ADD_FAILURE() << q;
}

}  // namespace estrada
