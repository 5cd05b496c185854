// The range of bank numbers ("nosso número") of an account, checked before a bank slip takes
// its next number: used up, running out, or fine, and the warning window the clerk sees.
#include <gtest/gtest.h>

#include "billing/run/FechamentoRomaneio.h"
#include "billing/run/U_MensagemNossoNumero.h"
#include "tests/billing/FaturamentoFixture.h"
#include "tests/support/Screenshot.h"

namespace {

using vcl::DialogKind;

struct CasoFaixa {
  const char* nome;
  double ultimo;  // the last number used
  double resta;   // how many before the end the warning starts
  int aviso;      // FLAG_MENSAGEM
  bool acabou;
  const char* inicio;  // how the message starts ("" none)
};

class DecisaoFaixa : public ::testing::TestWithParam<CasoFaixa> {};

TEST_P(DecisaoFaixa, UsedUpRunningOutOrFine) {
  const CasoFaixa& c = GetParam();
  TFaixaNossoNumero f;
  f.TipoNumeracao = "B";
  f.NumeroBoleto = c.ultimo;
  f.NomeBanco = "BANCO DO BRASIL";
  f.NossoNumeroFim = 1000;
  f.TextoNossoNumeroFim = "1000";
  f.FlagMensagem = c.aviso;
  f.QuantidadeRestaMsg = c.resta;
  TDecisaoFaixa d = DecideFaixaNossoNumero(f);
  EXPECT_EQ(d.Acabou, c.acabou);
  EXPECT_EQ(d.Mensagem.substr(0, std::string(c.inicio).size()), c.inicio);
  EXPECT_EQ(d.Mensagem.empty(), *c.inicio == '\0');
}

INSTANTIATE_TEST_SUITE_P(
    Casos, DecisaoFaixa,
    ::testing::Values(
        // The last number of the range is still handed out, already with the warning.
        CasoFaixa{"ultimo_numero", 999, 0, 0, false, "A faixa de nosso-número acabou!"},
        CasoFaixa{"alem_do_fim", 1000, 0, 0, true, "A faixa de nosso-número acabou!"},
        CasoFaixa{"acabando", 990, 10, 1, false, "A faixa de nosso-número atual está acabando!!"},
        CasoFaixa{"acabando_sem_aviso", 990, 10, 0, false, ""},
        CasoFaixa{"antes_do_aviso", 989, 10, 1, false, ""},
        CasoFaixa{"folgada", 100, 10, 1, false, ""}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(DecisaoFaixaSemFim, ARangeWithoutEndIsNeverReported) {
  TFaixaNossoNumero f;
  f.TipoNumeracao = "B";
  f.NumeroBoleto = 1e12;
  f.FlagMensagem = 1;
  TDecisaoFaixa d = DecideFaixaNossoNumero(f);
  EXPECT_FALSE(d.Acabou);
  EXPECT_TRUE(d.Mensagem.empty());
}

// An account of the demo bank, numbered per bank or per account.
class FaixaNossoNumero : public FaturamentoTest {
 protected:
  void SetUp() override {
    Exec(
        "INSERT INTO ZELTA_FIN.BANCO (CODIGO_BANCO, NOME, TIPO_NUMERACAO_BOLETO, NUMERO_BOLETO)"
        " VALUES (41, 'BANRISUL', 'B', 4999)");
    Exec(
        "INSERT INTO ZELTA_FIN.AGENCIA (SEQUENCIAL_AGENCIA, CODIGO_BANCO, NUMERO_AGENCIA, NOME)"
        " VALUES (1, 41, '0330', 'Lajeado Centro')");
    Exec(
        "INSERT INTO ZELTA_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_BANCO,"
        " NUMERO_CONTA, DIGITO, SEQUENCIAL_AGENCIA, NOME, NUMERO_BOLETO, NOSSO_NUMERO_INI,"
        " NOSSO_NUMERO_FIM, FLAG_MENSAGEM, QUANTIDADE_RESTA_MSG)"
        " VALUES (88, 41, '06.012345.0', '7', 1, 'Cobrança', 12, 1, 5000, 1, 50)");
    Abre();
  }
  // The message window, read and closed with its button.
  void LeMensagem(std::string& texto) {
    dialogos.Modal("F_MensagemNossoNumero", [&texto](vcl::TForm& form) {
      auto& f = dynamic_cast<TF_MensagemNossoNumero&>(form);
      EXPECT_EQ(f.Caption(), "Limite da Faixa de Nosso Número atingido ...");
      EXPECT_EQ(f.B_Sair->Caption(), "&Ok");
      EXPECT_EQ(f.lblObservacao->Caption(),
                "Observação: Caso não deseje visualizar esta mensagem até que se atualize \r\n"
                "a Faixa de números válidos, acesse o cadastro de Contas Correntes \r\n"
                "e desmarque a opção de \"Exibir aviso de término da faixa\".");
      texto = f.lblMensagem->Caption();
      testsupport::Screenshot(form, "MensagemNossoNumero");
      vcl::UserClick(f.B_Sair);
    });
  }
};

TEST_F(FaixaNossoNumero, TheLastNumberOfTheBanksRangeIsHandedOutWithTheWarning) {
  std::string texto;
  LeMensagem(texto);
  EXPECT_FALSE(janela->AcabouFaixaNN(41, 88));
  EXPECT_EQ(texto,
            "A faixa de nosso-número acabou!\rNosso-Número: \r Atual  -> 5000\r Limite -> 5000\r"
            "\rEntre em contato com o Banco BANRISUL, para obter uma nova faixa.");
  EXPECT_EQ(F_MensagemNossoNumero, nullptr);
  Exec("UPDATE ZELTA_FIN.BANCO SET NUMERO_BOLETO = 5000");
  LeMensagem(texto);
  EXPECT_TRUE(janela->AcabouFaixaNN(41, 88));
}

TEST_F(FaixaNossoNumero, PerAccountNumberingNamesTheAccount) {
  Exec("UPDATE ZELTA_FIN.BANCO SET TIPO_NUMERACAO_BOLETO = 'C', NUMERO_BOLETO = 1");
  Exec("UPDATE ZELTA_FIN.CONTA_CORRENTE SET NUMERO_BOLETO = 4955");
  std::string texto;
  LeMensagem(texto);
  EXPECT_FALSE(janela->AcabouFaixaNN(41, 88));
  EXPECT_EQ(texto,
            "A faixa de nosso-número atual da conta corrente 06.012345.0-7(Cobrança) está "
            "acabando!!\rNosso-Número: \r Atual  -> 4956\r Limite -> 5000\r\rEntre em contato com "
            "o Banco BANRISUL, para obter uma nova faixa.");
  // Far from the end: nothing to say.
  Exec("UPDATE ZELTA_FIN.CONTA_CORRENTE SET NUMERO_BOLETO = 120");
  EXPECT_FALSE(janela->AcabouFaixaNN(41, 88));
}

TEST_F(FaixaNossoNumero, UnknownAccountsAndOpenRangesSayNothing) {
  EXPECT_FALSE(janela->AcabouFaixaNN(41, 89));
  EXPECT_FALSE(janela->AcabouFaixaNN(rtl::Variant(), rtl::Variant()));
  Exec("UPDATE ZELTA_FIN.CONTA_CORRENTE SET NOSSO_NUMERO_FIM = NULL");
  Exec("UPDATE ZELTA_FIN.BANCO SET NUMERO_BOLETO = 999999");
  EXPECT_FALSE(janela->AcabouFaixaNN(41, 88));
  EXPECT_TRUE(dialogos.Shown().empty());
}

TEST_F(FaixaNossoNumero, AFailureOfTheCheckKeepsTheAnswerDecided) {
  Exec("UPDATE ZELTA_FIN.BANCO SET NUMERO_BOLETO = 5000");
  dialogos.Modal("F_MensagemNossoNumero",
                 [](vcl::TForm&) { throw rtl::Exception("Falha ao desenhar a mensagem"); });
  EXPECT_TRUE(janela->AcabouFaixaNN(41, 88));
  EXPECT_EQ(F_MensagemNossoNumero, nullptr);
  EXPECT_TRUE(erros.empty());
}

}  // namespace
