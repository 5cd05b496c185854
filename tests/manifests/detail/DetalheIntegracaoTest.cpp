// The manifest detail's "Monitoramento" tab driven as a logistics clerk drives it against the
// fake trip-monitoring service: when the tab shows, the buttons by the trip's status, sending,
// marking by hand, cancelling and exporting the stored copies, with the log lines shown.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "manifests/integrations/U_IntegracaoMonitoramento.h"
#include "manifests/detail/U_RomaneioDetalheMonitoramento.h"
#include "manifests/detail/U_Romaneio_Detalhe.h"
#include "platform/vcl/Simulate.h"
#include "tests/manifests/Cenario.h"
#include "tests/support/FakeMonitoramentoServer.h"

using namespace vcl;

namespace {

namespace fs = std::filesystem;

std::string Le(const fs::path& arquivo) {
  std::ifstream in(arquivo, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The lines of a log with their colour.
struct TLinha {
  std::string texto;
  TColor cor;
  bool operator==(const TLinha&) const = default;
};
std::ostream& operator<<(std::ostream& o, const TLinha& l) {
  return o << '{' << l.texto << ", " << l.cor << '}';
}
std::vector<TLinha> Linhas(TRichEdit* log) {
  std::vector<TLinha> r;
  std::string texto = log->Text();
  std::istringstream in(texto);
  int i = 0;
  for (std::string l; std::getline(in, l); ++i) r.push_back({l, log->LineAttributes(i).Color});
  return r;
}

// Manifest 20 of carrier 5 (monitored) carries order 1, billed and transmitted (invoice 1501).
class DetalheIntegracaoTest : public RomaneioTest {
 protected:
  DetalheIntegracaoTest() {
    pasta_ = fs::temp_directory_path() /
             ("zelta_monitoramento_" + std::to_string(::getpid()) + "_" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(pasta_);
    fs::create_directories(pasta_);
    Exec(
        "UPDATE ZELTA_VEN.PARAMETROS SET UTILIZA_MONITORAMENTO_VIAGEM = 1,"
        " LAYOUT_INTEGRACAO = 'R', WEB_SERVICE_URL = :URL, WEB_SERVICE_USUARIO = 'zelta',"
        " WEB_SERVICE_SENHA = 'segredo-123', CODIGO_CANCELAMENTO = '77',"
        " CAMINHO_EXPORTACAO_XML = :P WHERE CODIGO_EMPRESA = 1",
        {{"URL", servidor.Url()}, {"P", pasta_.string()}});
    Exec(
        "INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, NOME, ATIVA) VALUES (500,"
        " 'Transportes Serra Ltda', 1)");
    Exec(
        "INSERT INTO ZELTA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, CGC,"
        " ID_ENTIDADE, UTILIZA_SISTEMA_MONITORAMENTO) VALUES (5, 'Transportes Serra Ltda',"
        " '99888777000166', 500, 1)");
    Cliente(10, "Bom Preço");
    Produto(1);
    // What the trip is identified by at the service: the company's city (by its postal code)
    // and the manifest's sales region.
    Exec("UPDATE ZELTA_FIS.EMPRESA SET CEP = '95900000'");
    Exec(
        "INSERT INTO ZELTA.CIDADE (ID_CIDADE, NOME, UF, CODIGO_IBGE) VALUES (1, 'Lajeado', 'RS',"
        " '4311403')");
    Exec("INSERT INTO ZELTA.CEP (CEP, ID_CIDADE) VALUES ('95900000', 1)");
    Exec(
        "INSERT INTO ZELTA_VEN.REGIAO_VENDA (SEQUENCIAL_REGIAO_VENDA, DESCRICAO) VALUES (3,"
        " 'SERRA GAUCHA')");
    Romaneio({.chave = 20, .transportadora = 5});
    Exec("UPDATE ZELTA_VEN.ROMANEIO SET SEQUENCIAL_REGIAO_VENDA = 3");
    Pedido({.chave = 1, .cliente = 10, .romaneio = 20, .ordem = 1});
    Item(1, {});
    NotaSaida(1, 1501, "I");
  }
  ~DetalheIntegracaoTest() override { fs::remove_all(pasta_); }

  void NotaSaida(int pedido, int numero, const char* situacao) {
    Exec(
        "INSERT INTO ZELTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA,"
        " SERIE, SITUACAO, SEQUENCIAL_PEDIDO, SEQUENCIAL_ROMANEIO, PESO_BRUTO, PESO_LIQUIDO,"
        " VALOR_TOTAL, DATA_SAIDA) VALUES (ZELTA_MAT.SQ_NOTA_SAIDA.NEXTVAL, 1, :N, 1, :S, :P,"
        " 20, 100, 90, 500, :D)",
        {{"N", numero},
         {"S", situacao ? rtl::Variant(situacao) : rtl::Variant()},
         {"P", pedido},
         {"D", cenario::kHoje}});
  }
  void Status(const char* status, const char* protocolo = nullptr) {
    Exec(
        "UPDATE ZELTA_VEN.ROMANEIO SET STATUS_MONITORAMENTO = :S, PROTOCOLO_ENVIO_MONI = :P"
        " WHERE SEQUENCIAL_ROMANEIO = 20",
        {{"S", status ? rtl::Variant(status) : rtl::Variant()},
         {"P", protocolo ? rtl::Variant(protocolo) : rtl::Variant()}});
  }
  std::string Coluna(const char* coluna) {
    return Texto(std::string("SELECT ") + coluna +
                 " FROM ZELTA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 20");
  }

  // Opens manifest 20 from the list ("&Altera"), selects the monitoring tab when it shows and
  // hands the detail to the step.
  void Abre(const std::function<void(TF_Romaneio_Detalhe&)>& passo) {
    TF_Romaneio* f = janela_ ? janela_ : AbreLista();
    ASSERT_TRUE(f->Q_Romaneio->Locate("SEQUENCIAL_ROMANEIO", 20));
    dialogos.Modal("F_Romaneio_Detalhe", [&](TForm& d) {
      auto& detalhe = dynamic_cast<TF_Romaneio_Detalhe&>(d);
      if (detalhe.tsMonitoramento->TabVisible())
        detalhe.PageControl1->UserSelectTab(detalhe.tsMonitoramento);
      passo(detalhe);
      if (d.ModalResult() == mrNone) d.SetModalResult(mrCancel);
    });
    UserClick(f->B_Altera);
  }

  testsupport::FakeMonitoramentoServer servidor;
  fs::path pasta_;
};

TEST_F(DetalheIntegracaoTest, TheTabShowsOnlyForAMonitoringCompanyAndAFullyBilledLoad) {
  struct Caso {
    const char* nome;
    std::function<void()> prepara;
    bool visivel;
  } casos[] = {
      {"faturado", [] {}, true},
      // An order still unbilled (an item not cancelled and no invoice).
      {"pedido sem nota",
       [this] {
         Pedido({.chave = 2, .cliente = 10, .romaneio = 20, .ordem = 2});
         Item(2, {});
       },
       false},
      // A cancelled item does not count as unbilled.
      {"item cancelado",
       [this] {
         Exec("DELETE FROM ZELTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = 2");
         Item(2, {.rotulo = "CANCELADO"});
       },
       true},
      {"empresa sem monitoramento",
       [this] { Exec("UPDATE ZELTA_VEN.PARAMETROS SET UTILIZA_MONITORAMENTO_VIAGEM = 0"); }, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    c.prepara();
    if (janela_) janela_->Free();
    janela_ = nullptr;
    Abre([&](TF_Romaneio_Detalhe& d) { EXPECT_EQ(d.tsMonitoramento->TabVisible(), c.visivel); });
  }
}

TEST_F(DetalheIntegracaoTest, TheButtonsFollowTheTripsStatus) {
  struct Caso {
    const char* status;
    bool enviar, marcar, cancelar, envio, retorno;
    TColor cor;
    bool protocoloEditavel;
    const char* situacao;
  };
  for (Caso c : {Caso{nullptr, true, true, false, true, false, clNavy, false, "Pendente"},
                 Caso{"P", true, true, false, true, false, clNavy, false, "Pendente"},
                 Caso{"C", false, false, false, true, true, clRed, false, "Cancelado"},
                 Caso{"M", false, false, true, true, true, clGreen, true, "Enviado Manualmente"},
                 Caso{"A", false, false, true, true, true, clGreen, false, "Enviado"}}) {
    SCOPED_TRACE(c.status ? c.status : "null");
    Status(c.status, "55");
    if (janela_) janela_->Free();
    janela_ = nullptr;
    Abre([&](TF_Romaneio_Detalhe& d) {
      ASSERT_TRUE(d.tsMonitoramento->TabVisible());
      EXPECT_EQ(d.btnEnvia->Enabled(), c.enviar);
      EXPECT_EQ(d.btnMarcarEnviado->Enabled(), c.marcar);
      EXPECT_EQ(d.btnCancelar->Enabled(), c.cancelar);
      EXPECT_EQ(d.btnExportarXMLEnvio->Enabled(), c.envio);
      EXPECT_EQ(d.btnExportarXMLRetorno->Enabled(), c.retorno);
      EXPECT_EQ(d.DBT_StatusMonitoramento->Font().Color, c.cor);
      EXPECT_EQ(d.DBT_StatusMonitoramento->Caption(), c.situacao);
      EXPECT_EQ(d.DBE_ProtocoloMonitoramento->ReadOnly(), !c.protocoloEditavel);
      EXPECT_EQ(d.DBE_ProtocoloMonitoramento->Color(), c.protocoloEditavel ? clWindow : clBtnFace);
    });
  }
}

TEST_F(DetalheIntegracaoTest, PendingOrdersOrInvoicesStopTheSendBeforeAnyCall) {
  // An order without items and without invoice, and an invoice not yet transmitted.
  Pedido({.chave = 2, .cliente = 10, .romaneio = 20, .ordem = 2});
  NotaSaida(1, 1502, "G");
  NotaSaida(1, 1503, nullptr);
  Abre([&](TF_Romaneio_Detalhe& d) {
    UserClick(d.btnEnvia);
    EXPECT_EQ(Linhas(d.RE_LogMonitoramento),
              (std::vector<TLinha>{
                  {"Iniciando o envio do XML da Viagem...", clBlack},
                  {"Erro! Antes de Enviar o Romaneio para o Monitoramento é necessário que todos"
                   " os pedidos estejam faturados e as notas fiscais transmitidas.",
                   clRed},
                  {"Pedidos pendentes: 2", clRed}}));
    Exec("UPDATE ZELTA_VEN.PEDIDO SET SITUACAO = 'C' WHERE SEQUENCIAL_PEDIDO = 2");
    UserClick(d.btnEnvia);
    EXPECT_EQ(Linhas(d.RE_LogMonitoramento),
              (std::vector<TLinha>{
                  {"Iniciando o envio do XML da Viagem...", clBlack},
                  {"Erro! Antes de Enviar o Romaneio para o Monitoramento é necessário que todas"
                   " as notas fiscais estejam transmitidas.",
                   clRed},
                  {"Notas Fiscais pendentes: 1502 / 1503", clRed}}));
    EXPECT_TRUE(d.btnEnvia->Enabled());
  });
  EXPECT_TRUE(servidor.Chamadas().empty());
  EXPECT_EQ(Coluna("XML_ENVIO_MONITORAMENTO"), "<null>");
}

TEST_F(DetalheIntegracaoTest, AnAcceptedSendStoresTheProtocolAndAFailedOneOnlyTheCopies) {
  servidor.Responde(0, "Placa não cadastrada");
  servidor.Responde(4321, "Viagem importada");
  Abre([&](TF_Romaneio_Detalhe& d) {
    UserClick(d.btnEnvia);
    EXPECT_EQ(Linhas(d.RE_LogMonitoramento),
              (std::vector<TLinha>{{"Iniciando o envio do XML da Viagem...", clBlack},
                                   {"Erro: 0 - Placa não cadastrada", clRed}}));
    // Both copies are kept; the status stays pending and the buttons as they were.
    EXPECT_NE(Coluna("XML_ENVIO_MONITORAMENTO").find("<ImportarViagem"), std::string::npos);
    EXPECT_NE(Coluna("XML_RETORNO_MONITORAMENTO").find("Placa não cadastrada"), std::string::npos);
    EXPECT_EQ(Coluna("STATUS_MONITORAMENTO"), "<null>");
    EXPECT_TRUE(d.btnEnvia->Enabled());
    EXPECT_FALSE(d.btnCancelar->Enabled());

    UserClick(d.btnEnvia);
    EXPECT_EQ(Linhas(d.RE_LogMonitoramento),
              (std::vector<TLinha>{{"Iniciando o envio do XML da Viagem...", clBlack},
                                   {"Envio do XML Concluído!", clGreen},
                                   {"4321 - Viagem importada", clGreen}}));
    EXPECT_EQ(d.RE_LogMonitoramento->LineAttributes(1).Style, static_cast<unsigned>(fsBold));
    EXPECT_EQ(Coluna("STATUS_MONITORAMENTO || '|' || PROTOCOLO_ENVIO_MONI || '|' ||"
                     " USUARIO_ENVIO_MONITORAMENTO"),
              "A|4321|MSILVA");
    EXPECT_EQ(Scalar("SELECT DATA_ENVIO_MONITORAMENTO FROM ZELTA_VEN.ROMANEIO"
                     " WHERE SEQUENCIAL_ROMANEIO = 20")
                  .AsDateTime(),
              host_.Clock());
    EXPECT_NE(Coluna("XML_RETORNO_MONITORAMENTO").find("Viagem importada"), std::string::npos);
    EXPECT_EQ(d.DBT_StatusMonitoramento->Caption(), "Integrado");
    EXPECT_FALSE(d.btnEnvia->Enabled());
    EXPECT_TRUE(d.btnCancelar->Enabled());
    EXPECT_TRUE(d.DBE_ProtocoloMonitoramento->ReadOnly());
    Fotografa(d, "romaneio_detalhe_aba_monitoramento");
  });
  // The password went to the service and into no copy.
  ASSERT_EQ(servidor.Chamadas().size(), 2u);
  EXPECT_EQ(servidor.Chamadas()[1].Senha, "segredo-123");
  EXPECT_EQ(Coluna("XML_ENVIO_MONITORAMENTO").find("segredo-123"), std::string::npos);
}

// A trip without the company's city or the manifest's sales region would reach the service
// empty and be stored as sent: refused before the call, naming what is missing.
TEST_F(DetalheIntegracaoTest, ATripMissingWhatIdentifiesItIsRefusedBeforeTheCall) {
  servidor.Responde(4321, "Viagem importada");
  Exec("UPDATE ZELTA_VEN.ROMANEIO SET SEQUENCIAL_REGIAO_VENDA = NULL");
  Exec("UPDATE ZELTA_FIS.EMPRESA SET CEP = NULL");
  Abre([&](TF_Romaneio_Detalhe& d) {
    UserClick(d.btnEnvia);
    EXPECT_EQ(Linhas(d.RE_LogMonitoramento),
              (std::vector<TLinha>{{"Iniciando o envio do XML da Viagem...", clBlack},
                                   {"Erro: Falha no envio do XML. Erro: Não é possível montar a "
                                    "viagem do romaneio 20. Falta: a região de venda do romaneio; "
                                    "o CEP da empresa 1.",
                                    clRed}}));
    EXPECT_TRUE(d.btnEnvia->Enabled());
    EXPECT_NE(d.DBT_StatusMonitoramento->Caption(), "Integrado");
    Fotografa(d, "romaneio_detalhe_viagem_recusada");
  });
  EXPECT_TRUE(servidor.Chamadas().empty());
  EXPECT_EQ(Coluna("NVL(STATUS_MONITORAMENTO, 'P') || '|' || NVL(PROTOCOLO_ENVIO_MONI, 0)"), "P|0");
}

// A row its posting rules refuse is not reported: the trip would exist at the service with
// nothing of it on the manifest.
TEST_F(DetalheIntegracaoTest, ARowThePostingRulesRefuseStopsTheSendBeforeTheCall) {
  servidor.Responde(4321, "Viagem importada");
  Abre([&](TF_Romaneio_Detalhe& d) {
    d.MainTable->FieldByName("PLACA_VEICULO")->SetAsString("IAB1C23");
    d.MainTable->FieldByName("UF_PLACA")->Clear();
    dialogos.Expect(DialogKind::MessageDlg, mrOk,
                    "Para Romaneio que possui Placa Veículo é necessário informar a UF!");
    UserClick(d.btnEnvia);
    EXPECT_EQ(Linhas(d.RE_LogMonitoramento).size(), 1u);
    EXPECT_TRUE(d.btnEnvia->Enabled());
    dialogos.Expect(DialogKind::MessageDlg, mrNo, "Dados alterados");
  });
  EXPECT_TRUE(servidor.Chamadas().empty());
  EXPECT_EQ(Coluna("NVL(STATUS_MONITORAMENTO, 'P')"), "P");
}

TEST_F(DetalheIntegracaoTest, MarkingByHandAsksFirstAndKeepsTheTypedProtocolEditable) {
  Abre([&](TF_Romaneio_Detalhe& d) {
    dialogos.Expect(DialogKind::MessageDlg, mrNo, "Deseja marcar como enviado o romaneio?");
    UserClick(d.btnMarcarEnviado);
    EXPECT_EQ(Coluna("STATUS_MONITORAMENTO"), "<null>");

    dialogos.Expect(DialogKind::MessageDlg, mrYes, "Deseja marcar como enviado o romaneio?");
    dialogos.Modal("F_RomaneioDetalheMonitoramento", [&](TForm& f) {
      auto& p = dynamic_cast<TF_RomaneioDetalheMonitoramento&>(f);
      UserTypeChars(p.edtProtocolo, "2147483647");
      UserClick(p.B_Confirmar);
    });
    UserClick(d.btnMarcarEnviado);
    EXPECT_EQ(Linhas(d.RE_LogMonitoramento),
              (std::vector<TLinha>{{"Romaneio Integrado!", clGreen}}));
    EXPECT_EQ(Coluna("STATUS_MONITORAMENTO || '|' || PROTOCOLO_ENVIO_MONI || '|' ||"
                     " USUARIO_ENVIO_MONITORAMENTO"),
              "M|2147483647|MSILVA");
    EXPECT_EQ(d.DBT_StatusMonitoramento->Caption(), "Enviado Manualmente");
    EXPECT_FALSE(d.DBE_ProtocoloMonitoramento->ReadOnly());
    EXPECT_TRUE(d.btnCancelar->Enabled());
    EXPECT_FALSE(d.btnMarcarEnviado->Enabled());
  });
  EXPECT_TRUE(servidor.Chamadas().empty());
}

TEST_F(DetalheIntegracaoTest, ACancellationIsRecordedOnlyWhenTheServiceAcceptsIt) {
  Status("A", "55");
  servidor.Responde(0, "Viagem já iniciada");
  servidor.Responde(55, "Viagem cancelada");
  Abre([&](TF_Romaneio_Detalhe& d) {
    dialogos.Expect(DialogKind::MessageDlg, mrNo, "Deseja cancelar a Integração da Viagem?");
    UserClick(d.btnCancelar);
    EXPECT_TRUE(servidor.Chamadas().empty());

    dialogos.Expect(DialogKind::MessageDlg, mrYes, "Deseja cancelar a Integração da Viagem?");
    UserClick(d.btnCancelar);
    EXPECT_EQ(Linhas(d.RE_LogMonitoramento),
              (std::vector<TLinha>{{"Iniciando o cancelamento da Integração da Viagem...", clBlack},
                                   {"0 - Viagem já iniciada", clRed}}));
    EXPECT_EQ(Coluna("STATUS_MONITORAMENTO || '|' || NVL(USUARIO_CANCELAMENTO_MONI, '-')"), "A|-");

    dialogos.Expect(DialogKind::MessageDlg, mrYes, "Deseja cancelar a Integração da Viagem?");
    UserClick(d.btnCancelar);
    EXPECT_EQ(Linhas(d.RE_LogMonitoramento).back(),
              (TLinha{"Integração Viagem Cancelada! 55 - Viagem cancelada", clGreen}));
    EXPECT_EQ(Coluna("STATUS_MONITORAMENTO || '|' || USUARIO_CANCELAMENTO_MONI"), "C|MSILVA");
    EXPECT_EQ(d.DBT_StatusMonitoramento->Caption(), "Cancelado");
    EXPECT_FALSE(d.btnCancelar->Enabled());
    EXPECT_TRUE(d.btnExportarXMLRetorno->Enabled());
  });
  auto chamadas = servidor.Chamadas();
  ASSERT_EQ(chamadas.size(), 2u);
  EXPECT_EQ(chamadas[1].Operacao, "CancelarViagem");
  EXPECT_EQ(chamadas[1].Argumento("IdViagem"), "55");
  EXPECT_EQ(chamadas[1].Argumento("Identificador"), "20");
  EXPECT_EQ(chamadas[1].Argumento("Anomalia"), "77");
}

TEST_F(DetalheIntegracaoTest, ExportingTheSentCopyWritesTheStoredOneWithoutAsking) {
  Status("A", "55");
  Exec("UPDATE ZELTA_VEN.ROMANEIO SET XML_ENVIO_MONITORAMENTO = '<guardado/>'");
  const fs::path arquivo = pasta_ / "viagem20.xml";
  Abre([&](TF_Romaneio_Detalhe& d) {
    dialogos.AnswerText(arquivo.string());
    UserClick(d.btnExportarXMLEnvio);
    const ShownDialog& s = dialogos.Shown().back();
    EXPECT_EQ(s.kind, DialogKind::SaveFile);
    EXPECT_EQ(s.value, "XMLViagemRavex-Identificador(20)");
    EXPECT_EQ(s.initialDir, pasta_.string());
    EXPECT_EQ(s.filterIndex, 3);
    EXPECT_EQ(s.defaultExt, "xml");
    EXPECT_EQ(s.filter,
              "Rich Text Files (*.RTF)|*.RTF|Text Files (*.TXT)|*.TXT|EXtensible Markup"
              " Language(*.XML)|*.XML");
    EXPECT_EQ(Le(arquivo), "<guardado/>\r\n");
    EXPECT_EQ(Linhas(d.RE_LogMonitoramento),
              (std::vector<TLinha>{
                  {"Iniciando a geração XML da Viagem...", clBlack},
                  {"Arquivo XML da Viagem gerado com sucesso! " + arquivo.string(), clGreen}}));
    EXPECT_FALSE(d.TimerProgresso->Enabled());
  });
  EXPECT_TRUE(servidor.Chamadas().empty());
}

TEST_F(DetalheIntegracaoTest, ExportingAPendingCopyAsksBeforeRebuildingIt) {
  Exec("UPDATE ZELTA_VEN.ROMANEIO SET XML_ENVIO_MONITORAMENTO = '<antigo/>'");
  const fs::path arquivo = pasta_ / "viagem20.xml";
  Abre([&](TF_Romaneio_Detalhe& d) {
    dialogos.AnswerText(arquivo.string());
    dialogos.Expect(DialogKind::MessageDlg, mrNo, "Deseja regerar o arquivo Viagem XML?");
    UserClick(d.btnExportarXMLEnvio);
    EXPECT_FALSE(fs::exists(arquivo));
    EXPECT_EQ(Linhas(d.RE_LogMonitoramento),
              (std::vector<TLinha>{{"Iniciando a geração XML da Viagem...", clBlack}}));
    EXPECT_EQ(Coluna("XML_ENVIO_MONITORAMENTO"), "<antigo/>");

    dialogos.AnswerText(arquivo.string());
    dialogos.Expect(DialogKind::MessageDlg, mrYes, "Deseja regerar o arquivo Viagem XML?");
    UserClick(d.btnExportarXMLEnvio);
    const std::string novo = Coluna("XML_ENVIO_MONITORAMENTO");
    EXPECT_NE(novo.find("<ImportarViagem"), std::string::npos);
    EXPECT_EQ(Le(arquivo), novo + "\r\n");
    EXPECT_EQ(Linhas(d.RE_LogMonitoramento).back().cor, clGreen);

    // A folder that does not exist is a failure, not a success.
    dialogos.AnswerText((pasta_ / "nao-existe" / "v.xml").string());
    dialogos.Expect(DialogKind::MessageDlg, mrYes, "Deseja regerar o arquivo Viagem XML?");
    UserClick(d.btnExportarXMLEnvio);
    EXPECT_EQ(Linhas(d.RE_LogMonitoramento).back().texto.rfind("Falha na geração do arquivo! ", 0),
              0u);
    EXPECT_EQ(Linhas(d.RE_LogMonitoramento).back().cor, clRed);

    // A cancelled dialog leaves the log as it was.
    dialogos.Answer(mrCancel);
    UserClick(d.btnExportarXMLEnvio);
    EXPECT_EQ(Linhas(d.RE_LogMonitoramento).back().cor, clRed);
  });
  EXPECT_TRUE(servidor.Chamadas().empty());
}

// While an export waits, each tick of the progress timer writes a longer line of dots.
TEST_F(DetalheIntegracaoTest, TheProgressTimerWritesGrowingDotsWhileAnExportRuns) {
  Exec("UPDATE ZELTA_VEN.ROMANEIO SET XML_ENVIO_MONITORAMENTO = '<antigo/>'");
  // Answers the rebuild question after two ticks, as a clerk who takes two seconds to answer.
  struct Pausa : TResponder {
    TResponder* anterior;
    TF_Romaneio_Detalhe* detalhe = nullptr;
    bool ativo = false;
    DialogReply Ask(const DialogRequest& r) override {
      if (detalhe && r.text == "Deseja regerar o arquivo Viagem XML?") {
        ativo = detalhe->TimerProgresso->Enabled();
        detalhe->TimerProgresso->Fire();
        detalhe->TimerProgresso->Fire();
        DialogReply n;
        n.result = mrNo;
        return n;
      }
      return anterior->Ask(r);
    }
    void RunModal(TForm& f) override { anterior->RunModal(f); }
  } pausa;
  pausa.anterior = SetResponder(&pausa);
  Abre([&](TF_Romaneio_Detalhe& d) {
    pausa.detalhe = &d;
    dialogos.AnswerText((pasta_ / "v.xml").string());
    UserClick(d.btnExportarXMLEnvio);
    EXPECT_TRUE(pausa.ativo);
    EXPECT_FALSE(d.TimerProgresso->Enabled());
    EXPECT_EQ(d.TimerProgresso->Interval(), 1000u);
    EXPECT_EQ(
        Linhas(d.RE_LogMonitoramento),
        (std::vector<TLinha>{
            {"Iniciando a geração XML da Viagem...", clBlack}, {".", clBlack}, {"..", clBlack}}));
    pausa.detalhe = nullptr;
  });
  SetResponder(pausa.anterior);
}

TEST_F(DetalheIntegracaoTest, TheReplyIsExportedWhenStoredAndAMissingOneIsARedLine) {
  Status("M", "77");
  const fs::path arquivo = pasta_ / "retorno20.xml";
  Abre([&](TF_Romaneio_Detalhe& d) {
    const size_t mostrados = dialogos.Shown().size();
    UserClick(d.btnExportarXMLRetorno);
    EXPECT_EQ(Linhas(d.RE_LogMonitoramento),
              (std::vector<TLinha>{{"Não foi localizado o Arquivo de Retorno! ", clRed}}));
    EXPECT_EQ(dialogos.Shown().size(), mostrados);  // no file dialog

    Exec("UPDATE ZELTA_VEN.ROMANEIO SET XML_RETORNO_MONITORAMENTO = '<retorno/>'");
    dialogos.AnswerText(arquivo.string());
    UserClick(d.btnExportarXMLRetorno);
    EXPECT_EQ(dialogos.Shown().back().value, "XMLRetornoViagemRavex-Identificador(20)");
    EXPECT_EQ(Le(arquivo), "<retorno/>\r\n");
    EXPECT_EQ(
        Linhas(d.RE_LogMonitoramento),
        (std::vector<TLinha>{
            {"Iniciando a geração do XML de Retorno Viagem...", clBlack},
            {"Arquivo Retorno XML da Viagem gerado com sucesso! " + arquivo.string(), clGreen}}));
    // Selecting the tab again starts with an empty log.
    d.PageControl1->UserSelectTab(d.TabSheet1);
    d.PageControl1->UserSelectTab(d.tsMonitoramento);
    EXPECT_EQ(d.RE_LogMonitoramento->Text(), "");
  });
}

}  // namespace
