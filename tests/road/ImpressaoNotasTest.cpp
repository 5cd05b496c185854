// Printing the day's billed loads of the branch that prints on paper. Two clerks printing at
// once, each on a session of their own: each hands their selection to the outbound-invoice
// printout under key 0 of ZELTA.CLAUSULA_IN, as the billed-invoice list does, and the printout
// numbers the forms; each gets their own invoices, on numbers nobody else took. And the clerk's
// own round: the loads billed, each load's invoices printed from its list on Sablor's form on the
// company's next form number, then its bank slips on the text printer.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <thread>

#include "billing/run/U_Nota_Faturada.h"
#include "billing/run/U_Nota_Faturada_Detalhe_Impressao.h"
#include "platform/data/Driver.h"
#include "printouts/Impressao.h"
#include "printouts/duplicatas/Boletos.h"
#include "printouts/saida/Layouts.h"
#include "tests/printouts/Fixtures.h"
#include "tests/printouts/NotaFaturadaDupla.h"
#include "tests/road/EstradaFixture.h"
#include "tests/support/ExportacaoTeste.h"
#include "tests/support/Roteiros.h"
#include "tests/support/TestDatabase.h"

namespace {

const testsupport::TRoteiro& Impressao() {
  return testsupport::Roteiro("Printing");
}

// The host started on the road's company (`--company`).
class ImpressaoNotas : public Estrada {
 protected:
  explicit ImpressaoNotas(const testsupport::TRoteiro& r = Impressao())
      : Estrada(static_cast<int>(r.Numero("company"))), roteiro(r) {}

  const testsupport::TRoteiro& roteiro;
  const int empresa = static_cast<int>(roteiro.Numero("company"));
  // The company's ready loads of the road's day: the client's pick-up, the load closed for billing.
  const std::int64_t kClienteRetira = roteiro.Numeros("ready loads").at(0);
  const std::int64_t kLiberado = roteiro.Numeros("ready loads").at(1);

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

  // The billed-invoice list on the load's day, from the host's menu on the ticked load.
  void ListaDaCarga(std::int64_t romaneio,
                    const std::function<void(TF_Nota_Faturada_Lista&)>& passos) {
    PeriodoDoDia(DiasAtras(romaneio));
    NotasFaturadas(romaneio, passos);
  }
  // Every invoice of the list selected and "&Nota Fiscal" clicked: the install leaves the form
  // numbers to the printout, so nothing is asked.
  void ImprimeNotas(TF_Nota_Faturada_Lista& lista) {
    vcl::UserClick(lista.b_Selecionar);
    vcl::UserClick(lista.b_imprime_nota);
    EXPECT_EQ(dialogos.Pending(), 0);
    EXPECT_TRUE(erros.empty()) << erros.front();
  }
  // The company's next form: the one after the last its number table holds.
  long long ProximoFormulario() {
    return Scalar(
               "SELECT SEQUENCIA_NOTA + 1 FROM ZELTA_MAT.NOTA_SAIDA_SEQUENCIA"
               " WHERE CODIGO_EMPRESA = :E",
               {{"E", empresa}})
        .AsInteger();
  }
  // Each invoice of the list as it shows now: number and situation.
  static std::map<std::int64_t, std::string> Linhas(TF_Nota_Faturada_Lista& lista) {
    std::map<std::int64_t, std::string> linhas;
    data::TQuery& q = *lista.Q_Nota_Fiscal;
    for (q.First(); !q.Eof(); q.Next())
      linhas[q.FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsInteger()] =
          q.FieldByName("NOTA_SAIDA")->AsString() + " " +
          q.FieldByName("DESCRICAO_SITUACAO")->AsString();
    return linhas;
  }
  // The invoice's receivable titles: their numbers, or another column.
  std::vector<std::string> Titulos(std::int64_t nota, const std::string& coluna = "NUMERO_TITULO") {
    data::TQuery q(&db());
    q.SetSQLText("SELECT T." + coluna +
                 " FROM ZELTA_FIN.TITULO_RECEBER T, ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER R"
                 " WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER"
                 "   AND R.SEQUENCIAL_NOTA_SAIDA = :N ORDER BY T.NUMERO_TITULO");
    q.ParamByName("N")->SetAsInteger(nota);
    q.Open();
    std::vector<std::string> v;
    for (; !q.Eof(); q.Next())
      v.push_back(q.Fields()[0]->IsNull() ? "<null>" : q.Fields()[0]->AsString());
    return v;
  }
  std::string Sequencia() {
    return Texto(
        "SELECT SEQUENCIA_NOTA FROM ZELTA_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = :E",
        {{"E", empresa}});
  }

  testsupport::ExportacaoDeTeste sablor{"ex_ImpressaoNotaSaidaSablor", &ImprimeNotaSaidaSablor};
};

// The billing road's company issues NF-e in the test environment, where "&Nota Fiscal" both
// generates the NF-e and prints the paper form the install names.
class ImpressaoNotasNFe : public ImpressaoNotas {
 protected:
  ImpressaoNotasNFe() : ImpressaoNotas(testsupport::Roteiro("Billing")) {}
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

// The clerk bills both ready loads, then prints each from its list on the forms in the
// printer: each invoice goes out on the company's next form, which its titles and the number
// table take.
TEST_F(ImpressaoNotas, EachBilledLoadPrintsFromItsListOnTheCompanysNextForm) {
  Abre();
  const std::int64_t a = Faturada(kClienteRetira), b = Faturada(kLiberado);
  testeimpressao::Impressora impressora;
  for (auto [romaneio, nota] : {std::pair{kClienteRetira, a}, std::pair{kLiberado, b}}) {
    SCOPED_TRACE("load " + std::to_string(romaneio));
    const std::string n = std::to_string(ProximoFormulario());
    const std::vector<std::string> titulos = Titulos(nota);
    ASSERT_FALSE(titulos.empty());
    // A company on paper: the billing gave the invoice no NF-e, so no access key holds a number.
    EXPECT_EQ(Nota(nota, "ID_NOTA_FISCAL"), "<null>");
    ListaDaCarga(romaneio, [&](TF_Nota_Faturada_Lista& lista) {
      impressora.impressos.clear();
      ImprimeNotas(lista);
      // One form, on that number; the list, read again, shows the invoice printed on it.
      ASSERT_EQ(impressora.impressos.size(), 1u);
      EXPECT_EQ(NumeroNaPagina(impressora.impressos[0]), n);
      EXPECT_EQ(Linhas(lista), (std::map<std::int64_t, std::string>{{nota, n + " Impressa"}}));
    });
    EXPECT_EQ(Nota(nota, "SITUACAO"), "I");
    EXPECT_EQ(Nota(nota, "NOTA_SAIDA"), n);
    // Its titles take the number, each keeping its instalment.
    std::vector<std::string> renumerados;
    for (const std::string& t : titulos) renumerados.push_back(n + t.substr(t.find('-')));
    EXPECT_EQ(Titulos(nota), renumerados);
    EXPECT_EQ(Sequencia(), n);
  }
  Invariantes({kClienteRetira, kLiberado});
}

// Each ready load billed, then printed from its list: its NF-e already holds the number in its
// access key, so the paper form goes out under that number, and neither the invoice (number,
// situation, titles) nor the company's or the series' counter moves.
TEST_F(ImpressaoNotasNFe, ThePaperFormOfAnNFeGoesOutUnderTheNumberOfItsKey) {
  Abre();
  testeimpressao::Impressora impressora;
  for (std::int64_t romaneio : {kClienteRetira, kLiberado}) {
    SCOPED_TRACE("load " + std::to_string(romaneio));
    const std::int64_t nota = Faturada(romaneio);
    const std::string numero = Nota(nota, "NOTA_SAIDA");
    const std::string chave = Texto(
        "SELECT F.CHAVE_ACESSO FROM ZELTA_NFE.NOTA_FISCAL F, ZELTA_MAT.NOTA_SAIDA N"
        " WHERE N.SEQUENCIAL_NOTA_SAIDA = :N AND F.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL",
        {{"N", nota}});
    ASSERT_EQ(chave.size(), 44u) << chave;
    ASSERT_EQ(std::stoll(chave.substr(25, 9)), std::stoll(numero)) << chave;
    const std::string situacao = Nota(nota, "SITUACAO");
    const std::vector<std::string> titulos = Titulos(nota);
    const std::string contador = Sequencia();
    const std::string contadorSerie = testeimpressao::ContadorDaSerieDaNota(db(), nota);
    ListaDaCarga(romaneio, [&](TF_Nota_Faturada_Lista& lista) {
      impressora.impressos.clear();
      ImprimeNotas(lista);
      ASSERT_EQ(impressora.impressos.size(), 1u);
      EXPECT_EQ(NumeroNaPagina(impressora.impressos[0]), numero);
      const std::string linha = Linhas(lista).at(nota);
      EXPECT_EQ(linha.substr(0, linha.find(' ')), numero) << linha;
    });
    EXPECT_EQ(Nota(nota, "NOTA_SAIDA"), numero);
    EXPECT_EQ(Nota(nota, "SITUACAO"), situacao);
    EXPECT_EQ(Titulos(nota), titulos);
    EXPECT_EQ(Sequencia(), contador);
    EXPECT_EQ(testeimpressao::ContadorDaSerieDaNota(db(), nota), contadorSerie);
  }
  Invariantes({kClienteRetira, kLiberado});
}

// The load collected through the bank: its invoice printed, then its slips on the text printer
// from "&Boleto", the bank's form and the first slip's number typed twice. Each title takes the
// next number and shows printed.
TEST_F(ImpressaoNotas, TheLoadsSlipsPrintFromItsListAfterItsInvoice) {
  testsupport::ExportacaoDeTeste bradesco{"ex_imprime_boletos_nota_saida_bradesco",
                                          &ImprimeBoletosNotaSaidaBradesco};
  const std::string banco = std::to_string(Impressao().Numero("bank"));
  const long long primeiro = Impressao().Numero("first slip");
  Abre();
  // The company prints no typeable line on a DANFE: the run draws no slip, and the titles wait
  // at the company's account for the text printer.
  const std::int64_t nota = Faturada(kClienteRetira);
  testeimpressao::Impressora impressora;
  std::size_t formularios = 0, titulos = 0;
  std::vector<std::string> situacoes;
  ListaDaCarga(kClienteRetira, [&](TF_Nota_Faturada_Lista& lista) {
    ImprimeNotas(lista);
    EXPECT_EQ(Nota(nota, "SITUACAO"), "I");
    formularios = impressora.impressos.size();
    EXPECT_EQ(formularios, 1u);
    titulos = Titulos(nota).size();
    ASSERT_GT(titulos, 0u);
    EXPECT_EQ(Titulos(nota, "CODIGO_BANCO"), std::vector<std::string>(titulos, banco));
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA_FIN.TITULO_RECEBER T"
                     "  JOIN ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER R"
                     "    ON R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER"
                     "  JOIN ZELTA_FIN.CONTA_CORRENTE C"
                     "    ON C.SEQUENCIAL_CONTA_CORRENTE = T.SEQUENCIAL_CONTA_CORRENTE"
                     " WHERE R.SEQUENCIAL_NOTA_SAIDA = :N AND C.CODIGO_EMPRESA = :E",
                     {{"N", nota}, {"E", empresa}})
                  .AsInteger(),
              static_cast<std::int64_t>(titulos))
        << "at the company's own account";

    dialogos.Modal("F_Nota_Faturada_Detalhe_Impressao", [&](vcl::TForm& f) {
      auto& d = dynamic_cast<TF_Nota_Faturada_Detalhe_Impressao&>(f);
      EXPECT_EQ(d.DBGrid1->SelectedRows().Count(), 1) << "the load's invoice, selected";
      d.CurrencyEdit1->UserType(banco);
      d.boleto_1->UserType(std::to_string(primeiro));
      d.boleto_2->UserType(std::to_string(primeiro));
      vcl::UserClick(d.b_imprime);
      data::TQuery& q = *d.Q_Nota;
      for (q.First(); !q.Eof(); q.Next())
        situacoes.push_back(q.FieldByName("SITUACAO_TITULO")->AsString());
      vcl::UserClick(d.b_Sair);
      if (d.ModalResult() == vcl::mrNone) d.SetModalResult(vcl::mrCancel);
    });
    vcl::UserClick(lista.b_imprime_boleto);
  });
  EXPECT_EQ(dialogos.Pending(), 0);
  EXPECT_TRUE(erros.empty()) << erros.front();
  EXPECT_EQ(impressora.impressos.size(), formularios + 1) << "one job of slips";
  std::vector<std::string> esperados;
  for (std::size_t i = 0; i < titulos; ++i) esperados.push_back(std::to_string(primeiro + i));
  EXPECT_EQ(Titulos(nota, "NUMERO_TITULO_BANCO"), esperados);
  EXPECT_EQ(Titulos(nota, "SITUACAO"), std::vector<std::string>(titulos, "I"));
  EXPECT_EQ(situacoes, std::vector<std::string>{"Impresso"});
  Invariantes({kClienteRetira});
}

}  // namespace
