// Company 1's billed load as the run command starts the host: the billing list the clerk comes
// back to after "&eDoc", "Envia" (against the demo's document-manager server) counts the invoices
// the send authorised; and the load's "Notas Faturadas", whose "&Nota Fiscal" tells the clerk
// why it prints nothing where the company's NF-e has no environment.
#include <string>

#include "tests/road/EstradaFixture.h"
#include "tests/support/Roteiros.h"

namespace {

class EnvioNotasFaturamento : public Estrada {
 protected:
  // The text the billing list shows in the load's row under the column so captioned.
  std::string Celula(std::int64_t romaneio, const std::string& titulo) {
    vcl::TcxGridDBTableView* v = janela->cxGrid1DBTableView1;
    const int linha = LinhaDaCarga(romaneio).first;
    if (linha < 0) return "<sem linha>";
    for (int c = 0; c < v->VisibleColumnCount(); ++c)
      if (v->VisibleColumns(c)->DisplayCaption() == titulo) return v->CellText(linha, c);
    ADD_FAILURE() << "no column " << titulo;
    return "";
  }
  std::string Notas(std::int64_t romaneio) {
    return Texto("SELECT COUNT(*) FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = :R",
                 {{"R", romaneio}});
  }
};

// Company 1's billed load of today: after "Envia" the list shows every invoice authorised
// without the clerk refreshing it.
TEST_F(EnvioNotasFaturamento, TheListCountsTheInvoicesTheSendAuthorised) {
  const testsupport::TRoteiro& r = testsupport::Roteiro("Slips");
  ASSERT_EQ(r.Numero("company"), 1);
  const std::int64_t carga = r.Numero("load");
  Abre();
  Fatura(carga);
  ASSERT_TRUE(erros.empty()) << erros.front();
  const std::string notas = Notas(carga);
  ASSERT_NE(notas, "0");
  EXPECT_EQ(Celula(carga, "Notas Fiscais"), notas);
  EXPECT_EQ(Celula(carga, "Notas Autorizadas"), "0");
  EnviaNFe(carga);
  ASSERT_TRUE(erros.empty()) << erros.front();
  EXPECT_EQ(dialogos.Pending(), 0);
  EXPECT_EQ(Celula(carga, "Notas Fiscais"), notas);
  EXPECT_EQ(Celula(carga, "Notas Autorizadas"), notas);
  EXPECT_EQ(Situacoes()[carga], "I");
}

// A company on NF-e whose environment is not set (neither production nor homologation): its
// list's "&Nota Fiscal" has no NF-e hand-over and no form to print, and tells the clerk so
// instead of doing nothing; the invoices stay as they were.
TEST_F(EnvioNotasFaturamento, NotaFiscalWithoutTheNFeEnvironmentTellsWhyNothingPrints) {
  const std::int64_t carga = testsupport::Roteiro("Slips").Numero("load");
  // The case: the company's NF-e environment left empty.
  Exec("UPDATE ZELTA_VEN.PARAMETROS SET IDENTIFICACAO_AMBIENTE_NFE = NULL WHERE CODIGO_EMPRESA = 1");
  auto notas = [&] {
    return Texto(
        "SELECT SUM(NOTA_SAIDA) || '|' || MIN(SITUACAO) || '|' || MAX(SITUACAO)"
        "  FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = :R",
        {{"R", carga}});
  };
  Abre();
  Fatura(carga);
  ASSERT_TRUE(erros.empty()) << erros.front();
  const std::string antes = notas();
  NotasFaturadas(carga, [&](TF_Nota_Faturada_Lista& lista) {
    vcl::UserClick(lista.b_Selecionar);
    ASSERT_TRUE(lista.b_imprime_nota->Enabled());
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                    "A empresa emite NF-e, mas o ambiente da NF-e (1 - Produção ou 2 - "
                    "Homologação) não está informado nos Parâmetros de Vendas: nenhuma nota foi "
                    "impressa. O DANFE das notas autorizadas é impresso pelo gerenciador eDoc.");
    vcl::UserClick(lista.b_imprime_nota);
    EXPECT_EQ(dialogos.Pending(), 0);
  });
  EXPECT_TRUE(erros.empty()) << erros.front();
  EXPECT_EQ(notas(), antes);
}

}  // namespace
