// The binding of the integration's calls: the services' addresses from the API row (an empty
// one refused before any request), the SOAP 1.2 transport with the token in its header, and
// the seven calls the integration logs as they reach the fake platform, against golden files
// (content type with the action, the Token element in the namespace Token, the Produto and
// Motorista items in their namespaces, "Conceição" byte for byte).
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "freightplatform/TransporteMultiCTe.h"
#include "freightplatform/WSCTe.h"
#include "freightplatform/WSCargas.h"
#include "freightplatform/WSMDFe.h"
#include "freightplatform/WSNFe.h"
#include "tests/freightplatform/CargaIntegracaoExemplo.h"
#include "tests/freightplatform/Gabarito.h"
#include "tests/support/FakePlataformaFrete.h"

namespace {

using namespace multicte;
using testsupport::FakePlataformaFrete;
using testsupport::TRespostaPlataforma;

constexpr const char* kToken = "tk-3f9a-77c1";

void Registra() {
  RegistraCargas();
  RegistraNFe();
  RegistraCTe();
  RegistraMDFe();
}

TEST(TransporteMultiCTe, ServiceFilesAndAddresses) {
  const std::pair<int, const char*> nomes[] = {{0, "Cargas.svc"}, {1, "NFe.svc"}, {2, "CTe.svc"},
                                               {3, "MDFe.svc"},   {4, ""},        {-1, ""}};
  for (const auto& [n, nome] : nomes) EXPECT_EQ(NomeServicoMultiCTe(n), nome) << n;
  EXPECT_EQ(URLServicoMultiCTe(2, "https://multicte.exemplo/SGT.WebService", "MULTI CTE"),
            "https://multicte.exemplo/SGT.WebService/CTe.svc");
  try {
    URLServicoMultiCTe(0, "  ", "MULTI CTE");
    FAIL() << "an empty address was taken";
  } catch (const EContrato& e) {
    EXPECT_NE(std::string(e.what()).find("MULTI CTE"), std::string::npos) << e.what();
  }
}

TEST(TransporteMultiCTe, AnEmptyUrlReachesNoService) {
  FakePlataformaFrete plataforma;
  Registra();
  TTrocaMultiCTe troca;
  EXPECT_THROW(NewCargasServiceProxy(false, URLServicoMultiCTe(0, "", "MULTI CTE"),
                                     CriarTransporteMultiCTe(kToken, troca)),
               EContrato);
  EXPECT_TRUE(plataforma.Chamadas().empty());
}

// The seven logged calls as the integration makes them, each over a fresh transport.
struct TChamadaLogada {
  const char* arquivo;
  std::function<void(const std::string& base, TTrocaMultiCTe& troca)> chama;
};

std::string Url(const FakePlataformaFrete& p, int servico) {
  return URLServicoMultiCTe(servico, p.Url(), "MULTI CTE");
}

TEST(TransporteMultiCTe, TheSevenLoggedCallsOnTheWire) {
  FakePlataformaFrete plataforma;
  plataforma.ExigeToken(kToken);
  TRespostaPlataforma arquivo;
  arquivo.Mensagem = "Arquivo recebido.";
  arquivo.ObjetoXml = "TOKEN-NF-001";
  plataforma.Responde("EnviarArquivoXMLNFe", arquivo);
  Registra();
  const std::vector<TChamadaLogada> chamadas = {
      {"soap12_adicionar_carga.txt",
       [&](const std::string&, TTrocaMultiCTe& troca) {
         auto carga = testefp::CargaExemplo(3, true, false);
         NewCargasServiceProxy(false, Url(plataforma, 0), CriarTransporteMultiCTe(kToken, troca))
             ->Chama("AdicionarCarga", {TValorParametro::Registro(carga.get())});
       }},
      {"soap12_enviar_arquivo_xml_nfe.txt",
       [&](const std::string&, TTrocaMultiCTe& troca) {
         auto r =
             NewNFeServiceProxy(false, Url(plataforma, 1), CriarTransporteMultiCTe(kToken, troca))
                 ->EnviarArquivoXMLNFe("<nfeProc><xNome>Concei\xc3\xa7\xc3\xa3o</xNome></nfeProc>");
         EXPECT_EQ(r->Objeto(), "TOKEN-NF-001");
       }},
      {"soap12_integrar_notas_fiscais.txt",
       [&](const std::string&, TTrocaMultiCTe& troca) {
         servicos::Protocolos4 protocolo;
         protocolo.Set_protocoloIntegracaoCarga(8812);
         protocolo.Set_protocoloIntegracaoPedido(40211);
         servicos::TokenNF2 token;
         token.Set_Token("TOKEN-NF-001");
         token.Set_TipoNotaFiscalIntegrada(servicos::TipoNotaFiscalIntegrada::Faturamento);
         NewNFeServiceProxy(false, Url(plataforma, 1), CriarTransporteMultiCTe(kToken, troca))
             ->Chama("IntegrarNotasFiscais",
                     {TValorParametro::Registro(&protocolo), TValorParametro::Registros({&token})});
       }},
      {"soap12_buscar_ctes_por_carga.txt",
       [&](const std::string&, TTrocaMultiCTe& troca) {
         NewCTeServiceProxy(false, Url(plataforma, 2), CriarTransporteMultiCTe(kToken, troca))
             ->Chama("BuscarCTesPorCarga",
                     {TValorParametro::Inteiro(8812),
                      TValorParametro::Enumeracao(
                          static_cast<int>(servicos::TipoDocumentoRetorno::Todos)),
                      TValorParametro::Inteiro(0), TValorParametro::Inteiro(3)});
       }},
      {"soap12_buscar_mdfes_por_carga.txt",
       [&](const std::string&, TTrocaMultiCTe& troca) {
         NewMDFeServiceProxy(false, Url(plataforma, 3), CriarTransporteMultiCTe(kToken, troca))
             ->Chama("BuscarMDFesPorCarga",
                     {TValorParametro::Inteiro(0),
                      TValorParametro::Enumeracao(
                          static_cast<int>(servicos::TipoDocumentoRetorno::PDF)),
                      TValorParametro::Inteiro(0), TValorParametro::Inteiro(0)});
       }},
      {"soap12_solicitar_cancelamento_da_carga.txt",
       [&](const std::string&, TTrocaMultiCTe& troca) {
         NewCargasServiceProxy(false, Url(plataforma, 0), CriarTransporteMultiCTe(kToken, troca))
             ->Chama("SolicitarCancelamentoDaCarga",
                     {TValorParametro::Inteiro(8812),
                      TValorParametro::Texto("Pedido cancelado pela Conceição Carnes"),
                      TValorParametro::Texto("MSILVA")});
       }},
      {"soap12_consultar_detalhes_cancelamento_da_carga.txt",
       [&](const std::string&, TTrocaMultiCTe& troca) {
         NewCargasServiceProxy(false, Url(plataforma, 0), CriarTransporteMultiCTe(kToken, troca))
             ->Chama("ConsultarDetalhesCancelamentoDaCarga", {TValorParametro::Inteiro(8812)});
       }},
  };
  for (size_t i = 0; i < chamadas.size(); ++i) {
    SCOPED_TRACE(chamadas[i].arquivo);
    TTrocaMultiCTe troca;
    chamadas[i].chama(plataforma.Url(), troca);
    const auto recebidas = plataforma.Chamadas();
    ASSERT_EQ(recebidas.size(), i + 1);
    const testsupport::TChamadaPlataforma& c = recebidas.back();
    // The request as sent is the one kept, byte for byte, and the reply too.
    EXPECT_EQ(troca.requisicao, c.Corpo);
    EXPECT_FALSE(troca.resposta.empty());
    EXPECT_EQ(c.Token, kToken);
    EXPECT_EQ(c.NamespaceToken, "Token");
    const std::string texto = "Content-Type: " + c.ContentType + "\n" + c.Corpo + "\n";
    EXPECT_EQ(testefp::Gabarito(chamadas[i].arquivo, texto), texto);
  }
  // The UTF-8 bytes of the recipient reach the platform as the engine wrote them.
  EXPECT_NE(plataforma.Chamadas()[0].Corpo.find("Concei\xc3\xa7\xc3\xa3o Carnes Ltda."),
            std::string::npos);
}

TEST(TransporteMultiCTe, AWrongTokenIsRefused) {
  FakePlataformaFrete plataforma;
  plataforma.ExigeToken(kToken);
  Registra();
  TTrocaMultiCTe troca;
  auto proxy =
      NewCargasServiceProxy(false, Url(plataforma, 0), CriarTransporteMultiCTe("outro", troca));
  EXPECT_THROW(proxy->ConsultarDetalhesCancelamentoDaCarga(1), EFalhaPlataforma);
  EXPECT_NE(troca.resposta.find("Token de integração inválido."), std::string::npos);
}

}  // namespace
