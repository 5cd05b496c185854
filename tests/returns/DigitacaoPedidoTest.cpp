// The re-billing order window driven as a clerk: each refusal of the header's exits with the
// value kept and nothing written, the sales-team filter with the agent's defaults, the payment
// term filled only when one is allowed, the items copied from the return and checked against
// the price list, the close that drops an empty order, "&Grava" with its one released load,
// and the read-only opening from the return details.
#include <functional>
#include <memory>
#include <string>

#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "frame/search/U_PesquisaGlobal2.h"
#include "frame/routines/U_ZELTA.h"
#include "returns/U_AprovacaoTituloPagarDetalhe.h"
#include "returns/U_DevolucaoDigitacaoPedido.h"
#include "returns/U_DevolucaoMercadoriaAssistente.h"
#include "tests/returns/DevolucaoFixture.h"
#include "tests/support/Screenshot.h"

namespace {

using vcl::DialogKind;

class DigitacaoPedido : public DevolucaoTeste {
 protected:
  DigitacaoPedido() {
    Prepara();
    assistente.reset(vcl::Create<TF_DevolucaoMercadoriaAssistente>(nullptr));
    assistente->Contexto = &contexto;
    contexto.id = 4100;
  }
  void Prepara() {
    PreparaPedido();
    Exec("UPDATE ZELTA_VEN.ENTIDADE SET FANTASIA = NOME");
    Exec("UPDATE ZELTA_FIN.REPRESENTANTE SET NOME_FANTASIA = 'Carlos Mendes'");
    Exec("UPDATE ZELTA_VEN.PARAMETROS SET FILTRO_DIGITACAO_PEDIDO = 'R'");
    Exec("UPDATE ZELTA_FIN.CLIENTE SET LIMITE_CREDITO = 5000, LIMITE_PEDIDO = 1500");
    Exec(
        "INSERT INTO ZELTA_FIN.SITUACAO_CLIENTE (SEQUENCIAL_SITUACAO_CLIENTE, DESCRICAO)"
        " VALUES (1, 'NORMAL')");
    for (auto [item, produto, preco] :
         {std::tuple{1, 501, 20.0}, std::tuple{2, 502, 18.0}, std::tuple{3, 503, 0.125}})
      Exec(
          "INSERT INTO ZELTA_VEN.ITEM_PRECO (ID_ITEM_PRECO, SEQUENCIAL_TABELA_PRECO,"
          " SEQUENCIAL_PRODUTO, PRECO) VALUES (:I, 40, :P, :V)",
          {{"I", item}, {"P", produto}, {"V", preco}});
    Exec("UPDATE ZELTA_VEN.PRODUTO SET PESO_LIQUIDO = 2, PESO_BRUTO = 2.1");
    // The items of the shared orders are below the sequence's first values.
    while (Scalar("SELECT ZELTA_VEN.SQ_ITEM_PEDIDO.NEXTVAL FROM DUAL").AsInteger() < 20) {
    }
  }
  // Shows the window for a new order, as the wizard's "&Gerar Pedido" does, and lets the
  // clerk act in it.
  void Digita(const std::function<void(TF_DevolucaoDigitacaoPedido&)>& clerk) {
    data::TQuery& q = *assistente->Q_Pedido;
    q.Close();
    q.ParamByName("SEQUENCIAL_PEDIDO")->SetAsFloat(contexto.pedidoDevolvido);
    q.Open();
    LimpaClausulaIn(0);
    bool mostrada = false;
    dialogos.Modal("F_DevolucaoDigitacaoPedido", [&](vcl::TForm& f) {
      mostrada = true;
      clerk(static_cast<TF_DevolucaoDigitacaoPedido&>(f));
    });
    vcl::Application->Dispatch(assistente.get(), [&] { DigitaPedidoDevolucao(*assistente); });
    EXPECT_TRUE(mostrada);
  }
  // Types into the edit and leaves it.
  static void Campo(TF_DevolucaoDigitacaoPedido& f, vcl::TCustomEdit* e, const std::string& t) {
    DevolucaoTeste::Digita(f, e, t);
  }
  // A valid header: agent, client, category, table, term and charge kind.
  static void Cabecalho(TF_DevolucaoDigitacaoPedido& f) {
    Campo(f, f.DBEdit1, "1030");
    Campo(f, f.DBEdit4, "1010");
    Campo(f, f.DBEdit3, "1");
    Campo(f, f.DBEdit5, "4");
    Campo(f, f.DBEdit6, "30D");
    Campo(f, f.DBEdit11, "7");
  }
  // Leaves without saving: the question is answered No.
  void SaiSemGravar(TF_DevolucaoDigitacaoPedido& f) {
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrNo, "Dados alterados. Deseja gravar o registro?");
    vcl::UserClick(f.B_Sair);
  }
  static std::string Campo(TF_DevolucaoDigitacaoPedido& f, const char* c) {
    return f.Assistente->Q_Pedido->FieldByName(c)->AsString();
  }
  long long Pedidos() { return Contagem("SELECT COUNT(*) FROM ZELTA_VEN.PEDIDO"); }

  TContextoTeste contexto;
  std::unique_ptr<TF_DevolucaoMercadoriaAssistente> assistente;
};

TEST_F(DigitacaoPedido, CadaSaidaRecusaComSuaMensagemEMantemOValor) {
  struct TCaso {
    const char* mensagem;
    std::function<void()> prepara;
    std::function<vcl::TCustomEdit*(TF_DevolucaoDigitacaoPedido&)> ate;  // fields before
    const char* valor;
  } casos[] = {
      {"Este representante não existe ou não está relacionado\ncom a Equipe de Venda informada !",
       [this] { Exec("UPDATE ZELTA_VEN.PARAMETROS SET FILTRO_DIGITACAO_PEDIDO = 'E'"); },
       [](TF_DevolucaoDigitacaoPedido& f) { return f.DBEdit1; }, "1030"},
      {"Já existe pedido para este Cliente nesta mesma data! Deseja continuar?",
       [this] {
         Exec("UPDATE ZELTA_VEN.PEDIDO SET DATA_EMISSAO = :D WHERE SEQUENCIAL_PEDIDO = 800",
              {{"D", rtl::EncodeDateTime(2026, 3, 16, 8, 0, 0)}});
       },
       [](TF_DevolucaoDigitacaoPedido& f) {
         Campo(f, f.DBEdit1, "1030");
         return f.DBEdit4;
       },
       "1010"},
      {"Não é possível realizar esta operação com um Cliente Bloqueado!",
       [this] {
         // Unblocked once, blocked later: the latest row decides.
         for (auto [id, dia, tipo] : {std::tuple{1, 1, "L"}, std::tuple{2, 5, "B"}})
           Exec(
               "INSERT INTO ZELTA_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO,"
               " CODIGO_CLIENTE, DATA, TIPO) VALUES (:I, 10, :D, :T)",
               {{"I", id}, {"D", rtl::EncodeDate(2026, 3, dia)}, {"T", std::string(tipo)}});
       },
       [](TF_DevolucaoDigitacaoPedido& f) {
         Campo(f, f.DBEdit1, "1030");
         return f.DBEdit4;
       },
       "1010"},
      {"Esse Cliente não é desse Representante!",
       [this] { Exec("DELETE FROM ZELTA_FIN.CLIENTE_REPRESENTANTE"); },
       [](TF_DevolucaoDigitacaoPedido& f) {
         Campo(f, f.DBEdit1, "1030");
         return f.DBEdit4;
       },
       "1010"},
      {"Essa Categoria não pertence a este Cliente ou Representante!", [] {},
       [](TF_DevolucaoDigitacaoPedido& f) {
         Campo(f, f.DBEdit1, "1030");
         Campo(f, f.DBEdit4, "1010");
         return f.DBEdit3;
       },
       "2"},
      {"Essa Tabela de Preço não pertence a este Representante!", [] {},
       [](TF_DevolucaoDigitacaoPedido& f) {
         Campo(f, f.DBEdit1, "1030");
         Campo(f, f.DBEdit4, "1010");
         return f.DBEdit5;
       },
       "8"},
      {"Esta Condição de Pagamento não é autorizada para este Cliente!", [] {},
       [](TF_DevolucaoDigitacaoPedido& f) {
         Campo(f, f.DBEdit1, "1030");
         Campo(f, f.DBEdit4, "1010");
         return f.DBEdit6;
       },
       "90D"},
      {"Essa Espécie de Pagamento não é autorizada para este Cliente!",
       [this] {
         Exec(
             "INSERT INTO ZELTA_FIN.ESPECIE_COBRANCA_CLIENTE (CODIGO_CLIENTE, ID_ESPECIE_COBRANCA,"
             " PADRAO) VALUES (10, 7, 0)");
       },
       [](TF_DevolucaoDigitacaoPedido& f) {
         Campo(f, f.DBEdit1, "1030");
         Campo(f, f.DBEdit4, "1010");
         return f.DBEdit11;
       },
       "8"},
      {"Essa Espécie de Pagamento não é desse Representante!", [] {},
       [](TF_DevolucaoDigitacaoPedido& f) {
         Campo(f, f.DBEdit1, "1030");
         Campo(f, f.DBEdit4, "1010");
         return f.DBEdit11;
       },
       "8"},
  };
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.mensagem);
    assistente->Q_Pedido->Close();
    db().Rollback();
    db().StartTransaction();
    Prepara();
    c.prepara();
    const long long antes = Pedidos();
    Digita([&](TF_DevolucaoDigitacaoPedido& f) {
      vcl::TCustomEdit* e = c.ate(f);
      dialogos.Expect(DialogKind::MessageDlg,
                      std::string(c.mensagem).starts_with("Já") ? vcl::mrNo : vcl::mrOk,
                      c.mensagem);
      Campo(f, e, c.valor);
      EXPECT_EQ(dialogos.Pending(), 0);
      EXPECT_EQ(e->Text(), c.valor);
      SaiSemGravar(f);
    });
    EXPECT_EQ(Pedidos(), antes);
    EXPECT_EQ(Contagem("SELECT COUNT(*) FROM ZELTA_VEN.DEVOLUCAO_PEDIDO_REFATURADO"), 0);
  }
  EXPECT_TRUE(erros.empty()) << (erros.empty() ? "" : erros.front());
}

TEST_F(DigitacaoPedido, FiltroEquipeComAgenteDoUsuarioETermoUnico) {
  Exec("UPDATE ZELTA_VEN.PARAMETROS SET FILTRO_DIGITACAO_PEDIDO = 'E'");
  Exec(
      "INSERT INTO ZELTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME, ID_ENTIDADE)"
      " VALUES (77, 'Marta Silva', 'MSILVA', 130)");
  Exec("UPDATE ZELTA_FIN.REPRESENTANTE SET TIPO_AGENTE = 'V'");
  // One allowed term: filled from the client.
  Digita([&](TF_DevolucaoDigitacaoPedido& f) {
    EXPECT_TRUE(f.Panel_EquipeVenda->Visible());
    EXPECT_FALSE(f.Panel_Regiao->Visible());
    EXPECT_EQ(Campo(f, "CODIGO_ENTIDADE_REPRESENTANTE"), "1030");
    EXPECT_EQ(Campo(f, "NOME_FANTASIA_REPRESENTANTE"), "Carlos Mendes");
    EXPECT_TRUE(f.DBEdit1->ReadOnly());
    EXPECT_FALSE(f.b_representante->Enabled());
    Campo(f, f.DBEdit4, "1010");
    EXPECT_EQ(Campo(f, "CODIGO_CONDICAO_PAGAMENTO"), "30D");
    EXPECT_EQ(Campo(f, "DESCRICAO_CONDICAO_PAGAMENTO"), "30 DIAS");
    EXPECT_EQ(f.lbLimiteCredito->Caption(), "5.000,00");
    EXPECT_EQ(f.lbSituacao->Caption(), "NORMAL");
    SaiSemGravar(f);
  });
  // Two allowed terms: left for the clerk.
  Exec(
      "INSERT INTO ZELTA_VEN.CONDICAO_PAGAMENTO (SEQUENCIAL_CONDICAO_PAGAMENTO,"
      " CODIGO_CONDICAO_PAGAMENTO, DESCRICAO) VALUES (61, '60D', '60 DIAS')");
  Exec(
      "INSERT INTO ZELTA_FIN.CONDICAO_SITUACAO (SEQUENCIAL_SITUACAO_CLIENTE,"
      " SEQUENCIAL_CONDICAO_PAGAMENTO) VALUES (1, 61)");
  Digita([&](TF_DevolucaoDigitacaoPedido& f) {
    Campo(f, f.DBEdit4, "1010");
    EXPECT_EQ(Campo(f, "CODIGO_CONDICAO_PAGAMENTO"), "");
    SaiSemGravar(f);
  });
  EXPECT_TRUE(erros.empty()) << (erros.empty() ? "" : erros.front());
}

TEST_F(DigitacaoPedido, ItensDaDevolucaoVerificadosEGravadosComUmRomaneio) {
  contexto.tipo = 1;  // "Refaturamento"
  contexto.transportadora = 0;
  contexto.ItemRefaturado(501, "P", 10, 0, 30, "KG", 28);
  contexto.ItemRefaturado(502, "U", 40, 4, 25, "KG", 24);
  contexto.ItemRefaturado(503, "P", 5, 0, 0.5, "", 0.4);
  Exec("UPDATE ZELTA.CONFIG_ZELTA SET UTILIZA_TABELA_PRECO = 1");
  double pedido = 0;
  Digita([&](TF_DevolucaoDigitacaoPedido& f) {
    Cabecalho(f);
    pedido = f.Assistente->pedido;
    vcl::UserClick(f.b_adiciona);
    EXPECT_FALSE(f.b_adiciona->Enabled());
    EXPECT_TRUE(f.b_Composicao->Enabled());
    EXPECT_EQ(Contagem("SELECT COUNT(*) FROM ZELTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :P",
                       {{"P", pedido}}),
              3);
    struct TItem {
      int produto;
      double quantidade, unitario, tabela;
      const char* unidade;
    } esperados[] = {{501, 10, 30, 28, "P"}, {502, 4, 25, 24, "U"}, {503, 5, 0, 0.4, "P"}};
    for (const TItem& e : esperados) {
      SCOPED_TRACE(e.produto);
      EXPECT_EQ(Contagem("SELECT COUNT(*) FROM ZELTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :P"
                         " AND SEQUENCIAL_PRODUTO = :R AND QUANTIDADE = :Q AND VALOR_UNITARIO = :V"
                         " AND VALOR_UNITARIO_TABELA = :T AND TIPO_UNIDADE_MEDIDA = :U"
                         " AND MODO_EMBARQUE = 'B' AND EXPEDIDO = 1",
                         {{"P", pedido},
                          {"R", e.produto},
                          {"Q", e.quantidade},
                          {"V", e.unitario},
                          {"T", e.tabela},
                          {"U", std::string(e.unidade)}}),
                1);
    }
    // The second item leaves; adding again brings only it back, under the same link row.
    data::TQuery& itens = *f.Q_Item_Pedido;
    ASSERT_TRUE(itens.Locate("SEQUENCIAL_PRODUTO", rtl::Variant(502.0)));
    vcl::UserClick(f.SpeedButton4);
    EXPECT_TRUE(f.b_adiciona->Enabled());
    vcl::UserClick(f.b_adiciona);
    EXPECT_EQ(Contagem("SELECT COUNT(*) FROM ZELTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :P",
                       {{"P", pedido}}),
              3);
    EXPECT_EQ(Contagem("SELECT COUNT(*) FROM ZELTA_VEN.DEVOLUCAO_PEDIDO_REFATURADO"
                       " WHERE SEQUENCIAL_PEDIDO = :P AND ID_DEVOLUCAO_PEDIDO = 4100",
                       {{"P", pedido}}),
              1);
    // The unit typed by letter is stored as its code; a re-billed item keeps the returned
    // order's table value whatever the price list gives.
    ASSERT_TRUE(itens.Locate("SEQUENCIAL_PRODUTO", rtl::Variant(501.0)));
    itens.Edit();
    itens.FieldByName("VALOR_UNITARIO")->SetAsFloat(31);
    vcl::Application->Dispatch(&f, [&] { itens.Post(); });
    EXPECT_EQ(Contagem("SELECT COUNT(*) FROM ZELTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :P"
                       " AND SEQUENCIAL_PRODUTO = 501 AND VALOR_UNITARIO = 31"
                       " AND VALOR_UNITARIO_TABELA = 28",
                       {{"P", pedido}}),
              1);
    // 0.125 rounds to 0.12 (ties to even): 0.12 passes, 0.11 is refused and kept in editing.
    ASSERT_TRUE(itens.Locate("SEQUENCIAL_PRODUTO", rtl::Variant(503.0)));
    itens.Edit();
    itens.FieldByName("VALOR_UNITARIO")->SetAsFloat(0.11);
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "Valor unitário não pode ser menor que");
    vcl::Application->Dispatch(&f, [&] { itens.Post(); });
    EXPECT_EQ(dialogos.Pending(), 0);
    EXPECT_EQ(itens.State(), data::dsEdit);
    itens.FieldByName("VALOR_UNITARIO")->SetAsFloat(0.12);
    vcl::Application->Dispatch(&f, [&] { itens.Post(); });
    EXPECT_EQ(Contagem("SELECT COUNT(*) FROM ZELTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :P"
                       " AND SEQUENCIAL_PRODUTO = 503 AND VALOR_UNITARIO = 0.12",
                       {{"P", pedido}}),
              1);
    // A product out of the order's table is refused.
    Exec("DELETE FROM ZELTA_VEN.ITEM_PRECO WHERE SEQUENCIAL_PRODUTO = 502");
    ASSERT_TRUE(itens.Locate("SEQUENCIAL_PRODUTO", rtl::Variant(502.0)));
    itens.Edit();
    itens.FieldByName("QUANTIDADE")->SetAsFloat(5);
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "Este produto não pertence à esta tabela! ");
    vcl::Application->Dispatch(&f, [&] { itens.Post(); });
    EXPECT_EQ(dialogos.Pending(), 0);
    itens.Cancel();
    testsupport::Screenshot(f, "digitacao_pedido");
    vcl::UserClick(f.B_Grava);
  });
  EXPECT_EQ(dialogos.Pending(), 0);
  const rtl::Variant romaneio =
      Scalar("SELECT SEQUENCIAL_ROMANEIO FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P",
             {{"P", pedido}});
  ASSERT_FALSE(romaneio.IsNull());
  EXPECT_EQ(Contagem("SELECT COUNT(*) FROM ZELTA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = :R"
                     " AND LIBERADO = 1 AND PLACA_VEICULO = 'IXR4B21' AND NUMERO_LACRE = 'L-0042'"
                     " AND CODIGO_EMPRESA = 1 AND USUARIO_VISTO = 'MSILVA'",
                     {{"R", romaneio}}),
            1);
  EXPECT_EQ(Contagem("SELECT COUNT(*) FROM ZELTA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO >= :R",
                     {{"R", romaneio}}),
            1);
  EXPECT_EQ(Contagem("SELECT COUNT(*) FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P"
                     " AND ORDEM_CARREGAMENTO = 0",
                     {{"P", pedido}}),
            1);
  EXPECT_TRUE(erros.empty()) << (erros.empty() ? "" : erros.front());
}

TEST_F(DigitacaoPedido, FechamentoSemItensOuSemPrecoExcluiOPedido) {
  contexto.tipo = 1;
  contexto.ItemRefaturado(503, "P", 5, 0, 0.5, "", 0.4);
  double pedido = 0;
  // Without items: the order and its link leave; no load.
  Digita([&](TF_DevolucaoDigitacaoPedido& f) {
    Cabecalho(f);
    pedido = f.Assistente->pedido;
    vcl::UserClick(f.b_adiciona);
    vcl::UserClick(f.SpeedButton4);
    vcl::UserClick(f.B_Sair);
  });
  EXPECT_EQ(Contagem("SELECT COUNT(*) FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P",
                     {{"P", pedido}}),
            0);
  EXPECT_EQ(Contagem("SELECT COUNT(*) FROM ZELTA_VEN.DEVOLUCAO_PEDIDO_REFATURADO"), 0);
  // An unpriced item: No keeps the window open, Yes drops the order with its items and link.
  Digita([&](TF_DevolucaoDigitacaoPedido& f) {
    Cabecalho(f);
    pedido = f.Assistente->pedido;
    vcl::UserClick(f.b_adiciona);
    const char* pergunta =
        "Há produto(s) com valor unitário zerado! Se abandonar a tela seu pedido será excluído. "
        "Deseja continuar?";
    // No: the window is shown again; Yes there drops the order.
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrNo, pergunta);
    // Shown again after this lambda ends: the question is kept by value.
    dialogos.Modal("F_DevolucaoDigitacaoPedido", [&, pergunta](vcl::TForm& janela) {
      dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes, pergunta);
      vcl::UserClick(static_cast<TF_DevolucaoDigitacaoPedido&>(janela).B_Sair);
    });
    vcl::UserClick(f.B_Sair);
  });
  EXPECT_EQ(dialogos.Pending(), 0);
  for (const char* tabela : {"ZELTA_VEN.PEDIDO", "ZELTA_VEN.ITEM_PEDIDO"})
    EXPECT_EQ(Contagem(std::string("SELECT COUNT(*) FROM ") + tabela +
                           " WHERE SEQUENCIAL_PEDIDO = :P",
                       {{"P", pedido}}),
              0)
        << tabela;
  EXPECT_EQ(Contagem("SELECT COUNT(*) FROM ZELTA_VEN.DEVOLUCAO_PEDIDO_REFATURADO"), 0);
  // "&Grava" refused by the header's check: the window stays, and its close makes no load.
  const long long romaneios = Contagem("SELECT COUNT(*) FROM ZELTA_VEN.ROMANEIO");
  contexto.ItemRefaturado(501, "P", 10, 0, 30, "KG", 28);
  Digita([&](TF_DevolucaoDigitacaoPedido& f) {
    Cabecalho(f);
    pedido = f.Assistente->pedido;
    vcl::UserClick(f.b_adiciona);
    vcl::UserClick(f.SpeedButton4);  // 503 goes: the order is priced
    Exec("DELETE FROM ZELTA_FIN.CLIENTE_REPRESENTANTE");
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "Esse Cliente não é desse Representante!");
    vcl::UserClick(f.B_Grava);
    EXPECT_EQ(dialogos.Pending(), 0);
    EXPECT_FALSE(f.efetivado);
    vcl::UserClick(f.B_Sair);
  });
  EXPECT_EQ(Contagem("SELECT COUNT(*) FROM ZELTA_VEN.ROMANEIO"), romaneios);
  EXPECT_EQ(Contagem("SELECT COUNT(*) FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P"
                     " AND SEQUENCIAL_ROMANEIO IS NULL",
                     {{"P", pedido}}),
            1);
  EXPECT_TRUE(erros.empty()) << (erros.empty() ? "" : erros.front());
}

TEST_F(DigitacaoPedido, DetalhesAbremOPedidoSomenteLeitura) {
  Exec("UPDATE ZELTA_VEN.PEDIDO SET SEQUENCIAL_REGIAO_VENDA = 5, SEQUENCIAL_TABELA_PRECO = 40"
       " WHERE SEQUENCIAL_PEDIDO = 700");
  // The agent grants only the financial discount.
  Exec("UPDATE ZELTA_FIN.REPRESENTANTE SET DESCONTO_CONCEDIDO = 1");
  bool mostrada = false;
  dialogos.Modal("F_DevolucaoDigitacaoPedido", [&](vcl::TForm& janela) {
    auto& f = static_cast<TF_DevolucaoDigitacaoPedido&>(janela);
    mostrada = true;
    EXPECT_TRUE(f.DBEdit4->ReadOnly());
    EXPECT_FALSE(f.B_Grava->Enabled());
    EXPECT_FALSE(f.b_adiciona->Enabled());
    EXPECT_EQ(f.Q_Item_Pedido->RecordCount(), 3);
    // What the header record reads of the order's items and invoices.
    for (auto [campo, valor] : {std::pair{"QUANTIA_ITENS", "3"}, std::pair{"NOTA_SAIDA", "1"},
                                std::pair{"VALOR_TOTAL_GERAL", "900"}, std::pair{"PESO", "60"},
                                std::pair{"SITUACAO_PEDIDO", "C"},
                                std::pair{"CONDICAO_PEDIDO", "FATURADO"}})
      EXPECT_EQ(Campo(f, campo), valor) << campo;
    EXPECT_TRUE(f.TabDescontos->TabVisible());
    EXPECT_TRUE(f.DBEditDescontoFinanceiro->Visible());
    EXPECT_FALSE(f.DBEditDescontoPromocional->Visible());
    EXPECT_FALSE(f.DBEditDescontoEspecial->Visible());
    ASSERT_TRUE(f.PageControl1->UserSelectTab(f.TabDescontos));
    testsupport::Screenshot(f, "digitacao_pedido_consulta");
    vcl::UserClick(f.B_Sair);
  });
  vcl::Application->Dispatch(assistente.get(),
                             [&] { ConsultaPedidoDevolucao(assistente.get(), rtl::Variant(700.0)); });
  EXPECT_TRUE(mostrada);
  EXPECT_EQ(dialogos.Pending(), 0);
  EXPECT_EQ(Pedidos(), 6);
  EXPECT_TRUE(erros.empty()) << (erros.empty() ? "" : erros.front());
}

// The wizard's receivable step: the new receivable opens in return mode, and leaving it
// writes nothing and gives the wizard back its normal mode.
TEST_F(DigitacaoPedido, PassoTituloReceberAbreEmModoDevolucao) {
  RegistraTituloReceberNovoDetalhe();  // as the module's start-up does
  const long long antes = Contagem("SELECT COUNT(*) FROM ZELTA_FIN.TITULO_RECEBER");
  bool mostrada = false;
  dialogos.Modal("F_Titulo_Receber_Novo_Detalhe", [&](vcl::TForm& janela) {
    auto& d = static_cast<TF_Titulo_Receber_Novo_Detalhe&>(janela);
    mostrada = true;
    EXPECT_TRUE(d.titulo_devolucao);
    EXPECT_TRUE(assistente->titulo_devolucao);
    vcl::UserClick(d.B_Sair);
  });
  vcl::Application->Dispatch(assistente.get(),
                             [&] { assistente->SpeedButton20Click(assistente->SpeedButton20); });
  EXPECT_TRUE(mostrada);
  EXPECT_FALSE(assistente->titulo_devolucao);
  EXPECT_TRUE(assistente->SpeedButton18->Enabled());
  EXPECT_EQ(Contagem("SELECT COUNT(*) FROM ZELTA_FIN.TITULO_RECEBER"), antes);
  EXPECT_TRUE(db().InTransaction());
  EXPECT_TRUE(erros.empty()) << (erros.empty() ? "" : erros.front());
}

TEST_F(DigitacaoPedido, ComposicaoUnidadePorTeclaELimiteDeItens) {
  contexto.ItemRefaturado(501, "P", 10, 0, 30, "KG", 28);
  Exec(
      "INSERT INTO ZELTA_VEN.COMPOSICAO (SEQUENCIAL_PRODUTO, SEQUENCIAL_PRODUTO_FILHO, QUANTIDADE)"
      " VALUES (501, 502, 4)");
  Exec(
      "INSERT INTO ZELTA_VEN.COMPOSICAO (SEQUENCIAL_PRODUTO, SEQUENCIAL_PRODUTO_FILHO, QUANTIDADE)"
      " VALUES (501, 503, 6)");
  Exec("UPDATE ZELTA.CONFIG_ZELTA SET LIMITE_ITENS_PEDIDO = 1");
  Digita([&](TF_DevolucaoDigitacaoPedido& f) {
    Cabecalho(f);
    const double pedido = f.Assistente->pedido;
    vcl::UserClick(f.b_adiciona);
    // Another kind of return leaves the table value to the price list.
    EXPECT_EQ(Contagem("SELECT COUNT(*) FROM ZELTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :P"
                       " AND VALOR_UNITARIO_TABELA IS NULL",
                       {{"P", pedido}}),
              1);
    // The product's components replace it, at quantity and price 0.
    vcl::UserClick(f.b_Composicao);
    EXPECT_EQ(Contagem("SELECT COUNT(*) FROM ZELTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :P",
                       {{"P", pedido}}),
              2);
    EXPECT_EQ(Contagem("SELECT COUNT(*) FROM ZELTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :P"
                       " AND SEQUENCIAL_PRODUTO IN (502, 503) AND QUANTIDADE = 0"
                       " AND VALOR_UNITARIO = 0 AND TIPO_UNIDADE_MEDIDA = 'P'",
                       {{"P", pedido}}),
              2);
    // A component without components of its own stays.
    data::TQuery& itens = *f.Q_Item_Pedido;
    ASSERT_TRUE(itens.Locate("SEQUENCIAL_PRODUTO", rtl::Variant(502.0)));
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "Este produto não possui composição!");
    vcl::UserClick(f.b_Composicao);
    EXPECT_EQ(dialogos.Pending(), 0);
    EXPECT_EQ(Contagem("SELECT COUNT(*) FROM ZELTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :P",
                       {{"P", pedido}}),
              2);
    // "U" in the unit column makes it "UN"; two items break a limit of one.
    ASSERT_TRUE(itens.Locate("SEQUENCIAL_PRODUTO", rtl::Variant(502.0)));
    f.DBGrid1->UserClickCell(f.DBGrid1->CurrentRow(), 4);  // the unit column of that item
    if (!itens.Editing()) itens.Edit();
    vcl::UserKey(f.DBGrid1, 'U');
    EXPECT_EQ(itens.FieldByName("TIPO_UNIDADE_MEDIDA")->AsString(), "UN");
    itens.FieldByName("QUANTIDADE")->SetAsFloat(3);
    itens.FieldByName("VALOR_UNITARIO")->SetAsFloat(21);
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                    "Quantidade de itens maior que a quantidade permitida.");
    vcl::Application->Dispatch(&f, [&] { itens.Post(); });
    EXPECT_EQ(dialogos.Pending(), 0);
    f.LimiteItensPedido = 2;
    vcl::Application->Dispatch(&f, [&] { itens.Post(); });
    EXPECT_EQ(Contagem("SELECT COUNT(*) FROM ZELTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :P"
                       " AND SEQUENCIAL_PRODUTO = 502 AND TIPO_UNIDADE_MEDIDA = 'U'"
                       " AND QUANTIDADE = 3 AND VALOR_UNITARIO = 21",
                       {{"P", pedido}}),
              1);
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes, "Há produto(s) com valor unitário zerado!");
    vcl::UserClick(f.B_Sair);
  });
  EXPECT_EQ(dialogos.Pending(), 0);
  EXPECT_TRUE(erros.empty()) << (erros.empty() ? "" : erros.front());
}

// "&Novo" saves the order and starts another; the close puts both on one released load.
TEST_F(DigitacaoPedido, NovoPedidoEUmSoRomaneioParaOsDois) {
  contexto.tipo = 1;
  contexto.ItemRefaturado(501, "P", 10, 0, 30, "KG", 28);
  double primeiro = 0, segundo = 0;
  Digita([&](TF_DevolucaoDigitacaoPedido& f) {
    Cabecalho(f);
    primeiro = f.Assistente->pedido;
    vcl::UserClick(f.b_adiciona);
    vcl::UserClick(f.B_Novo);
    segundo = f.Assistente->pedido;
    EXPECT_NE(segundo, primeiro);
    EXPECT_TRUE(f.b_adiciona->Enabled());
    EXPECT_EQ(Contagem("SELECT COUNT(*) FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P",
                       {{"P", primeiro}}),
              1);
    // The first order was typed today for the same client.
    const bool hoje = Contagem("SELECT COUNT(*) FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P"
                               " AND TRUNC(DATA_EMISSAO) = TRUNC(:H)",
                               {{"P", primeiro}, {"H", rtl::Variant(DataServidor())}}) == 1;
    const char* mesmaData = "Já existe pedido para este Cliente nesta mesma data!";
    if (hoje) dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes, mesmaData);
    Cabecalho(f);
    if (hoje) dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes, mesmaData);
    vcl::UserClick(f.b_adiciona);
    EXPECT_EQ(dialogos.Pending(), 0);
    vcl::UserClick(f.B_Grava);
  });
  EXPECT_EQ(dialogos.Pending(), 0);
  const rtl::Variant romaneio =
      Scalar("SELECT MAX(SEQUENCIAL_ROMANEIO) FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO IN"
             " (:A, :B)",
             {{"A", primeiro}, {"B", segundo}});
  ASSERT_FALSE(romaneio.IsNull());
  EXPECT_EQ(Contagem("SELECT COUNT(*) FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO = :R",
                     {{"R", romaneio}}),
            2);
  EXPECT_EQ(Contagem("SELECT COUNT(*) FROM ZELTA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO >= :R",
                     {{"R", romaneio}}),
            1);
  EXPECT_EQ(Contagem("SELECT COUNT(*) FROM ZELTA_VEN.DEVOLUCAO_PEDIDO_REFATURADO"), 2);
  EXPECT_TRUE(erros.empty()) << (erros.empty() ? "" : erros.front());
}

// Each search lists the rows the clerk may pick, writes the pick and runs the field's exit;
// a cancelled search changes nothing.
TEST_F(DigitacaoPedido, PesquisasEscrevemAEscolhaERodamASaida) {
  Digita([&](TF_DevolucaoDigitacaoPedido& f) {
    struct TCaso {
      vcl::TSpeedButton* botao;
      const char* campo;
      const char* esperado;
    } casos[] = {
        {f.SpeedButton1, "RAZAO_SOCIAL", "Frigorífico Vale do Taquari Ltda"},
        {f.SpeedButton2, "REGIAO_VENDA", "SERRA"},
        {f.b_representante, "CODIGO_REPRESENTANTE", "30"},
        {f.b_Cliente, "CODIGO_CLIENTE", "10"},
        {f.B_Categoria, "DESCRICAO_CATEGORIA", "VENDA"},
        {f.B_TabelaPreco, "DESCRICAO_TABELA_PRECO", "TABELA SERRA"},
        {f.B_CondicaoPagamento, "DESCRICAO_CONDICAO_PAGAMENTO", "30 DIAS"},
        {f.B_EspeciePagamento, "DESCRICAO_ESPECIE_COBRANCA", "BOLETO"},
    };
    for (const TCaso& c : casos) {
      SCOPED_TRACE(c.campo);
      bool listou = false;
      dialogos.Modal("", [&](vcl::TForm& janela) {
        auto& p = dynamic_cast<TF_PesquisaGlobal2&>(janela);
        listou = p.Query->RecordCount() == 1;
        p.Query->First();
        vcl::UserClick(p.B_OK);
      });
      vcl::UserClick(c.botao);
      EXPECT_TRUE(listou);
      EXPECT_EQ(Campo(f, c.campo), c.esperado);
    }
    dialogos.Modal("", [](vcl::TForm& janela) {
      vcl::UserClick(dynamic_cast<TF_PesquisaGlobal2&>(janela).B_Cancela);
    });
    vcl::UserClick(f.b_Cliente);
    EXPECT_EQ(Campo(f, "CODIGO_ENTIDADE_CLIENTE"), "1010");
    SaiSemGravar(f);
  });
  EXPECT_EQ(dialogos.Pending(), 0);
  EXPECT_TRUE(erros.empty()) << (erros.empty() ? "" : erros.front());
}

}  // namespace
