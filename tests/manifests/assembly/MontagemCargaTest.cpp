// The order picker's rules: which orders each list shows, the criteria and the preference
// condition as bound values, the routing guard, the defaulting-client question and login,
// attaching and detaching orders and the loading order renumbered after a removal.
#include <algorithm>

#include "frame/DataModuleLibrary.h"
#include "frame/forms/U_Login_Confirmacao.h"
#include "frame/routines/U_ZELTA.h"
#include "hostdb/StandIns.h"
#include "manifests/assembly/MontagemCarga.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Simulate.h"
#include "tests/manifests/Cenario.h"

using namespace vcl;
using cenario::kHoje;
using cenario::TItem;
using cenario::TPedido;
using cenario::TRomaneio;

namespace {

class MontagemCargaTest : public RomaneioTest {
 protected:
  MontagemCargaTest() {
    Produto(1);
    Exec(
        "INSERT INTO ZELTA_FIN.CIDADE (ID_CIDADE, CODIGO, DESCRICAO, UF) VALUES (1, 4311, "
        "'Lajeado', 'RS')");
    Exec(
        "INSERT INTO ZELTA_FIN.CIDADE (ID_CIDADE, CODIGO, DESCRICAO, UF) VALUES (2, 4322, "
        "'Estrela', 'RS')");
    Exec(
        "INSERT INTO ZELTA_FIN.SETOR_VENDA (SEQUENCIAL_SETOR_VENDA, DESCRICAO) VALUES (7, "
        "'SERRA')");
    Exec(
        "INSERT INTO ZELTA_FIN.REGIAO_VENDA (SEQUENCIAL_REGIAO_VENDA, DESCRICAO,"
        " SEQUENCIAL_SETOR_VENDA) VALUES (5, 'VALE', 7)");
    Setor(3, "S3", "SETOR NORTE");
    Romaneio({.chave = 10});
    Romaneio({.chave = 20});
  }
  // An order of a client of its own, with one item.
  int PedidoCom(const TPedido& p, double itens = 1) {
    Pedido(p);
    for (int i = 0; i < itens; ++i) Item(p.chave, {});
    return p.chave;
  }
  void MetodoD() {
    if (Scalar("SELECT COUNT(*) FROM ZELTA.CONFIG_ZELTA").AsInteger() == 0)
      Exec("INSERT INTO ZELTA.CONFIG_ZELTA (CALCULO_FATURAMENTO) VALUES ('METODO_D')");
    else
      Exec("UPDATE ZELTA.CONFIG_ZELTA SET CALCULO_FATURAMENTO = 'METODO_D'");
  }
  void ClienteEm(int codigo, int cidade, int setor = 0) {
    Cliente(codigo, "Cliente " + std::to_string(codigo), setor);
    Exec("UPDATE ZELTA_FIN.CLIENTE SET CODIGO_CIDADE = :C WHERE CODIGO_CLIENTE = :K",
         {{"C", cidade}, {"K", codigo}});
  }
  std::vector<std::string> Lista(const TConsultaPedidos& c, std::int64_t romaneio = 10) {
    data::TQuery q(&Database1());
    q.SetSQLText(c.sql);
    for (const auto& [nome, valor] : c.parametros) q.ParamByName(nome)->SetValue(valor);
    if (data::TParam* p = q.Params().FindParam("CODIGO_EMPRESA")) p->SetValue(rtl::Variant(1));
    if (data::TParam* p = q.Params().FindParam("DATA_SAIDA")) p->SetValue(rtl::Variant(kHoje));
    if (data::TParam* p = q.Params().FindParam("SEQUENCIAL_ROMANEIO"))
      p->SetValue(rtl::Variant(static_cast<long long>(romaneio)));
    q.Open();
    std::vector<std::string> v = Coluna(q, "SEQUENCIAL_PEDIDO");
    std::sort(v.begin(), v.end());
    return v;
  }
  std::vector<std::string> Lista(const char* base, std::int64_t romaneio = 10) {
    return Lista(MontaConsultaPedidos(base, "NUMERO_PEDIDO", "X", {}, {},
                                      TPreferenciaFaturamento::Nenhuma, kHoje),
                 romaneio);
  }
  // The available orders of company 1 for today, one row per order in its key's order.
  static void AbreDisponiveis(data::TQuery& q) {
    q.SetSQLText(std::string("SELECT * FROM (") + kSqlPedidoDisponivel +
                 ") X ORDER BY SEQUENCIAL_PEDIDO");
    q.ParamByName("CODIGO_EMPRESA")->SetValue(rtl::Variant(1));
    q.ParamByName("DATA_SAIDA")->SetValue(rtl::Variant(kHoje));
    q.Open();
  }
  // An order as a picker's list shows it: on manifest `romaneio` (0: none).
  static TPedidoMontagem Montagem(int pedido, int romaneio = 10, const std::string& usuario = "",
                                  rtl::TDateTime data = {}) {
    TPedidoMontagem p;
    p.pedido = pedido;
    p.numero = std::to_string(1000 + pedido);
    p.romaneio = romaneio;
    p.usuario = usuario;
    p.data = data;
    return p;
  }
  std::vector<std::string> Ordens(int romaneio) {
    data::TQuery q(&Database1());
    q.SetSQLText(
        "SELECT SEQUENCIAL_PEDIDO || ':' || ORDEM_CARREGAMENTO X FROM ZELTA_VEN.PEDIDO"
        " WHERE SEQUENCIAL_ROMANEIO = :R ORDER BY SEQUENCIAL_PEDIDO");
    q.ParamByName("R")->SetValue(rtl::Variant(romaneio));
    q.Open();
    return Coluna(q, "X");
  }
};

using V = std::vector<std::string>;

TEST_F(MontagemCargaTest, ListsShowTheOrdersTheirRulesAllow) {
  for (int c : {1, 2, 3, 4, 5, 6}) ClienteEm(c, 1);
  PedidoCom({.chave = 1, .cliente = 1});                   // available
  PedidoCom({.chave = 2, .cliente = 2, .plataforma = 1});  // platform: never
  PedidoCom({.chave = 3, .cliente = 3, .categoria = 2});   // exchange
  PedidoCom({.chave = 4, .cliente = 4, .romaneio = 20});   // assembled elsewhere
  PedidoCom({.chave = 5, .cliente = 5, .romaneio = 20});   // expedited: never
  Exec("UPDATE ZELTA_VEN.ITEM_PEDIDO SET QUANTIDADE_EXPEDIDO = 1 WHERE SEQUENCIAL_PEDIDO = 5");
  PedidoCom({.chave = 6, .cliente = 6, .romaneio = 20, .plataforma = 1});
  Pedido({.chave = 7, .cliente = 1});                                      // no items
  PedidoCom({.chave = 8, .cliente = 1, .romaneio = 10});                   // on this manifest
  PedidoCom({.chave = 9, .cliente = 2, .romaneio = 20, .sintegra = "N"});  // pending

  EXPECT_EQ(Lista(kSqlPedidoDisponivel), (V{"1"}));
  EXPECT_EQ(Lista(kSqlPedidoMontado), (V{"4"}));
  EXPECT_EQ(Lista(kSqlCarga), (V{"8"}));
  // Exchange orders where the company takes them on manifests.
  Exec("UPDATE ZELTA_VEN.PARAMETROS SET PEDIDO_TROCA_ROMANEIO = 1 WHERE CODIGO_EMPRESA = 1");
  EXPECT_EQ(Lista(kSqlPedidoDisponivel), (V{"1", "3"}));
  // Billing by method D lists open orders without items too.
  MetodoD();
  EXPECT_EQ(Lista(kSqlPedidoDisponivel), (V{"1", "3", "7"}));
  // Another manifest's view: order 8 is assembled elsewhere for manifest 20.
  EXPECT_EQ(Lista(kSqlPedidoMontado, 20), (V{"8"}));
}

TEST_F(MontagemCargaTest, OrderOnItsOwnAdvanceManifestIsAvailableWithItems) {
  ClienteEm(1, 1);
  PedidoCom({.chave = 1, .cliente = 1, .romaneio = 20});
  Pedido({.chave = 2, .cliente = 1, .romaneio = 20});     // no items
  PedidoCom({.chave = 3, .cliente = 1, .romaneio = 20});  // billed in advance on another
  Exec(
      "UPDATE ZELTA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO_ANTECIPADO ="
      " CASE SEQUENCIAL_PEDIDO WHEN 3 THEN 10 ELSE 20 END");
  EXPECT_EQ(Lista(kSqlPedidoDisponivel), (V{"1"}));
  // Method D takes an order without items only when it is on no manifest.
  MetodoD();
  EXPECT_EQ(Lista(kSqlPedidoDisponivel), (V{"1"}));
}

TEST_F(MontagemCargaTest, RowRulesComputeValueWeightAndVolumes) {
  ClienteEm(1, 1);
  Produto(2, "CX", 1, 12, 1, 0, 0, 4);  // a box of 4 units, 12 kg gross
  Produto(3, "KG", 1, 0);               // sold by weight, no gross weight
  Pedido({.chave = 1, .cliente = 1});
  Item(1, {.produto = 2, .tipo = "U", .quantidade = 8, .preco = 3});
  Item(1, {.produto = 3, .tipo = "P", .quantidade = 5, .preco = 2});
  data::TQuery q(&Database1());
  AbreDisponiveis(q);
  ASSERT_EQ(q.RecordCount(), 1);
  EXPECT_DOUBLE_EQ(q.FieldByName("VALOR_TOTAL")->AsFloat(), 8 * 3 + 5 * 2);
  EXPECT_DOUBLE_EQ(q.FieldByName("PESO_BRUTO")->AsFloat(), 12.0 / 4 * 8 + 5);
  EXPECT_DOUBLE_EQ(q.FieldByName("TOTAL_VOLUME")->AsFloat(), 2);  // the weighed item counts 0
  EXPECT_EQ(q.FieldByName("DESCRICAO_REENTREGA")->AsString(), "Não");
}

// An order shows its sales region's sector and that sector's agent; a part that is missing
// (no region, a region not registered, a sector without agent) shows nothing.
TEST_F(MontagemCargaTest, AnOrderNamesTheSectorAndAgentOfItsSalesRegion) {
  ClienteEm(1, 1);
  Exec(
      "INSERT INTO ZELTA_FIN.SETOR_VENDA (SEQUENCIAL_SETOR_VENDA, DESCRICAO, CODIGO_REPRESENTANTE)"
      " VALUES (8, 'PLANALTO', 1)");
  Exec(
      "INSERT INTO ZELTA_FIN.REGIAO_VENDA (SEQUENCIAL_REGIAO_VENDA, DESCRICAO,"
      " SEQUENCIAL_SETOR_VENDA) VALUES (6, 'ALTO URUGUAI', 8)");
  struct Caso {
    int pedido;
    rtl::Variant regiao;
    const char* linha;  // SEQUENCIAL_SETOR_VENDA|SETOR_VENDA|REPRESENTANTE
  };
  const Caso casos[] = {
      {1, {}, "||"}, {2, 5, "7|SERRA|"}, {3, 6, "8|PLANALTO|REP SUL"}, {4, 9, "||"}};
  for (const Caso& c : casos) {
    PedidoCom({.chave = c.pedido, .cliente = 1});
    if (!c.regiao.IsNull())
      Exec("UPDATE ZELTA_VEN.PEDIDO SET SEQUENCIAL_REGIAO_VENDA = :R WHERE SEQUENCIAL_PEDIDO = :P",
           {{"R", c.regiao}, {"P", c.pedido}});
  }
  data::TQuery q(&Database1());
  AbreDisponiveis(q);
  ASSERT_EQ(q.RecordCount(), static_cast<int>(std::size(casos)));
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.pedido);
    EXPECT_EQ(q.FieldByName("SEQUENCIAL_PEDIDO")->AsInteger(), c.pedido);
    EXPECT_EQ(q.FieldByName("SEQUENCIAL_SETOR_VENDA")->AsString() + "|" +
                  q.FieldByName("SETOR_VENDA")->AsString() + "|" +
                  q.FieldByName("REPRESENTANTE")->AsString(),
              c.linha);
    q.Next();
  }
}

// An expedited item is worth what was weighed (kilos sold by the unit, or by weight) or the
// units expedited, falling back on what was ordered; an item not expedited, what was ordered,
// a unit of a kilo product at its net weight. One order per item, at 2 a unit.
TEST_F(MontagemCargaTest, AnItemIsWorthWhatWasExpeditedOrElseWhatWasOrdered) {
  ClienteEm(1, 1);
  Produto(4, "KG", 2.5, 3);
  Produto(5, "UN", 2, 2);
  struct Caso {
    int pedido;
    int expedido;
    const char* tipo;
    int produto;
    double quantidade, pesada, expedida;
    double valor;
  };
  const Caso casos[] = {
      {1, 1, "U", 4, 10, 7, 0, 7 * 2},         {2, 1, "U", 4, 10, 0, 0, 10 * 2.5 * 2},
      {3, 1, "U", 5, 10, 0, 3, 3 * 2},         {4, 1, "U", 5, 10, 0, 0, 10 * 2},
      {5, 1, "P", 5, 10, 4.5, 0, 4.5 * 2},     {6, 1, "P", 4, 11, 0, 0, 11 * 2},
      {7, 0, "U", 4, 12, 7, 0, 12 * 2.5 * 2},  {8, 0, "U", 5, 13, 0, 3, 13 * 2},
      {9, 0, "P", 4, 14, 4.5, 0, 14 * 2},
  };
  for (const Caso& c : casos) {
    Pedido({.chave = c.pedido, .cliente = 1});
    Item(c.pedido, {.produto = c.produto, .tipo = c.tipo, .quantidade = c.quantidade,
                    .preco = 2, .expedido = c.expedido, .quantidadePeso = c.pesada});
    Exec("UPDATE ZELTA_VEN.ITEM_PEDIDO SET QUANTIDADE_EXPEDIDO = :E WHERE SEQUENCIAL_PEDIDO = :P",
         {{"E", c.expedida}, {"P", c.pedido}});
  }
  data::TQuery q(&Database1());
  AbreDisponiveis(q);
  ASSERT_EQ(q.RecordCount(), static_cast<int>(std::size(casos)));
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.pedido);
    EXPECT_EQ(q.FieldByName("SEQUENCIAL_PEDIDO")->AsInteger(), c.pedido);
    EXPECT_DOUBLE_EQ(q.FieldByName("VALOR_TOTAL")->AsFloat(), c.valor);
    q.Next();
  }
}

// Every mix of the two criteria and the preference condition is valid SQL with its values
// bound, and lists what the criteria name.
TEST_F(MontagemCargaTest, EveryCriteriaMixRunsWithBoundValues) {
  ClienteEm(1, 1, 3);
  ClienteEm(2, 2);
  Exec(
      "INSERT INTO ZELTA_FIN.LOCAL_ENTREGA (SEQUENCIAL_LOCAL_ENTREGA, CODIGO_CLIENTE, CIDADE,"
      " CODIGO_CIDADE) VALUES (1, 2, 'Lajeado', 4311)");
  PedidoCom({.chave = 41, .cliente = 1, .entrega = -2});
  PedidoCom({.chave = 42, .cliente = 2, .entrega = 3, .representante = 2});
  Exec(
      "UPDATE ZELTA_VEN.PEDIDO SET SEQUENCIAL_REGIAO_VENDA = 5, SEQUENCIAL_LOCAL_ENTREGA = 1"
      " WHERE SEQUENCIAL_PEDIDO = 42");
  Exec("UPDATE ZELTA_VEN.PEDIDO SET DATA_CHEGADA = DATA_ENTREGA");

  using enum TCriterioPedido;
  struct Caso {
    TCriterioPedido criterio;
    rtl::Variant chave;
    V esperado;
  };
  const Caso casos[] = {
      {RegiaoVenda, 5, {"42"}},
      {AgenteVendas, 2, {"42"}},
      {Pedido, 41, {"41"}},
      {Cliente, 1, {"41"}},
      {NomeFantasia, 2, {"42"}},
      {Cidade, 4311, {"41", "42"}},
      {Cidade, 4322, {}},
      {CategoriaPedido, 1, {"41", "42"}},
      {DataPreferencia, kHoje - 2, {"41"}},
      {SetorEntrega, 3, {"41"}},
      {SetorVenda, 7, {"42"}},
      {Nenhum, {}, {"41", "42"}},
      {Cliente, {}, {"41", "42"}},  // no value chosen: everything
  };
  for (const char* modo : {"E", "R", "X"}) {
    EXPECT_EQ(EntradasCriterio(modo).size(), std::string(modo) == "R" ? 11u : 10u);
    for (const Caso& c : casos) {
      for (const Caso* outro : {(const Caso*)nullptr, &casos[7], &casos[0]}) {
        for (auto pref : {TPreferenciaFaturamento::Nenhuma, TPreferenciaFaturamento::Vencidas,
                          TPreferenciaFaturamento::AVencer}) {
          TFiltroCriterio c1{c.criterio, c.chave};
          TFiltroCriterio c2 =
              outro ? TFiltroCriterio{outro->criterio, outro->chave} : TFiltroCriterio{};
          TConsultaPedidos consulta = MontaConsultaPedidos(
              kSqlPedidoDisponivel, kOrdemPedidoDisponivel, modo, c1, c2, pref, kHoje);
          SCOPED_TRACE(std::string(modo) + " " + DescricaoCriterio(c.criterio));
          EXPECT_EQ(consulta.sql.find("4311"), std::string::npos);
          EXPECT_EQ(consulta.sql.find("/20"), std::string::npos);
          V esperado = {"41", "42"};
          bool ativo = std::string(modo) == "E" || std::string(modo) == "R";
          bool aplica = ativo && !(c.criterio == SetorVenda && std::string(modo) != "R");
          if (aplica) esperado = c.esperado;
          if (ativo && outro) {
            V dois;
            for (const auto& p : esperado)
              if (std::find(outro->esperado.begin(), outro->esperado.end(), p) !=
                  outro->esperado.end())
                dois.push_back(p);
            esperado = dois;
          }
          V filtrado;
          for (const auto& p : esperado)
            if (pref == TPreferenciaFaturamento::Nenhuma ||
                (pref == TPreferenciaFaturamento::Vencidas) == (p == "41"))
              filtrado.push_back(p);
          EXPECT_EQ(Lista(consulta), filtrado);
        }
      }
    }
  }
}

TEST_F(MontagemCargaTest, RoutedManifestIsGuardedAndNamesItsRouter) {
  ClienteEm(1, 1);
  PedidoCom({.chave = 1, .cliente = 1, .romaneio = 10});
  TRoteirizacao livre = LeRoteirizacao(10);
  EXPECT_TRUE(PermiteAlterarCarga(livre));
  EXPECT_EQ(CaptionMontagem(10, livre), "Montagem do Romaneio 10");
  Exec("UPDATE ZELTA_VEN.PARAMETROS SET LAYOUT_EXPORTACAO_DADOS = 2 WHERE CODIGO_EMPRESA = 1");
  Exec(
      "INSERT INTO ZELTA_VEN.PEDIDO_INTEGRACAO (ID_PEDIDO_INTEGRACAO, SEQUENCIAL_PEDIDO,"
      " SITUACAO_INTEGRACAO) VALUES (1, 1, 'E')");
  TRoteirizacao r = LeRoteirizacao(10);
  EXPECT_FALSE(PermiteAlterarCarga(r));
  EXPECT_EQ(CaptionMontagem(10, r), "Montagem do Romaneio 10- Integrado pelo Roteirizador Visilog");
  EXPECT_EQ(MensagemCargaIntegrada(r),
            "Atenção! Usuário sem permissão para alterar a carga de um romaneio que já foi "
            "integrado no Roteirizador Visilog! Verifique!");
  Exec(
      "INSERT INTO ZELTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME,"
      " PERMITE_ALTERAR_ROM_INTEGRADO) VALUES (902, 'Logística', :U, 1)",
      {{"U", UsuarioAtual()}});
  EXPECT_TRUE(PermiteAlterarCarga(r));
}

// Three orders of three clients, one with an overdue title: one question, for that client.
TEST_F(MontagemCargaTest, DefaultingClientIsAskedOnceAndNeedsAReleasingLogin) {
  for (int c : {1, 2, 3}) ClienteEm(c, 1);
  Exec("UPDATE ZELTA_VEN.PARAMETROS SET VALIDA_CLIENTE_DEV_ROMANEIO = 1 WHERE CODIGO_EMPRESA = 1");
  Exec("UPDATE ZELTA_FIN.ESPECIE_COBRANCA SET TIPO = 'CO' WHERE ID_ESPECIE_COBRANCA = 1");
  Exec(
      "INSERT INTO ZELTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA_LOCAL,"
      " CODIGO_CLIENTE, ID_ESPECIE_COBRANCA, DATA_VENCIMENTO) VALUES (1, 1, 2, 1, :D)",
      {{"D", kHoje - 10}});
  for (int p : {1, 2, 3}) PedidoCom({.chave = p, .cliente = p});
  hostdb::CreateUser(db(), "JFERRAZ", "chave-forte#7");
  hostdb::CreateUser(db(), "PLIMA", "chave-forte#8");
  Exec(
      "INSERT INTO ZELTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME,"
      " PERMITE_CLIENTE_DEV_ROMANEIO) VALUES (900, 'Joana Ferraz', 'JFERRAZ', 1)");
  Exec(
      "INSERT INTO ZELTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME,"
      " PERMITE_CLIENTE_DEV_ROMANEIO) VALUES (901, 'Paulo Lima', 'PLIMA', 0)");
  const std::string pergunta =
      "O cliente \"2 - Cliente 2 Ltda\" possui título vencido desde 06/03/2026. Confirma a "
      "inclusão deste pedido no Romaneio?";
  auto adiciona = [&] {
    V feitos;
    for (int p : {1, 2, 3}) {
      std::string usuario;
      rtl::TDateTime data;
      if (ValidaClienteInadimplenteRomaneio(rtl::Variant(1), rtl::Variant(p), usuario, data)) {
        AtribuiPedidosRomaneio({Montagem(p, 0, usuario, data)}, 10);
        feitos.push_back(std::to_string(p) + ":" + usuario);
      }
    }
    return feitos;
  };
  auto login = [&](const char* usuario, const char* senha) {
    dialogos.Modal("F_Login_Confirmacao", [=](TForm& form) {
      auto& f = dynamic_cast<TF_Login_Confirmacao&>(form);
      UserKey(f.Usuario, 'A', ssCtrl);  // over the user the dialog proposes
      UserTypeChars(f.Usuario, usuario);
      UserTypeChars(f.Senha, senha);
      UserClick(f.B_OK);
    });
  };
  // No: that client's order stays off, the other two go on.
  dialogos.Expect(DialogKind::MessageBox, mrNo, pergunta);
  EXPECT_EQ(adiciona(), (V{"1:" + UsuarioAtual(), "3:" + UsuarioAtual()}));
  EXPECT_EQ(dialogos.Shown().size(), 1u);
  EXPECT_EQ(dialogos.Shown().back().caption, ".:Aviso:.");
  EXPECT_EQ(Ordens(10), (V{"1:1", "3:2"}));
  DesfazPedidosRomaneio({Montagem(1), Montagem(3)}, 10, false);
  // Yes, and a login without the right: refused with a message.
  dialogos.Expect(DialogKind::MessageBox, mrYes, pergunta);
  login("PLIMA", "Chave-Forte#8");
  dialogos.Expect(DialogKind::MessageBox, mrOk,
                  "O usuário informado não possue permissão para incluir Cliente Inadimplente "
                  "na Montagem de Romaneio!");
  EXPECT_EQ(adiciona().size(), 2u);
  DesfazPedidosRomaneio({Montagem(1), Montagem(3)}, 10, false);
  // Yes, and a login with the right: the order goes on in that person's name.
  dialogos.Expect(DialogKind::MessageBox, mrYes, pergunta);
  login("JFERRAZ", "Chave-Forte#7");
  EXPECT_EQ(adiciona(), (V{"1:" + UsuarioAtual(), "2:JFERRAZ", "3:" + UsuarioAtual()}));
  EXPECT_EQ(Texto("SELECT USUARIO_INCLUSAO_ROMANEIO FROM ZELTA_VEN.PEDIDO"
                  " WHERE SEQUENCIAL_PEDIDO = 2"),
            "JFERRAZ");
  DesfazPedidosRomaneio({Montagem(1), Montagem(2), Montagem(3)}, 10, false);
  // Taken off, an order forgets who put it on and when.
  EXPECT_EQ(Texto("SELECT NVL(TO_CHAR(SEQUENCIAL_ROMANEIO), '-') || '|' || ORDEM_CARREGAMENTO ||"
                  " '|' || NVL(USUARIO_INCLUSAO_ROMANEIO, '-') || '|' ||"
                  " NVL(TO_CHAR(DATA_INCLUSAO_ROMANEIO, 'DD/MM/YYYY'), '-')"
                  " FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 2"),
            "-|0|-|-");
  // A company that does not check asks nobody.
  Exec("UPDATE ZELTA_VEN.PARAMETROS SET VALIDA_CLIENTE_DEV_ROMANEIO = 0 WHERE CODIGO_EMPRESA = 1");
  EXPECT_EQ(adiciona().size(), 3u);
}

TEST_F(MontagemCargaTest, RemovalRenumbersFromTheFirstRemovedPosition) {
  ClienteEm(1, 1);
  struct Caso {
    V removidos;  // positions
    V restantes;  // order:position afterwards
  };
  const Caso casos[] = {
      {{"3", "5"}, {"1:1", "2:2", "4:3", "6:4"}},
      {{"1"}, {"2:1", "3:2", "4:3", "5:4", "6:5"}},
      {{"6"}, {"1:1", "2:2", "3:3", "4:4", "5:5"}},
      {{"1", "2", "3", "4", "5", "6"}, {}},
  };
  for (const Caso& c : casos) {
    Exec("DELETE FROM ZELTA_VEN.ITEM_PEDIDO");
    Exec("DELETE FROM ZELTA_VEN.PEDIDO");
    for (int p = 1; p <= 6; ++p) PedidoCom({.chave = p, .cliente = 1, .romaneio = 10, .ordem = p});
    LimpaClausulaIn(99);
    std::vector<TPedidoMontagem> pedidos;
    for (const std::string& r : c.removidos) {
      InsereClausulaIn(99, rtl::Variant(std::stoll(r)));
      pedidos.push_back(Montagem(std::stoi(r)));
    }
    DesfazPedidosRomaneio(pedidos, 10, c.removidos.size() < 6);
    EXPECT_EQ(Ordens(10), c.restantes);
  }
}

TEST_F(MontagemCargaTest, ExpeditionWarningNamesOrdersWithBatches) {
  ClienteEm(1, 1);
  PedidoCom({.chave = 1, .cliente = 1, .romaneio = 10});
  PedidoCom({.chave = 2, .cliente = 1, .romaneio = 10});
  PedidoCom({.chave = 3, .cliente = 1, .romaneio = 10, .reentrega = 1});
  for (int p : {2, 3})
    Exec(
        "INSERT INTO ZELTA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO,"
        " SEQUENCIAL_PRODUTO) SELECT SEQUENCIAL_PEDIDO, SEQUENCIAL_ITEM_PEDIDO, 1"
        " FROM ZELTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :P",
        {{"P", p}});
  V numeros = PedidosExpedidos({1, 2, 3});
  EXPECT_EQ(numeros, (V{"1002"}));  // a redelivery is never counted
  EXPECT_EQ(PerguntaPedidosExpedidos(numeros),
            "Existem 1 pedidos selecionados com situação \"expedido/em expedição\".\r"
            "Pedidos => 1002\rDeseja remover esses pedidoS desse romaneio?\r\rOBSERVAÇÃO: "
            "Retirar esses pedidos não anulará a expedição dos mesmos que já se encontra "
            "baixado no estoque.");
}

}  // namespace

namespace {

TEST_F(MontagemCargaTest, CriteriaOfferTheValuesOfCandidateOrders) {
  ClienteEm(1, 1, 3);
  ClienteEm(2, 2);
  PedidoCom({.chave = 41, .cliente = 1});
  PedidoCom({.chave = 42, .cliente = 2, .romaneio = 20});  // on a manifest: not a candidate
  Exec("UPDATE ZELTA_VEN.PEDIDO SET SEQUENCIAL_REGIAO_VENDA = 5");
  for (TCriterioPedido c : EntradasCriterio("R")) {
    std::string sql = SqlValoresCriterio(c);
    if (c == TCriterioPedido::Nenhum) {
      EXPECT_TRUE(sql.empty());
      continue;
    }
    data::TQuery q(&Database1());
    q.SetSQLText(sql);
    q.ParamByName("CODIGO_EMPRESA")->SetValue(rtl::Variant(1));
    q.Open();
    EXPECT_EQ(q.RecordCount(), 1) << DescricaoCriterio(c);
  }
}

// Holidays recur on their day and month; with 5 delivery days a late-December departure
// reaches into January.
TEST_F(MontagemCargaTest, HolidaysCountInTheDeliveryWindowAcrossTheYearEnd) {
  ClienteEm(1, 1);
  PedidoCom({.chave = 1, .cliente = 1});
  Exec("UPDATE ZELTA_VEN.PARAMETROS SET DIAS_MAXIMO_ENTREGA = 5 WHERE CODIGO_EMPRESA = 1");
  Exec(
      "INSERT INTO ZELTA_VEN.FERIADO_CIDADE (ID_FERIADO_CIDADE, CODIGO_CIDADE, DATA, DESCRICAO)"
      " VALUES (1, 4311, :D, 'Natal')",
      {{"D", rtl::EncodeDate(2000, 12, 25)}});
  Exec(
      "INSERT INTO ZELTA_VEN.FERIADO_CIDADE (ID_FERIADO_CIDADE, CODIGO_CIDADE, DATA, DESCRICAO)"
      " VALUES (2, 4311, :D, 'Aniversário da Cidade')",
      {{"D", rtl::EncodeDate(2001, 1, 2)}});
  // A holiday of another city never counts.
  Exec(
      "INSERT INTO ZELTA_VEN.FERIADO_CIDADE (ID_FERIADO_CIDADE, CODIGO_CIDADE, DATA, DESCRICAO)"
      " VALUES (3, 4322, :D, 'Padroeira')",
      {{"D", rtl::EncodeDate(2001, 12, 22)}});
  struct Caso {
    int dia, mes;
    int feriados;
    const char* lista;
  } casos[] = {
      {20, 12, 1, "25/12/2026 Natal"},
      {25, 12, 1, "25/12/2026 Natal"},
      {26, 12, 0, ""},
      {27, 12, 0, ""},
      {28, 12, 1, "02/01/2027 Aniversário da Cidade"},
      {30, 12, 1, "02/01/2027 Aniversário da Cidade"},
      {2, 1, 1, "02/01/2026 Aniversário da Cidade"},
      {21, 12, 1, "25/12/2026 Natal"},
  };
  for (const Caso& c : casos) {
    rtl::TDateTime saida = rtl::EncodeDate(2026, c.mes, c.dia);
    data::TQuery q(&Database1());
    q.SetSQLText(std::string("SELECT FERIADO_CIDADE FROM (") + kSqlPedidoDisponivel + ") X");
    q.ParamByName("CODIGO_EMPRESA")->SetValue(rtl::Variant(1));
    q.ParamByName("DATA_SAIDA")->SetValue(rtl::Variant(saida));
    q.Open();
    ASSERT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(q.Fields()[0]->AsInteger(), c.feriados) << c.dia << "/" << c.mes;
    data::TQuery f(&Database1());
    f.SetSQLText(SqlFeriados(kSqlPedidoDisponivel));
    f.ParamByName("CODIGO_EMPRESA")->SetValue(rtl::Variant(1));
    f.ParamByName("DATA_SAIDA")->SetValue(rtl::Variant(saida));
    f.Open();
    std::string lista;
    for (f.First(); !f.Eof(); f.Next())
      lista += f.FieldByName("DATA")->AsString() + " " + f.FieldByName("FERIADO")->AsString();
    EXPECT_EQ(lista, c.lista) << c.dia << "/" << c.mes;
  }
}

// A billed order that came back with a redelivery bulletin is offered once, goes on the
// manifest as a redelivery and is given back to the manifest it left.
TEST_F(MontagemCargaTest, RedeliveryIsOfferedPlannedAndGivenBack) {
  for (int c : {1, 2}) ClienteEm(c, 1);
  PedidoCom({.chave = 5, .cliente = 1, .romaneio = 20, .situacao = "F"});
  PedidoCom({.chave = 6, .cliente = 2, .romaneio = 20, .situacao = "F"});
  PedidoCom({.chave = 7, .cliente = 2, .romaneio = 20, .situacao = "F", .plataforma = 1});
  PedidoCom({.chave = 8, .cliente = 2, .romaneio = 10});
  auto boletim = [&](int id, int pedido, const char* operacao) {
    Exec(
        "INSERT INTO ZELTA_VEN.BOLETIM_OCORRENCIA_DEV (ID_BOLETIM_OCORRENCIA_DEV, CODIGO_EMPRESA,"
        " SEQUENCIAL_PEDIDO, OPERACAO) VALUES (:I, 1, :P, :O)",
        {{"I", id}, {"P", pedido}, {"O", operacao}});
  };
  boletim(70, 5, "R");
  boletim(71, 6, "D");  // not a redelivery
  boletim(72, 7, "R");  // a platform order is never offered
  EXPECT_EQ(Lista(kSqlReentregas, 10), (V{"5"}));
  EXPECT_EQ(Lista(kSqlReentregas, 20), (V{}));  // not back to the manifest it is on

  TPedidoMontagem reentrega = Montagem(5, 20, "JFERRAZ", kHoje);
  reentrega.boletim = rtl::Variant(70);
  AtribuiReentregasRomaneio({reentrega}, 10);
  EXPECT_EQ(Lista(kSqlReentregas, 10), (V{}));
  EXPECT_EQ(Lista(kSqlCarga, 10), (V{"5", "8"}));
  EXPECT_EQ(Texto("SELECT LISTAGG(SEQUENCIAL_PEDIDO || ':' || DESCRICAO_REENTREGA || ':'"
                  " || NVL(ID_BOLETIM_OCORRENCIA_DEV, 0), ',') WITHIN GROUP (ORDER BY"
                  " SEQUENCIAL_PEDIDO) FROM (" +
                      std::string(kSqlCarga) + ") X",
                  {{"SEQUENCIAL_ROMANEIO", 10}, {"DATA_SAIDA", kHoje}}),
            "5:Sim:70,8:Não:0");
  EXPECT_EQ(Texto("SELECT USUARIO_INCLUSAO_ROMANEIO || '/' || ORDEM_CARREGAMENTO FROM"
                  " ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 5"),
            "JFERRAZ/1");

  reentrega.reentrega = true;
  DesfazPedidosRomaneio({reentrega}, 10, false);
  EXPECT_EQ(Lista(kSqlCarga, 10), (V{"8"}));
  EXPECT_EQ(Texto("SELECT SEQUENCIAL_ROMANEIO || '/' || REENTREGA FROM ZELTA_VEN.PEDIDO"
                  " WHERE SEQUENCIAL_PEDIDO = 5"),
            "20/0");
}

// One row per delivery sector and client city; adding a row attaches its orders and stamps
// only them.
TEST_F(MontagemCargaTest, SectorRowsTotalTheirOrdersAndAddOnlyThose) {
  Exec(
      "INSERT INTO ZELTA_VEN.SETOR_ENTREGA_CIDADE (ID_SETOR_ENTREGA, ID_CIDADE, ORDEM)"
      " VALUES (3, 1, 4)");
  ClienteEm(1, 1, 3);
  ClienteEm(2, 1, 3);
  ClienteEm(3, 2);
  // A box of 4 weighs what 4 of its unit product weigh.
  Produto(2, "KG", 1, 1, 4, 1);
  Exec("UPDATE ZELTA_VEN.PRODUTO SET PESO_BRUTO = 2.5 WHERE SEQUENCIAL_PRODUTO = 1");
  PedidoCom({.chave = 1, .cliente = 1}, 2);
  Item(1, {.produto = 2, .quantidade = 6, .preco = 5});
  PedidoCom({.chave = 2, .cliente = 1});
  PedidoCom({.chave = 3, .cliente = 2});
  PedidoCom({.chave = 4, .cliente = 3});
  PedidoCom({.chave = 5, .cliente = 2});
  Exec("UPDATE ZELTA_VEN.PEDIDO SET PREFERENCIA_FATURAMENTO = :D WHERE SEQUENCIAL_PEDIDO = 5",
       {{"D", kHoje + 3}});  // not due yet
  PedidoCom({.chave = 6, .cliente = 2, .romaneio = 20});
  PedidoCom({.chave = 7, .cliente = 2, .romaneio = 10});
  Exec(
      "UPDATE ZELTA_VEN.PEDIDO SET USUARIO_INCLUSAO_ROMANEIO = 'OUTRO' WHERE"
      " SEQUENCIAL_PEDIDO = 7");
  Exec("UPDATE ZELTA_VEN.PEDIDO SET DESCONTO_PROMOCIONAL = 10 WHERE SEQUENCIAL_PEDIDO = 3");

  data::TQuery q(&Database1());
  q.SetSQLText(kSqlPedidoSetor);
  q.ParamByName("CODIGO_EMPRESA")->SetValue(rtl::Variant(1));
  q.Open();
  V linhas;
  for (q.First(); !q.Eof(); q.Next()) {
    std::string l;
    for (const char* c : {"NOME_SETOR", "ORDEM", "CODIGO_CIDADE", "NOME_CIDADE", "QUANTIDADE",
                          "TOTAL_ENTREGAS", "VALOR_TOTAL", "PESO"}) {
      data::TField* f = q.FieldByName(c);
      bool numero = std::string(c) == "VALOR_TOTAL" || std::string(c) == "PESO";
      l += (std::string(c) == "NOME_SETOR" ? "" : "|") +
           (f->IsNull() ? std::string()
            : numero    ? rtl::FormatFloat("0.##", f->AsFloat())
                        : f->AsString());
    }
    linhas.push_back(l);
  }
  EXPECT_EQ(linhas, (V{"||4322|Estrela|1|1|10|2,5", "SETOR NORTE|4|4311|Lajeado|3|2|69|13,75"}));

  AtribuiSetorRomaneio(rtl::Variant(1), rtl::Variant(3), rtl::Variant(1), 10, "JFERRAZ", kHoje);
  EXPECT_EQ(Texto("SELECT LISTAGG(SEQUENCIAL_PEDIDO || ':' || USUARIO_INCLUSAO_ROMANEIO, ',')"
                  " WITHIN GROUP (ORDER BY SEQUENCIAL_PEDIDO) FROM ZELTA_VEN.PEDIDO"
                  " WHERE SEQUENCIAL_ROMANEIO = 10"),
            "1:JFERRAZ,2:JFERRAZ,3:JFERRAZ,7:OUTRO");
  // A client without sector: its row is sector 0.
  AtribuiSetorRomaneio(rtl::Variant(1), rtl::Variant(), rtl::Variant(2), 10, "MSILVA", kHoje);
  EXPECT_EQ(Texto("SELECT SEQUENCIAL_ROMANEIO FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 4"),
            "10");
}

// A sector row stands for many clients: each defaulting one is asked about once, and a No
// keeps the whole row off the manifest.
TEST_F(MontagemCargaTest, SectorRowAsksOncePerDefaultingClient) {
  ClienteEm(1, 1, 3);
  ClienteEm(2, 1, 3);
  for (int p : {1, 2, 3}) PedidoCom({.chave = p, .cliente = p == 1 ? 1 : 2});
  EXPECT_EQ(ClientesSetor(rtl::Variant(1), rtl::Variant(3), rtl::Variant(1)).size(), 2u);
  Exec("UPDATE ZELTA_VEN.PARAMETROS SET VALIDA_CLIENTE_DEV_ROMANEIO = 1 WHERE CODIGO_EMPRESA = 1");
  Exec("UPDATE ZELTA_FIN.ESPECIE_COBRANCA SET TIPO = 'CO' WHERE ID_ESPECIE_COBRANCA = 1");
  Exec(
      "INSERT INTO ZELTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA_LOCAL,"
      " CODIGO_CLIENTE, ID_ESPECIE_COBRANCA, DATA_VENCIMENTO) VALUES (1, 1, 2, 1, :D)",
      {{"D", kHoje - 10}});
  std::string usuario;
  rtl::TDateTime data;
  dialogos.Expect(DialogKind::MessageBox, mrNo, "O cliente \"2 - Cliente 2 Ltda\"");
  EXPECT_FALSE(
      ValidaClientesSetor(rtl::Variant(1), rtl::Variant(3), rtl::Variant(1), usuario, data));
  EXPECT_EQ(dialogos.Shown().size(), 1u);
  Exec("UPDATE ZELTA_VEN.PARAMETROS SET VALIDA_CLIENTE_DEV_ROMANEIO = 0 WHERE CODIGO_EMPRESA = 1");
  EXPECT_TRUE(
      ValidaClientesSetor(rtl::Variant(1), rtl::Variant(3), rtl::Variant(1), usuario, data));
  EXPECT_EQ(usuario, UsuarioAtual());
  EXPECT_EQ(dialogos.Shown().size(), 1u);
}

}  // namespace
