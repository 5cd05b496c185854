#include "frame/routines/Rotinas.h"

#include <gtest/gtest.h>

#include "platform/rtl/Exceptions.h"

TEST(Rotinas, Modulo11) {
  struct Caso {
    const char* digitos;
    int pesoMaximo;
    bool resto;
    const char* esperado;
  } casos[] = {
      {"62", 9, true, "0"},  // 2x2 + 6x3 = 22
      {"62", 9, false, "0"},
      {"6", 9, true, "1"},  // 12: remainder 1 gives 0 in the final form
      {"6", 9, false, "0"},
      {"5", 9, true, "10"},  // the remainder form may have two characters
      {"5", 9, false, "1"},
      {"2", 9, false, "7"},
      {"111", 3, true, "7"},         // weights 2, 3, 2
      {"1111111111", 3, true, "3"},  // 2,3,2,3,... = 25
      // NF-e access key of the tax authority's manual: check digit 5.
      {"5206043300991100250655012000000780026730161", 9, false, "5"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.digitos);
    EXPECT_EQ(Modulo11(c.digitos, c.pesoMaximo, c.resto), c.esperado);
  }
  EXPECT_THROW(Modulo11("12a", 9, false), rtl::EConvertError);
}

TEST(Rotinas, DigitoModulo) {
  struct Caso {
    const char* digitos;
    int modulo;
    int esperado;
  } casos[] = {
      {"261533", 10, 4},                  // 6 + 3 + (1+0) + 1 + (1+2) + 2 = 16
      {"2.615-33", 10, 4},                // other characters are skipped
      {"19", 10, 0},                      // (1+8) + 1 = 10
      {"000", 10, 0},      {"6", 11, 0},  // remainder 1
      {"2", 11, 7},        {"000", 11, 0}, {"123", 12, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.digitos);
    EXPECT_EQ(DigitoModulo(c.digitos, c.modulo), c.esperado);
  }
}

TEST(Rotinas, DigitoAgenciaConta) {
  EXPECT_EQ(DigitoAgenciaConta("1234567"), "4");  // 106 mod 11 = 7
  EXPECT_EQ(DigitoAgenciaConta("123"), "6");      // 0000123: 16 mod 11 = 5
  EXPECT_EQ(DigitoAgenciaConta("0"), "0");
  EXPECT_THROW(DigitoAgenciaConta("12345678"), rtl::EConvertError);
  EXPECT_THROW(DigitoAgenciaConta("12x"), rtl::EConvertError);
}

TEST(Rotinas, ValidaCodigoBarrasELinhaDigitavel) {
  const std::string codigo = "34196102100001234560091234567820057123457000";
  EXPECT_TRUE(ValidaCodigoBarras(codigo));
  std::string errado = codigo;
  errado[4] = '7';
  EXPECT_FALSE(ValidaCodigoBarras(errado));
  EXPECT_FALSE(ValidaCodigoBarras(codigo.substr(1)));
  // A remainder of 10 expects the digit 1.
  EXPECT_TRUE(ValidaCodigoBarras("00191102100001234560000000000000000000000001"));
  std::string letra = codigo;
  letra[30] = 'x';
  EXPECT_THROW(ValidaCodigoBarras(letra), rtl::EConvertError);

  const std::string linha = "34190091253456782005471234570001610210000123456";
  EXPECT_TRUE(ValidaLinhaDigitavel(linha));
  for (size_t pos : {9u, 20u, 31u}) {
    std::string l = linha;
    l[pos] = l[pos] == '9' ? '0' : static_cast<char>(l[pos] + 1);
    EXPECT_FALSE(ValidaLinhaDigitavel(l)) << pos;
  }
  // The general digit and the last field are not checked here.
  std::string geral = linha;
  geral[32] = '0';
  EXPECT_TRUE(ValidaLinhaDigitavel(geral));
}
