// The tab "Distribuição Financeira" of the inbound item window, reached as a clerk reaches it:
// the note from the list, its item with "Modificar", the tab, then "Adiciona", "Modifica" and
// "Exclui   " through "Detalhes da Distribuição Financeira".
#include "hostdb/demo/inbound/DemoContabilEntrada.h"
#include "hostdb/demo/inbound/DemoDocumentosRelacionadosEntrada.h"
#include "hostdb/demo/inbound/DemoHistoricoBem.h"
#include "hostdb/demo/inbound/DemoItensEntrada.h"
#include "hostdb/demo/inbound/DemoMaterialItemEntrada.h"
#include "platform/rtl/SysUtils.h"
#include "tests/inbound/item/JanelaItemDistribuicao.h"

namespace {

class DistribuicaoJanelaItemTest : public JanelaItemDistribuicao {
 public:
  DistribuicaoJanelaItemTest() { CompraPorItem(); }
  void NoItem(const std::function<void(Janela&)>& f) { JanelaItemDistribuicao::NoItem(hostdb::kNotaRateioPorItemDemo, f); }
};

// The demo as it is: its purchase for maintenance distributes each item.
using RateioPorItemDemoTest = JanelaItemDistribuicao;

}  // namespace

TEST_F(DistribuicaoJanelaItemTest, TheClerkAddsChangesAndDeletesALineFromTheItemsTab) {
  NoItem([&](Janela& j) {
    ASSERT_TRUE(j.TabSheet2->TabVisible());
    ASSERT_EQ(j.PageControl1->ActivePage(), j.TabSheet2);
    EXPECT_TRUE(j.b_add_obj_custo_empenho->Enabled());
    EXPECT_FALSE(j.b_modify_obj_custo_empenho->Enabled()) << "nothing to change yet";
    EXPECT_FALSE(j.b_exc_obj_custo_empenho->Enabled());
    EXPECT_EQ(j.viewDistribuicao->Columns(2)->Caption, "Empenho");
    for (int i = 6; i < j.viewDistribuicao->ColumnCount(); ++i)
      EXPECT_FALSE(j.viewDistribuicao->Columns(i)->Visible()) << "no fuel, no service order";

    // Half of the item to the truck: its cost object comes with it.
    NoDialogo([&](Dialogo& d) {
      EXPECT_TRUE(d.DBEdit4->Visible());
      EXPECT_EQ(d.DBEdit3->Text(), "1250") << "the whole item is proposed";
      Digita(d.DBEdit3, "500");
      Digita(d.DBEdit2, std::to_string(hostdb::kEmpenhoManutencaoDemo));
      Digita(d.DBEdit4, std::to_string(hostdb::kBemCaminhaoDemo));
      EXPECT_EQ(d.txtObjetoCusto->Caption(), "Manutenção da frota própria");
      EXPECT_EQ(d.txtADistribuir->Caption(), "1.250,00") << "the total counts stored lines";
      vcl::UserClick(d.B_Grava);
    });
    vcl::UserClick(j.b_add_obj_custo_empenho);
    EXPECT_EQ(Guardadas("CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, VALOR, ID_BEM"),
              "69441|69431|500|69401;");
    ASSERT_EQ(j.viewDistribuicao->ViewRowCount(), 1);
    EXPECT_EQ(j.viewDistribuicao->CellText(0, 3), "Manutenção de veículos e máquinas");
    EXPECT_EQ(j.viewDistribuicao->FooterSummaryText(0), "500,00");
    EXPECT_TRUE(j.b_modify_obj_custo_empenho->Enabled());
    EXPECT_FALSE(j.DBEdit1->Enabled()) << "a distributed item keeps its material";
    testsupport::Screenshot(j, "item_entrada_distribuicao");

    // The line takes the whole item.
    NoDialogo([&](Dialogo& d) {
      EXPECT_EQ(d.txtADistribuir->Caption(), "750,00");
      Digita(d.DBEdit3, "1250");
      vcl::UserClick(d.B_Grava);
    });
    vcl::UserClick(j.b_modify_obj_custo_empenho);
    EXPECT_EQ(Guardadas("VALOR"), "1250;");
    // Nothing is left for another line.
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk, "Não há mais Saldo a ser Distribuído!!!");
    vcl::UserClick(j.b_add_obj_custo_empenho);
  });
  EXPECT_EQ(dialogos.Pending(), 0);
}

TEST_F(DistribuicaoJanelaItemTest, AnItemDistributedInPartIsStillLeftWithNo) {
  NoItem([&](Janela& j) {
    NoDialogo([&](Dialogo& d) {
      Digita(d.DBEdit3, "500");
      Digita(d.DBEdit2, std::to_string(hostdb::kEmpenhoManutencaoDemo));
      Digita(d.DBEdit4, std::to_string(hostdb::kBemCaminhaoDemo));
      vcl::UserClick(d.B_Grava);
    });
    vcl::UserClick(j.b_add_obj_custo_empenho);
    ASSERT_EQ(Guardadas("VALOR"), "500;");
    if (j.MainTable->State() == data::dsBrowse) j.MainTable->Edit();
    // The short distribution is told, and the window still closes without saving; the item
    // itself, unchanged, asks nothing.
    if (j.ItemAlterado())
      dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrNo,
                      "Dados alterados. Deseja gravar o registro?");
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                    "O total do rateio custo ( 500,00 ) não confere com o \r\nvalor da nota "
                    "( 1.250,00 ) !");
    vcl::UserClick(j.B_Sair);
    EXPECT_NE(j.ModalResult(), vcl::mrNone) << "left";
  });
  EXPECT_EQ(dialogos.Pending(), 0);
}

TEST_F(DistribuicaoJanelaItemTest, DeletingALineSetsItsTripExpenseFree) {
  Exec(
      "INSERT INTO ZELTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA (ID_OBJETO_CUSTO_ITEM_ENTRADA,"
      " SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, CODIGO_EMPENHO,"
      " CODIGO_OBJETO_CUSTO, VALOR, ID_BEM)"
      " SELECT 69492, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, :E, :O,"
      " VALOR_MERCADORIA, 69401 FROM ZELTA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
      {{"N", nota}, {"E", hostdb::kEmpenhoManutencaoDemo}, {"O", hostdb::kObjetoCustoFrotaDemo}});
  Exec("INSERT INTO ZELTA_FIS.CTE_VIAGEM_DESPESA (ID_CTE_VIAGEM_DESPESA,"
       " ID_OBJETO_CUSTO_ITEM_ENTRADA, DESCRICAO, VALOR) VALUES (69493, 69492, 'Pedágio', 1250)");
  NoItem([&](Janela& j) {
    ASSERT_EQ(j.viewDistribuicao->ViewRowCount(), 1);
    // The trip expense's line opens only to be looked at.
    NoDialogo([&](Dialogo& d) {
      EXPECT_FALSE(d.DBEdit2->Enabled());
      EXPECT_FALSE(d.b_empenho->Enabled());
      testsupport::Screenshot(d, "distribuicao_item_viagem_pela_janela");
    });
    vcl::UserClick(j.b_modify_obj_custo_empenho);
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrYes, "Deseja excluir registro?");
    vcl::UserClick(j.b_exc_obj_custo_empenho);
    EXPECT_EQ(Guardadas("VALOR"), "");
    EXPECT_EQ(j.viewDistribuicao->ViewRowCount(), 0);
    EXPECT_FALSE(j.b_exc_obj_custo_empenho->Enabled());
    EXPECT_TRUE(j.DBEdit1->Enabled()) << "an item without lines may take another material";
    // The whole item on a line of its own again, so that the item can be left.
    NoDialogo([&](Dialogo& d) {
      Digita(d.DBEdit2, std::to_string(hostdb::kEmpenhoManutencaoDemo));
      Digita(d.DBEdit4, std::to_string(hostdb::kBemCaminhaoDemo));
      vcl::UserClick(d.B_Grava);
    });
    vcl::UserClick(j.b_add_obj_custo_empenho);
  });
  EXPECT_EQ(Guardadas("VALOR, CODIGO_OBJETO_CUSTO"), "1250|69431;");
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA"
                   " WHERE ID_OBJETO_CUSTO_ITEM_ENTRADA = 69492")
                .AsInteger(),
            0);
  EXPECT_TRUE(Scalar("SELECT ID_OBJETO_CUSTO_ITEM_ENTRADA FROM ZELTA_FIS.CTE_VIAGEM_DESPESA"
                     " WHERE ID_CTE_VIAGEM_DESPESA = 69493")
                  .IsNull());
  EXPECT_EQ(dialogos.Pending(), 0);
}

TEST_F(DistribuicaoJanelaItemTest, FuelAndServiceOrderColumnsShowWhereTheCategoryAsksForThem) {
  Exec("UPDATE ZELTA_MAT.ITEM_ENTRADA SET CODIGO_MATERIAL = :M WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
       {{"M", hostdb::kMaterialCombustivelDemo}, {"N", nota}});
  Exec("UPDATE ZELTA_MAT.CATEGORIA_NOTA_ENTRADA SET EXIGE_OS_MNT_APLICACAO_DIRETA = 1,"
       " TIPO_OS_APLICACAO_DIRETA = 'F' WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :C",
       {{"C", hostdb::kCategoriaRateioPorItemDemo}});
  // The item already distributed in full, on the truck's open order.
  Exec(
      "INSERT INTO ZELTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA (ID_OBJETO_CUSTO_ITEM_ENTRADA,"
      " SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, CODIGO_EMPENHO,"
      " CODIGO_OBJETO_CUSTO, VALOR, ID_BEM, QUANTIDADE_COMBUSTIVEL, KM_ATUAL, NUM_OS_FROTAS,"
      " QUANTIDADE_OS_MANUTENCAO)"
      " SELECT 69494, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, :E, :O,"
      " VALOR_MERCADORIA, 69401, 300, 182400, :OS, QUANTIDADE"
      " FROM ZELTA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
      {{"N", nota},
       {"E", hostdb::kEmpenhoManutencaoDemo},
       {"O", hostdb::kObjetoCustoFrotaDemo},
       {"OS", hostdb::kOrdemFrotaAbertaDemo}});
  NoItem([&](Janela& j) {
    ASSERT_EQ(j.viewDistribuicao->ViewRowCount(), 1);
    EXPECT_EQ(j.viewDistribuicao->CellText(0, 7), "182.400");
    EXPECT_EQ(j.viewDistribuicao->CellText(0, 8), std::to_string(hostdb::kOrdemFrotaAbertaDemo));
    std::vector<std::string> colunas;
    for (int i = 0; i < j.viewDistribuicao->ColumnCount(); ++i)
      if (j.viewDistribuicao->Columns(i)->Visible())
        colunas.push_back(j.viewDistribuicao->Columns(i)->Caption);
    EXPECT_EQ(colunas, (std::vector<std::string>{"Objeto Custo", "Descrição", "Empenho",
                                                 "Descrição", "Bem", "Valor", "Qtde. Comb",
                                                 "Km Atual", "OS", "Qtde. OS"}));
  });
  EXPECT_EQ(dialogos.Pending(), 0);
}

TEST_F(DistribuicaoJanelaItemTest, AClosedNotesDistributionIsOnlyLookedAt) {
  Exec(
      "INSERT INTO ZELTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA (ID_OBJETO_CUSTO_ITEM_ENTRADA,"
      " SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, CODIGO_EMPENHO,"
      " CODIGO_OBJETO_CUSTO, VALOR, ID_BEM)"
      " SELECT 69496, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, :E, :O,"
      " VALOR_MERCADORIA, 69401 FROM ZELTA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
      {{"N", nota}, {"E", hostdb::kEmpenhoManutencaoDemo}, {"O", hostdb::kObjetoCustoFrotaDemo}});
  Exec("UPDATE ZELTA_MAT.NOTA_ENTRADA SET SITUACAO = 'F' WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
       {{"N", nota}});
  NoItem([&](Janela& j) {
    ASSERT_EQ(j.viewDistribuicao->ViewRowCount(), 1);
    for (vcl::TButton* b : {j.b_add_obj_custo_empenho, j.b_modify_obj_custo_empenho,
                            j.b_exc_obj_custo_empenho, j.btnDespesa})
      EXPECT_FALSE(b->Enabled()) << b->Name();
    vcl::UserClick(j.B_Sair);
  });
  EXPECT_EQ(Guardadas("VALOR"), "1250;");
  EXPECT_EQ(dialogos.Pending(), 0);
}

TEST_F(RateioPorItemDemoTest, TheMaintenancePurchaseIsDistributedThroughItsItem) {
  nota = Chave(hostdb::kNotaRateioPorItemDemo);
  NoItem(hostdb::kNotaRateioPorItemDemo, [&](Janela& j) {
    ASSERT_TRUE(j.TabSheet2->TabVisible());
    EXPECT_EQ(j.TabSheet2->Caption(), "Distribuição Financeira");
    NoDialogo([&](Dialogo& d) {
      EXPECT_EQ(d.DBEdit3->Text(), "1250") << "the whole item is proposed";
      Digita(d.DBEdit2, std::to_string(hostdb::kEmpenhoManutencaoDemo));
      Digita(d.DBEdit4, std::to_string(hostdb::kBemCaminhaoDemo));
      EXPECT_EQ(d.txtObjetoCusto->Caption(), "Manutenção da frota própria");
      vcl::UserClick(d.B_Grava);
    });
    vcl::UserClick(j.b_add_obj_custo_empenho);
    EXPECT_EQ(j.viewDistribuicao->FooterSummaryText(0), "1.250,00");
  });
  EXPECT_EQ(Guardadas("CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, VALOR, ID_BEM"),
            "69441|69431|1250|69401;");
  EXPECT_EQ(dialogos.Pending(), 0);
}

TEST_F(RateioPorItemDemoTest, ANoteWithRelatedNotesTakesOnlyTheAccountsTheyWereChargedTo) {
  Exec("UPDATE ZELTA.CONFIG_ZELTA SET PLANO_CONTAS_UNIFICADO = 1");
  nota = Chave(hostdb::kNotaRateioPorItemDemo);
  const std::int64_t referenciada = Chave(hostdb::kNotaReferenciadaDemo);
  // The note refers to one whose distribution charged office supplies only.
  Exec("INSERT INTO ZELTA_MAT.NOTA_ENTRADA_CUSTO (ID_NOTA_ENTRADA_CUSTO, SEQUENCIAL_NOTA_ENTRADA,"
       " CODIGO_EMPENHO, CODIGO_CONTA_CONTABIL, VALOR, ORIGEM)"
       " VALUES (ZELTA_MAT.SQ_NOTA_ENTRADA_CUSTO.NEXTVAL, :N, :C, :C, 60, 'M')",
       {{"N", referenciada}, {"C", hostdb::kContaSemObjetoDemo}});
  Exec("INSERT INTO ZELTA_MAT.NOTA_ENTRADA_DOCUMENTOS (ID_NOTA_ENTRADA_DOCUMENTOS,"
       " SEQUENCIAL_NOTA_ENTRADA, TIPO, NOTA_ENTRADA_RELACIONADA, VALOR_RATEIO)"
       " VALUES (ZELTA_MAT.SQ_NOTA_ENTRADA_DOCUMENTOS.NEXTVAL, :N, 'E', :R, 60)",
       {{"N", nota}, {"R", referenciada}});
  NoItem(hostdb::kNotaRateioPorItemDemo, [&](Janela& j) {
    NoDialogo([&](Dialogo& d) {
      dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                      "Esta conta contábil pode não estar cadastrada, pode não estar ativa ou não "
                      "estar marcada como visível para o módulo financeiro! Verifique o cadastro "
                      "de Conta Contábil!");
      Digita(d.DBEdit2, std::to_string(hostdb::kContaTresObjetosDemo));
      EXPECT_EQ(d.ActiveControl(), d.DBEdit2) << "an account the related note was not charged to";
      d.DBEdit2->SelectAll();
      Digita(d.DBEdit2, std::to_string(hostdb::kContaSemObjetoDemo));
      EXPECT_EQ(d.txtEmpenho->Caption(), "Material de Escritório");
    });
    vcl::UserClick(j.b_add_obj_custo_empenho);
    // Nothing distributed: the item is left as a No leaves it, the short distribution told.
    if (j.ItemAlterado())
      dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrNo,
                      "Dados alterados. Deseja gravar o registro?");
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                    "O total do rateio custo ( 0,00 ) não confere com o \r\nvalor da nota "
                    "( 1.250,00 ) !");
    vcl::UserClick(j.B_Sair);
  });
  EXPECT_EQ(dialogos.Pending(), 0);
}


// In the unified chart the line's account must be the commitment's ledger account of the same
// commitment group: an account of that number kept under no group is refused at the save.
TEST_F(RateioPorItemDemoTest, TheLinesAccountMustBeOfItsCommitmentsGroup) {
  Exec("UPDATE ZELTA.CONFIG_ZELTA SET PLANO_CONTAS_UNIFICADO = 1");
  nota = Chave(hostdb::kNotaRateioPorItemDemo);
  struct Caso {
    const char* nome;
    bool semGrupo;  // the account taken out of its group
  } const casos[] = {{"do grupo do empenho", false}, {"sem grupo", true}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Exec("DELETE FROM ZELTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
         {{"N", nota}});
    Exec("UPDATE ZELTA_FIS.CONTA_CONTABIL SET CODIGO_GRUPO_EMPENHO = :G"
         " WHERE CODIGO_CONTA_CONTABIL = :C",
         {{"G", c.semGrupo ? rtl::Variant() : rtl::Variant(hostdb::kGrupoDespesasDemo)},
          {"C", hostdb::kContaSemObjetoDemo}});
    NoItem(hostdb::kNotaRateioPorItemDemo, [&](Janela& j) {
      NoDialogo([&](Dialogo& d) {
        Digita(d.DBEdit2, std::to_string(hostdb::kContaSemObjetoDemo));
        Digita(d.DBEdit4, std::to_string(hostdb::kBemCaminhaoDemo));
        if (c.semGrupo)
          dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                          "Conta Contábil inválida, não pertencente á empresa ou não visível no "
                          "Módulo Financeiro! É necessário configurá-la no cadastro de Plano de "
                          "Contas! ");
        vcl::UserClick(d.B_Grava);
        EXPECT_EQ(d.ModalResult() == vcl::mrNone, c.semGrupo);
      });
      vcl::UserClick(j.b_add_obj_custo_empenho);
      if (c.semGrupo) SaiComRateioParcial(j, "0,00");
    });
    EXPECT_EQ(Guardadas("CODIGO_EMPENHO, VALOR"),
              c.semGrupo ? "" : std::to_string(hostdb::kContaSemObjetoDemo) + "|1250;");
    EXPECT_EQ(dialogos.Pending(), 0);
  }
}

// On the demo's purchase, whose category distributes nothing by itself, "Aplicação Direta"
// brings the distribution tab and the item's description; unticked it takes them away, but
// not from an item already distributed.
TEST_F(RateioPorItemDemoTest, DirectApplicationBringsTheDistributionAndStaysWhileDistributed) {
  nota = Chave(45101);
  NoItem(45101, [&](Janela& j) {
    ASSERT_FALSE(j.TabSheet2->TabVisible());
    ASSERT_TRUE(j.cbTipoAplicacao->Enabled());
    vcl::UserClick(j.cbTipoAplicacao);
    EXPECT_TRUE(j.TabSheet2->TabVisible());
    EXPECT_TRUE(j.DBMemo1->Enabled());
    vcl::UserClick(j.cbTipoAplicacao);
    EXPECT_FALSE(j.TabSheet2->TabVisible());
    EXPECT_FALSE(j.DBMemo1->Enabled());
  });
  EXPECT_EQ(dialogos.Pending(), 0);
  // Distributed meanwhile: the option stays.
  Exec("UPDATE ZELTA_MAT.ITEM_ENTRADA SET APLICACAO_DIRETA = 1 WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
       {{"N", nota}});
  Exec("INSERT INTO ZELTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA (ID_OBJETO_CUSTO_ITEM_ENTRADA,"
       " SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, CODIGO_EMPENHO,"
       " CODIGO_OBJETO_CUSTO, VALOR)"
       " SELECT ZELTA_MAT.SQ_OBJETO_CUSTO_ITEM_ENTRADA.NEXTVAL, SEQUENCIAL_NOTA_ENTRADA,"
       " CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, :E, :O, 1250 FROM ZELTA_MAT.ITEM_ENTRADA"
       " WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
       {{"E", hostdb::kEmpenhoManutencaoDemo}, {"O", hostdb::kObjetoCustoFrotaDemo}, {"N", nota}});
  NoItem(45101, [&](Janela& j) {
    ASSERT_TRUE(j.TabSheet2->TabVisible());
    ASSERT_TRUE(j.cbTipoAplicacao->Checked());
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                    "Não é possível desabilitar esta opção, pois existe uma ou mais distribuições "
                    "financeiras relacionadas !");
    vcl::UserClick(j.cbTipoAplicacao);
    EXPECT_TRUE(j.cbTipoAplicacao->Checked());
    EXPECT_TRUE(j.TabSheet2->TabVisible());
  });
  EXPECT_EQ(Guardadas("VALOR"), "1250;");
  EXPECT_EQ(dialogos.Pending(), 0);
}

// ------------------------------------------- the warehouse of a note the dock received

namespace {

// The demo's purchase 6809, whose dock reception put its tape and its 150 boxes into the
// supplies warehouse.
class AlmoxarifadoRecepcaoTest : public JanelaItemDistribuicao {
 public:
  AlmoxarifadoRecepcaoTest() { nota = Chave(hostdb::kNotaRecepcaoFisicaDemo); }
  // Leaves an item of direct application still undistributed: the window tells so (an item of
  // no value excepted) and closes.
  void SaiSemRateio(Janela& j, const char* valor) {
    if (j.MainTable->State() == data::dsBrowse) j.MainTable->Edit();
    if (j.ItemAlterado())
      dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrNo,
                      "Dados alterados. Deseja gravar o registro?");
    if (valor)
      dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                      std::string("O total do rateio custo ( 0,00 ) não confere com o \r\nvalor da "
                                  "nota ( ") +
                          valor + " ) !");
    vcl::UserClick(j.B_Sair);
  }
};

}  // namespace

TEST_F(AlmoxarifadoRecepcaoTest, AReceivedMaterialTakesLinesOnlyInTheWarehouseThatReceivedIt) {
  const std::string emissao =
      rtl::FormatDateTime("dd/mm/yyyy", Scalar("SELECT DATA_EMISSAO FROM ZELTA_MAT.NOTA_ENTRADA"
                                               " WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                                               {{"N", nota}})
                                            .AsDateTime());
  struct Caso {
    const char* nome;
    int linha;                            // of the note's items grid; -1: a new item
    const char *material, *almoxarifado;  // the item's, as the window shows them
    const char* proposto;                 // by the distribution dialog; null: refused
    const char* valor;                    // the item's, told as the clerk leaves it
  } const casos[] = {
      {"no almoxarifado que recebeu", 1, "6891", "8871", "320", "320,00"},
      // The tape, another material received into the supplies warehouse, comes first on the
      // note: the boxes' own reception is what counts for them.
      {"material recebido em outro almoxarifado", 3, "6891", "8873", nullptr, "160,00"},
      {"material não recebido", 2, "6892", "8873", "170", "170,00"},
      {"sem material", -1, "", "", "0", nullptr},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    const bool novo = c.linha < 0;
    NoItem(
        hostdb::kNotaRecepcaoFisicaDemo,
        [&](Janela& j) {
          EXPECT_EQ(j.DBEdit1->Text(), c.material);
          EXPECT_EQ(j.DBEdit11->Text(), c.almoxarifado);
          // A new item is of direct application when the clerk ticks it.
          if (novo) vcl::UserClick(j.cbTipoAplicacao);
          ASSERT_TRUE(j.TabSheet2->TabVisible());
          if (c.proposto)
            NoDialogo([&](Dialogo& d) { EXPECT_EQ(d.DBEdit3->Text(), c.proposto); });
          else
            dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                            "O Almoxarifado: 8873 - ALMOXARIFADO DE MANUTENÇÃO está Divergente do "
                            "Almoxarifado 8871 - ALMOXARIFADO DE INSUMOS Informado nos Itens da "
                            "Nota: 6809 Série: 1 Emitida Dia: " +
                                emissao + " Por Favor, Verifique o Almoxarifado!");
          vcl::UserClick(j.b_add_obj_custo_empenho);
          EXPECT_EQ(dialogos.Pending(), 0);
          EXPECT_EQ(j.viewDistribuicao->ViewRowCount(), 0);
          if (!c.proposto) testsupport::Screenshot(j, "item_entrada_almoxarifado_recepcao");
          SaiSemRateio(j, c.valor);
        },
        c.linha);
    EXPECT_EQ(dialogos.Pending(), 0);
    EXPECT_EQ(Guardadas("VALOR"), "") << "nothing distributed";
  }
}
