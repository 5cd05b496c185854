// The bank-slip service's field maps and text helpers: a row becomes the service's object with
// the map's members in order and each type converted as the service reads it.
#include <gtest/gtest.h>

#include "finance/slips/FMXUtils.h"
#include "finance/slips/PlugBoleto.h"
#include "finance/slips/UDeDadosParaJSON.h"
#include "platform/data/DB.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/SysUtils.h"

namespace {

using data::TMemoryTable;

TEST(PlugBoletoCampos, SlipMapHoldsTheServiceFieldsInOrder) {
  const TMapaCampos& m = MapaCamposBoleto();
  ASSERT_EQ(m.Count(), 58);
  EXPECT_EQ(m[0].NomeColunaAPI(), "TituloLocalPagamento");
  EXPECT_EQ(m[22].NomeColunaDataSet(), "VALOR");
  EXPECT_EQ(m[22].TipoDoCampoJSON(), tpMoney);
  EXPECT_EQ(m[57].NomeColunaAPI(), "TituloTipoCobranca");
  EXPECT_EQ(m.IndexOf("valor"), 22) << "look-up ignores letter case";
  EXPECT_EQ(m.IndexOf(""), -1) << "an empty column never matches";
  ASSERT_EQ(MapaCamposImpressao().Count(), 1);
  EXPECT_EQ(MapaCamposImpressao()[0].NomeColunaAPI(), "TipoImpressao");
}

// One column of each kind under a map of one entry per type.
TEST(PlugBoletoCampos, ConversionsPerTypePresentAndAbsent) {
  TMemoryTable t;
  t.FieldDefs().Add("TEXTO", data::ftString, 40);
  t.FieldDefs().Add("REAL", data::ftFloat);
  t.FieldDefs().Add("INTEIRO", data::ftInteger);
  t.FieldDefs().Add("DATA", data::ftDateTime);
  t.FieldDefs().Add("VAZIA", data::ftDateTime);
  t.CreateDataSet();
  t.Append();
  t.FieldByName("TEXTO")->SetAsString("ÁGUA BOA");
  t.FieldByName("REAL")->SetAsFloat(1234.5);
  t.FieldByName("INTEIRO")->SetAsInteger(150);
  t.FieldByName("DATA")->SetAsDateTime(rtl::EncodeDateTime(2025, 3, 5, 14, 7, 9, 12));
  t.Post();

  struct Caso {
    const char* coluna;
    TJSONTipoCampo tipo;
    const char* esperado;   // the member as JSON text
    const char* impressao;  // in the print variant ("" = no member)
  };
  const Caso casos[] = {
      {"TEXTO", tpString, "\"AGUA BOA\"", "\"AGUA BOA\""},
      {"DATA", tpString, "\"05/03/2025 14:07:09\"", "\"05/03/2025 14:07:09\""},
      {"REAL", tpNumeric, "\"1234,5\"", "1234.5"},
      {"INTEIRO", tpNumeric, "150", "150"},
      {"TEXTO", tpNumeric, "", ""},
      {"INTEIRO", tpInteger, "150", "150"},
      {"DATA", tpDate, "\"05-03-2025\"", "\"05-03-2025\""},
      {"VAZIA", tpDate, "null", "null"},
      {"DATA", tpDateTime, "\"05-03-2025T14:07:09.012\"", "\"05-03-2025T14:07:09:012\""},
      {"REAL", tpMoney, "\"1.234,50\"", ""},
      // A whole-reais amount read as an integer column is money too.
      {"INTEIRO", tpMoney, "\"150,00\"", ""},
      {"AUSENTE", tpString, "\"\"", "\"\""},
      {"AUSENTE", tpBoolean, "false", "false"},
      {"AUSENTE", tpDate, "null", "null"},
      {"AUSENTE", tpDateTime, "null", "null"},
      {"AUSENTE", tpNumeric, "0", "0"},
      {"AUSENTE", tpInteger, "0", "0"},
      {"AUSENTE", tpMoney, "0", ""},
  };
  for (const Caso& c : casos) {
    TMapaCampos mapa;
    mapa.Add(c.coluna, "Campo", c.tipo);
    for (bool impressao : {false, true}) {
      const net::TJson j = LinhaParaJSON(t, mapa, impressao);
      const std::string esperado = impressao ? c.impressao : c.esperado;
      SCOPED_TRACE(std::string(c.coluna) + " tipo " + std::to_string(c.tipo) +
                   (impressao ? " impressão" : ""));
      if (esperado.empty())
        EXPECT_FALSE(j.contains("Campo")) << j.dump();
      else
        EXPECT_EQ(j.contains("Campo") ? j["Campo"].dump() : "(nada)", esperado);
    }
  }
}

TEST(PlugBoletoCampos, RowWithoutValueStillGivesZeroAndMembersKeepMapOrder) {
  TMemoryTable t;
  t.FieldDefs().Add("NOME_CLIENTE", data::ftString, 40);
  t.CreateDataSet();
  t.Append();
  t.FieldByName("NOME_CLIENTE")->SetAsString("Açougue");
  t.Post();
  const net::TJson j = LinhaParaJSON(t, MapaCamposBoleto());
  EXPECT_EQ(j["TituloValor"], 0);
  EXPECT_EQ(j["SacadoNome"], "Açougue");
  ASSERT_EQ(j.size(), 58u);
  int i = 0;
  for (auto it = j.begin(); it != j.end(); ++it, ++i)
    EXPECT_EQ(it.key(), MapaCamposBoleto()[i].NomeColunaAPI());
}

TEST(PlugBoletoCampos, TextHelpers) {
  EXPECT_EQ(TFMXUtils::HexToString("00E1"), "á");
  EXPECT_EQ(TFMXUtils::HexToString("41"), "");
  struct Caso {
    const char* entrada;
    const char* saida;
  };
  const Caso casos[] = {
      {"Jo\\u00e3o", "João"},
      {"sem escapes", "sem escapes"},
      {"a\\u00E1\\u00e1b", "aááb"},
      // Characters the body's code page holds stay themselves; the en dash is one of them.
      {"10\\u201320", "10–20"},
      // One it lacks becomes its plain letter, or "?", never the character of its low byte.
      {"\\u0151", "?"},
      {"x\\ud83d\\ude00y", "x?y"},
      // Control characters keep their escape: the JSON stays valid.
      {"a\\u0013b", "a\\u0013b"},
      // Short escapes are left alone, including an escaped backslash before a "u".
      {"\\\"q\\\" \\\\u00e1", "\\\"q\\\" \\\\u00e1"},
      {"fim \\u00e", "fim "},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(TFMXUtils::ReplaceHexToString(c.entrada), c.saida) << c.entrada;
  EXPECT_THROW(TFMXUtils::ReplaceHexToString("\\uZZZZ"), rtl::Exception);
  EXPECT_EQ(TFMXUtils::RemoveAcento("Conceição"), "Conceicao");
  EXPECT_EQ(TFMXUtils::RemoveAcento("€ 5"), "? 5");
}

TEST(PlugBoletoCampos, ObservationMessages) {
  // Three sentences: the second crosses a line break, the third has accents; the fourth has no
  // closing point and gives nothing.
  const auto m = MensagensObservacao(
      "Cobrar multa de R$ 3,00 após o vencimento. Não receber\r\napós 30 dias. Referente à "
      "NF 123 de São João. Sem ponto final");
  ASSERT_EQ(m.size(), 3u);
  EXPECT_EQ(m[0], "Cobrar multa de R$ 3,00 apos o vencimento.");
  EXPECT_EQ(m[1], "Nao receberapos 30 dias.");
  EXPECT_EQ(m[2], "Referente a NF 123 de Sao Joao.");
  // One sentence of 90 characters: its first 70, the point lost.
  const std::string longa = std::string(89, 'x') + ".";
  const auto u = MensagensObservacao(longa);
  ASSERT_EQ(u.size(), 1u);
  EXPECT_EQ(u[0], std::string(70, 'x'));
  EXPECT_TRUE(MensagensObservacao("sem ponto nenhum").empty());
  EXPECT_TRUE(MensagensObservacao("   ").empty());
  EXPECT_EQ(MensagensObservacao("a. b. c. d. e. f. g. h. i. j.").size(), 8u);
}

TEST(PlugBoletoCampos, AnswerReaders) {
  const auto ok = net::ParseJson(
      R"({"_status":"sucesso","_dados":{"_sucesso":[{"idintegracao":"AbC12"}],"_falha":[]}})");
  EXPECT_EQ(LeIdIntegracao(*ok), "AbC12");
  const auto erro = net::ParseJson(
      R"({"_dados":{"_sucesso":[],"_falha":[{"_erro":{"erros":{"SacadoCPFCNPJ":"Inv\u00e1lido"}}}]}})");
  EXPECT_EQ(LeIdIntegracao(*erro), "");
  EXPECT_EQ(LeErroInclusao(*erro), "\"SacadoCPFCNPJ\":\"Inválido\"");
  EXPECT_EQ(LeProtocoloImpressao(*net::ParseJson(R"({"_dados":{"protocolo":"PR7"}})")), "PR7");
  EXPECT_TRUE(SituacaoImprimivel("EMITIDO"));
  EXPECT_FALSE(SituacaoImprimivel("falha"));
}

}  // namespace
