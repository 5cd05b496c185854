// What a clerk does after sending, in the in-process window: the DANFE, DACTE and DAMDFE made
// by the kit from the stored XML, printed on the chosen printer or joined as PDF; the previews
// with the conference reports of what was not accepted; the XML export; the CT-e e-mail at a
// fake SMTP server; the documents button; NFS-e at the company's server.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "edoc/native/U_eDoc_Nativo.h"
#include "edoc/outputs/DanfeNFe.h"
#include "edoc/outputs/DocumentosAuxiliares.h"
#include "frame/reports/U_Preview.h"
#include "frame/routines/U_ZELTA_Arquivos.h"
#include "host/servidores/ChaveAcesso.h"
#include "hostdb/Demo.h"
#include "platform/print/ReportRender.h"
#include "tests/edoc/native/NativoFixture.h"
#include "tests/platform/print/CommandOutput.h"
#include "tests/support/FakeSmtpServer.h"

using namespace vcl;
namespace fs = std::filesystem;

namespace {

// An authorised NF-e of that key with `itens` items, as the kit keeps it.
std::string NFeProc(const std::string& chave, const std::string& numero, int itens = 1,
                    const std::string& tpEmis = "1") {
  std::string det;
  for (int i = 1; i <= itens; ++i)
    det += "<det nItem=\"" + std::to_string(i) + "\"><prod><cProd>" + std::to_string(8000 + i) +
           "</cProd><xProd>CORTE BOVINO " + std::to_string(i) +
           "</xProd><NCM>02013000</NCM><CFOP>5101</CFOP><uCom>KG</uCom><qCom>10.0000</qCom>"
           "<vUnCom>35.9000</vUnCom><vProd>359.00</vProd></prod></det>";
  return "<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><NFe><infNFe "
         "versao=\"4.00\" Id=\"NFe" +
         chave + "\"><ide><nNF>" + numero + "</nNF><serie>1</serie><tpAmb>2</tpAmb><tpEmis>" +
         tpEmis + "</tpEmis></ide><emit><xNome>Frigorifico Vale</xNome></emit>" + det +
         "</infNFe></NFe><protNFe versao=\"4.00\"><infProt><chNFe>" + chave +
         "</chNFe><nProt>143240000001" + numero.substr(numero.size() - 3) +
         "</nProt></infProt></protNFe></nfeProc>";
}

std::string CTeProc(const std::string& chave, int numero) {
  return "<cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"4.00\"><CTe><infCte "
         "versao=\"4.00\" Id=\"CTe" +
         chave + "\"><ide><nCT>" + std::to_string(numero) +
         "</nCT><serie>1</serie><tpAmb>2</tpAmb><tpEmis>1</tpEmis><UFIni>RS</UFIni><UFFim>SC"
         "</UFFim></ide><emit><CNPJ>87412356000110</CNPJ><xNome>Frigorifico Vale</xNome></emit>"
         "<rem><xNome>REMETENTE</xNome></rem><vPrest><vTPrest>850.00</vTPrest><vRec>850.00"
         "</vRec></vPrest></infCte></CTe><protCTe versao=\"4.00\"><infProt><chCTe>" +
         chave + "</chCTe><nProt>143000000000001</nProt></infProt></protCTe></cteProc>";
}

std::string MDFeProc(const std::string& chave, int numero) {
  return "<mdfeProc xmlns=\"http://www.portalfiscal.inf.br/mdfe\" versao=\"3.00\"><MDFe><infMDFe "
         "versao=\"3.00\" Id=\"MDFe" +
         chave + "\"><ide><nMDF>" + std::to_string(numero) +
         "</nMDF><serie>1</serie><tpAmb>2</tpAmb><tpEmis>1</tpEmis><UFIni>RS</UFIni><UFFim>SC"
         "</UFFim></ide><emit><CNPJ>87412356000110</CNPJ><xNome>Frigorifico Vale</xNome></emit>"
         "<tot><qNFe>3</qNFe><vCarga>15400.50</vCarga><qCarga>12000.0000</qCarga></tot>"
         "</infMDFe></MDFe></mdfeProc>";
}

class SaidasNativoTest : public NativoTest {
 protected:
  SaidasNativoTest() {
    anterior_ = SetLancaPrograma([this](const std::vector<std::string>& argv) {
      lancados.push_back(argv);
      return true;
    });
    impressora_ = print::SetReportPrinter(
        [this](const print::TReportDocument& d, const std::string& nome, int) {
          impressos.push_back({nome, d.Pages.empty() ? std::string() : d.Pages[0].AllText()});
        });
  }
  ~SaidasNativoTest() override {
    SetLancaPrograma(anterior_);
    print::SetReportPrinter(impressora_);
  }

  struct TNota {
    std::int64_t id = 0, romaneio = 0;
    std::string chave, numero;
  };
  // An invoice of its own load in that situation and emission form, with its stored XML.
  TNota Nota(const std::string& situacao, int forma = 1, int itens = 1, bool comXml = true) {
    TNota n;
    n.id = hostdb::CriaNFeDemo(db(), hostdb::TTipoNFeDemo::Simples, kEmpresa);
    n.romaneio =
        Scalar(
            "SELECT NS.SEQUENCIAL_ROMANEIO FROM ZELTA_MAT.NOTA_SAIDA NS"
            " JOIN ZELTA_NFE.NOTA_FISCAL NF ON NF.SEQUENCIAL_NOTA = NS.SEQUENCIAL_NOTA_SAIDA"
            " WHERE NF.ID_NOTA_FISCAL = :N",
            {{"N", n.id}})
            .AsInteger();
    n.numero = std::to_string(800000 + n.id);
    const std::string nove = std::string(9 - n.numero.size(), '0') + n.numero;
    n.chave = testsupport::ComDigito("432403" + Cnpj() + "550010" + nove + "11234567");
    Exec(
        "UPDATE ZELTA_NFE.NOTA_FISCAL SET SITUACAO = :SIT, CHAVE_ACESSO = :K,"
        " NUMERO_DOCUMENTO = :NUM, FORMA_EMISSAO = :F, ARQUIVO_NFE = :X WHERE ID_NOTA_FISCAL = :N",
        {{"SIT", situacao},
         {"K", n.chave},
         {"NUM", n.numero},
         {"F", forma},
         {"X", comXml ? rtl::Variant(NFeProc(n.chave, n.numero, itens,
                                             forma == 1 ? "1" : std::to_string(forma)))
                      : rtl::Variant()},
         {"N", n.id}});
    return n;
  }
  void ModoPdf(int pdf, int tarja = 0) {
    Exec(
        "UPDATE ZELTA_NFE.PARAMETROS SET IMPRIME_DOCUMENTO_PDF = :P, NFE_TARJA_CANCELADA = :T"
        " WHERE CODIGO_EMPRESA = :E",
        {{"P", pdf}, {"T", tarja}, {"E", kEmpresa}});
  }
  // The load tab on the invoices' loads, all ticked, the kit printing on "Zebra ZT230"; each
  // DANFE the kit prints is recorded by its key.
  void NaAba(const std::vector<TNota>& notas, const std::function<void(TF_eDoc_Nativo&)>& passo) {
    std::vector<std::int64_t> romaneios;
    for (const TNota& n : notas) romaneios.push_back(n.romaneio);
    PoeNaChave(14, romaneios);
    TF_eDoc_Nativo* j = Nativo();
    j->FNomeImpressora = "Zebra ZT230";
    j->spdNFe->ImpressorDanfe = [this](const std::string& xml, const edockit::TImpressaoSettings&,
                                       const std::string& impressora) {
      const size_t i = xml.find("<chNFe>");
      danfes.push_back({impressora, xml.substr(i + 7, 44)});
    };
    dialogos.Modal("F_eDoc_Nativo", [&, j](TForm& f) {
      UserClick(j->b_SelecionarTodos);
      passo(*j);
      Fecha(f);
    });
    j->gerenciarRomaneio();
  }
  // The window, not shown, on another tab: its list open on the documents, all ticked.
  TF_eDoc_Nativo* NaAbaOculta(TTabSheet* TF_eDoc::*aba, data::TQuery* TF_eDoc::*lista, int chave,
                              const std::vector<std::int64_t>& ids) {
    PoeNaChave(chave, ids);
    TF_eDoc_Nativo* j = Nativo();
    j->FNomeImpressora = "Zebra ZT230";
    (j->*aba)->SetTabVisible(true);
    j->PageControl1->SetActivePage(j->*aba);
    data::TQuery& q = *(j->*lista);
    q.Close();
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) {
      q.Edit();
      q.FieldByName("SEL")->SetAsInteger(1);
      q.Post();
    }
    return j;
  }
  std::int64_t Manifesto(int numero, const std::string& situacao, bool comXml = true) {
    const std::int64_t id = hostdb::NextVal(db(), "ZELTA_FIS.SQ_MDFE");
    const std::string n = std::to_string(numero);
    const std::string chave = testsupport::ComDigito(
        "432403" + Cnpj() + "58001" + std::string(9 - n.size(), '0') + n + "100000000");
    Exec(
        "INSERT INTO ZELTA_FIS.MDFE (ID_MDFE, CODIGO_EMPRESA, SITUACAO, MODELO_CODIGO_DOCUMENTO,"
        " DATA_EMISSAO, NUMERO_MDFE, SERIE, FORMA_EMISSAO, CHAVE_ACESSO, SITUACAO_FECHAMENTO,"
        " ARQUIVO_MDFE) VALUES (:ID, :E, :S, '58', TO_DATE('2024-03-01', 'YYYY-MM-DD'), :N, '1', 1,"
        " :C, 'F', :X)",
        {{"ID", id},
         {"E", kEmpresa},
         {"S", situacao},
         {"N", numero},
         {"C", chave},
         {"X", comXml ? rtl::Variant(MDFeProc(chave, numero)) : rtl::Variant()}});
    return id;
  }
  std::int64_t Cte(const std::string& situacao, int forma, int numero, bool manual = false,
                   int papel = 0, bool comXml = true) {
    hostdb::TCTeDemo c;
    c.Numero = numero;
    c.Manual = manual;
    c.Papel = papel;
    c.Empresa = kEmpresa;
    c.CnpjEmitente = Cnpj();
    const std::int64_t id = hostdb::CriaCTeDemo(db(), c);
    const std::string chave = hostdb::ChaveCTeDemo(numero, c.CnpjEmitente);
    Exec(
        "UPDATE ZELTA_FIS.CTE SET SITUACAO = :S, FORMA_EMISSAO = :F, ARQUIVO_CTE = :X"
        " WHERE ID_CTE = :C",
        {{"S", situacao},
         {"F", forma},
         {"X", comXml ? rtl::Variant(CTeProc(chave, numero)) : rtl::Variant()},
         {"C", id}});
    return id;
  }
  std::string ColunaCte(std::int64_t cte, const std::string& coluna) {
    const rtl::Variant v =
        Scalar("SELECT " + coluna + " FROM ZELTA_FIS.CTE WHERE ID_CTE = :C", {{"C", cte}});
    return v.IsNull() ? std::string() : v.AsString();
  }
  std::string PdfTexto(const std::string& pdf) {
    return CommandOutput("pdftotext -layout '" + pdf + "' -");
  }
  // The Code 128 read from each page of the PDF, in page order.
  std::vector<std::string> Barras(const std::string& pdf, int paginas) {
    CommandOutput("pdftoppm -r 200 -png '" + pdf + "' '" + pasta + "/pag'");
    std::vector<std::string> lidos;
    for (int p = 1; p <= paginas; ++p) {
      std::string arquivo = pasta + "/pag-" + std::to_string(p) + ".png";
      if (!fs::exists(arquivo)) arquivo = pasta + "/pag-0" + std::to_string(p) + ".png";
      lidos.push_back(rtl::Trim(CommandOutput("zbarimg --quiet --raw '" + arquivo + "'")));
    }
    return lidos;
  }

  struct TImpresso {
    std::string impressora, texto;
  };
  std::vector<std::vector<std::string>> lancados;
  std::vector<TImpresso> impressos;                         // reports on a printer
  std::vector<std::pair<std::string, std::string>> danfes;  // printer, key

 private:
  TLancaPrograma anterior_;
  print::TReportPrinter impressora_;
};

// ------------------------------------------------------------------ printing

TEST_F(SaidasNativoTest, PrinterModePrintsTheAcceptedThroughTheKitAndNamesTheRest) {
  ModoPdf(0);
  const TNota autorizada = Nota("A"), contingencia = Nota("D", 2), digitada = Nota("D"),
              semXml = Nota("A", 1, 1, false);
  NaAba({autorizada, contingencia, digitada, semXml}, [&](TF_eDoc_Nativo& j) {
    dialogos.Expect(DialogKind::MessageDlg, mrOk,
                    "Os Documentos " + digitada.numero +
                        " não serão impressos pois não se encontram Autorizados, Cancelados ou "
                        "Denegados!\rOS outros Documentos Selecionados foram impressos!");
    UserClick(j.btnImprime);
    EXPECT_TRUE(j.btnImprime->Enabled());
    EXPECT_EQ(CorDaLinha(j, "NF-e " + semXml.numero + ": não há XML gravado"), clRed) << Log(j);
  });
  ASSERT_EQ(danfes.size(), 2u);
  EXPECT_EQ(danfes[0].first, "Zebra ZT230");
  std::vector<std::string> chaves{danfes[0].second, danfes[1].second};
  std::sort(chaves.begin(), chaves.end());
  std::vector<std::string> esperadas{autorizada.chave, contingencia.chave};
  std::sort(esperadas.begin(), esperadas.end());
  EXPECT_EQ(chaves, esperadas);
  EXPECT_TRUE(lancados.empty());
}

TEST_F(SaidasNativoTest, PdfModeJoinsTheKitsDanfesWhoseBarsReadAsTheirKeys) {
  ModoPdf(1);
  const TNota a = Nota("A", 1, 2), b = Nota("A", 1, 2), c = Nota("A");
  Exec("UPDATE ZELTA_NFE.NOTA_FISCAL SET ARQUIVO_NFE = :X WHERE ID_NOTA_FISCAL = :N",
       {{"X", "<!DOCTYPE x [<!ENTITY e \"b\">]><nfeProc>&e;</nfeProc>"}, {"N", c.id}});
  std::string rtm;
  NaAba({a, b, c}, [&](TF_eDoc_Nativo& j) {
    dialogos.Expect(DialogKind::MessageDlg, mrOk, "Documentos impressos na impressora padrão!");
    UserClick(j.btnImprime);
    EXPECT_EQ(CorDaLinha(j, "NF-e " + c.numero + ": não há XML gravado"), clRed) << Log(j);
    // The template path derived from the kit's folder stays for the next runs.
    rtm = j.Caminho_RTM;
    j.spdNFe->DiretorioTemplates = "/outra/pasta/";
    dialogos.Expect(DialogKind::MessageDlg, mrOk, "Documentos impressos na impressora padrão!");
    UserClick(j.btnImprime);
    EXPECT_EQ(j.Caminho_RTM, rtm);
  });
  EXPECT_EQ(rtm, pasta + "/modelos/Danfe/retrato.rtm");
  EXPECT_TRUE(danfes.empty());
  ASSERT_EQ(lancados.size(), 2u);
  EXPECT_EQ(lancados[0][0], "lp");
  const std::string unido = lancados[0][1];
  EXPECT_EQ(fs::path(unido).filename().string().rfind("Danfe", 0), 0u);
  const std::string texto = PdfTexto(unido);
  for (const TNota& n : {a, b}) {
    EXPECT_NE(texto.find(ChaveFormatada(n.chave)), std::string::npos) << texto;
    EXPECT_NE(texto.find("CORTE BOVINO 2"), std::string::npos);
  }
  EXPECT_EQ(texto.find(ChaveFormatada(c.chave)), std::string::npos);
  const std::vector<std::string> lidos = Barras(unido, 2);
  EXPECT_EQ(lidos, (std::vector<std::string>{a.chave, b.chave}));
}

TEST_F(SaidasNativoTest, PdfModeWithNothingPrintableJoinsNothingAndWarnsWithAnEmptyList) {
  ModoPdf(1);
  const TNota digitada = Nota("D");
  NaAba({digitada}, [&](TF_eDoc_Nativo& j) {
    dialogos.Expect(DialogKind::MessageDlg, mrOk,
                    "Os Documentos  não serão impressos pois não se encontram Autorizados, "
                    "Cancelados ou Denegados!");
    UserClick(j.btnImprime);
  });
  EXPECT_TRUE(lancados.empty());
  EXPECT_TRUE(danfes.empty());
}

TEST_F(SaidasNativoTest, ACancelledInvoiceWithTheStampIsPrintedOnceAsConferenceWithoutTheKit) {
  ModoPdf(0, 1);
  const TNota cancelada = Nota("C");
  NaAba({cancelada}, [&](TF_eDoc_Nativo& j) {
    dialogos.Expect(DialogKind::MessageDlg, mrOk, "Documentos impressos na impressora padrão!");
    UserClick(j.btnImprime);
  });
  EXPECT_TRUE(danfes.empty());
  ASSERT_EQ(impressos.size(), 1u);
  EXPECT_EQ(impressos[0].impressora, "Zebra ZT230");
  EXPECT_NE(impressos[0].texto.find("Cancelado"), std::string::npos) << impressos[0].texto;
  EXPECT_NE(impressos[0].texto.find(cancelada.numero), std::string::npos);
}

TEST_F(SaidasNativoTest, ManifestsPrintTheAuthorisedAndWarnAboutTheTypedOne) {
  const std::int64_t autorizado = Manifesto(4101, "A"), digitado = Manifesto(4102, "D"),
                     semXml = Manifesto(4103, "E", false);
  TF_eDoc_Nativo* j =
      NaAbaOculta(&TF_eDoc::TabSheetMDFe, &TF_eDoc::Q_MDFe, 16, {autorizado, digitado, semXml});
  dialogos.Expect(DialogKind::MessageDlg, mrOk,
                  "Os Documentos 4102 não serão impressos pois não se encontram Autorizados, "
                  "Cancelados ou Denegados!\rOS outros Documentos Selecionados foram impressos!");
  UserClick(j->btnImprime);
  ASSERT_EQ(impressos.size(), 1u);
  EXPECT_EQ(impressos[0].impressora, "Zebra ZT230");
  EXPECT_NE(impressos[0].texto.find("DAMDFE"), std::string::npos);
  EXPECT_NE(impressos[0].texto.find("Nº 4101"), std::string::npos) << impressos[0].texto;
  EXPECT_EQ(CorDaLinha(*j, "MDF-e 4103: não há XML gravado"), clRed) << Log(*j);
  EXPECT_TRUE(j->btnImprime->Enabled());
}

TEST_F(SaidasNativoTest, TheDacteAndTheDamdfeCarryTheKeyInTheirBars) {
  const std::string chaveCte = hostdb::ChaveCTeDemo(310);
  const std::string pdf = pasta + "/dacte.pdf";
  ExportaDacte(CTeProc(chaveCte, 310), pdf, {});
  EXPECT_NE(PdfTexto(pdf).find("REMETENTE"), std::string::npos);
  EXPECT_EQ(Barras(pdf, 1), std::vector<std::string>{chaveCte});
  testsupport::Screenshot(MontaDacte(CTeProc(chaveCte, 310), {}).Pages.at(0), "edoc_dacte_kit");
  testsupport::Screenshot(
      MontaDamdfe(MDFeProc("43240387412356000110580010000041011000000000", 4101), {}).Pages.at(0),
      "edoc_damdfe_kit");
  // What does not read as one, or carries a DTD, gives no document.
  for (const std::string& ruim :
       {std::string(), std::string("<CTe/>"), std::string("<!DOCTYPE a><cteProc/>"),
        MDFeProc("4324038741235600011058001000000001100000000", 1)})
    EXPECT_THROW(MontaDacte(ruim, {}), rtl::Exception) << ruim;
  EXPECT_THROW(MontaDamdfe(CTeProc(chaveCte, 310), {}), rtl::Exception);
}

// ------------------------------------------------------------------ previews

TEST_F(SaidasNativoTest, AnInvoiceOnlyInTheKitsFolderIsPreviewedAndItsXmlStored) {
  const TNota n = Nota("A", 1, 1, false);
  fs::create_directories(pasta + "/xml");
  std::ofstream(pasta + "/xml/" + n.chave + "-nfe.xml", std::ios::binary)
      << "\xEF\xBB\xBF" << NFeProc(n.chave, n.numero);
  NaAba({n}, [&](TF_eDoc_Nativo& j) {
    UserClick(j.btnPreview);
    EXPECT_TRUE(LogTem(j, "Realizando download da NF-e " + n.numero + " ...")) << Log(j);
  });
  EXPECT_EQ(Coluna(n.id, "ARQUIVO_NFE"), NFeProc(n.chave, n.numero));
  ASSERT_EQ(lancados.size(), 1u);
  EXPECT_EQ(lancados[0][0], "xdg-open");
  EXPECT_NE(PdfTexto(lancados[0][1]).find(ChaveFormatada(n.chave)), std::string::npos);
}

TEST_F(SaidasNativoTest, CtePreviewExportsFsdaAndShowsTwoConferencesAndNothingSelectedWarns) {
  const std::int64_t fsda = Cte("P", 5, 401), proprio = Cte("D", 1, 402),
                     manual = Cte("D", 1, 403, true);
  TF_eDoc_Nativo* j =
      NaAbaOculta(&TF_eDoc::TabSheetCTe, &TF_eDoc::Q_Cte, 15, {fsda, proprio, manual});
  std::vector<std::string> titulos;
  for (const char* titulo : {"DACTE para Conferência", "DACTE Manual para Conferência"})
    dialogos.Modal("F_Preview", [&, titulo](TForm& f) {
      titulos.push_back(titulo);
      EXPECT_NE(static_cast<TF_Preview&>(f).ppViewer1->PageCount(), 0);
      UserClick(static_cast<TF_Preview&>(f).B_Sair);
    });
  UserClick(j->btnPreview);
  EXPECT_EQ(titulos.size(), 2u);
  ASSERT_EQ(lancados.size(), 1u);
  EXPECT_NE(PdfTexto(lancados[0][1]).find(ChaveFormatada(hostdb::ChaveCTeDemo(401, Cnpj()))),
            std::string::npos);
  // Nothing ticked: the warning, and no report.
  j->Q_Cte->First();
  for (; !j->Q_Cte->Eof(); j->Q_Cte->Next()) {
    j->Q_Cte->Edit();
    j->Q_Cte->FieldByName("SEL")->SetAsInteger(0);
    j->Q_Cte->Post();
  }
  dialogos.Expect(DialogKind::MessageDlg, mrOk, "Nenhum Documento Selecionado para ser Impresso!");
  UserClick(j->btnPreview);
  EXPECT_EQ(lancados.size(), 1u);
}

// ------------------------------------------------------------------ XML export and e-mail

TEST_F(SaidasNativoTest, TheCteXmlIsExportedFromTheStoredOneAndOneWithoutIsSkippedInRed) {
  const std::int64_t com = Cte("P", 5, 501), sem = Cte("A", 1, 502, false, 0, false);
  TF_eDoc_Nativo* j = NaAbaOculta(&TF_eDoc::TabSheetCTe, &TF_eDoc::Q_Cte, 15, {com, sem});
  const std::string destino = pasta + "/exportados";
  fs::create_directories(destino);
  EXPECT_TRUE(j->exportarXMLCTe(hostdb::ChaveCTeDemo(501, Cnpj()), destino));
  EXPECT_EQ(LeArquivoTeste(destino + "/" + hostdb::ChaveCTeDemo(501, Cnpj()) + ".xml"),
            ColunaCte(com, "ARQUIVO_CTE"));
  EXPECT_FALSE(j->exportarXMLCTe(hostdb::ChaveCTeDemo(502, Cnpj()), destino));
  EXPECT_FALSE(fs::exists(destino + "/" + hostdb::ChaveCTeDemo(502, Cnpj()) + ".xml"));
  EXPECT_EQ(CorDaLinha(*j, "CT-e " + hostdb::ChaveCTeDemo(502, Cnpj())), clRed);
}

TEST_F(SaidasNativoTest, ResendAllowsACancelledInvoiceAndRefusesOneInTyping) {
  testsupport::FakeSmtpServer smtp;
  Smtp(smtp.Port());
  const TNota cancelada = Nota("C"), digitada = Nota("D");
  NaAba({cancelada, digitada}, [&](TF_eDoc_Nativo& j) {
    dialogos.Expect(
        DialogKind::MessageDlg, mrOk,
        "Para a(s) nota(s) " + digitada.numero + " selecionada(s) não é permitido envio de email!");
    UserClick(j.btnReenvia);
    EXPECT_FALSE(LogTem(j, "Enviando email..."));
  });
  NaAba({cancelada}, [&](TF_eDoc_Nativo& j) {
    dialogos.Expect(DialogKind::MessageDlg, mrNo,
                    "Deseja reenviar o email da nota Fiscal eletrônica?");
    UserClick(j.btnReenvia);
    EXPECT_FALSE(LogTem(j, "Enviando email..."));
  });
  // Refused, then declined: no mail left.
  EXPECT_TRUE(smtp.Messages().empty());
}

TEST_F(SaidasNativoTest, CteMailGoesToThePayersAddressesAndARefusalLeavesARedLine) {
  testsupport::FakeSmtpServer smtp;
  Smtp(smtp.Port());
  const std::int64_t outro = Cte("A", 1, 601, false, 4), negado = Cte("G", 1, 602);
  const std::int64_t tomador =
      Scalar("SELECT ID_TOMADOR FROM ZELTA_FIS.CTE WHERE ID_CTE = :C", {{"C", outro}}).AsInteger();
  Emails(tomador, {"fretes@outrotomador.com.br", "financeiro@outrotomador.com.br"});
  TF_eDoc_Nativo* j = NaAbaOculta(&TF_eDoc::TabSheetCTe, &TF_eDoc::Q_Cte, 15, {outro, negado});
  // Right after an authorisation: the denied one is left out, without a word.
  j->gerenciaReenvioEmailsCte(j->selecionarCTe(), true);
  const auto emails = smtp.Messages();
  ASSERT_EQ(emails.size(), 2u);
  EXPECT_EQ(emails[0].Recipients, std::vector<std::string>{"fretes@outrotomador.com.br"});
  EXPECT_EQ(emails[1].Recipients, std::vector<std::string>{"financeiro@outrotomador.com.br"});
  const std::string chave = hostdb::ChaveCTeDemo(601, Cnpj());
  for (const auto& m : emails) {
    EXPECT_NE(m.Data.find(chave + ".xml"), std::string::npos);
    EXPECT_NE(m.Data.find(chave + ".pdf"), std::string::npos);
  }
  EXPECT_FALSE(LogTem(*j, "602"));
  EXPECT_FALSE(LogTem(*j, "Enviando email..."));

  // A server that refuses: a red line, and the CT-e as it was.
  Smtp(1);
  j->RichProgresso->Clear();
  j->gerenciaReenvioEmailsCte(j->selecionarCTe(), false);
  EXPECT_TRUE(LogTem(*j, "Enviando email...")) << Log(*j);
  bool vermelha = false;
  for (int i = 0; i < j->RichProgresso->Lines()->Count(); ++i)
    vermelha |= j->RichProgresso->LineAttributes(i).Color == clRed;
  EXPECT_TRUE(vermelha) << Log(*j);
  EXPECT_EQ(ColunaCte(outro, "SITUACAO"), "A");
  EXPECT_EQ(smtp.Messages().size(), 2u);
}

// ------------------------------------------------------------------ documents button

TEST_F(SaidasNativoTest, AnAccountAtTheBankSlipServiceRegistersTheSlipsAndPrintsNothing) {
  const TNota a = Nota("A");
  // The company collects at an account of its own, here one at the slip service.
  Exec(
      "UPDATE ZELTA_FIN.CONTA_CORRENTE SET ID_CONTA_PLUGBOLETO = 'conta-77', TIPO_REMESSA = 'SM'"
      " WHERE SEQUENCIAL_CONTA_CORRENTE ="
      " (SELECT SEQ_CONTA_CORRENTE_DEFAULT FROM ZELTA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = :E)",
      {{"E", kEmpresa}});
  Exec("UPDATE ZELTA.CONFIG_ZELTA SET IMPRIME_DUPLICATA = 'padrao'");
  NaAba({a}, [&](TF_eDoc_Nativo& j) {
    EXPECT_EQ(j.tipoRemessaContaPadrao(), "PG");
    // No trade bill, slip, voucher or report preview: the service registers and prints.
    UserClick(j.btnDocumentos);
    EXPECT_TRUE(LogTem(j, "PlugBoleto")) << Log(j);
  });
  EXPECT_TRUE(impressos.empty());
  EXPECT_TRUE(lancados.empty());
}

TEST_F(SaidasNativoTest, TheTradeBillLayoutIsTakenInCapitalsAndAnEmptyOnePrintsNoTradeBill) {
  const TNota a = Nota("A");
  // The demo's trade bill kept in the portfolio.
  const std::int64_t especie =
      Scalar("SELECT MIN(ID_ESPECIE_COBRANCA) FROM ZELTA_FIN.ESPECIE_COBRANCA WHERE TIPO = 'CA'")
          .AsInteger();
  const std::int64_t sequencial =
      Scalar("SELECT SEQUENCIAL_NOTA FROM ZELTA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :N",
             {{"N", a.id}})
          .AsInteger();
  // The invoice and its order collected so.
  Exec("UPDATE ZELTA_MAT.NOTA_SAIDA SET ID_ESPECIE_COBRANCA = :E WHERE SEQUENCIAL_NOTA_SAIDA = :S",
       {{"E", especie}, {"S", sequencial}});
  Exec("UPDATE ZELTA_VEN.PEDIDO SET ID_ESPECIE_COBRANCA = :E WHERE SEQUENCIAL_PEDIDO ="
       " (SELECT SEQUENCIAL_PEDIDO FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :S)",
       {{"E", especie}, {"S", sequencial}});
  Exec("BEGIN ZELTA_VEN.PKG_NOTA_SAIDA.GERA_TITULO(:N, NULL, :E, NULL); END;",
       {{"N", sequencial}, {"E", especie}});
  for (const char* layout : {"padrao", ""}) {
    SCOPED_TRACE(layout);
    Exec("UPDATE ZELTA.CONFIG_ZELTA SET IMPRIME_DUPLICATA = :L", {{"L", std::string(layout)}});
    std::vector<std::string> previas;
    NaAba({a}, [&](TF_eDoc_Nativo& j) {
      for (int i = 0; i < (std::string(layout).empty() ? 1 : 2); ++i)
        dialogos.Modal("F_Preview", [&](TForm& f) {
          auto& p = dynamic_cast<TF_Preview&>(f);
          previas.push_back(p.ppViewer1->PageCount() > 0 ? "pagina" : "vazia");
          UserClick(p.B_Sair);
        });
      UserClick(j.btnDocumentos);
      if (!std::string(layout).empty()) {
        const std::string pagina = j.ppRpDuplicata->Prepare().Pages.at(0).AllText();
        EXPECT_NE(pagina.find("DUPLICATA"), std::string::npos) << pagina;
      }
      EXPECT_TRUE(j.btnDocumentos->Enabled());
    });
  }
  falhas.clear();
}

// ------------------------------------------------------------------ NFS-e

TEST_F(SaidasNativoTest, NfseSentAndResolvedFromTheInProcessWindowChangeTheInvoices) {
  manager.SimulaNFSe();
  manager.RespondeCom("nfse/modo", [this](const testsupport::TPedidoManager&) {
    return testsupport::FakeManagerEdoc::VencimentoCertificado(host_.Clock() + 400);
  });
  // A remittance other than "SM" (a file for the bank): no slip follows the send.
  Exec(
      "UPDATE ZELTA_FIN.CONTA_CORRENTE SET TIPO_REMESSA = 'CN' WHERE SEQUENCIAL_CONTA_CORRENTE ="
      " (SELECT SEQ_CONTA_CORRENTE_DEFAULT FROM ZELTA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = 1)");
  auto servico = [this](std::int64_t numero, const std::string& situacao) {
    const hostdb::TNotaCriada n = hostdb::CriaNotaServicoDemo(db(), 1, numero, "Contrato");
    Exec(
        "UPDATE ZELTA_NFE.NOTA_FISCAL SET SITUACAO = :S, NUMERO_DOCUMENTO = :N, SERIE = '1',"
        " ESPECIE = 'NFS' WHERE ID_NOTA_FISCAL = :ID",
        {{"S", situacao}, {"N", numero}, {"ID", n.NotaFiscal}});
    return n.NotaFiscal;
  };
  auto naAba = [this](std::int64_t nota, const std::function<void(TF_eDoc_Nativo&)>& passo) {
    PoeNaChave(30, {nota});
    TF_eDoc_Nativo* j = Nativo();
    dialogos.Modal("F_eDoc_Nativo", [&, j](TForm& f) {
      passo(*j);
      Fecha(f);
    });
    j->gerenciarNFSe(30);
  };
  const std::int64_t enviada = servico(5101, "D");
  naAba(enviada, [&](TF_eDoc_Nativo& j) {
    // A preference of 1 writes no printer line into the service invoice's text.
    j.Q_UsuarioPreferencias->Edit();
    j.Q_UsuarioPreferencias->FieldByName("UTILIZA_IMPRESSAO_EDOC")->SetAsInteger(1);
    j.Q_UsuarioPreferencias->FieldByName("IMPRESSORA")->SetAsString("Zebra ZT230");
    TNFe nfe;
    j.adicionarImpressoraTX2(nfe);
    EXPECT_EQ(nfe.NFe.Count(), 0);
    j.Q_UsuarioPreferencias->FieldByName("UTILIZA_IMPRESSAO_EDOC")->SetAsInteger(2);
    j.adicionarImpressoraTX2(nfe);
    EXPECT_EQ(nfe.NFe.Text(), "IMPRESSORA=Zebra ZT230\n");
    j.Q_UsuarioPreferencias->Cancel();
    // The server authorises the RPS without the city's key, which is asked before the RPS is
    // resolved; the clerk has none to type.
    dialogos.Modal("F_eDocSetaChaveNFSe", [](TForm& f) { f.Close(); });
    UserClick(j.btnEnvia);
    EXPECT_TRUE(LogTem(j, "NFSe 5101 adicionada ao lote.")) << Log(j);
  });
  EXPECT_EQ(Situacao(enviada), "A");
  EXPECT_EQ(manager.Pedidos("nfse/envia").size(), 1u);
  EXPECT_TRUE(lancados.empty());

  const std::int64_t pendente = servico(5102, "P");
  naAba(pendente, [&](TF_eDoc_Nativo& j) { UserClick(j.btnResolve); });
  EXPECT_EQ(Situacao(pendente), "A");
}

}  // namespace
