// Stored slips loaded back, printed and merged, and the e-mail notices of slips.
#include <sys/stat.h>

#include <fstream>

#include "tests/finance/slips/BoletoFixture.h"

namespace {

using vcl::DialogKind;

class SlipStore : public BoletoTest {
 protected:
  // A stored slip of the title with that content, name and creation time.
  void Armazena(std::int64_t titulo, const std::string& conteudo, const std::string& nome,
                double dias) {
    Exec(
        "INSERT INTO ZELTA_FIN.TITULO_RECEBER_BOLETO (ID_TITULO_RECEBER_BOLETO,"
        " SEQUENCIAL_TITULO_RECEBER, NOME_ARQUIVO, BOLETO_IMPRESSO, USUARIO_CRIACAO,"
        " DATA_CRIACAO, ORIGEM) VALUES (ZELTA_FIN.SQ_TITULO_RECEBER_BOLETO.NEXTVAL, :T, :N, :B,"
        " USER, SYSDATE - :D, 'M')",
        {{"T", static_cast<long long>(titulo)},
         {"N", nome},
         {"B", rtl::Variant(rtl::Bytes(conteudo.begin(), conteudo.end()))},
         {"D", dias}});
  }
  static std::string Le(const std::string& caminho) {
    std::ifstream f(caminho, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
  }
};

TEST_F(SlipStore, TheNewestSlipIsLoadedForItsOwnerAlone) {
  const auto titulo = Nota(341).Titulos[0];
  Armazena(titulo, "%PDF antigo", "antigo.pdf", 3);
  Armazena(titulo, "%PDF novo", "novo.pdf", 1);
  Armazena(titulo, "%PDF velho", "velho.pdf", 5);
  const std::string caminho = TF_eDocImpressaoBoleto::carregarBoleto(titulo);
  EXPECT_EQ(caminho, pasta + "/novo.pdf");
  EXPECT_EQ(Le(caminho), "%PDF novo");
  struct stat st {};
  ASSERT_EQ(::stat(caminho.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_EQ(TF_eDocImpressaoBoleto::carregarBoleto(Nota(104).Titulos[0]), "") << "none stored";
}

TEST_F(SlipStore, BlankAndUnsafeNamesStayInTheTemporaryFolder) {
  struct Caso {
    const char* nome;
    const char* esperado;  // "" the fallback name
  } casos[] = {{"  ", ""},
               {"..", ""},
               {"../../etc/boleto.pdf", "..-..-etc-boleto.pdf"},
               {"a:b*c?.pdf", "a-b-c-.pdf"}};
  const auto titulo = Nota(341).Titulos[0];
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Exec("DELETE FROM ZELTA_FIN.TITULO_RECEBER_BOLETO");
    Armazena(titulo, "%PDF", c.nome, 1);
    const std::string caminho = TF_eDocImpressaoBoleto::carregarBoleto(titulo);
    ASSERT_EQ(caminho.rfind(pasta + "/", 0), 0u) << caminho;
    const std::string nome = caminho.substr(pasta.size() + 1);
    if (*c.esperado) {
      EXPECT_EQ(nome, c.esperado);
    } else {
      EXPECT_EQ(nome.rfind("Tit" + std::to_string(titulo), 0), 0u) << nome;
      EXPECT_EQ(nome.substr(nome.size() - 4), ".pdf");
    }
    EXPECT_EQ(Le(caminho), "%PDF");
  }
}

TEST_F(SlipStore, AStoredSlipIsOpenedOrPrintedByTheDesktop) {
  const auto titulo = Nota(341).Titulos[0];
  EXPECT_FALSE(TF_eDocImpressaoBoleto::ImprimeBoletoGerado(titulo, true));
  Armazena(titulo, "%PDF", "boleto.pdf", 1);
  EXPECT_TRUE(TF_eDocImpressaoBoleto::ImprimeBoletoGerado(titulo, true));
  EXPECT_TRUE(TF_eDocImpressaoBoleto::ImprimeBoletoGerado(titulo, false));
  ASSERT_EQ(lancados.size(), 2u);
  EXPECT_EQ(lancados[0], (std::vector<std::string>{"xdg-open", pasta + "/boleto.pdf"}));
  EXPECT_EQ(lancados[1].front(), "lp");
}

TEST_F(SlipStore, AFailingMergeOpensNothing) {
  std::ofstream(pasta + "/quebrado.pdf") << "isto não é um PDF";
  EXPECT_FALSE(Janela()->ImprimeBoletosGerados({pasta + "/quebrado.pdf"}));
  EXPECT_TRUE(lancados.empty());
}

TEST_F(SlipStore, PreviewUsersAlwaysGetTheMergedFileOpened) {
  Notas({Nota(341).Nota});
  Janela()->Faturamento = 1;
  ASSERT_TRUE(janela->GerenciarGeracaoBoleto(opVisualizar, false, false));
  const std::vector<std::string> arquivos = {
      TF_eDocImpressaoBoleto::carregarBoleto(Nota(341).Titulos[0])};
  struct Caso {
    const char* modo;
    int imprimir;
    const char* programa;
  } casos[] = {{"I", 1, "lp"}, {"I", 0, "xdg-open"}, {"V", 1, "xdg-open"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.modo) + std::to_string(c.imprimir));
    Exec(
        "UPDATE ZELTA_RH.FUNCIONARIO SET MODO_EMISSAO_DOCUMENTO_EDOC = :M WHERE USERNAME ="
        " 'MSILVA'",
        {{"M", std::string(c.modo)}});
    lancados.clear();
    janela->Imprimir = c.imprimir;
    EXPECT_TRUE(janela->ImprimeBoletosGerados(arquivos));
    ASSERT_EQ(lancados.size(), 1u);
    EXPECT_EQ(lancados[0].front(), c.programa);
    EXPECT_EQ(lancados[0].back(), pasta + "/Merge.pdf");
  }
}

TEST_F(SlipStore, TheNoticeCarriesTheSlipWithTheTemplateFilledIn) {
  Notas({Nota(341).Nota});
  EXPECT_TRUE(Janela()->GerenciarGeracaoBoleto(opEnviar, true, false));
  data::TQuery q(&db());
  q.SetSQLText(
      "SELECT N.ID_NOTIFICACAO, N.REMETENTE, N.DESTINATARIO, N.ASSUNTO, N.MENSAGEM, N.TABELA,"
      " N.CHAVE, N.CODIGO_EMPRESA, N.ENVIADO, A.NOME_ARQUIVO, A.ANEXO"
      " FROM ZELTA.NOTIFICACAO N, ZELTA.NOTIFICACAO_ANEXO A"
      " WHERE A.ID_NOTIFICACAO = N.ID_NOTIFICACAO ORDER BY N.ID_NOTIFICACAO");
  q.Open();
  ASSERT_FALSE(q.Eof());
  const auto titulo = Nota(341).Titulos[0];
  EXPECT_EQ(q.FieldByName("REMETENTE")->AsString(), "financeiro@valetaquari.com.br");
  EXPECT_EQ(q.FieldByName("DESTINATARIO")->AsString(), "financeiro@boacarne.com.br");
  EXPECT_EQ(q.FieldByName("ASSUNTO")->AsString(), "Boleto da NF 3001");
  const std::string mensagem = q.FieldByName("MENSAGEM")->AsString();
  const std::string arquivo = q.FieldByName("NOME_ARQUIVO")->AsString();
  EXPECT_EQ(mensagem, "Prezado cliente Açougue Boa Carne Ltda, segue o boleto com vencimento em " +
                          rtl::DateToStr(Scalar("SELECT DATA_VENCIMENTO FROM"
                                                " ZELTA_FIN.TITULO_RECEBER WHERE"
                                                " SEQUENCIAL_TITULO_RECEBER = :T",
                                                {{"T", static_cast<long long>(titulo)}})
                                             .AsDateTime()) +
                          " (anexo: " + arquivo +
                          "). Frigorífico Vale do Taquari Ltda - Filial Lajeado");
  EXPECT_EQ(q.FieldByName("TABELA")->AsString(), "ZELTA_FIN.TITULO_RECEBER");
  EXPECT_EQ(q.FieldByName("CHAVE")->AsString(), std::to_string(titulo));
  EXPECT_EQ(q.FieldByName("ENVIADO")->AsInteger(), 0);
  EXPECT_EQ(q.FieldByName("ANEXO")->AsBytes(), BoletoArmazenado(titulo));
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM ZELTA.NOTIFICACAO"), 2);
}

TEST_F(SlipStore, NoticesOnlyForCompaniesThatMailSlips) {
  const auto titulo = Nota(341).Titulos[0];
  EXPECT_TRUE(Janela()->GerarNotificacaoEnvioBoleto(titulo, false));
  Exec("UPDATE ZELTA_FIN.PARAMETROS SET ENVIAR_EMAIL_BOLETO = 0");
  EXPECT_TRUE(janela->GerarNotificacaoEnvioBoleto(titulo, true));
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM ZELTA.NOTIFICACAO"), 0);
}

TEST_F(SlipStore, MissingSenderAndRecipientsAreLoggedOncePerRun) {
  std::vector<std::string> log;
  DefineJanelaEdocServidor([&log] {
    TJanelaEdoc j;
    j.Exibindo = true;
    j.exibirLog = [&log](const std::string& texto, vcl::TColor cor) {
      EXPECT_EQ(cor, vcl::clRed);
      log.push_back(texto);
    };
    return std::optional<TJanelaEdoc>(j);
  });
  Exec("UPDATE ZELTA.PROCESSO_NOTIFICACAO SET REMETENTE_DEFAULT = NULL");
  Exec("DELETE FROM ZELTA_VEN.ENTIDADE_EMAIL WHERE TIPO_MAIL = 'FI'");
  const auto nf = Scalar(
      "SELECT ID_NOTA_FISCAL FROM ZELTA_MAT.NOTA_SAIDA WHERE"
      " SEQUENCIAL_NOTA_SAIDA = :N",
      {{"N", static_cast<long long>(Nota(341).Nota)}});
  Exec(
      "UPDATE ZELTA_NFE.NOTA_FISCAL SET SITUACAO = 'A', NUMERO_DOCUMENTO = 3001, SERIE = '1'"
      " WHERE ID_NOTA_FISCAL = :I",
      {{"I", nf}});
  auto* j = Janela();
  EXPECT_FALSE(j->GerarNotificacaoEnvioBoleto(Nota(341).Titulos[0], true));
  EXPECT_TRUE(j->GerarNotificacaoEnvioBoleto(Nota(341).Titulos[1], true));
  EXPECT_EQ(log,
            (std::vector<std::string>{
                "É necessário informar o email do remetente(Processo Notificação 1) para a NFe "
                "3001 série 1",
                "É necessário informar o email do destinatário(Grupo Financeiro dos emails da "
                "Entidade) para a NFe 3001 série 1"}));
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM ZELTA.NOTIFICACAO"), 0);
}

TEST_F(SlipStore, ACompanyWithoutNoticeSettingsIsTold) {
  Exec("UPDATE ZELTA_FIN.PARAMETROS SET ID_AUTO_TEXTO = NULL");
  Exec("DELETE FROM ZELTA_FIN.CLIENTE WHERE CODIGO_CLIENTE = :C",
       {{"C", Scalar("SELECT CODIGO_CLIENTE FROM ZELTA_FIN.TITULO_RECEBER WHERE"
                     " SEQUENCIAL_TITULO_RECEBER = :T",
                     {{"T", static_cast<long long>(Nota(341).Titulos[0])}})}});
  testsupport::ScriptedDialogs dialogos;
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                  "ATENÇÃO! Esta empresa não está com parâmetros de Notificação configurados.");
  EXPECT_TRUE(Janela()->GerarNotificacaoEnvioBoleto(Nota(341).Titulos[0], true));
  janela->ImpressaoBoletoPelaTelaTituloReceber = true;
  EXPECT_THROW(janela->GerarNotificacaoEnvioBoleto(Nota(341).Titulos[0], true), rtl::Exception);
}

TEST_F(SlipStore, ACreditBureauSlipIsStoredOnItsItemOnly) {
  const auto titulo = Nota(341).Titulos[0];
  Exec(
      "INSERT INTO ZELTA_FIN.SERASA_PEFIN_ITEM (ID_SERASA_PEFIN_ITEM, SEQUENCIAL_TITULO_RECEBER)"
      " VALUES (77, :T)",
      {{"T", static_cast<long long>(titulo)}});
  Titulos({titulo});
  auto* j = Janela();
  j->ID_SERASA_PEFIN_ITEM = 77;
  j->ImpressaoBoletoPelaTelaTituloReceber = true;
  ASSERT_TRUE(j->GerarBoleto("M", "I", 0, rtl::DateOf(rtl::Now()), "", true, false, false));
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM ZELTA_FIN.TITULO_RECEBER_BOLETO"), 0);
  EXPECT_TRUE(Scalar("SELECT LINHA_DIGITAVEL_BOLETO FROM ZELTA_FIN.TITULO_RECEBER WHERE"
                     " SEQUENCIAL_TITULO_RECEBER = :T",
                     {{"T", static_cast<long long>(titulo)}})
                  .IsNull());
  data::TQuery q(&db());
  q.SetSQLText("SELECT * FROM ZELTA_FIN.SERASA_PEFIN_ITEM WHERE ID_SERASA_PEFIN_ITEM = 77");
  q.Open();
  EXPECT_EQ(q.FieldByName("LINHA_DIGITAVEL")->AsString().size(), 54u);
  EXPECT_EQ(q.FieldByName("LINHA_INSTRUCAO_1")->AsString(),
            "Após o vencimento cobrar multa de 2,00%.");
  EXPECT_FALSE(q.FieldByName("LOCAL_PAGAMENTO")->AsString().empty());
  EXPECT_NE(TextoPdf(q.FieldByName("BOLETO_IMPRESSO")->AsBytes())
                .find(q.FieldByName("LINHA_DIGITAVEL")->AsString()),
            std::string::npos);
}

}  // namespace
