// The payables of the inbound note driven as a clerk on the financial tab: what the add
// proposes after the titles already linked, the carrier's parcel plan as one step, the manual
// title through the payables windows, the refusals, the delete of a plan's titles and the
// detach of advances and contracts, and two clerks adding to one note at once.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "hostdb/Demo.h"
#include "hostdb/demo/inbound/DemoImpostosEntrada.h"
#include "inbound/detail/RegrasVencimentoNotaEntrada.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Titulo_Adiantamento.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Titulos_Compensacao.h"
#include "platform/data/StoredCode.h"
#include "tests/inbound/NotasEntradaFixture.h"

namespace {

using vcl::DialogKind;

class TitulosNotaEntradaTest : public NotasEntradaTest {
 public:
  TitulosNotaEntradaTest() { RegistraTituloPagarDetalhe(); }
  ~TitulosNotaEntradaTest() override { SetCriaTituloPagarDetalhe({}); }

  // A demo note of company 1, worth `total` as the demo has it.
  std::int64_t Nota(std::int64_t numero, double total) {
    const std::int64_t k = Chave(numero);
    EXPECT_DOUBLE_EQ(
        Scalar("SELECT VALOR_TOTAL FROM ZELTA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
               {{"N", k}})
            .AsFloat(),
        total)
        << "a nota " << numero << " da demonstração";
    return k;
  }
  // A title of the note's supplier: pointing to the note, or linked to it for `usado`.
  std::int64_t Titulo(std::int64_t nota, const char* origem, double valor, bool liga,
                      double usado = 0) {
    const std::int64_t t = Scalar("SELECT ZELTA_FIN.SQ_TITULO_PAGAR.NEXTVAL FROM DUAL").AsInteger();
    Exec(
        "INSERT INTO ZELTA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA,"
        " CODIGO_EMPRESA_LOCAL, CODIGO_FORNECEDOR, NUMERO_TITULO, VALOR, VALOR_PAGO, ORIGEM,"
        " DATA_EMISSAO, DATA_VENCIMENTO_ORIGINAL, DATA_VENCIMENTO, SEQUENCIAL_NOTA_ENTRADA,"
        " CODIGO_INDICE, SEQUENCIAL_ESPECIE_TITULO, USUARIO_CRIACAO)"
        " SELECT :T, CODIGO_EMPRESA, CODIGO_EMPRESA, CODIGO_FORNECEDOR, :NUM, :V, 0, :O,"
        " DATA_ENTRADA, DATA_ENTRADA + 10, DATA_ENTRADA + 10, :N, 1,"
        " (SELECT MIN(SEQUENCIAL_ESPECIE_TITULO) FROM ZELTA_FIN.ESPECIE_TITULO), 'MSILVA'"
        " FROM ZELTA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
        {{"T", t}, {"NUM", "P" + std::to_string(t)}, {"V", valor}, {"O", origem}, {"N", nota}});
    if (liga)
      Exec(
          "INSERT INTO ZELTA_MAT.VENCIMENTOS_NOTA (ID_VENCIMENTO_NOTA, SEQUENCIAL_NOTA_ENTRADA,"
          " SEQUENCIAL_TITULO_PAGAR, VALOR_PAGO) VALUES (ZELTA_MAT.SQ_VENCIMENTOS_NOTA.NEXTVAL,"
          " :N, :T, :U)",
          {{"N", nota}, {"T", t}, {"U", usado}});
    return t;
  }
  // A withheld tax of the note, of one of the demo's kinds: the income tax makes a payable of
  // its own, the social security makes none.
  void Retencao(std::int64_t nota, double valor, int tipo = hostdb::kImpostoInssDemo) {
    Exec(
        "INSERT INTO ZELTA_MAT.TRIBUTACAO_ENTRADA (ID_TRIBUTACAO_ENTRADA, SEQUENCIAL_NOTA_ENTRADA,"
        " CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, CODIGO_NATUREZA_OPERACAO, BASE_CALCULO,"
        " ALIQUOTA, IMPOSTO_CREDITADO, ORIGEM) VALUES ((SELECT NVL(MAX(ID_TRIBUTACAO_ENTRADA), 0)"
        " + 1 FROM ZELTA_MAT.TRIBUTACAO_ENTRADA), :N, :T, 1, 1352, :B, 1.5, :V, 'M')",
        {{"N", nota}, {"T", tipo}, {"B", valor * 100 / 1.5}, {"V", valor}});
  }
  // The note's titles by due date: value, and days after the entry date.
  std::vector<std::pair<double, int>> Titulos(std::int64_t nota) {
    std::vector<std::pair<double, int>> r;
    data::TQuery q(&db());
    q.SetSQLText(
        "SELECT T.VALOR, T.DATA_VENCIMENTO - N.DATA_ENTRADA DIAS FROM ZELTA_FIN.TITULO_PAGAR T"
        "  JOIN ZELTA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA"
        " WHERE T.SEQUENCIAL_NOTA_ENTRADA = :N ORDER BY T.DATA_VENCIMENTO, "
        "T.SEQUENCIAL_TITULO_PAGAR");
    q.ParamByName("N")->SetAsInteger(nota);
    q.Open();
    for (; !q.Eof(); q.Next())
      r.emplace_back(q.Fields()[0]->AsFloat(), static_cast<int>(q.Fields()[1]->AsFloat()));
    return r;
  }
  std::int64_t Custos(std::int64_t nota) {
    return Scalar(
               "SELECT COUNT(*) FROM ZELTA_FIN.CUSTO_TITULO_PAGAR C WHERE C.SEQUENCIAL_TITULO_PAGAR"
               " IN (SELECT SEQUENCIAL_TITULO_PAGAR FROM ZELTA_FIN.TITULO_PAGAR"
               "      WHERE SEQUENCIAL_NOTA_ENTRADA = :N)",
               {{"N", nota}})
        .AsInteger();
  }
  // The freight note of the demo's carrier, its cost spread over one commitment.
  std::int64_t NotaFrete() {
    const double total = 480;
    const std::int64_t k = Nota(3301, total);
    Exec(
        "INSERT INTO ZELTA_MAT.NOTA_ENTRADA_CUSTO (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPENHO,"
        " CODIGO_OBJETO_CUSTO, PERCENTUAL, VALOR, ORIGEM) VALUES (:N, 1, 1, 100, :V, 'M')",
        {{"N", k}, {"V", total}});
    return k;
  }
  // On the financial tab of the note, "&Adicionar" clicked.
  void Adiciona(std::int64_t numero, const std::function<void()>& antes = {}) {
    NaLista(numero);
    NoDetalhe(numero, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
      ASSERT_TRUE(d.PageControl1->UserSelectTab(d.TabSheetCusto));
      if (antes) antes();
      Roda();
      ASSERT_TRUE(d.b_add_vencimento->Enabled()) << d.b_add_vencimento->Hint();
      vcl::UserClick(d.b_add_vencimento);
    });
  }
  void NaLista(std::int64_t numero) {
    ReabreLista();
    ASSERT_TRUE(Lista(numero)) << numero;
  }
  // The answers of what the add opens, scripted once the note's window is open.
  std::vector<std::function<void()>> roteiro;
  void Roda() {
    for (auto& f : roteiro) f();
    roteiro.clear();
  }
  void Espera(DialogKind kind, vcl::TModalResult r, const std::string& texto) {
    roteiro.push_back([this, kind, r, texto] { dialogos.Expect(kind, r, texto); });
  }
  // What the payables detail window showed when the add opened it.
  struct Visto {
    bool aberto = false;
    double valor = -1;
    bool novoVisivel = true, origemHabilitada = true;
    bool vencimentosVazios = false;
    std::string vencimento;
  };
  // The demo supplier's open advances, offered by the add before the payables window: the clerk
  // takes none and leaves.
  void SemAdiantamentos() {
    roteiro.push_back([this] {
      dialogos.Modal("F_Nota_Entrada_Detalhe_Titulo_Adiantamento", [](vcl::TForm& f) {
        vcl::UserClick(dynamic_cast<TF_Nota_Entrada_Detalhe_Titulo_Adiantamento&>(f).B_Sair);
      });
    });
  }
  // Answers the payables detail window: records it and leaves it with `fim`.
  void NoDetalhePagar(Visto& v, std::function<void(TF_Titulo_Pagar_Detalhe&)> fim = {}) {
    roteiro.push_back([this, &v, fim] {
      dialogos.Modal("F_Titulo_Pagar_Detalhe", [&v, fim](vcl::TForm& f) {
        auto& j = dynamic_cast<TF_Titulo_Pagar_Detalhe&>(f);
        data::TQuery& t = *F_Titulo_Pagar->Q_TituloPagar;
        v.aberto = true;
        v.valor = t.FieldByName("VALOR")->AsFloat();
        v.novoVisivel = j.B_Novo->Visible() || j.Novo1->Visible();
        v.origemHabilitada = j.RG_Origem()->Enabled();
        v.vencimentosVazios = t.FieldByName("DATA_VENCIMENTO")->IsNull() &&
                              t.FieldByName("DATA_VENCIMENTO_ORIGINAL")->IsNull();
        v.vencimento =
            t.FieldByName("DATA_VENCIMENTO")->IsNull()
                ? ""
                : rtl::FormatDateTime("dd/mm/yyyy", t.FieldByName("DATA_VENCIMENTO")->AsDateTime());
        testsupport::Screenshot(f, "titulo_pagar_da_nota_entrada");
        if (fim) {
          fim(j);
          if (j.ModalResult() != vcl::mrNone) return;
        }
        j.Cancela();
        j.SetModalResult(vcl::mrCancel);
      });
    });
  }
  // The clerk types both due dates and saves.
  static void GravaComVencimento(TF_Titulo_Pagar_Detalhe& j, const std::string& data) {
    vcl::UserTypeDate(j.DBDateEdit2, rtl::StrToDate(data));
    vcl::UserTypeDate(j.DBDateEdit3, rtl::StrToDate(data));
    vcl::UserClick(j.B_Grava);
  }
};

// ------------------------------------------------------------------ the rules alone

TEST(RegrasVencimentoNotaEntrada, ThePlanTakesTheWithheldAmountOnceAndTheLastParcelTheRest) {
  const std::vector<vencimentos::ParcelaPlano> plano{{1, 33.33, 30}, {2, 33.33, 60}, {3, 50, 90}};
  struct Caso {
    const char* nome;
    double restante, retido;
    std::vector<double> valores;
  } casos[] = {
      {"sem retenção", 100, 0, {33.33, 33.33, 33.34}},
      {"30,00 retidos", 100, 30, {23.33, 23.33, 23.34}},
      {"retenção de centavos", 100, 0.05, {33.31, 33.31, 33.33}},
      {"restante quebrado", 480, 0, {159.98, 159.98, 160.04}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    std::vector<double> valores;
    double soma = 0;
    for (const auto& p : vencimentos::ParcelasPlano(plano, c.restante, c.retido)) {
      valores.push_back(p.valor);
      soma += p.valor;
    }
    EXPECT_EQ(valores, c.valores);
    EXPECT_NEAR(soma, c.restante - c.retido, 0.001) << "the parcels add up to what is owed";
  }
}

TEST(RegrasVencimentoNotaEntrada, TheDueDateAndTheApportionmentCompare) {
  // Entry day 100: minimum days, a suggestion only when later.
  EXPECT_EQ(vencimentos::VencimentoTitulo(100, 0, 0), 100);
  EXPECT_EQ(vencimentos::VencimentoTitulo(100, 10, 0), 110);
  EXPECT_EQ(vencimentos::VencimentoTitulo(100, 10, 105), 110) << "an earlier suggestion is ignored";
  EXPECT_EQ(vencimentos::VencimentoTitulo(100, 10, 130), 130);
  // A zero-value item without apportionment agrees; a cent apart does not.
  EXPECT_FALSE(vencimentos::RateioDiverge(vencimentos::BaseCustoItem(0, 0, 0, 0, 0, 0), 0));
  EXPECT_TRUE(vencimentos::RateioDiverge(vencimentos::BaseCustoItem(100, 5, 5, 100, 2, 1), 98.01));
  EXPECT_FALSE(vencimentos::RateioDiverge(vencimentos::BaseCustoItem(100, 5, 5, 100, 2, 1), 98));
  EXPECT_FALSE(vencimentos::RateioDiverge(vencimentos::BaseCustoItem(100, 5, 0, 100, 0, 0), 100))
      << "without a note discount the item's share of it is not taken off";
}

// ------------------------------------------------------------------ what the add proposes

TEST_F(TitulosNotaEntradaTest, TheAddProposesWhatTheNotesTitlesLeaveOrStops) {
  struct Caso {
    const char* nome;
    std::vector<std::tuple<const char*, double, bool, double>>
        titulos;        // origin, value, link, used
    const char* aviso;  // the warning, or null
    double proposto;    // the value the payables window opens with; -1: not opened
  } casos[] = {
      {"nenhum título", {}, nullptr, 1250},
      {"contrato ligado por parte", {{"T", 400, true, 400}}, nullptr, 850},
      {"ligados somam o total", {{"A", 950, true, 950}, {"T", 300, true, 300}}, nullptr, -1},
      {"título da nota sem vínculo soma o total", {{"M", 1250, false, 0}}, nullptr, -1},
      {"título da nota sem vínculo conta", {{"M", 250, false, 0}}, nullptr, 1000},
      {"ligados passam o total",
       {{"A", 1000, true, 1000}, {"M", 300, false, 0}},
       "Atenção! Não é possível adicionar título, pois a somatória dos títulos é superior ao valor"
       " total da nota!",
       -1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    const std::int64_t nota = Nota(45101, 1250);
    Exec("DELETE FROM ZELTA_MAT.VENCIMENTOS_NOTA WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
         {{"N", nota}});
    Exec("DELETE FROM ZELTA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_NOTA_ENTRADA = :N", {{"N", nota}});
    for (const auto& [origem, valor, liga, usado] : c.titulos)
      Titulo(nota, origem, valor, liga, usado);
    const auto antes = Titulos(nota).size();
    Visto visto;
    if (c.aviso) Espera(DialogKind::MessageDlg, vcl::mrOk, c.aviso);
    if (c.proposto >= 0) {
      SemAdiantamentos();
      NoDetalhePagar(visto);
    }
    Adiciona(45101);
    EXPECT_EQ(visto.aberto, c.proposto >= 0);
    if (c.proposto >= 0) {
      EXPECT_DOUBLE_EQ(visto.valor, c.proposto);
    }
    EXPECT_EQ(Titulos(nota).size(), antes) << "nothing stored until the clerk saves";
  }
}

TEST_F(TitulosNotaEntradaTest, TheManualTitleOpensLockedWithItsDueDatesAsSuggested) {
  struct Caso {
    const char* nome;
    int diasMinimos;
    int diasPagamento;  // a payment schedule of the note's purchase order; -1 none
    bool vazios;
    int dias;  // days after the note's issue date when not empty
  } casos[] = {
      {"nada sugerido", 0, -1, true, 0},
      {"prazo da ordem de compra", 0, 28, false, 28},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    const std::int64_t nota = Nota(45101, 1250);
    Exec("UPDATE ZELTA_FIN.PARAMETROS SET DIAS_MINIMO_VENCIMENTO = :D WHERE CODIGO_EMPRESA = 1",
         {{"D", c.diasMinimos}});
    // The case's own order link, payment form and schedule, taken away again for the next.
    Exec("DELETE FROM ZELTA_MAT.PAGAMENTO_COMPRA WHERE ID_PAGAMENTO_COMPRA = 887992");
    Exec("DELETE FROM ZELTA_MAT.FORMA_PAGAMENTO WHERE CODIGO_FORMA_PAGAMENTO = 887992");
    Exec("DELETE FROM ZELTA_MAT.ORDEM_COMPRA_ENTREGUE WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
         {{"N", nota}});
    if (c.diasPagamento >= 0) {
      Exec(
          "INSERT INTO ZELTA_MAT.ORDEM_COMPRA_ENTREGUE (ID_ORDEM_COMPRA_ENTREGUE,"
          " SEQUENCIAL_NOTA_ENTRADA, SEQUENCIAL_ORDEM_COMPRA) VALUES (887991, :N, :O)",
          {{"N", nota}, {"O", hostdb::kOrdemCompraEntradaDemo}});
      Exec(
          "INSERT INTO ZELTA_MAT.FORMA_PAGAMENTO (CODIGO_FORMA_PAGAMENTO, DESCRICAO, DIAS)"
          " VALUES (887992, 'BOLETO EM 28 DIAS', :D)",
          {{"D", c.diasPagamento}});
      Exec(
          "INSERT INTO ZELTA_MAT.PAGAMENTO_COMPRA (ID_PAGAMENTO_COMPRA, SEQUENCIAL_ORDEM_COMPRA,"
          " CODIGO_FORMA_PAGAMENTO, DATA_VENCIMENTO) VALUES (887992, :O, 887992, SYSDATE + 28)",
          {{"O", hostdb::kOrdemCompraEntradaDemo}});
    }
    Visto visto;
    SemAdiantamentos();
    NoDetalhePagar(visto);
    Adiciona(45101);
    ASSERT_TRUE(visto.aberto);
    EXPECT_FALSE(visto.novoVisivel) << "\"&Novo\" hidden";
    EXPECT_FALSE(visto.origemHabilitada) << "the origin locked";
    EXPECT_EQ(visto.vencimentosVazios, c.vazios);
    if (!c.vazios) {
      const rtl::TDateTime emissao(
          Scalar(
              "SELECT DATA_EMISSAO FROM ZELTA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
              {{"N", nota}})
              .AsFloat());
      EXPECT_EQ(
          visto.vencimento,
          rtl::FormatDateTime("dd/mm/yyyy", rtl::TDateTime(std::floor(emissao.Value) + c.dias)));
    }
  }
}

TEST_F(TitulosNotaEntradaTest, TheTitleTypedAndSavedIsTheNotesAndTheGridShowsIt) {
  const std::int64_t nota = Nota(45101, 1250);
  Titulo(nota, "T", 400, true, 400);
  Visto visto;
  SemAdiantamentos();
  NoDetalhePagar(visto, [](TF_Titulo_Pagar_Detalhe& j) { GravaComVencimento(j, "15/04/2026"); });
  NaLista(45101);
  NoDetalhe(45101, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    ASSERT_TRUE(d.PageControl1->UserSelectTab(d.TabSheetCusto));
    Roda();
    vcl::UserClick(d.b_add_vencimento);
    EXPECT_EQ(d.Q_Titulo_Pagar->RecordCount(), 2) << "the contract's part and the new title";
    testsupport::Screenshot(d, "titulos_pagar_da_nota_entrada");
  });
  EXPECT_EQ(Scalar("SELECT VALOR FROM ZELTA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_NOTA_ENTRADA = :N"
                   " AND ORIGEM = 'M'",
                   {{"N", nota}})
                .AsFloat(),
            850);
}

// ------------------------------------------------------------------ the carrier's plan

TEST_F(TitulosNotaEntradaTest, TheCarriersPlanMakesItsParcelsWithTheWithheldTakenOffOnce) {
  struct Caso {
    const char* nome;
    double retido;
    std::vector<std::pair<double, int>> titulos;
  } casos[] = {
      {"sem retenção", 0, {{159.98, 30}, {159.98, 60}, {160.04, 90}}},
      {"30,00 retidos", 30, {{149.98, 30}, {149.98, 60}, {150.04, 90}}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    const std::int64_t nota = NotaFrete();
    Exec("DELETE FROM ZELTA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_NOTA_ENTRADA = :N", {{"N", nota}});
    // The previous case's withholding goes; the note's own tax lines stay.
    Exec(
        "DELETE FROM ZELTA_MAT.TRIBUTACAO_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N"
        " AND CODIGO_TIPO_IMPOSTO = :T",
        {{"N", nota}, {"T", hostdb::kImpostoInssDemo}});
    Exec(
        "DELETE FROM ZELTA_MAT.NOTA_ENTRADA_CUSTO WHERE SEQUENCIAL_NOTA_ENTRADA = :N"
        " AND CODIGO_EMPENHO = 1 AND ORIGEM = 'M'",
        {{"N", nota}});
    Exec(
        "INSERT INTO ZELTA_MAT.NOTA_ENTRADA_CUSTO (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPENHO,"
        " CODIGO_OBJETO_CUSTO, PERCENTUAL, VALOR, ORIGEM) VALUES (:N, 1, 1, 100, 480, 'M')",
        {{"N", nota}});
    if (c.retido > 0) Retencao(nota, c.retido);
    Adiciona(3301);
    EXPECT_EQ(Titulos(nota), c.titulos);
    EXPECT_EQ(Custos(nota), 3) << "each parcel its cost row";
  }
}

TEST_F(TitulosNotaEntradaTest, AnErrorInTheSecondParcelLeavesNoTitleAndNoCostRow) {
  const std::int64_t nota = NotaFrete();
  data::StoredCodeRegistry& reg = db().StoredCode();
  int chamadas = 0;
  const std::int64_t custos =
      Scalar("SELECT COUNT(*) FROM ZELTA_FIN.CUSTO_TITULO_PAGAR").AsInteger();
  reg.Register("ZELTA_MAT.PKG_NOTA_ENTRADA_CUSTO.GERA_CUSTO_TITULO_PAGAR",
               [&chamadas](data::StoredCall& c) {
                 if (++chamadas == 2)
                   throw rtl::Exception("ORA-20001: Falha ao gerar o custo do título.");
                 hostdb::Exec(c.Database(),
                              "INSERT INTO ZELTA_FIN.CUSTO_TITULO_PAGAR (ID_CUSTO_TITULO_PAGAR,"
                              " SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPENHO, VALOR)"
                              " VALUES (ZELTA_FIN.SQ_CUSTO_TITULO_PAGAR.NEXTVAL, :T, 1, 1)",
                              {{"T", c.Arg(1)}});
                 return rtl::Variant();
               });
  Adiciona(3301);
  ASSERT_EQ(erros.size(), 1u);
  EXPECT_NE(erros.front().find("Falha ao gerar o custo do título"), std::string::npos);
  erros.clear();
  EXPECT_EQ(chamadas, 2);
  EXPECT_TRUE(Titulos(nota).empty());
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA_FIN.CUSTO_TITULO_PAGAR").AsInteger(), custos)
      << "the first parcel's cost row went with it";
  EXPECT_EQ(Custos(nota), 0);
}

TEST_F(TitulosNotaEntradaTest, DeletingOneTitleOfThePlanRemovesThemAllAndDetachesTheAdvance) {
  const std::int64_t nota = NotaFrete();
  Adiciona(3301);
  ASSERT_EQ(Titulos(nota).size(), 3u);
  const std::int64_t adiantamento = Titulo(nota, "A", 50, true, 0);
  NoDetalhe(3301, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    ASSERT_TRUE(d.PageControl1->UserSelectTab(d.TabSheetCusto));
    d.Q_Titulo_Pagar->First();
    d.Q_Titulo_Pagar->Next();
    vcl::UserClick(d.b_exclui_vencimento);
    EXPECT_EQ(d.Q_Titulo_Pagar->RecordCount(), 0);
  });
  EXPECT_TRUE(Titulos(nota).empty());
  EXPECT_EQ(Custos(nota), 0);
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :T",
                   {{"T", adiantamento}})
                .AsInteger(),
            1)
      << "the advance stays, only detached";
}

// ------------------------------------------------------------------ refusals

TEST_F(TitulosNotaEntradaTest, AClientIsPaidOnlyWhenRegisteredAsASupplier) {
  for (bool fornecedor : {false, true}) {
    SCOPED_TRACE(fornecedor ? "cliente fornecedor" : "só cliente");
    const std::int64_t nota = Nota(8801, 360);
    if (fornecedor)
      Exec(
          "INSERT INTO ZELTA_VEN.RELACIONAMENTO_ENTIDADE (ID_ENTIDADE, ID_TIPO_ENTIDADE)"
          " SELECT ID_ENTIDADE, 3 FROM ZELTA_VEN.ENTIDADE WHERE CODIGO_ENTIDADE = :C",
          {{"C", hostdb::kClienteEntradaDemo}});
    Visto visto;
    if (fornecedor)
      NoDetalhePagar(visto);
    else
      Espera(DialogKind::MessageDlg, vcl::mrOk, "Atenção! Este cliente não é um fornecedor!");
    Adiciona(8801);
    EXPECT_EQ(visto.aberto, fornecedor);
    EXPECT_TRUE(Titulos(nota).empty());
  }
}

TEST_F(TitulosNotaEntradaTest, AWithheldTaxWithoutPayableSettingsStopsTheAdd) {
  const std::int64_t nota = Nota(45101, 1250);
  Retencao(nota, 15, hostdb::kImpostoIrrfDemo);
  // The demo configures the income tax's payable for company 1.
  Exec("DELETE FROM ZELTA_FIS.TIPO_IMPOSTO_TITULO WHERE CODIGO_TIPO_IMPOSTO = 20");
  Espera(DialogKind::MessageBox, vcl::mrOk,
         "Configure os parâmetros para Geração do Título a Pagar Em Detalhes do Cadastro "
         "Tipo Imposto!\rTipo Imposto: \r20-IRRF");
  Adiciona(45101);
  // Configured for the company: the add goes on, the tax's own payable left out of the value.
  Exec(
      "INSERT INTO ZELTA_FIS.TIPO_IMPOSTO_TITULO (ID_TIPO_IMPOSTO_TITULO, CODIGO_TIPO_IMPOSTO,"
      " CODIGO_EMPRESA) VALUES (887920, 20, 1)");
  Visto visto;
  SemAdiantamentos();
  NoDetalhePagar(visto);
  Adiciona(45101);
  EXPECT_DOUBLE_EQ(visto.valor, 1235);
}

TEST_F(TitulosNotaEntradaTest, AnItemWhoseApportionmentDiffersStopsTheAdd) {
  const std::int64_t nota = Nota(45101, 1250);
  Exec("UPDATE ZELTA_MAT.ITEM_ENTRADA SET APLICACAO_DIRETA = 1 WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
       {{"N", nota}});
  const std::string material = Texto(
      "SELECT MIN(CODIGO_MATERIAL) FROM ZELTA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
      {{"N", nota}});
  Espera(DialogKind::MessageDlg, vcl::mrOk,
         "Existem os itens (" + material +
             ") com divergência de rateio de custo. Necessário ajustar antes de "
             "adicionar os títulos a pagar!");
  Adiciona(45101);
  // A zero-value item without apportionment agrees.
  Exec(
      "UPDATE ZELTA_MAT.ITEM_ENTRADA SET VALOR_TOTAL = 0, VALOR_FRETE = 0,"
      " DESPESAS_ACESSORIAS = 0 WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
      {{"N", nota}});
  Visto visto;
  SemAdiantamentos();
  NoDetalhePagar(visto);
  Adiciona(45101);
  EXPECT_TRUE(visto.aberto);
}

// ------------------------------------------------------------------ detach

TEST_F(TitulosNotaEntradaTest, AContractIsDetachedWithoutAQuestionAndAnAdvanceAfterOne) {
  struct Caso {
    const char* nome;
    const char* origem;
    bool pergunta;
    vcl::TModalResult resposta;
    bool desligado;
  } casos[] = {
      {"contrato", "T", false, vcl::mrNone, true},
      {"adiantamento, sim", "A", true, vcl::mrYes, true},
      {"adiantamento, não", "A", true, vcl::mrNo, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    const std::int64_t nota = Nota(45101, 1250);
    const std::int64_t t = Titulo(nota, c.origem, 2000, true, 500);
    NaLista(45101);
    NoDetalhe(45101, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
      ASSERT_TRUE(d.PageControl1->UserSelectTab(d.TabSheetCusto));
      ASSERT_TRUE(d.Q_Titulo_Pagar->Locate("SEQUENCIAL_TITULO_PAGAR", rtl::Variant(t)));
      if (c.pergunta)
        dialogos.Expect(DialogKind::MessageDlg, c.resposta,
                        "Deseja DESVINCULAR o título de adiantamento da Nota?");
      vcl::UserClick(d.b_exclui_vencimento);
    });
    EXPECT_EQ(
        Scalar("SELECT COUNT(*) FROM ZELTA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :T",
               {{"T", t}})
            .AsInteger(),
        1)
        << "the title itself stays";
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA_MAT.VENCIMENTOS_NOTA WHERE"
                     " SEQUENCIAL_TITULO_PAGAR = :T",
                     {{"T", t}})
                  .AsInteger(),
              c.desligado ? 0 : 1);
    Exec("DELETE FROM ZELTA_MAT.VENCIMENTOS_NOTA WHERE SEQUENCIAL_TITULO_PAGAR = :T", {{"T", t}});
    Exec("DELETE FROM ZELTA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :T", {{"T", t}});
  }
}

// ------------------------------------------------------------------ two clerks at once

TEST_F(TitulosNotaEntradaTest, TwoClerksAddingToOneNoteNeverExceedItsTotal) {
  const std::int64_t nota = Nota(45101, 1250);
  Visto visto;
  SemAdiantamentos();
  NoDetalhePagar(visto, [&](TF_Titulo_Pagar_Detalhe& j) {
    // The other clerk adds the whole rest on his own connection while this one types.
    std::unique_ptr<data::TDatabase> outra = db().OpenSecondConnection();
    outra->StartTransaction();
    hostdb::Scalar(*outra,
                   "SELECT SEQUENCIAL_NOTA_ENTRADA FROM ZELTA_MAT.NOTA_ENTRADA"
                   " WHERE SEQUENCIAL_NOTA_ENTRADA = :N FOR UPDATE",
                   {{"N", nota}});
    hostdb::Exec(*outra,
                 "INSERT INTO ZELTA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA,"
                 " CODIGO_FORNECEDOR, NUMERO_TITULO, VALOR, ORIGEM, SEQUENCIAL_NOTA_ENTRADA)"
                 " VALUES (ZELTA_FIN.SQ_TITULO_PAGAR.NEXTVAL, 1, :F, 'OUTRO', 1250, 'M', :N)",
                 {{"F", hostdb::kFornecedorEntradaDemo}, {"N", nota}});
    outra->Commit();
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                    "Atenção! Não é possível adicionar título, pois a somatória dos títulos é "
                    "superior ao valor total da nota!");
    GravaComVencimento(j, "15/04/2026");
  });
  Adiciona(45101);
  ASSERT_TRUE(visto.aberto);
  EXPECT_DOUBLE_EQ(visto.valor, 1250) << "both clerks saw the whole note owed";
  EXPECT_EQ(Titulos(nota).size(), 1u);
  EXPECT_EQ(
      Scalar("SELECT SUM(VALOR) FROM ZELTA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
             {{"N", nota}})
          .AsFloat(),
      1250);
}

}  // namespace

// ------------------------------------------------------------------ modify and delete

TEST_F(TitulosNotaEntradaTest, ModifyingOpensTheTitleRestrictedWhenThePlanMadeIt) {
  struct Caso {
    const char* nome;
    std::int64_t numero;
    bool plano;
  } casos[] = {{"título digitado", 45101, false}, {"parcela do plano", 3301, true}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    const std::int64_t nota = c.plano ? NotaFrete() : Nota(c.numero, 1250);
    if (c.plano)
      Adiciona(c.numero);
    else
      Titulo(nota, "M", 1250, false);
    bool fechado = !c.plano, novo = true, aberto = false;
    NaLista(c.numero);
    NoDetalhe(c.numero, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
      ASSERT_TRUE(d.PageControl1->UserSelectTab(d.TabSheetCusto));
      dialogos.Modal("F_Titulo_Pagar_Detalhe", [&](vcl::TForm& f) {
        auto& j = dynamic_cast<TF_Titulo_Pagar_Detalhe&>(f);
        aberto = true;
        fechado = j.v_nota_entrada_fechado;
        novo = j.B_Novo->Visible();
        EXPECT_EQ(d.flag, "Modifica");
        j.Cancela();
        j.SetModalResult(vcl::mrCancel);
      });
      vcl::UserClick(d.b_modifica_vencimento);
    });
    EXPECT_TRUE(aberto);
    EXPECT_EQ(fechado, c.plano);
    EXPECT_FALSE(novo);
  }
}

// "Modificar" on the note's title: a value beyond what the note's other titles leave is
// refused, as on the add; within it, stored.
TEST_F(TitulosNotaEntradaTest, AModifiedTitleStaysWithinTheNote) {
  const std::int64_t nota = Nota(45101, 1250);
  const std::int64_t t = Titulo(nota, "M", 1000, false);
  NaLista(45101);
  NoDetalhe(45101, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    ASSERT_TRUE(d.PageControl1->UserSelectTab(d.TabSheetCusto));
    ASSERT_TRUE(d.Q_Titulo_Pagar->Locate("SEQUENCIAL_TITULO_PAGAR", rtl::Variant(t)));
    dialogos.Modal("F_Titulo_Pagar_Detalhe", [&](vcl::TForm& f) {
      auto& j = dynamic_cast<TF_Titulo_Pagar_Detalhe&>(f);
      Digita(j.DBEdit7, "1300");
      dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                      "Atenção! Não é possível adicionar título, pois a somatória dos títulos é "
                      "superior ao valor total da nota!");
      vcl::UserClick(j.B_Grava);
      EXPECT_EQ(j.ModalResult(), vcl::mrNone) << "a recusa mantém a janela aberta";
      EXPECT_EQ(Titulos(nota), (std::vector<std::pair<double, int>>{{1000, 10}}));
      Digita(j.DBEdit7, "1250");
      vcl::UserClick(j.B_Grava);
    });
    vcl::UserClick(d.b_modifica_vencimento);
  });
  EXPECT_EQ(dialogos.Pending(), 0);
  EXPECT_EQ(Titulos(nota), (std::vector<std::pair<double, int>>{{1250, 10}}));
}

TEST_F(TitulosNotaEntradaTest, DeletingATypedTitleAsksAndMovesTheWithheldTitleInTheNotesCompany) {
  const std::int64_t nota = Nota(45101, 1250);
  const std::int64_t primeiro = Titulo(nota, "M", 400, false);
  const std::int64_t segundo = Titulo(nota, "M", 585, false);
  Exec(
      "UPDATE ZELTA_FIN.TITULO_PAGAR SET DATA_VENCIMENTO = DATA_VENCIMENTO + 10"
      " WHERE SEQUENCIAL_TITULO_PAGAR = :T",
      {{"T", segundo}});
  const std::int64_t imposto = Titulo(nota, "M", 15, false);
  Exec(
      "UPDATE ZELTA_FIN.TITULO_PAGAR SET SEQUENCIAL_TRIBUTACAO_ENTRADA = 1,"
      " DATA_VENCIMENTO = DATA_VENCIMENTO - 5 WHERE SEQUENCIAL_TITULO_PAGAR = :T",
      {{"T", imposto}});
  NaLista(45101);
  NoDetalhe(45101, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    ASSERT_TRUE(d.PageControl1->UserSelectTab(d.TabSheetCusto));
    ASSERT_TRUE(d.Q_Titulo_Pagar->Locate("SEQUENCIAL_TITULO_PAGAR", rtl::Variant(imposto)));
    EXPECT_FALSE(d.b_exclui_vencimento->Enabled()) << "a withheld-tax title is not deleted here";
    ASSERT_TRUE(d.Q_Titulo_Pagar->Locate("SEQUENCIAL_TITULO_PAGAR", rtl::Variant(primeiro)));
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes, "Deseja excluir registro?");
    vcl::UserClick(d.b_exclui_vencimento);
    EXPECT_EQ(d.Q_Titulo_Pagar->RecordCount(), 2);
  });
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :T",
                   {{"T", primeiro}})
                .AsInteger(),
            0);
  EXPECT_EQ(Scalar("SELECT T.DATA_VENCIMENTO - S.DATA_VENCIMENTO FROM ZELTA_FIN.TITULO_PAGAR T,"
                   " ZELTA_FIN.TITULO_PAGAR S WHERE T.SEQUENCIAL_TITULO_PAGAR = :I"
                   " AND S.SEQUENCIAL_TITULO_PAGAR = :S",
                   {{"I", imposto}, {"S", segundo}})
                .AsFloat(),
            0)
      << "the withheld-tax title falls due with the note's remaining title";
}

TEST_F(TitulosNotaEntradaTest, ABlockThatCommitsRefusesWhileOtherWorkIsPending) {
  const std::int64_t nota = NotaFrete();
  Adiciona(3301);
  ASSERT_EQ(Titulos(nota).size(), 3u);
  NaLista(3301);
  NoDetalhe(3301, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    ASSERT_TRUE(d.PageControl1->UserSelectTab(d.TabSheetCusto));
    Database1().StartTransaction();
    hostdb::Exec(Database1(),
                 "UPDATE ZELTA_MAT.NOTA_ENTRADA SET OBSERVACOES = 'pendente'"
                 " WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                 {{"N", nota}});
    vcl::UserClick(d.b_exclui_vencimento);
    Database1().Rollback();
  });
  ASSERT_EQ(erros.size(), 1u);
  EXPECT_EQ(erros.front(), "Grave ou cancele as alterações pendentes antes de continuar.");
  erros.clear();
  EXPECT_EQ(Titulos(nota).size(), 3u) << "nothing deleted, nothing of the pending work committed";
}

TEST_F(TitulosNotaEntradaTest, AnAutomaticTitleIsStoredBeforeTheWindowOpensOnIt) {
  const std::int64_t nota = Nota(45101, 1250);
  Exec("UPDATE ZELTA.CONFIG_ZELTA SET INSERE_TITULO_AUTOMATICO_NF = 1");
  std::int64_t gravados = -1;
  std::string estado;
  NaLista(45101);
  NoDetalhe(45101, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    ASSERT_TRUE(d.PageControl1->UserSelectTab(d.TabSheetCusto));
    SemAdiantamentos();
    Roda();
    dialogos.Modal("F_Titulo_Pagar_Detalhe", [&](vcl::TForm& f) {
      auto& j = dynamic_cast<TF_Titulo_Pagar_Detalhe&>(f);
      gravados = Titulos(nota).size();
      estado = F_Titulo_Pagar->Q_TituloPagar->State() == data::dsEdit ? "edição" : "outro";
      j.Cancela();
      j.SetModalResult(vcl::mrCancel);
    });
    vcl::UserClick(d.b_add_vencimento);
  });
  EXPECT_EQ(gravados, 1);
  EXPECT_EQ(estado, "edição");
  EXPECT_EQ(Titulos(nota), (std::vector<std::pair<double, int>>{{1250, 0}}));
}

TEST_F(TitulosNotaEntradaTest, TheFirstDueDateFillsAnEmptyDueDateOnlyWhileTheNoteAdds) {
  const std::int64_t nota = Nota(45101, 1250);
  const std::int64_t t = Titulo(nota, "M", 1250, false);
  Exec(
      "UPDATE ZELTA_FIN.TITULO_PAGAR SET DATA_VENCIMENTO = NULL WHERE SEQUENCIAL_TITULO_PAGAR = :T",
      {{"T", t}});
  struct Caso {
    const char* nome;
    bool aprovacao;
    bool copia;
  } casos[] = {{"sem aprovação", false, true}, {"em aprovação, modificando", true, false}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    bool vazio = false;
    NaLista(45101);
    NoDetalhe(45101, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
      ASSERT_TRUE(d.PageControl1->UserSelectTab(d.TabSheetCusto));
      dialogos.Modal("F_Titulo_Pagar_Detalhe", [&](vcl::TForm& f) {
        auto& j = dynamic_cast<TF_Titulo_Pagar_Detalhe&>(f);
        j.aprovacao = c.aprovacao;
        data::TQuery& q = *F_Titulo_Pagar->Q_TituloPagar;
        q.FieldByName("DATA_VENCIMENTO")->SetValue(rtl::Variant());
        vcl::UserTypeDate(j.DBDateEdit2, rtl::EncodeDate(2026, 4, 20));
        vazio = q.FieldByName("DATA_VENCIMENTO")->IsNull();
        j.Cancela();
        j.SetModalResult(vcl::mrCancel);
      });
      vcl::UserClick(d.b_modifica_vencimento);
    });
    EXPECT_EQ(!vazio, c.copia);
  }
}

// ------------------------------------------------------------------ advances and offsets

TEST_F(TitulosNotaEntradaTest, TheOrdersLiquidatedAdvanceAttachesAndTheReceivablesAreOffered) {
  const std::int64_t nota = Nota(45101, 1250);
  Exec(
      "UPDATE ZELTA_FIN.PARAMETROS SET UTILIZA_COMPENSACAO_FINANCEIRA = 1"
      " WHERE CODIGO_EMPRESA = 1");
  // The note delivers the demo's purchase order; an advance paid for it, liquidated.
  Exec(
      "INSERT INTO ZELTA_MAT.ORDEM_COMPRA_ENTREGUE (ID_ORDEM_COMPRA_ENTREGUE,"
      " SEQUENCIAL_NOTA_ENTRADA, SEQUENCIAL_ORDEM_COMPRA) VALUES (887992, :N, :O)",
      {{"N", nota}, {"O", hostdb::kOrdemCompraEntradaDemo}});
  const std::string ano = Texto(
      "SELECT TO_CHAR(DATA_EMISSAO, 'YYYY') FROM ZELTA_MAT.ORDEM_COMPRA"
      " WHERE SEQUENCIAL_ORDEM_COMPRA = :O",
      {{"O", hostdb::kOrdemCompraEntradaDemo}});
  const std::string numero = Texto(
      "SELECT NUMERO_ORDEM_COMPRA FROM ZELTA_MAT.ORDEM_COMPRA WHERE SEQUENCIAL_ORDEM_COMPRA = :O",
      {{"O", hostdb::kOrdemCompraEntradaDemo}});
  const std::int64_t adiantamento = Titulo(nota, "A", 3000, false);
  Exec(
      "UPDATE ZELTA_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = NULL, VALOR_PAGO = 3000,"
      " DATA_BAIXA = SYSDATE - 5, NUMERO_TITULO = 'ADT-9001' WHERE SEQUENCIAL_TITULO_PAGAR = :T",
      {{"T", adiantamento}});
  Exec(
      "INSERT INTO ZELTA_FIN.ADIANTAMENTO_FORNECEDOR (ID_ADIANTAMENTO_FORNECEDOR,"
      " SEQUENCIAL_TITULO_PAGAR, VALOR_ADIANTAMENTO, DATA_CRIACAO, ANO_ORDEM_COMPRA,"
      " NUMERO_ORDEM_COMPRA) VALUES (:T, :T, 3000, SYSDATE - 12, :A, :O)",
      {{"T", adiantamento}, {"A", std::stoi(ano)}, {"O", std::stoll(numero)}});
  Adiciona(45101, [&] {
    Espera(DialogKind::MessageDlg, vcl::mrOk,
           "Atenção! Adiantamento gerado a partir da Ordem de Compra " + ano + "/" + numero +
               " incluído automaticamente.\rTítulo: ADT-9001 Valor Compensado: 1250,00");
    Espera(DialogKind::MessageDlg, vcl::mrYes,
           "Existem Títulos a Receber abertos a compensar. Deseja utiliza-los?");
    roteiro.push_back([this] {
      dialogos.Modal("F_Nota_Entrada_Detalhe_Titulos_Compensacao", [](vcl::TForm& f) {
        auto& c = dynamic_cast<TF_Nota_Entrada_Detalhe_Titulos_Compensacao&>(f);
        EXPECT_EQ(c.Caption(), "Adicionar Títulos a Receber");
        vcl::UserClick(c.b_MarcarTodos);
        vcl::UserClick(c.btnAdiciona);
      });
    });
  });
  EXPECT_EQ(Texto("SELECT SEQUENCIAL_NOTA_ENTRADA FROM ZELTA_FIN.TITULO_PAGAR"
                  " WHERE SEQUENCIAL_TITULO_PAGAR = :T",
                  {{"T", adiantamento}}),
            std::to_string(nota))
      << "the advance covers the note: no further title";
  EXPECT_EQ(Titulos(nota).size(), 1u);
  EXPECT_GT(Scalar("SELECT COUNT(*) FROM ZELTA_MAT.NOTA_ENTRADA_COMPENSACAO"
                   " WHERE SEQUENCIAL_NOTA_ENTRADA = :N AND SEQUENCIAL_TITULO_PAGAR = :T",
                   {{"N", nota}, {"T", adiantamento}})
                .AsInteger(),
            0)
      << "the offsets tied to the note's title";
  EXPECT_EQ(Scalar("SELECT VALOR FROM ZELTA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :T",
                   {{"T", adiantamento}})
                .AsFloat(),
            3000)
      << "offsets never change a title's value";
}
