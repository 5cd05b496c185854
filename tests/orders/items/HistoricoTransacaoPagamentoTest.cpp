// The card-transaction history of an order, opened from the order window's button.
#include <gtest/gtest.h>

#include "orders/items/U_HistoricoTransacaoPagamento.h"
#include "tests/orders/PedidosFixture.h"
#include "tests/support/Screenshot.h"

namespace {

class HistoricoPagamento : public PedidosTest {
 protected:
  HistoricoPagamento() {
    Pedido({.chave = 1301});
    Pedido({.chave = 1302});
    Exec(
        "INSERT INTO ZELTA_VEN.MOTIVO_AUTORIZACAO_PAGAMENTO (CODIGO_RESPOSTA, SIGNIFICADO)"
        " VALUES ('57', 'Cartão vencido')");
    struct Linha {
      int id, pedido;
      const char* operacao;
      double data;  // days after today
      double valor;
      int status;
      const char* motivo;
    };
    for (Linha l :
         {Linha{1, 1301, "A", 0.1, 1234.5, 1, nullptr}, Linha{2, 1301, "P", 0.2, 1234.5, 3, "57"},
          Linha{3, 1301, "C", 0.3, 0, 8, nullptr}, Linha{4, 1302, "V", 0.1, 99, 2, nullptr}})
      Exec(
          "INSERT INTO ZELTA_VEN.HISTORICO_TRANSACAO_CARTAO (ID_HISTORICO_TRANSACAO_CARTAO,"
          " SEQUENCIAL_PEDIDO, OPERACAO, DATA, DATA_EVENTO, VIGENCIA_AUTORIZACAO, VALOR, STATUS,"
          " MOTIVO) VALUES (:I, :P, :O, :D, :D, :V, :VALOR, :S, :M)",
          {{"I", l.id},
           {"P", l.pedido},
           {"O", l.operacao},
           {"D", pedidoteste::kHoje + l.data},
           {"V", pedidoteste::kHoje + 15},
           {"VALOR", l.valor},
           {"S", l.status},
           {"M", l.motivo ? rtl::Variant(std::string(l.motivo)) : rtl::Variant()}});
  }
};

TEST_F(HistoricoPagamento, TheButtonShowsTheOrdersOwnRowsWithTheirTexts) {
  NoDetalhe(1301, [&](TF_DigitacaoPedidoDetalhe& d) {
    ASSERT_TRUE(d.btnSituacaoPagamento->Enabled());
    dialogos.Modal("F_HistoricoTransacaoPagamento", [&](vcl::TForm& form) {
      auto& h = dynamic_cast<TF_HistoricoTransacaoPagamento&>(form);
      EXPECT_EQ(h.Caption(), "Histórico Transação Pagamento");
      data::TQuery& q = *h.Q_HistoricoTransacaoPagamento;
      std::vector<std::string> linhas;
      for (q.First(); !q.Eof(); q.Next())
        linhas.push_back(q.FieldByName("OPERACAO")->AsString() + "|" +
                         q.FieldByName("STATUS")->AsString() + "|" +
                         q.FieldByName("MOTIVO")->AsString() + "|" +
                         q.FieldByName("VALOR")->DisplayText());
      EXPECT_EQ(linhas, (std::vector<std::string>{
                            "Pré-Autorização Crédito|Pendente||1.234,50",
                            "Consulta Pré-Autorização|Negado|Cartão vencido|1.234,50",
                            "Cancelamento|Chargeback||0,00",
                        }));
      ASSERT_EQ(h.cxGridHistorico->ColumnCount(), 7);
      EXPECT_EQ(h.cxGridHistorico->Columns(0)->TitleCaption(), "Operação");
      EXPECT_EQ(h.cxGridHistorico->Columns(6)->TitleCaption(), "Motivo");
      testsupport::Screenshot(h, "F_HistoricoTransacaoPagamento");
      h.SetModalResult(vcl::mrOk);
    });
    vcl::UserClick(d.btnSituacaoPagamento);
  });
}

TEST_F(HistoricoPagamento, AnOrderWithoutTransactionsShowsAnEmptyHistory) {
  auto* h = vcl::Create<TF_HistoricoTransacaoPagamento>(nullptr);
  h->SetSequencialPedido(9999);
  dialogos.Modal("F_HistoricoTransacaoPagamento", [&](vcl::TForm& form) {
    auto& f = dynamic_cast<TF_HistoricoTransacaoPagamento&>(form);
    EXPECT_TRUE(f.Q_HistoricoTransacaoPagamento->Active());
    EXPECT_TRUE(f.Q_HistoricoTransacaoPagamento->IsEmpty());
    f.SetModalResult(vcl::mrOk);
  });
  h->ShowModal();
  h->Free();
  EXPECT_EQ(F_HistoricoTransacaoPagamento, nullptr);
}

}  // namespace
