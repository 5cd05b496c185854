// The automatic entry-tax rules: the best rule of each tax by priority, the lowest id among
// rules of the same priority, the validity by whole days, a selector left empty against one
// set to 0, the missing rule table read as "no rule" and every other failure raised; the
// statement and the choice over rows in memory agree on every combination tried.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "hostdb/Demo.h"
#include "hostdb/StandIns.h"
#include "hostdb/standins/Sql.h"
#include "inbound/detail/U_RegraImpostoEntrada.h"
#include "platform/data/DBTables.h"
#include "tests/support/HostDatabase.h"

namespace {

using rtl::EncodeDate;
using rtl::EncodeDateTime;
using rtl::Variant;

constexpr std::int64_t kCategoria = 9101;
constexpr std::int64_t kOutraCategoria = 9102;
constexpr std::int64_t kNcm = 55;
constexpr std::int64_t kEntidade = 9;

Variant Opcional(std::optional<std::int64_t> v) {
  return v ? Variant(*v) : Variant();
}
std::int64_t Id(const TRetornaRegra& r) {
  return r.empty() ? -1 : r[0].AsInteger();
}

class RegraImpostoEntradaTest : public testsupport::HostDatabaseTest {
 protected:
  RegraImpostoEntradaTest() {
    for (std::int64_t c : {kCategoria, kOutraCategoria})
      Exec(
          "INSERT INTO ZELTA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA,"
          " DESCRICAO) VALUES (:C, 'COMPRA DE INSUMOS')",
          {{"C", c}});
  }
  std::int64_t Exec(const std::string& sql, hostdb::Binds b = {}) {
    return hostdb::Exec(db(), sql, b);
  }
  void Limpa() {
    Exec("DELETE FROM ZELTA_FIS.PARAMETRO_IMP_ENT_ICMS");
    Exec("DELETE FROM ZELTA_FIS.PARAMETRO_IMP_ENT_IPI");
    Exec("DELETE FROM ZELTA_FIS.PARAMETRO_IMP_ENT_PISCOFINS");
  }
  struct Icms {
    std::int64_t id;
    std::optional<std::int64_t> natureza, enquadramento, ncm;
    std::int64_t categoria = kCategoria;
    const char* ufOrigem = "RS";
    Variant inicio = Variant(), fim = Variant();
  };
  void Insere(const Icms& r) {
    Exec(
        "INSERT INTO ZELTA_FIS.PARAMETRO_IMP_ENT_ICMS (ID_PARAMETRO_IMP_ENT_ICMS,"
        " SEQUENCIAL_CATEGORIA_ENTRADA, UF_ORIGEM, UF_DESTINO, NATUREZA_ESTABELECIMENTO,"
        " ENQUADRAMENTO_ESTABELECIMENTO, ID_CLASSIFICACAO_FISCAL, DATA_INICIAL, DATA_FINAL,"
        " CODIGO_NATUREZA_OPERACAO, CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA, USUARIO_CRIACAO,"
        " DATA_CRIACAO) VALUES (:I, :C, :UO, 'RS', :N, :E, :F, :DI, :DF, 1101, '000', 12,"
        " 'FISCAL', :DC)",
        {{"I", r.id},
         {"C", r.categoria},
         {"UO", r.ufOrigem},
         {"N", Opcional(r.natureza)},
         {"E", Opcional(r.enquadramento)},
         {"F", Opcional(r.ncm)},
         {"DI", r.inicio},
         {"DF", r.fim},
         {"DC", EncodeDate(2026, 1, 5)}});
  }
  struct Ipi {
    std::int64_t id;
    std::optional<std::int64_t> ncm, entidade;
    Variant inicio = Variant(), fim = Variant();
  };
  void Insere(const Ipi& r) {
    Exec(
        "INSERT INTO ZELTA_FIS.PARAMETRO_IMP_ENT_IPI (ID_PARAMETRO_IMP_ENT_IPI,"
        " SEQUENCIAL_CATEGORIA_ENTRADA, ID_ENTIDADE, ID_CLASSIFICACAO_FISCAL, DATA_INICIAL,"
        " DATA_FINAL, CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA) VALUES (:I, :C, :E, :F, :DI, :DF,"
        " '000', 5)",
        {{"I", r.id},
         {"C", kCategoria},
         {"E", Opcional(r.entidade)},
         {"F", Opcional(r.ncm)},
         {"DI", r.inicio},
         {"DF", r.fim}});
  }
  struct PisCofins {
    std::int64_t id;
    std::optional<std::int64_t> ncm, enquadramento, entidade;
    Variant inicio = Variant(), fim = Variant();
  };
  void Insere(const PisCofins& r) {
    Exec(
        "INSERT INTO ZELTA_FIS.PARAMETRO_IMP_ENT_PISCOFINS (ID_PARAMETRO_IMP_ENT_PISCOFINS,"
        " SEQUENCIAL_CATEGORIA_ENTRADA, ENQUADRAMENTO_ESTABELECIMENTO, ID_ENTIDADE,"
        " ID_CLASSIFICACAO_FISCAL, DATA_INICIAL, DATA_FINAL, CODIGO_SITUACAO_TRIBUTARIA,"
        " ALIQUOTA_PIS, ALIQUOTA_COFINS) VALUES (:I, :C, :Q, :E, :F, :DI, :DF, '50', 1.65, 7.6)",
        {{"I", r.id},
         {"C", kCategoria},
         {"Q", Opcional(r.enquadramento)},
         {"E", Opcional(r.entidade)},
         {"F", Opcional(r.ncm)},
         {"DI", r.inicio},
         {"DF", r.fim}});
  }
  // Every rule row of a table, each in the order a found lookup returns it.
  std::vector<TRetornaRegra> Linhas(const std::string& tabela, const std::string& colunas,
                                    std::size_t n) {
    data::TQuery q(&db());
    q.SetSQLText("SELECT " + colunas + " FROM " + tabela);
    q.Open();
    std::vector<TRetornaRegra> r;
    for (; !q.Eof(); q.Next()) {
      TRetornaRegra l;
      for (int i = 0; i < q.FieldCount(); ++i) l.push_back(q.Fields()[i]->Value());
      EXPECT_EQ(l.size(), n);
      r.push_back(l);
    }
    return r;
  }
  std::vector<TRetornaRegra> LinhasIcms() {
    return Linhas("ZELTA_FIS.PARAMETRO_IMP_ENT_ICMS", kSelectRegraIcms, kColunasRegraIcms);
  }
  std::vector<TRetornaRegra> LinhasIpi() {
    return Linhas("ZELTA_FIS.PARAMETRO_IMP_ENT_IPI", kSelectRegraIpi, kColunasRegraIpi);
  }
  std::vector<TRetornaRegra> LinhasPisCofins() {
    return Linhas("ZELTA_FIS.PARAMETRO_IMP_ENT_PISCOFINS", kSelectRegraPisCofins,
                  kColunasRegraPisCofins);
  }
  TRetornaRegra Icms_(std::int64_t natureza, std::int64_t enquadramento, std::int64_t ncm,
                      rtl::TDateTime entrada = Entrada(), std::int64_t categoria = kCategoria,
                      const char* ufOrigem = "RS") {
    return RetornaRegraIcms(db(), categoria, ufOrigem, "RS", natureza, enquadramento, ncm, entrada);
  }
  static rtl::TDateTime Entrada() { return EncodeDateTime(2026, 3, 16, 10, 0, 0); }
};

// One ICMS rule of each priority for a manufacturer (2) of enquadramento 1 and NCM 55; each
// row leaves out the rules before it, so the next priority is the best one left.
TEST_F(RegraImpostoEntradaTest, IcmsTakesTheBestPriorityLeft) {
  const std::vector<Icms> regras = {{101, 2, 1, kNcm},
                                    {102, 2, 1, std::nullopt},
                                    {103, 2, std::nullopt, kNcm},
                                    {104, std::nullopt, 1, kNcm},
                                    {105, 2, 0, 0},
                                    {106, 0, std::nullopt, kNcm},
                                    {107, std::nullopt, 1, 0},
                                    {108, std::nullopt, std::nullopt, std::nullopt}};
  for (std::size_t primeira = 0; primeira <= regras.size(); ++primeira) {
    SCOPED_TRACE(primeira);
    Limpa();
    for (std::size_t i = primeira; i < regras.size(); ++i) Insere(regras[i]);
    const TRetornaRegra r = Icms_(2, 1, kNcm);
    if (primeira == regras.size()) {
      EXPECT_EQ(r, TRetornaRegra{Variant(std::int64_t{0})});
      EXPECT_FALSE(RegraEncontrada(r));
      continue;
    }
    EXPECT_EQ(Id(r), regras[primeira].id);
    ASSERT_EQ(r.size(), kColunasRegraIcms);
    EXPECT_TRUE(RegraEncontrada(r));
    EXPECT_EQ(r[regraicms::CST].AsString(), "000");
    EXPECT_EQ(r[regraicms::ALIQUOTA].AsFloat(), 12);
    EXPECT_EQ(r[16].AsString(), "FISCAL");  // the audit columns follow the rates
    // The row chosen counts at the priority the staircase says.
    for (const TRetornaRegra& l : LinhasIcms())
      if (l[0] == r[0]) {
        EXPECT_EQ(PrioridadeRegraIcms(l, kCategoria, "RS", "RS", 2, 1, kNcm, Entrada()),
                  static_cast<int>(primeira + 1));
      }
  }
}

// Category and states select before anything else; another category has no rule.
TEST_F(RegraImpostoEntradaTest, IcmsOfAnotherCategoryOrStateIsNoRule) {
  Insere(Icms{201, std::nullopt, std::nullopt, std::nullopt});
  Insere(Icms{202, std::nullopt, std::nullopt, std::nullopt, kCategoria, "SP"});
  EXPECT_EQ(Id(Icms_(2, 1, kNcm)), 201);
  EXPECT_EQ(Id(Icms_(2, 1, kNcm, Entrada(), kCategoria, "SP")), 202);
  EXPECT_EQ(Icms_(2, 1, kNcm, Entrada(), kOutraCategoria), TRetornaRegra{Variant(0)});
  EXPECT_EQ(Icms_(2, 1, kNcm, Entrada(), kCategoria, "PR"), TRetornaRegra{Variant(0)});
}

// A nature of 0 and an empty one are both "not informed" (priorities 4, 6, 7, 8); only the 0
// equals a given nature of 0 (priorities 1, 2, 3, 5). Seen through the priority each row
// gets, and through the lookup when both rows compete.
TEST_F(RegraImpostoEntradaTest, IcmsNatureZeroAgainstEmpty) {
  struct Caso {
    std::optional<std::int64_t> enquadramento, ncm;
    std::int64_t naturezaDada;
    int prioridadeZero, prioridadeVazia;
  } const casos[] = {
      // Given nature 2: both rows are "not informed".
      {1, kNcm, 2, 4, 4},
      {std::nullopt, kNcm, 2, 6, 6},
      {1, std::nullopt, 2, 7, 7},
      {std::nullopt, std::nullopt, 2, 8, 8},
      // Given nature 0: the row with 0 also equals it, and counts at the better priority.
      {1, kNcm, 0, 1, 4},
      {1, std::nullopt, 0, 2, 7},
      {std::nullopt, kNcm, 0, 3, 6},
      {std::nullopt, std::nullopt, 0, 5, 8},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(::testing::Message()
                 << "natureza " << c.naturezaDada << " prioridade " << c.prioridadeZero);
    Limpa();
    // The empty nature has the lower id: it wins a tie, so a win of the 0 is its priority.
    Insere(Icms{301, std::nullopt, c.enquadramento, c.ncm});
    Insere(Icms{302, 0, c.enquadramento, c.ncm});
    const std::vector<TRetornaRegra> linhas = LinhasIcms();
    ASSERT_EQ(linhas.size(), 2u);
    for (const TRetornaRegra& l : linhas) {
      const int esperada = l[0].AsInteger() == 302 ? c.prioridadeZero : c.prioridadeVazia;
      EXPECT_EQ(PrioridadeRegraIcms(l, kCategoria, "RS", "RS", c.naturezaDada, 1, kNcm, Entrada()),
                esperada)
          << l[0].AsInteger();
    }
    const std::int64_t vencedora = c.prioridadeZero < c.prioridadeVazia ? 302 : 301;
    EXPECT_EQ(Id(Icms_(c.naturezaDada, 1, kNcm)), vencedora);
  }
}

// Several rules at the same best priority: the lowest id, whatever the order they were kept.
TEST_F(RegraImpostoEntradaTest, TiesGoToTheLowestId) {
  for (std::int64_t id : {409, 403, 407}) Insere(Icms{id, std::nullopt, 1, kNcm});
  Insere(Icms{401, std::nullopt, std::nullopt, std::nullopt});
  EXPECT_EQ(Id(Icms_(2, 1, kNcm)), 403);
  EXPECT_EQ(Id(EscolheRegraIcms(LinhasIcms(), kCategoria, "RS", "RS", 2, 1, kNcm, Entrada())), 403);
  for (std::int64_t id : {509, 503}) Insere(Ipi{id, kNcm, std::nullopt});
  EXPECT_EQ(Id(RetornaRegraIpi(db(), kCategoria, kNcm, kEntidade, Entrada())), 503);
  for (std::int64_t id : {609, 603})
    Insere(PisCofins{id, std::nullopt, std::nullopt, std::nullopt});
  EXPECT_EQ(Id(RetornaRegraPisCofins(db(), kCategoria, kNcm, 1, kEntidade, Entrada())), 603);
}

// IPI: the NCM and the supplier, the NCM alone, then a rule without NCM.
TEST_F(RegraImpostoEntradaTest, IpiPriorities) {
  // A supplier's rule of the NCM also counts, for any other supplier, at the NCM's priority:
  // the wider rule keeps the lower id, so the others get it.
  Insere(Ipi{701, kNcm, std::nullopt});
  Insere(Ipi{702, kNcm, kEntidade});
  Insere(Ipi{703, std::nullopt, std::nullopt});
  Insere(Ipi{704, 56, std::nullopt});
  struct Caso {
    std::int64_t ncm, entidade, esperada;
  } const casos[] = {
      {kNcm, kEntidade, 702},  // priority 1
      {kNcm, 8, 701},          // another supplier: the NCM for any supplier (2)
      {57, kEntidade, 703},    // an NCM without rules: the rule without NCM (3)
      {56, kEntidade, 704},    // the other NCM's rule, any supplier (2)
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.esperada);
    const TRetornaRegra r = RetornaRegraIpi(db(), kCategoria, c.ncm, c.entidade, Entrada());
    EXPECT_EQ(Id(r), c.esperada);
    EXPECT_EQ(r.size(), kColunasRegraIpi);
    EXPECT_EQ(r[regraipi::ALIQUOTA].AsFloat(), 5);
  }
  Exec("DELETE FROM ZELTA_FIS.PARAMETRO_IMP_ENT_IPI WHERE ID_PARAMETRO_IMP_ENT_IPI IN (701, 702)");
  EXPECT_EQ(Id(RetornaRegraIpi(db(), kCategoria, kNcm, kEntidade, Entrada())), 703);
  EXPECT_EQ(RetornaRegraIpi(db(), kOutraCategoria, kNcm, kEntidade, Entrada()),
            TRetornaRegra{Variant(0)});
}

// PIS/COFINS: NCM, enquadramento and supplier; NCM and enquadramento without supplier; NCM
// and supplier without enquadramento; the NCM alone; no NCM.
TEST_F(RegraImpostoEntradaTest, PisCofinsPriorities) {
  const std::vector<PisCofins> regras = {{801, kNcm, 1, kEntidade},
                                         {802, kNcm, 1, std::nullopt},
                                         {803, kNcm, std::nullopt, kEntidade},
                                         {804, kNcm, 2, 8},
                                         {805, std::nullopt, 3, 8}};
  for (std::size_t primeira = 0; primeira <= regras.size(); ++primeira) {
    SCOPED_TRACE(primeira);
    Limpa();
    for (std::size_t i = primeira; i < regras.size(); ++i) Insere(regras[i]);
    const TRetornaRegra r = RetornaRegraPisCofins(db(), kCategoria, kNcm, 1, kEntidade, Entrada());
    const std::int64_t esperada = primeira == regras.size() ? 0 : regras[primeira].id;
    EXPECT_EQ(Id(r), esperada);
    if (esperada) {
      ASSERT_EQ(r.size(), kColunasRegraPisCofins);
      EXPECT_EQ(r[regrapiscofins::ALIQUOTA_PIS].AsFloat(), 1.65);
      EXPECT_EQ(r[regrapiscofins::ALIQUOTA_COFINS].AsFloat(), 7.6);
    }
  }
  // Without a supplier (entity 0) a rule with none counts as equal at the first priority.
  Limpa();
  Insere(PisCofins{811, kNcm, std::nullopt, std::nullopt});
  Insere(PisCofins{812, kNcm, 1, std::nullopt});
  EXPECT_EQ(Id(RetornaRegraPisCofins(db(), kCategoria, kNcm, 1, 0, Entrada())), 812);
  for (const TRetornaRegra& l : LinhasPisCofins())
    EXPECT_EQ(PrioridadeRegraPisCofins(l, kCategoria, kNcm, 1, 0, Entrada()),
              l[0].AsInteger() == 812 ? 1 : 4);
}

// Whole days: a rule that ends on the entry day applies, one that starts the next day does
// not, and an entry in the evening of the start day applies, for each tax.
TEST_F(RegraImpostoEntradaTest, ValidityByWholeDays) {
  const rtl::TDateTime dia = EncodeDate(2026, 3, 16);
  struct Caso {
    const char* nome;
    Variant inicio, fim;
    rtl::TDateTime entrada;
    bool vale;
  } const casos[] = {
      {"termina no dia da entrada", Variant(dia - 10), Variant(dia), dia + 0.75, true},
      {"terminou na véspera", Variant(dia - 10), Variant(dia - 1 + 0.99), dia + 0.01, false},
      {"começa no dia seguinte", Variant(dia + 1), Variant(), dia + 0.99, false},
      {"entrada à noite do dia do início", Variant(dia + 0.9), Variant(), dia + 0.8125, true},
      {"sem datas", Variant(), Variant(), dia, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Limpa();
    Insere(Icms{901, std::nullopt, std::nullopt, std::nullopt, kCategoria, "RS", c.inicio, c.fim});
    Insere(Ipi{902, std::nullopt, std::nullopt, c.inicio, c.fim});
    Insere(PisCofins{903, std::nullopt, std::nullopt, std::nullopt, c.inicio, c.fim});
    EXPECT_EQ(Id(Icms_(2, 1, kNcm, c.entrada)), c.vale ? 901 : 0);
    EXPECT_EQ(Id(RetornaRegraIpi(db(), kCategoria, kNcm, kEntidade, c.entrada)), c.vale ? 902 : 0);
    EXPECT_EQ(Id(RetornaRegraPisCofins(db(), kCategoria, kNcm, 1, kEntidade, c.entrada)),
              c.vale ? 903 : 0);
    EXPECT_EQ(Id(EscolheRegraIcms(LinhasIcms(), kCategoria, "RS", "RS", 2, 1, kNcm, c.entrada)),
              c.vale ? 901 : 0);
    EXPECT_EQ(Id(EscolheRegraIpi(LinhasIpi(), kCategoria, kNcm, kEntidade, c.entrada)),
              c.vale ? 902 : 0);
    EXPECT_EQ(
        Id(EscolheRegraPisCofins(LinhasPisCofins(), kCategoria, kNcm, 1, kEntidade, c.entrada)),
        c.vale ? 903 : 0);
  }
}

// The statement and the choice over rows in memory pick the same rule for every item over a
// set of rules of every shape (empty and 0 selectors, other values, other categories).
TEST_F(RegraImpostoEntradaTest, StatementAndRowsAgree) {
  std::int64_t id = 1000;
  const std::optional<std::int64_t> valores[] = {std::nullopt, 0, 1, 2};
  for (auto n : valores)
    for (auto e : valores)
      for (auto f : {std::optional<std::int64_t>(), std::optional<std::int64_t>(0),
                     std::optional<std::int64_t>(kNcm), std::optional<std::int64_t>(56)}) {
        // Ids that do not follow the priorities, so the order of the rows proves nothing.
        Insere(Icms{id + (id * 7919) % 211, n, e, f, id % 5 == 0 ? kOutraCategoria : kCategoria});
        Insere(Ipi{id, f, n});
        Insere(PisCofins{id, f, e, n});
        ++id;
      }
  const auto icms = LinhasIcms();
  const auto ipi = LinhasIpi();
  const auto pis = LinhasPisCofins();
  for (std::int64_t n : {0, 1, 2, 3})
    for (std::int64_t e : {0, 1, 2})
      for (std::int64_t f : {0, static_cast<int>(kNcm), 56, 57}) {
        SCOPED_TRACE(::testing::Message() << n << " " << e << " " << f);
        EXPECT_EQ(Id(Icms_(n, e, f)),
                  Id(EscolheRegraIcms(icms, kCategoria, "RS", "RS", n, e, f, Entrada())));
        EXPECT_EQ(Id(RetornaRegraIpi(db(), kCategoria, f, n, Entrada())),
                  Id(EscolheRegraIpi(ipi, kCategoria, f, n, Entrada())));
        EXPECT_EQ(Id(RetornaRegraPisCofins(db(), kCategoria, f, e, n, Entrada())),
                  Id(EscolheRegraPisCofins(pis, kCategoria, f, e, n, Entrada())));
      }
}

// A rule table that does not exist is no rule; any other failure of the statement reaches the
// caller instead of passing for "no rule".
TEST_F(RegraImpostoEntradaTest, MissingTableIsNoRuleOtherErrorsAreRaised) {
  Insere(Icms{1, std::nullopt, std::nullopt, std::nullopt});
  Insere(Ipi{1, std::nullopt, std::nullopt});
  Insere(PisCofins{1, std::nullopt, std::nullopt, std::nullopt});
  struct Caso {
    const char* tabela;
    const char* coluna;
    std::function<TRetornaRegra()> busca;
  } const casos[] = {
      {"ZELTA_FIS.PARAMETRO_IMP_ENT_ICMS", "ALIQUOTA_ORIGEM", [&] { return Icms_(2, 1, kNcm); }},
      {"ZELTA_FIS.PARAMETRO_IMP_ENT_IPI", "DEBITA_IPI",
       [&] { return RetornaRegraIpi(db(), kCategoria, kNcm, kEntidade, Entrada()); }},
      {"ZELTA_FIS.PARAMETRO_IMP_ENT_PISCOFINS", "CREDITA_COFINS",
       [&] { return RetornaRegraPisCofins(db(), kCategoria, kNcm, 1, kEntidade, Entrada()); }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tabela);
    EXPECT_EQ(Id(c.busca()), 1);
    db().Execute(std::string("ALTER TABLE ") + c.tabela + " DROP COLUMN " + c.coluna);
    EXPECT_THROW(c.busca(), data::EDatabaseError);
    db().Execute(std::string("DROP TABLE ") + c.tabela);
    EXPECT_EQ(c.busca(), TRetornaRegra{Variant(0)});
  }
}

// The switch of the automatic rules and its start day, as every caller applies them.
TEST_F(RegraImpostoEntradaTest, AutomaticRulesFromTheirStartDay) {
  Exec("DELETE FROM ZELTA.CONFIG_ZELTA");
  Exec("INSERT INTO ZELTA.CONFIG_ZELTA (INICIO_IMPOSTO_ENTRADA_AUTO) VALUES (NULL)");
  EXPECT_FALSE(ImpostoEntradaAutomatico(db()));
  EXPECT_EQ(InicioImpostoEntradaAutomatico(db()).AsDateTime(), rtl::TDateTime());
  EXPECT_FALSE(UsaImpostoEntradaAutomatico(db(), Entrada()));

  Exec("UPDATE ZELTA.CONFIG_ZELTA SET INICIO_IMPOSTO_ENTRADA_AUTO = :D",
       {{"D", EncodeDateTime(2026, 3, 16, 18, 0, 0)}});
  EXPECT_TRUE(ImpostoEntradaAutomatico(db()));
  EXPECT_EQ(InicioImpostoEntradaAutomatico(db()).AsDateTime(),
            EncodeDateTime(2026, 3, 16, 18, 0, 0));
  EXPECT_TRUE(UsaImpostoEntradaAutomatico(db(), EncodeDateTime(2026, 3, 16, 8, 0, 0)));
  EXPECT_FALSE(UsaImpostoEntradaAutomatico(db(), EncodeDateTime(2026, 3, 15, 23, 0, 0)));

  Exec("DELETE FROM ZELTA.CONFIG_ZELTA");
  EXPECT_FALSE(ImpostoEntradaAutomatico(db()));
  EXPECT_TRUE(InicioImpostoEntradaAutomatico(db()).IsNull());
  EXPECT_FALSE(UsaImpostoEntradaAutomatico(db(), Entrada()));
}

// The demo's purchase category: an item of the boxes with their NCM, from the demo's supplier
// or from the manufacturer of São Paulo, and the gloves without rules of their NCM.
class RegraImpostoEntradaDemoTest : public testsupport::DemoDatabaseTest {};

TEST_F(RegraImpostoEntradaDemoTest, DemoRulesQualifyAtSeveralPriorities) {
  data::TDatabase& b = db();
  const rtl::TDateTime hoje = rtl::DateOf(b.Now()) + 0.4;
  const std::int64_t entidade = hostdb::Scalar(b,
                                               "SELECT ID_ENTIDADE FROM ZELTA_MAT.FORNECEDOR"
                                               " WHERE CODIGO_FORNECEDOR = :F",
                                               {{"F", hostdb::kFornecedorEntradaDemo}})
                                    .AsInteger();
  const std::int64_t cat = hostdb::kCategoriaCompraDemo;
  const std::int64_t ncm = hostdb::kClassificacaoRegraNcmDemo;
  const std::int64_t outra = hostdb::kClassificacaoRegraGeralDemo;
  EXPECT_TRUE(UsaImpostoEntradaAutomatico(b, hoje));
  EXPECT_EQ(Id(RetornaRegraIcms(b, cat, "RS", "RS", 0, 0, ncm, hoje)), hostdb::kRegraIcmsNcmDemo);
  EXPECT_EQ(Id(RetornaRegraIcms(b, cat, "RS", "RS", 2, 0, ncm, hoje)),
            hostdb::kRegraIcmsFabricanteDemo);
  EXPECT_EQ(Id(RetornaRegraIcms(b, cat, "RS", "RS", 1, 0, outra, hoje)),
            hostdb::kRegraIcmsGeralDemo);
  EXPECT_EQ(Id(RetornaRegraIcms(b, cat, "SP", "RS", 2, 0, ncm, hoje)),
            hostdb::kRegraIcmsInterestadualDemo);
  // The rule that ended a month ago holds on its last day, before today's rules began; the
  // one of tomorrow is not chosen today.
  EXPECT_EQ(Id(RetornaRegraIcms(b, cat, "RS", "RS", 1, 0, outra, hoje - 31)),
            hostdb::kRegraIcmsEncerradaDemo);
  EXPECT_EQ(Id(RetornaRegraIcms(b, cat, "RS", "RS", 1, 0, outra, hoje - 30)),
            hostdb::kRegraIcmsGeralDemo);
  EXPECT_EQ(Id(RetornaRegraIcms(b, cat, "RS", "RS", 1, 0, outra, hoje + 1)),
            hostdb::kRegraIcmsGeralDemo);
  EXPECT_EQ(Id(RetornaRegraIpi(b, cat, ncm, entidade, hoje)), hostdb::kRegraIpiNcmFornecedorDemo);
  EXPECT_EQ(Id(RetornaRegraIpi(b, cat, ncm, 8000000 + hostdb::kFornecedorSpRegraDemo, hoje)),
            hostdb::kRegraIpiNcmDemo);
  EXPECT_EQ(Id(RetornaRegraIpi(b, cat, outra, entidade, hoje)), hostdb::kRegraIpiGeralDemo);
  EXPECT_EQ(Id(RetornaRegraPisCofins(b, cat, ncm, 1, entidade, hoje)),
            hostdb::kRegraPisCofinsNcmJuridicaDemo);
  EXPECT_EQ(Id(RetornaRegraPisCofins(b, cat, ncm, 2, entidade, hoje)),
            hostdb::kRegraPisCofinsNcmDemo);
  EXPECT_EQ(Id(RetornaRegraPisCofins(b, cat, outra, 1, entidade, hoje)),
            hostdb::kRegraPisCofinsGeralDemo);
}

}  // namespace
