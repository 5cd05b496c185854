// What the intake list's "Localiza" asks of the engine on its notes tab and on its addressed
// documents tab, on few rows of the test's own and on many.
#include <gtest/gtest.h>

#include <string>

#include "tests/inbound/NotasEntradaFixture.h"
#include "tests/inbound/intake/DestinadosNotaEntradaFixture.h"
#include "tests/support/ContaComandos.h"

namespace {

// Open notes of company 1 entered in the last days, copies of a demo note's header under
// numbers of their own.
TEST_F(NotasEntradaTest, OneSearchOfTheNotesTabIsAHandfulOfStatements) {
  Abre();
  const std::int64_t base = Chave(45101);
  const std::int64_t antes = static_cast<std::int64_t>(Numeros().size());
  int notas = 0;
  auto comandos = [&](int ate) {
    db().StartTransaction();
    for (; notas < ate; ++notas)
      Exec(
          "INSERT INTO ZELTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA,"
          " CODIGO_FORNECEDOR, NOTA_ENTRADA, SERIE, ESPECIE, DATA_EMISSAO, DATA_ENTRADA,"
          " TOTAL_PRODUTOS, VALOR_TOTAL, SENHA, ORIGEM, CONFERIDA, SITUACAO,"
          " SEQUENCIAL_CATEGORIA_ENTRADA, CODIGO_INDICE, ID_MODELO_DOCUMENTO_EFD, IMPORTADA,"
          " CODIGO_PAIS)"
          " SELECT ZELTA_MAT.SQ_NOTA_ENTRADA.NEXTVAL, CODIGO_EMPRESA, CODIGO_FORNECEDOR, :NUM,"
          " SERIE, ESPECIE, :D, :D, 100, 100, ZELTA_MAT.SQ_SENHA_NOTA.NEXTVAL, 'M', 'N', 'A',"
          " SEQUENCIAL_CATEGORIA_ENTRADA, 1, ID_MODELO_DOCUMENTO_EFD, 0, 55"
          " FROM ZELTA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :B",
          {{"NUM", 880000 + notas}, {"D", Hoje() - notas % 10}, {"B", base}});
    db().Commit();
    const int n = testsupport::ComandosPreparados([&] { vcl::UserClick(lista->btnLocaliza); });
    EXPECT_EQ(static_cast<std::int64_t>(Numeros().size()), antes + ate);
    return n;
  };
  testsupport::ConfereComandos(comandos, {10, 300}, 5);
}

// Documents addressed to company 1 today, every other one with its awareness registered.
TEST_F(DestinadosTest, OneSearchOfTheAddressedDocumentsIsAHandfulOfStatements) {
  int documentos = 0;
  auto comandos = [&](int ate) {
    for (; documentos < ate; ++documentos) {
      const std::string chave = Documento({.numero = 100 + documentos});
      if (documentos % 2) Evento(chave, "2");
    }
    Aba();
    const int n = testsupport::ContaComandos([&] { vcl::UserClick(lista->btnLocaliza); });
    EXPECT_EQ(Xml().RecordCount(), ate);
    return n;
  };
  testsupport::ConfereComandos(comandos, {5, 100}, 5);
}

}  // namespace
