// Outbound invoice numbers: one counter per company, species and series, taken under the
// company's lock; never a number an invoice already has, never one number twice, even with two
// workstations asking at once; and every routine that numbers an invoice draws from it.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "hostdb/demo/billing/DemoNotas.h"
#include "hostdb/standins/Sql.h"
#include "platform/data/Driver.h"
#include "tests/support/HostDatabase.h"
#include "tests/support/TestDatabase.h"

namespace {

using hostdb::Exec;
using hostdb::Scalar;

// An outbound invoice with only what numbering looks at.
void Nota(data::TDatabase& db, int empresa, const rtl::Variant& especie, const rtl::Variant& serie,
          const rtl::Variant& numero) {
  Exec(db,
       "INSERT INTO ZELTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, ESPECIE, SERIE,"
       " NOTA_SAIDA, SITUACAO) VALUES (ZELTA_MAT.SQ_NOTA_SAIDA.NEXTVAL, :E, :ESP, :SER, :N, 'G')",
       {{"E", empresa}, {"ESP", especie}, {"SER", serie}, {"N", numero}});
}

std::int64_t Proximo(data::TDatabase& db, int empresa, const char* especie, const char* serie) {
  return Scalar(db, "SELECT ZELTA_MAT.GERAR_NUMERO_NFE(:E, 'NS', :ESP, :SER) FROM DUAL",
                {{"E", empresa},
                 {"ESP", especie ? rtl::Variant(std::string(especie)) : rtl::Variant()},
                 {"SER", serie ? rtl::Variant(std::string(serie)) : rtl::Variant()}})
      .AsInteger();
}

class Numeracao : public testsupport::HostDatabaseTest {
 protected:
  std::int64_t Proximo(int empresa, const char* especie, const char* serie) {
    return ::Proximo(db(), empresa, especie, serie);
  }
  std::string Texto(const std::string& sql, hostdb::Binds b = {}) {
    rtl::Variant v = Scalar(db(), sql, b);
    return v.IsNull() ? "<null>" : v.AsString();
  }
};

TEST_F(Numeracao, StartsAfterTheHighestInvoiceAndNeverHandsOutANumberAnInvoiceHas) {
  Nota(db(), 1, "NF", "1", 40);
  Nota(db(), 1, "NF", "1", 38);
  Nota(db(), 1, "RC", "X", 15);
  struct Passo {
    std::int64_t aMao;  // an invoice number typed by hand before the step (0: none)
    int empresa;
    const char *especie, *serie;
    std::int64_t numero;
  } passos[] = {
      {0, 1, "NF", "1", 41},   // after the highest, 40
      {0, 1, "NF", "1", 42},   // the counter goes on
      {60, 1, "NF", "1", 61},  // a number typed by hand above the counter is skipped
      {0, 1, "RC", "X", 16},   // each series on its own
      {0, 1, "NF", "2", 1},    {0, 2, "NF", "1", 1},  // and each company
      {0, 1, "NF", "1", 62},   // 61 was handed out, though no invoice holds it
      {0, 1, "NFE", "1", 63},  // NF and NFE are one model: one counter in a series
      {70, 1, "NFE", "1", 71}, {0, 1, "NF", "1", 72},
  };
  for (const Passo& p : passos) {
    SCOPED_TRACE(std::to_string(p.numero));
    if (p.aMao) Nota(db(), p.empresa, std::string(p.especie), std::string(p.serie), p.aMao);
    EXPECT_EQ(Proximo(p.empresa, p.especie, p.serie), p.numero);
  }
  // The company's row, that the printed forms number from, stays above every number given.
  EXPECT_EQ(Texto("SELECT SEQUENCIA_NOTA FROM ZELTA_MAT.NOTA_SAIDA_SEQUENCIA"
                  " WHERE CODIGO_EMPRESA = 1"),
            "72");
  EXPECT_EQ(Texto("SELECT LISTAGG(ESPECIE || '/' || SERIE || ' ' || SEQUENCIA_NOTA, ', ')"
                  " WITHIN GROUP (ORDER BY ESPECIE, SERIE)"
                  " FROM ZELTA_MAT.NOTA_SAIDA_SEQUENCIA_SERIE WHERE CODIGO_EMPRESA = 1"),
            "NFE/1 72, NFE/2 1, RC/X 16");
}

TEST_F(Numeracao, WithoutSpeciesOrSeriesTheCompanysParametersNumber) {
  Exec(db(),
       "INSERT INTO ZELTA_VEN.PARAMETROS (CODIGO_EMPRESA, ESPECIE, SERIE) VALUES (1, 'NF', '3')");
  Nota(db(), 1, "NF", "3", 7);
  EXPECT_EQ(Scalar(db(), "SELECT ZELTA_MAT.GERAR_NUMERO_NFE(1, 'NS') FROM DUAL").AsInteger(), 8);
  // A company without parameters: the NF-e species, series 1.
  Nota(db(), 2, "NFE", "1", 20);
  EXPECT_EQ(Scalar(db(), "SELECT ZELTA_MAT.GERAR_NUMERO_NFE(2, 'NS') FROM DUAL").AsInteger(), 21);
  // Called from a block as well.
  Exec(db(), "BEGIN :N := ZELTA_MAT.GERAR_NUMERO_NFE(2, 'NS', 'NFE', '1'); END;");
  EXPECT_EQ(Proximo(2, "NFE", "1"), 23);
  // A kind of numbering the database does not keep is refused.
  try {
    Scalar(db(), "SELECT ZELTA_MAT.GERAR_NUMERO_NFE(1, 'XX') FROM DUAL");
    ADD_FAILURE() << "an unknown kind was numbered";
  } catch (const data::EDatabaseError& e) {
    EXPECT_EQ(e.ErrorCode(), 20001) << e.what();
  }
}

// The inbound notes the company numbers itself take their numbers from the series' counter
// too: whatever kind asks, outbound and own inbound notes of one series never share a number.
TEST_F(Numeracao, OwnInboundNotesShareTheCounterOfTheirSeries) {
  Nota(db(), 1, "NFE", "1", 30);
  // An own inbound note typed with a number above the outbound ones ('D'), and a supplier's
  // note with a larger one, which numbers nothing of the company's ('M').
  Exec(db(),
       "INSERT INTO ZELTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, ESPECIE,"
       " SERIE, NOTA_ENTRADA, ORIGEM) VALUES (1, 1, 'nfe', '1', 35, 'D')");
  Exec(db(),
       "INSERT INTO ZELTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, ESPECIE,"
       " SERIE, NOTA_ENTRADA, ORIGEM) VALUES (2, 1, 'NFE', '1', 900, 'M')");
  struct Passo {
    const char* tipo;
    std::int64_t numero;
  } passos[] = {{"NE", 36}, {"NS", 37}, {"DS", 38}, {"NEP", 39}, {"NS", 40}};
  // The number proposed to a clerk skips the inbound note's too, and taking none it stays.
  const char* proposto = "SELECT ZELTA_MAT.PROXIMO_NUMERO_NFE(1, 'NS', 'NF', '1') FROM DUAL";
  EXPECT_EQ(Scalar(db(), proposto).AsInteger(), 36);
  EXPECT_EQ(Scalar(db(), proposto).AsInteger(), 36);
  for (const Passo& p : passos) {
    SCOPED_TRACE(p.tipo);
    EXPECT_EQ(Scalar(db(), "SELECT ZELTA_MAT.GERAR_NUMERO_NFE(1, :T, 'NFE', '1') FROM DUAL",
                     {{"T", std::string(p.tipo)}})
                  .AsInteger(),
              p.numero);
  }
  EXPECT_EQ(Scalar(db(), proposto).AsInteger(), 41);
}

TEST_F(Numeracao, ARolledBackNumberComesBackAndOneTakenOutsideATransactionStaysTaken) {
  Nota(db(), 1, "NF", "1", 40);
  db().StartTransaction();
  EXPECT_EQ(Proximo(1, "NF", "1"), 41);
  db().Rollback();
  EXPECT_EQ(Proximo(1, "NF", "1"), 41);
  // Taken in a step of its own: another workstation sees it taken.
  auto outra = db().OpenSecondConnection();
  EXPECT_EQ(::Proximo(*outra, 1, "NF", "1"), 42);
}

TEST_F(Numeracao, TheUniqueIndexRefusesAnInvoiceNumberTwiceInACompanysSpeciesAndSeries) {
  Nota(db(), 1, "NF", "1", 500);
  Nota(db(), 1, "NF", rtl::Variant(), 700);
  Nota(db(), 1, "NF", "1", rtl::Variant());
  struct Caso {
    int empresa;
    const char *especie, *serie;
    int numero;  // 0: none
    bool recusada;
  } casos[] = {
      {1, "NF", "1", 500, true},      {1, "NF", "2", 500, false}, {1, "NFE", "1", 500, false},
      {2, "NF", "1", 500, false},     {1, "NF", "1", 0, false},  // a work row not numbered yet
      {1, "NF", nullptr, 700, false},                            // nor given a series
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.empresa) + " " + c.especie + "/" + (c.serie ? c.serie : "-") +
                 " " + std::to_string(c.numero));
    try {
      Nota(db(), c.empresa, std::string(c.especie),
           c.serie ? rtl::Variant(std::string(c.serie)) : rtl::Variant(),
           c.numero ? rtl::Variant(c.numero) : rtl::Variant());
      EXPECT_FALSE(c.recusada);
    } catch (const data::EDatabaseError& e) {
      EXPECT_TRUE(c.recusada) << e.what();
      EXPECT_EQ(e.ErrorCode(), 1) << e.what();
    }
  }
  // Renumbering onto a number taken is refused too.
  EXPECT_THROW(Exec(db(),
                    "UPDATE ZELTA_MAT.NOTA_SAIDA SET SERIE = '1'"
                    " WHERE CODIGO_EMPRESA = 1 AND ESPECIE = 'NF' AND SERIE = '2'"),
               data::EDatabaseError);
  EXPECT_EQ(Texto("SELECT COUNT(*) FROM ZELTA_MAT.NOTA_SAIDA WHERE CODIGO_EMPRESA = 1"
                  " AND ESPECIE = 'NF' AND SERIE = '1' AND NOTA_SAIDA = 500"),
            "1");
}

// Two workstations, each on a connection of its own: while one holds a number in its open
// transaction, the other's request waits for it and then takes the next.
class DuasEstacoes : public Numeracao {
 protected:
  DuasEstacoes() : outra(db().OpenSecondConnection()) {
    antes_ = data::SetLockWaitHook([this] {
      std::lock_guard<std::mutex> l(m_);
      esperando_ = true;
      cv_.notify_all();
    });
  }
  ~DuasEstacoes() override { data::SetLockWaitHook(antes_); }

  // The embedded engine tells when the other connection waits; a server is given a moment.
  void AteAOutraEsperar() {
    std::unique_lock<std::mutex> l(m_);
    cv_.wait_for(l, std::chrono::milliseconds(testsupport::OnServer() ? 400 : 3000),
                 [this] { return esperando_; });
  }
  bool Esperou() {
    std::lock_guard<std::mutex> l(m_);
    return esperando_;
  }

  std::unique_ptr<data::TDatabase> outra;

 private:
  std::mutex m_;
  std::condition_variable cv_;
  bool esperando_ = false;
  std::function<void()> antes_;
};

TEST_F(DuasEstacoes, TheOtherWaitsForTheNumberHeldAndTakesTheNext) {
  Nota(db(), 1, "NF", "1", 40);
  db().StartTransaction();
  EXPECT_EQ(Proximo(1, "NF", "1"), 41);
  Nota(db(), 1, "NF", "1", 41);
  std::atomic<bool> comitou{false}, depois{false};
  std::int64_t daOutra = 0;
  std::string erro;
  std::thread estacao([&] {
    try {
      daOutra = ::Proximo(*outra, 1, "NF", "1");
      depois = comitou.load();
    } catch (const std::exception& e) {
      erro = e.what();
    }
  });
  AteAOutraEsperar();
  comitou = true;
  db().Commit();
  estacao.join();
  EXPECT_EQ(erro, "");
  EXPECT_EQ(daOutra, 42);
  // The other's number came only once this workstation's work was in.
  EXPECT_TRUE(depois);
  if (!testsupport::OnServer()) {
    EXPECT_TRUE(Esperou());
  }
}

TEST_F(DuasEstacoes, BillingAtOnceNeverTakesOneNumberTwice) {
  constexpr int kNotas = 15;
  auto fatura = [](data::TDatabase& d, std::vector<std::int64_t>& numeros, std::string& erro) {
    try {
      for (int i = 0; i < kNotas; ++i) {
        d.StartTransaction();
        std::int64_t n = ::Proximo(d, 1, "NF", "1");
        Nota(d, 1, "NF", "1", n);
        d.Commit();
        numeros.push_back(n);
      }
    } catch (const std::exception& e) {
      erro = e.what();
      if (d.InTransaction()) d.Rollback();
    }
  };
  std::vector<std::int64_t> daqui, dali;
  std::string erroDaqui, erroDali;
  std::thread estacao([&] { fatura(*outra, dali, erroDali); });
  fatura(db(), daqui, erroDaqui);
  estacao.join();
  EXPECT_EQ(erroDaqui, "");
  EXPECT_EQ(erroDali, "");
  EXPECT_EQ(Texto("SELECT COUNT(DISTINCT NOTA_SAIDA) || ' ' || MIN(NOTA_SAIDA) || ' '"
                  " || MAX(NOTA_SAIDA) FROM ZELTA_MAT.NOTA_SAIDA"),
            std::to_string(2 * kNotas) + " 1 " + std::to_string(2 * kNotas));
}

// The demo's companies and the routines that number invoices on it.
class NumeracaoDemo : public testsupport::DemoDatabaseTest {
 protected:
  std::string Texto(const std::string& sql, hostdb::Binds b = {}) {
    rtl::Variant v = Scalar(db(), sql, b);
    return v.IsNull() ? "<null>" : v.AsString();
  }
  // Numbers handed out past the highest invoice of the company's species and series (their
  // invoices not written yet): the next one drawn from the counter is the one after them.
  std::int64_t AdiantaContador(int empresa, const char* especie, const char* serie) {
    // NF and NFE draw from one counter, kept as NFE.
    const std::string contador = std::string(especie) == "NF" ? "NFE" : especie;
    std::int64_t adiante =
        Scalar(db(),
               "SELECT NVL(MAX(NOTA_SAIDA), 0) + 10 FROM ZELTA_MAT.NOTA_SAIDA"
               " WHERE CODIGO_EMPRESA = :E AND DECODE(ESPECIE, 'NF', 'NFE', ESPECIE) = :ESP"
               " AND SERIE = :SER",
               {{"E", empresa}, {"ESP", contador}, {"SER", std::string(serie)}})
            .AsInteger();
    Exec(db(),
         "DELETE FROM ZELTA_MAT.NOTA_SAIDA_SEQUENCIA_SERIE WHERE CODIGO_EMPRESA = :E"
         " AND ESPECIE = :ESP AND SERIE = :SER",
         {{"E", empresa}, {"ESP", contador}, {"SER", std::string(serie)}});
    Exec(db(),
         "INSERT INTO ZELTA_MAT.NOTA_SAIDA_SEQUENCIA_SERIE (CODIGO_EMPRESA, ESPECIE, SERIE,"
         " SEQUENCIA_NOTA) VALUES (:E, :ESP, :SER, :N)",
         {{"E", empresa}, {"ESP", contador}, {"SER", std::string(serie)}, {"N", adiante}});
    return adiante + 1;
  }
};

TEST_F(NumeracaoDemo, EveryCompanysNumberRowIsAtOrAboveItsInvoicesAndNoNFeNumberRepeats) {
  EXPECT_EQ(Texto("SELECT COUNT(*) FROM ZELTA_MAT.NOTA_SAIDA_SEQUENCIA S"
                  " WHERE S.SEQUENCIA_NOTA < (SELECT MAX(N.NOTA_SAIDA) FROM ZELTA_MAT.NOTA_SAIDA N"
                  " WHERE N.CODIGO_EMPRESA = S.CODIGO_EMPRESA)"),
            "0");
  EXPECT_EQ(Texto("SELECT COUNT(*) FROM ZELTA_MAT.NOTA_SAIDA N WHERE N.NOTA_SAIDA > 0"
                  " AND NOT EXISTS (SELECT 1 FROM ZELTA_MAT.NOTA_SAIDA_SEQUENCIA S"
                  " WHERE S.CODIGO_EMPRESA = N.CODIGO_EMPRESA)"),
            "0");
  // The demo's e-documents of one company never share series and number.
  EXPECT_EQ(Texto("SELECT LISTAGG(CODIGO_EMPRESA || '/' || SERIE || ' ' || NUMERO_DOCUMENTO, ', ')"
                  " WITHIN GROUP (ORDER BY 1) FROM (SELECT CODIGO_EMPRESA, SERIE,"
                  " NUMERO_DOCUMENTO FROM ZELTA_NFE.NOTA_FISCAL WHERE NUMERO_DOCUMENTO IS NOT NULL"
                  " GROUP BY CODIGO_EMPRESA, SERIE, NUMERO_DOCUMENTO HAVING COUNT(*) > 1) X"),
            "<null>");
}

// Company 1's demo invoices run in one series as billing numbers them: the counters stand at
// the highest, and billing load 13 takes the next one.
TEST_F(NumeracaoDemo, Company1sInvoicesRunInOneSeriesAndLoad13TakesTheNextNumber) {
  EXPECT_EQ(Texto("SELECT COUNT(*) FROM ZELTA_MAT.NOTA_SAIDA WHERE CODIGO_EMPRESA = 1"
                  " AND (ESPECIE IS NULL OR SERIE IS NULL OR NOTA_SAIDA IS NULL)"),
            "0");
  const std::string maior = Texto(
      "SELECT MAX(NOTA_SAIDA) FROM ZELTA_MAT.NOTA_SAIDA"
      " WHERE CODIGO_EMPRESA = 1 AND ESPECIE = 'NF' AND SERIE = '1'");
  EXPECT_LT(std::stoll(maior), 5000);
  EXPECT_EQ(Texto("SELECT SEQUENCIA_NOTA FROM ZELTA_MAT.NOTA_SAIDA_SEQUENCIA"
                  " WHERE CODIGO_EMPRESA = 1"),
            maior);
  EXPECT_EQ(Texto("SELECT SEQUENCIA_NOTA FROM ZELTA_MAT.NOTA_SAIDA_SEQUENCIA_SERIE"
                  " WHERE CODIGO_EMPRESA = 1 AND ESPECIE = 'NFE' AND SERIE = '1'"),
            maior);
  // Each e-document of the company carries its invoice's number.
  EXPECT_EQ(Texto("SELECT COUNT(*) FROM ZELTA_MAT.NOTA_SAIDA N, ZELTA_NFE.NOTA_FISCAL F"
                  " WHERE F.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL AND N.CODIGO_EMPRESA = 1"
                  " AND F.NUMERO_DOCUMENTO <> N.NOTA_SAIDA"),
            "0");
  Exec(db(), "BEGIN ZELTA_VEN.PKG_NOTA_SAIDA.FATURAMENTO(13); END;");
  EXPECT_EQ(Texto("SELECT MIN(NOTA_SAIDA) FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = 13"),
            std::to_string(std::stoll(maior) + 1));
}

TEST_F(NumeracaoDemo, Company7sLoad20BilledGetsTheNumberAfterItsInvoices) {
  const std::string maior = Texto(
      "SELECT MAX(NOTA_SAIDA) FROM ZELTA_MAT.NOTA_SAIDA"
      " WHERE CODIGO_EMPRESA = 7 AND ESPECIE = 'NF' AND SERIE = '1'");
  // Above its prescriptions' invoices (501 to 503), the invoices its customer returns refer to.
  ASSERT_GT(std::stoll(maior), 503);
  const std::string seguinte = std::to_string(std::stoll(maior) + 1);
  Exec(db(), "BEGIN ZELTA_VEN.PKG_NOTA_SAIDA.FATURAMENTO(20); END;");
  EXPECT_EQ(Texto("SELECT LISTAGG(ESPECIE || '/' || SERIE || ' ' || NOTA_SAIDA, ', ')"
                  " WITHIN GROUP (ORDER BY NOTA_SAIDA) FROM ZELTA_MAT.NOTA_SAIDA"
                  " WHERE SEQUENCIAL_ROMANEIO = 20"),
            "NF/1 " + seguinte);
  EXPECT_EQ(Texto("SELECT COUNT(*) FROM ZELTA_MAT.NOTA_SAIDA WHERE CODIGO_EMPRESA = 7"
                  " AND ESPECIE = 'NF' AND SERIE = '1' AND NOTA_SAIDA = :N",
                  {{"N", std::stoll(seguinte)}}),
            "1");
}

// Each routine that gives an invoice its number takes it from the counter: with numbers
// handed out past the highest invoice, it takes the one after them, not the highest plus one.
TEST_F(NumeracaoDemo, EveryRoutineThatNumbersAnInvoiceDrawsFromTheCounter) {
  struct Caso {
    const char* rotina;
    const char *especie, *serie;
    // Runs the routine; answers the key of the invoice it numbered.
    std::function<rtl::Variant(data::TDatabase&)> numera;
  } casos[] = {
      {"FATURAMENTO", "NF", "1",
       [](data::TDatabase& d) {
         Exec(d, "BEGIN ZELTA_VEN.PKG_NOTA_SAIDA.FATURAMENTO(14); END;");
         return Scalar(d,
                       "SELECT MAX(SEQUENCIAL_NOTA_SAIDA) FROM ZELTA_MAT.NOTA_SAIDA"
                       " WHERE SEQUENCIAL_ROMANEIO = 14");
       }},
      {"CANCELAR_NOTA_SAIDA com reimpressão", "NF", "1",
       [](data::TDatabase& d) {
         rtl::Variant nota = Scalar(d,
                                    "SELECT MIN(SEQUENCIAL_NOTA_SAIDA) FROM ZELTA_MAT.NOTA_SAIDA"
                                    " WHERE SEQUENCIAL_ROMANEIO = 15");
         Exec(d, "BEGIN ZELTA_VEN.PKG_PEDIDO.CANCELAR_NOTA_SAIDA(0, :N, 1); END;", {{"N", nota}});
         return Scalar(d,
                       "SELECT MAX(SEQUENCIAL_NOTA_SAIDA) FROM ZELTA_MAT.NOTA_SAIDA"
                       " WHERE SEQUENCIAL_ROMANEIO = 15 AND SITUACAO = 'G'");
       }},
      {"GERAR_NFE de uma nota sem número", "NF", "1",
       [](data::TDatabase& d) {
         hostdb::TNotaDemo n;
         n.Itens = hostdb::ItensDemo(1);
         const std::int64_t nota = hostdb::CriaNotaDemo(d, n).Sequencial;
         Exec(d, "BEGIN :ID := ZELTA_NFE.PKG_NOTA_FISCAL.GERAR_NFE(:S); END;", {{"S", nota}});
         return rtl::Variant(nota);
       }},
      {"GERA_NOTA_ZAVARUDI", "NF", "1",
       [](data::TDatabase& d) {
         // Load 14 distributed by the run: its first order billed, part of it given to a
         // client of its own.
         Exec(d,
              "UPDATE ZELTA_VEN.PARAMETROS SET DISTRIBUICAO_ZAVARUDI = 'A'"
              " WHERE CODIGO_EMPRESA = 1");
         Exec(d, "UPDATE ZELTA_FIS.EMPRESA SET RAMO_ATIVIDADE = 'FRIG' WHERE CODIGO_EMPRESA = 1");
         Exec(d, "UPDATE ZELTA_VEN.ROMANEIO SET DISTRIBUIR = 'C' WHERE SEQUENCIAL_ROMANEIO = 14");
         const rtl::Variant pedido = Scalar(d,
                                            "SELECT MIN(SEQUENCIAL_PEDIDO) FROM ZELTA_VEN.PEDIDO"
                                            " WHERE SEQUENCIAL_ROMANEIO = 14");
         Exec(d, "UPDATE ZELTA_VEN.PEDIDO SET SITUACAO = 'F' WHERE SEQUENCIAL_PEDIDO = :P",
              {{"P", pedido}});
         Exec(d,
              "INSERT INTO ZELTA_VEN.DISTRIBUICAO_ZAVARUDI (ID_DISTRIBUICAO_ZAVARUDI,"
              " SEQUENCIAL_PEDIDO, CODIGO_CLIENTE) SELECT 1, :P, MAX(CODIGO_CLIENTE)"
              " FROM ZELTA_FIN.CLIENTE",
              {{"P", pedido}});
         Exec(d,
              "INSERT INTO ZELTA_VEN.DISTRIBUICAO_ZAVARUDI_ITEM (ID_DISTRIBUICAO_ZAVARUDI_ITEM,"
              " ID_DISTRIBUICAO_ZAVARUDI, SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO)"
              " SELECT 1, 1, MIN(SEQUENCIAL_PRODUTO), 1, 2.5 FROM ZELTA_VEN.ITEM_PEDIDO"
              " WHERE SEQUENCIAL_PEDIDO = :P",
              {{"P", pedido}});
         Exec(d, "BEGIN ZELTA_VEN.PKG_NOTA_SAIDA.GERA_NOTA_ZAVARUDI(14, TRUNC(SYSDATE)); END;");
         return Scalar(d,
                       "SELECT MIN(SEQUENCIAL_NOTA_SAIDA) FROM ZELTA_MAT.NOTA_SAIDA"
                       " WHERE SEQUENCIAL_ROMANEIO = 14 AND ORIGEM = 'Z'");
       }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.rotina);
    const std::int64_t esperado = AdiantaContador(1, c.especie, c.serie);
    db().StartTransaction();
    const rtl::Variant nota = c.numera(db());
    EXPECT_EQ(Texto("SELECT NOTA_SAIDA FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :N",
                    {{"N", nota}}),
              std::to_string(esperado));
    // Its NF-e, when it has one, carries the same number.
    EXPECT_NE(Texto("SELECT NVL(NF.NUMERO_DOCUMENTO, N.NOTA_SAIDA) FROM ZELTA_MAT.NOTA_SAIDA N"
                    " LEFT JOIN ZELTA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL"
                    " WHERE N.SEQUENCIAL_NOTA_SAIDA = :N AND NVL(NF.NUMERO_DOCUMENTO,"
                    " N.NOTA_SAIDA) = N.NOTA_SAIDA",
                    {{"N", nota}}),
              "<null>");
    db().Rollback();
  }
}

}  // namespace
