// Advance billing of a load of containers: the invoice issued beforehand is chosen among the
// candidates of the load's clients and handed with the load to the database's advance billing.
#include <gtest/gtest.h>

#include <memory>

#include "billing/detail/U_FaturamentoAntecipadoContainer.h"
#include "frame/routines/Mensagens.h"
#include "tests/billing/FaturamentoFixture.h"
#include "tests/support/Screenshot.h"

namespace {

using vcl::DialogKind;

constexpr std::int64_t kLiberado = 14;  // ready; its order's client is 4
constexpr const char* kNaoLocalizada = "ATENÇÃO! Nota Fiscal não localizada. Por favor verifique.";
constexpr const char* kSemNota =
    "ATENÇÃO! Nota Fiscal Antecipada não informada. O Faturamento será abortado.";

class FaturamentoAntecipado : public FaturamentoTest {
 protected:
  FaturamentoAntecipado() : mensagens_(MostraMensagensEmDialogos()) {
    // The load's order travels in a container billed in advance.
    Exec(
        "INSERT INTO ZELTA_VEN.CONTAINER (ID_CONTAINER, SEQUENCIAL_PEDIDO, FATURAMENTO_ANTECIPADO)"
        " SELECT 1, SEQUENCIAL_PEDIDO, 1 FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO = 14");
    pedido_ =
        Scalar("SELECT SEQUENCIAL_PEDIDO FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO = 14")
            .AsInteger();
    struct Nota {
      int numero;
      const char* situacao;
      int forma;
      int cliente;
      bool faturada;   // already tied to an order
      bool container;  // its own order is a container order
    } notas[] = {
        {9001, "A", 1, 4, false, false}, {9002, "D", 1, 4, false, false},
        {9003, "D", 9, 4, false, false}, {9004, "A", 1, 4, true, false},
        {9005, "A", 1, 4, false, true},  {9006, "A", 1, 6, false, false},
    };
    // Invoice 9005 was issued for another container order (5905).
    Exec(
        "INSERT INTO ZELTA_VEN.CONTAINER (ID_CONTAINER, SEQUENCIAL_PEDIDO, FATURAMENTO_ANTECIPADO)"
        " VALUES (2, 5905, 1)");
    int id = 900;
    for (const Nota& n : notas) {
      ++id;
      Exec(
          "INSERT INTO ZELTA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, SITUACAO, FORMA_EMISSAO)"
          " VALUES (:ID, :S, :F)",
          {{"ID", id}, {"S", std::string(n.situacao)}, {"F", n.forma}});
      Exec(
          "INSERT INTO ZELTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA,"
          " SITUACAO, ID_NOTA_FISCAL, SEQUENCIAL_PEDIDO, CODIGO_CLIENTE, DATA_SAIDA,"
          " SEQUENCIAL_PEDIDO_FATURADO) VALUES (:ID, 1, :N, 'G', :ID, :P, :C, :D, :FAT)",
          {{"ID", id},
           {"N", n.numero},
           {"P", id + 5000},
           {"C", n.cliente},
           {"D", hoje - 20},
           {"FAT", n.faturada ? rtl::Variant(1) : rtl::Variant()}});
    }
  }
  ~FaturamentoAntecipado() override { SetMostraMensagem(mensagens_); }

  // The number typed and the edit left.
  static void Digita(TF_FaturamentoAntecipadoContainer& f, const std::string& numero) {
    vcl::UserKey(f.edtNotaFiscal, 'A', vcl::ssCtrl);
    vcl::UserTypeChars(f.edtNotaFiscal, numero);
    vcl::UserKey(f.edtNotaFiscal, vcl::VK_TAB);
  }

  TMostraMensagem mensagens_;
  std::int64_t pedido_ = 0;
};

TEST_F(FaturamentoAntecipado, OnlyTheLoadsCandidateInvoicesAreAcceptedAndTheChosenOneIsBilled) {
  Abre();
  PeriodoDoDia(0);
  Marca(kLiberado);
  dialogos.Modal("F_FaturamentoAntecipadoContainer", [](vcl::TForm& form) {
    auto& f = dynamic_cast<TF_FaturamentoAntecipadoContainer&>(form);
    EXPECT_EQ(f.Caption(), "Faturamento Antecipado");
    EXPECT_TRUE(f.ckbPeriodo->Checked());
    EXPECT_FALSE(f.txtEmpresa->Caption().empty());
    // Refused: typing state in normal emission, tied already, a container order's own
    // invoice, another client's.
    for (const char* numero : {"9002", "9004", "9005", "9006"}) {
      Digita(f, numero);
      EXPECT_EQ(f.SequencialNotaFiscalAntecipada, 0) << numero;
      EXPECT_EQ(f.edtNotaFiscal->Text(), "") << numero;
    }
    Digita(f, "9003");  // typing state in contingency
    EXPECT_EQ(f.SequencialNotaFiscalAntecipada, 903);
    Digita(f, "9001");
    EXPECT_EQ(f.SequencialNotaFiscalAntecipada, 901);
    EXPECT_EQ(f.txtNotaFiscal->Caption().substr(0, 5), "9001-");
    // Clearing the period empties and locks the dates.
    vcl::UserClick(f.ckbPeriodo);
    EXPECT_TRUE(f.edtDataInicial->ReadOnly());
    EXPECT_TRUE(f.edtDataInicial->Empty());
    testsupport::Screenshot(f, "F_FaturamentoAntecipadoContainer");
    vcl::UserClick(f.B_Confirma);
  });
  for (int i = 0; i < 4; ++i) dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, kNaoLocalizada);
  vcl::UserClick(janela->b_faturar);
  EXPECT_TRUE(erros.empty()) << erros.front();
  EXPECT_EQ(Texto("SELECT SEQUENCIAL_PEDIDO_FATURADO FROM ZELTA_MAT.NOTA_SAIDA"
                  " WHERE SEQUENCIAL_NOTA_SAIDA = 901"),
            std::to_string(pedido_));
  EXPECT_EQ(
      Texto("SELECT SITUACAO FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P", {{"P", pedido_}}),
      "F");
}

TEST_F(FaturamentoAntecipado, ConfirmingWithoutAnInvoiceAbortsTheBilling) {
  Abre();
  PeriodoDoDia(0);
  Marca(kLiberado);
  dialogos.Modal("F_FaturamentoAntecipadoContainer", [](vcl::TForm& form) {
    vcl::UserClick(dynamic_cast<TF_FaturamentoAntecipadoContainer&>(form).B_Confirma);
  });
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, kSemNota);
  vcl::UserClick(janela->b_faturar);
  EXPECT_TRUE(erros.empty()) << erros.front();
  EXPECT_EQ(Texto("SELECT COUNT(*) FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_PEDIDO_FATURADO"
                  " IS NOT NULL"),
            "1");  // 9004 only
  EXPECT_EQ(
      Texto("SELECT SITUACAO FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P", {{"P", pedido_}}),
      "A");
}

// Another workstation bills the load in advance while this clerk's chooser is open: the load is
// read again under its lock and refused, the clerk's invoice left untied.
TEST_F(FaturamentoAntecipado, ALoadBilledByAnotherWorkstationMeanwhileIsRefused) {
  Abre();
  PeriodoDoDia(0);
  Marca(kLiberado);
  dialogos.Modal("F_FaturamentoAntecipadoContainer", [this](vcl::TForm& form) {
    auto& f = dynamic_cast<TF_FaturamentoAntecipadoContainer&>(form);
    Digita(f, "9001");
    std::unique_ptr<data::TDatabase> outra = db().OpenSecondConnection();
    outra->StartTransaction();
    hostdb::Exec(*outra, "BEGIN ZELTA_VEN.PKG_NOTA_SAIDA.FATURAMENTO_ANTECIPADO(14, 903); END;");
    outra->Commit();
    vcl::UserClick(f.B_Confirma);
  });
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                  "Para faturar o Romaneio deve estar com a situação \"Apto a Faturar\".");
  vcl::UserClick(janela->b_faturar);
  EXPECT_TRUE(erros.empty()) << erros.front();
  EXPECT_EQ(Texto("SELECT NVL(TO_CHAR(SEQUENCIAL_PEDIDO_FATURADO), '-') FROM ZELTA_MAT.NOTA_SAIDA"
                  " WHERE SEQUENCIAL_NOTA_SAIDA = 901"),
            "-");
  EXPECT_EQ(Texto("SELECT SEQUENCIAL_PEDIDO_FATURADO FROM ZELTA_MAT.NOTA_SAIDA"
                  " WHERE SEQUENCIAL_NOTA_SAIDA = 903"),
            std::to_string(pedido_));
  EXPECT_FALSE(Database1().InTransaction());
}

}  // namespace
