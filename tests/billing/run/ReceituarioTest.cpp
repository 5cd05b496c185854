// Agronomic prescriptions of a billed load as the clerk of an "AGRI" company works them: the
// emission under an agronomist chosen once, the prescriptions window, and the printed pages.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "billing/run/Receituario.h"
#include "billing/run/U_Nota_Faturada.h"
#include "billing/run/U_Receituarios.h"
#include "frame/search/U_PesquisaGlobal.h"
#include "platform/data/StoredCode.h"
#include "platform/print/RDprint.h"
#include "tests/billing/FaturamentoFixture.h"
#include "tests/support/Screenshot.h"

namespace {

namespace fs = std::filesystem;

// A golden page file of tests/billing/golden (rewritten from the output when
// ZELTA_UPDATE_GOLDEN is set).
std::string Gabarito(const std::string& nome, const std::string& atual) {
  const char* raiz = std::getenv("ZELTA_SOURCE_DIR");
  if (!raiz) return "ZELTA_SOURCE_DIR not set";
  fs::path caminho = fs::path(raiz) / "tests/billing/golden" / nome;
  if (std::getenv("ZELTA_UPDATE_GOLDEN")) std::ofstream(caminho, std::ios::binary) << atual;
  std::ifstream in(caminho, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class Receituario : public FaturamentoTest {
 protected:
  Receituario() {
    romaneio =
        Scalar("SELECT SEQUENCIAL_ROMANEIO FROM ZELTA_VEN.ROMANEIO WHERE NUMERO_LACRE = 'LC-AGR-1'")
            .AsInteger();
    antesSaida = print::SetTextPrinterOutput(
        [this](const print::TTextPrintJob& job) { impressos.push_back(*job.Paginas); });
  }
  ~Receituario() override {
    if (lista) lista->Free();
    print::SetTextPrinterOutput(antesSaida);
  }

  // The load's invoice of that number.
  std::int64_t Nota(std::int64_t numero) {
    return Scalar(
               "SELECT SEQUENCIAL_NOTA_SAIDA FROM ZELTA_MAT.NOTA_SAIDA WHERE NOTA_SAIDA = :N"
               " AND SEQUENCIAL_ROMANEIO = :R",
               {{"N", numero}, {"R", romaneio}})
        .AsInteger();
  }
  // One more invoice of the load selling boxes of the herbicide (culture: soy), copied from
  // the waiting demo invoice; with `emitida` its prescription was emitted before.
  std::int64_t NovaNota(std::int64_t numero, const char* situacao, bool emitida) {
    const std::int64_t modelo = Nota(502);
    const std::int64_t n = hostdb::NextVal(db(), "ZELTA_MAT.SQ_NOTA_SAIDA");
    Exec(
        "INSERT INTO ZELTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA,"
        " SITUACAO, SEQUENCIAL_PEDIDO, SEQUENCIAL_ROMANEIO, CODIGO_CLIENTE,"
        " SEQUENCIAL_CATEGORIA_PEDIDO, SERIE, ESPECIE, VALOR_TOTAL, DATA_EMISSAO, DATA_SAIDA,"
        " ORIGEM, ID_PROPRIEDADE_RURAL)"
        " SELECT :N, CODIGO_EMPRESA, :NUM, :S, SEQUENCIAL_PEDIDO, SEQUENCIAL_ROMANEIO,"
        " CODIGO_CLIENTE, SEQUENCIAL_CATEGORIA_PEDIDO, SERIE, ESPECIE, VALOR_TOTAL,"
        " DATA_EMISSAO, DATA_SAIDA, ORIGEM, ID_PROPRIEDADE_RURAL"
        " FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :M",
        {{"N", n}, {"NUM", numero}, {"S", std::string(situacao)}, {"M", modelo}});
    const std::int64_t item = hostdb::NextVal(db(), "ZELTA_VEN.SQ_ITEM_SAIDA_PRODUTO");
    Exec(
        "INSERT INTO ZELTA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA,"
        " SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO)"
        " SELECT :I, :N, SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PRODUTO, 2, VALOR_UNITARIO"
        " FROM ZELTA_VEN.ITEM_SAIDA_PRODUTO WHERE SEQUENCIAL_NOTA_SAIDA = :M",
        {{"I", item}, {"N", n}, {"M", modelo}});
    if (emitida)
      Exec(
          "INSERT INTO ZELTA_AGR.EMISSAO_RECEITUARIO (ID_EMISSAO_RECEITUARIO, NUMERO_RECEITA,"
          " ID_RECEITUARIO, ID_AGRONOMO_ART, ID_ITEM_SAIDA_PRODUTO)"
          " VALUES (ZELTA_AGR.SQ_EMISSAO_RECEITUARIO.NEXTVAL, :NUM, 1, 2, :I)",
          {{"NUM", 900 + numero}, {"I", item}});
    return n;
  }
  // Prescriptions of the invoice, as "<prescription number>/<ART number>" in number order.
  std::vector<std::string> Emitidas(std::int64_t nota) {
    data::TQuery q(&db());
    q.SetSQLText(
        "SELECT E.NUMERO_RECEITA, A.NUMERO FROM ZELTA_AGR.EMISSAO_RECEITUARIO E"
        "  JOIN ZELTA_AGR.AGRONOMO_ART A ON A.ID_AGRONOMO_ART = E.ID_AGRONOMO_ART"
        "  JOIN ZELTA_VEN.ITEM_SAIDA_PRODUTO I ON I.ID_ITEM_SAIDA_PRODUTO = E.ID_ITEM_SAIDA_PRODUTO"
        " WHERE I.SEQUENCIAL_NOTA_SAIDA = :N ORDER BY E.NUMERO_RECEITA");
    q.ParamByName("N")->SetAsInteger(nota);
    q.Open();
    std::vector<std::string> r;
    for (; !q.Eof(); q.Next())
      r.push_back(q.Fields()[0]->AsString() + "/" + q.Fields()[1]->AsString());
    return r;
  }

  TF_Nota_Faturada_Lista* AbreLista() {
    lista = vcl::Create<TF_Nota_Faturada_Lista>(nullptr);
    lista->FonteCarga = [this] {
      TCargaNotas c;
      c.sequencial_romaneio = romaneio;
      c.codigo_empresa = 7;
      c.empresa_escolhida = 7;
      return c;
    };
    lista->Show();
    return lista;
  }
  void VaiPara(std::int64_t nota) {
    ASSERT_TRUE(lista->Q_Nota_Fiscal->Locate("SEQUENCIAL_NOTA_SAIDA", rtl::Variant(nota)));
  }
  // Ctrl+click on the invoice's row, as the clerk marks it (the current row moves with it).
  void Marca(std::int64_t nota) {
    data::TBookmark atual = lista->Q_Nota_Fiscal->GetBookmark();
    VaiPara(nota);
    const int linha = lista->Q_Nota_Fiscal->IndexOfBookmark(lista->Q_Nota_Fiscal->GetBookmark());
    lista->Q_Nota_Fiscal->GotoBookmark(atual);
    lista->DBGrid1->UserClickCell(linha, 0, vcl::ssCtrl);
  }
  // The search answered with the agronomist of that code, or cancelled (0).
  void Agronomo(int codigo) {
    dialogos.Modal("F_PesquisaGlobal", [codigo](vcl::TForm& f) {
      auto& p = dynamic_cast<TF_PesquisaGlobal&>(f);
      if (codigo == 0) {
        vcl::UserClick(p.B_Cancela);
        return;
      }
      ASSERT_TRUE(p.Query->Locate("Código", rtl::Variant(codigo)));
      vcl::UserClick(p.B_OK);
    });
  }
  // The prescriptions window: what it lists, as "<invoice text> <prescription number>".
  void Receituarios(std::vector<std::string>* vistos,
                    std::function<void(TF_Receituarios&)> acao = {}) {
    dialogos.Modal("F_Receituarios", [vistos, acao](vcl::TForm& f) {
      auto& r = dynamic_cast<TF_Receituarios&>(f);
      if (vistos)
        for (r.Q_ReceituarioB->First(); !r.Q_ReceituarioB->Eof(); r.Q_ReceituarioB->Next())
          vistos->push_back(r.Q_ReceituarioB->FieldByName("NOTA_SAIDA")->AsString() + " " +
                            r.Q_ReceituarioB->FieldByName("NUMERO_RECEITA")->AsString());
      if (acao) acao(r);
      vcl::UserClick(r.B_Sair);
    });
  }
  std::string Paginas(size_t job = 0) {
    std::string s;
    for (size_t i = 0; i < impressos.at(job).size(); ++i)
      s += print::TextoPagina(impressos[job][i], static_cast<int>(i + 1));
    return s;
  }

  std::int64_t romaneio = 0;
  TF_Nota_Faturada_Lista* lista = nullptr;
  std::vector<std::vector<print::TTextPage>> impressos;
  testsupport::ScriptedDialogs dialogos;

 private:
  print::TTextPrinterOutput antesSaida;
};

// ---------------------------------------------------------------- the list's button

TEST_F(Receituario, TheButtonShowsForAgriInvoicesThatAreNeitherCancelledNorReturns) {
  const std::int64_t cancelada = NovaNota(510, "C", false);
  const std::int64_t gerada = NovaNota(511, "G", false);
  AbreLista();
  testsupport::Screenshot(*lista, "F_Nota_Faturada_Agri");
  for (auto [nota, visivel] :
       {std::pair{Nota(501), true}, std::pair{gerada, true}, std::pair{cancelada, false}}) {
    VaiPara(nota);
    EXPECT_EQ(lista->b_receituario->Visible(), visivel) << nota;
    EXPECT_TRUE(lista->b_receituario->Enabled());
  }
  Exec(
      "UPDATE ZELTA_VEN.CATEGORIA_PEDIDO SET OPERACAO = 'R' WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 2");
  lista->Ativa_Query(rtl::Variant(romaneio));
  VaiPara(Nota(501));
  EXPECT_FALSE(lista->b_receituario->Visible());
  // The demo bills by hand too: "&Adiciona" shows, and the button stands below it.
  EXPECT_TRUE(lista->b_Adiciona->Visible());
  EXPECT_EQ(lista->b_receituario->Top(), 120);
  // A load without invoices offers no prescriptions.
  lista->Free();
  romaneio = Romaneio({});
  AbreLista();
  EXPECT_FALSE(lista->b_receituario->Visible());
}

TEST_F(Receituario, WithoutTheCurrentRowSelectedNothingIsEmitted) {
  AbreLista();
  VaiPara(Nota(502));
  dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                  "ATENÇÃO: É necessário selecionar a(s) nota(s) !");
  vcl::UserClick(lista->b_receituario);
  Marca(Nota(502));
  VaiPara(Nota(501));  // another row selected, the current one not
  dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                  "ATENÇÃO: É necessário selecionar a(s) nota(s) !");
  vcl::UserClick(lista->b_receituario);
  EXPECT_TRUE(Emitidas(Nota(502)).empty());
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 1").AsInteger(), 0);
}

// ---------------------------------------------------------------- emission

// One action over invoices in every state: earlier prescriptions are listed without asking,
// the agronomist chosen once serves every invoice that needs one, cancelled and denied
// invoices get nothing and are not listed.
TEST_F(Receituario, EmissionByInvoiceStateAndEarlierPrescriptions) {
  struct Caso {
    std::int64_t numero;
    const char* situacao;
    bool emitidaAntes;
    // expected
    bool emitidaAgora, listada;
  };
  const Caso casos[] = {
      {520, "I", true, false, true},   {521, "I", false, true, true},
      {522, "G", false, true, true},   {523, "C", true, false, false},
      {524, "C", false, false, false}, {525, "R", false, false, false},
  };
  std::vector<std::int64_t> notas;
  for (const Caso& c : casos) notas.push_back(NovaNota(c.numero, c.situacao, c.emitidaAntes));
  AbreLista();
  for (std::int64_t n : notas) Marca(n);
  VaiPara(notas[0]);
  Agronomo(1);  // asked once, for the first invoice without prescriptions
  std::vector<std::string> vistos;
  Receituarios(&vistos);
  vcl::UserClick(lista->b_receituario);

  std::vector<std::string> esperados;
  for (size_t i = 0; i < std::size(casos); ++i) {
    const Caso& c = casos[i];
    SCOPED_TRACE(c.numero);
    const std::vector<std::string> e = Emitidas(notas[i]);
    // One given before; now one per pest of soy.
    EXPECT_EQ(e.size(), c.emitidaAntes ? 1u : c.emitidaAgora ? 2u : 0u);
    for (const std::string& r : e) {
      if (c.emitidaAgora) {
        EXPECT_EQ(r.substr(r.find('/')), "/2026001234");
      }
      if (c.listada)
        esperados.push_back("Nota Fiscal Nr. " + std::to_string(c.numero) + " " +
                            r.substr(0, r.find('/')));
    }
  }
  EXPECT_EQ(vistos, esperados);
  EXPECT_EQ(lista->Q_Nota_Fiscal->FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsInteger(), notas[0]);
  EXPECT_EQ(dialogos.Texts(), (std::vector<std::string>{"F_PesquisaGlobal", "F_Receituarios"}));
}

TEST_F(Receituario, ACancelledSearchSkipsThatInvoiceAndAsksAgainForTheNext) {
  const std::int64_t a = Nota(502);
  const std::int64_t b = NovaNota(530, "I", false);
  const std::int64_t c = NovaNota(531, "I", false);
  AbreLista();
  for (std::int64_t n : {Nota(501), a, b, c}) Marca(n);
  VaiPara(Nota(501));
  Agronomo(0);  // for 502: cancelled
  Agronomo(2);  // asked again for 530, kept for 531
  std::vector<std::string> vistos;
  Receituarios(&vistos);
  vcl::UserClick(lista->b_receituario);
  EXPECT_TRUE(Emitidas(a).empty());
  EXPECT_EQ(Emitidas(b).size(), 2u);
  EXPECT_EQ(Emitidas(c).size(), 2u);
  for (const std::string& r : Emitidas(c)) EXPECT_EQ(r.substr(r.find('/')), "/2026004321");
  // 501 (emitted with the demo), 530 and 531; nothing of 502.
  ASSERT_EQ(vistos.size(), 5u);
  EXPECT_EQ(vistos[0], "Nota Fiscal Nr. 501 1");
  for (const std::string& v : vistos) EXPECT_EQ(v.find("Nr. 502 "), std::string::npos) << v;
}

TEST_F(Receituario, ProductsWithoutACultureAreNamedAndTheEmissionGoesOn) {
  AbreLista();
  Marca(Nota(502));
  Marca(Nota(503));  // current: sells the clethodim gallon, whose order item has no culture
  dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                  "As receitas para os produtos 7200 não foram geradas porque não possuem "
                  "culturas no cadastro de pedidos !");
  Agronomo(1);
  std::vector<std::string> vistos;
  Receituarios(&vistos, [](TF_Receituarios& r) { testsupport::Screenshot(r, "F_Receituarios"); });
  vcl::UserClick(lista->b_receituario);
  EXPECT_EQ(Emitidas(Nota(502)).size(), 2u);
  EXPECT_TRUE(Emitidas(Nota(503)).empty());
  EXPECT_EQ(vistos, (std::vector<std::string>{"Nota Fiscal Nr. 502 2", "Nota Fiscal Nr. 502 3"}));
}

// A failing emission stops the action: the invoices done before keep their prescriptions, the
// failing one keeps nothing, and the list is back on the clerk's row.
TEST_F(Receituario, AFailingEmissionKeepsTheEarlierInvoicesAndLeavesNothingOfItsOwn) {
  const std::int64_t falha = NovaNota(540, "I", false);
  data::StoredRoutine original =
      *db().StoredCode().Find("ZELTA_AGR.PKG_EMISSAO_RECEITUARIO.IMPRIME_RECEITUARIO");
  db().StoredCode().Register(
      "ZELTA_AGR.PKG_EMISSAO_RECEITUARIO.IMPRIME_RECEITUARIO", [&](data::StoredCall& c) {
        rtl::Variant r = original(c);
        if (c.Arg(1).AsInteger() == falha)
          data::RaiseApplicationError(20002, "Produto sem registro no MAPA.");
        return r;
      });
  AbreLista();
  Marca(Nota(502));
  Marca(falha);
  VaiPara(Nota(502));
  Agronomo(1);
  vcl::UserClick(lista->b_receituario);
  ASSERT_EQ(erros.size(), 1u);  // on the error window
  EXPECT_NE(erros[0].find("Produto sem registro no MAPA."), std::string::npos) << erros[0];
  erros.clear();
  EXPECT_EQ(Emitidas(Nota(502)).size(), 2u);
  EXPECT_TRUE(Emitidas(falha).empty());
  EXPECT_EQ(lista->Q_Nota_Fiscal->FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsInteger(), Nota(502));
}

// Opened from the billing run, the list works inside the run's transaction: the emission
// commits nothing, the run's rollback takes it back.
TEST_F(Receituario, InsideTheBillingRunsTransactionTheEmissionCommitsNothing) {
  AbreLista();
  Marca(Nota(502));
  Agronomo(1);
  Receituarios(nullptr);
  db().StartTransaction();
  vcl::UserClick(lista->b_receituario);
  EXPECT_TRUE(db().InTransaction());
  EXPECT_EQ(Emitidas(Nota(502)).size(), 2u);
  db().Rollback();
  EXPECT_TRUE(Emitidas(Nota(502)).empty());
}

// ---------------------------------------------------------------- printing

TEST_F(Receituario, PrintingTakesTheSelectedPrescriptionsOnePageEach) {
  AbreLista();
  Marca(Nota(502));
  Agronomo(1);
  Receituarios(nullptr, [this](TF_Receituarios& r) {
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                    "ATENÇÃO: É necessário selecionar o(s) receituario(s) !");
    vcl::UserClick(r.b_imprimir);
    EXPECT_TRUE(impressos.empty());
    vcl::UserClick(r.btSelecionaTodos);
    EXPECT_EQ(r.DBGrid1->SelectedRows().Count(), 2);
    EXPECT_TRUE(r.Q_ReceituarioB->Eof());
    r.Q_ReceituarioB->Last();
    // A cancelled printer set-up prints nothing.
    dialogos.Modal("ConfiguraImpressora", [](vcl::TForm& f) { f.SetModalResult(vcl::mrCancel); });
    vcl::UserClick(r.b_imprimir);
    EXPECT_TRUE(impressos.empty());
    dialogos.Modal("ConfiguraImpressora", [](vcl::TForm& f) { f.SetModalResult(vcl::mrOk); });
    vcl::UserClick(r.b_imprimir);
  });
  vcl::UserClick(lista->b_receituario);
  ASSERT_EQ(impressos.size(), 1u);
  ASSERT_EQ(impressos[0].size(), 2u);
  EXPECT_EQ(impressos[0][0].Linhas(), 66);
  EXPECT_EQ(impressos[0][0].Colunas(), 166);
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 0").AsInteger(), 2);
  EXPECT_EQ(Paginas(), Gabarito("receituario_paginas.txt", Paginas()));
}

// The two texts of a prescription on their boxes: lines of 125 and 126 characters, the
// box limits of 11 and 13 lines, accents removed.
TEST_F(Receituario, LongTextsFillTheirBoxesOnThePage) {
  auto linha = [](char c, int n) { return std::string(static_cast<size_t>(n), c); };
  std::string manejo = linha('a', 125) + "\n" + linha('b', 126) + "\nAção, pulverização e colheita";
  for (int i = 4; i <= 10; ++i) manejo += "\nlinha " + std::to_string(i);
  manejo += "\nlinha que não cabe";
  std::string recomendacao;
  for (int i = 1; i <= 14; ++i) recomendacao += "recomendação " + std::to_string(i) + "\n";
  Exec("UPDATE ZELTA_AGR.RECEITUARIO SET MANEJO = :M, RECOMENDACAO = :R WHERE ID_RECEITUARIO = 1",
       {{"M", manejo}, {"R", recomendacao}});
  AbreLista();
  Marca(Nota(501));
  Receituarios(nullptr, [this](TF_Receituarios& r) {
    vcl::UserClick(r.btSelecionaTodos);
    r.Q_ReceituarioB->First();
    dialogos.Modal("ConfiguraImpressora", [](vcl::TForm& f) { f.SetModalResult(vcl::mrOk); });
    vcl::UserClick(r.b_imprimir);
  });
  vcl::UserClick(lista->b_receituario);
  ASSERT_EQ(impressos.size(), 1u);
  EXPECT_EQ(Paginas(), Gabarito("receituario_textos.txt", Paginas()));
}

TEST(ReceituarioLinhas, SplitsLongLinesAndStopsAtTheBox) {
  const std::string l125(125, 'x'), l126 = std::string(125, 'y') + "z";
  const std::string l300 = std::string(125, 'p') + std::string(125, 'q') + "rest";
  struct Caso {
    std::string texto;
    int maximo;
    std::vector<std::string> linhas;
  };
  const Caso casos[] = {
      {l125, 11, {l125}},
      {l126, 11, {std::string(125, 'y'), "z"}},
      {l300, 11, {std::string(125, 'p'), std::string(125, 'q')}},
      {"um\r\ndois\ntrês", 2, {"um", "dois"}},
      {"Aplicação única", 11, {"Aplicacao unica"}},
      {l126, 1, {std::string(125, 'y')}},  // the second half has no line left
      {"", 11, {}},
  };
  for (const Caso& c : casos) EXPECT_EQ(LinhasReceita(c.texto, c.maximo), c.linhas) << c.texto;
}

}  // namespace
