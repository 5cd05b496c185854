// The protocol dialog of a trip marked as sent by hand, driven as a clerk types the number.
#include <gtest/gtest.h>

#include "manifests/detail/U_RomaneioDetalheMonitoramento.h"
#include "platform/vcl/Simulate.h"
#include "tests/manifests/Cenario.h"

namespace {

using namespace vcl;

using DetalheMonitoramentoTest = RomaneioTest;

TEST_F(DetalheMonitoramentoTest, OnlyAWholeNumberUpToTheLargestProtocolIsConfirmed) {
  struct Caso {
    const char* texto;
    const char* mensagem;  // nullptr: confirmed
    std::int64_t numero;
  };
  for (Caso c : {Caso{"2147483647", nullptr, 2147483647},
                 Caso{"2147483648", "O número do protocolo não poderá ser maior que o valor"
                                    " 2147483647.", 0},
                 Caso{"9999999999", "não poderá ser maior", 0},
                 Caso{"12a", "O número do protocolo deverá conter apenas caracteres numéricos.",
                      0},
                 Caso{"", "Atenção! É necessário informar o número do protocolo.", 0},
                 Caso{"4711", nullptr, 4711}}) {
    SCOPED_TRACE(c.texto);
    auto* f = Create<TF_RomaneioDetalheMonitoramento>(Application);
    bool fotografa = std::string(c.texto) == "4711";
    dialogos.Modal("F_RomaneioDetalheMonitoramento", [&](TForm&) {
      EXPECT_EQ(f->edtProtocolo->Text(), "");
      EXPECT_LT(f->B_Confirmar->Left(), f->B_Sair->Left());
      UserTypeChars(f->edtProtocolo, c.texto);
      if (fotografa) testsupport::Screenshot(*f, "romaneio_detalhe_monitoramento");
      if (c.mensagem) dialogos.Expect(DialogKind::MessageDlg, mrOk, c.mensagem);
      UserClick(f->B_Confirmar);
      if (c.mensagem) {
        EXPECT_EQ(f->ModalResult(), mrNone);  // the dialog stays open
        UserClick(f->B_Sair);
      }
    });
    TModalResult r = f->ShowModal();
    EXPECT_EQ(r, c.mensagem ? mrCancel : mrOk);
    if (!c.mensagem) {
      EXPECT_EQ(f->numeroProtocolo, c.numero);
    }
    EXPECT_EQ(f->Caption(), "Informe o número do Protocolo Monitoramento ");
    EXPECT_EQ(f->B_Sair->Caption(), "C&ancelar");
    f->Free();
  }
}

}  // namespace
