// The demo's Trafegus, PathFind and Apisul branches as their billing clerk works them on the
// loads of four days ago, against fake_monitoramento_viagens started as the run command starts
// it (the ports aside): every
// load in its own state, the clerk's action on it from the billing window and the state the load
// is left in.
#include <gtest/gtest.h>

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

struct TCasoDemo {
  const char* carga;  // the load's observation
  const char* antes;  // its state as the demo leaves it
  const char* botao;  // "Envia", "Resolve", "Cancela"
  const char* depois;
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
  std::int64_t Carga(const char* observacao) {
    return Scalar(
               "SELECT SEQUENCIAL_ROMANEIO FROM ZELTA_VEN.ROMANEIO WHERE CODIGO_EMPRESA = :E"
               " AND OBSERVACOES = :O",
               {{"E", GetParam().empresa}, {"O", std::string(observacao)}})
        .AsInteger();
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
  std::vector<std::int64_t> cargas;
  for (const TCasoDemo& c : e.casos) cargas.push_back(Carga(c.carga));
  EXPECT_EQ(cargas, r.Numeros("company " + std::to_string(e.empresa) + ", " + e.noReadme));
  for (const TCasoDemo& c : e.casos) {
    SCOPED_TRACE(c.carga);
    const std::int64_t carga = Carga(c.carga);
    ASSERT_NE(carga, 0);
    EXPECT_EQ(Estado(carga), c.antes);
    Abre();
    PeriodoDoDia(hostdb::kDiasMonitoramento);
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
            {{"Trafegus: viagem a enviar", "-", "Envia", "2", "Viagem Efetivada com sucesso!"},
             {"Trafegus: viagem agendada", "1", "Resolve", "2", "Viagem Efetivada com sucesso!"},
             {"Trafegus: viagem efetivada", "2", "Cancela", "3", "Viagem Cancelada com sucesso!"},
             {"Trafegus: viagem cancelada", "3", "Envia", "3", "Atenção Viagem Cancelada"}},
            "Trafegus"},
        TEmpresaDemo{
            hostdb::kEmpresaPathFind,
            "PathFind",
            {{"PathFind: carregamento a confirmar", "-", "Envia", "2",
              "Liberação de Viagem enviada, utilize o botão Resolve para verificar se a "
              "Viagem foi Liberada pelo sistema de monitoramento"},
             {"PathFind: carregamento confirmado", "1", "Resolve", "2",
              "Liberação de Viagem enviada, utilize o botão Resolve para verificar se a "
              "Viagem foi Liberada pelo sistema de monitoramento"},
             {"PathFind: viagem em liberação", "2", "Resolve", "3",
              "Processo de Liberação de Viagem Concluído"},
             {"PathFind: viagem liberada", "3", "Cancela", "0", "Liberação de Viagem Cancelada"}},
            "PathFind"},
        TEmpresaDemo{hostdb::kEmpresaApisul,
                     "ApisulLog",
                     {{"Apisul: SMP a enviar", "-", "Envia", "7", "SMP Inserido"},
                      {"Apisul: SMP em processamento", "7", "Resolve", "7", "Em processamento"},
                      {"Apisul: SMP cancelada", "0", "Envia", "7", "SMP Inserido"}},
                     "Apisul"}),
    [](const ::testing::TestParamInfo<TEmpresaDemo>& i) {
      return std::string(i.param.plataforma);
    });

}  // namespace
