// The approved slip-parameter check: fingerprints refreshed while a pair is in homologation,
// divergences of an approved pair, the refused slip and the divergence report.
#include "finance/slips/HomologacaoBoleto.h"
#include "finance/slips/U_Rel_DivergenciaHomologacao.h"
#include "frame/reports/U_Preview.h"
#include "platform/vcl/Simulate.h"
#include "tests/finance/slips/BoletoFixture.h"
#include "tests/support/Screenshot.h"

namespace {

using vcl::DialogKind;

class Homologacao : public BoletoTest {
 protected:
  Homologacao() {
    conta = Scalar(
                "SELECT SEQUENCIAL_CONTA_CORRENTE FROM ZELTA_FIN.CONTA_CORRENTE WHERE NOME ="
                " 'COBRANÇA 341'")
                .AsInteger();
  }
  void Par(const char* homologado, const char* chave = nullptr) {
    Exec(
        "INSERT INTO ZELTA_FIN.HOMOLOGACAO_BOLETO (ID_HOMOLOGACAO_BOLETO, ID_ESPECIE_COBRANCA,"
        " SEQUENCIAL_CONTA_CORRENTE, HOMOLOGADO, CHAVE_BOLETO) VALUES (1, 1, :C, :H, :K)",
        {{"C", conta},
         {"H", homologado ? rtl::Variant(std::string(homologado)) : rtl::Variant()},
         {"K", chave ? rtl::Variant(std::string(chave)) : rtl::Variant()}});
  }
  // One title of the receivables screens; true when its slip was stored.
  bool Gera(std::int64_t titulo) {
    Titulos({titulo});
    auto* j = Janela();
    j->ImpressaoBoletoPelaTelaTituloReceber = true;
    EXPECT_TRUE(j->GerarBoleto("M", "I", 0, rtl::DateOf(rtl::Now()), "", true, false, false));
    return Conta(
               "SELECT COUNT(*) FROM ZELTA_FIN.TITULO_RECEBER_BOLETO WHERE"
               " SEQUENCIAL_TITULO_RECEBER = :T",
               {{"T", static_cast<long long>(titulo)}}) > 0;
  }
  std::vector<std::string> CamposArmazenados() {
    return SeparaCamposChave(EmbaralhaTexto("D", DoPar("CHAVE_BOLETO").AsString(), ""));
  }
  // A column of the pair this test writes (the demo has an approved pair of its own).
  rtl::Variant DoPar(const std::string& coluna) {
    return Scalar("SELECT " + coluna +
                  " FROM ZELTA_FIN.HOMOLOGACAO_BOLETO WHERE ID_HOMOLOGACAO_BOLETO = 1");
  }
  struct Divergencia {
    std::string campo, antigo, novo;
    bool operator==(const Divergencia&) const = default;
  };
  std::vector<Divergencia> Divergencias() {
    data::TQuery q(&db());
    q.SetSQLText(
        "SELECT CAMPO_ALTERADO, VALOR_ANTIGO, VALOR_NOVO FROM"
        " ZELTA_FIN.DIVERGENCIA_HOMOLOGACAO_BOLETO ORDER BY CAMPO_ALTERADO");
    q.Open();
    std::vector<Divergencia> r;
    for (; !q.Eof(); q.Next())
      r.push_back({q.FieldByName("CAMPO_ALTERADO")->AsString(),
                   q.FieldByName("VALOR_ANTIGO")->AsString(),
                   q.FieldByName("VALOR_NOVO")->AsString()});
    return r;
  }
  // The refusal as the clerk sees it: the message, then the report, closed.
  void EsperaRecusa(testsupport::ScriptedDialogs& dialogos, std::string* textoRelatorio) {
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                    "Chave inválida! Não é possível gerar o boleto porque a parametrização "
                    "homologada foi alterada!");
    dialogos.Modal("F_Preview", [this, textoRelatorio](vcl::TForm& form) {
      auto& f = dynamic_cast<TF_Preview&>(form);
      auto* relatorio = dynamic_cast<TF_Rel_DivergenciaHomologacao*>(f.Owner());
      ASSERT_NE(relatorio, nullptr);
      testsupport::Screenshot(f, "DivergenciaHomologacao");
      testsupport::Screenshot(relatorio->Documento.Pages.at(0), "DivergenciaHomologacaoPagina");
      const std::string pdf = pasta + "/divergencias.pdf";
      print::SalvaPdf(relatorio->Documento, pdf);
      *textoRelatorio = CommandOutput("pdftotext -layout '" + pdf + "' -");
      vcl::UserClick(f.B_Sair);
    });
  }
  long long conta = 0;
};

TEST_F(Homologacao, APairInHomologationRefreshesItsFingerprintWithEachSlip) {
  Par(nullptr);
  testsupport::ScriptedDialogs dialogos;
  dialogos.Expect(DialogKind::MessageBox, vcl::mrOk, "ATENÇÃO! Conta Corrente em Homologação!");
  ASSERT_TRUE(Gera(Nota(341).Titulos[0]));
  EXPECT_EQ(dialogos.Shown().at(0).caption, ".:: Advertência ::.");
  const auto campos = CamposArmazenados();
  ASSERT_EQ(campos.size(), 58u);
  EXPECT_EQ(campos[8], "09");   // Carteira
  EXPECT_EQ(campos[10], "DM");  // Espécie Boleto
  EXPECT_EQ(campos[11], "COBRANÇA 341");
  EXPECT_EQ(campos[19], "1234567-8");
  EXPECT_EQ(campos[24], std::to_string(conta));
  EXPECT_EQ(campos[34], "5");  // Dias Protesto
  EXPECT_EQ(campos[42].rfind("Após o vencimento", 0), 0u);
  EXPECT_EQ(campos[43], "68");  // Posto Agência
  EXPECT_EQ(campos[46], "0057");
  EXPECT_EQ(campos[52], "1");  // Desconto Abatimento Boleto
  EXPECT_EQ(campos[54], "99999999");
  EXPECT_EQ(DoPar("HOMOLOGADO").AsInteger(), 0);
  EXPECT_EQ(DoPar("VERSAO_CHAVE_BOLETO").AsInteger(), 1);
  EXPECT_EQ(DoPar("USUARIO_CHAVE_BOLETO").AsString(), "MSILVA");
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM ZELTA_FIN.HISTORICO_HOMOLOGACAO WHERE TIPO = 'B'"
                  " AND SEQUENCIAL_TITULO_RECEBER = :T AND SEQUENCIAL_CONTA_CORRENTE = :C",
                  {{"T", static_cast<long long>(Nota(341).Titulos[0])}, {"C", conta}}),
            1);
  EXPECT_TRUE(Divergencias().empty());
  EXPECT_FALSE(janela->VDivergenciaHomologacao);
}

TEST_F(Homologacao, ChangedProtestDaysOfAnApprovedPairRefuseTheSlipAndAreReported) {
  Par(nullptr);
  {
    testsupport::ScriptedDialogs dialogos;
    dialogos.Expect(DialogKind::MessageBox, vcl::mrOk, "Homologação");
    ASSERT_TRUE(Gera(Nota(341).Titulos[0]));
  }
  Exec("UPDATE ZELTA_FIN.HOMOLOGACAO_BOLETO SET HOMOLOGADO = 1");
  Exec("UPDATE ZELTA_FIN.CARTEIRA SET DIAS_PROTESTO = 10");
  // Another clerk's result stays.
  Exec(
      "INSERT INTO ZELTA_FIN.DIVERGENCIA_HOMOLOGACAO_BOLETO (SEQUENCIAL_CONTA_CORRENTE,"
      " ID_ESPECIE_COBRANCA, SEQUENCIAL_TITULO_RECEBER, CAMPO_ALTERADO, VALOR_ANTIGO, VALOR_NOVO)"
      " VALUES (:C, 1, :T, 'Carteira', '09', '10')",
      {{"C", conta}, {"T", static_cast<long long>(Nota(104).Titulos[0])}});
  const auto titulo = Nota(341).Titulos[1];
  std::string relatorio;
  testsupport::ScriptedDialogs dialogos;
  EsperaRecusa(dialogos, &relatorio);
  EXPECT_FALSE(Gera(titulo));
  EXPECT_TRUE(janela->VDivergenciaHomologacao);
  EXPECT_TRUE(Scalar("SELECT NUMERO_TITULO_BANCO FROM ZELTA_FIN.TITULO_RECEBER WHERE"
                     " SEQUENCIAL_TITULO_RECEBER = :T",
                     {{"T", static_cast<long long>(titulo)}})
                  .IsNull())
      << "no number for a refused slip";
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM ZELTA.NOTIFICACAO"), 0);
  const auto rows = Divergencias();
  EXPECT_EQ(rows,
            (std::vector<Divergencia>{{"Carteira", "09", "10"}, {"Dias Protesto", "5", "10"}}));
  for (const char* texto : {"Divergências Homologação Boleto", "Dias Protesto", "Campo Alterado",
                            "Valor Antigo", "Valor Novo", "Banco:", "341 - BANCO ITAU S.A.",
                            "Conta Corrente:", "12345-7 - COBRANÇA 341", "Usuário: MSILVA"})
    EXPECT_NE(relatorio.find(texto), std::string::npos) << texto << "\n" << relatorio;
}

TEST_F(Homologacao, ChangesInTheNumberOfFieldsAreOneRowAndAWarning) {
  struct Caso {
    const char* nome;
    const char* chave;  // stored, before scrambling ("" none)
    const char* observacao;
    const char* antigo;
    const char* novo;
  } casos[] = {{"sem_chave", "", nullptr, "-1", "57"},
               {"barra_na_observacao", "*", "Multa | juros.", "57", "58"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Exec("DELETE FROM ZELTA_FIN.HOMOLOGACAO_BOLETO");
    Exec("DELETE FROM ZELTA_FIN.TITULO_RECEBER_BOLETO");
    Par(nullptr);
    if (*c.chave == '*') {
      testsupport::ScriptedDialogs dialogos;
      dialogos.Expect(DialogKind::MessageBox, vcl::mrOk, "Homologação");
      ASSERT_TRUE(Gera(Nota(341).Titulos[0]));
    }
    Exec("UPDATE ZELTA_FIN.HOMOLOGACAO_BOLETO SET HOMOLOGADO = 1");
    if (c.observacao)
      Exec("UPDATE ZELTA_FIN.BANCO SET OBSERVACAO_BOLETO = :O WHERE CODIGO_BANCO = 341",
           {{"O", std::string(c.observacao)}});
    std::string relatorio;
    testsupport::ScriptedDialogs dialogos;
    dialogos.Expect(DialogKind::MessageBox, vcl::mrOk,
                    "Houve Alteração na quantidade de registro que compõem a chave de "
                    "homologação!");
    EsperaRecusa(dialogos, &relatorio);
    EXPECT_FALSE(Gera(Nota(341).Titulos[1]));
    EXPECT_EQ(dialogos.Shown().at(0).caption, ".:: Erro ::.");
    EXPECT_EQ(Divergencias(),
              (std::vector<Divergencia>{{kRotuloQuantidadeChave, c.antigo, c.novo}}));
    EXPECT_NE(relatorio.find("ALTERAÇÃO NA QUANTIDADE"), std::string::npos);
  }
}

TEST_F(Homologacao, APairWithoutARowIsNotChecked) {
  ASSERT_TRUE(Gera(Nota(341).Titulos[0]));
  EXPECT_TRUE(Divergencias().empty());
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM ZELTA_FIN.HISTORICO_HOMOLOGACAO"), 0);
}

TEST_F(Homologacao, AnUnchangedApprovedPairPrintsItsSlip) {
  Par(nullptr);
  {
    testsupport::ScriptedDialogs dialogos;
    dialogos.Expect(DialogKind::MessageBox, vcl::mrOk, "Homologação");
    ASSERT_TRUE(Gera(Nota(341).Titulos[0]));
  }
  Exec("UPDATE ZELTA_FIN.HOMOLOGACAO_BOLETO SET HOMOLOGADO = 1");
  EXPECT_TRUE(Gera(Nota(341).Titulos[1]));
  EXPECT_TRUE(Divergencias().empty());
  EXPECT_FALSE(janela->VDivergenciaHomologacao);
}

TEST(ChaveBoleto, ScramblingKeepsTheFingerprint) {
  const std::string chave = "1|Após|x||5|";
  const std::string embaralhada = EmbaralhaTexto("E", chave, "");
  EXPECT_EQ(embaralhada.find_first_not_of("0123456789ABCDEFabcdef"), std::string::npos);
  EXPECT_EQ(EmbaralhaTexto("D", embaralhada, ""), chave);
  EXPECT_EQ(SeparaCamposChave("a|\r\nb||c"), (std::vector<std::string>{"a", "b", "", "c"}));
  EXPECT_TRUE(SeparaCamposChave("").empty());
}

}  // namespace
