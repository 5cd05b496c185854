// Document models: marks filled in the templates, one file per master row, and the print
// that waits for each job to leave the queue.
#include <gtest/gtest.h>

#include "platform/print/Planilha.h"
#include "platform/rtl/DateTime.h"
#include "platform/vcl/Vcl.h"
#include "tests/documents/ModeloDocumentoFixture.h"

using modelostest::Docx;
using modelostest::ModeloTest;
using modelostest::Texto;

namespace {

std::string Junta(const std::vector<std::string>& v) {
  std::string s;
  for (const auto& p : v) s += p + "|";
  return s;
}

}  // namespace

TEST(MarcasModelo, EachMarkReplacedOnceWhateverItsCaseAndRuns) {
  const modelos::TValoresMarcas valores{{"CLIENTE", "ACME"},
                                        {"VALOR", "10,5"},
                                        {"OBS", ""},
                                        {"LACO", "<<LACO>>"},
                                        {"PRIMEIRO", "<<VALOR>>"}};
  struct Caso {
    std::vector<std::string> pedacos;
    std::string esperado;
  } casos[] = {
      {{"Cliente: <<cliente>>."}, "Cliente: ACME.|"},
      {{"<< CLIENTE >>"}, "<< CLIENTE >>|"},
      {{"<<NAO_EXISTE>> <<>>"}, "<<NAO_EXISTE>> <<>>|"},
      {{"<<CLI", "EN", "TE>> fim"}, "ACME|| fim|"},
      {{"a <<", "Valor>", "> b"}, "a 10,5|| b|"},
      {{"[<<OBS>>]"}, "[]|"},
      {{"<<LACO>> <<LACO>>"}, "<<LACO>> <<LACO>>|"},
      {{"<<PRIMEIRO>> <<VALOR>>"}, "<<VALOR>> 10,5|"},
      {{"<<<CLIENTE>>>"}, "<ACME>|"},
      {{"<<CLIENTE", "\t", ">>"}, "<<CLIENTE|\t|>>|"},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(Junta(modelos::SubstituiMarcas(c.pedacos, valores)), c.esperado)
        << Junta(c.pedacos);
}

TEST(MarcasModelo, ReadsTheArchivesOfOtherProgramsAndKnowsTheFormats) {
  // A workbook of another library: a zip with deflated members.
  const std::string arquivo = std::filesystem::temp_directory_path() /
                              ("modelo-zip-" + std::to_string(::getpid()) + ".xlsx");
  {
    print::TPlanilha p(arquivo);
    p.NovaAba("Aba");
    p.Escreve(0, 0, rtl::Variant("texto da planilha"));
    p.Fecha();
  }
  const std::string bytes = modelostest::LeArquivo(arquivo);
  std::filesystem::remove(arquivo);
  bool achou = false;
  for (const modelos::TEntradaZip& e : modelos::LeZip(bytes))
    if (e.Dados.find("texto da planilha") != std::string::npos) achou = true;
  EXPECT_TRUE(achou);
  EXPECT_EQ(modelos::FormatoModelo(bytes), modelos::TFormatoModelo::Antigo);
  EXPECT_EQ(modelos::FormatoModelo(Docx({{"x"}})), modelos::TFormatoModelo::Docx);
  EXPECT_EQ(modelos::FormatoModelo(std::string("\xD0\xCF\x11\xE0 old binary", 14)),
            modelos::TFormatoModelo::Antigo);
  const std::string odt = modelos::GravaZip(
      {{"mimetype", "application/vnd.oasis.opendocument.text"},
       {"content.xml",
        "<office:document-content xmlns:office=\"o\" xmlns:text=\"t\"><office:body><office:text>"
        "<text:p>Sr. <text:span>&lt;&lt;Cli</text:span>ente&gt;&gt;<text:s/>fim</text:p>"
        "</office:text></office:body></office:document-content>"}});
  ASSERT_EQ(modelos::FormatoModelo(odt), modelos::TFormatoModelo::Odt);
  const std::string cheio = modelos::PreencheModelo(odt, {{"CLIENTE", "Beta & Cia"}});
  EXPECT_EQ(Texto(cheio), "Sr. Beta & Cia fim\n");
  EXPECT_EQ(modelos::LeZip(cheio).front().Nome, "mimetype");
  EXPECT_THROW(modelos::LeZip("not a zip at all, not even close to one"), rtl::Exception);
}

TEST_F(ModeloTest, FillsOneFilePerMasterRowNamedAsTheCopies) {
  Modelo(9101, "D", "Contrato.docx",
         Docx({{"Cliente: <<cliente>> / << CLIENTE >>"},
               {"Valor: <<VAL", "OR>>"},
               {"Data: <<DATA_EMISSAO>>"},
               {"Fica: <<NAO_EXISTE>>"}}));
  Consulta(91011, 9101, "CLIENTES",
           "SELECT CARACTER CLIENTE, NUMERO VALOR, DATA DATA_EMISSAO FROM ZELTA.CLAUSULA_IN"
           " WHERE CHAVE = 90 ORDER BY NUMERO");
  Linha(1, rtl::EncodeDate(2026, 3, 16), "ACME");
  Linha(2.5, rtl::EncodeDateTime(2026, 3, 16, 14, 30, 5), "Beta");
  Linha(3, rtl::EncodeDate(2026, 3, 17), rtl::Variant());

  vcl::TComponent dono(nullptr);
  modelos::TMotorModelos motor(&dono);
  motor.DiretorioTemp = Pasta();
  motor.CriaConsultasModelo("D", 9101);
  ASSERT_NE(motor.Consulta("CLIENTES"), nullptr);
  ASSERT_NE(motor.FonteDados("CLIENTES"), nullptr);
  const std::string bytes = LeArquivoModelo(9101);
  motor.GeraDocumento(rtl::Bytes(bytes.begin(), bytes.end()), "Contrato.docx", 9101);
  ASSERT_EQ(motor.Documentos,
            (std::vector<std::string>{Pasta() + "Contrato.docx0.docx",
                                      Pasta() + "Contrato.docx1.docx", Pasta() + "Contrato.docx"}));
  const std::string fixo = "Fica: <<NAO_EXISTE>>\n";
  EXPECT_EQ(Texto(modelostest::LeArquivo(motor.Documentos[0])),
            "Cliente: ACME / << CLIENTE >>\nValor: 1\nData: 16/03/2026\n" + fixo);
  EXPECT_EQ(Texto(modelostest::LeArquivo(motor.Documentos[1])),
            "Cliente: Beta / << CLIENTE >>\nValor: 2,5\nData: 16/03/2026 14:30:05\n" + fixo);
  EXPECT_EQ(Texto(modelostest::LeArquivo(motor.Documentos[2])),
            "Cliente:  / << CLIENTE >>\nValor: 3\nData: 17/03/2026\n" + fixo);

  // No master row: no document.
  Exec("DELETE FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 90");
  motor.LiberaConsultasModelo(9101);
  EXPECT_EQ(dono.FindComponent("RBqry_CLIENTES"), nullptr);
  motor.CriaConsultasModelo("D", 9101);
  motor.GeraDocumento(rtl::Bytes(bytes.begin(), bytes.end()), "Contrato.docx", 9101);
  EXPECT_TRUE(motor.Documentos.empty());
  motor.LiberaConsultasModelo(9101);

  // No master query at all: the template once, as stored.
  Modelo(9102, "D", "Aviso.docx", Docx({{"Aviso <<CLIENTE>>"}}));
  motor.CriaConsultasModelo("D", 9102);
  const std::string aviso = LeArquivoModelo(9102);
  motor.GeraDocumento(rtl::Bytes(aviso.begin(), aviso.end()), "Aviso.docx", 9102);
  ASSERT_EQ(motor.Documentos, std::vector<std::string>{Pasta() + "Aviso.docx"});
  EXPECT_EQ(Texto(modelostest::LeArquivo(motor.Documentos[0])), "Aviso <<CLIENTE>>\n");
}

TEST_F(ModeloTest, ConfiguredSqlRunsOnlyAsOneSelect) {
  for (const char* sql : {"SELECT 1 X FROM DUAL", "  with a as (select 1 x from dual) select * from a",
                          "SELECT ';' X FROM DUAL;", "SELECT 1 X FROM DUAL -- ; DELETE\n"})
    EXPECT_NO_THROW(modelos::ValidaConsultaModelo("Q", sql)) << sql;
  for (const char* sql :
       {"DELETE FROM ZELTA.CLAUSULA_IN", "SELECT 1 FROM DUAL; DELETE FROM ZELTA.CLAUSULA_IN",
        "BEGIN NULL; END;", "SELECT * FROM ZELTA.CLAUSULA_IN FOR UPDATE", ""})
    EXPECT_THROW(modelos::ValidaConsultaModelo("Q", sql), rtl::Exception) << sql;
  Modelo(9103, "D", "X.docx", Docx({{"x"}}));
  Consulta(91031, 9103, "APAGA", "DELETE FROM ZELTA.CLAUSULA_IN");
  vcl::TComponent dono(nullptr);
  modelos::TMotorModelos motor(&dono);
  EXPECT_THROW(motor.CriaConsultasModelo("D", 9103), rtl::Exception);
}

TEST_F(ModeloTest, PrintsEachDocumentOnlyAfterThePreviousLeftTheQueue) {
  Modelo(9101, "D", "Contrato.docx", Docx({{"Cliente: <<CLIENTE>>"}}));
  Consulta(91011, 9101, "CLIENTES",
           "SELECT CARACTER CLIENTE FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 90 ORDER BY NUMERO");
  for (int i = 1; i <= 3; ++i) Linha(i, rtl::Variant(), "C" + std::to_string(i));
  vcl::TComponent dono(nullptr);
  modelos::TMotorModelos motor(&dono);
  motor.DiretorioTemp = Pasta();
  motor.CriaConsultasModelo("D", 9101);
  const std::string bytes = LeArquivoModelo(9101);
  motor.GeraDocumento(rtl::Bytes(bytes.begin(), bytes.end()), "Contrato.docx", 9101);
  EXPECT_TRUE(motor.ImprimeDocumentos("", 2));
  EXPECT_EQ(enviados, (std::vector<std::string>{"Contrato.docx0.pdf x2", "Contrato.docx1.pdf x2",
                                                "Contrato.pdf x2"}));
  EXPECT_EQ(esperado, 3 * 1500);
  EXPECT_TRUE(fila.empty());

  // A job that never leaves: the print stops at the limit and says so.
  enviados.clear();
  olhadasNaFila = 1000000;
  dialogos.Expect(vcl::DialogKind::MessageBox, vcl::mrOk,
                  "não saiu da fila de impressão em 120 segundos");
  EXPECT_FALSE(motor.ImprimeDocumentos("", 1));
  EXPECT_EQ(enviados, std::vector<std::string>{"Contrato.docx0.pdf x1"});
}
