// The cargo-insurance endorsement against the fake insurer, driven by the "Averbar Seguro"
// button of the CT-e tab: what each answer records on the CT-e's insurance row and its MDF-e,
// the retried withdrawals, and the outcomes that send or record nothing.
#include <memory>

#include "tests/edoc/CTeFixture.h"
#include "tests/support/FakeSeguradoraServer.h"

namespace {

using namespace vcl;
using testsupport::FakeSeguradoraServer;

class AverbacaoTest : public CTeTest {
 protected:
  std::string Seguro(std::int64_t cte, const std::string& coluna) {
    const rtl::Variant v =
        Scalar("SELECT " + coluna + " FROM ZELTA_FIS.CTE_SEGURO WHERE ID_CTE = :C", {{"C", cte}});
    return v.IsNull() ? std::string() : v.AsString();
  }
};

TEST_F(AverbacaoTest, EachAnswerOfTheInsurerIsRecordedAsItSays) {
  using Script = std::function<void(FakeSeguradoraServer&, const std::string& numero)>;
  struct Caso {
    const char* nome;
    const char* situacaoCTe;  // "A" endorse, "C" withdraw
    std::function<void(std::int64_t)> prepara;
    Script script;
    int chamadas;
    const char* averbacao;  // the insurance row's situation afterwards
    const char* numero;     // its endorsement number
    const char* log;        // a part of the log
    vcl::TColor cor;
  };
  const std::string hoje = rtl::FormatDateTime("dd/mm/yyyy", host_.Clock());
  const Caso casos[] = {
      {"averbado", "A",
       [this](std::int64_t c) {
         // A trip order of the CT-e insured with the same insurer gets the number too.
         Exec(
             "INSERT INTO ZELTA_FIS.CTE_VIAGEM_PEDIDO (ID_CTE_VIAGEM_PEDIDO, ID_CTE_VIAGEM,"
             " ID_CTE) VALUES (900, 1, :C)",
             {{"C", c}});
         Exec(
             "INSERT INTO ZELTA_FIS.CTE_VIAGEM_PEDIDO_SEGURO (ID_CTE_VIAGEM_PEDIDO_SEGURO,"
             " ID_CTE_VIAGEM_PEDIDO, ID_SEGURADORA) VALUES (900, 900, 1)");
       },
       [](FakeSeguradoraServer& s, const std::string& n) {
         s.Responde(FakeSeguradoraServer::Averbado(n, "P-1001"));
       },
       1, "A", "P-1001", "Averbado com Sucesso! Protocolo Averbação: P-1001", clGreen},
      {"erro", "A", nullptr,
       [](FakeSeguradoraServer& s, const std::string& n) {
         s.Responde(FakeSeguradoraServer::Erro(n, "123", "Valor acima do limite"));
       },
       1, "P", "", ". Erro: 123 | Valor acima do limite", clRed},
      {"erro 001", "A", nullptr,
       [](FakeSeguradoraServer& s, const std::string& n) {
         s.Responde(FakeSeguradoraServer::Erro(n, "001", "Documento já averbado", "P-0999"));
       },
       1, "A", "P-0999", "Protocolo Averbação: P-0999", clGreen},
      {"cancelamento", "C",
       [this](std::int64_t c) {
         Exec(
             "UPDATE ZELTA_FIS.CTE_SEGURO SET SITUACAO_AVERBACAO = 'A',"
             " NUMERO_AVERBACAO = 'P-1001', XML_RETORNO_AVERBACAO = '<x/>' WHERE ID_CTE = :C",
             {{"C", c}});
       },
       [](FakeSeguradoraServer& s, const std::string& n) {
         s.Responde(FakeSeguradoraServer::Averbado(n, "P-1001"));
       },
       1, "C", "P-1001", "Cancelamento Averbação com Sucesso!", clGreen},
      {"teste em homologação", "A", nullptr,
       [](FakeSeguradoraServer& s, const std::string& n) {
         s.Responde(FakeSeguradoraServer::Teste(n, "T-77"));
       },
       1, "A", "T-77", "Averbado com Sucesso! Protocolo Averbação: T-77", clGreen},
      {"teste em produção", "A",
       [this](std::int64_t) {
         Exec("UPDATE ZELTA_NFE.PARAMETROS SET AMBIENTE_CTE = 1 WHERE CODIGO_EMPRESA = 1");
       },
       [](FakeSeguradoraServer& s, const std::string& n) {
         s.Responde(FakeSeguradoraServer::Teste(n, "T-78"));
       },
       1, "P", "", "respondeu em ambiente de teste", clRed},
      {"sem seguro do emitente", "A",
       [this](std::int64_t c) {
         Exec("UPDATE ZELTA_FIS.CTE_SEGURO SET RESPONSAVEL_SEGURO = 0 WHERE ID_CTE = :C",
              {{"C", c}});
       },
       nullptr, 0, "P", "", "Iniciando processo de Averbação Seguro CTe...", clBlack},
      {"seguradora sem web service", "A",
       [this](std::int64_t) { Exec("UPDATE ZELTA_FIS.SEGURADORA SET UTILIZA_WEB_SERVICE = 0"); },
       nullptr, 0, "P", "", "Iniciando processo de Averbação Seguro CTe...", clBlack},
      {"resposta sem data", "A", nullptr,
       [](FakeSeguradoraServer& s, const std::string& n) {
         s.Responde(FakeSeguradoraServer::Averbado(n, "P-2002", "", ""));
       },
       1, "A", "P-2002", "Protocolo Averbação: P-2002", clGreen},
      {"falha SOAP", "A", nullptr,
       [](FakeSeguradoraServer& s, const std::string&) { s.RespondeFalha("Usuário inválido"); }, 1,
       "P", "", "Usuário inválido", clRed},
      {"seguradora fora do ar", "A", nullptr,
       [](FakeSeguradoraServer& s, const std::string&) { s.RespondeNada(); }, 1, "P", "", "",
       clRed},
  };
  int numero = 0;
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    Exec("UPDATE ZELTA_NFE.PARAMETROS SET AMBIENTE_CTE = 2 WHERE CODIGO_EMPRESA = 1");
    Exec("UPDATE ZELTA_FIS.SEGURADORA SET UTILIZA_WEB_SERVICE = 1");
    hostdb::TCTeDemo c;
    c.Numero = ++numero;
    c.Situacao = caso.situacaoCTe;
    const std::int64_t cte = Cte(c);
    Exec(
        "UPDATE ZELTA_FIS.CTE SET ARQUIVO_CTE = '<cteProc>autorizado</cteProc>',"
        " XML_CANCELAMENTO = '<procEventoCTe>cancelado</procEventoCTe>' WHERE ID_CTE = :C",
        {{"C", cte}});
    // The MDF-e that carries the CT-e; a withdrawal finds its endorsement listed there.
    Exec(
        "INSERT INTO ZELTA_FIS.MDFE_DOCUMENTO (ID_MDFE_DOCUMENTO, ID_MDFE, ID_CTE)"
        " VALUES (:C, :C, :C)",
        {{"C", cte}});
    Exec("INSERT INTO ZELTA_FIS.MDFE_SEGURO (ID_MDFE_SEGURO, ID_MDFE) VALUES (:C, :C)",
         {{"C", cte}});
    if (std::string(caso.situacaoCTe) == "C")
      Exec(
          "INSERT INTO ZELTA_FIS.MDFE_SEGURO_AVERBACAO (ID_MDFE_SEGURO_AVERBACAO,"
          " ID_MDFE_SEGURO, NUMERO_AVERBACAO) VALUES (:C, :C, 'P-1001')",
          {{"C", cte}});
    if (caso.prepara) caso.prepara(cte);
    FakeSeguradoraServer seguradora;
    // The fake insurer's own port (the demo has no endorsement service).
    Exec("UPDATE ZELTA.CONFIG_ZELTA SET URL_AVERBACAO_SEGURO = :U", {{"U", seguradora.Endereco()}});
    if (caso.script) caso.script(seguradora, std::to_string(c.Numero));
    NaAbaCTe({cte}, [&](TF_eDoc& j) {
      Marca(j, cte);
      UserClick(j.btnAverbarSeguroManual);
      if (*caso.log) {
        EXPECT_TRUE(LogTem(j, caso.log)) << Log(j);
        EXPECT_EQ(CorDaLinha(j, caso.log), caso.cor) << Log(j);
      } else {
        EXPECT_EQ(j.RichProgresso->LineAttributes(j.RichProgresso->Lines()->Count() - 1).Color,
                  clRed)
            << Log(j);
      }
      // The password is a setting: it never reaches the log.
      EXPECT_FALSE(LogTem(j, "segredo-demo"));
    });
    const auto chamadas = seguradora.Chamadas();
    ASSERT_EQ(static_cast<int>(chamadas.size()), caso.chamadas);
    if (caso.chamadas) {
      EXPECT_EQ(chamadas[0].Operacao, "averbaCTe20");
      EXPECT_EQ(chamadas[0].SoapAction, "\"urn:ATMWebSvr#averbaCTe20\"");
      EXPECT_NE(chamadas[0].ContentType.find("ISO-8859-1"), std::string::npos);
      EXPECT_EQ(chamadas[0].Usuario, "averba");
      EXPECT_EQ(chamadas[0].Senha, "segredo-demo");
      EXPECT_EQ(chamadas[0].CodAtm, "1234567");
      EXPECT_EQ(chamadas[0].Xml, std::string(caso.situacaoCTe) == "C"
                                     ? "<procEventoCTe>cancelado</procEventoCTe>"
                                     : "<cteProc>autorizado</cteProc>");
    }
    EXPECT_EQ(Seguro(cte, "SITUACAO_AVERBACAO"), caso.averbacao);
    if (*caso.numero) {
      EXPECT_EQ(Seguro(cte, "NUMERO_AVERBACAO"), caso.numero);
    }
    const std::int64_t listadas =
        Scalar("SELECT COUNT(*) FROM ZELTA_FIS.MDFE_SEGURO_AVERBACAO WHERE ID_MDFE_SEGURO = :C",
               {{"C", cte}})
            .AsInteger();
    if (std::string(caso.averbacao) == "A") {
      EXPECT_EQ(listadas, 1);  // the MDF-e lists the endorsement
      EXPECT_EQ(Seguro(cte, "USUARIO_AVERBACAO"), "MSILVA");
      const std::string data = rtl::FormatDateTime(
          "dd/mm/yyyy",
          Scalar("SELECT DATA_AVERBACAO FROM ZELTA_FIS.CTE_SEGURO WHERE ID_CTE = :C", {{"C", cte}})
              .AsDateTime());
      // The insurer's date; the earlier endorsement's for "001"; the server's clock without one.
      const std::string nome = caso.nome;
      EXPECT_EQ(data, nome == "resposta sem data" ? hoje
                      : nome == "erro 001"        ? "01/03/2024"
                                                  : "15/03/2024");
    }
    if (std::string(caso.averbacao) == "C") {
      EXPECT_EQ(listadas, 0);  // withdrawn from the MDF-e
    }
  }
  EXPECT_EQ(Scalar("SELECT NUMERO_AVERBACAO FROM ZELTA_FIS.CTE_VIAGEM_PEDIDO_SEGURO"
                   " WHERE ID_CTE_VIAGEM_PEDIDO_SEGURO = 900")
                .AsString(),
            "P-1001");
}

TEST_F(AverbacaoTest, AFailedWithdrawalIsRetriedUntilTheInsurersDaysHavePassed) {
  hostdb::TCTeDemo c;
  c.Situacao = "C";
  const std::int64_t cte = Cte(c);
  Exec(
      "UPDATE ZELTA_FIS.CTE SET XML_CANCELAMENTO = '<procEventoCTe/>',"
      " DATA_EMISSAO = SYSDATE - 5 WHERE ID_CTE = :C",
      {{"C", cte}});
  Exec(
      "UPDATE ZELTA_FIS.CTE_SEGURO SET SITUACAO_AVERBACAO = 'A', NUMERO_AVERBACAO = 'P-1',"
      " XML_RETORNO_AVERBACAO = '<x/>' WHERE ID_CTE = :C",
      {{"C", cte}});
  FakeSeguradoraServer seguradora;
  // The fake insurer's own port (the demo has no endorsement service).
  Exec("UPDATE ZELTA.CONFIG_ZELTA SET URL_AVERBACAO_SEGURO = :U", {{"U", seguradora.Endereco()}});
  seguradora.Responde(FakeSeguradoraServer::Erro("1", "500", "Serviço indisponível"));
  // Another CT-e of the tab, sent by the clerk: the pending withdrawal rides along.
  hostdb::TCTeDemo outro;
  outro.Numero = 2;
  outro.Seguro = false;
  const std::int64_t semSeguro = Cte(outro);
  NaAbaCTe({cte, semSeguro}, [&](TF_eDoc& j) {
    // Without the server's control nothing is declared.
    j.FSemControle = true;
    dialogos.Expect(DialogKind::MessageDlg, mrOk, "Não poder ser efetuada a Averbação");
    UserClick(j.btnAverbarSeguroManual);
    EXPECT_EQ(seguradora.Chamadas().size(), 0u);
    j.FSemControle = false;
    Marca(j, cte);
    UserClick(j.btnAverbarSeguroManual);
    // The selection's withdrawal failed and went pending; the same run retried it.
    EXPECT_EQ(seguradora.Chamadas().size(), 2u);
    EXPECT_EQ(Seguro(cte, "SITUACAO_AVERBACAO"), "P");
    // Only the CT-e without insurance ticked: the pending one is still retried.
    Marca(j, cte, 0);
    UserClick(j.btnAverbarSeguroManual);
    EXPECT_EQ(seguradora.Chamadas().size(), 3u);
    // After the insurer's days, no more.
    Exec("UPDATE ZELTA_FIS.CTE SET DATA_EMISSAO = SYSDATE - 31 WHERE ID_CTE = :C", {{"C", cte}});
    UserClick(j.btnAverbarSeguroManual);
    EXPECT_EQ(seguradora.Chamadas().size(), 3u);
    // The grid shows the clerk's selection again.
    ASSERT_TRUE(j.Q_Cte->Locate("ID_CTE", rtl::Variant(semSeguro)));
    EXPECT_EQ(j.Q_Cte->FieldByName("SEL")->AsInteger(), 1);
  });
}

TEST(AverbacaoRetorno, TheAnswerIsReadByItsKind) {
  struct Caso {
    std::string resposta;
    TTipoRetorno tipo;
    const char* protocolo;
    const char* codigo;
  } casos[] = {
      {FakeSeguradoraServer::Averbado("10", "P-1"), trAverbado, "P-1", ""},
      {FakeSeguradoraServer::Teste("10", "T-1"), trTeste, "T-1", ""},
      {FakeSeguradoraServer::Erro("10", "123", "Limite"), trErroAverbacao, "", "123"},
      {FakeSeguradoraServer::Erro("10", "001", "Já averbado", "P-0"), trAverbado, "P-0", "001"},
      {"<Response><OUTRO/></Response>", trErroAverbacao, "", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.resposta);
    const TXMLAverbacao r = lerRetornoAverbacao(c.resposta);
    EXPECT_EQ(r.tipoRetorno, c.tipo);
    EXPECT_EQ(r.ProtocoloAverbacao, c.protocolo);
    EXPECT_EQ(r.CodigoErro, c.codigo);
    EXPECT_EQ(r.XML, c.resposta);
  }
  EXPECT_THROW(lerRetornoAverbacao("não é XML <"), rtl::Exception);
}

}  // namespace
