// The bank-slip printouts called as the slip dialog calls them: the dialog
// double's slip query over titles of the demo's slip company, the pages caught
// from the text printer, the titles read back from another connection.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <iostream>
#include <mutex>
#include <thread>

#include "frame/DataModuleLibrary.h"
#include "hostdb/Demo.h"
#include "hostdb/StandIns.h"
#include "platform/data/Driver.h"
#include "platform/rtl/Exceptions.h"
#include "printouts/duplicatas/Boletos.h"
#include "tests/printouts/Fixtures.h"
#include "tests/printouts/duplicatas/DetalheImpressaoDupla.h"

namespace {

using testeimpressao::BancoArquivo;
using testeimpressao::Impressora;
using testeimpressao::Linha;
using testeimpressao::Texto;

class BoletosTest : public ::testing::Test {
 protected:
  // The module's shared session, where configuration values are read.
  BoletosTest() { SetDatabase1(&banco.Db()); }
  ~BoletosTest() override { SetDatabase1(nullptr); }
  // An invoice of the slip company whose titles are collected by the bank.
  hostdb::TNotaBoletoDemo Nota(int titulos, int codigoBanco = 1) {
    return hostdb::CriaNotaBoletoDemo(banco.Db(), codigoBanco, proximaNota++, titulos);
  }
  std::string Titulo(data::TDatabase& db, const char* coluna, std::int64_t titulo) {
    return Texto(db,
                 std::string("SELECT ") + coluna +
                     " FROM ZELTA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :T",
                 {{"T", titulo}});
  }
  void Valor(std::int64_t titulo, double valor) {
    hostdb::Exec(banco.Db(),
                 "UPDATE ZELTA_FIN.TITULO_RECEBER SET VALOR = :V WHERE SEQUENCIAL_TITULO_RECEBER"
                 " = :T",
                 {{"V", valor}, {"T", titulo}});
  }
  // The pages of the one job printed.
  const std::vector<print::TTextPage>& Paginas() {
    static const std::vector<print::TTextPage> nenhuma;
    EXPECT_EQ(impressora.impressos.size(), 1u);
    if (impressora.impressos.empty()) return nenhuma;
    const auto& p = impressora.impressos.back();
    Mostra(p);
    return p;
  }
  // The pages as the clerk would read them, when asked for.
  static void Mostra(const std::vector<print::TTextPage>& p) {
    if (std::getenv("ZELTA_MOSTRA_PAGINAS"))
      for (size_t i = 0; i < p.size(); ++i)
        std::cout << print::TextoPagina(p[i], static_cast<int>(i + 1));
  }

  BancoArquivo banco;
  Impressora impressora;
  std::int64_t proximaNota = 9101;
};

// Three titles from 1000: numbered in title order, each committed and marked
// printed, the number on Banco do Brasil's line 8 with the thousands point.
TEST_F(BoletosTest, NumbersRunFromTheFirstSlipInTitleOrderEachCommitted) {
  auto n = Nota(3);
  Valor(n.Titulos[0], 1234.56);
  DetalheImpressaoDupla dialogo(banco.Db());
  dialogo.Imprime(ImprimeBoletosNotaSaidaBancoDoBrasil, {n.Nota}, 1000);
  const auto& paginas = Paginas();
  ASSERT_EQ(paginas.size(), 3u);
  auto outra = banco.Conecta();
  for (size_t k = 0; k < 3; ++k) {
    EXPECT_EQ(Titulo(*outra, "NUMERO_TITULO_BANCO", n.Titulos[k]), std::to_string(1000 + k));
    EXPECT_EQ(Titulo(*outra, "SITUACAO", n.Titulos[k]), "I");
    EXPECT_EQ(Linha(paginas[k], 8), " 1.00" + std::to_string(k));
    EXPECT_EQ(Linha(paginas[k], 5).substr(13, 8),
              Titulo(banco.Db(), "NUMERO_TITULO", n.Titulos[k]));
  }
  // 1.234,56 ends at column 80.
  EXPECT_EQ(Linha(paginas[0], 6).find("1.234,56"), 72u);
  EXPECT_EQ(Linha(paginas[0], 6).size(), 80u);
  EXPECT_EQ(Linha(paginas[0], 10), " Apos o vencimento pagar somente no Banco do Brasil.");
  EXPECT_EQ(Linha(paginas[0], 11), " CNPJ cedente : 11222333000262");
  EXPECT_EQ(paginas[0].Linhas(), 24);
  EXPECT_EQ(paginas[0].FontePadrao(), print::S12cpp);
  EXPECT_EQ(paginas[0].Celula(2, 67).Fonte, print::negrito + print::comp12);
}

// A title numbered before keeps its number, and the counter passes it by.
TEST_F(BoletosTest, ATitleAlreadyNumberedKeepsItsNumber) {
  auto n = Nota(3);
  hostdb::Exec(banco.Db(),
               "UPDATE ZELTA_FIN.TITULO_RECEBER SET NUMERO_TITULO_BANCO = '777'"
               " WHERE SEQUENCIAL_TITULO_RECEBER = :T",
               {{"T", n.Titulos[1]}});
  DetalheImpressaoDupla dialogo(banco.Db());
  dialogo.Imprime(ImprimeBoletosNotaSaidaBradesco, {n.Nota}, 1000);
  const auto& paginas = Paginas();
  ASSERT_EQ(paginas.size(), 3u);
  const char* esperados[] = {"1000", "777", "1001"};
  const char* impressos[] = {"1.000", "777", "1.001"};
  for (size_t k = 0; k < 3; ++k) {
    EXPECT_EQ(Titulo(banco.Db(), "NUMERO_TITULO_BANCO", n.Titulos[k]), esperados[k]);
    EXPECT_EQ(Titulo(banco.Db(), "SITUACAO", n.Titulos[k]), "I");
    EXPECT_EQ(Linha(paginas[k], 10), impressos[k]);
  }
}

// The set-up dialog comes before any slip: cancelled, nothing is numbered,
// marked or printed.
TEST_F(BoletosTest, CancellingTheSetupLeavesEveryTitleUnchanged) {
  auto n = Nota(2);
  impressora.cancelaSetup = 1;
  DetalheImpressaoDupla dialogo(banco.Db());
  dialogo.Imprime(ImprimeBoletosNotaSaidaBancoDoBrasil, {n.Nota}, 1000);
  EXPECT_EQ(impressora.setups, 1);
  EXPECT_TRUE(impressora.impressos.empty());
  for (auto t : n.Titulos) {
    EXPECT_EQ(Titulo(banco.Db(), "NUMERO_TITULO_BANCO", t), "<null>");
    EXPECT_EQ(Titulo(banco.Db(), "SITUACAO", t), "<null>");
  }
}

// A preview shows the numbers the titles would take and writes nothing; its
// print button makes a printing run.
TEST_F(BoletosTest, APreviewWritesNothingAndItsPrintButtonPrints) {
  for (bool botao : {false, true}) {
    SCOPED_TRACE(botao);
    auto n = Nota(2);
    impressora.preview = true;
    impressora.imprimeDoPreview = botao;
    impressora.impressos.clear();
    impressora.previstos.clear();
    DetalheImpressaoDupla dialogo(banco.Db());
    dialogo.Imprime(ImprimeBoletosNotaSaidaBancoDoBrasil, {n.Nota}, 2000);
    ASSERT_EQ(impressora.previstos.size(), 1u);
    EXPECT_EQ(Linha(impressora.previstos[0][1], 8), " 2.001");
    EXPECT_EQ(impressora.impressos.size(), botao ? 1u : 0u);
    EXPECT_EQ(Titulo(banco.Db(), "NUMERO_TITULO_BANCO", n.Titulos[1]), botao ? "2001" : "<null>");
  }
}

// An empty slip query opens and closes an empty job and changes nothing.
TEST_F(BoletosTest, NoTitlesPrintNothing) {
  DetalheImpressaoDupla dialogo(banco.Db());
  dialogo.Imprime(ImprimeBoletosNotaSaidaBradesco, {-1}, 1000);
  EXPECT_EQ(impressora.setups, 1);
  EXPECT_TRUE(impressora.impressos.empty());
}

// The cooperative's observations: printed by Credinosp and Real only when
// CODIGO_COOPERATIVA is above 0.
TEST_F(BoletosTest, CooperativeObservationsFollowTheCooperativeCode) {
  struct Caso {
    const char* codigo;  // nullptr: NULL
    DetalheImpressaoDupla::TRotina rotina;
    int linha;
    bool impressa;
  } casos[] = {
      {nullptr, ImprimeBoletosNotaSaidaCredinosp, 15, false},
      {"0", ImprimeBoletosNotaSaidaCredinosp, 15, false},
      {"-1", ImprimeBoletosNotaSaidaCredinosp, 15, false},
      {"1", ImprimeBoletosNotaSaidaCredinosp, 15, true},
      {nullptr, ImprimeBoletosNotaSaidaReal, 12, false},
      {"3", ImprimeBoletosNotaSaidaReal, 12, true},
  };
  int primeiro = 1;
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.codigo ? c.codigo : "NULL") + " " + std::to_string(c.linha));
    auto n = Nota(1);
    for (const char* o : {"123", "456"})
      hostdb::Exec(banco.Db(),
                   "INSERT INTO ZELTA_FIN.TITULO_RECEBER_OBSERVACAO (ID_TITULO_RECEBER_OBSERVACAO,"
                   " SEQUENCIAL_TITULO_RECEBER, OBSERVACAO2)"
                   " VALUES (ZELTA_FIN.SQ_TITULO_RECEBER_OBSERVACAO.NEXTVAL, :T, :O)",
                   {{"T", n.Titulos[0]}, {"O", std::string(o)}});
    hostdb::Exec(banco.Db(), "UPDATE ZELTA.CONFIG_ZELTA SET CODIGO_COOPERATIVA = :C",
                 {{"C", c.codigo ? rtl::Variant(std::string(c.codigo)) : rtl::Variant()}});
    impressora.impressos.clear();
    DetalheImpressaoDupla dialogo(banco.Db());
    dialogo.Imprime(c.rotina, {n.Nota}, primeiro);
    const auto& p = Paginas();
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(Linha(p[0], c.linha), c.impressa ? "Nota Fiscal: 123/456" : "");
    if (c.impressa) {
      EXPECT_EQ(p[0].Celula(c.linha, 1).Fonte, print::comp20);
    }
    EXPECT_EQ(Titulo(banco.Db(), "NUMERO_TITULO_BANCO", n.Titulos[0]), std::to_string(primeiro++));
  }
}

// Bradesco's additional fee only for a title below the slip's minimum value.
TEST_F(BoletosTest, BradescoPrintsTheFeeOnlyBelowTheMinimum) {
  struct Caso {
    double minimo;
    const char* linha13;
    double primeiro;
  } casos[] = {{100, "", 1000}, {100.01, "Taxa Adicional: 2,50", 2000}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.minimo);
    auto n = Nota(1);
    Valor(n.Titulos[0], 100);
    hostdb::Exec(banco.Db(),
                 "UPDATE ZELTA_FIN.ESPECIE_COBRANCA SET VALOR_MINIMO = :M, TAXA_ADICIONAL = 2.5"
                 " WHERE ID_ESPECIE_COBRANCA = 1",
                 {{"M", c.minimo}});
    impressora.impressos.clear();
    DetalheImpressaoDupla dialogo(banco.Db());
    dialogo.Imprime(ImprimeBoletosNotaSaidaBradesco, {n.Nota}, c.primeiro);
    const auto& p = Paginas();
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(Linha(p[0], 13), c.linha13);
    EXPECT_EQ(Linha(p[0], 6).size(), 77u);  // 100,00 ends at column 77
  }
}

// Each form sets its own page: Varnel prints on the dialog's design page
// after Credinosp left 32 lines at 8 lines per inch on the same component.
TEST_F(BoletosTest, VarnelPrintsOnTheDesignPageAfterAnotherForm) {
  auto a = Nota(1), b = Nota(1);
  DetalheImpressaoDupla dialogo(banco.Db());
  dialogo.Imprime(ImprimeBoletosNotaSaidaCredinosp, {a.Nota}, 1);
  ASSERT_EQ(impressora.impressos.size(), 1u);
  const auto& credinosp = impressora.impressos[0][0];
  EXPECT_EQ(credinosp.Linhas(), 32);
  EXPECT_EQ(credinosp.LPP(), print::Oito);
  dialogo.Imprime(ImprimeBoletoVarnel, {b.Nota}, 2);
  ASSERT_EQ(impressora.impressos.size(), 2u);
  Mostra(impressora.impressos[1]);
  const auto& varnel = impressora.impressos[1][0];
  EXPECT_EQ(varnel.Linhas(), 24);
  EXPECT_EQ(varnel.Colunas(), 82);
  EXPECT_EQ(varnel.LPP(), print::Seis);
  EXPECT_EQ(varnel.FontePadrao(), print::S12cpp);
  EXPECT_EQ(Linha(varnel, 6).substr(29, 5), "DUPL.");
  EXPECT_EQ(Linha(varnel, 12), " NAO EFETUAR DEPOSITOS");
}

// Two clerks type the same first number at once on two connections: the one
// that comes second waits for the bank's lock, finds the number taken and
// stops before numbering, with the first clerk's slips committed.
TEST_F(BoletosTest, TwoConnectionsNeverGiveOneNumberTwice) {
  auto a = Nota(2), b = Nota(2);
  auto segunda = banco.Conecta();
  std::mutex m;
  std::condition_variable cv;
  bool esperando = false;
  std::atomic<int> numerados{0};
  std::atomic<bool> abortou{false};
  std::thread outra;
  auto antesSetup = print::SetTextPrinterSetupDialog([](print::TPrinterSetup&) { return true; });
  auto antesEspera = data::SetLockWaitHook([&] {
    std::lock_guard<std::mutex> l(m);
    esperando = true;
    cv.notify_all();
  });
  auto antesGancho = impressao::SetGanchoBoletoNumerado([&](double, const std::string&) {
    if (numerados++ != 0) return;
    // The first holds its locks: start the second and wait until it waits.
    outra = std::thread([&] {
      DetalheImpressaoDupla d2(*segunda);
      try {
        d2.Imprime(ImprimeBoletosNotaSaidaBradesco, {b.Nota}, 1000);
      } catch (const rtl::EAbort&) {
        abortou = true;
      }
    });
    std::unique_lock<std::mutex> l(m);
    cv.wait(l, [&] { return esperando; });
  });
  {
    DetalheImpressaoDupla d1(banco.Db());
    d1.Imprime(ImprimeBoletosNotaSaidaBradesco, {a.Nota}, 1000);
  }
  outra.join();
  impressao::SetGanchoBoletoNumerado(antesGancho);
  data::SetLockWaitHook(antesEspera);
  print::SetTextPrinterSetupDialog(antesSetup);
  EXPECT_TRUE(esperando);
  EXPECT_TRUE(abortou);
  EXPECT_EQ(numerados.load(), 2);
  EXPECT_EQ(Titulo(banco.Db(), "NUMERO_TITULO_BANCO", a.Titulos[0]), "1000");
  EXPECT_EQ(Titulo(banco.Db(), "NUMERO_TITULO_BANCO", a.Titulos[1]), "1001");
  for (auto t : b.Titulos) {
    EXPECT_EQ(Titulo(banco.Db(), "NUMERO_TITULO_BANCO", t), "<null>");
    EXPECT_EQ(Titulo(banco.Db(), "SITUACAO", t), "<null>");
  }
  ASSERT_EQ(impressora.mensagens.size(), 1u);
  EXPECT_EQ(impressora.mensagens[0],
            "O boleto número 1.000 já foi dado a outro título deste banco. Os boletos anteriores "
            "foram impressos; confira o número do primeiro boleto e imprima os títulos restantes.");
}

// A run stopped at a number taken meanwhile prints and keeps what it numbered
// before; the refused title and those after it are left as they were.
TEST_F(BoletosTest, ANumberTakenStopsTheRunAfterTheSlipsBeforeIt) {
  auto a = Nota(1), b = Nota(3);
  DetalheImpressaoDupla dialogo(banco.Db());
  dialogo.Imprime(ImprimeBoletosNotaSaidaBancoDoBrasil, {a.Nota}, 1001);
  impressora.impressos.clear();
  EXPECT_THROW(dialogo.Imprime(ImprimeBoletosNotaSaidaBancoDoBrasil, {b.Nota}, 1000), rtl::EAbort);
  EXPECT_EQ(Titulo(banco.Db(), "NUMERO_TITULO_BANCO", b.Titulos[0]), "1000");
  EXPECT_EQ(Titulo(banco.Db(), "NUMERO_TITULO_BANCO", b.Titulos[1]), "<null>");
  EXPECT_EQ(Titulo(banco.Db(), "SITUACAO", b.Titulos[2]), "<null>");
  const auto& p = Paginas();
  EXPECT_EQ(p.size(), 1u);
  EXPECT_EQ(impressora.mensagens.size(), 1u);
}

// A title gone since the dialog listed it stops the run at it, the slips
// before it printed and kept.
TEST_F(BoletosTest, ATitleGoneMeanwhileStopsTheRunAtIt) {
  auto n = Nota(3);
  const std::string terceiro = Titulo(banco.Db(), "NUMERO_TITULO", n.Titulos[2]);
  auto antes = impressao::SetGanchoBoletoNumerado([&](double titulo, const std::string&) {
    if (static_cast<std::int64_t>(titulo) == n.Titulos[0])
      hostdb::Exec(banco.Db(),
                   "DELETE FROM ZELTA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :T",
                   {{"T", n.Titulos[2]}});
  });
  DetalheImpressaoDupla dialogo(banco.Db());
  EXPECT_THROW(dialogo.Imprime(ImprimeBoletosNotaSaidaBancoDoBrasil, {n.Nota}, 1000), rtl::EAbort);
  impressao::SetGanchoBoletoNumerado(antes);
  EXPECT_EQ(Titulo(banco.Db(), "NUMERO_TITULO_BANCO", n.Titulos[1]), "1001");
  EXPECT_EQ(Paginas().size(), 2u);
  ASSERT_EQ(impressora.mensagens.size(), 1u);
  EXPECT_EQ(
      impressora.mensagens[0],
      "O título " + terceiro + " não existe mais. Os boletos anteriores a ele foram impressos.");
}

// No text of a form falls off its page or overlaps another always printed.
TEST(BoletosGrade, NoTextOffThePageAndNoOverlap) {
  for (const impressao::TLayoutBoleto* l : impressao::TodosLayoutsBoleto()) {
    SCOPED_TRACE(l->Nome);
    EXPECT_TRUE(impressao::VerificaGrade(l->Campos, l->Linhas, l->Colunas, 0, l->Pitch).empty())
        << ::testing::PrintToString(
               impressao::VerificaGrade(l->Campos, l->Linhas, l->Colunas, 0, l->Pitch));
  }
}

// The five slip exports bind by their exact names through the frame's binding.
TEST(BoletosVinculo, EverySlipExportBindsByItsExactName) {
  void* modulo = dlopen(TEST_VINCULO, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(modulo, nullptr) << dlerror();
  auto endereco =
      reinterpret_cast<void* (*)(const char*)>(dlsym(modulo, "teste_endereco_exportacao"));
  ASSERT_NE(endereco, nullptr);
  for (const char* nome :
       {"ex_imprime_boletos_nota_saida_banco_do_brasil", "ex_imprime_boletos_nota_saida_bradesco",
        "ex_imprime_boletos_nota_saida_credinosp", "ex_imprime_boletos_nota_saida_real",
        "ex_impressao_boleto_varnel"}) {
    SCOPED_TRACE(nome);
    EXPECT_NE(endereco(nome), nullptr);
    EXPECT_EQ(endereco(nome), dlsym(modulo, nome));
  }
  EXPECT_EQ(endereco("EX_IMPRESSAO_BOLETO_VARNEL"), nullptr);
  dlclose(modulo);
}

}  // namespace
