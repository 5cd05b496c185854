// "Planejamento do Dia" driven as a logistics clerk drives it: the sector summary, the orders on
// offer, the day's manifests and their weights, manifests made per sector, orders moved in and
// out and up and down the loading order, and what reloads each list.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "frame/search/U_PesquisaGlobal5.h"
#include "manifests/list/U_InformaMotivoCancelamento.h"
#include "platform/vcl/Simulate.h"
#include "tests/manifests/Cenario.h"
#include "tests/support/EstilosCompartilhados.h"
#include "tests/support/Screenshot.h"

using namespace vcl;
using namespace cenario;

namespace {

using Linhas = std::vector<std::string>;

class PlanejamentoTest : public RomaneioTest {
 protected:
  PlanejamentoTest() {
    Empresa(2, "Frigorífico Serra Azul Ltda");
    Setor(1, "01", "Norte");
    Setor(2, "02", "Sul");
    Setor(3, "03", "Leste");
    Setor(4, "04", "Oeste", 0);
    Janela(1, "Manhã");
    Janela(2, "Tarde");
    Janela(3, "Noite", 0);
    Cliente(10, "Açougue Norte", 1, 1);
    Cliente(11, "Mercado Norte", 1, 2);
    Cliente(20, "Mercado Sul", 2, 1);
    Cliente(30, "Bar Sem Setor", 0, 2);
    Cliente(31, "Padaria Sem Setor", 0, 1);
    Produto(1, "KG", 1, 1.02);
    Produto(2, "CX", 12, 12.6);
    Produto(3, "UN", 0.18, 0.2, 12, 50, 0, 1);  // sold by the unit, 12 to the box
    Produto(4, "CX", 2.16, 2.4, 1, 50, 0.004);  // the box of product 3's material

    Item(Pedido({.chave = 101, .cliente = 10}), {.quantidade = 100});
    Item(101, {.produto = 2, .tipo = "U", .quantidade = 5, .preco = 100, .pesoMedio = 11.5});
    Item(Pedido({.chave = 102, .cliente = 11}), {.produto = 2, .tipo = "U", .quantidade = 2});
    Item(102, {.quantidade = 50, .expedido = 1, .quantidadePeso = 48.5});
    Item(Pedido({.chave = 103, .cliente = 20, .entrega = 1}), {.quantidade = 30});
    Item(Pedido({.chave = 104, .cliente = 30}), {.expedido = 1, .quantidadePeso = 0.0});
    Item(104, {.quantidade = 20});
    Item(Pedido({.chave = 105, .cliente = 31}), {.expedido = 1, .quantidadePeso = 7.25});
    // Orders the planning does not offer.
    Item(Pedido({.chave = 106, .cliente = 10, .situacao = "C"}), {});
    Item(Pedido({.chave = 107, .cliente = 10, .fechado = 0}), {});
    Romaneio({.chave = 500, .dia = -5});
    Item(Pedido({.chave = 108, .cliente = 10, .romaneio = 500, .ordem = 1}), {});
    Item(Pedido({.chave = 109, .cliente = 20, .plataforma = 1}), {.quantidade = 5});
    Item(Pedido({.chave = 110, .cliente = 20, .categoria = 2}), {.quantidade = 10});
    Item(Pedido({.chave = 111, .cliente = 10, .empresa = 2}), {});
    Item(Pedido({.chave = 112, .cliente = 11, .situacao = "E"}), {});
  }

  TF_Romaneio* AbrePlanejamento() {
    TF_Romaneio* f = AbreLista();
    f->PageControl1->UserSelectTab(f->tsPlanejamento);
    return f;
  }
  // "code|description|orders|clients|weight" per sector row.
  Linhas Setores() {
    data::TDataSet& q = *janela_->Q_SetorEntrega;
    Linhas v;
    for (int i = 0; i < q.RecordCount(); ++i) {
      q.PeekRow(i);
      v.push_back(q.FieldByName("CODIGO_SETOR_ENTREGA")->AsString() + "|" +
                  q.FieldByName("DESCRICAO_SETOR")->AsString() + "|" +
                  q.FieldByName("QTDE_PEDIDO")->AsString() + "|" +
                  q.FieldByName("TOTAL_ENTREGAS")->AsString() + "|" +
                  q.FieldByName("PESO_BRUTO")->AsString());
      q.EndPeek();
    }
    return v;
  }
  Linhas Disponiveis() { return Coluna(*janela_->Q_PedidoDisponivel, "SEQUENCIAL_PEDIDO"); }
  Linhas Planejados() { return Coluna(*janela_->Q_RomaneioPlanejado, "SEQUENCIAL_ROMANEIO"); }
  // Clicks the sector row of the description.
  // The delivery window's code typed over the one shown, the field left with Tab.
  static void DigitaJanela(TF_Romaneio* f, int janela) {
    UserKey(f->edtJanela, 'A', ssCtrl);
    f->edtJanela->UserType(std::to_string(janela));
    UserKey(f->edtJanela, VK_TAB);
  }
  void ClicaSetor(const std::string& descricao) {
    TcxGridDBTableView* v = janela_->cxGridPlanSetorEntregaDBTV;
    for (int r = 0; r < v->ViewRowCount(); ++r)
      if (v->CellText(r, 2) == descricao) {
        janela_->cxGridPlanSetorEntrega->UserClickShownCell(r, 2);
        return;
      }
    ADD_FAILURE() << "no sector " << descricao;
  }
  // Ticks the rows of a tick list whose key column holds one of the keys.
  static void Marca(TcxGridDBTableView* v, const char* campo, const std::vector<int>& chaves) {
    data::TDataSet& ds = *v->DataSet();
    for (int r = 0; r < v->ViewRowCount(); ++r) {
      int rec = v->RecordIndex(r);
      ds.PeekRow(rec);
      int chave = static_cast<int>(ds.FieldByName(campo)->AsInteger());
      ds.EndPeek();
      for (int c : chaves)
        if (c == chave) v->UserToggleCheck(r, 0);
    }
  }
  // "order|manifest|position|user" of an order as stored.
  std::string NoRomaneio(int pedido) {
    return Texto(
        "SELECT NVL(TO_CHAR(SEQUENCIAL_ROMANEIO), '-') || '|' || ORDEM_CARREGAMENTO || '|' ||"
        " NVL(USUARIO_INCLUSAO_ROMANEIO, '-') || '|' ||"
        " NVL(TO_CHAR(DATA_INCLUSAO_ROMANEIO, 'DD/MM/YYYY HH24:MI'), '-')"
        " FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P",
        {{"P", pedido}});
  }
  void Marcadas(data::TDataSet& ds, const Linhas& esperado) {
    EXPECT_EQ(Coluna(ds, "SELECIONADO"), esperado);
  }
};

// ------------------------------------------------------------------ the sector summary

TEST_F(PlanejamentoTest, SectorsSumTheOpenOrdersOfTheirClients) {
  TF_Romaneio* f = AbrePlanejamento();
  EXPECT_EQ(f->edtplanDataBase->Date(), kHoje);
  struct Caso {
    const char* nome;
    int todos;       // "Setor Entrega": 0 "Com Pedidos", 1 "Todos"
    bool entrega;    // "Data Entrega" ticked, today to today
    int janela;      // 0: every window
    int troca;       // the company takes exchange orders
    Linhas setores;  // code|description|orders|clients|kilos
  };
  const Caso casos[] = {
      {"com pedidos",
       0,
       false,
       0,
       0,
       {"01|Norte|2|2|230", "|Sem Setor Definido|2|2|28,27", "02|Sul|1|1|30"}},
      {"todos os ativos",
       1,
       false,
       0,
       0,
       {"03|Leste|0|0|0", "01|Norte|2|2|230", "|Sem Setor Definido|2|2|28,27", "02|Sul|1|1|30"}},
      {"entrega hoje", 0, true, 0, 0, {"01|Norte|2|2|230", "|Sem Setor Definido|2|2|28,27"}},
      // "Sem Setor Definido" counts every window.
      {"janela da manhã",
       0,
       false,
       1,
       0,
       {"01|Norte|1|1|157,5", "|Sem Setor Definido|2|2|28,27", "02|Sul|1|1|30"}},
      {"janela da tarde", 0, false, 2, 0, {"01|Norte|1|1|72,5", "|Sem Setor Definido|2|2|28,27"}},
      {"com trocas",
       0,
       false,
       0,
       1,
       {"01|Norte|2|2|230", "|Sem Setor Definido|2|2|28,27", "02|Sul|2|1|40"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Exec("UPDATE ZELTA_VEN.PARAMETROS SET PEDIDO_TROCA_ROMANEIO = :T WHERE CODIGO_EMPRESA = 1",
         {{"T", c.troca}});
    f->rgdplanFiltroSetorEntrega->UserSelect(c.todos);
    if (f->ckbplanDataEntrega->Checked() != c.entrega) UserClick(f->ckbplanDataEntrega);
    if (f->cbJanela->Checked() != (c.janela != 0)) UserClick(f->cbJanela);
    if (c.janela != 0) DigitaJanela(f, c.janela);  // unticked, the field is off and at 0
    UserClick(f->B_Localiza);
    EXPECT_EQ(Setores(), c.setores);
  }
}

// The planning lists draw with the module's shared sheet: tinted even rows, Verdana 8.
TEST_F(PlanejamentoTest, ThePlanningListsDrawWithTheSharedStyles) {
  TF_Romaneio* f = AbrePlanejamento();
  f->rgdplanFiltroSetorEntrega->UserSelect(1);
  UserClick(f->B_Localiza);
  ASSERT_GE(f->cxGridPlanSetorEntregaDBTV->ViewRowCount(), 3);
  testsupport::Screenshot(*f, "F_Romaneio_planejamento_estilos");
  testsupport::ConfereEstilosCompartilhados(*f->cxGridPlanSetorEntrega);
}

// The unit items weigh their average stock weight, else the product's net weight, else nothing;
// items sold by weight their quantity; shipped items their weighed kilos.
TEST_F(PlanejamentoTest, UnitItemsWithoutAnyWeightWeighNothing) {
  Produto(5, "CX", 0, 0);
  Exec("UPDATE ZELTA_VEN.PRODUTO SET PESO_LIQUIDO = NULL WHERE SEQUENCIAL_PRODUTO = 5");
  Item(Pedido({.chave = 120, .cliente = 20}), {.produto = 5, .tipo = "U", .quantidade = 9});
  AbrePlanejamento();
  EXPECT_EQ(Setores().back(), "02|Sul|2|1|30");
}

// ------------------------------------------------------------------ the orders on offer

TEST_F(PlanejamentoTest, TheOrdersOfferedForASector) {
  Setor(5, "05", "Centro");
  Cliente(50, "Mercado Centro", 5);
  Cliente(51, "Armazém Centro", 5);
  Exec("INSERT INTO ZELTA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, NOME) VALUES (2, 'REP 2')");
  Exec(
      "INSERT INTO ZELTA_FIN.ESPECIE_COBRANCA_REPRES (CODIGO_REPRESENTANTE, ID_ESPECIE_COBRANCA,"
      " PEDIDO_MINIMO) VALUES (2, 1, 500)");
  Exec(
      "INSERT INTO ZELTA_FIN.ESPECIE_COBRANCA_CLIENTE (CODIGO_CLIENTE, ID_ESPECIE_COBRANCA)"
      " VALUES (51, 1)");
  auto pedido = [&](int chave, int cliente, double valor, TPedido extra = {}) {
    extra.chave = chave;
    extra.cliente = cliente;
    Item(Pedido(extra), {.quantidade = 1, .preco = valor});
  };
  pedido(201, 50, 100);                             // offered
  pedido(202, 50, 100, {.sintegra = "N"});          // held at the registry
  pedido(203, 50, 100, {.sintegra = "B"});          // blocked at the registry
  pedido(204, 50, 100, {.sintegra = "X"});          // offered
  pedido(205, 50, 499.99, {.representante = 2});    // below the agent's minimum
  pedido(206, 50, 500, {.representante = 2});       // reaches it
  pedido(207, 51, 10, {.representante = 2});        // one species for the client
  pedido(208, 50, 100, {.digitadoPor = "RSOUZA"});  // typed by another user
  Pedido({.chave = 209, .cliente = 50});            // without items
  Item(Pedido({.chave = 210, .cliente = 50, .representante = 2}),
       {.quantidade = 1, .preco = 0});  // no price at all: no value
  Exec("UPDATE ZELTA_VEN.ITEM_PEDIDO SET VALOR_UNITARIO = NULL WHERE SEQUENCIAL_PEDIDO = 210");

  TF_Romaneio* f = AbrePlanejamento();
  ClicaSetor("Centro");
  EXPECT_EQ(Disponiveis(), (Linhas{"201", "204", "206", "207", "208", "210"}));
  // A user who sees only what he typed.
  Exec(
      "INSERT INTO ZELTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME,"
      " VISUALIZA_PEDIDOS_USUARIO) VALUES (1, 'Mariana', 'MSILVA', 1)");
  ClicaSetor("Norte");
  ClicaSetor("Centro");
  EXPECT_EQ(Disponiveis(), (Linhas{"201", "204", "206", "207", "210"}));
  ClicaSetor("Sem Setor Definido");
  EXPECT_EQ(Disponiveis(), (Linhas{"104", "105"}));
  EXPECT_EQ(Coluna(*f->Q_PedidoDisponivel, "SETOR_ENTREGA"),
            (Linhas{"NÃO DEFINDO", "NÃO DEFINDO"}));
}

TEST_F(PlanejamentoTest, TheColumnsOfAnOfferedOrder) {
  Exec("UPDATE ZELTA_FIN.REPRESENTANTE SET COMPOSICAO = 'O' WHERE CODIGO_REPRESENTANTE = 1");
  Exec(
      "INSERT INTO ZELTA_FIS.MODALIDADE_FRETE_NFE (CODIGO_MODALIDADE_FRETE, DESCRICAO)"
      " VALUES (0, 'Contratação do Frete por conta do Remetente (CIF)')");
  Exec(
      "INSERT INTO ZELTA_FIN.LOCAL_ENTREGA (SEQUENCIAL_LOCAL_ENTREGA, CODIGO_CLIENTE, ENDERECO,"
      " NUMERO, BAIRRO, CIDADE, UF, CEP) VALUES (7, 11, 'Av. Sete', '77', 'Moinhos', 'Estrela',"
      " 'RS', '95880000')");
  Exec(
      "UPDATE ZELTA_VEN.PEDIDO SET SEQUENCIAL_LOCAL_ENTREGA = 7, CODIGO_MODALIDADE_FRETE = 0,"
      " TIPO_FRETE = 'F' WHERE SEQUENCIAL_PEDIDO = 102");
  // Values: kilos at the unit price; a unit of a "KG" product at its gross weight; other units
  // as shipped, or as ordered when nothing was shipped; each rounded to cents.
  Produto(6, "KG", 1, 1.5);
  Item(102, {.produto = 6, .tipo = "U", .quantidade = 3, .preco = 2.333});
  Exec(
      "UPDATE ZELTA_VEN.ITEM_PEDIDO SET QUANTIDADE_EXPEDIDO = 4 WHERE SEQUENCIAL_PEDIDO = 102"
      " AND SEQUENCIAL_PRODUTO = 2");
  TF_Romaneio* f = AbrePlanejamento();
  ClicaSetor("Norte");
  ASSERT_TRUE(f->Q_PedidoDisponivel->Locate("SEQUENCIAL_PEDIDO", 101));
  auto campo = [&](const char* c) { return f->Q_PedidoDisponivel->FieldByName(c)->AsString(); };
  EXPECT_EQ(campo("VALOR_TOTAL"), "1500");  // 100 kg at 10,00 and 5 units at 100,00
  EXPECT_EQ(f->Q_PedidoDisponivel->FieldByName("VALOR_TOTAL")->DisplayText(), "1.500,00");
  EXPECT_EQ(campo("PESO_TOTAL_PEDIDO"), "163");  // 100 kg and 5 boxes of 12,6 kg gross
  EXPECT_EQ(f->Q_PedidoDisponivel->FieldByName("PESO_TOTAL_PEDIDO")->DisplayText(), "163,0");
  EXPECT_EQ(campo("DESCRICAO_COMPOSICAO"), "Sobre Preço");
  EXPECT_EQ(campo("SETOR_ENTREGA"), "Norte");
  EXPECT_EQ(campo("CEP"), "95900000");
  EXPECT_EQ(campo("CIDADE"), "Lajeado");
  EXPECT_EQ(campo("LOCAL_ENTREGA"), "Rua A, 10 - Lajeado");
  EXPECT_EQ(campo("DESCRICAO_ESPECIE_COBRANCA"), "1 - BOLETO");
  ASSERT_TRUE(f->Q_PedidoDisponivel->Locate("SEQUENCIAL_PEDIDO", 102));
  // 4 boxes shipped at 10,00, 50 kg ordered at 10,00 and 3 units of 1,5 kg gross at 2,333.
  EXPECT_DOUBLE_EQ(f->Q_PedidoDisponivel->FieldByName("VALOR_TOTAL")->AsFloat(),
                   40 + 500 + std::round(3 * 1.5 * 2.333 * 100) / 100);
  EXPECT_EQ(campo("CEP"), "95880000");
  EXPECT_EQ(campo("CIDADE"), "Estrela");
  EXPECT_EQ(campo("BAIRRO"), "Moinhos");
  EXPECT_EQ(campo("LOCAL_ENTREGA"), "Av. Sete, 77 - Moinhos - Estrela/RS - CEP 95880000");
  EXPECT_EQ(campo("DESCRICAO_MODALIDADE_FRETE"),
            "Contratação do Frete por conta do Remetente (CIF)");
  EXPECT_EQ(campo("FRETE"), "FOB");
}

// ------------------------------------------------------------------ the day's manifests

TEST_F(PlanejamentoTest, PlannedManifestsWeighTheirItemsAndBoxes) {
  Exec(
      "INSERT INTO ZELTA_FRO.EQUIPAMENTO (CODIGO_EQUIPAMENTO, DESCRICAO, CAPACIDADE_CARGA,"
      " CAPACIDADE_M3) VALUES (1, 'TRUCK', 8000, 30)");
  Exec(
      "INSERT INTO ZELTA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL,"
      " CAPACIDADE_CARGA, CAPACIDADE_M3) VALUES (1, 'ROTA SUL', 14000, 52)");
  // 25 hamburgers at 12 to the box: 2 boxes and 1 loose unit.
  Romaneio({.chave = 601, .veiculo = 1, .transportadora = 1});
  Item(Pedido({.chave = 301, .cliente = 10, .romaneio = 601, .ordem = 1}),
       {.produto = 3, .tipo = "U", .quantidade = 25, .preco = 3});
  // Items sold by weight and by the box: as shipped, as ordered, or nothing.
  Romaneio({.chave = 602, .transportadora = 1, .tipoTransporte = "TE"});
  Item(Pedido({.chave = 302, .cliente = 10, .romaneio = 602, .ordem = 3}),
       {.quantidade = 40, .preco = 10});
  Item(302, {.quantidade = 10, .preco = 10, .expedido = 1, .quantidadePeso = 9.5});
  Item(302, {.produto = 2, .tipo = "U", .quantidade = 2, .preco = 100});
  Item(302, {.quantidade = 8, .expedido = 1, .quantidadePeso = 0.0, .modoEmbarque = "L"});
  Item(302, {.quantidade = 5, .quantidadeFaturar = 0.0});
  Item(302, {.quantidade = 3, .preco = 0, .quantidadePeso = rtl::Variant()});  // never weighed
  // Not counted: a cancelled order; a client of another window when one is chosen.
  Item(Pedido({.chave = 303, .cliente = 10, .romaneio = 602, .situacao = "C"}),
       {.quantidade = 1000});
  Item(Pedido({.chave = 304, .cliente = 11, .romaneio = 602, .ordem = 9}), {.quantidade = 7});
  // A vehicle out of the fleet loads the carrier's capacity; an empty manifest is listed.
  Romaneio({.chave = 603, .veiculo = 99, .transportadora = 1, .observacoes = "Vazio"});
  // Not listed: billed, cancelled, another day, another company.
  Romaneio({.chave = 604});
  Item(Pedido({.chave = 305, .cliente = 10, .romaneio = 604, .situacao = "F"}), {});
  Romaneio({.chave = 605, .situacao = "C"});
  Romaneio({.chave = 606, .dia = 1});
  Romaneio({.chave = 607, .empresa = 2});

  TF_Romaneio* f = AbrePlanejamento();
  EXPECT_EQ(Planejados(), (Linhas{"601", "602", "603"}));
  data::TQuery& q = *f->Q_RomaneioPlanejado;
  auto valor = [&](const char* c) { return q.FieldByName(c)->AsFloat(); };
  auto texto = [&](const char* c) { return q.FieldByName(c)->DisplayText(); };

  ASSERT_TRUE(q.Locate("SEQUENCIAL_ROMANEIO", 601));
  EXPECT_NEAR(valor("PESO_BRUTO"), 2 * 2.4 + 2.4 / 12, 1e-9);
  EXPECT_NEAR(valor("PESO_LIQUIDO"), 2 * 2.16 + 2.16 / 12, 1e-9);
  EXPECT_NEAR(valor("VOLUME_M3"), 2 * 0.004 + 0.004 / 12, 1e-12);
  EXPECT_EQ(texto("PESO_BRUTO"), "5,0");
  EXPECT_EQ(texto("CAPACIDADE_CARGA"), "8.000,0");
  EXPECT_EQ(texto("CAPACIDADE_DISPONIVEL"), "7.995,0");
  EXPECT_EQ(valor("QUANTIDADE_TOTAL"), 1);
  EXPECT_DOUBLE_EQ(valor("VALOR_TOTAL"), 75);

  ASSERT_TRUE(q.Locate("SEQUENCIAL_ROMANEIO", 602));
  // 40 kg ordered, 9,5 kg weighed, 2 boxes at the net 12 kg each, nothing for the scanned item.
  EXPECT_DOUBLE_EQ(valor("PESO_BRUTO"), 40 + 9.5 + 24 + 7);
  EXPECT_DOUBLE_EQ(valor("PESO_LIQUIDO"), 40 + 9.5 + 24 + 8 + 7 + 3);
  EXPECT_EQ(valor("CAPACIDADE_CARGA"), 14000);  // hired transport: the carrier's
  EXPECT_EQ(valor("QUANTIDADE_TOTAL"), 2);
  EXPECT_EQ(valor("QUANTIDADE_ENTREGAS"), 2);
  EXPECT_EQ(valor("ORDEM_CARREGAMENTO"), 9);
  EXPECT_DOUBLE_EQ(valor("VALOR_TOTAL"), 400 + 95 + 200 + 80 + 50 + 70);

  ASSERT_TRUE(q.Locate("SEQUENCIAL_ROMANEIO", 603));
  EXPECT_EQ(valor("CAPACIDADE_CARGA"), 14000);
  EXPECT_EQ(valor("PESO_BRUTO"), 0);
  EXPECT_EQ(valor("QUANTIDADE_TOTAL"), 0);
  EXPECT_EQ(texto("DESCRICAO"), "Vazio");

  // Only the morning window's orders count when it is chosen.
  UserClick(f->cbJanela);
  DigitaJanela(f, 1);
  UserClick(f->B_Localiza);
  ASSERT_TRUE(q.Locate("SEQUENCIAL_ROMANEIO", 602));
  EXPECT_EQ(valor("QUANTIDADE_TOTAL"), 1);
  EXPECT_EQ(valor("ORDEM_CARREGAMENTO"), 3);
  EXPECT_DOUBLE_EQ(valor("PESO_BRUTO"), 40 + 9.5 + 24);
}

// ------------------------------------------------------------------ manifests per sector

TEST_F(PlanejamentoTest, PlusMakesAReleasedManifestPerTickedSector) {
  TF_Romaneio* f = AbrePlanejamento();
  EXPECT_TRUE(f->btnAdicionarRomaneio->Enabled());
  Marca(f->cxGridPlanSetorEntregaDBTV, "ID_SETOR_ENTREGA", {1, 0});
  // No to the question: nothing made.
  dialogos.Expect(DialogKind::MessageDlg, mrNo,
                  "Confirma a geração do(s) romaneio(s) para o(s) Setor(es) Selecionado(s)? ");
  UserClick(f->btnAdicionarRomaneio);
  EXPECT_EQ(Texto("SELECT COUNT(*) FROM ZELTA_VEN.ROMANEIO"), "1");
  EXPECT_EQ(dialogos.Shown().back().type, mtConfirmation);

  host_.FixClock(kHoje + 10.5 / 24);
  const int naLista = f->Q_Romaneio->RecordCount();
  dialogos.Expect(DialogKind::MessageDlg, mrYes, "Confirma a geração");
  UserClick(f->btnAdicionarRomaneio);
  EXPECT_EQ(f->Q_Romaneio->RecordCount(), naLista + 2) << "the list tab shows them too";
  data::TQuery novos(&db());
  novos.SetSQLText(
      "SELECT OBSERVACOES, NVL(TO_CHAR(ID_SETOR_ENTREGA), '-') || '|' || LIBERADO || '|' ||"
      " CODIGO_MODALIDADE_FRETE || '|' || USUARIO_VISTO || '|' || CODIGO_EMPRESA || '|' ||"
      " TO_CHAR(DATA, 'DD/MM/YYYY HH24:MI') || '|' || TO_CHAR(DATA_SAIDA, 'DD/MM/YYYY HH24:MI')"
      " || '|' || NVL(TIPO_TRANSPORTE, '-') || '|' || NVL(LOCAL_EXPEDICAO, '-')"
      " R FROM ZELTA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO <> 500 ORDER BY OBSERVACOES");
  novos.Open();
  EXPECT_EQ(Coluna(novos, "OBSERVACOES"), (Linhas{" - Sem Setor Definido", "01 - Norte"}));
  // Own transport and local expedition, as every new manifest.
  EXPECT_EQ(Coluna(novos, "R"), (Linhas{"-|1|0|MSILVA|1|16/03/2026 10:30|16/03/2026 00:00|PR|L",
                                        "1|1|0|MSILVA|1|16/03/2026 10:30|16/03/2026 00:00|PR|L"}));
  EXPECT_EQ(Texto("SELECT COUNT(*) FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO IS NOT NULL"),
            "1");
  // The ticks are gone, the current sector stays and the day's manifests show the new ones.
  Marcadas(*f->Q_SetorEntrega, {"0", "0", "0"});
  EXPECT_EQ(Planejados().size(), 2u);
  EXPECT_EQ(Coluna(*f->Q_RomaneioPlanejado, "QUANTIDADE_TOTAL"), (Linhas{"0", "0"}));
}

TEST_F(PlanejamentoTest, NothingToPlanWithoutSectors) {
  Exec("UPDATE ZELTA_VEN.PEDIDO SET FECHADO = 0");
  TF_Romaneio* f = AbrePlanejamento();
  EXPECT_TRUE(f->Q_SetorEntrega->IsEmpty());
  EXPECT_FALSE(f->btnAdicionarRomaneio->Enabled());
  EXPECT_FALSE(f->btnAdicionarPedidosRomaneio->Enabled());
  EXPECT_FALSE(f->btnRemoverPedidosRomaneio->Enabled());
  EXPECT_FALSE(f->b_SelecionarTodosSetores->Enabled());
  EXPECT_FALSE(f->cxTabPedidos->TabVisible());
  UserClick(f->btnAdicionarRomaneio);
  EXPECT_TRUE(dialogos.Shown().empty());
}

// ------------------------------------------------------------------ orders in and out

TEST_F(PlanejamentoTest, GreaterThanPutsTheTickedOrdersAfterTheManifestsLast) {
  Romaneio({.chave = 700, .observacoes = "Vazio"});
  Romaneio({.chave = 701});
  Item(Pedido({.chave = 401, .cliente = 10, .romaneio = 701, .ordem = 1}), {});
  Item(Pedido({.chave = 402, .cliente = 10, .romaneio = 701, .ordem = 2}), {});
  Item(Pedido({.chave = 403, .cliente = 11, .romaneio = 701, .ordem = 5}), {});  // afternoon
  TF_Romaneio* f = AbrePlanejamento();
  ClicaSetor("Norte");
  host_.FixClock(kHoje + 11.0 / 24);

  // Into the empty manifest, from position 1, in the list's order.
  ASSERT_TRUE(f->Q_RomaneioPlanejado->Locate("SEQUENCIAL_ROMANEIO", 700));
  Marca(f->cxGridPlanPedidosDBTV, "SEQUENCIAL_PEDIDO", {102, 101});
  UserClick(f->btnAdicionarPedidosRomaneio);
  EXPECT_EQ(NoRomaneio(101), "700|1|MSILVA|16/03/2026 11:00");
  EXPECT_EQ(NoRomaneio(102), "700|2|MSILVA|16/03/2026 11:00");
  // Every list followed: the sector is empty, the manifest holds the two orders and stays current.
  EXPECT_EQ(Setores().front(), "|Sem Setor Definido|2|2|28,27");
  EXPECT_EQ(f->Q_RomaneioPlanejado->FieldByName("SEQUENCIAL_ROMANEIO")->AsString(), "700");
  EXPECT_EQ(f->Q_RomaneioPlanejado->FieldByName("QUANTIDADE_TOTAL")->AsString(), "2");

  // With the morning window chosen the afternoon order (position 5) is not counted, yet the new
  // order goes after it: no two orders share a place.
  UserClick(f->cbJanela);
  DigitaJanela(f, 1);
  UserClick(f->B_Localiza);
  ASSERT_TRUE(f->Q_RomaneioPlanejado->Locate("SEQUENCIAL_ROMANEIO", 701));
  EXPECT_EQ(f->Q_RomaneioPlanejado->FieldByName("ORDEM_CARREGAMENTO")->AsString(), "2");
  ClicaSetor("Sul");
  Marca(f->cxGridPlanPedidosDBTV, "SEQUENCIAL_PEDIDO", {103});
  UserClick(f->btnAdicionarPedidosRomaneio);
  EXPECT_EQ(NoRomaneio(103), "701|6|MSILVA|16/03/2026 11:00");
  EXPECT_TRUE(dialogos.Shown().empty());
}

TEST_F(PlanejamentoTest, GreaterThanNeedsAManifestOfTheDay) {
  TF_Romaneio* f = AbrePlanejamento();
  ClicaSetor("Norte");
  ASSERT_TRUE(f->Q_RomaneioPlanejado->IsEmpty());
  Marca(f->cxGridPlanPedidosDBTV, "SEQUENCIAL_PEDIDO", {101});
  dialogos.Expect(DialogKind::MessageDlg, mrOk,
                  "Selecione um romaneio para antes de adicionar o pedido!");
  UserClick(f->btnAdicionarPedidosRomaneio);
  EXPECT_EQ(dialogos.Shown().back().type, mtError);
  EXPECT_EQ(NoRomaneio(101), "-|0|-|-");
}

// Work of another window still pending on the shared session would be committed with the
// planning's own commits: the planning waits until it is done.
TEST_F(PlanejamentoTest, NoPlanningWhileOtherWorkIsPendingOnTheSession) {
  Romaneio({.chave = 700});
  Item(Pedido({.chave = 401, .cliente = 10, .romaneio = 700, .ordem = 1}), {});
  TF_Romaneio* f = AbrePlanejamento();
  ClicaSetor("Norte");
  Marca(f->cxGridPlanSetorEntregaDBTV, "ID_SETOR_ENTREGA", {1});
  Marca(f->cxGridPlanPedidosDBTV, "SEQUENCIAL_PEDIDO", {101});
  db().StartTransaction();
  Exec("UPDATE ZELTA_VEN.ROMANEIO SET OBSERVACOES = 'em edição' WHERE SEQUENCIAL_ROMANEIO = 700");
  const char* aviso = "Existe outra operação em andamento nesta sessão.";
  dialogos.Expect(DialogKind::MessageDlg, mrOk, aviso);
  UserClick(f->btnAdicionarRomaneio);
  dialogos.Expect(DialogKind::MessageDlg, mrOk, aviso);
  UserClick(f->btnAdicionarPedidosRomaneio);
  f->cxPageControl1->UserSelectTab(f->cxTabPedidos);
  Marca(f->cxGridPlanPedidosRomaneioDBTV, "SEQUENCIAL_PEDIDO", {401});
  dialogos.Expect(DialogKind::MessageDlg, mrOk, aviso);
  UserClick(f->btnRemoverPedidosRomaneio);
  dialogos.Expect(DialogKind::MessageDlg, mrOk, aviso);
  UserClick(f->btnAtrasaOrdemPedido);
  EXPECT_TRUE(db().InTransaction());
  db().Rollback();
  EXPECT_EQ(Texto("SELECT COUNT(*) FROM ZELTA_VEN.ROMANEIO"), "2");
  EXPECT_EQ(NoRomaneio(101), "-|0|-|-");
  EXPECT_EQ(NoRomaneio(401), "700|1|-|-");
  EXPECT_EQ(Texto("SELECT NVL(OBSERVACOES, '-') FROM ZELTA_VEN.ROMANEIO WHERE"
                  " SEQUENCIAL_ROMANEIO = 700"),
            "-");
}

TEST_F(PlanejamentoTest, LessThanTakesTheTickedOrdersOutAndTheOthersKeepTheirPlaces) {
  Romaneio({.chave = 700});
  for (int p : {401, 402, 403})
    Item(Pedido({.chave = p, .cliente = 10, .romaneio = 700, .ordem = p - 400}), {});
  Exec(
      "UPDATE ZELTA_VEN.PEDIDO SET USUARIO_INCLUSAO_ROMANEIO = 'RSOUZA', DATA_INCLUSAO_ROMANEIO ="
      " SYSDATE WHERE SEQUENCIAL_ROMANEIO = 700");
  TF_Romaneio* f = AbrePlanejamento();
  ClicaSetor("Norte");
  EXPECT_FALSE(f->btnRemoverPedidosRomaneio->Enabled());
  f->cxPageControl1->UserSelectTab(f->cxTabPedidos);
  EXPECT_FALSE(f->btnAdicionarRomaneio->Enabled());
  EXPECT_FALSE(f->btnAdicionarPedidosRomaneio->Enabled());
  EXPECT_TRUE(f->btnRemoverPedidosRomaneio->Enabled());
  EXPECT_EQ(Coluna(*f->Q_PedidoRomaneioPlanejado, "SEQUENCIAL_PEDIDO"),
            (Linhas{"401", "402", "403"}));
  Marca(f->cxGridPlanPedidosRomaneioDBTV, "SEQUENCIAL_PEDIDO", {402});
  UserClick(f->btnRemoverPedidosRomaneio);
  EXPECT_EQ(NoRomaneio(402), "-|0|-|-");
  EXPECT_EQ(NoRomaneio(401), "700|1|RSOUZA|16/03/2026 09:30");
  EXPECT_EQ(NoRomaneio(403), "700|3|RSOUZA|16/03/2026 09:30");
  // The order is offered again and the manifest's list shows what it holds now.
  EXPECT_EQ(Disponiveis(), (Linhas{"101", "102", "402"}));
  EXPECT_EQ(Coluna(*f->Q_PedidoRomaneioPlanejado, "SEQUENCIAL_PEDIDO"), (Linhas{"401", "403"}));
  EXPECT_EQ(Coluna(*f->Q_PedidoRomaneioPlanejado, "POSICAO"), (Linhas{"1", "2"}));
}

TEST_F(PlanejamentoTest, UpAndDownMoveTheCurrentOrderOnePlace) {
  Romaneio({.chave = 700});
  for (int p : {401, 402, 403})
    Item(Pedido({.chave = p, .cliente = 10, .romaneio = 700, .ordem = p - 400}), {});
  Item(Pedido({.chave = 404, .cliente = 10, .romaneio = 700, .ordem = 0}), {});  // no place yet
  TF_Romaneio* f = AbrePlanejamento();
  f->cxPageControl1->UserSelectTab(f->cxTabPedidos);
  data::TQuery& q = *f->Q_PedidoRomaneioPlanejado;
  EXPECT_EQ(Coluna(q, "SEQUENCIAL_PEDIDO"), (Linhas{"401", "402", "403", "404"}));
  ASSERT_TRUE(q.Locate("SEQUENCIAL_PEDIDO", 403));
  UserClick(f->btnAdiantaOrdemPedido);
  EXPECT_EQ(Coluna(q, "SEQUENCIAL_PEDIDO"), (Linhas{"401", "403", "402", "404"}));
  EXPECT_EQ(Coluna(q, "ORDEM_CARREGAMENTO"), (Linhas{"1", "2", "3", "0"}));
  EXPECT_EQ(q.FieldByName("SEQUENCIAL_PEDIDO")->AsString(), "403");  // still the current one
  UserClick(f->btnAdiantaOrdemPedido);
  UserClick(f->btnAdiantaOrdemPedido);  // already first: nothing moves
  EXPECT_EQ(Coluna(q, "SEQUENCIAL_PEDIDO"), (Linhas{"403", "401", "402", "404"}));
  ASSERT_TRUE(q.Locate("SEQUENCIAL_PEDIDO", 402));
  UserClick(f->btnAtrasaOrdemPedido);
  EXPECT_EQ(Coluna(q, "SEQUENCIAL_PEDIDO"), (Linhas{"403", "401", "404", "402"}));
  EXPECT_EQ(Coluna(q, "ORDEM_CARREGAMENTO"), (Linhas{"1", "2", "3", "4"}));
}

// Another clerk changes what the tab shows before the clerk acts on it (the lists are not read
// again): an order taken meanwhile stays where the other clerk put it, and is named.
TEST_F(PlanejamentoTest, GreaterThanLeavesAnOrderAnotherClerkTookMeanwhile) {
  Romaneio({.chave = 23});
  Romaneio({.chave = 51});
  TF_Romaneio* f = AbrePlanejamento();
  ClicaSetor("Norte");
  Marca(f->cxGridPlanPedidosDBTV, "SEQUENCIAL_PEDIDO", {101, 102});
  ASSERT_TRUE(f->Q_RomaneioPlanejado->Locate("SEQUENCIAL_ROMANEIO", 23));
  // Through the picker, order 101 goes on manifest 51.
  OutroUsuario(
      "UPDATE ZELTA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = 51, ORDEM_CARREGAMENTO = 1,"
      " USUARIO_INCLUSAO_ROMANEIO = 'RSOUZA' WHERE SEQUENCIAL_PEDIDO = 101");
  dialogos.Expect(DialogKind::MessageDlg, mrOk,
                  "Atenção! Este pedido foi alterado por outro usuário depois que a lista foi "
                  "lida e ficou como ele o deixou:\rPedido 1101: está no romaneio 51.");
  UserClick(f->btnAdicionarPedidosRomaneio);
  EXPECT_EQ(dialogos.Shown().back().type, mtWarning);
  EXPECT_EQ(NoRomaneio(101), "51|1|RSOUZA|-");
  // The other ticked order went on, at the first place.
  EXPECT_EQ(NoRomaneio(102), "23|1|MSILVA|16/03/2026 09:30");
  EXPECT_EQ(Setores().front(), "|Sem Setor Definido|2|2|28,27");
  EXPECT_FALSE(db().InTransaction());

  // A manifest cancelled meanwhile takes nothing at all.
  Item(Pedido({.chave = 120, .cliente = 10}), {});
  UserClick(f->B_Localiza);
  ClicaSetor("Norte");
  Marca(f->cxGridPlanPedidosDBTV, "SEQUENCIAL_PEDIDO", {120});
  ASSERT_TRUE(f->Q_RomaneioPlanejado->Locate("SEQUENCIAL_ROMANEIO", 23));
  OutroUsuario("UPDATE ZELTA_VEN.ROMANEIO SET SITUACAO = 'C' WHERE SEQUENCIAL_ROMANEIO = 23");
  dialogos.Expect(DialogKind::MessageDlg, mrOk,
                  "Atenção! O romaneio 23 foi cancelado por outro usuário depois que a lista foi "
                  "lida. Nada foi gravado.");
  UserClick(f->btnAdicionarPedidosRomaneio);
  EXPECT_EQ(NoRomaneio(120), "-|0|-|-");
  // And the lists show it: the cancelled manifest is gone from the day.
  EXPECT_EQ(Planejados(), (Linhas{"51"}));
  EXPECT_EQ(Disponiveis(), (Linhas{"120"}));
}

TEST_F(PlanejamentoTest, LessThanAndTheLoadingOrderLeaveOrdersAnotherClerkMovedMeanwhile) {
  Romaneio({.chave = 700});
  Romaneio({.chave = 51});
  for (int p : {401, 402, 403})
    Item(Pedido({.chave = p, .cliente = 10, .romaneio = 700, .ordem = p - 400}), {});
  TF_Romaneio* f = AbrePlanejamento();
  ASSERT_TRUE(f->Q_RomaneioPlanejado->Locate("SEQUENCIAL_ROMANEIO", 700));
  f->cxPageControl1->UserSelectTab(f->cxTabPedidos);
  Marca(f->cxGridPlanPedidosRomaneioDBTV, "SEQUENCIAL_PEDIDO", {401, 402});
  OutroUsuario(
      "UPDATE ZELTA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = 51 WHERE SEQUENCIAL_PEDIDO = 401");
  dialogos.Expect(DialogKind::MessageDlg, mrOk, "\rPedido 1401: está no romaneio 51.");
  UserClick(f->btnRemoverPedidosRomaneio);
  EXPECT_EQ(NoRomaneio(401), "51|1|-|-");
  EXPECT_EQ(NoRomaneio(402), "-|0|-|-");
  data::TQuery& q = *f->Q_PedidoRomaneioPlanejado;
  EXPECT_EQ(Coluna(q, "SEQUENCIAL_PEDIDO"), (Linhas{"403"}));

  // The other clerk puts order 402 back at the top; this clerk, reading 403 at place 3, moves it
  // up: nothing moves.
  Exec(
      "UPDATE ZELTA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = 700, ORDEM_CARREGAMENTO = 2"
      " WHERE SEQUENCIAL_PEDIDO = 402");
  UserClick(f->B_Localiza);
  ASSERT_TRUE(f->Q_RomaneioPlanejado->Locate("SEQUENCIAL_ROMANEIO", 700));
  f->cxPageControl1->UserSelectTab(f->cxTabPedidos);
  ASSERT_TRUE(q.Locate("SEQUENCIAL_PEDIDO", 403));
  OutroUsuario(
      "UPDATE ZELTA_VEN.PEDIDO SET ORDEM_CARREGAMENTO = CASE SEQUENCIAL_PEDIDO"
      " WHEN 403 THEN 2 ELSE 3 END WHERE SEQUENCIAL_PEDIDO IN (402, 403)");
  dialogos.Expect(DialogKind::MessageDlg, mrOk,
                  "Pedido 1403: mudou de posição na ordem de carregamento.");
  UserClick(f->btnAdiantaOrdemPedido);
  EXPECT_EQ(Coluna(q, "SEQUENCIAL_PEDIDO"), (Linhas{"403", "402"}));
  EXPECT_EQ(Coluna(q, "ORDEM_CARREGAMENTO"), (Linhas{"2", "3"}));
  // Read again, the move goes through.
  ASSERT_TRUE(q.Locate("SEQUENCIAL_PEDIDO", 402));
  UserClick(f->btnAdiantaOrdemPedido);
  EXPECT_EQ(Coluna(q, "SEQUENCIAL_PEDIDO"), (Linhas{"402", "403"}));
}

// ------------------------------------------------------------------ the tab's controls

TEST_F(PlanejamentoTest, TheObservationOfAManifestIsWrittenAsSoonAsItIsTyped) {
  Romaneio({.chave = 700, .observacoes = "Rota norte"});
  TF_Romaneio* f = AbrePlanejamento();
  TcxGridDBTableView* v = f->cxGridPlanRomaneioDBTV;
  ASSERT_TRUE(v->UserEditCell(0, 2, "Rota norte - sair às 6h"));
  EXPECT_EQ(f->Q_RomaneioPlanejado->State(), data::dsBrowse);
  EXPECT_FALSE(db().InTransaction());
  EXPECT_EQ(Texto("SELECT OBSERVACOES FROM ZELTA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 700"),
            "Rota norte - sair às 6h");
  // Only the observation is editable.
  EXPECT_FALSE(v->UserEditCell(0, 0, "701"));
  EXPECT_FALSE(v->UserEditCell(0, 4, "10"));
}

TEST_F(PlanejamentoTest, TheDeliveryWindowIsChosenBySearchOrByNumber) {
  TF_Romaneio* f = AbrePlanejamento();
  EXPECT_FALSE(f->edtJanela->Enabled());
  EXPECT_FALSE(f->btnJanela->Enabled());
  EXPECT_EQ(f->lblJanela->Caption(), "<Todas>");
  Linhas sectoresAntes = Setores();
  UserClick(f->cbJanela);
  EXPECT_TRUE(f->edtJanela->Enabled());
  EXPECT_EQ(f->edtJanela->Color(), clWhite);
  EXPECT_TRUE(f->btnJanela->Enabled());

  Linhas oferecidas;
  dialogos.Modal("F_PesquisaGlobal5", [&](TForm&) {
    TF_PesquisaGlobal5* p = F_PesquisaGlobal5;
    oferecidas = Coluna(*p->Query, "Descrição");
    p->Query->Locate("Código", 2);
    UserClick(p->B_OK);
  });
  UserKey(f->edtJanela, VK_F3);
  std::sort(oferecidas.begin(), oferecidas.end());
  EXPECT_EQ(oferecidas, (Linhas{"<Todas>", "Manhã", "Tarde"}));
  EXPECT_EQ(static_cast<int>(f->edtJanela->Value()), 2);
  EXPECT_EQ(f->lblJanela->Caption(), "Tarde");
  // Nothing reloads until a list is reloaded.
  EXPECT_EQ(Setores(), sectoresAntes);
  UserClick(f->B_Localiza);
  EXPECT_EQ(Setores().front(), "01|Norte|1|1|72,5");

  // A search given up sets every window; a number typed names its window, an inactive one none.
  dialogos.Modal("F_PesquisaGlobal5", [](TForm& p) { p.SetModalResult(mrCancel); });
  UserClick(f->btnJanela);
  EXPECT_EQ(static_cast<int>(f->edtJanela->Value()), 0);
  EXPECT_EQ(f->lblJanela->Caption(), "<Todas>");
  for (auto [janela, rotulo] : {std::pair{1, "Manhã"}, {3, ""}, {0, "<Todas>"}}) {
    DigitaJanela(f, janela);
    EXPECT_EQ(f->lblJanela->Caption(), rotulo) << janela;
  }
  DigitaJanela(f, 1);
  UserClick(f->cbJanela);
  EXPECT_EQ(static_cast<int>(f->edtJanela->Value()), 0);
  EXPECT_FALSE(f->edtJanela->Enabled());
  EXPECT_EQ(f->edtJanela->Color(), clBtnFace);
  EXPECT_EQ(f->lblJanela->Caption(), "<Todas>");
}

TEST_F(PlanejamentoTest, ClientsAreShownByTradeOrLegalName) {
  Romaneio({.chave = 700});
  TF_Romaneio* f = AbrePlanejamento();
  auto visiveis = [](TcxGridDBTableView* v) {
    return std::pair{v->GetColumnByFieldName("NOME_FANTAZIA")->Visible(),
                     v->GetColumnByFieldName("RAZAO_SOCIAL")->Visible()};
  };
  EXPECT_EQ(visiveis(f->cxGridPlanPedidosDBTV), std::pair(true, true));
  EXPECT_EQ(visiveis(f->cxGridPlanPedidosRomaneioDBTV), std::pair(true, false));
  f->rgdFiltroIdentificarClientes->UserSelect(1);
  EXPECT_EQ(visiveis(f->cxGridPlanPedidosDBTV), std::pair(false, true));
  EXPECT_EQ(visiveis(f->cxGridPlanPedidosRomaneioDBTV), std::pair(false, true));
  f->rgdFiltroIdentificarClientes->UserSelect(0);
  EXPECT_EQ(visiveis(f->cxGridPlanPedidosDBTV), std::pair(true, false));
  EXPECT_EQ(visiveis(f->cxGridPlanPedidosRomaneioDBTV), std::pair(true, false));
}

TEST_F(PlanejamentoTest, SelectionButtonsTickUntickAndInvert) {
  TF_Romaneio* f = AbrePlanejamento();
  data::TQuery& q = *f->Q_SetorEntrega;
  Marca(f->cxGridPlanSetorEntregaDBTV, "ID_SETOR_ENTREGA", {0});
  ClicaSetor("Sul");
  Linhas disponiveis = Disponiveis();
  UserClick(f->b_InverterSelecaoSetores);
  Marcadas(q, {"1", "0", "1"});
  UserClick(f->b_SelecionarTodosSetores);
  Marcadas(q, {"1", "1", "1"});
  UserClick(f->b_DesmarcarTodosSetores);
  Marcadas(q, {"0", "0", "0"});
  // The walk returns to the sector that was current and loads nothing on its way.
  EXPECT_EQ(q.FieldByName("DESCRICAO_SETOR")->AsString(), "Sul");
  EXPECT_EQ(Disponiveis(), disponiveis);
  ClicaSetor("Norte");
  UserClick(f->b_SelecionarTodosPedidosDisponiveis);
  Marcadas(*f->Q_PedidoDisponivel, {"1", "1"});
  UserClick(f->b_InverterSelecaoPedidosDisponiveis);
  Marcadas(*f->Q_PedidoDisponivel, {"0", "0"});
}

// What each action reloads, seen through an order typed after the lists were loaded.
TEST_F(PlanejamentoTest, EachTriggerReloadsItsLists) {
  Romaneio({.chave = 700});
  TF_Romaneio* f = AbrePlanejamento();
  ClicaSetor("Norte");
  struct Caso {
    const char* gatilho;
    std::function<void()> aciona;
    bool setores, disponiveis, planejados;
    bool comDataEntrega = false;  // the delivery dates ticked on (and off again after)
  };
  int chave = 800;
  auto novoPedido = [&] {
    ++chave;
    Item(Pedido({.chave = chave, .cliente = 10}), {});
    Item(Pedido({.chave = chave + 50, .cliente = 10, .romaneio = 700}), {});
  };
  const Caso casos[] = {
      // The clerk goes through the box and leaves it with Tab.
      {"Data Base", [&] { UserKey(f->edtplanDataBase, VK_TAB); }, true, true, true},
      {"Data Entrega final", [&] { UserKey(f->edtplanDataEntregaFinal, VK_TAB); }, true, true,
       false, true},
      {"Setor Entrega", [&] { f->rgdplanFiltroSetorEntrega->UserSelect(1); }, true, false, false},
      {"clique no setor", [&] { ClicaSetor("Norte"); }, false, true, false},
      {"Localiza", [&] { UserClick(f->B_Localiza); }, true, true, true},
      {"aba de novo",
       [&] {
         f->PageControl1->UserSelectTab(f->tsRomaneios);
         f->PageControl1->UserSelectTab(f->tsPlanejamento);
       },
       false, false, false},
      {"Janela Entrega", [&] { UserClick(f->cbJanela); }, false, false, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.gatilho);
    if (c.comDataEntrega) UserClick(f->ckbplanDataEntrega);
    Linhas setores = Setores();
    std::string planejado = Coluna(*f->Q_RomaneioPlanejado, "QUANTIDADE_TOTAL")[0];
    size_t disponiveis = Disponiveis().size();
    novoPedido();
    c.aciona();
    EXPECT_EQ(Setores() != setores, c.setores);
    EXPECT_EQ(Disponiveis().size() != disponiveis, c.disponiveis);
    EXPECT_EQ(Coluna(*f->Q_RomaneioPlanejado, "QUANTIDADE_TOTAL")[0] != planejado, c.planejados);
    // Back to the same lists for the next trigger.
    if (c.comDataEntrega) UserClick(f->ckbplanDataEntrega);
    UserClick(f->B_Localiza);
    ClicaSetor("Norte");
  }
}

TEST_F(PlanejamentoTest, TheDeliveryDateBoxSetsBothDatesToTheBaseDate) {
  TF_Romaneio* f = AbrePlanejamento();
  EXPECT_FALSE(f->edtplanDataEntregaInicial->Enabled());
  EXPECT_TRUE(f->edtplanDataEntregaInicial->Empty());
  vcl::UserTypeDate(f->edtplanDataBase, kHoje + 1);
  UserClick(f->ckbplanDataEntrega);
  for (TcxDateEdit* d : {f->edtplanDataEntregaInicial, f->edtplanDataEntregaFinal}) {
    EXPECT_TRUE(d->Enabled());
    EXPECT_EQ(d->Date(), kHoje + 1);
  }
  EXPECT_EQ(Setores(), (Linhas{"02|Sul|1|1|30"}));
  UserClick(f->ckbplanDataEntrega);
  for (TcxDateEdit* d : {f->edtplanDataEntregaInicial, f->edtplanDataEntregaFinal}) {
    EXPECT_FALSE(d->Enabled());
    EXPECT_TRUE(d->Empty());
  }
  EXPECT_EQ(Setores().size(), 3u);
}

TEST_F(PlanejamentoTest, TheOrdersSubTabFollowsTheDaysManifests) {
  Romaneio({.chave = 700, .observacoes = "Rota norte"});
  Romaneio({.chave = 701, .observacoes = "Rota sul"});
  Item(Pedido({.chave = 401, .cliente = 10, .romaneio = 701, .ordem = 1}), {});
  TF_Romaneio* f = AbrePlanejamento();
  EXPECT_TRUE(f->cxTabPedidos->TabVisible());
  EXPECT_EQ(f->cxPageControl1->ActivePage(), f->cxTabRomaneios);
  f->cxGridPlanRomaneio->UserDblClickShownCell(1, 1);
  EXPECT_EQ(f->cxPageControl1->ActivePage(), f->cxTabPedidos);
  EXPECT_EQ(f->txtPlanRomaneio->Caption(), "701");
  EXPECT_EQ(f->txtPlanObservacoes->Caption(), "Rota sul");
  EXPECT_EQ(Coluna(*f->Q_PedidoRomaneioPlanejado, "SEQUENCIAL_PEDIDO"), (Linhas{"401"}));
  UserClick(f->SpeedButton4);
  EXPECT_EQ(f->txtPlanRomaneio->Caption(), "700");
  EXPECT_TRUE(f->Q_PedidoRomaneioPlanejado->IsEmpty());
  EXPECT_FALSE(f->btnRemoverPedidosRomaneio->Enabled());
  UserClick(f->SpeedButton3);
  EXPECT_EQ(Coluna(*f->Q_PedidoRomaneioPlanejado, "SEQUENCIAL_PEDIDO"), (Linhas{"401"}));
  Fotografa(*f, "F_Romaneio_planejamento_pedidos");
  // A day without manifests hides the sub-tab.
  UserKey(f->edtplanDataBase, 'A', ssCtrl);
  vcl::UserTypeDate(f->edtplanDataBase, kHoje + 7);
  EXPECT_FALSE(f->cxTabPedidos->TabVisible());
  EXPECT_EQ(f->cxPageControl1->ActivePage(), f->cxTabRomaneios);
}

// Cancelling from the planning tab cancels the manifest chosen there, found on the list.
TEST_F(PlanejamentoTest, CancellingFromThePlanningTabFindsThePlannedManifest) {
  Exec(
      "INSERT INTO ZELTA_VEN.PERMISSAO_CANCELAR_ROMANEIO (CODIGO_EMPRESA, USUARIO) VALUES"
      " (1, 'MSILVA')");
  Exec(
      "INSERT INTO ZELTA_VEN.MOTIVO_CANCELAMENTO_ROMANEIO (ID_MOTIVO_CANCELAMENTO, DESCRICAO)"
      " VALUES (1, 'Duplicado')");
  Romaneio({.chave = 700});
  Romaneio({.chave = 701});
  TF_Romaneio* f = AbreLista();
  vcl::UserTypeDate(f->AdrockDateTimeEdit1, kHoje + 2);
  vcl::UserTypeDate(f->AdrockDateTimeEdit2, kHoje + 2);
  f->PageControl1->UserSelectTab(f->tsPlanejamento);
  ASSERT_EQ(Planejados(), (Linhas{"700", "701"}));
  f->cxGridPlanRomaneio->UserClickShownCell(1, 1);
  ASSERT_EQ(f->Q_RomaneioPlanejado->FieldByName("SEQUENCIAL_ROMANEIO")->AsInteger(), 701);
  dialogos.Modal("F_InformaMotivoCancelamento", [](TForm& d) {
    auto& m = dynamic_cast<TF_InformaMotivoCancelamento&>(d);
    m.DBLKMotivo->UserPick(0);
    UserClick(m.B_OK);
  });
  dialogos.Expect(DialogKind::MessageBox, mrYes, "Confirma o Cancelamento do Romaneio 701?");
  UserClick(f->B_Exclui);
  EXPECT_EQ(f->AdrockDateTimeEdit1->Date(), kHoje);  // the period widened to the manifest's day
  EXPECT_EQ(f->AdrockDateTimeEdit2->Date(), kHoje + 2);
  EXPECT_EQ(Texto("SELECT SITUACAO FROM ZELTA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 701"), "C");
  EXPECT_EQ(Planejados(), (Linhas{"700"}));

  // A number filter, typed on the list's tab, that leaves the planned manifest out of the list.
  f->PageControl1->UserSelectTab(f->tsRomaneios);
  f->NumEdit1->UserType("999");
  f->PageControl1->UserSelectTab(f->tsPlanejamento);
  dialogos.Expect(DialogKind::MessageDlg, mrOk,
                  "Romaneio não localizado! Por favor abra a aba Romaneios e altere o romaneio "
                  "desejado por esta aba.");
  UserClick(f->B_Exclui);
  EXPECT_EQ(Texto("SELECT SITUACAO FROM ZELTA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 700"), "A");
  // No planned manifest at all: the day typed over the one the box holds.
  UserKey(f->edtplanDataBase, 'A', ssCtrl);
  vcl::UserTypeDate(f->edtplanDataBase, kHoje + 7);
  dialogos.Expect(DialogKind::MessageDlg, mrOk,
                  "Selecione um romaneio para realizar esta operação!");
  UserClick(f->B_Exclui);
}

}  // namespace
