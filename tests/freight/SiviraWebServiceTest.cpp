// The SOAP trip-monitoring client on the wire, against the service on loopback: every
// operation's envelope against a golden file (optional members absent until assigned, nil
// dates and decimals, xsd booleans, list items named by their type, namespace and action from
// the setting), and the replies read back into their records.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "freight/SiviraFullWebService.h"
#include "freight/SiviraXml.h"
#include "platform/net/Soap.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/SysUtils.h"
#include "tests/support/FakeMonitoramentoServer.h"

namespace {

namespace fs = std::filesystem;
using namespace sivira;

constexpr const char* kNamespace = "http://ravex.exemplo/sivirafull/Service.asmx";

std::string Gabarito(const std::string& nome, const std::string& atual) {
  const char* raiz = std::getenv("ZELTA_SOURCE_DIR");
  if (!raiz) return "ZELTA_SOURCE_DIR not set";
  fs::path caminho = fs::path(raiz) / "tests/freight/golden" / nome;
  if (std::getenv("ZELTA_UPDATE_GOLDEN")) std::ofstream(caminho, std::ios::binary) << atual;
  std::ifstream in(caminho, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TDataHora Em(int dia, int hora) {
  return {rtl::EncodeDateTime(2026, 3, dia, hora, 0, 0)};
}

// A trip with one stop, one invoice and one item; some optional and nillable members left
// unassigned.
Viagem UmaViagem() {
  Item item;
  item.Sequencia = 1;
  item.Codigo = "CB-100";
  item.Descricao = "Costela bovina";
  item.Quantidade = 12.5;
  item.ValorUnitario = 38.9;
  item.FabricadoEm = Em(10, 6);
  NotaFiscal nota;
  nota.Sequencia = 1;
  nota.Numero = "4101";
  nota.Serie = 1;
  nota.EstimativaInicio = Em(16, 8);
  nota.EstimativaFim = Em(16, 18);
  nota.Peso = 1234.5;
  nota.Itens.push_back(item);
  Entrega e;
  e.Sequencia = 1;
  e.Codigo = "100";
  e.Latitude = -29.4671;
  e.EstimativaInicio = Em(16, 8);
  e.EstimativaFim = Em(16, 18);
  e.Cidade = "Lajeado/RS";
  e.NotasFiscais.push_back(nota);
  Viagem v;
  v.Identificador = "11";
  v.EstimativaInicio = Em(16, 7);
  v.EstimativaFim = Em(16, 19);
  v.IdCliente = 7;
  v.CNPJUnidade = "12345678000190";
  v.Placa = "RVX1A23";
  v.Observacoes = "";  // assigned empty: an empty element
  v.Peso = 1234.5;
  v.Entregas.push_back(e);
  return v;
}

class SiviraWebService : public ::testing::Test {
 protected:
  SiviraWebService() : guardado(TAjustesSivira::Atual()) {
    TAjustesSivira::Atual().Namespace = kNamespace;
    servico = NewSiviraFullWebServiceProxy(false, fake.Url());
  }
  ~SiviraWebService() override { TAjustesSivira::Atual() = guardado; }

  TAjustesSivira guardado;
  testsupport::FakeMonitoramentoServer fake;
  std::unique_ptr<SiviraFullWebServiceSoap> servico;
};

TEST_F(SiviraWebService, EveryOperationGoesAsItsContractWritesIt) {
  const std::string L = "zelta", S = "segredo-123";
  Pessoa vendedor;
  vendedor.Codigo = "V-12";
  vendedor.Nome = "Ana Souza";
  Motorista motorista;
  motorista.Nome = "João Pereira";
  motorista.CPF = "12345678909";
  motorista.DataValidadeCNH = Em(30, 0);
  Cliente cliente;
  cliente.Latitude = -29.4671;
  cliente.Codigo = "100";
  Transportadora transportadora;
  transportadora.CNPJ = "12345678000195";
  transportadora.Unidade = true;
  Produto produto;
  produto.Codigo = "CB-100";
  produto.Peso = 1.05;
  programacao prog;
  prog.nrProgramacao = "P-1";
  prog.dtPrevIniCarreg = Em(16, 6);
  DestinatarioProgramacao d;
  d.dsCliDestino = "Casa de Carnes";
  d.dtPrevChegada = Em(17, 9);
  prog.destinatarios.push_back(d);
  RoteiroViagem roteiro;
  roteiro.Identificador = "11";
  roteiro.Coordenadas.push_back({-29.4671, -51.9612, 1});
  roteiro.Coordenadas.push_back({-29.1678, -51.1794, 2});
  ViagemPlanejada planejada;
  planejada.Id = 3;
  planejada.DataCriacao = Em(15, 10);
  planejada.DataEstimada = Em(16, 7);
  EntregaPlanejada ep;
  ep.CodigoCliente = "100";
  ep.Sequencia = 1;
  planejada.Entregas.push_back(ep);
  const Viagem viagem = UmaViagem();

  struct Caso {
    const char* operacao;
    std::function<void()> chama;
  };
  SiviraFullWebServiceSoap& s = *servico;
  const std::vector<Caso> casos = {
      {"ImportarViagem", [&] { s.ImportarViagem(L, S, viagem); }},
      {"CancelarViagem", [&] { s.CancelarViagem(L, S, 700, "11", "12345678000190", "20"); }},
      {"ImportarViagemFaturada", [&] { s.ImportarViagemFaturada(L, S, viagem); }},
      {"sgrImportarProgramacao",
       [&] { s.sgrImportarProgramacao(L, S, "12345678000190", 2, prog); }},
      {"sgrCancelaProgramacao",
       [&] { s.sgrCancelaProgramacao(L, S, "12345678000190", 2, "P-1", "4", "", ""); }},
      {"sgrRetornaReservasCliente",
       [&] { s.sgrRetornaReservasCliente(L, S, "12345678000190", 2, Em(1, 0), Em(31, 0)); }},
      {"Autenticar", [&] { s.Autenticar(L, S); }},
      {"ImportarVendedor", [&] { s.ImportarVendedor(L, S, vendedor); }},
      {"ImportarMotorista", [&] { s.ImportarMotorista(L, S, motorista); }},
      {"GravarLog", [&] { s.GravarLog(L, S, "envio", "viagem.xml"); }},
      {"ImportarCliente", [&] { s.ImportarCliente(L, S, cliente); }},
      {"ImportarTransportadora", [&] { s.ImportarTransportadora(L, S, transportadora); }},
      {"ImportarProduto", [&] { s.ImportarProduto(L, S, produto); }},
      {"RetornarViagemDevolucao",
       [&] { s.RetornarViagemDevolucao(L, S, "12345678000190", true, false, 24); }},
      {"ConsultaIndicadores",
       [&] { s.ConsultaIndicadores(L, S, 2, "1", "12345678000195", Em(1, 0), Em(31, 0)); }},
      {"ImportarRoteiroViagem", [&] { s.ImportarRoteiroViagem(L, S, roteiro); }},
      {"RetornarNFsEntregues", [&] { s.RetornarNFsEntregues(L, S, "12345678000190", false, 12); }},
      {"ConsultarPlacaDisponivel", [&] { s.ConsultarPlacaDisponivel(L, S, "RVX1A23"); }},
      {"ImportarViagemPlanejada", [&] { s.ImportarViagemPlanejada(L, S, planejada); }},
      {"CancelarViagemPlanejada", [&] { s.CancelarViagemPlanejada(L, S, 3, "11", "20"); }},
  };
  std::string todos;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.operacao);
    const size_t antes = fake.Chamadas().size();
    ASSERT_NO_THROW(c.chama());
    const auto chamadas = fake.Chamadas();
    ASSERT_EQ(chamadas.size(), antes + 1);
    const auto& ch = chamadas.back();
    EXPECT_EQ(ch.Operacao, c.operacao);
    EXPECT_EQ(ch.SoapAction, "\"" + std::string(kNamespace) + "/" + c.operacao + "\"");
    EXPECT_EQ(ch.Namespace, kNamespace);
    EXPECT_TRUE(ch.Qualificado);
    EXPECT_EQ(ch.Login, "zelta");
    EXPECT_EQ(ch.Senha, "segredo-123");
    todos += std::string("== ") + c.operacao + "\n" + ch.Corpo + "\n";
  }
  EXPECT_EQ(todos, Gabarito("sivira_envelopes.txt", todos));
}

TEST_F(SiviraWebService, OptionalMembersStayOffTheWireUntilAssigned) {
  pugi::xml_document d;
  pugi::xml_node raiz = d.append_child("r");
  raiz.append_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";
  Produto p;
  EscreveRegistro(raiz, "Produto", p, TFormaXml::Fio);
  p.Descricao = "";
  p.Valor = 0;
  EscreveRegistro(raiz, "Produto", p, TFormaXml::Fio);
  std::ostringstream fio;
  raiz.print(fio, "", pugi::format_raw);
  EXPECT_EQ(fio.str(),
            "<r xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">"
            "<Produto><Peso xsi:nil=\"true\"/><Cubagem xsi:nil=\"true\"/>"
            "<Valor xsi:nil=\"true\"/><Status>0</Status></Produto>"
            "<Produto><Descricao/><Peso xsi:nil=\"true\"/><Cubagem xsi:nil=\"true\"/>"
            "<Valor>0</Valor><Status>0</Status></Produto></r>");
  // The stored copy keeps every member.
  pugi::xml_document c;
  EscreveRegistro(c, "Produto", Produto{}, TFormaXml::Copia);
  std::ostringstream copia;
  c.print(copia, "", pugi::format_raw);
  EXPECT_EQ(copia.str(),
            "<Produto><Codigo/><Descricao/><Peso>0</Peso><Cubagem>0</Cubagem><Valor>0</Valor>"
            "<Unidade/><Status>0</Status></Produto>");
}

TEST_F(SiviraWebService, RepliesAreReadIntoTheirRecords) {
  fake.RespondeResultado("<Id>17</Id><Mensagem>Viagem importada</Mensagem>");
  fake.RespondeResultado("<Id>18</Id>");
  const Retorno2 com = servico->ImportarViagem("zelta", "s", UmaViagem());
  EXPECT_EQ(com.Id, 17);
  EXPECT_TRUE(com.Mensagem.Atribuido());
  EXPECT_EQ(com.Mensagem, "Viagem importada");
  const Retorno2 sem = servico->CancelarViagem("zelta", "s", 700, "11", "1", "20");
  EXPECT_EQ(sem.Id, 18);
  EXPECT_FALSE(sem.Mensagem.Atribuido());

  fake.RespondeResultado(
      "<Anomalia><TipoRetorno>2</TipoRetorno><Motivo>Avaria</Motivo><IdViagem>700</IdViagem>"
      "<DevolucaoContabil>true</DevolucaoContabil><ItensDevolvidos><ItemAnomalia>"
      "<Codigo>CB-100</Codigo><QtdeDevolvida>2.5</QtdeDevolvida>"
      "<PesoBrutoDevolvido xsi:nil=\"true\"/></ItemAnomalia></ItensDevolvidos></Anomalia>"
      "<Anomalia><TipoRetorno>1</TipoRetorno></Anomalia>");
  const ArrayOfAnomalia2 anomalias = servico->RetornarAnomalias("zelta", "s", "1", true, true, 24);
  ASSERT_EQ(anomalias.size(), 2u);
  EXPECT_EQ(anomalias[0].TipoRetorno, 2);
  EXPECT_EQ(anomalias[0].Motivo, "Avaria");
  EXPECT_TRUE(anomalias[0].DevolucaoContabil);
  ASSERT_EQ(anomalias[0].ItensDevolvidos.size(), 1u);
  EXPECT_EQ(anomalias[0].ItensDevolvidos[0].QtdeDevolvida.Valor(), 2.5);
  EXPECT_FALSE(anomalias[0].ItensDevolvidos[0].PesoBrutoDevolvido.Atribuido());
  EXPECT_FALSE(anomalias[1].Motivo.Atribuido());
  EXPECT_TRUE(anomalias[1].ItensDevolvidos.empty());

  fake.RespondeResultado(
      "<sgrRetornaReservasCliente><Table><Table1><CDMONIT>9</CDMONIT>"
      "<DTINCL>2026-03-16T08:30:00.5-03:00</DTINCL></Table1></Table></sgrRetornaReservasCliente>");
  const auto reservas =
      servico->sgrRetornaReservasCliente("zelta", "s", "1", 2, Em(1, 0), Em(31, 0));
  ASSERT_TRUE(reservas.sgrRetornaReservasCliente.Atribuido());
  ASSERT_EQ(reservas.sgrRetornaReservasCliente->Table.size(), 1u);
  EXPECT_EQ(reservas.sgrRetornaReservasCliente->Table[0].CDMONIT, "9");
  EXPECT_EQ(rtl::FormatDateTime("dd/mm/yyyy hh:nn:ss.zzz",
                                reservas.sgrRetornaReservasCliente->Table[0].DTINCL.Valor),
            "16/03/2026 08:30:00.500");

  fake.RespondeResultado("<Placa>RVX1A23</Placa><Status>Livre</Status><CodigoStatus>1</CodigoStatus>");
  const StatusVeiculo2 status = servico->ConsultarPlacaDisponivel("zelta", "s", "RVX1A23");
  EXPECT_EQ(status.Status, "Livre");
  EXPECT_EQ(status.CodigoStatus, 1);
}

TEST_F(SiviraWebService, AFaultOrAnUnreadableReplyIsRaisedWithItsText) {
  fake.RespondeFalha("Login ou senha inválidos");
  try {
    servico->Autenticar("zelta", "errada");
    ADD_FAILURE() << "no fault raised";
  } catch (const net::ESoapFault& e) {
    EXPECT_STREQ(e.what(), "Login ou senha inválidos");
  }
  fake.RespondeResultado("<Id>dezessete</Id>");
  try {
    servico->Autenticar("zelta", "s");
    ADD_FAILURE() << "no error raised";
  } catch (const rtl::Exception& e) {
    EXPECT_STREQ(e.what(), "Id inválido na resposta do serviço de monitoramento: dezessete");
  }
  fake.RespondeResultado("<Status>1</Status><CodigoStatus>um</CodigoStatus>");
  EXPECT_THROW(servico->RetornarStatusVeiculo("zelta", "s", "RVX1A23"), rtl::Exception);
}

}  // namespace
