// The postal-code look-up and search, the taxpayer-registry query against the fake
// document-manager server and the fake tax authority, and the registry check of a load's
// clients, as the order and billing clerks meet them.
#include <gtest/gtest.h>

#include <memory>

#include "edoc/manager/U_CEP.h"
#include "edoc/manager/U_ExpedicaoNovoConsultaClienteSefaz.h"
#include "edoc/manager/U_FaturamentoConsultaClienteSefaz.h"
#include "edoc/manager/U_MotivoSintegra.h"
#include "edoc/manager/U_SEFAZ.h"
#include "edoc/manager/WS_CEP.h"
#include "frame/forms/U_ExpedicaoLogin.h"
#include "frame/routines/U_ZELTA.h"
#include "tests/edoc/EdocFixture.h"
#include "tests/edoc/native/KitNativo.h"
#include "platform/net/Base64.h"
#include "platform/rtl/Scrambler.h"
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
    // The fake's own port, so that tests side by side do not share one service.
    Exec("UPDATE ZELTA.CONFIG_ZELTA SET CEP_WS_HOST = :H", {{"H", cep.Host()}});
    cep.EsperaToken(Md5Hex("ZL" + IdentificacaoEmpresa() + "X" + "CEP2026"));
    janela = Create<TF_SEFAZ>(nullptr);
  }
  ~ConsultaCadastroTest() override { janela->Free(); }

  void RespondeCadastro(const std::string& resposta) {
    manager.RespondeCom("nfe/conscad", [resposta](const testsupport::TPedidoManager&) {
      return resposta;
    });
  }
  std::int64_t Conta(const std::string& sql, hostdb::Binds b = {}) {
    return Scalar(sql, b).AsInteger();
  }

  testsupport::FakeCep cep;
  TF_SEFAZ* janela = nullptr;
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
    UserReplaceText(f->spnLimite, "10");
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
  Exec("UPDATE ZELTA_FIN.CLIENTE SET CGC = :C, INSCRICAO_ESTADUAL = '0960012346'"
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
      {"111 habilitado", RetConsCad("111", {Bloco("0960012346", "1")}), 0, "0960012346", "ESTRELA"},
      {"111 nao habilitado", RetConsCad("111", {Bloco("0960012346", "0")}), 1, "0960012346",
       "ESTRELA"},
      {"112 o do cliente decide",
       RetConsCad("112", {Bloco("0960099999", "0"), Bloco("0960012346", "0")}), 1, "0960012346",
       ""},
      {"112 outro habilitado antes",
       RetConsCad("112", {Bloco("0960099999", "1"), Bloco("0960012346", "0")}), 0, "0960099999",
       ""},
      {"112 todos de outros e inativos",
       RetConsCad("112", {Bloco("0960099999", "0"), Bloco("0960088888", "0")}), 1, "0960088888",
       ""},
      {"cidade pelo cMun", RetConsCad("111", {Bloco("0960012346", "1", semCidade)}), 0,
       "0960012346", "Estrela"},
      {"outra situacao", RetConsCad("259", {}, "Rejeicao: CNPJ da consulta nao cadastrado"), -1,
       "", ""},
      {"excecao", manager.Excecao("EspdManNFeException", "Servico indisponivel"), 9, "", ""},
      {"sem cStat", "<retConsCad><infCons></infCons></retConsCad>", 9, "", ""},
  };
  int n = 0;
  for (const Caso& c : casos) {
    Exec("DELETE FROM ZELTA.CACHE_CADASTRO");
    RespondeCadastro(c.resposta);
    EXPECT_EQ(janela->ConsultaCNPJ(1, kCnpjCliente, "RS"), c.resultado) << c.nome;
    EXPECT_EQ(janela->XMLCadastro.XML, c.resposta) << c.nome;
    EXPECT_EQ(janela->XMLCadastro.IE, c.ie) << c.nome;
    if (!c.cidade.empty()) {
      EXPECT_EQ(janela->XMLCadastro.Cidade, c.cidade) << c.nome;
      EXPECT_EQ(janela->XMLCadastro.CEP, "95880-000") << c.nome;
    }
    ++n;
  }
  EXPECT_EQ(static_cast<int>(manager.Pedidos("nfe/conscad").size()), n);
  // The 111 answer fills the whole registration, decoded.
  RespondeCadastro(RetConsCad("111", {Bloco("0960012346", "1")}));
  Exec("DELETE FROM ZELTA.CACHE_CADASTRO");
  janela->ConsultaCNPJ(1, kCnpjCliente, "RS");
  EXPECT_EQ(janela->XMLCadastro.Nome, "FRIGORIFICO ESTRELA LTDA");
  EXPECT_EQ(janela->XMLCadastro.Endereco, "RUA JULIO DE CASTILHOS, SALA 2");
  EXPECT_EQ(janela->R_endereco1->Caption(), "RUA JULIO DE CASTILHOS, SALA 2 120 CENTRO ESTRELA-RS");
  EXPECT_EQ(janela->LProgresso->Caption(), "Retorno: 111 - Consulta cadastro com uma ocorrencia");
  // The exception's reason, stripped of the server's markers.
  Exec("DELETE FROM ZELTA.CACHE_CADASTRO");
  RespondeCadastro(manager.Excecao("EspdManNFeException", "Servico indisponivel"));
  janela->ConsultaCNPJ(1, kCnpjCliente, "RS");
  EXPECT_EQ(janela->XMLCadastro.MotivoRetorno, "Servico indisponivel");
}

TEST_F(ConsultaCadastroTest, ServerQueryCarriesHeadersAndCredentialsOnlyForM) {
  RespondeCadastro(RetConsCad("111", {Bloco("0960012346", "1")}));
  Exec("UPDATE ZELTA_NFE.PARAMETROS SET EDOC_GRUPO = 'VALE TAQUARI&1' WHERE CODIGO_EMPRESA = 1");
  EXPECT_EQ(janela->ConsultaCNPJ(1, kCnpjCliente, "RS"), 0);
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
  EXPECT_EQ(janela->ConsultaCNPJ(1, kCnpjCliente, "RS"), 0);
  EXPECT_EQ(manager.Pedidos("nfe/conscad").size(), 1u);
  // A day later the answer is asked again.
  host_.AdvanceClock(1.01);
  EXPECT_EQ(janela->ConsultaCNPJ(1, kCnpjCliente, "RS"), 0);
  EXPECT_EQ(manager.Pedidos("nfe/conscad").size(), 2u);
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM ZELTA.CACHE_CADASTRO"), 1);

  // Another messenger: no headers, no credentials.
  Exec("UPDATE ZELTA_NFE.PARAMETROS SET MENSAGEIRO = 'W' WHERE CODIGO_EMPRESA = 1");
  EXPECT_EQ(janela->ConsultaCNPJ(1, "99888777000166", "RS"), 0);
  p = manager.Pedidos("nfe/conscad").back();
  EXPECT_EQ(p.Cabecalho("encode"), "");
  EXPECT_EQ(p.Cabecalho("Authorization"), "");

  // An answer over 4,000 characters is used, not cached.
  const std::string longa =
      RetConsCad("111", {Bloco("0960012346", "1") + "<xObs>" + std::string(4000, 'x') + "</xObs>"});
  RespondeCadastro(longa);
  EXPECT_EQ(janela->ConsultaCNPJ(1, "11222333000181", "RS"), 0);
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM ZELTA.CACHE_CADASTRO WHERE CNPJ = '11222333000181'"), 0);
}

TEST_F(ConsultaCadastroTest, EveryQueryWithoutAnswerGivesNineWithItsReason) {
  RespondeCadastro(RetConsCad("111", {Bloco("0960012346", "1")}));
  // The server does not answer.
  testsupport::RefusingPort porta;
  Exec("UPDATE ZELTA_NFE.PARAMETROS SET EDOC_PORTA = :P WHERE CODIGO_EMPRESA = 1",
       {{"P", std::to_string(porta.Port())}});
  EXPECT_EQ(janela->ConsultaCNPJ(1, kCnpjCliente, "RS"), 9);
  EXPECT_FALSE(janela->XMLCadastro.MotivoRetorno.empty());
  EXPECT_EQ(janela->XMLCadastro.MotivoRetorno.find(testsupport::kDemoEdocPassword),
            std::string::npos);
  // No parameters for the company.
  Exec("DELETE FROM ZELTA_NFE.PARAMETROS WHERE CODIGO_EMPRESA = 1");
  EXPECT_EQ(janela->ConsultaCNPJ(1, kCnpjCliente, "RS"), 9);
  EXPECT_EQ(janela->XMLCadastro.MotivoRetorno, "Parametros NFE não configurado para a empresa");
}

TEST_F(ConsultaCadastroTest, FailedCacheWriteIsReportedAndTheAnswerUsed) {
  RespondeCadastro(RetConsCad("111", {Bloco("0960012346", "1")}));
  // A cache that refuses every answer.
  Exec("DROP TABLE ZELTA.CACHE_CADASTRO");
  Exec("CREATE TABLE ZELTA.CACHE_CADASTRO (CNPJ VARCHAR2(18), UF VARCHAR2(2),"
       " XML VARCHAR2(4000) CHECK (LENGTH(XML) < 10), DATA DATE)");
  EXPECT_EQ(janela->ConsultaCNPJ(1, kCnpjCliente, "RS"), 0);
  EXPECT_FALSE(janela->FalhaCache.empty());
  ASSERT_EQ(falhas.size(), 1u);
  EXPECT_NE(falhas[0].find("não foi guardada"), std::string::npos);
}

TEST_F(ConsultaCadastroTest, InteractiveWindowComparesTheRegistryAndPostalAddresses) {
  RespondeCadastro(RetConsCad("111", {Bloco("0960012346", "1")}));
  cep.Conhece({"4307807", "95880000", "RUA TIRADENTES", "RS", "Estrela", "CENTRO"});
  // Found: both addresses, and the postal one confirmed.
  dialogos.Modal("F_SEFAZ", [&](TForm&) {
    EXPECT_FALSE(janela->Panel1->Visible());
    EXPECT_EQ(janela->edDocumento->Text(), kCnpjCliente);
    EXPECT_EQ(janela->LTipoDocumento->Caption(), "CNPJ");
    janela->cmbUF->UserSelect(janela->cmbUF->Items()->IndexOf("RS"));
    UserClick(janela->cxButton1);
    EXPECT_TRUE(janela->Panel1->Visible());
    EXPECT_TRUE(janela->b_confirmar->Enabled());
    EXPECT_EQ(janela->LProgresso->Caption(), "Escolha o endereço e clique em \"Confirmar\".");
    EXPECT_EQ(janela->R_endereco2->Caption(), "RUA TIRADENTES CENTRO Estrela-RS");
    EXPECT_EQ(janela->L_cep->Caption(), "95880-000");
    testsupport::Screenshot(*janela, "F_SEFAZ");
    UserClick(janela->R_endereco2);
    UserClick(janela->b_confirmar);
  });
  EXPECT_EQ(janela->ConsultaNovoCNPJ(1, kCnpjCliente), 0);
  EXPECT_EQ(janela->XMLCadastro.Endereco, "RUA TIRADENTES");
  EXPECT_EQ(janela->XMLCadastro.Numero, "");
  EXPECT_EQ(janela->XMLCadastro.Cidade, "Estrela");

  // A postal code the service does not know.
  Exec("DELETE FROM ZELTA.CACHE_CADASTRO");
  RespondeCadastro(RetConsCad("111", {Bloco("0960012346", "1",
                                             "<ender><xLgr>RUA B</xLgr><nro>9</nro><xBairro>C"
                                             "</xBairro><xMun>ESTRELA</xMun><CEP>95880777</CEP>"
                                             "</ender>")}));
  dialogos.Modal("F_SEFAZ", [&](TForm&) {
    janela->cmbUF->UserSelect(janela->cmbUF->Items()->IndexOf("RS"));
    UserClick(janela->cxButton1);
    EXPECT_EQ(janela->LProgresso->Caption(), "CEP não encontrado!");
    EXPECT_EQ(janela->R_endereco2->Caption(), "CEP não encontrado!");
    EXPECT_FALSE(janela->R_endereco2->Enabled());
    EXPECT_TRUE(janela->Panel1->Visible());
    UserClick(janela->b_confirmar);
  });
  EXPECT_EQ(janela->ConsultaNovoCNPJ(1, kCnpjCliente), 3);

  // The postal service down: asked for a new query; Yes keeps the window, No closes it.
  Exec("DELETE FROM ZELTA.CACHE_CADASTRO");
  testsupport::RefusingPort porta;
  Exec("UPDATE ZELTA.CONFIG_ZELTA SET CEP_WS_HOST = :H",
       {{"H", "127.0.0.1:" + std::to_string(porta.Port())}});
  dialogos.Modal("F_SEFAZ", [&](TForm&) {
    janela->cmbUF->UserSelect(janela->cmbUF->Items()->IndexOf("RS"));
    UserClick(janela->cxButton1);
    EXPECT_EQ(janela->LProgresso->Caption(),
              "Problema de comunicação com WebService CEP. Verifique sua conexão com a Internet e "
              "tente consultar novamente.");
    EXPECT_EQ(janela->ModalResult(), mrNone);
    UserClick(janela->cxButton1);
  });
  dialogos.Expect(DialogKind::MessageDlg, mrYes, "Deseja efetuar nova consulta?");
  dialogos.Expect(DialogKind::MessageDlg, mrNo, "Deseja efetuar nova consulta?");
  EXPECT_EQ(janela->ConsultaNovoCNPJ(1, kCnpjCliente), 9);
}

// The demo's company 4, which transmits in process, with the demo's certificate and kit, the
// clerk working in it as in `--company 4`.
class CadastroNativoTest : public ConsultaCadastroTest, public TKitNativo {
 protected:
  static constexpr int kEmpresaNoKit = 4;
  CadastroNativoTest() : TKitNativo(db()) {
    Exec("BEGIN ZELTA.PKG_ZELTA.SET_EMPRESA(:E); END;", {{"E", kEmpresaNoKit}});
  }
};

TEST_F(CadastroNativoTest, KitAsksTheStateAuthorityWithTheCompanyCertificate) {
  const std::string resposta = RetConsCad("111", {Bloco("0960012346", "0")});
  sefaz.Responde("NFeConsultaCadastro", [&](const testsupport::TPedidoSefaz&) { return resposta; });
  EXPECT_EQ(janela->ConsultaCNPJ(1, kCnpjCliente, "RS"), 1) << janela->XMLCadastro.MotivoRetorno;
  const auto pedidos = sefaz.Pedidos("NFeConsultaCadastro");
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(pedidos[0].Autorizador, "RS");
  EXPECT_NE(pedidos[0].Mensagem.find("<xServ>CONS-CAD</xServ><UF>RS</UF><CNPJ>" +
                                     std::string(kCnpjCliente) + "</CNPJ>"),
            std::string::npos)
      << pedidos[0].Mensagem;
  EXPECT_TRUE(manager.Pedidos("nfe/conscad").empty());
  EXPECT_EQ(RetornaMensageiro(kEmpresaNoKit), "N");
  const std::string senha = rtl::SecretFromStore(
      Scalar("SELECT SENHA_CERTIFICADO FROM ZELTA_NFE.PARAMETROS WHERE CODIGO_EMPRESA = :E",
             {{"E", kEmpresaNoKit}})
          .AsString());
  ASSERT_FALSE(senha.empty());
  EXPECT_EQ(logRede.find(senha), std::string::npos);
}

// A load of the demo company with orders of clients the registry answers each its own way.
class ConsultaRomaneioTest : public ConsultaCadastroTest {
 protected:
  struct TCliente {
    std::int64_t codigo;
    const char* cgc;
    const char* pessoa;
    const char* nome;
  };
  static constexpr std::int64_t kRomaneio = 990001;
  static constexpr std::int64_t kCategoria = 9901;

  ConsultaRomaneioTest() {
    Exec("INSERT INTO ZELTA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO,"
         " CONSULTA_SIT_CLIENTE_SEFAZ, GERAR_NOTA_REMESSA) VALUES (:K, 'VENDA CONSULTADA', NULL, NULL)",
         {{"K", kCategoria}});
    for (const TCliente& c : clientes)
      Exec("INSERT INTO ZELTA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, NOME_FANTAZIA, CGC, UF,"
           " TIPO_PESSOA) VALUES (:C, :N, :N, :G, 'RS', :P)",
           {{"C", c.codigo}, {"N", c.nome}, {"G", c.cgc}, {"P", c.pessoa}});
    Romaneio(kRomaneio, rtl::Variant(), "L");
    // The registry's answer by CNPJ.
    manager.RespondeCom("nfe/conscad", [this](const testsupport::TPedidoManager& p) {
      const std::size_t i = p.Consulta.find("CNPJConsCad=");
      const std::string cnpj = p.Consulta.substr(i + 12, 14);
      if (cnpj == "11111111000191") return RetConsCad("111", {Bloco("1", "1")});
      if (cnpj == "22222222000191") return RetConsCad("111", {Bloco("2", "0")});
      if (cnpj == "33333333000191") return RetConsCad("259", {}, "CNPJ nao cadastrado");
      return manager.Excecao("EspdManNFeException", "Servico indisponivel");
    });
  }

  void Romaneio(std::int64_t numero, const rtl::Variant& mestre, const std::string& local) {
    Exec("INSERT INTO ZELTA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA,"
         " SEQUENCIAL_ROMANEIO_MESTRE, LOCAL_EXPEDICAO) VALUES (:R, 1, SYSDATE, :M, :L)",
         {{"R", numero}, {"M", mestre}, {"L", local}});
  }
  std::int64_t Pedido(std::int64_t cliente, const rtl::Variant& remessa = rtl::Variant(),
                      std::int64_t romaneio = kRomaneio, std::int64_t categoria = kCategoria,
                      const std::string& local = "L") {
    const std::int64_t n = 990000 + ++pedidos_;
    Exec("INSERT INTO ZELTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, NUMERO_PEDIDO,"
         " DATA_EMISSAO, CODIGO_CLIENTE, CODIGO_CLIENTE_REMESSA, SEQUENCIAL_ROMANEIO,"
         " SEQUENCIAL_CATEGORIA_PEDIDO, LOCAL_EXPEDICAO, SITUACAO)"
         " VALUES (:P, 1, :P, SYSDATE, :C, :R, :ROM, :CAT, :L, 'E')",
         {{"P", n}, {"C", cliente}, {"R", remessa}, {"ROM", romaneio}, {"CAT", categoria},
          {"L", local}});
    return n;
  }
  std::string Situacao(std::int64_t pedido, const std::string& coluna) {
    const rtl::Variant v = Scalar("SELECT " + coluna + " FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P",
                                  {{"P", pedido}});
    return v.IsNull() ? std::string() : v.AsString();
  }
  // Runs the check window on the load as its caller does; the table's lines and colours.
  struct TLinha {
    std::string texto;
    TColor cor;
  };
  std::vector<TLinha> Executa(TF_ConsultaClienteSefaz& j, bool gerencia = true,
                              const std::string& foto = "") {
    std::vector<TLinha> linhas;
    dialogos.Modal(j.Name(), [&](TForm&) {
      for (int i = 0; i < j.redtResultado->Lines()->Count(); ++i)
        linhas.push_back({(*j.redtResultado->Lines())[i], j.redtResultado->LineAttributes(i).Color});
      if (!foto.empty()) testsupport::Screenshot(j, foto);
      UserClick(j.B_Sair);
    });
    if (gerencia) {
      j.gerenciaConsultaClienteSefaz(kRomaneio);
    } else {
      j.romaneioConsulta = kRomaneio;
      j.ShowModal();
    }
    return linhas;
  }
  std::int64_t Consultas() { return static_cast<std::int64_t>(manager.Pedidos("nfe/conscad").size()); }

  const TCliente clientes[7] = {
      {990001, "11111111000191", "J", "HABILITADO"},
      {990002, "22222222000191", "J", "INATIVO"},
      {990003, "33333333000191", "J", "ISENTO NA SEFAZ"},
      {990004, "44444444000191", "J", "SEM RESPOSTA"},
      {990005, "12345678901", "F", "PESSOA FISICA"},
      {990006, "66666666000191", "J", "JA BLOQUEADO"},
      {990007, "77777777000191", "J", "FALHA AO GRAVAR"},
  };

 private:
  int pedidos_ = 0;
};

TEST_F(ConsultaRomaneioTest, EachClientOutcomeGoesToTheTableTheOrderAndTheHistory) {
  Exec("INSERT INTO ZELTA_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, CODIGO_CLIENTE,"
       " DATA, TIPO) VALUES (990001, 990006, SYSDATE - 1, 'B')");
  const std::int64_t p1 = Pedido(990001, 990003);  // and its remittance client
  const std::int64_t p2 = Pedido(990002);
  const std::int64_t p3 = Pedido(990004);
  const std::int64_t p4 = Pedido(990005);
  const std::int64_t p5 = Pedido(990006);
  const std::int64_t p6 = Pedido(990002);  // found blocked two rows up
  auto* j = Create<TF_FaturamentoConsultaClienteSefaz>(nullptr);
  const auto linhas = Executa(*j, true, "F_FaturamentoConsultaClienteSefaz");
  const TColor verde = RGB(0, 128, 0), vermelho = RGB(255, 0, 0);
  auto linha = [](std::int64_t pedido, std::int64_t cliente, const std::string& nome,
                  const std::string& resto) {
    char b[64];
    std::snprintf(b, sizeof b, "|%8lld|%8lld-", static_cast<long long>(pedido),
                  static_cast<long long>(cliente));
    return b + nome + std::string(22 - nome.size(), ' ') + "|" + resto;
  };
  const std::vector<std::pair<std::string, TColor>> esperado = {
      {kLinhaSeparadoraSefaz, clBlack},
      {kLinhaTituloSefaz, clBlack},
      {kLinhaSeparadoraSefaz, clBlack},
      {linha(p1, 990001, "HABILITADO", " HABILITADO      |     NÃO    |"), verde},
      {linha(p1, 990003, "ISENTO NA SEFAZ", " ISENTO          |     NÃO    |"), verde},
      {linha(p2, 990002, "INATIVO", " BLOQUEADO       |     SIM    |"), vermelho},
      {linha(p3, 990004, "SEM RESPOSTA", " NAO CONSULTADO  |     NÃO    |"), clBlack},
      {linha(p4, 990005, "PESSOA FISICA", " HABILITADO      |     NAO    |"), verde},
      {linha(p5, 990006, "JA BLOQUEADO", " NAO CONSULTADO  |     SIM    |"), vermelho},
      {linha(p6, 990002, "INATIVO", " NAO CONSULTADO  |     SIM    |"), vermelho},
      {kLinhaSeparadoraSefaz, clBlack},
  };
  ASSERT_EQ(linhas.size(), esperado.size());
  for (std::size_t i = 0; i < linhas.size(); ++i) {
    EXPECT_EQ(linhas[i].texto, esperado[i].first) << i;
    EXPECT_EQ(linhas[i].cor, esperado[i].second) << i;
  }
  EXPECT_EQ(j->lblConsultandoRomaneio->Caption(), "Consultando o Romaneio... 990001");
  EXPECT_TRUE(j->bloqueado);
  EXPECT_EQ(j->qtdeNaoConsultado, 1);
  EXPECT_EQ(j->sMsg, "990002\r990006\r990002");
  // Four queries: the natural person and the clients already blocked are not asked.
  EXPECT_EQ(Consultas(), 4);
  struct Pedido {
    std::int64_t pedido;
    const char* faturamento;
    const char* remessa;
  } pedidos[] = {{p1, "H", "H"}, {p2, "B", ""}, {p3, "N", ""}, {p4, "H", ""}, {p5, "", ""}, {p6, "", ""}};
  for (const Pedido& p : pedidos) {
    EXPECT_EQ(Situacao(p.pedido, "SITUACAO_SEFAZ_FATURAMENTO"), p.faturamento) << p.pedido;
    EXPECT_EQ(Situacao(p.pedido, "SITUACAO_SEFAZ_REMESSA"), p.remessa) << p.pedido;
    EXPECT_EQ(Situacao(p.pedido, "SITUACAO_SEFAZ_EXPEDICAO"), "") << p.pedido;
  }
  // One occurrence per query, with the answer as its file.
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM ZELTA_FIN.OCORRENCIA_CLIENTE"), 4);
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM ZELTA_FIN.OCORRENCIA_CLIENTE WHERE CODIGO_CLIENTE = 990001"
                  " AND HISTORICO = 'Consulta Automática Sefaz' AND TIPO_CONSULTA = 'Z'"
                  " AND TIPO_OCORRENCIA = 0 AND USUARIO = 'MSILVA'"
                  " AND NOME_ARQUIVO = '1111111100019116032026.xml'"),
            1);
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM ZELTA_FIN.OCORRENCIA_CLIENTE WHERE CODIGO_CLIENTE = 990004"
                  " AND HISTORICO LIKE 'Não foi possível efetuar a consulta%'"),
            1);
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM ZELTA_FIN.OCORRENCIA_CLIENTE WHERE CODIGO_CLIENTE IN"
                  " (990005, 990006)"),
            0);
  // One block, for the client found not enabled.
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM ZELTA_FIN.HISTORICO_BLOQUEIO_CLIENTE WHERE TIPO = 'B'"
                  " AND MOTIVO = 'NEGATIVADO - INATIVO NA SEFAZ' AND TIPO_MOTIVO = 7"
                  " AND USUARIO = 'MSILVA' AND CODIGO_CLIENTE = 990002"),
            1);
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM ZELTA_FIN.HISTORICO_BLOQUEIO_CLIENTE WHERE"
                  " CODIGO_CLIENTE IN (990001, 990003, 990004, 990005)"),
            0);
  j->Free();
}

TEST_F(ConsultaRomaneioTest, AnErroringRowCountsAsNotConsulted) {
  Exec("DROP TABLE ZELTA_FIN.OCORRENCIA_CLIENTE");
  Exec("CREATE TABLE ZELTA_FIN.OCORRENCIA_CLIENTE (SEQUENCIAL_OCORRENCIA_CLIENTE NUMBER(10),"
       " CODIGO_CLIENTE NUMBER(10) CHECK (CODIGO_CLIENTE <> 990007), DATA DATE, DATA_CRIACAO DATE,"
       " TIPO_CONSULTA VARCHAR2(1), TIPO_OCORRENCIA NUMBER(5), HISTORICO VARCHAR2(400),"
       " USUARIO VARCHAR2(30), NOME_ARQUIVO VARCHAR2(100), ARQUIVO CLOB)");
  const std::int64_t p = Pedido(990007);
  Pedido(990001);
  auto* j = Create<TF_FaturamentoConsultaClienteSefaz>(nullptr);
  const auto linhas = Executa(*j);
  ASSERT_EQ(linhas.size(), 6u);
  EXPECT_EQ(linhas[3].texto, kErroConsultaSefaz);
  EXPECT_EQ(linhas[3].cor, RGB(255, 0, 0));
  EXPECT_NE(linhas[4].texto.find(" HABILITADO      |"), std::string::npos);
  EXPECT_FALSE(j->bloqueado);
  EXPECT_EQ(j->qtdeNaoConsultado, 1);
  EXPECT_EQ(Situacao(p, "SITUACAO_SEFAZ_FATURAMENTO"), "");
  j->Free();
}

TEST_F(ConsultaRomaneioTest, VariantsChooseTheirOrders) {
  // A grouped child load, an order of a category that asks for nothing, one that asks for
  // remittance invoices only with its flag empty.
  Romaneio(990002, kRomaneio, "L");
  Exec("INSERT INTO ZELTA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO,"
       " CONSULTA_SIT_CLIENTE_SEFAZ, GERAR_NOTA_REMESSA) VALUES (9902, 'SEM CONSULTA', 0, 0)");
  const std::int64_t proprio = Pedido(990001, 990005);
  const std::int64_t filho = Pedido(990001, rtl::Variant(), 990002);
  const std::int64_t semConsulta = Pedido(990002, rtl::Variant(), kRomaneio, 9902);
  auto* f = Create<TF_FaturamentoConsultaClienteSefaz>(nullptr);
  EXPECT_EQ(Executa(*f).size(), 7u);  // own order, its remittance client, the child's order
  EXPECT_EQ(Situacao(filho, "SITUACAO_SEFAZ_FATURAMENTO"), "H");
  EXPECT_EQ(Situacao(semConsulta, "SITUACAO_SEFAZ_FATURAMENTO"), "");
  f->Free();

  auto* e = Create<TF_ExpedicaoNovoConsultaClienteSefaz>(nullptr);
  auto linhas = Executa(*e);
  ASSERT_EQ(linhas.size(), 5u);  // own order only, no remittance client
  EXPECT_EQ(Situacao(proprio, "SITUACAO_SEFAZ_EXPEDICAO"), "H");
  EXPECT_EQ(Situacao(filho, "SITUACAO_SEFAZ_EXPEDICAO"), "");
  // A load shipped from the market takes only its orders shipped from the plant.
  Exec("UPDATE ZELTA_VEN.ROMANEIO SET LOCAL_EXPEDICAO = 'M' WHERE SEQUENCIAL_ROMANEIO = :R",
       {{"R", kRomaneio}});
  Exec("UPDATE ZELTA_VEN.PEDIDO SET LOCAL_EXPEDICAO = 'M' WHERE SEQUENCIAL_PEDIDO = :P",
       {{"P", proprio}});
  linhas = Executa(*e);
  ASSERT_EQ(linhas.size(), 1u);
  EXPECT_EQ(linhas[0].texto, "NÃO EXISTEM PEDIDOS PARA CONSULTAR");
  // Nor does a load without a shipping place.
  Exec("UPDATE ZELTA_VEN.ROMANEIO SET LOCAL_EXPEDICAO = NULL WHERE SEQUENCIAL_ROMANEIO = :R",
       {{"R", kRomaneio}});
  EXPECT_EQ(Executa(*e, false).size(), 1u);
  e->Free();

  // Categories that all ask for nothing: no window, nothing blocked.
  Exec("UPDATE ZELTA_VEN.PEDIDO SET SEQUENCIAL_CATEGORIA_PEDIDO = 9902 WHERE SEQUENCIAL_ROMANEIO = :R",
       {{"R", kRomaneio}});
  Exec("UPDATE ZELTA_VEN.CATEGORIA_PEDIDO SET GERAR_NOTA_REMESSA = 1 WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 9902");
  auto* g = Create<TF_FaturamentoConsultaClienteSefaz>(nullptr);
  g->bloqueado = true;
  g->qtdeNaoConsultado = 3;
  g->gerenciaConsultaClienteSefaz(kRomaneio);
  EXPECT_FALSE(g->bloqueado);
  EXPECT_EQ(g->qtdeNaoConsultado, 0);
  g->Free();
}

TEST_F(ConsultaRomaneioTest, ReleaseWithoutCheckNeedsTheRightAndThePassword) {
  auto* j = Create<TF_ExpedicaoNovoConsultaClienteSefaz>(nullptr);
  Exec("UPDATE ZELTA_RH.FUNCIONARIO SET LIBERA_PEDIDO_SEM_SINTEGRA = 0 WHERE USERNAME = 'MSILVA'");
  dialogos.Expect(DialogKind::MessageDlg, mrOk, "Usuário sem permissão para Liberar Romaneio");
  EXPECT_THROW(j->validarPedidosSemConsulta(), rtl::EAbort);

  Exec("UPDATE ZELTA_RH.FUNCIONARIO SET LIBERA_PEDIDO_SEM_SINTEGRA = 1 WHERE USERNAME = 'MSILVA'");
  dialogos.Modal("F_ExpedicaoLogin", [&](TForm& f) {
    auto& login = static_cast<TF_ExpedicaoLogin&>(f);
    vcl::UserReplaceText(login.Senha, "errada");
    UserClick(login.B_OK);
    UserClick(login.B_Cancela);
  });
  dialogos.Expect(DialogKind::MessageDlg, mrOk, "Senha e usuário não combinam");
  EXPECT_FALSE(j->validarPedidosSemConsulta());

  dialogos.Modal("F_ExpedicaoLogin", [&](TForm& f) {
    auto& login = static_cast<TF_ExpedicaoLogin&>(f);
    vcl::UserReplaceText(login.Senha, testsupport::kDemoPassword);
    UserClick(login.B_OK);
  });
  EXPECT_TRUE(j->validarPedidosSemConsulta());
  j->Free();
}

TEST_F(ConsultaCadastroTest, ReasonForAReleaseIsRequired) {
  auto* m = Create<TF_MotivoSintegra>(nullptr);
  dialogos.Modal("F_MotivoSintegra", [&](TForm&) {
    EXPECT_FALSE(m->ok);
    UserClick(m->B_Sair);  // "&Ok" with no reason: the window stays
    EXPECT_FALSE(m->ok);
    EXPECT_EQ(m->ModalResult(), mrNone);
    UserTypeChars(m->Memo1, "Cliente regularizado, comprovante em anexo");
    testsupport::Screenshot(*m, "F_MotivoSintegra");
    UserClick(m->B_Sair);
  });
  dialogos.Expect(DialogKind::MessageDlg, mrOk, "Informe um Motivo!");
  m->ShowModal();
  EXPECT_TRUE(m->ok);
  EXPECT_EQ(m->Memo1->Text(), "Cliente regularizado, comprovante em anexo");
  dialogos.Modal("F_MotivoSintegra", [&](TForm&) { UserClick(m->B_Cancelar); });
  m->ShowModal();
  EXPECT_FALSE(m->ok);
  m->Free();
}

}  // namespace
