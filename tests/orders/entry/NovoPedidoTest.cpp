// A new order from the list: its defaults and number, the emission date by the period, the
// reserved invoice number and the numbering occurrence, both kept with the order's own save.
#include <gtest/gtest.h>

#include "tests/orders/PedidosFixture.h"

using pedidoteste::kHoje;

namespace {

class NovoPedido : public PedidosTest {
 public:
  // Starts a new order; `passo` looks at it and fills it; the clerk then saves or leaves.
  void Novo(const std::function<void(TF_DigitacaoPedidoDetalhe&)>& passo) {
    dialogos.Modal("F_DigitacaoPedidoDetalhe", [&](vcl::TForm& f) {
      passo(dynamic_cast<TF_DigitacaoPedidoDetalhe&>(f));
    });
    vcl::UserClick(lista->B_Novo);
  }
  // The clerk leaves the new order without saving it.
  void Deixa(TF_DigitacaoPedidoDetalhe& d) {
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrNo);
    d.SetModalResult(vcl::mrCancel);
  }
  static void Preenche(TF_DigitacaoPedidoDetalhe& d) {
    data::TDataSet& m = *d.MainTable;
    m.FieldByName("CODIGO_CLIENTE")->SetAsInteger(100);
    m.FieldByName("CODIGO_REPRESENTANTE")->SetAsInteger(1);
    m.FieldByName("CODIGO_ENTIDADE_REPRESENTANTE")->SetAsInteger(200);
    m.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->SetAsInteger(1);
    m.FieldByName("CODIGO_CONDICAO_PAGAMENTO")->SetAsInteger(28);
    m.FieldByName("ID_ESPECIE_COBRANCA")->SetAsInteger(1);
    m.FieldByName("NUMERO_TABELA")->SetAsInteger(10);
  }
};

TEST_F(NovoPedido, TakesItsNumberFromTheSequenceAndItsDefaults) {
  Abre();
  std::int64_t chave = 0;
  Novo([&](TF_DigitacaoPedidoDetalhe& d) {
    data::TDataSet& m = *d.MainTable;
    chave = m.FieldByName("SEQUENCIAL_PEDIDO")->AsInteger();
    EXPECT_GT(chave, 0);
    EXPECT_EQ(m.FieldByName("NUMERO_PEDIDO")->AsString(), std::to_string(chave));
    EXPECT_EQ(m.FieldByName("DATA_EMISSAO")->AsDateTime(), kHoje);
    EXPECT_EQ(m.FieldByName("SITUACAO")->AsString(), "A");
    EXPECT_EQ(m.FieldByName("TIPO_FRETE")->AsString(), "C");
    EXPECT_EQ(m.FieldByName("USUARIO_DIGITACAO")->AsString(), "MSILVA");
    EXPECT_EQ(m.FieldByName("SITUACAO_PED")->AsString(), "Incompleto");
    Preenche(d);
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrNo, "Fechar o pedido?");
    vcl::UserClick(d.B_Grava);
  });
  EXPECT_EQ(Texto("SELECT NUMERO_PEDIDO || '/' || SITUACAO || '/' || FECHADO || '/' ||"
                  " USUARIO_DIGITACAO FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P",
                  {{"P", chave}}),
            std::to_string(chave) + "/A/0/MSILVA");
  // The list was refreshed and stands on the new order.
  EXPECT_EQ(lista->MainTable->FieldByName("SEQUENCIAL_PEDIDO")->AsInteger(), chave);
}

TEST_F(NovoPedido, ACompanyWithItsOwnSequenceNumbersFromIt) {
  Exec("CREATE SEQUENCE ZELTA_VEN.SQ_PEDIDO_SERRA START WITH 5000");
  Exec("UPDATE ZELTA_VEN.PARAMETROS SET SQ_PEDIDO = 'ZELTA_VEN.SQ_PEDIDO_SERRA'");
  Abre();
  Novo([this](TF_DigitacaoPedidoDetalhe& d) {
    EXPECT_EQ(d.MainTable->FieldByName("SEQUENCIAL_PEDIDO")->AsInteger(), 5000);
    Deixa(d);
  });
}

TEST_F(NovoPedido, APeriodStartingTomorrowEmitsTheOrderTomorrow) {
  Abre();
  lista->ComboPeriodo->UserSelect(pedidos::kPeriodoPersonalizado);
  maos::Data(lista->Data, kHoje + 1);
  maos::Data(lista->DataFinal, kHoje + 5);
  Novo([this](TF_DigitacaoPedidoDetalhe& d) {
    EXPECT_EQ(d.MainTable->FieldByName("DATA_EMISSAO")->AsDateTime(), kHoje + 1);
    Deixa(d);
  });
}

TEST_F(NovoPedido, BusinessDaysSkipTheWeekend) {
  Abre();
  // Friday 20/03 plus one business day is Monday 23/03; zero days leave the date.
  EXPECT_EQ(lista->somarDiasUteis(1, kHoje + 4), kHoje + 7);
  EXPECT_EQ(lista->somarDiasUteis(3, kHoje), kHoje + 3);
  EXPECT_EQ(lista->somarDiasUteis(0, kHoje + 5), kHoje + 5);
}

class NumeroReservado : public NovoPedido {
 public:
  NumeroReservado() {
    Exec("UPDATE ZELTA.CONFIG_ZELTA SET CODIGO_PAIS_EMPRESA = 5860");
    Exec("UPDATE ZELTA_VEN.CATEGORIA_PEDIDO SET NUMERACAO_RESERVADA = 1");
    Pedido({.chave = 1201});
    Pedido({.chave = 1202});
    Exec("INSERT INTO ZELTA_MAT.INUTILIZACAO_NFE (ID_INUTILIZACAO_NFE, SERIE, NUMERO_INICIAL,"
         " NUMERO_FINAL, MOTIVO, SEQUENCIAL_PEDIDO) VALUES (901, '1', 500, 500,"
         " 'Numeração Reservada para o Pedido 1202', 1202)");
    // A voided number belongs to no order.
    Exec("INSERT INTO ZELTA_MAT.INUTILIZACAO_NFE (ID_INUTILIZACAO_NFE, SERIE, NUMERO_INICIAL,"
         " NUMERO_FINAL, MOTIVO) VALUES (902, '1', 600, 600, 'Inutilizada na SEFAZ')");
  }
  std::vector<std::string> Reserva(const rtl::Variant& numero, const char* serie, bool grava) {
    if (!lista) Abre();
    SobreEscreve(lista->Word_Search, "1201");
    vcl::UserClick(lista->B_Localiza);
    std::vector<std::string> vistos;
    dialogos.Modal("F_DigitacaoPedidoDetalhe", [&](vcl::TForm& f) {
      auto& d = dynamic_cast<TF_DigitacaoPedidoDetalhe&>(f);
      EXPECT_TRUE(d.pnlNumeroReservado->Visible());
      if (numero.IsNull())
        d.MainTable->FieldByName("NUMERO_RESERVADO_NOTA")->Clear();
      else
        d.MainTable->FieldByName("NUMERO_RESERVADO_NOTA")->SetValue(numero);
      d.MainTable->FieldByName("SERIE_RESERVADO_NOTA")->SetAsString(serie);
      dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrNo, "Fechar o pedido?");
      const std::size_t antes = dialogos.Shown().size() + 1;
      if (!grava) dialogos.Answer(vcl::mrOk);
      vcl::UserClick(d.B_Grava);
      for (std::size_t i = antes; i < dialogos.Shown().size(); ++i)
        vistos.push_back(dialogos.Shown()[i].text);
      if (!grava) {
        dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrNo);
        d.SetModalResult(vcl::mrCancel);
      }
    });
    vcl::UserClick(lista->B_Altera);
    return vistos;
  }
  std::string Reservas() {
    return Texto("SELECT COUNT(*) || ':' || NVL(MAX(SERIE || '-' || NUMERO_INICIAL), '') FROM"
                 " ZELTA_MAT.INUTILIZACAO_NFE WHERE SEQUENCIAL_PEDIDO = 1201");
  }
};

TEST_F(NumeroReservado, ANumberOfAnotherOrderInTheSameSeriesIsRefusedWithItsReason) {
  std::vector<std::string> v = Reserva(rtl::Variant(500), "1", false);
  ASSERT_EQ(v.size(), 1u);
  EXPECT_EQ(v[0],
            "Numeração de Nota Fiscal Reservada não permitida! Numeração Reservada para o Pedido "
            "1202! Verifique!");
  EXPECT_EQ(Reservas(), "0:");
}

TEST_F(NumeroReservado, AnotherSeriesOrAVoidedNumberIsReservedAndClearingRemovesIt) {
  EXPECT_TRUE(Reserva(rtl::Variant(500), "2", true).empty());
  EXPECT_EQ(Reservas(), "1:2-500");
  EXPECT_EQ(Texto("SELECT MOTIVO FROM ZELTA_MAT.INUTILIZACAO_NFE WHERE SEQUENCIAL_PEDIDO = 1201"),
            "Numeração Reservada para o Pedido 1201");
  EXPECT_TRUE(Reserva(rtl::Variant(600), "1", true).empty());
  EXPECT_EQ(Reservas(), "1:1-600");
  EXPECT_TRUE(Reserva(rtl::Variant(), "1", true).empty());
  EXPECT_EQ(Reservas(), "0:");
}

TEST_F(NumeroReservado, ARefusalAtTheReturnNoteUndoesTheReservationAndTheNumbering) {
  Exec("UPDATE ZELTA.CONFIG_ZELTA SET CONTROLA_NUMERACAO_PEDIDO = 1");
  Exec("UPDATE ZELTA_VEN.CATEGORIA_PEDIDO SET EXIGE_NOTA_DEVOLUCAO = 1");
  // The client's open return note.
  Exec("INSERT INTO ZELTA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO,"
       " SOLICITAR_BOLETIM_OCORRENCIA) VALUES (1, 'DEVOLUÇÃO', 1)");
  Exec("INSERT INTO ZELTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, NOTA_ENTRADA,"
       " SERIE, CODIGO_CLIENTE, SITUACAO, SEQUENCIAL_CATEGORIA_ENTRADA) VALUES (4411, 1, 8120, '1',"
       " 100, 'A', 1)");
  Abre();
  std::int64_t chave = 0;
  Novo([&](TF_DigitacaoPedidoDetalhe& d) {
    chave = d.MainTable->FieldByName("SEQUENCIAL_PEDIDO")->AsInteger();
    Preenche(d);
    // The category was chosen after the window was shown: its panels show now.
    d.MainTable->FieldByName("NUMERO_RESERVADO_NOTA")->SetAsInteger(700);
    d.MainTable->FieldByName("SERIE_RESERVADO_NOTA")->SetAsString("1");
    d.pnlNumeroReservado->SetVisible(true);
    d.pnlNotaDevolucao->SetVisible(true);
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrNo, "Fechar o pedido?");
    dialogos.Answer(vcl::mrOk);
    vcl::UserClick(d.B_Grava);
    EXPECT_EQ(d.ModalResult(), vcl::mrNone);
    EXPECT_EQ(Texto("SELECT COUNT(*) FROM ZELTA_MAT.INUTILIZACAO_NFE WHERE NUMERO_INICIAL = 700"),
              "0");
    EXPECT_EQ(Texto("SELECT COUNT(*) FROM ZELTA_VEN.OCORRENCIA_PEDIDO"), "0");
    // The note given, the same order is saved with both.
    d.MainTable->FieldByName("NOTA_DEVOLUCAO")->SetAsInteger(4411);
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrNo, "Fechar o pedido?");
    vcl::UserClick(d.B_Grava);
  });
  EXPECT_EQ(Texto("SELECT COUNT(*) FROM ZELTA_MAT.INUTILIZACAO_NFE WHERE NUMERO_INICIAL = 700"),
            "1");
  EXPECT_EQ(Texto("SELECT COUNT(*) || '/' || MAX(CODIGO_EMPRESA) || '/' || MAX(USUARIO_ULT_ALT_PEDIDO)"
                  " FROM ZELTA_VEN.OCORRENCIA_PEDIDO WHERE SEQUENCIAL_PEDIDO = :P",
                  {{"P", chave}}),
            "1/1/MSILVA");
}

TEST_F(NovoPedido, ACancelledNewOrderLeavesNoNumberingOccurrence) {
  Exec("UPDATE ZELTA.CONFIG_ZELTA SET CONTROLA_NUMERACAO_PEDIDO = 1");
  Abre();
  Novo([this](TF_DigitacaoPedidoDetalhe& d) { Deixa(d); });
  db().Commit();
  EXPECT_EQ(Texto("SELECT COUNT(*) FROM ZELTA_VEN.OCORRENCIA_PEDIDO"), "0");
  EXPECT_EQ(Texto("SELECT COUNT(*) FROM ZELTA_VEN.PEDIDO"), "0");
}

TEST_F(NovoPedido, PendingOrdersOfEarlierDaysAreAnnouncedWithTheDaysLeft) {
  Exec("UPDATE ZELTA_VEN.PARAMETROS SET EMITIR_ALERTA_PEDIDO_PENDENTE = 1,"
       " CANCELAR_AUT_PEDIDOS = 1, DIAS_CANCELAMENTO_PEDIDO = 5");
  Exec("UPDATE ZELTA_FIN.REPRESENTANTE SET ID_ENTIDADE = 90");
  Pedido({.chave = 1190, .emissao = -2});
  Abre();
  dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                  "Não havendo atualizações o pedido será cancelado em 3 dias!");
  Novo([this](TF_DigitacaoPedidoDetalhe& d) { Deixa(d); });
  // Announced only: the pending order is still open and no other was kept.
  EXPECT_EQ(Texto("SELECT SITUACAO FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 1190"), "A");
  EXPECT_EQ(Texto("SELECT COUNT(*) FROM ZELTA_VEN.PEDIDO"), "1");
}

}  // namespace
