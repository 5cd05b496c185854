// The bank-register demo as the clerk finds it: every demo bank has a default barcode type with
// its fields, and the credit requests stand in every situation for the user the analysts
// allow.
#include <algorithm>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "finance/receivables/RegrasBanco.h"
#include "finance/receivables/credito/SituacaoCreditoCliente.h"
#include "finance/slipengine/BltCobCodBar.h"
#include "finance/slipengine/BltRegrasComuns.h"
#include "frame/DataModuleLibrary.h"
#include "hostdb/StandIns.h"
#include "tests/support/HostDatabase.h"

namespace {

class DemoBancos : public testsupport::DemoDatabaseTest {
 protected:
  DemoBancos() { SetDatabase1(&db()); }
  ~DemoBancos() override { SetDatabase1(nullptr); }
};

TEST_F(DemoBancos, TiposPadraoESolicitacoes) {
  for (long long banco : {1LL, 237LL, 341LL, 104LL}) {
    SCOPED_TRACE(banco);
    EXPECT_EQ(hostdb::Scalar(db(),
                             "SELECT COUNT(*) FROM ZELTA_FIN.TIPO_CODBAR WHERE CODIGO_BANCO = :B"
                             " AND CODIGO_BARRA_PADRAO = 1",
                             {{"B", banco}})
                  .AsInteger(),
              1);
  }
  // Every field names a column of the modality row.
  data::TQuery q(&db());
  q.SetSQLText("SELECT DISTINCT NOME_CAMPO FROM ZELTA_FIN.V_CONFIG_BOLETO");
  q.Open();
  int campos = 0;
  for (; !q.Eof(); q.Next(), ++campos)
    EXPECT_TRUE(NomeCampoModalidadeValido(q.FieldByName("NOME_CAMPO")->AsString()));
  EXPECT_GE(campos, 8);
  EXPECT_EQ(
      hostdb::Scalar(db(), "SELECT COUNT(DISTINCT SITUACAO) FROM ZELTA_FIN.LIMITE_SOLICITACAO")
          .AsInteger(),
      4);
  EXPECT_EQ(PermissaoSolicitarCredito(), TPermissaoCredito::Permitido);
  // Bank 001's approved slip account and the Itaú account company 1 collects at lock their
  // banks' identity; the other banks stay free.
  EXPECT_TRUE(BancoComBoletoHomologado(rtl::Variant(1LL)));
  EXPECT_TRUE(BancoComBoletoHomologado(rtl::Variant(341LL)));
  for (long long banco : {237LL, 104LL})
    EXPECT_FALSE(BancoComBoletoHomologado(rtl::Variant(banco))) << banco;
}

// The weighted sum of the digits, the weights running from the rightmost digit and starting
// over after the last.
int SomaPonderada(const std::string& digitos, std::initializer_list<int> pesosDaDireita) {
  const std::vector<int> pesos(pesosDaDireita);
  int soma = 0;
  size_t i = 0;
  for (auto it = digitos.rbegin(); it != digitos.rend(); ++it, ++i)
    soma += (*it - '0') * pesos[i % pesos.size()];
  return soma;
}

std::string Zeros(const std::string& numero, size_t largura) {
  return numero.size() < largura ? std::string(largura - numero.size(), '0') + numero : numero;
}

// Banco do Brasil, agency and account alike: modulus 11, weights 2 to 9 from the right,
// 11 less the remainder; 10 is written X and 11 is 0.
std::string DigitoBancoDoBrasil(const std::string& numero) {
  const int d = 11 - SomaPonderada(numero, {2, 3, 4, 5, 6, 7, 8, 9}) % 11;
  return d == 10 ? "X" : d == 11 ? "0" : std::to_string(d);
}

// Caixa's beneficiary code: modulus 11, weights 2 to 9 from the right, 11 less the remainder,
// 0 above 9.
std::string DigitoBeneficiarioCaixa(const std::string& codigo) {
  const int d = 11 - SomaPonderada(codigo, {2, 3, 4, 5, 6, 7, 8, 9}) % 11;
  return d > 9 ? "0" : std::to_string(d);
}

struct TRegraBanco {
  long long banco;
  // The digits the bank gives its agency and its account (empty where it gives none).
  std::string (*agencia)(const std::string& agencia);
  std::string (*conta)(const std::string& agencia, const std::string& conta);
};

const TRegraBanco kRegras[] = {
    {1, [](const std::string& a) { return DigitoBancoDoBrasil(a); },
     [](const std::string&, const std::string& c) { return DigitoBancoDoBrasil(c); }},
    // Bradesco: modulus 11, weights 2 to 7 from the right; remainder 1 gives P.
    {237, [](const std::string& a) { return DigitoModulo11P(a); },
     [](const std::string&, const std::string& c) { return DigitoModulo11P(c); }},
    // Itaú: no agency digit; the account's, modulus 10 over agency and account.
    {341, [](const std::string&) { return std::string(); },
     [](const std::string& a, const std::string& c) {
       return CalcularModulo10(Zeros(a, 4) + Zeros(c, 5));
     }},
    // Caixa: no agency digit; the account's over agency, operation and account (15 digits),
    // weights 2 to 9 from the right, the sum times 10 modulo 11, 10 written 0.
    {104, [](const std::string&) { return std::string(); },
     [](const std::string& a, const std::string& c) {
       const int d = SomaPonderada(Zeros(a, 4) + Zeros(c, 11), {2, 3, 4, 5, 6, 7, 8, 9}) * 10 % 11;
       return std::to_string(d == 10 ? 0 : d);
     }},
    // HSBC: no agency digit; the account's over agency and account (ten digits), weights 9 to
    // 2 from the right, the remainder itself, 0 for 0 or 10.
    {399, [](const std::string&) { return std::string(); },
     [](const std::string& a, const std::string& c) {
       const int r = SomaPonderada(Zeros(a, 4) + Zeros(c, 6), {9, 8, 7, 6, 5, 4, 3, 2}) % 11;
       return std::to_string(r == 10 ? 0 : r);
     }},
};
// Daycoval publishes no rule for its agency or account digits.
constexpr long long kBancosSemRegraPublicada[] = {707};

// Every agency and account of the demo, the company's own and the suppliers', carries the digits
// of its bank's rule.
TEST_F(DemoBancos, AccountsAndAgenciesCarryTheirBanksCheckDigits) {
  // Each table types its columns its own way: read one at a time.
  const char* origens[] = {
      "SELECT C.CODIGO_BANCO BANCO, A.CODIGO_AGENCIA AGENCIA, A.DIGITO DIGITO_AGENCIA,"
      " C.NUMERO_CONTA CONTA, C.DIGITO DIGITO_CONTA, C.NOME ORIGEM"
      " FROM ZELTA_FIN.CONTA_CORRENTE C"
      " LEFT JOIN ZELTA_FIN.AGENCIA A ON A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA",
      "SELECT CODIGO_BANCO BANCO, CODIGO_AGENCIA AGENCIA, DIGITO_AGENCIA,"
      " CONTA_CORRENTE CONTA, DIGITO_CONTA_CORRENTE DIGITO_CONTA, RAZAO_SOCIAL ORIGEM"
      " FROM ZELTA_MAT.FORNECEDOR WHERE CONTA_CORRENTE IS NOT NULL",
      "SELECT CODIGO_BANCO_FORNECEDOR BANCO, CODIGO_AGENCIA_FORNECEDOR AGENCIA,"
      " DIGITO_AGENCIA_FORNECEDOR DIGITO_AGENCIA, CONTA_CORRENTE_FORNECEDOR CONTA,"
      " DIGITO_CONTA_FORNECEDOR DIGITO_CONTA, DESCRICAO_MODALIDADE ORIGEM"
      " FROM ZELTA_FIN.TITULO_PAGAR_MODALIDADE WHERE CONTA_CORRENTE_FORNECEDOR IS NOT NULL",
  };
  std::map<long long, int> vistas;
  for (const char* origem : origens) {
    data::TQuery q(&db());
    q.SetSQLText(origem);
    for (q.Open(); !q.Eof(); q.Next()) {
      const long long banco = q.FieldByName("BANCO")->AsInteger();
      const std::string agencia = q.FieldByName("AGENCIA")->AsString();
      const std::string conta = q.FieldByName("CONTA")->AsString();
      SCOPED_TRACE(std::to_string(banco) + " " + agencia + " " + conta + " (" +
                   q.FieldByName("ORIGEM")->AsString() + ")");
      ++vistas[banco];
      const auto regra = std::find_if(std::begin(kRegras), std::end(kRegras),
                                      [&](const TRegraBanco& r) { return r.banco == banco; });
      if (regra == std::end(kRegras)) {
        EXPECT_NE(std::find(std::begin(kBancosSemRegraPublicada),
                            std::end(kBancosSemRegraPublicada), banco),
                  std::end(kBancosSemRegraPublicada))
            << "banco sem regra no teste";
        continue;
      }
      EXPECT_EQ(q.FieldByName("DIGITO_AGENCIA")->AsString(), regra->agencia(agencia));
      EXPECT_EQ(q.FieldByName("DIGITO_CONTA")->AsString(), regra->conta(agencia, conta));
    }
  }
  for (const TRegraBanco& r : kRegras) EXPECT_GT(vistas[r.banco], 0) << r.banco;
  EXPECT_GT(vistas[237], 3);  // the supplier's account and its payables' too
}

// Caixa's slips carry the beneficiary code and its digit in the barcode's free field.
TEST_F(DemoBancos, CaixasBeneficiaryCodesCarryTheirDigit) {
  data::TQuery q(&db());
  q.SetSQLText(
      "SELECT CODIGO_CEDENTE, DIGITO_CEDENTE FROM ZELTA_FIN.CONTA_CORRENTE"
      " WHERE CODIGO_BANCO = 104");
  int contas = 0;
  for (q.Open(); !q.Eof(); q.Next(), ++contas) {
    const std::string codigo = q.FieldByName("CODIGO_CEDENTE")->AsString();
    EXPECT_EQ(codigo.size(), 6u) << codigo;
    EXPECT_EQ(q.FieldByName("DIGITO_CEDENTE")->AsString(), DigitoBeneficiarioCaixa(codigo))
        << codigo;
  }
  EXPECT_GT(contas, 0);
}

}  // namespace
