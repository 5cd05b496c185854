// The slip window called as its callers call it: the billing run's slips of a load's invoices,
// the stops of a run, the transaction a run works in, and the edge cases of the generation.
#include <fstream>
#include <set>

#include "finance/slipengine/BltCobCodBar.h"
#include "frame/routines/Rotinas.h"
#include "tests/finance/slips/BoletoFixture.h"

namespace {

using vcl::DialogKind;

TEST_F(BoletoTest, BillingRunStoresOneSlipPerTitleInInvoiceThenTitleOrder) {
  std::vector<std::int64_t> notas;
  for (auto it = demo.Notas.rbegin(); it != demo.Notas.rend(); ++it) notas.push_back(it->Nota);
  Notas(notas);  // keys in reverse: the order comes from the query
  testsupport::ScriptedDialogs dialogos;
  auto* j = Janela();
  j->Faturamento = 1;
  j->Empresa = hostdb::kEmpresaBoletos;
  ASSERT_TRUE(j->GerenciarGeracaoBoleto(opVisualizar, false, false));

  data::TQuery q(&db());
  q.SetSQLText(
      "SELECT B.SEQUENCIAL_TITULO_RECEBER, B.ORIGEM, B.NOME_ARQUIVO, B.VALOR_BOLETO,"
      " B.LINHA_INSTRUCAO_1, B.MENSAGEM_COMPLETA, T.NUMERO_TITULO_BANCO, T.LINHA_DIGITAVEL_BOLETO,"
      " T.NUMERO_TITULO, T.VALOR FROM ZELTA_FIN.TITULO_RECEBER_BOLETO B,"
      " ZELTA_FIN.TITULO_RECEBER T WHERE T.SEQUENCIAL_TITULO_RECEBER = B.SEQUENCIAL_TITULO_RECEBER"
      " ORDER BY B.ID_TITULO_RECEBER_BOLETO");
  q.Open();
  std::vector<std::int64_t> esperados;
  for (const auto& n : demo.Notas)
    for (auto t : n.Titulos) esperados.push_back(t);
  std::vector<std::int64_t> armazenados;
  std::set<std::string> numeros;
  for (; !q.Eof(); q.Next()) {
    const auto titulo = q.FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsInteger();
    armazenados.push_back(titulo);
    SCOPED_TRACE("título " + std::to_string(titulo));
    EXPECT_EQ(q.FieldByName("ORIGEM")->AsString(), "A");
    EXPECT_DOUBLE_EQ(q.FieldByName("VALOR_BOLETO")->AsFloat(), q.FieldByName("VALOR")->AsFloat());
    const std::string nn = q.FieldByName("NUMERO_TITULO_BANCO")->AsString();
    EXPECT_FALSE(nn.empty());
    numeros.insert(nn);
    const std::string linha = q.FieldByName("LINHA_DIGITAVEL_BOLETO")->AsString();
    EXPECT_TRUE(ValidaLinhaDigitavel(ApenasDigitos(linha))) << linha;
    EXPECT_TRUE(ValidaCodigoBarras(CodigoBarraDaLinhaDigitavel(linha))) << linha;
    const std::string texto = TextoPdf(BoletoArmazenado(titulo));
    EXPECT_NE(texto.find(linha), std::string::npos) << "a linha digitável impressa no PDF";
    EXPECT_NE(texto.find(q.FieldByName("NUMERO_TITULO")->AsString()), std::string::npos);
    // The banks' observation with its placeholders filled in; bank 399 has none, and the
    // slips of bank 237 take the observation of their correspondent 707, which has none.
    if (titulo < Nota(237).Titulos.front()) {
      EXPECT_NE(q.FieldByName("MENSAGEM_COMPLETA")->AsString().find("Após o vencimento"),
                std::string::npos);
      EXPECT_EQ(q.FieldByName("LINHA_INSTRUCAO_1")->AsString(),
                "Após o vencimento cobrar multa de 2,00%.");
    }
  }
  EXPECT_EQ(armazenados, esperados);
  EXPECT_EQ(numeros, (std::set<std::string>{"1001", "1002"})) << "each account counts its own";
  // The title keeps the engine's typeable line of its slip (the last slip's engine title).
  EXPECT_EQ(Scalar("SELECT LINHA_DIGITAVEL_BOLETO FROM ZELTA_FIN.TITULO_RECEBER WHERE"
                   " SEQUENCIAL_TITULO_RECEBER = :T",
                   {{"T", static_cast<long long>(esperados.back())}})
                .AsString(),
            j->bltBoleto->CodigoBarra().LinhaDigitavel());
  // Numbered per account by the stand-in: the account's first two numbers.
  EXPECT_EQ(Scalar("SELECT NUMERO_TITULO_BANCO FROM ZELTA_FIN.TITULO_RECEBER WHERE"
                   " SEQUENCIAL_TITULO_RECEBER = :T",
                   {{"T", static_cast<long long>(Nota(341).Titulos[1])}})
                .AsString(),
            "1002");
  EXPECT_TRUE(lancados.empty()) << "a billing run neither merges nor prints";
}

}  // namespace

namespace {

TEST_F(BoletoTest, ARunWithStoredSlipsMergesThemOntoThePrinter) {
  Notas({Nota(341).Nota, Nota(104).Nota});
  {
    auto* j = Janela();
    j->Faturamento = 1;
    ASSERT_TRUE(j->GerenciarGeracaoBoleto(opVisualizar, false, false));
  }
  const auto numeros = Conta("SELECT COUNT(*) FROM ZELTA_FIN.TITULO_RECEBER_BOLETO");
  janela->Faturamento = 0;
  ASSERT_TRUE(janela->GerenciarGeracaoBoleto(opVisualizar, false, false));
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM ZELTA_FIN.TITULO_RECEBER_BOLETO"), numeros)
      << "stored slips are reused, not drawn again";
  ASSERT_EQ(lancados.size(), 1u);
  EXPECT_EQ(lancados[0].front(), "lp");
  EXPECT_EQ(lancados[0].back(), pasta + "/Merge.pdf");
  const std::string texto = CommandOutput("pdftotext '" + pasta + "/Merge.pdf' -");
  for (auto t : {Nota(341).Titulos[0], Nota(104).Titulos[1]})
    EXPECT_NE(texto.find(Scalar("SELECT NUMERO_TITULO FROM ZELTA_FIN.TITULO_RECEBER WHERE"
                                " SEQUENCIAL_TITULO_RECEBER = :T",
                                {{"T", static_cast<long long>(t)}})
                             .AsString()),
              std::string::npos);
}

struct CasoParada {
  const char* nome;
  const char* preparo;  // statements ("; " apart) run with :N the 341 invoice; "X" no keys
  const char* mensagem;
};

class ParadaBoleto : public BoletoTest, public ::testing::WithParamInterface<CasoParada> {};

TEST_P(ParadaBoleto, StopsWithItsMessageAndWritesNothing) {
  const CasoParada& c = GetParam();
  std::string preparo = *c.preparo == 'X' ? "" : c.preparo;
  for (size_t fim; !preparo.empty(); preparo.erase(0, fim == std::string::npos ? fim : fim + 2)) {
    fim = preparo.find("; ");
    Exec(preparo.substr(0, fim), {{"N", static_cast<long long>(Nota(341).Nota)}});
  }
  for (bool telaTitulo : {false, true}) {
    SCOPED_TRACE(telaTitulo ? "receivables screens" : "dialog and silent abort");
    Notas(*c.preparo == 'X' ? std::vector<std::int64_t>{}
                            : std::vector<std::int64_t>{Nota(341).Nota});
    testsupport::ScriptedDialogs dialogos;
    auto* j = Janela();
    j->ImpressaoBoletoPelaTelaTituloReceber = telaTitulo;
    if (telaTitulo) {
      try {
        j->GerenciarGeracaoBoleto(opVisualizar, false, false);
        ADD_FAILURE() << "no exception";
      } catch (const rtl::EAbort&) {
        ADD_FAILURE() << "a silent abort instead of the message";
      } catch (const std::exception& e) {
        EXPECT_EQ(std::string(e.what()), c.mensagem);
      }
    } else {
      dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, c.mensagem);
      EXPECT_THROW(j->GerenciarGeracaoBoleto(opVisualizar, false, false), rtl::EAbort);
      ASSERT_EQ(dialogos.Shown().size(), 1u);
      EXPECT_EQ(dialogos.Shown()[0].text, c.mensagem);
      EXPECT_EQ(dialogos.Shown()[0].type, vcl::mtError);
    }
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM ZELTA_FIN.TITULO_RECEBER_BOLETO"), 0);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM ZELTA_FIN.TITULO_RECEBER WHERE NUMERO_TITULO_BANCO IS"
                    " NOT NULL"),
              0);
    EXPECT_TRUE(lancados.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, ParadaBoleto,
    ::testing::Values(
        CasoParada{"sem_titulos", "X", "Não há boletos a serem impressos!"},
        CasoParada{"sem_banco",
                   "UPDATE ZELTA_FIN.TITULO_RECEBER SET CODIGO_BANCO = NULL WHERE"
                   " SEQUENCIAL_TITULO_RECEBER IN (SELECT SEQUENCIAL_TITULO_RECEBER FROM"
                   " ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER WHERE SEQUENCIAL_NOTA_SAIDA = :N)",
                   "O título referente a nota 3001 não esta relacionado a nenhum banco!"},
        CasoParada{"sem_conta",
                   "UPDATE ZELTA_FIN.TITULO_RECEBER SET SEQUENCIAL_CONTA_CORRENTE = NULL WHERE"
                   " SEQUENCIAL_TITULO_RECEBER IN (SELECT SEQUENCIAL_TITULO_RECEBER FROM"
                   " ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER WHERE SEQUENCIAL_NOTA_SAIDA = :N); "
                   "UPDATE ZELTA_FIN.BANCO SET SEQUENCIAL_CONTA_CORRENTE = NULL WHERE"
                   " CODIGO_BANCO = 341 AND :N > 0",
                   "Não existe Conta Corrente cadastrada no título e nenhuma conta default neste"
                   " banco!"},
        CasoParada{"nao_autorizada",
                   "UPDATE ZELTA_FIN.TITULO_RECEBER SET SITUACAO_APROVACAO = 'P' WHERE"
                   " SEQUENCIAL_TITULO_RECEBER IN (SELECT SEQUENCIAL_TITULO_RECEBER FROM"
                   " ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER WHERE SEQUENCIAL_NOTA_SAIDA = :N)",
                   "Atenção! Não é permitido gerar Boleto de Títulos a Receber originados de"
                   " Notas de Saída não autorizada!"}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(BoletoTest, ALaterTitleWithoutBankStopsTheRunNamingItsInvoice) {
  Exec(
      "UPDATE ZELTA_FIN.TITULO_RECEBER SET CODIGO_BANCO = NULL WHERE SEQUENCIAL_TITULO_RECEBER"
      " = :T",
      {{"T", static_cast<long long>(Nota(104).Titulos[0])}});
  Notas({Nota(341).Nota, Nota(104).Nota});
  testsupport::ScriptedDialogs dialogos;
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                  "O título referente a nota 3002 não esta relacionado a nenhum banco!");
  Janela()->Faturamento = 1;
  EXPECT_THROW(janela->GerenciarGeracaoBoleto(opVisualizar, false, false), rtl::EAbort);
  // The invoice before it keeps its slips, each committed with its number.
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM ZELTA_FIN.TITULO_RECEBER_BOLETO"), 2);
}

TEST_F(BoletoTest, NotAuthorisedTitlesGoWhenOnlyTheTypeableLineIsWanted) {
  Exec("UPDATE ZELTA_FIN.TITULO_RECEBER SET SITUACAO_APROVACAO = 'P'");
  Notas({Nota(341).Nota});
  Janela()->Faturamento = 1;
  EXPECT_TRUE(janela->GerenciarGeracaoBoleto(opVisualizar, false, true));
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM ZELTA_FIN.TITULO_RECEBER_BOLETO"), 2);
}

TEST_F(BoletoTest, InsideTheCallersTransactionNothingIsCommitted) {
  Notas({Nota(341).Nota, Nota(001).Nota});
  const char* contadores =
      "SELECT SUM(NUMERO_BOLETO) FROM ZELTA_FIN.CONTA_CORRENTE WHERE CODIGO_BANCO IN (341, 1)";
  const long long antes = Conta(contadores);
  db().StartTransaction();
  Janela()->Faturamento = 1;
  ASSERT_TRUE(janela->GerenciarGeracaoBoleto(opEnviar, true, false));
  EXPECT_TRUE(db().InTransaction());
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM ZELTA_FIN.TITULO_RECEBER_BOLETO"), 4);
  EXPECT_GT(Conta("SELECT COUNT(*) FROM ZELTA.NOTIFICACAO"), 0);
  db().Rollback();
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM ZELTA_FIN.TITULO_RECEBER_BOLETO"), 0);
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM ZELTA.NOTIFICACAO"), 0);
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM ZELTA_FIN.TITULO_RECEBER WHERE NUMERO_TITULO_BANCO IS NOT"
                  " NULL"),
            0);
  EXPECT_EQ(Conta(contadores), antes);
}

TEST_F(BoletoTest, AFailureAtTheThirdTitleKeepsTwoSlipsAndNoNumberForTheThird) {
  data::StoredCodeRegistry& reg = db().StoredCode();
  data::StoredRoutine original = *reg.Find("ZELTA_FIN.PKG_TITULO_RECEBER.GERANOSSONUMERO");
  int chamadas = 0;
  reg.Register("ZELTA_FIN.PKG_TITULO_RECEBER.GERANOSSONUMERO", [&](data::StoredCall& c) {
    original(c);
    if (++chamadas == 3) data::RaiseApplicationError(20001, "Falha na cobrança.");
    return rtl::Variant();
  });
  Notas({Nota(341).Nota, Nota(104).Nota});
  Janela()->Faturamento = 1;
  EXPECT_THROW(janela->GerenciarGeracaoBoleto(opVisualizar, false, false), std::exception);
  reg.Register("ZELTA_FIN.PKG_TITULO_RECEBER.GERANOSSONUMERO", original);
  EXPECT_FALSE(db().InTransaction());
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM ZELTA_FIN.TITULO_RECEBER_BOLETO"), 2);
  EXPECT_TRUE(Scalar("SELECT NUMERO_TITULO_BANCO FROM ZELTA_FIN.TITULO_RECEBER WHERE"
                     " SEQUENCIAL_TITULO_RECEBER = :T",
                     {{"T", static_cast<long long>(Nota(104).Titulos[0])}})
                  .IsNull());
  EXPECT_EQ(Conta("SELECT NUMERO_BOLETO FROM ZELTA_FIN.CONTA_CORRENTE WHERE CODIGO_BANCO = 104"
                  " AND NOME LIKE 'COBRAN%104'"),
            1000);
}

TEST_F(BoletoTest, SlipsStoredBeforeAreNeitherRedrawnNorPrintedWhenOnlyNewOnesAreSent) {
  Notas({Nota(341).Nota});
  Janela()->Faturamento = 1;
  ASSERT_TRUE(janela->GerenciarGeracaoBoleto(opVisualizar, false, false));
  janela->Faturamento = 0;
  janela->SetEnviaBoletoApenasSeNaoExistir(1);
  EXPECT_TRUE(janela->GerenciarGeracaoBoleto(opEnviar, true, false));
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM ZELTA_FIN.TITULO_RECEBER_BOLETO"), 2);
  EXPECT_TRUE(lancados.empty()) << "the last title had a slip: no merge, no print";
}

TEST_F(BoletoTest, ResendingAStoredSlipQueuesItsNoticeWithoutANewNumber) {
  Notas({Nota(341).Nota});
  Janela()->Faturamento = 1;
  ASSERT_TRUE(janela->GerenciarGeracaoBoleto(opVisualizar, false, false));
  const auto numero = Conta(
      "SELECT NUMERO_BOLETO FROM ZELTA_FIN.CONTA_CORRENTE WHERE"
      " CODIGO_BANCO = 341 AND NOME = 'COBRANÇA 341'");
  ASSERT_TRUE(janela->GerenciarGeracaoBoleto(opReenviar, true, false));
  EXPECT_EQ(Conta("SELECT NUMERO_BOLETO FROM ZELTA_FIN.CONTA_CORRENTE WHERE CODIGO_BANCO = 341"
                  " AND NOME = 'COBRANÇA 341'"),
            numero);
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM ZELTA_FIN.TITULO_RECEBER_BOLETO"), 2);
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM ZELTA.NOTIFICACAO"), 2);
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM ZELTA.NOTIFICACAO_ANEXO"), 2);
}

TEST_F(BoletoTest, ASupplierAuthorisationStopsRegeneratingForTheRestOfTheRun) {
  Titulos({Nota(341).Titulos[0], Nota(341).Titulos[1]});
  auto* j = Janela();
  j->ImpressaoBoletoPelaTelaTituloReceber = true;
  const rtl::TDateTime hoje = rtl::DateOf(rtl::Now());
  ASSERT_TRUE(j->GerarBoleto("M", "I", 0, hoje, "", false, false, false));
  ASSERT_EQ(Conta("SELECT COUNT(*) FROM ZELTA_FIN.TITULO_RECEBER_BOLETO"), 2);
  ASSERT_TRUE(j->GerarBoleto("M", "I", 0, hoje, "nova via", true, false, false));
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM ZELTA_FIN.TITULO_RECEBER_BOLETO"), 4) << "regenerated";
  Exec(
      "UPDATE ZELTA_FIN.TITULO_RECEBER SET SUPPLIER_CODIGO_AUTORIZACAO = 'AUT-1' WHERE"
      " SEQUENCIAL_TITULO_RECEBER = :T",
      {{"T", static_cast<long long>(Nota(341).Titulos[0])}});
  ASSERT_TRUE(j->GerarBoleto("M", "I", 0, hoje, "nova via", true, false, false));
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM ZELTA_FIN.TITULO_RECEBER_BOLETO"), 4)
      << "neither the authorised title nor the one after it is drawn again";
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM ZELTA_FIN.TITULO_RECEBER_BOLETO WHERE JUSTIFICATIVA ="
                  " 'nova via' AND ORIGEM = 'M'"),
            2);
}

TEST_F(BoletoTest, ATitleTheKindKeepsFromBillingIsStoredButNeitherMailedNorPrinted) {
  Exec("UPDATE ZELTA_FIN.ESPECIE_COBRANCA SET NAO_EMITE_BOLETO_FATURAMENTO = 1");
  Notas({Nota(341).Nota});
  EXPECT_TRUE(Janela()->GerenciarGeracaoBoleto(opEnviar, true, false));
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM ZELTA_FIN.TITULO_RECEBER_BOLETO"), 2);
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM ZELTA.NOTIFICACAO"), 0);
  EXPECT_TRUE(lancados.empty());
}

}  // namespace

namespace {

// An e-document manager window showing with these tabs.
void JanelaEdoc(bool nfe, bool nfse) {
  DefineJanelaEdocNativo([nfe, nfse] {
    TJanelaEdoc j;
    j.Exibindo = true;
    j.AbaNFeVisivel = nfe;
    j.AbaNFSeVisivel = nfse;
    return std::optional<TJanelaEdoc>(j);
  });
}

TEST_F(BoletoTest, TheEDocumentWindowsUseTheStandaloneQuery) {
  JanelaEdoc(true, false);
  Notas({Nota(341).Nota, Nota(237).Nota});
  Janela()->SetEnviaBoletoApenasSeNaoExistir(1);
  EXPECT_TRUE(janela->GerenciarGeracaoBoleto(opEnviar, true, false));
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM ZELTA_FIN.TITULO_RECEBER_BOLETO WHERE ORIGEM = 'A'"), 4);
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM ZELTA.NOTIFICACAO"), 4);
  ASSERT_EQ(lancados.size(), 1u) << "new slips are printed at the end";
  EXPECT_EQ(lancados[0].front(), "lp");
}

TEST_F(BoletoTest, AServiceInvoicePreviewSelectsByTitle) {
  JanelaEdoc(false, true);
  Notas({Nota(341).Nota});
  Titulos({Nota(104).Titulos[0]});
  EXPECT_TRUE(Janela()->GerenciarGeracaoBoleto(opVisualizar, false, false));
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM ZELTA_FIN.TITULO_RECEBER_BOLETO WHERE ORIGEM = 'M' AND"
                  " SEQUENCIAL_TITULO_RECEBER = :T",
                  {{"T", static_cast<long long>(Nota(104).Titulos[0])}}),
            1);
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM ZELTA_FIN.TITULO_RECEBER_BOLETO"), 1);
}

}  // namespace

namespace {

TEST_F(BoletoTest, TheWindowIsMadeWithItsDefaultsAndNeverShown) {
  NotificacaoLogada = true;
  Exec(
      "UPDATE ZELTA.CONFIG_ZELTA SET CALCULO_FATURAMENTO = 'METODO_E', CALCULO_MORA = 'METODO_C',"
      " CALCULO_MULTA = 'METODO_A'");
  auto* j = Janela();
  EXPECT_FALSE(NotificacaoLogada) << "a new window clears the notice-logged flag";
  EXPECT_EQ(j->Caption(), "Detalhe Nota Faturada");
  EXPECT_EQ(j->Faturamento, 0);
  EXPECT_EQ(j->Imprimir, 1);
  EXPECT_EQ(j->Empresa, 0);
  EXPECT_EQ(j->ID_SERASA_PEFIN_ITEM, 0);
  EXPECT_FALSE(j->ImpressaoBoletoPelaTelaTituloReceber);
  EXPECT_EQ(j->Metodo_Faturamento, "METODO_E");
  EXPECT_EQ(j->Calculo_Mora, "METODO_C");
  EXPECT_EQ(j->Calculo_Multa, "METODO_A");
  EXPECT_NE(j->sql_boleto_laser.find("/*CRITERIO-00(I)*/"), std::string::npos);
  EXPECT_NE(j->sql_boleto_avulso, j->sql_boleto_laser);
  Notas({Nota(341).Nota});
  j->Faturamento = 1;
  EXPECT_TRUE(j->GerenciarGeracaoBoleto(opVisualizar, false, false));
  EXPECT_FALSE(j->Visible());
}

TEST_F(BoletoTest, UnderMethodEABankWithoutObservationTellsTheFineAndProtest) {
  Exec("UPDATE ZELTA.CONFIG_ZELTA SET CALCULO_FATURAMENTO = 'METODO_E'");
  Titulos({Nota(399).Titulos[0]});
  auto* j = Janela();
  j->ImpressaoBoletoPelaTelaTituloReceber = true;
  ASSERT_TRUE(j->GerarBoleto("M", "I", 0, rtl::DateOf(rtl::Now()), "", true, false, false));
  EXPECT_EQ(j->bltBoleto->EspecieDocumento, edFatura);
  EXPECT_EQ(j->bltBoleto->Instrucoes.Lines(),
            (std::vector<std::string>{"Apos o vencimento cobrar 2%",
                                      "***Ordem de pagamento nao quita o boleto***",
                                      "Sujeito a protesto apos 03 dias do vencimento"}));
}

}  // namespace

namespace {

TEST_F(BoletoTest, TheStandaloneQueryTakesDaycovalDataFromTheCollectionParameters) {
  JanelaEdoc(true, false);
  const auto daycoval = Scalar(
      "SELECT SEQUENCIAL_CONTA_CORRENTE FROM ZELTA_FIN.CONTA_CORRENTE"
      " WHERE CODIGO_BANCO = 707");
  const auto titulo = Nota(237).Titulos[0];
  Exec(
      "UPDATE ZELTA_FIN.TITULO_RECEBER SET CODIGO_BANCO = 707, SEQUENCIAL_CONTA_CORRENTE = :C,"
      " SEQ_CONTA_CORRESPONDENTE = NULL WHERE SEQUENCIAL_TITULO_RECEBER = :T",
      {{"C", daycoval}, {"T", static_cast<long long>(titulo)}});
  Exec(
      "INSERT INTO ZELTA_FIN.PARAMETROS_COBRANCA (SEQUENCIAL_CONTA_CORRENTE, CODIGO_OPERACAO,"
      " CODIGO_CEDENTE, DIGITO_CEDENTE) VALUES (:C, '121', '4455667', '3')",
      {{"C", daycoval}});
  Titulos({titulo});
  auto* j = Janela();
  j->ImpressaoBoletoPelaTelaTituloReceber = true;
  ASSERT_TRUE(j->GerarBoleto("M", "I", 0, rtl::DateOf(rtl::Now()), "", true, false, false));
  EXPECT_EQ(j->bltBoleto->Cedente.CodigoCedente, "004455667");
  EXPECT_EQ(j->bltBoleto->Cedente.DigitoCodigoCedente, "3");
  EXPECT_EQ(j->bltBoleto->Cedente.CodigoConvenio, "121");
}

}  // namespace
