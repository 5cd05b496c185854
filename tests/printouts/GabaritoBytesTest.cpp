// The printer bytes of the forms with a hand-written golden page: the form
// length, line spacing, pitch and expanded runs and the head position of every
// text, against hand-checked golden files.
#include <gtest/gtest.h>

#include <string>

#include "hostdb/Demo.h"
#include "platform/print/EscP.h"
#include "printouts/saida/Layouts.h"
#include "tests/printouts/Fixtures.h"
#include "tests/printouts/NotaFaturadaDupla.h"

namespace {

using testeimpressao::BancoArquivo;
using testeimpressao::Impressora;

using Rotina = void (*)(TF_Nota_Faturada*&);

struct CasoBytes {
  const char* forma;
  Rotina rotina;
  int empresa;
  std::int64_t numero;  // the invoice's own number; 0: the next one of the number table, 1200
};

class GabaritoBytes : public ::testing::TestWithParam<CasoBytes> {
 protected:
  BancoArquivo banco;
  Impressora impressora;
};

TEST_P(GabaritoBytes, ThePageAndItsPrinterBytesMatchTheGoldenFiles) {
  const CasoBytes& c = GetParam();
  hostdb::Exec(
      banco.Db(),
      "UPDATE ZELTA_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 1199 WHERE CODIGO_EMPRESA = 1");
  hostdb::TNotaDemo n;
  n.Empresa = c.empresa;
  n.NumeroNota = c.numero;
  n.Itens = hostdb::ItensDemo(2);
  auto nota = hostdb::CriaNotaDemo(banco.Db(), n);
  hostdb::Exec(
      banco.Db(),
      "UPDATE ZELTA_VEN.ENTIDADE SET CODIGO_ENTIDADE = 321 WHERE ID_ENTIDADE ="
      " (SELECT CODIGO_CLIENTE FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :S)",
      {{"S", nota.Sequencial}});
  hostdb::Exec(banco.Db(),
               "UPDATE ZELTA_VEN.PEDIDO SET NUMERO_PEDIDO = 4512 WHERE SEQUENCIAL_PEDIDO = :P",
               {{"P", nota.Pedido}});
  NotaFaturadaDupla janela(banco.Db());
  janela.Seleciona({nota.Sequencial});
  TF_Nota_Faturada* f = &janela;
  c.rotina(f);
  ASSERT_EQ(impressora.impressos.size(), 1u);
  ASSERT_EQ(impressora.bytes.size(), 1u);
  const std::string nome = c.forma;
  const auto& pagina = impressora.impressos[0][0];
  EXPECT_EQ(print::TextoPagina(pagina, 1), testeimpressao::PaginaDoGabarito(nome + ".txt", pagina));
  EXPECT_EQ(print::EscPVisivel(impressora.bytes[0]),
            print::EscPVisivel(testeimpressao::Gabarito(nome + ".prn", &impressora.bytes[0])));
}

INSTANTIATE_TEST_SUITE_P(
    Formas, GabaritoBytes,
    ::testing::Values(CasoBytes{"tessul", ImprimeNotaSaidaCorvaneTessul, 1, 0},
                      CasoBytes{"marvex", ImprimeNotaSaidaMarvex, 8, 8101},
                      CasoBytes{"delvast", ImprimeNotaSaidaDelvast, 1, 0}),
    [](const ::testing::TestParamInfo<CasoBytes>& i) { return std::string(i.param.forma); });

}  // namespace
