// The stand-ins the manifest windows call: company permission, vehicle and delivery texts,
// order weights and the loading-order moves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hostdb/standins/Sql.h"
#include "tests/support/HostDatabase.h"

namespace {

class ManifestStandInsTest : public testsupport::HostDatabaseTest {
 protected:
  std::int64_t Exec(const std::string& sql, hostdb::Binds binds = {}) {
    return hostdb::Exec(db(), sql, binds);
  }
  rtl::Variant Scalar(const std::string& sql, hostdb::Binds binds = {}) {
    return hostdb::Scalar(db(), sql, binds);
  }
  // Orders of manifest 50, keyed 1.., with the given loading positions.
  void Pedidos(const std::vector<int>& ordens) {
    int chave = 0;
    for (int ordem : ordens) {
      ++chave;
      Exec(
          "INSERT INTO ZELTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, NUMERO_PEDIDO,"
          " DATA_EMISSAO, CODIGO_CLIENTE, SEQUENCIAL_ROMANEIO, ORDEM_CARREGAMENTO)"
          " VALUES (:P, 1, :N, SYSDATE, 1, 50, :O)",
          {{"P", chave}, {"N", 100 + chave}, {"O", ordem}});
    }
  }
  // Positions of orders 1.. as stored.
  std::vector<int> Ordens() {
    data::TQuery q(&db());
    q.SetSQLText(
        "SELECT ORDEM_CARREGAMENTO FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO = 50"
        " ORDER BY SEQUENCIAL_PEDIDO");
    q.Open();
    std::vector<int> v;
    for (q.First(); !q.Eof(); q.Next()) v.push_back(static_cast<int>(q.Fields()[0]->AsInteger()));
    return v;
  }
  void Move(const char* procedimento, int pedido) {
    Exec(std::string("BEGIN ZELTA_VEN.PKG_PEDIDO.") + procedimento +
             "(:ROMANEIO, :PEDIDO); COMMIT; END;",
         {{"ROMANEIO", 50}, {"PEDIDO", pedido}});
  }
};

TEST_F(ManifestStandInsTest, AUserWithoutCompanyRowsMayUseEveryCompanyOtherwiseOnlyThose) {
  auto permitida = [&](int empresa) {
    return Scalar("SELECT ZELTA.PERMISSAO_EMPRESA(:E) FROM DUAL", {{"E", empresa}}).AsInteger();
  };
  EXPECT_EQ(permitida(1), 1);
  EXPECT_EQ(permitida(9), 1);
  Exec("INSERT INTO ZELTA.USUARIO_EMPRESA (USERNAME, CODIGO_EMPRESA) VALUES ('MSILVA', 2)");
  Exec("INSERT INTO ZELTA.USUARIO_EMPRESA (USERNAME, CODIGO_EMPRESA) VALUES ('RSOUZA', 1)");
  EXPECT_EQ(permitida(1), 0);
  EXPECT_EQ(permitida(2), 1);
  EXPECT_EQ(Scalar("SELECT ZELTA.PERMISSAO_EMPRESA(NULL) FROM DUAL").AsInteger(), 0);
}

TEST_F(ManifestStandInsTest, VehicleAndDeliveryTexts) {
  Exec(
      "INSERT INTO ZELTA_FRO.EQUIPAMENTO (CODIGO_EQUIPAMENTO, DESCRICAO, NUMERO_PLACA)"
      " VALUES (3, 'CAMINHAO BAU REFRIGERADO', 'IXA1B23')");
  Exec("INSERT INTO ZELTA_FRO.EQUIPAMENTO (CODIGO_EQUIPAMENTO, DESCRICAO) VALUES (4, 'CARRETA')");
  auto veiculo = [&](rtl::Variant v) {
    return Scalar("SELECT ZELTA_FRO.DESCRICAO_EQUIPAMENTO(:V) FROM DUAL", {{"V", v}});
  };
  EXPECT_EQ(veiculo(3).AsString(), "CAMINHAO BAU REFRIGERADO - IXA1B23");
  EXPECT_EQ(veiculo(4).AsString(), "CARRETA");
  EXPECT_TRUE(veiculo(5).IsNull());
  EXPECT_TRUE(veiculo(rtl::Variant()).IsNull());

  Exec(
      "INSERT INTO ZELTA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, ENDERECO, NUMERO, BAIRRO,"
      " CIDADE, UF, CEP) VALUES (7, 'Mercado Sul', 'Rua Bento', '40', 'Centro', 'Lajeado', 'RS',"
      " '95900000')");
  Exec("INSERT INTO ZELTA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL) VALUES (8, 'Sem Endereco')");
  Exec(
      "INSERT INTO ZELTA_FIN.LOCAL_ENTREGA (SEQUENCIAL_LOCAL_ENTREGA, CODIGO_CLIENTE, ENDERECO,"
      " CIDADE, UF) VALUES (70, 7, 'Av. Sete', 'Estrela', 'RS')");
  Exec(
      "INSERT INTO ZELTA_FIN.LOCAL_ENTREGA (SEQUENCIAL_LOCAL_ENTREGA, CODIGO_CLIENTE, NUMERO,"
      " BAIRRO, UF) VALUES (71, 7, '12', 'Vila Nova', 'RS')");
  struct Caso {
    int cliente;
    rtl::Variant local;
    const char* texto;  // nullptr: no text
  };
  const Caso casos[] = {
      {7, {}, "Rua Bento, 40 - Centro - Lajeado/RS - CEP 95900000"},
      {7, 70, "Av. Sete - Estrela/RS"},
      {7, 71, "12 - Vila Nova - RS"},
      {7, 99, nullptr},  // a place not found is not the client's address
      {8, {}, nullptr},
      {9, {}, nullptr},
  };
  for (const Caso& c : casos) {
    rtl::Variant texto =
        Scalar("SELECT ZELTA_FIN.PKG_CLIENTE.RETORNA_LOCAL_ENTREGA(:C, :L) FROM DUAL",
               {{"C", c.cliente}, {"L", c.local}});
    SCOPED_TRACE(std::to_string(c.cliente) + "/" + (c.local.IsNull() ? "-" : c.local.AsString()));
    if (c.texto)
      EXPECT_EQ(texto.AsString(), c.texto);
    else
      EXPECT_TRUE(texto.IsNull()) << texto.AsString();
  }
  EXPECT_EQ(Scalar("SELECT ZELTA_FIN.PKG_CLIENTE.RETORNA_LOCAL_ENTREGA(7) FROM DUAL").AsString(),
            "Rua Bento, 40 - Centro - Lajeado/RS - CEP 95900000");
}

TEST_F(ManifestStandInsTest, OrderWeightBySoldUnitAndShippedWeights) {
  Exec(
      "INSERT INTO ZELTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, PESO_LIQUIDO,"
      " PESO_BRUTO) VALUES (1, '1', 'CAIXA', 10, 12)");
  struct Item {
    const char* tipo;
    double quantidade;
    int expedido;
    rtl::Variant peso, pesoBruto;
    const char* rotulo;
  };
  const Item itens[] = {
      {"U", 3, 0, {}, {}, nullptr},        // 3 boxes of 12 kg gross
      {"P", 7.5, 0, {}, {}, nullptr},      // kilos as sold
      {"U", 2, 1, 19.0, 21.5, nullptr},    // shipped: the gross kilos weighed
      {"U", 2, 1, 19.0, {}, nullptr},      // shipped without gross: the net kilos
      {"U", 100, 0, {}, {}, "CANCELADO"},  // left out
  };
  int k = 0;
  for (const Item& i : itens)
    Exec(
        "INSERT INTO ZELTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO,"
        " SEQUENCIAL_PRODUTO, TIPO_UNIDADE_MEDIDA, QUANTIDADE, EXPEDIDO, QUANTIDADE_PESO,"
        " QUANTIDADE_PESO_BRUTO, ROTULO) VALUES (:K, 9, 1, :T, :Q, :E, :P, :B, :R)",
        {{"K", ++k},
         {"T", i.tipo},
         {"Q", i.quantidade},
         {"E", i.expedido},
         {"P", i.peso},
         {"B", i.pesoBruto},
         {"R", i.rotulo ? rtl::Variant(i.rotulo) : rtl::Variant()}});
  EXPECT_DOUBLE_EQ(Scalar("SELECT ZELTA_VEN.CALCULA_PESO_ITENS_PEDIDO(9) FROM DUAL").AsFloat(),
                   36 + 7.5 + 21.5 + 19);
  EXPECT_TRUE(Scalar("SELECT ZELTA_VEN.CALCULA_PESO_ITENS_PEDIDO(10) FROM DUAL").IsNull());
}

TEST_F(ManifestStandInsTest, LoadingOrderMovesOnePlace) {
  struct Caso {
    std::vector<int> antes;
    const char* procedimento;
    int pedido;
    std::vector<int> depois;
  };
  const Caso casos[] = {
      // Positions that can be swapped are swapped; the others stay.
      {{1, 2, 3}, "ADIANTA_ORDEM_CARREGAMENTO", 3, {1, 3, 2}},
      {{1, 2, 3}, "RETARDA_ORDEM_CARREGAMENTO", 1, {2, 1, 3}},
      {{1, 4, 7}, "ADIANTA_ORDEM_CARREGAMENTO", 3, {1, 7, 4}},
      // Nothing comes before the first nor after the last.
      {{1, 2, 3}, "ADIANTA_ORDEM_CARREGAMENTO", 1, {1, 2, 3}},
      {{1, 2, 3}, "RETARDA_ORDEM_CARREGAMENTO", 3, {1, 2, 3}},
      // A shared or missing position: the manifest is numbered anew in the new order.
      {{1, 2, 2}, "ADIANTA_ORDEM_CARREGAMENTO", 3, {1, 3, 2}},
      // An order without a position comes last; moved up, it takes the place before.
      {{1, 0, 2}, "ADIANTA_ORDEM_CARREGAMENTO", 2, {1, 2, 3}},
      {{0, 0}, "RETARDA_ORDEM_CARREGAMENTO", 1, {2, 1}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.procedimento) + " " + std::to_string(c.pedido));
    Exec("DELETE FROM ZELTA_VEN.PEDIDO");
    Pedidos(c.antes);
    Move(c.procedimento, c.pedido);
    EXPECT_EQ(Ordens(), c.depois);
  }
}

TEST_F(ManifestStandInsTest, CancelledOrdersKeepTheirPlaceAndAStrangerIsRefused) {
  Pedidos({1, 2, 3});
  Exec("UPDATE ZELTA_VEN.PEDIDO SET SITUACAO = 'C' WHERE SEQUENCIAL_PEDIDO = 2");
  Move("ADIANTA_ORDEM_CARREGAMENTO", 3);
  EXPECT_EQ(Ordens(), (std::vector<int>{3, 2, 1}));
  try {
    Move("RETARDA_ORDEM_CARREGAMENTO", 99);
    ADD_FAILURE() << "moved an order of another manifest";
  } catch (const data::EDatabaseError& e) {
    EXPECT_NE(std::string(e.what()).find("O pedido 99 não pertence ao romaneio 50."),
              std::string::npos)
        << e.what();
  }
}

// A redelivery taken off its manifest goes back to the manifest it left, and its delivery
// control forgets the redelivery; the order's own manifest stays when it moved on since.
TEST_F(ManifestStandInsTest, UndoingARedeliveryGivesTheOrderBackToTheManifestItLeft) {
  Pedidos({0});
  Exec("UPDATE ZELTA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = 60, REENTREGA = 1");
  Exec(
      "INSERT INTO ZELTA_VEN.CONTROLE_PEDIDO_ENTREGAS (ID_CONTROLE_PEDIDO_ENTREGAS,"
      " SEQUENCIAL_PEDIDO, SEQUENCIAL_ROMANEIO, SEQUENCIAL_ROMANEIO_REENTREGA,"
      " ID_BOLETIM_OCORRENCIA_DEV, SITUACAO) VALUES (7, 1, 50, 60, 3, 'P')");
  auto desfaz = [&](int romaneio, rtl::Variant boletim) {
    Exec(
        "BEGIN ZELTA_VEN.PKG_PEDIDO.DESFAZ_ROMANEIO_REENTREGA(:P_SEQUENCIAL_PEDIDO,"
        " :P_SEQUENCIAL_ROMANEIO, :P_ID_BOLETIM_OCORRENCIA_DEV); COMMIT; END;",
        {{"P_SEQUENCIAL_PEDIDO", 1},
         {"P_SEQUENCIAL_ROMANEIO", romaneio},
         {"P_ID_BOLETIM_OCORRENCIA_DEV", boletim}});
  };
  for (auto [romaneio, boletim] : {std::pair{61, rtl::Variant(3)}, {60, rtl::Variant(4)}}) {
    try {
      desfaz(romaneio, boletim);
      ADD_FAILURE() << "undid a redelivery that is not there";
    } catch (const data::EDatabaseError& e) {
      EXPECT_NE(std::string(e.what()).find("não está em reentrega no romaneio"),
                std::string::npos)
          << e.what();
    }
  }
  desfaz(60, 3);
  EXPECT_EQ(Scalar("SELECT SEQUENCIAL_ROMANEIO FROM ZELTA_VEN.PEDIDO").AsInteger(), 50);
  EXPECT_TRUE(Scalar("SELECT SEQUENCIAL_ROMANEIO_REENTREGA FROM"
                     " ZELTA_VEN.CONTROLE_PEDIDO_ENTREGAS")
                  .IsNull());
}

TEST_F(ManifestStandInsTest, OrderValueCountsItemsNotCancelledEachRoundedToCents) {
  Exec(
      "INSERT INTO ZELTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO,"
      " CODIGO_UNIDADE_MEDIDA, PESO_BRUTO) VALUES (1, '1', 'COSTELA', 'KG', 2.5)");
  Exec(
      "INSERT INTO ZELTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO,"
      " CODIGO_UNIDADE_MEDIDA, PESO_BRUTO) VALUES (2, '2', 'LINGUICA', 'UN', 1)");
  Pedidos({0});
  struct Item {
    int produto;
    const char* tipo;
    double quantidade, expedido, preco;
    const char* rotulo;
  };
  int chave = 0;
  for (Item i : {Item{1, "P", 10, 0, 18.333, nullptr},  // kilos: 183.33
                 Item{1, "U", 4, 0, 18, nullptr},       // 4 units of 2.5 kg: 180
                 Item{2, "U", 6, 5, 3.1, nullptr},      // 5 shipped: 15.50
                 Item{2, "U", 9, 0, 100, "CANCELADO"}})
    Exec(
        "INSERT INTO ZELTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO,"
        " SEQUENCIAL_PRODUTO, TIPO_UNIDADE_MEDIDA, QUANTIDADE, QUANTIDADE_EXPEDIDO,"
        " VALOR_UNITARIO, ROTULO) VALUES (:I, 1, :P, :T, :Q, :E, :V, :R)",
        {{"I", ++chave},
         {"P", i.produto},
         {"T", i.tipo},
         {"Q", i.quantidade},
         {"E", i.expedido},
         {"V", i.preco},
         {"R", i.rotulo ? rtl::Variant(i.rotulo) : rtl::Variant()}});
  EXPECT_DOUBLE_EQ(Scalar("SELECT ZELTA_VEN.VALOR_PEDIDO(1) FROM DUAL").AsFloat(), 378.83);
  EXPECT_TRUE(Scalar("SELECT ZELTA_VEN.VALOR_PEDIDO(2) FROM DUAL").IsNull());
}

}  // namespace
