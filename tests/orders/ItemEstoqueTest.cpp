// The logistics side of an order item: what was expedited, who may change the shipping form,
// commercial stock and quota, FIFO campaigns and the shipping criteria's total.
#include <cmath>

#include "orders/EstoqueItemPedido.h"
#include "platform/data/StoredCode.h"
#include "platform/rtl/Exceptions.h"
#include "tests/orders/PedidosFixture.h"

namespace {

using pedidoteste::kHoje;

class ItemEstoqueTest : public PedidosTest {
 public:
  ItemEstoqueTest() { Pedido({.chave = 500}); }

  // The rows a registered pipelined function gives for the arguments.
  std::vector<std::vector<rtl::Variant>> Linhas(const std::string& funcao,
                                                std::vector<rtl::Variant> valores) {
    const data::PipelinedRoutine* r = db().StoredCode().FindPipelined(funcao);
    EXPECT_NE(r, nullptr) << funcao;
    if (!r) return {};
    std::vector<data::StoredArg> args;
    for (auto& v : valores) args.push_back({"", v, false});
    data::StoredCall call(db(), funcao, args);
    return r->rows(call);
  }
  void Saldo(int empresa, int almoxarifado, double caixas, double peso) {
    Exec("INSERT INTO ZELTA_MAT.SALDO_COMERCIAL (CODIGO_EMPRESA, CODIGO_ALMOXARIFADO,"
         " CODIGO_MATERIAL, SEQUENCIAL_PRODUTO, QUANTIDADE_DISPONIVEL, PESO_DISPONIVEL) VALUES"
         " (:E, :A, 7001, 1, :C, :P)",
         {{"E", empresa}, {"A", almoxarifado}, {"C", caixas}, {"P", peso}});
  }
  void Campanha(int id, double inicio, double fim, int empresa = 1) {
    Exec("INSERT INTO ZELTA_VEN.CAMPANHA_FIFO (ID_CAMPANHA_FIFO, CODIGO_EMPRESA, DESCRICAO,"
         " DATA_VIGENCIA_INICIAL, DATA_VIGENCIA_FINAL) VALUES (:K, :E, :D, :I, :F)",
         {{"K", id},
          {"E", empresa},
          {"D", "CAMPANHA " + std::to_string(id)},
          {"I", kHoje + inicio},
          {"F", kHoje + fim}});
    Exec("INSERT INTO ZELTA_VEN.CAMPANHA_FIFO_ITEM (ID_CAMPANHA_FIFO, SEQUENCIAL_PRODUTO) VALUES"
         " (:K, 1)",
         {{"K", id}});
  }
};

TEST_F(ItemEstoqueTest, QuantidadeAbaixoDaExpedidaRecusada) {
  Item(1, 500, 120, 10, /*expedido=*/1);  // 120.000 kg weighed out
  Exec("UPDATE ZELTA_VEN.ITEM_PEDIDO SET QUANTIDADE_EXPEDIDO = 6 WHERE SEQUENCIAL_ITEM_PEDIDO = 1");
  Item(2, 500, 50, 10);  // nothing expedited
  struct Caso {
    int item;
    const char* unidade;
    double quantidade;
    const char* erro;
  } casos[] = {
      {1, "P", 119.999,
       "Este Item está Expedido. Somente quantidades maiores do que a expedida (120,000) serão"
       " aceitas."},
      {1, "P", 120.0, nullptr},
      {1, "P", 130.0, nullptr},
      // Sold in units, the boxes read are what counts.
      {1, "U", 5.0,
       "Este Item está Expedido. Somente quantidades maiores do que a expedida (6,000) serão"
       " aceitas."},
      {1, "U", 6.0, nullptr},
      {2, "P", 0.5, nullptr},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.item) + c.unidade + std::to_string(c.quantidade));
    if (c.erro) {
      try {
        estoqueitem::VerificaExpedicao(db(), rtl::Variant(c.item), c.unidade, c.quantidade);
        ADD_FAILURE() << "aceitou";
      } catch (const rtl::Exception& e) {
        EXPECT_EQ(e.what(), std::string(c.erro));
      }
    } else {
      EXPECT_NO_THROW(
          estoqueitem::VerificaExpedicao(db(), rtl::Variant(c.item), c.unidade, c.quantidade));
    }
  }
  // An item not stored yet has nothing expedited.
  EXPECT_NO_THROW(estoqueitem::VerificaExpedicao(db(), rtl::Variant(), "P", 0));
}

TEST_F(ItemEstoqueTest, DireitoDeAlterarFormaExpedicao) {
  struct Caso {
    int bloqueiaEmpresa;
    bool usuarioListado;
    int bloqueiaPedido;
    bool permite;
  } casos[] = {
      {1, true, 1, true}, {1, false, 0, false}, {0, false, 0, true}, {0, false, 1, false},
      {0, true, 1, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.bloqueiaEmpresa) + std::to_string(c.usuarioListado) +
                 std::to_string(c.bloqueiaPedido));
    Exec("UPDATE ZELTA_VEN.PARAMETROS SET BLOQUEIA_FORMA_EXPEDICAO = :B WHERE CODIGO_EMPRESA = 1",
         {{"B", c.bloqueiaEmpresa}});
    Exec("DELETE FROM ZELTA_VEN.USUARIO_FORMA_EXPEDICAO");
    if (c.usuarioListado)
      Exec("INSERT INTO ZELTA_VEN.USUARIO_FORMA_EXPEDICAO (CODIGO_EMPRESA, USUARIO) VALUES (1,"
           " 'msilva')");
    EXPECT_EQ(estoqueitem::LeBloqueiaFormaExpedicao(db(), rtl::Variant(1)), c.bloqueiaEmpresa);
    EXPECT_EQ(estoqueitem::PermiteAlterarFormaExpedicao(db(), rtl::Variant(1),
                                                        rtl::Variant(c.bloqueiaPedido)),
              c.permite);
  }
  // The user listed for another company has no right here.
  Exec("UPDATE ZELTA_VEN.PARAMETROS SET BLOQUEIA_FORMA_EXPEDICAO = 1");
  Exec("DELETE FROM ZELTA_VEN.USUARIO_FORMA_EXPEDICAO");
  Exec("INSERT INTO ZELTA_VEN.USUARIO_FORMA_EXPEDICAO (CODIGO_EMPRESA, USUARIO) VALUES (2,"
       " 'MSILVA')");
  EXPECT_FALSE(estoqueitem::PermiteAlterarFormaExpedicao(db(), rtl::Variant(1), rtl::Variant(0)));
}

TEST_F(ItemEstoqueTest, SaldoComercialPorVersao) {
  Saldo(1, 5, 10, 250.5);
  Saldo(2, 5, 4, 100);  // the same warehouse booked by another company
  Saldo(1, 6, 99, 999);
  const rtl::Variant hoje(kHoje);
  auto v1 = Linhas("ZELTA_MAT.PKG_SALDO_ESTOQUE.PPL_SALDO_DISPONIVEL",
                   {rtl::Variant(1), rtl::Variant("5"), rtl::Variant(7001), hoje, hoje});
  ASSERT_EQ(v1.size(), 1u);
  EXPECT_EQ(v1[0][0].AsInteger(), 1);
  EXPECT_DOUBLE_EQ(v1[0][2].AsFloat(), 10);
  EXPECT_DOUBLE_EQ(v1[0][3].AsFloat(), 250.5);
  // Version 2 takes the warehouse alone, whatever company booked it.
  auto v2 = Linhas("ZELTA_MAT.PKG_SALDO_ESTOQUE.PPL_SALDO_COMERCIAL_DISPONIVEL",
                   {rtl::Variant("5"), rtl::Variant(7001), hoje, hoje});
  ASSERT_EQ(v2.size(), 1u);
  EXPECT_DOUBLE_EQ(v2[0][2].AsFloat(), 14);
  EXPECT_DOUBLE_EQ(v2[0][3].AsFloat(), 350.5);
  EXPECT_TRUE(Linhas("ZELTA_MAT.PKG_SALDO_ESTOQUE.PPL_SALDO_COMERCIAL_DISPONIVEL",
                     {rtl::Variant("7"), rtl::Variant(7001), hoje, hoje})
                  .empty());

  EXPECT_EQ(estoqueitem::VersaoEstoqueComercial(db()), 1);
  Exec("UPDATE ZELTA.CONFIG_ZELTA SET VERSAO_ESTOQUE_COMERCIAL = 2");
  EXPECT_EQ(estoqueitem::VersaoEstoqueComercial(db()), 2);
  EXPECT_NE(estoqueitem::SqlEstoqueComercial(2).find("PPL_SALDO_COMERCIAL_DISPONIVEL("),
            std::string::npos);
  EXPECT_NE(estoqueitem::SqlEstoqueComercial(1).find("PPL_SALDO_DISPONIVEL(:CODIGO_EMPRESA"),
            std::string::npos);
}

TEST_F(ItemEstoqueTest, CotaDoDiaMenosOVendido) {
  Exec("INSERT INTO ZELTA_VEN.COTA_ESTOQUE_PRODUTO (CODIGO_EMPRESA, SEQUENCIAL_PRODUTO, DATA,"
       " QUANTIDADE) VALUES (1, 1, :D, 300)",
       {{"D", kHoje}});
  Exec("INSERT INTO ZELTA_VEN.COTA_ESTOQUE_PRODUTO (CODIGO_EMPRESA, SEQUENCIAL_PRODUTO,"
       " SEQUENCIAL_REGIAO_VENDA, ID_CAMPANHA_FIFO, DATA, QUANTIDADE) VALUES (1, 1, 1, 9, :D, 40)",
       {{"D", kHoje}});
  Item(1, 500, 120, 10);
  auto cota = [&](const rtl::Variant& campanha) {
    data::TQuery q(&db());
    q.SetSQLText(estoqueitem::SqlDisponibilidade());
    q.ParamByName("P_CODIGO_EMPRESA")->SetValue(rtl::Variant(1));
    q.ParamByName("P_SEQUENCIAL_PRODUTO")->SetValue(rtl::Variant(1));
    q.ParamByName("P_SEQUENCIAL_REGIAO_VENDA")->SetValue(rtl::Variant(1));
    q.ParamByName("P_SEQUENCIAL_SETOR_VENDA")->SetValue(rtl::Variant(3));
    q.ParamByName("P_DATA")->SetValue(rtl::Variant(kHoje));
    q.ParamByName("P_ID_CAMPANHA_FIFO")->SetValue(campanha);
    q.Open();
    EXPECT_FALSE(q.IsEmpty());
    return std::pair(q.FieldByName("DISPONIVEL")->AsFloat(),
                     q.FieldByName("DISPONIVEL_PESO")->AsFloat());
  };
  EXPECT_EQ(cota(rtl::Variant()), std::pair(180.0, 180.0));  // 300 less the 120 ordered today
  EXPECT_EQ(cota(rtl::Variant(9)), std::pair(40.0, 40.0));
}

TEST_F(ItemEstoqueTest, CampanhaOferecidaEVigente) {
  Exec("UPDATE ZELTA_VEN.PEDIDO SET DATA_EMISSAO = :D WHERE SEQUENCIAL_PEDIDO = 500",
       {{"D", kHoje}});
  Campanha(31, -5, 5);
  Exec("INSERT INTO ZELTA_VEN.CAMPANHA_FIFO_REPRESENTANTE VALUES (31, 1)");
  Exec("INSERT INTO ZELTA_VEN.CAMPANHA_FIFO_TABELA_PRECO VALUES (31, 10)");
  Campanha(32, 1, 9);  // starts tomorrow
  estoqueitem::TPedidoCampanha pedido{rtl::Variant(1), rtl::Variant(kHoje), rtl::Variant(10),
                                      rtl::Variant(200)};
  EXPECT_TRUE(estoqueitem::HaCampanhaParaProduto(db(), pedido, rtl::Variant(1)));
  EXPECT_FALSE(estoqueitem::HaCampanhaParaProduto(db(), pedido, rtl::Variant(2)));
  EXPECT_FALSE(estoqueitem::HaCampanhaParaProduto(db(), pedido, rtl::Variant()));
  auto outraTabela = pedido;
  outraTabela.numeroTabela = rtl::Variant(11);
  EXPECT_FALSE(estoqueitem::HaCampanhaParaProduto(db(), outraTabela, rtl::Variant(1)));
  auto outroRepresentante = pedido;
  outroRepresentante.entidadeRepresentante = rtl::Variant(900);
  EXPECT_FALSE(estoqueitem::HaCampanhaParaProduto(db(), outroRepresentante, rtl::Variant(1)));
  auto depois = pedido;
  depois.emissao = rtl::Variant(kHoje + 6);
  EXPECT_FALSE(estoqueitem::HaCampanhaParaProduto(db(), depois, rtl::Variant(1)));

  EXPECT_TRUE(estoqueitem::CampanhaVigente(db(), rtl::Variant(31), "1001", rtl::Variant(1),
                                           rtl::Variant(kHoje + 0.75)));
  EXPECT_FALSE(estoqueitem::CampanhaVigente(db(), rtl::Variant(32), "1001", rtl::Variant(1),
                                            rtl::Variant(kHoje)));
  EXPECT_FALSE(estoqueitem::CampanhaVigente(db(), rtl::Variant(31), "1001", rtl::Variant(2),
                                            rtl::Variant(kHoje)));
  EXPECT_EQ(estoqueitem::DescricaoCampanha(db(), rtl::Variant(31)).AsString(), "CAMPANHA 31");
  EXPECT_TRUE(estoqueitem::DescricaoCampanha(db(), rtl::Variant(77)).IsNull());

  data::TQuery q(&db());
  q.SetSQLText(estoqueitem::SqlPesquisaCampanha());
  q.ParamByName("CODIGO_EMPRESA")->SetValue(rtl::Variant(1));
  q.ParamByName("DATA")->SetValue(rtl::Variant(kHoje + 2));
  q.ParamByName("SEQUENCIAL_PRODUTO")->SetValue(rtl::Variant(1));
  q.Open();
  std::vector<std::int64_t> achadas;
  for (; !q.Eof(); q.Next()) achadas.push_back(q.Fields()[0]->AsInteger());
  EXPECT_EQ(achadas, (std::vector<std::int64_t>{32, 31}));  // newest start first
}

TEST_F(ItemEstoqueTest, CriteriosAteAQuantidadeDaComposicao) {
  Exec("INSERT INTO ZELTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) VALUES"
       " (2, '1002', 'KIT CHURRASCO')");
  Exec("INSERT INTO ZELTA_VEN.COMPOSICAO (SEQUENCIAL_PRODUTO, SEQUENCIAL_PRODUTO_FILHO,"
       " QUANTIDADE) VALUES (2, 1, 2)");
  Item(1, 500, 10, 10);
  Exec("UPDATE ZELTA_VEN.ITEM_PEDIDO SET SEQUENCIAL_PRODUTO = 2, TIPO_UNIDADE_MEDIDA = 'U'");
  Item(2, 500, 7, 10);
  Exec("UPDATE ZELTA_VEN.ITEM_PEDIDO SET TIPO_UNIDADE_MEDIDA = 'U' WHERE SEQUENCIAL_ITEM_PEDIDO = 2");
  Item(3, 500, 40, 10);  // by weight
  EXPECT_DOUBLE_EQ(estoqueitem::QuantidadeComposicao(db(), rtl::Variant(1)), 20);
  EXPECT_DOUBLE_EQ(estoqueitem::QuantidadeComposicao(db(), rtl::Variant(2)), 7);
  EXPECT_DOUBLE_EQ(estoqueitem::QuantidadeComposicao(db(), rtl::Variant(3)), 0);

  Exec("INSERT INTO ZELTA_VEN.CRITERIO_EXPEDICAO (ID_CRITERIO_EXPEDICAO, SEQUENCIAL_ITEM_PEDIDO,"
       " QUANTIDADE, CRITERIO, NUMERO_LOTE) VALUES (1, 1, 12, 'L', 'A1')");
  EXPECT_DOUBLE_EQ(estoqueitem::TotalCriterios(db(), rtl::Variant(1), 0, false, 8), 20);
  EXPECT_DOUBLE_EQ(estoqueitem::TotalCriterios(db(), rtl::Variant(1), 0, false, 9), 21);
  // Altering the 12 to 20 leaves only the new quantity.
  EXPECT_DOUBLE_EQ(estoqueitem::TotalCriterios(db(), rtl::Variant(1), 12, true, 20), 20);
  EXPECT_EQ(estoqueitem::MensagemTotalCriterio(21, 20),
            "Quantidade do critério(21) deve ser menor ou igual a quantidade do Pedido(20)!!\r\r"
            "Obs: Aqui é considerado a quantidade da composição do produto.");
}

}  // namespace
