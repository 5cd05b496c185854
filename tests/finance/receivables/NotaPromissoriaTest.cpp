// The promissory notes of key list 0: two notes, each with what it settled; the due date and
// the amount in words on two lines filled with " *"; a note that settled nothing still shows
// its list line. One host database for the program.
#include <string>
#include <vector>

#include "finance/receivables/U_RRelatorioNotaPromissoria.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/U_ZELTA.h"
#include "hostdb/StandIns.h"
#include "platform/print/ReportRender.h"
#include "platform/vcl/Vcl.h"
#include "tests/support/HostDatabase.h"
#include "tests/support/Screenshot.h"

namespace {

class NotaPromissoria : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    host_ = new testsupport::HostDatabase();
    data::TDatabase& db = host_->Db();
    auto exec = [&db](const std::string& sql, hostdb::Binds b = {}) { hostdb::Exec(db, sql, b); };
    exec(
        "INSERT INTO ZELTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CNPJ, CIDADE, UF)"
        " VALUES (1, 'Frigorífico Vale do Taquari Ltda', '87412356000110', 'Estrela', 'RS')");
    exec(
        "INSERT INTO ZELTA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, CGC, INSCRICAO_ESTADUAL,"
        " ENDERECO, NUMERO, BAIRRO, CIDADE, UF) VALUES (10, 'Supermercados Serrano Ltda',"
        " '91234567000155', '0960012346', 'Rua Júlio de Castilhos', '120', 'Centro', 'Lajeado',"
        " 'RS')");
    for (auto [titulo, numero, valor, vencimento] :
         {std::tuple{1, "DUP-001", 300.0, rtl::EncodeDate(2026, 3, 10)},
          std::tuple{2, "DUP-002", 200.0, rtl::EncodeDate(2026, 3, 12)},
          std::tuple{11, "NP-011", 500.0, rtl::EncodeDate(2026, 4, 15)},
          std::tuple{12, "NP-012", 1234567.89, rtl::EncodeDate(2026, 5, 20)}})
      exec(
          "INSERT INTO ZELTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA,"
          " NUMERO_TITULO, VALOR, CODIGO_CLIENTE, DATA_VENCIMENTO, DATA_EMISSAO)"
          " VALUES (:T, 1, :N, :V, 10, :D, :E)",
          {{"T", titulo},
           {"N", std::string(numero)},
           {"V", valor},
           {"D", vencimento},
           {"E", rtl::EncodeDate(2026, 3, 16)}});
    // Note 11 settled titles 1 and 2; note 12 settled nothing.
    for (auto [id, titulo, liquido] : {std::tuple{101, 1, 300.0}, std::tuple{102, 2, 200.0}}) {
      exec(
          "INSERT INTO ZELTA_FIN.RECEBIMENTO_TITULO (SEQUENCIAL_MOVIMENTO_BANCARIO,"
          " SEQUENCIAL_TITULO_RECEBER, ID_RECEBIMENTO_TITULO, VALOR_LIQUIDO)"
          " VALUES (1, :T, :I, :L)",
          {{"T", titulo}, {"I", id}, {"L", liquido}});
      exec(
          "INSERT INTO ZELTA_FIN.LINK_RECEBIMENTO_NOTA (SEQUENCIAL_TITULO_RECEBER,"
          " ID_RECEBIMENTO_TITULO) VALUES (11, :I)",
          {{"I", id}});
    }
  }
  static void TearDownTestSuite() {
    delete host_;
    host_ = nullptr;
  }
  NotaPromissoria() { SetDatabase1(&host_->Db()); }
  ~NotaPromissoria() override { SetDatabase1(nullptr); }

  // The texts laid out from the element of that name, page after page.
  static std::vector<std::string> Textos(const print::TReportDocument& doc,
                                         const std::string& nome) {
    std::vector<std::string> r;
    for (const print::TReportPage& p : doc.Pages)
      for (const print::TReportItem& i : p.Items)
        if (i.Name == nome) r.push_back(i.Text);
    return r;
  }
  static bool TerminaComAsteriscos(const std::string& s) {
    return s.size() >= 3 && s.substr(s.size() - 3) == "* *";
  }

  static testsupport::HostDatabase* host_;
};

testsupport::HostDatabase* NotaPromissoria::host_ = nullptr;

TEST_F(NotaPromissoria, DuasNotasComOQueCadaUmaLiquidou) {
  LimpaClausulaIn(0);
  for (double t : {12.0, 11.0}) InsereClausulaIn(0, rtl::Variant(t));
  std::unique_ptr<TF_RRelatorioNotaPromissoria> r(
      vcl::Create<TF_RRelatorioNotaPromissoria>(nullptr));
  r->Q_Relatorio->Close();
  r->Q_Relatorio->Open();
  const print::TReportDocument doc = r->Prepara();
  ASSERT_FALSE(doc.Pages.empty());
  EXPECT_DOUBLE_EQ(doc.Pages[0].Width, 210.08);
  EXPECT_DOUBLE_EQ(doc.Pages[0].Height, 137.58);
  EXPECT_EQ(Textos(doc, "NUMERO_TITULO"), (std::vector<std::string>{"NP-011", "NP-012"}));
  EXPECT_EQ(Textos(doc, "VALOR"), (std::vector<std::string>{"R$500,00", "R$1.234.567,89"}));
  EXPECT_EQ(Textos(doc, "MES_VENCIMENTO"), (std::vector<std::string>{"Abril", "Maio"}));
  EXPECT_EQ(Textos(doc, "DIA_VENCIMENTO"), (std::vector<std::string>{"15", "20"}));
  EXPECT_EQ(Textos(doc, "DATA_EMISSAO"),
            (std::vector<std::string>{"Estrela/RS, 16/03/2026", "Estrela/RS, 16/03/2026"}));
  EXPECT_EQ(Textos(doc, "RG_CLIENTE")[0], "RG: 0960012346");
  EXPECT_EQ(Textos(doc, "ENDERECO_CLIENTE")[0], "Rua Júlio de Castilhos 120 - Centro - Lajeado/RS");
  // The date in words, then only " *" on the second line.
  const std::vector<std::string> data1 = Textos(doc, "Linha1ExtensoData");
  const std::vector<std::string> data2 = Textos(doc, "Linha2ExtensoData");
  ASSERT_EQ(data1.size(), 2u);
  EXPECT_EQ(
      data1[0].rfind("quinze dia(s) do mês de Abril do ano de dois mil e vinte e seis * *", 0), 0u);
  EXPECT_TRUE(TerminaComAsteriscos(data1[0]));
  EXPECT_EQ(data2[0].rfind("* * *", 0), 0u);
  EXPECT_TRUE(TerminaComAsteriscos(data2[0]));
  // A long amount goes on to the second line, which ends filled too.
  const std::vector<std::string> valor1 = Textos(doc, "Linha1ValorExtenso");
  const std::vector<std::string> valor2 = Textos(doc, "Linha2ValorExtenso");
  ASSERT_EQ(valor2.size(), 2u);
  EXPECT_EQ(valor1[0].rfind("quinhentos reais * *", 0), 0u);
  EXPECT_EQ(valor1[1].rfind("um milhão", 0), 0u);
  EXPECT_EQ(valor2[1].find('*'), valor2[1].find(" * *") + 1) << valor2[1];
  EXPECT_NE(valor2[1].rfind("centavos * *"), std::string::npos) << valor2[1];
  EXPECT_TRUE(TerminaComAsteriscos(valor1[1]));
  EXPECT_TRUE(TerminaComAsteriscos(valor2[1]));
  // Note 11's list, the label on its first line only; note 12's one empty line with the label.
  EXPECT_EQ(Textos(doc, "Lista_NUMERO_TITULO"),
            (std::vector<std::string>{"DUP-001", "DUP-002", ""}));
  EXPECT_EQ(Textos(doc, "Lista_VALOR"), (std::vector<std::string>{"300,00", "200,00", ""}));
  EXPECT_EQ(Textos(doc, "Lista_VALOR_LIQUIDO"), (std::vector<std::string>{"300,00", "200,00", ""}));
  EXPECT_EQ(Textos(doc, "lbReferente").size(), 2u);
  EXPECT_EQ(Textos(doc, "lbValorTitulo").size(), 2u);
  testsupport::Screenshot(doc.Pages[0], "nota_promissoria");
}

}  // namespace
