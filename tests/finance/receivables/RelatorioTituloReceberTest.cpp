// The manual title's approval report: one attachment per title, its PDF's text, no file left
// behind, and a failure that leaves neither a row nor the caller's work committed.
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "tests/finance/receivables/TituloReceberFixture.h"
#include "tests/platform/print/CommandOutput.h"

namespace {

class RelatorioTituloReceber : public TituloReceberTest {
 protected:
  bool PastaVazia() { return tmp_.Vazia(); }
  std::string TextoPdf(const rtl::Bytes& pdf) {
    // Beside this test's own folder: tests running at the same time never share the file.
    const std::string arquivo = pasta + ".pdf";
    {
      std::ofstream f(arquivo, std::ios::binary);
      f.write(reinterpret_cast<const char*>(pdf.data()), static_cast<std::streamsize>(pdf.size()));
    }
    std::string texto = CommandOutput("pdftotext -layout '" + arquivo + "' -");
    std::filesystem::remove(arquivo);
    return texto;
  }
  TPastaTemporariaTeste tmp_{"zelta-receber"};
  const std::string pasta = tmp_.Caminho();
};

TEST_F(RelatorioTituloReceber, SendingTwiceKeepsOneAttachmentWithTheNewerReport) {
  const std::int64_t titulo = Titulo(1, "M-77", 10, 1234.5);
  Exec(
      "UPDATE ZELTA_FIN.TITULO_RECEBER SET CODIGO_REPRESENTANTE = 70, OBSERVACAO = :O"
      " WHERE SEQUENCIAL_TITULO_RECEBER = :T",
      {{"O", "Venda de balcão aprovada pela gerência"}, {"T", titulo}});
  TF_Titulo_Receber_Novo* j = Lista();
  const rtl::TDateTime hoje = rtl::DateOf(host_.Clock());
  j->GeraRelatorio(true, hoje, static_cast<double>(titulo));
  EXPECT_TRUE(PastaVazia());
  const std::string primeiro = Scalar(
                                   "SELECT NOME_RELATORIO FROM ZELTA_FIN.TITULO_RECEBER_ANEXO"
                                   " WHERE SEQUENCIAL_TITULO_RECEBER = :T",
                                   {{"T", titulo}})
                                   .AsString();
  EXPECT_EQ(primeiro, "TR" + std::to_string(titulo) + "_16032026_093000.PDF");

  host_.AdvanceClock(1.0 / 24);
  Exec("UPDATE ZELTA_FIN.TITULO_RECEBER SET VALOR = 2000 WHERE SEQUENCIAL_TITULO_RECEBER = :T",
       {{"T", titulo}});
  j->GeraRelatorio(true, hoje, static_cast<double>(titulo));
  EXPECT_TRUE(PastaVazia());
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM ZELTA_FIN.TITULO_RECEBER_ANEXO"), 1);
  data::TQuery q(&db());
  q.SetSQLText(
      "SELECT NOME_RELATORIO, RELATORIO_APROVACAO FROM ZELTA_FIN.TITULO_RECEBER_ANEXO"
      " WHERE SEQUENCIAL_TITULO_RECEBER = :T");
  q.ParamByName("T")->SetAsInteger(titulo);
  q.Open();
  EXPECT_EQ(q.FieldByName("NOME_RELATORIO")->AsString(),
            "TR" + std::to_string(titulo) + "_16032026_103000.PDF");
  const std::string texto = TextoPdf(q.FieldByName("RELATORIO_APROVACAO")->AsBytes());
  for (const std::string& parte :
       {std::string("Título a Receber Manual"), std::string("M-77"), std::to_string(titulo),
        std::string("(01) Frigor"), std::string("500 - MERCADO BOA VISTA LTDA"),
        std::string("70 - AGENTE SUL REPRESENTACOES"), std::string("10 - Receita de vendas"),
        std::string("DUP - Duplicata"), std::string("2.000,00"), std::string("Real"),
        std::string("Venda de balcão aprovada pela gerência"), std::string("Usuário: MSILVA"),
        std::string("QUORVEX Software")})
    EXPECT_NE(texto.find(parte), std::string::npos) << parte << "\n" << texto;
  // A title that is not there produces nothing.
  j->GeraRelatorio(true, hoje, 999999);
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM ZELTA_FIN.TITULO_RECEBER_ANEXO"), 1);
}

TEST_F(RelatorioTituloReceber, AForeignTitleShowsItsValueAtTheDaysRate) {
  const std::int64_t titulo = Titulo(1, "E-5", 10, 100);
  Exec(
      "UPDATE ZELTA_FIN.TITULO_RECEBER SET CODIGO_INDICE = 3, VALOR_RECEBIDO = 25"
      " WHERE SEQUENCIAL_TITULO_RECEBER = :T",
      {{"T", titulo}});
  Lista()->GeraRelatorio(true, rtl::DateOf(host_.Clock()), static_cast<double>(titulo));
  data::TQuery q(&db());
  q.SetSQLText("SELECT RELATORIO_APROVACAO FROM ZELTA_FIN.TITULO_RECEBER_ANEXO");
  q.Open();
  const std::string texto = TextoPdf(q.FieldByName("RELATORIO_APROVACAO")->AsBytes());
  EXPECT_NE(texto.find("450,00"), std::string::npos) << texto;  // (100 - 25) x 6
  EXPECT_NE(texto.find("Euro"), std::string::npos) << texto;
}

TEST_F(RelatorioTituloReceber, AStorageFailureLeavesNoRowNoFileAndTheCallersWorkPending) {
  const std::int64_t titulo = Titulo(1, "M-78", 10, 50);
  // The next attachment id is taken by another title's row: the insert fails.
  const std::int64_t id = hostdb::NextVal(db(), "ZELTA_FIN.SQ_TITULO_RECEBER_ANEXO");
  Exec(
      "INSERT INTO ZELTA_FIN.TITULO_RECEBER_ANEXO (ID_TITULO_RECEBER_ANEXO,"
      " SEQUENCIAL_TITULO_RECEBER, NOME_RELATORIO) VALUES (:I, 999999, 'outro.PDF')",
      {{"I", id + 1}});
  db().StartTransaction();
  // The approval step's own pending change.
  Exec(
      "UPDATE ZELTA_FIN.TITULO_RECEBER SET SITUACAO_APROVACAO = 'N'"
      " WHERE SEQUENCIAL_TITULO_RECEBER = :T",
      {{"T", titulo}});
  EXPECT_THROW(
      Lista()->GeraRelatorio(true, rtl::DateOf(host_.Clock()), static_cast<double>(titulo)),
      std::exception);
  EXPECT_TRUE(PastaVazia());
  EXPECT_TRUE(db().InTransaction());
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM ZELTA_FIN.TITULO_RECEBER_ANEXO"
                  " WHERE SEQUENCIAL_TITULO_RECEBER = :T",
                  {{"T", titulo}}),
            0);
  EXPECT_EQ(Scalar("SELECT SITUACAO_APROVACAO FROM ZELTA_FIN.TITULO_RECEBER"
                   " WHERE SEQUENCIAL_TITULO_RECEBER = :T",
                   {{"T", titulo}})
                .AsString(),
            "N");
  {
    auto outra = db().OpenSecondConnection();
    EXPECT_TRUE(hostdb::Scalar(*outra,
                               "SELECT SITUACAO_APROVACAO FROM ZELTA_FIN.TITULO_RECEBER"
                               " WHERE SEQUENCIAL_TITULO_RECEBER = :T",
                               {{"T", titulo}})
                    .IsNull());
  }
  // Sent again it is stored with the caller's work, which the caller commits.
  Exec("DELETE FROM ZELTA_FIN.TITULO_RECEBER_ANEXO WHERE ID_TITULO_RECEBER_ANEXO = :I",
       {{"I", id + 1}});
  Lista()->GeraRelatorio(true, rtl::DateOf(host_.Clock()), static_cast<double>(titulo));
  db().Commit();
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM ZELTA_FIN.TITULO_RECEBER_ANEXO"
                  " WHERE SEQUENCIAL_TITULO_RECEBER = :T",
                  {{"T", titulo}}),
            1);
  EXPECT_TRUE(PastaVazia());
}

}  // namespace
