// What one open of a company's payables list asks of the engine, on few titles and on many.
#include <gtest/gtest.h>

#include <string>

#include "tests/finance/payables/TituloPagarFixture.h"
#include "tests/support/ContaComandos.h"

namespace {

// Each title of its own with two cost rows and an electronic payment, so a list that read them
// row by row would show it.
TEST_F(TituloPagarTest, OneOpenOfTheCompanysListIsAHandfulOfStatements) {
  Exec("INSERT INTO ZELTA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO) VALUES (100, 'Fretes')");
  int titulos = 0;
  auto comandos = [&](int ate) {
    db().StartTransaction();
    for (; titulos < ate; ++titulos) {
      const std::string numero = "C-" + std::to_string(titulos);
      const std::int64_t t = Titulo({.numero = numero.c_str(), .vence = titulos % 20 - 10.0});
      for (int c = 0; c < 2; ++c)
        Exec("INSERT INTO ZELTA_FIN.CUSTO_TITULO_PAGAR (ID_CUSTO_TITULO_PAGAR,"
             " SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPENHO, VALOR) VALUES (:I, :T, 100, 50)",
             {{"I", 2 * t + c}, {"T", t}});
      Exec("INSERT INTO ZELTA_FIN.ITEM_PAGAMENTO_ELETRONICO (ID_ITEM_PAGAMENTO_ELETRONICO,"
           " SEQUENCIAL_TITULO_PAGAR, RETORNO) VALUES (:T, :T, NULL)",
           {{"T", t}});
    }
    db().Commit();
    const int n = testsupport::ComandosPreparados([&] { Abre(0, 1); });
    EXPECT_EQ(lista->Q_TituloPagar->RecordCount(), ate);
    return n;
  };
  testsupport::ConfereComandos(comandos, {10, 300}, 5);
}

}  // namespace
