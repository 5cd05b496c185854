// The billing tab's multi CT-e and trip-monitoring commands check the ticked loads before
// anything else (the multi CT-e window is not in this version and stays disabled; the
// monitoring window opens on the last ticked load).
#include <gtest/gtest.h>

#include "frame/routines/Mensagens.h"
#include "freight/U_IntegracaoMonitoramentoViagens.h"
#include "tests/billing/FaturamentoFixture.h"

namespace {

using vcl::DialogKind;

constexpr const char* kAutorizado =
    "Para continuar todas as NFes devem estar na situação "
    "\"Autorizado\".";

TEST_F(FaturamentoTest, MultiCTeAndMonitoringCheckTheTickedLoads) {
  TMostraMensagem antes = MostraMensagensEmDialogos();
  NovoRomaneio hojeCedo;
  hojeCedo.dias = 0;
  std::int64_t a = Romaneio(hojeCedo), b = Romaneio(hojeCedo), pendente = Romaneio(hojeCedo);
  Nota(Pedido(a, "F"), "I");
  Nota(Pedido(b, "F"), "I");
  Pedido(pendente);
  // The monitoring button shows for a company that monitors its trips.
  Exec(
      "UPDATE ZELTA_VEN.PARAMETROS SET UTILIZA_MONITORAMENTO_VIAGEM = 1, LAYOUT_INTEGRACAO = 'T'"
      " WHERE CODIGO_EMPRESA = 1");
  Abre();
  ASSERT_TRUE(janela->b_Monitoramento->Visible());
  PeriodoDoDia(0);
  struct Caso {
    std::vector<std::int64_t> marcados;
    const char* multiCte;  // message, or nullptr when the load passes
    const char* monitoramento;
  } casos[] = {
      {{},
       "Não foi selecionado um romaneio para realizar a integração Multi CTe.",
       "Não foi selecionado um romaneio para realizar o monitoramento."},
      {{a, b},
       "É permitido selecionar apenas 1 romaneio para realizar a integração Multi CTe.",
       nullptr},
      {{pendente}, kAutorizado, kAutorizado},
      {{a}, nullptr, nullptr},
      {{a, pendente},
       "É permitido selecionar apenas 1 romaneio para realizar a integração Multi CTe.",
       kAutorizado},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.marcados.size());
    for (auto [r, tipo] : janela->RomaneiosMarcados()) Marca(r);  // untick the last case's
    for (std::int64_t r : c.marcados) Marca(r);
    // The multi CT-e button stays disabled: its checks are the routine's behind it.
    if (c.multiCte) {
      dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, c.multiCte);
      EXPECT_THROW(janela->b_MultiCTeClick(), rtl::EAbort);
    } else {
      EXPECT_EQ(janela->b_MultiCTeClick(), c.marcados.front());
    }
    if (c.monitoramento) {
      dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, c.monitoramento);
      vcl::UserClick(janela->b_Monitoramento);
      EXPECT_EQ(F_IntegracaoMonitoramentoViagens, nullptr);
    } else {
      // The last ticked load in grid order is the one sent.
      auto marcados = janela->RomaneiosMarcados();
      double aberto = 0;
      dialogos.Modal("F_IntegracaoMonitoramentoViagens", [&](vcl::TForm& f) {
        aberto = static_cast<TF_IntegracaoMonitoramentoViagens&>(f).vSequencialRomaneio;
        f.Close();
      });
      vcl::UserClick(janela->b_Monitoramento);
      EXPECT_EQ(aberto, static_cast<double>(marcados.back().first));
      EXPECT_EQ(F_IntegracaoMonitoramentoViagens, nullptr);
    }
  }
  EXPECT_FALSE(janela->b_MultiCTe->Enabled());
  EXPECT_TRUE(janela->b_Monitoramento->Enabled());
  SetMostraMensagem(antes);
}

}  // namespace
