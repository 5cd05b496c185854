// Building a load from the order list: a clerk opens "Adiciona Pedido ao Romaneio" over the
// list, adds, removes, reorders and sends; a second workstation takes an order meanwhile.
#include <map>
#include <memory>
#include <optional>

#include "frame/routines/ClienteInadimplente.h"
#include "frame/services/ConsultaSefazRomaneio.h"
#include "hostdb/Demo.h"
#include "orders/entry/MontagemRomaneioPedido.h"
#include "orders/entry/U_Adiciona_Pedido_Romaneio.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "tests/orders/PedidosFixture.h"
#include "tests/support/Screenshot.h"

using pedidoteste::TPedido;

namespace {

class MontagemRomaneio : public PedidosTest {
 public:
  MontagemRomaneio() {
    Exec("UPDATE ZELTA_RH.FUNCIONARIO SET ALTERAR_PEDIDOS = 0, PERMITE_GERAR_ROM_TELA_PEDIDO = 1");
    Exec("UPDATE ZELTA_VEN.PARAMETROS SET FILTRO_DIGITACAO_PEDIDO = 'R',"
         " UTILIZA_ORDEM_ENTREGA = 0");
    Exec("INSERT INTO ZELTA_FIN.SITUACAO_CLIENTE (SEQUENCIAL_SITUACAO_CLIENTE, DESCRICAO)"
         " VALUES (1, 'NORMAL')");
    Exec("UPDATE ZELTA_VEN.PRODUTO SET PESO_BRUTO = 1.5");
    for (int k : {11, 12, 13}) Fechado(k);
  }
  ~MontagemRomaneio() override {
    if (janela) janela->Free();
  }

  // A closed order of today with one item of `quilos` sold by weight.
  void Fechado(int chave, int cliente = 100, double quilos = 10) {
    Pedido(TPedido{.chave = chave, .fechado = 1, .cliente = cliente});
    Item(chave * 10, chave, quilos, 20);
  }
  void AbreJanela(bool carregamento = false) {
    Abre();
    if (carregamento)
      janela = vcl::Create<TF_AdicionaPedidoRomaneioCarregamento>(nullptr);
    else
      janela = vcl::Create<TF_AdicionaPedidoRomaneio>(nullptr);
    janela->vFiltro_digitacao_pedido = "R";
    janela->Show();
  }
  // Ctrl-click on rows of a grid.
  static void Marca(vcl::TDBGrid* g, std::initializer_list<int> linhas) {
    for (int l : linhas) g->UserClickCell(l, 0, vcl::ssCtrl);
  }
  std::vector<std::pair<int, int>> Carga(std::int64_t romaneio) {
    std::vector<std::pair<int, int>> r;
    data::TQuery q(&db());
    q.SetSQLText("SELECT NUMERO_PEDIDO, ORDEM_CARREGAMENTO FROM ZELTA_VEN.PEDIDO"
                 " WHERE SEQUENCIAL_ROMANEIO = :R ORDER BY NUMERO_PEDIDO");
    q.ParamByName("R")->SetAsInteger(romaneio);
    q.Open();
    for (q.First(); !q.Eof(); q.Next())
      r.emplace_back(static_cast<int>(q.Fields()[0]->AsInteger()),
                     static_cast<int>(q.Fields()[1]->AsInteger()));
    return r;
  }
  std::int64_t UltimoRomaneio() {
    rtl::Variant v = Scalar("SELECT MAX(SEQUENCIAL_ROMANEIO) FROM ZELTA_VEN.ROMANEIO");
    return v.IsNull() ? 0 : v.AsInteger();
  }
  void Romaneio(int chave, const char* usuario = "MSILVA", int lacrado = 0) {
    Exec("INSERT INTO ZELTA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA,"
         " SEQUENCIAL_REGIAO_VENDA, USUARIO_VISTO, NUMERO_LACRE) VALUES (:R, 1, :D, 1, :U, :L)",
         {{"R", chave},
          {"D", pedidoteste::kHoje},
          {"U", usuario},
          {"L", lacrado ? rtl::Variant("L-1") : rtl::Variant()}});
  }

  TF_AdicionaPedidoRomaneio* janela = nullptr;
};

}  // namespace

TEST_F(MontagemRomaneio, AddAllMakesANewLoadNumberedInListOrderWithItsWeight) {
  AbreJanela();
  ASSERT_EQ(janela->DBGrid1->RowCount(), 3);
  // Both lists carry the descriptions of the order's keys.
  auto descricoes = [](data::TDataSet& d) {
    std::string r;
    for (const char* c : {"DESCRICAO_SITUACAO_CLIENTE", "DESCRICAO_TABELA_PRECO",
                          "DESCRICAO_CONDICAO_PAGAMENTO", "DESCRICAO_ESPECIE_COBRANCA",
                          "DESCRICAO_CATEGORIA", "RAZAO_SOCIAL_REPRESENTANTE"})
      r += d.FieldByName(c)->AsString() + "|";
    return r;
  };
  const std::string esperadas = "NORMAL|TABELA SUL|28 DIAS|BOLETO|VENDA|JOÃO REPRESENTAÇÕES|";
  janela->Q_Pedidos->First();
  EXPECT_EQ(descricoes(*janela->Q_Pedidos), esperadas);
  vcl::UserClick(janela->b_Adiciona_Todos);
  const std::int64_t r = UltimoRomaneio();
  ASSERT_GT(r, 0);
  EXPECT_EQ(Carga(r), (std::vector<std::pair<int, int>>{{11, 1}, {12, 2}, {13, 3}}));
  EXPECT_EQ(Texto("SELECT USUARIO_VISTO FROM ZELTA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = :R",
                  {{"R", r}}),
            "MSILVA");
  EXPECT_EQ(Texto("SELECT USUARIO_INCLUSAO_ROMANEIO FROM ZELTA_VEN.PEDIDO WHERE"
                  " SEQUENCIAL_PEDIDO = 12"),
            "MSILVA");
  EXPECT_EQ(janela->Label4->Caption(), "3");
  EXPECT_EQ(janela->Label5->Caption(), "30,000 KG");
  janela->Q_Pedido_Romaneio->First();
  EXPECT_EQ(descricoes(*janela->Q_Pedido_Romaneio), esperadas);
  EXPECT_EQ(janela->DBGrid1->RowCount(), 0);
  EXPECT_FALSE(janela->B_Sair->Enabled());
  EXPECT_TRUE(janela->b_enviar->Enabled());
  testsupport::Screenshot(*janela, "F_AdicionaPedidoRomaneio");

  // The middle order leaves; the others close up.
  Marca(janela->DBGrid2, {1});
  vcl::UserClick(janela->b_Remove);
  EXPECT_EQ(Carga(r), (std::vector<std::pair<int, int>>{{11, 1}, {13, 2}}));
  EXPECT_EQ(Scalar("SELECT ORDEM_CARREGAMENTO FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 12")
                .AsInteger(),
            0);

  // Removing all empties the load and deletes the clerk's own load row.
  vcl::UserClick(janela->b_Remove_Todos);
  EXPECT_TRUE(Carga(r).empty());
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = :R",
                   {{"R", r}})
                .AsInteger(),
            0);
  EXPECT_TRUE(janela->B_Sair->Enabled());
  EXPECT_EQ(janela->Label4->Caption(), "0");
}

TEST_F(MontagemRomaneio, AChosenLoadTakesTheOrdersAfterItsHighestLoadingOrder) {
  Exec("UPDATE ZELTA_RH.FUNCIONARIO SET ALTERAR_PEDIDOS = 1");
  Exec("INSERT INTO ZELTA_FIN.REGIAO_USUARIO (SEQUENCIAL_REGIAO_VENDA, USUARIO) VALUES (1,"
       " 'MSILVA')");
  Romaneio(500);
  Romaneio(501, "MSILVA", 1);  // sealed: never offered
  Pedido(TPedido{.chave = 20, .fechado = 1, .romaneio = 500});
  Exec("UPDATE ZELTA_VEN.PEDIDO SET ORDEM_CARREGAMENTO = 5 WHERE SEQUENCIAL_PEDIDO = 20");
  AbreJanela();
  dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrNo, "Deseja gerar um novo romaneio?")
      .Modal("F_DigitacaoPedidoSelecionaRomaneio",
             [](vcl::TForm& f) {
               auto& d = static_cast<TF_DigitacaoPedidoSelecionaRomaneio&>(f);
               testsupport::Screenshot(d, "F_DigitacaoPedidoSelecionaRomaneio");
               SobreEscreve(d.NumEdit1, "501");
               vcl::UserClick(d.B_Sair);
               SobreEscreve(d.NumEdit1, "500");
               vcl::UserClick(d.B_Sair);
             })
      .Expect(vcl::DialogKind::MessageDlg, vcl::mrOk, "Romaneio não encontrado");
  Marca(janela->DBGrid1, {0, 2});
  vcl::UserClick(janela->b_Adiciona);
  EXPECT_EQ(Carga(500), (std::vector<std::pair<int, int>>{{11, 6}, {13, 7}, {20, 5}}));
  EXPECT_EQ(janela->existe_romaneio, 1);
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA_VEN.ROMANEIO").AsInteger(), 2);
}

TEST_F(MontagemRomaneio, ZavarudiOrdersTravelAlone) {
  // Representative 2 buys for himself: his orders of client 300 are zavarudi orders.
  Cliente(300, 30, "PEDRO REPASSE");
  Exec("INSERT INTO ZELTA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, NOME, NOME_FANTASIA,"
       " ID_ENTIDADE, COMPOSICAO) VALUES (2, 'PEDRO REPASSE', 'PEDRO', 30, 'R')");
  for (int k : {31, 32}) {
    Fechado(k, 300);
    Exec("UPDATE ZELTA_VEN.PEDIDO SET CODIGO_REPRESENTANTE = 2 WHERE SEQUENCIAL_PEDIDO = :K",
         {{"K", k}});
  }
  AbreJanela();
  // Two zavarudi orders alone: refused.
  Marca(janela->DBGrid1, {3, 4});
  dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk, "Pedido de Representante do tipo Zavarudi");
  vcl::UserClick(janela->b_Adiciona);
  EXPECT_EQ(UltimoRomaneio(), 0);
  // With other orders: the others go, the zavarudi ones are named and stay out.
  dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk, "Os pedidos: 31, 32, não serão");
  vcl::UserClick(janela->b_Adiciona_Todos);
  EXPECT_EQ(Carga(UltimoRomaneio()),
            (std::vector<std::pair<int, int>>{{11, 1}, {12, 2}, {13, 3}}));
  // One zavarudi order never joins an open load.
  janela->DBGrid1->SelectedRows().Clear();
  Marca(janela->DBGrid1, {0});
  dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk, "Os pedidos: 31, não serão");
  vcl::UserClick(janela->b_Adiciona);
  EXPECT_EQ(Carga(UltimoRomaneio()).size(), 3u);
}

TEST_F(MontagemRomaneio, AnOrderTakenByAnotherClerkMeanwhileIsNamedAndLeftThere) {
  AbreJanela();
  Romaneio(77, "OUTRO");
  {
    std::unique_ptr<data::TDatabase> outra = db().OpenSecondConnection();
    outra->StartTransaction();
    hostdb::Exec(*outra, "UPDATE ZELTA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = 77"
                         " WHERE SEQUENCIAL_PEDIDO = 12");
    outra->Commit();
  }
  // The list still shows order 12.
  ASSERT_EQ(janela->DBGrid1->RowCount(), 3);
  janela->DBGrid1->SelectedRows().Clear();
  Marca(janela->DBGrid1, {0, 1, 2});
  dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk, "outro romaneio por outro usuário");
  vcl::UserClick(janela->b_Adiciona);
  const std::int64_t r =
      Scalar("SELECT SEQUENCIAL_ROMANEIO FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 11")
          .AsInteger();
  EXPECT_EQ(Carga(r), (std::vector<std::pair<int, int>>{{11, 1}, {13, 2}}));
  EXPECT_EQ(Scalar("SELECT SEQUENCIAL_ROMANEIO FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 12")
                .AsInteger(),
            77);
}

TEST_F(MontagemRomaneio, TwoWindowsAddingTheSameOrderTheSecondIsRefused) {
  AbreJanela();
  auto* segunda = vcl::Create<TF_AdicionaPedidoRomaneio>(nullptr);
  segunda->vFiltro_digitacao_pedido = "R";
  segunda->Show();
  Marca(janela->DBGrid1, {0});
  vcl::UserClick(janela->b_Adiciona);
  const std::int64_t primeiro = UltimoRomaneio();
  Marca(segunda->DBGrid1, {0});
  dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk, "Pedido 11");
  vcl::UserClick(segunda->b_Adiciona);
  EXPECT_EQ(Carga(primeiro), (std::vector<std::pair<int, int>>{{11, 1}}));
  // The second clerk's load made for nothing is not left behind.
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA_VEN.ROMANEIO").AsInteger(), 1);
  EXPECT_TRUE(segunda->B_Sair->Enabled());
  segunda->Free();
}

TEST_F(MontagemRomaneio, SendingReversesTheLoadingOrderWhenTheCompanyDeliversLastFirst) {
  Exec("UPDATE ZELTA_VEN.PARAMETROS SET UTILIZA_ORDEM_ENTREGA = 1");
  AbreJanela();
  vcl::UserClick(janela->b_Adiciona_Todos);
  const std::int64_t r = UltimoRomaneio();
  SobreEscreve(janela->Edit1, "DOCA 3");
  vcl::UserClick(janela->b_enviar);
  EXPECT_EQ(Carga(r), (std::vector<std::pair<int, int>>{{11, 3}, {12, 2}, {13, 1}}));
  EXPECT_EQ(Scalar("SELECT EXPEDIDO FROM ZELTA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = :R",
                   {{"R", r}})
                .AsInteger(),
            1);
  EXPECT_EQ(Texto("SELECT OBSERVACOES FROM ZELTA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = :R",
                  {{"R", r}}),
            "DOCA 3");
  EXPECT_TRUE(janela->B_Sair->Enabled());
  EXPECT_FALSE(janela->b_enviar->Enabled());
}

TEST_F(MontagemRomaneio, ClosingWithOrdersAsksAndNoEmptiesTheLoad) {
  AbreJanela();
  vcl::UserClick(janela->b_Adiciona_Todos);
  const std::int64_t r = UltimoRomaneio();
  dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrNo, "Deseja enviar o romaneio gerado");
  janela->Close();
  EXPECT_TRUE(Carga(r).empty());
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA_VEN.ROMANEIO").AsInteger(), 0);
}

TEST_F(MontagemRomaneio, ExpeditedItemsKeepTheOrdersOnTheLoadAndAnotherUsersLoadRowStays) {
  AbreJanela();
  vcl::UserClick(janela->b_Adiciona_Todos);
  const std::int64_t r = UltimoRomaneio();
  Exec("INSERT INTO ZELTA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO,"
       " SEQUENCIAL_PRODUTO) VALUES (1, 110, 1)");
  janela->ReabreListas();
  EXPECT_FALSE(janela->b_Remove->Enabled());
  EXPECT_FALSE(janela->b_Remove_Todos->Enabled());
  Exec("DELETE FROM ZELTA_VEN.ITEM_PEDIDO_LOTE");
  Exec("UPDATE ZELTA_VEN.ROMANEIO SET USUARIO_VISTO = 'OUTRO'");
  janela->ReabreListas();
  ASSERT_TRUE(janela->b_Remove_Todos->Enabled());
  vcl::UserClick(janela->b_Remove_Todos);
  EXPECT_TRUE(Carga(r).empty());
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA_VEN.ROMANEIO").AsInteger(), 1);
  EXPECT_TRUE(janela->B_Sair->Enabled());
}

TEST_F(MontagemRomaneio, UpAndDownMoveTheOrderUnderTheCursor) {
  AbreJanela();
  vcl::UserClick(janela->b_Adiciona_Todos);
  const std::int64_t r = UltimoRomaneio();
  janela->Q_Pedido_Romaneio->Locate("SEQUENCIAL_PEDIDO", rtl::Variant(13LL));
  vcl::UserClick(janela->b_Sobe);
  EXPECT_EQ(Carga(r), (std::vector<std::pair<int, int>>{{11, 1}, {12, 3}, {13, 2}}));
  janela->Q_Pedido_Romaneio->First();
  EXPECT_FALSE(janela->b_Sobe->Enabled());
  vcl::UserClick(janela->b_Desce);
  EXPECT_EQ(Carga(r), (std::vector<std::pair<int, int>>{{11, 2}, {12, 3}, {13, 1}}));
}

TEST_F(MontagemRomaneio, LoadingOrderVariantOneLoadingOrderPerAddAndTheCostObject) {
  Exec("UPDATE ZELTA_VEN.PARAMETROS SET UTILIZA_ORDEM_CARREGAMENTO = 1");
  Exec("INSERT INTO ZELTA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, ATIVA,"
       " CODIGO_OBJETO_CUSTO) VALUES (2, 'VENDA FILIAL', 1, 9)");
  Pedido(TPedido{.chave = 14, .situacao = "E", .fechado = 0, .categoria = 2});
  Item(140, 14, 5, 20);
  AbreJanela(true);
  ASSERT_EQ(janela->DBGrid1->RowCount(), 4);  // "E" and not closed are offered
  Marca(janela->DBGrid1, {0, 1});
  vcl::UserClick(janela->b_Adiciona);
  const std::int64_t r = UltimoRomaneio();
  EXPECT_EQ(Carga(r), (std::vector<std::pair<int, int>>{{11, 1}, {12, 2}}));
  // The next add on the open load: its orders share the load's new order count.
  janela->DBGrid1->SelectedRows().Clear();
  Marca(janela->DBGrid1, {0});
  vcl::UserClick(janela->b_Adiciona);
  EXPECT_EQ(Carga(r), (std::vector<std::pair<int, int>>{{11, 1}, {12, 2}, {13, 3}}));
  // Another cost object: refused, nothing attached.
  janela->DBGrid1->SelectedRows().Clear();
  Marca(janela->DBGrid1, {0});
  dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                  "A categoria do pedido (14) não possui o mesmo objeto de custo do romaneio!");
  vcl::UserClick(janela->b_Adiciona);
  EXPECT_EQ(Carga(r).size(), 3u);
  EXPECT_EQ(janela->Label5->Caption(), "30,000 KG");
  // Entered items keep the load row; the window cannot close while it has orders.
  Exec("INSERT INTO ZELTA_VEN.ITEM_ROMANEIO (ID_ITEM_ROMANEIO, SEQUENCIAL_ROMANEIO) VALUES (1,"
       " :R)",
       {{"R", r}});
  janela->Close();
  EXPECT_TRUE(janela->Visible());
  vcl::UserClick(janela->b_Remove_Todos);
  EXPECT_TRUE(Carga(r).empty());
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA_VEN.ROMANEIO").AsInteger(), 1);
}

TEST_F(MontagemRomaneio, GerarRomaneioNeedsTheRightAndOffersOnlyTheListedOrders) {
  Exec("UPDATE ZELTA.CONFIG_ZELTA SET GERAR_ROMANEIO_PEDIDO = 1");
  Exec("UPDATE ZELTA_RH.FUNCIONARIO SET PERMITE_GERAR_ROM_TELA_PEDIDO = 0");
  Abre();
  Procura(pedidos::cpNumeroPedido, pedidos::kOperadorIgual, "12");
  ASSERT_EQ(Numeros(), std::vector<int>{12});
  ASSERT_TRUE(lista->B_Carregamento->Enabled());
  dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                  "Atenção! Usuário sem permissão para gerar romaneio! Verifique!");
  vcl::UserClick(lista->B_Carregamento);
  Exec("UPDATE ZELTA_RH.FUNCIONARIO SET PERMITE_GERAR_ROM_TELA_PEDIDO = 1");
  int oferecidos = -1;
  dialogos.Modal("F_AdicionaPedidoRomaneio", [&](vcl::TForm& f) {
    auto& j = static_cast<TF_AdicionaPedidoRomaneio&>(f);
    oferecidos = j.DBGrid1->RowCount();
    j.SetModalResult(vcl::mrCancel);
  });
  vcl::UserClick(lista->B_Carregamento);
  EXPECT_EQ(oferecidos, 1);
}

TEST_F(MontagemRomaneio, FreightModalitiesMayNotMixWhenTheCompanyChecks) {
  Exec("UPDATE ZELTA_VEN.PARAMETROS SET VALIDAR_TIPO_FRETE_ROMANEIO = 1");
  Romaneio(600);
  Abre();
  struct Caso {
    const char* nome;
    std::vector<rtl::Variant> modalidades;
    bool passa;
  };
  int chave = 60;
  for (const Caso& c : {Caso{"vazio", {}, true}, Caso{"uma modalidade", {rtl::Variant(1LL)}, true},
                        Caso{"zero e nenhuma", {rtl::Variant(0LL), rtl::Variant()}, false}}) {
    Exec("UPDATE ZELTA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = NULL WHERE SEQUENCIAL_ROMANEIO = 600");
    for (const rtl::Variant& m : c.modalidades) {
      Pedido(TPedido{.chave = ++chave, .romaneio = 600});
      Exec("UPDATE ZELTA_VEN.PEDIDO SET CODIGO_MODALIDADE_FRETE = :M WHERE SEQUENCIAL_PEDIDO = :K",
           {{"M", m}, {"K", chave}});
    }
    if (!c.passa)
      dialogos.Expect(vcl::DialogKind::MessageBox, vcl::IDOK,
                      "Não podem ser misturados em um mesmo Romaneio");
    EXPECT_EQ(lista->ValidaTipoFretePedidoRomaneio(600), c.passa) << c.nome;
  }
}

TEST_F(MontagemRomaneio, AClientWithOverdueTitlesIsSkippedUnlessTheClerkConfirms) {
  Exec("UPDATE ZELTA_VEN.PARAMETROS SET VALIDA_CLIENTE_DEV_ROMANEIO = 1");
  Exec("INSERT INTO ZELTA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO) VALUES (2,"
       " 'CARTEIRA', 'CO')");
  Cliente(101, 11, "AÇOUGUE DO PORTO");
  Fechado(15, 101);
  Exec("INSERT INTO ZELTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA,"
       " CODIGO_EMPRESA_LOCAL, NUMERO_TITULO, ID_ESPECIE_COBRANCA, VALOR, DATA_VENCIMENTO,"
       " CODIGO_CLIENTE) VALUES (1, 1, 1, '000771-1', 2, 300, :V, 101)",
       {{"V", pedidoteste::kHoje - 10}});
  AbreJanela();
  ASSERT_EQ(janela->DBGrid1->RowCount(), 4);
  dialogos.Expect(vcl::DialogKind::MessageBox, vcl::IDNO,
                  "O cliente \"101 - AÇOUGUE DO PORTO\" possui título vencido desde 06/03/2026."
                  " Confirma a inclusão deste pedido no Romaneio?");
  vcl::UserClick(janela->b_Adiciona_Todos);
  const std::int64_t r = UltimoRomaneio();
  EXPECT_EQ(Carga(r), (std::vector<std::pair<int, int>>{{11, 1}, {12, 2}, {13, 3}}));
  EXPECT_TRUE(Scalar("SELECT SEQUENCIAL_ROMANEIO FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 15")
                  .IsNull());
  ASSERT_EQ(janela->DBGrid1->RowCount(), 1);
}

TEST_F(MontagemRomaneio, ALoadSentToTheRoutingSystemIsChosenOnlyByAUserAllowedTo) {
  Exec("UPDATE ZELTA_RH.FUNCIONARIO SET ALTERAR_PEDIDOS = 1");
  Exec("UPDATE ZELTA_VEN.PARAMETROS SET LAYOUT_EXPORTACAO_DADOS = 3");
  Exec("INSERT INTO ZELTA_FIN.REGIAO_USUARIO (SEQUENCIAL_REGIAO_VENDA, USUARIO) VALUES (1,"
       " 'MSILVA')");
  Romaneio(500);
  Pedido(TPedido{.chave = 20, .fechado = 1, .romaneio = 500});
  Exec("INSERT INTO ZELTA_VEN.PEDIDO_INTEGRACAO (ID_PEDIDO_INTEGRACAO, SEQUENCIAL_PEDIDO,"
       " SITUACAO_INTEGRACAO) VALUES (1, 20, 'E')");
  AbreJanela();
  auto escolhe = [this](bool recusa) {
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrNo, "Deseja gerar um novo romaneio?")
        .Modal("F_DigitacaoPedidoSelecionaRomaneio", [](vcl::TForm& f) {
          auto& d = static_cast<TF_DigitacaoPedidoSelecionaRomaneio&>(f);
          SobreEscreve(d.NumEdit1, "500");
          vcl::UserClick(d.B_Sair);
        });
    if (recusa)
      dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                      "Atenção! Usuário sem permissão para alterar a carga de um romaneio que já"
                      " foi integrado no Pathfind! Verifique!");
    janela->DBGrid1->SelectedRows().Clear();
    Marca(janela->DBGrid1, {0});
    vcl::UserClick(janela->b_Adiciona);
  };
  escolhe(true);
  EXPECT_EQ(Carga(500).size(), 1u);
  Exec("UPDATE ZELTA_RH.FUNCIONARIO SET PERMITE_ALTERAR_ROM_INTEGRADO = 1");
  escolhe(false);
  EXPECT_EQ(Carga(500), (std::vector<std::pair<int, int>>{{11, 1}, {20, 0}}));
}

// "&Enviar Expedição" runs the load's registry check first: a refusal (blocked clients, or
// unconsulted ones not released) leaves the load unsent; a pass sends it.
TEST_F(MontagemRomaneio, TheSendRunsTheRegistryCheckAndARefusalKeepsTheLoadUnsent) {
  double conferido = 0;
  std::string bloqueio;
  bool recusa = true;
  TExigeConsultaSefaz anterior =
      SetExigeConsultaSefazExpedicao([&](double romaneio, const std::string& b, const std::string&) {
        conferido = romaneio;
        bloqueio = b;
        if (recusa) rtl::Abort();
      });
  AbreJanela();
  vcl::UserClick(janela->b_Adiciona_Todos);
  const std::int64_t r = UltimoRomaneio();
  vcl::UserClick(janela->b_enviar);
  EXPECT_EQ(conferido, static_cast<double>(r));
  EXPECT_EQ(bloqueio, "OPERAÇÃO NÃO PERMITIDA! O Romaneio (" + std::to_string(r) +
                          ") possui Cliente(s) Bloqueado(s). ");
  EXPECT_EQ(Texto("SELECT NVL(EXPEDIDO, 0) FROM ZELTA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = :R",
                  {{"R", r}}),
            "0");
  EXPECT_TRUE(janela->b_enviar->Enabled());
  recusa = false;
  vcl::UserClick(janela->b_enviar);
  EXPECT_EQ(Texto("SELECT EXPEDIDO FROM ZELTA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = :R",
                  {{"R", r}}),
            "1");
  SetExigeConsultaSefazExpedicao(anterior);
}

// The add reads the company's overdue titles once; each client gets what the one-client check
// finds for it.
TEST_F(MontagemRomaneio, TheAddsOverdueReadingAgreesWithTheOneClientCheck) {
  Exec("UPDATE ZELTA_VEN.PARAMETROS SET VALIDA_CLIENTE_DEV_ROMANEIO = 1");
  Exec("INSERT INTO ZELTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (2, 'FILIAL')");
  Exec("INSERT INTO ZELTA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO) VALUES (2,"
       " 'CARTEIRA', 'CO')");
  Exec("INSERT INTO ZELTA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO) VALUES (3,"
       " 'CARTÃO', 'CA')");
  Exec("INSERT INTO ZELTA_FIN.MOTIVO_DEVOLUCAO (ID_MOTIVO_DEVOLUCAO, DESCRICAO) VALUES (11,"
       " 'SEM FUNDOS')");
  struct Titulo {
    int cliente, especie, empresa;
    double vence;  // days after today
    bool baixado;
  };
  // Client 201: two overdue, the older counts; 202: card; 203: settled; 204: due today;
  // 205: bank slip only; 206: another company's.
  const Titulo titulos[] = {{201, 2, 1, -3, false}, {201, 2, 1, -9, false}, {202, 3, 1, -1, false},
                            {203, 2, 1, -5, true},  {204, 2, 1, 0, false},  {205, 1, 1, -5, false},
                            {206, 2, 2, -5, false}};
  int chave = 0;
  for (const Titulo& t : titulos)
    Exec("INSERT INTO ZELTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA,"
         " CODIGO_EMPRESA_LOCAL, NUMERO_TITULO, ID_ESPECIE_COBRANCA, VALOR, DATA_VENCIMENTO,"
         " DATA_BAIXA, CODIGO_CLIENTE) VALUES (:K, :E, :E, :K, :S, 100, :V, :B, :C)",
         {{"K", ++chave},
          {"E", t.empresa},
          {"S", t.especie},
          {"V", pedidoteste::kHoje + t.vence},
          {"B", t.baixado ? rtl::Variant(pedidoteste::kHoje - 1) : rtl::Variant()},
          {"C", t.cliente}});
  // Client 207: a returned cheque; 208: a cheque only deposited.
  for (int cliente : {207, 208}) {
    Exec("INSERT INTO ZELTA_FIN.CHEQUE_PRE (SEQUENCIAL_CHEQUE_PRE, CODIGO_EMPRESA, CODIGO_CLIENTE,"
         " NUMERO_CHEQUE, VALOR, VENCIMENTO) VALUES (:C, 1, :C, '850012', 90, :V)",
         {{"C", cliente}, {"V", pedidoteste::kHoje + 4}});
    Exec("INSERT INTO ZELTA_FIN.MOVIMENTO_CHEQUE_PRE (ID_MOVIMENTO_CHEQUE_PRE,"
         " SEQUENCIAL_CHEQUE_PRE, TIPO_MOVIMENTO, ID_MOTIVO_DEVOLUCAO) VALUES (:C, :C, :T, :M)",
         {{"C", cliente},
          {"T", cliente == 207 ? 2 : 1},
          {"M", cliente == 207 ? rtl::Variant(11) : rtl::Variant()}});
  }
  const std::map<std::int64_t, rtl::TDateTime> vencidos = montagem::VencimentosMaisAntigos(1);
  for (int cliente = 201; cliente <= 208; ++cliente) {
    SCOPED_TRACE(cliente);
    const std::optional<rtl::TDateTime> um =
        VencimentoMaisAntigoCliente(rtl::Variant(1), rtl::Variant(cliente));
    const auto todos = vencidos.find(cliente);
    ASSERT_EQ(todos != vencidos.end(), um.has_value());
    if (um) {
      EXPECT_EQ(rtl::DateToStr(todos->second), rtl::DateToStr(*um));
    }
  }
  EXPECT_EQ(vencidos.size(), 3u);  // 201, 202 and 207
  EXPECT_EQ(rtl::DateToStr(vencidos.at(201)), rtl::DateToStr(pedidoteste::kHoje - 9));
  // A company that does not check: nobody.
  Exec("UPDATE ZELTA_VEN.PARAMETROS SET VALIDA_CLIENTE_DEV_ROMANEIO = 0");
  EXPECT_TRUE(montagem::VencimentosMaisAntigos(1).empty());
}

// An add of more orders than one statement attaches: every order goes in its place, and those
// another clerk took or cancelled after the list was read, in any part of the add, are named and
// left as they are.
TEST_F(MontagemRomaneio, AnAddOfManyOrdersSkipsThoseChangedMeanwhileInAnyPart) {
  for (int k = 100; k < 330; ++k) {
    Pedido(TPedido{.chave = k, .fechado = 1});
    Item(k * 10, k, 1, 20);
  }
  AbreJanela();
  ASSERT_EQ(janela->DBGrid1->RowCount(), 233);
  Romaneio(77, "OUTRO");
  {
    std::unique_ptr<data::TDatabase> outra = db().OpenSecondConnection();
    outra->StartTransaction();
    hostdb::Exec(*outra, "UPDATE ZELTA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = 77"
                         " WHERE SEQUENCIAL_PEDIDO IN (12, 250)");
    hostdb::Exec(*outra, "UPDATE ZELTA_VEN.PEDIDO SET SITUACAO = 'C' WHERE SEQUENCIAL_PEDIDO = 320");
    outra->Commit();
  }
  // The list shown still offers them.
  ASSERT_EQ(janela->DBGrid1->RowCount(), 233);
  janela->DBGrid1->SelectedRows().Clear();
  for (int linha = 0; linha < 233; ++linha) janela->DBGrid1->UserClickCell(linha, 0, vcl::ssCtrl);
  dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                  "não foram adicionados:\rPedido 12\rPedido 250\rPedido 320");
  vcl::UserClick(janela->b_Adiciona);
  const std::int64_t r =
      Scalar("SELECT SEQUENCIAL_ROMANEIO FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 11")
          .AsInteger();
  const std::vector<std::pair<int, int>> carga = Carga(r);
  ASSERT_EQ(carga.size(), 230u);
  // In list order, numbered 1, 2, 3 ... without gaps.
  for (std::size_t i = 0; i < carga.size(); ++i) EXPECT_EQ(carga[i].second, static_cast<int>(i) + 1);
  EXPECT_EQ(carga[0].first, 11);
  EXPECT_EQ(carga[1].first, 13);
  EXPECT_EQ(Texto("SELECT COUNT(*) FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO = :R"
                  " AND USUARIO_INCLUSAO_ROMANEIO = 'MSILVA' AND DATA_INCLUSAO_ROMANEIO IS NOT NULL",
                  {{"R", r}}),
            "230");
  EXPECT_EQ(Scalar("SELECT SEQUENCIAL_ROMANEIO FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 250")
                .AsInteger(),
            77);
  EXPECT_TRUE(Scalar("SELECT SEQUENCIAL_ROMANEIO FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 320")
                  .IsNull());
}

namespace {

class MontagemRomaneioDemo : public testsupport::DemoDatabaseTest {
 public:
  MontagemRomaneioDemo() {
    IniciaModulo();
    SincronizaModulo(db().Handle());
  }
  ~MontagemRomaneioDemo() override { FinalizaModulo(); }
};

}  // namespace

// The demo company's closed orders of the day wait for a load, except the blocked client's.
TEST_F(MontagemRomaneioDemo, TheDemoOffersTheDaysClosedOrdersButTheBlockedClients) {
  data::TQuery q(&db());
  q.SetSQLText(montagem::SqlPedidosDisponiveis(montagem::TCriterio::Regiao, false, false));
  q.ParamByName("CODIGO_EMPRESA")->SetAsInteger(hostdb::kEmpresaMontagemRomaneio);
  q.ParamByName("REGIAO")->SetAsInteger(0);
  q.ParamByName("FILTRAR_DATA")->SetAsInteger(1);
  q.ParamByName("VISUALIZA_PEDIDOS_USUARIO")->SetAsInteger(1);
  q.ParamByName("DATA_INICIAL")->SetAsDateTime(rtl::DateOf(db().Now()));
  q.ParamByName("DATA_FINAL")->SetAsDateTime(rtl::DateOf(db().Now()));
  q.Open();
  std::vector<std::string> clientes;
  int zavarudi = 0;
  for (q.First(); !q.Eof(); q.Next()) {
    clientes.push_back(q.FieldByName("RAZAO_SOCIAL_CLIENTE")->AsString());
    if (q.FieldByName("COMPOSICAO")->AsString() == "R" &&
        q.FieldByName("QTDE_ZAVARUDI")->AsInteger() > 0)
      ++zavarudi;
  }
  EXPECT_EQ(clientes, (std::vector<std::string>{"MERCADO TIBAGI LTDA", "MERCADO TIBAGI LTDA",
                                                "JOSÉ CARLOS PEREIRA", "MERCADO TIBAGI LTDA",
                                                "DISTRIBUIDORA REPASSE TIBAGI LTDA"}));
  EXPECT_EQ(zavarudi, 1);
}
