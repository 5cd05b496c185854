// Instalments of a payable: numbering, due dates, the invoice's rest, forecasts, the stop on a
// number taken and the distribution copied to each instalment.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "finance/payables/U_GerarParcelasContasPagar.h"
#include "hostdb/StandIns.h"
#include "platform/data/Session.h"
#include "platform/data/StoredCode.h"
#include "platform/rtl/Exceptions.h"
#include "tests/finance/Maos.h"
#include "tests/finance/payables/TituloPagarDetalheFixture.h"
#include "tests/support/Screenshot.h"

namespace {

using vcl::DialogKind;

TEST(NumeroParcelaPagar, SplitsTheNumberAndCountsOn) {
  struct Caso {
    const char* numero;
    std::vector<std::string> esperados;
  };
  const Caso casos[] = {
      {"123-1/3", {"123-2/3", "123-3/3"}},
      {"NF55-2", {"NF55-3", "NF55-4"}},
      {"ABC-X", {"ABC-1", "ABC-2"}},
      {"123", {"123-2", "123-3"}},
      {"9/1", {"9-2"}},
      {"A- 7 -B", {"A-8/B"}},
      {"X-", {"X-2"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.numero);
    const TNumeroParcelaPagar n = DivideNumeroParcelaPagar(c.numero);
    for (size_t i = 0; i < c.esperados.size(); ++i)
      EXPECT_EQ(NumeroParcelaPagar(n, static_cast<int>(i) + 1), c.esperados[i]);
  }
}

TEST(VencimentoParcelaPagar, EachModeFindsItsDates) {
  const rtl::TDateTime jan31 = rtl::EncodeDate(2025, 1, 31);
  const rtl::TDateTime jan31b = rtl::EncodeDate(2024, 1, 31);
  struct Caso {
    const char* nome;
    TModoVencimento modo;
    rtl::TDateTime base;
    int dias, diaFixo;
    std::vector<rtl::TDateTime> esperadas;
  };
  const Caso casos[] = {
      {"projeção 30 dias", TModoVencimento::ProjecaoDias, jan31, 30, 0, {jan31 + 30, jan31 + 60}},
      {"data fixa", TModoVencimento::DataFixa, jan31, 0, 0, {jan31, jan31, jan31}},
      {"dia fixo do fim do mês",
       TModoVencimento::DiaFixo,
       jan31,
       0,
       0,
       {rtl::EncodeDate(2025, 2, 28), rtl::EncodeDate(2025, 3, 31), rtl::EncodeDate(2025, 4, 30)}},
      {"dia fixo em ano bissexto",
       TModoVencimento::DiaFixo,
       jan31b,
       0,
       0,
       {rtl::EncodeDate(2024, 2, 29), rtl::EncodeDate(2024, 3, 31)}},
      {"dia 10 digitado",
       TModoVencimento::DiaFixo,
       jan31,
       0,
       10,
       {rtl::EncodeDate(2025, 2, 10), rtl::EncodeDate(2025, 3, 10)}},
      {"dia 31 digitado",
       TModoVencimento::DiaFixo,
       rtl::EncodeDate(2025, 1, 15),
       0,
       31,
       {rtl::EncodeDate(2025, 2, 28), rtl::EncodeDate(2025, 3, 31)}},
      {"dia 15 sem fim do mês",
       TModoVencimento::DiaFixo,
       rtl::EncodeDate(2025, 11, 15),
       0,
       0,
       {rtl::EncodeDate(2025, 12, 15), rtl::EncodeDate(2026, 1, 15)}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    for (size_t i = 0; i < c.esperadas.size(); ++i)
      EXPECT_EQ(
          VencimentoParcelaPagar(c.modo, c.base, static_cast<int>(i) + 1, c.dias, c.diaFixo).Value,
          c.esperadas[i].Value)
          << i + 1;
  }
}

TEST(RateioParcelaPagar, ScalesInProportionWithTheLargestRowTakingTheCent) {
  struct Caso {
    std::vector<double> origem;
    double valor;
    std::vector<double> esperado;
  };
  const Caso casos[] = {
      {{600, 400}, 1000, {600, 400}},
      {{600, 400}, 500, {300, 200}},
      {{50, 50}, 500, {250, 250}},
      {{33.33, 33.33, 33.34}, 50, {16.66, 16.66, 16.68}},
      {{10, 10, 10}, 100, {33.34, 33.33, 33.33}},
  };
  for (const Caso& c : casos) {
    const std::vector<double> r = RateioParcelaPagar(c.origem, c.valor);
    ASSERT_EQ(r.size(), c.esperado.size());
    double soma = 0;
    for (size_t i = 0; i < r.size(); ++i) {
      EXPECT_NEAR(r[i], c.esperado[i], 1e-9) << i;
      soma += r[i];
    }
    EXPECT_NEAR(soma, c.valor, 1e-9);
  }
}

class ParcelasTituloPagar : public DetalheTituloPagarTest {
 protected:
  ParcelasTituloPagar() {
    Exec("UPDATE ZELTA_FIN.PARAMETROS SET ALTERA_TITULO_PAGAR = 1");
    titulo = Titulo({.numero = "P-1/3", .valor = 1000});
  }
  using Dialogo = std::function<void(TF_GerarParcelasContasPagar&)>;
  // The dialog opened from the detail; `passo` fills it in and clicks OK.
  void Gera(Dialogo passo) {
    Altera(titulo, [&](TF_Titulo_Pagar_Detalhe& j) {
      dialogos.Modal("F_GerarParcelasContasPagar", [&](vcl::TForm& f) {
        passo(dynamic_cast<TF_GerarParcelasContasPagar&>(f));
        f.SetModalResult(vcl::mrCancel);
      });
      // The window offers it while a new title is entered; here on a stored one.
      j.b_parcela_->SetEnabled(true);
      vcl::UserClick(j.b_parcela_);
    });
  }
  static void Preenche(TF_GerarParcelasContasPagar& d, const char* quantidade, int modo) {
    maos::Sobre(d.Edit1, quantidade);
    d.AdrockRadioGroup1->UserSelect(modo);
  }
  void Confirma(bool sucesso = true) {
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes, "Confirma a criação das parcelas?");
    if (sucesso)
      dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "Parcelas geradas com sucesso !");
  }
  struct Parcela {
    std::string numero;
    double vence;  // days from the source's original due date
    double valor;
    std::string origem;
  };
  std::vector<Parcela> Parcelas() {
    data::TQuery q(&db());
    q.SetSQLText(
        "SELECT T.NUMERO_TITULO, T.DATA_VENCIMENTO - O.DATA_VENCIMENTO_ORIGINAL D, T.VALOR, "
        "T.ORIGEM"
        "  FROM ZELTA_FIN.TITULO_PAGAR T, ZELTA_FIN.TITULO_PAGAR O"
        " WHERE O.SEQUENCIAL_TITULO_PAGAR = :K AND T.SEQUENCIAL_TITULO_PAGAR <> :K"
        " ORDER BY T.SEQUENCIAL_TITULO_PAGAR");
    q.ParamByName("K")->SetValue(titulo);
    q.Open();
    std::vector<Parcela> r;
    for (; !q.Eof(); q.Next())
      r.push_back({q.Fields()[0]->AsString(), q.Fields()[1]->AsFloat(), q.Fields()[2]->AsFloat(),
                   q.Fields()[3]->AsString()});
    return r;
  }
  void Rateio(std::int64_t t, double valor) {
    Exec(
        "INSERT INTO ZELTA_FIN.CUSTO_TITULO_PAGAR (ID_CUSTO_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR,"
        " CODIGO_EMPENHO, VALOR, ORIGEM) VALUES (ZELTA_FIN.SQ_CUSTO_TITULO_PAGAR.NEXTVAL, :K, 100, "
        ":V, 'M')",
        {{"K", t}, {"V", valor}});
  }
  std::vector<double> RateioDe(const std::string& numero) {
    data::TQuery q(&db());
    q.SetSQLText(
        "SELECT C.VALOR FROM ZELTA_FIN.CUSTO_TITULO_PAGAR C JOIN ZELTA_FIN.TITULO_PAGAR T"
        " ON T.SEQUENCIAL_TITULO_PAGAR = C.SEQUENCIAL_TITULO_PAGAR WHERE T.NUMERO_TITULO = :N"
        " ORDER BY C.ID_CUSTO_TITULO_PAGAR");
    q.ParamByName("N")->SetAsString(numero);
    q.Open();
    std::vector<double> r;
    for (; !q.Eof(); q.Next()) r.push_back(q.Fields()[0]->AsFloat());
    return r;
  }
  std::int64_t titulo = 0;
};

TEST_F(ParcelasTituloPagar, EachModeWritesItsInstalments) {
  struct Caso {
    const char* nome;
    const char* quantidade;
    int modo;
    std::vector<double> dias;
  };
  const Caso casos[] = {
      {"Projeção Dias", "1", 2, {30}},
      {"Data Fixa", "3", 0, {0, 0, 0}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Exec("DELETE FROM ZELTA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR <> :K", {{"K", titulo}});
    if (lista) {
      lista->Free();
      lista = nullptr;
    }
    Gera([&](TF_GerarParcelasContasPagar& d) {
      EXPECT_EQ(d.Label7->Caption(), "1.000,00");
      Preenche(d, c.quantidade, c.modo);
      Confirma();
      vcl::UserClick(d.B_OK);
    });
    const std::vector<Parcela> p = Parcelas();
    ASSERT_EQ(p.size(), c.dias.size());
    for (size_t i = 0; i < p.size(); ++i) {
      EXPECT_EQ(p[i].numero, "P-" + std::to_string(i + 2) + "/3");
      EXPECT_DOUBLE_EQ(p[i].vence, c.dias[i]);
      EXPECT_DOUBLE_EQ(p[i].valor, 1000);
      EXPECT_EQ(p[i].origem, "D");
    }
    // The list is reopened on the last instalment made.
    EXPECT_EQ(Q().FieldByName("NUMERO_TITULO")->AsString(), p.back().numero);
  }
}

TEST_F(ParcelasTituloPagar, ACountBelowOneOrEmptyIsRefused) {
  for (const char* quantidade : {"", "0", "-2"}) {
    SCOPED_TRACE(quantidade);
    Gera([&](TF_GerarParcelasContasPagar& d) {
      maos::Sobre(d.Edit1, quantidade);
      dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "Digite a quantidade de parcelas !");
      vcl::UserClick(d.B_OK);
      EXPECT_TRUE(d.Edit1->Focused()) << "a quantidade recusada segura o campo";
    });
  }
  // A count that is no number is told in Portuguese.
  Gera([&](TF_GerarParcelasContasPagar& d) {
    maos::Sobre(d.Edit1, "2x");
    dialogos.Expect(DialogKind::Exception, vcl::mrOk, "'2x' não é um número inteiro válido");
    vcl::UserClick(d.B_OK);
  });
  EXPECT_TRUE(Parcelas().empty());
}

TEST_F(ParcelasTituloPagar, TheLastInstalmentTakesTheInvoicesRest) {
  Nota(90);
  Exec("UPDATE ZELTA_MAT.NOTA_ENTRADA SET VALOR_TOTAL = 2500 WHERE SEQUENCIAL_NOTA_ENTRADA = 90");
  Muda(titulo, "ORIGEM = 'M', SEQUENCIAL_NOTA_ENTRADA = 90");
  Gera([&](TF_GerarParcelasContasPagar& d) {
    Preenche(d, "2", 2);
    Confirma();
    vcl::UserClick(d.B_OK);
    EXPECT_EQ(d.Label7->Caption(), "500,00");
  });
  const std::vector<Parcela> p = Parcelas();
  ASSERT_EQ(p.size(), 2u);
  EXPECT_DOUBLE_EQ(p[0].valor, 1000);
  EXPECT_DOUBLE_EQ(p[1].valor, 500);
}

// A fixed date before the title's issue, or none, makes no instalment at all.
TEST_F(ParcelasTituloPagar, AnInstalmentIsNeverDueBeforeTheTitlesIssue) {
  struct Caso {
    const char* nome;
    int diasAposEmissao;  // of the fixed date; < -99: left empty
    const char* aviso;
  } casos[] = {
      {"antes da emissão", -1,
       "Atenção! A data de vencimento da parcela não pode ser anterior à data de emissão do "
       "título!"},
      {"sem data", -100, "Atenção! Informe a data de vencimento! "},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Gera([&](TF_GerarParcelasContasPagar& d) {
      Preenche(d, "2", 0);
      if (c.diasAposEmissao < -99)
        vcl::UserReplaceText(d.cxDateEdit1, "");
      else
        maos::Data(d.cxDateEdit1, rtl::TDateTime(hoje.Value - 20 + c.diasAposEmissao));
      Confirma(false);
      dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, c.aviso);
      vcl::UserClick(d.B_OK);
      EXPECT_EQ(d.v_new_sequencial, 0);
    });
    EXPECT_TRUE(Parcelas().empty());
  }
}

TEST_F(ParcelasTituloPagar, AForecastNeedsItsCompanyAndIssueDate) {
  Gera([&](TF_GerarParcelasContasPagar& d) {
    Preenche(d, "1", 2);
    d.cxRadioGroup1->UserSelect(1);
    EXPECT_TRUE(d.pnlPrevisao->Visible());
    EXPECT_EQ(d.EditEmpresaLocal->Text(), "1");
    maos::Sobre(d.EditEmpresaLocal, "");
    Confirma(false);
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "É necessário informar a Empresa Local!");
    vcl::UserClick(d.B_OK);
    EXPECT_EQ(d.v_new_sequencial, 0);
    maos::Sobre(d.EditEmpresaLocal, "2");
    vcl::UserReplaceText(d.cxDateEdit2, "");
    Confirma(false);
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "É necessário informar data de Emissão!");
    vcl::UserClick(d.B_OK);
    EXPECT_EQ(d.v_new_sequencial, 0);
    maos::Data(d.cxDateEdit2, hoje - 3);
    Confirma();
    vcl::UserClick(d.B_OK);
    testsupport::Screenshot(d, "gerar_parcelas_pagar_previsao");
  });
  const std::vector<Parcela> p = Parcelas();
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(p[0].origem, "P");
  EXPECT_EQ(
      Scalar("SELECT CODIGO_EMPRESA_LOCAL || '/' || (DATA_EMISSAO - :D) FROM ZELTA_FIN.TITULO_PAGAR"
             " WHERE NUMERO_TITULO = 'P-2/3'",
             {{"D", hoje - 3}})
          .AsString(),
      "2/0");
}

TEST_F(ParcelasTituloPagar, ANumberTakenStopsTheSeriesKeepingTheEarlierInstalments) {
  const std::int64_t ocupado = Titulo({.numero = "P-4/3", .valor = 1});
  Gera([&](TF_GerarParcelasContasPagar& d) {
    Preenche(d, "4", 2);
    Confirma(false);
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                    "Já existe um título a pagar com este mesmo número");
    vcl::UserClick(d.B_OK);
    EXPECT_EQ(d.v_new_sequencial, 0);
  });
  std::vector<std::string> numeros;
  for (const Parcela& p : Parcelas()) numeros.push_back(p.numero);
  EXPECT_EQ(numeros, (std::vector<std::string>{"P-4/3", "P-2/3", "P-3/3"}));
  (void)ocupado;
}

// Two clerks repeat the same title on two connections: the second meets the first one's
// numbers and writes nothing.
TEST_F(ParcelasTituloPagar, ASecondClerkMeetsTheFirstClerksInstalments) {
  Gera([&](TF_GerarParcelasContasPagar& d) {
    Preenche(d, "2", 2);
    Confirma();
    vcl::UserClick(d.B_OK);
  });
  ASSERT_EQ(Parcelas().size(), 2u);
  lista->Free();
  lista = nullptr;
  auto segunda = std::make_unique<data::TDatabase>();
  segunda->Params().SetValue("DATABASE NAME", db().GetSession().Location());
  segunda->Params().SetValue("USER NAME", "MSILVA");
  segunda->Open();
  segunda->SetClock([this] { return host_.Clock(); });
  hostdb::RegisterStandIns(*segunda);
  SetDatabase1(segunda.get());
  Gera([&](TF_GerarParcelasContasPagar& d) {
    Preenche(d, "2", 2);
    Confirma(false);
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                    "Já existe um título a pagar com este mesmo número");
    vcl::UserClick(d.B_OK);
    EXPECT_EQ(d.v_new_sequencial, 0);
  });
  lista->Free();
  lista = nullptr;
  SetDatabase1(&db());
  segunda->Close();
  EXPECT_EQ(Parcelas().size(), 2u);
}

TEST_F(ParcelasTituloPagar, TheDistributionFollowsEachInstalmentWholeOrNotAtAll) {
  Rateio(titulo, 600);
  Rateio(titulo, 400);
  Nota(91);
  Exec("UPDATE ZELTA_MAT.NOTA_ENTRADA SET VALOR_TOTAL = 2500 WHERE SEQUENCIAL_NOTA_ENTRADA = 91");
  Muda(titulo, "ORIGEM = 'M', SEQUENCIAL_NOTA_ENTRADA = 91");
  Gera([&](TF_GerarParcelasContasPagar& d) {
    Preenche(d, "2", 2);
    Confirma();
    vcl::UserClick(d.B_OK);
  });
  EXPECT_EQ(RateioDe("P-2/3"), (std::vector<double>{600, 400}));
  EXPECT_EQ(RateioDe("P-3/3"), (std::vector<double>{300, 200}));
  // A failing copy leaves that instalment out whole; the one before stays.
  Exec("DELETE FROM ZELTA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR <> :K", {{"K", titulo}});
  Exec("DELETE FROM ZELTA_FIN.CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR <> :K",
       {{"K", titulo}});
  lista->Free();
  lista = nullptr;
  // The key the second instalment's first row will take is already used.
  const std::int64_t proximo = hostdb::NextVal(db(), "ZELTA_FIN.SQ_CUSTO_TITULO_PAGAR");
  Exec(
      "INSERT INTO ZELTA_FIN.CUSTO_TITULO_PAGAR (ID_CUSTO_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR,"
      " VALOR) VALUES (:I, 999999, 1)",
      {{"I", proximo + 3}});
  Gera([&](TF_GerarParcelasContasPagar& d) {
    Preenche(d, "2", 2);
    Confirma(false);
    dialogos.Expect(DialogKind::Exception, vcl::mrOk);
    vcl::UserClick(d.B_OK);
    EXPECT_EQ(d.v_new_sequencial, 0);
  });
  std::vector<std::string> numeros;
  for (const Parcela& p : Parcelas()) numeros.push_back(p.numero);
  EXPECT_EQ(numeros, (std::vector<std::string>{"P-2/3"}));
  EXPECT_EQ(RateioDe("P-2/3"), (std::vector<double>{600, 400}));
  EXPECT_TRUE(RateioDe("P-3/3").empty());
}

}  // namespace
