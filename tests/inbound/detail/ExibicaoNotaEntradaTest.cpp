// The detail window shown on the demo's notes: what each situation leaves editable, the locks
// of a note with items, the page change's generation of items and costs, the closing questions,
// the audit line of a changed number and what the payables read of the note meanwhile.
#include "finance/payables/U_Titulo_Pagar.h"
#include "frame/routines/U_ZELTA_Controles.h"
#include "hostdb/demo/inbound/DemoOrdensCompraEntrada.h"
#include "tests/inbound/NotasEntradaFixture.h"

namespace {

// A typed note of the demo's supplier still without items; with `ordem` (a NUMERO_ORDEM_COMPRA)
// the order it delivers was linked before its items were brought in: its key.
std::int64_t NotaSemItens(data::TDatabase& db, std::int64_t ordem = 0) {
  const std::int64_t nota = hostdb::CriaNotaAguardandoOrdensDemo(db);
  if (ordem != 0)
    hostdb::Exec(
        db,
        "INSERT INTO ZELTA_MAT.ORDEM_COMPRA_ENTREGUE (ID_ORDEM_COMPRA_ENTREGUE,"
        " SEQUENCIAL_NOTA_ENTRADA, SEQUENCIAL_ORDEM_COMPRA, ANO_ORDEM_COMPRA,"
        " NUMERO_ORDEM_COMPRA) SELECT 862911, :N, SEQUENCIAL_ORDEM_COMPRA, ANO_ORDEM_COMPRA,"
        " NUMERO_ORDEM_COMPRA FROM ZELTA_MAT.ORDEM_COMPRA WHERE NUMERO_ORDEM_COMPRA = :O",
        {{"N", nota}, {"O", ordem}});
  return nota;
}

}  // namespace

TEST_F(NotasEntradaTest, EachSituationLeavesWhatItMayChange) {
  struct Caso {
    std::int64_t nota;
    const char* situacao;
    bool editavel;        // header and totals may be typed
    const char* legenda;  // of the closing button
    bool fechamento;      // the closing button may be pressed
  } casos[] = {
      {45101, "A", true, "&Fechar Nota", true},    {45104, "V", true, "&Fechar Nota", true},
      {45106, "L", true, "&Fechar Nota", true},    {45105, "O", false, "&Fechar Nota", false},
      {45107, "F", false, "&Reabrir Nota", true},  {45109, "C", false, "&Reabrir Nota", false},
      {45110, "R", false, "&Reabrir Nota", false},
  };
  Abre();
  for (vcl::TCheckBox* b : {lista->CkbFechadas, lista->CkbCanceladas, lista->CkbDenegadas})
    if (!b->Checked()) vcl::UserClick(b);
  vcl::UserClick(lista->btnLocaliza);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.situacao);
    NoDetalhe(c.nota, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
      EXPECT_EQ(d.Situacao(), c.situacao);
      EXPECT_EQ(d.b_conferir_nota->Caption(), c.legenda);
      EXPECT_EQ(d.FecharNota1->Caption(), std::string(c.legenda).substr(1));
      EXPECT_EQ(d.b_conferir_nota->Enabled(), c.fechamento);
      EXPECT_EQ(d.pnTopoEsquerdo->Enabled(), c.editavel);
      EXPECT_EQ(d.DBEdit7->ReadOnly(), !c.editavel);
      EXPECT_EQ(d.DBMemoObservacao->Enabled(), c.editavel);
      // Awaiting analysis only the conference and the items stay open, and nothing is saved.
      const bool analise = std::string(c.situacao) == "O";
      EXPECT_EQ(d.TabSheetImpostos->Enabled(), !analise);
      EXPECT_EQ(d.TabSheetCusto->Enabled(), !analise);
      EXPECT_TRUE(d.TabSheetItens->Enabled());
      EXPECT_TRUE(d.TabSheetConferencia->Enabled());
      EXPECT_EQ(d.B_Grava->Enabled(), !analise);
      if (std::string(c.situacao) == "F")
        testsupport::Screenshot(d, "nota_entrada_detalhe_fechada");
      if (analise) testsupport::Screenshot(d, "nota_entrada_detalhe_analise");
    });
  }
  EXPECT_EQ(dialogos.Pending(), 0);
}

TEST_F(NotasEntradaTest, ANoteWithItemsKeepsItsIdentityAndANewOneChoosesItsCategory) {
  NotaSemItens(db());
  Abre();
  NoDetalhe(45101, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    testsupport::Screenshot(d, "nota_entrada_detalhe");
    EXPECT_EQ(d.Caption(), "Detalhes Nota Entrada");
    for (vcl::TControl* c :
         std::vector<vcl::TControl*>{d.DBEdit4, d.DBEdit1, d.DBEdtCNPJPessoa, d.DBEdit2, d.DBEdit3,
                                     d.DBEdit31, d.DBDateEdit1, d.dbDataEmissao})
      EXPECT_FALSE(c->Enabled()) << c->Name();
    EXPECT_TRUE(d.DBDateEdit1->ReadOnly());
    EXPECT_FALSE(d.DBEdit28->Enabled()) << "an existing note keeps its category";
    EXPECT_FALSE(d.DBEdit5->Enabled()) << "and its company";
    EXPECT_EQ(d.Q_Item_Entrada->RecordCount(), 1);
  });
  // The purchase that delivers its order holds the order's goods, and its identity with them.
  NoDetalhe(45102, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    ASSERT_EQ(d.Q_Item_Entrada->RecordCount(), 1);
    EXPECT_EQ(d.Q_Item_Entrada->FieldByName("DESCRICAO")->AsString(), "FACA DE DESOSSA 6 POL.");
    EXPECT_DOUBLE_EQ(d.Q_Item_Entrada->FieldByName("QUANTIDADE")->AsFloat(), 12);
    EXPECT_DOUBLE_EQ(d.Q_Item_Entrada->FieldByName("VALOR_TOTAL")->AsFloat(), 586.8);
    EXPECT_FALSE(d.DBEdit3->Enabled());
    testsupport::Screenshot(d, "nota_entrada_detalhe_ordem_entregue");
  });
  NoDetalhe(hostdb::kNotaOrdensDemo, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    EXPECT_TRUE(d.DBEdit2->Enabled());
    EXPECT_TRUE(d.DBEdit3->Enabled());
    EXPECT_FALSE(d.DBEdit4->Enabled()) << "the number follows the category field";
  });
  NoNovo([&](TF_Nota_Entrada_Detalhe_Novo& d) {
    EXPECT_TRUE(d.DBEdit28->Enabled());
    EXPECT_TRUE(d.DBEdit4->Enabled());
    EXPECT_TRUE(d.DBEdit5->Enabled());
    EXPECT_EQ(d.DBEdit28->Color(), kCorEditavel);
    // What opens a window still to come is disabled with a hint.
    EXPECT_FALSE(d.b_add_item->Enabled());
    EXPECT_EQ(d.b_add_item->Hint(), kFuncaoIndisponivel);
  });
}

TEST_F(NotasEntradaTest, TheNumberFieldsFollowTheConfiguration) {
  struct Caso {
    int complemento, documento;
    bool documentoVisivel, complementoVisivel, a;
    int esquerdaDocumento, esquerdaComplemento;
  } casos[] = {
      {1, 1, true, true, true, 240, 316},
      {1, 0, false, true, false, 316, 240},
      {0, 1, true, false, false, 240, 316},
  };
  Abre();
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.complemento) + std::to_string(c.documento));
    Exec(
        "UPDATE ZELTA.CONFIG_ZELTA SET VISUALIZA_NUMERO_COMPLEMENTO = :C, DOCUMENTO_NOTA_ENTRADA = "
        ":D",
        {{"C", c.complemento}, {"D", c.documento}});
    NoDetalhe(45101, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
      EXPECT_EQ(d.DBEdit25->Visible(), c.documentoVisivel);
      EXPECT_EQ(d.DBEdit30->Visible(), c.complementoVisivel);
      EXPECT_EQ(d.Label29->Visible(), c.a);
      EXPECT_EQ(d.DBEdit25->Left(), c.esquerdaDocumento);
      EXPECT_EQ(d.DBEdit30->Left(), c.esquerdaComplemento);
    });
  }
}

// The demo's office has the items tab bring in the goods of the orders a note without items
// delivers.
TEST_F(NotasEntradaTest, EnteringTheItemsTabGeneratesTheItemsOfThePurchaseOrderOnce) {
  const std::int64_t nota = NotaSemItens(db(), hostdb::kOrdemServicosDemo);
  Abre();
  NoDetalhe(hostdb::kNotaOrdensDemo, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    EXPECT_TRUE(d.Q_Item_Entrada->IsEmpty());
    ASSERT_TRUE(d.PageControl1->UserSelectTab(d.TabSheetImpostos));
    ASSERT_TRUE(d.PageControl1->UserSelectTab(d.TabSheetItens));
    EXPECT_EQ(d.Q_Item_Entrada->RecordCount(), 1);
    EXPECT_EQ(d.Q_Item_Entrada->FieldByName("DESCRICAO")->AsString(),
              "MANUTENÇÃO DE CÂMARA FRIA");
    EXPECT_DOUBLE_EQ(d.Q_Item_Entrada->FieldByName("VALOR_TOTAL")->AsFloat(), 1800);
    // Back again: the items are there, none is made twice.
    ASSERT_TRUE(d.PageControl1->UserSelectTab(d.TabSheetImpostos));
    ASSERT_TRUE(d.PageControl1->UserSelectTab(d.TabSheetItens));
    EXPECT_EQ(d.Q_Item_Entrada->RecordCount(), 1);
    // The note has items now: its identity is locked.
    EXPECT_FALSE(d.DBEdit3->Enabled());
    EXPECT_TRUE(d.MainTable->Editing());
  });
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :K",
                   {{"K", nota}})
                .AsInteger(),
            1);
}

TEST_F(NotasEntradaTest, WithoutTheGenerationTheItemsTabLeavesTheOrdersGoodsToTheClerk) {
  const std::int64_t nota = NotaSemItens(db(), hostdb::kOrdemServicosDemo);
  // An office that types its items: the install's other value.
  Exec("UPDATE ZELTA.CONFIG_ZELTA SET GERAR_ITEM_ENTRADA = 0");
  Abre();
  NoDetalhe(hostdb::kNotaOrdensDemo, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    ASSERT_TRUE(d.PageControl1->UserSelectTab(d.TabSheetImpostos));
    ASSERT_TRUE(d.PageControl1->UserSelectTab(d.TabSheetItens));
    EXPECT_TRUE(d.Q_Item_Entrada->IsEmpty());
    EXPECT_TRUE(d.DBEdit3->Enabled());
  });
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :K",
                   {{"K", nota}})
                .AsInteger(),
            0);
}

TEST_F(NotasEntradaTest, EnteringTheTaxesTabMakesTheTaxLinesOnceFromTheItems) {
  Abre();
  NoDetalhe(45101, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    ASSERT_TRUE(d.PageControl1->UserSelectTab(d.TabSheetImpostos));
    EXPECT_EQ(d.Q_Grid_Tributacao->RecordCount(), 1);
    EXPECT_DOUBLE_EQ(d.Q_Grid_Tributacao->FieldByName("IMPOSTO_CREDITADO")->AsFloat(), 150);
    ASSERT_EQ(d.Edit1->Items()->Count(), 1);
    EXPECT_EQ(rtl::StrToFloat(d.Edit1->Text()), 1101);
    ASSERT_TRUE(d.PageControl1->UserSelectTab(d.TabSheetItens));
    ASSERT_TRUE(d.PageControl1->UserSelectTab(d.TabSheetImpostos));
    EXPECT_EQ(d.Q_Grid_Tributacao->RecordCount(), 1);
  });
}

TEST_F(NotasEntradaTest, TheCostGroupWaitsForTheConfiguredStartDate) {
  Exec(
      "INSERT INTO ZELTA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, ATIVO, TIPO_EMPENHO_FINANCEIRO)"
      " VALUES (4101, 'FRETES SOBRE COMPRAS', 1, 1)");
  Exec("UPDATE ZELTA_MAT.NOTA_ENTRADA SET CODIGO_EMPENHO = 4101 WHERE NOTA_ENTRADA = 3301");
  struct Caso {
    int diasInicio;  // the configured start, in days from today (none: 999)
    bool grupo;
    int custos;
  } casos[] = {{999, false, 0}, {1, false, 0}, {-30, true, 1}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.diasInicio);
    Exec("UPDATE ZELTA.CONFIG_ZELTA SET DATA_SISTEMA_CUSTO_NE = :D",
         {{"D", c.diasInicio == 999 ? rtl::Variant() : rtl::Variant(Hoje() + c.diasInicio)}});
    if (lista) lista->Free();
    Abre();
    NoDetalhe(3301, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
      EXPECT_EQ(d.GrCusto->Visible(), c.grupo);
      ASSERT_TRUE(d.PageControl1->UserSelectTab(d.TabSheetCusto));
      EXPECT_EQ(d.GrCusto->Visible(), c.grupo);
      EXPECT_EQ(d.Q_DistribuicaoCusto->RecordCount(), c.custos);
    });
  }
  EXPECT_DOUBLE_EQ(
      Scalar("SELECT VALOR FROM ZELTA_MAT.NOTA_ENTRADA_CUSTO WHERE SEQUENCIAL_NOTA_ENTRADA = :K",
             {{"K", Chave(3301)}})
          .AsFloat(),
      480);
}

TEST_F(NotasEntradaTest, LeavingANoteWithDivergencesAsksAndNoKeepsItInEdit) {
  Abre();
  Posiciona(45103);
  dialogos.Modal("F_Nota_Entrada_Detalhe_Novo",
                 [&](vcl::TForm& f) { f.SetModalResult(vcl::mrCancel); });
  dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrNo,
                  "Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?");
  dialogos.Modal("F_Nota_Entrada_Detalhe_Novo", [&](vcl::TForm& f) {
    auto& d = dynamic_cast<TF_Nota_Entrada_Detalhe_Novo&>(f);
    EXPECT_TRUE(d.MainTable->Editing()) << "the note is still being edited";
    f.SetModalResult(vcl::mrCancel);
  });
  dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrYes, "Ainda possue(m) divergência(s)");
  vcl::UserClick(lista->B_Altera);
  EXPECT_EQ(dialogos.Pending(), 0);
  EXPECT_FALSE(Notas().Editing());
}

TEST_F(NotasEntradaTest, AChangedNumberWritesOneAuditLineOnceItIsSaved) {
  Abre();
  auto linhas = [this] {
    return Scalar("SELECT COUNT(*) FROM ZELTA.LOG_ZELTA WHERE FORM = 'F_Nota_Entrada_Detalhe'")
        .AsInteger();
  };
  // The number as the company's own numbering changes it; a refused save writes no line.
  NoDetalhe(2201, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    d.MainTable->FieldByName("NOTA_ENTRADA")->SetAsInteger(2202);
    Digita(d.DBEdit10, "-1");
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk, "O valor total não pode ser negativo!");
    vcl::UserClick(d.B_Grava);
    EXPECT_EQ(linhas(), 0);
    // The refused save leaves the window open on the note still being typed, and the stored
    // note as it was.
    EXPECT_EQ(d.ModalResult(), vcl::mrNone);
    EXPECT_TRUE(d.MainTable->Editing());
    EXPECT_EQ(Scalar("SELECT NOTA_ENTRADA FROM ZELTA_MAT.NOTA_ENTRADA"
                     " WHERE SEQUENCIAL_NOTA_ENTRADA = :K",
                     {{"K", Chave(2201)}})
                  .AsInteger(),
              2201);
    Digita(d.DBEdit10, "95");
    vcl::UserClick(d.B_Grava);
  });
  ASSERT_EQ(linhas(), 1);
  EXPECT_EQ(
      Texto("SELECT OBSERVACAO FROM ZELTA.LOG_ZELTA WHERE FORM = 'F_Nota_Entrada_Detalhe'"),
      "(Alteração) Numero Antigo da Nota: 2201 - Numero Novo da Nota: 2202 - Usuário: MSILVA - "
      "Data: 16/03/2026");
  EXPECT_EQ(Texto("SELECT ACTION FROM ZELTA.LOG_ZELTA WHERE FORM = 'F_Nota_Entrada_Detalhe'"),
            "update");
  // A new note writes none.
  NoNovo([&](TF_Nota_Entrada_Detalhe_Novo& d) {
    CabecalhoCompra(d);
    Digita(d.DBEdtModeloDocumento, "01");
    Digita(d.DBEdit4, "2301");
    Digita(d.DBEdit3, "1");
    vcl::UserTypeDate(d.dbDataEmissao, Hoje() - 1);  // saving closes the note, which needs it
    vcl::UserClick(d.B_Grava);
  });
  EXPECT_EQ(linhas(), 1);
}

TEST_F(NotasEntradaTest, WhileTheWindowIsOpenThePayablesReadTheNoteThroughIt) {
  Abre();
  ASSERT_NE(F_Nota_Entrada_Detalhe_Novo, nullptr) << "from the list's creation on";
  NoDetalhe(45101, [&](TF_Nota_Entrada_Detalhe_Novo&) {
    // The payables list inserting a due date of the note takes the note's data.
    auto* pagar = vcl::Create<TF_Titulo_Pagar>(nullptr);
    pagar->Q_Empresa->Open();
    pagar->Q_Empresa->Locate("CODIGO_EMPRESA", rtl::Variant(1));
    data::TQuery& q = *pagar->Q_TituloPagar;
    q.ParamByName("CHAVE")->SetAsFloat(-1);
    q.ParamByName("EMPRESA")->SetAsInteger(1);
    for (const char* f : {"ABERTO", "LIQUIDADO", "VENCIDO"}) q.ParamByName(f)->SetAsString("S");
    q.Open();
    q.Insert();
    EXPECT_EQ(q.FieldByName("SEQUENCIAL_NOTA_ENTRADA")->AsInteger(), Chave(45101));
    EXPECT_EQ(q.FieldByName("CODIGO_FORNECEDOR")->AsInteger(), hostdb::kFornecedorEntradaDemo);
    EXPECT_EQ(q.FieldByName("NUMERO_TITULO")->AsString(), "45101");
    EXPECT_DOUBLE_EQ(q.FieldByName("VALOR")->AsFloat(), 1250);
    q.Cancel();
    pagar->Free();
  });
  lista->Free();
  lista = nullptr;
  EXPECT_EQ(F_Nota_Entrada_Detalhe_Novo, nullptr);
}

// ------------------------------------------------------------ two clerks on one note
//
// Each on a connection of its own: the one who opened it first and saves last is told the
// other changed it, by every way the window saves, and the other's change stays.

namespace {

struct CasoSalva {
  const char* nome;
  // How the first clerk's window saves what was typed.
  void (*salva)(TF_Nota_Entrada_Detalhe_Novo&, testsupport::ScriptedDialogs&);
  bool fechando;  // the save runs as the window closes: a refusal keeps it open
};

void PelaAbaFinanceiro(TF_Nota_Entrada_Detalhe_Novo& d, testsupport::ScriptedDialogs&) {
  // The click's failure reaches the error window, as the host's event loop hands it there.
  try {
    d.PageControl1->UserSelectTab(d.TabSheetCusto);
  } catch (const std::exception&) {
    vcl::Application->HandleException(&d);
  }
}

void SaindoEGravando(TF_Nota_Entrada_Detalhe_Novo& d, testsupport::ScriptedDialogs&) {
  vcl::UserClick(d.B_Sair);
}

void Gravando(TF_Nota_Entrada_Detalhe_Novo& d, testsupport::ScriptedDialogs&) {
  vcl::UserClick(d.B_Grava);
}

const CasoSalva kCasosSalva[] = {
    {"Grava", Gravando, false},
    {"AbaFinanceiro", PelaAbaFinanceiro, false},
    {"SairGravando", SaindoEGravando, true},
};

class DuasEstacoesNotaTest : public NotasEntradaTest,
                             public ::testing::WithParamInterface<CasoSalva> {};

}  // namespace

TEST_P(DuasEstacoesNotaTest, TheLaterSaveOfANoteAnotherClerkSavedIsRefusedAndKeepsTheirs) {
  const std::int64_t numero = 45101;
  const std::int64_t chave = Chave(numero);
  std::unique_ptr<data::TDatabase> outra = db().OpenSecondConnection();
  auto recusada = [&](TF_Nota_Entrada_Detalhe_Novo& j) {
    // What the clerk typed is still on screen, back on the items, nothing of it stored.
    EXPECT_EQ(j.MainTable->FieldByName("OBSERVACOES")->AsString(), "OBS-A2");
    EXPECT_EQ(j.PageControl1->ActivePage(), j.TabSheetItens);
    testsupport::Screenshot(j, std::string("nota_alterada_outro_usuario_") + GetParam().nome);
  };
  const auto antes = vcl::Application->OnException;
  Abre();
  NoDetalhe(numero, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    vcl::UserReplaceText(d.DBMemoObservacao, "OBS-A2");
    vcl::UserKey(d.DBMemoObservacao, vcl::VK_TAB);
    // The other clerk, who opened the note after this one, saves a gross weight meanwhile, as
    // the window's save writes it (a save raises the note's version).
    outra->StartTransaction();
    hostdb::Exec(*outra,
                 "UPDATE ZELTA_MAT.NOTA_ENTRADA SET PESO_BRUTO = 456,"
                 " VERSAO_REGISTRO = NVL(VERSAO_REGISTRO, 0) + 1"
                 " WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                 {{"N", chave}});
    outra->Commit();
    // The refusal is shown in the error window, as the host shows it.
    vcl::Application->OnException = nullptr;
    if (GetParam().fechando)
      dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrYes,
                      "Dados alterados. Deseja gravar o registro?");
    dialogos.Expect(vcl::DialogKind::Exception, vcl::mrOk, notaentrada::kMsgNotaAlterada);
    if (GetParam().fechando) {
      dialogos.Modal("F_Nota_Entrada_Detalhe_Novo", [&](vcl::TForm& f) {
        auto& j = dynamic_cast<TF_Nota_Entrada_Detalhe_Novo&>(f);
        vcl::Application->OnException = antes;
        recusada(j);
        j.Cancela();
        j.SetModalResult(vcl::mrCancel);
      });
    }
    GetParam().salva(d, dialogos);
    if (GetParam().fechando) return;  // the window closes after the click, and stays open
    vcl::Application->OnException = antes;
    recusada(d);
  });
  EXPECT_EQ(Texto("SELECT PESO_BRUTO FROM ZELTA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                  {{"N", chave}}),
            "456");
  EXPECT_NE(Texto("SELECT OBSERVACOES FROM ZELTA_MAT.NOTA_ENTRADA"
                  " WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                  {{"N", chave}}),
            "OBS-A2");
  // Nothing else of the refused save stays: the note is neither closed nor its version moved.
  EXPECT_EQ(Linhas("SELECT SITUACAO, VERSAO_REGISTRO FROM ZELTA_MAT.NOTA_ENTRADA"
                   " WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                   {{"N", chave}}),
            "A|1;");
  EXPECT_EQ(dialogos.Pending(), 0);
}

INSTANTIATE_TEST_SUITE_P(Casos, DuasEstacoesNotaTest, ::testing::ValuesIn(kCasosSalva),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(NotasEntradaTest, ANoteSavedTwiceByTheSameClerkIsNotTakenForAnotherClerksChange) {
  const std::int64_t chave = Chave(45101);
  Abre();
  NoDetalhe(45101, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    Digita(d.DBEdit20, "123");
    ASSERT_TRUE(d.PageControl1->UserSelectTab(d.TabSheetCusto));
    Digita(d.DBEdit20, "124");
    ASSERT_TRUE(d.PageControl1->UserSelectTab(d.TabSheetItens));
    ASSERT_TRUE(d.PageControl1->UserSelectTab(d.TabSheetCusto));
  });
  EXPECT_TRUE(erros.empty()) << (erros.empty() ? "" : erros.front());
  EXPECT_EQ(Texto("SELECT PESO_BRUTO FROM ZELTA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                  {{"N", chave}}),
            "124");
}
