#include "finance/slipengine/BltCobCodBar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "finance/slipengine/BltCobranca.h"
#include "frame/routines/Rotinas.h"
#include "platform/rtl/Exceptions.h"
#include "tests/finance/slipengine/TituloExemplo.h"

namespace {

// A bank whose free field is the nosso número itself, to steer the general digit.
class TBltBancoCampoLivre : public TBltRegrasBanco {
 public:
  std::string Codigo() const override { return "991"; }
  std::string GetNomeBanco() const override { return "CAMPO LIVRE"; }
  std::string CalcularDigitoNossoNumero(const TBltTitulo&) const override { return "0"; }
  std::string GetCampoLivreCodigoBarra(const TBltTitulo& t) const override {
    return FormatarCampo(t.NossoNumero, 25, false, '0');
  }
  void FormatarBoleto(const TBltTitulo&, std::string&, std::string&, std::string&, std::string&,
                      std::string&) const override {}
};

std::string Erro(const std::function<void()>& f) {
  try {
    f();
  } catch (const rtl::Exception& e) {
    return e.Message();
  }
  return "(no error)";
}

// Reads the interleaved 2 of 5 elements back into digits.
std::string DecodificarBarras(const std::string& e) {
  if (e.size() < 7 || e.compare(0, 4, "0000") != 0 || e.compare(e.size() - 3, 3, "100") != 0)
    return "?";
  static const char* const kPadroes[10] = {"00110", "10001", "01001", "11000", "00101",
                                           "10100", "01100", "00011", "10010", "01010"};
  auto digito = [](const std::string& p) {
    auto it = std::find(std::begin(kPadroes), std::end(kPadroes), p);
    return it == std::end(kPadroes) ? '?' : static_cast<char>('0' + (it - std::begin(kPadroes)));
  };
  std::string meio = e.substr(4, e.size() - 7), digitos;
  for (size_t i = 0; i + 10 <= meio.size(); i += 10) {
    std::string barras, espacos;
    for (size_t k = 0; k < 10; k += 2) {
      barras += meio[i + k];
      espacos += meio[i + k + 1];
    }
    digitos += digito(barras);
    digitos += digito(espacos);
  }
  return digitos;
}

// The elements of a picture, from the colour runs of its first row.
std::string ElementosDaImagem(const TBltImagem& img) {
  std::string e;
  int x = 0;
  while (x < img.Largura) {
    bool preto = img.Preto(x, 0);
    int n = 0;
    while (x < img.Largura && img.Preto(x, 0) == preto) ++x, ++n;
    // Two narrow elements of the same colour cannot touch: runs alternate.
    e += n == 3 ? '1' : '0';
  }
  return e;
}

}  // namespace

TEST(CodigoBarra, DigitosVerificadores) {
  EXPECT_EQ(CalcularModulo10("261533"), "4");
  EXPECT_EQ(CalcularModulo10("19"), "0");
  EXPECT_THROW(CalcularModulo10("2.6"), rtl::EConvertError);
  EXPECT_EQ(CalcularModulo11("5", 9, true), "10");
  EXPECT_EQ(CalcularModulo11("5"), "1");
  EXPECT_EQ(CalcularModulo11Peso9("6"), "0");
  struct Caso {
    const char* digitos;
    const char* esperado;
  } alternativo[] = {{"62", "1"}, {"6", "0"}, {"2", "7"}};
  for (const Caso& c : alternativo) EXPECT_EQ(CalcularModulo11Alternativo(c.digitos), c.esperado);
  EXPECT_EQ(CalcularModulo11Alternativo("5", 9, true), "10");
  EXPECT_EQ(CalcularDigitoPesos1973("12"), "2");
  EXPECT_EQ(CalcularDigitoPesos1973("123"), "9");
  EXPECT_EQ(CalcularDigitoPesos1973(std::string(21, '1')), "0");  // weights add up to 100
  EXPECT_THROW(CalcularDigitoPesos1973(std::string(22, '1')), rtl::EConvertError);
}

TEST(CodigoBarra, FatorDeVencimento) {
  struct Caso {
    int a, m, d;
    const char* fator;
  } casos[] = {
      {1997, 10, 8, "1"},    {2000, 7, 3, "1000"},  {2025, 2, 21, "9999"},
      {2025, 2, 22, "1000"}, {2025, 2, 23, "1001"}, {2025, 3, 15, "1021"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.fator);
    EXPECT_EQ(CalcularFatorVencimento(rtl::EncodeDate(c.a, c.m, c.d)), c.fator);
    EXPECT_EQ(CalcularFatorVencimento(rtl::EncodeDateTime(c.a, c.m, c.d, 23, 59, 0)), c.fator);
  }
  TBltTitulo t;
  PreencherTitulo(t, "341");
  t.DataVencimento = rtl::EncodeDate(1997, 10, 8);
  EXPECT_EQ(t.CodigoBarra().Codigo.substr(5, 4), "0001");
}

TEST(CodigoBarra, DigitoGeralNuncaZero) {
  RegistrarRegrasBanco(std::make_unique<TBltBancoCampoLivre>());
  struct Caso {
    const char* campoLivre;
    char digito;
  } casos[] = {
      {"0000000000000000000000003", '1'},  // remainder 0
      {"0000000000000000000000009", '1'},  // remainder 1
  };
  for (const Caso& c : casos) {
    TBltTitulo t;
    PreencherTitulo(t, "991");
    t.DataVencimento = rtl::EncodeDate(2025, 3, 15);
    t.ValorDocumento = 1234.56;
    t.NossoNumero = c.campoLivre;
    TBltCobCodBar cb = t.CodigoBarra();
    EXPECT_EQ(cb.Codigo[4], c.digito) << cb.Codigo;
    EXPECT_TRUE(ValidaCodigoBarras(cb.Codigo));
  }
}

TEST(CodigoBarra, ValorEmCentavosEValoresQueNaoCabem) {
  struct Caso {
    double valor;
    const char* campo;
  } casos[] = {
      {0, "0000000000"},       {0.1 + 0.2, "0000000030"},   {10.005, "0000001001"},
      {1234.56, "0000123456"}, {99999999.99, "9999999999"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.campo);
    TBltTitulo t;
    PreencherTitulo(t, "341");
    t.ValorDocumento = c.valor;
    EXPECT_EQ(t.CodigoBarra().Codigo.substr(9, 10), c.campo);
  }
  TBltTitulo t;
  PreencherTitulo(t, "341");
  t.ValorDocumento = 100000000.00;
  EXPECT_EQ(Erro([&] { t.CodigoBarra(); }),
            "O valor do documento (R$ 100.000.000,00) não cabe no código de barras: o valor deve "
            "estar entre R$ 0,00 e R$ 99.999.999,99.");
  t.ValorDocumento = -1;
  EXPECT_THROW(t.CodigoBarra(), rtl::Exception);
  // A slip without due date, or beyond the factor's range, has no barcode.
  t.ValorDocumento = 1;
  t.DataVencimento = rtl::TDateTime();
  EXPECT_EQ(Erro([&] { t.CodigoBarra(); }),
            "A data de vencimento 30/12/1899 está fora do intervalo que o código de barras "
            "representa.");
  t.DataVencimento = rtl::EncodeDate(2060, 1, 1);
  EXPECT_THROW(t.CodigoBarra(), rtl::Exception);
}

TEST(CodigoBarra, LinhaDigitavelIdaEVolta) {
  TBltCobCodBar cb("34196102100001234560091234567820057123457000");
  std::string linha = cb.LinhaDigitavel();
  EXPECT_EQ(linha, "34190.09125 34567.820054 71234.570001 6 10210000123456");
  EXPECT_EQ(linha.size(), 54u);
  EXPECT_EQ(CodigoBarraDaLinhaDigitavel(linha), cb.Codigo);
  EXPECT_EQ(CodigoBarraDaLinhaDigitavel("34190091253456782005471234570001610210000123456"),
            cb.Codigo);
  // A mistyped digit is caught by its field's digit or by the general digit.
  EXPECT_THROW(
      CodigoBarraDaLinhaDigitavel("34190.09125 34567.820054 71234.570001 6 10210000123457"),
      rtl::EConvertError);
  EXPECT_THROW(
      CodigoBarraDaLinhaDigitavel("34190.09125 34567.820064 71234.570001 6 10210000123456"),
      rtl::EConvertError);
  EXPECT_THROW(CodigoBarraDaLinhaDigitavel("34190.09125"), rtl::EConvertError);
  EXPECT_THROW(TBltCobCodBar("3419").LinhaDigitavel(), rtl::EConvertError);
}

TEST(CodigoBarra, Intercalado2de5) {
  TBltCobCodBar cb("34196102100001234560091234567820057123457000");
  std::string barras = cb.GetBarras();
  EXPECT_EQ(barras.size(), 227u);
  EXPECT_EQ(std::count(barras.begin(), barras.end(), '1'), 89);
  EXPECT_EQ(DecodificarBarras(barras), cb.Codigo);

  TBltImagem img = cb.Imagem();
  EXPECT_EQ(img.Largura, 405);
  EXPECT_EQ(img.Altura, 50);
  EXPECT_TRUE(img.Texto.empty());
  EXPECT_EQ(ElementosDaImagem(img), barras);
  for (int x = 0; x < img.Largura; ++x) ASSERT_EQ(img.Preto(x, 0), img.Preto(x, 49)) << x;

  // An odd count reads as though it began with 0.
  EXPECT_EQ(TBltCobCodBar("123").GetBarras(), TBltCobCodBar("0123").GetBarras());
  EXPECT_EQ(DecodificarBarras(TBltCobCodBar("123").GetBarras()), "0123");

  TBltCobCodBar letra("12A4");
  EXPECT_EQ(letra.GetBarras(), "Erro");
  TBltImagem erro = letra.Imagem();
  EXPECT_EQ(erro.Texto, "Erro");
  EXPECT_EQ(std::count(erro.Pixels.begin(), erro.Pixels.end(), 1), 0);
}
