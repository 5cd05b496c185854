// What a slip says: value options, the lines by billing method, the bank observation with its
// placeholders, the bank given to the engine, and the eight stored instruction lines.
#include "tests/finance/slips/BoletoFixture.h"

namespace {

class ConteudoBoleto : public BoletoTest {
 protected:
  // One title of the receivables screens through the window; the stored lines come back.
  std::vector<std::string> Gera(std::int64_t titulo, int opcao = 0, double dias = 0) {
    Titulos({titulo});
    auto* j = Janela();
    j->ImpressaoBoletoPelaTelaTituloReceber = true;
    const rtl::TDateTime base(rtl::DateOf(rtl::Now()).Value + dias);
    EXPECT_TRUE(j->GerarBoleto("M", "I", opcao, base, "", true, false, false));
    return Linhas(titulo);
  }
  std::vector<std::string> Linhas(std::int64_t titulo) {
    data::TQuery q(&db());
    q.SetSQLText(
        "SELECT * FROM ZELTA_FIN.TITULO_RECEBER_BOLETO WHERE SEQUENCIAL_TITULO_RECEBER = :T"
        " ORDER BY ID_TITULO_RECEBER_BOLETO DESC");
    q.ParamByName("T")->SetAsInteger(titulo);
    q.Open();
    std::vector<std::string> linhas;
    for (int i = 1; i <= 8; ++i)
      linhas.push_back(q.FieldByName("LINHA_INSTRUCAO_" + std::to_string(i))->AsString());
    return linhas;
  }
  void Observacao(int banco, const std::string& texto) {
    Exec("UPDATE ZELTA_FIN.BANCO SET OBSERVACAO_BOLETO = :O WHERE CODIGO_BANCO = :B",
         {{"O", texto}, {"B", banco}});
  }
  void Metodo(const std::string& metodo) {
    Exec("UPDATE ZELTA.CONFIG_ZELTA SET CALCULO_FATURAMENTO = :M", {{"M", metodo}});
  }
};

TEST_F(ConteudoBoleto, TheUpdatedValueIsDueOnTheBaseDateWithItsTwoLines) {
  const auto titulo = Nota(399).Titulos[0];
  const rtl::TDateTime vencimento = Scalar(
                                        "SELECT DATA_VENCIMENTO FROM ZELTA_FIN.TITULO_RECEBER WHERE"
                                        " SEQUENCIAL_TITULO_RECEBER = :T",
                                        {{"T", static_cast<long long>(titulo)}})
                                        .AsDateTime();
  const double dias = vencimento.Value + 10 - rtl::DateOf(rtl::Now()).Value;
  const auto linhas = Gera(titulo, 2, dias);
  // 200.00 with 2% fine and 0.33% a day for ten days late.
  EXPECT_DOUBLE_EQ(Scalar("SELECT VALOR_BOLETO FROM ZELTA_FIN.TITULO_RECEBER_BOLETO").AsFloat(),
                   210.6);
  const TBltTitulo& t = *janela->bltBoleto;
  EXPECT_DOUBLE_EQ(t.DataVencimento.Value, vencimento.Value + 10);
  EXPECT_DOUBLE_EQ(t.ValorDocumento, 210.6);
  EXPECT_EQ(t.ValorDesconto, 0);
  EXPECT_EQ(t.ValorAbatimento, 0);
  EXPECT_EQ(t.ValorMoraJuros, 0);
  EXPECT_EQ(linhas[0], "ESTE BOLETO DESTINA-SE A PAGAMENTO EXCLUSIVO ATÉ A DATA EXPRESSA NO CA")
      << "cut to 70 characters";
  EXPECT_EQ(linhas[1], "VALOR COBRADO ATUALIZADO COM JUROS, MULTA E DEDUÇÕES DEVIDOS.");
  EXPECT_EQ(linhas[2], "");
}

TEST_F(ConteudoBoleto, UnderMethodBTheProtestLineDependsOnTheValue) {
  Metodo("METODO_B");
  struct Caso {
    double valor;
    const char* linha;
  } casos[] = {{300.00, "PROTESTAR APOS 20 DIAS CORRIDOS DO VENCIMENTO"},
               {300.01, "PROTESTAR APOS 05 DIAS CORRIDOS DO VENCIMENTO"}};
  const auto titulo = Nota(399).Titulos[0];
  Exec("UPDATE ZELTA_FIN.TITULO_RECEBER SET CODIGO_EMPRESA_LOCAL = 1");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.valor);
    Exec("UPDATE ZELTA_FIN.TITULO_RECEBER SET VALOR = :V WHERE SEQUENCIAL_TITULO_RECEBER = :T",
         {{"V", c.valor}, {"T", static_cast<long long>(titulo)}});
    const auto linhas = Gera(titulo);
    EXPECT_EQ(linhas[0], "  ");
    EXPECT_EQ(linhas[1], c.linha);
    // The payee is the title's local company.
    EXPECT_EQ(linhas[3],
              "C.N.P.J./CEDENTE - " +
                  Scalar("SELECT CNPJ FROM ZELTA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1").AsString());
    EXPECT_EQ(linhas[7].substr(0, 1), "(");
  }
}

TEST_F(ConteudoBoleto, EveryPlaceholderOfTheObservationIsFilledIn) {
  const auto titulo = Nota(341).Titulos[0];
  Exec(
      "UPDATE ZELTA_FIN.TITULO_RECEBER SET DESCONTO = 5, DATA_DESCONTO = DATA_VENCIMENTO - 10"
      " WHERE SEQUENCIAL_TITULO_RECEBER = :T",
      {{"T", static_cast<long long>(titulo)}});
  Exec(
      "INSERT INTO ZELTA_FIN.INSTRUCAO_COBRANCA (CODIGO_INSTRUCAO_COBRANCA, DESCRICAO, CAMPO_MODIFICACAO,"
      " TIPO_COMPLEMENTO, TIPO_MODIFICACAO) VALUES (4, 'ABATIMENTO', 'A', 'N', 'A')");
  Exec(
      "INSERT INTO ZELTA_FIN.INSTRUCAO_TITULO (SEQUENCIAL_INSTRUCAO_RECEBER, SEQUENCIAL_TITULO_RECEBER,"
      " CODIGO_INSTRUCAO_COBRANCA, COMPLEMENTO) VALUES (ZELTA_FIN.SQ_INSTRUCAO_TITULO.NEXTVAL, :T, 4,"
      " ' 12.50')",
      {{"T", static_cast<long long>(titulo)}});
  Observacao(341,
             "NF <numero nota> pedido <numero pedido>. Cliente <codigo cliente>/<codigo agente>."
             " Abatimento <valor abatimento>. Multa <valor_multa> <valor multa> <multa>"
             " <percentual multa>. Mora <valor mora diaria> <percentual mora diaria>. Desconto"
             " <valor desconto> <percentual desconto> em <data desconto>. Protesto em <dias"
             " protesto> dias, <data protesto>. Fim");
  const auto linhas = Gera(titulo);
  const auto data = [&](const char* expressao) {
    return rtl::FormatDateTime(
        "dd/mm/yyyy", Scalar(std::string("SELECT ") + expressao +
                                 " FROM ZELTA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER"
                                 " = :T",
                             {{"T", static_cast<long long>(titulo)}})
                          .AsDateTime());
  };
  const std::string cliente = Scalar(
                                  "SELECT CODIGO_CLIENTE FROM ZELTA_FIN.TITULO_RECEBER WHERE"
                                  " SEQUENCIAL_TITULO_RECEBER = :T",
                                  {{"T", static_cast<long long>(titulo)}})
                                  .AsString();
  const std::string pedido =
      Scalar(
          "SELECT NUMERO_PEDIDO FROM ZELTA_VEN.PEDIDO P, ZELTA_MAT.NOTA_SAIDA N WHERE"
          " P.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO AND N.SEQUENCIAL_NOTA_SAIDA = :N",
          {{"N", static_cast<long long>(Nota(341).Nota)}})
          .AsString();
  const std::vector<std::string> esperadas = {
      "NF 3001 pedido " + pedido + ".",
      "Cliente " + cliente + "/1.",
      "Abatimento 12,50.",
      "Multa 4,00 4,00 2,00 2,00.",
      "Mora 0,33 0,03.",
      "Desconto 10,00 5,00 em " + data("DATA_DESCONTO") + ".",
      "Protesto em 5 dias, " + data("DATA_VENCIMENTO + 5") + ".",
      ""};  // "Fim" has no full stop: the rest is not used
  EXPECT_EQ(linhas, esperadas);
  EXPECT_EQ(janela->ObservacaoValorAbatimento, 1);
  EXPECT_EQ(janela->bltBoleto->DescontoAbatimento, 0) << "the rebate went into the text";
}

TEST_F(ConteudoBoleto, AnAccountObservationWithStandardTextsWritesThemOut) {
  const auto titulo = Nota(341).Titulos[0];
  Exec(
      "UPDATE ZELTA_FIN.CONTA_CORRENTE SET UTILIZA_OBSERVACAO_BOLETO = 1,"
      " GERAR_OBS_PADRAO_VARIAVEIS = 1, OBSERVACAO_BOLETO = 'Pagar até o vencimento.<dias"
      " protesto>.<valor abatimento>.' WHERE CODIGO_BANCO = 341");
  const auto linhas = Gera(titulo);
  EXPECT_EQ(linhas[0], "Pagar até o vencimento.");
  EXPECT_EQ(linhas[1], "Sujeito a Protesto após 5 dias do Vencimento.");
  EXPECT_EQ(linhas[2], ".") << "no rebate instruction on the title";
  EXPECT_EQ(janela->ObservacaoDiasProtesto, 1);
}

TEST_F(ConteudoBoleto, AnObservationWithoutFullStopGivesEightEmptyLines) {
  Observacao(341, "Pagável em qualquer agência sem juros até o vencimento");
  EXPECT_EQ(Gera(Nota(341).Titulos[0]), std::vector<std::string>(8));
}

TEST_F(ConteudoBoleto, Banks107And741AreDrawnAsBradesco) {
  struct Caso {
    int banco;
    const char* carteira;
  } casos[] = {{107, "09"}, {741, "19"}};
  const auto titulo = Nota(237).Titulos[0];
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.banco);
    Exec(
        "INSERT INTO ZELTA_FIN.BANCO (CODIGO_BANCO, NOME, TIPO_NUMERACAO_BOLETO, NUMERO_BOLETO)"
        " VALUES (:B, 'BANCO ' || :B, 'C', 0)",
        {{"B", c.banco}});
    Exec(
        "UPDATE ZELTA_FIN.TITULO_RECEBER SET CODIGO_BANCO = :B, SEQ_CONTA_CORRESPONDENTE = NULL"
        " WHERE SEQUENCIAL_TITULO_RECEBER = :T",
        {{"B", c.banco}, {"T", static_cast<long long>(titulo)}});
    Gera(titulo);
    EXPECT_EQ(janela->bltBoleto->Cedente.ContaBancaria.Banco.Codigo(), "237");
    EXPECT_EQ(janela->bltBoleto->Carteira, c.carteira);
    EXPECT_EQ(Scalar("SELECT SUBSTR(LINHA_DIGITAVEL_BOLETO, 1, 3) FROM ZELTA_FIN.TITULO_RECEBER"
                     " WHERE SEQUENCIAL_TITULO_RECEBER = :T",
                     {{"T", static_cast<long long>(titulo)}})
                  .AsString(),
              "237");
  }
}

TEST_F(ConteudoBoleto, ATitleWithoutObservationDoesNotTakeThePreviousOne) {
  Titulos({Nota(341).Titulos[0], Nota(399).Titulos[0]});
  auto* j = Janela();
  j->ImpressaoBoletoPelaTelaTituloReceber = true;
  ASSERT_TRUE(j->GerarBoleto("M", "I", 0, rtl::DateOf(rtl::Now()), "", true, false, false));
  EXPECT_EQ(Linhas(Nota(341).Titulos[0])[0], "Após o vencimento cobrar multa de 2,00%.");
  EXPECT_EQ(Linhas(Nota(399).Titulos[0]), std::vector<std::string>(8));
  EXPECT_EQ(j->bltBoleto->Carteira, "CNR") << "bank 399 without registration";
  EXPECT_TRUE(j->bltBoleto->Cedente.EnderecoCedente.empty())
      << "each slip starts from a fresh engine title";
}

}  // namespace
