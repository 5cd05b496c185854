// The billing window's consultation tab: the company's invoices of the period that have an
// NF-e access key, kept by the situation boxes (none ticked: nothing), and the export of the
// ticked invoices' stored XML to a folder, byte for byte as the tax authority's file.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "billing/run/ConsultaNFe.h"
#include "edoc/outputs/DanfeNFe.h"
#include "frame/routines/Mensagens.h"
#include "tests/billing/FaturamentoFixture.h"
#include "tests/platform/print/CommandOutput.h"
#include "tests/support/Screenshot.h"

namespace {

using vcl::DialogKind;

constexpr const char* kChaveAutorizada = "43261287412356000110550010000012341000012348";

std::string LeArquivo(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

class ConsultaNFe : public FaturamentoTest {
 protected:
  ConsultaNFe() : mensagens_(MostraMensagensEmDialogos()) {
    // Invoices of today: authorised (stored XML with LF breaks), cancelled, denied; one
    // authorised without an access key (never listed) and an authorised return to a supplier.
    const std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<nfeProc versao=\"4.00\" xmlns=\"http://www.portalfiscal.inf.br/nfe\">\n"
        "<NFe><infNFe Id=\"NFe" +
        std::string(kChaveAutorizada) +
        "\" versao=\"4.00\">\n"
        "<emit><xNome>Frigorífico São João Ltda</xNome></emit>\n"
        "<dest><xNome>Açougue Conceição &amp; Filhos</xNome><xMun>Não-Me-Toque</xMun></dest>\n"
        "</infNFe></NFe>\n"
        "</nfeProc>";
    autorizada = NotaNFe("I", kChaveAutorizada, xml);
    cancelada = NotaNFe("C", "43261287412356000110550010000012351000012353", "<a/>");
    denegada = NotaNFe("R", "43261287412356000110550010000012361000012369", "<b/>");
    NotaNFe("I", nullptr, "<c/>");
    devolvida = NotaNFe("I", "43261287412356000110550010000012371000012374", "<d/>");
    Exec(
        "INSERT INTO ZELTA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL)"
        " VALUES (77, 'Curtume Vale do Taquari Ltda')");
    Exec(
        "INSERT INTO ZELTA_MAT.NOTA_DEVOLUCAO (SEQUENCIAL_NOTA_DEVOLUCAO, SEQUENCIAL_NOTA_SAIDA,"
        " CODIGO_FORNECEDOR) VALUES (1, :N, 77)",
        {{"N", devolvida}});
  }
  ~ConsultaNFe() override { SetMostraMensagem(mensagens_); }

  std::int64_t NotaNFe(const char* situacao, const char* chave, const std::string& xml) {
    std::int64_t pedido = Pedido(0, "F");
    std::int64_t n = Nota(pedido, situacao);
    std::int64_t nfe = hostdb::NextVal(db(), "ZELTA_NFE.SQ_NOTA_FISCAL");
    Exec(
        "INSERT INTO ZELTA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, SITUACAO, FORMA_EMISSAO, CHAVE_ACESSO,"
        " ARQUIVO_NFE) VALUES (:I, :S, 1, :C, :X)",
        {{"I", nfe},
         {"S", std::string(*situacao == 'I'   ? "A"
                           : *situacao == 'R' ? "G"
                                              : situacao)},
         {"C", chave ? rtl::Variant(chave) : rtl::Variant()},
         {"X", xml}});
    Exec(
        "UPDATE ZELTA_MAT.NOTA_SAIDA SET ID_NOTA_FISCAL = :I, DATA_EMISSAO = :D,"
        " CODIGO_CLIENTE = (SELECT P.CODIGO_CLIENTE FROM ZELTA_VEN.PEDIDO P"
        "                    WHERE P.SEQUENCIAL_PEDIDO = NOTA_SAIDA.SEQUENCIAL_PEDIDO)"
        " WHERE SEQUENCIAL_NOTA_SAIDA = :N",
        {{"I", nfe}, {"D", hoje + 0.4}, {"N", n}});
    return n;
  }
  void AbreConsulta() {
    Abre();
    janela->pgcPrincipal->UserSelectTab(janela->tbsConsulta);
    vcl::UserTypeDate(janela->dtInicialConsulta, hoje);
    vcl::UserTypeDate(janela->dtFinalConsulta, hoje);
  }
  std::vector<std::int64_t> Listadas() {
    std::vector<std::int64_t> r;
    data::TQuery& q = *janela->Q_ConsultaNFe;
    if (!q.Active()) return r;
    for (int i : janela->gridConsultaDBTableView1->VisibleRecords()) {
      data::TRowPeek peek(q, i);
      r.push_back(q.FieldByName("SEQUENCIAL_NOTA_SAIDA_CONSULTA")->AsInteger());
    }
    std::sort(r.begin(), r.end());
    return r;
  }
  void MarcaNota(std::int64_t nota) {
    vcl::TcxGridDBTableView* v = janela->gridConsultaDBTableView1;
    for (int r = 0; r < v->ViewRowCount(); ++r) {
      bool achou = false;
      {
        data::TRowPeek peek(*janela->Q_ConsultaNFe, v->RecordIndex(r));
        achou = janela->Q_ConsultaNFe->FieldByName("SEQUENCIAL_NOTA_SAIDA_CONSULTA")->AsInteger() ==
                nota;
      }
      if (achou) {
        v->UserToggleCheck(r, 0);
        return;
      }
    }
    ADD_FAILURE() << "invoice " << nota << " not listed";
  }

  TMostraMensagem mensagens_;
  std::int64_t autorizada = 0, cancelada = 0, denegada = 0, devolvida = 0;
};

TEST_F(ConsultaNFe, TheSituationBoxesRebuildKeyZeroAndOnlyInvoicesWithAKeyAreListed) {
  AbreConsulta();
  vcl::UserClick(janela->B_Localiza);
  ASSERT_TRUE(erros.empty()) << erros.front();
  EXPECT_TRUE(Listadas().empty()) << "no box ticked";
  EXPECT_EQ(Texto("SELECT COUNT(*) FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 0"), "0");
  struct Caso {
    vcl::TCheckBox* caixa;
    std::vector<std::int64_t> listadas;
    const char* chave;
  };
  const Caso casos[] = {
      {janela->cbAutorizadasConsulta, {autorizada, devolvida}, "I"},
      {janela->cbCanceladasConsulta, {autorizada, cancelada, devolvida}, "C I"},
      {janela->cbDenegadasConsulta, {autorizada, cancelada, denegada, devolvida}, "C I R"},
  };
  for (const Caso& c : casos) {
    vcl::UserClick(c.caixa);
    EXPECT_EQ(Listadas(), c.listadas) << c.caixa->Name();
    EXPECT_EQ(Texto("SELECT LISTAGG(CARACTER, ' ') WITHIN GROUP (ORDER BY CARACTER)"
                    " FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 0"),
              c.chave);
  }
  struct Origem {
    std::int64_t nota;
    const char* origem;
    std::string destinatario;
  };
  const Origem origens[] = {
      {autorizada, "Faturamento",
       Texto("SELECT C.RAZAO_SOCIAL FROM ZELTA_FIN.CLIENTE C, ZELTA_MAT.NOTA_SAIDA N"
             " WHERE C.CODIGO_CLIENTE = N.CODIGO_CLIENTE AND N.SEQUENCIAL_NOTA_SAIDA = :N",
             {{"N", autorizada}})},
      {devolvida, "Devolução", "Curtume Vale do Taquari Ltda"}};
  for (const Origem& o : origens) {
    ASSERT_TRUE(janela->Q_ConsultaNFe->Locate("SEQUENCIAL_NOTA_SAIDA_CONSULTA",
                                              rtl::Variant(static_cast<long long>(o.nota))));
    EXPECT_EQ(janela->Q_ConsultaNFe->FieldByName("ORIGEM_DOC")->AsString(), o.origem);
    EXPECT_EQ(janela->Q_ConsultaNFe->FieldByName("RAZAO_SOCIAL")->AsString(), o.destinatario);
  }
  // The total in the Brazilian form.
  Exec("UPDATE ZELTA_MAT.NOTA_SAIDA SET VALOR_TOTAL = 1234.5 WHERE SEQUENCIAL_NOTA_SAIDA = :N",
       {{"N", autorizada}});
  vcl::UserClick(janela->B_Localiza);
  ASSERT_TRUE(janela->Q_ConsultaNFe->Locate("SEQUENCIAL_NOTA_SAIDA_CONSULTA",
                                            rtl::Variant(static_cast<long long>(autorizada))));
  {
    vcl::TcxGridDBTableView* v = janela->gridConsultaDBTableView1;
    int coluna = 0;
    while (v->VisibleColumns(coluna)->FieldName != "VALOR_TOTAL") ++coluna;
    EXPECT_EQ(v->CellText(v->FocusedRow(), coluna), "1.234,50");
  }
  testsupport::Screenshot(*janela, "Faturamento_Consulta");
  // A new invoice shows at the clerk's refresh even right after a timer tick.
  std::int64_t nova = NotaNFe("I", "43261287412356000110550010000012381000012380", "<e/>");
  janela->vTimerAtivo = 1;
  janela->AtualizaConsulta(true);
  EXPECT_EQ(Listadas().size(), 4u) << "the timer keeps the list";
  EXPECT_EQ(janela->vTimerAtivo, 0);
  janela->vTimerAtivo = 1;
  vcl::UserClick(janela->B_Localiza);
  EXPECT_EQ(Listadas().size(), 5u);
  EXPECT_NE(std::find(Listadas().begin(), Listadas().end(), nova), Listadas().end());
}

TEST_F(ConsultaNFe, ThePeriodLeftEmptyIsTheDatabasesDayNotTheMachines) {
  // The test database's day is fixed, far from the machine's.
  Abre();
  janela->pgcPrincipal->UserSelectTab(janela->tbsConsulta);
  vcl::UserClick(janela->cbAutorizadasConsulta);
  ASSERT_TRUE(erros.empty()) << erros.front();
  for (vcl::TcxDateEdit* d : {janela->dtInicialConsulta, janela->dtFinalConsulta})
    EXPECT_EQ(rtl::DateToStr(d->Date()), rtl::DateToStr(hoje)) << d->Name();
  EXPECT_EQ(Listadas(), (std::vector<std::int64_t>{autorizada, devolvida}));
}

TEST_F(ConsultaNFe, TheTickedInvoicesXmlIsWrittenByteForByteUnderItsAccessKey) {
  AbreConsulta();
  vcl::UserClick(janela->cbAutorizadasConsulta);
  vcl::UserClick(janela->cbCanceladasConsulta);
  ASSERT_EQ(Listadas().size(), 3u);
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "Selecione ao menos uma nota para continuar.");
  vcl::UserClick(janela->btnXMLConsulta);
  MarcaNota(autorizada);
  const std::filesystem::path pasta =
      std::filesystem::temp_directory_path() / ("zelta-xml-" + std::to_string(::getpid()));
  std::filesystem::create_directories(pasta);
  dialogos.AnswerText(pasta.string());
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "XML(s) exportado(s) com sucesso!");
  vcl::UserClick(janela->btnXMLConsulta);
  ASSERT_TRUE(erros.empty()) << erros.front();
  const std::string nome = std::string(kChaveAutorizada) + ".xml";
  const char* fonte = std::getenv("ZELTA_SOURCE_DIR");
  ASSERT_NE(fonte, nullptr);
  EXPECT_EQ(LeArquivo(pasta / nome),
            LeArquivo(std::filesystem::path(fonte) / "tests/billing/data" / nome));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(pasta),
                          std::filesystem::directory_iterator{}),
            1);
  // A cancelled folder choice writes nothing more.
  std::filesystem::remove(pasta / nome);
  dialogos.Expect(DialogKind::SelectFolder, vcl::mrCancel);
  vcl::UserClick(janela->btnXMLConsulta);
  EXPECT_FALSE(std::filesystem::exists(pasta / nome));
  std::filesystem::remove_all(pasta);
}

TEST_F(ConsultaNFe, TheTickedInvoicesDanfeIsWrittenUnderItsAccessKeyAndAFailureEndsTheExport) {
  // An authorised invoice of layout 4.00 with its protocol, and after it one whose stored XML
  // is no authorised NF-e.
  const char* fonte = std::getenv("ZELTA_SOURCE_DIR");
  ASSERT_NE(fonte, nullptr);
  const std::string chave = "35240111222333000181550010000045211304817268";
  const std::int64_t boa = NotaNFe(
      "I", chave.c_str(),
      LeArquivo(std::filesystem::path(fonte) / "tests/xmlbind/fixtures/nfe400_invoice.xml"));
  const std::int64_t ruim = NotaNFe("I", "43261287412356000110550010000012391000012395", "<f/>");
  AbreConsulta();
  vcl::UserClick(janela->cbAutorizadasConsulta);
  ASSERT_TRUE(janela->cxButton7->Enabled());
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "Selecione ao menos uma nota para continuar.");
  vcl::UserClick(janela->cxButton7);

  const std::filesystem::path pasta =
      std::filesystem::temp_directory_path() / ("zelta-danfe-" + std::to_string(::getpid()));
  std::filesystem::create_directories(pasta);
  MarcaNota(boa);
  dialogos.AnswerText(pasta.string());
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "Danfe(s) exportado(s) com sucesso!");
  vcl::UserClick(janela->cxButton7);
  ASSERT_TRUE(erros.empty()) << erros.front();
  const std::filesystem::path pdf = pasta / (chave + ".pdf");
  ASSERT_TRUE(std::filesystem::exists(pdf));
  const std::string texto = CommandOutput("pdftotext -layout '" + pdf.string() + "' -");
  EXPECT_NE(texto.find(ChaveFormatada(chave)), std::string::npos) << texto;
  EXPECT_EQ(Texto("SELECT COUNT(*) FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 22"), "1");

  // The good one is written, the bad one ends the export: no success message.
  std::filesystem::remove(pdf);
  MarcaNota(ruim);
  dialogos.AnswerText(pasta.string());
  vcl::UserClick(janela->cxButton7);
  ASSERT_EQ(erros.size(), 1u);
  EXPECT_EQ(erros[0].rfind(" Falha ao obter a DANFE da NFe!\r", 0), 0u) << erros[0];
  EXPECT_GT(erros[0].size(), std::string(" Falha ao obter a DANFE da NFe!\r").size());
  erros.clear();
  EXPECT_TRUE(std::filesystem::exists(pdf));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(pasta),
                          std::filesystem::directory_iterator{}),
            1);
  std::filesystem::remove_all(pasta);
}

TEST_F(ConsultaNFe, TheDanfeTemplateIsTheCompanysFileOrTheKitsPortraitLayout) {
  struct Caso {
    rtl::Variant arquivo;
    const char* modelo;
  };
  const Caso casos[] = {
      {rtl::Variant("/modelos/danfe-paisagem.rtm"), "/modelos/danfe-paisagem.rtm"},
      {rtl::Variant(), "/kit/modelos/Danfe/retrato.rtm"}};
  for (const Caso& c : casos) {
    Exec("UPDATE ZELTA_NFE.PARAMETROS SET ARQUIVO_RTM = :A WHERE CODIGO_EMPRESA = 1",
         {{"A", c.arquivo}});
    EXPECT_EQ(ModeloDanfe(1, "/kit/modelos"), c.modelo);
  }
  EXPECT_EQ(ModeloDanfe(987, "/kit/modelos"), "/kit/modelos/Danfe/retrato.rtm") << "no row";
}

TEST(XmlParaArquivo, LineBreaksBecomeCrLfWithOneAtTheEndAndNoByteOrderMark) {
  struct Caso {
    const char* entrada;
    const char* saida;
  };
  for (const Caso& c : std::initializer_list<Caso>{{"<a/>", "<a/>\r\n"},
                                                   {"<a>\n<b/>\n</a>\n", "<a>\r\n<b/>\r\n</a>\r\n"},
                                                   {"<a>\r\n<b/>\r</a>", "<a>\r\n<b/>\r\n</a>\r\n"},
                                                   {"\xEF\xBB\xBF<a/>", "<a/>\r\n"},
                                                   {"", "\r\n"}})
    EXPECT_EQ(XmlParaArquivo(c.entrada), c.saida) << c.entrada;
}

}  // namespace

namespace {

// On the demo database, the consultation of company 1 over the last months shows its
// authorised NF-e (the export batch remittance) with its access key.
class ConsultaNFeDemo : public FaturamentoTest {};

TEST_F(ConsultaNFeDemo, Company1sAuthorisedNFeIsListedWithItsKey) {
  const std::string chave = Texto(
      "SELECT MAX(CHAVE_ACESSO) FROM ZELTA_NFE.NOTA_FISCAL WHERE CODIGO_EMPRESA = 1"
      " AND SITUACAO = 'A'");
  ASSERT_EQ(chave.size(), 44u) << chave;
  Abre();
  janela->pgcPrincipal->UserSelectTab(janela->tbsConsulta);
  vcl::UserTypeDate(janela->dtInicialConsulta, hoje - 120);
  vcl::UserTypeDate(janela->dtFinalConsulta, hoje);
  vcl::UserClick(janela->cbAutorizadasConsulta);
  vcl::UserClick(janela->B_Localiza);
  ASSERT_TRUE(erros.empty()) << erros.front();
  data::TQuery& q = *janela->Q_ConsultaNFe;
  ASSERT_TRUE(q.Active());
  ASSERT_TRUE(q.Locate("CHAVE_ACESSO", rtl::Variant(chave)));
  EXPECT_EQ(q.FieldByName("NOTA_SAIDA")->AsString(),
            Texto("SELECT N.NOTA_SAIDA FROM ZELTA_MAT.NOTA_SAIDA N, ZELTA_NFE.NOTA_FISCAL F"
                  " WHERE F.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL AND F.CHAVE_ACESSO = :C",
                  {{"C", chave}}));
  EXPECT_EQ(q.FieldByName("SERIE")->AsString(), "1");
  testsupport::Screenshot(*janela, "Faturamento_ConsultaDemo");
}

}  // namespace
