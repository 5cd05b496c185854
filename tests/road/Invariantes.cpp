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

// The invoices of a load that count: every one not cancelled.
constexpr const char* kNotasDoRomaneio =
    " N.SEQUENCIAL_ROMANEIO = :R AND NVL(N.SITUACAO, 'G') <> 'C'";

void ItensSomamOTotal(data::TDatabase& db, std::int64_t romaneio,
                      std::vector<std::string>& quebras) {
  data::TQuery q(&db);
  q.SetSQLText(
      "SELECT N.SEQUENCIAL_NOTA_SAIDA, N.NOTA_SAIDA, NVL(N.TOTAL_PRODUTOS, 0) TOTAL,"
      "       (SELECT NVL(SUM(ROUND(CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'P'"
      "                                  THEN NVL(I.PESO, NVL(I.QUANTIDADE, 0))"
      "                                  ELSE NVL(I.QUANTIDADE, 0) END"
      "                             * NVL(I.VALOR_UNITARIO, 0)"
      "                             * (1 - NVL(I.DESCONTO, 0) / 100), 2)), 0)"
      "          FROM ZELTA_VEN.ITEM_SAIDA_PRODUTO I"
      "         WHERE I.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA) ITENS"
      "  FROM ZELTA_MAT.NOTA_SAIDA N WHERE" +
      std::string(kNotasDoRomaneio) + " ORDER BY N.SEQUENCIAL_NOTA_SAIDA");
  q.ParamByName("R")->SetAsInteger(romaneio);
  q.Open();
  for (; !q.Eof(); q.Next()) {
    double total = q.FieldByName("TOTAL")->AsFloat(), itens = q.FieldByName("ITENS")->AsFloat();
    if (!Igual(total, itens))
      quebras.push_back("invoice " + q.FieldByName("NOTA_SAIDA")->AsString() + " (key " +
                        q.FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsString() + "): items add up to " +
                        Valor(itens) + ", its products' total is " + Valor(total));
  }
}

// An invoice goes out with its number and series and its NF-e records, whose products are the
// invoice's.
void DocumentoCompleto(data::TDatabase& db, std::int64_t romaneio,
                       std::vector<std::string>& quebras) {
  data::TQuery q(&db);
  q.SetSQLText(
      "SELECT N.SEQUENCIAL_NOTA_SAIDA, N.NOTA_SAIDA, NVL(N.NOTA_SAIDA, 0) NUMERO,"
      "       TRIM(N.SERIE) SERIE, NVL(N.TOTAL_PRODUTOS, 0) TOTAL, NF.ID_NOTA_FISCAL,"
      "       NVL(NF.VALOR_PRODUTOS, 0) PRODUTOS_NFE"
      "  FROM ZELTA_MAT.NOTA_SAIDA N"
      "  LEFT JOIN ZELTA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL"
      " WHERE" +
      std::string(kNotasDoRomaneio) + " ORDER BY N.SEQUENCIAL_NOTA_SAIDA");
  q.ParamByName("R")->SetAsInteger(romaneio);
  q.Open();
  for (; !q.Eof(); q.Next()) {
    const std::string nota = "invoice " + q.FieldByName("NOTA_SAIDA")->AsString() + " (key " +
                             q.FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsString() + ")";
    if (q.FieldByName("NUMERO")->AsInteger() <= 0) quebras.push_back(nota + " has no number");
    if (q.FieldByName("SERIE")->IsNull() || q.FieldByName("SERIE")->AsString().empty())
      quebras.push_back(nota + " has no series");
    if (q.FieldByName("ID_NOTA_FISCAL")->IsNull()) {
      quebras.push_back(nota + " has no NF-e");
      continue;
    }
    const double total = q.FieldByName("TOTAL")->AsFloat();
    const double nfe = q.FieldByName("PRODUTOS_NFE")->AsFloat();
    if (!Igual(total, nfe))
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

void TitulosSomamOTotal(data::TDatabase& db, std::int64_t romaneio,
                        std::vector<std::string>& quebras) {
  data::TQuery q(&db);
  q.SetSQLText(
      "SELECT N.SEQUENCIAL_NOTA_SAIDA, N.NOTA_SAIDA, NVL(N.VALOR_TOTAL, 0) VALOR_TOTAL,"
      "       CP.CODIGO_CONDICAO_PAGAMENTO"
      "  FROM ZELTA_MAT.NOTA_SAIDA N"
      "  LEFT JOIN ZELTA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO"
      "  LEFT JOIN ZELTA_VEN.CONDICAO_PAGAMENTO CP"
      "    ON CP.SEQUENCIAL_CONDICAO_PAGAMENTO"
      "       = NVL(N.SEQUENCIAL_CONDICAO_PAGAMENTO, P.SEQUENCIAL_CONDICAO_PAGAMENTO)"
      " WHERE" +
      std::string(kNotasDoRomaneio) + " ORDER BY N.SEQUENCIAL_NOTA_SAIDA");
  q.ParamByName("R")->SetAsInteger(romaneio);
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
    const std::string nota = "invoice " + q.FieldByName("NOTA_SAIDA")->AsString() + " (key " +
                             q.FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsString() + ")";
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

void RomaneioSomaOQueVende(data::TDatabase& db, std::int64_t romaneio,
                           std::vector<std::string>& quebras) {
  data::TQuery q(&db);
  q.SetSQLText(
      std::string("SELECT R.SEQUENCIAL_ROMANEIO,"
                  "       (SELECT NVL(SUM(N.TOTAL_PRODUTOS), 0) FROM ZELTA_MAT.NOTA_SAIDA N"
                  "         WHERE N.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO"
                  "           AND NVL(N.SITUACAO, 'G') <> 'C') NOTAS,"
                  "       (SELECT NVL(SUM(") +
      kVendaItem +
      "), 0) FROM ZELTA_VEN.PEDIDO P"
      "          JOIN ZELTA_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO"
      "          JOIN ZELTA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"
      "         WHERE P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO"
      "           AND P.SITUACAO = 'F' AND I.QUANTIDADE_FATURAR > 0) VENDA"
      "  FROM ZELTA_VEN.ROMANEIO R WHERE R.SEQUENCIAL_ROMANEIO = :R");
  q.ParamByName("R")->SetAsInteger(romaneio);
  q.Open();
  for (; !q.Eof(); q.Next()) {
    double notas = q.FieldByName("NOTAS")->AsFloat(), venda = q.FieldByName("VENDA")->AsFloat();
    if (!Igual(notas, venda))
      quebras.push_back("load " + q.FieldByName("SEQUENCIAL_ROMANEIO")->AsString() +
                        ": its invoices add up to " + Valor(notas) + ", its billed orders sell " +
                        Valor(venda));
  }
}

// Among the invoices of the load's company; one not numbered yet holds no number.
void NumerosUnicos(data::TDatabase& db, std::int64_t romaneio, std::vector<std::string>& quebras) {
  data::TQuery q(&db);
  q.SetSQLText(
      "SELECT N.CODIGO_EMPRESA, N.ESPECIE, N.SERIE, N.NOTA_SAIDA, COUNT(*) VEZES"
      "  FROM ZELTA_MAT.NOTA_SAIDA N"
      " WHERE N.NOTA_SAIDA > 0 AND N.CODIGO_EMPRESA = (SELECT R.CODIGO_EMPRESA"
      "   FROM ZELTA_VEN.ROMANEIO R WHERE R.SEQUENCIAL_ROMANEIO = :R)"
      " GROUP BY N.CODIGO_EMPRESA, N.ESPECIE, N.SERIE, N.NOTA_SAIDA HAVING COUNT(*) > 1"
      " ORDER BY 1, 2, 3, 4");
  q.ParamByName("R")->SetAsInteger(romaneio);
  q.Open();
  for (; !q.Eof(); q.Next())
    quebras.push_back("company " + q.FieldByName("CODIGO_EMPRESA")->AsString() + ", species " +
                      q.FieldByName("ESPECIE")->AsString() + ", series " +
                      q.FieldByName("SERIE")->AsString() + ": number " +
                      q.FieldByName("NOTA_SAIDA")->AsString() + " on " +
                      q.FieldByName("VEZES")->AsString() + " outbound invoices");
}

// Ready as the billing list shows it; billed when it has an invoice and no approved order left.
void NemFaturadoNemApto(data::TDatabase& db, const std::vector<std::int64_t>& romaneios,
                        std::vector<std::string>& quebras) {
  data::TQuery lista(&db);
  data::TUpdateSQL atualiza;
  PreparaListaRomaneios(lista, atualiza);
  TFiltroRomaneios filtro;
  filtro.Inicio = rtl::DateOf(db.Now()) - 400;
  filtro.Fim = rtl::DateOf(db.Now()) + 1;
  filtro.Aptos = filtro.Faturados = filtro.Autorizados = true;
  AbreListaRomaneios(lista, filtro);
  std::map<std::int64_t, std::string> situacao;
  for (; !lista.Eof(); lista.Next())
    situacao[lista.FieldByName("SEQUENCIAL_ROMANEIO")->AsInteger()] =
        lista.FieldByName("TIPO_ROMANEIO")->AsString();
  data::TQuery q(&db);
  q.SetSQLText(
      "SELECT R.SEQUENCIAL_ROMANEIO FROM ZELTA_VEN.ROMANEIO R"
      " WHERE R.SEQUENCIAL_ROMANEIO = :R"
      "   AND EXISTS (SELECT 1 FROM ZELTA_MAT.NOTA_SAIDA N"
      "                WHERE N.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO"
      "                  AND NVL(N.SITUACAO, 'G') <> 'C')"
      "   AND NOT EXISTS (SELECT 1 FROM ZELTA_VEN.PEDIDO P"
      "                    WHERE P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO"
      "                      AND P.SITUACAO = 'A')");
  for (std::int64_t r : romaneios) {
    q.Close();
    q.ParamByName("R")->SetAsInteger(r);
    q.Open();
    if (!q.IsEmpty() && situacao[r] == kRomaneioApto)
      quebras.push_back("load " + std::to_string(r) +
                        " is billed and the billing list shows it ready to bill");
  }
}

}  // namespace

std::vector<std::string> QuebrasInvariantes(data::TDatabase& db,
                                            const std::vector<std::int64_t>& romaneios) {
  std::vector<std::string> quebras;
  for (std::int64_t r : romaneios) {
    ItensSomamOTotal(db, r, quebras);
    DocumentoCompleto(db, r, quebras);
    TitulosSomamOTotal(db, r, quebras);
    RomaneioSomaOQueVende(db, r, quebras);
  }
  // Each company's numbers once, whatever number of its loads.
  std::vector<std::string> numeros;
  for (std::int64_t r : romaneios) NumerosUnicos(db, r, numeros);
  for (const std::string& n : numeros)
    if (std::find(quebras.begin(), quebras.end(), n) == quebras.end()) quebras.push_back(n);
  NemFaturadoNemApto(db, romaneios, quebras);
  return quebras;
}

void VerificaInvariantes(data::TDatabase& db, const std::vector<std::int64_t>& romaneios) {
  for (const std::string& q : QuebrasInvariantes(db, romaneios)) ADD_FAILURE() << q;
}

}  // namespace estrada
