// The trade bills: the raw form file against a hand-written golden file, what
// reaches the printer and what is marked, the amount in words, and the two
// text-printer layouts with their set-up and special conditions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "hostdb/Demo.h"
#include "platform/print/EscP.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "printouts/duplicatas/Duplicata.h"
#include "tests/printouts/Fixtures.h"
#include "tests/printouts/NotaFaturadaDupla.h"
#include "tests/support/ScriptedResponder.h"

namespace {

namespace fs = std::filesystem;

using testeimpressao::BancoArquivo;
using testeimpressao::Impressora;
using testeimpressao::Linha;
using testeimpressao::Texto;

using Rotina = void (*)(TF_Nota_Faturada*&);

class DuplicataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pasta = fs::temp_directory_path() / ("duplicatas-teste-" + std::to_string(::getpid()));
    fs::create_directories(pasta);
    dispositivo = pasta / "impressora.prn";
    ::setenv("ZELTA_FILA_PRN", dispositivo.c_str(), 1);
    hostdb::Exec(banco.Db(),
                 "UPDATE ZELTA_FIN.ESPECIE_COBRANCA SET TIPO = 'CA', DESCRICAO = 'CARTEIRA'"
                 " WHERE ID_ESPECIE_COBRANCA = 1");
    if (Texto(banco.Db(), "SELECT COUNT(*) FROM ZELTA_FIN.CIDADE WHERE ID_CIDADE = 4307807") == "0")
      hostdb::Exec(banco.Db(),
                   "INSERT INTO ZELTA_FIN.CIDADE (ID_CIDADE, CODIGO, DESCRICAO, UF)"
                   " VALUES (4307807, 4307807, 'Estrela', 'RS')");
  }
  void TearDown() override {
    ::unsetenv("ZELTA_FILA_PRN");
    fs::remove_all(pasta);
  }

  // An invoice numbered 1234 with two titles of 1.500,50 and 250,00 issued on
  // 01/01/2024, due 28 and 56 days later.
  hostdb::TNotaCriada Nota(std::int64_t numero = 1234, int titulos = 2) {
    hostdb::TNotaDemo n;
    n.Itens = hostdb::ItensDemo(2);
    n.Titulos = titulos;
    auto nota = hostdb::CriaNotaDemo(banco.Db(), n);
    hostdb::Exec(banco.Db(),
                 "UPDATE ZELTA_MAT.NOTA_SAIDA SET NOTA_SAIDA = :N WHERE SEQUENCIAL_NOTA_SAIDA = :S",
                 {{"N", numero}, {"S", nota.Sequencial}});
    hostdb::Exec(
        banco.Db(),
        "UPDATE ZELTA_FIN.CLIENTE SET CODIGO_CIDADE = 4307807 WHERE CODIGO_CLIENTE ="
        " (SELECT CODIGO_CLIENTE FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :S)",
        {{"S", nota.Sequencial}});
    auto ts = Titulos(nota.Sequencial);
    const double valores[] = {1500.5, 250};
    for (size_t k = 0; k < ts.size(); ++k)
      hostdb::Exec(banco.Db(),
                   "UPDATE ZELTA_FIN.TITULO_RECEBER SET NUMERO_TITULO = :N, VALOR = :V,"
                   " DATA_EMISSAO = :E, CODIGO_CLIENTE = (SELECT CODIGO_CLIENTE"
                   "   FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :S)"
                   " WHERE SEQUENCIAL_TITULO_RECEBER = :T",
                   {{"N", std::to_string(numero) + "-" + std::to_string(k + 1)},
                    {"V", valores[k % 2]},
                    {"E", rtl::TDateTime(45292)},
                    {"S", nota.Sequencial},
                    {"T", ts[k]}});
    return nota;
  }
  std::vector<std::int64_t> Titulos(std::int64_t nota) {
    std::vector<std::int64_t> ts;
    data::TQuery q(&banco.Db());
    q.SetSQLText(
        "SELECT SEQUENCIAL_TITULO_RECEBER FROM ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER"
        " WHERE SEQUENCIAL_NOTA_SAIDA = :S ORDER BY SEQUENCIAL_TITULO_RECEBER");
    q.ParamByName("S")->SetValue(rtl::Variant(static_cast<long long>(nota)));
    q.Open();
    for (; !q.Eof(); q.Next()) ts.push_back(q.Fields()[0]->AsInteger());
    return ts;
  }
  std::string Situacoes(std::int64_t nota) {
    std::string s;
    for (auto t : Titulos(nota))
      s += Texto(banco.Db(),
                 "SELECT NVL(SITUACAO_DUPLICATA, '-') FROM ZELTA_FIN.TITULO_RECEBER"
                 " WHERE SEQUENCIAL_TITULO_RECEBER = :T",
                 {{"T", t}});
    return s;
  }
  // What the trade-bill action files: key 1 always, key 0 for this "FRIG" company.
  void Imprime(Rotina rotina, const std::vector<std::int64_t>& notas, bool chave0 = true) {
    hostdb::Exec(banco.Db(), "DELETE FROM ZELTA.CLAUSULA_IN WHERE CHAVE IN (0, 1)");
    for (auto n : notas) {
      hostdb::Exec(banco.Db(), "INSERT INTO ZELTA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (1, :N)",
                   {{"N", n}});
      if (chave0)
        hostdb::Exec(banco.Db(), "INSERT INTO ZELTA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, :N)",
                     {{"N", n}});
    }
    janela.VerificouCondEspeciais() = false;
    TF_Nota_Faturada* f = &janela;
    rotina(f);
  }
  std::string Enviado() {
    std::ifstream in(dispositivo, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  fs::path pasta, dispositivo;
  BancoArquivo banco;
  Impressora impressora;
  NotaFaturadaDupla janela{banco.Db()};
};

TEST_F(DuplicataTest, TwoHalvornBillsAreTheGoldenRawFileAndOnlyGeneratedOnesAreMarked) {
  auto nota = Nota();
  auto ts = Titulos(nota.Sequencial);
  // The first bill was printed before: printed again, its state kept.
  hostdb::Exec(banco.Db(),
               "UPDATE ZELTA_FIN.TITULO_RECEBER SET SITUACAO_DUPLICATA = 'I'"
               " WHERE SEQUENCIAL_TITULO_RECEBER = :T",
               {{"T", ts[0]}});
  EXPECT_EQ(Situacoes(nota.Sequencial), "IG");
  Imprime(ImprimeDuplicataHalvorn, {nota.Sequencial});
  std::string enviado = Enviado();
  EXPECT_EQ(print::EscPVisivel(enviado),
            print::EscPVisivel(testeimpressao::Gabarito("duplicata_halvorn.txt")));
  EXPECT_EQ(Situacoes(nota.Sequencial), "II");
  EXPECT_FALSE(banco.Db().InTransaction());
  // The run's file is not left behind.
  EXPECT_FALSE(janela.F().empty());
  EXPECT_FALSE(fs::exists(janela.F()));
  EXPECT_TRUE(impressora.mensagens.empty());
}

struct CasoVazio {
  Rotina rotina;
  const char* nome;
};

void PrintTo(const CasoVazio& c, std::ostream* os) {
  *os << c.nome;
}

class DuplicataVazia : public DuplicataTest, public ::testing::WithParamInterface<CasoVazio> {};

TEST_P(DuplicataVazia, AnEmptySelectionSendsNothing) {
  auto nota = Nota();
  // A company of another activity: key 0 stays empty.
  Imprime(GetParam().rotina, {nota.Sequencial}, false);
  EXPECT_FALSE(fs::exists(dispositivo));
  EXPECT_EQ(
      impressora.mensagens,
      std::vector<std::string>{"Nenhuma duplicata a imprimir para a(s) nota(s) selecionada(s)."});
  EXPECT_EQ(Situacoes(nota.Sequencial), "GG");
}

INSTANTIATE_TEST_SUITE_P(Duplicatas, DuplicataVazia,
                         ::testing::Values(CasoVazio{ImprimeDuplicataHalvorn, "Halvorn"},
                                           CasoVazio{ImprimeDuplicataVarnel, "Varnel"},
                                           CasoVazio{ImprimeDuplicataSalvenor, "Salvenor"}));

TEST_F(DuplicataTest, ARefusedRawOutputIsReportedAndMarksNothing) {
  auto nota = Nota();
  ::setenv("ZELTA_FILA_PRN", (pasta / "sem-pasta" / "impressora.prn").c_str(), 1);
  for (Rotina r : {ImprimeDuplicataHalvorn, ImprimeDuplicataVarnel}) {
    try {
      Imprime(r, {nota.Sequencial});
      ADD_FAILURE() << "a refused output must be reported";
    } catch (const rtl::Exception& e) {
      EXPECT_EQ(std::string(e.what()).rfind("Não foi possível enviar as duplicatas para a "
                                            "impressora; nenhuma foi marcada como impressa.",
                                            0),
                0u)
          << e.what();
    }
    EXPECT_EQ(Situacoes(nota.Sequencial), "GG");
    EXPECT_FALSE(fs::exists(janela.F()));
    EXPECT_FALSE(banco.Db().InTransaction());
  }
}

TEST_F(DuplicataTest, VarnelAndSalvenorPlaceTheirLinesAndSalvenorLeavesOutAnInvoiceWithoutTitles) {
  auto nota = Nota();
  auto semTitulos = Nota(1300, 0);
  Imprime(ImprimeDuplicataVarnel, {nota.Sequencial});
  std::string varnel = Enviado();
  fs::remove(dispositivo);
  EXPECT_EQ(Situacoes(nota.Sequencial), "II");
  hostdb::Exec(banco.Db(), "UPDATE ZELTA_FIN.TITULO_RECEBER SET SITUACAO_DUPLICATA = 'G'");
  Imprime(ImprimeDuplicataSalvenor, {nota.Sequencial, semTitulos.Sequencial});
  std::string salvenor = Enviado();
  EXPECT_EQ(Situacoes(nota.Sequencial), "GG");  // Salvenor marks nothing
  EXPECT_EQ(
      impressora.mensagens,
      std::vector<std::string>{"Nota(s) sem títulos a receber, sem duplicata impressa: 001300."});
  auto linhas = [](const std::string& bytes) {
    std::vector<std::string> l;
    std::istringstream in(bytes);
    for (std::string s; std::getline(in, s);) l.push_back(s.substr(0, s.size() - 1));
    return l;
  };
  auto v = linhas(varnel), s = linhas(salvenor);
  ASSERT_EQ(v.size(), 73u);
  ASSERT_EQ(s.size(), 73u);  // two bills of the invoice with titles, none of the other
  EXPECT_EQ(v[10], std::string(38, ' ') + "001234" + std::string(17, ' ') + "1.500,50" +
                       std::string(17, ' ') + "1234-1" + std::string(9, ' ') + "29/01/2024");
  EXPECT_EQ(v[17], std::string(47, ' ') + "Estrela" + std::string(11, ' ') + "RS" +
                       std::string(8, ' ') + "95880000");
  EXPECT_EQ(s[6], std::string(98, ' ') + "01/01/2024");
  // The address and the town padded to their boxes, the district after them.
  EXPECT_EQ(s[16],
            std::string(39, ' ') + "Rua das Flores 45" + std::string(66 - 17 + 10, ' ') + "Centro");
  EXPECT_EQ(s[17], std::string(39, ' ') + "Estrela" + std::string(62 - 7 + 3, ' ') + "RS" +
                       std::string(8, ' ') + "95880000");
  EXPECT_EQ(s[36 + 10], std::string(35, ' ') + "001234" + std::string(17, ' ') + "250,00" +
                            std::string(17, ' ') + "1234-2" + std::string(13, ' ') + "26/02/2024");
}

TEST(PalavrasDuplicata, TheWordsAreCutIntoThreePiecesOfTheirForm) {
  std::string cento50 = std::string(90, 'a') + std::string(60, 'b');
  auto bruto = duplicata::PalavrasDuplicata(cento50, 90, false);
  EXPECT_EQ(bruto, (std::vector<std::string>{std::string(90, 'A'), std::string(60, 'B'), ""}));
  std::string cem = std::string(86, 'c') + std::string(13, 'd') + "ã";
  auto texto = duplicata::PalavrasDuplicata(cem, 43, true);
  EXPECT_EQ(texto, (std::vector<std::string>{std::string(43, 'C'), std::string(43, 'C'),
                                             std::string(13, 'D') + "A " + std::string(28, '*')}));
  // Accented letters stay as they are in the raw form's words.
  EXPECT_EQ(duplicata::PalavrasDuplicata("três reais", 90, false)[0], "TRêS REAIS");
}

class DuplicataTexto : public DuplicataTest {
 protected:
  std::vector<print::TTextPage> Paginas() {
    std::vector<print::TTextPage> p;
    for (const auto& job : impressora.impressos) p.insert(p.end(), job.begin(), job.end());
    return p;
  }
  std::string Coluna(const print::TTextPage& p, int linha, int coluna, int n) {
    std::string l = Linha(p, linha);
    return l.size() >= static_cast<size_t>(coluna) ? l.substr(coluna - 1, n) : "";
  }
};

TEST_F(DuplicataTexto, LurvaneAsksTheSpecialConditionsOnceAndMarksWhatWasPrinted) {
  auto nota = Nota();
  auto ts = Titulos(nota.Sequencial);
  // The second title is due on its issue date.
  hostdb::Exec(banco.Db(),
               "UPDATE ZELTA_FIN.TITULO_RECEBER SET DATA_VENCIMENTO = DATA_EMISSAO,"
               " DATA_VENCIMENTO_ORIGINAL = DATA_EMISSAO WHERE SEQUENCIAL_TITULO_RECEBER = :T",
               {{"T", ts[1]}});
  hostdb::Exec(banco.Db(),
               "INSERT INTO ZELTA_FIN.TITULO_RECEBER_OBSERVACAO (ID_TITULO_RECEBER_OBSERVACAO,"
               " SEQUENCIAL_TITULO_RECEBER, OBSERVACAO1, OBSERVACAO2, OBSERVACAO3, OBSERVACAO4)"
               " VALUES (1, :T, '01', 'PARC', 'ENT', 12.5)",
               {{"T", ts[0]}});
  struct Caso {
    bool cancela;
    const char* condicoes;
  };
  for (Caso c :
       {Caso{false, ""}, Caso{true, "APOS VCTO COBRAR COMIS.DE PERMANEN.DE 5,00% AO MES"}}) {
    hostdb::Exec(banco.Db(), "UPDATE ZELTA_FIN.TITULO_RECEBER SET SITUACAO_DUPLICATA = 'G'");
    impressora.impressos.clear();
    impressora.setups = 0;
    impressora.cancelaSetup = 2;  // the second bill's set-up is cancelled
    testsupport::ScriptedDialogs dialogos;
    if (c.cancela)
      dialogos.Expect(vcl::DialogKind::InputBox, vcl::mrCancel, "");
    else
      dialogos.AnswerText("  ");
    Imprime(ImprimeDuplicataLurvane, {nota.Sequencial}, false);  // Lurvane reads key 1
    ASSERT_EQ(dialogos.Shown().size(), 1u);
    EXPECT_EQ(dialogos.Shown()[0].caption, "Condições Especiais");
    EXPECT_EQ(dialogos.Shown()[0].value, "5,00%");
    auto p = Paginas();
    ASSERT_EQ(p.size(), 1u) << c.cancela;
    // The page model keeps 80 cells a line, compressed text included: the
    // line starts at column 38 with what those cells hold.
    EXPECT_EQ(janela.CondEspeciais(), c.condicoes);
    EXPECT_EQ(rtl::Trim(Coluna(p[0], 14, 38, 43)),
              std::string(c.condicoes).substr(0, c.cancela ? 43 : 0));
    EXPECT_EQ(Coluna(p[0], 7, 56, 22), "01 DE JANEIRO DE 2024");
    EXPECT_EQ(Coluna(p[0], 11, 62, 10), "29/01/2024");
    EXPECT_EQ(rtl::Trim(Coluna(p[0], 11, 41, 10)), "1.500,50");
    EXPECT_EQ(Coluna(p[0], 20, 39, 18), "12.345.678/0001-95");
    // The title's observation row under its abatement line.
    EXPECT_EQ(Coluna(p[0], 14, 2, 25), "01 PARC    ENT      12,50");
    EXPECT_EQ(Coluna(p[0], 22, 38, 43).substr(0, 4), "MIL ");
    // Only the bill whose set-up was confirmed is marked.
    EXPECT_EQ(Situacoes(nota.Sequencial), "IG") << c.cancela;
  }
  // Both printed: the second shows "C/Apresen." for its due date.
  impressora.impressos.clear();
  impressora.cancelaSetup = 0;
  testsupport::ScriptedDialogs dialogos;
  dialogos.AnswerText("2%");
  Imprime(ImprimeDuplicataLurvane, {nota.Sequencial}, false);
  auto p = Paginas();
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(Coluna(p[1], 11, 62, 10), "C/Apresen.");
  EXPECT_EQ(janela.CondEspeciais(), "APOS VCTO COBRAR COMIS.DE PERMANEN.DE 2% AO MES");
  EXPECT_EQ(Coluna(p[1], 14, 38, 20), "APOS VCTO COBRAR COM");
  // compressed, the whole line fits the bill though it runs past the 80 columns
  EXPECT_NE(Linha(p[1], 14).find("PERMANEN.DE 2% AO MES"), std::string::npos);
  EXPECT_EQ(Situacoes(nota.Sequencial), "II");
}

TEST_F(DuplicataTexto, QuistalPrintsTheIndexedValueOrTheTitlesOwnAndRefusesInvoiceRows) {
  auto nota = Nota();
  auto ts = Titulos(nota.Sequencial);
  hostdb::Exec(banco.Db(),
               "INSERT INTO ZELTA_FIN.INDICE (CODIGO_INDICE, DESCRICAO) VALUES (90, 'UFR')");
  hostdb::Exec(banco.Db(),
               "INSERT INTO ZELTA_FIN.INDICE_VALOR (CODIGO_INDICE, DATA, VALOR)"
               " VALUES (90, :D, 2)",
               {{"D", rtl::TDateTime(45200)}});
  hostdb::Exec(banco.Db(),
               "UPDATE ZELTA_FIN.TITULO_RECEBER SET CODIGO_INDICE = 90"
               " WHERE SEQUENCIAL_TITULO_RECEBER = :T",
               {{"T", ts[1]}});
  hostdb::Exec(banco.Db(),
               "UPDATE ZELTA_FIN.TITULO_RECEBER SET DATA_VENCIMENTO = DATA_EMISSAO"
               " WHERE SEQUENCIAL_TITULO_RECEBER = :T",
               {{"T", ts[0]}});
  impressora.cancelaSetup = 1;  // its answer is not used
  Imprime(ImprimeDuplicataQuistal, {nota.Sequencial}, false);
  auto p = Paginas();
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(Coluna(p[0], 12, 30, 10), "  1.500,50");  // no index: its own value
  EXPECT_EQ(Coluna(p[0], 12, 53, 10), "C/Apresen.");
  EXPECT_EQ(Coluna(p[1], 12, 30, 10), "    500,00");  // 250,00 at index 2
  EXPECT_EQ(Coluna(p[1], 12, 53, 10), "26/02/2024");
  EXPECT_EQ(Coluna(p[1], 24, 28, 12), "QUINHENTOS R");
  EXPECT_EQ(Situacoes(nota.Sequencial), "GG");

  // An invoice without titles of a load with distribution orders: the
  // fallback's invoice rows are refused, nothing printed.
  auto semTitulos = Nota(1400, 0);
  hostdb::Exec(banco.Db(), "UPDATE ZELTA_FIN.REPRESENTANTE SET ID_TIPO_COMISSAO = 3");
  janela.Q_VerificaZavarudi().SetSQLText(
      "SELECT COUNT(1) QUANTIDADE FROM ZELTA_VEN.PEDIDO P, ZELTA_FIN.REPRESENTANTE R"
      " WHERE R.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE"
      "   AND P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO AND R.ID_TIPO_COMISSAO = 3");
  janela.CorrenteComCarga(semTitulos.Sequencial);
  impressora.impressos.clear();
  EXPECT_THROW(Imprime(ImprimeDuplicataQuistal, {semTitulos.Sequencial}, false), rtl::EAbort);
  EXPECT_TRUE(impressora.impressos.empty());
  ASSERT_EQ(impressora.mensagens.size(), 1u);
  EXPECT_EQ(impressora.mensagens[0].rfind("A(s) nota(s) selecionada(s) não possui(em) títulos", 0),
            0u);
}

TEST_F(DuplicataTexto, LurvaneAbatementAgreementDiscountAndTheRuralPropertysAddress) {
  auto nota = Nota();
  auto ts = Titulos(nota.Sequencial);
  // The first title: an abatement, a discount and an agreement instruction on
  // an order with an agreed discount, sold from a rural property.
  hostdb::Exec(banco.Db(),
               "UPDATE ZELTA_FIN.TITULO_RECEBER SET ABATIMENTO = 10, DESCONTO = 5"
               " WHERE SEQUENCIAL_TITULO_RECEBER = :T",
               {{"T", ts[0]}});
  hostdb::Exec(banco.Db(),
               "INSERT INTO ZELTA_FIN.INSTRUCAO_COBRANCA (CODIGO_INSTRUCAO_COBRANCA, DESCRICAO,"
               " CAMPO_MODIFICACAO) VALUES (77, 'ACORDO', 'A')");
  hostdb::Exec(banco.Db(),
               "INSERT INTO ZELTA_FIN.INSTRUCAO_TITULO (SEQUENCIAL_INSTRUCAO_RECEBER,"
               " SEQUENCIAL_TITULO_RECEBER, CODIGO_INSTRUCAO_COBRANCA)"
               " VALUES (ZELTA_FIN.SQ_INSTRUCAO_TITULO.NEXTVAL, :T, 77)",
               {{"T", ts[0]}});
  hostdb::Exec(banco.Db(),
               "INSERT INTO ZELTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO,"
               " SEQUENCIAL_PRODUTO, QUANTIDADE, DESCONTO_CONTRATUAL)"
               " VALUES (ZELTA_VEN.SQ_ITEM_PEDIDO.NEXTVAL, :P, 1, 1, 2)",
               {{"P", nota.Pedido}});
  hostdb::Exec(banco.Db(),
               "INSERT INTO ZELTA_COOP.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, NOME, ENDERECO,"
               " CIDADE, UF, CEP, INSCRICAO_PRODUTOR) VALUES (9101, 'SITIO', 'Linha Tres',"
               " 'Colinas', 'SC', '95895000', '1234567')");
  hostdb::Exec(banco.Db(),
               "INSERT INTO ZELTA_FIN.VENDA_PDV (ID_VENDA_PDV, ID_PROPRIEDADE_RURAL)"
               " VALUES (9201, 9101)");
  hostdb::Exec(banco.Db(),
               "UPDATE ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER SET ID_VENDA_PDV = 9201"
               " WHERE SEQUENCIAL_TITULO_RECEBER = :T",
               {{"T", ts[0]}});
  // The second: a discount with its date only.
  hostdb::Exec(banco.Db(),
               "UPDATE ZELTA_FIN.TITULO_RECEBER SET DESCONTO = 5, DATA_DESCONTO = :D"
               " WHERE SEQUENCIAL_TITULO_RECEBER = :T",
               {{"D", rtl::TDateTime(45300)}, {"T", ts[1]}});
  testsupport::ScriptedDialogs dialogos;
  dialogos.AnswerText("");
  Imprime(ImprimeDuplicataLurvane, {nota.Sequencial}, false);
  auto p = Paginas();
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(rtl::Trim(Linha(p[0], 13)), "R$ 10 REF. ACORDO COMERCIAL");
  EXPECT_EQ(Coluna(p[0], 16, 39, 10), "Linha Tres");
  EXPECT_EQ(Coluna(p[0], 17, 39, 7), "Colinas");
  EXPECT_EQ(Coluna(p[0], 17, 66, 8), "95895000");
  EXPECT_EQ(Coluna(p[0], 17, 77, 2), "SC");
  EXPECT_EQ(Coluna(p[0], 20, 66, 7), "1234567");
  EXPECT_EQ(Coluna(p[1], 13, 38, 1), "5");
  EXPECT_EQ(Coluna(p[1], 13, 60, 10), "09/01/2024");
  EXPECT_EQ(Coluna(p[1], 16, 39, 17), "Rua das Flores 45");
  EXPECT_EQ(Situacoes(nota.Sequencial), "II");
}

TEST_F(DuplicataTexto, ALurvaneBillShownInThePreviewIsNotMarked) {
  auto nota = Nota();
  impressora.preview = true;
  testsupport::ScriptedDialogs dialogos;
  dialogos.AnswerText("");
  Imprime(ImprimeDuplicataLurvane, {nota.Sequencial}, false);
  EXPECT_EQ(impressora.previstos.size(), 2u);
  EXPECT_TRUE(impressora.impressos.empty());
  EXPECT_EQ(Situacoes(nota.Sequencial), "GG");
}

// An invoice issued without an order, beside a counter sale's title whose link names neither
// invoice nor order: that title is no bill of the invoice, and an invoice of no title of its own
// is still told as such.
TEST_F(DuplicataTexto, ACounterSaleTitleIsNoBillOfAnInvoiceWithoutOrder) {
  auto nota = Nota();
  auto semTitulos = Nota(1300, 0);
  for (auto n : {nota.Sequencial, semTitulos.Sequencial}) {
    hostdb::Exec(banco.Db(),
                 "UPDATE ZELTA_MAT.NOTA_SAIDA SET SEQUENCIAL_PEDIDO = NULL"
                 " WHERE SEQUENCIAL_NOTA_SAIDA = :S",
                 {{"S", n}});
    hostdb::Exec(banco.Db(),
                 "UPDATE ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER SET SEQUENCIAL_PEDIDO = NULL"
                 " WHERE SEQUENCIAL_NOTA_SAIDA = :S",
                 {{"S", n}});
  }
  hostdb::Exec(banco.Db(), "INSERT INTO ZELTA_FIN.VENDA_PDV (ID_VENDA_PDV) VALUES (9301)");
  hostdb::Exec(banco.Db(),
               "INSERT INTO ZELTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA,"
               " NUMERO_TITULO, ID_ESPECIE_COBRANCA, VALOR, DATA_EMISSAO, DATA_VENCIMENTO,"
               " DATA_VENCIMENTO_ORIGINAL, CODIGO_CLIENTE, SITUACAO_DUPLICATA)"
               " SELECT 97301, CODIGO_EMPRESA, 'PDV-1', 1, 77, :E, :E, :E, CODIGO_CLIENTE, 'G'"
               " FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :S",
               {{"E", rtl::TDateTime(45292)}, {"S", nota.Sequencial}});
  hostdb::Exec(banco.Db(),
               "INSERT INTO ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER"
               " (ID_RELACIONAMENTO_TITULO_RECEB, SEQUENCIAL_TITULO_RECEBER, ID_VENDA_PDV)"
               " VALUES (97301, 97301, 9301)");
  auto balcao = [&] {
    return Texto(banco.Db(),
                 "SELECT SITUACAO_DUPLICATA FROM ZELTA_FIN.TITULO_RECEBER"
                 " WHERE SEQUENCIAL_TITULO_RECEBER = 97301");
  };

  Imprime(ImprimeDuplicataVarnel, {nota.Sequencial});
  std::string varnel = Enviado();
  EXPECT_EQ(std::count(varnel.begin(), varnel.end(), '\n'), 73);  // the invoice's two bills
  EXPECT_EQ(varnel.find("PDV-1"), std::string::npos);
  EXPECT_EQ(Situacoes(nota.Sequencial), "II");
  EXPECT_EQ(balcao(), "G");

  hostdb::Exec(banco.Db(), "UPDATE ZELTA_FIN.TITULO_RECEBER SET SITUACAO_DUPLICATA = 'G'");
  testsupport::ScriptedDialogs dialogos;
  dialogos.AnswerText("");
  Imprime(ImprimeDuplicataLurvane, {nota.Sequencial}, false);
  EXPECT_EQ(Paginas().size(), 2u);
  EXPECT_EQ(Situacoes(nota.Sequencial), "II");
  EXPECT_EQ(balcao(), "G");

  impressora.mensagens.clear();
  Imprime(ImprimeDuplicataSalvenor, {nota.Sequencial, semTitulos.Sequencial});
  EXPECT_EQ(
      impressora.mensagens,
      std::vector<std::string>{"Nota(s) sem títulos a receber, sem duplicata impressa: 001300."});
}

TEST_F(DuplicataTest, WithoutTitlesHalvornFallsBackToOneBillPerInstalmentAndMarksNothing) {
  auto nota = Nota(1777, 0);
  hostdb::Exec(banco.Db(),
               "INSERT INTO ZELTA_VEN.CONDICAO_PAGAMENTO (SEQUENCIAL_CONDICAO_PAGAMENTO,"
               " CODIGO_CONDICAO_PAGAMENTO, DESCRICAO) VALUES (9301, 9301, '30/60')");
  for (int k = 1; k <= 2; ++k)
    hostdb::Exec(banco.Db(),
                 "INSERT INTO ZELTA_VEN.PARCELA_CONDICAO (SEQUENCIAL_CONDICAO_PAGAMENTO, PARCELA,"
                 " QUANTIDADE_DIAS) VALUES (9301, :P, :D)",
                 {{"P", k}, {"D", 30 * k}});
  hostdb::Exec(banco.Db(),
               "UPDATE ZELTA_VEN.PEDIDO SET SEQUENCIAL_CONDICAO_PAGAMENTO = 9301"
               " WHERE SEQUENCIAL_PEDIDO = :P",
               {{"P", nota.Pedido}});
  hostdb::Exec(banco.Db(), "UPDATE ZELTA_FIN.REPRESENTANTE SET ID_TIPO_COMISSAO = 3");
  janela.Q_VerificaZavarudi().SetSQLText(
      "SELECT COUNT(1) QUANTIDADE FROM ZELTA_VEN.PEDIDO P, ZELTA_FIN.REPRESENTANTE R"
      " WHERE R.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE"
      "   AND P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO AND R.ID_TIPO_COMISSAO = 3");
  janela.CorrenteComCarga(nota.Sequencial);
  Imprime(ImprimeDuplicataHalvorn, {nota.Sequencial});
  std::string enviado = Enviado();
  EXPECT_EQ(std::count(enviado.begin(), enviado.end(), '\n'), 73);
  EXPECT_NE(enviado.find("001777" + std::string(17, ' ') + "400,00" + std::string(17, ' ') +
                         "1777" + std::string(9, ' ') + "31/01/2024"),
            std::string::npos);
  EXPECT_NE(enviado.find("1777" + std::string(9, ' ') + "01/03/2024"), std::string::npos);
  // The fallback stays the window's base for its later runs.
  EXPECT_EQ(janela.sql_impressao_duplicata(), janela.Q_DuplicataSemTitulo().Text());
}

}  // namespace
