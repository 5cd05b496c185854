// The payable detail window as the clerk works it: opened by each caller, its controls by mode,
// its fields typed and left, the net amount, saved, refreshed and closed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "finance/payables/ValorLiquidoPagar.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "tests/finance/payables/TituloPagarDetalheFixture.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TextoInteiro.h"

namespace {

using vcl::DialogKind;

class DetalheTituloPagar : public DetalheTituloPagarTest {};

// What the clerk may touch, as seen while the window is shown.
struct Controles {
  bool valor, numero, fornecedor, adiciona, modifica, parcela, origem, notaEditavel;
};
Controles Le(TF_Titulo_Pagar_Detalhe& j) {
  auto e = &DetalheTituloPagarTest::Editavel;
  return {e(j.DBEdit7),    e(j.DBEdit1),    e(j.DBEdit2),   e(j.b_adiciona),
          e(j.b_modifica), e(j.b_parcela_), e(j.RG_Origem_), e(j.DBMemo1)};
}

TEST_F(DetalheTituloPagar, EachOpeningEnablesWhatItsModeStateOriginAndCallerAllow) {
  enum Abertura { NovaNota, Alteracao, AlteracaoNota, NotaFechada, Devolucao };
  struct Caso {
    const char* nome;
    Abertura abertura;
    const char* situacao;
    const char* origem;
    int aprovacaoPagamento, alterarDistribuicao;
    bool retido;
    Controles esperado;
  };
  // valor, numero, fornecedor, adiciona, modifica, parcela, origem, nota
  const Caso casos[] = {
      {"vencimento novo da nota", NovaNota, "N", "M", 1, 1, false,
       {true, true, false, true, true, true, false, true}},
      {"alteração pendente", Alteracao, "N", "D", 1, 1, false,
       {true, true, true, true, true, false, true, true}},
      {"aprovado, empresa que permite", Alteracao, "A", "D", 1, 1, false,
       {false, true, false, true, true, false, true, true}},
      {"aprovado sem direito à distribuição", Alteracao, "A", "D", 1, 0, false,
       {false, true, false, true, true, false, true, true}},
      {"aprovado sem aprovação de pagamento", Alteracao, "A", "D", 0, 0, false,
       {true, true, true, true, true, false, true, true}},
      {"visualização de aprovado", Alteracao, "V", "D", 1, 0, false,
       {false, false, false, false, false, true, false, false}},
      {"visualização com direito à distribuição", Alteracao, "V", "D", 1, 1, false,
       {false, false, false, true, true, true, false, false}},
      {"previsão aprovada", Alteracao, "A", "P", 1, 1, false,
       {true, true, true, true, true, false, true, true}},
      {"alteração pela nota", AlteracaoNota, "N", "M", 1, 1, false,
       {true, true, false, true, true, false, false, true}},
      {"nota fechada", NotaFechada, "N", "M", 1, 1, false,
       {false, false, false, false, true, false, false, false}},
      {"imposto retido", Alteracao, "N", "D", 1, 1, true,
       {false, false, false, false, true, false, false, true}},
      {"devolução", Devolucao, "N", "D", 1, 1, false,
       {true, true, true, true, true, false, true, true}},
  };
  Nota(70);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Exec("UPDATE ZELTA.CONFIG_ZELTA SET APROVACAO_PAGAMENTO = :A", {{"A", c.aprovacaoPagamento}});
    Exec("UPDATE ZELTA_RH.FUNCIONARIO SET ALTERAR_DISTRIBUICAO = :A", {{"A", c.alterarDistribuicao}});
    // Company 1 lets approved titles be altered only in the alteration cases.
    const bool leitura = std::string(c.nome).rfind("visualização", 0) == 0;
    Exec("UPDATE ZELTA_FIN.PARAMETROS SET ALTERA_TITULO_PAGAR = :A", {{"A", leitura ? 0 : 1}});
    Controles visto{};
    auto passo = [&visto](TF_Titulo_Pagar_Detalhe& j) { visto = Le(j); };
    if (c.abertura == NovaNota) {
      NovoDaNota(70, passo);
    } else if (c.abertura == Devolucao) {
      NovoDaDevolucao(passo);
    } else {
      const std::int64_t k = Titulo({.numero = "M1", .situacao = c.situacao});
      Muda(k, "ORIGEM = '" + std::string(c.origem) + "'");
      if (std::string(c.situacao) != "N")
        Exec("INSERT INTO ZELTA_FIN.TITULO_PAGAR_APROVACAO (ID_TITULO_PAGAR_APROVACAO,"
             " SEQUENCIAL_TITULO_PAGAR, USUARIO, DATA, TIPO) VALUES (:I, :K, 'GERENTE', :D, :S)",
             {{"I", k}, {"K", k}, {"D", hoje - 1}, {"S", std::string(c.situacao)}});
      if (c.retido) Muda(k, "SEQUENCIAL_TRIBUTACAO_ENTRADA = 5");
      if (c.abertura == Alteracao) {
        Altera(k, passo);
      } else {
        Muda(k, "SEQUENCIAL_NOTA_ENTRADA = 70");
        NotaAberta nota(db(), 70, "Modifica");
        Altera(k, passo, c.abertura == NotaFechada, &nota);
      }
    }
    const Controles& e = c.esperado;
    EXPECT_EQ(visto.valor, e.valor) << "valor";
    EXPECT_EQ(visto.numero, e.numero) << "número";
    EXPECT_EQ(visto.fornecedor, e.fornecedor) << "fornecedor";
    EXPECT_EQ(visto.adiciona, e.adiciona) << "distribuição adiciona";
    EXPECT_EQ(visto.modifica, e.modifica) << "distribuição modifica";
    EXPECT_EQ(visto.parcela, e.parcela) << "parcelas";
    EXPECT_EQ(visto.origem, e.origem) << "origem";
    EXPECT_EQ(visto.notaEditavel, e.notaEditavel) << "observação";
    lista->utiliza_devolucao = 0;
    lista->titulo = false;
    lista->Free();
    lista = nullptr;
    dialogos.Clear();
  }
}

TEST_F(DetalheTituloPagar, TheOriginGroupListsAcademicTitlesOnlyWhereTheyAreUsed) {
  for (int academico : {1, 0}) {
    Exec("UPDATE ZELTA.CONFIG_ZELTA SET UTILIZA_ACADEMICO = :A", {{"A", academico}});
    TF_Titulo_Pagar* l = Lista();
    vcl::TCustomRadioGroup* g = Janela().RG_Origem();
    ASSERT_EQ(g->Items()->Count(), academico ? 8 : 7);
    EXPECT_EQ(g->Items()->IndexOf("Acadêmico"), academico ? 5 : -1);
    EXPECT_EQ(g->Items()->IndexOf("Conversão"), academico ? 6 : 5);
    EXPECT_FALSE(g->ItemEnabled(g->Items()->IndexOf("Adiantamento")));
    l->Free();
    lista = nullptr;
  }
}

TEST_F(DetalheTituloPagar, FieldExitsCleanTheNumberRefuseABlockedSupplierAndKeepAPaidTitlesCurrency) {
  const std::int64_t k = Titulo({.numero = "T1"});
  Exec("UPDATE ZELTA_MAT.FORNECEDOR SET BLOQUEADO = 1 WHERE CODIGO_FORNECEDOR = 11");
  Exec("UPDATE ZELTA_VEN.ENTIDADE SET ATIVA = 1 WHERE ID_ENTIDADE = 901");
  Altera(k, [&](TF_Titulo_Pagar_Detalhe& j) {
    dialogos.Expect(DialogKind::MessageBox, vcl::mrOk,
                    "Não é possível realizar esta operação com um fornecedor bloqueado");
    Digita(j.DBEdit1, "Nº 12/ação", j.DBEdit11);
    EXPECT_EQ(Q().FieldByName("NUMERO_TITULO")->AsString(), "N. 12/açao");
    EXPECT_TRUE(j.DBEdit4->Enabled()) << "sem pagamentos a moeda é editável";
    Digita(j.DBEdit2, "11", j.DBEdit11);
    EXPECT_TRUE(j.DBEdit2->Focused()) << "o fornecedor bloqueado segura o campo";
    Q().Cancel();
  });
  bool titulado = false;
  for (const vcl::ShownDialog& d : dialogos.Shown())
    if (d.kind == DialogKind::MessageBox) titulado = d.caption == "Fornecedor bloqueado";
  EXPECT_TRUE(titulado);
  EXPECT_EQ(Scalar("SELECT NUMERO_TITULO FROM ZELTA_FIN.TITULO_PAGAR WHERE"
                   " SEQUENCIAL_TITULO_PAGAR = :K",
                   {{"K", k}})
                .AsString(),
            "T1");

  // A payment keeps the currency; a cheque request is told on every show.
  Exec("INSERT INTO ZELTA_FIN.PAGAMENTO_TITULO (ID_PAGAMENTO_TITULO, SEQUENCIAL_TITULO_PAGAR,"
       " DATA_PAGAMENTO, VALOR) VALUES (1, :K, :D, 10)",
       {{"K", k}, {"D", hoje - 1}});
  Muda(k, "PEDIDO_CHEQUE = 1");
  for (int vez = 0; vez < 2; ++vez) {
    aoMostrar = [this] {
      dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "Já foi efetuado um pedido de cheque");
    };
    Altera(k, [](TF_Titulo_Pagar_Detalhe& j) {
      EXPECT_FALSE(j.DBEdit4->Enabled());
      EXPECT_FALSE(j.b_indice->Enabled());
    });
  }
}

TEST_F(DetalheTituloPagar, APayrollTitleLeavesOnlyTheElectronicPaymentNote) {
  const std::int64_t k = Titulo({.numero = "F1"});
  Muda(k, "ORIGEM = 'L'");
  Altera(k, [](TF_Titulo_Pagar_Detalhe& j) {
    for (vcl::TControl* c : std::initializer_list<vcl::TControl*>{
             j.DBEdit7, j.DBEdit1, j.DBEdit2, j.DBEdit13, j.DBEdit15(), j.DBDateEdit2, j.DBDateEdit3,
             j.DBEdit4, j.dbMultaPerc, j.AdrockDBCalcEdit4, j.DBComboBox1, j.b_Fornecedor})
      EXPECT_FALSE(Editavel(c)) << c->Name();
    EXPECT_FALSE(j.RG_Origem_->Enabled());
    EXPECT_TRUE(j.DBEdit_PagFor->Enabled());
    EXPECT_FALSE(j.DBEdit_PagFor->ReadOnly());
  });
}

TEST_F(DetalheTituloPagar, ClosingTooShortATermStaysOpenUnlessTheTitleIsAConversionDestination) {
  Exec("UPDATE ZELTA_FIN.PARAMETROS SET DIAS_MINIMO_VENCIMENTO = 10, ALTERA_TITULO_PAGAR = 1");
  const std::int64_t k = Titulo({.numero = "C1"});
  const std::int64_t destino = Titulo({.numero = "C2"});
  for (std::int64_t t : {k, destino}) Muda(t, "DATA_VENCIMENTO = DATA_EMISSAO + 5");
  Exec("INSERT INTO ZELTA_FIN.ITEM_CONVERSAO_PAGAR (SEQUENCIAL_CONVERSAO, SEQUENCIAL_TITULO_ORIGEM,"
       " SEQUENCIAL_TITULO_DESTINO, VALOR) VALUES (1, :K, :D, 100)",
       {{"K", k}, {"D", destino}});
  // A clerk who may not update leaves changes pending: no question is asked, the term counts.
  for (std::int64_t t : {k, destino}) {
    SCOPED_TRACE(t == k ? "título comum" : "destino de conversão");
    bool ficou = false;
    Altera(t, [&](TF_Titulo_Pagar_Detalhe& j) {
      maos::Sobre(j.DBMemo1, "conferido");
      j.NO_Update = true;
      if (t == k) {
        dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                        "O prazo de vencimento deve ser maior que 10 dias!");
        // The window stayed open: the clerk gives up the change.
        dialogos.Modal("F_Titulo_Pagar_Detalhe", [&](vcl::TForm& f) {
          ficou = true;
          EXPECT_EQ(j.PageControl1->ActivePage(), j.TabDocumento);
          j.NO_Update = false;
          Q().Cancel();
          Q().CancelUpdates();
          f.SetModalResult(vcl::mrCancel);
        });
      }
      vcl::UserClick(j.B_Sair);
    });
    Janela().NO_Update = false;
    EXPECT_EQ(ficou, t == k);
  }
}

TEST(ValorLiquidoTituloPagarTest, TheNetAmountPayableTodayByCase) {
  const double segunda = rtl::EncodeDate(2026, 12, 14).Value;  // a Monday
  ASSERT_EQ(rtl::DayOfWeek(rtl::TDateTime(segunda)), 2);
  const double quarta = segunda + 2;
  struct Caso {
    const char* nome;
    TValoresTituloPagar t;
    double hoje, esperado;
  };
  auto titulo = [](double valor, double vencimento) {
    TValoresTituloPagar t;
    t.valor = valor;
    t.vencimento_original = vencimento;
    return t;
  };
  TValoresTituloPagar multa = titulo(1000, quarta - 1);
  multa.multa = 20;
  TValoresTituloPagar desconto = titulo(500, segunda + 10);
  desconto.desconto = 10;
  desconto.desconto_percentual = true;
  desconto.tem_data_desconto = true;
  desconto.data_desconto = segunda;
  TValoresTituloPagar descontoVencido = desconto;
  descontoVencido.data_desconto = segunda - 1;
  TValoresTituloPagar sabado = titulo(1000, segunda - 2);
  sabado.multa = 20;
  sabado.mora_diaria = 1;
  TValoresTituloPagar abatimento = titulo(1000, segunda + 5);
  abatimento.abatimento = 100;
  abatimento.desconto = 30;
  abatimento.tem_data_desconto = true;
  abatimento.data_desconto = segunda + 5;
  abatimento.desconto_diario = 2;
  TValoresTituloPagar semAbatimento = abatimento;
  semAbatimento.abatimento = 0;
  TValoresTituloPagar liquidado = multa;
  liquidado.liquidado = true;
  liquidado.taxa_boleto = 3;
  TValoresTituloPagar taxa = titulo(100, segunda + 1);
  taxa.taxa_boleto = 3.5;
  const Caso casos[] = {
      {"multa de 2 % vencido ontem", multa, quarta, 1020},
      {"10 % de 500 até hoje", desconto, segunda, 450},
      {"10 % de 500 até ontem", descontoVencido, segunda, 500},
      {"sábado visto na segunda", sabado, segunda, 1000},
      {"sábado visto na terça", sabado, segunda + 1, 1023},
      {"abatimento fica com um desconto", abatimento, segunda, 870},
      {"sem abatimento os dois descontos", semAbatimento, segunda, 960},
      {"título liquidado", liquidado, quarta, 0},
      {"taxa de boleto somada", taxa, segunda, 103.5},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    EXPECT_DOUBLE_EQ(ValorLiquidoTituloPagar(c.t, c.hoje), c.esperado);
  }
}

TEST_F(DetalheTituloPagar, InterestValueAndDailyInterestExcludeEachOtherAsDoBothDiscounts) {
  const std::int64_t k = Titulo({.numero = "J1", .valor = 1000});
  Altera(k, [&](TF_Titulo_Pagar_Detalhe& j) {
    data::TQuery& q = Q();
    Digita(j.dbMultaPerc, "2", j.DBEdit8);
    EXPECT_DOUBLE_EQ(q.FieldByName("MULTA")->AsFloat(), 20);
    Digita(j.dbMoraPerc, "1", j.DBEdit9);
    EXPECT_DOUBLE_EQ(q.FieldByName("MORA_DIARIA")->AsFloat(), 10);
    Digita(j.DBEdit12, "15", j.DBEdit14);
    EXPECT_DOUBLE_EQ(q.FieldByName("MORA_DIARIA")->AsFloat(), 0);
    EXPECT_DOUBLE_EQ(q.FieldByName("JUROS_MORA")->AsFloat(), 0);
    Digita(j.dbMoraPerc, "1", j.DBEdit9);
    EXPECT_DOUBLE_EQ(q.FieldByName("VALOR_JUROS")->AsFloat(), 0);
    q.FieldByName("DATA_DESCONTO")->SetAsDateTime(q.FieldByName("DATA_VENCIMENTO")->AsDateTime());
    Digita(j.AdrockDBCalcEdit4, "50", j.DBEdit16);
    // A discount sends the focus through its type and limit date; the clerk passes them.
    vcl::UserClick(j.DBEdit16);
    Digita(j.DBEdit16, "3", j.DBEdit14);
    EXPECT_DOUBLE_EQ(q.FieldByName("DESCONTO")->AsFloat(), 0);
    EXPECT_TRUE(q.FieldByName("DATA_DESCONTO")->IsNull());
    Digita(j.AdrockDBCalcEdit4, "50", j.DBEdit14);
    EXPECT_DOUBLE_EQ(q.FieldByName("DESCONTO_DIARIO")->AsFloat(), 0);
    q.Cancel();
  });
}

TEST_F(DetalheTituloPagar, ANationalTitleOpenedReadOnlyKeepsItsStoredClosingAndIsNotPutIntoEdit) {
  const std::int64_t k = Titulo({.numero = "R1", .situacao = "A"});
  Exec("INSERT INTO ZELTA_FIN.TITULO_PAGAR_APROVACAO (ID_TITULO_PAGAR_APROVACAO,"
       " SEQUENCIAL_TITULO_PAGAR, USUARIO, DATA, TIPO) VALUES (1, :K, 'GERENTE', :D, 'A')",
       {{"K", k}, {"D", hoje - 1}});
  Altera(k, [](TF_Titulo_Pagar_Detalhe& j) {
    EXPECT_FALSE(j.pnlFechamentoCambio->Visible());
    EXPECT_FALSE(j.Titulo().Editing());
  });
  // In edit the closing of a national-currency title is cleared.
  Exec("UPDATE ZELTA_FIN.PARAMETROS SET ALTERA_TITULO_PAGAR = 1");
  Muda(k, "VALOR_FECHAMENTO_CAMBIO = 5.1");
  Altera(k, [](TF_Titulo_Pagar_Detalhe& j) {
    EXPECT_TRUE(j.Titulo().Editing());
    EXPECT_DOUBLE_EQ(j.Titulo().FieldByName("VALOR_FECHAMENTO_CAMBIO")->AsFloat(), 0);
  });
}

TEST_F(DetalheTituloPagar, TheRefreshTakesTheStoredRowAndWritesNothing) {
  Exec("UPDATE ZELTA_FIN.PARAMETROS SET ALTERA_TITULO_PAGAR = 1");
  const std::int64_t k = Titulo({.numero = "O1", .valor = 100});
  Altera(k, [&](TF_Titulo_Pagar_Detalhe& j) {
    // An occurrence changed the stored title meanwhile.
    Muda(k, "ABATIMENTO = 30, OBSERVACAO = 'abatido'");
    const auto antes = Scalar("SELECT COUNT(*) FROM ZELTA.CLAUSULA_IN").AsInteger();
    j.RecarregaTituloPagar();
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA.CLAUSULA_IN").AsInteger(), antes);
    EXPECT_DOUBLE_EQ(Q().FieldByName("ABATIMENTO")->AsFloat(), 30);
    EXPECT_EQ(Q().FieldByName("OBSERVACAO")->AsString(), "abatido");
    EXPECT_FALSE(Q().UpdatesPending());
    EXPECT_FALSE(j.DBEdit7->Enabled());
  });
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA.CLAUSULA_IN").AsInteger(), 0);
}

TEST_F(DetalheTituloPagar, SavingWritesTheTitleAndRefusesAnEmptyNumber) {
  Exec("UPDATE ZELTA_FIN.PARAMETROS SET ALTERA_TITULO_PAGAR = 1");
  const std::int64_t k = Titulo({.numero = "G1", .valor = 100});
  Altera(k, [&](TF_Titulo_Pagar_Detalhe& j) {
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "Numero do Titulo Precisa Ser Preenchido !");
    maos::Sobre(j.DBEdit1, "");
    vcl::UserClick(j.B_Grava);
    EXPECT_EQ(j.ModalResult(), vcl::mrNone);
    maos::Sobre(j.DBEdit1, "G1-A");
    maos::Sobre(j.DBMemo1, "revisado");
    vcl::UserClick(j.B_Grava);
    EXPECT_NE(j.ModalResult(), vcl::mrNone);
  });
  EXPECT_EQ(Scalar("SELECT NUMERO_TITULO || '/' || OBSERVACAO FROM ZELTA_FIN.TITULO_PAGAR"
                   " WHERE SEQUENCIAL_TITULO_PAGAR = :K",
                   {{"K", k}})
                .AsString(),
            "G1-A/revisado");
}

// The title opened for alteration, page by page as the clerk goes through them: the header's
// key fields and each page shown whole.
TEST_F(DetalheTituloPagar, TheWindowAsTheClerkSeesIt) {
  const std::int64_t k = Titulo({.numero = "S1", .valor = 1500});
  Exec("UPDATE ZELTA_FIN.PARAMETROS SET ALTERA_TITULO_PAGAR = 1");
  Altera(k, [k](TF_Titulo_Pagar_Detalhe& j) {
    EXPECT_EQ(j.Caption(), "Título Pagar Detalhe");
    EXPECT_EQ(j.DBEdit_Chave->Text(), std::to_string(k));
    EXPECT_EQ(j.DBEdit1->Text(), "S1");
    EXPECT_FALSE(j.DBEdit2->Text().empty());
    EXPECT_EQ(j.DBEdit7->Text(), "1.500,00");
    EXPECT_EQ(j.PageControl1->ActivePage(), j.TabDocumento);
    testsupport::ExpectTextsWhole(j);
    testsupport::Screenshot(j, "titulo_pagar_detalhe_documento");
    for (auto [aba, nome] : {std::pair{j.TabDistribuicao, "distribuicao"},
                             std::pair{j.TabHistoricoPagamento, "historico"},
                             std::pair{j.TabFavorecido, "favorecido"}}) {
      ASSERT_TRUE(j.PageControl1->UserSelectTab(aba)) << nome;
      EXPECT_TRUE(aba->Showing()) << nome;
      testsupport::ExpectTextsWhole(j);
      testsupport::Screenshot(j, std::string("titulo_pagar_detalhe_") + nome);
    }
  });
}

}  // namespace
