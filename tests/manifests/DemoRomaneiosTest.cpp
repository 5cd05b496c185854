// The load-manifest module's roads on the demo database as the README tells them and a clerk
// runs them: the expedition files of the day's manifests in their clients' layouts, and the trip
// of the day's redelivery reported to the monitoring service.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "frame/Modulo.h"
#include "frame/reports/U_Preview.h"
#include "hostdb/StandIns.h"
#include "manifests/list/U_Romaneio.h"
#include "manifests/integrations/U_RomaneioArquivoExpedicao.h"
#include "manifests/detail/U_Romaneio_Detalhe.h"
#include "platform/print/Report.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Simulate.h"
#include "platform/vcl/Vcl.h"
#include "tests/manifests/PastaDoTeste.h"
#include "tests/support/FakeMonitoramentoServer.h"
#include "tests/support/HostDatabase.h"
#include "tests/support/Roteiros.h"
#include "tests/support/Screenshot.h"
#include "tests/support/SegredosDemo.h"
#include "tests/support/ScriptedResponder.h"
#include "tests/support/TeclaSistema.h"

using namespace vcl;

namespace {

namespace fs = std::filesystem;

std::string Le(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class DemoRomaneiosTest : public testsupport::DemoDatabaseTest {
 protected:
  DemoRomaneiosTest() {
    IniciaModulo();
    SincronizaModulo(db().Handle());
    Application->OnException = [this](TObject*, const std::exception& e) {
      erros.push_back(e.what());
    };
    lista_ = Abre();
  }
  // The list as the module's export opens it, modeless as the host's "--no-modal" keeps it so
  // the test can work in it, found among the application's windows.
  TF_Romaneio* Abre() {
    vcl::TForm* principal = nullptr;
    ExecutaJanelaPrincipal(principal, CriaRomaneio, false);
    TF_Romaneio* aberta = nullptr;
    for (int i = 0; i < Application->ComponentCount(); ++i)
      if (auto* j = dynamic_cast<TF_Romaneio*>(Application->Components(i))) aberta = j;
    EXPECT_NE(aberta, nullptr);
    EXPECT_EQ(aberta, principal);
    EXPECT_TRUE(aberta && aberta->Visible());
    return aberta;
  }
  ~DemoRomaneiosTest() override {
    lista_->Free();
    Application->OnException = nullptr;
    FinalizaModulo();
    EXPECT_TRUE(erros.empty()) << erros.front();
  }
  std::string Texto(const std::string& sql, hostdb::Binds binds = {}) {
    rtl::Variant v = hostdb::Scalar(db(), sql, binds);
    return v.IsNull() ? "<null>" : v.AsString();
  }
  // The day's manifest of that observation, current in the list.
  std::int64_t Localiza(const char* observacao) {
    data::TQuery& q = *lista_->Q_Romaneio;
    for (q.First(); !q.Eof(); q.Next())
      if (q.FieldByName("OBSERVACOES")->AsString() == observacao)
        return q.FieldByName("SEQUENCIAL_ROMANEIO")->AsInteger();
    ADD_FAILURE() << "no manifest " << observacao;
    return 0;
  }
  // "A&rquivo Expedição" for the current manifest, saving to the test's folder or e-mailing.
  void ArquivoExpedicao(bool emDisco, const std::string& aviso) {
    dialogos.Modal("F_RomaneioArquivoExpedicao", [&](TForm& j) {
      auto& f = dynamic_cast<TF_RomaneioArquivoExpedicao&>(j);
      if (emDisco) {
        dialogos.AnswerText(pasta_.string());
        f.rgOpcoes->UserSelect(1);
      }
      dialogos.Expect(DialogKind::MessageDlg, mrOk, aviso);
      UserClick(f.b_Gerar);
      j.SetModalResult(mrCancel);
    });
    UserClick(lista_->B_ArquivoExpedicao);
  }
  std::string Pedido(std::int64_t romaneio, const char* cliente) {
    return Texto(
        "SELECT MIN(P.SEQUENCIAL_PEDIDO) FROM ZELTA_VEN.PEDIDO P, ZELTA_FIN.CLIENTE C"
        " WHERE C.CODIGO_CLIENTE = P.CODIGO_CLIENTE AND P.SEQUENCIAL_ROMANEIO = :R"
        "   AND C.NOME_FANTAZIA = :F",
        {{"R", static_cast<long long>(romaneio)}, {"F", cliente}});
  }

  testsupport::ScriptedDialogs dialogos;
  std::vector<std::string> erros;
  TF_Romaneio* lista_ = nullptr;
  PastaDoTeste pastaDoTeste_{"zelta_demo_romaneios_"};
  const fs::path& pasta_ = pastaDoTeste_.Caminho();
};

// The README's road "Manifests": the list opens on the company's day with every manifest the
// README names, the cancelled ones under "Cancelados".
TEST_F(DemoRomaneiosTest, TheListShowsTheManifestsTheReadmeNames) {
  const testsupport::TRoteiro& r = testsupport::Roteiro("Manifests");
  const std::vector<std::int64_t> manifestos = r.Numeros("manifests");
  ASSERT_FALSE(manifestos.empty());
  std::set<std::int64_t> listados;
  auto le = [&] {
    data::TQuery& q = *lista_->Q_Romaneio;
    for (q.First(); !q.Eof(); q.Next())
      listados.insert(q.FieldByName("SEQUENCIAL_ROMANEIO")->AsInteger());
  };
  le();
  UserClick(lista_->RB_Cancelados);
  le();
  UserClick(lista_->RB_Ativos);
  for (std::int64_t m : manifestos) {
    SCOPED_TRACE(m);
    EXPECT_TRUE(listados.count(m));
    EXPECT_EQ(Texto("SELECT CODIGO_EMPRESA FROM ZELTA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = :R",
                    {{"R", m}}),
              std::to_string(r.Numero("company")));
    EXPECT_EQ(Texto("SELECT TRUNC(SYSDATE) - TRUNC(DATA) FROM ZELTA_VEN.ROMANEIO"
                    " WHERE SEQUENCIAL_ROMANEIO = :R",
                    {{"R", m}}),
              std::to_string(r.DiasAtras()));
  }
}

TEST_F(DemoRomaneiosTest, TheDaysManifestsWriteTheirClientsExpeditionFiles) {
  // The Vale do Taquari load: Bom Preço takes ";" text, Açougue Estrela JSON.
  const std::int64_t vale = Localiza("01 - Vale do Taquari");
  ArquivoExpedicao(true, "Arquivos gerados com sucesso em " + pasta_.string() + "/");
  const std::string texto = Le(pasta_ / ("EXPEDICAO_PEDIDO_" + Pedido(vale, "Bom Preço") + ".txt"));
  EXPECT_NE(texto.find(";FRIGORIFICO VALE DO TAQUARI\r\n"), std::string::npos) << texto;
  const std::string json =
      Le(pasta_ / ("EXPEDICAO_PEDIDO_" + Pedido(vale, "Açougue Estrela") + ".json"));
  EXPECT_EQ(json.rfind("[{\"Pedido\":", 0), 0u) << json;
  EXPECT_NE(json.find("\"Data Embarque\":\""), std::string::npos) << json;
  EXPECT_EQ(json.find("Hora"), std::string::npos) << json;
  // The Serra Gaúcha load: Serra Carnes in fixed positions.
  Localiza("02 - Serra Gaúcha");
  ArquivoExpedicao(true, "Arquivos gerados com sucesso em ");
  const std::string fixo =
      Le(pasta_ / ("EXPEDICAO_PEDIDO_" +
                   Texto("SELECT MIN(P.SEQUENCIAL_PEDIDO) FROM ZELTA_VEN.PEDIDO P,"
                         " ZELTA_VEN.ROMANEIO R WHERE R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO"
                         " AND R.OBSERVACOES = '02 - Serra Gaúcha'") +
                   ".txt"));
  EXPECT_EQ(fixo.find(';'), std::string::npos) << fixo;
  EXPECT_NE(fixo.find("FRIGORIFICO VALE DO TAQUARI"), std::string::npos) << fixo;

  // By e-mail: one notice per order of the Vale do Taquari load, each with its file.
  Localiza("01 - Vale do Taquari");
  ArquivoExpedicao(false,
                   "Arquivos enviados para fila de disparo de e-mail, Aguarde processamento do"
                   " Quorvex Notify.");
  EXPECT_EQ(Texto("SELECT LISTAGG(N.DESTINATARIO || ':' || A.NOME_ARQUIVO, ',') WITHIN GROUP"
                  " (ORDER BY N.DESTINATARIO) FROM ZELTA.NOTIFICACAO N"
                  " JOIN ZELTA.NOTIFICACAO_ANEXO A ON A.ID_NOTIFICACAO = N.ID_NOTIFICACAO"
                  " WHERE N.ID_PROCESSO_NOTIFICACAO = 7"),
            "acougue@estrela.com.br:EXPEDICAO_PEDIDO_" + Pedido(vale, "Açougue Estrela") +
                ".json,expedicao@bompreco.com.br:EXPEDICAO_PEDIDO_" + Pedido(vale, "Bom Preço") +
                ".txt");
  EXPECT_NE(Texto("SELECT MAX(ASSUNTO) FROM ZELTA.NOTIFICACAO WHERE ID_PROCESSO_NOTIFICACAO = 7")
                .find("Expedição do pedido "),
            std::string::npos);
}

TEST_F(DemoRomaneiosTest, TheRedeliveryTripGoesToTheMonitoringService) {
  // The demo's service runs on this workstation; here, on a port of the test's own: the demo's
  // fixed port would collide between tests run in parallel, so its address is written here.
  testsupport::FakeMonitoramentoServer servidor;
  servidor.Responde(880200, "Viagem importada com sucesso.");
  hostdb::Exec(db(),
               "UPDATE ZELTA_VEN.PARAMETROS SET WEB_SERVICE_URL = :U WHERE CODIGO_EMPRESA = 1",
               {{"U", servidor.Url()}});
  // The morning's trip was sent: its tab tells so and offers the cancellation.
  Localiza("Entrega antecipada Tchê Costela");
  dialogos.Modal("F_Romaneio_Detalhe", [&](TForm& d) {
    auto& r = dynamic_cast<TF_Romaneio_Detalhe&>(d);
    ASSERT_TRUE(r.tsMonitoramento->TabVisible());
    EXPECT_EQ(r.DBT_StatusMonitoramento->Caption(), "Enviado");
    EXPECT_FALSE(r.btnEnvia->Enabled());
    EXPECT_TRUE(r.btnCancelar->Enabled());
    r.MainTable->Cancel();
    d.SetModalResult(mrCancel);
  });
  UserClick(lista_->B_Altera);

  const std::int64_t reentrega = Localiza("Reentrega - Tchê Costela");
  dialogos.Modal("F_Romaneio_Detalhe", [&](TForm& d) {
    auto& r = dynamic_cast<TF_Romaneio_Detalhe&>(d);
    ASSERT_TRUE(r.tsMonitoramento->TabVisible());
    r.PageControl1->UserSelectTab(r.tsMonitoramento);
    ASSERT_TRUE(r.btnEnvia->Enabled());
    UserClick(r.btnEnvia);
    const std::string log = r.RE_LogMonitoramento->Text();
    EXPECT_NE(log.find("Envio do XML Concluído!"), std::string::npos) << log;
    EXPECT_EQ(r.DBT_StatusMonitoramento->Caption(), "Integrado");
    testsupport::Screenshot(d, "F_Romaneio_Detalhe_Demo_Monitoramento");
    r.MainTable->Cancel();
    d.SetModalResult(mrCancel);
  });
  UserClick(lista_->B_Altera);
  EXPECT_EQ(Texto("SELECT STATUS_MONITORAMENTO || '|' || PROTOCOLO_ENVIO_MONI FROM"
                  " ZELTA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = :R",
                  {{"R", static_cast<long long>(reentrega)}}),
            "A|880200");
  // The trip left from the company's city for the manifest's region, on its truck, with the
  // service's own password.
  ASSERT_EQ(servidor.Chamadas().size(), 1u);
  const testsupport::TChamadaMonitoramento c = servidor.Chamadas()[0];
  EXPECT_EQ(c.Senha, testsupport::kDemoMonitoramentoPassword);
  EXPECT_EQ(c.Login, "valetaquari");
  EXPECT_NE(c.Corpo.find("<Placa>JBA7C34</Placa>"), std::string::npos) << c.Corpo;
  EXPECT_NE(c.Corpo.find("<CodigoOrigem>4311403</CodigoOrigem>"), std::string::npos) << c.Corpo;
  EXPECT_NE(c.Corpo.find("<Destino>Porto Alegre e Região Metropolitana</Destino>"),
            std::string::npos)
      << c.Corpo;
  // The password went in the request only: no row keeps it, nor any other secret of the demo,
  // in clear.
  for (const std::string& onde :
       testsupport::SegredosEmClaro(db(), testsupport::SegredosDaDemo(db()), {}))
    ADD_FAILURE() << "segredo da demonstração em claro: " << onde;
}

// The day planning offers, for every sector it counts, the orders it counts, whatever the
// delivery window chosen: the order held at the tax registry is neither counted nor offered,
// and the orders without a sector are offered in every window as they are counted.
TEST_F(DemoRomaneiosTest, EachPlannedSectorOffersTheOrdersItCounts) {
  lista_->PageControl1->UserSelectTab(lista_->tsPlanejamento);
  for (int janela : {0, 1, 2}) {
    SCOPED_TRACE(janela);
    if (lista_->cbJanela->Checked() != (janela != 0)) UserClick(lista_->cbJanela);
    if (janela != 0) {  // unticked, the field is off and at 0
      UserKey(lista_->edtJanela, 'A', ssCtrl);
      lista_->edtJanela->UserType(std::to_string(janela));
      UserKey(lista_->edtJanela, VK_TAB);
    }
    UserClick(lista_->B_Localiza);
    TcxGridDBTableView* v = lista_->cxGridPlanSetorEntregaDBTV;
    ASSERT_GT(v->ViewRowCount(), 0);
    for (int r = 0; r < v->ViewRowCount(); ++r) {
      lista_->cxGridPlanSetorEntrega->UserClickShownCell(r, 2);
      data::TDataSet& setor = *lista_->Q_SetorEntrega;
      const std::string nome = setor.FieldByName("DESCRICAO_SETOR")->AsString();
      EXPECT_EQ(lista_->Q_PedidoDisponivel->RecordCount(),
                setor.FieldByName("QTDE_PEDIDO")->AsInteger())
          << nome;
    }
  }
}

// The day planning: its "Romaneios" panel lists the day's manifests of the company that no
// billed order holds (24 and 25 carry billed orders, 26 is cancelled), on the demo's day and,
// the day after, when the clerk types the demo's day as the base date.
TEST_F(DemoRomaneiosTest, TheDayPlanningListsTheDaysManifests) {
  const std::vector<std::string> doDia = {"2", "12", "13", "14", "21", "22", "23"};
  auto planejados = [this] {
    std::vector<std::string> r;
    data::TQuery& q = *lista_->Q_RomaneioPlanejado;
    for (q.First(); !q.Eof(); q.Next())
      r.push_back(q.FieldByName("SEQUENCIAL_ROMANEIO")->AsString());
    EXPECT_EQ(static_cast<size_t>(lista_->cxGridPlanRomaneioDBTV->ViewRowCount()), r.size());
    return r;
  };
  lista_->PageControl1->UserSelectTab(lista_->tsPlanejamento);
  ASSERT_EQ(lista_->cxPageControl1->ActivePage(), lista_->cxTabRomaneios);
  EXPECT_EQ(planejados(), doDia);
  lista_->SetBounds(0, 0, 1366, 768);  // maximised on a common screen
  testsupport::Screenshot(*lista_, "F_Romaneio_Planejamento_Demo");

  const rtl::TDateTime dia = lista_->edtplanDataBase->Date();
  lista_->Free();
  host_.AdvanceClock(1);
  lista_ = Abre();
  lista_->PageControl1->UserSelectTab(lista_->tsPlanejamento);
  EXPECT_TRUE(planejados().empty());
  testsupport::TeclaDoSistema(lista_->edtplanDataBase, 'A', ssCtrl);
  testsupport::DigitaDoSistema(lista_->edtplanDataBase, rtl::FormatDateTime("dd/mm/yyyy", dia));
  testsupport::TeclaDoSistema(lista_->edtplanDataBase, VK_TAB);
  EXPECT_EQ(lista_->edtplanDataBase->Date(), dia);
  EXPECT_EQ(planejados(), doDia);
}

// "Imprime" on the demo's manifests: every column of the list on the page, none left out
// however many there are, and every title and value whole in its column.
TEST_F(DemoRomaneiosTest, TheListingPrintsEveryColumnWhole) {
  std::vector<print::TReportPage> paginas;
  dialogos.Modal("F_Preview", [&](TForm& form) {
    auto& p = dynamic_cast<TF_Preview&>(form);
    paginas = p.ppViewer1->Document().Pages;
    if (!paginas.empty()) testsupport::Screenshot(paginas[0], "F_Preview_ListagemRomaneiosDemo");
    UserClick(p.B_Sair);
  });
  UserClick(lista_->B_Print);
  ASSERT_FALSE(paginas.empty());
  const print::TReportPage& pagina = paginas[0];
  TcxGridDBTableView* v = lista_->grdRomaneioDBTableView1;
  for (int c = 0; c < v->ColumnCount(); ++c) {
    const std::string campo = v->Columns(c)->FieldName;
    const print::TReportItem* titulo = nullptr;
    for (const print::TReportItem& item : pagina.Items)
      if (item.Name == campo && item.Font.Bold) titulo = &item;
    EXPECT_NE(titulo, nullptr) << campo << " left out";
  }
  std::string textos;
  for (const print::TReportItem& item : pagina.Items) {
    if (item.Kind != print::TReportItem::TKind::Text || item.Text.empty()) continue;
    EXPECT_GE(item.W + 0.01, print::TextWidthMm(item.Text, item.Font))
        << item.Name << " " << item.Text;
    EXPECT_LE(item.X + item.W, pagina.Width - 10 + 0.01) << item.Name << " past the margin";
    textos += item.Text + "\n";
  }
  for (const char* esperado : {"Remessa", "Embarcação", "Observação", "Frete"})
    EXPECT_NE(textos.find(esperado), std::string::npos) << esperado;
}

}  // namespace
