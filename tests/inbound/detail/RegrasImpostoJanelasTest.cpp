// The rule viewer and the rule-not-found warning, shown offscreen as the item window shows
// them: the viewer's three grids for the ids of an item (a rule whose category is gone, a rule
// without a supplier, no rule at all), and the warning with only the boxes of the missing
// rules and the note's nature and enquadramento in words.
#include "hostdb/Demo.h"
#include "inbound/detail/U_MsgRegraNaoLocalizada.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Item_RegrasImposto.h"
#include "tests/inbound/NotasEntradaFixture.h"

namespace {

class RegrasImpostoJanelasTest : public NotasEntradaTest {
 protected:
  RegrasImpostoJanelasTest() {
    regras = vcl::Create<TF_Nota_Entrada_Detalhe_Item_RegrasImposto>(nullptr);
    F_Nota_Entrada_Detalhe_Item_RegrasImposto = regras;
  }
  ~RegrasImpostoJanelasTest() override {
    if (F_Nota_Entrada_Detalhe_Item_RegrasImposto)
      F_Nota_Entrada_Detalhe_Item_RegrasImposto->Free();
  }
  // The viewer shown for the three ids; `f` reads it while it is up, then "&Sair" closes it.
  void Mostra(double icms, double ipi, double pis,
              const std::function<void(TF_Nota_Entrada_Detalhe_Item_RegrasImposto&)>& f) {
    dialogos.Modal("F_Nota_Entrada_Detalhe_Item_RegrasImposto", [&](vcl::TForm& form) {
      auto& j = dynamic_cast<TF_Nota_Entrada_Detalhe_Item_RegrasImposto&>(form);
      f(j);
      vcl::UserClick(j.B_Sair);
      EXPECT_EQ(j.ModalResult(), vcl::mrCancel);
    });
    F_Nota_Entrada_Detalhe_Item_RegrasImposto->ChamaTela(icms, ipi, pis);
    EXPECT_EQ(dialogos.Pending(), 0);
  }
  static bool Vazia(const vcl::TcxDBVerticalGrid* g) {
    for (const std::string& t : g->ShownTexts())
      if (!t.empty()) return false;
    return true;
  }

  TF_Nota_Entrada_Detalhe_Item_RegrasImposto* regras = nullptr;
};

TEST_F(RegrasImpostoJanelasTest, ViewerShowsTheItemsRules) {
  const std::string categoria = Texto(
      "SELECT DESCRICAO FROM ZELTA_MAT.CATEGORIA_NOTA_ENTRADA WHERE SEQUENCIAL_CATEGORIA_ENTRADA"
      " = :C",
      {{"C", hostdb::kCategoriaCompraDemo}});
  const std::string inicio =
      rtl::FormatDateTime("dd/mm/yyyy", rtl::DateOf(db().Now()) - 30) + " 00:00";
  Mostra(hostdb::kRegraIcmsInterestadualDemo, hostdb::kRegraIpiGeralDemo,
         hostdb::kRegraPisCofinsNcmJuridicaDemo,
         [&](TF_Nota_Entrada_Detalhe_Item_RegrasImposto& j) {
           testsupport::Screenshot(j, "regras_imposto_entrada");
           EXPECT_EQ(j.Caption(), "Regras de Impostos de Entrada");
           const vcl::TcxDBVerticalGrid& icms = *j.cxDBVerticalGridICMS;
           EXPECT_EQ(icms.ShownCaptions(), (std::vector<std::string>{"Código Regra",
                                                                     "Código Categoria",
                                                                     "Categoria",
                                                                     "UF Origem",
                                                                     "UF Destino",
                                                                     "Natureza",
                                                                     "Enquadramento",
                                                                     "NCM",
                                                                     "Data Inicial",
                                                                     "Data Final",
                                                                     "CFOP",
                                                                     "CST",
                                                                     "Alíquota",
                                                                     "Redução",
                                                                     "ST Interna",
                                                                     "ST MVA",
                                                                     "ST Redução",
                                                                     "Alíquota Diferimento",
                                                                     "Usuário Criação",
                                                                     "Data Criação",
                                                                     "Usuário Alteração",
                                                                     "Data Alteração",
                                                                     "Alíquota Origem",
                                                                     "Alíq. ICMS Interno",
                                                                     "Alíquota Diferencial",
                                                                     "Forma Cálculo"}));
           const std::pair<const char*, std::string> icmsEsperado[] = {
               {"Código Regra", "887006"},
               {"Código Categoria", std::to_string(hostdb::kCategoriaCompraDemo)},
               {"Categoria", categoria},
               {"UF Origem", "SP"},
               {"UF Destino", "RS"},
               {"Natureza", ""},
               {"NCM", ""},
               {"Data Inicial", inicio},
               {"Data Final", ""},
               {"CFOP", "2101"},
               {"CST", "000"},
               {"Alíquota", "7,00"},
               {"Redução", "0,00"},
               {"Alíquota Origem", "7,00"},
               {"Alíq. ICMS Interno", "17,00"},
               {"Alíquota Diferencial", "10,00"},
               {"Forma Cálculo", "Base Dupla (Por Dentro)"},
               {"Usuário Criação", "FISCAL"},
           };
           for (const auto& [linha, texto] : icmsEsperado)
             EXPECT_EQ(icms.TextOf(linha), texto) << linha;
           // The rule without a supplier: its supplier rows are empty, the rule is shown.
           const vcl::TcxDBVerticalGrid& ipi = *j.cxDBVerticalGridIPI;
           EXPECT_EQ(ipi.TextOf("Código Regra"), "887001");
           EXPECT_EQ(ipi.TextOf("CST"), "003");
           for (const char* linha : {"Fornecedor", "CNPJ", "Razão Social", "NCM"})
             EXPECT_EQ(ipi.TextOf(linha), "") << linha;
           const vcl::TcxDBVerticalGrid& pis = *j.cxDBVerticalGridPISCOFINS;
           EXPECT_EQ(pis.TextOf("Código Regra"), "887003");
           EXPECT_EQ(pis.TextOf("Enquadramento"), "Pessoa Jurídica");
           EXPECT_EQ(pis.TextOf("NCM"), "4819.10.00");
           EXPECT_EQ(pis.TextOf("Alíquota PIS"), "1,65");
           EXPECT_EQ(pis.TextOf("Alíquota COFINS"), "7,60");
           EXPECT_EQ(pis.TextOf("Base de Crédito"), "02");
           EXPECT_EQ(pis.TextOf("Tipo de Crédito"), "101");
           // Three boxes side by side, each a third of the window less the margin.
           const int largura = (j.Width() - 100) / 3;
           for (vcl::TGroupBox* g : {j.GroupBoxICMS, j.GroupBoxIPI, j.GroupBoxPISCOFINS})
             EXPECT_EQ(g->Width(), largura);
           EXPECT_LT(j.GroupBoxICMS->Left(), j.GroupBoxIPI->Left());
           EXPECT_LT(j.GroupBoxIPI->Left(), j.GroupBoxPISCOFINS->Left());
           j.SetWidth(1300);
           EXPECT_EQ(j.GroupBoxIPI->Width(), (1300 - 100) / 3);
         });

  // The supplier's rule of the NCM shows the supplier; the grids follow each new request.
  const std::string cnpj =
      Texto("SELECT CGC FROM ZELTA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :F",
            {{"F", hostdb::kFornecedorEntradaDemo}});
  Mostra(0, hostdb::kRegraIpiNcmFornecedorDemo, 0,
         [&](TF_Nota_Entrada_Detalhe_Item_RegrasImposto& j) {
           EXPECT_TRUE(Vazia(j.cxDBVerticalGridICMS));
           EXPECT_TRUE(Vazia(j.cxDBVerticalGridPISCOFINS));
           EXPECT_EQ(j.cxDBVerticalGridIPI->TextOf("CNPJ"), cnpj);
           EXPECT_EQ(j.cxDBVerticalGridIPI->TextOf("Razão Social"),
                     "FRIGOMAQ EQUIPAMENTOS INDUSTRIAIS LTDA");
           EXPECT_EQ(j.cxDBVerticalGridIPI->TextOf("Alíquota"), "5,00");
         });
}

// A rule whose category row is gone is not shown: its grid stays empty, the others are shown.
TEST_F(RegrasImpostoJanelasTest, ViewerWithTheCategoryGone) {
  Exec(
      "INSERT INTO ZELTA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO)"
      " VALUES (887990, 'COMPRA ANTIGA')");
  Exec(
      "INSERT INTO ZELTA_FIS.PARAMETRO_IMP_ENT_ICMS (ID_PARAMETRO_IMP_ENT_ICMS,"
      " SEQUENCIAL_CATEGORIA_ENTRADA, UF_ORIGEM, UF_DESTINO, CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA)"
      " VALUES (887990, 887990, 'RS', 'RS', '000', 12)");
  Mostra(887990, hostdb::kRegraIpiGeralDemo, 0, [&](TF_Nota_Entrada_Detalhe_Item_RegrasImposto& j) {
    EXPECT_EQ(j.cxDBVerticalGridICMS->TextOf("Categoria"), "COMPRA ANTIGA");
  });
  Exec("DELETE FROM ZELTA_MAT.CATEGORIA_NOTA_ENTRADA WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 887990");
  Mostra(887990, hostdb::kRegraIpiGeralDemo, 0, [&](TF_Nota_Entrada_Detalhe_Item_RegrasImposto& j) {
    testsupport::Screenshot(j, "regras_imposto_entrada_sem_categoria");
    EXPECT_TRUE(Vazia(j.cxDBVerticalGridICMS));
    EXPECT_FALSE(j.cxDBVerticalGridICMS->ShownCaptions().empty());
    EXPECT_EQ(j.cxDBVerticalGridIPI->TextOf("Código Regra"), "887001");
    EXPECT_TRUE(Vazia(j.cxDBVerticalGridPISCOFINS));
  });
}

// The warning over a note of the demo's supplier, made an logistics operator of the Simples
// Nacional, and an item of the boxes: only the boxes of the missing rules, from the top.
TEST_F(RegrasImpostoJanelasTest, WarningShowsOnlyTheMissingRules) {
  Exec("UPDATE ZELTA_MAT.FORNECEDOR SET NATUREZA_ESTABELECIMENTO = 3 WHERE CODIGO_FORNECEDOR = :F",
       {{"F", hostdb::kFornecedorEntradaDemo}});
  Exec(
      "UPDATE ZELTA_VEN.ENTIDADE SET SIMPLES_NACIONAL = 1 WHERE ID_ENTIDADE = (SELECT ID_ENTIDADE"
      " FROM ZELTA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :F)",
      {{"F", hostdb::kFornecedorEntradaDemo}});
  Exec("UPDATE ZELTA_MAT.ITEM_ENTRADA SET CODIGO_MATERIAL = :M WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
       {{"M", hostdb::kMaterialRegraNcmDemo}, {"N", Chave(45101)}});
  Abre();
  struct Caso {
    bool icms, ipi, pis;
  } const casos[] = {{false, false, true}, {true, false, true}, {true, true, true}};
  NoDetalhe(45101, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    for (const Caso& c : casos) {
      SCOPED_TRACE(::testing::Message() << c.icms << c.ipi << c.pis);
      // The item window owns each warning; the detail window stands in for it here.
      F_MsgRegraNaoLocalizada = vcl::Create<TF_MsgRegraNaoLocalizada>(&d);
      dialogos.Modal("F_MsgRegraNaoLocalizada", [&](vcl::TForm& form) {
        auto& w = dynamic_cast<TF_MsgRegraNaoLocalizada&>(form);
        if (c.icms && c.ipi) testsupport::Screenshot(w, "regra_nao_localizada_todas");
        if (!c.icms) testsupport::Screenshot(w, "regra_nao_localizada_piscofins");
        EXPECT_EQ(w.Caption(), "ATENÇÃO");
        EXPECT_EQ(w.gbIcms->Visible(), c.icms);
        EXPECT_EQ(w.gbIpi->Visible(), c.ipi);
        EXPECT_EQ(w.gbPisCofins->Visible(), c.pis);
        // Stacked from the top in their order, right under the item's box.
        int topo = w.gbItem->Top() + w.gbItem->Height();
        for (vcl::TGroupBox* g : {w.gbIcms, w.gbIpi, w.gbPisCofins}) {
          if (!g->Visible()) continue;
          EXPECT_GT(g->Top(), topo);
          EXPECT_LT(g->Top(), topo + 16);
          topo = g->Top() + g->Height();
        }
        EXPECT_LT(topo, w.btnOk->Top());
        EXPECT_EQ(w.edtNatureza->Text(), "Operador Logístico");
        EXPECT_EQ(w.edtEnquadramentoIcms->Text(), "Simples Nacional");
        EXPECT_EQ(w.edtEnquadramentoPisCofins->Text(), "Simples Nacional");
        EXPECT_EQ(w.edtUfOrigem->Text(), "RS");
        EXPECT_EQ(w.edtUfDestino->Text(), "RS");
        EXPECT_EQ(w.edtCategoria->Text(), std::to_string(hostdb::kCategoriaCompraDemo));
        EXPECT_EQ(w.edtDataEntrada->Text(),
                  rtl::FormatDateTime("dd/mm/yyyy",
                                      d.MainTable->FieldByName("DATA_ENTRADA")->AsDateTime()));
        EXPECT_EQ(w.edtMaterial->Text(), std::to_string(hostdb::kMaterialRegraNcmDemo));
        EXPECT_EQ(w.edtNomeMaterial->Text(), "CAIXA DE PAPELÃO ONDULADO 60X40X30");
        for (vcl::TEdit* e : {w.edtNcmIcms, w.edtNcmIpi, w.edtNcmPisCofins})
          EXPECT_EQ(e->Text(), "4819.10.00");
        EXPECT_EQ(w.edtFornecedorPisCofins->Text(), std::to_string(hostdb::kFornecedorEntradaDemo));
        EXPECT_EQ(w.edtRazaoSocialIpi->Text(), "FRIGOMAQ EQUIPAMENTOS INDUSTRIAIS LTDA");
        // Its size is fixed.
        w.SetClientWidth(900);
        EXPECT_EQ(w.ClientWidth(), 618);
        EXPECT_EQ(w.ClientHeight(), 498);
        vcl::UserClick(w.btnOk);
        EXPECT_EQ(w.ModalResult(), vcl::mrOk);
      });
      F_MsgRegraNaoLocalizada->ChamaTela(c.icms, c.ipi, c.pis);
      EXPECT_EQ(dialogos.Pending(), 0);
    }
  });
}

// The host's menu opens the viewer on the rules of the company's latest item that took
// automatic rules; a company without such items is told so.
TEST_F(RegrasImpostoJanelasTest, HostMenuShowsTheLatestItemsRules) {
  regras->Free();
  ASSERT_EQ(F_Nota_Entrada_Detalhe_Item_RegrasImposto, nullptr);
  std::string icms, ipi, pis;
  dialogos.Modal("F_Nota_Entrada_Detalhe_Item_RegrasImposto", [&](vcl::TForm& form) {
    auto& j = dynamic_cast<TF_Nota_Entrada_Detalhe_Item_RegrasImposto&>(form);
    icms = j.cxDBVerticalGridICMS->TextOf("Código Regra");
    ipi = j.cxDBVerticalGridIPI->TextOf("Código Regra");
    pis = j.cxDBVerticalGridPISCOFINS->TextOf("Código Regra");
    vcl::UserClick(j.B_Sair);
  });
  AbreRegrasImpostoUltimoItem();
  // The asset purchase's motor, the demo's latest item, of its category's rules.
  EXPECT_EQ(icms, std::to_string(hostdb::kRegrasImobilizadoDemo));
  EXPECT_EQ(ipi, std::to_string(hostdb::kRegrasImobilizadoDemo));
  EXPECT_EQ(pis, std::to_string(hostdb::kRegrasImobilizadoDemo));
  // The viewer the menu made went with its showing.
  EXPECT_EQ(F_Nota_Entrada_Detalhe_Item_RegrasImposto, nullptr);

  Exec(
      "UPDATE ZELTA_MAT.ITEM_ENTRADA SET ID_PARAMETRO_IMP_ENT_ICMS = NULL,"
      " ID_PARAMETRO_IMP_ENT_IPI = NULL, ID_PARAMETRO_IMP_ENT_PISCOFINS = NULL");
  dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                  "Nenhum item de nota de entrada desta empresa recebeu regras de impostos "
                  "automáticas.");
  AbreRegrasImpostoUltimoItem();
  EXPECT_EQ(dialogos.Pending(), 0);
}

TEST(DescricaoCodigosNota, NatureAndEnquadramentoInWords) {
  const std::pair<int, const char*> naturezas[] = {{0, ""},           {1, "Distribuidor"},
                                                   {2, "Fabricante"}, {3, "Operador Logístico"},
                                                   {4, "Importador"}, {5, ""}};
  for (auto [n, t] : naturezas) EXPECT_EQ(DescricaoNaturezaEstabelecimento(n), t) << n;
  const std::pair<int, const char*> enquadramentos[] = {
      {0, ""}, {1, "Consumidor"}, {2, "Simples Nacional"}, {3, ""}};
  for (auto [n, t] : enquadramentos) EXPECT_EQ(DescricaoEnquadramento(n), t) << n;
}

}  // namespace
