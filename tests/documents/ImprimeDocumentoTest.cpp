// The document-model window driven as a user, and its headless entries.
#include <gtest/gtest.h>

#include "documents/U_ImprimeDocumento.h"
#include "frame/reports/U_Preview.h"
#include "platform/vcl/Simulate.h"
#include "tests/documents/ModeloDocumentoFixture.h"
#include "tests/finance/Maos.h"
#include "tests/support/Screenshot.h"

using namespace vcl;
using modelostest::Docx;
using modelostest::Texto;

namespace {

class ImprimeDocumentoTest : public modelostest::ModeloTest {
 protected:
  ImprimeDocumentoTest() {
    janela = vcl::Create<TF_ImprimeDocumento>(nullptr);
    F_ImprimeDocumento = janela;
    janela->Motor.DiretorioTemp = Pasta();
    // On the screen, as the menu opens it: the clerk's keys reach its fields.
    janela->Show();
    // A contract over the loads listed in its parameter, a hidden parameter and a searchable one.
    Modelo(9201, "D", "Termo.docx", Docx({{"Romaneio <<ROMANEIO>> de <<EMPRESA>>"}}));
    Consulta(92011, 9201, "ROMANEIOS",
             "SELECT CARACTER ROMANEIO, :EMPRESA EMPRESA FROM ZELTA.CLAUSULA_IN"
             " WHERE CHAVE = 3 ORDER BY CARACTER");
    Parametro(9201, "SEQUENCIAL_ROMANEIO", "Lista de Valores", 3, "", 0, 0, 0, "Romaneios:");
    Parametro(9201, "EMPRESA", "Caracter", 4, "Frigorífico Demo", 1);
  }
  ~ImprimeDocumentoTest() override {
    F_ImprimeDocumento = nullptr;
    janela->Free();
  }
  // The model's number typed over what the field holds, and Enter pressed in it (before a model
  // is chosen the field is the window's only stop, so a Tab would stay in it).
  void Escolhe(const std::string& numero) {
    UserReplaceText(janela->edtDocumento, numero);
    UserKey(janela->edtDocumento, VK_RETURN);
  }
  int Chave(int chave) {
    return static_cast<int>(
        Scalar("SELECT COUNT(*) FROM ZELTA.CLAUSULA_IN WHERE CHAVE = :C", {{"C", chave}})
            .AsInteger());
  }

  TF_ImprimeDocumento* janela = nullptr;
};

}  // namespace

TEST_F(ImprimeDocumentoTest, AsksForAModelAndFindsOnlyTheUsersOwn) {
  dialogos.Expect(DialogKind::MessageBox, mrOk, "Informe um modelo antes !!!");
  UserClick(janela->B_Imprime);
  EXPECT_EQ(dialogos.Shown().back().caption, ".:: Advertência ::.");

  // A number of no model, and a model of a group whose stored member is a pattern.
  Exec("INSERT INTO ZELTA.GRUPO_DOCUMENTO (ID_GRUPO_DOCUMENTO) VALUES (902)");
  Exec("INSERT INTO ZELTA.GRUPO_DOCUMENTO_PASTA (ID_GRUPO_DOCUMENTO_PASTA, ID_GRUPO_DOCUMENTO)"
       " VALUES (902, 902)");
  Exec("INSERT INTO ZELTA.GRUPO_DOCUMENTO_USUARIO (ID_GRUPO_DOCUMENTO, USUARIO) VALUES (902, '%')");
  Modelo(9202, "D", "Outro.docx", Docx({{"x"}}));
  Exec("UPDATE ZELTA.MODELO_DOCUMENTO SET ID_GRUPO_DOCUMENTO_PASTA = 902"
       " WHERE ID_MODELO_DOCUMENTO = 9202");
  for (const char* numero : {"9999", "9202", "abc"}) {
    dialogos.Expect(DialogKind::MessageDlg, mrOk,
                    "Atenção! Documento não localizado. Por favor verifique.");
    Escolhe(numero);
    EXPECT_EQ(janela->ActiveControl(), janela->edtDocumento) << numero;
    EXPECT_EQ(janela->gbParametros->ControlCount(), 0);
    EXPECT_EQ(janela->lblDocumento->Caption(), "<Nenhum>");
  }
  // Leaving again with the same number says nothing more.
  UserKey(janela->edtDocumento, VK_RETURN);

  Escolhe("9201");
  EXPECT_EQ(janela->lblDocumento->Caption(), "Modelo 9201");
}

TEST_F(ImprimeDocumentoTest, BuildsTheParameterControlsFromTheRows) {
  Escolhe("9201");
  // The list only: the hidden parameter gets no control.
  EXPECT_EQ(janela->gbParametros->Height(), 25 + 53);
  EXPECT_EQ(janela->Height(), 145 + 53);
  auto* lista = dynamic_cast<TMemo*>(janela->FindComponent("SEQUENCIAL_ROMANEIO"));
  ASSERT_NE(lista, nullptr);
  EXPECT_EQ(lista->Parent(), janela->gbParametros);
  EXPECT_EQ(lista->Tag(), 3);
  EXPECT_EQ(lista->Height(), 50);
  EXPECT_EQ(janela->FindComponent("EMPRESA"), nullptr);
  EXPECT_NE(janela->FindComponent("lblSEQUENCIAL_ROMANEIO"), nullptr);

  // Text and date rows under it; a date starts today whatever its default.
  Parametro(9201, "CIDADE", "Caracter", 5, "Lajeado");
  Parametro(9201, "EMISSAO", "Data", 6, "01/01/2000");
  Escolhe("");
  EXPECT_EQ(janela->gbParametros->Height(), 25);
  Escolhe("9201");
  EXPECT_EQ(janela->gbParametros->Height(), 25 + 53 + 25 + 25);
  auto* cidade = dynamic_cast<TEdit*>(janela->FindComponent("CIDADE"));
  ASSERT_NE(cidade, nullptr);
  EXPECT_EQ(cidade->Text(), "Lajeado");
  EXPECT_EQ(cidade->Top(), 25 + 50);
  auto* emissao = dynamic_cast<TcxDateEdit*>(janela->FindComponent("EMISSAO"));
  ASSERT_NE(emissao, nullptr);
  EXPECT_EQ(emissao->Date().Value, rtl::Date().Value);
  EXPECT_EQ(emissao->Top(), 25 + 50 + 25);
  // The controls were made again for the model chosen again.
  lista = dynamic_cast<TMemo*>(janela->FindComponent("SEQUENCIAL_ROMANEIO"));
  ASSERT_NE(lista, nullptr);
  UserReplaceText(lista, "123");
  maos::Digita(cidade, "Estrela");
  // Leaving without a change keeps what was typed.
  UserClick(janela->edtDocumento);
  UserKey(janela->edtDocumento, VK_TAB);
  EXPECT_EQ(cidade->Text(), "Estrela");
  testsupport::Screenshot(*janela, "F_ImprimeDocumento");
}

TEST_F(ImprimeDocumentoTest, HeadlessPrintFillsEachLoadOfTheList) {
  data::TParams params;
  params.CreateParam(data::ftString, "SEQUENCIAL_ROMANEIO")->SetAsString("101\r\n102\r\n103");
  params.CreateParam(data::ftString, "EMPRESA")->SetAsString("ignorado");
  dialogos.AnswerPrint(2);
  dialogos.Expect(DialogKind::MessageBox, mrOk, "Processo Concluído!");
  janela->ImprimeDocumentoSemTela(9201, params, janela->B_Visualiza);
  EXPECT_EQ(Chave(3), 3);
  EXPECT_EQ(enviados, (std::vector<std::string>{"Termo.docx0.pdf x2", "Termo.docx1.pdf x2",
                                                "Termo.pdf x2"}));
  // The hidden parameter takes neither its default nor the item of its name.
  EXPECT_EQ(Texto(modelostest::LeArquivo(Pasta() + "Termo.docx0.docx")), "Romaneio 101 de \n");
  EXPECT_EQ(Texto(modelostest::LeArquivo(Pasta() + "Termo.docx")), "Romaneio 103 de \n");
  EXPECT_EQ(janela->FindComponent("RBqry_ROMANEIOS"), nullptr);

  // A cancelled print dialog prints nothing and says nothing.
  enviados.clear();
  dialogos.Answer(mrCancel);
  janela->ImprimeDocumentoSemTela(9201, params, janela->B_Visualiza);
  EXPECT_TRUE(enviados.empty());

  // Without LibreOffice nothing is filled for a print.
  instalado = false;
  dialogos.Expect(DialogKind::MessageBox, mrOk, "Não existe nenhum Software necessário");
  janela->ImprimeDocumentoSemTela(9201, params, janela->B_Visualiza);
  EXPECT_TRUE(enviados.empty());

  // A number outside the user's models ends in a silent stop for the caller.
  dialogos.Expect(DialogKind::MessageDlg, mrOk, "Documento não localizado");
  EXPECT_THROW(janela->ImprimeDocumentoSemTela(9999, params, janela->B_Visualiza), rtl::EAbort);
}

TEST_F(ImprimeDocumentoTest, PreviewOpensTheFilledFilesWithTheDesktopProgram) {
  Escolhe("9201");
  auto* lista = dynamic_cast<TMemo*>(janela->FindComponent("SEQUENCIAL_ROMANEIO"));
  UserReplaceText(lista, "7\n8");
  dialogos.Expect(DialogKind::MessageBox, mrOk, "Processo Concluído!");
  UserClick(janela->B_Visualiza);
  EXPECT_EQ(abertos, (std::vector<std::string>{"Termo.docx0.docx", "Termo.docx"}));
  EXPECT_TRUE(enviados.empty());

  // A template that cannot be written: the access message, nothing opened.
  abertos.clear();
  Exec("UPDATE ZELTA.MODELO_DOCUMENTO SET MODELO = NULL WHERE ID_MODELO_DOCUMENTO = 9201");
  dialogos.Expect(DialogKind::MessageBox, mrOk, "Não foi possível acessar o modelo.");
  dialogos.Expect(DialogKind::MessageBox, mrOk, "Processo Concluído!");
  UserClick(janela->B_Visualiza);
  EXPECT_TRUE(abertos.empty());
}

TEST_F(ImprimeDocumentoTest, AnOlderTemplateIsConvertedOnceBeforeTheRows) {
  Modelo(9203, "D", "Velho.doc", std::string("\xD0\xCF\x11\xE0 binary", 11));
  Consulta(92031, 9203, "C",
           "SELECT CARACTER CLIENTE FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 90 ORDER BY NUMERO");
  Linha(1, rtl::Variant(), "Um");
  Linha(2, rtl::Variant(), "Dois");
  Escolhe("9203");
  dialogos.Expect(DialogKind::MessageBox, mrOk, "Processo Concluído!");
  UserClick(janela->B_Visualiza);
  EXPECT_EQ(conversoes, std::vector<std::string>{"Velho.doc>docx"});
  EXPECT_EQ(abertos, (std::vector<std::string>{"Velho.docx0.docx", "Velho.docx"}));
  EXPECT_EQ(Texto(modelostest::LeArquivo(Pasta() + "Velho.docx")), "convertido Dois\n");
}

TEST_F(ImprimeDocumentoTest, ReportLayoutModelsPreviewInTheReportWindow) {
  Modelo(9204, "R",
         "",
         "object Lista: TReport\n"
         "  DataPipeline = 'RBpp_CLIENTES'\n"
         "  object Detail: TReportBand\n"
         "    Height = 6\n"
         "    object dbCliente: TDBText\n"
         "      DataPipeline = 'RBpp_CLIENTES'\n"
         "      DataField = 'CLIENTE'\n"
         "    end\n"
         "  end\n"
         "end\n");
  Consulta(92041, 9204, "CLIENTES",
           "SELECT CARACTER CLIENTE FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 90 AND NUMERO >= :MINIMO"
           " ORDER BY NUMERO");
  Parametro(9204, "MINIMO", "Numérico", 1, "2");
  for (int i = 1; i <= 3; ++i) Linha(i, rtl::Variant(), "Cliente " + std::to_string(i));
  Escolhe("9204");
  int paginas = 0;
  dialogos.Modal("F_Preview", [&](TForm& form) {
    auto& f = dynamic_cast<TF_Preview&>(form);
    paginas = f.ppViewer1->PageCount();
    form.SetModalResult(mrOk);
  });
  UserClick(janela->B_Visualiza);
  EXPECT_EQ(paginas, 1);
  ASSERT_NE(janela->Motor.CurrentReport, nullptr);
  EXPECT_TRUE(abertos.empty());
  EXPECT_TRUE(conversoes.empty());
}

TEST_F(ImprimeDocumentoTest, ATypedValueIsLookedUpBoundNeverRun) {
  Consulta(92012, 9201, "PESQ_CIDADE",
           "SELECT CARACTER CODIGO, 'Cidade ' || CARACTER DESCRICAO FROM ZELTA.CLAUSULA_IN"
           " WHERE CHAVE = 91",
           0, 1);
  Parametro(9201, "CIDADE", "Caracter", 5, "", 0, 1, 92012);
  Exec("INSERT INTO ZELTA.CLAUSULA_IN (CHAVE, CARACTER) VALUES (91, 'D''Ávila')");
  Escolhe("9201");
  auto* cidade = dynamic_cast<TEdit*>(janela->FindComponent("CIDADE"));
  auto* descricao = dynamic_cast<TLabel*>(janela->FindComponent("lblPsqCIDADE"));
  ASSERT_NE(cidade, nullptr);
  ASSERT_NE(descricao, nullptr);
  EXPECT_NE(janela->FindComponent("psqCIDADE"), nullptr);
  maos::Digita(cidade, "D'Ávila");
  EXPECT_EQ(descricao->Caption(), "Cidade D'Ávila");
  maos::Digita(cidade, "x' OR '1'='1");
  EXPECT_EQ(descricao->Caption(), "");
  maos::Digita(cidade, "");
  EXPECT_EQ(descricao->Caption(), "");

  // F3 opens the same look-up as the button.
  dialogos.Modal("F_PesquisaGlobal5", [](TForm& form) { UserCloseWindow(&form); });
  UserKey(cidade, VK_F3);
}

TEST_F(ImprimeDocumentoTest, TheDemosModelsFillAndPreview) {
  // The contract as a word processor saved it (deflated), filled for given values.
  const std::string contrato = LeArquivoModelo(1);
  EXPECT_EQ(modelos::FormatoModelo(contrato), modelos::TFormatoModelo::Docx);
  EXPECT_NE(Texto(modelos::PreencheModelo(contrato, {{"NUMERO", "321"}, {"SUBCONTRATADO", "Serra"}}))
                .find("CT-e n.º 321 emitido em <<DATA_EMISSAO>>."),
            std::string::npos);
  // The commitment term over the demo's loads, headless.
  const rtl::Variant romaneio = Scalar("SELECT MIN(SEQUENCIAL_ROMANEIO) FROM ZELTA_VEN.ROMANEIO");
  data::TParams params;
  params.CreateParam(data::ftString, "SEQUENCIAL_ROMANEIO")->SetAsString(romaneio.AsString());
  dialogos.Expect(DialogKind::MessageBox, mrOk, "Processo Concluído!");
  janela->VisualizaDocumentoSemTela(2, params, janela->B_Visualiza);
  ASSERT_EQ(abertos, std::vector<std::string>{"TermoCompromisso.docx"});
  EXPECT_NE(Texto(modelostest::LeArquivo(Pasta() + "TermoCompromisso.docx"))
                .find("Romaneio " + romaneio.AsString() + " de "),
            std::string::npos);
  // The list of loads, a report layout, in the report preview.
  int paginas = 0;
  dialogos.Modal("F_Preview", [&](TForm& form) {
    paginas = dynamic_cast<TF_Preview&>(form).ppViewer1->PageCount();
    form.SetModalResult(mrOk);
  });
  janela->VisualizaDocumentoSemTela(3, data::TParams(), janela->B_Visualiza);
  EXPECT_GE(paginas, 1);
}
