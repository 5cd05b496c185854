// Pallet and box reservations of an order item and the inbound notes of an indirect export:
// the selection dialogs, the item's totals, the referenced-note dialog and the check of the
// referenced quantities against the item's weight.
#include <memory>
#include <string>
#include <vector>

#include "frame/DataModuleLibrary.h"
#include "frame/search/U_PesquisaGlobal5.h"
#include "hostdb/StandIns.h"
#include "orders/items/ReservasItem.h"
#include "orders/items/U_DigitacaoPedidoDetalheProduto.h"
#include "orders/items/U_DigitacaoPedidoDetalheProdutoExportacao.h"
#include "orders/items/U_DigitacaoPedidoDetalheReservaCaixa.h"
#include "orders/items/U_DigitacaoPedidoDetalheReservaPallet.h"
#include "platform/data/Session.h"
#include "tests/orders/PedidosFixture.h"
#include "tests/support/Screenshot.h"

namespace {

class ItemReservaTest : public PedidosTest {
 protected:
  ItemReservaTest() {
    Pedido({.chave = 1});
    Item(1, 1, 10, 12.5);
    Exec("INSERT INTO ZELTA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, DESCRICAO, CODIGO_EMPRESA)"
         " VALUES (1, 'EXPEDIÇÃO', 1)");
    Exec("INSERT INTO ZELTA_MAT.CAMARA (ID_CAMARA, CODIGO_CAMARA, DESCRICAO,"
         " NAO_DISPONIVEL_VENDA) VALUES (1, 'C01', 'CÂMARA RESFRIADOS', 0)");
    Exec("INSERT INTO ZELTA_MAT.CAMARA (ID_CAMARA, CODIGO_CAMARA, DESCRICAO,"
         " NAO_DISPONIVEL_VENDA) VALUES (2, 'C02', 'CÂMARA SEPARAÇÃO', 0)");
    Exec("UPDATE ZELTA_VEN.PARAMETROS SET ID_CAMARA_SEPARACAO = 2 WHERE CODIGO_EMPRESA = 1");
    Exec("INSERT INTO ZELTA_MAT.ENDERECO_ALMOXARIFADO (ID_ENDERECO_ALMOXARIFADO, DESCRICAO,"
         " CODIGO_ALMOXARIFADO, ID_CAMARA) VALUES (1, 'RUA A - 01', 1, 1)");
    Exec("INSERT INTO ZELTA_MAT.ENDERECO_ALMOXARIFADO (ID_ENDERECO_ALMOXARIFADO, DESCRICAO,"
         " CODIGO_ALMOXARIFADO, ID_CAMARA) VALUES (2, 'RUA S - 01', 1, 2)");
    // Pallets 501 to 503 of six boxes each, produced on successive days; 504 lies in the
    // separation chamber.
    for (int p = 0; p < 4; ++p) {
      Exec("INSERT INTO ZELTA_PCP.PALLET (ID_PALLET, SITUACAO, ID_ENDERECO_ALMOXARIFADO) VALUES"
           " (:P, 'C', :E)",
           {{"P", 501 + p}, {"E", p < 3 ? 1 : 2}});
      for (int c = 0; c < 6; ++c)
        Caixa(1000 + p * 10 + c, 501 + p, pedidoteste::kHoje + (p - 5.0));
    }
  }

  void Caixa(int id, int pallet, rtl::TDateTime producao) {
    Exec("INSERT INTO ZELTA_PCP.LOTE_ENTRADA (ID_LOTE, SEQUENCIAL_PRODUTO, ID_PALLET, PRINCIPAL,"
         " EXPEDIDO, CANCELADO, DATA_PRODUCAO, DATA_VALIDADE, QUANTIDADE, NUMERO_CAIXA) VALUES"
         " (:I, 1, :P, 1, 0, 0, :D, :V, 1, :N)",
         {{"I", id},
          {"P", pallet},
          {"D", producao},
          {"V", rtl::TDateTime(producao.Value + 30)},
          {"N", "CX" + std::to_string(id)}});
  }

  double TotalReserva(int item) {
    return Scalar(SqlTotalReserva(), {{"SEQUENCIAL_ITEM_PEDIDO", item}}).AsFloat();
  }

  TItemReserva ItemUm() {
    TItemReserva i;
    i.SequencialItemPedido = rtl::Variant(std::int64_t{1});
    i.SequencialProduto = rtl::Variant(std::int64_t{1});
    i.Quantidade = 10;
    i.TotalReserva = [this] { return TotalReserva(1); };
    i.AtualizaDados = [this] { ++recargas; };
    return i;
  }

  int recargas = 0;
};

std::vector<std::string> Coluna(vcl::TcxGridDBTableView* v, int coluna) {
  std::vector<std::string> r;
  for (int i = 0; i < v->ViewRowCount(); ++i) r.push_back(v->CellText(i, coluna));
  return r;
}

TEST_F(ItemReservaTest, PalletsDeSeisParaDezReservamSeisEQuatro) {
  auto* dlg = vcl::Create<TF_DigitacaoPedidoDetalheReservaPallet>(nullptr);
  std::unique_ptr<vcl::TForm> libera(dlg);
  dlg->Item = ItemUm();
  dlg->Show();
  vcl::UserClick(dlg->B_Pesquisa);
  vcl::TcxGridDBTableView* v = dlg->grdSelecaoDBTableView1;
  // The separation chamber's pallet is not offered; the oldest production first.
  EXPECT_EQ(Coluna(v, 1), (std::vector<std::string>{"501", "502", "503"}));
  EXPECT_EQ(v->CellText(0, 6), "6");
  testsupport::Screenshot(*dlg, "reserva-pallet");
  v->UserToggleCheck(0, 0);
  v->UserToggleCheck(2, 0);  // the pallet between them stays unticked
  v->UserToggleCheck(1, 0);
  v->UserToggleCheck(1, 0);
  v->UserToggleCheck(1, 0);
  dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrYes,
                  "Deseja incluir os Pallet's selecionados na reserva?");
  vcl::UserClick(dlg->B_Grava);
  data::TQuery r(&db());
  r.SetSQLText("SELECT ID_PALLET, QUANTIDADE_RESERVADA FROM ZELTA_VEN.ITEM_RESERVA_PALLET"
               " WHERE SEQUENCIAL_ITEM_PEDIDO = 1 ORDER BY ID_PALLET");
  r.Open();
  std::vector<std::string> reservas;
  for (; !r.Eof(); r.Next())
    reservas.push_back(r.Fields()[0]->AsString() + "=" + r.Fields()[1]->AsString());
  EXPECT_EQ(reservas, (std::vector<std::string>{"501=6", "502=4"}));
  EXPECT_EQ(Texto("SELECT USUARIO_RESERVA FROM ZELTA_VEN.ITEM_RESERVA_PALLET WHERE ID_PALLET ="
                  " 501"),
            "MSILVA");
  EXPECT_EQ(recargas, 1);
}

// Two clerks tick the same pallet for two items on two connections: the first reserves it; the
// second is told it was taken meanwhile, keeps what came before it and reserves nothing after.
TEST_F(ItemReservaTest, DoisBalconistasNoMesmoPallet) {
  Item(2, 1, 20, 12.5);
  auto* a = vcl::Create<TF_DigitacaoPedidoDetalheReservaPallet>(nullptr);
  std::unique_ptr<vcl::TForm> liberaA(a);
  a->Item = ItemUm();
  a->Show();
  vcl::UserClick(a->B_Pesquisa);

  auto segunda = std::make_unique<data::TDatabase>();
  segunda->Params().SetValue("DATABASE NAME", db().GetSession().Location());
  segunda->Params().SetValue("USER NAME", "RSOUZA");
  segunda->Open();
  hostdb::RegisterStandIns(*segunda);
  SetDatabase1(segunda.get());
  auto* b = vcl::Create<TF_DigitacaoPedidoDetalheReservaPallet>(nullptr);
  std::unique_ptr<vcl::TForm> liberaB(b);
  b->Item = ItemUm();
  b->Item.SequencialItemPedido = rtl::Variant(std::int64_t{2});
  b->Item.Quantidade = 20;
  b->Item.TotalReserva = [] { return 0.0; };
  b->Show();
  vcl::UserClick(b->B_Pesquisa);
  SetDatabase1(&db());

  for (int linha : {1, 0}) a->grdSelecaoDBTableView1->UserToggleCheck(linha, 0);
  dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrYes);
  vcl::UserClick(a->B_Grava);

  SetDatabase1(segunda.get());
  for (int linha : {0, 1, 2}) b->grdSelecaoDBTableView1->UserToggleCheck(linha, 0);
  dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrYes);
  dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                  "O pallet 501 foi reservado por outro usuário depois que a lista foi lida. Ele e");
  vcl::UserClick(b->B_Grava);
  SetDatabase1(&db());
  segunda->Close();

  data::TQuery r(&db());
  r.SetSQLText("SELECT ID_PALLET, SEQUENCIAL_ITEM_PEDIDO, QUANTIDADE_RESERVADA"
               " FROM ZELTA_VEN.ITEM_RESERVA_PALLET ORDER BY ID_PALLET");
  r.Open();
  std::vector<std::string> reservas;
  for (; !r.Eof(); r.Next())
    reservas.push_back(r.Fields()[0]->AsString() + ":" + r.Fields()[1]->AsString() + "=" +
                       r.Fields()[2]->AsString());
  EXPECT_EQ(reservas, (std::vector<std::string>{"501:1=6", "502:1=4"}));
  EXPECT_EQ(Texto("SELECT USUARIO_RESERVA FROM ZELTA_VEN.ITEM_RESERVA_PALLET WHERE ID_PALLET ="
                  " 502"),
            "MSILVA");
}

TEST_F(ItemReservaTest, DistribuicaoDosPalletsMarcados) {
  auto p = [](int id, double q, bool m) {
    return TPalletSelecionado{rtl::Variant(std::int64_t{id}), q, m};
  };
  struct Caso {
    std::vector<TPalletSelecionado> pallets;
    double quantidade, reservado;
    std::vector<TReservaPallet> esperado;
  };
  auto r = [](int id, double q) { return TReservaPallet{rtl::Variant(std::int64_t{id}), q}; };
  const Caso casos[] = {
      {{p(1, 6, true), p(2, 6, true), p(3, 6, true)}, 10, 0, {r(1, 6), r(2, 4)}},
      {{p(1, 6, true), p(2, 6, false), p(3, 6, true)}, 10, 0, {r(1, 6), r(3, 4)}},
      {{p(1, 6, true)}, 10, 10, {}},  // already fully reserved: nothing more
      {{p(1, 6, true), p(2, 6, true)}, 10, 8, {r(1, 2)}},
      {{p(1, 2.5, true), p(2, 9, true)}, 10, 0, {r(1, 2.5), r(2, 8)}},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(DistribuiPallets(c.pallets, c.quantidade, c.reservado), c.esperado);
}

TEST_F(ItemReservaTest, CaixasDaConfirmacaoEntramJuntasOuNenhuma) {
  auto* dlg = vcl::Create<TF_DigitacaoPedidoDetalheReservaCaixa>(nullptr);
  std::unique_ptr<vcl::TForm> libera(dlg);
  dlg->Item = ItemUm();
  dlg->Show();
  vcl::UserClick(dlg->B_Pesquisa);
  vcl::TcxGridDBTableView* v = dlg->grdSelecaoDBTableView1;
  ASSERT_EQ(v->ViewRowCount(), 18);
  testsupport::Screenshot(*dlg, "reserva-caixa");
  v->UserToggleCheck(0, 0);
  v->UserToggleCheck(1, 0);
  // Another clerk takes the second box after the list was read.
  Exec("INSERT INTO ZELTA_VEN.ITEM_RESERVA_CAIXA (ID_ITEM_RESERVA_CAIXA, SEQUENCIAL_ITEM_PEDIDO,"
       " ID_LOTE_ENTRADA) VALUES (900, 77, 1001)");
  dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrYes,
                  "Deseja incluir as Caixas selecionados na reserva?");
  dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk, "por outro usuário");
  vcl::UserClick(dlg->B_Grava);
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA_VEN.ITEM_RESERVA_CAIXA"
                   " WHERE SEQUENCIAL_ITEM_PEDIDO = 1")
                .AsInteger(),
            0);
  EXPECT_EQ(recargas, 0);
  // The list shows what is free now; the clerk ticks again and reserves two boxes.
  EXPECT_EQ(v->ViewRowCount(), 17);
  v->UserToggleCheck(0, 0);
  v->UserToggleCheck(1, 0);
  dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrYes);
  vcl::UserClick(dlg->B_Grava);
  EXPECT_EQ(TotalReserva(1), 2);
  EXPECT_EQ(recargas, 1);
}

TEST_F(ItemReservaTest, TotalDoItemEFaltam) {
  Exec("INSERT INTO ZELTA_VEN.ITEM_RESERVA_PALLET (ID_ITEM_RESERVA_PALLET,"
       " SEQUENCIAL_ITEM_PEDIDO, ID_PALLET, QUANTIDADE_RESERVADA) VALUES (1, 1, 501, 8)");
  Exec("INSERT INTO ZELTA_VEN.ITEM_RESERVA_CAIXA (ID_ITEM_RESERVA_CAIXA, SEQUENCIAL_ITEM_PEDIDO,"
       " ID_LOTE_ENTRADA) VALUES (1, 1, 1010)");
  EXPECT_EQ(TotalReserva(1), 9);
  EXPECT_EQ(TextoTotalItem(10), "10");
  EXPECT_EQ(TextoFaltam(10, TotalReserva(1)), "01");
  Exec("UPDATE ZELTA_VEN.ITEM_RESERVA_PALLET SET QUANTIDADE_RESERVADA = 11,"
       " DATA_CANCELAMENTO = SYSDATE");
  EXPECT_EQ(TextoFaltam(10, TotalReserva(1)), "0");  // cancelled ones count too
  EXPECT_EQ(TextoTotalItem(2.5), "02");              // ties to even
  EXPECT_EQ(TextoFaltam(10.5, 8.5), "02");
  // The reserved pallet and box are no longer offered.
  Exec("UPDATE ZELTA_VEN.ITEM_RESERVA_PALLET SET DATA_CANCELAMENTO = NULL");
  data::TQuery q(&db());
  q.SetSQLText(SqlSelecaoCaixas());
  q.ParamByName("SEQUENCIAL_PRODUTO")->SetAsInteger(1);
  q.Open();
  EXPECT_EQ(q.RecordCount(), 11);
  q.Close();
  q.SetSQLText(SqlReservasPallet());
  q.ParamByName("SEQUENCIAL_ITEM_PEDIDO")->SetAsInteger(1);
  q.Open();
  EXPECT_EQ(q.FieldByName("QUANTIDADE")->AsFloat(), 6);
  EXPECT_EQ(q.FieldByName("DESCRICAO_CAMARA")->AsString(), "CÂMARA RESFRIADOS");
}

TEST_F(ItemReservaTest, SelecionarTodosDepoisDeUmFiltro) {
  auto* dlg = vcl::Create<TF_DigitacaoPedidoDetalheReservaCaixa>(nullptr);
  std::unique_ptr<vcl::TForm> libera(dlg);
  dlg->Item = ItemUm();
  dlg->Show();
  // The search reaches the statement as a pattern: a quote typed is only text.
  SobreEscreve(dlg->Word_Search, "CX' OR '1'='1");
  vcl::UserClick(dlg->B_Pesquisa);
  EXPECT_EQ(dlg->grdSelecaoDBTableView1->ViewRowCount(), 0);
  SobreEscreve(dlg->Word_Search, "CX101");
  vcl::UserKey(dlg->Word_Search, vcl::VK_RETURN);
  EXPECT_EQ(dlg->grdSelecaoDBTableView1->ViewRowCount(), 6);
  SobreEscreve(dlg->Word_Search, "");
  vcl::UserClick(dlg->B_Pesquisa);
  // The grid's own filter shows the boxes of pallet 502 only.
  dlg->Q_Selecao->SetFilter("ID_PALLET = 502");
  dlg->Q_Selecao->SetFiltered(true);
  dlg->grdSelecaoDBTableView1->Invalidate();
  vcl::UserClick(dlg->b_SelecionarTodos);
  dlg->Q_Selecao->SetFiltered(false);
  int marcadas = 0;
  for (dlg->Q_Selecao->First(); !dlg->Q_Selecao->Eof(); dlg->Q_Selecao->Next())
    if (dlg->Q_Selecao->FieldByName("SELECIONADO")->AsInteger() == 1) {
      ++marcadas;
      EXPECT_EQ(dlg->Q_Selecao->FieldByName("ID_PALLET")->AsInteger(), 502);
    }
  EXPECT_EQ(marcadas, 6);
  vcl::UserClick(dlg->b_DesmarcarTodos);
  dlg->Q_Selecao->First();
  EXPECT_EQ(dlg->Q_Selecao->FieldByName("SELECIONADO")->AsInteger(), 0);
  // Nothing ticked is ever written.
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA_VEN.ITEM_RESERVA_CAIXA").AsInteger(), 0);
}

class ExportacaoIndiretaTest : public ItemReservaTest {
 protected:
  ExportacaoIndiretaTest() {
    Exec("UPDATE ZELTA_VEN.PRODUTO SET CODIGO_MATERIAL = 7 WHERE SEQUENCIAL_PRODUTO = 1");
    Exec("INSERT INTO ZELTA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL) VALUES (40,"
         " 'COOPERATIVA VALE VERDE')");
    for (int n : {1, 2}) {
      Exec("INSERT INTO ZELTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA,"
           " NOTA_ENTRADA, ESPECIE, SERIE, DATA_ENTRADA, CODIGO_FORNECEDOR) VALUES (:N, 1, :D,"
           " 'NFE', '1', :E, 40)",
           {{"N", n}, {"D", 4500 + n}, {"E", pedidoteste::kHoje - 10}});
      Exec("INSERT INTO ZELTA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA,"
           " CODIGO_MATERIAL, QUANTIDADE, CODIGO_NATUREZA_OPERACAO) VALUES (:N, :N, 7, 800,"
           " 1501.1)",
           {{"N", n}});
    }
    q = new data::TQuery(&db());
    dlg = vcl::Create<TF_DigitacaoPedidoDetalheProdutoExportacao>(nullptr);
    PreparaItemPedidoExportacao(
        *q, u, *dlg, [] { return rtl::Variant(std::int64_t{1}); },
        [] { return rtl::Variant(std::int64_t{7}); });
    q->ParamByName("SEQUENCIAL_ITEM_PEDIDO")->SetAsInteger(1);
    q->Open();
  }
  ~ExportacaoIndiretaTest() override {
    delete dlg;
    delete q;
  }

  // The clerk includes a note through the dialog.
  void Inclui(const std::string& re, const std::string& nota, const std::string& quantidade,
              const std::string& aviso = "", bool grava = true) {
    dialogos.Modal("F_DigitacaoPedidoDetalheProdutoExportacao", [&](vcl::TForm&) {
      Digita(dlg->DBEditRE, re);
      Digita(dlg->DBEditnota, nota);
      if (!quantidade.empty()) Digita(dlg->DBEditQuantidade, quantidade);
      if (grava) vcl::UserClick(dlg->B_Grava);
      if (dlg->ModalResult() == vcl::mrNone) {
        dlg->Cancela();
        dlg->SetModalResult(vcl::mrCancel);
      }
    });
    if (!aviso.empty()) dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk, aviso);
    dlg->NovoRegistro(*q);
  }

  data::TQuery* q = nullptr;
  data::TUpdateSQL u;
  TF_DigitacaoPedidoDetalheProdutoExportacao* dlg = nullptr;
};

TEST_F(ExportacaoIndiretaTest, NotasDeSeiscentosEQuatrocentosFecham) {
  Inclui("RE-2026-001", "1", "600");
  EXPECT_EQ(Texto("SELECT NUMERO_RE || ' ' || QUANTIDADE_EXPORTADA || ' ' || CODIGO_MATERIAL"
                  " FROM ZELTA_VEN.ITEM_PEDIDO_EXPORTACAO WHERE SEQUENCIAL_NOTA_ENTRADA = 1"),
            "RE-2026-001 600 7");
  EXPECT_EQ(QuantidadeExportadaItem(rtl::Variant(std::int64_t{1})), 600);
  EXPECT_EQ(MensagemQuantidadeExportacao(600, 1000),
            "Atenção! Na aba exportação, a quantidade informada que será exportada está menor que"
            " a quantidade do item do Pedido! Quantidade exportada:600, Quantidade do pedido:1000."
            "  Por Favor verifique!");
  Inclui("RE-2026-001", "2", "400");
  EXPECT_EQ(QuantidadeExportadaItem(rtl::Variant(std::int64_t{1})), 1000);
  EXPECT_EQ(MensagemQuantidadeExportacao(1000, 1000), "");
  EXPECT_NE(MensagemQuantidadeExportacao(1000.5, 1000).find("maior"), std::string::npos);
  // The note fully referenced leaves the search; an order cancelled gives its balance back.
  data::TQuery notas(&db());
  notas.SetSQLText(SqlNotasEntradaExportacao());
  notas.ParamByName("MATERIAL")->SetAsInteger(7);
  notas.ParamByName("ITEM")->SetAsInteger(2);
  Exec("UPDATE ZELTA_VEN.ITEM_PEDIDO_EXPORTACAO SET QUANTIDADE_EXPORTADA = 800"
       " WHERE SEQUENCIAL_NOTA_ENTRADA = 1");
  notas.Open();
  EXPECT_EQ(notas.RecordCount(), 1);
  notas.Close();
  Exec("UPDATE ZELTA_VEN.PEDIDO SET SITUACAO = 'C' WHERE SEQUENCIAL_PEDIDO = 1");
  notas.Open();
  EXPECT_EQ(notas.RecordCount(), 2);
}

TEST_F(ExportacaoIndiretaTest, SemNumeroREOuQuantidadeNaoGrava) {
  Inclui("", "1", "600", "É obrigatório informar o Número Registro de Exportação (R.E.)!");
  Inclui("RE-1", "1", "0", "A quantidade exportada deve ser maior que zero!");
  Inclui("RE-1", "99", "", "nota não encontrada no sistema", false);
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA_VEN.ITEM_PEDIDO_EXPORTACAO").AsInteger(), 0);
}

TEST_F(ExportacaoIndiretaTest, DialogoDaNotaReferenciada) {
  dialogos.Modal("F_DigitacaoPedidoDetalheProdutoExportacao", [&](vcl::TForm&) {
    Digita(dlg->DBEditRE, "RE-2026-001");
    // F3 in the note key: the notes of the material with their balance; the clerk takes the
    // second.
    std::vector<std::string> oferecidas;
    dialogos.Modal("F_PesquisaGlobal5", [&](vcl::TForm& f) {
      auto& p = dynamic_cast<TF_PesquisaGlobal5&>(f);
      for (p.Query->First(); !p.Query->Eof(); p.Query->Next())
        oferecidas.push_back(p.Query->Fields()[0]->AsString() + ":" +
                             p.Query->Fields()[8]->AsString());
      p.Query->First();
      p.Query->Next();
      f.SetModalResult(vcl::mrOk);
    });
    vcl::UserClick(dlg->DBEditnota);
    vcl::UserKey(dlg->DBEditnota, vcl::VK_F3);
    EXPECT_EQ(oferecidas, (std::vector<std::string>{"1:800", "2:800"}));
    EXPECT_EQ(dlg->DBEditNotaEntrada->Text(), "4502");
    Digita(dlg->DBEditnota, "1");
    Digita(dlg->DBEditQuantidade, "600");
    EXPECT_EQ(dlg->DBEditFornecedor->Text(), "40-COOPERATIVA VALE VERDE");
    EXPECT_EQ(dlg->DBEditNotaEntrada->Text(), "4501");
    testsupport::Screenshot(*dlg, "exportacao-nota");
    dlg->Cancela();
    dlg->SetModalResult(vcl::mrCancel);
  });
  dlg->NovoRegistro(*q);
}

// The item window of an order's item: created on the order detail as its add and alter
// buttons create it, on the item the detail's item list stands on.
class JanelaItemReservaTest : public ItemReservaTest {
 protected:
  JanelaItemReservaTest() {
    Exec("INSERT INTO ZELTA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, ATIVA,"
         " CONSULTA_SIT_CLIENTE_SEFAZ, SUB_OPERACAO, VENDA_EXPORTACAO_INDIRETA) VALUES (2,"
         " 'EXPORTAÇÃO INDIRETA', 1, 0, 'EXP', 1)");
    Pedido({.chave = 2, .categoria = 2});
    Item(2, 2, 1000, 21.4);
  }
  void NaJanela(int pedido, const std::function<void(TF_DigitacaoPedidoDetalheProduto&)>& f) {
    NoDetalhe(pedido, [&](TF_DigitacaoPedidoDetalhe& d) {
      auto* janela = new TF_DigitacaoPedidoDetalheProduto(&d);
      std::unique_ptr<vcl::TForm> libera(janela);
      d.Q_Item_Pedido->First();
      janela->Show();
      f(*janela);
    });
  }
};

TEST_F(JanelaItemReservaTest, ReservasNaJanelaDoItem) {
  Exec("INSERT INTO ZELTA_VEN.ITEM_RESERVA_CAIXA (ID_ITEM_RESERVA_CAIXA, SEQUENCIAL_ITEM_PEDIDO,"
       " ID_LOTE_ENTRADA, DATA_RESERVA, USUARIO_RESERVA) VALUES (1, 1, 1020, SYSDATE, 'MSILVA')");
  NaJanela(1, [&](TF_DigitacaoPedidoDetalheProduto& w) {
    w.AtualizaDadosReserva();
    EXPECT_EQ(w.lblTotalItem->Caption(), "10");
    EXPECT_EQ(w.lblFaltam->Caption(), "09");
    // A pallet of 8 boxes, through the pallet dialog.
    for (int c = 0; c < 2; ++c) Caixa(1100 + c, 501, pedidoteste::kHoje - 5.0);
    dialogos.Modal("F_DigitacaoPedidoDetalheReservaPallet", [&](vcl::TForm& form) {
      auto& d = dynamic_cast<TF_DigitacaoPedidoDetalheReservaPallet&>(form);
      ASSERT_EQ(d.grdSelecaoDBTableView1->CellText(0, 6), "8");
      d.grdSelecaoDBTableView1->UserToggleCheck(0, 0);
      dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrYes);
      vcl::UserClick(d.B_Grava);
    });
    vcl::UserClick(w.btnReservaPallet);
    EXPECT_EQ(w.TOTAL_RESERVA, 9);
    EXPECT_EQ(w.lblTotalItem->Caption(), "10");
    EXPECT_EQ(w.lblFaltam->Caption(), "01");
    EXPECT_EQ(w.viewReservaPallet->CellText(0, 0), "501");
    EXPECT_EQ(w.viewReservaPallet->CellText(0, 4), "8");
    EXPECT_EQ(w.viewReservaCaixa->CellText(0, 0), "1020");
    w.PageControl1->UserSelectTab(w.tabCriterioExpedicao);
    testsupport::Screenshot(w, "item-reservas");
    // The clerk removes the box: "No" keeps it, "Yes" removes it at once.
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrNo, "Deseja excluir a Caixa da reserva?");
    vcl::UserClick(w.btnExcluiReservaCaixa);
    EXPECT_EQ(w.TOTAL_RESERVA, 9);
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrYes, "Deseja excluir a Caixa da reserva?");
    vcl::UserClick(w.btnExcluiReservaCaixa);
    EXPECT_EQ(w.lblFaltam->Caption(), "02");
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA_VEN.ITEM_RESERVA_CAIXA").AsInteger(), 0);
  });
}

TEST_F(JanelaItemReservaTest, AbaExportacaoEConferenciaDasNotas) {
  Exec("INSERT INTO ZELTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA) VALUES (1,"
       " 4501)");
  Exec("INSERT INTO ZELTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA) VALUES (2,"
       " 4502)");
  auto nota = [&](int id, int n, double q, const char* re) {
    Exec("INSERT INTO ZELTA_VEN.ITEM_PEDIDO_EXPORTACAO (ID_ITEM_PEDIDO_EXPORTACAO,"
         " SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL,"
         " QUANTIDADE_EXPORTADA, NUMERO_RE) VALUES (:I, 2, :N, 7, :Q, :R)",
         {{"I", id}, {"N", n}, {"Q", q}, {"R", re}});
  };
  nota(1, 1, 600, "RE-2026-001");
  NaJanela(2, [&](TF_DigitacaoPedidoDetalheProduto& w) {
    w.ConfiguraAbaExportacao();
    ASSERT_TRUE(w.tabExportacao->TabVisible());
    EXPECT_TRUE(w.gbNotaReferenciada->Visible());
    EXPECT_FALSE(w.AdrockDBRadioGroup2->Enabled());
    EXPECT_EQ(w.lblUnidadeExportacao->Caption(), "Quilos");
    EXPECT_EQ(w.lblQuantidadeExportacao->Caption(), "1000");
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                    "está menor que a quantidade do item do Pedido! Quantidade exportada:600,"
                    " Quantidade do pedido:1000.");
    EXPECT_FALSE(w.validaQuantidadeExpIndireta());
    nota(2, 2, 400, "RE-2026-001");
    EXPECT_TRUE(w.validaQuantidadeExpIndireta());
    w.ConfiguraAbaExportacao();
    EXPECT_EQ(w.viewNotaReferenciada->ViewRowCount(), 2);
    EXPECT_EQ(w.viewNotaReferenciada->FooterSummaryText(0), " 1.000,000");
    w.PageControl1->UserSelectTab(w.tabExportacao);
    testsupport::Screenshot(w, "item-exportacao");
    nota(3, 2, 1, "RE-2026-002");
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk, "está maior");
    EXPECT_FALSE(w.validaQuantidadeExpIndireta());
    // Once the order is closed the check no longer runs.
    w.Pedido()->Edit();
    w.Pedido()->FieldByName("FECHADO")->SetAsInteger(1);
    EXPECT_TRUE(w.validaQuantidadeExpIndireta());
    w.Pedido()->Cancel();
  });
  // An installation that exports otherwise shows no export tab, whatever the category.
  Exec("UPDATE ZELTA.CONFIG_ZELTA SET UTILIZA_EXPORTACAO = 1");
  NaJanela(2, [&](TF_DigitacaoPedidoDetalheProduto& w) {
    w.ConfiguraAbaExportacao();
    EXPECT_FALSE(w.tabExportacao->TabVisible());
    EXPECT_TRUE(w.validaQuantidadeExpIndireta());
  });
  // An order of an ordinary category neither.
  Exec("UPDATE ZELTA.CONFIG_ZELTA SET UTILIZA_EXPORTACAO = 0");
  NaJanela(1, [&](TF_DigitacaoPedidoDetalheProduto& w) {
    w.ConfiguraAbaExportacao();
    EXPECT_FALSE(w.tabExportacao->TabVisible());
  });
}

}  // namespace

namespace {

// The demo company's cold store offers its three pallets of the demo product, the oldest first.
class DemoReservasTest : public testsupport::DemoDatabaseTest {};

TEST_F(DemoReservasTest, PalletsECaixasEmEstoque) {
  data::TQuery q(&db());
  q.SetSQLText(SqlSelecaoPallets());
  q.ParamByName("SEQUENCIAL_PRODUTO")->SetAsInteger(9610000);
  q.Open();
  std::vector<std::string> pallets;
  for (; !q.Eof(); q.Next())
    pallets.push_back(q.FieldByName("ID_PALLET")->AsString() + ":" +
                      q.FieldByName("QUANTIDADE")->AsString());
  EXPECT_EQ(pallets, (std::vector<std::string>{"9660000:8", "9660001:8", "9660002:8"}));
  // The company's representative may sell through the indirect-export category.
  EXPECT_EQ(hostdb::Scalar(db(), "SELECT COUNT(*) FROM ZELTA_VEN.CATEGORIA_PEDIDO C"
                                 " JOIN ZELTA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE R"
                                 " ON R.SEQUENCIAL_CATEGORIA_PEDIDO = C.SEQUENCIAL_CATEGORIA_PEDIDO"
                                 " WHERE R.CODIGO_REPRESENTANTE = 9610000 AND C.SUB_OPERACAO ="
                                 " 'EXP' AND C.VENDA_EXPORTACAO_INDIRETA = 1")
                .AsInteger(),
            1);
}

}  // namespace
