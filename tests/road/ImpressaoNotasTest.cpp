// Two clerks printing billed invoices at once, each on a session of their own: each hands their
// selection to the outbound-invoice printout under key 0 of ZELTA.CLAUSULA_IN, as the billed-
// invoice list does, and the printout numbers the forms. Each clerk gets their own invoices, on
// numbers nobody else took.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <thread>

#include "platform/data/Driver.h"
#include "printouts/Impressao.h"
#include "printouts/Layouts.h"
#include "tests/printouts/Fixtures.h"
#include "tests/printouts/NotaFaturadaDupla.h"
#include "tests/road/EstradaFixture.h"
#include "tests/support/TestDatabase.h"

namespace {

constexpr std::int64_t kClienteRetira = 13;  // company 1's ready loads of today
constexpr std::int64_t kLiberado = 14;

class ImpressaoNotas : public Estrada {
 protected:
  // The load billed from the window; its invoice's key.
  std::int64_t Faturada(std::int64_t romaneio) {
    Fatura(romaneio);
    EXPECT_TRUE(erros.empty()) << erros.front();
    return Scalar(
               "SELECT MIN(SEQUENCIAL_NOTA_SAIDA) FROM ZELTA_MAT.NOTA_SAIDA"
               " WHERE SEQUENCIAL_ROMANEIO = :R",
               {{"R", romaneio}})
        .AsInteger();
  }
  std::string Nota(std::int64_t nota, const std::string& coluna) {
    return Texto("SELECT " + coluna + " FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :N",
                 {{"N", nota}});
  }
  // The form number on a printed invoice's first page, without its zeros.
  static std::string NumeroNaPagina(const std::vector<print::TTextPage>& paginas) {
    if (paginas.empty()) return "";
    std::string n = testeimpressao::Linha(paginas[0], 4).substr(127);
    n.erase(0, std::min(n.find_first_not_of('0'), n.size()));
    return n;
  }
};

TEST_F(ImpressaoNotas, TwoClerksPrintTheirOwnSelectionsOnDistinctNumbers) {
  Abre();
  const std::int64_t a = Faturada(kClienteRetira), b = Faturada(kLiberado);
  testeimpressao::Impressora impressora;
  auto segunda = db().OpenSecondConnection();
  NotaFaturadaDupla primeiro(db()), outro(*segunda);
  // Each ticks their invoice in their list and asks for the print.
  primeiro.Seleciona({a});
  outro.Seleciona({b});

  // The first clerk's printout holds its number; the other's print starts then and waits.
  std::mutex m;
  std::condition_variable cv;
  bool esperando = false;
  std::thread segundo;
  std::string falhaOutro;
  int tomadas = 0;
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
            if (tomadas++ != 0) return;
            segundo = std::thread([&] {
              try {
                TF_Nota_Faturada* f = &outro;
                ImprimeNotaSaidaSablor(f);
              } catch (const std::exception& e) {
                falhaOutro = e.what();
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
  } junta{segundo};
  {
    TF_Nota_Faturada* f = &primeiro;
    ImprimeNotaSaidaSablor(f);
  }
  if (segundo.joinable()) segundo.join();
  EXPECT_EQ(falhaOutro, "");
  // On one embedded file the other clerk waited for the first's number: the prints overlapped.
  if (!testsupport::OnServer()) {
    EXPECT_TRUE(esperando);
  }

  // One form each: each clerk's invoice printed once, on the number it keeps.
  std::multiset<std::string> impressos;
  for (const auto& paginas : impressora.impressos) impressos.insert(NumeroNaPagina(paginas));
  EXPECT_EQ(impressos, (std::multiset<std::string>{Nota(a, "NOTA_SAIDA"), Nota(b, "NOTA_SAIDA")}));
  EXPECT_NE(Nota(a, "NOTA_SAIDA"), Nota(b, "NOTA_SAIDA"));
  EXPECT_EQ(Nota(a, "SITUACAO") + Nota(b, "SITUACAO"), "II");
  Invariantes({kClienteRetira, kLiberado});
}

}  // namespace
