// Access to the document-manager server: settings, the three body encodings, "EXCEPTION"
// answers, requests that name only a path, and the credentials cookie: each company of a
// group signs in under its own CNPJ, the demo's companies at the demo's server among them.
#include <gtest/gtest.h>

#include <stdexcept>

#include "edoc/manager/ManagerEdoc.h"
#include "host/servidores/FakeManagerEdoc.h"
#include "host/servidores/ManagerEdocDemo.h"
#include "hostdb/demo/DemoData.h"
#include "platform/rtl/Scrambler.h"
#include "tests/edoc/EdocFixture.h"

using testsupport::FakeManagerEdoc;

namespace {

TParametrosManager Completos(int porta) {
  TParametrosManager p;
  p.Host = "127.0.0.1";
  p.Porta = std::to_string(porta);
  p.Grupo = "G1";
  p.Usuario = "u";
  p.Senha = "s3nh@";
  p.Delimitador = "|";
  return p;
}

TEST(ManagerEdocTest, EachMissingSettingStopsWithItsOwnMessage) {
  struct Caso {
    rtl::Variant TParametrosManager::*campo;
    const char* mensagem;
  } casos[] = {
      {&TParametrosManager::Host, "Atenção! Host não configurado!"},
      {&TParametrosManager::Porta, "Atenção! Porta não configurada!"},
      {&TParametrosManager::Grupo, "Atenção! Grupo não configurado!"},
      {&TParametrosManager::Usuario, "Atenção! Usuario não configurado!"},
      {&TParametrosManager::Senha, "Atenção! Senha não configurada!"},
      {&TParametrosManager::Delimitador, "Atenção! Delimitador não configurado!"},
  };
  for (const Caso& c : casos) {
    TParametrosManager p = Completos(1);
    p.*c.campo = rtl::Variant();
    p.Delimitador = c.campo == &TParametrosManager::Delimitador ? rtl::Variant() : p.Delimitador;
    TConexaoManager m;
    try {
      m.Configura(p, "1");
      ADD_FAILURE() << c.mensagem;
    } catch (const rtl::Exception& e) {
      EXPECT_STREQ(e.what(), c.mensagem);
    }
    EXPECT_FALSE(m.Configurada());
  }
  // The first missing one wins.
  TParametrosManager p;
  TConexaoManager m;
  EXPECT_THROW(
      {
        try {
          m.Configura(p, "1");
        } catch (const rtl::Exception& e) {
          EXPECT_STREQ(e.what(), "Atenção! Host não configurado!");
          throw;
        }
      },
      rtl::Exception);
}

TEST(ManagerEdocTest, AddressAndCookieComeFromTheSettings) {
  TConexaoManager m;
  m.Configura(Completos(8080), "87412356000110");
  EXPECT_EQ(m.ServerURL(), "http://127.0.0.1:8080");
  EXPECT_EQ(m.Cliente().Cookie,
            "ManagerAPIWeb=cnpj=87412356000110&grupo=G1&usuario=u&senha=s3nh@;");
  EXPECT_EQ(m.Delimitador(), "|");
  TParametrosManager https = Completos(8443);
  https.Https = true;
  m.Configura(https, "1");
  EXPECT_EQ(m.ServerURL(), "https://127.0.0.1:8443");
}

TEST(ManagerEdocTest, AServerThatDoesNotAnswerIsNamedAndTheSocketLineGoesToTheLog) {
  testsupport::RefusingPort porta;
  std::string log;
  auto antigo = net::SetLogSink([&](net::TLogLevel, const std::string& t) { log += t + "\n"; });
  TConexaoManager m;
  m.Configura(Completos(porta.Port()), "1");
  const std::string endereco = "127.0.0.1:" + std::to_string(porta.Port());
  const std::function<void()> trocas[] = {
      [&] { m.Get(m.ServerURL() + "/ManagerAPIWeb/nfe/modo?getconfig"); },
      [&] {
        m.Post("/ManagerAPIWeb/nfe/envia", {{"Grupo", "G1"}}, TCodificacaoCorpo::V);
      },
  };
  for (const auto& troca : trocas) {
    log.clear();
    try {
      troca();
      ADD_FAILURE() << "no failure";
    } catch (const net::ENetError& e) {
      ADD_FAILURE() << "the socket's text reached the clerk: " << e.what();
    } catch (const rtl::Exception& e) {
      EXPECT_EQ(std::string(e.what()), "O Manager eDoc em " + endereco + " não responde.");
    }
    EXPECT_NE(log.find("Manager eDoc " + endereco + ": Socket Error # 10061"), std::string::npos)
        << log;
  }
  net::SetLogSink(antigo);
}

// An answer code the HTTP layer refuses never reaches the clerk as a status line: the message
// names what was asked and the code, and the line goes to the log.
TEST(ManagerEdocTest, ARefusedAnswerCodeNamesTheOperationAndTheCode) {
  FakeManagerEdoc servidor;
  servidor.RespondeBruto("nfe/inutiliza", {500, {}, "", 0});
  servidor.RespondeBruto("cte/imprime", {503, {}, "", 0});
  std::string log;
  auto antigo = net::SetLogSink([&](net::TLogLevel, const std::string& t) { log += t + "\n"; });
  TConexaoManager m;
  m.Configura(Completos(servidor.Porta()), "1");
  struct Caso {
    const char* nome;
    std::function<void()> troca;
    const char* mensagem;
    const char* linha;  // what only the log carries
  } casos[] = {
      {"preview of an NF-e the server does not know",
       [&] { m.Get(m.ServerURL() + "/ManagerAPIWeb/nfe/imprime?ChaveNota=1&url=1"); },
       "O Manager eDoc não atendeu a visualização (PDF) da NF-e: respondeu com o código 404"
       " (serviço não encontrado no servidor).",
       "HTTP/1.1 404 Not Found"},
      {"printing at the server", [&] { m.Get("/ManagerAPIWeb/NFe/Imprime?ChaveNota=1&url=0"); },
       "O Manager eDoc não atendeu a impressão da NF-e: respondeu com o código 404"
       " (serviço não encontrado no servidor).",
       "HTTP/1.1 404 Not Found"},
      {"voiding",
       [&] {
         m.Post("/ManagerAPIWeb/nfe/inutiliza", {{"Ano", "26"}}, TCodificacaoCorpo::V);
       },
       "O Manager eDoc não atendeu a inutilização de numeração da NF-e: respondeu com o código"
       " 500 (erro interno do servidor).",
       "HTTP/1.1 500 Internal Server Error"},
      {"a CT-e's print while the server is down",
       [&] { m.Get("/ManagerAPIWeb/cte/imprime?ChaveNota=1"); },
       "O Manager eDoc não atendeu a impressão do CT-e: respondeu com o código 503"
       " (servidor indisponível).",
       "HTTP/1.1 503 Service Unavailable"},
      {"a PDF the server's address leads to", [&] { m.Get(m.ServerURL() + "/arquivos/danfe.pdf"); },
       "O Manager eDoc não atendeu o pedido: respondeu com o código 404 (serviço não encontrado"
       " no servidor).",
       "HTTP/1.1 404 Not Found"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    log.clear();
    try {
      c.troca();
      ADD_FAILURE() << "no failure";
    } catch (const net::ENetError& e) {
      ADD_FAILURE() << "the transport's text reached the clerk: " << e.what();
    } catch (const rtl::Exception& e) {
      EXPECT_EQ(std::string(e.what()), c.mensagem);
      EXPECT_EQ(std::string(e.what()).find("HTTP"), std::string::npos);
    }
    EXPECT_NE(log.find(c.linha), std::string::npos) << log;
  }
  net::SetLogSink(antigo);
}

// A group's server takes each of its companies under the company's own CNPJ with the group's
// user and password, and refuses another group, user or password, or a CNPJ not of the group.
TEST(ManagerEdocTest, AGroupsServerTakesEachOfItsCompaniesUnderItsOwnCnpj) {
  FakeManagerEdoc servidor;
  servidor.EsperaGrupo({"87412356000110", "11444777000161"}, "G1", "u", "s3nh@");
  servidor.Responde("nfe/status", "OK");
  struct Caso {
    const char *cnpj, *grupo, *usuario, *senha;
    bool aceito;
  } casos[] = {
      {"87412356000110", "G1", "u", "s3nh@", true},
      {"11444777000161", "G1", "u", "s3nh@", true},
      {"11222333000181", "G1", "u", "s3nh@", false},
      {"87412356000110", "G2", "u", "s3nh@", false},
      {"11444777000161", "G1", "v", "s3nh@", false},
      {"11444777000161", "G1", "u", "errada", false},
  };
  for (const Caso& c : casos) {
    TParametrosManager p = Completos(servidor.Porta());
    p.Grupo = c.grupo;
    p.Usuario = c.usuario;
    p.Senha = c.senha;
    TConexaoManager m;
    m.Configura(p, c.cnpj);
    const std::string resposta = m.Get(m.ServerURL() + "/ManagerAPIWeb/nfe/status");
    EXPECT_EQ(resposta, c.aceito ? "OK"
                                 : "EXCEPTION|EspdManAutenticacaoException|"
                                   "Usuário ou senha inválidos")
        << c.cnpj << " " << c.grupo << " " << c.usuario << " " << c.senha;
  }
  // A CNPJ whose check digits fail is no company of any group.
  EXPECT_THROW(servidor.EsperaGrupo({"87412356000111"}, "G1", "u", "s3nh@"), std::invalid_argument);
}

// Every demo company whose settings name the demo's document-manager server signs in there as
// scripts/run.sh starts it checking the password the demo was created with: the plant, the
// in-process company 4 (its MDF-e events) and the branch 10 (its MDF-e), each under its own
// CNPJ in the plant's group.
class ManagerDemoTest : public testsupport::DemoDatabaseTest {};

TEST_F(ManagerDemoTest, EveryCompanyOnTheDemosServerSignsInThere) {
  testsupport::TServidoresDemo servidores("", testsupport::kDemoEdocPassword, 0, 0);
  servidores.manager.Responde("nfe/status", "OK");
  data::TQuery q(&db());
  q.SetSQLText(
      "SELECT P.CODIGO_EMPRESA, E.CNPJ, P.EDOC_HOST, P.EDOC_GRUPO, P.EDOC_USUARIO, P.EDOC_SENHA,"
      " P.EDOC_DELIMITADOR FROM ZELTA_NFE.PARAMETROS P"
      " JOIN ZELTA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = P.CODIGO_EMPRESA"
      " WHERE P.EDOC_PORTA = :DEMO ORDER BY P.CODIGO_EMPRESA");
  q.ParamByName("DEMO")->SetAsString(std::to_string(hostdb::kPortaManagerDemo));
  q.Open();
  std::vector<std::int64_t> empresas;
  for (; !q.Eof(); q.Next()) {
    const std::int64_t empresa = q.FieldByName("CODIGO_EMPRESA")->AsInteger();
    empresas.push_back(empresa);
    TParametrosManager p;
    p.Host = q.FieldByName("EDOC_HOST")->Value();
    p.Porta = std::to_string(servidores.manager.Porta());
    p.Grupo = q.FieldByName("EDOC_GRUPO")->Value();
    p.Usuario = q.FieldByName("EDOC_USUARIO")->Value();
    p.Senha = rtl::SecretFromStore(q.FieldByName("EDOC_SENHA")->AsString());
    p.Delimitador = q.FieldByName("EDOC_DELIMITADOR")->Value();
    TConexaoManager m;
    m.Configura(p, q.FieldByName("CNPJ")->AsString());
    EXPECT_EQ(m.Get(m.ServerURL() + "/ManagerAPIWeb/nfe/status"), "OK") << "empresa " << empresa;
  }
  EXPECT_EQ(empresas, (std::vector<std::int64_t>{1, 4, 10}));
}

TEST(ManagerEdocTest, BodiesAreEncodedByTheirRule) {
  const TCamposFormulario campos = {{"arquivo", "a&b+c d"}, {"chaveNota", "ção=1"}};
  struct Caso {
    TCodificacaoCorpo codificacao;
    const char* corpo;
  } casos[] = {
      {TCodificacaoCorpo::V, "arquivo=a%26b%2Bc+d&chaveNota=%C3%A7%C3%A3o%3D1"},
      {TCodificacaoCorpo::W, "arquivo%3Da%26b%2Bc+d%0D%0AchaveNota%3D%C3%A7%C3%A3o%3D1%0D%0A"},
      {TCodificacaoCorpo::N, "arquivo=a&b+c d&chaveNota=ção=1"},
  };
  FakeManagerEdoc servidor;
  servidor.Responde("nfe/envia", "OK");
  TConexaoManager m;
  m.Configura(Completos(servidor.Porta()), "1");
  for (const Caso& c : casos) {
    EXPECT_EQ(CorpoFormulario(campos, c.codificacao), c.corpo);
    m.Post(m.ServerURL() + "/ManagerAPIWeb/nfe/envia", campos, c.codificacao);
  }
  auto pedidos = servidor.Pedidos("nfe/envia");
  ASSERT_EQ(pedidos.size(), 3u);
  for (int i = 0; i < 2; ++i) {  // V and W reach the server whole
    EXPECT_EQ(pedidos[i].Corpo, casos[i].corpo);
    EXPECT_EQ(pedidos[i].Campo("arquivo"), "a&b+c d");
    EXPECT_EQ(pedidos[i].Campo("chaveNota"), "ção=1");
  }
  EXPECT_EQ(pedidos[2].Corpo, casos[2].corpo);  // N: as it stands, "&" and all
}

TEST(ManagerEdocTest, AnExceptionAnswerRaisesItsClassAndText) {
  EXPECT_FALSE(validaExceptionSemRetornarExcecao("OK|Lote 12 recebido"));
  for (const char* r : {"EXCEPTION|X|y", "exception|X|y", "Erro: Exception"})
    EXPECT_TRUE(validaExceptionSemRetornarExcecao(r)) << r;
  EXPECT_NO_THROW(validaException("OK|Lote 12 recebido", "|"));
  struct Caso {
    const char* resposta;
    const char* mensagem;
  } casos[] = {
      {"EXCEPTION|EspdManNFeHandleNotFoundException|Nota não encontrada: 123",
       "EspdManNFeHandleNotFoundException Nota não encontrada: 123"},
      {"Exception;EspdManErro;texto;com;pontos", "EspdManErro texto;com;pontos"},
      {"EXCEPTION|SemMensagem", "SemMensagem "},
  };
  for (const Caso& c : casos) {
    const std::string delim = std::string(c.resposta).find(';') != std::string::npos ? ";" : "|";
    try {
      validaException(c.resposta, delim);
      ADD_FAILURE() << c.resposta;
    } catch (const EManagerEdoc& e) {
      EXPECT_STREQ(e.what(), c.mensagem);
    }
  }
}

class ManagerJanelaTest : public EdocTest {};

TEST_F(ManagerJanelaTest, APathAloneReachesTheServerOfThePreviousRequest) {
  auto* j = Janela();
  EXPECT_THROW(j->retornaNumeracaoAutomatica("NFE"), rtl::Exception);  // no previous host
  EXPECT_TRUE(manager.Pedidos().empty());

  PoeNaChave(14, {RomaneiosComNotas()[0]});
  j->Q_Romaneio->Open();
  j->setarParametrosEDoc();
  j->VerificaVencimentoCertificado("nfe");
  manager.RespondeCom("nfe/modo", [](const testsupport::TPedidoManager& p) {
    return p.Consulta == "GetConfig=1" ? FakeManagerEdoc::Configuracao({{"NumeroAutomatico", "1"}})
                                       : std::string();
  });
  manager.Responde("cte/modo", FakeManagerEdoc::Configuracao({{"ModoOperacao", "NORMAL"}}));
  manager.Responde("mdfe/modo", "Versao=3.00\r\nnumeroautomatico= 1 \r\n");
  manager.Responde("nfce/modo", "");
  struct Caso {
    const char* tipo;
    const char* valor;
  } casos[] = {{"NFE", "1"}, {"CTE", ""}, {"MDFE", "1"}, {"NFCE", ""}, {"NFSE", ""}};
  for (const Caso& c : casos) EXPECT_EQ(j->retornaNumeracaoAutomatica(c.tipo), c.valor) << c.tipo;
  EXPECT_EQ(Pedidos("nfse/modo"), 0);  // a kind it does not know is not asked
  for (const char* caminho : {"nfe/modo", "cte/modo", "mdfe/modo", "nfce/modo"})
    EXPECT_EQ(Pedidos(caminho, "GetConfig=1"), 1) << caminho;
}

}  // namespace
