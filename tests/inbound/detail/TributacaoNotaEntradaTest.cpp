// The upper group of the taxes tab driven as a clerk: the nature of operation checked against
// the states of company and supplier, "Processar" making the generated lines again, manual
// exempt or other lines through their dialog and what may be deleted.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "frame/search/U_PesquisaGlobal5.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Outra_Tributacao_Novo.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Tributacao_Novo.h"
#include "tests/inbound/NotasEntradaFixture.h"

namespace {

class TributacaoNotaEntradaTest : public NotasEntradaTest {
 public:
  // The note's tax lines as "tax/taxation/origin", by tax and key.
  std::vector<std::string> Linhas(std::int64_t numero) {
    data::TQuery q(&db());
    q.SetSQLText(
        "SELECT CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, NVL(ORIGEM, '-') ORIGEM"
        "  FROM ZELTA_MAT.TRIBUTACAO_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N"
        " ORDER BY CODIGO_TIPO_IMPOSTO, ID_TRIBUTACAO_ENTRADA");
    q.ParamByName("N")->SetAsFloat(static_cast<double>(Chave(numero)));
    q.Open();
    std::vector<std::string> r;
    for (; !q.Eof(); q.Next())
      r.push_back(q.Fields()[0]->AsString() + "/" + q.Fields()[1]->AsString() + "/" +
                  q.Fields()[2]->AsString());
    return r;
  }
  void LinhaNaBase(std::int64_t numero, int imposto, const char* origem) {
    Exec(
        "INSERT INTO ZELTA_MAT.TRIBUTACAO_ENTRADA (ID_TRIBUTACAO_ENTRADA, SEQUENCIAL_NOTA_ENTRADA,"
        " CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, CODIGO_NATUREZA_OPERACAO, BASE_CALCULO,"
        " ALIQUOTA, IMPOSTO_CREDITADO, ORIGEM) VALUES (ZELTA_MAT.SQ_TRIBUTACAO_ENTRADA.NEXTVAL,"
        " :N, :T, 1, 1101, 100, 1, 1, :O)",
        {{"N", Chave(numero)},
         {"T", imposto},
         {"O", origem ? rtl::Variant(std::string(origem)) : rtl::Variant()}});
  }
  // A purchase nature of the kind a supplier of the state takes.
  static int Cfop(const std::string& uf) { return uf == "RS" ? 1101 : uf == "EX" ? 3101 : 2101; }
  // The clerk types a nature into the combo and leaves it.
  static void Natureza(TF_Nota_Entrada_Detalhe_Novo& d, const std::string& texto) {
    vcl::UserKey(d.Edit1, 'A', vcl::ssCtrl);
    vcl::UserTypeChars(d.Edit1, texto);
    vcl::UserKey(d.Edit1, vcl::VK_TAB);
  }
  // Another clerk moves the demo's supplier to another state after its note's tax lines were
  // stored with a nature of the state, and the list is read again.
  void FornecedorMudaDeEstado() {
    Exec("UPDATE ZELTA_MAT.FORNECEDOR SET UF = 'SC' WHERE CODIGO_FORNECEDOR = :F",
         {{"F", hostdb::kFornecedorEntradaDemo}});
    vcl::UserClick(lista->btnLocaliza);
  }
  // Every control of the window, enabled or not and hidden or not.
  static std::vector<std::string> Controles(TF_Nota_Entrada_Detalhe_Novo& d) {
    std::vector<std::string> r;
    for (vcl::TComponent* c : d.ComponentList())
      if (auto* k = dynamic_cast<vcl::TControl*>(c))
        r.push_back(k->Name() + (k->Enabled() ? "" : " disabled") +
                    (k->Visible() ? "" : " hidden"));
    return r;
  }
  static constexpr const char* kForaDoEstado =
      "Não pode utilizar esta CFOP, pois não é Fora do Estado!";
};

TEST_F(TributacaoNotaEntradaTest, ZeroStopsProcessarWhichKeepsManualLinesAndRemakesTheRest) {
  // Observations by nature, tax and taxation: the manual line takes its own.
  Exec(
      "INSERT INTO ZELTA_MAT.OBSERVACAO_IMPOSTO (SEQUENCIAL_NATUREZA_OPERACAO, CODIGO_TIPO_IMPOSTO,"
      " CODIGO_TIPO_TRIBUTACAO, OBSERVACAO) VALUES (1101, 2, 3, 'IPI sem crédito: uso e consumo')");
  Exec(
      "INSERT INTO ZELTA_MAT.OBSERVACAO_IMPOSTO (SEQUENCIAL_NATUREZA_OPERACAO, CODIGO_TIPO_IMPOSTO,"
      " CODIGO_TIPO_TRIBUTACAO, OBSERVACAO) VALUES (1101, 3, 2, 'Outra combinação')");
  Abre();
  NoDetalhe(45101, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    ASSERT_TRUE(d.PageControl1->UserSelectTab(d.TabSheetImpostos));
    ASSERT_EQ(Linhas(45101), (std::vector<std::string>{"1/1/A"}));
    EXPECT_TRUE(d.b_gera_tributacao->Enabled());
    EXPECT_EQ(d.Label32->Caption(), "COMPRA PARA INDUSTRIALIZAÇÃO");
    testsupport::Screenshot(d, "nota_entrada_impostos");

    // A manual IPI line of other amounts.
    dialogos.Modal("F_Nota_Entrada_Detalhe_Tributacao_Novo", [&](vcl::TForm& f) {
      auto& t = dynamic_cast<TF_Nota_Entrada_Detalhe_Tributacao_Novo&>(f);
      testsupport::Screenshot(t, "nota_entrada_tributacao_detalhe");
      EXPECT_EQ(t.Caption(), "Nota Entrada Tributação Detalhe ");
      EXPECT_EQ(t.cx->Value(), "2");
      for (int i = 0; i < 5; ++i) EXPECT_EQ(t.cx->ItemEnabled(i), i == 1 || i == 2) << i;
      EXPECT_FALSE(t.DBEdit2->Enabled());
      EXPECT_FALSE(t.DBEdit3->Enabled());
      t.rtipoimposto->UserSelect(1);
      Digita(t.DBEdit1, "300");
      t.cx->UserSelect(2);
      vcl::UserKey(t.cx, vcl::VK_TAB);
      vcl::UserClick(t.B_Grava);
    });
    vcl::UserClick(d.b_adiciona_tributacao);
    EXPECT_EQ(Linhas(45101), (std::vector<std::string>{"1/1/A", "2/3/M"}));
    EXPECT_EQ(Texto("SELECT OBSERVACOES FROM ZELTA_MAT.TRIBUTACAO_ENTRADA"
                    " WHERE SEQUENCIAL_NOTA_ENTRADA = :N AND ORIGEM = 'M'",
                    {{"N", Chave(45101)}}),
              "IPI sem crédito: uso e consumo");
    EXPECT_EQ(Texto("SELECT BASE_CALCULO FROM ZELTA_MAT.TRIBUTACAO_ENTRADA"
                    " WHERE SEQUENCIAL_NOTA_ENTRADA = :N AND ORIGEM = 'M'",
                    {{"N", Chave(45101)}}),
              "300");

    // Lines the database left behind, one without origin: "Processar" replaces them.
    LinhaNaBase(45101, 3, "A");
    LinhaNaBase(45101, 4, nullptr);
    const std::string manual = Texto(
        "SELECT ID_TRIBUTACAO_ENTRADA FROM ZELTA_MAT.TRIBUTACAO_ENTRADA"
        " WHERE SEQUENCIAL_NOTA_ENTRADA = :N AND ORIGEM = 'M'",
        {{"N", Chave(45101)}});
    // "0" is no nature: refused, and nothing to process.
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk, "CFOP inexistente !");
    Natureza(d, "0");
    EXPECT_FALSE(d.b_gera_tributacao->Enabled());
    vcl::UserClick(d.b_gera_tributacao);
    EXPECT_EQ(Linhas(45101), (std::vector<std::string>{"1/1/A", "2/3/M", "3/1/A", "4/1/-"}));
    Natureza(d, "1101");
    ASSERT_TRUE(d.b_gera_tributacao->Enabled());
    vcl::UserClick(d.b_gera_tributacao);
    EXPECT_EQ(Linhas(45101), (std::vector<std::string>{"1/1/A", "2/3/M"}));
    EXPECT_EQ(Texto("SELECT ID_TRIBUTACAO_ENTRADA FROM ZELTA_MAT.TRIBUTACAO_ENTRADA"
                    " WHERE SEQUENCIAL_NOTA_ENTRADA = :N AND ORIGEM = 'M'",
                    {{"N", Chave(45101)}}),
              manual);
    EXPECT_EQ(d.Q_Grid_Tributacao->RecordCount(), 2);

    // A generated line cannot be deleted, the manual one can.
    data::TQuery& g = *d.Q_Grid_Tributacao;
    ASSERT_TRUE(g.Locate("ORIGEM", rtl::Variant(std::string("A"))));
    EXPECT_FALSE(d.b_exclui_tributacao->Enabled());
    ASSERT_TRUE(g.Locate("ORIGEM", rtl::Variant(std::string("M"))));
    ASSERT_TRUE(d.b_exclui_tributacao->Enabled());
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrYes, "Deseja excluir");
    vcl::UserClick(d.b_exclui_tributacao);
    EXPECT_EQ(Linhas(45101), (std::vector<std::string>{"1/1/A"}));
  });
}

TEST_F(TributacaoNotaEntradaTest, ProcessarRefusesWhileOtherWorkOfTheSessionIsPending) {
  Abre();
  NoDetalhe(45101, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    ASSERT_TRUE(d.PageControl1->UserSelectTab(d.TabSheetImpostos));
    const std::vector<std::string> antes = Linhas(45101);
    // Another window's unsaved work: the block's commit would take it along.
    data::TDatabase& banco = Database1();
    banco.StartTransaction();
    data::TQuery pendente(&banco);
    pendente.SetSQLText(
        "UPDATE ZELTA_MAT.NOTA_ENTRADA SET OBSERVACOES = 'pendente'"
        " WHERE SEQUENCIAL_NOTA_ENTRADA = :N");
    pendente.ParamByName("N")->SetAsFloat(static_cast<double>(Chave(45101)));
    pendente.ExecSQL();
    ASSERT_TRUE(d.b_gera_tributacao->Enabled());
    vcl::UserClick(d.b_gera_tributacao);
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_EQ(erros.front(), "Grave ou cancele as alterações pendentes antes de continuar.");
    erros.clear();
    EXPECT_TRUE(banco.InTransaction());
    banco.Rollback();
    EXPECT_EQ(Linhas(45101), antes);
    EXPECT_EQ(Texto("SELECT OBSERVACOES FROM ZELTA_MAT.NOTA_ENTRADA"
                    " WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                    {{"N", Chave(45101)}}),
              "<null>");
  });
}

TEST_F(TributacaoNotaEntradaTest,
       TheNatureMustBeOfTheKindTheStatesAskForUnlessFreightOrCountry5860) {
  struct Caso {
    const char* nome;
    const char* ufFornecedor;
    std::int64_t nota;
    int paisEmpresa;
    const char* natureza;
    std::optional<std::string> mensagem;  // none: accepted, its name shown
    const char* rotuloIcms;
  } casos[] = {
      {"same state, outside kind", "RS", 45101, 1058, "2101",
       "Não pode utilizar esta CFOP, pois não é de Dentro do Estado!", "ICMS"},
      {"same state, inside kind", "RS", 45101, 1058, "1102", std::nullopt, "ICMS"},
      {"other state, inside kind", "SC", 45101, 1058, "1101",
       "Não pode utilizar esta CFOP, pois não é Fora do Estado!", "ICMS"},
      {"other state, outside kind", "SC", 45101, 1058, "2101", std::nullopt, "ICMS"},
      {"abroad, inside kind", "EX", 45101, 1058, "1101",
       "Não pode utilizar esta CFOP, pois não é Exportação/Importação !", "ICMS"},
      {"abroad, import kind", "EX", 45101, 1058, "3101", std::nullopt, "ICMS"},
      {"unknown nature", "RS", 45101, 1058, "9999", "CFOP inexistente !", "ICMS"},
      {"freight note, any kind", "RS", 3301, 1058, "2352", std::nullopt, "ICMS"},
      {"country 5860, any kind", "RS", 45101, 5860, "2101", std::nullopt, "IVA"},
      {"country 5860, unknown nature", "RS", 45101, 5860, "9999", "CFOP inexistente !", "IVA"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Exec("UPDATE ZELTA_MAT.FORNECEDOR SET UF = :U WHERE CODIGO_FORNECEDOR IN (:F, :T)",
         {{"U", c.ufFornecedor},
          {"F", hostdb::kFornecedorEntradaDemo},
          {"T", hostdb::kTransportadorEntradaDemo}});
    Exec("UPDATE ZELTA.CONFIG_ZELTA SET CODIGO_PAIS_EMPRESA = :P", {{"P", c.paisEmpresa}});
    // The item's nature of the supplier's state, so the generated line passes the check.
    Exec(
        "UPDATE ZELTA_MAT.ITEM_ENTRADA SET CODIGO_NATUREZA_OPERACAO = :C"
        " WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
        {{"C", Cfop(c.ufFornecedor)}, {"N", Chave(45101)}});
    Exec("DELETE FROM ZELTA_MAT.TRIBUTACAO_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
         {{"N", Chave(45101)}});
    if (lista) lista->Free();
    Abre();
    NoDetalhe(c.nota, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
      ASSERT_TRUE(d.PageControl1->UserSelectTab(d.TabSheetImpostos));
      ASSERT_FALSE(d.Q_Grid_Tributacao->IsEmpty());
      EXPECT_EQ(d.Q_Grid_Tributacao->FieldByName("TIPO_IMPOSTO")->AsString(), c.rotuloIcms);
      d.encontrouDivergencia = false;
      if (c.mensagem) dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk, *c.mensagem);
      Natureza(d, c.natureza);
      EXPECT_EQ(d.encontrouDivergencia, c.mensagem.has_value());
      if (c.mensagem) {
        EXPECT_EQ(d.ActiveControl(), d.Edit1);
        EXPECT_EQ(d.PageControl1->ActivePage(), d.TabSheetImpostos);
      } else {
        EXPECT_FALSE(d.Label32->Caption().empty());
        EXPECT_EQ(d.Label32->Caption(), Texto("SELECT NOME FROM ZELTA_MAT.NATUREZA_OPERACAO"
                                              " WHERE CODIGO_NATUREZA_OPERACAO = :C",
                                              {{"C", std::stoi(c.natureza)}}));
      }
    });
  }
}

// Stored tax lines whose nature no longer suits the supplier's state: entering the taxes tab
// tells the clerk once and sets the tab up as it does for a nature that passes; leaving the
// nature still stops there.
TEST_F(TributacaoNotaEntradaTest, ANatureThatNoLongerSuitsTheStatesIsToldOnceAsTheTaxesTabOpens) {
  Abre();
  // The lines are made on the first visit; the second shows what the tab sets up.
  NoDetalhe(45101, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    ASSERT_TRUE(d.PageControl1->UserSelectTab(d.TabSheetImpostos));
  });
  std::vector<std::string> aceita;
  NoDetalhe(45101, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    ASSERT_TRUE(d.PageControl1->UserSelectTab(d.TabSheetImpostos));
    aceita = Controles(d);
  });
  ASSERT_EQ(Linhas(45101), (std::vector<std::string>{"1/1/A"}));
  FornecedorMudaDeEstado();
  NoDetalhe(45101, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk, kForaDoEstado);
    vcl::Application->Dispatch(&d, [&d] { d.PageControl1->UserSelectTab(d.TabSheetImpostos); });
    EXPECT_EQ(dialogos.ShownTypes(kForaDoEstado), std::vector<vcl::TMsgDlgType>{vcl::mtError});
    EXPECT_EQ(d.PageControl1->ActivePage(), d.TabSheetImpostos);
    const std::vector<std::string> agora = Controles(d);
    ASSERT_EQ(agora.size(), aceita.size());
    std::vector<std::string> diferentes;
    for (std::size_t i = 0; i < agora.size(); ++i)
      if (agora[i] != aceita[i]) diferentes.push_back(aceita[i] + " -> " + agora[i]);
    EXPECT_EQ(diferentes, std::vector<std::string>{});
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk, kForaDoEstado);
    vcl::UserKey(d.Edit1, vcl::VK_TAB);
    EXPECT_EQ(dialogos.ShownTypes(kForaDoEstado).size(), 2u);
    EXPECT_EQ(d.ActiveControl(), d.Edit1);
  });
}

// The import opens the note it booked in the window as the clerk last left it, which may be
// on the taxes tab: a nature that no longer suits the supplier's state is told once and the
// note opens, its show run to the end.
TEST_F(TributacaoNotaEntradaTest,
       ANoteShownOnTheTaxesTabWhoseNatureNoLongerSuitsOpensAndSaysSoOnce) {
  Abre();
  NoDetalhe(45101, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    ASSERT_TRUE(d.PageControl1->UserSelectTab(d.TabSheetImpostos));
  });
  FornecedorMudaDeEstado();
  Posiciona(45101);
  bool abriu = false;
  dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk, kForaDoEstado);
  dialogos.Modal("F_Nota_Entrada_Detalhe_Novo", [&](vcl::TForm& f) {
    auto& d = dynamic_cast<TF_Nota_Entrada_Detalhe_Novo&>(f);
    abriu = d.Showing();
    EXPECT_EQ(dialogos.ShownTypes(kForaDoEstado), std::vector<vcl::TMsgDlgType>{vcl::mtError});
    EXPECT_EQ(rtl::StrToFloat(d.Edit1->Text()), 1101);
    // The show's last steps: the refused nature is a divergence, which opens the conference,
    // and the open note's commands.
    EXPECT_EQ(d.PageControl1->ActivePage(), d.TabSheetConferencia);
    EXPECT_TRUE(d.B_Grava->Enabled());
    EXPECT_EQ(d.b_conferir_nota->Caption(), "&Fechar Nota");
    d.Cancela();
    d.SetModalResult(vcl::mrCancel);
  });
  // As the end of the import opens the note it booked.
  TF_Nota_Entrada_Detalhe_Novo& detalhe = *lista->F_Nota_Entrada_Detalhe;
  vcl::Application->Dispatch(lista, [&] { detalhe.AlteraRegistro(Notas()); });
  EXPECT_TRUE(abriu);
}

TEST_F(TributacaoNotaEntradaTest, TheNatureSearchOffersTheEntryNaturesOfTheKindTheStatesAskFor) {
  struct Caso {
    const char* ufFornecedor;
    std::int64_t nota;
    std::vector<std::string> codigos;
  } casos[] = {
      {"RS", 45101, {"1101", "1102", "1152", "1352", "1906", "1933"}},
      {"SC", 45101, {"2101", "2102", "2202", "2352"}},
      {"EX", 45101, {"3101", "3102"}},
      // A freight note: every entry nature.
      {"SC",
       3301,
       {"1101", "1102", "1152", "1352", "1906", "1933", "2101", "2102", "2202", "2352", "3101",
        "3102"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.ufFornecedor) + " " + std::to_string(c.nota));
    Exec("UPDATE ZELTA_MAT.FORNECEDOR SET UF = :U WHERE CODIGO_FORNECEDOR IN (:F, :T)",
         {{"U", c.ufFornecedor},
          {"F", hostdb::kFornecedorEntradaDemo},
          {"T", hostdb::kTransportadorEntradaDemo}});
    Exec(
        "UPDATE ZELTA_MAT.ITEM_ENTRADA SET CODIGO_NATUREZA_OPERACAO = :C"
        " WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
        {{"C", Cfop(c.ufFornecedor)}, {"N", Chave(45101)}});
    Exec("DELETE FROM ZELTA_MAT.TRIBUTACAO_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
         {{"N", Chave(45101)}});
    if (lista) lista->Free();
    Abre();
    NoDetalhe(c.nota, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
      ASSERT_TRUE(d.PageControl1->UserSelectTab(d.TabSheetImpostos));
      std::vector<std::string> oferecidos;
      dialogos.Modal("F_PesquisaGlobal5", [&](vcl::TForm&) {
        data::TQuery& q = *F_PesquisaGlobal5->Query;
        for (q.First(); !q.Eof(); q.Next())
          oferecidos.push_back(rtl::FormatFloat("0", q.Fields()[1]->AsFloat()));
        q.First();
        ASSERT_TRUE(q.Locate("Código", rtl::Variant(std::stod(c.codigos.back()))));
        vcl::UserClick(F_PesquisaGlobal5->B_OK);
      });
      vcl::UserKey(d.Edit1, vcl::VK_F3);
      std::sort(oferecidos.begin(), oferecidos.end());
      EXPECT_EQ(oferecidos, c.codigos);
      EXPECT_EQ(d.Edit1->Text(), c.codigos.back());
      EXPECT_FALSE(d.encontrouDivergencia);
    });
  }
}

// The tab's opening leaves the delete of the current line as moving to that line would: a
// generated line is not the clerk's to delete, neither by the button nor by the popup. Beside
// a manual line nothing would make it again on the next visit.
TEST_F(TributacaoNotaEntradaTest, AGeneratedLineCannotBeDeletedRightAfterTheTaxesTabOpens) {
  Abre();
  NoDetalhe(45101, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    ASSERT_TRUE(d.PageControl1->UserSelectTab(d.TabSheetImpostos));
  });
  LinhaNaBase(45101, 2, "M");
  NoDetalhe(45101, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    ASSERT_TRUE(d.PageControl1->UserSelectTab(d.TabSheetImpostos));
    ASSERT_EQ(d.Q_Grid_Tributacao->FieldByName("ORIGEM")->AsString(), "A");
    EXPECT_FALSE(d.b_exclui_tributacao->Enabled());
    EXPECT_FALSE(d.MenuItem3->Enabled());
    vcl::UserClick(d.b_exclui_tributacao);
    EXPECT_EQ(Linhas(45101), (std::vector<std::string>{"1/1/A", "2/1/M"}));
  });
}

// A refused nature is not named beside the box, whatever the box named before.
TEST_F(TributacaoNotaEntradaTest, ARefusedNatureLeavesNoNameBesideTheBox) {
  struct Caso {
    const char* nome;
    const char* natureza;
    const char* mensagem;
  } casos[] = {
      {"of another kind", "2101", "Não pode utilizar esta CFOP, pois não é de Dentro do Estado!"},
      {"unknown", "9999", "CFOP inexistente !"},
  };
  Abre();
  NoDetalhe(45101, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    ASSERT_TRUE(d.PageControl1->UserSelectTab(d.TabSheetImpostos));
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.nome);
      Natureza(d, "1102");
      ASSERT_EQ(d.Label32->Caption(), "COMPRA PARA COMERCIALIZAÇÃO");
      dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk, c.mensagem);
      Natureza(d, c.natureza);
      EXPECT_EQ(d.ActiveControl(), d.Edit1);
      EXPECT_EQ(d.Label32->Caption(), "");
    }
  });
}

// A note without tax lines starts with an empty nature box, whatever note the window showed
// before: on a category outside the fiscal books the box stays out of sight, and the other
// taxes the clerk adds there carry its nature.
TEST_F(TributacaoNotaEntradaTest, ANoteWithoutTaxLinesTakesNoNatureFromTheNoteShownBefore) {
  Exec(
      "UPDATE ZELTA_MAT.CATEGORIA_NOTA_ENTRADA SET LIVRO_FISCAL = 0"
      " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :C",
      {{"C", hostdb::kCategoriaServicosDemo}});
  struct Caso {
    const char* nome;
    std::optional<std::int64_t> antes;
  } casos[] = {
      {"the window's first note", std::nullopt},
      {"after a note with a nature", 45101},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Exec("DELETE FROM ZELTA_MAT.TRIBUTACAO_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
         {{"N", Chave(hostdb::kNotaRetencaoIrrfDemo)}});
    if (lista) lista->Free();
    Abre();
    if (c.antes)
      NoDetalhe(*c.antes, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        ASSERT_TRUE(d.PageControl1->UserSelectTab(d.TabSheetImpostos));
        ASSERT_EQ(d.Edit1->Text(), "1101");
      });
    NoDetalhe(hostdb::kNotaRetencaoIrrfDemo, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
      ASSERT_TRUE(d.PageControl1->UserSelectTab(d.TabSheetImpostos));
      ASSERT_FALSE(d.GrIcmsIpi->Visible());
      dialogos.Modal("F_Nota_Entrada_Detalhe_Outra_Tributacao_Novo", [&](vcl::TForm& form) {
        auto& t = dynamic_cast<TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo&>(form);
        Digita(t.DBEdit4, std::to_string(hostdb::kImpostoIrrfDemo));
        Digita(t.DBEdit5, "1708");
        Digita(t.DBEdit1, "2400");
        vcl::UserClick(t.B_Grava);
        if (t.ModalResult() != vcl::mrNone) return;
        ADD_FAILURE() << "not saved";
        t.Cancela();
        t.SetModalResult(vcl::mrCancel);
      });
      vcl::UserClick(d.b_add_tributacao);
    });
    EXPECT_EQ(Texto("SELECT CODIGO_NATUREZA_OPERACAO FROM ZELTA_MAT.TRIBUTACAO_ENTRADA"
                    " WHERE SEQUENCIAL_NOTA_ENTRADA = :N AND CODIGO_TIPO_IMPOSTO = :T",
                    {{"N", Chave(hostdb::kNotaRetencaoIrrfDemo)}, {"T", hostdb::kImpostoIrrfDemo}}),
              "<null>");
  }
}

}  // namespace
