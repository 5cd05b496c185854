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
  Abre();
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
    for (auto [r, t] : Lista())
      if (janela->Q_Romaneio->Locate("SEQUENCIAL_ROMANEIO", rtl::Variant(r)) &&
          janela->Q_Romaneio->FieldByName("SELECAO_EDOC")->AsInteger() == 1)
        Marca(r);
    for (std::int64_t r : c.marcados) Marca(r);
    if (c.multiCte) {
      dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, c.multiCte);
      EXPECT_THROW(janela->b_MultiCTeClick(), rtl::EAbort);
    } else {
      EXPECT_EQ(janela->b_MultiCTeClick(), c.marcados.front());
    }
    if (c.monitoramento) {
      dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, c.monitoramento);
      EXPECT_THROW(janela->b_MonitoramentoClick(), rtl::EAbort);
    } else {
      // The last ticked load in grid order is the one sent.
      auto marcados = janela->RomaneiosMarcados();
      double aberto = 0;
      dialogos.Modal("F_IntegracaoMonitoramentoViagens", [&](vcl::TForm& f) {
        aberto = static_cast<TF_IntegracaoMonitoramentoViagens&>(f).vSequencialRomaneio;
        f.Close();
      });
      EXPECT_EQ(janela->b_MonitoramentoClick(), marcados.back().first);
      EXPECT_EQ(aberto, static_cast<double>(marcados.back().first));
      EXPECT_EQ(F_IntegracaoMonitoramentoViagens, nullptr);
    }
  }
  EXPECT_FALSE(janela->b_MultiCTe->Enabled());
  EXPECT_TRUE(janela->b_Monitoramento->Enabled());
  SetMostraMensagem(antes);
}

}  // namespace
