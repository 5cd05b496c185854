#include <gtest/gtest.h>

#include "frame/routines/Rotinas.h"
#include "platform/rtl/FormatSettings.h"

namespace {

struct TextCase {
  const char* name;
  std::string got;
  std::string want;
};

TEST(RotinasTexto, FixedWidthAndCleanupRoutines) {
  const TextCase cases[] = {
      {"digits", ApenasDigitos("12.345.678/0001-95"), "12345678000195"},
      {"left blanks", RemoveEspacosEsquerda("   x"), "x"},
      {"right blanks", RemoveEspacosDireita(" x  "), " x"},
      {"both", RemoveEspacos("  a b  "), "a b"},
      {"replica", Replica("-", 3), "---"},
      {"replica none", Replica("-", -1), ""},
      {"replica text", ReplicaTexto("ab", 2), "abab"},
      // the fill counts the untrimmed text: 6 - 4 = 2 blanks, then the trimmed word
      {"fill left", PreencheEsquerda(" ab ", 6), "  ab"},
      {"fill right", PreencheDireita(" ab ", 6), "ab  "},
      {"fill right longer", PreencheDireita(" abcdefgh ", 4), "abcdefgh"},
      {"fill counts characters", PreencheEsquerda("São", 5), "  São"},
      {"zeros", ZerosEsquerda("123", 6), "000123"},
      {"swap char", TrocaCaractere("1.234.567", ".", ","), "1,234,567"},
      {"swap char accented", TrocaCaractere("ação", "ç", "c"), "acão"},
      {"remove stretch", RemoveTrecho("Conceição", 6, 2), "Conceão"},
      {"replace", SubstituiTexto("a-b-c", "-", "--"), "a--b--c"},
      {"replace empty old", SubstituiTexto("abc", "", "x"), "abc"},
      {"one line", TextoEmUmaLinha("  linha 1 \r\n linha 2\n\n"), "linha 1 linha 2"},
      {"cheque noise", LimpaLeituraCheque("<001>:234?Çç!9"), "0012349"},
      {"accents", RemoveAcentos("ÀÉÎÕÜç 'x' ñ ÿ Œ"), "AEIOÜc  x  n y R"},
      {"accents text", RemoveAcentosTexto("ÀÉÎÕÜç Å ý"), "AEIOUc Å ý"},
      {"fifteen", NumeroQuinzeDigitos("ab12-3"), "000000000000123"},
      {"fifteen empty", NumeroQuinzeDigitos("abc"), "000000000000000"},
      {"month", NomeMes(3), "Março"},
      {"month 2", MesPorExtenso(12), "Dezembro"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << c.name;
}

TEST(RotinasTexto, SeparaTextoSplitsAtEveryDelimiter) {
  rtl::TStringList parts = SeparaTexto("a;b,,c\r\nd", ";,");
  ASSERT_EQ(parts.Count(), 4);
  EXPECT_EQ(parts[2], "");
  EXPECT_EQ(parts[3], "cd");
  EXPECT_EQ(SeparaTexto("", ";").Count(), 0);
}

TEST(RotinasTexto, TextoParaValorReadsTypedAmounts) {
  EXPECT_DOUBLE_EQ(TextoParaValor("1.234,56", -1), 1234.56);
  EXPECT_DOUBLE_EQ(TextoParaValor("abc", -1), -1);
  EXPECT_DOUBLE_EQ(TextoParaValor("", 7), 7);
  rtl::FormatSettings().DecimalSeparator = '.';
  EXPECT_DOUBLE_EQ(TextoParaValor("1.234,56", -1), -1);
  rtl::FormatSettings().DecimalSeparator = ',';
}

TEST(RotinasNumero, ArredondaTiesToEvenOnTheDecimalValue) {
  struct {
    int casas;
    double valor, esperado;
  } cases[] = {
      {2, 10.125, 10.12}, {2, 10.135, 10.14},  {2, 2.675, 2.68},
      {0, 2.5, 2},        {0, 3.5, 4},         {2, -10.125, -10.12},
      {2, 1.005, 1.0},    {3, 0.0004999, 0.0}, {2, 99.999, 100.0},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(Arredonda(c.casas, c.valor), c.esperado) << c.valor;
}

TEST(RotinasData, DateParts) {
  EXPECT_EQ(PrimeiroDiaMes(rtl::EncodeDateTime(2026, 2, 17, 10, 0, 0)),
            rtl::EncodeDate(2026, 2, 1));
  TDataHora p{};
  DecodificaDataHora(rtl::EncodeDateTime(2026, 12, 17, 8, 5, 9, 120), p);
  EXPECT_EQ(p.Ano, 2026);
  EXPECT_EQ(p.Dia, 17);
  EXPECT_EQ(p.Minuto, 5);
  EXPECT_EQ(p.Milissegundo, 120);
}

TEST(RotinasDigest, Sha1MatchesPublishedVectors) {
  EXPECT_EQ(Sha1Hex(Sha1Texto("abc")), "a9993e364706816aba3e25717850c26c9cd0d89d");
  EXPECT_EQ(Sha1Hex(Sha1Texto("")), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
  EXPECT_EQ(Sha1Hex(Sha1Texto("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq")),
            "84983e441c3bd26ebaae4aa1f95129e5e54670f1");
  // one byte per character in the 8-bit code page, not the UTF-8 bytes
  EXPECT_EQ(Sha1Texto("é"), Sha1Texto("\xC3\xA9"));
  EXPECT_NE(Sha1Hex(Sha1Texto("é")), "Sha1 of two bytes");
}

TEST(RotinasDigest, Base64Encoders) {
  EXPECT_EQ(CodificaBase64("Ma"), "TWE=");
  EXPECT_EQ(CodificaBase64("ação"), "YcOnw6Nv");
  std::string longText(58, 'x');
  std::string enc = CodificaBase64(longText);
  EXPECT_EQ(enc.find("\r\n"), 76u);
  EXPECT_EQ(enc.size(), 80u + 2u);
  // 'A' = 0x41 = 010000 01(0000): entries 16 and 16 of the module's own alphabet
  EXPECT_EQ(Base64Proprio("A"), "GG");
  EXPECT_EQ(Base64Proprio("abc").size(), 4u);
}

TEST(RotinasVariant, NvlAndIIf) {
  EXPECT_EQ(Nvl(rtl::Variant(), 0).AsInteger(), 0);
  EXPECT_EQ(Nvl(rtl::Variant(), 0).Type(), rtl::VarType::Integer);
  EXPECT_EQ(Nvl("x", 0).AsString(), "x");
  // An empty (unassigned) variant is not null: it comes back as it is.
  EXPECT_TRUE(Nvl(rtl::Variant::Unassigned(), 0).IsEmpty());
  EXPECT_FALSE(Nvl(rtl::Variant::Unassigned(), 0).IsNull());
  EXPECT_EQ(IIf(true, 1, 2).AsInteger(), 1);
  EXPECT_EQ(IIf(false, 1, 2).AsInteger(), 2);
}

}  // namespace
