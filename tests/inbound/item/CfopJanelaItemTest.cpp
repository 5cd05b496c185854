// The item window's CFOP and ICMS situation as the clerk works them: the demo's purchase note
// 45101 opened from the intake list, its item opened with "modify", the CFOP and the situation
// typed and left with Tab; what the clerk read, where the focus stayed, the item's credit
// fields, the DIFAL tab and the fiscal books' observation fields.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "frame/search/U_PesquisaGlobal2.h"
#include "inbound/item/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "platform/vcl/TextFit.h"
#include "tests/inbound/NotasEntradaFixture.h"
#include "tests/support/Screenshot.h"

namespace {

using vcl::DialogKind;

constexpr const char* kDentro = "Não pode utilizar este CFOP, pois não é de Dentro do Estado!";
constexpr const char* kExterior = "Não pode utilizar esta CFOP, pois não é Exportação/Importação !";
constexpr const char* kFora = "Não pode utilizar este CFOP, pois não é Fora do Estado!";

class CfopJanelaItemTest : public NotasEntradaTest {
 protected:
  CfopJanelaItemTest() {
    RegistraJanelaItemEntradaNovo();
    // An entry CFOP whose configuration has a base of credit and no type.
    Exec(
        "INSERT INTO ZELTA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, TIPO_NATUREZA,"
        " DESCRICAO, NOME, OPERACAO) VALUES (1949, 'DE', 'OUTRA ENTRADA', 'OUTRA ENTRADA', 'E')");
    Exec(
        "INSERT INTO ZELTA_FIS.BASE_CREDITO_CFOP (CODIGO_NATUREZA_OPERACAO, CODIGO_BASE_CREDITO)"
        " VALUES (1949, '14')");
    // A company that types its entry taxes (automatic rules would lock the CFOP and the
    // situations).
    Exec("UPDATE ZELTA.CONFIG_ZELTA SET INICIO_IMPOSTO_ENTRADA_AUTO = NULL");
  }
  ~CfopJanelaItemTest() override { RegistraJanelaItemEntrada(nullptr); }

  // The intake list with the note in it.
  void NaLista(std::int64_t numero) {
    Abre();
    vcl::UserClick(lista->btnLocaliza);
    ASSERT_TRUE(Lista(numero)) << numero;
  }

  using Passo = std::function<void(TF_Nota_Entrada_Detalhe_Item_Novo&)>;
  // The note's one item opened from its detail window; `passo` works in it, then the window
  // is left without saving unless `passo` saved and closed it.
  void NoItem(std::int64_t numero, const Passo& passo) {
    Notas().Close();
    Notas().Open();
    NoDetalhe(numero, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
      dialogos.Modal("F_Nota_Entrada_Detalhe_Item_Novo", [&](vcl::TForm& f) {
        auto& j = dynamic_cast<TF_Nota_Entrada_Detalhe_Item_Novo&>(f);
        passo(j);
        if (j.ModalResult() != vcl::mrNone) return;
        j.Cancela();
        if (j.Item().State() != data::dsBrowse) j.Item().Cancel();
        j.SetModalResult(vcl::mrCancel);
      });
      vcl::UserClick(d.b_modifica_item);
    });
  }
  // The clerk types over what the field holds (selected first: it may have kept the focus) and
  // leaves it with Tab.
  static void Sai(vcl::TDBEdit* campo, const std::string& texto) {
    vcl::UserKey(campo, 'A', vcl::ssCtrl);
    if (texto.empty())
      vcl::UserKey(campo, vcl::VK_DELETE);
    else
      campo->UserType(texto);
    vcl::UserKey(campo, vcl::VK_TAB);
  }
  static std::string Campo(TF_Nota_Entrada_Detalhe_Item_Novo& j, const char* nome) {
    const rtl::Variant v = j.Item().FieldByName(nome)->Value();
    return v.IsNull() ? "<nulo>" : v.AsString();
  }
  void UfFornecedor(const char* uf) {
    Exec("UPDATE ZELTA_MAT.FORNECEDOR SET UF = :U WHERE CODIGO_FORNECEDOR = :F",
         {{"U", uf}, {"F", hostdb::kFornecedorEntradaDemo}});
  }
};

TEST_F(CfopJanelaItemTest, TheCfopMustFitTheNotesStatesAndShowsTheDifalTab) {
  struct Caso {
    const char* nome;
    const char* uf;  // the supplier's state; the company is in RS
    const char* cfop;
    const char* mensagem;
    // accepted: the description, base and type taken, the DIFAL tab
    const char *descricao, *base, *tipo;
    bool difal;
  } const casos[] = {
      {"dentro do estado, CFOP de fora", "RS", "2102", kDentro, nullptr, nullptr, nullptr, false},
      {"outro estado, CFOP de dentro", "SC", "1102", kFora, nullptr, nullptr, nullptr, false},
      {"exterior, CFOP de fora", "EX", "2102", kExterior, nullptr, nullptr, nullptr, false},
      {"outro estado, 2102", "SC", "2102", nullptr, "COMPRA PARA COMERCIALIZAÇÃO DE OUTRO ESTADO",
       "02", "101", true},
      {"dentro do estado, 1102", "RS", "1102", nullptr, "COMPRA PARA COMERCIALIZAÇÃO", "01", "101",
       false},
      {"exterior, 3102", "EX", "3102", nullptr, "COMPRA PARA COMERCIALIZAÇÃO DO EXTERIOR", "02",
       "101", true},
  };
  NaLista(45101);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    UfFornecedor(c.uf);
    NoItem(45101, [&](TF_Nota_Entrada_Detalhe_Item_Novo& j) {
      if (c.mensagem) dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, c.mensagem);
      Sai(j.DBEdit18, c.cfop);
      EXPECT_EQ(dialogos.Pending(), 0);
      EXPECT_EQ(Campo(j, "CODIGO_NATUREZA_OPERACAO"), c.cfop);
      if (c.mensagem) {
        // Held in the CFOP, the row as typed.
        EXPECT_EQ(j.ActiveControl(), j.DBEdit18);
        EXPECT_EQ(Campo(j, "DESCRICAO_NATUREZA_OPERACAO"), "COMPRA PARA INDUSTRIALIZAÇÃO");
      } else {
        EXPECT_NE(j.ActiveControl(), j.DBEdit18);
        EXPECT_EQ(Campo(j, "DESCRICAO_NATUREZA_OPERACAO"), c.descricao);
        EXPECT_EQ(j.DBText5->Caption(), c.descricao);
        EXPECT_EQ(Campo(j, "CODIGO_BASE_CREDITO"), c.base);
        EXPECT_EQ(Campo(j, "CODIGO_TIPO_CREDITO"), c.tipo);
        EXPECT_EQ(j.tbDifal->TabVisible(), c.difal);
        if (std::string(c.cfop) == "2102") testsupport::Screenshot(j, "item_entrada_cfop_2102");
      }
    });
    dialogos.Clear();
  }
}

TEST_F(CfopJanelaItemTest, ABaseWithoutTypeIsRefusedAndTheCreditsCleared) {
  NaLista(45101);
  NoItem(45101, [&](TF_Nota_Entrada_Detalhe_Item_Novo& j) {
    Sai(j.DBEdit18, "1102");
    ASSERT_EQ(Campo(j, "CODIGO_BASE_CREDITO"), "01");
    ASSERT_EQ(Campo(j, "DESCRICAO_TIPO_CREDITO"), "ALÍQUOTA BÁSICA - MERCADO INTERNO TRIBUTADO");
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                    "É necessário parametrizar a Base de Crédito e o Tipo de Crédito no cadastro "
                    "de Natureza de Operação, para o CFOP 1949! Por favor, verifique!");
    Sai(j.DBEdit18, "1949");
    EXPECT_EQ(dialogos.Pending(), 0);
    EXPECT_EQ(j.ActiveControl(), j.DBEdit18);
    for (const char* f : {"CODIGO_BASE_CREDITO", "DESCRICAO_BASE_CREDITO", "CODIGO_TIPO_CREDITO",
                          "DESCRICAO_TIPO_CREDITO"})
      EXPECT_EQ(Campo(j, f), "<nulo>") << f;
    // Saving from the refused CFOP stops at its exit: nothing is written.
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "para o CFOP 1949!");
    vcl::UserClick(j.B_Grava);
    EXPECT_EQ(dialogos.Pending(), 0);
    EXPECT_NE(j.Item().State(), data::dsBrowse);
  });
  EXPECT_EQ(Texto("SELECT CODIGO_NATUREZA_OPERACAO FROM ZELTA_MAT.ITEM_ENTRADA"
                  " WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                  {{"N", Chave(45101)}}),
            "1101");
}

TEST_F(CfopJanelaItemTest, TheSameCfopAgainKeepsTheCreditsTheClerkChose) {
  // 1101 allows two bases of credit.
  Exec(
      "INSERT INTO ZELTA_FIS.BASE_CREDITO_CFOP (CODIGO_NATUREZA_OPERACAO, CODIGO_BASE_CREDITO)"
      " VALUES (1101, '01')");
  NaLista(45101);
  NoItem(45101, [&](TF_Nota_Entrada_Detalhe_Item_Novo& j) {
    // The stored item carries the credits it was saved with: the same CFOP keeps them.
    Sai(j.DBEdit18, "1101");
    EXPECT_EQ(Campo(j, "CODIGO_BASE_CREDITO"), "02");
    EXPECT_EQ(Campo(j, "CODIGO_TIPO_CREDITO"), "101");
    // Emptied, they come back from the CFOP as its smallest codes.
    j.PageControl4->UserSelectTab(j.TabSheet13);
    Sai(j.DBEdit49, "");
    Sai(j.DBEdit50, "");
    Sai(j.DBEdit18, "1101");
    EXPECT_EQ(Campo(j, "CODIGO_BASE_CREDITO"), "01");
    EXPECT_EQ(Campo(j, "CODIGO_TIPO_CREDITO"), "101");
    // The clerk picks the other base and type the CFOP allows, then passes the CFOP again.
    Sai(j.DBEdit49, "02");
    Sai(j.DBEdit50, "106");
    ASSERT_EQ(Campo(j, "CODIGO_BASE_CREDITO"), "02");
    ASSERT_EQ(Campo(j, "CODIGO_TIPO_CREDITO"), "106");
    Sai(j.DBEdit18, "1101");
    EXPECT_EQ(Campo(j, "CODIGO_BASE_CREDITO"), "02");
    EXPECT_EQ(Campo(j, "CODIGO_TIPO_CREDITO"), "106");
    // Another CFOP brings its own.
    Sai(j.DBEdit18, "1102");
    EXPECT_EQ(Campo(j, "CODIGO_BASE_CREDITO"), "01");
    EXPECT_EQ(Campo(j, "CODIGO_TIPO_CREDITO"), "101");
    EXPECT_EQ(Campo(j, "DESCRICAO_BASE_CREDITO"), "AQUISIÇÃO DE BENS PARA REVENDA");
  });
}

TEST_F(CfopJanelaItemTest, TheCfopSearchListsTheNotesCfopsAndRunsTheExit) {
  NaLista(45101);
  NoItem(45101, [&](TF_Nota_Entrada_Detalhe_Item_Novo& j) {
    std::vector<double> listados;
    dialogos.Modal("", [&](vcl::TForm& f) {
      auto& p = dynamic_cast<TF_PesquisaGlobal2&>(f);
      for (p.Query->First(); !p.Query->Eof(); p.Query->Next())
        listados.push_back(p.Query->Fields()[1]->AsFloat());
      ASSERT_TRUE(p.Query->Locate("Código", rtl::Variant(1102.0)));
      vcl::UserClick(p.B_OK);
    });
    vcl::UserKey(j.DBEdit18, vcl::VK_F3);
    // A purchase in the company's own state: its entry CFOPs "dentro do estado", by name.
    EXPECT_EQ(listados, (std::vector<double>{1352, 1933, 1102, 1101, 1949, 1906, 1152}));
    EXPECT_EQ(Campo(j, "CODIGO_NATUREZA_OPERACAO"), "1102");
    EXPECT_EQ(Campo(j, "DESCRICAO_NATUREZA_OPERACAO"), "COMPRA PARA COMERCIALIZAÇÃO");
    EXPECT_EQ(Campo(j, "CODIGO_BASE_CREDITO"), "01");
  });
}

// What the fiscal books' observation holds as an item arrives with it (the XML import fills it
// from the supplier's note) while its box is not ticked.
void ObservacaoDaImportacao(TF_Nota_Entrada_Detalhe_Item_Novo& j) {
  data::TQuery& i = j.Item();
  i.FieldByName("IMPRIME_OBS_CST_ICMS_NOTA")->SetAsString("020");
  i.FieldByName("IMPRIME_OBS_ALIQUOTA_ICMS")->SetAsFloat(12);
  i.FieldByName("IMPRIME_OBS_ALIQUOTA_REDUCAO")->SetAsFloat(33.33);
  i.FieldByName("IMPRIME_OBS_BASE_CALCULO_ICMS")->SetAsFloat(833.38);
  i.FieldByName("IMPRIME_OBS_VALOR_ICMS")->SetAsFloat(100.01);
}

TEST_F(CfopJanelaItemTest, TheSituationExitDescribesItAndDrivesTheObservationBox) {
  struct Caso {
    const char* nome;
    const char* antes;  // the situation the clerk leaves first
    const char* depois;
    // expected
    const char* descricao;
    bool caixaHabilitada, caixaMarcada, observacaoMantida;
  } const casos[] = {
      // The box's handler runs: unticked, the observation is emptied and locked.
      {"tributada para isenta", "000", "040", "ISENTA", true, false, false},
      // Nothing happens to the observation.
      {"tributada para tributada", "000", "020", "COM REDUÇÃO DE BASE DE CÁLCULO", true, false,
       true},
      // The box is ticked: the observation stays and can be typed.
      {"isenta para tributada", "040", "000", "TRIBUTADA INTEGRALMENTE", true, true, true},
  };
  NaLista(45101);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    NoItem(45101, [&](TF_Nota_Entrada_Detalhe_Item_Novo& j) {
      j.PageControl4->UserSelectTab(j.TabSheet10);
      Sai(j.DBEdit20, c.antes);
      ObservacaoDaImportacao(j);
      j.Item().FieldByName("VALOR_ICMS_DESTACADO_NFE")->SetAsFloat(150);
      Sai(j.DBEdit20, c.depois);
      EXPECT_EQ(Campo(j, "DESCRICAO_SITUACAO_TRIBUTARIA"), c.descricao);
      EXPECT_EQ(j.DBText6->Caption(), c.descricao);
      EXPECT_EQ(Campo(j, "VALOR_ICMS_DESTACADO_NFE"), "0");
      EXPECT_EQ(j.dbCheckImprimeObsLivros->Enabled(), c.caixaHabilitada);
      EXPECT_EQ(j.dbCheckImprimeObsLivros->Checked(), c.caixaMarcada);
      if (c.observacaoMantida) {
        EXPECT_EQ(Campo(j, "IMPRIME_OBS_CST_ICMS_NOTA"), "020");
        EXPECT_EQ(Campo(j, "IMPRIME_OBS_VALOR_ICMS"), "100,01");
      } else {
        EXPECT_EQ(Campo(j, "IMPRIME_OBS_CST_ICMS_NOTA"), "<nulo>");
        for (const char* f :
             {"IMPRIME_OBS_LIVROS", "IMPRIME_OBS_ALIQUOTA_ICMS", "IMPRIME_OBS_ALIQUOTA_REDUCAO",
              "IMPRIME_OBS_BASE_CALCULO_ICMS", "IMPRIME_OBS_VALOR_ICMS"})
          EXPECT_EQ(Campo(j, f), "0") << f;
      }
      if (c.caixaMarcada) {
        for (vcl::TDBEdit* e : {j.DBEditCSTOBS, j.DBEditObsAliq, j.DBEditObsAliqRed,
                                j.DBEditObsBase, j.DBEditObsValor})
          EXPECT_TRUE(e->Enabled() && e->Color() == vcl::clWindow) << e->Name();
        EXPECT_TRUE(j.b_cst_obsicms->Enabled());
        // The clerk names the CST printed in the books: its description comes with it.
        Sai(j.DBEditCSTOBS, "051");
        EXPECT_EQ(Campo(j, "DESC_CST_OBS_ICMS"), "DIFERIMENTO");
        EXPECT_EQ(j.DBText20ObsCst->Caption(), "DIFERIMENTO");
        testsupport::Screenshot(j, "item_entrada_observacao_livros");
      } else if (!c.observacaoMantida) {
        for (vcl::TDBEdit* e : {j.DBEditCSTOBS, j.DBEditObsAliq, j.DBEditObsAliqRed,
                                j.DBEditObsBase, j.DBEditObsValor})
          EXPECT_TRUE(!e->Enabled() && e->Color() == vcl::clMenu) << e->Name();
        EXPECT_FALSE(j.b_cst_obsicms->Enabled());
        EXPECT_EQ(j.DBText20ObsCst->Caption(), "");
      }
    });
  }
}

TEST_F(CfopJanelaItemTest, AnUnregisteredSituationIsRefusedAndA090TransferOpensTheRate) {
  NaLista(45101);
  NoItem(45101, [&](TF_Nota_Entrada_Detalhe_Item_Novo& j) {
    j.PageControl4->UserSelectTab(j.TabSheet10);
    j.DBEdit20->UserType("099");
    // The clerk goes on to the IPI tab, whose first edit takes the focus.
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                    "Código Situação Tributária de ICMS não cadastrado. Por Favor verifique!");
    j.PageControl4->UserSelectTab(j.TabSheet12);
    EXPECT_EQ(dialogos.Pending(), 0);
    EXPECT_EQ(j.PageControl4->ActivePage(), j.TabSheet10);
    EXPECT_EQ(j.ActiveControl(), j.DBEdit20);
    EXPECT_EQ(Campo(j, "CODIGO_SITUACAO_TRIBUTARIA"), "099");
  });
  // A transfer of ICMS credit: "090" leaves the rate and the base to the clerk and the
  // observation box locked.
  Exec(
      "UPDATE ZELTA_MAT.NOTA_ENTRADA SET SEQUENCIAL_CATEGORIA_ENTRADA = :C WHERE NOTA_ENTRADA ="
      " 45101",
      {{"C", hostdb::kCategoriaTransferenciaIcmsDemo}});
  NoItem(45101, [&](TF_Nota_Entrada_Detalhe_Item_Novo& j) {
    Sai(j.DBEdit20, "090");
    EXPECT_EQ(Campo(j, "DESCRICAO_SITUACAO_TRIBUTARIA"), "OUTRAS");
    for (vcl::TDBEdit* e : {j.DBEdit4, j.DBEdit43})
      EXPECT_TRUE(e->Enabled() && e->Color() == vcl::clWindow) << e->Name();
    EXPECT_FALSE(j.dbCheckImprimeObsLivros->Enabled());
  });
}

TEST_F(CfopJanelaItemTest, ARetainedFormatMakesTheRetainedValueTheStValue) {
  struct Caso {
    const char* nome;
    int formato;  // the entry picked in the combo (0: the empty one)
    const char* valorSt;
  } const casos[] = {
      {"retido pelo substituto", 1, "35,5"},
      {"recolhido na entrada", 2, "35,5"},
      {"sem destaque", 3, "7,25"},
  };
  NaLista(45101);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    NoItem(45101, [&](TF_Nota_Entrada_Detalhe_Item_Novo& j) {
      j.Item().FieldByName("VALOR_ICMS_ST")->SetAsFloat(7.25);
      j.PageControl4->UserSelectTab(j.TSICMSST);
      ASSERT_EQ(j.DBLCBFormatoICMSST->ItemCount(), 4);
      EXPECT_EQ(j.DBLCBFormatoICMSST->ItemText(0), "");
      j.DBLCBFormatoICMSST->UserPick(c.formato);
      // Without substitution the retained group is the one typed.
      ASSERT_TRUE(j.DbEdtValorSAproveitamentoICMSST->Enabled());
      Sai(j.DbEdtValorSAproveitamentoICMSST, "35,50");
      EXPECT_EQ(Campo(j, "VALOR_ICMS_ST"), c.valorSt);
    });
  }
}

// The detail window copies the last stored item's CFOP into a new item before the window
// shows. A CFOP the note no longer takes is told, and the new item still gets the rest of
// its defaults and opens for the clerk to correct it there.
TEST_F(CfopJanelaItemTest, ANewItemOpensWithTheLastCfopEvenWhenTheNoteRefusesIt) {
  Exec(
      "UPDATE ZELTA_MAT.ITEM_ENTRADA SET CODIGO_NATUREZA_OPERACAO = 2102"
      " WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
      {{"N", Chave(45101)}});
  NaLista(45101);
  Notas().Close();
  Notas().Open();
  bool aberta = false;
  NoDetalhe(45101, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, kDentro);
    dialogos.Modal("F_Nota_Entrada_Detalhe_Item_Novo", [&](vcl::TForm& f) {
      auto& j = dynamic_cast<TF_Nota_Entrada_Detalhe_Item_Novo&>(f);
      aberta = true;
      EXPECT_EQ(j.Item().State(), data::dsInsert);
      EXPECT_EQ(Campo(j, "CODIGO_NATUREZA_OPERACAO"), "2102");
      // The defaults after the CFOP's were given.
      EXPECT_EQ(Campo(j, "SITUACAO_TRIBUTARIA_PIS"), "70");
      // The clerk corrects the CFOP.
      Sai(j.DBEdit18, "1102");
      EXPECT_EQ(Campo(j, "DESCRICAO_NATUREZA_OPERACAO"), "COMPRA PARA COMERCIALIZAÇÃO");
      EXPECT_EQ(Campo(j, "CODIGO_BASE_CREDITO"), "01");
      j.Cancela();
      if (j.Item().State() != data::dsBrowse) j.Item().Cancel();
      j.SetModalResult(vcl::mrCancel);
    });
    vcl::UserClick(d.b_add_item);
  });
  EXPECT_TRUE(aberta);
  EXPECT_EQ(dialogos.Pending(), 0);
}

}  // namespace

// The PIS/COFINS credit base and type of an item as the clerk saves it in the item window: the
// demo's purchase note 45101 (CFOP 1101, which allows base 02 and types 101 and 106) opened from
// the intake list, its item opened with "Modificar", the credit fields typed on the PIS/COFINS
// tab and "Grava" clicked. A domestic note's item is saved only with a base and a type its
// CFOP allows; otherwise the clerk reads which one and is put in that field, and nothing is
// written.
namespace {

constexpr std::int64_t kNota = 45101;
constexpr const char* kBaseRecusada = "Base de Crédito não permitido para o CFOP 1101! ";
constexpr const char* kTipoRecusado = "Tipo de Crédito não permitido para o CFOP 1101! ";

class CreditoJanelaItemTest : public CfopJanelaItemTest {
 protected:
  // A stored credit code, "-" for none.
  std::string Gravado(const char* coluna) {
    return Texto(std::string("SELECT NVL(") + coluna +
                     ", '-') FROM ZELTA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                 {{"N", Chave(kNota)}});
  }
};

TEST_F(CreditoJanelaItemTest, TheItemIsSavedOnlyWithACreditBaseAndTypeItsCfopAllows) {
  struct Caso {
    const char* nome;
    const char* caso;             // the situation the stored rows are in (null: the demo's)
    const char *base, *tipo;      // typed by the clerk (null: left as they are)
    const char* mensagem;         // null: saved
    bool focoNoTipo;              // where a refusal puts the clerk
    const char *gravadaBase, *gravadoTipo;
  } const casos[] = {
      {"base e tipo que o CFOP permite", nullptr, nullptr, "106", nullptr, false, "02", "106"},
      {"base apagada", nullptr, "", nullptr, kBaseRecusada, false, "02", "106"},
      {"tipo apagado", nullptr, nullptr, "", kTipoRecusado, true, "02", "106"},
      // Stored before the CFOP's credits were set up: a base only 1102 allows.
      {"base de outro CFOP",
       "UPDATE ZELTA_MAT.ITEM_ENTRADA SET CODIGO_BASE_CREDITO = '01'"
       " WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
       nullptr, nullptr, kBaseRecusada, false, "01", "106"},
      {"a base de outro CFOP trocada por uma que o CFOP permite", nullptr, "02", nullptr, nullptr,
       false, "02", "106"},
      // The CFOP no longer allows the type the item carries.
      {"tipo que o CFOP deixou de permitir",
       "DELETE FROM ZELTA_FIS.TIPO_CREDITO_CFOP WHERE CODIGO_NATUREZA_OPERACAO = 1101"
       " AND CODIGO_TIPO_CREDITO = '106'",
       nullptr, nullptr, kTipoRecusado, true, "02", "106"},
      {"o tipo trocado pelo que o CFOP ainda permite", nullptr, nullptr, "101", nullptr, false,
       "02", "101"},
  };
  NaLista(kNota);
  ASSERT_EQ(Texto("SELECT CODIGO_NATUREZA_OPERACAO FROM ZELTA_MAT.ITEM_ENTRADA"
                  " WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                  {{"N", Chave(kNota)}}),
            "1101");
  ASSERT_EQ(Gravado("CODIGO_BASE_CREDITO"), "02") << "the demo's item carries its CFOP's base";
  ASSERT_EQ(Gravado("CODIGO_TIPO_CREDITO"), "101");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    if (c.caso && std::string(c.caso).find(":N") != std::string::npos)
      Exec(c.caso, {{"N", Chave(kNota)}});
    else if (c.caso)
      Exec(c.caso);
    NoItem(kNota, [&](TF_Nota_Entrada_Detalhe_Item_Novo& j) {
      ASSERT_TRUE(j.PageControl4->UserSelectTab(j.TabSheet13));
      if (c.base) Sai(j.DBEdit49, c.base);
      if (c.tipo) Sai(j.DBEdit50, c.tipo);
      EXPECT_EQ(dialogos.Pending(), 0) << "the fields take what the CFOP allows, or nothing";
      if (c.mensagem) dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, c.mensagem);
      vcl::UserClick(j.B_Grava);
      EXPECT_EQ(dialogos.Pending(), 0);
      EXPECT_EQ(j.ModalResult() == vcl::mrNone, c.mensagem != nullptr);
      if (!c.mensagem) return;
      EXPECT_NE(j.Item().State(), data::dsBrowse) << "left in edit";
      EXPECT_EQ(j.PageControl4->ActivePage(), j.TabSheet13);
      EXPECT_EQ(j.ActiveControl(), c.focoNoTipo ? j.DBEdit50 : j.DBEdit49)
          << (j.ActiveControl() ? j.ActiveControl()->Name() : "");
      // The clerk finds the field as typed: the refusal's way there fills nothing in.
      for (auto [digitado, campo, coluna] :
           {std::tuple{c.base, j.DBEdit49, "CODIGO_BASE_CREDITO"},
            std::tuple{c.tipo, j.DBEdit50, "CODIGO_TIPO_CREDITO"}}) {
        if (!digitado) continue;
        EXPECT_EQ(campo->Text(), digitado) << coluna;
        EXPECT_EQ(j.TxtItem(coluna), digitado) << coluna;
      }
      const char* descricao = c.focoNoTipo ? "DESCRICAO_TIPO_CREDITO" : "DESCRICAO_BASE_CREDITO";
      // A code the CFOP does not allow loses its description.
      if (c.caso) {
        EXPECT_TRUE(j.Item().FieldByName(descricao)->IsNull()) << descricao;
      }
      if (c.caso && !c.focoNoTipo) testsupport::Screenshot(j, "item_entrada_base_credito");
    });
    EXPECT_EQ(Gravado("CODIGO_BASE_CREDITO"), c.gravadaBase);
    EXPECT_EQ(Gravado("CODIGO_TIPO_CREDITO"), c.gravadoTipo);
    dialogos.Clear();
  }
}

// The longest base and type the demo knows, typed on the PIS/COFINS tab, are read whole beside
// their codes.
TEST_F(CreditoJanelaItemTest, TheLongestCreditDescriptionsAreShownWhole) {
  // The test's own permission: 1101 also takes the base of returns, the demo's longest base.
  Exec(
      "INSERT INTO ZELTA_FIS.BASE_CREDITO_CFOP (CODIGO_NATUREZA_OPERACAO, CODIGO_BASE_CREDITO)"
      " VALUES (1101, '12')");
  NaLista(kNota);
  NoItem(kNota, [&](TF_Nota_Entrada_Detalhe_Item_Novo& j) {
    ASSERT_TRUE(j.PageControl4->UserSelectTab(j.TabSheet13));
    Sai(j.DBEdit49, "12");
    Sai(j.DBEdit50, "106");
    EXPECT_EQ(dialogos.Pending(), 0);
    EXPECT_EQ(j.DBText14->Caption(), "DEVOLUÇÃO DE VENDAS SUJEITAS À INCIDÊNCIA NÃO-CUMULATIVA");
    EXPECT_EQ(j.DBText15->Caption(),
              "CRÉDITO PRESUMIDO DA AGROINDÚSTRIA - MERCADO INTERNO TRIBUTADO");
    testsupport::Screenshot(j, "item_entrada_creditos_longos");
    std::vector<std::string> cortados;
    for (const std::string& c : vcl::TextsCutOff(j))
      if (c.rfind("DBText14", 0) == 0 || c.rfind("DBText15", 0) == 0 ||
          c.rfind("TabSheet13", 0) == 0)
        cortados.push_back(c);
    EXPECT_TRUE(cortados.empty()) << ::testing::PrintToString(cortados);
  });
}

}  // namespace
