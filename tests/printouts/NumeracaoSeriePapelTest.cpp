// The branch that prints its invoices on paper forms (company 24 of the demo, as the run command
// starts the host on it): each invoice printed from its list on the company's next form number
// raises the counter of the series the invoice now holds, so the series never hands that number
// out again; and while one clerk's print holds its number, another session numbering the same
// series waits and takes the next one.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include "hostdb/standins/NumeracaoNotaSaida.h"
#include "printouts/Impressao.h"
#include "printouts/saida/Layouts.h"
#include "tests/printouts/Fixtures.h"
#include "tests/road/EstradaFixture.h"
#include "tests/support/ExportacaoTeste.h"
#include "tests/support/Roteiros.h"
#include "tests/support/TestDatabase.h"

namespace {

class NumeracaoSeriePapel : public Estrada {
 protected:
  NumeracaoSeriePapel() : Estrada(static_cast<int>(testsupport::Roteiro("Printing").Numero("company"))) {}

  const testsupport::TRoteiro& roteiro = testsupport::Roteiro("Printing");
  const int empresa = static_cast<int>(roteiro.Numero("company"));

  // The load billed from the window; its invoice's key.
  std::int64_t Faturada(std::int64_t romaneio) {
    Fatura(romaneio);
    EXPECT_TRUE(erros.empty()) << erros.front();
    return Scalar("SELECT MIN(SEQUENCIAL_NOTA_SAIDA) FROM ZELTA_MAT.NOTA_SAIDA"
                  " WHERE SEQUENCIAL_ROMANEIO = :R",
                  {{"R", romaneio}})
        .AsInteger();
  }
  // The load's list from the host's menu, every invoice selected, "&Nota Fiscal".
  void Imprime(std::int64_t romaneio) {
    PeriodoDoDia(DiasAtras(romaneio));
    NotasFaturadas(romaneio, [&](TF_Nota_Faturada_Lista& lista) {
      vcl::UserClick(lista.b_Selecionar);
      vcl::UserClick(lista.b_imprime_nota);
    });
    EXPECT_EQ(dialogos.Pending(), 0);
    EXPECT_TRUE(erros.empty()) << erros.front();
  }
  // "number|species|series" of the invoice.
  std::string Nota(std::int64_t nota) {
    return Texto(
        "SELECT NOTA_SAIDA || '|' || ESPECIE || '|' || SERIE FROM ZELTA_MAT.NOTA_SAIDA"
        " WHERE SEQUENCIAL_NOTA_SAIDA = :N",
        {{"N", nota}});
  }
  // The counter of the series the invoice holds, as the series numbering reads it.
  std::string ContadorDaSerie(std::int64_t nota) {
    return testeimpressao::ContadorDaSerieDaNota(db(), nota);
  }
  std::string NumeroDe(std::int64_t nota) {
    return Texto("SELECT NOTA_SAIDA FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :N",
                 {{"N", nota}});
  }

  testsupport::ExportacaoDeTeste sablor{"ex_ImpressaoNotaSaidaSablor", &ImprimeNotaSaidaSablor};
};

// Each ready load billed and printed in turn: the series counter stands at the number the
// form gave the invoice, and the next number of the series is the one after it.
TEST_F(NumeracaoSeriePapel, EachPrintedFormRaisesTheCounterOfItsSeries) {
  Abre();
  testeimpressao::Impressora impressora;
  for (std::int64_t romaneio : roteiro.Numeros("ready loads")) {
    SCOPED_TRACE("load " + std::to_string(romaneio));
    const std::int64_t nota = Faturada(romaneio);
    Imprime(romaneio);
    ASSERT_EQ(Texto("SELECT SITUACAO FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :N",
                    {{"N", nota}}),
              "I")
        << Nota(nota);
    EXPECT_EQ(ContadorDaSerie(nota), NumeroDe(nota)) << Nota(nota);
  }
  EXPECT_EQ(impressora.impressos.size(), roteiro.Numeros("ready loads").size());
}

// Two sessions on the company at once: the clerk's printout holds its form number while another
// workstation asks the series for its next number; that one waits for the print to commit and
// takes the number after the printed form, never the same.
TEST_F(NumeracaoSeriePapel, ASeriesNumberTakenDuringAPrintIsTheOneAfterIt) {
  Abre();
  const std::int64_t romaneio = roteiro.Numeros("ready loads").at(0);
  const std::int64_t nota = Faturada(romaneio);
  testeimpressao::Impressora impressora;
  auto segunda = db().OpenSecondConnection();
  std::mutex m;
  std::condition_variable cv;
  bool esperando = false;
  std::thread outra;
  std::int64_t tomado = 0;
  std::string falha;
  bool iniciou = false;
  struct Ganchos {
    std::function<void()> espera;
    std::function<void(long long, double)> numero;
    ~Ganchos() {
      data::SetLockWaitHook(espera);
      impressao::SetGanchoNumeroTomado(numero);
    }
  } antes{data::SetLockWaitHook([&] {
            std::lock_guard<std::mutex> l(m);
            esperando = true;
            cv.notify_all();
          }),
          impressao::SetGanchoNumeroTomado([&](long long, double) {
            if (iniciou) return;
            iniciou = true;
            outra = std::thread([&] {
              try {
                data::TDatabase& db2 = *segunda;
                db2.StartTransaction();
                tomado = hostdb::ProximoNumeroNotaSaida(db2, rtl::Variant(empresa),
                                                        rtl::Variant(std::string("NF")),
                                                        rtl::Variant(std::string("1")));
                db2.Commit();
              } catch (const std::exception& e) {
                falha = e.what();
              }
            });
            // The embedded engine tells when the other waits; a server is given a moment.
            std::unique_lock<std::mutex> l(m);
            cv.wait_for(l, std::chrono::milliseconds(1500), [&] { return esperando; });
          })};
  struct Junta {
    std::thread& t;
    ~Junta() {
      if (t.joinable()) t.join();
    }
  } junta{outra};
  Imprime(romaneio);
  if (outra.joinable()) outra.join();
  ASSERT_TRUE(iniciou);
  EXPECT_EQ(falha, "");
  const std::int64_t impresso = std::stoll(NumeroDe(nota));
  EXPECT_EQ(tomado, impresso + 1) << Nota(nota);
  EXPECT_EQ(ContadorDaSerie(nota), std::to_string(tomado));
}

}  // namespace
