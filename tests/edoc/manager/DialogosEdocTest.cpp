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
      UserClick(j->btnContingencia);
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

// Invoices of cattle bought and of returns are generated again from the lines they came from,
// each origin its own, keeping their key.
TEST_F(DialogosEdocTest, ResolvingRegeneratesCattleAndReturnInvoicesFromTheirOwnLines) {
  Exec(
      "INSERT INTO ZELTA_PEC.ESPECIE_GADO (ID_ESPECIE_GADO, DESCRICAO) VALUES (9701, 'BOI GORDO')");
  Exec("INSERT INTO ZELTA_PEC.ESPECIE_GADO (ID_ESPECIE_GADO, DESCRICAO) VALUES (9702, 'VACA')");
  const std::int64_t produto =
      Scalar("SELECT MIN(SEQUENCIAL_PRODUTO) FROM ZELTA_VEN.PRODUTO").AsInteger();
  const std::string descricaoProduto =
      Scalar(
          "SELECT NVL(DESCRICAO_FATURAMENTO, DESCRICAO) FROM ZELTA_VEN.PRODUTO"
          " WHERE SEQUENCIAL_PRODUTO = :P",
          {{"P", produto}})
          .AsString();
  const struct {
    const char* origem;
    std::vector<std::string> linhas;  // the regenerated items, in order
  } casos[] = {
      {"FEA", {"BOI GORDO", "VACA"}},
      {"FEM", {"LOTE DE BEZERROS DESCRITO"}},
      {"FE", {"BOI GORDO", "VACA", "LOTE DE BEZERROS DESCRITO"}},
      {"DS", {descricaoProduto}},
      {"DE", {"DEVOLUCAO AO FORNECEDOR"}},
  };
  std::vector<std::int64_t> notas;
  int n = 10;
  for (const auto& c : casos) {
    const std::string origem = c.origem;
    const std::int64_t id = NotaEpec(++n);
    notas.push_back(id);
    // The note the invoice is of: an inbound note of its own, or its outbound note for a return
    // to the supplier.
    std::int64_t sequencial = 9800 + n;
    if (origem == "DE")
      sequencial = Scalar(
                       "SELECT SEQUENCIAL_NOTA FROM ZELTA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL"
                       " = :I",
                       {{"I", id}})
                       .AsInteger();
    else
      Exec(
          "INSERT INTO ZELTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA)"
          " VALUES (:S, 1)",
          {{"S", sequencial}});
    Exec(
        "UPDATE ZELTA_NFE.NOTA_FISCAL SET ORIGEM = :O, SEQUENCIAL_NOTA = :S"
        " WHERE ID_NOTA_FISCAL = :I",
        {{"O", origem}, {"S", sequencial}, {"I", id}});
    const std::int64_t base = 97000 + n * 10;
    if (origem == "FEA" || origem == "FE")
      for (int k = 0; k < 2; ++k)
        Exec(
            "INSERT INTO ZELTA_PEC.ITEM_ESPECIE_NOTA (ID_ITEM_ESPECIE_NOTA,"
            " SEQUENCIAL_NOTA_ENTRADA, ID_ESPECIE_GADO, UNIDADE, QUANTIDADE, VALOR_UNITARIO,"
            " VALOR_TOTAL) VALUES (:ID, :S, :E, 'CB', 10, 3200, 32000)",
            {{"ID", base + k}, {"S", sequencial}, {"E", 9701 + k}});
    if (origem == "FEM" || origem == "FE")
      Exec(
          "INSERT INTO ZELTA_PEC.ITEM_DESCRICAO_NOTA (ID_ITEM_DESCRICAO_NOTA,"
          " SEQUENCIAL_NOTA_ENTRADA, DESCRICAO, UNIDADE, QUANTIDADE, VALOR_UNITARIO,"
          " VALOR_TOTAL_ITEM) VALUES (:ID, :S, 'LOTE DE BEZERROS DESCRITO', 'CB', 5, 1500, 7500)",
          {{"ID", base + 5}, {"S", sequencial}});
    if (origem == "DS") {
      Exec(
          "INSERT INTO ZELTA_VEN.DEVOLUCAO_CLIENTE (ID_DEVOLUCAO_CLIENTE,"
          " SEQUENCIAL_NOTA_ENTRADA) VALUES (:ID, :S)",
          {{"ID", base}, {"S", sequencial}});
      Exec(
          "INSERT INTO ZELTA_VEN.DEVOLUCAO_CLIENTE_NOTA (ID_DEVOLUCAO_CLIENTE_NOTA,"
          " ID_DEVOLUCAO_CLIENTE, SEQUENCIAL_NOTA_SAIDA) VALUES (:ID, :ID, 1)",
          {{"ID", base}});
      Exec(
          "INSERT INTO ZELTA_VEN.DEVOLUCAO_CLIENTE_ITEM (ID_DEVOLUCAO_CLIENTE_ITEM,"
          " ID_DEVOLUCAO_CLIENTE_NOTA, SEQUENCIAL_PRODUTO, QUANTIDADE, PESO, VALOR_UNITARIO)"
          " VALUES (:ID, :ID, :P, 3, 30, 25)",
          {{"ID", base}, {"P", produto}});
    }
    if (origem == "DE") {
      Exec(
          "INSERT INTO ZELTA_MAT.NOTA_DEVOLUCAO (SEQUENCIAL_NOTA_DEVOLUCAO,"
          " SEQUENCIAL_NOTA_SAIDA) VALUES (:ID, :S)",
          {{"ID", base}, {"S", sequencial}});
      Exec(
          "INSERT INTO ZELTA_PEC.ITEM_NOTA_DEVOLUCAO (ID_ITEM_NOTA_DEVOLUCAO,"
          " SEQUENCIAL_NOTA_DEVOLUCAO, SEQUENCIAL_NOTA_ENTRADA, DESCRICAO, UNIDADE, QUANTIDADE,"
          " VALOR_UNITARIO, VALOR_TOTAL) VALUES (:ID, :ID, 1, 'DEVOLUCAO AO FORNECEDOR', 'KG',"
          " 12, 10, 120)",
          {{"ID", base}});
    }
  }
  std::vector<std::string> chaves;
  for (std::int64_t id : notas) chaves.push_back(Chave(id));
  NoDialogoEpec(notas.front(), [&](TF_eDocContingenciaEPEC& d) {
    ASSERT_EQ(d.cxGridView->ViewRowCount(), static_cast<int>(notas.size()));
    UserClick(d.btnResolver);
    const std::string log = d.RichProgresso->Text();
    EXPECT_EQ(log.find("ainda não está disponível"), std::string::npos) << log;
    EXPECT_NE(log.find("Processo Concluído"), std::string::npos) << log;
  });
  for (size_t i = 0; i < notas.size(); ++i) {
    SCOPED_TRACE(casos[i].origem);
    data::TQuery q(&db());
    q.SetSQLText(
        "SELECT DESCRICAO, NUMERO_ITEM FROM ZELTA_NFE.ITEM_NOTA WHERE ID_NOTA_FISCAL = :I"
        " ORDER BY NUMERO_ITEM");
    q.ParamByName("I")->SetAsInteger(notas[i]);
    std::vector<std::string> linhas;
    int numero = 0;
    for (q.Open(); !q.Eof(); q.Next()) {
      linhas.push_back(q.FieldByName("DESCRICAO")->AsString());
      EXPECT_EQ(q.FieldByName("NUMERO_ITEM")->AsInteger(), ++numero);
    }
    EXPECT_EQ(linhas, casos[i].linhas);
    EXPECT_EQ(Chave(notas[i]), chaves[i]);
    EXPECT_EQ(Scalar("SELECT FORMA_EMISSAO FROM ZELTA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :I",
                     {{"I", notas[i]}})
                  .AsInteger(),
              4);
  }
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
    d->edNFSe->SetText(c.numero);  // the number the caller hands over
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
      vcl::UserReplaceText(d->Edit1, c.digitado);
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
