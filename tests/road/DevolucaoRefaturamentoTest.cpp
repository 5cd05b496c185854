// A customer return re-billed: the returns window hands the wizard a return of two of the three
// products of a billed order; the clerk types the re-billing order for them in the wizard's
// "&Gerar Pedido", adds the returned goods and saves; the order goes on a new released load,
// the returns window commits the return, and the money invariants hold on that load.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "frame/routines/U_ZELTA.h"
#include "hostdb/Demo.h"
#include "returns/U_DevolucaoDigitacaoPedido.h"
#include "returns/U_DevolucaoMercadoriaAssistente.h"
#include "tests/returns/ContextoTeste.h"
#include "tests/road/EstradaFixture.h"

namespace {

class DevolucaoRefaturamento : public Estrada {
 protected:
  DevolucaoRefaturamento() : demo(hostdb::DevolucaoPedidoDemo()) {
    contexto.tipo = 1;  // "Refaturamento"
    contexto.empresa = hostdb::kEmpresaDevolucaoPedido;
    contexto.pedidoDevolvido = demo.Pedido;
    contexto.notaDevolvida = demo.Nota;
    contexto.cliente = demo.Cliente;
    contexto.id = 1;
    contexto.ItemRefaturado(demo.Produtos[0], "P", 40, 0, 18.90, "KG", 17.90);
    contexto.ItemRefaturado(demo.Produtos[1], "P", 12, 0, 64.50, "KG", 63.50);
  }
  long long Contagem(const std::string& sql, hostdb::Binds b = {}) {
    return Scalar(sql, b).AsInteger();
  }
  // Typed over what the field holds, then left with Tab.
  static void Digita(vcl::TForm&, vcl::TCustomEdit* e, const std::string& texto) {
    vcl::UserReplaceText(e, texto);
    vcl::UserKey(e, vcl::VK_TAB);
  }

  hostdb::TDevolucaoPedidoDemo demo;
  TContextoTeste contexto;
};

TEST_F(DevolucaoRefaturamento, TheReturnedGoodsAreReBilledOnOneReleasedLoad) {
  db().StartTransaction();  // the returns window's
  auto* assistente = vcl::Create<TF_DevolucaoMercadoriaAssistente>(nullptr);
  assistente->Contexto = &contexto;
  double pedido = 0;
  dialogos.Modal("F_DevolucaoDigitacaoPedido", [&](vcl::TForm& janela) {
    auto& f = static_cast<TF_DevolucaoDigitacaoPedido&>(janela);
    EXPECT_EQ(f.DBEdit2->Text(), std::to_string(hostdb::kEmpresaDevolucaoPedido));
    Digita(f, f.DBEdit1, "65030");
    Digita(f, f.DBEdit4, "65010");
    Digita(f, f.DBEdit3, "65000000");
    Digita(f, f.DBEdit5, "6501");
    Digita(f, f.DBEdit6, "18/48");
    Digita(f, f.DBEdit11, "65000000");
    pedido = f.Assistente->pedido;
    vcl::UserClick(f.b_adiciona);
    EXPECT_EQ(f.Q_Item_Pedido->RecordCount(), 2);
    f.PageControl1->UserSelectTab(f.TabObservacao);
    vcl::UserClick(f.MemoObsRomaneio);
    f.MemoObsRomaneio->UserType("Refaturamento da devolução");
    vcl::UserClick(f.B_Grava);
  });
  vcl::UserClick(assistente->b_Pedido);
  assistente->Free();
  EXPECT_EQ(dialogos.Pending(), 0);
  ASSERT_TRUE(erros.empty()) << erros.front();
  db().Commit();

  const rtl::Variant romaneio =
      Scalar("SELECT SEQUENCIAL_ROMANEIO FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P",
             {{"P", pedido}});
  ASSERT_FALSE(romaneio.IsNull());
  EXPECT_EQ(Contagem("SELECT COUNT(*) FROM ZELTA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = :R"
                     " AND LIBERADO = 1 AND CODIGO_EMPRESA = :E"
                     " AND OBSERVACOES = 'Refaturamento da devolução'",
                     {{"R", romaneio}, {"E", hostdb::kEmpresaDevolucaoPedido}}),
            1);
  // The re-billed goods at the returned order's prices and table values.
  EXPECT_EQ(Contagem("SELECT COUNT(*) FROM ZELTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :P"
                     " AND ((QUANTIDADE = 40 AND VALOR_UNITARIO = 18.90"
                     " AND VALOR_UNITARIO_TABELA = 17.90) OR (QUANTIDADE = 12"
                     " AND VALOR_UNITARIO = 64.50 AND VALOR_UNITARIO_TABELA = 63.50))",
                     {{"P", pedido}}),
            2);
  EXPECT_EQ(Contagem("SELECT COUNT(*) FROM ZELTA_VEN.DEVOLUCAO_PEDIDO_REFATURADO"
                     " WHERE SEQUENCIAL_PEDIDO = :P",
                     {{"P", pedido}}),
            1);
  // The returned order keeps its invoice and its open titles.
  EXPECT_EQ(Contagem("SELECT COUNT(*) FROM ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER R,"
                     " ZELTA_FIN.TITULO_RECEBER T WHERE T.SEQUENCIAL_TITULO_RECEBER ="
                     " R.SEQUENCIAL_TITULO_RECEBER AND T.DATA_BAIXA IS NULL"
                     " AND R.SEQUENCIAL_PEDIDO = :P",
                     {{"P", demo.Pedido}}),
            2);
  Invariantes({romaneio.AsInteger()});
}

}  // namespace
