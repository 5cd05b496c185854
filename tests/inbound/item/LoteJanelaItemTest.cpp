// The tab "Lote Validade" of the inbound item window, reached as a clerk reaches it on the demo's
// seed purchase: the note from the list, its item with "Modificar", the lots generated, typed in
// the grid, added by product with "Adiciona" and checked before they are stored.
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "frame/search/U_PesquisaGlobal.h"
#include "hostdb/demo/inbound/DemoItensEntrada.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/SysUtils.h"
#include "tests/inbound/item/JanelaItemDistribuicao.h"

namespace {

constexpr const char* kDadosAlterados = "Dados alterados. Deseja gravar o registro?";
constexpr const char* kDivergente = "Quantidade da Nota divergente da Quantidade do Lote!";

// Grid columns by position.
constexpr int kQtde = 4, kValidade = 5, kLoteFabrica = 6;

class LoteJanelaItemTest : public JanelaItemDistribuicao {
 public:
  LoteJanelaItemTest() { nota = Chave(hostdb::kNotaLoteValidadeDemo); }
  void NoItem(const std::function<void(Janela&)>& f) {
    JanelaItemDistribuicao::NoItem(hostdb::kNotaLoteValidadeDemo, f);
  }
  rtl::Variant Item() {
    return Scalar(
        "SELECT MIN(SEQUENCIAL_ITEM_ENTRADA) FROM ZELTA_MAT.ITEM_ENTRADA"
        " WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
        {{"N", nota}});
  }
  void QuantidadeItem(double q) {
    Exec(
        "UPDATE ZELTA_MAT.ITEM_ENTRADA SET QUANTIDADE_UND = :Q, QUANTIDADE_CONVERSAO = :Q"
        " WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
        {{"Q", q}, {"N", nota}});
  }
  // The item's stored lots: "product|quantity|expiry|lot number;" each, by key.
  std::string Lotes() {
    data::TQuery q(&db());
    q.SetSQLText(
        "SELECT SEQUENCIAL_PRODUTO, QUANTIDADE, DATA_VALIDADE, NUMERO_LOTE_FABRICA"
        "  FROM ZELTA_MAT.LOTE_VALIDADE WHERE SEQUENCIAL_ITEM_ENTRADA = :I"
        " ORDER BY ID_LOTE_VALIDADE");
    q.ParamByName("I")->SetValue(Item());
    std::string s;
    for (q.Open(); !q.Eof(); q.Next()) {
      for (int i = 0; i < q.FieldCount(); ++i) {
        data::TField* f = q.Fields()[i];
        s += (i ? "|" : "") + (f->IsNull() ? std::string("<null>")
                               : i == 2    ? rtl::DateToStr(f->AsDateTime())
                                           : f->AsString());
      }
      s += ";";
    }
    return s;
  }
  // The clerk types a row's quantity, expiry and lot number, each cell left with Enter, which
  // moves to the next column: leaving the lot number posts the row, as leaving the quantity or
  // the expiry of a row that has all three does.
  void Preenche(Janela& j, int linha, const std::string& qtde, const std::string& validade,
                const std::string& lote) {
    vcl::TDBGrid* g = j.DBGrid2;
    g->UserEditCell(linha, kQtde, qtde);
    g->UserEditCell(linha, kValidade, validade);
    g->UserEditCell(linha, kLoteFabrica, lote);
  }
  // "Adiciona" with the product picked in the search by its code.
  void Adiciona(Janela& j, std::int64_t produto, int listados = -1) {
    dialogos.Modal("F_PesquisaGlobal", [=](vcl::TForm& f) {
      auto& p = dynamic_cast<TF_PesquisaGlobal&>(f);
      if (listados >= 0) {
        EXPECT_EQ(p.Query->RecordCount(), listados);
      }
      ASSERT_TRUE(p.Query->Locate(p.Query->Fields()[0]->FieldName(),
                                  rtl::Variant(std::to_string(produto))));
      vcl::UserClick(p.B_OK);
    });
    vcl::UserClick(j.b_AdicionaLote);
  }
};

}  // namespace

// The demo's seed item has no lots: the tab, the only one it shows, offers one per product,
// and what the clerk types counts in kilos, the stock unit.
TEST_F(LoteJanelaItemTest, TheDemoItemGetsItsLotsAndTotalsThemInTheStockUnit) {
  NoItem([&](Janela& j) {
    ASSERT_TRUE(j.TabLoteValidade->TabVisible());
    ASSERT_EQ(j.PageControl1->ActivePage(), j.TabLoteValidade);
    ASSERT_EQ(j.DBGrid2->RowCount(), 2);
    EXPECT_EQ(j.DBGrid2->CellText(0, 2), "SEMENTE DE SOJA SACO 40 KG");
    EXPECT_EQ(j.DBGrid2->CellText(0, 3), "SACO");
    EXPECT_EQ(j.DBGrid2->CellText(1, 2), "SEMENTE DE SOJA PACOTE 1 KG");
    EXPECT_EQ(j.DBGrid2->SelectedIndex(), 0);
    EXPECT_EQ(j.txtTotalLote->Caption(), "0,000");
    EXPECT_TRUE(j.b_AdicionaLote->Enabled());
    EXPECT_TRUE(j.b_ExcluiLote->Enabled());

    // Two bags of 40 kg and twenty packs of 1 kg make the item's 100 kg.
    Preenche(j, 0, "2", "17/03/2027", "SJ-40-01");
    EXPECT_EQ(j.DBGrid2->CellText(0, 4), "2,000");
    EXPECT_EQ(j.txtTotalLote->Caption(), "80,000");
    Preenche(j, 1, "20", "30/09/2027", "SJ-01-07");
    EXPECT_EQ(j.txtTotalLote->Caption(), "100,000");
    testsupport::Screenshot(j, "item_entrada_lote_validade");
    // The detail window's save of the item counts them in kilos too.
    vcl::UserClick(j.B_Grava);
    EXPECT_NE(j.ModalResult(), vcl::mrNone);
  });
  EXPECT_EQ(Lotes(), "68701|2|17/03/2027|SJ-40-01;68702|20|30/09/2027|SJ-01-07;");
}

TEST_F(LoteJanelaItemTest, ChoosingTheTabAgainGeneratesTheLotsThatAreMissing) {
  // An import category shows its tab beside the lots.
  Exec(
      "UPDATE ZELTA_MAT.CATEGORIA_NOTA_ENTRADA SET IMPORTACAO = 1"
      " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :C",
      {{"C", hostdb::kCategoriaLoteValidadeDemo}});
  QuantidadeItem(0);
  NoItem([&](Janela& j) {
    ASSERT_EQ(j.PageControl1->ActivePage(), j.TabLoteValidade);
    ASSERT_EQ(j.DBGrid2->RowCount(), 2);
    Exec("DELETE FROM ZELTA_MAT.LOTE_VALIDADE WHERE SEQUENCIAL_ITEM_ENTRADA = :I", {{"I", Item()}});
    ASSERT_TRUE(j.PageControl1->UserSelectTab(j.TS_Importacao));
    ASSERT_TRUE(j.PageControl1->UserSelectTab(j.TabLoteValidade));
    EXPECT_EQ(j.DBGrid2->RowCount(), 2);
    // With lots there, nothing more.
    ASSERT_TRUE(j.PageControl1->UserSelectTab(j.TS_Importacao));
    ASSERT_TRUE(j.PageControl1->UserSelectTab(j.TabLoteValidade));
    EXPECT_EQ(j.DBGrid2->RowCount(), 2);
  });
  EXPECT_EQ(Lotes(), "") << "the close drops lots without quantity";
}

// Each check in turn on the pack's lot, as the clerk corrects the row she was refused (the row
// keeps what she typed, and leaving a filled row's quantity or expiry posts it); the server's
// clock reads 16/03/2026 09:30.
TEST_F(LoteJanelaItemTest, ALotIsCheckedBeforeItIsStored) {
  QuantidadeItem(5);
  struct Caso {
    std::vector<std::pair<int, const char*>> celulas;  // typed in turn, each left with Enter
    const char* mensagem;                              // null: stored
    int coluna;                                        // where the grid is left
  } const casos[] = {
      {{{kQtde, "5"}, {kValidade, "16/03/2026"}, {kLoteFabrica, ""}},
       "Número do Lote não pode ser nulo! ", kLoteFabrica},
      {{{kLoteFabrica, "SJ-1"}}, "Data de Validade tem que ser maior que a Data Atual !",
       kValidade},
      {{{kValidade, ""}, {kLoteFabrica, "SJ-1"}}, "Data de Validade não pode ser nula! ",
       kValidade},
      {{{kQtde, "0"}, {kValidade, "17/03/2026"}}, "Quantidade do Lote não pode ser zero! ", kQtde},
      {{{kQtde, "5"}}, nullptr, kValidade},
  };
  NoItem([&](Janela& j) {
    ASSERT_EQ(j.DBGrid2->RowCount(), 2);
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.mensagem ? c.mensagem : "gravado");
      if (c.mensagem) dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk, c.mensagem);
      for (const auto& [coluna, texto] : c.celulas) j.DBGrid2->UserEditCell(1, coluna, texto);
      EXPECT_EQ(dialogos.Pending(), 0);
      EXPECT_EQ(j.DBGrid2->SelectedIndex(), c.coluna);
      EXPECT_EQ(Lotes(), c.mensagem ? "68701|0|<null>|<null>;68702|0|<null>|<null>;"
                                    : "68701|0|<null>|<null>;68702|5|17/03/2026|SJ-1;");
    }
  });
  EXPECT_EQ(Lotes(), "68702|5|17/03/2026|SJ-1;");
}

// Ten units: a lot of 6, then one of 5 is refused before anything of it is written, and the
// window stays open until the lots make 10.
TEST_F(LoteJanelaItemTest, ALotAboveTheNoteQuantityIsRefusedAndTheCloseWaitsForTheTotal) {
  QuantidadeItem(10);
  bool reaberta = false;
  NoItem([&](Janela& j) {
    ASSERT_EQ(j.DBGrid2->RowCount(), 2);
    Preenche(j, 1, "6", "17/03/2027", "PC-6");
    EXPECT_EQ(j.txtTotalLote->Caption(), "6,000");
    Adiciona(j, hostdb::kProdutoPacoteLoteDemo);
    ASSERT_EQ(j.DBGrid2->RowCount(), 3);
    EXPECT_EQ(j.DBGrid2->CurrentRow(), 2);
    EXPECT_EQ(j.DBGrid2->SelectedIndex(), kQtde);
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                    "Quantidade do Lote não pode ser maior que a Quantidade da Nota !");
    Preenche(j, 2, "5", "17/03/2027", "PC-5");
    EXPECT_EQ(Lotes(), "68701|0|<null>|<null>;68702|6|17/03/2027|PC-6;68702|0|<null>|<null>;");
    EXPECT_EQ(j.txtTotalLote->Caption(), "6,000");

    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk, kDivergente);
    dialogos.Modal("F_Nota_Entrada_Detalhe_Item_Novo", [&](vcl::TForm&) {
      reaberta = true;
      Preenche(j, 2, "4", "17/03/2027", "PC-4");
      EXPECT_EQ(j.txtTotalLote->Caption(), "10,000");
      dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrNo, kDadosAlterados);
      vcl::UserClick(j.B_Sair);
    });
    vcl::UserClick(j.B_Sair);
  });
  EXPECT_TRUE(reaberta);
  EXPECT_EQ(Lotes(), "68702|6|17/03/2027|PC-6;68702|4|17/03/2027|PC-4;");
}

// A material sold by the piece in its own unit lists only its other products.
TEST_F(LoteJanelaItemTest, AdicionaListsTheProductsByTheMaterialsOwnUnit) {
  NoItem([&](Janela& j) {
    Adiciona(j, hostdb::kProdutoSacoLoteDemo, 2);
    Exec(
        "INSERT INTO ZELTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, UNIDADE,"
        " CODIGO_UNIDADE_MEDIDA, CODIGO_MATERIAL, QUANTIDADE_CAIXA)"
        " VALUES (68703, '68703', 'SEMENTE DE SOJA A GRANEL', 'KG', 'KG', :M, 1)",
        {{"M", hostdb::kMaterialLoteValidadeDemo}});
    Adiciona(j, hostdb::kProdutoPacoteLoteDemo, 2);
    ASSERT_EQ(j.DBGrid2->RowCount(), 4);
    EXPECT_EQ(j.DBGrid2->CellText(3, 2), "SEMENTE DE SOJA PACOTE 1 KG");
    // The item's 100 kg on the generated lots; the added ones, left empty, go at the close.
    Preenche(j, 0, "2", "17/03/2027", "SJ-40-01");
    Preenche(j, 1, "20", "17/03/2027", "SJ-01-01");
  });
  EXPECT_EQ(Lotes(), "68701|2|17/03/2027|SJ-40-01;68702|20|17/03/2027|SJ-01-01;");
}

// Origin "R": the clerk dates the lots and changes nothing else.
TEST_F(LoteJanelaItemTest, ANoteOfOriginROnlyDatesItsLots) {
  Exec("UPDATE ZELTA_MAT.NOTA_ENTRADA SET ORIGEM = 'R' WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
       {{"N", nota}});
  Exec(
      "INSERT INTO ZELTA_MAT.LOTE_VALIDADE (ID_LOTE_VALIDADE, SEQUENCIAL_ITEM_ENTRADA,"
      " SEQUENCIAL_PRODUTO, QUANTIDADE, DATA_VALIDADE, NUMERO_LOTE_FABRICA)"
      " VALUES (990101, :I, :P, 100, :D, 'SJ-R')",
      {{"I", Item()}, {"P", hostdb::kProdutoPacoteLoteDemo}, {"D", rtl::EncodeDate(2027, 3, 17)}});
  NoItem([&](Janela& j) {
    ASSERT_EQ(j.DBGrid2->RowCount(), 1);
    EXPECT_FALSE(j.b_AdicionaLote->Enabled());
    EXPECT_FALSE(j.b_ExcluiLote->Enabled());
    EXPECT_TRUE(j.b_ModificaLote->Enabled());
    EXPECT_TRUE(j.Panel1->Enabled());
    EXPECT_FALSE(j.TabSheet2->Enabled());
    for (int i = 0; i < j.DBGrid2->ColumnCount(); ++i)
      EXPECT_EQ(j.DBGrid2->Columns(i)->ReadOnly, i != kValidade) << i;
    vcl::UserClick(j.b_ModificaLote);
    Preenche(j, 0, "3", "20/03/2027", "OUTRO");
  });
  EXPECT_EQ(Lotes(), "68702|100|20/03/2027|SJ-R;");
}

// Another clerk changes or deletes the bag's lot while this clerk types it: her post is
// reported, nothing of it is written, and the grid shows the lots as they are stored now.
struct LoteDeOutroUsuario {
  const char* nome;
  const char* outro;     // what the other workstation writes to the bag's lot
  int linhas;            // the grid after the report
  const char* pacotes;   // what the clerk then types for the packs to make the 100 kg
  const char* lotes;     // stored at the end
};

void PrintTo(const LoteDeOutroUsuario& c, std::ostream* os) { *os << c.nome; }

class LoteOutroUsuarioTest : public LoteJanelaItemTest,
                             public ::testing::WithParamInterface<LoteDeOutroUsuario> {};

TEST_P(LoteOutroUsuarioTest, ALotChangedMeanwhileByAnotherClerkIsReportedNotOverwritten) {
  const LoteDeOutroUsuario& c = GetParam();
  std::unique_ptr<data::TDatabase> outra = db().OpenSecondConnection();
  NoItem([&](Janela& j) {
    ASSERT_EQ(j.DBGrid2->RowCount(), 2);
    const rtl::Variant item = Item();
    outra->StartTransaction();
    if (c.linhas == 2)
      hostdb::Exec(*outra, c.outro,
                   {{"I", item}, {"P", hostdb::kProdutoSacoLoteDemo},
                    {"D", rtl::EncodeDate(2027, 3, 17)}});
    else
      hostdb::Exec(*outra, c.outro, {{"I", item}, {"P", hostdb::kProdutoSacoLoteDemo}});
    outra->Commit();
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                    "O lote foi alterado ou excluído por outro usuário. Os lotes foram lidos "
                    "novamente; confira e digite outra vez.");
    Preenche(j, 0, "2", "17/03/2027", "SJ-40-01");
    EXPECT_EQ(dialogos.Pending(), 0);
    ASSERT_EQ(j.DBGrid2->RowCount(), c.linhas);
    if (c.linhas == 2) {
      EXPECT_EQ(j.DBGrid2->CellText(0, kLoteFabrica), "OUTRO-1");
      EXPECT_EQ(j.txtTotalLote->Caption(), "40,000");
    }
    Preenche(j, c.linhas - 1, c.pacotes, "30/09/2027", "SJ-01-07");
    EXPECT_EQ(j.txtTotalLote->Caption(), "100,000");
    vcl::UserClick(j.B_Grava);
    EXPECT_NE(j.ModalResult(), vcl::mrNone);
  });
  EXPECT_EQ(Lotes(), c.lotes);
  EXPECT_EQ(dialogos.Pending(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, LoteOutroUsuarioTest,
    ::testing::Values(
        LoteDeOutroUsuario{"Alterado",
                           "UPDATE ZELTA_MAT.LOTE_VALIDADE SET QUANTIDADE = 1, DATA_VALIDADE = :D,"
                           " NUMERO_LOTE_FABRICA = 'OUTRO-1' WHERE SEQUENCIAL_ITEM_ENTRADA = :I"
                           " AND SEQUENCIAL_PRODUTO = :P",
                           2, "60", "68701|1|17/03/2027|OUTRO-1;68702|60|30/09/2027|SJ-01-07;"},
        LoteDeOutroUsuario{"Excluido",
                           "DELETE FROM ZELTA_MAT.LOTE_VALIDADE WHERE SEQUENCIAL_ITEM_ENTRADA = :I"
                           " AND SEQUENCIAL_PRODUTO = :P",
                           1, "100", "68702|100|30/09/2027|SJ-01-07;"}),
    [](const ::testing::TestParamInfo<LoteDeOutroUsuario>& i) { return i.param.nome; });
