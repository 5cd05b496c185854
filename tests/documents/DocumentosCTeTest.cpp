// The freight documents of the listed CT-e: which documents each one has, the authorised check,
// one contract per CT-e and the freight letter handed to the e-document window.
#include <gtest/gtest.h>

#include "documents/U_eDocImpressaoDocumentos.h"
#include "frame/routines/U_ZELTA.h"
#include "platform/vcl/Simulate.h"
#include "tests/documents/ModeloDocumentoFixture.h"
#include "tests/support/Screenshot.h"

using namespace vcl;
using modelostest::Docx;
using modelostest::Texto;

namespace {

class DocumentosCTeTest : public modelostest::ModeloTest {
 protected:
  DocumentosCTeTest() {
    Exec("INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, CPF_CNPJ)"
         " VALUES (93001, 93001, 'Transportes Serra Ltda', '11222333000144')");
    Exec("INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, CPF_CNPJ)"
         " VALUES (93002, 93002, 'Frota da empresa', '87412356000110')");
    Exec("INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, CPF_CNPJ)"
         " VALUES (93003, 93003, 'Cliente Pagador SA', '99888777000166')");
    Modelo(9301, "D", "Contrato.docx", Docx({{"Contrato do CT-e <<NUMERO>>"}}));
    Consulta(93011, 9301, "CTE",
             "SELECT C.ID_CTE, C.NUMERO_DOCUMENTO NUMERO FROM ZELTA_FIS.CTE C"
             " WHERE C.ID_CTE IN (SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 17)");
    // A detail query reads its master's row; it feeds layouts, not marks.
    Consulta(93012, 9301, "CTE_VIAGEM",
             "SELECT ID_CTE_VIAGEM FROM ZELTA_FIS.CTE_VIAGEM_PEDIDO WHERE ID_CTE = :ID_CTE", 93011);
    Modelo(9302, "D", "Declaracao.docx", Docx({{"Declaração <<NUMERO>>"}}));
    Consulta(93021, 9302, "CTE",
             "SELECT NUMERO_DOCUMENTO NUMERO FROM ZELTA_FIS.CTE"
             " WHERE ID_CTE IN (SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 17)");
    Exec("UPDATE ZELTA_VEN.PARAMETROS SET ID_MODELO_DOCUMENTO_CONTRATO = 9301"
         " WHERE CODIGO_EMPRESA = 1");
    Exec("INSERT INTO ZELTA_VEN.DOCUMENTOS_TRANSPORTADORA (ID_DOCUMENTOS_TRANSPORTADORA,"
         " CODIGO_EMPRESA, ID_ENTIDADE, ID_MODELO_DOCUMENTO) VALUES (1, 1, 93003, 9302)");
    janela = vcl::Create<TF_eDocImpressaoDocumentos>(nullptr, nullptr);
    janela->Motor.DiretorioTemp = Pasta();
    janela->imprimeCartaFrete = [this](bool imprimir) {
      cartas.push_back(imprimir ? "imprime" : "visualiza");
    };
    janela->previewAbastecimentoViagem = [this](bool imprimir) {
      abastecimentos.push_back(imprimir ? "imprime" : "visualiza");
    };
  }
  ~DocumentosCTeTest() override { janela->Free(); }

  struct TCte {
    int numero = 0;
    std::string situacao = "A";
    int forma = 1;
    int subcontratado = 93001;
    bool subcontratacao = true;
    bool carta = false;
    bool abastecimento = false;
  };
  int Cte(const TCte& c) {
    const int id = 93100 + c.numero;
    Exec("INSERT INTO ZELTA_FIS.CTE (ID_CTE, CODIGO_EMPRESA, SITUACAO, FORMA_EMISSAO, TIPO_CTE,"
         " NUMERO_DOCUMENTO, TOMADOR_PAPEL, ID_REMETENTE, SUBCONTRATADO_ID_ENTIDADE)"
         " VALUES (:I, 1, :S, :F, 0, :N, 0, 93003, :E)",
         {{"I", id}, {"S", c.situacao}, {"F", c.forma}, {"N", c.numero}, {"E", c.subcontratado}});
    Exec("INSERT INTO ZELTA_FIS.CTE_VIAGEM (ID_CTE_VIAGEM, SUBCONTRATACAO) VALUES (:I, :S)",
         {{"I", id}, {"S", c.subcontratacao ? 1 : 0}});
    Exec("INSERT INTO ZELTA_FIS.CTE_VIAGEM_PEDIDO (ID_CTE_VIAGEM_PEDIDO, ID_CTE_VIAGEM, ID_CTE)"
         " VALUES (:I, :I, :I)",
         {{"I", id}});
    if (c.carta)
      Exec("INSERT INTO ZELTA_FIS.CTE_CARTA_FRETE (SEQUENCIAL_CARTA_FRETE, ID_CTE) VALUES (:I, :I)",
           {{"I", id}});
    if (c.abastecimento)
      Exec("INSERT INTO ZELTA_FIS.CTE_VIAGEM_ABASTECIMENTO (ID_CTE_VIAGEM_ABASTECIMENTO,"
           " CODIGO_ORDEM_ABASTECIMENTO, ID_CTE_VIAGEM) VALUES (:I, 1, :I)",
           {{"I", id}});
    InsereClausulaIn(16, rtl::Variant(id));
    return id;
  }
  // The box clicked when it is not as wanted.
  static void Marca(TCheckBox* c, bool marcado) {
    if (c->Checked() != marcado) UserClick(c);
  }
  // The window opened afresh, as the CT-e list opens it for the CT-e chosen there.
  void Abre() {
    if (janela->Visible()) janela->Hide();
    janela->Show();
  }
  std::string Lista() {
    std::string s;
    Abre();
    for (janela->ppQ_Reports->First(); !janela->ppQ_Reports->Eof(); janela->ppQ_Reports->Next())
      s += janela->ppQ_Reports->FieldByName("ID_CTE")->AsString() + ":" +
           janela->ppQ_Reports->FieldByName("TIPO")->AsString() + " ";
    return s;
  }

  TF_eDocImpressaoDocumentos* janela = nullptr;
  std::vector<std::string> cartas, abastecimentos;
};

}  // namespace

TEST_F(DocumentosCTeTest, ListsTheDocumentsEachCTeHas) {
  Cte({.numero = 1, .carta = true, .abastecimento = true});
  // The company's own fleet as subcontracted party: neither contract nor freight letter.
  Cte({.numero = 2, .subcontratado = 93002, .carta = true});
  // Replaced by another CT-e: no declaration.
  const int substituido = Cte({.numero = 3, .subcontratacao = false});
  Exec("INSERT INTO ZELTA_FIS.CTE (ID_CTE, CODIGO_EMPRESA, ID_CTE_SUBSTITUIDO) VALUES (93999, 1, :S)",
       {{"S", substituido}});
  EXPECT_EQ(Lista(), "93101:AB 93101:CA 93101:CO 93101:DE 93102:DE ");
  for (TCheckBox* c : {janela->chkContrato, janela->chkDeclaracao, janela->chkCartaFrete,
                       janela->chkAbastecimento}) {
    EXPECT_TRUE(c->Enabled()) << c->Name();
    EXPECT_TRUE(c->Checked()) << c->Name();
  }
  testsupport::Screenshot(*janela, "F_eDocImpressaoDocumentos");

  // A model of a folder the user is no member of lists nothing.
  Exec("DELETE FROM ZELTA.GRUPO_DOCUMENTO_USUARIO WHERE ID_GRUPO_DOCUMENTO = 901");
  EXPECT_EQ(Lista(), "93101:AB 93101:CA ");
  EXPECT_FALSE(janela->chkContrato->Enabled());
  EXPECT_FALSE(janela->chkContrato->Checked());
}

TEST_F(DocumentosCTeTest, AskForAKindAndRefuseAnyCTeNotAuthorisedInNormalEmission) {
  Cte({.numero = 1, .carta = true});
  Cte({.numero = 2, .situacao = "D", .forma = 1});
  Lista();
  for (TCheckBox* c : {janela->chkContrato, janela->chkDeclaracao, janela->chkCartaFrete,
                       janela->chkAbastecimento})
    Marca(c, false);
  dialogos.Expect(DialogKind::MessageDlg, mrOk, "É Necessário Informar um Tipo de Documento!");
  UserClick(janela->B_Imprime);

  Marca(janela->chkCartaFrete, true);
  Marca(janela->chkContrato, true);
  dialogos.Expect(DialogKind::MessageDlg, mrOk,
                  "O CT-e 2 Não esta com situação Autorizada! Por favor Verifique.");
  UserClick(janela->B_Imprime);
  EXPECT_TRUE(enviados.empty());
  EXPECT_TRUE(cartas.empty());

  // In contingency it passes unauthorised.
  Exec("UPDATE ZELTA_FIS.CTE SET FORMA_EMISSAO = 5 WHERE ID_CTE = 93102");
  Lista();
  dialogos.Expect(DialogKind::MessageBox, mrOk, "Processo Concluído!");
  UserClick(janela->B_Imprime);
  EXPECT_EQ(enviados, (std::vector<std::string>{"Contrato-93101.pdf x1", "Declaracao-93101.pdf x1",
                                                "Contrato-93102.pdf x1", "Declaracao-93102.pdf x1"}));
  EXPECT_EQ(cartas, std::vector<std::string>{"imprime"});
}

TEST_F(DocumentosCTeTest, TwoCTeGiveTwoContractsEachWithItsOwnFile) {
  Cte({.numero = 11});
  Cte({.numero = 12});
  Lista();
  Marca(janela->chkDeclaracao, false);
  dialogos.Expect(DialogKind::MessageBox, mrOk, "Processo Concluído!");
  UserClick(janela->B_Visualiza);
  EXPECT_EQ(abertos, (std::vector<std::string>{"Contrato-93111.docx", "Contrato-93112.docx"}));
  EXPECT_EQ(Texto(modelostest::LeArquivo(Pasta() + "Contrato-93111.docx")), "Contrato do CT-e 11\n");
  EXPECT_EQ(Texto(modelostest::LeArquivo(Pasta() + "Contrato-93112.docx")), "Contrato do CT-e 12\n");
  // Key 17 keeps the last CT-e of the pass.
  EXPECT_EQ(Scalar("SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 17").AsInteger(), 93112);
  EXPECT_TRUE(enviados.empty());
}

TEST_F(DocumentosCTeTest, TheFreightLetterAloneStartsNoOfficeWork) {
  Cte({.numero = 21, .carta = true, .abastecimento = true});
  Lista();
  Marca(janela->chkContrato, false);
  Marca(janela->chkDeclaracao, false);
  Marca(janela->chkAbastecimento, false);
  instalado = false;
  dialogos.Expect(DialogKind::MessageBox, mrOk, "Processo Concluído!");
  UserClick(janela->B_Visualiza);
  EXPECT_EQ(cartas, std::vector<std::string>{"visualiza"});
  EXPECT_TRUE(abastecimentos.empty());
  EXPECT_TRUE(abertos.empty());
  EXPECT_TRUE(conversoes.empty());

  // Printing a contract without LibreOffice: said once per contract row, the rest goes on.
  Marca(janela->chkContrato, true);
  Marca(janela->chkAbastecimento, true);
  dialogos.Expect(DialogKind::MessageBox, mrOk, "Não existe nenhum Software necessário");
  dialogos.Expect(DialogKind::MessageBox, mrOk, "Processo Concluído!");
  Abre();
  Marca(janela->chkDeclaracao, false);
  UserClick(janela->B_Imprime);
  EXPECT_EQ(abastecimentos, std::vector<std::string>{"imprime"});
  EXPECT_TRUE(enviados.empty());
}
