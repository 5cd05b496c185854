#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "finance/slipengine/BltCob104.h"
#include "finance/slipengine/BltCobranca.h"
#include "platform/rtl/Exceptions.h"
#include "tests/finance/slipengine/TituloExemplo.h"

namespace fs = std::filesystem;

namespace {

std::string Golden(const std::string& nome) {
  const char* raiz = std::getenv("ZELTA_SOURCE_DIR");
  return std::string(raiz ? raiz : ".") + "/tests/finance/golden/" + nome;
}

std::string Ler(const std::string& caminho) {
  std::ifstream f(caminho, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

std::vector<std::string> Linhas(const std::string& conteudo) {
  std::vector<std::string> linhas;
  size_t ini = 0;
  for (size_t p; (p = conteudo.find("\r\n", ini)) != std::string::npos; ini = p + 2)
    linhas.push_back(conteudo.substr(ini, p - ini));
  return linhas;
}

std::string Pos(const std::string& linha, size_t de, size_t ate) {
  return linha.substr(de - 1, ate - de + 1);
}

std::string Erro(const std::function<void()>& f) {
  try {
    f();
  } catch (const rtl::Exception& e) {
    return e.Message();
  }
  return "(no error)";
}

class Arquivos : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("blt_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string Caminho(const std::string& nome) const { return (dir_ / nome).string(); }

  // Two slips of the bank, the second with interest, discount, rebate and protest.
  void PreencherCobranca(TBltCobranca& cobranca, const std::string& banco) {
    for (int i = 0; i < 2; ++i) {
      TBltTitulo t;
      PreencherTitulo(t, banco);
      t.Cedente.Nome = "Frigorífico Modelo Ltda";
      t.Cedente.TipoInscricao = tiPessoaJuridica;
      t.Cedente.NumeroCPFCGC = "12345678000195";
      t.Cedente.CodigoCedente = "123456";
      t.Carteira = "109";
      t.Sacado.Nome = i == 0 ? "José da Conceição" : "Açougue São João ME";
      t.Sacado.TipoInscricao = i == 0 ? tiPessoaFisica : tiPessoaJuridica;
      t.Sacado.NumeroCPFCGC = i == 0 ? "12345678909" : "98765432000110";
      t.Sacado.Endereco.Rua = "Rua das Palmeiras";
      t.Sacado.Endereco.Numero = "100";
      t.Sacado.Endereco.Complemento = "Sala 2";
      t.Sacado.Endereco.Bairro = "Centro";
      t.Sacado.Endereco.Cidade = "Chapecó";
      t.Sacado.Endereco.Estado = "SC";
      t.Sacado.Endereco.CEP = "89801";
      t.SeuNumero = "NF" + std::to_string(1001 + i);
      t.NumeroDocumento = "1001/" + std::to_string(i + 1);
      t.NossoNumero = std::to_string(12345678 + i);
      t.EspecieDocumento = edDuplicataMercantil;
      t.AceiteDocumento = i == 0 ? adNao : adSim;
      t.DataVencimento = rtl::EncodeDate(2025, 3, 10);
      t.Instrucoes.Add("Não receber após 30 dias");
      if (i == 1) {
        t.ValorDocumento = 987.65;
        t.ValorMoraJuros = 0.33;
        t.DataMoraJuros = rtl::EncodeDate(2025, 3, 11);
        t.ValorDesconto = 10;
        t.DataDesconto = rtl::EncodeDate(2025, 3, 5);
        t.ValorAbatimento = 5.5;
        t.ValorIOF = 0.12;
        t.DataProtesto = rtl::EncodeDate(2025, 3, 15);
        t.DataBaixa = rtl::EncodeDate(2025, 4, 9);
        t.EmissaoBoleto = ebBancoEmite;
      }
      cobranca.Titulos.Add(t);
    }
    cobranca.NumeroArquivo = 42;
    cobranca.DataArquivo = rtl::EncodeDateTime(2025, 3, 1, 14, 30, 5);
    cobranca.TipoMovimento = tmRemessa;
  }

  // Compares with the golden file; ZELTA_UPDATE_GOLDEN=1 rewrites it.
  void ConferirGolden(const std::string& escrito, const std::string& nome) {
    if (std::getenv("ZELTA_UPDATE_GOLDEN"))
      fs::copy_file(escrito, Golden(nome), fs::copy_options::overwrite_existing);
    EXPECT_EQ(Ler(escrito), Ler(Golden(nome))) << nome;
  }

  fs::path dir_;
};

}  // namespace

TEST_F(Arquivos, RemessaItauCnab400) {
  for (const char* banco : {"341", "653"}) {
    SCOPED_TRACE(banco);
    TBltCobranca cobranca;
    PreencherCobranca(cobranca, banco);
    cobranca.NomeArquivo = Caminho(std::string("remessa") + banco + ".rem");
    cobranca.TipoMovimento = tmRetorno;  // a remittance is always written as one
    ASSERT_TRUE(cobranca.GerarRemessa());
    EXPECT_EQ(cobranca.TipoMovimento, tmRemessa);
    ConferirGolden(cobranca.NomeArquivo, std::string("remessa") + banco + ".rem");

    std::vector<std::string> l = Linhas(Ler(cobranca.NomeArquivo));
    ASSERT_EQ(l.size(), 4u);  // n + 2
    for (const std::string& linha : l) EXPECT_EQ(linha.size(), 400u);
    EXPECT_EQ(Pos(l[0], 77, 79), banco);
    EXPECT_EQ(Pos(l[0], 95, 100), "010325");
    EXPECT_EQ(Pos(l[2], 63, 70), "12345679");
    EXPECT_EQ(Pos(l[2], 109, 110), "01");
    EXPECT_EQ(Pos(l[2], 127, 139), "0000000098765");
    EXPECT_EQ(Pos(l[2], 150, 150), "A");
    EXPECT_EQ(Pos(l[2], 174, 179), "050325");
    EXPECT_EQ(Pos(l[2], 235, 264), "ACOUGUE SAO JOAO ME           ");
    EXPECT_EQ(Pos(l[2], 327, 334), "89801000");
    EXPECT_EQ(Pos(l[2], 395, 400), "000003");  // last detail: n + 1
    EXPECT_EQ(Pos(l[3], 395, 400), "000004");  // trailer: n + 2
  }
}

TEST_F(Arquivos, RemessaCaixaCnab400) {
  TBltCobranca cobranca;
  PreencherCobranca(cobranca, "104");
  cobranca.Titulos[1].TipoOcorrencia = toRemessaBaixar;  // written as a registration anyway
  cobranca.NomeArquivo = Caminho("remessa104.rem");
  ASSERT_TRUE(cobranca.GerarRemessa());
  ConferirGolden(cobranca.NomeArquivo, "remessa104_400.rem");
  std::vector<std::string> l = Linhas(Ler(cobranca.NomeArquivo));
  ASSERT_EQ(l.size(), 4u);
  EXPECT_EQ(Pos(l[0], 390, 394), "00042");
  EXPECT_EQ(Pos(l[2], 63, 73), "00123456797");
  EXPECT_EQ(Pos(l[2], 77, 106), "NAO RECEBER APOS 30 DIAS      ");
  EXPECT_EQ(Pos(l[2], 109, 110), "01");
  EXPECT_EQ(Pos(l[2], 148, 150), "09N");
}

// Instruction lines end in CR LF, as the platform joins them: the field turns
// both into blanks, so the lines stand two blanks apart.
TEST_F(Arquivos, RemessaCaixaCnab400InstrucoesEmLinhas) {
  TBltCobranca cobranca;
  PreencherCobranca(cobranca, "104");
  cobranca.Titulos[0].Instrucoes = rtl::TStringList{"Protestar", "Multa 2%", ""};
  cobranca.Titulos[1].Instrucoes = rtl::TStringList{"Juros de 0,33 ao dia", "após o vencimento"};
  cobranca.NomeArquivo = Caminho("remessa104.rem");
  ASSERT_TRUE(cobranca.GerarRemessa());
  std::vector<std::string> l = Linhas(Ler(cobranca.NomeArquivo));
  ASSERT_EQ(l.size(), 4u);
  EXPECT_EQ(Pos(l[1], 77, 106), "PROTESTAR  MULTA 2%           ");
  EXPECT_EQ(Pos(l[2], 77, 106), "JUROS DE 0,33 AO DIA  APOS O V");
}

TEST_F(Arquivos, RemessaCaixaCnab240) {
  TBltCobranca cobranca;
  PreencherCobranca(cobranca, "104");
  cobranca.LayoutArquivo = laCNAB240;
  cobranca.TipoMovimento = tmRemessaTeste;
  cobranca.NomeArquivo = Caminho("remessa104.rem");
  ASSERT_TRUE(cobranca.GerarRemessa());
  EXPECT_EQ(cobranca.TipoMovimento, tmRemessaTeste);
  ConferirGolden(cobranca.NomeArquivo, "remessa104_240.rem");

  std::vector<std::string> l = Linhas(Ler(cobranca.NomeArquivo));
  ASSERT_EQ(l.size(), 8u);  // 2n + 4
  for (const std::string& linha : l) EXPECT_EQ(linha.size(), 240u);
  EXPECT_EQ(Pos(l[0], 144, 157), "01032025143005");
  EXPECT_EQ(Pos(l[0], 192, 204), "REMESSA-TESTE");
  EXPECT_EQ(Pos(l[2], 14, 14), "P");
  EXPECT_EQ(Pos(l[3], 14, 14), "Q");
  // Due on the 10th: protest on the 15th is "1" + 05 days, none is "300".
  EXPECT_EQ(Pos(l[2], 221, 227), "3002000");
  EXPECT_EQ(Pos(l[4], 221, 227), "1051030");
  EXPECT_EQ(Pos(l[4], 61, 62), "11");
  EXPECT_EQ(Pos(l[4], 118, 141), "111032025000000000000033");
  EXPECT_EQ(Pos(l[6], 18, 23), "000006");  // batch trailer: 2n + 2
  EXPECT_EQ(Pos(l[7], 24, 29), "000008");  // file trailer: 2n + 4

  cobranca.LayoutArquivo = laOutro;  // no writer: nothing saved
  fs::remove(cobranca.NomeArquivo);
  EXPECT_FALSE(cobranca.GerarRemessa());
  EXPECT_FALSE(fs::exists(cobranca.NomeArquivo));
}

TEST_F(Arquivos, ErrosDeRemessa) {
  TBltCobranca vazia;
  EXPECT_EQ(Erro([&] { vazia.GerarRemessa(); }),
            "Não há títulos para gerar arquivo remessa. A coleção de títulos está vazia");

  // A bank whose rules answer False writes nothing.
  TBltCobranca bradesco;
  PreencherCobranca(bradesco, "237");
  bradesco.NomeArquivo = Caminho("bradesco.rem");
  EXPECT_FALSE(bradesco.GerarRemessa());
  EXPECT_FALSE(fs::exists(bradesco.NomeArquivo));

  TBltCobranca mista;
  PreencherCobranca(mista, "341");
  mista.Titulos[1].Cedente.ContaBancaria.Banco.SetCodigo("237");
  mista.NomeArquivo = Caminho("mista.rem");
  EXPECT_EQ(Erro([&] { mista.GerarRemessa(); }),
            "Titulo não pertence ao banco 341 - Banco Itaú S.A.");
  EXPECT_FALSE(fs::exists(mista.NomeArquivo));

  TBltCobranca ocorrencia;
  PreencherCobranca(ocorrencia, "341");
  ocorrencia.Titulos[0].TipoOcorrencia = toRemessaConcederDesconto;
  ocorrencia.NomeArquivo = Caminho("ocorrencia.rem");
  EXPECT_EQ(Erro([&] { ocorrencia.GerarRemessa(); }),
            "Ocorrência inválida em remessa - Nosso número: 12345678 / Seu número: NF1001");

  TBltCobranca caixa;
  PreencherCobranca(caixa, "104");
  caixa.LayoutArquivo = laCNAB240;
  caixa.NomeArquivo = Caminho("caixa.rem");
  caixa.Titulos[1].Cedente.ContaBancaria.Banco.SetCodigo("341");
  EXPECT_EQ(Erro([&] { caixa.GerarRemessa(); }),
            "O título (Nosso Número: 12345679) não pertence ao banco 104 (Caixa Econ. Federal)");
  caixa.Titulos[1].Cedente.ContaBancaria.Banco.SetCodigo("104");
  caixa.Titulos[1].EmissaoBoleto = static_cast<TEmissaoBoleto>(9);
  EXPECT_EQ(Erro([&] { caixa.GerarRemessa(); }),
            "Identificação inválida de emissão de boleto em remessa - Nosso número: 12345679 / "
            "Seu número: NF1002");
}

TEST_F(Arquivos, RetornoItauCnab400) {
  TBltCobranca cobranca;
  cobranca.NomeArquivo = Golden("retorno341.ret");
  cobranca.Titulos.Add(TBltTitulo());
  ASSERT_TRUE(cobranca.LerRetorno());
  EXPECT_EQ(cobranca.LayoutArquivo, laCNAB400);
  EXPECT_EQ(cobranca.TipoMovimento, tmRetorno);
  EXPECT_EQ(cobranca.NumeroArquivo, 42);
  EXPECT_EQ(cobranca.DataArquivo, rtl::EncodeDate(2025, 3, 15));
  ASSERT_EQ(cobranca.Titulos.Count(), 3);  // the "4" line is no detail

  const TBltTitulo& pago = cobranca.Titulos[0];
  EXPECT_EQ(pago.TipoOcorrencia, toRetornoLiquidado);
  EXPECT_EQ(pago.NossoNumero, "12345678");
  EXPECT_EQ(pago.Carteira, "109");
  EXPECT_EQ(pago.ValorDocumento, 1234.56);
  EXPECT_EQ(pago.ValorDespesaCobranca, 2.5);
  EXPECT_EQ(pago.ValorMoraJuros, 1.23);
  EXPECT_EQ(pago.DataCredito, rtl::EncodeDate(2025, 3, 16));
  EXPECT_EQ(pago.EspecieDocumento, edDuplicataMercantil);
  EXPECT_EQ(pago.Sacado.Nome, "JOSÉ DA SILVA                 ");
  EXPECT_EQ(pago.Sacado.TipoInscricao, tiOutro);
  EXPECT_EQ(pago.Cedente.Nome, "FRIGORIFICO MODELO LTDA");
  EXPECT_EQ(pago.Cedente.TipoInscricao, tiPessoaJuridica);
  EXPECT_EQ(pago.Cedente.CodigoCedente, "12345");
  EXPECT_EQ(pago.Cedente.DigitoCodigoCedente, "7");
  EXPECT_EQ(pago.Cedente.ContaBancaria.Banco.Codigo(), "341");

  EXPECT_EQ(cobranca.Titulos[1].TipoOcorrencia, toRetornoRegistroRecusado);
  EXPECT_EQ(cobranca.Titulos[1].EspecieDocumento, edOutros);
  EXPECT_EQ(cobranca.Titulos[1].DataCredito.Value, 0);
  EXPECT_EQ(cobranca.Titulos[1].Sacado.Nome.substr(0, 12), "MARIA AÇÃO");
  EXPECT_EQ(cobranca.Titulos[2].TipoOcorrencia, toRetornoDebitoTarifas);

  // The report of what was read.
  fs::path relatorio = dir_ / "relatorio341.txt";
  {
    std::ofstream f(relatorio, std::ios::binary);
    cobranca.NomeArquivo = "retorno341.ret";
    for (const std::string& linha : cobranca.Relatorio()) f << linha << "\r\n";
  }
  ConferirGolden(relatorio.string(), "relatorio341.txt");
}

TEST_F(Arquivos, RetornoCaixaCnab400) {
  TBltCobranca cobranca;
  cobranca.NomeArquivo = Golden("retorno104_400.ret");
  ASSERT_TRUE(cobranca.LerRetorno());
  EXPECT_EQ(cobranca.NumeroArquivo, 7);
  ASSERT_EQ(cobranca.Titulos.Count(), 2);
  EXPECT_EQ(cobranca.Titulos[0].TipoOcorrencia, toRetornoLiquidado);
  EXPECT_EQ(cobranca.Titulos[0].MotivoRejeicaoComando, "021");
  EXPECT_EQ(cobranca.Titulos[0].NossoNumero, "0000012345");
  EXPECT_EQ(cobranca.Titulos[0].ValorDocumento, 500);
  EXPECT_EQ(cobranca.Titulos[0].ValorDespesaCobranca, 1.8);
  EXPECT_EQ(cobranca.Titulos[0].Cedente.ContaBancaria.NumeroConta, "00000012345");
  EXPECT_EQ(cobranca.Titulos[1].TipoOcorrencia, toRetornoRegistroRecusado);
}

TEST_F(Arquivos, RetornoCaixaCnab240) {
  TBltCobranca cobranca;
  cobranca.NomeArquivo = Golden("retorno104_240.ret");
  ASSERT_TRUE(cobranca.LerRetorno());
  EXPECT_EQ(cobranca.LayoutArquivo, laCNAB240);
  EXPECT_EQ(cobranca.NumeroArquivo, 9);
  EXPECT_EQ(cobranca.DataArquivo, rtl::EncodeDate(2025, 3, 16));
  ASSERT_EQ(cobranca.Titulos.Count(), 3);  // the Y segment adds nothing

  const TBltTitulo& pago = cobranca.Titulos[0];
  EXPECT_EQ(pago.TipoOcorrencia, toRetornoLiquidado);
  EXPECT_EQ(pago.NossoNumero, "0000012345");
  EXPECT_EQ(pago.DataVencimento, rtl::EncodeDate(2025, 3, 20));
  EXPECT_EQ(pago.ValorDocumento, 1000);
  EXPECT_EQ(pago.ValorDespesaCobranca, 2.5);
  EXPECT_EQ(pago.ValorMoraJuros, 3.1);
  EXPECT_EQ(pago.DataCredito, rtl::EncodeDate(2025, 3, 21));
  EXPECT_EQ(pago.Sacado.Nome, "CLIENTE UM");
  EXPECT_EQ(pago.Sacado.TipoInscricao, tiPessoaJuridica);
  EXPECT_EQ(pago.Cedente.Nome, "FRIGORIFICO MODELO LTDA");
  EXPECT_EQ(pago.Cedente.ContaBancaria.Banco.Codigo(), "104");

  // A T without its U keeps the U-side values of the slip before it.
  const TBltTitulo& baixado = cobranca.Titulos[1];
  EXPECT_EQ(baixado.TipoOcorrencia, toRetornoRegistroConfirmado);
  EXPECT_EQ(baixado.ValorMoraJuros, 3.1);
  EXPECT_EQ(baixado.Sacado.TipoInscricao, tiPessoaFisica);

  const TBltTitulo& recusado = cobranca.Titulos[2];
  EXPECT_EQ(recusado.TipoOcorrencia, toRetornoRegistroRecusado);
  EXPECT_EQ(recusado.MotivoRejeicaoComando, "A1B2      ");
  EXPECT_EQ(recusado.Sacado.Nome, "CLIENTE TRÊS");
  EXPECT_EQ(recusado.ValorDesconto, 5);
  EXPECT_EQ(recusado.ValorMoraJuros, 0);
  EXPECT_EQ(recusado.DataCredito.Value, 0);
}

TEST_F(Arquivos, ArquivosDeRetornoInvalidos) {
  auto gravar = [this](const std::string& nome, const std::vector<std::string>& linhas) {
    std::ofstream f(Caminho(nome), std::ios::binary);
    for (const std::string& l : linhas) f << l << "\r\n";
    return Caminho(nome);
  };
  TBltCobranca cobranca;
  cobranca.NomeArquivo = Caminho("nao_existe.ret");
  EXPECT_EQ(Erro([&] { cobranca.LerRetorno(); }),
            "O arquivo " + cobranca.NomeArquivo + " não foi localizado");

  // Two lines: False, titles emptied, layout untouched.
  cobranca.Titulos.Add(TBltTitulo());
  cobranca.LayoutArquivo = laCNAB240;
  cobranca.NomeArquivo = gravar("curto.ret", {std::string(400, '0'), std::string(400, '9')});
  EXPECT_FALSE(cobranca.LerRetorno());
  EXPECT_EQ(cobranca.Titulos.Count(), 0);
  EXPECT_EQ(cobranca.LayoutArquivo, laCNAB240);

  std::string remessa240(240, ' ');
  remessa240[142] = '1';
  cobranca.NomeArquivo = gravar("r240.ret", {remessa240, remessa240, remessa240});
  EXPECT_EQ(Erro([&] { cobranca.LerRetorno(); }),
            cobranca.NomeArquivo + " não é um arquivo de retorno de cobrança com layout CNAB240");

  std::string cnab400 = "02RETORNO01COBRANCA" + std::string(381, ' ');
  cnab400.replace(76, 3, "34 ");  // the code is looked up as it stands
  cobranca.NomeArquivo = gravar("r400.ret", {cnab400, cnab400, cnab400});
  EXPECT_EQ(Erro([&] { cobranca.LerRetorno(); }),
            "Processamento de arquivos remessa / retorno para o banco 34  não está disponível");
  cnab400.replace(0, 2, "01");
  cobranca.NomeArquivo = gravar("r400b.ret", {cnab400, cnab400, cnab400});
  EXPECT_EQ(Erro([&] { cobranca.LerRetorno(); }),
            cobranca.NomeArquivo + " não é um arquivo de retorno de cobrança com layout CNAB400");

  cobranca.NomeArquivo = gravar("r300.ret", {std::string(300, ' '), "", ""});
  EXPECT_EQ(Erro([&] { cobranca.LerRetorno(); }),
            cobranca.NomeArquivo +
                " não é um arquivo de retorno de cobrança com layout CNAB240 ou CNAB400");
  EXPECT_EQ(cobranca.LayoutArquivo, laOutro);

  // The Caixa reader refuses a record length it does not know.
  TBltBanco104 caixa;
  cobranca.LayoutArquivo = laCNAB400;
  rtl::TStringList linhas{std::string(300, ' '), "x", "y"};
  EXPECT_EQ(Erro([&] { caixa.LerRetorno(cobranca, linhas); }), "Tamanho de registro inválido: 300");
  EXPECT_EQ(cobranca.LayoutArquivo, laOutro);
}

// An amount that is not a number (blank, or blanks after the digits) stops the
// reading with the conversion error; blanks before the digits are read past, as
// the platform's integer conversion does, and a blank date still reads as none.
TEST_F(Arquivos, RetornoComValorQueNaoENumero) {
  struct Caso {
    const char* nome;
    const char* arquivo;
    char segmento;  // first character of a 400 detail, or the 240 segment letter
    size_t de, ate;
    std::string texto;
    bool aceito;
  } casos[] = {
      {"caixa400 documento em branco", "retorno104_400.ret", '1', 153, 165, "", false},
      {"caixa400 brancos depois", "retorno104_400.ret", '1', 153, 165, "00000000500  ", false},
      {"caixa400 brancos antes", "retorno104_400.ret", '1', 153, 165, "  00000050000", true},
      {"caixa400 letra", "retorno104_400.ret", '1', 153, 165, "00000000500O0", false},
      {"caixa400 outros creditos", "retorno104_400.ret", '1', 280, 292, "", false},
      {"caixa400 data de credito", "retorno104_400.ret", '1', 294, 299, "", true},
      {"itau mora", "retorno341.ret", '1', 267, 279, "", false},
      {"caixa240 documento", "retorno104_240.ret", 'T', 82, 96, "", false},
      {"caixa240 outras despesas", "retorno104_240.ret", 'U', 108, 122, "", false},
      {"caixa240 desconto", "retorno104_240.ret", 'U', 33, 47, "0000000001 0000", false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    std::vector<std::string> linhas = Linhas(Ler(Golden(c.arquivo)));
    bool alterada = false;
    for (size_t i = 1; i + 1 < linhas.size() && !alterada; ++i) {
      std::string& l = linhas[i];
      bool detalhe = l.size() == 400 ? l[0] == c.segmento : l.size() > 14 && l[13] == c.segmento;
      if (!detalhe) continue;
      std::string campo = c.texto;
      campo.resize(c.ate - c.de + 1, ' ');
      l.replace(c.de - 1, campo.size(), campo);
      alterada = true;
    }
    ASSERT_TRUE(alterada);
    std::ofstream(Caminho(c.arquivo), std::ios::binary) << [&] {
      std::string s;
      for (const std::string& l : linhas) s += l + "\r\n";
      return s;
    }();
    TBltCobranca cobranca;
    cobranca.NomeArquivo = Caminho(c.arquivo);
    if (c.aceito) {
      EXPECT_TRUE(cobranca.LerRetorno());
    } else {
      EXPECT_THROW(cobranca.LerRetorno(), rtl::EConvertError);
    }
  }
}
