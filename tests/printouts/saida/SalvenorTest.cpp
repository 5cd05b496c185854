// Salvenor's and Varnel's forms: the numbers of a run, a reprint and a preview
// that change nothing, the item area that refuses what would run into the
// observations, where the observations start and how they wrap, the discount
// summary, the IPI columns and the transport-service block.
#include <gtest/gtest.h>

#include <cstdlib>

#include "hostdb/Demo.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "printouts/saida/Layouts.h"
#include "tests/printouts/Fixtures.h"
#include "tests/printouts/NotaFaturadaDupla.h"

namespace {

using testeimpressao::BancoArquivo;
using testeimpressao::Impressora;
using testeimpressao::Linha;
using testeimpressao::Texto;

using Rotina = void (*)(TF_Nota_Faturada*&);

// Where a form prints its number: twice on every sheet.
struct Forma {
  const char* nome;
  Rotina rotina;
  int linha1, coluna1, linha2, coluna2;
};

void PrintTo(const Forma& f, std::ostream* os) {
  *os << f.nome;
}

const Forma kSalvenor{"Salvenor", ImprimeNotaSaidaSalvenor, 2, 88, 61, 86};
const Forma kVarnel{"Varnel", ImprimeNotaSaidaVarnel, 7, 148, 68, 107};

class SalvenorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    base = std::stoll(Texto(banco.Db(),
                            "SELECT SEQUENCIA_NOTA FROM ZELTA_MAT.NOTA_SAIDA_SEQUENCIA"
                            " WHERE CODIGO_EMPRESA = 1"));
  }
  hostdb::TNotaCriada Nota(int itens, const std::string& observacao = "",
                           const std::string& situacao = "F", std::int64_t numero = 0) {
    hostdb::TNotaDemo n;
    n.Itens = hostdb::ItensDemo(itens);
    n.ObservacaoCorpo = observacao;
    n.Situacao = situacao;
    n.NumeroNota = numero;
    return hostdb::CriaNotaDemo(banco.Db(), n);
  }
  // The pages of the run's one job.
  std::vector<print::TTextPage> Imprime(Rotina rotina, const std::vector<std::int64_t>& notas) {
    janela.Seleciona(notas);
    TF_Nota_Faturada* f = &janela;
    rotina(f);
    if (impressora.impressos.empty()) return {};
    EXPECT_EQ(impressora.impressos.size(), 1u);
    return impressora.impressos[0];
  }
  std::string Coluna(const print::TTextPage& p, int linha, int coluna, int n) {
    std::string l = Linha(p, linha);
    return l.size() >= static_cast<size_t>(coluna) ? l.substr(coluna - 1, n) : "";
  }
  // What a run may change of an invoice: its situation and number, its order's
  // print date, its titles and the company's last number.
  std::string Estado(const hostdb::TNotaCriada& n) {
    return Texto(banco.Db(),
                 "SELECT SITUACAO || '/' || NVL(TO_CHAR(NOTA_SAIDA), '-') FROM ZELTA_MAT.NOTA_SAIDA"
                 " WHERE SEQUENCIAL_NOTA_SAIDA = :S",
                 {{"S", n.Sequencial}}) +
           " " +
           Texto(banco.Db(),
                 "SELECT NVL(TO_CHAR(DATA_IMPRESSAO_NOTA, 'DD/MM/YYYY'), '-') FROM ZELTA_VEN.PEDIDO"
                 " WHERE SEQUENCIAL_PEDIDO = :P",
                 {{"P", n.Pedido}}) +
           " " + Titulos(n) + " " + Sequencia();
  }
  std::string Titulos(const hostdb::TNotaCriada& n) {
    return Texto(banco.Db(),
                 "SELECT MIN(T.NUMERO_TITULO) || ',' || MAX(T.NUMERO_TITULO)"
                 "  FROM ZELTA_FIN.TITULO_RECEBER T, ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER R"
                 " WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER"
                 "   AND R.SEQUENCIAL_PEDIDO = :P",
                 {{"P", n.Pedido}});
  }
  // The invoice's freight, the ICMS rate of freight to the client's town and
  // the company's print parameters.
  void Frete(const hostdb::TNotaCriada& n, double frete, double aliquota,
             const std::string& parametros) {
    hostdb::Exec(banco.Db(),
                 "UPDATE ZELTA_MAT.NOTA_SAIDA SET FRETE = :F WHERE SEQUENCIAL_NOTA_SAIDA = :S",
                 {{"F", frete}, {"S", n.Sequencial}});
    hostdb::Exec(banco.Db(),
                 "INSERT INTO ZELTA_VEN.FRETE_CIDADE (ID_FRETE_CIDADE, CODIGO_EMPRESA, CIDADE, UF,"
                 " TIPO_FRETE, FRETE, ALIQUOTA_ICMS) VALUES (1, 1, 'Estrela', 'RS', 1, 0, :A)",
                 {{"A", aliquota}});
    hostdb::Exec(banco.Db(), "UPDATE ZELTA_VEN.PARAMETROS SET " + parametros);
  }
  std::string Sequencia() {
    return Texto(banco.Db(),
                 "SELECT SEQUENCIA_NOTA FROM ZELTA_MAT.NOTA_SAIDA_SEQUENCIA"
                 " WHERE CODIGO_EMPRESA = 1");
  }
  std::string Gravada(std::int64_t s) {
    return Texto(banco.Db(),
                 "SELECT SITUACAO || '/' || NVL(TO_CHAR(NOTA_SAIDA), '-') FROM ZELTA_MAT.NOTA_SAIDA"
                 " WHERE SEQUENCIAL_NOTA_SAIDA = :S",
                 {{"S", s}});
  }
  void ExpectNumero(const Forma& f, const print::TTextPage& p, const std::string& numero) {
    EXPECT_EQ(Coluna(p, f.linha1, f.coluna1, 6), numero) << f.nome;
    EXPECT_EQ(Coluna(p, f.linha2, f.coluna2, 6), numero) << f.nome;
  }
  std::string Seis(long long n) { return rtl::FormatFloat("000000", static_cast<double>(n)); }

  long long base = 0;  // the company's last number
  BancoArquivo banco;
  Impressora impressora;
  NotaFaturadaDupla janela{banco.Db()};
};

class Formas : public SalvenorTest, public ::testing::WithParamInterface<Forma> {};

TEST_P(Formas, WithoutTypedNumbersTheInvoicesTakeTheCompanysNextNumbersInTurn) {
  const Forma& f = GetParam();
  auto a = Nota(2), b = Nota(3);
  auto paginas = Imprime(f.rotina, {a.Sequencial, b.Sequencial});
  ASSERT_EQ(paginas.size(), 2u);
  ExpectNumero(f, paginas[0], Seis(base + 1));
  ExpectNumero(f, paginas[1], Seis(base + 2));
  EXPECT_EQ(Gravada(a.Sequencial), "I/" + std::to_string(base + 1));
  EXPECT_EQ(Gravada(b.Sequencial), "I/" + std::to_string(base + 2));
  EXPECT_EQ(Sequencia(), std::to_string(base + 2));
  // The titles carry the invoice's number.
  EXPECT_EQ(Titulos(a), std::to_string(base + 1) + "-1," + std::to_string(base + 1) + "-2");
}

TEST_P(Formas, TypedNumbersStartAtTheOneTypedAndGoOnByOne) {
  const Forma& f = GetParam();
  auto a = Nota(2), b = Nota(2);
  janela.controla = 1;
  janela.numeroInicial = 3500;
  auto paginas = Imprime(f.rotina, {a.Sequencial, b.Sequencial});
  ASSERT_EQ(paginas.size(), 2u);
  ExpectNumero(f, paginas[0], "003500");
  ExpectNumero(f, paginas[1], "003501");
  EXPECT_EQ(Gravada(a.Sequencial), "I/3500");
  EXPECT_EQ(Gravada(b.Sequencial), "I/3501");
  EXPECT_EQ(janela.numeroInicial, 3502);
}

TEST_P(Formas, AReprintShowsItsOwnNumberAndChangesNothing) {
  const Forma& f = GetParam();
  auto impressa = Nota(2, "", "I", 1234);
  std::string antes = Estado(impressa);
  for (double controla : {0.0, 1.0}) {
    impressora.impressos.clear();
    janela.controla = controla;
    janela.numeroInicial = 3500;
    auto paginas = Imprime(f.rotina, {impressa.Sequencial});
    ASSERT_EQ(paginas.size(), 1u);
    ExpectNumero(f, paginas[0], "001234");
    EXPECT_EQ(Estado(impressa), antes) << controla;
    if (controla > 0) {
      EXPECT_EQ(janela.numeroInicial, 3500);  // no number consumed
    }
  }
}

TEST_P(Formas, APreviewShowsTheNumbersAndWritesNothing) {
  const Forma& f = GetParam();
  auto a = Nota(2), b = Nota(2);
  std::string ea = Estado(a), eb = Estado(b);
  janela.RDprint(0).OpcoesPreview.Preview = true;
  Imprime(f.rotina, {a.Sequencial, b.Sequencial});
  EXPECT_TRUE(impressora.impressos.empty());
  ASSERT_EQ(impressora.previstos.size(), 1u);
  ASSERT_EQ(impressora.previstos[0].size(), 2u);
  ExpectNumero(f, impressora.previstos[0][0], Seis(base + 1));
  ExpectNumero(f, impressora.previstos[0][1], Seis(base + 2));
  EXPECT_EQ(Estado(a), ea);
  EXPECT_EQ(Estado(b), eb);
}

TEST_P(Formas, ACancelledPrintDialogPrintsAndTakesNothing) {
  const Forma& f = GetParam();
  auto a = Nota(2);
  std::string antes = Estado(a);
  janela.confirmaDialogo = false;
  EXPECT_TRUE(Imprime(f.rotina, {a.Sequencial}).empty());
  EXPECT_TRUE(impressora.previstos.empty());
  EXPECT_EQ(Estado(a), antes);
}

// Thirteen item rows fill the area; a fourteenth would print where the
// observations and totals go: the invoice is refused and left as it was,
// the one before it stays printed.
TEST_P(Formas, TheFourteenthItemRowIsRefused) {
  const Forma& f = GetParam();
  auto cheia = Nota(13);
  auto paginas = Imprime(f.rotina, {cheia.Sequencial});
  ASSERT_EQ(paginas.size(), 1u);
  int ultima = f.rotina == kSalvenor.rotina ? 35 : 40;
  EXPECT_NE(Linha(paginas[0], ultima).find("PRODUTO 13"), std::string::npos);

  impressora.impressos.clear();
  auto antes = Nota(2), longa = Nota(14);
  std::string estado = Estado(longa);
  EXPECT_THROW(Imprime(f.rotina, {antes.Sequencial, longa.Sequencial}), rtl::EAbort);
  EXPECT_EQ(impressora.mensagens,
            std::vector<std::string>{"A nota possui mais itens que o permitido!"});
  ASSERT_EQ(impressora.impressos.size(), 1u);
  EXPECT_EQ(impressora.impressos[0].size(), 1u);
  EXPECT_EQ(Gravada(antes.Sequencial), "I/" + std::to_string(base + 2));
  std::string depois = Estado(longa);
  EXPECT_EQ(depois.substr(0, depois.rfind(' ')), estado.substr(0, estado.rfind(' ')));
  EXPECT_EQ(Sequencia(), std::to_string(base + 2));
}

INSTANTIATE_TEST_SUITE_P(SalvenorVarnel, Formas, ::testing::Values(kSalvenor, kVarnel),
                         [](const auto& info) { return std::string(info.param.nome); });

// ------------------------------------------------------------------ Salvenor

struct CasoInicio {
  int itens;
  int primeira;  // the first observation line
};

void PrintTo(const CasoInicio& c, std::ostream* os) {
  *os << c.itens << " itens";
}

class InicioObservacoes : public SalvenorTest, public ::testing::WithParamInterface<CasoInicio> {};

TEST_P(InicioObservacoes, SalvenorStartsTheObservationsByTheItemCount) {
  const CasoInicio& c = GetParam();
  auto nota = Nota(c.itens, "OBSERVACAO DO CORPO");
  auto paginas = Imprime(ImprimeNotaSaidaSalvenor, {nota.Sequencial});
  ASSERT_EQ(paginas.size(), 1u);
  const auto& p = paginas[0];
  EXPECT_EQ(Linha(p, c.primeira), std::string(10, ' ') + "OBSERVACAO DO CORPO");
  char ultimo[16];
  std::snprintf(ultimo, sizeof ultimo, "PRODUTO %02d", c.itens);
  EXPECT_EQ(Coluna(p, 22 + c.itens, 7, 10), ultimo);
  for (int l = 22 + c.itens + 1; l < c.primeira; ++l) EXPECT_EQ(Linha(p, l), "") << l;
}

INSTANTIATE_TEST_SUITE_P(Salvenor, InicioObservacoes,
                         ::testing::Values(CasoInicio{9, 34}, CasoInicio{10, 33},
                                           CasoInicio{11, 35}, CasoInicio{12, 35},
                                           CasoInicio{13, 36}));

TEST_F(SalvenorTest, ABodyObservationOf130CharactersWrapsOnThreeLinesOfAtMost61) {
  std::string texto = "palavras00";
  for (int k = 1; k <= 12; ++k) texto += (k < 10 ? " palavra0" : " palavra") + std::to_string(k);
  ASSERT_EQ(texto.size(), 130u);
  auto nota = Nota(3, texto);
  auto paginas = Imprime(ImprimeNotaSaidaSalvenor, {nota.Sequencial});
  ASSERT_EQ(paginas.size(), 1u);
  std::string junto;
  for (int l = 34; l <= 36; ++l) {
    std::string linha = Linha(paginas[0], l);
    ASSERT_GT(linha.size(), 10u) << l;
    EXPECT_EQ(linha.substr(0, 10), std::string(10, ' ')) << l;
    EXPECT_LE(linha.size() - 10, 61u) << l;
    EXPECT_NE(linha.back(), ' ') << l;
    junto += (junto.empty() ? "" : " ") + linha.substr(10);
  }
  EXPECT_EQ(junto, texto);  // broken at blanks only
  EXPECT_EQ(Linha(paginas[0], 37), "");
}

TEST_F(SalvenorTest, ObservationsThatWouldReachTheTotalsAreRefused) {
  // Nine rows leave lines 34 to 39 when the invoice has no observation of its
  // own on line 38: six wrapped lines fit, a seventh does not.
  std::string palavras;
  for (int k = 0; k < 6; ++k) palavras += std::string(60, static_cast<char>('A' + k)) + " ";
  auto cabe = Nota(9, palavras);
  auto paginas = Imprime(ImprimeNotaSaidaSalvenor, {cabe.Sequencial});
  ASSERT_EQ(paginas.size(), 1u);
  EXPECT_EQ(Coluna(paginas[0], 39, 11, 3), "FFF");
  auto demais = Nota(9, palavras + "G");
  EXPECT_THROW(Imprime(ImprimeNotaSaidaSalvenor, {demais.Sequencial}), rtl::EAbort);
  EXPECT_EQ(impressora.mensagens,
            std::vector<std::string>{"A nota possui mais itens que o permitido!"});
  EXPECT_EQ(Gravada(demais.Sequencial), "F/-");
}

TEST_F(SalvenorTest, WithFreightPrintedTheSummaryLeavesTheFreightOutAndShowsItApart) {
  auto nota = Nota(2);
  Frete(nota, 100, 12, "IMPRIME_FRETE_NOTA = 1");
  auto paginas = Imprime(ImprimeNotaSaidaSalvenor, {nota.Sequencial});
  ASSERT_EQ(paginas.size(), 1u);
  const auto& p = paginas[0];
  EXPECT_EQ(Coluna(p, 52, 2, 41), "Nat Op Base Calc ICMS  Valor do ICMS Aliq");
  // 400,00 of base and 48,00 of ICMS less the freight and its 12 %.
  EXPECT_EQ(Coluna(p, 53, 11, 12), "      300,00");
  EXPECT_EQ(Coluna(p, 53, 24, 9), "TRIBUTADA");
  EXPECT_EQ(Coluna(p, 53, 49, 12), "       36,00");
  EXPECT_EQ(Coluna(p, 53, 66, 5), "12,00");
  EXPECT_EQ(Coluna(p, 54, 2, 26), "Base de Calculo do Frete: ");  // accents transliterated
  EXPECT_EQ(Coluna(p, 54, 31, 12), "      100,00");
  EXPECT_EQ(Coluna(p, 54, 57, 12), "ICMS Frete: ");
  EXPECT_EQ(Coluna(p, 54, 73, 5), "12,00");
  EXPECT_EQ(Coluna(p, 42, 14, 6), "100,00");
}

TEST_F(SalvenorTest, APositiveBaseShareWithFreightPrintsTheTransportServiceBlock) {
  auto nota = Nota(2);
  Frete(nota, 200, 12, "IMPRIME_FRETE_NOTA = 1, PERCENTUAL_BASE = 80");
  auto paginas = Imprime(ImprimeNotaSaidaSalvenor, {nota.Sequencial});
  ASSERT_EQ(paginas.size(), 1u);
  const auto& p = paginas[0];
  const std::string margem(4, ' ');
  EXPECT_EQ(Linha(p, 52), " SERVICO DE TRANSPORTE(CONV.ICMS No 25/90 CLAUSULA 2a)");
  EXPECT_EQ(Linha(p, 53), margem + "VALOR DA PRESTACAO R$        " + "      200,00");
  EXPECT_EQ(Linha(p, 54), margem + "BASE DE CALCULO    R$        " + "      160,00");
  EXPECT_EQ(Linha(p, 55), margem + "ICMS A SER RETIDO  R$        " + "       19,20");
}

// Each form's calculation methods take the item statement of method C, which
// takes the item's discount off its total.
struct CasoMetodo {
  Rotina rotina;
  const char* metodo;
  const char* total;
};

void PrintTo(const CasoMetodo& c, std::ostream* os) {
  *os << c.metodo;
}

class Metodos : public SalvenorTest, public ::testing::WithParamInterface<CasoMetodo> {};

TEST_P(Metodos, TheCalculationMethodChoosesTheItemStatement) {
  const CasoMetodo& c = GetParam();
  hostdb::Exec(banco.Db(), "UPDATE ZELTA.CONFIG_ZELTA SET CALCULO_FATURAMENTO = :M",
               {{"M", std::string(c.metodo)}});
  auto a = Nota(1), b = Nota(1);
  hostdb::Exec(banco.Db(),
               "UPDATE ZELTA_VEN.ITEM_SAIDA_PRODUTO SET DESCONTO = 10"
               " WHERE SEQUENCIAL_NOTA_SAIDA IN (:A, :B)",
               {{"A", a.Sequencial}, {"B", b.Sequencial}});
  auto paginas = Imprime(c.rotina, {a.Sequencial, b.Sequencial});
  ASSERT_EQ(paginas.size(), 2u);
  bool salvenor = c.rotina == kSalvenor.rotina;
  for (const auto& p : paginas)  // the later invoice of the run too
    EXPECT_EQ(rtl::Trim(Coluna(p, salvenor ? 23 : 28, salvenor ? 83 : 147, 10)), c.total);
}

INSTANTIATE_TEST_SUITE_P(
    SalvenorVarnel, Metodos,
    ::testing::Values(CasoMetodo{ImprimeNotaSaidaSalvenor, "METODO_J", "180,00"},
                      CasoMetodo{ImprimeNotaSaidaSalvenor, "METODO_C", "200,00"},
                      CasoMetodo{ImprimeNotaSaidaVarnel, "METODO_C", "180,00"},
                      CasoMetodo{ImprimeNotaSaidaVarnel, "METODO_F", "180,00"},
                      CasoMetodo{ImprimeNotaSaidaVarnel, "METODO_J", "200,00"}));

// -------------------------------------------------------------------- Varnel

TEST_F(SalvenorTest, VarnelMovesTheColumnsForTheIpiAndShowsItsRateAndAmount) {
  auto nota = Nota(1);
  hostdb::Exec(banco.Db(),
               "UPDATE ZELTA_VEN.ITEM_SAIDA_PRODUTO SET ALIQUOTA_IPI = 5, VALOR_IPI = 10"
               " WHERE SEQUENCIAL_NOTA_SAIDA = :S",
               {{"S", nota.Sequencial}});
  auto sem = Imprime(ImprimeNotaSaidaVarnel, {nota.Sequencial});
  ASSERT_EQ(sem.size(), 1u);
  EXPECT_EQ(Coluna(sem[0], 28, 147, 10), "    200,00");
  EXPECT_EQ(Coluna(sem[0], 28, 159, 5), "12,00");

  hostdb::Exec(banco.Db(), "UPDATE ZELTA_VEN.PARAMETROS SET IMPRIME_IPI_NOTA = 1");
  hostdb::Exec(banco.Db(),
               "UPDATE ZELTA_MAT.NOTA_SAIDA SET SITUACAO = 'F' WHERE SEQUENCIAL_NOTA_SAIDA = :S",
               {{"S", nota.Sequencial}});
  impressora.impressos.clear();
  auto com = Imprime(ImprimeNotaSaidaVarnel, {nota.Sequencial});
  ASSERT_EQ(com.size(), 1u);
  EXPECT_EQ(Coluna(com[0], 28, 127, 10), "    200,00");
  EXPECT_EQ(Coluna(com[0], 28, 142, 5), "12,00");
  EXPECT_EQ(Coluna(com[0], 28, 148, 4), "5,00");
  EXPECT_EQ(Coluna(com[0], 28, 154, 8), "   10,00");
  EXPECT_EQ(Coluna(com[0], 26, 65, 3), "NCM");
}

TEST_F(SalvenorTest, VarnelPrintsTheDiscountSummaryUnderTheItemsAndTheObservationsAfterIt) {
  auto nota = Nota(5, "OBSERVACAO DO CORPO");
  hostdb::Exec(banco.Db(),
               "UPDATE ZELTA_VEN.PEDIDO SET DESCONTO_PROMOCIONAL = 5 WHERE SEQUENCIAL_PEDIDO = :P",
               {{"P", nota.Pedido}});
  hostdb::Exec(banco.Db(),
               "UPDATE ZELTA_MAT.NOTA_SAIDA SET VALOR_TOTAL = 950 WHERE SEQUENCIAL_NOTA_SAIDA = :S",
               {{"S", nota.Sequencial}});
  auto paginas = Imprime(ImprimeNotaSaidaVarnel, {nota.Sequencial});
  ASSERT_EQ(paginas.size(), 1u);
  const auto& p = paginas[0];
  EXPECT_EQ(Coluna(p, 35, 121, 18), "SUBTOTAL.........:");
  EXPECT_EQ(Coluna(p, 35, 147, 10), "  1.000,00");
  EXPECT_EQ(Coluna(p, 36, 121, 18), "DESCONTO (5,00%) :");
  EXPECT_EQ(Coluna(p, 36, 147, 10), "     50,00");
  EXPECT_EQ(Coluna(p, 37, 147, 17), ".................");
  EXPECT_EQ(Coluna(p, 38, 121, 18), "VALOR TOTAL......:");
  EXPECT_EQ(Coluna(p, 38, 147, 10), "    950,00");
  EXPECT_EQ(Linha(p, 34).size(), 0u);
  EXPECT_EQ(Coluna(p, 39, 9, 19), "OBSERVACAO DO CORPO");
}

TEST_F(SalvenorTest, VarnelTransportServiceInTheCompanysStateHasNoBaseNorRetainedIcms) {
  ::setenv("ZELTA_RESPONSAVEL_ICMS_VARNEL", "ICMS DE RESPONSABILIDADE DE ZORVEL LTDA", 1);
  auto nota = Nota(2);
  Frete(nota, 200, 12, "IMPRIME_FRETE_NOTA = 1, PERCENTUAL_BASE = 80");
  auto paginas = Imprime(ImprimeNotaSaidaVarnel, {nota.Sequencial});
  ::unsetenv("ZELTA_RESPONSAVEL_ICMS_VARNEL");
  ASSERT_EQ(paginas.size(), 1u);
  const auto& p = paginas[0];
  EXPECT_EQ(Coluna(p, 57, 10, 53), "SERVICO DE TRANSPORTE(CONV.ICMS No 25/90 CLAUSULA 2a)");
  EXPECT_EQ(Coluna(p, 58, 10, 41), std::string("VALOR DA PRESTACAO R$        ") + "      200,00");
  EXPECT_EQ(Coluna(p, 59, 10, 39), "ICMS DE RESPONSABILIDADE DE ZORVEL LTDA");
  EXPECT_EQ(Coluna(p, 60, 10, 20), "FAVOR DEVOLVER O CAN");
  EXPECT_EQ(Coluna(p, 61, 10, 13), "Pedido No. - ");
}

TEST_F(SalvenorTest, VarnelTransportServiceToAnotherStateRetainsTheIcms) {
  ::setenv("ZELTA_RESPONSAVEL_ICMS_VARNEL", "ICMS DE RESPONSABILIDADE DE ZORVEL LTDA", 1);
  auto nota = Nota(2);
  Frete(nota, 200, 12, "IMPRIME_FRETE_NOTA = 1, PERCENTUAL_BASE = 80");
  // Sent to another state, with freight paid by the client.
  hostdb::Exec(banco.Db(),
               "UPDATE ZELTA_MAT.NOTA_SAIDA SET UF = 'SC', TIPO_FRETE = 'F'"
               " WHERE SEQUENCIAL_NOTA_SAIDA = :S",
               {{"S", nota.Sequencial}});
  auto paginas = Imprime(ImprimeNotaSaidaVarnel, {nota.Sequencial});
  ::unsetenv("ZELTA_RESPONSAVEL_ICMS_VARNEL");
  ASSERT_EQ(paginas.size(), 1u);
  const auto& p = paginas[0];
  const std::string margem(9, ' ');
  EXPECT_EQ(Linha(p, 59), margem + "BASE DE CALCULO    R$        " + "      160,00");
  EXPECT_EQ(Linha(p, 60), margem + "ICMS A SER RETIDO  R$        " + "       19,20");
  EXPECT_EQ(Linha(p, 61), "");  // no responsibility line for freight paid by the client
  EXPECT_EQ(Coluna(p, 62, 10, 20), "FAVOR DEVOLVER O CAN");
}

TEST_F(SalvenorTest, VarnelIcmsBoxesNoticesAndLinesOfTheCompany) {
  hostdb::CriaEmpresaDemo(banco.Db(), 6, "Varnel Química Ltda", "AGRI", 600);
  hostdb::CriaEmpresaDemo(banco.Db(), 71, "Varnel Saneantes Ltda", "SOAP", 7100);
  hostdb::CriaEmpresaDemo(banco.Db(), 60, "Varnel Distribuidora Ltda", "AGRI", 6000);
  struct Caso {
    int empresa;
    bool substituicao;  // an ICMS line of tax substitution
    const char* base;   // the ICMS base box
    int favor;          // the line of the stub request
    const char* antes;  // the line above it, from column 10; "": the summary's row
  };
  const std::string kResumo = "5101        400,00 TRIBUTADA                       48,00     12,00";
  for (const Caso& c :
       {Caso{1, false, "400,00", 59, ""}, Caso{1, true, "0,00", 59, ""},
        Caso{71, true, "400,00", 62, "DO RICMS."},
        Caso{6, false, "400,00", 60, "BASE ICMS(R$ 400,00)"}, Caso{60, false, "400,00", 59, ""}}) {
    hostdb::TNotaDemo n;
    n.Empresa = c.empresa;
    n.Itens = hostdb::ItensDemo(2);
    auto nota = hostdb::CriaNotaDemo(banco.Db(), n);
    if (c.substituicao)
      hostdb::Exec(banco.Db(),
                   "INSERT INTO ZELTA_FIS.TRIBUTACAO_SAIDA (ID_TRIBUTACAO_SAIDA,"
                   " SEQUENCIAL_NOTA_SAIDA, CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO,"
                   " CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_DEBITADO)"
                   " VALUES (ZELTA_FIS.SQ_TRIBUTACAO_SAIDA.NEXTVAL, :S, 2, 1, 5101, 500, 17, 85)",
                   {{"S", nota.Sequencial}});
    impressora.impressos.clear();
    auto paginas = Imprime(ImprimeNotaSaidaVarnel, {nota.Sequencial});
    ASSERT_EQ(paginas.size(), 1u) << c.empresa;
    const auto& p = paginas[0];
    EXPECT_EQ(rtl::Trim(Coluna(p, 45, 26, 14)), c.base) << c.empresa;
    EXPECT_EQ(rtl::Trim(Coluna(p, 45, 85, 14)), c.substituicao ? "500,00" : "0,00") << c.empresa;
    EXPECT_EQ(Coluna(p, c.favor, 10, 20), "FAVOR DEVOLVER O CAN") << c.empresa;
    EXPECT_EQ(rtl::Trim(Coluna(p, c.favor - 1, 10, 80)), *c.antes ? c.antes : kResumo) << c.empresa;
    std::string pedido = "Pedido No. - " + Texto(banco.Db(),
                                                 "SELECT NUMERO_PEDIDO FROM ZELTA_VEN.PEDIDO"
                                                 " WHERE SEQUENCIAL_PEDIDO = :P",
                                                 {{"P", nota.Pedido}});
    EXPECT_EQ(Coluna(p, c.favor + 1, 10, static_cast<int>(pedido.size())), pedido) << c.empresa;
    EXPECT_EQ(rtl::Trim(Linha(p, 69)), c.empresa == 60 ? pedido : "") << c.empresa;
  }
}

}  // namespace
