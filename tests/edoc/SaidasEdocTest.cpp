// What a clerk does with invoices already sent, against the fake document-manager server:
// printing and previews (server PDFs downloaded, joined and opened; the conference report of
// the others), XML export of what the server holds, e-mail through the server, the documents
// button and undoing a load's billing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "billing/ObservacaoEdoc.h"
#include "edoc/SaidasEdoc.h"
#include "edoc/U_eDoc.h"
#include "frame/U_Preview.h"
#include "frame/U_ZELTA_Arquivos.h"
#include "host/servidores/FakeHttpServer.h"
#include "hostdb/DemoNFe.h"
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
    impressora_ = print::SetReportPrinter(
        [this](const print::TReportDocument& d, const std::string&, int) {
          impressos.push_back(d);
        });
    pasta = fs::temp_directory_path() / ("edocfac_" + std::to_string(::getpid()));
    fs::create_directories(pasta);
  }
  ~SaidasEdocTest() override {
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
    n.romaneio = Scalar("SELECT SEQUENCIAL_ROMANEIO FROM ZELTA_MAT.NOTA_SAIDA"
                        " WHERE SEQUENCIAL_NOTA_SAIDA = :S",
                        {{"S", n.sequencial}})
                     .AsInteger();
    n.numero = std::to_string(700000 + n.id);
    const std::string nove = std::string(9 - n.numero.size(), '0') + n.numero;
    n.chave = ("43240387412356000110550010" + nove + "1123456789").substr(0, 44);
    Exec("UPDATE ZELTA_NFE.NOTA_FISCAL SET SITUACAO = :SIT, CHAVE_ACESSO = :K,"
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
    Exec("UPDATE ZELTA_NFE.PARAMETROS SET IMPRIME_DOCUMENTO_PDF = :P, NFE_TARJA_CANCELADA = :T"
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
      Exec("INSERT INTO ZELTA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, TIPO_MAIL, EMAIL)"
           " VALUES (ZELTA_VEN.SQ_ENTIDADE_EMAIL.NEXTVAL, :E, 'FA', :M)",
           {{"E", entidade}, {"M", e}});
    return entidade;
  }
  std::int64_t Destinatario(const TNota& n) {
    return Scalar("SELECT ID_ENTIDADE_DESTINATARIO FROM ZELTA_NFE.NOTA_FISCAL"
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
    return testsupport::TScriptedReply{200, {{"Content-Type", "application/pdf"}},
                                       testsupport::FakeManagerEdoc::PdfTexto("alheio")};
  });
  struct Caso {
    std::string resposta;
    std::string motivo;
  };
  const Caso casos[] = {
      {outro.BaseUrl() + "/danfe.pdf", "não pertence ao Manager eDoc da empresa"},
      {"http://127.0.0.1:" + std::to_string(manager.Porta()) + "@" +
           outro.BaseUrl().substr(7) + "/danfe.pdf",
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
      EXPECT_NE(Log(j).find("NF-e " + a.numero +
                            ": o XML devolvido pelo Manager eDoc não pôde ser lido"),
                std::string::npos)
          << Log(j);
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
    dialogos.Expect(DialogKind::MessageDlg, mrOk, "e-mail da transportadora");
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

TEST_F(SaidasEdocTest, TheTradeBillLayoutMustBeOneTheManagerKnows) {
  const TNota a = Nota("A");
  // A collection kind "CA" title makes the invoice one of trade bills.
  Exec("UPDATE ZELTA_FIN.ESPECIE_COBRANCA SET TIPO = 'CA'");
  Exec("UPDATE ZELTA.CONFIG_ZELTA SET IMPRIME_DUPLICATA = 'ex_outra_duplicata'");
  const bool temTitulo =
      Scalar("SELECT COUNT(*) FROM ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER"
             " WHERE SEQUENCIAL_NOTA_SAIDA = :S",
             {{"S", a.sequencial}})
          .AsInteger() > 0;
  if (!temTitulo) GTEST_SKIP() << "the demo invoice has no title";
  NaAbaRomaneio({a}, [&](TF_eDoc& j) {
    dialogos.Expect(DialogKind::MessageDlg, mrOk,
                    "Layout de Duplicata (ex_outra_duplicata) não homologado para o eDoc!");
    UserClick(j.btnDocumentos);
  });
}

}  // namespace
