// The small dialogs of the manager window as a clerk uses them: the EPEC notes not yet
// authorised (marks, counters, regeneration and transmission through the window's resolve),
// the NFS-e key typed by hand into the document manager's own database, the invoice-number
// confirmation and the receipt print options.
#include <gtest/gtest.h>

#include <memory>

#include "edoc/manager/U_eDoc.h"
#include "edoc/manager/U_eDocContingenciaEPEC.h"
#include "edoc/manager/U_eDocSetaChaveNFSe.h"
#include "edoc/manager/U_eDocValidaNumeroNota.h"
#include "edoc/outputs/U_eDoc_Impressao_Comprovantes.h"
#include "host/servidores/ChaveAcesso.h"
#include "hostdb/Demo.h"
#include "tests/edoc/EdocFixture.h"
#include "tests/support/TestDatabase.h"

using namespace vcl;

namespace {

class DialogosEdocTest : public EdocTest {
 protected:
  DialogosEdocTest() { manager.SimulaNFe(); }

  // An NF-e sent in EPEC contingency still in processing.
  std::int64_t NotaEpec(int n) {
    const std::int64_t id = hostdb::CriaNFeDemo(db(), hostdb::TTipoNFeDemo::Simples);
    const std::string numero = std::to_string(700000 + n);
    Exec(
        "UPDATE ZELTA_NFE.NOTA_FISCAL SET SITUACAO = 'P', FORMA_EMISSAO = 4, ORIGEM = 'F',"
        " CHAVE_ACESSO = :K, NUMERO_DOCUMENTO = :N WHERE ID_NOTA_FISCAL = :I",
        {{"K", testsupport::ComDigito("4324038741235600011055001000" + numero + "412345678")},
         {"N", numero},
         {"I", id}});
    return id;
  }
  std::string Situacao(std::int64_t nota) {
    return Scalar("SELECT SITUACAO FROM ZELTA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :N",
                  {{"N", nota}})
        .AsString();
  }
  std::string Chave(std::int64_t nota) {
    return Scalar("SELECT CHAVE_ACESSO FROM ZELTA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :N",
                  {{"N", nota}})
        .AsString();
  }
  // The EPEC dialog opened from the alert panel of the NF-e tab of `nota`.
  void NoDialogoEpec(std::int64_t nota, const std::function<void(TF_eDocContingenciaEPEC&)>& passo) {
    auto* j = Janela();
    dialogos.Modal("F_eDoc", [&, j](TForm& f) {
      dialogos.Modal("F_eDocContingenciaEPEC", [&](TForm& d) {
        passo(static_cast<TF_eDocContingenciaEPEC&>(d));
        d.Close();
      });
      j->btnContingenciaClick(j->btnContingencia);
      Fecha(f);
    });
    j->gerenciarNFe(static_cast<int>(nota));
  }
};

TEST_F(DialogosEdocTest, OnlyTheMarkedEpecNotesAreTransmittedAndTheyStayListed) {
  const std::int64_t a = NotaEpec(1), b = NotaEpec(2);
  // Something of another operation left in the window's selection.
  const std::int64_t outra = PrimeiraNota();
  PoeNaChave(1, {outra});
  NoDialogoEpec(a, [&](TF_eDocContingenciaEPEC& d) {
    ASSERT_EQ(d.cxGridView->ViewRowCount(), 2);
    EXPECT_EQ(d.lblEnviados->Caption(), "Documentos Enviados: 0 / 2");
    EXPECT_EQ(d.lblAutorizados->Caption(), "Autorizados: 0");
    EXPECT_EQ(d.lblErros->Caption(), "Com Erro: 2");
    testsupport::Screenshot(d, "edoc_contingencia_epec");
    // Invert with both marked clears both; invert again and untick the second.
    UserClick(d.btnInverterSelecao);
    d.Q_Nota->First();
    EXPECT_EQ(d.Q_Nota->FieldByName("SEL")->AsInteger(), 0);
    UserClick(d.btnSelecionarTodos);
    d.cxGridView->UserToggleCheck(1, 0);
    UserClick(d.btnTransmitir);
    EXPECT_TRUE(d.btnTransmitir->Enabled());
    // The transmitted note stays listed, now authorised.
    EXPECT_EQ(d.cxGridView->ViewRowCount(), 2);
    EXPECT_EQ(d.lblAutorizados->Caption(), "Autorizados: 1");
    EXPECT_EQ(d.lblErros->Caption(), "Com Erro: 1");
    const std::string log = d.RichProgresso->Text();
    EXPECT_NE(log.find("Consultando NFe ..."), std::string::npos) << log;
    EXPECT_NE(log.find("Processo Concluído"), std::string::npos);
  });
  EXPECT_EQ(Situacao(a), "A");
  EXPECT_EQ(Situacao(b), "P");
  EXPECT_EQ(Pedidos("nfe/consulta", "Filtro=chave=" + Chave(a)), 1);
  EXPECT_EQ(Pedidos("nfe/consulta", "Filtro=chave=" + Chave(b)), 0);
  EXPECT_EQ(Pedidos("nfe/consulta", "Filtro=chave=" + Chave(outra)), 0);
  EXPECT_EQ(NaChave(2), 1);
}

TEST_F(DialogosEdocTest, ResolvingGeneratesTheMarkedNoteAgainKeepingItsKey) {
  const std::int64_t a = NotaEpec(3);
  const std::string chave = Chave(a);
  Exec("DELETE FROM ZELTA_NFE.ITEM_NOTA WHERE ID_NOTA_FISCAL = :I", {{"I", a}});
  manager.SimulaNFe([&](const std::string& k, bool) {
    return manager.LinhaNFe(k, "468", "Rejeicao: EPEC nao compartilhado", "REJEITADA");
  });
  NoDialogoEpec(a, [&](TF_eDocContingenciaEPEC& d) { UserClick(d.btnResolver); });
  EXPECT_EQ(Chave(a), chave);
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA_NFE.ITEM_NOTA WHERE ID_NOTA_FISCAL = :I",
                   {{"I", a}})
                .AsInteger(),
            2);
  EXPECT_EQ(Scalar("SELECT FORMA_EMISSAO FROM ZELTA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :I",
                   {{"I", a}})
                .AsInteger(),
            4);
  EXPECT_FALSE(db().InTransaction());
}

TEST_F(DialogosEdocTest, TheNFSeKeyGoesOnlyToTheRejectedRpsOfThatNumber) {
  data::TDatabase gerenciador;
  testsupport::UseScratchDatabase(gerenciador.Params());
  gerenciador.Open();
  hostdb::Exec(gerenciador,
               "CREATE TABLE TspdNFSe (nrps VARCHAR2(20), situacao VARCHAR2(20),"
               " nprotocolo VARCHAR2(100), dtautorizacao DATE, nnota VARCHAR2(20),"
               " codverificacao VARCHAR2(40))");
  for (auto [rps, situacao] : {std::pair{"123", "REJEITADA"}, std::pair{"123", "AUTORIZADA"},
                               std::pair{"124", "REJEITADA"}})
    hostdb::Exec(gerenciador,
                 "INSERT INTO TspdNFSe (nrps, situacao, codverificacao) VALUES (:R, :S, 'X')",
                 {{"R", rps}, {"S", situacao}});
  struct Caso {
    const char* chave;
    const char* numero;
    const char* mensagem;
    TModalResult resultado;
  };
  const Caso casos[] = {
      {"ABCD-XY", "123", "Informe a chave!", mrNone},
      {"ABCD-XYZW", "", "Informe a chave!", mrNone},
      {"ABCD-XYZW", "999", "Nenhum RPS rejeitado com o número 999", mrNone},
      {"abcd-xyz", "123", "Ok, chave aplicada!", mrOk},  // exactly 8 characters pass
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.mensagem);
    auto* d = vcl::Create<TF_eDocSetaChaveNFSe>(nullptr);
    std::unique_ptr<TF_eDocSetaChaveNFSe> libera(d);
    d->UsaConexao(&gerenciador);
    d->edNFSe->SetText(c.numero);
    dialogos.Modal("F_eDocSetaChaveNFSe", [&](TForm&) {
      if (c.resultado == mrOk) testsupport::Screenshot(*d, "edoc_chave_nfse");
      UserTypeChars(d->edChave, c.chave);
      dialogos.Expect(DialogKind::MessageDlg, mrOk, c.mensagem);
      UserClick(d->B_OK);
      if (d->ModalResult() == mrNone) d->Close();
    });
    EXPECT_EQ(d->ShowModal(), c.resultado == mrOk ? mrOk : mrCancel);
  }
  const std::string hoje = rtl::FormatDateTime("dd/mm/yyyy", rtl::Date());
  EXPECT_EQ(hostdb::Scalar(gerenciador,
                           "SELECT nprotocolo || '|' || nnota || '|' || situacao FROM TspdNFSe"
                           " WHERE nrps = '123' AND situacao = 'ENVIADA'")
                .AsString(),
            "ABCD-XYZ_" + hoje + " 00:00:00_1_2705101|123|ENVIADA");
  EXPECT_EQ(hostdb::Scalar(gerenciador, "SELECT COUNT(*) FROM TspdNFSe WHERE situacao = 'REJEITADA'")
                .AsInteger(),
            1);
  EXPECT_EQ(hostdb::Scalar(gerenciador, "SELECT codverificacao FROM TspdNFSe WHERE nrps = '123'"
                                        " AND situacao = 'ENVIADA'")
                .IsNull() ||
                hostdb::Scalar(gerenciador, "SELECT codverificacao FROM TspdNFSe WHERE nrps = "
                                            "'123' AND situacao = 'ENVIADA'")
                        .AsString()
                        .empty(),
            true);
}

// Dialogs that read no database.
class DialogosSimplesTest : public ::testing::Test {
 protected:
  testsupport::ScriptedDialogs dialogos;
};

TEST_F(DialogosSimplesTest, TheNumberDialogComparesNumbers) {
  struct Caso {
    const char* digitado;
    const char* mensagem;  // empty: accepted
  };
  const Caso casos[] = {
      {"", "É necessário informar o número da Nota!"},
      {"124", "O Número de Documento informado (124) não corresponde com a Sequencia correta de "
              "Numeração das Notas (123). Por favor, verifique!"},
      {"000123", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.digitado);
    std::unique_ptr<TF_eDocValidaNumeroNota> d(vcl::Create<TF_eDocValidaNumeroNota>(nullptr));
    d->v_numero_nota = 123;
    dialogos.Modal("F_eDocValidaNumeroNota", [&](TForm&) {
      if (*c.mensagem == 0) testsupport::Screenshot(*d, "edoc_valida_numero_nota");
      d->Edit1->SetText(c.digitado);
      if (*c.mensagem) dialogos.Expect(DialogKind::MessageDlg, mrOk, c.mensagem);
      UserClick(d->B_OK);
      if (*c.mensagem) {
        EXPECT_EQ(d->ModalResult(), mrNone);
        d->Close();
      }
    });
    EXPECT_EQ(d->ShowModal(), *c.mensagem ? mrCancel : mrOk);
  }
}

TEST_F(DialogosSimplesTest, ThePrintOptionsNeedABoxForPrintAndPreview) {
  struct Caso {
    bool entrega, canhotos;
    bool visualiza;
    TModalResult resultado;
  };
  const Caso casos[] = {
      {false, false, false, mrCancel},
      {false, false, true, mrCancel},
      {true, false, true, mrOk},
      {false, true, false, mrOk},
  };
  for (const Caso& c : casos) {
    std::unique_ptr<TF_eDoc_Impressao_Comprovantes> d(
        vcl::Create<TF_eDoc_Impressao_Comprovantes>(nullptr));
    dialogos.Modal("F_eDoc_Impressao_Comprovantes", [&](TForm&) {
      EXPECT_TRUE(d->cbxComprovanteEntrega->Checked());
      EXPECT_TRUE(d->cbxRelacaoCanhotos->Checked());
      if (c.entrega && !c.canhotos) testsupport::Screenshot(*d, "edoc_impressao_comprovantes");
      if (!c.entrega) UserClick(d->cbxComprovanteEntrega);
      if (!c.canhotos) UserClick(d->cbxRelacaoCanhotos);
      if (c.resultado == mrCancel)
        dialogos.Expect(DialogKind::MessageDlg, mrOk,
                        "Não foi selecionado uma opção para impressão!");
      UserClick(c.visualiza ? d->B_Visualiza : d->B_Imprime);
      if (c.resultado == mrCancel) UserClick(d->B_Sair);
    });
    EXPECT_EQ(d->ShowModal(), c.resultado);
    if (c.resultado == mrOk) {
      EXPECT_EQ(d->vVisualiza, c.visualiza);
    }
  }
}

}  // namespace
