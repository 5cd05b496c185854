// The postal-code look-up and search, the taxpayer-registry query against the fake
// document-manager server and the fake tax authority, and the registry check of a load's
// clients, as the order and billing clerks meet them.
#include <gtest/gtest.h>

#include <memory>

#include "edoc/U_CEP.h"
#include "edoc/U_ExpedicaoNovoConsultaClienteSefaz.h"
#include "edoc/U_FaturamentoConsultaClienteSefaz.h"
#include "edoc/U_MotivoSintegra.h"
#include "edoc/U_SEFAZ.h"
#include "edoc/WS_CEP.h"
#include "frame/U_ExpedicaoLogin.h"
#include "frame/U_ZELTA.h"
#include "tests/edoc/EdocFixture.h"
#include "platform/net/Base64.h"
#include "tests/support/FakeCep.h"

using namespace vcl;
using testsupport::TCepFake;

namespace {

constexpr const char* kCnpjCliente = "12345678000195";

// A registry answer in the published retConsCad layout; each block is the inside of infCad.
std::string RetConsCad(const std::string& cStat, const std::vector<std::string>& blocos,
                       const std::string& xMotivo = "Consulta cadastro com uma ocorrencia") {
  std::string r =
      "<retConsCad xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"2.00\"><infCons>"
      "<verAplic>RS202601</verAplic><cStat>" +
      cStat + "</cStat><xMotivo>" + xMotivo + "</xMotivo><UF>RS</UF><CNPJ>" + kCnpjCliente +
      "</CNPJ><dhCons>2026-03-16T09:30:00-03:00</dhCons><cUF>43</cUF>";
  for (const std::string& b : blocos) r += "<infCad>" + b + "</infCad>";
  return r + "</infCons></retConsCad>";
}

std::string Bloco(const std::string& ie, const std::string& cSit,
                  const std::string& ender =
                      "<ender><xLgr>RUA%20JULIO%20DE%20CASTILHOS</xLgr><nro>120</nro><xCpl>SALA%202"
                      "</xCpl><xBairro>CENTRO</xBairro><cMun>4307807</cMun><xMun>ESTRELA</xMun>"
                      "<CEP>95880000</CEP></ender>") {
  return "<IE>" + ie + "</IE><CNPJ>" + kCnpjCliente + "</CNPJ><UF>RS</UF><cSit>" + cSit +
         "</cSit><xNome>FRIGORIFICO%20ESTRELA%20LTDA</xNome><xFant>ESTRELA</xFant>"
         "<xRegApur>NORMAL</xRegApur><CNAE>1011201</CNAE>" +
         ender;
}

class ConsultaCadastroTest : public EdocTest {
 protected:
  ConsultaCadastroTest() {
    manager.EsperaCookie("");
    Exec("UPDATE ZELTA.CONFIG_ZELTA SET CEP_WS_HOST = :H, CEP_TOKEN_PREFIXO = 'ZL',"
         " CEP_TOKEN_SUFIXO = 'CEP2026', CEP_TOKEN_CODIGO = 'X'",
         {{"H", cep.Host()}});
    cep.EsperaToken(Md5Hex("ZL" + IdentificacaoEmpresa() + "X" + "CEP2026"));
    sefaz = Create<TF_SEFAZ>(nullptr);
  }
  ~ConsultaCadastroTest() override { sefaz->Free(); }

  void RespondeCadastro(const std::string& resposta) {
    manager.RespondeCom("nfe/conscad", [resposta](const testsupport::TPedidoManager&) {
      return resposta;
    });
  }
  std::int64_t Conta(const std::string& sql, hostdb::Binds b = {}) {
    return Scalar(sql, b).AsInteger();
  }

  testsupport::FakeCep cep;
  TF_SEFAZ* sefaz = nullptr;
};

TEST_F(ConsultaCadastroTest, TokenIsTheMd5OfItsPieces) {
  // RFC 1321 test suite.
  EXPECT_EQ(Md5Hex(""), "D41D8CD98F00B204E9800998ECF8427E");
  EXPECT_EQ(Md5Hex("abc"), "900150983CD24FB0D6963F7D28E17F72");
  EXPECT_EQ(Md5Hex("message digest"), "F96B697D7CB7938D525A2F31AAF161D0");
  EXPECT_EQ(Md5Hex("12345678901234567890123456789012345678901234567890123456789012345678901234567890"),
            "57EDF4A22BE3C955AC49DA2E2107B67A");
  EXPECT_EQ(GeraHashAutenticacao("abc"), Md5Hex("ZLabcCEP2026"));
  EXPECT_EQ(IdentificacaoEmpresa(), "VALE_TAQUARI87412356000110");
  EXPECT_EQ(TokenRequisicaoCep(), Md5Hex("ZLVALE_TAQUARI87412356000110XCEP2026"));
  const std::string info = InformacaoSessao();
  EXPECT_EQ(info.rfind("SR:", 0), 0u) << info;
  EXPECT_NE(info.find(" UC:MSILVA"), std::string::npos) << info;
}

TEST_F(ConsultaCadastroTest, PostalCodeLookUpCopiesOnlyWhatIsMissing) {
  cep.Conhece({"4307807", "95880000", "RUA JULIO DE CASTILHOS", "RS", "Estrela", "CENTRO"});
  cep.Conhece({"4307807", "95880120", "RUA DA PRAIA", "RS", "Estrela", "MOINHOS"});
  cep.Conhece({"4321451", "95890000", "RUA DOS ANDRADAS", "RS", "Teutonia", "CENTRO"});
  cep.Conhece({"43X", "90020000", "RUA NOVA", "RS", "Cidade Sem Codigo", "CENTRO"});
  auto* f = Create<TF_CEP>(nullptr);
  const std::int64_t cidades = Conta("SELECT COUNT(*) FROM ZELTA_FIN.CIDADE");
  const std::int64_t ceps = Conta("SELECT COUNT(*) FROM ZELTA_FIN.CEP");
  struct Caso {
    const char* cep;
    int resultado;
    int novasCidades, novosCeps;
    bool pede;
  } casos[] = {
      {"95880000", -1, 0, 0, false},   // no hyphen
      {"9588-0000", -1, 0, 0, false},  // hyphen misplaced
      {"95880-000", 0, 0, 0, true},    // known code: nothing inserted
      {"95880-120", 0, 0, 1, true},    // new code in a known city
      {"95890-000", 0, 1, 1, true},    // new city and code
      {"95890-000", 0, 0, 0, true},    // again: both known now
      {"99999-999", -1, 0, 0, true},   // unknown to the service
      {"90020-000", 9, 0, 0, true},    // a city code that is no number
  };
  for (const Caso& c : casos) {
    const std::size_t antes = cep.Pedidos().size();
    const std::int64_t cid0 = Conta("SELECT COUNT(*) FROM ZELTA_FIN.CIDADE");
    const std::int64_t cep0 = Conta("SELECT COUNT(*) FROM ZELTA_FIN.CEP");
    EXPECT_EQ(f->Consulta(c.cep), c.resultado) << c.cep;
    EXPECT_EQ(cep.Pedidos().size() - antes, c.pede ? 1u : 0u) << c.cep;
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM ZELTA_FIN.CIDADE") - cid0, c.novasCidades) << c.cep;
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM ZELTA_FIN.CEP") - cep0, c.novosCeps) << c.cep;
    if (c.pede) {
      const auto p = cep.Pedidos().back();
      EXPECT_EQ(p.Operacao, "ConsultaCep");
      EXPECT_EQ(p.Acao, "\"urn:U_ZLT-IZLTCep#ConsultaCep\"");
      EXPECT_EQ(p.Argumentos.at("cep"), std::string(c.cep).erase(5, 1));
    }
  }
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM ZELTA_FIN.CIDADE") - cidades, 1);
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM ZELTA_FIN.CEP") - ceps, 2);
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM ZELTA_FIN.CIDADE WHERE DESCRICAO = 'Teutonia'"
                  " AND CODIGO = ID_CIDADE AND CODIGO_MUNICIPIO_IBGE = 4321451 AND UF = 'RS'"),
            1);
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM ZELTA_FIN.CEP C JOIN ZELTA_FIN.CIDADE CI"
                  " ON CI.ID_CIDADE = C.CODIGO_CIDADE WHERE C.CEP = '95880120'"
                  " AND CI.ID_CIDADE = 4307807 AND C.BAIRRO = 'MOINHOS'"
                  " AND C.LOGRADOURO = 'RUA DA PRAIA'"),
            1);

  // A wrong token is refused by the service; a service that does not answer is a failure too.
  Exec("UPDATE ZELTA.CONFIG_ZELTA SET CEP_TOKEN_SUFIXO = 'OUTRO'");
  EXPECT_EQ(f->Consulta("95880-000"), 9);
  testsupport::RefusingPort porta;
  Exec("UPDATE ZELTA.CONFIG_ZELTA SET CEP_WS_HOST = :H",
       {{"H", "127.0.0.1:" + std::to_string(porta.Port())}});
  EXPECT_EQ(f->Consulta("95880-000"), 9);
  EXPECT_EQ(logRede.find("CEP2026"), std::string::npos);
  f->Free();
}

TEST_F(ConsultaCadastroTest, PostalCodeSearchWindow) {
  auto* f = Create<TF_CEP>(nullptr);
  dialogos.Modal("F_CEP", [&](TForm&) { UserClick(f->B_Cancela); });
  EXPECT_EQ(f->Pesquisa(), -2);
  EXPECT_TRUE(cep.Pedidos().empty());

  cep.Conhece({"4307807", "95880120", "RUA DA PRAIA", "RS", "Estrela", "MOINHOS"});
  cep.RespondeEndereco({{"4307807", "95880000", "RUA JULIO DE CASTILHOS", "RS", "Estrela", "CENTRO"},
                        {"4307807", "95880120", "RUA DA PRAIA", "RS", "Estrela", "MOINHOS"}});
  dialogos.Modal("F_CEP", [&](TForm&) {
    UserTypeChars(f->edtMunic, "estrela");
    UserTypeChars(f->edtUf, "rs");
    UserTypeChars(f->edtEnd, "rua");
    f->spnLimite->SetValue(10);
    UserClick(f->B_Localizar);
    EXPECT_EQ(f->Q_Resultado->RecordCount(), 2);
    EXPECT_EQ(f->Q_Resultado->FieldByName("Cep")->AsString(), "95880-000");
    testsupport::Screenshot(*f, "F_CEP");
    f->Q_Resultado->Next();
    UserClick(f->B_OK);
  });
  EXPECT_EQ(f->Pesquisa(), 0);
  const auto pedidos = cep.Pedidos();
  ASSERT_EQ(pedidos.size(), 2u);
  EXPECT_EQ(pedidos[0].Operacao, "ConsultaEndereco");
  EXPECT_EQ(pedidos[0].Argumentos.at("nome_munic"), "ESTRELA");
  EXPECT_EQ(pedidos[0].Argumentos.at("uf"), "RS");
  EXPECT_EQ(pedidos[0].Argumentos.at("endereco"), "RUA");
  EXPECT_EQ(pedidos[0].Argumentos.at("limit"), "10");
  EXPECT_EQ(pedidos[1].Argumentos.at("cep"), "95880120");
  EXPECT_EQ(f->Dados.Endereco, "RUA DA PRAIA");
  f->Free();
}

TEST_F(ConsultaCadastroTest, GetValueTagTakesExactTagsOnly) {
  EXPECT_EQ(GetValueTag("cStat", "<a><cStat>111</cStat></a>"), "111");
  EXPECT_EQ(GetValueTag("cStat", "<cStat versao=\"1\">111</cStat>"), "");
  EXPECT_EQ(GetValueTag("cStat", "<cStat>111"), "");
  EXPECT_EQ(GetValueTag("IE", "<IE>1</IE><IE>2</IE>"), "1");
  EXPECT_TRUE(FindString("ab", "xaby"));
  EXPECT_FALSE(FindString("ba", "xaby"));
}

TEST_F(ConsultaCadastroTest, RegistryAnswersDecideByStatusAndBlock) {
  Exec("UPDATE ZELTA_FIN.CIDADE SET CODIGO_MUNICIPIO_IBGE = 4307807 WHERE ID_CIDADE = 4307807");
  const std::int64_t cliente = Conta("SELECT MIN(CODIGO_CLIENTE) FROM ZELTA_FIN.CLIENTE");
  Exec("UPDATE ZELTA_FIN.CLIENTE SET CGC = :C, INSCRICAO_ESTADUAL = '0960012345'"
       " WHERE CODIGO_CLIENTE = :K",
       {{"C", kCnpjCliente}, {"K", cliente}});
  const std::string semCidade =
      "<ender><xLgr>RUA A</xLgr><nro>1</nro><xBairro>B</xBairro><cMun>4307807</cMun>"
      "<xMun>-</xMun><CEP>95880000</CEP></ender>";
  struct Caso {
    const char* nome;
    std::string resposta;
    int resultado;
    std::string ie, cidade;
  } casos[] = {
      {"111 habilitado", RetConsCad("111", {Bloco("0960012345", "1")}), 0, "0960012345", "ESTRELA"},
      {"111 nao habilitado", RetConsCad("111", {Bloco("0960012345", "0")}), 1, "0960012345",
       "ESTRELA"},
      {"112 o do cliente decide",
       RetConsCad("112", {Bloco("0960099999", "0"), Bloco("0960012345", "0")}), 1, "0960012345",
       ""},
      {"112 outro habilitado antes",
       RetConsCad("112", {Bloco("0960099999", "1"), Bloco("0960012345", "0")}), 0, "0960099999",
       ""},
      {"112 todos de outros e inativos",
       RetConsCad("112", {Bloco("0960099999", "0"), Bloco("0960088888", "0")}), 1, "0960088888",
       ""},
      {"cidade pelo cMun", RetConsCad("111", {Bloco("0960012345", "1", semCidade)}), 0,
       "0960012345", "Estrela"},
      {"outra situacao", RetConsCad("259", {}, "Rejeicao: CNPJ da consulta nao cadastrado"), -1,
       "", ""},
      {"excecao", manager.Excecao("EspdManNFeException", "Servico indisponivel"), 9, "", ""},
      {"sem cStat", "<retConsCad><infCons></infCons></retConsCad>", 9, "", ""},
  };
  int n = 0;
  for (const Caso& c : casos) {
    Exec("DELETE FROM ZELTA.CACHE_CADASTRO");
    RespondeCadastro(c.resposta);
    EXPECT_EQ(sefaz->ConsultaCNPJ(1, kCnpjCliente, "RS"), c.resultado) << c.nome;
    EXPECT_EQ(sefaz->XMLCadastro.XML, c.resposta) << c.nome;
    EXPECT_EQ(sefaz->XMLCadastro.IE, c.ie) << c.nome;
    if (!c.cidade.empty()) {
      EXPECT_EQ(sefaz->XMLCadastro.Cidade, c.cidade) << c.nome;
      EXPECT_EQ(sefaz->XMLCadastro.CEP, "95880-000") << c.nome;
    }
    ++n;
  }
  EXPECT_EQ(static_cast<int>(manager.Pedidos("nfe/conscad").size()), n);
  // The 111 answer fills the whole registration, decoded.
  RespondeCadastro(RetConsCad("111", {Bloco("0960012345", "1")}));
  Exec("DELETE FROM ZELTA.CACHE_CADASTRO");
  sefaz->ConsultaCNPJ(1, kCnpjCliente, "RS");
  EXPECT_EQ(sefaz->XMLCadastro.Nome, "FRIGORIFICO ESTRELA LTDA");
  EXPECT_EQ(sefaz->XMLCadastro.Endereco, "RUA JULIO DE CASTILHOS, SALA 2");
  EXPECT_EQ(sefaz->R_endereco1->Caption(), "RUA JULIO DE CASTILHOS, SALA 2 120 CENTRO ESTRELA-RS");
  EXPECT_EQ(sefaz->LProgresso->Caption(), "Retorno: 111 - Consulta cadastro com uma ocorrencia");
  // The exception's reason, stripped of the server's markers.
  Exec("DELETE FROM ZELTA.CACHE_CADASTRO");
  RespondeCadastro(manager.Excecao("EspdManNFeException", "Servico indisponivel"));
  sefaz->ConsultaCNPJ(1, kCnpjCliente, "RS");
  EXPECT_EQ(sefaz->XMLCadastro.MotivoRetorno, "Servico indisponivel");
}

TEST_F(ConsultaCadastroTest, ServerQueryCarriesHeadersAndCredentialsOnlyForM) {
  RespondeCadastro(RetConsCad("111", {Bloco("0960012345", "1")}));
  Exec("UPDATE ZELTA_NFE.PARAMETROS SET EDOC_GRUPO = 'VALE TAQUARI&1' WHERE CODIGO_EMPRESA = 1");
  EXPECT_EQ(sefaz->ConsultaCNPJ(1, kCnpjCliente, "RS"), 0);
  auto p = manager.Pedidos("nfe/conscad").back();
  EXPECT_EQ(p.Metodo, "GET");
  EXPECT_EQ(p.Consulta, std::string("grupo=VALE+TAQUARI%261&cnpj=87412356000110&CNPJConsCad=") +
                            kCnpjCliente + "&UF=RS");
  EXPECT_EQ(p.Cabecalho("encode"), "true");
  EXPECT_EQ(p.Cabecalho("cnpj"), "87412356000110");
  EXPECT_EQ(p.Cabecalho("grupo"), "VALE TAQUARI&1");
  EXPECT_EQ(p.Cabecalho("Authorization"),
            "Basic " + net::Base64Encode(std::string("faturamento:") + testsupport::kDemoEdocPassword));
  EXPECT_EQ(logRede.find(testsupport::kDemoEdocPassword), std::string::npos);

  // A cache hit makes no request.
  EXPECT_EQ(sefaz->ConsultaCNPJ(1, kCnpjCliente, "RS"), 0);
  EXPECT_EQ(manager.Pedidos("nfe/conscad").size(), 1u);
  // A day later the answer is asked again.
  host_.AdvanceClock(1.01);
  EXPECT_EQ(sefaz->ConsultaCNPJ(1, kCnpjCliente, "RS"), 0);
  EXPECT_EQ(manager.Pedidos("nfe/conscad").size(), 2u);
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM ZELTA.CACHE_CADASTRO"), 1);

  // Another messenger: no headers, no credentials.
  Exec("UPDATE ZELTA_NFE.PARAMETROS SET MENSAGEIRO = 'W' WHERE CODIGO_EMPRESA = 1");
  EXPECT_EQ(sefaz->ConsultaCNPJ(1, "99888777000166", "RS"), 0);
  p = manager.Pedidos("nfe/conscad").back();
  EXPECT_EQ(p.Cabecalho("encode"), "");
  EXPECT_EQ(p.Cabecalho("Authorization"), "");

  // An answer over 4,000 characters is used, not cached.
  const std::string longa =
      RetConsCad("111", {Bloco("0960012345", "1") + "<xObs>" + std::string(4000, 'x') + "</xObs>"});
  RespondeCadastro(longa);
  EXPECT_EQ(sefaz->ConsultaCNPJ(1, "11222333000181", "RS"), 0);
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM ZELTA.CACHE_CADASTRO WHERE CNPJ = '11222333000181'"), 0);
}

TEST_F(ConsultaCadastroTest, EveryQueryWithoutAnswerGivesNineWithItsReason) {
  RespondeCadastro(RetConsCad("111", {Bloco("0960012345", "1")}));
  // The server does not answer.
  testsupport::RefusingPort porta;
  Exec("UPDATE ZELTA_NFE.PARAMETROS SET EDOC_PORTA = :P WHERE CODIGO_EMPRESA = 1",
       {{"P", std::to_string(porta.Port())}});
  EXPECT_EQ(sefaz->ConsultaCNPJ(1, kCnpjCliente, "RS"), 9);
  EXPECT_FALSE(sefaz->XMLCadastro.MotivoRetorno.empty());
  EXPECT_EQ(sefaz->XMLCadastro.MotivoRetorno.find(testsupport::kDemoEdocPassword),
            std::string::npos);
  // No parameters for the company.
  Exec("DELETE FROM ZELTA_NFE.PARAMETROS WHERE CODIGO_EMPRESA = 1");
  EXPECT_EQ(sefaz->ConsultaCNPJ(1, kCnpjCliente, "RS"), 9);
  EXPECT_EQ(sefaz->XMLCadastro.MotivoRetorno, "Parametros NFE não configurado para a empresa");
}

TEST_F(ConsultaCadastroTest, FailedCacheWriteIsReportedAndTheAnswerUsed) {
  RespondeCadastro(RetConsCad("111", {Bloco("0960012345", "1")}));
  // A cache that refuses every answer.
  Exec("DROP TABLE ZELTA.CACHE_CADASTRO");
  Exec("CREATE TABLE ZELTA.CACHE_CADASTRO (CNPJ VARCHAR2(18), UF VARCHAR2(2),"
       " XML VARCHAR2(4000) CHECK (LENGTH(XML) < 10), DATA DATE)");
  EXPECT_EQ(sefaz->ConsultaCNPJ(1, kCnpjCliente, "RS"), 0);
  EXPECT_FALSE(sefaz->FalhaCache.empty());
  ASSERT_EQ(falhas.size(), 1u);
  EXPECT_NE(falhas[0].find("não foi guardada"), std::string::npos);
}

}  // namespace
