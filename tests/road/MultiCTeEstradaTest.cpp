// A billed load meets the freight platform, the platform played by the demo's own program
// (fake_plataforma_frete) as the README starts it: the clerk's session on company 96, its billed
// load ticked in the billing window, "&Multi CTe", "Envia" registers it order by order, and
// "Resolve" attaches the NF-e files, fetches the carrier's CT-e and the load's MDF-e and books
// each CT-e as an inbound freight note without a clerk. Then the README's road "Multi CT-e" on
// the same demo: the inbound notes' list from the host's "Janelas" menu, tab "Multi CTe",
// "&Localiza" shows the load's CT-e with their notes beside the demo's own, and "Importar Multi
// CTe" books the open one. The money of the load is what it was and every booked note keeps the
// inbound invariants.
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "billing/run/AberturaMultiCTe.h"
#include "freightplatform/U_MultiCTe.h"
#include "freightplatform/WSCTe.h"
#include "freightplatform/WSCargas.h"
#include "freightplatform/WSMDFe.h"
#include "freightplatform/WSNFe.h"
#include "hostdb/demo/billing/DemoPlataformaFrete.h"
#include "hostdb/demo/inbound/DemoDestinados.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "inbound/intake/U_Nota_Entrada_Novo.h"
#include "platform/rtl/Scrambler.h"
#include "tests/freightplatform/MultiCTeFixture.h"
#include "tests/road/EstradaFixture.h"
#include "tests/road/InvariantesEntrada.h"
#include "tests/support/MenuHost.h"
#include "tests/support/ProgramaDemo.h"
#include "tests/support/Roteiros.h"
#include "tests/support/Screenshot.h"

namespace {

// The demo's platform program, started as the run command starts it, told the demo's token as
// its setting names it; the port is the one difference: parallel runs would collide on the
// demo's 18096.
class ProgramaPlataforma : public testsupport::ProgramaDemo {
 public:
  explicit ProgramaPlataforma(const std::string& token)
      : ProgramaDemo(FAKE_PLATAFORMA_FRETE_EXE, {"--porta", "0"}, {{"ZELTA_MULTICTE_TOKEN", token}},
                     "Plataforma de frete em ") {}
  std::string Url() const { return Depois("Plataforma de frete em "); }
};

class MultiCTeEstrada : public Estrada {
 protected:
  MultiCTeEstrada()
      : roteiro(testsupport::Roteiro("Multi CT-e")),
        empresa(static_cast<int>(roteiro.Numero("company"))),
        plataforma(rtl::SecretFromStore(
            Texto("SELECT TOKEN FROM ZELTA_MAT.INTEGRACAO_API WHERE ID_INTEGRACAO_API = :I",
                  {{"I", hostdb::kApiPlataformaFreteDemo}}))) {
    // As the module registers them when it loads.
    multicte::RegistraCargas();
    multicte::RegistraNFe();
    multicte::RegistraCTe();
    multicte::RegistraMDFe();
    multicte::RegistraFabricaCargas(&multicte::NewCargasServiceProxy);
    romaneio = roteiro.Numero("load");
    EXPECT_EQ(romaneio, hostdb::RomaneioMultiCTeDemo(db()));
    // The demo's API row points at the program's own address, the port aside.
    const std::string url =
        Texto("SELECT URL FROM ZELTA_MAT.INTEGRACAO_API WHERE ID_INTEGRACAO_API = :I",
              {{"I", hostdb::kApiPlataformaFreteDemo}});
    EXPECT_EQ(url, "http://127.0.0.1:" + std::to_string(hostdb::kPortaPlataformaFreteDemo) +
                       "/SGT.WebService");
    // The one write: the program's port (see ProgramaPlataforma).
    Exec("UPDATE ZELTA_MAT.INTEGRACAO_API SET URL = :U WHERE ID_INTEGRACAO_API = :I",
         {{"U", plataforma.Url()}, {"I", hostdb::kApiPlataformaFreteDemo}});
    // The clerk's session on the company, as `bash scripts/run.sh --company 96` starts it.
    Exec("BEGIN ZELTA.PKG_ZELTA.SET_EMPRESA(:E); END;", {{"E", empresa}});
  }
  ~MultiCTeEstrada() override { multicte::RegistraFabricaCargas(nullptr); }

  // The load's CT-e rows: key, number and the note booked for it (0: none).
  struct TCTe {
    std::string chave;
    std::int64_t numero = 0, nota = 0;
  };
  std::vector<TCTe> CTesDaCarga() {
    data::TQuery q(&db());
    q.SetSQLText(
        "SELECT I.CTE_CHAVE_ACESSO, I.CTE_NUMERO, NVL(N.SEQUENCIAL_NOTA_ENTRADA, 0) NOTA"
        "  FROM ZELTA_VEN.ITEM_MULTICTE I"
        "  LEFT JOIN ZELTA_MAT.NOTA_ENTRADA N ON N.CHAVE_ACESSO_NFE = I.CTE_CHAVE_ACESSO"
        "   AND N.CODIGO_EMPRESA = :E"
        " WHERE I.SEQUENCIAL_ROMANEIO = :R ORDER BY I.CTE_NUMERO");
    q.ParamByName("R")->SetAsInteger(romaneio);
    q.ParamByName("E")->SetAsInteger(empresa);
    std::vector<TCTe> v;
    for (q.Open(); !q.Eof(); q.Next())
      v.push_back({q.Fields()[0]->AsString(), q.Fields()[1]->AsInteger(),
                   q.Fields()[2]->AsInteger()});
    return v;
  }

  // The intake tab's row of that key clicked as the clerk picks it; false when it is not shown.
  static bool ClicaChave(TF_Nota_Entrada_Novo& lista, const std::string& chave) {
    vcl::TcxGrid* g = lista.grd_MultiCte;
    int coluna = 0;
    while (coluna < g->ShownColumnCount() && g->ShownHeader(coluna) != "Chave de Acesso") ++coluna;
    for (int r = 0; r < g->ShownRowCount(); ++r)
      if (g->ShownText(r, coluna) == chave) {
        g->UserClickShownCell(r, 0);
        return lista.Q_MultiCte->FieldByName("CTE_CHAVE_ACESSO")->AsString() == chave;
      }
    return false;
  }

  const testsupport::TRoteiro& roteiro;
  const int empresa;
  ProgramaPlataforma plataforma;
  std::int64_t romaneio = 0;
};

TEST_F(MultiCTeEstrada, TheBilledLoadIsSentItsCTeBookedAndTheOpenCTeImportedFromTheList) {
  ASSERT_FALSE(plataforma.Url().empty());
  const std::int64_t notasAntes = Scalar(
      "SELECT COUNT(*) FROM ZELTA_MAT.NOTA_ENTRADA WHERE ESPECIE = 'CTe' AND CODIGO_EMPRESA = :E",
      {{"E", empresa}}).AsInteger();
  Abre();
  ASSERT_EQ(janela->combo_empresas->KeyValue().AsInteger(), empresa);
  // The load was billed yesterday, its NF-e authorised: the period "Ontem", "Autorizados"
  // ticked, "&Localiza".
  ASSERT_EQ(roteiro.DiasAtras(), 1);
  janela->ComboPeriodo->UserSelect(pOntem);
  if (!janela->cbAutorizados->Checked()) vcl::UserClick(janela->cbAutorizados);
  vcl::UserClick(janela->B_Localiza);
  Marca(romaneio);
  ASSERT_TRUE(janela->b_MultiCTe->Visible());
  std::string enviado, resolvido, situacaoEnviada, situacaoResolvida;
  dialogos.Modal("F_MultiCTe", [&](vcl::TForm& f) {
    auto& m = static_cast<TF_MultiCTe&>(f);
    EXPECT_EQ(m.SequencialRomaneio, romaneio);
    EXPECT_EQ(m.txtSituacaoCarga->Caption(), "Aguardando Envio");
    EXPECT_EQ(m.btnEnviarNFe->Caption(), "Envia");
    vcl::UserClick(m.btnEnviarNFe);
    enviado = m.RichProgresso->Text();
    situacaoEnviada = m.txtSituacaoCarga->Caption();
    EXPECT_EQ(m.btnEnviarNFe->Caption(), "Reenvia");
    ASSERT_TRUE(m.btnResolveNFe->Enabled());
    vcl::UserClick(m.btnResolveNFe);
    resolvido = m.RichProgresso->Text();
    situacaoResolvida = m.txtSituacaoCarga->Caption();
    EXPECT_EQ(m.txtMDFeNumero->Caption(), "801 - 1");
    EXPECT_TRUE(m.btnVisualizaCTe->Enabled());
    EXPECT_TRUE(m.btnVisualizaMDFe->Enabled());
    testsupport::Screenshot(m, "Estrada_MultiCTe");
    vcl::UserClick(m.B_Sair);
  });
  vcl::UserClick(janela->b_MultiCTe);
  ASSERT_TRUE(erros.empty()) << erros.front();
  EXPECT_EQ(enviado.find("Erro"), std::string::npos) << enviado;
  // The platform found the load it had registered: the files are still to come.
  EXPECT_EQ(situacaoEnviada, "Aguardando NFe") << enviado;
  EXPECT_EQ(resolvido.find("Erro"), std::string::npos) << resolvido;
  EXPECT_EQ(resolvido.find("inconsistências"), std::string::npos) << resolvido;
  // Every file attached, the load waits for its documents to be printed.
  EXPECT_EQ(situacaoResolvida, "Aguardando Impressão dos Documentos");

  // One CT-e per order, each booked as a note of its value.
  const std::vector<TCTe> ctes = CTesDaCarga();
  ASSERT_EQ(ctes.size(), 3u);
  std::vector<std::int64_t> notas;
  for (const TCTe& c : ctes) {
    SCOPED_TRACE(c.numero);
    EXPECT_EQ(c.numero, 201 + static_cast<std::int64_t>(notas.size()));
    EXPECT_EQ(c.chave.size(), 44u);
    ASSERT_NE(c.nota, 0) << resolvido;
    EXPECT_EQ(Texto("SELECT TO_CHAR(VALOR_TOTAL, 'FM9990.00') FROM ZELTA_MAT.NOTA_ENTRADA"
                    " WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                    {{"N", c.nota}}),
              "406.20");
    EXPECT_EQ(Scalar("SELECT SEQUENCIAL_CATEGORIA_ENTRADA FROM ZELTA_MAT.NOTA_ENTRADA"
                     " WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                     {{"N", c.nota}})
                  .AsInteger(),
              roteiro.Numeros("categories").front());
    EXPECT_EQ(Texto("SELECT TO_CHAR(SUM(VALOR), 'FM9990.00') FROM ZELTA_FIN.TITULO_PAGAR"
                    " WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                    {{"N", c.nota}}),
              "406.20");
    notas.push_back(c.nota);
  }
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA_MAT.NOTA_ENTRADA WHERE ESPECIE = 'CTe'"
                   " AND CODIGO_EMPRESA = :E",
                   {{"E", empresa}})
                .AsInteger(),
            notasAntes + 3);

  // The README's road "Multi CT-e": the list from the host's menu, its tab from yesterday, when
  // the load's CT-e were issued.
  testsupport::MenuHost menu(empresa);
  menu.Escolhe("Notas de Entrada");
  TF_Nota_Entrada_Novo* lista = menu.Aberta<TF_Nota_Entrada_Novo>();
  ASSERT_NE(lista, nullptr);
  lista->pgPrincipal->UserSelectTab(lista->tsMultiCte);
  vcl::UserTypeDate(lista->DataInicialMultiCte, hoje - 1);
  vcl::UserClick(lista->btnLocaliza);
  for (const TCTe& c : ctes) {
    SCOPED_TRACE(c.numero);
    ASSERT_TRUE(ClicaChave(*lista, c.chave));
    EXPECT_EQ(lista->Q_MultiCte->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->AsInteger(), c.nota);
  }
  const std::string aberta =
      Texto("SELECT CTE_CHAVE_ACESSO FROM ZELTA_VEN.ITEM_MULTICTE WHERE PROTOCOLO_INTEGRACAO = :P",
            {{"P", hostdb::kProtocoloMultiCTeAbertoDemo}});
  ASSERT_TRUE(ClicaChave(*lista, aberta));
  EXPECT_TRUE(lista->Q_MultiCte->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->IsNull());
  // The booking opens the note it made; the clerk leaves it.
  std::int64_t aberto = 0;
  dialogos.Modal("F_Nota_Entrada_Detalhe_Novo", [&](vcl::TForm& f) {
    auto& d = dynamic_cast<TF_Nota_Entrada_Detalhe_Novo&>(f);
    aberto = d.MainTable->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->AsInteger();
    vcl::UserClick(d.B_Sair);
  });
  vcl::UserClick(lista->btnImportarMultiCTE);
  ASSERT_TRUE(erros.empty()) << erros.front();
  ASSERT_NE(aberto, 0);
  EXPECT_EQ(Texto("SELECT TO_CHAR(VALOR_TOTAL, 'FM9990.00') FROM ZELTA_MAT.NOTA_ENTRADA"
                  " WHERE SEQUENCIAL_NOTA_ENTRADA = :N AND CHAVE_ACESSO_NFE = :C",
                  {{"N", aberto}, {"C", aberta}}),
            "618.40");
  EXPECT_EQ(Scalar("SELECT SEQUENCIAL_CATEGORIA_ENTRADA FROM ZELTA_MAT.NOTA_ENTRADA"
                   " WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                   {{"N", aberto}})
                .AsInteger(),
            roteiro.Numeros("categories").front());
  EXPECT_TRUE(lista->Q_MultiCte->Locate("CTE_CHAVE_ACESSO", rtl::Variant(aberta)));
  EXPECT_EQ(lista->Q_MultiCte->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->AsInteger(), aberto);
  notas.push_back(aberto);
  lista->Free();

  // The platform was asked what the window asks, each time answered.
  EXPECT_EQ(plataforma.Para(), 0);
  std::map<std::string, int> chamadas;
  for (const std::string& l : plataforma.Linhas()) {
    const size_t dois = l.find(": ");
    if (l.rfind("Plataforma de frete em ", 0) == 0 || dois == std::string::npos) continue;
    ++chamadas[l.substr(0, dois)];
    EXPECT_EQ(l.substr(dois + 2, 1), "2") << l;
  }
  EXPECT_EQ(chamadas, (std::map<std::string, int>{{"AdicionarCarga", 3},
                                                 {"BuscarSituacaoCarga", 2},
                                                 {"EnviarArquivoXMLNFe", 3},
                                                 {"IntegrarNotasFiscais", 3},
                                                 {"BuscarCTesPorCarga", 1},
                                                 {"BuscarMDFesPorCarga", 1}}));
  Invariantes({romaneio});
  estrada::VerificaInvariantesEntrada(db(), notas);
}

// The import's own booking, unattended, of CT-e of layout 2.00 that carry no freight components
// or taxes, which the demo's program never returns: a platform of the test's own answers with
// them. Each is refused in the 3.10 and 2.00 window's steps, its reason on its row and in red in
// the progress, and no message waits for a clerk.
class MultiCTeRecusa : public Estrada {
 protected:
  MultiCTeRecusa() {
    multicte::RegistraCargas();
    multicte::RegistraNFe();
    multicte::RegistraCTe();
    multicte::RegistraMDFe();
    multicte::RegistraFabricaCargas(&multicte::NewCargasServiceProxy);
    romaneio = hostdb::RomaneioMultiCTeDemo(db());
    // The one write: the platform's address, a port of the test's own.
    Exec("UPDATE ZELTA_MAT.INTEGRACAO_API SET URL = :U WHERE ID_INTEGRACAO_API = :I",
         {{"U", plataforma.Url()}, {"I", hostdb::kApiPlataformaFreteDemo}});
    plataforma.ExigeToken(rtl::SecretFromStore(
        Texto("SELECT TOKEN FROM ZELTA_MAT.INTEGRACAO_API WHERE ID_INTEGRACAO_API = :I",
              {{"I", hostdb::kApiPlataformaFreteDemo}})));
    Exec("BEGIN ZELTA.PKG_ZELTA.SET_EMPRESA(:E); END;", {{"E", hostdb::kEmpresaMultiCTeDemo}});
    const int pedidos = static_cast<int>(
        Scalar("SELECT COUNT(*) FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = :R",
               {{"R", romaneio}})
            .AsInteger());
    for (int i = 0; i < pedidos; ++i) {
      testsupport::TRespostaPlataforma r;
      r.ObjetoXml = testsupport::FakePlataformaFrete::Protocolos(8812, 40211 + i);
      plataforma.Responde("AdicionarCarga", r);
      testsupport::TRespostaPlataforma arquivo;
      arquivo.ObjetoXml = "TOKEN-NF-" + std::to_string(i + 1);
      plataforma.Responde("EnviarArquivoXMLNFe", arquivo);
    }
    testsupport::TRespostaPlataforma situacao;
    situacao.ObjetoXml =
        testsupport::FakePlataformaFrete::SituacoesCarga({{8812, "AgImpressaoDocumentos"}});
    plataforma.Responde("BuscarSituacaoCarga", situacao);
    testsupport::TRespostaPlataforma integra;
    integra.ObjetoXml = "true";
    plataforma.Responde("IntegrarNotasFiscais", integra);
    std::vector<testsupport::FakePlataformaFrete::TCTe> ctes;
    for (int i = 0; i < pedidos; ++i) {
      testsupport::FakePlataformaFrete::TCTe c;
      c.Numero = 101 + i;
      c.DataEmissao = rtl::FormatDateTime("dd/mm/yyyy", hoje - 1) + " 08:00:00";
      c.ProtocolosDePedidos = {40211 + i};
      c.Chave = testefp::ChaveCTe(c.Numero);
      c.Xml = testefp::XmlCTe(c.Numero, "2.00", i == 0 ? "812.40" : "406.20");
      c.Pdf = testsupport::FakeManagerEdoc::PdfTexto("CTe " + std::to_string(c.Numero));
      ctes.push_back(c);
    }
    testsupport::TRespostaPlataforma pagina;
    pagina.ObjetoXml = testsupport::FakePlataformaFrete::PaginaCTes(ctes);
    plataforma.Responde("BuscarCTesPorCarga", pagina);
    testsupport::TRespostaPlataforma mdfe;
    mdfe.ObjetoXml = testsupport::FakePlataformaFrete::PaginaMDFes({});
    plataforma.Responde("BuscarMDFesPorCarga", mdfe);
  }
  ~MultiCTeRecusa() override { multicte::RegistraFabricaCargas(nullptr); }

  testsupport::FakePlataformaFrete plataforma;
  std::int64_t romaneio = 0;
};

TEST_F(MultiCTeRecusa, AnOlderCTeTheBookingRefusesLeavesItsReasonOnItsRow) {
  const std::string antes = Texto(
      "SELECT COUNT(*) FROM ZELTA_MAT.NOTA_ENTRADA WHERE ESPECIE = 'CTe' AND CODIGO_EMPRESA = :E",
      {{"E", hostdb::kEmpresaMultiCTeDemo}});
  Abre();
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
                  " AND CODIGO_EMPRESA = :E",
                  {{"E", hostdb::kEmpresaMultiCTeDemo}}),
            antes);
  Invariantes({romaneio});
}

}  // namespace
