// The tab "Histórico do Bem" of an inbound note, as a clerk works it: only the equipment the
// note's items are charged to is offered or accepted, an empty field is refused like an unknown
// code, and an entry whose equipment lost its charge on the note is not saved.
#include "frame/search/U_PesquisaGlobal.h"
#include "hostdb/demo/inbound/DemoHistoricoBem.h"
#include "hostdb/demo/inbound/DemoItensEntrada.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Historico_Equipamento_Novo.h"
#include "tests/inbound/NotasEntradaFixture.h"

namespace {

class HistoricoBemNotaEntradaTest : public NotasEntradaTest {
 public:
  HistoricoBemNotaEntradaTest() {
    // The demo's maintenance purchase, whose category asks for the items' equipment: the tab
    // is shown.
    nota = Chave(hostdb::kNotaRateioPorItemDemo);
    // The note's item is charged to the truck; the compressor is not charged on this note.
    Exec(
        "INSERT INTO ZELTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA (ID_OBJETO_CUSTO_ITEM_ENTRADA,"
        " SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, CODIGO_EMPENHO,"
        " CODIGO_OBJETO_CUSTO, VALOR, ID_BEM)"
        " SELECT 69491, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, :E, :O,"
        " VALOR_MERCADORIA, 69401 FROM ZELTA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
        {{"N", nota},
         {"E", hostdb::kEmpenhoManutencaoDemo},
         {"O", hostdb::kObjetoCustoFrotaDemo}});
  }
  void NoDialogo(const std::function<void(TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo&)>& f) {
    dialogos.Modal("F_Nota_Entrada_Detalhe_Historico_Equipamento_Novo", [f](vcl::TForm& form) {
      auto& h = dynamic_cast<TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo&>(form);
      f(h);
      if (h.ModalResult() != vcl::mrNone) return;
      h.Cancela();
      h.SetModalResult(vcl::mrCancel);
    });
  }
  // The note's stored entries: equipment|text; ...
  std::string Guardado() {
    data::TQuery q(&db());
    q.SetSQLText(
        "SELECT ID_BEM, OBSERVACOES FROM ZELTA_MAT.HISTORICO_NOTA_EQUIPAMENTO"
        " WHERE SEQUENCIAL_NOTA_ENTRADA = :N ORDER BY ID_HISTORICO_NOTA_EQUIPAMENTO");
    q.ParamByName("N")->SetValue(nota);
    std::string s;
    for (q.Open(); !q.Eof(); q.Next())
      s += q.Fields()[0]->AsString() + "|" + q.Fields()[1]->AsString() + ";";
    return s;
  }
  // A memo keeps its caret when entered: the clerk selects what it holds and types over it.
  static void Observa(TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo& h, const std::string& t) {
    vcl::UserReplaceText(h.DBMemo1, t);
  }
  std::int64_t nota = 0;
};

}  // namespace

TEST_F(HistoricoBemNotaEntradaTest, OnlyEquipmentChargedOnTheNoteIsOfferedOrAccepted) {
  Abre();
  NoDetalhe(hostdb::kNotaRateioPorItemDemo, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    ASSERT_TRUE(d.TabSheetEquipamento->TabVisible());
    ASSERT_TRUE(d.PageControl1->UserSelectTab(d.TabSheetEquipamento));
    ASSERT_TRUE(d.b_AdicionaHistorico->Enabled());
    NoDialogo([&](TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo& h) {
      EXPECT_EQ(h.Caption(), "Detalhes Histórico do Equipamento");
      // The picker offers the truck alone.
      dialogos.Modal("F_PesquisaGlobal", [](vcl::TForm& f) {
        auto& p = dynamic_cast<TF_PesquisaGlobal&>(f);
        std::vector<std::int64_t> oferecidos;
        for (p.Query->First(); !p.Query->Eof(); p.Query->Next())
          oferecidos.push_back(p.Query->Fields()[0]->AsInteger());
        EXPECT_EQ(oferecidos, std::vector<std::int64_t>{hostdb::kBemCaminhaoDemo});
        p.Query->First();
        vcl::UserClick(p.B_OK);
      });
      vcl::UserClick(h.b_equipamento);
      EXPECT_EQ(h.DBEdit4->Text(), "69401");
      EXPECT_EQ(h.DBText1->Caption(), "CAMINHÃO VOLVO FH 540 6X4");
      // Equipment of the company not charged on this note, and nothing at all, are refused.
      for (const char* digitado : {"69402", ""}) {
        dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                        "Bem Inválido! Não existe lançamento para o mesmo nesta nota !");
        Digita(h.DBEdit4, digitado);
        EXPECT_EQ(h.ActiveControl(), h.DBEdit4) << digitado;
      }
      Digita(h.DBEdit4, "69401");
      Observa(h, "Troca de pneus do eixo traseiro na entrega desta nota.");
      testsupport::Screenshot(h, "nota_entrada_historico_equipamento");
      vcl::UserClick(h.B_Grava);
    });
    vcl::UserClick(d.b_AdicionaHistorico);
    EXPECT_EQ(Guardado(), "69401|Troca de pneus do eixo traseiro na entrega desta nota.;");
    ASSERT_EQ(d.viewHistoricoEquip->ViewRowCount(), 1);
    EXPECT_EQ(d.viewHistoricoEquip->CellText(0, 0), "69401");
    EXPECT_EQ(d.viewHistoricoEquip->CellText(0, 1), "CAMINHÃO VOLVO FH 540 6X4");
    testsupport::Screenshot(d, "nota_entrada_historico_bem");

    // Changed, then deleted.
    NoDialogo([&](TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo& h) {
      Observa(h, "Pneus trocados e alinhamento feito.");
      vcl::UserClick(h.B_Grava);
    });
    vcl::UserClick(d.b_ModificaHist);
    EXPECT_EQ(Guardado(), "69401|Pneus trocados e alinhamento feito.;");
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrYes, "Deseja excluir registro?");
    vcl::UserClick(d.b_ExcluiHistorico);
    EXPECT_EQ(Guardado(), "");
    EXPECT_EQ(d.viewHistoricoEquip->ViewRowCount(), 0);
  });
  EXPECT_EQ(dialogos.Pending(), 0);
}

TEST_F(HistoricoBemNotaEntradaTest, AnEntryWhoseEquipmentLostItsItemLineIsNotSaved) {
  Abre();
  NoDetalhe(hostdb::kNotaRateioPorItemDemo, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    ASSERT_TRUE(d.PageControl1->UserSelectTab(d.TabSheetEquipamento));
    NoDialogo([&](TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo& h) {
      Digita(h.DBEdit4, "69401");
      Observa(h, "Revisão dos freios.");
      // Meanwhile the item the truck was charged on leaves the note.
      Exec("DELETE FROM ZELTA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
           {{"N", nota}});
      dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                      "Bem Inválido! Não existe lançamentos para o mesmo nesta nota !");
      vcl::UserClick(h.B_Grava);
      EXPECT_EQ(h.ModalResult(), vcl::mrNone);
      EXPECT_EQ(h.ActiveControl(), h.DBEdit4);
    });
    vcl::UserClick(d.b_AdicionaHistorico);
  });
  EXPECT_EQ(Guardado(), "");
  EXPECT_EQ(dialogos.Pending(), 0);
}

TEST_F(HistoricoBemNotaEntradaTest, AnEntryAnotherClerkDeletedIsReportedAndNotWrittenBack) {
  Exec(
      "INSERT INTO ZELTA_MAT.HISTORICO_NOTA_EQUIPAMENTO (ID_HISTORICO_NOTA_EQUIPAMENTO, ID_BEM,"
      " SEQUENCIAL_NOTA_ENTRADA, OBSERVACOES) VALUES (69495, 69401, :N, 'Revisão de 100 mil km.')",
      {{"N", nota}});
  Abre();
  NoDetalhe(hostdb::kNotaRateioPorItemDemo, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    ASSERT_TRUE(d.PageControl1->UserSelectTab(d.TabSheetEquipamento));
    ASSERT_EQ(d.viewHistoricoEquip->ViewRowCount(), 1);
    NoDialogo([&](TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo& h) {
      Observa(h, "Revisão de 100 mil km com troca de óleo.");
      std::unique_ptr<data::TDatabase> outra = db().OpenSecondConnection();
      outra->StartTransaction();
      hostdb::Exec(*outra,
                   "DELETE FROM ZELTA_MAT.HISTORICO_NOTA_EQUIPAMENTO"
                   " WHERE ID_HISTORICO_NOTA_EQUIPAMENTO = 69495");
      outra->Commit();
      // The error window tells the clerk; the dialog stays open on the entry.
      vcl::UserClick(h.B_Grava);
      ASSERT_EQ(erros.size(), 1u);
      EXPECT_EQ(erros[0], "O histórico foi excluído por outro usuário. Feche e abra a nota novamente.");
      erros.clear();
      EXPECT_EQ(h.ModalResult(), vcl::mrNone);
    });
    vcl::UserClick(d.b_ModificaHist);
    EXPECT_EQ(d.viewHistoricoEquip->ViewRowCount(), 0) << "the list shows what the note holds";
  });
  EXPECT_EQ(Guardado(), "");
  EXPECT_EQ(dialogos.Pending(), 0);
}
