#pragma once
// What the tests of the Marvex firm's forms share: the demo database, the
// printer caught, the billed-invoice window, invoices of n demo items, one
// form's run over a selection and the pages read by column.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "hostdb/Demo.h"
#include "tests/printouts/Fixtures.h"
#include "tests/printouts/NotaFaturadaDupla.h"

namespace testeimpressao {

class FormaMarvex : public ::testing::Test {
 protected:
  using TRotina = void (*)(TF_Nota_Faturada*&);
  FormaMarvex(TRotina rotina, int empresa) : rotina_(rotina), empresa_(empresa) {}

  // An invoice of the form's company (or another) with n demo items.
  hostdb::TNotaDemo Demo(int itens, std::int64_t numero, int empresa = 0,
                         const std::string& especie = "NF", int categoria = 1) const {
    hostdb::TNotaDemo n;
    n.Empresa = empresa ? empresa : empresa_;
    n.Itens = hostdb::ItensDemo(itens);
    n.NumeroNota = numero;
    n.Especie = especie;
    n.Categoria = categoria;
    return n;
  }
  hostdb::TNotaCriada Nota(const hostdb::TNotaDemo& n) {
    return hostdb::CriaNotaDemo(banco.Db(), n);
  }
  hostdb::TNotaCriada Nota(int itens, std::int64_t numero, int empresa = 0,
                           const std::string& especie = "NF", int categoria = 1) {
    return Nota(Demo(itens, numero, empresa, especie, categoria));
  }
  std::vector<std::vector<print::TTextPage>> Imprime(const std::vector<std::int64_t>& notas) {
    janela.Seleciona(notas);
    TF_Nota_Faturada* f = &janela;
    rotina_(f);
    return impressora.impressos;
  }
  std::string Situacao(std::int64_t nota) {
    return Texto(banco.Db(),
                 "SELECT SITUACAO || '/' || SERIE FROM ZELTA_MAT.NOTA_SAIDA"
                 " WHERE SEQUENCIAL_NOTA_SAIDA = :S",
                 {{"S", nota}});
  }
  static std::string Coluna(const print::TTextPage& p, int linha, int coluna, int n) {
    std::string l = Linha(p, linha);
    return l.size() >= static_cast<size_t>(coluna) ? l.substr(coluna - 1, n) : "";
  }

  BancoArquivo banco;
  Impressora impressora;
  NotaFaturadaDupla janela{banco.Db()};

 private:
  TRotina rotina_;
  int empresa_;
};

}  // namespace testeimpressao
