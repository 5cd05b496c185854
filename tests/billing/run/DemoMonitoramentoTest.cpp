// The demo's Trafegus, PathFind and Apisul branches as their billing clerk works them on the
// loads of four days ago, against fake_monitoramento_viagens started as the run command starts
// it (the ports aside): every
// load in its own state, the clerk's action on it from the billing window and the state the load
// is left in, as the list's "Monitoramento" column tells it; the load's observation is the
// clerk's remark, which no action rewrites, so it never names a state the load may leave.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "freight/ApisulLog.h"
#include "freight/U_IntegracaoMonitoramentoViagens.h"
#include "frame/routines/Mensagens.h"
#include "hostdb/Demo.h"
#include "tests/billing/FaturamentoFixture.h"
#include "tests/support/ProgramaDemo.h"
#include "tests/support/Roteiros.h"
#include "tests/support/Screenshot.h"
#include "tests/support/SegredosDemo.h"

namespace {

// One per load the README names for the company, in its order.
struct TCasoDemo {
  const char* antes;  // its state as the demo leaves it
  const char* lista;  // and as the list's "Monitoramento" column shows it
  const char* botao;  // "Envia", "Resolve", "Cancela"
  const char* depois;
  const char* listaDepois;
  const char* ultima;  // the last line the clerk reads
};

struct TEmpresaDemo {
  int empresa;
  const char* plataforma;
  std::vector<TCasoDemo> casos;
  const char* noReadme;  // the platform as the README's road "Trip monitoring" names it
};

class DemoMonitoramento : public FaturamentoTest,
                          public ::testing::WithParamInterface<TEmpresaDemo> {
 protected:
  DemoMonitoramento()
      : FaturamentoTest({true, "MSILVA", GetParam().empresa}),
        mensagens_(MostraMensagensEmDialogos()) {
    // The program's platforms on free ports, the only difference from the demo's addresses
    // (parallel runs would collide on them); Apisul's is the workstation's setting.
    apisul::TAjustesApisul::Atual().Endereco = plataformas.Depois("Apisul em ");
    for (const auto& [api, porta, marca] :
         {std::tuple{81, hostdb::kPortaTrafegusDemo, "Trafegus em "},
          {82, hostdb::kPortaPathFindDemo, "PathFind em "}}) {
      const std::string url = plataformas.Depois(marca);
      EXPECT_FALSE(url.empty()) << marca;
      EXPECT_EQ(Texto("SELECT URL FROM ZELTA_MAT.INTEGRACAO_API WHERE ID_INTEGRACAO_API = :I",
                      {{"I", api}}),
                "http://127.0.0.1:" + std::to_string(porta));
      Exec("UPDATE ZELTA_MAT.INTEGRACAO_API SET URL = :U WHERE ID_INTEGRACAO_API = :I",
           {{"U", url}, {"I", api}});
    }
  }
  ~DemoMonitoramento() override {
    SetMostraMensagem(mensagens_);
    apisul::TAjustesApisul::Atual().Endereco.clear();
  }
  // What the list shows in the load's row under the column so titled.
  std::string Celula(std::int64_t carga, const std::string& titulo) {
    vcl::TcxGridDBTableView* v = janela->cxGrid1DBTableView1;
    const int linha = LinhaDaCarga(carga).first;
    for (int c = 0; linha >= 0 && c < v->VisibleColumnCount(); ++c)
      if (v->VisibleColumns(c)->DisplayCaption() == titulo) return v->CellText(linha, c);
    ADD_FAILURE() << "no column " << titulo << " for load " << carga;
    return "";
  }
  // The words of the monitoring states of every platform, as the list and the old remarks
  // named them.
  static bool NomeiaEstado(std::string texto) {
    std::transform(texto.begin(), texto.end(), texto.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const char* palavra :
         {"pendente", "enviar", "enviad", "agendad", "efetivad", "cancelad", "confirmar",
          "confirmad", "liberaç", "liberac", "liberad", "smp", "processamento"})
      if (texto.find(palavra) != std::string::npos) return true;
    return false;
  }
  std::string Estado(std::int64_t carga) {
    return Texto(
        "SELECT NVL(STATUS_MONITORAMENTO, '-') FROM ZELTA_VEN.ROMANEIO"
        " WHERE SEQUENCIAL_ROMANEIO = :R",
        {{"R", carga}});
  }

  testsupport::ProgramaDemo plataformas{
      FAKE_MONITORAMENTO_VIAGENS_EXE,
      {"--porta-trafegus", "0", "--porta-pathfind", "0", "--porta-apisul", "0"},
      {},
      "Trafegus em "};
  TMostraMensagem mensagens_;
};

TEST_P(DemoMonitoramento, EachLoadAnswersTheClerksActionForItsState) {
  const TEmpresaDemo& e = GetParam();
  // The loads are the ones the README's road names for the company, of its day.
  const testsupport::TRoteiro& r = testsupport::Roteiro("Trip monitoring");
  EXPECT_EQ(r.DiasAtras(), hostdb::kDiasMonitoramento);
  const std::vector<std::int64_t> cargas =
      r.Numeros("company " + std::to_string(e.empresa) + ", " + e.noReadme);
  ASSERT_EQ(cargas.size(), e.casos.size());
  for (size_t k = 0; k < cargas.size(); ++k) {
    const TCasoDemo& c = e.casos[k];
    const std::int64_t carga = cargas[k];
    SCOPED_TRACE(carga);
    EXPECT_EQ(Scalar("SELECT CODIGO_EMPRESA FROM ZELTA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = :R",
                     {{"R", carga}})
                  .AsInteger(),
              e.empresa);
    EXPECT_EQ(Estado(carga), c.antes);
    Abre();
    PeriodoDoDia(hostdb::kDiasMonitoramento);
    EXPECT_EQ(Celula(carga, "Monitoramento"), c.lista);
    const std::string observacao = Celula(carga, "Observações");
    EXPECT_FALSE(observacao.empty());
    EXPECT_FALSE(NomeiaEstado(observacao)) << observacao;
    Marca(carga);
    std::vector<std::string> log;
    dialogos.Modal("F_IntegracaoMonitoramentoViagens", [&](vcl::TForm& f) {
      auto& m = static_cast<TF_IntegracaoMonitoramentoViagens&>(f);
      EXPECT_EQ(m.Caption(), std::string("Integração Monitoramento de Viagem - ") + e.plataforma);
      vcl::TButton* b = std::string(c.botao) == "Envia"     ? m.btn_Envia
                        : std::string(c.botao) == "Resolve" ? m.btnCorrige
                                                            : m.btnCancela;
      if (b == m.btnCancela)
        dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrYes,
                        "Atenção! Confirma o cancelamento?!");
      vcl::UserClick(b);
      for (int i = 0; i < m.memoRetorno->Lines()->Count(); ++i)
        if (!(*m.memoRetorno->Lines())[i].empty()) log.push_back((*m.memoRetorno->Lines())[i]);
      if (b == m.btn_Envia && std::string(c.antes) == "-")
        testsupport::Screenshot(m, std::string("DemoMonitoramento_") + e.plataforma);
      f.Close();
    });
    vcl::UserClick(janela->b_Monitoramento);
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), c.ultima);
    EXPECT_EQ(Estado(carga), c.depois);
    // Back in the list, refreshed after the window: the new state, the remark as it was.
    EXPECT_EQ(Celula(carga, "Monitoramento"), c.listaDepois);
    EXPECT_EQ(Celula(carga, "Observações"), observacao);
    EXPECT_TRUE(erros.empty()) << erros.front();
    janela->Free();
    janela = nullptr;
  }
  // The platforms' passwords and tokens went in the requests only, never to a row in clear.
  for (const std::string& onde :
       testsupport::SegredosEmClaro(db(), testsupport::SegredosDaDemo(db()), {}))
    ADD_FAILURE() << "segredo da demonstração em claro: " << onde;
}

INSTANTIATE_TEST_SUITE_P(
    Plataformas, DemoMonitoramento,
    ::testing::Values(
        TEmpresaDemo{
            hostdb::kEmpresaTrafegus,
            "Trafegus",
            {{"-", "Pendente", "Envia", "2", "Efetivada", "Viagem Efetivada com sucesso!"},
             {"1", "Agendada", "Resolve", "2", "Efetivada", "Viagem Efetivada com sucesso!"},
             {"2", "Efetivada", "Cancela", "3", "Cancelada", "Viagem Cancelada com sucesso!"},
             {"3", "Cancelada", "Envia", "3", "Cancelada", "Atenção Viagem Cancelada"}},
            "Trafegus"},
        TEmpresaDemo{
            hostdb::kEmpresaPathFind,
            "PathFind",
            {{"-", "Pendente", "Envia", "2", "Viagem em Liberacao",
              "Liberação de Viagem enviada, utilize o botão Resolve para verificar se a "
              "Viagem foi Liberada pelo sistema de monitoramento"},
             {"1", "Carregamento Confirmado", "Resolve", "2", "Viagem em Liberacao",
              "Liberação de Viagem enviada, utilize o botão Resolve para verificar se a "
              "Viagem foi Liberada pelo sistema de monitoramento"},
             {"2", "Viagem em Liberacao", "Resolve", "3", "Viagem Liberada",
              "Processo de Liberação de Viagem Concluído"},
             {"3", "Viagem Liberada", "Cancela", "0", "Pendente", "Liberação de Viagem Cancelada"}},
            "PathFind"},
        TEmpresaDemo{
            hostdb::kEmpresaApisul,
            "ApisulLog",
            {{"-", "Pendente de envio", "Envia", "7", "SMP em processamento", "SMP Inserido"},
             {"7", "SMP em processamento", "Resolve", "7", "SMP em processamento",
              "Em processamento"},
             {"0", "Pendente de envio", "Envia", "7", "SMP em processamento", "SMP Inserido"}},
            "Apisul"}),
    [](const ::testing::TestParamInfo<TEmpresaDemo>& i) {
      return std::string(i.param.plataforma);
    });

}  // namespace
