// The weighing datasets the billing run compares a load with: the loads on one weighing, what
// each carried by loading place, and the fleet type's weight limits, as the clerk reads them.
#include <gtest/gtest.h>

#include "tests/billing/FaturamentoFixture.h"

namespace {

// Company 1's demo loads 12 (2 orders, bone-in 1002 on the rail, boxes 1003) and 13 on one
// weighing: tare 15,000 kg, a partial gross weight at the boxes dock and the final one at the
// rail.
class Pesagem : public FaturamentoTest {
 protected:
  void SetUp() override {
    Exec(
        "UPDATE ZELTA_VEN.PARAMETROS SET PESO_MEDIO_GANCHO = 1.5, PESO_MEDIO_PALLET = 25"
        " WHERE CODIGO_EMPRESA = 1");
    Exec(
        "INSERT INTO ZELTA_VEN.LINHA_PRODUTO (ID_LINHA_PRODUTO, DESCRICAO, LOCAL_EMBARQUE)"
        " VALUES (1, 'CAIXARIA', 1)");
    Exec(
        "INSERT INTO ZELTA_VEN.LINHA_PRODUTO (ID_LINHA_PRODUTO, DESCRICAO, LOCAL_EMBARQUE)"
        " VALUES (2, 'TENDAL', 2)");
    Exec("UPDATE ZELTA_VEN.PRODUTO SET ID_LINHA_PRODUTO = 2 WHERE CODIGO_PRODUTO = '1002'");
    Exec("UPDATE ZELTA_VEN.PRODUTO SET ID_LINHA_PRODUTO = 1 WHERE CODIGO_PRODUTO = '1003'");
    Exec(
        "INSERT INTO ZELTA_PEC.PESAGEM (ID_PESAGEM, CODIGO_EMPRESA, PLACA, TARA, DATA_TARA,"
        " PESO_BRUTO_PARCIAL, LOCAL_PESAGEM_PARCIAL, PESO_BRUTO, LOCAL_PESAGEM_FINAL,"
        " DATA_PESO_BRUTO, PESO_LIQUIDO)"
        " VALUES (31, 1, 'IYQ7C35', 15000, :T, 15500, 1, 15760, 2, :B, 760)",
        {{"T", hoje + 7.0 / 24}, {"B", hoje + 8.5 / 24}});
    Exec(
        "UPDATE ZELTA_VEN.ROMANEIO SET ID_PESAGEM = 31, QUANTIDADE_GANCHO = 10,"
        " QUANTIDADE_PALLET = 2, DATA_SAIDA = :D WHERE SEQUENCIAL_ROMANEIO IN (12, 13)",
        {{"D", hoje}});
    Abre();
  }
  std::string Texto(data::TDataSet& q, const char* campo) {
    return q.FieldByName(campo)->DisplayText();
  }
};

TEST_F(Pesagem, EveryLoadOnTheWeighingWithItsWeightsByLoadingPlace) {
  data::TQuery& q = *janela->Q_Pesagem;
  q.ParamByName("SEQUENCIAL_ROMANEIO")->SetAsInteger(12);
  q.Open();
  ASSERT_EQ(q.RecordCount(), 2);
  EXPECT_EQ(Texto(q, "PESAGEM"), "31 - IYQ7C35 - " + rtl::DateToStr(hoje) + " 08:30");
  EXPECT_EQ(Texto(q, "ROMANEIO"), "12 - " + rtl::DateToStr(hoje));
  EXPECT_EQ(Texto(q, "PESO_BRUTO_PESAGEM"), "15.760");
  EXPECT_EQ(Texto(q, "TARA_PESAGEM"), "15.000");
  EXPECT_EQ(Texto(q, "QTDE_CAIXAS_ROMANEIO"), "700");
  EXPECT_EQ(Texto(q, "PESO_LIQUIDO_ROMANEIO"), "700,000");
  // Hooks 10 x 1.5 kg, pallets 2 x 25 kg on top of the items' 714 kg gross.
  EXPECT_EQ(Texto(q, "QUANTIDADE_GANCHO"), "15,000");
  EXPECT_EQ(Texto(q, "QUANTIDADE_PALLET"), "50,000");
  EXPECT_EQ(Texto(q, "PESO_BRUTO_ROMANEIO"), "779,000");
  // Boxes at the partial weighing: 15,500 - 15,000 - 489.6; the rail (items and hooks) at the
  // final one: 15,760 - 15,500 - (224.4 + 15).
  EXPECT_EQ(Texto(q, "DIFERENCA_PESO_CAIXARIA"), "10,400");
  EXPECT_EQ(Texto(q, "DIFERENCA_PESO_TENDAL"), "20,600");
  EXPECT_EQ(q.FieldByName("PESAGEM_LOCAL_EMBARQUE")->AsInteger(), 1);
  q.Next();
  EXPECT_EQ(q.FieldByName("SEQUENCIAL_ROMANEIO")->AsInteger(), 13);
  // A child load is read through its master's weighing.
  std::int64_t filho = Romaneio(NovoRomaneio{.mestre = 12});
  q.Close();
  q.ParamByName("SEQUENCIAL_ROMANEIO")->SetAsInteger(filho);
  q.Open();
  EXPECT_EQ(q.RecordCount(), 2);
  // Without a partial weighing there is nothing to split by place.
  Exec("UPDATE ZELTA_PEC.PESAGEM SET PESO_BRUTO_PARCIAL = NULL");
  q.Close();
  q.Open();
  EXPECT_EQ(Texto(q, "DIFERENCA_PESO_CAIXARIA"), "0,000");
  EXPECT_EQ(q.FieldByName("PESAGEM_LOCAL_EMBARQUE")->AsInteger(), 0);
}

TEST_F(Pesagem, TheTotalsOfTheWeighingAndTheFleetLimits) {
  data::TQuery& q = *janela->Q_PesoRomaneios;
  q.ParamByName("ID_PESAGEM")->SetAsInteger(31);
  q.Open();
  // Load 12: 700 boxes, 714 kg gross; load 13: 75 boxes, 76.5 kg gross; each with 15 kg of
  // hooks and 50 kg of pallets.
  EXPECT_EQ(Texto(q, "QUANTIDADE_EXPEDIDO"), "775");
  EXPECT_EQ(Texto(q, "PESO_TOTAL_GANCHO"), "30,000");
  EXPECT_EQ(Texto(q, "PESO_TOTAL_PALLET"), "100,000");
  EXPECT_EQ(Texto(q, "QUANTIDADE_PESO"), "775,000");
  EXPECT_EQ(Texto(q, "PESO_TOTAL_EXPEDIDO"), "920,500");
  EXPECT_EQ(Texto(q, "ROMANEIO"), "12, 13");
  // The pallets' own tares weighed with the items (none kept in the demo) add nothing here.
  Exec("UPDATE ZELTA_VEN.PARAMETROS SET ATIVAR_PESO_PALLET_EXPEDICAO = 1 WHERE CODIGO_EMPRESA = 1");
  q.Close();
  q.Open();
  EXPECT_EQ(Texto(q, "PESO_TOTAL_PALLET"), "100,000");
  data::TQuery& p = *janela->Q_Pesagem;
  p.ParamByName("SEQUENCIAL_ROMANEIO")->SetAsInteger(13);
  p.Open();
  EXPECT_EQ(Texto(p, "PESO_BRUTO_ROMANEIO"), "779,000");

  data::TQuery& f = *janela->Q_PesoTipoFrota;
  f.ParamByName("ID_PESAGEM")->SetAsInteger(31);
  f.Open();
  ASSERT_EQ(f.RecordCount(), 1);  // load 13 has no vehicle
  EXPECT_EQ(Texto(f, "PESO_MAXIMO_FROTA_BALANCAO"), "150");
  Exec("UPDATE ZELTA_FRO.TIPO_FROTA SET PESO_MINIMO_FROTA_BALANCAO = 0");
  f.Close();
  f.Open();
  EXPECT_TRUE(f.IsEmpty());
}

}  // namespace
