// The logistics side of an order item: what was expedited, who may change the shipping form,
// commercial stock and quota, FIFO campaigns and the shipping criteria's total.
#include <cmath>

#include "orders/items/EstoqueItemPedido.h"
#include "orders/items/U_DigitacaoPedidoDetalheProduto.h"
#include "orders/items/U_DigitacaoPedidoDetalheProdutoCriterioExpedicao.h"
#include "tests/support/Screenshot.h"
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

// ---------------------------------------------------------------- the item window

namespace {

// The item columns the logistics side reads, over the stored items of the order.
constexpr const char* kItensJanela =
    "SELECT IT.SEQUENCIAL_ITEM_PEDIDO, IT.SEQUENCIAL_PRODUTO, PR.CODIGO_PRODUTO,"
    " PR.DESCRICAO NOME, IT.QUANTIDADE, IT.TIPO_UNIDADE_MEDIDA, IT.MODO_EMBARQUE,"
    " NVL(IT.EXPEDIDO, 0) EXPEDIDO, NVL(IT.ID_CAMPANHA_FIFO, 0) ID_CAMPANHA_FIFO,"
    " CF.DESCRICAO DESCRICAO_CAMPANHA, IT.VALOR_UNITARIO, NVL(IT.DESATIVAR_CONTRATO, 0)"
    " DESATIVAR_CONTRATO, IT.ID_ORDEM_VENDA, OV.DESCRICAO DESC_ORDEM_VENDA, IT.ID_DESTINO_ABATE,"
    " DA.DESCRICAO DESCRICAO_DESTINO_ABATE, IT.PERMITE_CARREGAR_PRODUCAO_DIA,"
    " PR.TIPO_CLASSIFICACAO,"
    " NVL(:V_INDICE_DOLAR, 0) INDICE_DOLAR"
    " FROM ZELTA_VEN.ITEM_PEDIDO IT JOIN ZELTA_VEN.PRODUTO PR"
    " ON PR.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO"
    " LEFT JOIN ZELTA_VEN.CAMPANHA_FIFO CF ON CF.ID_CAMPANHA_FIFO = IT.ID_CAMPANHA_FIFO"
    " LEFT JOIN ZELTA_VEN.ORDEM_VENDA OV ON OV.ID_ORDEM_VENDA = IT.ID_ORDEM_VENDA"
    " LEFT JOIN ZELTA_PEC.DESTINO_ABATE DA ON DA.ID_DESTINO_ABATE = IT.ID_DESTINO_ABATE"
    " WHERE IT.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO ORDER BY IT.SEQUENCIAL_ITEM_PEDIDO";

class ItemEstoqueJanelaTest : public ItemEstoqueTest {
 public:
  // The order's item rows, on the item `item`.
  static void AbreItem(TF_DigitacaoPedidoDetalhe& d, int item) {
    d.Q_Item_Pedido->Close();
    d.Q_Item_Pedido->SetSQLText(kItensJanela);
    d.Q_Item_Pedido->ParamByName("SEQUENCIAL_PEDIDO")->SetValue(rtl::Variant(500));
    d.Q_Item_Pedido->Open();
    ASSERT_TRUE(d.Q_Item_Pedido->Locate("SEQUENCIAL_ITEM_PEDIDO", rtl::Variant(item)));
  }
  // The order opened in its detail, the item query on the item `item`, and the item window
  // created over it (not shown) for `f`.
  void NaJanela(int item, const std::function<void(TF_DigitacaoPedidoDetalheProduto&)>& f) {
    NoDetalhe(500, [&](TF_DigitacaoPedidoDetalhe& d) {
      AbreItem(d, item);
      if (HasFatalFailure()) return;
      auto* janela = new TF_DigitacaoPedidoDetalheProduto(&d);
      f(*janela);
      if (d.Q_Item_Pedido->Editing()) d.Q_Item_Pedido->Cancel();
      delete janela;
    });
  }
  // The item window shown for the alteration of `item`, as the order window shows it; `f`
  // works in it; the clerk then leaves it.
  void NaJanelaMostrada(int item, const std::function<void(TF_DigitacaoPedidoDetalheProduto&)>& f) {
    NoDetalhe(500, [&](TF_DigitacaoPedidoDetalhe& d) {
      AbreItem(d, item);
      if (HasFatalFailure()) return;
      NaJanelaDoItem(d, f);
    });
  }
  void Criterio(int id, int item, const char* criterio, double quantidade, int automatico = 0) {
    Exec("INSERT INTO ZELTA_VEN.CRITERIO_EXPEDICAO (ID_CRITERIO_EXPEDICAO, SEQUENCIAL_ITEM_PEDIDO,"
         " DATA_INICIAL, DATA_FINAL, QUANTIDADE, CRITERIO, NUMERO_LOTE, AUTOMATICO) VALUES (:K, :I,"
         " :D, :D, :Q, :C, :L, :A)",
         {{"K", id},
          {"I", item},
          {"D", std::string(criterio) == "L" ? rtl::Variant() : rtl::Variant(kHoje)},
          {"Q", quantidade},
          {"C", criterio},
          {"L", std::string(criterio) == "L" ? rtl::Variant("L-77") : rtl::Variant()},
          {"A", automatico}});
  }
  static std::vector<std::string> Colunas(vcl::TDBGrid* g) {
    std::vector<std::string> r;
    for (int i = 0; i < g->VisibleColumnCount(); ++i) r.push_back(g->VisibleColumn(i)->TitleCaption());
    return r;
  }
};

TEST_F(ItemEstoqueJanelaTest, CaixasDeEstoquePorFormaDeExpedicao) {
  Item(1, 500, 30, 10, 0, "B");  // shipped by hand
  Item(2, 500, 40, 10, 0, "L");
  Exec("INSERT INTO ZELTA_VEN.COTA_ESTOQUE_PRODUTO (CODIGO_EMPRESA, SEQUENCIAL_PRODUTO, DATA,"
       " QUANTIDADE) VALUES (1, 1, :D, 250)",
       {{"D", kHoje}});
  Exec("UPDATE ZELTA_VEN.PEDIDO SET DATA_EMISSAO = :D", {{"D", kHoje}});
  NaJanela(1, [&](TF_DigitacaoPedidoDetalheProduto& j) {
    j.MostraEstoque();
    EXPECT_FALSE(j.gbEstoqueComercial->Visible());
    EXPECT_FALSE(j.gbEstoqueCota->Visible());
  });
  NaJanela(2, [&](TF_DigitacaoPedidoDetalheProduto& j) {
    j.Detalhe()->vValidarCotaEstoqueComercial = true;
    j.MostraEstoque();
    EXPECT_FALSE(j.gbEstoqueComercial->Visible());
    ASSERT_TRUE(j.gbEstoqueCota->Visible());
    // 250 of the day's quota less the 70 both items of today's order take.
    EXPECT_EQ(j.edtCotaVolumes->Text(), "180,000");
    EXPECT_EQ(j.edtCotaQuantidade->Text(), "180,000");
    testsupport::Screenshot(j, "F_DigitacaoPedidoDetalheProduto_Cota");
  });
}

TEST_F(ItemEstoqueJanelaTest, EstoqueComercialPelaVersao) {
  Exec("UPDATE ZELTA_VEN.PRODUTO SET CODIGO_MATERIAL = 7001, CODIGO_UNIDADE_PESO = 'KG'");
  Saldo(1, 5, 10, 250.5);
  Saldo(2, 5, 4, 100);
  Item(1, 500, 40, 10, 0, "L");
  for (int versao : {1, 2}) {
    SCOPED_TRACE(versao);
    Exec("UPDATE ZELTA.CONFIG_ZELTA SET VERSAO_ESTOQUE_COMERCIAL = :V", {{"V", versao}});
    NaJanela(1, [&](TF_DigitacaoPedidoDetalheProduto& j) {
      j.Codigo_Almoxarifado = 5;
      j.MostraEstoque();
      ASSERT_TRUE(j.gbEstoqueComercial->Visible());
      EXPECT_FALSE(j.gbEstoqueCota->Visible());
      // The second version counts the warehouse whatever company booked the stock.
      EXPECT_EQ(j.edtEstoqueVolumes->Text(), versao == 1 ? "10,000" : "14,000");
      EXPECT_EQ(j.edtEstoqueQuantidade->Text(), versao == 1 ? "250,500" : "350,500");
      EXPECT_EQ(j.edtEstoqueUnidade->Text(), "KG");
      Saldo(1, 5, 1, 1);
      vcl::UserClick(j.btnAtualizaEstoque);
      EXPECT_EQ(j.edtEstoqueVolumes->Text(), versao == 1 ? "11,000" : "15,000");
      Exec("DELETE FROM ZELTA_MAT.SALDO_COMERCIAL WHERE QUANTIDADE_DISPONIVEL = 1");
      if (versao == 2) {
        j.PageControl1->UserSelectTab(j.tabGeral);
        testsupport::Screenshot(j, "F_DigitacaoPedidoDetalheProduto_Estoque");
      }
    });
  }
}

TEST_F(ItemEstoqueJanelaTest, OpcoesPeloPrimeiroCriterio) {
  Item(1, 500, 30, 10);
  Item(2, 500, 30, 10);
  Item(3, 500, 30, 10);
  Criterio(1, 1, "L", 10);
  Criterio(2, 1, "P", 5);  // the first one decides
  Criterio(3, 2, "V", 5);
  struct Caso {
    int item;
    bool producao, validade, habilitados;
    std::vector<std::string> colunas;
  } casos[] = {
      {1, false, false, false, {"Quantidade"}},
      {2, false, true, false, {"Data Inicial", "Data Final"}},
      {3, false, false, true, {"Quantidade"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.item);
    NaJanela(c.item, [&](TF_DigitacaoPedidoDetalheProduto& j) {
      j.AtualizaCriteriosExpedicao();
      EXPECT_EQ(j.RBDataProducao->Checked(), c.producao);
      EXPECT_EQ(j.RbDataValidade->Checked(), c.validade);
      EXPECT_EQ(j.RBDataProducao->Enabled(), c.habilitados);
      EXPECT_EQ(j.RbDataValidade->Enabled(), c.habilitados);
      EXPECT_EQ(Colunas(j.DBGrid1), c.colunas);
      if (c.item == 2) {
        j.PageControl1->UserSelectTab(j.tabCriterioExpedicao);
        testsupport::Screenshot(j, "F_DigitacaoPedidoDetalheProduto_Criterios");
      }
      if (c.habilitados) {
        vcl::UserClick(j.RBDataProducao);
        EXPECT_EQ(Colunas(j.DBGrid1), (std::vector<std::string>{"Data Inicial", "Data Final"}));
      }
    });
  }
}

TEST_F(ItemEstoqueJanelaTest, CriteriosDaComposicaoPeloDialogo) {
  Exec("INSERT INTO ZELTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) VALUES"
       " (2, '1002', 'KIT CHURRASCO')");
  Exec("INSERT INTO ZELTA_VEN.COMPOSICAO (SEQUENCIAL_PRODUTO, SEQUENCIAL_PRODUTO_FILHO,"
       " QUANTIDADE) VALUES (2, 1, 2)");
  Item(1, 500, 10, 10);
  Exec("UPDATE ZELTA_VEN.ITEM_PEDIDO SET SEQUENCIAL_PRODUTO = 2, TIPO_UNIDADE_MEDIDA = 'U'");
  auto digitaLote = [](const char* lote, const char* quantidade) {
    return [=](vcl::TForm& f) {
      auto& d = dynamic_cast<TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao&>(f);
      EXPECT_FALSE(d.pnlData->Visible());  // neither date option chosen: a batch
      EXPECT_TRUE(d.pnlNumeroLote->Visible());
      maos::Sobre(d.DBEditNumeroLote, lote);
      maos::Sobre(d.DBEditQuantidade, quantidade);
      vcl::UserClick(d.B_Grava);
      if (d.ModalResult() == vcl::mrNone) {
        d.Cancela();
        d.SetModalResult(vcl::mrCancel);
      }
    };
  };
  NaJanela(1, [&](TF_DigitacaoPedidoDetalheProduto& j) {
    j.AtualizaCriteriosExpedicao();
    dialogos.Modal("F_DigitacaoPedidoDetalheProdutoCriterioExpedicao", digitaLote("A-1", "12"));
    vcl::UserClick(j.b_adiciona);
    EXPECT_DOUBLE_EQ(j.quantidade_pedido, 20);
    // 12 + 9 passes the 20 units of the kit's components.
    dialogos.Modal("F_DigitacaoPedidoDetalheProdutoCriterioExpedicao", digitaLote("A-2", "9"));
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                    "Quantidade do critério(21) deve ser menor ou igual a quantidade do"
                    " Pedido(20)!!");
    vcl::UserClick(j.b_adiciona);
    dialogos.Modal("F_DigitacaoPedidoDetalheProdutoCriterioExpedicao", digitaLote("  ", "1"));
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk, "Número do Lote dev ser Preenchido.");
    vcl::UserClick(j.b_adiciona);
    dialogos.Modal("F_DigitacaoPedidoDetalheProdutoCriterioExpedicao", digitaLote("A-2", "8"));
    vcl::UserClick(j.b_adiciona);
    EXPECT_EQ(j.Q_CriterioExpedicao->RecordCount(), 2);
    EXPECT_FALSE(j.RBDataProducao->Enabled());
    // Altering the 12 into 11 counts it once.
    j.Q_CriterioExpedicao->First();
    dialogos.Modal("F_DigitacaoPedidoDetalheProdutoCriterioExpedicao", [](vcl::TForm& f) {
      auto& d = dynamic_cast<TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao&>(f);
      EXPECT_EQ(d.DBEditNumeroLote->Text(), "A-1");
      maos::Sobre(d.DBEditQuantidade, "12");
      vcl::UserClick(d.B_Grava);
    });
    j.DBGrid1->OnDblClick(j.DBGrid1);
    EXPECT_EQ(j.peso_anterior, 12);
    EXPECT_EQ(j.situacao_alteracao, 1);
  });
  EXPECT_EQ(Texto("SELECT COUNT(*) || ' ' || SUM(QUANTIDADE) || ' ' || MIN(CRITERIO) || ' ' ||"
                  " MIN(USUARIO_CRIACAO) FROM ZELTA_VEN.CRITERIO_EXPEDICAO"
                  " WHERE SEQUENCIAL_ITEM_PEDIDO = 1 AND DATA_INICIAL IS NULL"),
            "2 20 L MSILVA");
}

TEST_F(ItemEstoqueJanelaTest, CriterioPorDataNoDialogo) {
  Item(1, 500, 10, 10);
  Exec("UPDATE ZELTA_VEN.ITEM_PEDIDO SET TIPO_UNIDADE_MEDIDA = 'U'");
  SetRelogioLocal([] { return kHoje + 0.4; });
  NaJanela(1, [&](TF_DigitacaoPedidoDetalheProduto& j) {
    j.AtualizaCriteriosExpedicao();
    vcl::UserClick(j.RbDataValidade);
    dialogos.Modal("F_DigitacaoPedidoDetalheProdutoCriterioExpedicao", [&](vcl::TForm& f) {
      auto& d = dynamic_cast<TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao&>(f);
      ASSERT_TRUE(d.pnlData->Visible());
      EXPECT_EQ(d.MainTable->FieldByName("DATA_INICIAL")->AsDateTime(), kHoje);
      EXPECT_EQ(d.MainTable->FieldByName("DATA_FINAL")->AsDateTime(), kHoje);
      testsupport::Screenshot(d, "F_DigitacaoPedidoDetalheProdutoCriterioExpedicao");
      maos::Sobre(d.DBEditDataFinal, "15/03/2026");
      maos::Sobre(d.DBEditQuantidade, "4");
      // A lot left in the row, whose field a date criterion hides.
      d.MainTable->FieldByName("NUMERO_LOTE")->SetValue(rtl::Variant("X"));
      dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                      "Data Inicial Deve Ser Menor Que a Data Final");
      vcl::UserClick(d.B_Grava);
      EXPECT_EQ(d.ModalResult(), vcl::mrNone);
      // Emptied from the row: the masked edit emptied by the keys is refused as no date.
      d.MainTable->FieldByName("DATA_FINAL")->Clear();
      dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk, "Data Final Deve Ser Preenchida.");
      vcl::UserClick(d.B_Grava);
      // The same day at both ends is a range.
      maos::Sobre(d.DBEditDataFinal, "16/03/2026");
      vcl::UserClick(d.B_Grava);
    });
    vcl::UserClick(j.b_adiciona);
    EXPECT_FALSE(j.RbDataValidade->Enabled());
    EXPECT_TRUE(j.RbDataValidade->Checked());
  });
  EXPECT_EQ(Texto("SELECT CRITERIO || ' ' || NVL(NUMERO_LOTE, '-') || ' ' || QUANTIDADE FROM"
                  " ZELTA_VEN.CRITERIO_EXPEDICAO WHERE SEQUENCIAL_ITEM_PEDIDO = 1"),
            "V - 4");
}

TEST_F(ItemEstoqueJanelaTest, CampanhaECriteriosAutomaticos) {
  Campanha(31, -5, 5);
  Item(1, 500, 10, 10);
  Exec("UPDATE ZELTA_VEN.ITEM_PEDIDO SET ID_CAMPANHA_FIFO = 31");
  Criterio(1, 1, "P", 10, /*automatico=*/1);
  Item(2, 500, 10, 10);
  NaJanela(1, [&](TF_DigitacaoPedidoDetalheProduto& j) {
    j.AtualizaCriteriosExpedicao();
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                    "Para a campanha FIFO o critério de Expedição será incluido automaticamente!");
    vcl::UserClick(j.b_adiciona);
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                    "Critério de Expedição incluido automaticamente, não será possível Alterar !");
    vcl::UserClick(j.b_altera);
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                    "Critério de Expedição incluido automaticamente, não será possível Excluir !");
    vcl::UserClick(j.B_Exclui);
  });
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA_VEN.CRITERIO_EXPEDICAO").AsInteger(), 1);

  Exec("UPDATE ZELTA_VEN.PEDIDO SET DATA_EMISSAO = :D", {{"D", kHoje}});
  NaJanela(2, [&](TF_DigitacaoPedidoDetalheProduto& j) {
    data::TQuery* item = j.Item();
    item->Edit();
    // A campaign that does not exist is refused though the hidden edit cannot take the focus.
    ASSERT_FALSE(j.edtI_CamanhaFIFO->CanFocus());
    item->FieldByName("ID_CAMPANHA_FIFO")->SetValue(rtl::Variant(77));
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                    "Não foi localizado Campanha. Por favor verifique.");
    EXPECT_THROW(j.edtI_CamanhaFIFOExit(j.edtI_CamanhaFIFO), rtl::EAbort);
    // One of another company is not valid for this order.
    Campanha(33, -5, 5, 2);
    item->FieldByName("ID_CAMPANHA_FIFO")->SetValue(rtl::Variant(33));
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                    "Data de vigência da campanha 33 está fora da data de emissão deste pedido!");
    EXPECT_THROW(j.edtI_CamanhaFIFOExit(j.edtI_CamanhaFIFO), rtl::EAbort);
    item->FieldByName("ID_CAMPANHA_FIFO")->SetValue(rtl::Variant(31));
    j.edtI_CamanhaFIFOExit(j.edtI_CamanhaFIFO);
    EXPECT_EQ(item->FieldByName("DESCRICAO_CAMPANHA")->AsString(), "CAMPANHA 31");
    EXPECT_TRUE(j.Q_Disponibilidade->Active());
    item->FieldByName("ID_CAMPANHA_FIFO")->SetValue(rtl::Variant(0));
    j.edtI_CamanhaFIFOExit(j.edtI_CamanhaFIFO);
    EXPECT_TRUE(item->FieldByName("DESCRICAO_CAMPANHA")->IsNull());
  });
}

TEST_F(ItemEstoqueJanelaTest, ExpedidoEFormaExpedicaoNaJanela) {
  Item(1, 500, 120, 10, /*expedido=*/1);
  NaJanela(1, [&](TF_DigitacaoPedidoDetalheProduto& j) {
    data::TQuery* item = j.Item();
    item->Edit();
    item->FieldByName("QUANTIDADE")->SetValue(rtl::Variant(119.999));
    EXPECT_THROW(j.VerificaExpedicao(), rtl::Exception);
    item->FieldByName("QUANTIDADE")->SetValue(rtl::Variant(120.0));
    EXPECT_NO_THROW(j.VerificaExpedicao());

    j.HabilitaFormaExpedicao();
    EXPECT_TRUE(j.AdrockDBRadioGroup2->Enabled());
    Exec("UPDATE ZELTA_VEN.PEDIDO SET BLOQUEIA_FORMA_EXPEDICAO = 1");
    j.HabilitaFormaExpedicao();
    EXPECT_FALSE(j.AdrockDBRadioGroup2->Enabled());
    Exec("UPDATE ZELTA_VEN.PEDIDO SET BLOQUEIA_FORMA_EXPEDICAO = 0");
    Exec("UPDATE ZELTA_VEN.PARAMETROS SET EXPEDICAO_MANUAL_SIMPLIFICADA = 1");
    j.HabilitaFormaExpedicao();
    EXPECT_FALSE(j.AdrockDBRadioGroup2->Enabled());
  });
}

TEST_F(ItemEstoqueJanelaTest, CampanhaOferecidaNaEntradaDoProduto) {
  Exec("UPDATE ZELTA_VEN.PEDIDO SET DATA_EMISSAO = :D", {{"D", kHoje}});
  Campanha(31, -5, 5);
  Exec("INSERT INTO ZELTA_VEN.CAMPANHA_FIFO_REPRESENTANTE VALUES (31, 1)");
  Exec("INSERT INTO ZELTA_VEN.CAMPANHA_FIFO_TABELA_PRECO VALUES (31, 10)");
  Exec("INSERT INTO ZELTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) VALUES"
       " (2, '1002', 'FRALDINHA')");
  Item(1, 500, 10, 10);
  Item(2, 500, 10, 10);
  Exec("UPDATE ZELTA_VEN.ITEM_PEDIDO SET SEQUENCIAL_PRODUTO = 2, ID_CAMPANHA_FIFO = 31"
       " WHERE SEQUENCIAL_ITEM_PEDIDO = 2");
  NaJanela(1, [&](TF_DigitacaoPedidoDetalheProduto& j) {
    j.OfereceCampanha();
    EXPECT_TRUE(j.pnlCampanha->Visible());
  });
  // A product outside every campaign hides the panel and loses the campaign typed.
  NaJanela(2, [&](TF_DigitacaoPedidoDetalheProduto& j) {
    j.pnlCampanha->SetVisible(true);
    j.Item()->Edit();
    j.OfereceCampanha();
    EXPECT_FALSE(j.pnlCampanha->Visible());
    EXPECT_TRUE(j.Item()->FieldByName("ID_CAMPANHA_FIFO")->IsNull());
  });
}

TEST_F(ItemEstoqueJanelaTest, OrdemDeVendaEDestinoAbate) {
  Exec("INSERT INTO ZELTA_VEN.ORDEM_VENDA (ID_ORDEM_VENDA, DESCRICAO) VALUES (5, 'OV 5/2026 -"
       " HONG KONG')");
  Exec("INSERT INTO ZELTA_PEC.DESTINO_ABATE (ID_DESTINO_ABATE, DESCRICAO, SIGLA, ATIVO) VALUES"
       " (1, 'CHINA', 'CN', 1)");
  Exec("INSERT INTO ZELTA_PEC.DESTINO_ABATE (ID_DESTINO_ABATE, DESCRICAO, SIGLA, ATIVO) VALUES"
       " (2, 'RÚSSIA', 'RU', 0)");
  Item(1, 500, 10, 10);
  // The clerk may switch the check off, and the product is sold by slaughter destination.
  Exec("UPDATE ZELTA_RH.FUNCIONARIO SET PERMITE_DESATIVAR_VALIDACAO = 1,"
       " VISUALIZA_CRITERIO_EXPEDICAO = 1");
  Exec("UPDATE ZELTA_VEN.PRODUTO SET TIPO_CLASSIFICACAO = 'CCO' WHERE SEQUENCIAL_PRODUTO = 1");
  NaJanelaMostrada(1, [&](TF_DigitacaoPedidoDetalheProduto& j) {
    data::TQuery* item = j.Item();
    ASSERT_TRUE(j.tabCriterioExpedicao->TabVisible());
    j.PageControl1->UserSelectTab(j.tabCriterioExpedicao);
    ASSERT_TRUE(j.pnlDesativarContrato->Visible());
    ASSERT_TRUE(j.pnlMercadoDestino->Visible());
    maos::Digita(j.DBEdit9, "5");
    EXPECT_EQ(item->FieldByName("DESC_ORDEM_VENDA")->AsString(), "OV 5/2026 - HONG KONG");
    // Switching the sales-order check off the contract empties the sales order.
    vcl::UserClick(j.DBCheckBox2);
    EXPECT_EQ(item->FieldByName("DESATIVAR_CONTRATO")->AsString(), "1");
    EXPECT_FALSE(j.DBEdit9->Enabled());
    EXPECT_FALSE(j.b_OrdemVenda->Enabled());
    EXPECT_TRUE(item->FieldByName("ID_ORDEM_VENDA")->IsNull());
    EXPECT_TRUE(item->FieldByName("DESC_ORDEM_VENDA")->IsNull());
    vcl::UserClick(j.DBCheckBox2);
    EXPECT_TRUE(j.DBEdit9->Enabled());

    maos::Digita(j.dbedtDestinoAbate, "1");
    EXPECT_EQ(item->FieldByName("DESCRICAO_DESTINO_ABATE")->AsString(), "CHINA");
    for (const char* destino : {"2", "3"}) {  // inactive, unknown
      dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                      "Destino Abate não cadastrado ou inativo!");
      maos::Digita(j.dbedtDestinoAbate, destino);
      EXPECT_EQ(j.ActiveControl(), j.dbedtDestinoAbate);
      EXPECT_TRUE(item->FieldByName("ID_DESTINO_ABATE")->IsNull());
      EXPECT_TRUE(item->FieldByName("DESCRICAO_DESTINO_ABATE")->IsNull());
    }
    // The clerk empties the refused destination before leaving the window.
    maos::Digita(j.dbedtDestinoAbate, "");
  });
}

}  // namespace
