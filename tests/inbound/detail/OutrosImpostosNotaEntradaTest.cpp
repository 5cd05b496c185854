// The lower group of the taxes tab driven as a clerk: a withheld tax added through "Detalhes
// Imposto" on the demo's service note (2,400.00) — the type's fixed rate, the withholding code
// the income-tax return asks for, the base against the note's total, the types a freight note
// may take — and the generated lines made again once the line is saved.
#include <functional>
#include <optional>
#include <string>

#include "inbound/detail/U_Nota_Entrada_Detalhe_Outra_Tributacao_Novo.h"
#include "tests/inbound/NotasEntradaFixture.h"

namespace {

class OutrosImpostosNotaEntradaTest : public NotasEntradaTest {
 public:
  using TDialogo = TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo;

  // Opens the note, clicks "&Adicionar" of the other taxes and hands the dialog to `f`; unless
  // `f` closed it, the dialog is left without saving.
  void Adiciona(std::int64_t numero, const std::function<void(TDialogo&)>& f,
                const std::function<void(TF_Nota_Entrada_Detalhe_Novo&)>& depois = {}) {
    NoDetalhe(numero, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
      ASSERT_TRUE(d.PageControl1->UserSelectTab(d.TabSheetImpostos));
      ASSERT_TRUE(d.GrOutrosImpostos->Visible());
      ASSERT_TRUE(d.b_add_tributacao->Enabled());
      dialogos.Modal("F_Nota_Entrada_Detalhe_Outra_Tributacao_Novo", [&](vcl::TForm& form) {
        auto& t = dynamic_cast<TDialogo&>(form);
        f(t);
        if (t.ModalResult() != vcl::mrNone) return;
        t.Cancela();
        t.SetModalResult(vcl::mrCancel);
      });
      vcl::UserClick(d.b_add_tributacao);
      if (depois) depois(d);
    });
  }
  // The note's other-tax lines as "type base rate value", by key.
  std::vector<std::string> Retidos(std::int64_t numero) {
    data::TQuery q(&db());
    q.SetSQLText(
        "SELECT CODIGO_TIPO_IMPOSTO, BASE_CALCULO, ALIQUOTA, IMPOSTO_CREDITADO, DESTACADO, ORIGEM,"
        "       ID_TIPO_RETENCAO_IRRF"
        "  FROM ZELTA_MAT.TRIBUTACAO_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N"
        "   AND CODIGO_TIPO_IMPOSTO NOT IN (1, 2) ORDER BY ID_TRIBUTACAO_ENTRADA");
    q.ParamByName("N")->SetAsFloat(static_cast<double>(Chave(numero)));
    q.Open();
    std::vector<std::string> r;
    for (; !q.Eof(); q.Next())
      r.push_back(q.Fields()[0]->AsString() + " " +
                  rtl::FormatFloat("0.00", q.Fields()[1]->AsFloat()) + " " +
                  rtl::FormatFloat("0.00", q.Fields()[2]->AsFloat()) + " " +
                  rtl::FormatFloat("0.00", q.Fields()[3]->AsFloat()) + " d" +
                  q.Fields()[4]->AsString() + " " + q.Fields()[5]->AsString() + " r" +
                  (q.Fields()[6]->IsNull() ? "-" : q.Fields()[6]->AsString()));
    return r;
  }
};

TEST_F(OutrosImpostosNotaEntradaTest, TheTypeSetsTheRateAndWhetherAWithholdingCodeIsAsked) {
  struct Caso {
    int tipo;
    bool aliquotaLivre;
    double aliquota;  // the rate the type puts in (0: none)
    bool painel;
  } casos[] = {
      {hostdb::kImpostoIrrfDemo, false, 1.5, true},
      {hostdb::kImpostoCsrfDemo, false, 4.65, true},
      {hostdb::kImpostoInssDemo, true, 0, false},
  };
  Abre();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tipo);
    Adiciona(hostdb::kNotaRetencaoIrrfDemo, [&](TDialogo& t) {
      EXPECT_EQ(t.Caption(), "Detalhes Imposto");
      Digita(t.DBEdit4, std::to_string(c.tipo));
      EXPECT_EQ(t.DBEdit2->Enabled(), c.aliquotaLivre);
      EXPECT_DOUBLE_EQ(t.Linha().FieldByName("ALIQUOTA")->AsFloat(), c.aliquota);
      EXPECT_EQ(t.PanelCodigoRetencao->Visible(), c.painel);
      EXPECT_FALSE(t.DBText3->Caption().empty());
    });
  }
  // A type kept for the rural producer's category is refused on this note's category.
  Adiciona(hostdb::kNotaRetencaoIrrfDemo, [&](TDialogo& t) {
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                    "Este tipo de imposto não é permitido para esta operação de entrada!");
    Digita(t.DBEdit4, std::to_string(hostdb::kImpostoFunruralDemo));
    EXPECT_EQ(t.ActiveControl(), t.DBEdit4);
  });
  // A code typed for the income tax goes when the type changes to one without it.
  Adiciona(hostdb::kNotaRetencaoIrrfDemo, [&](TDialogo& t) {
    Digita(t.DBEdit4, std::to_string(hostdb::kImpostoIrrfDemo));
    ASSERT_TRUE(t.PanelCodigoRetencao->Visible());
    Digita(t.DBEdit5, "1708");
    EXPECT_EQ(t.DBText1->Caption(), "Serviços profissionais prestados por pessoa jurídica");
    testsupport::Screenshot(t, "nota_entrada_outra_tributacao_detalhe");
    Digita(t.DBEdit4, std::to_string(hostdb::kImpostoInssDemo));
    EXPECT_FALSE(t.PanelCodigoRetencao->Visible());
    EXPECT_TRUE(t.Linha().FieldByName("CODIGO_RETENCAO")->IsNull());
  });
}

// The clerk's withholding of a type the tax register later kept for other categories: the line
// still opens with its withholding code, telling the clerk once, though the dialog last showed
// a type without one.
TEST_F(OutrosImpostosNotaEntradaTest, ALineOfATypeNoLongerAllowedOpensWithItsCodeAndSaysSoOnce) {
  const std::string recusado =
      "Este tipo de imposto não é permitido para esta operação de entrada!";
  Abre();
  Adiciona(hostdb::kNotaRetencaoIrrfDemo, [&](TDialogo& t) {
    Digita(t.DBEdit4, std::to_string(hostdb::kImpostoInssDemo));
    ASSERT_FALSE(t.PanelCodigoRetencao->Visible());
  });
  Exec(
      "UPDATE ZELTA_FIS.TIPO_IMPOSTO SET PERMITIR_TODAS_CATEGORIAS = 0"
      " WHERE CODIGO_TIPO_IMPOSTO = :T",
      {{"T", hostdb::kImpostoIrrfDemo}});
  NoDetalhe(hostdb::kNotaRetencaoIrrfDemo, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    ASSERT_TRUE(d.PageControl1->UserSelectTab(d.TabSheetImpostos));
    ASSERT_TRUE(d.b_modifica_tributacao->Enabled());
    bool abriu = false;
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk, recusado);
    dialogos.Modal("F_Nota_Entrada_Detalhe_Outra_Tributacao_Novo", [&](vcl::TForm& form) {
      auto& t = dynamic_cast<TDialogo&>(form);
      abriu = t.Showing();
      EXPECT_EQ(dialogos.ShownTypes(recusado), std::vector<vcl::TMsgDlgType>{vcl::mtWarning});
      EXPECT_TRUE(t.PanelCodigoRetencao->Visible());
      EXPECT_EQ(t.DBEdit5->Text(), "1708");
      EXPECT_FALSE(t.DBEdit2->Enabled()) << "the type's fixed rate";
      t.Cancela();
      t.SetModalResult(vcl::mrCancel);
    });
    d.viewOutraTributacao->UserDblClickCell(0, 0);
    EXPECT_TRUE(abriu);
  });
}

TEST_F(OutrosImpostosNotaEntradaTest, TheWithholdingCodeMustBeOneTheTypeAllows) {
  struct Caso {
    const char* codigo;
    std::optional<std::string> aviso;
  } casos[] = {
      {"1708", std::nullopt},
      {"8045", std::nullopt},
      {"5952", "Este tipo de retenção não é permitido para este imposto!"},
      {"0", "Código Retenção não localizado"},
  };
  Abre();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.codigo);
    Adiciona(hostdb::kNotaRetencaoIrrfDemo, [&](TDialogo& t) {
      Digita(t.DBEdit4, std::to_string(hostdb::kImpostoIrrfDemo));
      if (c.aviso) dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk, *c.aviso);
      Digita(t.DBEdit5, c.codigo);
      EXPECT_EQ(t.ActiveControl(), c.aviso ? t.DBEdit5 : t.DBEdit1);
    });
  }
  // Saved without a code while the type asks for one: the code's check stops the save.
  Adiciona(hostdb::kNotaRetencaoIrrfDemo, [&](TDialogo& t) {
    Digita(t.DBEdit4, std::to_string(hostdb::kImpostoIrrfDemo));
    ASSERT_EQ(t.ActiveControl(), t.DBEdit5);
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk, "Código Retenção não localizado");
    vcl::UserClick(t.B_Grava);
    EXPECT_EQ(t.ModalResult(), vcl::mrNone);
  });
  EXPECT_EQ(Retidos(hostdb::kNotaRetencaoIrrfDemo).size(), 1u);
}

TEST_F(OutrosImpostosNotaEntradaTest, TheBaseMayNotExceedTheTotalUnlessTheTypeIsCumulative) {
  struct Caso {
    const char* nome;
    int cumulativa;
    const char* base;
    bool aceita;
    const char* valor;  // of INSS at 11 %
  } casos[] = {
      {"equal", 0, "2400", true, "264,00"},
      {"equal after rounding", 0, "2400,004", true, "264,00"},
      {"above", 0, "2400,01", false, nullptr},
      {"above, cumulative type", 1, "3000", true, "330,00"},
  };
  Abre();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Exec(
        "UPDATE ZELTA_FIS.TIPO_IMPOSTO SET BASE_CALCULO_CUMULATIVA = :C"
        " WHERE CODIGO_TIPO_IMPOSTO = :T",
        {{"C", c.cumulativa}, {"T", hostdb::kImpostoInssDemo}});
    Exec(
        "DELETE FROM ZELTA_MAT.TRIBUTACAO_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N"
        " AND CODIGO_TIPO_IMPOSTO = :T",
        {{"N", Chave(hostdb::kNotaRetencaoIrrfDemo)}, {"T", hostdb::kImpostoInssDemo}});
    Adiciona(hostdb::kNotaRetencaoIrrfDemo, [&](TDialogo& t) {
      Digita(t.DBEdit4, std::to_string(hostdb::kImpostoInssDemo));
      Digita(t.DBEdit1, c.base);
      Digita(t.DBEdit2, "11");
      if (!c.aceita)
        dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk, "está maior que o total da nota");
      vcl::UserClick(t.B_Grava);
      if (!c.aceita) {
        EXPECT_EQ(t.ModalResult(), vcl::mrNone);
        EXPECT_EQ(t.ActiveControl(), t.DBEdit1);
      }
    });
    const std::string linha = Texto(
        "SELECT IMPOSTO_CREDITADO FROM ZELTA_MAT.TRIBUTACAO_ENTRADA"
        " WHERE SEQUENCIAL_NOTA_ENTRADA = :N AND CODIGO_TIPO_IMPOSTO = :T",
        {{"N", Chave(hostdb::kNotaRetencaoIrrfDemo)}, {"T", hostdb::kImpostoInssDemo}});
    if (c.aceita)
      EXPECT_EQ(rtl::FormatFloat("0.00", rtl::StrToFloat(linha)), c.valor);
    else
      EXPECT_EQ(linha, "<null>");
  }
}

TEST_F(OutrosImpostosNotaEntradaTest, ASavedWithholdingIsTheClerksAndTheGeneratedLinesFollowIt) {
  const std::int64_t nota = Chave(hostdb::kNotaRetencaoIrrfDemo);
  // A generated line left from before: the regeneration after the save replaces it.
  Exec(
      "INSERT INTO ZELTA_MAT.TRIBUTACAO_ENTRADA (ID_TRIBUTACAO_ENTRADA, SEQUENCIAL_NOTA_ENTRADA,"
      " CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, CODIGO_NATUREZA_OPERACAO, BASE_CALCULO,"
      " ALIQUOTA, IMPOSTO_CREDITADO, ORIGEM) VALUES (887990, :N, 1, 1, 1933, 1, 1, 1, 'A')",
      {{"N", nota}});
  Abre();
  Adiciona(
      hostdb::kNotaRetencaoIrrfDemo,
      [&](TDialogo& t) {
        Digita(t.DBEdit4, std::to_string(hostdb::kImpostoCsrfDemo));
        Digita(t.DBEdit5, "5952");
        Digita(t.DBEdit1, "2400");
        EXPECT_EQ(t.DBEdit3->Text(), "111,6");
        // The value typed by hand, then the base changed: the box goes and the value follows.
        vcl::UserClick(t.chkLiberadoImposto);
        EXPECT_FALSE(t.DBEdit3->ReadOnly());
        Digita(t.DBEdit3, "100");
        EXPECT_DOUBLE_EQ(t.Linha().FieldByName("IMPOSTO_CREDITADO")->AsFloat(), 100);
        Digita(t.DBEdit1, "2000");
        EXPECT_FALSE(t.chkLiberadoImposto->Checked());
        EXPECT_TRUE(t.DBEdit3->ReadOnly());
        EXPECT_DOUBLE_EQ(t.Linha().FieldByName("IMPOSTO_CREDITADO")->AsFloat(), 93);
        vcl::UserClick(t.B_Grava);
      },
      [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        EXPECT_EQ(d.Q_Outra_Tributacao->RecordCount(), 2);
        testsupport::Screenshot(d, "nota_entrada_outros_impostos");
        EXPECT_TRUE(d.b_modifica_tributacao->Enabled());
        // "Processar" keeps the clerk's withholdings.
        vcl::UserClick(d.Edit1);
        vcl::UserClick(d.b_gera_tributacao);
      });
  EXPECT_EQ(Retidos(hostdb::kNotaRetencaoIrrfDemo),
            (std::vector<std::string>{"20 2400,00 1,50 36,00 d0 M r887001",
                                      "22 2000,00 4,65 93,00 d0 M r887003"}));
  EXPECT_EQ(Texto("SELECT COUNT(*) FROM ZELTA_MAT.TRIBUTACAO_ENTRADA WHERE ID_TRIBUTACAO_ENTRADA ="
                  " 887990"),
            "0");
  EXPECT_EQ(Texto("SELECT COUNT(*) FROM ZELTA_MAT.TRIBUTACAO_ENTRADA"
                  " WHERE SEQUENCIAL_NOTA_ENTRADA = :N AND ORIGEM = 'A'",
                  {{"N", nota}}),
            "1");
}

TEST_F(OutrosImpostosNotaEntradaTest, OnlyTheClerksLinesCanBeModifiedOrDeleted) {
  struct Caso {
    const char* origem;
    bool altera;
  } casos[] = {{"A", false}, {"M", true}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.origem);
    Exec(
        "UPDATE ZELTA_MAT.TRIBUTACAO_ENTRADA SET ORIGEM = :O WHERE SEQUENCIAL_NOTA_ENTRADA = :N"
        " AND CODIGO_TIPO_IMPOSTO = :T",
        {{"O", c.origem},
         {"N", Chave(hostdb::kNotaRetencaoIrrfDemo)},
         {"T", hostdb::kImpostoIrrfDemo}});
    if (lista) lista->Free();
    Abre();
    NoDetalhe(hostdb::kNotaRetencaoIrrfDemo, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
      ASSERT_TRUE(d.PageControl1->UserSelectTab(d.TabSheetImpostos));
      ASSERT_EQ(d.Q_Outra_Tributacao->RecordCount(), 1);
      EXPECT_EQ(d.b_modifica_tributacao->Enabled(), c.altera);
      EXPECT_EQ(d.b_del_tributacao->Enabled(), c.altera);
      if (!c.altera) return;
      // The rate of a fixed-rate type stays locked when the line is modified.
      dialogos.Modal("F_Nota_Entrada_Detalhe_Outra_Tributacao_Novo", [&](vcl::TForm& form) {
        auto& t = dynamic_cast<TDialogo&>(form);
        EXPECT_FALSE(t.DBEdit4->Enabled());
        EXPECT_FALSE(t.DBEdit2->Enabled());
        EXPECT_TRUE(t.DBEdit1->Enabled());
        t.Cancela();
        t.SetModalResult(vcl::mrCancel);
      });
      d.viewOutraTributacao->UserDblClickCell(0, 0);
      dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrYes, "Deseja excluir");
      vcl::UserClick(d.b_del_tributacao);
      EXPECT_TRUE(d.Q_Outra_Tributacao->IsEmpty());
    });
    EXPECT_EQ(Retidos(hostdb::kNotaRetencaoIrrfDemo).size(), c.altera ? 0u : 1u);
  }
}

TEST_F(OutrosImpostosNotaEntradaTest, AFreightNoteOfBrazilTakesIssButNotPisCofinsOrType8) {
  Exec(
      "UPDATE ZELTA_MAT.CATEGORIA_NOTA_ENTRADA SET CONTA_DEBITO = 1"
      " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :C",
      {{"C", hostdb::kCategoriaFreteDemo}});
  struct Caso {
    std::int64_t nota;
    int tipo;
    bool aceita;
  } casos[] = {
      {3301, hostdb::kImpostoPis, false},
      {3301, hostdb::kImpostoCofins, false},
      {3301, hostdb::kImpostoIcmsSt, false},
      {3301, hostdb::kImpostoIss, true},
      {3301, hostdb::kImpostoInssDemo, true},
      // Not a freight note: ISS is one of the main taxes there.
      {hostdb::kNotaRetencaoIrrfDemo, hostdb::kImpostoIss, false},
  };
  Abre();
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.nota) + " " + std::to_string(c.tipo));
    Adiciona(c.nota, [&](TDialogo& t) {
      Digita(t.DBEdit4, std::to_string(c.tipo));
      Digita(t.DBEdit1, "100");
      Digita(t.DBEdit2, "2");
      if (!c.aceita)
        dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk, "Tipo imposto inválido !");
      vcl::UserClick(t.B_Grava);
      EXPECT_EQ(t.ModalResult() != vcl::mrNone, c.aceita);
    });
    EXPECT_EQ(Texto("SELECT COUNT(*) FROM ZELTA_MAT.TRIBUTACAO_ENTRADA"
                    " WHERE SEQUENCIAL_NOTA_ENTRADA = :N AND CODIGO_TIPO_IMPOSTO = :T"
                    "   AND ORIGEM = 'M'",
                    {{"N", Chave(c.nota)}, {"T", c.tipo}}),
              c.aceita ? "1" : "0");
  }
}

}  // namespace
