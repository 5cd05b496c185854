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

#include "billing/ConsultaNFe.h"
#include "frame/Mensagens.h"
#include "tests/billing/FaturamentoFixture.h"
#include "tests/support/Screenshot.h"

namespace {

using vcl::DialogKind;

constexpr const char* kChaveAutorizada = "43261287412356000110550010000012341000012345";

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
    // authorised without an access key and one authorised that came back: neither is listed.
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
    cancelada = NotaNFe("C", "43261287412356000110550010000012351000012356", "<a/>");
    denegada = NotaNFe("R", "43261287412356000110550010000012361000012367", "<b/>");
    NotaNFe("I", nullptr, "<c/>");
    std::int64_t devolvida = NotaNFe("I", "43261287412356000110550010000012371000012378", "<d/>");
    Exec(
        "INSERT INTO ZELTA_MAT.NOTA_DEVOLUCAO (SEQUENCIAL_NOTA_DEVOLUCAO, SEQUENCIAL_NOTA_SAIDA)"
        " VALUES (1, :N)",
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
         {"S", std::string(*situacao == 'I' ? "A" : *situacao == 'R' ? "G" : situacao)},
         {"C", chave ? rtl::Variant(chave) : rtl::Variant()},
         {"X", xml}});
    Exec(
        "UPDATE ZELTA_MAT.NOTA_SAIDA SET ID_NOTA_FISCAL = :I, DATA_EMISSAO = :D"
        " WHERE SEQUENCIAL_NOTA_SAIDA = :N",
        {{"I", nfe}, {"D", hoje + 0.4}, {"N", n}});
    return n;
  }
  void AbreConsulta() {
    Abre();
    janela->pgcPrincipal->UserSelectTab(janela->tbsConsulta);
    janela->dtInicialConsulta->UserSetDateTime(hoje);
    janela->dtFinalConsulta->UserSetDateTime(hoje);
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
  std::int64_t autorizada = 0, cancelada = 0, denegada = 0;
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
      {janela->cbAutorizadasConsulta, {autorizada}, "I"},
      {janela->cbCanceladasConsulta, {autorizada, cancelada}, "C I"},
      {janela->cbDenegadasConsulta, {autorizada, cancelada, denegada}, "C I R"},
  };
  for (const Caso& c : casos) {
    vcl::UserClick(c.caixa);
    EXPECT_EQ(Listadas(), c.listadas) << c.caixa->Name();
    EXPECT_EQ(Texto("SELECT LISTAGG(CARACTER, ' ') WITHIN GROUP (ORDER BY CARACTER)"
                    " FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 0"),
              c.chave);
  }
  EXPECT_EQ(janela->Q_ConsultaNFe->FieldByName("ORIGEM_DOC")->AsString(), "Faturamento");
  testsupport::Screenshot(*janela, "Faturamento_Consulta");
  // A new invoice shows at the clerk's refresh even right after a timer tick.
  std::int64_t nova = NotaNFe("I", "43261287412356000110550010000012381000012389", "<e/>");
  janela->vTimerAtivo = 1;
  janela->AtualizaConsulta(true);
  EXPECT_EQ(Listadas().size(), 3u) << "the timer keeps the list";
  EXPECT_EQ(janela->vTimerAtivo, 0);
  janela->vTimerAtivo = 1;
  vcl::UserClick(janela->B_Localiza);
  EXPECT_EQ(Listadas().size(), 4u);
  EXPECT_NE(std::find(Listadas().begin(), Listadas().end(), nova), Listadas().end());
}

TEST_F(ConsultaNFe, TheTickedInvoicesXmlIsWrittenByteForByteUnderItsAccessKey) {
  AbreConsulta();
  vcl::UserClick(janela->cbAutorizadasConsulta);
  vcl::UserClick(janela->cbCanceladasConsulta);
  ASSERT_EQ(Listadas().size(), 2u);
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
  EXPECT_FALSE(janela->cxButton7->Enabled());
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
