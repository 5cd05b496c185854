// The order report dialog from the order list: the layout and page-format choices, the graphic
// reports as pages, the text-printer order on golden page grids, and which orders are marked
// printed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "frame/reports/U_Preview.h"
#include "orders/entry/U_DigitacaoPedidoParametroRelatorio.h"
#include "platform/print/RDprint.h"
#include "platform/print/ReportRender.h"
#include "tests/orders/PedidosFixture.h"
#include "tests/support/Screenshot.h"

namespace {

namespace fs = std::filesystem;

std::string Gabarito(const std::string& nome, const std::string& atual) {
  const char* raiz = std::getenv("ZELTA_SOURCE_DIR");
  if (!raiz) return "ZELTA_SOURCE_DIR not set";
  fs::path caminho = fs::path(raiz) / "tests/orders/golden" / nome;
  if (std::getenv("ZELTA_UPDATE_GOLDEN")) {
    fs::create_directories(caminho.parent_path());
    std::ofstream(caminho, std::ios::binary) << atual;
  }
  std::ifstream in(caminho, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class RelatorioPedidos : public PedidosTest {
 public:
  RelatorioPedidos() {
    TF_DigitacaoPedido::RelatorioPedidos = ImprimePedidosSelecionados;
    impressoraAnterior_ =
        print::SetReportPrinter([this](const print::TReportDocument& doc, const std::string&, int) {
          impressos.push_back(doc);
        });
    textoAnterior_ = print::SetTextPrinterOutput(
        [this](const print::TTextPrintJob& job) { trabalhos.push_back(*job.Paginas); });
    previewAnterior_ = print::SetTextPreview([this](const std::vector<print::TTextPage>& p, bool) {
      previstos.push_back(p);
      return false;
    });
    Exec(
        "UPDATE ZELTA_FIN.CLIENTE SET ENDERECO = 'RUA DAS GAIVOTAS', NUMERO = '120',"
        " BAIRRO = 'CENTRO', CIDADE = 'FLORIANÓPOLIS', FONE = '4833334444'");
    Exec(
        "INSERT INTO ZELTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO,"
        " PESO_LIQUIDO, CASAS_DECIMAIS) VALUES (2, '2002', 'LINGUIÇA TOSCANA', 1, 3)");
  }
  ~RelatorioPedidos() override {
    print::SetReportPrinter(impressoraAnterior_);
    print::SetTextPrinterOutput(textoAnterior_);
    print::SetTextPreview(previewAnterior_);
  }

  // Orders 1201.. with `itens` items each of product 1 (PICANHA).
  void Pedidos(int quantos, int itens = 2) {
    for (int p = 0; p < quantos; ++p) {
      Pedido({.chave = 1201 + p, .fechado = 1});
      for (int i = 0; i < itens; ++i) Item(5000 + p * 100 + i, 1201 + p, 1 + i, 10.5 + i);
    }
  }
  // The list with every order marked, its print button pressed; `passo` drives the dialog.
  void Imprime(const std::function<void(TF_DigitacaoPedidoParametroRelatorio&)>& passo) {
    if (!lista) Abre();
    vcl::UserClick(lista->B_Localiza);
    vcl::UserClick(lista->b_SelecionarTodos);
    dialogos.Modal("F_DigitacaoPedidoParametroRelatorio", [&](vcl::TForm& form) {
      auto& r = dynamic_cast<TF_DigitacaoPedidoParametroRelatorio&>(form);
      passo(r);
      vcl::UserClick(r.B_Sair);
    });
    vcl::UserClick(lista->B_Print);
  }
  std::string Impressos() {
    return Texto(
        "SELECT LISTAGG(SEQUENCIAL_PEDIDO, ',') WITHIN GROUP (ORDER BY SEQUENCIAL_PEDIDO)"
        " FROM ZELTA_VEN.PEDIDO WHERE IMPRESSO = 1");
  }
  static std::string PaginasTexto(const std::vector<print::TTextPage>& paginas) {
    std::string s;
    for (size_t i = 0; i < paginas.size(); ++i)
      s += print::TextoPagina(paginas[i], static_cast<int>(i + 1));
    return s;
  }

  std::vector<print::TReportDocument> impressos;
  std::vector<std::vector<print::TTextPage>> trabalhos, previstos;

 private:
  print::TReportPrinter impressoraAnterior_;
  print::TTextPrinterOutput textoAnterior_;
  print::TTextPreview previewAnterior_;
};

TEST_F(RelatorioPedidos, PrintedOrdersAreMarkedAndPreviewedOnesAreNot) {
  Pedidos(3);
  Imprime([&](TF_DigitacaoPedidoParametroRelatorio& r) {
    testsupport::Screenshot(r, "F_DigitacaoPedidoParametroRelatorio");
    EXPECT_EQ(r.Label2->Caption(), "FRIGORÍFICO SERRA AZUL LTDA");
    EXPECT_FALSE(r.CheckBox2->Enabled());
    dialogos.Modal("F_Preview", [&](vcl::TForm& f) {
      auto& p = dynamic_cast<TF_Preview&>(f);
      ASSERT_GT(p.ppViewer1->PageCount(), 0);
      testsupport::Screenshot(p.ppViewer1->Document().Pages[0], "Relatorio_Pedidos_Venda");
      vcl::UserClick(p.B_Sair);
    });
    vcl::UserClick(r.B_Visualiza);
    EXPECT_EQ(Impressos(), "<null>");
    vcl::UserClick(r.B_Imprime);
  });
  ASSERT_EQ(impressos.size(), 1u);
  EXPECT_EQ(Impressos(), "1201,1202,1203");
  EXPECT_FALSE(db().InTransaction());
}

TEST_F(RelatorioPedidos, PrintingFromEitherPreviewMarksTheOrdersItPrinted) {
  Pedidos(2);
  // The graphic report's preview, printed from its own button.
  Imprime([&](TF_DigitacaoPedidoParametroRelatorio& r) {
    dialogos.Modal("F_Preview", [&](vcl::TForm& f) {
      auto& p = dynamic_cast<TF_Preview&>(f);
      vcl::UserClick(p.B_Imprime);
      vcl::UserClick(p.B_Sair);
    });
    dialogos.AnswerPrint(1);
    vcl::UserClick(r.B_Visualiza);
  });
  EXPECT_EQ(impressos.size(), 1u);
  EXPECT_EQ(Impressos(), "1201,1202");
  // The text printer's preview, whose print button asks for the pages again.
  Exec("UPDATE ZELTA_VEN.PEDIDO SET IMPRESSO = 0");
  print::SetTextPreview([this](const std::vector<print::TTextPage>& p, bool) {
    previstos.push_back(p);
    return true;
  });
  Imprime([&](TF_DigitacaoPedidoParametroRelatorio& r) {
    r.RadioGroup1->UserSelect(1);
    vcl::UserClick(r.B_Visualiza);
  });
  ASSERT_EQ(trabalhos.size(), 1u);
  EXPECT_EQ(PaginasTexto(trabalhos[0]), PaginasTexto(previstos.at(0)));
  EXPECT_EQ(Impressos(), "1201,1202");
}

TEST_F(RelatorioPedidos, TheDistributionListOfUnprintedOrdersLeavesThePrintedOnesOut) {
  Pedidos(3);
  Exec("UPDATE ZELTA_VEN.PEDIDO SET IMPRESSO = 1 WHERE SEQUENCIAL_PEDIDO = 1202");
  Imprime([&](TF_DigitacaoPedidoParametroRelatorio& r) {
    r.RadioGroup1->UserSelect(2);
    ASSERT_TRUE(r.CheckBox2->Enabled());
    maos::Marca(r.CheckBox2, true);
    vcl::UserClick(r.B_Imprime);
  });
  ASSERT_EQ(impressos.size(), 1u);
  const std::string texto = impressos[0].Pages[0].AllText();
  EXPECT_NE(texto.find("1201"), std::string::npos);
  EXPECT_EQ(texto.find("1202"), std::string::npos);
  EXPECT_NE(texto.find("Qtde. Solicitada"), std::string::npos);
  EXPECT_EQ(Impressos(), "1201,1202,1203");
}

struct CasoPagina {
  const char* nome;
  int formato;  // Formato Página
  int pedidos;
  std::vector<std::vector<int>> paginas;  // the orders on each page
};

class FormatoPagina : public RelatorioPedidos, public ::testing::WithParamInterface<CasoPagina> {};

TEST_P(FormatoPagina, TheGraphicReportBreaksPagesByTheChosenFormat) {
  const CasoPagina& c = GetParam();
  Pedidos(c.pedidos);
  Imprime([&](TF_DigitacaoPedidoParametroRelatorio& r) {
    r.RadioGroup2->UserSelect(c.formato);
    vcl::UserClick(r.B_Imprime);
  });
  ASSERT_EQ(impressos.size(), 1u);
  const auto& paginas = impressos[0].Pages;
  ASSERT_EQ(paginas.size(), c.paginas.size());
  for (size_t p = 0; p < paginas.size(); ++p) {
    std::vector<int> nela;
    for (int k = 0; k < c.pedidos; ++k)
      if (paginas[p].AllText().find("Pedido: " + std::to_string(1201 + k)) != std::string::npos ||
          paginas[p].AllText().find(std::to_string(1201 + k) + "\n") != std::string::npos)
        nela.push_back(1201 + k);
    EXPECT_EQ(nela, c.paginas[p]) << "page " << p + 1;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, FormatoPagina,
    ::testing::Values(CasoPagina{"Continuo", 0, 3, {{1201, 1202, 1203}}},
                      CasoPagina{"UmPorPagina", 1, 3, {{1201}, {1202}, {1203}}},
                      CasoPagina{"DoisPorPagina", 2, 3, {{1201, 1202}, {1203}}}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(RelatorioPedidos, ModelBPrintsOneOrderPerPageWithItsOwnColumnsAndTheTypist) {
  Exec("UPDATE ZELTA_VEN.PARAMETROS SET MODELO_IMPRESSAO_PEDIDO = 'B'");
  Pedidos(2);
  Imprime([&](TF_DigitacaoPedidoParametroRelatorio& r) {
    EXPECT_EQ(r.RadioGroup1->ItemIndex(), 0);
    EXPECT_FALSE(r.RadioGroup1->Enabled());
    EXPECT_EQ(r.RadioGroup2->ItemIndex(), 1);
    EXPECT_FALSE(r.RadioGroup2->Enabled());
    vcl::UserClick(r.B_Imprime);
  });
  ASSERT_EQ(impressos.size(), 1u);
  ASSERT_EQ(impressos[0].Pages.size(), 2u);
  testsupport::Screenshot(impressos[0].Pages[0], "Relatorio_Pedidos_ModeloB");
  const std::string texto = impressos[0].Pages[0].AllText();
  for (const char* t :
       {"ICMS (%)", "Total Item", "Peso Líquido", "Usuário: MSILVA", "1001 - PICANHA RESFRIADA"})
    EXPECT_NE(texto.find(t), std::string::npos) << t;
}

TEST_F(RelatorioPedidos, TheTextPrinterLayoutRefusesTheContinuousFormat) {
  Pedidos(1);
  Imprime([&](TF_DigitacaoPedidoParametroRelatorio& r) {
    r.RadioGroup1->UserSelect(1);
    EXPECT_EQ(r.RadioGroup2->ItemIndex(), 2);
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                    "Opção não permitida para \"Venda (Matricial)\"");
    r.RadioGroup2->UserSelect(0);
    EXPECT_EQ(r.RadioGroup2->ItemIndex(), 2);
    EXPECT_FALSE(r.CheckBox2->Enabled());
  });
}

TEST_F(RelatorioPedidos, ProductsTypedWithThreeDecimalsShowFourInTheirOrdersUnitPrices) {
  Pedido({.chave = 1201, .fechado = 1});
  Item(5000, 1201, 2, 45.12345);
  Exec("UPDATE ZELTA_VEN.ITEM_PEDIDO SET SEQUENCIAL_PRODUTO = 2 WHERE SEQUENCIAL_PEDIDO = 1201");
  Pedido({.chave = 1202, .fechado = 1});
  Item(5100, 1202, 2, 45.12345);
  Imprime([&](TF_DigitacaoPedidoParametroRelatorio& r) { vcl::UserClick(r.B_Imprime); });
  ASSERT_EQ(impressos.size(), 1u);
  const std::string texto = impressos[0].Pages[0].AllText();
  EXPECT_NE(texto.find("45,1235"), std::string::npos) << texto;
  EXPECT_NE(texto.find("45,12\n"), std::string::npos) << texto;
}

TEST_F(RelatorioPedidos, TheDivergenceNoteFollowsTheFirstOrdersItems) {
  // Product 1's ICMS group has a rule for the category and the client's state; product 2's none.
  Exec(
      "INSERT INTO ZELTA_MAT.ESTADO (UF, NOME, CODIGO_REGIAO_UF) VALUES ('SC', 'SANTA CATARINA',"
      " 4)");
  for (int g : {1, 2})
    Exec("INSERT INTO ZELTA_VEN.GRUPO_ICMS (SEQUENCIAL_GRUPO_ICMS) VALUES (:G)", {{"G", g}});
  Exec(
      "INSERT INTO ZELTA_VEN.ITEM_GRUPO_ICMS (SEQUENCIAL_ITEM_GRUPO_ICMS, SEQUENCIAL_GRUPO_ICMS,"
      " SEQUENCIAL_CATEGORIA_PEDIDO, DESTINO, ALIQUOTA) VALUES (1, 1, 1, 4, 12)");
  Exec("UPDATE ZELTA_VEN.PRODUTO SET SEQUENCIAL_GRUPO_ICMS = SEQUENCIAL_PRODUTO");
  Pedidos(2, 1);
  struct Caso {
    int semRegra;  // the order whose item has no rule
    int notas;     // footers with the note
  };
  for (const Caso c : {Caso{1201, 2}, Caso{1202, 0}}) {
    SCOPED_TRACE(c.semRegra);
    Exec(
        "UPDATE ZELTA_VEN.ITEM_PEDIDO SET SEQUENCIAL_PRODUTO = CASE WHEN SEQUENCIAL_PEDIDO = :P"
        " THEN 2 ELSE 1 END",
        {{"P", c.semRegra}});
    impressos.clear();
    Imprime([&](TF_DigitacaoPedidoParametroRelatorio& r) { vcl::UserClick(r.B_Imprime); });
    ASSERT_EQ(impressos.size(), 1u);
    const std::string texto = impressos[0].Pages[0].AllText();
    int notas = 0;
    for (size_t i = texto.find("* Divergência"); i != std::string::npos;
         i = texto.find("* Divergência", i + 1))
      ++notas;
    EXPECT_EQ(notas, c.notas);
  }
}

// The text printer's order of 18 items fills its item lines; a 19th goes on on a new page.
struct CasoMatricial {
  const char* nome;
  int itens;
  int formato;
  int pedidos;
};

class Matricial : public RelatorioPedidos, public ::testing::WithParamInterface<CasoMatricial> {};

TEST_P(Matricial, TheOrderOnTheTextPrinterMatchesItsGoldenPages) {
  const CasoMatricial& c = GetParam();
  Pedidos(c.pedidos, c.itens);
  Imprime([&](TF_DigitacaoPedidoParametroRelatorio& r) {
    r.RadioGroup1->UserSelect(1);
    r.RadioGroup2->UserSelect(c.formato);
    vcl::UserClick(r.B_Visualiza);
    EXPECT_EQ(Impressos(), "<null>");
    vcl::UserClick(r.B_Imprime);
  });
  ASSERT_EQ(previstos.size(), 1u);
  ASSERT_EQ(trabalhos.size(), 1u);
  const std::string paginas = PaginasTexto(trabalhos[0]);
  EXPECT_EQ(PaginasTexto(previstos[0]), paginas);
  EXPECT_EQ(paginas, Gabarito(std::string("pedido_matricial_") + c.nome + ".txt", paginas));
  EXPECT_EQ(Impressos(), c.pedidos == 1 ? "1201" : "1201,1202");
}

INSTANTIATE_TEST_SUITE_P(Tabela, Matricial,
                         ::testing::Values(CasoMatricial{"18itens", 18, 1, 1},
                                           CasoMatricial{"19itens", 19, 1, 1},
                                           CasoMatricial{"19itens_dois_por_pagina", 19, 2, 2}),
                         [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
