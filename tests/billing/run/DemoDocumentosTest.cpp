// The demo's Estrela branch as its clerk opens the billing window on the billing day three days
// ago: each dashboard count has its invoice, the consultation lists the invoices with access
// keys (the return among them), and the MDF-e tab lists the day's two loads, one with its MDF-e.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "edoc/outputs/DanfeNFe.h"
#include "frame/routines/Mensagens.h"
#include "freight/U_IntegracaoMonitoramentoViagens.h"
#include "tests/support/FakeMonitoramentoRest.h"
#include "hostdb/Demo.h"
#include "tests/billing/FaturamentoFixture.h"
#include "tests/platform/print/CommandOutput.h"
#include "tests/support/Screenshot.h"

namespace {

class DemoDocumentos : public FaturamentoTest {
 protected:
  DemoDocumentos()
      : FaturamentoTest({true, "MSILVA", hostdb::kEmpresaDocumentos}),
        mensagens_(MostraMensagensEmDialogos()) {}
  ~DemoDocumentos() override { SetMostraMensagem(mensagens_); }
  rtl::TDateTime Dia() const { return hoje - hostdb::kDiasDocumentos; }
  std::string Coluna(data::TQuery& q, vcl::TcxGridDBTableView* v, const char* campo) {
    std::string r;
    for (int i : v->VisibleRecords()) {
      data::TRowPeek peek(q, i);
      r += (r.empty() ? "" : " ") + q.FieldByName(campo)->AsString();
    }
    return r;
  }

  TMostraMensagem mensagens_;
};

TEST_F(DemoDocumentos, TheBillingDayShowsEveryCountItsInvoicesAndItsLoads) {
  Abre();
  janela->SetBounds(0, 0, 1280, 720);  // the window takes the whole screen
  ASSERT_TRUE(janela->gbPainel->Visible());
  vcl::UserTypeDate(janela->AdrockDateTimeEdit3_new, Dia());
  vcl::UserClick(janela->btnAtualizar);
  const std::pair<const char*, const char*> contagens[] = {
      {"DBTXT_Faturadas", "6"},     {"DBTXT_Autorizadas", "2"},  {"DBTXT_Digitacao", "1"},
      {"DBTXT_Processamento", "1"}, {"DBTXT_Contingencia", "1"}, {"DBTXT_Anteriores", "1"},
      {"DBTXT_Denegadas", "1"},     {"DBTXT_Canceladas", "1"}};
  for (auto [nome, esperado] : contagens)
    EXPECT_EQ(dynamic_cast<vcl::TLabel*>(janela->FindComponent(nome))->Caption(), esperado) << nome;

  janela->pgcPrincipal->UserSelectTab(janela->tbsConsulta);
  vcl::UserTypeDate(janela->dtInicialConsulta, Dia());
  vcl::UserTypeDate(janela->dtFinalConsulta, Dia());
  for (vcl::TCheckBox* c :
       {janela->cbAutorizadasConsulta, janela->cbCanceladasConsulta, janela->cbDenegadasConsulta})
    vcl::UserClick(c);
  EXPECT_EQ(Coluna(*janela->Q_ConsultaNFe, janela->gridConsultaDBTableView1, "ORIGEM_DOC"),
            "Devolução Faturamento Faturamento Faturamento");
  EXPECT_EQ(Coluna(*janela->Q_ConsultaNFe, janela->gridConsultaDBTableView1, "DESC_SITUACAO"),
            "Autorizada Denegada Cancelada Autorizada");
  testsupport::Screenshot(*janela, "Faturamento_Consulta_Demo");
  // The authorised invoice's DANFE (the last row) from its stored XML.
  janela->gridConsultaDBTableView1->UserToggleCheck(3, 0);
  const std::filesystem::path pasta =
      std::filesystem::temp_directory_path() / ("zelta-demo-danfe-" + std::to_string(::getpid()));
  std::filesystem::create_directories(pasta);
  dialogos.AnswerText(pasta.string());
  dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk, "Danfe(s) exportado(s) com sucesso!");
  vcl::UserClick(janela->cxButton7);
  const std::string chave = Texto(
      "SELECT NF.CHAVE_ACESSO FROM ZELTA_NFE.NOTA_FISCAL NF, ZELTA_MAT.NOTA_SAIDA N"
      " WHERE NF.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL AND N.CODIGO_EMPRESA = :E"
      " AND N.NOTA_SAIDA = 3001",
      {{"E", hostdb::kEmpresaDocumentos}});
  const std::string texto =
      CommandOutput("pdftotext -layout '" + (pasta / (chave + ".pdf")).string() + "' -");
  EXPECT_NE(texto.find(ChaveFormatada(chave)), std::string::npos) << texto;
  std::filesystem::remove_all(pasta);

  janela->pgcPrincipal->UserSelectTab(janela->tbsMDFe);
  janela->comboPeriodoMDfe->UserSelect(pPersonalizado);
  vcl::UserTypeDate(janela->DataIniMDFe, Dia());
  vcl::UserTypeDate(janela->DataFimMDFe, Dia());
  vcl::UserClick(janela->cbMDFeEmitidos);
  EXPECT_EQ(Coluna(*janela->Q_MDFe, janela->grdMDFeDBTableView1, "SITUACAO_DESCRICAO"), "Emitido ");
  testsupport::Screenshot(*janela, "Faturamento_MDFe_Demo");
  EXPECT_TRUE(erros.empty()) << erros.front();
}

// The branch's load with its MDF-e issued goes to trip monitoring: "Monitoramento" opens the
// window on it, and "Envia" passes every check of the chosen platform and its console and
// reaches the platform, here one that knows nothing of the branch.
TEST_F(DemoDocumentos, TheLoadWithItsMDFeGoesThroughTheTripMonitoringChecksOfEachPlatform) {
  const std::int64_t carga =
      Scalar(
          "SELECT SEQUENCIAL_ROMANEIO FROM ZELTA_VEN.ROMANEIO WHERE CODIGO_EMPRESA = :E"
          " AND OBSERVACOES = 'Carga com MDF-e emitido'",
          {{"E", hostdb::kEmpresaDocumentos}})
          .AsInteger();
  struct Caso {
    const char* layout;
    const char* plataforma;
    std::vector<std::string> linhas;
  } casos[] = {
      // The branch's console holds only Trafegus' login, not its vehicle search.
      {"T", "Trafegus",
       {"Executando Autenticação", "Buscando veículo",
        "Atenção, recurso login não parametrizado no Console de Integração"}},
      {"P", "PathFind", {"Executando Autenticação", R"(Erro ao executar {"error":"not found"})"}},
      {"A", "ApisulLog",
       {"Executando Autenticação", "Enviando Romaneio:" + std::to_string(carga),
        "Erro: Token da API Apisul ausente ou inválido no Console de Integração: informe o "
        "número fornecido pela Apisul."}},
  };
  testsupport::FakeMonitoramentoRest plataforma;
  Exec("UPDATE ZELTA_MAT.INTEGRACAO_API SET URL = :U || '/api'", {{"U", plataforma.Url()}});
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.layout);
    Exec("UPDATE ZELTA_VEN.PARAMETROS SET LAYOUT_INTEGRACAO = :L WHERE CODIGO_EMPRESA = :E",
         {{"L", std::string(c.layout)}, {"E", hostdb::kEmpresaDocumentos}});
    Abre();
    PeriodoDoDia(hostdb::kDiasDocumentos);
    ASSERT_TRUE(janela->b_Monitoramento->Visible());
    Marca(carga);
    std::vector<std::string> log;
    dialogos.Modal("F_IntegracaoMonitoramentoViagens", [&](vcl::TForm& f) {
      auto& m = static_cast<TF_IntegracaoMonitoramentoViagens&>(f);
      EXPECT_EQ(m.Caption(), std::string("Integração Monitoramento de Viagem - ") + c.plataforma);
      EXPECT_EQ(m.DBText4->Caption(), "IXT4B21");
      EXPECT_EQ(m.DBText3->Caption(), "João Carlos Pereira");
      vcl::UserClick(m.btn_Envia);
      for (int i = 0; i < m.memoRetorno->Lines()->Count(); ++i)
        if (!(*m.memoRetorno->Lines())[i].empty()) log.push_back((*m.memoRetorno->Lines())[i]);
      if (*c.layout == 'T') testsupport::Screenshot(m, "DemoMonitoramentoViagens");
      f.Close();
    });
    vcl::UserClick(janela->b_Monitoramento);
    EXPECT_EQ(log, c.linhas);
    EXPECT_TRUE(erros.empty()) << erros.front();
    janela->Free();
    janela = nullptr;
  }
}

}  // namespace
