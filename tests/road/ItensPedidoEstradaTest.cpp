// The sales clerk types the items of a new order: from the order list into the order window,
// and through its item window, product by product. The order's total and weight follow the
// items, and the money invariants hold.
#include <gtest/gtest.h>

#include <string>

#include "frame/Modulo.h"
#include "orders/PesquisaPedido.h"
#include "orders/U_DigitacaoPedido.h"
#include "orders/U_DigitacaoPedidoDetalhe.h"
#include "orders/U_DigitacaoPedidoDetalheProduto.h"
#include "tests/road/EstradaFixture.h"

namespace {

using vcl::DialogKind;

constexpr int kNumero = 97101;

struct ItemTipado {
  const char* produto;
  const char* quantidade;
  const char* preco;
};
constexpr ItemTipado kItens[] = {{"1001", "12,5", "54,9"}, {"1002", "40", "71,5"}};

class ItensDoPedido : public Estrada {
 protected:
  ItensDoPedido() {
    IniciaModulo();
    SincronizaModulo(db().Handle());
    vcl::Application->OnException = [this](vcl::TObject*, const std::exception& e) {
      erros.push_back(e.what());
    };
    // The company's price table for the products typed, for the client's representative.
    const std::int64_t tabela = 97100;
    cliente = Scalar(
        "SELECT MIN(CR.CODIGO_CLIENTE) FROM ZELTA_FIN.CLIENTE_REPRESENTANTE CR"
        " JOIN ZELTA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = CR.CODIGO_CLIENTE"
        " JOIN ZELTA_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE WHERE E.CEP IS NOT NULL");
    const rtl::Variant representante =
        Scalar("SELECT MIN(CODIGO_REPRESENTANTE) FROM ZELTA_FIN.CLIENTE_REPRESENTANTE"
               " WHERE CODIGO_CLIENTE = :C",
               {{"C", cliente}});
    // The species the representative collects by.
    if (Scalar("SELECT COUNT(*) FROM ZELTA_FIN.ESPECIE_COBRANCA_REPRES WHERE CODIGO_REPRESENTANTE"
               " = :R AND ID_ESPECIE_COBRANCA = 1",
               {{"R", representante}})
            .AsInteger() == 0)
      Exec("INSERT INTO ZELTA_FIN.ESPECIE_COBRANCA_REPRES (CODIGO_REPRESENTANTE,"
           " ID_ESPECIE_COBRANCA) VALUES (:R, 1)",
           {{"R", representante}});
    if (Scalar("SELECT COUNT(*) FROM ZELTA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE"
               " WHERE CODIGO_REPRESENTANTE = :R AND SEQUENCIAL_CATEGORIA_PEDIDO = 2",
               {{"R", representante}})
            .AsInteger() == 0)
      Exec("INSERT INTO ZELTA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE (SEQUENCIAL_CATEGORIA_PEDIDO,"
           " CODIGO_REPRESENTANTE) VALUES (2, :R)",
           {{"R", representante}});
    Exec("INSERT INTO ZELTA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, DESCRICAO, NUMERO_TABELA,"
         " TIPO_PRECO) VALUES (:T, 'TABELA BALCÃO', 971, 'UN')",
         {{"T", tabela}});
    Exec("INSERT INTO ZELTA_VEN.TABELA_PRECO_REPRESENTANTE (SEQUENCIAL_TABELA_PRECO,"
         " CODIGO_REPRESENTANTE) VALUES (:T, :R)",
         {{"T", tabela}, {"R", representante}});
    // Both products of a line the representative sells.
    Exec("INSERT INTO ZELTA_VEN.LINHA_REPRESENTANTE (SEQUENCIAL_LINHA, CODIGO_REPRESENTANTE)"
         " VALUES (97, :R)",
         {{"R", representante}});
    for (const ItemTipado& i : kItens)
      Exec("UPDATE ZELTA_VEN.PRODUTO SET SEQUENCIAL_LINHA = 97 WHERE CODIGO_PRODUTO = :P",
           {{"P", std::string(i.produto)}});
    int id = 97100;
    for (const ItemTipado& i : kItens)
      Exec("INSERT INTO ZELTA_VEN.ITEM_PRECO (ID_ITEM_PRECO, SEQUENCIAL_TABELA_PRECO,"
           " SEQUENCIAL_PRODUTO, PRECO) SELECT :I, :T, MIN(SEQUENCIAL_PRODUTO), 1 FROM"
           " ZELTA_VEN.PRODUTO WHERE CODIGO_PRODUTO = :P",
           {{"I", ++id}, {"T", tabela}, {"P", std::string(i.produto)}});
    // The order as the clerk left its header this morning: open, without items yet.
    pedido = hostdb::NextVal(db(), "ZELTA_VEN.SQ_PEDIDO");
    Exec("INSERT INTO ZELTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, NUMERO_PEDIDO,"
         " DATA_EMISSAO, DATA_CRIACAO, CODIGO_CLIENTE, SITUACAO, FECHADO,"
         " SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_MODALIDADE_FRETE, ID_ESPECIE_COBRANCA,"
         " USUARIO_DIGITACAO, CODIGO_REPRESENTANTE, SEQUENCIAL_TABELA_PRECO,"
         " SEQUENCIAL_CONDICAO_PAGAMENTO, VALOR_TOTAL) VALUES (:P, 1, :N, :D, :D,"
         " :C, 'A', 0, 2, 1, 1, 'MSILVA', :R, :T,"
         " (SELECT MIN(CS.SEQUENCIAL_CONDICAO_PAGAMENTO) FROM ZELTA_FIN.CONDICAO_SITUACAO CS"
         "  JOIN ZELTA_FIN.CLIENTE C ON C.SEQUENCIAL_SITUACAO_CLIENTE = CS.SEQUENCIAL_SITUACAO_CLIENTE"
         "  WHERE C.CODIGO_CLIENTE = :C), 0)",
         {{"P", pedido}, {"N", kNumero}, {"D", hoje + 7.0 / 24}, {"R", representante},
          {"T", tabela}, {"C", cliente}});
  }
  ~ItensDoPedido() override {
    if (lista) lista->Free();
    FinalizaModulo();
  }

  std::int64_t pedido = 0;
  rtl::Variant cliente;
  TF_DigitacaoPedido* lista = nullptr;
};

TEST_F(ItensDoPedido, ItemsTypedThroughTheItemWindowMoveTheOrdersTotalAndWeight) {
  lista = vcl::Create<TF_DigitacaoPedido>(nullptr);
  lista->Show();
  lista->ComboCampo->UserSelect(pedidos::cpNumeroPedido);
  lista->ComboCampo->OnCloseUp(lista->ComboCampo);
  lista->Word_Search->SetFocus();
  lista->Word_Search->UserType(std::to_string(kNumero));
  vcl::UserClick(lista->B_Localiza);
  ASSERT_TRUE(erros.empty()) << erros.front();
  ASSERT_EQ(lista->MainTable->FieldByName("NUMERO_PEDIDO")->AsInteger(), kNumero);
  std::string peso, total;
  dialogos.Modal("F_DigitacaoPedidoDetalhe", [&](vcl::TForm& f) {
    auto& d = dynamic_cast<TF_DigitacaoPedidoDetalhe&>(f);
    for (const ItemTipado& i : kItens) {
      dialogos.Modal("F_DigitacaoPedidoDetalheProduto", [&](vcl::TForm& janela) {
        auto& w = dynamic_cast<TF_DigitacaoPedidoDetalheProduto&>(janela);
        auto digita = [](vcl::TDBEdit* e, const std::string& texto, vcl::TWinControl* proximo) {
          e->SetFocus();
          e->SelectAll();
          e->UserType(texto);
          proximo->SetFocus();
        };
        digita(w.Codigo_Produto, i.produto, w.DBEdit3);
        digita(w.DBEdit3, i.preco, w.DBEdit2);
        digita(w.DBEdit2, i.quantidade, w.Codigo_Produto);
        vcl::UserClick(w.B_Grava);
        if (w.ModalResult() == vcl::mrNone) vcl::UserClick(w.B_Sair);
      });
      vcl::UserClick(d.B_Adiciona);
      ASSERT_TRUE(erros.empty()) << erros.front();
    }
    EXPECT_EQ(d.Q_Item_Pedido->RecordCount(), 2);
    // The agent and client now go with the items.
    EXPECT_FALSE(d.DBEdit4->Enabled());
    peso = d.dbPesoPedido->Caption();
    total = d.Q_Item_Pedido->FieldByName("VALOR_TOTAL_GERAL_PEDIDO")->DisplayText();
    d.Cancela();
    d.SetModalResult(vcl::mrCancel);
  });
  vcl::UserClick(lista->B_Altera);
  ASSERT_TRUE(erros.empty()) << erros.front();
  // 12.5 kg at 54.90 and 40 kg at 71.50.
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :P",
                   {{"P", pedido}})
                .AsInteger(),
            2);
  EXPECT_DOUBLE_EQ(
      Scalar("SELECT VALOR_TOTAL FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P", {{"P", pedido}})
          .AsFloat(),
      3546.25);
  EXPECT_EQ(total, "3.546,25");
  EXPECT_EQ(peso, "52,500");
  Invariantes({});
}

}  // namespace
