// Service invoices on the NFS-e tab: the kit text in the general and in the city layout against
// golden files, the batch send with an RPS the server already has, and the e-mail re-send.
#include "edoc/manager/U_eDocSetaChaveNFSe.h"
#include "frame/reports/U_Preview.h"
#include "hostdb/Demo.h"
#include "tests/edoc/EdocFixture.h"
#include "tests/edoc/Gabarito.h"

namespace {

using namespace vcl;

class NFSeTest : public EdocTest {
 protected:
  NFSeTest() {
    manager.SimulaNFSe();
    manager.RespondeCom("nfse/modo", [this](const testsupport::TPedidoManager&) {
      return testsupport::FakeManagerEdoc::VencimentoCertificado(host_.Clock() + 400);
    });
  }
  // A service invoice of two items in typing, with that many receivable titles; its id.
  std::int64_t Nota(std::int64_t numero, int titulos = 1) {
    const hostdb::TNotaCriada n = hostdb::CriaNotaServicoDemo(db(), 2, numero, "Contrato 12/2024");
    Exec(
        "UPDATE ZELTA_NFE.NOTA_FISCAL SET SITUACAO = 'D', NUMERO_DOCUMENTO = :N, SERIE = '1',"
        " ESPECIE = 'NFS', VALOR_TOTAL = 450, DATA_EMISSAO = TO_DATE('20/03/2024', 'DD/MM/YYYY')"
        " WHERE ID_NOTA_FISCAL = :ID",
        {{"N", numero}, {"ID", n.NotaFiscal}});
    Exec(
        "UPDATE ZELTA_MAT.NOTA_SAIDA SET CODIGO_ATIVIDADE_SERVICO = '0401'"
        " WHERE SEQUENCIAL_NOTA_SAIDA = :S",
        {{"S", n.Sequencial}});
    Exec(
        "UPDATE ZELTA_MAT.ITEM_NOTA_SERVICO SET VALOR_PIS = 0.975, VALOR_COFINS = 4.5,"
        " ALIQUOTA_ISS = 5 WHERE SEQUENCIAL_NOTA_SAIDA = :S",
        {{"S", n.Sequencial}});
    Exec("DELETE FROM ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER WHERE SEQUENCIAL_NOTA_SAIDA = :S",
         {{"S", n.Sequencial}});
    for (int t = 1; t <= titulos; ++t) {
      const std::int64_t titulo = 800000 + numero * 10 + t;
      Exec(
          "INSERT INTO ZELTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA,"
          " NUMERO_TITULO, VALOR, DATA_VENCIMENTO) VALUES (:T, 1, :NUM, :V,"
          " TO_DATE('20/03/2024', 'DD/MM/YYYY') + 30 * :P)",
          {{"T", titulo},
           {"NUM", std::to_string(numero) + "/" + std::to_string(t)},
           {"V", 450.0 / titulos},
           {"P", t}});
      Exec(
          "INSERT INTO ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER (ID_RELACIONAMENTO_TITULO_RECEB,"
          " SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA) VALUES (:T, :T, :S)",
          {{"T", titulo}, {"S", n.Sequencial}});
    }
    return n.NotaFiscal;
  }
  void Cidade(const std::string& cidade) {
    Exec("UPDATE ZELTA_FIS.EMPRESA SET CIDADE = :C WHERE CODIGO_EMPRESA = 1", {{"C", cidade}});
  }
  // The kit text the window builds for the invoice, opened on its tab.
  std::string Texto(std::int64_t nota) {
    std::string texto;
    NaAbaNFSe(nota, [&](TF_eDoc& j) {
      j.selecionarNFSe();
      TNFe nfe;
      nfe.id_nota = static_cast<std::int32_t>(nota);
      j.gerarNFSe(nfe);
      texto = nfe.NFe.Text();
    });
    return texto;
  }
  std::string Situacao(std::int64_t nota) {
    return Scalar("SELECT SITUACAO FROM ZELTA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :N",
                  {{"N", nota}})
        .AsString();
  }
  void NaAbaNFSe(std::int64_t nota, const std::function<void(TF_eDoc&)>& passo) {
    PoeNaChave(30, {nota});
    auto* j = Janela();
    dialogos.Modal("F_eDoc", [&, j](TForm& f) {
      passo(*j);
      Fecha(f);
    });
    j->gerenciarNFSe(30);
  }
  static std::string Log(TF_eDoc& j) { return j.RichProgresso->Text(); }
  // The kit text with the invoice's key, which follows the demo's other rows, written as a name.
  static std::string SemChave(std::string texto, std::int64_t nota) {
    const std::string id = "idIntegracao=" + std::to_string(nota) + "\n";
    if (auto p = texto.find(id); p != std::string::npos)
      texto.replace(p, id.size(), "idIntegracao=<nota>\n");
    return texto;
  }
};

TEST_F(NFSeTest, TheGeneralAndTheCityLayoutMatchTheirGoldenFiles) {
  Cidade("TAQUARI");
  const std::int64_t n1 = Nota(5001);
  const std::string geral = SemChave(Texto(n1), n1);
  EXPECT_EQ(geral, Gabarito("nfse_geral.tx2", geral));
  EXPECT_EQ(geral.find("IMPRESSORA="), std::string::npos);  // no printing preference
  Cidade("BIRIGUI");
  const std::string umTitulo = Texto(Nota(5002, 1));
  EXPECT_EQ(umTitulo.find("INCLUIRFATURA"), std::string::npos);
  EXPECT_EQ(umTitulo.find("RazaoSocialTomador="), std::string::npos);
  const std::int64_t n3 = Nota(5003, 2);
  const std::string doisTitulos = SemChave(Texto(n3), n3);
  EXPECT_EQ(doisTitulos, Gabarito("nfse_birigui.tx2", doisTitulos));
  size_t faturas = 0;
  for (size_t p = doisTitulos.find("INCLUIRFATURA"); p != std::string::npos;
       p = doisTitulos.find("INCLUIRFATURA", p + 1))
    ++faturas;
  EXPECT_EQ(faturas, 2u);
}

TEST_F(NFSeTest, AnRpsTheServerHasIsReadByItsNumberAndSeries) {
  Cidade("TAQUARI");
  const std::int64_t nota = Nota(5010);
  manager.RespondeCom("nfse/envia", [this](const testsupport::TPedidoManager&) {
    return manager.Linha({"EXCEPTION", "EspdManNFSeJaExiste",
                          "Já existe uma NFS-e com rps(5010) e série(1) para este prestador"});
  });
  NaAbaNFSe(nota, [&](TF_eDoc& j) {
    testsupport::Screenshot(j, "edoc_nfse");
    UserClick(j.btnEnvia);
    EXPECT_NE(Log(j).find("NFSe 5010 adicionada ao lote."), std::string::npos) << Log(j);
  });
  EXPECT_EQ(Situacao(nota), "A");
  bool porRps = false;
  for (const auto& p : manager.Pedidos("nfse/consulta"))
    porRps = porRps || p.Consulta.find("+and+nrps=5010+and+serie=1") != std::string::npos;
  EXPECT_TRUE(porRps);
  ASSERT_EQ(manager.Pedidos("nfse/envia").size(), 1u);
  const std::string lote = manager.Pedidos("nfse/envia")[0].Campo("arquivo");
  EXPECT_EQ(
      lote.rfind("formato=tx2\r\npadrao=TecnoNFSe\r\nnomecidade=TAQUARI\r\nINCLUIRRPS\r\n", 0), 0u)
      << lote.substr(0, 80);
}

TEST_F(NFSeTest, AnAcceptedRpsWithoutTheCitysKeyAsksForItBeforeItIsResolvedByItsHandle) {
  Cidade("BIRIGUI");
  const std::int64_t nota = Nota(5020);
  bool mostrado = false;
  NaAbaNFSe(nota, [&](TF_eDoc& j) {
    dialogos.Modal("F_eDocSetaChaveNFSe", [&](TForm& f) {
      mostrado = true;
      EXPECT_EQ(f.Caption(), "Informe Chave NFSe");
      auto* d = dynamic_cast<TF_eDocSetaChaveNFSe*>(&f);
      ASSERT_NE(d, nullptr);
      EXPECT_EQ(d->edNFSe->Text(), "5020");
      EXPECT_TRUE(d->edNFSe->ReadOnly());
      // Shown before the server is asked to resolve the RPS.
      EXPECT_EQ(manager.Pedidos("nfse/resolve").size(), 0u);
      testsupport::Screenshot(f, "edoc_nfse_chave_no_envio");
      f.Close();
    });
    UserClick(j.btnEnvia);
    EXPECT_EQ(Log(j).find("ainda não está disponível"), std::string::npos) << Log(j);
  });
  EXPECT_TRUE(mostrado);
  const auto resolves = manager.Pedidos("nfse/resolve");
  ASSERT_EQ(resolves.size(), 1u);
  EXPECT_EQ(resolves[0].Campo("Handle"), std::to_string(nota));
  EXPECT_EQ(resolves[0].Campo("NomeCidade"), "BiriguiSP");
  EXPECT_EQ(Situacao(nota), "A");
}

TEST_F(NFSeTest, TheKeyTheCityGaveIsKeptAndAsksTheClerkNothing) {
  // The demo's server: its city returns each NFS-e's key at the head of the protocol.
  manager.SimulaTodasAsRotas();
  Cidade("TAQUARI");
  const std::int64_t nota = Nota(5025);
  std::string log;
  NaAbaNFSe(nota, [&](TF_eDoc& j) {
    UserClick(j.btnEnvia);
    log = Log(j);
  });
  EXPECT_EQ(manager.Pedidos("nfse/resolve").size(), 0u);
  EXPECT_NE(log.find("NFS-e: 5025 : "), std::string::npos) << log;
  EXPECT_EQ(Situacao(nota), "A");
  const std::string chave =
      Scalar("SELECT CHAVE_ACESSO FROM ZELTA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :N",
             {{"N", nota}})
          .AsString();
  ASSERT_EQ(chave.size(), 9u) << chave;
  EXPECT_EQ(chave[4], '-');
  // The protocol column keeps the manager's own protocol, without the key and the date.
  const std::string protocolo =
      Scalar("SELECT NUMERO_PROTOCOLO FROM ZELTA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :N",
             {{"N", nota}})
          .AsString();
  EXPECT_EQ(protocolo.find('_'), std::string::npos) << protocolo;
  EXPECT_EQ(protocolo.size(), 15u) << protocolo;
}

TEST_F(NFSeTest, AResolveThatFindsItInTypingDiscardsItNamingTheCompanysCity) {
  manager.SimulaNFSe([this](const std::string& filtro) {
    const std::string id = filtro.substr(filtro.find('=') + 1);
    return manager.LinhaNFe(id, "", "Registrada", "REGISTRADA");
  });
  const struct {
    const char* cidade;
    const char* nomeServidor;
  } casos[] = {{"TAQUARI", "TAQUARI"}, {"BIRIGUI", "Birigui"}};
  std::int64_t numero = 5030;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.cidade);
    Cidade(c.cidade);
    const std::int64_t nota = Nota(++numero);
    Exec("UPDATE ZELTA_NFE.NOTA_FISCAL SET SITUACAO = 'P' WHERE ID_NOTA_FISCAL = :N",
         {{"N", nota}});
    const size_t antes = manager.Pedidos("nfse/descarta").size();
    NaAbaNFSe(nota, [&](TF_eDoc& j) { UserClick(j.btnResolve); });
    const auto descartes = manager.Pedidos("nfse/descarta");
    ASSERT_EQ(descartes.size(), antes + 1);
    EXPECT_EQ(descartes.back().Campo("NomeCidade"), c.nomeServidor);
    EXPECT_EQ(descartes.back().Campo("handle"), std::to_string(nota));
    EXPECT_EQ(Situacao(nota), "D");
  }
}

TEST_F(NFSeTest, TheEmailIsResentOnlyForAuthorisedOrCancelledWithAnAddress) {
  Cidade("TAQUARI");
  const std::int64_t nota = Nota(5020);
  NaAbaNFSe(nota, [&](TF_eDoc& j) {
    // In typing: refused, naming it.
    dialogos.Expect(DialogKind::MessageDlg, mrOk, "Para a(s) NFSe(s) 5020 selecionada(s)");
    j.gerenciaReenvioemailsNFSe(j.selecionarNFSe());
    // Authorised, its recipient without a billing address: a red line and no request.
    Exec("UPDATE ZELTA_NFE.NOTA_FISCAL SET SITUACAO = 'A' WHERE ID_NOTA_FISCAL = :N",
         {{"N", nota}});
    Exec(
        "DELETE FROM ZELTA_VEN.ENTIDADE_EMAIL WHERE ID_ENTIDADE ="
        " (SELECT ID_ENTIDADE_DESTINATARIO FROM ZELTA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :N)",
        {{"N", nota}});
    dialogos.Expect(DialogKind::MessageDlg, mrYes, "Deseja reenviar o email da NFS-e?");
    j.gerenciaReenvioemailsNFSe(j.selecionarNFSe());
    EXPECT_NE(Log(j).find("Não existe email cadastrado para destinatário: "), std::string::npos)
        << Log(j);
    EXPECT_EQ(manager.Pedidos("nfse/email").size(), 0u);
    // With one, the request names it and the server's handle.
    Exec(
        "INSERT INTO ZELTA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, TIPO_MAIL, EMAIL)"
        " SELECT 990001, ID_ENTIDADE_DESTINATARIO, 'FA', 'contas@dolmars.com.br'"
        "   FROM ZELTA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :N",
        {{"N", nota}});
    dialogos.Expect(DialogKind::MessageDlg, mrYes, "Deseja reenviar o email da NFS-e?");
    j.gerenciaReenvioemailsNFSe(j.selecionarNFSe());
    const auto pedidos = manager.Pedidos("nfse/email");
    ASSERT_EQ(pedidos.size(), 1u);
    const auto& p = pedidos[0];
    EXPECT_EQ(p.Campo("EmailTomador"), "contas@dolmars.com.br");
    EXPECT_EQ(p.Campo("Handle"), std::to_string(nota));
    EXPECT_EQ(p.Campo("Assunto"), "Envio de Nota de Serviço Eletronica - 5020");
    EXPECT_NE(Log(j).find("Email enviado com sucesso! Nota: 5020"), std::string::npos) << Log(j);
  });
}

TEST_F(NFSeTest, TheConferenceReportShowsEachInvoicesInstalmentsAndServicesUnderTheLogo) {
  PoeLogotipo(Qt::darkGreen);
  Cidade("TAQUARI");
  const std::int64_t nota = Nota(5040, 2);
  // Two instalments of the invoice, and one of nothing, which is left out.
  struct Parcela {
    int numero;
    double valor;
  };
  for (const Parcela& p : {Parcela{1, 200}, Parcela{2, 250}, Parcela{3, 0}})
    Exec(
        "INSERT INTO ZELTA_NFE.NOTA_FISCAL_DUPLICATA (ID_NOTA_FISCAL_DUPLICATA, ID_NOTA_FISCAL,"
        " NUMERO, DATA_VENCIMENTO, VALOR) VALUES (ZELTA_NFE.SQ_NOTA_FISCAL_DUPLICATA.NEXTVAL, :N,"
        " :P, TO_DATE('20/04/2024', 'DD/MM/YYYY') + 30 * :P, :V)",
        {{"N", nota}, {"P", p.numero}, {"V", p.valor}});
  NaAbaNFSe(nota, [&](TF_eDoc& j) {
    dialogos.Modal("F_Preview", [&](TForm& f) {
      auto& p = dynamic_cast<TF_Preview&>(f);
      EXPECT_EQ(p.ppViewer1->PageCount(), 1);
      UserClick(p.B_Sair);
    });
    UserClick(j.btnPreview);
    const print::TReportDocument d = j.RelatorioNFSe->Prepare();
    ASSERT_EQ(d.Pages.size(), 1u);
    const std::string pagina = d.Pages[0].AllText();
    for (const char* parte :
         {"5040", "Fatura", "20/05/2024", "200,00", "19/06/2024", "250,00",
          "SERVICO DE ABATE E DESOSSA 101", "SERVICO DE ABATE E DESOSSA 102"})
      EXPECT_NE(pagina.find(parte), std::string::npos) << parte << "\n" << pagina;
    EXPECT_EQ(pagina.find("19/07/2024"), std::string::npos) << pagina;
    const print::TReportItem* imagem = d.Pages[0].Find("ppImage5");
    ASSERT_NE(imagem, nullptr);
    EXPECT_FALSE(imagem->ImageFile.empty());
    testsupport::Screenshot(d.Pages[0], "edoc_nfse_conferencia");
  });
}

TEST_F(NFSeTest, TheEmailRunSendsEachInvoiceOfTheListToItsOwnRecipient) {
  Cidade("TAQUARI");
  const std::int64_t primeira = Nota(5050), segunda = Nota(5051);
  // Each invoice to a recipient of its own, with an address of its own.
  const char* enderecos[] = {"contas@dolmars.com.br", "fiscal@coxilha.com.br"};
  int i = 0;
  for (std::int64_t nota : {primeira, segunda}) {
    const std::int64_t entidade = 990100 + i;
    Exec("INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, NOME) VALUES (:E, :N)",
         {{"E", entidade}, {"N", std::string(i ? "Coxilha Ltda" : "Dolmars Ltda")}});
    Exec(
        "INSERT INTO ZELTA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, TIPO_MAIL, EMAIL)"
        " VALUES (:E, :E, 'FA', :M)",
        {{"E", entidade}, {"M", std::string(enderecos[i])}});
    Exec(
        "UPDATE ZELTA_NFE.NOTA_FISCAL SET SITUACAO = 'A', ID_ENTIDADE_DESTINATARIO = :E"
        " WHERE ID_NOTA_FISCAL = :N",
        {{"E", entidade}, {"N", nota}});
    ++i;
  }
  NaAbaNFSe(primeira, [&](TF_eDoc& j) {
    data::TQuery notas(&db());
    notas.SetSQLText(
        "SELECT NF.ID_ENTIDADE_DESTINATARIO id_entidade_dest, NF.NUMERO_DOCUMENTO numero_documento,"
        "       E.NOME nome_dest, NF.ID_NOTA_FISCAL id_nota_fiscal, NF.CHAVE_ACESSO chave_acesso"
        "  FROM ZELTA_NFE.NOTA_FISCAL NF"
        "  JOIN ZELTA_VEN.ENTIDADE E ON E.ID_ENTIDADE = NF.ID_ENTIDADE_DESTINATARIO"
        " WHERE NF.ID_NOTA_FISCAL IN (:A, :B) ORDER BY NF.NUMERO_DOCUMENTO");
    notas.ParamByName("A")->SetAsInteger(primeira);
    notas.ParamByName("B")->SetAsInteger(segunda);
    notas.Open();
    j.gerenciaEnvioemailsNFSe(&notas);
    const auto pedidos = manager.Pedidos("nfse/email");
    ASSERT_EQ(pedidos.size(), 2u);
    EXPECT_EQ(pedidos[0].Campo("EmailTomador"), enderecos[0]);
    EXPECT_EQ(pedidos[0].Campo("Handle"), std::to_string(primeira));
    EXPECT_EQ(pedidos[0].Campo("Assunto"), "Envio de Nota de Serviço Eletronica - 5050");
    EXPECT_EQ(pedidos[1].Campo("EmailTomador"), enderecos[1]);
    EXPECT_EQ(pedidos[1].Campo("Handle"), std::to_string(segunda));
    EXPECT_NE(Log(j).find("! Nota: 5051 ! Destinatário :Coxilha Ltda"), std::string::npos)
        << Log(j);
    // The buttons come back when the run is over.
    EXPECT_TRUE(j.btnEnvia->Enabled());
  });
}

}  // namespace
