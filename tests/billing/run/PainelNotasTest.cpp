// The NF-e dashboard of the billing-day control: each count of the day's invoices opens the
// documents behind it with the fragments of its table switched on, and the list holds as many
// documents as the count says; a count of 0 answers "Sem dados para exibir!". "Exibir Notas"
// hands the listed loads back to the billing window.
#include <gtest/gtest.h>

#include "billing/detail/U_DocumentosInconsistentes.h"
#include "frame/routines/Mensagens.h"
#include "tests/billing/FaturamentoFixture.h"
#include "tests/support/Screenshot.h"

namespace {

using vcl::DialogKind;

class PainelNotas : public FaturamentoTest {
 protected:
  PainelNotas() : mensagens_(MostraMensagensEmDialogos()) {
    Exec(
        "UPDATE ZELTA_VEN.PARAMETROS SET ATIVAR_CONTROLE_DT_FATURAMENTO = 1"
        " WHERE CODIGO_EMPRESA = 1");
    // Only this test's invoices count.
    Exec("DELETE FROM ZELTA_MAT.NOTA_SAIDA WHERE CODIGO_EMPRESA = 1");
    romaneio = Romaneio({.dias = 0});
  }
  ~PainelNotas() override { SetMostraMensagem(mensagens_); }

  // An invoice of a billed order out on the day `dias` before today, its NF-e in situation
  // `nfe` and emission form `forma`; its number.
  std::int64_t NotaDoDia(const char* nfe, int forma, int dias = 0) {
    std::int64_t n = Nota(Pedido(romaneio, "F"), "G");
    std::int64_t id = hostdb::NextVal(db(), "ZELTA_NFE.SQ_NOTA_FISCAL");
    Exec(
        "INSERT INTO ZELTA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, SITUACAO, FORMA_EMISSAO)"
        " VALUES (:I, :S, :F)",
        {{"I", id}, {"S", std::string(nfe)}, {"F", forma}});
    Exec(
        "UPDATE ZELTA_MAT.NOTA_SAIDA SET ID_NOTA_FISCAL = :I, SEQUENCIAL_ROMANEIO = :R,"
        " DATA_SAIDA = :D, DATA_EMISSAO = :D WHERE SEQUENCIAL_NOTA_SAIDA = :N",
        {{"I", id}, {"R", romaneio}, {"D", hoje - dias + 0.6}, {"N", n}});
    return n;
  }
  void AbreNoDia() {
    Abre();
    vcl::UserTypeDate(janela->AdrockDateTimeEdit3_new, hoje);
    vcl::UserClick(janela->btnAtualizar);
  }
  vcl::TLabel* Texto(const char* nome) {
    return dynamic_cast<vcl::TLabel*>(janela->FindComponent(nome));
  }
  // The document numbers the list shows after a click on the count.
  std::vector<std::int64_t> Lista(const char* contagem) {
    std::vector<std::int64_t> r;
    dialogos.Modal("F_DocumentosInconsistentes", [&r](vcl::TForm& f) {
      auto& lista = dynamic_cast<TF_DocumentosInconsistentes&>(f);
      data::TQuery& q = *lista.Q_DocumentosInconsistentes;
      for (q.First(); !q.Eof(); q.Next())
        r.push_back(q.FieldByName("NUMERO_DOCUMENTO")->AsInteger());
      f.SetModalResult(vcl::mrCancel);
    });
    vcl::UserClick(Texto(contagem));
    return r;
  }

  TMostraMensagem mensagens_;
  std::int64_t romaneio = 0;
};

TEST_F(PainelNotas, EachCountListsTheDocumentsBehindIt) {
  const std::int64_t autorizada = NotaDoDia("A", 1), digitacao = NotaDoDia("D", 1),
                     processamento = NotaDoDia("P", 1), contingencia = NotaDoDia("P", 2),
                     anterior = NotaDoDia("P", 3, 1), denegada = NotaDoDia("G", 1),
                     cancelada = NotaDoDia("C", 1);
  // Of the other days only the contingency still waiting counts, and only as earlier.
  NotaDoDia("A", 1, 1);
  NotaDoDia("P", 1, 2);
  NotaDoDia("C", 1, 1);
  NotaDoDia("A", 1, -1);
  NotaDoDia("P", 2, -1);
  AbreNoDia();
  ASSERT_TRUE(janela->gbPainel->Visible());
  struct Caso {
    const char* texto;
    std::vector<std::int64_t> notas;
  };
  const Caso casos[] = {
      {"DBTXT_Faturadas", {autorizada, digitacao, processamento, denegada, cancelada}},
      {"DBTXT_Autorizadas", {autorizada}},
      {"DBTXT_Digitacao", {digitacao}},
      {"DBTXT_Processamento", {processamento}},
      {"DBTXT_Contingencia", {contingencia}},
      {"DBTXT_Anteriores", {anterior}},
      {"DBTXT_Denegadas", {denegada}},
      {"DBTXT_Canceladas", {cancelada}},
  };
  janela->SetBounds(0, 0, 1280, 720);
  vcl::Application->ProcessMessages();
  testsupport::Screenshot(*janela, "Faturamento_Painel");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    EXPECT_EQ(Texto(c.texto)->Caption(), std::to_string(c.notas.size()));
    EXPECT_EQ(Lista(c.texto), c.notas);
  }
  EXPECT_TRUE(erros.empty()) << erros.front();
}

TEST_F(PainelNotas, ACountOfZeroSaysThereIsNothingAndExibirNotasHandsTheLoadsBack) {
  NotaDoDia("A", 1);
  AbreNoDia();
  EXPECT_EQ(Texto("DBTXT_Denegadas")->Caption(), "0");
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "Sem dados para exibir!");
  vcl::UserClick(Texto("DBTXT_Denegadas"));
  dialogos.Modal("F_DocumentosInconsistentes", [](vcl::TForm& f) {
    auto& lista = dynamic_cast<TF_DocumentosInconsistentes&>(f);
    testsupport::Screenshot(lista, "F_DocumentosInconsistentes");
    vcl::UserClick(lista.B_Localiza);
  });
  if (janela->cbFaturados->Checked()) vcl::UserClick(janela->cbFaturados);
  vcl::UserClick(Texto("DBTXT_Autorizadas"));
  EXPECT_TRUE(erros.empty()) << erros.front();
  EXPECT_EQ(FaturamentoTest::Texto("SELECT LISTAGG(NUMERO, ',') WITHIN GROUP (ORDER BY NUMERO)"
                                   " FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 99"),
            std::to_string(romaneio));
  EXPECT_TRUE(janela->cbFaturados->Checked());
  EXPECT_EQ(janela->exibindoNotasPaineis(), 1);
  EXPECT_EQ(rtl::DateOf(janela->DataInicial->Date()), hoje);
  EXPECT_EQ(rtl::DateOf(janela->DataFinal->Date()), hoje);
}

}  // namespace
