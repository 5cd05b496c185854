#include "tests/road/Invariantes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

#include "billing/run/ConsultasFaturamento.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/SysUtils.h"

namespace estrada {

namespace {

bool Igual(double a, double b) {
  return std::fabs(a - b) < 0.005;
}

std::string Valor(double v) {
  std::ostringstream s;
  s.precision(15);
  s << v;
  return s.str();
}

// The rules by which a row differs by design from what the invariants ask of the others, each
// an SQL condition on the invoice N (or the order P), named where it is applied.
//
// A cancelled or denied invoice counts for nothing: no sale took place.
constexpr const char* kNotaValida = " NVL(N.SITUACAO, 'G') NOT IN ('C', 'R')";
// Its lines: the product items, the goods lines of a manual or service invoice, and the
// lines of a return to a supplier.
constexpr const char* kItensDaNota =
    "(SELECT NVL(SUM(ROUND(CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'P'"
    "                           THEN NVL(I.PESO, NVL(I.QUANTIDADE, 0))"
    "                           ELSE NVL(I.QUANTIDADE, 0) END"
    "                      * NVL(I.VALOR_UNITARIO, 0)"
    "                      * (1 - NVL(I.DESCONTO, 0) / 100), 2)), 0)"
    "   FROM ZELTA_VEN.ITEM_SAIDA_PRODUTO I"
    "  WHERE I.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA)"
    " + (SELECT NVL(SUM(S.VALOR_TOTAL), 0) FROM ZELTA_MAT.ITEM_NOTA_SERVICO S"
    "     WHERE S.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA AND NVL(S.TIPO, 'P') <> 'S')"
    " + (SELECT NVL(SUM(ROUND(NVL(D.QUANTIDADE, 0) * NVL(D.VALOR_UNITARIO, 0), 2)), 0)"
    "      FROM ZELTA_MAT.NOTA_DEVOLUCAO V"
    "      JOIN ZELTA_MAT.ITEM_NOTA_DEVOLUCAO D"
    "        ON D.SEQUENCIAL_NOTA_DEVOLUCAO = V.SEQUENCIAL_NOTA_DEVOLUCAO"
    "     WHERE V.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA)";
// Without receivable titles: a return to a supplier (settled against what is owed to it), a
// shipment between the company's own units on a document without fiscal validity, goods sent
// to a general warehouse for storage (no sale), and a sale paid by card (charge kind of type
// "CT"), received from the card's operator.
constexpr const char* kSemTitulosPorRegra =
    " (EXISTS (SELECT 1 FROM ZELTA_MAT.NOTA_DEVOLUCAO V"
    "           WHERE V.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA)"
    "  OR EXISTS (SELECT 1 FROM ZELTA_VEN.PEDIDO P JOIN ZELTA_FIN.ESPECIE_COBRANCA E"
    "              ON E.ID_ESPECIE_COBRANCA = NVL(P.ID_ESPECIE_COBRANCA, N.ID_ESPECIE_COBRANCA)"
    "              WHERE P.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO AND E.TIPO = 'CT')"
    "  OR EXISTS (SELECT 1 FROM ZELTA_VEN.CATEGORIA_PEDIDO C"
    "              WHERE C.SEQUENCIAL_CATEGORIA_PEDIDO = N.SEQUENCIAL_CATEGORIA_PEDIDO"
    "                AND (NVL(C.GERA_DOC_SEM_VALIDADE_FISCAL, 0) = 1"
    "                     OR NVL(C.REMESSA_ARMAZENAGEM, 0) = 1)))";
// Without a number yet: an invoice of a company that prints its forms (no NF-e) takes its
// number when it is printed.
constexpr const char* kNumeradaNaImpressao =
    " NVL(N.SITUACAO, 'G') <> 'I' AND NOT EXISTS (SELECT 1 FROM ZELTA_VEN.PARAMETROS PA"
    "  WHERE PA.CODIGO_EMPRESA = N.CODIGO_EMPRESA AND NVL(PA.UTILIZA_NFE, 0) = 1)";
// Without products in its NF-e records: a service invoice (its lines are services, sent as an
// NFS-e).
constexpr const char* kNotaDeServico =
    " NOT EXISTS (SELECT 1 FROM ZELTA_VEN.ITEM_SAIDA_PRODUTO I"
    "              WHERE I.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA)"
    " AND EXISTS (SELECT 1 FROM ZELTA_MAT.ITEM_NOTA_SERVICO S"
    "              WHERE S.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA)";
// The load an order's sale counts on: the load of its invoice, so an order billed on one load
// and riding another back to its client (a redelivery) counts where it was billed.
constexpr const char* kCargaDaVenda =
    " NVL((SELECT MIN(N.SEQUENCIAL_ROMANEIO) FROM ZELTA_MAT.NOTA_SAIDA N"
    "       WHERE N.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO AND NVL(N.SITUACAO, 'G')"
    "             NOT IN ('C', 'R')), P.SEQUENCIAL_ROMANEIO)";
// A billed order whose every invoice was cancelled or denied sold nothing.
constexpr const char* kVendaDesfeita =
    " EXISTS (SELECT 1 FROM ZELTA_MAT.NOTA_SAIDA N WHERE N.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO)"
    " AND NOT EXISTS (SELECT 1 FROM ZELTA_MAT.NOTA_SAIDA N"
    "  WHERE N.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO AND NVL(N.SITUACAO, 'G') NOT IN ('C', 'R'))";

// The rows a check looks at: the invoices and loads of one load, or every one of the database.
struct Alcance {
  bool banco = false;
  std::int64_t romaneio = 0;

  // The invoices that count (N).
  std::string Notas() const {
    return std::string(banco ? " 1 = 1" : " N.SEQUENCIAL_ROMANEIO = :R") + " AND" + kNotaValida;
  }
  // The loads (R).
  std::string Romaneios() const { return banco ? " 1 = 1" : " R.SEQUENCIAL_ROMANEIO = :R"; }
  void Liga(data::TQuery& q) const {
    if (!banco) q.ParamByName("R")->SetAsInteger(romaneio);
  }
};

std::string NomeNota(data::TQuery& q) {
  return "invoice " + q.FieldByName("NOTA_SAIDA")->AsString() + " of company " +
         q.FieldByName("CODIGO_EMPRESA")->AsString() + " (key " +
         q.FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsString() + ")";
}

void ItensSomamOTotal(data::TDatabase& db, const Alcance& a, std::vector<std::string>& quebras) {
  data::TQuery q(&db);
  q.SetSQLText(
      "SELECT N.SEQUENCIAL_NOTA_SAIDA, N.NOTA_SAIDA, N.CODIGO_EMPRESA,"
      "       NVL(N.TOTAL_PRODUTOS, 0) TOTAL, " +
      std::string(kItensDaNota) +
      " ITENS"
      "  FROM ZELTA_MAT.NOTA_SAIDA N WHERE" +
      a.Notas() + " ORDER BY N.SEQUENCIAL_NOTA_SAIDA");
  a.Liga(q);
  q.Open();
  for (; !q.Eof(); q.Next()) {
    double total = q.FieldByName("TOTAL")->AsFloat(), itens = q.FieldByName("ITENS")->AsFloat();
    if (!Igual(total, itens))
      quebras.push_back(NomeNota(q) + ": items add up to " + Valor(itens) +
                        ", its products' total is " + Valor(total));
  }
}

// An invoice goes out with its company, species, number and series, and, when its company is on
// NF-e, its NF-e records, whose products are the invoice's.
void DocumentoCompleto(data::TDatabase& db, const Alcance& a, std::vector<std::string>& quebras) {
  data::TQuery q(&db);
  q.SetSQLText(
      "SELECT N.SEQUENCIAL_NOTA_SAIDA, N.NOTA_SAIDA, N.CODIGO_EMPRESA, NVL(N.NOTA_SAIDA, 0) NUMERO,"
      "       TRIM(N.SERIE) SERIE, TRIM(N.ESPECIE) ESPECIE, NVL(N.TOTAL_PRODUTOS, 0) TOTAL,"
      "       NF.ID_NOTA_FISCAL, NVL(NF.VALOR_PRODUTOS, 0) PRODUTOS_NFE,"
      "       CASE WHEN" +
      std::string(kNumeradaNaImpressao) +
      " THEN 1 ELSE 0 END NUMERADA_NA_IMPRESSAO,"
      "       CASE WHEN" +
      kNotaDeServico +
      " THEN 1 ELSE 0 END SERVICO,"
      // As the billing decides it: off only where the company's parameters say so.
      "       CASE WHEN P.CODIGO_EMPRESA IS NOT NULL AND NVL(P.UTILIZA_NFE, 0) <> 1"
      " THEN 0 ELSE 1 END UTILIZA_NFE"
      "  FROM ZELTA_MAT.NOTA_SAIDA N"
      "  LEFT JOIN ZELTA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL"
      "  LEFT JOIN ZELTA_VEN.PARAMETROS P ON P.CODIGO_EMPRESA = N.CODIGO_EMPRESA"
      " WHERE" +
      a.Notas() + " ORDER BY N.SEQUENCIAL_NOTA_SAIDA");
  a.Liga(q);
  q.Open();
  for (; !q.Eof(); q.Next()) {
    const std::string nota = NomeNota(q);
    if (q.FieldByName("CODIGO_EMPRESA")->IsNull()) quebras.push_back(nota + " has no company");
    if (q.FieldByName("ESPECIE")->IsNull() || q.FieldByName("ESPECIE")->AsString().empty())
      quebras.push_back(nota + " has no species");
    if (q.FieldByName("NUMERO")->AsInteger() <= 0 &&
        q.FieldByName("NUMERADA_NA_IMPRESSAO")->AsInteger() == 0)
      quebras.push_back(nota + " has no number");
    if (q.FieldByName("SERIE")->IsNull() || q.FieldByName("SERIE")->AsString().empty())
      quebras.push_back(nota + " has no series");
    if (q.FieldByName("ID_NOTA_FISCAL")->IsNull()) {
      if (!a.banco && q.FieldByName("UTILIZA_NFE")->AsInteger() == 1)
        quebras.push_back(nota + " has no NF-e");
      continue;
    }
    const double total = q.FieldByName("TOTAL")->AsFloat();
    const double nfe = q.FieldByName("PRODUTOS_NFE")->AsFloat();
    if (!Igual(total, nfe) && q.FieldByName("SERVICO")->AsInteger() == 0)
      quebras.push_back(nota + ": its NF-e's products are " + Valor(nfe) +
                        ", its products' total is " + Valor(total));
  }
}

// The days of each instalment of a payment-terms code such as "30" or "30/60/90"; none when the
// code is not made of days.
std::vector<int> Parcelas(const std::string& codigo) {
  std::vector<int> dias;
  std::string parte;
  for (size_t i = 0; i <= codigo.size(); ++i) {
    if (i == codigo.size() || codigo[i] == '/') {
      if (parte.empty()) return {};
      dias.push_back(std::stoi(parte));
      parte.clear();
    } else if (codigo[i] >= '0' && codigo[i] <= '9') {
      parte += codigo[i];
    } else {
      return {};
    }
  }
  return dias;
}

void TitulosSomamOTotal(data::TDatabase& db, const Alcance& a, std::vector<std::string>& quebras) {
  data::TQuery q(&db);
  q.SetSQLText(
      "SELECT N.SEQUENCIAL_NOTA_SAIDA, N.NOTA_SAIDA, N.CODIGO_EMPRESA,"
      "       NVL(N.VALOR_TOTAL, 0) VALOR_TOTAL, CP.CODIGO_CONDICAO_PAGAMENTO,"
      "       CASE WHEN" +
      std::string(kSemTitulosPorRegra) +
      " THEN 1 ELSE 0 END SEM_TITULOS"
      "  FROM ZELTA_MAT.NOTA_SAIDA N"
      "  LEFT JOIN ZELTA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO"
      "  LEFT JOIN ZELTA_VEN.CONDICAO_PAGAMENTO CP"
      "    ON CP.SEQUENCIAL_CONDICAO_PAGAMENTO"
      "       = NVL(N.SEQUENCIAL_CONDICAO_PAGAMENTO, P.SEQUENCIAL_CONDICAO_PAGAMENTO)"
      " WHERE" +
      a.Notas() + " ORDER BY N.SEQUENCIAL_NOTA_SAIDA");
  a.Liga(q);
  q.Open();
  data::TQuery t(&db);
  // The invoice's own titles: those of ICMS-ST paid in advance are not its instalments.
  t.SetSQLText(
      "SELECT T.VALOR FROM ZELTA_FIN.TITULO_RECEBER T"
      "  JOIN ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER RT"
      "    ON RT.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER"
      " WHERE RT.SEQUENCIAL_NOTA_SAIDA = :N AND NVL(T.VALOR_ICMSST_ANTECIPADO, 0) = 0"
      " ORDER BY T.SEQUENCIAL_TITULO_RECEBER");
  for (; !q.Eof(); q.Next()) {
    const std::string nota = NomeNota(q);
    if (q.FieldByName("SEM_TITULOS")->AsInteger()) continue;
    t.Close();
    t.ParamByName("N")->SetValue(q.FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
    t.Open();
    double soma = 0;
    size_t parcelas = 0;
    for (; !t.Eof(); t.Next(), ++parcelas) soma += t.FieldByName("VALOR")->AsFloat();
    const double total = q.FieldByName("VALOR_TOTAL")->AsFloat();
    if (!Igual(soma, total))
      quebras.push_back(nota + ": its receivable titles add up to " + Valor(soma) +
                        ", its total is " + Valor(total));
    const std::vector<int> dias = Parcelas(q.FieldByName("CODIGO_CONDICAO_PAGAMENTO")->AsString());
    if (total <= 0 || dias.empty()) continue;
    if (parcelas != dias.size())
      quebras.push_back(nota + ": " + std::to_string(parcelas) +
                        " receivable title(s) for payment terms \"" +
                        q.FieldByName("CODIGO_CONDICAO_PAGAMENTO")->AsString() + "\"");
  }
}

// What a billed order's item sells, as the load's closing values it: an item counted in units
// ('U') of a product not sold by the kilo by what is to bill; every other item by its weighed net
// weight, or when it was never weighed by what is to bill (times the product's net weight for
// a unit item).
constexpr const char* kVendaItem =
    "ROUND(CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U'"
    "            AND NVL(NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA), '-') <> 'KG'"
    "           THEN NVL(I.QUANTIDADE_FATURAR, 0)"
    "           WHEN NVL(I.QUANTIDADE_PESO, 0) <> 0 THEN I.QUANTIDADE_PESO"
    "           WHEN I.TIPO_UNIDADE_MEDIDA = 'U'"
    "           THEN NVL(I.QUANTIDADE_FATURAR, 0) * NVL(PR.PESO_LIQUIDO, 0)"
    "           ELSE NVL(I.QUANTIDADE_FATURAR, 0) END * NVL(I.VALOR_UNITARIO, 0), 2)";

void RomaneioSomaOQueVende(data::TDatabase& db, const Alcance& a,
                           std::vector<std::string>& quebras) {
  data::TQuery q(&db);
  q.SetSQLText(
      std::string("SELECT R.SEQUENCIAL_ROMANEIO,"
                  "       (SELECT NVL(SUM(N.TOTAL_PRODUTOS), 0) FROM ZELTA_MAT.NOTA_SAIDA N"
                  "         WHERE N.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO AND") +
      kNotaValida +
      ") NOTAS,"
      "       (SELECT NVL(SUM(" +
      kVendaItem +
      "), 0) FROM ZELTA_VEN.PEDIDO P"
      "          JOIN ZELTA_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO"
      "          JOIN ZELTA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"
      "         WHERE" +
      std::string(kCargaDaVenda) +
      " = R.SEQUENCIAL_ROMANEIO"
      "           AND P.SITUACAO = 'F' AND I.QUANTIDADE_FATURAR > 0 AND NOT (" +
      kVendaDesfeita +
      ")) VENDA"
      "  FROM ZELTA_VEN.ROMANEIO R WHERE" +
      a.Romaneios() + " ORDER BY R.SEQUENCIAL_ROMANEIO");
  a.Liga(q);
  q.Open();
  for (; !q.Eof(); q.Next()) {
    double notas = q.FieldByName("NOTAS")->AsFloat(), venda = q.FieldByName("VENDA")->AsFloat();
    if (!Igual(notas, venda))
      quebras.push_back("load " + q.FieldByName("SEQUENCIAL_ROMANEIO")->AsString() +
                        ": its invoices add up to " + Valor(notas) + ", its billed orders sell " +
                        Valor(venda));
  }
}

// Among the invoices of the load's company (of every company for the whole database); one not
// numbered yet holds no number. The species NF and NFE are one model (55) and share numbers.
void NumerosUnicos(data::TDatabase& db, const Alcance& a, std::vector<std::string>& quebras) {
  data::TQuery q(&db);
  q.SetSQLText(
      "SELECT U.CODIGO_EMPRESA, U.ESPECIE, U.SERIE, U.NOTA_SAIDA, COUNT(*) VEZES"
      "  FROM (SELECT N.CODIGO_EMPRESA, DECODE(N.ESPECIE, 'NF', 'NFE', N.ESPECIE) ESPECIE,"
      "               N.SERIE, N.NOTA_SAIDA"
      "          FROM ZELTA_MAT.NOTA_SAIDA N"
      "         WHERE N.NOTA_SAIDA > 0" +
      std::string(a.banco ? ""
                          : " AND N.CODIGO_EMPRESA = (SELECT R.CODIGO_EMPRESA"
                            "   FROM ZELTA_VEN.ROMANEIO R WHERE R.SEQUENCIAL_ROMANEIO = :R)") +
      ") U"
      " GROUP BY U.CODIGO_EMPRESA, U.ESPECIE, U.SERIE, U.NOTA_SAIDA HAVING COUNT(*) > 1"
      " ORDER BY 1, 2, 3, 4");
  a.Liga(q);
  q.Open();
  for (; !q.Eof(); q.Next())
    quebras.push_back("company " + q.FieldByName("CODIGO_EMPRESA")->AsString() + ", species " +
                      q.FieldByName("ESPECIE")->AsString() + ", series " +
                      q.FieldByName("SERIE")->AsString() + ": number " +
                      q.FieldByName("NOTA_SAIDA")->AsString() + " on " +
                      q.FieldByName("VEZES")->AsString() + " outbound invoices");
}

// Ready as the billing list shows it; billed when it has an invoice and no approved order left.
void NemFaturadoNemApto(data::TDatabase& db, const Alcance& a, std::vector<std::string>& quebras) {
  data::TQuery q(&db);
  q.SetSQLText(
      "SELECT R.SEQUENCIAL_ROMANEIO, R.DATA FROM ZELTA_VEN.ROMANEIO R"
      " WHERE" +
      a.Romaneios() +
      "   AND EXISTS (SELECT 1 FROM ZELTA_MAT.NOTA_SAIDA N"
      "                WHERE N.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO AND" +
      std::string(kNotaValida) +
      ")"
      "   AND NOT EXISTS (SELECT 1 FROM ZELTA_VEN.PEDIDO P"
      "                    WHERE P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO"
      "                      AND P.SITUACAO = 'A')"
      " ORDER BY R.SEQUENCIAL_ROMANEIO");
  a.Liga(q);
  q.Open();
  std::vector<std::int64_t> faturados;
  rtl::TDateTime inicio = rtl::DateOf(db.Now()) - 400;
  for (; !q.Eof(); q.Next()) {
    faturados.push_back(q.FieldByName("SEQUENCIAL_ROMANEIO")->AsInteger());
    if (!q.FieldByName("DATA")->IsNull())
      inicio = std::min(inicio, rtl::DateOf(q.FieldByName("DATA")->AsDateTime()));
  }
  if (faturados.empty()) return;
  data::TQuery lista(&db);
  data::TUpdateSQL atualiza;
  PreparaListaRomaneios(lista, atualiza);
  TFiltroRomaneios filtro;
  filtro.Inicio = inicio;
  filtro.Fim = rtl::DateOf(db.Now()) + 400;
  filtro.Aptos = filtro.Faturados = filtro.Autorizados = true;
  AbreListaRomaneios(lista, filtro);
  std::map<std::int64_t, std::string> situacao;
  for (; !lista.Eof(); lista.Next())
    situacao[lista.FieldByName("SEQUENCIAL_ROMANEIO")->AsInteger()] =
        lista.FieldByName("TIPO_ROMANEIO")->AsString();
  for (std::int64_t r : faturados)
    if (situacao[r] == kRomaneioApto)
      quebras.push_back("load " + std::to_string(r) +
                        " is billed and the billing list shows it ready to bill");
}

// Every series a company numbers (its outbound invoices, and the inbound notes it numbers
// itself) has its counter, standing at or above its highest number: a counter missing or below
// would hand out a number a note already has.
void ContadoresDasSeries(data::TDatabase& db, std::vector<std::string>& quebras) {
  data::TQuery q(&db);
  q.SetSQLText(
      "SELECT U.CODIGO_EMPRESA, U.ESPECIE, U.SERIE, MAX(U.NUMERO) MAIOR,"
      "       MAX(S.SEQUENCIA_NOTA) CONTADOR"
      "  FROM (SELECT N.CODIGO_EMPRESA, DECODE(N.ESPECIE, 'NF', 'NFE', N.ESPECIE) ESPECIE,"
      "               N.SERIE, N.NOTA_SAIDA NUMERO"
      "          FROM ZELTA_MAT.NOTA_SAIDA N WHERE N.NOTA_SAIDA > 0"
      "        UNION ALL"
      "        SELECT E.CODIGO_EMPRESA, DECODE(UPPER(E.ESPECIE), 'NF', 'NFE', UPPER(E.ESPECIE)),"
      "               E.SERIE, E.NOTA_ENTRADA"
      "          FROM ZELTA_MAT.NOTA_ENTRADA E WHERE E.ORIGEM = 'D' AND E.NOTA_ENTRADA > 0) U"
      "  LEFT JOIN ZELTA_MAT.NOTA_SAIDA_SEQUENCIA_SERIE S"
      "    ON S.CODIGO_EMPRESA = U.CODIGO_EMPRESA AND UPPER(S.ESPECIE) = U.ESPECIE"
      "   AND S.SERIE = U.SERIE"
      " GROUP BY U.CODIGO_EMPRESA, U.ESPECIE, U.SERIE ORDER BY 1, 2, 3");
  q.Open();
  for (; !q.Eof(); q.Next()) {
    const std::string serie = "company " + q.FieldByName("CODIGO_EMPRESA")->AsString() +
                              ", species " + q.FieldByName("ESPECIE")->AsString() + ", series " +
                              q.FieldByName("SERIE")->AsString();
    if (q.FieldByName("CONTADOR")->IsNull())
      quebras.push_back(serie + ": no counter, its notes reach " +
                        q.FieldByName("MAIOR")->AsString());
    else if (q.FieldByName("CONTADOR")->AsInteger() < q.FieldByName("MAIOR")->AsInteger())
      quebras.push_back(serie + ": counter " + q.FieldByName("CONTADOR")->AsString() +
                        ", its notes reach " + q.FieldByName("MAIOR")->AsString());
  }
}

void Acrescenta(std::vector<std::string>& quebras, const std::vector<std::string>& novas) {
  for (const std::string& n : novas)
    if (std::find(quebras.begin(), quebras.end(), n) == quebras.end()) quebras.push_back(n);
}

void Verifica(data::TDatabase& db, const Alcance& a, std::vector<std::string>& quebras) {
  ItensSomamOTotal(db, a, quebras);
  DocumentoCompleto(db, a, quebras);
  TitulosSomamOTotal(db, a, quebras);
  RomaneioSomaOQueVende(db, a, quebras);
}

}  // namespace

std::vector<std::string> QuebrasInvariantes(data::TDatabase& db,
                                            const std::vector<std::int64_t>& romaneios) {
  std::vector<std::string> quebras;
  for (std::int64_t r : romaneios) Verifica(db, Alcance{false, r}, quebras);
  // Each company's numbers once, whatever number of its loads.
  std::vector<std::string> numeros;
  for (std::int64_t r : romaneios) NumerosUnicos(db, Alcance{false, r}, numeros);
  Acrescenta(quebras, numeros);
  for (std::int64_t r : romaneios) NemFaturadoNemApto(db, Alcance{false, r}, quebras);
  return quebras;
}

std::vector<std::string> QuebrasInvariantesBanco(data::TDatabase& db) {
  std::vector<std::string> quebras;
  const Alcance banco{true, 0};
  Verifica(db, banco, quebras);
  NumerosUnicos(db, banco, quebras);
  NemFaturadoNemApto(db, banco, quebras);
  ContadoresDasSeries(db, quebras);
  return quebras;
}

void VerificaInvariantes(data::TDatabase& db, const std::vector<std::int64_t>& romaneios) {
  for (const std::string& q : QuebrasInvariantes(db, romaneios)) ADD_FAILURE() << q;
}

void VerificaInvariantesBanco(data::TDatabase& db) {
  for (const std::string& q : QuebrasInvariantesBanco(db)) ADD_FAILURE() << q;
}

}  // namespace estrada
