#include <gtest/gtest.h>

#include <functional>

#include "finance/slipengine/BltCobranca.h"
#include "frame/routines/Rotinas.h"
#include "platform/rtl/Exceptions.h"
#include "tests/finance/slipengine/TituloExemplo.h"

namespace {

struct CasoBanco {
  const char* nome;
  const char* banco;
  std::function<void(TBltTitulo&)> ajuste;
  const char* digito;
  const char* codigoBarra;
  const char* linha;
};

void Nada(TBltTitulo&) {}

// Every bank over the same slip (agency 0057, account 12345-7, payee 1234567-8,
// wallet 09, nosso número 12345678, R$ 1.234,56 due 2025-03-15), and the
// variants that switch a bank's composition.
const CasoBanco kCasos[] = {
    {"001", "001", Nada, "9", "00191102100001234560000000000000001234567809",
     "00190.00009 00000.000000 12345.678093 1 10210000123456"},
    {"001 convenio de 6", "001", [](TBltTitulo& t) { t.Cedente.CodigoConvenio = "123456"; }, "9",
     "00198102100001234560001234567800570123456709",
     "00190.00124 34567.800577 01234.567095 8 10210000123456"},
    {"004", "004", Nada, "7", "00494102100001234560057001234572345678709000",
     "00490.05705 01234.572343 56787.090002 4 10210000123456"},
    {"021", "021", Nada, "90", "02195102100001234561234567800000123457402127",
     "02191.23452 67800.000126 34574.021274 5 10210000123456"},
    {"033", "033", Nada, "9", "03396102100001234569123456700001234567890009",
     "03399.12347 56700.001235 45678.900098 6 10210000123456"},
    {"033 nosso numero de 7", "033", [](TBltTitulo& t) { t.NossoNumero = "1234567"; }, "9",
     "03396102100001234569123456700000123456790009",
     "03399.12347 56700.000120 34567.900096 6 10210000123456"},
    {"094", "094", Nada, "6", "09491102100001234560000012345670012345678093",
     "09490.00004 12345.670017 23456.780933 1 10210000123456"},
    {"104", "104", Nada, "9", "10499102100001234562345678000000000123456783",
     "10492.34568 78000.000006 01234.567830 9 10210000123456"},
    {"104 cedente de 7", "104",
     [](TBltTitulo& t) {
       t.Cedente.Cedente7posicoes = true;
       t.NossoNumero = "14000000000000001";
     },
     "4", "10497102100001234561234567000100040000000014",
     "10491.23456 67000.100049 00000.000141 7 10210000123456"},
    {"212", "212", Nada, "5", "21297102100001234560057009765432100123456785",
     "21290.05704 09765.432100 01234.567855 7 10210000123456"},
    {"224", "224", Nada, "5", "22491102100001234560057009765432100123456785",
     "22490.05709 09765.432100 01234.567855 1 10210000123456"},
    {"237", "237", Nada, "8", "23794102100001234560057090001234567800123450",
     "23790.05701 90001.234567 78001.234505 4 10210000123456"},
    {"237 correspondente 422", "237",
     [](TBltTitulo& t) { t.Cedente.ContaBancaria.BancoCorrespondente = "422"; }, "1",
     "23791102100001234560057092512345678900123450",
     "23790.05701 92512.345676 89001.234502 1 10210000123456"},
    {"237 correspondente 320", "237",
     [](TBltTitulo& t) {
       t.Cedente.ContaBancaria.BancoCorrespondente = "320";
       t.Cedente.ContaBancaria.CodigoAgenciaCorrespondente = "45";
     },
     "3", "23794102100001234560057090001234567800123450",
     "23790.05701 90001.234567 78001.234505 4 10210000123456"},
    {"237 correspondente 707", "237",
     [](TBltTitulo& t) { t.Cedente.ContaBancaria.BancoCorrespondente = "707"; }, "8",
     "23796102100001234560057090001234567812345670",
     "23790.05701 90001.234567 78123.456705 6 10210000123456"},
    {"246", "246", Nada, "5", "24691102100001234560057009765432100123456785",
     "24690.05702 09765.432100 01234.567855 1 10210000123456"},
    {"275", "275", Nada, "3", "27599102100001234560057001234570000012345678",
     "27590.05701 01234.570008 00123.456782 9 10210000123456"},
    {"329", "329", Nada, "8", "32991102100001234560057090001234567800123450",
     "32990.05706 90001.234567 78001.234505 1 10210000123456"},
    {"341", "341", Nada, "2", "34196102100001234560091234567820057123457000",
     "34190.09125 34567.820054 71234.570001 6 10210000123456"},
    {"347", "347", Nada, "6", "34791102100001234560057123456720000012345678",
     "34790.05716 23456.720004 00123.456782 1 10210000123456"},
    {"356", "356", Nada, "3", "35694102100001234560057001234530000012345678",
     "35690.05709 01234.530002 00123.456782 4 10210000123456"},
    {"399", "399", Nada, "5", "39996102100001234560012345678500571234507001",
     "39990.01237 45678.500575 12345.070010 6 10210000123456"},
    {"399 sem registro", "399",
     [](TBltTitulo& t) {
       t.CobrancaRegistrada = 0;
       t.NossoNumero = "1234567890123";
     },
     "0", "39999102100001234561234567000123456789007252",
     "39991.23452 67000.123454 67890.072522 9 10210000123456"},
    {"409", "409", Nada, "9", "40994102100001234560425031500571001234567892",
     "40990.42501 31500.571000 12345.678929 4 10210000123456"},
    {"422", "422", Nada, "9", "42291102100001234567000570001234581234567892",
     "42297.00051 70001.234585 12345.678929 1 10210000123456"},
    {"453", "453", Nada, "6", "45392102100001234560057123456789023456786000",
     "45390.05712 23456.789025 34567.860001 2 10210000123456"},
    {"457", "457", Nada, "8", "45791102100001234560057090001234567800123450",
     "45790.05705 90001.234567 78001.234505 1 10210000123456"},
    {"479", "479", Nada, "9", "47999102100001234560012345670000001234567898",
     "47990.01237 45670.000004 12345.678986 9 10210000123456"},
    {"604", "604", Nada, "5", "60491102100001234560057009765432100123456785",
     "60490.05702 09765.432100 01234.567855 1 10210000123456"},
    {"643", "643", Nada, "5", "64392102100001234560057009765432100123456785",
     "64390.05700 09765.432100 01234.567855 2 10210000123456"},
    {"653", "653", Nada, "2", "65399102100001234563000012345678876543210000",
     "65393.00001 12345.678879 65432.100009 9 10210000123456"},
    {"707", "707", Nada, "5", "70792102100001234560057009765432100123456785",
     "70790.05703 09765.432100 01234.567855 2 10210000123456"},
    {"745", "745", Nada, "9", "74591102100001234563009007654321000123456789",
     "74593.00906 07654.321004 01234.567897 1 10210000123456"},
    {"748", "748", Nada, "6", "74895102100001234561912345678600576834567100",
     "74891.91234 45678.600573 68345.671009 5 10210000123456"},
    {"748 sem registro", "748", [](TBltTitulo& t) { t.CobrancaRegistrada = 0; }, "6",
     "74896102100001234563912345678600576834567103",
     "74893.91230 45678.600573 68345.671033 6 10210000123456"},
    {"756", "756", Nada, "0", "75694102100001234569005709234567823456780100",
     "75699.00579 09234.567825 34567.801005 4 10210000123456"},
};

}  // namespace

TEST(RegrasBanco, DigitoCodigoDeBarrasELinhaDeCadaBanco) {
  for (const CasoBanco& caso : kCasos) {
    SCOPED_TRACE(caso.nome);
    TBltTitulo t;
    PreencherTitulo(t, caso.banco);
    caso.ajuste(t);
    EXPECT_EQ(t.DigitoNossoNumero(), caso.digito);
    TBltCobCodBar cb = t.CodigoBarra();
    EXPECT_EQ(cb.Codigo, caso.codigoBarra);
    EXPECT_EQ(cb.LinhaDigitavel(), caso.linha);
    // The frame's validators check the same digits independently.
    EXPECT_TRUE(ValidaCodigoBarras(cb.Codigo));
    EXPECT_EQ(CodigoBarraDaLinhaDigitavel(caso.linha), cb.Codigo);
  }
}

TEST(RegrasBanco, ExemplosPublicadosDosBancos) {
  struct Caso {
    const char* nome;
    const char* banco;
    const char* carteira;
    const char* nossoNumero;
    const char* digito;
  } casos[] = {
      // Bradesco: remainders 1 and 0 give P and 0; wallet 19 is the bank's own example.
      {"bradesco resto 1", "237", "09", "2", "P"},
      {"bradesco resto 0", "237", "09", "7", "0"},
      {"bradesco 09/3", "237", "09", "3", "8"},
      {"bradesco 19/2", "237", "19", "2", "8"},
      // Santander's manual: 566612457800 has digit 2.
      {"santander", "033", "101", "566612457800", "2"},
      // Itaú's manual: agency 0057, account 12345, wallet 110, 12345678 has DAC 8.
      {"itau", "341", "110", "12345678", "8"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    TBltTitulo t;
    PreencherTitulo(t, c.banco);
    t.Carteira = c.carteira;
    t.NossoNumero = c.nossoNumero;
    EXPECT_EQ(t.CalcularDigitoNossoNumero(), c.digito);
  }
}

TEST(RegrasBanco, CamposLivresDeExemplo) {
  TBltTitulo itau;
  PreencherTitulo(itau, "341");
  itau.Carteira = "109";
  EXPECT_EQ(ProcurarRegrasBanco("341")->GetCampoLivreCodigoBarra(itau),
            "1091234567800057123457000");

  TBltTitulo caixa;
  PreencherTitulo(caixa, "104");
  caixa.Cedente.CodigoCedente = "123456";
  caixa.Cedente.DigitoCodigoCedente = "7";
  caixa.NossoNumero = "14000000000000001";
  EXPECT_EQ(caixa.DigitoNossoNumero(), "4");
  EXPECT_EQ(ProcurarRegrasBanco("104")->GetCampoLivreCodigoBarra(caixa),
            "1234567000100040000000014");

  // Banestes: the second key digit's remainder 1 with k1 = 9 wraps k1 to 0.
  TBltTitulo banestes;
  PreencherTitulo(banestes, "021");
  banestes.NossoNumero = "262";
  TBltCobCodBar cb = banestes.CodigoBarra();
  EXPECT_EQ(cb.Codigo.substr(19), "0000026200000123457402106");
  EXPECT_EQ(banestes.ChaveASBACE, cb.Codigo.substr(19));
  TBltTitulo outro;
  PreencherTitulo(outro, "341");
  outro.ChaveASBACE = "resto";
  outro.CodigoBarra();
  EXPECT_EQ(outro.ChaveASBACE, "");

  // Santander: a stored value longer than 7 characters takes the 12-digit form.
  TBltTitulo santander;
  PreencherTitulo(santander, "033");
  santander.NossoNumero = "00001234";
  EXPECT_EQ(ProcurarRegrasBanco("033")->GetCampoLivreCodigoBarra(santander).substr(8, 12),
            "000000001234");

  // Values longer than their width keep the rightmost characters.
  TBltTitulo bradesco;
  PreencherTitulo(bradesco, "237");
  bradesco.Cedente.CodigoCedente = "0012345678";
  bradesco.Cedente.ContaBancaria.BancoCorrespondente = "229";
  EXPECT_EQ(ProcurarRegrasBanco("237")->GetCampoLivreCodigoBarra(bradesco).substr(17, 7),
            "2345678");
}

TEST(RegrasBanco, BradescoSafraTomaOAnoDoTitulo) {
  TBltTitulo t;
  PreencherTitulo(t, "237");
  t.Cedente.ContaBancaria.BancoCorrespondente = "422";
  t.DataDocumento = rtl::EncodeDate(2019, 12, 31);
  std::string codigo2019 = t.CodigoBarra().Codigo;
  EXPECT_EQ(codigo2019.substr(25, 2), "19");
  std::string digito2019 = t.DigitoNossoNumero();
  // A reprint on another day keeps the number; a slip of another year does not.
  t.DataProcessamento = rtl::Date();
  EXPECT_EQ(t.CodigoBarra().Codigo, codigo2019);
  t.DataDocumento = rtl::EncodeDate(2020, 1, 2);
  EXPECT_EQ(t.CodigoBarra().Codigo.substr(25, 2), "20");
}

namespace {

struct Impressos {
  std::string agencia = "AG", nossoNumero = "NN", carteira = "CA", especie = "ES", uso = "US";
};

Impressos Formatar(const TBltTitulo& t) {
  Impressos i;
  ProcurarRegrasBanco(t.Cedente.ContaBancaria.Banco.Codigo())
      ->FormatarBoleto(t, i.agencia, i.nossoNumero, i.carteira, i.especie, i.uso);
  return i;
}

}  // namespace

TEST(RegrasBanco, CamposImpressos) {
  struct Caso {
    const char* nome;
    const char* banco;
    std::function<void(TBltTitulo&)> ajuste;
    Impressos esperado;
  } casos[] = {
      {"001", "001", Nada, {"0057-1/01234567-8", "00000000012345678", "09", "DM", "12"}},
      {"001 com digito",
       "001",
       [](TBltTitulo& t) { t.Cedente.ContaBancaria.ImprimirDigitoBoleto = 1; },
       {"0057-1/01234567-8", "00000000012345678-9", "09", "DM", "12"}},
      {"104", "104", Nada, {"0057/234567-8", "00000000012345678-9", "09", "RC", "12"}},
      {"237", "237", Nada, {"0057-1/1234567-8", "09/00012345678-8", "09", "DM", " 12 "}},
      {"237 regra padrao",
       "237",
       [](TBltTitulo& t) { t.Cedente.ContaBancaria.NossoNumeroRegraPadrao = 1; },
       {"0057-1/1234567-8", "009/1234/2345678-8", "009", "DM", "0000012"}},
      {"237 correspondente 422",
       "237",
       [](TBltTitulo& t) { t.Cedente.ContaBancaria.BancoCorrespondente = "422"; },
       {"0057-1/1234567-8", "09/25123456789-1", "09", "DM", "12"}},
      {"237 correspondente 422 sem uso",
       "237",
       [](TBltTitulo& t) {
         t.Cedente.ContaBancaria.BancoCorrespondente = "422";
         t.Cedente.ContaBancaria.UsoBanco = "";
       },
       {"0057-1/1234567-8", "09/25123456789-1", "09", "DM", "CIP130"}},
      {"341", "341", Nada, {"0057/34567-8", "009/12345678-2", "009", "DM", "12"}},
      {"347", "347", Nada, {"0057.1234567.2", "0000012345678", "09", "05", "12"}},
      {"399 registrada", "399", Nada, {"0057/12345-07", "0012345678-5", "CA", "", "12"}},
      // Only the value 1 counts as registered for the printed fields.
      {"399 registrada 2",
       "399",
       [](TBltTitulo& t) { t.CobrancaRegistrada = 2; },
       {"AG", "NN", "CA", "", "US"}},
      {"453", "453", Nada, {"0057 00.0012345-7", "2345678-6", "CV", "DM", "0000000012"}},
      {"745", "745", Nada, {"0057/007654321", "0012345678-9", "CA", "ES", "12"}},
      {"748", "748", Nada, {"0057.68.34567", "12/345678-6", "009", "DM", "0000012"}},
      {"756", "756", Nada, {"0057/2345678", "2345678", "9", "DM", "12"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    TBltTitulo t;
    PreencherTitulo(t, c.banco);
    t.Cedente.ContaBancaria.UsoBanco = " 12 ";
    c.ajuste(t);
    Impressos i = Formatar(t);
    EXPECT_EQ(i.agencia, c.esperado.agencia);
    EXPECT_EQ(i.nossoNumero, c.esperado.nossoNumero);
    EXPECT_EQ(i.carteira, c.esperado.carteira);
    EXPECT_EQ(i.especie, c.esperado.especie);
    EXPECT_EQ(i.uso, c.esperado.uso);
  }
}

TEST(RegrasBanco, HsbcRegistradaComOutroValorSegueOCodigoRegistrado) {
  TBltTitulo um, dois;
  PreencherTitulo(um, "399");
  PreencherTitulo(dois, "399");
  dois.CobrancaRegistrada = 2;
  EXPECT_EQ(um.CodigoBarra().Codigo, dois.CodigoBarra().Codigo);
}

TEST(RegrasBanco, NomesEArquivosDosBancos) {
  struct Caso {
    const char* codigo;
    const char* nome;
    char arquivos;  // 'R' raises, 'F' returns false, 'A' writes files
  } casos[] = {
      {"001", "Banco do Brasil SA", 'R'},
      {"004", "BANCO DO NORDESTE", 'R'},
      {"021", "BANESTES", 'R'},
      {"033", "Santander", 'R'},
      {"094", "Banco FINAXIS", 'F'},
      {"104", "Caixa Econ. Federal", 'A'},
      {"212", " Banco Original S/A", 'R'},
      {"224", "BANCO FIBRA", 'F'},
      {"237", "BRADESCO S.A.", 'F'},
      {"246", "ABC do Brasil", 'R'},
      {"275", "Banco Real S.A.", 'R'},
      {"329", "QI SCD", 'F'},
      {"341", "Banco Itaú S.A.", 'A'},
      {"347", "SUDAMERIS", 'R'},
      {"356", "Banco Real ABN AMRO", 'R'},
      {"399", "HSBC", 'R'},
      {"409", "UNIBANCO", 'R'},
      {"422", "Banco Safra", 'R'},
      {"453", "BANCO RURAL", 'R'},
      {"457", "UY3", 'F'},
      {"479", "Bank Boston", 'R'},
      {"604", "BANCO INDUSTRIAL DO BRASIL", 'R'},
      {"643", "Banco Pine S/A", 'R'},
      {"653", "Banco Indusval S. A. - Voiter", 'A'},
      {"707", "DAYCOVAL", 'F'},
      {"745", "CITIBANK", 'R'},
      {"748", "SICREDI", 'F'},
      {"756", "SICOOB", 'F'},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.codigo);
    TBltBanco banco;
    banco.SetCodigo(c.codigo);
    EXPECT_EQ(banco.Nome(), c.nome);
    if (c.arquivos == 'A') continue;
    const TBltRegrasBanco* regras = ProcurarRegrasBanco(c.codigo);
    TBltCobranca cobranca;
    rtl::TStringList linhas{"x"};
    if (c.arquivos == 'F') {
      EXPECT_FALSE(regras->GerarRemessa(cobranca, linhas));
      EXPECT_FALSE(regras->LerRetorno(cobranca, linhas));
      EXPECT_EQ(linhas.Count(), 1);
    } else {
      try {
        regras->GerarRemessa(cobranca, linhas);
        ADD_FAILURE() << "no error";
      } catch (const rtl::Exception& e) {
        EXPECT_EQ(e.Message(), std::string("Geração de arquivo remessa não está disponível para o "
                                           "banco ") +
                                   c.codigo + " - " + c.nome);
      }
      try {
        regras->LerRetorno(cobranca, linhas);
        ADD_FAILURE() << "no error";
      } catch (const rtl::Exception& e) {
        EXPECT_EQ(e.Message(), std::string("Processamento de arquivo retorno não está disponível "
                                           "para o banco ") +
                                   c.codigo + " - " + c.nome);
      }
    }
  }
}

TEST(RegrasBanco, LetrasNoNossoNumeroSaoRecusadas) {
  TBltTitulo t;
  PreencherTitulo(t, "341");
  t.NossoNumero = "12A45678";
  EXPECT_THROW(t.CodigoBarra(), rtl::EConvertError);
  EXPECT_THROW(t.DigitoNossoNumero(), rtl::EConvertError);
}
