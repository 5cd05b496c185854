// Printing, preview and e-mail of CT-e from the CT-e tab against the fake server: which CT-e
// the server prints, the conference DACTE of the others, and the e-mail to the payer's party.
#include <gtest/gtest.h>

#include <filesystem>

#include "edoc/manager/U_eDoc.h"
#include "frame/reports/U_Preview.h"
#include "frame/routines/U_ZELTA_Arquivos.h"
#include "tests/edoc/CTeFixture.h"

using namespace vcl;

namespace {

class SaidasCTeTest : public CTeTest {
 protected:
  SaidasCTeTest() {
    manager.SimulaImpressao();
    anterior_ = SetLancaPrograma([this](const std::vector<std::string>& argv) {
      lancados.push_back(argv);
      return true;
    });
  }
  ~SaidasCTeTest() override {
    SetLancaPrograma(anterior_);
    for (TF_eDoc* j : janelas)
      if (!j->pastaTemporaria_.empty()) std::filesystem::remove_all(j->pastaTemporaria_);
  }
  std::int64_t Em(const std::string& situacao, int forma, int numero, bool manual = false) {
    hostdb::TCTeDemo c;
    c.Numero = numero;
    c.Manual = manual;
    const std::int64_t id = Cte(c);
    Exec("UPDATE ZELTA_FIS.CTE SET SITUACAO = :S, FORMA_EMISSAO = :F WHERE ID_CTE = :C",
         {{"S", situacao}, {"F", forma}, {"C", id}});
    return id;
  }
  std::vector<std::vector<std::string>> lancados;

 private:
  TLancaPrograma anterior_;
};

TEST_F(SaidasCTeTest, AnFsdaCteStillInProcessingIsPrintedAndOneInNormalEmissionIsNot) {
  const std::int64_t fsda = Em("P", 5, 101), normal = Em("P", 1, 102), autorizado = Em("A", 1, 103);
  NaAbaCTe({fsda, normal, autorizado}, [&](TF_eDoc& j) {
    for (std::int64_t c : {fsda, normal, autorizado}) Marca(j, c);
    dialogos.Expect(DialogKind::MessageDlg, mrOk,
                    "Os Documentos " + Coluna(normal, "NUMERO_DOCUMENTO") +
                        " não serão impressos pois não se encontram Autorizados, Cancelados ou "
                        "Denegados!\rOS outros Documentos Selecionados foram impressos!");
    UserClick(j.btnImprime);
  });
  const auto pedidos = manager.Pedidos("cte/imprime");
  ASSERT_EQ(pedidos.size(), 2u);
  EXPECT_NE(pedidos[0].Consulta.find("ChaveNota=" + Coluna(fsda, "CHAVE_ACESSO")),
            std::string::npos);
  EXPECT_NE(pedidos[0].Consulta.find("&Url=2&Impressora=&ModoImpressao=impressora&quantidade=1"),
            std::string::npos);
  EXPECT_NE(pedidos[1].Consulta.find("ChaveNota=" + Coluna(autorizado, "CHAVE_ACESSO")),
            std::string::npos);
}

TEST_F(SaidasCTeTest, PreviewOpensTheServersDactesAndTheConferenceOfOwnAndManualCte) {
  const std::int64_t autorizado = Em("A", 1, 201), proprio = Em("D", 1, 202),
                     manual = Em("D", 1, 203, true);
  NaAbaCTe({autorizado, proprio, manual}, [&](TF_eDoc& j) {
    for (std::int64_t c : {autorizado, proprio, manual}) Marca(j, c);
    std::vector<std::string> titulos;
    for (const char* titulo : {"DACTE para Conferência", "DACTE Manual para Conferência"})
      dialogos.Modal("F_Preview", [&, titulo](TForm& f) {
        auto& p = dynamic_cast<TF_Preview&>(f);
        EXPECT_EQ(p.ppViewer1->PageCount(), 1);
        titulos.push_back(titulo);
        if (titulos.size() == 1) testsupport::Screenshot(p, "edoc_dacte_conferencia");
        UserClick(p.B_Sair);
      });
    UserClick(j.btnPreview);
    EXPECT_TRUE(j.btnPreview->Enabled());  // also after the manual conference
    EXPECT_EQ(j.contadorPaginasDacte, 1);
    const std::string pagina = j.ppRCT->Prepare().Pages.at(0).AllText();
    EXPECT_NE(pagina.find(Coluna(manual, "NUMERO_DOCUMENTO")), std::string::npos) << pagina;
    EXPECT_NE(pagina.find("1/"), std::string::npos);
  });
  ASSERT_EQ(lancados.size(), 1u);
  EXPECT_EQ(std::filesystem::path(lancados[0][1]).filename().string().rfind("Dactes", 0), 0u);
}

TEST_F(SaidasCTeTest, EMailGoesToThePartyOfThePayersRole) {
  manager.Responde("cte/email", "OK,Email enviado com sucesso");
  hostdb::TCTeDemo c;
  c.Numero = 301;
  c.Papel = 3;  // the addressee pays
  c.EmailPagador = "frete@distribuidora.com.br";
  const std::int64_t id = Cte(c);
  Exec("UPDATE ZELTA_FIS.CTE SET SITUACAO = 'A' WHERE ID_CTE = :C", {{"C", id}});
  NaAbaCTe({id}, [&](TF_eDoc& j) {
    Marca(j, id);
    dialogos.Expect(DialogKind::MessageDlg, mrYes, "Deseja reenviar o email da CTe?");
    UserClick(j.btnReenvia);
    EXPECT_TRUE(LogTem(j, "Email enviado com sucesso! CTe: " + Coluna(id, "NUMERO_DOCUMENTO")))
        << Log(j);
  });
  const auto pedidos = manager.Pedidos("cte/email");
  ASSERT_FALSE(pedidos.empty());
  const std::string destinatario =
      Scalar(
          "SELECT MIN(EMAIL) FROM ZELTA_VEN.ENTIDADE_EMAIL WHERE TIPO_MAIL = 'FA' AND"
          " ID_ENTIDADE = (SELECT ID_DESTINATARIO FROM ZELTA_FIS.CTE WHERE ID_CTE = :C)",
          {{"C", id}})
          .AsString();
  EXPECT_EQ(pedidos[0].Campo("EmailDestinatario"), destinatario);
  EXPECT_EQ(pedidos[0].Campo("ChaveNota"), Coluna(id, "CHAVE_ACESSO"));
  EXPECT_EQ(pedidos[0].Campo("Assunto"),
            "Envio de Conhecimento Transporte Eletrônico CT-e: " + Coluna(id, "NUMERO_DOCUMENTO"));
}

}  // namespace
