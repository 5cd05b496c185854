// Control-state helpers on real windows (offscreen) and the query helpers on
// the host database.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "frame/routines/U_ZELTA.h"
#include "frame/routines/U_ZELTA_Controles.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/Simulate.h"
#include "platform/vcl/cxEditors.h"
#include "platform/vcl/cxGrid.h"
#include "tests/frame/LibraryFixture.h"
#include "tests/support/ScriptedResponder.h"

using namespace vcl;

namespace {

// A plain edit of a class of its own: exact-class helpers must leave it alone.
class TEditProprio : public TEdit {
  VCL_CLASS(TEditProprio, TEdit)
 public:
  using TEdit::TEdit;
};

enum class Efeito { SomenteLeitura, Desabilitado, Intocado };

struct CasoControle {
  const char* classe;
  std::function<TControl*(TComponent*)> cria;
  Efeito efeito;
};

template <class T>
std::function<TControl*(TComponent*)> Fab() {
  return [](TComponent* owner) { return new T(owner); };
}

bool SomenteLeitura(TControl* c) {
  if (auto* e = dynamic_cast<TCustomEdit*>(c)) return e->ReadOnly();
  if (auto* d = dynamic_cast<TDBDateEdit*>(c)) return d->ReadOnly();
  if (auto* x = dynamic_cast<TcxDateEdit*>(c)) return x->ReadOnly();
  if (auto* l = dynamic_cast<TDBLookupComboBox*>(c)) return l->ReadOnly();
  if (auto* b = dynamic_cast<TDBComboBox*>(c)) return b->ReadOnly();
  if (auto* r = dynamic_cast<TDBRadioGroup*>(c)) return r->ReadOnly();
  return false;
}

const std::vector<CasoControle>& CasosHabilitaControles() {
  static const std::vector<CasoControle> casos = {
      {"TEdit", Fab<TEdit>(), Efeito::SomenteLeitura},
      {"TDBEdit", Fab<TDBEdit>(), Efeito::SomenteLeitura},
      {"TEditProprio", Fab<TEditProprio>(), Efeito::SomenteLeitura},
      {"TMemo", Fab<TMemo>(), Efeito::Desabilitado},
      {"TMaskEdit", Fab<TMaskEdit>(), Efeito::Desabilitado},
      {"TButton", Fab<TButton>(), Efeito::Desabilitado},
      {"TBitBtn", Fab<TBitBtn>(), Efeito::Desabilitado},
      {"TSpeedButton", Fab<TSpeedButton>(), Efeito::Desabilitado},
      {"TRadioGroup", Fab<TRadioGroup>(), Efeito::Desabilitado},
      {"TCheckBox", Fab<TCheckBox>(), Efeito::Desabilitado},
      {"TDBCheckBox", Fab<TDBCheckBox>(), Efeito::Desabilitado},
      {"TcxRadioGroup", Fab<TcxRadioGroup>(), Efeito::Desabilitado},
      {"TcxDBRadioGroup", Fab<TcxDBRadioGroup>(), Efeito::Desabilitado},
      {"TcxDateEdit", Fab<TcxDateEdit>(), Efeito::Desabilitado},
      {"TcxDBDateEdit", Fab<TcxDBDateEdit>(), Efeito::Desabilitado},
      {"TDBLookupComboBox", Fab<TDBLookupComboBox>(), Efeito::Desabilitado},
      {"TcxDBCurrencyEdit", Fab<TcxDBCurrencyEdit>(), Efeito::Desabilitado},
      {"TcxGrid", Fab<TcxGrid>(), Efeito::Desabilitado},
      {"TcxDBCheckBox", Fab<TcxDBCheckBox>(), Efeito::Desabilitado},
      {"TcxDBSpinEdit", Fab<TcxDBSpinEdit>(), Efeito::Desabilitado},
      // The grid pack's text edit and check box are no VCL edits or check boxes.
      {"TcxTextEdit", Fab<TcxTextEdit>(), Efeito::Intocado},
      {"TcxCheckBox", Fab<TcxCheckBox>(), Efeito::Intocado},
      {"TComboBox", Fab<TComboBox>(), Efeito::Intocado},
      {"TLabel", Fab<TLabel>(), Efeito::Intocado},
  };
  return casos;
}

class ControlesTest : public LibraryTest {
 protected:
  ControlesTest() { form = Create<TForm>(nullptr); }
  ~ControlesTest() override { form->Free(); }

  template <class T>
  T* Add(TWinControl* parent) {
    auto* c = new T(form);
    c->SetParent(parent);
    return c;
  }

  TForm* form = nullptr;
  testsupport::ScriptedDialogs dialogs;
};

// Every class of the table sits in an inner panel, so the walk must recurse.
TEST_F(ControlesTest, HabilitaControlesActsByClass) {
  auto* painel = Add<TPanel>(form);
  auto* interno = Add<TPanel>(painel);
  std::vector<TControl*> controles;
  for (const CasoControle& caso : CasosHabilitaControles()) {
    TControl* c = caso.cria(form);
    c->SetParent(interno);
    controles.push_back(c);
  }

  HabilitaControles(painel, false);
  for (size_t i = 0; i < controles.size(); ++i) {
    const CasoControle& caso = CasosHabilitaControles()[i];
    SCOPED_TRACE(caso.classe);
    EXPECT_EQ(controles[i]->Enabled(), caso.efeito != Efeito::Desabilitado);
    EXPECT_EQ(SomenteLeitura(controles[i]), caso.efeito == Efeito::SomenteLeitura);
  }
  EXPECT_TRUE(interno->Enabled());

  HabilitaControles(painel, true);
  for (size_t i = 0; i < controles.size(); ++i) {
    SCOPED_TRACE(CasosHabilitaControles()[i].classe);
    EXPECT_TRUE(controles[i]->Enabled());
    EXPECT_FALSE(SomenteLeitura(controles[i]));
  }
}

TEST_F(ControlesTest, HabilitaControlesTagRestoresOnlyWhatItDisabled) {
  auto* painel = Add<TPanel>(form);
  auto* ligado = Add<TButton>(painel);
  auto* jaDesligado = Add<TButton>(painel);
  jaDesligado->SetEnabled(false);
  auto* check = Add<TCheckBox>(painel);
  auto* edit = Add<TEdit>(painel);
  auto* spin = Add<TcxDBSpinEdit>(painel);

  HabilitaControlesTag(painel, false, 7);
  EXPECT_FALSE(ligado->Enabled());
  EXPECT_FALSE(jaDesligado->Enabled());
  EXPECT_FALSE(check->Enabled());
  EXPECT_TRUE(edit->ReadOnly());
  EXPECT_EQ(ligado->Tag(), 7);
  EXPECT_EQ(jaDesligado->Tag(), 0);
  // The spin edit is not among the classes of the tagged variant.
  EXPECT_TRUE(spin->Enabled());

  HabilitaControlesTag(painel, true, 7);
  EXPECT_TRUE(ligado->Enabled());
  EXPECT_TRUE(check->Enabled());
  EXPECT_FALSE(edit->ReadOnly());
  EXPECT_FALSE(jaDesligado->Enabled());
}

TEST_F(ControlesTest, HabilitaControlesTagEnablingLeavesOtherTagsAlone) {
  auto* painel = Add<TPanel>(form);
  auto* outro = Add<TButton>(painel);
  outro->SetEnabled(false);
  outro->SetTag(3);
  HabilitaControlesTag(painel, true, 7);
  EXPECT_FALSE(outro->Enabled());
}

TEST_F(ControlesTest, HabilitaEdicaoControlesReadOnlyMode) {
  auto* painel = Add<TPanel>(form);
  auto* edit = Add<TEdit>(painel);
  auto* memo = Add<TMemo>(painel);
  auto* botao = Add<TButton>(painel);
  auto* radioDb = Add<TcxDBRadioGroup>(painel);
  auto* data = Add<TcxDBDateEdit>(painel);
  auto* combo = Add<TDBComboBox>(painel);
  // A panel with one child is treated as a control: the edit inside stays editable.
  auto* umFilho = Add<TPanel>(painel);
  auto* escondido = Add<TEdit>(umFilho);
  // A panel with two children is entered.
  auto* doisFilhos = Add<TPanel>(painel);
  auto* internoA = Add<TEdit>(doisFilhos);
  auto* internoB = Add<TCheckBox>(doisFilhos);

  HabilitaEdicaoControles(painel, 0);
  EXPECT_TRUE(edit->ReadOnly());
  EXPECT_TRUE(memo->ReadOnly());
  EXPECT_FALSE(botao->Enabled());
  EXPECT_TRUE(radioDb->ReadOnly());
  EXPECT_FALSE(radioDb->Enabled());
  EXPECT_TRUE(data->ReadOnly());
  EXPECT_EQ(data->Color(), clMenu);
  EXPECT_TRUE(combo->ReadOnly());
  EXPECT_FALSE(escondido->ReadOnly());
  EXPECT_TRUE(internoA->ReadOnly());
  EXPECT_FALSE(internoB->Enabled());

  HabilitaEdicaoControles(painel, 1);
  EXPECT_FALSE(edit->ReadOnly());
  EXPECT_TRUE(botao->Enabled());
  EXPECT_FALSE(radioDb->ReadOnly());
  EXPECT_TRUE(radioDb->Enabled());
  EXPECT_FALSE(data->ReadOnly());
  EXPECT_EQ(data->Color(), clWhite);
  EXPECT_TRUE(internoB->Enabled());
}

TEST_F(ControlesTest, AReadOnlyDateEditRefusesTheUsersDate) {
  auto* data = Add<TcxDateEdit>(form);
  data->SetDate(rtl::EncodeDate(2026, 12, 1));
  HabilitaEdicaoControle(data, 0);
  vcl::UserTypeDate(data, rtl::EncodeDate(2026, 12, 24));
  EXPECT_EQ(data->Date(), rtl::EncodeDate(2026, 12, 1));
  HabilitaEdicaoControle(data, 1);
  vcl::UserTypeDate(data, rtl::EncodeDate(2026, 12, 24));
  EXPECT_EQ(data->Date(), rtl::EncodeDate(2026, 12, 24));
}

struct CasoEdicao {
  const char* classe;
  std::function<TControl*(TComponent*)> cria;
  bool age;
  bool mantemTabStop;  // the grid pack's memo
};

TEST_F(ControlesTest, HabilitaEdicaoControleMatchesExactClassesOnly) {
  const std::vector<CasoEdicao> casos = {
      {"TEdit", Fab<TEdit>(), true, false},
      {"TDBEdit", Fab<TDBEdit>(), true, false},
      {"TMemo", Fab<TMemo>(), true, false},
      {"TDBMemo", Fab<TDBMemo>(), true, false},
      {"TcxDateEdit", Fab<TcxDateEdit>(), true, false},
      {"TcxDBDateEdit", Fab<TcxDBDateEdit>(), true, false},
      {"TDBLookupComboBox", Fab<TDBLookupComboBox>(), true, false},
      {"TDBDateEdit", Fab<TDBDateEdit>(), true, false},
      {"TcxDBCalcEdit", Fab<TcxDBCalcEdit>(), true, false},
      {"TDBComboBox", Fab<TDBComboBox>(), true, false},
      {"TcxDBMemo", Fab<TcxDBMemo>(), true, true},
      {"TEditProprio", Fab<TEditProprio>(), false, false},
      {"TMaskEdit", Fab<TMaskEdit>(), false, false},
      {"TcxTextEdit", Fab<TcxTextEdit>(), false, false},
      {"TCheckBox", Fab<TCheckBox>(), false, false},
  };
  for (const CasoEdicao& caso : casos) {
    SCOPED_TRACE(caso.classe);
    auto* c = dynamic_cast<TWinControl*>(caso.cria(form));
    ASSERT_NE(c, nullptr);
    c->SetParent(form);
    c->SetTabStop(true);
    c->SetColor(clYellow);

    HabilitaEdicaoControle(c, 0);
    EXPECT_EQ(SomenteLeitura(c), caso.age);
    EXPECT_EQ(c->Color(), caso.age ? clMenu : clYellow);
    EXPECT_EQ(c->TabStop(), !caso.age || caso.mantemTabStop);
    EXPECT_TRUE(c->Enabled());

    c->SetEnabled(false);
    c->SetTabStop(false);
    HabilitaCampo(c, 5);
    EXPECT_FALSE(SomenteLeitura(c));
    EXPECT_EQ(c->Color(), caso.age ? clWhite : clYellow);
    EXPECT_EQ(c->Enabled(), caso.age && !caso.mantemTabStop);
    EXPECT_EQ(c->TabStop(), caso.age && !caso.mantemTabStop);
  }
}

class DiferimentoTest : public ControlesTest {
 protected:
  DiferimentoTest() {
    Exec(
        "INSERT INTO ZELTA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DIFERIMENTO)"
        " VALUES ('051', 1)");
    Exec(
        "INSERT INTO ZELTA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DIFERIMENTO)"
        " VALUES ('000', 0)");
    Exec("INSERT INTO ZELTA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA) VALUES ('090')");
    tabela.FieldDefs().Add("PERC_DIFERIMENTO", data::ftFloat);
    tabela.CreateDataSet();
    tabela.Append();
    tabela.FieldByName("PERC_DIFERIMENTO")->SetAsFloat(33.33);
    fonte.SetDataSet(&tabela);
    edit = Add<TcxDBCurrencyEdit>(form);
    edit->SetDataSource(&fonte);
    edit->SetDataField("PERC_DIFERIMENTO");
  }
  data::TMemoryTable tabela;
  data::TDataSource fonte;
  TcxDBCurrencyEdit* edit = nullptr;
};

TEST_F(DiferimentoTest, FlagFromTheTaxSituation) {
  struct Caso {
    const char* codigo;
    int flag;
    bool habilitado;
  };
  for (const Caso& caso :
       {Caso{"051", -1, true}, Caso{"000", -1, false}, Caso{"090", -1, false},
        Caso{"999", -1, false}, Caso{"000", 1, true}, Caso{"", -1, false}, Caso{"051", 0, false}}) {
    SCOPED_TRACE(std::string(caso.codigo) + " " + std::to_string(caso.flag));
    tabela.FieldByName("PERC_DIFERIMENTO")->SetAsFloat(33.33);
    HabilitaCampoDiferimento(caso.codigo, edit, caso.flag);
    EXPECT_EQ(edit->Enabled(), caso.habilitado);
    EXPECT_EQ(edit->Color(), caso.habilitado ? clWhite : clMenu);
    EXPECT_DOUBLE_EQ(tabela.FieldByName("PERC_DIFERIMENTO")->AsFloat(),
                     caso.habilitado ? 33.33 : 0.0);
  }
}

TEST_F(ControlesTest, FocaControleShowsTheSheetsOnTheWay) {
  auto* paginas = Add<TPageControl>(form);
  auto* aba1 = new TTabSheet(form);
  aba1->SetPageControl(paginas);
  auto* aba2 = new TTabSheet(form);
  aba2->SetPageControl(paginas);
  auto* painel = Add<TPanel>(aba2);
  auto* edit = Add<TEdit>(painel);
  edit->SetTabStop(true);
  Add<TEdit>(aba1)->SetTabStop(true);
  paginas->SetActivePage(aba1);
  form->Show();

  FocaControle(edit);
  EXPECT_EQ(paginas->ActivePage(), aba2);
  EXPECT_EQ(form->ActiveControl(), edit);
}

TEST_F(ControlesTest, OrganizaToolBarPlacesByTag) {
  auto* barra = Add<TToolBar>(form);
  auto botao = [&](int tag, int largura, bool visivel = true) {
    auto* b = Add<TSpeedButton>(barra);
    b->SetTag(tag);
    b->SetWidth(largura);
    b->SetVisible(visivel);
    return b;
  };
  auto* b0 = botao(0, 50);
  auto* b2 = botao(2, 70);
  auto* b1 = botao(1, 60);
  auto* oculto = botao(3, 40, false);
  auto* repetido = botao(1, 30);
  auto* foraDaFaixa = botao(9, 20);
  b2->SetLeft(0);
  foraDaFaixa->SetLeft(0);

  OrganizaToolBar(barra);
  EXPECT_EQ(b0->Left(), 0);
  EXPECT_EQ(b1->Left(), 50);
  EXPECT_EQ(b2->Left(), 110);
  EXPECT_FALSE(oculto->Visible());
  // Only the first control with a tag is placed; the second and those beyond the
  // range follow the bar's own packing after the placed ones.
  std::vector<TControl*> ordem = barra->Ordered();
  ASSERT_GE(ordem.size(), 3u);
  EXPECT_EQ(ordem[0], b0);
  EXPECT_EQ(ordem[1], b1);
  EXPECT_EQ(ordem[2], b2);
  (void)repetido;
}

TEST_F(ControlesTest, FechaQueriesClosesOnlyTheWindowsOpenQueries) {
  auto* qa = Own<data::TQuery>(form, "Q_A", "TQuery", &db());
  auto* qb = Own<data::TQuery>(form, "Q_B", "TQuery", &db());
  auto* qc = Own<data::TQuery>(form, "Q_C", "TQuery", &db());
  data::TQuery deOutro(&db());
  for (data::TQuery* q : {qa, qb, &deOutro}) {
    q->SetSQLText("SELECT 1 AS UM FROM DUAL");
    q->Open();
  }
  qc->SetSQLText("SELECT 1 AS UM FROM DUAL");
  Add<TEdit>(form);

  FechaQueries(form);
  EXPECT_FALSE(qa->Active());
  EXPECT_FALSE(qb->Active());
  EXPECT_FALSE(qc->Active());
  EXPECT_TRUE(deOutro.Active());
}

TEST_F(ControlesTest, ReabreMantendoPosicaoReturnsToTheRecord) {
  LimpaClausulaIn(50);
  for (int n : {10, 20, 30, 40}) InsereClausulaIn(50, n);
  data::TQuery q(&db());
  q.SetSQLText("SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 50 ORDER BY NUMERO");
  q.Open();
  q.MoveBy(2);
  ASSERT_EQ(q.FieldByName("NUMERO")->AsInteger(), 30);

  Exec("UPDATE ZELTA.CLAUSULA_IN SET NUMERO = 31 WHERE CHAVE = 50 AND NUMERO = 30");
  ReabreMantendoPosicao(q, "");
  EXPECT_TRUE(q.Active());
  EXPECT_EQ(q.RecNo(), 3);
  EXPECT_EQ(q.FieldByName("NUMERO")->AsInteger(), 31);

  // The record's place is gone: the reopened query stays on its first row.
  q.Last();
  Exec("DELETE FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 50 AND NUMERO > 20");
  ReabreMantendoPosicao(q, "");
  EXPECT_EQ(q.RecNo(), 1);

  Exec("DELETE FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 50");
  ReabreMantendoPosicao(q, "");
  EXPECT_TRUE(q.IsEmpty());
}

TEST_F(ControlesTest, ReabreMantendoPosicaoLetsReopenErrorsThrough) {
  data::TQuery q(&db());
  q.SetSQLText("SELECT 1 AS UM FROM DUAL");
  q.Open();
  q.SQL()[0] = "SELECT UM FROM TABELA_QUE_NAO_EXISTE";
  EXPECT_THROW(ReabreMantendoPosicao(q, ""), data::EDatabaseError);
}

class RegistroAlteradoTest : public ::testing::Test {
 protected:
  RegistroAlteradoTest() {
    t.FieldDefs().Add("NOME", data::ftString, 30);
    t.FieldDefs().Add("QTDE", data::ftInteger);
    t.FieldDefs().Add("OBS", data::ftMemo);
    t.CreateDataSet();
    t.Append();
    t.FieldByName("NOME")->SetAsString("A");
    t.FieldByName("QTDE")->SetAsInteger(1);
    t.FieldByName("OBS")->SetAsString("obs");
    t.Post();
  }
  data::TMemoryTable t;
};

TEST_F(RegistroAlteradoTest, Cases) {
  EXPECT_FALSE(RegistroAlterado(nullptr));
  EXPECT_FALSE(RegistroAlterado(&t));  // browse

  struct Caso {
    const char* descricao;
    std::function<void(data::TDataSet&)> prepara;
    bool alterado;
  };
  const std::vector<Caso> casos = {
      {"edit, nothing assigned", [](data::TDataSet& d) { d.Edit(); }, false},
      {"edit, same text assigned",
       [](data::TDataSet& d) {
         d.Edit();
         d.FieldByName("NOME")->SetAsString("A");
       },
       false},
      {"edit, text changed",
       [](data::TDataSet& d) {
         d.Edit();
         d.FieldByName("QTDE")->SetAsInteger(2);
       },
       true},
      {"edit, only the memo assigned",
       [](data::TDataSet& d) {
         d.Edit();
         d.FieldByName("OBS")->SetAsString("obs");
       },
       true},
      {"insert, all null", [](data::TDataSet& d) { d.Append(); }, false},
      {"insert, one value",
       [](data::TDataSet& d) {
         d.Append();
         d.FieldByName("QTDE")->SetAsInteger(0);
       },
       true},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.descricao);
    caso.prepara(t);
    EXPECT_EQ(RegistroAlterado(&t), caso.alterado);
    t.Cancel();
  }

  t.Close();
  EXPECT_FALSE(RegistroAlterado(&t));
  t.Open();
  t.EmptyTable();
  EXPECT_FALSE(RegistroAlterado(&t));
}

TEST_F(ControlesTest, SubstituiTextoSQLPutsProgramTextIntoMarkers) {
  LimpaClausulaIn(51);
  InsereClausulaIn(51, 7);
  data::TQuery q(&db());
  q.SQL().Add("SELECT /*NOME_CAMPO*/ AS VALOR");
  q.SQL().Add("FROM ZELTA.CLAUSULA_IN WHERE CHAVE = /*CHAVE*/ AND /*NOME_CAMPO*/ IS NOT NULL");
  SubstituiTextoSQL(q, "/*NOME_CAMPO*/", "NUMERO");
  SubstituiTextoSQL(q, "/*CHAVE*/", "51");
  EXPECT_EQ(q.SQL()[0], "SELECT NUMERO AS VALOR");
  EXPECT_EQ(q.SQL()[1], "FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 51 AND NUMERO IS NOT NULL");
  q.Open();
  EXPECT_EQ(q.FieldByName("VALOR")->AsInteger(), 7);
}

struct CasoTrecho {
  const char* descricao;
  std::string sql;
  std::vector<std::string> nomes;
  bool ativa;
  std::string esperado;
  std::vector<std::pair<std::string, int>> params;
  std::vector<std::int64_t> linhas;  // NUMERO of the rows the statement returns
};

TEST_F(ControlesTest, AtivaTrechoSQLTable) {
  LimpaClausulaIn(52);
  for (int n : {1, 5, 9}) InsereClausulaIn(52, n);
  const std::string base = "SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = :CHAVE\n";
  const std::string fim = "ORDER BY NUMERO\n";
  const std::vector<CasoTrecho> casos = {
      {"activating an inactive fragment",
       base + "/*MIN(R) AND NUMERO >= ::MINIMO MIN(R)*/\n" + fim,
       {"MIN"},
       true,
       base + "/*MIN(I)*/ AND NUMERO >= :MINIMO /*MIN(F)*/\n" + fim,
       {{"CHAVE", 52}, {"MINIMO", 5}},
       {5, 9}},
      {"deactivating an active fragment",
       base + "/*MIN(I)*/ AND NUMERO >= :MINIMO /*MIN(F)*/\n" + fim,
       {"MIN"},
       false,
       base + "/*MIN(R) AND NUMERO >= ::MINIMO MIN(R)*/\n" + fim,
       {{"CHAVE", 52}},
       {1, 5, 9}},
      {"a fragment written twice: both switch",
       base + "/*F(R) AND NUMERO >= ::A F(R)*/\n/*F(R) AND NUMERO <= ::B F(R)*/\n" + fim,
       {"F"},
       true,
       base + "/*F(I)*/ AND NUMERO >= :A /*F(F)*/\n/*F(I)*/ AND NUMERO <= :B /*F(F)*/\n" + fim,
       {{"CHAVE", 52}, {"A", 2}, {"B", 8}},
       {5}},
      {"several names, one of them absent",
       base + "/*X(R) AND NUMERO > ::X X(R)*/\n/*Y(R) AND NUMERO < ::Y Y(R)*/\n" + fim,
       {"Y", "NADA"},
       true,
       base + "/*X(R) AND NUMERO > ::X X(R)*/\n/*Y(I)*/ AND NUMERO < :Y /*Y(F)*/\n" + fim,
       {{"CHAVE", 52}, {"Y", 9}},
       {1, 5}},
      {"a name that does not occur: unchanged",
       base + "/*MIN(R) AND NUMERO >= ::MINIMO MIN(R)*/\n" + fim,
       {"MAX"},
       true,
       base + "/*MIN(R) AND NUMERO >= ::MINIMO MIN(R)*/\n" + fim,
       {{"CHAVE", 52}},
       {1, 5, 9}},
      {"activating what is active already: unchanged",
       base + "/*MIN(I)*/ AND NUMERO >= :MINIMO /*MIN(F)*/\n" + fim,
       {"MIN"},
       true,
       base + "/*MIN(I)*/ AND NUMERO >= :MINIMO /*MIN(F)*/\n" + fim,
       {{"CHAVE", 52}, {"MINIMO", 9}},
       {9}},
  };
  for (const CasoTrecho& caso : casos) {
    SCOPED_TRACE(caso.descricao);
    data::TQuery q(&db());
    q.SetSQLText(caso.sql);
    AtivaTrechoSQL(q, caso.nomes, caso.ativa);
    EXPECT_EQ(q.SQL().Text(), caso.esperado);
    EXPECT_EQ(q.ParamCount(), static_cast<int>(caso.params.size()));
    for (const auto& [nome, valor] : caso.params) q.ParamByName(nome)->SetAsInteger(valor);
    q.Open();
    std::vector<std::int64_t> linhas;
    for (; !q.Eof(); q.Next()) linhas.push_back(q.FieldByName("NUMERO")->AsInteger());
    EXPECT_EQ(linhas, caso.linhas);
  }
}

TEST_F(ControlesTest, AtivaTrechoSQLClosesTheQueryAndRefusesAnEndBeforeItsStart) {
  data::TQuery q(&db());
  q.SetSQLText("SELECT 1 AS UM FROM DUAL");
  q.Open();
  AtivaTrechoSQL(q, {"NADA"}, true);
  EXPECT_FALSE(q.Active());

  const std::string torto = "SELECT 1 AS UM FROM DUAL /* Z(R)*/\n/*Z(R) AND 1 = 1 */\n";
  q.SetSQLText(torto);
  EXPECT_THROW(AtivaTrechoSQL(q, {"Z"}, true), rtl::Exception);
  EXPECT_EQ(q.SQL().Text(), torto);
}

TEST(PermiteImpressaoTest, AlwaysAllowed) {
  EXPECT_TRUE(PermiteImpressao("print", "F_Nota_Faturada"));
  EXPECT_TRUE(PermiteImpressao("", ""));
}

}  // namespace
