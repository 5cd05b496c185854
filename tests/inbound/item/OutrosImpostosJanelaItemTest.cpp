// The item window's other taxes and DIFAL as the clerk works them on the demo's purchase notes
// (45101 open, 45107 closed), opened from the intake list and the detail window's "modify":
// the PIS/COFINS situation's credit boxes and regime rates, the unregistered situations
// bringing their tab forward, the presumed-credit rate, the rate differential and its DIF box,
// and the DIFAL tab's "Calcular".
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "hostdb/demo/inbound/DemoImpostosItemEntrada.h"
#include "hostdb/demo/inbound/DemoItensEntrada.h"
#include "inbound/item/DifalItemEntrada.h"
#include "inbound/item/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "inbound/item/ValoresItemEntrada.h"
#include "tests/inbound/NotasEntradaFixture.h"
#include "tests/support/Screenshot.h"

namespace {

using vcl::DialogKind;

class OutrosImpostosJanelaItemTest : public NotasEntradaTest {
 protected:
  OutrosImpostosJanelaItemTest() {
    RegistraJanelaItemEntradaNovo();
    Exec("UPDATE ZELTA.CONFIG_ZELTA SET INICIO_IMPOSTO_ENTRADA_AUTO = NULL");
    // The demo's situation 50 takes credit into the average cost, with its rates by regime.
  }
  ~OutrosImpostosJanelaItemTest() override { RegistraJanelaItemEntrada(nullptr); }

  using Passo = std::function<void(TF_Nota_Entrada_Detalhe_Item_Novo&)>;
  // The note's one item opened from its detail window; `passo` works in it, then the window
  // is left without saving. `antes` answers the show's own messages.
  void NoItem(std::int64_t numero, const Passo& passo, const std::function<void()>& antes = {}) {
    if (!lista) {
      Abre();
      if (!lista->CkbFechadas->Checked()) vcl::UserClick(lista->CkbFechadas);
      vcl::UserClick(lista->btnLocaliza);
    } else {
      Notas().Close();
      Notas().Open();
    }
    ASSERT_TRUE(Lista(numero)) << numero;
    Posiciona(numero);
    dialogos.Modal("F_Nota_Entrada_Detalhe_Novo", [&](vcl::TForm& form) {
      auto& d = dynamic_cast<TF_Nota_Entrada_Detalhe_Novo&>(form);
      // And once more as the item window shows.
      if (antes) antes();
      dialogos.Modal("F_Nota_Entrada_Detalhe_Item_Novo", [&](vcl::TForm& f) {
        auto& j = dynamic_cast<TF_Nota_Entrada_Detalhe_Item_Novo&>(f);
        passo(j);
        if (j.ModalResult() != vcl::mrNone) return;  // saved by the clerk
        j.Cancela();
        if (j.Item().State() != data::dsBrowse) j.Item().Cancel();
        j.SetModalResult(vcl::mrCancel);
      });
      vcl::UserClick(d.b_modifica_item);
      d.Cancela();
      d.SetModalResult(vcl::mrCancel);
    });
    // What the detail's own set-up of the item window tells the clerk as it opens.
    if (antes) antes();
    vcl::UserClick(lista->B_Altera);
  }
  static double Num(TF_Nota_Entrada_Detalhe_Item_Novo& j, const char* campo) {
    const rtl::Variant v = j.Item().FieldByName(campo)->Value();
    return v.IsNull() ? 0 : v.AsFloat();
  }
  static bool Nulo(TF_Nota_Entrada_Detalhe_Item_Novo& j, const char* campo) {
    return j.Item().FieldByName(campo)->IsNull();
  }
  // The stored item of the note changed before the window opens (`sets`: constants).
  void Item(std::int64_t numero, const std::string& sets) {
    Exec("UPDATE ZELTA_MAT.ITEM_ENTRADA SET " + sets + " WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
         {{"N", Chave(numero)}});
  }
  void Regime(int incidencia) {
    Exec("UPDATE ZELTA_FIS.EMPRESA SET INCIDENCIA_TRIB_PIS_COFINS = :I WHERE CODIGO_EMPRESA = 1",
         {{"I", incidencia}});
  }
  // The interstate CFOP that shows the DIFAL tab, and the tab brought forward.
  void NaAbaDifal(TF_Nota_Entrada_Detalhe_Item_Novo& j) {
    Digita(j.DBEdit18, "2102");
    ASSERT_TRUE(j.tbDifal->TabVisible());
    j.PageControl4->UserSelectTab(j.tbDifal);
  }
  void UfFornecedor(const char* uf) {
    Exec("UPDATE ZELTA_MAT.FORNECEDOR SET UF = :U WHERE CODIGO_FORNECEDOR = :F",
         {{"U", uf}, {"F", hostdb::kFornecedorEntradaDemo}});
  }
  void MarcaDifalAutomatico(rtl::Variant valor) {
    Exec("DELETE FROM ZELTA_MAT.PARAMETRO_MATERIAIS WHERE CODIGO_EMPRESA = 1");
    if (!valor.IsNull())
      Exec(
          "INSERT INTO ZELTA_MAT.PARAMETRO_MATERIAIS (CODIGO_EMPRESA,"
          " MARCAR_AUTO_NOTA_ENTRADA_DIFAL) VALUES (1, :V)",
          {{"V", valor}});
  }
};

TEST_F(OutrosImpostosJanelaItemTest, ATaxedCostSituationLocksTheCreditsAndLoadsTheRegimesRates) {
  struct Caso {
    int incidencia;
    double pis, cofins;
  } const casos[] = {{1, 1.65, 7.6}, {2, 0.65, 3}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.incidencia);
    Regime(c.incidencia);
    NoItem(45101, [&](TF_Nota_Entrada_Detalhe_Item_Novo& j) {
      j.PageControl4->UserSelectTab(j.TabSheet13);
      ASSERT_FALSE(j.cbPis->Checked());
      Digita(j.DBEdit51, "50");
      EXPECT_EQ(dialogos.Pending(), 0);
      EXPECT_EQ(j.DBText16->Caption(),
                "OPERAÇÃO COM DIREITO A CRÉDITO - RECEITA TRIBUTADA NO MERCADO INTERNO");
      for (vcl::TDBCheckBox* b : {j.cbPis, j.cbCofins}) {
        EXPECT_TRUE(b->Checked()) << b->Name();
        EXPECT_FALSE(b->Enabled()) << b->Name();
      }
      EXPECT_EQ(Num(j, "CREDITA_PIS"), 1);
      EXPECT_EQ(Num(j, "CREDITA_COFINS"), 1);
      EXPECT_DOUBLE_EQ(Num(j, "ALIQUOTA_PERCENTUAL_PIS"), c.pis);
      EXPECT_DOUBLE_EQ(Num(j, "ALIQUOTA_PERCENTUAL_COFINS"), c.cofins);
      if (c.incidencia == 1) testsupport::Screenshot(j, "item_entrada_pis_cofins");
      // The clerk's own rate stays when the same situation is left again.
      Digita(j.DBEdit53, "2,1");
      Digita(j.DBEdit51, "50");
      EXPECT_DOUBLE_EQ(Num(j, "ALIQUOTA_PERCENTUAL_PIS"), 2.1);
      EXPECT_DOUBLE_EQ(Num(j, "ALIQUOTA_PERCENTUAL_COFINS"), c.cofins);
      // Back to a situation without credit: the boxes follow it.
      Digita(j.DBEdit51, "70");
      EXPECT_FALSE(j.cbPis->Checked());
      EXPECT_FALSE(j.cbCofins->Checked());
    });
  }
}

TEST_F(OutrosImpostosJanelaItemTest, AClosedNoteKeepsBoxesAndRatesButStillRecomputes) {
  Item(45107,
       "SITUACAO_TRIBUTARIA_PIS = '50', ALIQUOTA_PERCENTUAL_PIS = 0.5,"
       " ALIQUOTA_PERCENTUAL_COFINS = 2, CREDITA_PIS = 0, CREDITA_COFINS = 0");
  std::vector<TF_Nota_Entrada_Detalhe_Item_Novo::TAtualizacoes> chamadas;
  NoItem(
      45107,
      [&](TF_Nota_Entrada_Detalhe_Item_Novo& j) {
        EXPECT_FALSE(j.cbPis->Checked());
        EXPECT_FALSE(j.cbCofins->Checked());
        EXPECT_DOUBLE_EQ(Num(j, "ALIQUOTA_PERCENTUAL_PIS"), 0.5);
        EXPECT_DOUBLE_EQ(Num(j, "ALIQUOTA_PERCENTUAL_COFINS"), 2);
        EXPECT_EQ(j.DBText16->Caption(),
                  "OPERAÇÃO COM DIREITO A CRÉDITO - RECEITA TRIBUTADA NO MERCADO INTERNO");
      },
      [&] {
        // The window made by the detail is watched from its creation on.
        if (F_Nota_Entrada_Detalhe_Item_Novo)
          F_Nota_Entrada_Detalhe_Item_Novo->AoVerificarSituacao =
              [&](const TF_Nota_Entrada_Detalhe_Item_Novo::TAtualizacoes& a) {
                chamadas.push_back(a);
              };
      });
  bool pisCofins = false;
  for (const auto& a : chamadas)
    pisCofins = pisCofins || (a.atualiza_valor_pis && a.atualiza_valor_cofins);
  EXPECT_TRUE(pisCofins);
}

TEST_F(OutrosImpostosJanelaItemTest, AnUnregisteredSituationBringsItsTabForward) {
  struct Caso {
    bool ipi;
    const char* codigo;
    const char* mensagem;
  } const casos[] = {
      {true, "999", "Código Situação Tributária de IPI não cadastrado. Por Favor verifique!"},
      {true, "050",
       "Código Situação Tributária de IPI informado não é de operações de entrada. Por Favor "
       "verifique!"},
      {false, "99",
       "Código Situação Tributária de PIS/Cofins não cadastrado. Por Favor verifique!"},
      {false, "01",
       "Código Situação Tributária de PIS/Cofins informado não é de operações de entrada. Por "
       "Favor verifique!"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.mensagem);
    Item(45101, "SITUACAO_TRIBUTARIA_IPI = '049', SITUACAO_TRIBUTARIA_PIS = '70'");
    Item(45101, std::string(c.ipi ? "SITUACAO_TRIBUTARIA_IPI" : "SITUACAO_TRIBUTARIA_PIS") +
                    " = '" + c.codigo + "'");
    NoItem(
        45101,
        [&](TF_Nota_Entrada_Detalhe_Item_Novo& j) {
          EXPECT_EQ(dialogos.Pending(), 0);
          EXPECT_EQ(j.PageControl4->ActivePage(), c.ipi ? j.TabSheet12 : j.TabSheet13);
          // Typed again by the clerk: told again, held in the field.
          vcl::TDBEdit* campo = c.ipi ? j.DBEdit38 : j.DBEdit51;
          vcl::TTabSheet* aba = c.ipi ? j.TabSheet12 : j.TabSheet13;
          vcl::UserClick(campo);
          dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, c.mensagem);
          Digita(campo, c.codigo);
          EXPECT_EQ(dialogos.Pending(), 0);
          EXPECT_EQ(j.ActiveControl(), campo);
          // Leaving it for another tab: told again, the tab forward and the field focused.
          dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, c.mensagem);
          j.PageControl4->UserSelectTab(j.TabSheet10);
          EXPECT_EQ(dialogos.Pending(), 0);
          EXPECT_EQ(j.PageControl4->ActivePage(), aba);
          EXPECT_EQ(j.ActiveControl(), campo);
        },
        [&, vez = 0]() mutable {
          // The detail's set-up of the item window tells it once; the item's show once more
          // (the PIS/COFINS one twice).
          const int vezes = ++vez == 1 || c.ipi ? 1 : 2;
          for (int i = 0; i < vezes; ++i)
            dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, c.mensagem);
        });
    dialogos.Clear();
  }
}

TEST_F(OutrosImpostosJanelaItemTest, ThePresumedCreditScalesTheObservationRate) {
  Exec(
      "INSERT INTO ZELTA_MAT.OBSERVACAO_IMPOSTO (SEQUENCIAL_NATUREZA_OPERACAO,"
      " CODIGO_TIPO_IMPOSTO, OBSERVACAO, ALIQUOTA, CODIGO_EMPRESA)"
      " VALUES (1101, 3, 'CRÉDITO PRESUMIDO DE PIS', 1.65, NULL)");
  // The material's NCM, which carries the presumed credit.
  const rtl::Variant ncm(std::int64_t{66001});
  Exec(
      "INSERT INTO ZELTA_FIS.CLASSIFICACAO_FISCAL (ID_CLASSIFICACAO_FISCAL, CODIGO_CLASSIFICACAO,"
      " CODIGO_NCM) VALUES (:C, '3923.21.90', '39232190')",
      {{"C", ncm}});
  Exec("UPDATE ZELTA_MAT.MATERIAL SET ID_CLASSIFICACAO_FISCAL = :C WHERE CODIGO_MATERIAL = 5001",
       {{"C", ncm}});
  for (auto [presumido, esperado] : {std::pair{60.0, 0.0099}, {0.0, 0.0165}}) {
    SCOPED_TRACE(presumido);
    Exec(
        "UPDATE ZELTA_FIS.CLASSIFICACAO_FISCAL SET CREDITO_PRESUMIDO_PIS_COFINS = :P"
        " WHERE ID_CLASSIFICACAO_FISCAL = :C",
        {{"P", presumido == 0 ? rtl::Variant() : rtl::Variant(presumido)}, {"C", ncm}});
    NoItem(45101, [&](TF_Nota_Entrada_Detalhe_Item_Novo& j) {
      EXPECT_NEAR(j.BuscaAliquotaPisCofins(j.Item(), 3), esperado, 1e-12);
      // No observation for COFINS.
      EXPECT_EQ(j.BuscaAliquotaPisCofins(j.Item(), 4), 0);
    });
  }
}

TEST_F(OutrosImpostosJanelaItemTest, TheSavedItemTakesThePresumedCreditRatesOfItsCfop) {
  // The save demands a registered ICMS situation and (the category moving stock) the item's
  // quantity; PIS/COFINS 50 is taxed, its value follows the rate on the item's base.
  Item(45101,
       "CODIGO_SITUACAO_TRIBUTARIA = '000', SITUACAO_TRIBUTARIA_PIS = '50',"
       " SITUACAO_TRIBUTARIA_COFINS = '50', BASE_CALCULO_PIS = 1250, BASE_CALCULO_COFINS = 1250");
  const rtl::Variant ncm(std::int64_t{66001});
  Exec(
      "INSERT INTO ZELTA_FIS.CLASSIFICACAO_FISCAL (ID_CLASSIFICACAO_FISCAL, CODIGO_CLASSIFICACAO,"
      " CODIGO_NCM) VALUES (:C, '3923.21.90', '39232190')",
      {{"C", ncm}});
  Exec("UPDATE ZELTA_MAT.MATERIAL SET ID_CLASSIFICACAO_FISCAL = :C WHERE CODIGO_MATERIAL = 5001",
       {{"C", ncm}});
  auto doItem = [&](const char* coluna) {
    return Scalar("SELECT " + std::string(coluna) +
                      " FROM ZELTA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                  {{"N", Chave(45101)}})
        .AsFloat();
  };
  struct Caso {
    const char* nome;
    bool observacoes;  // the CFOP's PIS 1.65 and COFINS 7.6 observations
    rtl::Variant presumido;
    double pis, cofins;  // the rates stored
  } const casos[] = {
      {"crédito presumido de 60 %", true, rtl::Variant(60.0), 0.99, 4.56},
      {"sem crédito presumido", true, rtl::Variant(), 1.65, 7.6},
      {"sem observação: a taxa digitada fica", false, rtl::Variant(60.0), 2, 3},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Exec("DELETE FROM ZELTA_MAT.OBSERVACAO_IMPOSTO");
    if (c.observacoes)
      for (auto [imposto, aliquota, empresa] :
           {std::tuple{3, 1.65, rtl::Variant()}, {4, 7.6, rtl::Variant(1)}})
        Exec(
            "INSERT INTO ZELTA_MAT.OBSERVACAO_IMPOSTO (SEQUENCIAL_NATUREZA_OPERACAO,"
            " CODIGO_TIPO_IMPOSTO, OBSERVACAO, ALIQUOTA, CODIGO_EMPRESA)"
            " VALUES (1101, :T, 'CRÉDITO PRESUMIDO', :A, :E)",
            {{"T", imposto}, {"A", aliquota}, {"E", empresa}});
    Exec(
        "UPDATE ZELTA_FIS.CLASSIFICACAO_FISCAL SET CREDITO_PRESUMIDO_PIS_COFINS = :P"
        " WHERE ID_CLASSIFICACAO_FISCAL = :C",
        {{"P", c.presumido}, {"C", ncm}});
    double base = 0;
    NoItem(45101, [&](TF_Nota_Entrada_Detalhe_Item_Novo& j) {
      j.PageControl4->UserSelectTab(j.TabSheet13);
      Digita(j.DBEdit53, "2");
      Digita(j.DBEdit54, "3");
      base = Num(j, "BASE_CALCULO_PIS");
      vcl::UserClick(j.B_Grava);
      EXPECT_EQ(dialogos.Pending(), 0);
      EXPECT_NE(j.ModalResult(), vcl::mrNone);
    });
    ASSERT_GT(base, 0);
    EXPECT_DOUBLE_EQ(doItem("ALIQUOTA_PERCENTUAL_PIS"), c.pis);
    EXPECT_DOUBLE_EQ(doItem("ALIQUOTA_PIS"), c.pis);
    EXPECT_DOUBLE_EQ(doItem("ALIQUOTA_PERCENTUAL_COFINS"), c.cofins);
    EXPECT_DOUBLE_EQ(doItem("VALOR_PIS_NFE"), itementrada::R2(base * c.pis / 100));
    EXPECT_DOUBLE_EQ(doItem("VALOR_COFINS_NFE"), itementrada::R2(base * c.cofins / 100));
  }
}

TEST_F(OutrosImpostosJanelaItemTest, TheReliefRateTypedOnTheSuframaReturnGivesTheNotesReason) {
  // The return of the Manaus client (7 % relieved, reason 7), of a category whose special regime
  // opens the relief rate; the company computes by method M and asks for fiscal benefits.
  const rtl::Variant validadeDemo =
      Scalar("SELECT DATA_VALIDADE_SUFRAMA FROM ZELTA_FIN.CLIENTE WHERE CODIGO_CLIENTE = :C",
             {{"C", hostdb::kClienteSuframaDemo}});
  struct Caso {
    const char* nome;
    const char* suframa;  // the client's registration (null: none)
    bool validaNaEntrada, orgaoPublico, beneficio;
    double valor;
    rtl::Variant motivo;
  } const casos[] = {
      {"SUFRAMA vigente e órgão público: a SUFRAMA decide", "200100015", true, true, false, 50,
       rtl::Variant(7)},
      {"órgão público sem SUFRAMA", nullptr, true, true, false, 50, rtl::Variant(8)},
      {"SUFRAMA vencida, benefício da situação", "200100015", false, false, true, 50,
       rtl::Variant(9)},
      {"sem SUFRAMA nem benefício: a desoneração sai", nullptr, true, false, false, 0,
       rtl::Variant()},
  };
  Abre();
  // The return was entered before the list's default period: the clerk widens it.
  vcl::UserTypeDate(lista->DataInicialEd, rtl::TDateTime(lista->DataInicialEd->Date().Value - 60));
  vcl::UserClick(lista->btnLocaliza);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Exec(
        "UPDATE ZELTA_FIN.CLIENTE SET SUFRAMA = :S, ORGAO_PUBLICO = :O, DATA_VALIDADE_SUFRAMA = :V"
        " WHERE CODIGO_CLIENTE = :C",
        {{"S", c.suframa ? rtl::Variant(c.suframa) : rtl::Variant()},
         {"O", c.orgaoPublico ? 1 : 0},
         {"V", c.validaNaEntrada ? validadeDemo : rtl::Variant(rtl::TDateTime(1))},
         {"C", hostdb::kClienteSuframaDemo}});
    Exec("DELETE FROM ZELTA_FIS.EMPRESA_BENEFICIO_ICMS WHERE CODIGO_EMPRESA = 1");
    if (c.beneficio)
      Exec(
          "INSERT INTO ZELTA_FIS.EMPRESA_BENEFICIO_ICMS (CODIGO_EMPRESA,"
          " CODIGO_SITUACAO_TRIBUTARIA, CODIGO_BENEFICIO) VALUES (1, '000', 'RS000001')");
    NoItem(hostdb::kNotaSuframaDemo, [&](TF_Nota_Entrada_Detalhe_Item_Novo& j) {
      ASSERT_TRUE(j.Edt_AliquotaDesoneracao->Enabled());
      j.PageControl4->UserSelectTab(j.TabSheet10);
      Digita(j.Edt_AliquotaDesoneracao, "10");
      EXPECT_EQ(dialogos.Pending(), 0);
      EXPECT_DOUBLE_EQ(Num(j, "VALOR_DESONERACAO"), c.valor);
      const rtl::Variant motivo = j.Item().FieldByName("MOTIVO_DESONERACAO_ICMS")->Value();
      EXPECT_EQ(motivo.IsNull() ? 0 : motivo.AsInteger(),
                c.motivo.IsNull() ? 0 : c.motivo.AsInteger());
      EXPECT_EQ(j.Edt_ValorDesoneracao->Text(), c.valor == 0 ? "0,00" : "50,00");
    });
  }
}

TEST_F(OutrosImpostosJanelaItemTest, ACompanyOfParaguayWorksTheIvaTabAlone) {
  // The tax is included in the amounts, whole guaranis in the national currency.
  Exec("UPDATE ZELTA.CONFIG_ZELTA SET CODIGO_PAIS_EMPRESA = 5860");
  Item(45101, "ICMS = 10");
  const std::string descricao = Texto(
      "SELECT DESCRICAO FROM ZELTA_FIS.SITUACAO_TRIBUTARIA"
      " WHERE CODIGO_SITUACAO_TRIBUTARIA = '000'");
  NoItem(45101, [&](TF_Nota_Entrada_Detalhe_Item_Novo& j) {
    EXPECT_TRUE(j.TabIVA->TabVisible());
    EXPECT_EQ(j.PageControl4->ActivePage(), j.TabIVA);
    for (vcl::TTabSheet* t : {j.TabSheet10, j.TSICMSST, j.TabSheet12, j.TabSheet13, j.TabSheet14})
      EXPECT_FALSE(t->TabVisible()) << t->Name();
    for (vcl::TDBCheckBox* b : {j.cbIcms, j.cbIpi, j.cbPis, j.cbCofins, j.CBICMSST})
      EXPECT_FALSE(b->Visible()) << b->Name();
    EXPECT_EQ(j.DBText20->Caption(), descricao);
    testsupport::Screenshot(j, "item_entrada_iva");

    // "Rubro" left as it was while "Inciso" is open: base and tax computed again.
    ASSERT_TRUE(j.DBEditInciso->CanFocus());
    j.Item().FieldByName("BASE_CALCULO_ICMS")->SetAsFloat(1250);
    j.Item().FieldByName("VALOR_ICMS_NFE")->SetAsFloat(150);
    Digita(j.DBEditRubro, "000");
    EXPECT_EQ(dialogos.Pending(), 0);
    EXPECT_DOUBLE_EQ(Num(j, "VALOR_ICMS_NFE"), 114);  // 1.250 / 1,1 × 0,1 = 113,6…
    EXPECT_DOUBLE_EQ(Num(j, "BASE_CALCULO_ICMS"), 1136);
    EXPECT_EQ(j.DBText20->Caption(), descricao);

    // Emptied: the description goes, nothing is said and the clerk stays in the field.
    vcl::UserKey(j.DBEditRubro, 'A', vcl::ssCtrl);
    vcl::UserKey(j.DBEditRubro, vcl::VK_DELETE);
    vcl::UserKey(j.DBEditRubro, vcl::VK_TAB);
    EXPECT_EQ(dialogos.Pending(), 0);
    EXPECT_TRUE(Nulo(j, "DESCRICAO_SITUACAO_TRIBUTARIA"));
    EXPECT_EQ(j.DBText20->Caption(), "");
    EXPECT_EQ(j.ActiveControl(), j.DBEditRubro);
  });
}

// The base an item of a company of Paraguay keeps is the tax's own: neither the window's show
// nor a recomputation that keeps it takes the tax out of it again.
TEST_F(OutrosImpostosJanelaItemTest, AParaguayItemsKeptBaseDoesNotShrinkOnRecomputation) {
  Exec("UPDATE ZELTA.CONFIG_ZELTA SET CODIGO_PAIS_EMPRESA = 5860");
  Item(45101, "ICMS = 10");
  const double guardada = std::round(
      Scalar("SELECT MIN(BASE_CALCULO_ICMS) FROM ZELTA_MAT.ITEM_ENTRADA"
             " WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
             {{"N", Chave(45101)}})
          .AsFloat());
  ASSERT_GT(guardada, 0);
  NoItem(45101, [&](TF_Nota_Entrada_Detalhe_Item_Novo& j) {
    EXPECT_DOUBLE_EQ(Num(j, "BASE_CALCULO_ICMS"), guardada) << "as stored, after the show";
    // "Rubro" left as it was, twice: the base built from the amounts, then kept.
    Digita(j.DBEditRubro, "000");
    const double base = Num(j, "BASE_CALCULO_ICMS");
    const double valor = Num(j, "VALOR_ICMS_NFE");
    for (int vez = 0; vez < 3; ++vez) {
      Digita(j.DBEditAliquotaIVA, "10");
      EXPECT_DOUBLE_EQ(Num(j, "BASE_CALCULO_ICMS"), base);
      EXPECT_DOUBLE_EQ(Num(j, "VALOR_ICMS_NFE"), valor);
    }
    EXPECT_EQ(dialogos.Pending(), 0);
  });
}

TEST_F(OutrosImpostosJanelaItemTest, TheDifferentialFollowsTheRatesAndTicksTheDifBox) {
  UfFornecedor("SC");
  Exec("UPDATE ZELTA_MAT.FORNECEDOR SET FORMA_CALCULO_DIFAL = 'U' WHERE CODIGO_FORNECEDOR = :F",
       {{"F", hostdb::kFornecedorEntradaDemo}});
  struct Caso {
    const char* nome;
    rtl::Variant parametro;
    const char *interna, *origem;
    double diferencial;
    bool marcada;
  } const casos[] = {
      {"18 e 12 com parâmetro", rtl::Variant(1), "18", "12", 6, true},
      {"12 e 18: diferença absoluta", rtl::Variant(1), "12", "18", 6, true},
      {"iguais", rtl::Variant(1), "12", "12", 0, false},
      {"sem parâmetro da empresa", rtl::Variant(), "18", "12", 6, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    MarcaDifalAutomatico(c.parametro);
    NoItem(45101, [&](TF_Nota_Entrada_Detalhe_Item_Novo& j) {
      // An outside-state CFOP: the group below the ICMS fields takes the rates.
      Digita(j.DBEdit18, "2102");
      j.PageControl4->UserSelectTab(j.TabSheet10);
      ASSERT_TRUE(j.gbDiferencialAliquota->Visible());
      if (c.nome == casos[0].nome) testsupport::Screenshot(j, "item_entrada_icms_difal");
      Digita(j.DBEdit37, c.interna);
      Digita(j.Edt_AliquotaEstadoOrigem, c.origem);
      EXPECT_DOUBLE_EQ(Num(j, "DIFERENCIAL_ALIQUOTA"), c.diferencial);
      EXPECT_EQ(j.cbxDifAliquota->Checked(), c.marcada);
      EXPECT_EQ(Num(j, "CREDITA_DIFERENCIAL_ALIQUOTA"), c.marcada ? 1 : 0);
      // The group's base is the ICMS base by the supplier's form.
      EXPECT_DOUBLE_EQ(Num(j, "BASE_DIFERENCIAL_ALIQUOTA"), Num(j, "BASE_CALCULO_ICMS"));
    });
  }
}

TEST_F(OutrosImpostosJanelaItemTest, AStoredDifferentialShowsItsOriginRateUnlessTheNoteIsClosed) {
  Item(45101,
       "ALIQUOTA_ICMS_INTERNO = 18, DIFERENCIAL_ALIQUOTA = 6, ALIQUOTA_ESTADO_ORIGEM = NULL");
  NoItem(45101, [&](TF_Nota_Entrada_Detalhe_Item_Novo& j) {
    EXPECT_DOUBLE_EQ(Num(j, "ALIQUOTA_ESTADO_ORIGEM"), 12);
    EXPECT_DOUBLE_EQ(Num(j, "DIFERENCIAL_ALIQUOTA"), 6);
  });
  // Closed: the show leaves a stale differential as stored.
  Item(45107, "ALIQUOTA_ICMS_INTERNO = 18, DIFERENCIAL_ALIQUOTA = 0, ALIQUOTA_ESTADO_ORIGEM = 12");
  MarcaDifalAutomatico(rtl::Variant(1));
  NoItem(45107, [&](TF_Nota_Entrada_Detalhe_Item_Novo& j) {
    EXPECT_DOUBLE_EQ(Num(j, "DIFERENCIAL_ALIQUOTA"), 0);
    EXPECT_FALSE(j.cbxDifAliquota->Checked());
  });
}

TEST_F(OutrosImpostosJanelaItemTest, CalcularSplitsTheDifferentialOrTellsWhatIsWrong) {
  UfFornecedor("SC");
  Exec("UPDATE ZELTA_MAT.FORNECEDOR SET FORMA_CALCULO_DIFAL = 'D' WHERE CODIGO_FORNECEDOR = :F",
       {{"F", hostdb::kFornecedorEntradaDemo}});
  NoItem(45101, [&](TF_Nota_Entrada_Detalhe_Item_Novo& j) {
    NaAbaDifal(j);
    j.Item().FieldByName("BASE_CALCULO_ICMS")->SetAsFloat(1000);
    // The destination rate missing: told, the four values 0, the rate's edit focused.
    Digita(j.edtDifaAliquotaInterEstadual, "12");
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, itementrada::kMsgAliquotaDestinoFalta);
    vcl::UserClick(j.btnCalculoDifal);
    EXPECT_EQ(dialogos.Pending(), 0);
    EXPECT_EQ(j.ActiveControl(), j.edtDifaAliquotaUFDestino);
    EXPECT_DOUBLE_EQ(Num(j, "DIFAL_PERCENTUAL_PARTILHA"), 100);
    for (const char* f : {"DIFAL_BASE_ICMS_DESTINO", "DIFAL_VALOR_ICMS_INICIO",
                          "DIFAL_VALOR_ICMS_DESTINO", "DIFAL_VALOR_COMBATE_POBREZA"})
      EXPECT_EQ(Num(j, f), 0) << f;
    EXPECT_EQ(j.Item().FieldByName("FORMA_CALCULO_DIFAL")->AsString(), "D");

    // The split of 40 with a reduction of 10 and a poverty rate of 2.
    Digita(j.edtDifaAliquotaUFDestino, "18");
    Digita(j.edtDifaPercentualPartilha, "40");
    Digita(j.edtAliquotaReducaoUfDest, "10");
    Digita(j.edtDifaPercentualPobreza, "2");
    vcl::UserClick(j.btnCalculoDifal);
    EXPECT_DOUBLE_EQ(Num(j, "DIFAL_BASE_ICMS_DESTINO"), 990);
    EXPECT_DOUBLE_EQ(Num(j, "DIFAL_VALOR_COMBATE_POBREZA"), 20);
    EXPECT_DOUBLE_EQ(Num(j, "DIFAL_VALOR_ICMS_DESTINO"), 23.2);
    EXPECT_DOUBLE_EQ(Num(j, "DIFAL_VALOR_ICMS_INICIO"), 34.8);
    testsupport::Screenshot(j, "item_entrada_difal");

    // A destination rate of 100 cannot be grossed up: refused, nothing of the tab changes.
    Digita(j.edtDifaAliquotaUFDestino, "100");
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, itementrada::kMsgAliquotaDestinoInvalida);
    vcl::UserClick(j.btnCalculoDifal);
    EXPECT_EQ(dialogos.Pending(), 0);
    EXPECT_DOUBLE_EQ(Num(j, "DIFAL_BASE_ICMS_DESTINO"), 990);
    EXPECT_DOUBLE_EQ(Num(j, "DIFAL_VALOR_ICMS_DESTINO"), 23.2);
    EXPECT_DOUBLE_EQ(Num(j, "DIFAL_PERCENTUAL_PARTILHA"), 40);

    // The split emptied and a negative poverty rate: 100 and 0 are written back.
    Digita(j.edtDifaAliquotaUFDestino, "18");
    j.Item().FieldByName("DIFAL_PERCENTUAL_PARTILHA")->Clear();
    j.Item().FieldByName("DIFAL_ALIQUOTA_REDUCAO_DESTINO")->SetAsFloat(0);
    Digita(j.edtDifaPercentualPobreza, "-1");
    vcl::UserClick(j.btnCalculoDifal);
    EXPECT_DOUBLE_EQ(Num(j, "DIFAL_PERCENTUAL_PARTILHA"), 100);
    EXPECT_DOUBLE_EQ(Num(j, "DIFAL_PERCENTUAL_POBREZA"), 0);
    EXPECT_FALSE(Nulo(j, "DIFAL_VALOR_ICMS_DESTINO"));
  });
}

}  // namespace

namespace {

class ItensIpiSubstituicaoTest : public OutrosImpostosJanelaItemTest {
 protected:
  // The demo note's item of `material` opened with "Modificar"; `passo` works in it and saves.
  void NoItemDoMaterial(std::int64_t material, const Passo& passo) {
    Abre();
    vcl::UserClick(lista->btnLocaliza);
    ASSERT_TRUE(Lista(hostdb::kNotaIpiSubstituicaoDemo));
    Posiciona(hostdb::kNotaIpiSubstituicaoDemo);
    dialogos.Modal("F_Nota_Entrada_Detalhe_Novo", [&](vcl::TForm& form) {
      auto& d = dynamic_cast<TF_Nota_Entrada_Detalhe_Novo&>(form);
      ASSERT_TRUE(d.Q_Item_Entrada->Locate("CODIGO_MATERIAL", rtl::Variant(material)));
      dialogos.Modal("F_Nota_Entrada_Detalhe_Item_Novo", [&](vcl::TForm& f) {
        auto& j = dynamic_cast<TF_Nota_Entrada_Detalhe_Item_Novo&>(f);
        passo(j);
        if (j.ModalResult() != vcl::mrNone) return;
        j.Cancela();
        if (j.Item().State() != data::dsBrowse) j.Item().Cancel();
        j.SetModalResult(vcl::mrCancel);
      });
      vcl::UserClick(d.b_modifica_item);
      d.Cancela();
      d.SetModalResult(vcl::mrCancel);
    });
    vcl::UserClick(lista->B_Altera);
  }
  double DoItem(std::int64_t material, const char* coluna) {
    return Scalar("SELECT " + std::string(coluna) +
                      " FROM ZELTA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N"
                      " AND CODIGO_MATERIAL = :M",
                  {{"N", hostdb::kChaveNotaIpiSubstituicaoDemo}, {"M", material}})
        .AsFloat();
  }
};

// The demo's purchase with IPI on its knives and ICMS-ST on its packaging: each item opens with
// its taxes on their tabs and saves as the demo holds it, nothing asked.
TEST_F(ItensIpiSubstituicaoTest, TheIpiAndTheSubstitutionItemsSaveAsTheDemoHoldsThem) {
  NoItemDoMaterial(5003, [&](TF_Nota_Entrada_Detalhe_Item_Novo& j) {
    EXPECT_TRUE(j.TabSheet12->TabVisible());
    j.PageControl4->UserSelectTab(j.TabSheet12);
    EXPECT_EQ(j.DBEdit5->Text(), "5,00");
    EXPECT_DOUBLE_EQ(Num(j, "VALOR_IPI_NFE"), 25);
    vcl::UserClick(j.B_Grava);
    EXPECT_EQ(dialogos.Pending(), 0);
    EXPECT_NE(j.ModalResult(), vcl::mrNone);
  });
  EXPECT_DOUBLE_EQ(DoItem(5003, "VALOR_IPI_NFE"), 25);
  EXPECT_DOUBLE_EQ(DoItem(5003, "QUANTIDADE_UND"), 10);
  NoItemDoMaterial(5001, [&](TF_Nota_Entrada_Detalhe_Item_Novo& j) {
    EXPECT_TRUE(j.TSICMSST->TabVisible());
    j.PageControl4->UserSelectTab(j.TSICMSST);
    EXPECT_DOUBLE_EQ(Num(j, "BASE_CALCULO_ICMS_ST"), 280);
    EXPECT_DOUBLE_EQ(Num(j, "ALIQUOTA_ICMS_ST"), 18);
    EXPECT_DOUBLE_EQ(Num(j, "VALOR_ICMS_ST"), 26.4);
    vcl::UserClick(j.B_Grava);
    EXPECT_EQ(dialogos.Pending(), 0);
    EXPECT_NE(j.ModalResult(), vcl::mrNone);
  });
  EXPECT_DOUBLE_EQ(DoItem(5001, "VALOR_ICMS_ST"), 26.4);
  EXPECT_DOUBLE_EQ(DoItem(5001, "QUANTIDADE_UND"), 100);
}

}  // namespace
