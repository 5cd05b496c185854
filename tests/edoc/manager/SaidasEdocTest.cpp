// What a clerk does with invoices already sent, against the fake document-manager server:
// printing and previews (server PDFs downloaded, joined and opened; the conference report of
// the others), XML export of what the server holds, e-mail through the server, the documents
// button and undoing a load's billing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include <QBuffer>
#include <QByteArray>
#include <QImage>

#include "billing/run/ObservacaoEdoc.h"
#include "edoc/outputs/SaidasEdoc.h"
#include "edoc/manager/U_eDoc.h"
#include "frame/reports/U_Preview.h"
#include "frame/routines/U_ZELTA_Arquivos.h"
#include "host/servidores/ChaveAcesso.h"
#include "platform/vcl/Clipbrd.h"
#include "host/servidores/FakeHttpServer.h"
#include "hostdb/Demo.h"
#include "platform/print/ReportRender.h"
#include "tests/edoc/EdocFixture.h"
#include "tests/platform/print/CommandOutput.h"
#include "tests/support/ExportacaoTeste.h"

using namespace vcl;
namespace fs = std::filesystem;

namespace {

class SaidasEdocTest : public EdocTest {
 protected:
  SaidasEdocTest() {
    manager.SimulaNFe();
    manager.SimulaImpressao();
    anterior_ = SetLancaPrograma([this](const std::vector<std::string>& argv) {
      lancados.push_back(argv);
      return true;
    });
    impressora_ =
        print::SetReportPrinter([this](const print::TReportDocument& d, const std::string&, int) {
          impressos.push_back(d);
        });
    pasta = fs::temp_directory_path() / ("edocfac_" + std::to_string(::getpid()));
    fs::create_directories(pasta);
  }
  ~SaidasEdocTest() override {
    for (TF_eDoc* j : janelas)
      if (!j->pastaTemporaria_.empty()) fs::remove_all(j->pastaTemporaria_);
    SetLancaPrograma(anterior_);
    print::SetReportPrinter(impressora_);
    std::error_code ec;
    fs::remove_all(pasta, ec);
    DefineEditorObservacaoEdoc(nullptr);
  }

  struct TNota {
    std::int64_t id = 0, sequencial = 0, romaneio = 0;
    std::string chave, numero;
  };
  // An invoice of its own load in situation `situacao`, with its key and number.
  TNota Nota(const std::string& situacao, int forma = 1) {
    TNota n;
    n.id = hostdb::CriaNFeDemo(db(), hostdb::TTipoNFeDemo::Simples);
    n.sequencial =
        Scalar("SELECT SEQUENCIAL_NOTA FROM ZELTA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :N",
               {{"N", n.id}})
            .AsInteger();
    n.romaneio = Scalar(
                     "SELECT SEQUENCIAL_ROMANEIO FROM ZELTA_MAT.NOTA_SAIDA"
                     " WHERE SEQUENCIAL_NOTA_SAIDA = :S",
                     {{"S", n.sequencial}})
                     .AsInteger();
    n.numero = std::to_string(700000 + n.id);
    const std::string nove = std::string(9 - n.numero.size(), '0') + n.numero;
    n.chave = testsupport::ComDigito("43240387412356000110550010" + nove + "11234567");
    Exec(
        "UPDATE ZELTA_NFE.NOTA_FISCAL SET SITUACAO = :SIT, CHAVE_ACESSO = :K,"
        " NUMERO_DOCUMENTO = :NUM, FORMA_EMISSAO = :F WHERE ID_NOTA_FISCAL = :N",
        {{"SIT", situacao}, {"K", n.chave}, {"NUM", n.numero}, {"F", forma}, {"N", n.id}});
    return n;
  }
  // The load tab on the loads of the invoices, every invoice ticked; `passo` acts on it.
  void NaAbaRomaneio(const std::vector<TNota>& notas, const std::function<void(TF_eDoc&)>& passo) {
    std::vector<std::int64_t> romaneios;
    for (const TNota& n : notas) romaneios.push_back(n.romaneio);
    PoeNaChave(14, romaneios);
    auto* j = Janela();
    dialogos.Modal("F_eDoc", [&, j](TForm& f) {
      UserClick(j->b_SelecionarTodos);
      passo(*j);
      Fecha(f);
    });
    j->gerenciarRomaneio();
  }
  void NaAbaNFe(const TNota& n, const std::function<void(TF_eDoc&)>& passo) {
    auto* j = Janela();
    dialogos.Modal("F_eDoc", [&, j](TForm& f) {
      passo(*j);
      Fecha(f);
    });
    j->gerenciarNFe(static_cast<int>(n.id));
  }
  void ModoPdf(int pdf, int tarja = 0) {
    Exec(
        "UPDATE ZELTA_NFE.PARAMETROS SET IMPRIME_DOCUMENTO_PDF = :P, NFE_TARJA_CANCELADA = :T"
        " WHERE CODIGO_EMPRESA = 1",
        {{"P", pdf}, {"T", tarja}});
  }
  static std::string Log(TF_eDoc& j) { return j.RichProgresso->Text(); }
  static std::string Ler(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }
  std::int64_t Emails(std::int64_t entidade, const std::vector<std::string>& enderecos) {
    for (const std::string& e : enderecos)
      Exec(
          "INSERT INTO ZELTA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, TIPO_MAIL, EMAIL)"
          " VALUES (ZELTA_VEN.SQ_ENTIDADE_EMAIL.NEXTVAL, :E, 'FA', :M)",
          {{"E", entidade}, {"M", e}});
    return entidade;
  }
  std::int64_t Destinatario(const TNota& n) {
    return Scalar(
               "SELECT ID_ENTIDADE_DESTINATARIO FROM ZELTA_NFE.NOTA_FISCAL"
               " WHERE ID_NOTA_FISCAL = :N",
               {{"N", n.id}})
        .AsInteger();
  }

  std::vector<std::vector<std::string>> lancados;  // programs started (opener, spooler)
  std::vector<print::TReportDocument> impressos;   // reports sent to a printer
  fs::path pasta;

 private:
  TLancaPrograma anterior_;
  print::TReportPrinter impressora_;
};

// ------------------------------------------------------------------ printing and previews

TEST_F(SaidasEdocTest, PrintingAMixPrintsTheAuthorisedAndNamesTheTypedOnes) {
  ModoPdf(0);
  Exec("DELETE FROM ZELTA_VEN.ENTIDADE_EMAIL");
  const TNota autorizada = Nota("A");
  const TNota digitada = Nota("D");
  NaAbaRomaneio({autorizada, digitada}, [&](TF_eDoc& j) {
    dialogos.Expect(DialogKind::MessageDlg, mrOk,
                    "Os Documentos " + digitada.numero +
                        " não serão impressos pois não se encontram Autorizados, Cancelados ou "
                        "Denegados!\rOS outros Documentos Selecionados foram impressos!");
    UserClick(j.btnImprime);
    EXPECT_TRUE(j.btnImprime->Enabled());
  });
  const auto pedidos = manager.Pedidos("nfe/imprime");
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_NE(pedidos[0].Consulta.find("ChaveNota=" + autorizada.chave), std::string::npos);
  EXPECT_NE(pedidos[0].Consulta.find("&ModoImpressao=Impressora&quantidade=1&Url=0"),
            std::string::npos);
  EXPECT_TRUE(lancados.empty());
}

TEST_F(SaidasEdocTest, PdfModeJoinsTheServersPdfsAndSendsThemToTheSpooler) {
  ModoPdf(1);
  const TNota a = Nota("A"), b = Nota("A");
  NaAbaRomaneio({a, b}, [&](TF_eDoc& j) {
    dialogos.Expect(DialogKind::MessageDlg, mrOk, "Documentos impressos na impressora padrão!");
    UserClick(j.btnImprime);
  });
  ASSERT_EQ(lancados.size(), 1u);
  ASSERT_EQ(lancados[0].size(), 2u);  // the program and the file, one argument each
  EXPECT_EQ(lancados[0][0], "lp");
  const std::string unido = lancados[0][1];
  EXPECT_EQ(fs::path(unido).filename().string().rfind("Danfe", 0), 0u);
  const std::string texto = CommandOutput("pdftotext '" + unido + "' -");
  EXPECT_NE(texto.find("Documento nfe " + a.chave), std::string::npos) << texto;
  EXPECT_NE(texto.find("Documento nfe " + b.chave), std::string::npos) << texto;
  fs::remove(unido);
}

TEST_F(SaidasEdocTest, PreviewOfAMixOpensTheJoinedPdfAndThenTheConferenceReport) {
  // The company's logo heads the conference report.
  PoeLogotipo(Qt::darkBlue);
  const TNota autorizada = Nota("A");
  const TNota digitada = Nota("D");
  NaAbaRomaneio({autorizada, digitada}, [&](TF_eDoc& j) {
    dialogos.Modal("F_Preview", [&](TForm& f) {
      auto& p = dynamic_cast<TF_Preview&>(f);
      EXPECT_EQ(p.ppViewer1->PageCount(), 1);
      testsupport::Screenshot(p, "edoc_conferencia_preview");
      UserClick(p.B_Sair);
    });
    UserClick(j.btnPreview);
    EXPECT_NE(Log(j).find("Realizando download da NF-e " + autorizada.numero + " ..."),
              std::string::npos)
        << Log(j);
    EXPECT_EQ(Log(j).find("Realizando download da NF-e " + digitada.numero), std::string::npos);
    // The conference report holds the typed invoice under the conference stripe.
    const print::TReportDocument d = j.Relatorio->Prepare();
    ASSERT_EQ(d.Pages.size(), 1u);
    const std::string pagina = d.Pages[0].AllText();
    EXPECT_NE(pagina.find("Documento"), std::string::npos);
    EXPECT_NE(pagina.find("Conferência"), std::string::npos);
    EXPECT_NE(pagina.find(digitada.numero), std::string::npos) << pagina;
    EXPECT_EQ(pagina.find(autorizada.numero), std::string::npos) << pagina;
    const print::TReportItem* imagem = d.Pages[0].Find("ppImage1");
    ASSERT_NE(imagem, nullptr);
    EXPECT_FALSE(imagem->ImageFile.empty());
    testsupport::Screenshot(d.Pages[0], "edoc_conferencia_pagina");
  });
  ASSERT_EQ(lancados.size(), 1u);
  EXPECT_EQ(lancados[0][0], "xdg-open");
  const std::string texto = CommandOutput("pdftotext '" + lancados[0][1] + "' -");
  EXPECT_NE(texto.find("Documento nfe " + autorizada.chave), std::string::npos) << texto;
  fs::remove(lancados[0][1]);
}

TEST_F(SaidasEdocTest, ACancelledNFeWithoutTheStripeSettingIsNotPreviewed) {
  ModoPdf(0, 0);
  const TNota cancelada = Nota("C");
  NaAbaNFe(cancelada, [&](TF_eDoc& j) {
    dialogos.Expect(DialogKind::MessageDlg, mrOk,
                    "ATENÇÃO! Somente é permitido visualizar uma nota que não esteja cancelada!");
    UserClick(j.btnPreview);
  });
  EXPECT_TRUE(lancados.empty());
  // With the stripe it is shown as cancelled.
  ModoPdf(0, 1);
  NaAbaNFe(cancelada, [&](TF_eDoc& j) {
    dialogos.Modal("F_Preview", [&](TForm& f) { UserClick(dynamic_cast<TF_Preview&>(f).B_Sair); });
    UserClick(j.btnPreview);
    const std::string pagina = j.Relatorio->Prepare().Pages.at(0).AllText();
    EXPECT_NE(pagina.find("Cancelado"), std::string::npos) << pagina;
  });
}

TEST_F(SaidasEdocTest, APdfIsFetchedOnlyFromTheCompanysServerAndOnlyWhenItIsAPdf) {
  const TNota a = Nota("A");
  testsupport::FakeHttpServer outro;
  outro.SetHandler([](const testsupport::TRecordedRequest&) {
    return testsupport::TScriptedReply{200,
                                       {{"Content-Type", "application/pdf"}},
                                       testsupport::FakeManagerEdoc::PdfTexto("alheio")};
  });
  struct Caso {
    std::string resposta;
    std::string motivo;
  };
  const Caso casos[] = {
      {outro.BaseUrl() + "/danfe.pdf", "não pertence ao Manager eDoc da empresa"},
      {"http://127.0.0.1:" + std::to_string(manager.Porta()) + "@" + outro.BaseUrl().substr(7) +
           "/danfe.pdf",
       "não pertence ao Manager eDoc da empresa"},
      {"/ManagerAPIWeb/nfe/status", "não devolveu um PDF"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.resposta);
    manager.Responde("nfe/imprime", c.resposta);
    NaAbaNFe(a, [&](TF_eDoc& j) {
      UserClick(j.btnPreview);
      EXPECT_NE(Log(j).find(c.motivo), std::string::npos) << Log(j);
    });
    EXPECT_TRUE(lancados.empty());
  }
  EXPECT_TRUE(outro.Requests().empty());
}

// A server without the print route: preview and print each leave a red line that names the
// operation and the server's answer code, never the transport's status line.
TEST_F(SaidasEdocTest, AServerWithoutThePrintRouteIsNamedInPortugueseOnPreviewAndPrint) {
  ModoPdf(0);
  manager.RespondeBruto("nfe/imprime", {404, {}, "", 0});
  const TNota a = Nota("A");
  struct Caso {
    const char* botao;
    const char* operacao;
  } casos[] = {{"btnPreview", "a visualização (PDF) da NF-e"},
               {"btnImprime", "a impressão da NF-e"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.botao);
    NaAbaNFe(a, [&](TF_eDoc& j) {
      UserClick(std::string(c.botao) == "btnPreview" ? j.btnPreview : j.btnImprime);
      EXPECT_NE(Log(j).find(std::string("O Manager eDoc não atendeu ") + c.operacao +
                            ": respondeu com o código 404 (serviço não encontrado no servidor)."),
                std::string::npos)
          << Log(j);
      EXPECT_EQ(Log(j).find("HTTP"), std::string::npos) << Log(j);
      EXPECT_TRUE(j.btnImprime->Enabled());
    });
  }
  EXPECT_TRUE(lancados.empty());
}

// ------------------------------------------------------------------ XML

TEST_F(SaidasEdocTest, TheFetchStoresTheDocumentAloneAndTheExportWritesItIntoTheFolder) {
  const TNota a = Nota("A"), b = Nota("C");
  auto* j = JanelaConfigurada();
  TRetornoManager r;
  r.id_documento = static_cast<double>(a.id);
  r.chaveAcesso = a.chave;
  j->gravarXMLNFe(r);
  EXPECT_EQ(Scalar("SELECT ARQUIVO_NFE FROM ZELTA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :N",
                   {{"N", a.id}})
                .AsString(),
            testsupport::FakeManagerEdoc::XmlDocumentoNFe(a.chave));

  NaAbaRomaneio({a, b}, [&](TF_eDoc& j) {
    dialogos.Expect(DialogKind::MessageDlg, mrYes, "Deseja realmente Exportar o XML?");
    dialogos.AnswerText(pasta.string());
    UserClick(j.btnExporta);
    EXPECT_NE(Log(j).find("Xml gerado com Sucesso no caminho: " + pasta.string()),
              std::string::npos)
        << Log(j);
  });
  for (const TNota& n : {a, b})
    EXPECT_EQ(Ler(pasta / (n.chave + ".xml")),
              testsupport::FakeManagerEdoc::XmlDocumentoNFe(n.chave));
}

TEST_F(SaidasEdocTest, AnXmlWithADoctypeOrThatDoesNotParseIsSkippedWithItsRedLine) {
  const TNota a = Nota("A");
  const std::string respostas[] = {
      "<!DOCTYPE nfeProc [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><nfeProc>&x;</nfeProc>",
      "<nfeProc versao=\"4.00\"><NFe></nfeProc>",
      "",
  };
  for (const std::string& resposta : respostas) {
    SCOPED_TRACE(resposta);
    manager.Responde("nfe/xml", resposta);
    NaAbaNFe(a, [&](TF_eDoc& j) {
      dialogos.Expect(DialogKind::MessageDlg, mrYes, "Deseja realmente Exportar o XML?");
      dialogos.AnswerText(pasta.string());
      UserClick(j.btnExporta);
      EXPECT_NE(
          Log(j).find("NF-e " + a.numero + ": o XML devolvido pelo Manager eDoc não pôde ser lido"),
          std::string::npos)
          << Log(j);
      testsupport::Screenshot(j, "edoc_xml_ignorado");
      EXPECT_NE(Log(j).find("Nenhum XML foi gravado."), std::string::npos);
      EXPECT_EQ(Log(j).find("Sucesso"), std::string::npos);
    });
    EXPECT_FALSE(fs::exists(pasta / (a.chave + ".xml")));
  }
}

TEST_F(SaidasEdocTest, ExportOfATypedInvoiceIsRefusedAndAnEmptySelectionWarned) {
  const TNota d = Nota("D");
  NaAbaNFe(d, [&](TF_eDoc& j) {
    dialogos.Expect(DialogKind::MessageDlg, mrOk,
                    "A(s) nota(s) " + d.numero + " selecionada(s) não podem ser exportadas!");
    UserClick(j.btnExporta);
  });
  NaAbaRomaneio({d}, [&](TF_eDoc& j) {
    UserClick(j.b_DesmarcarTodos);
    dialogos.Expect(DialogKind::MessageDlg, mrOk, "Atenção! Selecione uma nota para prosseguir!");
    UserClick(j.btnExporta);
  });
  EXPECT_TRUE(manager.Pedidos("nfe/xml").empty());
}

TEST_F(SaidasEdocTest, TheNfseExportSendsItsOwnNumberAndCityAndWritesInsideTheFolder) {
  manager.SimulaNFSe();
  manager.RespondeCom("nfse/modo", [this](const testsupport::TPedidoManager&) {
    return testsupport::FakeManagerEdoc::VencimentoCertificado(host_.Clock() + 400);
  });
  const hostdb::TNotaCriada n = hostdb::CriaNotaServicoDemo(db(), 1, 5101, "Contrato 12/2024");
  Exec(
      "UPDATE ZELTA_NFE.NOTA_FISCAL SET SITUACAO = 'A', NUMERO_DOCUMENTO = '5101', SERIE = '1',"
      " ESPECIE = 'NFS', DATA_EMISSAO = TO_DATE('20/03/2024', 'DD/MM/YYYY')"
      " WHERE ID_NOTA_FISCAL = :ID",
      {{"ID", n.NotaFiscal}});
  const std::string xml = "<CompNfse><Nfse><Numero>5101</Numero></Nfse></CompNfse>";
  manager.Responde("nfse/arquivo", xml);
  manager.Responde("nfse/exportaxml", "http://127.0.0.1:" + std::to_string(manager.Porta()) +
                                          "/ManagerAPIWeb/nfse/arquivo?id=5101");
  PoeNaChave(30, {n.NotaFiscal});
  auto* j = Janela();
  dialogos.Modal("F_eDoc", [&](TForm& f) {
    dialogos.Expect(DialogKind::MessageDlg, mrYes, "Deseja realmente Exportar o XML?");
    dialogos.AnswerText(pasta.string());
    UserClick(j->btnExporta);
    EXPECT_NE(Log(*j).find("Xml gerado com Sucesso"), std::string::npos) << Log(*j);
    Fecha(f);
  });
  j->gerenciarNFSe(30);
  const auto pedidos = manager.Pedidos("nfse/exportaxml");
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(pedidos[0].Campo("NInicial"), "5101");
  EXPECT_EQ(pedidos[0].Campo("NFinal"), "5101");
  EXPECT_EQ(pedidos[0].Campo("DtInicial"), "20/03/2024");
  EXPECT_EQ(pedidos[0].Campo("NomeCidade"),
            Scalar("SELECT CIDADE FROM ZELTA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1").AsString());
  EXPECT_EQ(pedidos[0].Campo("CNPJ"), "87412356000110");
  EXPECT_EQ(Ler(pasta / "5101.xml"), xml);
}

TEST_F(SaidasEdocTest, TheInboundCallersAddressedDocumentIsPreviewedPrintedAndExported) {
  const TNota a = Nota("A");
  Exec(
      "INSERT INTO ZELTA_FIS.MDE_CONSULTARETORNO (ID_MDECONSULTARETORNO, CODIGO_EMPRESA, CHAVE,"
      " ESPECIE, IMPORTADA, NOTA_ENTRADA) VALUES (1, 1, :K, 'nfe', 1, 8877)",
      {{"K", a.chave}});
  auto* j = Janela();
  j->fncSetIdentificador(kIdentificadorNotaEntrada);
  const fs::path destino = pasta / "dfe.xml";
  dialogos.Modal("F_eDoc", [&](TForm& f) {
    UserClick(j->btnPreview);
    EXPECT_NE(Log(*j).find("Realizando download da NF-e 8877 ..."), std::string::npos) << Log(*j);
    dialogos.Expect(DialogKind::MessageDlg, mrOk, "Documento impresso na impressora padrão!");
    UserClick(j->btnImprime);
    UserClick(j->btnExporta);
    EXPECT_NE(Log(*j).find("Documento eletrônico ainda não disponibilizado pela Sefaz..."),
              std::string::npos);
    Exec(
        "INSERT INTO ZELTA_FIS.MDE_XML_EXPORTADO (CHAVE, ARQUIVO_ZIP_NOME, ARQUIVO_XML)"
        " VALUES (:K, 'NFe43', :X)",
        {{"K", a.chave}, {"X", testsupport::FakeManagerEdoc::XmlDocumentoNFe(a.chave)}});
    dialogos.AnswerText(destino.string());
    UserClick(j->btnExporta);
    EXPECT_NE(Log(*j).find("Documento eletrônico salvo na pasta selecionada..."),
              std::string::npos);
    Fecha(f);
  });
  j->gerenciarNFe(static_cast<int>(a.id));
  ASSERT_EQ(lancados.size(), 1u);
  EXPECT_EQ(lancados[0][0], "xdg-open");
  fs::remove(lancados[0][1]);
  const auto pedidos = manager.Pedidos("nfe/imprime");
  ASSERT_EQ(pedidos.size(), 2u);
  EXPECT_NE(pedidos[0].Consulta.find("&url=1&ModoImpressao=PDF"), std::string::npos);
  EXPECT_NE(pedidos[1].Consulta.find("&ModoImpressao=Impressora&quantidade=1&Url=0"),
            std::string::npos);
  EXPECT_EQ(Ler(destino), testsupport::FakeManagerEdoc::XmlDocumentoNFe(a.chave));
}

// ------------------------------------------------------------------ e-mail

TEST_F(SaidasEdocTest, EMailGoesToEachBillingAddressAndARecipientWithoutOneGetsTheRedLine) {
  manager.Responde("nfe/email", "OK,Email enviado com sucesso");
  const TNota com = Nota("A"), sem = Nota("A");
  Exec("DELETE FROM ZELTA_VEN.ENTIDADE_EMAIL WHERE ID_ENTIDADE IN (:A, :B)",
       {{"A", Destinatario(com)}, {"B", Destinatario(sem)}});
  // Each invoice its own recipient.
  const std::int64_t outro =
      Scalar("SELECT MIN(ID_ENTIDADE) FROM ZELTA_VEN.ENTIDADE WHERE ID_ENTIDADE <> :A",
             {{"A", Destinatario(com)}})
          .AsInteger();
  Exec("UPDATE ZELTA_NFE.NOTA_FISCAL SET ID_ENTIDADE_DESTINATARIO = :E WHERE ID_NOTA_FISCAL = :N",
       {{"E", outro}, {"N", sem.id}});
  Exec("DELETE FROM ZELTA_VEN.ENTIDADE_EMAIL WHERE ID_ENTIDADE = :E", {{"E", outro}});
  Emails(Destinatario(com), {"compras@cliente.com.br", "fiscal@cliente.com.br"});
  NaAbaRomaneio({com, sem}, [&](TF_eDoc& j) {
    dialogos.Expect(DialogKind::MessageDlg, mrYes,
                    "Deseja reenviar o email da nota Fiscal eletrônica?");
    UserClick(j.btnReenvia);
    EXPECT_NE(Log(j).find("Email enviado com sucesso! Nota: " + com.numero), std::string::npos)
        << Log(j);
    EXPECT_NE(Log(j).find("Não  existe email cadastrado para destinatário: "), std::string::npos);
    EXPECT_NE(Log(j).find(", nota :" + sem.numero), std::string::npos);
  });
  const auto pedidos = manager.Pedidos("nfe/email");
  ASSERT_EQ(pedidos.size(), 2u);
  EXPECT_EQ(pedidos[0].Campo("EmailDestinatario"), "compras@cliente.com.br");
  EXPECT_EQ(pedidos[1].Campo("EmailDestinatario"), "fiscal@cliente.com.br");
  EXPECT_EQ(pedidos[0].Campo("ChaveNota"), com.chave);
  EXPECT_EQ(pedidos[0].Campo("AnexaPDF"), "1");
  EXPECT_EQ(pedidos[0].Campo("Assunto"), "NOTA FISCAL ELETRÔNICA : " + com.numero);
}

// ------------------------------------------------------------------ documents button

class DocumentosEdocTest : public SaidasEdocTest {
 protected:
  // A receivable title of the invoice, of a collection kind of `tipo` ("CA": a trade bill).
  void Titulo(const TNota& n, const std::string& tipo, bool baixado = false) {
    const std::int64_t especie =
        Scalar("SELECT MIN(ID_ESPECIE_COBRANCA) FROM ZELTA_FIN.ESPECIE_COBRANCA").AsInteger();
    Exec("UPDATE ZELTA_FIN.ESPECIE_COBRANCA SET TIPO = :T WHERE ID_ESPECIE_COBRANCA = :E",
         {{"T", tipo}, {"E", especie}});
    Exec(
        "UPDATE ZELTA_MAT.NOTA_SAIDA SET ID_ESPECIE_COBRANCA = :E WHERE SEQUENCIAL_NOTA_SAIDA = :S",
        {{"E", especie}, {"S", n.sequencial}});
    Exec(
        "UPDATE ZELTA_VEN.PEDIDO SET ID_ESPECIE_COBRANCA = :E WHERE SEQUENCIAL_PEDIDO ="
        " (SELECT SEQUENCIAL_PEDIDO FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :S)",
        {{"E", especie}, {"S", n.sequencial}});
    Exec("BEGIN ZELTA_VEN.PKG_NOTA_SAIDA.GERA_TITULO(:N, NULL, :E, NULL); END;",
         {{"N", n.sequencial}, {"E", especie}});
    if (baixado)
      Exec(
          "UPDATE ZELTA_FIN.TITULO_RECEBER SET DATA_BAIXA = SYSDATE WHERE SEQUENCIAL_TITULO_RECEBER"
          " IN (SELECT SEQUENCIAL_TITULO_RECEBER FROM ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER"
          " WHERE SEQUENCIAL_NOTA_SAIDA = :S)",
          {{"S", n.sequencial}});
  }
  void Layout(const std::string& nome) {
    Exec("UPDATE ZELTA.CONFIG_ZELTA SET IMPRIME_DUPLICATA = :L", {{"L", nome}});
  }
  // The documents button; the stub list and pallet voucher are other units' (not registered).
  void Documentos(TF_eDoc& j, bool ate_o_fim = true) {
    // The last step previews the stub list of the admitted selection; the order carries no
    // pallets, so no voucher follows.
    if (ate_o_fim)
      dialogos.Modal("F_Preview", [](TForm& f) {
        auto& p = dynamic_cast<TF_Preview&>(f);
        EXPECT_GE(p.ppViewer1->PageCount(), 1);
        UserClick(p.B_Sair);
      });
    UserClick(j.btnDocumentos);
  }
};

TEST_F(DocumentosEdocTest, TheStandardTradeBillIsPreviewedAndAnUnknownLayoutStops) {
  const TNota a = Nota("A");
  Titulo(a, "CA");
  Layout("PADRAO");
  NaAbaNFe(a, [&](TF_eDoc& j) {
    dialogos.Modal("F_Preview", [&](TForm& f) {
      auto& p = dynamic_cast<TF_Preview&>(f);
      EXPECT_EQ(p.ppViewer1->PageCount(), 1);
      UserClick(p.B_Sair);
    });
    Documentos(j);
    const std::string pagina = j.ppRpDuplicata->Prepare().Pages.at(0).AllText();
    EXPECT_NE(pagina.find("DUPLICATA"), std::string::npos) << pagina;
    testsupport::Screenshot(j.ppRpDuplicata->Prepare().Pages.at(0), "edoc_duplicata_padrao");
  });
  EXPECT_EQ(NaChave(8), 0);  // the keys are cleared at the end
  Layout("ex_outra_duplicata");
  NaAbaNFe(a, [&](TF_eDoc& j) {
    dialogos.Expect(DialogKind::MessageDlg, mrOk,
                    "Layout de Duplicata (ex_outra_duplicata) não homologado para o eDoc! "
                    "Verifique os parametros de configuração do sistema.");
    Documentos(j, false);
    EXPECT_TRUE(j.btnDocumentos->Enabled());
  });
}

TF_eDoc* chamadaDuplicata = nullptr;
void ImpressaoDuplicataTeste(TF_eDoc*& j) {
  chamadaDuplicata = j;
}

TEST_F(DocumentosEdocTest, AConfiguredTradeBillPrintoutIsCalledThroughTheBinding) {
  const TNota a = Nota("A");
  Titulo(a, "CA");
  Layout(" EX_EDOC_IMPRESSAO_DUPLICATA_HALVORN ");
  testsupport::ExportacaoDeTeste exportacao("EX_EDOC_IMPRESSAO_DUPLICATA_HALVORN",
                                            &ImpressaoDuplicataTeste);
  chamadaDuplicata = nullptr;
  TF_eDoc* janela = nullptr;
  NaAbaNFe(a, [&](TF_eDoc& j) {
    janela = &j;
    Documentos(j);
  });
  EXPECT_EQ(chamadaDuplicata, janela);
}

TEST_F(DocumentosEdocTest, SlipsOfSettledTitlesAreRefusedAndTheHooksAreCalledForTheLastInvoice) {
  const TNota a = Nota("A");
  Titulo(a, "BL", true);
  std::vector<double> canhotos, pallets;
  // The module's own stub list and pallet voucher come back afterwards: later tests use them.
  const TSaidaNotaEdoc canhotosAntes = RelacaoCanhotosEdoc(), palletAntes = ValePalletEdoc();
  DefineRelacaoCanhotosEdoc([&](TF_eDoc&, double nota) { canhotos.push_back(nota); });
  DefineValePalletEdoc([&](TF_eDoc&, double nota) {
    pallets.push_back(nota);
    throw rtl::Exception("sem pallets");  // ignored
  });
  NaAbaNFe(a, [&](TF_eDoc& j) {
    dialogos.Expect(DialogKind::MessageDlg, mrOk,
                    "Os Títulos a Receber estão baixados! Para reimprimir os boletos precisa ser "
                    "feito direto no programa de Títulos a Receber.");
    UserClick(j.btnDocumentos);
  });
  DefineRelacaoCanhotosEdoc(canhotosAntes);
  DefineValePalletEdoc(palletAntes);
  EXPECT_EQ(canhotos, std::vector<double>{static_cast<double>(a.id)});
  EXPECT_EQ(pallets, std::vector<double>{static_cast<double>(a.id)});
  falhas.clear();
}

TEST_F(DocumentosEdocTest, ATypedInvoiceHasNoDocumentsAndItsObservationsOpenTheEditor) {
  const TNota d = Nota("D");
  NaAbaNFe(d, [&](TF_eDoc& j) {
    const size_t pedidos = manager.Pedidos().size();
    dialogos.Expect(DialogKind::MessageDlg, mrOk,
                    "Não é permitido a impressão dos Documentos da(s) nota(s) " + d.numero);
    Documentos(j, false);
    // Nothing printed or asked of the server; the invoice stays in typing.
    EXPECT_EQ(manager.Pedidos().size(), pedidos);
    EXPECT_EQ(NaChave(8), 0);
  });
  EXPECT_EQ(
      Scalar("SELECT SITUACAO FROM ZELTA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :N", {{"N", d.id}})
          .AsString(),
      "D");
  RegistraObservacaoEdoc();
  NaAbaRomaneio({d}, [&](TF_eDoc& j) {
    dialogos.Modal("F_eDocObservacao", [&](TForm& f) {
      testsupport::Screenshot(f, "edoc_observacoes");
      f.SetModalResult(mrCancel);
    });
    UserClick(j.btnObservacoesRomaneio);
  });
  const TNota a = Nota("A");
  const std::string observacao = "Entrega pela doca 3";
  Exec("UPDATE ZELTA_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = :O WHERE SEQUENCIAL_NOTA_SAIDA = :S",
       {{"O", observacao}, {"S", a.sequencial}});
  NaAbaNFe(a, [&](TF_eDoc& j) {
    dialogos.Expect(DialogKind::MessageDlg, mrOk,
                    "Somente é permitido alterar observações de notas fiscais em digitaçao!");
    UserClick(j.btnObservacoesRomaneio);
  });
  // The authorised invoice keeps its observations as they were.
  EXPECT_EQ(Scalar("SELECT OBSERVACOES_CORPO FROM ZELTA_MAT.NOTA_SAIDA"
                   " WHERE SEQUENCIAL_NOTA_SAIDA = :S",
                   {{"S", a.sequencial}})
                .AsString(),
            observacao);
}

TEST_F(SaidasEdocTest, TheAccessKeyIsCopiedFromTheMenuOfTheTextShowingIt) {
  const TNota a = Nota("A");
  NaAbaNFe(a, [&](TF_eDoc& j) {
    EXPECT_EQ(j.lblNFeChave->Caption(), a.chave);
    // Both key texts carry the menu; a click on either opens it.
    EXPECT_EQ(j.lblNFeChave->PopupMenu(), j.ppChaveAcesso);
    EXPECT_EQ(j.lblDFe->PopupMenu(), j.ppChaveAcesso);
    int aberto = 0;
    j.ppChaveAcesso->OnPopup = [&](TObject*) { ++aberto; };
    UserClick(j.lblNFeChave);
    EXPECT_EQ(aberto, 1);
    ASSERT_EQ(j.ppChaveAcesso->Items()->Count(), 1);
    EXPECT_EQ(j.CopiarChaveAcesso1->Caption(), "Copiar Chave Acesso");
    Clipboard()->SetAsText("outra coisa");
    UserChoose(j.CopiarChaveAcesso1);
    EXPECT_EQ(Clipboard()->AsText(), a.chave);
    // From the other text it is still the invoice list's key.
    Clipboard()->Clear();
    j.lblDFe->SetCaption("Documento NFE da nota de entrada 12 - Chave de Acesso 4324");
    UserClick(j.lblDFe);
    UserChoose(j.CopiarChaveAcesso1);
    EXPECT_EQ(Clipboard()->AsText(), a.chave);
  });
}

TEST_F(SaidasEdocTest, TheVoucherOfAReturnedOrderCarriesTheCompanyLogo) {
  PoeLogotipo(Qt::darkRed);
  const TNota a = Nota("A");
  Exec(
      "INSERT INTO ZELTA_VEN.BOLETIM_OCORRENCIA_DEV (ID_BOLETIM_OCORRENCIA_DEV, CODIGO_EMPRESA,"
      " SEQUENCIAL_PEDIDO, OPERACAO, DATA, VALOR_VOUCHER)"
      " SELECT ZELTA_VEN.SQ_BOLETIM_OCORRENCIA_DEV.NEXTVAL, 1, N.SEQUENCIAL_PEDIDO, 'C',"
      " TO_DATE('20/03/2024', 'DD/MM/YYYY'), 87.5"
      "   FROM ZELTA_MAT.NOTA_SAIDA N WHERE N.SEQUENCIAL_NOTA_SAIDA = :S",
      {{"S", a.sequencial}});
  NaAbaNFe(a, [&](TF_eDoc& j) {
    j.QVoucher->Close();
    j.QVoucher->ParamByName("ID_NOTA_FISCAL")->SetAsFloat(static_cast<double>(a.id));
    j.QVoucher->Open();
    ASSERT_FALSE(j.QVoucher->IsEmpty());
    const print::TReportDocument d = j.ppVoucher->Prepare();
    ASSERT_EQ(d.Pages.size(), 1u);
    const print::TReportItem* imagem = d.Pages[0].Find("ppImage7");
    ASSERT_NE(imagem, nullptr);
    EXPECT_FALSE(imagem->ImageFile.empty());
    EXPECT_NE(d.Pages[0].AllText().find(a.numero), std::string::npos) << d.Pages[0].AllText();
    testsupport::Screenshot(d.Pages[0], "edoc_voucher");
  });
}

// ------------------------------------------------------------------ undo billing

class DesfazerEdocTest : public SaidasEdocTest {
 protected:
  std::int64_t NotasDoRomaneio(std::int64_t romaneio) {
    return Scalar("SELECT COUNT(*) FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = :R",
                  {{"R", romaneio}})
        .AsInteger();
  }
  std::int64_t NFe(const TNota& n) {
    return Scalar("SELECT COUNT(*) FROM ZELTA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :N",
                  {{"N", n.id}})
        .AsInteger();
  }
  // The hub's reclassification resource at `url`, and the load's item drawn from the stock
  // account of a product whose material has an EFD item type, shipped in a weighed batch.
  void Reclassificacao(const TNota& n, const std::string& url) {
    Exec(
        "INSERT INTO ZELTA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL, USUARIO, SENHA,"
        " TOKEN) VALUES (1, 'QuorvexWebhooks', :U, 'zelta', 'segredo', 'tok-1')",
        {{"U", url}});
    Exec(
        "INSERT INTO ZELTA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API,"
        " NOME_RECURSO, STORED_PROCEDURE) VALUES (1, 1, 'Reclassificacao',"
        " 'api/v1/reclassificacao')");
    Exec(
        "INSERT INTO ZELTA_FIS.TIPO_ITEM_EFD (ID_TIPO_ITEM_EFD, CODIGO, DESCRICAO)"
        " VALUES (1, '04', 'Produto Acabado')");
    const std::int64_t pedido =
        Scalar(
            "SELECT SEQUENCIAL_PEDIDO FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :S",
            {{"S", n.sequencial}})
            .AsInteger();
    const std::int64_t produto =
        Scalar(
            "SELECT MIN(SEQUENCIAL_PRODUTO) FROM ZELTA_VEN.ITEM_SAIDA_PRODUTO"
            " WHERE SEQUENCIAL_NOTA_SAIDA = :S",
            {{"S", n.sequencial}})
            .AsInteger();
    // What shipped is another product than the stock account's: a reclassification.
    const std::int64_t reclassificado =
        Scalar(
            "SELECT MIN(SEQUENCIAL_PRODUTO) FROM ZELTA_VEN.PRODUTO WHERE SEQUENCIAL_PRODUTO <> :P",
            {{"P", produto}})
            .AsInteger();
    Exec(
        "INSERT INTO ZELTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, ID_TIPO_ITEM_EFD)"
        " SELECT P.CODIGO_MATERIAL, P.DESCRICAO, 1 FROM ZELTA_VEN.PRODUTO P"
        "  WHERE P.SEQUENCIAL_PRODUTO = :P AND NOT EXISTS (SELECT 1 FROM ZELTA_MAT.MATERIAL M"
        "  WHERE M.CODIGO_MATERIAL = P.CODIGO_MATERIAL)",
        {{"P", produto}});
    Exec(
        "UPDATE ZELTA_MAT.MATERIAL SET ID_TIPO_ITEM_EFD = 1 WHERE CODIGO_MATERIAL IN"
        " (SELECT CODIGO_MATERIAL FROM ZELTA_VEN.PRODUTO WHERE SEQUENCIAL_PRODUTO = :P)",
        {{"P", produto}});
    Exec(
        "INSERT INTO ZELTA_VEN.CONTA_CORRENTE_PRODUTO (SEQUENCIAL_CONTA_CORRENTE, CODIGO_EMPRESA,"
        " SEQUENCIAL_PRODUTO) VALUES (900, 1, :P)",
        {{"P", produto}});
    Exec(
        "INSERT INTO ZELTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO,"
        " SEQUENCIAL_PRODUTO, QUANTIDADE, SEQ_CONTA_CORRENTE_ENTRADA)"
        " VALUES (ZELTA_VEN.SQ_ITEM_PEDIDO.NEXTVAL, :PED, :P, 1, 900)",
        {{"PED", pedido}, {"P", produto}});
    Exec(
        "INSERT INTO ZELTA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO,"
        " SEQUENCIAL_PRODUTO, PESO, NUMERO_CAIXA, QUANTIDADE, DATA_PRODUCAO)"
        " SELECT ZELTA_VEN.SQ_ITEM_PEDIDO_LOTE.NEXTVAL, MAX(SEQUENCIAL_ITEM_PEDIDO), :P, 10, 1, 1,"
        " SYSDATE FROM ZELTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :PED",
        {{"PED", pedido}, {"P", reclassificado}});
  }
};

TEST_F(DesfazerEdocTest, AFailingWebhookRollsBackItsLoadRowAndKeepsTheEarlierOnes) {
  const TNota primeira = Nota("D");
  const TNota segunda = Nota("D");
  testsupport::FakeHttpServer hub;
  hub.SetHandler([](const testsupport::TRecordedRequest&) {
    return testsupport::TScriptedReply{
        500, {{"Content-Type", "application/json"}}, "{\"status\":\"ERRO\"}"};
  });
  Reclassificacao(segunda, hub.BaseUrl() + "/");
  NaAbaRomaneio({primeira, segunda}, [&](TF_eDoc& j) {
    dialogos.Expect(DialogKind::MessageDlg, mrYes,
                    "Deseja desfazer o faturamento da(s) nota(s) selecionada(s)?");
    EXPECT_TRUE(j.btnDesfazer->Visible());
    UserClick(j.btnDesfazer);
    EXPECT_TRUE(j.btnDesfazer->Enabled());
  });
  ASSERT_EQ(erros.size(), 1u);
  EXPECT_EQ(erros.front().rfind("Erro ao comunicar com o WebHooks \r", 0), 0u) << erros.front();
  erros.clear();
  EXPECT_EQ(NotasDoRomaneio(primeira.romaneio), 0);
  EXPECT_EQ(NFe(primeira), 0);
  EXPECT_EQ(NotasDoRomaneio(segunda.romaneio), 1);
  EXPECT_EQ(NFe(segunda), 1);
  EXPECT_EQ(hub.Requests().size(), 1u);
}

TEST_F(DesfazerEdocTest, UnselectedRedeliveryOrdersAreAskedAboutAndASentInvoiceBlocks) {
  const TNota d = Nota("D");
  const TNota reentrega = Nota("D");
  // A redelivery order whose delivery is not finished: on the load, not in the list.
  Exec(
      "UPDATE ZELTA_VEN.PEDIDO SET REENTREGA = 1 WHERE SEQUENCIAL_PEDIDO ="
      " (SELECT SEQUENCIAL_PEDIDO FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :S)",
      {{"S", reentrega.sequencial}});
  NaAbaRomaneio({d, reentrega}, [&](TF_eDoc& j) {
    dialogos.Expect(DialogKind::MessageDlg, mrYes,
                    "Deseja desfazer o faturamento da(s) nota(s) selecionada(s)?");
    dialogos.Expect(DialogKind::MessageDlg, mrNo,
                    "Atenção! Este Romaneio possui pedidos de Reentrega que não foram "
                    "selecionados. Deseja continuar?");
    UserClick(j.btnDesfazer);
  });
  EXPECT_EQ(NotasDoRomaneio(d.romaneio), 1);
  const TNota a = Nota("A");
  NaAbaRomaneio({a}, [&](TF_eDoc& j) {
    UserClick(j.b_SelecionarTodos);
    dialogos.Expect(DialogKind::MessageDlg, mrOk,
                    "Somente é permitido Desfazer o faturamento de notas fiscais em digitaçao!");
    UserClick(j.btnDesfazer);
  });
  EXPECT_EQ(NFe(a), 1);
  // Confirmed, the load is undone with its NF-e.
  NaAbaRomaneio({d}, [&](TF_eDoc& j) {
    dialogos.Expect(DialogKind::MessageDlg, mrYes,
                    "Deseja desfazer o faturamento da(s) nota(s) selecionada(s)?");
    dialogos.Expect(DialogKind::MessageDlg, mrOk, "Processamento Concluído!");
    UserClick(j.btnDesfazer);
  });
  EXPECT_EQ(NotasDoRomaneio(d.romaneio), 0);
  EXPECT_EQ(NFe(d), 0);
}

}  // namespace
