// The load billing detail driven as a clerk does, from "F&echamento" of the billing window:
// transport data, item quantities and weights under the clients' credit, weighing, closing
// and reopening.
#include <gtest/gtest.h>

#include <functional>

#include "billing/U_Faturamento_Detalhe_Romaneio.h"
#include "tests/billing/FaturamentoFixture.h"
#include "tests/support/Screenshot.h"

namespace {

using vcl::DialogKind;
using Janela = TF_Faturamento_Detalhe_Romaneio;

constexpr std::int64_t kAguardandoLacre = 12;  // company 1's demo load still without its seal

class DetalheRomaneio : public FaturamentoTest {
 protected:
  DetalheRomaneio() { RegistraFaturamentoDetalheRomaneio(); }
  ~DetalheRomaneio() override { RegistraDetalheRomaneio({}); }

  // The load ticked in the billing list and opened by "F&echamento"; `passos` works in the
  // detail as the clerk would and leaves it with "Sair" unless it closed it.
  void Detalhe(std::int64_t romaneio, const std::function<void(Janela&)>& passos) {
    if (!janela) Abre();
    PeriodoDoDia(DiasAtras(romaneio));
    Marca(romaneio);
    dialogos.Modal("F_Faturamento_Detalhe_Romaneio", [&](vcl::TForm& f) {
      auto& d = static_cast<Janela&>(f);
      passos(d);
      if (f.ModalResult() == vcl::mrNone) f.SetModalResult(vcl::mrCancel);
    });
    vcl::UserClick(janela->b_fechamento);
  }
  int DiasAtras(std::int64_t romaneio) {
    return static_cast<int>(
        hoje - rtl::DateOf(Scalar("SELECT DATA FROM ZELTA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO "
                                  "= :R",
                                  {{"R", romaneio}})
                               .AsDateTime()));
  }
  std::string Banco(const std::string& coluna, std::int64_t romaneio) {
    return Texto("SELECT " + coluna + " FROM ZELTA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = :R",
                 {{"R", romaneio}});
  }
  // Answers the closing question and the messages that follow.
  void Fecha(Janela& d) {
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes, "Deseja fechar o Romaneio? ");
    vcl::UserClick(d.btnEncerrar);
  }
};

TEST_F(DetalheRomaneio, TheClerkTypesTheSealAndClosesTheLoadForBilling) {
  Detalhe(kAguardandoLacre, [&](Janela& d) {
    EXPECT_TRUE(d.Showing());
    EXPECT_EQ(d.btnEncerrar->Caption(), "&Fechar Romaneio");
    EXPECT_TRUE(d.TabPedidoSemLeitor->TabVisible());
    EXPECT_EQ(d.Q_Item_Pedido->RecordCount(), 3);
    testsupport::Screenshot(d, "DetalheRomaneio_Aberto");
    d.DBEdit6->SetFocus();
    vcl::UserTypeChars(d.DBEdit6, "LC-0045911");
    Fecha(d);
    EXPECT_EQ(d.btnEncerrar->Caption(), "&Reabrir Romaneio");
    testsupport::Screenshot(d, "DetalheRomaneio_Fechado");
  });
  EXPECT_EQ(Banco("NUMERO_LACRE || '/' || USUARIO_LIBERACAO_FATURAMENTO", kAguardandoLacre),
            "LC-0045911/MSILVA");
  EXPECT_EQ(Situacoes()[kAguardandoLacre], "A");
  EXPECT_TRUE(erros.empty()) << erros.front();
}

}  // namespace
