// Delivery orders of a load range: only invoices generated or authorised are printed, one
// group per load with the labels the drivers sign; an empty range says so.
#include <gtest/gtest.h>

#include <filesystem>

#include "billing/run/OrdemEntrega.h"
#include "billing/run/U_Faturamento_Impressao_Parametros.h"
#include "frame/routines/Mensagens.h"
#include "platform/print/ReportRender.h"
#include "tests/billing/FaturamentoFixture.h"
#include "tests/finance/Maos.h"
#include "tests/platform/print/CommandOutput.h"
#include "tests/support/Screenshot.h"

namespace {

using vcl::DialogKind;

class OrdemEntrega : public FaturamentoTest {
 protected:
  OrdemEntrega() {
    romaneio = Romaneio({});
    pedido = Pedido(romaneio, "F");
    Exec("UPDATE ZELTA_VEN.ROMANEIO SET PLACA_VEICULO = 'ABC1D23' WHERE SEQUENCIAL_ROMANEIO = :R",
         {{"R", romaneio}});
    autorizada = NotaComItem("I", 12);
    cancelada = NotaComItem("C", 7);
  }
  std::int64_t NotaComItem(const char* situacao, double quantidade) {
    std::int64_t n = Nota(pedido, situacao);
    Exec(
        "UPDATE ZELTA_MAT.NOTA_SAIDA SET SEQUENCIAL_ROMANEIO = :R, CODIGO_CLIENTE = :C"
        " WHERE SEQUENCIAL_NOTA_SAIDA = :N",
        {{"R", romaneio}, {"C", Cliente()}, {"N", n}});
    Exec(
        "INSERT INTO ZELTA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA,"
        " SEQUENCIAL_PRODUTO, QUANTIDADE) VALUES (ZELTA_VEN.SQ_ITEM_SAIDA_PRODUTO.NEXTVAL, :N,"
        " :P, :Q)",
        {{"N", n}, {"P", Produto()}, {"Q", quantidade}});
    return n;
  }
  // The billing window's command with the range typed in the parameters.
  void Imprime(std::int64_t inicial, std::int64_t final_) {
    dialogos.Modal("F_Faturamento_Impressao_Parametros", [=](vcl::TForm& f) {
      auto& p = dynamic_cast<TF_Faturamento_Impressao_Parametros&>(f);
      EXPECT_FALSE(p.boleto_1->Visible());
      EXPECT_FALSE(p.CurrencyEdit1->Visible());
      maos::Digita(p.Romaneio_Inicial, std::to_string(inicial));
      maos::Digita(p.Romaneio_Final, std::to_string(final_));
      vcl::UserClick(p.B_OK);
    });
  }
  std::int64_t romaneio = 0, pedido = 0, autorizada = 0, cancelada = 0;
};

TEST_F(OrdemEntrega, TheReportHoldsTheLabelsAndTheInvoicesGeneratedOrAuthorised) {
  EXPECT_EQ(MarcaNotasOrdemEntrega(db(), romaneio, romaneio), 1);
  print::TMemoryPipeline linhas = LinhasOrdemEntrega(db());
  print::TReport relatorio = RelatorioOrdemEntrega(linhas);
  print::TReportDocument doc = relatorio.Prepare();
  ASSERT_FALSE(doc.Pages.empty());
  testsupport::Screenshot(doc.Pages[0], "RP_Ordem_Carregamento");
  std::string pdf =
      (std::filesystem::temp_directory_path() / ("ordem-" + std::to_string(::getpid()) + ".pdf"))
          .string();
  print::SalvaPdf(doc, pdf);
  std::string texto = CommandOutput("pdftotext -layout '" + pdf + "' -");
  std::filesystem::remove(pdf);
  for (const char* rotulo :
       {"Ordem de Entrega", "Cliente:", "Endereço:", "CNPJ:", "Insc.Est.:", "Transportador:",
        "Motorista:", "CPF:", "Placa:", "Itinerário:", "Nota", "Produto", "Unidade", "Quantidade",
        "Volumes", "Responsável pela Entrega", "ABC1D23"})
    EXPECT_NE(texto.find(rotulo), std::string::npos) << rotulo;
  // (pdftotext reads the "fi" of "fins" as a ligature)
  EXPECT_NE(texto.find("Declaro para os devidos"), std::string::npos) << texto;
  std::string numero = Texto(
      "SELECT NOTA_SAIDA FROM ZELTA_MAT.NOTA_SAIDA"
      " WHERE SEQUENCIAL_NOTA_SAIDA = :N",
      {{"N", autorizada}});
  EXPECT_NE(texto.find(numero), std::string::npos);
  EXPECT_NE(texto.find(" de "), std::string::npos);  // the date in words
  EXPECT_EQ(linhas.Rows().size(), 1u);               // the cancelled invoice is not printed
  EXPECT_EQ(linhas.Rows()[0]["QUANTIDADE"], "12");
}

TEST_F(OrdemEntrega, TheBillingWindowAsksTheRangeAndPreviewsOrSaysThereIsNothing) {
  TMostraMensagem antes = MostraMensagensEmDialogos();
  // The command is on the toolbar of a farming company only.
  Exec("UPDATE ZELTA_FIS.EMPRESA SET RAMO_ATIVIDADE = 'AGRI' WHERE CODIGO_EMPRESA = 1");
  Abre();
  ASSERT_TRUE(janela->b_ordem_entrega->Visible());
  Imprime(romaneio + 100, romaneio + 200);
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                  "Não há ordens de entrega a serem impressas !");
  vcl::UserClick(janela->b_ordem_entrega);
  Imprime(romaneio, romaneio);
  bool mostrou = false;
  dialogos.Modal("F_Preview", [&](vcl::TForm& f) {
    mostrou = true;
    f.SetModalResult(vcl::mrCancel);
  });
  vcl::UserClick(janela->b_ordem_entrega);
  EXPECT_TRUE(mostrou);
  EXPECT_TRUE(erros.empty()) << erros.front();
  SetMostraMensagem(antes);
}

}  // namespace
