#include "finance/slipengine/BltCobranca.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/rtl/Exceptions.h"
#include "tests/finance/slipengine/TituloExemplo.h"

namespace {

std::string Erro(const std::function<void()>& f) {
  try {
    f();
  } catch (const rtl::Exception& e) {
    return e.Message();
  }
  return "(no error)";
}

// A bank that offers only its name, to show the missing-operation messages.
class TBltBancoIncompleto : public TBltRegrasBanco {
 public:
  std::string Codigo() const override { return "990"; }
  bool Oferece(TOperacaoBanco op) const override { return op == TOperacaoBanco::GetNomeBanco; }
  std::string GetNomeBanco() const override { return "INCOMPLETO"; }
  std::string CalcularDigitoNossoNumero(const TBltTitulo&) const override { return "?"; }
  std::string GetCampoLivreCodigoBarra(const TBltTitulo&) const override { return "?"; }
  void FormatarBoleto(const TBltTitulo&, std::string&, std::string&, std::string&, std::string&,
                      std::string&) const override {}
};

class TBltTituloDerivado : public TBltTitulo {};

}  // namespace

TEST(FormatarCampo, LarguraPreenchimentoEAcentos) {
  struct Caso {
    const char* texto;
    int largura;
    bool esquerda;
    char preenchimento;
    const char* esperado;
  } casos[] = {
      {"12", 3, false, '0', "012"},
      {"ABCDE", 3, false, ' ', "CDE"},  // right-aligned keeps the end
      {"ABCDE", 3, true, ' ', "ABC"},   // left-aligned keeps the start
      {"ação", 6, true, '0', "ACAO00"},
      {"ação", 6, true, '*', "ACAO  "},  // a fill that is no digit or letter is a blank
      {"x?y", 3, false, '0', "X Y"},
      {"  ab\t", 4, true, 'x', "ABXX"},  // trimmed, fill upper-cased
      {"a\tb", 3, false, '0', "A B"},
      {"ÉÑÇÕÜé", 6, false, '0', "ENCOUE"},
      {"Åø€", 3, false, '0', "   "},  // no base letter: blanks
      {"", 2, false, '0', "00"},
      {"0012345678", 7, false, '0', "2345678"},
      {"São Paulo", 4, false, '0', "AULO"},  // accented text cut from the left
      {"São Paulo", 4, true, '0', "SAO "},
      {"abc", 0, false, '0', ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    EXPECT_EQ(FormatarCampo(c.texto, c.largura, c.esquerda, c.preenchimento), c.esperado);
  }
  // Fields wider than the short-field buffer.
  EXPECT_EQ(FormatarCampo("abc", 70, true, '0'), "ABC" + std::string(67, '0'));
  EXPECT_EQ(FormatarCampo("ação", 70, false, ' '), std::string(66, ' ') + "ACAO");
  EXPECT_EQ(FormatarCampo(std::string(80, 'x'), 70, false, ' '), std::string(70, 'X'));
}

TEST(FormatarCampo, MascaraEZerosEsquerda) {
  EXPECT_EQ(FormatarMascara("!000\\.000\\.000\\-00;0; ", "12345678901"), "123.456.789-01");
  EXPECT_EQ(FormatarMascara("!##\\.###\\.###\\/####\\-##;0; ", "12345678000195"),
            "12.345.678/0001-95");
  EXPECT_EQ(FormatarMascara("!###\\.###\\.###\\.###\\-##;0; ", "12345678901"),
            "   .123.456.789-01");
  EXPECT_EQ(FormatarMascara("#####\\-###;0; ", "12345"), "12345-   ");
  EXPECT_EQ(FormatarMascara("00/00;1;_", "12/3"), "12/3_");

  EXPECT_EQ(RemoverZerosEsquerda("000123"), "123");
  EXPECT_EQ(RemoverZerosEsquerda("0000"), "");
  EXPECT_EQ(RemoverZerosEsquerda("00-5"), "-5");
  EXPECT_EQ(RemoverZerosEsquerda("0A12"), "12");
}

TEST(BltBanco, CodigoDigitoENome) {
  struct Caso {
    const char* valor;
    const char* codigo;
    const char* digito;
  } casos[] = {
      {"1", "001", "9"},    {"0", "", ""},       {"00", "", ""},      {"", "", ""},
      {"1234", "234", "8"}, {"341", "341", "7"}, {"237", "237", "2"}, {"104", "104", "0"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.valor);
    TBltBanco b;
    b.SetCodigo(c.valor);
    EXPECT_EQ(b.Codigo(), c.codigo);
    EXPECT_EQ(b.Digito(), c.digito);
  }
  TBltBanco vazio;
  EXPECT_EQ(Erro([&] { vazio.Nome(); }), "O banco 000 não está disponível");
  TBltBanco desconhecido;
  desconhecido.SetCodigo("999");
  EXPECT_EQ(Erro([&] { desconhecido.Nome(); }), "O banco 999 não está disponível");
}

TEST(BltBanco, MensagensDeRegrasAusentes) {
  RegistrarRegrasBanco(std::make_unique<TBltBancoIncompleto>());
  TBltTitulo t;
  PreencherTitulo(t, "990");
  EXPECT_EQ(t.Cedente.ContaBancaria.Banco.Nome(), "INCOMPLETO");
  EXPECT_EQ(Erro([&] { t.DigitoNossoNumero(); }),
            "O cálculo do dígito do nosso número para o banco 990 não está disponível");
  EXPECT_EQ(Erro([&] { t.CodigoBarra(); }),
            "A geração de código de barras para títulos do banco 990 não está disponível");
  TBltCobranca cobranca;
  cobranca.Titulos.Add(t);
  EXPECT_EQ(Erro([&] { cobranca.GerarRemessa(); }),
            "A geração de arquivo remessa para o banco 990 não está disponível");

  PreencherTitulo(t, "998");
  EXPECT_EQ(Erro([&] { t.DigitoNossoNumero(); }),
            "Os boletos para o banco 998 não estão disponíveis");
  EXPECT_EQ(Erro([&] { t.CodigoBarra(); }), "Os boletos para o banco 998 não estão disponíveis");
  cobranca.Titulos.Add(t);
  cobranca.Titulos.Remove(&cobranca.Titulos[0]);
  EXPECT_EQ(Erro([&] { cobranca.GerarRemessa(); }),
            "Processamento de arquivos remessa / retorno para o banco 998 não está disponível");

  // 229 has no rules of its own and is reported as its collecting bank.
  PreencherTitulo(t, "229");
  t.ChaveASBACE = "antes";
  EXPECT_EQ(Erro([&] { t.CodigoBarra(); }), "Os boletos para o banco 237 não estão disponíveis");
  EXPECT_EQ(t.ChaveASBACE, "antes");
}

TEST(BltTitulo, PadroesECopia) {
  TBltTitulo t;
  EXPECT_EQ(t.LocalPagamento, "PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO");
  EXPECT_EQ(t.EspecieDocumento, edRecibo);
  EXPECT_EQ(t.EmissaoBoleto, ebClienteEmite);
  EXPECT_EQ(t.TipoIdentificadorBoleto, 4);
  EXPECT_EQ(t.CobrancaRegistrada, 1);

  PreencherTitulo(t, "341");
  t.Instrucoes.Add("Não receber após o vencimento");
  t.Sacado.Endereco.Estado = "SPX";
  t.Sacado.Endereco.CEP = "012345678";
  EXPECT_EQ(t.Sacado.Endereco.Estado.Texto(), "SP");
  EXPECT_EQ(t.Sacado.Endereco.CEP.Texto(), "01234567");
  t.ChaveASBACE = "chave";

  TBltTitulo copia;
  copia.Cedente.ContaBancaria.BancoCorrespondente = "422";
  copia.Cedente.IdentificacaoEmpresa = "propria";
  copia.Assign(t);
  EXPECT_EQ(copia.NossoNumero, t.NossoNumero);
  EXPECT_EQ(copia.Cedente.ContaBancaria.Banco.Codigo(), "341");
  EXPECT_EQ(copia.Instrucoes, t.Instrucoes);
  EXPECT_EQ(copia.Sacado.Endereco.Estado.Texto(), "SP");
  EXPECT_EQ(copia.DataJuliana, "");
  EXPECT_EQ(copia.ChaveASBACE, "");
  EXPECT_EQ(copia.Cedente.ContaBancaria.BancoCorrespondente, "422");
  EXPECT_EQ(copia.Cedente.IdentificacaoEmpresa, "propria");
}

TEST(BltTitulo, ModuloHsbc) {
  TBltTitulo t;
  EXPECT_EQ(t.ModuloHsbc("1,5", "2", "3"), "6,5");
  EXPECT_THROW(t.ModuloHsbc("1", "dois", "3"), rtl::EConvertError);
}

TEST(BltTituloList, CopiasPosseEBusca) {
  TBltTituloList lista;
  TBltTitulo t;
  PreencherTitulo(t, "341");
  EXPECT_EQ(lista.Add(t), 0);
  EXPECT_EQ(lista.Add(t), 1);
  t.NossoNumero = "99";
  EXPECT_EQ(lista[0].NossoNumero, "12345678");
  lista[1].NossoNumero = "1";
  EXPECT_EQ(lista[0].NossoNumero, "12345678");

  auto derivado = std::make_unique<TBltTituloDerivado>();
  TBltTitulo* ptr = derivado.get();
  lista.Insert(1, std::move(derivado));
  EXPECT_EQ(lista.IndexOf(ptr), 1);
  EXPECT_EQ(lista.FindInstanceOf<TBltTituloDerivado>(true), 1);
  EXPECT_EQ(lista.FindInstanceOf<TBltTitulo>(true, 1), 2);
  EXPECT_EQ(lista.FindInstanceOf<TBltTitulo>(false, 1), 1);
  EXPECT_EQ(lista.FindInstanceOf<TBltTitulo>(false, lista.Count()), -1);

  lista.SetItem(1, std::make_unique<TBltTitulo>());
  EXPECT_EQ(lista.IndexOf(ptr), -1);
  EXPECT_EQ(lista.Remove(&lista[2]), 2);
  EXPECT_EQ(lista.Remove(ptr), -1);
  EXPECT_EQ(lista.Count(), 2);
  EXPECT_THROW(lista.GetItem(2), rtl::Exception);
  EXPECT_THROW(lista.GetItem(-1), rtl::Exception);
}
