// The billed-invoice list's freight-bill button: shown when the configuration exports freight
// or the load travels with a carrier of the group, and captioned by whether some invoice still
// lacks its freight bill.
#include <gtest/gtest.h>

#include <string>

#include "billing/run/U_Nota_Faturada.h"
#include "tests/billing/FaturamentoFixture.h"

namespace {

class NotaFaturadaFrete : public FaturamentoTest {
 protected:
  ~NotaFaturadaFrete() override {
    if (lista) lista->Free();
  }
  TF_Nota_Faturada_Lista* AbreLista(std::int64_t romaneio) {
    lista = vcl::Create<TF_Nota_Faturada_Lista>(nullptr);
    lista->FonteCarga = [romaneio] {
      TCargaNotas c;
      c.sequencial_romaneio = romaneio;
      c.codigo_empresa = 1;
      c.empresa_escolhida = 1;
      return c;
    };
    lista->Show();
    return lista;
  }
  TF_Nota_Faturada_Lista* lista = nullptr;
};

TEST_F(NotaFaturadaFrete, TheButtonFollowsTheConfigurationTheCarrierAndTheBills) {
  struct Caso {
    int exportacao;
    bool transportadoraDoGrupo;
    bool todasComConhecimento;  // every invoice has its freight bill
    // expected
    bool visivel;
    const char* legenda;
  };
  const Caso casos[] = {
      {1, false, false, true, "Gerar CTRC"},
      {1, false, true, true, "CTRC"},
      {0, true, false, true, "Gerar CTRC"},
      {0, false, false, false, nullptr},
  };
  // A carrier with the tax number of a group company whose activity is "TRAN".
  Exec(
      "INSERT INTO ZELTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CNPJ, RAMO_ATIVIDADE)"
      " VALUES (31, 'Transportes Vale Ltda', '27865757000102', 'TRAN')");
  Exec(
      "INSERT INTO ZELTA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, CGC)"
      " VALUES (9031, 'Transportes Vale Ltda', '27.865.757/0001-02')");
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.exportacao) + " " + std::to_string(c.transportadoraDoGrupo) +
                 " " + std::to_string(c.todasComConhecimento));
    Exec("UPDATE ZELTA.CONFIG_ZELTA SET EXPORTACAO_FRETE = :E", {{"E", c.exportacao}});
    const std::int64_t romaneio = Romaneio({});
    if (c.transportadoraDoGrupo)
      Exec(
          "UPDATE ZELTA_VEN.ROMANEIO SET SEQUENCIAL_TRANSPORTADORA = 9031"
          " WHERE SEQUENCIAL_ROMANEIO = :R",
          {{"R", romaneio}});
    const std::int64_t p = Pedido(romaneio, "F");
    const std::int64_t impressa = Nota(p, "I");
    const std::int64_t cancelada = Nota(p, "C");  // never needs a bill
    Exec("UPDATE ZELTA_MAT.NOTA_SAIDA SET SEQUENCIAL_ROMANEIO = :R WHERE SEQUENCIAL_PEDIDO = :P",
         {{"R", romaneio}, {"P", p}});
    if (c.todasComConhecimento)
      Exec(
          "INSERT INTO ZELTA_PEC.FRETE_CTRC (ID_FRETE_CTRC, SEQUENCIAL_NOTA_SAIDA)"
          " VALUES (:N, :N)",
          {{"N", impressa}});
    AbreLista(romaneio);
    EXPECT_EQ(lista->b_Exportacao_Frete->Visible(), c.visivel);
    EXPECT_EQ(lista->b_Exportacao_Frete->Width(), c.visivel ? 75 : 1);
    if (c.visivel) {
      EXPECT_EQ(lista->b_Exportacao_Frete->Caption(), c.legenda);
    }
    for (std::int64_t n : {impressa, cancelada}) {
      ASSERT_TRUE(lista->Q_Nota_Fiscal->Locate("SEQUENCIAL_NOTA_SAIDA", rtl::Variant(n)));
      EXPECT_TRUE(lista->b_Exportacao_Frete->Enabled());
    }
    lista->Free();
    lista = nullptr;
  }
}

}  // namespace
