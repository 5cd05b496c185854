// The billing tab as the clerk uses it: which loads the list shows and in which situation,
// the company chooser, the periods, the situation filters, the ticks and the refresh timer.
#include <gtest/gtest.h>

#include <functional>

#include <QTableView>

#include "frame/EstilosGrade.h"
#include "frame/Modulo.h"
#include "frame/routines/U_ZELTA_Controles.h"
#include "hostdb/Demo.h"
#include "platform/vcl/QtPeer.h"
#include "tests/billing/FaturamentoFixture.h"
#include "tests/support/EstilosCompartilhados.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TeclaSistema.h"

namespace {

using Linhas = std::vector<std::pair<std::int64_t, std::string>>;

TEST_F(FaturamentoTest, OpensOnTheDemoLoadsOfTheCurrentCompany) {
  Abre();
  EXPECT_EQ(janela->pgcPrincipal->ActivePage(), janela->tbsFaturamento);
  EXPECT_FALSE(janela->tbsExpedicao->TabVisible());
  EXPECT_FALSE(janela->tbsRomaneio->TabVisible());
  EXPECT_EQ(janela->combo_empresas->Text(), "( 01) Frigorífico Vale do Taquari Ltda");
  // Yesterday and today, pending loads only (the day's manifests of the manifest demo besides).
  EXPECT_EQ(Lista(), (Linhas{{2, "P"}, {12, "P"}, {22, "P"}, {21, "P"}}));
  for (vcl::TCheckBox* c : {janela->cbAptosFaturar, janela->cbFaturados, janela->cbAutorizados})
    vcl::UserClick(c);
  // By load date, then number from the last: ready, authorised, billed yesterday; then today's.
  EXPECT_EQ(Lista(), (Linhas{{1, "A"},
                             {16, "I"},
                             {15, "F"},
                             {2, "P"},
                             {14, "A"},
                             {13, "A"},
                             {12, "P"},
                             {24, "I"},
                             {22, "P"},
                             {21, "P"},
                             {25, "I"}}));
  testsupport::Screenshot(*janela, "Faturamento");
  EXPECT_TRUE(erros.empty()) << erros.front();
  // The list draws with the module's shared sheet; the text colour tells the load's state.
  testsupport::ConfereEstilosCompartilhados(*janela->cxGrid1,
                                            testsupport::TCoresLinhas::SoFundoDaFolha);
  EXPECT_EQ(janela->viewPedidoExpedicao->StyleSheet(), FolhaEstilos("Default2"));
  for (vcl::TcxGridDBTableView* v : {janela->grdMDFeDBTableView1, janela->gridConsultaDBTableView1,
                                     janela->viewPedidosExpedidos, janela->viewRomaneio})
    EXPECT_EQ(v->StyleSheet(), FolhaEstilos("Default")) << v->Name();
}

// The demo's loads and their MDF-e list: each shown column as wide as its title and the
// values it shows need ("Porto Alegre e Região Metropolitana", the loads' observations).
TEST_F(FaturamentoTest, TheListsShowTheirTitlesAndValuesWhole) {
  Abre();
  janela->SetBounds(0, 0, 1366, 768);  // the window takes the whole screen
  for (vcl::TCheckBox* c : {janela->cbAptosFaturar, janela->cbFaturados, janela->cbAutorizados})
    vcl::UserClick(c);
  EXPECT_EQ(janela->cxGrid1->TextosCortados(), std::vector<std::string>{});
  testsupport::Screenshot(*janela, "Faturamento_ListaInteira");
  janela->pgcPrincipal->UserSelectTab(janela->tbsMDFe);
  janela->comboPeriodoMDfe->UserSelect(pPersonalizado);
  vcl::UserTypeDate(janela->DataIniMDFe, hoje - 1);
  vcl::UserTypeDate(janela->DataFimMDFe, hoje);
  vcl::UserClick(janela->cbMDFeEmitidos);
  ASSERT_GT(janela->grdMDFeDBTableView1->ViewRowCount(), 0);
  EXPECT_EQ(janela->grdMDFe->TextosCortados(), std::vector<std::string>{});
  testsupport::Screenshot(*janela, "Faturamento_MDFe_Inteira");
  EXPECT_TRUE(erros.empty()) << erros.front();
}

// On a whole 1366 × 768 screen the list's region column reads whole without scrolling, for a
// company of each set of columns: the monitoring column with no state texts (company 1), with
// the longest ones (PathFind), and the multi CT-e column; no column is wider than the list.
TEST_F(FaturamentoTest, TheRegionColumnEndsInsideTheListOnAWholeScreen) {
  Abre();
  janela->SetBounds(0, 0, 1366, 768);
  auto* tabela = vcl::detail::WidgetOf<QTableView>(janela->cxGrid1);
  for (int empresa : {1, hostdb::kEmpresaPathFind, hostdb::kEmpresaMultiCTeDemo}) {
    SCOPED_TRACE(empresa);
    Escolhe(empresa);
    const rtl::TDateTime dia =
        Scalar("SELECT MAX(DATA) FROM ZELTA_VEN.ROMANEIO WHERE CODIGO_EMPRESA = :E AND DATA <= :H",
               {{"E", empresa}, {"H", hoje + 1}})
            .AsDateTime();
    PeriodoDoDia(static_cast<int>(hoje - rtl::DateOf(dia) + 0.5));
    ASSERT_GT(janela->cxGrid1->ShownRowCount(), 0);
    vcl::Application->ProcessMessages();
    const int visivel = tabela->viewport()->width();
    int regiao = -1;
    for (int c = 0; c < janela->cxGrid1->ShownColumnCount(); ++c) {
      if (tabela->isColumnHidden(c)) continue;
      EXPECT_LE(tabela->columnWidth(c), visivel) << janela->cxGrid1->ShownHeader(c);
      if (janela->cxGrid1->ShownHeader(c) == "Região de Venda") regiao = c;
    }
    ASSERT_GE(regiao, 0);
    EXPECT_LE(tabela->columnViewportPosition(regiao) + tabela->columnWidth(regiao), visivel);
    EXPECT_EQ(janela->cxGrid1->TextosCortados(), std::vector<std::string>{});
    testsupport::Screenshot(*janela, "Faturamento_Regiao_" + std::to_string(empresa));
  }
  EXPECT_TRUE(erros.empty()) << erros.front();
}

// Each load of the table is made ten days back with its orders and invoices; the list shows it
// in the situation given, or leaves it out ("").
using R = FaturamentoTest::NovoRomaneio;
using TPedidos = std::function<void(FaturamentoTest&, std::int64_t romaneio)>;

// What most loads carry: one open order.
void UmPedidoAberto(FaturamentoTest& t, std::int64_t r) {
  t.Pedido(r);
}

struct CasoSituacao {
  const char* nome;
  R carga;
  TPedidos pedidos;
  const char* esperada;
};

std::int64_t Cria(FaturamentoTest& t, const CasoSituacao& c) {
  std::int64_t r = t.Romaneio(c.carga);
  c.pedidos(t, r);
  return r;
}

class SituacaoDoRomaneio : public FaturamentoTest {
 protected:
  void SetUp() override {
    Exec(
        "INSERT INTO ZELTA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO,"
        " GERA_DOC_SEM_VALIDADE_FISCAL) VALUES (3, 'REMESSA SEM VALOR FISCAL', 1)");
  }
};

const std::vector<CasoSituacao>& Casos() {
  // Orders and invoices that recur: one billed order with one invoice in a situation.
  auto faturadoCom = [](const char* situacao) {
    return [situacao](FaturamentoTest& t, std::int64_t r) { t.Nota(t.Pedido(r, "F"), situacao); };
  };
  static const std::vector<CasoSituacao> casos = {
      {"placa_uf_e_lacre", R{}, UmPedidoAberto, "A"},
      {"sem_placa", R{.placa = nullptr}, UmPedidoAberto, "P"},
      {"sem_uf_da_placa", R{.uf = nullptr}, UmPedidoAberto, "P"},
      {"sem_lacre", R{.lacre = nullptr}, UmPedidoAberto, "P"},
      {"modalidade_9_so_com_lacre", R{.placa = nullptr, .uf = nullptr, .modalidade = 9},
       UmPedidoAberto, "A"},
      {"modalidade_9_sem_lacre", R{.lacre = nullptr, .modalidade = 9}, UmPedidoAberto, "P"},
      {"liberado_no_fechamento_sem_nota",
       R{.placa = nullptr, .uf = nullptr, .lacre = nullptr, .liberado = "MSILVA"}, UmPedidoAberto,
       "A"},
      {"liberado_no_fechamento_com_nota",
       R{.placa = nullptr, .uf = nullptr, .lacre = nullptr, .liberado = "MSILVA"},
       [](FaturamentoTest& t, std::int64_t r) {
         t.Pedido(r);
         t.Nota(t.Pedido(r, "F"), "G");
       },
       "P"},
      {"todos_faturados_nunca_apto", R{}, faturadoCom("G"), "F"},
      {"todas_as_notas_impressas", R{},
       [](FaturamentoTest& t, std::int64_t r) {
         t.Nota(t.Pedido(r, "F"), "I");
         t.Nota(t.Pedido(r, "F"), "C");
       },
       "I"},
      {"uma_nota_por_imprimir", R{},
       [](FaturamentoTest& t, std::int64_t r) {
         auto p = t.Pedido(r, "F");
         t.Nota(p, "I");
         t.Nota(p, "G");
       },
       "F"},
      {"faturado_sem_notas", R{}, [](FaturamentoTest& t, std::int64_t r) { t.Pedido(r, "F"); },
       "F"},
      {"gerada_sem_validade_fiscal_conta_como_impressa", R{},
       [](FaturamentoTest& t, std::int64_t r) { t.Nota(t.Pedido(r, "F", 10, 1, 3), "G"); }, "I"},
      {"pedido_cancelado_nao_conta", R{},
       [](FaturamentoTest& t, std::int64_t r) {
         t.Nota(t.Pedido(r, "F"), "I");
         t.Pedido(r, "C");
       },
       "I"},
      {"nota_por_conta_e_ordem", R{},
       [](FaturamentoTest& t, std::int64_t r) {
         auto p = t.Pedido(r, "F");
         // The invoice goes out on a remittance order of no load, on behalf of p.
         t.Nota(t.Pedido(0, "F"), "I", p);
       },
       "I"},
      {"filho_de_transbordo_conta_no_mestre", R{},
       [](FaturamentoTest& t, std::int64_t mestre) {
         t.Nota(t.Pedido(mestre, "F"), "I");
         t.Pedido(t.Romaneio(R{.mestre = mestre, .transbordo = 1}), "A");
       },
       "A"},
      {"nota_devolvida", R{},
       [](FaturamentoTest& t, std::int64_t r) {
         t.Pedido(r);
         auto n = t.Nota(t.Pedido(r, "F"), "I");
         t.Exec(
             "INSERT INTO ZELTA_MAT.NOTA_DEVOLUCAO (SEQUENCIAL_NOTA_DEVOLUCAO,"
             " SEQUENCIAL_NOTA_SAIDA) VALUES (:N, :N)",
             {{"N", n}});
       },
       ""},
      {"nada_a_faturar", R{}, [](FaturamentoTest& t, std::int64_t r) { t.Pedido(r, "A", 0); }, ""},
      {"sem_pedidos", R{}, [](FaturamentoTest&, std::int64_t) {}, ""},
      {"romaneio_cancelado", R{.situacao = "C"}, UmPedidoAberto, ""},
      {"de_outro_periodo", R{.dias = 11}, UmPedidoAberto, ""},
      {"de_outra_empresa", R{.empresa = 4},
       [](FaturamentoTest& t, std::int64_t r) { t.Pedido(r, "A", 10, 4); }, ""},
  };
  return casos;
}

TEST_F(SituacaoDoRomaneio, FollowsTheDecisionTable) {
  std::vector<std::int64_t> romaneios;
  for (const CasoSituacao& c : Casos()) romaneios.push_back(Cria(*this, c));
  Abre();
  PeriodoDoDia(10);
  auto situacoes = Situacoes();
  for (size_t i = 0; i < romaneios.size(); ++i) {
    SCOPED_TRACE(Casos()[i].nome);
    auto it = situacoes.find(romaneios[i]);
    EXPECT_EQ(it == situacoes.end() ? "" : it->second, Casos()[i].esperada);
  }
  // Only the master of a transshipment is listed, with its child counted and marked.
  std::int64_t mestre = romaneios[15];
  ASSERT_TRUE(janela->Q_Romaneio->Locate("SEQUENCIAL_ROMANEIO", rtl::Variant(mestre)));
  EXPECT_EQ(janela->Q_Romaneio->FieldByName("PEDIDOS")->AsInteger(), 2);
  EXPECT_EQ(janela->Q_Romaneio->FieldByName("PEDIDOS_FATURADOS")->AsInteger(), 1);
  EXPECT_EQ(janela->Q_Romaneio->FieldByName("POSSUI_TRANSBORDO")->AsInteger(), 1);
  EXPECT_EQ(janela->Q_Romaneio->FieldByName("RM")->AsInteger(), 1);
  EXPECT_TRUE(erros.empty()) << erros.front();
}

TEST_F(SituacaoDoRomaneio, TheSituationFiltersKeepOnlyWhatIsTicked) {
  std::vector<std::int64_t> romaneios;
  for (const CasoSituacao& c : Casos()) romaneios.push_back(Cria(*this, c));
  Abre();
  PeriodoDoDia(10);
  size_t todos = Lista().size();
  struct Filtro {
    vcl::TCheckBox* caixa;
    const char* situacao;
  };
  for (Filtro f : {Filtro{janela->cbPendentes, "P"}, Filtro{janela->cbAptosFaturar, "A"},
                   Filtro{janela->cbFaturados, "F"}, Filtro{janela->cbAutorizados, "I"}}) {
    vcl::UserClick(f.caixa);  // off
    for (auto [n, s] : Lista()) EXPECT_NE(s, f.situacao) << n;
    EXPECT_LT(Lista().size(), todos);
    vcl::UserClick(f.caixa);  // on again
  }
  for (vcl::TCheckBox* c :
       {janela->cbPendentes, janela->cbAptosFaturar, janela->cbFaturados, janela->cbAutorizados})
    vcl::UserClick(c);
  EXPECT_TRUE(Lista().empty());
}

// The crew, the weighing and the export warehouse a load names show by name on its row, and a
// load that names none shows none of them.
TEST_F(FaturamentoTest, TheNamesOfTheCrewWeighingAndWarehouseShowOnlyOnTheLoadNamingThem) {
  const std::int64_t nomeia = Romaneio(R{});
  Pedido(nomeia);
  const std::int64_t semNomes = Romaneio(R{});
  Pedido(semNomes);
  for (auto [codigo, nome] : {std::pair{9101, "Motorista da Carga"},
                              std::pair{9102, "Primeiro Entregador"},
                              std::pair{9103, "Segundo Entregador"}})
    Exec("INSERT INTO ZELTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME) VALUES (:C, :N)",
         {{"C", codigo}, {"N", std::string(nome)}});
  Exec("INSERT INTO ZELTA_PEC.PESAGEM (ID_PESAGEM, PLACA, DATA_TARA) VALUES (9101, 'IXT4B21', :D)",
       {{"D", rtl::EncodeDateTime(2026, 3, 5, 6, 30, 0)}});
  Exec("INSERT INTO ZELTA_VEN.ARMAZEM_EXPORTACAO (ID_ARMAZEM_EXPORTACAO, NOME)"
       " VALUES (9101, 'Porto de Rio Grande')");
  Exec("UPDATE ZELTA_VEN.ROMANEIO SET CODIGO_MOTORISTA = 9101, CODIGO_ENTREGADOR = 9102,"
       " CODIGO_ENTREGADOR2 = 9103, ID_PESAGEM = 9101, ID_ARMAZEM_EXPORTACAO = 9101"
       " WHERE SEQUENCIAL_ROMANEIO = :R",
       {{"R", nomeia}});
  Abre();
  PeriodoDoDia(10);
  data::TQuery& q = *janela->Q_Romaneio;
  const std::pair<const char*, const char*> campos[] = {
      {"MOTORISTA_NOME", "Motorista da Carga"},
      {"ENTREGADOR_NOME", "Primeiro Entregador"},
      {"ENTREGADOR_NOME2", "Segundo Entregador"},
      {"DESCRICAO_PESAGEM", "IXT4B21 - 05/03/2026 06:30"},
      {"ARMAZEM_EXPORTACAO", "Porto de Rio Grande"},
  };
  for (auto [romaneio, nomes] : {std::pair{nomeia, true}, std::pair{semNomes, false}}) {
    ASSERT_TRUE(q.Locate("SEQUENCIAL_ROMANEIO", rtl::Variant(romaneio)));
    for (auto [campo, nome] : campos) {
      SCOPED_TRACE(campo);
      EXPECT_EQ(q.FieldByName(campo)->IsNull(), !nomes);
      EXPECT_EQ(q.FieldByName(campo)->AsString(), nomes ? nome : "");
    }
  }
  EXPECT_TRUE(erros.empty()) << erros.front();
}

// On the demo as the host program makes it (the returns' and printouts' companies besides):
// the window opens on the session's company all the same, and so does the manifests' list.
TEST_F(FaturamentoTest, OpensOnTheSessionsCompanyOfTheHostsDemo) {
  // The fixture's demo is the host's, returns and stand-alone invoices included.
  Abre();
  EXPECT_EQ(janela->combo_empresas->Text(), "( 01) Frigorífico Vale do Taquari Ltda");
  EXPECT_EQ(Lista(), (Linhas{{2, "P"}, {12, "P"}, {22, "P"}, {21, "P"}}));
  testsupport::Screenshot(*janela, "Faturamento_DemoDoHost");
  EXPECT_TRUE(erros.empty()) << erros.front();
}

TEST_F(FaturamentoTest, ChangingTheCompanyReloadsTheListAndTodasListsEveryCompany) {
  Abre();
  for (vcl::TCheckBox* c : {janela->cbAptosFaturar, janela->cbFaturados, janela->cbAutorizados})
    vcl::UserClick(c);
  auto escolhe = [this](const std::string& inicio) {
    for (int i = 0; i < janela->combo_empresas->ItemCount(); ++i)
      if (janela->combo_empresas->ItemText(i).rfind(inicio, 0) == 0) {
        janela->combo_empresas->UserPick(i);
        return;
      }
    FAIL() << inicio;
  };
  escolhe("( 04)");
  EXPECT_EQ(Lista(), (Linhas{{19, "P"}, {18, "A"}}));
  EXPECT_EQ(janela->empresa, 4);
  escolhe("<Todas>");
  // Every company's loads (the distribution demo's three companies add one load each, the
  // text-layout company its billed one, company 96 its load for the freight platform, the
  // branch that prints on paper its two ready ones and the branch that issues CT-e its ready
  // one); the company the actions work for is the session's.
  EXPECT_EQ(Lista().size(), 22u);
  EXPECT_EQ(janela->empresa, 1);
  escolhe("( 01)");
  EXPECT_EQ(Lista().size(), 11u);
  EXPECT_TRUE(erros.empty()) << erros.front();
}

TEST_F(FaturamentoTest, CompaniesTheUserMayNotSeeAreNotOffered) {
  // The demo lists every company for her; here only two.
  Exec("DELETE FROM ZELTA.USUARIO_EMPRESA WHERE USERNAME = 'MSILVA'");
  Exec("INSERT INTO ZELTA.USUARIO_EMPRESA (USERNAME, CODIGO_EMPRESA) VALUES ('MSILVA', 1)");
  Exec("INSERT INTO ZELTA.USUARIO_EMPRESA (USERNAME, CODIGO_EMPRESA) VALUES ('MSILVA', 7)");
  Abre();
  std::vector<std::string> itens;
  for (int i = 0; i < janela->combo_empresas->ItemCount(); ++i)
    itens.push_back(janela->combo_empresas->ItemText(i));
  EXPECT_EQ(itens, (std::vector<std::string>{"( 01) Frigorífico Vale do Taquari Ltda",
                                             "( 07) Corvane Alimentos S.A.", "<Todas>"}));
}

// The days of each period around a Monday, a Wednesday and the first of a month.
struct CasoPeriodo {
  TPeriodo periodo;
  rtl::TDateTime hoje, inicio, fim;
};

class Periodos : public ::testing::TestWithParam<CasoPeriodo> {};

TEST_P(Periodos, CoverTheDaysTheirNamesSay) {
  TIntervalo i = IntervaloPeriodo(GetParam().periodo, GetParam().hoje + 0.7);
  EXPECT_EQ(rtl::DateToStr(i.Inicio), rtl::DateToStr(GetParam().inicio));
  EXPECT_EQ(rtl::DateToStr(i.Fim), rtl::DateToStr(GetParam().fim));
}

rtl::TDateTime D(int dia, int mes) {
  return rtl::EncodeDate(2026, mes, dia);
}

INSTANTIATE_TEST_SUITE_P(Dias, Periodos,
                         ::testing::Values(CasoPeriodo{pHoje, D(16, 3), D(16, 3), D(16, 3)},
                                           CasoPeriodo{pOntem, D(16, 3), D(15, 3), D(15, 3)},
                                           CasoPeriodo{pEstaSemana, D(16, 3), D(16, 3), D(16, 3)},
                                           CasoPeriodo{pEstaSemana, D(18, 3), D(16, 3), D(18, 3)},
                                           CasoPeriodo{pSemanaPassada, D(16, 3), D(9, 3), D(15, 3)},
                                           CasoPeriodo{pSemanaPassada, D(22, 3), D(9, 3), D(15, 3)},
                                           CasoPeriodo{pEsteMes, D(18, 3), D(1, 3), D(18, 3)},
                                           CasoPeriodo{pMesPassado, D(18, 3), D(1, 2), D(28, 2)},
                                           CasoPeriodo{pMesPassado, D(1, 3), D(1, 2), D(28, 2)},
                                           CasoPeriodo{pOntem, D(1, 3), D(28, 2), D(28, 2)}));

TEST_F(FaturamentoTest, APeriodChosenSetsTheDatesAndReloads) {
  Abre();
  for (vcl::TCheckBox* c : {janela->cbAptosFaturar, janela->cbFaturados, janela->cbAutorizados})
    vcl::UserClick(c);
  EXPECT_TRUE(janela->pnlPeriodo->Visible());
  janela->ComboPeriodo->UserSelect(pOntem);
  EXPECT_FALSE(janela->pnlPeriodo->Visible());
  EXPECT_EQ(rtl::DateToStr(janela->DataInicial->Date()), "15/03/2026");
  EXPECT_EQ(Lista(), (Linhas{{1, "A"}, {16, "I"}, {15, "F"}}));
  janela->ComboPeriodo->UserSelect(pHoje);
  EXPECT_EQ(
      Lista(),
      (Linhas{
          {2, "P"}, {14, "A"}, {13, "A"}, {12, "P"}, {24, "I"}, {22, "P"}, {21, "P"}, {25, "I"}}));
  janela->ComboPeriodo->UserSelect(pSemanaPassada);  // 9 to 15 March
  // Yesterday's three and the two billed loads of the billed-invoice list, two days back.
  EXPECT_EQ(Lista().size(), 5u);
  janela->ComboPeriodo->UserSelect(pPersonalizado);
  EXPECT_TRUE(janela->pnlPeriodo->Visible());
  EXPECT_TRUE(erros.empty()) << erros.front();
}

// The dates of "Periodo Personalizado" typed at the keyboard, "De" first, then "&Localiza"
// clicked: the list is the loads of the days typed, as when the dates are picked.
TEST_F(FaturamentoTest, CustomDatesTypedAtTheKeyboardChangeTheList) {
  Abre();
  PeriodoDoDia(1);
  const Linhas ontem = Lista();
  ASSERT_FALSE(ontem.empty());
  janela->ComboPeriodo->UserSelect(pHoje);
  ASSERT_NE(Lista(), ontem);
  janela->ComboPeriodo->UserSelect(pPersonalizado);
  const std::string dia = rtl::FormatDateTime("dd/mm/yyyy", hoje - 1);
  for (vcl::TcxDateEdit* data : {janela->DataInicial, janela->DataFinal}) {
    testsupport::TeclaDoSistema(data, 'A', vcl::ssCtrl);
    testsupport::DigitaDoSistema(data, dia);
  }
  vcl::UserClick(janela->B_Localiza);
  EXPECT_EQ(rtl::DateToStr(janela->DataInicial->Date()), dia);
  EXPECT_EQ(Lista(), ontem);
  // "Até" at today, "De" typed alone (with Enter, then without): yesterday's and today's loads.
  vcl::UserTypeDate(janela->DataFinal, hoje);
  vcl::UserTypeDate(janela->DataInicial, hoje - 1);
  vcl::UserClick(janela->B_Localiza);
  const Linhas doisDias = Lista();
  ASSERT_GT(doisDias.size(), ontem.size());
  vcl::UserTypeDate(janela->DataInicial, hoje);
  vcl::UserClick(janela->B_Localiza);
  ASSERT_NE(Lista(), doisDias);
  testsupport::TeclaDoSistema(janela->DataInicial, 'A', vcl::ssCtrl);
  testsupport::DigitaDoSistema(janela->DataInicial, dia);
  testsupport::TeclaDoSistema(janela->DataInicial, vcl::VK_RETURN);
  vcl::UserClick(janela->B_Localiza);
  EXPECT_EQ(Lista(), doisDias);
  vcl::UserTypeDate(janela->DataInicial, hoje);
  vcl::UserClick(janela->B_Localiza);
  testsupport::TeclaDoSistema(janela->DataInicial, 'A', vcl::ssCtrl);
  testsupport::DigitaDoSistema(janela->DataInicial, dia);
  vcl::UserClick(janela->B_Localiza);
  EXPECT_EQ(Lista(), doisDias);
  EXPECT_TRUE(erros.empty()) << erros.front();
}

// The window as the module's entry opens it on the demo, the clerk at the keyboard: "Periodo
// Personalizado" picked, last week's days typed over the dates the boxes show (digits alone, or
// with their slashes), each box left with Tab, "&Localiza" clicked. The list is then last
// week's, as "Semana Passada" shows it.
TEST_F(FaturamentoTest, ThePeriodIsTypedOverTheShownDatesWithDigitsOrSlashes) {
  SetRelogioLocal([this] { return host_.Clock(); });
  struct Caso {
    const char* formato;
  } casos[] = {{"ddmmyyyy"}, {"dd/mm/yyyy"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.formato);
    Linhas digitada, semana;
    std::string de, ate;
    vcl::TForm* global = nullptr;
    dialogos.Modal("F_Faturamento", [&](vcl::TForm& form) {
      janela = F_Faturamento;
      struct Solta {  // the module's entry frees the window
        TF_Faturamento*& j;
        ~Solta() {
          if (j) vcl::UserClick(j->B_Sair);
          j = nullptr;
        }
      } solta{janela};
      for (vcl::TCheckBox* b : {janela->cbAptosFaturar, janela->cbFaturados, janela->cbAutorizados})
        vcl::UserClick(b);
      // "Periodo Personalizado" picked puts the caret in "De".
      janela->ComboPeriodo->UserSelect(pPersonalizado);
      ASSERT_EQ(janela->ActiveControl(), janela->DataInicial);
      testsupport::DigitaDoSistema(janela->DataInicial, rtl::FormatDateTime(c.formato, hoje - 7));
      testsupport::TeclaDoSistema(form, vcl::VK_TAB);
      EXPECT_EQ(janela->ActiveControl(), janela->DataFinal);
      testsupport::DigitaDoSistema(janela->DataFinal, rtl::FormatDateTime(c.formato, hoje - 1));
      testsupport::TeclaDoSistema(form, vcl::VK_TAB);
      vcl::UserClick(janela->B_Localiza);
      de = rtl::DateToStr(janela->DataInicial->Date());
      ate = rtl::DateToStr(janela->DataFinal->Date());
      digitada = Lista();
      janela->ComboPeriodo->UserSelect(pSemanaPassada);
      semana = Lista();
    });
    ExecutaJanelaPrincipal(global, CriaFaturamento, true);
    EXPECT_EQ(de, rtl::DateToStr(hoje - 7));
    EXPECT_EQ(ate, rtl::DateToStr(hoje - 1));
    // Yesterday's three loads and the two billed loads of the billed-invoice list.
    EXPECT_EQ(semana.size(), 5u);
    EXPECT_EQ(digitada, semana);
  }
  SetRelogioLocal(nullptr);
  EXPECT_TRUE(erros.empty()) << erros.front();
}

TEST_F(FaturamentoTest, ACustomPeriodEndingBeforeItStartsIsRefused) {
  Abre();
  vcl::UserTypeDate(janela->DataInicial, hoje);
  vcl::UserTypeDate(janela->DataFinal, hoje - 3);
  dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                  "Data inicial não pode ser maior que a final !");
  vcl::UserClick(janela->B_Localiza);
  EXPECT_EQ(dialogos.Shown().back().type, vcl::mtWarning);
  EXPECT_FALSE(janela->Q_Romaneio->Active());
  EXPECT_EQ(janela->ActiveControl(), janela->DataInicial);
}

TEST_F(FaturamentoTest, TicksCountSelectAllNoneAndInvertAndVanishWithARefresh) {
  Abre();
  for (vcl::TCheckBox* c : {janela->cbAptosFaturar, janela->cbFaturados, janela->cbAutorizados})
    vcl::UserClick(c);
  Marca(14);
  Marca(13);
  EXPECT_EQ(janela->QtdeRomaneiosSelecionados(), 2);
  Marca(13);
  EXPECT_EQ(janela->QtdeRomaneiosSelecionados(), 1);
  // A tick is no edit of the load: nothing was written.
  EXPECT_FALSE(janela->grava_romaneio);
  vcl::UserClick(janela->b_InverterSelecao);
  EXPECT_EQ(janela->QtdeRomaneiosSelecionados(), 10);
  vcl::UserClick(janela->b_SelecionarTodos);
  EXPECT_EQ(janela->QtdeRomaneiosSelecionados(), 11);
  vcl::UserClick(janela->b_DesmarcarTodos);
  EXPECT_EQ(janela->QtdeRomaneiosSelecionados(), 0);
  Marca(12);
  vcl::UserClick(janela->B_Localiza);
  EXPECT_EQ(janela->QtdeRomaneiosSelecionados(), 0);
  EXPECT_TRUE(erros.empty()) << erros.front();
}

TEST_F(FaturamentoTest, RowsAreColouredBySituationAndRemarksShowForTheCurrentLoad) {
  Abre();
  for (vcl::TCheckBox* c : {janela->cbAptosFaturar, janela->cbFaturados, janela->cbAutorizados})
    vcl::UserClick(c);
  vcl::TcxGridDBTableView* v = janela->cxGrid1DBTableView1;
  std::map<std::string, vcl::TColor> cores;
  auto linhas = Lista();
  for (int r = 0; r < v->ViewRowCount(); ++r)
    if (r != v->FocusedRow())
      cores[linhas[static_cast<size_t>(r)].second] = v->CellStyle(r, 1).FontColor;
  EXPECT_EQ(cores["A"], vcl::RGB(62, 158, 255));
  EXPECT_EQ(cores["P"], vcl::clBlack);
  EXPECT_EQ(cores["F"], vcl::clNavy);
  EXPECT_EQ(cores["I"], vcl::clGreen);
  // On screen a selected billed row keeps its navy text under the selection's tint and frame.
  Marca(14);
  Marca(15);
  ClicaCarga(15);
  const auto pintura = v->CellPaint(v->FocusedRow(), 1);
  EXPECT_TRUE(pintura.Selected);
  EXPECT_EQ(pintura.Own.FontColor, vcl::clNavy);
  EXPECT_EQ(pintura.Selection.Color, vcl::RGB(10, 36, 106));
  testsupport::Screenshot(*janela, "Faturamento_selecao");
  // Load 14 carries an order with a remark for the invoice.
  ClicaCarga(14);
  EXPECT_TRUE(janela->gbObservacoes->Visible());
  EXPECT_EQ(janela->Q_ObservacaoFaturamento->FieldByName("OBSERVACAO_NOTA")->AsString(),
            "Entregar na doca 3.");
  ClicaCarga(12);
  EXPECT_FALSE(janela->gbObservacoes->Visible());
}

TEST_F(FaturamentoTest, TheTimerRefreshesTheListOfAMeatPacker) {
  Exec("UPDATE ZELTA_VEN.PARAMETROS SET PESQUISA_AUTOMATICA_ROMANEIO = 1 WHERE CODIGO_EMPRESA = 1");
  Abre();
  EXPECT_TRUE(janela->Timer1->Enabled());
  EXPECT_EQ(janela->Timer1->Interval(), 60000u);
  R d;
  d.dias = 0;
  d.placa = nullptr;
  std::int64_t novo = Romaneio(d);
  Pedido(novo);
  janela->Timer1->Fire();
  EXPECT_EQ(janela->vTimerAtivo, 1);
  EXPECT_EQ(Situacoes().count(novo), 1u);
  // While the dashboard's documents are shown the list is left alone.
  std::int64_t outro = Romaneio(d);
  Pedido(outro);
  janela->SetexibindoNotasPaineis(1);
  janela->Timer1->Fire();
  EXPECT_EQ(Situacoes().count(outro), 0u);
}

TEST_F(FaturamentoTest, CommandsWhoseWindowsAreNotBuiltSayIt) {
  Abre();
  for (vcl::TControl* b : std::initializer_list<vcl::TControl*>{
           janela->b_MultiCTe, janela->b_fechamento}) {
    SCOPED_TRACE(b->Name());
    EXPECT_FALSE(b->Enabled());
    EXPECT_EQ(b->Hint(), kFuncaoIndisponivel);
  }
  for (vcl::TMenuItem* m : {janela->Fechamento1}) EXPECT_FALSE(m->Enabled()) << m->Name();
  // Ctrl+E reaches the menu item, which does nothing while the load closing is not there.
  vcl::UserKey(janela, 'E', vcl::ssCtrl);
  EXPECT_TRUE(dialogos.Shown().empty());
  janela->pgcPrincipal->UserSelectTab(janela->tbsMDFe);
  testsupport::Screenshot(*janela, "Faturamento_MDFe");
}

TEST_F(FaturamentoTest, IntegrationButtonsAndColumnsFollowTheCompanyParameters) {
  Exec(
      "UPDATE ZELTA_VEN.PARAMETROS SET ATIVAR_INTEGRACAO_MULTI_CTE = 1,"
      " UTILIZA_MONITORAMENTO_VIAGEM = 1, LAYOUT_INTEGRACAO = 'T' WHERE CODIGO_EMPRESA = 1");
  Abre();
  EXPECT_TRUE(janela->b_MultiCTe->Visible());
  EXPECT_TRUE(janela->b_Monitoramento->Visible());
  EXPECT_TRUE(janela->cxGrid1DBTableView1->GetColumnByFieldName("SITUACAO_MULTI_CTE")->Visible());
  EXPECT_TRUE(janela->cxGrid1DBTableView1->GetColumnByFieldName("MONITORAMENTO")->Visible());
  // The multi CT-e button stands at the right end of the row.
  EXPECT_GT(janela->b_MultiCTe->Left(), janela->b_Monitoramento->Left());
  ASSERT_TRUE(janela->Q_Romaneio->Locate("SEQUENCIAL_ROMANEIO", rtl::Variant(12)));
  EXPECT_EQ(janela->Q_Romaneio->FieldByName("MONITORAMENTO")->AsString(), "Pendente");
  EXPECT_EQ(janela->Q_Romaneio->FieldByName("SITUACAO_MULTI_CTE")->AsString(), "Pendente");
}

// What the module's entry opens: the window maximised on the list, modal or not.
TEST_F(FaturamentoTest, TheModulesEntryOpensTheWindowMaximised) {
  SetRelogioLocal([this] { return host_.Clock(); });
  vcl::TForm* global = nullptr;
  int linhas = 0;
  dialogos.Modal("F_Faturamento", [&](vcl::TForm& form) {
    EXPECT_EQ(&form, F_Faturamento);
    EXPECT_EQ(form.WindowState(), vcl::wsMaximized);
    EXPECT_EQ(form.Caption(), "Faturamento de Saída");
    linhas = F_Faturamento->Q_Romaneio->RecordCount();
    vcl::UserClick(F_Faturamento->B_Sair);
  });
  ExecutaJanelaPrincipal(global, CriaFaturamento, true);
  EXPECT_EQ(linhas, 4);
  EXPECT_EQ(global, nullptr);
  EXPECT_EQ(F_Faturamento, nullptr);
  // Modeless, it stays open on the screen.
  ExecutaJanelaPrincipal(global, CriaFaturamento, false);
  ASSERT_EQ(global, F_Faturamento);
  janela = F_Faturamento;
  vcl::Application->ProcessMessages();
  EXPECT_TRUE(janela->Showing());
  EXPECT_EQ(janela->WindowState(), vcl::wsMaximized);
  SetRelogioLocal(nullptr);
  EXPECT_TRUE(erros.empty()) << erros.front();
}

}  // namespace
