// The manifest list driven as a logistics clerk drives it: the company, the period and the
// number, the row colours, the legend and the listing, and the cancellation of a manifest.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "frame/forms/C_EntryGrid2.h"
#include "frame/search/U_PesquisaGlobal5.h"
#include "frame/reports/U_Preview.h"
#include "manifests/list/Romaneio.h"
#include "manifests/list/U_InformaMotivoCancelamento.h"
#include "manifests/list/U_Romaneio_Legenda.h"
#include "platform/print/Report.h"
#include "platform/vcl/Simulate.h"
#include "frame/EstilosGrade.h"
#include "tests/manifests/Cenario.h"
#include "tests/support/EstilosCompartilhados.h"
#include "tests/support/Screenshot.h"

using namespace vcl;
using namespace cenario;

namespace {

int LinhaDe(TcxGridDBTableView* v, int chave) {
  for (int r = 0; r < v->ViewRowCount(); ++r)
    if (v->CellText(r, 0) == std::to_string(chave)) return r;
  return -1;
}

class ListaRomaneiosTest : public RomaneioTest {
 protected:
  ListaRomaneiosTest() {
    Setor(1, "01", "Vale do Taquari");
    Cliente(10, "Bom Preço", 1);
    Produto(1);
    Exec(
        "INSERT INTO ZELTA_VEN.MOTIVO_CANCELAMENTO_ROMANEIO (ID_MOTIVO_CANCELAMENTO, DESCRICAO)"
        " VALUES (1, 'Carga desmarcada pelo cliente')");
    Exec(
        "INSERT INTO ZELTA_VEN.MOTIVO_CANCELAMENTO_ROMANEIO (ID_MOTIVO_CANCELAMENTO, DESCRICAO)"
        " VALUES (2, 'Veículo indisponível')");
    Exec(
        "INSERT INTO ZELTA_VEN.MOTIVO_CANCELAMENTO_ROMANEIO (ID_MOTIVO_CANCELAMENTO, DESCRICAO)"
        " VALUES (3, '   ')");
  }
  // The list of today's open manifests of company 1, as the window asks for it.
  void AbreListaDeHoje(data::TQuery& q) {
    MontaConsultaRomaneios(q);
    q.ParamByName("CODIGO_EMPRESA")->SetAsInteger(1);
    q.ParamByName("DATA_INICIAL")->SetAsDate(kHoje);
    q.ParamByName("DATA_FINAL")->SetAsDate(kHoje);
    q.ParamByName("SEQUENCIAL_ROMANEIO")->SetAsInteger(0);
    q.ParamByName("SITUACAO")->SetAsString("A");
    q.Open();
  }
  void PodeCancelar(const char* usuario = "MSILVA") {
    Exec(
        "INSERT INTO ZELTA_VEN.PERMISSAO_CANCELAR_ROMANEIO (CODIGO_EMPRESA, USUARIO)"
        " VALUES (1, :U)",
        {{"U", usuario}});
  }
  // What the database holds of a manifest's cancellation.
  std::string Cancelamento(int romaneio) {
    return Texto(
        "SELECT NVL(SITUACAO, '-') || '|' || NVL(USUARIO_CANCELAMENTO, '-') || '|' ||"
        " NVL(TO_CHAR(DATA_CANCELAMENTO, 'DD/MM/YYYY HH24:MI'), '-') || '|' ||"
        " NVL(TO_CHAR(ID_MOTIVO_CANCELAMENTO), '-') FROM ZELTA_VEN.ROMANEIO"
        " WHERE SEQUENCIAL_ROMANEIO = :R",
        {{"R", romaneio}});
  }
  // Chooses the reason (index in the combo, -1 for none) and presses OK.
  static void EscolheMotivo(TForm& form, int motivo) {
    auto& d = dynamic_cast<TF_InformaMotivoCancelamento&>(form);
    if (motivo >= 0) d.DBLKMotivo->UserPick(motivo);
    UserClick(d.B_OK);
  }
};

TEST_F(ListaRomaneiosTest, OpensOnTheSessionsCompanyAndDayWithWhatIsNotAvailableYetDisabled) {
  Empresa(2, "Frigorífico Serra Azul Ltda");
  Romaneio({.chave = 11});
  Romaneio({.chave = 12, .dia = 0.6});
  Romaneio({.chave = 13, .dia = -1});                      // yesterday
  Romaneio({.chave = 14, .situacao = "C"});                // cancelled
  Romaneio({.chave = 15, .mestre = 11, .transbordo = 1});  // transshipment of 11
  Romaneio({.chave = 16, .empresa = 2});
  Romaneio({.chave = 17, .situacao = nullptr});  // no situation reads as active

  TF_Romaneio* f = AbreLista();
  EXPECT_EQ(f->Caption(), "Romaneios");
  EXPECT_EQ(f->WindowState(), wsMaximized);
  EXPECT_EQ(f->combo_empresas->Text(), "( 01) Frigorífico Vale do Taquari Ltda");
  EXPECT_EQ(f->AdrockDateTimeEdit1->Date(), kHoje);
  EXPECT_EQ(f->AdrockDateTimeEdit2->Date(), kHoje);
  EXPECT_TRUE(f->RB_Ativos->Checked());
  EXPECT_EQ(f->PageControl1->ActivePage(), f->tsRomaneios);
  EXPECT_EQ(Coluna(*f->Q_Romaneio, "SEQUENCIAL_ROMANEIO"),
            (std::vector<std::string>{"17", "12", "11"}));
  EXPECT_TRUE(f->B_ArquivoExpedicao->Enabled());
  for (TSpeedButton* b : {f->B_Novo, f->B_Altera}) EXPECT_TRUE(b->Enabled()) << b->Name();
  EXPECT_FALSE(f->B_Filtro->Visible());
  EXPECT_TRUE(f->B_Print->Enabled());
  EXPECT_EQ(f->B_Exclui->Caption(), "&Cancelar");
  EXPECT_EQ(f->B_Exclui->Hint(), "Cancela o Romaneio");
  // A double click opens the manifest in its detail window.
  dialogos.Modal("F_Romaneio_Detalhe", [&](TForm& d) {
    EXPECT_EQ(d.Caption(), "Detalhes Romaneio");
    d.SetModalResult(mrCancel);
  });
  f->grdRomaneio->UserDblClickShownCell(0, 0);

  UserClick(f->RB_Cancelados);
  EXPECT_EQ(Coluna(*f->Q_Romaneio, "SEQUENCIAL_ROMANEIO"), (std::vector<std::string>{"14"}));
  UserClick(f->RB_Ativos);
  vcl::UserTypeDate(f->AdrockDateTimeEdit1, kHoje - 1);
  UserClick(f->B_Localiza);
  EXPECT_EQ(Coluna(*f->Q_Romaneio, "SEQUENCIAL_ROMANEIO"),
            (std::vector<std::string>{"17", "13", "12", "11"}));
}

// The list and the four planning lists take the module's shared sheet; the list's rows keep
// the colours of their manifest's state over it.
TEST_F(ListaRomaneiosTest, TheListsDrawWithTheSharedStyles) {
  Romaneio({.chave = 21});
  Romaneio({.chave = 22, .liberado = 1});
  Romaneio({.chave = 23, .liberado = 1});
  Nota(23, Pedido({.chave = 1, .cliente = 10, .romaneio = 23, .situacao = "F"}));
  Romaneio({.chave = 24});
  TF_Romaneio* f = AbreLista();
  for (TcxGridDBTableView* v :
       {f->grdRomaneioDBTableView1, f->cxGridPlanSetorEntregaDBTV, f->cxGridPlanPedidosDBTV,
        f->cxGridPlanRomaneioDBTV, f->cxGridPlanPedidosRomaneioDBTV})
    EXPECT_EQ(v->StyleSheet(), FolhaEstilos("Default")) << v->Name();
  testsupport::Screenshot(*f, "F_Romaneio_estilos");
  testsupport::ConfereEstilosCompartilhados(*f->grdRomaneio, testsupport::TCoresLinhas::DaJanela);
  // Each state's colour as the grid draws the row, the focus on another manifest.
  TcxGridDBTableView* v = f->grdRomaneioDBTableView1;
  v->UserClickCell(LinhaDe(v, 24), 1);
  for (auto [chave, cor] : {std::pair{21, kCorRomaneioEmMontagem}, {22, kCorRomaneioLiberado},
                            {23, kCorRomaneioFaturado}}) {
    SCOPED_TRACE(chave);
    const int linha = LinhaDe(v, chave);
    ASSERT_GE(linha, 0);
    for (int coluna : {0, 3}) EXPECT_EQ(f->grdRomaneio->ShownCellStyle(linha, coluna).TextColor, cor);
  }
}

TEST_F(ListaRomaneiosTest, ChoosingACompanyChangesOnlyTheIntegrationColumnsUntilLocaliza) {
  Empresa(2, "Frigorífico Serra Azul Ltda", 1, "R", 1);
  Empresa(3, "Frigorífico Campos Ltda", 1, "T", 0);
  Romaneio({.chave = 11});
  Romaneio({.chave = 21, .empresa = 2});
  TF_Romaneio* f = AbreLista();
  TcxGridDBColumn* integracao = f->grdRomaneioDBTableView1SITUACAO_INTEGRACAO;
  TcxGridDBColumn* safeTrace = f->grdRomaneioDBTableView1SITUACAO_SAFETRACE;
  EXPECT_FALSE(integracao->Visible());
  EXPECT_FALSE(safeTrace->Visible());
  ASSERT_EQ(f->combo_empresas->ItemCount(), 3);
  EXPECT_EQ(f->combo_empresas->ItemText(1), "( 02) Frigorífico Serra Azul Ltda");

  f->combo_empresas->UserPick(1);
  EXPECT_TRUE(integracao->Visible());
  EXPECT_EQ(integracao->DisplayCaption(), "Ravex");
  EXPECT_TRUE(safeTrace->Visible());
  EXPECT_EQ(Coluna(*f->Q_Romaneio, "SEQUENCIAL_ROMANEIO"), (std::vector<std::string>{"11"}));
  f->combo_empresas->UserPick(2);
  EXPECT_EQ(integracao->DisplayCaption(), "T");
  EXPECT_FALSE(safeTrace->Visible());
  f->combo_empresas->UserPick(1);
  UserClick(f->B_Localiza);
  EXPECT_EQ(Coluna(*f->Q_Romaneio, "SEQUENCIAL_ROMANEIO"), (std::vector<std::string>{"21"}));
}

// The names and descriptions a row shows come by key; a row without them shows nothing, not
// a lone separator.
TEST_F(ListaRomaneiosTest, EachRowNamesItsPeopleVehicleWeighingRegionWarehouseAndMaster) {
  Exec(
      "INSERT INTO ZELTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME) SELECT 71, 'Ademir Kunz'"
      " FROM DUAL UNION ALL SELECT 72, 'Lauro Berté' FROM DUAL UNION ALL SELECT 73,"
      " 'Ivo Sartori' FROM DUAL");
  Exec(
      "INSERT INTO ZELTA_FRO.EQUIPAMENTO (CODIGO_EQUIPAMENTO, DESCRICAO, NUMERO_PLACA)"
      " VALUES (5, 'Truck baú', 'IVX4C21')");
  Exec(
      "INSERT INTO ZELTA_PEC.PESAGEM (ID_PESAGEM, PLACA, DATA_TARA) VALUES (8, 'IVX4C21 ',"
      " TO_DATE('16/03/2026 07:45:10', 'DD/MM/YYYY HH24:MI:SS'))");
  Exec(
      "INSERT INTO ZELTA_VEN.REGIAO_VENDA (SEQUENCIAL_REGIAO_VENDA, DESCRICAO)"
      " VALUES (3, 'Serra Gaúcha')");
  Exec(
      "INSERT INTO ZELTA_VEN.ARMAZEM_EXPORTACAO (ID_ARMAZEM_EXPORTACAO, NOME)"
      " VALUES (4, 'Porto de Rio Grande')");
  Romaneio({.chave = 21, .veiculo = 5});
  Romaneio({.chave = 22, .mestre = 21});
  Romaneio({.chave = 23, .mestre = 99});  // its master is gone
  Exec(
      "UPDATE ZELTA_VEN.ROMANEIO SET CODIGO_MOTORISTA = 71, CODIGO_ENTREGADOR = 72,"
      " CODIGO_ENTREGADOR2 = 73, ID_PESAGEM = 8, SEQUENCIAL_REGIAO_VENDA = 3,"
      " ID_ARMAZEM_EXPORTACAO = 4, PLACA_VEICULO = 'IVX4C21' WHERE SEQUENCIAL_ROMANEIO = 21");
  // 23 names people, a weighing, a region, a warehouse and a reason no longer registered.
  Exec(
      "UPDATE ZELTA_VEN.ROMANEIO SET CODIGO_MOTORISTA = 74, CODIGO_ENTREGADOR = 75,"
      " CODIGO_ENTREGADOR2 = 76, ID_PESAGEM = 9, SEQUENCIAL_REGIAO_VENDA = 6,"
      " ID_ARMAZEM_EXPORTACAO = 7, ID_MOTIVO_CANCELAMENTO = 8 WHERE SEQUENCIAL_ROMANEIO = 23");

  TF_Romaneio* f = AbreLista();
  data::TQuery& q = *f->Q_Romaneio;
  EXPECT_EQ(Coluna(q, "SEQUENCIAL_ROMANEIO"), (std::vector<std::string>{"23", "22", "21"}));
  EXPECT_EQ(Coluna(q, "MOTORISTA_NOME"), (std::vector<std::string>{"", "", "Ademir Kunz"}));
  EXPECT_EQ(Coluna(q, "ENTREGADOR_NOME"), (std::vector<std::string>{"", "", "Lauro Berté"}));
  EXPECT_EQ(Coluna(q, "ENTREGADOR_NOME2"), (std::vector<std::string>{"", "", "Ivo Sartori"}));
  EXPECT_EQ(Coluna(q, "VEICULO_DESCRICAO"),
            (std::vector<std::string>{"", "", "Truck baú - IVX4C21"}));
  EXPECT_EQ(Coluna(q, "DESCRICAO_PESAGEM"),
            (std::vector<std::string>{"", "", "IVX4C21 - 16/03/2026 07:45:10"}));
  EXPECT_EQ(Coluna(q, "NOME_REGIAO"), (std::vector<std::string>{"", "", "Serra Gaúcha"}));
  EXPECT_EQ(Coluna(q, "NOME_ARMAZEM"), (std::vector<std::string>{"", "", "Porto de Rio Grande"}));
  EXPECT_EQ(Coluna(q, "MOTIVO_CANCELAMENTO"), (std::vector<std::string>{"", "", ""}));
  EXPECT_EQ(Coluna(q, "DESCRICAO_ROMANEIO_MESTRE"),
            (std::vector<std::string>{"", "IVX4C21 - Ademir Kunz", ""}));
  // A master without plate or driver still shows which part is missing.
  Exec(
      "UPDATE ZELTA_VEN.ROMANEIO SET PLACA_VEICULO = NULL, CODIGO_MOTORISTA = NULL"
      " WHERE SEQUENCIAL_ROMANEIO = 21");
  UserClick(f->B_Localiza);
  EXPECT_EQ(Coluna(q, "DESCRICAO_ROMANEIO_MESTRE"), (std::vector<std::string>{"", "  -  ", ""}));
}

TEST_F(ListaRomaneiosTest, TheCompaniesListedAreThoseTheUserMayUse) {
  Empresa(2, "Frigorífico Serra Azul Ltda");
  Empresa(3, "Frigorífico Campos Ltda");
  Exec("INSERT INTO ZELTA.USUARIO_EMPRESA (USERNAME, CODIGO_EMPRESA) VALUES ('MSILVA', 1)");
  Exec("INSERT INTO ZELTA.USUARIO_EMPRESA (USERNAME, CODIGO_EMPRESA) VALUES ('MSILVA', 3)");
  TF_Romaneio* f = AbreLista();
  ASSERT_EQ(f->combo_empresas->ItemCount(), 2);
  EXPECT_EQ(f->combo_empresas->ItemText(0), "( 01) Frigorífico Vale do Taquari Ltda");
  EXPECT_EQ(f->combo_empresas->ItemText(1), "( 03) Frigorífico Campos Ltda");
}

// Each manifest below shows in its colour, and its state sets "&Altera"/"&Detalhes" and
// "&Cancelar".
TEST_F(ListaRomaneiosTest, RowColoursAndToolbarFollowTheManifestsState) {
  struct Caso {
    int chave;
    const char* estado;
    TColor cor;
    bool aberto;  // "&Altera" and "&Cancelar" enabled
  };
  const Caso casos[] = {
      {11, "em montagem", kCorRomaneioEmMontagem, true},
      {12, "liberado", kCorRomaneioLiberado, true},
      {13, "nota no romaneio", kCorRomaneioFaturado, false},
      {14, "nota num transbordo dele", kCorRomaneioFaturado, false},
      {15, "nota só de reentrega de outro romaneio", kCorRomaneioEmMontagem, true},
      {16, "reentrega concluída nele", kCorRomaneioFaturado, false},
      {17, "reentrega pendente nele", kCorRomaneioLiberado, true},
      {18, "romaneio de origem de reentrega concluída", kCorRomaneioFaturado, false},
  };
  Romaneio({.chave = 11});
  Romaneio({.chave = 12, .liberado = 1});
  Romaneio({.chave = 13, .liberado = 1});
  Nota(13, Pedido({.chave = 1, .cliente = 10, .romaneio = 13, .situacao = "F"}));
  Romaneio({.chave = 14});
  Romaneio({.chave = 40, .mestre = 14, .transbordo = 1});
  Nota(40, Pedido({.chave = 2, .cliente = 10, .romaneio = 40, .situacao = "F"}));
  // Order 3 was billed on 15 and is now redelivered by 15 itself (a pending delivery).
  Romaneio({.chave = 15});
  Nota(15, Pedido({.chave = 3, .cliente = 10, .romaneio = 15, .situacao = "F", .reentrega = 1}));
  Controle(3, 41, 15, "P");
  Romaneio({.chave = 16});
  Romaneio({.chave = 18, .liberado = 1});
  Nota(18, Pedido({.chave = 4, .cliente = 10, .romaneio = 16, .situacao = "F", .reentrega = 1}));
  Controle(4, 18, 16, "F");
  Romaneio({.chave = 17, .liberado = 1});
  Nota(42, Pedido({.chave = 5, .cliente = 10, .romaneio = 17, .situacao = "F", .reentrega = 1}));
  Controle(5, 42, 17, "P");

  TF_Romaneio* f = AbreLista();
  TcxGridDBTableView* v = f->grdRomaneioDBTableView1;
  ASSERT_EQ(v->ViewRowCount(), 8);
  // The focus on a manifest of no case, so every case is drawn unselected.
  int foco = LinhaDe(v, 18);
  const int exclui = f->B_Exclui->Left();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.estado);
    int linha = LinhaDe(v, c.chave);
    ASSERT_GE(linha, 0);
    v->UserClickCell(linha, 1);
    EXPECT_EQ(f->B_Altera->Caption(), c.aberto ? "&Altera" : "&Detalhes");
    EXPECT_EQ(f->B_Exclui->Left(), exclui) << "the buttons stay put";
    EXPECT_EQ(f->B_Exclui->Enabled(), c.aberto);
    EXPECT_EQ(f->Exclui1->Enabled(), c.aberto);
    TCellStyle selecionada = v->CellStyle(linha, 1);
    EXPECT_EQ(selecionada.FontColor, clWhite);
    EXPECT_EQ(selecionada.Color, kCorFundoSelecionado);
    v->UserClickCell(c.chave == 18 ? LinhaDe(v, 11) : foco, 1);
    for (int coluna : {0, 3, 6}) {
      TCellStyle estilo = v->CellStyle(linha, coluna);
      EXPECT_EQ(estilo.FontColor, c.cor) << coluna;
      EXPECT_EQ(estilo.Color, clWindow);
    }
  }
  Fotografa(*f, "F_Romaneio_cores");

  // A cancelled manifest is red, selected or not, billed or not.
  Nota(11, Pedido({.chave = 6, .cliente = 10, .situacao = "F"}));
  Exec("UPDATE ZELTA_VEN.ROMANEIO SET SITUACAO = 'C' WHERE SEQUENCIAL_ROMANEIO IN (11, 12)");
  UserClick(f->RB_Cancelados);
  ASSERT_EQ(v->ViewRowCount(), 2);
  for (int chave : {11, 12}) {
    int linha = LinhaDe(v, chave);
    v->UserClickCell(linha, 1);
    EXPECT_EQ(f->B_Altera->Caption(), "&Detalhes");
    EXPECT_FALSE(f->B_Exclui->Enabled());
    EXPECT_EQ(v->CellStyle(linha, 0).FontColor, kCorRomaneioCancelado);
    EXPECT_EQ(v->CellStyle(linha, 0).Color, kCorFundoSelecionado);
    v->UserClickCell(1 - linha, 1);
    EXPECT_EQ(v->CellStyle(linha, 0).FontColor, kCorRomaneioCancelado);
    EXPECT_EQ(v->CellStyle(linha, 0).Color, clWindow);
  }
  // On screen the selected cancelled manifest is red on a light tint, framed, not red on navy.
  const int linha = LinhaDe(v, 11);
  v->UserClickCell(linha, 1);
  const auto pintura = v->CellPaint(linha, 0);
  EXPECT_TRUE(pintura.Selected);
  EXPECT_EQ(pintura.Own.FontColor, kCorRomaneioCancelado);
  EXPECT_EQ(pintura.Own.Color, clWindow);
  Fotografa(*f, "F_Romaneio_cancelado_selecionado");
}

TEST(CoresLinhaRomaneioTest, TheRuleOfTheList) {
  struct Caso {
    bool faturado, liberado, cancelado, selecionada;
    TCoresLinhaRomaneio cores;
  };
  const Caso casos[] = {
      {false, false, false, false, {clBlue, clWindow}},
      {false, true, false, false, {clGreen, clWindow}},
      {true, true, false, false, {clBlack, clWindow}},
      {true, false, false, true, {clWhite, RGB(10, 36, 106)}},
      {false, true, true, false, {clRed, clWindow}},
      {true, false, true, true, {clRed, RGB(10, 36, 106)}},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(CoresLinhaRomaneio(c.faturado, c.liberado, c.cancelado, c.selecionada), c.cores)
        << c.faturado << c.liberado << c.cancelado << c.selecionada;
}

TEST_F(ListaRomaneiosTest, TheNumberSearchListsTheCompanysManifestsOfThePeriod) {
  Empresa(2, "Frigorífico Serra Azul Ltda");
  Romaneio({.chave = 11, .observacoes = "Carga da manhã"});
  Romaneio({.chave = 12, .observacoes = "Carga da tarde"});
  Romaneio({.chave = 13, .dia = -3});
  Romaneio({.chave = 14, .empresa = 2});
  TF_Romaneio* f = AbreLista();
  std::vector<std::string> oferecidos, titulos;
  std::string sql;
  dialogos.Modal("F_PesquisaGlobal5", [&](TForm&) {
    TF_PesquisaGlobal5* p = F_PesquisaGlobal5;
    oferecidos = Coluna(*p->Query, "Código");
    for (data::TField* c : p->Query->Fields()) titulos.push_back(c->FieldName());
    sql = p->Query->SQL().Text();
    testsupport::Screenshot(*p, "F_Romaneio_pesquisa");
    p->Query->Locate("Código", 12);
    UserClick(p->B_OK);
  });
  UserKey(f->NumEdit1, VK_F3);
  EXPECT_EQ(oferecidos, (std::vector<std::string>{"11", "12"}));
  ASSERT_EQ(titulos.size(), 2u);
  EXPECT_TRUE(SameText(titulos[0], "Código")) << titulos[0];
  EXPECT_TRUE(SameText(titulos[1], "Observação")) << titulos[1];
  // The company and the dates go as values, never as text of the statement.
  EXPECT_EQ(sql.find("16/03/2026"), std::string::npos) << sql;
  EXPECT_NE(sql.find(":CODIGO_EMPRESA"), std::string::npos) << sql;
  EXPECT_EQ(static_cast<int>(f->NumEdit1->Value()), 12);
  UserClick(f->B_Localiza);
  EXPECT_EQ(Coluna(*f->Q_Romaneio, "SEQUENCIAL_ROMANEIO"), (std::vector<std::string>{"12"}));

  // Cancelling the search leaves the number alone.
  dialogos.Modal("F_PesquisaGlobal5", [](TForm& p) { p.SetModalResult(mrCancel); });
  UserClick(f->b_Romaneio);
  EXPECT_EQ(static_cast<int>(f->NumEdit1->Value()), 12);
}

// Every refusal leaves the manifest as it was and the list reloaded.
TEST_F(ListaRomaneiosTest, CancellationIsRefusedWithoutAManifestARightAReasonOrTheUsersYes) {
  Romaneio({.chave = 11});
  Romaneio({.chave = 12});
  Item(Pedido({.chave = 1, .cliente = 10, .romaneio = 12}), {});
  TF_Romaneio* f = AbreLista();
  const std::string intacto = "A|-|-|-";
  auto cancela = [&] { UserClick(f->B_Exclui); };

  // Nobody may cancel yet.
  dialogos.Expect(DialogKind::MessageDlg, mrOk,
                  "Usuário sem premissão para Cancelar Romaneios! Por favor, verifique as "
                  "Permissões nos Parametros Comerciais!");
  cancela();
  PodeCancelar("RSOUZA");
  dialogos.Expect(DialogKind::MessageDlg, mrOk, "Usuário sem premissão para Cancelar");
  cancela();
  PodeCancelar();

  // No reason, a blank reason, then the dialog cancelled.
  f->grdRomaneioDBTableView1->UserClickCell(LinhaDe(f->grdRomaneioDBTableView1, 11), 1);
  dialogos.Modal("F_InformaMotivoCancelamento", [&](TForm& d) {
    testsupport::Screenshot(d, "F_InformaMotivoCancelamento");
    EscolheMotivo(d, -1);
    EXPECT_EQ(d.ModalResult(), mrNone);
    EscolheMotivo(d, 2);
    EXPECT_EQ(d.ModalResult(), mrNone);
    UserClick(dynamic_cast<TF_InformaMotivoCancelamento&>(d).B_Cancela);
  });
  dialogos.Expect(DialogKind::MessageDlg, mrOk, "Por favor, informe o Motivo do Cancelamento!");
  dialogos.Expect(DialogKind::MessageDlg, mrOk, "Por favor, informe o Motivo do Cancelamento!");
  cancela();
  EXPECT_EQ(Cancelamento(11), intacto);

  // No to the confirmation.
  f->grdRomaneioDBTableView1->UserClickCell(LinhaDe(f->grdRomaneioDBTableView1, 11), 1);
  dialogos.Modal("F_InformaMotivoCancelamento", [&](TForm& d) { EscolheMotivo(d, 0); });
  dialogos.Expect(DialogKind::MessageBox, mrNo, "Confirma o Cancelamento do Romaneio 11?");
  cancela();
  EXPECT_EQ(dialogos.Shown().back().caption, "Cancelar Romaneio");
  EXPECT_EQ(dialogos.Shown().back().type, mtConfirmation);
  EXPECT_EQ(Cancelamento(11), intacto);

  // A manifest with orders: refused after the reason, naming the manifest.
  f->grdRomaneioDBTableView1->UserClickCell(LinhaDe(f->grdRomaneioDBTableView1, 12), 1);
  dialogos.Modal("F_InformaMotivoCancelamento", [&](TForm& d) { EscolheMotivo(d, 1); });
  dialogos.Expect(DialogKind::MessageBox, mrYes, "Confirma o Cancelamento do Romaneio 12?");
  dialogos.Expect(DialogKind::MessageDlg, mrOk,
                  "Operação não permitida! O Romaneio 12 possui Pedidos vinculados a ele!\r"
                  "Por favor, utilize a opção de Remover Pedidos do Romaneio e repita a operação!");
  cancela();
  EXPECT_EQ(Cancelamento(12), intacto);

  // An empty list.
  vcl::UserTypeDate(f->AdrockDateTimeEdit1, kHoje + 1);
  vcl::UserTypeDate(f->AdrockDateTimeEdit2, kHoje + 1);
  UserClick(f->B_Localiza);
  ASSERT_TRUE(f->Q_Romaneio->IsEmpty());
  EXPECT_TRUE(f->B_Exclui->Enabled());
  dialogos.Expect(DialogKind::MessageDlg, mrOk, "Selecione um registro para Cancelar!");
  cancela();
  EXPECT_EQ(Cancelamento(11), intacto);
  EXPECT_EQ(Cancelamento(12), intacto);
  EXPECT_EQ(Texto("SELECT COUNT(*) FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO = 12"), "1");
  for (const auto& d : dialogos.Shown())
    if (d.kind == DialogKind::MessageDlg) {
      EXPECT_EQ(d.type, mtError) << d.text;
    }
}

TEST_F(ListaRomaneiosTest, ACancelledManifestRecordsWhoWhenAndWhy) {
  PodeCancelar();
  Romaneio({.chave = 11});
  Romaneio({.chave = 12});
  TF_Romaneio* f = AbreLista();
  f->grdRomaneioDBTableView1->UserClickCell(LinhaDe(f->grdRomaneioDBTableView1, 11), 1);
  host_.FixClock(kHoje + 10.25 / 24);
  dialogos.Modal("F_InformaMotivoCancelamento", [&](TForm& d) {
    EXPECT_EQ(d.Caption(), "Informe o Motivo do Cancelamento");
    auto& dlg = dynamic_cast<TF_InformaMotivoCancelamento&>(d);
    ASSERT_EQ(dlg.DBLKMotivo->ItemCount(), 3);
    EXPECT_EQ(dlg.DBLKMotivo->ItemText(1), "Veículo indisponível");
    EXPECT_EQ(dlg.B_OK->Hint(), "Cancelar Romaneio");
    EXPECT_EQ(dlg.B_Cancela->Hint(), "Cancelar Romaneio");
    EXPECT_FALSE(dlg.B_Sair->Visible());
    EscolheMotivo(d, 1);
  });
  dialogos.Expect(DialogKind::MessageBox, mrYes, "Confirma o Cancelamento do Romaneio 11?");
  UserClick(f->B_Exclui);
  EXPECT_EQ(Cancelamento(11), "C|MSILVA|16/03/2026 10:15|2");
  EXPECT_EQ(Cancelamento(12), "A|-|-|-");
  // The list was reloaded: the manifest now shows under "Cancelados", with its reason.
  EXPECT_EQ(Coluna(*f->Q_Romaneio, "SEQUENCIAL_ROMANEIO"), (std::vector<std::string>{"12"}));
  UserClick(f->RB_Cancelados);
  EXPECT_EQ(Coluna(*f->Q_Romaneio, "MOTIVO_CANCELAMENTO"),
            (std::vector<std::string>{"Veículo indisponível"}));
  EXPECT_EQ(Coluna(*f->Q_Romaneio, "DESC_SITUACAO_ROMANEIO"),
            (std::vector<std::string>{"CANCELADO"}));
  EXPECT_FALSE(f->B_Exclui->Enabled());
  EXPECT_EQ(f->FindComponent("F_InformaMotivoCancelamento"), nullptr);  // freed
}

// While the clerk chooses the reason another clerk acts on the manifest: what the list showed no
// longer holds, and the cancellation says so instead of writing over it.
TEST_F(ListaRomaneiosTest, ACancellationSeesWhatAnotherClerkDidMeanwhile) {
  PodeCancelar();
  Romaneio({.chave = 11});
  Romaneio({.chave = 12});
  Pedido({.chave = 1, .cliente = 10});
  TF_Romaneio* f = AbreLista();
  struct Caso {
    int romaneio;
    const char* outro;  // what the other clerk does
    const char* aviso;
    const char* depois;
  } casos[] = {
      {11, "UPDATE ZELTA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = 11 WHERE SEQUENCIAL_PEDIDO = 1",
       "Operação não permitida! O Romaneio 11 possui Pedidos vinculados a ele!", "A|-|-|-"},
      {12,
       "UPDATE ZELTA_VEN.ROMANEIO SET SITUACAO = 'C', USUARIO_CANCELAMENTO = 'RSOUZA',"
       " ID_MOTIVO_CANCELAMENTO = 1 WHERE SEQUENCIAL_ROMANEIO = 12",
       "Atenção! O romaneio 12 foi cancelado por outro usuário depois que a lista foi lida. Nada "
       "foi gravado.",
       "C|RSOUZA|-|1"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.romaneio);
    f->grdRomaneioDBTableView1->UserClickCell(LinhaDe(f->grdRomaneioDBTableView1, c.romaneio), 1);
    dialogos.Modal("F_InformaMotivoCancelamento", [&](TForm& d) {
      OutroUsuario(c.outro);
      EscolheMotivo(d, 1);
    });
    dialogos.Expect(DialogKind::MessageBox, mrYes, "Confirma o Cancelamento do Romaneio");
    dialogos.Expect(DialogKind::MessageDlg, mrOk, c.aviso);
    UserClick(f->B_Exclui);
    EXPECT_EQ(Cancelamento(c.romaneio), c.depois);
  }
  // The statement itself refuses a manifest that holds orders, whatever was read before it.
  EXPECT_FALSE(CancelaRomaneio(2, 11));
  EXPECT_EQ(Cancelamento(11), "A|-|-|-");
  EXPECT_FALSE(db().InTransaction());
}

// The list offers no delete of its own; a row deleted by program is refused while the manifest
// holds orders or sanitary certificates.
TEST_F(ListaRomaneiosTest, AManifestWithOrdersOrCertificatesIsNotDeleted) {
  Romaneio({.chave = 11});
  Romaneio({.chave = 12});
  Romaneio({.chave = 13});
  for (int p : {1, 2}) Pedido({.chave = p, .cliente = 10, .romaneio = 11});
  Exec(
      "INSERT INTO ZELTA_VEN.ROMANEIO_CERTIFICADO (ID_ROMANEIO_CERTIFICADO, SEQUENCIAL_ROMANEIO)"
      " VALUES (1, 12)");
  TF_Romaneio* f = AbreLista();
  struct Caso {
    int chave;
    const char* aviso;  // nullptr: deleted
  } casos[] = {
      {11,
       "Este romaneio possui 2 pedidos relacionados em sua carga!\rRemova esses pedidos da carga "
       "para excluir o romaneio."},
      {12,
       "Este romaneio possui 1 certificados sanitários relacionados!\rRemova esses certificados "
       "sanitários para excluir o romaneio."},
      {13, nullptr},
  };
  for (const Caso& c : casos) {
    ASSERT_TRUE(f->Q_Romaneio->Locate("SEQUENCIAL_ROMANEIO", c.chave));
    if (!c.aviso) {
      f->Q_Romaneio->Delete();
      EXPECT_FALSE(f->Q_Romaneio->Locate("SEQUENCIAL_ROMANEIO", c.chave));
      continue;
    }
    dialogos.Expect(DialogKind::MessageBox, mrOk, c.aviso);
    EXPECT_THROW(f->Q_Romaneio->Delete(), rtl::EAbort);
    EXPECT_EQ(dialogos.Shown().back().caption, ".:: Advertência ::.");
    EXPECT_EQ(dialogos.Shown().back().type, mtWarning);
    EXPECT_TRUE(f->Q_Romaneio->Locate("SEQUENCIAL_ROMANEIO", c.chave));
  }
  f->Q_Romaneio->CancelUpdates();
}

TEST_F(ListaRomaneiosTest, ANewRowTakesTheDefaultsOfTheChosenCompany) {
  Exec("UPDATE ZELTA_VEN.PARAMETROS SET FRETE_PADRAO = 1 WHERE CODIGO_EMPRESA = 1");
  Empresa(2, "Frigorífico Serra Azul Ltda");
  TF_Romaneio* f = AbreLista();
  struct Caso {
    int empresa;
    const char* modalidade;
  } casos[] = {{1, "1"}, {2, "0"}};
  int indice = 0;
  for (const Caso& c : casos) {
    f->combo_empresas->UserPick(indice++);
    f->LiberadoOld = f->LiberadoNew = 1;
    f->Q_Romaneio->Insert();
    auto valor = [&](const char* campo) { return f->Q_Romaneio->FieldByName(campo)->AsString(); };
    EXPECT_EQ(valor("CODIGO_EMPRESA"), std::to_string(c.empresa));
    EXPECT_EQ(valor("CODIGO_MODALIDADE_FRETE"), c.modalidade);
    EXPECT_EQ(valor("EXPORTACAO"), "0");
    EXPECT_EQ(valor("TIPO_TRANSPORTE"), "PR");
    for (const char* campo : {"EXPEDIDO", "LIBERADO", "VALOR_FRETE", "POSSUI_ROMANEIO_TRANSBORDO"})
      EXPECT_EQ(valor(campo), "0") << campo;
    EXPECT_EQ(valor("LOCAL_EXPEDICAO"), "L");
    EXPECT_EQ(valor("SITUACAO"), "A");
    EXPECT_EQ(valor("SEQUENCIAL_ROMANEIO"), std::to_string(indice));
    EXPECT_EQ(f->LiberadoOld, 0);
    EXPECT_EQ(f->LiberadoNew, 0);
    f->Q_Romaneio->Cancel();
  }
}

TEST_F(ListaRomaneiosTest, TheLegendExplainsTheColoursAndThePrintListsTheGrid) {
  Romaneio({.chave = 11});
  TF_Romaneio* f = AbreLista();
  std::vector<std::pair<TColor, std::string>> quadros;
  dialogos.Modal("F_Romaneio_Legenda", [&](TForm& form) {
    auto& l = dynamic_cast<TF_Romaneio_Legenda&>(form);
    EXPECT_EQ(l.Caption(), "Legenda");
    for (auto [q, r] : {std::pair{l.Shape1, l.Label1},
                        {l.Shape2, l.Label2},
                        {l.Shape3, l.Label3},
                        {l.Shape4, l.Label4}})
      quadros.emplace_back(q->Color(), r->Caption());
    testsupport::Screenshot(l, "F_Romaneio_Legenda");
    UserClick(l.B_Sair);
  });
  UserClick(f->B_Legenda);
  EXPECT_EQ(quadros,
            (std::vector<std::pair<TColor, std::string>>{{clBlue, "Em Montagem"},
                                                         {clBlack, "Faturado"},
                                                         {clGreen, "Liberado para Faturamento"},
                                                         {clRed, "Cancelado"}}));

  std::vector<TPedidoListagem> listagens;
  TListagemHook anterior =
      SetListagemHook([&](const TPedidoListagem& p) { listagens.push_back(p); });
  UserClick(f->B_Print);
  SetListagemHook(anterior);
  ASSERT_EQ(listagens.size(), 1u);
  EXPECT_EQ(listagens[0].Titulo, "Listagem Romaneios");
  EXPECT_EQ(listagens[0].cxGridTV, f->grdRomaneioDBTableView1);
}

// "Imprime" previews what the list shows: each shown column as wide as on the screen, so every
// row's values can be read, and a footer whose labels are not covered by their values.
TEST_F(ListaRomaneiosTest, ImprimePreviewsTheRowsTheListShows) {
  for (int chave = 21; chave <= 29; ++chave) Romaneio({.chave = chave});
  TF_Romaneio* f = AbreLista();
  ASSERT_EQ(f->Q_Romaneio->RecordCount(), 9);
  std::vector<print::TReportPage> paginas;
  dialogos.Modal("F_Preview", [&](TForm& form) {
    auto& p = dynamic_cast<TF_Preview&>(form);
    paginas = p.ppViewer1->Document().Pages;
    if (!paginas.empty()) testsupport::Screenshot(paginas[0], "F_Preview_ListagemRomaneios");
    UserClick(p.B_Sair);
  });
  UserClick(f->B_Print);
  ASSERT_EQ(paginas.size(), 1u);
  const print::TReportPage& pagina = paginas[0];
  // Every value printed fits the width its column got.
  int numeros = 0;
  for (const print::TReportItem& item : pagina.Items) {
    if (item.Kind != print::TReportItem::TKind::Text || item.Text.empty()) continue;
    EXPECT_GE(item.W + 0.01, print::TextWidthMm(item.Text, item.Font))
        << item.Name << " " << item.Text;
    if (item.Name == "SEQUENCIAL_ROMANEIO" && !item.Font.Bold) ++numeros;
  }
  EXPECT_EQ(numeros, 9);
  for (const char* esperado : {"Listagem Romaneios", "Número", "Razão Social", "21", "29"})
    EXPECT_NE(pagina.AllText().find(esperado), std::string::npos) << esperado;
  // Every column prints, hidden ones and the company's untitled monitoring column too, under
  // titles a clerk reads: no column's own name.
  for (const print::TReportItem& item : pagina.Items) {
    if (item.Kind != print::TReportItem::TKind::Text) continue;
    EXPECT_EQ(item.Text.find('_'), std::string::npos) << item.Name << " " << item.Text;
  }
  EXPECT_EQ(pagina.AllText().find("LIBERADO"), std::string::npos);
  // "Emissão:" ends before the date and time begin, on either orientation.
  const print::TReportItem* rotulo = pagina.Find("QRLabel5");
  const print::TReportItem* emissao = pagina.Find("QRSysData1");
  ASSERT_TRUE(rotulo && emissao);
  EXPECT_LE(rotulo->X + print::TextWidthMm(rotulo->Text, rotulo->Font), emissao->X);
  EXPECT_TRUE(erros.empty()) << erros.front();
}

// What each row derives from its manifest's orders, invoices, delivery controls and
// traceability rows, one manifest per case that a list of single manifests never meets.
TEST_F(ListaRomaneiosTest, EachRowDerivesItsBillingAndTraceabilityFromItsOwnRows) {
  auto pedido = [&](int chave, int romaneio, int reentrega = 0) {
    return Pedido({.chave = chave, .cliente = 10, .romaneio = romaneio, .reentrega = reentrega});
  };
  auto item = [&](int p, const char* rotulo) { Item(p, {.rotulo = rotulo}); };
  int rastreios = 0;
  auto rastreio = [&](int romaneio, const char* situacao) {
    Exec(
        "INSERT INTO ZELTA_VEN.SAFETRACE (ID_SAFETRACE, SEQUENCIAL_ROMANEIO, SITUACAO)"
        " VALUES (:I, :R, :S)",
        {{"I", ++rastreios}, {"R", romaneio}, {"S", situacao}});
  };
  for (int chave : {31, 32, 33, 36, 37, 38, 39, 41, 42, 43, 44}) Romaneio({.chave = chave});
  Romaneio({.chave = 34, .mestre = 33, .transbordo = 1});
  Romaneio({.chave = 35, .mestre = 36});
  // 32: a printed invoice, an order with two invoices (one elsewhere), and orders without: with
  // a live item, with only cancelled items, without items, with a cancelled and a live one.
  Nota(32, pedido(1, 32), "I");
  item(1, nullptr);
  Nota(32, pedido(2, 32));
  Nota(99, 2, "C");
  item(pedido(3, 32), nullptr);
  item(pedido(4, 32), "CANCELADO");
  pedido(5, 32);
  item(pedido(6, 32), "CANCELADO");
  item(6, "PROMOCAO");
  rastreio(32, "E");
  // 33 takes the invoice of its transshipment 34; 35, which has a master, gives its own to 36.
  Nota(34, pedido(7, 34));
  rastreio(33, "P");
  rastreio(33, "E");
  Nota(35, pedido(8, 35), "I");
  rastreio(35, "X");
  // A redelivery order's invoice does not count where its control names the order's manifest
  // as the redelivery (37), and counts where it names another (39).
  Nota(37, pedido(9, 37, 1), "I");
  Controle(9, 38, 37, "P");
  Nota(39, pedido(10, 39, 1), "I");
  Controle(10, 39, 40, "P");
  // Completed redeliveries: of a billed order (38 to 41), of an order without invoice (42 to 43).
  Nota(98, pedido(11, 0));
  Controle(11, 38, 41, "F");
  pedido(12, 0);
  Controle(12, 42, 43, "F");
  // An invoice without situation.
  Nota(44, pedido(13, 44));
  Exec("UPDATE ZELTA_MAT.NOTA_SAIDA SET SITUACAO = NULL WHERE SEQUENCIAL_ROMANEIO = 44");

  struct Caso {
    int chave;
    // SEQUENCIAL_NOTASAIDA, ALTERA_TRANSBORDO, SEQUENCIAL_NOTA_REENTREGA, SEQUENCIAL_NOTA_SAIDA,
    // CONSULTA_SEFAZ, POSSUI_PEDIDO_SEM_FATURAR, SITUACAO_SAFETRACE
    const char* linha;
  };
  const Caso casos[] = {
      {44, "1|0|0|1|1|0|N/A"},      {43, "0|0|0|0|0|0|N/A"},     {42, "0|0|0|0|0|0|N/A"},
      {41, "0|0|1|1|0|0|N/A"},      {39, "1|1|0|1|1|0|N/A"},     {38, "0|0|1|1|0|0|N/A"},
      {37, "0|0|0|0|1|0|N/A"},      {36, "1|1|0|1|0|0|N/A"},     {35, "0|0|0|0|1|0|N/A"},
      {33, "1|0|0|1|0|0|Pendente"}, {32, "1|1|0|1|6|2|Enviado"}, {31, "0|0|0|0|0|0|N/A"},
  };
  data::TQuery q(&db());
  AbreListaDeHoje(q);
  ASSERT_EQ(q.RecordCount(), static_cast<int>(std::size(casos)));  // not the transshipment
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.chave);
    EXPECT_EQ(q.FieldByName("SEQUENCIAL_ROMANEIO")->AsInteger(), c.chave);
    std::string linha;
    for (const char* campo : {"SEQUENCIAL_NOTASAIDA", "ALTERA_TRANSBORDO",
                              "SEQUENCIAL_NOTA_REENTREGA", "SEQUENCIAL_NOTA_SAIDA",
                              "CONSULTA_SEFAZ", "POSSUI_PEDIDO_SEM_FATURAR", "SITUACAO_SAFETRACE"})
      linha += (linha.empty() ? "" : "|") + q.FieldByName(campo)->AsString();
    EXPECT_EQ(linha, c.linha);
    q.Next();
  }
}

// An invoice written without an order counts for its manifest and leaves the manifest's orders
// without invoice counted as unbilled.
TEST_F(ListaRomaneiosTest, AnInvoiceWithoutOrderHidesNoUnbilledOrder) {
  for (int chave : {51, 52}) {
    Romaneio({.chave = chave});
    Exec(
        "INSERT INTO ZELTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, SITUACAO,"
        " SEQUENCIAL_PEDIDO, SEQUENCIAL_ROMANEIO) VALUES (ZELTA_MAT.SQ_NOTA_SAIDA.NEXTVAL, 1,"
        " 'I', NULL, :R)",
        {{"R", chave}});
  }
  Item(Pedido({.chave = 1, .cliente = 10, .romaneio = 51}), {});
  Item(Pedido({.chave = 2, .cliente = 10, .romaneio = 52}), {.rotulo = "CANCELADO"});
  data::TQuery q(&db());
  AbreListaDeHoje(q);
  std::vector<std::string> linhas;
  for (; !q.Eof(); q.Next()) {
    std::string linha = q.FieldByName("SEQUENCIAL_ROMANEIO")->AsString();
    for (const char* campo : {"SEQUENCIAL_NOTASAIDA", "ALTERA_TRANSBORDO", "CONSULTA_SEFAZ",
                              "POSSUI_PEDIDO_SEM_FATURAR"})
      linha += "|" + q.FieldByName(campo)->AsString();
    linhas.push_back(linha);
  }
  EXPECT_EQ(linhas, (std::vector<std::string>{"52|1|1|1|0", "51|1|1|1|1"}));
}

// A manifest's flags come from the first invoice or delivery control that counts, wherever it
// stands among those that do not: a redelivery's invoice or a control of an order never billed
// written before it.
TEST_F(ListaRomaneiosTest, TheFlagsFindWhatCountsBehindWhatDoesNot) {
  for (int chave : {61, 62, 63, 64, 65}) Romaneio({.chave = chave});
  auto pedido = [&](int chave, int romaneio, int reentrega = 0) {
    return Pedido({.chave = chave, .cliente = 10, .romaneio = romaneio, .reentrega = reentrega});
  };
  // 61: the printed invoice is a redelivery's, brought back on 61; the other is not printed.
  Nota(61, pedido(21, 61, 1), "I");
  Controle(21, 90, 61, "P");
  Nota(61, pedido(22, 61));
  // 62: the same, with both invoices printed.
  Nota(62, pedido(23, 62, 1), "I");
  Controle(23, 91, 62, "P");
  Nota(62, pedido(24, 62), "I");
  // 63: a completed redelivery of an order never billed, then one of a billed order.
  Controle(pedido(25, 0), 92, 63, "F");
  Nota(93, pedido(26, 0));
  Controle(26, 94, 63, "F");
  // 64: 64 is the first manifest of a completed control never billed and of a pending one.
  Controle(pedido(27, 0), 64, 95, "F");
  Nota(97, pedido(28, 0));
  Controle(28, 64, 96, "P");
  // 65: named by two completed controls of billed orders, in both roles.
  Nota(98, pedido(29, 0));
  Controle(29, 65, 99, "F");
  Nota(98, pedido(30, 0));
  Controle(30, 89, 65, "F");

  data::TQuery q(&db());
  AbreListaDeHoje(q);
  std::vector<std::string> linhas;
  for (; !q.Eof(); q.Next()) {
    std::string linha = q.FieldByName("SEQUENCIAL_ROMANEIO")->AsString();
    for (const char* campo :
         {"SEQUENCIAL_NOTASAIDA", "ALTERA_TRANSBORDO", "SEQUENCIAL_NOTA_REENTREGA",
          "SEQUENCIAL_NOTA_SAIDA", "CONSULTA_SEFAZ", "POSSUI_PEDIDO_SEM_FATURAR"})
      linha += "|" + q.FieldByName(campo)->AsString();
    linhas.push_back(linha);
  }
  EXPECT_EQ(linhas, (std::vector<std::string>{"65|0|0|1|1|0|0", "64|0|0|0|0|0|0", "63|0|0|1|1|0|0",
                                              "62|1|1|0|1|2|0", "61|1|0|0|1|2|0"}));
}

// An order counts as billed when any invoice names it, whichever manifest that invoice went
// out on (or none), and as unbilled whatever its own situation says when none does.
TEST_F(ListaRomaneiosTest, TheUnbilledCountLooksForTheOrdersInvoicesWhereverTheyAre) {
  for (int chave : {71, 72, 73, 74, 75, 76, 77, 78, 79}) Romaneio({.chave = chave});
  auto pedido = [&](int chave, int romaneio, const char* situacao = "A") {
    int p = Pedido({.chave = chave, .cliente = 10, .romaneio = romaneio, .situacao = situacao});
    Item(p, {});
    return p;
  };
  // 71: its order's invoice went out on another manifest; 72: on none.
  Nota(98, pedido(41, 71));
  Exec(
      "INSERT INTO ZELTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, SITUACAO,"
      " SEQUENCIAL_PEDIDO, SEQUENCIAL_ROMANEIO) VALUES (ZELTA_MAT.SQ_NOTA_SAIDA.NEXTVAL, 1, 'I',"
      " :P, NULL)",
      {{"P", pedido(42, 72)}});
  // 73: marked billed without an invoice; 74: two invoices of one order.
  pedido(43, 73, "F");
  Nota(74, pedido(44, 74));
  Nota(74, 44, "I");
  // 75 holds an unbilled order and the invoice of an order now on 76.
  pedido(45, 75);
  Nota(75, pedido(46, 76));
  // 77 holds nothing; 78 an order whose only invoice was cancelled.
  Nota(78, pedido(47, 78), "C");
  // 79: the oldest order, on the newest manifest, billed.
  Nota(79, pedido(40, 79));

  struct Caso {
    int chave;
    const char* linha;  // CONSULTA_SEFAZ|POSSUI_PEDIDO_SEM_FATURAR
  };
  const Caso casos[] = {
      {79, "1|0"}, {78, "1|0"}, {77, "0|0"}, {76, "1|0"}, {75, "1|1"},
      {74, "1|0"}, {73, "1|1"}, {72, "1|0"}, {71, "1|0"},
  };
  data::TQuery q(&db());
  AbreListaDeHoje(q);
  ASSERT_EQ(q.RecordCount(), static_cast<int>(std::size(casos)));
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.chave);
    EXPECT_EQ(q.FieldByName("SEQUENCIAL_ROMANEIO")->AsInteger(), c.chave);
    EXPECT_EQ(q.FieldByName("CONSULTA_SEFAZ")->AsString() + "|" +
                  q.FieldByName("POSSUI_PEDIDO_SEM_FATURAR")->AsString(),
              c.linha);
    q.Next();
  }
}

}  // namespace
