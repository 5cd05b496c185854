// Titles of an account whose slips the bank-slip component draws: what the component is given,
// its two stops, and that nothing of such a slip is stored or mailed.
#include "finance/slips/CobreBemX.h"
#include "tests/finance/slips/BoletoFixture.h"

namespace {

using vcl::DialogKind;

class Componente : public BoletoTest {
 protected:
  const TRegistroCobreBemX& Gera(bool telaTitulo = false) {
    Titulos({demo.Componente.Titulos[0]});
    auto* j = Janela();
    j->ImpressaoBoletoPelaTelaTituloReceber = telaTitulo;
    EXPECT_TRUE(j->GerarBoleto("M", "I", 0, rtl::DateOf(rtl::Now()), "", true, true, false));
    return RegistroCobreBemX();
  }
  rtl::Variant Titulo(const char* coluna) {
    return Scalar(std::string("SELECT ") + coluna +
                      " FROM ZELTA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :T",
                  {{"T", static_cast<long long>(demo.Componente.Titulos[0])}});
  }
};

TEST_F(Componente, TheAccountAndDocumentAreHandedOverInOrderAndOneSlipIsPrinted) {
  const TRegistroCobreBemX& r = Gera();
  EXPECT_EQ(r.Valor("CodigoAgencia").AsString(), "0057");
  EXPECT_EQ(r.Valor("NumeroContaCorrente").AsString(), "12345-7");
  EXPECT_EQ(r.Valor("CodigoCedente").AsString(), "1234567-8");
  EXPECT_EQ(r.Valor("InicioNossoNumero").AsString(), "1");
  EXPECT_EQ(r.Valor("PadroesBoleto.PadroesBoletoEmail.SMTP.Porta").AsInteger(), 25);
  EXPECT_EQ(r.Valor("PadroesBoleto.PadroesBoletoEmail.SMTP.Senha").AsString(), "****");
  EXPECT_EQ(r.Valor("PadroesBoleto.PadroesBoletoEmail.PadroesEmail.Assunto").AsString(),
            "Boleto de Cobrança");
  EXPECT_EQ(r.Valor("PadroesBoleto.PadroesBoletoEmail.PadroesEmail.EmailFrom.Endereco").AsString(),
            "cobranca@valetaquari.com.br");
  // The images folder gets its backslash before the banner's name.
  EXPECT_EQ(r.Valor("PadroesBoleto.PadroesBoletoImpresso.CaminhoImagensCodigoBarras").AsString(),
            "C:\\CobreBemX\\Imagens\\");
  EXPECT_EQ(r.Valor("PadroesBoleto.PadroesBoletoImpresso.ArquivoLogotipo").AsString(),
            "C:\\CobreBemX\\Imagens\\BannerCBX.gif");
  EXPECT_EQ(janela->CaminhoExe, "C:\\CobreBemX\\Imagens\\BannerCBX.gif");
  EXPECT_EQ(r.Valor("PadroesBoleto.PadroesBoletoImpresso.LayoutBoleto").AsString(),
            "CarnetReciboTopo");
  EXPECT_EQ(r.Valor("Documento[1].NomeSacado").AsString(), "Açougue Boa Carne Ltda");
  EXPECT_EQ(r.Valor("Documento[1].CNPJSacado").AsString(), "11444777000161");
  EXPECT_FALSE(r.Escrito("Documento[1].CPFSacado"));
  EXPECT_EQ(r.Valor("Documento[1].DataVencimento").AsString(),
            rtl::FormatDateTime("dd/mm/yyyy", Titulo("DATA_VENCIMENTO").AsDateTime()));
  EXPECT_EQ(r.Valor("Documento[1].ValorJurosDiaAtraso").AsFloat(), 0.33);
  EXPECT_EQ(r.Valor("Documento[1].valorMultaAtraso").AsFloat(), 2);
  EXPECT_EQ(r.Valor("Documento[1].EnderecosEmailSacado[1].Nome").AsString(),
            "Açougue Boa Carne Ltda");
  EXPECT_EQ(r.Valor("Documento[1].ControleProcessamentoDocumento.EnviaEmail").AsInteger(), 0);
  EXPECT_EQ(r.Valor("Documento[1].NossoNumero").AsString(),
            Titulo("NUMERO_TITULO_BANCO").AsString());
  EXPECT_TRUE(r.Valor("Documento[1].CalculaDacNossoNumero").AsBoolean());
  EXPECT_NE(r.Valor("Documento[1].PadroesBoleto.InstrucoesCaixa").AsString().find("multa de 2,00%"),
            std::string::npos);
  EXPECT_EQ(r.Metodos.back(), "ImprimeBoletosSemPreview");
  EXPECT_EQ(r.Impressos, 1);
  ASSERT_EQ(impressos.size(), 1u);
  EXPECT_NE(impressos[0].Pages.at(0).AllText().find("Açougue Boa Carne Ltda"), std::string::npos);
  // Drawn by the component: its number stays, nothing is stored or mailed.
  EXPECT_FALSE(Titulo("NUMERO_TITULO_BANCO").IsNull());
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM ZELTA_FIN.TITULO_RECEBER_BOLETO"), 0);
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM ZELTA.NOTIFICACAO"), 0);
}

TEST_F(Componente, TemplatePersonAndMethodsChangeWhatIsHandedOver) {
  Exec(
      "UPDATE ZELTA_FIN.BANCO SET HTML_BOLETO_COBREBEMX = '<html>recibo</html>' WHERE"
      " CODIGO_BANCO = 341");
  Exec("UPDATE ZELTA_FIN.CLIENTE SET TIPO_PESSOA = 'F', CGC = '52998224725'");
  Exec("UPDATE ZELTA_FIN.TITULO_RECEBER SET DATA_VENCIMENTO = NULL");
  Exec("UPDATE ZELTA_FIN.PARAMETROS SET CAMINHO_IMAGENS_COBREBEMX = 'D:\\Imagens\\'");
  Exec("UPDATE ZELTA.CONFIG_ZELTA SET CALCULO_MORA = 'METODO_C', CALCULO_MULTA = 'METODO_A'");
  const TRegistroCobreBemX& r = Gera();
  EXPECT_EQ(r.Valor("PadroesBoleto.PadroesBoletoImpresso.LayoutBoleto").AsString(),
            "PadraoReciboPersonalizado");
  EXPECT_EQ(r.Valor("PadroesBoleto.PadroesBoletoImpresso.HTMLReciboPersonalizado").AsString(),
            "<html>recibo</html>");
  EXPECT_EQ(r.Valor("PadroesBoleto.PadroesBoletoImpresso.ArquivoLogotipo").AsString(),
            "D:\\Imagens\\BannerCBX.gif");
  EXPECT_EQ(r.Valor("Documento[1].CPFSacado").AsString(), "52998224725");
  EXPECT_FALSE(r.Escrito("Documento[1].CNPJSacado"));
  EXPECT_FALSE(r.Escrito("Documento[1].DataVencimento"));
  EXPECT_EQ(r.Valor("Documento[1].PercentualJurosDiaAtraso").AsFloat(), 0.33);
  EXPECT_FALSE(r.Escrito("Documento[1].ValorJurosDiaAtraso"));
  EXPECT_EQ(r.Valor("Documento[1].PercentualMultaAtraso").AsFloat(), 2);
  EXPECT_FALSE(r.Escrito("Documento[1].valorMultaAtraso"));
}

TEST_F(Componente, ACaixaTitleLosesTheFirstCharacterOfItsNumber) {
  Exec(
      "UPDATE ZELTA_FIN.TITULO_RECEBER SET CODIGO_BANCO = 104 WHERE SEQUENCIAL_TITULO_RECEBER ="
      " :T",
      {{"T", static_cast<long long>(demo.Componente.Titulos[0])}});
  const TRegistroCobreBemX& r = Gera();
  EXPECT_EQ(r.Valor("Documento[1].NossoNumero").AsString(),
            Titulo("NUMERO_TITULO_BANCO").AsString().substr(1));
}

TEST_F(Componente, ARunGoesOnAfterATitleTheComponentDrew) {
  Titulos({demo.Componente.Titulos[0], Nota(399).Titulos[0]});
  auto* j = Janela();
  EXPECT_TRUE(j->GerarBoleto("M", "I", 0, rtl::DateOf(rtl::Now()), "", true, false, false));
  EXPECT_EQ(RegistroCobreBemX().Impressos, 1);
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM ZELTA_FIN.TITULO_RECEBER_BOLETO WHERE"
                  " SEQUENCIAL_TITULO_RECEBER = :T",
                  {{"T", static_cast<long long>(Nota(399).Titulos[0])}}),
            1);
}

TEST_F(Componente, ItsTwoStopsLeaveNothingBehind) {
  struct Caso {
    const char* preparo;
    const char* mensagem;
  } casos[] = {
      {"UPDATE ZELTA_FIN.PARAMETROS SET CAMINHO_IMAGENS_COBREBEMX = NULL",
       "É necessário informar o caminho das imagens nos Parâmetros Financeiro!"},
      {"UPDATE ZELTA_FIN.CONTA_CORRENTE SET NUMERO_BOLETO = -1 WHERE UTILIZA_COBREBEMX = 1",
       "Nosso Número em branco ou Inválido (0)"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.mensagem);
    Exec(c.preparo);
    Titulos({demo.Componente.Titulos[0]});
    {
      testsupport::ScriptedDialogs dialogos;
      auto* j = Janela();
      j->ImpressaoBoletoPelaTelaTituloReceber = false;
      dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, c.mensagem);
      EXPECT_THROW(j->GerarBoleto("M", "I", 0, rtl::DateOf(rtl::Now()), "", true, false, false),
                   rtl::EAbort);
    }
    janela->ImpressaoBoletoPelaTelaTituloReceber = true;
    try {
      janela->GerarBoleto("M", "I", 0, rtl::DateOf(rtl::Now()), "", true, false, false);
      ADD_FAILURE() << "no stop";
    } catch (const rtl::EAbort&) {
      ADD_FAILURE() << "silent abort";
    } catch (const std::exception& e) {
      EXPECT_EQ(std::string(e.what()), c.mensagem);
    }
    EXPECT_TRUE(Titulo("NUMERO_TITULO_BANCO").IsNull());
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM ZELTA_FIN.TITULO_RECEBER_BOLETO"), 0);
    EXPECT_TRUE(impressos.empty());
    Exec("UPDATE ZELTA_FIN.PARAMETROS SET CAMINHO_IMAGENS_COBREBEMX = 'C:\\CobreBemX'");
  }
}

}  // namespace
