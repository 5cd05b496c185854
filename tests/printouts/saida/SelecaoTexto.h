#pragma once
// What the tests of the forms that read the window's text selection share:
// invoices carried on their load, one run of the form, its one job's pages.
#include <cstdint>
#include <string>
#include <vector>

#include "hostdb/Demo.h"
#include "tests/printouts/Fixtures.h"
#include "tests/printouts/NotaFaturadaDupla.h"

namespace testeimpressao {

class SelecaoTextoTest : public ::testing::Test {
 protected:
  using Rotina = void (*)(TF_Nota_Faturada*&);
  explicit SelecaoTextoTest(Rotina rotina) : rotina_(rotina) {}

  hostdb::TNotaCriada Nota(int itens, std::int64_t numero = 0, const std::string& situacao = "F",
                           int titulos = 2) {
    hostdb::TNotaDemo n;
    n.Itens = hostdb::ItensDemo(itens);
    n.NumeroNota = numero;
    n.Situacao = situacao;
    n.Titulos = titulos;
    auto criada = hostdb::CriaNotaDemo(banco.Db(), n);
    hostdb::ItemCargaDemo(banco.Db(), criada.Sequencial);
    return criada;
  }
  // The pages of the run's one job (printed, or previewed with the preview on).
  std::vector<print::TTextPage> Imprime(const std::vector<std::int64_t>& notas) {
    janela.Seleciona(notas, false);
    TF_Nota_Faturada* f = &janela;
    rotina_(f);
    auto& jobs = impressora.preview ? impressora.previstos : impressora.impressos;
    if (jobs.size() != 1) return {};
    return jobs[0];
  }
  static std::string Coluna(const print::TTextPage& p, int linha, int coluna, int n) {
    std::string l = Linha(p, linha);
    return l.size() >= static_cast<size_t>(coluna) ? l.substr(coluna - 1, n) : "";
  }
  // "situation/number/series" of an invoice.
  std::string Estado(std::int64_t s) {
    return Texto(banco.Db(),
                 "SELECT SITUACAO || '/' || NVL(TO_CHAR(NOTA_SAIDA), '-') || '/' || SERIE"
                 " FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :S",
                 {{"S", s}});
  }

  BancoArquivo banco;
  Impressora impressora;
  NotaFaturadaDupla janela{banco.Db()};

 private:
  Rotina rotina_;
};

}  // namespace testeimpressao
