// The tab "Patrimônio" of the inbound item window as a clerk works it on the demo's asset
// purchase 6812 (two motors of 1.500,00 placed at the fleet's workshop): the tab by the
// category's operation, the first asset code, the depreciation by the asset category, the
// locations the assets are handed to, the assets the item package makes on a new item's save
// (two workstations at once among them), and the CIAP instalments.
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "frame/search/U_PesquisaGlobal2.h"
#include "hostdb/demo/inbound/DemoBemItemEntrada.h"
#include "hostdb/demo/inbound/DemoHistoricoBem.h"
#include "hostdb/demo/inbound/DemoItensEntrada.h"
#include "hostdb/demo/inbound/DemoNotasEntrada.h"
#include "platform/data/Driver.h"
#include "platform/data/StoredCode.h"
#include "tests/inbound/item/JanelaItemDistribuicao.h"
#include "tests/support/TestDatabase.h"

namespace {

constexpr const char* kCodigoExiste = "O Código do Bem informado já existe! Por favor verifique";
constexpr const char* kDadosAlterados = "Dados alterados. Deseja gravar o registro?";

class PatrimonioJanelaItemTest : public JanelaItemDistribuicao {
 public:
  PatrimonioJanelaItemTest() {
    nota = Chave(hostdb::kNotaImobilizadoDemo);
    proximo = Scalar("SELECT MAX(CODIGO_BEM) + 1 FROM ZELTA_FIS.BEM").AsInteger();
  }
  // The asset category's operation made another (the demo's: a purchase, 'A', controlled).
  void Operacao(const char* letra, int controle = 1) {
    Exec(
        "UPDATE ZELTA_MAT.CATEGORIA_NOTA_ENTRADA SET CONTROLE_PATRIMONIAL = :P,"
        " OPERACAO_CONTROLE_PATRIMONIAL = :O WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :C",
        {{"P", controle}, {"O", letra}, {"C", categoria}});
  }
  void NoItem(const std::function<void(Janela&)>& f) { JanelaItemDistribuicao::NoItem(numero, f); }
  rtl::Variant ItemNota() {
    return Scalar(
        "SELECT MIN(SEQUENCIAL_ITEM_ENTRADA) FROM ZELTA_MAT.ITEM_ENTRADA"
        " WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
        {{"N", nota}});
  }
  // The item package's routines as they are called, by their last name.
  void ObservaPacote() {
    for (const char* nome :
         {"ZELTA_MAT.PKG_ITEM_ENTRADA.GERA_ITEM_ENTRADA_BEM",
          "ZELTA_MAT.PKG_ITEM_ENTRADA.EXCLUIR_BEM", "ZELTA_MAT.PKG_ITEM_ENTRADA.INCLUIR_BEM"}) {
      data::StoredCodeRegistry& r = db().StoredCode();
      const data::StoredRoutine original = *r.Find(nome);
      const std::string curto = std::string(nome).substr(std::string(nome).rfind('.') + 1);
      r.Register(nome, [this, original, curto](data::StoredCall& c) {
        chamadas.push_back(curto);
        return original(c);
      });
    }
  }
  // "&Novo" in the item window: the clerk types a second item of two motors at 100.00 with its
  // asset description, and saves it.
  void NovoItemComBem(Janela& j, const std::string& codigoBem = "") {
    vcl::UserClick(j.B_Novo);
    ASSERT_EQ(j.Item().State(), data::dsInsert);
    Digita(j.DBEdit1, std::to_string(hostdb::kMaterialMotorDemo));
    Digita(j.DBEdit13, "2");
    Digita(j.DBEdit3, "100");
    EXPECT_EQ(j.Item().FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->AsString(), "090")
        << "the category's rule";
    if (!codigoBem.empty()) j.Item().FieldByName("CODIGO_BEM_INICIAL")->SetAsString(codigoBem);
    j.Item().FieldByName("DESCRICAO_BEM")->SetAsString("MOTOR TRIFÁSICO 5 CV");
    j.codBemNew = j.NumItem("CODIGO_BEM_INICIAL");
    // The new item has no locations yet: the clerk goes on.
    if (j.TabSheet1->TabVisible() && j.TabSheet9->TabVisible())
      dialogos.Expect(
          vcl::DialogKind::MessageDlg, vcl::mrYes,
          "A soma das quantidades informada na aba Patrimônio->Localização->Objeto "
          "Custo deverá ser igual a quantidade Compra do Item da Nota! Deseja continuar?");
    vcl::UserClick(j.B_Grava);
  }
  // The clerk brings a page forward (nothing to do when it is in front already).
  static bool Escolhe(vcl::TPageControl* pc, vcl::TTabSheet* pagina) {
    return pc->ActivePage() == pagina || pc->UserSelectTab(pagina);
  }
  std::vector<std::string> chamadas;
  std::int64_t proximo = 0;  // the register's next free code
  std::int64_t numero = hostdb::kNotaImobilizadoDemo;
  std::int64_t categoria = hostdb::kCategoriaImobilizadoDemo;
};

// A new item's save on the demo's asset purchase, as the clerk types it there.
using PatrimonioNovoItemTest = PatrimonioJanelaItemTest;

}  // namespace

// --------------------------------------------------------------------------------- the tab

TEST_F(PatrimonioJanelaItemTest, TheTabFollowsTheCategorysOperation) {
  struct Caso {
    const char* operacao;
    int controle;
    bool aba, codigoNovo, depreciacao, acumulada, agregado, ciap;
  } const casos[] = {
      {"A", 0, false, false, false, false, false, false},
      {"A", 1, true, true, true, false, false, true},  // two units: nothing to attach to
      {"T", 1, true, true, true, true, false, true},
      {"R", 1, true, false, false, true, false, false},
  };
  Exec(
      "UPDATE ZELTA_MAT.ITEM_ENTRADA SET CALCULAR_DEPRECIACAO = 1 WHERE SEQUENCIAL_NOTA_ENTRADA = "
      ":N",
      {{"N", nota}});
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.operacao) + std::to_string(c.controle));
    Operacao(c.operacao, c.controle);
    NoItem([&](Janela& j) {
      EXPECT_EQ(j.TabSheet1->TabVisible(), c.aba);
      if (!c.aba) return;
      ASSERT_TRUE(Escolhe(j.PageControl1, j.TabSheet1));
      EXPECT_EQ(j.DBEdit34->Visible(), c.codigoNovo);
      EXPECT_EQ(j.DBEdit29->Visible(), !c.codigoNovo);
      EXPECT_EQ(j.TabSheet4->TabVisible(), c.depreciacao);
      EXPECT_EQ(j.DBEdit32->Visible(), c.acumulada);
      EXPECT_EQ(j.TabSheet7->TabVisible(), c.agregado);
      EXPECT_EQ(j.tsCiap->TabVisible(), c.ciap);
      EXPECT_EQ(j.PnlPatrimonioCiap->Visible(), c.ciap);
      EXPECT_EQ(j.pcPatrimonio->ActivePage(), c.codigoNovo ? j.tsSeriePlaca : j.TabSheet6);
      EXPECT_TRUE(j.DBEdit21->Enabled());
      if (std::string(c.operacao) == "A") {
        j.Item().FieldByName("DESCRICAO_BEM")->SetAsString("MOTOR TRIFÁSICO W22 5 CV");
        j.Item().FieldByName("ID_CATEGORIA_BEM")->SetAsFloat(hostdb::kCategoriaBemVinteDemo);
        j.MostraDescricoesBem();
        testsupport::Screenshot(j, "item_entrada_patrimonio");
      }
    });
  }
}

// The demo's purchase of fixed assets opens its item on the tab, as the clerk finds it.
TEST_F(PatrimonioJanelaItemTest, TheDemosAssetPurchaseShowsTheTab) {
  JanelaItemDistribuicao::NoItem(hostdb::kNotaImobilizadoDemo, [&](Janela& j) {
    EXPECT_EQ(j.Item().FieldByName("CODIGO_MATERIAL")->AsInteger(), hostdb::kMaterialMotorDemo);
    ASSERT_TRUE(j.TabSheet1->TabVisible());
    ASSERT_TRUE(Escolhe(j.PageControl1, j.TabSheet1));
    EXPECT_TRUE(j.DBEdit34->Visible()) << "a purchase gives its assets new codes";
    EXPECT_TRUE(j.DBEdit21->Enabled());
  });
}

// The category's rate fixes the depreciation; a category without one lets the clerk type it.
TEST_F(PatrimonioJanelaItemTest, TheAssetCategorysRateGivesTheUsefulLifeAndLocksIt) {
  NoItem([&](Janela& j) {
    ASSERT_TRUE(Escolhe(j.PageControl1, j.TabSheet1));
    Digita(j.DBEdit22, std::to_string(hostdb::kCategoriaBemVinteDemo));
    EXPECT_EQ(j.DBText7->Caption(), "MÁQUINAS E EQUIPAMENTOS");
    EXPECT_EQ(j.NumItem("TAXA_DEPRECIACAO_BEM"), 20);
    EXPECT_EQ(j.NumItem("VIDA_UTIL_BEM"), 5);
    EXPECT_EQ(j.NumItem("CALCULAR_DEPRECIACAO"), 1);
    EXPECT_TRUE(j.TabSheet4->TabVisible());
    EXPECT_FALSE(j.DBEdit31->Enabled());
    EXPECT_FALSE(j.DBEdit27->Enabled());

    Digita(j.DBEdit22, std::to_string(hostdb::kCategoriaBemSemTaxaDemo));
    EXPECT_TRUE(j.DBEdit31->Enabled());
    EXPECT_TRUE(j.DBEdit27->Enabled());
    ASSERT_TRUE(Escolhe(j.pcPatrimonio, j.TabSheet4));
    Digita(j.DBEdit31, "25");
    EXPECT_EQ(j.NumItem("VIDA_UTIL_BEM"), 4);
    Digita(j.DBEdit31, "0");
    EXPECT_EQ(j.NumItem("VIDA_UTIL_BEM"), 0);
  });
}

// A motor's average cost of 1.500,00 and its CIAP unit ICMS of 180,00 (12 %): the depreciation
// base is what the credit leaves, 1.320,00.
TEST_F(PatrimonioJanelaItemTest, TheDepreciationBaseIsTheAverageCostLessTheCiapUnitIcms) {
  NoItem([&](Janela& j) {
    ASSERT_TRUE(Escolhe(j.PageControl1, j.TabSheet1));
    vcl::UserClick(j.cbGerarCIAP);
    ASSERT_TRUE(j.DBValorCredito->Visible());
    Digita(j.DBValorCredito, "180");
    EXPECT_DOUBLE_EQ(j.NumItem("VALOR_BASE_DEPRECIACAO_BEM"), 1320);
    EXPECT_EQ(j.NumItem("NUMERO_PARCELA_CIAP_BEM"), 48);
    EXPECT_EQ(j.NumItem("VALOR_ORIGINAL_CIAP_BEM"), 180);
    vcl::UserClick(j.cbGerarCIAP);  // no instalments to leave behind
  });
}

TEST_F(PatrimonioJanelaItemTest, AFirstCodeAnotherItemsAssetHoldsIsRefused) {
  Exec(
      "INSERT INTO ZELTA_FIS.BEM (ID_BEM, CODIGO_BEM, DESCRICAO, CODIGO_EMPRESA)"
      " VALUES (69451, 777, 'FURADEIRA DE BANCADA', 1)");
  NoItem([&](Janela& j) {
    ASSERT_TRUE(Escolhe(j.PageControl1, j.TabSheet1));
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk, kCodigoExiste);
    Digita(j.DBEdit34, "777");
    EXPECT_EQ(dialogos.Pending(), 0);
    EXPECT_EQ(j.ActiveControl(), j.DBEdit34) << "the clerk stays on the code";
  });
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM ZELTA_FIS.BEM WHERE CODIGO_BEM = 777"), "1;");
  EXPECT_EQ(Linhas("SELECT CODIGO_BEM_INICIAL FROM ZELTA_MAT.ITEM_ENTRADA"
                   " WHERE SEQUENCIAL_NOTA_ENTRADA = " +
                   std::to_string(nota)),
            "<null>;");
}

// The stored item's two assets are made when it is saved with its description; the workshop
// keeps one motor and a second location takes the other, in order on the close.
TEST_F(PatrimonioJanelaItemTest, TwoAssetsAreHandedToTheirLocationsOneEach) {
  Exec(
      "INSERT INTO ZELTA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO)"
      " VALUES (69461, 'SETOR DE MOTORES', 1)");
  NoItem([&](Janela& j) {
    ASSERT_TRUE(Escolhe(j.PageControl1, j.TabSheet1));
    vcl::UserClick(j.DBEdit34);
    EXPECT_EQ(j.DBEdit34->Text(), std::to_string(proximo)) << "the register's next code";
    Digita(j.DBEdit21, "MOTOR TRIFÁSICO 5 CV");
    ASSERT_TRUE(Escolhe(j.pcPatrimonio, j.TabSheet5));
    ASSERT_EQ(j.PageControl3->ActivePage(), j.TabSheet9);
    ASSERT_EQ(j.cxGrid1->RowCount(), 1) << "the workshop's location of both";
    j.cxGrid1->UserEditCell(0, 2, "1");
    vcl::UserClick(j.b_AdicionaHistorico);
    j.cxGrid1->UserEditCell(1, 0, "69461");
    j.cxGrid1->UserEditCell(1, 2, "1");
    j.cxGrid1->UserClickCell(0, 0);
    EXPECT_EQ(j.cxGrid1->CellText(1, 1), "SETOR DE MOTORES");
    EXPECT_EQ(j.lblTotalObjeto->Caption(), "2");
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrYes, kDadosAlterados);
    vcl::UserClick(j.B_Sair);
  });
  EXPECT_EQ(Linhas("SELECT CODIGO_OBJETO_CUSTO, QUANTIDADE FROM ZELTA_FIS.LOCALIZACAO_BEM"
                   " WHERE SEQUENCIAL_ITEM_ENTRADA = " +
                   ItemNota().AsString() + " ORDER BY CODIGO_OBJETO_CUSTO"),
            std::to_string(hostdb::kObjetoCustoFrotaDemo) + "|1;69461|1;");
  const std::string p = std::to_string(proximo);
  EXPECT_EQ(Linhas("SELECT CODIGO_BEM - " + p +
                   ", DESCRICAO, CODIGO_OBJETO_CUSTO FROM ZELTA_FIS.BEM"
                   " WHERE SEQUENCIAL_ITEM_ENTRADA IS NOT NULL ORDER BY CODIGO_BEM"),
            "0|MOTOR TRIFÁSICO 5 CV|" + std::to_string(hostdb::kObjetoCustoFrotaDemo) +
                ";1|MOTOR TRIFÁSICO 5 CV|69461;");
  EXPECT_EQ(Linhas("SELECT COUNT(*), COUNT(ID_BEM) FROM ZELTA_MAT.ITEM_ENTRADA_BEM"), "2|2;");
}

// A stored item with its asset description but no assets yet: entering the serial page saves
// it, its two rows appear, and a typed serial is stored at once.
TEST_F(PatrimonioJanelaItemTest, TheSerialPageSavesTheItemAndListsItsUnits) {
  Exec(
      "UPDATE ZELTA_MAT.ITEM_ENTRADA SET DESCRICAO_BEM = 'MOTOR TRIFÁSICO 5 CV',"
      " CODIGO_BEM_INICIAL = :C WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
      {{"C", proximo}, {"N", nota}});
  NoItem([&](Janela& j) {
    ASSERT_TRUE(Escolhe(j.PageControl1, j.TabSheet1));
    ASSERT_TRUE(j.pcPatrimonio->UserSelectTab(j.TabSheet6));
    ASSERT_TRUE(j.pcPatrimonio->UserSelectTab(j.tsSeriePlaca));
    ASSERT_EQ(j.dbgSeriePlaca->RowCount(), 2);
    EXPECT_EQ(j.dbgSeriePlaca->CellText(1, 1), std::to_string(proximo + 1));
    j.dbgSeriePlaca->UserEditCell(0, 2, "WEG-2026-0001");
    j.dbgSeriePlaca->UserClickCell(1, 2);
    // No unit is added or taken away here.
    j.Q_SeriePlaca->Last();
    j.Q_SeriePlaca->Append();
    EXPECT_EQ(j.Q_SeriePlaca->State(), data::dsBrowse);
  });
  EXPECT_EQ(
      Linhas("SELECT NUMERO_SERIE FROM ZELTA_MAT.ITEM_ENTRADA_BEM WHERE NUMERO_SERIE IS NOT NULL"),
      "WEG-2026-0001;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM ZELTA_FIS.BEM WHERE SEQUENCIAL_ITEM_ENTRADA IS NOT NULL"),
            "2;");
  // The register's first motor carries it too.
  EXPECT_EQ(Linhas("SELECT CODIGO_BEM - " + std::to_string(proximo) +
                   ", NUMERO_SERIE FROM ZELTA_FIS.BEM WHERE SEQUENCIAL_ITEM_ENTRADA IS NOT NULL"
                   " ORDER BY CODIGO_BEM"),
            "0|WEG-2026-0001;1|<null>;");
}

// F3 on a location row's cost object opens the search and the chosen one takes the row.
TEST_F(PatrimonioJanelaItemTest, F3OnALocationsCostObjectSearchesIt) {
  Exec(
      "INSERT INTO ZELTA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO)"
      " VALUES (69461, 'SETOR DE MOTORES', 1)");
  NoItem([&](Janela& j) {
    ASSERT_TRUE(Escolhe(j.PageControl1, j.TabSheet1));
    ASSERT_TRUE(Escolhe(j.pcPatrimonio, j.TabSheet5));
    ASSERT_EQ(j.PageControl3->ActivePage(), j.TabSheet9);
    j.cxGrid1->UserEditCell(0, 2, "1");
    vcl::UserClick(j.b_AdicionaHistorico);
    ASSERT_EQ(j.cxGrid1->RowCount(), 2);
    j.cxGrid1->UserClickCell(1, 0);
    dialogos.Modal("F_PesquisaGlobal2", [&](vcl::TForm& form) {
      auto& p = dynamic_cast<TF_PesquisaGlobal2&>(form);
      ASSERT_TRUE(p.Query->Locate("Código", rtl::Variant(std::string("69461"))));
      vcl::UserClick(p.B_OK);
    });
    vcl::UserKey(j.cxGrid1, vcl::VK_F3);
    EXPECT_EQ(dialogos.Pending(), 0);
    EXPECT_EQ(j.cxGrid1->CellText(1, 0), "69461");
    EXPECT_EQ(j.cxGrid1->CellText(1, 1), "SETOR DE MOTORES");
    j.cxGrid1->UserEditCell(1, 2, "1");
    j.cxGrid1->UserClickCell(0, 0);
    EXPECT_EQ(j.lblTotalObjeto->Caption(), "2");
    testsupport::Screenshot(j, "item_entrada_localizacao");
  });
  EXPECT_EQ(Linhas("SELECT CODIGO_OBJETO_CUSTO, QUANTIDADE FROM ZELTA_FIS.LOCALIZACAO_BEM"
                   " WHERE SEQUENCIAL_ITEM_ENTRADA = " +
                   ItemNota().AsString() + " ORDER BY CODIGO_OBJETO_CUSTO"),
            std::to_string(hostdb::kObjetoCustoFrotaDemo) + "|1;69461|1;");
}

// The place search lists the places of the item's location cost objects and those of none;
// the item's number is bound, and the chosen place shows its name.
TEST_F(PatrimonioJanelaItemTest, ThePlaceSearchListsThePlacesOfTheItemsCostObjects) {
  Exec("INSERT INTO ZELTA_FIS.LOCAL (ID_LOCAL, DESCRICAO) VALUES (69471, 'ALMOXARIFADO CENTRAL')");
  Exec(
      "INSERT INTO ZELTA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO)"
      " VALUES (69472, 'SETOR DE ENVASE', 1)");
  Exec(
      "INSERT INTO ZELTA_FIS.LOCAL (ID_LOCAL, DESCRICAO, CODIGO_OBJETO_CUSTO)"
      " VALUES (69473, 'LINHA DE ENVASE', 69472)");
  NoItem([&](Janela& j) {
    ASSERT_TRUE(Escolhe(j.PageControl1, j.TabSheet1));
    ASSERT_TRUE(Escolhe(j.pcPatrimonio, j.TabSheet5));
    ASSERT_TRUE(j.PageControl3->UserSelectTab(j.TabSheet8));
    dialogos.Modal("F_PesquisaGlobal2", [&](vcl::TForm& form) {
      auto& p = dynamic_cast<TF_PesquisaGlobal2&>(form);
      std::vector<std::string> locais;
      for (int i = 0; i < p.Query->RecordCount(); ++i) locais.push_back(p.DBGrid1->CellText(i, 0));
      std::sort(locais.begin(), locais.end());
      EXPECT_EQ(locais, (std::vector<std::string>{"ALMOXARIFADO CENTRAL", "OFICINA DA FROTA"}));
      ASSERT_TRUE(p.Query->Locate("Código", rtl::Variant(std::to_string(hostdb::kLocalBemDemo))));
      vcl::UserClick(p.B_OK);
    });
    vcl::UserClick(j.SpeedButton5);
    EXPECT_EQ(j.NumItem("ID_LOCAL_BEM"), hostdb::kLocalBemDemo);
    EXPECT_EQ(j.DBText11->Caption(), "OFICINA DA FROTA");
  });
}

// ------------------------------------------------------------------------ a new item's save

TEST_F(PatrimonioNovoItemTest, ANewItemWithoutAssetControlCallsNothingOfThePackage) {
  Operacao("A", 0);
  ObservaPacote();
  NoItem([&](Janela& j) {
    EXPECT_FALSE(j.TabSheet1->TabVisible());
    NovoItemComBem(j);
    EXPECT_EQ(j.Item().State() == data::dsBrowse || j.ModalResult() != vcl::mrNone, true);
  });
  EXPECT_TRUE(chamadas.empty());
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM ZELTA_FIS.BEM WHERE SEQUENCIAL_ITEM_ENTRADA IS NOT NULL"),
            "0;");
}

TEST_F(PatrimonioNovoItemTest, AFreeFirstCodeMakesTheAssetsWithoutIncluirBem) {
  ObservaPacote();
  NoItem([&](Janela& j) { NovoItemComBem(j, "500"); });
  EXPECT_EQ(chamadas, (std::vector<std::string>{"GERA_ITEM_ENTRADA_BEM", "EXCLUIR_BEM"}));
  EXPECT_EQ(Linhas("SELECT CODIGO_BEM FROM ZELTA_FIS.BEM WHERE SEQUENCIAL_ITEM_ENTRADA IS NOT NULL"
                   " ORDER BY CODIGO_BEM"),
            "500;501;");
  EXPECT_EQ(Linhas("SELECT MAX(CODIGO_BEM_INICIAL) FROM ZELTA_MAT.ITEM_ENTRADA"
                   " WHERE SEQUENCIAL_NOTA_ENTRADA = " +
                   std::to_string(nota)),
            "500;");
}

TEST_F(PatrimonioNovoItemTest, ACodeAnotherItemTookMeanwhileGivesTheNextFreeOne) {
  Exec(
      "INSERT INTO ZELTA_FIS.BEM (ID_BEM, CODIGO_BEM, DESCRICAO, CODIGO_EMPRESA,"
      " SEQUENCIAL_ITEM_ENTRADA) VALUES (69452, 500, 'FURADEIRA DE BANCADA', 2, 99999)");
  ObservaPacote();
  NoItem([&](Janela& j) { NovoItemComBem(j, "500"); });
  EXPECT_EQ(chamadas,
            (std::vector<std::string>{"GERA_ITEM_ENTRADA_BEM", "EXCLUIR_BEM", "INCLUIR_BEM"}));
  // The next free code is the highest of every company's plus one.
  const std::string p = std::to_string(proximo), p1 = std::to_string(proximo + 1);
  EXPECT_EQ(Linhas("SELECT CODIGO_BEM, DESCRICAO FROM ZELTA_FIS.BEM"
                   " WHERE SEQUENCIAL_ITEM_ENTRADA <> 99999 ORDER BY CODIGO_BEM"),
            p + "|MOTOR TRIFÁSICO 5 CV;" + p1 + "|MOTOR TRIFÁSICO 5 CV;");
  EXPECT_EQ(Linhas("SELECT MAX(CODIGO_BEM_INICIAL) FROM ZELTA_MAT.ITEM_ENTRADA"
                   " WHERE SEQUENCIAL_NOTA_ENTRADA = " +
                   std::to_string(nota)),
            p + ";");
}

// Another workstation saves an asset of the same first code while this clerk saves: the code
// is read under the asset table's lock, so this save waits for the other and takes the next.
TEST_F(PatrimonioNovoItemTest, TwoWorkstationsCreatingAssetsAtOnceGetDistinctCodes) {
  auto outra = db().OpenSecondConnection();
  std::mutex m;
  std::condition_variable cv;
  bool esperando = false;
  const auto antes = data::SetLockWaitHook([&] {
    std::lock_guard<std::mutex> l(m);
    esperando = true;
    cv.notify_all();
  });
  std::string erro;
  outra->StartTransaction();
  hostdb::Exec(*outra, "LOCK TABLE ZELTA_FIS.BEM IN EXCLUSIVE MODE");
  hostdb::Exec(*outra,
               "INSERT INTO ZELTA_FIS.BEM (ID_BEM, CODIGO_BEM, DESCRICAO, CODIGO_EMPRESA,"
               " SEQUENCIAL_ITEM_ENTRADA) VALUES (69453, 500, 'COMPRESSOR DE AR', 1, 99998)");
  // The other commits once this clerk waits for it: the embedded engine tells the wait, the
  // server is given the time to reach the lock.
  std::thread estacao;
  auto solta = [&] {
    estacao = std::thread([&] {
      if (testsupport::OnServer()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
      } else {
        std::unique_lock<std::mutex> l(m);
        cv.wait_for(l, std::chrono::milliseconds(3000), [&] { return esperando; });
      }
      try {
        outra->Commit();
      } catch (const std::exception& e) {
        erro = e.what();
      }
    });
  };
  if (testsupport::OnServer()) {
    // Right before the code is read.
    data::StoredCodeRegistry& r = db().StoredCode();
    const data::StoredRoutine original = *r.Find("ZELTA_MAT.PKG_ITEM_ENTRADA.EXCLUIR_BEM");
    r.Register("ZELTA_MAT.PKG_ITEM_ENTRADA.EXCLUIR_BEM", [&, original](data::StoredCall& c) {
      if (!estacao.joinable()) solta();
      return original(c);
    });
  } else {
    solta();
  }
  NoItem([&](Janela& j) { NovoItemComBem(j, "500"); });
  if (estacao.joinable()) estacao.join();
  data::SetLockWaitHook(antes);
  EXPECT_EQ(erro, "");
  EXPECT_EQ(Linhas("SELECT CODIGO_BEM FROM ZELTA_FIS.BEM WHERE SEQUENCIAL_ITEM_ENTRADA IS NOT NULL"
                   " ORDER BY CODIGO_BEM"),
            "500;" + std::to_string(proximo) + ";" + std::to_string(proximo + 1) + ";");
}

// --------------------------------------------------------------------------------- CIAP

TEST_F(PatrimonioJanelaItemTest, AnAcquisitionsCiapIsFortyEightInstalments) {
  NoItem([&](Janela& j) {
    ASSERT_TRUE(Escolhe(j.PageControl1, j.TabSheet1));
    vcl::UserClick(j.cbGerarCIAP);
    EXPECT_FALSE(j.cbNumeroParcela->Visible());
    Digita(j.DBValorCredito, "48");
    EXPECT_EQ(j.NumItem("NUMERO_PARCELA_CIAP_BEM"), 48);
    EXPECT_EQ(j.NumItem("VALOR_ORIGINAL_CIAP_BEM"), 48);
    vcl::UserClick(j.bGerarParcelas);
    ASSERT_TRUE(Escolhe(j.pcPatrimonio, j.tsCiap));
    EXPECT_TRUE(j.cxgCiap->Columns(3)->ReadOnly);
    testsupport::Screenshot(j, "item_entrada_ciap");
  });
  EXPECT_EQ(Linhas("SELECT COUNT(*), MIN(VALOR), MAX(VALOR), MIN(NUMERO_PARCELA),"
                   " MAX(NUMERO_PARCELA) FROM ZELTA_MAT.ITEM_ENTRADA_BEM_CIAP"),
            "48|1|1|1|48;");
}

// A transfer chooses the number; the values are the clerk's to make add up: the save is
// refused until they do, and again when the number changes without generating them anew.
TEST_F(PatrimonioJanelaItemTest, ATransfersInstalmentsMustAddUpToTheCredit) {
  Operacao("T");
  Exec(
      "UPDATE ZELTA_MAT.ITEM_ENTRADA SET VALOR_ORIGINAL_CIAP_BEM = 150 WHERE "
      "SEQUENCIAL_NOTA_ENTRADA = :N",
      {{"N", nota}});
  NoItem([&](Janela& j) {
    ASSERT_TRUE(Escolhe(j.PageControl1, j.TabSheet1));
    vcl::UserClick(j.cbGerarCIAP);
    ASSERT_TRUE(j.cbNumeroParcela->Visible());
    Digita(j.DBValorCredito, "100");
    j.cbNumeroParcela->UserSelect(3);
    EXPECT_EQ(j.edtValorParcela->Text(), "33,333");
    Digita(j.dbeValorOriginalCiap, "150");
    vcl::UserClick(j.bGerarParcelas);
    EXPECT_EQ(j.Q_CiapBem->State(), data::dsEdit) << "the list waits for the clerk's values";
    ASSERT_TRUE(Escolhe(j.pcPatrimonio, j.tsCiap));
    EXPECT_FALSE(j.cxgCiap->Columns(3)->ReadOnly);
    ASSERT_EQ(j.cxgCiap->RowCount(), 3);
    EXPECT_EQ(j.cxgCiap->CellText(2, 1), j.cxgCiap->CellText(0, 1)) << "one year";

    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                    "A Soma das parcelas do CIAP (R$ 100,00) não confere com o valor do Crédito "
                    "(R$ 100,00). \rPor favor, verifique os valores na aba CIAP dentro da aba "
                    "Patrimônio!");
    vcl::UserClick(j.B_Grava);
    ASSERT_EQ(j.ModalResult(), vcl::mrNone);
    // Three thousandths short: the clerk's last instalment takes them.
    j.cxgCiap->UserEditCell(2, 3, "33,334");
    j.cxgCiap->UserClickCell(0, 3);
    EXPECT_EQ(j.lblTotalCiap->Caption(), "R$ 100,000");

    j.cbNumeroParcela->UserSelect(4);
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                    "A quantidade de parcelas do CIAP não confere com o número de parcelas "
                    "informado. \rPor favor, verifique na aba CIAP dentro da aba Patrimônio!");
    vcl::UserClick(j.B_Grava);
    ASSERT_EQ(j.ModalResult(), vcl::mrNone);
    j.cbNumeroParcela->UserSelect(3);
    vcl::UserClick(j.B_Grava);
    EXPECT_NE(j.ModalResult(), vcl::mrNone);
  });
  EXPECT_EQ(dialogos.Pending(), 0);
  EXPECT_EQ(Linhas("SELECT NUMERO_PARCELA, VALOR FROM ZELTA_MAT.ITEM_ENTRADA_BEM_CIAP"
                   " ORDER BY NUMERO_PARCELA"),
            "1|33,333;2|33,333;3|33,334;");
}

// Unticking the box removes the instalments with the item's save; a discarded item keeps them.
TEST_F(PatrimonioJanelaItemTest, UntickingCiapRemovesTheInstalmentsOnlyWithTheSave) {
  NoItem([&](Janela& j) {
    ASSERT_TRUE(Escolhe(j.PageControl1, j.TabSheet1));
    vcl::UserClick(j.cbGerarCIAP);
    Digita(j.DBValorCredito, "48");
    vcl::UserClick(j.bGerarParcelas);
  });
  const std::string contagem = "SELECT COUNT(*) FROM ZELTA_MAT.ITEM_ENTRADA_BEM_CIAP";
  ASSERT_EQ(Linhas(contagem), "48;");
  for (const auto resposta : {vcl::mrNo, vcl::mrYes}) {
    SCOPED_TRACE(resposta == vcl::mrYes ? "gravado" : "descartado");
    NoItem([&](Janela& j) {
      ASSERT_TRUE(Escolhe(j.PageControl1, j.TabSheet1));
      ASSERT_TRUE(j.cbGerarCIAP->Checked());
      vcl::UserClick(j.cbGerarCIAP);
      EXPECT_EQ(Linhas(contagem), "48;") << "nothing yet";
      dialogos.Expect(vcl::DialogKind::MessageDlg, resposta, kDadosAlterados);
      vcl::UserClick(j.B_Sair);
    });
    EXPECT_EQ(Linhas(contagem), resposta == vcl::mrYes ? "0;" : "48;");
  }
}

TEST_F(PatrimonioJanelaItemTest, AClosedNotesInstalmentsStayReadOnly) {
  Operacao("T");
  Exec("UPDATE ZELTA_MAT.NOTA_ENTRADA SET SITUACAO = 'F' WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
       {{"N", nota}});
  NoItem([&](Janela& j) {
    ASSERT_TRUE(Escolhe(j.PageControl1, j.TabSheet1));
    ASSERT_TRUE(Escolhe(j.pcPatrimonio, j.tsCiap));
    EXPECT_TRUE(j.cxgCiap->Columns(3)->ReadOnly);
  });
}

// ------------------------------------------------------------------- the side records' save

// "Adiciona" of the distribution stores the item first: the item's checks run in that save,
// so an item whose CFOP they refuse is neither stored nor given a line, and the clerk is told.
TEST_F(JanelaItemDistribuicao, AnItemTheChecksRefuseIsNotStoredForASideRecord) {
  CompraPorItem();
  Exec(
      "UPDATE ZELTA_MAT.ITEM_ENTRADA SET CODIGO_NATUREZA_OPERACAO = 9999, VALOR_FRETE = 0"
      " WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
      {{"N", nota}});
  NoItem(hostdb::kNotaRateioPorItemDemo, [&](Janela& j) {
    ASSERT_TRUE(j.TabSheet2->TabVisible());
    Digita(j.DBEdit46, "7");
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                    "É necessário informar um CFOP válido! Por favor verifique!");
    vcl::UserClick(j.b_add_obj_custo_empenho);
    EXPECT_EQ(dialogos.Pending(), 0);
    EXPECT_EQ(j.MainTable->State(), data::dsEdit) << "the clerk corrects it in the window";
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrNo,
                    "Dados alterados. Deseja gravar o registro?");
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                    "O total do rateio custo ( 0,00 ) não confere com o \r\nvalor da nota ( "
                    "1.257,00 ) !");
    vcl::UserClick(j.B_Sair);
  });
  EXPECT_EQ(Guardadas("VALOR"), "");
  EXPECT_EQ(Scalar("SELECT MAX(VALOR_FRETE) FROM ZELTA_MAT.ITEM_ENTRADA"
                   " WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                   {{"N", nota}})
                .AsFloat(),
            0);
}
