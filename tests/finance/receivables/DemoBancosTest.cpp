// The bank-register demo as the clerk finds it: every demo bank has a default barcode type with
// its fields, and the credit requests stand in every situation for the user the analysts
// allow.
#include "finance/receivables/RegrasBanco.h"
#include "finance/receivables/credito/SituacaoCreditoCliente.h"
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

// Each Bradesco account of the demo carries the digit of Bradesco's rule for its number.
TEST_F(DemoBancos, BradescoAccountsCarryTheirBanksCheckDigit) {
  data::TQuery q(&db());
  q.SetSQLText(
      "SELECT NUMERO_CONTA, DIGITO FROM ZELTA_FIN.CONTA_CORRENTE WHERE CODIGO_BANCO = 237");
  int contas = 0;
  for (q.Open(); !q.Eof(); q.Next(), ++contas) {
    const std::string numero = q.FieldByName("NUMERO_CONTA")->AsString();
    EXPECT_EQ(q.FieldByName("DIGITO")->AsString(), DigitoModulo11P(numero)) << numero;
  }
  EXPECT_GT(contas, 0);
}

}  // namespace
