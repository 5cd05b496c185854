// "&Grava" and "&Novo" of the detail window close an open note first, against the fake tax
// authority and a fake webhook hub on loopback.
#include <functional>
#include <string>
#include <vector>

#include "hostdb/demo/inbound/DemoFechamentoNotaEntrada.h"
#include "host/servidores/FakeHttpServer.h"
#include "tests/edoc/native/KitNativo.h"
#include "tests/inbound/NotasEntradaFixture.h"

namespace {

class GravaFechaNotaEntradaTest : public NotasEntradaTest {
 public:
  GravaFechaNotaEntradaTest() {
    // The closing confirms each note's status with the tax authority: the install's other value.
    Exec("UPDATE ZELTA.CONFIG_ZELTA SET VALIDA_SITUACAO_NE_FECHAMENTO = 1");
    const std::string cnpj = Texto("SELECT CNPJ FROM ZELTA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1");
    for (std::int64_t n : {hostdb::kNotaFechaLimpaDemo, hostdb::kNotaFechaAdvertenciaDemo,
                           hostdb::kNotaFechaDivergenciaDemo})
      kit.sefaz.RecebeNFe(ChaveAcesso(n), "143260000000641", cnpj);
    // The demo's webhook hub, at this test's own port (parallel tests would collide on the
    // demo's).
    Exec("UPDATE ZELTA_MAT.INTEGRACAO_API SET URL = :U WHERE ID_INTEGRACAO_API = :A",
         {{"U", hub.BaseUrl() + "/"}, {"A", hostdb::kApiWebhooksDemo}});
    hub.SetHandler([](const testsupport::TRecordedRequest&) {
      return testsupport::TScriptedReply{
          200, {{"Content-Type", "application/json"}}, "{\"status\":\"OK\",\"message\":\"ok\"}"};
    });
    Abre();
    if (!lista->CkbFechadas->Checked()) vcl::UserClick(lista->CkbFechadas);
  }

  std::string ChaveAcesso(std::int64_t numero) {
    return Texto("SELECT CHAVE_ACESSO_NFE FROM ZELTA_MAT.NOTA_ENTRADA WHERE NOTA_ENTRADA = :N",
                 {{"N", numero}});
  }
  std::string Coluna(std::int64_t numero, const std::string& coluna) {
    return Texto("SELECT " + coluna + " FROM ZELTA_MAT.NOTA_ENTRADA WHERE NOTA_ENTRADA = :N",
                 {{"N", numero}});
  }
  std::string Divergencias(std::int64_t numero) {
    return Texto(
        "SELECT COUNT(*) FROM ZELTA_MAT.NOTA_ENTRADA_DIVERGENCIA WHERE"
        " SEQUENCIAL_NOTA_ENTRADA = :K",
        {{"K", Chave(numero)}});
  }
  std::string ObservacaoTitulos(std::int64_t numero) {
    return Texto(
        "SELECT NVL(MAX(OBSERVACAO), '-') FROM ZELTA_FIN.TITULO_PAGAR"
        " WHERE SEQUENCIAL_NOTA_ENTRADA = :K",
        {{"K", Chave(numero)}});
  }
  std::vector<std::string> Avisos() {
    std::vector<std::string> r;
    for (const auto& p : hub.Requests()) r.push_back(p.Body);
    return r;
  }
  // Opens the note from a fresh search and runs `f` in its window.
  void Abre(std::int64_t numero, const std::function<void(TF_Nota_Entrada_Detalhe_Novo&)>& f) {
    vcl::UserClick(lista->btnLocaliza);
    NoDetalhe(numero, f);
  }
  using NotasEntradaTest::Abre;

  TKitNativo kit{db()};
  testsupport::FakeHttpServer hub;
};

// ------------------------------------------------------------------- "&Grava"

struct TCasoGrava {
  std::int64_t nota;
  const char* situacao;
  bool dialogoDivergencias;
  std::size_t avisos;
};

TEST_F(GravaFechaNotaEntradaTest, SavingAnOpenNoteClosesItWhereItsDivergencesLeaveIt) {
  // The purchase that delivers its order, with the order's goods: nothing stops its closing.
  kit.sefaz.RecebeNFe(ChaveAcesso(45102), "143260000000641",
                      Texto("SELECT CNPJ FROM ZELTA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1"));
  for (const TCasoGrava& c : {TCasoGrava{hostdb::kNotaFechaAdvertenciaDemo, "V", true, 0},
                              TCasoGrava{hostdb::kNotaFechaDivergenciaDemo, "D", true, 0},
                              TCasoGrava{hostdb::kNotaFechaLimpaDemo, "F", false, 1},
                              TCasoGrava{45102, "F", false, 1}}) {
    SCOPED_TRACE(c.nota);
    std::vector<double> dialogo;
    bool fechou = false;
    Abre(c.nota, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
      ASSERT_EQ(d.Situacao(), "A");
      d.AbreConsultaDivergencia = [&](double nota) { dialogo.push_back(nota); };
      // Leaving a blocked note is asked; the clerk leaves it for later.
      if (std::string(c.situacao) == "D")
        dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrYes, "Ainda possue(m) divergência(s)");
      vcl::UserClick(d.B_Grava);
      fechou = d.ModalResult() != vcl::mrNone;
    });
    EXPECT_TRUE(fechou);
    EXPECT_EQ(Coluna(c.nota, "SITUACAO"), c.situacao);
    EXPECT_EQ(dialogo.size(), c.dialogoDivergencias ? 1u : 0u);
    EXPECT_EQ(Avisos().size(), c.avisos);
  }
  // The closed note's one notice, operation "I"; each note's recipient confirmation.
  ASSERT_EQ(Avisos().size(), 1u);
  EXPECT_NE(Avisos()[0].find("\"insert\""), std::string::npos) << Avisos()[0];
  EXPECT_EQ(kit.sefaz.Pedidos("NFeRecepcaoEvento").size(), 3u);
}

TEST_F(GravaFechaNotaEntradaTest, ANoteTheAuthorityDoesNotKnowIsNeitherClosedNorSaved) {
  const std::int64_t nota = hostdb::kNotaFechaLimpaDemo;
  Exec("UPDATE ZELTA_MAT.NOTA_ENTRADA SET CHAVE_ACESSO_NFE = :C WHERE NOTA_ENTRADA = :N",
       {{"C", testsupport::FakeSefaz::ChaveComDigito(ChaveAcesso(nota).substr(0, 35) + "99999999")},
        {"N", nota}});
  // A payable whose observation a closing would add the items to.
  Exec(
      "INSERT INTO ZELTA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA,"
      " NUMERO_TITULO, VALOR, CODIGO_FORNECEDOR, DATA_EMISSAO, DATA_VENCIMENTO, ORIGEM,"
      " SEQUENCIAL_NOTA_ENTRADA, OBSERVACAO)"
      " SELECT :K, 1, '64001/1', VALOR_TOTAL, CODIGO_FORNECEDOR, DATA_EMISSAO,"
      " DATA_ENTRADA + 30, 'M', SEQUENCIAL_NOTA_ENTRADA, 'Boleto anexo'"
      " FROM ZELTA_MAT.NOTA_ENTRADA WHERE NOTA_ENTRADA = :N",
      {{"K", hostdb::NextVal(db(), "ZELTA_FIN.SQ_TITULO_PAGAR")}, {"N", nota}});
  const std::string peso = Coluna(nota, "PESO_BRUTO");
  const std::string observacao = ObservacaoTitulos(nota);
  Abre(nota, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    Digita(d.DBEdit20, "4321");
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                    "não pode ser fechada, pois a sefaz não confirmou a sua autorização: 217");
    vcl::UserClick(d.B_Grava);
    // The clerk stays on the note, with what was typed.
    EXPECT_EQ(d.ModalResult(), vcl::mrNone);
    EXPECT_EQ(d.Situacao(), "A");
    EXPECT_DOUBLE_EQ(d.MainTable->FieldByName("PESO_BRUTO")->AsFloat(), 4321);
  });
  EXPECT_EQ(Coluna(nota, "SITUACAO"), "A");
  EXPECT_EQ(Coluna(nota, "PESO_BRUTO"), peso);
  EXPECT_EQ(Divergencias(nota), "0");
  EXPECT_EQ(observacao, "Boleto anexo");
  EXPECT_EQ(ObservacaoTitulos(nota), observacao);
  EXPECT_EQ(Texto("SELECT COUNT(*) FROM ZELTA_NFE.HISTORICO_MANIFESTO WHERE CHAVE_ACESSO = :C",
                  {{"C", ChaveAcesso(nota)}}),
            "0");
  EXPECT_TRUE(Avisos().empty());
}

TEST_F(GravaFechaNotaEntradaTest, SavingAClosedOrCancelledNoteClosesNothingAgain) {
  // Closed by its button, then saved: the divergences are checked again, no second notice.
  Abre(hostdb::kNotaFechaLimpaDemo, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    vcl::UserClick(d.b_conferir_nota);
    ASSERT_EQ(d.Situacao(), "F");
    vcl::UserClick(d.B_Grava);
  });
  EXPECT_EQ(Coluna(hostdb::kNotaFechaLimpaDemo, "SITUACAO"), "F");
  EXPECT_EQ(Avisos().size(), 1u);
  // A cancelled note keeps its situation: the divergences do not decide it.
  Exec("UPDATE ZELTA_MAT.NOTA_ENTRADA SET SITUACAO = 'C' WHERE NOTA_ENTRADA = :N",
       {{"N", hostdb::kNotaFechaAdvertenciaDemo}});
  vcl::UserClick(lista->CkbCanceladas);
  Abre(hostdb::kNotaFechaAdvertenciaDemo,
       [&](TF_Nota_Entrada_Detalhe_Novo& d) { vcl::UserClick(d.B_Grava); });
  EXPECT_EQ(Coluna(hostdb::kNotaFechaAdvertenciaDemo, "SITUACAO"), "C");
  EXPECT_EQ(Divergencias(hostdb::kNotaFechaAdvertenciaDemo), "0");
  EXPECT_EQ(kit.sefaz.Pedidos("NFeConsultaProtocolo").size(), 1u);
  EXPECT_EQ(Avisos().size(), 1u);
}

// ------------------------------------------------------------------- "&Novo"

TEST_F(GravaFechaNotaEntradaTest, NewClosesTheCleanNoteFirstAndStaysOnABlockedOne) {
  Abre(hostdb::kNotaFechaLimpaDemo, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    vcl::UserClick(d.B_Novo);
    EXPECT_EQ(d.MainTable->State(), data::dsInsert);
    EXPECT_EQ(d.Situacao(), "A");  // the new note's
  });
  EXPECT_EQ(Coluna(hostdb::kNotaFechaLimpaDemo, "SITUACAO"), "F");
  ASSERT_EQ(Avisos().size(), 1u);
  EXPECT_NE(Avisos()[0].find("\"insert\""), std::string::npos) << Avisos()[0];

  Abre(hostdb::kNotaFechaDivergenciaDemo, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    d.AbreConsultaDivergencia = [](double) {};
    vcl::UserClick(d.B_Novo);
    // Stopped silently: still this note, in edit, its divergences to settle.
    EXPECT_EQ(d.MainTable->State(), data::dsEdit);
    EXPECT_EQ(d.MainTable->FieldByName("NOTA_ENTRADA")->AsInteger(),
              hostdb::kNotaFechaDivergenciaDemo);
    EXPECT_EQ(d.Situacao(), "D");
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrYes, "Ainda possue(m) divergência(s)");
  });
  EXPECT_EQ(Coluna(hostdb::kNotaFechaDivergenciaDemo, "SITUACAO"), "D");
  EXPECT_EQ(Avisos().size(), 1u);
}

}  // namespace

namespace {

// The closing saves the note before its last checks: a number it stored is audited even when
// one of them then refuses the closing.
TEST_F(GravaFechaNotaEntradaTest, ANumberTheClosingStoredBeforeRefusingIsAudited) {
  Exec("UPDATE ZELTA_MAT.NOTA_ENTRADA SET ORIGEM = 'A' WHERE NOTA_ENTRADA = 2201");
  Abre(2201, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    d.MainTable->FieldByName("NOTA_ENTRADA")->SetAsInteger(2202);
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                    "foi gerada automaticamente pelo sistema e não poderá ser reaberta");
    vcl::UserClick(d.B_Grava);
    EXPECT_EQ(d.ModalResult(), vcl::mrNone);
  });
  EXPECT_EQ(Texto("SELECT NOTA_ENTRADA FROM ZELTA_MAT.NOTA_ENTRADA WHERE ORIGEM = 'A'"
                  " AND NOTA_ENTRADA IN (2201, 2202)"),
            "2202");
  EXPECT_EQ(Coluna(2202, "SITUACAO"), "A");
  EXPECT_EQ(
      Texto("SELECT OBSERVACAO FROM ZELTA.LOG_ZELTA WHERE FORM = 'F_Nota_Entrada_Detalhe'"),
      "(Alteração) Numero Antigo da Nota: 2201 - Numero Novo da Nota: 2202 - Usuário: MSILVA - "
      "Data: 16/03/2026");
}

}  // namespace
