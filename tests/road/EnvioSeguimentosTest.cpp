// A ready load of the demo company, which prints the slips' typeable line on the DANFE and
// collects by bank slip, billed from the billing window and sent from "&eDoc": the run draws a
// slip per title, the send keeps them (one per title, none drawn twice), the load's carrier,
// which asks to be told, is told of the load at each of its two addresses, and the money still
// adds up.
#include <gtest/gtest.h>

#include "tests/road/EstradaFixture.h"
#include "tests/support/Roteiros.h"

namespace {

constexpr std::int64_t kLiberado = 14;  // company 1's ready load of today

class EnvioSeguimentos : public Estrada {
 protected:
  std::int64_t Conta(const std::string& sql) {
    return Scalar(sql, {{"R", kLiberado}}).AsInteger();
  }
};

TEST_F(EnvioSeguimentos, TheLoadIsSentItsSlipsKeptOnePerTitleAndItsCarrierTold) {
  Abre();
  Fatura(kLiberado);
  ASSERT_TRUE(erros.empty()) << erros.front();
  const char* titulos =
      "SELECT COUNT(*) FROM ZELTA_FIN.TITULO_RECEBER T"
      "  JOIN ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER RT"
      "    ON RT.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER"
      "  JOIN ZELTA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = RT.SEQUENCIAL_NOTA_SAIDA"
      " WHERE N.SEQUENCIAL_ROMANEIO = :R";
  const char* boletos =
      "SELECT COUNT(*) FROM ZELTA_FIN.TITULO_RECEBER_BOLETO B"
      "  JOIN ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER RT"
      "    ON RT.SEQUENCIAL_TITULO_RECEBER = B.SEQUENCIAL_TITULO_RECEBER"
      "  JOIN ZELTA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = RT.SEQUENCIAL_NOTA_SAIDA"
      " WHERE N.SEQUENCIAL_ROMANEIO = :R";
  const std::int64_t nTitulos = Conta(titulos);
  ASSERT_GT(nTitulos, 0);

  EnviaNFe(kLiberado);
  ASSERT_TRUE(erros.empty()) << erros.front();
  ASSERT_EQ(manager.Lotes().size(), 1u);
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM ZELTA_NFE.NOTA_FISCAL NF"
                  "  JOIN ZELTA_MAT.NOTA_SAIDA N ON N.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL"
                  " WHERE N.SEQUENCIAL_ROMANEIO = :R AND NF.SITUACAO <> 'A'"),
            0);
  EXPECT_EQ(Conta(boletos), nTitulos);
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM ZELTA_FIN.TITULO_RECEBER T"
                  "  JOIN ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER RT"
                  "    ON RT.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER"
                  "  JOIN ZELTA_MAT.NOTA_SAIDA N"
                  "    ON N.SEQUENCIAL_NOTA_SAIDA = RT.SEQUENCIAL_NOTA_SAIDA"
                  " WHERE N.SEQUENCIAL_ROMANEIO = :R AND T.LINHA_DIGITAVEL_BOLETO IS NOT NULL"),
            nTitulos);
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA.NOTIFICACAO WHERE ID_PROCESSO_NOTIFICACAO = 12"
                   " AND ASSUNTO = :A",
                   {{"A", "Carga " + std::to_string(kLiberado)}})
                .AsInteger(),
            2);
  Invariantes({kLiberado});
}

// The demo's load whose clients buy through Supplier Pay: the send is pre-authorised, and each
// authorised invoice is then billed and its slips asked of the service.
TEST_F(EnvioSeguimentos, ASupplierPayLoadIsPreAuthorisedSentAndBilledAtTheService) {
  const std::int64_t carga = testsupport::Roteiro("Slips").Numero("Supplier Pay load");
  ASSERT_NE(carga, 0);
  // Every client of the load buys through Supplier Pay and every order carries its transaction.
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA_VEN.PEDIDO P"
                   "  JOIN ZELTA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE"
                   "  JOIN ZELTA_FIN.TIPO_ANALISE_CREDITO T"
                   "    ON T.ID_TIPO_ANALISE_CREDITO = C.FORMA_ANALISE_CREDITO"
                   " WHERE P.SEQUENCIAL_ROMANEIO = :R AND C.FORMA_ANALISE_CREDITO = 2"
                   "   AND T.DESCRICAO = 'Supplier Pay' AND P.SUPPLIER_CODIGO_TRANSACAO IS NOT NULL",
                   {{"R", carga}})
                .AsInteger(),
            Scalar("SELECT COUNT(*) FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO = :R",
                   {{"R", carga}})
                .AsInteger());
  Abre();
  Fatura(carga);
  ASSERT_TRUE(erros.empty()) << erros.front();
  EnviaNFe(carga);
  ASSERT_TRUE(erros.empty()) << erros.front();
  const std::int64_t notas = Scalar(
      "SELECT COUNT(*) FROM ZELTA_NFE.NOTA_FISCAL NF"
      "  JOIN ZELTA_MAT.NOTA_SAIDA N ON N.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL"
      " WHERE N.SEQUENCIAL_ROMANEIO = :R AND NF.SITUACAO = 'A'",
      {{"R", carga}}).AsInteger();
  ASSERT_GT(notas, 0);
  for (const char* operacao : {"PRE_AUTORIZACAO", "FATURAMENTO", "BOLETOS"})
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA_VEN.SUPPLIER_PAY_SOLICITACAO S"
                     "  JOIN ZELTA_MAT.NOTA_SAIDA N ON N.ID_NOTA_FISCAL = S.ID_NOTA_FISCAL"
                     " WHERE N.SEQUENCIAL_ROMANEIO = :R AND S.OPERACAO = :O",
                     {{"R", carga}, {"O", std::string(operacao)}})
                  .AsInteger(),
              notas)
        << operacao;
  Invariantes({carga});
}

}  // namespace
