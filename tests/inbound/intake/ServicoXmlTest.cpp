// The stored-XML service asked as its interface says, on the fake service: the request's
// namespace, action and arguments, an empty list as a normal answer, and a fault or a dropped
// connection as a clear message.
#include "inbound/intake/WS_MDE.h"
#include "tests/inbound/NotasEntradaFixture.h"
#include "tests/support/FakeZlt.h"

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
