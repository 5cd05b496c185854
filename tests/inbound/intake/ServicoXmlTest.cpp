// The stored-XML service asked as its interface says, on the fake service: the request's
// namespace, action and arguments, an empty list as a normal answer, and a fault or a dropped
// connection as a clear message.
#include <functional>
#include <map>
#include <string>

#include "inbound/intake/WS_MDE.h"
#include "tests/inbound/NotasEntradaFixture.h"
#include "host/servidores/FakeZlt.h"

namespace {

class ServicoXmlTest : public NotasEntradaTest {
 protected:
  ServicoXmlTest() {
    RegistraServicoZlt();
    Exec("UPDATE ZELTA.CONFIG_ZELTA SET XML_WS_HOST = :H", {{"H", fake.Host()}});
  }
  testsupport::FakeZlt fake;
};

}  // namespace

TEST_F(ServicoXmlTest, TheListingIsAskedWithTheInterfacesNamesAndArguments) {
  const std::string cancelada = ChaveNota(Hoje() - 3, 45201);
  const std::string autorizada = ChaveNota(Hoje() - 3, 45202);
  fake.Lista({cancelada, "CANCELADA"});
  fake.Lista({autorizada, "AUTORIZADA"});
  // A second registration changes nothing.
  RegistraServicoZlt();
  ASSERT_NE(RegistroZlt(), nullptr);
  EXPECT_EQ(RegistroZlt()->Codificacao, "utf-8");
  EXPECT_EQ(RegistroZlt()->Tipos,
            (std::vector<std::pair<std::string, std::string>>{{"NFeStruct", "urn:U_ZLT"},
                                                              {"NFeStructArray", "urn:U_ZLT"}}));
  auto zlt = NewZLTServiceProxy();
  const NFeStructArray r =
      zlt->ConsultaNotasDestinadas("FRIGOVALE", "12345678000195", "01/03/2026", "16/03/2026", 50,
                                   " chave like '" + cancelada + "'");
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].chave, cancelada);
  EXPECT_EQ(r[0].situacao, "CANCELADA");
  EXPECT_EQ(r[0].nnf, 45201);
  // A key the service does not list: an empty array, no error.
  EXPECT_TRUE(zlt->ConsultaNotasDestinadas("FRIGOVALE", "12345678000195", "01/03/2026",
                                           "16/03/2026", 50,
                                           " chave like '" + ChaveNota(Hoje(), 45299) + "'")
                  .empty());
  const std::vector<testsupport::TPedidoZlt> pedidos = fake.Pedidos();
  ASSERT_EQ(pedidos.size(), 2u);
  const testsupport::TPedidoZlt& p = pedidos[0];
  EXPECT_EQ(p.Operacao, "ConsultaNotasDestinadas");
  EXPECT_EQ(p.Namespace, "urn:U_ZLT-IZLT");
  EXPECT_EQ(p.Acao, "\"urn:U_ZLT-IZLT#ConsultaNotasDestinadas\"");
  EXPECT_EQ(p.Argumentos, (std::map<std::string, std::string>{
                              {"grupo", "FRIGOVALE"},
                              {"cnpj", "12345678000195"},
                              {"datainicial", "01/03/2026"},
                              {"datafinal", "16/03/2026"},
                              {"limit", "50"},
                              {"customwhere", " chave like '" + cancelada + "'"}}));
}

TEST_F(ServicoXmlTest, AFaultOrADroppedConnectionIsToldInPortuguese) {
  struct Caso {
    testsupport::FakeZlt::TModo modo;
    const char* mensagem;
  } casos[] = {
      {testsupport::FakeZlt::TModo::Falha,
       "O serviço de XML armazenado recusou a consulta: Grupo sem acesso ao banco de XML"},
      {testsupport::FakeZlt::TModo::Queda,
       "Não foi possível consultar o serviço de XML armazenado: falha de comunicação com o "
       "servidor."},
  };
  auto zlt = NewZLTServiceProxy();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.mensagem);
    fake.Modo(c.modo);
    try {
      zlt->ConsultaNotasDestinadas("FRIGOVALE", "12345678000195", "01/03/2026", "16/03/2026", 50,
                                   "");
      ADD_FAILURE() << "no error";
    } catch (const rtl::Exception& e) {
      EXPECT_EQ(std::string(e.what()), c.mensagem);
    }
  }
  // Without an address the clerk is told what to set.
  Exec("UPDATE ZELTA.CONFIG_ZELTA SET XML_WS_HOST = NULL");
  try {
    NewZLTServiceProxy();
    ADD_FAILURE() << "no error";
  } catch (const rtl::Exception& e) {
    EXPECT_EQ(std::string(e.what()),
              "Endereço do serviço de XML armazenado não configurado (XML_WS_HOST).");
  }
}

// Through its WSDL the proxy finds the service's end point; the application-server operations
// go out with their interface's names and arguments and give back their answer's text.
TEST_F(ServicoXmlTest, TheWsdlGivesTheEndPointAndTheApplicationServerOperationsAreAsked) {
  const std::string chave = ChaveNota(Hoje() - 1, 45203);
  fake.Lista({chave, "AUTORIZADA"});
  auto zlt = NewZLTServiceProxy(true);
  const NFeStructArray r = zlt->ConsultaNotasDestinadas("FRIGOVALE", "12345678000195",
                                                        "01/03/2026", "16/03/2026", 50, "");
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].chave, chave);

  using Argumentos = std::map<std::string, std::string>;
  struct Caso {
    const char* operacao;
    std::function<std::string(IZLT&)> chama;
    Argumentos argumentos;
  } const casos[] = {
      {"AS_ApplyUpdates", [](IZLT& z) { return z.AS_ApplyUpdates("dspNotas", "delta", 3); },
       {{"ProviderName", "dspNotas"}, {"Delta", "delta"}, {"MaxErrors", "3"}}},
      {"AS_GetRecords", [](IZLT& z) { return z.AS_GetRecords("dspNotas", -1, "p"); },
       {{"ProviderName", "dspNotas"}, {"Count", "-1"}, {"Params", "p"}}},
      {"AS_DataRequest", [](IZLT& z) { return z.AS_DataRequest("dspNotas", "pedido"); },
       {{"ProviderName", "dspNotas"}, {"Data", "pedido"}}},
      {"AS_GetProviderNames", [](IZLT& z) { return z.AS_GetProviderNames(); }, {}},
      {"AS_GetParams", [](IZLT& z) { return z.AS_GetParams("dspNotas"); },
       {{"ProviderName", "dspNotas"}}},
      {"AS_RowRequest", [](IZLT& z) { return z.AS_RowRequest("dspNotas", "linha", 2); },
       {{"ProviderName", "dspNotas"}, {"Row", "linha"}, {"RequestType", "2"}}},
      {"AS_Execute",
       [](IZLT& z) {
         z.AS_Execute("dspNotas", "select 1", "");
         return std::string("pacote-AS_Execute");
       },
       {{"ProviderName", "dspNotas"}, {"CommandText", "select 1"}, {"Params", ""}}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.operacao);
    fake.Responde(c.operacao, std::string("pacote-") + c.operacao);
    EXPECT_EQ(c.chama(*zlt), std::string("pacote-") + c.operacao);
    const testsupport::TPedidoZlt p = fake.Pedidos().back();
    EXPECT_EQ(p.Operacao, c.operacao);
    EXPECT_EQ(p.Acao, std::string("\"urn:U_ZLT-IZLT#") + c.operacao + "\"");
    EXPECT_EQ(p.Argumentos, c.argumentos);
  }
  // An address that gives no WSDL document is told in Portuguese.
  try {
    NewZLTServiceProxy(true, fake.Host() + "/XmlDbWS.dll/soap/IZLT");
    ADD_FAILURE() << "no error";
  } catch (const rtl::Exception& e) {
    EXPECT_EQ(std::string(e.what()),
              "Não foi possível consultar o serviço de XML armazenado: falha de comunicação com o "
              "servidor.");
  }
}
