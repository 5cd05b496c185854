// The order window's credit panel as the clerk sees it: the credit request under the
// maturities and the registry group under the panel, the chain distribution box the head
// office decides, the available credit stamped on the item, the maturities following the
// delivery date; and the header texts and remittance observation the order row keeps.
#include <gtest/gtest.h>

#include <functional>

#include <QBuffer>
#include <QByteArray>
#include <QImage>

#include "orders/entry/CabecalhoPedido.h"
#include "platform/data/StoredCode.h"
#include "tests/orders/PedidosFixture.h"
#include "tests/support/Screenshot.h"

using pedidoteste::kHoje;
using vcl::DialogKind;

namespace {

using Janela = TF_DigitacaoPedidoDetalhe;

class PainelCredito : public PedidosTest {
 public:
  PainelCredito() {
    Pedido({.chave = 1401, .entrega = 2});
    Item(1, 1401, 10, 25.5);  // 255,00
    Exec("UPDATE ZELTA_VEN.CATEGORIA_PEDIDO SET BLOQUEIO_POR_LIMITE = 1, TOLERANCIA = 10");
    Exec(
        "UPDATE ZELTA_FIN.CLIENTE SET LIMITE_CREDITO = 1000, BLOQUEIO_LIMITE = 1,"
        " LIMITE_PEDIDO = 0, TIPO_LIMITE_PEDIDO = 'P' WHERE CODIGO_CLIENTE = 100");
  }
  // Opens the order from the list in edit, as the clerk alters it; the changes are dropped.
  void Abrir(int pedido, const std::function<void(Janela&)>& f) {
    NoDetalhe(pedido, [&](Janela& d) {
      cabecalho::EmEdicao(d.MainTable);
      f(d);
    });
  }
  // The company's credit-analysis control and the clerk's right to ask (< 0: no row).
  void Solicitacao(int ativo, int solicitar) {
    Exec("UPDATE ZELTA_VEN.PARAMETROS SET ATIVAR_CONTROLE_ANALI_CREDITO = :A", {{"A", ativo}});
    Exec("DELETE FROM ZELTA_VEN.PERMISSAO_ANALISE_CREDITO");
    if (solicitar >= 0)
      Exec(
          "INSERT INTO ZELTA_VEN.PERMISSAO_ANALISE_CREDITO (CODIGO_EMPRESA, USUARIO,"
          " SOLICITAR_CREDITO) VALUES (1, 'MSILVA', :S)",
          {{"S", solicitar}});
  }
  static std::string Txt(Janela& d, const char* campo) {
    rtl::Variant v = cabecalho::Valor(d.MainTable, campo);
    return v.IsNull() ? "<null>" : v.AsString();
  }
  static void Campo(Janela& d, const char* campo, const rtl::Variant& v) {
    cabecalho::EmEdicao(d.MainTable);
    cabecalho::Define(d.MainTable, campo, v);
  }
};

TEST_F(PainelCredito, TheCreditRequestSizesThePanelAndTheRegistryGroupSitsBelowIt) {
  Exec("UPDATE ZELTA_VEN.CATEGORIA_PEDIDO SET CONSULTA_SIT_CLIENTE_SEFAZ = 1");
  struct Caso {
    int ativo, solicitar;
    bool visivel, habilitado;
    const char* dica;
    int vencimentos;
  } casos[] = {
      {1, 1, true, true, "Criar Solicitação de Crédito", 35},
      {1, 0, true, false, "Você não possui permissão para Solicitar Crédito!", 35},
      {0, 1, false, false, "Você não possui permissão para Solicitar Crédito!", 17},
      {1, -1, false, false, "Você não possui permissão para Solicitar Crédito!", 17},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.ativo) + "/" + std::to_string(c.solicitar));
    Solicitacao(c.ativo, c.solicitar);
    Abrir(1401, [&](Janela& d) {
      EXPECT_EQ(d.B_SolicitaCredito->Visible(), c.visivel);
      EXPECT_EQ(d.B_SolicitaCredito->Enabled(), c.habilitado);
      EXPECT_EQ(d.B_SolicitaCredito->Hint(), c.dica);
      EXPECT_EQ(d.pnlVencimentos->Height(), c.vencimentos);
      EXPECT_EQ(d.gbSituacaoCliente->Height(), 168 + c.vencimentos);
      EXPECT_TRUE(d.gbSefaz->Visible());
      EXPECT_EQ(d.gbSefaz->Left(), d.gbSituacaoCliente->Left());
      EXPECT_EQ(d.gbSefaz->Top(), d.gbSituacaoCliente->Top() + d.gbSituacaoCliente->Height());
      // The header holds both groups.
      EXPECT_GE(d.gbSefaz->Parent()->Height(), d.gbSefaz->Top() + d.gbSefaz->Height());
      if (c.visivel && c.habilitado) testsupport::Screenshot(d, "pedido-painel-credito-sefaz");
    });
  }
  // A card order shows its payment situation too.
  Exec("UPDATE ZELTA_FIN.ESPECIE_COBRANCA SET TIPO = 'CT'");
  Solicitacao(1, 1);
  Abrir(1401, [&](Janela& d) {
    EXPECT_TRUE(d.pnlCartao->Visible());
    EXPECT_EQ(d.gbSituacaoCliente->Height(), 168 + d.pnlCartao->Height() + 35);
    EXPECT_EQ(d.gbSefaz->Top(), d.gbSituacaoCliente->Top() + d.gbSituacaoCliente->Height());
  });
}

TEST_F(PainelCredito, TheCreditRequestOpensForTheOrdersClientOrAsksForOne) {
  Solicitacao(1, 1);
  Abrir(1401, [&](Janela& d) {
    dialogos.Modal("F_Solicita_Alteracao_Limite_Credito_Detalhe", [&](vcl::TForm& f) {
      EXPECT_EQ(Texto("SELECT COUNT(*) FROM ZELTA_FIN.LIMITE_SOLICITACAO"), "0");
      // The clerk gives up on the request.
      dialogos.Expect(DialogKind::MessageDlg, vcl::mrNo, "Deseja gravar o registro?");
      f.SetModalResult(vcl::mrCancel);
    });
    vcl::UserClick(d.B_SolicitaCredito);
    EXPECT_EQ(dialogos.Pending(), 0);
    Campo(d, "CODIGO_ENTIDADE_CLIENTE", {});
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                    "É Necessário Selecionar um Cliente Para Solicitar Crédito");
    // Refused with the message alone: no request window opens.
    vcl::UserClick(d.B_SolicitaCredito);
    EXPECT_EQ(dialogos.Pending(), 0);
  });
}

TEST_F(PainelCredito, OnlyABranchOfAChainMayDistributeAndTheBoxWritesTheOrder) {
  Abrir(1401, [&](Janela& d) {
    // Not of a chain: unticked and disabled, whatever the order says.
    EXPECT_FALSE(d.ckbDistribuicaoRede->Enabled());
    EXPECT_FALSE(d.ckbDistribuicaoRede->Checked());
  });
  Cliente(300, 300, "REDE MATRIZ");
  Exec("UPDATE ZELTA_FIN.CLIENTE SET CGC = '99888777000100', LIMITE_PEDIDO = 500,"
       " CGC_MATRIZ = '99888777000100' WHERE CODIGO_CLIENTE = 300");
  Exec("UPDATE ZELTA_FIN.CLIENTE SET CGC_MATRIZ = '99888777000100' WHERE CODIGO_CLIENTE = 100");
  Abrir(1401, [&](Janela& d) {
    EXPECT_TRUE(d.ckbDistribuicaoRede->Enabled());
    EXPECT_TRUE(d.dbLimitePedidoR->Visible());
    EXPECT_EQ(d.dbLimitePedidoR->Caption(), "500,00");
    testsupport::Screenshot(d, "pedido-rede-distribuicao");
    vcl::UserClick(d.ckbDistribuicaoRede);
    EXPECT_EQ(Txt(d, "DISTRIBUICAO_REDE"), "1");
    vcl::UserClick(d.ckbDistribuicaoRede);
    EXPECT_EQ(Txt(d, "DISTRIBUICAO_REDE"), "0");
  });
  // An order copied from another never distributes again.
  Pedido({.chave = 1402});
  Exec("UPDATE ZELTA_VEN.PEDIDO SET SEQUENCIAL_PEDIDO_ORIGEM = 1401 WHERE SEQUENCIAL_PEDIDO = 1402");
  Abrir(1402, [&](Janela& d) { EXPECT_FALSE(d.ckbDistribuicaoRede->Enabled()); });
  // The head office's own limit is left aside when the client ignores it.
  Exec("UPDATE ZELTA_FIN.CLIENTE SET IGNORAR_LIMITE_CREDITO_MATRIZ = 1 WHERE CODIGO_CLIENTE = 100");
  Abrir(1401, [&](Janela& d) {
    EXPECT_FALSE(d.ckbDistribuicaoRede->Enabled());
    EXPECT_TRUE(d.dbLimitePedidoC->Visible());
  });
}

TEST_F(PainelCredito, TheItemKeepsTheCreditItWasAcceptedAgainst) {
  Abrir(1401, [&](Janela& d) {
    // Without the flag the item is left alone.
    EXPECT_TRUE(d.UltrapassouLimiteCredito(false, 900));
    EXPECT_FALSE(d.Q_Item_Pedido->Editing());
    // 1000 + 10% tolerance - 255 pending.
    EXPECT_FALSE(d.UltrapassouLimiteCredito(true, 100));
    EXPECT_TRUE(d.Q_Item_Pedido->Editing());
    EXPECT_EQ(d.Q_Item_Pedido->FieldByName("LIMITE_CREDITO_CLIENTE")->AsFloat(), 845);
    d.Q_Item_Pedido->Post();
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrNo, "Fechar o pedido?");
    vcl::UserClick(d.B_Grava);
    EXPECT_NE(d.ModalResult(), vcl::mrNone);
  });
  EXPECT_EQ(Texto("SELECT LIMITE_CREDITO_CLIENTE FROM ZELTA_VEN.ITEM_PEDIDO"), "845");
}

TEST_F(PainelCredito, TheMaturitiesFollowTheDeliveryDate) {
  Abrir(1401, [&](Janela& d) {
    EXPECT_EQ(d.dbVencimentos->Caption(), "15/04/2026");
    vcl::UserTypeDate(d.AdrockDBDateTimeEdit1, kHoje + 9);
    EXPECT_EQ(d.dbVencimentos->Caption(), "22/04/2026");
    EXPECT_TRUE(d.DataEntrega_OK);
    // Switched off, the date goes and the maturities run from today.
    vcl::UserClick(d.CheckBox1);
    EXPECT_EQ(Txt(d, "DATA_ENTREGA"), "<null>");
    EXPECT_EQ(d.dbVencimentos->Caption(), "13/04/2026");
  });
}

TEST_F(PainelCredito, LeavingTheDateOfACompleteNewHeaderStartsTheFirstItem) {
  Abre();
  int itens = 0;
  dialogos.Modal("F_DigitacaoPedidoDetalhe", [&](vcl::TForm& f) {
    auto& d = dynamic_cast<Janela&>(f);
    d.AbreInclusaoItens = [&] { ++itens; };
    vcl::UserClick(d.CheckBox1);
    vcl::UserTypeChars(d.AdrockDBDateTimeEdit1, rtl::FormatDateTime("ddmmyyyy", kHoje + 2));
    // The price table still missing: the clerk goes on with the header.
    d.Agente_OK = d.Cliente_OK = d.Categoria_OK = d.CondicaoPagamento_OK = true;
    d.EspeciePagamento_OK = true;
    vcl::UserKey(d.AdrockDBDateTimeEdit1, vcl::VK_TAB);
    EXPECT_EQ(Txt(d, "DATA_ENTREGA"), rtl::FormatDateTime("dd/mm/yyyy", kHoje + 2));
    EXPECT_EQ(itens, 0);
    d.TabelaPreco_OK = true;
    // Back into the date and out of it again.
    vcl::UserKey(d.AdrockDBDateTimeEdit1, vcl::VK_TAB);
    EXPECT_EQ(itens, 1);
    d.Cancela();
    d.SetModalResult(vcl::mrCancel);
  });
  vcl::UserClick(lista->B_Novo);
}

TEST_F(PainelCredito, TheHeaderTextsReachTheOrderRowAndComeBackWithIt) {
  Exec("INSERT INTO ZELTA_VEN.SECAO_COMERCIAL (ID_SECAO_COMERCIAL, DESCRICAO) VALUES (5, 'AÇOUGUE')");
  Exec(
      "INSERT INTO ZELTA_VEN.SECAO_COMERCIAL_CLIENTE (ID_SECAO_COMERCIAL, CODIGO_CLIENTE,"
      " SEQUENCIAL_TABELA_PRECO) VALUES (5, 100, 1)");
  Exec("INSERT INTO ZELTA_VEN.PORTO (SEQUENCIAL_PORTO, DESCRICAO, UF) VALUES (4, 'PARANAGUÁ', 'PR')");
  Exec(
      "INSERT INTO ZELTA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO,"
      " SOLICITAR_BOLETIM_OCORRENCIA) VALUES (1, 'DEVOLUÇÃO', 1)");
  Exec(
      "INSERT INTO ZELTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, NOTA_ENTRADA,"
      " SERIE, CODIGO_CLIENTE, SITUACAO, SEQUENCIAL_CATEGORIA_ENTRADA) VALUES (71, 1, 1071, '1',"
      " 100, 'A', 1)");
  Exec(
      "INSERT INTO ZELTA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, ATIVA,"
      " CONSULTA_SIT_CLIENTE_SEFAZ, SUB_OPERACAO, GERAR_NOTA_REMESSA, EXIGE_NOTA_DEVOLUCAO)"
      " VALUES (3, 'EXPORTAÇÃO', 1, 0, 'EXP', 1, 1)");
  // The order of that category: its tabs and the return note's field are on the screen.
  Exec("UPDATE ZELTA_VEN.PEDIDO SET SEQUENCIAL_CATEGORIA_PEDIDO = 3 WHERE SEQUENCIAL_PEDIDO = 1401");
  // The section is typed on a new order (an altered order keeps it).
  Abre();
  NoNovo([&](Janela& d) {
    Digita(d.DBEdit1, "200");
    Digita(d.DBEdit4, "100");
    Digita(d.DBEdit9, "5");
    EXPECT_EQ(Txt(d, "DESCRICAO_SECAO_COMERCIAL"), "AÇOUGUE");
    EXPECT_EQ(Txt(d, "DESCRICAO_TABELA_PRECO"), "TABELA SUL");
  });
  Abrir(1401, [&](Janela& d) {
    Digita(d.DBNotaDevolucao, "71");
    d.PageControl1->UserSelectTab(d.Tab_Exp);
    Digita(d.DBEdit14, "4");
    d.PageControl1->UserSelectTab(d.tabRemessaContaOrdem);
    Digita(d.DBEdit15, "100");
    EXPECT_EQ(Txt(d, "DESCRICAO_PORTO"), "PARANAGUÁ");
    EXPECT_EQ(Txt(d, "RAZAO_CLIENTE_REMESSA"), "MERCADO BOA VISTA");
    EXPECT_EQ(Txt(d, "DESC_ENTRADA_DEV"), "Nota: 1071 Série: 1");
    EXPECT_EQ(Txt(d, "NRO_NOTA_DEV"), "1071");
    // Unknown now, the remittance client takes its name with it.
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "Cliente não Encontrado");
    Digita(d.DBEdit15, "555");
    EXPECT_EQ(Txt(d, "RAZAO_CLIENTE_REMESSA"), "<null>");
  });
  // A stored order shows its texts from the row.
  Exec(
      "UPDATE ZELTA_VEN.PEDIDO SET SEQUENCIAL_CATEGORIA_PEDIDO = 3, ID_SECAO_COMERCIAL = 5,"
      " SEQUENCIAL_PORTO = 4, CODIGO_CLIENTE_REMESSA = 100, NOTA_DEVOLUCAO = 71"
      " WHERE SEQUENCIAL_PEDIDO = 1401");
  NoDetalhe(1401, [&](Janela& d) {
    EXPECT_EQ(d.lblDescricaoSecao->Caption(), "AÇOUGUE");
    EXPECT_EQ(d.lblDescricaoPorto->Caption(), "PARANAGUÁ");
    EXPECT_EQ(d.lblRazaoClienteRemessa->Caption(), "MERCADO BOA VISTA");
    EXPECT_EQ(d.lblDescEntradaDev->Caption(), "Nota: 1071 Série: 1");
  });
}

TEST_F(PainelCredito, TheMinimumInstalmentTextComesWithTheOrdersSpecies) {
  Exec("UPDATE ZELTA_FIN.ESPECIE_COBRANCA SET VALIDA_MINIMO_PARCELAS = '1', VALOR_MINIMO_PARCELA = 1234.5");
  NoDetalhe(1401, [&](Janela& d) { EXPECT_EQ(Txt(d, "DESCR_VALOR_MIN_PARCELA"), "1.234,50"); });
  Exec("UPDATE ZELTA_FIN.ESPECIE_COBRANCA SET VALIDA_MINIMO_PARCELAS = '0'");
  NoDetalhe(1401, [&](Janela& d) { EXPECT_EQ(Txt(d, "DESCR_VALOR_MIN_PARCELA"), "Não há"); });
}

// Saves the order from the list's detail window, the closing declined.
void Grava(PainelCredito& t, int pedido, const std::function<void(Janela&)>& prepara) {
  t.NoDetalhe(pedido, [&](Janela& d) {
    cabecalho::EmEdicao(d.MainTable);
    prepara(d);
    t.dialogos.Expect(DialogKind::MessageDlg, vcl::mrNo, "Fechar o pedido?");
    vcl::UserClick(d.B_Grava);
    EXPECT_NE(d.ModalResult(), vcl::mrNone);
  });
}

TEST_F(PainelCredito, TheRemittanceObservationIsSavedAndGoesWithTheRemittance) {
  Exec(
      "INSERT INTO ZELTA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, ATIVA,"
      " CONSULTA_SIT_CLIENTE_SEFAZ, GERAR_NOTA_REMESSA) VALUES (3, 'REMESSA CONTA E ORDEM', 1, 0,"
      " 1)");
  Exec(
      "INSERT INTO ZELTA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE (SEQUENCIAL_CATEGORIA_PEDIDO,"
      " CODIGO_REPRESENTANTE) VALUES (3, 1)");
  Exec("DELETE FROM ZELTA_VEN.ITEM_PEDIDO");
  Exec("UPDATE ZELTA_VEN.PEDIDO SET SEQUENCIAL_CATEGORIA_PEDIDO = 3, CODIGO_CLIENTE_REMESSA = 100");
  const char* observacao =
      "SELECT NVL(OBSERVACAO_NOTA_REMESSA, '<null>') || '|' || NVL(TO_CHAR(CODIGO_CLIENTE_REMESSA),"
      " '<null>') FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 1401";
  Grava(*this, 1401, [&](Janela& d) {
    EXPECT_TRUE(d.tabRemessaContaOrdem->TabVisible());
    d.PageControl1->UserSelectTab(d.tabRemessaContaOrdem);
    vcl::UserClick(d.DBMemoObservacaoRemessa);
    d.DBMemoObservacaoRemessa->UserType("ENTREGA POR CONTA DE MERCADO BOA VISTA");
    testsupport::Screenshot(d, "pedido-remessa-observacao");
  });
  EXPECT_EQ(Texto(observacao), "ENTREGA POR CONTA DE MERCADO BOA VISTA|100");
  // "Novo" saves the order and starts one with an observation of its own.
  NoDetalhe(1401, [&](Janela& d) {
    cabecalho::EmEdicao(d.MainTable);
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrNo, "Fechar o pedido?");
    vcl::UserClick(d.B_Novo);
    EXPECT_EQ(d.MainTable->State(), data::dsInsert);
    EXPECT_EQ(d.DBMemoObservacaoRemessa->Text(), "");
  });
  // Another category makes no remittance note: the client and the observation go.
  Grava(*this, 1401, [&](Janela& d) {
    EXPECT_EQ(d.DBMemoObservacaoRemessa->Text(), "ENTREGA POR CONTA DE MERCADO BOA VISTA");
    Campo(d, "SEQUENCIAL_CATEGORIA_PEDIDO", 1);
    d.configuraAbasCategoria();
    EXPECT_FALSE(d.tabRemessaContaOrdem->TabVisible());
  });
  EXPECT_EQ(Texto(observacao), "<null>|<null>");
}

// A client whose credit an outside financier analyses (form 2) shows the financier's logo; the
// update note and the refresh and request buttons, which would mean nothing for it, are hidden.
// Any other client gets them back as the company's settings say.
TEST_F(PainelCredito, AFinancedClientShowsItsFinanciersLogoInPlaceOfTheCreditButtons) {
  QImage logo(120, 40, QImage::Format_RGB32);
  logo.fill(Qt::darkBlue);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  logo.save(&buffer, "PNG");
  Exec(
      "INSERT INTO ZELTA_FIN.TIPO_ANALISE_CREDITO (ID_TIPO_ANALISE_CREDITO, DESCRICAO,"
      " SUPPLIER_LOGOTIPO) VALUES (2, 'SUPPLIER', :L)",
      {{"L", rtl::Bytes(png.begin(), png.end())}});
  Exec("UPDATE ZELTA_VEN.PARAMETROS SET UTILIZA_LIMITE_CREDITO_RPL = 1 WHERE CODIGO_EMPRESA = 1");
  db().StoredCode().Register("ZELTA_VEN.ATUALIZA_HIST_CREDITO_CLIENTE", [](data::StoredCall& c) {
    c.SetOut(2, rtl::Variant(1LL));
    return rtl::Variant();
  });
  Solicitacao(1, 1);
  struct Caso {
    int forma;
    bool logo;
  } const casos[] = {{2, true}, {1, false}, {0, false}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.forma);
    Exec("UPDATE ZELTA_FIN.CLIENTE SET FORMA_ANALISE_CREDITO = :F WHERE CODIGO_CLIENTE = 100",
         {{"F", c.forma}});
    Abrir(1401, [&](Janela& d) {
      EXPECT_EQ(d.pnlLogoAnaliseCredito->Visible(), c.logo);
      EXPECT_EQ(d.imgLogoAnaliseCredito->HasPicture(), c.logo);
      EXPECT_EQ(d.dbObservacaoAtualizacao->Visible(), !c.logo);
      EXPECT_EQ(d.btnAtualizaLimiteCredito->Visible(), !c.logo);
      EXPECT_EQ(d.B_SolicitaCredito->Visible(), !c.logo);
      // The group grows by the logo and the registry group stays right under it.
      EXPECT_EQ(d.gbSefaz->Top(), d.gbSituacaoCliente->Top() + d.gbSituacaoCliente->Height());
      if (c.logo) {
        EXPECT_EQ(d.gbSituacaoCliente->Height(),
                  168 + d.pnlLogoAnaliseCredito->Height() + d.pnlVencimentos->Height());
        testsupport::Screenshot(d, "pedido-painel-credito-financiador");
      }
    });
  }
}

}  // namespace
