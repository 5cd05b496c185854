// A billed load meets the freight platform: the clerk ticks company 96's billed load in the
// billing window, opens "&Multi CTe", sends the load note by note, and "Resolve" attaches the
// NF-e files, fetches the carrier's CT-e and the load's MDF-e and books each CT-e as an inbound
// freight note without a clerk: the layouts 3.00 and 4.00 through the newest import window's
// steps, an older one through those of the 3.10 and 2.00 window. The money of the load is what
// it was, and each CT-e is on the intake list once with its booked note.
#include <gtest/gtest.h>

#include "billing/run/AberturaMultiCTe.h"
#include "hostdb/demo/inbound/DemoDestinados.h"
#include "platform/rtl/Scrambler.h"
#include "tests/freightplatform/MultiCTeFixture.h"
#include "tests/road/EstradaFixture.h"

namespace {

using testefp::FakePlataformaFrete;
using testefp::TRespostaPlataforma;

class MultiCTeEstrada : public Estrada {
 protected:
  MultiCTeEstrada() {
    multicte::RegistraCargas();
    multicte::RegistraNFe();
    multicte::RegistraCTe();
    multicte::RegistraMDFe();
    multicte::RegistraFabricaCargas(&multicte::NewCargasServiceProxy);
    RegistraAberturaMultiCTe(&AbreMultiCTe);
    romaneio = hostdb::RomaneioMultiCTeDemo(db());
    // The platform's rows of this load alone: the demo's delivered load has CT-e of its own.
    hostdb::RemoveMultiCTeDemo(db());
    Exec("UPDATE ZELTA_MAT.INTEGRACAO_API SET URL = :U WHERE ID_INTEGRACAO_API = :I",
         {{"U", plataforma.Url()}, {"I", hostdb::kApiPlataformaFreteDemo}});
    // The platform knows the demo's token; the API row keeps it scrambled.
    const std::string guardado =
        Texto("SELECT TOKEN FROM ZELTA_MAT.INTEGRACAO_API WHERE ID_INTEGRACAO_API = :I",
              {{"I", hostdb::kApiPlataformaFreteDemo}});
    EXPECT_EQ(guardado.rfind("{E}", 0), 0u);
    plataforma.ExigeToken(rtl::SecretFromStore(guardado));
    data::TQuery q(&db());
    q.SetSQLText(
        "SELECT N.SEQUENCIAL_PEDIDO FROM ZELTA_MAT.NOTA_SAIDA N"
        "  JOIN ZELTA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL"
        " WHERE N.SEQUENCIAL_ROMANEIO = :R ORDER BY NF.NUMERO_DOCUMENTO");
    q.ParamByName("R")->SetAsInteger(romaneio);
    q.Open();
    for (; !q.Eof(); q.Next()) pedidos.push_back(q.Fields()[0]->AsInteger());
  }
  ~MultiCTeEstrada() override {
    RegistraAberturaMultiCTe({});
    multicte::RegistraFabricaCargas(nullptr);
  }

  // The platform as the carrier leaves it: the load registered, the files taken, a CT-e per
  // order (authorised) and the load's MDF-e. The CT-e are the demo carrier's, the second of
  // layout 2.00; or, with `esqueleto`, header-only CT-e of that layout.
  void Plataforma(const std::string& esqueleto = "") {
    for (size_t i = 0; i < pedidos.size(); ++i) {
      TRespostaPlataforma r;
      r.ObjetoXml = FakePlataformaFrete::Protocolos(8812, 40211 + static_cast<int>(i));
      plataforma.Responde("AdicionarCarga", r);
      TRespostaPlataforma arquivo;
      arquivo.ObjetoXml = "TOKEN-NF-" + std::to_string(i + 1);
      plataforma.Responde("EnviarArquivoXMLNFe", arquivo);
    }
    TRespostaPlataforma situacao;
    situacao.ObjetoXml = FakePlataformaFrete::SituacoesCarga({{8812, "AgImpressaoDocumentos"}});
    plataforma.Responde("BuscarSituacaoCarga", situacao);
    TRespostaPlataforma integra;
    integra.ObjetoXml = "true";
    plataforma.Responde("IntegrarNotasFiscais", integra);
    const std::string dia = rtl::FormatDateTime("dd/mm/yyyy", hoje - 1);
    std::vector<FakePlataformaFrete::TCTe> ctes;
    for (size_t i = 0; i < pedidos.size(); ++i) {
      FakePlataformaFrete::TCTe c;
      c.Numero = 101 + static_cast<int>(i);
      c.DataEmissao = dia + " 08:00:00";
      c.ProtocolosDePedidos = {40211 + static_cast<int>(i)};
      if (esqueleto.empty()) {
        const hostdb::TCTeXmlDemo x = hostdb::CTePlataformaDemo(
            c.Numero, hoje - 1, i == 0 ? 81240 : 40620, i == 1 ? "2.00" : "3.00");
        c.Chave = x.Chave();
        c.Xml = hostdb::XmlCTePlataformaDemo(x);
      } else {
        c.Chave = testefp::ChaveCTe(c.Numero);
        c.Xml = testefp::XmlCTe(c.Numero, esqueleto, i == 0 ? "812.40" : "406.20");
      }
      c.Pdf = testsupport::FakeManagerEdoc::PdfTexto("CTe " + std::to_string(c.Numero));
      ctes.push_back(c);
    }
    TRespostaPlataforma pagina;
    pagina.ObjetoXml = FakePlataformaFrete::PaginaCTes(ctes);
    plataforma.Responde("BuscarCTesPorCarga", pagina);
    FakePlataformaFrete::TMDFe m;
    m.Numero = 901;
    const std::string corpo = "43260334217865000126580010000009011200009010";
    m.Chave = corpo.substr(0, 43) + hostdb::DigitoChaveAcesso(corpo.substr(0, 43));
    m.DataEmissao = dia + " 09:00:00";
    m.Pdf = testsupport::FakeManagerEdoc::PdfTexto("MDFe 901");
    TRespostaPlataforma mdfe;
    mdfe.ObjetoXml = FakePlataformaFrete::PaginaMDFes({m});
    plataforma.Responde("BuscarMDFesPorCarga", mdfe);
  }

  // What the booking must leave: each CT-e of the load once on the intake list, with the note
  // booked for it, that note the CT-e's value; no intake row of the platform without its note.
  void InvariantesEntrada() {
    EXPECT_EQ(Texto("SELECT COUNT(*) FROM (SELECT CHAVE FROM ZELTA_FIS.MDE_CONSULTARETORNO"
                    " GROUP BY CODIGO_EMPRESA, CHAVE HAVING COUNT(*) > 1) X"),
              "0");
    EXPECT_EQ(Texto("SELECT COUNT(*) FROM ZELTA_FIS.MDE_CONSULTARETORNO M"
                    " WHERE M.WEBSERVICE_RETORNO = 'Inserção Multi Cte'"
                    "   AND NOT EXISTS (SELECT 1 FROM ZELTA_MAT.NOTA_ENTRADA E"
                    "                    WHERE E.SEQUENCIAL_NOTA_ENTRADA = M.NOTA_ENTRADA"
                    "                      AND E.CODIGO_EMPRESA = M.CODIGO_EMPRESA"
                    "                      AND E.NOTA_ENTRADA = M.NNF AND E.ESPECIE = 'CTe')"),
              "0");
    EXPECT_EQ(Texto("SELECT COUNT(*) FROM ZELTA_VEN.ITEM_MULTICTE I"
                    " WHERE I.SEQUENCIAL_ROMANEIO = :R AND I.CTE_SITUACAO = 'A'"
                    "   AND NOT EXISTS (SELECT 1 FROM ZELTA_FIS.MDE_CONSULTARETORNO M"
                    "                    WHERE M.CHAVE = I.CTE_CHAVE_ACESSO)",
                    {{"R", romaneio}}),
              "0");
  }

  testsupport::FakePlataformaFrete plataforma;
  std::int64_t romaneio = 0;
  std::vector<std::int64_t> pedidos;
};

TEST_F(MultiCTeEstrada, ABilledLoadSentItsCTeFetchedAndBooked) {
  Plataforma();
  Abre();
  Escolhe(96);
  PeriodoDoDia(DiasAtras(romaneio));
  Marca(romaneio);
  ASSERT_TRUE(janela->b_MultiCTe->Visible());
  ASSERT_TRUE(janela->b_MultiCTe->Enabled());
  std::string enviado, resolvido;
  dialogos.Modal("F_MultiCTe", [&](vcl::TForm& f) {
    auto& m = static_cast<TF_MultiCTe&>(f);
    EXPECT_EQ(m.SequencialRomaneio, romaneio);
    EXPECT_EQ(m.btnEnviarNFe->Caption(), "Envia");
    vcl::UserClick(m.btnEnviarNFe);
    enviado = m.RichProgresso->Text();
    EXPECT_EQ(m.btnEnviarNFe->Caption(), "Reenvia");
    EXPECT_EQ(m.txtSituacaoCarga->Caption(), "Aguardando Impressão dos Documentos");
    vcl::UserClick(m.btnResolveNFe);
    resolvido = m.RichProgresso->Text();
    EXPECT_EQ(m.txtMDFeNumero->Caption(), "901 - 1");
    EXPECT_TRUE(m.btnVisualizaCTe->Enabled());
    testsupport::Screenshot(m, "Estrada_MultiCTe");
    vcl::UserClick(m.B_Sair);
  });
  vcl::UserClick(janela->b_MultiCTe);
  ASSERT_TRUE(erros.empty()) << erros.front();
  EXPECT_EQ(enviado.find("Erro"), std::string::npos) << enviado;
  EXPECT_EQ(resolvido.find("Erro"), std::string::npos) << resolvido;
  EXPECT_EQ(resolvido.find("inconsistências"), std::string::npos) << resolvido;
  EXPECT_EQ(Texto("SELECT COUNT(*) FROM ZELTA_MAT.NOTA_ENTRADA WHERE ESPECIE = 'CTe'"
                  " AND CODIGO_EMPRESA = 96"),
            "3")
      << resolvido;
  EXPECT_EQ(Texto("SELECT COUNT(*) FROM ZELTA_VEN.ITEM_MULTICTE WHERE SEQUENCIAL_ROMANEIO = :R"
                  " AND INTEGRADO = 1 AND CTE_SITUACAO = 'A'",
                  {{"R", romaneio}}),
            "3");
  EXPECT_EQ(Texto("SELECT SUM(VALOR_TOTAL) FROM ZELTA_MAT.NOTA_ENTRADA WHERE ESPECIE = 'CTe'"
                  " AND CODIGO_EMPRESA = 96"),
            Texto("SELECT 1624.8 FROM DUAL"));
  // The billing list counts the load's CT-e in its "Multi CTe" column.
  vcl::UserClick(janela->B_Localiza);
  ASSERT_TRUE(janela->Q_Romaneio->Locate("SEQUENCIAL_ROMANEIO", rtl::Variant(romaneio)));
  Invariantes({romaneio});
  InvariantesEntrada();
}

// The import's own booking, unattended, of CT-e of layout 2.00 that carry no freight
// components or taxes: each is refused in the 3.10 and 2.00 window's steps, its reason on its
// row and in red in the progress, and no message waits for a clerk.
TEST_F(MultiCTeEstrada, AnOlderCTeTheBookingRefusesLeavesItsReasonOnItsRow) {
  Plataforma("2.00");
  Abre();
  Escolhe(96);
  PeriodoDoDia(DiasAtras(romaneio));
  Marca(romaneio);
  std::string resolvido;
  dialogos.Modal("F_MultiCTe", [&](vcl::TForm& f) {
    auto& m = static_cast<TF_MultiCTe&>(f);
    vcl::UserClick(m.btnEnviarNFe);
    vcl::UserClick(m.btnResolveNFe);
    resolvido = m.RichProgresso->Text();
    vcl::UserClick(m.B_Sair);
  });
  vcl::UserClick(janela->b_MultiCTe);
  ASSERT_TRUE(erros.empty()) << erros.front();
  for (const vcl::ShownDialog& d : dialogos.Shown())
    EXPECT_NE(d.kind, vcl::DialogKind::MessageDlg) << d.text;
  EXPECT_NE(resolvido.find("Houveram inconsistências na importação da Nota Fiscal de Entrada."),
            std::string::npos)
      << resolvido;
  data::TQuery q(&db());
  q.SetSQLText(
      "SELECT CTE_LOG_ERROS FROM ZELTA_VEN.ITEM_MULTICTE WHERE SEQUENCIAL_ROMANEIO = :R"
      " ORDER BY CTE_NUMERO");
  q.ParamByName("R")->SetAsInteger(romaneio);
  int linhas = 0;
  for (q.Open(); !q.Eof(); q.Next(), ++linhas)
    EXPECT_EQ(q.Fields()[0]->AsString(), "CFOP Inválido, ou não cadastrado!");
  EXPECT_EQ(linhas, 3);
  EXPECT_EQ(Texto("SELECT COUNT(*) FROM ZELTA_MAT.NOTA_ENTRADA WHERE ESPECIE = 'CTe'"
                  " AND CODIGO_EMPRESA = 96"),
            "0");
  Invariantes({romaneio});
}

}  // namespace
