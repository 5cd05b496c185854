// The inbound item window driven as a clerk: opened from the items tab of the detail window
// ("Adicionar" and "Modificar"), its panels and tabs set by the note, the save, the New
// button, the side-tab change that stores a new item, the close checks and its place on the
// screen; then the release switches and the tax edits' exits.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "frame/routines/U_ZELTA_Controles.h"
#include "hostdb/Demo.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Item_RegrasImposto.h"
#include "inbound/item/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "tests/inbound/NotasEntradaFixture.h"

namespace {

using Janela = TF_Nota_Entrada_Detalhe_Item_Novo;

constexpr const char* kDadosAlterados = "Dados alterados. Deseja gravar o registro?";

// A data edit the clerk can type into.
bool Digitavel(vcl::TDBEdit* e) {
  return e->Enabled() && !e->ReadOnly();
}

class ItemEntradaTest : public NotasEntradaTest {
 public:
  ItemEntradaTest() {
    RegistraJanelaItemEntradaNovo();
  }
  ~ItemEntradaTest() override {
    RegistraJanelaItemEntrada(nullptr);
  }

  // The note of the demo by its number, shown in the list and opened in the detail window;
  // there the clerk clicks "Modificar" (or "Adicionar") and `f` plays the item window. When
  // `f` leaves the window open it is closed with "&Sair", answering No to a pending change.
  void NoItem(std::int64_t numero, bool novo, const std::function<void(Janela&)>& f) {
    if (!lista) {
      Abre();
      for (vcl::TCheckBox* b : {lista->CkbFechadas, lista->CkbCanceladas, lista->CkbDenegadas})
        if (!b->Checked()) vcl::UserClick(b);
    }
    // The list reads the note again, as the case left it.
    vcl::UserClick(lista->btnLocaliza);
    NoDetalhe(numero, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
      dialogos.Modal("F_Nota_Entrada_Detalhe_Item_Novo", [&](vcl::TForm& form) {
        auto& j = dynamic_cast<Janela&>(form);
        f(j);
        j.AoVerificarSituacao = nullptr;  // the window serves the detail's next items too
        if (j.ModalResult() != vcl::mrNone) return;
        if (j.B_Grava->Enabled() && j.ItemAlterado())
          dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrNo, kDadosAlterados);
        vcl::UserClick(j.B_Sair);
      });
      ASSERT_TRUE((novo ? d.b_add_item : d.b_modifica_item)->Enabled());
      vcl::UserClick(novo ? d.b_add_item : d.b_modifica_item);
    });
  }
  void NaNota(std::int64_t numero, const std::string& coluna, const rtl::Variant& valor) {
    Exec("UPDATE ZELTA_MAT.NOTA_ENTRADA SET " + coluna + " = :V WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
         {{"V", valor}, {"N", Chave(numero)}});
  }
  std::int64_t Itens(std::int64_t numero) {
    return Scalar("SELECT COUNT(*) FROM ZELTA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                  {{"N", Chave(numero)}})
        .AsInteger();
  }
  double DoItem(std::int64_t numero, const std::string& coluna) {
    rtl::Variant v = Scalar(
        "SELECT MIN(" + coluna + ") FROM ZELTA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
        {{"N", Chave(numero)}});
    return v.IsNull() ? -1 : v.AsFloat();
  }
};

// ------------------------------------------------------------------------- opening

TEST_F(ItemEntradaTest, OpeningFollowsTheNoteAsATable) {
  struct Caso {
    const char* nome;
    const char* situacao;
    int importada;
    int pais;             // the company's country
    int estoque;          // the category's stock switch
    double descontoNota;  // the note's header discount
    // What the window shows.
    bool gravaNovo;     // "&Grava" and "&Novo" enabled
    bool material;      // the material, warehouse, quantity, unit value, discount and goods value
    bool unidade;       // the purchase unit, boxes and IPI value
    bool quantidades;   // quantity, unit value and discounts typed
    bool descontoItem;  // the item discount edits
    bool iva;           // the IVA tab alone, no credit boxes, 45-pixel stock box
  } casos[] = {
      {"aberta", "A", 0, 1058, 1, 0, true, true, true, true, true, false},
      {"fechada", "F", 0, 1058, 1, 0, false, false, false, false, false, false},
      {"aguardando análise", "O", 0, 1058, 1, 0, false, false, false, false, false, false},
      {"importada aberta", "A", 1, 1058, 1, 0, true, false, true, false, false, false},
      {"país 5860", "A", 0, 5860, 1, 0, true, true, true, true, true, true},
      {"sem pedido, boletim nem estoque", "A", 0, 1058, 0, 0, true, true, true, false, false,
       false},
      {"desconto no cabeçalho", "A", 0, 1058, 1, 25, true, true, true, true, false, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    NaNota(45101, "SITUACAO", std::string(c.situacao));
    NaNota(45101, "IMPORTADA", c.importada);
    NaNota(45101, "DESCONTOS", c.descontoNota);
    Exec("UPDATE ZELTA.CONFIG_ZELTA SET CODIGO_PAIS_EMPRESA = :P", {{"P", c.pais}});
    Exec(
        "UPDATE ZELTA_MAT.CATEGORIA_NOTA_ENTRADA SET ESTOQUE = :E"
        " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :C",
        {{"E", c.estoque}, {"C", hostdb::kCategoriaCompraDemo}});
    NoItem(45101, false, [&](Janela& j) {
      EXPECT_EQ(j.Caption(), "Detalhes Item Entrada");
      EXPECT_EQ(j.B_Grava->Enabled(), c.gravaNovo);
      EXPECT_EQ(j.B_Novo->Enabled(), c.gravaNovo);
      EXPECT_EQ(Digitavel(j.DBEdit14), c.material);
      EXPECT_FALSE(Digitavel(j.DBEdit11)) << "the warehouse of an existing item stays";
      for (vcl::TDBEdit* e : {j.DBEdit13, j.DBEdit3})
        EXPECT_EQ(Digitavel(e), c.material && c.quantidades) << e->Name();
      for (vcl::TDBEdit* e : {j.DBEdit12, j.DBEdit17})
        EXPECT_EQ(Digitavel(e), c.material && c.quantidades && c.descontoItem) << e->Name();
      EXPECT_EQ(Digitavel(j.DBEdit15), c.unidade);
      EXPECT_EQ(j.DBLookupComboBox1->Enabled() && !j.DBLookupComboBox1->ReadOnly(), c.unidade);
      EXPECT_FALSE(j.DBEdit1->Enabled()) << "an existing item keeps its material";
      EXPECT_FALSE(j.DBEdit10->Enabled()) << "the average cost is never typed";
      EXPECT_EQ(j.TabIVA->TabVisible(), c.iva);
      for (vcl::TTabSheet* t : {j.TabSheet10, j.TSICMSST, j.TabSheet12, j.TabSheet13, j.TabSheet14})
        EXPECT_EQ(t->TabVisible(), !c.iva) << t->Name();
      EXPECT_EQ(j.PageControl4->ActivePage(), c.iva ? j.TabIVA : j.TabSheet10);
      EXPECT_EQ(j.cbIcms->Visible(), !c.iva);
      EXPECT_EQ(j.GroupBox2->Height(), c.iva ? 45 : 89);
      if (c.iva) testsupport::Screenshot(j, "item_entrada_iva");
      if (!c.quantidades && c.estoque == 0) {
        EXPECT_EQ(j.MainTable->FieldByName("QUANTIDADE_CONVERSAO")->AsFloat(), 0);
      }
      if (!c.gravaNovo) {
        // Only looked at: "&Sair" closes without asking and keeps nothing.
        vcl::UserClick(j.B_Sair);
      }
    });
  }
}

// ----------------------------------------------------------------- new items and tabs

TEST_F(ItemEntradaTest, ANewItemIsStoredByASideTabChangeAndStaysInEdit) {
  // A category whose items make fixed assets and are distributed to cost objects shows the
  // distribution and asset tabs.
  Exec(
      "UPDATE ZELTA_MAT.CATEGORIA_NOTA_ENTRADA SET CONTROLE_PATRIMONIAL = 1,"
      " OPERACAO_CONTROLE_PATRIMONIAL = 'A', OBJETO_CUSTO_ITEM_NOTA_ENTRADA = 1"
      " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :C",
      {{"C", hostdb::kCategoriaCompraDemo}});
  // The item's distribution already given in full.
  Exec(
      "INSERT INTO ZELTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA (ID_OBJETO_CUSTO_ITEM_ENTRADA,"
      " SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, VALOR)"
      " VALUES (990101, :N, 5001, :A, 20)",
      {{"N", Chave(45101)}, {"A", hostdb::kAlmoxarifadoEntradaDemo}});
  const std::int64_t antes = Itens(45101);
  // The clerk types the CFOP and the IPI situation: a company that types its entry taxes.
  Exec("UPDATE ZELTA.CONFIG_ZELTA SET INICIO_IMPOSTO_ENTRADA_AUTO = NULL");
  NoItem(45101, true, [&](Janela& j) {
    data::TQuery& item = *j.MainTable;
    EXPECT_EQ(item.State(), data::dsInsert);
    EXPECT_TRUE(j.DBEdit1->Enabled());
    EXPECT_EQ(j.Height(), 742) << "the lower tabs make the window taller";
    testsupport::Screenshot(j, "item_entrada_novo");
    for (vcl::TDBEdit* e : {j.DBEdit1, j.DBEdit11, j.DBEdit13, j.DBEdit3, j.DBEdit4})
      ASSERT_TRUE(e->CanFocus()) << e->Name();
    Digita(j.DBEdit1, "5001");
    Digita(j.DBEdit11, std::to_string(hostdb::kAlmoxarifadoEntradaDemo));
    Digita(j.DBEdit13, "2");
    Digita(j.DBEdit3, "10");
    Digita(j.DBEdit4, "12");
    j.PageControl4->UserSelectTab(j.TabSheet12);
    EXPECT_EQ(j.ActiveControl(), j.DBEdit38) << "the IPI tab focuses its situation";
    Digita(j.DBEdit38, "049");
    j.PageControl4->UserSelectTab(j.TabSheet13);
    Digita(j.DBEdit51, "70");
    ASSERT_TRUE(j.TabSheet1->TabVisible());
    EXPECT_EQ(j.PageControl1->ActivePage(), j.TabSheet2) << "the distribution comes first";
    j.PageControl1->UserSelectTab(j.TabSheet1);
    EXPECT_EQ(item.State(), data::dsEdit) << "stored, and in edit again";
    EXPECT_EQ(Itens(45101), antes + 1);
    // No asset location yet: the clerk goes on.
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrYes,
                    "A soma das quantidades informada na aba Patrimônio->Localização->Objeto "
                    "Custo deverá ser igual a quantidade Compra do Item da Nota! Deseja continuar?");
    vcl::UserClick(j.B_Grava);
    EXPECT_NE(j.ModalResult(), vcl::mrNone) << "saved and closed";
    EXPECT_EQ(Itens(45101), antes + 1);
  });
}

TEST_F(ItemEntradaTest, ClosingANewItemWithNoForgetsIt) {
  const std::int64_t antes = Itens(45101);
  NoItem(45101, true, [&](Janela& j) {
    data::TQuery& item = *j.MainTable;
    item.FieldByName("CODIGO_MATERIAL")->SetAsInteger(5001);
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrNo, kDadosAlterados);
    vcl::UserClick(j.B_Sair);
  });
  EXPECT_EQ(Itens(45101), antes);
}

TEST_F(ItemEntradaTest, CancelOnTheCloseQuestionKeepsTheWindowOpen) {
  bool reaberta = false;
  NoItem(45101, false, [&](Janela& j) {
    Digita(j.DBEdit46, "7");
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrCancel, kDadosAlterados);
    // The window stays: the script's next step finds it still open, with the typed freight.
    dialogos.Modal("F_Nota_Entrada_Detalhe_Item_Novo", [&](vcl::TForm&) {
      reaberta = true;
      EXPECT_EQ(j.MainTable->State(), data::dsEdit);
      EXPECT_DOUBLE_EQ(j.MainTable->FieldByName("VALOR_FRETE")->AsFloat(), 7);
      dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrNo, kDadosAlterados);
      vcl::UserClick(j.B_Sair);
    });
    vcl::UserClick(j.B_Sair);
  });
  EXPECT_TRUE(reaberta);
  EXPECT_DOUBLE_EQ(DoItem(45101, "NVL(VALOR_FRETE, 0)"), 0);
}

TEST_F(ItemEntradaTest, SaveWritesTheItem) {
  NoItem(45101, false, [&](Janela& j) {
    Digita(j.DBEdit46, "7,5");
    vcl::UserClick(j.B_Grava);
    EXPECT_NE(j.ModalResult(), vcl::mrNone);
  });
  EXPECT_DOUBLE_EQ(DoItem(45101, "VALOR_FRETE"), 7.5);
}

TEST_F(ItemEntradaTest, ALotTotalThatDiffersKeepsTheWindowOpen) {
  Exec("UPDATE ZELTA_MAT.MATERIAL SET UTILIZA_LOTE_VALIDADE = 'S' WHERE CODIGO_MATERIAL = 5001");
  const rtl::Variant item = Scalar(
      "SELECT MIN(SEQUENCIAL_ITEM_ENTRADA) FROM ZELTA_MAT.ITEM_ENTRADA WHERE "
      "SEQUENCIAL_NOTA_ENTRADA = :N",
      {{"N", Chave(45101)}});
  Exec(
      "INSERT INTO ZELTA_MAT.LOTE_VALIDADE (ID_LOTE_VALIDADE, SEQUENCIAL_ITEM_ENTRADA, QUANTIDADE)"
      " VALUES (990001, :I, 3)",
      {{"I", item}});
  bool reaberta = false;
  NoItem(45101, false, [&](Janela& j) {
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                    "Quantidade da Nota divergente da Quantidade do Lote!");
    // Refused: the window is still there for the script's next step, the row in edit; once
    // the lots add up to the stock quantity it closes.
    dialogos.Modal("F_Nota_Entrada_Detalhe_Item_Novo", [&](vcl::TForm&) {
      reaberta = true;
      EXPECT_EQ(j.MainTable->State(), data::dsEdit);
      Exec("UPDATE ZELTA_MAT.LOTE_VALIDADE SET QUANTIDADE = 1 WHERE ID_LOTE_VALIDADE = 990001");
      // Nothing of the item was changed: it closes without asking.
      vcl::UserClick(j.B_Sair);
    });
    vcl::UserClick(j.B_Sair);
  });
  EXPECT_TRUE(reaberta);
}

// Every caption of every tax tab shows whole (and each tab is drawn for a look).
TEST_F(ItemEntradaTest, EveryCaptionShowsWhole) {
  NoItem(45101, false, [&](Janela& j) {
    for (int i = 0; i < j.PageControl4->PageCount(); ++i) {
      vcl::TTabSheet* aba = j.PageControl4->Pages(i);
      if (!aba->TabVisible()) continue;
      j.PageControl4->UserSelectTab(aba);
      testsupport::Screenshot(j, "item_entrada_" + aba->Name());
    }
    for (vcl::TComponent* c : j.ComponentList()) {
      auto* l = dynamic_cast<vcl::TLabel*>(c);
      if (!l || std::string(l->ClassName()) != "TLabel" || l->Caption().empty()) continue;
      EXPECT_TRUE(vcl::TextoInteiro(l)) << l->Caption();
    }
  });
}

// ------------------------------------------------------------------------ placement

TEST_F(ItemEntradaTest, TheWindowNeverLeavesTheScreenWhenMoved) {
  NoItem(45101, false, [&](Janela& j) {
    const int w = vcl::Screen->Width(), h = vcl::Screen->Height();
    const std::pair<int, int> movimentos[] = {{-50, 10}, {10, -80},      {w, 10},
                                              {10, h},   {-3000, -3000}, {3000, 3000}};
    // Moved by the program, and dragged by the clerk through the window system.
    const std::pair<const char*, std::function<void(int, int)>> maneiras[] = {
        {"SetBounds", [&](int x, int y) { j.SetBounds(x, y, j.Width(), j.Height()); }},
        {"arrasto", [&](int x, int y) { vcl::UserMoveWindow(&j, x, y); }}};
    for (const auto& [maneira, move] : maneiras) {
      for (const auto& [x, y] : movimentos) {
        move(x, y);
        EXPECT_GE(j.Left(), 0) << maneira << " " << x << "," << y;
        EXPECT_GE(j.Top(), 0) << maneira << " " << x << "," << y;
        if (j.Width() <= w) {
          EXPECT_LE(j.Left() + j.Width(), w) << maneira << " " << x << "," << y;
        }
        if (j.Height() <= h) {
          EXPECT_LE(j.Top() + j.Height(), h) << maneira << " " << x << "," << y;
        }
      }
      // A place on the screen is kept as it is.
      move(0, 0);
      EXPECT_EQ(j.Left(), 0) << maneira;
      EXPECT_EQ(j.Top(), 0) << maneira;
    }
  });
}

// ------------------------------------------------------------------ release switches

class LiberacaoItemTest : public ItemEntradaTest {
 public:
  LiberacaoItemTest() {
    // The tax fields open for typing: no automatic entry-tax rules.
    Exec("UPDATE ZELTA.CONFIG_ZELTA SET INICIO_IMPOSTO_ENTRADA_AUTO = NULL");
    // The demo's taxed ICMS situation "000" for the item, and the IPI and PIS/COFINS
    // situations none.
    Exec(
        "UPDATE ZELTA_MAT.ITEM_ENTRADA SET CODIGO_SITUACAO_TRIBUTARIA = '000',"
        " SITUACAO_TRIBUTARIA_IPI = NULL, BASE_CALCULO_ISS = 100, ALIQUOTA_ISS = 5,"
        " VALOR_ISS = 0, LIBERADO_VALOR_ISS = 1, LIBERADO_VALOR_ICMS_NFE = 1,"
        " TRIBUTACAO_ALTERADA_MANUAL = 1, SITUACAO_TRIBUTARIA_PIS = '50',"
        " LIBERADO_VALOR_PIS_NFE = 1"
        " WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
        {{"N", Chave(45101)}});
  }
};

TEST_F(LiberacaoItemTest, TheExitsWithdrawAndRecomputeAsATable) {
  using A = Janela::TAtualizacoes;
  struct Caso {
    const char* nome;
    std::function<void(Janela&)> faz;
    // The switches of the recomputation the step ended with, and the boxes afterwards.
    std::function<void(const A&)> confere;
    bool icmsLiberado, baseLiberada, pisLiberado;
  } casos[] = {
      {"a base deixada como estava",
       [](Janela& j) {
         vcl::UserKey(j.DBEdit43, vcl::VK_TAB);
       },
       [](const A& a) {
         EXPECT_FALSE(a.atualiza_valor_imposto) << "the ICMS value stays released";
         EXPECT_FALSE(a.atualiza_base_pis_cofins);
         EXPECT_FALSE(a.atualiza_valor_pis);
         EXPECT_FALSE(a.atualiza_valor_cofins);
       },
       true, true, true},
      {"a base apagada conta como 0", [](Janela& j) { Digita(j.DBEdit43, ""); },
       [](const A& a) {
         EXPECT_TRUE(a.atualiza_valor_imposto) << "the release is withdrawn";
         EXPECT_TRUE(a.atualiza_base_pis_cofins);
         EXPECT_TRUE(a.atualiza_valor_pis);
         EXPECT_TRUE(a.atualiza_valor_cofins);
       },
       false, true, false},
      {"a alíquota mudada com o valor liberado", [](Janela& j) { Digita(j.DBEdit4, "18"); },
       [](const A& a) {
         EXPECT_TRUE(a.atualiza_valor_imposto);
         EXPECT_FALSE(a.atualiza_base);
       },
       false, true, true},
      {"a base do PIS mudada com o PIS liberado",
       [](Janela& j) {
         j.PageControl4->UserSelectTab(j.TabSheet13);
         Digita(j.DBEdit52, "80");
       },
       [](const A& a) {
         EXPECT_TRUE(a.atualiza_valor_pis) << "the PIS release is withdrawn";
         EXPECT_TRUE(a.atualiza_valor_cofins);
         EXPECT_FALSE(a.atualiza_valor_imposto) << "the ICMS stays released";
       },
       true, true, false},
      {"a base liberada retirada pelo clique recalcula a base",
       [](Janela& j) { vcl::UserClick(j.chkLiberadaBaseICMS); },
       [](const A& a) {
         EXPECT_TRUE(a.atualiza_base);
         EXPECT_TRUE(a.atualiza_valor_imposto);
         EXPECT_TRUE(a.atualiza_base_pis_cofins);
       },
       false, false, true},
  };
  // Outlives every show: the window is the detail's for all its items.
  std::vector<A> chamadas;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    NoItem(45101, false, [&](Janela& j) {
      EXPECT_TRUE(j.chkLiberadoICMS->Checked());
      EXPECT_TRUE(j.chkLiberadaBaseICMS->Checked());
      EXPECT_TRUE(j.chkLiberadoPIS->Checked());
      EXPECT_TRUE(Digitavel(j.DBEdit43)) << "the released base is typed";
      chamadas.clear();
      j.AoVerificarSituacao = [&](const A& a) { chamadas.push_back(a); };
      c.faz(j);
      ASSERT_FALSE(chamadas.empty());
      c.confere(chamadas.back());
      EXPECT_EQ(j.chkLiberadoICMS->Checked(), c.icmsLiberado);
      EXPECT_EQ(j.chkLiberadaBaseICMS->Checked(), c.baseLiberada);
      EXPECT_EQ(j.chkLiberadoPIS->Checked(), c.pisLiberado);
    });
    for (const std::string& e : erros) ADD_FAILURE() << e;
    erros.clear();
  }
}

// What the window hands the ICMS routine when the clerk leaves the rate: the "090" of a
// transfer with the rate typed, a guideline price, a deferral (the routine itself is tried
// on its own).
TEST_F(LiberacaoItemTest, TheIcmsRoutineGetsWhatTheItemSays) {
  struct Caso {
    const char* nome;
    const char* cst;
    int transferencia;             // the category's ICMS transfer
    const char* item;              // more of the item
    vcl::TDBEdit* Janela::*campo;  // the edit the clerk leaves, with what was typed
    const char* digitado;
    std::function<void(const TICMSItemEntrada&)> confere;
  } casos[] = {
      {"090 de transferência", "090", 1, "ICMS_DIFERIDO = 0", &Janela::DBEdit4, "7",
       [](const TICMSItemEntrada& i) {
         EXPECT_EQ(i.ValorSobreBaseInformada, 1) << "the value on the typed base";
         EXPECT_DOUBLE_EQ(i.Aliquota, 7) << "the rate the clerk typed";
         EXPECT_EQ(i.TipoTributacao, 2);
       }},
      // The rate is locked here: the clerk changes the released base.
      {"090 sem transferência", "090", 0, "ICMS_DIFERIDO = 0", &Janela::DBEdit43, "100",
       [](const TICMSItemEntrada& i) {
         EXPECT_EQ(i.ValorSobreBaseInformada, 0);
         EXPECT_DOUBLE_EQ(i.Aliquota, 0);
       }},
      {"pauta", "000", 0,
       "MODALIDADE_ICMS = 1, VALOR_UNITARIO_PAUTA = 2.5, QUANTIDADE_CONVERSAO = 4",
       &Janela::DBEdit4, "12",
       [](const TICMSItemEntrada& i) {
         EXPECT_EQ(i.ModalidadeBase, 1);
         EXPECT_DOUBLE_EQ(i.ValorPauta, 10);
         EXPECT_EQ(i.CalculaValor, 1);
       }},
      {"diferimento", "051", 0, "ICMS_DIFERIDO = 33.33", &Janela::DBEdit4, "12",
       [](const TICMSItemEntrada& i) {
         EXPECT_DOUBLE_EQ(i.Diferimento, 33.33);
         EXPECT_DOUBLE_EQ(i.Aliquota, 12);
         EXPECT_EQ(i.TipoTributacao, 1);
       }},
  };
  std::vector<TICMSItemEntrada> chamadas;
  ObservaCalculaICMSItemEntrada = [&](const TICMSItemEntrada& i) { chamadas.push_back(i); };
  struct Solta {
    ~Solta() { ObservaCalculaICMSItemEntrada = nullptr; }
  } solta;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Exec(
        "UPDATE ZELTA_MAT.CATEGORIA_NOTA_ENTRADA SET NOTA_TRANSFERENCIA_ICMS = :T"
        " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :C",
        {{"T", c.transferencia}, {"C", hostdb::kCategoriaCompraDemo}});
    Exec(std::string("UPDATE ZELTA_MAT.ITEM_ENTRADA SET CODIGO_SITUACAO_TRIBUTARIA = :S,"
                     " LIBERADO_VALOR_ICMS_NFE = 0, ") +
             c.item + " WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
         {{"S", std::string(c.cst)}, {"N", Chave(45101)}});
    NoItem(45101, false, [&](Janela& j) {
      chamadas.clear();
      vcl::TDBEdit* campo = j.*c.campo;
      ASSERT_TRUE(campo->CanFocus()) << campo->Name();
      Digita(campo, c.digitado);
      ASSERT_FALSE(chamadas.empty());
      c.confere(chamadas.back());
    });
    for (const std::string& e : erros) ADD_FAILURE() << e;
    erros.clear();
  }
}

TEST_F(LiberacaoItemTest, TheBoxesFollowWhatTheirValueNeeds) {
  std::vector<Janela::TAtualizacoes> chamadas;
  NoItem(45101, false, [&](Janela& j) {
    data::TQuery& item = *j.MainTable;
    // Without IPI situation the IPI box cannot be checked and the rate is locked.
    EXPECT_FALSE(j.chkLiberadoIPI->Checked());
    vcl::UserClick(j.chkLiberadoIPI);
    EXPECT_FALSE(j.chkLiberadoIPI->Checked());
    EXPECT_EQ(item.FieldByName("LIBERADO_VALOR_IPI_NFE1")->AsFloat(), 0);
    EXPECT_TRUE(j.DBEdit5->ReadOnly());
    // The ISS released over base 100 and rate 5; unchecked by mouse, its value is computed.
    j.PageControl4->UserSelectTab(j.TabSheet14);
    EXPECT_EQ(j.ActiveControl(), j.DBEdit58) << "the tab's first edit takes the focus";
    EXPECT_TRUE(j.chkLiberadoISS->Checked());
    EXPECT_TRUE(Digitavel(j.DBEdit60));
    j.AoVerificarSituacao = [&](const Janela::TAtualizacoes& a) { chamadas.push_back(a); };
    vcl::UserClick(j.chkLiberadoISS);
    EXPECT_FALSE(j.chkLiberadoISS->Checked());
    EXPECT_EQ(item.FieldByName("LIBERADO_VALOR_ISS1")->AsFloat(), 0);
    // The click recomputes the ISS value alone (the base edit's exit ran before it).
    ASSERT_FALSE(chamadas.empty());
    EXPECT_TRUE(chamadas.back().atualiza_valor_iss);
    EXPECT_FALSE(chamadas.back().atualiza_valor_imposto);
    EXPECT_FALSE(chamadas.back().atualiza_base);
    EXPECT_DOUBLE_EQ(item.FieldByName("VALOR_ISS")->AsFloat(), 5) << "5 % of 100";
    EXPECT_FALSE(Digitavel(j.DBEdit60));
    // With base 0 the box cannot stay checked.
    Digita(j.DBEdit58, "0");
    vcl::UserClick(j.chkLiberadoISS);
    EXPECT_FALSE(j.chkLiberadoISS->Checked());
    j.AoVerificarSituacao = nullptr;
  });
}

TEST_F(LiberacaoItemTest, F3ClicksTheSearchOnlyWhileItIsEnabled) {
  NoItem(45101, false, [&](Janela& j) {
    int cliques = 0;
    j.b_STributaria->OnClick = [&](vcl::TObject*) { ++cliques; };
    vcl::UserKey(j.DBEdit20, vcl::VK_F3);
    EXPECT_EQ(cliques, 1);
    j.b_STributaria->SetEnabled(false);
    vcl::UserKey(j.DBEdit20, vcl::VK_F3);
    EXPECT_EQ(cliques, 1);
    // The ICMS situation takes digits only.
    vcl::UserKey(j.DBEdit20, 'A', vcl::ssCtrl);
    vcl::UserKey(j.DBEdit20, vcl::VK_DELETE);
    vcl::UserTypeChars(j.DBEdit20, "0a4-0");
    EXPECT_EQ(j.DBEdit20->Text(), "040");
    vcl::UserReplaceText(j.DBEdit20, "000");
    EXPECT_EQ(j.MainTable->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->AsString(), "000");
    // Typed over, the situation is a change the window asks about as it is left.
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrNo, kDadosAlterados);
    vcl::UserClick(j.B_Sair);
  });
}

// The demo's automatic entry-tax rules show the viewer's button.
TEST_F(ItemEntradaTest, TheRuleViewerShowsTheItemsThreeRules) {
  Exec(
      "UPDATE ZELTA_MAT.ITEM_ENTRADA SET ID_PARAMETRO_IMP_ENT_ICMS = NULL"
      " WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
      {{"N", Chave(45101)}});
  NoItem(45101, false, [&](Janela& j) {
    EXPECT_EQ(j.btnVisualizaRegrasImpostos->Hint(), "Visualizar Regras de Impostos");
    dialogos.Modal("F_Nota_Entrada_Detalhe_Item_RegrasImposto",
                   [](vcl::TForm& f) { f.SetModalResult(vcl::mrCancel); });
    vcl::UserClick(j.btnVisualizaRegrasImpostos);
    ASSERT_NE(F_Nota_Entrada_Detalhe_Item_RegrasImposto, nullptr);
    EXPECT_EQ(F_Nota_Entrada_Detalhe_Item_RegrasImposto->vID_ParametroICMS, 0);
  });
  // The viewer goes with the windows that opened it: one left behind would read, in the next
  // session, a database that is gone.
  FechaLista();
  EXPECT_EQ(F_Nota_Entrada_Detalhe_Item_RegrasImposto, nullptr);
}

// The demo's notes of the item cases, each item opened from the items tab as a clerk does.
TEST_F(ItemEntradaTest, TheDemosItemCasesOpenAsTheirNotesSay) {
  // The transfer's item: deferred ICMS under its own situation and nature.
  NoItem(hostdb::kNotaTransferencia090Demo, false, [&](Janela& j) {
    EXPECT_EQ(j.DBEdit20->Text(), "090");
    EXPECT_EQ(j.DBText6->Caption(), "OUTRAS");
    EXPECT_EQ(j.DBText5->Caption(), "TRANSFERÊNCIA PARA COMERCIALIZAÇÃO");
  });
  // The import's typed base and its ICMS stay as typed.
  NoItem(hostdb::kNotaImportacaoBaseDigitadaDemo, false, [&](Janela& j) {
    EXPECT_EQ(j.DBEdit43->Text(), "150,00");
    EXPECT_EQ(j.DBEdit44->Text(), "18,00");
  });
  // The header's discount: the item shows its share and takes no discount of its own.
  NoItem(hostdb::kNotaDescontoCabecalhoDemo, false, [&](Janela& j) {
    EXPECT_EQ(j.txtDescontoNota->Caption(), "15,00");
    EXPECT_FALSE(Digitavel(j.DBEdit12));
    EXPECT_FALSE(Digitavel(j.DBEdit17));
  });
  // The price complement's unit cost: 1.000,00 and its 200,00 over the 100 units bought.
  NoItem(hostdb::kNotaComplementoPrecoDemo, false, [&](Janela& j) {
    EXPECT_EQ(j.DBEdit10->Text(), "12,0000000");
  });
}

}  // namespace
