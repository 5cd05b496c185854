// The printed loading order: long client, sector, address and city names show whole (an address
// keeps its house number at the end), and a grown line does not run into the next one.
#include <gtest/gtest.h>

#include "manifests/assembly/OrdemCarregamento.h"
#include "platform/print/Report.h"
#include "tests/support/Screenshot.h"

namespace {

print::TMemoryPipeline::TRow Linha(const std::string& ordem, const std::string& pedido,
                                   const std::string& razao, const std::string& setor,
                                   const std::string& endereco, const std::string& bairro,
                                   const std::string& cidade, const std::string& peso) {
  return {{"ORDEM_CARREGAMENTO", ordem},
          {"NUMERO_PEDIDO", pedido},
          {"CODIGO_CLIENTE", "7"},
          {"RAZAO_SOCIAL", razao},
          {"DESCRICAO_SETOR_ENTREGA", setor},
          {"ENDERECO", endereco},
          {"BAIRRO", bairro},
          {"CIDADE", cidade},
          {"PESO_BRUTO", peso}};
}

TEST(RelatorioOrdem, LongNamesAndAddressesPrintWholeWithoutOverlapping) {
  const std::string razao = "Churrascaria e Restaurante Chama Gaúcha do Sul Ltda";
  const std::string setor = "Porto Alegre e Região Metropolitana";
  const std::string endereco = "Avenida Presidente Getúlio Vargas, 15200";
  const std::string bairro = "São Cristóvão do Vale";
  const std::string cidade = "Santa Cruz do Sul (RS)";
  print::TMemoryPipeline linhas(
      {Linha("1", "5244", razao, setor, endereco, bairro, cidade, "92,10"),
       Linha("2", "5245", "Mercado 2 Ltda", "Centro", "Rua A, 10", "Centro", "Lajeado (RS)",
             "200,00")});
  print::TReport r;
  MontaRelatorioOrdem(r, linhas, 27, "Ordem Embarque", 292.10, "");
  const print::TReportDocument doc = r.Prepare();
  ASSERT_EQ(doc.Pages.size(), 1u);
  const print::TReportPage& pagina = doc.Pages[0];
  testsupport::Screenshot(pagina, "ordem_carregamento_nomes_longos");

  const print::TReportItem* primeira = nullptr;
  const print::TReportItem* segunda = nullptr;
  for (const print::TReportItem& i : pagina.Items) {
    if (i.Kind != print::TReportItem::TKind::Text || i.Text.empty()) continue;
    SCOPED_TRACE(i.Text);
    // Every text fits its box: on one line, or wrapped inside the height it was given.
    if (i.Wrap)
      EXPECT_LE(print::TextHeightMm(i.Text, i.Font, i.W), i.H + 1e-6);
    else
      EXPECT_LE(print::TextWidthMm(i.Text, i.Font), i.W + 1e-6);
    if (i.Text == endereco) primeira = &i;
    if (i.Text == "Rua A, 10") segunda = &i;
  }
  for (const std::string& t : {razao, setor, endereco, bairro, cidade})
    EXPECT_NE(pagina.AllText().find(t), std::string::npos) << t;
  ASSERT_NE(primeira, nullptr);
  ASSERT_NE(segunda, nullptr);
  EXPECT_GE(segunda->Y, primeira->Y + primeira->H - 1e-6);
}

}  // namespace
